/*
 * Exercises the rules for dado, cabo, querido and quisiera, first alone and then inside a whole
 * translation. Most tests load a phrase with the cursor on the bracketed word, call one rule, and
 * compare its answer and the rendered word list. Phrases such as "el duu a [cabo]" mix languages:
 * what precedes the cursor is already Catalan, what follows is still Spanish. The last test passes
 * plain text to Translate, which has to pick the rule itself.
 */
#include <gtest/gtest.h>

#include <string_view>

#include "host/constants.h"
#include "host/wordlist.h"
#include "host/zungl.h"
#include "verb_idioms_dictionary.h"
#include "zuncorr/window.h"
#include "zuntrad/rules_participles.h"

namespace zuntrad {
namespace {

using host::NO;
using host::SI;
using host::zungl;

class ParticipleRulesTest : public testing::VerbIdiomsTest {};

// With a pronoun before haver, n' stands for a complement that is not written: "s'ha [dado]
// cuenta" reopens s' to se and gives "se n'ha [adonat]". When de or del follows, the n' is left
// out and the pronoun keeps its form.
TEST_F(ParticipleRulesTest, DadoAfterHaverAndInItsSetPhrase) {
  const struct {
    std::string_view text, want;
    bool applied;
  } kCases[] = {
      {"[dado] al traste con el", "[desbaratat] el", SI},
      {"[Dado] al traste Con", "[Desbaratat]", SI},              // "con" in any letter case
      {"ha [dado] al traste y", "ha [donat] al traste y", SI},   // no "con": the participle after haver
      {"[dado] al traste y", "[dado] al traste y", NO},
      {"s'ha [dado] cuenta", "se n'ha [adonat]", SI},
      {"S'ha [dado] cuenta", "Se n'ha [adonat]", SI},
      {"S'HA [dado] cuenta", "SE N'HA [adonat]", SI},            // "adonat" follows the participle
      {"m'he [dado] cuenta", "me n'he [adonat]", SI},
      {"ens ha [dado] cuenta", "ens n'ha [adonat]", SI},         // four words become three
      {"ens m'ha [dado] cuenta", "ens me n'ha [adonat]", SI},    // the elided pronoun comes first
      {"s'ha [dado] cuenta de", "s'ha [adonat] de", SI},         // the complement is written
      {"ens ha [dado] cuenta del", "ens ha [adonat] del", SI},
      {"ha [dado] cuenta", "ha [donat] cuenta", SI},             // no pronoun: the participle alone
      {"ha [dado] un", "ha [donat] un", SI},
      {"Ha [Dado] un", "Ha [Donat] un", SI},
      {"s'és [dado] cuenta", "s'és [dado] cuenta", NO},          // ser is no auxiliary of the perfect
      {"la [dado] un", "la [dado] un", NO},
      {"[dado] que", "[dado] que", NO},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    Load(c.text);
    EXPECT_EQ(c.applied, TrReDado());
    EXPECT_EQ(c.want, Rendered());
    // The word list would not show a correction text left in the shared zungl state, so a refusal
    // checks that separately.
    if (!c.applied) {
      EXPECT_EQ("", zungl.sustfrcorr);
    }
  }
}

// The rule needs two words to the left, a form of dur and then "a". In "a [cabo]" the second one
// would lie before the start of the text, and the rule must refuse.
TEST_F(ParticipleRulesTest, CaboAfterDurA) {
  const struct {
    std::string_view text, want;
    bool applied;
  } kCases[] = {
      {"el duu a [cabo]", "el duu a [terme]", SI},
      {"duu a [Cabo]", "duu a [Terme]", SI},
      {"fa a [cabo]", "fa a [cabo]", NO},       // another verb
      {"duu el [cabo]", "duu el [cabo]", NO},   // no "a"
      {"a [cabo]", "a [cabo]", NO},             // at the start of the text
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    Load(c.text);
    EXPECT_EQ(c.applied, TrReCabo());
    EXPECT_EQ(c.want, Rendered());
  }
}

// Estimat keeps gender and number (QUERIDAS, ESTIMADES), while volgut after haver stays
// invariable: "la ha [querida]" gives volgut.
TEST_F(ParticipleRulesTest, QueridoIsEstimatButAfterHaver) {
  const struct {
    std::string_view text, want;
    bool applied;
  } kCases[] = {
      {"[Querida] Ana", "[Estimada] Ana", SI},
      {"[queridos] amigos", "[estimats] amigos", SI},
      {"[QUERIDAS] amigas", "[ESTIMADES] amigas", SI},
      {"es [querido]", "es [estimat]", SI},
      {"ha [querido] venir", "ha [volgut] venir", SI},  // the participle of a compound tense
      {"la ha [querida]", "la ha [volgut]", SI},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    Load(c.text);
    EXPECT_EQ(c.applied, TrReQuerido());
    EXPECT_EQ(c.want, Rendered());
  }
}

TEST_F(ParticipleRulesTest, QuisieraBeforeAnInfinitive) {
  const struct {
    std::string_view text, want;
    bool applied;
  } kCases[] = {
      {"[quisiera] saber", "[voldria] saber", SI},
      {"[Quisiéramos] saber", "[Voldríem] saber", SI},
      {"[QUISIERA] hablar", "[VOLDRIA] hablar", SI},
      {"[quisiera] casa", "[quisiera] casa", NO},   // no infinitive after it
      {"[quisiera]", "[quisiera]", NO},             // at the end of the text
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    Load(c.text);
    EXPECT_EQ(c.applied, TrReQuisiera());
    EXPECT_EQ(c.want, Rendered());
  }
}

TEST_F(ParticipleRulesTest, QuisieraWithAnotherDictionaryFormIsLeftToTheDictionary) {
  Load("[quisiera] saber");
  host::lspals.colTx[0].paldic = "quisieras";  // a host whose dictionary form differs from the text
  // The window is gathered again because Load ran before paldic was changed.
  zuncorr::CoInfCompl();
  EXPECT_EQ(NO, TrReQuisiera());
  EXPECT_EQ("[quisiera] saber", Rendered());
}

// The following word is translated as well, yet trabajar must still be recognised as an infinitive
// when quisiera is decided.
TEST_F(ParticipleRulesTest, TheFirstPassChoosesTheRulesByTheWord) {
  const struct {
    std::string_view text, want;
  } kCases[] = {
      {"quisiera saber", "voldria saber"},
      {"Quisiera trabajar", "Voldria treballar"},
      {"Querido Juan", "Estimat Juan"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.want, Translate(c.text));
  }
}

}  // namespace
}  // namespace zuntrad
