#include "zuncorr/syntax_rules.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "fixture_tables.h"
#include "host/constants.h"
#include "host/errors.h"
#include "host/zungl.h"
#include "syntax_rule_fixture.h"
#include "zuncorr/apply_choice.h"
#include "zuncorr/bindings.h"
#include "zuncorr/rules_prepositions.h"
#include "zuncorr/rules_verbs.h"
#include "zuncorr/window.h"
#include "zungen/cursor.h"

namespace zuncorr {
namespace {

using host::NO;
using host::SI;
using host::zungl;

// Catalan verb models: 1 the verbs in -ar, 2 anar (the auxiliary of the
// periphrastic past: va, vam), 3 haver (ha), 4 adonar, which lacks the
// imperfect.
constexpr std::string_view kVbModVal = R"(
{'Model': 1, 'Persona': 'INF', 'Termin': 'ar'}
{'Model': 1, 'Persona': 'PRI1', 'Termin': 'o'}
{'Model': 1, 'Persona': 'PRI3', 'Termin': 'a'}
{'Model': 1, 'Persona': 'IMP2', 'Termin': 'a'}
{'Model': 1, 'Persona': 'PII3', 'Termin': 'ava'}
{'Model': 1, 'Persona': 'PRS3', 'Termin': 'i'}
{'Model': 1, 'Persona': 'PRS1', 'Termin': 'e'}
{'Model': 1, 'Persona': 'PPS3', 'Termin': 'à'}
{'Model': 1, 'Persona': 'FS3', 'Termin': 'arà'}
{'Model': 1, 'Persona': 'CS3', 'Termin': 'aria'}
{'Model': 1, 'Persona': 'PART1', 'Termin': 'at'}
{'Model': 2, 'Persona': 'INF', 'Termin': 'anar'}
{'Model': 2, 'Persona': 'PRI3', 'Termin': 'va'}
{'Model': 2, 'Persona': 'PRI4', 'Termin': 'vam'}
{'Model': 3, 'Persona': 'INF', 'Termin': 'aver'}
{'Model': 3, 'Persona': 'PRI3', 'Termin': 'a'}
{'Model': 4, 'Persona': 'INF', 'Termin': 'ar'}
{'Model': 4, 'Persona': 'PRI3', 'Termin': 'a'}
{'Model': 4, 'Persona': 'IMP2', 'Termin': 'a'}
{'Model': 4, 'Persona': 'PPS3', 'Termin': 'à'}
{'Model': 4, 'Persona': 'PART1', 'Termin': 'at'}
)";

// Verb types: parlar takes a complement with "de" (group 4, option 2);
// mirar is a perception verb (group 5, option 2), a verb of its own
// reflexive (group 7, option 1) and takes a dative "es" (group 3, option 2);
// cantar only the last.
constexpr std::string_view kMetabas = R"(
{'IdMeta': 1, 'Part': PART_TOP}
{'IdMeta': 2, 'Part': PART_SUBS}
{'IdMeta': 3, 'Part': PART_ART}
{'IdMeta': 4, 'Part': PART_ART}
{'IdMeta': 5, 'Part': PART_ART}
{'IdMeta': 6, 'Part': PART_ART}
{'IdMeta': 7, 'Part': PART_CONJ}
{'IdMeta': 8, 'Part': PART_VERB, 'ModelVb': 1, 'TipoVb': 0}
{'IdMeta': 9, 'Part': PART_ADV}
{'IdMeta': 10, 'Part': PART_VERB, 'ModelVb': 2, 'TipoVb': 0}
{'IdMeta': 11, 'Part': PART_VERB, 'ModelVb': 3, 'TipoVb': 0}
{'IdMeta': 12, 'Part': PART_VERB, 'ModelVb': 1, 'TipoVb': 128}
{'IdMeta': 13, 'Part': PART_VERB, 'ModelVb': 1, 'TipoVb': 0}
{'IdMeta': 14, 'Part': PART_VERB, 'ModelVb': 4, 'TipoVb': 0}
{'IdMeta': 15, 'Part': PART_VERB, 'ModelVb': 1, 'TipoVb': 4640}
{'IdMeta': 16, 'Part': PART_VERB, 'ModelVb': 1, 'TipoVb': 32}
{'IdMeta': 17, 'Part': PART_SUBS}
{'IdMeta': 18, 'Part': PART_ADJ}
{'IdMeta': 19, 'Part': PART_ADV}
{'IdMeta': 20, 'Part': PART_SUBS}
{'IdMeta': 21, 'Part': PART_PRFEBLE}
{'IdMeta': 22, 'Part': PART_DETQUAN}
{'IdMeta': 23, 'Part': PART_MOTESTR}
{'IdMeta': 24, 'Part': PART_VERB, 'ModelVb': 1, 'TipoVb': 0}
{'IdMeta': 25, 'Part': PART_VERB, 'ModelVb': 0, 'TipoVb': 0}
{'IdMeta': 26, 'Part': PART_DET}
{'IdMeta': 27, 'Part': PART_ADV}
{'IdMeta': 28, 'Part': PART_SUBS}
{'IdMeta': 29, 'Part': PART_VERB, 'ModelVb': 1, 'TipoVb': 0}
{'IdMeta': 30, 'Part': PART_NOMPR}
{'IdMeta': 31, 'Part': PART_SUBS}
{'IdMeta': 32, 'Part': PART_SUBS}
{'IdMeta': 35, 'Part': PART_SUBS}
)";
constexpr std::string_view kMetaflex = R"(
{'IdMeta': 1, 'Flexio': FLX_FSIN, 'Veu': 'Girona'}
{'IdMeta': 2, 'Flexio': FLX_FSIN, 'Veu': 'casa'}
{'IdMeta': 3, 'Flexio': FLX_FSIN, 'Veu': 'la'}
{'IdMeta': 4, 'Flexio': FLX_MPLU, 'Veu': 'els'}
{'IdMeta': 5, 'Flexio': FLX_FPLU, 'Veu': 'les'}
{'IdMeta': 6, 'Flexio': FLX_MSIN, 'Veu': 'el'}
{'IdMeta': 7, 'Flexio': 0, 'Veu': 'que'}
{'IdMeta': 8, 'Flexio': 0, 'Veu': 'estimar'}
{'IdMeta': 9, 'Flexio': 0, 'Veu': 'molt'}
{'IdMeta': 10, 'Flexio': 0, 'Veu': 'anar'}
{'IdMeta': 11, 'Flexio': 0, 'Veu': 'haver'}
{'IdMeta': 12, 'Flexio': 0, 'Veu': 'parlar'}
{'IdMeta': 13, 'Flexio': 0, 'Veu': 'donar'}
{'IdMeta': 14, 'Flexio': 0, 'Veu': 'adonar'}
{'IdMeta': 15, 'Flexio': 0, 'Veu': 'mirar'}
{'IdMeta': 16, 'Flexio': 0, 'Veu': 'cantar'}
{'IdMeta': 17, 'Flexio': FLX_FSIN, 'Veu': 'manera'}
{'IdMeta': 18, 'Flexio': FLX_MSIN, 'Veu': 'segur'}
{'IdMeta': 19, 'Flexio': 0, 'Veu': 'prou'}
{'IdMeta': 20, 'Flexio': FLX_FSIN, 'Veu': 'paret'}
{'IdMeta': 21, 'Flexio': 0, 'Veu': 'es'}
{'IdMeta': 22, 'Flexio': FLX_MPLU, 'Veu': 'molts'}
{'IdMeta': 23, 'Flexio': 0, 'Veu': 'software'}
{'IdMeta': 24, 'Flexio': 0, 'Veu': 'començar'}
{'IdMeta': 25, 'Flexio': 0, 'Veu': 'riure'}
{'IdMeta': 26, 'Flexio': FLX_FSIN, 'Veu': 'aquella'}
{'IdMeta': 27, 'Flexio': 0, 'Veu': 'aquí'}
{'IdMeta': 28, 'Flexio': FLX_FSIN, 'Veu': 'causa'}
{'IdMeta': 29, 'Flexio': 0, 'Veu': 'respectar'}
{'IdMeta': 30, 'Flexio': 0, 'Veu': 'Maria'}
{'IdMeta': 31, 'Flexio': FLX_FSIN, 'Veu': 'estima'}
{'IdMeta': 32, 'Flexio': FLX_MSIN, 'Veu': 'noi'}
{'IdMeta': 32, 'Flexio': FLX_FSIN, 'Veu': 'noia'}
{'IdMeta': 32, 'Flexio': FLX_MPLU, 'Veu': 'nois'}
{'IdMeta': 35, 'Flexio': FLX_MSIN, 'Veu': 'resum'}
)";
constexpr std::string_view kRegles =
    "{'PaClau': 'estimar', 'Regla': 'vc1'}\n{'PaClau': 'respectar', 'Regla': 'vc1'}\n"
    "{'PaClau': 'mirar', 'Regla': 'vc1n'}\n";

