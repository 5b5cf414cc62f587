#include "zuncorr/verb_analysis.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "host/errors.h"
#include "checker_fixture.h"
#include "host/zungl.h"
#include "fixture_tables.h"
#include "verb_fixture.h"
#include "zungen/catalog.h"
#include "zungen/rset.h"
#include "zungen/table_files.h"
#include "zuncorr/verb_models.h"
#include "zuncorr/verb_readings.h"

namespace zuncorr {
namespace {

using CoAnalizaVbTest = testing::CheckerTest;
using CoVbReconocidoTest = testing::CheckerTest;
using CoEsVbModalTest = testing::CheckerTest;
using host::zungl;
using testing_host::FixtureTables;
using testing_host::VerbFixture;
using testing_host::VerbRows;

// The readings of an analysis as "model person stem|ending+infinitive ending".
std::vector<std::string> Lecturas(const VbLecturas& l) {
  std::vector<std::string> out;
  for (int i = 0; i < host::VB_NTREP && l.modelo[i] != 0; ++i)
    out.push_back(std::to_string(l.modelo[i]) + " " + l.pers[i] + " " + l.raiz[i] + "|" +
                  l.term[i] + "+" + l.terminf[i]);
  return out;
}

// Every slot from `n` on marks the end.
void ExpectEmptyFrom(const VbLecturas& l, int n) {
  for (int i = n; i < host::VB_NTREP; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(0, l.modelo[i]);
    EXPECT_EQ("", l.pers[i]);
    EXPECT_EQ("", l.terminf[i]);
  }
}

TEST_F(CoAnalizaVbTest, ListsTheReadingsOfAForm) {
  VerbFixture fixture;
  const struct {
    std::string_view tbv, pal;
    std::vector<std::string> want;
  } kCases[] = {
      // The present indicative first, though the imperative comes first in the index.
      {"vbmodval", "canta", {"1 PRI3 cant|a+ar", "1 IMP2 cant|a+ar"}},
      {"vbmodval", "cantava", {"1 IMI1 cant|ava+ar", "1 IMI3 cant|ava+ar"}},
      {"vbmodval", "serveix", {"2 PRI3 serv|eix+ir", "2 IMP2 serv|eix+ir"}},
      // The infinitive row is a reading too; the whole word as ending, empty stem.
      {"vbmodval", "cantar", {"1 INF cant|ar+ar"}},
      // Spanish forms, confirmed among the Spanish forms (the source side).
      {"vbmodcas", "cantaba", {"1 IMI1 cant|aba+ar", "1 IMI3 cant|aba+ar"}},
      {"vbmodcas", "comía", {"2 IMI1 com|ía+er", "2 IMI3 com|ía+er"}},
      // An ending of a model whose infinitive is no verb of that model.
      {"vbmodval", "cantaba", {}},
      {"vbmodcas", "cantava", {}},
      {"vbmodval", "menjava", {"1 IMI1 menj|ava+ar", "1 IMI3 menj|ava+ar"}},
      {"vbmodval", "", {}},
      {"vbmodval", "taula", {}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.tbv) + " " + std::string(c.pal));
    VbLecturas l;
    EXPECT_EQ(!c.want.empty(), CoAnalizaVb(c.tbv, c.pal, l));
    EXPECT_EQ(c.want, Lecturas(l));
    ExpectEmptyFrom(l, static_cast<int>(c.want.size()));
  }
}

TEST_F(CoAnalizaVbTest, TellsWhetherACutEndsAsAFormOfAPerson) {
  VerbFixture fixture;
  const struct {
    std::string_view tbv, pal, prefijo;
    bool want;
  } kCases[] = {
      {"vbmodval", "cantant", "GER", true},
      {"vbmodval", "servint", "GER", true},
      {"vbmodval", "canta", "GER", false},
      {"vbmodval", "canta", "PRI", true},
      {"vbmodval", "canta", "IMP", true},
      // Any cut: the shortest ending (a) and the longest (eixen) alike.
      {"vbmodval", "serveixen", "PRI6", true},
      {"vbmodval", "serveixen", "IMP", false},
      // The ending alone tells: taula is no verb, its a the present's.
      {"vbmodval", "taula", "PRI3", true},
      {"vbmodval", "taula", "GER", false},
      // The table named: ando is a Spanish gerund, not a Catalan one.
      {"vbmodcas", "cantando", "GER", true},
      {"vbmodval", "cantando", "GER", false},
      {"vbmodcas", "cantant", "GER", false},
      {"vbmodval", "", "GER", false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.tbv) + " " + std::string(c.pal) + " " + std::string(c.prefijo));
    EXPECT_EQ(c.want, CoTerminaEnPersona(c.tbv, c.pal, c.prefijo));
  }
}

TEST_F(CoAnalizaVbTest, TellsWhetherAReadingMayHaveOneOfTheInfinitives) {
  VerbFixture fixture;
  const struct {
    std::string_view tbv, pal;
    std::vector<std::string_view> infinitivos;
    bool want;
  } kCases[] = {
      {"vbmodval", "canta", {"cantar"}, true},
      {"vbmodval", "canta", {"servir", "cantar"}, true},
      {"vbmodval", "canta", {"servir"}, false},
      {"vbmodval", "serveixen", {"servir"}, true},
      // The stem and the model's infinitive ending spell the whole infinitive.
      {"vbmodval", "canta", {"cant"}, false},
      {"vbmodval", "canta", {"cantir"}, false},
      // No cut of cantaba ends as a Catalan form of a stem of cantar.
      {"vbmodval", "cantaba", {"cantar"}, false},
      // The forms are not asked: taula is no verb, but taular would be one.
      {"vbmodval", "taula", {"taular"}, true},
      {"vbmodcas", "cantando", {"cantar"}, true},
      {"vbmodval", "cantando", {"cantar"}, false},
      {"vbmodval", "canta", {}, false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.tbv) + " " + std::string(c.pal));
    EXPECT_EQ(c.want, CoPuedeSerDe(c.tbv, c.pal, c.infinitivos));
  }
}

