/*
 * Damages table files by whole pages, whose size is read from the file itself, or by exchanging
 * two files.
 */
#include "damaged_tables.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace testing_host {
namespace {

namespace fs = std::filesystem;

// The page size of a table file: the 32-bit number at byte 20 of its first
// page, in the byte order of this machine.
std::uint32_t PageSize(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  char bytes[24] = {};
  in.read(bytes, sizeof bytes);
  std::uint32_t size = 0;
  // Puts the number together from its lowest byte first: 00 10 00 00 gives 4096.
  for (int i = 3; i >= 0; --i) size = (size << 8) | static_cast<unsigned char>(bytes[20 + i]);
  if (!in || size < 512 || size > 65536) throw std::runtime_error(path + ": no table file");
  return size;
}

}  // namespace

void CutInHalf(const std::string& path) {
  const std::uintmax_t page = PageSize(path);
  const std::uintmax_t pages = fs::file_size(path) / page;
  if (pages < 2) throw std::runtime_error(path + ": too small to cut");
  // The division rounds down before multiplying: five pages leave two.
  fs::resize_file(path, pages / 2 * page);
}

void ScramblePages(const std::string& path) {
  const std::uintmax_t page = PageSize(path);
  const std::uintmax_t size = fs::file_size(path);
  std::fstream io(path, std::ios::in | std::ios::out | std::ios::binary);
  for (std::uintmax_t at = page; at + page <= size; at += page) {
    // Starts at mid-page; with the smallest page, 512 bytes, the 64 bytes fill 256 to 319 and stay
    // inside it.
    io.seekp(static_cast<std::streamoff>(at + page / 2));
    for (int i = 0; i < 64; ++i) io.put(static_cast<char>(i * 37 + 11));
  }
  if (!io) throw std::runtime_error(path + ": cannot scramble");
}

void SwapFiles(const std::string& a, const std::string& b) {
  // Renaming b onto a directly would lose a's content, so it waits under a third name.
  const std::string temp = a + ".swap";
  fs::rename(a, temp);
  fs::rename(b, a);
  fs::rename(temp, b);
}

}  // namespace testing_host
