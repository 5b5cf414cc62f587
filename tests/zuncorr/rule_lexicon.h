// A small Catalan dictionary for the syntax rules on verbs and single words:
// the verbs haver, caldre, deure, tenir, tindre, donar, fer, pegar and trigar, a
// few regular verbs, and the nouns, articles, adverbs and place names their
// cases read.
#pragma once

#include <string_view>

#include "fixture_tables.h"
#include "syntax_rule_fixture.h"

namespace zuncorr::testing {

// Catalan verb models: 1 the verbs in -ar (with a simple past, a future, a
// participle and a gerund), 2 anar, 3 haver (it lacks the second person; its
// simple past shares hagueren with the subjunctive), 4 caldre (it
// has the third person only), 5 deure and veure, 6 tenir, 7 tindre, 8 fer, 9
// pegar and trigar, 10 moldre (whose participle molta is also the determiner).
inline constexpr std::string_view kRuleVbModVal = R"(
{'Model': 1, 'Persona': 'INF', 'Termin': 'ar'}
{'Model': 1, 'Persona': 'PRI1', 'Termin': 'o'}
{'Model': 1, 'Persona': 'PRI3', 'Termin': 'a'}
{'Model': 1, 'Persona': 'PRI6', 'Termin': 'en'}
{'Model': 1, 'Persona': 'PII3', 'Termin': 'ava'}
{'Model': 1, 'Persona': 'PPS3', 'Termin': 'à'}
{'Model': 1, 'Persona': 'FS1', 'Termin': 'aré'}
{'Model': 1, 'Persona': 'FS4', 'Termin': 'arem'}
{'Model': 1, 'Persona': 'PART1', 'Termin': 'at'}
{'Model': 1, 'Persona': 'PART2', 'Termin': 'ada'}
{'Model': 1, 'Persona': 'GER', 'Termin': 'ant'}
{'Model': 2, 'Persona': 'INF', 'Termin': 'anar'}
{'Model': 2, 'Persona': 'PRI1', 'Termin': 'vaig'}
{'Model': 2, 'Persona': 'PRI3', 'Termin': 'va'}
{'Model': 2, 'Persona': 'PRI6', 'Termin': 'van'}
{'Model': 3, 'Persona': 'INF', 'Termin': 'aver'}
{'Model': 3, 'Persona': 'GER', 'Termin': 'avent'}
{'Model': 3, 'Persona': 'PART1', 'Termin': 'agut'}
{'Model': 3, 'Persona': 'PRI1', 'Termin': 'e'}
{'Model': 3, 'Persona': 'PRI3', 'Termin': 'a'}
{'Model': 3, 'Persona': 'PRI6', 'Termin': 'an'}
{'Model': 3, 'Persona': 'PII3', 'Termin': 'avia'}
{'Model': 3, 'Persona': 'PII6', 'Termin': 'avien'}
{'Model': 3, 'Persona': 'PRS3', 'Termin': 'agi'}
{'Model': 3, 'Persona': 'PPS3', 'Termin': 'agué'}
{'Model': 3, 'Persona': 'PPS6', 'Termin': 'agueren'}
{'Model': 3, 'Persona': 'FIS3', 'Termin': 'agués'}
{'Model': 3, 'Persona': 'FISS3', 'Termin': 'aguera'}
{'Model': 3, 'Persona': 'FISS6', 'Termin': 'agueren'}
{'Model': 4, 'Persona': 'INF', 'Termin': 'aldre'}
{'Model': 4, 'Persona': 'PRI3', 'Termin': 'al'}
{'Model': 4, 'Persona': 'PII3', 'Termin': 'alia'}
{'Model': 5, 'Persona': 'INF', 'Termin': 'eure'}
{'Model': 5, 'Persona': 'PRI1', 'Termin': 'ec'}
{'Model': 5, 'Persona': 'PRI3', 'Termin': 'eu'}
{'Model': 5, 'Persona': 'FS4', 'Termin': 'eurem'}
{'Model': 6, 'Persona': 'INF', 'Termin': 'enir'}
{'Model': 6, 'Persona': 'PRI1', 'Termin': 'inc'}
{'Model': 6, 'Persona': 'PRI3', 'Termin': 'é'}
{'Model': 7, 'Persona': 'INF', 'Termin': 'indre'}
{'Model': 7, 'Persona': 'PRI1', 'Termin': 'inc'}
{'Model': 8, 'Persona': 'INF', 'Termin': 'er'}
{'Model': 8, 'Persona': 'PRI3', 'Termin': 'a'}
{'Model': 8, 'Persona': 'PRI6', 'Termin': 'an'}
{'Model': 9, 'Persona': 'INF', 'Termin': 'gar'}
{'Model': 9, 'Persona': 'PRI3', 'Termin': 'ga'}
{'Model': 9, 'Persona': 'PRI6', 'Termin': 'guen'}
{'Model': 10, 'Persona': 'INF', 'Termin': 'oldre'}
{'Model': 10, 'Persona': 'PART2', 'Termin': 'olta'}
)";

