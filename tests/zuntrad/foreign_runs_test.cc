#include "zuntrad/foreign_runs.h"

#include <gtest/gtest.h>

#include <string_view>

#include "dictionary_fixture.h"

namespace zuntrad {
namespace {

TEST(SpelledAsForeignTest, LettersAndEndingsNoSpanishWordHas) {
  const struct {
    std::string_view word;
    bool foreign;
  } kCases[] = {
      {"software", true}, {"Hardware", true}, {"kit", true},      {"Shell", true},   {"Thread", true},
      {"Book", true},     {"Free", true},     {"back", true},     {"Phone", true},   {"Streaming", true},
      {"Press", true},    {"casa", false},    {"modo", false},    {"tengo", false},  // -ngo is Spanish
      {"Presidente", false}, {"lengua", false}, {"sanción", false}, {"", false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.word);
    EXPECT_EQ(c.foreign, SpelledAsForeign(c.word));
  }
}

class ForeignRunTest : public testing::DictionaryTest {};

TEST_F(ForeignRunTest, AForeignWordBesideAnUnknownCapitalisedWordStays) {
  const struct {
    std::string_view text;
    bool stays;
  } kCases[] = {
      {"El Free [Software] es libre", true},        // an unknown word before it
      {"la [Software] Foundation", true},            // or after it
      {"el [Software] de la empresa", false},        // Spanish words around it
      {"el [software] libre", false},                // no capital
      {"El Free [SOFTWARE] es", false},              // all capitals: not a run of names
      {"El Free [Coche] es", false},                 // a word of Spanish spelling
      {"El free [Software] es", false},              // the unknown word has no capital
      {"El Free2 [Software] es", false},             // a neighbour that is no word
      {"[Software]", false},                         // alone
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    Load(c.text);
    EXPECT_EQ(c.stays, InForeignRun());
  }
}

}  // namespace
}  // namespace zuntrad
