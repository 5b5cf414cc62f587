#include "verb_idiom_dictionary.h"

#include "dictionary_fixture.h"

#include "host/zungl.h"
#include "zuncorr/window.h"
#include "zungen/cursor.h"
#include "zuntrad/bindings.h"
#include "zuntrad/driver.h"

namespace zuntrad::testing {
namespace {

// Verb models: Spanish (vbmodcas), then Catalan (vbmodval).
constexpr std::string_view kVbModCas = R"(
{'Model': 1, 'Persona': 'INF', 'Termin': 'ar'}
{'Model': 1, 'Persona': 'PRI3', 'Termin': 'a'}
{'Model': 1, 'Persona': 'PRI6', 'Termin': 'an'}
{'Model': 1, 'Persona': 'PPS3', 'Termin': 'ó'}
{'Model': 1, 'Persona': 'PART1', 'Termin': 'ado'}
{'Model': 2, 'Persona': 'INF', 'Termin': 'er'}
{'Model': 2, 'Persona': 'PRI3', 'Termin': 'e'}
{'Model': 2, 'Persona': 'PRI6', 'Termin': 'en'}
{'Model': 2, 'Persona': 'PART1', 'Termin': 'ido'}
{'Model': 3, 'Persona': 'INF', 'Termin': 'ir'}
{'Model': 3, 'Persona': 'PRI3', 'Termin': 'e'}
{'Model': 3, 'Persona': 'PRI6', 'Termin': 'en'}
{'Model': 3, 'Persona': 'PPS3', 'Termin': 'ió'}
{'Model': 3, 'Persona': 'PART1', 'Termin': 'ido'}
{'Model': 4, 'Persona': 'INF', 'Termin': 'endir'}
{'Model': 4, 'Persona': 'PRI3', 'Termin': 'inde'}
{'Model': 4, 'Persona': 'PPS3', 'Termin': 'indió'}
{'Model': 5, 'Persona': 'INF', 'Termin': 'acer'}
{'Model': 5, 'Persona': 'PRI3', 'Termin': 'ace'}
{'Model': 5, 'Persona': 'PPS3', 'Termin': 'izo'}
{'Model': 6, 'Persona': 'INF', 'Termin': 'star'}
{'Model': 6, 'Persona': 'PRI3', 'Termin': 'stá'}
{'Model': 6, 'Persona': 'PRI6', 'Termin': 'stán'}
{'Model': 6, 'Persona': 'PII3', 'Termin': 'staba'}
)";

constexpr std::string_view kVbModVal = R"(
{'Model': 20, 'Persona': 'INF', 'Termin': 'ar'}
{'Model': 20, 'Persona': 'PRI3', 'Termin': 'a'}
{'Model': 20, 'Persona': 'PRI6', 'Termin': 'en'}
{'Model': 20, 'Persona': 'PPS3', 'Termin': 'à'}
{'Model': 20, 'Persona': 'PART1', 'Termin': 'at'}
{'Model': 21, 'Persona': 'INF', 'Termin': 'etre'}
{'Model': 21, 'Persona': 'PRI3', 'Termin': 'et'}
{'Model': 21, 'Persona': 'PPS3', 'Termin': 'eté'}
{'Model': 22, 'Persona': 'INF', 'Termin': 'anar'}
{'Model': 22, 'Persona': 'PRI3', 'Termin': 'va'}
{'Model': 22, 'Persona': 'PRI6', 'Termin': 'van'}
{'Model': 22, 'Persona': 'PPS3', 'Termin': 'anà'}
{'Model': 24, 'Persona': 'INF', 'Termin': 'ortir'}
{'Model': 24, 'Persona': 'PRI3', 'Termin': 'urt'}
{'Model': 24, 'Persona': 'PPS3', 'Termin': 'ortí'}
{'Model': 25, 'Persona': 'INF', 'Termin': 'eixir'}
{'Model': 25, 'Persona': 'PRI3', 'Termin': 'ix'}
{'Model': 26, 'Persona': 'INF', 'Termin': 'eure'}
{'Model': 26, 'Persona': 'PRI3', 'Termin': 'eu'}
{'Model': 27, 'Persona': 'INF', 'Termin': 'aure'}
{'Model': 27, 'Persona': 'PRI3', 'Termin': 'au'}
{'Model': 28, 'Persona': 'INF', 'Termin': 'enir'}
{'Model': 28, 'Persona': 'PRI3', 'Termin': 'e'}
{'Model': 28, 'Persona': 'PRI6', 'Termin': 'énen'}
{'Model': 29, 'Persona': 'INF', 'Termin': 'indre'}
{'Model': 29, 'Persona': 'PRI3', 'Termin': 'e'}
{'Model': 29, 'Persona': 'PRI6', 'Termin': 'énen'}
{'Model': 30, 'Persona': 'INF', 'Termin': 'er'}
{'Model': 30, 'Persona': 'PRI3', 'Termin': 'a'}
{'Model': 30, 'Persona': 'PPS3', 'Termin': 'éu'}
{'Model': 31, 'Persona': 'INF', 'Termin': 'enir'}
{'Model': 31, 'Persona': 'PRI3', 'Termin': 'é'}
{'Model': 31, 'Persona': 'PRI6', 'Termin': 'enen'}
{'Model': 32, 'Persona': 'INF', 'Termin': 'indre'}
{'Model': 32, 'Persona': 'PRI3', 'Termin': 'é'}
{'Model': 32, 'Persona': 'PRI6', 'Termin': 'enen'}
{'Model': 33, 'Persona': 'INF', 'Termin': 'ser'}
{'Model': 33, 'Persona': 'PRI3', 'Termin': 'és'}
{'Model': 33, 'Persona': 'PRI6', 'Termin': 'són'}
{'Model': 33, 'Persona': 'PII3', 'Termin': 'era'}
{'Model': 34, 'Persona': 'INF', 'Termin': 'aver'}
{'Model': 34, 'Persona': 'PRI3', 'Termin': 'a'}
{'Model': 34, 'Persona': 'PRI6', 'Termin': 'an'}
{'Model': 35, 'Persona': 'INF', 'Termin': 'ir'}
{'Model': 35, 'Persona': 'PRI3', 'Termin': 'eix'}
{'Model': 35, 'Persona': 'PRI6', 'Termin': 'eixen'}
{'Model': 35, 'Persona': 'PPS3', 'Termin': 'í'}
{'Model': 35, 'Persona': 'PART1', 'Termin': 'it'}
{'Model': 36, 'Persona': 'INF', 'Termin': 'dir'}
{'Model': 36, 'Persona': 'PRI3', 'Termin': 't'}
{'Model': 36, 'Persona': 'PRI6', 'Termin': 'deixen'}
{'Model': 36, 'Persona': 'PPS3', 'Termin': 'dí'}
{'Model': 36, 'Persona': 'PART1', 'Termin': 'dit'}
{'Model': 37, 'Persona': 'INF', 'Termin': 'órrer'}
{'Model': 37, 'Persona': 'PRI3', 'Termin': 'orre'}
{'Model': 39, 'Persona': 'INF', 'Termin': 'ar'}
{'Model': 39, 'Persona': 'PRI3', 'Termin': 'à'}
{'Model': 39, 'Persona': 'PRI6', 'Termin': 'an'}
{'Model': 39, 'Persona': 'PII3', 'Termin': 'ava'}
)";

