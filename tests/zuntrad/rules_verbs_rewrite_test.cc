/*
 * Runs rules that swap a Spanish verb for a Catalan one chosen by its context: the words after it,
 * a pronoun attached or before it, or an option in zungl. Tables of bracketed texts go through
 * Run, which checks the rule's answer and the rendered text, cursor included. A last test sends
 * plain sentences through Translate, where rules and dictionary work together. An option changed
 * within a test holds for the calls after it, so their order matters.
 */
#include <gtest/gtest.h>

#include <string_view>

#include "host/constants.h"
#include "host/zungl.h"
#include "verb_idioms_dictionary.h"
#include "zuntrad/rules_verbs_rewrite.h"

namespace zuntrad {
namespace {

using host::NO;
using host::SI;
using host::zungl;

// One call of a verb rule on a text with the verb marked.
struct Case {
  // The rule goes by pro for the attached pronoun, not by the word in the text: [seguir] with la
  // gives [continuar-la], and [surtirlo] with xx is refused despite its lo.
  std::string_view text, persona, pro, want;
  bool applied;
};

class RewriteRulesTest : public testing::VerbIdiomsTest {
 protected:
  void Run(bool (*rule)(std::string_view, std::string_view), const Case& c) {
    // Persona and pronoun are in the trace because texts recur: [sigue] trabajando is applied with
    // PRI3 and refused with PIS3.
    SCOPED_TRACE(std::string(c.text) + " " + std::string(c.persona) + " " + std::string(c.pro));
    Load(c.text);
    EXPECT_EQ(c.applied, rule(c.persona, c.pro));
    EXPECT_EQ(c.want, Rendered());
  }
};

TEST_F(RewriteRulesTest, SeguirBeforeAGerundIsContinuar) {
  const Case kCases[] = {
      {"[sigue] trabajando", "PRI3", "", "[continua] trabajando", SI},
      {"[Siguen] trabajando", "PRI6", "", "[Continuen] trabajando", SI},
      {"[seguir] hablando", "INF", "la", "[continuar-la] hablando", SI},  // the Catalan pronoun joined
      {"[sigue] en casa", "PRI3", "", "[sigue] en casa", NO},
      {"[sigue] trabajando", "PIS3", "", "[sigue] trabajando", NO},        // continuar has no such form
      {"[sigue]", "PRI3", "", "[sigue]", NO},
  };
  for (const Case& c : kCases) Run(TrReSeguir, c);
}

TEST_F(RewriteRulesTest, SurtirEfectoIsProduir) {
  const Case kCases[] = {
      {"[surtió] efecto", "PPS3", "", "[produí] efecto", SI},
      {"[surten] efectos", "PRI6", "", "[produeixen] efectos", SI},
      {"[surte] casa", "PRI3", "", "[surte] casa", NO},
      {"[surtirlo] efecto", "INF", "xx", "[surtirlo] efecto", NO},  // a pronoun with no Catalan form
  };
  for (const Case& c : kCases) Run(TrReSurtir, c);
}

TEST_F(RewriteRulesTest, SurtirInThePeriphrasticPastWritesTwoWords) {
  // Without this option the same input gives [produí]; with it the past takes two words and the
  // cursor ends on the second.
  zungl.optpp = true;
  Run(TrReSurtir, {"[surtió] efecto", "PPS3", "", "va [produir] efecto", SI});
}

TEST_F(RewriteRulesTest, SoltarOnlyWithAPronounInTheCentralForms) {
  const Case kCases[] = {
      {"[suelta] la cuerda", "PRI3", "", "[suelta] la cuerda", NO},
      {"[soltar]", "INF", "la", "[deixar-la]", SI},
  };
  for (const Case& c : kCases) Run(TrReSoltar, c);
  // Set only after the table, whose rows expect the central forms; the same infinitive and pronoun
  // are now refused.
  zungl.modalitat = "v";
  Run(TrReSoltar, {"[soltar]", "INF", "la", "[soltar]", NO});
}

// The answer matters even where the text doesn't change: [Para] comes back as [Para] with SI,
// because the Catalan form is spelt alike.
TEST_F(RewriteRulesTest, PararIsPararBeforeDeOrWhereItStopsOfItselfAndAturarElsewhere) {
  const Case kCases[] = {
      {"[paran] de hablar", "PRI6", "", "[paren] de hablar", SI},
      {"[para] el coche", "PRI3", "", "[atura] el coche", SI},
      {"[Para]", "PRI3", "", "[Para]", SI},                        // nothing after it
      {"[paró] en la casa", "PPS3", "", "[parà] en la casa", SI},  // a preposition after it
      {"se [paró] en la casa", "PPS3", "", "se [aturà] en la casa", SI},  // the reflexive: aturar-se
      {"[pararlo]", "INF", "lo", "[aturar-lo]", SI},               // the pronoun kept
      {"[pararxx]", "INF", "xx", "[pararxx]", NO},
      {"[para] el coche", "PIS3", "", "[para] el coche", NO},
  };
  for (const Case& c : kCases) Run(TrReParar, c);
  zungl.modalitat = "v";
  Run(TrReParar, {"[para] el coche", "PRI3", "", "[para] el coche", NO});
}

// The cursor shows how far the Catalan reaches. De is dropped and the article after it is left as
// it was, so the cursor returns to the verb; del is rewritten as el in its own letter case, so the
// cursor stands on el.
TEST_F(RewriteRulesTest, TirarDeIsEstirar) {
  const Case kCases[] = {
      {"[tira] de la cuerda", "PRI3", "", "[estira] la cuerda", SI},   // "de" goes, back on the verb
      {"[tira] del carro", "PRI3", "", "estira [el] carro", SI},
      {"[Tira] Del carro", "PRI3", "", "Estira [El] carro", SI},
      {"[tira] DEL carro", "PRI3", "", "estira [EL] carro", SI},
      {"es [tira] de la cuerda", "PRI3", "", "es [tira] de la cuerda", NO},  // a weak pronoun before
      {"[tirarlo] de", "INF", "lo", "[tirarlo] de", NO},
      {"[tira] la pelota", "PRI3", "", "[tira] la pelota", NO},
      {"[tira] de la cuerda", "PIS3", "", "[tira] de la cuerda", NO},
  };
  for (const Case& c : kCases) Run(TrReTirar, c);
}

// The noun decides whether the rule applies: resultados does, pelota doesn't. A determiner may
// stand before it, but an adjective as well, as in unos buenos resultados, breaks the match.
TEST_F(RewriteRulesTest, ArrojarTakesTheVerbAndNounOfItsTable) {
  const Case kCases[] = {
      {"[arroja] resultados", "PRI3", "", "presenta [resultats]", SI},
      {"[arrojar] luz", "INF", "", "fer [llum]", SI},
      {"[Arroja] unos resultados", "PRI3", "", "Presenta uns [resultats]", SI},  // the determiner translated
      {"[arroja] Resultados", "PRI3", "", "presenta [Resultats]", SI},
      {"[arroja] los resultados", "PRI3", "", "presenta els [resultats]", SI},  // an article
      {"[arroja] la pelota", "PRI3", "", "[arroja] la pelota", NO},
      {"[arroja] unos buenos resultados", "PRI3", "", "[arroja] unos buenos resultados", NO},
      {"[arroja] resultados", "PIS3", "", "[arroja] resultados", NO},  // no Catalan verb: nothing written
  };
  for (const Case& c : kCases) Run(TrReArrojar, c);
}

// Haver goes to the singular though the Spanish verb is plural: existían with IMI6 gives hi havia.
// The word of quantity is left in Spanish.
TEST_F(RewriteRulesTest, ExistirInThePluralBeforeAQuantityIsHiHa) {
  const Case kCases[] = {
      {"[existen] muchos problemas", "PRI6", "", "hi [ha] muchos problemas", SI},
      {"[Existen] muchos", "PRI6", "", "Hi [ha] muchos", SI},
      {"[EXISTEN] muchos", "PRI6", "", "HI [ha] muchos", SI},   // haver as the tables hold it
      {"[existían] muchos", "IMI6", "", "hi [havia] muchos", SI},
      {"[existe] muchos", "PRI3", "", "[existe] muchos", NO},
      {"[existen] problemas", "PRI6", "", "[existen] problemas", NO},
      {"[existen] muchos", "PIS6", "", "[existen] muchos", NO},  // haver has no such tense
  };
  for (const Case& c : kCases) Run(TrReExistir, c);
  EXPECT_EQ("", zungl.sustfrcorr);
}

TEST_F(RewriteRulesTest, ExistirEndsOnTheLastWordOfAPeriphrasticHaver) {
  zungl.optpp = true;
  Run(TrReExistir, {"[existieron] muchos", "PPS6", "", "hi va [haver] muchos", SI});
}

// The words beyond the cursor get translated here too: the rule for tirar leaves estira la cuerda,
// and the run finishes it as estira la corda.
TEST_F(RewriteRulesTest, TheRulesRunInTranslation) {
  const struct {
    std::string_view text, want;
  } kCases[] = {
      {"sigue trabajando", "continua treballant"},
      {"tira del carro", "estira el carro"},
      {"tira de la cuerda", "estira la corda"},
      {"surtió efecto", "produí efecte"},
      {"existen muchos problemas", "hi ha molts problemes"},
      {"arroja unos resultados", "presenta uns resultats"},
      {"arroja los resultados", "presenta els resultats"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.want, Translate(c.text));
  }
}

}  // namespace
}  // namespace zuntrad
