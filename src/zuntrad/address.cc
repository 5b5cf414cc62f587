#include "zuntrad/address.h"

#include <cstddef>

#include "host/document.h"
#include "host/wordlist.h"
#include "zungen/cursor.h"

namespace zuntrad {

namespace {

using host::lspals;

// Characters that continue an address after a word.
constexpr std::string_view kAddressJoiners = ":./_-+?";
// Texts that start an address.
constexpr std::string_view kAddressMarks[] = {"http", "www", "@"};
// Marks that end a sentence or clause when a blank follows them, rather than
// joining two parts of the address.
constexpr std::string_view kClosingMarks = ".:?";

bool IsClosingMark(const zunfr::infopal& w) {
  return w.paltext.size() == 1 && w.paltext == w.carfinpal && kClosingMarks.find(w.paltext) != std::string_view::npos;
}

}  // namespace

bool StartsAddress(std::string_view paldic) {
  for (std::string_view mark : kAddressMarks)
    if (paldic.find(mark) != std::string_view::npos) return true;
  return false;
}

void SkipAddress() {
  const long first = lspals.ipa < 0 ? 0 : lspals.ipa;
  const auto count = static_cast<long>(lspals.colTx.size());
  for (long i = first; i < count; ++i) {
    const zunfr::infopal& w = lspals.colTx[static_cast<std::size_t>(i)];
    if (i > first && IsClosingMark(w) && host::BlankAfter(w.nordori)) {
      lspals.ipa = i - 1;
      break;
    }
    // A blank ends the address after any mark (http://www.gnu.org/ para),
    // as after a word.
    if (kAddressJoiners.find(w.carfinpal) == std::string_view::npos || host::BlankAfter(w.nordori)) {
      lspals.ipa = i;
      break;
    }
  }
  zungen::DamePalabra(0);  // the closing step reads the window around the new place
}

}  // namespace zuntrad
