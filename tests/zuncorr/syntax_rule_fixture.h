// The world of the syntax rules' tests: the checker's test host, the shipped
// weak-pronoun tables, and one row of a rule's table of cases checked from
// the rule's answer to the text once its alternative is accepted.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "checker_fixture.h"
#include "fixture_tables.h"
#include "host/constants.h"
#include "host/zungl.h"
#include "zuncorr/apply_choice.h"
#include "zuncorr/window.h"
#include "zungen/cursor.h"

namespace zuncorr::testing {

// What a rule reports on a text whose current word is marked [word], and the
// text once its alternative is accepted.
struct RuleCase {
  std::string_view text;
  bool (*rule)();
  std::string_view shown;  // "" when there is no finding
  std::string_view alternative;
  int fin, numpals;
  std::string_view applied;
  std::string_view message = "Error de sintaxi";
};

class SyntaxRuleTest : public CheckerTest {
 protected:
  // Loads the text with its window on the marked word.
  void Window(std::string_view text) {
    host_.Load(text);
    host_.ui().Reset();
    zungen::DamePalabra(0);
    CoInfCompl();
    host::zungl.sustfrfin = -7;  // what an earlier check left
  }

  // Runs the rule of the row on its text, checks what it reported and
  // accepts the alternative.
  void ExpectRule(const RuleCase& c) {
    SCOPED_TRACE(c.text);
    Window(c.text);
    host::zungl.funcorract = host::CORR_REGLAS;  // as CoRe leaves it
    const bool reported = !c.shown.empty();
    EXPECT_EQ(reported ? host::NO : host::SI, c.rule());
    EXPECT_EQ(host::CORR_REGLAS, host::zungl.funcorract);  // a rule never sets it
    if (!reported) {
      EXPECT_TRUE(host_.ui().shown().empty());
      EXPECT_EQ(0, host::zungl.sustfrnumpals);
      EXPECT_EQ("", host::zungl.sustfrcorr);
      EXPECT_EQ(-7, host::zungl.sustfrfin);  // kept
      return;
    }
    ASSERT_EQ(1u, host_.ui().shown().size());
    const testing_host::Shown& s = host_.ui().shown()[0];
    EXPECT_EQ(c.message, s.lb_mens);
    EXPECT_EQ(c.shown, s.tx_palerr);
    EXPECT_EQ(std::vector<std::string>{"1." + std::string(c.alternative)}, s.ls_alt);
    EXPECT_EQ(c.fin, host::zungl.sustfrfin);
    EXPECT_EQ(c.numpals, host::zungl.sustfrnumpals);
    EXPECT_EQ(host::CORR_REGLAS, s.finding.code);
    SubstituirPalabra(c.alternative);
    EXPECT_EQ(c.applied, host_.Render());
  }

  std::string pron_ = testing_host::ReadShipped(ZUN_PRONOUN_DATA "/pron.txt");
  std::string pronerr_ = testing_host::ReadShipped(ZUN_PRONOUN_DATA "/pronerr.txt");
};

}  // namespace zuncorr::testing
