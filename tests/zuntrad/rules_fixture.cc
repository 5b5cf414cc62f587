/*
 * Gives the rule tests a cut-down Spanish-Catalan dictionary and two ways to run text through it.
 * The tables join by id: a Spanish form gives an IdOri, kMetaBas turns that into one or more
 * IdMeta, and kMetaFlex gives the Catalan forms. RuleDictionary installs the tables and sets the
 * options in the global host::zungl, and its destructor drops the late bindings a test made. After
 * that a test either translates a whole text with Translated, or calls Load and then a single
 * rule. The rules, the driver and the tests all work on that one global, so the order of these
 * steps matters.
 */
#include "rules_fixture.h"

#include "host/constants.h"
#include "host/zungl.h"
#include "dictionary_fixture.h"
#include "zuncorr/window.h"
#include "zungen/cursor.h"
#include "zuntrad/alternatives.h"
#include "zuntrad/bindings.h"
#include "zuntrad/driver.h"

namespace zuntrad::testing {
namespace {

// Spanish verb endings, picked by the ModelVbOri of kMetaBas. A form is the infinitive without its
// INF ending plus the ending of the person: comer is model 2, so com + emos gives comemos.
// Irregular verbs have the whole word as their ending and an empty stem, as hacer, hago, hace in
// model 3. Only the persons listed exist for the tests: model 2 has no PRI6, so comen needs a new
// row before a test can rely on it.
constexpr std::string_view kVbModCas = R"(
{'Model': 1, 'Persona': 'INF', 'Termin': 'ar'}
{'Model': 1, 'Persona': 'PRI1', 'Termin': 'o'}
{'Model': 1, 'Persona': 'PRI3', 'Termin': 'a'}
{'Model': 1, 'Persona': 'PRI4', 'Termin': 'amos'}
{'Model': 1, 'Persona': 'PRI6', 'Termin': 'an'}
{'Model': 1, 'Persona': 'PART1', 'Termin': 'ado'}
{'Model': 1, 'Persona': 'GER', 'Termin': 'ando'}
{'Model': 2, 'Persona': 'INF', 'Termin': 'er'}
{'Model': 2, 'Persona': 'PRI1', 'Termin': 'o'}
{'Model': 2, 'Persona': 'PRI3', 'Termin': 'e'}
{'Model': 2, 'Persona': 'PRI4', 'Termin': 'emos'}
{'Model': 2, 'Persona': 'PART1', 'Termin': 'ido'}
{'Model': 3, 'Persona': 'INF', 'Termin': 'hacer'}
{'Model': 3, 'Persona': 'PRI1', 'Termin': 'hago'}
{'Model': 3, 'Persona': 'PRI3', 'Termin': 'hace'}
{'Model': 4, 'Persona': 'INF', 'Termin': 'ser'}
{'Model': 4, 'Persona': 'PRI3', 'Termin': 'es'}
)";

// Catalan verb endings, picked by ModelVb. These model numbers are separate from the Spanish ones:
// hacer is Spanish model 3 but Catalan model 2. The Persona code links the two tables: comemos is
// PRI4 of Spanish model 2, and PRI4 of Catalan model 1 makes menj + em, menjem. Model 4, used by
// tirar, has just an infinitive and a participle, so the Spanish form tira has no Catalan ending
// to go with it here.
constexpr std::string_view kVbModVal = R"(
{'Model': 1, 'Persona': 'INF', 'Termin': 'ar'}
{'Model': 1, 'Persona': 'PRI1', 'Termin': 'o'}
{'Model': 1, 'Persona': 'PRI3', 'Termin': 'a'}
{'Model': 1, 'Persona': 'PRI4', 'Termin': 'em'}
{'Model': 1, 'Persona': 'PRI6', 'Termin': 'en'}
{'Model': 1, 'Persona': 'PART1', 'Termin': 'at'}
{'Model': 1, 'Persona': 'GER', 'Termin': 'ant'}
{'Model': 2, 'Persona': 'INF', 'Termin': 'fer'}
{'Model': 2, 'Persona': 'PRI1', 'Termin': 'faig'}
{'Model': 2, 'Persona': 'PRI3', 'Termin': 'fa'}
{'Model': 3, 'Persona': 'INF', 'Termin': 'ser'}
{'Model': 3, 'Persona': 'PRI3', 'Termin': 'és'}
{'Model': 4, 'Persona': 'INF', 'Termin': 'ar'}
{'Model': 4, 'Persona': 'PART1', 'Termin': 'at'}
{'Model': 5, 'Persona': 'INF', 'Termin': 'eure'}
{'Model': 5, 'Persona': 'PRI3', 'Termin': 'eu'}
)";

