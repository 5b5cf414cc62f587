#include <gtest/gtest.h>

#include <string>

#include "rules_fixture.h"
#include "utf8.h"

namespace zuntrad {
namespace {

class QueInfinitiveTest : public testing::RulesTest {};

TEST_F(QueInfinitiveTest, WhatIsToBeDoneTakesPer) {
  const struct {
    std::string text, want;
  } kCases[] = {
      {"la casa que comprar", "la casa per comprar"},
      {"el coche que comer", "el cotxe per menjar"},
      {"La casa QUE comprar", "La casa PER comprar"},  // in the case of que
      // No infinitive after it: the relative or the conjunction.
      {"la casa que compro", "la casa que compro"},
      {"la casa que el coche", "la casa que el cotxe"},
      // No noun before it.
      {"comer que comprar", "menjar que comprar"},
      {"que comprar", "que comprar"},
      // A comparison closes with que.
      {"otro coche que comprar", "altre cotxe que comprar"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing_host::Shown(c.text));
    EXPECT_EQ(c.want, Translated(c.text));
  }
}

}  // namespace
}  // namespace zuntrad
