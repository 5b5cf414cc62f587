// The verb rules chosen by the infinitive: Spanish verbs whose translation
// depends on the words around them (tener que, echar de menos, dar + noun).
// Dictionary translation hands such a verb to its rule before anything
// else; the rule writes the translation into the word list itself when its
// case is present and answers SI, else NO.
#pragma once

#include <algorithm>
#include <span>
#include <string_view>
#include <variant>

namespace zuntrad {

// A verb rule given the person code of the verb form (VB_INF for the bare
// infinitive): deber, tener, cerrar.
using VerbRuleFn = bool (*)(std::string_view persona);
// A verb rule also given a pronoun text, "" when there is none.
using VerbRuleFnPro = bool (*)(std::string_view persona, std::string_view pro);

// What a two-argument rule receives as `pro` for a verb with enclitic
// pronouns (hacerlo, dándole), or that the enclitic stage has no row.
enum class EncliticPro {
  kPronounPart,  // the pronoun part as written, "lo" of hacerlo
  kCatalanForm,  // the pronoun's Catalan form (haber, seguir)
  kNoRow,        // the enclitic stage does not consult this row
};

struct VerbRule {
  std::string_view infinitive;  // the Spanish infinitive, compared exactly
  std::variant<VerbRuleFn, VerbRuleFnPro> rule;
  EncliticPro enclitic = EncliticPro::kPronounPart;
};

using VerbRuleTable = std::span<const VerbRule>;

// Every infinitive once, in ascending byte order.
constexpr bool IsVerbRuleTable(VerbRuleTable table) {
  return std::ranges::adjacent_find(table, std::ranges::greater_equal{}, &VerbRule::infinitive) ==
         table.end();
}

// The table of this deliverable's verb rules.
VerbRuleTable VerbRules();

// The table the verb stages of dictionary translation consult: VerbRules()
// unless a test points it at a table of its own.
extern VerbRuleTable verb_rules;

// Where dictionary translation consults the table.
enum class VerbPlace {
  kInfinitive,  // the word is an infinitive of the source forms (person VB_INF)
  kConjugated,  // one analysis of a conjugated form
  kEnclitic,    // one analysis of the verb part of a verb with enclitic pronouns
};

// Runs the rule of `infinitive` for `place`, if the table has one there:
// the person code, and for a two-argument rule "" (or, in the enclitic
// stage, `pronoun_part` or `catalan_form` as the row says).  Answers the
// rule's answer; NO when no row applies.
bool CallVerbRule(VerbRuleTable table, std::string_view infinitive, VerbPlace place, std::string_view persona,
                  std::string_view pronoun_part = {}, std::string_view catalan_form = {});

}  // namespace zuntrad
