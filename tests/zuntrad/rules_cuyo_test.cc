#include <gtest/gtest.h>

#include <string>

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

TEST_F(CuyoRuleTest, TheCursorEndsOnQualBeforeTheWordThatEndedThePhrase) {
  Load("la casa [cuyo] coche es");
  EXPECT_EQ(SI, TrReCuyo());
  EXPECT_EQ("la casa el cotxe de la [qual] es", Rendered());
}

}  // namespace
}  // namespace zuntrad
