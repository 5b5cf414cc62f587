// The deferred warning and the entries of the alternatives list `ls_alt`.
//
// A check that finds something while the analysis of the word is still going
// on keeps its warning (PostAviso with NO); the checking walk shows it later
// (PostAviso with SI) or drops it.  The warning is held in zungl's `papalerr`
// (the word; "" when none is held), `pamens`, `papalalt`, `paidbas`, `paid`
// and `paflex`.
//
// An entry of `ls_alt` is the number label of NumEnLista, directly followed
// by the alternative and optionally " [" gloss "]": "2.casa [habitatge]".
#pragma once

#include <string>
#include <string_view>

#include "zungen/frame.h"

namespace zungen {

// With `modo` NO: keeps a warning about `palerr` with the message `mens` and
// either the alternative `palalt` or, when that is "", the dictionary forms
// of the entry `Id` of the lemma index `idbas` in the inflection `flex`; a
// warning kept before is replaced and nothing is shown.  With any other
// `modo`: shows the kept warning, if any (AvisoGeneral when it has an
// alternative text, else CoAvisoPalNoReconocida), and empties the slot once
// the show has returned; the other arguments are not read.  An error of the
// show leaves the warning held.
void PostAviso(bool modo, std::string_view palerr, std::string_view mens, std::string_view palalt,
               std::string_view idbas, long long Id, int flex);

// The number label of the entry appended next to `ls_alt`: "1." to "9." for
// the first nine entries, "" from the tenth on.
std::string NumEnLista();

// The word of an alternatives entry: its number label and gloss removed, the
// rest trimmed of white space.  When `t` is given it receives the gloss (the
// text between "[" and the next "]", or to the end without one; not
// trimmed; "" without a "[") as a tuple of one value.  An entry that begins
// with a blank gives "" and leaves `t` untouched.
std::string DamePalEnLista(std::string_view pal, ByRef* t = nullptr);

}  // namespace zungen
