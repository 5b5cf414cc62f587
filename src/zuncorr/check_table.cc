// The checks of the checking walk, in their fixed order.
//
// A check is listed once its function exists; driver.h shows the shape of a
// row.  The checks still to come, in order, with their stage and gate:
//
//   kFirst          CoGuion
//                   CoPalReconocida + CoVbReconocido, through Reconocer
//   kRecognised     CoLocCarga + CoLocAnalisis   GateLocuciones (SI is a finding)
//                   CoRe(infinitive, person, verb type)
//                   CoPluralAlt                  GatePluralAlt
//                   CoDobleAcc(person)           GateDobleAcc
//                   CoModParticipi(inf, person)  GateModParticipi
//                   CoDemostratius               GateDemostratius
//                   CoIncoatius(inf, person)     GateIncoatius
//                   CoPis(inf, person)           GatePis
//                   CoPp(inf, person)            GatePp
//                   CoOpLexic(inf, person)       GateReglesDesact (answers nothing: go on)
//                   CoFormalRegistre(inf, person) GateReglesDesact
//                   CoToponim                    GateToponim
//   kPronouns       CoPronoms (+ TrPartVal, CoPalReconocida), through Pronombres
//   kLastRecognised CoPalDuplicadas
//                   CoSepSilabica                GateSepSilabica
//                   CoApostrofe                  GateSinPronombre
//                   CoApostrofePalNorec          GateConPronombre
//                   CoContraccion
//                   CoUsoMayuscula(recognition)  GateUsoMayuscula
//                   CoDobleteSemantico           GateDobleteSemantico
//   kLastOther      CoApostrofePalNorec
//                   CoContraccion
//   kSkip           CoRe999
//                   CoContraccion
#include <algorithm>
#include <array>

#include "zuncorr/driver.h"

namespace zuncorr {

namespace {

// With its first row this becomes `constexpr Check kChecks[] = { ... };`.
constexpr std::array<Check, 0> kChecks{};
static_assert(std::ranges::is_sorted(kChecks, {}, &Check::stage), "rows out of stage order");

}  // namespace

std::span<const Check> corr1_checks = kChecks;

}  // namespace zuncorr
