#include "zuntrad/word_rules.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "doubles.h"
#include "fixture_tables.h"
#include "host/constants.h"
#include "host/zungl.h"
#include "zuncorr/window.h"
#include "zungen/rset.h"

namespace zuntrad {
namespace {

using host::NO;
using host::SI;
using host::zungl;
using testing::Doubles;

// Test rules: each writes its name and the word it got into the calls.
struct Rules {
  static inline bool answer = NO;
  static bool Rule(const char* name, std::string_view pal) {
    Doubles::calls.push_back(std::string(name) + " " + std::string(pal));
    return answer;
  }
  static bool Cuanto() { return Rule("Cuanto", zungl.paltext(0)); }
  static bool De() { return Rule("De", zungl.paltext(0)); }
  static bool Dado() { return Rule("Dado", zungl.paltext(0)); }
  static bool AbrNum() { return Rule("AbrNum", zungl.paltext(0)); }
  static bool SuSus(std::string_view pal) { return Rule("SuSus", pal); }
  // Rewrites "Perro" as "Gos" and answers SI.
  static bool Perro() {
    Rule("Perro", zungl.paltext(0));
    zungen::ModificaPalabra("Gos", host::MODO_MODIFICAR);
    return SI;
  }
};

constexpr WordRule kTestRules[] = {
    {"cuanto", Rules::Cuanto}, {"cuánto", Rules::Cuanto}, {"dado", Rules::Dado, true}, {"de", Rules::De},
    {"perro", Rules::Perro},   {"su", Rules::SuSus},      {"tanto", Rules::Cuanto},
    {"º", Rules::AbrNum},
};
static_assert(IsRuleTable(kTestRules));
constexpr WordRule kUnsorted[] = {{"de", Rules::De}, {"cuanto", Rules::Cuanto}};
constexpr WordRule kTwice[] = {{"de", Rules::De}, {"de", Rules::Cuanto}};
static_assert(!IsRuleTable(kUnsorted) && !IsRuleTable(kTwice));

class WordRulesTest : public testing::StepsTest {
 protected:
  WordRulesTest() { BindFallbacks(); }
  // Every table empty; the handles and shared record sets are the fixture's.
  testing_host::FixtureTables tables_;
};

TEST_F(WordRulesTest, EachTriggerWordReachesExactlyItsRule) {
  const struct {
    std::string_view text, calls;
  } kCases[] = {
      {"cuanto", "Cuanto cuanto"},
      {"Cuánto", "Cuanto Cuánto"},
      {"CUÁNTO", "Cuanto CUÁNTO"},  // capital accented letters fold too
      {"tanto", "Cuanto tanto"},
      {"De", "De De"},
      {"Su", "SuSus su"},  // given the dictionary form
      {"º", "AbrNum º"},
      // A word with a row never reaches the fallbacks, also when its rule
      // answers NO.
      {"de", "De de"},
      // Unless its row sends a word its rule left on to the fallbacks.
      {"dado", "Dado dado; TrRePalDu dado; TrReVbDu dado"},
      // No row: the fallbacks.
      {"cual", "TrRePalDu cual; TrReVbDu cual"},
      {"cuantos", "TrRePalDu cuantos; TrReVbDu cuantos"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    Doubles::calls.clear();
    Load(c.text);
    EXPECT_EQ(NO, DispatchWordRule(kTestRules));
    EXPECT_EQ(c.calls, Calls());
    EXPECT_EQ(c.text, host_.Render());
  }
}

TEST_F(WordRulesTest, FallbacksRunInOrderWhileTheyAnswerNo) {
  const struct {
    std::string_view text;
    std::vector<std::string> handling;  // fallbacks answering SI
    std::string_view calls;
    bool handled;
  } kCases[] = {
      {"l'home", {"TrReApoTop"}, "TrReApoTop l'home", SI},
      {"'", {"TrReApoTop"}, "TrReApoTop '", SI},
      {"d'ello", {}, "TrReApoTop d'ello; TrReLo d'ello; TrRePalDu d'ello; TrReVbDu d'ello", NO},
      // Dictionary form longer than 4 ending in "selo": never TrReLo.
      {"dárselo", {}, "TrReSelo2 dárselo; TrRePalDu dárselo; TrReVbDu dárselo", NO},
      {"Dárselo", {"TrReSelo2"}, "TrReSelo2 Dárselo", SI},
      {"selo", {}, "TrReLo selo; TrRePalDu selo; TrReVbDu selo", NO},  // 4 letters: the "lo" ending
      {"hablo", {"TrReLo"}, "TrReLo hablo", SI},
      {"lo", {}, "TrRePalDu lo; TrReVbDu lo", NO},  // too short for an ending
      {"casa", {"TrReVbDu"}, "TrRePalDu casa; TrReVbDu casa", SI},
      {"casa", {"TrRePalDu", "TrReVbDu"}, "TrRePalDu casa", SI},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.calls);
    Doubles::calls.clear();
    Doubles::handling = c.handling;
    Doubles::queue.clear();
    Load(c.text);
    EXPECT_EQ(c.handled, DispatchWordRule(kTestRules));
    EXPECT_EQ(c.calls, Calls());
    // A handled word is queued for the third pass, lower-cased.
    EXPECT_EQ(c.handled ? ":" + host::LCase(c.text) + ":" : "", Doubles::queue);
  }
}

TEST_F(WordRulesTest, AWordItsRuleHandledSkipsTheFallbacks) {
  Rules::answer = SI;
  Doubles::calls.clear();
  Load("dado");
  EXPECT_EQ(SI, DispatchWordRule(kTestRules));
  Rules::answer = NO;
  EXPECT_EQ("Dado dado", Calls());
}

TEST_F(WordRulesTest, UnboundFallbacksHandleNothing) {
  late = LateBound{};
  Load("casa");
  EXPECT_EQ(NO, DispatchWordRule(kTestRules));
}

// A small dictionary: perro -> gos (two target lemmas, gos first), and the
// target forms of both lemmas.
class PlacingTest : public testing::StepsTest {
 protected:
  testing_host::FixtureTables tables_{{
      {"d_oriflex_IdOriFlex", "{'IdOri': 7, 'Flexio': FLX_MSIN, 'VeuOri': 'perro'}\n"},
      {"d_metabas_IdMeta",
       "{'IdMeta': 70, 'IdOri': 7, 'Part': PART_SUBS}\n"
       "{'IdMeta': 71, 'IdOri': 7, 'Part': PART_SUBS}\n"},
      {"d_metaflex_IdMetaFlex",
       "{'IdMeta': 70, 'Flexio': FLX_MSIN, 'Veu': 'gos'}\n"
       "{'IdMeta': 71, 'Flexio': FLX_MSIN, 'Veu': 'ca'}\n"},
  }};
  PlacingTest() { BindFallbacks(); }

