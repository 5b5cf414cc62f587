/*
 * Sets up a small Catalan-to-Spanish dictionary and drives the first pass over a line of text in
 * three ways: through TradMeci, through the whole of Trad, or through a single rule. A Catalan
 * form leads by IdOri to a kMetaBas row, whose IdMeta leads to the Spanish forms; for verbs the
 * row also names a Catalan and a Spanish model of endings. Options, hooks and pending words are
 * globals, so the constructor sets them afresh for each dictionary and the destructor drops the
 * hooks. The text is loaded and the window filled before any translation starts.
 */
#include "catalan_fixture.h"

#include "host/constants.h"
#include "host/wordlist.h"
#include "host/zungl.h"
#include "zuncorr/bindings.h"
#include "zuncorr/window.h"
#include "zungen/cursor.h"
#include "zungen/frame.h"
#include "zuntrad/bindings.h"
#include "zuntrad/driver.h"
#include "zunloc/bindings.h"
#include "zuntrad2/bindings.h"
#include "zuntrad2/pending.h"
#include "zuntradi/bindings.h"
#include "zuntradi/tradmeci.h"

namespace zuntradi::testing {
namespace {

// Endings of the Catalan verbs, found by the ModelVbOri of kMetaBas; the numbers are separate from
// those of kVbModCas. Taking the INF ending off the infinitive leaves the stem: donar (model 4)
// less onar is d, and PRI3 óna makes dóna. One ending can serve several persons: in model 1, eu is
// both PRI5 and IMP5, and àrem both PISS4 and PPS4; in model 8, ingues is both IMP2 and PRS2. Such
// a form has more than one reading, and the Spanish endings differ between them.
constexpr std::string_view kVbModVal = R"(
{'Model': 1, 'Persona': 'INF', 'Termin': 'ar'}
{'Model': 1, 'Persona': 'PRI1', 'Termin': 'o'}
{'Model': 1, 'Persona': 'PRI3', 'Termin': 'a'}
{'Model': 1, 'Persona': 'PRI5', 'Termin': 'eu'}
{'Model': 1, 'Persona': 'PRI6', 'Termin': 'en'}
{'Model': 1, 'Persona': 'PII1', 'Termin': 'ava'}
{'Model': 1, 'Persona': 'PII3', 'Termin': 'ava'}
{'Model': 1, 'Persona': 'IMP2', 'Termin': 'a'}
{'Model': 1, 'Persona': 'IMP5', 'Termin': 'eu'}
{'Model': 1, 'Persona': 'PRS3', 'Termin': 'i'}
{'Model': 1, 'Persona': 'GER', 'Termin': 'ant'}
{'Model': 1, 'Persona': 'PART1', 'Termin': 'at'}
{'Model': 1, 'Persona': 'PART2', 'Termin': 'ada'}
{'Model': 1, 'Persona': 'PART3', 'Termin': 'ats'}
{'Model': 1, 'Persona': 'PART4', 'Termin': 'ades'}
{'Model': 1, 'Persona': 'PISS4', 'Termin': 'àrem'}
{'Model': 1, 'Persona': 'PPS1', 'Termin': 'í'}
{'Model': 1, 'Persona': 'PPS3', 'Termin': 'à'}
{'Model': 1, 'Persona': 'PPS4', 'Termin': 'àrem'}
{'Model': 1, 'Persona': 'PPS6', 'Termin': 'aren'}
{'Model': 2, 'Persona': 'INF', 'Termin': 'eure'}
{'Model': 2, 'Persona': 'PRI3', 'Termin': 'eu'}
{'Model': 2, 'Persona': 'PART1', 'Termin': 'ist'}
{'Model': 3, 'Persona': 'INF', 'Termin': 'aver'}
{'Model': 3, 'Persona': 'PRI1', 'Termin': 'e'}
{'Model': 3, 'Persona': 'PRI3', 'Termin': 'a'}
{'Model': 3, 'Persona': 'PRI6', 'Termin': 'an'}
{'Model': 3, 'Persona': 'PII6', 'Termin': 'avien'}
{'Model': 4, 'Persona': 'INF', 'Termin': 'onar'}
{'Model': 4, 'Persona': 'PRI1', 'Termin': 'ono'}
{'Model': 4, 'Persona': 'PRI3', 'Termin': 'óna'}
{'Model': 4, 'Persona': 'IMP2', 'Termin': 'óna'}
{'Model': 4, 'Persona': 'PART1', 'Termin': 'onat'}
{'Model': 5, 'Persona': 'INF', 'Termin': 'endre'}
{'Model': 5, 'Persona': 'PART1', 'Termin': 'es'}
{'Model': 5, 'Persona': 'PART4', 'Termin': 'eses'}
{'Model': 6, 'Persona': 'INF', 'Termin': 'aldre'}
{'Model': 6, 'Persona': 'PRI3', 'Termin': 'al'}
{'Model': 6, 'Persona': 'FS3', 'Termin': 'aldrà'}
{'Model': 7, 'Persona': 'INF', 'Termin': 'devenir'}
{'Model': 7, 'Persona': 'PRI3', 'Termin': 'devé'}
{'Model': 8, 'Persona': 'INF', 'Termin': 'enir'}
{'Model': 8, 'Persona': 'IMP2', 'Termin': 'ingues'}
{'Model': 8, 'Persona': 'PRS2', 'Termin': 'ingues'}
)";

// Endings of the Spanish verbs, found by ModelVb and matched to the Catalan ones by Persona.
// Catalan canteu is cant plus eu, which gives cantáis as PRI5 and cantad as IMP5; tingues gives
// ten as IMP2 and tengas as PRS2. In model 8 the INF ending is the whole of ser, so the stem is
// empty and es and fue stand complete. The two tables do not list the same persons: model 1 has
// PRI6 on the Catalan side but not here, so check both before using a new form in a test.
constexpr std::string_view kVbModCas = R"(
{'Model': 1, 'Persona': 'INF', 'Termin': 'ar'}
{'Model': 1, 'Persona': 'PRI3', 'Termin': 'a'}
{'Model': 1, 'Persona': 'PRI5', 'Termin': 'áis'}
{'Model': 1, 'Persona': 'PII1', 'Termin': 'aba'}
{'Model': 1, 'Persona': 'PII3', 'Termin': 'aba'}
{'Model': 1, 'Persona': 'IMP2', 'Termin': 'a'}
{'Model': 1, 'Persona': 'IMP5', 'Termin': 'ad'}
{'Model': 1, 'Persona': 'PRS3', 'Termin': 'e'}
{'Model': 1, 'Persona': 'PRS5', 'Termin': 'éis'}
{'Model': 1, 'Persona': 'GER', 'Termin': 'ando'}
{'Model': 1, 'Persona': 'PART1', 'Termin': 'ado'}
{'Model': 1, 'Persona': 'PART2', 'Termin': 'ada'}
{'Model': 1, 'Persona': 'PISS4', 'Termin': 'áramos'}
{'Model': 1, 'Persona': 'PPS1', 'Termin': 'é'}
{'Model': 1, 'Persona': 'PPS3', 'Termin': 'ó'}
{'Model': 1, 'Persona': 'PPS4', 'Termin': 'amos'}
{'Model': 1, 'Persona': 'PPS6', 'Termin': 'aron'}
{'Model': 2, 'Persona': 'INF', 'Termin': 'er'}
{'Model': 2, 'Persona': 'PRI3', 'Termin': 'e'}
{'Model': 2, 'Persona': 'IMP2', 'Termin': 'e'}
{'Model': 2, 'Persona': 'PII3', 'Termin': 'ía'}
{'Model': 2, 'Persona': 'GER', 'Termin': 'iendo'}
{'Model': 2, 'Persona': 'PART1', 'Termin': 'ido'}
{'Model': 3, 'Persona': 'INF', 'Termin': 'aber'}
{'Model': 3, 'Persona': 'PRI1', 'Termin': 'e'}
{'Model': 3, 'Persona': 'PRI3', 'Termin': 'a'}
{'Model': 3, 'Persona': 'PII1', 'Termin': 'abía'}
{'Model': 3, 'Persona': 'PII3', 'Termin': 'abía'}
{'Model': 4, 'Persona': 'INF', 'Termin': 'er'}
{'Model': 4, 'Persona': 'PRI3', 'Termin': 'e'}
{'Model': 4, 'Persona': 'PART1', 'Termin': 'isto'}
{'Model': 5, 'Persona': 'INF', 'Termin': 'er'}
{'Model': 5, 'Persona': 'PRI1', 'Termin': 'o'}
{'Model': 5, 'Persona': 'PRI3', 'Termin': 'e'}
{'Model': 5, 'Persona': 'PIS1', 'Termin': 'iera'}
{'Model': 5, 'Persona': 'IMP5', 'Termin': 'ed'}
{'Model': 3, 'Persona': 'FS3', 'Termin': 'abrá'}
{'Model': 6, 'Persona': 'INF', 'Termin': 'ir'}
{'Model': 6, 'Persona': 'PRI3', 'Termin': 'e'}
{'Model': 6, 'Persona': 'GER', 'Termin': 'iendo'}
{'Model': 8, 'Persona': 'INF', 'Termin': 'ser'}
{'Model': 8, 'Persona': 'PRI3', 'Termin': 'es'}
{'Model': 8, 'Persona': 'PPS3', 'Termin': 'fue'}
{'Model': 9, 'Persona': 'INF', 'Termin': 'ener'}
{'Model': 9, 'Persona': 'PRI3', 'Termin': 'iene'}
{'Model': 9, 'Persona': 'IMP2', 'Termin': 'en'}
{'Model': 9, 'Persona': 'PRS2', 'Termin': 'engas'}
{'Model': 10, 'Persona': 'INF', 'Termin': 'oner'}
{'Model': 10, 'Persona': 'PRI3', 'Termin': 'one'}
)";