// Spanish forms: the verbs from 300 on, then the words from 320 on.
constexpr std::string_view kOriFlex = R"(
{'IdOri': 300, 'Flexio': 0, 'VeuOri': 'rendir'}
{'IdOri': 301, 'Flexio': 0, 'VeuOri': 'correr'}
{'IdOri': 302, 'Flexio': 0, 'VeuOri': 'salir'}
{'IdOri': 303, 'Flexio': 0, 'VeuOri': 'sacar'}
{'IdOri': 304, 'Flexio': 0, 'VeuOri': 'traer'}
{'IdOri': 305, 'Flexio': 0, 'VeuOri': 'ayudar'}
{'IdOri': 306, 'Flexio': 0, 'VeuOri': 'saltar'}
{'IdOri': 307, 'Flexio': 0, 'VeuOri': 'hacer'}
{'IdOri': 308, 'Flexio': 0, 'VeuOri': 'carecer'}
{'IdOri': 309, 'Flexio': 0, 'VeuOri': 'estar'}
{'IdOri': 310, 'Flexio': 0, 'VeuOri': 'exceder'}
{'IdOri': 311, 'Flexio': 0, 'VeuOri': 'necesitar'}
{'IdOri': 312, 'Flexio': 0, 'VeuOri': 'ocurrir'}
{'IdOri': 313, 'Flexio': 0, 'VeuOri': 'desarrollar'}
{'IdOri': 320, 'Flexio': FLX_FPLU, 'VeuOri': 'cuentas'}
{'IdOri': 321, 'Flexio': 0, 'VeuOri': 'a'}
{'IdOri': 322, 'Flexio': FLX_MSIN, 'VeuOri': 'cargo'}
{'IdOri': 323, 'Flexio': 0, 'VeuOri': 'que'}
{'IdOri': 324, 'Flexio': FLX_FSIN, 'VeuOri': 'la'}
{'IdOri': 324, 'Flexio': FLX_FPLU, 'VeuOri': 'las'}
{'IdOri': 325, 'Flexio': FLX_FPLU, 'VeuOri': 'lágrimas'}
{'IdOri': 326, 'Flexio': FLX_FPLU, 'VeuOri': 'veces'}
{'IdOri': 327, 'Flexio': 0, 'VeuOri': 'sus'}
{'IdOri': 328, 'Flexio': 0, 'VeuOri': 'de'}
{'IdOri': 329, 'Flexio': FLX_MSIN, 'VeuOri': 'del'}
{'IdOri': 330, 'Flexio': FLX_MPLU, 'VeuOri': 'medios'}
{'IdOri': 331, 'Flexio': FLX_MSIN, 'VeuOri': 'casado'}
{'IdOri': 331, 'Flexio': FLX_FSIN, 'VeuOri': 'casada'}
{'IdOri': 332, 'Flexio': 0, 'VeuOri': 'urgentemente'}
{'IdOri': 333, 'Flexio': FLX_FSIN, 'VeuOri': 'actividad'}
{'IdOri': 333, 'Flexio': FLX_FPLU, 'VeuOri': 'actividades'}
{'IdOri': 334, 'Flexio': FLX_FSIN, 'VeuOri': 'una'}
{'IdOri': 334, 'Flexio': FLX_FPLU, 'VeuOri': 'unas'}
{'IdOri': 335, 'Flexio': FLX_MSIN, 'VeuOri': 'el'}
{'IdOri': 335, 'Flexio': FLX_MPLU, 'VeuOri': 'los'}
{'IdOri': 336, 'Flexio': FLX_MSIN, 'VeuOri': 'director'}
{'IdOri': 337, 'Flexio': 0, 'VeuOri': 'consigo'}
{'IdOri': 338, 'Flexio': 0, 'VeuOri': 'le'}
{'IdOri': 339, 'Flexio': 0, 'VeuOri': 'se'}
{'IdOri': 340, 'Flexio': FLX_MSIN, 'VeuOri': 'hincapié'}
{'IdOri': 341, 'Flexio': FLX_MSIN, 'VeuOri': 'cansado'}
{'IdOri': 342, 'Flexio': FLX_MSIN, 'VeuOri': 'sentido'}
{'IdOri': 343, 'Flexio': 0, 'VeuOri': 'les'}
)";

