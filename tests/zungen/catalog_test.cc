#include "zungen/catalog.h"

#include <db_cxx.h>
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "fixture_tables.h"
#include "host/errors.h"
#include "host/text.h"
#include "host/zungl.h"
#include "temp_dir.h"
#include "test_tables.h"
#include "utf8.h"
#include "zungen/direction.h"
#include "zungen/table_files.h"

namespace zungen {
namespace {

using host::Row;
using host::Value;
using testing_host::FixtureTables;
using Z = host::Zungl;
using Handle = Db* Z::*;

std::string Blanks(std::size_t n) { return std::string(n, ' '); }

bool IsOpen(Db* db) { return db != nullptr && db->get_DB() != nullptr; }

std::string NameOf(Handle h) {
  const auto it = std::ranges::find(kTables, h, &TableEntry::handle);
  return it == kTables.end() ? "?" : std::string(it->name);
}

// The dictionary's tables, empty, in `folder`; the user tables are left for
// opening to make.
void CreateEmptyDictionary(const testing_host::TempDir& folder) {
  for (const TableEntry& e : kTables)
    if (e.set != 'p') CreateEmptyTable(e, folder.File(std::string(e.name) + ".db"));
}

// A library cursor of a table or an index, the reference a record set on
// it must answer as: it stays where it stood when a read fails.
struct Reference {
  explicit Reference(Db* table) { table->cursor(nullptr, &c, 0); }
  ~Reference() { c->close(); }
  Reference(const Reference&) = delete;
  Reference& operator=(const Reference&) = delete;
  std::optional<Row> Read(const std::string& key, std::uint32_t flags) {
    Dbt k(const_cast<char*>(key.data()), static_cast<u_int32_t>(key.size()));
    Dbt d;
    if (c->get(&k, &d, flags) != 0) return std::nullopt;
    return RowOf({static_cast<const char*>(d.get_data()), d.get_size()});
  }
  Dbc* c = nullptr;
};

// The key and data a fresh library cursor of `index` stands on after a
// search of the first key not below `key`; none past the last.
std::optional<std::pair<std::string, std::string>> EntryAtOrAfter(Db* index, const std::string& key) {
  Dbc* c = nullptr;
  index->cursor(nullptr, &c, 0);
  Dbt k(const_cast<char*>(key.data()), static_cast<u_int32_t>(key.size()));
  Dbt d;
  std::optional<std::pair<std::string, std::string>> read;
  if (c->get(&k, &d, DB_SET_RANGE) == 0)
    read.emplace(std::string(static_cast<const char*>(k.get_data()), k.get_size()),
                 std::string(static_cast<const char*>(d.get_data()), d.get_size()));
  c->close();
  return read;
}

std::set<std::string> FilesIn(const std::string& folder) {
  std::set<std::string> files;
  for (const auto& f : std::filesystem::directory_iterator(folder)) files.insert(f.path().filename().string());
  return files;
}

TEST(CatalogTest, OnlyTheUserTablesAreMadeWhenMissing) {
  testing_host::TempDir empty;
  SetTablePaths(empty.path());
  try {
    AbrirBd();
    ADD_FAILURE() << "a folder without the dictionary opened";
  } catch (const host::DatabaseError& e) {
    EXPECT_NE(std::string::npos, std::string(e.what()).find("d_oriflex_IdOriFlex")) << e.what();
  }
  EXPECT_TRUE(FilesIn(empty.path()).empty()) << "a dictionary table is never made";

  // The forty-four dictionary tables, empty: opening makes the six user tables.
  testing_host::TempDir folder;
  CreateEmptyDictionary(folder);
  EXPECT_THROW(CreateEmptyTable(kTables[0], folder.File(std::string(kTables[0].name) + ".db")),
               host::DatabaseError) << "an existing table is not made again";
  SetTablePaths(folder.path());
  AbrirBd();
  const std::set<std::string> files = FilesIn(folder.path());
  EXPECT_EQ(50u, files.size());
  for (const char* name : {"d_metabas_IdMeta.db", "d_vbmodval_Termin.db", "i_metaflex_Veu.db",
                           "i_vbdubt_PaClau.db", "p_personal_VeuPersonal.db", "p_temporaltradi_VeuOri.db"})
    EXPECT_TRUE(files.contains(name)) << name;
  EXPECT_FALSE(files.contains("i_vbmodcas_ModelPersona.db"));  // one verb-model file serves both directions

  for (const TableEntry& e : kTables) {
    SCOPED_TRACE(std::string(e.name));
    Db* db = host::zungl.*e.handle;
    ASSERT_TRUE(IsOpen(db));
    const char* file = nullptr;
    const char* database = nullptr;
    db->get_dbname(&file, &database);
    EXPECT_EQ(host::zungl.*e.path, file);
    RSet rs(db);
    rs.Seek({"casa"});
    EXPECT_TRUE(rs.eof);
    rs.MoveFirst();
    EXPECT_TRUE(rs.eof);
    // The dictionary is only read; the user's tables are written.
    if (e.set == 'p') {
      EXPECT_NO_THROW(RSet::Put(db, {"casa"}, {{"VeuOri", "casa"}}));
    } else if (e.role != TableRole::kSecondary) {
      EXPECT_THROW(RSet::Put(db, {"casa"}, {{"VeuOri", "casa"}}), host::DatabaseError);
    }
  }
  CerrarBd();
}

TEST(CatalogTest, TheCatalanVerbModelFilesAreThoseOfTheTableTbvbmodvalNames) {
  const struct {
    std::string_view row, verb_models, file;
  } kCases[] = {
      {"d_vbmodval_ModelPersona", kVbModCentral, "d_vbmodval_ModelPersona"},
      {"d_vbmodval_Termin", kVbModValencia, "d_vbmodvalv_Termin"},
      {"d_vbmodval_ModelPersona", kVbModValencia, "d_vbmodvalv_ModelPersona"},
      // The Spanish models and every other table keep their own files.
      {"d_vbmodcas_Termin", kVbModValencia, "d_vbmodcas_Termin"},
      {"d_metabas_IdMeta", kVbModValencia, "d_metabas_IdMeta"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.row) + " " + std::string(c.verb_models));
    const TableEntry* e = FindTable(c.row);
    ASSERT_NE(nullptr, e);
    EXPECT_EQ(c.file, TableFileName(*e, c.verb_models));
    // And back: the file names its row and the table.
    std::string verb_models;
    EXPECT_EQ(e, FindTableFile(c.file, &verb_models));
    EXPECT_EQ(c.file == c.row ? kVbModCentral : c.verb_models, verb_models);
  }
  EXPECT_EQ(nullptr, FindTableFile("d_vbmodvalx_Termin"));
  EXPECT_EQ(nullptr, FindTableFile("i_vbmodvalv_Termin"));

