/*
 * Supplies a Spanish-to-Catalan dictionary as text rows and hands them to the translation fixture,
 * so that the rules run on known data. The tables are joined by numbers: a Spanish form leads to
 * an IdOri, that to an IdMeta, and that to the Catalan text. A verb is stored only as its
 * infinitive, and its other forms come from the endings of its model. Spanish sigue is s + igue of
 * seguir (300, then 600), whose Catalan model 3 gives segu + eix. A new Spanish word needs rows in
 * three tables, a verb also two models.
 */
#include "verb_idioms_dictionary.h"

#include "dictionary_fixture.h"

#include "host/zungl.h"
#include "zuncorr/window.h"
#include "zungen/cursor.h"
#include "zuntrad/bindings.h"
#include "zuntrad/driver.h"

namespace zuntrad::testing {
namespace {

// A form is read by swapping its ending for the INF ending of the same model. Several models can
// fit: existe gives exister by model 2 and existir by model 3, and kOriFlex has only existir.
// Siendo gives ser by model 2 (s + er) and by model 5 (empty stem), but the kMetaBas row of ser
// names model 5. Dado and quisiera have no entry of their own and are reached as d + ado of dar
// and qu + isiera of querer, the latter as PIS1 and PIS3 alike. ModelVbOri holds these numbers,
// which are independent of those of kVbModVal.
constexpr std::string_view kVbModCas = R"(
{'Model': 1, 'Persona': 'INF', 'Termin': 'ar'}
{'Model': 1, 'Persona': 'PRI1', 'Termin': 'o'}
{'Model': 1, 'Persona': 'PRI3', 'Termin': 'a'}
{'Model': 1, 'Persona': 'PRI6', 'Termin': 'an'}
{'Model': 1, 'Persona': 'PPS3', 'Termin': 'ó'}
{'Model': 1, 'Persona': 'PPS6', 'Termin': 'aron'}
{'Model': 1, 'Persona': 'PART1', 'Termin': 'ado'}
{'Model': 1, 'Persona': 'GER', 'Termin': 'ando'}
{'Model': 1, 'Persona': 'IMI3', 'Termin': 'aba'}
{'Model': 2, 'Persona': 'INF', 'Termin': 'er'}
{'Model': 2, 'Persona': 'PRI3', 'Termin': 'e'}
{'Model': 2, 'Persona': 'PRI6', 'Termin': 'en'}
{'Model': 2, 'Persona': 'PPS3', 'Termin': 'ió'}
{'Model': 2, 'Persona': 'PPS6', 'Termin': 'ieron'}
{'Model': 2, 'Persona': 'PART1', 'Termin': 'ido'}
{'Model': 2, 'Persona': 'GER', 'Termin': 'iendo'}
{'Model': 2, 'Persona': 'IMI3', 'Termin': 'ía'}
{'Model': 3, 'Persona': 'INF', 'Termin': 'ir'}
{'Model': 3, 'Persona': 'PRI3', 'Termin': 'e'}
{'Model': 3, 'Persona': 'PRI6', 'Termin': 'en'}
{'Model': 3, 'Persona': 'PPS3', 'Termin': 'ió'}
{'Model': 3, 'Persona': 'PPS6', 'Termin': 'ieron'}
{'Model': 3, 'Persona': 'PART1', 'Termin': 'ido'}
{'Model': 3, 'Persona': 'GER', 'Termin': 'iendo'}
{'Model': 3, 'Persona': 'IMI3', 'Termin': 'ía'}
{'Model': 5, 'Persona': 'INF', 'Termin': 'ser'}
{'Model': 5, 'Persona': 'PRI3', 'Termin': 'es'}
{'Model': 5, 'Persona': 'PRI6', 'Termin': 'son'}
{'Model': 5, 'Persona': 'GER', 'Termin': 'siendo'}
{'Model': 5, 'Persona': 'PART1', 'Termin': 'sido'}
{'Model': 7, 'Persona': 'INF', 'Termin': 'aer'}
{'Model': 7, 'Persona': 'PRI3', 'Termin': 'ae'}
{'Model': 7, 'Persona': 'PPS3', 'Termin': 'ayó'}
{'Model': 7, 'Persona': 'PART1', 'Termin': 'aído'}
{'Model': 8, 'Persona': 'INF', 'Termin': 'erer'}
{'Model': 8, 'Persona': 'PIS1', 'Termin': 'isiera'}
{'Model': 8, 'Persona': 'PIS3', 'Termin': 'isiera'}
{'Model': 8, 'Persona': 'PIS4', 'Termin': 'isiéramos'}
{'Model': 10, 'Persona': 'INF', 'Termin': 'eguir'}
{'Model': 10, 'Persona': 'PRI3', 'Termin': 'igue'}
{'Model': 10, 'Persona': 'PRI6', 'Termin': 'iguen'}
{'Model': 10, 'Persona': 'GER', 'Termin': 'iguiendo'}
)";

// The Catalan form is the infinitive without its INF ending plus the ending of the person wanted.
// The -car model is needed because c changes before e: aplicar gives apli + quen, where model 1
// would give aplicen. A person has an ending only if its row is here: models 14 and 15 hold just
// the infinitives of voler and saber, and model 3 has no GER, so seguir has no form to match
// siguiendo while continuar, on model 1, has continuant. A test that needs another tense must add
// the row first. ModelVb in kMetaBas holds these numbers.
constexpr std::string_view kVbModVal = R"(
{'Model': 1, 'Persona': 'INF', 'Termin': 'ar'}
{'Model': 1, 'Persona': 'PRI1', 'Termin': 'o'}
{'Model': 1, 'Persona': 'PRI3', 'Termin': 'a'}
{'Model': 1, 'Persona': 'PRI4', 'Termin': 'em'}
{'Model': 1, 'Persona': 'PRI5', 'Termin': 'eu'}
{'Model': 1, 'Persona': 'PRI6', 'Termin': 'en'}
{'Model': 1, 'Persona': 'PPS3', 'Termin': 'à'}
{'Model': 1, 'Persona': 'PPS6', 'Termin': 'aren'}
{'Model': 1, 'Persona': 'PART1', 'Termin': 'at'}
{'Model': 1, 'Persona': 'GER', 'Termin': 'ant'}
{'Model': 1, 'Persona': 'IMI3', 'Termin': 'ava'}
{'Model': 2, 'Persona': 'INF', 'Termin': 'aver'}
{'Model': 2, 'Persona': 'PRI1', 'Termin': 'e'}
{'Model': 2, 'Persona': 'PRI3', 'Termin': 'a'}
{'Model': 2, 'Persona': 'PRI4', 'Termin': 'em'}
{'Model': 2, 'Persona': 'PRI5', 'Termin': 'eu'}
{'Model': 2, 'Persona': 'PRI6', 'Termin': 'an'}
{'Model': 2, 'Persona': 'GER', 'Termin': 'avent'}
{'Model': 2, 'Persona': 'IMI3', 'Termin': 'avia'}
{'Model': 2, 'Persona': 'PPS3', 'Termin': 'agué'}
{'Model': 3, 'Persona': 'INF', 'Termin': 'ir'}
{'Model': 3, 'Persona': 'PRI3', 'Termin': 'eix'}
{'Model': 3, 'Persona': 'PRI6', 'Termin': 'eixen'}
{'Model': 3, 'Persona': 'PPS3', 'Termin': 'í'}
{'Model': 5, 'Persona': 'INF', 'Termin': 'ur'}
{'Model': 5, 'Persona': 'PRI3', 'Termin': 'uu'}
{'Model': 7, 'Persona': 'INF', 'Termin': 'er'}
{'Model': 7, 'Persona': 'PRI3', 'Termin': 'a'}
{'Model': 8, 'Persona': 'INF', 'Termin': 'car'}
{'Model': 8, 'Persona': 'PRI3', 'Termin': 'ca'}
{'Model': 8, 'Persona': 'PRI6', 'Termin': 'quen'}
{'Model': 8, 'Persona': 'GER', 'Termin': 'cant'}
{'Model': 8, 'Persona': 'PART1', 'Termin': 'cat'}
{'Model': 8, 'Persona': 'PPS3', 'Termin': 'cà'}
{'Model': 11, 'Persona': 'INF', 'Termin': 'ure'}
{'Model': 11, 'Persona': 'PRI3', 'Termin': 'u'}
{'Model': 13, 'Persona': 'INF', 'Termin': 'ser'}
{'Model': 13, 'Persona': 'PRI3', 'Termin': 'és'}
{'Model': 13, 'Persona': 'PRI6', 'Termin': 'són'}
{'Model': 14, 'Persona': 'INF', 'Termin': 'oler'}
{'Model': 15, 'Persona': 'INF', 'Termin': 'aber'}
)";

