#include "zuntrad/doubtful_verbs.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "fixture_tables.h"
#include "host/constants.h"
#include "host/wordlist.h"
#include "host/zungl.h"
#include "test_host.h"
#include "zuncorr/window.h"
#include "zungen/cursor.h"

namespace zuntrad {
namespace {

using host::NO;
using host::SI;
using host::zungl;

// Rows with no translation, one (in its third column; of several words) and
// several (the second and the fourth, the fourth without a gloss).
constexpr std::string_view kVbDubt = R"(
{'PaClau': 'echa', 'Alt1': 'tira', 'Des1': 'lanzar', 'Alt2': 'fa fora', 'Des2': 'expulsar'}
{'PaClau': 'pega', 'Alt2': 'pega', 'Des2': ' golpear ', 'Alt4': 'enganxa'}
{'PaClau': 'quita', 'Alt3': 'treu', 'Des3': 'sacar'}
{'PaClau': 'saca', 'Alt1': 'treu de nou'}
{'PaClau': 'nada', 'Alt1': '  ', 'Alt2': None, 'Alt3': '', 'Des1': 'res'}
)";

class TrReVbDuTest : public ::testing::Test {
 protected:
  // Loads `text` ("[word]" the current word), with a stale entry left in the
  // list, runs the rule with `answer` queued (none: the prompt is
  // dismissed) and renders the list with the cursor.
  std::string Run(std::string_view text, std::optional<std::string> answer = std::nullopt) {
    host_.Load(text);
    host_.ui().Reset();
    zungen::DamePalabra(0);
    zuncorr::CoInfCompl();
    zungl.ls_alt = {"1.vell"};
    if (answer) host_.ui().Queue({*answer});
    handled_ = TrReVbDu();
    return host_.Render(true);
  }

  testing_host::FixtureTables tables_{{"d_vbdubt_PaClau", kVbDubt}};
  testing_host::TestHost host_;
  bool handled_ = NO;
};

TEST_F(TrReVbDuTest, OneTranslationIsWrittenUnasked) {
  const struct {
    std::string_view text, want;
  } kCases[] = {
      {"ell [quita] el", "ell [treu] el"},
      {"[Quita]", "[Treu]"},
      {"[QUITA]", "[TREU]"},
      {"la [saca] buida", "la treu de [nou] buida"},  // several words; the cursor on the last
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.want, Run(c.text));
    EXPECT_EQ(SI, handled_);
    EXPECT_TRUE(host_.ui().shown().empty());
  }
}

TEST_F(TrReVbDuTest, SeveralTranslationsAreOfferedAndTheAnswerWritten) {
  const struct {
    std::string_view text;
    std::optional<std::string> answer;
    std::string_view want, proposal, question;
    std::vector<std::string> offered;
  } kCases[] = {
      {"[echa]", "llença", "[llença]", "tira", "echa", {"1.tira [lanzar]", "2.fa fora [expulsar]"}},
      {"[Echa]", "Fa fora", "Fa [fora]", "Tira", "Echa", {"1.Tira [lanzar]", "2.Fa fora [expulsar]"}},
      // The answer is written as it comes back.
      {"[ECHA]", "tira", "[tira]", "TIRA", "ECHA", {"1.TIRA [lanzar]", "2.FA FORA [expulsar]"}},
      // The second and fourth columns, in that order; no gloss, no brackets.
      {"[pega]", "enganxa", "[enganxa]", "pega", "pega", {"1.pega [golpear]", "2.enganxa"}},
      // An empty answer keeps the word as written.
      {"ell [echa] pa", std::nullopt, "ell [echa] pa", "tira", "echa", {"1.tira [lanzar]", "2.fa fora [expulsar]"}},
      {"ell [echa] pa", "", "ell [echa] pa", "tira", "echa", {"1.tira [lanzar]", "2.fa fora [expulsar]"}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.text) + " / " + c.answer.value_or("(none)"));
    EXPECT_EQ(c.want, Run(c.text, c.answer));
    EXPECT_EQ(SI, handled_);
    ASSERT_EQ(1u, host_.ui().shown().size());
    const testing_host::Shown& shown = host_.ui().shown()[0];
    EXPECT_EQ(c.proposal, shown.tx_pal);
    EXPECT_EQ(c.question, shown.tx_palerr);
    EXPECT_EQ(c.offered, shown.ls_alt);
  }
}

TEST_F(TrReVbDuTest, AWordWithoutTranslationsIsLeftToTheDictionary) {
  // A form with pronouns after it (echa-lo, echa'l), whose row is the form's
  // alone, is left to the dictionary, which keeps the pronouns.
  for (const std::string_view text : {"[nada]", "[echar]", "[ech]", "[zzz]", "[echa-lo]", "[echa'l]"}) {
    SCOPED_TRACE(text);
    EXPECT_EQ(std::string(text), Run(text));
    EXPECT_EQ(NO, handled_);
    EXPECT_TRUE(host_.ui().shown().empty());
  }
}

}  // namespace
}  // namespace zuntrad