  testing_host::TempDir folder;
  host::zungl.tbvbmodval = kVbModValencia;
  SetTablePaths(folder.path());
  EXPECT_EQ(folder.File("d_vbmodvalv_ModelPersona.db"), host::zungl.tb_d_vbmodval_ModelPersona);
  EXPECT_EQ(folder.File("d_vbmodcas_ModelPersona.db"), host::zungl.tb_d_vbmodcas_ModelPersona);
  host::zungl.tbvbmodval = "VBMODVAL";
  EXPECT_THROW(SetTablePaths(folder.path()), host::ValueError);
  host::zungl.tbvbmodval = kVbModCentral;
  SetTablePaths(folder.path());
  EXPECT_EQ(folder.File("d_vbmodval_ModelPersona.db"), host::zungl.tb_d_vbmodval_ModelPersona);
}

TEST(CatalogTest, TheDictionaryTablesShareOneCacheOfTheirSizes) {
  testing_host::TempDir scratch;
  FixtureTables tables;
  // The dictionary tables are opened in one environment, whose cache is what
  // the library makes of the catalogue's sizes together (the fixture files
  // are smaller than their sizes); the user's tables each in one of their own.
  std::uint64_t parts = 0;
  DbEnv* shared = nullptr;
  std::set<const DbEnv*> own;
  for (const TableEntry& e : kTables) {
    SCOPED_TRACE(e.name);
    Db* db = host::zungl.*e.handle;
    ASSERT_NE(nullptr, db);
    if (e.set == 'p') {
      EXPECT_TRUE(own.insert(db->get_env()).second);
      continue;
    }
    ASSERT_LE(std::filesystem::file_size(host::zungl.*e.path) * 9 / 8, e.cache);
    parts += e.cache;
    if (shared == nullptr) shared = db->get_env();
    EXPECT_EQ(shared, db->get_env());
  }
  EXPECT_EQ(6u, own.size());
  EXPECT_FALSE(own.contains(shared));
  DbEnv asked(0);
  asked.set_cachesize(0, static_cast<std::uint32_t>(parts), 1);
  asked.open(nullptr, DB_CREATE | DB_INIT_MPOOL | DB_PRIVATE, 0);
  std::uint32_t g = 0, b = 0, want_g = 0, want_b = 0;
  int n = 0;
  asked.get_cachesize(&want_g, &want_b, &n);
  asked.close(0);
  ASSERT_NE(nullptr, shared);
  shared->get_cachesize(&g, &b, &n);
  EXPECT_EQ(want_g, g);
  EXPECT_EQ(want_b, b);
  // A user's table keeps the library's cache of a table given no size.
  Db plain(nullptr, 0);
  plain.open(nullptr, scratch.File("plain.db").c_str(), nullptr, DB_BTREE, DB_CREATE, 0);
  plain.get_cachesize(&want_g, &want_b, &n);
  plain.close(0);
  host::zungl.bd_p_personal_VeuPersonal->get_cachesize(&g, &b, &n);
  EXPECT_EQ(want_b, b);
}

TEST(CatalogTest, SecondaryIndexesYieldThePrimaryRecords) {
  FixtureTables tables({
      {"d_oriflex_IdOriFlex", "{'VeuOri': 'casas', 'IdOri': 7, 'Flexio': 1}\n"},
      {"d_metabas_IdMeta", "{'IdMeta': 3, 'IdOri': 7}\n"},
      {"d_metaflex_IdMetaFlex", "{'Veu': 'cases', 'IdMeta': 3, 'Flexio': 1}\n"},
      {"d_metasin_IdMeta", "{'IdMeta': 3, 'IdSin': 9}\n"},
      {"d_metadoblsem_IdMeta", "{'IdMeta': 3, 'IdDoblSem': 11}\n"},
      {"d_vbmodcas_ModelPersona", "{'Model': 12, 'Persona': 'PRI3', 'Termin': 'aba'}\n"},
      {"d_vbmodval_ModelPersona", "{'Model': 8, 'Persona': 'PRI1', 'Termin': 'o'}\n"},
      {"i_oriflex_IdOriFlex", "{'VeuOri': 'cases', 'IdOri': 7, 'Flexio': 1}\n"},
      {"i_metabas_IdMeta", "{'IdMeta': 3, 'IdOri': 7}\n"},
      {"i_metaflex_IdMetaFlex", "{'Veu': 'casas', 'IdMeta': 3, 'Flexio': 1}\n"},
      {"i_metasin_IdMeta", "{'IdMeta': 3, 'IdSin': 9}\n"},
      {"i_metadoblsem_IdMeta", "{'IdMeta': 3, 'IdDoblSem': 11}\n"},
  });
  const struct {
    Handle secondary;
    Row record;      // the primary's record
    Value indexed;   // the value sought in the index
  } kCases[] = {
      {&Z::bd_d_oriflex_VeuOri, {{"VeuOri", "casas"}, {"IdOri", 7}, {"Flexio", 1}}, "casas"},
      {&Z::bd_d_metabas_IdOri, {{"IdMeta", 3}, {"IdOri", 7}}, 7},
      {&Z::bd_d_metaflex_Veu, {{"Veu", "cases"}, {"IdMeta", 3}, {"Flexio", 1}}, "cases"},
      {&Z::bd_d_metasin_IdSin, {{"IdMeta", 3}, {"IdSin", 9}}, 9},
      {&Z::bd_d_metadoblsem_IdDoblSem, {{"IdMeta", 3}, {"IdDoblSem", 11}}, 11},
      {&Z::bd_d_vbmodcas_Termin, {{"Model", 12}, {"Persona", "PRI3"}, {"Termin", "aba"}}, "aba"},
      {&Z::bd_d_vbmodval_Termin, {{"Model", 8}, {"Persona", "PRI1"}, {"Termin", "o"}}, "o"},
      {&Z::bd_i_oriflex_VeuOri, {{"VeuOri", "cases"}, {"IdOri", 7}, {"Flexio", 1}}, "cases"},
      {&Z::bd_i_metabas_IdOri, {{"IdMeta", 3}, {"IdOri", 7}}, 7},
      {&Z::bd_i_metaflex_Veu, {{"Veu", "casas"}, {"IdMeta", 3}, {"Flexio", 1}}, "casas"},
      {&Z::bd_i_metasin_IdSin, {{"IdMeta", 3}, {"IdSin", 9}}, 9},
      {&Z::bd_i_metadoblsem_IdDoblSem, {{"IdMeta", 3}, {"IdDoblSem", 11}}, 11},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(NameOf(c.secondary));
    RSet rs(host::zungl.*c.secondary);
    // The verb-ending index is searched at the width it is written.
    if (c.secondary == &Z::bd_d_vbmodcas_Termin || c.secondary == &Z::bd_d_vbmodval_Termin)
      rs.Index({kTerminWidth});
    rs.Seek({c.indexed});
    EXPECT_FALSE(rs.noesta);
    EXPECT_EQ(c.record, rs.f);
  }
}

TEST(CatalogTest, AnIndexLacksAKeyWhereASearchOfItMisses) {
  FixtureTables tables({
      {"d_metaflex_IdMetaFlex",
       "{'Veu': 'cantar', 'IdMeta': 1, 'Flexio': 1}\n"
       "{'Veu': 'Cases', 'IdMeta': 2, 'Flexio': 1}\n"
       "{'Veu': 'dormir', 'IdMeta': 3, 'Flexio': 1}\n"},
  });
  Db* index = host::zungl.bd_d_metaflex_Veu;
  const struct {
    std::string_view word;
    bool lacks;
  } kCases[] = {
      {"cantar", false},
      {"CASES", false},   // the entry it stands on is Cases: the same but for letter case
      {"cases", true},    // stands on dormir, after Cases
      {"cantara", true},  // between two words
      {"a", true},        // before the first
      {"zurcir", true},   // past the last: on no entry
      {"dormir", false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.word);
    const std::string key = Clave({c.word});
    EXPECT_EQ(c.lacks, IndexLacksKey(index, key));
    RSet rs(index);
    rs.Seek({c.word});
    EXPECT_EQ(c.lacks, rs.noesta);  // as the search itself answers
  }
  // Only a dictionary index is asked: of a primary table, a table of the
  // user's and no table at all it cannot tell.
  EXPECT_FALSE(IndexLacksKey(host::zungl.bd_d_metaflex_IdMetaFlex, Clave({"gat"})));
  EXPECT_FALSE(IndexLacksKey(host::zungl.bd_p_personal_VeuPersonal, Clave({"gat"})));
  EXPECT_FALSE(IndexLacksKey(nullptr, Clave({"gat"})));
  // Opened again, the tables are new handles, asked afresh.
  AbrirBd();
  EXPECT_TRUE(IndexLacksKey(host::zungl.bd_d_metaflex_Veu, Clave({"gat"})));
  EXPECT_FALSE(IndexLacksKey(host::zungl.bd_d_metaflex_Veu, Clave({"dormir"})));
}

TEST(CatalogTest, AnIndexLacksAWordWhereASearchOfTheWordMisses) {
  // A word longer than the key is cut in the key: a search tells the words
  // of a cut key apart, the question cannot.
  const std::string longest(kKeyTextWidth, 'c');
  const std::string longer = longest + "a";
  FixtureTables tables({
      {"d_metaflex_IdMetaFlex",
       "{'Veu': 'cantar', 'IdMeta': 1, 'Flexio': 1}\n"
       "{'Veu': 'Cases', 'IdMeta': 2, 'Flexio': 1}\n"
       "{'Veu': '" + longest + "', 'IdMeta': 3, 'Flexio': 1}\n"},
  });
  Db* index = host::zungl.bd_d_metaflex_Veu;
  const struct {
    std::string_view word;
    bool lacks;
  } kCases[] = {
      {"cantar", false}, {"CASES", false}, {"cant", true}, {"zurcir", true},
      {longest, false},  {longer, false},  // its key is that of the longest: not told
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.word);
    EXPECT_EQ(c.lacks, IndexLacksWord(index, c.word));
    RSet rs(index);
    rs.Seek({c.word});
    if (c.lacks) {
      EXPECT_TRUE(rs.noesta);  // as the search itself answers
    }
  }
  EXPECT_FALSE(IndexLacksWord(host::zungl.bd_d_metaflex_IdMetaFlex, "gat"));  // a primary table: not told
}

TEST(CatalogTest, AKeyAskedAfterOthersIsAnsweredAsItsSearchWouldBe) {
  // The answers of earlier questions tell where the index has no key: a key
  // asked later between them must still be answered as its search would.
  FixtureTables tables({
      {"d_metaflex_IdMetaFlex",
       "{'Veu': 'cantar', 'IdMeta': 1, 'Flexio': 1}\n"
       "{'Veu': 'Cases', 'IdMeta': 2, 'Flexio': 1}\n"
       "{'Veu': 'dormir', 'IdMeta': 3, 'Flexio': 1}\n"
       "{'Veu': 'menjar', 'IdMeta': 4, 'Flexio': 1}\n"},
  });
  std::vector<std::string_view> words = {"cantara", "cases", "cantar", "CASEs", "CASES", "Cases", "a",
                                         "dormi",   "dormir", "dormira", "menjar", "menjara", "zurcir", "Cantar"};
  const auto ask_all = [&](std::string_view order) {
    SCOPED_TRACE(order);
    AbrirBd();  // new handles, asked afresh
    Db* index = host::zungl.bd_d_metaflex_Veu;
    for (std::string_view word : words) {
      SCOPED_TRACE(word);
      RSet rs(index);
      rs.Seek({word});
      EXPECT_EQ(rs.noesta, IndexLacksKey(index, Clave({word})));
    }
  };
  ask_all("as listed");
  std::ranges::reverse(words);
  ask_all("reversed");
  std::ranges::sort(words);
  ask_all("in key order");
  std::ranges::reverse(words);
  ask_all("in reverse key order");
  // Answered from the index's key list, as the search answers.
  WriteIndexKeys(tables.folder());
  ask_all("from the key list");
}

TEST(CatalogTest, AKeyListAnswersForTheFileItWasWrittenOf) {
  FixtureTables tables({
      {"d_metaflex_IdMetaFlex",
       "{'Veu': 'cantar', 'IdMeta': 1, 'Flexio': 1}\n"
       "{'Veu': 'dormir', 'IdMeta': 2, 'Flexio': 1}\n"},
  });
  const std::string file = tables.folder() + "/d_metaflex_Veu.db";
  const std::string id = InspectTable(file).id;
  // A list that holds cantar alone, of a width of its own, and its row.
  const std::string row = Clave({1, 1});
  const auto list = [&](std::string_view id, std::string_view width, std::string_view count) {
    return "keys " + std::string(id) + " " + std::string(width) + " " + std::to_string(row.size()) + " " +
           std::string(count) + "\n" + Clave({"cantar"}) + std::string(5, '\0') + row;
  };
  // A list that holds cantar and cantas, and after them the places of the
  // four bytes after canta: r and s filled out with blanks, the numbers 0
  // and 1.
  std::string places(4 * 256, '\0');
  for (const auto& [i, c] : {std::pair{0, 'r'}, {0, 's'}, {1, ' '}, {2, ' '}, {3, ' '}})
    places[256 * i + static_cast<unsigned char>(c)] = '\1';
  for (const char n : {1, 2, 3}) places += std::string{n, '\0', '\0', '\0'};  // four bytes, lowest first
  const std::string with_places = "keys " + id + " 30 " + std::to_string(row.size()) + " 2 places 4\n" +
                                  Clave({"cantar"}) + std::string(5, '\0') + row + Clave({"cantas"}) +
                                  std::string(5, '\0') + row + places;
  const struct {
    std::string why, text;
    bool list_read;
  } kCases[] = {
      {"of the file", list(id, "30", "1"), true},
      {"with the places of its keys", with_places, true},
      {"of another file", list(std::string(40, '0'), "30", "1"), false},
      {"of another count", list(id, "30", "2"), false},
      {"of another width", list(id, "29", "1"), false},
      {"no such line", "kees" + list(id, "30", "1").substr(4), false},
      {"empty", "", false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.why);
    std::ofstream(tables.folder() + "/d_metaflex_Veu.keys", std::ios::binary) << c.text;
    AbrirBd();  // new handles: the list is read at the first question
    Db* index = host::zungl.bd_d_metaflex_Veu;
    EXPECT_FALSE(IndexLacksKey(index, Clave({"cantar"})));
    // dormir is in the index, but not in the list.
    EXPECT_EQ(c.list_read, IndexLacksKey(index, Clave({"dormir"})));
    EXPECT_EQ(c.list_read ? 0u : 6u, IndexSharedPrefix(index, "dormir"));
    // A search of dormir stands past the list's last entry.
    std::string entry_key, record;
    EXPECT_EQ(c.list_read ? EntryAfter::kPastEnd : EntryAfter::kRead,
              IndexEntryAt(index, Clave({"dormir"}), entry_key, record));
  }
}

