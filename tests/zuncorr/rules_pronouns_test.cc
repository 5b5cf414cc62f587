#include "zuncorr/rules_pronouns.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "fixture_tables.h"
#include "host/constants.h"
#include "host/zungl.h"
#include "syntax_rule_fixture.h"
#include "zuncorr/apply_choice.h"
#include "zuncorr/syntax_rules.h"
#include "zuntrad/verb_types.h"

namespace zuncorr {
namespace {

using host::NO;
using host::SI;
using host::zungl;
using testing::RuleCase;

// Verb models: 1 the verbs in -ar, 2 anar, 3 haver, 4 ser, 5 dir, 6 saber,
// 7 valer.
constexpr std::string_view kVbModVal = R"(
{'Model': 1, 'Persona': 'INF', 'Termin': 'ar'}
{'Model': 1, 'Persona': 'PRI1', 'Termin': 'o'}
{'Model': 1, 'Persona': 'PRI3', 'Termin': 'a'}
{'Model': 1, 'Persona': 'PART1', 'Termin': 'at'}
{'Model': 2, 'Persona': 'INF', 'Termin': 'anar'}
{'Model': 2, 'Persona': 'PRI3', 'Termin': 'va'}
{'Model': 3, 'Persona': 'INF', 'Termin': 'aver'}
{'Model': 3, 'Persona': 'PRI3', 'Termin': 'a'}
{'Model': 4, 'Persona': 'INF', 'Termin': 'ser'}
{'Model': 4, 'Persona': 'PRI3', 'Termin': 'és'}
{'Model': 5, 'Persona': 'INF', 'Termin': 'ir'}
{'Model': 5, 'Persona': 'PRI1', 'Termin': 'ic'}
{'Model': 6, 'Persona': 'INF', 'Termin': 'aber'}
{'Model': 6, 'Persona': 'PRI3', 'Termin': 'ap'}
{'Model': 7, 'Persona': 'INF', 'Termin': 'aler'}
{'Model': 7, 'Persona': 'PRI3', 'Termin': 'al'}
)";

// ajudar, estimar and cridar take a person as their direct object (group 9,
// option 1); nen and home are personal nouns.
constexpr std::string_view kMetabas = R"(
{'IdMeta': 1, 'Part': PART_ART}
{'IdMeta': 2, 'Part': PART_ART}
{'IdMeta': 3, 'Part': PART_SUBSPERS}
{'IdMeta': 4, 'Part': PART_SUBSPERS}
{'IdMeta': 5, 'Part': PART_SUBS}
{'IdMeta': 6, 'Part': PART_ADJ}
{'IdMeta': 7, 'Part': PART_ADJ}
{'IdMeta': 8, 'Part': PART_ADV}
{'IdMeta': 9, 'Part': PART_ADV}
{'IdMeta': 10, 'Part': PART_PRFEBLE}
{'IdMeta': 11, 'Part': PART_PRFEBLE}
{'IdMeta': 12, 'Part': PART_CONJ}
{'IdMeta': 13, 'Part': PART_PREP}
{'IdMeta': 14, 'Part': PART_CONTR}
{'IdMeta': 15, 'Part': PART_DET}
{'IdMeta': 16, 'Part': PART_ADV}
{'IdMeta': 17, 'Part': PART_SUBSPERS}
{'IdMeta': 18, 'Part': PART_ART}
{'IdMeta': 100, 'Part': PART_VERB, 'ModelVb': 1, 'TipoVb': VB_GR9}
{'IdMeta': 101, 'Part': PART_VERB, 'ModelVb': 1, 'TipoVb': VB_GR9}
{'IdMeta': 102, 'Part': PART_VERB, 'ModelVb': 1, 'TipoVb': 0}
{'IdMeta': 103, 'Part': PART_VERB, 'ModelVb': 1, 'TipoVb': 0}
{'IdMeta': 104, 'Part': PART_VERB, 'ModelVb': 1, 'TipoVb': 0}
{'IdMeta': 105, 'Part': PART_VERB, 'ModelVb': 1, 'TipoVb': 0}
{'IdMeta': 106, 'Part': PART_VERB, 'ModelVb': 1, 'TipoVb': 0}
{'IdMeta': 107, 'Part': PART_VERB, 'ModelVb': 2, 'TipoVb': 0}
{'IdMeta': 108, 'Part': PART_VERB, 'ModelVb': 3, 'TipoVb': 0}
{'IdMeta': 109, 'Part': PART_VERB, 'ModelVb': 4, 'TipoVb': 0}
{'IdMeta': 110, 'Part': PART_VERB, 'ModelVb': 5, 'TipoVb': 0}
{'IdMeta': 111, 'Part': PART_VERB, 'ModelVb': 6, 'TipoVb': 0}
{'IdMeta': 112, 'Part': PART_VERB, 'ModelVb': 7, 'TipoVb': 0}
{'IdMeta': 113, 'Part': PART_VERB, 'ModelVb': 1, 'TipoVb': VB_GR9}
)";
constexpr std::string_view kMetaflex = R"(
{'IdMeta': 1, 'Flexio': FLX_MSIN, 'Veu': 'el'}
{'IdMeta': 2, 'Flexio': FLX_FSIN, 'Veu': 'la'}
{'IdMeta': 3, 'Flexio': FLX_MSIN, 'Veu': 'nen'}
{'IdMeta': 4, 'Flexio': FLX_MSIN, 'Veu': 'home'}
{'IdMeta': 5, 'Flexio': FLX_MSIN, 'Veu': 'llibre'}
{'IdMeta': 6, 'Flexio': FLX_MSIN, 'Veu': 'bonic'}
{'IdMeta': 7, 'Flexio': FLX_MSIN, 'Veu': 'petit'}
{'IdMeta': 8, 'Flexio': 0, 'Veu': 'bé'}
{'IdMeta': 9, 'Flexio': 0, 'Veu': 'ahir'}
{'IdMeta': 10, 'Flexio': 0, 'Veu': 'es'}
{'IdMeta': 11, 'Flexio': 0, 'Veu': 'li'}
{'IdMeta': 12, 'Flexio': 0, 'Veu': 'que'}
{'IdMeta': 13, 'Flexio': 0, 'Veu': 'a'}
{'IdMeta': 14, 'Flexio': FLX_MSIN, 'Veu': 'al'}
{'IdMeta': 15, 'Flexio': FLX_MSIN, 'Veu': 'aquest'}
{'IdMeta': 16, 'Flexio': 0, 'Veu': 'tant'}
{'IdMeta': 3, 'Flexio': FLX_MPLU, 'Veu': 'nens'}
{'IdMeta': 5, 'Flexio': FLX_MPLU, 'Veu': 'llibres'}
{'IdMeta': 14, 'Flexio': FLX_MPLU, 'Veu': 'als'}
{'IdMeta': 17, 'Flexio': FLX_FPLU, 'Veu': 'nenes'}
{'IdMeta': 18, 'Flexio': FLX_FPLU, 'Veu': 'les'}
{'IdMeta': 100, 'Flexio': 0, 'Veu': 'ajudar'}
{'IdMeta': 101, 'Flexio': 0, 'Veu': 'estimar'}
{'IdMeta': 102, 'Flexio': 0, 'Veu': 'pintar'}
{'IdMeta': 103, 'Flexio': 0, 'Veu': 'agradar'}
{'IdMeta': 104, 'Flexio': 0, 'Veu': 'quedar'}
{'IdMeta': 105, 'Flexio': 0, 'Veu': 'trobar'}
{'IdMeta': 106, 'Flexio': 0, 'Veu': 'cercar'}
{'IdMeta': 107, 'Flexio': 0, 'Veu': 'anar'}
{'IdMeta': 108, 'Flexio': 0, 'Veu': 'haver'}
{'IdMeta': 109, 'Flexio': 0, 'Veu': 'ser'}
{'IdMeta': 110, 'Flexio': 0, 'Veu': 'dir'}
{'IdMeta': 111, 'Flexio': 0, 'Veu': 'saber'}
{'IdMeta': 112, 'Flexio': 0, 'Veu': 'valer'}
{'IdMeta': 113, 'Flexio': 0, 'Veu': 'cridar'}
)";

