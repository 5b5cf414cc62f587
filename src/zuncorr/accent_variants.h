// The words of the dictionary that an unknown word may be written for with
// one accent mark missing, wrong or misplaced: despres -> després, perque ->
// perquè, informacio -> informació, mès -> més.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zuncorr {

// The known forms (dictionary forms and Catalan verb forms) that `pal`
// becomes when one of its vowels takes, changes or loses its accent mark or
// diaeresis, in lower case, the first letters first.  None for a word of
// one letter or more than 30.
std::vector<std::string> VariantesDeAcento(std::string_view pal);

}  // namespace zuncorr