  // Chooses the lemma after the first one.
  static std::shared_ptr<zungen::RSet> SecondLemma(std::shared_ptr<zungen::RSet> rbas) {
    auto chosen = std::make_shared<zungen::RSet>(rbas->Clone());
    chosen->MoveNext();
    return chosen;
  }
};

TEST_F(PlacingTest, HandledWordPutsTheRecordSetsOnItsTranslationAndIsQueued) {
  const struct {
    std::string_view name;
    bool choose_second;  // TrSelecBas bound, choosing the second lemma
    long long idmeta;
    std::string_view veu;
  } kCases[] = {
      {"first lemma", false, 70, "gos"},
      {"chosen lemma", true, 71, "ca"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    late.TrSelecBas.Bind(c.choose_second ? SecondLemma : nullptr);
    Doubles::queue.clear();
    Load("el Perro");
    zungen::DamePalabra(1);
    zuncorr::CoInfCompl();
    ASSERT_EQ(SI, DispatchWordRule(kTestRules));
    EXPECT_EQ(7, (*zungl.roriflex)("IdOri").Int());
    EXPECT_EQ(c.idmeta, (*zungl.rmetabas)("IdMeta").Int());
    EXPECT_EQ(c.veu, (*zungl.rmetaflex)("Veu").Text());
    EXPECT_EQ(":gos:", Doubles::queue);  // the word as the rule left it
    EXPECT_EQ("el [Gos]", host_.Render(true));
  }
}

TEST_F(PlacingTest, AWordOutsideTheDictionaryLeavesTheTargetRecordSetsAndIsQueued) {
  Load("perro");
  ASSERT_EQ(SI, DispatchWordRule(kTestRules));
  const long long before = (*zungl.rmetaflex)("IdMeta").Int();
  Doubles::handling = {"TrRePalDu"};
  Load("gato");
  ASSERT_EQ(SI, DispatchWordRule(kTestRules));
  EXPECT_TRUE(zungl.roriflex->noesta);
  EXPECT_EQ(70, (*zungl.rmetabas)("IdMeta").Int());
  EXPECT_EQ(before, (*zungl.rmetaflex)("IdMeta").Int());
  EXPECT_EQ(":gos:gato:", Doubles::queue);
}

}  // namespace
}  // namespace zuntrad
