// zuntrad2's binding table: the functions of other deliverables that the
// second pass reaches through names.  `ini` binds each name to the function
// of the deliverable that defines it; a call of a name that is not bound
// fails with a name error that names it.  zungen's and zuncorr's services
// are called directly (docs/ARCHITECTURE.md, Late binding).
#pragma once

#include "host/late_binding.h"
#include "zunloc/signatures.h"

namespace zuntrad2 {

struct LateBound {
  // --- zunloc: replacing a run of words ---
  host::LateFn<zunloc::sig::TrLocAnaFrase> TrLocAnaFrase{"TrLocAnaFrase"};
  host::LateFn<zunloc::sig::SustFrErr> SustFrErr{"SustFrErr"};
  host::LateFn<zunloc::sig::SustFr> SustFr{"SustFr"};
};
extern LateBound late;

// Binds the names above.  The host calls it once, after loading and before
// the first request; calling it again binds them anew and does nothing else.
void ini();

}  // namespace zuntrad2
