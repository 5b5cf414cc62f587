/*
 * Holds the one shared binding table; Trad2i stays unbound until ini runs.
 */
#include "zuntradi/bindings.h"

#include "zuntrad2i/driver.h"

namespace zuntradi {

LateBound late;

void ini() { late.Trad2i.Bind(zuntrad2i::Trad2i); }

}  // namespace zuntradi
