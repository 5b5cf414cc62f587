/*
 * Checks the SQL connections, in-memory table copies and user word stores against a real MariaDB
 * server and Berkeley DB files in a temporary directory. The functions under test communicate
 * through the global zungl, so the SQL fixture clears that state before and after its tests and
 * refills the tables with known rows. AbrirBd_ has to come first, BdClone_ then selects one of the
 * opened pairs as the current one, and CerrarBd_ ends them. Results are mostly read back through
 * Query, whose separate connection sees only what was committed. Without the test server the SQL
 * tests skip, while the keyed translation test still runs.
 */
#include "zungen/sql_tables.h"

#include <db_cxx.h>
#include <dlfcn.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <thread>

#include "host/errors.h"
#include "host/zungl.h"
#include "temp_dir.h"
#include "zuncorr/driver.h"

namespace zungen {
namespace {

using host::Row;
using host::Value;
using host::zungl;
using ::testing::HasSubstr;

// The tests that need a server talk only to the one scripts/with-mariadb.sh
// starts for them; it sets ZUN_DB_TEST_SERVER.
bool HaveTestServer() {
  const char* v = std::getenv("ZUN_DB_TEST_SERVER");
  // The null check has to come first, because a string_view cannot be built from a null pointer.
  // Only the exact text 1 counts, so an empty value or 0 leaves the tests skipped.
  return v != nullptr && std::string_view(v) == "1";
}
constexpr const char* kNoServer =
    "no test MariaDB server: run under scripts/with-mariadb.sh (scripts/test.sh does)";

// Whether the MariaDB client library is loaded in this process.
bool ClientLoaded() {
  // RTLD_NOLOAD gives a handle only if the library is already in the process, so asking does not
  // change the answer. A handle obtained this way still raises the reference count, which is why
  // it is closed again.
  void* library = dlopen(ZUN_MARIADB_LIBRARY, RTLD_NOW | RTLD_NOLOAD);
  if (library != nullptr) dlclose(library);
  return library != nullptr;
}

// The first test of this binary: nothing before it has connected.
TEST(SqlClientTest, OnlyAConnectionLoadsTheClientLibrary) {
  // A program that uses the keyed table files alone never loads it.
  EXPECT_FALSE(ClientLoaded());
  // The skip stands after the first expectation, so the half that needs no connection is checked
  // even without a server.
  if (!HaveTestServer()) GTEST_SKIP() << kNoServer;
  const SqlConnection connection(SqlSettingsFromEnvironment(), "vornbd");
  EXPECT_TRUE(connection.IsOpen());
  EXPECT_TRUE(ClientLoaded());
}

// Sets (or, with nullopt, unsets) an environment variable for the life of
// the object.
class EnvVar {
 public:
  EnvVar(const char* name, std::optional<std::string> value) : name_(name) {
    // The old value is copied into a string before the change, since setenv or unsetenv may
    // invalidate the pointer that getenv returned. If the variable was unset, old_ stays empty and
    // the destructor unsets it again.
    if (const char* old = std::getenv(name)) old_ = old;
    if (value)
      setenv(name, value->c_str(), 1);
    else
      unsetenv(name);
  }
  ~EnvVar() {
    if (old_)
      setenv(name_, old_->c_str(), 1);
    else
      unsetenv(name_);
  }

 private:
  // Only the pointer is kept, so the name must outlive the object; the callers pass string
  // literals.
  const char* name_;
  std::optional<std::string> old_;
};

// A keyed table file of its own, as the table catalogue opens them.
class KeyedTable {
 public:
  explicit KeyedTable(const std::filesystem::path& file) : db_(nullptr, 0) {
    // The Db is built without an environment, so the file stands alone. DB_CREATE makes it when it
    // is missing and opens it when it exists.
    db_.open(nullptr, file.c_str(), nullptr, DB_BTREE, DB_CREATE, 0);
  }
  // The handle is closed here, so a pointer handed out by get() must not be used once this object
  // is gone. Tests that put it in zungl have to clear it there.
  ~KeyedTable() { db_.close(0); }
  Db* get() { return &db_; }
  // Every record: key text to record text.
  std::map<std::string, std::string> Records() {
    std::map<std::string, std::string> out;
    Dbc* c = nullptr;
    db_.cursor(nullptr, &c, 0);
    Dbt k, d;
    // A new cursor starts at the first record on DB_NEXT, and the nonzero result past the last one
    // ends the loop. Texts are built with their sizes because the stored data need not end in a
    // zero byte.
    while (c->get(&k, &d, DB_NEXT) == 0)
      out.emplace(std::string(static_cast<const char*>(k.get_data()), k.get_size()),
                  std::string(static_cast<const char*>(d.get_data()), d.get_size()));
    // Berkeley DB requires cursors to be closed before their database, so this must happen before
    // the destructor closes db_.
    c->close();
    return out;
  }

