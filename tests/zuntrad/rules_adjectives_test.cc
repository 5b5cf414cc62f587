#include "zuntrad/rules_adjectives.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "host/constants.h"
#include "host/zungl.h"
#include "idiom_dictionary.h"
#include "rules_fixture.h"

namespace zuntrad {
namespace {

using host::NO;
using host::SI;
using host::zungl;

// The rule at the cursor of `text`: its answer and the word list after it.
struct Case {
  std::string_view text;
  bool answer;
  std::string_view want;
  std::string_view modalitat = "c";
};

class AdjectiveRulesTest : public testing::IdiomDictionaryTest {
 protected:
  void Check(bool (*rule)(), const Case& c) {
    SCOPED_TRACE(c.text);
    zungl.modalitat = std::string(c.modalitat);
    Load(c.text);
    EXPECT_EQ(c.answer, rule());
    EXPECT_EQ(c.want, host_.Render());
  }
};

TEST_F(AdjectiveRulesTest, MalIsMalamentAfterAVerbAnAdjectiveOrAnAdverb) {
  const Case kCases[] = {
      {"porta [mal]", SI, "porta malament"},     // a Catalan verb form before
      {"menjar [mal] .", SI, "menjar malament ."},
      {"bonic [mal]", SI, "bonic malament"},     // an adjective before
      {"el bonic [mal] commit", SI, "el bonic mal commit"},  // unless it follows an article
      {"abans [mal]", SI, "abans malament"},     // an adverb before
      {"porta [Mal]", SI, "porta Malament"},     // in the word's letter case
      {"porta [MAL]", SI, "porta MALAMENT"},
      {"porta [mal] casa", SI, "porta mal casa"},        // a noun after: the adjective
      {"porta [mal] llevado", SI, "porta mal llevado"},  // a verb form after
      {"el [mal]", SI, "el mal"},                // neither: the noun, left as written
      {"algo [mal]", SI, "algo malament"},       // after a pronoun of a thing done
      {"nada [mal] .", SI, "nada malament ."},
      {"[mal]", SI, "mal"},
  };
  for (const Case& c : kCases) Check(TrReMal, c);
  // A line end after it: the next line's words are no words of its own.
  zungl.modalitat = "c";
  Load("porta [mal] casa");
  host_.Gaps(" L ");
  EXPECT_EQ(SI, TrReMal());
  EXPECT_EQ("porta malament casa", host_.Render());
}

TEST_F(AdjectiveRulesTest, MalaAndItsPluralsTakeTheFullFormWithoutANoun) {
  const Case kCases[] = {
      {"[mala] casa", SI, "mala casa"},
      {"[Malos] amigos", SI, "Mals amigos"},
      {"[malas] casas", SI, "males casas"},
      {"es [mala] .", SI, "es dolenta ."},
      {"es [mala] tarde", SI, "es mala tarde"},  // a noun that the tables read first as an adverb
      {"es [malos]", SI, "es dolents"},
      {"es [malas] .", SI, "es dolentes ."},
      {"es [mala] .", SI, "es roïna .", "v"},    // outside the central variety
      {"es [malas] .", SI, "es roïnes .", "v"},
      {"[MALOS] .", SI, "ROÏNS .", "v"},
      {"[malas] casas", SI, "males casas", "v"},  // before a noun in every variety
      {"es [malvada] .", NO, "es malvada ."},     // another word: left to the dictionary
  };
  for (const Case& c : kCases) Check(TrReMalaEtc, c);
}

TEST_F(AdjectiveRulesTest, MuyIsGaireInANegativeOrYesNoClauseOfTheCentralVariety) {
  const Case kCases[] = {
      {"no es [muy] bonito", SI, "no es gaire bonito"},
      {"pregunta si es [muy] bonito", SI, "pregunta si es gaire bonito"},  // the si of whether
      {"si es [muy] bonito", NO, "si es muy bonito"},                      // the si of a condition: molt
      {"i si es [muy] bonito", NO, "i si es muy bonito"},                  // the words before are Catalan
      {"diu que si es [muy] bonito", NO, "diu que si es muy bonito"},
      {"bé , si es [muy] bonito", NO, "bé , si es muy bonito"},
      {"si no es [muy] bonito", SI, "si no es gaire bonito"},  // but its negation counts
      {"es [muy] bonito ?", SI, "es gaire bonito ?"},      // a question closes the clause
      {"no [MUY] bonito", SI, "no GAIRE bonito"},
      {"es [muy] bonito", NO, "es muy bonito"},             // a plain statement: molt
      {"no , es [muy] bonito", NO, "no , es muy bonito"},  // the "no" of another clause
      {"es [muy] bonito . no", NO, "es muy bonito . no"},
      {"no es [muy] bonito", NO, "no es muy bonito", "v"},  // other varieties: molt
      {"es [muy] bonito ?", NO, "es muy bonito ?", "v"},
  };
  for (const Case& c : kCases) Check(TrReMuy, c);
}

TEST_F(AdjectiveRulesTest, HartoBeforeAnAdjectiveOrAParticipleIsADegreeAdverb) {
  const Case kCases[] = {
      {"[harto] bonito", SI, "força bonito"},   // an adjective
      {"[harto] viejas", SI, "força viejas"},   // a noun-or-adjective
      {"[harto] llevado", SI, "força llevado"},  // a participle
      {"[Harto] bonito", SI, "Força bonito"},
      {"[harto] bonito", SI, "molt bonito", "v"},
      {"[harto] casa", NO, "harto casa"},        // a noun: the dictionary's fart
      {"[harto] lleva", NO, "harto lleva"},      // a verb that is no participle
      {"estoy [harto]", NO, "estoy harto"},
      {"[harto] antes", NO, "harto antes"},
  };
  for (const Case& c : kCases) Check(TrReHarto, c);
}

TEST_F(AdjectiveRulesTest, TheTriggerWordsReachTheirRules) {
  EXPECT_EQ("porta malament", Translate("lleva mal"));
  EXPECT_EQ("porta dolenta", Translate("lleva mala"));
  EXPECT_EQ("no és gaire bonic", Translate("no es muy bonito"));
  EXPECT_EQ("força bonic", Translate("harto bonito"));
}

// The two rules of the same family that write mig and tot before a place
// name; no trigger word leads to them.
class PlaceNameRulesTest : public testing::RulesTest {};

TEST_F(PlaceNameRulesTest, MediaAndTodaBeforeAPlaceNameAndMediaBeforeANoun) {
  const struct {
    bool (*rule)();
    std::string_view text;
    bool answer;
    std::string_view want;
  } kCases[] = {
      {TrReMedia, "[media] barcelona", SI, "[mig] barcelona"},
      {TrReMedia, "[Media] barcelona", SI, "[Mig] barcelona"},
      {TrReToda, "[toda] barcelona", SI, "[tot] barcelona"},
      {TrReToda, "[TODA] barcelona", SI, "[TOT] barcelona"},
      // media before a feminine noun it halves; the average after a
      // determiner or before de
      {TrReMedia, "[media] hora", SI, "[mitja] hora"},
      {TrReMedia, "una [media] hora", NO, "una [media] hora"},
      {TrReMedia, "la [media] de", NO, "la [media] de"},
      {TrReToda, "[toda] casa", NO, "[toda] casa"},
      {TrReToda, "[toda]", NO, "[toda]"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    Load(c.text);
    EXPECT_EQ(c.answer, c.rule());
    EXPECT_EQ(c.want, Rendered());
  }
}

}  // namespace
}  // namespace zuntrad
