/*
 * Tests the rules for puede que, recién, ex and contencioso-administrativo, which rewrite several
 * words at once or make one word into two. In the tests of single rules, Load fills the word list
 * and sets the cursor, the rule edits that list, and host_.Render(true) gives it back with the
 * cursor marked. The last test sends whole sentences through Translate, where the output of these
 * rules also goes through elision and the translation of the remaining words.
 */
#include "zuntrad/rules_set_phrases.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "host/constants.h"
#include "word_choice_dictionary.h"

namespace zuntrad {
namespace {

using host::NO;
using host::SI;

class SetPhraseRulesTest : public testing::WordChoiceDictionaryTest {};

// In the text, the words before the cursor are already Catalan and those from the cursor on are
// still Spanish. Where the answer is NO, want repeats text, since a rule that declines must leave
// both words and cursor alone.
struct Case {
  std::string_view text;
  bool answer;
  std::string_view want;  // the word list afterwards, the cursor marked
};

// The verb has to be among the first three words after que. In "que ya me venga" it is the third,
// so the rule translates "ya" and "me" on the way, drops que and stops on "vindrà"; in "que ya ya
// ya venga" it is the fourth and nothing changes. Words after the verb, such as "mañana", stay
// Spanish.
TEST_F(SetPhraseRulesTest, PuedeQueAndASubjunctiveIsPotserAndTheFuture) {
  const Case kCases[] = {
      {"[puede] que venga", SI, "potser [vindrà]"},
      {"[puede] que vengan mañana", SI, "potser [vindran] mañana"},
      {"[puede] que ven", SI, "potser [vindràs]"},           // the imperative
      {"[Puede] que venga", SI, "Potser [vindrà]"},
      {"[puede] que ya me venga", SI, "potser ja em [vindrà]"},  // an adverb and a weak pronoun between
      {"[puede] que viene y venga", SI, "potser ve i [vindrà]"},  // another tense is a word between
      {"[puede] que regrese", SI, "potser [torni]"},          // a model without that future
      {"[puede] venir", NO, "[puede] venir"},
      {"[puede] que viene", NO, "[puede] que viene"},
      {"[puede] que ya ya ya venga", NO, "[puede] que ya ya ya venga"},  // beyond three words
      {"[puede] que", NO, "[puede] que"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.text);
    Load(c.text);
    EXPECT_EQ(c.answer, TrRePuede());
    EXPECT_EQ(c.want, host_.Render(true));
  }
}

// The participle gives its gender and number to acabat before it is replaced by its infinitive:
// "llegadas" makes "acabades", while the finite "llegó" makes the plain "acabat". The cursor stops
// on "de", so "llegar" is still Spanish here.
TEST_F(SetPhraseRulesTest, RecienAndAVerbIsAcabatDeAndTheInfinitive) {
  const Case kCases[] = {
      {"el [recién] llegado", SI, "el acabat [de] llegar"},
      {"la [recién] llegada", SI, "la acabada [de] llegar"},
      {"[recién] llegados", SI, "acabats [de] llegar"},
      {"les [recién] llegadas", SI, "les acabades [de] llegar"},
      {"[recién] llegó", SI, "acabat [de] llegar"},  // not a participle
      {"[Recién] llegado", SI, "Acabat [de] llegar"},
      {"[RECIÉN] LLEGADO", SI, "ACABAT [DE] LLEGAR"},
      {"[recién] casa", NO, "[recién] casa"},
      {"[recién]", NO, "[recién]"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.text);
    Load(c.text);
    EXPECT_EQ(c.answer, TrReRecien());
    EXPECT_EQ(c.want, host_.Render(true));
  }
}

// Two words become one, and the cursor stays on the joined word. The noun has to be translated
// inside the rule, because the joined form is no longer a word to look up.
TEST_F(SetPhraseRulesTest, ExIsJoinedToTheTranslationOfANounOrAnAdjective) {
  const Case kCases[] = {
      {"el [ex] presidente", SI, "el [expresident]"},
      {"[Ex] presidente", SI, "[Expresident]"},
      {"[ex] Presidente", SI, "[exPresident]"},  // each word keeps its own case
      {"[ex] nuevo", SI, "[exnou]"},
      {"[ex] venir", NO, "[ex] venir"},
      {"[ex] el presidente", NO, "[ex] el presidente"},
      {"[ex]", NO, "[ex]"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.text);
    Load(c.text);
    EXPECT_EQ(c.answer, TrReEx());
    EXPECT_EQ(c.want, host_.Render(true));
  }
}

// Gender and number come from the Catalan noun before the compound, not from the Spanish ending:
// "sala de el" with a masculine compound gives "contenciosa administrativa", and "de el" is
// removed. Without a noun there, as after "ja", the rule declines.
TEST_F(SetPhraseRulesTest, TheCompoundAgreesWithTheNounBeforeIt) {
  const Case kCases[] = {
      {"jurisdicció [contencioso-administrativa]", SI, "jurisdicció contenciosa [administrativa]"},
      {"home [contencioso-administrativo]", SI, "home contenciós [administratiu]"},
      {"recursos de el [contencioso-administrativo]", SI, "recursos contenciosos [administratius]"},
      {"sala de el [Contencioso-Administrativo]", SI, "sala contenciosa [administrativa]"},
      {"home [CONTENCIOSO-ADMINISTRATIVO]", SI, "home CONTENCIÓS [ADMINISTRATIU]"},
      {"tribunal [contencioso-administrativo]", SI, "tribunal contenciós [administratiu]"},  // no inflection
      {"ja [contencioso-administrativo]", NO, "ja [contencioso-administrativo]"},
      {"ja de el [contencioso-administrativo]", NO, "ja de el [contencioso-administrativo]"},
      {"recursos [contencioso-administrativos]", NO, "recursos [contencioso-administrativos]"},
      {"home [contencioso]", NO, "home [contencioso]"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.text);
    Load(c.text);
    EXPECT_EQ(c.answer, TrReContenciosoAdministrativo());
    EXPECT_EQ(c.want, host_.Render(true));
  }
}

TEST_F(SetPhraseRulesTest, ThePhrasesAreRebuiltInATranslation) {
  const struct {
    std::string_view text, want;
  } kCases[] = {
      {"puede que el alumno venga", "potser l'alumne vindrà"},  // the words between corrected
      {"las recién llegadas", "les acabades d'arribar"},
      {"el ex presidente", "l'expresident"},
      {"la jurisdicción contencioso-administrativa", "la jurisdicció contenciosa administrativa"},
  };
  // No rule is called by name here, so a row passes only if the translation itself reaches the
  // rule and goes on correctly from the cursor it leaves: "de" plus "llegar" ends as "d'arribar".
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.want, Translate(c.text));
  }
}

}  // namespace
}  // namespace zuntrad
