// zuntradi's binding table: the functions of the deliverables above it that
// Catalan-to-Spanish translation reaches through names.  `ini` binds each
// name to its function as it is built.
//
// The step machine calls a name only when it is bound; an unbound stage is
// passed over (no second pass).  The deliverables below (zungen, zuncorr,
// zuntrad, zunloc, zuntrad2) are called directly; zuntrad's hyphen, point and
// doubtful-verb translators (TrGuion, TrPunto, TrReVbDu) through zuntrad's
// own table, which holds the stages of its step machine
// (docs/ARCHITECTURE.md, Late binding).
#pragma once

#include "host/late_binding.h"
#include "zuntrad2i/signatures.h"

namespace zuntradi {

struct LateBound {
  // --- zuntrad2i: the second pass of this direction ---
  // Post-edits the Spanish word under the cursor against the words before
  // it; may insert and delete words around the cursor.
  host::LateFn<zuntrad2i::sig::Trad2i> Trad2i{"Trad2i"};
};
extern LateBound late;

// Binds the names above to the functions their modules provide.  The host
// calls it once, after loading and before the first run; calling it again
// binds the same names again.
void ini();

}  // namespace zuntradi