// Catalan forms. Verbs are listed by infinitive, and their other forms come from kVbModVal. Some
// spellings are ambiguous: pica is a noun here (162) and also PRI3 of picar, pic plus a; estima is
// a noun (113) while Estima with a capital is a separate entry (161). The form ajudada has an
// IdOri of its own, 127, that no row of kMetaBas refers to, but it is also PART2 of ajudar.
constexpr std::string_view kOriFlex = R"(
{'IdOri': 100, 'Flexio': 0, 'VeuOri': 'cantar'}
{'IdOri': 101, 'Flexio': 0, 'VeuOri': 'donar'}
{'IdOri': 102, 'Flexio': 0, 'VeuOri': 'menjar'}
{'IdOri': 103, 'Flexio': 0, 'VeuOri': 'ajudar'}
{'IdOri': 104, 'Flexio': 0, 'VeuOri': 'veure'}
{'IdOri': 105, 'Flexio': 0, 'VeuOri': 'haver'}
{'IdOri': 110, 'Flexio': FLX_MSIN, 'VeuOri': 'home'}
{'IdOri': 110, 'Flexio': FLX_MPLU, 'VeuOri': 'homes'}
{'IdOri': 111, 'Flexio': FLX_FSIN, 'VeuOri': 'àvia'}
{'IdOri': 111, 'Flexio': FLX_FPLU, 'VeuOri': 'àvies'}
{'IdOri': 112, 'Flexio': FLX_FSIN, 'VeuOri': 'casa'}
{'IdOri': 112, 'Flexio': FLX_FPLU, 'VeuOri': 'cases'}
{'IdOri': 113, 'Flexio': FLX_FSIN, 'VeuOri': 'estima'}
{'IdOri': 114, 'Flexio': FLX_MSIN, 'VeuOri': 'ràpid'}
{'IdOri': 114, 'Flexio': FLX_FSIN, 'VeuOri': 'ràpida'}
{'IdOri': 115, 'Flexio': FLX_MSIN, 'VeuOri': 'ministre'}
{'IdOri': 116, 'Flexio': FLX_MSIN, 'VeuOri': 'café'}
{'IdOri': 117, 'Flexio': FLX_FSIN, 'VeuOri': 'poma'}
{'IdOri': 117, 'Flexio': FLX_FPLU, 'VeuOri': 'pomes'}
{'IdOri': 118, 'Flexio': FLX_MSIN, 'VeuOri': 'el'}
{'IdOri': 118, 'Flexio': FLX_FSIN, 'VeuOri': 'la'}
{'IdOri': 118, 'Flexio': FLX_FPLU, 'VeuOri': 'les'}
{'IdOri': 119, 'Flexio': FLX_MSIN, 'VeuOri': 'nord'}
{'IdOri': 120, 'Flexio': FLX_MSIN, 'VeuOri': 'americà'}
{'IdOri': 121, 'Flexio': FLX_MSIN, 'VeuOri': 'nordamericà'}
{'IdOri': 122, 'Flexio': 0, 'VeuOri': 'Joan'}
{'IdOri': 123, 'Flexio': FLX_FSIN, 'VeuOri': 'crisi'}
{'IdOri': 124, 'Flexio': FLX_MSIN, 'VeuOri': 'pa'}
{'IdOri': 125, 'Flexio': 0, 'VeuOri': 'xxiii'}
{'IdOri': 126, 'Flexio': 0, 'VeuOri': 'de'}
{'IdOri': 127, 'Flexio': FLX_FSIN, 'VeuOri': 'ajudada'}
{'IdOri': 130, 'Flexio': 0, 'VeuOri': 'prendre'}
{'IdOri': 131, 'Flexio': 0, 'VeuOri': 'caldre'}
{'IdOri': 132, 'Flexio': 0, 'VeuOri': 'esdevenir'}
{'IdOri': 133, 'Flexio': 0, 'VeuOri': 'recordar'}
{'IdOri': 134, 'Flexio': 0, 'VeuOri': 'engegar'}
{'IdOri': 135, 'Flexio': 0, 'VeuOri': 'picar'}
{'IdOri': 136, 'Flexio': 0, 'VeuOri': 'tenir'}
{'IdOri': 150, 'Flexio': 0, 'VeuOri': 'tardar'}
{'IdOri': 151, 'Flexio': 0, 'VeuOri': 'arribar'}
{'IdOri': 152, 'Flexio': 0, 'VeuOri': 'intentar'}
{'IdOri': 153, 'Flexio': 0, 'VeuOri': 'tractar'}
{'IdOri': 154, 'Flexio': FLX_FSIN, 'VeuOri': 'escola'}
{'IdOri': 154, 'Flexio': FLX_FPLU, 'VeuOri': 'escoles'}
{'IdOri': 155, 'Flexio': FLX_MSIN, 'VeuOri': 'mercat'}
{'IdOri': 155, 'Flexio': FLX_MPLUALT, 'VeuOri': 'mercats'}
{'IdOri': 156, 'Flexio': 0, 'VeuOri': 'Girona'}
{'IdOri': 157, 'Flexio': FLX_MSIN, 'VeuOri': 'Japó'}
{'IdOri': 158, 'Flexio': 0, 'VeuOri': 'ahir'}
{'IdOri': 159, 'Flexio': FLX_MSIN, 'VeuOri': 'final'}
{'IdOri': 160, 'Flexio': 0, 'VeuOri': 'ràpidament'}
{'IdOri': 161, 'Flexio': 0, 'VeuOri': 'Estima'}
{'IdOri': 162, 'Flexio': FLX_FSIN, 'VeuOri': 'pica'}
{'IdOri': 163, 'Flexio': FLX_MSIN, 'VeuOri': 'nostre'}
)";

