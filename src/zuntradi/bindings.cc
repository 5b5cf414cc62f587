#include "zuntradi/bindings.h"

namespace zuntradi {

LateBound late;

void ini() {
  // Trad2i is bound here when the second pass of this direction is built.
}

}  // namespace zuntradi
