// The first-pass word rule for the Spanish demonstratives of the este and ese
// series, as determiners and as accented pronouns.
#pragma once

namespace zuntrad {

// este, ése, esas ... -> the Catalan demonstrative of the variety and option:
// aquest, aquesta ... in the central variety; outside it este, esta, estos,
// estes and eixe, eixa, eixos, eixes (optdemostra) or aquest ... and aqueix
// ...; "el este" (the east) -> "el est".  NO for a dictionary form of none of
// these words.
bool TrReEsteEtc();

}  // namespace zuntrad