// Joins the two languages. For veu the path is veure, IdOri 104, IdMeta 14: ModelVbOri 2 splits it
// into v plus eu, PRI3, and ModelVb 4 turns ver into v plus e, ve. A row with IdOri 0 has no
// Catalan side, and its verbs carry no ModelVbOri. The verb tener stands twice, as 65 for Catalan
// tenir and as 60 for the Spanish word alone, so a change to one entry does not reach the other.
constexpr std::string_view kMetaBas = R"(
{'IdMeta': 10, 'IdOri': 100, 'Part': PART_VERB, 'ModelVb': 1, 'ModelVbOri': 1, 'TipoVb': 0}
{'IdMeta': 11, 'IdOri': 101, 'Part': PART_VERB, 'ModelVb': 1, 'ModelVbOri': 4, 'TipoVb': 32}
{'IdMeta': 12, 'IdOri': 102, 'Part': PART_VERB, 'ModelVb': 2, 'ModelVbOri': 1, 'TipoVb': 0}
{'IdMeta': 13, 'IdOri': 103, 'Part': PART_VERB, 'ModelVb': 1, 'ModelVbOri': 1, 'TipoVb': 1}
{'IdMeta': 14, 'IdOri': 104, 'Part': PART_VERB, 'ModelVb': 4, 'ModelVbOri': 2, 'TipoVb': 0}
{'IdMeta': 15, 'IdOri': 105, 'Part': PART_VERB, 'ModelVb': 3, 'ModelVbOri': 3, 'TipoVb': 0}
{'IdMeta': 20, 'IdOri': 110, 'Part': PART_SUBS}
{'IdMeta': 21, 'IdOri': 111, 'Part': PART_SUBS}
{'IdMeta': 22, 'IdOri': 112, 'Part': PART_SUBS}
{'IdMeta': 23, 'IdOri': 113, 'Part': PART_SUBS}
{'IdMeta': 24, 'IdOri': 114, 'Part': PART_ADJ}
{'IdMeta': 25, 'IdOri': 115, 'Part': PART_SUBS}
{'IdMeta': 26, 'IdOri': 116, 'Part': PART_SUBS}
{'IdMeta': 27, 'IdOri': 117, 'Part': PART_SUBS}
{'IdMeta': 28, 'IdOri': 118, 'Part': PART_ART}
{'IdMeta': 29, 'IdOri': 119, 'Part': PART_SUBS}
{'IdMeta': 30, 'IdOri': 120, 'Part': PART_SUBSADJ}
{'IdMeta': 31, 'IdOri': 121, 'Part': PART_SUBSADJ}
{'IdMeta': 32, 'IdOri': 122, 'Part': PART_NOMPR}
{'IdMeta': 33, 'IdOri': 123, 'Part': PART_SUBS, 'ComprCon': True}
{'IdMeta': 34, 'IdOri': 124, 'Part': PART_SUBS}
{'IdMeta': 35, 'IdOri': 0, 'Part': PART_NOMPR}
{'IdMeta': 36, 'IdOri': 125, 'Part': PART_NROMA}
{'IdMeta': 37, 'IdOri': 0, 'Part': PART_VERB, 'ModelVb': 3}
{'IdMeta': 38, 'IdOri': 0, 'Part': PART_VERB, 'ModelVb': 1}
{'IdMeta': 40, 'IdOri': 0, 'Part': PART_DET}
{'IdMeta': 41, 'IdOri': 0, 'Part': PART_ADJ}
{'IdMeta': 42, 'IdOri': 126, 'Part': PART_PREP}
{'IdMeta': 43, 'IdOri': 0, 'Part': PART_PREP}
{'IdMeta': 44, 'IdOri': 0, 'Part': 263}
{'IdMeta': 45, 'IdOri': 0, 'Part': PART_SUBS}
{'IdMeta': 50, 'IdOri': 0, 'Part': PART_VERB, 'ModelVb': 5}
{'IdMeta': 51, 'IdOri': 130, 'Part': PART_VERB, 'ModelVb': 1, 'ModelVbOri': 5, 'TipoVb': 0}
{'IdMeta': 52, 'IdOri': 131, 'Part': PART_VERB, 'ModelVb': 1, 'ModelVbOri': 6, 'TipoVb': 0}
{'IdMeta': 53, 'IdOri': 132, 'Part': PART_VERB, 'ModelVb': 2, 'ModelVbOri': 7, 'TipoVb': 0}
{'IdMeta': 54, 'IdOri': 133, 'Part': PART_VERB, 'ModelVb': 1, 'ModelVbOri': 1, 'TipoVb': 0}
{'IdMeta': 55, 'IdOri': 134, 'Part': PART_VERB, 'ModelVb': 2, 'ModelVbOri': 1, 'TipoVb': 0}
{'IdMeta': 56, 'IdOri': 135, 'Part': PART_VERB, 'ModelVb': 1, 'ModelVbOri': 1, 'TipoVb': 0}
{'IdMeta': 57, 'IdOri': 0, 'Part': PART_VERB, 'ModelVb': 5}
{'IdMeta': 58, 'IdOri': 0, 'Part': PART_VERB, 'ModelVb': 8}
{'IdMeta': 59, 'IdOri': 0, 'Part': PART_VERB, 'ModelVb': 1}
{'IdMeta': 60, 'IdOri': 0, 'Part': PART_VERB, 'ModelVb': 9}
{'IdMeta': 61, 'IdOri': 0, 'Part': PART_VERB, 'ModelVb': 1}
{'IdMeta': 62, 'IdOri': 0, 'Part': PART_VERB, 'ModelVb': 10}
{'IdMeta': 63, 'IdOri': 0, 'Part': PART_VERB, 'ModelVb': 6}
{'IdMeta': 64, 'IdOri': 0, 'Part': PART_VERB, 'ModelVb': 1}
{'IdMeta': 65, 'IdOri': 136, 'Part': PART_VERB, 'ModelVb': 9, 'ModelVbOri': 8, 'TipoVb': 0}
{'IdMeta': 66, 'IdOri': 0, 'Part': PART_VERB, 'ModelVb': 1}
{'IdMeta': 67, 'IdOri': 0, 'Part': PART_VERB, 'ModelVb': 1}
{'IdMeta': 70, 'IdOri': 150, 'Part': PART_VERB, 'ModelVb': 1, 'ModelVbOri': 1, 'TipoVb': 0}
{'IdMeta': 71, 'IdOri': 151, 'Part': PART_VERB, 'ModelVb': 1, 'ModelVbOri': 1, 'TipoVb': 0}
{'IdMeta': 72, 'IdOri': 152, 'Part': PART_VERB, 'ModelVb': 1, 'ModelVbOri': 1, 'TipoVb': 0}
{'IdMeta': 73, 'IdOri': 153, 'Part': PART_VERB, 'ModelVb': 1, 'ModelVbOri': 1, 'TipoVb': 0}
{'IdMeta': 74, 'IdOri': 154, 'Part': PART_SUBSPREPA}
{'IdMeta': 75, 'IdOri': 155, 'Part': PART_SUBSPREPA}
{'IdMeta': 76, 'IdOri': 156, 'Part': PART_TOPOFI}
{'IdMeta': 77, 'IdOri': 157, 'Part': PART_TOP}
{'IdMeta': 90, 'IdOri': 161, 'Part': PART_TOP}
{'IdMeta': 91, 'IdOri': 162, 'Part': PART_SUBS}
{'IdMeta': 92, 'IdOri': 163, 'Part': PART_ADJ}
{'IdMeta': 78, 'IdOri': 158, 'Part': PART_ADV}
{'IdMeta': 79, 'IdOri': 159, 'Part': PART_SUBS}
{'IdMeta': 80, 'IdOri': 160, 'Part': PART_ADV}
)";

