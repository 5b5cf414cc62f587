// The dictionary half of the five-word window and the current word's record.
//
// The cursor move DamePalabra refills the texts `paltext(-2..2)`; CoInfCompl
// refills the dictionary forms `paldic(-2..2)` and the record `infcomplact`
// from the word list.  Edits of the list leave both stale, so code calls
// CoInfCompl after every cursor move or edit and reads the window afterwards.
#pragma once

namespace zuncorr {

// Sets paldic(k), k = -2..2, to the dictionary form of the word k places from
// the cursor ("" outside the list) and, when the cursor stands on a word,
// copies its pre, post, sepsil, pal1, pal2, tipoletra, xi, signopunt and
// postsignopunt into infcomplact.  Looks nothing up in the tables.
void CoInfCompl();

// The word class (TrPartVal's) of the window word `k` places from the
// cursor, k = -2..2: that of its dictionary form, or, when the dictionary has
// none, of the word as written (proper nouns are kept with their capitals:
// Girona, Consell).  0 for a word the dictionary does not know.
int ClaseVentana(long k);

// SI when the word before the current one ends in a digit (25, km2, 1,5):
// the word after such a word is spared the full sequence of checks.
bool CoEsAbrNum();

}  // namespace zuncorr
