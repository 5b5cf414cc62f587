/*
 * Supplies a small Spanish-Catalan dictionary, written as literal table rows, and hands it to the
 * translation fixture so that idiom tests run on a known vocabulary. The tables join by number: a
 * Spanish form gives an IdOri, the lemma table turns that into an IdMeta, and the Catalan forms
 * are filed under that IdMeta with a matching Flexio. Thus casas is 213 with FLX_FPLU, lemma 513,
 * and comes out as cases. Verbs take a further step through two ending tables, ModelVbOri choosing
 * the Spanish model and ModelVb the Catalan one. A new word therefore needs rows in several tables
 * that agree on their numbers.
 */
#include "idiom_dictionary.h"

#include "dictionary_fixture.h"

#include "host/constants.h"
#include "host/wordlist.h"
#include "host/zungl.h"
#include "zuncorr/window.h"
#include "zungen/cursor.h"
#include "zuntrad/bindings.h"
#include "zuntrad/driver.h"
#include "zuntrad2/pending.h"

namespace zuntrad::testing {
namespace {

// Spanish verb models.
constexpr std::string_view kVbModCas = R"(
{'Model': 1, 'Persona': 'INF', 'Termin': 'ar'}
{'Model': 1, 'Persona': 'PRI1', 'Termin': 'o'}
{'Model': 1, 'Persona': 'PRI3', 'Termin': 'a'}
{'Model': 1, 'Persona': 'PRI6', 'Termin': 'an'}
{'Model': 1, 'Persona': 'PPS1', 'Termin': 'é'}
{'Model': 1, 'Persona': 'PPS3', 'Termin': 'ó'}
{'Model': 1, 'Persona': 'PPS6', 'Termin': 'aron'}
{'Model': 1, 'Persona': 'PART1', 'Termin': 'ado'}
{'Model': 1, 'Persona': 'PART2', 'Termin': 'ada'}
{'Model': 1, 'Persona': 'GER', 'Termin': 'ando'}
{'Model': 1, 'Persona': 'IMP2', 'Termin': 'a'}
{'Model': 2, 'Persona': 'INF', 'Termin': 'er'}
{'Model': 2, 'Persona': 'PRI1', 'Termin': 'o'}
{'Model': 2, 'Persona': 'PRI3', 'Termin': 'e'}
{'Model': 2, 'Persona': 'PRI6', 'Termin': 'en'}
{'Model': 2, 'Persona': 'PART1', 'Termin': 'ido'}
{'Model': 2, 'Persona': 'PART2', 'Termin': 'ida'}
{'Model': 3, 'Persona': 'INF', 'Termin': 'ir'}
{'Model': 3, 'Persona': 'PRI3', 'Termin': 'e'}
{'Model': 5, 'Persona': 'INF', 'Termin': 'aber'}
{'Model': 5, 'Persona': 'PRI1', 'Termin': 'e'}
{'Model': 5, 'Persona': 'PRI3', 'Termin': 'a'}
{'Model': 5, 'Persona': 'PRI3#', 'Termin': 'ay'}
{'Model': 5, 'Persona': 'PRI4', 'Termin': 'emos'}
{'Model': 5, 'Persona': 'PPS3', 'Termin': 'ubo'}
{'Model': 7, 'Persona': 'INF', 'Termin': 'ener'}
{'Model': 7, 'Persona': 'PRI1', 'Termin': 'engo'}
{'Model': 7, 'Persona': 'PRI3', 'Termin': 'iene'}
{'Model': 7, 'Persona': 'PRI4', 'Termin': 'enemos'}
{'Model': 8, 'Persona': 'INF', 'Termin': 'ordar'}
{'Model': 8, 'Persona': 'PRI1', 'Termin': 'uerdo'}
{'Model': 8, 'Persona': 'PRI3', 'Termin': 'uerda'}
{'Model': 8, 'Persona': 'PRI6', 'Termin': 'uerdan'}
{'Model': 8, 'Persona': 'PPS6', 'Termin': 'ordaron'}
{'Model': 10, 'Persona': 'INF', 'Termin': 'ar'}
{'Model': 10, 'Persona': 'PRI1', 'Termin': 'oy'}
{'Model': 10, 'Persona': 'PRI3', 'Termin': 'a'}
{'Model': 10, 'Persona': 'PPS1', 'Termin': 'i'}
{'Model': 10, 'Persona': 'PPS3', 'Termin': 'io'}
{'Model': 10, 'Persona': 'PPS4', 'Termin': 'imos'}
{'Model': 10, 'Persona': 'IMP2', 'Termin': 'a'}
{'Model': 11, 'Persona': 'INF', 'Termin': 'ormir'}
{'Model': 11, 'Persona': 'PRI3', 'Termin': 'uerme'}
{'Model': 13, 'Persona': 'INF', 'Termin': 'erer'}
{'Model': 13, 'Persona': 'PRI1', 'Termin': 'iero'}
{'Model': 13, 'Persona': 'PRI3', 'Termin': 'iere'}
{'Model': 14, 'Persona': 'INF', 'Termin': 'ser'}
{'Model': 14, 'Persona': 'PRI3', 'Termin': 'es'}
{'Model': 16, 'Persona': 'INF', 'Termin': 'ir'}
{'Model': 16, 'Persona': 'PRI1', 'Termin': 'voy'}
{'Model': 16, 'Persona': 'PRI3', 'Termin': 'va'}
{'Model': 16, 'Persona': 'PRI4', 'Termin': 'vamos'}
{'Model': 16, 'Persona': 'IMP4', 'Termin': 'vamos'}
{'Model': 16, 'Persona': 'PII2', 'Termin': 'ibas'}
{'Model': 16, 'Persona': 'PII3', 'Termin': 'iba'}
{'Model': 16, 'Persona': 'PPS3', 'Termin': 'fue'}
{'Model': 30, 'Persona': 'INF', 'Termin': 'ontar'}
{'Model': 30, 'Persona': 'PRI1', 'Termin': 'uento'}
{'Model': 30, 'Persona': 'PRI3', 'Termin': 'uenta'}
{'Model': 30, 'Persona': 'PPS3', 'Termin': 'ontó'}
{'Model': 31, 'Persona': 'INF', 'Termin': 'errar'}
{'Model': 31, 'Persona': 'PRI3', 'Termin': 'ierra'}
{'Model': 31, 'Persona': 'IMP2', 'Termin': 'ierra'}
{'Model': 31, 'Persona': 'PPS3', 'Termin': 'erró'}
{'Model': 32, 'Persona': 'INF', 'Termin': 'orcer'}
{'Model': 32, 'Persona': 'PPS3', 'Termin': 'orció'}
{'Model': 33, 'Persona': 'INF', 'Termin': 'oner'}
{'Model': 33, 'Persona': 'PRI3', 'Termin': 'one'}
{'Model': 33, 'Persona': 'PPS3', 'Termin': 'uso'}
{'Model': 34, 'Persona': 'INF', 'Termin': 'oler'}
{'Model': 34, 'Persona': 'PRI3', 'Termin': 'uele'}
{'Model': 34, 'Persona': 'PRI6', 'Termin': 'uelen'}
{'Model': 35, 'Persona': 'INF', 'Termin': 'ecer'}
{'Model': 35, 'Persona': 'PRI1', 'Termin': 'ezco'}
{'Model': 35, 'Persona': 'PRI3', 'Termin': 'ece'}
{'Model': 35, 'Persona': 'PRI4', 'Termin': 'ecemos'}
{'Model': 35, 'Persona': 'PPS3', 'Termin': 'eció'}
{'Model': 35, 'Persona': 'PII1', 'Termin': 'ecía'}
{'Model': 35, 'Persona': 'PII3', 'Termin': 'ecía'}
{'Model': 35, 'Persona': 'GER', 'Termin': 'eciendo'}
)";

// Catalan verb models.
constexpr std::string_view kVbModVal = R"(
{'Model': 1, 'Persona': 'INF', 'Termin': 'ar'}
{'Model': 1, 'Persona': 'PRI1', 'Termin': 'o'}
{'Model': 1, 'Persona': 'PRI3', 'Termin': 'a'}
{'Model': 1, 'Persona': 'PRI4', 'Termin': 'em'}
{'Model': 1, 'Persona': 'PRI6', 'Termin': 'en'}
{'Model': 1, 'Persona': 'PPS1', 'Termin': 'í'}
{'Model': 1, 'Persona': 'PPS3', 'Termin': 'à'}
{'Model': 1, 'Persona': 'PPS4', 'Termin': 'àrem'}
{'Model': 1, 'Persona': 'PPS6', 'Termin': 'aren'}
{'Model': 1, 'Persona': 'PART1', 'Termin': 'at'}
{'Model': 1, 'Persona': 'PART2', 'Termin': 'ada'}
{'Model': 1, 'Persona': 'GER', 'Termin': 'ant'}
{'Model': 1, 'Persona': 'IMP2', 'Termin': 'a'}
{'Model': 1, 'Persona': 'FS1', 'Termin': 'aré'}
{'Model': 1, 'Persona': 'FS3', 'Termin': 'arà'}
{'Model': 1, 'Persona': 'FS4', 'Termin': 'arem'}
{'Model': 1, 'Persona': 'CS2', 'Termin': 'aries'}
{'Model': 1, 'Persona': 'CS3', 'Termin': 'aria'}
{'Model': 1, 'Persona': 'PII1', 'Termin': 'ava'}
{'Model': 1, 'Persona': 'PII3', 'Termin': 'ava'}
{'Model': 2, 'Persona': 'INF', 'Termin': 'aver'}
{'Model': 2, 'Persona': 'PRI1', 'Termin': 'e'}
{'Model': 2, 'Persona': 'PRI3', 'Termin': 'a'}
{'Model': 2, 'Persona': 'PRI4', 'Termin': 'em'}
{'Model': 2, 'Persona': 'PPS3', 'Termin': 'agué'}
{'Model': 2, 'Persona': 'PRS3', 'Termin': 'agi'}
{'Model': 2, 'Persona': 'FS3', 'Termin': 'aurà'}
{'Model': 3, 'Persona': 'INF', 'Termin': 'enir'}
{'Model': 3, 'Persona': 'PRI1', 'Termin': 'inc'}
{'Model': 3, 'Persona': 'PRI3', 'Termin': 'é'}
{'Model': 3, 'Persona': 'PRI4', 'Termin': 'enim'}
{'Model': 5, 'Persona': 'INF', 'Termin': 'indre'}
{'Model': 5, 'Persona': 'PRI1', 'Termin': 'inc'}
{'Model': 5, 'Persona': 'PRI3', 'Termin': 'é'}
{'Model': 5, 'Persona': 'PRI4', 'Termin': 'enim'}
{'Model': 7, 'Persona': 'INF', 'Termin': 'er'}
{'Model': 7, 'Persona': 'PRI1', 'Termin': 'aig'}
{'Model': 7, 'Persona': 'PRI3', 'Termin': 'a'}
{'Model': 7, 'Persona': 'PPS1', 'Termin': 'iu'}
{'Model': 7, 'Persona': 'PPS3', 'Termin': 'éu'}
{'Model': 7, 'Persona': 'PRI6', 'Termin': 'an'}
{'Model': 8, 'Persona': 'INF', 'Termin': 'ur'}
{'Model': 8, 'Persona': 'PRI1', 'Termin': 'uc'}
{'Model': 8, 'Persona': 'PRI3', 'Termin': 'uu'}
{'Model': 10, 'Persona': 'INF', 'Termin': 'ure'}
{'Model': 10, 'Persona': 'PRI3', 'Termin': 'u'}
{'Model': 11, 'Persona': 'INF', 'Termin': 'oler'}
{'Model': 11, 'Persona': 'PRI1', 'Termin': 'ull'}
{'Model': 11, 'Persona': 'PRI3', 'Termin': 'ol'}
{'Model': 13, 'Persona': 'INF', 'Termin': 'ortir'}
{'Model': 13, 'Persona': 'PRI3', 'Termin': 'urt'}
{'Model': 14, 'Persona': 'INF', 'Termin': 'ser'}
{'Model': 14, 'Persona': 'PRI3', 'Termin': 'és'}
{'Model': 15, 'Persona': 'INF', 'Termin': 'ir'}
{'Model': 16, 'Persona': 'INF', 'Termin': 'anar'}
{'Model': 16, 'Persona': 'PRI3', 'Termin': 'va'}
{'Model': 16, 'Persona': 'PPS3', 'Termin': 'anà'}
{'Model': 36, 'Persona': 'INF', 'Termin': 'éixer'}
{'Model': 36, 'Persona': 'PRI3', 'Termin': 'eix'}
{'Model': 37, 'Persona': 'INF', 'Termin': 'oldre'}
{'Model': 37, 'Persona': 'PRI3', 'Termin': 'ol'}
)";