// Spanish forms by IdMeta and Flexio. Where Spanish does not mark the plural, both rows hold the
// same spelling, as with crisis. The plural mercados is filed under FLX_MPLUALT, matching mercats
// in kOriFlex, and not under FLX_MPLU. The numbers 34 (pa) and 79 (final) have no row, so their
// Catalan words are known but have no Spanish form to find here.
constexpr std::string_view kMetaFlex = R"(
{'IdMeta': 10, 'Flexio': 0, 'Veu': 'cantar'}
{'IdMeta': 11, 'Flexio': 0, 'Veu': 'dar'}
{'IdMeta': 12, 'Flexio': 0, 'Veu': 'comer'}
{'IdMeta': 13, 'Flexio': 0, 'Veu': 'ayudar'}
{'IdMeta': 14, 'Flexio': 0, 'Veu': 'ver'}
{'IdMeta': 15, 'Flexio': 0, 'Veu': 'haber'}
{'IdMeta': 20, 'Flexio': FLX_MSIN, 'Veu': 'hombre'}
{'IdMeta': 20, 'Flexio': FLX_MPLU, 'Veu': 'hombres'}
{'IdMeta': 21, 'Flexio': FLX_FSIN, 'Veu': 'abuela'}
{'IdMeta': 21, 'Flexio': FLX_FPLU, 'Veu': 'abuelas'}
{'IdMeta': 22, 'Flexio': FLX_FSIN, 'Veu': 'casa'}
{'IdMeta': 22, 'Flexio': FLX_FPLU, 'Veu': 'casas'}
{'IdMeta': 23, 'Flexio': FLX_FSIN, 'Veu': 'estima'}
{'IdMeta': 24, 'Flexio': FLX_MSIN, 'Veu': 'rápido'}
{'IdMeta': 24, 'Flexio': FLX_FSIN, 'Veu': 'rápida'}
{'IdMeta': 24, 'Flexio': FLX_MPLU, 'Veu': 'rápidos'}
{'IdMeta': 24, 'Flexio': FLX_FPLU, 'Veu': 'rápidas'}
{'IdMeta': 25, 'Flexio': FLX_MSIN, 'Veu': 'ministro'}
{'IdMeta': 26, 'Flexio': FLX_MSIN, 'Veu': 'café'}
{'IdMeta': 27, 'Flexio': FLX_FSIN, 'Veu': 'manzana'}
{'IdMeta': 27, 'Flexio': FLX_FPLU, 'Veu': 'manzanas'}
{'IdMeta': 28, 'Flexio': FLX_MSIN, 'Veu': 'el'}
{'IdMeta': 28, 'Flexio': FLX_FSIN, 'Veu': 'la'}
{'IdMeta': 28, 'Flexio': FLX_MPLU, 'Veu': 'los'}
{'IdMeta': 28, 'Flexio': FLX_FPLU, 'Veu': 'las'}
{'IdMeta': 29, 'Flexio': FLX_MSIN, 'Veu': 'norte'}
{'IdMeta': 30, 'Flexio': FLX_MSIN, 'Veu': 'americano'}
{'IdMeta': 31, 'Flexio': FLX_MSIN, 'Veu': 'norteamericano'}
{'IdMeta': 32, 'Flexio': 0, 'Veu': 'Juan'}
{'IdMeta': 33, 'Flexio': FLX_FSIN, 'Veu': 'crisis'}
{'IdMeta': 33, 'Flexio': FLX_FPLU, 'Veu': 'crisis'}
{'IdMeta': 35, 'Flexio': 0, 'Veu': 'Barcelona'}
{'IdMeta': 36, 'Flexio': 0, 'Veu': 'XXIII'}
{'IdMeta': 37, 'Flexio': 0, 'Veu': 'ir'}
{'IdMeta': 38, 'Flexio': FLX_FSIN, 'Veu': 'cantada'}
{'IdMeta': 40, 'Flexio': FLX_MSIN, 'Veu': 'este'}
{'IdMeta': 40, 'Flexio': FLX_FSIN, 'Veu': 'esta'}
{'IdMeta': 40, 'Flexio': FLX_MPLU, 'Veu': 'estos'}
{'IdMeta': 40, 'Flexio': FLX_FPLU, 'Veu': 'estas'}
{'IdMeta': 41, 'Flexio': FLX_MSIN, 'Veu': 'bonito'}
{'IdMeta': 41, 'Flexio': FLX_FSIN, 'Veu': 'bonita'}
{'IdMeta': 41, 'Flexio': FLX_MPLU, 'Veu': 'bonitos'}
{'IdMeta': 41, 'Flexio': FLX_FPLU, 'Veu': 'bonitas'}
{'IdMeta': 42, 'Flexio': 0, 'Veu': 'de'}
{'IdMeta': 43, 'Flexio': 0, 'Veu': 'en'}
{'IdMeta': 44, 'Flexio': 0, 'Veu': 'tras'}
{'IdMeta': 45, 'Flexio': 0, 'Veu': 'virus'}
{'IdMeta': 50, 'Flexio': 0, 'Veu': 'deber'}
{'IdMeta': 51, 'Flexio': 0, 'Veu': 'tomar'}
{'IdMeta': 52, 'Flexio': 0, 'Veu': 'necesitar'}
{'IdMeta': 53, 'Flexio': 0, 'Veu': 'suceder'}
{'IdMeta': 54, 'Flexio': 0, 'Veu': 'recordar'}
{'IdMeta': 55, 'Flexio': 0, 'Veu': 'encender'}
{'IdMeta': 56, 'Flexio': 0, 'Veu': 'picar'}
{'IdMeta': 57, 'Flexio': 0, 'Veu': 'hacer'}
{'IdMeta': 58, 'Flexio': 0, 'Veu': 'ser'}
{'IdMeta': 59, 'Flexio': 0, 'Veu': 'pasar'}
{'IdMeta': 60, 'Flexio': 0, 'Veu': 'tener'}
{'IdMeta': 65, 'Flexio': 0, 'Veu': 'tener'}
{'IdMeta': 66, 'Flexio': 0, 'Veu': 'usar'}
{'IdMeta': 67, 'Flexio': 0, 'Veu': 'sentar'}
{'IdMeta': 61, 'Flexio': 0, 'Veu': 'acordar'}
{'IdMeta': 62, 'Flexio': 0, 'Veu': 'poner'}
{'IdMeta': 63, 'Flexio': 0, 'Veu': 'aplaudir'}
{'IdMeta': 64, 'Flexio': 0, 'Veu': 'estar'}
{'IdMeta': 70, 'Flexio': 0, 'Veu': 'tardar'}
{'IdMeta': 71, 'Flexio': 0, 'Veu': 'llegar'}
{'IdMeta': 72, 'Flexio': 0, 'Veu': 'intentar'}
{'IdMeta': 73, 'Flexio': 0, 'Veu': 'tratar'}
{'IdMeta': 74, 'Flexio': FLX_FSIN, 'Veu': 'escuela'}
{'IdMeta': 74, 'Flexio': FLX_FPLU, 'Veu': 'escuelas'}
{'IdMeta': 75, 'Flexio': FLX_MSIN, 'Veu': 'mercado'}
{'IdMeta': 75, 'Flexio': FLX_MPLUALT, 'Veu': 'mercados'}
{'IdMeta': 76, 'Flexio': 0, 'Veu': 'Girona'}
{'IdMeta': 77, 'Flexio': FLX_MSIN, 'Veu': 'Japón'}
{'IdMeta': 90, 'Flexio': 0, 'Veu': 'Estima'}
{'IdMeta': 91, 'Flexio': FLX_FSIN, 'Veu': 'pila'}
{'IdMeta': 92, 'Flexio': FLX_MSIN, 'Veu': 'nuestro'}
{'IdMeta': 78, 'Flexio': 0, 'Veu': 'ayer'}
{'IdMeta': 80, 'Flexio': 0, 'Veu': 'rápidamente'}
)";

