#include "zunloc/matching.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "host/constants.h"
#include "host/wordlist.h"
#include "host/zungl.h"
#include "phrase_world.h"
#include "zunloc/window.h"
#include "zuntrad2/pending.h"

namespace zunloc {
namespace {

using host::NO;
using host::SI;
using host::zungl;

class TranslationMatchTest : public testing::PhraseWorld {
 protected:
  struct Case {
    std::string_view text, want;  // [ ] marks the cursor
    bool matched;
  };
  // Loads each case up to its cursor and matches there.
  void Run(std::string_view phrases, std::initializer_list<Case> cases) {
    Build(phrases);
    for (const Case& c : cases) {
      SCOPED_TRACE(c.text);
      zungl.EmptyLocutions();
      LoadUpTo(c.text);
      zuntrad2::tr3ListaPals.clear();
      EXPECT_EQ(c.matched ? SI : NO, TrLocAnalisis());
      EXPECT_EQ(c.want, host_.Render(true));
      if (!c.matched) {
        EXPECT_EQ("", zuntrad2::tr3ListaPals);
      }
    }
  }
};

TEST_F(TranslationMatchTest, SetPhraseTranslatedInTheCaseOfItsWords) {
  Run(R"(
{'Clau': 'pie', 'FrOri': 'a pie de página', 'FrMeta': 'a peu de pàgina', 'TradCorr': LOC_TRAD}
{'Clau': 'embargo', 'FrOri': 'sin embargo', 'FrMeta': 'tanmateix', 'TradCorr': LOC_TRAD}
{'Clau': 'unidos', 'FrOri': 'Estados Unidos', 'FrMeta': 'Estats Units', 'TradCorr': LOC_TRAD}
{'Clau': 'cuando', 'FrOri': 'de vez en cuando', 'FrMeta': 'de tant en tant', 'TradCorr': LOC_TRAD}
)",
      {
          {"Nota [a] pie de página .", "Nota a peu de [pàgina] .", true},
          {"[A] PIE DE PÁGINA", "A PEU DE [PÀGINA]", true},
          {"[A] pie de página", "A peu de [pàgina]", true},
          {"[Sin] embargo , no", "[Tanmateix] , no", true},  // fewer words: an initial capital
          {"[SIN] EMBARGO", "[TANMATEIX]", true},
          {"[Sin] Embargo", "[Tanmateix]", true},
          // A word in capitals keeps them and makes no title of the rest.
          {"Nota [a] pie de PÁGINA .", "Nota a peu de [PÀGINA] .", true},
          {"nota [a] PIE DE PÁGINA", "nota a PEU DE [PÀGINA]", true},
          {"[A] PIE de página", "A PEU de [pàgina]", true},
          {"[sin] EMBARGO , no", "[tanmateix] , no", true},  // fewer words: as stored
          {"[Sin] EMBARGO , no", "[Tanmateix] , no", true},  // but for an initial capital
          {"los [Estados] Unidos", "los Estats [Units]", true},
          // A capital past a first word in small letters is a name's, no
          // title's: word by word.
          {"nota [a] Pie de página", "nota a Peu de [pàgina]", true},
          {"no [sin] Embargo , no", "no [tanmateix] , no", true},
          {"los [estados] unidos", "los [estados] unidos", false},  // an entry with capitals: exactly
          {"[de] vez en cuando .", "de tant en [tant] .", true},    // on the last word, not the first tant
          {"Nota [a] pie", "Nota [a] pie", false},                  // the words run past the end
          {"Nota a [pie] de página", "Nota a [pie] de página", false},  // only from the current word
      });
}

TEST_F(TranslationMatchTest, TranslatedWordsAreQueuedForTheThirdPass) {
  Build("{'Clau': 'pie', 'FrOri': 'a pie de página', 'FrMeta': 'a peu de pàgina', 'TradCorr': LOC_TRAD}\n");
  LoadUpTo("Nota [a] pie de página .");
  zuntrad2::tr3ListaPals.clear();
  ASSERT_EQ(SI, TrLocAnalisis());
  EXPECT_EQ(":a:peu:de:pàgina:", zuntrad2::tr3ListaPals);
  EXPECT_EQ("pàgina", zungl.paltext(0)) << "the window stands on the new cursor";
}

TEST_F(TranslationMatchTest, FirstEntryInChainOrderWins) {
  Run(R"(
{'Clau': 'pie', 'FrOri': 'a pie', 'FrMeta': 'a peu', 'TradCorr': LOC_TRAD}
{'Clau': 'pie', 'FrOri': 'a pie de página', 'FrMeta': 'a peu de pàgina', 'TradCorr': LOC_TRAD}
)",
      {{"[a] pie de página", "a [peu] de página", true}});
}

