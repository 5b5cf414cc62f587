// The first-pass word rules for the Spanish demonstratives of the este and ese
// series, as determiners and as accented pronouns, and for the neuter esto.
#pragma once

#include <string_view>

namespace zuntrad {

// este, ése, esas ... -> the Catalan demonstrative of the variety and option:
// aquest, aquesta ... in the central variety; outside it este, esta, estos,
// estes and eixe, eixa, eixos, eixes (optdemostra) or aquest ... and aqueix
// ...; "el este" (the east) -> "el est".  NO for a dictionary form of none of
// these words.
bool TrReEsteEtc();

// esto -> açò in the Valencian forms, the near one of its three neuters
// (açò, això, allò), as ací is of the adverbs of place; NO elsewhere, where
// the dictionary's això stands for este and ese alike.
bool TrReEsto();

// The Catalan demonstrative `catalan` of a set phrase's translation (aquest,
// aquesta, aquests, aquestes) in the degree of the Spanish demonstrative
// `spanish` it renders (este or ese, ésa ...) and in the form the variety
// and the option write: esa mañana, aquest matí -> eixe matí (Valencian,
// optdemostra), aqueix matí (Valencian), este matí (central, optdemostra).
// In the central variety an ese before `next`, a Spanish noun of a time,
// is aquell (esa mañana: aquell matí).  Empty for any other pair of words.
std::string_view TrDemostratiuEnElGrau(std::string_view spanish, std::string_view catalan,
                                       std::string_view next = {});

}  // namespace zuntrad
