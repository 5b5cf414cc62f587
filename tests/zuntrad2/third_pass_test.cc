#include "zuntrad2/third_pass.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "host/errors.h"
#include "host/wordlist.h"
#include "host/zungl.h"
#include "third_pass_fixture.h"
#include "zuntrad2/pending.h"

namespace zuntrad2 {
namespace {

using host::zungl;

class Trad3Test : public testing::ThirdPassTest {
 protected:
  void Queue(std::string_view words) {
    tr3ListaPals.clear();
    std::string rest(words);
    for (std::size_t at; (at = rest.find(' ')) != std::string::npos; rest.erase(0, at + 1))
      Tr3ALista(rest.substr(0, at));
    Tr3ALista(rest);
  }
};

TEST_F(Trad3Test, AQueuedWordGetsTheLateRulesAndTheCursorComesBack) {
  const struct {
    std::string_view text, queued;
    long n;
    std::string_view want, left;  // the word list, the cursor in [ ]; the queue afterwards
  } kCases[] = {
      // The contraction of the words before it, one word fewer before the
      // cursor: the cursor comes back to the same word.
      {"Vaig parlar a els homes [.]", "homes", -1, "Vaig parlar als homes [.]", ""},
      // Agreement, and the new words queued again.
      {"el casa antic [.]", "casa", -2, "la casa antiga [.]", ":la:casa:antiga:"},
      {"el [casa] antic .", "casa", -1, "el [casa] antic .", ":casa:"},  // no word there is queued
      {"Lo llibre [.]", "lo", -2, "El llibre [.]", ""},
      {"haver molta [gent]", "haver", -2, "haver-hi molta [gent]", ""},
      {"hi ha que fer [.]", "ha", -3, "cal fer [.]", ""},
      // A verb: the weak pronouns before it, then the rule on haver.
      {"el ha [.]", "ha", -1, "l'ha [.]", ""},
      // Elision by spelling for a word that recognition does not accept.
      {"la ordinador [.]", "ordinador", -1, "l'ordinador [.]", ""},
      // A punctuation mark, a number and a unit after a figure are not taken
      // out; the noun a figure counts is, for its agreement.
      {"a . [b]", ".", -1, "a . [b]", ":.:"},
      {"a 3 [b]", "3", -1, "a 3 [b]", ":3:"},
      {"3 km [b]", "km", -1, "3 km [b]", ":km:"},
      {"3 HOMES [b]", "homes", -1, "3 HOMES [b]", ":homes:"},
      {"3 homes [b]", "homes", -1, "3 homes [b]", ""},
      // Behind the end of a sentence no word is examined: a word there
      // spelled like the queued one (ha) does not take its entry.
      {"ha gent . no [ha]", "ha", -4, "ha gent . no [ha]", ":ha:"},
      {"ha gent ! no [ha]", "ha", -4, "ha gent ! no [ha]", ":ha:"},
      // A word behind the cursor spelled like the word at the cursor leaves
      // it the entry, which is the cursor word's own.
      {"ha gent , no [ha]", "ha", -4, "ha gent , no [ha]", ":ha:"},
      {"ha gent , no [i]", "ha", -4, "hi ha gent , no [i]", ""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    Load(c.text);
    Queue(c.queued);
    EXPECT_TRUE(Trad3(c.n));
    EXPECT_EQ(c.want, Shown());
    EXPECT_EQ(c.left, tr3ListaPals);
    EXPECT_EQ(host::lspals.colTx[static_cast<std::size_t>(host::lspals.ipa)].paltext, zungl.paltext(0));
  }
}

TEST_F(Trad3Test, AWordNotQueuedLeavesTheWindowLoadedAtTheCursor) {
  const struct {
    std::string_view text, queued;
    long n;
    std::string_view window[5];  // the texts from two words before the cursor to two after
  } kCases[] = {
      {"el [casa] antic .", "homes", -1, {"", "el", "casa", "antic", "."}},
      {"el [casa] antic .", "Antic", -1, {"", "el", "casa", "antic", "."}},  // queued, but not behind
      {"un el casa [antic] .", "homes", -3, {"el", "casa", "antic", ".", ""}},  // back on the first word
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(::testing::Message() << c.text << " " << c.queued << " " << c.n);
    Load(c.text);
    Queue(c.queued);
    // A window left over from another word: the visit loads it again.
    for (long k = -2; k <= 2; ++k) zungl.paltext(k) = zungl.paldic(k) = "x";
    zungl.infcomplact.pal1 = "x";
    const std::string left = tr3ListaPals.Text();
    EXPECT_TRUE(Trad3(c.n));
    EXPECT_EQ(c.text, Shown());
    EXPECT_EQ(left, tr3ListaPals);
    for (long k = -2; k <= 2; ++k) {
      EXPECT_EQ(c.window[k + 2], zungl.paltext(k)) << k;
      EXPECT_EQ(c.window[k + 2], zungl.paldic(k)) << k;
    }
    EXPECT_EQ(host::lspals.colTx[static_cast<std::size_t>(host::lspals.ipa)].pal1, zungl.infcomplact.pal1);
  }
}

// In a sweep, a look whose word is not queued loads the window only when no
// earlier look left it loaded at the cursor; every look that stands on a
// word ends with the window loaded there.
TEST_F(Trad3Test, ASweepLoadsTheWindowAtTheCursorOnce) {
  const struct {
    std::string_view text, queued;
    long n;
    bool loaded_before;
    bool window_loaded;  // the stale window was replaced by the cursor's
    bool loaded_after;
  } kCases[] = {
      {"el [casa] antic .", "homes", -1, false, true, true},
      {"el [casa] antic .", "homes", -1, true, false, true},  // left as the sweep had it
      {"el [casa] antic .", "el", -1, true, true, true},      // a visit loads it again
      {"el [casa] antic .", "el", -1, false, true, true},
      {"el [casa] antic .", "homes", -4, false, false, false},  // no word there
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(::testing::Message() << c.queued << " " << c.n << " " << c.loaded_before);
    Load(c.text);
    Queue(c.queued);
    for (long k = -2; k <= 2; ++k) zungl.paltext(k) = zungl.paldic(k) = "x";
    bool loaded = c.loaded_before;
    Trad3(c.n, loaded);
    EXPECT_EQ(c.loaded_after, loaded);
    EXPECT_EQ(c.window_loaded ? "casa" : "x", zungl.paltext(0));
    EXPECT_EQ(c.window_loaded ? "antic" : "x", zungl.paldic(1));
  }
}

TEST_F(Trad3Test, AQueuedLiIsPutToTheUser) {
  Load("li ajuda [.]");
  Queue("li");
  host_.ui().Queue({"l'ajuda"});
  EXPECT_TRUE(Trad3(-2));
  EXPECT_EQ("l'ajuda [.]", Shown());
  ASSERT_EQ(1u, host_.ui().shown().size());
  EXPECT_EQ(2u, host_.ui().shown()[0].ls_alt.size());
}

TEST_F(Trad3Test, NoQueueOrNoWordThereAnswersFalse) {
  Load("[a] b");
  Queue("");
  EXPECT_FALSE(Trad3(-1));
  Queue("a");
  EXPECT_FALSE(Trad3(-1));  // before the first word
  EXPECT_EQ("[a] b", Shown());
  EXPECT_EQ("a", zungl.paldic(0));
  EXPECT_EQ(":a:", tr3ListaPals);
}

TEST_F(Trad3Test, TheCursorComesBackWhenARuleFails) {
  Load("el home li ajuda [.]");
  Queue("li");
  host_.ui().Queue({"", true});  // the user cancels the question
  EXPECT_THROW(Trad3(-2), host::RunCancelled);
  EXPECT_EQ("el home li ajuda [.]", Shown());
  EXPECT_EQ(".", zungl.paltext(0));
}

}  // namespace
}  // namespace zuntrad2