 private:
  Db db_;
};

// A key of one text part in the fixed form.
std::string Key25(std::string_view s) {
  // Longer text is cut and shorter text is filled with blanks, both counted in bytes: "casa"
  // becomes its 4 letters and 21 blanks, while a 35-character word keeps its first 25.
  std::string k(s.substr(0, 25));
  k.resize(25, ' ');
  return k;
}

// Runs one statement on a connection of its own and gives the rows back.
std::vector<Row> Query(std::string_view db, std::string_view sql, std::vector<Value> params = {}) {
  // The cursor is given the only outside reference to the connection, so nothing here outlives the
  // call. A fresh connection cannot see another one's uncommitted rows or temporary tables, which
  // several tests rely on.
  SqlCursor c(std::make_shared<SqlConnection>(SqlSettingsFromEnvironment(), db));
  c.Execute(sql, params);
  return c.FetchAll();
}

// The words in the SQL table as another connection sees them. A multiset keeps repeats, so a word
// stored twice makes a comparison fail instead of vanishing.
std::multiset<std::string> PersonalWords() {
  std::multiset<std::string> out;
  for (const Row& r : Query("vornbdp", "SELECT VeuPersonal FROM personal"))
    out.insert(r.At("VeuPersonal").Text());
  return out;
}

// Puts the shared state back to nothing open and no direction chosen. The two keyed table pointers
// are set to null and not closed, because the KeyedTable objects in the tests own those handles.
void ResetSqlState() {
  zungl.cur.reset();
  zungl.curd.reset();
  zungl.curi.reset();
  zungl.curp.reset();
  zungl.cura.reset();
  zungl.bdat.reset();
  zungl.bdatd.reset();
  zungl.bdati.reset();
  zungl.bdatp.reset();
  zungl.bdata.reset();
  zungl.bda.clear();
  zungl.dtractual.clear();
  zungl.bd_personal_VeuPersonal = nullptr;
  zungl.bd_personaltrad_VeuOri = nullptr;
}

// Gives each SQL test the same three lemmas and three forms in vornbd, empty tables in vornbdi and
// no personal words. Tests may therefore count on exact row numbers.
class SqlTablesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A skip in SetUp keeps the test body from running, but TearDown still runs, so CerrarBd_ is
    // then called with nothing opened.
    if (!HaveTestServer()) GTEST_SKIP() << kNoServer;
    ResetSqlState();
    zungl.bdd = "bdd-host";
    zungl.bdi = "bdi-host";
    zungl.tbvbmodval = "vbmodval";
    for (const char* db : {"vornbd", "vornbdi"}) {
      Query(db, "DELETE FROM metabas");
      Query(db, "DELETE FROM metaflex");
    }
    // A default Value stands for SQL NULL here, so the rows mix integers, text and missing fields
    // for the copy test to bring back unchanged.
    const std::vector<Value> kMetabas[] = {{1, 10, 8, 3, 5, "formal"},
                                           {2, 10, 1, 0, Value(), Value()},
                                           {3, 11, 2, 0, Value(), "vulg"}};
    for (const auto& r : kMetabas)
      Query("vornbd",
            "INSERT INTO metabas (IdMeta, IdOri, Part, TipoVb, ModelVb, Registre) "
            "VALUES (?, ?, ?, ?, ?, ?)",
            r);
    const std::vector<Value> kMetaflex[] = {{1, 0, "cantar"}, {2, 1, "l'aigua"}, {3, 0, "cam\xED"}};
    for (const auto& r : kMetaflex)
      Query("vornbd", "INSERT INTO metaflex (IdMeta, Flexio, Veu) VALUES (?, ?, ?)", r);
    Query("vornbdp", "DELETE FROM personal");
  }
  void TearDown() override {
    // Closing comes before the reset because CerrarBd_ finds the connections through zungl. The
    // reset then drops what it may leave, such as a fourth connection while bda is empty.
    CerrarBd_();
    ResetSqlState();
  }