// Catalan weak pronouns. The keys with a hyphen are the forms written after a verb, and those with
// an apostrophe are in double quotes because single quotes would end the string early. In els and
// -los one Catalan form stands for two Spanish ones, los in VeuMeta and les in VeuMeta2. The pair
// in -m'ho becomes melo in one piece, since Spanish joins such pronouns to the end of the verb.
constexpr std::string_view kPron = R"(
{'Veu': "'m", 'Pos': 12, 'VeuMeta': 'me'}
{'Veu': '-li', 'Pos': 28, 'VeuMeta': 'le'}
{'Veu': '-lo', 'Pos': 20, 'VeuMeta': 'lo'}
{'Veu': '-los', 'Pos': 20, 'VeuMeta': 'los', 'VeuMeta2': 'les'}
{'Veu': "-m'ho", 'Pos': 28, 'VeuMeta': 'melo'}
{'Veu': "-n'hi", 'Pos': 28, 'VeuMeta': ''}
{'Veu': 'els', 'Pos': 35, 'VeuMeta': 'los', 'VeuMeta2': 'les'}
{'Veu': 'em', 'Pos': 34}
{'Veu': 'li', 'Pos': 35, 'VeuMeta': 'le'}
)";

// Groups for the first pass: the rows have no VeuCorr, the field that marks a correction for the
// second pass. A group may begin with a word that has a row of its own, as en la does with en, so
// the longer match must be kept apart from the shorter. The row for sense has no VeuMeta at all.
constexpr std::string_view kPronErr = R"(
{'Veu': "me l'", 'Pos': 32, 'VeuMeta': 'me lo'}
{'Veu': 'en', 'Pos': 32, 'VeuMeta': ''}
{'Veu': 'en la', 'Pos': 32, 'VeuMeta': 'la'}
{'Veu': 'ens', 'Pos': 32, 'VeuMeta': 'ens'}
{'Veu': 'li ho', 'Pos': 32, 'VeuMeta': 'se lo'}
{'Veu': 'ne ho', 'Pos': 32, 'VeuMeta': ''}
{'Veu': 'sense', 'Pos': 32}
{'Veu': 'us', 'Pos': 32, 'VeuMeta': 'os'}
)";

