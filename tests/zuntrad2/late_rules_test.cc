#include "zuntrad2/late_rules.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "host/constants.h"
#include "host/wordlist.h"
#include "host/zungl.h"
#include "third_pass_fixture.h"
#include "zuncorr/recognition.h"
#include "zungen/run_cache.h"

namespace zuntrad2 {
namespace {

using host::NO;
using host::SI;
using host::zungl;

using LateRulesTest = testing::ThirdPassTest;

TEST_F(LateRulesTest, LiBeforeAVerbOfAPersonIsPutToTheUser) {
  const struct {
    std::string_view text;
    std::vector<std::string> offered;  // the alternatives shown; none when nobody is asked
    std::string answer;                // the user's choice
    std::string_view want;
    bool applies = true;
  } kCases[] = {
      {"[li] ajuda .", {"1.li ajuda [complemento indirecto]", "2.l'ajuda [complemento directo]"}, "l'ajuda",
       "[l'ajuda] ."},
      {"[li] ajuda .", {"1.li ajuda [complemento indirecto]", "2.l'ajuda [complemento directo]"}, "li ajuda",
       "li [ajuda] ."},
      // An empty answer leaves the words as they are.
      {"[li] ajuda .", {"1.li ajuda [complemento indirecto]", "2.l'ajuda [complemento directo]"}, "",
       "[li] ajuda ."},
      // li, a verb and the verb of a person: el in the form before the first.
      {"[li] pot ajudar .",
       {"1.li pot ajudar [complemento indirecto]", "2.el pot ajudar [complemento directo]"}, "el pot ajudar",
       "el pot [ajudar] ."},
      // The verb with li attached: its dictionary form with el after it.
      {"[ajuda-li] .", {"1.ajuda-li [complemento indirecto]", "2.ajuda'l [complemento directo]"}, "ajuda'l",
       "[ajuda'l] ."},
      // A personal noun right after, with no a before it, is the direct
      // object: nobody is asked.
      {"[Li] ajuda el nen .", {}, "", "[L'ajuda] el nen ."},
      // Other verbs, and li before two verbs of which the second is another.
      {"[li] pinta .", {}, "", "[li] pinta .", false},
      {"[li] pot pintar .", {}, "", "[li] pot pintar .", false},
      {"[li] casa .", {}, "", "[li] casa .", false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.text) + " -> " + c.answer);
    Load(c.text);
    host_.ui().Queue({c.answer});
    EXPECT_EQ(c.applies ? NO : SI, Tr3ReLi());
    EXPECT_EQ(c.want, Shown());
    if (c.offered.empty()) {
      EXPECT_TRUE(host_.ui().shown().empty());
    } else {
      ASSERT_EQ(1u, host_.ui().shown().size());
      EXPECT_EQ(c.offered, host_.ui().shown()[0].ls_alt);
    }
    zungl.ls_alt.clear();
  }
}

TEST_F(LateRulesTest, LiIsPutToTheUserAlsoAfterANounOfTheVerbsSpelling) {
  // The run translated ajuda as the noun; the verb of li is still found.
  Load("li [ajuda] .");
  ASSERT_TRUE(zuncorr::BuscaPalVal("ajuda"));
  zungen::DicValAnadir("ajuda", *zungl.rmetabas, *zungl.rmetaflex);
  Load("[li] ajuda .");
  host_.ui().Queue({"l'ajuda"});
  EXPECT_EQ(NO, Tr3ReLi());
  EXPECT_EQ("[l'ajuda] .", Shown());
  EXPECT_EQ(1u, host_.ui().shown().size());
}

TEST_F(LateRulesTest, NeuterLoBecomesElOrTheConstructionWithCom) {
  const struct {
    std::string_view text, want;
  } kCases[] = {
      {"[lo] llibre", "[el] llibre"},
      {"[lo]", "[el]"},
      {"[lo] difícil llibre", "[el] difícil llibre"},  // no que
      {"[Lo] difícil que és .", "Com és de [difícil] ."},
      {"[lo] difícil que pot ser .", "com pot ser de [difícil] ."},            // two verbs
      {"[lo] difícil que li és .", "com li és de [difícil] ."},                // a pronoun and a verb
      {"[lo] difícil que li pot ajudar .", "com li pot ajudar de [difícil] ."},  // a pronoun and two verbs
      {"[lo] pintat que és .", "com és de [pintat] ."},                        // a participle
      {"[lo] pinta que és .", "[el] pinta que és ."},                          // a finite verb does not
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    Load(c.text);
    EXPECT_EQ(NO, Tr3ReLo());
    EXPECT_EQ(c.want, Shown());
  }
}

TEST_F(LateRulesTest, HaverGetsItsHiOrBecomesCaldre) {
  const struct {
    std::string_view text, pvb, want;
  } kCases[] = {
      {"[ha] que fer", "PRI3", "[cal] fer"},
      {"hi [ha] que fer", "PRI3", "[cal] fer"},
      {"Hi [ha] que fer", "PRI3", "[Cal] fer"},
      {"si la [ha] .", "PRI3", "si n'hi [ha] ."},
      {"si la [ha] pintat .", "PRI3", "si la [ha] pintat ."},  // la is its object
      {"ha [hagut] gent", "PART1", "hi ha [hagut] gent"},
      {"n'ha [hagut] gent", "PART1", "n'hi ha [hagut] gent"},  // the elided pronoun stays first
      {"[haver] molta gent", "INF", "[haver-hi] molta gent"},
      {"en pot [haver] molta gent", "INF", "n'hi pot [haver] molta gent"},
      {"[ha] gent", "PRI3", "hi [ha] gent"},
      {"[Ha] gent", "PRI3", "Hi [ha] gent"},
      // Left alone: hi is there, de or a participle follows, or a weak
      // pronoun stands before.
      {"hi [ha] gent", "PRI3", "hi [ha] gent"},
      {"[haver-hi] gent", "INF", "[haver-hi] gent"},
      {"[ha] pintat", "PRI3", "[ha] pintat"},
      {"[ha] de fer", "PRI3", "[ha] de fer"},
      {"[haver] de fer", "INF", "[haver] de fer"},
      {"ha [hagut] de fer", "PART1", "ha [hagut] de fer"},
      {"en [ha] gent", "PRI3", "en [ha] gent"},
      // les, els before the verb are its object, whatever reading the word
      // after it has (les ha escrit, escrit also a noun).
      {"les [ha] casa", "PRI3", "les [ha] casa"},
      {"els [ha] casa", "PRI3", "els [ha] casa"},
      {"ho [ha] casa", "PRI3", "ho [ha] casa"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    Load(c.text);
    const bool changes = Shown() != c.want;
    EXPECT_EQ(changes ? NO : SI, Tr3ReHaver(c.pvb));
    EXPECT_EQ(c.want, Shown());
  }
}

// A participle after ha translated from a Spanish word that is no verb
// form is a noun that the participle spells: haver is the existential one.
TEST_F(LateRulesTest, HaverBeforeANounThatSpellsAParticipleGetsItsHi) {
  const struct {
    std::string_view text, source, want;
  } kCases[] = {
      {"[ha] pintat", "libro", "hi [ha] pintat"},
      {"[ha] pintat", "pintat", "[ha] pintat"},  // left as it was: tells nothing
      {"[ha] pintat", "", "[ha] pintat"},        // put in by the translation
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.source);
    Load(c.text);
    host::lspals.colTx[1].palori = std::string(c.source);
    Tr3ReHaver("PRI3");
    EXPECT_EQ(c.want, Shown());
  }
}

TEST_F(LateRulesTest, CaldreWithoutTheFormAskedChangesNothing) {
  Load("hi [ha] que fer");
  EXPECT_EQ(SI, Tr3ReHaver("PRI6"));  // the verb tables lack it
  EXPECT_EQ("hi [ha] que fer", Shown());
  EXPECT_EQ(1, zungl.sustfrfin);
  EXPECT_EQ(3, zungl.sustfrnumpals);
  EXPECT_EQ("", zungl.sustfrcorr);
}

}  // namespace
}  // namespace zuntrad2
