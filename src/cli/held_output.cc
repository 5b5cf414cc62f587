/*
 * Writers fill stream(), whose buffer appends to a string and moves it to a temporary file from 8
 * MiB on. Release copies the text to the destination, then CheckWritten flushes it and reports a
 * failure. An object destroyed without Release drops what it holds.
 */
#include "cli/held_output.h"

#include <cerrno>
#include <cstring>
#include <streambuf>

#include "cli/fd_buffer.h"
#include "host/errors.h"

namespace cli {

// In memory up to kInMemory bytes; beyond, all of it in a temporary file.
class HeldOutput::Buffer : public std::streambuf {
 public:
  static constexpr std::size_t kInMemory = 8 << 20;

  ~Buffer() override {
    if (spill_ != nullptr) std::fclose(spill_);
  }

  // Copies what is held to `to` and starts again empty.
  void CopyTo(std::ostream& to) {
    if (spill_ == nullptr) {
      to.write(text_.data(), static_cast<std::streamsize>(text_.size()));
      text_.clear();
      return;
    }
    Spill();  // what is still in memory
    std::rewind(spill_);
    char block[64 * 1024];
    // A destination that fails ends the copy early; CheckWritten then reports it.
    for (std::size_t n; (n = std::fread(block, 1, sizeof block, spill_)) > 0 && to;)
      to.write(block, static_cast<std::streamsize>(n));
    if (std::ferror(spill_)) throw host::ScriptError(std::string("cannot read back the held output: ") + std::strerror(errno));
    std::fclose(spill_);
    spill_ = nullptr;
  }

 protected:
  // No put area is set, so single characters come here and meet the same size check as blocks.
  int_type overflow(int_type c) override {
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    const char ch = traits_type::to_char_type(c);
    return xsputn(&ch, 1) == 1 ? c : traits_type::eof();
  }
  std::streamsize xsputn(const char* s, std::streamsize n) override {
    text_.append(s, static_cast<std::size_t>(n));
    // With 7 MiB held, 2 MiB more makes 9, and all 9 go to the file. When that fails, the 0 marks
    // the stream bad, which Release tests before it writes anything.
    if (text_.size() >= kInMemory && !Spill()) return 0;
    return n;
  }

 private:
  bool Spill() {
    if (spill_ == nullptr && (spill_ = std::tmpfile()) == nullptr) return false;
    if (!text_.empty() && std::fwrite(text_.data(), 1, text_.size(), spill_) != text_.size()) return false;
    text_.clear();
    return true;
  }

  std::string text_;
  std::FILE* spill_ = nullptr;
};

HeldOutput::HeldOutput(std::ostream& to, std::string name)
    : buffer_(std::make_unique<Buffer>()), stream_(buffer_.get()), to_(to), name_(std::move(name)) {}

// Defined here because unique_ptr needs the complete Buffer to delete it.
HeldOutput::~HeldOutput() = default;

void HeldOutput::Release() {
  if (!stream_) throw host::ScriptError("cannot hold the output back: " + std::string(std::strerror(errno)));
  buffer_->CopyTo(to_);
  CheckWritten(to_, name_);
}

void CheckWritten(std::ostream& out, const std::string& name) {
  // Cleared so that an error left from earlier is not given as the reason for this flush.
  errno = 0;
  out.flush();
  if (out) return;
  const auto* fd = dynamic_cast<const FdWriteBuffer*>(out.rdbuf());
  const int error = fd != nullptr ? fd->error() : errno;
  throw host::ScriptError(name + ": cannot write" + (error != 0 ? ": " + std::string(std::strerror(error)) : ""));
}

}  // namespace cli
