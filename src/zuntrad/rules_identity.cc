// "siguiente" goes after its noun in Catalan when it announces a list (los
// siguientes datos: -> les dades següents:); "mismo" without a noun after a
// contraction or an article reads as a demonstrative (del mismo -> d'aquest).
#include "zuntrad/rules_identity.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "host/constants.h"
#include "host/vbfunctions.h"
#include "host/zungl.h"
#include "zuncorr/letter_case.h"
#include "zuncorr/window.h"
#include "zungen/cursor.h"
#include "zungen/frame.h"
#include "zuntrad/lookups_class.h"
#include "zuntrad/rule_edits.h"
#include "zuntrad/verb_predicates.h"

namespace zuntrad {
namespace {

using host::NO;
using host::SI;
using host::zungl;

// The word after "siguiente" can head the list it announces: a noun, or a
// participle taken as one (los siguientes inscritos:).  A conjugated verb
// (los siguientes dicen:) is the predicate of "siguientes" used as a
// pronoun, and the adjective stays before it.
bool NounNext() {
  if (LowClass(TrPart(zungl.paldic(1), 0)) == host::PART_SUBS) return true;
  zungen::ByRef reading;
  reading.a({"", 0, 0, 0, ""});
  if (TrEsVb(zungl.paldic(1), reading) != SI) return false;
  return host::UCase(host::Left(reading.r()[0].TextOr(), host::VB_PRT.size())) == host::VB_PRT;
}

// The Spanish demonstrative that takes the place of an article and a form of
// "mismo".
struct SameDemonstrative {
  std::string_view same, demonstrative;
};
constexpr SameDemonstrative kSameDemonstratives[] = {
    {"misma", "esta"}, {"mismas", "estas"}, {"mismo", "este"}, {"mismos", "estos"}};

std::string_view DemonstrativeFor(std::string_view same) {
  for (const SameDemonstrative& row : kSameDemonstratives)
    if (row.same == same) return row.demonstrative;
  return {};
}

// The articles and contractions "siguiente" follows when it goes behind its
// noun in any place of the sentence (los siguientes asuntos: els assumptes
// següents; en la siguiente parada: a la parada següent), the Catalan ones
// too, which the words before have already been written as.
constexpr std::string_view kArticlesBefore[] = {"al", "als", "del", "dels", "el", "els", "la", "las", "les", "los"};
static_assert(std::ranges::is_sorted(kArticlesBefore));

// "siguiente" after an article moves behind the noun after it, unless an
// adjective goes on with that noun, which the move would split.
bool AfterArticleBeforeOneNoun() {
  if (!std::ranges::binary_search(kArticlesBefore, std::string_view(host::LCase(zungl.paldic(-1))))) return false;
  if (LowClass(TrPart(zungl.paldic(1), 0)) != host::PART_SUBSADJ && !NounNext()) return false;
  if (host::LineEndAfter(1)) return true;
  const int next = LowClass(TrPart(zungl.paldic(2), 0));
  return next != host::PART_ADJ && next != host::PART_SUBSADJ;
}

}  // namespace

bool TrReSiguiente() {
  if (zungl.paltext(2) == ":" ? !NounNext() : !AfterArticleBeforeOneNoun()) return NO;
  const std::string adjective = zungl.paltext(0);
  zungen::ModificaPalabra("", host::MODO_BORRAR);
  zungen::DamePalabra(0);
  zungen::ModificaPalabra(adjective, host::MODO_INSERTAR);
  zungen::DamePalabra(0);
  zuncorr::CoInfCompl();
  return NO;
}

bool TrReMismoEtc() {
  zungl.sustfrcorr.clear();
  if (LowClass(TrPartSubsAdj(zungl.paldic(1), zungl.paldic(0), zungl.paldic(2), 0)) == host::PART_SUBS) return NO;
  const std::string& before = zungl.paldic(-1);
  std::string_view preposition;
  if (before == "al") {
    preposition = "a";
  } else if (before == "del") {
    preposition = "de";
  } else if (TrPartVal(zungl.paldic(-2), 0).part != host::PART_PREP ||
             zungen::InStr(":el:la:els:les:", ":" + before + ":") == 0) {
    return NO;
  }
  const std::string sample = zungl.paltext(-1) + " " + zungl.paltext(0);
  zungl.sustfrfin = 0;
  zungl.sustfrnumpals = 2;
  // Another word than the four forms has no demonstrative: nothing replaced.
  const std::string_view demonstrative = DemonstrativeFor(zungl.paldic(0));
  if (demonstrative.empty()) return NO;
  zungl.sustfrcorr = preposition.empty() ? std::string(demonstrative)
                                         : std::string(preposition) + " " + std::string(demonstrative);
  ReplaceRun(zuncorr::PonMayuscula(zungl.sustfrcorr, zuncorr::VerMayuscula(sample)), false);
  zungen::DamePalabra(-1);
  return SI;
}

}  // namespace zuntrad
