// Putting the cursor back on a word after a step rewrote the list around it.
#pragma once

#include <string_view>

namespace zuntrad {

// Moves the cursor back, by at most two words, until the dictionary form
// `iPos` places from it (-2 to 2) is `PalRef` (compared exactly: a
// dictionary form is in lower case, so "Lo" never matches); when that never
// happens, or the cursor cannot move back from the first word, it returns
// to the word it started on.  The window and infcomplact are loaded for the
// word it ends on.  A rule that had a word translated for it (standing on
// "lo", the verb after it) calls it with "lo" and -1 to stand on the verb
// again.
void TradMecAjustar(std::string_view PalRef, long iPos);

}  // namespace zuntrad
