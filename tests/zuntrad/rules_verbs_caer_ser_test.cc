/*
 * Checks two phrase rules that turn a Spanish idiom into a Catalan pronominal verb: caer en la
 * cuenta into adonar-se and ser de aplicación into aplicar-se. Most cases go through Run, which
 * loads a bracketed text, calls the rule with a person code and compares both the answer and the
 * words left behind. Some tests first switch optdemostra or optpp in the shared zungl, which
 * changes the pronoun or the tense written. The last test goes through Translate instead.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "host/constants.h"
#include "host/zungl.h"
#include "verb_idioms_dictionary.h"
#include "zuntrad/rules_verbs_caer_ser.h"

namespace zuntrad {
namespace {

using host::NO;
using host::SI;
using host::zungl;

// The person is handed to the rule and not read from the text, so a case can pair a word with a
// person the Catalan verb lacks: "[cayó]" with PIS3 must be refused and stay as it was.
struct Case {
  std::string_view text, persona, want;
  bool applied;
};

class CaerSerRulesTest : public testing::VerbIdiomsTest {
 protected:
  // The empty second argument means that no pronouns are attached to the verb. The rule comes as a
  // pointer, so both idioms share the same checks.
  void Run(bool (*rule)(std::string_view, std::string_view), const Case& c) {
    SCOPED_TRACE(std::string(c.text) + " " + std::string(c.persona));
    Load(c.text);
    EXPECT_EQ(c.applied, rule(c.persona, ""));
    EXPECT_EQ(c.want, Rendered());
    // A refused rule must leave no phrase in the register, which would otherwise look like a
    // replacement still to be written.
    if (!c.applied) {
      EXPECT_EQ("", zungl.sustfrcorr);
    }
  }
};

// The pronoun follows the digit of the person: 1 gives me, 4 ens, 5 us, and 3 or 6 se. A
// participle has no such person, so the auxiliary before it decides: he gives me, hem ens, han se.
// Without "de" the pronoun "en" is added and elided onto the verb, as in se n'adonà; with "de" it
// is the first pronoun that elides, as in s'adonà de.
TEST_F(CaerSerRulesTest, CaerEnLaCuentaIsAdonarSe) {
  const Case kCases[] = {
      // conjugated: the pronoun of the person, with "en" unless "de" follows
      {"[cayó] en la cuenta", "PPS3", "se [n'adonà]", SI},
      {"[cayó] en la cuenta de", "PPS3", "[s'adonà] de", SI},
      {"[Cayó] en la Cuenta DEL", "PPS3", "[S'adonà] DEL", SI},      // "cuenta" and "del" in any case
      {"[caigo] en la cuenta", "PRI1", "me [n'adono]", SI},
      {"[caemos] en la cuenta", "PRI4", "ens [n'adonem]", SI},
      {"[caéis] en la cuenta de", "PRI5", "us [adoneu] de", SI},
      {"[caen] en la cuenta de", "PRI6", "[s'adonen] de", SI},         // no digit 1 to 5: se
      {"[cae] en la cuenta .", "PRI3", "se [n'adona] .", SI},          // a stop is no "de"
      {"[cayó] en la cuenta", "PIS3", "[cayó] en la cuenta", NO},       // adonar has no such form
      // the infinitive: one word with its pronouns
      {"[caer] en la cuenta", "INF", "[adonar-se'n]", SI},
      {"[Caer] en la cuenta del", "INF", "[Adonar-se] del", SI},
      // the participle: the Catalan auxiliary before it takes the pronoun
      {"he [caído] en la cuenta", "PART1", "me n'he [adonat]", SI},
      {"he [caído] en la cuenta de", "PART1", "m'he [adonat] de", SI},
      {"hem [caído] en la cuenta de", "PART1", "ens hem [adonat] de", SI},
      {"HAN [CAÍDO] EN LA CUENTA", "PART1", "SE N'HAN [ADONAT]", SI},
      {"Han [caído] en la cuenta", "PART1", "Se n'han [adonat]", SI},
      {"havent [caído] en la cuenta", "PART1", "havent [caído] en la cuenta", NO},  // no person
      {"és [caído] en la cuenta", "PART1", "és [caído] en la cuenta", NO},          // no haver
      {"[caído] en la cuenta", "PART1", "[caído] en la cuenta", NO},
      // not the idiom
      {"[cayó] en la casa", "PPS3", "[cayó] en la casa", NO},
      {"[cayó] en el coche", "PPS3", "[cayó] en el coche", NO},
      {"[cayó] en la", "PPS3", "[cayó] en la", NO},
  };
  for (const Case& c : kCases) Run(TrReCaer, c);
}

TEST_F(CaerSerRulesTest, CaerTakesVosOrUsByTheOption) {
  // This run needs the option still off, so it must come before the assignment: heu takes us here
  // and vos afterwards.
  Run(TrReCaer, {"heu [caído] en la cuenta", "PART1", "us n'heu [adonat]", SI});
  zungl.optdemostra = true;
  Run(TrReCaer, {"heu [caído] en la cuenta", "PART1", "vos n'heu [adonat]", SI});
}

TEST_F(CaerSerRulesTest, CaerInThePeriphrasticPastEndsOnItsLastWord) {
  // The option writes the simple past as va with an infinitive. Cayó then gives "se'n va [adonar]"
  // instead of "se [n'adonà]", with the pronouns before va and the cursor on the infinitive.
  zungl.optpp = true;
  Run(TrReCaer, {"[cayó] en la cuenta", "PPS3", "se'n va [adonar]", SI});
}

// Se goes before a li that is already there, taking over its capital: "Li [es]" becomes "Se li
// [aplica]". With a participle it joins the auxiliary, in front of ha but behind haver and havent.
// A bare infinitive takes no pronoun and becomes the passive ser aplicat.
TEST_F(CaerSerRulesTest, SerDeAplicacionIsAplicarSe) {
  const Case kCases[] = {
      {"li [es] de aplicación", "PRI3", "se li [aplica]", SI},
      {"Li [es] de aplicación", "PRI3", "Se li [aplica]", SI},
      {"LI [ES] DE APLICACIÓN", "PRI3", "SE LI [APLICA]", SI},
      {"li [ser] de aplicación", "INF", "se li [aplicar]", SI},       // li comes first
      {"[ser] de aplicación", "INF", "ser [aplicat]", SI},
      {"[Ser] de aplicación", "INF", "Ser [aplicat]", SI},
      {"ha [sido] de aplicación", "PART1", "s'ha [aplicat]", SI},
      {"Ha [sido] de aplicación", "PART1", "S'ha [aplicat]", SI},
      {"haver [sido] de aplicación", "PART1", "haver-se [aplicat]", SI},
      {"havent [sido] de aplicación", "PART1", "havent-se [aplicat]", SI},
      {"la [sido] de aplicación", "PART1", "la [sido] de aplicación", NO},  // no auxiliary before
      {"[es] de aplicación", "PRI3", "[s'aplica]", SI},
      {"[son] de aplicación", "PRI6", "[s'apliquen]", SI},
      {"[Es] de aplicación", "PRI3", "[S'aplica]", SI},
      {"[siendo] de aplicación", "GER", "[aplicant-se]", SI},
      {"[es] de aplicación", "PIS3", "[es] de aplicación", NO},        // aplicar has no such form
      {"li [es] de aplicación", "PIS3", "li [es] de aplicación", NO},
      {"[es] de casa", "PRI3", "[es] de casa", NO},
      {"[es] aplicación", "PRI3", "[es] aplicación", NO},
  };
  for (const Case& c : kCases) Run(TrReSer, c);
}

// Before the consonant of va the pronoun is a separate es, where aplica takes s'. Its letter case
// comes from the Spanish verb: ES raises all three words, Es just the first.
TEST_F(CaerSerRulesTest, SerInThePeriphrasticPastTakesThePronounApart) {
  zungl.optpp = true;
  Run(TrReSer, {"[ES] de aplicación", "PPS3", "ES VA [APLICAR]", SI});
  Run(TrReSer, {"[Es] de aplicación", "PPS3", "Es va [aplicar]", SI});
}

// No person is handed over here, so the run has to find it from the word before the rule can pick
// adonà or aplica.
TEST_F(CaerSerRulesTest, TheRulesRunInTranslation) {
  const struct {
    std::string_view text, want;
  } kCases[] = {
      {"cayó en la cuenta", "se n'adonà"},
      {"caer en la cuenta de", "adonar-se de"},
      {"es de aplicación", "s'aplica"},
      {"ser de aplicación", "ser aplicat"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.want, Translate(c.text));
  }
}

}  // namespace
}  // namespace zuntrad
