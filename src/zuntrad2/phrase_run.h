// Replacing a run of words of the document's word list, the operations that
// the multi-word expressions module offers for it.  zuntrad2's name table is
// bound to these until that module provides them; they work on the word
// cursor and the phrase-replacement registers of zungl only.
#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace zuntrad2 {

// (number of words, the words joined by single blanks) of `txt`, trimmed at
// both ends; a run of blanks separates like one; (0, "") for a blank text.
std::pair<long, std::string> TrLocAnaFrase(std::string_view txt);

// The text of the run that `sustfrfin` and `sustfrnumpals` name: its words
// from the first to the last, each followed by one blank (from the window
// for the positions -2..2, else from the word list); "" for no words.
std::string SustFrErr();

// Replaces the `np` words whose last word stands `pfin` places from the
// cursor by the words of `frase`.  The cursor first goes to the run's last
// word; surplus new words are inserted after it, surplus old words deleted
// from the run's end; the new words are then written over the run from the
// last back, so that the records left keep their other fields.  The cursor
// ends on the first new word or, for a blank `frase`, on the word before the
// deleted run.  Only the cursor moves refresh the window (paltext);
// paldic and infcomplact are left as they were.
void SustFr(long pfin, long np, std::string_view frase);

}  // namespace zuntrad2
