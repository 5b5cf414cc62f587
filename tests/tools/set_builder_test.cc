/*
 * Writes manifests and source texts to a temporary folder, has BuildSet turn them into a folder of
 * database files, and checks the report, the files and the rows read back. A good build replaces
 * the output folder whole, while a faulty one must leave it as it was. To read a set back, the
 * tests point the catalogue at the folder, open it, query through row sets in an inner block and
 * close it again. The look-up from a set's table name to its catalogue entry is tested on its own,
 * without files.
 */
#include "tools/set_builder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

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

// The parent folders are made first, because an ofstream does not create them and would fail
// without a word. The temporary stream is closed at the end of the statement, so the text is on
// disk when the next step reads it.
void Write(const std::string& path, std::string_view text) {
  fs::create_directories(fs::path(path).parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

// Each test gets a temporary folder of its own, with the sources under src and the built set in
// set.
class SetBuilderTest : public ::testing::Test {
 protected:
  // The manifest is overwritten at each call, so one test can run many manifests over the same
  // sources. A source named in it is found relative to the manifest's own folder, here src.
  std::string Manifest(std::string_view text) const {
    Write(dir_.File("src/manifest.txt"), text);
    return dir_.File("src/manifest.txt");
  }
  // This only names the folder and does not create it.
  std::string Out() const { return dir_.File("set"); }

  TempDir dir_;
};

// d_vbmodval and d_vbmodvalv give the same catalogue entry; only the second result, the verb
// models, tells them apart. The label expected for a name without a table is still kVbModCentral,
// the default of the case.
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
    // The null entry is turned into an empty name first, since a case with no table wants "".
    EXPECT_EQ(c.want, e == nullptr ? std::string_view() : e->name);
    EXPECT_EQ(c.verb_models, verb_models);
  }
}

