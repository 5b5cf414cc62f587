#include "zuntrad/tradmec.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dictionary_fixture.h"
#include "host/constants.h"
#include "host/wordlist.h"
#include "host/zungl.h"
#include "zuncorr/letter_case.h"
#include "zungen/rset.h"
#include "zungen/warnings.h"
#include "zuntrad/bindings.h"
#include "zuntrad/lookups_forms.h"
#include "zuntrad/verb_rules.h"

namespace zuntrad {
namespace {

using host::NO;
using host::SI;
using host::zungl;

class TradMecTest : public testing::DictionaryTest {
 protected:
  TradMecTest() { queue.clear(); }
  ~TradMecTest() override { verb_rules = VerbRules(); }

  // The third pass's queue.
  static inline std::string queue;
  static void QueueWord(std::string_view pal) { queue += host::LCase(pal) + ":"; }

};

TEST_F(TradMecTest, EachStageAndFallbackFindsItsWords) {
  const struct {
    std::string_view text, want;
  } kCases[] = {
      {"el [perro] negro", "el gos negro"},  // only the word at the cursor
      {"[Perros]", "Gossos"},                // in the word's letter case
      {"[LOS] perros", "ELS perros"},
      {"[miraba]", "mirava"},  // two analyses, one Catalan form: no prompt
      {"[miran]", "miren"},
      {"[mirarla]", "mirar-la"},  // verb part and pronoun part
      {"[Mirarlas]", "Mirar-les"},
      {"[miremonos]", "mirem-nos"},  // the "s" that "nos" took away
      {"[miranos]", "mira'ns"},      // after a vowel the short form
      {"[mirémonos]", "mirem-nos"},  // the same once the accent is dropped
      {"[miranla]", "miranla"},      // no enclitic on a present of the sixth person
      {"[mirabala]", "mirabala"},    // nor on an imperfect
      {"[perrito]", "gosset"},       // gos, gossos: the plural's ss
      {"[casitas]", "casetes"},
      {"[casa]", "casa"},               // the dictionary wins over the personal table
      {"[wasap]", "missatge"},          // the personal table
      {"[finde]", "cap de setmana"},    // the temporary table, several words
      {"[madrid]", "madrid"},           // a proper noun stays as written
      {"[Girona]", "Girona"},           // a Catalan proper noun, through the capital
      {"[rápidamente]", "ràpidament"},  // -mente on the feminine stem
      {"[comúnmente]", "comunament"},   // the feminine of the stem's lemma
      {"[exalumno]", "exalumne"},       // prefixes
      {"[posguerra]", "postguerra"},
      {"[perró]", "gos"},  // an accent too many, on the last vowel
      {"[casá]", "casa"},
      {"['casa']", "'casa'"},  // apostrophes around the word
      {"[perro']", "gos'"},
      {"[_Perro]", "_Gos"},  // the underscore of an access key before the word
      {"[_perros]", "_gossos"},
      {"[_PERRO]", "_GOS"},
      {"[_perro_negro]", "_perro_negro"},  // a name with underscores inside
      {"[_y]", "_y"},                      // one letter: a piece of a name
      {"[muchacho]", "noi"},   // the standard lemma under the standard level
      {"[blorft]", "blorft"},  // nothing knows it
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.want, Translate(c.text));
    EXPECT_TRUE(zungl.ls_alt.empty());
  }
}

TEST_F(TradMecTest, AnAnalysisWithoutAFormKeepsTheTranslationFound) {
  late.TradMecDsVer.Bind(nullptr);                   // no alternatives to fall back on
  EXPECT_EQ("crec", Translate("[creo]"));            // creer gives crec, crear no present form
  EXPECT_EQ("creándola", Translate("[creándola]"));  // no pronoun without its verb
  EXPECT_EQ(1, zungl.npaldesco);
}

TEST_F(TradMecTest, TheLanguageLevelChoosesTheLemma) {
  zungl.optnoptimo = host::optdialectal;
  EXPECT_EQ("xiquet", Translate("[muchacho]"));
}

TEST_F(TradMecTest, ATranslationOfSeveralWordsQueuesItsFirstWord) {
  zuntrad::late.Tr3ALista.Bind(&QueueWord);
  EXPECT_EQ("cap de setmana", Translate("[finde]"));
  EXPECT_EQ("cap:", queue);
  EXPECT_EQ("setmana", zungl.paltext(0));  // the cursor on the last word
  Translate("[perro]");
  EXPECT_EQ("cap:", queue);  // one word: nothing queued
}

TEST_F(TradMecTest, AVerbReadingSkipsTheSourceLemma) {
  EXPECT_EQ("habitatge", Translate("[casa]", NO, SI));  // no verb form: on to the personal table
  EXPECT_EQ("mira", Translate("[mira]", NO, SI));
}

TEST_F(TradMecTest, UnknownWordsAreCountedAndAskedAboutByOption) {
  zungl.optpades = 1;  // ask about words in small letters
  zungl.optnpdes = 1;  // and about words with a capital
  host_.ui().Queue({"glorf"});
  EXPECT_EQ("glorf", Translate("[blorft]"));
  ASSERT_EQ(1u, host_.ui().shown().size());
  EXPECT_EQ("blorft", host_.ui().shown()[0].tx_pal);
  EXPECT_EQ("blorft", host_.ui().shown()[0].tx_palerr);
  EXPECT_EQ(1, zungl.npaldesco);

  host_.ui().Queue({"ha"});
  EXPECT_EQ("Ha", Translate("[Blorft]"));  // the answer in the word's letter case
  zungl.optnpdes = 0;
  EXPECT_EQ("Blorft", Translate("[Blorft]"));
  EXPECT_EQ(2u, host_.ui().shown().size());
  EXPECT_EQ(3, zungl.npaldesco);

  host_.ui().Reset();
  zungl.npaldesco = 0;
  EXPECT_EQ("q", Translate("[q]"));            // one letter: counted, never asked
  EXPECT_EQ("gossos", Translate("[gossos]"));  // Catalan already: counted, not asked
  EXPECT_EQ("12", Translate("[12]"));          // a figure is not counted
  EXPECT_TRUE(host_.ui().shown().empty());
  EXPECT_EQ(2, zungl.npaldesco);
}

TEST_F(TradMecTest, SeveralAlternativesAskOnceAndTheAnswerTakesTheWordsCase) {
  const struct {
    std::string_view text, answer, want;
    std::vector<std::string> ls_alt;  // as the prompt showed it
    std::string_view proposal;        // the word translated, wherever the list holds it
  } kCases[] = {
      // Two readings of one form, each glossed with its tense.
      {"[Vendo] una casa", "embeno", "Embeno una casa",
       {"1.Venc [presente de indicativo de 'vendre']", "2.Embeno [presente de indicativo de 'embenar']"}, "Venc"},
      // A doublet group in its order, in the word's inflection; the word's
      // own member proposed.
      {"[COCHES]", "auto", "AUTO", {"1.AUTOMÒBILS [formal]", "2.COTXES [general]", "3.AUTO"}, "COTXES"},
      // A verb group conjugated, the pronoun attached to every member.
      {"[Acabarla]", "finalitzar-la", "Finalitzar-la",
       {"1.Acabar-la [general]", "2.Finalitzar-la [formal]", "3.Enllestir-la [acabar de fer]"}, "Acabar-la"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    host_.ui().Reset();
    host_.ui().Queue({std::string(c.answer)});
    EXPECT_EQ(c.want, Translate(c.text));
    ASSERT_EQ(1u, host_.ui().shown().size());
    const auto& shown = host_.ui().shown()[0];
    EXPECT_EQ(c.ls_alt, shown.ls_alt);
    EXPECT_EQ(c.proposal, shown.tx_pal);
    EXPECT_EQ(c.text.substr(1, c.text.find(']') - 1), shown.tx_palerr);
    EXPECT_TRUE(zungl.ls_alt.empty());
  }
}

TEST_F(TradMecTest, ARuleGetsTheAlternativesAndNoPrompt) {
  zungl.optpades = 1;
  const struct {
    std::string_view text;
    std::vector<std::string> arralt;
  } kCases[] = {
      {"[vendo]",
       {"venc [presente de indicativo de 'vendre']", "embeno [presente de indicativo de 'embenar']"}},
      {"[acaba]", {"acaba [general]", "finalitza [formal]", "enllesteix [acabar de fer]"}},
      {"[perro]", {"gos []"}},  // one entry and a text: the text, without gloss
      {"[blorft]", {" []"}},    // nothing: nothing counted, nobody asked
      {"[madrid]", {"madrid []"}},
      {"[exalumno]", {"exalumne []"}},  // what the prefix fallback composed
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.text.substr(1, c.text.size() - 2), Translate(c.text, SI));  // nothing written
    EXPECT_EQ(c.arralt, testing_host::ArraltRows());
  }
  EXPECT_TRUE(host_.ui().shown().empty());
  EXPECT_EQ(0, zungl.npaldesco);
}

TEST_F(TradMecTest, TradMecTradFromARuleReturnsRowZero) {
  Load("[Vendo]");
  const TradMecResult r = TradMecTrad(NO, SI);
  EXPECT_EQ("Venc", r.text);
  EXPECT_EQ(NO, r.EsRegla);
  EXPECT_EQ((std::vector<std::string>{"Venc [presente de indicativo de 'vendre']",
                                      "Embeno [presente de indicativo de 'embenar']"}),
            testing_host::ArraltRows());
  Load("[perro]");
  TradMecTrad(NO);  // not from a rule: one empty row
  EXPECT_EQ((std::vector<std::string>{" []"}), testing_host::ArraltRows());
}

// A verb rule that writes "REGLA" and its arguments over the verb.
struct Rules {
  static inline std::vector<std::string> calls;
  static inline bool answer = SI;
  static inline bool moves = NO;  // leaves the record sets on other indexes
  static bool WithPro(std::string_view persona, std::string_view pro) {
    calls.push_back(std::string(persona) + "," + std::string(pro));
    if (moves) {
      zungl.roriflex->Open(zungl.bd_oriflex_IdOriFlex);
      zungl.rmetabas->Open(zungl.bd_metabas_IdMeta);
    }
    if (answer) zuncorr::ModiPalabra("REGLA", host::MODO_MODIFICAR);
    return answer;
  }
  static bool PersonOnly(std::string_view persona) { return WithPro(persona, "-"); }
};

TEST_F(TradMecTest, VerbRulesOfTheInfinitiveComeFirst) {
  constexpr VerbRule kTable[] = {
      {"desear", Rules::PersonOnly},
      {"mandar", Rules::WithPro, EncliticPro::kNoRow},
      {"mirar", Rules::WithPro, EncliticPro::kCatalanForm},
      {"vendar", Rules::WithPro},
  };
  static_assert(IsVerbRuleTable(kTable));
  verb_rules = kTable;
  const struct {
    std::string_view text, want, calls;
    bool answer = SI;
    bool moves = NO;
  } kCases[] = {
      {"[mirar]", "REGLA", "INF,"},         // the infinitive branch
      {"[miran]", "REGLA", "PRI6,"},        // a conjugated form
      {"[mirarla]", "REGLA", "INF,la"},     // the pronoun's Catalan form for this row
      {"[desearla]", "REGLA", "INF,-"},     // a rule of the person alone
      {"[mandarla]", "enviar-la", ""},      // no row in the enclitic stage
      {"[vendarla]", "REGLA", "INF,la"},    // the pronoun part
      {"[vendo]", "REGLA", "PRI1,"},        // the second analysis is taken by the rule
      {"[mira]", "mira", "PRI3,", NO},      // a rule that answers NO: the plain translation
      {"[mira]", "mira", "PRI3,", NO, SI},  // also after moving the record sets
      {"[mirarla]", "mirar-la", "INF,la", NO, SI},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    Rules::calls.clear();
    Rules::answer = c.answer;
    Rules::moves = c.moves;
    EXPECT_EQ(c.want, Translate(c.text));
    std::string calls;
    for (const auto& call : Rules::calls) calls += call;
    EXPECT_EQ(c.calls, calls);
  }
  EXPECT_TRUE(host_.ui().shown().empty());  // the rule ended vendo before a prompt
}

}  // namespace
}  // namespace zuntrad
