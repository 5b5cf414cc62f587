#include "zuntrad2/bindings.h"

#include "host/text.h"
#include "zuncorr/letter_case.h"
#include "zuncorr/particles.h"
#include "zuncorr/recognition.h"
#include "zuncorr/window.h"
#include "zungen/cursor.h"
#include "zungen/frame.h"
#include "zunloc/phrase_text.h"
#include "zunloc/replacement.h"

namespace zuntrad2 {

LateBound late;

void ini() {
  // zuncorr.
  late.CoInfCompl.Bind(&zuncorr::CoInfCompl);
  late.PonMayuscula.Bind(&zuncorr::PonMayuscula);
  late.VerMayuscula.Bind(&zuncorr::VerMayuscula);
  late.ModiPalabra.Bind(&zuncorr::ModiPalabra);
  late.CoEsAbrNum.Bind(&zuncorr::CoEsAbrNum);
  late.CoPalReconocida.Bind(&zuncorr::CoPalReconocida);
  late.CoVbReconocido.Bind(&zuncorr::CoVbReconocido);
  late.CoVerApostrofe.Bind(&zuncorr::CoVerApostrofe);
  // zungen.
  late.InStr.Bind(&zungen::InStr);
  late.Trim.Bind(&host::Trim);
  late.DamePalabra.Bind(&zungen::DamePalabra);
  late.Palabra.Bind(&zungen::Palabra);
  late.ModificaPalabra.Bind(&zungen::ModificaPalabra);
  // zunloc: the run replacement of the word list.
  late.TrLocAnaFrase.Bind(&zunloc::TrLocAnaFrase);
  late.SustFrErr.Bind(&zunloc::SustFrErr);
  late.SustFr.Bind(&zunloc::SustFr);
  late.SustFr_b.Bind(&zunloc::SustFr_b);
}

}  // namespace zuntrad2
