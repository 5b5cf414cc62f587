#include "zuntrad/rules_nada.h"

#include <algorithm>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "host/constants.h"
#include "host/vbfunctions.h"
#include "host/zungl.h"
#include "zuncorr/verb_analysis.h"
#include "zuntrad/bindings.h"
#include "zuntrad/lookups_class.h"
#include "zuntrad/rule_edits.h"

namespace zuntrad {
namespace {

using host::NO;
using host::SI;
using host::zungl;

// The adverbs of manner that nada grades wherever it stands: nada mal, nada
// bien (no lo hizo nada mal: no ho va fer gens malament).
constexpr std::string_view kGradedManner[] = {"bien", "mal"};
static_assert(std::ranges::is_sorted(kGradedManner));
// The Catalan verbs after which nada grades the adjective or adverb that
// follows: no està gens clar, no sembla gens fàcil, no resulta gens còmode.
constexpr std::string_view kStateVerbs[] = {"estar", "paréixer", "resultar", "semblar"};
static_assert(std::ranges::is_sorted(kStateVerbs));
// The Catalan verbs of liking and mattering, whose nada is how much: no
// m'agrada gens, no li importa gens, no ens interessa gens.
constexpr std::string_view kDegreeVerbs[] = {"agradar",  "apetir",     "convèncer", "divertir", "encantar",
                                             "importar", "interessar", "molestar",  "preocupar"};
static_assert(std::ranges::is_sorted(kDegreeVerbs));
// The adverbs after which nada stays res: of quantity (nada más, nada
// menos), of place and time, which say where or when there is nothing (no
// hay nada aquí).
constexpr std::string_view kNotGraded[] = {"acá", "ahora", "ahí", "allá", "allí", "aquí", "hoy", "menos", "más", "ya"};
static_assert(std::ranges::is_sorted(kNotGraded));

// Whether the word just before the cursor, already Catalan, is a form of
// one of `verbs` (m'agrada: agradar).
bool VerbBeforeIsOneOf(std::span<const std::string_view> verbs) {
  zuncorr::VbLecturas vb;
  if (zuncorr::CoAnalizaVb(zungl.tbvbmodval, zungl.paldic(-1), vb) != SI) return false;
  for (std::size_t i = 0; i < vb.pers.size() && !vb.pers[i].empty(); ++i)
    if (std::ranges::binary_search(verbs, std::string_view(vb.raiz[i] + vb.terminf[i]))) return true;
  return false;
}

// Whether the Spanish word after the cursor is an adjective or an adverb of
// quality that nada can grade.
bool QualityAfter() {
  const std::string after = host::LCase(zungl.paldic(1));
  if (std::ranges::binary_search(kNotGraded, std::string_view(after))) return false;
  const int word_class = LowClass(TrPart(after, 0));
  return word_class == host::PART_ADJ || word_class == host::PART_SUBSADJ || word_class == host::PART_ADV;
}

bool Graded() {
  if (std::ranges::binary_search(kGradedManner, host::LCase(zungl.paldic(1)))) return true;
  if (VerbBeforeIsOneOf(kDegreeVerbs)) return true;
  return VerbBeforeIsOneOf(kStateVerbs) && QualityAfter();
}

}  // namespace

bool TrReNada() {
  if (Graded()) {
    WriteCurrent("gens");
    return SI;
  }
  return late.TrRePalDu.bound() && late.TrRePalDu();
}

}  // namespace zuntrad