// Spanish forms, one entry each from 300 on.
constexpr std::string_view kOriFlex = R"(
{'IdOri': 300, 'Flexio': 0, 'VeuOri': 'seguir'}
{'IdOri': 301, 'Flexio': 0, 'VeuOri': 'surtir'}
{'IdOri': 302, 'Flexio': 0, 'VeuOri': 'soltar'}
{'IdOri': 303, 'Flexio': 0, 'VeuOri': 'parar'}
{'IdOri': 304, 'Flexio': 0, 'VeuOri': 'tirar'}
{'IdOri': 305, 'Flexio': 0, 'VeuOri': 'arrojar'}
{'IdOri': 306, 'Flexio': 0, 'VeuOri': 'existir'}
{'IdOri': 307, 'Flexio': 0, 'VeuOri': 'caer'}
{'IdOri': 308, 'Flexio': 0, 'VeuOri': 'ser'}
{'IdOri': 309, 'Flexio': 0, 'VeuOri': 'trabajar'}
{'IdOri': 310, 'Flexio': 0, 'VeuOri': 'hablar'}
{'IdOri': 311, 'Flexio': 0, 'VeuOri': 'querer'}
{'IdOri': 312, 'Flexio': 0, 'VeuOri': 'saber'}
{'IdOri': 313, 'Flexio': 0, 'VeuOri': 'dar'}
{'IdOri': 314, 'Flexio': FLX_MSIN, 'VeuOri': 'efecto'}
{'IdOri': 314, 'Flexio': FLX_MPLU, 'VeuOri': 'efectos'}
{'IdOri': 315, 'Flexio': FLX_FSIN, 'VeuOri': 'cuerda'}
{'IdOri': 316, 'Flexio': FLX_MSIN, 'VeuOri': 'carro'}
{'IdOri': 317, 'Flexio': FLX_FSIN, 'VeuOri': 'cuenta'}
{'IdOri': 318, 'Flexio': FLX_FSIN, 'VeuOri': 'aplicación'}
{'IdOri': 319, 'Flexio': FLX_MSIN, 'VeuOri': 'resultado'}
{'IdOri': 319, 'Flexio': FLX_MPLU, 'VeuOri': 'resultados'}
{'IdOri': 320, 'Flexio': FLX_FSIN, 'VeuOri': 'luz'}
{'IdOri': 321, 'Flexio': FLX_MPLU, 'VeuOri': 'problemas'}
{'IdOri': 322, 'Flexio': FLX_FSIN, 'VeuOri': 'pelota'}
{'IdOri': 323, 'Flexio': FLX_MSIN, 'VeuOri': 'coche'}
{'IdOri': 324, 'Flexio': FLX_MSIN, 'VeuOri': 'cabo'}
{'IdOri': 325, 'Flexio': FLX_FSIN, 'VeuOri': 'casa'}
{'IdOri': 326, 'Flexio': 0, 'VeuOri': 'de'}
{'IdOri': 327, 'Flexio': FLX_MSIN, 'VeuOri': 'del'}
{'IdOri': 328, 'Flexio': 0, 'VeuOri': 'en'}
{'IdOri': 329, 'Flexio': 0, 'VeuOri': 'con'}
{'IdOri': 330, 'Flexio': 0, 'VeuOri': 'a'}
{'IdOri': 331, 'Flexio': FLX_MSIN, 'VeuOri': 'el'}
{'IdOri': 331, 'Flexio': FLX_MPLU, 'VeuOri': 'los'}
{'IdOri': 332, 'Flexio': FLX_FSIN, 'VeuOri': 'la'}
{'IdOri': 332, 'Flexio': FLX_FPLU, 'VeuOri': 'las'}
{'IdOri': 333, 'Flexio': FLX_MSIN, 'VeuOri': 'al'}
{'IdOri': 334, 'Flexio': FLX_MPLU, 'VeuOri': 'muchos'}
{'IdOri': 335, 'Flexio': FLX_MPLU, 'VeuOri': 'unos'}
{'IdOri': 336, 'Flexio': FLX_MPLU, 'VeuOri': 'buenos'}
{'IdOri': 337, 'Flexio': FLX_MSIN, 'VeuOri': 'lo'}
)";

