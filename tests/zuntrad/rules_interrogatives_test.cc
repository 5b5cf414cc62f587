// The first-pass rules on the interrogative cuál and on quien after a name.
#include <gtest/gtest.h>

#include <string>

#include "host/constants.h"
#include "host/zungl.h"
#include "rules_fixture.h"
#include "zuntrad/rules_relatives.h"

namespace zuntrad {
namespace {

using host::NO;
using host::SI;

class InterrogativeRulesTest : public testing::RulesTest {};

TEST_F(InterrogativeRulesTest, CualTakesItsNumberAndTheGenderOfTheWordItAsksAbout) {
  const struct {
    std::string text, want;
  } kCases[] = {
      {"[cuál]", "[quin]"},                       // nothing after it
      {"[cuáles]", "[quins]"},
      {"[cuál] come", "[quin] come"},             // a verb gives no gender
      {"[cuál] es la casa", "[quina] es la casa"},  // verb and article passed over
      {"[cuáles] casas", "[quines] casas"},
      {"[cuál] casas", "[quina] casas"},          // the number is the trigger's
      {"[cuáles] casa", "[quines] casa"},
      {"[cuáles] coches", "[quins] coches"},
      {"[cuál] fácil casa", "[quin] fácil casa"},  // the first word that qualifies
      {"[cuál] lo come", "[quin] lo come"},       // a pronoun qualifies
      {"[cuál] es de la casa", "[quin] es de la casa"},  // four places on: not reached
      {"[Cuál] es la casa", "[Quina] es la casa"},
      {"[CUÁLES] CASAS", "[QUINES] CASAS"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    Load(c.text);
    EXPECT_EQ(SI, TrReCual());
    EXPECT_EQ(c.want, Rendered());
  }
}

TEST_F(InterrogativeRulesTest, QuienAfterANameAndACommaIsElQual) {
  const struct {
    std::string text, want;
    bool applied;
  } kCases[] = {
      {"Pere , [quien] come", "Pere , el [qual] come", SI},      // a name held as written
      {"Pedro , [quien] come", "Pedro , el [qual] come", SI},    // a name kept from Spanish
      {"Marta , [quien] come", "Marta , la [qual] come", SI},  // a feminine name
      {"Pere , [Quien] come", "Pere , El [qual] come", SI},
      {"Pere , [QUIEN] come", "Pere , EL [QUAL] come", SI},
      {"la casa , [quien] come", "la casa , [quien] come", NO},  // a common noun
      {"Pere [quien] come", "Pere [quien] come", NO},              // no comma
      {", [quien] come", ", [quien] come", NO},                     // nothing two places back
      {"[quien] come", "[quien] come", NO},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    Load(c.text);
    EXPECT_EQ(c.applied, TrReQuien());
    EXPECT_EQ(c.want, Rendered());
  }
}

TEST_F(InterrogativeRulesTest, WholeTranslations) {
  const struct {
    std::string text, want;
  } kCases[] = {
      {"Pedro , quien come", "Pedro , el qual menja"},
      {"Marta , quien come", "Marta , la qual menja"},
      {"cuál es la casa", "quina és la casa"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.want, Translated(c.text));
  }
}

}  // namespace
}  // namespace zuntrad