TEST_F(CoAnalizaVbTest, AfterAnAnalysisItsReadingsTell) {
  VerbFixture fixture;
  VbLecturas l;
  ASSERT_TRUE(CoAnalizaVb("vbmodval", "canta", l));
  ASSERT_FALSE(CoAnalizaVb("vbmodval", "taula", l));
  const std::vector<std::string_view> cantar = {"cantar"}, taular = {"taular"}, servir = {"servir"};
  EXPECT_TRUE(CoTerminaEnPersona("vbmodval", "canta", "IMP"));
  EXPECT_FALSE(CoTerminaEnPersona("vbmodval", "canta", "GER"));
  EXPECT_TRUE(CoPuedeSerDe("vbmodval", "canta", cantar));
  EXPECT_FALSE(CoPuedeSerDe("vbmodval", "canta", servir));
  // taula has no reading: no person and no infinitive, whatever its ending.
  EXPECT_FALSE(CoTerminaEnPersona("vbmodval", "taula", "PRI3"));
  EXPECT_FALSE(CoPuedeSerDe("vbmodval", "taula", taular));
  // The readings of the other table are not these.
  EXPECT_TRUE(CoTerminaEnPersona("vbmodcas", "canta", "PRI3"));
}

TEST_F(CoAnalizaVbTest, PresentReadingsComeLastFoundFirst) {
  // Variant persons of the present share the ending "a" with PRI3 and come
  // after it in the index; the other persons keep the index order.
  VerbRows extra;
  extra.vbmodval =
      "{'Model': 1, 'Persona': 'PRI3#', 'Termin': 'a'}\n"
      "{'Model': 1, 'Persona': 'PRI3%', 'Termin': 'a'}\n"
      "{'Model': 1, 'Persona': 'IMP2%', 'Termin': 'a'}\n";
  VerbFixture fixture(extra);
  VbLecturas l;
  ASSERT_TRUE(CoAnalizaVb("vbmodval", "canta", l));
  const std::vector<std::string> want = {"1 PRI3% cant|a+ar", "1 PRI3# cant|a+ar",
                                         "1 PRI3 cant|a+ar", "1 IMP2 cant|a+ar",
                                         "1 IMP2% cant|a+ar"};
  EXPECT_EQ(want, Lecturas(l));
}

TEST_F(CoAnalizaVbTest, EachModelAndCutIsConfirmedOfItsOwnInfinitive) {
  // canta cut as cant|a for the models 1 (cantar) and 4 (canter), and as
  // can|ta for the model 3, whose infinitive ending is that of the model 1.
  // cantar is a verb of the models 1 and 3, canter of the model 4, and canar
  // is no word: can|ta is no reading, though cantar is one of its model.
  VerbRows extra;
  extra.vbmodval =
      "{'Model': 3, 'Persona': 'INF', 'Termin': 'ar'}\n"
      "{'Model': 3, 'Persona': 'PRI3', 'Termin': 'ta'}\n"
      "{'Model': 4, 'Persona': 'INF', 'Termin': 'er'}\n"
      "{'Model': 4, 'Persona': 'PRI3', 'Termin': 'a'}\n";
  extra.metaflex =
      "{'IdMeta': 40, 'Flexio': 0, 'Veu': 'cantar'}\n"
      "{'IdMeta': 41, 'Flexio': 0, 'Veu': 'canter'}\n";
  extra.metabas =
      "{'IdMeta': 40, 'Part': PART_VERB, 'ModelVb': 3}\n"
      "{'IdMeta': 41, 'Part': PART_VERB, 'ModelVb': 4}\n";
  VerbFixture fixture(extra);
  VbLecturas l;
  ASSERT_TRUE(CoAnalizaVb("vbmodval", "canta", l));
  EXPECT_EQ((std::vector<std::string>{"4 PRI3 cant|a+er", "1 PRI3 cant|a+ar", "1 IMP2 cant|a+ar"}), Lecturas(l));
}

TEST_F(CoAnalizaVbTest, CutsNoEndingLongerThanTheSetsBuilderMeasured) {
  // The Spanish models end nothing in n and their longest ending in o is
  // iendo; the Catalan ones end eixen in n and eixo in o.  Each table's own
  // measure lets its endings be read; a measure of another build of the
  // table is not read, nor is a set without the file.
  enum Facts { kNone, kMeasured, kCatalanShort, kCatalanShortOfAnotherFile };
  const struct {
    Facts facts;
    std::string_view tbv, pal;
    std::vector<std::string> want;
  } kCases[] = {
      {kNone, "vbmodval", "serveixen", {"2 PRI6 serv|eixen+ir"}},
      {kMeasured, "vbmodval", "serveixen", {"2 PRI6 serv|eixen+ir"}},
      {kMeasured, "vbmodcas", "comiendo", {"2 GER com|iendo+er"}},
      {kMeasured, "vbmodval", "serveixo", {"2 PRI1 serv|eixo+ir"}},
      {kMeasured, "vbmodcas", "cantando", {"1 GER cant|ando+ar"}},
      // The table's line read: an ending in n is at most one letter long.
      {kCatalanShort, "vbmodval", "serveixen", {}},
      {kCatalanShort, "vbmodval", "canten", {}},
      {kCatalanShortOfAnotherFile, "vbmodval", "serveixen", {"2 PRI6 serv|eixen+ir"}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::to_string(c.facts) + " " + std::string(c.tbv) + " " + std::string(c.pal));
    VerbFixture fixture;
    const std::filesystem::path folder = std::filesystem::path(zungl.tb_d_vbmodval_Termin).parent_path();
    if (c.facts == kMeasured) zungen::WriteVerbEndings(folder.string());
    if (c.facts == kCatalanShort || c.facts == kCatalanShortOfAnotherFile) {
      const std::string id = c.facts == kCatalanShort ? zungen::InspectTable(zungl.tb_d_vbmodval_Termin).id
                                                      : std::string(40, '0');
      std::ofstream(folder / zungen::kVerbEndingsFile)
          << std::filesystem::path(zungl.tb_d_vbmodval_Termin).filename().string() << " " << id << " 6e:1\n";
    }
    VbLecturas l;
    EXPECT_EQ(!c.want.empty(), CoAnalizaVb(c.tbv, c.pal, l));
    EXPECT_EQ(c.want, Lecturas(l));
  }
}

