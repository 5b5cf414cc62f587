// The loop guard of the checking walks: the history `zungl.paltextant` of the
// last five windows a walk visited (-1 the newest, -5 the oldest) and where
// each stood (`zungl.paltextantipa`), so that a word whose window has not
// changed since it was reported is not reported again, while the same words
// written again further on are checked anew.
#pragma once

namespace zungen {

// Start of a run: empties the history, the register `yavisto` of words
// already warned or asked about, and the deferred warning, so that nothing
// kept in an earlier run is shown in this one.
void PalTextIni();

// Pushes the current window and the cursor's place onto the history; the
// oldest window is lost.
void PalTextGuardar();

// Moves the cursor forward over every word whose window (exact texts, letter
// case included) and place equal one of the saved windows.  SI with the cursor on the
// first word whose window is new (without moving when the current one is);
// NO when the last word's window is also in the history, the cursor then
// staying on the last word.  Saves nothing itself.
bool PalTextComprobarBucle();

}  // namespace zungen
