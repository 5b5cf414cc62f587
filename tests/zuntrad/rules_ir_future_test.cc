#include "zuntrad/rules_ir_future.h"

#include <gtest/gtest.h>

#include <string_view>

#include "host/zungl.h"
#include "idiom_dictionary.h"

namespace zuntrad {
namespace {

using host::NO;
using host::SI;
using host::zungl;

class IrFutureTest : public testing::IdiomDictionaryTest {};

TEST_F(IrFutureTest, IrAAndAnInfinitiveBecomeOneFormOfTheTranslatedVerb) {
  const struct {
    std::string_view text, want;
  } kCases[] = {
      // The present of ir gives the future, the imperfect the conditional,
      // in the same person.
      {"voy a comer", "menjaré"},
      {"va a comer", "menjarà"},
      {"vamos a comer", "menjarem"},     // the present, not the imperative
      {"iba a comer", "menjaria"},
      {"ibas a comer", "menjaries"},
      {"no voy a comer", "no menjaré"},
      // The pronouns attached to the infinitive go before the form, in the
      // shape they take there.
      {"va a comerlo", "el menjarà"},
      {"Va a comerlo", "El menjarà"},
      {"va a comerle", "li menjarà"},
      {"va a bajarlo", "l'abaixarà"},  // elided before a vowel
      {"va a bajarse la persiana", "s'abaixarà la persiana"},
      {"va a bajarse", "baixarà"},  // getting down oneself: no reflexive
      {"va a comerse", "es menjarà"},
      {"va a comerme", "em menjarà"},
      {"va a comérselo", "l'hi menjarà"},  // two pronouns, the verb's accent written
      {"va a comérsela a ellos", "els la menjarà a ellos"},  // a plural indirect object
      {"va a bajársela a ellos", "els la baixarà a ellos"},
      // The infinitive's own rule writes several words: the form replaces
      // the first of them.
      {"va a tener que comer", "haurà de menjar"},
      // The Catalan verb has no future (sortir here): ir as the dictionary
      // has it, and the infinitive, already Catalan, not translated again.
      {"va a salir", "va a sortir"},
      {"va a salirse", "va a sortir-se"},
      // The letter case of the ir form, then of the run.
      {"Va a comer", "Menjarà"},
      {"VOY A COMER", "MENJARÉ"},
      // No periphrasis: ir as the dictionary translates it.
      {"va a casa", "va a casa"},
      {"fue a comer", "va anar a menjar"},  // another tense of ir
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.want, Translate(c.text));
  }
}

// A second infinitive joined to the periphrasis by a conjunction is ir's
// too, and takes the same tense; anything else after the conjunction is
// left to the next steps.
TEST_F(IrFutureTest, ACoordinatedInfinitiveTakesTheSameTense) {
  const struct {
    std::string_view text, want;
  } kCases[] = {
      {"va a comer y bajar", "menjarà i baixarà"},
      {"iba a comer o bajar", "menjaria o baixaria"},
      {"vamos a comer y bajarlo", "menjarem i l'abaixarem"},
      {"va a comer y salir", "menjarà i sortir"},  // no future of sortir: the infinitive stays
      {"va a comer y casa", "menjarà i casa"},
      {"va a comer casa y bajar", "menjarà casa i baixar"},  // not right after the form
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.want, Translate(c.text));
  }
}

TEST_F(IrFutureTest, IrsOwnReflexiveKeepsTheRuleOut) {
  // se va a comer: before an infinitive of what one goes off to do (comer,
  // of the rule class ir1) the pronoun, already Catalan, is ir's.
  Load("es [va] a comer");
  EXPECT_EQ(NO, TrReIr2());
  EXPECT_EQ("", zungl.sustfrcorr);
  EXPECT_EQ("va", zungl.paltext(0));  // the words and the cursor as they were
  EXPECT_EQ("comer", zungl.paltext(2));
  // So does the pronoun with en that ir's own rule wrote (me'n vaig a).
  Load("me'n [va] a bajar");
  EXPECT_EQ(NO, TrReIr2());
  EXPECT_EQ("bajar", zungl.paltext(2));
}

TEST_F(IrFutureTest, TheReflexiveOfAnyOtherInfinitiveGoesBeforeItsFuture) {
  Load("es [va] a bajar");
  EXPECT_EQ(SI, TrReIr2());
  EXPECT_EQ("baixarà", zungl.paltext(0));
  EXPECT_EQ("es", zungl.paltext(-1));
}

}  // namespace
}  // namespace zuntrad
