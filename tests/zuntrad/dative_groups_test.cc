#include "zuntrad/dative_groups.h"

#include <gtest/gtest.h>

#include <string>

#include "host/constants.h"
#include "host/zungl.h"

namespace {

using host::zungl;

// A dative group after the verb takes the form the variety and the level
// ask for; other groups stay as they are.
TEST(DativeGroupsTest, AGroupAfterTheVerbTakesTheFormOfTheOptions) {
  const struct {
    std::string modalitat;
    int level;
    std::string group, want;
  } kCases[] = {
      {"c", host::optstandard, "-la-hi", "-la-hi"},
      {"c", host::optconvergent, "-les-hi", "-les-hi"},
      {"c", host::optdialectal, "-la-hi", "-li-la"},
      {"v", host::optstandard, "-la-hi", "-li-la"},
      {"v", host::optdialectal, "-les-hi", "-li-les"},
      {"v", host::optdialectal, "-l'hi", "-l'hi"},  // the rule of se lo chooses li'l
      {"v", host::optdialectal, "-li-ho", "-li-ho"},
      {"v", host::optdialectal, "-se-la", "-se-la"},
  };
  const std::string modalitat = zungl.modalitat;
  const int level = zungl.optnoptimo;
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.modalitat + " " + c.group);
    zungl.modalitat = c.modalitat;
    zungl.optnoptimo = c.level;
    EXPECT_EQ(c.want, zuntrad::DativeGroupAfterVerb(c.group));
  }
  zungl.modalitat = modalitat;
  zungl.optnoptimo = level;
}

}  // namespace