TEST_F(CoAnalizaVbTest, AWordInSmallLettersIsAnsweredByTheReadingsTheSetsBuilderWorkedOut) {
  // The builder's file lists every word with a reading, as the analysis
  // gives them; a word it lacks has none.  Its answer is read in place of
  // the analysis (a made-up reading shows it), but not from a file of
  // another build of the tables, nor for a word with a capital.  The search
  // reads between the first entries of the word's two leading bytes that
  // the file gives (shown by those of "ta" made to hold none), or the whole
  // file when it gives none, as an earlier writer's did.
  enum Facts { kNone, kWorkedOut, kMadeUp, kMadeUpOfAnotherBuild, kMadeUpWithoutPrefixes, kMadeUpNoneUnderTa };
  const struct {
    Facts facts;
    std::string_view tbv, pal;
    std::vector<std::string> want;
  } kCases[] = {
      {kWorkedOut, "vbmodval", "canta", {"1 PRI3 cant|a+ar", "1 IMP2 cant|a+ar"}},
      {kWorkedOut, "vbmodval", "serveixen", {"2 PRI6 serv|eixen+ir"}},
      {kWorkedOut, "vbmodval", "cantar", {"1 INF cant|ar+ar"}},
      {kWorkedOut, "vbmodcas", "comía", {"2 IMI1 com|ía+er", "2 IMI3 com|ía+er"}},
      {kWorkedOut, "vbmodcas", "cantando", {"1 GER cant|ando+ar"}},
      {kWorkedOut, "vbmodval", "cantaba", {}},
      {kWorkedOut, "vbmodval", "taula", {}},
      {kWorkedOut, "vbmodval", "", {}},
      {kMadeUp, "vbmodval", "taula", {"7 PRI3 taul|a+ar"}},
      {kMadeUp, "vbmodval", "canta", {}},
      {kMadeUp, "vbmodval", "Taula", {}},
      {kMadeUpOfAnotherBuild, "vbmodval", "taula", {}},
      {kMadeUpOfAnotherBuild, "vbmodval", "canta", {"1 PRI3 cant|a+ar", "1 IMP2 cant|a+ar"}},
      {kMadeUpWithoutPrefixes, "vbmodval", "taula", {"7 PRI3 taul|a+ar"}},
      {kMadeUpWithoutPrefixes, "vbmodval", "canta", {}},
      {kMadeUpNoneUnderTa, "vbmodval", "taula", {}},
      {kNone, "vbmodval", "canta", {"1 PRI3 cant|a+ar", "1 IMP2 cant|a+ar"}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::to_string(c.facts) + " " + std::string(c.tbv) + " " + std::string(c.pal));
    VerbFixture fixture;
    const std::string folder = std::filesystem::path(zungl.tb_d_vbmodval_Termin).parent_path().string();
    if (c.facts == kWorkedOut) {
      EXPECT_LT(0u, WriteVerbReadings("vbmodval", folder));
      EXPECT_LT(0u, WriteVerbReadings("vbmodcas", folder));
    }
    if (c.facts != kNone && c.facts != kWorkedOut) {
      const std::vector<Db*> tables = VerbReadingsTables(c.tbv);
      WriteReadings(folder, tables, {{"Taula", {{7, "PRI3", 4, "ar"}}}, {"taula", {{7, "PRI3", 4, "ar"}}}});
      const std::filesystem::path file = std::filesystem::path(folder) / ReadingsFileName(tables[0], tables[1]);
      std::ifstream in(file, std::ios::binary);
      std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      in.close();
      const std::size_t prefixes = text.size() - kPrefixMark.size() - 4 * kPrefixes;
      if (c.facts == kMadeUpOfAnotherBuild) {
        const std::string id = zungen::TableFileAndId(tables[0])->second;
        text.replace(text.find(id), id.size(), std::string(id.size(), '0'));
      }
      if (c.facts == kMadeUpWithoutPrefixes) text.resize(prefixes);
      if (c.facts == kMadeUpNoneUnderTa) {
        const std::size_t ta = prefixes + 4 * (std::size_t{'t'} << 8 | 'a');
        text.replace(ta, 4, text.substr(ta + 4, 4));
      }
      std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
    }
    VbLecturas l;
    EXPECT_EQ(!c.want.empty(), CoAnalizaVb(c.tbv, c.pal, l));
    EXPECT_EQ(c.want, Lecturas(l));
    ExpectEmptyFrom(l, static_cast<int>(c.want.size()));
  }
}

