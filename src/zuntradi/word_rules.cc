#include "zuntradi/word_rules.h"

#include <array>

namespace zuntradi {
namespace {

// One row per trigger word, in byte order; a rule is added as one row as it
// is written ({"hi", TriReHi}; a rule with arguments through a lambda:
// {"picant", [] { return TriRePicar("GER", ""); }}).  With the first row the
// declaration becomes `constexpr zuntrad::WordRule kWordRules[] = {...};`.
constexpr std::array<zuntrad::WordRule, 0> kWordRules{};
static_assert(zuntrad::IsRuleTable(kWordRules));

}  // namespace

zuntrad::WordRuleTable TriWordRules() { return kWordRules; }

zuntrad::WordRuleTable tri_word_rules = TriWordRules();

}  // namespace zuntradi
