// First-pass rules on figures and the words written next to them: ordinal
// signs (1º -> 1r, 2.ª -> 2a), the abbreviation of "número" (n.º -> núm.),
// volume codes of the gazette (3.[VOL] -> 3r), the contracted article before
// a year of the 2000s in Valencian (de maig del 2005), "metros" after a
// figure and "número" before a figure or a plural.
#pragma once

#include <string>
#include <string_view>

namespace zuntrad {

// A figure written with points or commas: 1, 1.000, 2,5 (not "", 1a, n).
bool IsNumberText(std::string_view text);

// The ending of the masculine ordinal of a figure, by the options: 1r, 2n,
// 3r, 4t, then 5è (accents or the central forms), 5é (optquinto) or the
// Valencian 5t 6t 7m 8u 9é.
std::string MasculineOrdinalEnding(std::string_view number);

// The sign "º" or "ª" written as a word of its own after a figure: the sign
// becomes the ordinal ending (1 . º -> 1 r, 2 ª -> 2 a); "n" with the sign
// becomes "núm." (n . º, N º -> Núm.), the cursor then on the word after it;
// after any other word the sign stays.  Always SI.
bool TrReAbrNum();

// A figure token with its sign written on (1º -> 1r, 2ª -> 2a, nº -> núm.),
// rewritten from its dictionary form.  Run on every figure token.
void TrReAbrNum2();

// A volume code after a number and a point, 3 . [ VOL ] -> 3r, 10 . [ VAL ]
// -> 10a, the five words one; a "." after it when "002" stands three words
// on.  SI when it rewrote the code.
bool TrReBOECod();

// Valencian forms only: a year from 2000 to 2999 takes the contracted
// article (de maig del 2005, al 2010, del 1999 al 2005).  Run on every
// figure token; the cursor ends where it started.
void TrRe2000();

// "metros" after a figure is "metres".
bool TrReMetros();

// "número" is "nombre" before "de" and a plural (el nombre de casos), also
// with an adjective or participle between (el número máximo de conexiones:
// el nombre màxim de connexions), and "número" before a figure (el número
// 5); NO elsewhere.
bool TrReNumero();

}  // namespace zuntrad
