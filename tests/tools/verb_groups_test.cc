/*
 * Checks the path from a verb list to the TipoVb column of the lemma rows. ParseVerbList collects
 * for each lemma a mask of the groups it names and their options as bits; ApplyVerbGroups then
 * rewrites the metabas text in place, finding the target verb through metaflex and the source verb
 * through oriflex. StartReport comes before the rows are changed and FinishReport after, and
 * FormatVerbListReport turns the counts into text.
 */
#include "tools/verb_groups.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "host/constants.h"
#include "host/errors.h"
#include "tools/table_builder.h"
#include "zungen/record_text.h"

namespace table_builder {
namespace {

using namespace host;

// Parses earlier as first.txt and then text as list.txt into the same list, so that a clash
// between two files can be provoked. Gives the message of the first error, or an empty string when
// both parse.
std::string MessageOf(std::string_view text, std::string_view earlier = {}) {
  VerbList list("ca");
  try {
    if (!earlier.empty()) ParseVerbList(earlier, "first.txt", list);
    ParseVerbList(text, "list.txt", list);
  } catch (const ValueError& e) {
    return e.what();
  }
  return "";
}

TEST(VerbListTest, ReadsVerbsGroupsAndOptions) {
  VerbList list("ca");
  ParseVerbList("# dative\nagradar 3 2   # li agrada\n\n  adonar-se\t7 2\nadonar 4 2\nveure 5 2\nveure 9 1\n",
                "ca.txt", list);
  ParseVerbList("complir 8 1\n", "more.txt", list);
  EXPECT_EQ((std::vector<std::string>{"ca.txt", "more.txt"}), list.sources);
  // Six entries make four verbs: adonar-se and adonar share a lemma, and veure is listed for two
  // groups.
  ASSERT_EQ(4u, list.verbs.size());
  const struct {
    std::string_view verb;
    // The mask tells which groups the list speaks for, the value which option each has.
    // Multiplying a group constant by an option constant places the option in that group's bits,
    // and OR joins the groups.
    std::int64_t mask, value;
  } kCases[] = {
      {"agradar", VB_GR3_MASK, VB_GR3 * VB_OP2},
      {"adonar", VB_GR7_MASK | VB_GR4_MASK, VB_GR7 * VB_OP2 | VB_GR4 * VB_OP2},  // written both ways
      {"veure", VB_GR5_MASK | VB_GR9_MASK, VB_GR5 * VB_OP2 | VB_GR9 * VB_OP1},
      {"complir", VB_GR8_MASK, VB_GR8 * VB_OP1},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.verb);
    const auto it = list.verbs.find(c.verb);
    ASSERT_NE(list.verbs.end(), it);
    EXPECT_EQ(c.mask, it->second.mask);
    EXPECT_EQ(c.value, it->second.value);
  }
}

TEST(VerbListTest, APronominalVerbNamesItsLemma) {
  // A hyphenated se, an elided s and a se written on to the infinitive are all taken off, the last
  // without its r: arrepentirse gives arrepentir.
  const struct {
    std::string_view written, lemma;
  } kCases[] = {
      {"adonar-se", "adonar"}, {"asseure's", "asseure"}, {"arrepentirse", "arrepentir"},
      {"reírse", "reír"},      {"cantar", "cantar"},     {"veure", "veure"},
      {"-se", "-se"},          {"'s", "'s"},             {"rse", "rse"},  // nothing but the pronoun: left whole
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.written);
    EXPECT_EQ(c.lemma, VerbLemma(c.written));
  }
}

TEST(VerbListTest, RefusesAMalformedLine) {
  const struct {
    std::string_view text, earlier, want;
  } kCases[] = {
      {"agradar 3\n", "", "list.txt:1: a verb, its group and its option expected"},
      {"agradar 3 2 1\n", "", "list.txt:1: a verb, its group and its option expected"},
      {"cantar 1 0\nagradar 6 1\n", "", "list.txt:2: no verb group 6"},
      {"agradar 0 1\n", "", "list.txt:1: no verb group 0"},
      {"agradar 10 1\n", "", "list.txt:1: no verb group 10"},
      {"agradar tres 1\n", "", "list.txt:1: no verb group tres"},
      {"agradar 3 4\n", "", "list.txt:1: no option 4"},
      {"agradar 3 -1\n", "", "list.txt:1: no option -1"},
      {"agradar 3 2\nagradar 3 2\n", "", "list.txt:2: agradar: group 3 given already (list.txt:1)"},
      {"adonar 7 1\nadonar-se 7 2\n", "", "list.txt:2: adonar-se: group 7 given already (list.txt:1)"},
      {"x 1 1\nveure 5 2\n", "veure 5 1\n", "list.txt:2: veure: group 5 given already (first.txt:1)"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.want, MessageOf(c.text, c.earlier).substr(0, c.want.size()));
  }
  EXPECT_EQ("", MessageOf("agradar 3 2\nagradar 9 1\n")) << "two groups of one verb";
}

