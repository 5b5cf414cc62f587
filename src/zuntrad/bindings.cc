#include "zuntrad/bindings.h"

namespace zuntrad {

LateBound late;

void ini() {
  // Each name is bound here, one line each, once its module provides it:
  // late.CoInfCompl.Bind(zuncorr::CoInfCompl), late.Trad2.Bind(zuntrad2::Trad2),
  // late.TradMec.Bind(TradMec) and so on.  None of them is written yet.
}

}  // namespace zuntrad
