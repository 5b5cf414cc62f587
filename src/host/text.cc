#include "host/text.h"

namespace host {

namespace {

// The script host's white space for 8-bit text; 160 is not among it.
constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";

}  // namespace

std::string Trim(std::string_view s) {
  const auto first = s.find_first_not_of(kWhiteSpace);
  if (first == std::string_view::npos) return {};
  const auto last = s.find_last_not_of(kWhiteSpace);
  return std::string(s.substr(first, last - first + 1));
}

}  // namespace host