TEST(CatalogTest, TheSharedBeginningOfATextIsTheLongestAnyKeyOfTheIndexBeginsWith) {
  const std::vector<std::string_view> forms = {"cantar", "Cases", "cantava", "dormir", "menjar", "cantar"};
  std::string rows;
  for (std::size_t i = 0; i < forms.size(); ++i)
    rows += "{'Veu': '" + std::string(forms[i]) + "', 'IdMeta': " + std::to_string(i + 1) + ", 'Flexio': 1}\n";
  FixtureTables tables({{"d_metaflex_IdMetaFlex", rows}});
  // What every key of the index tells, key by key.
  const auto longest = [&](std::string_view text) {
    std::size_t most = 0;
    for (std::string_view form : forms) {
      const std::string key = Clave({form});
      most = std::max(most, static_cast<std::size_t>(std::ranges::mismatch(text, key).in1 - text.begin()));
    }
    return most;
  };
  // Before the first key and past the last, between keys and on them, a
  // key's beginning, a text longer than the keys, letter case, and the
  // blanks that fill a key out.
  std::vector<std::string_view> texts = {"a",       "cant",     "canta",  "cantadors",  "cantar", "cantara",
                                         "cantava", "cantavx",  "cases",  "Cas",        "CASES",  "dorm",
                                         "dormira", "menjaria", "zurcir", "cantar   x", "b",
                                         "cantarcantarcantarcantarcantar"};
  const auto ask_all = [&](std::string_view order) {
    SCOPED_TRACE(order);
    AbrirBd();  // new handles, asked afresh
    Db* index = host::zungl.bd_d_metaflex_Veu;
    for (std::string_view text : texts) {
      SCOPED_TRACE(text);
      EXPECT_EQ(longest(text), IndexSharedPrefix(index, text));
      // A probe of a key between moves the same handle and leaves the gaps
      // it read, which a later question may be answered from.
      IndexLacksKey(index, Clave({text}));
      EXPECT_EQ(longest(text), IndexSharedPrefix(index, text));
    }
  };
  ask_all("as listed");
  std::ranges::reverse(texts);
  ask_all("reversed");
  std::ranges::sort(texts);
  ask_all("in key order");
  // Answered from the index's key list, as the keys tell.
  WriteIndexKeys(tables.folder());
  ask_all("from the key list");
  // Only a dictionary index is asked: of a primary table and of no table it
  // cannot tell.
  EXPECT_EQ(std::string_view::npos, IndexSharedPrefix(host::zungl.bd_d_metaflex_IdMetaFlex, "cantar"));
  EXPECT_EQ(std::string_view::npos, IndexSharedPrefix(nullptr, "cantar"));
}

TEST(CatalogTest, AWordIsSoughtAmongTheKeysThatBeginWithItsPrefixAsInTheWholeIndex) {
  const std::vector<std::string_view> forms = {"cantar", "Cantes", "cantava", "canten", "dormir", "menjar", "cantar"};
  std::string rows;
  for (std::size_t i = 0; i < forms.size(); ++i)
    rows += "{'Veu': '" + std::string(forms[i]) + "', 'IdMeta': " + std::to_string(i + 1) + ", 'Flexio': 1}\n";
  FixtureTables tables({{"d_metaflex_IdMetaFlex", rows}});
  AbrirBd();
  Db* index = host::zungl.bd_d_metaflex_Veu;
  // Without the key list the keys are not told apart in blocks.
  EXPECT_FALSE(IndexKeysBeginning(index, "cant").has_value());
  WriteIndexKeys(tables.folder());
  AbrirBd();
  index = host::zungl.bd_d_metaflex_Veu;
  const struct {
    std::string_view prefix;
    std::size_t keys;  // that begin with it
    std::vector<std::string_view> words;
  } kCases[] = {
      {"cant", 4, {"cantar", "cantes", "cantava", "cantavaxx", "canta", "cant", "cantz"}},
      {"canta", 3, {"cantar", "cantara", "canta", "cantava"}},
      {"cantes", 0, {"cantes", "cantesa"}},       // a key with a capital only
      {"Cant", 1, {"Cantes", "Cantar", "Cant"}},  // a capital: cantar is no Cantar
      {"", 7, {"dormir", "dorm", "menjar", "zurcir", "a", "cantar"}},
      {"zz", 0, {"zzz"}},                         // past every key
      {"\xFF", 0, {"\xFF"}},                      // the highest byte
      {"a", 0, {"abril"}},                        // below every key
      {"menjar", 1, {"menjar", "menjars", "menjarmenjarmenjarmenjarmenjar"}},  // longer than the key: not told
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.prefix);
    const std::optional<KeyBlock> block = IndexKeysBeginning(index, c.prefix);
    ASSERT_TRUE(block.has_value());
    EXPECT_EQ(c.keys, block->end - block->first);
    for (std::string_view word : c.words) {
      SCOPED_TRACE(word);
      EXPECT_EQ(IndexLacksWord(index, word), BlockLacksWord(*block, word));
    }
  }
  EXPECT_FALSE(IndexKeysBeginning(host::zungl.bd_d_metaflex_IdMetaFlex, "cant").has_value());  // no index
}

TEST(CatalogTest, ASearchOfAKeyListStandsWhereTheCursorOfItsIndexStands) {
  // The forms all begin with cant, and the endings with the blanks that
  // fill them out in front: a list is searched past the beginning its keys
  // share, among the keys that go on as the text does.
  FixtureTables tables({
      {"d_metaflex_IdMetaFlex",
       "{'Veu': 'cantar', 'IdMeta': 1, 'Flexio': 1}\n"
       "{'Veu': 'cantava', 'IdMeta': 2, 'Flexio': 1}\n"
       "{'Veu': 'cantara', 'IdMeta': 3, 'Flexio': 1}\n"
       "{'Veu': 'cantem', 'IdMeta': 4, 'Flexio': 1}\n"
       "{'Veu': 'cantar', 'IdMeta': 5, 'Flexio': 2}\n"
       "{'Veu': 'cantes', 'IdMeta': 6, 'Flexio': 1}\n"},
      {"d_vbmodcas_ModelPersona",
       "{'Model': 12, 'Persona': 'PRI3', 'Termin': 'aba'}\n"
       "{'Model': 3, 'Persona': 'PII1', 'Termin': 'abas'}\n"
       "{'Model': 12, 'Persona': 'PII3', 'Termin': 'ba'}\n"
       "{'Model': 5, 'Persona': 'PII3', 'Termin': 'ava'}\n"
       "{'Model': 7, 'Persona': 'PRI1', 'Termin': 'o'}\n"
       "{'Model': 12, 'Persona': 'PII2', 'Termin': 'eras'}\n"},
  });
  WriteIndexKeys(tables.folder());
  AbrirBd();
  const std::string longest(kKeyTextWidth, 't');
  const struct {
    Handle index;
    std::string key;
  } kCases[] = {
      // Before the shared beginning, on it, between the keys and on them,
      // past it, and longer than the keys.
      {&Z::bd_d_metaflex_Veu, Clave({"a"})},          {&Z::bd_d_metaflex_Veu, Clave({"can"})},
      {&Z::bd_d_metaflex_Veu, Clave({"cant"})},       {&Z::bd_d_metaflex_Veu, Clave({"canta"})},
      {&Z::bd_d_metaflex_Veu, Clave({"cantar"})},     {&Z::bd_d_metaflex_Veu, Clave({"cantaras"})},
      {&Z::bd_d_metaflex_Veu, Clave({"cantat"})},     {&Z::bd_d_metaflex_Veu, Clave({"cantb"})},
      {&Z::bd_d_metaflex_Veu, Clave({"cantem"})},     {&Z::bd_d_metaflex_Veu, Clave({"canter"})},
      {&Z::bd_d_metaflex_Veu, Clave({"cantes"})},     {&Z::bd_d_metaflex_Veu, Clave({"cantz"})},
      {&Z::bd_d_metaflex_Veu, Clave({"canu"})},       {&Z::bd_d_metaflex_Veu, Clave({"zurcir"})},
      {&Z::bd_d_metaflex_Veu, Clave({"cantar"}) + "x"},
      {&Z::bd_d_metaflex_Veu, "cant" + longest},
      {&Z::bd_d_vbmodcas_Termin, Clave2({"a"}, Widths{kTerminWidth})},
      {&Z::bd_d_vbmodcas_Termin, Clave2({"aba"}, Widths{kTerminWidth})},
      {&Z::bd_d_vbmodcas_Termin, Clave2({"abas"}, Widths{kTerminWidth})},
      {&Z::bd_d_vbmodcas_Termin, Clave2({"bas"}, Widths{kTerminWidth})},
      {&Z::bd_d_vbmodcas_Termin, Clave2({"o"}, Widths{kTerminWidth})},
      {&Z::bd_d_vbmodcas_Termin, Clave2({"p"}, Widths{kTerminWidth})},
      {&Z::bd_d_vbmodcas_Termin, Clave2({"zeras"}, Widths{kTerminWidth})},
      {&Z::bd_d_vbmodcas_Termin, Clave2({"pareras"}, Widths{kTerminWidth})},
      {&Z::bd_d_vbmodcas_Termin, ""},
  };
  // The lists as written, with the places of their keys, then as a set of
  // an earlier build holds them, without.
  for (const bool places : {true, false}) {
    SCOPED_TRACE(places ? "with the places of the keys" : "without them");
    if (!places) {
      for (const std::string name : {"d_metaflex_Veu.keys", "d_vbmodcas_Termin.keys"}) {
        const std::string file = tables.folder() + "/" + name;
        std::ifstream in(file, std::ios::binary);
        const std::string text(std::istreambuf_iterator<char>(in), {});
        const std::size_t eol = text.find('\n');
        std::istringstream head(text.substr(0, eol));
        std::string word, id;
        std::size_t width = 0, row_width = 0, count = 0;
        head >> word >> id >> width >> row_width >> count;
        ASSERT_NE(std::string::npos, text.find(" places ")) << name;
        std::ofstream(file, std::ios::binary | std::ios::trunc)
            << word << " " << id << " " << width << " " << row_width << " " << count << "\n"
            << text.substr(eol + 1, count * (width + row_width));
      }
      AbrirBd();
    }
    for (const auto& c : kCases) {
      SCOPED_TRACE(NameOf(c.index) + " '" + c.key + "'");
      Db* index = host::zungl.*c.index;
      const auto expected = EntryAtOrAfter(index, c.key);
      std::string entry_key, row;
      ASSERT_EQ(expected ? EntryAfter::kRead : EntryAfter::kPastEnd, IndexEntryAt(index, c.key, entry_key, row));
      if (!expected) continue;
      EXPECT_EQ(expected->first, entry_key);
      EXPECT_EQ(expected->second, row);
    }
  }
}

