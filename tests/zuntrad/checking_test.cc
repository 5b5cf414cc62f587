#include "zuntrad/checking.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "fixture_tables.h"
#include "walk_fixture.h"
#include "host/constants.h"
#include "host/wordlist.h"
#include "host/zungl.h"
#include "test_host.h"
#include "zuncorr/bindings.h"
#include "zuncorr/window.h"
#include "zungen/cursor.h"
#include "zungen/frame.h"
#include "zungen/loop_guard.h"
#include "zunloc/bindings.h"
#include "zuntrad/bindings.h"

namespace zuntrad {
namespace {

using host::lspals;
using host::NO;
using host::SI;
using host::zungl;

// The host's warning panel while the walk runs: it shows each finding and
// leaves its proposal to the walk.  `events` counts DoEvents; `on_events`
// is a handler run in it.  With `empty_list` the panel takes the
// alternatives away as it shows them, as a host that consumed them would.
class WalkUi : public host::Ui {
 public:
  std::vector<std::string> shown;  // "message [word] alternatives"
  int events = 0;
  std::function<void()> on_events;
  bool empty_list = false;

  void Show() override {
    std::string line = zungl.lb_mens + " [" + zungl.tx_palerr + "]";
    for (const std::string& alt : zungl.ls_alt) line += " " + alt;
    shown.push_back(line);
    if (empty_list) zungl.ls_alt.clear();
  }
  void ProcessEvents() override {
    ++events;
    if (on_events) on_events();
  }
};

struct Shared {
  Shared() {
    zungl = host::Zungl();
    zungl.dtractual = zungl.dtrcasval;
    zungen::ini();
    zuncorr::ini();
    zunloc::ini();
  }
};

class CheckingTest : public ::testing::Test, private Shared {
 protected:
  CheckingTest() : previous_(host::CurrentUi()) { host::SetUi(&ui_); }
  ~CheckingTest() override { host::SetUi(previous_); }

  // A translated document ("[word]" the cursor), the loop guard's history
  // and funcorract cleared as the host does before a walk.
  void Load(std::string_view text) {
    host_.Load(text);
    host::SetUi(&ui_);
    ui_ = WalkUi();
    zungen::PalTextIni();
    zungl.funcorract = 0;
  }
  // TrCorr2(CTV_ACTIVAR) until it answers NO; the number of SI answers.
  int WalkToTheEnd() {
    int stops = 0;
    while (TrCorr2(host::CTV_ACTIVAR) == SI) {
      if (++stops > 20) break;  // a walk that never ends
    }
    return stops;
  }

