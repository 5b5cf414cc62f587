#include "zuncorr/rules_es.h"

#include <gtest/gtest.h>

#include "host/zungl.h"
#include "rule_lexicon.h"

namespace zuncorr {
namespace {

using testing::RuleCase;
using RulesEsTest = testing::RuleLexiconTest;

TEST_F(RulesEsTest, EsWhereNoVerbFollowsIsTheVerbEs) {
  const RuleCase kCases[] = {
      // An adverb, an article, a preposition, a determiner, a participle.
      {"la casa [es] molt gran", CoReEs, "es ", "és", 0, 1, "la casa és molt gran"},
      {"tu [es] un passeig", CoReEs, "es ", "és", 0, 1, "tu és un passeig"},
      {"[es] de Girona", CoReEs, "es ", "és", 0, 1, "és de Girona"},
      {"la gent [es] molta", CoReEs, "es ", "és", 0, 1, "la gent és molta"},
      // After the pronouns that are also articles, the word after them.
      {"tu [es] la primer", CoReEs, "es ", "és", 0, 1, "tu és la primer"},
      {"[Es] el primer", CoReEs, "Es ", "És", 0, 1, "És el primer"},
      {"[ES] MOLT GRAN", CoReEs, "ES ", "ÉS", 0, 1, "ÉS MOLT GRAN"},
      // The Balearic article before a masculine noun and its verb: the
      // central article in the noun's number.
      {"[es] passeig acaba", CoReEs, "es ", "el", 0, 1, "el passeig acaba"},
      {"[Es] llibres acaben", CoReEs, "Es ", "Els", 0, 1, "Els llibres acaben"},
      // The pronoun before a verb, also after el, la...; before another
      // pronoun, an unknown word, a mark or the end: nothing.
      {"[es] trucava", CoReEs, "", "", 0, 0, ""},
      {"[es] va trucar", CoReEs, "", "", 0, 0, ""},
      {"[es] la trucava", CoReEs, "", "", 0, 0, ""},
      {"[es] el fa", CoReEs, "", "", 0, 0, ""},
      {"[es] hi va", CoReEs, "", "", 0, 0, ""},
      {"[es] bonica", CoReEs, "", "", 0, 0, ""},
      {"[es] la bonica", CoReEs, "", "", 0, 0, ""},
      {"[es] . molt", CoReEs, "", "", 0, 0, ""},
      {"[es] la . molt", CoReEs, "", "", 0, 0, ""},
      {"[es]", CoReEs, "", "", 0, 0, ""},
      // Before a mark that closes a clause, after a word, es is the verb; a
      // word of a list after a comma stays.
      {"la casa [es] ?", CoReEs, "es ", "és", 0, 1, "la casa és ?"},
      {"la casa [es] , molt", CoReEs, "es ", "és", 0, 1, "la casa és , molt"},
      {"casa , [es] , molt", CoReEs, "", "", 0, 0, ""},
      {"la casa [es] «", CoReEs, "", "", 0, 0, ""},
  };
  for (const RuleCase& c : kCases) ExpectRule(c);
  // In Balearic text es is also the article.
  host::zungl.modalitat = "b";
  ExpectRule({"[es] molt gran", CoReEs, "", "", 0, 0, ""});
  // While a translation is checked the words after es are not Catalan yet.
  host::zungl.modalitat = "c";
  host::zungl.ctvmodocorrtrad = host::CTV_ESTRAD;
  ExpectRule({"[es] molt gran", CoReEs, "", "", 0, 0, ""});
  host::zungl.ctvmodocorrtrad = host::CTV_ESCORR;
  ExpectRule({"[es] molt gran", CoReEs, "es ", "és", 0, 1, "és molt gran"});
}

}  // namespace
}  // namespace zuncorr
