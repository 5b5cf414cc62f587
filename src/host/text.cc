#include "host/text.h"

namespace host {

namespace {

bool IsTrimmed(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

}  // namespace

std::string Trim(std::string_view s) {
  std::size_t b = 0, e = s.size();
  while (b < e && IsTrimmed(s[b])) ++b;
  while (e > b && IsTrimmed(s[e - 1])) --e;
  return std::string(s.substr(b, e - b));
}

}  // namespace host
