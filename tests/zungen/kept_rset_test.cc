#include "zungen/kept_rset.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "fixture_tables.h"
#include "host/zungl.h"
#include "temp_dir.h"
#include "test_tables.h"
#include "zungen/catalog.h"
#include "zungen/direction.h"

namespace zungen {
namespace {

using testing::Table;
using testing_host::FixtureTables;
using testing_host::TempDir;

class KeptRSetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (std::string_view w : {"casa", "gato", "perro"}) RSet::Put(words_, {w}, {{"Veu", w}});
    RSet::Put(other_, {"zorro"}, {{"Veu", "zorro"}});
  }
  void TearDown() override { ForgetKeptRSets(); }

  TempDir dir_;
  Table words_{dir_.File("words.db")};
  Table other_{dir_.File("other.db")};
};

TEST_F(KeptRSetTest, OnePerCallerAndTableStandingOnNoRow) {
  const RSet* first = nullptr;
  {
    KeptRSet kept("A", words_);
    first = &*kept;
    kept->Index({15});
    kept->Seek({"gato"});
    EXPECT_FALSE(kept->eof);
  }
  const struct {
    std::string_view caller;
    Db* table;
    bool same;
  } kCases[] = {
      {"A", words_, true},    // the same caller again: the record set it keeps
      {"B", words_, false},   // another caller on the table: one of its own
      {"A", other_, false},   // the caller on another table: one of its own
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.caller));
    KeptRSet kept(c.caller, c.table);
    EXPECT_EQ(c.same, &*kept == first);
    EXPECT_TRUE(kept->eof);
    EXPECT_TRUE(kept->noesta);
    EXPECT_EQ(std::nullopt, kept->idx);
    EXPECT_EQ(c.table, kept->bdatos);
    kept->MoveNext();  // the first row, as on a record set just made
    EXPECT_EQ(host::Value(c.table == words_.get() ? "casa" : "zorro"), (*kept)("Veu"));
  }
}

// Far more callers than record sets are looked up among at once, on two
// tables, and each caller's name met again at another address: every caller
// and table keeps one record set, its own, and finds it again.
TEST_F(KeptRSetTest, EveryCallerAndTableKeepsItsOwnAmongMany) {
  std::vector<std::string> names;
  for (int i = 0; i < 600; ++i) names.push_back("caller " + std::to_string(i));
  std::map<std::pair<std::string, Db*>, const RSet*> kept_by;
  for (int round = 0; round < 2; ++round) {
    for (const std::string& name : names) {
      for (Db* table : {words_.get(), other_.get()}) {
        const std::string elsewhere = name;
        KeptRSet kept(round == 0 ? std::string_view(name) : std::string_view(elsewhere), table);
        const auto [it, added] = kept_by.try_emplace({name, table}, &*kept);
        EXPECT_EQ(round == 0, added) << name;
        EXPECT_EQ(it->second, &*kept) << name;
        EXPECT_EQ(table, kept->bdatos) << name;
      }
    }
  }
  std::set<const RSet*> distinct;
  for (const auto& [key, rs] : kept_by) distinct.insert(rs);
  EXPECT_EQ(kept_by.size(), distinct.size());
}

TEST_F(KeptRSetTest, ACallReachedAgainGetsARecordSetOfItsOwn) {
  KeptRSet outer("A", words_);
  outer->Seek({"gato"});
  {
    KeptRSet inner("A", words_);
    EXPECT_NE(&*outer, &*inner);
    inner->Seek({"perro"});
  }
  // The outer call's record set stands where it stood.
  EXPECT_EQ(host::Value("gato"), (*outer)("Veu"));
  outer->MoveNext();
  EXPECT_EQ(host::Value("perro"), (*outer)("Veu"));
}

TEST_F(KeptRSetTest, ACallThatMovedItsRecordSetGetsItBackOnItsTable) {
  const RSet* first = nullptr;
  {
    KeptRSet kept("A", words_);
    first = &*kept;
    kept->Open(other_);
    kept->MoveFirst();
  }
  {
    KeptRSet kept("A", words_);
    kept->Close();
  }
  KeptRSet kept("A", words_);
  EXPECT_EQ(first, &*kept);
  EXPECT_EQ(words_.get(), kept->bdatos);
  kept->Seek({"casa"});
  EXPECT_EQ(host::Value("casa"), (*kept)("Veu"));
}

// Before the tables are open a look-up's handle names none: its searches
// find nothing, as on a record set made on no table.
TEST_F(KeptRSetTest, NoTableFindsNothing) {
  for (int call = 0; call < 2; ++call) {
    SCOPED_TRACE(call);
    KeptRSet kept("A", nullptr);
    kept->Seek({"casa"});
    EXPECT_TRUE(kept->eof);
    EXPECT_TRUE(kept->noesta);
  }
}

// The tables opened again: the kept record sets went with the old ones, and
// a look-up reads the new tables.
TEST(KeptRSetTablesTest, OpeningTheTablesAgainForgetsThem) {
  FixtureTables tables({{"d_metaflex_IdMetaFlex", "{'Veu': 'cases', 'IdMeta': 3, 'Flexio': 1}\n"}});
  const auto look_up = [] {
    KeptRSet kept("A", host::zungl.bd_metaflex_Veu);
    kept->Seek({"cases"});
    return kept->noesta;
  };
  EXPECT_FALSE(look_up());
  EXPECT_EQ(1u, host::zungl.kept_rsets.size());
  AbrirBd();
  EXPECT_TRUE(host::zungl.kept_rsets.empty());
  BdClone(host::zungl.dtrcasval);
  EXPECT_FALSE(look_up());
}

}  // namespace
}  // namespace zungen
