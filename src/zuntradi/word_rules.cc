#include "zuntradi/word_rules.h"

#include "zuntradi/rules.h"
#include "zuntradi/rules_verbs.h"
#include "zuntradi/rules_words.h"

namespace zuntradi {
namespace {

// One row per trigger word, in byte order; a rule is added as one row as it
// is written (a rule with arguments through a lambda:
// {"picant", [] { return TriRePicar("GER", ""); }}).
constexpr zuntrad::WordRule kWordRules[] = {
    {"!", TriReSignoInt},
    {"?", TriReSignoInt},
    {"hi", TriReHi},
    {"meu", TriReElSeuEtc},
    {"meua", TriReElSeuEtc},
    {"meues", TriReElSeuEtc},
    {"meus", TriReElSeuEtc},
    {"meva", TriReElSeuEtc},
    {"meves", TriReElSeuEtc},
    {"picant", [] { return TriRePicar("GER", ""); }},
    {"què", TriReQue_3},
    {"següent", TriReSeguent},
    {"següents", TriReSeguent},
    {"seu", TriReElSeuEtc},
    {"seua", TriReElSeuEtc},
    {"seues", TriReElSeuEtc},
    {"seus", TriReElSeuEtc},
    {"seva", TriReElSeuEtc},
    {"seves", TriReElSeuEtc},
    {"teu", TriReElSeuEtc},
    {"teua", TriReElSeuEtc},
    {"teues", TriReElSeuEtc},
    {"teus", TriReElSeuEtc},
    {"teva", TriReElSeuEtc},
    {"teves", TriReElSeuEtc},
    {"tot", TriReTot},
    {"va", TriReVaigEtc},
    {"vaig", TriReVaigEtc},
    {"vam", TriReVaigEtc},
    {"van", TriReVaigEtc},
    {"vas", TriReVaigEtc},
    {"vau", TriReVaigEtc},
};
static_assert(zuntrad::IsRuleTable(kWordRules));

}  // namespace

zuntrad::WordRuleTable TriWordRules() { return kWordRules; }

zuntrad::WordRuleTable tri_word_rules = TriWordRules();

}  // namespace zuntradi
