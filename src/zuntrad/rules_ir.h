// First-pass word rules on Spanish ir with a weak pronoun.  Spanish marks
// going away with the weak pronoun alone (se fue, me voy); Catalan says it
// with anar-se'n: the pronoun takes en (se'n va anar, me'n vaig).
#pragma once

#include <string>
#include <string_view>

namespace zuntrad {

// "ir" after a weak pronoun and a conjugated Catalan verb (already
// translated): se quiere ir -> se'n vol anar, nos queremos ir -> ens en
// volem anar.  The pronoun is read in its Spanish or its Catalan form (se,
// es), and the verb must show its person; a Spanish verb form after ir
// (but one whose group 4 holds option 3) leaves the run alone.
bool TrReIr();

// "me", "te", "se", "nos", "os" before a form of ir: the Catalan pronoun
// with en, elided as the next word asks, and the Catalan form of ir where
// the tense needs it: se fue -> se'n va anar (se n'anà in the simple past),
// se fuera -> se n'anés, me voy -> me'n (voy goes on to its own turn), me
// voy a dormir -> me'n (GoesOffTo).  When the pronoun belongs to an
// infinitive or gerund further on (me voy a duchar), no en is added, and a present of nos or os is left to the
// periphrasis, which gives the future (nos vamos a duchar: ens dutxarem).
bool TrReMeTeSeNosOs();

// Whether the Spanish infinitive `pal` names what one goes off to do (the
// rule class ir1: dormir, trabajar): after a weak pronoun and a present of
// ir of its person the pronoun is ir's (me voy a dormir: me'n vaig a
// dormir), where before another infinitive it is that verb's (me voy a
// duchar: em dutxaré).
bool GoesOffTo(std::string_view pal);

// The Catalan text for the Spanish form `pal` of ir (or the auxiliary
// before "ido") after a weak pronoun: the forms in fu- are conjugated as
// forms of anar (the options choosing the periphrastic past and the
// subjunctive series), a form of ir or haber that the verb analysis knows
// as the same person of anar or haver, anything else by dictionary
// translation of `pal` in the current word's place.  "" when nothing
// translates it.
std::string TrReMeTeSeTradVb(std::string_view pal);

}  // namespace zuntrad
