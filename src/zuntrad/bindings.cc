#include "zuntrad/bindings.h"

#include "zuncorr/window.h"
#include "zuntrad/target_choice.h"
#include "zuntrad/tradmec.h"

namespace zuntrad {

LateBound late;

void ini() {
  // Each name is bound here, one line each, once its module provides it
  // (late.Trad2.Bind(zuntrad2::Trad2) and so on).
  late.CoInfCompl.Bind(&zuncorr::CoInfCompl);
  late.TradMec.Bind(&TradMec);
  late.TrSelecBas.Bind(&TrSelecBas);
}

}  // namespace zuntrad
