#include "zuntrad2/bindings.h"

#include "host/text.h"
#include "zuncorr/foreign_words.h"
#include "zuncorr/letter_case.h"
#include "zuncorr/particles.h"
#include "zuncorr/recognition.h"
#include "zuncorr/window.h"
#include "zungen/cursor.h"
#include "zungen/frame.h"
#include "zuntrad/accents.h"
#include "zuntrad/lookups_class.h"
#include "zuntrad/lookups_forms.h"
#include "zuntrad/verb_types.h"
#include "zuntrad2/phrase_run.h"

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
  late.BuscaPalVal.Bind(&zuncorr::BuscaPalVal);
  late.CoReMotsEstrTipo.Bind(&zuncorr::CoReMotsEstrTipo);
  late.MontarPalAlt.Bind(&zuncorr::MontarPalAlt);
  // zungen.
  late.InStr.Bind(&zungen::InStr);
  late.Trim.Bind(&host::Trim);
  late.DamePalabra.Bind(&zungen::DamePalabra);
  late.Palabra.Bind(&zungen::Palabra);
  late.ModificaPalabra.Bind(&zungen::ModificaPalabra);
  // zuntrad.
  late.TrPartVal.Bind(&zuntrad::TrPartVal);
  late.TrVerTipoVbCas.Bind(&zuntrad::TrVerTipoVbCas);
  late.TrQuitaAcentos.Bind(&zuntrad::TrQuitaAcentos);
  late.TrDamePersVb.Bind(&zuntrad::TrDamePersVb);
  // The run replacement of the word list; zunloc's own operations take
  // these names when that deliverable lands.
  late.TrLocAnaFrase.Bind(&TrLocAnaFrase);
  late.SustFrErr.Bind(&SustFrErr);
  late.SustFr.Bind(&SustFr);
}

}  // namespace zuntrad2
