/*
 * Checks two rules that choose another Catalan verb by the company the Spanish one keeps: ocurrir
 * becomes acudir after a pronoun group such as se li, and desarrollar becomes exercir beside
 * activitat or actividad. The rules look back over words already in Catalan and ahead over words
 * still in Spanish, and replace the verb alone. When they refuse, the verb is left for the
 * dictionary, as the test through Translate shows.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "host/constants.h"
#include "host/zungl.h"
#include "verb_idiom_dictionary.h"
#include "zuntrad/rules_verbs_phrases.h"

namespace zuntrad {
namespace {

using host::NO;
using host::SI;
using host::zungl;

using Rule = bool (*)(std::string_view, std::string_view);

class VerbContextRulesTest : public testing::VerbIdiomTest {};

// The words before the verb are Catalan, as the first pass has written them.
TEST_F(VerbContextRulesTest, TheWordsAroundTheVerbChooseTheCatalanVerb) {
  // For ocurrir, es or se and a second weak pronoun must both stand before the verb, with a form
  // of haver allowed in between: "li [ocurre]" and "se casa [ocurre]" are refused. The auxiliary
  // may also be joined to the pronoun, as in m'ha.
  const struct {
    Rule rule;
    // For desarrollar, looking back, que, es, se and ha may stand between activitat and the verb,
    // but another word such as casa breaks the link. Looking ahead, actividad may follow directly
    // or after una or las, while el before it makes the rule refuse.
    std::string_view text, persona, want;
    bool applied;
  } kCases[] = {
      {TrReOcurrir, "se li [ocurre]", "PRI3", "se li [acut]", SI},
      {TrReOcurrir, "se li [ocurre]", "PRI6", "se li [acut]", SI},  // by the word, whatever the person
      // The tables know no "acuden": their own form of the word's person.
      {TrReOcurrir, "se li [ocurren]", "PRI3", "se li [acudeixen]", SI},
      {TrReOcurrir, "se li [ocurrió]", "PPS3", "se li va [acudir]", SI},  // a verb of two words
      {TrReOcurrir, "es li [ocurre]", "PRI3", "es li [acut]", SI},  // the group not yet put right
      {TrReOcurrir, "se le [ocurre]", "PRI3", "se le [acut]", SI},  // a Spanish pronoun left
      {TrReOcurrir, "se li ha [ocurrido]", "PART1", "se li ha [acudit]", SI},
      {TrReOcurrir, "Se li ha [ocurrido]", "PART1", "Se li ha [acudit]", SI},
      {TrReOcurrir, "se m'ha [ocurrido]", "PART1", "se m'ha [acudit]", SI},
      {TrReOcurrir, "se li [OCURRE]", "PRI3", "se li [ACUT]", SI},
      {TrReOcurrir, "se li [Ocurre]", "PRI3", "se li [Acut]", SI},
      {TrReOcurrir, "se M'Ha [ocurrido]", "PART1", "se M'Ha [ocurrido]", NO},  // no "'h"
      {TrReOcurrir, "li [ocurre]", "PRI3", "li [ocurre]", NO},
      {TrReOcurrir, "se casa [ocurre]", "PRI3", "se casa [ocurre]", NO},
      {TrReOcurrir, "[ocurre] que", "PRI3", "[ocurre] que", NO},
      {TrReOcurrir, "se li [ocurres]", "PRI2", "se li [ocurres]", NO},  // acudir has no such form
      {TrReDesarrollar, "activitat [desarrolla]", "PRI3", "activitat [exerceix]", SI},
      {TrReDesarrollar, "activitats que [desarrollan]", "PRI6", "activitats que [exerceixen]", SI},
      {TrReDesarrollar, "activitat es [desarrolla]", "PRI3", "activitat es [exerceix]", SI},
      {TrReDesarrollar, "activitat ha [desarrollado]", "PART1", "activitat ha [exercit]", SI},
      {TrReDesarrollar, "ACTIVITAT que es [desarrolla]", "PRI3", "ACTIVITAT que es [exerceix]", SI},
      {TrReDesarrollar, "Activitats se ha [desarrollado]", "PART1", "Activitats se ha [exercit]", SI},
      {TrReDesarrollar, "activitat que se ha [desarrollado]", "PART1", "activitat que se ha [exercit]", SI},
      {TrReDesarrollar, "activitat [desarrolló]", "PPS3", "activitat va [exercir]", SI},
      {TrReDesarrollar, "activitat casa [desarrolla]", "PRI3", "activitat casa [desarrolla]", NO},
      {TrReDesarrollar, "activitat que casa [desarrolla]", "PRI3", "activitat que casa [desarrolla]", NO},
      {TrReDesarrollar, "[desarrolla] actividades", "PRI3", "[exerceix] actividades", SI},
      {TrReDesarrollar, "[desarrolla] una actividad", "PRI3", "[exerceix] una actividad", SI},
      {TrReDesarrollar, "[desarrollar] las actividades", "INF", "[exercir] las actividades", SI},
      {TrReDesarrollar, "[desarrolla] el actividad", "PRI3", "[desarrolla] el actividad", NO},
      {TrReDesarrollar, "[desarrolla] medios", "PRI3", "[desarrolla] medios", NO},
      {TrReDesarrollar, "[desarrollas] actividades", "PRI2", "[desarrollas] actividades", NO},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    Load(c.text);
    // The mark has to survive success and refusal alike, which differs from the complement rules,
    // where a refusal empties this register.
    zungl.sustfrcorr = "earlier";
    EXPECT_EQ(c.applied, c.rule(c.persona, ""));
    EXPECT_EQ(c.want, Rendered());
    EXPECT_EQ("earlier", zungl.sustfrcorr);  // the phrase registers are not used
  }
}

// The same text gives "se li [acut]" in the table above, so the option alone causes the refusal.
// It has to be set before the rule is called.
TEST_F(VerbContextRulesTest, OcurrirIsLeftAloneUnderTheOptionOfTheDemonstratives) {
  zungl.optdemostra = true;
  Load("se li [ocurre]");
  EXPECT_EQ(NO, TrReOcurrir("PRI3", ""));
  EXPECT_EQ("se li [ocurre]", Rendered());
}

// The first two rows differ just in the object: una actividad brings in exercir, while medios
// leaves the dictionary's desenvolupar. Actividad is still Spanish when the rule looks ahead and
// becomes activitat later in the run.
TEST_F(VerbContextRulesTest, TheTranslationRunReachesTheRules) {
  const struct {
    std::string_view text, want;
  } kCases[] = {
      {"desarrolla una actividad", "exerceix una activitat"},
      {"desarrolla medios", "desenvolupa mitjans"},
      {"ocurre que", "ocorre que"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.want, Translate(c.text));
  }
}

}  // namespace
}  // namespace zuntrad
