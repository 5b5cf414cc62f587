// The first pass of Catalan-to-Spanish translation: the step machine that
// zuntrad's translation run drives when the Catalan-to-Spanish tables are
// active.
#pragma once

namespace zuntradi {

// The step machine's state (a TR_ state; 0 until the first reset).  It lives
// as long as the module and survives between runs.
extern int _TriTrad_estado;

// One step of the first-pass machine.  TR_RESET puts it in TR_INICIO and
// answers SI; any other mode does the step of the current state:
//   TR_INICIO    take the word under the cursor
//   TR_FRHECHAS  multi-word expressions (at the level CTV_QUALITAT)
//   TR_REGLAS    the word rule of the dictionary form paldic(0) (the table
//                tri_word_rules); a word without one goes to zuntrad's
//                doubtful-verb rule
//   TR_TRADMEC   web and mail addresses stay as written; a hyphenated word
//                goes to TriGuion unless it is a verb with attached pronouns;
//                any other word but punctuation to dictionary translation
//                (TradMeci)
//   TR_OTRAPAL   close the word (cache its chosen rows, loop-guard history,
//                second pass) and take the next word
// Taking a word: an elided word in front becomes a word of its own in its
// Spanish form (l'home: el home; L'àvia: La àvia), in the letter case of
// the word as written; a span from `optnotradini` to `optnotradfi` (when
// `optnotradint` is set) and a number stay as written, and only their
// closing step runs.
// A word a rule handled leaves `roriflex`, `rmetabas` and `rmetaflex` on
// its source form, the first Spanish lemma of it and the lemma's form of
// the same inflection, and is queued on zuntrad2's pending list, which no
// pass of this direction reads.  The cursor keeps its distance from the
// end of the list across the second pass.  Answers NO when there is no
// word to take, else SI.
bool TriTrad(int modo);

}  // namespace zuntradi
