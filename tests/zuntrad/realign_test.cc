#include "zuntrad/realign.h"

#include <gtest/gtest.h>

#include <string>

#include "host/zungl.h"
#include "rules_fixture.h"

namespace zuntrad {
namespace {

class RealignTest : public testing::RulesTest {};

TEST_F(RealignTest, StepsBackAtMostTwoWordsToTheReferenceWord) {
  const struct {
    std::string text, palref;
    long ipos;
    std::string want;
  } kCases[] = {
      {"lo [compro] casa", "lo", -1, "lo [compro] casa"},      // already there
      {"lo ha [comprado] casa", "lo", -1, "lo [ha] comprado casa"},   // one step back
      {"lo a b [c] casa", "lo", -1, "lo [a] b c casa"},          // two
      {"lo a b c [d] casa", "lo", -1, "lo a b c [d] casa"},      // too far: back where it started
      {"[a] b", "lo", -1, "[a] b"},                              // the first word
      {"a [b] c", "lo", -1, "a [b] c"},                          // the second
      {"lo [compro]", "Lo", -1, "lo [compro]"},                  // forms are in lower case
      {"[a] b", "", -1, "[a] b"},                                // outside the text: ""
      {"lo a [b]", "b", 0, "lo a [b]"},
      {"x lo [a] b", "lo", 1, "[x] lo a b"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text + " " + c.palref);
    Load(c.text);
    TradMecAjustar(c.palref, c.ipos);
    EXPECT_EQ(c.want, Rendered());
    // The window describes the word the cursor ends on.
    EXPECT_EQ(host::lspals.colTx[static_cast<std::size_t>(host::lspals.ipa)].paldic, host::zungl.paldic(0));
  }
}

}  // namespace
}  // namespace zuntrad
