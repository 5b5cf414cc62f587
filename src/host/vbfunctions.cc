#include "host/vbfunctions.h"

#include <array>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace host {

std::string Left(std::string_view s, long n) {
  if (n <= 0) return {};
  return std::string(s.substr(0, static_cast<std::size_t>(n)));
}

std::string Right(std::string_view s, long n) {
  if (n <= 0) return {};
  if (static_cast<std::size_t>(n) >= s.size()) return std::string(s);
  return std::string(s.substr(s.size() - static_cast<std::size_t>(n)));
}

std::string Mid(std::string_view s, long start) {
  if (start < 1) start = 1;
  if (static_cast<std::size_t>(start) > s.size()) return {};
  return std::string(s.substr(static_cast<std::size_t>(start - 1)));
}

std::string Mid(std::string_view s, long start, long length) {
  if (length <= 0) return {};
  if (start < 1) start = 1;
  if (static_cast<std::size_t>(start) > s.size()) return {};
  return std::string(s.substr(static_cast<std::size_t>(start - 1), static_cast<std::size_t>(length)));
}

namespace {

constexpr std::uint64_t kHighBits = 0x8080808080808080ull;
constexpr std::uint64_t EachByte(unsigned b) { return 0x0101010101010101ull * b; }

// The bytes of `block`, all of them below 0x80, that lie in lo..hi: 0x20 in
// their place, 0 elsewhere.  Adding 0x80 - lo sets a byte's high bit from lo
// on, adding 0x7F - hi from past hi on; no sum carries into the next byte.
std::uint64_t CaseBitsOfRange(std::uint64_t block, unsigned lo, unsigned hi) {
  return ((block + EachByte(0x80 - lo)) & ~(block + EachByte(0x7F - hi)) & kHighBits) >> 2;
}

// `s` with each byte put through `table`, whose ASCII letters lo..hi are the
// ones it changes, each to the letter of the other case, and whose other
// ASCII bytes it keeps: a run of ASCII, eight or four bytes at a time, by
// flipping the case bit of the letters among them, a run holding another
// byte through the table.  The blocks are read from `s` and written to the
// result, so the last block may overlap the one before it (a word is mostly
// shorter than eight bytes: two blocks of four cover it): the bytes they
// share are written twice alike.  A text of up to 15 bytes, a word, is
// written into a string made of 15 bytes and cut to its size: the library
// keeps that many in the string itself, and makes it without a call, where
// a copy of `s` to rewrite would call to copy bytes.
std::string ChangeCase(std::string_view s, const std::array<char, 256>& table, unsigned lo, unsigned hi) {
  constexpr std::size_t kShort = 15;
  const std::size_t n = s.size();
  std::string out = n <= kShort ? std::string(kShort, '\0') : std::string(s);
  char* const p = out.data();
  const auto bytes = [&](std::size_t from, std::size_t to) {
    for (std::size_t i = from; i < to; ++i) p[i] = table[static_cast<unsigned char>(s[i])];
  };
  const auto block = [&]<typename Word>(Word, std::size_t at) {
    Word w;
    std::memcpy(&w, s.data() + at, sizeof w);
    if ((w & static_cast<Word>(kHighBits)) != 0) return false;
    w ^= static_cast<Word>(CaseBitsOfRange(w, lo, hi));
    std::memcpy(p + at, &w, sizeof w);
    return true;
  };
  if (n >= 8) {
    std::size_t i = 0;
    for (; i + 8 <= n; i += 8)
      if (!block(std::uint64_t{}, i)) bytes(i, i + 8);
    if (i < n && !block(std::uint64_t{}, n - 8)) bytes(i, n);
  } else if (n >= 4) {
    if (!block(std::uint32_t{}, 0) || !block(std::uint32_t{}, n - 4)) bytes(0, n);
  } else {
    bytes(0, n);
  }
  if (n <= kShort) out.resize(n);
  return out;
}

}  // namespace

std::string LCase(std::string_view s) { return ChangeCase(s, case_fold::kTables.lower, 'A', 'Z'); }

std::string UCase(std::string_view s) { return ChangeCase(s, case_fold::kTables.upper, 'a', 'z'); }

std::vector<long> vbForRange(long start, long stop, long step) {
  if (step == 0) throw ValueError("vbForRange() step must not be zero");
  std::vector<long> out;
  if (step > 0)
    for (long i = start; i <= stop; i += step) out.push_back(i);
  else
    for (long i = start; i >= stop; i += step) out.push_back(i);
  return out;
}

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

bool IsNumeric(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size() && IsBlank(s[i])) ++i;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  bool digits = false, point = false;
  for (; i < s.size(); ++i) {
    if (IsDigit(s[i])) {
      digits = true;
    } else if (s[i] == '.' && !point) {
      point = true;
    } else {
      break;
    }
  }
  while (i < s.size() && IsBlank(s[i])) ++i;
  return digits && i == s.size();
}

double Val(std::string_view s) {
  std::string copy(s);
  return std::strtod(copy.c_str(), nullptr);
}

bool Like(std::string_view s, std::string_view pattern) {
  if (s.size() != pattern.size()) return false;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (pattern[i] == '#' ? !IsDigit(s[i]) : s[i] != pattern[i]) return false;
  }
  return true;
}

std::string Space(long n) { return n > 0 ? std::string(static_cast<std::size_t>(n), ' ') : std::string(); }

}  // namespace host
