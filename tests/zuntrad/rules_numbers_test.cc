// The first-pass rules on figures: ordinal signs, the abbreviation of
// "número", volume codes, the article before a year of the 2000s, "metros"
// and "número".  The words before the cursor of a loaded text are Catalan,
// the cursor word and the words after it Spanish.
#include <gtest/gtest.h>

#include <string>

#include "host/constants.h"
#include "host/zungl.h"
#include "rules_fixture.h"
#include "utf8.h"
#include "zuntrad/rules_numbers.h"

namespace zuntrad {
namespace {

using host::NO;
using host::SI;
using host::zungl;

class NumberRulesTest : public testing::RulesTest {
 protected:
  ~NumberRulesTest() override {
    zungl.optacc = false;
    zungl.optquinto = 0;
    zungl.modalitat = "c";
  }
  void Valencian(bool optacc = false, int optquinto = 0) {
    zungl.modalitat = "v";
    zungl.optacc = optacc;
    zungl.optquinto = optquinto;
  }
};

TEST_F(NumberRulesTest, TheMasculineOrdinalEndingFollowsTheOptions) {
  const struct {
    std::string number, want;
    std::string modalitat;
    bool optacc = false;
    int optquinto = 0;
  } kCases[] = {
      {"1", "r", "v"}, {"2", "n", "v"}, {"3", "r", "v"}, {"4", "t", "v"},
      {"1", "r", "c"},  // no option changes the first four
      {"5", "è", "c"},
      {"5", "è", "v", true},
      {"9", "è", "v", true, 1},  // the accents before optquinto
      {"5", "é", "v", false, 1},
      {"8", "é", "v", false, 1},
      {"5", "t", "v"}, {"6", "t", "v"}, {"7", "m", "v"}, {"8", "u", "v"},
      {"9", "é", "v"},
      {"21", "é", "v"},  // compared as a whole text
      {"01", "é", "v"},
      {"1.000", "é", "v"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing_host::Shown(c.number + " " + c.modalitat));
    zungl.modalitat = c.modalitat;
    zungl.optacc = c.optacc;
    zungl.optquinto = c.optquinto;
    EXPECT_EQ(c.want, MasculineOrdinalEnding(c.number));
  }
}

TEST_F(NumberRulesTest, ANumberTextIsFiguresWithPointsAndCommas) {
  for (const std::string text : {"1", "1.000", "2,5", "01"}) {
    SCOPED_TRACE(text);
    EXPECT_TRUE(IsNumberText(text));
  }
  for (const std::string text : {"", ".", "1a", "n", "-1"}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(IsNumberText(text));
  }
}

TEST_F(NumberRulesTest, ASignOfItsOwnBecomesTheOrdinalEnding) {
  const struct {
    std::string text, want;
  } kCases[] = {
      {"1 . [º]", "1 [r]"},  // the point between figure and sign goes
      {"1 [º]", "1 [r]"},
      {"2 [º]", "2 [n]"},
      {"3 . [º] piso", "3 [r] piso"},
      {"4 [º]", "4 [t]"},
      {"5 [º]", "5 [è]"},  // the central forms
      {"1.000 [º]", "1.000 [è]"},
      {"a . [º]", "a . [º]"},  // no figure: the point and the sign stay
      {"x [º]", "x [º]"},
      {"[º]", "[º]"},  // the first word of the text
      {"x [ª]", "x [a]"},
      {"2 . [ª]", "2 [a]"},
      {"2 [ª]", "2 [a]"},
      // The abbreviation of "número", in the letter case of its "n".
      {"n . [º] 3", "núm. [3]"},
      {"N . [º] 3", "Núm. [3]"},
      {"el N [º] 3", "el Núm. [3]"},
      {"el n [º]", "el [núm.]"},  // the last word: the cursor stays on it
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing_host::Shown(c.text));
    Load(c.text);
    EXPECT_EQ(SI, TrReAbrNum());
    EXPECT_EQ(testing_host::Shown(c.want), testing_host::Shown(Rendered()));
  }
}

TEST_F(NumberRulesTest, ASignWrittenOnAFigureBecomesTheOrdinalEnding) {
  const struct {
    std::string text, want;
  } kCases[] = {
      {"[1º]", "[1r]"},   {"[2º]", "[2n]"}, {"[5º]", "[5è]"},
      {"[2ª]", "[2a]"},   {"[nº]", "[núm.]"},
      {"[Nº]", "[núm.]"},  // written from the dictionary form
      {"[xº]", "[x]"},     // neither a figure nor "n"
      {"[xª]", "[xa]"},
      {"[º]", "[º]"},  // the sign alone is the other rule's
      {"[12]", "[12]"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing_host::Shown(c.text));
    Load(c.text);
    TrReAbrNum2();
    EXPECT_EQ(testing_host::Shown(c.want), testing_host::Shown(Rendered()));
  }
}

TEST_F(NumberRulesTest, AVolumeCodeBecomesTheOrdinalOfItsNumber) {
  const struct {
    std::string text, want;
    bool applied;
  } kCases[] = {
      {"casa 3 . [ [VOL] ] x", "casa [3r] x", SI},
      {". 3 . [ [VOL] ]", ". [3r]", SI},
      {"casa 3 . [ [VOL] ] x 002", "casa [3r.] x 002", SI},
      {"casa 10 . [ [VAL] ]", "casa [10a]", SI},
      {". 4 . [ [VOL] ]", ". [4t]", SI},
      {". 5 . [ [VOL] ]", ". [5t]", SI},
      {". 9 . [ [VOL] ]", ". [9é]", SI},
      {". 2 . [ [VOL] ]", ". [2n]", SI},
      {"3 . [ [vol] ]", "3 . [ [vol] ]", NO},  // the code is written in capitals
      {"3 . [ [Val] ]", "3 . [ [Val] ]", NO},
      {"x . [ [VOL] ]", "x . [ [VOL] ]", NO},  // no number
      {"3 . [ [VOL] x", "3 . [ [VOL] x", NO},  // no bracket after it
      {"[VOL] ]", "[VOL] ]", NO},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing_host::Shown(c.text));
    Load(c.text);
    EXPECT_EQ(c.applied, TrReBOECod());
    EXPECT_EQ(testing_host::Shown(c.want), testing_host::Shown(Rendered()));
  }
}

