// The shipped hand-made data (data/manifest.txt and the files it names):
// the manifest builds a set, the verb lists read, and every rule class is
// one that a rule of its set asks for.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "host/encoding.h"
#include "host/value.h"
#include "host/vbfunctions.h"
#include "temp_dir.h"
#include "tools/set_builder.h"
#include "tools/table_builder.h"
#include "zungen/record_text.h"

namespace table_builder {
namespace {

const std::string kData = ZUN_HAND_MADE_DATA;

TEST(HandMadeDataTest, TheManifestBuildsASet) {
  testing_host::TempDir dir;
  const SetReport report = BuildSet(kData + "/manifest.txt", dir.File("set"));
  for (const auto& [table, rows] : report.tables) {
    SCOPED_TRACE(table);
    // The set phrases and the semantic doublets are filed under the forms
    // and lemmas of a set, which the hand-made data alone lack.
    if (table.find("frfetes") != std::string::npos || table.find("metadoblsem") != std::string::npos)
      EXPECT_EQ(0u, rows);
    else
      EXPECT_GT(rows, 0u);
  }
  EXPECT_GT(report.unfiled_phrases, 50u);
  EXPECT_GT(report.unfiled_doublets, 30u);
  EXPECT_TRUE(report.verb_lists.empty()) << "no lemma table to apply the lists to";
}

TEST(HandMadeDataTest, TheVerbListsNameBothLanguages) {
  const VerbLists lists = ReadVerbLists(ReadManifest(kData + "/manifest.txt"));
  EXPECT_GT(lists.ca.verbs.size(), 100u);
  EXPECT_GT(lists.es.verbs.size(), 100u);
}

// The classes the rules ask the rules table of each set for; "" marks the
// modal verbs, keyed by the infinitive alone.
TEST(HandMadeDataTest, EveryRuleClassIsOneARuleAsksFor) {
  const struct {
    std::string file;
    std::set<std::string> classes;
  } kSets[] = {
      {"rules/es-ca.txt", {"", "ant", "ape", "c1", "c1r", "c2", "c3", "cs1", "cs2", "cs3", "cs4", "cs5", "cs6", "ir1",
                           "le1", "le2", "le3", "le4", "npr", "ntp", "p1", "tec", "v1", "v2", "vc1", "vc1n", "vc2",
                           "vli", "vrf", "vs"}},
      {"rules/ca-es.txt", {"a1", "a2", "a3", "a4", "a5", "ant", "antf", "de1", "de2", "de3", "de4", "de5", "de6", "est",
                           "evc", "evt", "ind", "iq", "lf", "na", "pq1", "vi1", "vpa"}},
  };
  for (const auto& set : kSets) {
    SCOPED_TRACE(set.file);
    std::set<std::string> seen;
    const std::string text = host::ToCp1252(ReadFile(kData + "/" + set.file)).text;
    ForEachLine(text, [&](std::string_view line, std::size_t number) {
      SCOPED_TRACE(number);
      const host::Row row = zungen::ParseRecordText(line);
      ASSERT_NE(nullptr, row.Find("PaClau"));
      const std::string word(row.At("PaClau").TextOr());
      EXPECT_EQ(word, host::LCase(word)) << "words are kept in lower case";
      EXPECT_EQ(row.Find("Regla") != nullptr ? 2u : 1u, row.size()) << "only the key columns";
      const std::string rule_class(row.Find("Regla") != nullptr ? row.At("Regla").TextOr() : "");
      EXPECT_TRUE(set.classes.contains(rule_class)) << rule_class;
      seen.insert(rule_class);
    });
    EXPECT_EQ(set.classes, seen) << "every class has its words";
  }
}

}  // namespace
}  // namespace table_builder
