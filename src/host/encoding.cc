#include "host/encoding.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <utility>

#include "host/errors.h"

namespace host {

namespace {

// The characters of code page 1252 at 128-159; 0 where the code page has
// none (129, 141, 143, 144, 157).  Every other byte is the code point of the
// same number.
constexpr std::array<char32_t, 32> kHighRow = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 128-135
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,       // 136-143
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 144-151
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,  // 152-159
};

// The same characters sorted by code point, for the way back.
struct HighChar {
  char32_t code;
  unsigned char byte;
};
constexpr auto kHighByCode = [] {
  std::array<HighChar, 27> out{};
  std::size_t n = 0;
  for (std::size_t i = 0; i < kHighRow.size(); ++i) {
    if (kHighRow[i] != 0) out[n++] = {kHighRow[i], static_cast<unsigned char>(0x80 + i)};
  }
  std::ranges::sort(out, {}, &HighChar::code);
  return out;
}();
static_assert(kHighByCode.front().code == 0x0152 && kHighByCode.back().code == 0x2122);

constexpr char32_t kReplacement = 0xFFFD;

// The byte of code page 1252 for a code point, or none.  U+0001 has none: its
// byte stands for kept runs.
std::optional<unsigned char> ByteOf(char32_t c) {
  if (c == 1) return std::nullopt;
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<unsigned char>(c);
  const auto it = std::ranges::lower_bound(kHighByCode, c, {}, &HighChar::code);
  if (it != kHighByCode.end() && it->code == c) return it->byte;
  return std::nullopt;
}

char32_t CodeOf(unsigned char byte) {
  if (byte < 0x80 || byte >= 0xA0) return byte;
  const char32_t c = kHighRow[byte - 0x80];
  return c != 0 ? c : byte;  // undefined: the C1 control of that number
}


// The length of the sequence a lead byte opens, 0 for a byte that opens none.
int SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;  // a continuation byte, an overlong lead (C0, C1) or beyond U+10FFFF
}

// Decodes the character at `i`: its code point and length, or length 0 when
// the bytes there are no valid sequence (cut short included).
struct Decoded {
  char32_t code = 0;
  int length = 0;
};
Decoded DecodeAt(std::string_view s, std::size_t i) {
  const auto lead = static_cast<unsigned char>(s[i]);
  const int n = SequenceLength(lead);
  if (n == 0 || i + n > s.size()) return {};
  if (n == 1) return {lead, 1};
  char32_t c = lead & (0x7F >> n);
  for (int k = 1; k < n; ++k) {
    const auto b = static_cast<unsigned char>(s[i + k]);
    if ((b & 0xC0) != 0x80) return {};
    c = (c << 6) | (b & 0x3F);
  }
  constexpr char32_t kLowest[] = {0, 0, 0x80, 0x800, 0x10000};
  if (c < kLowest[n] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return {};
  return {c, n};
}

// The letters of the code page that a letter and a combining mark compose
// into, by mark and letter: the precomposed form of each.
struct Composition {
  char32_t mark;
  char base;
  char letter;
};
constexpr Composition kCompositions[] = {
    // grave
    {0x0300, 'A', '\xC0'}, {0x0300, 'E', '\xC8'}, {0x0300, 'I', '\xCC'}, {0x0300, 'O', '\xD2'},
    {0x0300, 'U', '\xD9'}, {0x0300, 'a', '\xE0'}, {0x0300, 'e', '\xE8'}, {0x0300, 'i', '\xEC'},
    {0x0300, 'o', '\xF2'}, {0x0300, 'u', '\xF9'},
    // acute
    {0x0301, 'A', '\xC1'}, {0x0301, 'E', '\xC9'}, {0x0301, 'I', '\xCD'}, {0x0301, 'O', '\xD3'},
    {0x0301, 'U', '\xDA'}, {0x0301, 'Y', '\xDD'}, {0x0301, 'a', '\xE1'}, {0x0301, 'e', '\xE9'},
    {0x0301, 'i', '\xED'}, {0x0301, 'o', '\xF3'}, {0x0301, 'u', '\xFA'}, {0x0301, 'y', '\xFD'},
    // circumflex
    {0x0302, 'A', '\xC2'}, {0x0302, 'E', '\xCA'}, {0x0302, 'I', '\xCE'}, {0x0302, 'O', '\xD4'},
    {0x0302, 'U', '\xDB'}, {0x0302, 'a', '\xE2'}, {0x0302, 'e', '\xEA'}, {0x0302, 'i', '\xEE'},
    {0x0302, 'o', '\xF4'}, {0x0302, 'u', '\xFB'},
    // tilde
    {0x0303, 'A', '\xC3'}, {0x0303, 'N', '\xD1'}, {0x0303, 'O', '\xD5'}, {0x0303, 'a', '\xE3'},
    {0x0303, 'n', '\xF1'}, {0x0303, 'o', '\xF5'},
    // diaeresis
    {0x0308, 'A', '\xC4'}, {0x0308, 'E', '\xCB'}, {0x0308, 'I', '\xCF'}, {0x0308, 'O', '\xD6'},
    {0x0308, 'U', '\xDC'}, {0x0308, 'Y', '\x9F'}, {0x0308, 'a', '\xE4'}, {0x0308, 'e', '\xEB'},
    {0x0308, 'i', '\xEF'}, {0x0308, 'o', '\xF6'}, {0x0308, 'u', '\xFC'}, {0x0308, 'y', '\xFF'},
    // ring
    {0x030A, 'A', '\xC5'}, {0x030A, 'a', '\xE5'},
    // caron
    {0x030C, 'S', '\x8A'}, {0x030C, 'Z', '\x8E'}, {0x030C, 's', '\x9A'}, {0x030C, 'z', '\x9E'},
    // cedilla
    {0x0327, 'C', '\xC7'}, {0x0327, 'c', '\xE7'},
};
constexpr auto kCompositionKey = [](const Composition& c) { return std::pair(c.mark, c.base); };
static_assert(std::ranges::is_sorted(kCompositions, {}, kCompositionKey));

// The length of the run of bytes from `i` on that are ASCII characters
// other than U+0001 (whose byte stands for kept runs), or that are neither
// NUL nor above 127 when `nul_ends` is set: eight bytes are tested at a time.
std::size_t PlainRun(std::string_view s, std::size_t i, bool nul_ends) {
  constexpr std::uint64_t kOnes = 0x0101010101010101ull;
  constexpr std::uint64_t kHigh = 0x8080808080808080ull;
  const std::uint64_t ending = nul_ends ? 0 : kOnes;  // the byte that ends the run, in each byte
  const std::size_t from = i;
  for (std::uint64_t word; i + sizeof word <= s.size(); i += sizeof word) {
    std::memcpy(&word, s.data() + i, sizeof word);
    const std::uint64_t x = word ^ ending;  // a byte of 0 where `word` holds the ending byte
    if (((word | ((x - kOnes) & ~x)) & kHigh) != 0) break;
  }
  const char end = nul_ends ? '\0' : '\x01';
  while (i < s.size() && static_cast<unsigned char>(s[i]) < 0x80 && s[i] != end) ++i;
  return i - from;
}

}  // namespace

