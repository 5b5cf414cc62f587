// Which words written in capitals read as acronyms: by their letters and by
// the letter case of their sentence.
#include <gtest/gtest.h>

#include <string>

#include "test_host.h"
#include "zungen/cursor.h"
#include "zuntrad/acronyms.h"

namespace zuntrad {
namespace {

TEST(AcronymsTest, ACapitalWordOfFewLettersInProseIsAnAcronym) {
  const struct {
    std::string text;  // "[word]" marks the current word
    bool acronym;
  } kCases[] = {
      {"el [ID] de usuario", true},
      {"[ID] de usuario", true},           // at the start of the sentence
      {"la [URL2] del sitio", true},       // a figure is no letter
      {"el [ID]", true},
      {"pon el [DNIEX] aqui", true},       // five letters
      {"el [USUARIO] de", false},          // a word set in capitals
      {"el [Id] de", false},
      {"el [id] de", false},
      {"una [A] sola", false},             // one letter
      {"EL [ID] DE USUARIO", false},       // a heading: every word in capitals
      {"[ID]", false},
      {"uso . EL [ID] . ver", false},      // the sentence ends at its points
      {"EL [ID] DE USUARIO , el", true},   // a comma ends no sentence
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    testing_host::TestHost host;
    host.Load(c.text);
    zungen::DamePalabra(0);
    EXPECT_EQ(c.acronym, ReadsAsAcronym());
  }
}

// The same reading of a word beside the cursor, by its own sentence.
TEST(AcronymsTest, AWordBesideTheCursorReadsAsAnAcronymByItsSentence) {
  const struct {
    std::string text;  // "[word]" marks the current word
    long offset;
    bool acronym;
  } kCases[] = {
      {"la [reubicación] GOT en", 1, true},
      {"la reubicación [GOT] en", 0, true},
      {"la reubicación GOT [en]", -1, true},
      {"[la] reubicación GOT en", 1, false},  // a word in small letters
      {"LA [TABLA] GOT", 1, false},           // a heading
      {"la [tabla] GOTICA", 1, false},        // six letters
      {"la [tabla]", 1, false},               // no word there
      {"[la] tabla", -1, false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    testing_host::TestHost host;
    host.Load(c.text);
    zungen::DamePalabra(0);
    EXPECT_EQ(c.acronym, ReadsAsAcronymAt(c.offset));
  }
}

// A line end closes the sentence a word in capitals is read in: a heading
// or a notice with no stop is a line of its own.
TEST(AcronymsTest, ALineEndClosesTheSentenceOfACapitalWord) {
  const struct {
    std::string text;  // "[word]" marks the current word
    std::string gaps;  // the gap after each word, as TestHost::Gaps reads it
    bool acronym;
  } kCases[] = {
      {"SE [VENDE] PISO Llame al 555", "  n   ", false},    // the heading before a line of prose
      {"Llame al 555 SE [VENDE] PISO", "  n   ", false},    // and after one
      {"SE [VENDE] PISO Llame al 555", "      ", true},     // one line: in prose
      {"Introduzca el [PIN] y pulse", "  n  ", true},       // its own line holds small letters
      {"CLAVE [PIN] y pulse", " n  ", false},               // a line all in capitals
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    testing_host::TestHost host;
    host.Load(c.text);
    host.Gaps(c.gaps);
    zungen::DamePalabra(0);
    EXPECT_EQ(c.acronym, ReadsAsAcronym());
  }
}

}  // namespace
}  // namespace zuntrad
