// haver de + infinitive becomes deber, or tener que; object pronoun + haver + participle
// becomes haber with the participle in the masculine singular.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "catalan_fixture.h"
#include "zuntradi/rules_verbs.h"

namespace zuntradi {
namespace {

struct HaverCase {
  std::string_view text, persona;
  bool answer;
  std::string_view want;  // the word list with the cursor after the rule
};

class HaverTest : public testing::CatalanTest {
 protected:
  void Check(const HaverCase& c) {
    SCOPED_TRACE(std::string(c.text) + " " + std::string(c.persona));
    Load(c.text);
    EXPECT_EQ(c.answer, TriReHaver(c.persona));
    EXPECT_EQ(c.want, host_.Render(true));
  }
};

TEST_F(HaverTest, HaverDeBecomesDeber) {
  const HaverCase kCases[] = {
      {"[ha] de cantar casa", "PRI3", true, "[debe] cantar casa"},
      {"[Ha] de cantar", "PRI3", true, "[Debe] cantar"},
      {"[HA] de cantar", "PRI3", true, "[DEBE] cantar"},
      {"[ha] d'ajudar-lo", "PRI3", true, "[debe] ajudar-lo"},  // tested as ajudar
      {"[ha] D'Ajudar", "PRI3", true, "[debe] Ajudar"},        // the rest as written
      // the speaker's own obligation is tener que, which the fixture lacks in
      // the present: haver is left whole
      {"[he] de cantar", "PRI1", false, "[he] de cantar"},
      // the infinitive is tener que, as deber says it badly
      {"[haver] de cantar", "INF", true, "tener [que] cantar"},
      // the Catalan future subjunctive is the Spanish imperfect one
      {"[hagués] de cantar", "FIS1", true, "[debiera] cantar"},
      // not an infinitive after de: nothing changes
      {"[he] de casa", "PRI1", false, "[he] de casa"},
      {"[he] de cantat", "PRI1", false, "[he] de cantat"},
      {"[he] d'home", "PRI1", false, "[he] d'home"},
      // no Spanish form of deber for the person: haver is left whole
      {"[has] de cantar", "PRI2", false, "[has] de cantar"},
  };
  for (const auto& c : kCases) Check(c);
}

TEST_F(HaverTest, HaverAfterAnObjectPronounBecomesHaber) {
  const HaverCase kCases[] = {
      {"lo [ha] cantada casa", "PRI3", true, "la [ha] cantat casa"},  // a feminine object
      {"el [ha] cantada", "PRI3", true, "la [ha] cantat"},
      {"la [ha] cantada", "PRI3", true, "la [ha] cantat"},
      {"Lo [ha] cantada", "PRI3", true, "La [ha] cantat"},  // the pronoun's own letter case
      {"lo [ha] cantat", "PRI3", true, "lo [ha] cantat"},   // masculine: the pronoun stays
      {"los [ha] cantats", "PRI3", true, "los [ha] cantat"},
      {"las [HA] cantades", "PRI3", true, "las [HA] cantat"},
      {"las [ha] CANTADES", "PRI3", true, "las [ha] CANTAT"},  // the participle's letter case
      {"las [he] preses", "PRI1", true, "las [he] pres"},
      {"lo [ha] pres", "PRI3", true, "lo [ha] pres"},  // a masculine singular ending in s stays
      // the le of a person is la before a feminine participle; the
      // listener's and the speaker's pronouns stay
      {"le [ha] cantada", "PRI3", true, "la [ha] cantat"},
      {"le [ha] cantat", "PRI3", true, "le [ha] cantat"},
      {"te [ha] cantada", "PRI3", true, "te [ha] cantat"},
      {"nos [ha] cantats", "PRI3", true, "nos [ha] cantat"},
      // no object pronoun before, or no verb form after: nothing changes
      {"les [ha] cantat", "PRI3", false, "les [ha] cantat"},
      {"casa [ha] cantada", "PRI3", false, "casa [ha] cantada"},
      {"[ha] cantada", "PRI3", false, "[ha] cantada"},
      {"lo [ha] casa", "PRI3", false, "lo [ha] casa"},
      {"lo [ha]", "PRI3", false, "lo [ha]"},
      // no Spanish form of haber for the person
      {"lo [ha] cantada", "PRI6", false, "lo [ha] cantada"},
  };
  for (const auto& c : kCases) Check(c);
}

TEST_F(HaverTest, TheTranslationGoesOnAfterHaver) {
  const struct {
    std::string_view text, want;
  } kCases[] = {
      {"ha de cantar", "debe cantar"},
      {"Ha d'ajudar", "Debe ayudar"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.want, Run(c.text));
  }
}

}  // namespace
}  // namespace zuntradi
