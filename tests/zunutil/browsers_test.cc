/*
 * Exercises the dictionary browsers end to end against small dictionaries built on disk. Each
 * fixture test starts from its own data and cfg folders, with the paths in the global zungl set
 * before a DicVorn or DicBil is constructed, because construction is what opens the files. Lista
 * and Seek do not return text: they return the path of a result file under cfg, which ReadResult
 * then loads for comparison. The splitting of a request into headword and homograph number is also
 * tested alone, without files.
 */
#include "zunutil/browsers.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "host/errors.h"
#include "host/zungl.h"
#include "temp_dir.h"
#include "tools/browser_files.h"
#include "zunutil/result_files.h"

namespace zunutil {
namespace {

namespace fs = std::filesystem;
using host::zungl;

// The monolingual fixture: a run of homographs (casa 1 to 3), words around
// it, a headword of several words and one longer than a key holds.
constexpr std::string_view kDicVorn = R"(
{'Lema': 'cap', 'OrdLema': 1, 'Lema2': 'cap', 'Amel': 'pac', 'Definicio': 'cap: part del cos'}
{'Lema': 'casa', 'OrdLema': 1, 'Lema2': 'casa', 'Amel': 'asac', 'Definicio': 'casa 1'}
{'Lema': 'casa', 'OrdLema': 2, 'Lema2': 'casa', 'Amel': 'asac', 'Definicio': 'casa 2: edifici\n\xe0 peu\n'}
{'Lema': 'casa', 'OrdLema': 3, 'Lema2': 'casa', 'Amel': 'asac', 'Definicio': 'casa 3'}
{'Lema': 'casal', 'OrdLema': 1, 'Lema2': 'casal', 'Amel': 'lasac', 'Definicio': 'casal'}
{'Lema': 'dia a dia', 'OrdLema': 1, 'Lema2': 'dia a dia', 'Amel': 'aid a aid', 'Definicio': 'dia a dia'}
{'Lema': 'anticonstitucionalitzacions', 'OrdLema': 1, 'Lema2': 'anticonstitucionalitzacions', 'Amel': 'snoicaztilanoicutitsnocitna', 'Definicio': 'llarg'}
)";

// The bilingual fixtures: each has a casa, with different entries.
constexpr std::string_view kDicBilCv = R"(
{'Lema': 'banco', 'OrdLema': 1, 'Lema2': 'banco', 'Info': 'banco 1: banc'}
{'Lema': 'banco', 'OrdLema': 2, 'Lema2': 'banco', 'Info': 'banco 2: banca'}
{'Lema': 'banco', 'OrdLema': 3, 'Lema2': 'banco', 'Info': 'banco 3: bancada'}
{'Lema': 'barco', 'OrdLema': 1, 'Lema2': 'barco', 'Info': 'barco: vaixell'}
{'Lema': 'casa', 'OrdLema': 1, 'Lema2': 'casa', 'Info': 'casa  s f\n  casa  s f\n'}
)";
// Here abans has only a row numbered 2, and casa has two rows against one in the Spanish
// dictionary, so an answer shows which dictionary it came from.
constexpr std::string_view kDicBilVc = R"(
{'Lema': 'abans', 'OrdLema': 2, 'Lema2': 'abans', 'Info': 'abans: antes'}
{'Lema': 'casa', 'OrdLema': 1, 'Lema2': 'casa', 'Info': 'casa: casa'}
{'Lema': 'casa', 'OrdLema': 2, 'Lema2': 'casa', 'Info': 'casa: hogar'}
)";

class BrowserTest : public testing::Test {
 protected:
  // The folders must exist before anything is built in them. The paths live in a global that tests
  // alter, so they are assigned again for each test.
  void SetUp() override {
    fs::create_directory(dir_.File("data"));
    fs::create_directory(dir_.File("cfg"));
    browser_files::BuildDictionary(dir_.File("data"), kDicVornCatalan, kDicVorn, true);
    browser_files::BuildDictionary(dir_.File("data"), kDicBilSpanishCatalan, kDicBilCv, false);
    browser_files::BuildDictionary(dir_.File("data"), kDicBilCatalanSpanish, kDicBilVc, false);
    SetBrowserPaths(dir_.File("data"));
    zungl.cfgPath = dir_.File("cfg");
    Load();
  }
  std::string Cfg(std::string_view name) const { return dir_.File("cfg/" + std::string(name)); }

