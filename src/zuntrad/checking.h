// Checking the Catalan during translation: the checker's checks run over the
// translated word list and each finding's proposal is written at once,
// instead of being put to the user.
//
// One call of TrCorr2 walks from the word under the cursor to the first
// finding and puts it right; the host calls it until it answers NO.  The
// checks, per word, are those of the checking walk with fewer of them and
// with the agreement check added:
//
//   punctuation mark, number, word after a word ending in a digit:
//     the contraction check
//   any other word:
//     the hyphen (CoGuion)
//     recognition (the dictionary, then the verb forms; no "unrecognised
//       word" warning is given and no kept warning shown)
//     recognised words: the syntax rules (CoRe, at every level) and the
//       option checks (CoPluralAlt, CoDobleAcc, CoModParticipi,
//       CoDemostratius, CoToponim: without the option checks' switch, each
//       by its own option)
//     the weak pronouns (not for words of the user's dictionaries)
//     recognised words: the apostrophe by the lexicon (by the first letter
//       after a pronoun form), the contraction, the capitals with optma
//       (CoUsoMayuscula) and, for a lemma marked ComprCon
//       (the one the translation chose, when it kept one for the word), the
//       agreement of its noun phrase
//     any other word: the apostrophe by the first letter, the contraction
//
// The checks are rows of a table (checking.cc) in the order above; a check
// that lands is one row there.  Before each check the warning panel's
// proposal (tx_pal) and alternatives (ls_alt) are emptied, and TrCoSubs
// empties them once it has applied them, so that a proposal is never written
// twice.
#pragma once

#include <optional>

namespace zuntrad {

// The mode of the latest TrCorr2 call (0 until the first); a walk goes on
// while it is CTV_ACTIVAR.
extern int _TrCorr2_estado;
// The state of TrCorr: TRC_CORR (check the current word) or TRC_OTRAPAL (move
// to the next one).  It starts at TRC_CORR, so that a walk begun on a word
// checks that word first.
extern int _TrCorr_estado;

// `modo` CTV_CANCELAR: stores the mode and returns no value; a walk inside
// DoEvents (a host's handler made the call) then stops before its next word.
// CTV_ACTIVAR: walks from the cursor word by word, passing over words whose
// window the loop guard has seen, running each word's checks and calling
// DoEvents after every word that passes; it stops at the first finding or at
// a stop request and closes with TrCoSubs, which writes the finding's
// proposal.  NO when it ran past the end of the list (the cursor on the last
// word) or when the closing TrCoSubs found no next word, else SI.  A cursor
// outside the list gives NO at once.  Any other mode is stored and closes at
// once through TrCoSubs.  The loop guard's history and funcorract are taken
// as found; the agreement check is told it runs within a translation
// (CTV_ESTRAD), so that each word keeps the lemma the translation chose.
std::optional<bool> TrCorr2(int modo);

// Writes the proposal of the latest finding: tx_pal, or when that is "" the
// word of ls_alt's first entry, trimmed; in the current word's letter case
// unless the check was one of capitals, apostrophes, syntax rules, set
// phrases or agreement, whose proposals are written as they are.
// SubstituirPalabra writes it as the check's code (funcorract) says, and the
// answer is SI.  With nothing to write the cursor moves one word on: SI, or NO
// at the last word (the cursor stays).  Empties tx_pal and ls_alt.
bool TrCoSubs();

// One step of the apostrophe walk, for a host that calls it until NO:
// - TRC_OTRAPAL: to the next word, its window loaded, then TRC_CORR; NO when
//   there is none (the state stays);
// - TRC_CORR: the apostrophe check on the current word, its dictionary rows
//   looked up first (BuscaPalVal), and, at a finding, its proposal written
//   (TrCoSubs); then TRC_OTRAPAL, except when there was
//   nothing to write and TrCoSubs already moved on: that word is checked at
//   the next step;
// - any other state: NO.
// Answers SI but for the two NO above.
bool TrCorr();

}  // namespace zuntrad
