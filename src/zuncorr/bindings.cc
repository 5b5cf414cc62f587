#include "zuncorr/bindings.h"

#include "zuntrad/lists.h"
#include "zuntrad/verb_predicates.h"
#include "zuntrad/verb_types.h"

namespace zuncorr {

LateBound late;

void ini() {
  // zunloc (SustFrErr, SustFr, CoLocCarga, CoLocAnalisis) is bound here as
  // it lands.  zuntrad, in the order of its name table; TrPartValSubsAdj,
  // TrPartVal, TrPart, TrDamePersVb and TrPidePal join as they land.
  late.TrVerTipoVbVal.Bind(&zuntrad::TrVerTipoVbVal);
  late.TrEsVbVal.Bind(&zuntrad::TrEsVbVal);
  late.TrEsVbValInf.Bind(&zuntrad::TrEsVbValInf);
  late.TrEsMes.Bind(&zuntrad::TrEsMes);
}

}  // namespace zuncorr
