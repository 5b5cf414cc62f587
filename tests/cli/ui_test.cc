/*
 * Plays the part of a check against the prompt interfaces: a prompt is written into the fields of
 * the global host::zungl, Show() puts it up, and the answer is read back from the same global. By
 * the time a prompt has been answered, palsel holds the chosen text (empty when the word is kept)
 * and ctverr is back to NO. The callbacks where, on_show and on_answer have to be set before
 * Show(), because the prompt is answered inside that call. The global outlives each test, so a
 * test writes every field it depends on.
 */
#include "cli/ui.h"

#include <gtest/gtest.h>

#include <sstream>

#include "host/encoding.h"
#include "host/errors.h"
#include "host/zungl.h"
#include "utf8.h"

namespace cli {
namespace {

using testing_host::U8;

// Puts up a prompt as a check does: message, word, proposal, alternatives.
void PutUp(host::Ui& ui, std::string proposal, std::vector<std::string> alternatives,
           std::string message = "Paraula no reconeguda") {
  host::Zungl& z = host::zungl;
  z.lb_mens = std::move(message);
  z.tx_palerr = "cassa";
  z.tx_pal = std::move(proposal);
  z.ls_alt = std::move(alternatives);
  // A leftover value on purpose: the cases that keep the word expect palsel to be empty, which
  // holds only if answering overwrites what was there before.
  z.palsel = "old";
  ui.Show();
}

TEST(CurrentPromptTest, AlternativesLoseTheirLabelsAndGlosses) {
  host::Zungl& z = host::zungl;
  z.lb_mens = "Doblet";
  z.tx_palerr = "casa";
  z.tx_pal = "";
  z.ls_alt = {"1.casa [habitatge]", "2.caça", "  ", "llar"};  // the tenth entry on has no label
  const Prompt p = CurrentPrompt();
  // The entry of blanks vanishes from both lists, so glosses[i] still belongs to alternatives[i]:
  // four entries give three alternatives and three glosses, empty where an entry has no bracketed
  // part.
  EXPECT_EQ((std::vector<std::string>{"casa", "caça", "llar"}), p.alternatives);
  EXPECT_EQ((std::vector<std::string>{"habitatge", "", ""}), p.glosses);
  EXPECT_EQ("casa", DefaultAnswer(p));
}

TEST(TerminalUiTest, AnswersComeFromTheTerminal) {
  const struct {
    std::string typed;  // the lines the user types, UTF-8
    std::string proposal;
    std::string palsel;   // 8-bit
    bool applied;
    std::string_view why;
  } kCases[] = {
      {"\n", "casa", "casa", true, "Enter takes the proposal"},
      {"\n", "", "casa", true, "or the first alternative"},
      {"2\n", "casa", "caça", true, "a number an alternative"},
      {"7\n1\n", "casa", "casa", true, "a number out of range asks again"},
      {" k \n", "casa", "", false, "k keeps the word as written"},
      {U8(u8"caçar\n"), "casa", "caçar", true, "typed text replaces"},
      {"casa\r\n", "", "casa", true, "a CR LF line"},
  };
  // Each case offers the same two alternatives, casa and caça, so 1 and 2 are the valid numbers.
  // In the fourth case 7 is refused and the next line, 1, is read as a fresh answer.
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.why);
    std::istringstream in(c.typed);
    std::ostringstream out;
    TerminalUi ui(in, out);
    ui.where = [] { return std::string("t.txt:3:14"); };
    std::string applied;
    ui.on_answer = [&](const std::string& a) {
      applied = a;
      EXPECT_EQ(host::SI, host::zungl.ctverr) << "applied while the prompt is open";
    };
    PutUp(ui, c.proposal, {"casa", "caça"});  // answered before Show returns
    EXPECT_EQ(host::NO, host::zungl.ctverr);
    EXPECT_TRUE(host::zungl.ls_alt.empty()) << "the alternatives go with the prompt";
    EXPECT_TRUE(host::zungl.tx_pal.empty()) << "and so does the proposal";
    // Typed text arrives as UTF-8 while palsel is 8-bit, so the case of the typed word also proves
    // the conversion on the way in.
    EXPECT_EQ(c.palsel, host::zungl.palsel);
    EXPECT_EQ(c.applied ? c.palsel : "", applied);
  }
}

TEST(TerminalUiTest, ThePromptShowsTheWordAndNumberedAlternatives) {
  std::istringstream in("\n");
  std::ostringstream out;
  TerminalUi ui(in, out);
  ui.where = [] { return std::string("t.txt:3:14"); };
  PutUp(ui, "", {"1.casa [habitatge]", "2.caça"});  // labelled entries, as the checks add them
  const std::string shown = out.str();
  // The comparison stops after "2) " because the next word holds a ç: the literal here is 8-bit
  // and the output UTF-8, so that word is looked for separately through U8.
  EXPECT_TRUE(shown.starts_with("t.txt:3:14: Paraula no reconeguda [cassa]\n  1) casa [habitatge]\n  2) ")) << shown;
  EXPECT_NE(std::string::npos, shown.find(U8(u8"2) caça\n"))) << "shown in UTF-8";
  EXPECT_NE(std::string::npos, shown.find("[Enter] casa, [1-2] alternative")) << shown;
}

TEST(TerminalUiTest, QuittingOrEndOfInputEndsTheRun) {
  // The empty string gives a stream already at its end, which has to stop the run just as q does
  // instead of asking for ever.
  for (const std::string typed : {"q\n", ""}) {
    SCOPED_TRACE(typed);
    std::istringstream in(typed);
    std::ostringstream out;
    TerminalUi ui(in, out);
    EXPECT_THROW(PutUp(ui, "casa", {}), host::RunCancelled);
    // Show() is left by an exception here, yet the prompt must not stay marked as open for
    // whatever runs next.
    EXPECT_EQ(host::NO, host::zungl.ctverr);
  }
}

