/*
 * Builds a miniature Spanish-to-Catalan database in memory and puts the translator's global state
 * at a known starting point, so that a test can translate one word in a sentence and compare the
 * text. The rows are joined by number: a Spanish form gives an IdOri, lemma rows carry that IdOri
 * with an IdMeta, and the IdMeta leads to Catalan forms and doublet groups. Constructing
 * Dictionary installs the tables and then resets options and bindings. After that a test loads a
 * text, which refreshes the word windows, and only then runs the translation and reads the result
 * back from the host's word list.
 */
#include "dictionary_fixture.h"

#include "host/constants.h"
#include "host/wordlist.h"
#include "host/zungl.h"
#include "zuncorr/bindings.h"
#include "zuncorr/window.h"
#include "zungen/cursor.h"
#include "zungen/frame.h"
#include "zunloc/bindings.h"
#include "zuntrad/bindings.h"
#include "zuntrad/lookups_forms.h"
#include "zuntrad/tradmec.h"
#include "zuntrad2/bindings.h"

namespace zuntrad::testing {
namespace {

// Endings are joined to what is left of the infinitive once its INF ending is removed: vender less
// er is vend, and vend + o is vendo. Models 1 and 2 share the ending o, so vendo fits vendar
// (model 1) as well as vender (model 2). Within model 1, aba stands for both IMI1 and IMI3, so
// miraba has two persons. Changing any of these endings removes an ambiguity the entries are built
// around. ModelVbOri in kMetaBas points here.
constexpr std::string_view kVbModCas = R"(
{'Model': 1, 'Persona': 'INF', 'Termin': 'ar'}
{'Model': 1, 'Persona': 'PRI1', 'Termin': 'o'}
{'Model': 1, 'Persona': 'PRI3', 'Termin': 'a'}
{'Model': 1, 'Persona': 'PRI6', 'Termin': 'an'}
{'Model': 1, 'Persona': 'IMI1', 'Termin': 'aba'}
{'Model': 1, 'Persona': 'IMI3', 'Termin': 'aba'}
{'Model': 1, 'Persona': 'GER', 'Termin': 'ando'}
{'Model': 1, 'Persona': 'PRS4', 'Termin': 'emos'}
{'Model': 2, 'Persona': 'INF', 'Termin': 'er'}
{'Model': 2, 'Persona': 'PRI1', 'Termin': 'o'}
{'Model': 2, 'Persona': 'PRI3', 'Termin': 'e'}
{'Model': 2, 'Persona': 'PRI6', 'Termin': 'en'}
{'Model': 2, 'Persona': 'IMI3', 'Termin': 'ía'}
)";

// ModelVb in kMetaBas points here, and its numbers are independent of the Spanish ones: vender is
// Spanish model 2, while vendre is Catalan model 3. Worked through for PRI1, vendre less dre is
// ven, which gives venc; embenar less ar gives embeno; creure less ure gives crec; enllestir less
// ir gives enllesteixo. Numbers 2 and 6 have no rows, so a lemma given one of them would have no
// endings at all. A person missing from a model means that the verb has no such form in this
// dictionary.
constexpr std::string_view kVbModVal = R"(
{'Model': 1, 'Persona': 'INF', 'Termin': 'ar'}
{'Model': 1, 'Persona': 'PRI1', 'Termin': 'o'}
{'Model': 1, 'Persona': 'PRI3', 'Termin': 'a'}
{'Model': 1, 'Persona': 'PRI6', 'Termin': 'en'}
{'Model': 1, 'Persona': 'IMI1', 'Termin': 'ava'}
{'Model': 1, 'Persona': 'IMI3', 'Termin': 'ava'}
{'Model': 1, 'Persona': 'GER', 'Termin': 'ant'}
{'Model': 1, 'Persona': 'PRS4', 'Termin': 'em'}
{'Model': 3, 'Persona': 'INF', 'Termin': 'dre'}
{'Model': 3, 'Persona': 'PRI1', 'Termin': 'c'}
{'Model': 3, 'Persona': 'PRI6', 'Termin': 'nen'}
{'Model': 4, 'Persona': 'INF', 'Termin': 'ar'}
{'Model': 5, 'Persona': 'INF', 'Termin': 'ure'}
{'Model': 5, 'Persona': 'PRI1', 'Termin': 'c'}
{'Model': 7, 'Persona': 'INF', 'Termin': 'ir'}
{'Model': 7, 'Persona': 'PRI1', 'Termin': 'eixo'}
{'Model': 7, 'Persona': 'PRI3', 'Termin': 'eix'}
)";

