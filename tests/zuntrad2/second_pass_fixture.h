// The smallest world of the second pass's tests: a handful of Catalan
// lemmas and forms, one weak-pronoun form, a personal dictionary word, the
// scripted test host and every late name of zungen, zuncorr and zuntrad2
// bound.
//
//   lemma    class    forms               ApostrofDe  ApostrofLa
//   home     noun     home, homes         yes         -
//   aigua    noun     aigua               yes         yes
//   idea     noun     idea                yes         no   (la idea)
//   casa     noun     casa, cases         no          no
//   llibre   noun     llibre              no          no
//   ioga     noun     ioga                no          no   (el ioga)
//   el       article  el, els             yes         no
//   ho       pronoun  ho                  yes         no   (also a weak-pronoun form)
// Personal dictionary: "ordinador".
#pragma once

#include <gtest/gtest.h>

#include <string_view>

#include "fixture_tables.h"
#include "host/zungl.h"
#include "test_host.h"

namespace zuntrad2::testing {

class SecondPassTest : public ::testing::Test {
 protected:
  SecondPassTest();

  // Loads `text` ("[word]" marks the cursor) and reads the window there, as
  // the second pass finds it.
  void Load(std::string_view text);
  // Leaves the shared record sets on the current word's rows, as the
  // recognition does for a known word; false when the word is unknown.
  bool Recognise();

  testing_host::FixtureTables tables_;
  testing_host::TestHost host_;
};

}  // namespace zuntrad2::testing
