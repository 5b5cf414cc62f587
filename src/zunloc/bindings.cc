/*
 * Defines the shared `late` table and points its one entry at zuntrad2.
 */
#include "zunloc/bindings.h"

#include "zuntrad2/pending.h"

namespace zunloc {

LateBound late;

void ini() { late.Tr3ALista.Bind(&zuntrad2::Tr3ALista); }

}  // namespace zunloc
