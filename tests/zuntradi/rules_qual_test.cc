// The relative qual: the possessive cuyo, and que after por, en and a.
#include <gtest/gtest.h>

#include <string_view>

#include "catalan_fixture.h"
#include "zuntradi/rules.h"

namespace zuntradi {
namespace {

// Adds nothing to the fixture; it only gives these tests a suite name of their own. In every text
// the square brackets mark the word at the cursor, both in the input and in the expected result.
class RelativeQualTest : public testing::CatalanTest {};

// The words before the relative are Spanish already.
TEST_F(RelativeQualTest, ThePossessiveRelativeIsCuyo) {
  // Gender and number come from the noun after the article, not from qual: "la abuela el hombre de
  // las [quals]" gives cuyo, for hombre, although "las quals" is feminine plural. The article
  // becomes the form of cuyo, the preposition, its article and qual all go, and the cursor steps
  // back to the last word before them, so that a following canta comes next.
  const struct {
    std::string_view text, want;
  } kCases[] = {
      {"el hombre la abuela del [qual]", "el hombre cuya [abuela]"},
      {"el hombre la abuela del [qual] canta", "el hombre cuya [abuela] canta"},
      {"el hombre la abuela de la [qual]", "el hombre cuya [abuela]"},
      {"el hombre las casas del [qual]", "el hombre cuyas [casas]"},
      {"la abuela el hombre de las [quals]", "la abuela cuyo [hombre]"},
      {"la casa los hombres del [qual]", "la casa cuyos [hombres]"},
      {"el hombre , los hombres del [quals]", "el hombre , cuyos [hombres]"},  // a comma after the antecedent
      {"hombre la abuela rápida del [qual]", "hombre cuya abuela [rápida]"},  // the words between stay
      {"la casa el hombre la abuela del [qual]", "la casa el hombre cuya [abuela]"},  // the nearest article
      // the letter case of the article
      {"el hombre La abuela del [qual]", "el hombre Cuya [abuela]"},
      {"EL HOMBRE LA ABUELA DEL [QUAL]", "EL HOMBRE CUYA [ABUELA]"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    const auto [handled, out] = Apply(TriReQual, c.text);
    EXPECT_TRUE(handled);
    EXPECT_EQ(c.want, out);
  }
}

TEST_F(RelativeQualTest, AfterPorEnAndATheRelativeIsQue) {
  // With cosa after it, "por la qual" takes the neuter lo and cosa is dropped; without cosa the
  // article stays as it was, as in "por la [que]".
  const struct {
    std::string_view text, want;
  } kCases[] = {
      {"por la [qual] cosa", "por lo [que]"},
      {"por la [Qual] cosa", "por Lo [Que]"},  // the letter case of qual
      {"POR LA [QUAL] COSA", "POR LO [QUE]"},
      {"por la [qual]", "por la [que]"},
      {"por el [qual] canta", "por el [que] canta"},
      {"en la [qual]", "en la [que]"},
      {"en las [quals]", "en las [que]"},  // que in the singular
      {"al [qual]", "al [que]"},
      {"a los [quals]", "a los [que]"},
      {"en la [QUAL]", "en la [QUE]"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    const auto [handled, out] = Apply(TriReQual, c.text);
    EXPECT_TRUE(handled);
    EXPECT_EQ(c.want, out);
  }
}

TEST_F(RelativeQualTest, OtherwiseQualIsLeftToTheDictionary) {
  // The first row differs from a cuyo case only in lacking a noun before "la casa".
  const struct {
    std::string_view text, why;
  } kCases[] = {
      {"la casa de la [qual]", "no noun before the article: the plain relative of which"},
      {"canta la casa de la [qual]", "a verb before the article"},
      {"por la casa de la [qual]", "after de never que"},
      {"la abuela del [qual]", "nothing before the article"},
      {"casa la del [qual]", "an article two words back does not count"},
      {"del [qual]", "no article"},
      {"la [qual]", "after an article alone"},
      {"[qual]", "the first word"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.why);
    const auto [handled, out] = Apply(TriReQual, c.text);
    EXPECT_FALSE(handled);
    // The input doubles as the expected output, so a refused rule must leave both the words and
    // the cursor where they were.
    EXPECT_EQ(c.text, out);
  }
}

}  // namespace
}  // namespace zuntradi
