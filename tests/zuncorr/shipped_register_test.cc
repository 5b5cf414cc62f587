// The hand-made register corrections (data/register) as the register check
// reads them: the rows of the file, then the check itself on the sample set
// and, once scripts/build-dictionaries.sh has built it, on the imported set.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "built_set.h"
#include "checker_fixture.h"
#include "fixture_tables.h"
#include "host/constants.h"
#include "host/encoding.h"
#include "host/value.h"
#include "host/vbfunctions.h"
#include "host/zungl.h"
#include "tools/table_builder.h"
#include "zuncorr/bindings.h"
#include "zuncorr/option_checks.h"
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

constexpr std::string_view kColumns[] = {"Alt1", "Alt2", "Alt3", "Alt4"};

std::vector<Row> ShippedRows() {
  const std::string text = host::ToCp1252(testing_host::ReadShipped(kHandMade + "/register/d_pacorrec.txt")).text;
  std::vector<Row> rows;
  table_builder::ForEachLine(text, [&](std::string_view line, std::size_t number) {
    SCOPED_TRACE("d_pacorrec.txt:" + std::to_string(number));
    EXPECT_NO_THROW(rows.push_back(zungen::ParseRecordText(line)));
  });
  return rows;
}

std::string Text(const Row& row, std::string_view column) {
  const host::Value* v = row.Find(column);
  return v == nullptr ? std::string() : std::string(v->TextOr(""));
}

// The alternatives of a row, in order.
std::vector<std::string> Alternatives(const Row& row) {
  std::vector<std::string> alts;
  for (const std::string_view column : kColumns)
    if (!Text(row, column).empty()) alts.push_back(Text(row, column));
  return alts;
}

// A key that is an infinitive: the register check looks a verb up by it.
bool IsInfinitive(std::string_view word) {
  return word.ends_with("ar") || word.ends_with("er") || word.ends_with("ir") || word.ends_with("re");
}

TEST(ShippedRegisterTest, EachWordStandsAtEveryLevelWithTheSameAlternatives) {
  const std::vector<Row> rows = ShippedRows();
  ASSERT_FALSE(rows.empty());
  std::map<std::string, std::map<std::string, std::vector<std::string>>> by_word;
  for (const Row& row : rows) {
    const std::string word = Text(row, "PaClau");
    SCOPED_TRACE(host::ToUtf8(word));
    EXPECT_EQ(host::LCase(word), word);
    EXPECT_LE(word.size(), 25u);
    const std::string level = Text(row, "Regla");
    EXPECT_TRUE(level == "n1" || level == "n2" || level == "n3") << level;
    EXPECT_TRUE(by_word[word].emplace(level, Alternatives(row)).second) << "named twice at " << level;
    // The columns are filled from the first on: a gap would hide those
    // after it.
    EXPECT_FALSE(Text(row, "Alt1").empty());
    bool gap = false;
    for (const std::string_view column : kColumns) {
      if (Text(row, column).empty()) gap = true;
      else EXPECT_FALSE(gap) << column << " after an empty column";
    }
    for (const std::string& alt : Alternatives(row)) {
      EXPECT_NE(word, alt) << "a word is no correction of itself";
      if (IsInfinitive(word)) {
        EXPECT_TRUE(IsInfinitive(alt)) << host::ToUtf8(alt) << " is no infinitive";
      }
    }
  }
  for (const auto& [word, levels] : by_word) {
    SCOPED_TRACE(host::ToUtf8(word));
    ASSERT_EQ(3u, levels.size());
    EXPECT_EQ(levels.at("n1"), levels.at("n3"));
    EXPECT_EQ(levels.at("n2"), levels.at("n3"));
  }
}

class ShippedRegisterSetTest : public ::testing::Test {
 protected:
  ShippedRegisterSetTest() {
    zungl = host::Zungl();
    zungl.dtractual = zungl.dtrcasval;
    zuncorr::ini();
    zungl.optacc = true;  // the central forms: level n3
  }

  // What the register check offers for the word `text` ("[word]" marks
  // it) read as the verb `inf` in the person `pers`, or as no verb.
  std::vector<std::string> Offered(std::string_view text, std::string_view inf = "", std::string_view pers = "") {
    host_.Load(text);
    host_.ui().Reset();
    zungen::DamePalabra(0);
    CoInfCompl();
    EXPECT_EQ(host::NO, CoFormalRegistre(inf, pers));
    if (host_.ui().shown().size() != 1) return {};
    std::vector<std::string> offered;
    // "1.noi []": the word without its number and its empty gloss.
    for (const std::string& entry : host_.ui().shown().front().ls_alt)
      offered.push_back(entry.substr(2, entry.find(" [") == std::string::npos ? std::string::npos : entry.find(" [") - 2));
    return offered;
  }

  testing_host::TestHost host_;
};

// On the sample set, which holds treballar and parlar: a noun, a verb in
// two persons, and the user choosing among several alternatives.
TEST_F(ShippedRegisterSetTest, TheSampleSetReadsTheRows) {
  ASSERT_TRUE(BuiltSet::Exists(kSample)) << kSample;
  const BuiltSet set(kSample);
  const struct {
    std::string_view text, inf, pers;
    std::vector<std::string> offered;
  } kCases[] = {
      {"la [peli]", "", "", {"pel·lícula"}},
      {"la [Peli]", "", "", {"Pel·lícula"}},
      {"al [cine]", "", "", {"cinema"}},
      {"[aviam]", "", "", {"a veure"}},
      {"ell [curra]", "currar", "PRI3", {"treballa"}},
      {"jo [currava]", "currar", "PII1", {"treballava"}},
      {"ells [xerren]", "xerrar", "PRI6", {"parlen"}},
      {"el [xaval]", "", "", {"noi", "xicot"}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.offered, Offered(c.text, c.inf, c.pers));
  }
}

// On the imported set every verb row's alternatives conjugate, so that a
// listed verb is never offered as nothing.
TEST_F(ShippedRegisterSetTest, TheImportedSetConjugatesEveryListedVerb) {
  if (!BuiltSet::Exists(kImported)) GTEST_SKIP() << "no imported set in " << kImported << " (scripts/build-dictionaries.sh)";
  const BuiltSet set(kImported);
  std::set<std::string> seen;
  for (const Row& row : ShippedRows()) {
    const std::string word = Text(row, "PaClau");
    if (!seen.insert(word).second) continue;
    SCOPED_TRACE(host::ToUtf8(word));
    const std::vector<std::string> offered =
        IsInfinitive(word) ? Offered("[x]", word, "PRI3") : Offered("[" + word + "]");
    ASSERT_EQ(Alternatives(row).size(), offered.size());
    for (const std::string& alt : offered) EXPECT_FALSE(alt.empty());
  }
}

}  // namespace
}  // namespace zuncorr
