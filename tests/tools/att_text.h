// The AT&T text of small dictionaries, for the importer's tests.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace importer {

// The AT&T text of an automaton with one path of its own per pair: the
// letters of each side one symbol each, "<tag>" one symbol, the shorter side
// padded with the empty symbol.  Texts are UTF-8, as the dumps are.
inline std::string AttOf(const std::vector<std::pair<std::string_view, std::string_view>>& pairs) {
  const auto symbols = [](std::string_view s) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < s.size();) {
      std::size_t len = 1;
      if (s[i] == '<') len = s.find('>', i) - i + 1;
      else if ((s[i] & 0xE0) == 0xC0) len = 2;
      out.emplace_back(s.substr(i, len));
      i += len;
    }
    return out;
  };
  std::string text;
  int next = 1;
  for (const auto& [in, out] : pairs) {
    const std::vector<std::string> a = symbols(in), b = symbols(out);
    const std::size_t n = std::max(a.size(), b.size());
    int from = 0;
    for (std::size_t i = 0; i < n; ++i, from = next++)
      text += std::to_string(from) + "\t" + std::to_string(next) + "\t" + (i < a.size() ? a[i] : "\xCE\xB5") +
              "\t" + (i < b.size() ? b[i] : "\xCE\xB5") + "\t0.000000\t\n";
    text += std::to_string(from) + "\t0.000000\n";
  }
  return text;
}

}  // namespace importer
