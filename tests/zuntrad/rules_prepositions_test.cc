/*
 * Checks how Spanish prepositions, and u for "or", come out in Catalan, from two sides. Most tests
 * hand a whole text to Translated and compare the finished sentence. One test puts words in the
 * window with Load, calls a single rule through a pointer and reads the word list back with
 * Rendered, the cursor word in brackets. Rules and tests share the global zungl, whose modalitat
 * picks the variety of Catalan, so a test that depends on the variety sets it first.
 */
#include <gtest/gtest.h>

#include <string>

#include "host/constants.h"
#include "host/zungl.h"
#include "rules_fixture.h"
#include "utf8.h"
#include "zuntrad/rules_prepositions.h"

namespace zuntrad {
namespace {

using host::NO;
using host::SI;
using host::zungl;
using testing_host::Shown;

class PrepositionRulesTest : public testing::RulesTest {};

// The wanted texts are finished sentences, so they include work done after the preposition rule.
// For "hacia el norte" the rule alone leaves "cap [a] el norte", as the cursor test below shows;
// the noun and the contraction to "al" come later.
TEST_F(PrepositionRulesTest, TwoWordPrepositionsAndTheRelative) {
  const struct {
    std::string text, want;
  } kCases[] = {
      // hacia: "cap a", contracted with the article by the second pass.
      {"hacia el norte", "cap al nord"},
      {"Hacia el norte", "Cap al nord"},
      {"HACIA EL NORTE", "CAP AL NORD"},
      {"hacia aquí", "cap aquí"},            // a place adverb
      {"hacia esta casa", "cap aquesta casa"},  // a demonstrative
      {"hacia", "cap a"},
      {"hacia la que", "cap a la qual"},
      {"Hacia los que", "Cap als quals"},
      // hasta: "fins a", "fins" before adverbs, prepositions, conjugated
      // verbs and "que".
      {"hasta comer", "fins a menjar"},
      {"Hasta comer", "Fins a menjar"},
      {"hasta come", "fins menja"},
      {"hasta mañana", "fins demà"},
      {"hasta de", "fins de"},
      {"hasta que come", "fins que menja"},
      {"hasta la casa", "fins a la casa"},
      {"hasta una casa", "fins a una casa"},  // una, no form of unir
      {"HASTA la casa", "FINS A la casa"},
      {"hasta la que", "fins a la qual"},
      {"hasta qué hora", "fins a quina hora"},
      {"hasta qué horas", "fins a quines hores"},
      // tras: only after a noun.
      {"casa tras casa", "casa rere casa"},
      {"la casa tras la que", "la casa darrere de la qual"},
      {"la casa TRAS los que", "la casa DARRERE DELS quals"},
      {"come tras la casa", "menja tras la casa"},
      {"tras la casa", "tras la casa"},
      // entre, por, sin, sobre before an article and "que".
      {"entre los que", "entre els quals"},
      {"Entre las que", "Entre les quals"},
      {"el motivo por el que", "el motiu per què"},
      {"el motivo POR el que", "el motiu PER què"},
      {"come por el que", "menja por el que"},  // no noun before: word by word
      {"la casa sin las que", "la casa sense les quals"},
      {"la casa Sin la que", "la casa Sense la qual"},
      {"el libro sobre el que", "el llibre sobre el qual"},
      {"come sobre el que", "menja sobre el que"},
      {"sobre el que", "sobre el que"},
  };
  // EXPECT_EQ does not stop the loop, so one run can report several failing rows, and the trace
  // tells which text each failure belongs to.
  for (const auto& c : kCases) {
    SCOPED_TRACE(Shown(c.text));
    EXPECT_EQ(c.want, Translated(c.text));
  }
}

// The cursor tells the translation where to go on, so it has to end on the last word already in
// Catalan. In "[hacia] los que" the rule consumes all three words and stops on "quals"; in
// "[hacia] el norte" it stops on the inserted "a", leaving "el norte" in Spanish for the steps
// that follow. In the rows with NO the word list and the cursor stay as they were loaded.
TEST_F(PrepositionRulesTest, RulesLeaveTheCursorOnTheLastWordTheyHandled) {
  const struct {
    std::string text;
    // The rules take no arguments: what they read is the window that Load has just filled.
    bool (*rule)();
    std::string want;
    bool handled;
  } kCases[] = {
      {"[hacia] el norte", TrReHacia, "cap [a] el norte", SI},
      {"[hacia] aquí", TrReHacia, "[cap] aquí", SI},
      {"[hacia] los que", TrReHacia, "cap a els [quals]", SI},
      {"[hasta] comer", TrReHasta, "fins [a] comer", SI},
      {"[hasta] come", TrReHasta, "[fins] come", SI},
      {"[hasta] qué hora", TrReHasta, "fins a [quina] hora", SI},
      {"casa [tras] casa", TrReTras, "casa [rere] casa", SI},
      {"[tras] casa", TrReTras, "[tras] casa", NO},
      {"[entre] las que", TrReEntre, "entre les [quals]", SI},
      {"motiu [por] el que miro", TrRePor, "motiu per [què] miro", SI},
      {"[por] el que", TrRePor, "[por] el que", NO},
      {"come [sin] la que", TrReSin, "come [sin] la que", NO},
      {"casa [sobre] lo que", TrReSobre, "casa [sobre] lo que", NO},  // "lo" is no article
      // sobre before an hour: cap a, the hour translated next.
      {"[sobre] las siete", TrReSobre, "cap [a] las siete", SI},
      {"[Sobre] las ocho", TrReSobre, "Cap [a] las ocho", SI},
      {"[sobre] las 17", TrReSobre, "cap [a] las 17", SI},
      {"[sobre] las 24", TrReSobre, "cap [a] las 24", SI},
      {"[sobre] las 25", TrReSobre, "[sobre] las 25", NO},
      {"[sobre] las 0", TrReSobre, "[sobre] las 0", NO},
      {"[sobre] la siete", TrReSobre, "[sobre] la siete", NO},  // la only before una
      {"[sobre] las siete casas", TrReSobre, "[sobre] las siete casas", NO},  // things counted
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(Shown(c.text));
    // Loading again for each row matters, because a rule that applies rewrites the word list in
    // place and the next row would start from its output.
    Load(c.text);
    EXPECT_EQ(c.handled, c.rule());
    EXPECT_EQ(c.want, Rendered());
  }
}

// Only the rows with an infinitive, directly or after "no", differ between the two columns: "per
// menjar" against "per a menjar". Before a noun phrase both varieties write "per a", and where
// para is the verb it stays "para" in both.
TEST_F(PrepositionRulesTest, ParaIsThePrepositionOrTheVerbByTheWordsAfterIt) {
  const struct {
    std::string text, central, other;
  } kCases[] = {
      {"para comer", "per menjar", "per a menjar"},
      {"para no comer", "per no menjar", "per a no menjar"},
      {"Para comer", "Per menjar", "Per a menjar"},
      {"para la casa", "per a la casa", "per a la casa"},
      {"PARA LA CASA", "PER A LA CASA", "PER A LA CASA"},
      {"para el coche", "per al cotxe", "per al cotxe"},
      // The verb parar.
      {"para de comer", "para de menjar", "para de menjar"},
      {"Para de comer", "Para de menjar", "Para de menjar"},
      {"para en la casa", "para en la casa", "para en la casa"},
      {"para aquí en la casa", "para aquí en la casa", "para aquí en la casa"},
      {"para , come", "para , menja", "para , menja"},
      {"para .", "para .", "para ."},
      {"para", "para", "para"},  // nothing after it: the verb
      {"para : la casa", "per a : la casa", "per a : la casa"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(Shown(c.text));
    // The variety is global and outlasts the call, so each row sets it before both translations;
    // otherwise the "v" of one row would still hold for the central form of the next.
    zungl.modalitat = "c";
    EXPECT_EQ(c.central, Translated(c.text));
    zungl.modalitat = "v";
    EXPECT_EQ(c.other, Translated(c.text));
  }
}

// The sound decides, not the letter: the silent h of "hombre" and "hórreo" is passed over and
// gives "o", while "huevo" does not begin with the sound o and keeps "u". With nothing but a comma
// after it, the word also stays "u".
TEST_F(PrepositionRulesTest, UBeforeTheSoundOIsO) {
  const struct {
    std::string text, want;
  } kCases[] = {
      {"siete u ocho", "set o vuit"},
      {"siete u otro", "set o altre"},
      {"siete U OCHO", "set O VUIT"},
      {"siete u hombre", "set o hombre"},
      {"siete u hórreo", "set o hórreo"},
      {"siete u , otro", "set o , altre"},  // the word after the comma decides
      // Before any other word it is the letter u.
      {"siete u", "set u"},
      {"siete u huevo", "set u huevo"},
      {"siete u , siete", "set u , set"},
      {"siete u ,", "set u ,"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(Shown(c.text));
    EXPECT_EQ(c.want, Translated(c.text));
  }
}

}  // namespace
}  // namespace zuntrad
