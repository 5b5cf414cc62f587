#include "zuntrad2/hyphens.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "host/constants.h"
#include "host/vbfunctions.h"
#include "host/zungl.h"
#include "zuncorr/letter_case.h"
#include "zuncorr/recognition.h"
#include "zuntrad/accents.h"
#include "zuntrad2/phrase.h"

namespace zuntrad2 {

namespace {

using host::zungl;

// Prefixes written joined to the word they go with.  "pos" (posguerra), not
// "post"; "sino" (sinoamericà).
constexpr std::string_view kPrefixes[] = {
    "anglo", "anti",  "arxi",   "auto",   "contra", "des",   "euro",  "ex",    "extra",
    "filo",  "gal·lo", "hiper", "infra",  "inter",  "intra", "macro", "micro", "omni",
    "para",  "pos",   "pre",    "pro",    "pseudo", "re",    "sino",  "sobre", "socio",
    "sub",   "super", "supra",  "trans",  "ultra",  "vice",
};
static_assert(std::ranges::is_sorted(kPrefixes));
static_assert(std::size(kPrefixes) == 33);

bool Known(std::string_view word) { return zuncorr::BuscaPalVal(host::LCase(word)); }

// The parts before the last hyphen of a compound joined as Catalan writes
// them, in lower case, followed by the last part as written: "" when a part
// does not end in -ic or -ico (or is no more than that ending).
std::string JoinCompound(std::string_view word, std::size_t last_hyphen) {
  std::string joined;
  std::size_t start = 0;
  while (start <= last_hyphen) {
    const std::size_t hyphen = word.find('-', start);
    const std::string part = host::LCase(word.substr(start, hyphen - start));
    if (part.size() > 3 && part.ends_with("ico")) {
      joined += zuntrad::TrQuitaAcentos(part);
    } else if (part.size() > 2 && part.ends_with("ic")) {
      joined += zuntrad::TrQuitaAcentos(part) + "o";
    } else {
      return "";
    }
    start = hyphen + 1;
  }
  return joined + std::string(word.substr(last_hyphen + 1));
}

}  // namespace

bool Tr2Guion() {
  std::string_view word = zungl.paltext(0);
  // An elided particle in front (d'anti-inflamatoris) stays as written.
  const std::size_t apostrophe = word.find('\'');
  const std::string particle =
      apostrophe == std::string_view::npos ? "" : std::string(word.substr(0, apostrophe + 1));
  if (apostrophe != std::string_view::npos) word.remove_prefix(apostrophe + 1);
  if (Known(word)) return true;
  const std::size_t last_hyphen = word.rfind('-');
  if (last_hyphen == std::string_view::npos) return true;
  const std::string_view last = word.substr(last_hyphen + 1);
  if (last.empty() || !Known(last)) return true;

  const std::string head = host::LCase(word.substr(0, last_hyphen));
  const std::string joined = std::ranges::binary_search(kPrefixes, std::string_view(head))
                                 ? head + std::string(last)
                                 : JoinCompound(word, last_hyphen);
  if (joined.empty()) return true;
  // The letter case of the word, once, over the joined word: an "o" added
  // inside it stays small (Fisicoquímic).
  Tr2Modif(0, 1, zuncorr::PonMayuscula(particle + joined, zungl.infcomplact.tipoletra));
  return false;
}

}  // namespace zuntrad2
