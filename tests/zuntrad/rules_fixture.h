// A small Spanish-to-Catalan dictionary for the tests of the first-pass word
// rules, and a test base that translates a text through the whole run (first
// pass, dictionary translation, second and third pass) or calls one rule on
// the word marked [ ].
//
// Entries (Spanish -> Catalan):
//   nouns: casa -> casa (f), estación -> estació (f, a noun that takes "a":
//     PART_SUBSPREPA), coche -> cotxe (m), norte -> nord, motivo -> motiu,
//     hora -> hora, enero -> gener, tienda -> botiga, libro -> llibre,
//     año -> any; barcelona -> Barcelona (a place name, PART_TOP);
//   articles el/los, la/las; lo -> el; que, cual, qué -> què; de, en;
//     siete -> set, ocho -> vuit, otro -> altre; difícil, fácil, último -> últim
//     (adjectives);
//     aquí, mañana -> demà, no (adverbs); me -> em, se -> se (weak
//     pronouns); pelo -> pèl; pedro -> Pere (m), marta -> Marta (f) (proper
//     nouns); rojos -> vermells (a noun or adjective);
//   verbs, Spanish models 1 (-ar: INF PRI1 PRI3 PRI4 PRI6 PART1 GER), 2
//     (-er), 3 (hacer), 4 (ser); Catalan models 1 (-ar: INF PRI1 PRI3 PRI4
//     PRI6 PART1 GER), 2 (fer), 3 (ser), 5 (-eure: INF PRI3):
//     comer -> menjar, mirar -> mirar, comprar -> comprar, confiar ->
//     confiar, hacer -> fer, ser -> ser, dar -> donar, ayudar -> ajudar,
//     tirar -> tirar (Catalan model 4: INF and PART1 only), mandar -> enviar
//     and manar (two lemmas, the first chosen); hablar -> parlar, abusar ->
//     abusar, beber -> beure (Catalan model 5).
// Verb groups: comprar and dar group 2 option 1 (lo: masculine), hacer group
// 2 option 2 (neuter), mirar neither (either: asked); dar group 3 option 2
// (se: dative), comprar group 3 option 1 (reflexive), mirar and hacer group
// 3 option 0 (either); ayudar group 9 option 1 (le: direct object); hablar,
// abusar and beber group 4 option 2 (a complement with de: en parla).
// Rule classes: confiar (Catalan) v2, mirar (Spanish) cs4, comprado p1;
// ayudar and comer cs5, confiar cs6 (Spanish).
// The weak-pronoun tables are the shipped ones (data/pronouns).
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "fixture_tables.h"
#include "test_host.h"

namespace zuntrad::testing {

// Opens the dictionary, binds every module's names and sets the options the
// rules read to the central variety at the standard level; forgets zuntrad's
// bindings when dropped.
class RuleDictionary {
 public:
  RuleDictionary();
  ~RuleDictionary();
  RuleDictionary(const RuleDictionary&) = delete;
  RuleDictionary& operator=(const RuleDictionary&) = delete;

 private:
  std::string pron_, pronerr_;  // the shipped weak-pronoun tables
  testing_host::FixtureTables tables_;
};

// Dictionary translation as a rule asks for it, bound in its place: the rows
// of `rows` (word, gloss) in `arralt`, nothing written.
struct Translations {
  static inline std::vector<std::pair<std::string, std::string>> rows;
  static void TradMec(std::optional<bool> LlDesdeRegla, std::optional<bool> esvb);
};

class RulesTest : public ::testing::Test {
 protected:
  // The translation of `text` (words separated by blanks) by a whole run.
  std::string Translated(std::string_view text);
  // Loads `text` ("[word]" marks the cursor) and loads the window around it.
  void Load(std::string_view text);
  // The word list with the cursor marked.
  std::string Rendered() const { return host_.Render(true); }

  RuleDictionary dictionary_;
  testing_host::TestHost host_;
};

}  // namespace zuntrad::testing
