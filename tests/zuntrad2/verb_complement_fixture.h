// The world of the rules on a verb's weak-pronoun complements: the small
// Catalan lexicon of tests/support/verb_class_lexicon.h and the test host.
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