// Spanish forms, one entry each from 200 on.
constexpr std::string_view kOriFlex = R"(
{'IdOri': 200, 'Flexio': 0, 'VeuOri': 'llevar'}
{'IdOri': 201, 'Flexio': 0, 'VeuOri': 'bajar'}
{'IdOri': 202, 'Flexio': 0, 'VeuOri': 'cruzar'}
{'IdOri': 203, 'Flexio': 0, 'VeuOri': 'acordar'}
{'IdOri': 204, 'Flexio': 0, 'VeuOri': 'dar'}
{'IdOri': 205, 'Flexio': 0, 'VeuOri': 'dormir'}
{'IdOri': 206, 'Flexio': 0, 'VeuOri': 'haber'}
{'IdOri': 207, 'Flexio': 0, 'VeuOri': 'tener'}
{'IdOri': 208, 'Flexio': 0, 'VeuOri': 'comer'}
{'IdOri': 209, 'Flexio': 0, 'VeuOri': 'ver'}
{'IdOri': 210, 'Flexio': 0, 'VeuOri': 'salir'}
{'IdOri': 211, 'Flexio': 0, 'VeuOri': 'querer'}
{'IdOri': 212, 'Flexio': 0, 'VeuOri': 'ser'}
{'IdOri': 213, 'Flexio': FLX_FSIN, 'VeuOri': 'casa'}
{'IdOri': 213, 'Flexio': FLX_FPLU, 'VeuOri': 'casas'}
{'IdOri': 214, 'Flexio': FLX_MSIN, 'VeuOri': 'amigo'}
{'IdOri': 214, 'Flexio': FLX_MPLU, 'VeuOri': 'amigos'}
{'IdOri': 215, 'Flexio': FLX_FSIN, 'VeuOri': 'amiga'}
{'IdOri': 215, 'Flexio': FLX_FPLU, 'VeuOri': 'amigas'}
{'IdOri': 216, 'Flexio': FLX_MSIN, 'VeuOri': 'libro'}
{'IdOri': 216, 'Flexio': FLX_MPLU, 'VeuOri': 'libros'}
{'IdOri': 217, 'Flexio': FLX_FSIN, 'VeuOri': 'hora'}
{'IdOri': 218, 'Flexio': FLX_FSIN, 'VeuOri': 'razón'}
{'IdOri': 219, 'Flexio': FLX_FSIN, 'VeuOri': 'persiana'}
{'IdOri': 220, 'Flexio': FLX_FPLU, 'VeuOri': 'escaleras'}
{'IdOri': 221, 'Flexio': FLX_MSIN, 'VeuOri': 'niño'}
{'IdOri': 222, 'Flexio': FLX_FSIN, 'VeuOri': 'niña'}
{'IdOri': 223, 'Flexio': FLX_MSIN, 'VeuOri': 'asco'}
{'IdOri': 224, 'Flexio': FLX_MSIN, 'VeuOri': 'paseo'}
{'IdOri': 225, 'Flexio': FLX_FSIN, 'VeuOri': 'cuenta'}
{'IdOri': 226, 'Flexio': FLX_MSIN, 'VeuOri': 'coche'}
{'IdOri': 226, 'Flexio': FLX_MPLU, 'VeuOri': 'coches'}
{'IdOri': 227, 'Flexio': FLX_MSIN, 'VeuOri': 'dinero'}
{'IdOri': 228, 'Flexio': FLX_MSIN, 'VeuOri': 'tiempo'}
{'IdOri': 229, 'Flexio': FLX_MSIN, 'VeuOri': 'cabo'}
{'IdOri': 230, 'Flexio': FLX_FSIN, 'VeuOri': 'plaza'}
{'IdOri': 231, 'Flexio': FLX_MSIN, 'VeuOri': 'bonito'}
{'IdOri': 231, 'Flexio': FLX_FSIN, 'VeuOri': 'bonita'}
{'IdOri': 232, 'Flexio': 0, 'VeuOri': 'gran'}
{'IdOri': 233, 'Flexio': FLX_FSIN, 'VeuOri': 'vieja'}
{'IdOri': 233, 'Flexio': FLX_FPLU, 'VeuOri': 'viejas'}
{'IdOri': 234, 'Flexio': FLX_MSIN, 'VeuOri': 'son'}
{'IdOri': 235, 'Flexio': 0, 'VeuOri': 'no'}
{'IdOri': 236, 'Flexio': 0, 'VeuOri': 'bien'}
{'IdOri': 237, 'Flexio': 0, 'VeuOri': 'sin'}
{'IdOri': 238, 'Flexio': FLX_MSIN, 'VeuOri': 'mucho'}
{'IdOri': 238, 'Flexio': FLX_FSIN, 'VeuOri': 'mucha'}
{'IdOri': 238, 'Flexio': FLX_MPLU, 'VeuOri': 'muchos'}
{'IdOri': 238, 'Flexio': FLX_FPLU, 'VeuOri': 'muchas'}
{'IdOri': 239, 'Flexio': FLX_MSIN, 'VeuOri': 'poco'}
{'IdOri': 240, 'Flexio': FLX_FSIN, 'VeuOri': 'agua'}
{'IdOri': 241, 'Flexio': 0, 'VeuOri': 'antes'}
{'IdOri': 242, 'Flexio': 0, 'VeuOri': 'nunca'}
{'IdOri': 243, 'Flexio': 0, 'VeuOri': 'que'}
{'IdOri': 244, 'Flexio': 0, 'VeuOri': 'y'}
{'IdOri': 245, 'Flexio': 0, 'VeuOri': 'de'}
{'IdOri': 246, 'Flexio': 0, 'VeuOri': 'con'}
{'IdOri': 247, 'Flexio': 0, 'VeuOri': 'a'}
{'IdOri': 248, 'Flexio': 0, 'VeuOri': 'en'}
{'IdOri': 249, 'Flexio': FLX_MSIN, 'VeuOri': 'al'}
{'IdOri': 250, 'Flexio': FLX_MSIN, 'VeuOri': 'el'}
{'IdOri': 250, 'Flexio': FLX_MPLU, 'VeuOri': 'los'}
{'IdOri': 251, 'Flexio': FLX_FSIN, 'VeuOri': 'la'}
{'IdOri': 251, 'Flexio': FLX_FPLU, 'VeuOri': 'las'}
{'IdOri': 252, 'Flexio': FLX_MSIN, 'VeuOri': 'un'}
{'IdOri': 252, 'Flexio': FLX_FSIN, 'VeuOri': 'una'}
{'IdOri': 253, 'Flexio': 0, 'VeuOri': 'dos'}
{'IdOri': 254, 'Flexio': 0, 'VeuOri': 'me'}
{'IdOri': 255, 'Flexio': 0, 'VeuOri': 'se'}
{'IdOri': 256, 'Flexio': 0, 'VeuOri': 'nos'}
{'IdOri': 257, 'Flexio': FLX_MSIN, 'VeuOri': 'lo'}
{'IdOri': 258, 'Flexio': 0, 'VeuOri': 'deber'}
{'IdOri': 259, 'Flexio': 0, 'VeuOri': 'echar'}
{'IdOri': 260, 'Flexio': 0, 'VeuOri': 'ir'}
{'IdOri': 261, 'Flexio': FLX_MSIN, 'VeuOri': 'sol'}
{'IdOri': 262, 'Flexio': FLX_FSIN, 'VeuOri': 'sombra'}
{'IdOri': 300, 'Flexio': 0, 'VeuOri': 'contar'}
{'IdOri': 301, 'Flexio': 0, 'VeuOri': 'pegar'}
{'IdOri': 302, 'Flexio': 0, 'VeuOri': 'estorbar'}
{'IdOri': 303, 'Flexio': 0, 'VeuOri': 'cerrar'}
{'IdOri': 304, 'Flexio': 0, 'VeuOri': 'torcer'}
{'IdOri': 305, 'Flexio': 0, 'VeuOri': 'poner'}
{'IdOri': 306, 'Flexio': 0, 'VeuOri': 'doler'}
{'IdOri': 307, 'Flexio': 0, 'VeuOri': 'chantajear'}
{'IdOri': 308, 'Flexio': 0, 'VeuOri': 'parecer'}
{'IdOri': 309, 'Flexio': FLX_FSIN, 'VeuOri': 'marcha'}
{'IdOri': 310, 'Flexio': FLX_MSIN, 'VeuOri': 'conocimiento'}
{'IdOri': 311, 'Flexio': FLX_MPLU, 'VeuOri': 'ojos'}
{'IdOri': 312, 'Flexio': FLX_MSIN, 'VeuOri': 'pie'}
{'IdOri': 314, 'Flexio': FLX_FSIN, 'VeuOri': 'mentira'}
{'IdOri': 315, 'Flexio': FLX_FSIN, 'VeuOri': 'duda'}
{'IdOri': 316, 'Flexio': FLX_MSIN, 'VeuOri': 'problema'}
{'IdOri': 316, 'Flexio': FLX_MPLU, 'VeuOri': 'problemas'}
{'IdOri': 317, 'Flexio': 0, 'VeuOri': 'le'}
{'IdOri': 318, 'Flexio': 0, 'VeuOri': 'aquí'}
)";

