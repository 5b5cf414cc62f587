// The check of words that the dictionary holds but Catalan does not write
// (mentres: mentre), which a writer takes for right because the spelling
// looks Catalan, and of misspellings of its words that a writer makes by
// ear (emmig: enmig); the hand-made table motserr lists them with the word
// to write instead.
#pragma once

#include <string>

namespace zuncorr {

// The words motserr offers for the current word in lower case (VeuCorr),
// each dressed as the word stands in the text (MontarPalAlt), " | " between
// several in the row's order; "" when it lists none, or the variety being
// checked writes the form.
std::string FormasListadas();

// Reports the current word, recognised or not, when motserr lists its form in
// lower case (VeuErr): "Paraula incorrecta" with the form of VeuCorr,
// dressed as the word stands in the text (its elided particle and
// letter case).  Answers NO when it reported, SI otherwise.
bool CoPalabraIncorrecta();

// Reports the current word, which nothing recognised, when it is one of the
// words that stand for others (PalabrasPorOtras: aprop, ademés) and no
// particle is elided before it: "Paraula incorrecta", as for a form of
// motserr, with those words dressed as the word stands in the text.  The
// words are known for what they are, not a guess at a misspelling.
// Answers NO when it reported, SI otherwise.
bool CoPalabraPorOtras();

}  // namespace zuncorr
