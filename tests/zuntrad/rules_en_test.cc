#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/constants.h"
#include "host/zungl.h"
#include "rules_fixture.h"
#include "utf8.h"
#include "zuntrad/bindings.h"
#include "zuntrad/rules_prepositions.h"

namespace zuntrad {
namespace {

using host::NO;
using host::SI;
using host::zungl;

class EnRuleTest : public testing::RulesTest {};

TEST_F(EnRuleTest, TranslatesEachReadingOfEn) {
  const struct {
    std::string text, want;
    std::string modalitat = "c";
    int level = host::optstandard;
  } kCases[] = {
      // A relative: the article goes, "que" takes the accent.
      {"la casa en la que miro", "la casa en què miro"},
      {"el libro en el que miro", "el llibre en què miro"},
      {"la casa fácil en la que miro", "la casa fàcil en què miro"},  // an adjective between
      {"la casa en que miro", "la casa en què miro"},
      {"la casa fácil en que miro", "la casa fàcil en què miro"},  // a noun and an adjective
      {"en que miramos", "en què mirem"},        // a verb that governs "en"
      {"en que me miro", "en què em miro"},      // and a weak pronoun before it
      {"confiamos en que comemos", "confiem en el fet que menjem"},  // after confiar
      {"Confiamos EN que comemos", "Confiem EN EL FET que menjem"},  // both new words in the case of en
      // A place name, a month: "a".
      {"vive en Barcelona", "vive a Barcelona"},
      {"En Barcelona", "A Barcelona"},
      {"en enero", "a gener"},
      // An infinitive: "a".
      {"en comer", "a menjar"},
      // A year, in the central variety only.
      {"en 1992", "el 1992"},
      {"en 1992", "en 1992", "v"},
      {"en 199", "en 199"},
      // An article or a possessive and a noun: one phrase, "a" for a noun
      // of place; below the convergent level only such a noun makes one.
      {"en la estación", "a l'estació"},
      {"En la estación", "A l'estació"},
      {"en sus estaciones", "a les seves estacions"},
      {"en la casa", "en la casa"},
      {"en la estación", "a l'estació", "c", host::optconvergent},
      {"en la casa", "en la casa", "c", host::optconvergent},
      {"en su casa", "a casa seva", "c", host::optconvergent},  // a home: casa seva
      {"en su casa", "a casa seua", "v", host::optconvergent},
      {"en su coche", "en el seu cotxe", "c", host::optconvergent},
      {"en sus estaciones", "a les seves estacions", "c", host::optconvergent},
      {"en sus coches", "en els seus cotxes", "c", host::optconvergent},
      {"en su coche", "en el seu cotxe"},  // below the level: word by word (su by its own rule)
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing_host::Shown(c.text) + " " + c.modalitat + std::to_string(c.level));
    zungl.modalitat = c.modalitat;
    zungl.optnoptimo = c.level;
    EXPECT_EQ(c.want, Translated(c.text));
  }
  // Before the abbreviation of a country, which its own rule translates: "a".
  Load("[en] EE . UU . hay");
  EXPECT_EQ(SI, TrReEn());
  EXPECT_EQ("[a] EE . UU . hay", Rendered());
}

TEST_F(EnRuleTest, ANounOfSeveralTranslationsIsAskedAndAnEmptyAnswerKeepsTheWords) {
  late.TradMec.Bind(testing::Translations::TradMec);
  zungl.optnoptimo = host::optconvergent;
  const struct {
    std::string text;
    std::vector<std::pair<std::string, std::string>> rows;
    std::vector<testing_host::Answer> answers;
    bool handled;
    std::string want, shown_pal, shown_err;
    std::vector<std::string> ls_alt;
  } kCases[] = {
      {"[en] la casa .", {{"casa", "vivenda"}, {"estació", "tren"}}, {{"a l'estació"}}, SI,
       "a [l'estació] .", "en la casa", "en la casa", {"1.en la casa [vivenda]", "2.a l'estació [tren]"}},
      // The capitals of each Spanish word stay on its Catalan word.
      {"[EN] LA CASA .", {{"casa", ""}, {"estació", ""}}, {{"EN LA CASA"}}, SI, "EN LA [CASA] .", "EN LA CASA",
       "EN LA CASA", {"1.EN LA CASA []", "2.A L'ESTACIÓ []"}},
      // No answer: the three words stay for the next steps, the cursor on "en".
      {"[en] la casa .", {{"casa", ""}, {"estació", ""}}, {}, NO, "[en] la casa .", "en la casa", "en la casa",
       {"1.en la casa []", "2.a l'estació []"}},
      // One translation: no question.
      {"[en] la casa .", {{"estació", ""}}, {}, SI, "a [l'estació] .", "", "", {}},
      // A noun with no translation would be lost: the words stay.
      {"[en] la casa .", {{"", ""}}, {}, NO, "[en] la casa .", "", "", {}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing_host::Shown(c.text + " -> " + c.want));
    testing::Translations::rows = c.rows;
    host_.ui().Reset();
    Load(c.text);
    for (const auto& a : c.answers) host_.ui().Queue(a);
    EXPECT_EQ(c.handled, TrReEn());
    EXPECT_EQ(c.want, Rendered());
    if (c.ls_alt.empty()) {
      EXPECT_TRUE(host_.ui().shown().empty());
    } else {
      ASSERT_EQ(1u, host_.ui().shown().size());
      EXPECT_EQ(c.shown_pal, host_.ui().shown()[0].tx_pal);
      EXPECT_EQ(c.shown_err, host_.ui().shown()[0].tx_palerr);
      EXPECT_EQ(c.ls_alt, host_.ui().shown()[0].ls_alt);
    }
    EXPECT_TRUE(zungl.ls_alt.empty()) << "no offer is left for a later prompt";
  }
}

TEST_F(EnRuleTest, PossessiveReadingsAgreeWithTheCatalanNoun) {
  const struct {
    std::string text;  // the cursor on the Spanish noun
    std::string pal, modalitat, en, a;
  } kCases[] = {
      {"en su [coche]", "cotxe", "c", "en el seu", "al seu"},
      {"en su [casa]", "casa", "c", "en la seva", "a la seva"},
      {"en su [casa]", "casa", "v", "en la seua", "a la seua"},
      {"en sus [coches]", "cotxes", "c", "en els seus", "als seus"},
      {"en sus [casas]", "cases", "c", "en les seves", "a les seves"},
      {"en sus [casas]", "cases", "b", "en les seues", "a les seues"},
      // Letter case: "en" as written, "a" in its case, the possessive in its own.
      {"En Su [coche]", "cotxe", "c", "En El seu", "Al Seu"},
      {"EN SU [casa]", "casa", "c", "EN LA SEVA", "A LA SEVA"},
      // The gender of the Catalan noun, not of the Spanish one.
      {"en su [coche]", "casa", "c", "en la seva", "a la seva"},
      // A Catalan noun the forms lack takes the Spanish noun's gender.
      {"en su [coche]", "blorft", "c", "en el seu", "al seu"},
      {"en su [casa]", "blorft", "c", "en la seva", "a la seva"},
      {"en su [blorft]", "blorft", "c", "en el seu", "al seu"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text + " " + c.pal);
    zungl.modalitat = c.modalitat;
    Load(c.text);
    const std::string cas = zungl.paltext(-1);
    EXPECT_EQ((std::pair<std::string, std::string>{c.en, c.a}), TrReEnDameSuSus(cas, c.pal, "x", "y"));
  }
  Load("en el [coche]");
  EXPECT_EQ((std::pair<std::string, std::string>{"x", "y"}), TrReEnDameSuSus("el", "cotxe", "x", "y"));
}

}  // namespace
}  // namespace zuntrad