// The Catalan lemma of each entry from 500 on; then the Catalan verbs
// that only the rules choose (and the adjective dur, before the verb), and
// the pronouns me, se, te as Catalan writes them before some groups.
constexpr std::string_view kMetaBas = R"(
{'IdMeta': 500, 'IdOri': 200, 'Part': PART_VERB, 'ModelVb': 1, 'ModelVbOri': 1}
{'IdMeta': 501, 'IdOri': 201, 'Part': PART_VERB, 'ModelVb': 1, 'ModelVbOri': 1}
{'IdMeta': 502, 'IdOri': 202, 'Part': PART_VERB, 'ModelVb': 1, 'ModelVbOri': 1}
{'IdMeta': 503, 'IdOri': 203, 'Part': PART_VERB, 'ModelVb': 1, 'ModelVbOri': 8}
{'IdMeta': 504, 'IdOri': 204, 'Part': PART_VERB, 'ModelVb': 1, 'ModelVbOri': 10}
{'IdMeta': 505, 'IdOri': 205, 'Part': PART_VERB, 'ModelVb': 15, 'ModelVbOri': 11}
{'IdMeta': 506, 'IdOri': 206, 'Part': PART_VERB, 'ModelVb': 2, 'ModelVbOri': 5}
{'IdMeta': 507, 'IdOri': 207, 'Part': PART_VERB, 'ModelVb': 3, 'ModelVbOri': 7}
{'IdMeta': 508, 'IdOri': 208, 'Part': PART_VERB, 'ModelVb': 1, 'ModelVbOri': 2}
{'IdMeta': 509, 'IdOri': 209, 'Part': PART_VERB, 'ModelVb': 10, 'ModelVbOri': 2}
{'IdMeta': 510, 'IdOri': 210, 'Part': PART_VERB, 'ModelVb': 13, 'ModelVbOri': 3}
{'IdMeta': 511, 'IdOri': 211, 'Part': PART_VERB, 'ModelVb': 11, 'ModelVbOri': 13}
{'IdMeta': 512, 'IdOri': 212, 'Part': PART_VERB, 'ModelVb': 14, 'ModelVbOri': 14}
{'IdMeta': 513, 'IdOri': 213, 'Part': PART_SUBS}
{'IdMeta': 514, 'IdOri': 214, 'Part': PART_SUBS}
{'IdMeta': 515, 'IdOri': 215, 'Part': PART_SUBS}
{'IdMeta': 516, 'IdOri': 216, 'Part': PART_SUBS}
{'IdMeta': 517, 'IdOri': 217, 'Part': PART_SUBS}
{'IdMeta': 518, 'IdOri': 218, 'Part': PART_SUBS}
{'IdMeta': 519, 'IdOri': 219, 'Part': PART_SUBS}
{'IdMeta': 520, 'IdOri': 220, 'Part': PART_SUBS}
{'IdMeta': 521, 'IdOri': 221, 'Part': PART_SUBS}
{'IdMeta': 522, 'IdOri': 222, 'Part': PART_SUBS}
{'IdMeta': 523, 'IdOri': 223, 'Part': PART_SUBS}
{'IdMeta': 524, 'IdOri': 224, 'Part': PART_SUBS}
{'IdMeta': 525, 'IdOri': 225, 'Part': PART_SUBS}
{'IdMeta': 526, 'IdOri': 226, 'Part': PART_SUBS}
{'IdMeta': 527, 'IdOri': 227, 'Part': PART_SUBS}
{'IdMeta': 528, 'IdOri': 228, 'Part': PART_SUBS}
{'IdMeta': 529, 'IdOri': 229, 'Part': PART_SUBS}
{'IdMeta': 530, 'IdOri': 230, 'Part': PART_SUBS}
{'IdMeta': 531, 'IdOri': 231, 'Part': PART_ADJ}
{'IdMeta': 532, 'IdOri': 232, 'Part': PART_ADJ}
{'IdMeta': 533, 'IdOri': 233, 'Part': PART_SUBSADJ}
{'IdMeta': 534, 'IdOri': 234, 'Part': PART_SUBS}
{'IdMeta': 535, 'IdOri': 235, 'Part': PART_ADV}
{'IdMeta': 536, 'IdOri': 236, 'Part': PART_ADV}
{'IdMeta': 537, 'IdOri': 237, 'Part': PART_PREP}
{'IdMeta': 538, 'IdOri': 238, 'Part': PART_DET}
{'IdMeta': 539, 'IdOri': 239, 'Part': PART_DET}
{'IdMeta': 540, 'IdOri': 240, 'Part': PART_SUBS}
{'IdMeta': 541, 'IdOri': 241, 'Part': PART_ADV}
{'IdMeta': 542, 'IdOri': 242, 'Part': PART_ADV}
{'IdMeta': 543, 'IdOri': 243, 'Part': PART_CONJ}
{'IdMeta': 544, 'IdOri': 244, 'Part': PART_CONJ}
{'IdMeta': 545, 'IdOri': 245, 'Part': PART_PREP}
{'IdMeta': 546, 'IdOri': 246, 'Part': PART_PREP}
{'IdMeta': 547, 'IdOri': 247, 'Part': PART_PREP}
{'IdMeta': 548, 'IdOri': 248, 'Part': PART_PREP}
{'IdMeta': 549, 'IdOri': 249, 'Part': PART_CONTR}
{'IdMeta': 550, 'IdOri': 250, 'Part': PART_ART}
{'IdMeta': 551, 'IdOri': 251, 'Part': PART_ART}
{'IdMeta': 552, 'IdOri': 252, 'Part': PART_DET}
{'IdMeta': 553, 'IdOri': 253, 'Part': PART_DET}
{'IdMeta': 554, 'IdOri': 254, 'Part': PART_PRON}
{'IdMeta': 555, 'IdOri': 255, 'Part': PART_PRON}
{'IdMeta': 556, 'IdOri': 256, 'Part': PART_PRON}
{'IdMeta': 557, 'IdOri': 257, 'Part': PART_PRON}
{'IdMeta': 558, 'IdOri': 0, 'Part': PART_ADJ}
{'IdMeta': 559, 'IdOri': 0, 'Part': PART_VERB, 'ModelVb': 1}
{'IdMeta': 560, 'IdOri': 0, 'Part': PART_VERB, 'ModelVb': 1}
{'IdMeta': 561, 'IdOri': 0, 'Part': PART_VERB, 'ModelVb': 1}
{'IdMeta': 562, 'IdOri': 0, 'Part': PART_VERB, 'ModelVb': 1}
{'IdMeta': 563, 'IdOri': 0, 'Part': PART_VERB, 'ModelVb': 1}
{'IdMeta': 564, 'IdOri': 0, 'Part': PART_VERB, 'ModelVb': 1}
{'IdMeta': 565, 'IdOri': 0, 'Part': PART_VERB, 'ModelVb': 1}
{'IdMeta': 566, 'IdOri': 0, 'Part': PART_VERB, 'ModelVb': 1}
{'IdMeta': 567, 'IdOri': 0, 'Part': PART_VERB, 'ModelVb': 1}
{'IdMeta': 568, 'IdOri': 0, 'Part': PART_VERB, 'ModelVb': 8}
{'IdMeta': 569, 'IdOri': 0, 'Part': PART_VERB, 'ModelVb': 5}
{'IdMeta': 570, 'IdOri': 0, 'Part': PART_VERB, 'ModelVb': 7}
{'IdMeta': 571, 'IdOri': 0, 'Part': PART_VERB, 'ModelVb': 15}
{'IdMeta': 572, 'IdOri': 0, 'Part': PART_VERB, 'ModelVb': 15}
{'IdMeta': 573, 'IdOri': 0, 'Part': PART_PRON}
{'IdMeta': 574, 'IdOri': 0, 'Part': PART_PRON}
{'IdMeta': 575, 'IdOri': 0, 'Part': PART_PRON}
{'IdMeta': 576, 'IdOri': 258, 'Part': PART_VERB, 'ModelVb': 10, 'ModelVbOri': 2}
{'IdMeta': 577, 'IdOri': 259, 'Part': PART_VERB, 'ModelVb': 1, 'ModelVbOri': 1}
{'IdMeta': 578, 'IdOri': 0, 'Part': PART_VERB, 'ModelVb': 1}
{'IdMeta': 579, 'IdOri': 0, 'Part': PART_VERB, 'ModelVb': 1}
{'IdMeta': 580, 'IdOri': 0, 'Part': PART_VERB, 'ModelVb': 1}
{'IdMeta': 581, 'IdOri': 260, 'Part': PART_VERB, 'ModelVb': 16, 'ModelVbOri': 16}
{'IdMeta': 600, 'IdOri': 300, 'Part': PART_VERB, 'ModelVb': 1, 'ModelVbOri': 30}
{'IdMeta': 601, 'IdOri': 301, 'Part': PART_VERB, 'ModelVb': 1, 'ModelVbOri': 1}
{'IdMeta': 602, 'IdOri': 302, 'Part': PART_VERB, 'ModelVb': 1, 'ModelVbOri': 1}
{'IdMeta': 603, 'IdOri': 303, 'Part': PART_VERB, 'ModelVb': 1, 'ModelVbOri': 31}
{'IdMeta': 604, 'IdOri': 304, 'Part': PART_VERB, 'ModelVb': 1, 'ModelVbOri': 32}
{'IdMeta': 605, 'IdOri': 305, 'Part': PART_VERB, 'ModelVb': 1, 'ModelVbOri': 33}
{'IdMeta': 606, 'IdOri': 306, 'Part': PART_VERB, 'ModelVb': 37, 'ModelVbOri': 34}
{'IdMeta': 607, 'IdOri': 307, 'Part': PART_VERB, 'ModelVb': 1, 'ModelVbOri': 1}
{'IdMeta': 608, 'IdOri': 308, 'Part': PART_VERB, 'ModelVb': 1, 'ModelVbOri': 35}
{'IdMeta': 609, 'IdOri': 309, 'Part': PART_SUBS}
{'IdMeta': 610, 'IdOri': 310, 'Part': PART_SUBS}
{'IdMeta': 611, 'IdOri': 311, 'Part': PART_SUBS}
{'IdMeta': 612, 'IdOri': 312, 'Part': PART_SUBS}
{'IdMeta': 614, 'IdOri': 314, 'Part': PART_SUBS}
{'IdMeta': 615, 'IdOri': 315, 'Part': PART_SUBS}
{'IdMeta': 616, 'IdOri': 316, 'Part': PART_SUBS}
{'IdMeta': 617, 'IdOri': 317, 'Part': PART_PRON}
{'IdMeta': 618, 'IdOri': 318, 'Part': PART_ADV}
{'IdMeta': 619, 'IdOri': 0, 'Part': PART_VERB, 'ModelVb': 1}
{'IdMeta': 620, 'IdOri': 0, 'Part': PART_VERB, 'ModelVb': 1}
{'IdMeta': 621, 'IdOri': 0, 'Part': PART_VERB, 'ModelVb': 1}
{'IdMeta': 622, 'IdOri': 0, 'Part': PART_VERB, 'ModelVb': 1}
{'IdMeta': 623, 'IdOri': 0, 'Part': PART_VERB, 'ModelVb': 1}
{'IdMeta': 624, 'IdOri': 0, 'Part': PART_VERB, 'ModelVb': 1}
{'IdMeta': 625, 'IdOri': 0, 'Part': PART_VERB, 'ModelVb': 36}
{'IdMeta': 626, 'IdOri': 261, 'Part': PART_SUBS}
{'IdMeta': 627, 'IdOri': 262, 'Part': PART_SUBS}
)";

