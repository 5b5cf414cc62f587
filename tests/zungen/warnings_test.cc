/*
 * Tests how a warning is kept with PostAviso(NO, ...) and shown later with PostAviso(SI, ...), and
 * how entries of the alternatives list are numbered and taken apart. The fixture binds fakes to
 * the late-bound show routines; they record each call in g_calls and then open the test host's
 * window, so a test can check both the routine chosen and what the window held. The kept warning
 * lives in the global zungl, with papalerr telling whether there is one, so state must be reset
 * between tests.
 */
#include "zungen/warnings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/constants.h"
#include "host/errors.h"
#include "test_host.h"
#include "zungen/loop_guard.h"

namespace zungen {
namespace {

using host::NO;
using host::SI;
using host::zungl;

// What a show double was called with.
struct Call {
  // Calls are built by position, so the order of these fields matters: the five texts, then Id and
  // flex.
  std::string fn, pal, mensaje, alternativa, idbas;
  long long Id = 0;
  int flex = 0;
  friend bool operator==(const Call&, const Call&) = default;
};
std::vector<Call> g_calls;
bool g_show_fails = false;

// Shows as the checker does: the alternative numbered in ls_alt, the word,
// then the host's warning window.
void Show(Call call, std::string_view alternative) {
  // Fails before anything is listed or recorded, so a failed show leaves no trace in g_calls.
  if (g_show_fails) throw host::ScriptError("warning window failed");
  // The label is made before the entry is added, so an empty list gives the first alternative 1
  // and not 2.
  if (!alternative.empty()) zungl.ls_alt.push_back(NumEnLista() + std::string(alternative));
  zungl.lb_mens = call.mensaje;
  zungl.tx_palerr = call.pal;
  // The call is moved away only after its message and word have been copied to the host.
  g_calls.push_back(std::move(call));
  host::lspals.PrAuCtvShow();
}
void FakeAvisoGeneral(std::string_view pal, std::string_view mensaje, std::string_view alternativa) {
  Show({"AvisoGeneral", std::string(pal), std::string(mensaje), std::string(alternativa), "", 0, 0},
       alternativa);
}
// This routine is given no alternative, so the record leaves that field empty and a fixed text
// goes into the list.
void FakeCoAvisoPalNoReconocida(std::string_view pal, std::string_view mensaje,
                                std::string_view idbas, long long Id, int flex) {
  Show({"CoAvisoPalNoReconocida", std::string(pal), std::string(mensaje), "", std::string(idbas),
        Id, flex},
       "alternativa");
}

// With SI the other arguments are only fillers: what is shown comes from the warning kept before.
void ShowKept() { PostAviso(SI, "", "", "", "", 0, 0); }

class PostAvisoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    host_.Load("[pal]");
    // An empty papalerr means nothing is kept; without this a warning left by one test could be
    // shown in the next.
    zungl.papalerr.clear();
    g_calls.clear();
    g_show_fails = false;
    late.AvisoGeneral.Bind(FakeAvisoGeneral);
    late.CoAvisoPalNoReconocida.Bind(FakeCoAvisoPalNoReconocida);
  }
  void TearDown() override {
    // The bindings outlive the fixture, so the fakes are taken out again.
    late.AvisoGeneral.Bind(nullptr);
    late.CoAvisoPalNoReconocida.Bind(nullptr);
  }
  testing_host::TestHost host_;
};

TEST_F(PostAvisoTest, ShowingWithNothingKeptDoesNothing) {
  zungl.pamens = "m";
  ShowKept();
  EXPECT_TRUE(g_calls.empty());
  EXPECT_TRUE(host_.ui().shown().empty());
  EXPECT_EQ("m", zungl.pamens);
}

