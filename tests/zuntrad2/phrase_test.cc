#include "zuntrad2/phrase.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

#include "host/errors.h"
#include "host/zungl.h"
#include "second_pass_fixture.h"

namespace zuntrad2 {
namespace {

using host::zungl;

class PhraseTest : public testing::SecondPassTest {};

TEST_F(PhraseTest, ReplacesTheRunAndPutsTheCursorBackInStep) {
  const struct {
    std::string_view text;
    long fin, num;
    std::string_view fcorr;
    std::optional<std::string_view> ferr;
    std::string_view want;  // [ ] marks the cursor afterwards
  } kCases[] = {
      {"la [cosa] bonica", 0, 1, "casa", std::nullopt, "la [casa] bonica"},
      {"la [cosa] bonica", 0, 1, "de casa", std::nullopt, "la de [casa] bonica"},
      {"a el [llibre]", -1, 2, "al", std::nullopt, "al [llibre]"},
      {"de els « [diaris]", -2, 2, "dels", std::nullopt, "dels « [diaris]"},
      {"p [a] b c", 1, 2, "xy", std::nullopt, "p [xy] c"},
      {"p a [b] c", 0, 2, "u v w", std::nullopt, "p u v [w] c"},
      {"x [a] y", 0, 1, "  de   casa  ", std::nullopt, "x de [casa] y"},  // blanks anywhere
      {"[a] b", 0, 0, "nou", std::nullopt, "a [nou] b"},  // an empty run: the word goes after
      // The letter case of the replaced text, given or read from the list.
      {"x [e] y", 0, 1, "al", "A EL", "x [AL] y"},
      {"x [e] y", 0, 1, "al", "A el", "x [Al] y"},
      {"x [e] y", 0, 1, "Al", "a el", "x [al] y"},
      // A one-letter capital is a capital initial, given or read from the list.
      {"x [A] y", 0, 1, "casa", std::nullopt, "x [Casa] y"},
      {"x [A] y", 0, 1, "casa", "A", "x [Casa] y"},
      {"x [A] y", 0, 1, "casa", "   ", "x [Casa] y"},  // a blank model counts as none
      {"x [A] EL", 1, 2, "al", std::nullopt, "x [AL]"},  // two words in capitals
      {"x [iPhone] y", 0, 1, "iphone", "eXtra", "x [iPhone] y"},  // the source text's case
      {"x [iPhone] y", 0, 1, "casa", "eXtra", "x [casa] y"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    SCOPED_TRACE(c.fcorr);
    Load(c.text);
    Tr2Modif(c.fin, c.num, c.fcorr, c.ferr);
    EXPECT_EQ(c.want, host_.Render(true));
    EXPECT_EQ(c.fin, zungl.sustfrfin);
    EXPECT_EQ(c.num, zungl.sustfrnumpals);
    EXPECT_EQ(c.fcorr, zungl.sustfrcorr) << "as passed, whatever case was written";
    // The window describes the new cursor position.
    const long at = host::lspals.ipa;
    EXPECT_EQ(host::lspals.colTx[static_cast<std::size_t>(at)].paltext, zungl.paltext(0));
    EXPECT_EQ(host::lspals.colTx[static_cast<std::size_t>(at)].paldic, zungl.paldic(0));
    if (at > 0) {
      EXPECT_EQ(host::lspals.colTx[static_cast<std::size_t>(at - 1)].paldic, zungl.paldic(-1));
    }
  }
}

TEST_F(PhraseTest, AnEmptyTextDeletesTheRunOrOnlyMovesTheCursor) {
  const struct {
    std::string_view text;
    long fin, num;
    std::string_view want;
  } kCases[] = {
      {"p a [b] c", 0, 2, "[p] c"},        // onto the word before the run
      {"[a] b c d", 2, 0, "a b [c] d"},    // no run: only the move to its end
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    Load(c.text);
    const std::string paldic_before = zungl.paldic(0);
    Tr2Modif(c.fin, c.num, "");
    EXPECT_EQ(c.want, host_.Render(true));
    EXPECT_EQ(paldic_before, zungl.paldic(0)) << "paldic is not reloaded";
  }
}

TEST_F(PhraseTest, ARunOutsideTheTextChangesNothing) {
  const struct {
    std::string_view text;
    long fin, num;
  } kCases[] = {
      {"a [b]", 1, 1},   // past the last word
      {"a [b]", 0, 3},   // before the first
      {"[a] b", -1, 0},  // an empty run before the first word
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    Load(c.text);
    EXPECT_THROW(Tr2Modif(c.fin, c.num, "x"), host::IndexError);
    EXPECT_EQ(c.text, host_.Render(true));
  }
}

}  // namespace
}  // namespace zuntrad2
