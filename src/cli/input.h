// Reading input text in pieces: a long text is handled a paragraph at a time,
// so that the word list, and the memory, stay small whatever the size of the
// file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <istream>
#include <string>

namespace cli {

// A piece breaks after a blank line; a paragraph longer than this breaks at a
// line end, else at a blank, else anywhere between two characters.
inline constexpr std::size_t kMaxPiece = 64 * 1024;

// One piece of an input and where it starts in it.
struct Piece {
  std::string utf8;
  long line = 1;         // 1-based line
  long column = 1;       // 1-based column, in characters
  long long offset = 0;  // characters from the start of the input
};

class PieceReader {
 public:
  // Reads `in`; `name` names it in messages.  A byte-order mark at the start
  // is dropped (bom() tells).
  PieceReader(std::istream& in, std::string name, std::size_t max_piece = kMaxPiece);

  // The next piece, false at the end of the input.  Input that is not UTF-8
  // text fails with a value error "NAME:LINE:COLUMN: ..." at its first fault.
  bool Next(Piece& piece);

  bool bom() const { return bom_; }
  std::uint64_t bytes_read() const { return bytes_read_; }

 private:
  void Fill();
  std::size_t Cut() const;
  void Advance(std::string_view text);

  std::istream& in_;
  std::string name_;
  std::size_t max_piece_;
  std::string buffer_;
  bool eof_ = false;
  bool started_ = false;
  bool bom_ = false;
  std::uint64_t bytes_read_ = 0;
  // Where the buffer starts in the input.
  long line_ = 1;
  long column_ = 1;
  long long offset_ = 0;
};

// Reads all of `in` and fails as PieceReader::Next does when it is not text.
void CheckText(std::istream& in, const std::string& name);

}  // namespace cli
