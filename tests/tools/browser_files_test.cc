/*
 * Tests the browser dictionaries from their sort keys up to what the browsers show. The first
 * tests need no tables: they check the order and ending texts and the numbering of equal
 * headwords. The fixture then supplies small tables for both directions, from which ReadSet makes
 * entries and BuildBrowserFiles makes the files. The last test checks each index against its
 * primary before it reads the same files through DicVorn and DicBil.
 */
#include "tools/browser_files.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "fixture_tables.h"
#include "host/zungl.h"
#include "temp_dir.h"
#include "test_tables.h"
#include "zungen/record_text.h"
#include "zunutil/browsers.h"
#include "zunutil/result_files.h"

namespace browser_files {
namespace {

namespace fs = std::filesystem;
using testing_host::FixtureTables;

// The order text folds case and accents and drops the middle dot, apostrophe and hyphen, but keeps
// the blank. The ending text is the order text backwards, so words with the same ending sort
// together: "casa" gives "asac".
TEST(OrderTextTest, AccentsAndMarksDoNotOrder) {
  const struct {
    std::string_view lema, order, ending;
  } kCases[] = {
      {"casa", "casa", "asac"},
      {"Àlbum", "album", "mubla"},
      {"col·lecció", "colleccio", "oiccelloc"},
      {"d'acord", "dacord", "drocad"},
      {"porta-avions", "portaavions", "snoivaatrop"},
      {"año", "an~o", "o~na"},  // ñ comes after n
      {"Ça va", "ca va", "av ac"},
      {"pingüí", "pingui", "iugnip"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.lema);
    EXPECT_EQ(c.order, OrderText(c.lema));
    EXPECT_EQ(c.ending, EndingText(c.lema));
  }
  // The tilde sorts above the letters in ASCII, so "an~o" follows "anzuelo"; n is below o, so it
  // still precedes "ao".
  EXPECT_LT(OrderText("anzuelo"), OrderText("año"));
  EXPECT_LT(OrderText("año"), OrderText("ao"));
}

// Numbers count per headword even when its entries are not adjacent: casa gets 1, casal 1, the
// later casa 2. The long words agree in their first 25 characters and are numbered as one
// headword, 1 and 2, though each row keeps its full text.
TEST(DictionaryRowsTest, EachHeadwordIsNumberedInTheOrderGiven) {
  const std::string long_a = "anticonstitucionalitzacions";
  const std::string long_b = "anticonstitucionalitzacioXYZ";  // the same first 25 characters
  const std::vector<Entry> entries = {{"casa", "a"}, {"casal", "b"}, {"casa", "c"}, {long_a, "d"}, {long_b, "e"}};
  std::vector<std::pair<std::string, std::int64_t>> keys;
  table_builder::ForEachLine(DictionaryRows(entries, "Info"), [&](std::string_view line, std::size_t) {
    const host::Row row = zungen::ParseRecordText(line);
    keys.emplace_back(row.At("Lema").Text(), row.At("OrdLema").Int());
    // Both sort columns must come from the full headword, also for the two long words.
    EXPECT_EQ(OrderText(row.At("Lema").Text()), row.At("Lema2").Text());
    EXPECT_EQ(EndingText(row.At("Lema").Text()), row.At("Amel").Text());
    EXPECT_TRUE(row.Find("Info"));
  });
  const std::vector<std::pair<std::string, std::int64_t>> want = {
      {"casa", 1}, {"casal", 1}, {"casa", 2}, {long_a, 1}, {long_b, 2}};
  EXPECT_EQ(want, keys);
}

// A small set: Spanish casa (two translations), banco, tener and hasta (no
// translation); Catalan lemmas that translate nothing (roig, the interjection
// casa, and a second copy of casa the noun); the other direction for casa
// and tenir.
class BrowserFilesTest : public testing::Test {
 protected:
  // Each test gets its own fixture object and so its own tables. The d_ and i_ tables number their
  // lemmas separately, and the verb models change places between them: 5 and 7 for tenir, 7 and 5
  // for tener. Lemmas 1 and 6 have the same forms and class, while 7 differs in class; the
  // expected entries rest on that.
  FixtureTables tables_{
      {"d_oriflex_IdOriFlex", R"(
{'IdOri': 10, 'Flexio': FLX_FSIN, 'VeuOri': 'casa'}
{'IdOri': 10, 'Flexio': FLX_FPLU, 'VeuOri': 'casas'}
{'IdOri': 11, 'Flexio': FLX_MSIN, 'VeuOri': 'banco'}
{'IdOri': 11, 'Flexio': FLX_MPLU, 'VeuOri': 'bancos'}
{'IdOri': 12, 'Flexio': 0, 'VeuOri': 'tener'}
{'IdOri': 13, 'Flexio': 0, 'VeuOri': 'hasta'}
)"},
      {"d_metabas_IdMeta", R"(
{'IdMeta': 1, 'IdOri': 10, 'Part': PART_SUBS}
{'IdMeta': 2, 'IdOri': 10, 'Part': PART_SUBS}
{'IdMeta': 3, 'IdOri': 11, 'Part': PART_SUBS}
{'IdMeta': 4, 'IdOri': 12, 'Part': PART_VERB, 'ModelVb': 5, 'ModelVbOri': 7}
{'IdMeta': 5, 'IdOri': 0, 'Part': PART_ADJ}
{'IdMeta': 6, 'IdOri': 0, 'Part': PART_SUBS}
{'IdMeta': 7, 'IdOri': 0, 'Part': PART_INTER}
)"},
      {"d_metaflex_IdMetaFlex", R"(
{'IdMeta': 1, 'Flexio': FLX_FSIN, 'Veu': 'casa'}
{'IdMeta': 1, 'Flexio': FLX_FPLU, 'Veu': 'cases'}
{'IdMeta': 2, 'Flexio': FLX_FSIN, 'Veu': 'llar'}
{'IdMeta': 3, 'Flexio': FLX_MSIN, 'Veu': 'banc'}
{'IdMeta': 3, 'Flexio': FLX_MPLU, 'Veu': 'bancs'}
{'IdMeta': 4, 'Flexio': 0, 'Veu': 'tenir'}
{'IdMeta': 5, 'Flexio': FLX_MSIN, 'Veu': 'roig'}
{'IdMeta': 5, 'Flexio': FLX_FSIN, 'Veu': 'roja'}
{'IdMeta': 5, 'Flexio': FLX_MPLU, 'Veu': 'rojos'}
{'IdMeta': 5, 'Flexio': FLX_FPLU, 'Veu': 'roges'}
{'IdMeta': 6, 'Flexio': FLX_FSIN, 'Veu': 'casa'}
{'IdMeta': 6, 'Flexio': FLX_FPLU, 'Veu': 'cases'}
{'IdMeta': 7, 'Flexio': 0, 'Veu': 'casa'}
)"},
      {"i_oriflex_IdOriFlex", R"(
{'IdOri': 20, 'Flexio': FLX_FSIN, 'VeuOri': 'casa'}
{'IdOri': 20, 'Flexio': FLX_FPLU, 'VeuOri': 'cases'}
{'IdOri': 21, 'Flexio': 0, 'VeuOri': 'tenir'}
)"},
      {"i_metabas_IdMeta", R"(
{'IdMeta': 1, 'IdOri': 20, 'Part': PART_SUBS}
{'IdMeta': 2, 'IdOri': 21, 'Part': PART_VERB, 'ModelVb': 7, 'ModelVbOri': 5}
)"},
      {"i_metaflex_IdMetaFlex", R"(
{'IdMeta': 1, 'Flexio': FLX_FSIN, 'Veu': 'casa'}
{'IdMeta': 1, 'Flexio': FLX_FPLU, 'Veu': 'casas'}
{'IdMeta': 2, 'Flexio': 0, 'Veu': 'tener'}
)"},
  };
};

constexpr std::string_view kNone = "  No definition: the open dictionaries this one is built from hold none.\n";

TEST_F(BrowserFilesTest, EntriesTellTheClassTheFormsAndTheTranslations) {
  const SetEntries s = ReadSet(tables_.folder());
  // The lists are compared with their order, which follows IdMeta: 1, 2, 3, 4, 5, 7. Lemma 6 would
  // repeat the text of lemma 1, but the interjection has a text of its own and stays.
  const std::vector<Entry> catalan = {
      {"casa", "casa  s f\n  casa (f sg), cases (f pl)\n" + std::string(kNone)},
      {"llar", "llar  s f\n  llar (f sg)\n" + std::string(kNone)},
      {"banc", "banc  s m\n  banc (m sg), bancs (m pl)\n" + std::string(kNone)},
      {"tenir", "tenir  v\n  conjugation: zun conjugate tenir\n" + std::string(kNone)},
      {"roig", "roig  adj\n  roig (m sg), roja (f sg), rojos (m pl), roges (f pl)\n" + std::string(kNone)},
      {"casa", "casa  interj\n" + std::string(kNone)},  // a second homograph; the copy of the noun is dropped
  };
  EXPECT_EQ(catalan, s.catalan);
  // These are the lemmas of the i_ tables. banco occurs only as a source word in d_oriflex, so it
  // has no entry here, although it has one in the bilingual list below.
  const std::vector<Entry> spanish = {
      {"casa", "casa  s f\n  casa (f sg), casas (f pl)\n" + std::string(kNone)},
      {"tener", "tener  v\n  conjugation: zun conjugate tener --lang es\n" + std::string(kNone)},
  };
  EXPECT_EQ(spanish, s.spanish);
  // The first line describes the source word and the indented ones its translations. casa collects
  // lemmas 1 and 2, which share IdOri 10.
  const std::vector<Entry> spanish_catalan = {
      {"casa", "casa  s f\n  casa  s f\n  llar  s f\n"},  // the preferred translation first
      {"banco", "banco  s m\n  banc  s m\n"},
      {"tener", "tener  v\n  tenir  v\n"},
  };  // hasta translates nothing: no entry
  EXPECT_EQ(spanish_catalan, s.spanish_catalan);
  const std::vector<Entry> catalan_spanish = {{"casa", "casa  s f\n  casa  s f\n"}, {"tenir", "tenir  v\n  tener  v\n"}};
  EXPECT_EQ(catalan_spanish, s.catalan_spanish);
  EXPECT_EQ(std::vector<std::string>{"tener"}, s.spanish_verbs);
  EXPECT_EQ(std::vector<std::string>{"tenir"}, s.catalan_verbs);
}

// Every index entry leads to a row of the primary whose key, as the
// browser's callback makes it, is the entry's key; and every row is indexed.
void ExpectIndexMatchesPrimary(const std::string& primary_path, const std::string& index_path,
                               zungen::SecondaryKey key_of) {
  SCOPED_TRACE(index_path);
  zungen::testing::Table primary(primary_path);
  // Order texts drop accents and marks, so different headwords can have equal ones; the index is
  // therefore opened with duplicates allowed.
  zungen::testing::Table index(index_path, /*duplicates=*/true);
  std::size_t rows = 0, entries = 0;
  Dbc* cursor = nullptr;
  // A failed ASSERT leaves only this helper, and the calling test goes on with the next index.
  ASSERT_EQ(0, primary.get()->cursor(nullptr, &cursor, 0));
  for (Dbt k, d; cursor->get(&k, &d, DB_NEXT) == 0;) ++rows;
  cursor->close();
  ASSERT_EQ(0, index.get()->cursor(nullptr, &cursor, 0));
  // The index is opened by itself, not associated with the primary, so the data of each entry is
  // the primary key and the row has to be fetched separately.
  for (Dbt k, pkey; cursor->get(&k, &pkey, DB_NEXT) == 0;) {
    ++entries;
    Dbt data;
    ASSERT_EQ(0, primary.get()->get(nullptr, &pkey, &data, 0));
    // The views point into memory that Berkeley DB reuses on later calls, so they are used up
    // before the cursor moves on.
    const std::string_view pk(static_cast<const char*>(pkey.get_data()), pkey.get_size());
    const std::string_view record(static_cast<const char*>(data.get_data()), data.get_size());
    EXPECT_EQ(std::string(static_cast<const char*>(k.get_data()), k.get_size()), key_of(pk, record));
  }
  cursor->close();
  // Two empty files would also have equal counts, so the primary must hold rows.
  EXPECT_GT(rows, 0u);
  EXPECT_EQ(rows, entries);
}

TEST_F(BrowserFilesTest, TheFilesAreBuiltBesideTheTablesWithTheirIndexes) {
  const std::string folder = tables_.folder();
  const auto built = BuildBrowserFiles(folder);
  // Stops here on a wrong count, since built[0] is read next. The 6 paired with dicvorn is the
  // number of Catalan entries the test above expects.
  ASSERT_EQ(6u, built.size());
  EXPECT_EQ(std::make_pair(std::string("dicvorn"), std::size_t{6}), built[0]);
  for (const fs::directory_entry& f : fs::directory_iterator(folder))
    EXPECT_FALSE(f.path().filename().string().starts_with(".")) << "nothing of the build is left";
  // The single-language dictionaries have two indexes, by order text and by ending; for the
  // bilingual ones below only the first is checked.
  for (const std::string_view name : {"dicvorn", "dicvorncas"}) {
    const std::string base = folder + "/" + std::string(name);
    ExpectIndexMatchesPrimary(base + "_LemaOrdLema.db", base + "_Lema2OrdLema.db", zunutil::IndexKeyLema2);
    ExpectIndexMatchesPrimary(base + "_LemaOrdLema.db", base + "_AmelOrdLema.db", zunutil::IndexKeyAmel);
  }
  for (const std::string_view name : {"dicbilcv", "dicbilvc"}) {
    const std::string base = folder + "/" + std::string(name);
    ExpectIndexMatchesPrimary(base + "_LemaOrdLema.db", base + "_Lema2OrdLema.db", zunutil::IndexKeyLema2);
  }
  EXPECT_EQ("['tener']", zunutil::ReadResult(folder + "/v_auxvbscas.txt"));

  // The browsers read them.
  testing_host::TempDir cfg;
  host::zungl.cfgPath = cfg.path();
  zunutil::Load();
  // The paths are set before the browsers are made, as neither constructor is given a folder.
  zunutil::SetBrowserPaths(folder);
  zunutil::DicVorn vorn;
  // The list is in alphabetical order, not the order of the build. A number follows only a
  // headword with several entries, so casa appears twice and llar stays bare.
  EXPECT_EQ("['banc', 'casa 1', 'casa 2', 'llar', 'roig', 'tenir']", zunutil::ReadResult(vorn.Lista("")));
  // The label picks the entry by its number: the noun was numbered 1 and the interjection 2.
  EXPECT_EQ("casa  interj\n" + std::string(kNone), zunutil::ReadResult(vorn.Seek("casa 2")));
  zunutil::DicBil bil;
  // "cv" selects the Spanish to Catalan dictionary, so banco leads to banc.
  EXPECT_EQ("banco  s m\n  banc  s m\n", zunutil::ReadResult(bil.Seek("banco", "cv")));
}

}  // namespace
}  // namespace browser_files
