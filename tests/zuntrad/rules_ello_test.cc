// The first-pass rule on "de ello" after a verb whose complement takes "de".
// The words before the cursor are Catalan, as the rule finds them.
#include <gtest/gtest.h>

#include <string>

#include "host/constants.h"
#include "host/zungl.h"
#include "rules_fixture.h"
#include "zuntrad/rules_ello.h"

namespace zuntrad {
namespace {

using host::NO;
using host::SI;
using host::zungl;

class ElloRuleTest : public testing::RulesTest {};

TEST_F(ElloRuleTest, DeElloIsThePronounEnByTheVerbForm) {
  const struct {
    std::string text, want;
    bool applied;
  } kCases[] = {
      {"Pere parla de [ello]", "Pere en [parla]", SI},      // a conjugated verb
      {"Pere abusa de [ello]", "Pere [n'abusa]", SI},       // elided before a vowel
      {"parla de [ello]", "en [parla]", SI},                // nothing before the verb
      {"Parla de [ello]", "En [parla]", SI},                // the capital moves to the pronoun
      {"Abusa de [ello]", "[N'abusa]", SI},
      {"PARLA DE [ELLO]", "EN [PARLA]", SI},
      {"fa parlat de [ello]", "en fa [parlat]", SI},        // the auxiliary of a participle
      {"és parlat de [ello]", "n'és [parlat]", SI},
      {"parlar de [ello]", "[parlar-ne]", SI},              // an infinitive
      {"menja parlar de [ello]", "menja [parlar-ne]", SI},  // a verb before it stays
      {"parlant de [ello]", "[parlant-ne]", SI},            // a gerund
      {"PARLAR DE [ELLO]", "[PARLAR-NE]", SI},
      {"beure de [ello]", "[beure'n]", SI},                 // after a final vowel
      // A verb form before a conjugated verb is no auxiliary (la casa parla:
      // casa is also a form of casar).
      {"menja parla de [ello]", "menja en [parla]", SI},
      {"menja de [ello]", "menja de [ello]", NO},           // a verb without a de complement
      {"casa de [ello]", "casa de [ello]", NO},
      {"parla en [ello]", "parla en [ello]", NO},           // not de
      {"de [ello]", "de [ello]", NO},
      {"[ello]", "[ello]", NO},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    Load(c.text);
    EXPECT_EQ(c.applied, TrReEllo());
    EXPECT_EQ(c.want, Rendered());
    if (!c.applied) {
      EXPECT_EQ("", zungl.sustfrcorr);
    }
  }
}

TEST_F(ElloRuleTest, WholeTranslations) {
  const struct {
    std::string text, want;
  } kCases[] = {
      {"Pedro habla de ello", "Pedro en parla"},
      {"Pedro abusa de ello", "Pedro n'abusa"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.want, Translated(c.text));
  }
}

}  // namespace
}  // namespace zuntrad
