#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "host/constants.h"
#include "host/zungl.h"
#include "rules_fixture.h"
#include "zuntrad/rules_relatives.h"

namespace zuntrad {
namespace {

using host::SI;

class CuyoRuleTest : public testing::RulesTest {};

TEST_F(CuyoRuleTest, ThePossessedPhraseIsFollowedByTheAntecedentsQual) {
  const struct {
    std::string text, want;
  } kCases[] = {
      {"la casa cuyo coche es", "la casa el cotxe de la qual és"},
      {"los coches cuyas casas come", "els cotxes les cases dels quals menja"},
      // A feminine article after "de" belongs to a complement: passed over.
      {"el libro de la casa cuyo coche es", "el llibre de la casa el cotxe del qual és"},
      {"cuya casa es", "la casa del qual és"},  // nothing before: el
      // No determiner before: the noun before the relative tells.
      {"coches cuyas casas come", "cotxes les cases dels quals menja"},
      {"la casa Cuya casa", "la casa La casa de la qual"},  // the text ends in the phrase
      {"la casa CUYO COCHE es", "la casa EL COTXE DE LA QUAL és"},  // the case of the last word
      {"la casa cuyo es", "la casa el de la qual és"},  // the phrase ends at once
      {"la casa cuyo coche de motivo es", "la casa el cotxe de motiu de la qual és"},  // de goes with it
      {"la casa cuyo coche casa es", "la casa el cotxe de la qual casa és"},  // a second noun ends it
      {"la casa cuyo coche el motivo", "la casa el cotxe de la qual el motiu"},  // and a Spanish article
      {"la casa cuyo coche no lo come", "la casa el cotxe de la qual no el menja"},  // before its verb
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.want, Translated(c.text));
  }
}

// In a list of messages the line before is another message: its article
// marks no antecedent, and the noun before the relative tells.
TEST_F(CuyoRuleTest, AnArticleOnTheLineBeforeMarksNoAntecedent) {
  const struct {
    std::string_view gaps, want;
  } kCases[] = {
      {" n    ", "la casa cotxes les cases de els [quals] come"},
      {"      ", "la casa cotxes les cases de la [qual] come"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.gaps);
    Load("la casa cotxes [cuyas] casas come");
    host_.Gaps(c.gaps);
    EXPECT_EQ(SI, TrReCuyo());
    EXPECT_EQ(c.want, Rendered());
  }
}

TEST_F(CuyoRuleTest, TheCursorEndsOnQualBeforeTheWordThatEndedThePhrase) {
  Load("la casa [cuyo] coche es");
  EXPECT_EQ(SI, TrReCuyo());
  EXPECT_EQ("la casa el cotxe de la [qual] es", Rendered());
}

}  // namespace
}  // namespace zuntrad
