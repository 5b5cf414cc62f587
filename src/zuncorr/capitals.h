// The check of capital letters.
#pragma once

#include "host/zungl.h"

namespace zuncorr {

// Whether the checking run checks capitals: optma, with the master switch of
// the option checks, optopconfig.
inline bool CapitalsChecked() { return host::zungl.optma && host::zungl.optopconfig; }

// Whether the current word starts a sentence: the word before it is one of
// the marks that end one (".", "?", "!", a line or page break, a tab, a
// no-break space, a dash) or there is none, and that mark is no
// abbreviation's point nor the second of two points.
bool EmpiezaFrase();

// Whether the current word has its one capital from the start of the
// sentence: written with its first letter alone in capitals, of letters
// alone, with no elided particle before it (Aixó, Bueno; not the key name
// Ctrl-g nor l'Europa), and starting a sentence, also after the opening
// signs of a list's item, a bracket or a quotation (- Aixó, (Aixó, «Aixó).
bool MayusculaDeInicio();

// Reports the letter case of the current word, with the message "ús
// incorrecte de majúscules" and the word as it should be written; SI when it
// is right.  In this order, the first that settles the word:
// - a word all in capitals passes; so does a one-letter capital next to a
//   word without small letters (a point, a number, an acronym), and a word
//   after a list mark (-, *, ·, +);
// - a word starts a sentence after ".", "?", "!", a line feed, form feed,
//   tab, no-break space or dash, or at the start of the document, but not
//   after an abbreviation and its point nor after two points; a letter
//   before ")" there is an item label and passes;
// - an adjective of the institutions (general, comarcal, municipal,
//   autonòmica...) after a noun takes the noun's letter case: El Consell
//   comarcal -> Comarcal, el consell Comarcal -> comarcal; a noun that is
//   capitalised only because it starts the sentence counts as in small
//   letters;
// - a word starting a sentence in small letters: its first letter in
//   capitals, the rest as written (la -> La, l'ONU -> L'ONU); but in a
//   checking run not a word that opens a line after the first, which in a
//   list of messages opens one (no s'ha pogut obrir el fitxer);
// - for a recognised word (`palrec` PALREC_SI), the lexicon's rule of the
//   lemma recognition left (rmetabas's Majuscula): MAJ_SEMPRE gives a
//   capital to a word written small (d'europa -> d'Europa), MAJ_MAI takes it
//   from one written with a capital but at a sentence start (the elided
//   particle keeps its case).
// funcorract is CORR_USO_MAYUSCULAS after every call, so the proposal is
// offered as built and written over the word.
bool CoUsoMayuscula(int palrec);

}  // namespace zuncorr
