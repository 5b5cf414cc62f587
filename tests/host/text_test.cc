#include "host/text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "host/vbfunctions.h"
#include "utf8.h"

namespace host {
namespace {

using testing_host::U8;

TEST(TrimTest, RemovesWhiteSpaceAtBothEndsOnly) {
  const struct { std::string_view text, want; } kCases[] = {
      {"  casa  ", "casa"},
      {"\t\n\v\f\r casa\r\n", "casa"},
      {"la  casa", "la  casa"},      // inside the text it stays
      {"\xA0" "casa\xA0", "\xA0" "casa\xA0"},  // the no-break space is no white space
      {std::string_view("\0casa", 5), std::string_view("\0casa", 5)},
      {" \r\n ", ""},
      {"", ""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.want, Trim(c.text));
  }
}

TEST(IsLetterTest, TellsTheLettersOfTheCodePage) {
  // Literals in the code page: every letter, one by one; each other byte of
  // the 256 is none (× and ÷ among the accented letters, ª, º, µ and the
  // marks between the two halves of ASCII's letters).
  constexpr std::string_view kLetters =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyzŠŒŽšœžŸ"
      "ÀÁÂÃÄÅÆÇÈÉÊËÌÍÎÏÐÑÒÓÔÕÖØÙÚÛÜÝÞßàáâãäåæçèéêëìíîïðñòóôõöøùúûüýþÿ";
  static_assert(kLetters.size() == 2 * 26 + 7 + 62);
  for (int u = 0; u < 256; ++u) {
    const char c = static_cast<char>(u);
    SCOPED_TRACE(u);
    EXPECT_EQ(kLetters.find(c) != std::string_view::npos, IsLetter(c));
  }
}

TEST(InListTest, FindsTheWordsOfAListSortedByBytes) {
  // The bytes above 127 sort after every letter of ASCII, as in the tables.
  const std::vector<std::string> texts = {"", "a", "ab", "abc", "b", "zona", U8(u8"à"), U8(u8"és"),
                                          U8(u8"éssers")};
  const std::vector<std::string_view> list(texts.begin(), texts.end());
  ASSERT_TRUE(std::ranges::is_sorted(list));
  for (const std::string_view word : list) EXPECT_TRUE(InList(word, list)) << word;
  for (const std::string& word : {std::string("aa"), std::string("abd"), std::string("c"), std::string("zon"),
                                  std::string("zonas"), U8(u8"é"), U8(u8"ès"), U8(u8"ésser")})
    EXPECT_FALSE(InList(word, list)) << word;
  EXPECT_FALSE(InList("a", {}));
}

TEST(InListLoweredTest, AnswersAsInListOfTheWordInSmallLetters) {
  // Literals in the code page, whose accented capitals LCase folds.
  constexpr std::string_view kList[] = {"", "a", "ab", "abc", "b", "zona", "à", "és", "éssers"};
  static_assert(std::ranges::is_sorted(kList));
  // Words of the list and words near them, in either case: a capital before
  // or after a small letter, accented capitals, prefixes and extensions of
  // the entries, and the marks that sort between the capitals and the small
  // letters, which case leaves as they are.
  constexpr std::string_view kWords[] = {"",     "A", "Ab", "aB", "ABC", "abd", "ABD", "B", "c", "ZONA", "Zon", "zonaS",
                                         "aa",   "@", "[",  "`",  "{",   "À",   "É",   "ÉS", "És", "ÈS", "ÉSSERS",
                                         "Ésser"};
  for (const std::string_view word : kWords) {
    SCOPED_TRACE(word);
    EXPECT_EQ(InList(LCase(word), kList), InListLowered(word, kList));
  }
  EXPECT_TRUE(InListLowered("ZONA", kList));
  EXPECT_TRUE(InListLowered("ÉSSERS", kList));
  EXPECT_TRUE(InListLowered("À", kList));
  EXPECT_FALSE(InListLowered("ZON", kList));
  EXPECT_FALSE(InListLowered("ÉSSER", kList));
  EXPECT_FALSE(InListLowered("A", {}));
}

TEST(LowersToTest, AnswersAsTheWordInSmallLettersComparedExactly) {
  const struct { std::string_view s, lower; bool want; } kCases[] = {
      {"En", "en", true},   {"EN", "en", true},     {"en", "en", true},   {"En", "En", false},  // the second is as it is
      {"en", "ens", false}, {"ens", "en", false},   {"", "", true},       {"À", "à", true},
      {"És", "és", true},   {"@", "`", false},      {"N'", "n'", true},   {"l'", "l'", true},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.s);
    EXPECT_EQ(c.want, LowersTo(c.s, c.lower));
    EXPECT_EQ(LCase(c.s) == c.lower, LowersTo(c.s, c.lower));
  }
}

TEST(ReplaceAllTest, ReplacesEveryOccurrenceLeftToRight) {
  const struct { std::string_view text, from, to, want; } kCases[] = {
      {"vos vos", "vos", "us", "us us"},
      {"-vos-ho", "vos", "us", "-us-ho"},
      {"Vos", "vos", "us", "Vos"},       // letter case counts
      {"aaa", "a", "aa", "aaaaaa"},      // what was put in is not searched again
      {"casa", "", "x", "casa"},         // nothing to look for
      {"", "vos", "us", ""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.want, ReplaceAll(std::string(c.text), c.from, c.to));
  }
}

}  // namespace
}  // namespace host