// Spanish forms by IdOri, in lower case even for names such as barcelona and pedro. Nouns,
// articles and adjectives have a row for each form the tests need, with its gender and number in
// Flexio; verbs have just their infinitive, the rest coming from kVbModCas. A word with no row
// keeps its spelling in a translation: vive en Barcelona becomes vive a Barcelona. The ids do not
// run in order (164 stands between 132 and 133), so search the whole table before taking a new
// one.
constexpr std::string_view kOriFlex = R"(
{'IdOri': 100, 'Flexio': FLX_FSIN, 'VeuOri': 'casa'}
{'IdOri': 100, 'Flexio': FLX_FPLU, 'VeuOri': 'casas'}
{'IdOri': 101, 'Flexio': FLX_FSIN, 'VeuOri': 'estación'}
{'IdOri': 101, 'Flexio': FLX_FPLU, 'VeuOri': 'estaciones'}
{'IdOri': 102, 'Flexio': FLX_MSIN, 'VeuOri': 'coche'}
{'IdOri': 102, 'Flexio': FLX_MPLU, 'VeuOri': 'coches'}
{'IdOri': 103, 'Flexio': FLX_MSIN, 'VeuOri': 'norte'}
{'IdOri': 104, 'Flexio': FLX_MSIN, 'VeuOri': 'motivo'}
{'IdOri': 105, 'Flexio': FLX_FSIN, 'VeuOri': 'hora'}
{'IdOri': 105, 'Flexio': FLX_FPLU, 'VeuOri': 'horas'}
{'IdOri': 106, 'Flexio': 0, 'VeuOri': 'barcelona'}
{'IdOri': 107, 'Flexio': FLX_MSIN, 'VeuOri': 'enero'}
{'IdOri': 108, 'Flexio': FLX_FSIN, 'VeuOri': 'tienda'}
{'IdOri': 109, 'Flexio': FLX_MSIN, 'VeuOri': 'libro'}
{'IdOri': 109, 'Flexio': FLX_MPLU, 'VeuOri': 'libros'}
{'IdOri': 110, 'Flexio': FLX_MSIN, 'VeuOri': 'año'}
{'IdOri': 120, 'Flexio': FLX_MSIN, 'VeuOri': 'el'}
{'IdOri': 120, 'Flexio': FLX_MPLU, 'VeuOri': 'los'}
{'IdOri': 121, 'Flexio': FLX_FSIN, 'VeuOri': 'la'}
{'IdOri': 121, 'Flexio': FLX_FPLU, 'VeuOri': 'las'}
{'IdOri': 122, 'Flexio': FLX_MSIN, 'VeuOri': 'lo'}
{'IdOri': 123, 'Flexio': 0, 'VeuOri': 'que'}
{'IdOri': 124, 'Flexio': 0, 'VeuOri': 'cual'}
{'IdOri': 125, 'Flexio': 0, 'VeuOri': 'qué'}
{'IdOri': 126, 'Flexio': 0, 'VeuOri': 'de'}
{'IdOri': 127, 'Flexio': 0, 'VeuOri': 'en'}
{'IdOri': 128, 'Flexio': 0, 'VeuOri': 'siete'}
{'IdOri': 129, 'Flexio': 0, 'VeuOri': 'ocho'}
{'IdOri': 130, 'Flexio': FLX_MSIN, 'VeuOri': 'otro'}
{'IdOri': 131, 'Flexio': FLX_MSIN, 'VeuOri': 'difícil'}
{'IdOri': 132, 'Flexio': FLX_MSIN, 'VeuOri': 'fácil'}
{'IdOri': 164, 'Flexio': FLX_MSIN, 'VeuOri': 'último'}
{'IdOri': 133, 'Flexio': 0, 'VeuOri': 'aquí'}
{'IdOri': 134, 'Flexio': 0, 'VeuOri': 'mañana'}
{'IdOri': 135, 'Flexio': 0, 'VeuOri': 'me'}
{'IdOri': 136, 'Flexio': 0, 'VeuOri': 'se'}
{'IdOri': 150, 'Flexio': 0, 'VeuOri': 'comer'}
{'IdOri': 151, 'Flexio': 0, 'VeuOri': 'mirar'}
{'IdOri': 152, 'Flexio': 0, 'VeuOri': 'comprar'}
{'IdOri': 153, 'Flexio': 0, 'VeuOri': 'confiar'}
{'IdOri': 154, 'Flexio': 0, 'VeuOri': 'hacer'}
{'IdOri': 155, 'Flexio': 0, 'VeuOri': 'ser'}
{'IdOri': 156, 'Flexio': 0, 'VeuOri': 'dar'}
{'IdOri': 157, 'Flexio': 0, 'VeuOri': 'mandar'}
{'IdOri': 158, 'Flexio': 0, 'VeuOri': 'tirar'}
{'IdOri': 159, 'Flexio': 0, 'VeuOri': 'ayudar'}
{'IdOri': 111, 'Flexio': FLX_MSIN, 'VeuOri': 'pelo'}
{'IdOri': 112, 'Flexio': FLX_MSIN, 'VeuOri': 'pedro'}
{'IdOri': 113, 'Flexio': FLX_FSIN, 'VeuOri': 'marta'}
{'IdOri': 114, 'Flexio': FLX_MPLU, 'VeuOri': 'rojos'}
{'IdOri': 137, 'Flexio': 0, 'VeuOri': 'no'}
{'IdOri': 160, 'Flexio': 0, 'VeuOri': 'hablar'}
{'IdOri': 161, 'Flexio': 0, 'VeuOri': 'abusar'}
{'IdOri': 162, 'Flexio': 0, 'VeuOri': 'beber'}
{'IdOri': 163, 'Flexio': 0, 'VeuOri': 'pasar'}
{'IdOri': 138, 'Flexio': 0, 'VeuOri': 'bien'}
)";

