// Acronyms among the words to translate: a word written all in capitals in a
// sentence written in small letters is a name of letters (ID, PIN, URL), not
// a Spanish word set in capitals.
#pragma once

#include <string_view>

namespace zuntrad {

// Whether the current word, as written, reads as an acronym: two to five
// letters, none small, in a sentence that holds a word with small letters
// (in a heading all in capitals every word is a plain word).
bool ReadsAsAcronym();
// The same for the word `offset` places from the cursor.
bool ReadsAsAcronymAt(long offset);

// Whether the word `offset` places from the cursor reads as an acronym and
// stands as the Spanish text wrote it: letters of a model or an edition that
// the first pass kept (Logitech M185 SE, Windows ME), which no later pass
// takes for a weak pronoun.
bool KeptLettersAt(long offset);

// Whether the current word is an acronym that spells the Spanish weak
// pronouns le, os, ti or the preposition so (Error del SO, OS Specific,
// COFF TI, hasta LE),
// which no usage names as a metavariable: it reads as an acronym, and no
// word in capitals stands beside it on its line (in AQUÍ SE PERDERÁ the
// capitals are a run of words).
bool KeptAcronym();

// Whether `written` is a name of letters and figures written with a small
// letter first and a capital after it, as brands and systems write theirs
// (iOS, eBay, macOS):
// no Spanish word is so written, and no verb or pronoun is read in it.
bool SmallThenCapital(std::string_view written);

}  // namespace zuntrad