// One lemma a form, the verbs with their model; "grans" is the form of two
// lemmas, so that it reads first as a feminine plural and then as a
// masculine one; "ens" is the noun (a being) beside the weak pronoun.
inline constexpr std::string_view kRuleMetabas = R"(
{'IdMeta': 1, 'Part': PART_TOPOFI}
{'IdMeta': 2, 'Part': PART_TOP}
{'IdMeta': 3, 'Part': PART_TOP}
{'IdMeta': 4, 'Part': PART_SUBS}
{'IdMeta': 5, 'Part': PART_SUBS}
{'IdMeta': 6, 'Part': PART_SUBS}
{'IdMeta': 7, 'Part': PART_SUBS}
{'IdMeta': 8, 'Part': PART_SUBS}
{'IdMeta': 9, 'Part': PART_SUBS}
{'IdMeta': 10, 'Part': PART_SUBS}
{'IdMeta': 11, 'Part': PART_ADJ}
{'IdMeta': 12, 'Part': PART_ADJ}
{'IdMeta': 13, 'Part': PART_ART}
{'IdMeta': 14, 'Part': PART_ART}
{'IdMeta': 15, 'Part': PART_ART}
{'IdMeta': 16, 'Part': PART_ART}
{'IdMeta': 17, 'Part': PART_ART}
{'IdMeta': 18, 'Part': PART_DETQUAN}
{'IdMeta': 19, 'Part': PART_DETQUAN}
{'IdMeta': 20, 'Part': PART_DET}
{'IdMeta': 21, 'Part': PART_ADV}
{'IdMeta': 22, 'Part': PART_ADV}
{'IdMeta': 23, 'Part': PART_CONJ}
{'IdMeta': 24, 'Part': PART_CONJ}
{'IdMeta': 25, 'Part': PART_PREP}
{'IdMeta': 26, 'Part': PART_PREP}
{'IdMeta': 27, 'Part': PART_PREP}
{'IdMeta': 28, 'Part': PART_PREP}
{'IdMeta': 29, 'Part': PART_SUBS}
{'IdMeta': 30, 'Part': PART_SUBS}
{'IdMeta': 31, 'Part': PART_SUBS}
{'IdMeta': 32, 'Part': PART_SUBS}
{'IdMeta': 33, 'Part': PART_ADJ}
{'IdMeta': 34, 'Part': PART_ADJ}
{'IdMeta': 35, 'Part': PART_ADJ}
{'IdMeta': 36, 'Part': PART_ADJ}
{'IdMeta': 37, 'Part': PART_PRON}
{'IdMeta': 38, 'Part': PART_PRFEBLE}
{'IdMeta': 39, 'Part': PART_SUBS}
{'IdMeta': 40, 'Part': PART_SUBS}
{'IdMeta': 41, 'Part': PART_SUBS}
{'IdMeta': 42, 'Part': PART_SUBS}
{'IdMeta': 43, 'Part': PART_SUBS}
{'IdMeta': 44, 'Part': PART_SUBS}
{'IdMeta': 45, 'Part': PART_SUBS}
{'IdMeta': 46, 'Part': PART_ART}
{'IdMeta': 100, 'Part': PART_VERB, 'ModelVb': 1, 'TipoVb': 0}
{'IdMeta': 101, 'Part': PART_VERB, 'ModelVb': 1, 'TipoVb': 0}
{'IdMeta': 102, 'Part': PART_VERB, 'ModelVb': 1, 'TipoVb': 0}
{'IdMeta': 103, 'Part': PART_VERB, 'ModelVb': 1, 'TipoVb': 0}
{'IdMeta': 104, 'Part': PART_VERB, 'ModelVb': 1, 'TipoVb': 0}
{'IdMeta': 105, 'Part': PART_VERB, 'ModelVb': 1, 'TipoVb': 0}
{'IdMeta': 106, 'Part': PART_VERB, 'ModelVb': 1, 'TipoVb': 0}
{'IdMeta': 107, 'Part': PART_VERB, 'ModelVb': 2, 'TipoVb': 0}
{'IdMeta': 108, 'Part': PART_VERB, 'ModelVb': 3, 'TipoVb': 0}
{'IdMeta': 109, 'Part': PART_VERB, 'ModelVb': 4, 'TipoVb': 0}
{'IdMeta': 110, 'Part': PART_VERB, 'ModelVb': 5, 'TipoVb': 0}
{'IdMeta': 111, 'Part': PART_VERB, 'ModelVb': 5, 'TipoVb': 0}
{'IdMeta': 112, 'Part': PART_VERB, 'ModelVb': 6, 'TipoVb': 0}
{'IdMeta': 113, 'Part': PART_VERB, 'ModelVb': 7, 'TipoVb': 0}
{'IdMeta': 114, 'Part': PART_VERB, 'ModelVb': 8, 'TipoVb': 0}
{'IdMeta': 115, 'Part': PART_VERB, 'ModelVb': 9, 'TipoVb': 0}
{'IdMeta': 116, 'Part': PART_VERB, 'ModelVb': 10, 'TipoVb': 0}
{'IdMeta': 117, 'Part': PART_TOP}
{'IdMeta': 118, 'Part': PART_VERB, 'ModelVb': 1, 'TipoVb': 0}
{'IdMeta': 119, 'Part': PART_VERB, 'ModelVb': 9, 'TipoVb': 0}
)";
// A row joins its lemma through IdMeta, so an id missing from kRuleMetabas would leave the form
// without a part of speech. A verb has just its infinitive here, with Flexio 0, and its other
// forms come from its model: pegar is model 9, taking off the INF ending "gar" leaves "pe", and
// the PRI6 ending "guen" makes "peguen". An infinitive must therefore end as its model's INF row
// does. Words left out matter too: the cases use "bonica" and "terminat" as unknown words and
// expect no correction, so adding either, or a verb that yields "terminat", changes what those
// cases test.
inline constexpr std::string_view kRuleMetaflex = R"(
{'IdMeta': 1, 'Flexio': FLX_FSIN, 'Veu': 'Girona'}
{'IdMeta': 2, 'Flexio': FLX_FSIN, 'Veu': 'Europa'}
{'IdMeta': 3, 'Flexio': FLX_FSIN, 'Veu': 'Barcelona'}
{'IdMeta': 117, 'Flexio': FLX_FSIN, 'Veu': 'Java'}
{'IdMeta': 4, 'Flexio': FLX_FSIN, 'Veu': 'gent'}
{'IdMeta': 5, 'Flexio': FLX_FSIN, 'Veu': 'taula'}
{'IdMeta': 6, 'Flexio': FLX_FSIN, 'Veu': 'manera'}
{'IdMeta': 7, 'Flexio': FLX_MPLU, 'Veu': 'problemes'}
{'IdMeta': 8, 'Flexio': FLX_FPLU, 'Veu': 'cadires'}
{'IdMeta': 9, 'Flexio': FLX_FPLU, 'Veu': 'cases'}
{'IdMeta': 10, 'Flexio': FLX_MPLU, 'Veu': 'llibres'}
{'IdMeta': 11, 'Flexio': FLX_FPLU, 'Veu': 'grans'}
{'IdMeta': 12, 'Flexio': FLX_MPLU, 'Veu': 'grans'}
{'IdMeta': 13, 'Flexio': FLX_MSIN, 'Veu': 'el'}
{'IdMeta': 14, 'Flexio': FLX_FSIN, 'Veu': 'la'}
{'IdMeta': 15, 'Flexio': FLX_MPLU, 'Veu': 'els'}
{'IdMeta': 16, 'Flexio': FLX_FPLU, 'Veu': 'les'}
{'IdMeta': 17, 'Flexio': FLX_MSIN, 'Veu': 'un'}
{'IdMeta': 18, 'Flexio': FLX_FSIN, 'Veu': 'molta'}
{'IdMeta': 19, 'Flexio': FLX_MPLU, 'Veu': 'tres'}
{'IdMeta': 20, 'Flexio': FLX_MSIN, 'Veu': 'seu'}
{'IdMeta': 21, 'Flexio': 0, 'Veu': 'ja'}
{'IdMeta': 22, 'Flexio': 0, 'Veu': 'molt'}
{'IdMeta': 23, 'Flexio': 0, 'Veu': 'que'}
{'IdMeta': 24, 'Flexio': 0, 'Veu': 'si'}
{'IdMeta': 25, 'Flexio': 0, 'Veu': 'de'}
{'IdMeta': 26, 'Flexio': 0, 'Veu': 'en'}
{'IdMeta': 27, 'Flexio': 0, 'Veu': 'amb'}
{'IdMeta': 28, 'Flexio': 0, 'Veu': 'sota'}
{'IdMeta': 29, 'Flexio': FLX_MSIN, 'Veu': 'dilluns'}
{'IdMeta': 30, 'Flexio': FLX_MSIN, 'Veu': 'dijous'}
{'IdMeta': 31, 'Flexio': FLX_MSIN, 'Veu': 'divendres'}
{'IdMeta': 32, 'Flexio': FLX_MSIN, 'Veu': 'sí'}
{'IdMeta': 33, 'Flexio': FLX_MSIN, 'Veu': 'proper'}
{'IdMeta': 34, 'Flexio': FLX_MSIN, 'Veu': 'passat'}
{'IdMeta': 35, 'Flexio': FLX_MSIN, 'Veu': 'mateix'}
{'IdMeta': 36, 'Flexio': FLX_MSIN, 'Veu': 'primer'}
{'IdMeta': 37, 'Flexio': 0, 'Veu': 'tu'}
{'IdMeta': 38, 'Flexio': 0, 'Veu': 'hi'}
{'IdMeta': 39, 'Flexio': FLX_FSIN, 'Veu': 'por'}
{'IdMeta': 40, 'Flexio': FLX_MSIN, 'Veu': 'passeig'}
{'IdMeta': 41, 'Flexio': FLX_FPLU, 'Veu': 'voltes'}
{'IdMeta': 42, 'Flexio': FLX_MSIN, 'Veu': 'blanc'}
{'IdMeta': 43, 'Flexio': FLX_MSIN, 'Veu': 'ens'}
{'IdMeta': 44, 'Flexio': FLX_MPLU, 'Veu': 'anys'}
{'IdMeta': 45, 'Flexio': FLX_FPLU, 'Veu': 'hores'}
{'IdMeta': 46, 'Flexio': FLX_FPLU, 'Veu': 'unes'}
{'IdMeta': 100, 'Flexio': 0, 'Veu': 'acabar'}
{'IdMeta': 101, 'Flexio': 0, 'Veu': 'començar'}
{'IdMeta': 102, 'Flexio': 0, 'Veu': 'confiar'}
{'IdMeta': 103, 'Flexio': 0, 'Veu': 'donar'}
{'IdMeta': 104, 'Flexio': 0, 'Veu': 'estimar'}
{'IdMeta': 105, 'Flexio': 0, 'Veu': 'treballar'}
{'IdMeta': 106, 'Flexio': 0, 'Veu': 'trucar'}
{'IdMeta': 107, 'Flexio': 0, 'Veu': 'anar'}
{'IdMeta': 108, 'Flexio': 0, 'Veu': 'haver'}
{'IdMeta': 109, 'Flexio': 0, 'Veu': 'caldre'}
{'IdMeta': 110, 'Flexio': 0, 'Veu': 'deure'}
{'IdMeta': 111, 'Flexio': 0, 'Veu': 'veure'}
{'IdMeta': 112, 'Flexio': 0, 'Veu': 'tenir'}
{'IdMeta': 113, 'Flexio': 0, 'Veu': 'tindre'}
{'IdMeta': 114, 'Flexio': 0, 'Veu': 'fer'}
{'IdMeta': 115, 'Flexio': 0, 'Veu': 'pegar'}
{'IdMeta': 116, 'Flexio': 0, 'Veu': 'moldre'}
{'IdMeta': 118, 'Flexio': 0, 'Veu': 'portar'}
{'IdMeta': 119, 'Flexio': 0, 'Veu': 'trigar'}
)";
// confiar governs "en"; començar takes "a" before an infinitive, and so does
// primer.
inline constexpr std::string_view kRuleRegles = R"(
{'PaClau': 'començar', 'Regla': 'c2'}
{'PaClau': 'confiar', 'Regla': 'vc2'}
{'PaClau': 'primer', 'Regla': 'c3'}
)";

