/*
 * Copies word-list entries around the cursor into the shared zungl window, from which the class
 * and digit tests then read without touching the list again.
 */
#include "zuncorr/window.h"

#include <utility>

#include "host/vbfunctions.h"
#include "host/wordlist.h"
#include "host/zungl.h"
#include "zuncorr/bindings.h"

namespace zuncorr {

using host::lspals;
using host::zungl;

void CoInfCompl() {
  const long n = static_cast<long>(lspals.colTx.size());
  for (long k = -2; k <= 2; ++k) {
    const long i = lspals.ipa + k;
    // With the cursor on the first word, k = -2 and -1 are cleared here; a cursor off the list
    // leaves infcomplact with its earlier values.
    if (i < 0 || i >= n) {
      zungl.paldic(k).clear();
      continue;
    }
    const zunfr::infopal& record = std::as_const(lspals.colTx)[static_cast<std::size_t>(i)];
    zungl.paldic(k) = record.paldic;
    if (k != 0) continue;
    zunfr::infopal& act = zungl.infcomplact;
    act.pre = record.pre;
    act.post = record.post;
    act.sepsil = record.sepsil;
    act.pal1 = record.pal1;
    act.pal2 = record.pal2;
    act.tipoletra = record.tipoletra;
    act.xi = record.xi;
    act.signopunt = record.signopunt;
    act.postsignopunt = record.postsignopunt;
  }
}

int ClaseVentana(long k) {
  const int part = late.TrPartVal(zungl.paldic(k), 0, host::VBMissingArgument).part;
  // Equal texts would only repeat the failed look-up, so 0 is returned at once.
  if (part != 0 || zungl.paltext(k) == zungl.paldic(k)) return part;
  return late.TrPartVal(zungl.paltext(k), 0, host::VBMissingArgument).part;
}

bool CoEsAbrNum() {
  const std::string& before = zungl.paltext(-1);
  // back() needs a non-empty string.
  if (before.empty()) return host::NO;
  const char last = before.back();
  return last >= '0' && last <= '9' ? host::SI : host::NO;
}

}  // namespace zuncorr
