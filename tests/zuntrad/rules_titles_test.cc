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

// EE. UU. is the Catalan EUA; its last point stays only where the text ends.
TEST_F(TitleRulesTest, EEUUIsEUAInThePlaceOfItsFourWords) {
  const struct {
    std::string text, want;
    bool applied;
  } kCases[] = {
      {"a [EE] . UU . el", "a [EUA] el", SI},        // inside a sentence: the point goes
      {"( [EE] . UU . , internacional", "( [EUA] , internacional", SI},
      {"a [EE] . UU .", "a [EUA] .", SI},             // the end of the text: it ends the sentence
      {"a [ee] . uu . el", "a [EUA] el", SI},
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
