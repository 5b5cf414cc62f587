// The doubtful-verb rule: source words, most of them verb forms, whose
// translation depends on a meaning the dictionary cannot tell (echar: tirar,
// llançar, posar, fer fora), listed with up to four translations and a gloss
// for each in the table `vbdubt` of the active direction.
#pragma once

namespace zuntrad {

// The current word looked up by its dictionary form paldic(0) in vbdubt
// (key PaClau; columns Alt1 to Alt4, the translations in the order they are
// offered, and Des1 to Des4, their glosses).  A translation counts when its
// column is present and not blank.
// - No row, or no translation: NO, and nothing changes.
// - One translation: the current word is rewritten to it in the word's
//   letter case (a translation of several words becomes several words, the
//   cursor on the last), unasked; SI.
// - Several: ls_alt is emptied and gets one numbered entry per translation,
//   in the word's letter case, glossed when the gloss is not blank; the user
//   is asked with the first as the proposal and the word as written in
//   question, and the word is rewritten to the answer as it comes back.  An
//   empty answer keeps the word as written.  SI.
bool TrReVbDu();

// Whether the current word has a row in vbdubt, looked up as TrReVbDu looks
// it up (by paldic(0)), whatever translations the row holds.
bool IsDoubtfulVerb();

}  // namespace zuntrad