  // As a fixture member it outlives the KeyedTable objects local to a test body, so their files
  // are closed before the directory goes.
  testing_host::TempDir dir_;
};

TEST_F(SqlTablesTest, AbrirBdOpensTheThreeDatabases) {
  AbrirBd_();
  const struct {
    // These are references to the fields of zungl, not copies, so the table adds no owner to the
    // connections and cursors.
    const std::shared_ptr<SqlConnection>& bdat;
    const std::shared_ptr<SqlCursor>& cur;
    std::string_view database;
  } kCases[] = {{zungl.bdatd, zungl.curd, "vornbd"},
                {zungl.bdati, zungl.curi, "vornbdi"},
                {zungl.bdatp, zungl.curp, "vornbdp"}};
  std::set<unsigned long> ids;
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.database);
    // This is an ASSERT and not an EXPECT because the lines below dereference both pointers.
    ASSERT_TRUE(c.bdat && c.cur);
    EXPECT_TRUE(c.bdat->IsOpen());
    EXPECT_EQ(c.bdat, c.cur->connection());
    ids.insert(c.bdat->Id());
    EXPECT_EQ(1u, c.cur->Execute("SELECT DATABASE() AS db"));
    EXPECT_EQ((Row{{"db", c.database}}), c.cur->FetchOne());
    EXPECT_EQ(std::nullopt, c.cur->FetchOne());
  }
  EXPECT_EQ(3u, ids.size());  // three connections of their own
  // No direction is chosen yet.
  EXPECT_EQ(nullptr, zungl.bdat);
  EXPECT_EQ(nullptr, zungl.cur);
  EXPECT_EQ("", zungl.dtractual);
}

TEST_F(SqlTablesTest, BdCloneFollowsTheDirection) {
  AbrirBd_();
  const struct {
    std::string dtr;
    const std::shared_ptr<SqlConnection>& bdat;
    const std::shared_ptr<SqlCursor>& cur;
    std::string_view bd, ori, meta, personaltrad, temporaltrad;
  } kCases[] = {
      {zungl.dtrvalcas, zungl.bdati, zungl.curi, "bdi-host", "vbmodval", "vbmodcas",
       "personaltradi", "temporaltradi"},
      {zungl.dtrcasval, zungl.bdatd, zungl.curd, "bdd-host", "vbmodcas", "vbmodval",
       "personaltrad", "temporaltrad"},
      // Any other value takes the Spanish-to-Catalan side and is recorded as it is.
      {"neither", zungl.bdatd, zungl.curd, "bdd-host", "vbmodcas", "vbmodval", "personaltrad",
       "temporaltrad"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.dtr);
    // A value that matches none of the cases makes each call a real change of direction; otherwise
    // the early return for the active direction could hide a missing assignment.
    zungl.dtractual = "start";
    BdClone_(c.dtr);
    EXPECT_EQ(c.bdat, zungl.bdat);
    EXPECT_EQ(c.cur, zungl.cur);
    EXPECT_EQ(c.bd, zungl.bd);
    EXPECT_EQ(c.ori, zungl.tbvbmodori);
    EXPECT_EQ(c.meta, zungl.tbvbmodmeta);
    EXPECT_EQ(c.personaltrad, zungl.tbpersonaltrad);
    EXPECT_EQ(c.temporaltrad, zungl.tbtemporaltrad);
    EXPECT_EQ(c.dtr, zungl.dtractual);
  }
  // The active direction (recorded by this switch or the keyed one) changes
  // nothing.
  zungl.dtractual = zungl.dtrvalcas;
  // Marks are planted where a switch would write: bd would become "bdi-host" and bdat would point
  // at bdati again. Both staying as set here shows that the call returned without touching them.
  zungl.bd = "kept";
  zungl.bdat.reset();
  BdClone_(zungl.dtrvalcas);
  EXPECT_EQ("kept", zungl.bd);
  EXPECT_EQ(nullptr, zungl.bdat);
}