TEST(CatalogTest, TheEntryAfterASearchOfAnIndexIsTheOneItsCursorReadsNext) {
  FixtureTables tables({
      {"d_metaflex_IdMetaFlex",
       "{'Veu': 'cantar', 'IdMeta': 1, 'Flexio': 1}\n"
       "{'Veu': 'Cases', 'IdMeta': 2, 'Flexio': 1}\n"
       "{'Veu': 'cantar', 'IdMeta': 3, 'Flexio': 2}\n"
       "{'Veu': 'dormir', 'IdMeta': 4, 'Flexio': 1}\n"
       "{'Veu': 'cantar', 'IdMeta': 5, 'Flexio': 3}\n"},
  });
  Db* index = host::zungl.bd_d_metaflex_Veu;
  // What a cursor of the index reads after searching `key` and moving on
  // `moves` times; nullopt past the last entry.
  const auto cursor_reads = [&index](const std::string& key, std::size_t moves) {
    Dbc* c = nullptr;
    index->cursor(nullptr, &c, 0);
    Dbt k(const_cast<char*>(key.data()), static_cast<u_int32_t>(key.size()));
    Dbt d;
    std::optional<std::pair<std::string, std::string>> read;
    int r = c->get(&k, &d, DB_SET_RANGE);
    for (std::size_t i = 0; i <= moves && r == 0; ++i) r = c->get(&k, &d, DB_NEXT);
    if (r == 0)
      read.emplace(std::string(static_cast<const char*>(k.get_data()), k.get_size()),
                   std::string(static_cast<const char*>(d.get_data()), d.get_size()));
    c->close();
    return read;
  };
  // Asked move after move, and with other questions between that move the
  // handle's cursor elsewhere.
  for (const bool between : {false, true}) {
    for (const std::string_view word : {"a", "cantar", "cantara", "cases", "dormir"}) {
      SCOPED_TRACE(std::string(word) + (between ? ", with questions between" : ""));
      const std::string key = Clave({word});
      for (std::size_t moves = 0; moves < 6; ++moves) {
        SCOPED_TRACE(moves);
        const auto expected = cursor_reads(key, moves);
        std::string entry_key, row;
        if (between) IndexLacksKey(index, Clave({"zurcir"}));
        const EntryAfter read = IndexEntryAfter(index, key, moves, entry_key, row);
        ASSERT_EQ(expected ? EntryAfter::kRead : EntryAfter::kPastEnd, read);
        if (!expected) break;
        EXPECT_EQ(expected->first, entry_key);
        EXPECT_EQ(expected->second, row);
      }
    }
  }
  // A search that stood on no entry cannot be walked on.
  std::string entry_key, row;
  EXPECT_EQ(EntryAfter::kUnknown, IndexEntryAfter(index, Clave({"zurcir"}), 0, entry_key, row));
  // Only a dictionary index is read so.
  EXPECT_EQ(EntryAfter::kUnknown,
            IndexEntryAfter(host::zungl.bd_d_metaflex_IdMetaFlex, Clave({1, 1}), 0, entry_key, row));
  EXPECT_EQ(EntryAfter::kUnknown,
            IndexEntryAfter(host::zungl.bd_p_personal_VeuPersonal, Clave({"gat"}), 0, entry_key, row));
  // A record set on the answer another one's search left, its own cursor
  // not moved there, reads the rows after it as a cursor does.
  AbrirBd();  // new handles, no answers kept
  index = host::zungl.bd_d_metaflex_Veu;
  RSet first(index);
  first.Seek({"cantar"});
  RSet second(index);
  second.Seek({"cantar"});
  for (std::size_t moves = 0; moves < 6; ++moves) {
    SCOPED_TRACE(moves);
    second.MoveNext();
    const auto expected = cursor_reads(Clave({"cantar"}), moves);
    ASSERT_EQ(!expected, second.eof);
    if (!expected) break;
    EXPECT_EQ(RowOf(expected->second), second.f);
  }
  // Past the last entry (dormir), its cursor, moved there now, reads the
  // one before.
  second.MovePrev();
  EXPECT_EQ(Value(5), second("IdMeta"));
}

TEST(CatalogTest, AnEntryReadAfterAProbeOfTheIndexIsTheOneASearchStandsOn) {
  // A probe that found its key leaves the probe's cursor on it, where the
  // entry is read without a search; any other question moves the cursor.
  FixtureTables tables({
      {"d_metaflex_IdMetaFlex",
       "{'Veu': 'cantar', 'IdMeta': 1, 'Flexio': 1}\n"
       "{'Veu': 'Cases', 'IdMeta': 2, 'Flexio': 1}\n"
       "{'Veu': 'cantar', 'IdMeta': 3, 'Flexio': 2}\n"
       "{'Veu': 'dormir', 'IdMeta': 4, 'Flexio': 1}\n"},
  });
  const struct {
    std::vector<std::string_view> probes;  // asked of IndexLacksKey first, in order
    std::string_view word;                 // then read
    bool on_key;                           // the probe's cursor stands on the entry
  } kCases[] = {
      {{}, "cantar", false},
      {{"cantar"}, "cantar", true},
      {{"CASES"}, "CASES", true},  // found but for letter case: Cases
      {{"cantar", "dormir"}, "cantar", false},
      {{"cantar", "cantara"}, "cantar", false},  // a miss moved the cursor
      {{"dormir", "cantar"}, "cantar", true},
      {{"cantara"}, "cantara", false},  // lacked: no entry stood on
      {{"zurcir"}, "zurcir", false},    // past the last entry
      {{"dormir"}, "cantar", false},
  };
  for (const auto& c : kCases) {
    for (const bool through_key_cursor : {false, true}) {
      std::string trace(c.word);
      for (std::string_view probe : c.probes) trace += std::string(", after ") + std::string(probe);
      SCOPED_TRACE(trace + (through_key_cursor ? ", key cursor" : ", entry"));
      AbrirBd();  // new handles: no gaps kept
      Db* index = host::zungl.bd_d_metaflex_Veu;
      for (std::string_view probe : c.probes) IndexLacksKey(index, Clave({probe}));
      const std::string key = Clave({c.word});
      const auto expected = EntryAtOrAfter(index, key);
      if (through_key_cursor) {
        bool on_key = !c.on_key;
        Dbc* cursor = IndexKeyCursor(index, key, on_key);
        ASSERT_NE(nullptr, cursor);
        EXPECT_EQ(c.on_key, on_key);
        if (!on_key) continue;
        Dbt k, d;
        ASSERT_EQ(0, cursor->get(&k, &d, DB_CURRENT));
        ASSERT_TRUE(expected);
        EXPECT_EQ(expected->first, std::string(static_cast<const char*>(k.get_data()), k.get_size()));
        continue;
      }
      std::string entry_key, row;
      const EntryAfter read = IndexEntryAt(index, key, entry_key, row);
      ASSERT_EQ(expected ? EntryAfter::kRead : EntryAfter::kPastEnd, read);
      if (!expected) continue;
      EXPECT_EQ(expected->first, entry_key);
      EXPECT_EQ(expected->second, row);
      // The walk goes on from the entry read.
      const auto second = IndexEntryAfter(index, key, 0, entry_key, row);
      RSet rs(index);
      rs.Seek({c.word});
      rs.MoveNext();
      ASSERT_EQ(rs.eof ? EntryAfter::kPastEnd : EntryAfter::kRead, second);
      if (!rs.eof) {
        EXPECT_EQ(rs.f, RowOf(row));
      }
    }
  }
}

