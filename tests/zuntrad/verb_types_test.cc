#include "zuntrad/verb_types.h"

#include <gtest/gtest.h>

#include "host/constants.h"
#include "verb_fixture.h"

namespace zuntrad {
namespace {

using namespace host;
using testing_host::VerbFixture;

// Asks the target-side query about its cached analysis.
bool Compr(std::int64_t parteor, std::string_view p1, std::string_view p2, std::string_view p3,
           bool verp, std::int64_t maskgr, std::int64_t tipovb) {
  return TrVerTipoVbVal("--", parteor, p1, p2, p3, verp, maskgr, tipovb, TIPOVB_COMPR);
}

TEST(TrVerTipoVbTest, FiltersTheAnalysedVerb) {
  VerbFixture fixture;
  // "canten": present, 6th person, of cantar (TipoVb group 3, option 2).
  ASSERT_FALSE(TrVerTipoVbVal("canten", 0, "", "", "", NO, 0, 0, TIPOVB_INICIAR));
  const struct {
    std::int64_t parteor;
    std::string_view p1, p2, p3;
    bool verp;
    std::int64_t maskgr, tipovb;
    bool want;
    const char* why;
  } kCases[] = {
      {0, "", "", "", NO, 0, 0, SI, "no filter"},
      {0, "", "", "", SI, 0, 12345, SI, "no filter: verp and tipovb play no part"},
      {PART_VERB, "", "", "", SI, 0, 0, SI, "the whole Part"},
      {PART_VERBTR, "", "", "", SI, 0, 0, NO, "another whole Part"},
      {0, "PRI", "", "", SI, 0, 0, SI, "a prefix of the person code"},
      {0, "pri", "", "", SI, 0, 0, SI, "prefixes compare in upper case"},
      {0, "PRI6X", "", "", SI, 0, 0, NO, "a prefix longer than the code"},
      {0, "", VB_PRT, "", SI, 0, 0, NO, "an empty prefix never matches"},
      {0, VB_INF, VB_GER, "PRI", SI, 0, 0, SI, "any of the three"},
      {0, VB_INF, VB_GER, "", NO, 0, 0, SI, "none of them"},
      {0, VB_INF, "PRI", "", NO, 0, 0, NO, "one of them"},
      {0, "", "", "", SI, VB_GR3_MASK, VB_GR3 * VB_OP2, SI, "its option of group 3"},
      {0, "", "", "", SI, VB_GR3_MASK, VB_GR3 * VB_OP1, NO, "another option"},
      {0, "", "", "", SI, VB_GR1_MASK, VB_GR1 * VB_OP0, SI, "option 0 of another group"},
      {PART_VERB, "PRI", "", "", SI, VB_GR3_MASK, VB_GR3 * VB_OP2, SI, "all three filters"},
      {PART_VERB, "PRI", "", "", NO, VB_GR3_MASK, VB_GR3 * VB_OP2, NO, "one filter fails"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.why);
    EXPECT_EQ(c.want, Compr(c.parteor, c.p1, c.p2, c.p3, c.verp, c.maskgr, c.tipovb));
  }
  EXPECT_EQ("PRI6", _TrVerTipoVbVal_perspal);
  EXPECT_EQ("cantar", _TrVerTipoVbVal_infpal);
}

TEST(TrVerTipoVbTest, TheCacheHoldsTheLastAnalysingCall) {
  VerbFixture fixture;
  // As the module stands when it is loaded.
  _TrVerTipoVbVal_esvb = false;
  _TrVerTipoVbVal_perspal.clear();
  EXPECT_FALSE(Compr(0, "", "", "", NO, 0, 0));

  // Analyse and test at once, then ask again without analysing.
  EXPECT_TRUE(TrVerTipoVbVal("serveix", 0, "IMP", "", "", SI, 0, 0, TIPOVB_NORMAL));
  EXPECT_TRUE(TrVerTipoVbVal("taula", 0, "IMP", "", "", SI, 0, 0, TIPOVB_COMPR));  // pal unread
  EXPECT_TRUE(Compr(0, "", "", "", NO, VB_GR1_MASK, VB_GR1 * VB_OP1));

  // A word that is no verb: every later test answers NO.
  EXPECT_FALSE(TrVerTipoVbVal("taula", 0, "", "", "", NO, 0, 0, TIPOVB_NORMAL));
  EXPECT_FALSE(Compr(0, "", "", "", NO, 0, 0));
  EXPECT_EQ("IMP2", _TrVerTipoVbVal_perspal);  // kept from the last reading

  // The source-side query has a cache of its own.
  EXPECT_TRUE(TrVerTipoVbCas("cantaba", 0, "IMI", "", "", SI, 0, 0, TIPOVB_NORMAL));
  EXPECT_FALSE(Compr(0, "", "", "", NO, 0, 0));
  EXPECT_TRUE(TrVerTipoVbCas("--", 0, "", "", "", NO, VB_GR3_MASK, VB_GR3 * VB_OP2, TIPOVB_COMPR));
  // The same word, another language.
  EXPECT_FALSE(TrVerTipoVbVal("cantaba", 0, "", "", "", NO, 0, 0, TIPOVB_NORMAL));
  EXPECT_TRUE(TrVerTipoVbCas("cantaba", 0, "", "", "", NO, 0, 0, TIPOVB_NORMAL));
}

}  // namespace
}  // namespace zuntrad