// TipoVb: group 2 (VB_GR2 4) option 1 is 4, option 2 is 8; group 3 (VB_GR3
// 16) option 1 is 16, option 2 is 32; group 9 (VB_GR9 65536) option 1 is
// 65536.
constexpr std::string_view kMetaBas = R"(
{'IdMeta': 200, 'IdOri': 100, 'Part': PART_SUBS, 'NivellDeLlenguatge': optstandard, 'Registre': optformal}
{'IdMeta': 201, 'IdOri': 101, 'Part': PART_SUBSPREPA, 'NivellDeLlenguatge': optstandard, 'Registre': optformal, 'ApostrofLa': True}
{'IdMeta': 202, 'IdOri': 102, 'Part': PART_SUBS, 'NivellDeLlenguatge': optstandard, 'Registre': optformal}
{'IdMeta': 203, 'IdOri': 103, 'Part': PART_SUBS, 'NivellDeLlenguatge': optstandard, 'Registre': optformal}
{'IdMeta': 204, 'IdOri': 104, 'Part': PART_SUBS, 'NivellDeLlenguatge': optstandard, 'Registre': optformal}
{'IdMeta': 205, 'IdOri': 105, 'Part': PART_SUBS, 'NivellDeLlenguatge': optstandard, 'Registre': optformal, 'ApostrofLa': False}
{'IdMeta': 206, 'IdOri': 106, 'Part': PART_TOP, 'NivellDeLlenguatge': optstandard, 'Registre': optformal}
{'IdMeta': 207, 'IdOri': 107, 'Part': PART_SUBS, 'NivellDeLlenguatge': optstandard, 'Registre': optformal}
{'IdMeta': 208, 'IdOri': 108, 'Part': PART_SUBS, 'NivellDeLlenguatge': optstandard, 'Registre': optformal}
{'IdMeta': 209, 'IdOri': 109, 'Part': PART_SUBS, 'NivellDeLlenguatge': optstandard, 'Registre': optformal}
{'IdMeta': 210, 'IdOri': 110, 'Part': PART_SUBS, 'NivellDeLlenguatge': optstandard, 'Registre': optformal}
{'IdMeta': 220, 'IdOri': 120, 'Part': PART_ART, 'NivellDeLlenguatge': optstandard, 'Registre': optformal}
{'IdMeta': 221, 'IdOri': 121, 'Part': PART_ART, 'NivellDeLlenguatge': optstandard, 'Registre': optformal}
{'IdMeta': 222, 'IdOri': 122, 'Part': PART_PRON, 'NivellDeLlenguatge': optstandard, 'Registre': optformal}
{'IdMeta': 223, 'IdOri': 123, 'Part': PART_CONJ, 'NivellDeLlenguatge': optstandard, 'Registre': optformal}
{'IdMeta': 224, 'IdOri': 124, 'Part': PART_PRON, 'NivellDeLlenguatge': optstandard, 'Registre': optformal}
{'IdMeta': 225, 'IdOri': 125, 'Part': PART_PRON, 'NivellDeLlenguatge': optstandard, 'Registre': optformal}
{'IdMeta': 226, 'IdOri': 126, 'Part': PART_PREP, 'NivellDeLlenguatge': optstandard, 'Registre': optformal}
{'IdMeta': 227, 'IdOri': 127, 'Part': PART_PREP, 'NivellDeLlenguatge': optstandard, 'Registre': optformal}
{'IdMeta': 228, 'IdOri': 128, 'Part': PART_DET, 'NivellDeLlenguatge': optstandard, 'Registre': optformal}
{'IdMeta': 229, 'IdOri': 129, 'Part': PART_DET, 'NivellDeLlenguatge': optstandard, 'Registre': optformal}
{'IdMeta': 230, 'IdOri': 130, 'Part': PART_ADJ, 'NivellDeLlenguatge': optstandard, 'Registre': optformal}
{'IdMeta': 231, 'IdOri': 131, 'Part': PART_ADJ, 'NivellDeLlenguatge': optstandard, 'Registre': optformal}
{'IdMeta': 232, 'IdOri': 132, 'Part': PART_ADJ, 'NivellDeLlenguatge': optstandard, 'Registre': optformal}
{'IdMeta': 265, 'IdOri': 164, 'Part': PART_ADJ, 'ApostrofDe': 1, 'ApostrofLa': 1, 'NivellDeLlenguatge': optstandard, 'Registre': optformal}
{'IdMeta': 233, 'IdOri': 133, 'Part': PART_ADV, 'NivellDeLlenguatge': optstandard, 'Registre': optformal}
{'IdMeta': 234, 'IdOri': 134, 'Part': PART_ADV, 'NivellDeLlenguatge': optstandard, 'Registre': optformal}
{'IdMeta': 235, 'IdOri': 135, 'Part': PART_PRFEBLE, 'NivellDeLlenguatge': optstandard, 'Registre': optformal}
{'IdMeta': 236, 'IdOri': 136, 'Part': PART_PRFEBLE, 'NivellDeLlenguatge': optstandard, 'Registre': optformal}
{'IdMeta': 250, 'IdOri': 150, 'Part': PART_VERB, 'ModelVb': 1, 'ModelVbOri': 2, 'NivellDeLlenguatge': optstandard, 'Registre': optformal}
{'IdMeta': 251, 'IdOri': 151, 'Part': PART_VERB, 'ModelVb': 1, 'ModelVbOri': 1, 'NivellDeLlenguatge': optstandard, 'Registre': optformal}
{'IdMeta': 252, 'IdOri': 152, 'Part': PART_VERB, 'TipoVb': 20, 'ModelVb': 1, 'ModelVbOri': 1, 'NivellDeLlenguatge': optstandard, 'Registre': optformal}
{'IdMeta': 253, 'IdOri': 153, 'Part': PART_VERB, 'ModelVb': 1, 'ModelVbOri': 1, 'NivellDeLlenguatge': optstandard, 'Registre': optformal}
{'IdMeta': 254, 'IdOri': 154, 'Part': PART_VERB, 'TipoVb': 8, 'ModelVb': 2, 'ModelVbOri': 3, 'NivellDeLlenguatge': optstandard, 'Registre': optformal}
{'IdMeta': 255, 'IdOri': 155, 'Part': PART_VERB, 'ModelVb': 3, 'ModelVbOri': 4, 'NivellDeLlenguatge': optstandard, 'Registre': optformal}
{'IdMeta': 256, 'IdOri': 156, 'Part': PART_VERB, 'TipoVb': 36, 'ModelVb': 1, 'ModelVbOri': 1, 'NivellDeLlenguatge': optstandard, 'Registre': optformal}
{'IdMeta': 257, 'IdOri': 157, 'Part': PART_VERB, 'ModelVb': 1, 'ModelVbOri': 1, 'NivellDeLlenguatge': optstandard, 'Registre': optformal}
{'IdMeta': 258, 'IdOri': 157, 'Part': PART_VERB, 'ModelVb': 1, 'ModelVbOri': 1, 'NivellDeLlenguatge': optstandard, 'Registre': optformal}
{'IdMeta': 259, 'IdOri': 158, 'Part': PART_VERB, 'ModelVb': 4, 'ModelVbOri': 1, 'NivellDeLlenguatge': optstandard, 'Registre': optformal}
{'IdMeta': 260, 'IdOri': 159, 'Part': PART_VERB, 'TipoVb': 65536, 'ModelVb': 1, 'ModelVbOri': 1, 'NivellDeLlenguatge': optstandard, 'Registre': optformal}
{'IdMeta': 211, 'IdOri': 111, 'Part': PART_SUBS, 'NivellDeLlenguatge': optstandard, 'Registre': optformal}
{'IdMeta': 212, 'IdOri': 112, 'Part': PART_NOMPR, 'NivellDeLlenguatge': optstandard, 'Registre': optformal}
{'IdMeta': 213, 'IdOri': 113, 'Part': PART_NOMPR, 'NivellDeLlenguatge': optstandard, 'Registre': optformal}
{'IdMeta': 214, 'IdOri': 114, 'Part': PART_SUBSADJ, 'NivellDeLlenguatge': optstandard, 'Registre': optformal}
{'IdMeta': 237, 'IdOri': 137, 'Part': PART_ADV, 'NivellDeLlenguatge': optstandard, 'Registre': optformal}
{'IdMeta': 261, 'IdOri': 160, 'Part': PART_VERB, 'TipoVb': 128, 'ModelVb': 1, 'ModelVbOri': 1, 'NivellDeLlenguatge': optstandard, 'Registre': optformal}
{'IdMeta': 262, 'IdOri': 161, 'Part': PART_VERB, 'TipoVb': 128, 'ModelVb': 1, 'ModelVbOri': 1, 'NivellDeLlenguatge': optstandard, 'Registre': optformal}
{'IdMeta': 263, 'IdOri': 162, 'Part': PART_VERB, 'TipoVb': 128, 'ModelVb': 5, 'ModelVbOri': 2, 'NivellDeLlenguatge': optstandard, 'Registre': optformal}
{'IdMeta': 264, 'IdOri': 163, 'Part': PART_VERB, 'ModelVb': 1, 'ModelVbOri': 1, 'NivellDeLlenguatge': optstandard, 'Registre': optformal}
{'IdMeta': 238, 'IdOri': 138, 'Part': PART_ADV, 'NivellDeLlenguatge': optstandard, 'Registre': optformal}
)";

