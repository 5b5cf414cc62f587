#include "zuntradi/verb_rules.h"

#include <array>

namespace zuntradi {
namespace {

// One row per infinitive, in byte order; a rule is added as one row as it is
// written ({"caldre", TriReCaldre}, {"engegar", TriReEngegar}).  With the
// first row the declaration becomes `constexpr zuntrad::VerbRule
// kVerbRules[] = {...};`.
constexpr std::array<zuntrad::VerbRule, 0> kVerbRules{};
static_assert(zuntrad::IsVerbRuleTable(kVerbRules));

}  // namespace

zuntrad::VerbRuleTable TriVerbRules() { return kVerbRules; }

zuntrad::VerbRuleTable tri_verb_rules = TriVerbRules();

}  // namespace zuntradi
