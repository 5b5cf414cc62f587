/*
 * Checks how hand-made rows that name a word by its text are turned into rows that carry the
 * number of its entry or lemma. The source of the forms is first read into a look-up, then each
 * phrase or doublet row is filed through it; rows whose word is unknown are left out and counted,
 * and malformed ones throw with their file and line. The last test of each group runs the same
 * work through BuildSet and reads the finished tables back through the catalogue, which must be
 * given its path and opened before any row set is made.
 */
#include "tools/phrase_rows.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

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

// "base" is listed under 9 and then under 4, and 4 wins: the lower number decides, neither the
// order of the rows nor the inflection.
TEST(PhraseRowsTest, EachFormTakesItsLowestEntry) {
  const FormEntries forms = FormEntriesOf(
      "{'IdOri': 9, 'Flexio': 0, 'VeuOri': 'base'}\n"
      "{'IdOri': 4, 'Flexio': FLX_FSIN, 'VeuOri': 'base'}\n"  // the form look-up finds this one first
      "{'IdOri': 5, 'Flexio': 0, 'VeuOri': 'cabo'}\n",
      "oriflex.txt", host::ConstantValue);
  EXPECT_EQ((FormEntries{{"base", 4}, {"cabo", 5}}), forms);
  // The row is cut off before its closing brace, so the whole text is refused instead of giving
  // the entries read so far.
  EXPECT_THROW(FormEntriesOf("{'IdOri': 1,\n", "oriflex.txt"), host::ValueError);
}

TEST(PhraseRowsTest, TheKeysOfThePhrasesAreTheirTexts) {
  // Long texts, so that a key read from a row gone is seen as such.
  const std::string key(40, 'k');
  // The keys come in the order of the source, and the row without Clau adds none.
  EXPECT_EQ((std::vector<std::string>{key, "nivell"}),
            PhraseKeys("# hand-made\n"
                       "{'Clau': '" + key + "', 'FrOri': 'en base a', 'TradCorr': LOC_CORR}\n"
                       "{'IdOri': 7, 'FrOri': 'sin Clau'}\n"
                       "{'Clau': 'nivell', 'FrOri': 'a nivell de', 'TradCorr': LOC_CORR}\n",
                       "d.txt", host::ConstantValue));
}

// Of the four rows, "base" becomes IdOri 4 and "cabo" 5, the row that already has IdOri 7 passes
// through as it is, and "nivell" is dropped because the forms lack it. Clau itself is never
// written out, and constants such as LOC_CORR come out as their numbers.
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
  // The count is of rows written, so the dropped one is counted in unfiled alone.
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
      // The forms are empty, yet each case must throw: these faults lie in the row itself, unlike
      // an unknown form, which is only counted.
      FilePhrases(c.text, "d.txt", {}, host::ConstantValue);
      ADD_FAILURE() << "accepted";
    } catch (const host::ValueError& e) {
      // Only the start of the message is compared, which leaves the wording of the parser's own
      // errors open, as in the last case.
      EXPECT_TRUE(std::string(e.what()).starts_with(c.why)) << e.what();
    }
  }
}

