// The one prompt through which translation asks the user for a word.
#pragma once

#include <string>
#include <string_view>

namespace zuntrad {

// Puts the proposal `pal` in `tx_pal` and the word in question `paldu` in
// `tx_palerr` (the proposal itself when `paldu` is ""), opens the host's
// prompt (the word list's PrAuCtvShow, which shows `ls_alt` as the choices),
// runs the host's events while `ctverr` is SI and returns the answer
// `palsel` as the host left it.  It neither fills nor empties `ls_alt`; the
// caller gives the answer the letter case it wants.
std::string TrPidePal(std::string_view pal, std::string_view paldu);

}  // namespace zuntrad