// Waits (a bounded while) until the server no longer lists the connections.
bool ConnectionsGone(const std::set<unsigned long>& ids) {
  // The server drops a closed connection from its list a little after the client has gone, so one
  // look could come too early. A hundred tries with 20 ms pauses allow about two seconds, plus the
  // time of the queries.
  for (int i = 0; i < 100; ++i) {
    bool any = false;
    for (const Row& r : Query("vornbdp", "SELECT ID FROM information_schema.PROCESSLIST"))
      any = any || ids.contains(static_cast<unsigned long>(r.At("ID").Int()));
    if (!any) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return false;
}

TEST_F(SqlTablesTest, CerrarBdClosesTheConnections) {
  for (const bool fourth_in_use : {false, true}) {
    SCOPED_TRACE(fourth_in_use ? "bda set" : "bda empty");
    AbrirBd_();
    BdClone_(zungl.dtrvalcas);
    const auto fourth = std::make_shared<SqlConnection>(SqlSettingsFromEnvironment(), "vornbdp");
    zungl.bdata = fourth;
    zungl.cura = std::make_shared<SqlCursor>(fourth);
    zungl.bda = fourth_in_use ? "bda" : "";
    // These copies keep the connection objects alive after zungl lets go of them. IsOpen can then
    // be asked afterwards, and a false answer proves an explicit close and not just the end of the
    // last reference.
    const std::vector<std::shared_ptr<SqlConnection>> kept = {zungl.bdatd, zungl.bdati,
                                                              zungl.bdatp};
    const std::shared_ptr<SqlCursor> kept_cursor = zungl.curi;
    std::set<unsigned long> ids;
    // The server ids are collected while the connections are open, to look for them in the process
    // list after the close.
    for (const auto& c : kept) ids.insert(c->Id());

    CerrarBd_();

    EXPECT_EQ("", zungl.dtractual);
    for (const auto* p : {&zungl.bdat, &zungl.bdatd, &zungl.bdati, &zungl.bdatp})
      EXPECT_EQ(nullptr, *p);
    for (const auto* p : {&zungl.cur, &zungl.curd, &zungl.curi, &zungl.curp})
      EXPECT_EQ(nullptr, *p);
    for (const auto& c : kept) EXPECT_FALSE(c->IsOpen()) << c->database();
    EXPECT_THROW(kept_cursor->Execute("SELECT 1"), host::DatabaseError);
    EXPECT_TRUE(ConnectionsGone(ids));
    // The names chosen by the switch keep their values.
    EXPECT_EQ("bdi-host", zungl.bd);
    EXPECT_EQ("personaltradi", zungl.tbpersonaltrad);
    // The host's fourth connection goes only while bda says it is in use.
    EXPECT_EQ(fourth_in_use, zungl.bdata == nullptr);
    EXPECT_EQ(fourth_in_use, zungl.cura == nullptr);
    // With bda set, the connection is closed and both fields are null; with bda empty, it stays
    // open and both fields still hold it.
    EXPECT_EQ(!fourth_in_use, fourth->IsOpen());

    // In the pass with bda empty these fields survive CerrarBd_, so they are dropped by hand
    // before the next pass.
    zungl.bdata.reset();
    zungl.cura.reset();
    zungl.bda.clear();
  }
}

TEST_F(SqlTablesTest, BdMemoriaMakesInMemoryCopies) {
  AbrirBd_();
  SqlCursor& cur = *zungl.curd;
  // Each pair names a table and the columns to index. The copy takes the name with m_ in front,
  // and the result lists the original names in the order asked.
  const std::vector<std::string> made =
      BdMemoria(cur, {{"metabas", {"IdMeta", "IdOri", "Part"}}, {"metaflex", {"Veu"}}});
  EXPECT_EQ((std::vector<std::string>{"metabas", "metaflex"}), made);

  const struct { std::string_view tabla, orden; int indices; } kCases[] = {
      {"metabas", "IdMeta", 3}, {"metaflex", "IdMeta, Flexio", 1}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.tabla);
    const std::string t(c.tabla), orden(c.orden);
    cur.Execute("SELECT * FROM " + t + " ORDER BY " + orden);
    // The original rows are fetched before the same cursor runs the next statement. Both queries
    // use the same ORDER BY, as the order of rows is otherwise not defined.
    const std::vector<Row> original = cur.FetchAll();
    EXPECT_EQ(3u, cur.Execute("SELECT * FROM m_" + t + " ORDER BY " + orden));
    EXPECT_EQ(original, cur.FetchAll());
    cur.Execute("SHOW CREATE TABLE m_" + t);
    const std::string create(cur.FetchOne().value().At("Create Table").Text());
    EXPECT_THAT(create, HasSubstr("ENGINE=MEMORY"));
    EXPECT_THAT(create, HasSubstr("TEMPORARY"));
    // Each index shows up once as USING BTREE in the table definition, so the count must equal the
    // number of listed columns: 3 for metabas and 1 for metaflex.
    int btree = 0;
    for (auto p = create.find("USING BTREE"); p != std::string::npos;
         p = create.find("USING BTREE", p + 1))
      ++btree;
    EXPECT_EQ(c.indices, btree);
  }
  // Rows come back as mappings: integers, texts and none.
  cur.Execute("SELECT * FROM m_metabas WHERE IdMeta <= 2 ORDER BY IdMeta");
  EXPECT_EQ((std::vector<Row>{
                {{"IdMeta", 1}, {"IdOri", 10}, {"Part", 8}, {"TipoVb", 3}, {"ModelVb", 5},
                 {"Registre", "formal"}},
                {{"IdMeta", 2}, {"IdOri", 10}, {"Part", 1}, {"TipoVb", 0}, {"ModelVb", Value()},
                 {"Registre", Value()}},
            }),
            cur.FetchAll());
  cur.Execute("SELECT Veu FROM m_metaflex WHERE Veu = ?", {"cam\xED"});
  EXPECT_EQ((Row{{"Veu", "cam\xED"}}), cur.FetchOne());  // 8-bit text both ways
  // The copies belong to the connection that made them.
  EXPECT_THROW(Query("vornbd", "SELECT * FROM m_metabas"), host::DatabaseError);
  // No tables: nothing to copy.
  EXPECT_EQ(std::vector<std::string>{}, BdMemoria(*zungl.curi, {}));
}

