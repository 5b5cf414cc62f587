/*
 * Gives each third-pass test a small Catalan and Spanish lexicon and a known starting state. The
 * constants hold table rows as text, and the constructor hands them to tables_ under the names of
 * the tables they stand for. It then runs the ini functions of the packages and resets the global
 * state they share, which would otherwise carry over from one test to the next. A test next calls
 * Load to place its text and cursor, or LoadRecognised when the rule it calls needs the cursor
 * word recognised first.
 */
#include "third_pass_fixture.h"

#include "host/constants.h"
#include "host/zungl.h"
#include "zuncorr/bindings.h"
#include "zuncorr/window.h"
#include "zungen/cursor.h"
#include "zungen/frame.h"
#include "zunloc/bindings.h"
#include "zuntrad/bindings.h"
#include "zuntrad/verb_types.h"
#include "zuntrad2/bindings.h"
#include "zuntrad2/pending.h"
#include "zuntrad2/recognise.h"

namespace zuntrad2::testing {

namespace {

// One row per lemma. IdMeta ties it to its forms in kMetaFlex, so a new lemma needs rows in both,
// and a verb's ModelVb must also have endings in kVbModVal. IdOri is 0 except for 42 (cridar) and
// 44 (afectar), which point to llamar (1010) and afectar (1013) in kOriFlex; their ModelVbOri 1
// selects the endings in kVbModCas. Several spellings belong to two lemmas on purpose of
// ambiguity: viu is adjective 30 and a form of verb 31, and crida is noun 41 and a form of verb
// 42.
constexpr std::string_view kMetaBas = R"(
{'IdMeta': 1, 'IdOri': 0, 'Part': PART_ART, 'ApostrofDe': 1}
{'IdMeta': 2, 'IdOri': 0, 'Part': PART_SUBS, 'ComprCon': 1}
{'IdMeta': 3, 'IdOri': 0, 'Part': PART_ADJ, 'ApostrofDe': 1, 'ApostrofLa': 1}
{'IdMeta': 4, 'IdOri': 0, 'Part': PART_ADJ, 'ComprCon': 1}
{'IdMeta': 5, 'IdOri': 0, 'Part': PART_SUBS, 'ApostrofDe': 1, 'ApostrofLa': 1}
{'IdMeta': 6, 'IdOri': 0, 'Part': PART_VERBCOPU, 'ModelVb': 5}
{'IdMeta': 7, 'IdOri': 0, 'Part': PART_VERB, 'ModelVb': 1, 'TipoVb': VB_GR9, 'ApostrofDe': 1, 'ApostrofLa': 1}
{'IdMeta': 8, 'IdOri': 0, 'Part': PART_VERB, 'ModelVb': 6}
{'IdMeta': 9, 'IdOri': 0, 'Part': PART_VERB, 'ModelVb': 7}
{'IdMeta': 10, 'IdOri': 0, 'Part': PART_VERB, 'ModelVb': 8}
{'IdMeta': 11, 'IdOri': 0, 'Part': PART_PRFEBLE, 'ComprCon': 1}
{'IdMeta': 12, 'IdOri': 0, 'Part': PART_ART}
{'IdMeta': 13, 'IdOri': 0, 'Part': PART_SUBS, 'ComprCon': 1}
{'IdMeta': 14, 'IdOri': 0, 'Part': PART_DETQUAN}
{'IdMeta': 15, 'IdOri': 0, 'Part': PART_SUBS}
{'IdMeta': 16, 'IdOri': 0, 'Part': PART_ADJ}
{'IdMeta': 17, 'IdOri': 0, 'Part': PART_ADJ}
{'IdMeta': 18, 'IdOri': 0, 'Part': PART_SUBS, 'ComprCon': 1, 'ApostrofDe': 1, 'ApostrofLa': 1}
{'IdMeta': 19, 'IdOri': 0, 'Part': PART_DET}
{'IdMeta': 20, 'IdOri': 0, 'Part': PART_SUBSPERS, 'ComprCon': 1}
{'IdMeta': 21, 'IdOri': 0, 'Part': PART_CONJ}
{'IdMeta': 22, 'IdOri': 0, 'Part': PART_ADV}
{'IdMeta': 23, 'IdOri': 0, 'Part': PART_VERB, 'ModelVb': 1}
{'IdMeta': 24, 'IdOri': 0, 'Part': PART_VERB, 'ModelVb': 9}
{'IdMeta': 25, 'IdOri': 0, 'Part': PART_PRFEBLE}
{'IdMeta': 26, 'IdOri': 0, 'Part': PART_CONTR}
{'IdMeta': 27, 'IdOri': 0, 'Part': PART_SUBS, 'ComprCon': 1}
{'IdMeta': 28, 'IdOri': 0, 'Part': PART_ADJ}
{'IdMeta': 29, 'IdOri': 0, 'Part': PART_SUBSADJ, 'ComprCon': 1}
{'IdMeta': 30, 'IdOri': 0, 'Part': PART_ADJ}
{'IdMeta': 31, 'IdOri': 0, 'Part': PART_VERB, 'ModelVb': 11}
{'IdMeta': 32, 'IdOri': 0, 'Part': PART_VERB, 'ModelVb': 12}
{'IdMeta': 33, 'IdOri': 0, 'Part': PART_SUBS, 'ApostrofDe': 1, 'ApostrofLa': 1}
{'IdMeta': 34, 'IdOri': 0, 'Part': PART_ADJ}
{'IdMeta': 35, 'IdOri': 0, 'Part': PART_SUBS, 'ComprCon': 1}
{'IdMeta': 36, 'IdOri': 0, 'Part': PART_CONJ}
{'IdMeta': 37, 'IdOri': 0, 'Part': PART_SUBSADJ, 'ComprCon': 1, 'ApostrofDe': 1, 'ApostrofLa': 1}
{'IdMeta': 38, 'IdOri': 0, 'Part': PART_SUBS}
{'IdMeta': 39, 'IdOri': 0, 'Part': PART_DETQUAN}
{'IdMeta': 40, 'IdOri': 0, 'Part': PART_ADJ}
{'IdMeta': 41, 'IdOri': 0, 'Part': PART_SUBS}
{'IdMeta': 42, 'IdOri': 1010, 'Part': PART_VERB, 'ModelVb': 1, 'ModelVbOri': 1}
{'IdMeta': 43, 'IdOri': 0, 'Part': PART_ADJ}
{'IdMeta': 44, 'IdOri': 1013, 'Part': PART_VERB, 'ModelVb': 1, 'ModelVbOri': 1}
{'IdMeta': 45, 'IdOri': 0, 'Part': PART_ADV}
{'IdMeta': 46, 'IdOri': 0, 'Part': PART_ADJ}
)";

// One row per form and inflection, so a spelling that serves both genders appears twice, as
// difícil and clau do. Verbs have just their infinitive here, under FLX_NO; their other forms come
// from the endings in kVbModVal. Some paradigms are partial: gent has no plural, germà and nen
// have singulars alone, and numeral nou (39) has plural rows while adjective nou (40) has all four
// forms. A test that needs another form must add its row first.
constexpr std::string_view kMetaFlex = R"(
{'IdMeta': 1, 'Flexio': FLX_MSIN, 'Veu': 'el'}
{'IdMeta': 1, 'Flexio': FLX_FSIN, 'Veu': 'la'}
{'IdMeta': 1, 'Flexio': FLX_MPLU, 'Veu': 'els'}
{'IdMeta': 1, 'Flexio': FLX_FPLU, 'Veu': 'les'}
{'IdMeta': 2, 'Flexio': FLX_FSIN, 'Veu': 'casa'}
{'IdMeta': 2, 'Flexio': FLX_FPLU, 'Veu': 'cases'}
{'IdMeta': 3, 'Flexio': FLX_MSIN, 'Veu': 'antic'}
{'IdMeta': 3, 'Flexio': FLX_FSIN, 'Veu': 'antiga'}
{'IdMeta': 3, 'Flexio': FLX_MPLU, 'Veu': 'antics'}
{'IdMeta': 3, 'Flexio': FLX_FPLU, 'Veu': 'antigues'}
{'IdMeta': 4, 'Flexio': FLX_MSIN, 'Veu': 'blanc'}
{'IdMeta': 4, 'Flexio': FLX_FSIN, 'Veu': 'blanca'}
{'IdMeta': 4, 'Flexio': FLX_MPLU, 'Veu': 'blancs'}
{'IdMeta': 4, 'Flexio': FLX_FPLU, 'Veu': 'blanques'}
{'IdMeta': 5, 'Flexio': FLX_MSIN, 'Veu': 'home'}
{'IdMeta': 5, 'Flexio': FLX_MPLU, 'Veu': 'homes'}
{'IdMeta': 6, 'Flexio': FLX_NO, 'Veu': 'ser'}
{'IdMeta': 7, 'Flexio': FLX_NO, 'Veu': 'ajudar'}
{'IdMeta': 8, 'Flexio': FLX_NO, 'Veu': 'haver'}
{'IdMeta': 9, 'Flexio': FLX_NO, 'Veu': 'caldre'}
{'IdMeta': 10, 'Flexio': FLX_NO, 'Veu': 'fer'}
{'IdMeta': 11, 'Flexio': FLX_NO, 'Veu': 'li'}
{'IdMeta': 12, 'Flexio': FLX_MSIN, 'Veu': 'lo'}
{'IdMeta': 13, 'Flexio': FLX_MSIN, 'Veu': 'llibre'}
{'IdMeta': 13, 'Flexio': FLX_MPLU, 'Veu': 'llibres'}
{'IdMeta': 14, 'Flexio': FLX_MSIN, 'Veu': 'molt'}
{'IdMeta': 14, 'Flexio': FLX_FSIN, 'Veu': 'molta'}
{'IdMeta': 14, 'Flexio': FLX_MPLU, 'Veu': 'molts'}
{'IdMeta': 14, 'Flexio': FLX_FPLU, 'Veu': 'moltes'}
{'IdMeta': 15, 'Flexio': FLX_FSIN, 'Veu': 'gent'}
{'IdMeta': 16, 'Flexio': FLX_MSIN, 'Veu': 'difícil'}
{'IdMeta': 16, 'Flexio': FLX_FSIN, 'Veu': 'difícil'}
{'IdMeta': 17, 'Flexio': FLX_MSIN, 'Veu': 'meu'}
{'IdMeta': 17, 'Flexio': FLX_FSIN, 'Veu': 'meva'}
{'IdMeta': 17, 'Flexio': FLX_MPLU, 'Veu': 'meus'}
{'IdMeta': 17, 'Flexio': FLX_FPLU, 'Veu': 'meves'}
{'IdMeta': 18, 'Flexio': FLX_FSIN, 'Veu': 'aigua'}
{'IdMeta': 19, 'Flexio': FLX_MPLU, 'Veu': 'dos'}
{'IdMeta': 19, 'Flexio': FLX_FPLU, 'Veu': 'dues'}
{'IdMeta': 20, 'Flexio': FLX_MSIN, 'Veu': 'nen'}
{'IdMeta': 20, 'Flexio': FLX_FSIN, 'Veu': 'nena'}
{'IdMeta': 21, 'Flexio': FLX_NO, 'Veu': 'i'}
{'IdMeta': 22, 'Flexio': FLX_NO, 'Veu': 'bé'}
{'IdMeta': 23, 'Flexio': FLX_NO, 'Veu': 'pintar'}
{'IdMeta': 24, 'Flexio': FLX_NO, 'Veu': 'poder'}
{'IdMeta': 25, 'Flexio': FLX_NO, 'Veu': 'en'}
{'IdMeta': 26, 'Flexio': FLX_MSIN, 'Veu': 'del'}
{'IdMeta': 26, 'Flexio': FLX_MPLU, 'Veu': 'dels'}
{'IdMeta': 27, 'Flexio': FLX_FSIN, 'Veu': 'seu'}
{'IdMeta': 28, 'Flexio': FLX_MSIN, 'Veu': 'seu'}
{'IdMeta': 28, 'Flexio': FLX_FSIN, 'Veu': 'seva'}
{'IdMeta': 29, 'Flexio': FLX_MSIN, 'Veu': 'germà'}
{'IdMeta': 29, 'Flexio': FLX_FSIN, 'Veu': 'germana'}
{'IdMeta': 30, 'Flexio': FLX_MSIN, 'Veu': 'viu'}
{'IdMeta': 30, 'Flexio': FLX_FSIN, 'Veu': 'viva'}
{'IdMeta': 31, 'Flexio': FLX_NO, 'Veu': 'viure'}
{'IdMeta': 32, 'Flexio': FLX_NO, 'Veu': 'moldre'}
{'IdMeta': 33, 'Flexio': FLX_FSIN, 'Veu': 'ajuda'}
{'IdMeta': 34, 'Flexio': FLX_MSIN, 'Veu': 'las'}
{'IdMeta': 34, 'Flexio': FLX_FSIN, 'Veu': 'lassa'}
{'IdMeta': 35, 'Flexio': FLX_MSIN, 'Veu': 'clau'}
{'IdMeta': 35, 'Flexio': FLX_FSIN, 'Veu': 'clau'}
{'IdMeta': 35, 'Flexio': FLX_MPLU, 'Veu': 'claus'}
{'IdMeta': 35, 'Flexio': FLX_FPLU, 'Veu': 'claus'}
{'IdMeta': 36, 'Flexio': FLX_NO, 'Veu': 'perquè'}
{'IdMeta': 37, 'Flexio': FLX_MSIN, 'Veu': 'usuari'}
{'IdMeta': 37, 'Flexio': FLX_FSIN, 'Veu': 'usuària'}
{'IdMeta': 37, 'Flexio': FLX_MPLU, 'Veu': 'usuaris'}
{'IdMeta': 37, 'Flexio': FLX_FPLU, 'Veu': 'usuàries'}
{'IdMeta': 38, 'Flexio': FLX_MSIN, 'Veu': 's'}
{'IdMeta': 39, 'Flexio': FLX_MPLU, 'Veu': 'nou'}
{'IdMeta': 39, 'Flexio': FLX_FPLU, 'Veu': 'nou'}
{'IdMeta': 40, 'Flexio': FLX_MSIN, 'Veu': 'nou'}
{'IdMeta': 40, 'Flexio': FLX_FSIN, 'Veu': 'nova'}
{'IdMeta': 40, 'Flexio': FLX_MPLU, 'Veu': 'nous'}
{'IdMeta': 40, 'Flexio': FLX_FPLU, 'Veu': 'noves'}
{'IdMeta': 41, 'Flexio': FLX_FSIN, 'Veu': 'crida'}
{'IdMeta': 42, 'Flexio': FLX_NO, 'Veu': 'cridar'}
{'IdMeta': 43, 'Flexio': FLX_MSIN, 'Veu': 'afecte'}
{'IdMeta': 43, 'Flexio': FLX_FSIN, 'Veu': 'afecta'}
{'IdMeta': 44, 'Flexio': FLX_NO, 'Veu': 'afectar'}
{'IdMeta': 45, 'Flexio': FLX_NO, 'Veu': 'poc'}
{'IdMeta': 46, 'Flexio': FLX_MSIN, 'Veu': 'poc'}
{'IdMeta': 46, 'Flexio': FLX_FSIN, 'Veu': 'poca'}
{'IdMeta': 46, 'Flexio': FLX_MPLU, 'Veu': 'pocs'}
{'IdMeta': 46, 'Flexio': FLX_FPLU, 'Veu': 'poques'}
)";

