// The verb rules chosen by the Catalan infinitive (caldre, haver, recordar
// ...): dictionary translation hands a verb to its rule before it translates
// it; the rule writes the Spanish construction into the word list itself
// when its case is present and answers SI, else NO.  The rows have the shape
// of zuntrad's verb rules: a one-argument rule gets the person code, a
// two-argument one also the attached pronoun part ("-lo", "'m"), "" outside
// a verb with attached pronouns.
#pragma once

#include "zuntrad/verb_rules.h"

namespace zuntradi {

// The table of this deliverable's verb rules.
zuntrad::VerbRuleTable TriVerbRules();

// The table dictionary translation consults: TriVerbRules() unless a test
// points it at a table of its own.
extern zuntrad::VerbRuleTable tri_verb_rules;

}  // namespace zuntradi