// A rule that would translate the word at the cursor alone asks first
// whether a phrase of several words opens there: told as TrLocAnalisis
// would take it, conditions and all, and nothing changed.
TEST_F(TranslationMatchTest, APhraseOfSeveralWordsOpeningAtTheCursorIsToldAndLeftAsWritten) {
  Build(R"(
{'Clau': 'pie', 'FrOri': 'pie', 'FrMeta': 'peu', 'TradCorr': LOC_TRAD}
{'Clau': 'pie', 'FrOri': 'pie de página', 'FrMeta': 'peu de pàgina', 'TradCorr': LOC_TRAD}
{'Clau': 'vez', 'FrOri': 'una vez [v]', 'FrMeta': 'una vegada', 'TradCorr': LOC_TRAD}
)");
  const struct {
    std::string_view text;
    bool opens;
  } kCases[] = {
      {"en el [pie] de página", true},
      {"en el [pie] de foto", false},  // an entry of one word is the word's own translation
      {"en el pie [de] página", false},
      {"[una] vez andar", true},
      {"[una] vez de", false},  // the word after is no verb
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    zungl.EmptyLocutions();
    LoadUpTo(c.text);
    zuntrad2::tr3ListaPals.clear();
    EXPECT_EQ(c.opens ? SI : NO, TrLocOpensPhrase());
    EXPECT_EQ(c.text, host_.Render(true));
    EXPECT_EQ("", zuntrad2::tr3ListaPals);
  }
}

TEST_F(TranslationMatchTest, NumberAndVerbConditionsOnTheWordBefore) {
  Run(R"(
{'Clau': 'ciento', 'FrOri': '(#) por ciento', 'FrMeta': 'per cent', 'TradCorr': LOC_TRAD}
{'Clau': 'pie', 'FrOri': '(ANDAR) a pie', 'FrMeta': 'a peu', 'TradCorr': LOC_TRAD}
)",
      {
          {"un 20 [por] ciento", "un 20 per [cent]", true},
          {"el [por] ciento", "el [por] ciento", false},
          {"anda [a] pie", "anda a [peu]", true},   // a reading of the word before has the infinitive
          {"va [a] pie", "va [a] pie", false},
      });
}

TEST_F(TranslationMatchTest, ClassConditionsOnTheWordsAround) {
  Run(R"(
{'Clau': 'pie', 'FrOri': '[v]_PRI_ a pie', 'FrMeta': 'a peu', 'TradCorr': LOC_TRAD}
{'Clau': 'página', 'FrOri': '[s pers] de página', 'FrMeta': 'de pàgina', 'TradCorr': LOC_TRAD}
{'Clau': 'cuando', 'FrOri': '[s] en cuando', 'FrMeta': 'en quan', 'TradCorr': LOC_TRAD}
{'Clau': 'vez', 'FrOri': 'una vez [v]', 'FrMeta': 'una vegada', 'TradCorr': LOC_TRAD}
{'Clau': 'nuestro', 'FrOri': 'nuestro [s]', 'FrMeta': 'el nostre', 'TradCorr': LOC_TRAD}
)",
      {
          // The word before is Catalan already: its verb reading gives the person.
          {"camina [a] pie", "camina a [peu]", true},
          {"caminava [a] pie", "caminava [a] pie", false},  // not a present
          {"casa [a] pie", "casa [a] pie", false},
          // Above 255 the whole class: a noun of persons, not any noun.
          {"home [de] página", "home de [pàgina]", true},
          {"casa [de] página", "casa [de] página", false},
          // 255 or less: the low 8 bits, so a noun of persons is a noun.
          {"home [en] cuando", "home en [quan]", true},
          {"casa [en] cuando", "casa en [quan]", true},
          // After the words: the Spanish word that follows.
          {"[una] vez andar", "una [vegada] andar", true},
          {"[una] vez de", "[una] vez de", false},
          // A noun that agrees with the span's last word is the noun; one
          // that does not and reads as a verb of the third person is the verb.
          {"[nuestro] cuento", "el [nostre] cuento", true},
          {"[nuestro] cuesta", "[nuestro] cuesta", false},
      });
}

// In a list of messages the word that opens the next line is no word after
// the phrase.
TEST_F(TranslationMatchTest, AClassConditionAfterTheWordsStopsAtTheLineEnd) {
  Build("{'Clau': 'vez', 'FrOri': 'una vez [v]', 'FrMeta': 'una vegada', 'TradCorr': LOC_TRAD}\n");
  const struct {
    std::string_view gaps, want;
    bool matched;
  } kCases[] = {
      {"  ", "una [vegada] andar", true},
      {" L", "[una] vez andar", false},  // andar opens the next line
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.gaps);
    zungl.EmptyLocutions();
    LoadUpTo("[una] vez andar");
    host_.Gaps(c.gaps);
    zuntrad2::tr3ListaPals.clear();
    EXPECT_EQ(c.matched ? SI : NO, TrLocAnalisis());
    EXPECT_EQ(c.want, host_.Render(true));
  }
}