// The Catalan lemma of each entry from 600 on; from 700 on the Catalan words
// that only the rules write.
constexpr std::string_view kMetaBas = R"(
{'IdMeta': 600, 'IdOri': 300, 'Part': PART_VERB, 'ModelVb': 3, 'ModelVbOri': 10}
{'IdMeta': 601, 'IdOri': 301, 'Part': PART_VERB, 'ModelVb': 3, 'ModelVbOri': 3}
{'IdMeta': 602, 'IdOri': 302, 'Part': PART_VERB, 'ModelVb': 1, 'ModelVbOri': 1}
{'IdMeta': 603, 'IdOri': 303, 'Part': PART_VERB, 'ModelVb': 1, 'ModelVbOri': 1}
{'IdMeta': 604, 'IdOri': 304, 'Part': PART_VERB, 'ModelVb': 1, 'ModelVbOri': 1}
{'IdMeta': 605, 'IdOri': 305, 'Part': PART_VERB, 'ModelVb': 1, 'ModelVbOri': 1}
{'IdMeta': 606, 'IdOri': 306, 'Part': PART_VERB, 'ModelVb': 3, 'ModelVbOri': 3}
{'IdMeta': 607, 'IdOri': 307, 'Part': PART_VERB, 'ModelVb': 11, 'ModelVbOri': 7}
{'IdMeta': 608, 'IdOri': 308, 'Part': PART_VERB, 'ModelVb': 13, 'ModelVbOri': 5}
{'IdMeta': 609, 'IdOri': 309, 'Part': PART_VERB, 'ModelVb': 1, 'ModelVbOri': 1}
{'IdMeta': 610, 'IdOri': 310, 'Part': PART_VERB, 'ModelVb': 1, 'ModelVbOri': 1}
{'IdMeta': 611, 'IdOri': 311, 'Part': PART_VERB, 'ModelVb': 14, 'ModelVbOri': 8}
{'IdMeta': 612, 'IdOri': 312, 'Part': PART_VERB, 'ModelVb': 15, 'ModelVbOri': 2}
{'IdMeta': 613, 'IdOri': 313, 'Part': PART_VERB, 'ModelVb': 1, 'ModelVbOri': 1}
{'IdMeta': 614, 'IdOri': 314, 'Part': PART_SUBS}
{'IdMeta': 615, 'IdOri': 315, 'Part': PART_SUBS}
{'IdMeta': 616, 'IdOri': 316, 'Part': PART_SUBS}
{'IdMeta': 617, 'IdOri': 317, 'Part': PART_SUBS}
{'IdMeta': 618, 'IdOri': 318, 'Part': PART_SUBS}
{'IdMeta': 619, 'IdOri': 319, 'Part': PART_SUBS}
{'IdMeta': 620, 'IdOri': 320, 'Part': PART_SUBS}
{'IdMeta': 621, 'IdOri': 321, 'Part': PART_SUBS}
{'IdMeta': 622, 'IdOri': 322, 'Part': PART_SUBS}
{'IdMeta': 623, 'IdOri': 323, 'Part': PART_SUBS}
{'IdMeta': 624, 'IdOri': 324, 'Part': PART_SUBS}
{'IdMeta': 625, 'IdOri': 325, 'Part': PART_SUBS}
{'IdMeta': 626, 'IdOri': 326, 'Part': PART_PREP}
{'IdMeta': 627, 'IdOri': 327, 'Part': PART_CONTR}
{'IdMeta': 628, 'IdOri': 328, 'Part': PART_PREP}
{'IdMeta': 629, 'IdOri': 329, 'Part': PART_PREP}
{'IdMeta': 630, 'IdOri': 330, 'Part': PART_PREP}
{'IdMeta': 631, 'IdOri': 331, 'Part': PART_ART}
{'IdMeta': 632, 'IdOri': 332, 'Part': PART_ART}
{'IdMeta': 633, 'IdOri': 333, 'Part': PART_CONTR}
{'IdMeta': 634, 'IdOri': 334, 'Part': PART_DET}
{'IdMeta': 635, 'IdOri': 335, 'Part': PART_DET}
{'IdMeta': 636, 'IdOri': 336, 'Part': PART_ADJ}
{'IdMeta': 637, 'IdOri': 337, 'Part': PART_PRON}
{'IdMeta': 700, 'IdOri': 0, 'Part': PART_VERB, 'ModelVb': 1}
{'IdMeta': 701, 'IdOri': 0, 'Part': PART_VERB, 'ModelVb': 3}
{'IdMeta': 702, 'IdOri': 0, 'Part': PART_VERB, 'ModelVb': 1}
{'IdMeta': 703, 'IdOri': 0, 'Part': PART_VERB, 'ModelVb': 1}
{'IdMeta': 704, 'IdOri': 0, 'Part': PART_VERB, 'ModelVb': 1}
{'IdMeta': 705, 'IdOri': 0, 'Part': PART_VERB, 'ModelVb': 1}
{'IdMeta': 706, 'IdOri': 0, 'Part': PART_VERB, 'ModelVb': 7}
{'IdMeta': 707, 'IdOri': 0, 'Part': PART_VERB, 'ModelVb': 2}
{'IdMeta': 708, 'IdOri': 0, 'Part': PART_VERB, 'ModelVb': 1}
{'IdMeta': 709, 'IdOri': 0, 'Part': PART_VERB, 'ModelVb': 8}
{'IdMeta': 710, 'IdOri': 0, 'Part': PART_VERB, 'ModelVb': 5}
{'IdMeta': 711, 'IdOri': 0, 'Part': PART_PRFEBLE}
{'IdMeta': 712, 'IdOri': 0, 'Part': PART_PRFEBLE}
)";

