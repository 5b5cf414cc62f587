#include <gtest/gtest.h>

#include <string>

#include "memory_fixture.h"
#include "utf8.h"

namespace zunfr {
namespace {

using testing::W;
using testing_host::Shown;

TEST(CapitalsTest, TellsAndMakesCapitals) {
  const struct {
    std::string_view word;
    bool title;
    std::string_view upper, titled;
  } kCases[] = {
      {"Casa", true, "CASA", "Casa"},
      {"casa", false, "CASA", "Casa"},
      {"", false, "", ""},
      {"CASA", false, "CASA", "CASA"},
      {"Sant-Just", true, "SANT-JUST", "Sant-Just"},
      // Accented small letters of the table are made capitals; others are not.
      {"\xE8s", false, "\xC8S", "\xC8s"},
      {"pe\xF1""a\xE7", false, "PE\xF1""A\xE7", "Pe\xF1""a\xE7"},
      // An accented capital and small letters is a title; alone it is not.
      {"\xC0lex", true, "\xC0LEX", "\xC0lex"},
      {"\xC0", false, "\xC0", "\xC0"},
      // An accented capital is no letter for title case: \xC9S is one.
      {"\xC9S", true, "\xC9S", "\xC9S"},
      // N and C with their marks are outside the table.
      {"\xD1o\xF1o", false, "\xD1O\xF1O", "\xD1o\xF1o"},
      // A small letter after an apostrophe.
      {"L'home", false, "L'HOME", "L'home"},
      {"l'Home", false, "L'HOME", "L'Home"},
      {"\xF1""a", false, "\xF1""A", "\xF1""a"},  // a first letter outside both sets stays
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(Shown(c.word));
    EXPECT_EQ(c.title, EsTitle(c.word));
    EXPECT_EQ(c.upper, AUpper(c.word));
    EXPECT_EQ(c.titled, ATitle(c.word));
  }
}

TEST(CapitalsTest, CarriesTheInputsCapitalsOverToTheTarget) {
  const testing_host::TempDir empty;
  const Frases fr(empty.path());
  const struct {
    std::string_view input, target, want;
  } kCases[] = {
      {"", "una casa", "una casa"},
      {"\xC9S CERT", "\xE9s veritat a\xF1o", "\xC9S VERITAT A\xF1O"},  // \xF1 stays small
      {"25 %", "25 per cent", "25 per cent"},                  // no letter: no capitals
      {"EN 1992 .", "el 1992 .", "EL 1992 ."},
      {"Buenos días", "bon dia", "Bon dia"},
      {"Buenos días", "", ""},
      {"BUENOS", "", ""},
      {"buenos D\xCD""AS", "bon dia", "bon dia"},
      {"\xC0lex ve", "\xE0lex ve", "\xC0lex ve"},
      {"\xD1o\xF1o ve", "nyonyo ve", "nyonyo ve"},              // \xD1 starts no title
      {"CASA roja", "casa vermella", "casa vermella"},          // neither capitals nor a title
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(Shown(c.input));
    Words want = W(c.want);
    EXPECT_EQ(want, fr.Mayusculas(W(c.input), W(c.target)));
  }
}

}  // namespace
}  // namespace zunfr
