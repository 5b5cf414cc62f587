#include "zunloc/bindings.h"

#include "host/text.h"
#include "zuncorr/letter_case.h"
#include "zuncorr/warnings.h"
#include "zungen/cursor.h"
#include "zuntrad/verb_predicates.h"

namespace zunloc {

LateBound late;

void ini() {
  // zuncorr.
  late.CoAnalizaVb.Bind(&zuncorr::CoAnalizaVb);
  late.PonMayuscula.Bind(&zuncorr::PonMayuscula);
  late.VerMayuscula.Bind(&zuncorr::VerMayuscula);
  late.ModiPalabra.Bind(&zuncorr::ModiPalabra);
  late.AvisoGeneral.Bind(&zuncorr::AvisoGeneral);
  // zungen.
  late.InStr.Bind(&zungen::InStr);
  late.Trim.Bind(&host::Trim);
  late.DamePalabra.Bind(&zungen::DamePalabra);
  late.Palabra.Bind(&zungen::Palabra);
  late.ModificaPalabra.Bind(&zungen::ModificaPalabra);
  // zuntrad.
  late.TrPartVal.Bind(&zuntrad::TrPartVal);
  late.TrPart.Bind(&zuntrad::TrPart);
  late.TrEsVb.Bind(&zuntrad::TrEsVb);
  late.TrEsVbVal.Bind(&zuntrad::TrEsVbVal);
}

}  // namespace zunloc
