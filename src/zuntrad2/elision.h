// Elision of the particle written just before the word at the cursor: the
// articles el and la, the preposition de, the weak pronouns and the
// contractions al, del and pel.
#pragma once

#include <string>

namespace zuntrad2 {

// Elision for a word the target dictionary knows, as the orthography check
// CoVerApostrofe decides it from the word's first letter, its inflection and
// its lemma's ApostrofLa and ApostrofDe flags:
// - a separate particle that elides is joined to the word: el home ->
//   l'home, De aigua -> D'aigua, al home -> a l'home (the cursor on the last
//   word; the window is not reloaded);
// - at a line end: before a line that opens with a capital (another message
//   in a list) the particle stays whole (Missatge de / Error); otherwise a
//   contraction keeps its preposition on its line and its article elides
//   onto the word (del / estil: de / l'estil), and a particle that elides
//   whole goes onto the next line with the word, the line end kept before
//   them (còpia de / aquest: còpia / d'aquest), as wrapped prose writes it;
// - an elided prefix l' or d' that the word must not take is written out in
//   full through Tr2Modif: l'casa -> la casa.
// Left alone: ordinal marks (ª, º) at or before the word, d'El, "s" after
// "/", a word after a model's letters kept in capitals (l'iPhone SE ahir),
// a word that is a weak-pronoun form (correct or wrong), a word elided
// with m', t', s' or any prefix other than l' and d'.  A word the form table
// does not hold, or a hyphenated one, goes to Tr2ApostrofePalNoRec, and so
// does a word for which rmetaflex or rmetabas stands on no row.  Reads
// Flexio, ApostrofLa and ApostrofDe from the rows on which they stand (a
// missing column reads as none).  Answers true when nothing changed, false
// after a rewrite.
bool Tr2Apostrofe();

// The known word at the cursor as Tr2Apostrofe writes it out when its
// elided prefix l' or d' is one the word must not take (l'icona: la icona),
// the shared record sets on its rows; "" when the prefix is right, or none,
// and for an l' that is the weak pronoun of a verb.
std::string ElidedPrefixWrittenOut();

// Elision by the spelling of the word's dictionary form alone, for a word no
// dictionary vouches for: el, la, de, me, te, se, al or del before a vowel
// or h and a vowel is removed and the word written elided: el home ->
// l'home, EL HOME -> L'HOME, Al home -> A l'home, de Estado -> d'Estado,
// de història -> d'història; across a line end as in Tr2Apostrofe.  None elides before an i or u that sounds as a
// consonant (el iogurt, de hiena); "la" besides stays whole before an
// unstressed i, u, hi or hu (la idea, la història).  A word already elided (a prefix, or an apostrophe in its
// first two characters) stays as written, and so do "Boletín oficial del
// Estado" and a word after a model's letters kept in capitals; so does everything when the word before in the word list is not
// the one the window shows.  The cursor ends on the rewritten word; the
// window is not reloaded unless the new text was split.  Answers true when nothing
// changed, false after a rewrite.
bool Tr2ApostrofePalNoRec();

}  // namespace zuntrad2
