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
//   Catalan 7 enllestir  INF ir  PRI1 eixo  PRI3 eix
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
//   of one entry;
//   coche/coches, bonito/bonita, acabar -> the first lemma of a doublet
//   group (below).
// Semantic-doublet groups, in NumOrd order, with their descriptions:
//   1 automòbil(s) "formal" (elides: l'automòbil), cotxe(s) "general",
//     auto "" (one form only, elides)
//   2 bonic/bonica "general", bell/bella "literari" (asks for agreement),
//     maco "col·loquial" (masculine only)
//   3 acabar "general", finalitzar "formal" (model 1), enllestir
//     "acabar de fer" (model 7), and a member without a lemma
// Weak pronouns after a verb: la, les -> -la, -les; nos -> -nos after a
// consonant, 'ns after a vowel; 'l after a vowel, -lo after a consonant;
// before a verb: m' before a vowel, em before a consonant.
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

// Binds the names of zungen, zuncorr, zuntrad, zuntrad2 and zunloc and resets
// the options and working fields the translation reads: the standard level,
// the formal register, no question about unknown words, no untranslated
// spans, the quality level, an empty run cache.
void StartTranslating();

// Opens the dictionary, binds the names of zungen, zuncorr and zuntrad and
// resets the options and working fields the translation reads; forgets
// zuntrad's bindings (and the queue's) when dropped.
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