TEST_F(SqlTablesTest, BdMemoriaChecksEveryNameBeforeSendingAnything) {
  AbrirBd_();
  SqlCursor& cur = *zungl.curd;
  // The last case has a valid first pair. If names were checked one table at a time, m_metaflex
  // would exist by the time "Nope" is refused, and the query after the loop would find it.
  const struct { std::string_view why; TablasMemoria tablas; } kCases[] = {
      {"statement in the table name", {{"metabas`; DROP TABLE metaflex; --", {"IdMeta"}}}},
      {"not a dictionary table", {{"mysql.user", {"User"}}}},
      {"statement in a column name", {{"metabas", {"IdMeta`) engine=memory select 1; --"}}}},
      {"no such column", {{"metabas", {"Nope"}}}},
      {"a sound pair before a faulty one", {{"metaflex", {"Veu"}}, {"metabas", {"Nope"}}}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.why);
    EXPECT_THROW(BdMemoria(cur, c.tablas), host::ValueError);
  }
  // A dictionary table that this database lacks is the server's answer.
  EXPECT_THROW(BdMemoria(cur, {{"regles", {"PaClau"}}}), host::DatabaseError);
  // Nothing was made and nothing was dropped.
  EXPECT_THROW(cur.Execute("SELECT * FROM m_metaflex"), host::DatabaseError);
  EXPECT_THROW(cur.Execute("SELECT * FROM m_metabas"), host::DatabaseError);
  // The first case carries a DROP TABLE for metaflex, so its three rows still being there shows
  // that the text was never run.
  EXPECT_EQ(3u, Query("vornbd", "SELECT * FROM metaflex").size());
}

