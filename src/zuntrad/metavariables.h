// The metavariables of a program's usage: a word in capitals that stands for
// what the user writes (FICHERO, NÚM), set after an option's "=" with no
// blank (--output=FICHERO) or numbered (FICHERO1 -nt FICHERO2).  The scanner
// keeps such a token whole, and the dictionary knows none of it as written,
// while the help text around it names the word alone (escribe en FICHERO):
// both must read alike (--output=FITXER ... escriu en FITXER).
#pragma once

#include "zuntrad/tradmec.h"

namespace zuntrad {

// Translates the current word when it is an option and "=" or "=" alone
// before a word in capitals (--output=FICHERO, =TAMAÑO), or a word in
// capitals and a number (FICHERO1): the word in capitals, of three letters
// at least, is looked up in small letters and written back in capitals, the
// option and the number as written (--output=FITXER, =MIDA, FITXER1).  A
// word the dictionary does not know (ARG1, SHA1), or knows only as several
// words or as a verb with a pronoun (IDLE2: no id + le), leaves the token
// as written.  SI when it wrote the word.
bool TrMetavariable();

// The same with the look-up of the other direction, `translate`, which
// translates the current word by its dictionary form as TradMecTrad does
// (--output=FITXER: --output=FICHERO; FITXER1: FICHERO1).
bool TrMetavariable(TradMecResult (*translate)());

}  // namespace zuntrad
