#include "zungen/table_files.h"

#include <db_cxx.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "damaged_tables.h"
#include "fixture_tables.h"
#include "host/errors.h"
#include "host/zungl.h"
#include "temp_dir.h"
#include "test_tables.h"
#include "zungen/catalog.h"
#include "zungen/direction.h"
#include "zungen/rset.h"

namespace zungen {
namespace {

namespace fs = std::filesystem;
using testing_host::FixtureTables;

// Enough word forms for tables of many pages.
std::string Forms(int n) {
  std::string rows;
  for (int i = 1; i <= n; ++i)
    rows += "{'IdOri': " + std::to_string(i) + ", 'Flexio': 0, 'VeuOri': 'forma" + std::to_string(i) + "'}\n";
  return rows;
}

const std::string kForms = Forms(2000);
constexpr std::string_view kMetaflex =
    "{'IdMeta': 1, 'Flexio': 0, 'Veu': 'anticonstitucionalment'}\n{'IdMeta': 2, 'Flexio': 0, 'Veu': 'gat'}\n";

// A set built in a folder of its own, with its manifest.
class BuiltFolder {
 public:
  BuiltFolder()
      : tables_({{"d_oriflex_IdOriFlex", kForms}, {"d_metaflex_IdMetaFlex", kMetaflex}}),
        manifest_(WriteManifest(tables_.folder(), "1.0-test")) {}
  std::string File(const std::string& name) const { return tables_.folder() + "/" + name; }
  const std::string& folder() const { return tables_.folder(); }
  const Manifest& manifest() const { return manifest_; }