  // GoogleTest constructs a new fixture object for each test, so result files left by one test
  // cannot be reused by another.
  testing_host::TempDir dir_;
};

// The "amel" list is ordered by the reversed spelling but shows the normal one: "aid a aid" <
// "asac" < "lasac" < "pac" puts dia a dia first and cap after casal. A headword with a single row
// numbered 1 is listed without its number.
TEST_F(BrowserTest, TheMonolingualListsComeInBothOrders) {
  DicVorn dic;
  EXPECT_TRUE(dic.isopened);
  const struct {
    std::string_view idlista, path, list;
  } kCases[] = {
      {"", "tmpdva", "['anticonstitucionalitzacions', 'cap', 'casa 1', 'casa 2', 'casa 3', 'casal', 'dia a dia']"},
      {"amel", "tmpdvb", "['dia a dia', 'casa 1', 'casa 2', 'casa 3', 'casal', 'cap', 'anticonstitucionalitzacions']"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(Cfg(c.path), dic.Lista(c.idlista));
    EXPECT_EQ(c.list, ReadResult(Cfg(c.path)));
    struct stat st {};
    ASSERT_EQ(0, ::stat(Cfg(c.path).c_str(), &st));
    // The mask drops the file type bits, leaving read and write for the owner alone.
    EXPECT_EQ(0600u, st.st_mode & 0777);
  }
  // "Amel" in capitals, or any other name, is the lemma list, now reused.
  dir_.Write("cfg/tmpdva", "['reused']");
  EXPECT_EQ(Cfg("tmpdva"), dic.Lista("Amel"));
  EXPECT_EQ(Cfg("tmpdva"), dic.Lista("x"));
  // The marker survives both calls only if Lista leaves an existing list file as it is.
  EXPECT_EQ("['reused']", ReadResult(Cfg("tmpdva")));
}

// Every Seek answers in the same file, so a result has to be read before the next request. The
// not-found text repeats the request unchanged, blanks included. The long request matches because
// its first 25 characters, "anticonstitucionalitzacio", are also those of the headword.
TEST_F(BrowserTest, SeekWritesTheEntryOrTheNotFoundText) {
  DicVorn dic;
  const struct {
    std::string_view request, content;
  } kCases[] = {
      {"casa 2", "casa 2: edifici\n\xe0 peu\n"},  // byte for byte
      {"casa", "casa 1"},
      {"casa 1", "casa 1"},
      {"   casa   2 ", "casa 2: edifici\n\xe0 peu\n"},
      {"casa\t02", "casa 2: edifici\n\xe0 peu\n"},  // any white space; the number is decimal
      {"dia a dia", "dia a dia"},                    // the last word is no number
      {"anticonstitucionalitzacioXYZ", "llarg"},     // the key holds 25 characters
      {"ANTICONSTITUCIONALITZACIONS", "llarg"},      // the first key above it, in another case
      {"CAP", "\nNo s'ha trobat la paraula CAP\n"},
      {"casa 2 3", "\nNo s'ha trobat la paraula casa 2 3\n"},
      {"casa 010", "\nNo s'ha trobat la paraula casa 010\n"},
      {"2", "\nNo s'ha trobat la paraula 2\n"},
      {"xyz", "\nNo s'ha trobat la paraula xyz\n"},
      {"", "\nNo s'ha trobat la paraula \n"},
      {"  ", "\nNo s'ha trobat la paraula   \n"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.request);
    EXPECT_EQ(Cfg("tmpdvc"), dic.Seek(c.request));
    EXPECT_EQ(c.content, ReadResult(Cfg("tmpdvc")));
  }
}

// The last word counts as the number only if it is all digits and another word precedes it: "casa
// 2 3" gives "casa 2" with 3, while "2" alone stays a headword with number 1. Runs of white space
// inside the headword become one space.
TEST(HeadwordKeyTest, TheRequestIsSplitAtWhiteSpace) {
  const struct {
    std::string_view request;
    HeadwordKey key;
  } kCases[] = {
      {"casa", {"casa", 1}},
      {"casa 2", {"casa", 2}},
      {" casa  de\tcampo 3 ", {"casa de campo", 3}},
      {"casa de campo", {"casa de campo", 1}},
      {"casa 2 3", {"casa 2", 3}},
      {"casa 010", {"casa", 10}},
      {"2", {"2", 1}},
      {"", {"", 0}},
      {" \n", {"", 0}},
      {"casa 99999999999999999999999", {"casa", -1}},  // no homograph has such a number
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.request);
    EXPECT_EQ(c.key, KeyOfRequest(c.request));
  }
}

