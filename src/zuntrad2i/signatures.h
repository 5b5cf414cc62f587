// The shapes of zuntrad2i's functions that the deliverables below it reach
// through their binding tables.  Every table that binds one of these names
// declares it with the type given here, so a function whose shape changes no
// longer binds and the build fails at the binding.
#pragma once

namespace zuntrad2i::sig {

// Post-edits the Spanish word under the cursor against the words before it.
using Trad2i = void();

}  // namespace zuntrad2i::sig
