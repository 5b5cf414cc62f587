// The second pass of Catalan-to-Spanish translation.
#pragma once

namespace zuntrad2i {

// Corrects the word at the cursor, just translated into Spanish, against the
// Spanish words before it; the words after it are still Catalan.  Loads the
// window, and goes on only for a word of the Spanish dictionary (the
// checker's recognition, or a conjugated Spanish verb form); a word of the
// user's own dictionaries is left alone.  Then, in this order, each rule
// under its own test: the contraction of a and de with el, the weak-pronoun
// group before a verb form, the personal a before a person object, the
// first of two adverbs in -mente joined by i, and y/o before the same vowel
// sound.  The rules insert and delete words only before the current word.
void Trad2i();

}  // namespace zuntrad2i
