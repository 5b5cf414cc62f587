#include "zuntrad/rules_single_words.h"

#include <algorithm>
#include <string>

#include "host/constants.h"
#include "host/vbfunctions.h"
#include "host/zungl.h"
#include "zuncorr/letter_case.h"
#include "zungen/cursor.h"
#include "zungen/frame.h"
#include "zuntrad/lookups_class.h"
#include "zuntrad/rule_edits.h"
#include "zuntrad/verb_predicates.h"
#include "zuntrad/verb_rules.h"

namespace zuntrad {

namespace {

using host::NO;
using host::SI;
using host::zungl;

struct Plural {
  std::string_view spanish, catalan;
};

// Sorted by the Spanish word.
constexpr Plural kPlurals[] = {
    {"celestes", "celests"},
    {"rayos", "raigs"},
    {"tests", "tests"},
};
static_assert(std::ranges::is_sorted(kPlurals, {}, &Plural::spanish));

// No word there, or a punctuation mark: a text without a letter or a digit.
bool NoWord(std::string_view text) {
  return std::ranges::none_of(text, [](char c) {
    const auto u = static_cast<unsigned char>(c);
    return host::LCaseChar(c) != host::UCaseChar(c) || (u >= '0' && u <= '9');
  });
}

}  // namespace

bool TrReEs() {
  // A lower-case es right after a point is no verb but the tail of a name
  // (the domain of www.boe.es): it is left as written.
  if (zungl.infcomplact.tipoletra == host::TL_TODOMINUS && zungl.paltext(-1) == ".") return SI;
  // es is the present of ser: an idiom of ser (es de aplicación: s'aplica)
  // is rebuilt by the verb's own rule, as dictionary translation would.
  if (CallVerbRule(verb_rules, "ser", VerbPlace::kConjugated, "PRI3") == SI) return SI;
  WriteCurrent("és");
  return SI;
}

bool TrReSi() {
  if (TrEsPrepVal(zungl.paldic(-1)) == SI) {
    WriteCurrent("si");  // the pronoun: per a si, en si
    return SI;
  }
  zungen::ByRef t;
  if (TrEsVb(zungl.paldic(1), t.a({std::string(), 0, 0, 0, std::string()})) != SI) return NO;
  // The affirmative sí before a verb takes "que" in Catalan.
  InsertAfter("que", zungl.infcomplact.tipoletra == host::TL_TODOMAYUS ? host::TL_TODOMAYUS
                                                                       : host::TL_TODOMINUS);
  zungen::DamePalabra(1);
  return SI;
}

bool TrReOi() {
  if (zungl.modalitat != "c") return NO;
  const std::string& tag = zungl.paldic(0);
  const std::string& before = zungl.paldic(-1);
  if ((tag == "no" || tag == "cierto" || tag == "verdad") && (before == "," || before == "?") &&
      zungl.paldic(1) == "?") {
    WriteCurrent("oi");
    return SI;
  }
  return NO;
}

bool TrReBueno() {
  // Standing alone it answers or opens a turn (¡Bueno!, Bueno, ...); beside
  // a word it qualifies something.
  const bool alone = NoWord(zungl.paltext(-1)) && NoWord(zungl.paltext(1));
  WriteCurrent(alone ? "bé" : "bo");
  return SI;
}

bool TrRePluralEsp(std::string_view PalCast) {
  const auto it = std::ranges::lower_bound(kPlurals, PalCast, {}, &Plural::spanish);
  if (it == std::end(kPlurals) || it->spanish != PalCast) return NO;
  WriteCurrent(it->catalan);
  return SI;
}

bool TrReTratarComoVb(std::string_view pal) {
  const std::string lower = host::LCase(pal);
  return lower == "baja" || lower == "bajas" ? SI : NO;
}

}  // namespace zuntrad
