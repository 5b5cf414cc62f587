#include "zuntrad/rules_otro.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "host/constants.h"
#include "host/vbfunctions.h"
#include "host/zungl.h"
#include "zuntrad/bindings.h"
#include "zuntrad/rule_edits.h"

namespace zuntrad {
namespace {

using host::NO;
using host::SI;
using host::zungl;

// The Catalan prepositions that stand before a noun phrase without joining
// its article (al, del, pel are the article already: a l'altre costat).
constexpr std::string_view kBarePrepositions[] = {"a",   "amb",   "cap",    "contra", "en",   "entre",
                                                  "fins", "per",  "segons", "sense",  "sobre", "sota"};
static_assert(std::ranges::is_sorted(kBarePrepositions));

}  // namespace

bool TrReOtro() {
  const std::string word = zungl.paldic(0);
  if ((word == "otro" || word == "otra") &&
      std::ranges::binary_search(kBarePrepositions, host::LCase(zungl.paltext(-1)))) {
    WriteCurrent(word == "otro" ? "un altre" : "una altra");
    return SI;
  }
  return late.TrRePalDu.bound() && late.TrRePalDu();
}

}  // namespace zuntrad
