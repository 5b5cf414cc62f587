#include "zuncorr/rule_words.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "checker_fixture.h"
#include "fixture_tables.h"
#include "host/constants.h"
#include "host/zungl.h"
#include "zungen/rset.h"
#include "zungen/table_files.h"
#include "zuncorr/verb_readings.h"

namespace host {

void PrintTo(const FormLemma& l, std::ostream* os) { *os << "{" << l.part << ", " << l.flexio << "}"; }

}  // namespace host

namespace zuncorr {
namespace {

using LecturasTest = testing::CheckerTest;

// The lemmas and forms of the first set both tests open: gat a noun and an
// adjective, gos of a lemma not there, Cases in capitals, and `larga`, a
// form longer than the index's key.
constexpr const char* kLemasDeGat =
    "{'IdMeta': 1, 'IdOri': 0, 'Part': PART_SUBS}\n"
    "{'IdMeta': 2, 'IdOri': 0, 'Part': PART_ADJ}\n";
std::string FormasDeGat(const std::string& larga) {
  return "{'IdMeta': 1, 'Flexio': FLX_MSIN, 'Veu': 'gat'}\n"
         "{'IdMeta': 2, 'Flexio': FLX_FSIN, 'Veu': 'gat'}\n"
         "{'IdMeta': 9, 'Flexio': FLX_MSIN, 'Veu': 'gos'}\n"
         "{'IdMeta': 1, 'Flexio': FLX_FPLU, 'Veu': 'Cases'}\n"
         "{'IdMeta': 2, 'Flexio': FLX_MPLU, 'Veu': '" + larga + "'}\n";
}

// The readings of a form are those of the tables open, however often it is
// asked and whatever was asked before: a set opened after the first holds
// other lemmas under the same form, and they are the ones given.  A form
// written with a capital is read in small letters too, and a form longer
// than the index's key is told apart from another of the same cut key.
TEST_F(LecturasTest, AreThoseOfTheTablesOpenAskedOnceOrAgain) {
  const std::vector<Lectura> kPrimero = {{host::PART_SUBS, host::FLX_MSIN}, {host::PART_ADJ, host::FLX_FSIN}};
  const std::vector<Lectura> kSegundo = {{host::PART_VERB, host::FLX_NO}};
  const std::string larga(zungen::kKeyTextWidth + 2, 'c');
  {
    testing_host::FixtureTables tables(
        {{"d_metabas_IdMeta", kLemasDeGat}, {"d_metaflex_IdMetaFlex", FormasDeGat(larga)}});
    for (int vez = 0; vez < 2; ++vez) {
      SCOPED_TRACE(vez);
      EXPECT_EQ(kPrimero, Lecturas("gat"));
      EXPECT_TRUE(Lecturas("gos").empty());  // its lemma is not there
      EXPECT_TRUE(Lecturas("rata").empty());
      EXPECT_TRUE(Lecturas("").empty());
      EXPECT_EQ((std::vector<Lectura>{{host::PART_SUBS, host::FLX_FPLU}}), Lecturas("Cases"));
      EXPECT_EQ((std::vector<Lectura>{{host::PART_SUBS, host::FLX_FPLU}}), Lecturas("CASES"));
      EXPECT_TRUE(Lecturas("cases").empty());
      EXPECT_EQ((std::vector<Lectura>{{host::PART_ADJ, host::FLX_MPLU}}), Lecturas(larga));
      EXPECT_TRUE(Lecturas(larga + "c").empty());
    }
  }
  testing_host::FixtureTables tables({
      {"d_metabas_IdMeta", "{'IdMeta': 5, 'IdOri': 0, 'Part': PART_VERB}\n"},
      {"d_metaflex_IdMetaFlex", "{'IdMeta': 5, 'Flexio': FLX_NO, 'Veu': 'gat'}\n"
                                "{'IdMeta': 5, 'Flexio': FLX_MSIN, 'Veu': 'rata'}\n"},
  });
  EXPECT_EQ(kSegundo, Lecturas("gat"));
  EXPECT_EQ((std::vector<Lectura>{{host::PART_VERB, host::FLX_MSIN}}), Lecturas("rata"));
}

// The builder's file lists every word in small letters with a reading, as
// the tables give them; a word it lacks has none.  Its answer is read in
// place of the tables' (a made-up reading shows it), with or without the
// lemmas' ids that translation reads, but not from a file of another build
// of the tables, nor for a word with a capital.
TEST_F(LecturasTest, AWordInSmallLettersIsAnsweredByTheFileTheSetsBuilderWorkedOut) {
  enum Facts { kNone, kWorkedOut, kMadeUp, kMadeUpOfAnotherBuild, kMadeUpWithIds };
  const std::string larga(zungen::kKeyTextWidth + 2, 'c');
  const std::vector<Lectura> kGat = {{host::PART_SUBS, host::FLX_MSIN}, {host::PART_ADJ, host::FLX_FSIN}};
  const std::vector<Lectura> kInventada = {{host::PART_VERB, -3}, {host::PART_ADV, host::FLX_NO}};
  const struct {
    Facts facts;
    std::string pal;
    std::vector<Lectura> want;
    std::size_t written = 0;  // the words the builder writes, when it does
  } kCases[] = {
      {kWorkedOut, "gat", kGat, 2},
      {kWorkedOut, "cases", {}, 2},
      {kWorkedOut, "Cases", {{host::PART_SUBS, host::FLX_FPLU}}, 2},
      {kWorkedOut, larga, {{host::PART_ADJ, host::FLX_MPLU}}, 2},
      {kWorkedOut, larga + "c", {}, 2},
      {kWorkedOut, "gos", {}, 2},
      {kWorkedOut, "rata", {}, 2},
      {kWorkedOut, "", {}, 2},
      {kMadeUp, "rata", kInventada},
      {kMadeUp, "gat", {}},
      {kMadeUp, "Rata", {}},
      {kMadeUp, "Cases", {{host::PART_SUBS, host::FLX_FPLU}}},
      {kMadeUpOfAnotherBuild, "rata", {}},
      {kMadeUpOfAnotherBuild, "gat", kGat},
      {kNone, "gat", kGat},
      {kMadeUpWithIds, "rata", kInventada},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::to_string(c.facts) + " " + c.pal);
    testing_host::FixtureTables tables(
        {{"d_metabas_IdMeta", kLemasDeGat}, {"d_metaflex_IdMetaFlex", FormasDeGat(larga)}});
    // As the tables read, cases has no reading: the search for it does not
    // meet the row of Cases.
    if (c.facts == kWorkedOut) {
      EXPECT_EQ(c.written, WriteFormReadings(tables.folder()));
    }
    if (c.facts == kMadeUp || c.facts == kMadeUpOfAnotherBuild || c.facts == kMadeUpWithIds) {
      Db* const formas[] = {host::zungl.bd_metaflex_Veu, host::zungl.bd_metabas_IdMeta};
      std::string inventada;
      for (const Lectura& l : kInventada) {
        inventada += std::to_string(l.part) + kField + std::to_string(l.flexio);
        if (c.facts == kMadeUpWithIds) inventada += kField + std::string("7");
        inventada += kReading;
      }
      WriteEntries(tables.folder(), formas, {{"Rata", inventada}, {"rata", inventada}});
      if (c.facts == kMadeUpOfAnotherBuild) {
        const std::filesystem::path file =
            std::filesystem::path(tables.folder()) / ReadingsFileName(formas[0], formas[1]);
        std::ifstream in(file, std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        in.close();
        const std::string id = zungen::TableFileAndId(formas[1])->second;
        text.replace(text.find(id), id.size(), std::string(id.size(), '0'));
        std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
      }
    }
    EXPECT_EQ(c.want, Lecturas(c.pal));
  }
}

// The file gives the lemma ids of a word whose rows all hold it exactly, as
// translation reads them; a word with a row that holds it with a blank
// after it (rata), or with a capital, has the tables read.
TEST_F(LecturasTest, TheFileGivesTheLemmaIdsOfAWordWhoseRowsHoldItExactly) {
  testing_host::FixtureTables tables({{"d_metabas_IdMeta", kLemasDeGat},
                                      {"d_metaflex_IdMetaFlex",
                                       "{'IdMeta': 1, 'Flexio': FLX_MSIN, 'Veu': 'gat'}\n"
                                       "{'IdMeta': 2, 'Flexio': FLX_FSIN, 'Veu': 'gat'}\n"
                                       "{'IdMeta': 2, 'Flexio': FLX_MPLU, 'Veu': 'rata '}\n"}});
  EXPECT_EQ(2U, WriteFormReadings(tables.folder()));
  const std::optional<std::vector<host::FormReading>> gat = FormReadingsOfFile("gat");
  ASSERT_TRUE(gat.has_value());
  ASSERT_EQ(2U, gat->size());
  EXPECT_EQ(host::PART_SUBS, (*gat)[0].part);
  EXPECT_EQ(1, (*gat)[0].id_meta.IntOr(0));
  EXPECT_EQ(host::FLX_MSIN, (*gat)[0].flexio);
  EXPECT_EQ(host::PART_ADJ, (*gat)[1].part);
  EXPECT_EQ(2, (*gat)[1].id_meta.IntOr(0));
  EXPECT_EQ(host::FLX_FSIN, (*gat)[1].flexio);
  EXPECT_EQ((std::vector<Lectura>{{host::PART_ADJ, host::FLX_MPLU}}), Lecturas("rata"));
  EXPECT_FALSE(FormReadingsOfFile("rata").has_value());
  EXPECT_FALSE(FormReadingsOfFile("Gat").has_value());
  EXPECT_TRUE(FormReadingsOfFile("gos")->empty());
}

}  // namespace
}  // namespace zuncorr
