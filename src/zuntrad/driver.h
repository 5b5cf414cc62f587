// The translation run and the first pass of Spanish-to-Catalan translation.
//
// The host loads the word list, puts the cursor on the first word to
// translate and calls Trad.  The translation is the word list itself: the
// steps rewrite, insert and delete words in place.
#pragma once

namespace zuntrad {

// Module state: the step machine's state (a TR_ state; 0 until the first
// reset).  It lives as long as the module and survives between runs.  The
// states of the checking during translation are in checking.h.
extern int _TrTrad_estado;

// One translation run in the active direction (`dtractual`):
// - marks the run in `ctvmodocorrtrad` (CTV_ESTRAD; back to 0 when the run
//   ends, also when it ends with an error);
// - empties the locution window and pool, the per-run cache `colval`, the
//   loop guard's history and the third pass's queue, and puts the shared
//   record sets back on no row, so that nothing of an earlier document
//   reaches this one; calls the word list's PrAuIni;
// - Spanish to Catalan: resets TrTrad and steps it until it answers NO, then
//   runs the third pass on the words 1, 2 ... 5 places back until one call
//   answers false; Catalan to Spanish: the word list's QuitaApopstrofes, then
//   TriTrad the same way, without third pass; any other direction
//   translates nothing;
// - adds the run's time to `_t[9]` (not after an error).
void Trad();

// One step of the first-pass machine.  TR_RESET puts it in TR_INICIO and
// answers SI; any other mode does the step of the current state:
//   TR_INICIO    take the word under the cursor
//   TR_FRHECHAS  multi-word expressions (at the level CTV_QUALITAT)
//   TR_REGLAS    the word rule (DispatchWordRule)
//   TR_TRADMEC   web and mail addresses, words with a point or a hyphen,
//                dictionary translation; punctuation is left alone
//   TR_OTRAPAL   close the word (cache its chosen rows, loop-guard history,
//                delete an inverted mark one or two words back, second and
//                third pass) and take the next word
// Taking a word: a span from `optnotradini` to `optnotradfi` (when
// `optnotradint` is set) and a figure token are left as written, and only
// their closing step runs; a figure token taken by a closing step gets the
// number rules.  The cursor keeps its distance from the end of the list
// across the second and third passes, which insert and delete words behind
// it.  Answers NO when there is no word to take, else SI.  Each step adds
// its time to `_t` under the state it leaves.
bool TrTrad(int modo);

}  // namespace zuntrad
