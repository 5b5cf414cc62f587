// Finding the word a rule stands on again after a translation step rewrote
// the word list around the cursor.
#pragma once

#include <string_view>

namespace zuntrad {

// Moves the cursor back, one word at a time and at most two words, until the
// dictionary form `iPos` places from it (-2 to 2) is `PalRef` (compared
// exactly: the window's forms are in lower case); when it never is, the
// cursor goes back to the word it started on.  The window and infcomplact
// are reloaded for the word the cursor ends on.
void TradMecAjustar(std::string_view PalRef, long iPos);

}  // namespace zuntrad
