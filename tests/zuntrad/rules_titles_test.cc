#include <gtest/gtest.h>

#include <string>

#include "host/constants.h"
#include "host/zungl.h"
#include "rules_fixture.h"
#include "zuntrad/rules_titles.h"

namespace zuntrad {
namespace {

using host::NO;
using host::SI;
using host::zungl;

class TitleRulesTest : public testing::RulesTest {
 protected:
  ~TitleRulesTest() override {
    zungl.optacc = false;
    zungl.optdemostra = false;
  }
};

TEST_F(TitleRulesTest, DosIsDuesBeforeAFeminineWord) {
  const struct {
    std::string text, want;
    bool optdemostra = false;
  } kCases[] = {
      {"dos casas", "dues cases"},
      {"Dos casas", "Dues cases"},
      {"dos coches", "dos cotxes"},
      {"dos", "dos"},                          // nothing after it
      // A feminine determiner before it tells the gender of a noun it
      // leaves understood (the hour: son las dos); a feminine whole after
      // de tells the gender of what is counted.
      {"las dos", "les dues"},
      {"Las dos", "Les dues"},
      {"dos de las casas", "dues de les cases"},
      {"dos de los coches", "dos dels cotxes"},
      {"dos casas", "dos cases", true},        // the Valencian demonstratives write dos
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    zungl.optdemostra = c.optdemostra;
    EXPECT_EQ(c.want, Translated(c.text));
  }
}

TEST_F(TitleRulesTest, IgualBeforeANounIsElMateix) {
  const struct {
    std::string text, want;
  } kCases[] = {
      {"igual casa", "la mateixa casa"},
      {"igual coche", "el mateix cotxe"},
      {"iguales coches", "els mateixos cotxes"},
      {"IGUAL CASA", "LA MATEIXA CASA"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.want, Translated(c.text));
  }
  Load("[igual] difícil");  // no noun after it: dictionary translation
  EXPECT_EQ(NO, TrReIgual());
  EXPECT_EQ("[igual] difícil", Rendered());
}

TEST_F(TitleRulesTest, VdIsVosteWrittenOutAndItsPointGoes) {
  const struct {
    std::string text, want;
    bool optacc = true;
  } kCases[] = {
      {"[vd] . come", "[Vostè] come"},        // the first word: a capital
      {"casa . [vd] . come", "casa . [Vostè] come"},
      {"come [Vd] . aquí", "come [vostè] aquí"},  // inside a sentence, in small letters
      {"come [VD] .", "come [vostè]"},
      {"[vd] . come", "[Vosté] come", false},  // the closed accent without the option
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    zungl.optacc = c.optacc;
    Load(c.text);
    EXPECT_EQ(SI, TrReVd());
    EXPECT_EQ(c.want, Rendered());
  }
  Load("[vd] come");  // no point: not the abbreviation
  EXPECT_EQ(NO, TrReVd());
  EXPECT_EQ("[vd] come", Rendered());
}

// EE. UU. is the Catalan EUA, with the article the country's name takes after a
// preposition; its last point stays where it also ends the sentence.
TEST_F(TitleRulesTest, EEUUIsEUAInThePlaceOfItsFourWords) {
  const struct {
    std::string text, want;
    bool applied;
  } kCases[] = {
      {"a [EE] . UU . el", "a els [EUA] el", SI},        // inside a sentence: the point goes
      {"( [EE] . UU . , internacional", "( [EUA] , internacional", SI},  // no preposition: no article
      {"a [EE] . UU .", "a els [EUA] .", SI},             // the end of the text: it ends the sentence
      {"a [EE] . UU . Es", "a els [EUA] . Es", SI},      // and so it does before a capital
      {"a [ee] . uu . el", "a els [EUA] el", SI},
      {"los [EE] . UU . el", "los [EUA] el", SI},        // the article written: none added
      {"[EE] . UU . es", "[EUA] es", SI},
      {"des de [EE] . UU . el", "des de els [EUA] el", SI},  // the last word of des de
      {"[EE] UU", "[EE] UU", NO},                     // without the points
      {"[EE] . UU el", "[EE] . UU el", NO},          // no point after UU
      {"[EE] . AA . el", "[EE] . AA . el", NO},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    Load(c.text);
    EXPECT_EQ(c.applied, TrReEEUU());
    EXPECT_EQ(c.want, Rendered());
  }
}

}  // namespace
}  // namespace zuntrad
