#include "zuntrad/rules_otro.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "host/constants.h"
#include "host/text.h"
#include "host/vbfunctions.h"
#include "host/zungl.h"
#include "zuncorr/window.h"
#include "zungen/cursor.h"
#include "zuntrad/bindings.h"
#include "zuntrad/rule_edits.h"
#include "zuntrad/rules_partitive.h"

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
// The Spanish determiners of none that Catalan writes cap.
constexpr std::string_view kNone[] = {"ninguna", "ningún"};
static_assert(std::ranges::is_sorted(kNone));

}  // namespace

bool TrReOtro() {
  const bool left_out = PutPartitiveEn();  // tengo que comprar otro: n'he de comprar un altre
  const std::string word = zungl.paldic(0);
  // Standing for a noun named before, it takes the gender of the Catalan
  // noun (perdió el trabajo, pero encontrará otro: en trobarà una altra).
  if (left_out && (word == "otro" || word == "otra")) {
    const bool masculine = word == "otro";
    const int catalan = AntecedentInflection(masculine ? host::FLX_MSIN : host::FLX_FSIN);
    if (catalan == (masculine ? host::FLX_FSIN : host::FLX_MSIN)) {
      WriteCurrent(masculine ? "una altra" : "un altre");
      return SI;
    }
  }
  // cap before it is ningún, ninguna, which take no article in Catalan
  // either (ningún otro camino: cap altre camí); cap of hacia is cap a.
  if ((word == "otro" || word == "otra") && host::EqualIgnoringCase(zungl.paltext(-1), "cap") &&
      host::InListLowered(zungen::PalabraOri(-1), kNone)) {
    WriteCurrent(word == "otro" ? "altre" : "altra");
    return SI;
  }
  if ((word == "otro" || word == "otra") &&
      host::InListLowered(zungl.paltext(-1), kBarePrepositions)) {
    WriteCurrent(word == "otro" ? "un altre" : "una altra");
    return SI;
  }
  // A Catalan de before the word ends a translation (desde: des de; dentro
  // de: dins de), the Spanish de before otro having a rule of its own: de
  // and the article are written elided (des d'un altre lloc).
  if ((word == "otro" || word == "otra") && host::EqualIgnoringCase(zungl.paltext(-1), "de")) {
    zungen::DamePalabra(-1);
    zuncorr::CoInfCompl();
    WriteCurrent(word == "otro" ? "d'un" : "d'una");
    zungen::DamePalabra(1);
    zuncorr::CoInfCompl();
    WriteCurrent(word == "otro" ? "altre" : "altra");
    return SI;
  }
  return late.TrRePalDu.bound() && late.TrRePalDu();
}

}  // namespace zuntrad
