// The shapes of zuntrad2's functions and module variables that the
// deliverables below it reach through their binding tables.  Every table
// that binds one of these names declares it with the type given here, so a
// function whose shape changes no longer binds and the build fails at the
// binding.
#pragma once

#include <string>
#include <string_view>

namespace zuntrad2::sig {

// Corrects the word under the cursor against the Catalan before it.
using Trad2 = void();
// Third pass on the word `n` places from the cursor (n < 0), in a sweep
// whose earlier looks may have left the window loaded at the cursor.
using Trad3 = bool(long n, bool& window_at_cursor);
// Queues a word for the third pass.
using Tr3ALista = void(std::string_view pal);
// Whether the third pass's queue holds a word; emptying it as a run starts.
using Tr3QueueHoldsWord = bool();
using Tr3ClearQueue = void();
// How many places behind the cursor the third pass looks.
using tr3NumPalsRetardo = long();
// Puts a weak pronoun me, te or se before the word at the cursor into its
// Catalan form there; NO after a rewrite.
using Tr2ReMeTeSe = bool();

}  // namespace zuntrad2::sig
