#include "zuntrad/rules_determiners.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "host/constants.h"
#include "host/zungl.h"
#include "idiom_dictionary.h"

namespace zuntrad {
namespace {

using host::NO;
using host::SI;
using host::zungl;

class DeterminerRulesTest : public testing::IdiomDictionaryTest {};

TEST_F(DeterminerRulesTest, PossessivesTakeTheArticleAndTheNounsGender) {
  const struct {
    std::string_view modalitat, text, want;
  } kCases[] = {
      {"c", "su casa", "la seva casa"},
      {"v", "su casa", "la seua casa"},
      {"c", "Su casa", "La seva casa"},  // the article takes the capital
      {"c", "SU CASA", "LA SEVA CASA"},
      {"v", "su coche", "el seu cotxe"},
      {"c", "sus amigas", "les seves amigues"},
      {"v", "mis libros", "els meus llibres"},
      {"c", "mis casa", "les meves casa"},        // the number is the possessive's
      {"c", "tu gran casa", "la teva gran casa"},  // the noun after an adjective
      {"c", "su vieja casa", "la seva vella casa"},
      {"c", "sus viejas son", "les seves velles so"},  // a noun of another number is not the adjective's
      {"c", "con su amigo", "amb el seu amic"},    // the words before do not count
      {"c", "su .", "su ."},                       // no gender: left to the dictionary
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.modalitat) + ": " + std::string(c.text));
    zungl.modalitat = c.modalitat;
    EXPECT_EQ(c.want, Translate(c.text));
  }
}

TEST_F(DeterminerRulesTest, APossessiveLeavesTheCursorOnItsPossessiveOrWritesNothing) {
  const struct {
    std::string_view text, want;
    bool applied;
  } kCases[] = {
      {"[su] casa", "la [seva] casa", SI},
      {"[SU] ]", "[SU] ]", SI},           // in capitals before "]": kept as written
      {"[su] ]", "[su] ]", NO},           // not in capitals: no noun, no gender
      {"[su] blorft .", "[su] blorft .", NO},
      {"[sus] gran casas", "les [seves] gran casas", SI},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    Load(c.text);
    EXPECT_EQ(c.applied, TrReSuSus(zungl.paldic(0)));
    EXPECT_EQ(c.want, host_.Render(true));
  }
}

TEST_F(DeterminerRulesTest, MuchoIsGaireInNegativeAndYesNoClausesOfTheCentralForms) {
  const struct {
    std::string_view modalitat, text, want;
  } kCases[] = {
      {"c", "no tengo muchos amigos", "no tinc gaires amics"},
      {"c", "¿ tiene mucho tiempo ?", "té gaire temps ?"},  // a "?" closes the clause
      {"c", "sin mucha agua", "sense gaire aigua"},
      {"c", "pregunta si tiene mucho tiempo", "pregunta si té gaire temps"},  // whether
      {"c", "si tiene mucho tiempo", "si té molt temps"},  // a condition: the dictionary
      {"c", "tiene muchos amigos", "té molts amics"},     // no negation: the dictionary
      {"c", "no , muchos amigos", "no , molts amics"},    // the comma ends the clause
      {"c", "no come y muchos amigos", "no menja i molts amics"},  // so does a clause's conjunction
      {"c", "no come ni muchos amigos", "no menja ni gaires amics"},  // ni goes on with it
      {"c", "no tengo poco tiempo", "no tinc poc temps"},  // poco is never gaire
      {"v", "mucho dinero", "molt de diner"},
      {"v", "no tengo mucho dinero", "no tinc molt de diner"},  // no gaire in Valencian
      {"v", "Mucho dinero", "Molt de diner"},  // only the first word takes the capital
      {"v", "MUCHO DINERO", "MOLT DE DINER"},
      {"v", "mucha agua", "molta aigua"},      // only mucho before a masculine noun
      {"v", "mucho bonito", "molt bonic"},
      {"v", "no tengo muchos amigos", "no tinc molts amics"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.modalitat) + ": " + std::string(c.text));
    zungl.modalitat = c.modalitat;
    EXPECT_EQ(c.want, Translate(c.text));
  }
}

TEST_F(DeterminerRulesTest, MolDeLeavesTheCursorOnDe) {
  zungl.modalitat = "v";
  Load("[mucho] dinero");
  EXPECT_EQ(SI, TrReMuchoPoco());
  EXPECT_EQ("molt [de] dinero", host_.Render(true));  // the noun is translated next
}

TEST_F(DeterminerRulesTest, QueIsQueQuinOrQue) {
  const struct {
    std::string_view text, want;
  } kCases[] = {
      {"¿ Qué hora es ?", "Quina hora és ?"},
      {"¿ qué libros ?", "quins llibres ?"},
      {"¡ qué bonito !", "que bonic !"},     // an exclamation before an adjective
      {"¡ qué casa !", "quina casa !"},      // before a noun, exclamation or not
      {"qué bonito", "què bonic"},           // no exclamation
      {"qué bonito .", "que bonic ."},       // a sentence of qué and one word is one
      {"¿ qué bonito ?", "què bonic ?"},
      {"¿ qué es ?", "què és ?"},            // before a verb
      {"¿ Qué tal es ?", "Com és ?"},        // qué tal before a verb asks how
      {"¿ qué tal lo es ?", "com l'és ?"},   // and before its weak pronouns
      {"qué", "què"},                        // at the end of the text
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.want, Translate(c.text));
  }
}

TEST_F(DeterminerRulesTest, QueBeforeANounThatIsAlsoAVerbForm) {
  const struct {
    std::string_view text, want;
  } kCases[] = {
      {"¿ [qué] cuenta ?", "¿ [què] cuenta ?"},          // no verb after it: the verb of the question
      {"[qué] cuenta aquí", "[què] cuenta aquí"},
      {"¿ [qué] cuenta es ?", "¿ [quina] cuenta es ?"},  // a verb after it: the noun asked about
      {"¡ [qué] cuenta !", "¡ [quina] cuenta !"},        // an exclamation asks about the noun
      {"¿ [qué] hora ?", "¿ [quina] hora ?"},            // a noun alone
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    Load(c.text);
    EXPECT_EQ(SI, TrReQue_2());
    EXPECT_EQ(c.want, host_.Render(true));
  }
}

TEST_F(DeterminerRulesTest, NegativeWordsBeforeAVerbTakeNoUnlessTheSentenceIsNegatedAlready) {
  const struct {
    std::string_view text, want;
    bool applied;
  } kCases[] = {
      {"[nunca] come", "mai [no] come", SI},
      {"[nadie] lo come", "ningú [no] lo come", SI},  // before a pronoun
      {"[Nunca] come", "Mai [no] come", SI},
      {"[NUNCA] come", "MAI [NO] come", SI},
      {"sense , [nada] come", "sense , [res] come", SI},    // sense earlier in the sentence
      {"ni ¿ [tampoco] come", "ni ¿ [tampoc] come", SI},    // marks other than . ? ! do not stop
      {"sense . [ninguno] come", "sense . cap [no] come", SI},  // in another sentence
      {"Sense x [nunca] come", "Sense x mai [no] come", SI},    // compared as written
      {"[nunca] casa", "[nunca] casa", NO},                      // no verb or pronoun after it
      {"[nunca]", "[nunca]", NO},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    Load(c.text);
    EXPECT_EQ(c.applied, TrReNuncaEtc());
    EXPECT_EQ(c.want, host_.Render(true));
  }
}

}  // namespace
}  // namespace zuntrad
