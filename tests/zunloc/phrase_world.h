// A small world of set phrases for the window and matching tests: Spanish
// forms (the source side of both the translator and the checker, as the
// checker looks Catalan words up among them), a Spanish and a Catalan verb
// model, a few Catalan lemmas, and the set-phrase rows a test gives, each
// filed under the source form it names (Clau) instead of its IdOri:
//
//   {'Clau': 'pie', 'FrOri': 'a pie de página', 'FrMeta': 'a peu de pàgina', 'TradCorr': LOC_TRAD}
//
// Spanish forms (IdOri): andar 1 (a verb of model 1), pie 2, página 3, sin 4,
// embargo 5, vez 6, cuando 7, base 8, a 9, de 10, ciento 11, nota 12,
// estados 13, unidos 14, más 15, en 16, doncs 17, Madrid 18 (a proper noun),
// Base 19 (a proper noun that base spells with a capital).
// Catalan lemmas: caminar (verb, model 1: camina is PRI3, caminava IMI3),
// home (PART_SUBSPERS), casa (PART_SUBS).
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "fixture_tables.h"
#include "loc_fixture.h"

namespace zunloc::testing {

class PhraseWorld : public LocTest {
 protected:
  // Builds the tables with the set-phrase rows `phrases` (one record text a
  // line) and a locution window of `slots` slots.
  void Build(std::string_view phrases, long slots = 5);
  // Writes the row lists of the tables beside them and opens the tables
  // again: the loads then read the set-phrase rows from the list.  With
  // `columns_only` the record texts of the set phrases' row list are spoilt
  // (none reads): the loads read the rows' columns from the column list
  // alone.
  void ListRows(bool columns_only = false);
  // Writes the file of the Spanish forms with set phrases for the checker
  // beside the tables and opens the tables again: the checker's loads then
  // ask it first.  Returns the forms written.
  std::size_t WriteCheckerPhraseForms();

  // Loads `text` ("[word]" marks the cursor) and the translation window at
  // each word up to the cursor, as a translation run does.
  void LoadUpTo(std::string_view text);

  // The window as text: each slot's key and its chain's source words,
  // "key: words | words", slots joined by "; ".
  static std::string Window();

 private:
  std::string frfetes_;
  std::unique_ptr<testing_host::FixtureTables> tables_;
};

}  // namespace zunloc::testing