// Verbs are listed by infinitive alone, so a form such as creo can be found only through the
// endings in kVbModCas. Nouns and adjectives have just the inflections written here: alumno has no
// plural row. The form la occurs twice on purpose, as the article (119, lemma 90) and as the
// pronoun (121, lemma 31), while las belongs to the pronoun entry. Number 0 must stay unused as an
// IdOri, because kMetaBas gives 0 to lemmas that have no Spanish entry, such as Girona or
// automòbil.
constexpr std::string_view kOriFlex = R"(
{'IdOri': 100, 'Flexio': 0, 'VeuOri': 'mirar'}
{'IdOri': 101, 'Flexio': 0, 'VeuOri': 'desear'}
{'IdOri': 102, 'Flexio': 0, 'VeuOri': 'mandar'}
{'IdOri': 103, 'Flexio': 0, 'VeuOri': 'vender'}
{'IdOri': 104, 'Flexio': 0, 'VeuOri': 'vendar'}
{'IdOri': 105, 'Flexio': 0, 'VeuOri': 'creer'}
{'IdOri': 106, 'Flexio': 0, 'VeuOri': 'crear'}
{'IdOri': 110, 'Flexio': FLX_MSIN, 'VeuOri': 'perro'}
{'IdOri': 110, 'Flexio': FLX_MPLU, 'VeuOri': 'perros'}
{'IdOri': 111, 'Flexio': FLX_FSIN, 'VeuOri': 'casa'}
{'IdOri': 111, 'Flexio': FLX_FPLU, 'VeuOri': 'casas'}
{'IdOri': 112, 'Flexio': FLX_MSIN, 'VeuOri': 'negro'}
{'IdOri': 112, 'Flexio': FLX_FSIN, 'VeuOri': 'negra'}
{'IdOri': 113, 'Flexio': FLX_MSIN, 'VeuOri': 'blanco'}
{'IdOri': 113, 'Flexio': FLX_FSIN, 'VeuOri': 'blanca'}
{'IdOri': 114, 'Flexio': FLX_MSIN, 'VeuOri': 'alumno'}
{'IdOri': 115, 'Flexio': FLX_FSIN, 'VeuOri': 'guerra'}
{'IdOri': 116, 'Flexio': FLX_MSIN, 'VeuOri': 'rápido'}
{'IdOri': 116, 'Flexio': FLX_FSIN, 'VeuOri': 'rápida'}
{'IdOri': 117, 'Flexio': FLX_MSIN, 'VeuOri': 'común'}
{'IdOri': 118, 'Flexio': FLX_MSIN, 'VeuOri': 'muchacho'}
{'IdOri': 119, 'Flexio': FLX_FSIN, 'VeuOri': 'la'}
{'IdOri': 120, 'Flexio': FLX_MSIN, 'VeuOri': 'el'}
{'IdOri': 120, 'Flexio': FLX_MPLU, 'VeuOri': 'los'}
{'IdOri': 121, 'Flexio': FLX_FSIN, 'VeuOri': 'la'}
{'IdOri': 121, 'Flexio': FLX_FPLU, 'VeuOri': 'las'}
{'IdOri': 122, 'Flexio': FLX_MSIN, 'VeuOri': 'un'}
{'IdOri': 122, 'Flexio': FLX_FSIN, 'VeuOri': 'una'}
{'IdOri': 123, 'Flexio': 0, 'VeuOri': 'en'}
{'IdOri': 124, 'Flexio': 0, 'VeuOri': 'y'}
{'IdOri': 125, 'Flexio': 0, 'VeuOri': 'nos'}
{'IdOri': 130, 'Flexio': 0, 'VeuOri': 'madrid'}
{'IdOri': 140, 'Flexio': FLX_MSIN, 'VeuOri': 'coche'}
{'IdOri': 140, 'Flexio': FLX_MPLU, 'VeuOri': 'coches'}
{'IdOri': 141, 'Flexio': FLX_MSIN, 'VeuOri': 'bonito'}
{'IdOri': 141, 'Flexio': FLX_FSIN, 'VeuOri': 'bonita'}
{'IdOri': 142, 'Flexio': 0, 'VeuOri': 'acabar'}
)";

