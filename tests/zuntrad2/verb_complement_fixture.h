// A small Catalan lexicon for the rules on a verb's weak-pronoun
// complements, with the verb classes they test (TipoVb: group 3 option 1 is
// 16, option 2 32, group 5 option 2 is 512, group 7 option 1 is 4096, option 2 8192).
//
//   IdMeta  lemma    class         forms                         TipoVb
//   1       veure    verb 2        veig veure veient vist        5/2
//   2       caure    verb 3        cau caure caigut              7/1
//   3       adonar   verb 1        adono adona adonar adonant    7/2
//   4       donar    verb 1        dona donava donar donat       3/2
//   5       rentar   verb 1        renta rentar                  -
//   6       poder    verb 4        puc pot                       -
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
// Verb models: 1 -ar (INF ar, PRI1 o, PRI3 a, IPI3 ava, PRS3 i, IMP2 a,
// PIS3 és, FS3 arà, CS3 aria, GER ant, PART1 at); 2 veure (INF eure, PRI1
// eig, GER eient, PART1 ist); 3 caure (INF aure, PRI3 au,
// PART1 aigut); 4 poder (INF oder, PRI1 uc,
// PRI3 ot); 5 haver (INF haver, PRI3 ha); 6 anar (INF anar, PRI1 vaig, PRI3
// va); 7 voler (INF oler, PRI1 ull, PRI3 ol); 8 dir (INF dir, PRI3 diu, GER
// dient); 9 venir (INF enir, PRI3 e, PRS3 ingui, FS3 indrà, PIS3 ingués,
// CS3 indria); 10 riure (INF riure, PRI3 riu); 11 creure (INF eure, PRI1 ec,
// PART1 egut); 12 vindre (INF vindre, PRI3 vé).
// Weak pronouns: em, es before a vowel or h elide (m', s'); -se after a
// vowel is 's; "se ho" before a verb is s'ho.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "fixture_tables.h"
#include "test_host.h"

namespace zuntrad2::testing {

class VerbComplementTest : public ::testing::Test {
 protected:
  VerbComplementTest();

  // Loads `text` ("[word]" marks the cursor) with the window read there and
  // the current word analysed as the second pass's chain does before its
  // first class test.
  void Load(std::string_view text);
  // The word list, the cursor in [ ].
  std::string Shown() const { return host_.Render(true); }

  testing_host::FixtureTables tables_;
  testing_host::TestHost host_;
};

}  // namespace zuntrad2::testing
