#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>

#include "catalan_fixture.h"
#include "zuntradi/rules.h"

namespace zuntradi {
namespace {

class TriReLosTest : public testing::CatalanTest {};

TEST_F(TriReLosTest, ANounAfterTheVerbMakesItAnIndirectObject) {
  const struct {
    std::string_view text, want;
  } kCases[] = {
      {"[menjar-los] pomes", "les"},
      {"[menjar-los] les pomes", "les"},          // past the article
      {"[menjar-los] ràpidament les pomes", "les"},  // and an adverb in -ment
      {"[menjar-los] les les les pomes", "los"},  // the noun only within three words
      {"[menjar-los] . pomes", "los"},            // a punctuation mark ends the search
      {"[menjar-los]", "los"},                    // so does the end of the text
      {"[menjar-los] cantar pomes", "los"},       // and a verb
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    Load(c.text);
    EXPECT_EQ((std::pair<std::string, std::string>{std::string(c.want), ""}), TriReLos("x", "y"));
    EXPECT_EQ(c.text, host_.Render(true)) << "only reads";
  }
}

class ArticleOrPronounTest : public testing::CatalanTest {};

TEST_F(ArticleOrPronounTest, ElIsTheArticleOrThePronounOfTheVerbAfterIt) {
  const struct {
    std::string_view text, want;
  } kCases[] = {
      {"[el] cantar", "[el] cantar"},    // an infinitive: the article
      {"[el] cantat", "[el] cantat"},    // a masculine participle
      {"[el] cantada", "[la] cantada"},  // a feminine one
      {"[el] ajuda", "[le] ajuda"},      // a finite verb of group-1 option 1
      {"[el] veu", "[lo] veu"},          // option 0
      {"[El] veu", "[Lo] veu"},
      {"[EL] veu", "[LO] veu"},
      {"[el] va veure", "[lo] va veure"},  // past the auxiliary, the verb after it decides
      {"[el] va ajudar", "[le] va ajudar"},
      {"[el] cantant", "[el] cantant"},  // a gerund takes no pronoun: the gender decides
      {"[el] ajudada", "[la] ajudada"},  // a word the dictionary holds as no verb is no verb
      // the article of the noun's gender
      {"[el] home", "[el] home"},
      {"[el] casa", "[la] casa"},
      {"[el] casa home", "[la] casa home"},  // the noun next decides alone
      {"[el] americà", "[el] americà"},
      {"[el] ràpid home", "[el] ràpid home"},  // a noun among the three words after it
      {"[el] ràpida casa", "[la] ràpida casa"},
      {"[el] ràpida de la casa", "[la] ràpida de la casa"},
      {"[el] ràpid . casa", "[el] ràpid . casa"},  // that search ends at punctuation
      {"[el] ràpid donar la casa", "[el] ràpid donar la casa"},  // and at a verb
      {"[el] ràpid que casa", "[el] ràpid que casa"},  // and at que, which opens a clause
      {"[el] nostre pica", "[el] nostre pica"},  // a verb after a possessive, a noun of the other gender only
      {"[el] xyz la casa", "[el] xyz la casa"},    // and is not made past a word the dictionary lacks
      {"[el] ràpida", "[la] ràpida"},              // no noun: the next word's gender
      {"[el] xyz", "[el] xyz"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    const auto [handled, out] = Apply(TriReEl, c.text);
    EXPECT_TRUE(handled);
    EXPECT_EQ(c.want, out);
  }
}

TEST_F(ArticleOrPronounTest, ElQueAfterAVerbSaysWhat) {
  const struct {
    std::string_view text, want;
  } kCases[] = {
      {"canta [el] que", "canta [lo] que"},
      {"canta ràpidament [el] que", "canta ràpidament [lo] que"},  // an adverb between
      {"home [el] que", "home [el] que"},                          // after a noun: the article
      {"canta que [el] que", "canta que [lo] que"},                // after a verb's que, which opens a clause
      {"home ràpidament [el] que", "home ràpidament [el] que"},    // an adverb after no verb
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    const auto [handled, out] = Apply(TriReEl, c.text);
    EXPECT_TRUE(handled);
    EXPECT_EQ(c.want, out);
  }
}

TEST_F(ArticleOrPronounTest, ElsBeforeAVerbAndANounIsTheIndirectObject) {
  const struct {
    std::string_view text, want;
  } kCases[] = {
      {"[els] dono pa", "[les] dono pa"},
      {"[els] dono les pomes", "[les] dono les pomes"},    // past an article
      {"[els] dono ràpidament pa", "[les] dono ràpidament pa"},  // an adverb
      {"[els] dono cantar pa", "[les] dono cantar pa"},    // a verb
      {"[Els] dono pa", "[Les] dono pa"},
      {"[els] dono les les les pa", "[les] dono les les les pa"},  // the noun within four words
      {"[els] dono les les les les pa", "[los] dono les les les les pa"},
      {"[els] dono , pa", "[los] dono , pa"},  // punctuation ends the search
      {"[els] dono de pa", "[los] dono de pa"},  // so does any other word
      {"[els] dono", "[los] dono"},
      {"[els] cal", "[les] cal"},              // a verb whose person is the indirect object
      {"[els] cal cantar", "[les] cal cantar"},
      {"[els] en cantar", "[les] en cantar"},  // before the partitive, the direct object
      {"[Els] n'ajudar", "[Les] n'ajudar"},
      {"[els] homes", "[los] homes"},  // no verb after it
      {"[ELS] homes", "[LOS] homes"},
      // the els hi of spoken Catalan: the verb after hi decides
      {"[els] hi dono pa", "[les] hi dono pa"},
      {"[els] hi cal", "[les] hi cal"},
      {"[els] hi dono", "se [los] hi dono"},  // nothing after it: els the object, hi the person given to
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    const auto [handled, out] = Apply(TriReEls, c.text);
    EXPECT_TRUE(handled);
    EXPECT_EQ(c.want, out);
  }
}

TEST_F(ArticleOrPronounTest, TheWordsThatDecideStandOnTheLineOfTheArticle) {
  const struct {
    bool (*rule)();
    std::string_view text, gaps, want;  // gaps: after each word, blank or L a line end
  } kCases[] = {
      {TriReEl, "[el] ràpid casa", "   ", "[la] ràpid casa"},
      {TriReEl, "[el] ràpid casa", " L ", "[el] ràpid casa"},  // the next line is a message of its own
      {TriReEls, "[els] dono pa", "   ", "[les] dono pa"},
      {TriReEls, "[els] dono pa", " L ", "[los] dono pa"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(::testing::Message() << c.text << " | " << c.gaps);
    Load(c.text);
    host_.Gaps(c.gaps);
    EXPECT_TRUE(c.rule());
    EXPECT_EQ(c.want, host_.Render(true));
  }
}

TEST_F(ArticleOrPronounTest, TheTranslationTakesTheRule) {
  const struct {
    std::string_view text, want;
  } kCases[] = {
      {"el veu", "lo ve"},
      {"els menja pomes", "les come manzanas"},
      {"el home", "el hombre"},
      {"el ràpida casa", "la rápida casa"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.want, Run(c.text));
  }
}

}  // namespace
}  // namespace zuntradi
