// What zun does with a dictionary folder it may not write or whose tables are
// not as they were built: each fault on a copy of the sample set in a
// temporary folder.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <sstream>
#include <vector>

#include "damaged_tables.h"
#include "run_zun.h"
#include "temp_dir.h"
#include "utf8.h"
#include "zungen/catalog.h"
#include "zungen/table_files.h"

namespace {

namespace fs = std::filesystem;
using testing_host::RunZun;
using testing_host::U8;
using testing_host::ZunOptions;
using testing_host::ZunRun;

// Fixture whose tests each work on their own copy of the sample set, under tmp_. Its members are
// public because the fault lambdas of the table-driven test reach them through a const reference.
class DictionaryFaultsTest : public testing::Test {
 public:
  void SetUp() override {
    // Called without options, fs::copy creates the target folder, copies its plain files but no
    // subfolders, and throws if a target file already exists. A second SetUp in one test therefore
    // needs Data() removed first.
    fs::copy(ZUN_SAMPLE_DATA, Data());
    for (const auto& f : fs::directory_iterator(Data()))  // a set as built holds no user tables
      if (f.path().filename().string().starts_with("p_")) fs::remove(f.path());
    tmp_.Write("es.txt", U8(u8"Los niños comen manzanas rojas.\n"));
  }

  std::string Path(const std::string& name) const { return tmp_.File(name); }
  std::string Data() const { return Path("data"); }
  std::string Table(const std::string& name) const { return Data() + "/" + name; }
  // Gathers names only, so comparing two results shows files added or removed but not changed
  // contents. The set makes the order of directory iteration irrelevant.
  std::set<std::string> FilesOf(const std::string& folder) const {
    std::set<std::string> files;
    for (const auto& f : fs::directory_iterator(folder)) files.insert(f.path().filename().string());
    return files;
  }
  // Takes the options by value, so the variable added here never reaches the caller's copy.
  // Path("xdg") need not exist beforehand.
  ZunRun Translate(ZunOptions options = {}) const {
    options.env.emplace("XDG_DATA_HOME", Path("xdg"));
    return RunZun(tmp_.path(), {"translate", "es-ca", "--data", Data(), Path("es.txt")}, options);
  }

