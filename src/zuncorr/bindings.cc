#include "zuncorr/bindings.h"

#include "host/text.h"
#include "zungen/catalog.h"
#include "zungen/cursor.h"
#include "zungen/direction.h"
#include "zungen/loop_guard.h"
#include "zungen/warnings.h"
#include "zuncorr/particles.h"
#include "zunloc/matching.h"
#include "zunloc/replacement.h"
#include "zunloc/window.h"
#include "zuntrad/verb_predicates.h"
#include "zuntrad/verb_types.h"

namespace zuncorr {

LateBound late;

void ini() {
  // zungen, in the order of its name table.
  late.InStr.Bind(&zungen::InStr);
  late.Trim.Bind(&host::Trim);
  late.AbrirBd.Bind(&zungen::AbrirBd);
  late.BdClone.Bind(&zungen::BdClone);
  late.CerrarBd.Bind(&zungen::CerrarBd);
  late.PalTextIni.Bind(&zungen::PalTextIni);
  late.DamePalabra.Bind(&zungen::DamePalabra);
  late.Palabra.Bind(&zungen::Palabra);
  late.NumEnLista.Bind(&zungen::NumEnLista);
  late.DamePalEnLista.Bind(&zungen::DamePalEnLista);
  late.ModificaPalabra.Bind(&zungen::ModificaPalabra);
  late.DicValAnadir.Bind(&zungen::DicValAnadir);
  late.DicValBuscar.Bind(&zungen::DicValBuscar);
  late.PalTextGuardar.Bind(&zungen::PalTextGuardar);
  late.PostAviso.Bind(&zungen::PostAviso);
  late.PalTextComprobarBucle.Bind(&zungen::PalTextComprobarBucle);
  // zunloc.
  late.SustFrErr.Bind(&zunloc::SustFrErr);
  late.SustFr.Bind(&zunloc::SustFr);
  late.CoLocCarga.Bind(&zunloc::CoLocCarga);
  late.CoLocAnalisis.Bind(&zunloc::CoLocAnalisis);
  // zuntrad, in the order of its name table; TrPartValSubsAdj, TrPartVal,
  // TrPart, TrDamePersVb and TrPidePal join as they land.
  late.TrVerTipoVbVal.Bind(&zuntrad::TrVerTipoVbVal);
  late.TrEsVbVal.Bind(&zuntrad::TrEsVbVal);
  late.TrEsVbValInf.Bind(&zuntrad::TrEsVbValInf);
  // This module's own elided-form builder.
  late.CoVerApostrofe.Bind(&CoVerApostrofe);
}

}  // namespace zuncorr
