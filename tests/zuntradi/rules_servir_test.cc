// fer servir with weak pronouns between its words: hacerlo servir becomes
// usarlo.
#include "zuntradi/rules_servir.h"

#include <gtest/gtest.h>

#include <string_view>

#include "catalan_fixture.h"

namespace zuntradi {
namespace {

class ServirTest : public testing::CatalanTest {};

TEST_F(ServirTest, AFormOfHacerWithItsPronounsBecomesUsar) {
  const struct {
    std::string_view text, want;  // the word list with the cursor, before and after
  } kCases[] = {
      {"hacerlo [servir]", "[usarlo]"},
      {"para hacerla [servir] casa", "para [usarla] casa"},
      {"Hacedlo [servir]", "[Usadlo]"},  // the person and the letter case of hacer
      {"HACEDLO [servir]", "[USADLO]"},
      {"hacer [servir]", "[usar]"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    const auto [handled, out] = Apply(TriReServir, c.text);
    EXPECT_TRUE(handled);
    EXPECT_EQ(c.want, out);
  }
}

TEST_F(ServirTest, ServirAfterAnyOtherWordIsTranslated) {
  const std::string_view kCases[] = {
      "comerlo [servir]",  // another verb
      "casa [servir]",
      "[servir]",
      "hacedlos casa [servir]",  // not next to it
  };
  for (const std::string_view text : kCases) {
    SCOPED_TRACE(text);
    const auto [handled, out] = Apply(TriReServir, text);
    EXPECT_FALSE(handled);
    EXPECT_EQ(text, out);
  }
}

}  // namespace
}  // namespace zuntradi
