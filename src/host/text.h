// Text helpers that the host makes available to every module.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace host {

// A byte Trim removes: blank, tab, line feed, vertical tab, form feed and
// carriage return; the no-break space (160) is kept.
constexpr bool IsTrimmedByte(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// Removes the bytes IsTrimmedByte tells from both ends.
std::string Trim(std::string_view s);
// The same as a view of `s`, for a comparison that needs no copy.  Written
// here to be inlined: the locution window compares its words by it many
// times a word, each call costing more than its loops.
inline std::string_view Trimmed(std::string_view s) {
  std::size_t b = 0, e = s.size();
  while (b < e && IsTrimmedByte(s[b])) ++b;
  while (e > b && IsTrimmedByte(s[e - 1])) --e;
  return s.substr(b, e - b);
}

namespace letters {

// Per byte of the code page, whether it is a letter: a to z in either case,
// the accented letters (À to ÿ but × and ÷) and Š, Œ, Ž, š, œ, ž, Ÿ.  Made
// once by the compiler: the word list tells the letter case of every word it
// takes by it, byte by byte.
consteval std::array<bool, 256> Make() {
  std::array<bool, 256> t{};
  for (int u = 0; u < 256; ++u)
    t[u] = (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= 0xC0 && u != 0xD7 && u != 0xF7);
  for (const int u : {0x8A, 0x8C, 0x8E, 0x9A, 0x9C, 0x9E, 0x9F}) t[u] = true;
  return t;
}

inline constexpr std::array<bool, 256> kIsLetter = Make();

}  // namespace letters

// `c` is a letter of code page 1252 (letters::Make tells which).
inline bool IsLetter(char c) { return letters::kIsLetter[static_cast<unsigned char>(c)]; }

// Letter case aside (LCaseChar), the two texts are equal.
bool EqualIgnoringCase(std::string_view a, std::string_view b);
// LCase(s) == lower, without making `s` in small letters.
bool LowersTo(std::string_view s, std::string_view lower);

// The word with its first letter in capitals and the others small, as a
// proper noun is written: "bARCELONA" -> "Barcelona".
std::string InitialCapital(std::string_view s);

// `word` is one of the entries of `list`, compared exactly.  The list is
// sorted (a static_assert stands at each table).
bool InList(std::string_view word, std::span<const std::string_view> list);
// InList(LCase(word), list), without making the word in small letters: its
// bytes are compared through LCaseChar as the search goes.
bool InListLowered(std::string_view word, std::span<const std::string_view> list);

// `s` with every occurrence of `from` replaced by `to`, left to right,
// letter case counting: ReplaceAll("vos vos", "vos", "us") -> "us us".
std::string ReplaceAll(std::string s, std::string_view from, std::string_view to);

}  // namespace host