// A set's manifest that names set phrases: they are filed under the set's
// own forms, and a row whose form the set lacks is left out and counted.
TEST(PhraseRowsTest, SetBuilderFilesThePhrasesOfItsManifest) {
  TempDir dir;
  const auto write = [&](const std::string& name, std::string_view text) {
    // The stream is a temporary, so it is flushed and closed at the end of the statement, before
    // BuildSet reads the file.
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
  // The one unfiled row is that of "base", since oriflex.txt has only "página" and "pie".
  EXPECT_EQ(1u, report.unfiled_phrases);
  // The paths must point at the new set before AbrirBd opens its tables.
  zungen::SetTablePaths(dir.File("set"));
  zungen::AbrirBd();
  {
    // The inner block ends the life of the row set before CerrarBd closes the tables it reads.
    zungen::RSet rs(host::zungl.bd_d_frfetes_IdOri);
    // Entry 3 is "página", so "a pie de página" is found under its Clau and not under "pie",
    // though it holds both words. Entry 8 then has only its own phrase.
    rs.Select({3});
    ASSERT_EQ(1u, rs.t.size());
    EXPECT_EQ(host::Value("a pie de página"), *rs.t[0].Find("FrOri"));
    rs.Select({8});
    EXPECT_EQ(1u, rs.t.size());
  }
  zungen::CerrarBd();
}

// A doublet row names its lemma by its citation form and class: the lowest
// lemma of that class whose form of inflection 0, FLX_MSIN or FLX_FSIN it is.
TEST(DoubletRowsTest, RowsAreFiledUnderTheLemmaOfTheirFormAndClass) {
  // The second source gives the class of each lemma. "sa" belongs to 9, 7 and 8; as 7 is an
  // adjective, a noun "sa" has 8 and 9 to choose from, and the lower one is taken.
  const LemmaEntries lemmas = LemmaEntriesOf(
      "{'IdMeta': 4, 'Flexio': FLX_FSIN, 'Veu': 'actitud'}\n"
      "{'IdMeta': 4, 'Flexio': FLX_FPLU, 'Veu': 'actituds'}\n"
      "{'IdMeta': 9, 'Flexio': FLX_MSIN, 'Veu': 'sa'}\n"
      "{'IdMeta': 7, 'Flexio': FLX_MSIN, 'Veu': 'sa'}\n"
      "{'IdMeta': 8, 'Flexio': FLX_MSIN, 'Veu': 'sa'}\n"
      "{'IdMeta': 3, 'Flexio': 0, 'Veu': 'adaptar'}\n",
      "{'IdMeta': 4, 'Part': PART_SUBS}\n{'IdMeta': 7, 'Part': PART_ADJ}\n{'IdMeta': 8, 'Part': PART_SUBS}\n"
      "{'IdMeta': 9, 'Part': PART_SUBS}\n{'IdMeta': 3, 'Part': PART_VERB}\n",
      "d", host::ConstantValue);
  // A row that names its lemma by Lema and Part loses both columns and gains IdMeta. The row
  // numbered 12 is kept although no lemma 12 is known, because a given number is not looked up.
  const FiledDoublets filed = FileDoublets(
      "# hand-made\n"
      "{'Lema': 'actitud', 'Part': PART_SUBS, 'IdDoblSem': 1, 'Descripcio': 'manera', 'MostrarEnCorr': True}\n"
      "{'Lema': 'actituds', 'Part': PART_SUBS, 'IdDoblSem': 1, 'Descripcio': 'un plural'}\n"  // no citation form
      "{'Lema': 'sa', 'Part': PART_SUBS, 'IdDoblSem': 2, 'Descripcio': 'el nom'}\n"          // 8, not 7 nor 9
      "{'Lema': 'adaptar', 'Part': PART_SUBS, 'IdDoblSem': 3, 'Descripcio': 'no hi és'}\n"   // of another class
      "{'Lema': 'adaptar', 'Part': PART_VERB, 'IdDoblSem': 3, 'Descripcio': 'ajustar'}\n"
      "{'IdMeta': 12, 'IdDoblSem': 3, 'Descripcio': 'ja numerat'}\n",
      "d_metadoblsem.txt", lemmas, host::ConstantValue);
  EXPECT_EQ(
      "{'IdMeta': 4, 'IdDoblSem': 1, 'Descripcio': 'manera', 'MostrarEnCorr': 1}\n"
      "{'IdMeta': 8, 'IdDoblSem': 2, 'Descripcio': 'el nom'}\n"
      "{'IdMeta': 3, 'IdDoblSem': 3, 'Descripcio': 'ajustar'}\n"
      "{'IdMeta': 12, 'IdDoblSem': 3, 'Descripcio': 'ja numerat'}\n",
      filed.text);
  // The six rows split into four written and two left out, and the first left out is remembered by
  // its form.
  EXPECT_EQ(4u, filed.rows);
  EXPECT_EQ(2u, filed.unfiled);
  EXPECT_EQ("actituds", filed.first_unfiled);
}

TEST(DoubletRowsTest, ARowWithoutItsLemmaOrInTwoGroupsIsRefusedWithItsLine) {
  // A form maps to a list of number and class pairs, as one spelling may belong to several lemmas.
  const LemmaEntries lemmas{{"sa", {{8, host::PART_SUBS}}}};
  const struct {
    std::string_view text, why;
  } kCases[] = {
      {"\n{'IdDoblSem': 1, 'Descripcio': 'x'}\n", "d.txt:2: a doublet names neither"},
      {"{'Lema': 3, 'Part': PART_SUBS}\n", "d.txt:1: Lema is not a text"},
      {"{'Lema': 'sa', 'IdDoblSem': 1}\n", "d.txt:1: a doublet's Lema comes with its Part"},
      {"{'Lema': 'sa', 'Part': PART_SUBS, 'IdDoblSem': 1}\n{'IdMeta': 8, 'IdDoblSem': 2}\n",
       "d.txt:2: the lemma of line 1 again"},
      {"{'Lema': 'sa'\n", "d.txt:1:"},
  };
  // In the fourth case the first row becomes lemma 8 through its form and the second names 8
  // outright. The clash shows only once the form has been resolved, and it is reported at the
  // second row with the line of the first.
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    try {
      FileDoublets(c.text, "d.txt", lemmas, host::ConstantValue);
      ADD_FAILURE() << "accepted";
    } catch (const host::ValueError& e) {
      EXPECT_TRUE(std::string(e.what()).starts_with(c.why)) << e.what();
    }
  }
}

