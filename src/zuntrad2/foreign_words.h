// Foreign words set off from the Catalan around them.
#pragma once

namespace zuntrad2 {

// The marks of the foreign word at the cursor (class PART_MOTESTR).  An
// unadapted one (spelt as in the source language: software) is set in
// italics, or between the curved single quotes ‘ ’ where the text around it
// is in italics; any other word of the class carries no mark: the quotes
// around it are removed and its italic mark follows the text around it.
// The text around it is the nearest of the two words before it that is not
// an unadapted foreign word; a quote mark is a word made of quote
// characters (" ' ‘ ’ “ ” „ « »), and the start or the end of the text is
// none.  At most one change is made; the cursor ends on the word, one place
// nearer the start after a quote removal.  Sets funcorract to CORR_MOTESTR
// when it changes an italic mark.  Answers true when nothing changed, false
// otherwise.
bool Tr2ReMotsEstr();

}  // namespace zuntrad2
