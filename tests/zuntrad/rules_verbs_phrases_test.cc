/*
 * Checks the rules that turn a Spanish verb and its set phrase into Catalan, first by calling each
 * rule directly and then through a whole translation. A direct case loads a text with the verb in
 * brackets, hands the rule a persona code and an empty second argument, and compares the answer
 * and the rendered text, whose brackets show where the cursor ended. Options and replacement
 * registers live in the global zungl, so options are set before the rule runs and registers are
 * read after it.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "host/constants.h"
#include "host/zungl.h"
#include "verb_idiom_dictionary.h"
#include "zuntrad/rules_verbs_phrases.h"

namespace zuntrad {
namespace {

using host::NO;
using host::SI;
using host::zungl;

using Rule = bool (*)(std::string_view, std::string_view);

// One direct call of a rule. The persona is handed over as written, not worked out from the text,
// so it has to suit the bracketed form: [saltan] goes with PRI6, [salió] with PPS3. The brackets
// in want are compared too, so a right phrase with the cursor on the wrong word still fails.
struct RuleCase {
  Rule rule;
  std::string_view text, persona, want;
  bool applied;
};

class VerbIdiomRulesTest : public testing::VerbIdiomTest {
 protected:
  void Run(const RuleCase& c) {
    SCOPED_TRACE(c.text);
    SCOPED_TRACE(c.persona);
    Load(c.text);
    // A leftover value is planted so that a refusing rule has to clear the register itself; from
    // an empty one, the check at the end would pass even if the rule never touched it.
    zungl.sustfrcorr = "earlier";
    EXPECT_EQ(c.applied, c.rule(c.persona, ""));
    EXPECT_EQ(c.want, Rendered());
    if (!c.applied) {
      EXPECT_EQ("", zungl.sustfrcorr);  // no replacement left pending
    }
  }
};

// A phrase may grow or shrink, and the cursor has to end on its last word: [rindió] cuentas, two
// words, becomes va retre [comptes], three, while [saca] a relucir shrinks to [retreu]. A refused
// row expects its text back unchanged, cursor included.
TEST_F(VerbIdiomRulesTest, SetPhrasesBecomeTheirCatalanPhrase) {
  const RuleCase kCases[] = {
      {TrReRendir, "[rinde] cuentas", "PRI3", "ret [comptes]", SI},
      {TrReRendir, "[Rinde] CUENTAS", "PRI3", "Ret [COMPTES]", SI},  // each word its own case
      {TrReRendir, "[rindió] cuentas .", "PPS3", "va retre [comptes] .", SI},  // a verb of two words
      {TrReRendir, "[rendir] cuentas", "INF", "retre [comptes]", SI},
      {TrReRendir, "[rinde] , cuentas", "PRI3", "[rinde] , cuentas", NO},  // a mark breaks the phrase
      {TrReRendir, "[rinde] cuenta", "PRI3", "[rinde] cuenta", NO},
      {TrReRendir, "[rinde]", "PRI3", "[rinde]", NO},                      // the text ends
      {TrReRendir, "[rindes] cuentas", "PRI2", "[rindes] cuentas", NO},    // retre has no such form
      {TrReCorrer, "[corre] a cargo de", "PRI3", "va a [càrrec] de", SI},
      {TrReCorrer, "[CORRE] A CARGO", "PRI3", "VA A [CÀRREC]", SI},
      {TrReCorrer, "[corre] a casa", "PRI3", "[corre] a casa", NO},
      {TrReSalir, "[salió] a relucir", "PPS3", "va sortir a [col·lació]", SI},
      // A one-letter word has the pattern of an initial capital.
      {TrReSalir, "[SALE] A RELUCIR", "PRI3", "SURT A [col·lació]", SI},
      {TrReSalir, "[sale] a casa", "PRI3", "[sale] a casa", NO},
      {TrReSacar, "[saca] a relucir el", "PRI3", "[retreu] el", SI},  // three words become one
      {TrReSacar, "[Saca] a relucir", "PRI3", "[Retreu]", SI},
      {TrReSacar, "[saca] una foto", "PRI3", "fa una [foto]", SI},  // a photograph taken: fer
      {TrReSacar, "[sacó] fotos .", "PPS3", "va fer [fotos] .", SI},
      {TrReSacar, "[saca] una carta", "PRI3", "[saca] una carta", NO},
      {TrReTraer, "[trae] consigo", "PRI3", "[comporta]", SI},
      {TrReTraer, "[traen] consigo que", "PRI6", "[comporten] que", SI},
      {TrReTraer, "[trae] casa", "PRI3", "[trae] casa", NO},
      {TrReAyudar, "[ayuda] a que", "PRI3", "ajuda a fer [que]", SI},
      {TrReAyudar, "[Ayuda] A que", "PRI3", "Ajuda A fer [que]", SI},
      {TrReAyudar, "[ayuda] a casa", "PRI3", "[ayuda] a casa", NO},
      {TrReSaltar, "[saltan] las lágrimas .", "PRI6", "vénen les llàgrimes als [ulls] .", SI},  // three become five
      {TrReSaltar, "[saltan] lágrimas", "PRI6", "[saltan] lágrimas", NO},
      {TrReTenerCuidado, "[tiene] mucho cuidado", "PRI3", "va amb molt de [compte]", SI},
      {TrReTenerCuidado, "[Tienen] MÁS cuidado", "PRI6", "Van AMB MÉS [compte]", SI},  // each word its own case
      {TrReTenerCuidado, "[tener] tanto cuidado", "INF", "anar amb tant de [compte]", SI},
      {TrReTenerCuidado, "[tiene] mucho frío", "PRI3", "[tiene] mucho frío", NO},
      {TrReTenerCuidado, "[tiene] cuidado", "PRI3", "[tiene] cuidado", NO},  // the dictionary's set phrase
      {TrReTenerCuidado, "[tiene] algo cuidado", "PRI3", "[tiene] algo cuidado", NO},
  };
  for (const RuleCase& c : kCases) Run(c);
}

// For [sale] a relucir, ix needs both modalitat v and the dialectal level; changing either one
// gives surt.
TEST_F(VerbIdiomRulesTest, TheVerbOfAPhraseFollowsTheOptions) {
  const struct {
    Rule rule;
    std::string_view text, modalitat;
    bool opttener;
    std::string_view want;
    int level = host::optdialectal;  // the level the Valencian variety implies
  } kCases[] = {
      {TrReSalir, "[sale] a relucir", "c", false, "surt a [col·lació]"},
      {TrReSalir, "[sale] a relucir", "v", false, "ix a [col·lació]"},
      // eixir is a word of the Valencian variety's own, which the other
      // levels and the Balearic forms leave to sortir as the dictionary does
      {TrReSalir, "[sale] a relucir", "v", false, "surt a [col·lació]", host::optstandard},
      {TrReSalir, "[sale] a relucir", "b", false, "surt a [col·lació]"},
      {TrReSacar, "[saca] a relucir", "c", false, "[retreu]"},
      {TrReSacar, "[saca] a relucir", "v", false, "[trau]"},
      {TrReSaltar, "[saltar] las lágrimas", "c", false, "venir les llàgrimes als [ulls]"},
      {TrReSaltar, "[saltar] las lágrimas", "c", true, "vindre les llàgrimes als [ulls]"},  // the second rendering
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    SCOPED_TRACE(c.modalitat);
    zungl.modalitat = std::string(c.modalitat);
    zungl.opttener = c.opttener;
    zungl.optnoptimo = c.level;
    // The persona follows from the text: rows starting with [saltar] are infinitives and the rest
    // go in as PRI3, so a row with another infinitive or person needs more than a new line in the
    // table.
    const bool persona_inf = c.text.starts_with("[saltar]");
    Load(c.text);
    EXPECT_EQ(SI, c.rule(persona_inf ? "INF" : "PRI3", ""));
    EXPECT_EQ(c.want, Rendered());
  }
  // zungl outlives the test, so the level is put back by hand. The checks in the loop don't abort,
  // so a failing row doesn't skip this.
  zungl.optnoptimo = host::optstandard;
}

// Here the verb alone sets the letter case: [HACE] SUS veces gives ACTUA EN REPRESENTACIÓ [SEUA]
// though veces is in small letters, whereas rendir and its noun each keep their own.
TEST_F(VerbIdiomRulesTest, HacerTakesTheCaseOfTheVerbForTheWholePhrase) {
  const RuleCase kCases[] = {
      {TrReHacer, "[hace] las veces de director", "PRI3", "[fa] de director", SI},
      {TrReHacer, "[Hace] LAS VECES", "PRI3", "[Fa]", SI},
      {TrReHacer, "[hace] hincapié en", "PRI3", "[recalca] en", SI},
      {TrReHacer, "[hace] incapié", "PRI3", "[recalca]", SI},  // the word misspelt
      {TrReHacer, "[hizo] sus veces", "PPS3", "va actuar en representació [seua]", SI},
      {TrReHacer, "[HACE] SUS veces", "PRI3", "ACTUA EN REPRESENTACIÓ [SEUA]", SI},
      {TrReHacer, "[haces] las veces", "PRI2", "[haces] las veces", NO},  // fer has no such form
      {TrReHacer, "[hace] veces", "PRI3", "[hace] veces", NO},
      {TrReHacer, "[hace] frío", "PRI3", "[hace] frío", NO},
  };
  for (const RuleCase& c : kCases) Run(c);
}

// The registers count the Spanish words taken, not the Catalan ones written. HACE, SUS and veces
// are words 0, 1 and 2, so the end is 2 and the count 3, though four Catalan words replace them.
TEST_F(VerbIdiomRulesTest, TheRegistersDescribeTheReplacementMade) {
  Load("[HACE] SUS veces");
  ASSERT_EQ(SI, TrReHacer("PRI3", ""));
  EXPECT_EQ(2, zungl.sustfrfin);
  EXPECT_EQ(3, zungl.sustfrnumpals);
  EXPECT_EQ("actua en representació seua", zungl.sustfrcorr);  // kept without the letter case

  Load("[Rinde] CUENTAS");
  ASSERT_EQ(SI, TrReRendir("PRI3", ""));
  EXPECT_EQ(1, zungl.sustfrfin);
  EXPECT_EQ(2, zungl.sustfrnumpals);
  EXPECT_EQ("Ret COMPTES", zungl.sustfrcorr);
}

// No rule or persona is named here, so the run has to find both from the written word. The rows
// with medios show that after a refusal the verb and its noun still get translated.
TEST_F(VerbIdiomRulesTest, TheTranslationRunReachesTheRulesByTheInfinitive) {
  const struct {
    std::string_view text, want;
  } kCases[] = {
      {"rinde cuentas", "ret comptes"},          // a present
      {"rindió cuentas", "va retre comptes"},    // a simple past, periphrastic
      {"rendir cuentas", "retre comptes"},       // the infinitive
      {"rendirles cuentas", "retre comptes"},    // an attached pronoun: the whole word replaced
      {"corre a cargo de", "va a càrrec de"},
      {"sale a relucir", "surt a col·lació"},
      {"saca a relucir", "retreu"},
      {"trae consigo", "comporta"},
      {"ayuda a que", "ajuda a fer que"},
      {"hace las veces de director", "fa de director"},
      {"rinde medios", "rendeix mitjans"},       // no phrase: the dictionary's verb
      {"trae medios", "porta mitjans"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.want, Translate(c.text));
  }
}

}  // namespace
}  // namespace zuntrad
