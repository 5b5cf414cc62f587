/*
 * Searches backward from the cursor for a dictionary form and undoes its moves on failure.
 */
#include "zuntrad/refind.h"

#include "host/zungl.h"
#include "zuncorr/window.h"
#include "zungen/cursor.h"

namespace zuntrad {

namespace {

// Moves at most this many words back.
constexpr long kMostBack = 2;

bool AtOffset(std::string_view PalRef, long iPos) { return host::zungl.paldic(iPos) == PalRef; }

}  // namespace

void TradMecAjustar(std::string_view PalRef, long iPos) {
  zuncorr::CoInfCompl();
  long back = 0;
  while (back < kMostBack && !AtOffset(PalRef, iPos) && zungen::DamePalabra(-1)) {
    ++back;
    zuncorr::CoInfCompl();
  }
  // The loop also ends at its limit or on a failed move, so the match is tested again.
  if (!AtOffset(PalRef, iPos) && back > 0) {
    zungen::DamePalabra(back);
    zuncorr::CoInfCompl();
  }
}

}  // namespace zuntrad
