// First-pass word rules on adverbs whose Catalan form depends on the words
// around them.  Each answers SI when it has written the current word.
#pragma once

namespace zuntrad {

// bien: "ben" before an adjective, a participle or an adverb (bien hecho:
// ben fet), "bé" after a determiner (el bien: el bé) and elsewhere (canta
// bien: canta bé).  Always SI.
bool TrReBien();

// pues: "perquè" where it gives a cause, after a comma or a semicolon with
// its clause following (no ho faig, pues no vull: perquè no vull); "doncs"
// where it draws a consequence: at the head of a sentence (Pues bien:
// Doncs bé), after a word and its comma that open the sentence and take up what was
// said (Vale, pues iré: D'acord, doncs aniré), between commas (es, pues, así: és,
// doncs, així) and inside a clause (así pues: així doncs).  Always SI.
bool TrRePues();

}  // namespace zuntrad
