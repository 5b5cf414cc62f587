// Weak-pronoun look-ups: whether a pronoun group is right at a position, the
// form it takes next to a word, and the pronoun part of a written word.
//
// The tables `pron` (correct groups) and `pronerr` (wrong groups with their
// correction `VeuCorr`) are keyed by the group in lower case (`Veu`) and a
// bit set of positions (`Pos`); a group may have several rows, which follow
// each other in ascending `Pos`.  The positions are the PR_ codes: before a
// word beginning with a vowel or h (m'obre), before any other word (em
// compra), after a word ending in a vowel but u (compra'm), after any other
// word (compren-me), before a verb.  The bit of value 4 marks the places
// after the word.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace zuncorr {

// The longest weak-pronoun group of the pronoun tables, with room to spare
// (-vos-les is 8 letters): a word is read as a verb with its pronouns
// attached only where the pronoun part is no longer, so a long word costs
// as many look-ups as a short one.  The shipped tables are checked against
// it.
inline constexpr std::size_t kLongestPronounGroup = 12;

// True when a row whose positions are `pos` holds at the asked position
// `ppos`: `ppos` is 0 (any position), or it agrees with `pos` in the bit of
// value 4 and all its bits are set in `pos`.
bool PronPosFits(int ppos, int pos);

// The position of a group next to the word `palAso`: with `prpos` "a"
// before it (PR_PRVOCHVB before a vowel or h, else PR_PRCONSVB), with "p"
// after it (PR_VBVOCNOUPR after a vowel but u, else PR_VBCONSUPR); 0 for
// any other `prpos`.
int PronPosition(std::string_view prpos, std::string_view palAso);

// Neither pronoun table (pron, pronerr) has a row whose group is `veu` as
// written, so that no search for it finds one; false when that is not known
// (tables other than the dictionary's).
bool InNoPronounTable(std::string_view veu);

// The group `pveu` at position `ppos` (a PR_ code or 0): PR_CORR when a row
// of `pron` fits (rpron is left on it), else PR_ERR when a row of `pronerr`
// does (rpronerr is left on it: the caller reads its VeuCorr at once), else
// PR_NO.  The group is looked up in lower case; a blank group is PR_NO and
// moves neither record set.
int BuscaPron(std::string_view pveu, int ppos);

// The form of the group `prRef` to write before (`prpos` "a") or after
// (`prpos` "p") the word `palAso`: the correction of `pronerr` when the
// group is wrong there (as stored), otherwise `prRef` as given.  Any other
// `prpos` gives `prRef` without reading the tables.
//   PonPronCorr("la", "p", "mirar") -> "-la"; PonPronCorr("m'", "a", "cantava") -> "em"
std::string PonPronCorr(std::string_view prRef, std::string_view prpos, std::string_view palAso);

// The pronoun part of a written word, in its letter case: from the first
// hyphen on (mirar-la -> -la); else, at an apostrophe in the first half, the
// text up to it (m'obre -> m'), at one further on, the text from it
// (dona'l -> 'l); "" when the word has neither.
std::string DamePron(std::string_view pal);

}  // namespace zuncorr
