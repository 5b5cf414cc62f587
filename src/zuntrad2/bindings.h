// zuntrad2's binding table: the functions of the deliverables above it that
// the second and third passes reach through names.  `ini` binds each name to
// the function of the deliverable that defines it; a call of a name that is
// not bound fails with a name error that names it.  The deliverables below
// (zungen, zuncorr, zuntrad, zunloc) are called directly
// (docs/ARCHITECTURE.md, Late binding).
#pragma once

#include "host/late_binding.h"

namespace zuntrad2 {

// No pass reaches a deliverable above this one yet; their names join here as
// they land.
struct LateBound {};
extern LateBound late;

// Binds the names above.  The host calls it once, after loading and before
// the first request; calling it again binds them anew and does nothing else.
void ini();

}  // namespace zuntrad2