TEST_F(CoAnalizaVbTest, TheReadingsTheSetsBuilderWorkedOutAreThoseOfTheAnalysis) {
  // Every word the file lists, and words it does not, read from the file
  // as the analysis works them out, on both sides (the Catalan target, the
  // Spanish source).
  {
    VerbFixture fixture;
    const std::string folder = std::filesystem::path(zungl.tb_d_vbmodval_Termin).parent_path().string();
    for (const std::string_view tbv : {"vbmodval", "vbmodcas"}) {
      SCOPED_TRACE(tbv);
      WriteVerbReadings(tbv, folder);
      const std::vector<Db*> tables = VerbReadingsTables(tbv);
      const host::ReadingsFile file = MapReadings(tables);
      std::vector<std::string> words = {"", "taula", "cantaa", "xcanta", "cantab", "comíamos", "serveixes"};
      for (std::size_t i = 0; i < file.count; ++i) {
        const char* entry = file.places + 4 * i;
        std::uint32_t at = 0;
        for (int k = 3; k >= 0; --k) at = (at << 8) | static_cast<unsigned char>(entry[k]);
        const std::string_view line(file.text + at);
        words.emplace_back(line.substr(0, line.find('\t')));
      }
      EXPECT_LT(5u, file.count);
      // The first entry of each pair of leading bytes, as the words' order
      // gives it, is the one the file stores.
      ASSERT_NE(nullptr, file.prefixes);
      std::size_t entry = 0;
      for (std::size_t k = 0; k < kPrefixes; ++k) {
        const auto pair_of = [&](std::size_t i) {
          const std::string& w = words[7 + i];
          return (w.empty() ? 0 : std::size_t{static_cast<unsigned char>(w[0])} << 8) |
                 (w.size() < 2 ? 0 : static_cast<unsigned char>(w[1]));
        };
        while (entry < file.count && pair_of(entry) < k) ++entry;
        ASSERT_EQ(entry, zungen::FourBytesAt(file.prefixes + 4 * k)) << k;
      }
      for (const std::string& w : words) {
        SCOPED_TRACE(w);
        const std::vector<host::VerbReading> want = AnalysedReadings(tbv, w);
        const std::optional<std::vector<host::VerbReading>> got = FindReadings(file, w);
        ASSERT_TRUE(got.has_value());
        ASSERT_EQ(want.size(), got->size());
        for (std::size_t k = 0; k < want.size(); ++k) {
          EXPECT_EQ(want[k].model, (*got)[k].model);
          EXPECT_EQ(want[k].person, (*got)[k].person);
          EXPECT_EQ(want[k].stem, (*got)[k].stem);
          EXPECT_EQ(want[k].infinitive_ending, (*got)[k].infinitive_ending);
        }
      }
    }
  }
}

TEST_F(CoAnalizaVbTest, AStemIsConfirmedWhereSomeFormBeginsWithIt) {
  // A form the lexicon does not list is read on a stem that begins a form
  // (cant: cantar), however little more of the word the forms share; a stem
  // that begins none is no reading.
  VerbFixture fixture;
  const struct {
    std::string_view pal;
    std::vector<std::string> want;
  } kCases[] = {
      {"cantes", {"1 PRI2 cant|es+ar"}},        // cantar shares cant alone
      {"serveixen", {"2 PRI6 serv|eixen+ir"}},  // servir shares serv alone
      {"cantat", {"1 PART1 cant|at+ar"}},
      {"cantant", {"1 GER cant|ant+ar"}},
      {"canntat", {}},
      {"xcanta", {}},
      {"cantaa", {}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.pal);
    VbLecturas l;
    EXPECT_EQ(!c.want.empty(), CoAnalizaVb("vbmodval", c.pal, l));
    EXPECT_EQ(c.want, Lecturas(l));
  }
}

TEST_F(CoAnalizaVbTest, AStemInCapitalsIsConfirmedAsTheSearchOfItsInfinitiveFindsIt) {
  // On the source side an infinitive is found but for letter case: CANT
  // begins no form, yet CANTar finds cantar.
  FixtureTables tables(
      {{"d_vbmodval_ModelPersona",
        "{'Model': 1, 'Persona': 'INF', 'Termin': 'ar'}\n{'Model': 1, 'Persona': 'PRI3', 'Termin': 'a'}\n"},
       {"i_oriflex_IdOriFlex", "{'IdOri': 140, 'Flexio': 0, 'VeuOri': 'cantar'}"},
       {"i_metabas_IdMeta", "{'IdMeta': 40, 'IdOri': 140, 'Part': PART_VERB, 'ModelVbOri': 1}"}},
      zungl.dtrvalcas);
  VbLecturas l;
  ASSERT_TRUE(CoAnalizaVb("vbmodval", "CANTa", l));
  EXPECT_EQ((std::vector<std::string>{"1 PRI3 CANT|a+ar"}), Lecturas(l));
  EXPECT_FALSE(CoAnalizaVb("vbmodval", "xanta", l));
}

TEST_F(CoAnalizaVbTest, StoresAtMostAllSlotsButTheLast) {
  // Twelve more persons of cantar ending in "a": fourteen readings in all.
  VerbRows extra;
  for (int i = 10; i < 22; ++i)
    extra.vbmodval += "{'Model': 1, 'Persona': 'X" + std::to_string(i) + "', 'Termin': 'a'}\n";
  VerbFixture fixture(extra);
  VbLecturas l;
  ASSERT_TRUE(CoAnalizaVb("vbmodval", "canta", l));
  const std::vector<std::string> got = Lecturas(l);
  ASSERT_EQ(static_cast<std::size_t>(host::VB_NTREP - 1), got.size());
  EXPECT_EQ("1 PRI3 cant|a+ar", got.front());
  EXPECT_EQ("1 IMP2 cant|a+ar", got[1]);
  EXPECT_EQ("1 X10 cant|a+ar", got[2]);
  ExpectEmptyFrom(l, host::VB_NTREP - 1);
}

TEST_F(CoAnalizaVbTest, ResetsTheSlotsOfAnEarlierAnalysis) {
  VerbFixture fixture;
  VbLecturas l;
  ASSERT_TRUE(CoAnalizaVb("vbmodval", "canta", l));
  EXPECT_FALSE(CoAnalizaVb("vbmodval", "taula", l));
  ExpectEmptyFrom(l, 0);
  EXPECT_EQ("cant", l.raiz[0]);  // stems and endings are left as they were
}

