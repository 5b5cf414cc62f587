// The Catalan-to-Spanish second pass over one word: which words it corrects
// and the order of its rules.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "host/wordlist.h"
#include "host/zungl.h"
#include "spanish_fixture.h"
#include "zuncorr/window.h"
#include "zungen/cursor.h"
#include "zuntrad2i/driver.h"

namespace zuntrad2i {
namespace {

class Trad2iTest : public testing::SecondPassTest {
 protected:
  // The word list after the pass, without the cursor, which the pass may
  // leave anywhere.
  std::string Pass(std::string_view text) {
    Apply(Trad2i, text);
    return host_.Render();
  }
};

TEST_F(Trad2iTest, CorrectsAWordOfTheSpanishDictionary) {
  const struct {
    std::string_view text, want;
  } kCases[] = {
      {"de el [libro]", "del libro"},
      {"de el [xyzzy]", "de el xyzzy"},  // a word of no dictionary
      {"y [iglesia]", "e iglesia"},
      {"y [xiglesia]", "y xiglesia"},
      // a word of the user's dictionary stays as the user wrote it, even a
      // Spanish verb form
      {"y [imitó]", "y imitó"},
      {"o [hombre] y", "u hombre y"},
      {"y [historia] o otro", "e historia o otro"},  // only the word before is looked at
      // a conjugated Spanish verb form is a word of the dictionary
      {"le lo [da]", "se lo da"},
      {"y [imita]", "e imita"},
      {"ve [la] nena", "ve a la nena"},
      // the contraction first: the personal a then runs on the article it
      // merged, which is a preposition now
      {"ve a el [niño]", "ve al niño"},
      // the personal a on the article, then the article before a first
      // name goes
      {"ve el [Juan]", "ve a Juan"},
      // the determiner takes the noun's gender before the contraction
      {"de la [libro]", "del libro"},
      {"ve la [Isabel]", "ve a la Isabel"},  // a proper noun of no first name
      {"[rápidamente] i fàcilment", "rápida i fàcilment"},
      {"[RÁPIDAMENTE] I FÀCILMENT", "RÁPIDA I FÀCILMENT"},  // tested as written, in any case
      {"[rápidamente] o fàcilment", "rápidamente o fàcilment"},  // only the Catalan i joins them
      {"[rápidamente] i", "rápidamente i"},
      {"[iglesia]", "iglesia"},  // the first word
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.want, Pass(c.text));
  }
}

TEST_F(Trad2iTest, ASetPhraseThatOpensWithAVerbTakesTheGroupBeforeIt) {
  // `first`: the word a set phrase of several words that ends at the cursor
  // opened with, -1 where none was written.
  const struct {
    std::string_view text;
    long first;
    std::string_view want;
  } kCases[] = {
      {"le lo mira a [casa]", 2, "se lo mira a casa"},
      {"le lo mira a [casa]", -1, "le lo mira a casa"},  // the current word is no verb
      {"le lo niño de [casa]", 2, "le lo niño de casa"},  // the phrase opens with a noun
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    host_.Load(c.text);
    zungen::DamePalabra(0);
    zuncorr::CoInfCompl();
    host::zungl.tri_phrase_first = c.first;
    Trad2i();
    EXPECT_EQ(c.want, host_.Render());
  }
}

TEST_F(Trad2iTest, KeepsTheWordsFromTheCurrentOneOn) {
  // The caller puts the cursor back at the same distance from the end: the
  // pass inserts and removes words before the current one only.
  const struct {
    std::string_view text, want;
  } kCases[] = {
      {"ve [la] nena casa", "ve a la nena casa"},
      {"de el [libro] y", "del libro y"},
      {"ya hi [da] casa", "ya da casa"},  // the cursor is left before the verb
      {"de el [Juan] y", "de Juan y"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    host_.Load(c.text);
    const auto& words = host::lspals.colTx;
    const std::vector<zunfr::infopal> tail(words.begin() + host::lspals.ipa, words.end());
    Trad2i();
    EXPECT_EQ(c.want, host_.Render());
    ASSERT_GE(words.size(), tail.size());
    for (std::size_t i = 0; i < tail.size(); ++i)
      EXPECT_EQ(tail[i].paltext, words[words.size() - tail.size() + i].paltext);
  }
}

}  // namespace
}  // namespace zuntrad2i
