// The verb rules on Spanish sentar and sentir, which share some of their
// forms.
#pragma once

#include <string_view>

namespace zuntrad {

// sienta, sientan after the reflexive se and before a word saying how (an
// adjective, bien, mal, cómodo), in a clause opened by a word that asks the
// subjunctive (que, cuando, ojalá): the present subjunctive of sentir,
// sentir-se (hasta que se sienta cómodo: fins que es senti còmode); NO,
// nothing written, for any other form or context (se sienta en la silla:
// s'asseu; Juan se sienta mal: s'asseu malament), which dictionary
// translation gives as sentar.
bool TrReSentar(std::string_view persona, std::string_view pro);

// siente, sienten after the reflexive se and before "a" and an infinitive:
// the present subjunctive of sentar, sentarse a and what one sits down to
// do (que el asistente se siente a negociar: que l'assistent s'assegui a
// negociar); NO, nothing written, for any other form or context (se siente
// a gusto, se siente bien), which dictionary translation gives as sentir.
bool TrReSentir(std::string_view persona, std::string_view pro);

}  // namespace zuntrad
