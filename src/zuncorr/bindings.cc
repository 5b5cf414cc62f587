/*
 * Fills the one shared table through which the checks call phrase replacement and verb look-ups,
 * so that callers such as SubstituirPalabra need the signatures alone and not the headers included
 * here.
 */
#include "zuncorr/bindings.h"

#include "zunloc/matching.h"
#include "zunloc/replacement.h"
#include "zunloc/window.h"
#include "zuntrad/accents.h"
#include "zuntrad/lists.h"
#include "zuntrad/lookups_class.h"
#include "zuntrad/lookups_forms.h"
#include "zuntrad/lookups_tables.h"
#include "zuntrad/prompt.h"
#include "zuntrad/target_choice.h"
#include "zuntrad/verb_predicates.h"
#include "zuntrad/verb_types.h"

namespace zuncorr {

LateBound late;

// A slot added to LateBound needs its own line here: without it the program still builds, and the
// gap shows when a check first calls that name.
void ini() {
  // zunloc.
  late.SustFr.Bind(&zunloc::SustFr);
  late.SustFrErr.Bind(&zunloc::SustFrErr);
  late.CoLocCarga.Bind(&zunloc::CoLocCarga);
  late.CoLocAnalisis.Bind(&zunloc::CoLocAnalisis);
  // zuntrad, in the order of its name table.
  late.TrVerTipoVbVal.Bind(&zuntrad::TrVerTipoVbVal);
  late.TrEsVbVal.Bind(&zuntrad::TrEsVbVal);
  late.TrEsVbValInf.Bind(&zuntrad::TrEsVbValInf);
  late.TrEsVbValParti.Bind(&zuntrad::TrEsVbValParti);
  // The capitals check looks up a word together with its point (pàg.) through this slot, and a
  // part other than 0 keeps the next word in small letters.
  late.TrPartVal.Bind(&zuntrad::TrPartVal);
  late.TrPart.Bind(&zuntrad::TrPart);
  late.TrPartValSubsAdj.Bind(&zuntrad::TrPartValSubsAdj);
  late.TrDamePersVb.Bind(&zuntrad::TrDamePersVb);
  late.TrSelecBas.Bind(&zuntrad::TrSelecBas);
  late.TrVerTipoVbValTabla.Bind(&zuntrad::TrVerTipoVbValTabla);
  late.TrDameQual.Bind(&zuntrad::TrDameQual);
  late.TrQuitaAcentos.Bind(&zuntrad::TrQuitaAcentos);
  late.TrPidePal.Bind(&zuntrad::TrPidePal);
  // The month names of the year check.
  late.TrEsMes.Bind(&zuntrad::TrEsMes);
}

}  // namespace zuncorr
