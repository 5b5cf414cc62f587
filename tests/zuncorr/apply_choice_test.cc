#include "zuncorr/apply_choice.h"

#include "checker_fixture.h"
#include "host/errors.h"
#include "host/wordlist.h"
#include "zuncorr/window.h"
#include "zungen/cursor.h"

namespace zuncorr {
namespace {

using host::lspals;
using host::zungl;

class ApplyChoiceTest : public testing::CheckerTest {
 protected:
  // The document as the check left it when it stopped: window and record
  // loaded at the cursor.
  void Stop(std::string_view text, int funcorract) {
    host_.Load(text);
    zungl.funcorract = funcorract;
    zungen::DamePalabra(0);
    CoInfCompl();
  }
};

TEST_F(ApplyChoiceTest, ChoiceWrittenByTheCheckThatReported) {
  const struct {
    std::string_view text;  // [ ] marks the cursor
    int funcorract;
    std::string_view palalt;
    int prnpals;            // weak-pronoun registers, for CORR_USO_PRON
    std::string_view prpronok;
    std::string_view want;  // [ ] marks the cursor afterwards
    std::size_t words;
  } kCases[] = {
      {"la casa [casa] blanca", host::CORR_PAL_DUPLICADA, "casa", 0, "", "la casa [blanca]", 3},
      {"anem a el [mercat]", host::CORR_CONTRACCION, "al", 0, "", "anem [al] mercat", 3},
      {"a [el]", host::CORR_CONTRACCION, "al", 0, "", "a [el]", 2},  // no word two back
      {"la [escola] és", host::CORR_APOSTROFE, "l'escola", 0, "", "[l'escola] és", 2},
      {"del [home] alt", host::CORR_APOSTROFE, "de l'home", 0, "", "de [l'home] alt", 3},
      {"[lescola] és", host::CORR_APOSTROFE, "l'escola", 0, "", "[l'escola] és", 2},
      // No apostrophe in the choice: the general rule.
      {"[l'universitat] és", host::CORR_APOSTROFE, "la universitat", 0, "",
       "[la] universitat és", 3},
      {"la [xzy] casa", host::CORR_PAL_NO_RECONOCIDA, "", 0, "", "la [casa]", 2},
      {"el [Cotxo] blau", host::CORR_PAL_NO_RECONOCIDA, "Cotxe", 0, "", "el [Cotxe] blau", 3},
      // Three words: the first over the word, the other two after it as one.
      {"[perquè] no", host::CORR_VB, "per a què", 0, "", "[per] a què no", 3},
      // Weak-pronoun groups, the cursor on the verb.
      {"me [agrada]", host::CORR_USO_PRON, "m'agrada", -1, "m'", "[m'agrada]", 1},
      {"Me [agrada] molt", host::CORR_USO_PRON, "m'agrada", -1, "m'", "[M'agrada] molt", 2},
      {"se [menja]", host::CORR_USO_PRON, "es menja", -1, "es", "es [menja]", 2},
      {"se me [cau]", host::CORR_USO_PRON, "em cau", -2, "em", "em [cau]", 2},
      {"[s'fa] així", host::CORR_USO_PRON, "es fa", 0, "es", "[es] fa així", 3},
      {"[donar-se]", host::CORR_USO_PRON, "donar-se'n", 0, "-se'n", "[donar-se'n]", 1},
      {"[s'estima] molt", host::CORR_USO_PRON, "t'estima", 0, "t'", "[t'estima] molt", 2},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.text) + " <- " + std::string(c.palalt));
    Stop(c.text, c.funcorract);
    zungl.prnpals = c.prnpals;
    zungl.prpronok = std::string(c.prpronok);
    SubstituirPalabra(c.palalt);
    EXPECT_EQ(c.want, host_.Render(true));
    EXPECT_EQ(c.words, lspals.colTx.size());
    if (c.funcorract == host::CORR_USO_PRON) {
      EXPECT_GE(zungl.prnpals, 1);
    }
  }
}

TEST_F(ApplyChoiceTest, ForeignWordSwitchesItsItalicMark) {
  Stop("un [software] nou", host::CORR_MOTESTR);
  SubstituirPalabra("");  // the text is not used: nothing is deleted
  EXPECT_EQ("[un] software nou", host_.Render(true));
  EXPECT_EQ(1, lspals.colTx[1].italica);
  zungen::DamePalabra(1);
  SubstituirPalabra("qualsevol");
  EXPECT_EQ(0, lspals.colTx[1].italica);
  EXPECT_EQ("[un] software nou", host_.Render(true));
}

