#include "zuntrad/rules_verbs.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "host/constants.h"
#include "host/zungl.h"
#include "idiom_dictionary.h"
#include "zungen/rset.h"
#include "zuntrad/lookups_forms.h"

namespace zuntrad {
namespace {

using host::NO;
using host::SI;
using host::zungl;

class VerbRulesTest : public testing::IdiomDictionaryTest {};

TEST_F(VerbRulesTest, EachVerbTakesTheCatalanVerbItsContextAsksFor) {
  const struct {
    std::string_view text, want;
  } kCases[] = {
      // acordar
      {"me acuerdo", "em recordo"},
      {"se acuerdan de", "es recorden de"},     // se needs a "de" ahead
      {"se acordaron", "es van acordar"},
      {"acordar", "acordar"},
      {"acordarse de", "recordar-se de"},       // the pronoun in its shape after the verb
      // deber
      {"debe comer", "ha de menjar"},
      {"Debe comer", "Ha de menjar"},          // "de" in small letters after a capital initial
      {"DEBE COMER", "HA DE MENJAR"},          // and in capitals after capitals
      {"debe comerlo", "ha de menjar-lo"},     // an infinitive with its pronoun
      {"debe de comer", "deu menjar"},         // a guess: the "de" goes
      {"se debe a que", "es deu al fet que"},
      {"debe tener que ver con", "deu tenir a veure amb"},  // a relation is guessed
      {"debe tener que ver la casa", "ha de haver de veure la casa"},  // no relation: two obligations
      {"debe dinero", "deu diner"},            // none of the three: the dictionary's verb
      // echar
      {"echo de menos", "trobo a faltar"},
      {"echa en falta", "troba a faltar"},
      {"echa bien de menos", "troba bé a faltar"},  // an adverb between, translated in place
      {"echarme de menos", "trobar-me a faltar"},   // the attached pronoun kept
      {"echar a correr", "arrencar a córrer"},
      {"se echa a correr", "arrenca a córrer"},     // the pronoun before goes
      {"echa la casa", "tira la casa"},             // no idiom: the dictionary's verb
      // haber
      {"hay dos coches", "ha dos cotxes"},      // the third pass adds the hi
      {"Hay dos coches", "Ha dos cotxes"},
      {"hemos comido", "hem menjat"},
      {"haber comido", "haver menjat"},
      {"hubo dos coches", "va haver dos cotxes"},  // the periphrastic past
      // tener
      {"tengo que comer", "he de menjar"},
      {"tenemos que salir antes", "hem de sortir abans"},
      {"tiene que ver con", "té a veure amb"},
      {"tiene Que comer", "ha De menjar"},      // each word keeps its letter case
      {"tiene que come", "té que menja"},       // que + a conjugated verb: no obligation
      {"tengo casa", "tinc casa"},
      // llevar
      {"lleva razón", "té raó"},
      {"llevar razón", "tenir raó"},  // tindre only by the option of tener
      {"lleva bien", "porta bé"},
      {"lleva mucho bien", "porta molt bé"},    // a determiner between
      {"llevar a cabo", "dur a terme"},
      {"lleva aparejado dos", "comporta dos"},  // the participle goes
      {"me llevo", "m'emporto"},                // the subject's own pronoun
      {"me lleva", "em porta"},                 // someone else's
      {"lleva", "porta"},
      {"llevarse", "emportar-se"},
      // bajar
      {"bajar la persiana", "abaixar la persiana"},
      {"bajar las escaleras", "baixar les escales"},
      {"bajar la maleta", "baixar la maleta"},  // a thing taken down, not lowered
      {"lo quiero bajar", "el vull abaixar"},
      {"bajarlo", "abaixar-lo"},
      {"bajar", "baixar"},
      {"bajarse", "baixar"},  // getting down oneself
      // cruzar
      {"se cruzaron", "es van encreuar"},
      {"cruzaron la plaza", "van creuar la plaça"},
      {"cruzarse", "encreuar-se"},
      // dormir
      {"dormir al niño", "adormir el nen"},
      {"dormir al gran niño", "adormir el gran nen"},
      {"dormir a la niña", "adormir la nena"},
      {"dormir a María", "dormir a María"},
      {"dormir al gran", "dormir al gran"},     // no noun after the adjective
      {"dormir al sol", "dormir al sol"},       // where one sleeps, no one put to sleep
      {"dormir a la sombra", "dormir a la ombra"},
      {"dormirse", "adormir-se"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.want, Translate(c.text));
  }
}

TEST_F(VerbRulesTest, TheWrittenHaberIsQueuedForTheThirdPass) {
  const struct {
    std::string_view text, queued;
  } kCases[] = {
      {"hay dos coches", ":ha:"},
      {"hubo dos", ":haver:"},          // a form of two words: its second word
      {"tengo que comer", ":he:"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    Translate(c.text);
    EXPECT_NE(std::string::npos, Queue().find(c.queued)) << Queue();
  }
}

TEST_F(VerbRulesTest, ARuleWithNothingSoundToWriteLeavesTheWordAsItWas) {
  const struct {
    std::string_view text;
    bool (*rule)(std::string_view, std::string_view);
    std::string_view persona, pro, want;
  } kCases[] = {
      // The Catalan model has no third person: the word is not emptied.
      {"[duerme]", TrReDormir, "PRI3", "", "[duerme]"},
      // An attached word that is no pronoun (a determiner) gives no suffix.
      {"[bajar]", TrReBajar, "INF", "dos", "[bajar]"},
      {"[cruzar]", TrReCruzar, "INF", "dos", "[cruzar]"},
      {"[acordar]", TrReAcordar, "INF", "blorft", "[acordar]"},
      // haber in a person haver lacks.
      {"[haber]", TrReHaber, "PRI5", "", "[haber]"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    Load(c.text);
    EXPECT_EQ(NO, c.rule(c.persona, c.pro));
    EXPECT_EQ(c.want, host_.Render(true));
  }
  // The translation run then leaves such a word to the dictionary.
  EXPECT_EQ("duerme", Translate("duerme"));
}

TEST_F(VerbRulesTest, TenerOnlyRewritesAnObligation) {
  const struct {
    std::string_view text, want;
    bool applied;
    std::string_view persona = "PRI3";
  } kCases[] = {
      {"[tiene] que comer", "ha [de] comer", SI},  // the cursor on the word that replaced "que"
      {"[tiene] que ver con", "té [a] ver con", SI},
      {"[tiene] que ver", "ha [de] ver", SI},      // ver without con: an obligation
      // after qué, a relation where the clause ends, the neuter pronoun
      // follows or con comes a few words on; seeing before anything else
      {"qué [tiene] que ver", "qué té [a] ver", SI},
      {"qué [tiene] que ver ?", "qué té [a] ver ?", SI},
      {"qué [tiene] que ver esto", "qué té [a] ver esto", SI},
      {"qué [tiene] que ver la lluvia con esto", "qué té [a] ver la lluvia con esto", SI},
      {"qué [tiene] que ver hoy", "qué ha [de] ver hoy", SI},
      {"qué [tiene] que ver la tele . con", "qué ha [de] ver la tele . con", SI},  // con past the clause's end
      {"qué [tiene] que ver el partido en la tele con", "qué ha [de] ver el partido en la tele con", SI},  // too far
      {"[tiene] que comerlo", "ha [de] comerlo", SI},  // an infinitive with its pronoun
      {"[tiene] que comérselo", "ha [de] comérselo", SI},  // with two, its accent written
      {"[tiene] que casaselo", "[tiene] que casaselo", NO},  // two pronouns on no verb
      {"[tiene] casa", "[tiene] casa", NO},
      {"[tiene] que casa", "[tiene] que casa", NO},
      // usted or ustedes between the verb and que, written in Catalan.
      {"[tiene] usted que comer", "ha vostè [de] comer", SI},
      {"[Tiene] Ustedes que comer", "Ha Vostès [de] comer", SI},
      {"[tiene] usted que ver con", "té vostè [a] ver con", SI},
      {"[tiene] usted casa", "[tiene] usted casa", NO},
      {"[tiene] usted que casa", "[tiene] usted que casa", NO},
      {"[tiene] casa que comer", "[tiene] casa que comer", NO},  // no other word between
      // haver has no imperative: the courteous one is the present subjunctive.
      {"[tenga] que comer", "hagi [de] comer", SI, "IMP3"},
      {"[tenga] usted que comer", "hagi vostè [de] comer", SI, "IMP3"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    Load(c.text);
    EXPECT_EQ(c.applied, TrReTener(c.persona));
    EXPECT_EQ(c.want, host_.Render(true));
  }
}

TEST_F(VerbRulesTest, TenerQueVerConTakesTheTenerOfTheOption) {
  EXPECT_EQ("tenir a veure amb", Translate("tener que ver con"));
  zungl.opttener = true;
  EXPECT_EQ("tindre a veure amb", Translate("tener que ver con"));
}

TEST_F(VerbRulesTest, DeberLeavesTheCursorOnTheLastWordItWrote) {
  const struct {
    std::string_view text, want;
    bool applied;
  } kCases[] = {
      {"[debe] comer", "ha [de] comer", SI},          // on the inserted "de": the infinitive comes next
      {"[debe] de comer", "[deu] comer", SI},
      {"es [debe] a que", "es deu al [fet] que", SI},
      {"[debe] a que", "[debe] a que", NO},           // no se before it
      {"[debe] dinero", "[debe] dinero", NO},
      {"[debe] de casa", "[debe] de casa", NO},       // de + no infinitive
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    Load(c.text);
    EXPECT_EQ(c.applied, TrReDeber("PRI3"));
    EXPECT_EQ(c.want, host_.Render(true));
  }
}

TEST_F(VerbRulesTest, EcharLeavesTheCursorOnTheLastWordOfTheIdiom) {
  const struct {
    std::string_view text, want;
    bool applied;
  } kCases[] = {
      {"[echa] de menos", "troba a [faltar]", SI},
      {"[echa] bien de menos", "troba bé a [faltar]", SI},
      {"[echa] bien de Menos", "[echa] bien de Menos", NO},  // three words on the text is read as written
      {"[Echa] a correr", "Arrenca a [córrer]", SI},
      {"Es [echa] a correr", "Arrenca a [córrer]", SI},      // the pronoun goes, its case stays
      {"[echa] bien", "[echa] bien", NO},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    Load(c.text);
    EXPECT_EQ(c.applied, TrReEcharDeMenos("PRI3", ""));
    EXPECT_EQ(c.want, host_.Render(true));
  }
  zungl.modalitat = std::string("v");
  Load("[echa] a correr");
  EXPECT_EQ(SI, TrReEcharDeMenos("PRI3", ""));
  EXPECT_EQ("arranca a [córrer]", host_.Render(true));  // the other forms
}

TEST_F(VerbRulesTest, LlevarAsksBetweenEmportarAndPortarWhereSeMayBeEither) {
  const std::vector<std::string> kOffered = {"1.va portar [amb un altre]", "2.va emportar [amb un mateix]"};
  const struct {
    std::string_view text;  // se lo llevó, its pronouns translated
    std::vector<testing_host::Answer> answers;
    std::string_view want;
  } kCases[] = {
      {"es el [llevó]", {{"va emportar"}}, "es el va [emportar]"},
      {"es el [llevó]", {{"va portar"}}, "es el va [portar]"},
      {"es el [llevó]", {}, "es el va [emportar]"},  // no answer: the proposal, taking it away
      {"es [llevó]", {{"va emportar"}}, "es va [emportar]"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    host_.ui().Reset();
    for (const auto& a : c.answers) host_.ui().Queue(a);
    Load(c.text);
    EXPECT_EQ(SI, TrReLlevar("PPS3", ""));
    EXPECT_EQ(c.want, host_.Render(true));
    ASSERT_EQ(1u, host_.ui().shown().size());
    EXPECT_EQ(kOffered, host_.ui().shown()[0].ls_alt);
  }
  // Through the run: an infinitive after a verb, "se" before them; the user
  // is asked once.
  host_.ui().Reset();
  host_.ui().Queue({"emportar"});
  EXPECT_EQ("es vol emportar", Translate("se quiere llevar"));
  ASSERT_EQ(1u, host_.ui().shown().size());
  EXPECT_EQ((std::vector<std::string>{"1.emportar [amb un mateix]", "2.portar [amb un altre]"}),
            host_.ui().shown()[0].ls_alt);
}

TEST_F(VerbRulesTest, AfterTheQuestionTheLemmaIsTheOneChosen) {
  for (const std::string_view answer : {"va emportar", "va portar"}) {
    SCOPED_TRACE(answer);
    host_.ui().Reset();
    host_.ui().Queue({std::string(answer)});
    Load("es el [llevó]");
    ASSERT_EQ(SI, TrReLlevar("PPS3", ""));
    EXPECT_EQ(answer, TrVozFlex("PPS3"));  // what the caller reads back
  }
}

}  // namespace
}  // namespace zuntrad
