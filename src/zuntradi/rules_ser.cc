// ser before an adjective of state: Catalan says the state with ser (la
// casa era plena, el nen és malalt), Spanish with estar (estaba llena, está
// enfermo).  The adjectives are the Catalan words of the rule class "est".
#include <algorithm>
#include <span>
#include <string>
#include <string_view>

#include "host/constants.h"
#include "host/vbfunctions.h"
#include "host/zungl.h"
#include "zuncorr/letter_case.h"
#include "zungen/rule_tables.h"
#include "zuntradi/rule_context.h"
#include "zuntradi/rules_verbs.h"
#include "zuntradi/verb_person.h"

namespace zuntradi {
namespace {

using host::NO;
using host::SI;
using host::zungl;

constexpr std::string_view kStateClass = "est";
// The simple past (fou, va ser) is as often the passive of an event (fou
// mort: fue muerto, va ser tancat: fue cerrado): it stays ser.  Its forms
// are told by the word too, since foren and fóreu are also read as the old
// subjunctive (fóra), which Spanish gives as a subjunctive.
constexpr std::string_view kSimplePast = "PPS";
constexpr std::string_view kSimplePastForms[] = {"foren", "fores", "fou", "fui", "fórem", "fóreu"};
static_assert(std::ranges::is_sorted(kSimplePastForms));
// The words of degree that may stand between the verb and the adjective
// (era molt cansat: estaba muy cansado), which the dictionary holds as
// determiners as well.
constexpr std::string_view kDegreeWords[] = {"bastant", "ben", "força", "gens", "massa", "molt", "poc", "prou", "tan"};
static_assert(std::ranges::is_sorted(kDegreeWords));

bool InList(std::string_view word, std::span<const std::string_view> list) {
  return std::ranges::binary_search(list, word);
}

bool OfState(const std::string& pal) { return !pal.empty() && zungen::VerReglaPalId(pal, kStateClass); }

// The adjective right after the verb, or after one adverb or word of
// degree (era molt cansat: estaba muy cansado).
bool BeforeStateAdjective() {
  if (OfState(zungl.paldic(1))) return true;
  const std::string& between = zungl.paldic(1);
  return ((CatalanClass(between) & 255) == host::PART_ADV || InList(between, kDegreeWords)) &&
         OfState(zungl.paldic(2));
}

}  // namespace

bool TriReSer(std::string_view persona, std::string_view pro) {
  if (!pro.empty() || persona.starts_with(kSimplePast) || InList(host::LCase(zungl.paldic(0)), kSimplePastForms) ||
      !BeforeStateAdjective())
    return NO;
  const std::string estar = TriDamePersVb("estar", TriPersonaMeta(persona));
  if (estar.empty()) return NO;
  zuncorr::ModiPalabra(zuncorr::PonMayuscula(estar, zungl.infcomplact.tipoletra), host::MODO_MODIFICAR);
  return SI;
}

}  // namespace zuntradi