// A word's Flexio values repeat those of its Spanish entry, so that an inflected form finds its
// partner: efectos (314, FLX_MPLU) leads to 614 and, with FLX_MPLU again, to efectes. Problemes,
// molts, uns and bons have no singular row. A Catalan text may stand under more than one lemma:
// llançar is 604 and 605, for tirar and arrojar, and el is the article 631 and the pronoun 637, so
// the text by itself doesn't tell the lemma. Verbs have Flexio 0 and the infinitive, which must
// end in the INF ending of their model in kVbModVal.
constexpr std::string_view kMetaFlex = R"(
{'IdMeta': 600, 'Flexio': 0, 'Veu': 'seguir'}
{'IdMeta': 601, 'Flexio': 0, 'Veu': 'proveir'}
{'IdMeta': 602, 'Flexio': 0, 'Veu': 'amollar'}
{'IdMeta': 603, 'Flexio': 0, 'Veu': 'parar'}
{'IdMeta': 604, 'Flexio': 0, 'Veu': 'llançar'}
{'IdMeta': 605, 'Flexio': 0, 'Veu': 'llançar'}
{'IdMeta': 606, 'Flexio': 0, 'Veu': 'existir'}
{'IdMeta': 607, 'Flexio': 0, 'Veu': 'caure'}
{'IdMeta': 608, 'Flexio': 0, 'Veu': 'ser'}
{'IdMeta': 609, 'Flexio': 0, 'Veu': 'treballar'}
{'IdMeta': 610, 'Flexio': 0, 'Veu': 'parlar'}
{'IdMeta': 611, 'Flexio': 0, 'Veu': 'voler'}
{'IdMeta': 612, 'Flexio': 0, 'Veu': 'saber'}
{'IdMeta': 613, 'Flexio': 0, 'Veu': 'donar'}
{'IdMeta': 614, 'Flexio': FLX_MSIN, 'Veu': 'efecte'}
{'IdMeta': 614, 'Flexio': FLX_MPLU, 'Veu': 'efectes'}
{'IdMeta': 615, 'Flexio': FLX_FSIN, 'Veu': 'corda'}
{'IdMeta': 616, 'Flexio': FLX_MSIN, 'Veu': 'carro'}
{'IdMeta': 617, 'Flexio': FLX_FSIN, 'Veu': 'compte'}
{'IdMeta': 618, 'Flexio': FLX_FSIN, 'Veu': 'aplicació'}
{'IdMeta': 619, 'Flexio': FLX_MSIN, 'Veu': 'resultat'}
{'IdMeta': 619, 'Flexio': FLX_MPLU, 'Veu': 'resultats'}
{'IdMeta': 620, 'Flexio': FLX_FSIN, 'Veu': 'llum'}
{'IdMeta': 621, 'Flexio': FLX_MPLU, 'Veu': 'problemes'}
{'IdMeta': 622, 'Flexio': FLX_FSIN, 'Veu': 'pilota'}
{'IdMeta': 623, 'Flexio': FLX_MSIN, 'Veu': 'cotxe'}
{'IdMeta': 624, 'Flexio': FLX_MSIN, 'Veu': 'cap'}
{'IdMeta': 625, 'Flexio': FLX_FSIN, 'Veu': 'casa'}
{'IdMeta': 626, 'Flexio': 0, 'Veu': 'de'}
{'IdMeta': 627, 'Flexio': FLX_MSIN, 'Veu': 'del'}
{'IdMeta': 628, 'Flexio': 0, 'Veu': 'en'}
{'IdMeta': 629, 'Flexio': 0, 'Veu': 'amb'}
{'IdMeta': 630, 'Flexio': 0, 'Veu': 'a'}
{'IdMeta': 631, 'Flexio': FLX_MSIN, 'Veu': 'el'}
{'IdMeta': 631, 'Flexio': FLX_MPLU, 'Veu': 'els'}
{'IdMeta': 632, 'Flexio': FLX_FSIN, 'Veu': 'la'}
{'IdMeta': 632, 'Flexio': FLX_FPLU, 'Veu': 'les'}
{'IdMeta': 633, 'Flexio': FLX_MSIN, 'Veu': 'al'}
{'IdMeta': 634, 'Flexio': FLX_MPLU, 'Veu': 'molts'}
{'IdMeta': 635, 'Flexio': FLX_MPLU, 'Veu': 'uns'}
{'IdMeta': 636, 'Flexio': FLX_MPLU, 'Veu': 'bons'}
{'IdMeta': 637, 'Flexio': FLX_MSIN, 'Veu': 'el'}
{'IdMeta': 700, 'Flexio': 0, 'Veu': 'continuar'}
{'IdMeta': 701, 'Flexio': 0, 'Veu': 'produir'}
{'IdMeta': 702, 'Flexio': 0, 'Veu': 'deixar'}
{'IdMeta': 703, 'Flexio': 0, 'Veu': 'aturar'}
{'IdMeta': 704, 'Flexio': 0, 'Veu': 'estirar'}
{'IdMeta': 705, 'Flexio': 0, 'Veu': 'presentar'}
{'IdMeta': 706, 'Flexio': 0, 'Veu': 'fer'}
{'IdMeta': 707, 'Flexio': 0, 'Veu': 'haver'}
{'IdMeta': 708, 'Flexio': 0, 'Veu': 'adonar'}
{'IdMeta': 709, 'Flexio': 0, 'Veu': 'aplicar'}
{'IdMeta': 710, 'Flexio': 0, 'Veu': 'dur'}
{'IdMeta': 711, 'Flexio': 0, 'Veu': 'es'}
{'IdMeta': 712, 'Flexio': 0, 'Veu': 'li'}
)";

