#include "zuntrad/rules_verb_classes.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "host/constants.h"
#include "rules_fixture.h"

namespace zuntrad {
namespace {

using VerbClassRulesTest = testing::RulesTest;

TEST_F(VerbClassRulesTest, ADemonstrativeComplementBecomesEnOrHiBeforeTheVerbGroup) {
  const struct {
    std::string_view text, want;
  } kCases[] = {
      // cs5: de + a demonstrative, ello or mismo; de + the article + mismo.
      {"casa comer de esto .", "casa en menjar ."},
      {"casa comer de ello", "casa en menjar"},  // the end of the text closes it too
      {"casa mira comer del mismo .", "casa en mira menjar ."},
      {"casa comer de la misma .", "casa en menjar ."},
      {"Casa COMER DE ESTO .", "Casa EN MENJAR ."},
      // The pronoun takes the capital of the group's first word; a verb
      // alone with a capital is left as it stands.
      {"Mira comer de esto .", "En mira menjar ."},
      {"Comer de esto .", "Menjar d'esto ."},
      // Before a vowel the pronoun elides.
      {"casa ajuda comer de esto .", "casa n'ajuda menjar ."},
      // cs6: en and hi, which never elides.
      {"casa confiar en esto .", "casa hi confiar ."},
      {"casa confiar en las mismas ?!", "casa hi confiar ?!"},
      // Left alone: another word after, mismo as a capital, en mismo, a
      // verb of no class.
      {"casa comer de esto casa", "casa menjar d'esto casa"},
      {"casa comer de la Misma .", "casa menjar de la Misma ."},
      {"casa confiar en mismo .", "casa confiar en mismo ."},
      {"casa mirar de esto .", "casa mirar d'esto ."},
      // A group that opens the text takes the pronoun too.
      {"comer de esto .", "en menjar ."},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.want, Translated(c.text));
  }
}

TEST_F(VerbClassRulesTest, TheRuleLeavesTheCursorOnTheVerbAndAnswersNo) {
  Load("casa mira [ayudar] de esto .");
  EXPECT_EQ(host::NO, TrReVbRegles("ayudar", host::VB_INF, ""));
  EXPECT_EQ("casa en mira [ayudar] .", Rendered());
  Load("casa [confiar] en ello .");
  EXPECT_EQ(host::NO, TrReVbRegles("confiar", host::VB_INF, ""));
  EXPECT_EQ("casa hi [confiar] .", Rendered());
  Load("casa [ayuda] de esto .");
  EXPECT_EQ(host::NO, TrReVbRegles("ayudar", "PRI3", ""));
  EXPECT_EQ("casa en [ayuda] .", Rendered());  // the Catalan verb decides the elision
}

}  // namespace
}  // namespace zuntrad
