#include "tools/set_builder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "host/errors.h"
#include "host/zungl.h"
#include "temp_dir.h"
#include "test_tables.h"
#include "utf8.h"
#include "zungen/catalog.h"
#include "zungen/rset.h"

namespace table_builder {
namespace {

namespace fs = std::filesystem;
using testing_host::TempDir;

// Sources are UTF-8: their texts are written u8"...".
using testing_host::U8;

void Write(const std::string& path, std::string_view text) {
  fs::create_directories(fs::path(path).parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

class SetBuilderTest : public ::testing::Test {
 protected:
  std::string Manifest(std::string_view text) const {
    Write(dir_.File("src/manifest.txt"), text);
    return dir_.File("src/manifest.txt");
  }
  std::string Out() const { return dir_.File("set"); }

  TempDir dir_;
};

TEST(TableOfSetTest, TheTableThatHoldsTheRows) {
  const struct {
    std::string_view set_table, want;  // want "": none
    std::string_view verb_models = zungen::kVbModCentral;
  } kCases[] = {
      {"d_metabas", "d_metabas_IdMeta"},
      {"i_oriflex", "i_oriflex_IdOriFlex"},
      {"d_vbmodval", "d_vbmodval_ModelPersona"},
      {"d_vbmodvalv", "d_vbmodval_ModelPersona", zungen::kVbModValencia},  // in files of its own
      {"d_padubt", "d_padubt_PaClau"},  // a table on one key
      {"d_meta", ""},                   // a prefix of a table's name
      {"i_vbmodcas", ""},               // the verb models are in the d_ set only
      {"d_metabas_IdOri", ""},          // a secondary index's name
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.set_table);
    std::string verb_models;
    const zungen::TableEntry* e = TableOfSet(c.set_table, &verb_models);
    EXPECT_EQ(c.want, e == nullptr ? std::string_view() : e->name);
    EXPECT_EQ(c.verb_models, verb_models);
  }
}

TEST_F(SetBuilderTest, BuildsTheNamedTablesAndEveryOtherEmpty) {
  Write(dir_.File("src/d/metaflex.txt"),
        U8(u8"# forms\n"
           u8"{'IdMeta': 7, 'Flexio': FLX_FSIN, 'Veu': 'plaça'}\n"  // UTF-8 in, code page 1252 stored
           u8"{'IdMeta': 7, 'Flexio': FLX_FPLU, 'Veu': 'places'}\n"));
  Write(dir_.File("src/vbmodval.txt"), "{'Model': 1, 'Persona': 'PRI3', 'Termin': 'a'}\n");
  const std::string manifest = Manifest(
      "# the set\n"
      "d/metaflex.txt  d_metaflex_IdMetaFlex d_metaflex_Veu\n"
      "\n"
      "vbmodval.txt d_vbmodval_ModelPersona\td_vbmodval_Termin\r\n"
      "vbmodval.txt d_vbmodvalv_ModelPersona d_vbmodvalv_Termin\n");
  Write(Out() + "/stale.db", "from an earlier build");

  const SetReport report = BuildSet(manifest, Out());
  const std::vector<std::pair<std::string, std::size_t>> want = {
      {"d_metaflex_IdMetaFlex", 2}, {"d_vbmodval_ModelPersona", 1}, {"d_vbmodvalv_ModelPersona", 1}};
  EXPECT_EQ(want, report.tables);
  for (const zungen::TableEntry& e : zungen::kTables)
    EXPECT_TRUE(fs::exists(Out() + "/" + std::string(e.name) + ".db")) << e.name;
  // The Valencian verb models, in files of their own.
  EXPECT_TRUE(fs::exists(Out() + "/d_vbmodvalv_Termin.db"));
  EXPECT_FALSE(fs::exists(Out() + "/stale.db")) << "the folder is replaced whole";
  EXPECT_FALSE(fs::exists(Out() + ".building"));

  zungen::SetTablePaths(Out());
  zungen::AbrirBd();
  {
    zungen::RSet forms(host::zungl.bd_d_metaflex_Veu);
    forms.Seek({"plaça"});
    EXPECT_FALSE(forms.noesta);
    EXPECT_EQ(host::Value(host::FLX_FSIN), forms("Flexio"));
    zungen::RSet endings(host::zungl.bd_d_vbmodval_Termin);
    endings.Index({zungen::kTerminWidth});
    endings.Seek({"a"});
    EXPECT_EQ(host::Value("PRI3"), endings("Persona"));
    zungen::RSet empty(host::zungl.bd_i_metaflex_Veu);
    empty.Seek({"plaça"});
    EXPECT_TRUE(empty.noesta);
  }
  zungen::CerrarBd();
}

TEST_F(SetBuilderTest, AFaultyManifestOrSourceLeavesTheSetAsItWas) {
  Write(dir_.File("src/forms.txt"), "{'IdMeta': 7, 'Flexio': 1, 'Veu': 'gat'}\n");
  Write(dir_.File("src/emoji.txt"), U8(u8"{'IdMeta': 7, 'Flexio': 1, 'Veu': 'gat'}\n{'IdMeta': 8, 'Flexio': 1, 'Veu': '😀'}\n"));
  Write(dir_.File("src/broken.txt"), "{'IdMeta': 7, 'Flexio': 1, 'Veu': 'gat'\n");
  const struct {
    std::string_view manifest;
    std::string want;  // the start of the message
  } kCases[] = {
      {"forms.txt d_metaflex_Forms\n", "manifest.txt:1: no table d_metaflex_Forms in the catalogue"},
      {"forms.txt\n", "manifest.txt:1: a source and the table it builds expected"},
      {"forms.txt d_metaflex_Veu\n", "manifest.txt:1: d_metaflex_Veu is a secondary index"},
      {"forms.txt d_metaflex_IdMetaFlex\n", "manifest.txt:1: d_metaflex_IdMetaFlex needs its secondary indexes: d_metaflex_Veu"},
      {"forms.txt d_pron_VeuPos d_metaflex_Veu\n", "manifest.txt:1: d_pron_VeuPos has no secondary index"},
      {"forms.txt d_metaflex_IdMetaFlex d_metaflex_Veu\n# again\nforms.txt d_metaflex_IdMetaFlex d_metaflex_Veu\n",
       "manifest.txt:3: d_metaflex_IdMetaFlex is named twice"},
      {"missing.txt d_pron_VeuPos\n", "manifest.txt:1: cannot read"},
      {"forms.txt d_vbmodvalv_ModelPersona d_vbmodval_Termin\n",
       "manifest.txt:1: d_vbmodvalv_ModelPersona needs its secondary indexes: d_vbmodvalv_Termin"},
      {"emoji.txt d_metaflex_IdMetaFlex d_metaflex_Veu\n", "emoji.txt:2: a character outside the code page 1252"},
      {"broken.txt d_metaflex_IdMetaFlex d_metaflex_Veu\n", "broken.txt:1: "},
  };
  Write(Out() + "/kept.db", "the set built before");
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.manifest);
    try {
      BuildSet(Manifest(c.manifest), Out());
      ADD_FAILURE() << "built";
    } catch (const host::ValueError& e) {
      const std::string message = e.what();
      EXPECT_NE(std::string::npos, message.find(c.want)) << message;
    }
    EXPECT_TRUE(fs::exists(Out() + "/kept.db"));
    EXPECT_FALSE(fs::exists(Out() + ".building"));
  }
}

}  // namespace
}  // namespace table_builder
