// The relative què after a preposition takes the article of its antecedent
// noun: la casa en què, la casa en la que.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>

#include "catalan_fixture.h"
#include "zuntradi/rules.h"

namespace zuntradi {
namespace {

class RelativeQueTest : public testing::CatalanTest {
 protected:
  // The rule at the cursor of `text`, whose words before the cursor are
  // Spanish already; its answer and the word list rendered with the cursor.
  std::pair<bool, std::string> Rule(std::string_view text) {
    Load(text);
    const bool handled = TriReQue_3();
    return {handled, host_.Render(true)};
  }
};

TEST_F(RelativeQueTest, TheArticleOfTheAntecedentComesBeforeQue) {
  const struct {
    std::string_view text, want;
  } kCases[] = {
      {"la casa en [què]", "la casa en la [que]"},
      {"los hombres en [què]", "los hombres en los [que]"},
      {"las casas de [què]", "las casas de las [que]"},
      {"el hombre en [què] vive", "el hombre en el [que] vive"},
      {"un americano en [què]", "un americano en el [que]"},  // a noun or adjective counts as a noun
      {"el virus en [què]", "el virus en el [que]"},          // no gender and number: el
      // an adjective after the noun: the noun before it
      {"la casa bonita en [què]", "la casa bonita en la [que]"},
      // a de complement after the noun: the noun before it
      {"el hombre de casa en [què]", "el hombre de casa en el [que]"},
      {"el hombre De casa en [què]", "el hombre De casa en el [que]"},
      {"las abuelas de americano en [què]", "las abuelas de americano en las [que]"},
      // a comma that sets the relative clause off: the noun before it
      {"los hombres , en [què]", "los hombres , en los [que]"},
      {"la casa bonita , en [què]", "la casa bonita , en la [que]"},
      // each word in the letter case of què
      {"la casa en [Què]", "la casa en La [Que]"},
      {"LA CASA EN [QUÈ]", "LA CASA EN LA [QUE]"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    const auto [handled, out] = Rule(c.text);
    EXPECT_TRUE(handled);
    EXPECT_EQ(c.want, out);
  }
}

TEST_F(RelativeQueTest, WithoutAPrepositionAndANounQueIsLeftAsItIs) {
  const struct {
    std::string_view text, why;
  } kCases[] = {
      {"la casa [què]", "no preposition before it"},
      {"la casa tras [què]", "a preposition only in the low eight bits of its class"},
      {"[què] casa", "the first word"},
      {"en [què]", "no word before the preposition"},
      {"bonita en [què]", "an adjective with nothing before it"},
      {"Juan en [què]", "a proper noun"},
      {"la casa de bonita en [què]", "after an adjective the word before it, de, is the antecedent"},
      {"de casa en [què]", "a de complement with nothing before it"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.why);
    const auto [handled, out] = Rule(c.text);
    EXPECT_FALSE(handled);
    EXPECT_EQ(c.text, out);
  }
}

TEST_F(RelativeQueTest, TheTranslationCarriesTheArticleOn) {
  const struct {
    std::string_view text, want;
  } kCases[] = {
      {"la casa de què", "la casa de la que"},
      {"les cases de què", "las casas de las que"},
      {"de què", "de què"},  // no antecedent: left to the dictionary
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.want, Run(c.text));
  }
}

}  // namespace
}  // namespace zuntradi
