/*
 * Tests rules that choose the Catalan for one Spanish word by looking at its neighbours: words,
 * punctuation or the edge of the text. Most tests load a word list with the cursor on that word,
 * call the rule and compare both its answer and the list it leaves in host_. Two rules are given
 * the word as an argument instead. The last test runs Translate, to show that the rules are
 * reached in a normal translation and work on what earlier steps have written.
 */
#include "zuntrad/rules_single_words.h"

#include <gtest/gtest.h>

#include <string_view>

#include "host/constants.h"
#include "host/zungl.h"
#include "word_choice_dictionary.h"

namespace zuntrad {
namespace {

using host::NO;
using host::SI;

class SingleWordRulesTest : public testing::WordChoiceDictionaryTest {};

struct Case {
  std::string_view text;
  bool answer;
  std::string_view want;  // the word list afterwards, the cursor marked
};


// SI means that the rule has settled the word, not that it changed it: "boe . [es]" answers SI and
// keeps "es", so the word is not taken for the verb. A comma before it does not have this effect.
TEST_F(SingleWordRulesTest, EsIsTheVerbButAfterAPoint) {
  const Case kCases[] = {
      {"[es] bueno", SI, "[és] bueno"},
      {"[Es] bueno", SI, "[És] bueno"},
      {"[ES] BUENO", SI, "[ÉS] BUENO"},
      {"boe . [es]", SI, "boe . [es]"},  // the tail of a name, lower case after a point
      {"boe . [Es]", SI, "boe . [És]"},  // a capital: the head of a sentence
      {"casa , [es]", SI, "casa , [és]"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.text);
    Load(c.text);
    EXPECT_EQ(c.answer, TrReEs());
    EXPECT_EQ(c.want, host_.Render(true));
  }
}

// The preposition is looked for first, so "en [sí] viene" gives the pronoun "si" and no "que",
// although a verb follows. An inserted "que" is in capitals only when the whole word is: "Sí"
// gives "Sí que", "SÍ" gives "SÍ QUE".
TEST_F(SingleWordRulesTest, SiIsThePronounAfterAPrepositionAndTakesQueBeforeAVerb) {
  const Case kCases[] = {
      {"per a [sí]", SI, "per a [si]"},
      {"en [sí] viene", SI, "en [si] viene"},  // the preposition first, a verb after or not
      {"[sí] viene", SI, "sí [que] viene"},    // the cursor on the inserted word
      {"[Sí] viene", SI, "Sí [que] viene"},
      {"[SÍ] VIENE", SI, "SÍ [QUE] VIENE"},
      {"[sí] , claro", NO, "[sí] , claro"},    // neither: left to the dictionary
      {"casa [sí]", NO, "casa [sí]"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.text);
    Load(c.text);
    EXPECT_EQ(c.answer, TrReSi());
    EXPECT_EQ(c.want, host_.Render(true));
  }
}

// Three things must meet: a pause mark directly before the word, the word itself and a question
// mark directly after it. In "ve , ¿ [no] ?" the opening mark stands between the comma and the
// word, so the rule declines.
TEST_F(SingleWordRulesTest, TheQuestionTagsAreOiInTheCentralVariety) {
  const Case kCases[] = {
      {"ve , [no] ?", SI, "ve , [oi] ?"},
      {"ve ? [cierto] ?", SI, "ve ? [oi] ?"},
      {"ve , [Verdad] ?", SI, "ve , [Oi] ?"},
      {"ve , ¿ [no] ?", NO, "ve , ¿ [no] ?"},  // the opening mark before the tag
      {"ve , [no] .", NO, "ve , [no] ."},      // no question
      {"ve [no] ?", NO, "ve [no] ?"},          // no pause before it
      {"[no] ?", NO, "[no] ?"},                // the start of the text
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.text);
    Load(c.text);
    EXPECT_EQ(c.answer, TrReOi());
    EXPECT_EQ(c.want, host_.Render(true));
  }
  // The variety is global, so the same text that gave "oi" in the first row is loaded again after
  // the change and must now come back untouched.
  host::zungl.modalitat = std::string("v");
  Load("ve , [no] ?");
  EXPECT_EQ(NO, TrReOi());
  EXPECT_EQ("ve , [no] ?", host_.Render(true));
}

// One neighbouring word on either side is enough for "bo": "molt [bueno] ." has it before,
// "[bueno] para" after. Punctuation and the edges of the text do not count as words, which leaves
// "bé".
TEST_F(SingleWordRulesTest, BuenoIsTheAdjectiveBesideAWordAndTheInterjectionAlone) {
  const Case kCases[] = {
      {"és [bueno]", SI, "és [bo]"},
      {"molt [bueno] .", SI, "molt [bo] ."},
      {"[bueno] para", SI, "[bo] para"},
      {"[Bueno] , vale", SI, "[Bé] , vale"},
      {"¡ [bueno] !", SI, "¡ [bé] !"},
      {"sí . [Bueno] ...", SI, "sí . [Bé] ..."},
      {"[BUENO]", SI, "[BÉ]"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.text);
    Load(c.text);
    EXPECT_EQ(c.answer, TrReBueno());
    EXPECT_EQ(c.want, host_.Render(true));
  }
}

// The colon after the word is not enough: a word directly before it, as in "presta [atención] :",
// makes the rule decline, while the start of the text or another colon lets it apply.
TEST_F(SingleWordRulesTest, AtencionHeadingAMessageIsTheWarningAvis) {
  const Case kCases[] = {
      {"[atención] : casa", SI, "[avís] : casa"},
      {"casa : [Atención] :", SI, "casa : [Avís] :"},  // after a program's name and its colon
      {"[ATENCIÓN] :", SI, "[AVÍS] :"},
      {"presta [atención] :", NO, "presta [atención] :"},  // the attention paid
      {"[atención] al", NO, "[atención] al"},              // no colon
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.text);
    Load(c.text);
    EXPECT_EQ(c.answer, TrReAtencion());
    EXPECT_EQ(c.want, host_.Render(true));
  }
}