  testing_host::TempDir tmp_;
};

TEST_F(DictionaryFaultsTest, AReadOnlyDictionaryFolderIsUsedAsItIs) {
  // Root is not held back by permission bits, so under root the folder would still be writable.
  // The test then needs a second user; any other user can run it as itself.
  const std::optional<uid_t> other = testing_host::OtherUser();
  if (::geteuid() == 0 && !other) GTEST_SKIP() << "as root, and no other user to run zun as";
  // Another user, or this one, who may read the dictionary folder but not write it.
  ::chmod(tmp_.path().c_str(), 0755);
  // Made before the run because the temporary folder has mode 0755, in which a different user
  // could not create it.
  fs::create_directories(Path("xdg"));
  if (other) {
    // A group of -1 leaves the group as it is; only the owner changes.
    ASSERT_EQ(0, ::chown(Path("xdg").c_str(), *other, static_cast<gid_t>(-1)));
  }
  // Modes 0444 on the files stop writes into existing tables, and 0555 on the folder stops new
  // ones being created in it.
  for (const auto& f : fs::directory_iterator(Data())) ::chmod(f.path().c_str(), 0444);
  ::chmod(Data().c_str(), 0555);
  // SetUp has already removed the p_ files, so a user table created in this folder would show up
  // as a difference.
  const std::set<std::string> before = FilesOf(Data());
  ZunOptions as;
  as.user = other;
  const ZunRun r = Translate(as);
  EXPECT_EQ(0, r.status) << r.err;
  EXPECT_EQ("Els nens mengen pomes vermelles.\n", r.out);
  EXPECT_EQ(before, FilesOf(Data())) << "the dictionary folder is not written";
  // The user's own tables, in a folder of the user's own.
  const std::string own = Path("xdg") + "/zun";
  ASSERT_TRUE(fs::is_directory(own));
  // The mask drops the set-id and sticky bits, leaving a comparison with exactly 0700: full access
  // for the owner and none for others.
  EXPECT_EQ(fs::perms::owner_all, fs::status(own).permissions() & fs::perms::all);
  for (const zungen::TableEntry& e : zungen::kTables)
    if (e.set == 'p') {
      EXPECT_TRUE(fs::exists(own + "/" + std::string(e.name) + ".db")) << e.name;
    }

  // No folder of the user's own to be had: one line.
  as.env = {{"XDG_DATA_HOME", std::nullopt}, {"HOME", std::nullopt}};
  // The dictionary folder is still read-only at this point, so the user's tables have no place at
  // all and the run must end with status 1.
  const ZunRun homeless = RunZun(tmp_.path(), {"translate", "es-ca", "--data", Data(), Path("es.txt")}, as);
  EXPECT_EQ(1, homeless.status);
  EXPECT_EQ("zun: dictionary folder '" + Data() +
                "' is read-only and neither XDG_DATA_HOME nor HOME names a folder for the user's own tables\n",
            homeless.err);
  ::chmod(Data().c_str(), 0755);
}

// The counterpart of the read-only case: user tables are created beside the core ones, and the XDG
// folder is not even made.
TEST_F(DictionaryFaultsTest, AWritableDictionaryFolderKeepsTheUserTables) {
  const ZunRun r = Translate();
  EXPECT_EQ(0, r.status) << r.err;
  // SetUp deleted the p_ files, so finding this one proves that the run created it.
  EXPECT_TRUE(fs::exists(Table("p_personal_VeuPersonal.db")));
  EXPECT_FALSE(fs::exists(Path("xdg")));
}

// Rewrites field `field` (1: rows, 3: id) of the manifest's line for `name`
// with `value`.
void EditManifestLine(const std::string& folder, const std::string& name, int field, const std::string& value) {
  const std::string manifest = folder + "/tables.manifest";
  std::ifstream in(manifest);
  std::string kept, line;
  while (std::getline(in, line)) {
    // The blank after the name keeps a longer name that starts the same way from matching.
    if (line.starts_with(name + " ")) {
      std::istringstream fields(line);
      std::vector<std::string> f{std::istream_iterator<std::string>(fields), {}};
      // Counts from 0, the name being field 0; at() throws if the line has too few fields. With
      // field 1 and value "1", the row count becomes 1 and the other three fields stay.
      f.at(static_cast<std::size_t>(field)) = value;
      line = f[0] + " " + f[1] + " " + f[2] + " " + f[3];
    }
    kept += line + "\n";
  }
  // The whole manifest is held in `kept` by now, so the file can be closed and then truncated by
  // the ofstream, whose temporary flushes at the end of the statement.
  in.close();
  std::ofstream(manifest) << kept;
}

// A copy of a table file with no rows in the place of `name`.
void EmptyTableFor(const std::string& folder, const std::string& name) {
  // Cuts the three characters of ".db", since the catalog is searched by bare name:
  // "d_metaflex_Veu.db" becomes "d_metaflex_Veu". The name must be in the catalog, as the result
  // is dereferenced.
  const zungen::TableEntry* e = zungen::FindTableFile(name.substr(0, name.size() - 3));
  fs::remove(folder + "/" + name);
  zungen::CreateEmptyTable(*e, folder + "/" + name);
}

// Each case damages a fresh copy in one way, then all go through the same checks: status 1, no
// output and a single error line with the table and the reason.
TEST_F(DictionaryFaultsTest, ADamagedOrMismatchedTableIsOneLineNamingIt) {
  const struct {
    const char* fault;
    std::function<void(const DictionaryFaultsTest&)> apply;
    std::string table;   // the table the message names
    std::string reason;  // a part of the message
  } kCases[] = {
      {"a core table of no bytes", [](const auto& t) { std::ofstream(t.Table("d_oriflex_VeuOri.db")).close(); },
       "d_oriflex_VeuOri.db", "is empty (0 bytes)"},
      {"a core table without rows, no manifest",
       [](const auto& t) {
         // With the manifest in place the same empty table is reported by its size, as the next
         // case shows; without it, the missing rows themselves are reported.
         fs::remove(t.Table("tables.manifest"));
         EmptyTableFor(t.Data(), "d_metaflex_IdMetaFlex.db");
       },
       "d_metaflex_IdMetaFlex.db", "holds no row"},
      {"a core table without rows", [](const auto& t) { EmptyTableFor(t.Data(), "d_metaflex_IdMetaFlex.db"); },
       "d_metaflex_IdMetaFlex.db", "bytes where the set's manifest has"},
      {"a folder in a table's place",
       [](const auto& t) {
         fs::remove(t.Table("d_metabas_IdOri.db"));
         fs::create_directory(t.Table("d_metabas_IdOri.db"));
       },
       "d_metabas_IdOri.db", ": Is a directory"},
      {"cut in half", [](const auto& t) { testing_host::CutInHalf(t.Table("d_metabas_IdMeta.db")); },
       "d_metabas_IdMeta.db", "bytes where the set's manifest has"},
      {"two tables swapped",
       [](const auto& t) { testing_host::SwapFiles(t.Table("d_metabas_IdOri.db"), t.Table("d_oriflex_VeuOri.db")); },
       "d_oriflex_VeuOri.db", "bytes where the set's manifest has"},
      {"pages of no sense", [](const auto& t) { testing_host::ScramblePages(t.Table("d_metaflex_Veu.db")); },
       "d_metaflex_Veu.db", "a page fails its checksum"},
      {"pages of no sense in a table read later, no manifest",
       [](const auto& t) {
         // Without the manifest the damage has to be noticed from the table's own pages.
         fs::remove(t.Table("tables.manifest"));
         // Its row list removed, from which its rows would be read instead.
         fs::remove(t.Table("d_frfetes_IdOri.rows"));
         testing_host::ScramblePages(t.Table("d_frfetes_IdOri.db"));
       },
       "d_frfetes_IdOri.db", "a page fails its checksum"},
      {"a table the manifest does not list",
       [](const auto& t) {
         // Drops only the table's line from the manifest; the table file itself stays in the
         // folder.
         std::ifstream in(t.Table("tables.manifest"));
         std::string kept, line;
         while (std::getline(in, line))
           if (!line.starts_with("d_pron_VeuPos.db ")) kept += line + "\n";
         in.close();
         std::ofstream(t.Table("tables.manifest")) << kept;
       },
       "d_pron_VeuPos.db", "is not one of the set's manifest"},
      {"a table of another build, of the same size",
       [](const auto& t) { EditManifestLine(t.Data(), "d_metaflex_Veu.db", 3, std::string(40, 'a')); },
       "d_metaflex_Veu.db", "is not the file the set was built with"},
      {"a table of another count of rows",
       [](const auto& t) { EditManifestLine(t.Data(), "d_frfetes_IdOri.db", 1, "1"); }, "d_frfetes_IdOri.db",
       "rows where the set's manifest has 1"},
      {"a browser file cut in half", [](const auto& t) { testing_host::CutInHalf(t.Table("dicvorn_LemaOrdLema.db")); },
       "dicvorn_LemaOrdLema.db", "bytes where the set's manifest has"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.fault);
    // Clears the previous case's damage, including a folder standing in a table's place, and lets
    // the copy in SetUp run again without meeting existing files.
    fs::remove_all(Data());
    SetUp();
    c.apply(*this);
    const ZunRun r = Translate();
    EXPECT_EQ(1, r.status);
    // Output must be empty even for tables read late, so no partial translation may be printed
    // before the fault is found.
    EXPECT_EQ("", r.out) << "never wrong words";
    EXPECT_TRUE(r.err.starts_with("zun: ")) << r.err;
    // Exactly one newline means one message, with no second error following from the first.
    EXPECT_EQ(1, std::count(r.err.begin(), r.err.end(), '\n')) << r.err;
    EXPECT_NE(std::string::npos, r.err.find(c.table)) << r.err;
    EXPECT_NE(std::string::npos, r.err.find(c.reason)) << r.err;
  }
}

}  // namespace

namespace {

TEST_F(DictionaryFaultsTest, TranslationFromCatalanNeedsTheCatalanDictionary) {
  // The manifest still lists this table, so the runs below also show that a listed but absent file
  // matters only to the direction that reads it.
  fs::remove(Table("i_oriflex_VeuOri.db"));
  tmp_.Write("ca.txt", "La casa.\n");
  ZunOptions options;
  options.env = {{"XDG_DATA_HOME", Path("xdg")}};
  const ZunRun from_catalan = RunZun(tmp_.path(), {"translate", "ca-es", "--data", Data(), Path("ca.txt")}, options);
  EXPECT_EQ(1, from_catalan.status);
  EXPECT_EQ("zun: dictionary folder '" + Data() + "' lacks the table i_oriflex_VeuOri.db\n", from_catalan.err);
  const ZunRun from_spanish = Translate();
  EXPECT_EQ(0, from_spanish.status) << from_spanish.err;  // the other direction does without it
  // Checking the Catalan text succeeds without the table too; only translating from Catalan
  // requires it here.
  EXPECT_EQ(0, RunZun(tmp_.path(), {"check", "--data", Data(), Path("ca.txt")}, options).status);
}

}  // namespace
