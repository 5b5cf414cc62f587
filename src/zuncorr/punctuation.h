// The blanks around the punctuation marks of prose, and a mark written
// twice.
#pragma once

namespace zuncorr {

// At a punctuation mark of prose (a word of letters before it), the first
// of these that holds, reported as "Error en signes de puntuació" over the
// words it names, with those words written right for the phrase-replacement
// registers (funcorract CORR_REGLAS):
// - a comma, point, semicolon or colon after one blank, with a blank and a
//   word after it: written against the word (pa , llet: pa, llet); not at
//   the end of a line (the colon of a label, Membres del grup :);
// - a comma right after another: once (la casa,,i);
// - a comma between two dictionary words with no blank on either side:
//   a blank after it (pomes,peres: pomes, peres); not between figures
//   (3,5) nor in a piece of code;
// - the point of an abbreviation written twice: once (etc..: etc.), but
//   not three points;
// - a point for the middle dot of l·l, against an l on either side, where
//   the word with the dot is the dictionary's (pel.lícula: pel·lícula), or
//   is with an accent mark put right (pel.licula: pel·lícula);
// - a blank inside the quotation marks « » “ ”, next to a word: taken out
//   (« no vull »: «no vull»).
// Not in a translation run.  NO after reporting, SI otherwise.
bool CoPuntuacion();

}  // namespace zuncorr