TEST_F(SetBuilderTest, BuildsTheNamedTablesAndEveryOtherEmpty) {
  Write(dir_.File("src/d/metaflex.txt"),
        U8(u8"# forms\n"
           u8"{'IdMeta': 7, 'Flexio': FLX_FSIN, 'Veu': 'plaça'}\n"  // UTF-8 in, code page 1252 stored
           u8"{'IdMeta': 7, 'Flexio': FLX_FPLU, 'Veu': 'places'}\n"));
  // This one source feeds both verb model tables below, so it is counted once for each of them.
  Write(dir_.File("src/vbmodval.txt"), "{'Model': 1, 'Persona': 'PRI3', 'Termin': 'a'}\n");
  // The manifest mixes what the reader must accept: a comment, an empty line, runs of blanks, a
  // tab between names and a line ending in CR LF.
  const std::string manifest = Manifest(
      "# the set\n"
      "d/metaflex.txt  d_metaflex_IdMetaFlex d_metaflex_Veu\n"
      "\n"
      "vbmodval.txt d_vbmodval_ModelPersona\td_vbmodval_Termin\r\n"
      "vbmodval.txt d_vbmodvalv_ModelPersona d_vbmodvalv_Termin\n");
  // Writing this file also creates the output folder, so the build runs over an existing set and
  // not into an empty place.
  Write(Out() + "/stale.db", "from an earlier build");

  const SetReport report = BuildSet(manifest, Out());
  // The report names the main table of each manifest line, in the order of the manifest, with its
  // rows. The secondary indexes and the tables left empty are not listed.
  const std::vector<std::pair<std::string, std::size_t>> want = {
      {"d_metaflex_IdMetaFlex", 2}, {"d_vbmodval_ModelPersona", 1}, {"d_vbmodvalv_ModelPersona", 1}};
  EXPECT_EQ(want, report.tables);
  // Each catalogue table outside set 'p' must have its file even when no source names it.
  for (const zungen::TableEntry& e : zungen::kTables)  // the user's tables are no part of a set
    EXPECT_EQ(e.set != 'p', fs::exists(Out() + "/" + std::string(e.name) + ".db")) << e.name;
  // The Valencian verb models, in files of their own.
  EXPECT_TRUE(fs::exists(Out() + "/d_vbmodvalv_Termin.db"));
  EXPECT_FALSE(fs::exists(Out() + "/stale.db")) << "the folder is replaced whole";
  // The ".building" folder beside the set must be gone once the build is done.
  EXPECT_FALSE(fs::exists(Out() + ".building"));

  zungen::SetTablePaths(Out());
  zungen::AbrirBd();
  {
    zungen::RSet forms(host::zungl.bd_d_metaflex_Veu);
    // The look-up uses a plain literal without U8, since the stored text is no longer UTF-8.
    forms.Seek({"plaça"});
    EXPECT_FALSE(forms.noesta);
    EXPECT_EQ(host::Value(host::FLX_FSIN), forms("Flexio"));
    zungen::RSet endings(host::zungl.bd_d_vbmodval_Termin);
    endings.Index({zungen::kTerminWidth});
    endings.Seek({"a"});
    EXPECT_EQ(host::Value("PRI3"), endings("Persona"));
    // The i_ table was not in the manifest, yet it can be opened and searched, and simply finds
    // nothing.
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
  // Flexio is part of the key of d_metaflex_IdMetaFlex, so a row without it cannot be filed.
  Write(dir_.File("src/nokey.txt"), "{'IdMeta': 7, 'Veu': 'gat'}\n");
  // A rules-table row may leave out its class, never its word.
  Write(dir_.File("src/rules.txt"), "{'PaClau': 'poder'}\n{'Regla': 'c1'}\n");
  // The path is relative to sub, the folder of this file, and so leads back to the manifest that
  // includes it. The loop is found at the second step, not by a manifest naming itself.
  Write(dir_.File("src/sub/loop.txt"), "include ../manifest.txt\n");
  Write(dir_.File("src/badlist.txt"), "agradar 6 2\n");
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
      {"nokey.txt d_metaflex_IdMetaFlex d_metaflex_Veu\n", "nokey.txt:1: no key column 'Flexio'"},
      {"rules.txt d_regles_PaClauRegla\n", "rules.txt:2: no key column 'PaClau'"},
      {"include missing/manifest.txt\n", "manifest.txt:1: cannot read"},
      {"include manifest.txt\n", "manifest.txt:1: includes manifest.txt, which is being read"},
      {"include sub/loop.txt\n", "loop.txt:1: includes ../manifest.txt, which is being read"},
      {"include a.txt b.txt\n", "manifest.txt:1: include names one manifest"},
      {"ca.txt TipoVb\n", "manifest.txt:1: a verb list names its language"},
      {"ca.txt TipoVb fr\n", "manifest.txt:1: a verb list names its language"},
      {"forms.txt d_metaflex_IdMetaFlex d_metaflex_Veu\nbadlist.txt TipoVb ca\n", "badlist.txt:1: no verb group 6"},
      {"forms.txt d_metaflex_IdMetaFlex d_metaflex_Veu\nmissing.txt TipoVb ca\n", "manifest.txt:2: cannot read"},
  };
  // This file marks the earlier set: it would vanish if a failed build replaced the folder.
  Write(Out() + "/kept.db", "the set built before");
  // The output folder is shared by all the cases, so the marker has to survive every failure in
  // turn. The last two manifests start with a good table line, which shows that a fault in a later
  // verb list still stops the whole build.
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.manifest);
    try {
      BuildSet(Manifest(c.manifest), Out());
      ADD_FAILURE() << "built";
    } catch (const host::ValueError& e) {
      const std::string message = e.what();
      // The wanted text may stand anywhere in the message, which leaves room for a folder in front
      // of the file name.
      EXPECT_NE(std::string::npos, message.find(c.want)) << message;
    }
    EXPECT_TRUE(fs::exists(Out() + "/kept.db"));
    // A failed build must also clear away its half-made folder.
    EXPECT_FALSE(fs::exists(Out() + ".building"));
  }
}

