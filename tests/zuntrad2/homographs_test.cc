// The lemmas of a target form by word class, on the third pass's lexicon:
// nou is a numeral (the quantifier lemma 39, both plurals) and an adjective
// (lemma 40: nou nova nous noves); clau a noun of both genders.
#include "zuntrad2/homographs.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "fixture_tables.h"
#include "host/constants.h"
#include "host/zungl.h"
#include "third_pass_fixture.h"
#include "zuncorr/rule_words.h"
#include "zuncorr/verb_readings.h"
#include "zungen/catalog.h"
#include "zungen/direction.h"
#include "zungen/table_files.h"

namespace zuntrad2 {
namespace {

using host::FLX_FPLU;
using host::FLX_FSIN;
using host::FLX_MPLU;
using host::FLX_MSIN;

class HomographsTest : public testing::ThirdPassTest {};

constexpr int kAdjective[] = {host::PART_ADJ};
constexpr int kDeterminer[] = {host::PART_DET};
constexpr int kNoun[] = {host::PART_SUBS};
constexpr int kDeterminerOrAdjective[] = {host::PART_DET, host::PART_ADJ};

unsigned Bit(int flexio) { return 1U << flexio; }

struct Case {
  std::string_view word;
  std::span<const int> parts;
  bool held;
  unsigned inflections;
  int flexio;                          // asked of FormHeldAs with an inflection
  std::optional<std::string> form;     // its answer
};

// The same word asked of other classes one after another: the answer of one
// class is never that of the class asked before, whether the word's lemmas
// are read from the tables or were read before.
TEST_F(HomographsTest, EachClassIsAnsweredByItsOwnLemmas) {
  const std::vector<Case> kCases = {
      {"nou", kAdjective, true, Bit(FLX_MSIN), FLX_FSIN, "nova"},
      {"nou", kNoun, false, 0, FLX_FSIN, std::nullopt},
      {"nou", kDeterminer, true, Bit(FLX_MPLU) | Bit(FLX_FPLU), FLX_FSIN, std::nullopt},
      // The first lemma of the classes decides the form: the numeral's.
      {"nou", kDeterminerOrAdjective, true, Bit(FLX_MSIN) | Bit(FLX_MPLU) | Bit(FLX_FPLU), FLX_FPLU, "nou"},
      {"nou", kAdjective, true, Bit(FLX_MSIN), FLX_FPLU, "noves"},
      {"clau", kNoun, true, Bit(FLX_MSIN) | Bit(FLX_FSIN), FLX_MPLU, "claus"},
      {"clau", kAdjective, false, 0, FLX_MPLU, std::nullopt},
      {"nova", kAdjective, true, Bit(FLX_FSIN), FLX_MSIN, "nou"},
      {"nova", kDeterminer, false, 0, FLX_MSIN, std::nullopt},
      {"xyzzy", kNoun, false, 0, FLX_MSIN, std::nullopt},
  };
  for (const char* round : {"first", "again"}) {
    for (const Case& c : kCases) {
      SCOPED_TRACE(std::string(round) + " " + std::string(c.word));
      EXPECT_EQ(c.held, FormHeldAs(c.word, c.parts));
      EXPECT_EQ(c.inflections, InflectionsHeldAs(c.word, c.parts));
      EXPECT_EQ(c.form, FormHeldAs(c.word, c.flexio, c.parts));
    }
  }
  EXPECT_EQ("noves", AdjectiveForm("nou", FLX_FPLU));
  EXPECT_EQ(std::nullopt, AdjectiveForm("clau", FLX_FSIN));
}

// A word's form rows go on under a key of another letter case (SOL, then
// sol, the next key of the index) and end at another word's (solar): the
// lemmas of both cases are the word's, read from the rows or told by the
// index's key list where the rows end, and none of the word after.
TEST(HomographReadingsTest, TheRowsOfAWordInEveryLetterCaseAreItsReadings) {
  testing_host::FixtureTables tables({
      {"d_metabas_IdMeta",
       "{'IdMeta': 1, 'IdOri': 0, 'Part': PART_SUBS}\n"
       "{'IdMeta': 2, 'IdOri': 0, 'Part': PART_ADJ}\n"
       "{'IdMeta': 3, 'IdOri': 0, 'Part': PART_DET}\n"},
      {"d_metaflex_IdMetaFlex",
       "{'IdMeta': 1, 'Flexio': FLX_MSIN, 'Veu': 'SOL'}\n"
       "{'IdMeta': 2, 'Flexio': FLX_FSIN, 'Veu': 'sol'}\n"
       "{'IdMeta': 3, 'Flexio': FLX_MSIN, 'Veu': 'solar'}\n"},
  });
  for (const bool listed : {false, true}) {
    SCOPED_TRACE(listed ? "from the key list" : "through the index");
    if (listed) {
      zungen::WriteIndexKeys(tables.folder());
      zungen::CerrarBd();
      host::zungl.dtractual.clear();
      zungen::AbrirBd();  // new handles, nothing kept
      zungen::BdClone(host::zungl.dtrcasval);
    }
    EXPECT_EQ(Bit(FLX_MSIN), InflectionsHeldAs("SOL", kNoun));
    EXPECT_EQ(Bit(FLX_FSIN), InflectionsHeldAs("SOL", kAdjective));
    EXPECT_EQ(0U, InflectionsHeldAs("SOL", kDeterminer));
  }
}

// A word in small letters is read from the set's file of form readings,
// worked out from the tables when the set is built and answering as they
// do; a made-up entry shows it is read, lemma ids and all, and a word it
// lacks has no reading.  An entry without the ids (a file of an earlier
// build), a word with a capital, or a set without the file have the tables
// read.
TEST(HomographReadingsTest, AWordInSmallLettersIsReadFromTheFileOfTheSet) {
  enum Facts { kNone, kWorkedOut, kMadeUp, kMadeUpWithoutIds };
  constexpr int kVerb[] = {host::PART_VERB};
  const struct {
    Facts facts;
    std::string_view word;
    std::span<const int> parts;
    unsigned inflections;
    int flexio;
    std::optional<std::string> form;
  } kCases[] = {
      {kNone, "sol", kAdjective, Bit(FLX_FSIN), FLX_MSIN, "solar"},
      {kWorkedOut, "sol", kAdjective, Bit(FLX_FSIN), FLX_MSIN, "solar"},
      {kNone, "sol", kNoun, 0, FLX_MSIN, std::nullopt},
      {kWorkedOut, "sol", kNoun, 0, FLX_MSIN, std::nullopt},
      {kWorkedOut, "SOL", kNoun, Bit(FLX_MSIN), FLX_MSIN, "SOL"},
      {kWorkedOut, "solar", kDeterminer, Bit(FLX_MSIN), FLX_MSIN, "solar"},
      {kWorkedOut, "rata", kVerb, 0, FLX_MSIN, std::nullopt},
      {kMadeUp, "rata", kVerb, Bit(FLX_FSIN), FLX_MSIN, "solar"},
      {kMadeUp, "Rata", kVerb, 0, FLX_MSIN, std::nullopt},
      {kMadeUp, "sol", kAdjective, 0, FLX_MSIN, std::nullopt},
      {kMadeUpWithoutIds, "rata", kVerb, 0, FLX_MSIN, std::nullopt},
      {kMadeUpWithoutIds, "sol", kAdjective, 0, FLX_MSIN, std::nullopt},  // the file lists no sol
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::to_string(c.facts) + " " + std::string(c.word));
    testing_host::FixtureTables tables({
        {"d_metabas_IdMeta",
         "{'IdMeta': 1, 'IdOri': 0, 'Part': PART_SUBS}\n"
         "{'IdMeta': 2, 'IdOri': 0, 'Part': PART_ADJ}\n"
         "{'IdMeta': 3, 'IdOri': 0, 'Part': PART_DET}\n"},
        {"d_metaflex_IdMetaFlex",
         "{'IdMeta': 1, 'Flexio': FLX_MSIN, 'Veu': 'SOL'}\n"
         "{'IdMeta': 2, 'Flexio': FLX_FSIN, 'Veu': 'sol'}\n"
         "{'IdMeta': 2, 'Flexio': FLX_MSIN, 'Veu': 'solar'}\n"
         "{'IdMeta': 3, 'Flexio': FLX_MSIN, 'Veu': 'solar'}\n"},
    });
    if (c.facts == kWorkedOut) zuncorr::WriteFormReadings(tables.folder());
    if (c.facts == kMadeUp || c.facts == kMadeUpWithoutIds) {
      Db* const forms[] = {host::zungl.bd_metaflex_Veu, host::zungl.bd_metabas_IdMeta};
      std::string entry = std::to_string(host::PART_VERB) + zuncorr::kField + std::to_string(FLX_FSIN);
      if (c.facts == kMadeUp) entry += zuncorr::kField + std::string("2");
      entry += zuncorr::kReading;
      zuncorr::WriteEntries(tables.folder(), forms, {{"Rata", entry}, {"rata", entry}});
    }
    EXPECT_EQ(c.inflections, InflectionsHeldAs(c.word, c.parts));
    EXPECT_EQ(c.form, FormHeldAs(c.word, c.flexio, c.parts));
  }
}

}  // namespace
}  // namespace zuntrad2
