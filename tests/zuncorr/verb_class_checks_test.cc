#include "zuncorr/verb_class_checks.h"

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "fixture_tables.h"
#include "host/constants.h"
#include "host/zungl.h"
#include "syntax_rule_fixture.h"
#include "verb_class_lexicon.h"
#include "zuncorr/apply_choice.h"
#include "zuncorr/syntax_rules.h"
#include "zuncorr/verb_class_words.h"
#include "zuntrad/verb_types.h"

namespace zuncorr {
namespace {

using host::NO;
using host::SI;
using host::zungl;
using testing::RuleCase;
namespace lex = testing_host::verb_class;

// The verb lexicon of the rules on weak-pronoun complements with the
// shipped weak-pronoun tables.
class VerbClassChecksTest : public testing::SyntaxRuleTest {
 protected:
  VerbClassChecksTest()
      : tables_({{"d_metabas_IdMeta", lex::kMetaBas},
                 {"d_metaflex_IdMetaFlex", lex::kMetaFlex},
                 {"d_vbmodval_ModelPersona", lex::kVbModVal},
                 {"d_pron_VeuPos", pron_},
                 {"d_pronerr_VeuPos", pronerr_}}) {
    zuntrad::ForgetVerbQueries();
  }

  // The rule's cases, each with the current verb analysed as CoRe leaves it
  // before a class test.
  void ExpectCases(std::span<const RuleCase> cases) {
    for (const RuleCase& c : cases) {
      Window(c.text);
      zuntrad::TrVerTipoVbVal(zungl.paldic(0), 0, "", "", "", NO, 0, 0, host::TIPOVB_INICIAR);
      ExpectRuleLoaded(c);
    }
  }

  // ExpectRule on the window already loaded.
  void ExpectRuleLoaded(const RuleCase& c) {
    SCOPED_TRACE(c.text);
    zungl.funcorract = host::CORR_REGLAS;
    const bool reported = !c.shown.empty();
    EXPECT_EQ(reported ? NO : SI, c.rule());
    if (!reported) {
      EXPECT_TRUE(host_.ui().shown().empty());
      EXPECT_EQ(0, zungl.sustfrnumpals);
      EXPECT_EQ("", zungl.sustfrcorr);
      EXPECT_EQ(-7, zungl.sustfrfin);
      return;
    }
    ASSERT_EQ(1u, host_.ui().shown().size());
    const testing_host::Shown& s = host_.ui().shown()[0];
    EXPECT_EQ("Error de sintaxi", s.lb_mens);
    EXPECT_EQ(c.shown, s.tx_palerr);
    EXPECT_EQ(std::vector<std::string>{"1." + std::string(c.alternative)}, s.ls_alt);
    EXPECT_EQ(c.fin, zungl.sustfrfin);
    EXPECT_EQ(c.numpals, zungl.sustfrnumpals);
    EXPECT_EQ(host::CORR_REGLAS, s.finding.code);
    SubstituirPalabra(c.alternative);
    EXPECT_EQ(c.applied, host_.Render());
  }

