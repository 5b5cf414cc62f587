// The Catalan article and possessive become the Spanish possessive alone:
// el meu llibre, mi libro.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "catalan_fixture.h"
#include "host/constants.h"
#include "zuntradi/rules.h"

namespace zuntradi {
namespace {

class PossessiveTest : public testing::CatalanTest {
 protected:
  // The rule at the cursor of `text`, whose words before the cursor are
  // Spanish already; its answer and the word list rendered with the cursor.
  std::pair<bool, std::string> Rule(std::string_view text) {
    Load(text);
    const bool handled = TriReElSeuEtc();
    return {handled, host_.Render(true)};
  }
};

TEST_F(PossessiveTest, TheArticleGoesAndThePossessiveIsShort) {
  const struct {
    std::string_view text, want;
  } kCases[] = {
      {"el [meu] home", "[mi] home"},
      {"la [meva] casa", "[mi] casa"},    {"la [meua] casa", "[mi] casa"},
      {"los [meus] homes", "[mis] homes"}, {"las [meves] cases", "[mis] cases"},
      {"lo [teu] home", "[tu] home"},     {"le [teu] home", "[tu] home"},
      {"las [teues] cases", "[tus] cases"},
      {"les [seus] homes", "[sus] homes"},  // els read as the pronoun
      {"la [seva] casa", "[su] casa"},    {"la [seua] casa", "[su] casa"},
      {"de el [seu] home", "de [su] home"},
      {"al [seu] ràpid home", "a [su] ràpid home"},  // a contraction keeps its preposition
      {"del [vostre] home", "de [vuestro] home"},
      {"Al [meu] home", "A [mi] home"},
      {"el [seu]", "[su]"},               // the last word of the text
      {"el [seu] ràpid", "[su] ràpid"},   // an adjective
      {"el [SEU] home", "[SU] home"},     // in the possessive's letter case
      {"El [seu] home", "[Su] home"},     // the capital of the article that began the sentence
      {"EL [seu] home", "[su] home"},
      // nostre and vostre, their plural of both genders by the article
      {"el [nostre] home", "[nuestro] home"}, {"la [vostra] casa", "[vuestra] casa"},
      {"los [nostres] homes", "[nuestros] homes"}, {"las [nostres] cases", "[nuestras] cases"},
      {"las [vostres] cases", "[vuestras] cases"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    const auto [handled, out] = Rule(c.text);
    EXPECT_EQ(host::SI, handled);
    EXPECT_EQ(c.want, out);
  }
}

TEST_F(PossessiveTest, OtherwiseNothingChanges) {
  const struct {
    std::string_view text, why;
  } kCases[] = {
      {"el [meu] .", "a stop mark after it"},
      {"el [meu] ,", "a comma"},
      {"el [meu] )", "a closing bracket"},
      {"el [meu] !", "an exclamation mark"},
      {"el [meu] de casa", "a preposition after it"},
      {"el [meu] ràpidament", "a word in -ment, an adverb"},
      {"[meu] home", "the first word"},
      {"les [seves] cases", "les before a feminine plural"},
      {"les [meues] cases", "les before a feminine plural"},
      {"las [teus] homes", "las before a masculine plural"},
      {"la [seu] home", "la before a masculine singular"},
      {"un [meu] home", "no article"},
      {"el [meu] canta", "a verb form after it: the possessive is a pronoun"},
      {"el [nostre] pica", "a verb form that is a noun of the other gender only"},
      {"el [vostres] home", "el before a plural of both genders"},
      {"al [seva] casa", "al before a feminine"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.why);
    const auto [handled, out] = Rule(c.text);
    EXPECT_EQ(host::NO, handled);
    EXPECT_EQ(c.text, out);
  }
}

TEST_F(PossessiveTest, TheTranslationDropsTheArticle) {
  const struct {
    std::string_view text, want;
  } kCases[] = {
      {"el meu home", "mi marido"},  // el meu home is the husband
      {"La seva àvia", "Su abuela"},
      {"les seves cases", "sus casas"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.want, Run(c.text));
  }
}

}  // namespace
}  // namespace zuntradi
