// Elision of the particle written just before the word at the cursor: the
// articles el and la, the preposition de, the weak pronouns and the
// contractions al, del and pel.
#pragma once

namespace zuntrad2 {

// Elision for a word the target dictionary knows, as the orthography check
// CoVerApostrofe decides it from the word's first letter, its inflection and
// its lemma's ApostrofLa and ApostrofDe flags:
// - a separate particle that elides is joined to the word: el home ->
//   l'home, De aigua -> D'aigua, al home -> a l'home (the cursor on the last
//   word; the window is not reloaded);
// - an elided prefix l' or d' that the word must not take is written out in
//   full through Tr2Modif: l'casa -> la casa.
// Left alone: ordinal marks (ª, º) at or before the word, d'El, "s" after
// "/", a word that is a weak-pronoun form (correct or wrong), a word elided
// with m', t', s' or any prefix other than l' and d'.  A word the form table
// does not hold, or a hyphenated one, goes to Tr2ApostrofePalNoRec.  Reads
// Flexio, ApostrofLa and ApostrofDe from the rows on which rmetaflex and
// rmetabas stand; a missing row or column is an error.  Answers true when
// nothing changed, false after a rewrite.
bool Tr2Apostrofe();

// Elision by the first letters of the word's dictionary form alone, for a
// word no dictionary vouches for: el, la, de, me, te, se, al or del before a
// vowel or h and a vowel is removed and the word written elided: el home ->
// l'home, EL HOME -> L'HOME, Al home -> A l'home, de Estado -> d'Estado.
// "la" does not elide before a plain i or u, "de", "me", "te" and "se" not
// before hi or hu.  A word already elided (a prefix, or an apostrophe in its
// first two characters) stays as written, and so does "Boletín oficial del
// Estado".  The cursor ends on the rewritten word; the window is not
// reloaded unless the new text was split.  Answers true when nothing
// changed, false after a rewrite.
bool Tr2ApostrofePalNoRec();

}  // namespace zuntrad2
