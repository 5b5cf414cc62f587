/*
 * Walks the cursor back to a matching dictionary form, reloading the window after each move.
 */
#include "zuntrad/realign.h"

#include "host/zungl.h"
#include "zuncorr/window.h"
#include "zungen/cursor.h"

namespace zuntrad {

void TradMecAjustar(std::string_view PalRef, long iPos) {
  auto& paldic = host::zungl.paldic;
  zuncorr::CoInfCompl();
  long back = 0;
  while (back < 2 && paldic(iPos) != PalRef && zungen::DamePalabra(-1)) {
    ++back;
    zuncorr::CoInfCompl();
  }
  // back counts successful moves, so two are undone by DamePalabra(2).
  if (paldic(iPos) != PalRef && back > 0) {
    zungen::DamePalabra(back);
    zuncorr::CoInfCompl();
  }
}

}  // namespace zuntrad
