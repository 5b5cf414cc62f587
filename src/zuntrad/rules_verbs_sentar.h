// The verb rule on Spanish sentar, some of whose forms are also forms of
// sentir.
#pragma once

#include <string_view>

namespace zuntrad {

// sienta, sientan after the reflexive se and before a word saying how (an
// adjective, bien, mal, cómodo): the present subjunctive of sentir, sentir-se
// (hasta que se sienta cómodo: fins que es senti còmode); NO, nothing
// written, for any other form or context (se sienta en la silla: s'asseu),
// which dictionary translation gives as sentar.
bool TrReSentar(std::string_view persona, std::string_view pro);

}  // namespace zuntrad