TEST(CatalogTest, AnEntryReadsTheRowOfTheKeyItNamesAfterSearchesOfItsPrimaryTable) {
  // The row of an index entry is the one a search of the primary table by
  // the entry's key found, when one did: never the row of another key, nor
  // the row a search that missed stood on.  Such a row comes with the row
  // that search parsed, the parse of its text.
  FixtureTables tables({
      {"d_metaflex_IdMetaFlex",
       "{'Veu': 'cantar', 'IdMeta': 1, 'Flexio': 1}\n"
       "{'Veu': 'Cases', 'IdMeta': 2, 'Flexio': 1}\n"
       "{'Veu': 'cantar', 'IdMeta': 3, 'Flexio': 2}\n"
       "{'Veu': 'dormir', 'IdMeta': 4, 'Flexio': 1}\n"},
  });
  const struct {
    std::vector<std::pair<int, int>> searched;  // keys (IdMeta, Flexio) of the primary table searched first
    std::string_view word;                      // then read through the index
    std::vector<std::size_t> parsed;            // the entries read whose row comes parsed
  } kCases[] = {
      {{}, "cantar", {}},
      {{{1, 1}}, "cantar", {0}},
      {{{3, 2}}, "cantar", {1}},  // the row of the entry after
      {{{4, 1}}, "cantar", {2}},  // the row of another word
      {{{2, 0}}, "Cases", {}},    // a miss that stood on the row of Cases
      {{{2, 0}, {2, 1}}, "cantar", {}},
      {{{1, 1}, {3, 2}, {4, 1}}, "dormir", {0}},
  };
  // Read through the index, then from its key list, then with the rows from
  // the primary table's row list.
  for (const std::string_view lists : {"", ", from the key list", ", from the key and row lists"}) {
    if (lists == ", from the key list") WriteIndexKeys(tables.folder());
    if (lists == ", from the key and row lists") WriteRowLists(tables.folder());
    for (const auto& c : kCases) {
      std::string trace(c.word);
      for (const auto& [id, flexio] : c.searched)
        trace += ", after " + std::to_string(id) + "/" + std::to_string(flexio);
      SCOPED_TRACE(trace + std::string(lists));
      AbrirBd();  // new handles: nothing kept
      RSet primary(host::zungl.bd_d_metaflex_IdMetaFlex);
      for (const auto& [id, flexio] : c.searched) primary.Seek({id, flexio});
      Db* index = host::zungl.bd_d_metaflex_Veu;
      const std::string key = Clave({c.word});
      // The entries from the search on, as a cursor of the index reads them.
      std::vector<std::pair<std::string, std::string>> expected;
      Dbc* cursor = nullptr;
      ASSERT_EQ(0, index->cursor(nullptr, &cursor, 0));
      Dbt k(const_cast<char*>(key.data()), static_cast<u_int32_t>(key.size()));
      for (std::uint32_t flags = DB_SET_RANGE;; flags = DB_NEXT) {
        Dbt d;
        if (cursor->get(&k, &d, flags) != 0) break;
        expected.emplace_back(std::string(static_cast<const char*>(k.get_data()), k.get_size()),
                              std::string(static_cast<const char*>(d.get_data()), d.get_size()));
      }
      cursor->close();
      ASSERT_FALSE(expected.empty());
      for (std::size_t at = 0; at <= expected.size(); ++at) {
        SCOPED_TRACE(at);
        std::string entry_key, row;
        std::optional<host::Row> parsed = host::Row{{"Veu", Value("left over")}};
        const EntryAfter read = at == 0 ? IndexEntryAt(index, key, entry_key, row, &parsed)
                                        : IndexEntryAfter(index, key, at - 1, entry_key, row, &parsed);
        ASSERT_EQ(at < expected.size() ? EntryAfter::kRead : EntryAfter::kPastEnd, read);
        if (at == expected.size()) break;
        EXPECT_EQ(expected[at].first, entry_key);
        EXPECT_EQ(expected[at].second, row);
        EXPECT_EQ(std::ranges::count(c.parsed, at) == 1, parsed.has_value());
        if (parsed) {
          EXPECT_EQ(ParseRecordText(row), *parsed);
        }
      }
    }
  }
}

TEST(CatalogTest, TheRowKeysOfAListedKeyAreThoseItsEntriesNameInTheirOrder) {
  // Three rows end in -aba, one in -ABA, one in -abas: the rows of a key are
  // those stored under it exactly, as a cursor reads its duplicates.
  FixtureTables tables({
      {"d_vbmodcas_ModelPersona",
       "{'Model': 12, 'Persona': 'PRI3', 'Termin': 'aba'}\n"
       "{'Model': 3, 'Persona': 'PII1', 'Termin': 'aba'}\n"
       "{'Model': 12, 'Persona': 'PII3', 'Termin': 'aba'}\n"
       "{'Model': 5, 'Persona': 'PII3', 'Termin': 'ABA'}\n"
       "{'Model': 12, 'Persona': 'PII2', 'Termin': 'abas'}\n"},
  });
  const auto key = [](std::string_view ending) { return Clave2({ending}, Widths{kTerminWidth}); };
  // The keys of the primary rows that a cursor of the index reads under
  // exactly `k`.
  const auto cursor_reads = [](Db* index, const std::string& k) {
    std::vector<std::string> rows;
    Dbc* cursor = nullptr;
    EXPECT_EQ(0, index->cursor(nullptr, &cursor, 0));
    Dbt kt(const_cast<char*>(k.data()), static_cast<u_int32_t>(k.size()));
    for (std::uint32_t flags = DB_SET;; flags = DB_NEXT_DUP) {
      Dbt primary_key, d;
      if (cursor->pget(&kt, &primary_key, &d, flags) != 0) break;
      rows.emplace_back(static_cast<const char*>(primary_key.get_data()), primary_key.get_size());
    }
    cursor->close();
    return rows;
  };
  const std::vector<std::string_view> endings = {"aba", "ABA", "Aba", "abas", "ab", "a", "zzz"};
  AbrirBd();
  EXPECT_FALSE(ListedRowKeys(host::zungl.bd_d_vbmodcas_Termin, key("aba")));  // no list yet
  WriteIndexKeys(tables.folder());
  AbrirBd();  // new handles: the list is read at the first question
  Db* index = host::zungl.bd_d_vbmodcas_Termin;
  EXPECT_EQ(3u, cursor_reads(index, key("aba")).size());
  for (const std::string_view ending : endings) {
    SCOPED_TRACE(ending);
    const std::optional<std::vector<std::string_view>> listed = ListedRowKeys(index, key(ending));
    ASSERT_TRUE(listed);
    EXPECT_EQ(cursor_reads(index, key(ending)), std::vector<std::string>(listed->begin(), listed->end()));
  }
  // Of a primary table no list tells.
  EXPECT_FALSE(ListedRowKeys(host::zungl.bd_d_vbmodcas_ModelPersona, key("aba")));
}

TEST(CatalogTest, TheRowTextsOfAListedKeyAreThoseStoredUnderItInTheirOrder) {
  // Three rows under 7, stored in that order, one under 9: the texts of a
  // key are those of the rows stored under it exactly, as a cursor reads
  // them one after another.
  FixtureTables tables({
      {"d_frfetes_IdOri",
       "{'IdOri': 7, 'FrOri': 'a pie', 'FrMeta': 'a peu', 'TradCorr': 1}\n"
       "{'IdOri': 9, 'FrOri': 'de nuevo', 'FrMeta': 'de nou', 'TradCorr': 1}\n"
       "{'IdOri': 7, 'FrOri': 'pie de rey', 'FrMeta': 'peu de rei', 'TradCorr': 2}\n"
       "{'IdOri': 7, 'FrOri': 'al pie', 'FrMeta': 'al peu', 'TradCorr': 1}\n"},
  });
  // The record texts that a cursor of the table reads under exactly `k`.
  const auto cursor_reads = [](Db* table, const std::string& k) {
    std::vector<std::string> rows;
    Dbc* cursor = nullptr;
    EXPECT_EQ(0, table->cursor(nullptr, &cursor, 0));
    Dbt kt(const_cast<char*>(k.data()), static_cast<u_int32_t>(k.size()));
    for (std::uint32_t flags = DB_SET;; flags = DB_NEXT_DUP) {
      Dbt d;
      if (cursor->get(&kt, &d, flags) != 0) break;
      rows.emplace_back(static_cast<const char*>(d.get_data()), d.get_size());
    }
    cursor->close();
    return rows;
  };
  AbrirBd();
  EXPECT_FALSE(ListedRowTexts(host::zungl.bd_d_frfetes_IdOri, Clave({7})));  // no list yet
  WriteRowLists(tables.folder());
  AbrirBd();  // new handles: the list is read at the first question
  Db* table = host::zungl.bd_d_frfetes_IdOri;
  ASSERT_EQ(3u, cursor_reads(table, Clave({7})).size());
  // Before the first key, on keys, between them and past the last.
  for (const int id : {1, 7, 8, 9, 12}) {
    SCOPED_TRACE(id);
    const std::optional<std::vector<std::string_view>> listed = ListedRowTexts(table, Clave({id}));
    ASSERT_TRUE(listed);
    EXPECT_EQ(cursor_reads(table, Clave({id})), std::vector<std::string>(listed->begin(), listed->end()));
  }
  // Of an index no row list tells.
  EXPECT_FALSE(ListedRowTexts(host::zungl.bd_d_oriflex_VeuOri, Clave({"pie"})));
}

TEST(CatalogTest, TheKeysOfAListedTableAreItsKeysInTheirOrder) {
  // Stored out of order, a word in small letters and with a capital: the
  // keys in the table's order, as a walk of the table's keys reads them.
  FixtureTables tables({
      {"d_padubt_PaClau", "{'PaClau': 'casa', 'Regla': 2}\n{'PaClau': 'banco', 'Regla': 1}\n"
                          "{'PaClau': 'Banco', 'Regla': 3}\n"},
  });
  const auto keys = [](Db* table) -> std::optional<std::vector<std::string>> {
    const host::Zungl::KeyList* listed = ListedTableKeys(table);
    if (listed == nullptr) return std::nullopt;
    std::vector<std::string> read;
    for (std::size_t at = 0; at < listed->count; ++at) read.emplace_back(ListedKeyAt(*listed, at));
    return read;
  };
  AbrirBd();
  EXPECT_FALSE(keys(host::zungl.bd_d_padubt_PaClau));  // no list yet
  WriteRowLists(tables.folder());
  AbrirBd();  // new handles: the list is read at the first question
  EXPECT_EQ(std::optional(std::vector<std::string>{Clave({"Banco"}), Clave({"banco"}), Clave({"casa"})}),
            keys(host::zungl.bd_d_padubt_PaClau));
  // A table without a list leaves its keys to be read from it.
  EXPECT_FALSE(keys(host::zungl.bd_d_oriflex_VeuOri));
}

