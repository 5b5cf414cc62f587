// The third pass of Spanish-to-Catalan translation: back to the queued
// words a few places behind the cursor, once the words after them are in
// Catalan.
#pragma once

namespace zuntrad2 {

// Looks at the word `n` places from the cursor (the callers pass -1 to -5).
// When it is no punctuation mark or number, follows no word ending in a
// digit, and its dictionary form is queued, it is taken out of the queue
// and recognised; a Catalan word gets, in this order, noun-phrase agreement
// (when its lemma asks for it: ComprCon), the rule on li (li, or a verb with
// li attached), or else the rule on lo, or else for a form of haver the rule
// on haver; then elision and contraction at the cursor as those rules left
// it (a word they wrote recognised anew).  A word recognition does not
// accept gets the elision by spelling.
// The cursor comes back to the word it was on, counted from the end of the
// word list (the rules join and split words behind it), also when a rule
// fails.  False when the queue holds no word or there is no word at `n`;
// true otherwise.
// In a sweep of looks behind one cursor, `window_at_cursor` tells that an
// earlier look of it left the window loaded at the cursor (nothing edits
// the word list between two looks): a word that is not queued then loads
// nothing.  It is set once a look leaves the window loaded there.
bool Trad3(long n, bool& window_at_cursor);
// One look on its own: the window is loaded at the cursor as it ends.
bool Trad3(long n);

}  // namespace zuntrad2