// Every lemma is standard and formal but one of the two for "muchacho"; each
// takes the elided el and de and refuses the elided la, but cotxe, which
// elides nothing, and the rows that give their own flags.
constexpr std::string_view kMetaBas = R"(
{'IdMeta': 10, 'IdOri': 100, 'Part': PART_VERB, 'ModelVb': 1, 'ModelVbOri': 1, 'NivellDeLlenguatge': optstandard, 'Registre': optformal, 'ApostrofDe': True, 'ApostrofLa': False}
{'IdMeta': 11, 'IdOri': 101, 'Part': PART_VERB, 'ModelVb': 1, 'ModelVbOri': 1, 'NivellDeLlenguatge': optstandard, 'Registre': optformal, 'ApostrofDe': True, 'ApostrofLa': False}
{'IdMeta': 12, 'IdOri': 102, 'Part': PART_VERB, 'ModelVb': 1, 'ModelVbOri': 1, 'NivellDeLlenguatge': optstandard, 'Registre': optformal, 'ApostrofDe': True, 'ApostrofLa': False}
{'IdMeta': 13, 'IdOri': 103, 'Part': PART_VERB, 'ModelVb': 3, 'ModelVbOri': 2, 'NivellDeLlenguatge': optstandard, 'Registre': optformal, 'ApostrofDe': True, 'ApostrofLa': False}
{'IdMeta': 14, 'IdOri': 104, 'Part': PART_VERB, 'ModelVb': 1, 'ModelVbOri': 1, 'NivellDeLlenguatge': optstandard, 'Registre': optformal, 'ApostrofDe': True, 'ApostrofLa': False}
{'IdMeta': 15, 'IdOri': 105, 'Part': PART_VERB, 'ModelVb': 5, 'ModelVbOri': 2, 'NivellDeLlenguatge': optstandard, 'Registre': optformal, 'ApostrofDe': True, 'ApostrofLa': False}
{'IdMeta': 16, 'IdOri': 106, 'Part': PART_VERB, 'ModelVb': 4, 'ModelVbOri': 1, 'NivellDeLlenguatge': optstandard, 'Registre': optformal, 'ApostrofDe': True, 'ApostrofLa': False}
{'IdMeta': 20, 'IdOri': 110, 'Part': PART_SUBS, 'NivellDeLlenguatge': optstandard, 'Registre': optformal, 'ApostrofDe': True, 'ApostrofLa': False}
{'IdMeta': 21, 'IdOri': 111, 'Part': PART_SUBS, 'NivellDeLlenguatge': optstandard, 'Registre': optformal, 'ApostrofDe': True, 'ApostrofLa': False}
{'IdMeta': 22, 'IdOri': 112, 'Part': PART_ADJ, 'NivellDeLlenguatge': optstandard, 'Registre': optformal, 'ApostrofDe': True, 'ApostrofLa': False}
{'IdMeta': 23, 'IdOri': 113, 'Part': PART_ADJ, 'NivellDeLlenguatge': optstandard, 'Registre': optformal, 'ApostrofDe': True, 'ApostrofLa': False}
{'IdMeta': 24, 'IdOri': 114, 'Part': PART_SUBS, 'NivellDeLlenguatge': optstandard, 'Registre': optformal, 'ApostrofDe': True, 'ApostrofLa': False}
{'IdMeta': 25, 'IdOri': 115, 'Part': PART_SUBS, 'NivellDeLlenguatge': optstandard, 'Registre': optformal, 'ApostrofDe': True, 'ApostrofLa': False}
{'IdMeta': 26, 'IdOri': 116, 'Part': PART_ADJ, 'NivellDeLlenguatge': optstandard, 'Registre': optformal, 'ApostrofDe': True, 'ApostrofLa': False}
{'IdMeta': 27, 'IdOri': 117, 'Part': PART_ADJ, 'NivellDeLlenguatge': optstandard, 'Registre': optformal, 'ApostrofDe': True, 'ApostrofLa': False}
{'IdMeta': 28, 'IdOri': 118, 'Part': PART_SUBS, 'NivellDeLlenguatge': optstandard, 'Registre': optformal, 'ApostrofDe': True, 'ApostrofLa': False}
{'IdMeta': 29, 'IdOri': 118, 'Part': PART_SUBS, 'NivellDeLlenguatge': optdialectal, 'Registre': optformal, 'ApostrofDe': True, 'ApostrofLa': False}
{'IdMeta': 90, 'IdOri': 119, 'Part': PART_ART, 'NivellDeLlenguatge': optstandard, 'Registre': optformal, 'ApostrofDe': True, 'ApostrofLa': False}
{'IdMeta': 30, 'IdOri': 120, 'Part': PART_ART, 'NivellDeLlenguatge': optstandard, 'Registre': optformal, 'ApostrofDe': True, 'ApostrofLa': False}
{'IdMeta': 31, 'IdOri': 121, 'Part': PART_PRON, 'NivellDeLlenguatge': optstandard, 'Registre': optformal, 'ApostrofDe': True, 'ApostrofLa': False}
{'IdMeta': 32, 'IdOri': 122, 'Part': PART_ART, 'NivellDeLlenguatge': optstandard, 'Registre': optformal, 'ApostrofDe': True, 'ApostrofLa': False}
{'IdMeta': 33, 'IdOri': 123, 'Part': PART_PREP, 'NivellDeLlenguatge': optstandard, 'Registre': optformal, 'ApostrofDe': True, 'ApostrofLa': False}
{'IdMeta': 34, 'IdOri': 124, 'Part': PART_CONJ, 'NivellDeLlenguatge': optstandard, 'Registre': optformal, 'ApostrofDe': True, 'ApostrofLa': False}
{'IdMeta': 35, 'IdOri': 130, 'Part': PART_NOMPR, 'NivellDeLlenguatge': optstandard, 'Registre': optformal, 'ApostrofDe': True, 'ApostrofLa': False}
{'IdMeta': 36, 'IdOri': 0, 'Part': PART_NOMPR, 'NivellDeLlenguatge': optstandard, 'Registre': optformal, 'ApostrofDe': True, 'ApostrofLa': False}
{'IdMeta': 37, 'IdOri': 125, 'Part': PART_PRON, 'NivellDeLlenguatge': optstandard, 'Registre': optformal, 'ApostrofDe': True, 'ApostrofLa': False}
{'IdMeta': 40, 'IdOri': 140, 'Part': PART_SUBS, 'NivellDeLlenguatge': optstandard, 'Registre': optformal, 'ApostrofDe': False, 'ApostrofLa': False}
{'IdMeta': 41, 'IdOri': 0, 'Part': PART_SUBS, 'ApostrofLa': True, 'ApostrofDe': True}
{'IdMeta': 42, 'IdOri': 0, 'Part': PART_SUBS, 'ApostrofLa': True, 'ApostrofDe': False}
{'IdMeta': 43, 'IdOri': 141, 'Part': PART_ADJ, 'NivellDeLlenguatge': optstandard, 'Registre': optformal, 'ApostrofDe': True, 'ApostrofLa': False}
{'IdMeta': 44, 'IdOri': 0, 'Part': PART_ADJ, 'ComprCon': True, 'ApostrofDe': True, 'ApostrofLa': False}
{'IdMeta': 45, 'IdOri': 0, 'Part': PART_ADJ, 'ApostrofDe': True, 'ApostrofLa': False}
{'IdMeta': 46, 'IdOri': 142, 'Part': PART_VERB, 'ModelVb': 1, 'ModelVbOri': 1, 'NivellDeLlenguatge': optstandard, 'Registre': optformal, 'ApostrofDe': True, 'ApostrofLa': False}
{'IdMeta': 47, 'IdOri': 0, 'Part': PART_VERB, 'ModelVb': 1, 'ApostrofDe': True, 'ApostrofLa': False}
{'IdMeta': 48, 'IdOri': 0, 'Part': PART_VERB, 'ModelVb': 7, 'ApostrofDe': True, 'ApostrofLa': False}
)";

