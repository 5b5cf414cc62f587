// Warnings of the checker and their numbered alternatives.
//
// A warning is built by zero or more CoAltDobleteSemantico followed by one
// AvisoGeneral (with an empty alternative when the entries are already in
// ls_alt), or by one CoAvisoPalNoReconocida.  Each fills what the host shows
// (lb_mens, tx_palerr, ls_alt) and asks the word list to show it; the host
// empties ls_alt once the user has answered.
#pragma once

#include <string>
#include <string_view>

#include "host/value.h"

namespace zuncorr {

// The message of a word that nothing recognised.  What is offered for it is
// a guess (the word an accent mark makes of it), which a gap of the
// dictionary can make wrong: --fix does not take it unasked.
inline constexpr std::string_view kMensajeNoReconocida = "Paraula no reconeguda";

// The message shown when a warning comes without one.
inline constexpr std::string_view kMensajePorDefecto = "Paraula no reconeguda o dubtosa";

// Shows a warning about `pal` at once.  A non-empty `alternativa` is appended
// to ls_alt with its number label; one without capitals first takes the
// letter case of `pal` (not for the capital-letter check, CORR_USO_MAYUSCULAS).
// Several words to offer, "|" between them (estimat | amor), are appended
// each in its turn.  A blank `mensaje` shows kMensajePorDefecto.
void AvisoGeneral(std::string_view pal, std::string_view mensaje, std::string_view alternativa);

// Marks the finding that the check `check` (its CORR_ code `code`) is about
// to show or keep: the `words` words from `from` places off the cursor on.
// Every check calls it just before its warning, so that the report of the
// finding says where it stands and which check made it (zungl.finding).
void MarkFinding(std::string_view check, int code, long from = 0, long words = 1);

// Shows a warning about the source-language word `pal` whose alternatives are
// the target forms, in the inflection `flex`, of the lemmas stored under `Id`
// in the lemma index `idbas` ("IdOri" or "IdMeta"; any other index offers no
// alternatives).  A lemma without a form of exactly that inflection offers
// its form of the same number in the other gender (rato: estona), else
// none.  Each form is rebuilt for the current word (MontarPalAlt).  Leaves
// rmetabas on the last lemma and rmetaflex where its last search ended.  Does
// nothing during a translation run (ctvmodocorrtrad is CTV_ESTRAD).
void CoAvisoPalNoReconocida(std::string_view pal, std::string_view mensaje, std::string_view idbas,
                            long long Id, int flex);

// Appends the alternative `alternativa` with its number label to ls_alt,
// in the letter case of `pal` when it has no capitals; shows nothing.
void CoAltPalabra(std::string_view pal, std::string_view alternativa);

// Appends the alternative "pal [acla]" (both trimmed) with its number label
// to ls_alt; shows nothing.
void CoAltDobleteSemantico(std::string_view pal, std::string_view acla);

// Two glosses joined by ", "; an empty, blank or non-text value counts as no
// gloss (so one gloss alone, or "", comes back).
std::string CoAltAclara(const host::Value& Acla1, const host::Value& Acla2);

}  // namespace zuncorr
