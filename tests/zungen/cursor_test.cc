/*
 * Checks how moving, reading, rewriting, deleting and inserting words act on three pieces of
 * shared state: the word list lspals.colTx, the cursor index lspals.ipa and the five-word window
 * in zungl.paltext. A test loads a document string in which brackets mark the cursor word, makes
 * its calls, and compares the rendered list and the window with what it expects. The window is
 * filled with marker texts on loading, so a call that refills it can be told from one that leaves
 * it alone. List and window may disagree after an edit, and several tests pin down exactly when
 * they do.
 */
#include "zungen/cursor.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "host/constants.h"
#include "host/errors.h"
#include "test_host.h"

namespace zungen {
namespace {

using host::lspals;
using host::MODO_BORRAR;
using host::MODO_INSERTAR;
using host::MODO_MODIFICAR;
using host::NO;
using host::SI;
using host::zungl;
using Window = std::array<std::string, 5>;

Window CurrentWindow() {
  Window w;
  // Window positions run from -2 to 2 around the cursor, array slots from 0 to 4, so the cursor
  // word lands in w[2].
  for (long k = -2; k <= 2; ++k) w[static_cast<std::size_t>(k + 2)] = zungl.paltext(k);
  return w;
}

void SetWindow(const Window& w) {
  for (long k = -2; k <= 2; ++k) zungl.paltext(k) = w[static_cast<std::size_t>(k + 2)];
}

// No edit may leave a word without text in the document.
void ExpectNoEmptyWord() {
  for (const auto& record : lspals.colTx) EXPECT_FALSE(record.paltext.empty());
}

// None of these texts occurs in a test document, so a window still equal to kStale was not
// refilled.
const Window kStale = {"s1", "s2", "s3", "s4", "s5"};

class CursorTest : public ::testing::Test {
 protected:
  // Loads a document with a window that no move has filled yet.
  void Load(std::string_view text) {
    host_.Load(text);
    // Comes after the host load so that the markers replace whatever an earlier table row left in
    // the window.
    SetWindow(kStale);
  }
  // GoogleTest builds a new fixture for each test, but the rows of a table share this one, so they
  // call Load again.
  testing_host::TestHost host_;
};

// A move that succeeds fills all five slots, with empty strings where the list has no word. From
// index 4 an offset of -2 leads to index 2, so the window holds words 0 to 4. A refused move
// changes neither cursor nor window.
TEST_F(CursorTest, DamePalabraMovesAndRefillsTheWindow) {
  const struct {
    std::string_view doc;
    long offset;
    bool answer;
    std::string_view want;  // the document with the cursor after the call
    Window window;
  } kCases[] = {
      {"[a] b c", 0, SI, "[a] b c", {"", "", "a", "b", "c"}},
      {"a [b] c", -1, SI, "[a] b c", {"", "", "a", "b", "c"}},
      {"a b c d [e]", -2, SI, "a b [c] d e", {"a", "b", "c", "d", "e"}},
      {"a b [c]", 0, SI, "a b [c]", {"a", "b", "c", "", ""}},
      {"[a] b c", -1, NO, "[a] b c", kStale},  // before the first word
      {"a b [c]", 1, NO, "a b [c]", kStale},   // past the last word
      {"[a] b c", 3, NO, "[a] b c", kStale},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.doc) + " by " + std::to_string(c.offset));
    Load(c.doc);
    EXPECT_EQ(c.answer, DamePalabra(c.offset));
    EXPECT_EQ(c.want, host_.Render(true));
    EXPECT_EQ(c.window, CurrentWindow());
  }
}

TEST_F(CursorTest, AnEmptyListHasNoWords) {
  Load("");
  for (const long offset : {-1L, 0L, 1L}) {
    SCOPED_TRACE(offset);
    EXPECT_EQ(NO, DamePalabra(offset));
    EXPECT_EQ("", Palabra(offset));
  }
  EXPECT_EQ(0, lspals.ipa);
  EXPECT_EQ(kStale, CurrentWindow());
  zungl.optnotradfi = "fi";
  NoTradSaltar();
  EXPECT_EQ(0, lspals.ipa);
}

