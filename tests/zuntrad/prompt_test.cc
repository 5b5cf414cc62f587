#include "zuntrad/prompt.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/constants.h"
#include "host/wordlist.h"
#include "host/zungl.h"
#include "test_host.h"

namespace zuntrad {
namespace {

using host::zungl;

// A host whose prompt returns only once the user has answered: ctverr is
// never left SI, so the prompt must not wait for events.
class AnsweringUi : public host::Ui {
 public:
  int events = 0;
  void Show() override { zungl.palsel = "resposta"; }
  void ProcessEvents() override { ++events; }
};

TEST(TrPidePalTest, ShowsProposalAndWordAndReturnsTheAnswer) {
  testing_host::TestHost host;
  const struct {
    std::string_view pal, paldu, answer, want_palerr;
  } kCases[] = {
      {"caseta", "casita", "casa", "casita"},
      {"caseta", "", "caseta", "caseta"},        // no word in question: the proposal is shown
      {"caseta", " ", "x", " "},                 // only the empty text falls back to the proposal
      {"caseta", "casita", "CASETA", "casita"},  // the answer comes back unchanged
      {"caseta", "casita", "", "casita"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.pal) + "|" + std::string(c.paldu) + "|" + std::string(c.answer));
    host.ui().Reset();
    host.Load("casita");
    zungl.ls_alt = {"1.caseta", "2.casa"};
    host.ui().Queue({std::string(c.answer)});
    EXPECT_EQ(c.answer, TrPidePal(c.pal, c.paldu));
    ASSERT_EQ(1u, host.ui().shown().size());
    EXPECT_EQ(c.pal, host.ui().shown()[0].tx_pal);
    EXPECT_EQ(c.want_palerr, host.ui().shown()[0].tx_palerr);
    EXPECT_EQ((std::vector<std::string>{"1.caseta", "2.casa"}), host.ui().shown()[0].ls_alt);
    EXPECT_EQ((std::vector<std::string>{"1.caseta", "2.casa"}), zungl.ls_alt);  // not touched
    EXPECT_EQ(host::NO, zungl.ctverr);
  }
}

TEST(TrPidePalTest, DoesNotWaitWhenThePromptReturnsAnswered) {
  AnsweringUi ui;
  host::Ui* previous = host::CurrentUi();
  host::SetUi(&ui);
  zungl.ctverr = host::NO;
  EXPECT_EQ("resposta", TrPidePal("caseta", ""));
  EXPECT_EQ(0, ui.events);
  host::SetUi(previous);
}

}  // namespace
}  // namespace zuntrad
