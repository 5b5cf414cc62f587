// The locution window (host::zungl.locpals): one slot for the current word
// and for each of the words after it, each with the chain of the set-phrase
// entries filed under that word's source entry, parsed into the pool.
//
// Loading follows the cursor: the slot holding the current word becomes slot
// 0 (the chains of the words left behind are freed), the slots that still
// hold the following words keep their chains, and only the slots after them
// are looked up: the word, in lower case, in the source forms (oriflex by
// VeuOri), and its entry's rows in the set-phrase table (frfetes by IdOri).
// `locantpalcast` gets the word of the slot before the current word's.
#pragma once

namespace zunloc {

// The window for translation: the rows marked LOC_TRAD.
void TrLocCarga();

// The window for checking: the rows marked LOC_CORR.
void CoLocCarga();

}  // namespace zunloc
