/*
 * Checks the rules for verbs whose complement is built differently in Catalan: carecer de becomes
 * no tenir, exceder and necesitar lose their de, probar takes de before an infinitive, and estar
 * becomes ser with certain states and places. The tables call each rule directly with a person
 * code and a variety, then compare the text, the cursor and the phrase registers in zungl. A final
 * test runs plain text through Translate to see the rules and the dictionary work together.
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

class VerbComplementRulesTest : public testing::VerbIdiomTest {};

// The cursor shows how much a rule has dealt with. Carecer stops on the verb, or on the article
// that remains of del: "[carece] del" gives "no té [el]". Probar stops on the de it writes, and
// estar on the adjective it has translated itself. For a place, estar changes just the verb, and
// needs dónde or donde right before a conjugated form.
TEST_F(VerbComplementRulesTest, TheVerbsBuildTheirComplementTheCatalanWay) {
  const struct {
    Rule rule;
    // The variety can change the verb or the adjective: carecer de gives no tenir under "c" and no
    // tindre under "v", and soltera stays soltera under "c" but becomes fadrina under "v".
    std::string_view text, persona, modalitat, want;
    bool applied;
  } kCases[] = {
      {TrReCarecer, "[carece] de medios", "PRI3", "c", "no [té] medios", SI},
      {TrReCarecer, "[carecer] de", "INF", "c", "no [tenir]", SI},
      {TrReCarecer, "[carecer] de", "INF", "v", "no [tindre]", SI},
      {TrReCarecer, "[carece] del", "PRI3", "c", "no té [el]", SI},
      {TrReCarecer, "[Carece] de", "PRI3", "c", "No [té]", SI},     // "no" takes the verb's case
      {TrReCarecer, "[CARECE] DE", "PRI3", "c", "NO [té]", SI},     // the verb form does not
      {TrReCarecer, "[carece] medios", "PRI3", "c", "[carece] medios", NO},
      {TrReCarecer, "[careces] de", "PRI2", "c", "[careces] de", NO},  // tenir has no such form
      // exceder and necesitar: the cursor stays on the verb, the words after
      // it are translated next.
      {TrReExceder, "[exceder] de", "INF", "c", "[excedir]", SI},
      {TrReExceder, "[necesitar] del apoyo", "INF", "c", "[necessitar] el apoyo", SI},
      {TrReExceder, "[necesitar] urgentemente de", "INF", "c", "[necessitar] urgentemente", SI},
      {TrReExceder, "[necesitar] urgentemente del", "INF", "c", "[necessitar] urgentemente el", SI},
      {TrReExceder, "[NECESITAR] DEL", "INF", "c", "[NECESSITAR] EL", SI},  // the verb's case for all
      {TrReExceder, "[necesitar] urgentemente casa", "INF", "c", "[necesitar] urgentemente casa", NO},
      {TrReExceder, "[necesitar] medios", "INF", "c", "[necesitar] medios", NO},
      // probar before an infinitive, with "a" or without: provar de.
      {TrReProbar, "[prueba] a salir", "PRI3", "c", "prova [de] salir", SI},
      {TrReProbar, "[prueba] salir", "PRI3", "c", "prova [de] salir", SI},
      {TrReProbar, "[Probar] A salir", "INF", "c", "Provar [de] salir", SI},
      {TrReProbar, "[prueba] la casa", "PRI3", "c", "[prueba] la casa", NO},  // no infinitive
      {TrReProbar, "[prueba] a la", "PRI3", "c", "[prueba] a la", NO},
      {TrReProbar, "[pruebas] a salir", "PRI2", "c", "[pruebas] a salir", NO},  // provar has no such form
      {TrReEstar, "[está] casado", "PRI3", "c", "és [casat]", SI},
      {TrReEstar, "[estar] soltera", "INF", "c", "ser [soltera]", SI},
      {TrReEstar, "[estar] soltera", "INF", "v", "ser [fadrina]", SI},
      {TrReEstar, "[estar] solteros", "INF", "c", "ser [solters]", SI},
      {TrReEstar, "[están] viudas", "PRI6", "c", "són [vídues]", SI},
      {TrReEstar, "[estaba] muertos", "PII3", "c", "era [morts]", SI},
      {TrReEstar, "[estaba] muertos de casa", "PII3", "c", "[estaba] muertos de casa", NO},  // muerto de miedo
      {TrReEstar, "[ESTÁ] CASADO", "PRI3", "c", "ÉS [CASAT]", SI},    // the verb's case for all
      {TrReEstar, "[Está] vivo", "PRI3", "c", "És [viu]", SI},
      {TrReEstar, "[está] cansado", "PRI3", "c", "[está] cansado", NO},
      {TrReEstar, "[estás] casado", "PRI2", "c", "[estás] casado", NO},
      // estar of where something is: ser, the words after it translated next.
      {TrReEstar, "dónde [está] la casa", "PRI3", "c", "dónde [és] la casa", SI},
      {TrReEstar, "donde [está] la casa", "PRI3", "c", "donde [és] la casa", SI},
      {TrReEstar, "[está] en la casa", "PRI3", "c", "[está] en la casa", NO},
      {TrReEstar, "casa [está] la casa", "PRI3", "c", "casa [está] la casa", NO},
      {TrReEstar, "dónde [estar]", "INF", "c", "dónde [estar]", NO},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    SCOPED_TRACE(c.modalitat);
    zungl.modalitat = std::string(c.modalitat);
    Load(c.text);
    // A mark from before the call. Were the register empty at the start, a rule that refuses
    // without clearing it would pass the check below.
    zungl.sustfrcorr = "earlier";
    EXPECT_EQ(c.applied, c.rule(c.persona, ""));
    EXPECT_EQ(c.want, Rendered());
    if (!c.applied) {
      EXPECT_EQ("", zungl.sustfrcorr);  // no replacement left pending
    }
  }
}

// With a conjugated form the rule refuses without touching the registers, unlike the infinitive
// rows above: "[necesitar] medios" is refused too, but leaves sustfrcorr empty.
TEST_F(VerbComplementRulesTest, AConjugatedExcederKeepsItsDeAndTheRegisters) {
  for (const std::string_view text : {"[excede] de", "[necesita] del"}) {
    SCOPED_TRACE(text);
    Load(text);
    // Both registers get a mark, so that a write by the rule would show even though the text stays
    // the same.
    zungl.sustfrfin = 5;
    zungl.sustfrcorr = "earlier";
    EXPECT_EQ(NO, TrReExceder("PRI3", ""));
    EXPECT_EQ(text, Rendered());
    EXPECT_EQ(5, zungl.sustfrfin);
    EXPECT_EQ("earlier", zungl.sustfrcorr);
  }
}

// The words left after the cursor are translated in their turn: "carecer del director" keeps el
// from del and ends as "no tenir el director". Where the rule refuses, the dictionary's verb
// stands, as in "està cansat".
TEST_F(VerbComplementRulesTest, TheTranslationRunReachesTheRules) {
  const struct {
    std::string_view text, want;
  } kCases[] = {
      {"carece de medios", "no té mitjans"},
      {"carecer del director", "no tenir el director"},
      {"necesitar urgentemente del director", "necessitar urgentment el director"},
      {"exceder de", "excedir"},
      {"estaba casada", "era casada"},
      {"están muertos", "són morts"},
      {"está cansado", "està cansat"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.want, Translate(c.text));
  }
}

}  // namespace
}  // namespace zuntrad