  testing_host::FixtureTables tables_;
};

bool Percep() { return CoReVbsPercep(); }
bool Pronom() { return CoReVbsPronom(); }
bool DesPronom3() { return CoReVbsDesPronom("PRI3"); }
bool DesPronomInf() { return CoReVbsDesPronom("INF"); }
bool DesPronom1() { return CoReVbsDesPronom("PRI1"); }
bool Dat() { return CoReVbsDat(); }
bool Mov() { return CoReVbsMov(); }
bool ObjPreDe() { return CoReVbsObjPreDe(); }
bool ObjPreNoDe() { return CoReVbsObjPreNoDe(); }

TEST_F(VerbClassChecksTest, APerceptionVerbClosingItsClauseTakesHi) {
  const RuleCase kCases[] = {
      {"no [veig] .", Percep, "veig", "hi veig", 0, 1, "no hi veig ."},
      {"[Veig] ,", Percep, "Veig", "Hi veig", 0, 1, "Hi veig ,"},
      {"no [VEIG] ?", Percep, "VEIG", "HI VEIG", 0, 1, "no HI VEIG ?"},
      {"no [veig]", Percep, "veig", "hi veig", 0, 1, "no hi veig"},  // the end of the text
      // An infinitive after its verb takes it after a hyphen.
      {"no puc [veure] .", Percep, "veure", "veure-hi", 0, 1, "no puc veure-hi ."},
      {"no [veient] .", Percep, "veient", "veient-hi", 0, 1, "no veient-hi ."},
      // A participle takes it before its auxiliary, and so does the
      // infinitive of the periphrastic past.
      {"no ha [vist] .", Percep, "ha vist", "hi ha vist", 0, 2, "no hi ha vist ."},
      {"no va [veure] .", Percep, "va veure", "hi va veure", 0, 2, "no hi va veure ."},
      {"no el va [veure] .", Percep, "", "", 0, 0, ""},
      // A word that merely holds the letters h, i is no hi.
      {"història [veig] .", Percep, "veig", "hi veig", 0, 1, "història hi veig ."},
      // The pronoun is there, or a word follows.
      {"no hi [veig] .", Percep, "", "", 0, 0, ""},
      {"no el [veig] .", Percep, "", "", 0, 0, ""},
      // The full form of a pronoun written for the elided one before a
      // consonant is the object all the same.
      {"Te va [veure] .", Percep, "", "", 0, 0, ""},
      {"no el puc [veure] .", Percep, "", "", 0, 0, ""},
      {"no [veure-hi] .", Percep, "", "", 0, 0, ""},
      {"no [veure-la] .", Percep, "", "", 0, 0, ""},
      {"no [veig] casa", Percep, "", "", 0, 0, ""},
      // A relative or a question word before it is its object.
      {"el que [veig] .", Percep, "", "", 0, 0, ""},
      {"el que puc [veure] .", Percep, "", "", 0, 0, ""},
      {"què [veig] ?", Percep, "", "", 0, 0, ""},
      // The que of a relative on a noun or a name, words before it.
      {"la casa que ja no [veig] .", Percep, "", "", 0, 0, ""},
      {"la Marta , que no [veig] .", Percep, "", "", 0, 0, ""},
      {"diu que no [veig] .", Percep, "veig", "hi veig", 0, 1, "diu que no hi veig ."},
      {"la casa , ja no [veig] .", Percep, "veig", "hi veig", 0, 1, "la casa , ja no hi veig ."},
      {"Marta que no [veig] .", Percep, "veig", "hi veig", 0, 1, "Marta que no hi veig ."},
      {"no [veig] \"", Percep, "", "", 0, 0, ""},
      {"no l'ha [vist] .", Percep, "", "", 0, 0, ""},
      {"no [vist] .", Percep, "", "", 0, 0, ""},  // a participle with no auxiliary
      // com brings the object of a clause of manner before it.
      {"com ha [vist] ,", Percep, "", "", 0, 0, ""},
      {"com puc [veure] .", Percep, "", "", 0, 0, ""},
      // veure used absolutely (wait and see, you see?, let us see) takes
      // none, unless a negation brings back the faculty of sight.
      {"ja [veuràs] .", Percep, "", "", 0, 0, ""},
      {"[Veieu] ?", Percep, "", "", 0, 0, ""},
      {"[veieu] ,", Percep, "", "", 0, 0, ""},
      {"a [veure] ,", Percep, "", "", 0, 0, ""},
      // a weak pronoun before the run of verbs that governs the infinitive,
      // or elided onto one of them
      {"no l'ha tornat a [veure] .", Percep, "", "", 0, 0, ""},
      {"no ho vull tornar a [veure] .", Percep, "", "", 0, 0, ""},
      {"ho ha pogut [veure] .", Percep, "", "", 0, 0, ""},
      {"no ha pogut [veure] .", Percep, "veure", "veure-hi", 0, 1, "no ha pogut veure-hi ."},
      // an infinitive that completes a noun or an adjective
      {"goig de [veure] .", Percep, "", "", 0, 0, ""},
      {"no és fàcil de [veure] .", Percep, "", "", 0, 0, ""},
      {"vull [veure] ?", Percep, "", "", 0, 0, ""},
      {"ha [vist] ?", Percep, "", "", 0, 0, ""},
      {"no ha [vist] ?", Percep, "ha vist", "hi ha vist", 0, 2, "no hi ha vist ?"},
      // voler governs what there is to see, negated too: no hi
      {"no vull [veure] ?", Percep, "", "", 0, 0, ""},
      {"no puc [veure] ?", Percep, "veure", "veure-hi", 0, 1, "no puc veure-hi ?"},
      {"no [veuràs] .", Percep, "veuràs", "hi veuràs", 0, 1, "no hi veuràs ."},
      {"no [veieu] ?", Percep, "veieu", "hi veieu", 0, 1, "no hi veieu ?"},
      {"ja [veieu] .", Percep, "veieu", "hi veieu", 0, 1, "ja hi veieu ."},
      {"sense [veure] .", Percep, "veure", "veure-hi", 0, 1, "sense veure-hi ."},
      // The verb that governs the infinitive carries its object beside the
      // person who perceives, or the neuter ho; the person alone leaves
      // room for hi.
      {"puc-ho [veure] .", Percep, "", "", 0, 0, ""},
      {"puc-te-la [veure] .", Percep, "", "", 0, 0, ""},
      {"puc-ho a [veure] .", Percep, "", "", 0, 0, ""},
      {"puc-te [veure] .", Percep, "veure", "veure-hi", 0, 1, "puc-te veure-hi ."},
  };
  ExpectCases(kCases);
}

TEST_F(VerbClassChecksTest, AVerbWithNoReflexiveUseLosesItsPronoun) {
  const RuleCase kCases[] = {
      {"es [cau] .", Pronom, "es cau", "cau", 0, 2, "cau ."},
      {"Es va [caure] .", Pronom, "Es va caure", "Va caure", 0, 3, "Va caure ."},
      {"[caure-se] .", Pronom, "caure-se", "caure", 0, 1, "caure ."},
      {"s'ha [caigut] .", Pronom, "s'ha caigut", "ha caigut", 0, 2, "ha caigut ."},
      {"em vaig [caure] .", Pronom, "em vaig caure", "vaig caure", 0, 3, "vaig caure ."},
      {"nos [cau]", Pronom, "nos cau", "cau", 0, 2, "cau"},  // the Spanish form before the verb
      {"s'ho ha [cregut] .", Pronom, "s'ho ha cregut", "ho ha cregut", 0, 3, "ho ha cregut ."},
      {"ES VA [CAURE]", Pronom, "ES VA CAURE", "VA CAURE", 0, 3, "VA CAURE"},
      // The reflexive goes, the person it happens to stays.
      {"es et [cau] .", Pronom, "es et cau", "et cau", 0, 3, "et cau ."},
      {"Es li va [caure] .", Pronom, "Es li va caure", "Li va caure", 0, 4, "Li va caure ."},
      {"Se m'ha [caigut] .", Pronom, "Se m'ha caigut", "M'ha caigut", 0, 3, "M'ha caigut ."},
      {"se'm va [caure] .", Pronom, "se'm va caure", "em va caure", 0, 3, "em va caure ."},
      {"Se'ns ha [caigut] .", Pronom, "Se'ns ha caigut", "Ens ha caigut", 0, 3, "Ens ha caigut ."},
      {"se'm [cau] .", Pronom, "se'm cau", "em cau", 0, 2, "em cau ."},
      // The pronoun attached to the auxiliary, with what is joined before it.
      {"d'haver-se [caigut] .", Pronom, "d'haver-se caigut", "d'haver caigut", 0, 2, "d'haver caigut ."},
      // A pronoun of the first or second person before a verb of another
      // person is that person's, not the verb's reflexive: it stays.
      {"em [cau] .", Pronom, "", "", 0, 0, ""},
      {"em va [caure] .", Pronom, "", "", 0, 0, ""},
      {"m'ha [caigut] .", Pronom, "", "", 0, 0, ""},
      // No pronoun, or a pronoun that is no reflexive.
      {"[cau] .", Pronom, "", "", 0, 0, ""},
      {"ho [cau] .", Pronom, "", "", 0, 0, ""},
      {"es [casa] .", Pronom, "", "", 0, 0, ""},  // no verb
  };
  ExpectCases(kCases);
}

TEST_F(VerbClassChecksTest, AnAlwaysPronominalVerbGetsThePronounOfItsPerson) {
  const RuleCase kCases[] = {
      // Elided before a vowel, full before a consonant; a capital goes to
      // the pronoun.
      {"ell [adona] .", DesPronom3, "adona", "s'adona", 0, 1, "ell s'adona ."},
      {"[Queixa] .", DesPronom3, "Queixa", "Es queixa", 0, 1, "Es queixa ."},
      {"jo [adono] .", DesPronom1, "adono", "m'adono", 0, 1, "jo m'adono ."},
      // jo before a form of the first and the third person: the first's
      {"jo [entremet] .", DesPronom3, "entremet", "m'entremet", 0, 1, "jo m'entremet ."},
      {"ell [entremet] .", DesPronom3, "entremet", "s'entremet", 0, 1, "ell s'entremet ."},
      // After a verb form, the pronoun of its person goes before it.
      {"ha [adonat] .", DesPronom1, "ha adonat", "s'ha adonat", 0, 2, "s'ha adonat ."},
      // An infinitive after a verb form takes the pronoun of its person,
      // before the auxiliary of the periphrastic past.
      {"va [adonar] .", DesPronom1, "va adonar", "es va adonar", 0, 2, "es va adonar ."},
      {"Vaig [queixar] .", DesPronom3, "Vaig queixar", "Em vaig queixar", 0, 2, "Em vaig queixar ."},
      {"vull [queixar] .", DesPronom3, "queixar", "queixar-me", 0, 1, "vull queixar-me ."},
      {"[adonar] .", DesPronomInf, "adonar", "adonar-se", 0, 1, "adonar-se ."},
      {"[ADONANT] .", DesPronomInf, "ADONANT", "ADONANT-SE", 0, 1, "ADONANT-SE ."},
      // The pronoun is there.
      {"s'[adona]", DesPronom3, "", "", 0, 0, ""},
      {"es [queixa] .", DesPronom3, "", "", 0, 0, ""},
      {"es va [queixar] .", DesPronom3, "", "", 0, 0, ""},
      {"[adonar-se] .", DesPronomInf, "", "", 0, 0, ""},
      {"l'home [queixa] .", DesPronom3, "", "", 0, 0, ""},  // an apostrophe next to it stops the check
      {"em la vaig [queixar] .", DesPronom1, "", "", 0, 0, ""},  // the reflexive before an object pronoun
      // before the verb that governs the infinitive, or its auxiliary
      {"es torna a [queixar] .", DesPronomInf, "", "", 0, 0, ""},
      {"es va tornar a [queixar] .", DesPronomInf, "", "", 0, 0, ""},
  };
  ExpectCases(kCases);
}

TEST_F(VerbClassChecksTest, TheSeOfASpanishSeLoWithADativeVerbIsLi) {
  const RuleCase kCases[] = {
      {"se la [dona] .", Dat, "se la dona", "li la dona", 0, 3, "li la dona ."},
      {"Es la [dona] .", Dat, "Es la dona", "Li la dona", 0, 3, "Li la dona ."},
      {"s'ho [diu] .", Dat, "s'ho diu", "li ho diu", 0, 2, "li ho diu ."},
      // The whole pronoun after the apostrophe: li els, not li ls.
      {"s'els [dona] .", Dat, "s'els dona", "li els dona", 0, 2, "li els dona ."},
      {"[donar-se-la] .", Dat, "donar-se-la", "donar-li-la", 0, 1, "donar-li-la ."},
      {"[DONAR-SE-HO] .", Dat, "DONAR-SE-HO", "DONAR-li-ho", 0, 1, "DONAR-li-ho ."},
      {"se la vol [donar] .", Dat, "se la vol donar", "li la vol donar", 0, 4, "li la vol donar ."},
      {"s'ho vol [dir] .", Dat, "s'ho vol dir", "li ho vol dir", 0, 3, "li ho vol dir ."},
      // No object pronoun with the se, or no se.
      {"es [dona] .", Dat, "", "", 0, 0, ""},
      {"li la [dona] .", Dat, "", "", 0, 0, ""},
      {"[donar-se] .", Dat, "", "", 0, 0, ""},
      {"[donar-s'ho] .", Dat, "", "", 0, 0, ""},
      // The l' after a verb that has the se is an article, though its noun
      // reads as a participle (es descarta l'entrada escriu).
      {"es compra l'adonat [dona] .", Dat, "", "", 0, 0, ""},
  };
  ExpectCases(kCases);
}

TEST_F(VerbClassChecksTest, AMovementVerbWithAWeakPronounTakesEn) {
  const RuleCase kCases[] = {
      {"es [va] .", Mov, "es va", "se'n va", 0, 2, "se'n va ."},
      {"[anar-se] .", Mov, "anar-se", "anar-se'n", 0, 1, "anar-se'n ."},
      {"[ANAR-SE] .", Mov, "ANAR-SE", "ANAR-SE'N", 0, 1, "ANAR-SE'N ."},
      {"[m'anava] .", Mov, "m'anava", "me n'anava", 0, 1, "me n'anava ."},
      {"Es vol [anar] .", Mov, "Es vol anar", "Se'n vol anar", 0, 3, "Se'n vol anar ."},
      // en is there, or a word holds the letters (vent); no weak pronoun.
      {"se'n [va] .", Mov, "", "", 0, 0, ""},
      {"vent es [va] .", Mov, "", "", 0, 0, ""},
      {"[anar-se'n] .", Mov, "", "", 0, 0, ""},
      {"[va] .", Mov, "", "", 0, 0, ""},
      {"casa [va] .", Mov, "", "", 0, 0, ""},
  };
  ExpectCases(kCases);
}

TEST_F(VerbClassChecksTest, AVerbWhoseComplementTakesDeTakesEnWithoutIt) {
  const RuleCase kCases[] = {
      {"em [recordo] .", ObjPreDe, "em", "me'n", -1, 1, "me'n recordo ."},
      {"Em [recordo] .", ObjPreDe, "Em", "Me'n", -1, 1, "Me'n recordo ."},
      {"em [recordo] molt .", ObjPreDe, "em", "me'n", -1, 1, "me'n recordo molt ."},
      {"em [recordo]", ObjPreDe, "em", "me'n", -1, 1, "me'n recordo"},
      {"[m'adono] .", ObjPreDe, "m'adono", "me n'adono", 0, 1, "me n'adono ."},
      {"[recordar-se] .", ObjPreDe, "recordar-se", "recordar-se'n", 0, 1, "recordar-se'n ."},
      // The complement follows, or en is there.
      {"em [recordo] de casa", ObjPreDe, "", "", 0, 0, ""},
      {"em [recordo] molt de casa", ObjPreDe, "", "", 0, 0, ""},
      {"[m'adono] que", ObjPreDe, "", "", 0, 0, ""},
      {"em [recordo] casa", ObjPreDe, "", "", 0, 0, ""},
      {"me'n [recordo] .", ObjPreDe, "", "", 0, 0, ""},
      // No weak pronoun: a word that merely ends in se is none.
      {"[recordo] .", ObjPreDe, "", "", 0, 0, ""},
      {"sense [recordo] .", ObjPreDe, "", "", 0, 0, ""},
  };
  ExpectCases(kCases);
}

TEST_F(VerbClassChecksTest, AVerbWhoseComplementTakesAnotherPrepositionTakesHiWithoutIt) {
  const RuleCase kCases[] = {
      {"[penso] .", ObjPreNoDe, "penso", "hi penso", 0, 1, "hi penso ."},
      {"[Penso] .", ObjPreNoDe, "Penso", "Hi penso", 0, 1, "Hi penso ."},
      {"vaig [pensar] .", ObjPreNoDe, "vaig pensar", "hi vaig pensar", 0, 2, "hi vaig pensar ."},
      {"[pensar-la] .", ObjPreNoDe, "pensar-la", "pensar-la-hi", 0, 1, "pensar-la-hi ."},
      {"[penso] . a", ObjPreNoDe, "penso", "hi penso", 0, 1, "hi penso . a"},
      // The preposition follows, or hi is there.
      {"[penso] a casa", ObjPreNoDe, "", "", 0, 0, ""},
      {"[penso] ja a casa", ObjPreNoDe, "", "", 0, 0, ""},
      {"hi [penso] .", ObjPreNoDe, "", "", 0, 0, ""},
      {"[pensar-hi] .", ObjPreNoDe, "", "", 0, 0, ""},
  };
  ExpectCases(kCases);
}

// CoRe chooses the check by the class of the current verb and takes its
// answer.
TEST_F(VerbClassChecksTest, TheDispatcherRunsTheCheckOfTheVerbsClass) {
  const struct {
    std::string_view text, infinitive, person, alternative;
  } kCases[] = {
      {"no [veig] .", "veure", "PRI1", "hi veig"},
      {"es va [caure] .", "caure", "INF", "va caure"},
      {"ell [adona] .", "adonar", "PRI3", "s'adona"},
      {"s'ho [diu] .", "dir", "PRI3", "li ho diu"},
      // A verb of two classes: the first check looked at the verb before
      // it (vol, reflexive with se), the second still tests this one's.
      {"se la vol [mirar] .", "mirar", "INF", "li la vol mirar"},
      {"se la [renta] .", "rentar", "PRI3", ""},  // a verb of no class checked
      {"no [veig] casa", "veure", "PRI1", ""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    Window(c.text);
    EXPECT_EQ(c.alternative.empty() ? SI : NO, CoRe(c.infinitive, c.person));
    if (c.alternative.empty()) {
      EXPECT_TRUE(host_.ui().shown().empty());
      continue;
    }
    ASSERT_EQ(1u, host_.ui().shown().size());
    EXPECT_EQ(std::vector<std::string>{"1." + std::string(c.alternative)}, host_.ui().shown()[0].ls_alt);
  }
  // Below the quality level no class is checked.
  Window("no [veig] .");
  zungl.ctvnivel = host::CTV_QUALITAT - 1;
  EXPECT_EQ(SI, CoRe("veure", "PRI1"));
  EXPECT_TRUE(host_.ui().shown().empty());
}

TEST_F(VerbClassChecksTest, ASeThatMayBeReflexiveOrDativeIsPutToTheUser) {
  const struct {
    std::string_view text;
    std::string answer;
    std::vector<std::string> offered;
    bool answer_differs;
  } kCases[] = {
      {"se la [menja] .", "li la menja",
       {"1.se la menja [reflexivo]", "2.li la menja [dativo]"}, true},
      {"s'ho [menja] .", "s'ho menja", {"1.s'ho menja [reflexivo]", "2.li ho menja [dativo]"}, false},
      {"[menjar-se-la] .", "menjar-li-la", {"1.menjar-se-la [reflexivo]", "2.menjar-li-la [dativo]"}, true},
      // A prompt closed without an answer keeps the words.
      {"se la [menja] .", "", {"1.se la menja [reflexivo]", "2.li la menja [dativo]"}, false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    Window(c.text);
    zungl.funcorract = host::CORR_REGLAS;
    host_.ui().Queue({c.answer});
    host_.ui().on_answer = [](const std::string&) { zungl.ls_alt.clear(); };
    EXPECT_EQ(c.answer_differs ? NO : SI, CoReVbsRefDat());
    const auto& shown = host_.ui().shown();
    ASSERT_EQ(1u, shown.size());  // the question; in a check run no warning follows
    EXPECT_EQ(c.offered, shown[0].ls_alt);
    const std::string asked = shown[0].tx_palerr;
    const std::string kept = c.answer.empty() ? asked : c.answer;
    EXPECT_EQ(kept, zungl.sustfrcorr);
    EXPECT_EQ(":" + asked + "::" + kept + ":", zungl.yavisto);
    // The same words are not asked about again.
    host_.ui().Reset();
    EXPECT_EQ(SI, CoReVbsRefDat());
    EXPECT_TRUE(host_.ui().shown().empty());
    zungl.yavisto.clear();
  }
  // In a check run inside translation the answer is reported as well.
  Window("se la [menja] .");
  zungl.ctvmodocorrtrad = host::CTV_ESTRAD2;
  zungl.funcorract = host::CORR_REGLAS;
  host_.ui().Queue({"li la menja"});
  host_.ui().on_answer = [](const std::string&) { zungl.ls_alt.clear(); };
  EXPECT_EQ(NO, CoReVbsRefDat());
  ASSERT_EQ(2u, host_.ui().shown().size());
  EXPECT_EQ("Error de sintaxi", host_.ui().shown()[1].lb_mens);
  // A verb of that kind before the current one is asked about itself.
  zungl.yavisto.clear();
  Window("es la vol [menjar] .");
  host_.ui().Reset();
  EXPECT_EQ(SI, CoReVbsRefDat());
  // Nor is a se that belongs to the verb before: the l' after it is an
  // article (es descarta l'entrada escriu).
  Window("es compra l'adonat [menja] .");
  host_.ui().Reset();
  EXPECT_EQ(SI, CoReVbsRefDat());
  EXPECT_TRUE(host_.ui().shown().empty());
}

// A ":"-joined list holds whole entries only: a piece of an entry, two
// entries run together or a longer word that holds one are not in it.
TEST(InColonListTest, FindsWholeEntriesOnly) {
  constexpr std::string_view kList = ":em:es:et:ens:-us:";
  const struct {
    std::string_view key;
    bool in;
  } kCases[] = {
      {"em", true},  {"ens", true},  {"-us", true}, {"es", true},   // first, middle, last entries
      {"e", false},  {"en", false},  {"ns", false}, {"us", false},  // pieces of an entry
      {"ense", false}, {"em:es", true}, {"", false}, {":", false},   // longer, two entries, empty, the mark
  };
  for (const auto& c : kCases) EXPECT_EQ(verb_words::InColonList(kList, c.key), c.in) << c.key;
}

}  // namespace
}  // namespace zuncorr