// Endings by verb model. The INF ending taken off the infinitive leaves the stem, and the other
// endings go onto that stem: pintar less ar is pint, which gives pinta, pintat and pintada. Model
// 9 leaves p of poder, so ot gives pot; model 12 leaves m of moldre, so olt gives molt, the same
// spelling as quantifier 14. In models 5 to 8 the ending is the whole word, which leaves an empty
// stem and lets ser have és. Persons without a row, such as a present of fer, are not in this
// lexicon.
constexpr std::string_view kVbModVal = R"(
{'Model': 1, 'Persona': 'INF', 'Termin': 'ar'}
{'Model': 1, 'Persona': 'PRI3', 'Termin': 'a'}
{'Model': 1, 'Persona': 'PART1', 'Termin': 'at'}
{'Model': 1, 'Persona': 'PART2', 'Termin': 'ada'}
{'Model': 1, 'Persona': 'PART3', 'Termin': 'ats'}
{'Model': 1, 'Persona': 'PART4', 'Termin': 'ades'}
{'Model': 5, 'Persona': 'INF', 'Termin': 'ser'}
{'Model': 5, 'Persona': 'PRI3', 'Termin': 'és'}
{'Model': 6, 'Persona': 'INF', 'Termin': 'haver'}
{'Model': 6, 'Persona': 'PRI3', 'Termin': 'ha'}
{'Model': 6, 'Persona': 'PART1', 'Termin': 'hagut'}
{'Model': 6, 'Persona': 'GER', 'Termin': 'havent'}
{'Model': 7, 'Persona': 'INF', 'Termin': 'caldre'}
{'Model': 7, 'Persona': 'PRI3', 'Termin': 'cal'}
{'Model': 8, 'Persona': 'INF', 'Termin': 'fer'}
{'Model': 9, 'Persona': 'INF', 'Termin': 'oder'}
{'Model': 9, 'Persona': 'PRI3', 'Termin': 'ot'}
{'Model': 11, 'Persona': 'INF', 'Termin': 'iure'}
{'Model': 11, 'Persona': 'PRI3', 'Termin': 'iu'}
{'Model': 12, 'Persona': 'INF', 'Termin': 'oldre'}
{'Model': 12, 'Persona': 'PART1', 'Termin': 'olt'}
{'Model': 12, 'Persona': 'PART2', 'Termin': 'olta'}
)";

