// The semantic-doublet check: a word that the doublet table puts in a group
// of words often taken one for another (the members of one group share an
// IdDoblSem) is reported with itself and the other members as numbered
// alternatives, each in the word's inflection or person and followed by its
// gloss in brackets.
#pragma once

#include <string>
#include <string_view>

namespace zuncorr {

// Reports the current word, recognised with rmetabas on its lemma and
// rmetaflex on its form, when its lemma has a doublet row: the word's own
// form first, then each other member of its group in ascending IdMeta, a
// form offered once.  In checking (CTV_ESCORR) the warning "Doblet semàntic"
// is shown; in any other run the entries are only appended to ls_alt.  A row
// not marked MostrarEnCorr is silent but in a translation run (CTV_ESTRAD).
// Answers NO when it listed the doublets, SI when the word has none.
bool CoDobleteSemantico();

// Whether `pal` is not yet among the forms of `Lista` (each followed by
// ":"); when it is not, it is added to the list.  Only a whole listed form
// counts: after casa, sa is still new.
bool CoDoblSemNoRepe(std::string_view pal, std::string& Lista);

}  // namespace zuncorr
