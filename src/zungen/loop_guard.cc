#include "zungen/loop_guard.h"

#include "host/constants.h"
#include "host/wordlist.h"
#include "host/zungl.h"
#include "zungen/cursor.h"

namespace zungen {

namespace {

using host::zungl;

constexpr long kNewest = -1, kOldest = -5;  // history rows
constexpr long kFirst = -2, kLast = 2;      // window positions

// The saved window `r` is the current one: the same texts at the same place.
// A sentence written twice has the same window at two places, and each is
// checked; only a word the walk has just visited is passed over.
bool SameAsSaved(long r) {
  if (zungl.paltextantipa(r) != host::lspals.ipa) return false;
  for (long k = kFirst; k <= kLast; ++k) {
    if (zungl.paltextant(r, k) != zungl.paltext(k)) return false;
  }
  return true;
}

bool WindowSeen() {
  for (long r = kNewest; r >= kOldest; --r) {
    if (SameAsSaved(r)) return true;
  }
  return false;
}

}  // namespace

void PalTextIni() {
  for (long r = kNewest; r >= kOldest; --r) {
    for (long k = kFirst; k <= kLast; ++k) zungl.paltextant(r, k).clear();
    zungl.paltextantipa(r) = -1;
  }
  zungl.yavisto.clear();
  // A warning kept but never shown belongs to the run that kept it.
  zungl.papalerr.clear();
}

void PalTextGuardar() {
  // Each row moves one back without a copy, and the oldest, come round to
  // the newest place, is written over.
  zungl.paltextant.Advance();
  zungl.paltextantipa.Advance();
  for (long k = kFirst; k <= kLast; ++k) zungl.paltextant(kNewest, k) = zungl.paltext(k);
  zungl.paltextantipa(kNewest) = host::lspals.ipa;
}

bool PalTextComprobarBucle() {
  while (WindowSeen()) {
    if (DamePalabra(1) == host::NO) return host::NO;  // the last word was seen too
  }
  return host::SI;
}

}  // namespace zungen