TEST(CatalogTest, RecordSetsOnTwoIndexesReadAsTheirCursorsDo) {
  // Two indexes, each holding a word the other lacks; the searches read the
  // entry through the index's own file and the primary row by its key, and
  // must answer as a cursor on the index does, also where a search misses
  // and where the record set moves on or back after it.
  FixtureTables tables({
      {"d_oriflex_IdOriFlex",
       "{'VeuOri': 'casas', 'IdOri': 7, 'Flexio': 1}\n"
       "{'VeuOri': 'gato', 'IdOri': 8, 'Flexio': 1}\n"
       "{'VeuOri': 'casas', 'IdOri': 9, 'Flexio': 2}\n"},
      {"d_metaflex_IdMetaFlex",
       "{'Veu': 'cases', 'IdMeta': 1, 'Flexio': 1}\n"
       "{'Veu': 'gat', 'IdMeta': 2, 'Flexio': 1}\n"
       "{'Veu': 'cases', 'IdMeta': 3, 'Flexio': 2}\n"},
  });
  // Each step names the index (f: forms, w: words) and a word to search,
  // or + to move on, - to move back.
  const std::vector<std::vector<std::string_view>> kScripts = {
      {"f gato", "w gato", "f gat", "w gat"},             // a word in one index only
      {"w gat", "f gat", "f +", "w +"},                   // the other's search stands after it
      {"f casas", "f +", "f +", "f +", "f -"},            // a group, then past the end and back
      {"w zzz", "w +", "w cases", "w zzz", "w +", "w -"},  // a miss, on no entry, then after one
      {"f casas", "f zzz", "f -", "f zzz", "f +"},
      {"w gat", "w zzz", "w casas", "w +", "w +", "w -"},
  };
  // Read through the indexes, then from their key lists, then with the rows
  // from the primary tables' row lists.
  for (const std::string_view lists : {"through the indexes", "from the key lists", "from the key and row lists"}) {
    SCOPED_TRACE(lists);
    if (lists == "from the key lists") WriteIndexKeys(tables.folder());
    if (lists == "from the key and row lists") WriteRowLists(tables.folder());
    for (const auto& script : kScripts) {
      SCOPED_TRACE(::testing::PrintToString(script));
      for (const bool kept : {false, true}) {
        SCOPED_TRACE(kept ? "answered again" : "asked afresh");
        if (!kept) AbrirBd();  // new handles, nothing kept
        Db* const index[] = {host::zungl.bd_d_oriflex_VeuOri, host::zungl.bd_d_metaflex_Veu};
        RSet rs[] = {RSet(index[0]), RSet(index[1])};
        Reference ref[] = {Reference(index[0]), Reference(index[1])};
        for (const std::string_view step : script) {
          SCOPED_TRACE(step);
          const int i = step[0] == 'f' ? 0 : 1;
          const std::string_view what = step.substr(2);
          std::optional<Row> want;
          if (what == "+") {
            rs[i].MoveNext();
            want = ref[i].Read("", DB_NEXT);
          } else if (what == "-") {
            rs[i].MovePrev();
            want = ref[i].Read("", DB_PREV);
          } else {
            rs[i].Seek({what});
            want = ref[i].Read(Clave({what}), DB_SET_RANGE);
          }
          ASSERT_EQ(!want, rs[i].eof);
          if (want) {
            EXPECT_EQ(*want, rs[i].f);
          }
        }
      }
    }
  }
}

TEST(CatalogTest, RecordSetsOnATableWithARowListReadAsItsCursorDoes) {
  FixtureTables tables({
      {"d_metaflex_IdMetaFlex",
       "{'Veu': 'cantar', 'IdMeta': 1, 'Flexio': 1}\n"
       "{'Veu': 'cantada', 'IdMeta': 1, 'Flexio': 2}\n"
       "{'Veu': 'gat', 'IdMeta': 3, 'Flexio': 1}\n"
       "{'Veu': 'dormir', 'IdMeta': 4, 'Flexio': 0}\n"
       "{'Veu': 'cases', 'IdMeta': 7, 'Flexio': 2}\n"},
  });
  // Each step searches a key (its IdMeta, and its Flexio when given), or
  // moves on (+) or back (-).
  const std::vector<std::vector<std::string_view>> kScripts = {
      {"1 1", "+", "+", "-"},           // a row, then the rows after it and back
      {"1", "+", "3 1", "+", "+"},      // the first row not below a key's beginning
      {"2", "-", "7 2", "+", "-"},      // between rows; the last row, past it and back
      {"9", "+", "1 2", "9", "-"},      // past the last row: on no row, then after one
      {"0", "4 0", "4 0", "+", "1 1"},  // before the first; one row asked twice
  };
  for (const bool listed : {false, true}) {
    SCOPED_TRACE(listed ? "from the row list" : "through the table");
    if (listed) WriteRowLists(tables.folder());
    for (const auto& script : kScripts) {
      SCOPED_TRACE(::testing::PrintToString(script));
      for (const bool kept : {false, true}) {
        SCOPED_TRACE(kept ? "answered again" : "asked afresh");
        if (!kept) AbrirBd();  // new handles, nothing kept
        Db* table = host::zungl.bd_d_metaflex_IdMetaFlex;
        RSet rs(table);
        Reference ref(table);
        for (const std::string_view step : script) {
          SCOPED_TRACE(step);
          std::optional<Row> want;
          if (step == "+") {
            rs.MoveNext();
            want = ref.Read("", DB_NEXT);
          } else if (step == "-") {
            rs.MovePrev();
            want = ref.Read("", DB_PREV);
          } else {
            const int id = step[0] - '0';
            if (step.size() == 1) {
              rs.Seek({id});
              want = ref.Read(Clave({id}), DB_SET_RANGE);
            } else {
              rs.Seek({id, step[2] - '0'});
              want = ref.Read(Clave({id, step[2] - '0'}), DB_SET_RANGE);
            }
          }
          ASSERT_EQ(!want, rs.eof);
          if (want) {
            EXPECT_EQ(*want, rs.f);
          }
        }
      }
    }
  }
}

TEST(CatalogTest, ARecordSetTellsWhereTheRowsOfItsKeyEndWithoutReadingOn) {
  // Two rows of casas and then gato, the last: past the last row of a key
  // the next row lies past it, which the key list tells without the row
  // read; through the index alone only the rows an answer holds tell.
  FixtureTables tables({
      {"d_oriflex_IdOriFlex",
       "{'VeuOri': 'casas', 'IdOri': 7, 'Flexio': 1}\n"
       "{'VeuOri': 'gato', 'IdOri': 8, 'Flexio': 1}\n"
       "{'VeuOri': 'casas', 'IdOri': 9, 'Flexio': 2}\n"},
  });
  // Each step searches a word or moves on (+); `leaves` holds what the
  // record set answers after each step, asked afresh and then with the
  // answers kept by the same steps before, and `next` the key of the row
  // after it, trimmed ("." past the end, "?" not told), afresh and again.
  struct Case {
    std::vector<std::string_view> steps;
    std::vector<bool> leaves;
    std::vector<bool> leaves_again;
    std::vector<std::string_view> next;
    std::vector<std::string_view> next_again;
  };
  const std::vector<Case> kThroughTheIndex = {
      {{"casas", "+", "+"}, {false, false, false}, {false, true, false}, {"?", "?", "?"}, {"casas", "gato", "?"}},
      {{"gato"}, {false}, {false}, {"?"}, {"?"}},
  };
  const std::vector<Case> kFromTheKeyList = {
      // gato is the last row
      {{"casas", "+", "+"}, {false, true, true}, {false, true, true}, {"casas", "gato", "."}, {"casas", "gato", "."}},
      // a search of cas stands on casas
      {{"cas", "+"}, {false, true}, {false, true}, {"casas", "gato"}, {"casas", "gato"}},
      {{"gato"}, {true}, {true}, {"."}, {"."}},
      {{"zzz"}, {false}, {false}, {"?"}, {"?"}},  // on no row
  };
  for (const bool listed : {false, true}) {
    SCOPED_TRACE(listed ? "from the key list" : "through the index");
    if (listed) WriteIndexKeys(tables.folder());
    for (const Case& c : listed ? kFromTheKeyList : kThroughTheIndex) {
      SCOPED_TRACE(::testing::PrintToString(c.steps));
      AbrirBd();  // new handles, nothing kept
      for (const bool again : {false, true}) {
        SCOPED_TRACE(again ? "answered again" : "asked afresh");
        RSet rs(host::zungl.bd_d_oriflex_VeuOri);
        for (std::size_t i = 0; i < c.steps.size(); ++i) {
          SCOPED_TRACE(c.steps[i]);
          if (c.steps[i] == "+")
            rs.MoveNext();
          else
            rs.Seek({c.steps[i]});
          EXPECT_EQ((again ? c.leaves_again : c.leaves)[i], rs.NextLeavesKey());
          std::string_view key;
          const EntryAfter told = rs.NextKey(key);
          const std::string_view next = told == EntryAfter::kRead     ? host::Trimmed(key)
                                        : told == EntryAfter::kPastEnd ? "."
                                                                       : "?";
          EXPECT_EQ((again ? c.next_again : c.next)[i], next);
        }
      }
    }
  }
}

TEST(CatalogTest, ARowListAnswersForTheFileItWasWrittenOf) {
  FixtureTables tables({
      {"d_metaflex_IdMetaFlex",
       "{'Veu': 'cantar', 'IdMeta': 1, 'Flexio': 1}\n"
       "{'Veu': 'dormir', 'IdMeta': 2, 'Flexio': 1}\n"},
  });
  const std::string id = InspectTable(tables.folder() + "/d_metaflex_IdMetaFlex.db").id;
  // A list that holds the row of 1/1 alone, of another text than the
  // table's, its key filled out to 24 bytes.
  const std::string text = "{'Veu': 'cantava', 'IdMeta': 1, 'Flexio': 1}";
  const auto list = [&](std::string_view id, std::size_t width, std::size_t count, std::size_t bytes,
                        std::size_t length) {
    std::string place(8, '\0');
    place[4] = static_cast<char>(length);
    return "rows " + std::string(id) + " " + std::to_string(width) + " " + std::to_string(count) + " " +
           std::to_string(bytes) + "\n" + Clave({1, 1}) + std::string(4, '\0') + place + text;
  };
  const std::size_t n = text.size();
  const struct {
    std::string why, text;
    bool list_read;   // the list answers
    bool text_read;   // and its text of 1/1 is read
  } kCases[] = {
      {"of the file", list(id, 24, 1, n, n), true, true},
      {"of another file", list(std::string(40, '0'), 24, 1, n, n), false, false},
      {"of another count", list(id, 24, 2, n, n), false, false},
      {"of another width", list(id, 23, 1, n, n), false, false},
      {"of other texts", list(id, 24, 1, n - 1, n), false, false},
      {"a text past the texts", list(id, 24, 1, n, n + 1), true, false},  // the table answers for that row
      {"no such line", "wors" + list(id, 24, 1, n, n).substr(4), false, false},
      {"empty", "", false, false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.why);
    std::ofstream(tables.folder() + "/d_metaflex_IdMetaFlex.rows", std::ios::binary) << c.text;
    AbrirBd();  // new handles: the list is read at the first search
    RSet rs(host::zungl.bd_d_metaflex_IdMetaFlex);
    rs.Seek({1, 1});
    ASSERT_FALSE(rs.eof);
    EXPECT_EQ(c.text_read ? "cantava" : "cantar", rs("Veu").TextOr());
    // The row of 2/1 is in the table, but not in the list.
    rs.Seek({2, 1});
    EXPECT_EQ(c.list_read, rs.eof);
  }
}