// Test base that opens the small Catalan dictionary and selects the central variety before each
// test body runs. The rule tests take it under an alias of their own, which gives each group its
// suite name while the data stays in one place. GoogleTest builds a new object for every test, so
// a test starts from freshly opened tables and not from those an earlier one used. A change to a
// row reaches all the suites that share the class: "molta", for one, is read after "es" in one
// file and after "ha" and "havia" in another, so both need running after an edit.
class RuleLexiconTest : public SyntaxRuleTest {
 protected:
  // Each pair gives a table's name and the rows it is filled with. The tables lean on one another
  // by value: ModelVb in the lemmas picks the Model of the endings, IdMeta ties a form to its
  // lemma, and PaClau in the rules is the written word itself, so "confiar" must be spelt there as
  // in the forms. For "trucava" the path is the form trucar, lemma 106, model 1, stem "truc" and
  // the PII3 ending "ava". The two pronoun tables take their rows from pron_ and pronerr_, which
  // this class inherits, so the base must have set them by the time its constructor ends, before
  // tables_ is built.
  RuleLexiconTest()
      : tables_({{"d_vbmodval_ModelPersona", kRuleVbModVal},
                 {"d_metabas_IdMeta", kRuleMetabas},
                 {"d_metaflex_IdMetaFlex", kRuleMetaflex},
                 {"d_regles_PaClauRegla", kRuleRegles},
                 {"d_pron_VeuPos", pron_},
                 {"d_pronerr_VeuPos", pronerr_}}) {
    // The variety is global state that outlives the fixture, so it is set again for every test;
    // otherwise a value left by an earlier test would decide the result. It does change results:
    // "es molt gran" is corrected to "és molt gran" under "c", while under "b" the same words give
    // no correction, since es is also an article there. A test that needs another variety assigns
    // it in its body, after this line has run. The correction or translation mode,
    // ctvmodocorrtrad, is not set here, so a test that switches it has to put it back itself, as
    // the one for es does.
    host::zungl.modalitat = "c";
  }

  // Held as a member so that the tables last as long as the test body; as a local of the
  // constructor they would be gone before the first case ran. The rules receive no table as an
  // argument: CoReEs takes nothing and CoReHaver just a person code, so what they find depends on
  // the set that is open when they are called. Members are built after the base class and
  // destroyed before it, so the inherited strings that feed the pronoun tables exist for the whole
  // life of this object. The other rows are constants with static storage and outlive every
  // fixture.
  testing_host::FixtureTables tables_;
};

}  // namespace zuncorr::testing