// Set phrases, filed under the IdOri of one of their words: all three hang from 126, de, even
// where de is the second word. The longer phrases end in de golpe and the short one gives de
// repente, so the output shows which was used. They also settle an ambiguous verb: canteu becomes
// cantáis and not cantad, tingues becomes tengas and not ten.
constexpr std::string_view kFrFetes = R"(
{'IdOri': 126, 'FrOri': 'de cop', 'FrMeta': 'de repente', 'TradCorr': LOC_TRAD}
{'IdOri': 126, 'FrOri': 'canteu de cop', 'FrMeta': 'cantáis de golpe', 'TradCorr': LOC_TRAD}
{'IdOri': 126, 'FrOri': 'tingues de cop', 'FrMeta': 'tengas de golpe', 'TradCorr': LOC_TRAD}
)";

// Translations kept apart from the main dictionary. The word casa is in both, as vivienda here and
// as casa in kMetaFlex, so the result tells which source was used; wasap is found only here.
constexpr std::string_view kPersonalTrad = R"(
{'VeuOri': 'cap-de-setmana', 'VeuMeta': 'fin de semana'}
{'VeuOri': 'casa', 'VeuMeta': 'vivienda'}
{'VeuOri': 'wasap', 'VeuMeta': 'mensaje'}
)";
// The word finde is in no other table, so a translation of it can come only from this one.
constexpr std::string_view kTemporalTrad = "{'VeuOri': 'finde', 'VeuMeta': 'fin de semana'}\n";