// The Catalan lemma of each entry (600 on, 620 on); from 700 on the
// Catalan verbs that only the rules choose, then the Catalan weak pronoun se.
constexpr std::string_view kMetaBas = R"(
{'IdMeta': 600, 'IdOri': 300, 'Part': PART_VERB, 'ModelVb': 35, 'ModelVbOri': 4}
{'IdMeta': 601, 'IdOri': 301, 'Part': PART_VERB, 'ModelVb': 37, 'ModelVbOri': 2}
{'IdMeta': 602, 'IdOri': 302, 'Part': PART_VERB, 'ModelVb': 24, 'ModelVbOri': 3}
{'IdMeta': 603, 'IdOri': 303, 'Part': PART_VERB, 'ModelVb': 26, 'ModelVbOri': 1}
{'IdMeta': 604, 'IdOri': 304, 'Part': PART_VERB, 'ModelVb': 20, 'ModelVbOri': 2}
{'IdMeta': 605, 'IdOri': 305, 'Part': PART_VERB, 'ModelVb': 20, 'ModelVbOri': 1}
{'IdMeta': 606, 'IdOri': 306, 'Part': PART_VERB, 'ModelVb': 20, 'ModelVbOri': 1}
{'IdMeta': 607, 'IdOri': 307, 'Part': PART_VERB, 'ModelVb': 30, 'ModelVbOri': 5}
{'IdMeta': 608, 'IdOri': 308, 'Part': PART_VERB, 'ModelVb': 20, 'ModelVbOri': 2}
{'IdMeta': 609, 'IdOri': 309, 'Part': PART_VERB, 'ModelVb': 39, 'ModelVbOri': 6}
{'IdMeta': 610, 'IdOri': 310, 'Part': PART_VERB, 'ModelVb': 35, 'ModelVbOri': 2}
{'IdMeta': 611, 'IdOri': 311, 'Part': PART_VERB, 'ModelVb': 20, 'ModelVbOri': 1}
{'IdMeta': 612, 'IdOri': 312, 'Part': PART_VERB, 'ModelVb': 37, 'ModelVbOri': 3}
{'IdMeta': 613, 'IdOri': 313, 'Part': PART_VERB, 'ModelVb': 20, 'ModelVbOri': 1}
{'IdMeta': 620, 'IdOri': 320, 'Part': PART_SUBS}
{'IdMeta': 621, 'IdOri': 321, 'Part': PART_PREP}
{'IdMeta': 622, 'IdOri': 322, 'Part': PART_SUBS}
{'IdMeta': 623, 'IdOri': 323, 'Part': PART_CONJ}
{'IdMeta': 624, 'IdOri': 324, 'Part': PART_ART}
{'IdMeta': 625, 'IdOri': 325, 'Part': PART_SUBS}
{'IdMeta': 626, 'IdOri': 326, 'Part': PART_SUBS}
{'IdMeta': 627, 'IdOri': 327, 'Part': PART_DET}
{'IdMeta': 628, 'IdOri': 328, 'Part': PART_PREP}
{'IdMeta': 629, 'IdOri': 329, 'Part': PART_CONTR}
{'IdMeta': 630, 'IdOri': 330, 'Part': PART_SUBS}
{'IdMeta': 631, 'IdOri': 331, 'Part': PART_ADJ}
{'IdMeta': 632, 'IdOri': 332, 'Part': PART_ADV}
{'IdMeta': 633, 'IdOri': 333, 'Part': PART_SUBS}
{'IdMeta': 634, 'IdOri': 334, 'Part': PART_DET}
{'IdMeta': 635, 'IdOri': 335, 'Part': PART_ART}
{'IdMeta': 636, 'IdOri': 336, 'Part': PART_SUBS}
{'IdMeta': 637, 'IdOri': 337, 'Part': PART_PRON}
{'IdMeta': 638, 'IdOri': 338, 'Part': PART_PRFEBLE}
{'IdMeta': 639, 'IdOri': 339, 'Part': PART_PRFEBLE}
{'IdMeta': 640, 'IdOri': 340, 'Part': PART_SUBS}
{'IdMeta': 641, 'IdOri': 341, 'Part': PART_ADJ}
{'IdMeta': 642, 'IdOri': 342, 'Part': PART_SUBS}
{'IdMeta': 643, 'IdOri': 343, 'Part': PART_PRON}
{'IdMeta': 700, 'IdOri': 0, 'Part': PART_VERB, 'ModelVb': 21}
{'IdMeta': 701, 'IdOri': 0, 'Part': PART_VERB, 'ModelVb': 22}
{'IdMeta': 702, 'IdOri': 0, 'Part': PART_VERB, 'ModelVb': 25}
{'IdMeta': 703, 'IdOri': 0, 'Part': PART_VERB, 'ModelVb': 26}
{'IdMeta': 704, 'IdOri': 0, 'Part': PART_VERB, 'ModelVb': 27}
{'IdMeta': 705, 'IdOri': 0, 'Part': PART_VERB, 'ModelVb': 20}
{'IdMeta': 706, 'IdOri': 0, 'Part': PART_VERB, 'ModelVb': 28}
{'IdMeta': 707, 'IdOri': 0, 'Part': PART_VERB, 'ModelVb': 29}
{'IdMeta': 708, 'IdOri': 0, 'Part': PART_VERB, 'ModelVb': 20}
{'IdMeta': 709, 'IdOri': 0, 'Part': PART_VERB, 'ModelVb': 20}
{'IdMeta': 710, 'IdOri': 0, 'Part': PART_VERB, 'ModelVb': 31}
{'IdMeta': 711, 'IdOri': 0, 'Part': PART_VERB, 'ModelVb': 32}
{'IdMeta': 712, 'IdOri': 0, 'Part': PART_VERB, 'ModelVb': 33}
{'IdMeta': 713, 'IdOri': 0, 'Part': PART_VERB, 'ModelVb': 34}
{'IdMeta': 714, 'IdOri': 0, 'Part': PART_VERB, 'ModelVb': 36}
{'IdMeta': 715, 'IdOri': 0, 'Part': PART_VERB, 'ModelVb': 35}
{'IdMeta': 716, 'IdOri': 0, 'Part': PART_PRFEBLE}
{'IdMeta': 717, 'IdOri': 0, 'Part': PART_VERB, 'ModelVb': 20}
)";