TEST_F(TranslationMatchTest, PunctuationMarksAroundAndInsideTheWords) {
  Run(R"(
{'Clau': 'embargo', 'FrOri': ',sin embargo', 'FrMeta': 'tanmateix', 'TradCorr': LOC_TRAD}
{'Clau': 'a', 'FrOri': 'a. C.', 'FrMeta': 'aC', 'TradCorr': LOC_TRAD}
)",
      {
          {"no , [sin] embargo", "no , [tanmateix]", true},
          {"no, [sin] embargo", "no, [tanmateix]", true},
          {"no [sin] embargo", "no [sin] embargo", false},  // the leading comma is not there
          {"[a] . C . fin", "[aC] . fin", true},            // a mark inside is taken, the last one read
          {"[a] . C fin", "[a] . C fin", false},
      });
}

TEST_F(TranslationMatchTest, ChainsEndAtARecordThatNamesItselfOrComesBack) {
  Build("");
  const struct {
    std::string_view name;
    int links[2];
  } kCases[] = {{"names itself", {1, 0}}, {"comes back", {2, 1}}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    Load("[a] pie");
    zungl.locfrases = host::BoundedArray<host::locfrase>(1, 2);
    for (int i = 1; i <= 2; ++i) {
      host::locfrase& e = zungl.locfrases(i);
      e.frasecast = "x y";
      e.fraseval = "z";
      e.numpals = 2;
      e.siguientefrase = c.links[i - 1];
    }
    zungl.locpals(0).primerafrase = 1;
    zungl.locpals(0).openings = host::LocSlot{}.openings;  // a chain made here: every entry is tried
    EXPECT_EQ(NO, TrLocAnalisis());
    EXPECT_EQ("[a] pie", host_.Render(true));
  }
}

class CheckingMatchTest : public testing::PhraseWorld {
 protected:
  CheckingMatchTest() {
    Build(R"(
{'Clau': 'base', 'FrOri': 'en base a', 'FrMeta': 'sobre la base de', 'TradCorr': LOC_CORR}
{'Clau': 'a', 'FrOri': '{1} a més a més', 'FrMeta': 'a més', 'TradCorr': LOC_CORR}
{'Clau': 'de', 'FrOri': 'generalitat de catalunya', 'FrMeta': 'Generalitat de Catalunya', 'TradCorr': LOC_CORR}
{'Clau': 'doncs', 'FrOri': 'doncs, bé', 'FrMeta': 'doncs bé', 'TradCorr': LOC_CORR}
{'Clau': 'pie', 'FrOri': 'a pie', 'FrMeta': 'a peu', 'TradCorr': LOC_TRAD}
{'Clau': 'a', 'FrOri': 'es a', 'FrMeta': 'és a', 'TradCorr': LOC_CORR}
{'Clau': 'de', 'FrOri': 'a mes de', 'FrMeta': 'a més de', 'TradCorr': LOC_CORR}
{'Clau': 'doncs', 'FrOri': '{1} doncs be', 'FrMeta': 'doncs bé', 'TradCorr': LOC_CORR}
)");
    zungl.optnformal = host::optformal;
    zungl.optnfcorrnodetectar = false;
  }
  // Loads the checker's window at the cursor and matches there.
  bool Check(std::string_view text) {
    Load(text);
    host_.ui().Reset();
    zungl.EmptyLocutions();
    CoLocCarga();
    return CoLocAnalisis();
  }
};

TEST_F(CheckingMatchTest, WrongSetPhraseReportedWithItsCorrection) {
  const struct {
    std::string_view text;
    std::string_view span, alternative;
    int fin, num;
  } kCases[] = {
      {"Ho farem [en] base a l'informe", "en base a", "sobre la base de", 2, 3},
      {"[En] base a", "En base a", "Sobre la base de", 2, 3},           // the initial capital
      {"[EN] BASE A", "EN BASE A", "SOBRE LA BASE DE", 2, 3},
      {"[generalitat] de catalunya", "generalitat de catalunya", "Generalitat de Catalunya", 2, 3},
      {"[GENERALITAT] DE CATALUNYA", "GENERALITAT DE CATALUNYA", "GENERALITAT DE CATALUNYA", 2, 3},
      {"i [doncs] , bé", "doncs, bé", "doncs bé", 2, 3},                // the comma is a word of its own
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    zungl.sustfrfin = 9;
    ASSERT_EQ(SI, Check(c.text));
    EXPECT_EQ(c.text, host_.Render(true)) << "the document is not changed";
    EXPECT_EQ(host::CORR_LOCS, zungl.funcorract);
    EXPECT_EQ(c.fin, zungl.sustfrfin);
    EXPECT_EQ(c.num, zungl.sustfrnumpals);
    EXPECT_EQ(c.alternative, zungl.sustfrcorr);
    ASSERT_EQ(1u, host_.ui().shown().size());
    const testing_host::Shown& shown = host_.ui().shown()[0];
    EXPECT_EQ("Locució incorrecta", shown.lb_mens);
    EXPECT_EQ(c.span, shown.tx_palerr);
    // The finding covers the phrase's words, from the current one.
    EXPECT_EQ(host::lspals.ipa, shown.finding.first);
    EXPECT_EQ(c.num, shown.finding.words);
    EXPECT_EQ("CoLocAnalisis", shown.finding.check);
    EXPECT_EQ(host::CORR_LOCS, shown.finding.code);
    EXPECT_EQ(std::vector<std::string>{"1." + std::string(c.alternative)}, shown.ls_alt);
  }
}

