// The checks of the checking walk, in their fixed order.
//
// A check is listed once its function exists; driver.h shows the shape of a
// row.
#include <algorithm>
#include <array>
#include <cstddef>
#include <iterator>
#include <utility>

#include "zuncorr/apostrophe_checks.h"
#include "zuncorr/bindings.h"
#include "zuncorr/capitals.h"
#include "zuncorr/contractions.h"
#include "zuncorr/doublets.h"
#include "zuncorr/driver.h"
#include "zuncorr/duplicates.h"
#include "zuncorr/hyphens.h"
#include "zuncorr/option_checks.h"
#include "zuncorr/pronoun_check.h"
#include "zuncorr/punctuation.h"
#include "zuncorr/recognition.h"
#include "zuncorr/syllable_division.h"
#include "zuncorr/syntax_rules.h"
#include "zuncorr/verb_analysis.h"
#include "zuncorr/wrong_words.h"

namespace zuncorr {

namespace {

constexpr Check kChecks[] = {
    // A word written with a hyphen that Catalan writes as one word.
    {"CoGuion", Stage::kFirst, nullptr, [](CheckState&) { return CoGuion(); }},
    // A blank after the apostrophe of an elided particle.
    {"CoApostrofeSeparado", Stage::kFirst, nullptr, [](CheckState&) { return CoApostrofeSeparado(); }},
    // Recognition: dictionary words, the user's words, source-language words
    // and compounds, then verb forms.  A source-language noun after a
    // determiner is no Catalan verb form, whatever its spelling (un pago).
    {"CoPalReconocida", Stage::kFirst, nullptr,
     [](CheckState& w) {
       return Reconocer(w, CoPalReconocida, [](std::string_view ivb, std::string_view pvb, std::int64_t tvb) {
         if (NombreTrasDeterminante()) return PalRec{host::PALREC_NO, std::string(ivb), std::string(pvb), tvb};
         return CoVbReconocido(ivb, pvb, tvb);
       });
     }},
    // Set phrases that are wrong, or out of place in the user's register,
    // beginning at a recognised word; the matcher answers SI when it reported.
    {"CoLocAnalisis", Stage::kRecognised, GateLocuciones, [](CheckState&) {
       late.CoLocCarga();
       return late.CoLocAnalisis() == host::SI ? host::NO : host::SI;
     }},
    // A word the dictionary holds that Catalan does not write (mentres).
    {"CoPalabraIncorrecta", Stage::kRecognised, nullptr, [](CheckState&) { return CoPalabraIncorrecta(); }},
    // The syntax rules of the word's form, infinitive and class.
    {"CoRe", Stage::kRecognised, nullptr, [](CheckState& w) { return CoRe(w.infinitive, w.person); }},
    // The user's style options (under --option-checks), the first that
    // reports ending the word's checks; those after the inchoative forms
    // also under --extra-checks.
    {"CoPluralAlt", Stage::kRecognised, GatePluralAlt, [](CheckState&) { return CoPluralAlt(); }},
    {"CoDobleAcc", Stage::kRecognised, GateDobleAcc, [](CheckState& w) { return CoDobleAcc(w.person); }},
    {"CoModParticipi", Stage::kRecognised, GateModParticipi,
     [](CheckState& w) { return CoModParticipi(w.infinitive, w.person); }},
    {"CoDemostratius", Stage::kRecognised, GateDemostratius, [](CheckState&) { return CoDemostratius(); }},
    {"CoIncoatius", Stage::kRecognised, GateIncoatius,
     [](CheckState& w) { return CoIncoatius(w.infinitive, w.person); }},
    {"CoFormesValencianes", Stage::kRecognised, GateFormesValencianes,
     [](CheckState& w) { return CoFormesValencianes(w.infinitive, w.person); }},
    {"CoPis", Stage::kRecognised, GatePis, [](CheckState& w) { return CoPis(w.infinitive, w.person); }},
    {"CoPp", Stage::kRecognised, GatePp, [](CheckState& w) { return CoPp(w.infinitive, w.person); }},
    // The lexical choices of the options answer nothing: the walk goes on.
    {"CoOpLexic", Stage::kRecognised, GateReglesDesact, [](CheckState& w) {
       CoOpLexic(w.infinitive, w.person);
       return host::SI;
     }},
    // Words out of the register that the options' level aims at.
    {"CoFormalRegistre", Stage::kRecognised, GateReglesDesact,
     [](CheckState& w) { return CoFormalRegistre(w.infinitive, w.person); }},
    {"CoToponim", Stage::kRecognised, GateToponim, [](CheckState&) { return CoToponim(); }},
    // The weak pronouns before and after a verb, and a verb written together
    // with its pronouns; a source-language word that is no pronoun form nor
    // a proper noun is reported here.
    {"CoPronoms", Stage::kPronouns, nullptr,
     [](CheckState& w) {
       const auto partval = [](std::string_view pal, std::int64_t flex) {
         return late.TrPartVal(pal, static_cast<int>(flex), host::VBMissingArgument);
       };
       return Pronombres(w, CoPronoms, partval, CoPalReconocida);
     }},
    // The word checks of a recognised word, the duplicated word first.
    {"CoPalDuplicadas", Stage::kLastRecognised, nullptr,
     [](CheckState&) { return CoPalDuplicadas(); }},
    // A word divided at a line end.
    {"CoSepSilabica", Stage::kLastRecognised, GateSepSilabica, [](CheckState&) { return CoSepSilabica(); }},
    // The apostrophe: by the lexicon's flags for a plain word, by the first
    // letter for a weak-pronoun form; then the contraction of the two words
    // before.
    {"CoApostrofe", Stage::kLastRecognised, GateSinPronombre,
     [](CheckState&) { return CoApostrofe(); }},
    {"CoApostrofePalNorec", Stage::kLastRecognised, GateConPronombre,
     [](CheckState&) { return CoApostrofePalNorec(); }},
    {"CoContraccion", Stage::kLastRecognised, nullptr, [](CheckState&) { return CoContraccion(); }},
    // Capitals, with --capitals.
    {"CoUsoMayuscula", Stage::kLastRecognised, GateUsoMayuscula,
     [](CheckState& w) { return CoUsoMayuscula(w.recognition); }},
    // Semantic doublets, with --doublets, once the word has passed the rest.
    {"CoDobleteSemantico", Stage::kLastRecognised, GateDobleteSemantico,
     [](CheckState&) { return CoDobleteSemantico(); }},
    // An unrecognised word: the apostrophe by the first letter, the
    // contraction.
    {"CoApostrofePalNorec", Stage::kLastOther, nullptr,
     [](CheckState&) { return CoApostrofePalNorec(); }},
    {"CoContraccion", Stage::kLastOther, nullptr, [](CheckState&) { return CoContraccion(); }},
    // Punctuation marks and numbers: a year written with a point first.
    {"CoRe999", Stage::kSkip, nullptr, [](CheckState&) { return CoRe999(); }},
    // The blanks around a punctuation mark, a mark written twice.
    {"CoPuntuacion", Stage::kSkip, nullptr, [](CheckState&) { return CoPuntuacion(); }},
    {"CoContraccion", Stage::kSkip, nullptr, [](CheckState&) { return CoContraccion(); }},
};
static_assert(std::ranges::is_sorted(kChecks, {}, &Check::stage), "rows out of stage order");

// Where the rows of each stage stand in kChecks, told by the compiler: every
// word walks several stages.
constexpr std::size_t kStages = static_cast<std::size_t>(Stage::kSkip) + 1;  // the last stage
constexpr auto kRowsOfStages = [] {
  std::array<std::pair<std::size_t, std::size_t>, kStages> out{};
  for (std::size_t s = 0; s < kStages; ++s) {
    const auto [first, last] = std::ranges::equal_range(kChecks, static_cast<Stage>(s), {}, &Check::stage);
    out[s] = {static_cast<std::size_t>(first - std::begin(kChecks)), static_cast<std::size_t>(last - first)};
  }
  return out;
}();

}  // namespace

std::span<const Check> corr1_checks = kChecks;

std::span<const Check> ChecksOfStage(Stage stage) {
  if (corr1_checks.data() == std::data(kChecks) && corr1_checks.size() == std::size(kChecks)) {
    const auto [first, count] = kRowsOfStages[static_cast<std::size_t>(stage)];
    return corr1_checks.subspan(first, count);
  }
  const auto [first, last] = std::ranges::equal_range(corr1_checks, stage, {}, &Check::stage);
  return {first, last};
}

}  // namespace zuncorr
