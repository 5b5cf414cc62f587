#include "zuntrad2/bindings.h"

namespace zuntrad2 {

LateBound late;

void ini() {}

}  // namespace zuntrad2