void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

std::optional<TextFault> FindTextFault(std::string_view utf8) {
  std::size_t i = 0;
  while (i < utf8.size()) {
    i += PlainRun(utf8, i, true);
    if (i == utf8.size()) break;
    const auto b = static_cast<unsigned char>(utf8[i]);
    if (b == 0) return TextFault{i, true};
    if (b < 0x80) {
      ++i;
      continue;
    }
    const Decoded d = DecodeAt(utf8, i);
    if (d.length == 0) return TextFault{i, false};
    i += static_cast<std::size_t>(d.length);
  }
  return std::nullopt;
}

std::size_t CompletePrefix(std::string_view utf8) {
  // A multi-byte sequence is at most 4 bytes: look back at most 3 for its lead.
  const std::size_t size = utf8.size();
  for (std::size_t back = 1; back <= std::min<std::size_t>(3, size); ++back) {
    const auto b = static_cast<unsigned char>(utf8[size - back]);
    if ((b & 0xC0) == 0x80) continue;  // a continuation byte: the lead lies further back
    const int n = SequenceLength(b);
    return n > static_cast<int>(back) ? size - back : size;
  }
  return size;
}

std::size_t CountChars(std::string_view utf8) {
  return static_cast<std::size_t>(
      std::ranges::count_if(utf8, [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

Text8 ToCp1252(std::string_view utf8) {
  if (const auto fault = FindTextFault(utf8)) {
    throw host::ValueError((fault->nul ? "binary data (a NUL byte) at byte " : "invalid UTF-8 at byte ") +
                           std::to_string(fault->offset));
  }
  Text8 out;
  out.text.reserve(utf8.size());
  bool in_run = false;  // the last character went to a kept run
  std::size_t i = 0;
  while (i < utf8.size()) {
    // A run of ASCII characters, most of a text, goes across as it is.
    if (const std::size_t run = PlainRun(utf8, i, false); run > 0) {
      out.text.append(utf8.substr(i, run));
      in_run = false;
      i += run;
      continue;
    }
    const Decoded d = DecodeAt(utf8, i);
    if (const auto byte = ByteOf(d.code)) {
      out.text += static_cast<char>(*byte);
      in_run = false;
    } else {
      if (!in_run) {
        out.text += kKept;
        out.kept.emplace_back();
        in_run = true;
      }
      out.kept.back().append(utf8.substr(i, static_cast<std::size_t>(d.length)));
    }
    i += static_cast<std::size_t>(d.length);
  }
  return out;
}

std::string ToUtf8(std::string_view text8, std::span<const std::string> kept) {
  std::string out;
  out.reserve(text8.size() + text8.size() / 8);
  std::size_t next_kept = 0;
  for (const char ch : text8) {
    if (ch == kKept) {
      if (next_kept < kept.size()) {
        out += kept[next_kept++];
      } else {
        AppendUtf8(out, kReplacement);
      }
      continue;
    }
    AppendUtf8(out, CodeOf(static_cast<unsigned char>(ch)));
  }
  return out;
}

std::optional<char> ComposedLetter(char base, std::string_view mark) {
  if (mark.empty()) return std::nullopt;
  const Decoded d = DecodeAt(mark, 0);
  if (d.length == 0 || static_cast<std::size_t>(d.length) != mark.size()) return std::nullopt;
  const auto it = std::ranges::lower_bound(kCompositions, std::pair(d.code, base), {}, kCompositionKey);
  if (it == std::end(kCompositions) || it->mark != d.code || it->base != base) return std::nullopt;
  return it->letter;
}

}  // namespace host
