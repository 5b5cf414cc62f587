// A small Catalan lexicon for the rules on a verb's weak-pronoun
// complements, in translation and in checking, with the verb classes they
// test (TipoVb: group 3 option 1 is 16, option 2 32, group 5 option 2 is
// 512, group 7 option 1 is 4096, option 2 8192).
//
//   IdMeta  lemma    class         forms                         TipoVb
//   1       veure    verb 2        veig veieu veuràs veure ...   5/2
//   2       caure    verb 3        cau caure caigut              7/1
//   3       adonar   verb 1        adono adona adonar adonant    7/2
//   4       donar    verb 1        dona donava donar donat       3/2
//   5       rentar   verb 1        renta rentar                  -
//   6       poder    verb 4        puc pot pogut                 -
//   7       haver    verb 5        ha                            3/1
//   8       anar     verb 6        va vaig                       -
//   9       voler    verb 7        vull vol                      3/1
//   10      dir      verb 8        diu dir dient                 3/2
//   11      venir    verb 9        ve vingui vindrà vingués ...  -
//   12      riure    verb 10       riu                           -
//   13      creure   verb 11       crec cregut                   -
//   14      comprar  verb 1        compra compri comprarà ...    -
//   15      potser   adverb        potser
//   16      es       weak pronoun  es se
//   17      el       weak pronoun  el la els les
//   18      ho       weak pronoun  ho
//   19      em       weak pronoun  em me
//   20      hi       weak pronoun  hi
//   21      casa     noun          casa
//   22      sense    preposition   sense
//   23      no       adverb        no
//   24      història noun          història
//   25      de       preposition   de
//   26      vindre   verb 12       vé
//   27      recordar verb 1        recordo recordar              -
//   28      pensar   verb 1        penso pensa pensar            -
//   29      queixar  verb 1        queixa queixo queixar         7/2
//   30      en       weak pronoun  en
//   31      a        preposition   a
//   32      ja       adverb        ja
//   33      que      conjunction   que
//   34      menjar   verb 1        menja menjar menjat           -
//   35      molt     quantifier    molt
//   36      mirar    verb 1        mirar                         5/2, 3/2
//   37      tornar   verb 1        tornat                        -
//   38      entremetre verb 13     entremet entremetre           7/2
// Verb models: 1 -ar (INF ar, PRI1 o, PRI3 a, IPI3 ava, PRS3 i, IMP2 a, PIS3
// és, FS3 arà, CS3 aria, GER ant, PART1 at); 2 veure (INF eure, PRI1 eig,
// PRI5 eieu, FS2 euràs, GER eient, PART1 ist); 3 caure (INF aure, PRI3 au, PART1 aigut); 4 poder
// (INF oder, PRI1 uc, PRI3 ot, PART1 ogut); 5 haver (INF haver, PRI3 ha); 6 anar (INF
// anar, PRI1 vaig, PRI3 va, IPI3 anava); 7 voler (INF oler, PRI1 ull, PRI3
// ol); 8 dir (INF dir, PRI3 diu, GER dient); 9 venir (INF enir, PRI3 e, PRS3
// ingui, FS1 indré, FS3 indrà, PIS3 ingués, CS3 indria); 10 riure (INF riure, PRI3
// riu); 11 creure (INF eure, PRI1 ec, PART1 egut); 12 vindre (INF vindre,
// PRI3 vé); 13 entremetre (INF etre, PRI3 et, PRI1# et, the Valencian first
// person that the third's form spells).
// Weak pronouns: em, es before a vowel or h elide (m', s'); -se after a
// vowel is 's; "se ho" before a verb is s'ho.
#pragma once

#include <string_view>

