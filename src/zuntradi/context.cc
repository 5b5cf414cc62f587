#include "zuntradi/context.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "host/constants.h"
#include "host/text.h"
#include "host/vbfunctions.h"
#include "host/zungl.h"
#include "zungen/cursor.h"
#include "zuntrad/lookups_class.h"

namespace zuntradi {
namespace {

using host::zungl;

// A reflexive pronoun before the verb, or elided on it, and the person
// digits that agree with it.
struct PronounPerson {
  std::string_view before1, before2;  // paldic(-1)
  std::string_view elided;            // in the word as written
  std::string_view digits;            // a reading agrees when its code holds one
};
constexpr PronounPerson kReflexives[] = {
    {"em", "me", "m'", "1"},
    {"es", "se", "s'", "36"},
};

// Words before a name that make it one to translate (san Jorge, rey Jaime).
constexpr std::string_view kTitles[] = {
    "emperador", "emperadores", "emperatrices", "emperatriz", "reina",  "reinas", "rey",
    "reyes",     "san",         "santa",        "santas",     "santo",  "santos", "virgen",
};
static_assert(std::ranges::is_sorted(kTitles));

// The names that have a Spanish name of their own wherever they stand, no
// place or person's name kept as written (gràcies a Déu: gracias a Dios).
constexpr std::string_view kNamesOfTheirOwn[] = {"déu"};
static_assert(std::ranges::is_sorted(kNamesOfTheirOwn));

// The Spanish datives that se goes before (se me duerme la pierna: es
// reflexive, em the dative, the verb of the third person).
constexpr std::string_view kDativesAfterSe[] = {"le", "les", "me", "nos", "os", "te"};
static_assert(std::ranges::is_sorted(kDativesAfterSe));
constexpr std::string_view kSe = "se";

bool Agrees(std::string_view code, std::string_view digits) {
  return code.find_first_of(digits) != std::string_view::npos;
}

}  // namespace

bool TriComprPersona(const zuncorr::VbSlots<std::string>& pers, int iact) {
  const std::string& before = zungl.paldic(-1);
  const std::string& written = zungl.paltext(0);
  const bool dative_after_se =
      zungl.paldic(-2) == kSe && std::ranges::binary_search(kDativesAfterSe, std::string_view(before));
  const auto rule = std::ranges::find_if(kReflexives, [&](const PronounPerson& r) {
    if (dative_after_se) return r.before2 == kSe;
    return before == r.before1 || before == r.before2 || written.find(r.elided) != std::string::npos;
  });
  if (rule == std::end(kReflexives) || Agrees(pers[iact], rule->digits)) return true;
  const bool later = std::any_of(pers.begin() + iact, pers.end(),
                                 [&](const std::string& code) { return Agrees(code, rule->digits); });
  return !later;
}

bool TriVerNPro() {
  if (host::InListLowered(zungl.paldic(0), kNamesOfTheirOwn)) return host::SI;
  if (zuntrad::TrPart(zungl.paldic(1), 0).part == host::PART_NROMA) return host::SI;
  if (zungl.paldic(-1) == "papa") return host::SI;
  for (long k = -1; k >= -4; --k)
    if (host::InListLowered(zungen::PalabraEnLista(k), kTitles)) return host::SI;
  return host::NO;
}

}  // namespace zuntradi
