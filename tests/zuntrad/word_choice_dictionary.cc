/*
 * Builds a closed little world for translation tests: five in-memory tables, a word list and the
 * global translation state, set up for one test and taken down after it. A Spanish spelling leads
 * through IdOri to a Catalan lemma and through IdMeta to its spellings, while verbs also go
 * through two tables of endings. Tests then either stand on one marked word and call a rule
 * themselves, or run a whole text and compare the rendered list. The bindings and the mode are
 * globals, so the destructor has to undo what the constructor sets.
 */
#include "word_choice_dictionary.h"

#include "dictionary_fixture.h"

#include "host/zungl.h"
#include "zuncorr/window.h"
#include "zungen/cursor.h"
#include "zuntrad/bindings.h"
#include "zuntrad/driver.h"

namespace zuntrad::testing {
namespace {

// Spanish verb endings by conjugation model, joined to a verb by ModelVbOri. A form is the
// infinitive less its INF ending plus the ending of the person: venir less enir is v, and v + iene
// is viene. Model 1 serves llegar, mirar and regresar alike, so a row added to it gives all three
// a new form.
constexpr std::string_view kVbModCas = R"(
{'Model': 1, 'Persona': 'INF', 'Termin': 'ar'}
{'Model': 1, 'Persona': 'PRI3', 'Termin': 'a'}
{'Model': 1, 'Persona': 'PPS3', 'Termin': 'ó'}
{'Model': 1, 'Persona': 'PRS3', 'Termin': 'e'}
{'Model': 1, 'Persona': 'PART1', 'Termin': 'ado'}
{'Model': 1, 'Persona': 'PART2', 'Termin': 'ada'}
{'Model': 1, 'Persona': 'PART3', 'Termin': 'ados'}
{'Model': 1, 'Persona': 'PART4', 'Termin': 'adas'}
{'Model': 2, 'Persona': 'INF', 'Termin': 'enir'}
{'Model': 2, 'Persona': 'PRI3', 'Termin': 'iene'}
{'Model': 2, 'Persona': 'PRS3', 'Termin': 'enga'}
{'Model': 2, 'Persona': 'PRS6', 'Termin': 'engan'}
{'Model': 2, 'Persona': 'IMP2', 'Termin': 'en'}
)";

// Catalan endings, chosen by ModelVb, whose numbers are independent of the Spanish ones: regresar
// is model 1 in Spanish, but tornar is model 3 here. The Persona carries over from one table to
// the other: ven is v + en, IMP2, and IMP2 of model 2 gives v + ine, vine. PPS3 has no row here,
// and the futures have none in the Spanish table.
constexpr std::string_view kVbModVal = R"(
{'Model': 1, 'Persona': 'INF', 'Termin': 'ar'}
{'Model': 1, 'Persona': 'PRI3', 'Termin': 'a'}
{'Model': 1, 'Persona': 'PRS3', 'Termin': 'i'}
{'Model': 1, 'Persona': 'FS2', 'Termin': 'aràs'}
{'Model': 1, 'Persona': 'FS3', 'Termin': 'arà'}
{'Model': 1, 'Persona': 'FS6', 'Termin': 'aran'}
{'Model': 1, 'Persona': 'PART1', 'Termin': 'at'}
{'Model': 1, 'Persona': 'PART2', 'Termin': 'ada'}
{'Model': 1, 'Persona': 'PART3', 'Termin': 'ats'}
{'Model': 1, 'Persona': 'PART4', 'Termin': 'ades'}
{'Model': 2, 'Persona': 'INF', 'Termin': 'enir'}
{'Model': 2, 'Persona': 'PRI3', 'Termin': 'e'}
{'Model': 2, 'Persona': 'PRS3', 'Termin': 'ingui'}
{'Model': 2, 'Persona': 'PRS6', 'Termin': 'inguin'}
{'Model': 2, 'Persona': 'IMP2', 'Termin': 'ine'}
{'Model': 2, 'Persona': 'FS2', 'Termin': 'indràs'}
{'Model': 2, 'Persona': 'FS3', 'Termin': 'indrà'}
{'Model': 2, 'Persona': 'FS6', 'Termin': 'indran'}
{'Model': 3, 'Persona': 'INF', 'Termin': 'ar'}
{'Model': 3, 'Persona': 'PRS3', 'Termin': 'i'}
)";