// A phrase whose correction only puts an accent mark right is a word
// written without its accent: the word that changes is reported alone, with
// the message of the syntax rules, as the accent rules report one.
TEST_F(CheckingMatchTest, AMissingAccentIsReportedOnTheWordThatLacksIt) {
  const struct {
    std::string_view text;
    std::string_view shown, alternative;
    int fin, first;
  } kCases[] = {
      {"No [es] a casa", "es", "és", 0, 0},
      {"[Es] a casa", "Es", "És", 0, 0},  // the initial capital
      {"Té [a] mes de deu", "mes", "més", 1, 1},  // a word inside the phrase
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    ASSERT_EQ(SI, Check(c.text));
    EXPECT_EQ(c.text, host_.Render(true)) << "the document is not changed";
    EXPECT_EQ(c.fin, zungl.sustfrfin);
    EXPECT_EQ(1, zungl.sustfrnumpals);
    EXPECT_EQ(c.alternative, zungl.sustfrcorr);
    ASSERT_EQ(1u, host_.ui().shown().size());
    const testing_host::Shown& shown = host_.ui().shown()[0];
    EXPECT_EQ("Error de sintaxi", shown.lb_mens);
    EXPECT_EQ(c.shown, shown.tx_palerr);
    EXPECT_EQ(host::lspals.ipa + c.first, shown.finding.first);
    EXPECT_EQ(1, shown.finding.words);
    EXPECT_EQ(std::vector<std::string>{"1." + std::string(c.alternative)}, shown.ls_alt);
  }
}

TEST_F(CheckingMatchTest, NothingReportedWhereNoEntryBeginsAtTheWord) {
  const std::string_view kTexts[] = {
      "Ho farem en [base] a l'informe",  // the entry begins a word before
      "[doncs] bé",                      // without the comma
      "[a] pie",                         // an entry for translation
      "[en] base",                       // past the end of the text
  };
  for (const std::string_view text : kTexts) {
    SCOPED_TRACE(text);
    zungl.sustfrfin = 9;
    zungl.sustfrnumpals = 5;
    zungl.sustfrcorr = "x";
    EXPECT_EQ(NO, Check(text));
    EXPECT_EQ(host::CORR_LOCS, zungl.funcorract);
    EXPECT_EQ(9, zungl.sustfrfin);
    EXPECT_EQ(0, zungl.sustfrnumpals);
    EXPECT_EQ("", zungl.sustfrcorr);
    EXPECT_TRUE(host_.ui().shown().empty());
  }
}

TEST_F(CheckingMatchTest, RegisterEntryOnlyInItsRegister) {
  const struct {
    int optnformal;
    bool nodetectar;
    bool reported;
  } kCases[] = {
      {host::optformal, false, true},
      {host::optpocformal, false, false},
      {host::optformal, true, false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.optnformal);
    zungl.optnformal = c.optnformal;
    zungl.optnfcorrnodetectar = c.nodetectar;
    EXPECT_EQ(c.reported ? SI : NO, Check("és [a] més a més car"));
    if (!c.reported) continue;
    ASSERT_EQ(1u, host_.ui().shown().size());
    EXPECT_EQ("Locució inadequada al registre", host_.ui().shown()[0].lb_mens);
    EXPECT_EQ(std::vector<std::string>{"1.a més"}, host_.ui().shown()[0].ls_alt);
  }
  // A phrase of the register keeps its message and its words, though its
  // correction only puts an accent right.
  zungl.optnformal = host::optformal;
  zungl.optnfcorrnodetectar = false;
  ASSERT_EQ(SI, Check("[doncs] be"));
  ASSERT_EQ(1u, host_.ui().shown().size());
  EXPECT_EQ("Locució inadequada al registre", host_.ui().shown()[0].lb_mens);
  EXPECT_EQ("doncs be", host_.ui().shown()[0].tx_palerr);
}

}  // namespace
}  // namespace zunloc
