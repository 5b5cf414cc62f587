// The verb rule on the forms of Spanish crear that spell the present
// subjunctive of creer (creas: crees, create, or creguis, believe).
#pragma once

#include <string_view>

namespace zuntrad {

// creas, crea, crean, creamos, creáis read as creer where the words around
// them say a belief: before que (no creas que es fácil: no creguis que és
// fàcil), and at the end of a clause after a weak pronoun of an object, the
// second person or a negation before it (aunque no lo creas: encara que no
// ho creguis; quiero que me creas: vull que em creguis).  SI when written;
// NO, nothing written, for any other form, pronoun or context (creas un
// archivo, se crea, lo crea el sistema), which dictionary translation gives
// as crear.
bool TrReCrear(std::string_view persona, std::string_view pro);

}  // namespace zuntrad
