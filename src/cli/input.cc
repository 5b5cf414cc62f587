#include "cli/input.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <streambuf>

#include "host/encoding.h"
#include "host/errors.h"

namespace cli {

namespace {

constexpr std::size_t kBlock = 64 * 1024;
constexpr std::string_view kBom = "\xEF\xBB\xBF";

bool IsBlankInLine(char c) { return c == ' ' || c == '\t' || c == '\r'; }

}  // namespace

PieceReader::PieceReader(std::istream& in, std::string name, std::size_t max_piece)
    : in_(in), name_(std::move(name)), max_piece_(max_piece) {}

void PieceReader::Fill() {
  if (eof_) return;
  // The pieces taken are dropped here, once a block, rather than at each
  // piece: moving the rest of the buffer at every piece costs as much as
  // checking the text.
  buffer_.erase(0, start_);
  start_ = 0;
  // A block is read into room that is not cleared first, and only the bytes
  // read join the buffer: a short input is not paid for as a whole block.
  if (!block_) block_ = std::make_unique_for_overwrite<char[]>(kBlock);
  in_.read(block_.get(), static_cast<std::streamsize>(kBlock));
  const auto got = static_cast<std::size_t>(in_.gcount());
  buffer_.append(block_.get(), got);
  bytes_read_ += got;
  if (in_.bad()) throw host::ScriptError(name_ + ": read error");
  if (got < kBlock) eof_ = true;
}

// Where the piece at the front of the buffer ends, or 0 when more input is
// needed to tell.
std::size_t PieceReader::Cut() const {
  const std::string_view buf = std::string_view(buffer_).substr(start_);
  const std::size_t limit = std::min(buf.size(), max_piece_);
  // After a blank line, and after the blank lines that follow it.
  for (std::size_t lf = buf.find('\n'); lf != std::string_view::npos && lf < limit; lf = buf.find('\n', lf + 1)) {
    std::size_t end = 0;  // just after the last line feed of the blank lines
    std::size_t i = lf + 1;
    while (true) {
      while (i < buf.size() && IsBlankInLine(buf[i])) ++i;
      if (i < buf.size() && buf[i] == '\n') {
        end = ++i;
        continue;
      }
      break;
    }
    if (i == buf.size() && !eof_) {
      if (buf.size() < max_piece_) return 0;  // the blank run may go on
      if (end == 0) break;
    }
    if (end != 0) return end;
  }
  if (eof_ && buf.size() <= max_piece_) return buf.size();
  if (buf.size() < max_piece_) return 0;
  // A long paragraph: at a line end, else a blank, else between characters.
  const std::string_view head = buf.substr(0, max_piece_);
  if (const std::size_t lf = head.rfind('\n'); lf != std::string_view::npos) return lf + 1;
  if (const std::size_t blank = head.rfind(' '); blank != std::string_view::npos && blank > 0) return blank + 1;
  const std::size_t cut = host::CompletePrefix(head);
  return cut > 0 ? cut : head.size();
}

void PieceReader::Advance(std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if ((static_cast<unsigned char>(c) & 0xC0) == 0x80) continue;  // inside a character
    ++offset_;
    if (c == '\n' || (c == '\r' && (i + 1 == text.size() || text[i + 1] != '\n'))) {
      ++line_;
      column_ = 1;
    } else {
      ++column_;
    }
  }
}

bool PieceReader::Next(Piece& piece) {
  if (!started_) {
    started_ = true;
    while (buffer_.size() < kBom.size() && !eof_) Fill();
    if (buffer_.starts_with(kBom)) {
      bom_ = true;
      buffer_.erase(0, kBom.size());
    } else if (buffer_.starts_with("\xFF\xFE") || buffer_.starts_with("\xFE\xFF")) {
      throw host::ValueError(name_ + ": UTF-16 text, not UTF-8");
    }
  }
  std::size_t cut = 0;
  while (true) {
    if (buffer_.size() == start_ && eof_) return false;
    cut = Cut();
    if (cut != 0) break;
    Fill();
  }
  std::string text = buffer_.substr(start_, cut);
  start_ += cut;
  if (const auto fault = host::FindTextFault(text)) {
    Advance(std::string_view(text).substr(0, fault->offset));
    throw host::ValueError(name_ + ":" + std::to_string(line_) + ":" + std::to_string(column_) +
                           (fault->nul ? ": binary data (a NUL byte), not text" : ": not UTF-8 text"));
  }
  piece.line = line_;
  piece.column = column_;
  piece.offset = offset_;
  Advance(text);
  piece.utf8 = std::move(text);
  return true;
}

void CheckText(std::istream& in, const std::string& name) {
  PieceReader reader(in, name);
  Piece piece;
  while (reader.Next(piece)) {
  }
}

namespace {

FileStamp StampOfStat(const struct stat& st) {
  return {static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino), st.st_size,
          st.st_mtim.tv_sec, st.st_mtim.tv_nsec, S_ISREG(st.st_mode)};
}

}  // namespace

std::optional<FileStamp> StampOf(const std::string& path) {
  struct stat st;
  if (::stat(path.c_str(), &st) != 0) return std::nullopt;
  return StampOfStat(st);
}

// Reads the descriptor in blocks as the stream asks; a read that fails is a
// script error naming the file and why.
class InputFile::Buffer : public std::streambuf {
 public:
  Buffer(int fd, bool owned, std::string name) : fd_(fd), owned_(owned), name_(std::move(name)) {}
  ~Buffer() override {
    if (owned_) ::close(fd_);
  }

 protected:
  int_type underflow() override {
    if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
    ssize_t n;
    do {
      n = ::read(fd_, block_, sizeof block_);
    } while (n < 0 && errno == EINTR);
    if (n < 0) throw host::ScriptError(name_ + ": read error: " + std::strerror(errno));
    if (n == 0) return traits_type::eof();
    setg(block_, block_, block_ + n);
    return traits_type::to_int_type(*gptr());
  }

 private:
  int fd_;
  bool owned_;
  std::string name_;
  char block_[64 * 1024];
};

InputFile::InputFile(const std::string& path, std::string name) : stream_(nullptr) {
  int fd = STDIN_FILENO;
  if (!path.empty()) {
    // A FIFO is opened as any reader opens it: once a writer has opened it too.
    do {
      fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) throw host::ScriptError(name + ": cannot read: " + std::strerror(errno));
  }
  struct stat st;
  if (::fstat(fd, &st) == 0) stamp_ = StampOfStat(st);
  buffer_ = std::make_unique<Buffer>(fd, !path.empty(), std::move(name));
  stream_.rdbuf(buffer_.get());
  stream_.exceptions(std::ios::badbit);  // a read error reaches the reader with its reason
}

InputFile::~InputFile() = default;

}  // namespace cli
