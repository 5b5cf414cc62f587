// zunloc's binding table: the functions of the deliverables above it that
// the multi-word expressions reach through names.  `ini` binds each name to
// its function; a call of a name that is not bound fails with a name error
// that names it.  zungen, zuncorr and zuntrad, below zunloc, are called
// directly (docs/ARCHITECTURE.md, Late binding).
#pragma once

#include "host/late_binding.h"
#include "zuntrad2/signatures.h"

namespace zunloc {

struct LateBound {
  // --- zuntrad2 ---
  // Queues a word of a substituted translation for the third pass.
  host::LateFn<zuntrad2::sig::Tr3ALista> Tr3ALista{"Tr3ALista"};
};
extern LateBound late;

// Binds the names above.  The host calls it once, after loading and before
// the first request; calling it again binds them anew and does nothing else.
void ini();

}  // namespace zunloc
