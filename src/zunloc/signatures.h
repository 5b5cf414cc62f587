// The shapes of the multi-word expression functions that the deliverables
// below zunloc reach through their binding tables.  Every table that binds
// one of these names declares it with the type given here, so a function
// whose shape changes no longer binds and the build fails at the binding.
#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace zunloc::sig {

// Loads the candidate expressions for the words from the cursor on.
using TrLocCarga = void();
// SI when an expression starting at the current word was substituted.
using TrLocAnalisis = bool();
// SI when an expression of several words starts at the current word.
using TrLocOpensPhrase = bool();
// (number of words, the words joined by single blanks) of a text.
using TrLocAnaFrase = std::pair<long, std::string>(std::string_view txt);
// The text of the run that the phrase-replacement registers name.
using SustFrErr = std::string();
// Replaces the `np` words ending `pfin` places from the cursor by `frase`.
using SustFr = void(long pfin, long np, std::string_view frase);
// Loads the checker's locution window for the current word.
using CoLocCarga = void();
// SI when a wrong set phrase beginning at the current word was reported.
using CoLocAnalisis = bool();

}  // namespace zunloc::sig