TEST(CatalogTest, AnIndexOpenedAgainIsReadAnew) {
  // The cursors kept to read an index and its rows belong to the tables
  // they were opened on: tables of other rows opened after them are read
  // for their own rows.
  const struct {
    std::string_view rows;
    std::optional<int> id;  // the IdMeta that a search of "gat" reads; nullopt: none
  } kSets[] = {
      {"{'Veu': 'gat', 'IdMeta': 2, 'Flexio': 1}\n", 2},
      {"{'Veu': 'gat', 'IdMeta': 5, 'Flexio': 1}\n", 5},
      {"{'Veu': 'cases', 'IdMeta': 3, 'Flexio': 1}\n", std::nullopt},
      {"{'Veu': 'gat', 'IdMeta': 4, 'Flexio': 1}\n{'Veu': 'ca', 'IdMeta': 6, 'Flexio': 1}\n", 4},
  };
  for (const auto& set : kSets) {
    SCOPED_TRACE(set.rows);
    FixtureTables tables({{"d_metaflex_IdMetaFlex", set.rows}});
    for (const std::string_view word : {"gat", "gat "}) {  // the second, the same key, answered again
      RSet rs(host::zungl.bd_d_metaflex_Veu);
      rs.Seek({word});
      EXPECT_EQ(!set.id, rs.noesta);
      if (set.id) {
        EXPECT_EQ(Value(*set.id), rs("IdMeta"));
      }
    }
    std::string entry_key, row;
    EXPECT_EQ(set.id ? EntryAfter::kRead : EntryAfter::kPastEnd,
              IndexEntryAt(host::zungl.bd_d_metaflex_Veu, Clave({"gat"}), entry_key, row));
  }
}

TEST(CatalogTest, AUserTableIsSearchedAgainOnceARowIsStored) {
  // A user table that held no row when opened finds nothing without being
  // read, until a row is stored in it; a table opened with rows, or opened
  // again after a row was stored, is read.
  testing_host::TempDir folder;
  CreateEmptyDictionary(folder);
  SetTablePaths(folder.path());
  AbrirBd();
  const Handle personal = &Z::bd_p_personal_VeuPersonal;
  const Handle temporal = &Z::bd_p_temporal_VeuTemporal;
  const auto seek = [](Handle table, std::string_view word) {
    RSet rs(host::zungl.*table);
    rs.Seek({word});
    return rs.eof ? std::string("-") : rs("VeuPersonal").Text() + (rs.noesta ? " (after)" : "");
  };
  EXPECT_EQ("-", seek(personal, "gat"));
  // A record set that searched the table while it held nothing, and the
  // moves of one after a row came in.
  RSet before(host::zungl.*personal);
  before.Seek({"gat"});
  EXPECT_TRUE(before.eof);
  RSet::Put(host::zungl.*personal, {"gat"}, {{"VeuPersonal", "gat"}});
  before.MoveNext();
  ASSERT_FALSE(before.eof) << "a cursor that stood nowhere reads the first row";
  EXPECT_EQ(Value("gat"), before("VeuPersonal"));
  before.Seek({"gat"});
  EXPECT_FALSE(before.noesta);
  const struct {
    Handle table;
    std::string_view word;
    std::string found;
  } kCases[] = {
      {personal, "gat", "gat"},
      {personal, "ga", "gat (after)"},  // a search reads the table: the row after the key
      {personal, "gos", "-"},
      {temporal, "gat", "-"},  // another table stays without rows
  };
  const auto check = [&](const char* when) {
    SCOPED_TRACE(when);
    for (const auto& c : kCases) {
      SCOPED_TRACE(std::string(c.word));
      EXPECT_EQ(c.found, seek(c.table, c.word));
    }
  };
  check("stored in this run");
  before.Close();
  CloseWrittenTables();
  AbrirBd();
  check("opened again");
  CerrarBd();
}

TEST(CatalogTest, IndexKeysOfStoredRecords) {
  // A writer of a primary table keeps its attached index through the
  // catalogue's key callbacks.
  testing_host::TempDir folder;
  testing::Table metaflex(folder.File("metaflex.db")), by_word(folder.File("veu.db"), true);
  testing::Table doblsem(folder.File("doblsem.db")), by_doublet(folder.File("iddoblsem.db"), true);
  testing::Table models(folder.File("models.db")), by_ending(folder.File("termin.db"), true);
  AttachSecondary(metaflex, by_word, IdxVeu);
  AttachSecondary(doblsem, by_doublet, IdxIdDoblSem);
  AttachSecondary(models, by_ending, IdxTermin);
  const std::string long_word = "electroencefalografistes!";  // 25 characters, then more
  RSet::Put(metaflex, {1, 1}, {{"Veu", long_word + "xyz"}, {"IdMeta", 1}, {"Flexio", 1}});
  RSet::Put(metaflex, {2, 1}, {{"Veu", Value()}, {"IdMeta", 2}, {"Flexio", 1}});
  RSet::Put(metaflex, {3, 1}, {{"IdMeta", 3}, {"Flexio", 1}});  // no Veu: left out of the index

  const auto keys_in = [](Db* db) {
    std::vector<std::string> keys;
    Dbc* cur = nullptr;
    db->cursor(nullptr, &cur, 0);
    Dbt key, pkey;
    while (cur->get(&key, &pkey, DB_NEXT) == 0)
      keys.emplace_back(static_cast<const char*>(key.get_data()), key.get_size());
    cur->close();
    return keys;
  };
  EXPECT_EQ((std::vector<std::string>{Blanks(25), long_word}), keys_in(by_word));

  RSet::Put(doblsem, {4}, {{"IdMeta", 4}, {"IdDoblSem", 42}});
  EXPECT_EQ((std::vector<std::string>{"0000000042"}), keys_in(by_doublet));
  RSet::Put(models, {8, "PRI1"}, {{"Termin", "ava"}});
  RSet::Put(models, {8, "PRI2"}, {{"Termin", "abcdefghijklmnopqrst"}});
  EXPECT_EQ((std::vector<std::string>{"abcdefghijklmnopqrst", "ava" + Blanks(12)}),
            keys_in(by_ending));  // padded to 15, never cut
}

TEST(CatalogTest, KeyCallbacks) {
  const struct {
    SecondaryKey callback;
    std::string_view data;
    std::optional<std::string> want;
  } kCases[] = {
      {IdxVeuOri, "{'VeuOri': 'casa', 'IdOri': 1}", "casa" + Blanks(21)},
      {IdxVeu, "{'Veu': 'abcdefghijklmnopqrstuvwxyz0'}", "abcdefghijklmnopqrstuvwxy"},  // cut to 25
      {IdxVeu, "{'Veu': None}", Blanks(25)},
      {IdxIdOri, "{'IdOri': 7}", "0000000007"},
      {IdxIdSin, "{'IdSin': -3}", "-000000003"},
      {IdxIdDoblSem, "{'IdDoblSem': 42}", "0000000042"},
      {IdxIdDoblSem, "{'IdDoblSem': 'x'}", "x" + Blanks(24)},
      {IdxTermin, "{'Termin': 'aba'}", "aba" + Blanks(12)},
      {IdxTermin, "{'Termin': 'abcdefghijklmnopqrst'}", "abcdefghijklmnopqrst"},  // never cut
      {IdxVeu, "{'VeuOri': 'casa'}", std::nullopt},                                // lacks the column
      {IdxVeu, "{'Veu': __import__('os')}", std::nullopt},                          // not a literal
      {IdxIdOri, "", std::nullopt},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.data);
    EXPECT_EQ(c.want, c.callback("ignored key", c.data));
  }
}

TEST(CatalogTest, AMissingDictionaryTableStopsTheOpening) {
  FixtureTables tables({{"d_metaflex_IdMetaFlex", "{'Veu': 'gat', 'IdMeta': 1, 'Flexio': 1}\n"}});
  CerrarBd();
  std::filesystem::remove(host::zungl.tb_d_metaflex_Veu);
  try {
    AbrirBd();
    ADD_FAILURE() << "opened without its index";
  } catch (const host::DatabaseError& e) {
    EXPECT_NE(std::string::npos, std::string(e.what()).find("d_metaflex_Veu")) << e.what();
  }
  EXPECT_FALSE(std::filesystem::exists(host::zungl.tb_d_metaflex_Veu)) << "never made empty";
  EXPECT_TRUE(IsOpen(host::zungl.bd_d_metaflex_IdMetaFlex));  // the tables before it are open
}

TEST(CatalogTest, OpeningStopsAtATableThatCannotBeOpened) {
  const struct {
    std::string_view name;
    std::string path;  // relative to the folder; "" leaves the path unset
    bool database_error;
  } kCases[] = {
      {"i_oriflex_VeuOri", "", false},
      {"i_oriflex_VeuOri", "no-such-folder/x.db", true},
      {"p_temporal_VeuTemporal", "not-a-table.txt", true},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.name) + " " + c.path);
    FixtureTables tables;
    std::ofstream(tables.folder() + "/not-a-table.txt") << "just text, no B-tree\n";
    const TableEntry* failing = FindTable(c.name);
    ASSERT_NE(nullptr, failing);
    host::zungl.*failing->path = c.path.empty() ? "" : tables.folder() + "/" + c.path;
    Db* before_after = host::zungl.bd_p_temporaltradi_VeuOri;  // the last table: reached only by success
    if (c.database_error)
      EXPECT_THROW(AbrirBd(), host::DatabaseError);
    else
      EXPECT_THROW(AbrirBd(), host::AttributeError);
    EXPECT_TRUE(IsOpen(host::zungl.bd_d_oriflex_IdOriFlex));  // the tables before it are open
    EXPECT_FALSE(IsOpen(host::zungl.*failing->handle));
    EXPECT_EQ(before_after, host::zungl.bd_p_temporaltradi_VeuOri);  // the later names keep their objects
  }
}