// The Spanish spellings, each listed once, so a word has a single IdOri. Verbs stand only as
// infinitives with Flexio 0; their other forms come from the endings. Nouns have just the number
// the tests use: reglas is here, regla is not.
constexpr std::string_view kOriFlex = R"(
{'IdOri': 1, 'Flexio': 0, 'VeuOri': 'venir'}
{'IdOri': 2, 'Flexio': 0, 'VeuOri': 'llegar'}
{'IdOri': 3, 'Flexio': 0, 'VeuOri': 'mirar'}
{'IdOri': 4, 'Flexio': 0, 'VeuOri': 'regresar'}
{'IdOri': 10, 'Flexio': FLX_FSIN, 'VeuOri': 'fin'}
{'IdOri': 11, 'Flexio': FLX_FPLU, 'VeuOri': 'reglas'}
{'IdOri': 12, 'Flexio': FLX_MSIN, 'VeuOri': 'sueño'}
{'IdOri': 13, 'Flexio': FLX_MSIN, 'VeuOri': 'presidente'}
{'IdOri': 14, 'Flexio': FLX_MSIN, 'VeuOri': 'hombre'}
{'IdOri': 15, 'Flexio': FLX_FSIN, 'VeuOri': 'jurisdicción'}
{'IdOri': 16, 'Flexio': FLX_MPLU, 'VeuOri': 'recursos'}
{'IdOri': 17, 'Flexio': FLX_FSIN, 'VeuOri': 'sala'}
{'IdOri': 18, 'Flexio': FLX_MSIN, 'VeuOri': 'novio'}
{'IdOri': 19, 'Flexio': FLX_MSIN, 'VeuOri': 'nuevo'}
{'IdOri': 20, 'Flexio': FLX_MSIN, 'VeuOri': 'bueno'}
{'IdOri': 21, 'Flexio': FLX_MSIN, 'VeuOri': 'tribunal'}
{'IdOri': 22, 'Flexio': FLX_MSIN, 'VeuOri': 'alumno'}
{'IdOri': 30, 'Flexio': 0, 'VeuOri': 'ya'}
{'IdOri': 31, 'Flexio': 0, 'VeuOri': 'mañana'}
{'IdOri': 32, 'Flexio': 0, 'VeuOri': 'para'}
{'IdOri': 33, 'Flexio': 0, 'VeuOri': 'de'}
{'IdOri': 34, 'Flexio': 0, 'VeuOri': 'en'}
{'IdOri': 35, 'Flexio': 0, 'VeuOri': 'a'}
{'IdOri': 36, 'Flexio': 0, 'VeuOri': 'por'}
{'IdOri': 37, 'Flexio': 0, 'VeuOri': 'sin'}
{'IdOri': 40, 'Flexio': FLX_MSIN, 'VeuOri': 'el'}
{'IdOri': 40, 'Flexio': FLX_MPLU, 'VeuOri': 'los'}
{'IdOri': 41, 'Flexio': FLX_FSIN, 'VeuOri': 'la'}
{'IdOri': 41, 'Flexio': FLX_FPLU, 'VeuOri': 'las'}
{'IdOri': 42, 'Flexio': FLX_MSIN, 'VeuOri': 'un'}
{'IdOri': 42, 'Flexio': FLX_FSIN, 'VeuOri': 'una'}
{'IdOri': 43, 'Flexio': FLX_FPLU, 'VeuOri': 'todas'}
{'IdOri': 44, 'Flexio': 0, 'VeuOri': 'me'}
{'IdOri': 45, 'Flexio': 0, 'VeuOri': 'que'}
{'IdOri': 46, 'Flexio': 0, 'VeuOri': 'no'}
{'IdOri': 47, 'Flexio': 0, 'VeuOri': 'y'}
)";

