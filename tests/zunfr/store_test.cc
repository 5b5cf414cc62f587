#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "host/errors.h"
#include "host/zungl.h"
#include "memory_fixture.h"
#include "utf8.h"

namespace zunfr {
namespace {

using testing::MemoryFolder;
using testing::W;
using testing_host::Shown;

std::string Blanks(std::size_t n) { return std::string(n, ' '); }

TEST(KeyTextTest, MatchesTheStoredFormByteForByte) {
  const struct {
    Words words;
    std::string key;
  } kCases[] = {
      // Five tokens at most; a number is "#".
      {W("El 25 de marzo de 2008"), "'el', '#', 'de', 'marzo', 'de'" + Blanks(20)},
      // Bytes above 126 as \x and two small hex digits.
      {W("Días de fiesta"), "'d\\xedas', 'de', 'fiesta'" + Blanks(25)},
      // An accented capital is not lower-cased.
      {W("\xC9l dijo"), "'\\xc9l', 'dijo'" + Blanks(35)},
      // An apostrophe and no double quote: double quotes; a gap ends the tokens.
      {W("l'home * x"), "\"l'home\"" + Blanks(42)},
      // Both quote marks: apostrophes, the inner one escaped.
      {{"a'b\"c", "x"}, "'a\\'b\"c', 'x'" + Blanks(37)},
      // Exactly 50: neither cut nor padded.
      {W("Buenos días , se\xF1or presidente"), "'buenos', 'd\\xedas', ',', 'se\\xf1or', 'presidente'"},
      // Longer: cut after the 50th character, inside a token.
      {W("Buenas tardes , estimados presidentes"), "'buenas', 'tardes', ',', 'estimados', 'presidentes"},
      // No tokens.
      {W("* de"), Blanks(50)},
      {{}, Blanks(50)},
      // Not numbers: points alone, digits with a letter; an empty word.
      {{".,", "2a", ""}, "'.,', '2a', ''" + Blanks(36)},
      {{"1.500", "3,5", "12/10/2008", "1."}, "'#', '#', '#', '#'" + Blanks(32)},
      // Tab, a low control byte and byte 127.
      {{"a\tb", "\x01\x7F"}, "'a\\tb', '\\x01\\x7f'" + Blanks(32)},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(Shown(c.key));
    const std::string key = Clavefr(ClaveFrases(c.words));
    EXPECT_EQ(c.key, key);
    EXPECT_EQ(50u, key.size());
  }
}

TEST(KeyTextTest, NumbersAreDigitsWithPointsCommasAndSlashes) {
  const struct {
    std::string_view text;
    bool numeric;
  } kCases[] = {{"2008", true}, {"1.500", true}, {"3,5", true}, {"12/10/2008", true}, {"1.", true},
                {"-3", false},  {"2a", false},   {".", false},  {"/", false},          {"", false}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.numeric, IsNumeric(c.text));
  }
}

TEST(RecordTextTest, RoundTripsAndRefusesWhatIsNoEntry) {
  const Entry e{{"l'home", "\xE9s", "#"}, {"el", "\"x\""}};
  EXPECT_EQ("{'frori': [\"l'home\", '\\xe9s', '#'], 'frmeta': ['el', '\"x\"']}", RecordText(e));
  EXPECT_EQ(e, ParseRecord(RecordText(e)));
  // Either order, blanks, either quote and hex case.
  EXPECT_EQ((Entry{{"\xE9"}, {}}), ParseRecord(" { \"frmeta\" : [ ] , 'frori':['\\xE9'] } "));
  for (const std::string_view bad :
       {"", "{'frori': ['a']}", "{'frori': ['a'], 'frmeta': [1]}", "{'frori': __import__('os'), 'frmeta': []}",
        "{'frori': ['a'], 'frmeta': ['b']} x", "{'frori': ['a, 'frmeta': []}"}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(ParseRecord(bad));
  }
}

class StoreTest : public ::testing::Test {
 protected:
  // The entry Seek or Next stands on, as "source|target", or "-" on none.
  static std::string Current(const Frases& fr) {
    if (!fr.f) return "-";
    std::string out;
    for (const std::string& w : fr.f->frori) out += (out.empty() ? "" : " ") + w;
    out += "|";
    for (std::size_t i = 0; i < fr.f->frmeta.size(); ++i) out += (i ? " " : "") + fr.f->frmeta[i];
    return out;
  }
};

TEST_F(StoreTest, SeeksAKeyAndStepsThroughItsEntries) {
  const MemoryFolder folder({{"buenos días * amigo", "bon dia * amic"},
                             {"buenos días * señor", "bon dia * senyor"},
                             {"buenos días * todos", "bon dia * tothom"},
                             {"hola amigo", "hola amic"}},
                            {{"bon dia", "buenos días"}});
  Frases fr(folder.path());
  fr.BdClone(host::zungl.dtrcasval);

  fr.Seek(W("buenos días"));
  EXPECT_EQ(3, fr.numdupl);
  EXPECT_EQ("buenos días * amigo|bon dia * amic", Current(fr));
  EXPECT_EQ(Clavefr(W("buenos días")), fr.kf);
  fr.Next();
  EXPECT_EQ("buenos días * señor|bon dia * senyor", Current(fr));
  fr.Next();
  EXPECT_EQ("buenos días * todos|bon dia * tothom", Current(fr));
  EXPECT_EQ(3, fr.numdupl);  // stepping keeps the count
  fr.Next();                 // the first entry of the following key
  EXPECT_EQ("hola amigo|hola amic", Current(fr));
  fr.Next();  // past the last one
  EXPECT_EQ("-", Current(fr));
  EXPECT_EQ("", fr.kf);
  EXPECT_EQ(0, fr.numdupl);

  // Between two stored keys: the later one stands, but counts 0.
  fr.Seek(W("e"));
  EXPECT_EQ(0, fr.numdupl);
  EXPECT_EQ("hola amigo|hola amic", Current(fr));
  // After the last key: none.
  fr.Seek(W("zzz"));
  EXPECT_EQ("-", Current(fr));
  EXPECT_EQ(0, fr.numdupl);

  // The other direction reads the other file; the counters start again.
  fr.npalfr = 4;
  fr.BdClone(host::zungl.dtrvalcas);
  EXPECT_EQ(0, fr.npalfr);
  EXPECT_EQ("tradi", fr.comactual);
  fr.Seek(W("bon dia"));
  EXPECT_EQ(1, fr.numdupl);
  EXPECT_EQ("bon dia|buenos días", Current(fr));
  // A value that is neither direction selects Spanish to Catalan.
  fr.BdClone("other");
  EXPECT_EQ("trad", fr.comactual);
}

TEST_F(StoreTest, AMissingFileIsAnEmptyMemoryAndNothingIsCreated) {
  const testing_host::TempDir dir;
  Frases fr(dir.path());
  fr.Seek(W("hola amigo"));  // before any direction: a miss
  EXPECT_EQ("-", Current(fr));
  fr.BdClone(host::zungl.dtrcasval);
  fr.Seek(W("hola amigo"));
  EXPECT_EQ("-", Current(fr));
  fr.Next();
  EXPECT_EQ("-", Current(fr));
  EXPECT_FALSE(std::filesystem::exists(dir.File("vornfr_a")));
  EXPECT_FALSE(std::filesystem::exists(dir.File("vornfr_b")));
}

TEST_F(StoreTest, AFileThatIsNoMemoryFailsAtCreation) {
  const testing_host::TempDir dir;
  dir.Write("vornfr_a", "not a database at all, just some text that is long enough");
  EXPECT_THROW(Frases{dir.path()}, host::DatabaseError);
}

TEST_F(StoreTest, ADamagedRecordIsAMissWhereverItIsMet) {
  const MemoryFolder folder({});
  const std::string file = folder.File("vornfr_a");
  const std::string key = Clavefr(W("hola amigo"));
  WriteRecords(file, {{key, "{'frori': ['hola', 'amigo'], 'frmeta': ['hola', 'amic']}"},
                      {key, "{'frori': exec('x')}"},
                      {Clavefr(W("mal")), "not a record"}});
  Frases fr(folder.path());
  fr.BdClone(host::zungl.dtrcasval);
  fr.Seek(W("hola amigo"));
  EXPECT_EQ(2, fr.numdupl);
  EXPECT_EQ("hola amigo|hola amic", Current(fr));
  fr.Next();  // the damaged second entry: no entry, and no failure
  EXPECT_EQ("-", Current(fr));
  EXPECT_EQ(1, fr.nmalos);
  fr.Seek(W("mal"));
  EXPECT_EQ("-", Current(fr));
  EXPECT_EQ(0, fr.numdupl);
  EXPECT_EQ(2, fr.nmalos);
}

TEST(MemoryFileTest, AddsEntriesInTheFilesOwnFormat) {
  const testing_host::TempDir dir;
  const std::string file = dir.File("vornfr_a");
  AddReport r = AddToMemory(file, {{W("en la * de"), W("a la * de")}, {W("hola amigo"), W("hola amic")}});
  EXPECT_EQ(2, r.added);
  EXPECT_EQ(2, r.total);
  // A second batch: a new entry of a stored key goes after it; a stored
  // source pattern (A to Z case aside) takes a new target in its place.
  r = AddToMemory(file, {{W("en la * del"), W("a la * del")}, {W("Hola amigo"), W("hola, amic")}});
  EXPECT_EQ(1, r.added);
  EXPECT_EQ(1, r.replaced);
  EXPECT_EQ(3, r.total);
  const std::vector<Record> records = ReadRecords(file);
  ASSERT_EQ(3u, records.size());
  EXPECT_EQ(Clavefr(W("en la")), records[0].first);
  EXPECT_EQ("{'frori': ['en', 'la', '*', 'de'], 'frmeta': ['a', 'la', '*', 'de']}", records[0].second);
  EXPECT_EQ(Clavefr(W("en la")), records[1].first);
  EXPECT_EQ("{'frori': ['en', 'la', '*', 'del'], 'frmeta': ['a', 'la', '*', 'del']}", records[1].second);
  EXPECT_EQ("{'frori': ['Hola', 'amigo'], 'frmeta': ['hola,', 'amic']}", records[2].second);
  // No temporary file is left beside it.
  EXPECT_EQ(1, std::distance(std::filesystem::directory_iterator(dir.path()), {}));
}

}  // namespace
}  // namespace zunfr
