// The periphrastic past: the auxiliary and the infinitive become the one
// Catalan simple-past word, which dictionary translation puts into Spanish.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "catalan_fixture.h"
#include "host/constants.h"
#include "host/zungl.h"
#include "zuntradi/rules.h"

namespace zuntradi {
namespace {

using host::zungl;

class PeriphrasticPastTest : public testing::CatalanTest {
 protected:
  // The rule at the cursor of `text`; the word list rendered with the cursor.
  std::string Rule(std::string_view text) {
    Load(text);
    EXPECT_FALSE(TriReVaigEtc()) << "the new word is left to dictionary translation";
    return host_.Render(true);
  }
};

TEST_F(PeriphrasticPastTest, TheAuxiliaryAndTheInfinitiveBecomeTheSimplePast) {
  const struct {
    std::string_view text, want;
  } kCases[] = {
      {"[va] cantar", "[cantà]"},
      {"home [vaig] cantar casa", "home [cantí] casa"},  // the next word comes next
      {"[vam] cantar", "[cantàrem]"},
      {"[van] cantar", "[cantaren]"},
      {"[vàrem] cantar", "[cantàrem]"},  // the longer form of the auxiliary
      {"[Va] cantar", "[Cantà]"},        // the auxiliary's letter case, not the infinitive's
      {"[va] Cantar", "[cantà]"},
      {"[VA] cantar-lo", "[CANTÀ-LO]"},  // pronouns included
      {"[va] cantar-lo", "[cantà-lo]"},  // the pronouns stay behind the new form
      {"[van] cantar-m'ho", "[cantaren-m'ho]"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.want, Rule(c.text));
  }
}

// An infinitive coordinated with the auxiliary's shares its tense and
// person; one governed by another word of the clause keeps its form.
TEST_F(PeriphrasticPastTest, CoordinatedInfinitivesTakeTheSamePast) {
  const struct {
    std::string_view text, want;
  } kCases[] = {
      {"[va] cantar i ajudar", "[cantà] i ajudà"},
      {"[van] cantar o ajudar-lo", "[cantaren] o ajudaren-lo"},
      {"[va] cantar la casa i arribar", "[cantà] la casa i arribà"},  // the first with its object
      {"[va] cantar i no ajudar", "[cantà] i no ajudà"},
      {"[vam] cantar , ajudar i arribar", "[cantàrem] , ajudàrem i arribàrem"},  // a list
      {"[va] cantar , ajudar la casa", "[cantà] , ajudar la casa"},  // no i closes the list
      {"[va] tardar ajudar i arribar", "[tardà] ajudar i arribar"},  // governed by the second
      {"[va] cantar . I ajudar", "[cantà] . I ajudar"},  // another sentence
      {"[va] cantar i casa", "[cantà] i casa"},
      {"[va] cantar i l'ajudar", "[cantà] i l'ajudar"},  // the elided article: a noun of its own clause
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.want, Rule(c.text));
  }
}

TEST_F(PeriphrasticPastTest, AnythingElseIsLeftAsItIs) {
  const struct {
    std::string_view text, why;
  } kCases[] = {
      {"[va] casa", "no infinitive follows"},
      {"la casa [va] ràpida", "no infinitive follows"},
      {"home [va]", "the last word"},
      {"[vau] cantar", "the model has no form for the person: the auxiliary stays"},
      {"[va] veure", "the model has no simple past: the auxiliary stays"},
      {"[vaig] xcantar", "no verb of the dictionary"},
      {"[home] cantar", "no auxiliary"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.why);
    EXPECT_EQ(c.text, Rule(c.text));
  }
}

TEST_F(PeriphrasticPastTest, TheSimplePastIsTranslatedInTheAuxiliarysPerson) {
  const struct {
    std::string_view text, want;
  } kCases[] = {
      {"el home va cantar", "el hombre cantó"},
      {"Vaig cantar", "Canté"},
      {"van cantar", "cantaron"},
      // a simple past takes its pronouns before it
      {"va cantar-lo", "lo cantó"},
      {"Va cantar-lo", "Lo cantó"},
      {"van cantar-m'ho", "me lo cantaron"},
      {"va cantar i ajudar", "cantó i ayudó"},
      {"va casa", "va casa"},
      {"vau cantar", "vau cantar"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.want, Run(c.text));
  }
}

// cantàrem is also the -ra subjunctive, and the user chooses between the
// two; after vam the past is the reading proposed, and so it is where
// nothing in the clause asks for the subjunctive.
TEST_F(PeriphrasticPastTest, ThePastIsTheReadingProposed) {
  const struct {
    std::string_view text, proposed;
  } kCases[] = {
      {"vam cantar", "cantamos"},
      {"cantàrem", "cantamos"},
      {"que cantàrem", "cantáramos"},  // que asks for the subjunctive
      {"vam cantar cantàrem", "cantamos"},  // only the word the rule wrote
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    host_.ui().Reset();
    host_.ui().Queue({"x"});
    host_.ui().Queue({"x"});
    Run(c.text);
    ASSERT_FALSE(host_.ui().shown().empty());
    EXPECT_EQ(c.proposed, host_.ui().shown().back().tx_pal);
  }
}

}  // namespace
}  // namespace zuntradi
