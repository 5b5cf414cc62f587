#include "zuntrad/prompt.h"

#include "host/constants.h"
#include "host/wordlist.h"
#include "host/zungl.h"

namespace zuntrad {

std::string TrPidePal(std::string_view pal, std::string_view paldu) {
  host::Zungl& z = host::zungl;
  z.tx_pal = std::string(pal);
  z.tx_palerr = std::string(paldu.empty() ? pal : paldu);
  host::lspals.PrAuCtvShow();
  // A host whose prompt returns only once answered leaves ctverr clear; one
  // that returns at once clears it when the user has answered.
  while (z.ctverr == host::SI) host::DoEvents();
  return z.palsel;
}

}  // namespace zuntrad
