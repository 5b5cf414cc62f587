// What the words around the current Catalan word say about its reading:
// the person of a verb reading against a reflexive pronoun before it, and
// whether a proper noun stands where names are translated.
#pragma once

#include "zuncorr/verb_analysis.h"

namespace zuntradi {

// Whether reading `iact` of the current word's verb analysis may be used.
// After "em" or "me" (paldic(-1)), or with "m'" in the word as written, a
// reading agrees when its person code holds "1"; else after "es" or "se",
// or with "s'" in the word, when it holds "3" or "6", and so after "se" and
// a dative (se me: es and em, the verb of the third person); with neither
// every reading agrees.  A reading that disagrees is refused (false) only while a
// later reading agrees.
bool TriComprPersona(const zuncorr::VbSlots<std::string>& pers, int iact);

// SI when the proper noun at the cursor is to be translated: a name with a
// Spanish name of its own wherever it stands (Déu: Dios), a roman
// numeral after it, "papa" just before it, or a title (san, santa, rey,
// reina, emperador, virgen ...) among the four words before it, which are
// Spanish by then.  NO otherwise.
bool TriVerNPro();

}  // namespace zuntradi
