// The syntax rule on the relative "que" standing for a complement with de.
// It keeps the contract of the syntax rules (syntax_rules.h).
#pragma once

namespace zuncorr {

// "que" right after a noun with its determiner, opening a clause whose verb
// takes its complement with de and has nothing else after it that could be
// one: the relative stands for that complement and takes the preposition
// (el llibre que et vaig parlar -> del qual | de què; la noia que et vaig
// parlar -> de la qual | de qui).  The verbs are parlar with an indirect
// object before it (alone it may take a language as its direct object: la
// llengua que parlo), recordar with its reflexive pronoun (without one it
// takes a direct object: el llibre que recordo; em recordes is another
// person's) and adonar, always reflexive.  The verb's person is not that of
// the noun, so that the relative cannot be its subject (la noia que et va
// parlar).  Not after a preposition, where que may open the clause of a
// verb of saying (vaig dir a la noia que et vaig parlar), nor with en before
// the verb (que me'n recordo), nor before a complement with de or a clause
// with que, nor before anything but the end of the clause, an adverb or
// the main clause's verb.
bool CoReQueDe();

// The weak pronouns at `k` places from the cursor (the first word of the
// verb's group) follow a relative that carries the complement with de of
// the verb after them: del qual, de la qual, de què, de qui, or a que that
// CoReQueDe reads so.  The verb then takes no en (l'error del qual em vaig
// adonar, not me'n).
bool RelativoDeComplementoAntes(long k);

}  // namespace zuncorr