// One Catalan lemma for each Spanish one, with IdMeta = IdOri + 100 throughout, so no choice
// between lemmas arises; a second row for an IdOri would bring one in. ModelVb points into
// kVbModVal and ModelVbOri into kVbModCas. Only arribar and alumne carry elision marks.
constexpr std::string_view kMetaBas = R"(
{'IdMeta': 101, 'IdOri': 1, 'Part': PART_VERB, 'ModelVb': 2, 'ModelVbOri': 2}
{'IdMeta': 102, 'IdOri': 2, 'Part': PART_VERB, 'ModelVb': 1, 'ModelVbOri': 1, 'ApostrofDe': True}
{'IdMeta': 103, 'IdOri': 3, 'Part': PART_VERB, 'ModelVb': 1, 'ModelVbOri': 1}
{'IdMeta': 104, 'IdOri': 4, 'Part': PART_VERB, 'ModelVb': 3, 'ModelVbOri': 1}
{'IdMeta': 110, 'IdOri': 10, 'Part': PART_SUBS}
{'IdMeta': 111, 'IdOri': 11, 'Part': PART_SUBS}
{'IdMeta': 112, 'IdOri': 12, 'Part': PART_SUBS}
{'IdMeta': 113, 'IdOri': 13, 'Part': PART_SUBS}
{'IdMeta': 114, 'IdOri': 14, 'Part': PART_SUBS}
{'IdMeta': 115, 'IdOri': 15, 'Part': PART_SUBS}
{'IdMeta': 116, 'IdOri': 16, 'Part': PART_SUBS}
{'IdMeta': 117, 'IdOri': 17, 'Part': PART_SUBS}
{'IdMeta': 118, 'IdOri': 18, 'Part': PART_SUBS}
{'IdMeta': 119, 'IdOri': 19, 'Part': PART_ADJ}
{'IdMeta': 120, 'IdOri': 20, 'Part': PART_ADJ}
{'IdMeta': 121, 'IdOri': 21, 'Part': PART_SUBS}
{'IdMeta': 122, 'IdOri': 22, 'Part': PART_SUBS, 'ApostrofDe': True, 'ApostrofLa': True}
{'IdMeta': 130, 'IdOri': 30, 'Part': PART_ADV}
{'IdMeta': 131, 'IdOri': 31, 'Part': PART_ADV}
{'IdMeta': 132, 'IdOri': 32, 'Part': PART_PREP}
{'IdMeta': 133, 'IdOri': 33, 'Part': PART_PREP}
{'IdMeta': 134, 'IdOri': 34, 'Part': PART_PREP}
{'IdMeta': 135, 'IdOri': 35, 'Part': PART_PREP}
{'IdMeta': 136, 'IdOri': 36, 'Part': PART_PREP}
{'IdMeta': 137, 'IdOri': 37, 'Part': PART_PREP}
{'IdMeta': 140, 'IdOri': 40, 'Part': PART_ART}
{'IdMeta': 141, 'IdOri': 41, 'Part': PART_ART}
{'IdMeta': 142, 'IdOri': 42, 'Part': PART_DET}
{'IdMeta': 143, 'IdOri': 43, 'Part': PART_DET}
{'IdMeta': 144, 'IdOri': 44, 'Part': PART_PRFEBLE}
{'IdMeta': 145, 'IdOri': 45, 'Part': PART_CONJ}
{'IdMeta': 146, 'IdOri': 46, 'Part': PART_ADV}
{'IdMeta': 147, 'IdOri': 47, 'Part': PART_CONJ}
)";