namespace testing_host::verb_class {

inline constexpr std::string_view kMetaBas = R"(
{'IdMeta': 1, 'IdOri': 0, 'Part': PART_VERB, 'ModelVb': 2, 'TipoVb': 512}
{'IdMeta': 2, 'IdOri': 0, 'Part': PART_VERB, 'ModelVb': 3, 'TipoVb': 4096}
{'IdMeta': 3, 'IdOri': 0, 'Part': PART_VERB, 'ModelVb': 1, 'TipoVb': 8192}
{'IdMeta': 4, 'IdOri': 0, 'Part': PART_VERB, 'ModelVb': 1, 'TipoVb': 32}
{'IdMeta': 5, 'IdOri': 0, 'Part': PART_VERB, 'ModelVb': 1}
{'IdMeta': 6, 'IdOri': 0, 'Part': PART_VERB, 'ModelVb': 4}
{'IdMeta': 7, 'IdOri': 0, 'Part': PART_VERB, 'ModelVb': 5, 'TipoVb': 16}
{'IdMeta': 8, 'IdOri': 0, 'Part': PART_VERB, 'ModelVb': 6}
{'IdMeta': 9, 'IdOri': 0, 'Part': PART_VERB, 'ModelVb': 7, 'TipoVb': 16}
{'IdMeta': 10, 'IdOri': 0, 'Part': PART_VERB, 'ModelVb': 8, 'TipoVb': 32}
{'IdMeta': 11, 'IdOri': 0, 'Part': PART_VERB, 'ModelVb': 9}
{'IdMeta': 12, 'IdOri': 0, 'Part': PART_VERB, 'ModelVb': 10}
{'IdMeta': 13, 'IdOri': 0, 'Part': PART_VERB, 'ModelVb': 11}
{'IdMeta': 14, 'IdOri': 0, 'Part': PART_VERB, 'ModelVb': 1}
{'IdMeta': 15, 'IdOri': 0, 'Part': PART_ADV}
{'IdMeta': 16, 'IdOri': 0, 'Part': PART_PRFEBLE}
{'IdMeta': 17, 'IdOri': 0, 'Part': PART_PRFEBLE}
{'IdMeta': 18, 'IdOri': 0, 'Part': PART_PRFEBLE}
{'IdMeta': 19, 'IdOri': 0, 'Part': PART_PRFEBLE}
{'IdMeta': 20, 'IdOri': 0, 'Part': PART_PRFEBLE}
{'IdMeta': 21, 'IdOri': 0, 'Part': PART_SUBS}
{'IdMeta': 22, 'IdOri': 0, 'Part': PART_PREP}
{'IdMeta': 23, 'IdOri': 0, 'Part': PART_ADV}
{'IdMeta': 24, 'IdOri': 0, 'Part': PART_SUBS}
{'IdMeta': 25, 'IdOri': 0, 'Part': PART_PREP}
{'IdMeta': 26, 'IdOri': 0, 'Part': PART_VERB, 'ModelVb': 12}
{'IdMeta': 27, 'IdOri': 0, 'Part': PART_VERB, 'ModelVb': 1}
{'IdMeta': 28, 'IdOri': 0, 'Part': PART_VERB, 'ModelVb': 1}
{'IdMeta': 29, 'IdOri': 0, 'Part': PART_VERB, 'ModelVb': 1, 'TipoVb': 8192}
{'IdMeta': 30, 'IdOri': 0, 'Part': PART_PRFEBLE}
{'IdMeta': 31, 'IdOri': 0, 'Part': PART_PREP}
{'IdMeta': 32, 'IdOri': 0, 'Part': PART_ADV}
{'IdMeta': 33, 'IdOri': 0, 'Part': PART_CONJ}
{'IdMeta': 34, 'IdOri': 0, 'Part': PART_VERB, 'ModelVb': 1}
{'IdMeta': 35, 'IdOri': 0, 'Part': PART_DETQUAN}
{'IdMeta': 36, 'IdOri': 0, 'Part': PART_VERB, 'ModelVb': 1, 'TipoVb': 544}
{'IdMeta': 37, 'IdOri': 0, 'Part': PART_VERB, 'ModelVb': 1}
{'IdMeta': 38, 'IdOri': 0, 'Part': PART_VERB, 'ModelVb': 13, 'TipoVb': 8192}
)";

