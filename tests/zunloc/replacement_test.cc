#include "zunloc/replacement.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>

#include "host/errors.h"
#include "host/wordlist.h"
#include "loc_fixture.h"

namespace zunloc {
namespace {

using host::zungl;

class ReplacementTest : public testing::LocTest {};

TEST_F(ReplacementTest, SpanReplacedByThePhrasesWords) {
  const struct {
    std::string_view text;
    long pfin, np;
    std::string_view frase;
    std::string_view want;  // [ ] marks the cursor afterwards
  } kCases[] = {
      {"Vaig veure a el [nen]", -1, 2, "al", "Vaig veure [al] nen"},
      {"Vaig veure a [el] nen", 0, 1, "de la", "Vaig veure a [de] la nen"},
      {"Vaig veure a el [nen]", 0, 2, "", "Vaig veure [a]"},      // a deletion: onto the word before
      {"x [a] b y", 1, 2, "c d", "x [c] d y"},                   // as many words: kept in place
      {"x [a] b y", 1, 2, "  c   d  ", "x [c] d y"},             // only the words count
      {"x [a] y", 0, 1, "c d e", "x [c] d e y"},                 // longer: records added after the span
      {"x [a] b c y", 2, 3, "d", "x [d] y"},                     // shorter: the first record kept
      {"[a] b c", 1, 2, "", "[c]"},                              // deleted from the first word on
      {"x [a] y", 0, 0, "u v", "x a [u] v y"},                   // no span: inserted after the word
      {"x [a] b y", 1, 0, "", "x a [b] y"},                      // no span, no words: only the move
      {"u v [w] z", -1, 2, "uv", "[uv] w z"},                    // behind the cursor
      {"x [a] y", 0, 1, "b", "x [b] y"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    SCOPED_TRACE(c.frase);
    Load(c.text);
    SustFr(c.pfin, c.np, c.frase);
    EXPECT_EQ(c.want, host_.Render(true));
    for (const zunfr::infopal& r : host::lspals.colTx) EXPECT_NE("mot", r.paltext);
  }
}

TEST_F(ReplacementTest, KeptRecordsKeepTheirOtherFields) {
  Load("x [a] b y");
  host::lspals.colTx[1].nordori = 41;
  host::lspals.colTx[2].nordori = 42;
  SustFr(1, 2, "c");  // the span's first record stays
  ASSERT_EQ(3u, host::lspals.colTx.size());
  EXPECT_EQ(41, host::lspals.colTx[1].nordori);
  Load("x [a] b y");
  host::lspals.colTx[1].nordori = 41;
  host::lspals.colTx[2].nordori = 42;
  SustFr_b(1, 2, "c");  // its last record stays
  ASSERT_EQ(3u, host::lspals.colTx.size());
  EXPECT_EQ("x [c] y", host_.Render(true));
  EXPECT_EQ(42, host::lspals.colTx[1].nordori);
}

// A longer phrase puts its extra words before the span's mark when the phrase
// writes that mark as a word where they line up (cuanto antes , mejor: com
// més aviat , millor), so the mark stays on its own record, whose spacing the
// text keeps; otherwise they go after the span.
TEST_F(ReplacementTest, AMarkOfTheSpanKeepsItsRecord) {
  const struct {
    std::string_view text;
    long pfin, np;
    std::string_view frase, want;
    int mark;                    // the mark's place in the text, from 1
    std::string_view mark_word;  // what its record holds afterwards
  } kCases[] = {
      {"x [a] b , c y", 3, 4, "d e f , g", "x [d] e f , g y", 4, ","},
      {"x [a] , c y", 2, 3, "d e , f g", "x [d] e , f g y", 3, "e"},    // no room before the mark: after the span
      {"x [a] b , c y", 3, 4, "d e f g h", "x [d] e f g h y", 4, "f"},  // no mark in the phrase
      {"x [a] b ; c y", 3, 4, "d e f , g", "x [d] e f , g y", 4, "f"},  // another mark
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    SCOPED_TRACE(c.frase);
    Load(c.text);
    for (std::size_t k = 0; k < host::lspals.colTx.size(); ++k) host::lspals.colTx[k].nordori = static_cast<int>(k + 1);
    SustFr(c.pfin, c.np, c.frase);
    EXPECT_EQ(c.want, host_.Render(true));
    // The records added copy the nordori of the word they follow: the
    // mark's record is the first that holds its place.
    const auto it = std::ranges::find(host::lspals.colTx, c.mark, &zunfr::infopal::nordori);
    ASSERT_NE(host::lspals.colTx.end(), it);
    EXPECT_EQ(c.mark_word, it->paltext);
  }
}

TEST_F(ReplacementTest, SecondVariantWritesTheSameText) {
  const struct {
    std::string_view text;
    long pfin, np;
    std::string_view frase, want;
  } kCases[] = {
      {"x [a] b c y", 2, 3, "d e", "x [d] e y"},
      {"x [a] b y", 1, 2, "", "[x] y"},
      {"x [a] y", 0, 1, "c d", "x [c] d y"},
      {"x a [b] y", 0, 2, "c", "x [c] y"},  // a span that ends at the cursor: as SustFr
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    Load(c.text);
    SustFr_b(c.pfin, c.np, c.frase);
    EXPECT_EQ(c.want, host_.Render(true));
  }
}

TEST_F(ReplacementTest, SpanOutsideTheTextIsRefusedBeforeAnyWordChanges) {
  const struct {
    std::string_view text;
    long pfin, np;
  } kCases[] = {
      {"a [b]", 1, 1},   // past the last word
      {"a [b]", 0, 3},   // before the first
      {"[a] b", -1, 0},  // no span, after a word before the first
      {"a [b]", 0, -1},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    Load(c.text);
    EXPECT_THROW(SustFr(c.pfin, c.np, "x y"), host::IndexError);
    EXPECT_THROW(SustFr_b(c.pfin, c.np, ""), host::IndexError);
    EXPECT_EQ(c.text, host_.Render(true));
  }
}

TEST_F(ReplacementTest, TextOfTheSpanTheRegistersName) {
  const struct {
    std::string_view text;
    int fin, num;
    std::string_view want;
  } kCases[] = {
      {"Vaig veure a el [nen]", -1, 2, "a el "},
      {"a [b] c", 0, 0, ""},
      {"[a] b c d e", 4, 2, "d e "},   // beyond the window: from the word list
      {"[a] b", 2, 3, "a b  "},        // a position past the text: a lone blank
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    Load(c.text);
    zungl.sustfrfin = c.fin;
    zungl.sustfrnumpals = c.num;
    EXPECT_EQ(c.want, SustFrErr());
    EXPECT_EQ(c.text, host_.Render(true));
  }
}

}  // namespace
}  // namespace zunloc
