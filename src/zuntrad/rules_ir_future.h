// First-pass word rule on the Spanish periphrasis of ir, a and an infinitive.
// Catalan "anar a" + infinitive is no future: the periphrasis becomes the
// synthetic form of the translated verb in the same person.
#pragma once

namespace zuntrad {

// A present of ir before "a" and an infinitive gives the future (voy a
// cantar -> cantaré, vamos a ver -> veurem), an imperfect the conditional
// (ibas a decir -> diries).  The three words become the one form, in the
// letter case of the ir form and then of the run; the cursor ends on it.
// When the infinitive's own rule writes several words, the form replaces the
// first of them (voy a tener que salir -> hauré de sortir).  NO, with the
// words and the cursor as they were, after a weak pronoun (se va a: the
// pronominal ir), without "a" and an infinitive, or for any other tense of
// ir.  When the Catalan verb has no such form, ir is translated by the
// dictionary, "a" stays and the cursor ends on the translated infinitive.
bool TrReIr2();

}  // namespace zuntrad
