// First-pass word rule on Spanish otro, otra after a preposition.  Catalan
// puts the indefinite article before altre where Spanish has none, after a
// preposition too (en otro lugar: en un altre lloc; con otra persona: amb
// una altra persona); after a determiner or an article it has none (l'altre,
// aquesta altra), which the doubtful-word rule of the word chooses.
#pragma once

namespace zuntrad {

// The current word "otro" or "otra" after a Catalan preposition that takes
// no article with it (a, amb, en, per, sense, ...): "un altre" or "una
// altra", in its letter case, and SI; otherwise the doubtful-word rule's
// choice, NO when that rule gives none.
bool TrReOtro();
// The current word "otros" or "otras" before a numeral, with no article or
// determiner before it: "uns altres" or "unes altres" (d'uns, d'unes after
// de), in its letter case, and SI; NO otherwise.
bool TrReOtros();

}  // namespace zuntrad
