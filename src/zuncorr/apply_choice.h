// Writing the alternative the user accepted back into the document.
//
// While a warning is open the host's handler calls SubstituirPalabra with the
// bare text of the chosen alternative (label and gloss removed, letter case
// given); the checking run then resumes at the cursor as it is left here.
// How the text is written depends on the check that reported, whose code is
// still in funcorract.  Emptying ls_alt and setting ctverr back are the
// handler's part.
#pragma once

#include <string_view>

namespace zuncorr {

// Applies `palalt` by funcorract:
// - CORR_PAL_DUPLICADA: deletes the current word (the cursor then designates
//   the word that followed);
// - CORR_CONTRACCION: "a el" reported at the word after them becomes "al":
//   the first word is deleted and `palalt` written over the second; nothing
//   when the first word would lie before the document;
// - CORR_APOSTROFE with an apostrophe in `palalt`: written across the word
//   before and the current one (la escola -> l'escola, del home -> de l'home);
//   at the first word, over that word;
// - CORR_USO_PRON: the corrected weak-pronoun group in prpronok is written
//   with the verb, from the group's first word (prnpals places before the
//   verb); prnpals ends at 1 or more;
// - CORR_REGLAS, CORR_LOCS, CORR_CONCORDANCIA: the run of sustfrnumpals words
//   ending sustfrfin words from the cursor is replaced by the words of
//   `palalt` (zunloc's SustFr) and the cursor stands on the word before it;
//   an empty `palalt` under CORR_REGLAS changes nothing, and one that spells
//   the run's words with other blanks next to its punctuation marks
//   (pomes,peres: pomes, peres), with no line end nor column's gap inside
//   the run, keeps the words and makes them the run's first source word's,
//   which the document writes a blank apart but against a mark's inner side;
// - CORR_MOTESTR: the current word's italic mark is switched and the cursor
//   moves to the word before; `palalt` is not used;
// - anything else: "" deletes the current word; a text with blanks is written
//   as its first word over the current one and the rest inserted after it as
//   one word; any other text is written over the current word.
void SubstituirPalabra(std::string_view palalt);

// Writes one word of a pronoun group in the pattern of the word last loaded
// (infcomplact.tipoletra): over the current word when the counter `n` is
// below 1 (answers n + 1), else inserted after it (answers n).
int SubsPronoms(std::string_view pal, int n);

}  // namespace zuncorr