// Weak pronouns: el, en and li before a verb; the forms of el and "en hi"
// next to a verb.
constexpr std::string_view kPron = R"(
{'Veu': 'el', 'Pos': 34}
{'Veu': 'en', 'Pos': 34}
{'Veu': 'li', 'Pos': 35}
{'Veu': 'n\'hi', 'Pos': 35}
)";
// The spelling in VeuCorr depends on Veu and Pos together, which is why el has three rows: l', 'l
// and -lo. The first is what turns "el ha" into "l'ha". The key "en hi" is two words joined by a
// space and gives the single form n'hi. In a raw string the backslash stays in the text, so it is
// the reader of the rows that takes \' as a quote inside the value.
constexpr std::string_view kPronErr = R"(
{'Veu': 'el', 'Pos': 1, 'VeuCorr': 'l\''}
{'Veu': 'el', 'Pos': 12, 'VeuCorr': '\'l'}
{'Veu': 'el', 'Pos': 20, 'VeuCorr': '-lo'}
{'Veu': 'en hi', 'Pos': 3, 'VeuCorr': 'n\'hi'}
)";

// Spanish forms, for the source words a test gives the records: their
// inflections only (no lemma row translates them).
constexpr std::string_view kOriFlex = R"(
{'IdOri': 1000, 'Flexio': FLX_MSIN, 'VeuOri': 'libro'}
{'IdOri': 1000, 'Flexio': FLX_MPLU, 'VeuOri': 'libros'}
{'IdOri': 1001, 'Flexio': FLX_FPLU, 'VeuOri': 'casas'}
{'IdOri': 1002, 'Flexio': FLX_MSIN, 'VeuOri': 'blanco'}
{'IdOri': 1002, 'Flexio': FLX_MPLU, 'VeuOri': 'blancos'}
{'IdOri': 1002, 'Flexio': FLX_FSIN, 'VeuOri': 'blanca'}
{'IdOri': 1003, 'Flexio': FLX_NO, 'VeuOri': 'y'}
{'IdOri': 1004, 'Flexio': FLX_MSIN, 'VeuOri': 'el'}
{'IdOri': 1005, 'Flexio': FLX_FSIN, 'VeuOri': 'hermana'}
{'IdOri': 1005, 'Flexio': FLX_MSIN, 'VeuOri': 'hermano'}
{'IdOri': 1006, 'Flexio': FLX_MSIN, 'VeuOri': 'joven'}
{'IdOri': 1006, 'Flexio': FLX_FSIN, 'VeuOri': 'joven'}
{'IdOri': 1007, 'Flexio': FLX_MSIN, 'VeuOri': 'nuevo'}
{'IdOri': 1008, 'Flexio': FLX_MPLU, 'VeuOri': 'nueve'}
{'IdOri': 1008, 'Flexio': FLX_FPLU, 'VeuOri': 'nueve'}
{'IdOri': 1009, 'Flexio': FLX_MSIN, 'VeuOri': 'del'}
{'IdOri': 1010, 'Flexio': FLX_NO, 'VeuOri': 'llamar'}
{'IdOri': 1011, 'Flexio': FLX_FSIN, 'VeuOri': 'llama'}
{'IdOri': 1012, 'Flexio': FLX_FSIN, 'VeuOri': 'la'}
{'IdOri': 1012, 'Flexio': FLX_FPLU, 'VeuOri': 'las'}
{'IdOri': 1013, 'Flexio': FLX_NO, 'VeuOri': 'afectar'}
{'IdOri': 1014, 'Flexio': FLX_FSIN, 'VeuOri': 'afecta'}
)";
// Spanish model 1 (-ar): the forms of llamar and afectar.
constexpr std::string_view kVbModCas = R"(
{'Model': 1, 'Persona': 'INF', 'Termin': 'ar'}
{'Model': 1, 'Persona': 'PRI3', 'Termin': 'a'}
)";

}  // namespace

