// Rules for the Spanish conjunctions e, como and mientras.  Spanish writes
// "e" for "y" before the sound i, Catalan keeps "i"; "como" is also the
// first person of comer and, before a bare noun, the "com a" of a role
// (como profesor -> com a professor); "mientras" before a comma is the
// adverb mentrestant.
#include <string>
#include <string_view>

#include "host/constants.h"
#include "host/vbfunctions.h"
#include "host/zungl.h"
#include "zungen/cursor.h"
#include "zuntrad/letter_names.h"
#include "zuntrad/lookups_class.h"
#include "zuntrad/rule_edits.h"
#include "zuntrad/rules_particles.h"

namespace zuntrad {
namespace {

using host::NO;
using host::SI;
using host::zungl;

// The Spanish word begins with the sound i: i, hi, í, hí (letter case counts).
bool BeginsWithI(std::string_view pal) {
  return pal.starts_with("i") || pal.starts_with("hi") || pal.starts_with("í") || pal.starts_with("hí");
}

bool NounAt(std::string_view pal, std::string_view before, std::string_view after) {
  return LowClass(TrPartSubsAdj(pal, before, after, 0)) == host::PART_SUBS;
}

// "tant" shortly before "como" makes the comparison tant ... com.
bool TantBefore() {
  return zungl.paldic(-1) == "tant" || zungl.paldic(-2) == "tant" || host::LCase(zungen::Palabra(-3)) == "tant";
}

}  // namespace

bool TrReE() {
  if (EsNombreDeLetra()) return SI;
  if (BeginsWithI(zungl.paldic(1)) || (zungl.paltext(1) == "," && BeginsWithI(zungl.paldic(2)))) WriteCurrent("i");
  return SI;
}

bool TrReComo() {
  // jo como, jo també como: the verb comer, menjo in the central forms and
  // menge in the Valencian ones.
  if (zungl.paldic(-1) == "jo" ||
      (zungl.paldic(-2) == "jo" && TrPartVal(zungl.paldic(-1), 0).part == host::PART_ADV)) {
    WriteCurrent(zungl.modalitat == "c" ? "menjo" : "menge");
    return SI;
  }
  const bool noun_next = NounAt(zungl.paldic(1), zungl.paldic(0), zungl.paldic(2)) ||
                         (TrPart(zungl.paldic(1), 0).part == host::PART_ADJ &&
                          NounAt(zungl.paldic(2), zungl.paldic(1), zungen::Palabra(3)));
  WriteCurrent("com");
  if (noun_next && !TantBefore()) {
    // "a" after Como in small letters, after COMO in capitals.
    const int tl = zungl.infcomplact.tipoletra == host::TL_PRIMERAMAYUS ? host::TL_TODOMINUS
                                                                         : zungl.infcomplact.tipoletra;
    InsertAfter("a", tl);
    zungen::DamePalabra(1);
  }
  return SI;
}

bool TrReMientras() {
  if (zungl.paltext(1) != ",") return NO;
  WriteCurrent("mentrestant");
  return SI;
}

}  // namespace zuntrad
