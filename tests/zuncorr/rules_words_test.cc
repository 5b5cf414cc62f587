#include "zuncorr/rules_words.h"

#include <gtest/gtest.h>

#include "host/zungl.h"
#include "zuncorr/agreement.h"
#include "rule_lexicon.h"

namespace zuncorr {
namespace {

using testing::RuleCase;
using RulesWordsTest = testing::RuleLexiconTest;

TEST_F(RulesWordsTest, AWeekdayThatDatesOneOccasionLosesItsArticle) {
  const RuleCase kCases[] = {
      {"el [dilluns] vaig anar", CoReDillunsEtc, "el dilluns vaig ", "dilluns vaig", 1, 3, "dilluns vaig anar"},
      {"El [dilluns] vaig anar", CoReDillunsEtc, "El dilluns vaig ", "Dilluns vaig", 1, 3, "Dilluns vaig anar"},
      {"el [dilluns] treballà", CoReDillunsEtc, "el dilluns treballà ", "dilluns treballà", 1, 3, "dilluns treballà"},
      {"el [dilluns] he acabat", CoReDillunsEtc, "el dilluns he ", "dilluns he", 1, 3, "dilluns he acabat"},
      {"el [dilluns] ens trucarem", CoReDillunsEtc, "el dilluns ens trucarem ", "dilluns ens trucarem", 2, 4,
       "dilluns ens trucarem"},
      // A weekday dated as the last or the next one takes the article or not.
      {"el [dilluns] proper trucaré", CoReDillunsEtc, "", "", 0, 0, ""},
      {"el [dilluns] passat vaig anar-hi", CoReDillunsEtc, "", "", 0, 0, ""},
      {"el [dijous] que ve trucaré", CoReDillunsEtc, "", "", 0, 0, ""},
      {"el [divendres] proper ens trucarem", CoReDillunsEtc, "", "", 0, 0, ""},
      {"el [dijous] que ve Ens trucarem", CoReDillunsEtc, "", "", 0, 0, ""},
      // A habit, the whole day, another article, no article, no verb.
      {"el [dilluns] treballa", CoReDillunsEtc, "", "", 0, 0, ""},
      {"el [dilluns] treballava", CoReDillunsEtc, "", "", 0, 0, ""},
      {"el [dilluns] vaig a casa", CoReDillunsEtc, "", "", 0, 0, ""},
      {"tot el [dilluns] vaig anar", CoReDillunsEtc, "", "", 0, 0, ""},
      {"els [dilluns] vaig anar", CoReDillunsEtc, "", "", 0, 0, ""},
      {"[dilluns] vaig anar", CoReDillunsEtc, "", "", 0, 0, ""},
      {"el [dilluns] passat", CoReDillunsEtc, "", "", 0, 0, ""},
  };
  for (const RuleCase& c : kCases) ExpectRule(c);
}

TEST_F(RulesWordsTest, DosBeforeAFemininePluralIsDues) {
  const RuleCase kCases[] = {
      {"[dos] cases", CoReDos, "dos ", "dues", 0, 1, "dues cases"},
      {"[Dos] cases", CoReDos, "Dos ", "Dues", 0, 1, "Dues cases"},
      {"[DOS] CASES", CoReDos, "DOS ", "DUES", 0, 1, "DUES CASES"},
      {"[dos] llibres", CoReDos, "", "", 0, 0, ""},
      {"[dos] grans", CoReDos, "", "", 0, 0, ""},  // also a masculine plural
      {"[dos]", CoReDos, "", "", 0, 0, ""},
      // after les, the hour or feminine things named before
      {"les [dos] de la tarda", CoReDos, "dos ", "dues", 0, 1, "les dues de la tarda"},
      {"les [dos]", CoReDos, "dos ", "dues", 0, 1, "les dues"},
      {"les [dos] llibres", CoReDos, "", "", 0, 0, ""},
      {"els [dos] de la tarda", CoReDos, "", "", 0, 0, ""},
  };
  for (const RuleCase& c : kCases) ExpectRule(c);
  // The Valencian variety and its demonstratives write dos for both genders.
  host::zungl.optdemostra = true;
  ExpectRule({"[dos] cases", CoReDos, "", "", 0, 0, ""});
  host::zungl.optdemostra = false;
  host::zungl.modalitat = "v";
  ExpectRule({"[dos] cases", CoReDos, "", "", 0, 0, ""});
}

TEST_F(RulesWordsTest, DuesBeforeAMasculinePluralIsDos) {
  const RuleCase kCases[] = {
      {"[dues] llibres", CoReDos, "dues ", "dos", 0, 1, "dos llibres"},
      {"[Dues] llibres", CoReDos, "Dues ", "Dos", 0, 1, "Dos llibres"},
      {"[dues] cases", CoReDos, "", "", 0, 0, ""},
      {"[dues] grans", CoReDos, "", "", 0, 0, ""},  // also a feminine plural
      {"[dues]", CoReDos, "", "", 0, 0, ""},
  };
  for (const RuleCase& c : kCases) ExpectRule(c);
  // In the Valencian variety too: dos serves both genders, dues only one.
  host::zungl.modalitat = "v";
  ExpectRule({"[dues] llibres", CoReDos, "dues ", "dos", 0, 1, "dos llibres"});
}

TEST_F(RulesWordsTest, AQuantifierTakesTheGenderAndNumberOfTheNounAfterIt) {
  const RuleCase kCases[] = {
      {"[molt] gent", CoReCuantificador, "molt ", "molta", 0, 1, "molta gent", kMensajeConcordanca},
      {"[Molts] cases", CoReCuantificador, "Molts ", "Moltes", 0, 1, "Moltes cases", kMensajeConcordanca},
      {"[poca] llibres", CoReCuantificador, "poca ", "pocs", 0, 1, "pocs llibres", kMensajeConcordanca},
      {"[quants] taula", CoReCuantificador, "quants ", "quanta", 0, 1, "quanta taula", kMensajeConcordanca},
      {"[tanta] problemes", CoReCuantificador, "tanta ", "tants", 0, 1, "tants problemes", kMensajeConcordanca},
      {"[algunes] llibres", CoReCuantificador, "algunes ", "alguns", 0, 1, "alguns llibres", kMensajeConcordanca},
      {"[alguns] cases", CoReCuantificador, "alguns ", "algunes", 0, 1, "algunes cases", kMensajeConcordanca},
      {"[algunes] cases", CoReCuantificador, "", "", 0, 0, ""},
      {"[molta] gent", CoReCuantificador, "", "", 0, 0, ""},
      {"[moltes] cases", CoReCuantificador, "", "", 0, 0, ""},
      // molt de before a plural noun: the quantifier agrees and takes no de.
      {"[molt] de cases", CoReCuantificador, "molt de ", "moltes", 1, 2, "moltes cases", kMensajeConcordanca},
      {"[Poc] de llibres", CoReCuantificador, "Poc de ", "Pocs", 1, 2, "Pocs llibres", kMensajeConcordanca},
      {"[molt] de temps", CoReCuantificador, "", "", 0, 0, ""},
      {"[tant] de gent", CoReCuantificador, "", "", 0, 0, ""},
      // massa is invariable; masses is the noun's plural only after a determiner.
      {"ha [masses] cases", CoReMasses, "masses ", "massa", 0, 1, "ha massa cases", kMensajeConcordanca},
      {"les [masses] cases", CoReMasses, "", "", 0, 0, ""},
      {"[molt] grans", CoReCuantificador, "", "", 0, 0, ""},  // an adjective
      {"[tant] cases com llibres", CoReCuantificador, "", "", 0, 0, ""},  // tant ... com
      {"[molt] Girona", CoReCuantificador, "", "", 0, 0, ""},
      {"[molt] .", CoReCuantificador, "", "", 0, 0, ""},
  };
  for (const RuleCase& c : kCases) ExpectRule(c);
}

TEST_F(RulesWordsTest, QuanBeforeANounAloneIsTheQuantifier) {
  const RuleCase kCases[] = {
      {"[quan] gent", CoReQuan, "quan ", "quanta", 0, 1, "quanta gent"},
      {"[Quan] llibres", CoReQuan, "Quan ", "Quants", 0, 1, "Quants llibres"},
      {"[quan] cases", CoReQuan, "quan ", "quantes", 0, 1, "quantes cases"},
      {"[quan] passeig", CoReQuan, "quan ", "quant", 0, 1, "quant passeig"},
      // A verb, a weak pronoun that is also a noun, a weekday, an adjective,
      // a name in capitals, nothing after.
      {"[quan] truca", CoReQuan, "", "", 0, 0, ""},
      {"[quan] ens truca", CoReQuan, "", "", 0, 0, ""},
      {"[quan] dilluns", CoReQuan, "", "", 0, 0, ""},
      {"[quan] grans", CoReQuan, "", "", 0, 0, ""},
      {"[quan] Gent", CoReQuan, "", "", 0, 0, ""},
      {"[Quan] GENT", CoReQuan, "", "", 0, 0, ""},
      {"[QUAN] GENT", CoReQuan, "QUAN ", "QUANTA", 0, 1, "QUANTA GENT"},
      {"[quan] .", CoReQuan, "", "", 0, 0, ""},
  };
  for (const RuleCase& c : kCases) ExpectRule(c);
}

TEST_F(RulesWordsTest, MesBeforeAComparativeOfItsOwnGoes) {
  const RuleCase kCases[] = {
      {"és [més] millor", CoReMesComparativo, "més millor ", "millor", 1, 2, "és millor"},
      {"[Més] pitjors", CoReMesComparativo, "Més pitjors ", "Pitjors", 1, 2, "Pitjors"},
      // com més millor, the more the better; més before another adjective
      {"com [més] millor", CoReMesComparativo, "", "", 0, 0, ""},
      {"és [més] gran", CoReMesComparativo, "", "", 0, 0, ""},
  };
  for (const RuleCase& c : kCases) ExpectRule(c);
}

TEST_F(RulesWordsTest, TanBeforeANounAloneIsTheQuantifierTant) {
  const RuleCase kCases[] = {
      {"[tan] gent", CoReTanNombre, "tan ", "tanta", 0, 1, "tanta gent"},
      {"[Tan] llibres", CoReTanNombre, "Tan ", "Tants", 0, 1, "Tants llibres"},
      {"[tan] cases", CoReTanNombre, "tan ", "tantes", 0, 1, "tantes cases"},
      {"[tan] passeig", CoReTanNombre, "tan ", "tant", 0, 1, "tant passeig"},
      {"[TAN] GENT", CoReTanNombre, "TAN ", "TANTA", 0, 1, "TANTA GENT"},
      // A verb, a weak pronoun that is also a noun, an adjective, a name in
      // capitals, nothing after.
      {"[tan] truca", CoReTanNombre, "", "", 0, 0, ""},
      {"[tan] ens", CoReTanNombre, "", "", 0, 0, ""},
      {"[tan] grans", CoReTanNombre, "", "", 0, 0, ""},
      {"[tan] Gent", CoReTanNombre, "", "", 0, 0, ""},
      {"[tan] .", CoReTanNombre, "", "", 0, 0, ""},
  };
  for (const RuleCase& c : kCases) ExpectRule(c);
}

TEST_F(RulesWordsTest, AComparisonThatGrowsWithAnotherIsComMes) {
  const RuleCase kCases[] = {
      {"[Quan] més truca , més treballa", CoReComMes, "Quan ", "Com", 0, 1, "Com més truca , més treballa"},
      {"[contra] menys treballa , millor", CoReComMes, "contra ", "com", 0, 1, "com menys treballa , millor"},
      {"[quant] més truca , menys treballa", CoReComMes, "quant ", "com", 0, 1, "com més truca , menys treballa"},
      {"[Quan] més truca , manco treballa", CoReComMes, "Quan ", "Com", 0, 1, "Com més truca , manco treballa"},
      {"ho sé , i [quan] més truca , més treballa", CoReComMes, "quan ", "com", 0, 1,
       "ho sé , i com més truca , més treballa"},
      // A clause of time, no second term, a sentence that ends first, a
      // preposition after a word of its clause.
      {"truca [contra] més grans , més treballa", CoReComMes, "", "", 0, 0, ""},
      {"[quan] més truca , treballa", CoReComMes, "", "", 0, 0, ""},
      {"[quan] més truca", CoReComMes, "", "", 0, 0, ""},
      {"[quan] truca , més treballa", CoReComMes, "", "", 0, 0, ""},
      {"[quan] més truca . Més treballa", CoReComMes, "", "", 0, 0, ""},
  };
  for (const RuleCase& c : kCases) ExpectRule(c);
}

TEST_F(RulesWordsTest, PortarATimeAndAGerundIsFerQue) {
  const RuleCase kCases[] = {
      {"[porto] tres anys treballant", [] { return CoRePortarTiempo("PRI1"); }, "porto tres anys treballant ",
       "fa tres anys que treballo", 3, 4, "fa tres anys que treballo"},
      {"[Porta] 3 anys treballant", [] { return CoRePortarTiempo("PRI3"); }, "Porta 3 anys treballant ",
       "Fa 3 anys que treballa", 3, 4, "Fa 3 anys que treballa"},
      {"[portava] tres anys treballant", [] { return CoRePortarTiempo("PII3"); }, "portava tres anys treballant ",
       "feia tres anys que treballava", 3, 4, "feia tres anys que treballava"},
      {"[porto] tres anys sense treballar", [] { return CoRePortarTiempo("PRI1"); },
       "porto tres anys sense treballar ", "fa tres anys que no treballo", 4, 5, "fa tres anys que no treballo"},
      // Another tense, no unit of time, no gerund, a pronoun on the gerund
      // or before portar.
      {"[portaré] tres anys treballant", [] { return CoRePortarTiempo("FS1"); }, "", "", 0, 0, ""},
      {"[porto] tres llibres treballant", [] { return CoRePortarTiempo("PRI1"); }, "", "", 0, 0, ""},
      {"[porto] tres anys", [] { return CoRePortarTiempo("PRI1"); }, "", "", 0, 0, ""},
      {"[porto] tres anys treballar", [] { return CoRePortarTiempo("PRI1"); }, "", "", 0, 0, ""},
      {"[porto] tres anys treballant-hi", [] { return CoRePortarTiempo("PRI1"); }, "", "", 0, 0, ""},
      {"hi [porto] tres anys treballant", [] { return CoRePortarTiempo("PRI1"); }, "", "", 0, 0, ""},
  };
  for (const RuleCase& c : kCases) ExpectRule(c);
}

TEST_F(RulesWordsTest, TheHundredsTakeTheGenderOfTheNounAfterThem) {
  const RuleCase kCases[] = {
      {"[dos-cents] cases", CoReCentenars, "dos-cents ", "dues-centes", 0, 1, "dues-centes cases", kMensajeConcordanca},
      {"[tres-cents] cases", CoReCentenars, "tres-cents ", "tres-centes", 0, 1, "tres-centes cases", kMensajeConcordanca},
      {"[dues-centes] llibres", CoReCentenars, "dues-centes ", "dos-cents", 0, 1, "dos-cents llibres", kMensajeConcordanca},
      {"[dues-centes] mil llibres", CoReCentenars, "dues-centes ", "dos-cents", 0, 1, "dos-cents mil llibres", kMensajeConcordanca},
      {"[dos-cents] llibres", CoReCentenars, "", "", 0, 0, ""},
      {"[tres-centes] cases", CoReCentenars, "", "", 0, 0, ""},
      {"[dos-cents] grans", CoReCentenars, "", "", 0, 0, ""},  // both genders
  };
  for (const RuleCase& c : kCases) ExpectRule(c);
  // Where dos serves both genders the feminine keeps it.
  host::zungl.modalitat = "v";
  ExpectRule({"[dos-cents] cases", CoReCentenars, "dos-cents ", "dos-centes", 0, 1, "dos-centes cases", kMensajeConcordanca});
}

TEST_F(RulesWordsTest, TotaMitjaAndMigBeforeAPlaceOrANoun) {
  const RuleCase kCases[] = {
      {"[tota] Europa", CoReTotaEtc, "tota ", "tot", 0, 1, "tot Europa"},
      {"[Mitja] Barcelona", CoReTotaEtc, "Mitja ", "Mig", 0, 1, "Mig Barcelona"},
      {"[tota] Girona", CoReTotaEtc, "tota ", "tot", 0, 1, "tot Girona"},  // an official name
      {"[tota] la casa", CoReTotaEtc, "", "", 0, 0, ""},
      {"[mitja] gent", CoReTotaEtc, "", "", 0, 0, ""},
      // Before a common noun mig and mitja take its gender.
      {"[mig] taula", CoReMig, "mig ", "mitja", 0, 1, "mitja taula", kMensajeConcordanca},
      {"de [Mig] taula", CoReMig, "Mig ", "Mitja", 0, 1, "de Mitja taula", kMensajeConcordanca},
      {"[mitja] passeig", CoReMig, "mitja ", "mig", 0, 1, "mig passeig", kMensajeConcordanca},
      // The half after an hour of the clock or after hora is of hora.
      {"les tres i [mig] .", CoReMig, "mig ", "mitja", 0, 1, "les tres i mitja .", kMensajeConcordanca},
      {"la una i [mig]", CoReMig, "mig ", "mitja", 0, 1, "la una i mitja", kMensajeConcordanca},
      {"dues hores i [mig] .", CoReMig, "mig ", "mitja", 0, 1, "dues hores i mitja .", kMensajeConcordanca},
      {"un any i [mig] .", CoReMig, "", "", 0, 0, ""},
  };
  for (const RuleCase& c : kCases) ExpectRule(c);
}

TEST_F(RulesWordsTest, SiAfterAPrepositionOrBeforeAVerb) {
  const RuleCase kCases[] = {
      {"de [sí] mateix", CoReSi, "sí ", "si", 0, 1, "de si mateix"},
      {"de [sí] truca", CoReSi, "sí ", "si", 0, 1, "de si truca"},  // the preposition first
      {"[sí] truca", CoReSi, "sí ", "sí que", 0, 1, "sí que truca"},
      {"tu [Sí] truca", CoReSi, "Sí ", "Sí que", 0, 1, "tu Sí que truca"},
      {"[sí] que truca", CoReSi, "", "", 0, 0, ""},
      {"[sí] , tu", CoReSi, "", "", 0, 0, ""},
      {"el [sí] va", CoReSi, "", "", 0, 0, ""},  // the noun
  };
  for (const RuleCase& c : kCases) ExpectRule(c);
}

TEST_F(RulesWordsTest, SinoBeforeAConjugatedVerbIsSiNo) {
  const RuleCase kCases[] = {
      {"[sinó] truca", CoReSino, "sinó ", "si no", 0, 1, "si no truca"},
      {"[Sinó] hi truca", CoReSino, "Sinó ", "Si no", 0, 1, "Si no hi truca"},
      {"no treballa . [Sinó] truca", CoReSino, "Sinó ", "Si no", 0, 1, "no treballa . Si no truca"},
      {"[sinó] no truca", CoReSino, "sinó ", "si no", 0, 1, "si no no truca"},  // the verb denied
      {"[sinó] no hi truca", CoReSino, "sinó ", "si no", 0, 1, "si no no hi truca"},
      // Opening its sentence before a comma, whatever follows: the condition.
      {"no treballa . [Sinó] , plegarà", CoReSino, "Sinó ", "Si no", 0, 1, "no treballa . Si no , plegarà"},
      {"[Sinó] , blanc", CoReSino, "Sinó ", "Si no", 0, 1, "Si no , blanc"},
      {"no treballa , [sinó] , blanc", CoReSino, "", "", 0, 0, ""},
      // Right after a conjunction, or after the negation of a condition:
      // the condition again.
      {"no treballa , que [sinó] truca", CoReSino, "sinó ", "si no", 0, 1, "no treballa , que si no truca"},
      {"no treballa perquè [sinó] truca", CoReSino, "sinó ", "si no", 0, 1, "no treballa perquè si no truca"},
      {"si no treballa , [sinó] truca", CoReSino, "sinó ", "si no", 0, 1, "si no treballa , si no truca"},
      // An infinitive or no verb after it; a negation before it in its
      // sentence, a comma between them or not: the adversative.
      {"[sinó] trucar", CoReSino, "", "", 0, 0, ""},
      {"[sinó] blanc", CoReSino, "", "", 0, 0, ""},
      {"no treballa [sinó] truca", CoReSino, "", "", 0, 0, ""},
      {"no treballa , [sinó] truca", CoReSino, "", "", 0, 0, ""},
      {"[sinó] .", CoReSino, "", "", 0, 0, ""},
  };
  for (const RuleCase& c : kCases) ExpectRule(c);
}

TEST_F(RulesWordsTest, QuiRightAfterANounIsQue) {
  const RuleCase kCases[] = {
      {"la gent [qui] truca", CoReQui, "qui ", "que", 0, 1, "la gent que truca"},
      {"els llibres [qui] vaig veure", CoReQui, "qui ", "que", 0, 1, "els llibres que vaig veure"},
      {"LA GENT [QUI] TRUCA", CoReQui, "QUI ", "QUE", 0, 1, "LA GENT QUE TRUCA"},
      // A clause that only adds, after a comma; a preposition, a verb, a
      // determiner or an adjective before; no clause after.
      {"la gent , [qui] truca", CoReQui, "", "", 0, 0, ""},
      {"de [qui] truca", CoReQui, "", "", 0, 0, ""},
      {"truca [qui] treballa", CoReQui, "", "", 0, 0, ""},
      {"els [qui] truquen", CoReQui, "", "", 0, 0, ""},
      {"els grans [qui] truquen", CoReQui, "", "", 0, 0, ""},
      {"[Qui] truca", CoReQui, "", "", 0, 0, ""},
      {"la gent [qui] .", CoReQui, "", "", 0, 0, ""},
  };
  for (const RuleCase& c : kCases) ExpectRule(c);
}

TEST_F(RulesWordsTest, QueOpeningAQuestionForAThingIsTheInterrogative) {
  const RuleCase kCases[] = {
      {"[Que] és això ?", CoReQue, "Que ", "Què", 0, 1, "Què és això ?"},
      {"[Que] passa ?", CoReQue, "Que ", "Què", 0, 1, "Què passa ?"},
      {"no ho sé . [que] dius ?", CoReQue, "que ", "què", 0, 1, "no ho sé . què dius ?"},
      {"[QUE] SÓN AQUESTS ?", CoReQue, "QUE ", "QUÈ", 0, 1, "QUÈ SÓN AQUESTS ?"},
      // A question of yes or no, a verb that asks for no thing, more words,
      // no question, "que" inside the sentence.
      {"[Que] ve ?", CoReQue, "", "", 0, 0, ""},
      {"[Que] fa fred ?", CoReQue, "", "", 0, 0, ""},
      {"[Que] és tard ?", CoReQue, "", "", 0, 0, ""},
      {"[Que] és això .", CoReQue, "", "", 0, 0, ""},
      {"saps [que] és això ?", CoReQue, "", "", 0, 0, ""},
      {"[Que] és", CoReQue, "", "", 0, 0, ""},
  };
  for (const RuleCase& c : kCases) ExpectRule(c);
}

TEST_F(RulesWordsTest, PuesOutsideANounPhraseIsDoncs) {
  const RuleCase kCases[] = {
      {"[Pues] no ho sé", CoRePues, "Pues ", "Doncs", 0, 1, "Doncs no ho sé"},
      {"i [pues] ?", CoRePues, "pues ", "doncs", 0, 1, "i doncs ?"},
      {"no ho sé , [pues] .", CoRePues, "pues ", "doncs", 0, 1, "no ho sé , doncs ."},
      // The plural of pua after a determiner, a number or an adjective.
      {"les [pues] de la pinta", CoRePues, "", "", 0, 0, ""},
      {"3 [pues]", CoRePues, "", "", 0, 0, ""},
  };
  for (const RuleCase& c : kCases) ExpectRule(c);
}

TEST_F(RulesWordsTest, DonsOpeningAClauseIsDoncs) {
  const RuleCase kCases[] = {
      {"[Dons] no ho sé", CoReDons, "Dons ", "Doncs", 0, 1, "Doncs no ho sé"},
      {"[Dons] ho veus", CoReDons, "Dons ", "Doncs", 0, 1, "Doncs ho veus"},
      {"[Dons] sí , tens raó", CoReDons, "Dons ", "Doncs", 0, 1, "Doncs sí , tens raó"},
      {"no ho sé . [dons] ja ho veus", CoReDons, "dons ", "doncs", 0, 1, "no ho sé . doncs ja ho veus"},
      // The plural of do after its article, or opening a sentence before
      // what opens no clause.
      {"els [dons] no són meus", CoReDons, "", "", 0, 0, ""},
      {"[Dons] i talents", CoReDons, "", "", 0, 0, ""},
      {"[Dons] .", CoReDons, "", "", 0, 0, ""},
  };
  for (const RuleCase& c : kCases) ExpectRule(c);
}

TEST_F(RulesWordsTest, SiClosingItsClauseIsTheAffirmative) {
  const RuleCase kCases[] = {
      {"que [si] .", CoReSiAfirmativo, "si ", "sí", 0, 1, "que sí ."},
      {"[Si] ?", CoReSiAfirmativo, "Si ", "Sí", 0, 1, "Sí ?"},
      {"[si] !", CoReSiAfirmativo, "si ", "sí", 0, 1, "sí !"},
      {"[si] que truca", CoReSiAfirmativo, "si ", "sí", 0, 1, "sí que truca"},
      {"[si] truca", CoReSiAfirmativo, "", "", 0, 0, ""},  // a condition
      {"[si] , tu", CoReSiAfirmativo, "", "", 0, 0, ""},
      // the answer to a question; a phrase put into a condition there
      {"acabat ? [Si] , ja està .", CoReSiAfirmativo, "Si ", "Sí", 0, 1, "acabat ? Sí , ja està ."},
      {"faries ? [Si] , per exemple , plou", CoReSiAfirmativo, "", "", 0, 0, ""},
      // opening a sentence that a mark closes
      {"[Si] , ho faré .", CoReSiAfirmativo, "Si ", "Sí", 0, 1, "Sí , ho faré ."},
      {"com [si] .", CoReSiAfirmativo, "", "", 0, 0, ""},
      {"[si]", CoReSiAfirmativo, "", "", 0, 0, ""},  // a line that breaks off
  };
  for (const RuleCase& c : kCases) ExpectRule(c);
}

}  // namespace
}  // namespace zuncorr
