// The conjunctions que and perquè and the preposition per.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "catalan_fixture.h"
#include "host/zungl.h"
#include "zuntradi/rules.h"

namespace zuntradi {
namespace {

class ConjunctionTest : public testing::CatalanTest {};

// The words before que are Spanish already, those after it Catalan.
TEST_F(ConjunctionTest, QueTakesThePrepositionOfTheVerbBefore) {
  const struct {
    std::string_view text, want;
  } kCases[] = {
      {"ayuda [que] canti", "ayuda a [que] canti"},  // a verb marked a3
      {"ayuda [que] canta", "ayuda a [que] canta"},  // whatever the mood after it
      {"trata [que] canta", "trata de [que] canta"},  // de3
      {"trata ayer [que] canta", "trata ayer de [que] canta"},  // with an adverb between
      {"trata lentamente [que]", "trata lentamente de [que]"},
      {"ayuda [Que] canti", "ayuda A [que] canti"},  // the capital on the first word
      {"ayuda [QUE] canti", "ayuda A [QUE] canti"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    const auto [handled, out] = Apply(TriReQue, c.text);
    EXPECT_TRUE(handled);
    EXPECT_EQ(c.want, out);
  }
}

TEST_F(ConjunctionTest, DelQueAfterAComparisonOrAVerbIsDeLoQue) {
  const struct {
    std::string_view text, want;
  } kCases[] = {
      {"canta más del [que] canti", "canta más de lo [que] canti"},
      {"canta mejor del [que] canti", "canta mejor de lo [que] canti"},
      {"es menos bonito del [que] canti", "es menos bonito de lo [que] canti"},  // the adjective it grades
      {"es peor DEL [QUE] canti", "es peor DE LO [QUE] canti"},
      {"canta del [que] canti", "canta de lo [que] canti"},  // a verb, no noun to take up
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    const auto [handled, out] = Apply(TriReQue, c.text);
    EXPECT_TRUE(handled);
    EXPECT_EQ(c.want, out);
  }
  const struct {
    std::string_view text, why;
  } kLeft[] = {
      {"más casa del [que] canti", "a noun between: del que takes it up"},
      {"la casa del [que] canti", "a noun after its article"},
      {"bonito del [que] canti", "an adjective with no comparative before it"},
      {"canta mejor de [que] canti", "no del"},
  };
  for (const auto& c : kLeft) {
    SCOPED_TRACE(c.why);
    const auto [handled, out] = Apply(TriReQue, c.text);
    EXPECT_FALSE(handled);
    EXPECT_EQ(c.text, out);
  }
}

TEST_F(ConjunctionTest, OtherwiseQueIsLeftToTheDictionary) {
  const struct {
    std::string_view text, why;
  } kCases[] = {
      {"[que] canti", "the first word"},
      {"casa [que] canti", "no verb before it"},
      {"trata casa [que] canta", "a word other than an adverb between the verb and que"},
      {"canta [que] canta", "a verb of neither class before an indicative"},
      {"canta [que] canti", "nor before a subjunctive"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.why);
    const auto [handled, out] = Apply(TriReQue, c.text);
    EXPECT_FALSE(handled);
    EXPECT_EQ(c.text, out);
  }
}

TEST_F(ConjunctionTest, PerqueIsTheCauseOrThePurposeByTheVerbAfterIt) {
  const struct {
    std::string_view text, want;
  } kCases[] = {
      {"[perquè] cantava", "[porque] cantava"},  // the indicative: the cause
      {"[perquè] canto", "[porque] canto"},
      {"[perquè] cantà", "[porque] cantà"},
      {"[perquè] canti", "para [que] canti"},  // the subjunctive: the purpose
      {"[perquè] el home canti", "para [que] el home canti"},
      {"[perquè] casa casa m'ajudi", "para [que] casa casa m'ajudi"},  // an elided word further on
      {"[perquè] casa casa casa casa casa casa casa canti", "para [que] casa casa casa casa casa casa casa canti"},
      // an imperative spelt as the indicative reads as it, one spelt as the
      // subjunctive alone as the subjunctive
      {"[perquè] canta", "[porque] canta"},
      {"[perquè] tingues", "para [que] tingues"},
      {"[perquè] cantar", "[porque] cantar"},   // any other form: the cause
      {"[perquè] , canti", "[porque] , canti"},  // a comma, semicolon or full stop before the verb
      {"[perquè] ; canti", "[porque] ; canti"},
      {"[perquè] . canti", "[porque] . canti"},
      {"[perquè] : canti", "para [que] : canti"},  // other punctuation is passed over
      {"[Perquè] canti", "Para [que] canti"},
      {"[PERQUÈ] canti", "PARA [QUE] canti"},
      {"[Perquè] cantava", "[Porque] cantava"},
      // The verb of a relative clause after a noun is passed over for the
      // one after it; alone, it decides.
      {"[perquè] casa que canti canto", "[porque] casa que canti canto"},
      {"[perquè] casa que canto canti", "para [que] casa que canto canti"},
      {"[perquè] casa que canti", "para [que] casa que canti"},
      {"[perquè] casa que canti , canto", "para [que] casa que canti , canto"},
      {"[perquè] que canti", "para [que] que canti"},  // no noun before que
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    const auto [handled, out] = Apply(TriRePerque, c.text);
    EXPECT_TRUE(handled);
    EXPECT_EQ(c.want, out);
  }
  for (const std::string_view text : {"[perquè]", "[perquè] casa", "[perquè] casa casa casa casa casa casa casa casa canti"}) {
    SCOPED_TRACE(text);
    const auto [handled, out] = Apply(TriRePerque, text);
    EXPECT_FALSE(handled) << "no verb within eight words";
    EXPECT_EQ(text, out);
  }
}

TEST_F(ConjunctionTest, PerBeforeAnInfinitiveIsParaInTheCentralVariety) {
  const struct {
    std::string_view variety, text, want;
  } kCases[] = {
      {"c", "[per] cantar", "[para] cantar"},
      {"c", "[Per] cantar", "[Para] cantar"},
      {"c", "[per] cantant", "[per] cantant"},  // no infinitive
      {"c", "[per] casa", "[per] casa"},
      {"c", "[per]", "[per]"},
      {"v", "[per] cantar", "[per] cantar"},
  };
  const std::string variety = host::zungl.modalitat;
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.variety) + " " + std::string(c.text));
    host::zungl.modalitat = std::string(c.variety);
    const auto [handled, out] = Apply(TriRePer, c.text);
    EXPECT_EQ(c.text != c.want, handled);
    EXPECT_EQ(c.want, out);
  }
  host::zungl.modalitat = variety;
}

// After massa and the word it grades, per and its contractions with the
// article name the goal that measures the excess: para.
TEST_F(ConjunctionTest, PerAfterMassaIsPara) {
  const struct {
    std::string_view text, want;
    bool (*rule)();
  } kCases[] = {
      {"demasiado largo [per] casa", "demasiado largo [para] casa", TriRePer},
      {"demasiados casas [per] casa", "demasiados casas [para] casa", TriRePer},
      {"Demasiado largo [pel] home", "Demasiado largo para [el] home", TriRePel},
      {"DEMASIADO LARGO [PELS] HOMES", "DEMASIADO LARGO PARA [LOS] HOMES", TriRePel},
      // no massa before the word graded: the dictionary's por el
      {"muy largo [pel] home", "muy largo [pel] home", TriRePel},
      {"demasiado [pel] home", "demasiado [pel] home", TriRePel},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    const auto [handled, out] = Apply(c.rule, c.text);
    EXPECT_EQ(c.text != c.want, handled);
    EXPECT_EQ(c.want, out);
  }
}

}  // namespace
}  // namespace zuntradi
