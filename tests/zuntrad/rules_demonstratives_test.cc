/*
 * Checks how Spanish demonstratives come out in Catalan, which depends on two settings in the
 * global zungl: the variety in modalitat and, outside the central one, the flag optdemostra. The
 * first two tests set these and then compare the whole translation through Translated. The last
 * calls TrReEsteEtc directly on a loaded text, to see its answer and that the words stay as they
 * were.
 */
#include <gtest/gtest.h>

#include <string>

#include "host/constants.h"
#include "host/zungl.h"
#include "rules_fixture.h"
#include "utf8.h"
#include "zuntrad/rules_demonstratives.h"

namespace zuntrad {
namespace {

using host::NO;
using host::SI;
using host::zungl;
using testing_host::Shown;

class DemonstrativesTest : public testing::RulesTest {};

TEST_F(DemonstrativesTest, EachFormByVarietyAndOption) {
  const struct {
    std::string spanish, central, own, literary;  // own: optdemostra set
  } kCases[] = {
      {"este", "aquest", "este", "aquest"},      {"éste", "aquest", "este", "aquest"},
      {"esta", "aquesta", "esta", "aquesta"},    {"ésta", "aquesta", "esta", "aquesta"},
      {"estos", "aquests", "estos", "aquests"},  {"éstos", "aquests", "estos", "aquests"},
      {"estas", "aquestes", "estes", "aquestes"}, {"éstas", "aquestes", "estes", "aquestes"},
      {"ese", "aquest", "eixe", "aqueix"},       {"ése", "aquest", "eixe", "aqueix"},
      {"esa", "aquesta", "eixa", "aqueixa"},     {"ésa", "aquesta", "eixa", "aqueixa"},
      {"esos", "aquests", "eixos", "aqueixos"},  {"ésos", "aquests", "eixos", "aqueixos"},
      {"esas", "aquestes", "eixes", "aqueixes"}, {"ésas", "aquestes", "eixes", "aqueixes"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(Shown(c.spanish));
    zungl.modalitat = "c";
    zungl.optdemostra = true;  // not read in the central variety
    EXPECT_EQ(c.central, Translated(c.spanish));
    zungl.modalitat = "v";
    EXPECT_EQ(c.own, Translated(c.spanish));
    // modalitat is still "v" from the step above, so the flag alone makes the difference here: ese
    // goes from eixe to aqueix.
    zungl.optdemostra = false;
    EXPECT_EQ(c.literary, Translated(c.spanish));
  }
}

TEST_F(DemonstrativesTest, TheEastAndTheLetterCase) {
  const struct {
    std::string text, modalitat;
    bool optdemostra;
    std::string want;
  } kCases[] = {
      {"esas casas", "v", true, "eixes cases"},
      {"Este libro", "c", false, "Aquest llibre"},
      {"ESAS casas", "v", false, "AQUEIXES cases"},
      {"el este", "c", false, "l'est"},  // the east, elided by the second pass
      {"el este", "v", true, "l'est"},
      {"el éste", "c", false, "l'aquest"},  // the pronoun, elided by the second pass
      {"la este", "c", false, "l'aquest"},
  };
  // Each row sets both fields, because zungl outlives the row: "Este libro" would otherwise run
  // with the "v" left by "esas casas".
  for (const auto& c : kCases) {
    SCOPED_TRACE(Shown(c.text));
    zungl.modalitat = c.modalitat;
    zungl.optdemostra = c.optdemostra;
    EXPECT_EQ(c.want, Translated(c.text));
  }
}

TEST_F(DemonstrativesTest, AWordOfAnotherDictionaryFormIsLeftToTheDictionary) {
  // The text itself is a form the rule translates in the first test, so the NO has to come from
  // the changed paldic entry.
  Load("[esos]");
  zungl.paldic(0) = "esotro";  // the step machine chose it by its text
  EXPECT_EQ(NO, TrReEsteEtc());
  EXPECT_EQ("[esos]", Rendered());
}

}  // namespace
}  // namespace zuntrad