TEST_F(PostAvisoTest, OnlyTheLastKeptWarningIsShownOnce) {
  PostAviso(NO, "aixó", "Castellanisme", "això", "", 0, 0);
  // There is one slot: this second warning replaces the first, which is never shown.
  PostAviso(NO, "mi", "ús incorrecte de pronoms", "em", "", 0, 0);
  EXPECT_TRUE(g_calls.empty());  // keeping shows nothing
  ShowKept();
  ASSERT_EQ(1u, g_calls.size());
  // Comparing whole records also checks the routine: a warning with an alternative goes through
  // AvisoGeneral.
  EXPECT_EQ((Call{"AvisoGeneral", "mi", "ús incorrecte de pronoms", "em", "", 0, 0}), g_calls[0]);
  ASSERT_EQ(1u, host_.ui().shown().size());
  EXPECT_EQ(std::vector<std::string>{"1.em"}, host_.ui().shown()[0].ls_alt);
  // The slot is empty; the rest of the shown warning stays.
  EXPECT_EQ("", zungl.papalerr);
  EXPECT_EQ("ús incorrecte de pronoms", zungl.pamens);
  EXPECT_EQ("em", zungl.papalalt);
  // A second show finds papalerr empty and adds no call, though the message and alternative are
  // still there.
  ShowKept();
  EXPECT_EQ(1u, g_calls.size());
}

TEST_F(PostAvisoTest, TheFindingsMarkGoesWithTheKeptWarning) {
  host_.Load("me [agrada] molt");
  // The mark {0, 2} comes out below as the covered text "me agrada", the first two words loaded.
  zungl.finding = {0, 2, "CoPronoms", host::CORR_USO_PRON};  // as the check marks it
  PostAviso(NO, "me agrada", "ús incorrecte de pronoms", "m'agrada", "", 0, 0);
  // Keeping moves the mark out of zungl.finding, so another finding shown in between cannot pick
  // it up; showing puts it back for the window.
  EXPECT_FALSE(zungl.finding.marked()) << "kept, not shown: nothing is marked meanwhile";
  ShowKept();
  ASSERT_EQ(1u, host_.ui().shown().size());
  EXPECT_EQ("me agrada", host_.ui().shown()[0].covered);
  EXPECT_EQ("CoPronoms", host_.ui().shown()[0].finding.check);
  EXPECT_EQ(host::CORR_USO_PRON, host_.ui().shown()[0].finding.code);
  EXPECT_FALSE(zungl.finding.marked()) << "shown: the mark is spent";

  // A warning kept without a mark is shown without one, whatever came before.
  zungl.finding = {1, 1, "CoApostrofe", host::CORR_APOSTROFE};
  // This window is number 1 in shown() and uses up the new mark, so the warning kept next is
  // number 2 and has none.
  host::lspals.PrAuCtvShow();  // another finding, shown at once
  PostAviso(NO, "aixó", "Castellanisme", "això", "", 0, 0);
  ShowKept();
  ASSERT_EQ(3u, host_.ui().shown().size());
  EXPECT_FALSE(host_.ui().shown()[2].finding.marked());
}

// An empty alternative selects the other routine, which gets the column name, Id and flexion to
// look up forms by.
TEST_F(PostAvisoTest, WithoutAlternativeTheDictionaryFormsAreOffered) {
  PostAviso(NO, "casas", "Castellanisme", "", "IdOri", 1234, host::FLX_FPLU);
  ShowKept();
  ASSERT_EQ(1u, g_calls.size());
  EXPECT_EQ((Call{"CoAvisoPalNoReconocida", "casas", "Castellanisme", "", "IdOri", 1234,
                  host::FLX_FPLU}),
            g_calls[0]);
  EXPECT_EQ("", zungl.papalerr);
  EXPECT_EQ("IdOri", zungl.paidbas);
  EXPECT_EQ(1234, zungl.paid);
  EXPECT_EQ(host::FLX_FPLU, zungl.paflex);
}

