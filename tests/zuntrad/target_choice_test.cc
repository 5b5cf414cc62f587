#include "zuntrad/target_choice.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "fixture_tables.h"
#include "host/constants.h"
#include "host/errors.h"
#include "host/zungl.h"
#include "zungen/rset.h"

namespace zuntrad {
namespace {

using host::optaltres;
using host::optconvergent;
using host::optdialectal;
using host::optformal;
using host::optmoltformal;
using host::optpocformal;
using host::optstandard;
using host::zungl;

constexpr int kOther = 99;  // a level or register that is none of the known values

struct Lemma {
  int level, register_, id_meta;
};

struct Case {
  std::string_view name;  // also the group's key
  int optnoptimo, optnformal;
  std::vector<Lemma> rows;
  int want;       // position (from 1) of the row chosen
  int start = 1;  // position of the row the record set stands on
};

// The choice walks whatever record set it is given.  The groups are laid out
// in the source forms by form, where the primary key (IdOri, Flexio) puts the
// rows of one form in the order of Flexio: so the rows keep the order given
// here, whatever their IdMeta.
const std::vector<Case>& Cases() {
  static const std::vector<Case> cases = {
      {"single", optstandard, optformal, {{optstandard, optformal, 5}}, 1},
      // Under the standard level a dialectal and a convergent row keep each other out.
      {"dialectalfirst",
       optstandard,
       optformal,
       {{optdialectal, optformal, 1}, {optconvergent, optformal, 2}},
       1},
      {"convergentfirst",
       optstandard,
       optformal,
       {{optconvergent, optformal, 1}, {optdialectal, optformal, 2}},
       1},
      {"lowestid",
       optstandard,
       optformal,
       {{optstandard, optformal, 10},
        {optstandard, optformal, 8},
        {optstandard, optformal, 9},
        {optstandard, optformal, 7}},
       4},
      {"firstoftwolowest",
       optstandard,
       optformal,
       {{optstandard, optformal, 10}, {optstandard, optformal, 7}, {optstandard, optformal, 7}},
       2},
      // The formal register keeps the two others apart, whatever the IdMeta.
      {"registerkeeps",
       optstandard,
       optformal,
       {{optstandard, optpocformal, 10}, {optstandard, optmoltformal, 5}},
       1},
      // The level says keep: the register is not looked at.
      {"levelkeeps",
       optdialectal,
       optmoltformal,
       {{optdialectal, optpocformal, 1}, {optstandard, optmoltformal, 2}},
       1},
      {"levelreplaces",
       optdialectal,
       optformal,
       {{optstandard, optformal, 1}, {optdialectal, optpocformal, 2}},
       2},
      // Undecided levels settled by the register, then a level stage against the new best.
      {"registersettles",
       optstandard,
       optformal,
       {{optaltres, optpocformal, 10}, {optdialectal, optformal, 9}, {optstandard, optmoltformal, 30}},
       3},
      {"undecidedequal",
       optstandard,
       optformal,
       {{optaltres, optformal, 10}, {optdialectal, optformal, 5}},
       1},
      {"unknownlevels", optstandard, optformal, {{kOther, optpocformal, 1}, {kOther + 1, optformal, 2}}, 2},
      {"samelevel",
       optstandard,
       optformal,
       {{optconvergent, optpocformal, 1}, {optconvergent, optformal, 2}},
       2},
      {"unknownoption", 0, optformal, {{optstandard, optpocformal, 1}, {optdialectal, optformal, 2}}, 2},
      {"unknownoptionsid", 0, optformal, {{optdialectal, optformal, 10}, {optdialectal, optformal, 5}}, 2},
      {"unknownregister",
       optstandard,
       0,
       {{optconvergent, optmoltformal, 10}, {optconvergent, optpocformal, 5}},
       1},
      {"altrestable", optaltres, optformal, {{optstandard, optformal, 1}, {optconvergent, optformal, 2}}, 2},
      {"convergenttable",
       optconvergent,
       optformal,
       {{optconvergent, optformal, 1}, {optstandard, optformal, 2}},
       1},
      {"moltformal",
       optstandard,
       optmoltformal,
       {{optstandard, optformal, 1}, {optstandard, optmoltformal, 2}},
       2},
      // Standing on the second row: the first is not considered.
      {"fromsecond",
       optstandard,
       optformal,
       {{optstandard, optformal, 1}, {optstandard, optformal, 9}, {optstandard, optformal, 8}},
       3,
       2},
  };
  return cases;
}

std::string Rows() {
  std::string out;
  int id_ori = 1;
  for (const Case& c : Cases()) {
    int order = 1;
    for (const Lemma& l : c.rows) {
      out += "{'IdOri': " + std::to_string(id_ori) + ", 'Flexio': " + std::to_string(order++) +
             ", 'VeuOri': '" + std::string(c.name) + "', 'IdMeta': " + std::to_string(l.id_meta) +
             ", 'NivellDeLlenguatge': " + std::to_string(l.level) +
             ", 'Registre': " + std::to_string(l.register_) + "}\n";
    }
    ++id_ori;
  }
  out += R"(
# Lemmas without level and register marks: the lower IdMeta.
{'IdOri': 800, 'Flexio': 1, 'VeuOri': 'unmarked', 'IdMeta': 6}
{'IdOri': 800, 'Flexio': 2, 'VeuOri': 'unmarked', 'IdMeta': 4, 'Registre': None}
# A row without its lemma id after a complete one.
{'IdOri': 900, 'Flexio': 1, 'VeuOri': 'zzbroken', 'IdMeta': 1}
{'IdOri': 900, 'Flexio': 2, 'VeuOri': 'zzbroken'}
)";
  return out;
}

class TrSelecBasTest : public ::testing::Test {
 protected:
  TrSelecBasTest() : rows_(Rows()), tables_({{"d_oriflex_IdOriFlex", rows_}}) {}
  ~TrSelecBasTest() override {
    zungl.optnoptimo = optstandard;
    zungl.optnformal = optformal;
  }

