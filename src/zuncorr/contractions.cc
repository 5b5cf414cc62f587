#include "zuncorr/contractions.h"

#include <string>
#include <string_view>

#include "host/constants.h"
#include "host/document.h"
#include "host/text.h"
#include "host/vbfunctions.h"
#include "host/zungl.h"
#include "zuncorr/letter_case.h"
#include "zuncorr/particle_table.h"
#include "zuncorr/warnings.h"
#include "zungen/cursor.h"

namespace zuncorr {

using host::NO;
using host::SI;
using host::zungl;

bool CoContraccion() {
  zungl.funcorract = host::CORR_CONTRACCION;
  // Most pairs of words are no preposition and article that contract: the
  // table tells first, before the words are copied.
  const std::string_view contraida = ContractionOf(zungl.paltext(-2), zungl.paltext(-1));  // letter case aside
  if (contraida.empty()) return SI;
  const std::string preposicion = zungl.paltext(-2);
  const std::string articulo = zungl.paltext(-1);
  // A unit written with a slash: km/a el.
  if (host::LowersTo(preposicion, "a") && zungen::Palabra(-3) == "/") return SI;
  // The preposition ends its line and the article opens the next with a
  // capital: a message or an item of its own (passar FMT a / El valor...).
  if (host::MessageBreakAfter(-2)) return SI;
  const std::string propuesta = PonMayuscula(contraida, VerMayuscula(preposicion));
  MarkFinding("CoContraccion", host::CORR_CONTRACCION, -2, 2);
  AvisoGeneral(preposicion + " " + articulo, "Error de contracció", propuesta);
  return NO;
}

}  // namespace zuncorr
