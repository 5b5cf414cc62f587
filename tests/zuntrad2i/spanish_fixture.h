// A small Catalan-to-Spanish dictionary for the tests of the second pass:
// the Spanish words the first pass writes, the Catalan words still ahead of
// the cursor, and a test base that opens it with the Catalan-to-Spanish
// tables active and the modules bound.
//
// Spanish verb models: 1 -ar (INF ar, PRI1 o, PRI3 a, PPS3 ó), 2 -ir (INF ir,
// PRI3 e), 4 ver (INF er, PRI1 eo, PRI3 e, PPS1 i), 5 estar (INF ar, PRI3 á);
// the participles of model 1 in -ado and -ada.
// Spanish verbs: ver, ayudar (both of the rule class vi1), mirar, dar, imitar,
// escribir, estar (a copula), echar.  First names (the rule class ant): juan.
// Spanish words: the articles el, la, los, las; este (a determiner); niño,
// niña (person nouns), Juan, Isabel (proper nouns); parque, libro, cine,
// casa, iglesia, historia, hielo, hiato, ídolo, hígado, hombre, hotel,
// óvalo, yeso, ayuda, arma, orden (both genders), icono, iconos, señal
// (nouns); otro, todos, bonito, fácil, rápido, rápida, rápidas, lento, lenta,
// exactos, exactas (adjectives); mucho, rápidamente (adverbs); a, de, en, para
// (prepositions); y, o (conjunctions); le, lo, se, os (pronouns).
// Catalan words: nen, nena (-> niño, niña), nens (-> niños), Joan (-> Juan),
// parc (-> parque), fàcil (-> fácil), ràpida, ràpides (-> rápido), lent,
// lenta (-> lento), icona, icones (-> icono), senyal (-> señal), exactes
// (either gender, -> exacto), mirada (an adjective with no Spanish forms).
// Wrong-pronoun table: le lo -> se lo, os vos -> os, vos -> os, hi -> ""
// (nothing), en -> "" (never looked up alone), and the first pass's Catalan
// group li ho, with its Spanish form and no correction.
// The user's own dictionary: imitó.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "fixture_tables.h"
#include "test_host.h"

namespace zuntrad2i::testing {

// Opens the dictionary with the Catalan-to-Spanish tables active and binds
// the modules' names; forgets the bindings when dropped.
class SpanishDictionary {
 public:
  SpanishDictionary();
  ~SpanishDictionary();
  SpanishDictionary(const SpanishDictionary&) = delete;
  SpanishDictionary& operator=(const SpanishDictionary&) = delete;
  // The folder of its tables, where the files built beside them go.
  const std::string& folder() const { return tables_.folder(); }

 private:
  testing_host::FixtureTables tables_;
};

// The dictionary and a scripted host for each test.
class SecondPassTest : public ::testing::Test {
 protected:
  // Loads `text` ("[word]" marks the cursor), loads the window, runs `rule`
  // and renders the word list with the cursor.
  std::string Apply(void (*rule)(), std::string_view text);

  SpanishDictionary dictionary_;
  testing_host::TestHost host_;
};

}  // namespace zuntrad2i::testing