 private:
  FixtureTables tables_;
  Manifest manifest_;
};

TEST(TableFilesTest, TheManifestDescribesEveryDictionaryTable) {
  BuiltFolder set;
  const std::optional<Manifest> read = ReadManifest(set.folder());
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ("1.0-test", read->version);
  EXPECT_EQ(44u, read->tables.size()) << "every dictionary table, none of the user's";
  EXPECT_FALSE(read->tables.contains("p_personal_VeuPersonal.db"));
  EXPECT_EQ(set.manifest().tables, read->tables);
  const TableFacts& forms = read->tables.at("d_oriflex_IdOriFlex.db");
  EXPECT_EQ(2000u, forms.rows);
  EXPECT_EQ(fs::file_size(set.File("d_oriflex_IdOriFlex.db")), forms.bytes);
  EXPECT_EQ(2000u, read->tables.at("d_oriflex_VeuOri.db").rows);
  EXPECT_EQ(0u, read->tables.at("d_metasin_IdMeta.db").rows);
  // The longest word: of the source forms or of the target forms.
  EXPECT_EQ(22u, read->longest.at('d'));  // anticonstitucionalment
  EXPECT_EQ(0u, read->longest.at('i'));

  testing_host::TempDir none;
  EXPECT_FALSE(ReadManifest(none.path()).has_value());
}

TEST(TableFilesTest, AKeyListHoldsTheEntriesOfItsIndexInKeyOrder) {
  BuiltFolder set;
  const auto read = [&](const std::string& name) {
    std::ifstream in(set.File(name), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  const std::string width = std::to_string(kKeyTextWidth);
  // Four bytes of a number, lowest first.
  const auto four = [](std::size_t n) {
    std::string b;
    for (int i = 0; i < 4; ++i) b += static_cast<char>((n >> (8 * i)) & 0xff);
    return b;
  };
  // Keys of one width, the forms filled out with blanks, and the keys of
  // their rows (IdMeta, Flexio); then the places of their first four bytes,
  // anti and gat and a blank, of the bytes a and g, a and n, t, and blank and
  // i: the numbers 0 1 0 1 and 1 0 0 0 in bases 2 2 1 2, 3 and 4.
  const std::string row_width = std::to_string(Clave({1, 0}).size());
  std::string held(4 * 256, '\0');
  for (const auto& [i, c] : {std::pair{0, 'a'}, {0, 'g'}, {1, 'a'}, {1, 'n'}, {2, 't'}, {3, ' '}, {3, 'i'}})
    held[256 * i + static_cast<unsigned char>(c)] = '\1';
  std::string places;
  for (std::size_t n = 0; n <= 2 * 2 * 1 * 2; ++n) places += four(n <= 3 ? 1 : n == 4 ? 2 : 3);
  const std::string list = "keys " + InspectTable(set.File("d_metaflex_Veu.db")).id + " " + width + " " +
                           row_width + " 2 places 4\n" + Clave({"anticonstitucionalment"}) + Clave({1, 0}) +
                           Clave({"gat"}) + Clave({2, 0}) + held + places;
  EXPECT_EQ(list, read("d_metaflex_Veu.keys"));
  const std::string forms = read("d_oriflex_VeuOri.keys");
  const std::string head = "keys " + InspectTable(set.File("d_oriflex_VeuOri.db")).id + " " + width + " " +
                           std::to_string(Clave({1, 0}).size()) + " 2000 places 4\n";
  ASSERT_TRUE(forms.starts_with(head));
  // forma1, forma10, forma100, forma1000, forma1001, ...: in key order.
  EXPECT_EQ(Clave({"forma1"}) + Clave({1, 0}) + Clave({"forma10"}) + Clave({10, 0}),
            forms.substr(head.size(), 2 * (kKeyTextWidth + Clave({1, 0}).size())));
  // After forma, the first digit of the number (1 to 9), then in three bytes
  // the digits and the blank that fills the keys out.
  EXPECT_EQ(head.size() + 2000 * (kKeyTextWidth + Clave({1, 0}).size()) + 4 * 256 + (9 * 11 * 11 * 11 + 1) * 4,
            forms.size());
  // Only the indexes searched most get one; an empty one too.
  EXPECT_EQ("keys " + InspectTable(set.File("i_metaflex_Veu.db")).id + " 1 1 0\n", read("i_metaflex_Veu.keys"));
  EXPECT_TRUE(fs::exists(set.File("d_metabas_IdOri.keys")));
  EXPECT_FALSE(fs::exists(set.File("d_metabas_IdMeta.keys")));
  EXPECT_FALSE(fs::exists(set.File("d_oriflex_IdOriFlex.keys")));
  // Written again, a list of an earlier build is replaced.
  std::ofstream(set.File("d_metaflex_Veu.keys"), std::ios::binary) << "keys 00 25 1 0\n";
  WriteIndexKeys(set.folder());
  EXPECT_EQ(list, read("d_metaflex_Veu.keys"));
}

TEST(TableFilesTest, ARowListHoldsTheRowsOfItsTableInKeyOrder) {
  BuiltFolder set;
  const auto read = [&](const std::string& name) {
    std::ifstream in(set.File(name), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  // The record texts of a table, in its order.
  const auto texts = [&](const std::string& name) {
    std::vector<std::string> rows;
    Db db(nullptr, 0);
    db.open(nullptr, set.File(name).c_str(), nullptr, DB_BTREE, DB_RDONLY, 0);
    Dbc* c = nullptr;
    db.cursor(nullptr, &c, 0);
    Dbt key, data;
    for (std::uint32_t flags = DB_FIRST; c->get(&key, &data, flags) == 0; flags = DB_NEXT)
      rows.emplace_back(static_cast<const char*>(data.get_data()), data.get_size());
    c->close();
    db.close(0);
    return rows;
  };
  // Four bytes of a number, lowest first.
  const auto four = [](std::size_t n) {
    std::string b;
    for (int i = 0; i < 4; ++i) b += static_cast<char>((n >> (8 * i)) & 0xff);
    return b;
  };
  // The keys of the rows (IdMeta, Flexio), each with the place and length
  // of its text, then the texts; then the places of the four bytes after
  // the beginning the keys share, 1000 and 2000: the numbers 0 and 1.
  const std::vector<std::string> forms = texts("d_metaflex_IdMetaFlex.db");
  ASSERT_EQ(2u, forms.size());
  const std::string width = std::to_string(Clave({1, 0}).size());
  std::string held(4 * 256, '\0');
  for (const auto& [i, c] : {std::pair{0, '1'}, {0, '2'}, {1, '0'}, {2, '0'}, {3, '0'}})
    held[256 * i + static_cast<unsigned char>(c)] = '\1';
  const std::string places = four(1) + four(2) + four(3);
  const std::string list = "rows " + InspectTable(set.File("d_metaflex_IdMetaFlex.db")).id + " " + width + " 2 " +
                           std::to_string(forms[0].size() + forms[1].size()) + " places 4\n" + Clave({1, 0}) +
                           four(0) + four(forms[0].size()) + Clave({2, 0}) + four(forms[0].size()) +
                           four(forms[1].size()) + forms[0] + forms[1] + held + places;
  EXPECT_EQ(list, read("d_metaflex_IdMetaFlex.rows"));
  // 1, 2, 3, ...: in key order, the 2000 rows of the source forms.
  const std::vector<std::string> sources = texts("d_oriflex_IdOriFlex.db");
  const std::string all = read("d_oriflex_IdOriFlex.rows");
  std::size_t bytes = 0;
  for (const std::string& t : sources) bytes += t.size();
  const std::string head = "rows " + InspectTable(set.File("d_oriflex_IdOriFlex.db")).id + " " + width + " 2000 " +
                           std::to_string(bytes) + " places 4\n";
  ASSERT_TRUE(all.starts_with(head));
  const std::size_t stride = Clave({1, 0}).size() + 8;
  EXPECT_EQ(Clave({1, 0}) + four(0) + four(sources[0].size()) + Clave({2, 0}),
            all.substr(head.size(), stride + Clave({2, 0}).size()));
  // The keys of 1 to 2000 share six zeros, then the thousands (0 to 2) and
  // the ten digits of the hundreds, tens and units follow.
  const std::size_t texts_end = head.size() + 2000 * stride + bytes;
  EXPECT_EQ(texts_end + 4 * 256 + (3 * 10 * 10 * 10 + 1) * 4, all.size());
  EXPECT_EQ(sources.back(), all.substr(texts_end - sources.back().size(), sources.back().size()));
  // Only the tables whose rows the listed indexes name, the set phrases,
  // the doubtful words, the rules, the weak pronouns and the words Catalan
  // does not write get one; an empty one too.
  EXPECT_EQ("rows " + InspectTable(set.File("d_metabas_IdMeta.db")).id + " 1 0 0\n", read("d_metabas_IdMeta.rows"));
  EXPECT_TRUE(fs::exists(set.File("d_vbmodcas_ModelPersona.rows")));
  EXPECT_TRUE(fs::exists(set.File("i_metaflex_IdMetaFlex.rows")));
  EXPECT_TRUE(fs::exists(set.File("d_frfetes_IdOri.rows")));
  EXPECT_TRUE(fs::exists(set.File("i_frfetes_IdOri.rows")));
  // The doubtful words, the rules, the weak pronouns and the words Catalan
  // does not write too: their keys tell most words have none.
  EXPECT_TRUE(fs::exists(set.File("d_padubt_PaClau.rows")));
  EXPECT_TRUE(fs::exists(set.File("i_regles_PaClauRegla.rows")));
  EXPECT_TRUE(fs::exists(set.File("d_pronerr_VeuPos.rows")));
  EXPECT_TRUE(fs::exists(set.File("d_motserr_VeuErr.rows")));
  EXPECT_FALSE(fs::exists(set.File("d_oriflex_VeuOri.rows")));
  EXPECT_FALSE(fs::exists(set.File("d_sepsil_IdMetaFlex.rows")));
  // The set phrases get the columns of their rows that a word's first
  // sight reads; no other table does.
  EXPECT_EQ("columns " + InspectTable(set.File("d_frfetes_IdOri.db")).id + " 0 0 TradCorr FrOri FrMeta\n",
            read("d_frfetes_IdOri.cols"));
  EXPECT_TRUE(fs::exists(set.File("i_frfetes_IdOri.cols")));
  EXPECT_FALSE(fs::exists(set.File("d_metaflex_IdMetaFlex.cols")));
  // Written again, a list of an earlier build is replaced.
  std::ofstream(set.File("d_metaflex_IdMetaFlex.rows"), std::ios::binary) << "rows 00 20 0 0\n";
  WriteRowLists(set.folder());
  EXPECT_EQ(list, read("d_metaflex_IdMetaFlex.rows"));
}

TEST(TableFilesTest, AFileThatIsNotTheOneBuiltDiffersFromItsLine) {
  const struct {
    const char* damage;
    std::function<void(const BuiltFolder&)> apply;
    std::string file;      // the file looked at
    std::string_view why;  // a part of the mismatch
  } kCases[] = {
      {"cut in half", [](const BuiltFolder& s) { testing_host::CutInHalf(s.File("d_oriflex_IdOriFlex.db")); },
       "d_oriflex_IdOriFlex.db", "bytes where the set's manifest has"},
      {"two tables swapped",
       [](const BuiltFolder& s) { testing_host::SwapFiles(s.File("d_metasin_IdMeta.db"), s.File("d_pron_VeuPos.db")); },
       "d_pron_VeuPos.db", "is not the file the set was built with"},  // both empty: the same size
      {"another table in its place",
       [](const BuiltFolder& s) {
         fs::copy_file(s.File("d_oriflex_IdOriFlex.db"), s.File("d_metabas_IdMeta.db"),
                       fs::copy_options::overwrite_existing);
       },
       "d_metabas_IdMeta.db", "bytes where the set's manifest has"},
      {"another build of the same rows",
       [](const BuiltFolder& s) {
         FixtureTables again({{"d_oriflex_IdOriFlex", kForms}});
         fs::copy_file(again.folder() + "/d_oriflex_IdOriFlex.db", s.File("d_oriflex_IdOriFlex.db"),
                       fs::copy_options::overwrite_existing);
       },
       "d_oriflex_IdOriFlex.db", "is not the file the set was built with"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.damage);
    BuiltFolder set;
    c.apply(set);
    const std::string why =
        Mismatch(c.file, set.manifest().tables.at(c.file), InspectTable(set.File(c.file)));
    EXPECT_NE(std::string::npos, why.find(c.why)) << why;
    EXPECT_NE(std::string::npos, why.find(c.file)) << why;
  }
  BuiltFolder intact;
  for (const auto& [file, built] : intact.manifest().tables) {
    SCOPED_TRACE(file);
    EXPECT_EQ("", Mismatch(file, built, InspectTable(intact.File(file))));
  }
  // Pages of no sense keep the size, the id and the count: the first of them
  // that is read says the file is damaged.
  BuiltFolder scrambled;
  testing_host::ScramblePages(scrambled.File("d_oriflex_IdOriFlex.db"));
  EXPECT_THROW(InspectTable(scrambled.File("d_oriflex_IdOriFlex.db")), host::DamagedTable);
}

TEST(TableFilesTest, ReadingADamagedTableIsAnErrorNeverAMiss) {
  const struct {
    const char* damage;
    void (*apply)(const std::string&);
  } kDamages[] = {{"cut in half", testing_host::CutInHalf}, {"scrambled pages", testing_host::ScramblePages}};
  // Each way of reading, on a set of its own: after the first damaged page
  // the library refuses the table whatever is asked.
  const struct {
    const char* read;
    std::function<void()> run;
  } kReads[] = {
      {"seek by key",
       [] {
         RSet by_id(host::zungl.bd_d_oriflex_IdOriFlex);
         for (int id = 1; id <= 2000; id += 50) {
           by_id.Seek({id, 0});
           EXPECT_FALSE(by_id.noesta) << id;  // what is read before the damaged page is right
         }
       }},
      {"select by index",
       [] {
         RSet by_form(host::zungl.bd_d_oriflex_VeuOri);
         for (int id = 1; id <= 2000; id += 50) {
           by_form.Select({"forma" + std::to_string(id)});
           EXPECT_EQ(1u, by_form.t.size()) << id;
         }
       }},
      {"walk",
       [] {
         RSet walk(host::zungl.bd_d_oriflex_IdOriFlex);
         for (walk.MoveFirst(); !walk.eof;) walk.MoveNext();
       }},
  };
  for (const auto& d : kDamages) {
    for (const auto& r : kReads) {
      SCOPED_TRACE(std::string(d.damage) + ", " + r.read);
      FixtureTables tables({{"d_oriflex_IdOriFlex", kForms}});
      CerrarBd();
      d.apply(host::zungl.tb_d_oriflex_IdOriFlex);
      d.apply(host::zungl.tb_d_oriflex_VeuOri);
      AbrirBd();
      BdClone(host::zungl.dtrcasval);
      try {
        r.run();
        ADD_FAILURE() << "read through";
      } catch (const host::DamagedTable& e) {
        EXPECT_NE(std::string::npos, std::string(e.what()).find("d_oriflex_")) << e.what();
      }
    }
  }
}

TEST(TableFilesTest, AFileThatIsNoTableCannotBeInspected) {
  testing_host::TempDir dir;
  dir.Write("text.db", "just text, no table\n");
  dir.Write("empty.db", "");
  EXPECT_THROW(InspectTable(dir.File("text.db")), host::DamagedTable);
  EXPECT_THROW(InspectTable(dir.File("empty.db")), host::DamagedTable);
  EXPECT_THROW(InspectTable(dir.File("missing.db")), host::IOError);
  // A table made without checksums gets no manifest.
  {
    Db db(nullptr, 0);
    db.open(nullptr, dir.File("plain.db").c_str(), nullptr, DB_BTREE, DB_CREATE, 0644);
    db.close(0);
  }
  fs::remove(dir.File("text.db"));
  fs::remove(dir.File("empty.db"));
  EXPECT_THROW(WriteManifest(dir.path(), "1"), host::ValueError);
  EXPECT_FALSE(fs::exists(dir.File(std::string(kManifestFile))));
}

TEST(TableFilesTest, AManifestLineThatIsNoneOfItsOwnIsAnError) {
  const std::string id(40, 'a');
  const struct {
    std::string line;
    std::string_view why;
  } kCases[] = {
      {"version", "version VERSION expected"},
      {"longest x 3", "longest d|i CHARACTERS expected"},
      {"longest d many", "longest d|i CHARACTERS expected"},
      {"d_metabas_IdMeta.db 3 8192", "FILE.db ROWS BYTES ID expected"},
      {"d_metabas_IdMeta.db 3 8192 xyz", "FILE.db ROWS BYTES ID expected"},
      {"d_metabas_IdMeta.db 3 8192 " + std::string(40, 'A'), "FILE.db ROWS BYTES ID expected"},  // hex in capitals
      {"d_metabas_IdMeta.db 3 8192 " + id.substr(1) + "g", "FILE.db ROWS BYTES ID expected"},
      {"d_metabas_IdMeta.db 3 8192 " + id.substr(1) + "/", "FILE.db ROWS BYTES ID expected"},
      {"d_metabas_IdMeta 3 8192 " + id, "FILE.db ROWS BYTES ID expected"},
      {"d_metabas_IdMeta.db 3 8192 " + id + "\nd_metabas_IdMeta.db 3 8192 " + id, "listed twice"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.line);
    testing_host::TempDir dir;
    dir.Write(std::string(kManifestFile), "# a comment\n\n" + c.line + "\n");
    try {
      ReadManifest(dir.path());
      ADD_FAILURE() << "read";
    } catch (const host::ValueError& e) {
      EXPECT_NE(std::string::npos, std::string(e.what()).find(":3: " + std::string(c.why)) ||
                                       std::string(e.what()).find(":4: " + std::string(c.why)) != std::string::npos)
          << e.what();
    }
  }
}

TEST(TableFilesTest, TheLongestWordOfTheActiveDirection) {
  FixtureTables tables({{"d_oriflex_IdOriFlex", "{'IdOri': 1, 'Flexio': 0, 'VeuOri': 'casa'}\n"},
                        {"d_metaflex_IdMetaFlex", kMetaflex},
                        {"i_oriflex_IdOriFlex", "{'IdOri': 1, 'Flexio': 0, 'VeuOri': 'paraules'}\n"},
                        {"p_personaltradi_VeuOri", "{'VeuOri': 'electroencefalografia', 'VeuMeta': 'x'}\n"}});
  EXPECT_EQ(22u, LongestWord());  // anticonstitucionalment, a target form
  BdClone(host::zungl.dtrvalcas);
  EXPECT_EQ(21u, LongestWord());  // the user's translation table counts
  // What the manifest says of the dictionary, the user's tables still counted.
  NoteLongestWord('i', 30);
  EXPECT_EQ(30u, LongestWord());
  NoteLongestWord('i', 4);
  EXPECT_EQ(21u, LongestWord());
  AbrirBd();  // tables opened again: found again
  BdClone(host::zungl.dtrcasval);
  EXPECT_EQ(22u, LongestWord());
}

TEST(TableFilesTest, EachTextGivesAColumnsTextsAsAWalkOfTheTableReadsThem) {
  testing_host::TempDir dir;
  testing::Table table(dir.File("words.db"));
  // More rows than one read of many brings, one larger than a page, and
  // rows whose column is no text or is missing.
  for (int i = 0; i < 600; ++i) {
    const std::string n = std::to_string(1000 + i);
    testing::PutRaw(table, "k" + n, "{'Veu': 'mot" + n + "', 'Pos': " + n + "}");
  }
  testing::PutRaw(table, "a1", "{'Veu': 12}");
  testing::PutRaw(table, "a2", "{'Pos': 2}");
  testing::PutRaw(table, "a3", "{'Veu': \"d'ac\\xed\", 'Veu': 'last'}");
  testing::PutRaw(table, "a4", "{'Veu': '" + std::string(9000, 'x') + "'}");
  testing::PutRaw(table, "a5", "{\"Veu\" : \"d'ac\\xed\" , }");
  std::vector<std::string> walked;
  RSet rs(table);
  for (rs.MoveFirst(); !rs.eof; rs.MoveNext())
    if (const host::Value* v = rs.f.Find("Veu"); v != nullptr && v->IsText()) walked.push_back(v->Text());
  std::vector<std::string> texts;
  EachText(table, "Veu", [&](std::string_view t) { texts.emplace_back(t); });
  EXPECT_EQ(603u, texts.size());
  EXPECT_EQ(walked, texts);
  EXPECT_EQ("last", texts[0]);  // a column met twice keeps its last value
  EXPECT_EQ(9000u, texts[1].size());
  EXPECT_EQ("d'ac\xed", texts[2]);

  testing::PutRaw(table, "a6", "{'Veu': 'casa'");  // no record text
  EXPECT_THROW(EachText(table, "Veu", [](std::string_view) {}), host::ValueError);
  table.Close();
  EXPECT_THROW(EachText(table, "Veu", [](std::string_view) {}), host::DatabaseError);
}

TEST(TableFilesTest, EachLeadingKeyTextGivesTheTextsTheKeysBeginWith) {
  const std::string full(kKeyTextWidth, 'x');
  const struct {
    const char* name;
    std::vector<std::string> keys;
    std::vector<std::string> texts;  // as given, in the table's order
    bool whole;
  } kCases[] = {
      {"groups and positions",
       {Clave({"em", 1}, std::nullopt), Clave({"em", 6}, std::nullopt), Clave({"et", 1}, std::nullopt),
        Clave({"l'", 2}, std::nullopt), Clave({"-los", 4}, std::nullopt)},
       {"-los", "em", "et", "l'"},
       true},
      {"a text that fills its part", {Clave({"em", 1}, std::nullopt), Clave({full, 1}, std::nullopt)}, {"em"}, false},
      {"a key shorter than its text part", {"em", Clave({"et", 1}, std::nullopt)}, {}, false},
      {"no row", {}, {}, true},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    testing_host::TempDir dir;
    testing::Table table(dir.File("groups.db"));
    for (const std::string& key : c.keys) testing::PutRaw(table, key, "{'Veu': 'unread'}");
    std::vector<std::string> texts;
    EXPECT_EQ(c.whole, EachLeadingKeyText(table, [&](std::string_view t) { texts.emplace_back(t); }));
    if (c.whole) {
      EXPECT_EQ(c.texts, texts);
    }
  }
}

}  // namespace
}  // namespace zungen