TEST(CatalogTest, OpeningAgainReplacesTheTables) {
  FixtureTables tables({{"d_regles_PaClauRegla", "{'PaClau': 'haber', 'Regla': 'cs1'}\n"}});
  Db* first = host::zungl.bd_d_regles_PaClauRegla;
  RSet left_behind(first);
  AbrirBd();
  EXPECT_FALSE(IsOpen(first));
  EXPECT_TRUE(IsOpen(host::zungl.bd_d_regles_PaClauRegla));
  EXPECT_NE(first, host::zungl.bd_d_regles_PaClauRegla);
  left_behind.Seek({"haber", "cs1"});  // a record set on the old table finds it closed
  EXPECT_TRUE(left_behind.eof);
  EXPECT_EQ("", host::zungl.dtractual);  // so the same direction switches again
  BdClone(host::zungl.dtrcasval);
  EXPECT_EQ(host::zungl.bd_d_regles_PaClauRegla, host::zungl.bd_regles_PaClauRegla);
  EXPECT_EQ(host::zungl.bd_d_metabas_IdOri, host::zungl.rmetabas->bdatos);

  // Closing, opening and switching to the direction that was active.
  CerrarBd();
  AbrirBd();
  BdClone(host::zungl.dtrcasval);
  EXPECT_TRUE(IsOpen(host::zungl.bd_regles_PaClauRegla));
  RSet rs(host::zungl.bd_regles_PaClauRegla);
  rs.Seek({"haber", "cs1"});
  EXPECT_FALSE(rs.noesta);
}

// An environment that notes how many tables were still open when it was closed.
class WatchedEnv : public DbEnv {
 public:
  WatchedEnv() : DbEnv(0) {}
  int close(u_int32_t flags) override {
    ++closings;
    open_tables = static_cast<int>(std::ranges::count_if(kTables, [](const TableEntry& e) {
      return IsOpen(host::zungl.*e.handle);
    }));
    return DbEnv::close(flags);
  }
  int closings = 0;
  int open_tables = -1;
};

TEST(CatalogTest, ClosingClosesEveryTableAndThenTheEnvironment) {
  testing_host::TempDir home;
  WatchedEnv env;
  env.open(home.path().c_str(), DB_CREATE | DB_INIT_MPOOL | DB_PRIVATE, 0);
  FixtureTables tables;  // switched: shared record sets hold cursors on secondary indexes
  std::vector<Db*> bound;
  for (const TableEntry& e : kTables) bound.push_back(host::zungl.*e.handle);
  host::zungl.env = &env;
  CerrarBd();
  EXPECT_EQ(1, env.closings);
  EXPECT_EQ(0, env.open_tables);  // the environment comes last
  for (std::size_t i = 0; i < kTables.size(); ++i) {
    SCOPED_TRACE(std::string(kTables[i].name));
    EXPECT_EQ(bound[i], host::zungl.*kTables[i].handle);  // still bound, now closed
    EXPECT_FALSE(IsOpen(bound[i]));
  }
  EXPECT_NO_THROW(CerrarBd());  // a second closing closes nothing twice
  EXPECT_EQ(1, env.closings);
  host::zungl.env = nullptr;
}

// A worker about to end closes only what it may have written: what it put
// in a user table is in the file, and the dictionary stays open.
TEST(CatalogTest, ClosingTheWrittenTablesLeavesTheDictionaryOpen) {
  testing_host::TempDir folder;
  CreateEmptyDictionary(folder);
  SetTablePaths(folder.path());
  AbrirBd();
  const auto user = std::ranges::find_if(kTables, [](const TableEntry& e) { return e.set == 'p'; });
  ASSERT_NE(kTables.end(), user);
  RSet::Put(host::zungl.*user->handle, {"casa"}, {{"VeuOri", "casa"}});
  CloseWrittenTables();
  // Only the user's table written is closed: the others were made whole when
  // they were opened.
  for (const TableEntry& e : kTables) {
    SCOPED_TRACE(std::string(e.name));
    EXPECT_EQ(&e != &*user, IsOpen(host::zungl.*e.handle));
  }
  Db reread(nullptr, 0);
  reread.open(nullptr, (host::zungl.*user->path).c_str(), nullptr, DB_BTREE, DB_RDONLY, 0);
  RSet rs(&reread);
  rs.Seek({"casa"});
  EXPECT_FALSE(rs.eof) << "the row put reached the file";
  rs.Close();
  reread.close(0);
  CerrarBd();
  for (const TableEntry& e : kTables) EXPECT_FALSE(IsOpen(host::zungl.*e.handle)) << e.name;
  // A table emptied is written too: the rows deleted leave its file.
  AbrirBd();
  {
    RSet emptied(host::zungl.*user->handle);
    emptied.Clear();
  }
  CloseWrittenTables();
  EXPECT_FALSE(IsOpen(host::zungl.*user->handle));
  Db again(nullptr, 0);
  again.open(nullptr, (host::zungl.*user->path).c_str(), nullptr, DB_BTREE, DB_RDONLY, 0);
  RSet after(&again);
  after.Seek({"casa"});
  EXPECT_TRUE(after.eof) << "the row deleted left the file";
  after.Close();
  again.close(0);
  CerrarBd();
}

TEST(CatalogTest, ClosingWithoutTablesClosesTheEnvironment) {
  WatchedEnv env;
  std::vector<Db*> saved;
  for (const TableEntry& e : kTables) saved.push_back(std::exchange(host::zungl.*e.handle, nullptr));
  host::zungl.env = &env;
  EXPECT_NO_THROW(CerrarBd());  // names that hold no table are passed over
  host::zungl.env = nullptr;
  EXPECT_EQ(1, env.closings);
  for (std::size_t i = 0; i < kTables.size(); ++i) host::zungl.*kTables[i].handle = saved[i];
  EXPECT_NO_THROW(CerrarBd());  // no environment: nothing to close
}

// The library's own page checksum, which zun's definition stands in for.
using LibrarySum = std::uint32_t (*)(void*, const void*, std::uint32_t);

LibrarySum LibrarysOwnSum() { return reinterpret_cast<LibrarySum>(dlsym(RTLD_NEXT, "__ham_func4")); }

// Every page read is checked with PageChecksum: a sum that differed from
// the one the table builder stored by a single bit would make every table
// read as damaged, and one off at some lengths or bytes only some pages.
TEST(PageChecksumTest, IsTheLibrarysSumAtEveryLengthAndByte) {
  const LibrarySum library = LibrarysOwnSum();
  ASSERT_NE(library, nullptr);
  std::vector<unsigned char> bytes(8200);
  std::uint32_t seed = 12345;
  for (unsigned char& b : bytes) {
    seed = seed * 1103515245u + 12345u;
    b = static_cast<unsigned char>(seed >> 24);
  }
  // Short of a block, a block and a byte either side, pages of 1, 4 and 8
  // KB, from an address not a multiple of the block.
  for (const std::size_t size : {0, 1, 7, 31, 32, 33, 63, 64, 65, 100, 1024, 4095, 4096, 4097, 8192}) {
    for (const std::size_t from : {0, 1, 5}) {
      SCOPED_TRACE(std::to_string(size) + " bytes from " + std::to_string(from));
      EXPECT_EQ(library(nullptr, bytes.data() + from, static_cast<std::uint32_t>(size)),
                PageChecksum(bytes.data() + from, size));
    }
  }
  // Bytes above 127 count as themselves, never as negative.
  const std::vector<unsigned char> high(4096, 0xFF);
  EXPECT_EQ(library(nullptr, high.data(), 4096), PageChecksum(high.data(), 4096));
}

// The library reaches the checksum through its symbol table: a program that
// links the catalogue makes that symbol its own, or the pages are checked a
// byte at a time again.
TEST(PageChecksumTest, IsTheOneTheLibraryCalls) {
  const LibrarySum library = LibrarysOwnSum();
  ASSERT_NE(library, nullptr);
  void* const called = dlsym(RTLD_DEFAULT, "__ham_func4");
  ASSERT_NE(called, nullptr);
  EXPECT_NE(called, reinterpret_cast<void*>(library));
  const unsigned char page[] = "una pagina de prova";
  EXPECT_EQ(reinterpret_cast<LibrarySum>(called)(nullptr, page, sizeof page), PageChecksum(page, sizeof page));
}

// The library's own order of keys, which zun's definition stands in for.
using LibraryOrder = int (*)(DB*, const DBT*, const DBT*);

LibraryOrder LibrarysOwnOrder() { return reinterpret_cast<LibraryOrder>(dlsym(RTLD_NEXT, "__bam_defcmp")); }

int OrderBy(LibraryOrder order, std::string_view a, std::string_view b) {
  DBT x{}, y{};
  x.data = const_cast<char*>(a.data());
  x.size = static_cast<u_int32_t>(a.size());
  y.data = const_cast<char*>(b.data());
  y.size = static_cast<u_int32_t>(b.size());
  return order(nullptr, &x, &y);
}

// Every search of a table walks its tree with KeyOrder: a key it put on the
// wrong side, or a difference of another size where a caller reads more
// than its sign, loses rows that are there.
TEST(KeyOrderTest, IsTheLibrarysOrderToTheValue) {
  const LibraryOrder library = LibrarysOwnOrder();
  ASSERT_NE(library, nullptr);
  const std::string padded = "casa" + Blanks(21);
  std::vector<std::pair<std::string, std::string>> pairs = {
      {"", ""}, {"", "a"}, {"casa", "casa"}, {"casa", "casas"}, {"casas", "casa"}, {padded, padded},
      {padded, "casa"}, {"cas\xE0", "casa"}, {"\xFF", "\x01"}, {"0000000012", "0000000021"},
      {std::string("a\0b", 3), std::string("a\0c", 3)}};
  // A key of 25 bytes against itself with one byte changed at each place,
  // up and down, so that the difference falls in each byte of a word.
  for (std::size_t at = 0; at < padded.size(); ++at) {
    std::string up = padded, down = padded;
    up[at] = static_cast<char>(up[at] + 1);
    down[at] = static_cast<char>(0x80);
    pairs.emplace_back(padded, up);
    pairs.emplace_back(down, padded);
  }
  for (const auto& [a, b] : pairs) {
    SCOPED_TRACE(testing_host::Shown(a) + " / " + testing_host::Shown(b));
    EXPECT_EQ(OrderBy(library, a, b), KeyOrder(a, b));
    EXPECT_EQ(OrderBy(library, b, a), KeyOrder(b, a));
  }
}

TEST(KeyOrderTest, IsTheOneTheLibraryCalls) {
  const LibraryOrder library = LibrarysOwnOrder();
  ASSERT_NE(library, nullptr);
  void* const called = dlsym(RTLD_DEFAULT, "__bam_defcmp");
  ASSERT_NE(called, nullptr);
  EXPECT_NE(called, reinterpret_cast<void*>(library));
  EXPECT_GT(OrderBy(reinterpret_cast<LibraryOrder>(called), "gos", "gat"), 0);
}

}  // namespace
}  // namespace zungen
