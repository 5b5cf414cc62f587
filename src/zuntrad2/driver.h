// The second pass of Spanish-to-Catalan translation.
#pragma once

namespace zuntrad2 {

// Corrects the word at the cursor, just translated by the first pass,
// against the Catalan already written before it; the words after it are
// still Spanish.  Re-reads the window; a punctuation mark, or a word after
// a word ending in a digit, gets the contraction rule alone.  Any other word
// is recognised with the checker's word recognition (the first pass's choice
// is in colval) and goes through the second-pass rules in their fixed order:
// a hyphenated word is joined first; a known word is queued for the third
// pass (li, lo, and the words its agreement starts from, once each), set off
// if it is a foreign word (at the quality level) and put in the forms the
// options choose (plurals, accents, participles, demonstratives, place
// names); then elision, contraction, capitals (with optma), an adjective
// before "y ...mente" turned into an adverb in -ment, and a year's
// thousands point taken out.
// The cursor stays where the last rule left it (words before it may have
// been joined or split).
void Trad2();

}  // namespace zuntrad2
