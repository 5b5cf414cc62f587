// The first-pass rules on alguno, cuantos, cuanto and tanto, and cualquiera
// que sea: whole translations, and the rule alone on a loaded window (the
// words before the cursor Catalan, the cursor word and those after it
// Spanish).
#include <gtest/gtest.h>

#include <string>

#include "host/constants.h"
#include "host/zungl.h"
#include "rules_fixture.h"
#include "zuntrad/rules_quantifiers.h"

namespace zuntrad {
namespace {

using host::NO;
using host::SI;
using host::zungl;

struct Case {
  std::string text, want;
};

struct RuleCase {
  std::string text, want;
  bool applied;
};

class QuantifierRulesTest : public testing::RulesTest {
 protected:
  void CheckTranslations(std::initializer_list<Case> cases) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.text);
      EXPECT_EQ(c.want, Translated(c.text));
    }
  }
  // Each row: the rule's answer and the word list after it, cursor marked.
  void CheckRule(bool (*rule)(), std::initializer_list<RuleCase> cases) {
    for (const RuleCase& c : cases) {
      SCOPED_TRACE(c.text);
      Load(c.text);
      EXPECT_EQ(c.applied, rule());
      EXPECT_EQ(c.want, Rendered());
    }
  }
};

TEST_F(QuantifierRulesTest, AlgunoAfterANounIsCapBeforeIt) {
  CheckTranslations({
      {"no miro libro alguno", "no miro cap llibre"},            // a negated verb
      {"no miro libro fácil alguno", "no miro cap llibre fàcil"},  // and an adjective
      {"miro casa alguna", "miro cap casa"},                      // no negation: the noun alone
      {"miro casa fácil alguna", "miro cap casa fàcil"},
      // "cap" stands inside the sentence: only capitals carry over.
      {"miro casa Alguna", "miro cap casa"},
      {"miro casa ALGUNA", "miro CAP casa"},
  });
}

TEST_F(QuantifierRulesTest, AlgunoWithoutANounPhraseBeforeItIsLeftToTheDictionary) {
  CheckRule(TrReAlguno, {
      {"menjo casa [alguna] de casa", "menjo casa [alguna] de casa", NO},  // a partitive
      {"no menjo casa [alguna] de casa", "no menjo casa [alguna] de casa", NO},
      {"menjo [alguno]", "menjo [alguno]", NO},                  // right after a verb
      {"casa [alguna]", "casa [alguna]", NO},                    // nothing before the noun
      {"menjo casa [alguna] casa", "menjo casa [alguna] casa", NO},  // a noun after it, no negation
      {"no menjo casa [alguna] casa", "no menjo cap [casa] casa", SI},  // the negation needs none
      {"menjo casa [alguna] menja", "menjo cap [casa] menja", SI},  // the cursor on the noun
  });
}

TEST_F(QuantifierRulesTest, CuantosIsTotsElsBeforeTheNounPhraseAndQueBeforeTheVerb) {
  CheckTranslations({
      {"cuantos libros come", "tots els llibres que menja"},
      {"cuantas casas come", "totes les cases que menja"},
      {"cuantos libros fácil come", "tots els llibres fàcil que menja"},  // an adjective
      // "que" opens the clause before the weak pronoun of its verb.
      {"cuantas casas me mira", "totes les cases que em mira"},
      {"Cuantos libros come", "Tots els llibres que menja"},
  });
}

TEST_F(QuantifierRulesTest, CuantosLeavesTheCursorOnQue) {
  CheckRule(TrReCuantos, {
      {"[cuantos] libros come", "tots els llibres [que] come", SI},
      {"[cuantas] casas me mira", "totes les cases [que] me mira", SI},
      {"[cuantos] libros lo come", "tots els llibres [que] lo come", SI},  // a pronoun classed as such
      // The verb first: translated with the phrase, the cursor on its end.
      {"[cuantos] come libros", "tots els que menja [llibres]", SI},
      {"[cuantos] libros", "[cuantos] libros", NO},           // no verb
      {"[cuantos] come", "[cuantos] come", NO},               // no noun
      {"[cuantos] aquí libros come", "[cuantos] aquí libros come", NO},  // an adverb ends the scan
      {"[cuantos] de libros come", "[cuantos] de libros come", NO},
      // After unos or unas: a few, whatever follows.
      {"unos [cuantos] libros come", "unos [quants] libros come", SI},
      {"Unas [cuantas] casas", "Unas [quantes] casas", SI},
  });
}

