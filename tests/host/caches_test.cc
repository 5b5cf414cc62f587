#include "host/caches.h"

#include <gtest/gtest.h>

#include <string>

namespace host {
namespace {

// Every byte of a key, at any place of its eight-byte words or of the bytes
// after them, and its length change the hash: keys that differ in one byte
// (key texts padded with blanks) fall apart in the stores.
TEST(TextHashTest, EveryByteAndTheLengthCount) {
  const TextHash hash;
  for (std::size_t size = 1; size <= 40; ++size) {
    SCOPED_TRACE(size);
    const std::string blanks(size, ' ');
    const std::size_t of_blanks = hash(blanks);
    for (std::size_t at = 0; at < size; ++at) {
      std::string other = blanks;
      other[at] = 'a';
      EXPECT_NE(of_blanks, hash(other)) << "byte " << at;
      other[at] = '\xe0';
      EXPECT_NE(of_blanks, hash(other)) << "byte " << at;
    }
    EXPECT_NE(of_blanks, hash(std::string(size + 1, ' ')));
    EXPECT_NE(hash(std::string(size, '\0')), hash(std::string(size + 1, '\0')));
  }
}

}  // namespace
}  // namespace host