inline constexpr std::string_view kMetaFlex = R"(
{'IdMeta': 1, 'Flexio': FLX_NO, 'Veu': 'veure'}
{'IdMeta': 2, 'Flexio': FLX_NO, 'Veu': 'caure'}
{'IdMeta': 3, 'Flexio': FLX_NO, 'Veu': 'adonar'}
{'IdMeta': 4, 'Flexio': FLX_NO, 'Veu': 'donar'}
{'IdMeta': 5, 'Flexio': FLX_NO, 'Veu': 'rentar'}
{'IdMeta': 6, 'Flexio': FLX_NO, 'Veu': 'poder'}
{'IdMeta': 7, 'Flexio': FLX_NO, 'Veu': 'haver'}
{'IdMeta': 8, 'Flexio': FLX_NO, 'Veu': 'anar'}
{'IdMeta': 9, 'Flexio': FLX_NO, 'Veu': 'voler'}
{'IdMeta': 10, 'Flexio': FLX_NO, 'Veu': 'dir'}
{'IdMeta': 11, 'Flexio': FLX_NO, 'Veu': 'venir'}
{'IdMeta': 12, 'Flexio': FLX_NO, 'Veu': 'riure'}
{'IdMeta': 13, 'Flexio': FLX_NO, 'Veu': 'creure'}
{'IdMeta': 14, 'Flexio': FLX_NO, 'Veu': 'comprar'}
{'IdMeta': 15, 'Flexio': FLX_NO, 'Veu': 'potser'}
{'IdMeta': 16, 'Flexio': FLX_NO, 'Veu': 'es'}
{'IdMeta': 16, 'Flexio': FLX_MSIN, 'Veu': 'se'}
{'IdMeta': 17, 'Flexio': FLX_MSIN, 'Veu': 'el'}
{'IdMeta': 17, 'Flexio': FLX_FSIN, 'Veu': 'la'}
{'IdMeta': 17, 'Flexio': FLX_MPLU, 'Veu': 'els'}
{'IdMeta': 17, 'Flexio': FLX_FPLU, 'Veu': 'les'}
{'IdMeta': 18, 'Flexio': FLX_NO, 'Veu': 'ho'}
{'IdMeta': 19, 'Flexio': FLX_NO, 'Veu': 'em'}
{'IdMeta': 19, 'Flexio': FLX_MSIN, 'Veu': 'me'}
{'IdMeta': 20, 'Flexio': FLX_NO, 'Veu': 'hi'}
{'IdMeta': 21, 'Flexio': FLX_FSIN, 'Veu': 'casa'}
{'IdMeta': 22, 'Flexio': FLX_NO, 'Veu': 'sense'}
{'IdMeta': 23, 'Flexio': FLX_NO, 'Veu': 'no'}
{'IdMeta': 24, 'Flexio': FLX_FSIN, 'Veu': 'història'}
{'IdMeta': 25, 'Flexio': FLX_NO, 'Veu': 'de'}
{'IdMeta': 26, 'Flexio': FLX_NO, 'Veu': 'vindre'}
{'IdMeta': 27, 'Flexio': FLX_NO, 'Veu': 'recordar'}
{'IdMeta': 28, 'Flexio': FLX_NO, 'Veu': 'pensar'}
{'IdMeta': 29, 'Flexio': FLX_NO, 'Veu': 'queixar'}
{'IdMeta': 30, 'Flexio': FLX_NO, 'Veu': 'en'}
{'IdMeta': 31, 'Flexio': FLX_NO, 'Veu': 'a'}
{'IdMeta': 32, 'Flexio': FLX_NO, 'Veu': 'ja'}
{'IdMeta': 33, 'Flexio': FLX_NO, 'Veu': 'que'}
{'IdMeta': 34, 'Flexio': FLX_NO, 'Veu': 'menjar'}
{'IdMeta': 35, 'Flexio': FLX_MSIN, 'Veu': 'molt'}
{'IdMeta': 36, 'Flexio': FLX_NO, 'Veu': 'mirar'}
{'IdMeta': 37, 'Flexio': FLX_NO, 'Veu': 'tornar'}
{'IdMeta': 38, 'Flexio': FLX_NO, 'Veu': 'entremetre'}
)";

