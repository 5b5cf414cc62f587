#include "zuntrad/rules_go_imperative.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "host/constants.h"
#include "host/zungl.h"
#include "idiom_dictionary.h"

namespace zuntrad {
namespace {

using host::NO;
using host::SI;
using host::zungl;

class GoImperativeRuleTest : public testing::IdiomDictionaryTest {};

// Going away takes en, going to a goal does not; venir takes no pronoun.
TEST_F(GoImperativeRuleTest, TheImperativeOfGoingTakesEnOnlyWhenItGoesAway) {
  const struct {
    std::string_view modalitat, text, want;
  } kCases[] = {
      {"c", "vete", "vés-te'n"},
      {"c", "vete a casa", "vés a casa"},
      {"c", "vete al coche", "vés al cotxe"},
      {"c", "Vete de aquí", "Vés-te'n de aquí"},
      {"c", "VETE", "VÉS-TE'N"},
      {"c", "idos", "aneu-vos-en"},
      {"c", "idos a casa", "aneu a casa"},
      {"c", "vámonos", "anem-nos-en"},
      {"c", "vámonos a casa", "anem a casa"},
      {"c", "váyase", "vagi-se'n"},
      {"v", "váyase", "vaja-se'n"},
      {"v", "váyanse a casa", "vagen a casa"},
      {"c", "váyanse", "vagin-se'n"},
      {"c", "vente", "vine"},
      {"c", "vente a casa", "vine a casa"},
      // The infinitive and the gerund with their pronoun.
      {"c", "irme", "anar-me'n"},
      {"c", "Irse de aquí", "Anar-se'n de aquí"},
      {"c", "irnos", "anar-nos-en"},
      {"c", "iros a casa", "anar a casa"},
      // iros opening a sentence with a capital, or after ¡, is the command
      {"c", "Iros a casa", "Aneu a casa"},
      {"v", "Iros", "Aneu-vos-en"},
      {"v", "irte", "anar-te'n"},
      {"c", "yéndose", "anant-se'n"},
      {"c", "yéndonos al coche", "anant al cotxe"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.modalitat) + ": " + std::string(c.text));
    zungl.modalitat = std::string(c.modalitat);
    EXPECT_EQ(c.want, Translate(c.text));
  }
}

TEST_F(GoImperativeRuleTest, TheRuleWritesOnlyTheCurrentWord) {
  const struct {
    std::string_view text;
    std::string_view want;
    bool applied;
  } kCases[] = {
      {"[vete] a", "[vés] a", SI},
      {"[vete] casa", "[vés-te'n] casa", SI},
      {"[vetes]", "[vetes]", NO},  // no such form
      {"[ve] a", "[ve] a", NO},    // the imperative without its pronoun
  };
  zungl.modalitat = "c";
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    Load(c.text);
    EXPECT_EQ(c.applied, TrReVeteEtc());
    EXPECT_EQ(c.want, host_.Render(true));
  }
}

// ven opening a sentence, or after a comma before the end of the sentence, a
// place or a purpose, is the command of venir; elsewhere it is left to
// dictionary translation, which reads the present of ver (ellos ven: veuen).
// A quotation opened where a sentence opens opens one too.
TEST_F(GoImperativeRuleTest, VenOpeningASentenceIsTheCommandOfVenir) {
  const struct {
    std::string_view text;
    std::string_view want;
    bool applied;
    std::string_view gaps = {};  // the gap after each word, as TestHost::Gaps reads it
  } kCases[] = {
      {"[Ven] aquí", "[Vine] aquí", SI},
      {"casa . [ven] a casa", "casa . [vine] a casa", SI},
      {"¡ [Ven] !", "¡ [Vine] !", SI},
      {"hola : [VEN]", "hola : [VINE]", SI},
      {"ellos [ven] la casa", "ellos [ven] la casa", NO},
      // after a comma, before the end of the sentence, a place or a purpose
      {"casa , [ven] aquí", "casa , [vine] aquí", SI},
      {"casa , [ven] .", "casa , [vine] .", SI},
      {"casa , [ven] a casa", "casa , [vine] a casa", SI},
      {"casa , [ven] la casa", "casa , [ven] la casa", NO},  // an object: ver
      // the first word of a quotation: after a colon, a full stop, a dash
      // of dialogue or first on its line
      {"dijo : « [Ven] aquí", "dijo : « [Vine] aquí", SI},
      {"dijo : \x93 [Ven] aquí", "dijo : \x93 [Vine] aquí", SI},
      {"casa . — « [Ven] aquí", "casa . — « [Vine] aquí", SI},
      {"– [Ven] aquí", "– [Vine] aquí", SI},  // the en dash of dialogue as well
      {"« [Ven] aquí", "« [Vine] aquí", SI},
      {"casa \x91 [Ven] aquí", "casa \x91 [Vine] aquí", SI, "n  "},
      {"dijo : \" [Ven] aquí", "dijo : \" [Vine] aquí", SI, "  _ "},
      {"dijo : ' [Ven] aquí", "dijo : ' [Vine] aquí", SI, "  _ "},
      // a quotation inside a sentence opens none
      {"el botón « [Ven] aquí", "el botón « [Ven] aquí", NO},
      {"el botón \" [Ven] aquí", "el botón \" [Ven] aquí", NO, "  _ "},
      // a straight quote apart from the word after it closes a quotation
      {"dijo : \" [Ven] aquí", "dijo : \" [Ven] aquí", NO},
  };
  zungl.modalitat = "c";
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    Load(c.text);
    if (!c.gaps.empty()) host_.Gaps(c.gaps);
    EXPECT_EQ(c.applied, TrReVen());
    EXPECT_EQ(c.want, host_.Render(true));
  }
}

// ve opening a sentence before a goal, a purpose, a second command or the
// sentence's end is the command of ir; before an object it is the present
// of ver, left to dictionary translation.
TEST_F(GoImperativeRuleTest, VeOpeningASentenceIsTheCommandOfIr) {
  const struct {
    std::string_view text;
    std::string_view want;
    bool applied;
  } kCases[] = {
      {"[Ve] a casa", "[Vés] a casa", SI},
      {"casa . [ve] y casa", "casa . [vés] y casa", SI},
      {"¡ [Ve] !", "¡ [Vés] !", SI},
      {"— [Ve] a casa", "— [Vés] a casa", SI},       // a line of dialogue
      {"casa . – [Ve] a casa", "casa . – [Vés] a casa", SI},  // opened by an en dash
      {"[Ve] la casa", "[Ve] la casa", NO},         // an object: ver
      {"[Ve] para delante", "[Vés] para delante", SI},  // a way of going
      {"[Ve] para qué sirve", "[Ve] para qué sirve", NO},  // what for: the object of ver
      {"ellos [ve] a casa", "ellos [ve] a casa", NO},  // inside the sentence
      {"[Ve]", "[Ve]", NO},                          // nothing after it
  };
  zungl.modalitat = "c";
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    Load(c.text);
    EXPECT_EQ(c.applied, TrReVe());
    EXPECT_EQ(c.want, host_.Render(true));
  }
}

}  // namespace
}  // namespace zuntrad
