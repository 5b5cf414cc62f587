#include "zungen/warnings.h"

#include "host/constants.h"
#include "host/vbfunctions.h"
#include "host/zungl.h"

namespace zungen {

namespace {

using host::zungl;

// How many entries of ls_alt carry a number: the host offers them as keys 1-9.
constexpr std::size_t kNumberedEntries = 9;

// The length of the number label at the start of an entry ("1." to "9."),
// 0 when the entry has none.
long LabelLength(std::string_view entry) {
  if (entry.size() >= 2 && entry[0] >= '1' && entry[0] <= '9' && entry[1] == '.') return 2;
  return 0;
}

}  // namespace

void PostAviso(bool modo, std::string_view palerr, std::string_view mens, std::string_view palalt,
               std::string_view idbas, long long Id, int flex) {
  if (modo == host::NO) {
    zungl.papalerr = palerr;
    zungl.pamens = mens;
    zungl.papalalt = palalt;
    zungl.paidbas = idbas;
    zungl.paid = Id;
    zungl.paflex = flex;
    // The mark of the finding goes with the warning until it is shown.
    zungl.pafinding = std::move(zungl.finding);
    zungl.finding = {};
    zungl.pafuncorract = zungl.funcorract;
    return;
  }
  if (zungl.papalerr.empty()) return;
  zungl.finding = zungl.pafinding;
  // The answer is written as the check that made the warning writes its
  // own, not as the one that ran last (the pronouns' check after a
  // Castellanisme at despega).
  zungl.funcorract = zungl.pafuncorract;
  // Copies: the show may write the shared state it is given.
  const std::string word = zungl.papalerr, message = zungl.pamens, alternative = zungl.papalalt;
  if (!alternative.empty()) {
    late.AvisoGeneral(word, message, alternative);
  } else {
    const std::string index = zungl.paidbas;
    late.CoAvisoPalNoReconocida(word, message, index, zungl.paid, zungl.paflex);
  }
  zungl.papalerr.clear();
  zungl.finding = {};
}

std::string NumEnLista() {
  const std::size_t n = zungl.ls_alt.size();
  if (n >= kNumberedEntries) return {};
  return std::to_string(n + 1) + ".";
}

std::string DamePalEnLista(std::string_view pal, ByRef* t) {
  if (!pal.empty() && pal.front() == ' ') return {};
  // Only the label that NumEnLista puts in front is cut: the points of the
  // alternative itself (Sr., etc., 3.5) and of its gloss are kept.
  const std::string rest = host::Mid(pal, LabelLength(pal) + 1);
  std::string word, gloss;
  if (const long b = InStr(rest, "["); b > 0) {
    word = Trim(host::Left(rest, b - 1));
    const long e = InStr(rest, "]", b + 1);
    gloss = e > 0 ? host::Mid(rest, b + 1, e - b - 1) : host::Mid(rest, b + 1);
  } else {
    word = Trim(rest);
  }
  if (t != nullptr) t->a({gloss});
  return word;
}

}  // namespace zungen
