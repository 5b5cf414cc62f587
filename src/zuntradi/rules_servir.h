// The Catalan periphrasis fer servir ("to use") with weak pronouns between
// its words.
#pragma once

namespace zuntradi {

// "servir" at the cursor after a form of hacer that carries weak pronouns
// (fer-lo servir: hacerlo servir; feu-la servir: hacedla servir): the two
// words become the form of usar in the same person with the same pronouns,
// in the letter case of the form of hacer (usarlo; Usadla), and the cursor
// stands on it.  SI when written; NO, with nothing changed, after any other
// word, so that "servir" is translated.
bool TriReServir();

}  // namespace zuntradi
