#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "catalan_fixture.h"
#include "zuntradi/rules.h"

namespace zuntradi {
namespace {

class TriReLosTest : public testing::CatalanTest {};

TEST_F(TriReLosTest, ANounAfterTheVerbMakesItAnIndirectObject) {
  const struct {
    std::string_view text, want;
  } kCases[] = {
      {"[menjar-los] pomes", "les"},
      {"[menjar-los] les pomes", "les"},          // past the article
      {"[menjar-los] ràpidament les pomes", "les"},  // and an adverb in -ment
      {"[menjar-los] les les les pomes", "los"},  // the noun only within three words
      {"[menjar-los] . pomes", "los"},            // a punctuation mark ends the search
      {"[menjar-los]", "los"},                    // so does the end of the text
      {"[menjar-los] cantar pomes", "los"},       // and a verb
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    Load(c.text);
    EXPECT_EQ((std::pair<std::string, std::string>{std::string(c.want), ""}), TriReLos("x", "y"));
    EXPECT_EQ(c.text, host_.Render(true)) << "only reads";
  }
}

}  // namespace
}  // namespace zuntradi
