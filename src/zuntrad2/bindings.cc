#include "zuntrad2/bindings.h"

#include "zuntrad2/phrase_run.h"

namespace zuntrad2 {

LateBound late;

void ini() {
  // The run replacement of the word list; zunloc's own operations take
  // these names when that deliverable lands.
  late.TrLocAnaFrase.Bind(&TrLocAnaFrase);
  late.SustFrErr.Bind(&SustFrErr);
  late.SustFr.Bind(&SustFr);
}

}  // namespace zuntrad2