// Forms are matched by IdMeta and Flexio together. For negra, kOriFlex gives IdOri 112 with
// FLX_FSIN, kMetaBas gives IdMeta 22, and the FLX_FSIN row of 22 here is negra. Some lemmas have
// gaps or extra forms: maco has no feminine, auto has a single row with Flexio 0, and gos has
// feminines although perro has none in kOriFlex. A lemma added to kMetaBas needs at least one row
// here, as each present one has.
constexpr std::string_view kMetaFlex = R"(
{'IdMeta': 10, 'Flexio': 0, 'Veu': 'mirar'}
{'IdMeta': 11, 'Flexio': 0, 'Veu': 'desitjar'}
{'IdMeta': 12, 'Flexio': 0, 'Veu': 'enviar'}
{'IdMeta': 13, 'Flexio': 0, 'Veu': 'vendre'}
{'IdMeta': 14, 'Flexio': 0, 'Veu': 'embenar'}
{'IdMeta': 15, 'Flexio': 0, 'Veu': 'creure'}
{'IdMeta': 16, 'Flexio': 0, 'Veu': 'crear'}
{'IdMeta': 20, 'Flexio': FLX_MSIN, 'Veu': 'gos'}
{'IdMeta': 20, 'Flexio': FLX_FSIN, 'Veu': 'gossa'}
{'IdMeta': 20, 'Flexio': FLX_MPLU, 'Veu': 'gossos'}
{'IdMeta': 20, 'Flexio': FLX_FPLU, 'Veu': 'gosses'}
{'IdMeta': 21, 'Flexio': FLX_FSIN, 'Veu': 'casa'}
{'IdMeta': 21, 'Flexio': FLX_FPLU, 'Veu': 'cases'}
{'IdMeta': 22, 'Flexio': FLX_MSIN, 'Veu': 'negre'}
{'IdMeta': 22, 'Flexio': FLX_FSIN, 'Veu': 'negra'}
{'IdMeta': 23, 'Flexio': FLX_MSIN, 'Veu': 'blanc'}
{'IdMeta': 23, 'Flexio': FLX_FSIN, 'Veu': 'blanca'}
{'IdMeta': 24, 'Flexio': FLX_MSIN, 'Veu': 'alumne'}
{'IdMeta': 25, 'Flexio': FLX_FSIN, 'Veu': 'guerra'}
{'IdMeta': 26, 'Flexio': FLX_MSIN, 'Veu': 'ràpid'}
{'IdMeta': 26, 'Flexio': FLX_FSIN, 'Veu': 'ràpida'}
{'IdMeta': 27, 'Flexio': FLX_MSIN, 'Veu': 'comú'}
{'IdMeta': 27, 'Flexio': FLX_FSIN, 'Veu': 'comuna'}
{'IdMeta': 28, 'Flexio': FLX_MSIN, 'Veu': 'noi'}
{'IdMeta': 29, 'Flexio': FLX_MSIN, 'Veu': 'xiquet'}
{'IdMeta': 30, 'Flexio': FLX_MSIN, 'Veu': 'el'}
{'IdMeta': 30, 'Flexio': FLX_MPLU, 'Veu': 'els'}
{'IdMeta': 31, 'Flexio': FLX_FSIN, 'Veu': 'la'}
{'IdMeta': 90, 'Flexio': FLX_FSIN, 'Veu': 'la'}
{'IdMeta': 31, 'Flexio': FLX_FPLU, 'Veu': 'les'}
{'IdMeta': 32, 'Flexio': FLX_MSIN, 'Veu': 'un'}
{'IdMeta': 32, 'Flexio': FLX_FSIN, 'Veu': 'una'}
{'IdMeta': 33, 'Flexio': 0, 'Veu': 'en'}
{'IdMeta': 34, 'Flexio': 0, 'Veu': 'i'}
{'IdMeta': 35, 'Flexio': 0, 'Veu': 'Madrid'}
{'IdMeta': 36, 'Flexio': 0, 'Veu': 'Girona'}
{'IdMeta': 37, 'Flexio': 0, 'Veu': 'nos'}
{'IdMeta': 40, 'Flexio': FLX_MSIN, 'Veu': 'cotxe'}
{'IdMeta': 40, 'Flexio': FLX_MPLU, 'Veu': 'cotxes'}
{'IdMeta': 41, 'Flexio': FLX_MSIN, 'Veu': 'automòbil'}
{'IdMeta': 41, 'Flexio': FLX_MPLU, 'Veu': 'automòbils'}
{'IdMeta': 42, 'Flexio': 0, 'Veu': 'auto'}
{'IdMeta': 43, 'Flexio': FLX_MSIN, 'Veu': 'bonic'}
{'IdMeta': 43, 'Flexio': FLX_FSIN, 'Veu': 'bonica'}
{'IdMeta': 44, 'Flexio': FLX_MSIN, 'Veu': 'bell'}
{'IdMeta': 44, 'Flexio': FLX_FSIN, 'Veu': 'bella'}
{'IdMeta': 45, 'Flexio': FLX_MSIN, 'Veu': 'maco'}
{'IdMeta': 46, 'Flexio': 0, 'Veu': 'acabar'}
{'IdMeta': 47, 'Flexio': 0, 'Veu': 'finalitzar'}
{'IdMeta': 48, 'Flexio': 0, 'Veu': 'enllestir'}
)";