// With the cursor at 1 in a list of four, offset 2 reads index 3, while 3 and -2 give indexes 4
// and -1 and yield an empty string instead of an error.
TEST_F(CursorTest, PalabraReadsAroundTheCursorWithoutMoving) {
  Load("a [b] c d");
  const struct { long i; std::string_view want; } kCases[] = {
      {-1, "a"}, {0, "b"}, {2, "d"}, {3, ""}, {-2, ""}, {-100, ""}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.i);
    EXPECT_EQ(c.want, Palabra(c.i));
    EXPECT_EQ(c.want, PalabraEnLista(c.i));
  }
  EXPECT_EQ(1, lspals.ipa);
  EXPECT_EQ(kStale, CurrentWindow());
}

// The last piece takes the cursor record and the earlier ones go in front of it, so "x y z" at
// index 4 moves the cursor to 6. A refill needs both a blank and some text: "x " causes one
// although a single word results, "   " does not.
TEST_F(CursorTest, RewritingSplitsAtBlanksWithoutEmptyWords) {
  const struct {
    std::string_view doc, pal, want;
    bool refreshed;  // the window was refilled around the cursor
    std::string_view why;
  } kCases[] = {
      {"w0 w1 w2 w3 [w4] w5 w6", "x y z", "w0 w1 w2 w3 x y [z] w5 w6", true, "three words"},
      {"a [b] c", "x  y", "a x [y] c", true, "two blanks: no word between"},
      {"a [b] c", " x y", "a x [y] c", true, "leading blank: no empty word in front"},
      {"a [b] c", "x y ", "a x [y] c", true, "trailing blank after two words"},
      {"a [b] c", "x ", "a [x] c", true, "trailing blank after one word: no empty record"},
      {"a [b] c", "x \t y", "a x [y] c", true, "white space around a blank"},
      {"a [b] c", "x\ty", "a [x\ty] c", false, "only the blank splits"},
      {"a [b] c", "x", "a [x] c", false, "no blank: window not refreshed"},
      {"a [b] c", "", "a [b] c", false, "no text: the word stays"},
      {"a [b] c", "   ", "a [b] c", false, "blanks only: the word stays"},
      {"a [b] c", "\t", "a [b] c", false, "white space only: the word stays"},
      {"[b]", "x y", "x [y]", true, "a single word"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.why);
    Load(c.doc);
    ModificaPalabra(c.pal, MODO_MODIFICAR);
    EXPECT_EQ(c.want, host_.Render(true));
    ExpectNoEmptyWord();
    if (c.refreshed) {
      // Palabra reads the list, not the window, which makes it an independent source for the
      // expected content.
      const Window want = {Palabra(-2), Palabra(-1), Palabra(0), Palabra(1), Palabra(2)};
      EXPECT_EQ(want, CurrentWindow());
    } else {
      EXPECT_EQ(kStale, CurrentWindow());
    }
  }
}

TEST_F(CursorTest, TheRewrittenRecordKeepsItsFieldsAndIsCompleted) {
  Load("w0 w1 w2 w3 [w4] w5 w6");
  ModificaPalabra("x y Casa", MODO_MODIFICAR);
  EXPECT_EQ(6, lspals.ipa);
  // The extra parentheses keep the preprocessor from splitting the braced list into several macro
  // arguments.
  EXPECT_EQ((Window{"x", "y", "Casa", "w5", "w6"}), CurrentWindow());
  const zunfr::infopal& record = lspals.colTx[6];
  EXPECT_EQ(4, record.nordori);         // still the record that stood at index 4
  EXPECT_EQ("w4", record.palori);
  EXPECT_EQ("casa", record.paldic);     // derived fields follow the new text
  EXPECT_EQ(host::TL_PRIMERAMAYUS, record.tipoletra);
  EXPECT_EQ("x", lspals.colTx[4].paltext);
  EXPECT_EQ("y", lspals.colTx[5].paltext);
}

TEST_F(CursorTest, ARewriteWithoutBlankLeavesTheWindowStale) {
  Load("a [b] c");
  DamePalabra(0);
  ModificaPalabra("Bé", MODO_MODIFICAR);
  EXPECT_EQ("b", zungl.paltext(0));
  EXPECT_EQ("Bé", Palabra(0));
  EXPECT_EQ("bé", lspals.colTx[1].paldic);
}

