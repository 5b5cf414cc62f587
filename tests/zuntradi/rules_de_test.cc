// The contractions al and als, the preposition de and des de.
#include <gtest/gtest.h>

#include <string_view>

#include "catalan_fixture.h"
#include "zuntradi/rules.h"

namespace zuntradi {
namespace {

class PrepositionDeTest : public testing::CatalanTest {};

TEST_F(PrepositionDeTest, AlWhereSomethingIsBecomesEnAndTheArticle) {
  const struct {
    std::string_view text, want;
  } kCases[] = {
      {"canta [al] mercat", "canta en [el] mercat"},
      {"canta [al] escoles", "canta en [las] escoles"},  // the noun after it gives gender and number
      {"canta [als] mercats", "canta en [los] mercats"},  // an alternative plural: its plain plural's
      {"canta [al] Japó", "canta en [el] Japó"},
      {"canta [al] Girona", "canta en [el] Girona"},  // no gender and number: el; a place name by its low bits
      {"canta ayer [al] mercat", "canta ayer en [el] mercat"},
      // after the noun phrase of a verb that is not of going somewhere
      {"canta casa [al] mercat", "canta casa en [el] mercat"},
      {"canta la casa roja [al] mercat", "canta la casa roja en [el] mercat"},
      {"[Al] Japó", "En [el] Japó"},
      {"[AL] Japó", "EN [EL] Japó"},
      {"casa , [al] Japó", "casa , en [el] Japó"},
      {"casa . [al] mercat", "casa . en [el] mercat"},
      {"[Al] home , canta", "En [el] home , canta"},  // any noun at the head of a sentence
      {"senta [al] café", "senta en [el] café"},  // the seat of sentarse, whatever noun
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    const auto [handled, out] = Apply(TriReAl, c.text);
    EXPECT_TRUE(handled);
    EXPECT_EQ(c.want, out);
  }
}

TEST_F(PrepositionDeTest, AlStaysOtherwise) {
  const struct {
    std::string_view text, why;
  } kCases[] = {
      {"llega [al] mercat", "after a verb of going somewhere"},
      {"fue [al] mercat", "a form of ser spelt as one of ir"},
      {"casa [al] mercat", "after a noun"},
      {"llega la casa [al] mercat", "after the noun phrase of a verb of going somewhere"},
      {"canta viaje [al] mercat", "after a noun of going somewhere"},
      {"canta 2 [al] mercat", "after a figure"},
      {"canta uno , casa [al] mercat", "no verb in its clause"},
      {"[Al] mercat li canta", "opening a clause with the dative li, which the phrase doubles"},
      {"canta [al] home", "a noun that is no noun of place"},
      {"[al]", "nothing after it"},
      {"[Al] final , canta", "a noun of a set phrase of time or place"},
      {"senta [al] sol", "the sun after sentarse"},
      {"senta [al] final", "a noun of a set phrase of place after sentarse"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.why);
    const auto [handled, out] = Apply(TriReAl, c.text);
    EXPECT_FALSE(handled);
    EXPECT_EQ(c.text, out);
  }
}

TEST_F(PrepositionDeTest, DeIsDroppedOrJoinsTheArticle) {
  const struct {
    std::string_view text, want;
  } kCases[] = {
      // a verb marked de1 before an infinitive: the cursor back on the verb
      {"intenta [de] cantar", "[intenta] cantar"},
      {"casa intenta [de] cantar", "casa [intenta] cantar"},
      // de el before a masculine singular word
      {"canta [de] el home", "canta [del] home"},
      {"[De] el home", "[Del] home"},
      {"intenta [de] el home", "intenta [del] home"},  // no infinitive after the verb of de1
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    const auto [handled, out] = Apply(TriReDe, c.text);
    EXPECT_TRUE(handled);
    EXPECT_EQ(c.want, out);
  }
}

TEST_F(PrepositionDeTest, DeStaysOtherwise) {
  const struct {
    std::string_view text, why;
  } kCases[] = {
      {"intenta [de] casa", "no infinitive after it"},
      {"canta [de] cantar", "a verb not marked de1"},
      {"el intenta [de] cantar", "the noun that a verb of de1 spells, after a determiner"},
      {"[de] el casa", "a feminine word after the article"},
      {"[de] el homes", "a plural word"},
      {"[de] el xyz", "a word the dictionary does not know"},
      {"[de]", "nothing after it"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.why);
    const auto [handled, out] = Apply(TriReDe, c.text);
    EXPECT_FALSE(handled);
    EXPECT_EQ(c.text, out);
  }
}

// des and dins take the de after them in: "desde", "dentro de".
TEST_F(PrepositionDeTest, DesAndDinsTakeTheDeIn) {
  const struct {
    bool (*rule)();
    std::string_view text, want;
  } kCases[] = {
      {TriReDes, "[des] de casa", "[desde] casa"},
      {TriReDes, "[Des] de casa", "[Desde] casa"},
      {TriReDes, "[DES] de casa", "[DESDE] casa"},
      {TriReDes, "[des] DE casa", "[desde] casa"},  // the letter case of des
      // an elided de: the word loses it and keeps the letter case of the whole
      {TriReDes, "[des] d'ahir", "[desde] ahir"},
      {TriReDes, "[Des] d'ahir", "[Desde] ahir"},
      {TriReDes, "[des] D'AHIR", "[desde] AHIR"},
      // two words for dins, the cursor on the last word written
      {TriReDins, "[dins] de casa", "dentro [de] casa"},
      {TriReDins, "[Dins] de casa", "Dentro [de] casa"},
      {TriReDins, "[dins] d'ahir", "dentro [de] ahir"},
      // dins with nothing after it in its clause is the adverb
      {TriReDins, "[dins]", "[dentro]"},
      {TriReDins, "[Dins] i fora", "[Dentro] i fora"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    const auto [handled, out] = Apply(c.rule, c.text);
    EXPECT_TRUE(handled);
    EXPECT_EQ(c.want, out);
  }
  const struct {
    bool (*rule)();
    std::string_view text;
  } kLeft[] = {{TriReDes, "[des] casa"}, {TriReDes, "[des]"}, {TriReDins, "[dins] casa"}};
  for (const auto& c : kLeft) {
    SCOPED_TRACE(c.text);
    const auto [handled, out] = Apply(c.rule, c.text);
    EXPECT_FALSE(handled);
    EXPECT_EQ(c.text, out);
  }
}

TEST_F(PrepositionDeTest, TheTranslationTakesTheRules) {
  const struct {
    std::string_view text, want;
  } kCases[] = {
      {"des de casa", "desde casa"},
      {"des d'ahir", "desde ayer"},
      {"intenta de cantar", "intenta cantar"},
      {"canta al mercat", "canta en el mercado"},
      {"arriba al mercat", "llega al mercado"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.want, Run(c.text));
  }
}

// The elided de goes as the word de does, before the infinitive of a verb
// marked de1, the weak pronouns written against it or not.
TEST_F(PrepositionDeTest, TheTranslationDropsAnElidedDe) {
  const struct {
    std::string_view text, want;
  } kCases[] = {
      {"intenta de cantar", "intenta cantar"},
      {"intenta d'arribar", "intenta llegar"},
      {"canta d'arribar", "canta de llegar"},  // a verb not marked de1
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.want, Run(c.text));
  }
}

}  // namespace
}  // namespace zuntradi