TEST_F(CoAnalizaVbTest, SourceSideRetriesAnInfinitiveEndingWithAnOpenAccent) {
  // A Catalan model whose infinitive ending is written "èr" while its verb is
  // stored as "cantér".
  constexpr std::string_view kModel =
      "{'Model': 3, 'Persona': 'INF', 'Termin': 'èr'}\n"
      "{'Model': 3, 'Persona': 'PRI3', 'Termin': 'eu'}\n";
  {
    // Catalan as the target side (Spanish to Catalan): no retry.
    FixtureTables tables({{"d_vbmodval_ModelPersona", kModel},
                          {"d_metaflex_IdMetaFlex", "{'IdMeta': 40, 'Flexio': 0, 'Veu': 'cantér'}"},
                          {"d_metabas_IdMeta", "{'IdMeta': 40, 'Part': PART_VERB, 'ModelVb': 3}"}});
    VbLecturas l;
    EXPECT_FALSE(CoAnalizaVb("vbmodval", "canteu", l));
  }
  // Catalan as the source side (Catalan to Spanish): confirmed with "ér".
  FixtureTables tables(
      {{"d_vbmodval_ModelPersona", kModel},
       {"i_oriflex_IdOriFlex", "{'IdOri': 140, 'Flexio': 0, 'VeuOri': 'cantér'}"},
       {"i_metabas_IdMeta", "{'IdMeta': 40, 'IdOri': 140, 'Part': PART_VERB, 'ModelVbOri': 3}"}},
      zungl.dtrvalcas);
  VbLecturas l;
  ASSERT_TRUE(CoAnalizaVb("vbmodval", "canteu", l));
  EXPECT_EQ((std::vector<std::string>{"3 PRI3 cant|eu+ér"}), Lecturas(l));
}

TEST_F(CoAnalizaVbTest, AnInfinitiveAskedAgainIsAnsweredAsTheFirstTime) {
  // Forms of one stem ask of the same infinitives, one after another: on the
  // source side cantèr, a noun, is a form and so takes no retry with "é"
  // (the verb cantér is not read on it), and cantar, of no form, is no
  // reading either; parlar, a verb, reads each time.
  constexpr std::string_view kModels =
      "{'Model': 1, 'Persona': 'INF', 'Termin': 'ar'}\n"
      "{'Model': 1, 'Persona': 'PRI3', 'Termin': 'a'}\n"
      "{'Model': 1, 'Persona': 'PRI6', 'Termin': 'en'}\n"
      "{'Model': 3, 'Persona': 'INF', 'Termin': 'èr'}\n"
      "{'Model': 3, 'Persona': 'PRI4', 'Termin': 'em'}\n"
      "{'Model': 3, 'Persona': 'PRI5', 'Termin': 'eu'}\n";
  FixtureTables tables(
      {{"d_vbmodval_ModelPersona", kModels},
       {"i_oriflex_IdOriFlex",
        "{'IdOri': 140, 'Flexio': 0, 'VeuOri': 'cantér'}\n{'IdOri': 141, 'Flexio': 0, 'VeuOri': 'cantèr'}\n"
        "{'IdOri': 142, 'Flexio': 0, 'VeuOri': 'parlar'}"},
       {"i_metabas_IdMeta",
        "{'IdMeta': 40, 'IdOri': 140, 'Part': PART_VERB, 'ModelVbOri': 3}\n"
        "{'IdMeta': 41, 'IdOri': 141, 'Part': PART_SUBS}\n"
        "{'IdMeta': 42, 'IdOri': 142, 'Part': PART_VERB, 'ModelVbOri': 1}"}},
      zungl.dtrvalcas);
  const struct {
    std::string_view pal;
    std::vector<std::string> want;
  } kCases[] = {
      {"canteu", {}}, {"cantem", {}}, {"canta", {}}, {"canten", {}},
      {"parla", {"1 PRI3 parl|a+ar"}}, {"parlen", {"1 PRI6 parl|en+ar"}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.pal);
    VbLecturas l;
    EXPECT_EQ(!c.want.empty(), CoAnalizaVb("vbmodval", c.pal, l));
    EXPECT_EQ(c.want, Lecturas(l));
  }
}

TEST_F(CoAnalizaVbTest, TheCatalanTableIsTheOneTbvbmodvalNames) {
  // One model in two Catalan tables: the central present "canto", and the
  // Valencian "cante" with the central form as its second form ("#").
  constexpr std::string_view kCentral =
      "{'Model': 1, 'Persona': 'INF', 'Termin': 'ar'}\n"
      "{'Model': 1, 'Persona': 'PRI1', 'Termin': 'o'}\n";
  constexpr std::string_view kValencia =
      "{'Model': 1, 'Persona': 'INF', 'Termin': 'ar'}\n"
      "{'Model': 1, 'Persona': 'PRI1', 'Termin': 'e'}\n"
      "{'Model': 1, 'Persona': 'PRI1#', 'Termin': 'o'}\n";
  const struct {
    std::string_view tbvbmodval, pal;
    std::vector<std::string> want;
  } kCases[] = {
      {"vbmodval", "canto", {"1 PRI1 cant|o+ar"}},
      {"vbmodval", "cante", {}},
      {"vbmodvalv", "cante", {"1 PRI1 cant|e+ar"}},
      {"vbmodvalv", "canto", {"1 PRI1# cant|o+ar"}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.tbvbmodval) + " " + std::string(c.pal));
    zungl.tbvbmodval = c.tbvbmodval;
    FixtureTables tables({{"d_vbmodval_ModelPersona", kCentral},
                          {"d_vbmodvalv_ModelPersona", kValencia},
                          {"d_metaflex_IdMetaFlex", "{'IdMeta': 40, 'Flexio': 0, 'Veu': 'cantar'}"},
                          {"d_metabas_IdMeta", "{'IdMeta': 40, 'Part': PART_VERB, 'ModelVb': 1}"}});
    EXPECT_EQ(c.tbvbmodval, zungl.tbvbmodmeta);  // the direction switch names it as the target side's
    VbLecturas l;
    EXPECT_EQ(!c.want.empty(), CoAnalizaVb(zungl.tbvbmodval, c.pal, l));
    EXPECT_EQ(c.want, Lecturas(l));
    // The handles of the Catalan table hold that table's rows, whatever name the caller gives.
    EXPECT_EQ(!c.want.empty(), CoAnalizaVb("vbmodval", c.pal, l));
    VerbFixture::Palabra(c.pal);
    EXPECT_EQ(c.want.empty() ? host::PALREC_NO : host::PALREC_SI, CoVbReconocido("", "", 0).palrec);
  }
}