using testing::RuleCase;

class SyntaxRulesTest : public testing::SyntaxRuleTest {
 protected:
  SyntaxRulesTest()
      : tables_({{"d_vbmodval_ModelPersona", kVbModVal},
                 {"d_metabas_IdMeta", kMetabas},
                 {"d_metaflex_IdMetaFlex", kMetaflex},
                 {"d_regles_PaClauRegla", kRegles},
                 {"d_pron_VeuPos", pron_},
                 {"d_pronerr_VeuPos", pronerr_}}) {}

  testing_host::FixtureTables tables_;
};

TEST_F(SyntaxRulesTest, RelativesAndPrepositions) {
  const RuleCase kCases[] = {
      // "a" between a place name and a number goes.
      {"Girona , [a] 15 de maig", CoReA, ", a 15", ", 15", 1, 3, "Girona , 15 de maig"},
      {"Girona [a] 15", CoReA, "Girona a 15", "Girona 15", 1, 3, "Girona 15"},
      {"Girona [a] quinze", CoReA, "", "", 0, 0, ""},  // no digits
      {"Girona [a]", CoReA, "", "", 0, 0, ""},         // nothing after it
      {"casa , [a] 15", CoReA, "", "", 0, 0, ""},      // no place name
      // After a verb whose object is a person.
      {"ell estima [a] la mare", CoReA, "estima a", "estima", 0, 2, "ell estima la mare"},
      {"ell estima molt [a] la mare", CoReA, "estima molt a", "estima molt", 0, 3, "ell estima molt la mare"},
      {"estima [a] que", CoReA, "estima a", "estima", 0, 2, "estima que"},  // the verb wins
      {"ell respecta [a] la mare", CoReA, "respecta a", "respecta", 0, 2, "ell respecta la mare"},
      // The noun the verb form also is, after its determiner (del matí a
      // dues: no form of matar).
      {"aquella estima [a] la mare", CoReA, "", "", 0, 0, ""},
      // The verb with its reflexive takes no object but a person's name.
      {"s'estima [a] la casa", CoReA, "", "", 0, 0, ""},
      {"es va estimar [a] la casa", CoReA, "", "", 0, 0, ""},
      {"ell es va estimar [a] la casa", CoReA, "", "", 0, 0, ""},
      {"estimar-se [a] la casa", CoReA, "", "", 0, 0, ""},
      {"s'estima [a] la Maria", CoReA, "s'estima a", "s'estima", 0, 2, "s'estima la Maria"},
      // After a verb whose object is a person or a thing, only before the
      // name of a person, with its article or without it.
      {"ell mira [a] la Maria", CoReA, "mira a", "mira", 0, 2, "ell mira la Maria"},
      {"ell mira [a] Maria", CoReA, "mira a", "mira", 0, 2, "ell mira Maria"},
      {"ell mira [a] l'Maria", CoReA, "mira a", "mira", 0, 2, "ell mira l'Maria"},
      {"ell mira [a] la casa", CoReA, "", "", 0, 0, ""},     // a thing
      {"ell mira [a] Girona", CoReA, "", "", 0, 0, ""},      // a place
      {"ell mira [a] la maria", CoReA, "", "", 0, 0, ""},    // no capital: no name
      // past an adverb too, before a person only
      {"ell mira molt [a] la Maria", CoReA, "mira molt a", "mira molt", 0, 3, "ell mira molt la Maria"},
      {"ell mira molt [a] la casa", CoReA, "", "", 0, 0, ""},
      {"ell canta [a] la Maria", CoReA, "", "", 0, 0, ""},   // a verb of neither class
      // No object after a prepositional phrase: a causa de, respecte a, and
      // no adverb of the verb with an elided particle (d'aquí a tres dies).
      {"ell estima [a] causa de la casa", CoReA, "", "", 0, 0, ""},
      {"el desplaçament respecte [a] la casa", CoReA, "", "", 0, 0, ""},
      {"ell estima d'aquí [a] la casa", CoReA, "", "", 0, 0, ""},
      {"ell estima aquí [a] la mare", CoReA, "estima aquí a", "estima aquí", 0, 3, "ell estima aquí la mare"},
      // The relative.
      {"la casa [a] que va", CoReA, "a que ", "a què", 1, 2, "la casa a què va"},
      {"aquella [a] que va", CoReA, "a que ", "a què", 1, 2, "aquella a què va"},  // a determiner
      {"la casa [a] la que va", CoReA, "", "", 0, 0, ""},
      {"la casa [a] els que va", CoReA, "", "", 0, 0, ""},  // not "als"
      {"va [a] els", CoReA, "a els ", "als", 1, 2, "va als"},
      {"va [a] que", CoReA, "a que ", "que", 1, 2, "va que"},
      {"la casa [a] el que", CoReA, "", "", 0, 0, ""},
      {"[A] que va", CoReA, "A que ", "Que", 1, 2, "Que va"},  // the case of the words shown
      // amb
      {"la casa [amb] que", CoReAmb, "amb que ", "amb què", 1, 2, "la casa amb què"},
      {"la casa [amb] el que", CoReAmb, "", "", 0, 0, ""},
      {"va [amb] anar", CoReAmb, "amb ", "a", 0, 1, "va a anar"},
      {"segur [amb] anar", CoReAmb, "", "", 0, 0, ""},  // an adjective's complement
      {"va [amb] que", CoReAmb, "amb que ", "que", 1, 2, "va que"},
      {"prou [amb] que", CoReAmb, "", "", 0, 0, ""},
      // A preposition that opens a question: its que is the interrogative.
      {"[amb] que va ?", CoReAmb, "amb que ", "amb què", 1, 2, "amb què va ?"},
      {"casa , [amb] que va ?", CoReAmb, "amb que ", "amb què", 1, 2, "casa , amb què va ?"},
      {"[amb] que va .", CoReAmb, "amb que ", "que", 1, 2, "que va ."},            // no question
      {"[amb] que va . la casa ?", CoReAmb, "amb que ", "que", 1, 2, "que va . la casa ?"},  // the next one's
      {"[de] que parla ?", CoReDe, "de que ", "de què", 1, 2, "de què parla ?"},
      {"segur [de] que parla ?", CoReDe, "de que ", "que", 1, 2, "segur que parla ?"},  // not its start
      {"[en] que parla ?", CoReEn, "en que ", "en què", 1, 2, "en què parla ?"},
      {"[A] que va ?", CoReA, "A que ", "A què", 1, 2, "A què va ?"},
      {"[A] que no ho saps ?", CoReA, "A que ", "Que", 1, 2, "Que no ho saps ?"},  // a wager asks nothing
      // So is the que of what to do before an infinitive.
      {"no [en] que parlar", CoReEn, "en que ", "en què", 1, 2, "no en què parlar"},
      {"no [amb] que parlar", CoReAmb, "amb que ", "amb què", 1, 2, "no amb què parlar"},
      {"no [a] que parlar", CoReA, "a que ", "a què", 1, 2, "no a què parlar"},
      {"[en] que parla", CoReEn, "en que ", "que", 1, 2, "que parla"},
      // de que: de què before a verb with "de" in the right tense.
      {"la manera [de] que parlava", CoReDe, "de que ", "de què", 1, 2, "la manera de què parlava"},
      {"la manera [de] que parla ara", CoReDe, "de que ", "de què", 1, 2, "la manera de què parla ara"},
      {"la manera [de] que parlarà", CoReDe, "de que ", "de què", 1, 2, "la manera de què parlarà"},  // future
      {"la manera [de] que parlaria", CoReDe, "de que ", "de què", 1, 2, "la manera de què parlaria"},
      {"la manera [de] que parli", CoReDe, "de que ", "que", 1, 2, "la manera que parli"},  // subjunctive
      {"la manera [de] que parlava de", CoReDe, "de que ", "que", 1, 2, "la manera que parlava de"},
      {"la manera [de] que es parlava", CoReDe, "de que ", "de què", 1, 2, "la manera de què es parlava"},
      {"la manera [de] que es parlava de", CoReDe, "de que ", "que", 1, 2, "la manera que es parlava de"},
      {"la manera [de] que molt parlava", CoReDe, "de que ", "que", 1, 2, "la manera que molt parlava"},
      {"la manera [de] que canta", CoReDe, "de que ", "que", 1, 2, "la manera que canta"},
      // The infinitive after the auxiliary of the periphrastic past.
      {"la manera [de] que vam parlar", CoReDe, "de que ", "de què", 1, 2, "la manera de què vam parlar"},
      {"la manera [de] que ens vam parlar", CoReDe, "de que ", "de què", 1, 2, "la manera de què ens vam parlar"},
      {"la manera [de] que vam cantar", CoReDe, "de que ", "que", 1, 2, "la manera que vam cantar"},
      {"la manera [de] que vam parlar de", CoReDe, "de que ", "que", 1, 2, "la manera que vam parlar de"},
      {"la manera [de] que es parlava d'ella", CoReDe, "de que ", "que", 1, 2, "la manera que es parlava d'ella"},
      {"segur [de] que parlava", CoReDe, "de que ", "que", 1, 2, "segur que parlava"},  // no noun
      {"la manera [de] la que", CoReDe, "", "", 0, 0, ""},
      {"la manera [de] casa", CoReDe, "", "", 0, 0, ""},
      // del que after a being the verb's "de" is said of: del qual.
      {"el noi [del] que vam parlar", CoReDel, "del que ", "del qual", 1, 2, "el noi del qual vam parlar"},
      {"el noi [Del] que vam parlar", CoReDel, "Del que ", "Del qual", 1, 2, "el noi Del qual vam parlar"},
      // A verb of the third person may have the relative for its subject:
      // of the one who speaks.
      {"el noi [del] que parlava", CoReDel, "", "", 0, 0, ""},
      {"el noi [del] que va parlar", CoReDel, "", "", 0, 0, ""},
      {"els nois [dels] que vam parlar", CoReDel, "dels que ", "dels quals", 1, 2,
       "els nois dels quals vam parlar"},
      {"el resum [del] que vam parlar", CoReDel, "", "", 0, 0, ""},  // of what was said
      {"els nois [del] que vam parlar", CoReDel, "", "", 0, 0, ""},  // no agreement
      {"el noi [del] que canta", CoReDel, "", "", 0, 0, ""},          // its subject
      {"el noi [del] que vam parlar de", CoReDel, "", "", 0, 0, ""},
      // darrere, després, davant after a noun.
      {"la paret [darrere] la que", CoReDarrereEtc, "darrere la que ", "darrere la qual", 2, 3,
       "la paret darrere la qual"},
      {"la paret [després] de les Que va", CoReDarrereEtc, "després de les Que ", "després de les quals", 3, 4,
       "la paret després de les quals va"},
      {"va [darrere] els que", CoReDarrereEtc, "", "", 0, 0, ""},       // after a verb
      {"aquella [darrere] els que", CoReDarrereEtc, "", "", 0, 0, ""},  // after a determiner
      {"la paret [davant] la que", CoReDavant, "davant la que ", "davant la qual", 2, 3, "la paret davant la qual"},
      {"la paret [davant] de la que", CoReDavant, "", "", 0, 0, ""},
      // per suposat, the Spanish por supuesto word for word.
      {"[per] suposat .", CoRePer, "per suposat ", "per descomptat", 1, 2, "per descomptat ."},
      {"[Per] suposat que sí", CoRePer, "Per suposat ", "Per descomptat", 1, 2, "Per descomptat que sí"},
      // No finding.
      {"la casa [al] que", CoReAl, "", "", 0, 0, ""},
      {"la casa [del] que", CoReDel, "", "", 0, 0, ""},
      {"la casa [per] que", CoRePer, "", "", 0, 0, ""},
  };
  for (const RuleCase& c : kCases) ExpectRule(c);
}