// Rule classes by word. Verbs are keyed by the Spanish infinitive: the class for arribar stands
// under llegar. The keys are not all Spanish, though: ràpida is the Catalan form, with its own
// class beside that of rápido. The key viaje occurs in no other table here.
constexpr std::string_view kRegles = R"(
{'PaClau': 'ayudar', 'Regla': 'a3'}
{'PaClau': 'final', 'Regla': 'a5'}
{'PaClau': 'intentar', 'Regla': 'de1'}
{'PaClau': 'llegar', 'Regla': 'vpa'}
{'PaClau': 'rápido', 'Regla': 'a2'}
{'PaClau': 'ràpida', 'Regla': 'est'}
{'PaClau': 'tardar', 'Regla': 'a1'}
{'PaClau': 'tratar', 'Regla': 'de3'}
{'PaClau': 'viaje', 'Regla': 'na'}
)";

}  // namespace

// The member tables_ is built before the body runs, so the modules below are initialised with the
// tables already in place.
CatalanDictionary::CatalanDictionary()
    : tables_({{"d_vbmodcas_ModelPersona", kVbModCas},
               {"d_vbmodval_ModelPersona", kVbModVal},
               {"i_oriflex_IdOriFlex", kOriFlex},
               {"i_metabas_IdMeta", kMetaBas},
               {"i_metaflex_IdMetaFlex", kMetaFlex},
               {"i_pron_VeuPos", kPron},
               {"i_regles_PaClauRegla", kRegles},
               {"i_pronerr_VeuPos", kPronErr},
               {"i_frfetes_IdOri", kFrFetes},
               {"p_personaltradi_VeuOri", kPersonalTrad},
               {"p_temporaltradi_VeuOri", kTemporalTrad}},
              host::zungl.dtrvalcas) {
  zungen::ini();
  zuncorr::ini();
  // Cleared before ini() so that hooks from an earlier test are gone and those that ini() sets are
  // kept; the same order is used for zuntradi below.
  zuntrad::late = zuntrad::LateBound{};
  zuntrad::ini();
  zuntrad2::ini();
  zunloc::ini();
  zuntradi::late = LateBound{};
  zuntradi::ini();
  // The options are globals that a test may change, so each is given a known value here. They come
  // after the ini() calls, so these values win over anything set there.
  host::Zungl& z = host::zungl;
  z.optnoptimo = host::optstandard;
  z.optnformal = host::optformal;
  z.optnpdes = 0;
  z.optpades = 0;
  z.optnotradint = false;
  z.optnotradini = "<<";
  z.optnotradfi = ">>";
  z.ctvnivel = host::CTV_QUALITAT;
  // Counters and lists that grow during a translation start from zero; otherwise the result of one
  // test would depend on those run before it.
  z.npaldesco = 0;
  z.colval.clear();
  zuntrad2::tr3ListaPals.clear();
}