TEST_F(SqlTablesTest, InsPalPersonalStoresTheWordExactlyAndOnce) {
  KeyedTable personal(std::filesystem::path(dir_.path()) / "personal");
  zungl.bd_personal_VeuPersonal = personal.get();
  AbrirBd_();
  BdClone_(zungl.dtrvalcas);  // the user's words do not depend on the direction
  // The records quote text as Python does: single quotes by default, double quotes when the word
  // holds only an apostrophe, and single quotes with the apostrophe escaped when it holds both
  // kinds. Byte 0xED is written out as the four characters \xed.
  const struct { std::string word, record; } kCases[] = {
      {"d'Alembert", R"({'VeuPersonal': "d'Alembert"})"},
      {"back\\slash'and\"quote", R"({'VeuPersonal': 'back\\slash\'and"quote'})"},
      {"x'); DROP TABLE personal; --", R"({'VeuPersonal': "x'); DROP TABLE personal; --"})"},
      {"cam\xED", R"({'VeuPersonal': 'cam\xed'})"},
      {"casa", R"({'VeuPersonal': 'casa'})"},
      {"Casa", R"({'VeuPersonal': 'Casa'})"},  // letter case makes another word
  };
  std::multiset<std::string> want_words;
  std::map<std::string, std::string> want_records;
  for (const auto& c : kCases) {
    want_words.insert(c.word);
    // The keyed file is expected to hold the blank-filled word as key and the quoted mapping as
    // record, so "casa" and "Casa" make two keys.
    want_records.emplace(Key25(c.word), c.record);
  }
  for (int round = 1; round <= 2; ++round) {  // the second time adds nothing
    SCOPED_TRACE("round " + std::to_string(round));
    for (const auto& c : kCases) InsPalPersonal(c.word);
    // Read back on a connection of its own: committed, exact, once each.
    EXPECT_EQ(want_words, PersonalWords());
    EXPECT_EQ(want_records, personal.Records());
  }
  EXPECT_EQ(0u, Query("vornbdp", "SELECT * FROM temporal").size());  // still there
}

TEST_F(SqlTablesTest, BorraTemporalEmptiesTheSqlTemporaryDictionary) {
  AbrirBd_();
  {
    // The cursor shares the connection that AbrirBd_ opened, and the block ends it before
    // BorraTemporal is called.
    SqlCursor c(zungl.bdatp);
    c.Execute("INSERT INTO temporal (VeuTemporal) VALUES (?)", {std::string("xamfrà")});
  }
  // Counting from another connection shows that the row was committed. Without it, the zero after
  // BorraTemporal would prove nothing.
  ASSERT_EQ(1u, Query("vornbdp", "SELECT * FROM temporal").size());
  zuncorr::BorraTemporal();
  EXPECT_EQ(0u, Query("vornbdp", "SELECT * FROM temporal").size());
}

TEST_F(SqlTablesTest, InsPalPersonalNeedsBothUserTables) {
  KeyedTable personal(std::filesystem::path(dir_.path()) / "personal");
  // The two failures are set up in turn: first a keyed table with no connection, then connections
  // with no keyed table. Both stores must be empty at the end, so a word is never left in just one
  // of them.
  zungl.bd_personal_VeuPersonal = personal.get();
  EXPECT_THROW(InsPalPersonal("casa"), host::DatabaseError);  // no AbrirBd_
  AbrirBd_();
  zungl.bd_personal_VeuPersonal = nullptr;
  EXPECT_THROW(InsPalPersonal("casa"), host::DatabaseError);  // no keyed table
  EXPECT_TRUE(PersonalWords().empty());
  EXPECT_TRUE(personal.Records().empty());
}

TEST_F(SqlTablesTest, ConnectionFailuresSayWhy) {
  // Nothing creates this path in the fresh temporary directory, so the client finds no socket
  // there.
  const std::string none_socket = (std::filesystem::path(dir_.path()) / "none.sock").string();
  const struct {
    std::string_view why;
    const char* var;
    std::string value;
    std::string_view message;
  } kCases[] = {
      {"wrong password", "ZUN_DB_PASSWORD", "not-the-password", "Access denied"},
      {"no server", "ZUN_DB_SOCKET", none_socket, "Can't connect"},
      {"unreadable settings file", "ZUN_DB_CONFIG", (std::filesystem::path(dir_.path()) / "none.cnf").string(),
       "cannot read the settings file"},
      {"port that is no number", "ZUN_DB_PORT", "http", "ZUN_DB_PORT"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.why);
    // Each case spoils one variable and leaves the others as the script set them. The object ends
    // with the loop pass, so the next case starts from working settings.
    const EnvVar var(c.var, c.value);
    try {
      AbrirBd_();
      // Reached only if no exception came; it records the failure and lets the remaining cases
      // run.
      ADD_FAILURE() << "AbrirBd_ succeeded";
    } catch (const host::DatabaseError& e) {
      EXPECT_THAT(e.what(), HasSubstr(c.message));
      // A bad port is reported by the name of its variable, so the database name is not asked for
      // in that message.
      if (std::string_view(c.var) != "ZUN_DB_PORT") {
        EXPECT_THAT(e.what(), HasSubstr("vornbd"));  // names the database it could not open
      }
    }
    EXPECT_EQ(nullptr, zungl.bdatd);
  }
}

TEST_F(SqlTablesTest, SettingsFileAndEnvironment) {
  // The three values are copied before the EnvVar objects below unset or replace them, and the
  // script must have set all three, since a string cannot be built from null.
  const std::string socket = std::getenv("ZUN_DB_SOCKET");
  const std::string user = std::getenv("ZUN_DB_USER");
  const std::string password = std::getenv("ZUN_DB_PASSWORD");
  const struct {
    std::string_view why;
    std::string file_password;
    std::optional<std::string> env_password;
    bool opens;
  } kCases[] = {
      {"file alone", password, std::nullopt, true},
      {"environment over the file", "wrong", password, true},
      {"environment over the file, wrongly", password, "wrong", false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.why);
    const std::filesystem::path file = std::filesystem::path(dir_.path()) / "zun.cnf";
    // The stream is a temporary, so the file is flushed and closed at the end of the statement,
    // before AbrirBd_ reads it. Each pass overwrites the previous contents.
    std::ofstream(file) << "[client]\nsocket=" << socket << "\nuser=" << user
                        << "\npassword=" << c.file_password << "\n";
    const EnvVar config("ZUN_DB_CONFIG", file.string());
    // With socket and user unset, only the file can supply them, so a successful opening proves
    // that it was read. The password alone is left to compete between file and environment.
    const EnvVar no_socket("ZUN_DB_SOCKET", std::nullopt);
    const EnvVar no_user("ZUN_DB_USER", std::nullopt);
    const EnvVar env_password("ZUN_DB_PASSWORD", c.env_password);
    if (c.opens) {
      AbrirBd_();
      zungl.curp->Execute("SELECT CURRENT_USER() AS u");
      // CURRENT_USER() gives the account as user@host, hence the search for a part and not an
      // exact match.
      EXPECT_THAT(zungl.curp->FetchOne().value().At("u").Text(), HasSubstr(user));
      CerrarBd_();
    } else {
      EXPECT_THROW(AbrirBd_(), host::DatabaseError);
    }
  }
}

// The keyed user translations need no server.
TEST(InsPalPersonalTradTest, ReplacesOnTheSameKey) {
  // This test does not use the SQL fixture, so it clears the shared state itself; the first call
  // below relies on bd_personaltrad_VeuOri being null.
  ResetSqlState();
  testing_host::TempDir dir;
  KeyedTable trad(std::filesystem::path(dir.path()) / "personaltrad");
  KeyedTable tradi(std::filesystem::path(dir.path()) / "personaltradi");
  EXPECT_THROW(InsPalPersonalTrad("casa", "casa"), host::DatabaseError);  // no table open

  zungl.bd_personaltrad_VeuOri = trad.get();
  const std::string long_word = "electroencefalografistas-de-guardia";  // 35 characters
  const struct { std::string palcas, palval; } kSteps[] = {
      {"casa", "casa"},
      {"casa", "llar"},  // replaces the first
      {"l'hombre", "l'home"},
      {"cami\xF3n", "cami\xF3"},
      {long_word, "electroencefalografistes"},
  };
  for (const auto& s : kSteps) InsPalPersonalTrad(s.palcas, s.palval);
  // Five steps leave four records, because the second "casa" has the same key as the first and its
  // "llar" takes the place of "casa".
  const std::map<std::string, std::string> want = {
      {Key25("casa"), R"({'VeuOri': 'casa', 'VeuMeta': 'llar'})"},
      {Key25("l'hombre"), R"({'VeuOri': "l'hombre", 'VeuMeta': "l'home"})"},
      {Key25("cami\xF3n"), R"({'VeuOri': 'cami\xf3n', 'VeuMeta': 'cami\xf3'})"},
      // The key keeps the first 25 characters, the record the whole word.
      {"electroencefalografistas-",
       R"({'VeuOri': 'electroencefalografistas-de-guardia', 'VeuMeta': 'electroencefalografistes'})"},
  };
  EXPECT_EQ(want, trad.Records());

  // The other direction's table is another file.
  zungl.bd_personaltrad_VeuOri = tradi.get();
  InsPalPersonalTrad("casa", "casa");
  EXPECT_EQ((std::map<std::string, std::string>{
                {Key25("casa"), R"({'VeuOri': 'casa', 'VeuMeta': 'casa'})"}}),
            tradi.Records());
  // The same word was just written through the other pointer, so "casa" must still read "llar"
  // here.
  EXPECT_EQ(want, trad.Records());
  // The pointer in zungl refers to a table local to this test, so it is cleared before that table
  // is destroyed.
  ResetSqlState();
}

}  // namespace
}  // namespace zungen