TEST_F(SyntaxRulesTest, DonarseCompteBecomesAdonarse) {
  const RuleCase kCases[] = {
      {"ell es donà [compte]", CoReCompte, "es donà compte ", "s'adonà", 0, 3, "ell s'adonà"},
      {"Es donà [compte]", CoReCompte, "Es donà compte ", "S'adonà", 0, 3, "S'adonà"},
      {"va donar-se [compte]", CoReCompte, "donar-se compte ", "adonar-se", 0, 2, "va adonar-se"},
      {"dona't [compte]", CoReCompte, "dona't compte ", "adona't", 0, 2, "adona't"},
      {"s'ha donat [compte]", CoReCompte, "s'ha donat compte ", "s'ha adonat", 0, 3, "s'ha adonat"},
      {"es va donar [compte]", CoReCompte, "es va donar compte ", "es va adonar", 0, 4, "es va adonar"},
      {"ens vam donar [compte]", CoReCompte, "ens vam donar compte ", "ens vam adonar", 0, 4, "ens vam adonar"},
      // The run starts at the pronoun before the auxiliary, which the proposal
      // keeps; en between them stays with them.
      {"se n'ha donat [compte]", CoReCompte, "se n'ha donat compte ", "se n'ha adonat", 0, 4, "se n'ha adonat"},
      {"se'n va donar [compte]", CoReCompte, "se'n va donar compte ", "se'n va adonar", 0, 4, "se'n va adonar"},
      // A pronoun of another person than the verb's is its indirect object:
      // an account given to someone.
      {"em va donar [compte]", CoReCompte, "", "", 0, 0, ""},
      {"ens va donar [compte]", CoReCompte, "", "", 0, 0, ""},
      // A plural pronoun on a form of no person may be the indirect object.
      {"donar-nos [compte]", CoReCompte, "", "", 0, 0, ""},
      // On an infinitive the verb before it tells whose the pronoun is: its
      // subject's own, or another's, who is given the account.
      {"no parlo prou per donar-te [compte]", CoReCompte, "", "", 0, 0, ""},
      {"parla per donar-me [compte]", CoReCompte, "", "", 0, 0, ""},
      {"t'estima per donar-me [compte]", CoReCompte, "", "", 0, 0, ""},  // the verb's own pronoun apart
      {"miro de donar-me [compte]", CoReCompte, "donar-me compte ", "adonar-me", 0, 2, "miro de adonar-me"},
      {"parlo per donar-se [compte]", CoReCompte, "donar-se compte ", "adonar-se", 0, 2, "parlo per adonar-se"},
      {"va donar [compte]", CoReCompte, "", "", 0, 0, ""},       // no pronoun
      {"la [compte]", CoReCompte, "", "", 0, 0, ""},             // no donar
      // adonar has no imperfect: nothing to propose, and a pronoun alone
      // must not replace the verb.
      {"es donava [compte]", CoReCompte, "", "", 0, 0, ""},
      // The Spanish dar with the pronoun Spanish writes after it.
      {"cal darse [compte]", CoReCompte, "darse compte ", "adonar-se", 0, 2, "cal adonar-se"},
      {"Darme [compte]", CoReCompte, "Darme compte ", "Adonar-me", 0, 2, "Adonar-me"},
      {"per dar-nos [compte]", CoReCompte, "dar-nos compte ", "adonar-nos", 0, 2, "per adonar-nos"},
      {"sense daros [compte]", CoReCompte, "daros compte ", "adonar-vos", 0, 2, "sense adonar-vos"},
      // After a reflexive pronoun and the auxiliary, that pronoun stands
      // for the one who realises: adonar alone after them.
      {"em vaig darme [compte]", CoReCompte, "em vaig darme compte ", "em vaig adonar", 0, 4, "em vaig adonar"},
      {"es va dar [compte]", CoReCompte, "es va dar compte ", "es va adonar", 0, 4, "es va adonar"},
      {"ens vam darnos [compte]", CoReCompte, "ens vam darnos compte ", "ens vam adonar", 0, 4, "ens vam adonar"},
      {"va darse [compte]", CoReCompte, "darse compte ", "adonar-se", 0, 2, "va adonar-se"},
      {"va dar [compte]", CoReCompte, "", "", 0, 0, ""},   // no pronoun anywhere
      {"dard [compte]", CoReCompte, "", "", 0, 0, ""},     // not dar
  };
  for (const RuleCase& c : kCases) ExpectRule(c);
}

