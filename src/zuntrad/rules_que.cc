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

bool ComparisonBefore() {
  for (int back = -3; back <= -1; ++back)
    if (host::InList(host::LCase(zungen::Palabra(back)), kComparatives)) return true;
  return false;
}

}  // namespace

bool TrReQueInf() {
  if (TrEsVbInf(zungl.paldic(1)) != SI) return NO;
  if (!NounBefore() && !host::InList(host::LCase(zungl.paltext(-1)), kQuantities)) return NO;
  if (ComparisonBefore()) return NO;
  WriteCurrent("per");
  return SI;
}

}  // namespace zuntrad
