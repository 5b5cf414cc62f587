/*
 * Builds small tables from record text in a temporary directory and reads them back through
 * zungen's Table and RSet, so the builder is held to what its readers expect. The fixture supplies
 * the directory, the constants and a spec with one index; a test opens the primary and index
 * files, attaches them with the matching key function, then seeks or selects. Refused sources are
 * judged by the error's message and by the files left in the directory. The last test covers
 * ParseConstants, whose result reaches the builder through LookupIn.
 */
#include "tools/table_builder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "host/errors.h"
#include "temp_dir.h"
#include "test_tables.h"
#include "zungen/rset.h"
#include "zungen/table_files.h"

namespace table_builder {
namespace {

using host::None;
using host::Row;
using zungen::RSet;
using zungen::testing::Table;
using testing_host::TempDir;

// Takes the index key from the record's data and ignores the primary key. The key must be formed
// as the builder formed it, since a Put through the attached primary uses this function to file
// the new row beside the built ones.
std::optional<std::string> IdxVeu(std::string_view, std::string_view pData) {
  return zungen::ColumnKey(pData, "Veu");
}

// The width 15 is the one the spec gives the Termin index in KeysByWidths and the one the reader
// sets with Index({15}). All three have to agree, or a seek looks for a key of another shape.
std::optional<std::string> IdxTermin(std::string_view, std::string_view pData) {
  return zungen::ColumnKey(pData, "Termin", zungen::Widths{15});
}

// Sorted because a directory iterator gives its entries in no specified order, while the tests
// compare whole lists.
std::vector<std::string> FilesIn(const std::string& dir) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

class TableBuilderTest : public ::testing::Test {
 protected:
  // The primary key joins IdMeta and Flexio in this order, so readers seek {12, 2} and not {2,
  // 12}. The index has no widths (nullopt), which matches IdxVeu.
  TableSpec MetaflexSpec() const {
    TableSpec spec;
    spec.path = dir_.File("metaflex_IdMetaFlex");
    spec.key = {"IdMeta", "Flexio"};
    spec.indexes.push_back({"Veu", dir_.File("metaflex_Veu"), std::nullopt});
    return spec;
  }

