// "de ello" after a verb that takes a complement with "de" is the weak
// pronoun "en" in Catalan: before a conjugated verb (en parla; n'abusa,
// n'habita before a vowel or h), before the auxiliary of a compound form
// (n'ha parlat, en va parlar), and joined after an infinitive or a gerund
// (parlar-ne, parlant-ne; creure'n after a final vowel).
#include <string>
#include <string_view>

#include "host/constants.h"
#include "host/vbfunctions.h"
#include "host/zungl.h"
#include "zuncorr/letter_case.h"
#include "zungen/cursor.h"
#include "zuntrad/rule_edits.h"
#include "zuntrad/rules_ello.h"
#include "zuntrad/verb_types.h"

namespace zuntrad {
namespace {

using host::NO;
using host::SI;
using host::zungl;

// The letters before which "en" is elided: the vowels and h.
constexpr std::string_view kElidingInitials = "aeiouáéíóúèòh";
// The letters after which "ne" is written "'n" (creure'n, veure'n).
constexpr std::string_view kVowelEndings = "aeiouàèéíòóú";

bool BeginsWithin(std::string_view word, std::string_view letters) {
  return !word.empty() && letters.find(host::LCase(word.substr(0, 1))) != std::string_view::npos;
}

// The pronoun "en" before `verb`, joined to it when elided; the pronoun
// takes the verb's letter case, and a capital initial of the verb moves to
// the pronoun (N'ha parlat, En parla).
std::string PronounBefore(std::string_view verb) {
  const int tl = zuncorr::VerMayuscula(verb);
  std::string rest(verb);
  if (tl == host::TL_PRIMERAMAYUS) rest = host::LCase(rest.substr(0, 1)) + rest.substr(1);
  const bool elided = BeginsWithin(verb, kElidingInitials);
  return zuncorr::PonMayuscula(elided ? "n'" : "en ", tl) + rest;
}

// The pronoun joined after an infinitive or a gerund.
std::string PronounAfter(std::string_view verb) {
  const std::string last = host::LCase(verb.substr(verb.size() - 1));
  const bool vowel = kVowelEndings.find(last) != std::string_view::npos;
  return std::string(verb) + zuncorr::PonMayuscula(vowel ? "'n" : "-ne", zuncorr::VerMayuscula(verb));
}

}  // namespace

bool TrReEllo() {
  zungl.sustfrcorr.clear();
  if (zungl.paldic(-1) != "de") return NO;

  const std::string before = zungen::Palabra(-3);
  const std::string& verb = zungl.paldic(-2);
  const std::int64_t marked = host::VB_GR4 * host::VB_OP2;
  const bool verb_before = TrVerTipoVbVal(before, 0, "", "", "", NO, 0, 0, host::TIPOVB_NORMAL);
  const bool conjugated =
      TrVerTipoVbVal(verb, 0, host::VB_INF, host::VB_GER, "", NO, host::VB_GR4_MASK, marked, host::TIPOVB_NORMAL);
  const bool infinitive =
      TrVerTipoVbVal(verb, 0, host::VB_INF, host::VB_GER, "", SI, host::VB_GR4_MASK, marked, host::TIPOVB_COMPR);

  // The auxiliary of a compound form goes with a participle (n'ha parlat);
  // a verb form before a conjugated verb is some other word (la casa parla
  // de ello: casa is no auxiliary there).
  const bool participle = host::UCase(_TrVerTipoVbVal_perspal).starts_with(host::UCase(host::VB_PRT));
  const std::string& written = zungl.paltext(-2);
  if (verb_before && conjugated && participle) {
    zungl.sustfrnumpals = 4;
    zungl.sustfrcorr = PronounBefore(before) + " " + written;
  } else if (conjugated) {
    zungl.sustfrnumpals = 3;
    zungl.sustfrcorr = PronounBefore(written);
  } else if (infinitive && !written.empty()) {
    zungl.sustfrnumpals = 3;
    zungl.sustfrcorr = PronounAfter(written);
  } else {
    return NO;
  }
  zungl.sustfrfin = 0;
  ReplaceRun(zungl.sustfrcorr, true);
  return SI;
}

}  // namespace zuntrad