// anar and haver carry the pronouns of the verb after them (li va ajudar);
// agradar takes a li of its own (li agrada ajudar).
constexpr std::string_view kRegles = R"(
{'PaClau': 'anar', 'Regla': 'vli'}
{'PaClau': 'haver', 'Regla': 'vli'}
)";

class PronounRulesTest : public testing::SyntaxRuleTest {
 protected:
  PronounRulesTest()
      : tables_({{"d_vbmodval_ModelPersona", kVbModVal},
                 {"d_metabas_IdMeta", kMetabas},
                 {"d_metaflex_IdMetaFlex", kMetaflex},
                 {"d_pron_VeuPos", pron_},
                 {"d_pronerr_VeuPos", pronerr_},
                 {"d_regles_PaClauRegla", kRegles}}) {
    // The verb-type query's analysis of an earlier test.
    zuntrad::_TrVerTipoVbVal_esvb = false;
    zuntrad::_TrVerTipoVbVal_perspal.clear();
    zuntrad::_TrVerTipoVbVal_infpal.clear();
  }

  testing_host::FixtureTables tables_;
};

TEST_F(PronounRulesTest, LiBesideAVerbOfAPersonWithAPersonalNounAfterIsTheDirectObject) {
  const RuleCase kCases[] = {
      {"[li] va ajudar el nen .", CoReLi, "li va ajudar ", "el va ajudar", 2, 3, "el va ajudar el nen ."},
      // el before a vowel or h is joined to the verb.
      {"[li] ha ajudat el nen", CoReLi, "li ha ajudat ", "l'ha ajudat", 2, 3, "l'ha ajudat el nen"},
      // The capital of li goes to the pronoun; word 2 stays as written.
      {"[Li] va Ajudar el nen", CoReLi, "Li va Ajudar ", "El va Ajudar", 2, 3, "El va Ajudar el nen"},
      // An adverb, an article, an adjective and the personal noun.
      {"[li] va ajudar ahir el petit nen", CoReLi, "li va ajudar ", "el va ajudar", 2, 3,
       "el va ajudar ahir el petit nen"},
      // The elided article is an article of its own.
      {"[li] va estimar l'home", CoReLi, "li va estimar ", "el va estimar", 2, 3, "el va estimar l'home"},
      {"[li] va ajudar aquest nen", CoReLi, "li va ajudar ", "el va ajudar", 2, 3, "el va ajudar aquest nen"},
      // The verb with li attached: its dictionary form with el after it.
      {"[ajudar-li] el nen", CoReLi, "ajudar-li ", "ajudar-lo", 0, 1, "ajudar-lo el nen"},
      {"[ajuda-li] el nen", CoReLi, "ajuda-li ", "ajuda'l", 0, 1, "ajuda'l el nen"},
      // Verbs of other kinds, or no second verb: li stays.
      {"[li] va pintar el nen", CoReLi, "", "", 0, 0, ""},
      {"[li] va el nen", CoReLi, "", "", 0, 0, ""},
      {"[li] el nen", CoReLi, "", "", 0, 0, ""},
      {"[li] ajuda el nen", CoReLi, "", "", 0, 0, ""},  // li right before the verb: the third pass's case
      // A verb that takes li itself before the verb of a person.
      {"[li] agrada ajudar el nen", CoReLi, "", "", 0, 0, ""},
      {"[li] agrada ajudar", CoReLi, "", "", 0, 0, ""},
      {"[pintar-li] el nen", CoReLi, "", "", 0, 0, ""},
      // cridar says the words to its li: the words said close before it, or
      // que opens them
      {"vine ! — [li] va cridar .", CoReLi, "", "", 0, 0, ""},
      {"vine ! \" , [li] va cridar .", CoReLi, "", "", 0, 0, ""},
      {"[li] va cridar que vingués", CoReLi, "", "", 0, 0, ""},
  };
  for (const RuleCase& c : kCases) {
    if (c.shown.empty()) {
      // Not looked at: answers SI and names no run (numpals stays as it was).
      SCOPED_TRACE(c.text);
      Window(c.text);
      zungl.sustfrnumpals = 0;
      EXPECT_EQ(SI, CoReLi());
      EXPECT_TRUE(host_.ui().shown().empty());
      EXPECT_EQ(-7, zungl.sustfrfin);
      EXPECT_EQ("", zungl.sustfrcorr);
      continue;
    }
    ExpectRule(c);
  }
}

