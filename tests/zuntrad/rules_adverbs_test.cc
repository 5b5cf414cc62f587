#include "zuntrad/rules_adverbs.h"

#include <gtest/gtest.h>

#include <string_view>

#include "host/constants.h"
#include "idiom_dictionary.h"

namespace zuntrad {
namespace {

using host::SI;

class AdverbRulesTest : public testing::IdiomDictionaryTest {};

TEST_F(AdverbRulesTest, BienIsBenBeforeTheWordItModifies) {
  const struct {
    std::string_view text, want;
  } kCases[] = {
      {"[bien] bonito", "ben bonito"},   // an adjective
      {"[bien] llevado", "ben llevado"}, // a participle
      {"[bien] antes", "ben antes"},     // an adverb
      {"[bien] antes .", "bé antes ."},  // but antes or después before a mark: when, after the manner
      {"[bien] antes de", "ben antes de"},
      {"[bien] casa", "bé casa"},        // a noun
      {"porta [bien]", "porta bé"},      // the end of the text
      {"el [bien] bonito", "el bé bonito"},  // after the article: the noun, whatever follows
      {"o [bien] antes", "o bé antes"},  // o bien ... o bien: the conjunction, whatever follows
      {"o [bien] bonito", "o bé bonito"},
      {"[Bien] bonito", "Ben bonito"},   // in the word's letter case
      {"[BIEN]", "BÉ"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    Load(c.text);
    EXPECT_EQ(SI, TrReBien());
    EXPECT_EQ(c.want, host_.Render());
  }
  EXPECT_EQ("canta bé", Translate("canta bien"));  // the rule of the word "bien"
}

TEST_F(AdverbRulesTest, PuesIsPerqueOnlyWhereItGivesACause) {
  const struct {
    std::string_view text, want;
  } kCases[] = {
      {"no , [pues] no", "no , perquè no"},    // after a comma, its clause following: the cause
      {"no ; [pues] no", "no ; perquè no"},    // after a semicolon too
      {"es , [pues] , casa", "es , doncs , casa"},  // between commas: the consequence
      {"es [pues] casa", "es doncs casa"},     // inside the clause
      {"[Pues] no", "Doncs no"},               // at the head of the text
      {"no . [Pues] no", "no . Doncs no"},     // at the head of a sentence
      {"no , [PUES] no", "no , PERQUÈ no"},    // in the word's letter case
      {"vale , [pues] no", "vale , doncs no"},  // after a word that takes up what was said
      {"no . bueno , [pues] no", "no . bueno , doncs no"},
      {"no vale , [pues] no", "no vale , perquè no"},  // not opening its sentence
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    Load(c.text);
    EXPECT_EQ(SI, TrRePues());
    EXPECT_EQ(c.want, host_.Render());
  }
}

}  // namespace
}  // namespace zuntrad
