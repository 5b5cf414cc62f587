// The pronoun hi is dropped, hi ha becomes hay and hi cap cabe.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "catalan_fixture.h"
#include "host/wordlist.h"
#include "zuntradi/rules.h"

namespace zuntradi {
namespace {

class PronounHiTest : public testing::CatalanTest {
 protected:
  // The rule at the cursor of `text`; the word list rendered with the cursor.
  std::string Rule(std::string_view text) {
    Load(text);
    EXPECT_TRUE(TriReHi()) << "hi never reaches dictionary translation";
    return host_.Render(true);
  }
};

TEST_F(PronounHiTest, HiHaBecomesHayAndHiCapCabe) {
  const struct {
    std::string_view text, want;
  } kCases[] = {
      {"casa [hi] ha casa", "casa [hay] casa"},
      {"[hi] ha casa", "[hay] casa"},
      {"[Hi] ha", "[Hay]"},
      {"[HI] ha", "[HAY]"},
      {"casa [hi] HA", "casa [hay]"},  // the letter case of hi decides
      // a plural of the existential haver is the Spanish singular
      {"casa [hi] han casa", "casa [hay] casa"},
      {"[Hi] havien casa", "[Había] casa"},
      {"casa [hi] cap", "casa [cabe]"},  // cabre, not the determiner cap
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.want, Rule(c.text));
  }
}

TEST_F(PronounHiTest, HiIsDroppedAndTheWordBeforeIsCurrent) {
  const struct {
    std::string_view text, want;
  } kCases[] = {
      {"casa [hi] cantar casa", "[casa] cantar casa"},
      {"casa [hi] havia", "[casa] havia"},  // another form of haver
      {"casa [hi] .", "[casa] ."},
      {"casa [hi]", "[casa]"},  // the last word
      {"casa [hi] HAVIA", "[casa] HAVIA"},
      {"casa [hi] han cantat", "[casa] han cantat"},  // the auxiliary of a participle
      // a capital of hi goes to a lower-case word after it
      {"casa . [Hi] cantar", "casa [.] Cantar"},
      {"casa . [Hi] Joan", "casa [.] Joan"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.want, Rule(c.text));
  }
}

TEST_F(PronounHiTest, AtTheStartTheCursorStandsBeforeTheFirstWord) {
  const struct {
    std::string_view text, want;
  } kCases[] = {
      {"[hi] cantar", "cantar"},
      {"[Hi] cantar", "Cantar"},
      {"[hi]", ""},  // the only word
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.want, Rule(c.text));
    EXPECT_EQ(-1, host::lspals.ipa);
  }
}

TEST_F(PronounHiTest, TheTranslationGoesOnAfterHi) {
  const struct {
    std::string_view text, want;
  } kCases[] = {
      {"el home hi menja", "el hombre come"},
      {"Hi menja el home", "Come el hombre"},  // the word after hi is translated
      {"hi ha cases", "hay casas"},
      {"el home hi", "el hombre"},
      {"hi", ""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.want, Run(c.text));
  }
}

}  // namespace
}  // namespace zuntradi
