/*
 * Checks the rules that choose the Catalan noun, and its gender, for Spanish nouns with several
 * senses. A case loads a text with the cursor on the noun, queues the user's answer, calls the
 * rule, and then compares the rendered text and the prompt that the UI recorded. The rules look
 * back at the words before the cursor, which are already Catalan, to decide whether to ask at all.
 * The UI state carries over between cases, so the loops that count prompts reset it first.
 */
#include "zuntrad/rules_noun_choice.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "host/constants.h"
#include "host/zungl.h"
#include "word_choice_dictionary.h"

namespace zuntrad {
namespace {

using host::NO;
using host::SI;

class NounChoiceRulesTest : public testing::WordChoiceDictionaryTest {};

// The answer is matched as text, not by number, and is queued in small letters; the result takes
// its case from the words in question, so "la fi" for "EL FIN" is written "LA FI". The span asked
// about runs from the first determiner to the noun, and the whole span is replaced, which is how
// "totes les" turns into "tots els".
TEST_F(NounChoiceRulesTest, ADeterminerBeforeTheNounOffersItsSensesAndTakesTheChoice) {
  const struct {
    std::string_view text;
    bool (*rule)();
    std::string_view answer;
    std::vector<std::string> alternatives;
    std::string_view proposal, in_question, want;
  } kCases[] = {
      {"el [fin]", TrReFin, "la fi",
       {"1.el fi [objetivo, finalidad]", "2.la fi [final]"}, "el fi", "el fin", "la [fi]"},
      {"les [reglas]", TrReReglas, "els regles",
       {"1.les regles [norma]", "2.els regles [instrumento]"}, "les regles", "les reglas", "els [regles]"},
      // sueño after a determiner that is no quantity proposes the dream.
      {"el [sueño]", TrReSueno, "el somni",
       {"1.el son [acto de dormir]", "2.la son [ganas de dormir]", "3.el somni [imágenes oníricas; ilusión]"},
       "el somni", "el sueño", "el [somni]"},
      // Two determiners: both re-inflected, the three words replaced.
      {"totes les [reglas]", TrReReglas, "tots els regles",
       {"1.totes les regles [norma]", "2.tots els regles [instrumento]"}, "totes les regles",
       "totes les reglas", "tots els [regles]"},
      {"un [fin]", TrReFin, "una fi", {"1.un fi [objetivo, finalidad]", "2.una fi [final]"}, "un fi",
       "un fin", "una [fi]"},
      // The letter case of the words in question.
      {"El [fin]", TrReFin, "la fi", {"1.El fi [objetivo, finalidad]", "2.La fi [final]"}, "El fi",
       "El fin", "La [fi]"},
      {"EL [FIN]", TrReFin, "la fi", {"1.EL FI [objetivo, finalidad]", "2.LA FI [final]"}, "EL FI",
       "EL FIN", "LA [FI]"},
      // An answer of other words than the span: the cursor on its last word.
      {"el [fin] casa", TrReFin, "la fi del món",
       {"1.el fi [objetivo, finalidad]", "2.la fi [final]"}, "el fi", "el fin", "la fi del [món] casa"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    Load(c.text);
    host_.ui().Reset();
    host_.ui().Queue({std::string(c.answer)});
    EXPECT_EQ(SI, c.rule());
    EXPECT_EQ(c.want, host_.Render(true));
    // An assertion that ends the test, because the next line reads element 0 of this list.
    ASSERT_EQ(1u, host_.ui().shown().size());
    const testing_host::Shown& shown = host_.ui().shown()[0];
    EXPECT_EQ(c.alternatives, shown.ls_alt);
    EXPECT_EQ(c.proposal, shown.tx_pal);
    EXPECT_EQ(c.in_question, shown.tx_palerr);
  }
}

// The prompt count separates two kinds of NO: 0 means the rule never asked, 1 that it asked and
// got no answer. In "la sala [reglas]" the word next to the noun is no determiner, so "la" is not
// considered.
TEST_F(NounChoiceRulesTest, WithoutADeterminerOrAChoiceTheNounGoesToTheDictionary) {
  const struct {
    std::string_view text;
    bool (*rule)();
    std::size_t prompts;
  } kCases[] = {
      {"[fin]", TrReFin, 0},              // the first word of the text
      {"sense [fin]", TrReFin, 0},        // after a preposition
      {"la sala [reglas]", TrReReglas, 0},  // a determiner two back counts only behind another
      {"per [sueño]", TrReSueno, 0},
      {"el [fin]", TrReFin, 1},           // offered, but no answer comes back
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    Load(c.text);
    host_.ui().Reset();
    EXPECT_EQ(NO, c.rule());
    EXPECT_EQ(c.text, host_.Render(true));
    EXPECT_EQ(c.prompts, host_.ui().shown().size());
    // On NO sustfrcorr has to be empty as well, not just the text unchanged.
    EXPECT_EQ("", host::zungl.sustfrcorr);
  }
  EXPECT_EQ("per fi", Translate("por fin"));
}

// The rule answers SI in every row and never asks. "aquest" is a determiner but no article, so it
// gives the verb, as does having no word before. An initial capital is kept.
TEST_F(NounChoiceRulesTest, SonIsTheNounAfterAnArticleAndTheVerbElsewhere) {
  const struct {
    std::string_view text, want;
  } kCases[] = {
      {"una [son]", "una [so]"},
      {"els [son]", "els [so]"},
      {"el [Son]", "el [So]"},
      {"aquest [son]", "aquest [són]"},
      {"[Son]", "[Són]"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    Load(c.text);
    EXPECT_EQ(SI, TrReSon());
    EXPECT_EQ(c.want, host_.Render(true));
  }
}

}  // namespace
}  // namespace zuntrad