// The index stays at 1 when its record goes, so the cursor then stands on the following word
// without having moved.
TEST_F(CursorTest, DeletingAWord) {
  Load("a [b] c");
  DamePalabra(0);
  ModificaPalabra("", MODO_BORRAR);
  EXPECT_EQ("a [c]", host_.Render(true));
  EXPECT_EQ("c", Palabra(0));
  EXPECT_EQ("b", zungl.paltext(0));  // the window is from before the deletion
  EXPECT_EQ(SI, DamePalabra(-1));
  EXPECT_EQ("[a] c", host_.Render(true));
}

TEST_F(CursorTest, DeletingTheLastWord) {
  Load("a b [c]");
  ModificaPalabra("c", MODO_BORRAR);
  EXPECT_EQ(2, lspals.ipa);  // one past the end
  EXPECT_EQ("a b", host_.Render(true));
  EXPECT_EQ("", Palabra(0));
  EXPECT_EQ(NO, DamePalabra(0));
  EXPECT_EQ(SI, DamePalabra(-1));
  EXPECT_EQ("a [b]", host_.Render(true));
  EXPECT_EQ((Window{"", "a", "b", "", ""}), CurrentWindow());
}

// Inserted text is not split at blanks. The rendered text would look the same either way, so the
// record count of 4 is what proves that "o no" is one word.
TEST_F(CursorTest, InsertingAddsOneWordAfterTheCursor) {
  Load("a [b] c");
  ModificaPalabra("o no", MODO_INSERTAR);
  EXPECT_EQ("a [b] o no c", host_.Render(true));
  EXPECT_EQ(4u, lspals.colTx.size());
  EXPECT_EQ("o no", Palabra(1));
  EXPECT_EQ(kStale, CurrentWindow());
}

TEST_F(CursorTest, AnUnknownModeChangesNothing) {
  Load("a [b] c");
  // The text contains a blank, so treating the mode as a rewrite would show up as a split word.
  ModificaPalabra("x y", 99);
  EXPECT_EQ("a [b] c", host_.Render(true));
  EXPECT_EQ(kStale, CurrentWindow());
}

// Valid indexes here are 0 to 2. Even a rewrite with empty text, which has no effect on a valid
// word, must throw, so the index check cannot be skipped for it.
TEST_F(CursorTest, EditsOutsideTheListFailBeforeChangingIt) {
  const struct { long ipa; int modo; std::string_view pal; } kCases[] = {
      {3, MODO_BORRAR, ""},     {-1, MODO_BORRAR, ""},     {3, MODO_MODIFICAR, "x y"},
      {-1, MODO_MODIFICAR, "x"}, {3, MODO_MODIFICAR, ""}, {3, MODO_INSERTAR, "x"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::to_string(c.ipa) + " mode " + std::to_string(c.modo));
    Load("a b c");
    // Set directly, because DamePalabra refuses to move the cursor outside the list.
    lspals.ipa = c.ipa;
    EXPECT_THROW(ModificaPalabra(c.pal, c.modo), host::IndexError);
    EXPECT_EQ("a b c", host_.Render());
  }
}

// The search runs forward from the cursor word itself and compares exactly: from index 1 it stops
// at the "fi" at 3, not at 5. Without a match the cursor and the window stay as they were.
TEST_F(CursorTest, NoTradSaltarStopsOnTheFirstClosingWord) {
  const struct {
    std::string_view doc, closing, want;
    bool moved;  // the window was refreshed on the closing word
  } kCases[] = {
      {"a [ini] x fi y fi b", "fi", "a ini x [fi] y fi b", true},  // the nearer of two
      {"a [fi] x fi", "fi", "a [fi] x fi", true},   // the current word itself
      {"a [ini] x FI b", "fi", "a [ini] x FI b", false},  // letter case counts
      {"fi [ini] x b", "fi", "fi [ini] x b", false},  // only from the cursor on
      {"a [ini] x b", "fi", "a [ini] x b", false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.doc);
    Load(c.doc);
    zungl.optnotradfi = c.closing;
    NoTradSaltar();
    EXPECT_EQ(c.want, host_.Render(true));
    if (c.moved) {
      EXPECT_EQ(Palabra(0), zungl.paltext(0));
      EXPECT_EQ(Palabra(-1), zungl.paltext(-1));
    } else {
      EXPECT_EQ(kStale, CurrentWindow());
    }
  }
}

}  // namespace
}  // namespace zungen