constexpr std::string_view kMetaFlex = R"(
{'IdMeta': 600, 'Flexio': 0, 'Veu': 'rendir'}
{'IdMeta': 601, 'Flexio': 0, 'Veu': 'córrer'}
{'IdMeta': 602, 'Flexio': 0, 'Veu': 'sortir'}
{'IdMeta': 603, 'Flexio': 0, 'Veu': 'treure'}
{'IdMeta': 604, 'Flexio': 0, 'Veu': 'portar'}
{'IdMeta': 605, 'Flexio': 0, 'Veu': 'ajudar'}
{'IdMeta': 606, 'Flexio': 0, 'Veu': 'saltar'}
{'IdMeta': 607, 'Flexio': 0, 'Veu': 'fer'}
{'IdMeta': 608, 'Flexio': 0, 'Veu': 'mancar'}
{'IdMeta': 609, 'Flexio': 0, 'Veu': 'estar'}
{'IdMeta': 610, 'Flexio': 0, 'Veu': 'excedir'}
{'IdMeta': 611, 'Flexio': 0, 'Veu': 'necessitar'}
{'IdMeta': 612, 'Flexio': 0, 'Veu': 'ocórrer'}
{'IdMeta': 613, 'Flexio': 0, 'Veu': 'desenvolupar'}
{'IdMeta': 620, 'Flexio': FLX_FPLU, 'Veu': 'comptes'}
{'IdMeta': 621, 'Flexio': 0, 'Veu': 'a'}
{'IdMeta': 622, 'Flexio': FLX_MSIN, 'Veu': 'càrrec'}
{'IdMeta': 623, 'Flexio': 0, 'Veu': 'que'}
{'IdMeta': 624, 'Flexio': FLX_FSIN, 'Veu': 'la'}
{'IdMeta': 624, 'Flexio': FLX_FPLU, 'Veu': 'les'}
{'IdMeta': 625, 'Flexio': FLX_FPLU, 'Veu': 'llàgrimes'}
{'IdMeta': 626, 'Flexio': FLX_FPLU, 'Veu': 'vegades'}
{'IdMeta': 627, 'Flexio': 0, 'Veu': 'seus'}
{'IdMeta': 628, 'Flexio': 0, 'Veu': 'de'}
{'IdMeta': 629, 'Flexio': FLX_MSIN, 'Veu': 'del'}
{'IdMeta': 630, 'Flexio': FLX_MPLU, 'Veu': 'mitjans'}
{'IdMeta': 631, 'Flexio': FLX_MSIN, 'Veu': 'casat'}
{'IdMeta': 631, 'Flexio': FLX_FSIN, 'Veu': 'casada'}
{'IdMeta': 632, 'Flexio': 0, 'Veu': 'urgentment'}
{'IdMeta': 633, 'Flexio': FLX_FSIN, 'Veu': 'activitat'}
{'IdMeta': 633, 'Flexio': FLX_FPLU, 'Veu': 'activitats'}
{'IdMeta': 634, 'Flexio': FLX_FSIN, 'Veu': 'una'}
{'IdMeta': 634, 'Flexio': FLX_FPLU, 'Veu': 'unes'}
{'IdMeta': 635, 'Flexio': FLX_MSIN, 'Veu': 'el'}
{'IdMeta': 635, 'Flexio': FLX_MPLU, 'Veu': 'els'}
{'IdMeta': 636, 'Flexio': FLX_MSIN, 'Veu': 'director'}
{'IdMeta': 637, 'Flexio': 0, 'Veu': 'si'}
{'IdMeta': 638, 'Flexio': 0, 'Veu': 'li'}
{'IdMeta': 639, 'Flexio': 0, 'Veu': 'es'}
{'IdMeta': 640, 'Flexio': FLX_MSIN, 'Veu': 'èmfasi'}
{'IdMeta': 641, 'Flexio': FLX_MSIN, 'Veu': 'cansat'}
{'IdMeta': 642, 'Flexio': FLX_MSIN, 'Veu': 'sentit'}
{'IdMeta': 643, 'Flexio': 0, 'Veu': 'els'}
{'IdMeta': 700, 'Flexio': 0, 'Veu': 'retre'}
{'IdMeta': 701, 'Flexio': 0, 'Veu': 'anar'}
{'IdMeta': 702, 'Flexio': 0, 'Veu': 'eixir'}
{'IdMeta': 703, 'Flexio': 0, 'Veu': 'retreure'}
{'IdMeta': 704, 'Flexio': 0, 'Veu': 'traure'}
{'IdMeta': 705, 'Flexio': 0, 'Veu': 'comportar'}
{'IdMeta': 706, 'Flexio': 0, 'Veu': 'venir'}
{'IdMeta': 707, 'Flexio': 0, 'Veu': 'vindre'}
{'IdMeta': 708, 'Flexio': 0, 'Veu': 'recalcar'}
{'IdMeta': 709, 'Flexio': 0, 'Veu': 'actuar'}
{'IdMeta': 710, 'Flexio': 0, 'Veu': 'tenir'}
{'IdMeta': 711, 'Flexio': 0, 'Veu': 'tindre'}
{'IdMeta': 712, 'Flexio': 0, 'Veu': 'ser'}
{'IdMeta': 713, 'Flexio': 0, 'Veu': 'haver'}
{'IdMeta': 714, 'Flexio': 0, 'Veu': 'acudir'}
{'IdMeta': 715, 'Flexio': 0, 'Veu': 'exercir'}
{'IdMeta': 716, 'Flexio': 0, 'Veu': 'se'}
{'IdMeta': 717, 'Flexio': 0, 'Veu': 'provar'}
)";

}  // namespace

VerbIdiomTest::VerbIdiomTest()
    : TranslationFixture({{"d_vbmodcas_ModelPersona", kVbModCas},
                          {"d_vbmodval_ModelPersona", kVbModVal},
                          {"d_oriflex_IdOriFlex", kOriFlex},
                          {"d_metabas_IdMeta", kMetaBas},
                          {"d_metaflex_IdMetaFlex", kMetaFlex},
                          ShippedPronouns(),
                          ShippedPronounErrors()},
                         /*optpp=*/true) {}

}  // namespace zuntrad::testing
