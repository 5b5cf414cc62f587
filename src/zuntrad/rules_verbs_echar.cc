// The verb rule of echar in its idioms: echar a correr (arrencar a córrer),
// echar de menos and echar en falta (trobar a faltar), also with an adverb
// between (te echamos mucho de menos: et trobem molt a faltar).
#include <algorithm>
#include <string>
#include <string_view>

#include "host/constants.h"
#include "host/zungl.h"
#include "zuncorr/letter_case.h"
#include "zuncorr/window.h"
#include "zungen/cursor.h"
#include "zungen/frame.h"
#include "zuntrad/bindings.h"
#include "zuntrad/lookups_class.h"
#include "zuntrad/lookups_forms.h"
#include "zuntrad/rule_edits.h"
#include "zuntrad/rules_verbs.h"
#include "zuntrad/verb_choice.h"
#include "zuntrad/verb_predicates.h"

namespace zuntrad {
namespace {

using host::NO;
using host::SI;
using host::zungl;

// Weak pronouns before the verb, Spanish and Catalan as the first pass
// writes them, that "arrencar a córrer" takes none of: se echó a correr ->
// va arrencar a córrer.
constexpr std::string_view kPronounsBefore[] = {"em", "ens", "es", "et", "me", "nos", "os", "se", "te", "us", "vos"};
static_assert(std::ranges::is_sorted(kPronounsBefore));

// The words of degree that stand between the verb and de menos as an adverb
// does, which the word classes hold as quantifiers: te echamos tanto de
// menos (et trobem tant a faltar).
constexpr std::string_view kDegreeWords[] = {"bastante", "mucho", "muchísimo", "poco", "tanto"};

// The word `k` places from the cursor: its dictionary form near it, the
// text as written further on.
std::string WordAt(long k) { return k >= -2 && k <= 2 ? zungl.paldic(k) : zungen::Palabra(k); }

// de menos, en falta after the word `at` places on.
bool MissIdiomAt(long at) {
  const std::string first = WordAt(at), second = WordAt(at + 1);
  return (first == "de" && second == "menos") || (first == "en" && second == "falta");
}

// The word `at` places on stands between the verb and de menos as an adverb.
bool DegreeAt(long at) {
  const std::string word = WordAt(at);
  return TrPart(word, 0).part == host::PART_ADV || InWords(word, kDegreeWords);
}

// echar a correr: the verb, "a" and "correr" (and a pronoun before them)
// become the form of arrencar and "a córrer"; the cursor ends on "córrer".
bool RunAway(std::string_view persona) {
  const std::string form = TrDamePersVb(zungl.modalitat == "c" ? "arrencar" : "arrancar", persona);
  if (form.empty()) return NO;
  int words = 3;
  int pattern = zungl.infcomplact.tipoletra;
  if (InWords(zungl.paldic(-1), kPronounsBefore)) {
    words = 4;
    pattern = zuncorr::VerMayuscula(zungl.paltext(-1));
  }
  zungl.sustfrfin = 2;
  zungl.sustfrnumpals = words;
  zungl.sustfrcorr = zuncorr::PonMayuscula(form, pattern) + " " +
                     zuncorr::PonMayuscula("a córrer", zuncorr::VerMayuscula(zungl.paltext(1)));
  ReplaceRun(zungl.sustfrcorr, /*to_last_word=*/true);
  return SI;
}

}  // namespace

bool TrReEcharDeMenos(std::string_view persona, std::string_view pro) {
  if (zungl.paldic(1) == "a" && zungl.paldic(2) == "correr") return RunAway(persona);
  const bool adverb_between = !MissIdiomAt(1) && DegreeAt(1) && MissIdiomAt(2);
  if (!MissIdiomAt(1) && !adverb_between) return NO;
  // The attached pronoun is the object of missing: echarte de menos ->
  // trobar-te a faltar.
  std::string suffix;
  if (!pro.empty()) {
    suffix = EncliticSuffix(pro);
    if (suffix.empty()) return NO;
  }
  const std::string form = ConjugateCandidate("trobar", persona, suffix);
  if (form.empty()) return NO;
  WriteCurrent(form);
  if (adverb_between) {
    zungen::DamePalabra(1);
    zuncorr::CoInfCompl();
    late.TradMec(host::VBMissingArgument, host::VBMissingArgument);
  }
  WriteNextWord("a");       // over "de" or "en"
  WriteNextWord("faltar");  // over "menos" or "falta"
  return SI;
}

bool OpensMissIdiom(long at) {
  zungen::ByRef reading;
  if (TrEsVb(WordAt(at), reading.a({"", 0, 0, 0, ""})) != SI || reading.Unpack<5>()[4].TextOr() != "echar")
    return NO;
  return MissIdiomAt(at + 1) || (DegreeAt(at + 1) && MissIdiomAt(at + 2));
}

}  // namespace zuntrad
