// Other written forms of a word, for look-ups retried when the word as
// written was not found.  Both keep the length of the text: only single
// letters are replaced, one for one.
#pragma once

#include <string>
#include <string_view>

namespace zuntrad {

// The accents and the diaeresis taken off the small vowels: á à -> a,
// é è -> e, í ì ï -> i, ó ò -> o, ú ù ü -> u.  Capitals, ñ, ç and every
// other character stay as they are (Ávila stays Ávila).
std::string TrQuitaAcentos(std::string_view pal);

// The open and closed accents of the small a, e and o swapped: à <-> á,
// è <-> é, ò <-> ó (fòra -> fóra, més -> mès, vès -> vés).  Every other
// character stays as it is.
std::string TrCambiaAcentos(std::string_view pal);

}  // namespace zuntrad
