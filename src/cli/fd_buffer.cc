/*
 * Gathers output in a 64 KiB block and writes it to the descriptor when the block fills, on a
 * flush or in Finish. The destructor writes nothing, so one of the last two must come before it.
 */
#include "cli/fd_buffer.h"

#include <unistd.h>

#include <cerrno>
#include <utility>

namespace cli {

bool WriteAll(int fd, const char* data, std::size_t size, int& error) {
  while (size > 0) {
    const ssize_t n = ::write(fd, data, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      error = errno;
      return false;
    }
    // A write may take only part: 60 of 100 bytes leaves 40 for the next turn.
    data += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

FdWriteBuffer::FdWriteBuffer(int fd, bool owned) : fd_(fd), owned_(owned) { setp(block_, block_ + sizeof block_); }

FdWriteBuffer::~FdWriteBuffer() {
  if (owned_ && fd_ >= 0) ::close(fd_);
}

bool FdWriteBuffer::Finish(bool sync) {
  if (!WriteOut()) return false;
  if (sync && ::fsync(fd_) != 0 && errno != EINVAL && errno != EROFS) error_ = errno;
  // The -1 keeps the destructor from closing the descriptor twice; an fsync error is kept over a
  // close error.
  if (owned_ && ::close(std::exchange(fd_, -1)) != 0 && error_ == 0) error_ = errno;
  return error_ == 0;
}

FdWriteBuffer::int_type FdWriteBuffer::overflow(int_type c) {
  if (!WriteOut()) return traits_type::eof();
  if (!traits_type::eq_int_type(c, traits_type::eof())) {
    *pptr() = traits_type::to_char_type(c);
    pbump(1);
  }
  return traits_type::not_eof(c);
}

int FdWriteBuffer::sync() { return WriteOut() ? 0 : -1; }

bool FdWriteBuffer::WriteOut() {
  if (error_ != 0 || fd_ < 0) return false;
  const bool written = WriteAll(fd_, pbase(), static_cast<std::size_t>(pptr() - pbase()), error_);
  setp(block_, block_ + sizeof block_);
  return written;
}

}  // namespace cli
