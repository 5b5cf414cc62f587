#include "zuntrad/rules_nada_algo.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "host/constants.h"
#include "host/zungl.h"
#include "idiom_dictionary.h"

namespace zuntrad {
namespace {

using host::NO;
using host::SI;
using host::zungl;

class NadaAlgoRulesTest : public testing::IdiomDictionaryTest {};

// The dictionary here holds no row of nada and none of the verbs of liking
// or of state (the imported tables' tests have those): what is left is
// bien and mal after it, and the word handed on where nothing grades it.
TEST_F(NadaAlgoRulesTest, NadaBeforeBienOrMalIsGensAndOtherwiseHandedOn) {
  const struct {
    std::string_view text, want;
    bool applied;
  } kCases[] = {
      {"no [nada] mal", "no [gens] mal", SI},
      {"[Nada] bien", "[Gens] bien", SI},
      {"[NADA] MAL", "[GENS] MAL", SI},
      {"no [nada] .", "no [nada] .", NO},         // no doubtful-word row here: nothing written
      {"[nada] casa", "[nada] casa", NO},
      {"[nada] malo", "[nada] malo", NO},        // the adjective: only the verb before grades it
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    Load(c.text);
    EXPECT_EQ(c.applied, TrReNada());
    EXPECT_EQ(c.want, host_.Render(true));
  }
}

// Algo is a degree before "de" and before más or menos and a word of
// quality; a thing elsewhere (the verbs of state are not in this dictionary).
TEST_F(NadaAlgoRulesTest, AlgoIsUnaMicaWhereItIsADegreeAndAlgunaCosaElsewhere) {
  const struct {
    std::string_view text, want;
  } kCases[] = {
      {"[algo] de", "una [mica] de"},
      {"[Algo] de", "Una [mica] de"},
      {"[algo] casa", "alguna [cosa] casa"},
      {"[ALGO] .", "ALGUNA [COSA] ."},
      {"[algo]", "alguna [cosa]"},              // the last word
      {"[algo] más bonito", "una [mica] más bonito"},
      {"[algo] más .", "alguna [cosa] más ."},  // más with nothing to grade
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    Load(c.text);
    EXPECT_EQ(SI, TrReAlgo());
    EXPECT_EQ(c.want, host_.Render(true));
  }
}

}  // namespace
}  // namespace zuntrad
