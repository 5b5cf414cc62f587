#include "zuntrad/bindings.h"

#include "zuncorr/weak_pronouns.h"
#include "zuncorr/window.h"
#include "zuntrad/alternatives.h"
#include "zuntrad/target_choice.h"
#include "zuntrad/tradmec.h"
#include "zuntrad2/driver.h"

namespace zuntrad {

LateBound late;

void ini() {
  late.CoInfCompl.Bind(zuncorr::CoInfCompl);
  late.PonPronCorr.Bind(zuncorr::PonPronCorr);
  late.TradMec.Bind(TradMec);
  late.TrSelecBas.Bind(TrSelecBas);
  late.TradMecDsVer.Bind(TradMecDsVer);
  late.Trad2.Bind(zuntrad2::Trad2);
  // The other names are bound here, one line each, as their modules provide
  // them.
}

}  // namespace zuntrad
