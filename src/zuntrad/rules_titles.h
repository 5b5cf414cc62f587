// First-pass word rules on titles, numerals and identity words: doña, dos,
// propio, igual and the abbreviation Vd.  Each reads the next word and, when
// it fits, writes the Catalan form of the word at the cursor itself.
#pragma once

namespace zuntrad {

// "doña": "la senyora" before a proper noun (the cursor ends on "senyora"),
// else "senyora".  Always SI.
bool TrReDona();
// "dos" -> "dues" before a feminine word, but with the Valencian
// demonstratives (which write dos for both genders); else it stays.
// Always SI.
bool TrReDos();
// "propio", "propia" before a proper noun -> "mateix", "mateixa"; NO
// otherwise.
bool TrRePropio();
// "vd" followed by "." -> "vostè" (vosté without the open-accent option),
// with a capital at the start of a sentence; the point goes.  NO without
// the point.
bool TrReVd();
// "EE. UU." (EE.UU., ee. uu.), the abbreviation of Estados Unidos written
// with its points: "EUA", the Catalan one, in the place of its four words;
// the last point stays at the end of the text, where it also ends the
// sentence.  NO for "ee" without the points and "uu" after it.
bool TrReEEUU();
// "igual", "iguales" before a noun -> "el mateix", "la mateixa", "els
// mateixos", "les mateixes" by the noun's gender and number; NO otherwise.
bool TrReIgual();

}  // namespace zuntrad
