/*
 * Tests the guard that keeps a walk over the document's words from circling. PalTextGuardar pushes
 * the five-word window around the cursor, with its place, onto a history of five rows;
 * PalTextComprobarBucle moves the cursor on while the current window and place are found there.
 * The history lives in the global zungl and the cursor in lspals, so PalTextIni has to empty the
 * history before each independent case.
 */
#include "zungen/loop_guard.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "host/constants.h"
#include "test_host.h"
#include "zungen/cursor.h"

namespace zungen {
namespace {

using host::lspals;
using host::NO;
using host::SI;
using host::zungl;
using Window = std::array<std::string, 5>;

// Offsets -2 to 2 map to array slots 0 to 4, so slot 2 is the word at the cursor.
void SetWindow(const Window& w) {
  for (long k = -2; k <= 2; ++k) zungl.paltext(k) = w[static_cast<std::size_t>(k + 2)];
}

// Rows count backwards: -1 is the newest window and -5 the oldest.
Window Saved(long r) {
  Window w;
  for (long k = -2; k <= 2; ++k) w[static_cast<std::size_t>(k + 2)] = zungl.paltextant(r, k);
  return w;
}

// No text repeats between two values of n or within a window, so a row or column copied to the
// wrong place shows.
Window Distinct(int n) {
  const std::string s = std::to_string(n);
  return {"a" + s, "b" + s, "c" + s, "d" + s, "e" + s};
}

class LoopGuardTest : public ::testing::Test {
 protected:
  void SetUp() override { PalTextIni(); }
  // Visits the word at `index` as a checking walk does: moves there and saves
  // its window.
  void Visit(long index) {
    lspals.ipa = index;
    ASSERT_EQ(SI, DamePalabra(0));
    PalTextGuardar();
  }
  testing_host::TestHost host_;
};

TEST_F(LoopGuardTest, IniEmptiesTheHistoryAndTheRegister) {
  for (int n = 1; n <= 5; ++n) {
    SetWindow(Distinct(n));
    PalTextGuardar();
  }
  zungl.yavisto = ":casa:";
  PalTextIni();
  for (long r = -1; r >= -5; --r) EXPECT_EQ(Window{}, Saved(r)) << "row " << r;
  EXPECT_EQ("", zungl.yavisto);
}

TEST_F(LoopGuardTest, SixPushesKeepTheLastFive) {
  SetWindow(Distinct(1));
  PalTextGuardar();
  EXPECT_EQ(Distinct(1), Saved(-1));
  for (long r = -2; r >= -5; --r) EXPECT_EQ(Window{}, Saved(r)) << "row " << r;
  for (int n = 2; n <= 6; ++n) {
    SetWindow(Distinct(n));
    PalTextGuardar();
  }
  // After six pushes row -1 holds window 6 and row -5 holds window 2; window 1 has dropped out.
  for (long r = -1; r >= -5; --r) EXPECT_EQ(Distinct(7 + static_cast<int>(r)), Saved(r)) << "row " << r;
}

TEST_F(LoopGuardTest, StepsOverWindowsInTheHistory) {
  // With 2, 3 and 4 saved and the cursor on 2, the guard steps 2, 3, 4 and stops on 5. If the last
  // word is seen too, it answers NO and stays there.
  const struct {
    std::string_view doc;
    std::vector<long> visited;  // words whose windows were saved, in order
    long start;
    bool answer;
    long end;  // where the cursor stands afterwards
    std::string_view why;
  } kCases[] = {
      {"a b c d e", {1}, 3, SI, 3, "a new window: no move"},
      {"a b c d e", {1}, 1, SI, 2, "the newest window is stepped over"},
      {"a b c d e f g", {0, 2, 3, 4, 5}, 0, SI, 1, "the oldest saved window counts"},
      {"a b c d e f g", {0, 1, 2, 3, 4, 5}, 0, SI, 0, "pushed six pushes ago: no longer seen"},
      {"a b c d e", {3, 4}, 3, NO, 4, "seen up to the last word: stays on it"},
      {"x x x x x x x", {2}, 3, SI, 3, "the same window at another place is new"},
      {"x x x x x x x", {2, 3, 4}, 2, SI, 5, "words just visited are stepped over once each"},
      {"x x x x x x x", {4, 2}, 3, SI, 3, "a word between two visited ones is new"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.why);
    host_.Load(c.doc);
    PalTextIni();
    for (const long index : c.visited) Visit(index);
    const Window newest = Saved(-1);
    lspals.ipa = c.start;
    // The window must be loaded again for the start word, since the visits left it on the last one
    // visited.
    DamePalabra(0);
    EXPECT_EQ(c.answer, PalTextComprobarBucle());
    EXPECT_EQ(c.end, lspals.ipa);
    EXPECT_EQ(lspals.colTx[static_cast<std::size_t>(c.end)].paltext, zungl.paltext(0));
    EXPECT_EQ(newest, Saved(-1));  // the guard saves nothing itself
  }
}

TEST_F(LoopGuardTest, TheEmptyHistoryHoldsNoPlaceOfTheDocument) {
  host_.Load("");
  // The window equals the emptied rows text for text; only the place tells them apart, 0 here
  // against -1 there.
  lspals.colTx.push_back(lspals.MakeRecord(""));  // a host document of one empty word
  ASSERT_EQ(SI, DamePalabra(0));                  // its window: five empty texts, as saved by Ini
  EXPECT_EQ(SI, PalTextComprobarBucle());
  EXPECT_EQ(0, lspals.ipa);
}

TEST_F(LoopGuardTest, PushesKeepThePlaceWithTheWindow) {
  host_.Load("x x x x x x x");
  Visit(2);
  Visit(3);
  EXPECT_EQ(3, zungl.paltextantipa(-1));
  EXPECT_EQ(2, zungl.paltextantipa(-2));
  EXPECT_EQ(-1, zungl.paltextantipa(-3));
  PalTextIni();
  for (long r = -1; r >= -5; --r) EXPECT_EQ(-1, zungl.paltextantipa(r)) << "row " << r;
}

TEST_F(LoopGuardTest, LetterCaseCounts) {
  host_.Load("a B c");
  Visit(1);
  // The place stays 1 and only the case of the middle word changes, so the comparison of texts
  // alone decides.
  lspals.colTx[1].paltext = "b";
  DamePalabra(0);
  EXPECT_EQ(SI, PalTextComprobarBucle());
  EXPECT_EQ(1, lspals.ipa);
}

TEST_F(LoopGuardTest, AWindowDifferingInOnePlaceIsNew) {
  for (long k = -2; k <= 2; ++k) {
    SCOPED_TRACE(k);
    host_.Load("a b c d e");
    PalTextIni();
    Visit(2);
    // Changes the loaded window after it was saved, leaving the place at 2. Calling DamePalabra
    // here would reload the window from the document and undo the change.
    zungl.paltext(k) += "!";
    EXPECT_EQ(SI, PalTextComprobarBucle());
    EXPECT_EQ(2, lspals.ipa);
  }
}

}  // namespace
}  // namespace zungen