TEST_F(SyntaxRulesTest, EnBetweenTwoVerbs) {
  const struct {
    std::string_view text;
    bool want;
  } kCases[] = {
      {"va començar [en] riure", NO},
      {"ell va [en] riure", NO},        // anar is a verb too
      {"la casa [en] riure", SI},       // no verb before it
      {"va començar [en] casa", SI},    // no verb after it
      {"va començar [en]", SI},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    Window(c.text);
    EXPECT_EQ(c.want, CoEn());
    EXPECT_EQ(host::CORR_EN, zungl.funcorract);
    if (c.want == SI) {
      EXPECT_TRUE(host_.ui().shown().empty());
      continue;
    }
    ASSERT_EQ(1u, host_.ui().shown().size());
    EXPECT_EQ("ús incorrecte de 'en'", host_.ui().shown()[0].lb_mens);
    EXPECT_EQ("en", host_.ui().shown()[0].tx_palerr);
    EXPECT_EQ(std::vector<std::string>{"1.a"}, host_.ui().shown()[0].ls_alt);
    SubstituirPalabra("a");
    EXPECT_NE(std::string::npos, host_.Render().find(" a riure"));
  }
}

// --- The dispatcher, with rules that record their calls ---

std::vector<std::string> llamadas;
std::map<std::string, bool, std::less<>> respuestas;  // NO for a rule that reports

