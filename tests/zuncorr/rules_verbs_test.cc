/*
 * Checks three verb rules, CoReDeure, CoReTenir and CoReDonar, against short phrases whose
 * bracketed word is the verb under test. Each row names the rule call, the text it should replace,
 * the proposal and the whole corrected phrase, and ExpectRule compares them. Rows with empty
 * strings and zeros are phrases for which the rule must propose nothing. The last test changes the
 * language variety in the shared host::zungl, which alters what CoReDonar proposes.
 */
#include "zuncorr/rules_verbs.h"

#include <gtest/gtest.h>

#include "host/zungl.h"
#include "rule_lexicon.h"

namespace zuncorr {
namespace {

using testing::RuleCase;
using RulesVerbsTest = testing::RuleLexiconTest;

TEST_F(RulesVerbsTest, DeureDeIsHaverDe) {
  // The rules take a person code, so a lambda binds it to each row. The code selects the form of
  // haver: PRI3 gives "ha" and PRI1 gives "he". The replaced text keeps its trailing space while
  // the proposal has none, and a capital carries over, as in "Deu " to "Ha".
  const RuleCase kCases[] = {
      {"[deu] de fer", [] { return CoReDeure("PRI3"); }, "deu ", "ha", 0, 1, "ha de fer"},
      {"[Deu] de fer", [] { return CoReDeure("PRI3"); }, "Deu ", "Ha", 0, 1, "Ha de fer"},
      {"[dec] d'anar", [] { return CoReDeure("PRI1"); }, "dec ", "he", 0, 1, "he d'anar"},
      {"[deu] de casa", [] { return CoReDeure("PRI3"); }, "", "", 0, 0, ""},  // no verb after de
      {"[deu] fer", [] { return CoReDeure("PRI3"); }, "", "", 0, 0, ""},
      {"el [deure] de fer", [] { return CoReDeure("INF"); }, "", "", 0, 0, ""},  // the noun
      {"seu [deure] de fer", [] { return CoReDeure("INF"); }, "", "", 0, 0, ""},
      // haver has no second person here: nothing to propose.
      {"[deus] de fer", [] { return CoReDeure("PRI2"); }, "", "", 0, 0, ""},
  };
  for (const RuleCase& c : kCases) ExpectRule(c);
}

TEST_F(RulesVerbsTest, TenirQueIsHaverDe) {
  // Here the replacement spans two words, so the numbers are 1 and 2: in "tinc que " the last
  // replaced word lies one past the bracketed one, and two words go. The two veure rows differ
  // only in what follows the infinitive, which decides between "té a" and "ha de".
  const RuleCase kCases[] = {
      {"[tinc] que fer", [] { return CoReTenir("PRI1"); }, "tinc que ", "he de", 1, 2, "he de fer"},
      {"[Tinc] que trucar", [] { return CoReTenir("PRI1"); }, "Tinc que ", "He de", 1, 2, "He de trucar"},
      {"[tindre] que fer", [] { return CoReTenir("INF"); }, "tindre que ", "haver de", 1, 2, "haver de fer"},
      // The idiom tenir a veure amb keeps tenir.
      {"[té] que veure amb tu", [] { return CoReTenir("PRI3"); }, "té que ", "té a", 1, 2, "té a veure amb tu"},
      {"[té] que veure la casa", [] { return CoReTenir("PRI3"); }, "té que ", "ha de", 1, 2, "ha de veure la casa"},
      // A misspelt infinitive (pendre for prendre) leaves tenir que as
      // plain; a word with a capital is a name.
      {"[tinc] que pendre", [] { return CoReTenir("PRI1"); }, "tinc que ", "he de", 1, 2, "he de pendre"},
      {"[tinc] que Oliver", [] { return CoReTenir("PRI1"); }, "", "", 0, 0, ""},
      {"[tinc] que casa", [] { return CoReTenir("PRI1"); }, "", "", 0, 0, ""},
      {"[tinc] de fer", [] { return CoReTenir("PRI1"); }, "", "", 0, 0, ""},
      // Only "de" would be left to propose.
      {"[tens] que fer", [] { return CoReTenir("PRI2"); }, "", "", 0, 0, ""},
  };
  for (const RuleCase& c : kCases) ExpectRule(c);
}

TEST_F(RulesVerbsTest, DonarWithTheNounsOfFer) {
  const RuleCase kCases[] = {
      {"em [dona] por", [] { return CoReDonar("PRI3"); }, "dona ", "fa", 0, 1, "em fa por"},
      {"[Dona] por", [] { return CoReDonar("PRI3"); }, "Dona ", "Fa", 0, 1, "Fa por"},
      // A variant form of the person (dona beside dóna) asks fer's own.
      {"[dona] por", [] { return CoReDonar("PRI3#"); }, "dona ", "fa", 0, 1, "fa por"},
      {"[dona] un passeig", [] { return CoReDonar("PRI3"); }, "dona ", "fa", 0, 1, "fa un passeig"},
      {"[dona] un míting", [] { return CoReDonar("PRI3"); }, "dona ", "fa", 0, 1, "fa un míting"},
      {"[dona] en el Blanc", [] { return CoReDonar("PRI3"); }, "dona ", "fa", 0, 1, "fa en el Blanc"},
      {"[donen] voltes", [] { return CoReDonar("PRI6"); }, "donen ", "fan", 0, 1, "fan voltes"},
      {"[dona] la mà", [] { return CoReDonar("PRI3"); }, "", "", 0, 0, ""},
      {"[dona] .", [] { return CoReDonar("PRI3"); }, "", "", 0, 0, ""},
      {"[dona]", [] { return CoReDonar("PRI3"); }, "", "", 0, 0, ""},
      {"la [dona] marxa", [] { return CoReDonar("PRI3"); }, "", "", 0, 0, ""},  // the noun
  };
  for (const RuleCase& c : kCases) ExpectRule(c);
}

TEST_F(RulesVerbsTest, BlowsTakePegarOutsideTheCentralVariety) {
  for (const char* variety : {"v", "b"}) {
    // Both passes run identical phrases, so the trace is what tells which variety failed.
    SCOPED_TRACE(variety);
    host::zungl.modalitat = variety;
    ExpectRule({"[donen] voltes", [] { return CoReDonar("PRI6"); }, "donen ", "peguen", 0, 1, "peguen voltes"});
    // The contrast to voltes: por still takes fer in these varieties, so the switch to pegar must
    // depend on the noun.
    ExpectRule({"[dona] por", [] { return CoReDonar("PRI3"); }, "dona ", "fa", 0, 1, "fa por"});
  }
}

}  // namespace
}  // namespace zuncorr
