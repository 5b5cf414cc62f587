// How the later passes recognise the word at the cursor.
#pragma once

#include "zuncorr/verb_analysis.h"

namespace zuntrad2 {

// Word recognition, then verb recognition for a word it does not accept.  A
// Spanish form that turns out to be no Catalan verb form is recognised once
// more, from the verb triple the verb recognition left.  A noun that spells a
// verb form too, with a reflexive pronoun before it or written onto it, is
// the verb (es marxa, marxa't: marxar, not the noun marxa).  Leaves the shared
// record sets on the rows of what it recognised (a verb's infinitive).
zuncorr::PalRec Recognise();

}  // namespace zuntrad2