  testing_host::FixtureTables tables_{{"d_metabas_IdMeta", kWalkMetaBas}, {"d_metaflex_IdMetaFlex", kWalkMetaFlex}};
  testing_host::TestHost host_;
  WalkUi ui_;
  host::Ui* previous_;
};

TEST_F(CheckingTest, EachFindingIsPutRightAtOnce) {
  const struct {
    std::string_view text, want;
    std::vector<std::string> shown;
  } kCases[] = {
      {"el mercat i la escola nova", "el mercat i l'escola nova",
       {"ús incorrecte de l'apòstrof [la escola] 1.l'escola"}},
      // Agreement, found only here: the run is written as the check gave it.
      {"la casa bonic", "la casa bonica", {"Error de concordança [la casa bonic] 1.la casa bonica"}},
      {"La casa Nou", "La casa Nova", {"Error de concordança [La casa Nou] 1.La casa Nova"}},
      {"la escola bonic i el mercat", "l'escola bonica i el mercat",
       {"ús incorrecte de l'apòstrof [la escola] 1.l'escola",
        "Error de concordança [l'escola bonic] 1.l'escola bonica"}},
      {"a el mercat", "al mercat", {"Error de contracció [a el] 1.al"}},
      // The contraction takes the preposition's letter case, not the article's.
      {"treballa a El Mercat", "treballa al Mercat", {"Error de contracció [a El] 1.al"}},
      {"A el mercat", "Al mercat", {"Error de contracció [A el] 1.Al"}},
      // A punctuation mark gets the contraction check alone.
      {"el mercat , la escola", "el mercat , l'escola",
       {"ús incorrecte de l'apòstrof [la escola] 1.l'escola"}},
      // An unrecognised word passes with no warning of its own.
      {"xyzzy de home", "xyzzy d'home", {"ús incorrecte de l'apòstrof [de home] 1.d'home"}},
      {"el mercat i la casa nova", "el mercat i la casa nova", {}},
      // The syntax rules, at every level.
      {"la casa a que va", "la casa a què va", {"Error de sintaxi [a que ] 1.a què"}},
      {"", "", {}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    Load(c.text);
    EXPECT_EQ(static_cast<int>(c.shown.size()), WalkToTheEnd());
    EXPECT_EQ(c.want, host_.Render());
    EXPECT_EQ(c.shown, ui_.shown);
    EXPECT_TRUE(zungl.tx_pal.empty());
    EXPECT_TRUE(zungl.ls_alt.empty());
  }
}

// With optma the capitals are put right too, whatever the master switch of
// the option checks says.
TEST_F(CheckingTest, CapitalsWithOptma) {
  Load("el mercat . la casa");
  EXPECT_EQ(0, WalkToTheEnd());
  zungl.optma = true;
  Load("el mercat . la casa");
  EXPECT_EQ(2, WalkToTheEnd());
  EXPECT_EQ("El mercat . La casa", host_.Render());
}

// The option checks run by their own options, whatever the master switch
// of the option checks says.
TEST_F(CheckingTest, OptionChecksByTheirOwnOptions) {
  const struct {
    bool optdemostra, optopconfig;
    std::string_view want;
  } kCases[] = {
      {true, false, "este mercat"},
      {true, true, "este mercat"},
      {false, false, "aquest mercat"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::to_string(c.optdemostra) + std::to_string(c.optopconfig));
    zungl.optdemostra = c.optdemostra;
    zungl.optopconfig = c.optopconfig;
    Load("aquest mercat");
    EXPECT_EQ(c.want == "aquest mercat" ? 0 : 1, WalkToTheEnd());
    EXPECT_EQ(c.want, host_.Render());
  }
}

TEST_F(CheckingTest, OneCallStopsAtTheFindingAndTheNextRunsToTheEnd) {
  Load("el mercat i la escola nova");
  EXPECT_EQ(std::optional<bool>(SI), TrCorr2(host::CTV_ACTIVAR));
  EXPECT_EQ("el mercat i l'escola nova", host_.Render());
  const int events = ui_.events;
  EXPECT_EQ(std::optional<bool>(NO), TrCorr2(host::CTV_ACTIVAR));
  EXPECT_EQ("el mercat i l'escola nova", host_.Render());
  EXPECT_EQ(4, lspals.ipa);  // the cursor on the last word
  EXPECT_EQ(events + 2, ui_.events) << "DoEvents after each word that passed, the last one too";
}

TEST_F(CheckingTest, AStopRequestFromAHandlerEndsTheWalkBeforeTheNextWord) {
  const struct {
    std::string_view text;
    int after;  // the handler asks to stop at this DoEvents
    std::optional<bool> answer;
    std::string_view want;  // the list with the cursor; the error after the stop stays
  } kCases[] = {
      // Stopped on "la" (word 3): it is not checked, and the closing step,
      // with nothing to write, moves on.
      {"el mercat i la escola nova", 3, SI, "el mercat i la [escola] nova"},
      {"el mercat i la escola nova", 4, SI, "el mercat i la escola [nova]"},
      // Stopped on the last word: the cursor stays there.
      {"el mercat la escola", 3, NO, "el mercat la [escola]"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.text) + " " + std::to_string(c.after));
    Load(c.text);
    // A proposal left in the panel by an earlier finding is never written.
    zungl.tx_pal = "vell";
    zungl.ls_alt = {"1.vell"};
    ui_.on_events = [this, after = c.after] {
      if (ui_.events == after) {
        EXPECT_FALSE(TrCorr2(host::CTV_CANCELAR).has_value());
      }
    };
    EXPECT_EQ(c.answer, TrCorr2(host::CTV_ACTIVAR));
    EXPECT_EQ(c.want, host_.Render(true));
    EXPECT_EQ(host::CTV_CANCELAR, _TrCorr2_estado);
    EXPECT_TRUE(ui_.shown.empty());
  }
}

TEST_F(CheckingTest, ModesOtherThanWalking) {
  Load("el [mercat] la escola");
  // A stop request outside a walk moves nothing; the next walk overwrites it.
  EXPECT_FALSE(TrCorr2(host::CTV_CANCELAR).has_value());
  EXPECT_EQ("el [mercat] la escola", host_.Render(true));
  EXPECT_EQ(std::optional<bool>(SI), TrCorr2(host::CTV_ACTIVAR));
  EXPECT_EQ("el mercat l'escola", host_.Render());
  // Any other mode checks nothing and closes at once: one word on.
  Load("el la [escola] nova");
  EXPECT_EQ(std::optional<bool>(SI), TrCorr2(7));
  EXPECT_EQ("el la escola [nova]", host_.Render(true));
  EXPECT_EQ(7, _TrCorr2_estado);
  EXPECT_TRUE(ui_.shown.empty());
  // A cursor outside the list: NO at once.
  Load("la escola");
  lspals.ipa = 5;
  EXPECT_EQ(std::optional<bool>(NO), TrCorr2(host::CTV_ACTIVAR));
  EXPECT_EQ("la escola", host_.Render());
  EXPECT_EQ(0, ui_.events);
}

TEST_F(CheckingTest, TrCoSubsWritesTheProposalOnce) {
  const struct {
    std::string_view tx_pal;
    std::vector<std::string> ls_alt;
    int code;
    std::string_view want;  // the list with the cursor
    bool answer;
  } kCases[] = {
      {"casa", {"1.cosa"}, host::CORR_GUION, "ell [Casa] nova", SI},  // tx_pal first, in the word's case
      {"", {"1.cosa [gloss]", "2.cusa"}, host::CORR_GUION, "ell [Cosa] nova", SI},
      {"", {"1.cosa"}, host::CORR_APOSTROFE, "ell [cosa] nova", SI},  // written as given
      {"", {"1.cosa"}, host::CORR_USO_MAYUSCULAS, "ell [cosa] nova", SI},
      {"  ", {"1.cosa"}, host::CORR_GUION, "ell Cassa [nova]", SI},  // blanks: nothing to write
      {"", {" 1.cosa"}, host::CORR_GUION, "ell Cassa [nova]", SI},
      {"", {}, host::CORR_GUION, "ell Cassa [nova]", SI},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.tx_pal) + "|" + (c.ls_alt.empty() ? "" : c.ls_alt[0]));
    Load("ell [Cassa] nova");
    zungen::DamePalabra(0);
    zuncorr::CoInfCompl();
    zungl.tx_pal = std::string(c.tx_pal);
    zungl.ls_alt = c.ls_alt;
    zungl.funcorract = c.code;
    EXPECT_EQ(c.answer, TrCoSubs());
    EXPECT_EQ(c.want, host_.Render(true));
    EXPECT_TRUE(zungl.tx_pal.empty());
    EXPECT_TRUE(zungl.ls_alt.empty());
  }
  // Nothing to write at the last word: NO, the cursor stays.
  Load("ell [Cassa]");
  EXPECT_EQ(NO, TrCoSubs());
  EXPECT_EQ("ell [Cassa]", host_.Render(true));
}

