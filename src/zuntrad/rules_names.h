// First-pass rules on names and words that stay as the Spanish source writes
// them: the name of the official gazette, a signature in capitals, the place
// name Buenos Aires and every word written with an apostrophe.
#pragma once

namespace zuntrad {

// Boletín Oficial del Estado stays as written, in italics (a word already
// marked keeps its mark); the cursor ends on "Estado".  SI when the name is
// there, else NO.
bool TrReBOE();

// FIRMAS in capitals before "]" stays as written.
bool TrReFirmas();

// Buenos Aires, so written, stays as written; the cursor ends on "Aires".
bool TrReBuenos();

// A word with an apostrophe stays as written, but the elided article or
// preposition of a name inside a sentence is written in small letters
// (en L'Hospitalet -> en l'Hospitalet).  Always SI.
bool TrReApoTop();

}  // namespace zuntrad
