#include "zuncorr/rules_haver.h"

#include <gtest/gtest.h>

#include "rule_lexicon.h"

namespace zuncorr {
namespace {

using testing::RuleCase;
using RulesHaverTest = testing::RuleLexiconTest;

// The person codes of the form at the cursor, as recognition gives them.
bool Inf() { return CoReHaver("INF"); }
bool Ger() { return CoReHaver("GER"); }
bool Part() { return CoReHaver("PART1"); }
bool Pri3() { return CoReHaver("PRI3"); }
bool Pri6() { return CoReHaver("PRI6"); }
bool Pii6() { return CoReHaver("PII6"); }
bool Prs3() { return CoReHaver("PRS3"); }
bool Fiss6() { return CoReHaver("FISS6"); }

TEST_F(RulesHaverTest, ObligationIsCaldre) {
  const RuleCase kCases[] = {
      {"hi [ha] que fer", Pri3, "hi ha que ", "cal", 1, 3, "cal fer"},  // the hi goes too
      {"[ha] que fer", Pri3, "ha que ", "cal", 1, 2, "cal fer"},
      {"Hi [ha] que fer", Pri3, "Hi ha que ", "Cal", 1, 3, "Cal fer"},
      {"no [haver] que fer-ho", Inf, "haver que ", "caldre", 1, 2, "no caldre fer-ho"},
      // caldre has no second person: nothing to propose, nothing else tried.
      {"[has] que fer", [] { return CoReHaver("PRI2"); }, "", "", 0, 0, ""},
  };
  for (const RuleCase& c : kCases) ExpectRule(c);
}

TEST_F(RulesHaverTest, ExistentialHaverTakesHi) {
  const RuleCase kCases[] = {
      {"[ha] molta gent", Pri3, "ha ", "hi ha", 0, 1, "hi ha molta gent"},
      {"[Ha] molta gent", Pri3, "Ha ", "Hi ha", 0, 1, "Hi ha molta gent"},
      {"[n'ha] molta", Pri3, "n'ha ", "n'hi ha", 0, 1, "n'hi ha molta"},
      {"[ha] que casa", Pri3, "ha ", "hi ha", 0, 1, "hi ha que casa"},  // no infinitive after que
      // ni written for n'hi after no or opening the clause; the conjunction
      // ni after a noun.
      {"no ni [ha] molta gent", Pri3, "ni ha ", "n'hi ha", 0, 2, "no n'hi ha molta gent"},
      {"Ni [ha] molta", Pri3, "Ni ha ", "N'hi ha", 0, 2, "N'hi ha molta"},
      {"de pa , no ni [ha] .", Pri3, "ni ha ", "n'hi ha", 0, 2, "de pa , no n'hi ha ."},
      {"pa ni [ha] gent", Pri3, "ha ", "hi ha", 0, 1, "pa ni hi ha gent"},
      // and i written for hi, as it sounds, so; the conjunction i after a noun
      {"no i [ha] molta gent", Pri3, "i ha ", "hi ha", 0, 2, "no hi ha molta gent"},
      {"I [ha] molta", Pri3, "I ha ", "Hi ha", 0, 2, "Hi ha molta"},
      {"pa i [ha] gent", Pri3, "ha ", "hi ha", 0, 1, "pa i hi ha gent"},
      // Right after a verb ha is the preposition a, as it sounds; after a
      // word of no verb it is haver without its hi.
      {"anar [ha] la taula", Pri3, "ha ", "a", 0, 1, "anar a la taula"},
      {"donar [ha] molta gent", Pri3, "ha ", "a", 0, 1, "donar a molta gent"},
      {"que [ha] molta gent", Pri3, "ha ", "hi ha", 0, 1, "que hi ha molta gent"},
      // An auxiliary: a participle after it, also after an adverb.
      {"[ha] acabat", Pri3, "", "", 0, 0, ""},
      {"[ha] ja acabat", Pri3, "", "", 0, 0, ""},
      {"[ha] molt ja estimat", Pri3, "", "", 0, 0, ""},
      {"[ha] de fer", Pri3, "", "", 0, 0, ""},
      {"[ha] d'anar", Pri3, "", "", 0, 0, ""},
      // molta is no participle of moldre: the determiner reading wins.
      {"[havia] molta gent", [] { return CoReHaver("PII3"); }, "havia ", "hi havia", 0, 1,
       "hi havia molta gent"},
      // An object pronoun, elided or apart, makes it an auxiliary; an unknown
      // word may be a participle; a figure before it makes it the hectare.
      {"[l'ha] molt", Pri3, "", "", 0, 0, ""},
      {"tu [l'ha] gent", Pri3, "", "", 0, 0, ""},
      {"tu ho [ha] gent", Pri3, "", "", 0, 0, ""},
      {"[ha] terminat", Pri3, "", "", 0, 0, ""},
      {"10 [ha] gent", Pri3, "", "", 0, 0, ""},
      {"[ha] , ha", Pri3, "", "", 0, 0, ""},  // the interjection
      {"[ha]", Pri3, "", "", 0, 0, ""},
      // A hi already there, and forms the rule leaves alone.
      {"hi [ha] gent", Pri3, "", "", 0, 0, ""},
      {"n'hi [ha] molta", Pri3, "", "", 0, 0, ""},
      {"[hagi] gent", Prs3, "", "", 0, 0, ""},
  };
  for (const RuleCase& c : kCases) ExpectRule(c);
}

TEST_F(RulesHaverTest, ExistentialHaverDoesNotAgree) {
  const RuleCase kCases[] = {
      {"hi [han] tres cadires", Pri6, "han ", "ha", 0, 1, "hi ha tres cadires"},
      {"Hi [han] tres cadires", Pri6, "han ", "ha", 0, 1, "Hi ha tres cadires"},
      {"n'hi [havien] molta", Pii6, "havien ", "havia", 0, 1, "n'hi havia molta"},
      {"hi [han] hagut queixes", Pri6, "han ", "ha", 0, 1, "hi ha hagut queixes"},
      {"n'hi [havien] hagut molta", Pii6, "havien ", "havia", 0, 1, "n'hi havia hagut molta"},
      {"hi [han] hagut de fer", Pri6, "", "", 0, 0, ""},  // haver de: they have had to
      {"hi [han] hagut d'anar", Pri6, "", "", 0, 0, ""},
      {"hi [han] acabat", Pri6, "", "", 0, 0, ""},  // they have finished there
      {"hi [han] de fer", Pri6, "", "", 0, 0, ""},
      {"hi [ha] tres cadires", Pri3, "", "", 0, 0, ""},
      // a form that the simple past shares with the subjunctive is that past
      {"hi [hagueren] problemes", Fiss6, "hagueren ", "hagué", 0, 1, "hi hagué problemes"},
      {"n'hi [hagueren] molta", Fiss6, "hagueren ", "hagué", 0, 1, "n'hi hagué molta"},
      {"[han] tres cadires", Pri6, "", "", 0, 0, ""},  // no hi: a plain plural
      // the plural opening its clause before a quantity is haver-hi written
      // in the object's number, without its hi
      {"[han] unes cadires", Pri6, "han ", "hi ha", 0, 1, "hi ha unes cadires"},
      {"no [havien] unes cadires", Pii6, "havien ", "hi havia", 0, 1, "no hi havia unes cadires"},
      {"els nens [han] unes cadires", Pri6, "", "", 0, 0, ""},
      // the verb before haver-hi takes the impersonal singular
      {"van [haver-hi] accidents", Inf, "van haver-hi ", "va haver-hi", 0, 2, "va haver-hi accidents"},
      {"Van [haver-hi] accidents", Inf, "Van haver-hi ", "Va haver-hi", 0, 2, "Va haver-hi accidents"},
      {"va [haver-hi] accidents", Inf, "", "", 0, 0, ""},
      {"van [haver-hi] de fer", Inf, "", "", 0, 0, ""},
      // hi before that verb, and haver alone
      {"hi van [haver] problemes", Inf, "van haver ", "va haver", 0, 2, "hi va haver problemes"},
      {"n'hi van [haver] gent", Inf, "van haver ", "va haver", 0, 2, "n'hi va haver gent"},
  };
  for (const RuleCase& c : kCases) ExpectRule(c);
}

TEST_F(RulesHaverTest, HiAfterTheArticleOfSi) {
  const RuleCase kCases[] = {
      {"si les [ha] ,", Pri3, "les ha ", "n'hi ha", 0, 2, "si n'hi ha ,"},
      {"en cas que les [ha] .", Pri3, "les ha ", "n'hi ha", 0, 2, "en cas que n'hi ha ."},
      {"en el cas que la [ha] .", Pri3, "la ha ", "n'hi ha", 0, 2, "en el cas que n'hi ha ."},
      {"Si Les [ha] .", Pri3, "Les ha ", "N'hi ha", 0, 2, "Si N'hi ha ."},
      {"si les [ha] acabat", Pri3, "", "", 0, 0, ""},  // a verb after it
      {"si les [ha] de fer", Pri3, "", "", 0, 0, ""},
      {"que les [ha] .", Pri3, "", "", 0, 0, ""},  // no si
  };
  for (const RuleCase& c : kCases) ExpectRule(c);
}

TEST_F(RulesHaverTest, HagutAndTheInfinitiveTakeHi) {
  const RuleCase kCases[] = {
      {"ha [hagut] problemes", Part, "ha hagut ", "hi ha hagut", 0, 2, "hi ha hagut problemes"},
      {"han [hagut] problemes", Part, "han hagut ", "hi ha hagut", 0, 2, "hi ha hagut problemes"},
      {"n'ha [hagut] molta", Part, "n'ha hagut ", "n'hi ha hagut", 0, 2, "n'hi ha hagut molta"},
      {"deu haver [hagut] problemes", Part, "haver hagut ", "haver-hi hagut", 0, 2, "deu haver-hi hagut problemes"},
      {"hi deu haver [hagut] problemes", Part, "", "", 0, 0, ""},  // the hi of the periphrasis
      {"ha [hagut] de fer", Part, "", "", 0, 0, ""},
      {"hi ha [hagut] gent", Part, "", "", 0, 0, ""},
      {"tu [hagut] gent", Part, "", "", 0, 0, ""},  // no haver before it
      {"deu [haver] problemes", Inf, "haver ", "haver-hi", 0, 1, "deu haver-hi problemes"},
      {"[havent] gent", Ger, "havent ", "havent-hi", 0, 1, "havent-hi gent"},
      {"en deu [haver] .", Inf, "en deu haver ", "n'hi deu haver", 0, 3, "n'hi deu haver ."},
      {"En deu [haver] .", Inf, "En deu haver ", "N'hi deu haver", 0, 3, "N'hi deu haver ."},
      {"deu [haver] acabat", Inf, "", "", 0, 0, ""},
      {"deu [haver] ja acabat", Inf, "", "", 0, 0, ""},
      {"deu [haver] de fer", Inf, "", "", 0, 0, ""},
      {"deu [haver-hi] gent", Inf, "", "", 0, 0, ""},
      {"deu [haver-ho] acabat", Inf, "", "", 0, 0, ""},
      {"deu [haver-ho] tu", Inf, "", "", 0, 0, ""},  // a pronoun of its own: no existential
      {"el seu [haver] .", Inf, "", "", 0, 0, ""},   // the noun
  };
  for (const RuleCase& c : kCases) ExpectRule(c);
}

}  // namespace
}  // namespace zuncorr
