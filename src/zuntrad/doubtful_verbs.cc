#include "zuntrad/doubtful_verbs.h"

#include <string>
#include <string_view>
#include <vector>

#include "host/constants.h"
#include "host/text.h"
#include "host/zungl.h"
#include "zuncorr/letter_case.h"
#include "zuncorr/warnings.h"
#include "zungen/kept_rset.h"
#include "zungen/rset.h"
#include "zungen/rule_tables.h"
#include "zungen/warnings.h"
#include "zuntrad/prompt.h"

namespace zuntrad {

namespace {

using host::NO;
using host::SI;
using host::zungl;

// The translation columns and, beside each, its gloss column.
struct Choice {
  std::string_view translation, gloss;
};
constexpr Choice kColumns[] = {{"Alt1", "Des1"}, {"Alt2", "Des2"}, {"Alt3", "Des3"}, {"Alt4", "Des4"}};

// The trimmed text of a column of the row; "" for a column that is absent,
// none or no text.
std::string Column(const host::Row& row, std::string_view column) {
  const host::Value* v = row.Find(column);
  return v != nullptr && v->IsText() ? host::Trim(v->Text()) : std::string();
}

struct Translation {
  std::string text;   // as stored
  std::string gloss;  // trimmed; "" when there is none
};

void Rewrite(std::string_view text) { zuncorr::ModiPalabra(text, host::MODO_MODIFICAR); }

// The written word carries pronouns after its verb form (demanar-lo,
// demana'l), which the rows, keyed by the form alone, would drop: the
// dictionary translation, which attaches them, takes it.
bool CarriesPronouns(std::string_view written) {
  const std::size_t apostrophe = written.find_last_of("'\x92");
  return written.find('-') != std::string_view::npos || (apostrophe != std::string_view::npos && apostrophe >= 2);
}

// Seeks the word at the cursor among the doubtful verbs in `rs`; whether it
// is one.  Most words are none: the table's keys tell so without a search.
bool SeekDoubtfulVerb(zungen::RSet& rs) {
  const std::string& word = zungl.paldic(0);
  if (zungen::KeptKeysLack(rs, {word}).value_or(false)) return false;
  rs.Seek({word});
  return !rs.noesta;
}

}  // namespace

bool IsDoubtfulVerb() {
  zungen::KeptRSet kept_rs("IsDoubtfulVerb rs", zungl.bd_vbdubt_PaClau);
  return SeekDoubtfulVerb(*kept_rs);
}

bool TrReVbDu() {
  if (CarriesPronouns(zungl.paltext(0))) return NO;
  zungen::KeptRSet kept_rs("TrReVbDu rs", zungl.bd_vbdubt_PaClau);
  zungen::RSet& rs = *kept_rs;
  if (!SeekDoubtfulVerb(rs)) return NO;
  std::vector<Translation> found;
  for (const Choice& c : kColumns) {
    if (Column(rs.f, c.translation).empty()) continue;
    found.push_back({rs.f.At(c.translation).Text(), Column(rs.f, c.gloss)});
  }
  if (found.empty()) return NO;
  const int tl = zungl.infcomplact.tipoletra;
  if (found.size() == 1) {
    Rewrite(zuncorr::PonMayuscula(found.front().text, tl));
    return SI;
  }
  // The list offered is this word's alone: whatever an earlier step left in
  // it would be offered too and shift the numbers of these entries.
  zungl.ls_alt.clear();
  for (const Translation& t : found) {
    const std::string shown = zuncorr::PonMayuscula(t.text, tl);
    if (t.gloss.empty()) {
      zungl.ls_alt.push_back(zungen::NumEnLista() + host::Trim(shown));
    } else {
      zuncorr::CoAltDobleteSemantico(shown, t.gloss);
    }
  }
  const std::string answer = TrPidePal(zuncorr::PonMayuscula(found.front().text, tl), zungl.paltext(0));
  if (!answer.empty()) Rewrite(answer);
  return SI;
}

}  // namespace zuntrad
