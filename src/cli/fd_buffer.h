// A stream buffer writing to a file descriptor that keeps the reason of the
// first write that failed (a full disk, a closed pipe), so that the message
// can say it; every later write fails as well.
#pragma once

#include <streambuf>

namespace cli {

class FdWriteBuffer : public std::streambuf {
 public:
  // `owned`: the descriptor is closed with the buffer.
  explicit FdWriteBuffer(int fd, bool owned = true);
  ~FdWriteBuffer() override;
  FdWriteBuffer(const FdWriteBuffer&) = delete;
  FdWriteBuffer& operator=(const FdWriteBuffer&) = delete;

  int fd() const { return fd_; }
  // The error number of the first failure; 0 while none.
  int error() const { return error_; }
  // Writes out what is buffered, syncs the file to the disk (`sync`; a
  // device that cannot sync is no failure) and closes it; false on a
  // failure.
  bool Finish(bool sync);

 protected:
  int_type overflow(int_type c) override;
  int sync() override;

 private:
  bool WriteOut();

  int fd_;
  bool owned_;
  int error_ = 0;
  char block_[64 * 1024];
};

// Writes all of `data` to `fd`, again after an interruption; false with the
// error number in `error` on a failure.
bool WriteAll(int fd, const char* data, std::size_t size, int& error);

}  // namespace cli
