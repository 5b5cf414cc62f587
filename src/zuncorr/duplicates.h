// Two small checks of the written form: a word written twice in a row, and a
// year written with a thousands point.
#pragma once

namespace zuncorr {

// A word written twice in a row, letter case included (la casa casa): not
// across a column's gap, nor across a line end when one of the two words
// is alone on its line (a heading or an item of a list), nor across a line
// end unless the word is one a phrase cannot close with (de la, then la
// casa; not marc de document, then document de presentació), nor the
// pair of weak pronouns els els before a finite verb that is no plural
// noun (el personal els els baixarà; not els els nens); reports
// "Paraula duplicada" on the two words and offers the word once; applying
// the choice (CORR_PAL_DUPLICADA) deletes the second occurrence.  Sets
// funcorract to CORR_PAL_DUPLICADA whether or not it reports.  NO after
// reporting, SI otherwise.
bool CoPalDuplicadas();

// A year written with a thousands point, the current word ending it: a
// one-digit word, "." and a word of three characters, after a word ending in
// "any" (l'any 1 . 999) or after de or del that follows a month name (maig
// de 1 . 999).  Reports "Error en signes de puntuació" on the year as
// written and offers it without the point, for the phrase-replacement
// registers (the three words ending at the current one) with funcorract
// CORR_REGLAS.  NO after reporting, SI otherwise.
bool CoRe999();

}  // namespace zuncorr
