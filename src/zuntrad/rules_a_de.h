// First-pass word rules on the Spanish prepositions "a", "al" and "de", and
// the personal direct-object test that the rules for "a" and "al" share.
// Each rule is called with the cursor on its trigger word and the window
// loaded around it; it answers SI when it handled the word and NO to send
// the word on to dictionary translation.
#pragma once

namespace zuntrad {

// SI when the "a" or "al" at the cursor introduces a personal direct object:
// within three Catalan words back a verb of verb group 1, option 1 (only
// adverbs, adjectives and determiners between; a participle of one counts
// after "haver"), and within four Spanish words on a person noun or a proper
// noun (only articles, determiners and adjectives between): veo a María,
// ha felicitado a los niños.  Reads only.
bool TrReCDPers();

// A person noun, a proper noun or an indefinite pronoun of a person stands
// `first` Spanish words on, or within three words after it with only
// articles, determiners and adjectives between (echó a los intrusos: from
// the word after "a").  Reads only.
bool PersonFrom(long first);

// A noun of a person or a name stands just before the cursor, or before a
// comma or a parenthesis there (el niño, a quien; el chico del que): a
// relative that stands for it is qui.  Reads only.
bool PersonJustBefore();

// The Spanish word before the de or del `de` places from the cursor ends a
// preposition of more than one word (cerca de, delante de, al lado de, a
// causa de), after which a relative is the article and qual (al lado de la
// que: al costat de la qual).  Reads only.
bool CompoundPrepositionBefore(long de = 0);

// "a": dropped after a verb of rule class "v1" and before a personal direct
// object (felicito a Juan -> felicito Juan); the relative after it, with or
// without an article, becomes "qui" after a person and "què" after a thing
// or before a verb that governs "a" (el hombre a la que -> a qui, la casa a
// la que -> a què); "a los" -> "als"; "a" before any other "que" goes.
bool TrReA();

// "al": the article "el" after a "v1" verb or before a personal direct
// object (conozco al director -> conec el director); "a" + "qui"/"què" before
// "que"; "en" before an infinitive (al llegar -> en arribar) unless the
// option `optdemostra` is on in the central variety.
bool TrReAl();

// "de": the relative "de què" (el libro de los que -> de què; de que + a verb
// that governs "de"), "de que" after a noun -> "que" (la idea de que -> la
// idea que), "de los" -> "dels", "de otro"/"de otra" -> "d'un altre"/"d'una
// altra", and no "de" after necessitar.
bool TrReDe();

}  // namespace zuntrad
