// Phrase replacement: a run of words of the document's word list (the span)
// is replaced by the words of a phrase, the list growing or shrinking by the
// difference.  Rules and checks name the span and its replacement in the
// registers of zungl: `sustfrfin` (offset of the span's last word from the
// current one), `sustfrnumpals` (its words) and `sustfrcorr` (the phrase).
#pragma once

#include <string>
#include <string_view>

namespace zunloc {

// Replaces the `np` words whose last word stands `pfin` places from the
// cursor by the words of `frase` (blanks around and between them count as
// one separator).  The span's records keep their other fields: surplus words
// of the phrase are inserted after the span, surplus words of the span are
// removed from its end, and the words are then written from the last one
// back.  The cursor ends on the first word of the replacement, or, for an
// empty phrase (a deletion), on the word before the span (the first word
// when the span began the list).  `np` 0 inserts the phrase after the word
// at `pfin`.  Letter case is written as given.  Only the cursor moves
// refresh the text window; the dictionary forms are left as they were.
// A span that does not lie inside the word list, or a negative `np`, fails
// with an index error before any word changes.
void SustFr(long pfin, long np, std::string_view frase);

// As SustFr, but for a phrase shorter than a span that begins at the current
// word (`pfin` = `np` - 1) the span's first records are removed and its last
// ones kept.  A shorter phrase over another span is written as SustFr
// writes it.
void SustFr_b(long pfin, long np, std::string_view frase);

// The span that sustfrfin and sustfrnumpals name as it stands, in document
// order, each word followed by one blank (the window gives the words from -2
// to 2, the word list the others; a position outside the text gives a lone
// blank); "" when sustfrnumpals is 0 or less.
std::string SustFrErr();

}  // namespace zunloc
