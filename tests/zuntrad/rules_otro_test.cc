#include "zuntrad/rules_otro.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "host/constants.h"
#include "host/wordlist.h"
#include "host/zungl.h"
#include "idiom_dictionary.h"

namespace zuntrad {
namespace {

using host::NO;
using host::SI;

class OtroRuleTest : public testing::IdiomDictionaryTest {};

// After a preposition the article comes in; elsewhere the word is handed on
// to its doubtful-word row, which this dictionary lacks.
TEST_F(OtroRuleTest, OtroAfterAPrepositionTakesTheIndefiniteArticle) {
  const struct {
    std::string_view text, want;
    bool applied;
  } kCases[] = {
      {"en [otro] coche", "en un [altre] coche", SI},
      {"amb [otra] casa", "amb una [altra] casa", SI},
      {"AMB [OTRA] CASA", "AMB UNA [ALTRA] CASA", SI},
      {"a [Otro]", "a Un [altre]", SI},
      {"per a [otro]", "per a un [altre]", SI},
      {"des de [otra] casa", "des d'una [altra] casa", SI},  // de of a translation: elided
      {"DES DE [OTRO]", "DES D'UN [ALTRE]", SI},
      {"el [otro] coche", "el [otro] coche", NO},   // an article: the doubtful word's row
      {"al [otro] coche", "al [otro] coche", NO},   // a contraction holds the article
      {"[otro] coche", "[otro] coche", NO},         // nothing before
      {"en [otros] coches", "en [otros] coches", NO},  // the plural altres takes none
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    Load(c.text);
    EXPECT_EQ(c.applied, TrReOtro());
    EXPECT_EQ(c.want, host_.Render(true));
  }
}

// otros, otras before a number with no determiner before them: some more
// of them, with the indefinite article; after de, elided.
TEST_F(OtroRuleTest, OtrosBeforeANumberTakeTheIndefiniteArticle) {
  const struct {
    std::string_view text, want;
    bool applied;
  } kCases[] = {
      {"[otros] 2 libros", "uns [altres] 2 libros", SI},
      {"[Otras] 20 horas", "Unes [altres] 20 horas", SI},
      {"a [otros] 3", "a uns [altres] 3", SI},
      {"de [otras] 3 casas", "d'unes [altres] 3 casas", SI},
      {"los [otros] 2", "los [otros] 2", NO},         // an article: els altres dos
      {"[otros] libros", "[otros] libros", NO},       // no number: altres llibres
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    Load(c.text);
    EXPECT_EQ(c.applied, TrReOtros());
    EXPECT_EQ(c.want, host_.Render(true));
  }
}

// cap of ningún takes no article before altre; cap of hacia is a
// preposition like the others.
TEST_F(OtroRuleTest, OtroAfterCapOfNingunTakesNoArticle) {
  const struct {
    std::string_view text;
    std::string source;
    std::string_view want;
  } kCases[] = {
      {"cap [otro] camino", "ningún", "cap [altre] camino"},
      {"cap [otra] casa", "ninguna", "cap [altra] casa"},
      {"cap [otro] lado", "hacia", "cap un [altre] lado"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.source);
    Load(c.text);
    host::lspals.colTx[0].palori = c.source;
    EXPECT_EQ(SI, TrReOtro());
    EXPECT_EQ(c.want, host_.Render(true));
  }
}

}  // namespace
}  // namespace zuntrad
