#include "zuntrad2/contractions.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>

#include "host/constants.h"
#include "host/document.h"
#include "host/wordlist.h"
#include "host/zungl.h"
#include "second_pass_fixture.h"

namespace zuntrad2 {
namespace {

using host::NO;
using host::SI;
using host::zungl;

class ContractionTest : public testing::SecondPassTest {};

TEST_F(ContractionTest, JoinsPrepositionAndArticleBehindTheCursor) {
  const struct {
    std::string_view text, want;  // [ ] marks the cursor
    bool unchanged;
  } kCases[] = {
      {"a el [llibre]", "al [llibre]", NO},
      {"a els [llibres]", "als [llibres]", NO},
      {"de el [barri]", "del [barri]", NO},
      {"de els [barris]", "dels [barris]", NO},
      {"per el [camí]", "pel [camí]", NO},
      {"per els [camins]", "pels [camins]", NO},  // at the very start of the text
      {"ve de el [barri]", "ve del [barri]", NO},
      // Letter case: the preposition's, then the pair's.
      {"A el [llibre]", "Al [llibre]", NO},
      {"A EL [LLIBRE]", "AL [LLIBRE]", NO},
      {"De els [diaris]", "Dels [diaris]", NO},
      {"PER ELS [CAMINS]", "PELS [CAMINS]", NO},
      {"de EL [barri]", "del [barri]", NO},
      // An opening quote mark between the pair and the word.
      {"de els « [diaris]", "dels « [diaris]", NO},
      {"de els \" [diaris]", "dels \" [diaris]", NO},
      {"de els ' [diaris]", "dels ' [diaris]", NO},
      {"de els “ [diaris]", "dels “ [diaris]", NO},
      {"de els ” [diaris]", "dels ” [diaris]", NO},
      {"de els » [diaris]", "dels » [diaris]", NO},
      // Nothing to contract.
      {"a el , [X]", "a el , [X]", SI},  // other punctuation is no quote mark
      {"a la [casa]", "a la [casa]", SI},
      {"de les [cases]", "de les [cases]", SI},
      {"a [l'home]", "a [l'home]", SI},
      {"al [llibre]", "al [llibre]", SI},
      {"en el [llibre]", "en el [llibre]", SI},
      {"a [el]", "a [el]", SI},  // the current word never changes
      {"[a] el", "[a] el", SI},
      // "a" after a slash stays; "de" does not.
      {"x / a el [X]", "x / a el [X]", SI},
      {"x / de el [X]", "x / del [X]", NO},
      {"x / a el « [X]", "x / a el « [X]", SI},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    Load(c.text);
    EXPECT_EQ(c.unchanged, Tr2Contraccion());
    EXPECT_EQ(c.want, host_.Render(true));
  }
}

// The letter of a program's placeholder (%a, the weekday of a date format)
// is no preposition: the article after it stays apart.
TEST_F(ContractionTest, APlaceholderLetterIsNoPreposition) {
  const struct {
    std::string_view text, gaps, want;  // gaps per word: 'b' a blank after it, '-' none
  } kCases[] = {
      {"% a el [nom]", "-bbb", "% a el [nom]"},
      {"% A els [noms]", "-bbb", "% A els [noms]"},
      {"5 % a el [nom]", "bbbbb", "5 % al [nom]"},  // a blank after the mark
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    Load(c.text);
    host::txBlankAfter.clear();
    for (std::size_t i = 0; i < host::lspals.colTx.size(); ++i) {
      host::lspals.colTx[i].nordori = static_cast<std::int32_t>(i + 1);
      host::txBlankAfter.push_back(c.gaps[i] == 'b');
    }
    Tr2Contraccion();
    EXPECT_EQ(c.want, host_.Render(true));
  }
}

// A line that opens with a capital is a message of its own: the
// preposition that ends the line before joins no article of it.  A line
// that goes on in small letters is wrapped prose, and the pair contracts.
TEST_F(ContractionTest, NoPairAcrossALineEndBeforeACapital) {
  const struct {
    std::string_view text, gaps, want;  // gaps per word: ' ' a blank after it, 'n' a line end
  } kCases[] = {
      {"per a El [text]", " n ", "per a El [text]"},
      {"de EL [TEXT]", "n ", "de EL [TEXT]"},
      {"de Els « [diaris]", "n  ", "de Els « [diaris]"},
      {"per a el [text]", " n ", "per al [text]"},
      {"per a El [text]", "   ", "per al [text]"},  // on one line the capital tells nothing
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    Load(c.text);
    host_.Gaps(c.gaps);
    Tr2Contraccion();
    EXPECT_EQ(c.want, host_.Render(true));
  }
}

TEST_F(ContractionTest, RegistersDescribeTheReplacedPair) {
  const struct {
    std::string_view text;
    int fin;
    std::string_view corr;
  } kCases[] = {
      {"a el [llibre]", -1, "al"},
      {"de els « [diaris]", -2, "dels"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    Load(c.text);
    Tr2Contraccion();
    EXPECT_EQ(c.fin, zungl.sustfrfin);
    EXPECT_EQ(2, zungl.sustfrnumpals);
    EXPECT_EQ(c.corr, zungl.sustfrcorr);
  }
}

}  // namespace
}  // namespace zuntrad2