// The Catalan spellings of each lemma. The inflections need not mirror the Spanish rows: 143 adds
// tots although only todas is listed, 142 adds the plurals uns and unes, and tribunal is FLX_NO
// here but FLX_MSIN in Spanish. A Veu may hold two words, as per a does for para.
constexpr std::string_view kMetaFlex = R"(
{'IdMeta': 101, 'Flexio': 0, 'Veu': 'venir'}
{'IdMeta': 102, 'Flexio': 0, 'Veu': 'arribar'}
{'IdMeta': 103, 'Flexio': 0, 'Veu': 'mirar'}
{'IdMeta': 104, 'Flexio': 0, 'Veu': 'tornar'}
{'IdMeta': 110, 'Flexio': FLX_FSIN, 'Veu': 'fi'}
{'IdMeta': 111, 'Flexio': FLX_FPLU, 'Veu': 'regles'}
{'IdMeta': 112, 'Flexio': FLX_MSIN, 'Veu': 'somni'}
{'IdMeta': 113, 'Flexio': FLX_MSIN, 'Veu': 'president'}
{'IdMeta': 114, 'Flexio': FLX_MSIN, 'Veu': 'home'}
{'IdMeta': 115, 'Flexio': FLX_FSIN, 'Veu': 'jurisdicció'}
{'IdMeta': 116, 'Flexio': FLX_MPLU, 'Veu': 'recursos'}
{'IdMeta': 117, 'Flexio': FLX_FSIN, 'Veu': 'sala'}
{'IdMeta': 118, 'Flexio': FLX_MSIN, 'Veu': 'xicot'}
{'IdMeta': 119, 'Flexio': FLX_MSIN, 'Veu': 'nou'}
{'IdMeta': 120, 'Flexio': FLX_MSIN, 'Veu': 'bo'}
{'IdMeta': 121, 'Flexio': FLX_NO, 'Veu': 'tribunal'}
{'IdMeta': 122, 'Flexio': FLX_MSIN, 'Veu': 'alumne'}
{'IdMeta': 130, 'Flexio': 0, 'Veu': 'ja'}
{'IdMeta': 131, 'Flexio': 0, 'Veu': 'demà'}
{'IdMeta': 132, 'Flexio': 0, 'Veu': 'per a'}
{'IdMeta': 133, 'Flexio': 0, 'Veu': 'de'}
{'IdMeta': 134, 'Flexio': 0, 'Veu': 'en'}
{'IdMeta': 135, 'Flexio': 0, 'Veu': 'a'}
{'IdMeta': 136, 'Flexio': 0, 'Veu': 'per'}
{'IdMeta': 137, 'Flexio': 0, 'Veu': 'sense'}
{'IdMeta': 140, 'Flexio': FLX_MSIN, 'Veu': 'el'}
{'IdMeta': 140, 'Flexio': FLX_MPLU, 'Veu': 'els'}
{'IdMeta': 141, 'Flexio': FLX_FSIN, 'Veu': 'la'}
{'IdMeta': 141, 'Flexio': FLX_FPLU, 'Veu': 'les'}
{'IdMeta': 142, 'Flexio': FLX_MSIN, 'Veu': 'un'}
{'IdMeta': 142, 'Flexio': FLX_FSIN, 'Veu': 'una'}
{'IdMeta': 142, 'Flexio': FLX_MPLU, 'Veu': 'uns'}
{'IdMeta': 142, 'Flexio': FLX_FPLU, 'Veu': 'unes'}
{'IdMeta': 143, 'Flexio': FLX_MPLU, 'Veu': 'tots'}
{'IdMeta': 143, 'Flexio': FLX_FPLU, 'Veu': 'totes'}
{'IdMeta': 144, 'Flexio': 0, 'Veu': 'em'}
{'IdMeta': 145, 'Flexio': 0, 'Veu': 'que'}
{'IdMeta': 146, 'Flexio': 0, 'Veu': 'no'}
{'IdMeta': 147, 'Flexio': 0, 'Veu': 'i'}
)";

}  // namespace

// The tables are declared before host_ in the class, so they exist before the word list does and
// are destroyed after it. The row texts are constants of static storage and outlive every fixture.
WordChoiceDictionaryTest::WordChoiceDictionaryTest()
    : tables_({{"d_vbmodcas_ModelPersona", kVbModCas},
               {"d_vbmodval_ModelPersona", kVbModVal},
               {"d_oriflex_IdOriFlex", kOriFlex},
               {"d_metabas_IdMeta", kMetaBas},
               {"d_metaflex_IdMetaFlex", kMetaFlex}}) {
  // Trad3 is unbound after this call, so that the third pass stays out whatever the start has
  // bound, and the tests see what the earlier passes leave.
  StartTranslating();
  late.Trad3.Bind(nullptr);
  host::zungl.modalitat = std::string("c");  // (a plain literal trips a false -Wrestrict of GCC 12)
}

// Runs while host_ and tables_ still exist. The order matters: assigning a fresh LateBound
// replaces every binding at once, so Tr3ALista has to be unbound after it, or the assignment would
// overwrite that too.
WordChoiceDictionaryTest::~WordChoiceDictionaryTest() {
  host::zungl.modalitat.clear();
  zuntrad::late = LateBound{};
  zuntrad::late.Tr3ALista.Bind(nullptr);
}

// Offset 0 keeps the window on the marked word, and CoInfCompl() comes last because it works on
// the word the window stands on. A test that moves the cursor afterwards has to repeat both calls.
// Nothing is translated here.
void WordChoiceDictionaryTest::Load(std::string_view text) {
  host_.Load(text);
  zungen::DamePalabra(0);
  zuncorr::CoInfCompl();
}

// Needs no window set up beforehand, unlike Load(), since the run goes through the words itself.
// Render() without an argument leaves out the cursor brackets, so expected texts are written
// plain.
std::string WordChoiceDictionaryTest::Translate(std::string_view text) {
  host_.Load(text);
  Trad();
  return host_.Render();
}

}  // namespace zuntrad::testing
