#include "zuntrad/placeholders.h"

#include <cstddef>
#include <string>
#include <string_view>

#include "host/document.h"
#include "host/wordlist.h"

namespace zuntrad {

namespace {

using host::lspals;

// A conversion has at most "%", "1$", ".", "*", the width and the letters
// as words of their own: more pieces are no conversion.
constexpr long kMostPieces = 8;

constexpr std::string_view kFlags = "-+ #0'";
constexpr std::string_view kLengths[] = {"hh", "ll", "h", "l", "j", "z", "t", "L", "q"};
constexpr std::string_view kConversions = "diouxXfFeEgGaAcspnCS";

constexpr std::string_view kTimeFlags = "_-0^#";

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// Moves `at` past the digits of `s`; true when there was one at least.
bool SkipDigits(std::string_view s, std::size_t& at) {
  const std::size_t from = at;
  while (at < s.size() && IsDigit(s[at])) ++at;
  return at > from;
}

// Whether `s` is one whole conversion: %[n$][flags][width][.precision][length]letter.
bool IsConversion(std::string_view s) {
  if (s.size() < 2 || s[0] != '%') return false;
  std::size_t at = 1;
  if (std::size_t digits = at; SkipDigits(s, digits) && digits < s.size() && s[digits] == '$') at = digits + 1;
  while (at < s.size() && kFlags.find(s[at]) != std::string_view::npos) ++at;
  if (at < s.size() && s[at] == '*') ++at;
  else SkipDigits(s, at);
  if (at < s.size() && s[at] == '.') {
    ++at;
    if (at < s.size() && s[at] == '*') ++at;
    else SkipDigits(s, at);
  }
  for (std::string_view length : kLengths) {
    if (s.substr(at).starts_with(length)) {
      at += length.size();
      break;
    }
  }
  return at + 1 == s.size() && kConversions.find(s[at]) != std::string_view::npos;
}

// Whether `s` is one whole conversion of a date or file-status format, as
// date, strftime and stat read them (%Y, %y, %H, %-d, %_5H, %Ey): "%",
// optional flags and a width, an optional modifier E or O, and one letter.
bool IsTimeConversion(std::string_view s) {
  if (s.size() < 2 || s[0] != '%') return false;
  std::size_t at = 1;
  while (at < s.size() && kTimeFlags.find(s[at]) != std::string_view::npos) ++at;
  SkipDigits(s, at);
  if (at + 1 < s.size() && (s[at] == 'E' || s[at] == 'O')) ++at;
  return at + 1 == s.size() && IsAsciiLetter(s[at]);
}

// Whether word `i` is written against the word after it, no blank between.
bool JoinedToNext(std::size_t i) { return !host::BlankAfter(lspals.colTx[i].nordori); }

}  // namespace

bool EndsFormatConversion(long i) {
  const auto count = static_cast<long>(lspals.colTx.size());
  if (i <= 0 || i >= count) return false;
  const std::string& last = lspals.colTx[static_cast<std::size_t>(i)].paltext;
  if (last.empty() || !IsAsciiLetter(last.back())) return false;
  std::string joined = last;
  for (long j = i - 1; j >= 0 && i - j < kMostPieces; --j) {
    const auto w = static_cast<std::size_t>(j);
    if (!JoinedToNext(w)) return false;
    joined.insert(0, lspals.colTx[w].paltext);
    if (lspals.colTx[w].paltext == "%") return IsConversion(joined) || IsTimeConversion(joined);
  }
  return false;
}

}  // namespace zuntrad
