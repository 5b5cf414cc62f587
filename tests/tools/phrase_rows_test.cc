#include "tools/phrase_rows.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "host/constants.h"
#include "host/errors.h"
#include "host/zungl.h"
#include "temp_dir.h"
#include "tools/set_builder.h"
#include "utf8.h"
#include "zungen/catalog.h"
#include "zungen/rset.h"

namespace table_builder {
namespace {

namespace fs = std::filesystem;
using testing_host::TempDir;
using testing_host::U8;

TEST(PhraseRowsTest, EachFormTakesItsLowestEntry) {
  const FormEntries forms = FormEntriesOf(
      "{'IdOri': 9, 'Flexio': 0, 'VeuOri': 'base'}\n"
      "{'IdOri': 4, 'Flexio': FLX_FSIN, 'VeuOri': 'base'}\n"  // the form look-up finds this one first
      "{'IdOri': 5, 'Flexio': 0, 'VeuOri': 'cabo'}\n",
      "oriflex.txt", host::ConstantValue);
  EXPECT_EQ((FormEntries{{"base", 4}, {"cabo", 5}}), forms);
  EXPECT_THROW(FormEntriesOf("{'IdOri': 1,\n", "oriflex.txt"), host::ValueError);
}

TEST(PhraseRowsTest, RowsAreFiledUnderTheEntryOfTheirForm) {
  const FormEntries forms{{"base", 4}, {"cabo", 5}};
  const FiledPhrases filed = FilePhrases(
      "# hand-made\n"
      "{'Clau': 'base', 'FrOri': 'en base a', 'FrMeta': 'sobre la base de', 'TradCorr': LOC_CORR}\n"
      "{'Clau': 'nivell', 'FrOri': 'a nivell de', 'FrMeta': 'pel que fa a', 'TradCorr': LOC_CORR}\n"
      "{'IdOri': 7, 'FrOri': 'a peu', 'FrMeta': 'a peu', 'TradCorr': LOC_TRAD}\n"
      "{'Clau': 'cabo', 'IdOri': 1, 'FrOri': 'llevar a cabo', 'FrMeta': 'dur a terme', 'TradCorr': LOC_TRAD}\n",
      "d_frfetes.txt", forms, host::ConstantValue);
  EXPECT_EQ(
      "{'IdOri': 4, 'FrOri': 'en base a', 'FrMeta': 'sobre la base de', 'TradCorr': 2}\n"
      "{'IdOri': 7, 'FrOri': 'a peu', 'FrMeta': 'a peu', 'TradCorr': 1}\n"
      "{'IdOri': 5, 'FrOri': 'llevar a cabo', 'FrMeta': 'dur a terme', 'TradCorr': 1}\n",  // the form decides
      filed.text);
  EXPECT_EQ(3u, filed.rows);
  EXPECT_EQ(1u, filed.unfiled);
  EXPECT_EQ("nivell", filed.first_unfiled);
}

TEST(PhraseRowsTest, RowWithNeitherFormNorEntryIsRefusedWithItsLine) {
  const struct {
    std::string_view text, why;
  } kCases[] = {
      {"\n{'FrOri': 'a peu', 'FrMeta': 'a peu', 'TradCorr': 1}\n", "d.txt:2: a set phrase names neither"},
      {"{'Clau': 3, 'FrOri': 'a peu'}\n", "d.txt:1: Clau is not a text"},
      {"{'Clau': 'a'\n", "d.txt:1:"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    try {
      FilePhrases(c.text, "d.txt", {}, host::ConstantValue);
      ADD_FAILURE() << "accepted";
    } catch (const host::ValueError& e) {
      EXPECT_TRUE(std::string(e.what()).starts_with(c.why)) << e.what();
    }
  }
}

// A set's manifest that names set phrases: they are filed under the set's
// own forms, and a row whose form the set lacks is left out and counted.
TEST(PhraseRowsTest, SetBuilderFilesThePhrasesOfItsManifest) {
  TempDir dir;
  const auto write = [&](const std::string& name, std::string_view text) {
    std::ofstream(dir.File(name), std::ios::binary) << text;
  };
  write("oriflex.txt", U8(u8"{'IdOri': 3, 'Flexio': 0, 'VeuOri': 'página'}\n{'IdOri': 8, 'Flexio': 0, 'VeuOri': 'pie'}\n"));
  write("frfetes.txt", U8(u8"{'Clau': 'página', 'FrOri': 'a pie de página', 'FrMeta': 'a peu de pàgina', 'TradCorr': LOC_TRAD}\n"
                          u8"{'Clau': 'pie', 'FrOri': 'a pie', 'FrMeta': 'a peu', 'TradCorr': LOC_TRAD}\n"
                          u8"{'Clau': 'base', 'FrOri': 'en base a', 'FrMeta': 'sobre la base de', 'TradCorr': LOC_CORR}\n"));
  write("manifest.txt",
        "frfetes.txt d_frfetes_IdOri\n"  // named before the forms: all sources are read first
        "oriflex.txt d_oriflex_IdOriFlex d_oriflex_VeuOri\n");
  const SetReport report = BuildSet(dir.File("manifest.txt"), dir.File("set"));
  EXPECT_EQ(1u, report.unfiled_phrases);
  zungen::SetTablePaths(dir.File("set"));
  zungen::AbrirBd();
  {
    zungen::RSet rs(host::zungl.bd_d_frfetes_IdOri);
    rs.Select({3});
    ASSERT_EQ(1u, rs.t.size());
    EXPECT_EQ(host::Value("a pie de página"), *rs.t[0].Find("FrOri"));
    rs.Select({8});
    EXPECT_EQ(1u, rs.t.size());
  }
  zungen::CerrarBd();
}

}  // namespace
}  // namespace table_builder