// Rule classes are keyed by the Spanish form as it is spelled, not by lemma number or Catalan
// word. Only muchos has one; unos and buenos, masculine plurals like it, have none, so a rule that
// asks for cs3 can tell muchos from them. A row added for another word applies to every test built
// on this dictionary, including one that counts on the word having no class. No number links
// PaClau to kOriFlex, so a misspelt word would still compile but agree with no form there.
constexpr std::string_view kRules = R"(
{'PaClau': 'muchos', 'Regla': 'cs3'}
)";

}  // namespace

// Each table goes to the base class as a table name and its rows. Both are plain text to the
// compiler, so a misspelt name, field or constant such as FLX_MSIN inside a row isn't caught when
// building, and swapping kVbModCas and kVbModVal, whose rows have the same fields, would compile
// too and mix the two languages. The weak-pronoun tables come from helpers, so a change to the
// shipped ones can change results here. Googletest makes a new fixture object for each test, so
// this constructor runs again before each one, with optpp false every time.
VerbIdiomsTest::VerbIdiomsTest()
    : TranslationFixture({{"d_vbmodcas_ModelPersona", kVbModCas},
                          {"d_vbmodval_ModelPersona", kVbModVal},
                          {"d_oriflex_IdOriFlex", kOriFlex},
                          {"d_metabas_IdMeta", kMetaBas},
                          {"d_metaflex_IdMetaFlex", kMetaFlex},
                          {"d_regles_PaClauRegla", kRules},
                          ShippedPronouns(),
                          ShippedPronounErrors()},
                         /*optpp=*/false) {}

}  // namespace zuntrad::testing