// A set's manifest that names doublets files them under the set's own
// lemmas, whatever order the manifest names the tables in; the group index
// walks a group.
TEST(DoubletRowsTest, SetBuilderFilesTheDoubletsOfItsManifest) {
  TempDir dir;
  const auto write = [&](const std::string& name, std::string_view text) {
    std::ofstream(dir.File(name), std::ios::binary) << text;
  };
  write("metabas.txt", "{'IdMeta': 5, 'IdOri': 1, 'Part': PART_SUBS}\n{'IdMeta': 6, 'IdOri': 2, 'Part': PART_SUBS}\n");
  write("metaflex.txt", "{'IdMeta': 5, 'Flexio': FLX_MSIN, 'Veu': 'efecte'}\n"
                        "{'IdMeta': 6, 'Flexio': FLX_MSIN, 'Veu': 'afecte'}\n");
  write("doblsem.txt", "{'Lema': 'efecte', 'Part': PART_SUBS, 'IdDoblSem': 2, 'Descripcio': 'resultat'}\n"
                       "{'Lema': 'afecte', 'Part': PART_SUBS, 'IdDoblSem': 2, 'Descripcio': 'estima'}\n"
                       "{'Lema': 'defecte', 'Part': PART_SUBS, 'IdDoblSem': 2, 'Descripcio': 'falta'}\n");
  // The doublets are named first although they depend on both later tables: metaflex gives the
  // forms and metabas the classes.
  write("manifest.txt",
        "doblsem.txt d_metadoblsem_IdMeta d_metadoblsem_IdDoblSem\n"
        "metabas.txt d_metabas_IdMeta d_metabas_IdOri\n"
        "metaflex.txt d_metaflex_IdMetaFlex d_metaflex_Veu\n");
  const SetReport report = BuildSet(dir.File("manifest.txt"), dir.File("set"));
  // "defecte" has no lemma in metaflex.txt, so its row is the one left out.
  EXPECT_EQ(1u, report.unfiled_doublets);
  zungen::SetTablePaths(dir.File("set"));
  zungen::AbrirBd();
  {
    zungen::RSet rs(host::zungl.bd_d_metadoblsem_IdDoblSem);
    // Group 2 holds the rows of "efecte" and "afecte", now lemmas 5 and 6.
    rs.Select({2});
    ASSERT_EQ(2u, rs.t.size());
    zungen::RSet own(host::zungl.bd_d_metadoblsem_IdMeta);
    // The same rows are reached by lemma through the main table: 6 is "afecte", whose description
    // is "estima".
    own.Seek({6});
    ASSERT_FALSE(own.noesta);
    EXPECT_EQ(host::Value("estima"), own("Descripcio"));
  }
  zungen::CerrarBd();
}

}  // namespace
}  // namespace table_builder