bool Registrar(std::string_view name, std::string_view pvb) {
  llamadas.push_back(std::string(name) + "(" + std::string(pvb) + ")");
  const auto it = respuestas.find(name);
  return it == respuestas.end() ? SI : it->second;
}

constexpr SyntaxRule kFalsas[] = {
    {Trigger::kWord, "a", 0, 0, "CoReA", [](std::string_view p) { return Registrar("CoReA", p); }},
    {Trigger::kWord, "de", 0, 0, "CoReDe", [](std::string_view p) { return Registrar("CoReDe", p); }},
    {Trigger::kWord, "sí", 0, 0, "CoReSi", [](std::string_view p) { return Registrar("CoReSi", p); }},
    {Trigger::kEnclitic, "li", 0, 0, "CoReLi", [](std::string_view p) { return Registrar("CoReLi", p); }},
    {Trigger::kElided, "l", 0, 0, "CoReSujetoPersona",
     [](std::string_view p) { return Registrar("CoReSujetoPersona", p); }},
    {Trigger::kInfinitive, "donar", 0, 0, "CoReDonar", [](std::string_view p) { return Registrar("CoReDonar", p); }},
    {Trigger::kInfinitive, "tenir", 0, 0, "CoReTenir", [](std::string_view p) { return Registrar("CoReTenir", p); }},
    {Trigger::kInfinitive, "tindre", 0, 0, "CoReTenir", [](std::string_view p) { return Registrar("CoReTenir", p); }},
    {Trigger::kVerbWithEn, "recordar", 0, 0, "CoReEnDe", [](std::string_view p) { return Registrar("CoReEnDe", p); }},
    {Trigger::kVerbWithoutEn, "adonar", 0, 0, "CoReFaltaEn",
     [](std::string_view p) { return Registrar("CoReFaltaEn", p); }},
    {Trigger::kWordClass, "", 0, host::PART_DETQUAN, "", nullptr},
    {Trigger::kWordClass, "", 0, host::PART_MOTESTR, "CoReMotsEstr",
     [](std::string_view p) { return Registrar("CoReMotsEstr", p); }},
    {Trigger::kVerbClass, "", host::VB_GR5_MASK, host::VB_GR5 * host::VB_OP2, "CoReVbsPercep",
     [](std::string_view p) { return Registrar("CoReVbsPercep", p); }},
    {Trigger::kVerbClass, "", host::VB_GR7_MASK, host::VB_GR7 * host::VB_OP1, "CoReVbsPronom",
     [](std::string_view p) { return Registrar("CoReVbsPronom", p); }},
    {Trigger::kVerbClass, "", host::VB_GR3_MASK, host::VB_GR3 * host::VB_OP2, "CoReVbsDat",
     [](std::string_view p) { return Registrar("CoReVbsDat", p); }},
    {Trigger::kPastAuxiliary, "", 0, 0, "CoRePronomsDoblats",
     [](std::string_view p) { return Registrar("CoRePronomsDoblats", p); }},
};

