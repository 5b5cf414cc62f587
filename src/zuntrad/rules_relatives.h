// First-pass word rules on the Spanish relatives.
#pragma once

namespace zuntrad {

// "cuyo", "cuya", "cuyos", "cuyas" (the cursor on it): the relative becomes
// the article it agrees with, the possessed phrase after it is translated,
// and "de", the antecedent's article and "qual" or "quals" follow it (cuyo
// tejado es rojo, after la casa: el teulat de la qual + es rojo).  The word
// that ends the phrase (a finite verb, a preposition but de, a Spanish
// article, a second noun) stays for the next step; the cursor ends on the
// inserted "qual" or "quals".  Always SI.
bool TrReCuyo();

}  // namespace zuntrad
