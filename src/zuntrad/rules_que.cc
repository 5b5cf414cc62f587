#include "zuntrad/rules_que.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "host/constants.h"
#include "host/text.h"
#include "host/zungl.h"
#include "zungen/cursor.h"
#include "zuntrad/lookups_class.h"
#include "zuntrad/lookups_tables.h"
#include "zuntrad/verb_predicates.h"
#include "zuntrad/rule_edits.h"

namespace zuntrad {
namespace {

using host::NO;
using host::SI;
using host::zungl;

// Catalan words of quantity that take the infinitive of what is to be done
// as a noun does (molt per fer, res per dir).
constexpr std::string_view kQuantities[] = {"bastant", "massa", "molt", "poc", "res", "tant"};
static_assert(std::ranges::is_sorted(kQuantities));

// Catalan words that open a comparison the "que" closes (més remei que
// esperar, altra opció que acceptar, menys ganes que riure).
constexpr std::string_view kComparatives[] = {"altra", "altre", "altres", "menys", "més"};
static_assert(std::ranges::is_sorted(kComparatives));

bool NounBefore() {
  return LowClass(TrPartValSubsAdj(zungl.paldic(-1), zungl.paldic(-2), zungl.paldic(0), 0)) == host::PART_SUBS;
}

// A form of preferir opens the comparison too, its first term between
// (prefiero quedarme en casa que salir: prefereixo quedar-me a casa que
// sortir); it is looked for back to the mark that opens the clause.
bool PreferirBefore() {
  for (long back = -1; back >= -6; --back) {
    const std::string word = zungen::Palabra(back);
    if (word.empty() || (word.size() == 1 && !host::IsLetter(word[0]))) return false;
    zungen::ByRef reading;
    if (TrEsVbVal(host::LCase(word), reading.a({"", 0, 0, 0, ""})) == SI &&
        reading.Unpack<5>()[4].TextOr() == "preferir")
      return true;
  }
  return false;
}

bool ComparisonBefore() {
  for (int back = -3; back <= -1; ++back)
    if (host::InListLowered(zungen::PalabraEnLista(back), kComparatives)) return true;
  return PreferirBefore();
}

}  // namespace

bool TrReQueInf() {
  if (TrEsVbInf(zungl.paldic(1)) != SI) return NO;
  if (!NounBefore() && !host::InListLowered(zungl.paltext(-1), kQuantities)) return NO;
  if (ComparisonBefore()) return NO;
  WriteCurrent("per");
  return SI;
}

}  // namespace zuntrad
