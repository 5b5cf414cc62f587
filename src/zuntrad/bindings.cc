#include "zuntrad/bindings.h"

#include "zuncorr/window.h"

namespace zuntrad {

LateBound late;

void ini() {
  late.CoInfCompl.Bind(zuncorr::CoInfCompl);
  // The other names are bound here, one line each, as their modules provide
  // them: late.Trad2.Bind(zuntrad2::Trad2), late.TradMec.Bind(TradMec) ...
}

}  // namespace zuntrad