// Members are built before the body runs, in the order the class declares them, so the tables and
// then the host are in place when the ini functions are called. GoogleTest makes a new fixture
// object for each test, so all of this is repeated every time. A further table needs its own name
// and text pair here.
ThirdPassTest::ThirdPassTest()
    : tables_({{"d_metabas_IdMeta", kMetaBas},
               {"d_metaflex_IdMetaFlex", kMetaFlex},
               {"d_oriflex_IdOriFlex", kOriFlex},
               {"d_vbmodval_ModelPersona", kVbModVal},
               {"d_vbmodcas_ModelPersona", kVbModCas},
               {"d_pron_VeuPos", kPron},
               {"d_pronerr_VeuPos", kPronErr}}) {
  zungen::ini();
  zuncorr::ini();
  zuntrad::ini();
  zuntrad2::ini();
  zunloc::ini();
  // A reference to the one global object, not a copy: the assignments below change what the rules
  // themselves read. They follow the ini calls so that these values are the ones a test starts
  // with.
  host::Zungl& z = host::zungl;
  z.colval.clear();
  z.ctvmodocorrtrad = host::CTV_ESTRAD;
  z.modalitat.clear();
  z.sustfrfin = 0;
  z.sustfrnumpals = 0;
  z.sustfrcorr.clear();
  // The queue of words the third pass still has to visit, kept between colons. Correcting "el casa
  // antic" leaves ":la:casa:antiga:" in it, which the next test would otherwise inherit.
  tr3ListaPals.clear();
  // The verb-type query hands its last analysis to the next one: each test
  // starts from none.
  zuntrad::_TrVerTipoVbVal_esvb = false;
  // Clearing the flag alone does not empty these: the person, infinitive, model, part and type of
  // an earlier verb would stay beside a flag that says there is none.
  zuntrad::_TrVerTipoVbVal_perspal.clear();
  zuntrad::_TrVerTipoVbVal_infpal.clear();
  zuntrad::_TrVerTipoVbVal_modelpal = zuntrad::_TrVerTipoVbVal_partepal = zuntrad::_TrVerTipoVbVal_tipovbpal = 0;
}

// The order matters: the window can be read only from a word list that is already loaded. For "el
// [casa] antic ." it then holds el at -1, casa at 0 and antic at 1, with empty texts beyond the
// ends of the list.
void ThirdPassTest::Load(std::string_view text) {
  host_.Load(text);
  // Forgets the questions shown for an earlier text, so a test can count those of this one.
  // Answers for the user are therefore queued after Load, not before it.
  host_.ui().Reset();
  zungen::DamePalabra(0);
  // Works for the word at the cursor, so it follows the reading of the window.
  zuncorr::CoInfCompl();
}

// Recognition takes the word at the cursor, which Load has to put in the window first. Tests of
// Trad3 use plain Load, because the words they queue for it stand before the cursor.
void ThirdPassTest::LoadRecognised(std::string_view text) {
  Load(text);
  Recognise();
}

}  // namespace zuntrad2::testing
