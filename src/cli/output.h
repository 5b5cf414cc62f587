// Writing results.  A regular file is written in full under a temporary name
// in its own folder (the folder of the file a symbolic link leads to) and
// renamed over it only once the run has succeeded, so that a failed or
// interrupted run never leaves a partial file in place of the user's text;
// the new file keeps the old one's permissions and owner, or takes the
// umask's.  A file of several hard links is written in place once the text
// is complete, so that every link keeps it.  A device or a FIFO is written
// as the text comes.  A progress line on the terminal for long inputs.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "cli/fd_buffer.h"
#include "cli/input.h"

namespace cli {

class OutputFile {
 public:
  // The file `target`, as the user named it.  With `read`, the file is the
  // one the run read (--fix), as it was then: it must still be so when it is
  // replaced.  Fails with a script error naming the target when it cannot be
  // written: a folder, a folder that is not there or may not be written.
  explicit OutputFile(std::filesystem::path target, std::optional<FileStamp> read = std::nullopt);
  ~OutputFile();  // removes the temporary file unless committed
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;

  std::ostream& stream() { return stream_; }
  // A device or a FIFO, written as the text comes.
  bool direct() const { return direct_; }
  // Fails, naming the file and why, when a write has failed so far (a full
  // disk): noticed as it happens, not at the end of a long run.
  void Check();
  // Writes the text out, synced to the disk, and puts it in place of the
  // file.  Fails, leaving the file as it was, when a write failed or, with
  // `read`, when the file has changed or gone since it was read.
  void Commit();

 private:
  std::string name_;             // as the user named it
  std::filesystem::path real_;   // the file itself, symbolic links followed
  std::filesystem::path temp_;   // the temporary file; empty when direct
  std::optional<FileStamp> read_;
  bool direct_ = false;
  bool in_place_ = false;        // several hard links: written into the file itself
  bool committed_ = false;
  std::unique_ptr<FdWriteBuffer> buffer_;
  std::ostream stream_;
};

// "zun: NAME 42%" on standard error, rewritten in place, for inputs of at
// least kMinSize bytes when standard error is a terminal; nothing otherwise.
class Progress {
 public:
  static constexpr std::uint64_t kMinSize = 1 << 20;

  Progress(std::string name, std::uint64_t total);
  ~Progress();  // clears the line
  void Update(std::uint64_t done);

 private:
  std::string name_;
  std::uint64_t total_;
  bool shown_ = false;
  int last_percent_ = -1;
  std::chrono::steady_clock::time_point last_;
};

}  // namespace cli
