// Foreign words: which words of the foreign-word class are written in the
// target text exactly as in the source language, and how the document sets
// them off.
#pragma once

#include <string_view>

namespace zuncorr {

// NO when the dictionary form `pal` is an unadapted foreign word: its first
// form row's lemma has the whole class PART_MOTESTR and the source form of
// that lemma's source entry (inflection 0) is spelt as the form, blanks at
// either end aside (software / software).  SI otherwise, also for a form
// the dictionary does not hold and for an adapted one (email / e-mail).
// Reads through record sets of its own; the shared ones do not move.
bool CoReMotsEstrTipo(std::string_view pal);

// The check of a word of the foreign-word class at the cursor (CoRe sends
// it there at the quality level).  An unadapted word must be set off: in
// italics or between quotation marks in upright text, between quotation
// marks in italic text; an adapted one must not be: no quotation marks round
// it, and the italic mark of the text around it.  The text around it is the
// italic mark of the nearest of the two words before it that is not itself
// an unadapted foreign word (upright when there is none).  A quotation mark
// is a neighbour made of the marks ' " ‘ ’ „ « » ¼ (any two count, matching
// or not).  One finding at most:
// - an adapted word between quotation marks, "Estrangerisme (llevar
//   cometes)": the three words become the word alone (CORR_REGLAS run);
// - an adapted word whose italic mark differs from the text around it,
//   "Estrangerisme (llevar cursiva)": accepting switches its italic mark
//   (funcorract CORR_MOTESTR);
// - an unadapted word upright, not between quotation marks, in upright
//   text, "Estrangerisme no adaptat (posar cursiva)": the same switch;
// - an unadapted word not between quotation marks in italic text,
//   "Estrangerisme no adaptat (posar entre cometes)": the word becomes ‘word’
//   (CORR_REGLAS run).
// Reads the words before it in the word list without moving the cursor; on
// SI the phrase-replacement run is empty (sustfrfin keeps its value).
bool CoReMotsEstr();

}  // namespace zuncorr