// Three doublet groups; 49 has no lemma.
constexpr std::string_view kMetaDoblSem = R"(
{'IdMeta': 40, 'IdDoblSem': 1, 'NumOrd': 2, 'Descripcio': 'general'}
{'IdMeta': 41, 'IdDoblSem': 1, 'NumOrd': 1, 'Descripcio': 'formal'}
{'IdMeta': 42, 'IdDoblSem': 1, 'NumOrd': 3, 'Descripcio': ''}
{'IdMeta': 43, 'IdDoblSem': 2, 'NumOrd': 1, 'Descripcio': 'general'}
{'IdMeta': 44, 'IdDoblSem': 2, 'NumOrd': 2, 'Descripcio': 'literari'}
{'IdMeta': 45, 'IdDoblSem': 2, 'NumOrd': 3, 'Descripcio': 'col·loquial'}
{'IdMeta': 46, 'IdDoblSem': 3, 'NumOrd': 1, 'Descripcio': 'general'}
{'IdMeta': 47, 'IdDoblSem': 3, 'NumOrd': 2, 'Descripcio': 'formal'}
{'IdMeta': 48, 'IdDoblSem': 3, 'NumOrd': 3, 'Descripcio': ' acabar de fer '}
{'IdMeta': 49, 'IdDoblSem': 3, 'NumOrd': 4, 'Descripcio': 'enllestir'}
)";

