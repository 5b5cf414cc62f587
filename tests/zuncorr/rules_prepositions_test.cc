#include "zuncorr/rules_prepositions.h"

#include <gtest/gtest.h>

#include "rule_lexicon.h"

namespace zuncorr {
namespace {

using testing::RuleCase;
using RulesPrepositionsTest = testing::RuleLexiconTest;

TEST_F(RulesPrepositionsTest, En) {
  const RuleCase kCases[] = {
      // After a verb that governs en.
      {"confio [en] que truca", CoReEn, "en que ", "en el fet que", 1, 2, "confio en el fet que truca"},
      {"CONFIO [EN] QUE", CoReEn, "EN QUE ", "EN EL FET QUE", 1, 2, "CONFIO EN EL FET QUE"},
      {"confio [En] que", CoReEn, "En que ", "En el fet que", 1, 2, "confio En el fet que"},  // not En El Fet
      {"confio [en] què truca", CoReEn, "", "", 0, 0, ""},  // an interrogative
      {"confio [en] Girona", CoReEn, "", "", 0, 0, ""},      // its complement
      // The relative after a noun.
      {"la manera [en] que truca", CoReEn, "en que ", "en què", 1, 2, "la manera en què truca"},
      {"la manera [en] la que", CoReEn, "", "", 0, 0, ""},
      {"la manera [en] què truca", CoReEn, "", "", 0, 0, ""},
      // A place name.
      {"tu [en] Girona", CoReEn, "en ", "a", 0, 1, "tu a Girona"},
      {"[En] Barcelona", CoReEn, "En ", "A", 0, 1, "A Barcelona"},
      // Java, the island, is also the language a program is written in.
      {"el codi [en] Java", CoReEn, "", "", 0, 0, ""},
      // A month, a season, a part of the day or a year: a and the article,
      // the article alone before a year.
      {"treballa [en] agost", CoReEn, "en agost ", "a l'agost", 1, 2, "treballa a l'agost"},
      {"treballa [en] gener", CoReEn, "en ", "al", 0, 1, "treballa al gener"},
      {"treballa [en] el juliol", CoReEn, "en el ", "al", 1, 2, "treballa al juliol"},
      {"[En] l'estiu treballa", CoReEn, "En l'estiu ", "A l'estiu", 1, 2, "A l'estiu treballa"},
      {"treballa [en] la tarda", CoReEn, "en la ", "a la", 1, 2, "treballa a la tarda"},
      {"treballa [en] primavera", CoReEn, "en primavera ", "a la primavera", 1, 2, "treballa a la primavera"},
      {"treballa [en] el mes de maig", CoReEn, "en el ", "al", 1, 2, "treballa al mes de maig"},
      {"treballa [en] 1990", CoReEn, "en ", "el", 0, 1, "treballa el 1990"},
      {"treballa [en] el 1990", CoReEn, "en el ", "el", 1, 2, "treballa el 1990"},
      {"[En] l'any 2000 treballa", CoReEn, "En l'any ", "L'any", 1, 2, "L'any 2000 treballa"},
      {"treballa [en] els anys vuitanta", CoReEn, "en els ", "als", 1, 2, "treballa als anys vuitanta"},
      // Before an infinitive, after a verb or a word that take a: the en
      // itself is wrong.
      {"comença [en] fer", CoReEn, "en ", "a", 0, 1, "comença a fer", "ús incorrecte de 'en'"},
      {"treballa [en] fer", CoReEn, "", "", 0, 0, ""},
      // After trigar the time it takes may stand before en.
      {"triga molt [en] fer", CoReEn, "en ", "a", 0, 1, "triga molt a fer", "ús incorrecte de 'en'"},
      {"triga tres hores [en] fer", CoReEn, "en ", "a", 0, 1, "triga tres hores a fer", "ús incorrecte de 'en'"},
      {"treballa molt [en] fer", CoReEn, "", "", 0, 0, ""},
      {"triga tres . hores [en] fer", CoReEn, "", "", 0, 0, ""},
      {"el primer [en] trucar", CoReEn, "en ", "a", 0, 1, "el primer a trucar", "ús incorrecte de 'en'"},
      // Any other en que.
      {"treballa [en] que", CoReEn, "en que ", "que", 1, 2, "treballa que"},
      {"[En] que truca", CoReEn, "En que ", "Que", 1, 2, "Que truca"},
      {"treballa [en] casa", CoReEn, "", "", 0, 0, ""},
  };
  for (const RuleCase& c : kCases) ExpectRule(c);
}

TEST_F(RulesPrepositionsTest, SotaTakesTheRelativeQual) {
  const RuleCase kCases[] = {
      {"la taula [sota] la que", CoReSotaEtc, "sota la que ", "sota la qual", 2, 3, "la taula sota la qual"},
      {"la taula [sota] les que", CoReSotaEtc, "sota les que ", "sota les quals", 2, 3, "la taula sota les quals"},
      {"truca [sota] la que", CoReSotaEtc, "", "", 0, 0, ""},  // no noun before
      {"la taula [sota] la casa", CoReSotaEtc, "", "", 0, 0, ""},
  };
  for (const RuleCase& c : kCases) ExpectRule(c);
}

TEST_F(RulesPrepositionsTest, SobreBeforeAnHourIsCapA) {
  const RuleCase kCases[] = {
      {"vindré [sobre] les cinc .", CoReSobre, "sobre ", "cap a", 0, 1, "vindré cap a les cinc ."},
      {"[Sobre] les cinc trucarem", CoReSobre, "Sobre ", "Cap a", 0, 1, "Cap a les cinc trucarem"},
      {"truca [sobre] les 17 h", CoReSobre, "sobre ", "cap a", 0, 1, "truca cap a les 17 h"},
      {"truca [sobre] la una i mitja", CoReSobre, "sobre ", "cap a", 0, 1, "truca cap a la una i mitja"},
      {"truca [sobre] les dues de la tarda", CoReSobre, "sobre ", "cap a", 0, 1,
       "truca cap a les dues de la tarda"},
      {"truca [sobre] les deu en punt", CoReSobre, "sobre ", "cap a", 0, 1, "truca cap a les deu en punt"},
      {"truca [sobre] dos quarts de sis", CoReSobre, "sobre ", "cap a", 0, 1, "truca cap a dos quarts de sis"},
      {"truca [sobre] un quart d'una", CoReSobre, "sobre ", "cap a", 0, 1, "truca cap a un quart d'una"},
      {"truca [sobre] tres quarts .", CoReSobre, "", "", 0, 0, ""},
      {"truca [sobre] el migdia .", CoReSobre, "sobre el ", "cap al", 1, 2, "truca cap al migdia ."},
      // A matter, not an hour: a noun after the numeral, the pronoun dues,
      // a figure no hour is, more than the numeral.
      {"parla [sobre] les cinc cases", CoReSobre, "", "", 0, 0, ""},
      {"parla [sobre] les dues .", CoReSobre, "", "", 0, 0, ""},
      {"parla [sobre] les 30 .", CoReSobre, "", "", 0, 0, ""},
      {"parla [sobre] les cinc i les sis", CoReSobre, "", "", 0, 0, ""},
      {"parla [sobre] les llibres", CoReSobre, "", "", 0, 0, ""},
      // The noun, and the adverb of place or of an amount above.
      {"el [sobre] les cinc .", CoReSobre, "", "", 0, 0, ""},
      {"treballa per [sobre] les 20 .", CoReSobre, "", "", 0, 0, ""},
  };
  for (const RuleCase& c : kCases) ExpectRule(c);
}

}  // namespace
}  // namespace zuncorr