TEST_F(CoAnalizaVbTest, AnotherTableNameFailsAfterTheReset) {
  VerbFixture fixture;
  VbLecturas l;
  ASSERT_TRUE(CoAnalizaVb("vbmodval", "canta", l));
  EXPECT_THROW(CoAnalizaVb("VBMODVAL", "canta", l), host::AttributeError);
  ExpectEmptyFrom(l, 0);
}

TEST(CoAnalizaVbElemTest, TakesTheFirstElement) {
  const struct {
    std::string_view s, element, rest;
  } kCases[] = {
      {"1;2;:", "1", "2;:"},
      {"PRI3;:", "PRI3", ":"},
      {";x;", "", "x;"},
      {":", "", ":"},  // no element left
      {"", "", ""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.s);
    const auto [element, rest] = CoAnalizaVbElem(c.s);
    EXPECT_EQ(c.element, element);
    EXPECT_EQ(c.rest, rest);
  }
}

TEST(EndingOfKeyTest, ReadsTheModelAndThePersonOfAModelRowKey) {
  const struct {
    std::string_view key;
    std::optional<int> model;  // nullopt: not a key of that form
    std::string_view person;
  } kCases[] = {
      {"001PRI3    ", 1, "PRI3"},
      {"120INF     ", 120, "INF"},
      {"007SUBI1alt", 7, "SUBI1alt"},  // a person as wide as its width
      {"1234IMP2    ", 1234, "IMP2"},  // a model past its width, never cut
      {"042PRI3ALTX2", 42, "PRI3ALTX2"},  // a person past its width
      {"01PRI3     ", std::nullopt, ""},  // fewer digits than the width
      {"001PRI3", std::nullopt, ""},       // a person not padded
      {"001        ", std::nullopt, ""},   // no person
      {"001 PRI3   ", std::nullopt, ""},   // a person that opens with a blank
      {"001PRI3ALTX2 ", std::nullopt, ""},  // past its width, with a blank after
      {"0000000001PRI3                     ", std::nullopt, ""},  // the fixed form: ten digits
      {"PRI3    001", std::nullopt, ""},
      {"", std::nullopt, ""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.key);
    const std::optional<host::VerbModelRows::Ending> e = EndingOfKey(c.key);
    ASSERT_EQ(c.model.has_value(), e.has_value());
    if (!e) continue;
    EXPECT_EQ(*c.model, e->model);
    EXPECT_EQ(c.person, e->person);
  }
}

TEST_F(CoAnalizaVbTest, AnInfinitiveEndingIsOneTextForTheModelsThatShareIt) {
  // The model 3 ends its infinitive as the model 1 does, the model 4 not;
  // the model 5 has no infinitive row and the model 9 no row at all.
  VerbRows extra;
  extra.vbmodval =
      "{'Model': 3, 'Persona': 'INF', 'Termin': 'ar'}\n"
      "{'Model': 4, 'Persona': 'INF', 'Termin': 'er'}\n"
      "{'Model': 5, 'Persona': 'PRI3', 'Termin': 'a'}\n";
  VerbFixture fixture(extra);
  host::VerbModelRows& rows = VerbModels(1, zungl.bd_d_vbmodval_Termin, zungl.bd_d_vbmodval_ModelPersona);
  const std::string* ar = InfinitiveEnding(rows, 1);
  const std::string* er = InfinitiveEnding(rows, 4);
  ASSERT_NE(nullptr, ar);
  ASSERT_NE(nullptr, er);
  EXPECT_EQ("ar", *ar);
  EXPECT_EQ("er", *er);
  EXPECT_EQ(ar, InfinitiveEnding(rows, 3));
  EXPECT_EQ(nullptr, InfinitiveEnding(rows, 5));
  EXPECT_EQ(nullptr, InfinitiveEnding(rows, 9));
  // Each row of the ending a answers as its model, asked twice, and tells
  // whether its person is of the present indicative.
  const struct {
    int model;
    std::string_view person;
    bool present;
    const std::string* infinitive;
  } kWant[] = {{1, "IMP2", false, ar}, {1, "PRI3", true, ar}, {5, "PRI3", true, nullptr}};
  std::string key = "a";
  key.resize(zungen::kTerminWidth, ' ');
  const std::vector<host::VerbModelRows::Ending>* endings = EndingRows(rows, key);
  ASSERT_NE(nullptr, endings);
  ASSERT_EQ(std::size(kWant), endings->size());
  for (const auto& w : kWant) {
    SCOPED_TRACE(std::to_string(w.model) + " " + std::string(w.person));
    const auto e = std::ranges::find_if(*endings, [&](const host::VerbModelRows::Ending& r) {
      return r.model == w.model && r.person == w.person;
    });
    ASSERT_NE(endings->end(), e);
    EXPECT_EQ(w.present, e->present);
    EXPECT_EQ(w.infinitive, InfinitiveEnding(rows, *e));
    EXPECT_EQ(w.infinitive, InfinitiveEnding(rows, *e));
  }
  // An ending the index lacks is none however often it is asked, and the
  // rows of one it holds, asked again after it, are those kept the first
  // time, with the infinitive endings asked of them.
  std::string lacking = "zq";
  lacking.resize(zungen::kTerminWidth, ' ');
  EXPECT_EQ(nullptr, EndingRows(rows, lacking));
  EXPECT_EQ(nullptr, EndingRows(rows, lacking));
  const std::vector<host::VerbModelRows::Ending>* again = EndingRows(rows, key);
  ASSERT_NE(nullptr, again);
  EXPECT_EQ(std::size(kWant), again->size());
  EXPECT_TRUE(std::ranges::all_of(*again, &host::VerbModelRows::Ending::infinitive_asked));
  // The rows of the ending name one infinitive ending, ar, the first in
  // their list; the row of a model with none names none.
  const host::VerbModelRows::EndingKey* listed = EndingKeyRows(rows, key);
  ASSERT_NE(nullptr, listed);
  EXPECT_EQ(std::vector<const std::string*>{ar}, InfinitiveEndings(rows, *listed));
  for (const host::VerbModelRows::Ending& e : listed->rows)
    EXPECT_EQ(e.model == 5 ? host::VerbModelRows::kNoInfinitive : 0, e.group) << e.model << " " << e.person;
}