TEST_F(CheckingTest, TheApostropheWalkChecksEveryWordOnce) {
  const struct {
    std::string_view text;
    bool empty_list;  // the host takes the alternatives away: no proposal
    std::string_view want;
    std::size_t shown;
  } kCases[] = {
      {"[la] escola i de home", false, "l'escola i d'home", 2},
      {"la [escola] i de home", false, "l'escola i d'home", 2},  // the word under the cursor first
      // Without a proposal the word after the finding is still checked.
      {"la escola l'casa", true, "la escola l'casa", 2},
      {"la escola", true, "la escola", 1},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    Load(c.text);
    ui_.empty_list = c.empty_list;
    zungen::DamePalabra(0);
    zuncorr::CoInfCompl();
    _TrCorr_estado = host::TRC_CORR;
    int steps = 0;
    while (TrCorr() == SI && ++steps < 50) {
    }
    EXPECT_EQ(c.want, host_.Render());
    EXPECT_EQ(c.shown, ui_.shown.size());
    EXPECT_EQ(host::TRC_OTRAPAL, _TrCorr_estado);
    EXPECT_EQ(NO, TrCorr()) << "the walk stays ended";
  }
  // A state the walk never sets ends it rather than answer SI for ever.
  Load("la escola");
  _TrCorr_estado = 0;
  EXPECT_EQ(NO, TrCorr());
  EXPECT_EQ("la escola", host_.Render());
  _TrCorr_estado = host::TRC_CORR;
}

}  // namespace
}  // namespace zuntrad