// Catalan forms by IdMeta and Flexio. A verb has just its infinitive here, with Flexio 0, and it
// must end in the INF ending of its ModelVb, since the other endings replace that one: lleva is
// llev- plus PRI3 of Spanish model 1, lemma 500 is portar, and port- plus PRI3 of Catalan model 1
// gives porta. Under model 16 anar leaves no stem, so va is the whole form. Gender may change
// between the languages: cuenta is FLX_FSIN, yet compte has only a FLX_MSIN row. The same spelling
// may serve two lemmas, as dur does for adjective 558 and verb 568, so look rows up by number.
constexpr std::string_view kMetaFlex = R"(
{'IdMeta': 500, 'Flexio': 0, 'Veu': 'portar'}
{'IdMeta': 501, 'Flexio': 0, 'Veu': 'baixar'}
{'IdMeta': 502, 'Flexio': 0, 'Veu': 'creuar'}
{'IdMeta': 503, 'Flexio': 0, 'Veu': 'acordar'}
{'IdMeta': 504, 'Flexio': 0, 'Veu': 'donar'}
{'IdMeta': 505, 'Flexio': 0, 'Veu': 'dormir'}
{'IdMeta': 506, 'Flexio': 0, 'Veu': 'haver'}
{'IdMeta': 507, 'Flexio': 0, 'Veu': 'tenir'}
{'IdMeta': 508, 'Flexio': 0, 'Veu': 'menjar'}
{'IdMeta': 509, 'Flexio': 0, 'Veu': 'veure'}
{'IdMeta': 510, 'Flexio': 0, 'Veu': 'sortir'}
{'IdMeta': 511, 'Flexio': 0, 'Veu': 'voler'}
{'IdMeta': 512, 'Flexio': 0, 'Veu': 'ser'}
{'IdMeta': 513, 'Flexio': FLX_FSIN, 'Veu': 'casa'}
{'IdMeta': 513, 'Flexio': FLX_FPLU, 'Veu': 'cases'}
{'IdMeta': 514, 'Flexio': FLX_MSIN, 'Veu': 'amic'}
{'IdMeta': 514, 'Flexio': FLX_MPLU, 'Veu': 'amics'}
{'IdMeta': 515, 'Flexio': FLX_FSIN, 'Veu': 'amiga'}
{'IdMeta': 515, 'Flexio': FLX_FPLU, 'Veu': 'amigues'}
{'IdMeta': 516, 'Flexio': FLX_MSIN, 'Veu': 'llibre'}
{'IdMeta': 516, 'Flexio': FLX_MPLU, 'Veu': 'llibres'}
{'IdMeta': 517, 'Flexio': FLX_FSIN, 'Veu': 'hora'}
{'IdMeta': 518, 'Flexio': FLX_FSIN, 'Veu': 'raó'}
{'IdMeta': 519, 'Flexio': FLX_FSIN, 'Veu': 'persiana'}
{'IdMeta': 520, 'Flexio': FLX_FSIN, 'Veu': 'escala'}
{'IdMeta': 520, 'Flexio': FLX_FPLU, 'Veu': 'escales'}
{'IdMeta': 521, 'Flexio': FLX_MSIN, 'Veu': 'nen'}
{'IdMeta': 522, 'Flexio': FLX_FSIN, 'Veu': 'nena'}
{'IdMeta': 523, 'Flexio': FLX_MSIN, 'Veu': 'fàstic'}
{'IdMeta': 524, 'Flexio': FLX_MSIN, 'Veu': 'passeig'}
{'IdMeta': 525, 'Flexio': FLX_MSIN, 'Veu': 'compte'}
{'IdMeta': 526, 'Flexio': FLX_MSIN, 'Veu': 'cotxe'}
{'IdMeta': 526, 'Flexio': FLX_MPLU, 'Veu': 'cotxes'}
{'IdMeta': 527, 'Flexio': FLX_MSIN, 'Veu': 'diner'}
{'IdMeta': 528, 'Flexio': FLX_MSIN, 'Veu': 'temps'}
{'IdMeta': 529, 'Flexio': FLX_MSIN, 'Veu': 'cap'}
{'IdMeta': 530, 'Flexio': FLX_FSIN, 'Veu': 'plaça'}
{'IdMeta': 531, 'Flexio': FLX_MSIN, 'Veu': 'bonic'}
{'IdMeta': 531, 'Flexio': FLX_FSIN, 'Veu': 'bonica'}
{'IdMeta': 532, 'Flexio': 0, 'Veu': 'gran'}
{'IdMeta': 533, 'Flexio': FLX_FSIN, 'Veu': 'vella'}
{'IdMeta': 533, 'Flexio': FLX_FPLU, 'Veu': 'velles'}
{'IdMeta': 534, 'Flexio': FLX_MSIN, 'Veu': 'so'}
{'IdMeta': 535, 'Flexio': 0, 'Veu': 'no'}
{'IdMeta': 536, 'Flexio': 0, 'Veu': 'bé'}
{'IdMeta': 537, 'Flexio': 0, 'Veu': 'sense'}
{'IdMeta': 538, 'Flexio': FLX_MSIN, 'Veu': 'molt'}
{'IdMeta': 538, 'Flexio': FLX_FSIN, 'Veu': 'molta'}
{'IdMeta': 538, 'Flexio': FLX_MPLU, 'Veu': 'molts'}
{'IdMeta': 538, 'Flexio': FLX_FPLU, 'Veu': 'moltes'}
{'IdMeta': 539, 'Flexio': FLX_MSIN, 'Veu': 'poc'}
{'IdMeta': 540, 'Flexio': FLX_FSIN, 'Veu': 'aigua'}
{'IdMeta': 541, 'Flexio': 0, 'Veu': 'abans'}
{'IdMeta': 542, 'Flexio': 0, 'Veu': 'mai'}
{'IdMeta': 543, 'Flexio': 0, 'Veu': 'que'}
{'IdMeta': 544, 'Flexio': 0, 'Veu': 'i'}
{'IdMeta': 545, 'Flexio': 0, 'Veu': 'de'}
{'IdMeta': 546, 'Flexio': 0, 'Veu': 'amb'}
{'IdMeta': 547, 'Flexio': 0, 'Veu': 'a'}
{'IdMeta': 548, 'Flexio': 0, 'Veu': 'en'}
{'IdMeta': 549, 'Flexio': FLX_MSIN, 'Veu': 'al'}
{'IdMeta': 550, 'Flexio': FLX_MSIN, 'Veu': 'el'}
{'IdMeta': 550, 'Flexio': FLX_MPLU, 'Veu': 'els'}
{'IdMeta': 551, 'Flexio': FLX_FSIN, 'Veu': 'la'}
{'IdMeta': 551, 'Flexio': FLX_FPLU, 'Veu': 'les'}
{'IdMeta': 552, 'Flexio': FLX_MSIN, 'Veu': 'un'}
{'IdMeta': 552, 'Flexio': FLX_FSIN, 'Veu': 'una'}
{'IdMeta': 553, 'Flexio': 0, 'Veu': 'dos'}
{'IdMeta': 554, 'Flexio': 0, 'Veu': 'em'}
{'IdMeta': 555, 'Flexio': 0, 'Veu': 'es'}
{'IdMeta': 556, 'Flexio': 0, 'Veu': 'ens'}
{'IdMeta': 557, 'Flexio': FLX_MSIN, 'Veu': 'el'}
{'IdMeta': 558, 'Flexio': FLX_MSIN, 'Veu': 'dur'}
{'IdMeta': 559, 'Flexio': 0, 'Veu': 'emportar'}
{'IdMeta': 560, 'Flexio': 0, 'Veu': 'comportar'}
{'IdMeta': 561, 'Flexio': 0, 'Veu': 'abaixar'}
{'IdMeta': 562, 'Flexio': 0, 'Veu': 'encreuar'}
{'IdMeta': 563, 'Flexio': 0, 'Veu': 'recordar'}
{'IdMeta': 564, 'Flexio': 0, 'Veu': 'adonar'}
{'IdMeta': 565, 'Flexio': 0, 'Veu': 'desbaratar'}
{'IdMeta': 566, 'Flexio': 0, 'Veu': 'traslladar'}
{'IdMeta': 567, 'Flexio': 0, 'Veu': 'pegar'}
{'IdMeta': 568, 'Flexio': 0, 'Veu': 'dur'}
{'IdMeta': 569, 'Flexio': 0, 'Veu': 'tindre'}
{'IdMeta': 570, 'Flexio': 0, 'Veu': 'fer'}
{'IdMeta': 571, 'Flexio': 0, 'Veu': 'adormir'}
{'IdMeta': 572, 'Flexio': 0, 'Veu': 'complir'}
{'IdMeta': 573, 'Flexio': 0, 'Veu': 'me'}
{'IdMeta': 574, 'Flexio': 0, 'Veu': 'se'}
{'IdMeta': 575, 'Flexio': 0, 'Veu': 'te'}
{'IdMeta': 576, 'Flexio': 0, 'Veu': 'deure'}
{'IdMeta': 577, 'Flexio': 0, 'Veu': 'tirar'}
{'IdMeta': 578, 'Flexio': 0, 'Veu': 'trobar'}
{'IdMeta': 579, 'Flexio': 0, 'Veu': 'arrencar'}
{'IdMeta': 580, 'Flexio': 0, 'Veu': 'arrancar'}
{'IdMeta': 581, 'Flexio': 0, 'Veu': 'anar'}
{'IdMeta': 600, 'Flexio': 0, 'Veu': 'explicar'}
{'IdMeta': 601, 'Flexio': 0, 'Veu': 'enganxar'}
{'IdMeta': 602, 'Flexio': 0, 'Veu': 'destorbar'}
{'IdMeta': 603, 'Flexio': 0, 'Veu': 'tancar'}
{'IdMeta': 604, 'Flexio': 0, 'Veu': 'torçar'}
{'IdMeta': 605, 'Flexio': 0, 'Veu': 'posar'}
{'IdMeta': 606, 'Flexio': 0, 'Veu': 'doldre'}
{'IdMeta': 607, 'Flexio': 0, 'Veu': 'xantatjar'}
{'IdMeta': 608, 'Flexio': 0, 'Veu': 'semblar'}
{'IdMeta': 609, 'Flexio': FLX_FSIN, 'Veu': 'marxa'}
{'IdMeta': 610, 'Flexio': FLX_MSIN, 'Veu': 'coneixement'}
{'IdMeta': 611, 'Flexio': FLX_MPLU, 'Veu': 'ulls'}
{'IdMeta': 612, 'Flexio': FLX_MSIN, 'Veu': 'peu'}
{'IdMeta': 614, 'Flexio': FLX_FSIN, 'Veu': 'mentida'}
{'IdMeta': 615, 'Flexio': FLX_MSIN, 'Veu': 'dubte'}
{'IdMeta': 616, 'Flexio': FLX_MSIN, 'Veu': 'problema'}
{'IdMeta': 616, 'Flexio': FLX_MPLU, 'Veu': 'problemes'}
{'IdMeta': 617, 'Flexio': 0, 'Veu': 'li'}
{'IdMeta': 618, 'Flexio': 0, 'Veu': 'aquí'}
{'IdMeta': 619, 'Flexio': 0, 'Veu': 'comptar'}
{'IdMeta': 620, 'Flexio': 0, 'Veu': 'aclucar'}
{'IdMeta': 621, 'Flexio': 0, 'Veu': 'girar'}
{'IdMeta': 622, 'Flexio': 0, 'Veu': 'engegar'}
{'IdMeta': 623, 'Flexio': 0, 'Veu': 'informar'}
{'IdMeta': 624, 'Flexio': 0, 'Veu': 'assemblar'}
{'IdMeta': 625, 'Flexio': 0, 'Veu': 'paréixer'}
{'IdMeta': 626, 'Flexio': FLX_MSIN, 'Veu': 'sol'}
{'IdMeta': 627, 'Flexio': FLX_FSIN, 'Veu': 'ombra'}
)";