  std::shared_ptr<zungen::RSet> Group(std::string_view name) {
    auto rs = std::make_shared<zungen::RSet>(zungl.bd_oriflex_VeuOri);
    rs->Seek({name});
    return rs;
  }

  std::string rows_;
  testing_host::FixtureTables tables_;
};

TEST_F(TrSelecBasTest, ChoosesByLevelThenRegisterThenLemmaId) {
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.name);
    zungl.optnoptimo = c.optnoptimo;
    zungl.optnformal = c.optnformal;
    auto rbas = Group(c.name);
    for (int i = 1; i < c.start; ++i) rbas->MoveNext();
    const auto chosen = TrSelecBas(rbas);
    EXPECT_EQ(c.want, chosen->f.At("Flexio").Int());
    EXPECT_EQ(c.name, chosen->f.At("VeuOri").Text());
    EXPECT_FALSE(chosen->eof);
    EXPECT_FALSE(chosen->noesta);  // as the seek left it
    // The walk ends on the next group's first row.
    ASSERT_FALSE(rbas->eof);
    EXPECT_NE(c.name, rbas->f.At("VeuOri").Text());
    EXPECT_EQ(1, rbas->f.At("Flexio").Int());
  }
}

TEST_F(TrSelecBasTest, UnmarkedLemmasGoByLemmaId) {
  EXPECT_EQ(4, TrSelecBas(Group("unmarked"))->f.At("IdMeta").Int());
}

TEST_F(TrSelecBasTest, TheResultMovesOnItsOwn) {
  auto rbas = Group("lowestid");
  const auto chosen = TrSelecBas(rbas);
  chosen->MoveNext();
  EXPECT_EQ(1, rbas->f.At("Flexio").Int());  // still on the next group's first row
}

TEST_F(TrSelecBasTest, MissingColumnsAndNoRowAreErrors) {
  EXPECT_THROW(TrSelecBas(Group("zzbroken")), host::KeyError);
  auto past_end = Group("zzz");  // after the last key: on no row
  ASSERT_TRUE(past_end->eof);
  EXPECT_THROW(TrSelecBas(past_end), host::KeyError);
}

}  // namespace
}  // namespace zuntrad