inline constexpr std::string_view kVbModVal = R"(
{'Model': 1, 'Persona': 'INF', 'Termin': 'ar'}
{'Model': 1, 'Persona': 'PRI1', 'Termin': 'o'}
{'Model': 1, 'Persona': 'PRI3', 'Termin': 'a'}
{'Model': 1, 'Persona': 'IPI3', 'Termin': 'ava'}
{'Model': 1, 'Persona': 'PRS3', 'Termin': 'i'}
{'Model': 1, 'Persona': 'IMP2', 'Termin': 'a'}
{'Model': 1, 'Persona': 'PIS3', 'Termin': 'és'}
{'Model': 1, 'Persona': 'FS3', 'Termin': 'arà'}
{'Model': 1, 'Persona': 'CS3', 'Termin': 'aria'}
{'Model': 1, 'Persona': 'GER', 'Termin': 'ant'}
{'Model': 1, 'Persona': 'PART1', 'Termin': 'at'}
{'Model': 2, 'Persona': 'INF', 'Termin': 'eure'}
{'Model': 2, 'Persona': 'PRI1', 'Termin': 'eig'}
{'Model': 2, 'Persona': 'PRI5', 'Termin': 'eieu'}
{'Model': 2, 'Persona': 'FS2', 'Termin': 'euràs'}
{'Model': 2, 'Persona': 'GER', 'Termin': 'eient'}
{'Model': 2, 'Persona': 'PART1', 'Termin': 'ist'}
{'Model': 3, 'Persona': 'INF', 'Termin': 'aure'}
{'Model': 3, 'Persona': 'PRI3', 'Termin': 'au'}
{'Model': 3, 'Persona': 'PART1', 'Termin': 'aigut'}
{'Model': 4, 'Persona': 'INF', 'Termin': 'oder'}
{'Model': 4, 'Persona': 'PRI1', 'Termin': 'uc'}
{'Model': 4, 'Persona': 'PRI3', 'Termin': 'ot'}
{'Model': 4, 'Persona': 'PART1', 'Termin': 'ogut'}
{'Model': 5, 'Persona': 'INF', 'Termin': 'haver'}
{'Model': 5, 'Persona': 'PRI3', 'Termin': 'ha'}
{'Model': 6, 'Persona': 'INF', 'Termin': 'anar'}
{'Model': 6, 'Persona': 'PRI1', 'Termin': 'vaig'}
{'Model': 6, 'Persona': 'PRI3', 'Termin': 'va'}
{'Model': 6, 'Persona': 'IPI3', 'Termin': 'anava'}
{'Model': 7, 'Persona': 'INF', 'Termin': 'oler'}
{'Model': 7, 'Persona': 'PRI1', 'Termin': 'ull'}
{'Model': 7, 'Persona': 'PRI3', 'Termin': 'ol'}
{'Model': 8, 'Persona': 'INF', 'Termin': 'dir'}
{'Model': 8, 'Persona': 'PRI3', 'Termin': 'diu'}
{'Model': 8, 'Persona': 'GER', 'Termin': 'dient'}
{'Model': 9, 'Persona': 'INF', 'Termin': 'enir'}
{'Model': 9, 'Persona': 'PRI3', 'Termin': 'e'}
{'Model': 9, 'Persona': 'PRS3', 'Termin': 'ingui'}
{'Model': 9, 'Persona': 'FS1', 'Termin': 'indré'}
{'Model': 9, 'Persona': 'FS3', 'Termin': 'indrà'}
{'Model': 9, 'Persona': 'PIS3', 'Termin': 'ingués'}
{'Model': 9, 'Persona': 'CS3', 'Termin': 'indria'}
{'Model': 10, 'Persona': 'INF', 'Termin': 'riure'}
{'Model': 10, 'Persona': 'PRI3', 'Termin': 'riu'}
{'Model': 11, 'Persona': 'INF', 'Termin': 'eure'}
{'Model': 11, 'Persona': 'PRI1', 'Termin': 'ec'}
{'Model': 11, 'Persona': 'PART1', 'Termin': 'egut'}
{'Model': 12, 'Persona': 'INF', 'Termin': 'vindre'}
{'Model': 12, 'Persona': 'PRI3', 'Termin': 'vé'}
{'Model': 13, 'Persona': 'INF', 'Termin': 'etre'}
{'Model': 13, 'Persona': 'PRI3', 'Termin': 'et'}
{'Model': 13, 'Persona': 'PRI1#', 'Termin': 'et'}
)";

inline constexpr std::string_view kPron = R"(
{'Veu': '-me', 'Pos': 28}
{'Veu': '-se', 'Pos': 20}
{'Veu': '-se-la', 'Pos': 28}
{'Veu': '-li-la', 'Pos': 28}
{'Veu': 'em', 'Pos': 34}
{'Veu': 'es', 'Pos': 34}
{'Veu': 'li ho', 'Pos': 35}
{'Veu': 'se la', 'Pos': 34}
)";

inline constexpr std::string_view kPronErr = R"(
{'Veu': '-se', 'Pos': 12, 'VeuCorr': '\'s'}
{'Veu': 'em', 'Pos': 1, 'VeuCorr': 'm\''}
{'Veu': 'es', 'Pos': 1, 'VeuCorr': 's\''}
{'Veu': 'se ho', 'Pos': 3, 'VeuCorr': 's\'ho'}
)";

}  // namespace testing_host::verb_class
