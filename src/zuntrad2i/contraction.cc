// Spanish contracts the prepositions a and de with the article el: de el
// libro is del libro, a el cine al cine.  The Catalan "de" before an
// infinitive, elided or not, is no preposition after some verbs (va decidir
// d'anar: decidió ir) and "a" after others (proveu d'establir: probad a
// establecer); "hay de" before an infinitive is "debe" (hi ha d'haver: debe
// haber).
#include <algorithm>
#include <iterator>
#include <string>
#include <string_view>

#include "host/constants.h"
#include "host/vbfunctions.h"
#include "host/zungl.h"
#include "zuncorr/letter_case.h"
#include "zuncorr/window.h"
#include "zungen/cursor.h"
#include "zuntrad/lookups_class.h"
#include "zuntradi/rule_context.h"
#include "zuntrad2i/rules.h"

namespace zuntrad2i {
namespace {

using host::zungl;

struct Contraction {
  std::string_view preposition, contraction;
};
constexpr Contraction kContractions[] = {{"a", "al"}, {"de", "del"}};
static_assert(std::ranges::is_sorted(kContractions, {}, &Contraction::preposition));

constexpr std::string_view kDe = "de";
// The Spanish verbs after which "de" and an infinitive is "a" and the
// infinitive (the rule class de2); after those of the class de1 the "de"
// goes.
constexpr std::string_view kDeIsA = "de2";
constexpr std::string_view kDeGoes = "de1";
constexpr std::string_view kHay = "hay";
constexpr std::string_view kDebe = "debe";

}  // namespace

void Tr2iDeInfinitivo() {
  if (zungl.paldic(-1) != kDe || zuntradi::SpanishVerb(zungl.paldic(0)).persona != host::VB_INF) return;
  const zuntradi::VerbReading verb = zuntradi::SpanishVerb(host::LCase(zungl.paldic(-2)));
  // A noun of the verb's spelling after its determiner (el intento de
  // eliminar) keeps its de.
  if (zuntradi::IsDeterminer(zuntrad::TrPartVal(host::LCase(zungen::Palabra(-3)), 0).part)) return;
  // hay de and an infinitive is the haver of obligation that hi ha de
  // stands for (hi ha d'haver un indicador): debe and the infinitive.
  const bool obligation = host::LCase(zungl.paldic(-2)) == kHay;
  const bool goes = obligation || zuntradi::Marked(verb, kDeGoes);
  if (!goes && !zuntradi::Marked(verb, kDeIsA)) return;
  if (obligation) {
    zungen::DamePalabra(-2);  // onto hay
    zuncorr::ModiPalabra(zuncorr::PonMayuscula(kDebe, zuncorr::VerMayuscula(zungl.paltext(0))), host::MODO_MODIFICAR);
    zungen::DamePalabra(1);
  } else {
    zungen::DamePalabra(-1);  // onto de
  }
  if (goes) {
    zungen::ModificaPalabra("", host::MODO_BORRAR);  // the infinitive is current again
    zungen::DamePalabra(0);
  } else {
    zuncorr::ModiPalabra(zuncorr::PonMayuscula("a", zuncorr::VerMayuscula(zungl.paltext(0))), host::MODO_MODIFICAR);
    zungen::DamePalabra(1);
  }
  zuncorr::CoInfCompl();
}

void Tr2iContraccion() {
  if (zungl.paldic(-1) != "el") return;
  const std::string preposition = zungl.paldic(-2);
  const auto it = std::ranges::lower_bound(kContractions, std::string_view(preposition), {}, &Contraction::preposition);
  if (it == std::end(kContractions) || it->preposition != preposition) return;
  zungen::DamePalabra(-2);  // onto the preposition
  const std::string text = zuncorr::PonMayuscula(it->contraction, zuncorr::VerMayuscula(zungl.paltext(0)));
  zungen::ModificaPalabra("", host::MODO_BORRAR);  // the article's record takes the contraction
  zuncorr::ModiPalabra(text, host::MODO_MODIFICAR);
  zungen::DamePalabra(1);
}

}  // namespace zuntrad2i
