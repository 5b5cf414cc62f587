// Verb rules of dictionary translation (rows of verb_rules.cc) for two set
// phrases that become a pronominal Catalan verb: caer en la cuenta (adonar-
// se) and ser de aplicación (aplicar-se).  Each takes the person code of
// the reading (VB_INF for the infinitive) and a pronoun text it does not
// read; it answers SI when it has replaced the phrase, the cursor on the
// last word written, NO when it has written nothing.
#pragma once

#include <string_view>

namespace zuntrad {

// caer en la cuenta -> adonar-se, with the pronoun "en" for the complement
// unless "de" or "del" follows: cayó en la cuenta -> se n'adonà; caer en la
// cuenta de -> adonar-se de; he caído en la cuenta -> me n'he adonat (the
// Catalan auxiliary before the participle rewritten with the pronoun).
bool TrReCaer(std::string_view persona, std::string_view pro);

// ser de aplicación -> aplicar-se: es de aplicación -> s'aplica; li es de
// aplicación -> se li aplica; ha sido de aplicación -> s'ha aplicat; ser de
// aplicación -> ser aplicat; siendo de aplicación -> aplicant-se.
bool TrReSer(std::string_view persona, std::string_view pro);

}  // namespace zuntrad
