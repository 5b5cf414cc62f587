// The hand-made semantic doublets (data/doublets) as the doublet check reads
// them: the rows of the file, then the check on the sample set and, once
// scripts/build-dictionaries.sh has built it, on the imported set.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "built_set.h"
#include "fixture_tables.h"
#include "host/constants.h"
#include "host/encoding.h"
#include "host/text.h"
#include "host/vbfunctions.h"
#include "host/value.h"
#include "host/zungl.h"
#include "test_host.h"
#include "tools/table_builder.h"
#include "zuncorr/bindings.h"
#include "zuncorr/doublets.h"
#include "zuncorr/recognition.h"
#include "zuncorr/window.h"
#include "zungen/cursor.h"
#include "zungen/record_text.h"

namespace zuncorr {
namespace {

using host::Row;
using host::zungl;
using testing_host::BuiltSet;

const std::string kSample = ZUN_SAMPLE_DATA;
const std::string kImported = ZUN_IMPORTED_DATA;
const std::string kHandMade = ZUN_HAND_MADE_DATA;

std::vector<Row> ShippedRows() {
  const std::string text = host::ToCp1252(testing_host::ReadShipped(kHandMade + "/doublets/d_metadoblsem.txt")).text;
  std::vector<Row> rows;
  table_builder::ForEachLine(text, [&](std::string_view line, std::size_t number) {
    SCOPED_TRACE("d_metadoblsem.txt:" + std::to_string(number));
    EXPECT_NO_THROW(rows.push_back(zungen::ParseRecordText(line, host::ConstantValue)));
  });
  return rows;
}

std::string Text(const Row& row, std::string_view column) {
  const host::Value* v = row.Find(column);
  return v == nullptr ? std::string() : std::string(v->TextOr(""));
}
long Number(const Row& row, std::string_view column) {
  const host::Value* v = row.Find(column);
  return v == nullptr ? -1 : v->IntOr(-1);
}

// The groups of the file: IdDoblSem -> its rows, in the file's order.
std::map<long, std::vector<Row>> Groups() {
  std::map<long, std::vector<Row>> groups;
  for (Row& row : ShippedRows()) groups[Number(row, "IdDoblSem")].push_back(std::move(row));
  return groups;
}

TEST(ShippedDoubletsTest, GroupsOfOneClassWithTheirGlosses) {
  const std::map<long, std::vector<Row>> groups = Groups();
  ASSERT_FALSE(groups.empty());
  std::set<std::pair<std::string, long>> lemmas;
  for (const auto& [group, rows] : groups) {
    SCOPED_TRACE("group " + std::to_string(group));
    EXPECT_GT(group, 0);
    EXPECT_GE(rows.size(), 2u) << "a group of one offers nothing";
    long rank = 0;
    for (const Row& row : rows) {
      const std::string lema = Text(row, "Lema");
      SCOPED_TRACE(host::ToUtf8(lema));
      EXPECT_EQ(host::LCase(lema), lema);
      EXPECT_TRUE(lemmas.emplace(lema, Number(row, "Part")).second) << "a lemma is in one group";
      // One class in a group: a verb's members are conjugated, a noun's
      // inflected.
      EXPECT_EQ(Number(rows.front(), "Part"), Number(row, "Part"));
      const long part = Number(row, "Part");
      EXPECT_TRUE(part == host::PART_SUBS || part == host::PART_ADJ || part == host::PART_VERB) << part;
      EXPECT_FALSE(host::Trim(Text(row, "Descripcio")).empty());
      EXPECT_EQ(++rank, Number(row, "NumOrd"));
      const host::Value* shown = row.Find("MostrarEnCorr");
      ASSERT_NE(nullptr, shown);
      EXPECT_TRUE(shown->IsInt());
    }
  }
}

class ShippedDoubletsSetTest : public ::testing::Test {
 protected:
  ShippedDoubletsSetTest() {
    zungl = host::Zungl();
    zungl.dtractual = zungl.dtrcasval;
    zuncorr::ini();
    zungl.ctvmodocorrtrad = host::CTV_ESCORR;
  }

  // The entries that the doublet check offers for the word `word`, as
  // recognition leaves it.
  std::vector<std::string> Offered(std::string_view word) {
    host_.Load("[" + std::string(word) + "]");
    host_.ui().Reset();
    zungen::DamePalabra(0);
    CoInfCompl();
    if (CoPalReconocida("", "", 0).palrec != host::PALREC_SI) return {};
    zungl.ls_alt.clear();
    if (CoDobleteSemantico() != host::NO || host_.ui().shown().size() != 1) return {};
    return host_.ui().shown().front().ls_alt;
  }

  // Every listed word offers itself and the other members of its group
  // that the set holds, each with its gloss; answers how many listed words
  // the set offers nothing for.
  std::size_t CheckGroups() {
    std::size_t lacking = 0;
    for (const auto& [group, rows] : Groups()) {
      std::set<std::string> wanted;
      for (const Row& member : rows) wanted.insert(Text(member, "Lema") + " [" + Text(member, "Descripcio") + "]");
      for (const Row& row : rows) {
        SCOPED_TRACE(host::ToUtf8(Text(row, "Lema")));
        const std::vector<std::string> offered = Offered(Text(row, "Lema"));
        if (offered.empty()) {
          ++lacking;
          continue;
        }
        std::set<std::string> got;
        for (const std::string& entry : offered) got.insert(entry.substr(entry.find('.') + 1));
        EXPECT_TRUE(std::ranges::includes(wanted, got)) << host::ToUtf8(*got.begin());
        EXPECT_GE(got.size(), 2u) << "the word alone";
      }
    }
    return lacking;
  }

  testing_host::TestHost host_;
};

// The sample set holds the lemmas of one group, actitud and aptitud.
TEST_F(ShippedDoubletsSetTest, TheSampleSetReadsItsGroup) {
  ASSERT_TRUE(BuiltSet::Exists(kSample)) << kSample;
  const BuiltSet set(kSample);
  const struct {
    std::string_view word;
    std::vector<std::string> entries;
  } kCases[] = {
      {"actitud", {"1.actitud [manera de comportar-se]", "2.aptitud [capacitat per a fer una cosa]"}},
      {"Aptituds", {"1.Aptituds [capacitat per a fer una cosa]", "2.Actituds [manera de comportar-se]"}},
      {"casa", {}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.word);
    EXPECT_EQ(c.entries, Offered(c.word));
  }
}

// On the imported set the listed words are offered with their members; a
// verb's members are conjugated in its person, so two verbs of a group
// share their model.
TEST_F(ShippedDoubletsSetTest, TheImportedSetOffersEachGroup) {
  if (!BuiltSet::Exists(kImported)) GTEST_SKIP() << "no imported set in " << kImported << " (scripts/build-dictionaries.sh)";
  const BuiltSet set(kImported);
  EXPECT_EQ(0u, CheckGroups()) << "words of the file that the imported set does not offer";
}

}  // namespace
}  // namespace zuncorr
