// UTF-8 literals in tests: plain literals are compiled to the code page, so
// text as it comes from a file is written u8"..." and turned into bytes here.
#pragma once

#include <string>
#include <string_view>

namespace testing_host {

inline std::string U8(std::u8string_view s) { return std::string(s.begin(), s.end()); }

// Bytes outside printable ASCII as codes, so that a failing row reads the
// same on any terminal.
inline std::string Shown(std::string_view s) {
  std::string out;
  for (const char ch : s) {
    const auto c = static_cast<unsigned char>(ch);
    if (c >= 32 && c < 127) {
      out += ch;
    } else {
      constexpr char kHex[] = "0123456789ABCDEF";
      out += "<";
      out += kHex[c >> 4];
      out += kHex[c & 15];
      out += ">";
    }
  }
  return out;
}

}  // namespace testing_host
