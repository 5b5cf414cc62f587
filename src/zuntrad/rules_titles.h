// First-pass word rules on titles, numerals and identity words: doña, dos,
// propio, igual and the abbreviation Vd.  Each reads the next word and, when
// it fits, writes the Catalan form of the word at the cursor itself.
#pragma once

#include <string_view>

namespace zuntrad {

// "doña": "la senyora" before a proper noun (the cursor ends on "senyora"),
// else "senyora".  Always SI.
bool TrReDona();
// "dos" -> "dues" where it counts something feminine: before a feminine
// word or a second numeral and a feminine word (dos o tres veces), before
// "de" and a feminine whole (dos de ellas), after a feminine determiner
// whose noun is understood (las dos, the hour; las otras dos) and at the end
// of a range of hours (de nueve a dos), and after menos, excepto or salvo
// left out of a feminine whole (todas menos dos); but with the Valencian
// demonstratives (which write dos for both genders); else it stays.
// Always SI.
bool TrReDos();
// "propio", "propia" before a proper noun -> "mateix", "mateixa"; NO
// otherwise.
bool TrRePropio();
// The Spanish word, in small letters, is a numeral or a figure (veinte, 20).
bool IsSpanishNumeral(std::string_view word);
// "vd" followed by "." -> "vostè" (vosté without the open-accent option),
// with a capital at the start of a sentence; the point goes.  NO without
// the point.
bool TrReVd();
// The abbreviation of Estados Unidos opens at word `k` from the cursor:
// "EE. UU." with its points (EE.UU., ee. uu.).
bool UnitedStatesAt(long k);
// The abbreviation of Estados Unidos at the cursor: "EUA", the Catalan one,
// in the place of its four words, after a preposition with the article
// "els" that the country's name takes where Spanish writes none (a EE. UU.:
// als EUA; Inglés (EE. UU.): Anglès (EUA)).
// The last point stays where it also ends the sentence: at the end of the
// text or of the line, or before a word with a capital.  NO for "ee"
// without the points and "uu" after it.
bool TrReEEUU();
// "igual", "iguales" before a noun -> "el mateix", "la mateixa", "els
// mateixos", "les mateixes" by the noun's gender and number; NO otherwise.
bool TrReIgual();

}  // namespace zuntrad