TEST_F(PronounRulesTest, LiBeforeAPluralIndirectObjectIsEls) {
  const RuleCase kCases[] = {
      {"[li] agrada als nens", CoReLiPlural, "li ", "els", 0, 1, "els agrada als nens"},
      {"[Li] va dir als nens", CoReLiPlural, "Li ", "Els", 0, 1, "Els va dir als nens"},
      {"[li] ha agradat a les nenes", CoReLiPlural, "li ", "els", 0, 1, "els ha agradat a les nenes"},
      // the object put first, opening the clause, perhaps with a possessive
      {"als nens [li] agrada", CoReLiPlural, "li ", "els", 0, 1, "als nens els agrada"},
      {"a les nenes [li] va dir", CoReLiPlural, "li ", "els", 0, 1, "a les nenes els va dir"},
      {"als seus nens [li] agrada", CoReLiPlural, "li ", "els", 0, 1, "als seus nens els agrada"},
      {"al nen [li] agrada", CoReLiPlural, "", "", 0, 0, ""},
      {"als llibres [li] agrada", CoReLiPlural, "", "", 0, 0, ""},
      {"va dir als nens [li] agrada", CoReLiPlural, "", "", 0, 0, ""},  // not opening the clause
      // A singular object, a thing (a place too: als Jocs), an hour, no
      // object right after the verb.
      {"[li] agrada al nen", CoReLiPlural, "", "", 0, 0, ""},
      {"[li] agrada als llibres", CoReLiPlural, "", "", 0, 0, ""},
      {"[li] agrada a les cinc", CoReLiPlural, "", "", 0, 0, ""},
      {"[li] agrada molt als nens", CoReLiPlural, "", "", 0, 0, ""},
      {"[li] als nens", CoReLiPlural, "", "", 0, 0, ""},  // no verb
  };
  for (const RuleCase& c : kCases) ExpectRule(c);
}

