// First-pass word rule on the Spanish periphrasis of ir, a and an infinitive.
// Catalan "anar a" + infinitive is no future: the periphrasis becomes the
// synthetic form of the translated verb in the same person.
#pragma once

namespace zuntrad {

// A present of ir before "a" and an infinitive gives the future (voy a
// cantar -> cantaré, vamos a ver -> veurem), an imperfect the conditional
// (ibas a decir -> diries); in a condition with si, which takes no future,
// the present and the imperfect (si vas a venir -> si véns, si iba a llover
// -> si plovia).  The three words become the one form, in the
// letter case of the ir form and then of the run; the cursor ends on it.
// Pronouns attached to the infinitive go before the form, in the shape they
// take there (va a hacerlo -> ho farà, van a tratarse -> es tractaran, va a
// abrirlo -> l'obrirà); an attached lo is first read by the rule step's lo
// rules (masculine el or neuter ho).  When the infinitive's own rule writes
// several words, the form replaces the first of them (voy a tener que salir
// -> hauré de sortir).  NO, with the
// words and the cursor as they were, after a weak pronoun (se va a: the
// pronominal ir), without "a" and an infinitive, or for any other tense of
// ir.  When the Catalan verb has no such form, ir is translated by the
// dictionary, "a" stays and the cursor ends on the translated infinitive;
// so too when its pronouns have no form before the verb.
bool TrReIr2();

// The "a" and infinitive after y that a future or a conditional made of
// such a periphrasis governs across its infinitive's object take the same
// tense and person (vamos a pintar la casa y a arreglar el jardín ->
// pintarem la casa i arreglarem el jardí; not after a verb of going, whose
// place the "a" may follow: aniré al cinema i a sopar).  SI with the cursor
// on the form, or on the infinitive translated when the verb has no such
// form and the "a" stays; NO, nothing changed, for any other "a".
bool TrReSecondAOfIrFuture();

}  // namespace zuntrad
