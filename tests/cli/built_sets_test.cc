// The dictionary sets the build makes, as a run reads them: the sample set,
// and the imported one where scripts/build-dictionaries.sh has built it.
#include <db_cxx.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "zuncorr/verb_models.h"
#include "zungen/catalog.h"
#include "zungen/record_text.h"
#include "zungen/rset.h"
#include "zungen/table_files.h"

namespace {

namespace fs = std::filesystem;

// The sets to look at; the imported one only when it is built.
std::vector<std::string> BuiltSets() {
  std::vector<std::string> sets = {ZUN_SAMPLE_DATA};
  if (fs::exists(std::string(ZUN_IMPORTED_DATA) + "/d_metabas_IdMeta.db")) sets.push_back(ZUN_IMPORTED_DATA);
  return sets;
}

// A table of a set, opened read-only.
class Opened {
 public:
  explicit Opened(const std::string& path) : db_(std::make_unique<Db>(nullptr, 0)) {
    db_->open(nullptr, path.c_str(), nullptr, DB_BTREE, DB_RDONLY, 0);
  }
  ~Opened() { db_->close(0); }
  Db* get() { return db_.get(); }

 private:
  std::unique_ptr<Db> db_;
};

TEST(BuiltSetsTest, EveryTableIsTheOneItsManifestDescribes) {
  for (const std::string& set : BuiltSets()) {
    SCOPED_TRACE(set);
    const std::optional<zungen::Manifest> manifest = zungen::ReadManifest(set);
    ASSERT_TRUE(manifest.has_value());
    EXPECT_FALSE(manifest->version.empty());
    for (const auto& f : fs::directory_iterator(set)) {
      const std::string name = f.path().filename().string();
      // Not the user tables, nor the library's file of one that a run of
      // another test is making beside.
      if (!name.ends_with(".db") || name.starts_with("p_") || name.starts_with("__db.")) continue;
      SCOPED_TRACE(name);
      ASSERT_TRUE(manifest->tables.contains(name)) << "not in the manifest";
      EXPECT_EQ("", zungen::Mismatch(name, manifest->tables.at(name), zungen::InspectTable(f.path().string())));
    }
    // The longest words, as the translation fallbacks take them.
    for (const char s : {'d', 'i'}) {
      std::size_t longest = 0;
      for (const auto& [table, column] : {std::pair{"oriflex_IdOriFlex", "VeuOri"}, {"metaflex_IdMetaFlex", "Veu"}}) {
        Opened t(set + "/" + std::string(1, s) + "_" + table + ".db");
        longest = std::max(longest, zungen::LongestText(t.get(), column));
      }
      EXPECT_EQ(longest, manifest->longest.at(s)) << s;
    }
  }
}

TEST(BuiltSetsTest, NoVerbEndingIsWiderThanTheEndingIndexIsSearchedAt) {
  // The verb analysis tries as endings only the last letters of a word, as
  // many as the width of the ending index.
  for (const std::string& set : BuiltSets()) {
    for (const char* table : {"d_vbmodcas_ModelPersona", "d_vbmodval_ModelPersona", "d_vbmodvalv_ModelPersona"}) {
      SCOPED_TRACE(set + "/" + table);
      Opened t(set + "/" + table + ".db");
      EXPECT_LE(zungen::LongestText(t.get(), "Termin"), static_cast<std::size_t>(zungen::kTerminWidth));
    }
  }
}

TEST(BuiltSetsTest, EveryModelRowKeyTellsItsModelAndPerson) {
  // The verb analysis reads the model and the person of the rows of an
  // ending from the keys of those rows that the ending index holds.
  for (const std::string& set : BuiltSets()) {
    for (const char* table : {"d_vbmodcas_ModelPersona", "d_vbmodval_ModelPersona", "d_vbmodvalv_ModelPersona"}) {
      SCOPED_TRACE(set + "/" + table);
      Opened t(set + "/" + table + ".db");
      Dbc* c = nullptr;
      ASSERT_EQ(0, t.get()->cursor(nullptr, &c, 0));
      std::size_t rows = 0;
      Dbt key, data;
      while (c->get(&key, &data, DB_NEXT) == 0) {
        const std::string_view k(static_cast<const char*>(key.get_data()), key.get_size());
        SCOPED_TRACE(k);
        const host::Row row =
            zungen::ParseRecordText({static_cast<const char*>(data.get_data()), data.get_size()});
        const std::optional<host::VerbModelRows::Ending> e = zuncorr::EndingOfKey(k);
        ASSERT_TRUE(e.has_value());
        EXPECT_EQ(row.At("Model"), host::Value(e->model));
        EXPECT_EQ(row.At("Persona"), host::Value(e->person));
        ++rows;
      }
      c->close();
      EXPECT_GT(rows, 0u);
    }
  }
}

}  // namespace
