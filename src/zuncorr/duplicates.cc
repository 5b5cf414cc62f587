#include "zuncorr/duplicates.h"

#include <string>

#include "host/constants.h"
#include "host/vbfunctions.h"
#include "host/zungl.h"
#include "zuncorr/bindings.h"
#include "zuncorr/warnings.h"
#include "zungen/cursor.h"

namespace zuncorr {

using host::NO;
using host::SI;
using host::zungl;

namespace {

bool EsDigito(std::string_view s) { return s.size() == 1 && s.front() >= '0' && s.front() <= '9'; }

// Whether the word before the year's digit introduces a year: any, l'any,
// or de / del after a month name (maig de, juny del).
bool IntroduceAno() {
  const std::string cola = host::LCase(host::Right(zungen::Palabra(-3), 3));
  if (cola == "any") return SI;
  if (cola == "de" || cola == "del") return late.TrEsMes(zungen::Palabra(-4)) != NO;
  return NO;
}

}  // namespace

bool CoPalDuplicadas() {
  zungl.funcorract = host::CORR_PAL_DUPLICADA;
  const std::string pal = zungl.paltext(0);
  const std::string anterior = zungl.paltext(-1);
  if (pal != anterior) return SI;
  MarkFinding("CoPalDuplicadas", host::CORR_PAL_DUPLICADA, -1, 2);
  AvisoGeneral(anterior + " " + pal, "Paraula duplicada", pal);
  return NO;
}

bool CoRe999() {
  const std::string digito = zungl.paltext(-2);
  if (zungl.paltext(-1) != "." || !EsDigito(digito) || zungl.paltext(0).size() != 3) return SI;
  if (IntroduceAno() == NO) return SI;
  zungl.sustfrfin = 0;
  zungl.sustfrnumpals = 3;
  zungl.sustfrcorr = digito + zungl.paltext(0);
  zungl.funcorract = host::CORR_REGLAS;
  MarkFinding("CoRe999", host::CORR_REGLAS, -2, 3);
  AvisoGeneral(digito + zungl.paltext(-1) + zungl.paltext(0), "Error en signes de puntuació",
               zungl.sustfrcorr);
  return NO;
}

}  // namespace zuncorr
