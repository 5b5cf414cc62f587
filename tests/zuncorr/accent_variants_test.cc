#include "zuncorr/accent_variants.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "checker_fixture.h"
#include "verb_fixture.h"

namespace zuncorr {
namespace {

using ConLetraOlvidadaTest = testing::CheckerTest;
using testing_host::VerbFixture;
using testing_host::VerbRows;

TEST_F(ConLetraOlvidadaTest, PutsBackTheLetterOfAFormOrOfAVerbFormTheLexiconDoesNotList) {
  VerbRows extra;
  extra.vbmodval = "{'Model': 1, 'Persona': 'PART4', 'Termin': 'ades'}\n";
  extra.metaflex = "{'IdMeta': 23, 'Flexio': 2, 'Veu': 'presidents'}\n";
  VerbFixture fixture(extra);
  const struct {
    std::string_view pal, want;
  } kCases[] = {
      {"cantads", "cantades"},      // a participle of cantar, no form of the lexicon
      {"Cantads", "cantades"},      // in small letters
      {"servixen", "serveixen"},    // a present on servir, which shares serv alone
      {"presidnts", "presidents"},  // a plural the lexicon lists
      {"prsidents", "presidents"},
      {"cantdes", ""},              // cantes with a letter too many
      {"xantades", ""},             // no letter put back makes a known form
      {"cntad", ""},                // fewer than six letters
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.pal);
    EXPECT_EQ(c.want, ConLetraOlvidada(c.pal));
  }
}

using ConVocalTrocadaTest = testing::CheckerTest;

TEST_F(ConVocalTrocadaTest, PutsTheOtherOfTwoVowelsSpeechLeavesAlikeWhereOneChangeMakesAKnownForm) {
  VerbFixture fixture;
  const struct {
    std::string_view pal, want;
  } kCases[] = {
      {"anticunstitucionalitzacions", "anticonstitucionalitzacions"},  // a form of the lexicon
      {"Cantu", "canto"},                                              // a verb form, in small letters
      {"prasident", "president"},                                      // an a for an e
      {"presidant", ""},                                               // the stressed vowel stays
      {"cuntu", ""},                                                   // two to change
      {"cantat", ""},                                                  // no o nor u
      {"cunt", ""},                                                    // fewer than five letters
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.pal);
    EXPECT_EQ(c.want, ConVocalTrocada(c.pal));
  }
}

}  // namespace
}  // namespace zuncorr
