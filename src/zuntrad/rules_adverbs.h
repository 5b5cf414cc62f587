// First-pass word rules on adverbs whose Catalan form depends on the words
// around them.  Each answers SI when it has written the current word.
#pragma once

namespace zuntrad {

// bien: "ben" before an adjective, a participle or an adverb (bien hecho:
// ben fet), "bé" after a determiner (el bien: el bé) and elsewhere (canta
// bien: canta bé).  Always SI.
bool TrReBien();

}  // namespace zuntrad
