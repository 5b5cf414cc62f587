#include "zuntrad2/foreign_words.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "host/constants.h"
#include "host/wordlist.h"
#include "host/zungl.h"
#include "zuncorr/foreign_words.h"
#include "zuncorr/window.h"
#include "zungen/cursor.h"
#include "zuntrad2/phrase.h"

namespace zuntrad2 {

namespace {

using host::lspals;
using host::zungl;

// Quote characters by their 8-bit codes: " ' „ ‘ ’ “ ” « ».
constexpr unsigned char kQuoteMarks[] = {34, 39, 132, 145, 146, 147, 148, 171, 187};
static_assert(std::ranges::is_sorted(kQuoteMarks));
constexpr char kOpeningSingleQuote = '\x91';
constexpr char kClosingSingleQuote = '\x92';

bool IsQuoteMark(std::string_view w) {
  return !w.empty() && std::ranges::all_of(w, [](char c) {
    return std::ranges::binary_search(kQuoteMarks, static_cast<unsigned char>(c));
  });
}

zunfr::infopal& CurrentRecord() { return lspals.colTx.at(static_cast<std::size_t>(lspals.ipa)); }

bool Unadapted(std::string_view pal) { return zuncorr::CoReMotsEstrTipo(pal) == host::NO; }

// Whether the text before the cursor is in italics: the italic mark of the
// nearest of the two words before it that is not an unadapted foreign word.
// The cursor and the window come back to the word.
bool ItalicContext() {
  bool italic = false;
  long back = 0;
  while (back < 2 && zungen::DamePalabra(-1)) {
    ++back;
    zuncorr::CoInfCompl();
    if (!Unadapted(zungl.paldic(0))) {
      italic = CurrentRecord().italica == 1;
      break;
    }
  }
  if (back > 0) {
    zungen::DamePalabra(back);
    zuncorr::CoInfCompl();
  }
  return italic;
}

// What the rule changes: a run of words rewritten, or the italic mark.
struct Decision {
  long fin = 0, num = 1;
  std::string corr, old;
  bool flips_italic = false;
};

std::optional<Decision> Decide(bool italic_context) {
  const std::string& word = zungl.paltext(0);
  const bool quoted = IsQuoteMark(zungl.paltext(-1)) && IsQuoteMark(zungl.paltext(1));
  const bool italic = CurrentRecord().italica == 1;
  if (!Unadapted(zungl.paldic(0))) {
    if (quoted) return Decision{1, 3, word, zungl.paltext(-1) + word + zungl.paltext(1), false};
    if (italic != italic_context) return Decision{0, 1, word, word, true};
    return std::nullopt;
  }
  if (!italic_context) {
    if (!italic && !quoted) return Decision{0, 1, word, word, true};
    return std::nullopt;
  }
  if (quoted) return std::nullopt;
  return Decision{0, 1, std::string(1, kOpeningSingleQuote) + word + kClosingSingleQuote, word,
                  false};
}

}  // namespace

bool Tr2ReMotsEstr() {
  zungl.sustfrnumpals = 0;
  zungl.sustfrcorr.clear();
  const bool italic_context = ItalicContext();
  const std::optional<Decision> d = Decide(italic_context);
  if (!d) return true;
  zungl.sustfrfin = static_cast<int>(d->fin);
  zungl.sustfrnumpals = static_cast<int>(d->num);
  zungl.sustfrcorr = d->corr;
  if (d->corr != d->old) Tr2Modif(d->fin, d->num, d->corr, d->old);
  if (d->flips_italic) {
    zungl.funcorract = host::CORR_MOTESTR;
    lspals.Modif_italica(lspals.ipa, CurrentRecord().italica == 1 ? 0 : 1);
  }
  return false;
}

}  // namespace zuntrad2