TEST_F(CoAnalizaVbTest, TheInfinitiveEndingsTheSetsBuilderWorkedOutAreThoseOfTheModelRows) {
  // Models as above: 1 and 3 end in ar, 4 in er, 5 has no infinitive row and
  // 9 no row.  The file the builder writes answers as the model rows do; a
  // file is read first (a made-up ending shows it), but not one of another
  // build of the tables.
  enum Facts { kNone, kWorkedOut, kMadeUp, kMadeUpOfAnotherBuild };
  const struct {
    Facts facts;
    int model;
    std::optional<std::string_view> want;
  } kCases[] = {
      {kWorkedOut, 1, "ar"}, {kWorkedOut, 3, "ar"}, {kWorkedOut, 4, "er"}, {kWorkedOut, 5, std::nullopt},
      {kWorkedOut, 9, std::nullopt}, {kMadeUp, 3, "ir"}, {kMadeUp, 1, std::nullopt}, {kMadeUp, 9, ""},
      {kMadeUpOfAnotherBuild, 3, "ar"}, {kMadeUpOfAnotherBuild, 9, std::nullopt}, {kNone, 4, "er"},
  };
  VerbRows extra;
  extra.vbmodval =
      "{'Model': 3, 'Persona': 'INF', 'Termin': 'ar'}\n"
      "{'Model': 4, 'Persona': 'INF', 'Termin': 'er'}\n"
      "{'Model': 5, 'Persona': 'PRI3', 'Termin': 'a'}\n";
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::to_string(c.facts) + " " + std::to_string(c.model));
    VerbFixture fixture(extra);
    const std::string folder = std::filesystem::path(zungl.tb_d_vbmodval_Termin).parent_path().string();
    Db* const tables[] = {zungl.bd_d_vbmodval_ModelPersona, zungl.bd_d_vbmodval_Termin};
    if (c.facts == kWorkedOut) {
      EXPECT_LT(2u, WriteModelInfinitives("vbmodval", folder));
      zungl.caches.verb_models.at(1) = host::VerbModelRows();  // the answers asked of the tables forgotten
    }
    if (c.facts == kMadeUp || c.facts == kMadeUpOfAnotherBuild) {
      WriteEntries(folder, tables, {{"003", std::string(1, kField) + "ir"}, {"009", std::string(1, kField)}});
      if (c.facts == kMadeUpOfAnotherBuild) {
        const std::filesystem::path file = std::filesystem::path(folder) / ReadingsFileName(tables[0], tables[1]);
        std::ifstream in(file, std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        in.close();
        const std::string id = zungen::TableFileAndId(tables[0])->second;
        text.replace(text.find(id), id.size(), std::string(id.size(), '0'));
        std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
      }
    }
    host::VerbModelRows& rows = VerbModels(1, zungl.bd_d_vbmodval_Termin, zungl.bd_d_vbmodval_ModelPersona);
    const std::string* got = InfinitiveEnding(rows, c.model);
    ASSERT_EQ(c.want.has_value(), got != nullptr);
    if (got != nullptr) {
      EXPECT_EQ(*c.want, *got);
    }
  }
}

TEST_F(CoVbReconocidoTest, RecognisesCatalanAndSpanishForms) {
  VerbFixture fixture;
  const struct {
    std::string_view pal;
    PalRec want;
    std::string_view alternativa;  // of the kept warning; "" when none is kept
  } kCases[] = {
      {"canta", {host::PALREC_SI, "cantar", "PRI3", testing_host::kTipoVbCantar}, ""},
      {"serveix", {host::PALREC_SI, "servir", "PRI3", testing_host::kTipoVbServir}, ""},
      // Spanish imperfects: the Catalan verb in the same person is proposed.
      {"cantaba", {host::PALREC_SI_CASTERR, "cantar", "IMI1", testing_host::kTipoVbCantar}, "cantava"},
      {"comía", {host::PALREC_SI_CASTERR, "comer", "IMI1", testing_host::kTipoVbMenjar}, "menjava"},
      // Neither: the verb type passed comes back.
      {"taula", {host::PALREC_NO, "", "", 7}, ""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.pal);
    zungl.papalerr.clear();
    zungl.papalalt.clear();
    zungl.funcorract = 0;
    VerbFixture::Palabra(c.pal);
    EXPECT_EQ(c.want, CoVbReconocido("x", "y", 7));
    EXPECT_EQ(host::CORR_VB, zungl.funcorract);
    EXPECT_EQ(c.alternativa, zungl.papalalt);
    if (!c.alternativa.empty()) {
      EXPECT_EQ(c.pal, zungl.papalerr);
      EXPECT_EQ("Castellanisme", zungl.pamens);
      EXPECT_EQ("CoVbReconocido", zungl.pafinding.check);
      EXPECT_EQ(host::CORR_VB, zungl.pafinding.code);
      EXPECT_EQ(host::lspals.ipa, zungl.pafinding.first);
    }
  }
}