// The tag "cv " with its trailing blank selects the Catalan dictionary, which has no barco, hence
// the not-found text.
TEST_F(BrowserTest, TheBilingualBrowserReadsTheDictionaryItsTagNames) {
  DicBil dic;
  const struct {
    std::string_view request, tl, content;
  } kCases[] = {
      {"casa", "cv", "casa  s f\n  casa  s f\n"},
      {"casa 2", "vc", "casa: hogar"},
      {"casa", "CV", "casa: casa"},  // only "cv" exactly names Spanish to Catalan
      {"barco", "cv ", "\nNo s'ha trobat la paraula barco\n"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.request) + " " + std::string(c.tl));
    EXPECT_EQ(Cfg("tmpdbc"), dic.Seek(c.request, c.tl));
    EXPECT_EQ(c.content, ReadResult(Cfg("tmpdbc")));
  }
  EXPECT_EQ(Cfg("tmpdba"), dic.Lista("cv"));
  EXPECT_EQ("['banco 1', 'banco 2', 'banco 3', 'barco', 'casa']", ReadResult(Cfg("tmpdba")));
  // A headword whose first row is its second homograph keeps its number.
  EXPECT_EQ(Cfg("tmpdbb"), dic.Lista("vc"));
  // A number is shown when the headword has several rows or when its only row is not numbered 1.
  EXPECT_EQ("['abans 2', 'casa 1', 'casa 2']", ReadResult(Cfg("tmpdbb")));
  EXPECT_EQ(Cfg("tmpdbb"), dic.Lista("CV"));
}

TEST_F(BrowserTest, AMissingFileIsAnErrorAndStaysMissing) {
  const struct {
    std::string* path;
    bool bilingual;
  } kCases[] = {
      {&zungl.tb_dicvorn_LemaOrdLema, false},
      {&zungl.tb_dicvorn_AmelOrdLema, false},
      {&zungl.tb_dicbilvc_Lema2OrdLema, true},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(*c.path);
    // The path is changed through a pointer into the global, so it is put back after each case;
    // otherwise the next throw could come from the previous case's file.
    const std::string kept = *c.path;
    *c.path = dir_.File("data/nosuch.db");
    if (c.bilingual) {
      EXPECT_THROW(DicBil(), host::IOError);
    } else {
      EXPECT_THROW(DicVorn(), host::IOError);
    }
    EXPECT_FALSE(fs::exists(*c.path)) << "never created empty";
    *c.path = kept;
  }
  // A file that is no dictionary.
  dir_.Write("data/junk.db", "not a table");
  // This file exists but cannot be read as a table, which raises a different error type from a
  // missing one.
  zungl.tb_dicvorn_Lema2OrdLema = dir_.File("data/junk.db");
  EXPECT_THROW(DicVorn(), host::DatabaseError);
}

TEST_F(BrowserTest, AnEmptyDictionaryListsNothingAndFindsNothing) {
  browser_files::BuildDictionary(dir_.File("data"), "empty", "", true);
  // The second argument selects the dictionary built under that name, and must be applied before
  // DicVorn opens its files.
  SetBrowserPaths(dir_.File("data"), "empty");
  DicVorn dic;
  EXPECT_EQ("[]", ReadResult(dic.Lista("")));
  EXPECT_EQ("\nNo s'ha trobat la paraula casa\n", ReadResult(dic.Seek("casa")));
}

TEST_F(BrowserTest, OpenAgainGivesFreshHandles) {
  DicVorn dic;
  EXPECT_EQ("casa 1", ReadResult(dic.Seek("casa")));
  // The constructor has already opened the tables, so this is a second opening on the same object,
  // and Seek must still work through the new handles.
  dic.Open();
  EXPECT_EQ("casal", ReadResult(dic.Seek("casal")));
  EXPECT_NE(nullptr, dic.bd_dicvorn_AmelOrdLema);
}

}  // namespace
}  // namespace zunutil
