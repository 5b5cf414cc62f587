// First-pass word rule on the Spanish neuter pronoun "ello".
#pragma once

namespace zuntrad {

// "de ello" after a verb whose complement takes "de" (parla de ello): the
// weak pronoun "en" before a conjugated verb or its auxiliary (en parla,
// n'abusa, n'ha parlat), "-ne" or "'n" after an infinitive or a gerund
// (parlar-ne, creure'n).  The cursor ends on the last word written.  NO
// elsewhere: the dictionary translates it.
bool TrReEllo();

}  // namespace zuntrad
