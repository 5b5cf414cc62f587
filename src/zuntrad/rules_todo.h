// First-pass word rule on Spanish todo as the whole of a verb's object.
// Catalan restates such a tot with the neuter ho before the verb (sabe
// todo: ho sap tot; comió todo: ho va menjar tot; ha hecho todo: ho ha fet
// tot), where Spanish may leave the pronoun out.
#pragma once

namespace zuntrad {

// The current word "todo" right after a finite form of a verb that takes a
// thing as its object (saber, hacer, comer, ...), or after its participle
// in a compound tense, on the same line: "ho" goes before the verb, or
// before its auxiliary, and todo is then translated as ever; a dative
// before the verb takes ho into its group (me dijo todo: m'ho va dir tot),
// and so does em or et elided onto it (me ha dado todo: m'ho ha donat tot).
// Not where another weak pronoun stands before the verb or is written onto
// it (lo sabe todo, se vende todo, se ha comido todo: s'ha menjat tot), nor
// where todo is one with what follows it (sabe todo el día, hace todo tipo
// de, sabe todo esto, todo lo que).  Always NO, so that the word itself is
// translated as ever.
bool TrReTodo();

}  // namespace zuntrad