// A small set: Catalan lemmas (metabas, metaflex) translating Spanish source
// entries (oriflex).
constexpr std::string_view kOriflex =
    "{'IdOri': 1, 'Flexio': FLX_NO, 'VeuOri': 'gustar'}\n"
    "{'IdOri': 2, 'Flexio': FLX_NO, 'VeuOri': 'dar'}\n"
    "{'IdOri': 3, 'Flexio': FLX_NO, 'VeuOri': 'ver'}\n"
    "{'IdOri': 4, 'Flexio': FLX_MSIN, 'VeuOri': 'dar'}\n"  // not an infinitive
    "{'IdOri': 5, 'Flexio': FLX_NO, 'VeuOri': 'comer'}\n";
// IdMeta 11 and 15 share donar, so the same target verb is met once with a source verb and once
// without. IdMeta 16 of the lemma rows has no form here at all.
constexpr std::string_view kMetaflex =
    "{'IdMeta': 10, 'Flexio': FLX_NO, 'Veu': 'agradar'}\n"
    "{'IdMeta': 11, 'Flexio': FLX_NO, 'Veu': 'donar'}\n"
    "{'IdMeta': 12, 'Flexio': FLX_NO, 'Veu': 'veure'}\n"
    "{'IdMeta': 13, 'Flexio': FLX_MSIN, 'Veu': 'veure'}\n"
    "{'IdMeta': 14, 'Flexio': FLX_NO, 'Veu': 'menjar'}\n"
    "{'IdMeta': 15, 'Flexio': FLX_NO, 'Veu': 'donar'}\n";

// Reads TipoVb back from the rewritten text, resolving constant names as it parses. Gives -1 when
// no row has the id and -2 when the row has no TipoVb, so that a missing column is not taken for
// 0.
std::int64_t TipoVbOf(const std::string& metabas, std::int64_t id_meta) {
  std::int64_t found = -1;
  ForEachLine(metabas, [&](std::string_view line, std::size_t) {
    const Row row = zungen::ParseRecordText(line, [](std::string_view name) -> std::optional<long long> {
      long long v = 0;
      return FindConstant(name, &v) ? std::optional<long long>(v) : std::nullopt;
    });
    if (row.At("IdMeta").Int() == id_meta) found = row.Find("TipoVb") ? row.At("TipoVb").Int() : -2;
  });
  return found;
}

class ApplyVerbGroupsTest : public ::testing::Test {
 protected:
  // The reports are started once the lists are full. The verb absent stands in no table, which
  // gives the report something to miss.
  ApplyVerbGroupsTest() {
    ParseVerbList("agradar 3 2\ndonar 3 2\ndonar 4 1\nveure 5 2\nabsent 7 2\n", "ca.txt", ca_);
    ParseVerbList("dar 2 2\ndar 3 1\ngustar 9 1\ncomer 3 1\nver 2 1\n", "es.txt", es_);
    ca_report_ = StartReport(ca_);
    es_report_ = StartReport(es_);
  }

  VerbList ca_{"ca"}, es_{"es"};
  VerbListReport ca_report_, es_report_;
};