// Catalan forms by IdMeta, here with the capitals the word must have in the output, as Barcelona
// and Pere. The Flexio of a row has to match that of the Spanish row: estaciones is FPLU of 101,
// kMetaBas leads from 101 to 201, and FPLU of 201 is estacions. Two IdMeta on one IdOri make a
// word of several translations: mandar, 157, leads to both enviar, 257, and manar, 258. The
// genders matter beyond the lookup, since a possessive agrees with the Catalan noun: cotxe gives
// en el seu, casa gives en la seva.
constexpr std::string_view kMetaFlex = R"(
{'IdMeta': 200, 'Flexio': FLX_FSIN, 'Veu': 'casa'}
{'IdMeta': 200, 'Flexio': FLX_FPLU, 'Veu': 'cases'}
{'IdMeta': 201, 'Flexio': FLX_FSIN, 'Veu': 'estació'}
{'IdMeta': 201, 'Flexio': FLX_FPLU, 'Veu': 'estacions'}
{'IdMeta': 202, 'Flexio': FLX_MSIN, 'Veu': 'cotxe'}
{'IdMeta': 202, 'Flexio': FLX_MPLU, 'Veu': 'cotxes'}
{'IdMeta': 203, 'Flexio': FLX_MSIN, 'Veu': 'nord'}
{'IdMeta': 204, 'Flexio': FLX_MSIN, 'Veu': 'motiu'}
{'IdMeta': 205, 'Flexio': FLX_FSIN, 'Veu': 'hora'}
{'IdMeta': 205, 'Flexio': FLX_FPLU, 'Veu': 'hores'}
{'IdMeta': 206, 'Flexio': 0, 'Veu': 'Barcelona'}
{'IdMeta': 207, 'Flexio': FLX_MSIN, 'Veu': 'gener'}
{'IdMeta': 208, 'Flexio': FLX_FSIN, 'Veu': 'botiga'}
{'IdMeta': 209, 'Flexio': FLX_MSIN, 'Veu': 'llibre'}
{'IdMeta': 209, 'Flexio': FLX_MPLU, 'Veu': 'llibres'}
{'IdMeta': 210, 'Flexio': FLX_MSIN, 'Veu': 'any'}
{'IdMeta': 220, 'Flexio': FLX_MSIN, 'Veu': 'el'}
{'IdMeta': 220, 'Flexio': FLX_MPLU, 'Veu': 'els'}
{'IdMeta': 221, 'Flexio': FLX_FSIN, 'Veu': 'la'}
{'IdMeta': 221, 'Flexio': FLX_FPLU, 'Veu': 'les'}
{'IdMeta': 222, 'Flexio': FLX_MSIN, 'Veu': 'el'}
{'IdMeta': 223, 'Flexio': 0, 'Veu': 'que'}
{'IdMeta': 224, 'Flexio': 0, 'Veu': 'qual'}
{'IdMeta': 225, 'Flexio': 0, 'Veu': 'què'}
{'IdMeta': 226, 'Flexio': 0, 'Veu': 'de'}
{'IdMeta': 227, 'Flexio': 0, 'Veu': 'en'}
{'IdMeta': 228, 'Flexio': 0, 'Veu': 'set'}
{'IdMeta': 229, 'Flexio': 0, 'Veu': 'vuit'}
{'IdMeta': 230, 'Flexio': FLX_MSIN, 'Veu': 'altre'}
{'IdMeta': 231, 'Flexio': FLX_MSIN, 'Veu': 'difícil'}
{'IdMeta': 232, 'Flexio': FLX_MSIN, 'Veu': 'fàcil'}
{'IdMeta': 265, 'Flexio': FLX_MSIN, 'Veu': 'últim'}
{'IdMeta': 233, 'Flexio': 0, 'Veu': 'aquí'}
{'IdMeta': 234, 'Flexio': 0, 'Veu': 'demà'}
{'IdMeta': 235, 'Flexio': 0, 'Veu': 'em'}
{'IdMeta': 236, 'Flexio': 0, 'Veu': 'se'}
{'IdMeta': 250, 'Flexio': 0, 'Veu': 'menjar'}
{'IdMeta': 251, 'Flexio': 0, 'Veu': 'mirar'}
{'IdMeta': 252, 'Flexio': 0, 'Veu': 'comprar'}
{'IdMeta': 253, 'Flexio': 0, 'Veu': 'confiar'}
{'IdMeta': 254, 'Flexio': 0, 'Veu': 'fer'}
{'IdMeta': 255, 'Flexio': 0, 'Veu': 'ser'}
{'IdMeta': 256, 'Flexio': 0, 'Veu': 'donar'}
{'IdMeta': 257, 'Flexio': 0, 'Veu': 'enviar'}
{'IdMeta': 258, 'Flexio': 0, 'Veu': 'manar'}
{'IdMeta': 259, 'Flexio': 0, 'Veu': 'tirar'}
{'IdMeta': 260, 'Flexio': 0, 'Veu': 'ajudar'}
{'IdMeta': 211, 'Flexio': FLX_MSIN, 'Veu': 'pèl'}
{'IdMeta': 212, 'Flexio': FLX_MSIN, 'Veu': 'Pere'}
{'IdMeta': 213, 'Flexio': FLX_FSIN, 'Veu': 'Marta'}
{'IdMeta': 214, 'Flexio': FLX_MPLU, 'Veu': 'vermells'}
{'IdMeta': 237, 'Flexio': 0, 'Veu': 'no'}
{'IdMeta': 261, 'Flexio': 0, 'Veu': 'parlar'}
{'IdMeta': 262, 'Flexio': 0, 'Veu': 'abusar'}
{'IdMeta': 263, 'Flexio': 0, 'Veu': 'beure'}
{'IdMeta': 264, 'Flexio': 0, 'Veu': 'passar'}
{'IdMeta': 238, 'Flexio': 0, 'Veu': 'bé'}
)";

