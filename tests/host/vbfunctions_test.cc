#include "host/vbfunctions.h"

#include <gtest/gtest.h>

namespace host {
namespace {

TEST(VbFunctionsTest, MidLeftRight) {
  const struct { std::string got, want; } kCases[] = {
      {Mid("abcdef", 3), "cdef"},
      {Mid("abcdef", 3, 2), "cd"},
      {Mid("abcdef", 7), ""},        // start past the end
      {Mid("abcdef", 5, 10), "ef"},  // length past the end
      {Left("abc", 5), "abc"},
      {Left("abc", 2), "ab"},
      {Right("abc", 5), "abc"},
      {Right("abc", 1), "c"},
  };
  for (const auto& c : kCases) EXPECT_EQ(c.want, c.got);
}

TEST(VbFunctionsTest, ForRangeIsInclusiveAndMayRunDown) {
  EXPECT_EQ((std::vector<long>{1, 2, 3}), vbForRange(1, 3));
  EXPECT_EQ((std::vector<long>{3, 2, 1}), vbForRange(3, 1, -1));
  EXPECT_TRUE(vbForRange(3, 1).empty());
  EXPECT_TRUE(vbForRange(1, 3, -1).empty());
  EXPECT_EQ((std::vector<long>{0, 2, 4}), vbForRange(0, 5, 2));
  EXPECT_THROW(vbForRange(0, 5, 0), ValueError);
}

TEST(VbFunctionsTest, CaseOfAccentedLetters) {
  EXPECT_EQ("àéíòúç", LCase("ÀÉÍÒÚÇ"));
  EXPECT_EQ("ÀÉÍÒÚÇ", UCase("àéíòúç"));
  EXPECT_EQ("l·l", LCase("L·L"));
  EXPECT_EQ("ß", UCase("ß"));  // no capital in the code page
}

// Every one of the 256 characters: the letters of the code page change to
// their other case, each in its own place, and nothing else changes (× and ÷,
// ß, µ, ª and º, the digits and signs stay as they are).
TEST(VbFunctionsTest, CaseOfEveryCharacter) {
  const std::string_view capitals = "ABCDEFGHIJKLMNOPQRSTUVWXYZÀÁÂÃÄÅÆÇÈÉÊËÌÍÎÏÐÑÒÓÔÕÖØÙÚÛÜÝÞŠŒŽŸ";
  const std::string_view smalls = "abcdefghijklmnopqrstuvwxyzàáâãäåæçèéêëìíîïðñòóôõöøùúûüýþšœžÿ";
  ASSERT_EQ(capitals.size(), smalls.size());
  for (int u = 0; u < 256; ++u) {
    const char c = static_cast<char>(u);
    SCOPED_TRACE(u);
    const std::size_t capital = capitals.find(c), small = smalls.find(c);
    EXPECT_EQ(capital != std::string_view::npos ? smalls[capital] : c, LCaseChar(c));
    EXPECT_EQ(small != std::string_view::npos ? capitals[small] : c, UCaseChar(c));
  }
}

// LCase and UCase of longer texts are those of their characters one by one,
// whatever byte stands at whatever place: every byte at each place of texts
// of 1 to 17 characters, among capitals, small letters, digits and signs
// of ASCII around the letters' edges (@ [ ` {) and an accented letter.
TEST(VbFunctionsTest, CaseOfTextsIsThatOfTheirCharacters) {
  const std::string_view around = "aZ@[`{Az0m?Qé ~Mq";
  const auto one_by_one = [](std::string s, char (*change)(char)) {
    for (char& c : s) c = change(c);
    return s;
  };
  for (std::size_t size = 1; size <= around.size(); ++size) {
    for (std::size_t at = 0; at < size; ++at) {
      for (int u = 0; u < 256; ++u) {
        std::string text(around.substr(0, size));
        text[at] = static_cast<char>(u);
        SCOPED_TRACE(testing::Message() << "size " << size << ", byte " << u << " at " << at);
        ASSERT_EQ(one_by_one(text, LCaseChar), LCase(text));
        ASSERT_EQ(one_by_one(text, UCaseChar), UCase(text));
      }
    }
  }
}

TEST(VbFunctionsTest, NumbersAndPatterns) {
  EXPECT_TRUE(IsNumeric("1984"));
  EXPECT_TRUE(IsNumeric(" -3.5 "));
  EXPECT_FALSE(IsNumeric(""));
  EXPECT_FALSE(IsNumeric("12a"));
  EXPECT_DOUBLE_EQ(1984.0, Val("1984"));
  EXPECT_TRUE(Like("2001", "2###"));
  EXPECT_FALSE(Like("3001", "2###"));
  EXPECT_FALSE(Like("200", "####"));
  EXPECT_EQ("   ", Space(3));
}

TEST(BoundedArrayTest, KeepsDeclaredBounds) {
  BoundedArray<std::string> window(-2, 2);
  window(-2) = "a";
  window(2) = "e";
  EXPECT_EQ("a", window(-2));
  EXPECT_EQ("", window(0));
  EXPECT_EQ(-2, LBound(window));
  EXPECT_EQ(2, UBound(window));
  EXPECT_THROW(window(3), IndexError);

  BoundedArray<std::string> history({-5, -1}, {-2, 2});
  history(-5, -2) = "x";
  history(-1, 2) = "y";
  EXPECT_EQ("x", history(-5, -2));
  EXPECT_EQ("y", history(-1, 2));
  EXPECT_EQ("x", history(-5));  // one index: the first element of its row
  EXPECT_EQ("", history(-1));
  EXPECT_EQ(-5, history.LBound(1));
  EXPECT_EQ(2, history.UBound(2));
  EXPECT_THROW(history(0, 0), IndexError);
  EXPECT_THROW(history(-1, 3), IndexError);
}

// A shrunk array reaches no element past its new bound, and growing it again
// gives each index what the grower makes, never what the element held before
// (whether it was kept in memory or let go).
TEST(BoundedArrayTest, ShrinkThenExtendGivesNewElements) {
  for (const std::size_t kept : {std::size_t{0}, std::size_t{1}, std::size_t{8}}) {
    SCOPED_TRACE("kept " + std::to_string(kept));
    BoundedArray<std::string> pool(1, 1);
    for (int n = 2; n <= 4; ++n) pool.Extend([n] { return std::string(40, static_cast<char>('a' + n)); });
    pool(1) = "first";
    pool.Shrink(1, kept);
    EXPECT_EQ(1, UBound(pool));
    EXPECT_EQ("first", pool(1));
    EXPECT_THROW(pool(2), IndexError);
    pool.Extend();
    pool.Extend([] { return std::string("made"); });
    EXPECT_EQ(3, UBound(pool));
    EXPECT_EQ("", pool(2));
    EXPECT_EQ("made", pool(3));
    EXPECT_THROW(pool(4), IndexError);
    pool.Extend();
    pool.Extend();
    EXPECT_EQ("", pool(4));
    EXPECT_EQ("", pool(5));
    pool.Shrink(0, kept);  // to no element at all
    EXPECT_EQ(0, UBound(pool));
    EXPECT_THROW(pool(1), IndexError);
    pool.Extend();
    EXPECT_EQ("", pool(1));
  }
  BoundedArray<std::string> window(1, 2);
  EXPECT_THROW(window.Shrink(3, 0), IndexError);  // past the bound it has
  BoundedArray<std::string> history({1, 2}, {1, 2});
  EXPECT_THROW(history.Shrink(1, 0), IndexError);
}

// Rows pushed one at a time, as the loop guard's history is: after each
// Advance and a write of the newest row, every older row holds what the row
// a place newer held before, all the way round the slots more than once.
TEST(HistoryRowsTest, AdvanceMovesEveryRowBack) {
  HistoryRows<std::string> texts({-3, -1}, {0, 1});
  HistoryRows<long> places(-3, -1, [] { return -1L; });
  for (int n = 1; n <= 7; ++n) {
    texts.Advance();
    places.Advance();
    texts(-1, 0) = "a" + std::to_string(n);
    texts(-1, 1) = "b" + std::to_string(n);
    places(-1) = n;
    for (long r = -1; r >= -3; --r) {
      SCOPED_TRACE("push " + std::to_string(n) + ", row " + std::to_string(r));
      const long pushed = n + 1 + r;  // the push this row holds; none before the first
      EXPECT_EQ(pushed >= 1 ? "a" + std::to_string(pushed) : "", texts(r, 0));
      EXPECT_EQ(pushed >= 1 ? "b" + std::to_string(pushed) : "", texts(r, 1));
      EXPECT_EQ(pushed >= 1 ? pushed : -1, places(r));
    }
  }
  EXPECT_THROW(texts(0, 0), IndexError);
  EXPECT_THROW(texts(-4, 0), IndexError);
  EXPECT_THROW(texts(-1, 2), IndexError);
  EXPECT_THROW(places(-4), IndexError);
}

}  // namespace
}  // namespace host
