#include "zuncorr/contractions.h"

#include <string>
#include <string_view>

#include "host/constants.h"
#include "host/vbfunctions.h"
#include "host/zungl.h"
#include "zuncorr/letter_case.h"
#include "zuncorr/warnings.h"
#include "zungen/cursor.h"

namespace zuncorr {

using host::NO;
using host::SI;
using host::zungl;

namespace {

// Preposition and article, in lower case, and the word they contract to;
// the plural article is tried first.
struct Contraccion {
  std::string_view preposicion, articulo, contraida;
};
constexpr Contraccion kContracciones[] = {
    {"a", "els", "als"}, {"de", "els", "dels"}, {"per", "els", "pels"},
    {"a", "el", "al"},   {"de", "el", "del"},   {"per", "el", "pel"},
};

}  // namespace

bool CoContraccion() {
  zungl.funcorract = host::CORR_CONTRACCION;
  const std::string preposicion = zungl.paltext(-2);
  const std::string articulo = zungl.paltext(-1);
  const std::string prep = host::LCase(preposicion);
  // A unit written with a slash: km/a el.
  if (prep == "a" && zungen::Palabra(-3) == "/") return SI;
  const std::string art = host::LCase(articulo);
  for (const Contraccion& c : kContracciones) {
    if (c.preposicion != prep || c.articulo != art) continue;
    const std::string propuesta = PonMayuscula(c.contraida, VerMayuscula(preposicion));
    AvisoGeneral(preposicion + " " + articulo, "Error de contracció", propuesta);
    return NO;
  }
  return SI;
}

}  // namespace zuncorr
