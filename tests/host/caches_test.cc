#include "host/caches.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>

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

// A key is hashed by its own bytes alone, whatever stands before and after
// it in memory: a view of the same text anywhere hashes as the text does,
// and so does the text folded in bytewise, its last bytes the first lowest
// (the stores then keep the order they had, whatever reads the bytes).
TEST(TextHashTest, OnlyTheBytesOfTheKeyCount) {
  const TextHash hash;
  const auto bytewise = [](std::string_view s) {
    constexpr std::uint64_t kOdd = 0x9E3779B97F4A7C15ull;
    std::uint64_t h = (s.size() + 1) * kOdd;
    for (std::size_t at = 0; at < s.size(); at += 8) {
      std::uint64_t word = 0;
      for (std::size_t i = at; i < s.size() && i < at + 8; ++i)
        word |= static_cast<std::uint64_t>(static_cast<unsigned char>(s[i])) << (8 * (i - at));
      h = (h ^ word) * kOdd;
      h ^= h >> 29;
    }
    return static_cast<std::size_t>(h ^ (h >> 32));
  };
  const std::string text = "Aa\xe0 z\x80\xff" "9_aB\xc7xQ ~\x01" "abcdefghijklmnopqrstu";
  for (std::size_t size = 0; size <= text.size(); ++size) {
    const std::string key = text.substr(text.size() - size);
    SCOPED_TRACE(size);
    for (std::size_t before = 0; before <= 8; ++before) {
      for (const char around : {'\0', '\xff'}) {
        std::string memory(before, around);
        memory += key;
        memory.append(8, around);
        EXPECT_EQ(hash(key), hash(std::string_view(memory).substr(before, size))) << before;
      }
    }
    EXPECT_EQ(bytewise(key), hash(key));
  }
}

}  // namespace
}  // namespace host