TEST(BatchUiTest, TakesTheProposalUnasked) {
  const struct {
    bool take;
    std::string proposal;
    std::vector<std::string> alternatives;
    std::string palsel;
    std::string log;
    std::string message = "Paraula no reconeguda";
  } kCases[] = {
      {true, "casa", {"caça"}, "casa", "t.txt:1:1: Paraula no reconeguda [cassa] (caça) -> casa\n"},
      {true, "", {"caça", "casa"}, "caça", "t.txt:1:1: Castellanisme [cassa] (caça | casa) -> caça\n", "Castellanisme"},
      // The alternatives of an unknown word are guesses, only offered.
      {true, "", {"caça", "casa"}, "", "t.txt:1:1: Paraula no reconeguda [cassa] (caça | casa) -> kept\n"},
      {true, "", {}, "", "t.txt:1:1: Paraula no reconeguda [cassa] -> kept\n"},
      {false, "casa", {}, "", "t.txt:1:1: Paraula no reconeguda [cassa] -> kept\n"},
  };
  // The second and third cases differ in their message alone: with no proposal, the first
  // alternative is taken for a Castellanisme and refused for an unknown word.
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.log);
    std::ostringstream log;
    BatchUi ui(&log);
    ui.take_answers = c.take;
    ui.where = [] { return std::string("t.txt:1:1"); };
    std::vector<Prompt> seen;
    ui.on_show = [&](const Prompt& p) { seen.push_back(p); };
    int applied = 0;
    ui.on_answer = [&](const std::string&) { ++applied; };
    PutUp(ui, c.proposal, c.alternatives, c.message);
    ui.ProcessEvents();  // nothing left open: answers nothing more
    ASSERT_EQ(1u, seen.size());
    // None of these alternatives has a bracketed gloss, so the expected list is one empty string
    // for each alternative.
    EXPECT_EQ((Prompt{c.message, "cassa", c.proposal, c.alternatives,
                      std::vector<std::string>(c.alternatives.size())}),
              seen[0]);
    EXPECT_EQ(host::NO, host::zungl.ctverr);
    EXPECT_EQ(c.palsel, host::zungl.palsel);
    EXPECT_EQ(c.palsel.empty() ? 0 : 1, applied);
    EXPECT_EQ(host::ToUtf8(c.log), log.str());  // shown in UTF-8
  }
}

// A rule's question writes no message (the words in question, the proposal,
// the choices): after a warning it shows none, not the warning's.
TEST(BatchUiTest, AQuestionAfterAWarningShowsNoMessage) {
  BatchUi ui;
  std::vector<Prompt> seen;
  ui.on_show = [&](const Prompt& p) { seen.push_back(p); };
  PutUp(ui, "casa", {});
  host::Zungl& z = host::zungl;
  // lb_mens is deliberately left alone, which is why PutUp, which writes it each time, is not used
  // for this second prompt.
  z.tx_palerr = "li agrada";
  z.tx_pal = "li agrada";
  z.ls_alt = {"1.li agrada", "2.l'agrada"};
  ui.Show();
  ASSERT_EQ(2u, seen.size());
  EXPECT_EQ("Paraula no reconeguda", seen[0].message);
  EXPECT_EQ("", seen[1].message);
  EXPECT_EQ("li agrada", seen[1].word);
  EXPECT_EQ((std::vector<std::string>{"li agrada", "l'agrada"}), seen[1].alternatives);
}

TEST(AppliedFindingsUiTest, ReportsWarningsAndPassesPromptsOn) {
  std::ostringstream log;
  BatchUi prompts;
  prompts.where = [] { return std::string("t.txt:1:1"); };
  std::vector<std::string> answered;
  prompts.on_answer = [&](const std::string& a) { answered.push_back(a); };
  AppliedFindingsUi ui(prompts, &log);
  host::Zungl& z = host::zungl;

  // A check's warning: reported, its alternative left for the walk to write.
  z.tx_pal.clear();
  z.ls_alt = {"1.l'escola"};
  z.lb_mens = "ús incorrecte de l'apòstrof";
  z.tx_palerr = "la escola";
  z.ctverr = host::NO;
  ui.Show();
  ui.ProcessEvents();
  EXPECT_EQ(host::ToUtf8("t.txt:1:1: ús incorrecte de l'apòstrof [la escola] -> l'escola\n"), log.str());
  // The label "1." is still there: the log shows the bare text, but the entry itself must reach
  // the walk unchanged.
  EXPECT_EQ(std::vector<std::string>{"1.l'escola"}, z.ls_alt);
  EXPECT_EQ(host::NO, z.ctverr) << "the walk does not wait";
  EXPECT_TRUE(answered.empty());
  // The message is used up by the report; were it left, the prompt below would pass for another
  // warning.
  EXPECT_EQ("", z.lb_mens);

  // A rule's prompt, which comes with no message: answered as the command's
  // Ui answers it, and not reported as a finding.
  z.tx_pal = "li";
  z.tx_palerr = "li";
  z.ls_alt = {"1.li", "2.el"};
  ui.Show();
  EXPECT_EQ(std::vector<std::string>{"li"}, answered);
  EXPECT_EQ("li", z.palsel);
  EXPECT_TRUE(z.ls_alt.empty());
  EXPECT_EQ(host::ToUtf8("t.txt:1:1: ús incorrecte de l'apòstrof [la escola] -> l'escola\n"), log.str());
}

}  // namespace
}  // namespace cli
