// Output held back until the input it comes from has been read through, so
// that an input refused half-way (not UTF-8 text, a read error) has written
// nothing: the text in memory, and past a few megabytes in a temporary file
// that has no name (nothing is left behind whatever ends the run).
#pragma once

#include <cstdio>
#include <memory>
#include <ostream>
#include <string>

namespace cli {

class HeldOutput {
 public:
  // Holds what is written to stream() for `to`, which `name` names in
  // messages ("standard output").
  HeldOutput(std::ostream& to, std::string name);
  ~HeldOutput();
  HeldOutput(const HeldOutput&) = delete;
  HeldOutput& operator=(const HeldOutput&) = delete;

  std::ostream& stream() { return stream_; }
  // Writes what is held to the destination, flushes it and holds nothing
  // more; a destination that refuses it fails with a script error naming it
  // (a full disk, a closed pipe), at once.
  void Release();

 private:
  class Buffer;
  std::unique_ptr<Buffer> buffer_;
  std::ostream stream_;
  std::ostream& to_;
  std::string name_;
};

// Flushes `out`, the stream of `name`, and fails with a script error naming
// it and why when it has failed.
void CheckWritten(std::ostream& out, const std::string& name);

}  // namespace cli
