// The word rules of the Catalan-to-Spanish first pass: the table from the
// word's dictionary form paldic(0) to its rule, which the rule step of
// TriTrad consults before the fallback rules.  The rows have the shape of
// zuntrad's word rules (a trigger and a rule answering SI when it handled
// the word); here the trigger is compared with the dictionary form.
#pragma once

#include "zuntrad/word_rules.h"

namespace zuntradi {

// The table of this deliverable's word rules.
zuntrad::WordRuleTable TriWordRules();

// The table the rule step consults: TriWordRules() unless a test points it
// at a table of its own.
extern zuntrad::WordRuleTable tri_word_rules;

}  // namespace zuntradi
