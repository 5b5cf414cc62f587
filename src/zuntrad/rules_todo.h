// First-pass word rule on Spanish todo as the whole of a verb's object.
// Catalan restates such a tot with the neuter ho before the verb (sabe
// todo: ho sap tot; comió todo: ho va menjar tot; ha hecho todo: ho ha fet
// tot), where Spanish may leave the pronoun out.
#pragma once

namespace zuntrad {

// The current word "todo" right after a finite form of a verb that takes a
// thing as its object (saber, hacer, comer, ...), or after its participle
// in a compound tense, on the same line: "ho" goes before the verb, or
// before its auxiliary, and todo is then translated as ever.  Not where a
// weak pronoun stands before the verb (lo sabe todo, se vende todo, me dijo
// todo), nor where todo is one with what follows it (sabe todo el día,
// hace todo tipo de, sabe todo esto, todo lo que).  Always NO, so that the
// word itself is translated as ever.
bool TrReTodo();

}  // namespace zuntrad
