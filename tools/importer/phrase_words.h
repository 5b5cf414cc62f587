// The words that a dictionary holds only inside its multi-word entries: "des"
// of Catalan "des de", "Corunya" of "de la Corunya".  A word look-up is of one
// word, so without an entry of their own such words are unknown wherever
// they are written.
#pragma once

#include <vector>

#include "tools/importer/lexicon.h"

namespace importer {

// One entry for each word, made of letters, of a multi-word entry's forms that
// no entry of one word has as a form (in the same letter case or in lower
// case), nor a word of the `other` language's entries other than verbs (the
// "alto" of "alto el foc" stays a Spanish word): the word as its only form, with the inflection of the form it
// comes from and the class of its multi-word entry (a verb's, which would
// read as an infinitive, is PART_FRFETA).  The first multi-word entry in key
// order that has the word gives them; a name (a proper noun, a place name)
// gives only its words with a capital (Corunya, not the "los" of Los
// Angeles).
std::vector<Entry> PhraseOnlyWords(const Lexicon& lexicon, const Lexicon& other);

}  // namespace importer