TEST_F(ApplyChoiceTest, RunOfWordsReplacedAndCheckingResumesBeforeIt) {
  const struct {
    std::string_view text;
    int funcorract, fin, num;
    std::string_view palalt, want;
  } kCases[] = {
      {"ho farem [en] base a l'informe", host::CORR_LOCS, 2, 3, "sobre la base de",
       "ho [farem] sobre la base de l'informe"},
      {"va [a] nivell de país", host::CORR_LOCS, 2, 3, "pel que fa al",
       "[va] pel que fa al país"},
      {"l'any 1 . [999] .", host::CORR_REGLAS, 0, 3, "1999", "[l'any] 1999 ."},
      {"les cases [blanc]", host::CORR_CONCORDANCIA, 0, 2, "cases blanques", "[les] cases blanques"},
      // Two words the choice joins, with no mark between them, become one.
      {"surt [a] fora", host::CORR_REGLAS, 1, 2, "afora", "[surt] afora"},
      // At the first word there is no word before to go back to.
      {"[en] base a", host::CORR_LOCS, 2, 3, "sobre la base de", "[sobre] la base de"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    Stop(c.text, c.funcorract);
    zungl.sustfrfin = c.fin;
    zungl.sustfrnumpals = c.num;
    SubstituirPalabra(c.palalt);
    EXPECT_EQ(c.want, host_.Render(true));
  }
}

// A choice that changes only the blanks between the run's words (pomes,peres:
// pomes, peres) keeps each word a record of its own and makes the run one
// source word, which the document writes with a blank between words but none
// against a mark's inner side.  Written as its blanks cut it, "pomes," would
// be one word and the gaps of the text would stay as they were.
TEST_F(ApplyChoiceTest, AChoiceOfOtherBlanksMakesTheRunOneSourceWord) {
  const struct {
    std::string_view text, gaps;  // gaps as TestHost::Gaps reads them
    int fin, num;
    std::string_view palalt, want;
    std::size_t first;  // the run's first record
  } kCases[] = {
      {"compra [pomes] , peres i", " __  ", 2, 3, "pomes, peres", "[compra] pomes , peres i", 1},
      {"he comprat pa [,] llet", "     ", 0, 2, "pa,", "he [comprat] pa , llet", 2},
      {"diu [«] no »", "    ", 1, 2, "«no", "[diu] « no »", 1},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.text) + " <- " + std::string(c.palalt));
    Stop(c.text, host::CORR_REGLAS);
    host_.Gaps(c.gaps);
    zungl.sustfrfin = c.fin;
    zungl.sustfrnumpals = c.num;
    SubstituirPalabra(c.palalt);
    EXPECT_EQ(c.want, host_.Render(true));
    for (std::size_t k = 1; k < static_cast<std::size_t>(c.num); ++k)
      EXPECT_EQ(lspals.colTx[c.first].nordori, lspals.colTx[c.first + k].nordori) << k;
  }
}

// A syntax rule's run is never deleted by an empty answer.
TEST_F(ApplyChoiceTest, AnEmptyAnswerToASyntaxRuleChangesNothing) {
  Stop("es va donar [compte] ara", host::CORR_REGLAS);
  zungl.sustfrfin = 0;
  zungl.sustfrnumpals = 2;
  SubstituirPalabra("");
  EXPECT_EQ("es va donar [compte] ara", host_.Render(true));
}

TEST_F(ApplyChoiceTest, RunOutsideTheTextIsRefusedBeforeAnyWordChanges) {
  Stop("a [nivell] de", host::CORR_LOCS);
  zungl.sustfrfin = 2;
  zungl.sustfrnumpals = 3;
  EXPECT_THROW(SubstituirPalabra("pel que fa a"), host::IndexError);
  EXPECT_EQ("a [nivell] de", host_.Render(true));
}

TEST_F(ApplyChoiceTest, PronounWordInTheLoadedWordsCase) {
  Stop("[AGRADA]", host::CORR_USO_PRON);
  EXPECT_EQ(1, SubsPronoms("m'agrada", 0));
  EXPECT_EQ("[M'AGRADA]", host_.Render(true));
  EXPECT_EQ(1, SubsPronoms("molt", 1));  // inserted after it
  EXPECT_EQ("[M'AGRADA] MOLT", host_.Render(true));
}

}  // namespace
}  // namespace zuncorr
