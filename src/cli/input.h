// Reading input text in pieces: a long text is handled a paragraph at a time,
// so that the word list, and the memory, stay small whatever the size of the
// file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <istream>
#include <memory>
#include <optional>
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
  std::size_t start_ = 0;  // where the input not yet taken starts in buffer_
  std::unique_ptr<char[]> block_;  // a block as read, before it joins buffer_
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

// What a file is when it is opened: the file itself (device and inode), its
// size and when its content last changed; to tell whether it has changed
// since.
struct FileStamp {
  std::uint64_t device = 0, inode = 0;
  std::int64_t bytes = 0;
  std::int64_t changed_s = 0, changed_ns = 0;
  bool regular = false;  // a regular file, and not a FIFO, a pipe, a device or a terminal
  friend bool operator==(const FileStamp&, const FileStamp&) = default;
};
// The stamp of the file at `path` as it is now (symbolic links followed);
// nullopt when there is none.
std::optional<FileStamp> StampOf(const std::string& path);

// An input opened once and read once: a named file, which may as well be a
// FIFO, a pipe (/dev/stdin, <(...)) or a device, or standard input.  Nothing
// is read ahead: what the reader takes is all that is taken from the file.
class InputFile {
 public:
  // Opens the file at `path`, or standard input when `path` is empty;
  // `name` names it in messages.  A file that cannot be opened fails with a
  // script error naming it.
  InputFile(const std::string& path, std::string name);
  ~InputFile();
  InputFile(const InputFile&) = delete;
  InputFile& operator=(const InputFile&) = delete;

  std::istream& stream() { return stream_; }
  // What the file was when it was opened.
  const FileStamp& stamp() const { return stamp_; }

 private:
  class Buffer;
  std::unique_ptr<Buffer> buffer_;
  std::istream stream_;
  FileStamp stamp_;
};

}  // namespace cli
