// The verb fixture: two Spanish and two Catalan verb models and a handful of
// lexicon rows, built into a temporary dictionary set and made active (the
// Spanish-to-Catalan set unless told otherwise).
//
// Verb models (vbmodcas, vbmodval), person codes with their endings; the
// ending index is keyed at the width the analyser searches (15):
//   Spanish 1 cantar  INF ar  PRI1 o  PRI3 a  IMI1 aba  IMI3 aba  GER ando  PART1 ado
//   Spanish 2 comer   INF er  PRI1 o  PRI3 e  IMI1 ía   IMI3 ía   GER iendo
//   Catalan 1 cantar  INF ar  PRI1 o  PRI2 es  PRI3 a  PRI6 en  IMP2 a
//                     IMI1 ava  IMI3 ava  GER ant  PART1 at
//   Catalan 2 servir  INF ir  PRI1 eixo  PRI3 eix  PRI6 eixen  IMP2 eix  IMI3 ia  GER int
//
// Lexicon: Catalan lemmas (metabas by IdMeta, forms in metaflex; a verb has
// only its infinitive as a form) and the Spanish forms (oriflex) of the
// entries they translate (metabas by IdOri):
//   IdMeta  Catalan            class, model   Spanish entry (IdOri)
//   10      cantar             verb, 1        cantar (100, model 1)
//   11      servir             verb, 2        -
//   12      menjar             verb, 1        comer (101, model 2)
//   20      casa               noun           casa (120)
//   21      ràpida             adjective      -
//   22      social             adjective      -
//   23      president          noun           -
//   24      taula              noun           mesa (121)
//   25      anticonstitucionalitzacions (27 letters), noun
//   26      la                 article        -
//   27      una                article        -
//   28      cançó              noun           -
//   29      bonica             adjective      -
//   30      ho                 pronoun        lo (130)
// Personal dictionary: "zunware"; temporary dictionary: "zunlab".  The weak-pronoun
// and rule-class tables hold only the rows a test adds.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "fixture_tables.h"
#include "host/constants.h"

namespace testing_host {

// Lemma ids and verb types of the fixture.
inline constexpr int kIdCantar = 10;
inline constexpr int kIdServir = 11;
inline constexpr int kIdMenjar = 12;
inline constexpr int kIdTaula = 24;
inline constexpr int kIdOriCantar = 100;
inline constexpr int kIdOriComer = 101;
inline constexpr int kIdOriMesa = 121;
inline constexpr std::int64_t kTipoVbCantar = host::VB_GR3 * host::VB_OP2;
inline constexpr std::int64_t kTipoVbServir = host::VB_GR1 * host::VB_OP1;
inline constexpr std::int64_t kTipoVbMenjar = host::VB_GR4 * host::VB_OP3;

// Rows a test adds to the fixture's tables, one record text per line
// (constant names allowed where a number is stored).
struct VerbRows {
  std::string vbmodcas, vbmodval;  // {'Model': 1, 'Persona': 'PRI3', 'Termin': 'a'}
  std::string oriflex;             // {'IdOri': 100, 'Flexio': 0, 'VeuOri': 'cantar'}
  std::string metabas;             // {'IdMeta': 10, 'IdOri': 100, 'Part': PART_VERB, ...}
  std::string metaflex;            // {'IdMeta': 10, 'Flexio': 0, 'Veu': 'cantar'}
  std::string personal, temporal;  // {'VeuPersonal': 'zunware'}, {'VeuTemporal': 'zunlab'}
  std::string pron;                // {'Veu': 'em', 'Pos': PR_PRCONSVB}
  std::string pronerr;             // {'Veu': "m'", 'Pos': PR_PRCONSVB, 'VeuCorr': 'em'}
  std::string regles;              // {'PaClau': 'poder'}, {'PaClau': 'cantar', 'Regla': 'VBTRANS'}
};

class VerbFixture {
 public:
  explicit VerbFixture(const VerbRows& extra = {}, std::string_view dtr = host::zungl.dtrcasval);

  // Puts a word under the cursor of the five-word window: `paltext(0)` as
  // written, `paldic(0)` its dictionary form (the text itself when ""), and a
  // current-word record with the elided pronoun `pre`, the hyphenated part
  // `pal2` and the apostrophe suffix `post`.
  static void Palabra(std::string_view paltext, std::string_view paldic = {},
                      std::string_view pre = {}, std::string_view pal2 = {},
                      std::string_view post = {});

  // The folder of the fixture's tables.
  const std::string& folder() const { return tables_.folder(); }

 private:
  std::array<std::string, 10> rows_;
  FixtureTables tables_;
};

}  // namespace testing_host
