#include "zuncorr/contractions.h"

#include <string>
#include <vector>

#include "checker_fixture.h"
#include "zungen/cursor.h"

namespace zuncorr {
namespace {

using host::NO;
using host::SI;
using host::zungl;

class ContractionsTest : public testing::CheckerTest {};

TEST_F(ContractionsTest, PrepositionAndArticleBeforeTheCurrentWord) {
  const struct {
    std::string_view text;
    std::string_view shown, proposal;  // "" passes
  } kCases[] = {
      {"a el [llibre]", "a el", "al"},
      {"a els [llibres]", "a els", "als"},
      {"de el [llibre]", "de el", "del"},
      {"de els [llibres]", "de els", "dels"},
      {"per el [camí]", "per el", "pel"},
      {"per els [camins]", "per els", "pels"},
      // The preposition gives the letter case, not the article.
      {"A el [llibre]", "A el", "Al"},
      {"De els [llibres]", "De els", "Dels"},
      {"PER ELS [camins]", "PER ELS", "PELS"},
      {"Per EL [camí]", "Per EL", "Pel"},
      {"a EL [llibre]", "a EL", "al"},
      {"DE el [llibre]", "DE el", "DEL"},
      // A unit with a slash spares a, and only a.
      {"km / a el [dia]", "", ""},
      {"km / de el [dia]", "de el", "del"},
      {"km / per els [dies]", "per els", "pels"},
      {"km a el [dia]", "a el", "al"},
      // Only el and els after a, de and per.
      {"a la [casa]", "", ""},
      {"de les [cases]", "", ""},
      {"per a [tu]", "", ""},
      {"a un [lloc]", "", ""},
      {"en el [lloc]", "", ""},
      {"a , el [lloc]", "", ""},  // a mark between them
      {"a [el]", "", ""},         // the pair not yet behind the cursor
      {"el [llibre]", "", ""},
      // Judged whatever the current word is.
      {"a el [.]", "a el", "al"},
      {"a el [3]", "a el", "al"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    host_.Load(c.text);
    host_.ui().Reset();
    zungen::DamePalabra(0);
    zungl.funcorract = 0;
    EXPECT_EQ(c.shown.empty() ? SI : NO, CoContraccion());
    EXPECT_EQ(host::CORR_CONTRACCION, zungl.funcorract);  // reported or not
    const auto& shown = host_.ui().shown();
    if (c.shown.empty()) {
      EXPECT_TRUE(shown.empty());
      continue;
    }
    ASSERT_EQ(1u, shown.size());
    EXPECT_EQ("Error de contracció", shown[0].lb_mens);
    EXPECT_EQ(c.shown, shown[0].tx_palerr);
    // The finding covers the two words before the current one.
    EXPECT_EQ(c.shown, shown[0].covered);
    EXPECT_EQ("CoContraccion", shown[0].finding.check);
    EXPECT_EQ(host::CORR_CONTRACCION, shown[0].finding.code);
    EXPECT_EQ(std::vector<std::string>{"1." + std::string(c.proposal)}, shown[0].ls_alt);
    zungl.ls_alt.clear();
  }
}

}  // namespace
}  // namespace zuncorr
