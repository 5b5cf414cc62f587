// The words of the dictionary that an unknown word may be written for with
// one accent mark missing, wrong or misplaced (despres -> després, perque ->
// perquè, informacio -> informació, mès -> més), or with its geminate l
// written without the middle dot (parallel, col-lecció, colecció ->
// paral·lel, col·lecció), or, when neither makes it known, with a letter of
// Spanish spelling (habia -> havia, compañia -> companyia).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zuncorr {

// The known forms (dictionary forms and Catalan verb forms) that `pal`
// becomes when one of its vowels takes, changes or loses its accent mark or
// diaeresis, the first letters first, then when one of its l-l, ll or l
// becomes l·l; when none of these is known, those it becomes when one b
// is v, one v is b or its ñ is ny; in lower case.  None for a word of one
// letter or more than 30.
std::vector<std::string> VariantesDeAcento(std::string_view pal);

}  // namespace zuncorr
