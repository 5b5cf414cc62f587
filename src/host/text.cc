#include "host/text.h"

#include <algorithm>

#include "host/vbfunctions.h"

namespace host {

std::string Trim(std::string_view s) { return std::string(Trimmed(s)); }

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (LCaseChar(a[i]) != LCaseChar(b[i])) return false;
  return true;
}

bool LowersTo(std::string_view s, std::string_view lower) {
  if (s.size() != lower.size()) return false;
  for (std::size_t i = 0; i < s.size(); ++i)
    if (LCaseChar(s[i]) != lower[i]) return false;
  return true;
}

std::string InitialCapital(std::string_view s) {
  std::string capital = LCase(s);
  if (!capital.empty()) capital.front() = UCaseChar(capital.front());
  return capital;
}

namespace {

// Whether the first byte `first` falls outside the first bytes of the ends
// of the sorted `list`, so that no word of it begins so: told without a
// search, as most words asked are none.  False for a list that begins with
// an empty text.
bool OutsideEnds(unsigned char first, std::span<const std::string_view> list) {
  if (list.empty()) return true;
  if (list.front().empty()) return false;
  return first < static_cast<unsigned char>(list.front()[0]) || first > static_cast<unsigned char>(list.back()[0]);
}

}  // namespace

bool InList(std::string_view word, std::span<const std::string_view> list) {
  if (!word.empty() && OutsideEnds(static_cast<unsigned char>(word[0]), list)) return false;
  // The order of texts, deciding by the first bytes when they differ, as
  // they mostly do, without the call that compares bytes.
  const auto less = [](std::string_view a, std::string_view b) {
    if (!a.empty() && !b.empty() && a[0] != b[0])
      return static_cast<unsigned char>(a[0]) < static_cast<unsigned char>(b[0]);
    return a < b;
  };
  return std::ranges::binary_search(list, word, less);
}

bool InListLowered(std::string_view word, std::span<const std::string_view> list) {
  if (!word.empty() && OutsideEnds(static_cast<unsigned char>(LCaseChar(word[0])), list)) return false;
  // The entry `entry` comes before the word in small letters.
  const auto before_word = [word](std::string_view entry) {
    const std::size_t n = std::min(entry.size(), word.size());
    for (std::size_t i = 0; i < n; ++i) {
      const auto e = static_cast<unsigned char>(entry[i]);
      const auto w = static_cast<unsigned char>(LCaseChar(word[i]));
      if (e != w) return e < w;
    }
    return entry.size() < word.size();
  };
  // The first entry not before the word, halving as binary_search does, so
  // that the entries looked at are the same.
  std::size_t first = 0;
  for (std::size_t count = list.size(); count > 0;) {
    const std::size_t half = count / 2;
    if (before_word(list[first + half])) {
      first += half + 1;
      count -= half + 1;
    } else {
      count = half;
    }
  }
  if (first == list.size()) return false;
  const std::string_view entry = list[first];
  return entry.size() == word.size() && std::ranges::equal(entry, word, {}, {}, [](char c) { return LCaseChar(c); });
}

std::string ReplaceAll(std::string s, std::string_view from, std::string_view to) {
  if (from.empty()) return s;
  for (std::size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
    s.replace(at, from.size(), to);
  return s;
}

}  // namespace host