TEST_F(PronounRulesTest, ElAfterAMasculinePluralObjectPutFirstIsEls) {
  const RuleCase kCases[] = {
      {"als nens [el] va dir", CoReElPlural, "el ", "els", 0, 1, "als nens els va dir"},
      {"als seus nens [el] ha ajudat", CoReElPlural, "el ", "els", 0, 1, "als seus nens els ha ajudat"},
      {"als nens [el] ajuda", CoReElPlural, "el ", "els", 0, 1, "als nens els ajuda"},
      // a singular or a thing first, or the object not opening the clause
      {"al nen [el] va dir", CoReElPlural, "", "", 0, 0, ""},
      {"als llibres [el] va dir", CoReElPlural, "", "", 0, 0, ""},
      {"va dir als nens [el] va ajudar", CoReElPlural, "", "", 0, 0, ""},
      // feminine: les or els, which the words do not tell
      {"a les nenes [el] va dir", CoReElPlural, "", "", 0, 0, ""},
      // the article of a noun, or no verb after it
      {"als nens [el] llibre", CoReElPlural, "", "", 0, 0, ""},
      {"als nens [el] .", CoReElPlural, "", "", 0, 0, ""},
  };
  for (const RuleCase& c : kCases) ExpectRule(c);
}

TEST_F(PronounRulesTest, LiOtherwiseIsPutToTheUserAndTheAnswerReported) {
  const struct {
    std::string_view text;
    std::string answer;
    std::vector<std::string> offered;
    std::string_view alternative;  // "" when no warning follows
    std::string_view applied;
  } kCases[] = {
      // a, al before the noun; a noun that is no person; nothing after.
      {"[li] va ajudar al nen", "el va ajudar",
       {"1.li va ajudar [complemento indirecto]", "2.el va ajudar [complemento directo]"}, "el va ajudar",
       "el va ajudar al nen"},
      {"[li] va ajudar a la nen", "el va ajudar",
       {"1.li va ajudar [complemento indirecto]", "2.el va ajudar [complemento directo]"}, "el va ajudar",
       "el va ajudar a la nen"},
      // The words kept as written: the user has answered, nothing is wrong.
      {"[li] va ajudar al nen", "li va ajudar",
       {"1.li va ajudar [complemento indirecto]", "2.el va ajudar [complemento directo]"}, "", "li va ajudar al nen"},
      {"[Li] va ajudar al nen", "Li va ajudar",
       {"1.Li va ajudar [complemento indirecto]", "2.El va ajudar [complemento directo]"}, "", "Li va ajudar al nen"},
      {"[li] ha ajudat el llibre", "l'ha ajudat",
       {"1.li ha ajudat [complemento indirecto]", "2.l'ha ajudat [complemento directo]"}, "l'ha ajudat",
       "l'ha ajudat el llibre"},
      {"[ajudar-li] .", "ajudar-lo", {"1.ajudar-li [complemento indirecto]", "2.ajudar-lo [complemento directo]"},
       "ajudar-lo", "ajudar-lo ."},
      // No answer: the rule has matched, but nothing is reported.
      {"[li] va ajudar", "", {"1.li va ajudar [complemento indirecto]", "2.el va ajudar [complemento directo]"},
       "", "li va ajudar"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    Window(c.text);
    zungl.funcorract = host::CORR_REGLAS;
    host_.ui().Queue({c.answer});
    // The host empties the list of the question once it is answered.
    host_.ui().on_answer = [](const std::string&) { zungl.ls_alt.clear(); };
    zungl.ctvmodocorrtrad = host::CTV_ESCORR;
    zungl.lb_mens.clear();
    // NO after a warning; with the words kept the word's other checks go on.
    EXPECT_EQ(c.alternative.empty() ? SI : NO, CoReLi());
    zungl.ctvmodocorrtrad = 0;
    const auto& shown = host_.ui().shown();
    ASSERT_EQ(c.alternative.empty() ? 1u : 2u, shown.size());
    EXPECT_EQ("Error de sintaxi", shown[0].lb_mens);  // the question's message
    EXPECT_EQ(c.offered, shown[0].ls_alt);
    EXPECT_EQ(shown[0].tx_pal, shown[0].tx_palerr);  // the words as written, asked about
    EXPECT_EQ(c.answer, zungl.sustfrcorr);
    if (!c.alternative.empty()) {
      EXPECT_EQ("Error de sintaxi", shown[1].lb_mens);
      EXPECT_EQ(std::vector<std::string>{"1." + std::string(c.alternative)}, shown[1].ls_alt);
      EXPECT_EQ(host::CORR_REGLAS, shown[1].finding.code);
      SubstituirPalabra(c.alternative);
    }
    EXPECT_EQ(c.applied, host_.Render());
  }
}

// A host that writes the choice over the words when it is given (as the
// checker's does) has put the finding right: no warning follows, and the
// choice is written once.
TEST_F(PronounRulesTest, LiChosenAndWrittenByTheHostIsNotReportedAgain) {
  Window("ahir [li] va ajudar");
  zungl.funcorract = host::CORR_REGLAS;
  host_.ui().Queue({"el va ajudar"});
  host_.ui().on_answer = [](const std::string& answer) {
    SubstituirPalabra(answer);
    zungl.ls_alt.clear();
  };
  EXPECT_EQ(NO, CoReLi());
  EXPECT_EQ(1u, host_.ui().shown().size());  // the question alone
  EXPECT_EQ("ahir el va ajudar", host_.Render());
}

TEST_F(PronounRulesTest, MeTeSeBeforeAVerbTakeTheFormOfTheirPlace) {
  const RuleCase kCases[] = {
      {"[me] agrada", CoReMeTeSe, "me agrada ", "m'agrada", 1, 2, "m'agrada"},
      {"[te] ha", CoReMeTeSe, "te ha ", "t'ha", 1, 2, "t'ha"},                      // h
      {"[se] és igual", CoReMeTeSe, "se és ", "s'és", 1, 2, "s'és igual"},            // an accented vowel
      {"[se] estima", CoReMeTeSe, "se estima ", "s'estima", 1, 2, "s'estima"},
      {"[te] dic", CoReMeTeSe, "te dic ", "et dic", 1, 2, "et dic"},
      {"[me] pinto", CoReMeTeSe, "me pinto ", "em pinto", 1, 2, "em pinto"},
      {"[se] pinta", CoReMeTeSe, "se pinta ", "es pinta", 1, 2, "es pinta"},
      {"[Me] agrada", CoReMeTeSe, "Me agrada ", "M'agrada", 1, 2, "M'agrada"},
      {"[Te] dic", CoReMeTeSe, "Te dic ", "Et dic", 1, 2, "Et dic"},
      {"[ME] agrada", CoReMeTeSe, "ME agrada ", "M'AGRADA", 1, 2, "M'AGRADA"},
      // se before s, ce and ci stays.
      {"[se] sap", CoReMeTeSe, "", "", 0, 0, ""},
      {"[se] cerca", CoReMeTeSe, "", "", 0, 0, ""},
      {"[me] cerca", CoReMeTeSe, "me cerca ", "em cerca", 1, 2, "em cerca"},
      // and in the set phrase tant se val
      {"tant [se] val", CoReMeTeSe, "", "", 0, 0, ""},
      {"[se] val", CoReMeTeSe, "se val ", "es val", 1, 2, "es val"},
      // Before an infinitive se is the verb saber: no weak pronoun goes there.
      {"no [se] pintar", CoReMeTeSe, "se ", "sé", 0, 1, "no sé pintar"},
      {"[Se] estimar", CoReMeTeSe, "Se ", "Sé", 0, 1, "Sé estimar"},
      {"[se] cercar", CoReMeTeSe, "se ", "sé", 0, 1, "sé cercar"},  // also before c
      {"[te] pintar", CoReMeTeSe, "te pintar ", "et pintar", 1, 2, "et pintar"},  // only se
      // te before a determiner or a quantity is the verb tenir; after an
      // article te is the noun.
      {"[te] aquest llibre", CoReMeTeSe, "te aquest ", "té aquest", 1, 2, "té aquest llibre"},
      {"[Te] aquest llibre", CoReMeTeSe, "Te aquest ", "Té aquest", 1, 2, "Té aquest llibre"},
      {"el [te] aquest", CoReMeTeSe, "", "", 0, 0, ""},
      {"[te] ahir el llibre", CoReMeTeSe, "te ahir ", "té ahir", 1, 2, "té ahir el llibre"},  // an adverb
      {"el [te] bé", CoReMeTeSe, "", "", 0, 0, ""},
      {"[me] aquest llibre", CoReMeTeSe, "", "", 0, 0, ""},
      // Not before a verb, or already with an apostrophe.
      {"[te] llibre", CoReMeTeSe, "", "", 0, 0, ""},
      {"[te] bonic", CoReMeTeSe, "", "", 0, 0, ""},
      {"[me]", CoReMeTeSe, "", "", 0, 0, ""},
      {"[se] l'ajuda", CoReMeTeSe, "", "", 0, 0, ""},
      // se and a dative before a verb of what befalls one, in the singular
      // before a plural subject: the auxiliary agrees with the subject.
      {"[se'm] va oblidar les claus", CoReMeTeSe, "va ", "van", 1, 1, "se'm van oblidar les claus",
       "Error de concordança"},
      {"[se] li ha trencat els vidres", CoReMeTeSe, "ha ", "han", 2, 1, "se li han trencat els vidres",
       "Error de concordança"},
      {"[se] m'ha perdut unes claus", CoReMeTeSe, "m'ha ", "m'han", 1, 1, "se m'han perdut unes claus",
       "Error de concordança"},
      {"[se'm] va oblidar la clau", CoReMeTeSe, "", "", 0, 0, ""},       // a singular subject
      {"[se'm] va pintar les cases", CoReMeTeSe, "", "", 0, 0, ""},      // a verb of what one does
      {"[se'm] ha oblidar les claus", CoReMeTeSe, "", "", 0, 0, ""},     // no participle after ha
      {"[se'm] va oblidar . les claus", CoReMeTeSe, "", "", 0, 0, ""},
  };
  for (const RuleCase& c : kCases) ExpectRule(c);
}

TEST_F(PronounRulesTest, EnAndAComplementWithDeBothLoseTheEn) {
  const RuleCase kCases[] = {
      {"me'n [recordo] de la casa", CoReEnDe, "me'n recordo ", "em recordo", 0, 2, "em recordo de la casa"},
      {"Te'n [recordes] de tu", CoReEnDe, "Te'n recordes ", "Et recordes", 0, 2, "Et recordes de tu"},
      {"se'n [recorda] d'ella", CoReEnDe, "se'n recorda ", "es recorda", 0, 2, "es recorda d'ella"},
      {"se'n [recorda] del llibre", CoReEnDe, "se'n recorda ", "es recorda", 0, 2, "es recorda del llibre"},
      {"se'n va [trobar] de l'home", CoReEnDe, "se'n va trobar ", "es va trobar", 0, 3,
       "es va trobar de l'home"},
      {"Me n'ha [trobat] de Pere", CoReEnDe, "Me n'ha trobat ", "M'ha trobat", 0, 3, "M'ha trobat de Pere"},
      {"me [n'adono] del llibre", CoReEnDe, "me n'adono ", "m'adono", 0, 2, "m'adono del llibre"},
      {"ens [n'adonem] de tot", CoReEnDe, "ens n'adonem ", "ens adonem", 0, 2, "ens adonem de tot"},
      {"ens en [recordem] de tu", CoReEnDe, "ens en recordem ", "ens recordem", 0, 3, "ens recordem de tu"},
      {"[recordar-se'n] de tu", CoReEnDe, "recordar-se'n ", "recordar-se", 0, 1, "recordar-se de tu"},
      // de opening no complement, a comma, no de, no en, an imperative.
      {"me'n [recordo] de bonic", CoReEnDe, "", "", 0, 0, ""},
      {"me'n [recordo] , de tu", CoReEnDe, "", "", 0, 0, ""},
      {"me'n [recordo] bé", CoReEnDe, "", "", 0, 0, ""},
      {"em [recordo] de tu", CoReEnDe, "", "", 0, 0, ""},
      {"[recorda-te'n] de tu", CoReEnDe, "", "", 0, 0, ""},
  };
  for (const RuleCase& c : kCases) ExpectRule(c);
}

TEST_F(PronounRulesTest, LoIsTheConstructionWithComOrTheArticle) {
  const RuleCase kCases[] = {
      {"[lo] bonic que és .", CoReLo, "lo bonic que és ", "com és de bonic", 3, 4, "com és de bonic ."},
      {"[lo] bonic que ha quedat .", CoReLo, "lo bonic que ha quedat ", "com ha quedat de bonic", 4, 5,
       "com ha quedat de bonic ."},
      {"[lo] bé que es troba .", CoReLo, "lo bé que es troba ", "com es troba de bé", 4, 5, "com es troba de bé ."},
      {"[lo] bonic que es va quedar .", CoReLo, "lo bonic que es va quedar ", "com es va quedar de bonic", 5, 6,
       "com es va quedar de bonic ."},
      // A participle that the dictionary does not class.
      {"[lo] pintat que és", CoReLo, "lo pintat que és ", "com és de pintat", 3, 4, "com és de pintat"},
      // The words are copied as written.
      {"[Lo] bonic que és", CoReLo, "Lo bonic que és ", "Com és de bonic", 3, 4, "Com és de bonic"},
      {"[LO] BONIC QUE ÉS", CoReLo, "LO BONIC QUE ÉS ", "com ÉS de BONIC", 3, 4, "com ÉS de BONIC"},
      // Anything else: the article.
      {"[lo] llibre", CoReLo, "lo ", "el", 0, 1, "el llibre"},
      {"[Lo] llibre", CoReLo, "Lo ", "El", 0, 1, "El llibre"},
      {"[LO] LLIBRE", CoReLo, "LO ", "EL", 0, 1, "EL LLIBRE"},
      {"[lo]", CoReLo, "lo ", "el", 0, 1, "el"},
      {"[lo] bonic llibre", CoReLo, "lo ", "el", 0, 1, "el bonic llibre"},
      {"[lo] llibre que és", CoReLo, "lo ", "el", 0, 1, "el llibre que és"},   // a noun
      {"[lo] pinta que és", CoReLo, "lo ", "el", 0, 1, "el pinta que és"},     // a finite verb
      {"[lo] bonic que el nen", CoReLo, "lo ", "el", 0, 1, "el bonic que el nen"},
      {"[lo] bonic que es llibre", CoReLo, "lo ", "el", 0, 1, "el bonic que es llibre"},
      {"[lo] bonic que", CoReLo, "lo ", "el", 0, 1, "el bonic que"},
  };
  for (const RuleCase& c : kCases) ExpectRule(c);
}

TEST_F(PronounRulesTest, TheDispatcherRunsTheRulesOfLiLoAndTheFullPronouns) {
  const struct {
    std::string_view text, ivb, pvb;
    bool want;
    std::string_view alternative;  // "" when nothing is shown
  } kCases[] = {
      {"[li] va ajudar el nen", "", "", NO, "el va ajudar"},
      {"[ajudar-li] el nen", "ajudar", "INF", NO, "ajudar-lo"},
      {"[lo] llibre", "", "", NO, "el"},
      {"[me] agrada", "", "", NO, "m'agrada"},
      {"[te] dic", "", "", NO, "et dic"},
      {"[se] pinta", "", "", NO, "es pinta"},
      {"[se] sap", "", "", SI, ""},
      {"[li] va pintar", "", "", SI, ""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    Window(c.text);
    EXPECT_EQ(c.want, CoRe(c.ivb, c.pvb));
    if (c.alternative.empty()) {
      EXPECT_TRUE(host_.ui().shown().empty());
      continue;
    }
    ASSERT_EQ(1u, host_.ui().shown().size());
    EXPECT_EQ(std::vector<std::string>{"1." + std::string(c.alternative)}, host_.ui().shown()[0].ls_alt);
  }
}

}  // namespace
}  // namespace zuncorr
