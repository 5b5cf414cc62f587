// A small Spanish-to-Catalan dictionary for the tests of dictionary
// translation, and a test base that opens it and binds the translation
// module's names.
//
// Verb models (Spanish vbmodcas, Catalan vbmodval), person codes and endings:
//   Spanish 1 -ar  INF ar  PRI1 o  PRI3 a  PRI6 an  IMI1 aba  IMI3 aba  GER ando
//                  PRS4 emos
//   Spanish 2 -er  INF er  PRI1 o  PRI3 e  PRI6 en  IMI3 ía
//   Catalan 1 -ar  INF ar  PRI1 o  PRI3 a  PRI6 en  IMI1 ava  IMI3 ava  GER ant
//                  PRS4 em
//   Catalan 3 vendre  INF dre  PRI1 c  PRI6 nen
//   Catalan 4 crear   INF ar (no other person)
//   Catalan 5 creure  INF ure  PRI1 c
// Entries (Spanish forms -> Catalan lemma and forms):
//   mirar, desear, mandar, vender, vendar, creer, crear (verbs) -> mirar,
//     desitjar, enviar, vendre, embenar, creure, crear; "vendo" is a form of
//     both vender and vendar, "creo" of both creer and crear (whose Catalan
//     model gives no present)
//   perro/perros -> gos (gossa, gossos, gosses); casa/casas -> casa, cases;
//   negro/negra -> negre, negra; blanco/blanca -> blanc, blanca;
//   alumno -> alumne; guerra -> guerra; rápido/rápida -> ràpid, ràpida;
//   común -> comú (comuna); el/los -> el, els; la/las (pronoun) -> la, les;
//   un/una -> un, una; en -> en; y -> i; nos (pronoun) -> nos;
//   madrid -> Madrid (proper noun);
//   muchacho -> noi (standard) and xiquet (dialectal), two target lemmas
//   of one entry
// Catalan proper noun of the target forms only: Girona.
// Personal translation table: wasap -> missatge, casa -> habitatge;
// temporary table: finde -> cap de setmana.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fixture_tables.h"
#include "test_host.h"

namespace zuntrad::testing {

// Stand-ins for two names of the name table that their modules have not
// written yet.  The doublet lister lists the translation itself in the
// current word's letter case, glossed with the infinitive it is given; the
// pronoun shape writes a pronoun after a verb with a hyphen (mirar-la).
struct StandIns {
  static void TradMecDsVer(std::string_view pal, std::vector<std::string>& lbx,
                           std::optional<std::string_view> persvb, std::optional<std::string_view> inf);
  static std::string PonPronCorr(std::string_view prRef, std::string_view prpos, std::string_view palAso);
};

// Opens the dictionary, binds the names of zungen, zuncorr and zuntrad (the
// stand-ins above included) and resets the options and working fields the
// translation reads; forgets zuntrad's bindings (and the queue's) when dropped.
class Dictionary {
 public:
  Dictionary();
  ~Dictionary();
  Dictionary(const Dictionary&) = delete;
  Dictionary& operator=(const Dictionary&) = delete;

 private:
  testing_host::FixtureTables tables_;
};

// The dictionary and a scripted host for each test.
class DictionaryTest : public ::testing::Test {
 protected:
  // Loads `text` ("[word]" marks the cursor) and refreshes both windows.
  void Load(std::string_view text);
  // Loads `text`, translates the word at the cursor with TradMec and renders
  // the word list.
  std::string Translate(std::string_view text, std::optional<bool> LlDesdeRegla = std::nullopt,
                        std::optional<bool> esvb = std::nullopt);

  Dictionary dictionary_;
  testing_host::TestHost host_;
};

}  // namespace zuntrad::testing
