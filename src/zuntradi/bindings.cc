#include "zuntradi/bindings.h"

namespace zuntradi {

LateBound late;

void ini() {
  // The multi-word expressions (zunloc), the second pass of this direction
  // (zuntrad2i) and this module's doubtful-word, pronoun-group and year
  // rules are bound here, one line each, as they are written.
}

}  // namespace zuntradi