TEST_F(QuantifierRulesTest, TantoAndCuantoBeforeAMasculineNounOrAnInfinitiveTakeDe) {
  CheckTranslations({
      {"tanto coche", "tant de cotxe"},
      {"cuánto coche", "quant de cotxe"},
      {"tanto comer", "tant de menjar"},
      {"Tanto coche", "Tant de cotxe"},
      {"TANTO COCHE", "TANT de COTXE"},
  });
  CheckRule(TrReCuantoTanto, {
      {"[tanto] coche", "tant [de] coche", SI},
      {"[tanto] casa", "[tanto] casa", NO},    // feminine
      {"[tanto] coches", "[tanto] coches", NO},  // plural
      {"[tanto] fácil", "[tanto] fácil", NO},  // an adjective
      {"[tanto] come", "[tanto] come", NO},    // a conjugated verb
      {"[tanto]", "[tanto]", NO},
  });
}

TEST_F(QuantifierRulesTest, EnCuantoASeRefiereIsPelQueFaA) {
  CheckRule(TrReCuantoTanto, {
      {"en [cuanto] a casa se refiere", "pel que fa [a] casa", SI},
      {"en [cuanto] a se refiere", "pel que fa [a]", SI},
      {"en [cuanto] a la casa fácil se refiere", "pel que fa [a] la casa fácil", SI},
      {"en [cuanto] a la casa fácil de se refiere", "en [cuanto] a la casa fácil de se refiere", NO},  // too far
      {"en [cuanto] a casa SE Refiere", "pel que fa [a] casa", SI},
      {"En [cuanto] a casa se refiere", "Pel que fa [a] casa", SI},
      {"EN [CUANTO] A casa se refiere", "PEL QUE FA [A] casa", SI},
      {"en [cuanto] a casa se come", "en [cuanto] a casa se come", NO},
      // Without "se refiere" in reach the expression is not tried as tanto.
      {"en [cuanto] a coche", "en [cuanto] a coche", NO},
      {"en [cuánto] a casa se refiere", "en [cuánto] a casa se refiere", NO},  // the accented word
  });
}

TEST_F(QuantifierRulesTest, CualquieraQueSeaSuIsTheCatalanConcessive) {
  CheckTranslations({
      {"cualquiera que sea su coche", "sigui quin sigui el seu cotxe"},
      {"cualquiera que sea su casa", "sigui quina sigui la seva casa"},
      {"cualesquiera que sean sus coches", "siguin quins siguin els seus cotxes"},
      {"cualesquiera que sean sus casas", "siguin quines siguin les seves cases"},
      {"cualesquiera que sean sus rojos", "siguin quins siguin els seus vermells"},  // a noun or adjective
      {"Cualquiera que sea su casa", "Sigui quina sigui la seva casa"},
      {"CUALQUIERA QUE SEA SU CASA", "SIGUI QUINA SIGUI LA SEVA CASA"},
  });
  zungl.modalitat = "v";
  CheckTranslations({
      {"cualquiera que sea su casa", "siga quina siga la seua casa"},
      {"cualesquiera que sean sus coches", "siguen quins siguen els seus cotxes"},
  });
}

TEST_F(QuantifierRulesTest, CualquieraLeavesTheCursorOnThePossessive) {
  CheckRule(TrReCualquiera, {
      {"[cualquiera] que sea su casa", "sigui quina sigui la [seva] casa", SI},
      {"[cualquiera] que sea el casa", "[cualquiera] que sea el casa", NO},   // an article
      {"[cualquiera] que es su casa", "[cualquiera] que es su casa", NO},     // another verb form
      {"[cualquiera] que sea su fácil", "[cualquiera] que sea su fácil", NO},  // no noun
      {"[cualquiera] que sea su", "[cualquiera] que sea su", NO},
  });
  EXPECT_EQ("", zungl.sustfrcorr);
}

TEST_F(QuantifierRulesTest, CualquieraWhoseNounDoesNotAgreeReplacesNothing) {
  for (const char* text : {"[cualquiera] que sean sus casas", "[cualesquiera] que sea su casa"}) {
    SCOPED_TRACE(text);
    Load(text);
    zungl.sustfrfin = 0;
    zungl.sustfrnumpals = 0;
    EXPECT_EQ(NO, TrReCualquiera());
    EXPECT_EQ(text, Rendered());
    EXPECT_EQ("", zungl.sustfrcorr);
    EXPECT_EQ(3, zungl.sustfrfin);
    EXPECT_EQ(4, zungl.sustfrnumpals);
  }
}

}  // namespace
}  // namespace zuntrad