TEST_F(CoVbReconocidoTest, TheCatalanReadingAloneLeavesSpanishConjugationsUnreadAndKeepsNoWarning) {
  VerbFixture fixture;
  const struct {
    std::string_view pal;
    PalRec want;
  } kCases[] = {
      {"canta", {host::PALREC_SI, "cantar", "PRI3", testing_host::kTipoVbCantar}},
      {"serveix", {host::PALREC_SI, "servir", "PRI3", testing_host::kTipoVbServir}},
      // Spanish imperfects, which CoVbReconocido reports: not recognised.
      {"cantaba", {host::PALREC_NO, "", "", 7}},
      {"comía", {host::PALREC_NO, "", "", 7}},
      {"taula", {host::PALREC_NO, "", "", 7}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.pal);
    zungl.papalerr.clear();
    zungl.funcorract = 0;
    VerbFixture::Palabra(c.pal);
    EXPECT_EQ(c.want, CoVbCatalanReconocido(7));
    EXPECT_EQ(host::CORR_VB, zungl.funcorract);
    EXPECT_EQ("", zungl.papalerr);
  }
}

TEST_F(CoVbReconocidoTest, TheProposalTakesTheWordsPronounInItsShapeNextToTheCatalanVerb) {
  VerbRows extra;
  extra.oriflex = "{'IdOri': 103, 'Flexio': 0, 'VeuOri': 'odiar'}\n";
  extra.metabas = "{'IdMeta': 13, 'IdOri': 103, 'Part': PART_VERB, 'ModelVb': 1, 'ModelVbOri': 1}\n";
  extra.metaflex = "{'IdMeta': 13, 'Flexio': 0, 'Veu': 'odiar'}\n";
  // 1 before a vowel or h, 2 before another letter, 12 after a vowel but u,
  // 20 after a consonant or u, 28 after any word.
  extra.pron = R"(
{'Veu': "'l", 'Pos': 12}
{'Veu': '-la', 'Pos': 28}
{'Veu': '-lo', 'Pos': 20}
{'Veu': 'em', 'Pos': 2}
{'Veu': "m'", 'Pos': 1}
)";
  extra.pronerr = R"(
{'Veu': "'l", 'Pos': 20, 'VeuCorr': '-lo'}
{'Veu': '-lo', 'Pos': 12, 'VeuCorr': "'l"}
{'Veu': "m'", 'Pos': 2, 'VeuCorr': 'em'}
)";
  VerbFixture fixture(extra);
  const struct {
    std::string_view paltext, paldic, pre, pal2, post, alternativa;
  } kCases[] = {
      {"m'cantaba", "cantaba", "m", "", "", "em cantava"},  // not elided before a consonant
      {"m'odiaba", "odiaba", "m", "", "", "m'odiava"},
      {"cantaba-lo", "cantaba", "", "lo", "", "cantava'l"},  // after a vowel the short form
      {"cantaba-la", "cantaba", "", "la", "", "cantava-la"},
      {"cantaba'l", "cantaba", "", "", "l", "cantava'l"},
      {"m'cantaba-la", "cantaba", "m", "la", "", "em cantava"},  // the pronoun before first
      {"cantaba'xx", "cantaba", "", "", "xx", "cantava'xx"},     // in neither table: as written
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.paltext);
    zungl.papalalt.clear();
    VerbFixture::Palabra(c.paltext, c.paldic, c.pre, c.pal2, c.post);
    EXPECT_EQ(host::PALREC_SI_CASTERR, CoVbReconocido("", "", 0).palrec);
    EXPECT_EQ(c.alternativa, zungl.papalalt);
    EXPECT_EQ(c.paltext, zungl.papalerr);
  }
}

TEST_F(CoVbReconocidoTest, LeavesTheLemmaOfACatalanVerbInTheSharedRecordSets) {
  VerbFixture fixture;
  VerbFixture::Palabra("serveix");
  ASSERT_EQ(host::PALREC_SI, CoVbReconocido("", "", 0).palrec);
  EXPECT_EQ(host::Value(testing_host::kIdServir), (*zungl.rmetabas)("IdMeta"));
  EXPECT_EQ(host::Value("servir"), (*zungl.rmetaflex)("Veu"));
}

TEST_F(CoVbReconocidoTest, SpanishEntryWhoseFirstLemmaIsNoVerbKeepsNoWarning) {
  // Spanish "partir": its first target lemma is a noun, a later one the verb.
  VerbRows extra;
  extra.vbmodcas = "{'Model': 4, 'Persona': 'INF', 'Termin': 'ir'}\n"
                   "{'Model': 4, 'Persona': 'PRI3', 'Termin': 'e'}\n";
  extra.oriflex = "{'IdOri': 150, 'Flexio': 0, 'VeuOri': 'partir'}\n";
  extra.metabas = "{'IdMeta': 50, 'IdOri': 150, 'Part': PART_SUBS, 'TipoVb': 0}\n"
                  "{'IdMeta': 51, 'IdOri': 150, 'Part': PART_VERB, 'ModelVbOri': 4, 'TipoVb': 3}\n";
  VerbFixture fixture(extra);
  zungl.papalerr.clear();
  VerbFixture::Palabra("parte");
  EXPECT_EQ((PalRec{host::PALREC_NO, "partir", "PRI3", 0}), CoVbReconocido("", "", 9));
  EXPECT_EQ("", zungl.papalerr);
}

TEST_F(CoEsVbModalTest, OnlyARowKeyedByTheInfinitiveAlone) {
  VerbRows rules;
  rules.regles = "{'PaClau': 'poder'}\n{'PaClau': 'cantar', 'Regla': 'VBTRANS'}\n";
  VerbFixture fixture(rules);
  EXPECT_TRUE(CoEsVbModal("poder"));
  EXPECT_FALSE(CoEsVbModal("cantar"));
  EXPECT_FALSE(CoEsVbModal("voler"));
}

}  // namespace
}  // namespace zuncorr