// Catalan weak pronouns.  Positions: 28 after any verb (PR_VBVOCNOUPR |
// PR_VBCONSUPR), 20 after a consonant or u, 12 after another vowel, 1
// before a vowel or h, 2 before any other letter.
constexpr std::string_view kPron = R"(
{'Veu': "'l", 'Pos': 12}
{'Veu': "'ns", 'Pos': 12}
{'Veu': '-la', 'Pos': 28}
{'Veu': '-les', 'Pos': 28}
{'Veu': '-lo', 'Pos': 20}
{'Veu': '-nos', 'Pos': 20}
{'Veu': 'em', 'Pos': 2}
{'Veu': 'la', 'Pos': 2}
{'Veu': 'les', 'Pos': 2}
{'Veu': "m'", 'Pos': 1}
)";
// Misplaced pronouns and their replacements, looked up by form and position together, since nos
// becomes 'ns at 12 but -nos at 20. Each VeuCorr is itself a row of kPron with the same Pos: 'l at
// 20 gives -lo, and -lo at 20 is listed there. Keep the two tables in step, so that a correction
// leads to a valid form and no pair of form and position is in both.
constexpr std::string_view kPronErr = R"(
{'Veu': "'l", 'Pos': 20, 'VeuCorr': '-lo'}
{'Veu': '-lo', 'Pos': 12, 'VeuCorr': "'l"}
{'Veu': 'em', 'Pos': 1, 'VeuCorr': "m'"}
{'Veu': 'la', 'Pos': 28, 'VeuCorr': '-la'}
{'Veu': 'les', 'Pos': 28, 'VeuCorr': '-les'}
{'Veu': "m'", 'Pos': 2, 'VeuCorr': 'em'}
{'Veu': 'nos', 'Pos': 12, 'VeuCorr': "'ns"}
{'Veu': 'nos', 'Pos': 20, 'VeuCorr': '-nos'}
)";