  TempDir dir_;
  // Rows may name these constants instead of giving numbers; a name not listed here, such as
  // FLX_NADA, makes a row malformed.
  const Constants constants_ = ParseConstants("FLX_MSIN = 1\nFLX_FSIN=2\nFLX_MPLU=3\n", "constants");
};

TEST_F(TableBuilderTest, BuildsTablesThatRecordSetsRead) {
  // Eight lines hold five records, given out of key order, and the last one ends without a line
  // feed.
  const std::string_view source =
      "# metaflex\n"
      "{'Veu': 'casa', 'IdMeta': 12, 'Flexio': FLX_FSIN}\n"
      "\n"
      "{'Veu': 'cases', 'IdMeta': 12, 'Flexio': FLX_MPLU}\r\n"
      "   # an indented comment\n"
      "{'Veu': 'casa', 'IdMeta': 7, 'Flexio': FLX_MSIN}\n"
      "{'IdMeta': 9, 'Flexio': 1}\n"  // no Veu: left out of the index
      "{'Veu': \"l'illa\", 'IdMeta': 3, 'Flexio': 2}";
  const BuildReport report = BuildTable(MetaflexSpec(), source, "metaflex.txt", LookupIn(constants_));
  EXPECT_EQ(5u, report.records);
  // One count for each index of the spec: five records less IdMeta 9.
  EXPECT_EQ(std::vector<std::size_t>{4}, report.index_entries);
  // Every page with its checksum, and the count in the file's first page.
  for (const auto& [file, rows] : {std::pair{"metaflex_IdMetaFlex", 5u}, std::pair{"metaflex_Veu", 4u}}) {
    SCOPED_TRACE(file);
    const zungen::TableFacts facts = zungen::InspectTable(dir_.File(file));
    EXPECT_TRUE(facts.checksums);
    EXPECT_EQ(rows, facts.rows);
    EXPECT_FALSE(facts.empty);
  }

  Table primary(dir_.File("metaflex_IdMetaFlex"));
  Table by_veu(dir_.File("metaflex_Veu"), /*duplicates=*/true);
  // Attached before the Put further down, which has to reach the index as well.
  zungen::AttachSecondary(primary, by_veu, IdxVeu);

  RSet rs(primary);
  rs.Seek({12, 2});
  EXPECT_FALSE(rs.noesta);
  EXPECT_EQ((Row{{"Veu", "casa"}, {"IdMeta", 12}, {"Flexio", 2}}), rs.f);
  // From 12/2 the next key in order is 12/3, the row whose line ends in CR LF.
  rs.MoveNext();
  EXPECT_EQ(3, rs("Flexio").IntOr(-1));  // the CR of the line's end is not part of it

  RSet veu(by_veu);
  veu.Select({"casa"});
  EXPECT_EQ((std::vector<Row>{{{"Veu", "casa"}, {"IdMeta", 7}, {"Flexio", 1}},
                              {{"Veu", "casa"}, {"IdMeta", 12}, {"Flexio", 2}}}),
            veu.t);  // duplicates in primary key order
  veu.Seek({"l'illa"});
  EXPECT_EQ(3, veu("IdMeta").IntOr(-1));

  // An attached index built by the tool takes further records like any other.
  RSet::Put(primary, {20, 1}, {{"Veu", "casa"}, {"IdMeta", 20}, {"Flexio", 1}});
  veu.Select({"casa"});
  // Rows 7/1 and 12/2 from the build, and 20/1 from the Put.
  EXPECT_EQ(3u, veu.t.size());
}

TEST_F(TableBuilderTest, KeysByWidths) {
  TableSpec spec;
  spec.path = dir_.File("vbmodcas_ModelPersona");
  spec.key = {"Model", "Persona"};
  spec.widths = zungen::Widths{3, 8};
  spec.indexes.push_back({"Termin", dir_.File("vbmodcas_Termin"), zungen::Widths{15}});
  BuildTable(spec,
             "{'Model': 5, 'Persona': 'PRI3', 'Termin': 'aba'}\n"
             "{'Model': 5, 'Persona': 'PRI1', 'Termin': 'o'}\n",
             "vbmodcas.txt");
  Table primary(spec.path);
  Table by_ending(spec.indexes[0].path, /*duplicates=*/true);
  zungen::AttachSecondary(primary, by_ending, IdxTermin);
  RSet rs(primary);
  // The record set is told the widths before it seeks, the same 3 for Model and 8 for Persona as
  // in the spec.
  rs.Index({3, 8});
  rs.Seek({5, "PRI3"});
  EXPECT_FALSE(rs.noesta);
  EXPECT_EQ(host::Value("aba"), rs("Termin"));

  RSet ending(by_ending);
  ending.Index({15});
  ending.Seek({"aba"});
  EXPECT_FALSE(ending.noesta);
  EXPECT_EQ(host::Value("PRI3"), ending("Persona"));
}

TEST_F(TableBuilderTest, ReplaceKeepsTheLaterRow) {
  TableSpec spec = MetaflexSpec();
  // Both rows have the key 12/1. With replace the second takes the place of the first; without it
  // a repeated key is an error, as MalformedSourceLeavesNothing shows.
  spec.replace = true;
  const BuildReport report = BuildTable(spec,
                                        "{'Veu': 'cosa', 'IdMeta': 12, 'Flexio': 1}\n"
                                        "{'Veu': 'casa', 'IdMeta': 12, 'Flexio': 1}\n",
                                        "metaflex.txt");
  EXPECT_EQ(1u, report.records);
  EXPECT_EQ(std::vector<std::size_t>{1}, report.index_entries);  // the replaced row is not indexed
  Table primary(spec.path);
  Table by_veu(spec.indexes[0].path, /*duplicates=*/true);
  zungen::AttachSecondary(primary, by_veu, IdxVeu);
  RSet rs(by_veu);
  rs.Select({"casa"});
  EXPECT_EQ(1u, rs.t.size());
  // An index entry left over from the first row would show up under its old word.
  rs.Select({"cosa"});
  EXPECT_TRUE(rs.t.empty());
}

TEST_F(TableBuilderTest, DuplicateKeysKeepEveryRowInSourceOrder) {
  TableSpec spec;
  spec.path = dir_.File("frfetes_IdOri");
  spec.key = {"IdOri"};
  spec.duplicates = true;
  const BuildReport report = BuildTable(spec,
                                        "{'IdOri': 4, 'FrOri': 'sin embargo'}\n"
                                        "{'IdOri': 2, 'FrOri': 'a pie'}\n"
                                        "{'IdOri': 4, 'FrOri': 'embargo preventivo'}\n",
                                        "frfetes.txt");
  EXPECT_EQ(3u, report.records);
  Table table(spec.path, /*duplicates=*/true);
  RSet rs(table);
  // Select gathers both rows of key 4 although the row of key 2 stands between them in the source.
  // 'sin embargo' comes before 'embargo preventivo', so the order is not that of the text.
  rs.Select({4});
  EXPECT_EQ((std::vector<Row>{{{"IdOri", 4}, {"FrOri", "sin embargo"}}, {{"IdOri", 4}, {"FrOri", "embargo preventivo"}}}),
            rs.t);
  // Without duplicates the same source is refused.
  spec.duplicates = false;
  // A fresh path, so that the table built above plays no part in the refusal.
  spec.path = dir_.File("other");
  EXPECT_THROW(BuildTable(spec, "{'IdOri': 4, 'FrOri': 'a'}\n{'IdOri': 4, 'FrOri': 'b'}\n", "frfetes.txt"),
               host::ValueError);
}

TEST_F(TableBuilderTest, MalformedSourceLeavesNothing) {
  const struct {
    std::string_view source;
    std::string_view want;  // the start of the message
  } kCases[] = {
      {"{'Veu': 'casa', 'IdMeta': 1, 'Flexio': 1}\n\n{'Veu': 'casa' 'IdMeta': 2}\n", "rows.txt:3: malformed"},
      {"# header\n{'Veu': 'casa', 'Flexio': 1}\n", "rows.txt:2: no key column 'IdMeta'"},
      {"{'Veu': 'casa', 'IdMeta': 1, 'Flexio': FLX_NADA}\n", "rows.txt:1: malformed record text at offset 39: unknown constant FLX_NADA"},
      {"{'Veu': 'a', 'IdMeta': 1, 'Flexio': 1}\n{'Veu': 'b', 'IdMeta': 2, 'Flexio': 1}\n"
       "{'Veu': 'c', 'IdMeta': 1, 'Flexio': 1}\n",
       "rows.txt:3: key already given on line 1"},
      {"{'Veu': __import__('os').system('touch pwned'), 'IdMeta': 1, 'Flexio': 1}\n", "rows.txt:1: malformed"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.source);
    try {
      BuildTable(MetaflexSpec(), c.source, "rows.txt", LookupIn(constants_));
      ADD_FAILURE() << "no error";
    } catch (const host::ValueError& e) {
      EXPECT_EQ(c.want, std::string_view(e.what()).substr(0, c.want.size())) << e.what();
    }
    // Checked after each case, as all of them share the directory. Good rows ahead of the bad one
    // must leave neither a table, an index nor a temporary file.
    EXPECT_TRUE(FilesIn(dir_.path()).empty());
  }
}

TEST_F(TableBuilderTest, FailedBuildKeepsTheOlderFiles) {
  const TableSpec spec = MetaflexSpec();
  BuildTable(spec, "{'Veu': 'casa', 'IdMeta': 1, 'Flexio': 1}\n", "old.txt");
  // The first row is good and the second line is broken, so the new source fails although it
  // starts with a row fit for the same paths.
  EXPECT_THROW(BuildTable(spec, "{'Veu': 'cosa', 'IdMeta': 2, 'Flexio': 1}\n{\n", "new.txt"), host::ValueError);
  EXPECT_EQ((std::vector<std::string>{"metaflex_IdMetaFlex", "metaflex_Veu"}), FilesIn(dir_.path()));
  Table primary(spec.path);
  RSet rs(primary);
  // The old row is both the first and the last: 'cosa' neither replaced 'casa' nor was added to
  // it.
  rs.MoveFirst();
  EXPECT_EQ(host::Value("casa"), rs("Veu"));
  rs.MoveNext();
  EXPECT_TRUE(rs.eof);
}

TEST_F(TableBuilderTest, BuildsFromAFileAndNamesItInErrors) {
  const std::string path = dir_.File("metaflex.txt");
  {
    // The inner block closes the stream, so the text is written out before the builder opens the
    // path.
    std::ofstream out(path);
    out << "{'Veu': 'casa', 'IdMeta': 1, 'Flexio': 1}\n{'Veu': 'casa', 'IdMeta': 1.5, 'Flexio': 1}\n";
  }
  try {
    BuildTableFromFile(MetaflexSpec(), path);
    ADD_FAILURE() << "no error";
  } catch (const host::ValueError& e) {
    // The 3 covers ":2:". The second row differs from the first in its key value 1.5, which is
    // refused, and the message starts with the path as it was passed in.
    EXPECT_EQ(path + ":2:", std::string_view(e.what()).substr(0, path.size() + 3));
  }
  EXPECT_EQ(std::vector<std::string>{"metaflex.txt"}, FilesIn(dir_.path()));
  // A file that is not there is reported as ScriptError, a bad row as ValueError.
  EXPECT_THROW(BuildTableFromFile(MetaflexSpec(), dir_.File("missing.txt")), host::ScriptError);
}

TEST(ConstantsTest, NameValueLines) {
  // Spaces around the name and the value and the CR before the line feed are dropped, and 0xFF00
  // is read as hexadecimal, 65280.
  EXPECT_EQ((Constants{{"PART_VERB", 8}, {"NEG", -3}, {"MASK", 0xFF00}}),
            ParseConstants("# classes\nPART_VERB=8\n\n NEG = -3 \nMASK=0xFF00\r\n", "c.txt"));
  const struct {
    std::string_view text, want;
  } kCases[] = {
      {"PART_VERB\n", "c.txt:1: NAME=VALUE expected"},
      {"A=1\n9A=2\n", "c.txt:2: not a constant name: '9A'"},
      {"None=1\n", "c.txt:1: not a constant name: 'None'"},
      {"A=one\n", "c.txt:1: not a whole number: 'one'"},
      {"A=1.5\n", "c.txt:1: not a whole number: '1.5'"},
      {"A=1\nA=2\n", "c.txt:2: constant given twice: A"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    try {
      ParseConstants(c.text, "c.txt");
      ADD_FAILURE() << "no error";
    } catch (const host::ValueError& e) {
      // The whole message has to match here, where the record tests compare its start.
      EXPECT_EQ(c.want, e.what());
    }
  }
}

}  // namespace
}  // namespace table_builder
