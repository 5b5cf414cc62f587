#include "host/encoding.h"

#include <gtest/gtest.h>

#include <optional>

#include "host/errors.h"
#include "utf8.h"

namespace host {
namespace {

using testing_host::Shown;
using testing_host::U8;

// The 8-bit side of each row is a plain literal, which the compiler turns into
// code page 1252 on its own: the two conversions must agree with it.
TEST(EncodingTest, CatalanAndSpanishTextRoundTrips) {
  const struct {
    std::u8string_view utf8;
    std::string_view cp1252;
  } kCases[] = {
      {u8"plaça, col·lecció, això és à la carta", "plaça, col·lecció, això és à la carta"},
      {u8"El niño comió ñoquis en Cádiz: ¿sí? ¡No!", "El niño comió ñoquis en Cádiz: ¿sí? ¡No!"},
      {u8"«Hola» “cometes” ‘simples’ „baixes‚", "«Hola» “cometes” ‘simples’ „baixes‚"},
      {u8"l’home… 3 € – 4 € — prou", "l’home… 3 € – 4 € — prou"},
      {u8"Œuvre œ Šš Žž Ÿ ƒ ˆ˜ ™ † ‡ • ‰ ‹›", "Œuvre œ Šš Žž Ÿ ƒ ˆ˜ ™ † ‡ • ‰ ‹›"},
      {u8"línia\r\n\tamb\u00A0espai dur ÀÉÍÒÚÏÜÇ", "línia\r\n\tamb\xA0" "espai dur ÀÉÍÒÚÏÜÇ"},
      {u8"", ""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(Shown(c.cp1252));
    const Text8 t = ToCp1252(U8(c.utf8));
    EXPECT_EQ(c.cp1252, t.text);
    EXPECT_TRUE(t.kept.empty());
    EXPECT_EQ(U8(c.utf8), ToUtf8(t.text));
  }
}

// Every byte but NUL (binary data), 1 (kept runs) and the five the code page
// leaves undefined.
TEST(EncodingTest, EveryByteOfTheCodePageRoundTrips) {
  for (int b = 2; b < 256; ++b) {
    if (b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D) continue;
    SCOPED_TRACE(b);
    const std::string byte(1, static_cast<char>(b));
    EXPECT_EQ(byte, ToCp1252(ToUtf8(byte)).text);
  }
}

TEST(EncodingTest, CharactersTheCodePageLacksPassThroughInPlace) {
  const struct {
    std::u8string_view utf8;
    std::string_view text;
    std::vector<std::u8string_view> kept;
  } kCases[] = {
      {u8"Bon dia 😀 a tothom", "Bon dia \x01 a tothom", {u8"😀"}},
      {u8"日本語 i català", "\x01 i català", {u8"日本語"}},
      {u8"😀👍🏽!", "\x01!", {u8"😀👍🏽"}},                     // one run, one byte
      {u8"a😀b日c", "a\x01" "b\x01" "c", {u8"😀", u8"日"}},     // two runs
      {u8"Ελλάδα, Россия", "\x01, \x01", {u8"Ελλάδα", u8"Россия"}},
      {u8"cafe\u0301", "cafe\x01", {u8"\u0301"}},               // a combining accent
      {u8"x\u0001y\u0081z", "x\x01y\x01z", {u8"\u0001", u8"\u0081"}},  // no byte of their own
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(Shown(c.text));
    const Text8 t = ToCp1252(U8(c.utf8));
    EXPECT_EQ(c.text, t.text);
    std::vector<std::string> kept;
    for (const auto k : c.kept) kept.push_back(U8(k));
    EXPECT_EQ(kept, t.kept);
    EXPECT_EQ(U8(c.utf8), ToUtf8(t.text, t.kept));
  }
}

TEST(EncodingTest, ALetterAndACombiningMarkComposeAsPrecomposedTextWritesThem) {
  const struct {
    char base;
    std::u8string_view mark;
    std::optional<char> letter;  // 8-bit
  } kCases[] = {
      {'a', u8"\u0300", '\xE0'}, {'e', u8"\u0301", '\xE9'}, {'E', u8"\u0301", '\xC9'}, {'o', u8"\u0302", '\xF4'},
      {'n', u8"\u0303", '\xF1'}, {'i', u8"\u0308", '\xEF'}, {'Y', u8"\u0308", '\x9F'}, {'A', u8"\u030A", '\xC5'},
      {'s', u8"\u030C", '\x9A'}, {'c', u8"\u0327", '\xE7'}, {'C', u8"\u0327", '\xC7'},
      {'x', u8"\u0301", std::nullopt},        // no such letter in the code page
      {'e', u8"\u0327", std::nullopt},        // nor this one
      {'\xE9', u8"\u0301", std::nullopt},     // a letter that has its accent already
      {'e', u8"\u0301\u0301", std::nullopt},  // two marks
      {'e', u8"\u0323", std::nullopt},        // a mark no letter of the code page takes
      {'e', u8"", std::nullopt},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(Shown(std::string(1, c.base) + U8(c.mark)));
    EXPECT_EQ(c.letter, ComposedLetter(c.base, U8(c.mark)));
  }
}

TEST(EncodingTest, TheWayBackHasAnAnswerForEveryByte) {
  EXPECT_EQ(U8(u8"a\uFFFDb"), ToUtf8("a\x01" "b"));            // a kept byte without its run
  EXPECT_EQ(U8(u8"\u0081\u009D"), ToUtf8("\x81\x9D"));          // undefined in the code page
  const std::vector<std::string> kept = {U8(u8"😀")};
  const std::string want = U8(u8"😀 \uFFFD");  // the second has no run left
  EXPECT_EQ(want, ToUtf8("\x01 \x01", kept));
}

TEST(EncodingTest, InputThatIsNotTextIsRejected) {
  const struct {
    std::string_view bytes;
    std::size_t offset;
    bool nul;
    std::string_view why;
  } kCases[] = {
      {"abc\xFF", 3, false, "a byte that is never UTF-8"},
      {"pla\xE7" "a", 3, false, "Latin-1 text"},
      {"ab\xC3", 2, false, "cut short at the end"},
      {"\xE2\x82", 0, false, "cut short inside"},
      {"a\x80" "b", 1, false, "a stray continuation byte"},
      {"\xC0\xAF", 0, false, "an overlong form"},
      {"\xE0\x80\xAF", 0, false, "an overlong form of three bytes"},
      {"x\xED\xA0\x80", 1, false, "a surrogate"},
      {"\xF4\x90\x80\x80", 0, false, "beyond U+10FFFF"},
      {std::string_view("ab\0c", 4), 2, true, "a NUL byte"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.why);
    const auto fault = FindTextFault(c.bytes);
    ASSERT_TRUE(fault.has_value());
    EXPECT_EQ(c.offset, fault->offset);
    EXPECT_EQ(c.nul, fault->nul);
    EXPECT_THROW(ToCp1252(c.bytes), host::ValueError);
  }
  const std::string fine = U8(u8"ok: ç·€😀\U0010FFFF");
  EXPECT_FALSE(FindTextFault(fine).has_value());
}

TEST(EncodingTest, CompletePrefixStopsBeforeACharacterCutShort) {
  const struct {
    std::string bytes;
    std::size_t want;
  } kCases[] = {
      {"abc", 3},
      {U8(u8"aç"), 3},
      {U8(u8"aç").substr(0, 2), 1},
      {U8(u8"a€").substr(0, 3), 1},
      {U8(u8"a😀"), 5},
      {U8(u8"a😀").substr(0, 4), 1},
      {"", 0},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(Shown(c.bytes));
    EXPECT_EQ(c.want, CompletePrefix(c.bytes));
  }
}

}  // namespace
}  // namespace host
