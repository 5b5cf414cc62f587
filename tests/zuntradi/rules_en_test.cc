// The word en: the preposition, al before an infinitive, or the weak
// pronoun, dropped.
#include <gtest/gtest.h>

#include <string_view>

#include "catalan_fixture.h"
#include "host/wordlist.h"
#include "zuntradi/rules.h"

namespace zuntradi {
namespace {

class WordEnTest : public testing::CatalanTest {};

TEST_F(WordEnTest, ThePrepositionStaysAndAlComesBeforeAnInfinitive) {
  const struct {
    std::string_view text, want;
  } kCases[] = {
      {"[en] casa", "[en] casa"},        // a noun
      {"[en] ràpid", "[en] ràpid"},      // an adjective
      {"[en] americà", "[en] americà"},  // a noun or adjective
      {"[en] xyz", "[en] xyz"},          // no verb form
      {"[en] cantant", "[en] cantant"},  // a gerund
      {"[en] cantat", "[en] cantat"},    // a participle
      {"[en] cantada", "[en] cantada"},
      {"[en]", "[en]"},
      {"[en] cantar", "[al] cantar"},
      {"[En] cantar", "[Al] cantar"},
      {"[EN] cantar", "[AL] cantar"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    const auto [handled, out] = Apply(TriReEn, c.text);
    EXPECT_TRUE(handled);
    EXPECT_EQ(c.want, out);
  }
}

TEST_F(WordEnTest, BeforeAnyOtherVerbFormThePronounIsDropped) {
  const struct {
    std::string_view text, want;
  } kCases[] = {
      // the cursor on the word before, so that the verb is translated next
      {"casa [en] canto", "[casa] canto"},
      {"casa [en] menja la ràpida", "[casa] menja la ràpida"},  // no noun right after the article
      {"casa [en] menja casa", "[casa] menja casa"},             // no article
      {"casa . [En] menja", "casa [.] Menja"},                   // the capital goes to the verb
      // before an article and a noun the verb is translated, the article
      // becomes the possessive in its number and letter case
      {"casa [en] menja la poma", "casa come [su] poma"},
      {"casa [en] menja les pomes", "casa come [sus] pomes"},
      {"casa [en] menja el home", "casa come [su] home"},
      {"casa [en] menja Els homes", "casa come [Sus] homes"},
      {"casa [En] menja LA poma", "casa Come [SU] poma"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    const auto [handled, out] = Apply(TriReEn, c.text);
    EXPECT_TRUE(handled);
    EXPECT_EQ(c.want, out);
  }
}

TEST_F(WordEnTest, FirstInTheTextTheVerbAfterItIsStillTranslated) {
  for (const std::string_view text : {"[en] menja", "[En] menja"}) {
    SCOPED_TRACE(text);
    const auto [handled, out] = Apply(TriReEn, text);
    EXPECT_TRUE(handled);
    EXPECT_EQ(text.substr(1, 1) == "E" ? "Menja" : "menja", out);
    EXPECT_EQ(-1, host::lspals.ipa) << "the cursor before the first word";
  }
  const struct {
    std::string_view text, want;
  } kCases[] = {
      {"en menja", "come"},
      {"En menja", "Come"},
      {"En menja la poma", "Come su manzana"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.want, Run(c.text));
  }
}

TEST_F(WordEnTest, TheTranslationTakesTheRule) {
  const struct {
    std::string_view text, want;
  } kCases[] = {
      {"en cantar", "al cantar"},
      {"el home en menja les pomes", "el hombre come sus manzanas"},
      {"en casa", "en casa"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.want, Run(c.text));
  }
}

}  // namespace
}  // namespace zuntradi