// The entry casa is also in kOriFlex, where it leads to the Catalan casa, so the output shows
// which source was used: habitatge comes from this table, casa from the dictionary. The entry
// wasap has no row in kOriFlex and can be translated only from here.
constexpr std::string_view kPersonalTrad = R"(
{'VeuOri': 'casa', 'VeuMeta': 'habitatge'}
{'VeuOri': 'wasap', 'VeuMeta': 'missatge'}
)";
// The entry finde is in neither kOriFlex nor the personal table, so a translation of it must come
// from here. Its answer has three words, which makes one source word grow into several in the
// list.
constexpr std::string_view kTemporalTrad = "{'VeuOri': 'finde', 'VeuMeta': 'cap de setmana'}\n";

}  // namespace

void StartTranslating() {
  zungen::ini();
  zuncorr::ini();
  // The late bindings are cleared before zuntrad::ini() and the calls after it. Clearing them
  // later would drop whatever those calls had bound. Starting from a fresh LateBound also keeps a
  // binding made by an earlier test from reaching this one.
  zuntrad::late = LateBound{};
  // Tr3ALista gets an explicit null binding besides the fresh LateBound, here and in ~Dictionary;
  // keep the two places alike.
  zuntrad::late.Tr3ALista.Bind(nullptr);
  zuntrad::ini();
  zuntrad2::ini();
  zunloc::ini();
  // This is a reference to the one global object, not a copy, so the assignments below outlast
  // this function and a test's own changes outlast the test. An option that a test alters must
  // therefore be reset here, or the next test inherits it.
  host::Zungl& z = host::zungl;
  // This level decides between the two lemmas of muchacho: noi is marked optstandard and xiquet
  // optdialectal. A test that wants the dialectal one has to change the level after the fixture is
  // built.
  z.optnoptimo = host::optstandard;
  z.optnformal = host::optformal;
  z.optnpdes = 0;
  z.optpades = 0;
  z.optnotradint = false;
  z.ctvnivel = host::CTV_QUALITAT;
  z.npaldesco = 0;
  // Results kept from an earlier test may rest on other options or other tables, so the cache must
  // start empty.
  z.colval.clear();
}

// The tables are installed in the initializer list, so they are in place before the body runs any
// ini(). Each pair couples the name a table is opened by with its rows; the rows are string views
// on constants of static lifetime, so they outlive the tables.
Dictionary::Dictionary()
    : tables_({{"d_vbmodcas_ModelPersona", kVbModCas},
               {"d_vbmodval_ModelPersona", kVbModVal},
               {"d_oriflex_IdOriFlex", kOriFlex},
               {"d_metabas_IdMeta", kMetaBas},
               {"d_metaflex_IdMetaFlex", kMetaFlex},
               {"d_metadoblsem_IdMeta", kMetaDoblSem},
               {"d_pron_VeuPos", kPron},
               {"d_pronerr_VeuPos", kPronErr},
               {"p_personaltrad_VeuOri", kPersonalTrad},
               {"p_temporaltrad_VeuOri", kTemporalTrad}}) {
  // In DictionaryTest this runs before host_ is constructed, because dictionary_ is declared
  // first. Nothing in the reset may therefore depend on a loaded text.
  StartTranslating();
}

// The body runs before tables_ is destroyed, so the bindings are dropped while the tables still
// exist. The options in host::zungl are left as the test set them; the next StartTranslating()
// puts them back.
Dictionary::~Dictionary() {
  zuntrad::late = LateBound{};
  zuntrad::late.Tr3ALista.Bind(nullptr);
}

// The order matters: the text goes in first, and the two calls after it refresh the windows from
// that text. Without them the translation would work on the windows of the previous text.
void DictionaryTest::Load(std::string_view text) {
  host_.Load(text);
  zungen::DamePalabra(0);
  zuncorr::CoInfCompl();
}

// Both optionals are passed on unchanged, so an omitted argument reaches TradMec as no value,
// which is distinct from false. The outcome is read from the host's word list, not from the call,
// so the returned string holds the whole sentence and shows changes to neighbouring words too.
std::string DictionaryTest::Translate(std::string_view text, std::optional<bool> LlDesdeRegla,
                                      std::optional<bool> esvb) {
  Load(text);
  TradMec(LlDesdeRegla, esvb);
  return host_.Render();
}

}  // namespace zuntrad::testing
