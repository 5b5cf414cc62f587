// Writing results: a file is written in full under a temporary name beside
// it and renamed over the target only once the run has succeeded, so that a
// failed or interrupted run never leaves a partial file in place of the
// user's text.  A progress line on the terminal for long inputs.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>

namespace cli {

class AtomicFile {
 public:
  // Creates the temporary file in the target's folder; fails with a script
  // error naming the target when it cannot.
  explicit AtomicFile(std::filesystem::path target);
  ~AtomicFile();  // removes the temporary file unless committed
  AtomicFile(const AtomicFile&) = delete;
  AtomicFile& operator=(const AtomicFile&) = delete;

  std::ostream& stream() { return out_; }
  // Flushes and closes the temporary file and renames it over the target,
  // which keeps its permissions.  Fails, leaving the target as it was, when
  // any write failed.
  void Commit();

 private:
  std::filesystem::path target_;
  std::filesystem::path temp_;
  std::ofstream out_;
  bool committed_ = false;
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