// Rule codes by Spanish keyword. A verb stands under its infinitive, so confiamos has no row of
// its own, while comprado is entered as that very form. One keyword may have several codes, each
// in its own row, as confiar does. The rows are in order of PaClau and then Regla.
constexpr std::string_view kRules = R"(
{'PaClau': 'ayudar', 'Regla': 'cs5'}
{'PaClau': 'comer', 'Regla': 'cs5'}
{'PaClau': 'comprado', 'Regla': 'p1'}
{'PaClau': 'confiar', 'Regla': 'cs6'}
{'PaClau': 'confiar', 'Regla': 'v2'}
{'PaClau': 'mirar', 'Regla': 'cs4'}
)";

}  // namespace

// The two pronoun tables are read from files under ZUN_HAND_MADE_DATA, so a change to those files
// can change the results of these tests. Members are initialized in the order the class declares
// them, not in the order written here: pron_ and pronerr_ must be declared before tables_, or
// tables_ would be built from strings that do not exist yet.
RuleDictionary::RuleDictionary()
    : pron_(testing_host::ReadShipped(std::string(ZUN_HAND_MADE_DATA) + "/pronouns/pron.txt")),
      pronerr_(testing_host::ReadShipped(std::string(ZUN_HAND_MADE_DATA) + "/pronouns/pronerr.txt")),
      tables_({{"d_vbmodcas_ModelPersona", kVbModCas},
               {"d_vbmodval_ModelPersona", kVbModVal},
               {"d_oriflex_IdOriFlex", kOriFlex},
               {"d_metabas_IdMeta", kMetaBas},
               {"d_metaflex_IdMetaFlex", kMetaFlex},
               {"d_regles_PaClauRegla", kRules},
               {"d_pron_VeuPos", pron_},
               {"d_pronerr_VeuPos", pronerr_}}) {
  // Runs after tables_ has been built, and before the options below, so that the values set here
  // are the ones a test starts with. A test that wants another variety or level sets it
  // afterwards, as EnRuleTest does.
  StartTranslating();
  host::Zungl& z = host::zungl;
  // Moved in whole: assigning the literal makes gcc 12 warn, wrongly, of
  // an overlapping copy.
  z.modalitat = std::string("c");
  // Set for each new dictionary, because the global outlives it and could still hold what an
  // earlier test left.
  z.optdemostra = false;
  z.optincoac = false;
  z.optpp = false;
}

