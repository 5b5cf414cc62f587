// The first-pass rules that leave names as the Spanish source writes them:
// the official gazette, a signature block, Buenos Aires and the words with
// an apostrophe, and the slash notations of both numbers and of "jefe".
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/constants.h"
#include "host/wordlist.h"
#include "host/zungl.h"
#include "rules_fixture.h"
#include "utf8.h"
#include "zuntrad/rules_names.h"
#include "zuntrad/rules_slash.h"

namespace zuntrad {
namespace {

using host::NO;
using host::SI;
using host::zungl;

using NameRulesTest = testing::RulesTest;

// Gives the italica mark of every word in host::lspals.colTx, in text order, so a test compares
// the whole text at once and also sees words that must stay at 0.
std::vector<int> ItalicMarks() {
  std::vector<int> marks;
  for (const auto& word : host::lspals.colTx) marks.push_back(word.italica);
  return marks;
}

// The match needs all four words up to "Estado" but ignores their letter case, and each word keeps
// the case it was written in. On SI the cursor moves from the first word of the name to the last,
// and those four words get mark 1. In the first row the "de" that follows stays at 0, so the marks
// read 1, 1, 1, 1, 0. On NO neither the cursor nor any mark changes.
TEST_F(NameRulesTest, TheGazetteKeepsItsNameInItalics) {
  const struct {
    std::string text, want;
    bool applied;
    std::vector<int> italics;
  } kCases[] = {
      {"[Boletín] Oficial del Estado de", "Boletín Oficial del [Estado] de", SI, {1, 1, 1, 1, 0}},
      {"[boletín] OFICIAL Del estado", "boletín OFICIAL Del [estado]", SI, {1, 1, 1, 1}},
      {"[Boletín] Oficial del", "[Boletín] Oficial del", NO, {0, 0, 0}},
      {"[Boletín] Oficial de la Provincia", "[Boletín] Oficial de la Provincia", NO, {0, 0, 0, 0, 0}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing_host::Shown(c.text));
    Load(c.text);
    EXPECT_EQ(c.applied, TrReBOE());
    EXPECT_EQ(testing_host::Shown(c.want), testing_host::Shown(Rendered()));
    EXPECT_EQ(c.italics, ItalicMarks());
  }
  // A word already marked keeps its own mark.
  Load("[Boletín] Oficial del Estado");
  // Index 1 is "Oficial". The 2 differs both from the unmarked 0 and from the 1 the rule writes,
  // so an overwritten mark would show in the result.
  host::lspals.colTx[1].italica = 2;
  EXPECT_EQ(SI, TrReBOE());
  EXPECT_EQ((std::vector<int>{1, 2, 1, 1}), ItalicMarks());
}

// "la", "casa" and the final "casa" read the same in both languages, so the expected text equals
// the input and only a translated word of the name could break the match.
TEST_F(NameRulesTest, TheNameIsLeftUntranslatedByAWholeRun) {
  EXPECT_EQ(testing_host::Shown("la casa Boletín Oficial del Estado casa"),
            testing_host::Shown(Translated("la casa Boletín Oficial del Estado casa")));
}

// In these texts the brackets around a word mark the cursor, while the separate "]" is a word of
// the text. The rule wants exact capitals and that closing bracket as the very next word. It never
// changes the text, so the return value alone tells the rows apart.
TEST_F(NameRulesTest, FirmasInCapitalsBeforeABracketStays) {
  const struct {
    std::string text;
    bool applied;
  } kCases[] = {
      {"[FIRMAS] ]", SI},
      {"[Firmas] ]", NO},
      {"[firmas] ]", NO},
      {"[FIRMAS] x", NO},
      {"[FIRMAS]", NO},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    Load(c.text);
    EXPECT_EQ(c.applied, TrReFirmas());
    EXPECT_EQ(c.text, Rendered());
  }
}

// Both words must match in exact letter case. On SI nothing is rewritten, but the cursor moves on
// to "Aires", so neither word is left for translation. The last row has no word after the cursor,
// which must give NO.
TEST_F(NameRulesTest, BuenosAiresStaysAsWritten) {
  const struct {
    std::string text, want;
    bool applied;
  } kCases[] = {
      {"en [Buenos] Aires", "en Buenos [Aires]", SI},
      {"[BUENOS] AIRES", "[BUENOS] AIRES", NO},
      {"[Buenos] aires", "[Buenos] aires", NO},
      {"[Buenos] días", "[Buenos] días", NO},
      {"[Buenos]", "[Buenos]", NO},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing_host::Shown(c.text));
    Load(c.text);
    EXPECT_EQ(c.applied, TrReBuenos());
    EXPECT_EQ(testing_host::Shown(c.want), testing_host::Shown(Rendered()));
  }
}

// The answer is SI in every row, even where the word stays as it was. Only the elided letter is
// lowered: "D'AIGUA" becomes "d'AIGUA" and keeps its other capitals. The capital stays at the
// start of the text and after a full stop.
TEST_F(NameRulesTest, AWordWithAnApostropheStaysAndItsElidedCapitalIsLowered) {
  const struct {
    std::string text, want;
  } kCases[] = {
      {"en [L'Hospitalet]", "en [l'Hospitalet]"},
      {"en [D'AIGUA]", "en [d'AIGUA]"},
      {"en [l'Hospitalet]", "en [l'Hospitalet]"},
      {"en [O'Donnell]", "en [O'Donnell]"},  // no elided word
      {"en [rock'n'roll]", "en [rock'n'roll]"},
      // A sentence begins with its capital.
      {"[L'Escala] es", "[L'Escala] es"},
      {"casa . [L'Escala]", "casa . [L'Escala]"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    Load(c.text);
    EXPECT_EQ(SI, TrReApoTop());
    EXPECT_EQ(c.want, Rendered());
  }
  EXPECT_EQ("la casa en l'Hospitalet", Translated("la casa en L'Hospitalet"));
  EXPECT_EQ("L'Hospitalet", Translated("L'Hospitalet"));
}

// The words before the slash are already Catalan, those after it still Spanish. After "al" the
// pair "a los" shrinks to "s"; after "per el" the two words before the slash also merge into
// "pel", so "per EL / LOS" goes from four words to three. The ending takes its capitals from
// "los". A feminine "las", or "el" without "per" before it, gives NO.
TEST_F(NameRulesTest, TheSlashOfAContractedArticleOfBothNumbers) {
  const struct {
    std::string text, want;
    bool applied;
  } kCases[] = {
      {"al [/] a los casa", "al / [s] casa", SI},
      {"al [/] a los", "al / [s]", SI},  // "los" the last word
      {"AL [/] A LOS", "AL / [S]", SI},
      {"per el [/] los", "pel / [s]", SI},
      {"Per el [/] los", "pel / [s]", SI},  // the case of "el"
      {"per EL [/] LOS", "PEL / [S]", SI},
      {"el [/] los", "el [/] los", NO},
      {"al [/] a las", "al [/] a las", NO},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    Load(c.text);
    EXPECT_EQ(c.applied, TrReBarraLos());
    EXPECT_EQ(c.want, Rendered());
  }
  // The slash goes through the rules on figure tokens in a whole run.
  EXPECT_EQ("al / s casa", Translated("al / a los casa"));
}

// On SI the slash and the ending are removed and the cursor stays on the one word left, which
// follows the case of "jefe": "Jefe / a" gives "Cap". The ending must be a separate small "a",
// even after "JEFE".
TEST_F(NameRulesTest, JefeWithAFeminineEndingIsCap) {
  const struct {
    std::string text, want;
    bool applied;
  } kCases[] = {
      {"[jefe] / a de", "[cap] de", SI},
      {"[JEFE] / a", "[CAP]", SI},
      {"el [Jefe] / a", "el [Cap]", SI},
      {"[jefe] / A", "[jefe] / A", NO},  // a capital A is no ending
      {"[jefe] / as", "[jefe] / as", NO},
      {"[jefe] de", "[jefe] de", NO},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    Load(c.text);
    EXPECT_EQ(c.applied, TrReJefe());
    EXPECT_EQ(c.want, Rendered());
  }
}

}  // namespace
}  // namespace zuntrad
