// A translation run on a small dictionary of the test's own: the tables the
// Spanish-to-Catalan verb rules read, written as record texts, with the
// shipped weak-pronoun tables beside them.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>

#include "fixture_tables.h"
#include "test_host.h"

namespace zuntrad::testing {

// The shipped weak-pronoun tables, "d_pron_VeuPos" and "d_pronerr_VeuPos",
// as rows for FixtureTables.
testing_host::TableRows ShippedPronouns();
testing_host::TableRows ShippedPronounErrors();

class TranslationFixture : public ::testing::Test {
 protected:
  // Opens `tables` and starts translating in the central forms, with the
  // periphrastic-past option `optpp` and the options of tener and of the
  // demonstratives off; the third pass is left unbound (it has tests of
  // its own).
  TranslationFixture(std::initializer_list<testing_host::TableRows> tables, bool optpp);
  ~TranslationFixture() override;

  // Loads `text` ("[word]" marks the cursor) and loads the window and
  // infcomplact there.
  void Load(std::string_view text);
  // The word list with the cursor marked.
  std::string Rendered() const { return host_.Render(true); }
  // Translates the whole of `text` through the translation run and renders
  // the word list.
  std::string Translate(std::string_view text);

  testing_host::FixtureTables tables_;
  testing_host::TestHost host_;
};

}  // namespace zuntrad::testing
