#include "zuntradi/ordinals.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

namespace zuntradi {
namespace {

// Each ending of an ordinal figure, of each gender and number, and words
// that are figures with letters but no ordinals (Latin-1 texts).
TEST(OrdinalsTest, SpanishOrdinalFigure) {
  const struct {
    std::string_view catalan;
    std::optional<std::string> want;
  } kCases[] = {
      {"1r", "1\xBA"},      {"2n", "2\xBA"},      {"3r", "3\xBA"},       {"4t", "4\xBA"},
      {"5\xE8", "5\xBA"},   {"5\xE9", "5\xBA"},   {"21\xE8", "21\xBA"},  {"1a", "1\xAA"},
      {"2es", "2\xAAs"},    {"3rs", "3\xBAs"},    {"2ns", "2\xBAs"},     {"4ts", "4\xBAs"},
      {"4", std::nullopt},  {"4T", std::nullopt}, {"10MB", std::nullopt}, {"3d", std::nullopt},
      {"x86", std::nullopt}, {"t4", std::nullopt}, {"4ta", std::nullopt}, {"", std::nullopt},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.catalan);
    EXPECT_EQ(c.want, SpanishOrdinalFigure(c.catalan));
  }
}

}  // namespace
}  // namespace zuntradi
