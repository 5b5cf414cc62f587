#include "zuntradi/written_as_is.h"

#include <cstddef>
#include <string>
#include <string_view>

#include "host/document.h"
#include "host/wordlist.h"
#include "host/zungl.h"

namespace zuntradi {
namespace {

using host::lspals;

// The signs that open a command of an editor or a shell written against
// them (:wq, :!ls, !!).
constexpr std::string_view kCommandSigns = ":!";

long Count() { return static_cast<long>(lspals.colTx.size()); }
bool Exists(long k) { return k >= 0 && k < Count(); }
const std::string& Text(long k) { return lspals.colTx[static_cast<std::size_t>(k)].paltext; }

// The word at `k` is written against the next one, no blank between.
bool Joined(long k) {
  return Exists(k) && Exists(k + 1) &&
         host::GapAfter(lspals.colTx[static_cast<std::size_t>(k)].nordori) == host::Gap::kNone;
}

bool IsCommandSign(std::string_view w) { return w.size() == 1 && kCommandSigns.find(w[0]) != std::string_view::npos; }

// The current word follows command signs written against it, the first of
// them after a blank or at the start of the text: ":!dir", not "Nota:això".
bool IsCommand() {
  long k = lspals.ipa - 1;
  if (!Exists(k) || !IsCommandSign(Text(k)) || !Joined(k)) return false;
  while (Exists(k - 1) && Joined(k - 1) && IsCommandSign(Text(k - 1))) --k;
  return !Joined(k - 1);
}

}  // namespace

bool StaysAsWritten() { return IsCommand(); }

}  // namespace zuntradi
