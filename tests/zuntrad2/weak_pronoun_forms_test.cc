#include "zuntrad2/weak_pronoun_forms.h"

#include <gtest/gtest.h>

#include <string_view>

#include "fixture_tables.h"
#include "host/constants.h"
#include "host/zungl.h"
#include "test_host.h"
#include "zuncorr/bindings.h"
#include "zuncorr/window.h"
#include "zungen/cursor.h"
#include "zungen/frame.h"
#include "zunloc/bindings.h"
#include "zuntrad2/bindings.h"

namespace zuntrad2 {
namespace {

using host::NO;
using host::SI;
using host::zungl;

// The Catalan pronouns me, te, se and ens; "mi" is no pronoun.
constexpr std::string_view kMetaBas = R"(
{'IdMeta': 1, 'IdOri': 0, 'Part': PART_PRON}
{'IdMeta': 2, 'IdOri': 0, 'Part': PART_PRNORMAL}
{'IdMeta': 3, 'IdOri': 0, 'Part': PART_SUBS}
)";
constexpr std::string_view kMetaFlex = R"(
{'IdMeta': 1, 'Flexio': 1, 'Veu': 'me'}
{'IdMeta': 1, 'Flexio': 2, 'Veu': 'te'}
{'IdMeta': 1, 'Flexio': 3, 'Veu': 'ens'}
{'IdMeta': 2, 'Flexio': 0, 'Veu': 'se'}
{'IdMeta': 3, 'Flexio': 0, 'Veu': 'mi'}
)";

class WeakPronounFormsTest : public ::testing::Test {
 protected:
  WeakPronounFormsTest() {
    zungen::ini();
    zuncorr::ini();
    zuntrad2::ini();
    zunloc::ini();
    zungl.colval.clear();
  }
  void Load(std::string_view text) {
    host_.Load(text);
    zungen::DamePalabra(0);
    zuncorr::CoInfCompl();
  }

  testing_host::FixtureTables tables_{{{"d_metabas_IdMeta", kMetaBas}, {"d_metaflex_IdMetaFlex", kMetaFlex}}};
  testing_host::TestHost host_;
};

TEST_F(WeakPronounFormsTest, PutsMeTeSeIntoTheirFormBeforeTheVerb) {
  const struct {
    std::string_view text, want;
    bool unchanged;
  } kCases[] = {
      {"te [estimo]", "[t'estimo]", NO},
      {"se [ha]", "[s'ha]", NO},               // h elides like a vowel
      {"me [dona]", "em [dona]", NO},
      {"me [va] agradar", "em [va] agradar", NO},
      {"me va [agradar]", "em va [agradar]", NO},  // after the auxiliary the full form
      {"ens va [dir]", "ens va [dir]", SI},        // another pronoun: nothing
      {"mi va [dir]", "mi va [dir]", SI},          // no pronoun two back
      {"se [sap]", "se [sap]", SI},                // se stays before s, ce, ci
      {"se [celebra]", "se [celebra]", SI},
      {"se [cita]", "se [cita]", SI},
      {"me [sap]", "em [sap]", NO},
      {"se [càstig]", "es [càstig]", NO},          // ce and ci only, not c + accent
      {"se [üe]", "es [üe]", NO},                  // ü takes the full form
      {"Te [estimo]", "[T'estimo]", NO},         // the letter case of the words replaced
      {"TE [ESTIMO]", "[T'ESTIMO]", NO},
      {"[me]", "[me]", SI},                        // the pronoun itself
      {"[estimo]", "[estimo]", SI},                // nothing before it
      {"mi [dona]", "mi [dona]", SI},              // not a pronoun
      {"se [dona]", "es [dona]", NO},              // a pronoun by its low byte (PART_PRNORMAL)
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    Load(c.text);
    EXPECT_EQ(c.unchanged, Tr2ReMeTeSe());
    EXPECT_EQ(c.want, host_.Render(true));
  }
}

TEST_F(WeakPronounFormsTest, APronounAtTheCursorLeavesTheRegistersAlone) {
  zungl.sustfrfin = 7;
  zungl.sustfrnumpals = 3;
  zungl.sustfrcorr = "x";
  Load("te [me] dona");
  EXPECT_EQ(SI, Tr2ReMeTeSe());
  EXPECT_EQ(7, zungl.sustfrfin);
  EXPECT_EQ(3, zungl.sustfrnumpals);
  EXPECT_EQ("x", zungl.sustfrcorr);
  Load("mi [dona]");
  EXPECT_EQ(SI, Tr2ReMeTeSe());  // passed the start: cleared
  EXPECT_EQ(0, zungl.sustfrnumpals);
  EXPECT_EQ("", zungl.sustfrcorr);
}

}  // namespace
}  // namespace zuntrad2