// Runs before tables_ is destroyed, so the hooks are dropped while the tables still exist. The
// options and lists are left as they are, because the next constructor sets them again.
CatalanDictionary::~CatalanDictionary() {
  zuntradi::late = LateBound{};
  zuntrad::late = zuntrad::LateBound{};
}

// Shared first step of the three runners below. The order matters: the words must be in the host
// before the cursor reads one, and the window is filled from the cursor's position.
void CatalanTest::Load(std::string_view text) {
  host_.Load(text);
  zungen::DamePalabra(0);
  zuncorr::CoInfCompl();
}

// Both options are passed on as they come, so an unset value stays distinct from false. Whatever
// TradMeci returns is ignored: the test judges by the text, rendered here without the cursor mark.
std::string CatalanTest::Translate(std::string_view text, std::optional<bool> LlDesdeRegla,
                                   std::optional<bool> esvb) {
  Load(text);
  TradMeci(LlDesdeRegla, esvb);
  return host_.Render();
}

// Takes the text through the driver and not through one step, so several parts of the first pass
// can act on the result.
std::string CatalanTest::Run(std::string_view text) {
  Load(text);
  zuntrad::Trad();
  return host_.Render();
}

// Returns the rule's answer together with the text and cursor. The text is rendered even when the
// rule returns false, so a test can also check that a rule which declined left the words and the
// cursor alone.
std::pair<bool, std::string> CatalanTest::Apply(bool (*rule)(), std::string_view text) {
  Load(text);
  // Called on its own line so that the rule has finished its changes before the text is rendered.
  const bool handled = rule();
  return {handled, host_.Render(true)};
}

}  // namespace zuntradi::testing
