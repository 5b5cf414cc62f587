#include "zuntradi/tradmeci.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalan_fixture.h"
#include "host/constants.h"
#include "host/zungl.h"
#include "zuncorr/letter_case.h"
#include "zuntrad2/pending.h"
#include "zuntradi/verb_rules.h"

namespace zuntradi {
namespace {

using host::NO;
using host::SI;
using host::zungl;

class TradMeciTest : public testing::CatalanTest {
 protected:
  ~TradMeciTest() override { tri_verb_rules = TriVerbRules(); }

};

TEST_F(TradMeciTest, EachStageAndFallbackFindsItsWords) {
  const struct {
    std::string_view text, want;
  } kCases[] = {
      {"el [home] ", "el hombre"},  // only the word at the cursor
      {"[Casa]", "Casa"},           // in the word's letter case
      {"[HOMES]", "HOMBRES"},
      {"[cantava]", "cantaba"},     // two readings, one Spanish form: no prompt
      {"[ajudada]", "ayudada"},     // a form without a translation is read as a verb
      {"[dóna-m'ho]", "dámelo"},    // the verb and its pronouns, one word
      {"[dòna-m'ho]", "dámelo"},    // the verb part with the other accent
      {"[menjar-los] les pomes", "comerles les pomes"},  // a noun after: les
      {"[menjar-los] .", "comerlos ."},
      {"[canteu-lo]", "cantadlo"},  // with pronouns the imperative, not the present
      {"[casa]", "casa"},           // the dictionary wins over the personal table
      {"[wasap]", "mensaje"},       // the personal table
      {"[finde]", "fin de semana"},  // the temporary table, several words
      {"[Finde]", "Fin de semana"},  // several words in the word's letter case
      {"[FINDE]", "FIN DE SEMANA"},
      {"[Barcelona]", "Barcelona"},  // a Spanish proper noun stays as written
      {"[Joan]", "Joan"},            // a proper noun, through the capital
      {"papa [Joan]", "papa Juan"},  // translated after papa
      {"[ràpidament]", "rápidamente"},  // -ment on the feminine of the stem
      {"[ministrement]", "ministromente"},  // a lemma without a feminine
      {"[wasapment]", "mensajemente"},      // a translation with no form row
      {"[cantament]", "cantament"},         // on a verb form: a noun, no adverb
      {"[exministre]", "exministro"},       // prefixes
      {"[Exministre]", "Exministro"},       // the word's letter case over the joined word
      {"[EXMINISTRE]", "EXMINISTRO"},
      {"[desministre]", "desministro"},     // des before a noun
      {"[recantava]", "recantaba"},         // before a verb form
      {"[Recantava]", "Recantaba"},         // no capital inside the word
      {"[RECANTAVA]", "RECANTABA"},
      {"[postnord]", "posnorte"},
      {"[arxinord]", "archinorte"},
      {"[extracafé]", "extracafé"},  // ex is tried first, then extra
      {"[cafe]", "café"},            // an accent added, on the last vowel
      {"[cafè]", "café"},            // è read as é
      {"['casa']", "'casa'"},        // apostrophes around the word
      {"[blorft]", "blorft"},        // nothing knows it
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.want, Translate(c.text));
    EXPECT_TRUE(zungl.ls_alt.empty());
  }
}

TEST_F(TradMeciTest, AnUntranslatedWordIsCountedAndMayBeAsked) {
  const struct {
    std::string_view text;
    int optpades, optnpdes;
    std::vector<testing_host::Answer> answers;
    std::string_view want;
    int counted, asked;
  } kCases[] = {
      {"[blorft]", 0, 0, {}, "blorft", 1, 0},
      {"[blorft]", 1, 0, {{"plorf"}}, "plorf", 1, 1},
      {"[blorft]", 1, 0, {}, "blorft", 1, 1},  // a dismissed prompt keeps the word
      {"[blorft]", 1, 0, {{"un plorf"}}, "un plorf", 1, 1},  // several words, as given
      {"[Blorft]", 1, 0, {}, "Blorft", 1, 0},  // a capital: optnpdes decides
      {"[Blorft]", 0, 1, {{"plorf"}}, "Plorf", 1, 1},
      {"[b]", 1, 1, {}, "b", 1, 0},            // one letter is never asked
      {"[1234]", 0, 1, {}, "1234", 0, 1},      // a number is not counted
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    zungl.optpades = c.optpades;
    zungl.optnpdes = c.optnpdes;
    zungl.npaldesco = 0;
    host_.ui().Reset();
    for (const auto& a : c.answers) host_.ui().Queue(a);
    EXPECT_EQ(c.want, Translate(c.text));
    EXPECT_EQ(c.counted, zungl.npaldesco);
    EXPECT_EQ(c.asked, static_cast<int>(host_.ui().shown().size()));
  }
}

TEST_F(TradMeciTest, SeveralAlternativesGoToTheUser) {
  host_.ui().Queue({"cantad"});
  EXPECT_EQ("cantad", Translate("[canteu]"));
  ASSERT_EQ(1u, host_.ui().shown().size());
  const testing_host::Shown& shown = host_.ui().shown()[0];
  // Opening the text, which is no question, the imperative comes first.
  EXPECT_EQ("cantad", shown.tx_pal) << "the first reading is proposed";
  EXPECT_EQ("canteu", shown.tx_palerr);
  EXPECT_EQ((std::vector<std::string>{"1.cantad [imperatiu de 'cantar']",
                                      "2.cantáis [present d'indicatiu de 'cantar']"}),
            shown.ls_alt);

  host_.ui().Reset();
  host_.ui().Queue({"les"});
  EXPECT_EQ("les", Translate("[els]")) << "a pronoun's two readings";
  ASSERT_EQ(1u, host_.ui().shown().size());
  EXPECT_EQ((std::vector<std::string>{"1.los [complement directe]", "2.les [complement indirecte]"}),
            host_.ui().shown()[0].ls_alt);

  host_.ui().Reset();
  EXPECT_EQ("els", Translate("[els]")) << "a dismissed choice keeps the word";
  EXPECT_EQ("le", Translate("[li]")) << "one reading: no prompt";
}

TEST_F(TradMeciTest, ARuleAsksForTheAlternativesInArralt) {
  EXPECT_EQ("els", Translate("[els]", true)) << "nothing written";
  EXPECT_EQ((std::vector<std::string>{"los [complement directe]", "les [complement indirecte]"}), testing_host::ArraltRows());
  EXPECT_TRUE(host_.ui().shown().empty());
  EXPECT_EQ(0, zungl.npaldesco);
}

TEST_F(TradMeciTest, AVerbFormLooksOnlyForVerbs) {
  EXPECT_EQ("vivienda", Translate("[casa]", std::nullopt, true)) << "no verb casar: the personal table";
}

// A verb rule that writes its own construction for cantar.
bool WritesCantar(std::string_view persona, std::string_view pro) {
  zuncorr::ModiPalabra("CANTAR-" + std::string(persona) + std::string(pro), host::MODO_MODIFICAR);
  return SI;
}
constexpr zuntrad::VerbRule kCantarRule[] = {{"cantar", WritesCantar}};

TEST_F(TradMeciTest, AVerbRuleWritesTheWordItself) {
  tri_verb_rules = kCantarRule;
  const struct {
    std::string_view text, want;
  } kCases[] = {
      {"[cantar]", "CANTAR-INF"},
      {"[canteu]", "CANTAR-IMP5"},      // the first reading's rule (an instruction): no prompt for the others
      {"[canteu-lo]", "CANTAR-IMP5-lo"},  // with the pronoun part
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.want, Translate(c.text));
    EXPECT_TRUE(host_.ui().shown().empty());
  }
}

TEST_F(TradMeciTest, ATranslationOfSeveralWordsQueuesItsFirstWord) {
  Translate("[finde]");
  EXPECT_EQ(":fin:", zuntrad2::tr3ListaPals);
}

}  // namespace
}  // namespace zuntradi
