// The hand-made doubtful words of the Catalan-to-Spanish set
// (data/doubtful/ca-es.txt) as the rules read them: the rows of the file,
// and each row through the doubtful-word rule on the sample set and, once
// scripts/build-dictionaries.sh has built it, on the imported set.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "built_set.h"
#include "fixture_tables.h"
#include "host/constants.h"
#include "host/encoding.h"
#include "host/value.h"
#include "host/vbfunctions.h"
#include "host/zungl.h"
#include "test_host.h"
#include "tools/table_builder.h"
#include "zuncorr/window.h"
#include "zungen/cursor.h"
#include "zungen/record_text.h"
#include "zungen/rset.h"
#include "zuntradi/doubtful_words.h"

namespace zuntradi {
namespace {

using host::Row;
using host::zungl;
using testing_host::BuiltSet;

const std::string kSample = ZUN_SAMPLE_DATA;
const std::string kImported = ZUN_IMPORTED_DATA;
const std::string kHandMade = ZUN_HAND_MADE_DATA;

// What each code the dispatcher knows reads besides `Regla`.
struct Code {
  std::string_view code;
  std::vector<std::string_view> columns;
};
const std::vector<Code> kCodes = {
    {"1", {"Alt1", "Alt2"}},                 {"10", {"Alt1", "Alt2", "Alt3", "Alt4"}},
    {"1a", {"Alt1", "Alt2", "AltCanviar"}},  {"1b", {"Alt1", "Alt2", "AltCanviar"}},
    {"1c", {"Alt1", "Alt2", "AltCanviar"}},  {"1d", {"Alt1", "Alt2", "AltCanviar"}},
    {"2", {"Alt1", "Alt2"}},                 {"3a", {"Alt1", "Alt2", "AltCanviar"}},
    {"3b", {"Alt1", "Alt2", "AltCanviar"}},  {"3c", {"Alt1", "Alt2", "AltCanviar"}},
    {"3d", {"Alt1", "Alt2", "AltCanviar"}},  {"4", {"Alt1", "Alt2"}},
    {"5", {"Alt1", "Alt2"}},                 {"7", {"Alt1", "Alt2", "Alt3"}},
};

std::vector<Row> ShippedRows() {
  const std::string text = host::ToCp1252(testing_host::ReadShipped(kHandMade + "/doubtful/ca-es.txt")).text;
  std::vector<Row> rows;
  table_builder::ForEachLine(text, [&](std::string_view line, std::size_t number) {
    SCOPED_TRACE("ca-es.txt:" + std::to_string(number));
    EXPECT_NO_THROW(rows.push_back(zungen::ParseRecordText(line)));
  });
  return rows;
}

std::string Key(const Row& row) { return std::string(row.At("PaClau").TextOr()); }

TEST(ShippedCatalanDoubtfulWordsTest, EachRowIsAWordWithTheColumnsItsCodeReads) {
  const std::vector<Row> rows = ShippedRows();
  ASSERT_FALSE(rows.empty());
  std::set<std::string> keys;
  for (const Row& row : rows) {
    SCOPED_TRACE(host::ToUtf8(Key(row)));
    EXPECT_TRUE(keys.insert(Key(row)).second) << "named twice";
    EXPECT_EQ(host::LCase(Key(row)), Key(row));
    EXPECT_LE(Key(row).size(), 25u);
    const std::string_view code = row.At("Regla").TextOr();
    const auto it = std::ranges::find(kCodes, code, &Code::code);
    ASSERT_NE(it, kCodes.end()) << "no rule has the code " << code;
    for (std::string_view column : it->columns) EXPECT_NE(nullptr, row.Find(column)) << column;
    for (const char* column : {"Alt1", "Alt2"}) EXPECT_FALSE(row.At(column).TextOr().empty()) << column;
  }
}

class ShippedCatalanDoubtfulSetTest : public ::testing::Test {
 protected:
  // Each shipped row, read back through the doubtful-word rule at the start
  // of a text: the word becomes one of its renderings (the user, asked,
  // takes the proposal).
  void CheckRowsOf(const std::string& folder) {
    const BuiltSet set(folder, zungl.dtrvalcas);
    zungl.colval.clear();
    for (const Row& row : ShippedRows()) {
      SCOPED_TRACE(host::ToUtf8(Key(row)));
      host_.Load("[" + Key(row) + "]");
      zungen::DamePalabra(0);
      zuncorr::CoInfCompl();
      EXPECT_EQ(host::SI, TriRePalDu());
      // A rendering is written in the word's letter case (París, proposed
      // for a lower-case parís at the start, is written parís).
      std::set<std::string> renderings;
      for (const char* column : {"Alt1", "Alt2", "Alt3", "Alt4"})
        if (const host::Value* v = row.Find(column)) renderings.insert(host::LCase(v->TextOr()));
      EXPECT_TRUE(renderings.contains(host::LCase(host_.Render()))) << host::ToUtf8(host_.Render());
    }
  }

  testing_host::TestHost host_;
};

TEST_F(ShippedCatalanDoubtfulSetTest, TheSampleSetReadsEachRow) {
  ASSERT_TRUE(BuiltSet::Exists(kSample)) << kSample;
  CheckRowsOf(kSample);
}

TEST_F(ShippedCatalanDoubtfulSetTest, TheImportedSetReadsEachRow) {
  if (!BuiltSet::Exists(kImported)) GTEST_SKIP() << "no imported set in " << kImported << " (scripts/build-dictionaries.sh)";
  CheckRowsOf(kImported);
  // A derived row beside the hand-made ones.
  const BuiltSet set(kImported, zungl.dtrvalcas);
  zungen::RSet entry(zungl.bd_padubt_PaClau);
  entry.Seek({"sou"});
  ASSERT_FALSE(entry.noesta);
  EXPECT_EQ("1a", entry("Regla").TextOr());
  EXPECT_EQ("sueldo", entry("Alt1").TextOr());
  EXPECT_EQ("sois", entry("Alt2").TextOr());
}

}  // namespace
}  // namespace zuntradi