// The slot is emptied only after the show routine returns, so an exception leaves the warning in
// place and a later show can succeed.
TEST_F(PostAvisoTest, AFailedShowKeepsTheWarning) {
  PostAviso(NO, "aixó", "Castellanisme", "això", "", 0, 0);
  g_show_fails = true;
  EXPECT_THROW(ShowKept(), host::ScriptError);
  EXPECT_EQ("aixó", zungl.papalerr);
  g_show_fails = false;
  ShowKept();
  // One call, not two: the failed attempt threw before it was recorded.
  EXPECT_EQ(1u, g_calls.size());
}

TEST_F(PostAvisoTest, AWarningKeptInOneRunIsNotShownInTheNext) {
  PostAviso(NO, "aixó", "Castellanisme", "això", "", 0, 0);
  // Starting a run empties papalerr, so the show that follows finds nothing.
  PalTextIni();  // the next run starts
  ShowKept();
  EXPECT_TRUE(g_calls.empty());
  EXPECT_EQ("", zungl.papalerr);
}

TEST(NumEnListaTest, NumbersTheFirstNineEntries) {
  const struct { std::size_t entries; std::string_view want; } kCases[] = {
      {0, "1."}, {1, "2."}, {8, "9."}, {9, ""}, {12, ""}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.entries);
    // Only the size of the list matters: the label is that size plus one, so 8 entries give "9."
    // and 9 or more give none.
    zungl.ls_alt.assign(c.entries, "x");
    EXPECT_EQ(c.want, NumEnLista());
  }
  zungl.ls_alt.clear();
}

// Only a leading number label is cut, and only once: "5.3.5" gives "3.5", while "etc." keeps its
// point. The gloss runs from the bracket after the word to the closing one, or to the end.
TEST(DamePalEnListaTest, TakesAnEntryApart) {
  const struct { std::string_view entry, word, gloss, why; } kCases[] = {
      {"2.casa [habitatge]", "casa", "habitatge", "numbered, with a gloss"},
      {"2.casa [habitatge", "casa", "habitatge", "no closing bracket: gloss to the end"},
      {"1.casa [ lloc ]", "casa", " lloc ", "the gloss is not trimmed"},
      {"1.casa", "casa", "", "no gloss"},
      {"3.casa  \t", "casa", "", "blanks after the word"},
      {"casa [habitatge]", "casa", "habitatge", "unnumbered (tenth or later)"},
      {"etc. [etcètera]", "etc.", "etcètera", "unnumbered abbreviation keeps its point"},
      {"casa [hab. o lloc]", "casa", "hab. o lloc", "a point in the gloss"},
      {"4.Sr. [senyor]", "Sr.", "senyor", "numbered: only the label's point is cut"},
      {"5.3.5", "3.5", "", "a number after the label"},
      {"6.de debò [seriosament]", "de debò", "seriosament", "a group of words"},
      {"7.a]b [c]", "a]b", "c", "a ']' before the '[' belongs to the word"},
      {"\tcasa", "casa", "", "a leading tab is white space, not a blank"},
      {"", "", "", "the empty entry"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.why);
    ByRef t;
    // The cell starts with a text, so a case with an empty gloss proves that the cell is
    // overwritten.
    t.a({"before"});
    EXPECT_EQ(c.word, DamePalEnLista(c.entry, &t));
    EXPECT_EQ(c.gloss, t.Unpack<1>()[0].Text());
    EXPECT_EQ(c.word, DamePalEnLista(c.entry));  // the same without a cell
  }
}

// Unlike the empty entry, which sets the gloss to empty, an entry with a leading blank returns
// before the cell is written.
TEST(DamePalEnListaTest, ALeadingBlankGivesNoWordAndLeavesTheCell) {
  ByRef t;
  t.a({"before"});
  EXPECT_EQ("", DamePalEnLista(" 1.casa [habitatge]", &t));
  EXPECT_EQ("before", t.Unpack<1>()[0].Text());
}

}  // namespace
}  // namespace zungen
