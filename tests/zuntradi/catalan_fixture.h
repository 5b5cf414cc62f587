// A small Catalan-to-Spanish dictionary for the tests of zuntradi, and a
// test base that opens it with the Catalan-to-Spanish tables active and
// binds the modules' names.
//
// Verb models (Catalan vbmodval, Spanish vbmodcas), person codes and endings:
//   Catalan 1 -ar   INF ar  PRI1 o  PRI3 a  PRI5 eu  PRI6 en  PII1 ava  PII3 ava
//                   IMP2 a  IMP5 eu  PRS3 i  GER ant  PART1 at  PART2 ada
//                   PPS1 í  PPS3 à  PPS4 àrem  PPS6 aren (no PPS5)  PISS4 àrem
//                   PART3 ats  PART4 ades
//   Catalan 2 veure INF eure  PRI3 eu  PART1 ist
//   Catalan 3 haver INF aver  PRI1 e  PRI3 a
//   Catalan 4 donar INF onar  PRI1 ono  PRI3 óna  IMP2 óna (dóna)
//   Catalan 5 prendre INF endre  PART1 es  PART4 eses
//   Catalan 6 caldre INF aldre  PRI3 al  FS3 aldrà
//   Catalan 7 esdevenir INF devenir  PRI3 devé
//   Catalan 8 tenir INF enir  IMP2 ingues  PRS2 ingues (tingues)
//   Spanish 1 -ar   INF ar  PRI3 a  PRI5 áis  PII1 aba  PII3 aba  IMP2 a  IMP5 ad
//                   PRS3 e  PRS5 éis  GER ando  PART1 ado  PART2 ada
//                   PPS1 é  PPS3 ó  PPS4 amos  PPS6 aron  PISS4 áramos
//   Spanish 2 -er   INF er  PRI3 e  IMP2 e  GER iendo  PII3 ía  PART1 ido
//   Spanish 3 haber INF aber  PRI1 e  PRI3 a  PII1 abía (no PII3)
//   Spanish 4 ver   INF er  PRI3 e  PART1 isto
//   Spanish 5 deber INF er  PRI1 o  PRI3 e  PIS1 iera  IMP5 ed (also hacer); haber also FS3 abrá
//   Spanish 6 -ir   INF ir  PRI3 e  GER iendo (aplaudir)
//   Spanish 8 ser   INF ser  PRI3 es  PPS3 fue (as the simple past of ir is spelt);  9 tener  INF ener  PRI3 iene  IMP2 en
//           PRS2 engas;
//           10 poner  INF oner  PRI3 one
// Entries (Catalan forms -> Spanish lemma and forms):
//   cantar, donar, menjar, ajudar, veure, haver, prendre, caldre, esdevenir,
//     recordar, engegar, picar, tenir (verbs) -> cantar, dar, comer, ayudar, ver,
//     haber, tomar, necesitar, suceder, recordar, encender, picar, tener; ajudar's Spanish lemma has TipoVb VB_GR1 * VB_OP1
//     (l'ha ajudat: le), veure's 0 (l'ha vist: lo)
//   home/homes -> hombre/hombres; àvia/àvies -> abuela/abuelas;
//   casa/cases -> casa/casas; estima (a noun, feminine) -> estima;
//   ràpid/ràpida -> rápido/rápida (also rápidos, rápidas);
//   ministre -> ministro; café -> café; poma/pomes -> manzana/manzanas;
//   el, la, les (articles) -> el, la, las; nord -> norte; americà -> americano;
//   nordamericà -> norteamericano; Joan (proper noun) -> Juan; crisi (agrees
//   with its context: ComprCon) -> crisis; pa -> pan (a lemma with no form);
//   xxiii (a roman numeral) -> XXIII; de -> de; ajudada (an adjective
//   without a translation, and a form of ajudar)
//   tardar, arribar, intentar, tractar (verbs of the -ar model) -> tardar,
//     llegar, intentar, tratar; escola/escoles -> escuela/escuelas and
//     mercat/mercats (an alternative plural) -> mercado/mercados (nouns of
//     place, PART_SUBSPREPA); Girona (a place name with a bit above the low
//     eight) -> Girona; Japó (a place name, masculine) -> Japón; Estima (a
//     place name that in small letters spells the noun estima) -> Estima;
//     ahir (an adverb) -> ayer; pica (a noun, feminine, and picar's third
//     person) -> pila; nostre (an adjective, masculine) -> nuestro
// Set phrases: de cop -> de repente; canteu de cop -> cantáis de golpe (the
// present indicative, as the importer writes a form that reads as both);
// tingues de cop -> tengas de golpe (the subjunctive).
// Rule classes: tardar a1, rápido a2, ràpida est (a Catalan word), ayudar a3, intentar de1, tratar de3,
// llegar vpa.
// Spanish lemmas of the target forms only: Barcelona (a proper noun), este
// (a determiner), bonito (an adjective), en (a preposition), tras (a
// preposition class with a bit above the low eight set), virus (a noun
// without gender and number), two verbs whose stem cannot be built
// (ir of the model of haber, and one with no infinitive, only cantada),
// deber, hacer, ser, pasar, tener, acordar, poner, aplaudir, estar, usar and
// sentar (-ar).
// Weak pronouns: -los (los, les), -m'ho (melo), -lo (lo), 'm (me), -li (le),
// li (le), els (los, les); "em" has no Spanish reading.
// Weak-pronoun groups before a verb: li ho (se lo), me l' (me lo), en la
// (la), ne ho (nothing), us (os), en (nothing), ens (ens: as written), and
// sense without a Spanish form.
// Personal translation table: wasap -> mensaje, casa -> vivienda,
// cap-de-setmana -> fin de semana;
// temporary table: finde -> fin de semana.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "fixture_tables.h"
#include "test_host.h"

namespace zuntradi::testing {

// Opens the dictionary with the Catalan-to-Spanish tables active, binds the
// names of zungen, zuncorr, zuntrad, zuntrad2, zunloc and zuntradi and resets the
// options and working fields the translation reads; forgets zuntradi's
// bindings when dropped.
class CatalanDictionary {
 public:
  CatalanDictionary();
  ~CatalanDictionary();
  CatalanDictionary(const CatalanDictionary&) = delete;
  CatalanDictionary& operator=(const CatalanDictionary&) = delete;

 private:
  testing_host::FixtureTables tables_;
};

// The dictionary and a scripted host for each test.
class CatalanTest : public ::testing::Test {
 protected:
  // Loads `text` ("[word]" marks the cursor) and refreshes both windows.
  void Load(std::string_view text);
  // Loads `text`, translates the word at the cursor with TradMeci and renders
  // the word list.
  std::string Translate(std::string_view text, std::optional<bool> LlDesdeRegla = std::nullopt,
                        std::optional<bool> esvb = std::nullopt);
  // Loads `text`, runs the whole translation over it and renders the word
  // list.
  std::string Run(std::string_view text);
  // Loads `text`, whose words before the cursor are Spanish already, runs
  // the word rule `rule` at the cursor; its answer and the word list
  // rendered with the cursor.
  std::pair<bool, std::string> Apply(bool (*rule)(), std::string_view text);

  CatalanDictionary dictionary_;
  testing_host::TestHost host_;
};

}  // namespace zuntradi::testing