class DispatcherTest : public SyntaxRulesTest {
 protected:
  DispatcherTest() : saved_(core_rules) { core_rules = kFalsas; }
  ~DispatcherTest() override { core_rules = saved_; }
  std::span<const SyntaxRule> saved_;
};

TEST_F(DispatcherTest, PicksTheRuleOfTheWordItsPronounItsInfinitiveOrItsClass) {
  const struct {
    std::string_view text, ivb, pvb;
    std::map<std::string, bool, std::less<>> answers;  // rules that report
    bool want;
    std::vector<std::string> calls;
  } kCases[] = {
      {"[a]", "", "", {}, SI, {"CoReA()"}},
      {"[a]", "", "", {{"CoReA", NO}}, NO, {"CoReA()"}},  // the rule's answer
      {"[de]", "donar", "PRI3", {}, SI, {"CoReDe(PRI3)"}},  // a trigger wins over a verb
      {"[sí]", "", "", {}, SI, {"CoReSi()"}},
      {"[si]", "", "", {}, SI, {}},  // no accent: no trigger
      {"[donar-li]", "donar", "INF", {}, SI, {"CoReLi(INF)"}},  // li before the infinitive
      // The elided article: a report decides, SI goes on to the word's verb.
      {"[l'home]", "", "", {}, SI, {"CoReSujetoPersona()"}},
      {"[l'home]", "", "", {{"CoReSujetoPersona", NO}}, NO, {"CoReSujetoPersona()"}},
      {"[l'dona]", "DONAR", "PRI3", {}, SI, {"CoReSujetoPersona(PRI3)", "CoReDonar(PRI3)"}},
      {"[d'home]", "", "", {}, SI, {}},
      {"[dona]", "DONAR", "PRI3", {}, SI, {"CoReDonar(PRI3)"}},
      // Recognised as another class (a noun): its reading as a verb form.
      {"[dona]", "", "", {}, SI, {"CoReDonar(PRI3)"}},
      {"[donava]", "", "", {}, SI, {"CoReDonar(PII3)"}},
      {"[tinc]", "tindre", "PRI1", {}, SI, {"CoReTenir(PRI1)"}},
      {"[molts]", "", "", {}, SI, {}},  // a quantifier: no rule
      {"[software]", "", "", {}, SI, {"CoReMotsEstr()"}},
      {"[casa]", "", "", {}, SI, {}},  // no verb
      // The verb classes in order while each answers SI.
      {"[mira]", "mirar", "PRI3", {}, SI, {"CoReVbsPercep(PRI3)", "CoReVbsPronom(PRI3)", "CoReVbsDat(PRI3)"}},
      {"[mira]", "mirar", "PRI3", {{"CoReVbsPronom", NO}}, NO, {"CoReVbsPercep(PRI3)", "CoReVbsPronom(PRI3)"}},
      {"[mira]", "mirar", "PRI3", {{"CoReVbsPercep", NO}}, NO, {"CoReVbsPercep(PRI3)"}},
      {"[canta]", "cantar", "PRI3", {}, SI, {"CoReVbsDat(PRI3)"}},
      // The row of a verb with en next to it before the classes: its report
      // decides, SI goes on to them; without en it does not run.
      {"se'n [canta]", "recordar", "PRI3", {}, SI, {"CoReEnDe(PRI3)", "CoReVbsDat(PRI3)"}},
      {"me'n [canta]", "RECORDAR", "PRI3", {{"CoReEnDe", NO}}, NO, {"CoReEnDe(PRI3)"}},
      {"se [n'canta]", "recordar", "PRI3", {{"CoReEnDe", NO}}, NO, {"CoReEnDe(PRI3)"}},
      {"es [canta]", "recordar", "PRI3", {}, SI, {"CoReVbsDat(PRI3)"}},
      // The row of a verb without en next to it, the same way; with en it
      // does not run.
      {"es [canta]", "adonar", "PRI3", {}, SI, {"CoReFaltaEn(PRI3)", "CoReVbsDat(PRI3)"}},
      {"em [canta]", "ADONAR", "PRI1", {{"CoReFaltaEn", NO}}, NO, {"CoReFaltaEn(PRI1)"}},
      {"se'n [canta]", "adonar", "PRI3", {}, SI, {"CoReVbsDat(PRI3)"}},
      {"[n'canta]", "adonar", "PRI3", {}, SI, {"CoReVbsDat(PRI3)"}},
      // Recognised as another word: the row of its reading as a verb form.
      {"es [adona]", "", "", {}, SI, {"CoReFaltaEn(PRI3)"}},
      {"[mirx]", "mirar", "PRI3", {}, SI, {}},  // not a Catalan verb form
      // At an auxiliary of the past its rows run first: a report decides,
      // SI goes on to the rows of the word.
      {"ho [va]", "anar", "PRI3", {}, SI, {"CoRePronomsDoblats(PRI3)"}},
      {"ho [Vam]", "anar", "PRI4", {{"CoRePronomsDoblats", NO}}, NO, {"CoRePronomsDoblats(PRI4)"}},
      {"[va] donar", "donar", "PRI3", {}, SI, {"CoRePronomsDoblats(PRI3)", "CoReDonar(PRI3)"}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    Window(c.text);
    llamadas.clear();
    respuestas = c.answers;
    zungl.funcorract = 0;
    EXPECT_EQ(c.want, CoRe(c.ivb, c.pvb));
    EXPECT_EQ(c.calls, llamadas);
    EXPECT_EQ(host::CORR_REGLAS, zungl.funcorract);
  }
}

TEST_F(DispatcherTest, BelowTheQualityLevelOnlyWordsPronounsAndInfinitives) {
  zungl.ctvnivel = host::CTV_QUALITAT + 1;
  late.TrPartVal.Bind(nullptr);  // a look-up would fail
  late.TrVerTipoVbVal.Bind(nullptr);
  for (std::string_view text : {"[software]", "[mira]", "[molts]"}) {
    SCOPED_TRACE(text);
    Window(text);
    llamadas.clear();
    EXPECT_EQ(SI, CoRe("mirar", "PRI3"));
    EXPECT_TRUE(llamadas.empty());
  }
  Window("[a]");
  llamadas.clear();
  EXPECT_EQ(SI, CoRe("", ""));
  EXPECT_EQ(std::vector<std::string>{"CoReA()"}, llamadas);
}

// The checker's own table reaches the rules built so far.
TEST_F(SyntaxRulesTest, TheTableReachesTheRules) {
  Window("la casa [a] que va");
  EXPECT_EQ(NO, CoRe("", ""));
  ASSERT_EQ(1u, host_.ui().shown().size());
  EXPECT_EQ("CoReA", host_.ui().shown()[0].finding.check);
  Window("la paret [després] de les que");
  EXPECT_EQ(NO, CoRe("", ""));
  EXPECT_EQ("CoReDarrereEtc", host_.ui().shown()[0].finding.check);
  Window("la casa [per] que");
  EXPECT_EQ(SI, CoRe("", ""));
  Window("la casa [en] que");
  EXPECT_EQ(NO, CoRe("", ""));
  EXPECT_EQ("CoReEn", host_.ui().shown()[0].finding.check);
  Window("[ha] casa");
  EXPECT_EQ(NO, CoRe("haver", "PRI3"));
  EXPECT_EQ("CoReHaver", host_.ui().shown()[0].finding.check);
  EXPECT_EQ(std::vector<std::string>{"1.a"}, host_.ui().shown()[0].ls_alt);  // a casa, the place
}

}  // namespace
}  // namespace zuncorr
