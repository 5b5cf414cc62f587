#include "host/text.h"

#include <gtest/gtest.h>

namespace host {
namespace {

TEST(TrimTest, RemovesWhiteSpaceAtBothEndsOnly) {
  const struct { std::string_view text, want; } kCases[] = {
      {"  casa  ", "casa"},
      {"\t\n\v\f\r casa\r\n", "casa"},
      {"la  casa", "la  casa"},      // inside the text it stays
      {"\xA0" "casa\xA0", "\xA0" "casa\xA0"},  // the no-break space is no white space
      {std::string_view("\0casa", 5), std::string_view("\0casa", 5)},
      {" \r\n ", ""},
      {"", ""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.want, Trim(c.text));
  }
}

TEST(ReplaceAllTest, ReplacesEveryOccurrenceLeftToRight) {
  const struct { std::string_view text, from, to, want; } kCases[] = {
      {"vos vos", "vos", "us", "us us"},
      {"-vos-ho", "vos", "us", "-us-ho"},
      {"Vos", "vos", "us", "Vos"},       // letter case counts
      {"aaa", "a", "aa", "aaaaaa"},      // what was put in is not searched again
      {"casa", "", "x", "casa"},         // nothing to look for
      {"", "vos", "us", ""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.want, ReplaceAll(std::string(c.text), c.from, c.to));
  }
}

}  // namespace
}  // namespace host
