/*
 * Tests how PieceReader cuts a stream into pieces and how CheckText refuses input that is not
 * UTF-8. The cutting tests drain a reader through Pieces and compare the texts that Texts picks
 * out, or join them back together. Others look at the position stored in a piece, at a leading
 * byte order mark and at exact error messages. A small max_piece makes short strings long enough
 * to be cut.
 */
#include "cli/input.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "host/encoding.h"
#include "host/errors.h"
#include "utf8.h"

namespace cli {
namespace {

using testing_host::Shown;
using testing_host::U8;

std::vector<Piece> Pieces(const std::string& text, std::size_t max_piece = kMaxPiece) {
  std::istringstream in(text);
  PieceReader reader(in, "t.txt", max_piece);
  std::vector<Piece> out;
  Piece p;
  while (reader.Next(p)) out.push_back(p);
  return out;
}

std::vector<std::string> Texts(const std::vector<Piece>& pieces) {
  std::vector<std::string> out;
  for (const Piece& p : pieces) out.push_back(p.utf8);
  return out;
}

TEST(PieceReaderTest, ParagraphsBreakAfterTheirBlankLines) {
  const struct {
    std::string text;
    std::vector<std::string> pieces;
  } kCases[] = {
      {"a\n\nb\n \t\r\n\nc", {"a\n\n", "b\n \t\r\n\n", "c"}},
      {U8(u8"una\nlínia\n"), {U8(u8"una\nlínia\n")}},                  // a line break alone does not break
      {"a\r\n\r\n  b\r\n", {"a\r\n\r\n", "  b\r\n"}},      // the indent goes with its paragraph
      {"\n\nb", {"\n\n", "b"}},
      {"a\n\n", {"a\n\n"}},
      {"", {}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(Shown(c.text));
    EXPECT_EQ(c.pieces, Texts(Pieces(c.text)));
  }
}

TEST(PieceReaderTest, LongParagraphsBreakAtALineEndABlankOrACharacter) {
  // With a limit of 10 bytes, "aaaa\nbbbb " would just fit, yet the cut comes after the line end,
  // which wins over a later blank. In the second case a and four ç take 9 bytes and a fifth would
  // need 11, so the piece stops at 9.
  const struct {
    std::string text;
    std::vector<std::string> pieces;
  } kCases[] = {
      {"aaaa\nbbbb cccc dddd", {"aaaa\n", "bbbb cccc ", "dddd"}},
      {U8(u8"aççççççç"), {U8(u8"açççç"), U8(u8"ççç")}},  // not a half ç
      {U8(u8"abc😀😀😀"), {U8(u8"abc😀"), U8(u8"😀😀")}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(Shown(c.text));
    EXPECT_EQ(c.pieces, Texts(Pieces(c.text, 10)));
  }
}

TEST(PieceReaderTest, PiecesOfALargeInputAddUpToIt) {
  std::string text;
  for (int i = 0; i < 20000; ++i) {
    text += U8(u8"Línia de prova amb «cometes» i 😀");
    text += i % 7 == 0 ? "\n\n" : (i % 3 == 0 ? "\r\n" : " ");
  }
  const std::vector<Piece> pieces = Pieces(text);
  ASSERT_GT(pieces.size(), 100u);
  std::string joined;
  for (const Piece& p : pieces) {
    EXPECT_LE(p.utf8.size(), kMaxPiece);
    // A cut inside a character would spoil both neighbours, which the joined text alone could not
    // show.
    EXPECT_FALSE(host::FindTextFault(p.utf8).has_value());
    joined += p.utf8;
  }
  EXPECT_EQ(text, joined);
}

TEST(PieceReaderTest, PiecesKnowWhereTheyStart) {
  const std::vector<Piece> pieces = Pieces(U8(u8"uno\n\ndós\r\n\r\n😀 tres"));
  ASSERT_EQ(3u, pieces.size());
  // Offsets count characters, not bytes: "uno\n\n" is 5, and "dós\r\n\r\n" adds 7 though it takes
  // 8 bytes, which gives 12.
  const struct {
    long line, column;
    long long offset;
  } kWant[] = {{1, 1, 0}, {3, 1, 5}, {5, 1, 12}};
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(kWant[i].line, pieces[i].line);
    EXPECT_EQ(kWant[i].column, pieces[i].column);
    EXPECT_EQ(kWant[i].offset, pieces[i].offset);
  }
  // A long line cut in the middle: the next piece starts on the same line.
  const std::vector<Piece> cut = Pieces("aaaa bbbb cccc", 10);
  ASSERT_EQ(2u, cut.size());
  EXPECT_EQ(1, cut[1].line);
  EXPECT_EQ(11, cut[1].column);
}

TEST(PieceReaderTest, AByteOrderMarkIsDropped) {
  std::istringstream in("\xEF\xBB\xBFhola");
  PieceReader reader(in, "t.txt");
  Piece p;
  ASSERT_TRUE(reader.Next(p));
  EXPECT_EQ("hola", p.utf8);
  EXPECT_TRUE(reader.bom());
  EXPECT_EQ(1, p.column);
}

TEST(PieceReaderTest, InputThatIsNotTextFailsWhereItGoesWrong) {
  // Columns count characters too: é takes two bytes in "més", yet the bad byte after it is at
  // column 4. The length of 6 keeps the final NUL in the std::string.
  const struct {
    std::string text;
    std::string message;
  } kCases[] = {
      {U8(u8"línia\n\nmés") + "\xFF", "t.txt:3:4: not UTF-8 text"},
      {"pla\xE7" "a", "t.txt:1:4: not UTF-8 text"},
      {std::string("ab\ncd\0", 6), "t.txt:2:3: binary data (a NUL byte), not text"},
      {"\xFF\xFEh\0", "t.txt: UTF-16 text, not UTF-8"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.message);
    std::istringstream in(c.text);
    try {
      CheckText(in, "t.txt");
      ADD_FAILURE() << "no error";
    } catch (const host::ValueError& e) {
      EXPECT_EQ(c.message, e.what());
    }
  }
  std::istringstream fine(U8(u8"tot bé, ç i 😀\n"));
  EXPECT_NO_THROW(CheckText(fine, "t.txt"));
}

}  // namespace
}  // namespace cli