TEST_F(ApplyVerbGroupsTest, TheTargetVerbsOptionWinsGroupByGroup) {
  std::string metabas =
      "# the lemmas\n"
      "{'IdMeta': 10, 'IdOri': 1, 'Part': PART_VERB, 'TipoVb': 0}\n"
      "{'IdMeta': 11, 'IdOri': 2, 'Part': PART_VERBTR, 'TipoVb': 0}\n"
      "{'IdMeta': 12, 'IdOri': 3, 'Part': PART_VERB, 'TipoVb': 3}\n"
      "{'IdMeta': 13, 'IdOri': 3, 'Part': PART_SUBS, 'TipoVb': 0}\n"
      "{'IdMeta': 14, 'IdOri': 5, 'Part': PART_VERB}\n"
      "{'IdMeta': 15, 'IdOri': 4, 'Part': PART_VERB, 'TipoVb': 0}\n"
      "{'IdMeta': 16, 'IdOri': 0, 'Part': PART_VERB, 'TipoVb': 0}\n";
  // IdMeta 11 traced: donar gives group 3 option 2 and group 4 option 1, dar gives group 2 option
  // 2 and group 3 option 1. Group 3 is claimed twice and the target's option 2 stands; groups 2
  // and 4 are joined to it.
  ApplyVerbGroups(metabas, kOriflex, kMetaflex, &ca_, &es_, &ca_report_, &es_report_, "metabas.txt");
  const struct {
    std::int64_t id_meta, want;
    const char* why;
  } kCases[] = {
      {10, VB_GR3 * VB_OP2 | VB_GR9 * VB_OP1, "the target's group 3 and the source's group 9"},
      {11, VB_GR3 * VB_OP2 | VB_GR4 * VB_OP1 | VB_GR2 * VB_OP2, "group 3 from the target, group 2 from the source"},
      {12, VB_GR5 * VB_OP2 | VB_GR2 * VB_OP1 | 3, "a group neither list names keeps the row's value"},
      {13, 0, "not a verb: untouched"},
      {14, VB_GR3 * VB_OP1, "only the source names the verb; the row had no TipoVb"},
      {15, VB_GR3 * VB_OP2 | VB_GR4 * VB_OP1, "the source entry's form of inflection 0 is no verb of the list"},
      {16, 0, "a lemma without metaflex infinitive and without source"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.why);
    EXPECT_EQ(c.want, TipoVbOf(metabas, c.id_meta));
  }
  EXPECT_EQ(0u, metabas.find("# the lemmas\n")) << "comments stay";
  EXPECT_NE(std::string::npos, metabas.find("{'IdMeta': 13, 'IdOri': 3, 'Part': PART_SUBS, 'TipoVb': 0}"))
      << "lines that do not change are kept as written";

  EXPECT_EQ((std::set<std::string>{"agradar", "donar", "veure"}), ca_report_.found);
  // Rows 10, 11, 12 and 15; donar is found twice but stands once in the set above.
  EXPECT_EQ(4u, ca_report_.rows);
  EXPECT_EQ((std::set<std::string>{"comer", "dar", "gustar", "ver"}), es_report_.found);
  // Rows 10, 11, 12 and 14. Row 15 points to dar in another inflection and does not count.
  EXPECT_EQ(4u, es_report_.rows);
  // dar names group 3 with option 1 where donar names option 2.
  EXPECT_EQ(1u, ca_report_.disagreements);
  EXPECT_EQ((std::vector<std::string>{"donar/dar"}), ca_report_.disagreeing);

  // Has to follow the rows, since what is missing is what no row has found by then.
  FinishReport(ca_, ca_report_);
  EXPECT_EQ((std::vector<std::string>{"absent"}), ca_report_.missing);
  const std::string text = FormatVerbListReport(ca_report_);
  // Verbs are counted here and not list lines: donar has two lines and counts once.
  EXPECT_NE(std::string::npos, text.find("4 verbs named, 3 found, 1 not found (\"absent\")")) << text;
  EXPECT_NE(std::string::npos, text.find("1 rows where the source verb's list gives a group another option (e.g. donar/dar)"))
      << text;
}

TEST_F(ApplyVerbGroupsTest, EitherListMayBeMissing) {
  std::string metabas = "{'IdMeta': 11, 'IdOri': 2, 'Part': PART_VERB, 'TipoVb': 0}\n";
  // A list left out is passed as null together with its report. dar alone then decides, so group 3
  // gets option 1.
  ApplyVerbGroups(metabas, kOriflex, kMetaflex, nullptr, &es_, nullptr, &es_report_, "metabas.txt");
  EXPECT_EQ(VB_GR2 * VB_OP2 | VB_GR3 * VB_OP1, TipoVbOf(metabas, 11));
  // Set afresh, as the call above has already written to the row. Now donar alone decides and
  // group 3 gets option 2.
  metabas = "{'IdMeta': 11, 'IdOri': 2, 'Part': PART_VERB, 'TipoVb': 0}";  // no final line feed
  ApplyVerbGroups(metabas, kOriflex, kMetaflex, &ca_, nullptr, &ca_report_, nullptr, "metabas.txt");
  EXPECT_EQ(VB_GR3 * VB_OP2 | VB_GR4 * VB_OP1, TipoVbOf(metabas, 11));
  EXPECT_EQ('}', metabas.back());
}

TEST_F(ApplyVerbGroupsTest, AMalformedLemmaRowNamesItsLine) {
  std::string metabas = "{'IdMeta': 10, 'Part': PART_VERB}\n{'IdMeta': 11, 'Part': PART_VERB\n";
  try {
    ApplyVerbGroups(metabas, kOriflex, kMetaflex, &ca_, &es_, &ca_report_, &es_report_, "metabas.txt");
    ADD_FAILURE() << "applied";
  } catch (const ValueError& e) {
    EXPECT_EQ(0u, std::string(e.what()).find("metabas.txt:2: ")) << e.what();
  }
}

}  // namespace
}  // namespace table_builder