// comer names what one goes off to do: a reflexive of ir's person before
// "a" and it is ir's (se va a comer).
constexpr std::string_view kRegles = R"(
{'PaClau': 'comer', 'Regla': 'ir1'}
)";

}  // namespace

// Pairs each literal with the name of the table it stands for. The end of a name tells which
// fields tell its rows apart, as ModelPersona does for Model and Persona, so a text put under the
// wrong name would have rows without the expected fields. The Spanish and Catalan verb tables are
// the easiest to swap, because their fields are the same and only the endings differ. The two
// pronoun entries come ready paired from their helpers, which is why they have no braces of their
// own. The literals are constexpr at namespace scope, so views of them stay valid for the whole
// run.
IdiomDictionaryTest::IdiomDictionaryTest()
    : TranslationFixture({{"d_vbmodcas_ModelPersona", kVbModCas},
                          {"d_vbmodval_ModelPersona", kVbModVal},
                          {"d_oriflex_IdOriFlex", kOriFlex},
                          {"d_metabas_IdMeta", kMetaBas},
                          {"d_metaflex_IdMetaFlex", kMetaFlex},
                          {"d_regles_PaClauRegla", kRegles},
                          ShippedPronouns(),
                          ShippedPronounErrors()},
                         /*optpp=*/true) {}

// Reads tr3ListaPals, which lives outside the fixture, so the result is whatever stands there at
// the moment of the call and not something kept per test object. Call it after the text under test
// has been processed and before another one is, or the words seen may belong to a different step.
// The text is returned as a std::string by value, so a test can hold on to it and compare it with
// a later reading.
std::string IdiomDictionaryTest::Queue() { return zuntrad2::tr3ListaPals.Text(); }

}  // namespace zuntrad::testing