// The sample set includes the hand-made tables of every set, and its verb
// lists set the verb groups of its lemmas.
TEST_F(SetBuilderTest, IncludesManifestsAndAppliesTheVerbLists) {
  // The two sets mirror each other. In the d_ tables the source verbs are Spanish and the lemmas
  // Catalan: gustar, entry 1, leads to lemma 5, agradar. In the i_ tables entry 3, agradar, leads
  // to lemma 7, gustar. All three lemmas start with TipoVb 0, so a group read back later can only
  // come from the verb lists.
  Write(dir_.File("src/d/oriflex.txt"), "{'IdOri': 1, 'Flexio': FLX_NO, 'VeuOri': 'gustar'}\n"
                                        "{'IdOri': 2, 'Flexio': FLX_NO, 'VeuOri': 'comer'}\n");
  Write(dir_.File("src/d/metabas.txt"), "{'IdMeta': 5, 'IdOri': 1, 'Part': PART_VERB, 'TipoVb': 0}\n"
                                        "{'IdMeta': 6, 'IdOri': 2, 'Part': PART_VERB, 'TipoVb': 0}\n");
  Write(dir_.File("src/d/metaflex.txt"), "{'IdMeta': 5, 'Flexio': FLX_NO, 'Veu': 'agradar'}\n"
                                         "{'IdMeta': 6, 'Flexio': FLX_NO, 'Veu': 'menjar'}\n");
  Write(dir_.File("src/i/metabas.txt"), "{'IdMeta': 7, 'IdOri': 3, 'Part': PART_VERB, 'TipoVb': 0}\n");
  Write(dir_.File("src/i/metaflex.txt"), "{'IdMeta': 7, 'Flexio': FLX_NO, 'Veu': 'gustar'}\n");
  Write(dir_.File("src/i/oriflex.txt"), "{'IdOri': 3, 'Flexio': FLX_NO, 'VeuOri': 'agradar'}\n");
  // The paths in an included manifest are relative to its own folder, so groups/ca.txt is looked
  // for under hand and not under src.
  Write(dir_.File("hand/manifest.txt"), "rules.txt d_regles_PaClauRegla\n"
                                        "groups/ca.txt TipoVb ca\n"
                                        "groups/es.txt TipoVb es\n");
  Write(dir_.File("hand/rules.txt"), "{'PaClau': 'poder'}\n{'PaClau': 'poder', 'Regla': 'c2'}\n");
  // Each line gives a verb, its group and its option. The second verb is in no table, which is
  // reported as missing and does not stop the build.
  Write(dir_.File("hand/groups/ca.txt"), "agradar 3 2\nabsent 7 2\n");
  Write(dir_.File("hand/groups/es.txt"), "comer 3 1\n");
  // The include stands between the d_ and the i_ tables, so the verb lists are named before the i_
  // lemmas, yet they must still reach lemma 7.
  const std::string manifest = Manifest(
      "d/oriflex.txt d_oriflex_IdOriFlex d_oriflex_VeuOri\n"
      "d/metabas.txt d_metabas_IdMeta d_metabas_IdOri\n"
      "d/metaflex.txt d_metaflex_IdMetaFlex d_metaflex_Veu\n"
      "include ../hand/manifest.txt\n"
      "i/oriflex.txt i_oriflex_IdOriFlex i_oriflex_VeuOri\n"
      "i/metabas.txt i_metabas_IdMeta i_metabas_IdOri\n"
      "i/metaflex.txt i_metaflex_IdMetaFlex i_metaflex_Veu\n");

  const SetReport report = BuildSet(manifest, Out());
  // Three d_ tables, the included rules table and three i_ tables make seven. The included one
  // takes the place of its include line, index 3.
  EXPECT_EQ(7u, report.tables.size());
  EXPECT_EQ((std::pair<std::string, std::size_t>{"d_regles_PaClauRegla", 2}), report.tables[3]);
  ASSERT_EQ(2u, report.verb_lists.size());
  EXPECT_EQ("ca", report.verb_lists[0].language);
  EXPECT_EQ((std::set<std::string>{"agradar"}), report.verb_lists[0].found);
  EXPECT_EQ(2u, report.verb_lists[0].rows);  // the d_ lemma and the i_ source verb
  EXPECT_EQ((std::vector<std::string>{"absent"}), report.verb_lists[0].missing);
  EXPECT_EQ((std::set<std::string>{"comer"}), report.verb_lists[1].found);

  zungen::SetTablePaths(Out());
  zungen::AbrirBd();
  {
    const struct {
      Db* table;
      int id_meta;
      std::int64_t want;
    } kCases[] = {
        {host::zungl.bd_d_metabas_IdMeta, 5, host::VB_GR3 * host::VB_OP2},  // the Catalan lemma
        {host::zungl.bd_d_metabas_IdMeta, 6, host::VB_GR3 * host::VB_OP1},  // from its Spanish source verb
        {host::zungl.bd_i_metabas_IdMeta, 7, host::VB_GR3 * host::VB_OP2},  // from its Catalan source verb
    };
    for (const auto& c : kCases) {
      SCOPED_TRACE(c.id_meta);
      zungen::RSet lemma(c.table);
      lemma.Seek({c.id_meta});
      ASSERT_FALSE(lemma.noesta);
      EXPECT_EQ(c.want, lemma("TipoVb").IntOr(-1));
    }
    // A row keyed by its word alone, beside the word with a class.
    zungen::RSet rules(host::zungl.bd_d_regles_PaClauRegla);
    rules.Seek({"poder"});
    EXPECT_FALSE(rules.noesta);
    rules.Seek({"poder", "c2"});
    EXPECT_FALSE(rules.noesta);
    // A class that is not there finds nothing: the look-up does not fall back to the row with the
    // word alone.
    rules.Seek({"poder", "c3"});
    EXPECT_TRUE(rules.noesta);
  }
  zungen::CerrarBd();
}

}  // namespace
}  // namespace table_builder
