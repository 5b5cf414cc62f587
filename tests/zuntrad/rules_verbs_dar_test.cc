#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "host/constants.h"
#include "host/zungl.h"
#include "idiom_dictionary.h"
#include "zuntrad/rules_verbs.h"

namespace zuntrad {
namespace {

using host::NO;
using host::SI;
using host::zungl;

class DarRuleTest : public testing::IdiomDictionaryTest {};

TEST_F(DarRuleTest, IdiomsTakeTheirCatalanVerbAndWords) {
  const struct {
    std::string_view text, want;
  } kCases[] = {
      {"dar asco", "fer fàstic"},
      {"Da asco", "Fa fàstic"},                      // each word keeps its letter case
      {"me da asco", "em fa fàstic"},
      {"da un asco", "fa un fàstic"},                // the article by the dictionary
      {"da una gran pena", "fa una gran pena"},      // article and adjective by the dictionary
      {"da una gran Pena", "fa una gran Pena"},      // the noun in any letter case
      {"dio un paseo", "va fer un passeig"},
      {"dar un paso en falso", "fer un pas en fals"},
      {"dar un paso y", "fer un pas i"},
      {"dio un abrazo", "va fer una abraçada"},
      {"da que hablar", "fa parlar"},                // "que" goes
      {"da el sol", "pega el sol"},
      {"dar al traste con", "desbaratar"},
      {"dio al traste con dos", "va desbaratar dos"},  // a verb of two words
      {"dar cumplimiento", "complir"},
      {"me di cuenta de", "em vaig adonar de"},
      {"me di cuenta", "me'n vaig adonar"},
      {"nos dimos cuenta de", "ens vam adonar de"},
      {"se dio cuenta", "se'n va adonar"},
      {"darse cuenta", "adonar-se"},                 // the noun goes
      {"da cuenta", "dona compte"},                  // no pronoun: no idiom
      {"da dos casas", "dona dues cases"},           // no idiom: donar
      {"me da igual", "em dona igual"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.want, Translate(c.text));
  }
}

TEST_F(DarRuleTest, SaltosFollowsTheVariety) {
  zungl.modalitat = "c";
  EXPECT_EQ("fer salts", Translate("dar saltos"));
  zungl.modalitat = "v";
  EXPECT_EQ("fer bots", Translate("dar saltos"));
}

TEST_F(DarRuleTest, ASpanishPronounBeforeDarIsPutRightOnlyForAnIdiom) {
  // The pronoun before dar as the first pass may leave it, untranslated.
  const struct {
    std::string_view text, persona, want;
    bool applied;
  } kCases[] = {
      {"me [da] asco", "PRI3", "em fa [fàstic]", SI},
      {"me [da] igual", "PRI3", "me [da] igual", NO},   // no idiom: the pronoun stays
      {"me [di] cuenta de", "PPS1", "em vaig [adonar] de", SI},
      {"[da] miedo", "IMP2", "fa [por]", SI},          // the imperative in the present's form
      {"[da] cumplimiento", "IMP2", "[da] cumplimiento", NO},  // complir has no such person
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    Load(c.text);
    EXPECT_EQ(c.applied, TrReDar(c.persona, ""));
    EXPECT_EQ(c.want, host_.Render(true));
  }
}

TEST_F(DarRuleTest, AttachedPronounsWithoutACatalanFormWriteNothing) {
  Load("[dar] asco");
  EXPECT_EQ(NO, TrReDar("INF", "dos"));  // a determiner, no pronoun
  EXPECT_EQ("[dar] asco", host_.Render(true));
}

}  // namespace
}  // namespace zuntrad