TEST_F(NumberRulesTest, AYearOfThe2000sTakesTheContractedArticleInValencian) {
  const struct {
    std::string text, want;
  } kCases[] = {
      {"maig de [2005]", "maig del [2005]"},
      {"maig De [2005]", "maig Del [2005]"},
      {"a [2010]", "al [2010]"},  // the walk stops at the start of the text
      {"de 1999 a [2005]", "del 1999 al [2005]"},
      {"de 1999 , [2005]", "del 1999 , [2005]"},
      {"de [2005]", "de [2005]"},                      // no month before it
      {"de 1998 x 1999 [2005]", "de 1998 x 1999 [2005]"},  // a year ends the walk
      {"de 1998 a b c d [2005]", "de 1998 a b c d [2005]"},  // beyond four words
      {"maig de [1999]", "maig de [1999]"},
      {"maig de [20051]", "maig de [20051]"},
      {"[2005]", "[2005]"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    Valencian();
    Load(c.text);
    TrRe2000();
    EXPECT_EQ(c.want, Rendered());
  }
  zungl.modalitat = "c";  // the central forms keep the plain preposition
  for (const std::string text : {"maig de [2005]", "a [2010]", "de 1999 a [2005]"}) {
    SCOPED_TRACE(text);
    Load(text);
    TrRe2000();
    EXPECT_EQ(text, Rendered());
  }
}

TEST_F(NumberRulesTest, MetrosAfterAFigureIsMetres) {
  const struct {
    std::string text, want;
    bool applied;
  } kCases[] = {
      {"10 [metros]", "10 [metres]", SI},
      {"10 [METROS]", "10 [METRES]", SI},
      {"2.5 [metros]", "2.5 [metres]", SI},
      {"els [metros]", "els [metros]", NO},
      {"[metros]", "[metros]", NO},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    Load(c.text);
    EXPECT_EQ(c.applied, TrReMetros());
    EXPECT_EQ(c.want, Rendered());
  }
}

TEST_F(NumberRulesTest, NumeroIsNombreBeforeAPluralAndNumeroBeforeAFigure) {
  const struct {
    std::string text, want;
    bool applied;
  } kCases[] = {
      {"el [número] de casas", "el [nombre] de casas", SI},
      {"[Número] de casas", "[Nombre] de casas", SI},
      {"el [número] 5", "el [número] 5", SI},
      {"el [NÚMERO] 5", "el [NÚMERO] 5", SI},
      {"el [número] último de casas", "el [nombre] último de casas", SI},  // an adjective between
      {"el [número] comprado de casas", "el [nombre] comprado de casas", SI},  // a participle between
      {"el [número] último de casa", "el [número] último de casa", NO},  // singular
      {"el [número] aquí de casas", "el [número] aquí de casas", NO},  // no adjective between
      {"el [número] de casa", "el [número] de casa", NO},  // singular
      {"el [número] de xyzzy", "el [número] de xyzzy", NO},  // not known
      {"el [número]", "el [número]", NO},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing_host::Shown(c.text));
    Load(c.text);
    EXPECT_EQ(c.applied, TrReNumero());
    EXPECT_EQ(testing_host::Shown(c.want), testing_host::Shown(Rendered()));
  }
}

TEST_F(NumberRulesTest, WholeRuns) {
  const struct {
    std::string text, want;
    std::string modalitat = "c";
  } kCases[] = {
      {"el 1 º coche", "el 1 r cotxe"},
      {"la 2 . ª casa", "la 2 a casa"},
      {"el 1 . º coche", "el 1 r cotxe"},
      {"n . º 3", "núm. 3"},
      {"10 metros", "10 metres"},
      {"el número de casas", "el nombre de cases"},
      {"enero de 2005", "gener de 2005"},
      {"enero de 2005", "gener del 2005", "v"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing_host::Shown(c.text));
    zungl.modalitat = c.modalitat;
    EXPECT_EQ(testing_host::Shown(c.want), testing_host::Shown(Translated(c.text)));
  }
}

}  // namespace
}  // namespace zuntrad