RuleDictionary::~RuleDictionary() {
  // A fresh LateBound removes bindings such as the one EnRuleTest makes to Translations::TradMec;
  // otherwise a later test would get its alternatives from leftover rows.
  zuntrad::late = LateBound{};
  host::zungl.modalitat.clear();
}

// Stands in for the dictionary lookup of alternatives when a test binds it to late.TradMec. Both
// arguments are ignored: the result depends on the static rows alone, so a test fills rows before
// it calls the rule. With the rows casa/vivenda and estació/tren, the rule offers "1.en la casa
// [vivenda]" and "2.a l'estació [tren]".
void Translations::TradMec(std::optional<bool>, std::optional<bool>) {
  // A new array of exactly as many rows replaces the old one, so a shorter list keeps nothing of a
  // longer one before it. With no rows the loop does not run.
  host::zungl.arralt = EmptyArralt(static_cast<long>(rows.size()));
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // Column 0 is the translation, column 1 the note shown in brackets in the prompt.
    host::zungl.arralt(static_cast<long>(i), 0) = rows[i].first;
    host::zungl.arralt(static_cast<long>(i), 1) = rows[i].second;
  }
}

// Runs the whole driver on Spanish text, so the result shows the rule together with the
// word-by-word steps around it. It loads through host_ directly, without the preparation in Load,
// and renders without the brackets that mark the cursor.
std::string RulesTest::Translated(std::string_view text) {
  host_.Load(text);
  Trad();
  return host_.Render();
}

// Prepares a text for one rule called directly, without Trad. The brackets in the text mark the
// cursor word. TrReEn and TrReEllo take no arguments and find their words in the shared state, so
// this must come before the call.
void RulesTest::Load(std::string_view text) {
  host_.Load(text);
  // The text has to be loaded first, as this works on the word at the cursor, and CoInfCompl
  // follows once that word has been taken.
  zungen::DamePalabra(0);
  zuncorr::CoInfCompl();
}

}  // namespace zuntrad::testing