// In "casa [ [predeterminada] ]" the spaced brackets are words of the text and the tight pair
// marks the cursor. The answer is two words without gender, so a capital goes to "Per" and the
// cursor to "defecte".
TEST_F(SingleWordRulesTest, PredeterminadoAloneAsANoteIsPerDefecte) {
  const Case kCases[] = {
      {"casa ( [predeterminado] )", SI, "casa ( per [defecte] )"},
      {"casa [ [predeterminada] ]", SI, "casa [ per [defecte] ]"},
      {"( [Predeterminado] : casa )", SI, "( Per [defecte] : casa )"},
      {"[predeterminado] , casa", SI, "per [defecte] , casa"},
      {"el valor [predeterminado] :", NO, "el valor [predeterminado] :"},  // beside its noun
      {"( [predeterminado] casa )", NO, "( [predeterminado] casa )"},    // before a noun
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.text);
    Load(c.text);
    EXPECT_EQ(c.answer, TrRePredeterminado());
    EXPECT_EQ(c.want, host_.Render(true));
  }
}

// The lookup uses the lower-case form passed in, and the capitals come from the word under the
// cursor: "rayos" finds "raigs", and "RAYOS" in the list turns it into "RAIGS".
TEST_F(SingleWordRulesTest, TheFixedPluralsTakeTheCaseOfTheWord) {
  const struct {
    std::string_view text, dictionary_form;
    bool answer;
    std::string_view want;
  } kCases[] = {
      {"[tests]", "tests", SI, "tests"},
      {"[Tests]", "tests", SI, "Tests"},
      {"[celestes]", "celestes", SI, "celests"},
      {"[RAYOS]", "rayos", SI, "RAIGS"},
      {"[rayo]", "rayo", NO, "rayo"},  // no plural of the table: nothing written
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    Load(c.text);
    EXPECT_EQ(c.answer, TrRePluralEsp(c.dictionary_form));
    // Rendered without the cursor mark, which is why want has no brackets here.
    EXPECT_EQ(c.want, host_.Render());
  }
}

// This rule judges only the word it is given, so nothing is loaded. Capitals make no difference,
// and an empty word gets NO.
TEST_F(SingleWordRulesTest, BajaAndBajasAreTreatedAsVerbs) {
  const struct {
    std::string_view pal;
    bool answer;
  } kCases[] = {{"baja", SI}, {"Bajas", SI}, {"BAJA", SI}, {"bajo", NO}, {"", NO}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.pal);
    EXPECT_EQ(c.answer, TrReTratarComoVb(c.pal));
  }
}

// "para sí" depends on order: para must already be "per a" when the rule for sí looks for a
// preposition. The row with "oi" needs the central variety, since the rule declines under "v".
TEST_F(SingleWordRulesTest, TheRulesRunWhereTheTranslationMeetsTheirWords) {
  const struct {
    std::string_view text, want;
  } kCases[] = {
      {"Es bueno .", "És bo ."},
      {"sí viene", "sí que ve"},
      {"para sí", "per a si"},
      {"viene , no ?", "ve , oi ?"},
      {"los rayos", "els raigs"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.want, Translate(c.text));
  }
}

}  // namespace
}  // namespace zuntrad
