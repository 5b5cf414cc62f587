/*
 * Connects to the MariaDB databases, runs prepared statements on them and switches the run between
 * the two translation directions. AbrirBd_ puts a connection and a cursor for each of the three
 * databases into the shared host::zungl, BdClone_ points the current direction's names (bd, bdat,
 * cur and the table names) at one set of them, and CerrarBd_ ends the connections. AbrirBd_
 * therefore comes before BdClone_, which copies the pointers it finds. A cursor shares ownership
 * of its connection and buffers the whole result of a statement, from which the fetch calls then
 * read. Words that the user adds are also written to keyed Berkeley DB tables, flushed at once.
 */
#include "zungen/sql_tables.h"

#include <db_cxx.h>
#include <dlfcn.h>
#include <mysql.h>

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <fstream>
#include <optional>

#include "host/errors.h"
#include "host/zungl.h"
#include "zungen/rset.h"

namespace zungen {

namespace {

using host::zungl;

// The dictionary and user tables that BdMemoria may copy (with the host's
// name of the Catalan verb-model table, which it also accepts).
constexpr std::string_view kTablasConocidas[] = {
    "frfetes",  "metabas",      "metadoblsem", "metaflex",      "metasin",       "motserr",
    "oriflex",  "pacorrec",     "padubt",      "padubtaquest",  "personal",      "personaltrad",
    "personaltradi", "pron",    "pronerr",     "regles",        "sepsil",        "temporal",
    "temporaltrad",  "temporaltradi", "vbdubt", "vbmodcas",     "vbmodval",
};
// BdMemoria looks names up by binary search, which misses entries of an unsorted list: a name
// added out of order stops the build here.
static_assert(std::ranges::is_sorted(kTablasConocidas));

// The three databases, in the order AbrirBd_ opens them.
constexpr std::string_view kBdDiccionarios = "vornbd";
constexpr std::string_view kBdDiccionariosInv = "vornbdi";
// Holds what the user adds, so BdClone_ never switches it: it serves both directions.
constexpr std::string_view kBdUsuario = "vornbdp";

// Stores a record under a one-part text key in a keyed table (one record per
// key, so an earlier one is replaced) and flushes the table, so that what the
// user added survives a crash.
void PutRecord(Db* db, std::string_view tabla, std::string_view clave, const host::Row& row) {
  if (db == nullptr)
    throw host::DatabaseError("the keyed table " + std::string(tabla) + " is not open");
  RSet::Put(db, {clave}, row);
  int rc = 0;
  // Berkeley DB reports a failure by exception or by return code, depending on how the handle was
  // made: both become the same DatabaseError. The record has been put by then, and only its flush
  // to disk failed.
  try {
    rc = db->sync(0);
  } catch (const DbException& e) {
    throw host::DatabaseError("cannot store into the keyed table " + std::string(tabla) + ": " +
                              e.what());
  }
  if (rc != 0)
    throw host::DatabaseError("cannot store into the keyed table " + std::string(tabla) + ": " +
                              db_strerror(rc));
}

// An unset variable and an empty one read the same, as an empty string.
std::string Env(const char* name) {
  const char* v = std::getenv(name);
  return v ? std::string(v) : std::string();
}

// A null argument lets the client library fall back on the settings file or its own default, where
// an empty string might count as a value. The pointer is into `s`, which must outlive its use.
const char* OrNull(const std::string& s) { return s.empty() ? nullptr : s.c_str(); }

// Folds only the ASCII letters: any other byte, an accented Latin-1 letter among them, must be
// equal. Texts of different lengths are never equal.
bool IgualSinCaso(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, [](char x, char y) {
    auto low = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
    return low(x) == low(y);
  });
}

// A name as an SQL identifier: in backticks, a backtick inside doubled.
std::string Identificador(std::string_view name) {
  // Names of tables and columns cannot be bound as parameters, so they go into the statement's
  // text in this form. A three-character name with a backtick in the middle comes out as six
  // characters.
  std::string out = "`";
  for (const char c : name) {
    if (c == '`') out += '`';
    out += c;
  }
  out += '`';
  return out;
}

// The functions of the MariaDB client library, loaded at the first
// connection instead of linked: only the SQL variant of the tables uses
// them, and a linked library, with the TLS libraries it needs, is loaded and
// relocated at the start of every run (a third of the start-up of a run on
// one paragraph).
struct MariaDbClient {
  // decltype takes each signature from the header without referring to the function itself, so
  // nothing here makes the linker ask for the library.
  decltype(&::mysql_autocommit) autocommit;
  decltype(&::mysql_close) close;
  decltype(&::mysql_error) error;
  decltype(&::mysql_fetch_fields) fetch_fields;
  decltype(&::mysql_free_result) free_result;
  decltype(&::mysql_init) init;
  decltype(&::mysql_num_fields) num_fields;
  decltype(&::mysql_options) options;
  decltype(&::mysql_real_connect) real_connect;
  decltype(&::mysql_stmt_affected_rows) stmt_affected_rows;
  decltype(&::mysql_stmt_attr_set) stmt_attr_set;
  decltype(&::mysql_stmt_bind_param) stmt_bind_param;
  decltype(&::mysql_stmt_bind_result) stmt_bind_result;
  decltype(&::mysql_stmt_close) stmt_close;
  decltype(&::mysql_stmt_error) stmt_error;
  decltype(&::mysql_stmt_execute) stmt_execute;
  decltype(&::mysql_stmt_fetch) stmt_fetch;
  decltype(&::mysql_stmt_init) stmt_init;
  decltype(&::mysql_stmt_param_count) stmt_param_count;
  decltype(&::mysql_stmt_prepare) stmt_prepare;
  decltype(&::mysql_stmt_result_metadata) stmt_result_metadata;
  decltype(&::mysql_stmt_store_result) stmt_store_result;
  decltype(&::mysql_thread_id) thread_id;
};

// The library's functions once loaded; the library stays loaded.
std::optional<MariaDbClient> client;

// The member's own type decides the cast, but nothing ties the text `name` to that member: a wrong
// pairing in Client compiles and calls the wrong function.
template <typename F>
void Bind(void* library, F& function, const char* name) {
  function = reinterpret_cast<F>(dlsym(library, name));
  if (function == nullptr)
    throw host::DatabaseError("the MariaDB client library " ZUN_MARIADB_LIBRARY " lacks " + std::string(name));
}

// The client library's functions, the library loaded at the first call;
// fails when it cannot be loaded.
const MariaDbClient& Client() {
  if (client) return *client;
  // RTLD_NOW resolves the library's own references here, so that a missing one fails at the load
  // and not in the middle of a later call. RTLD_LOCAL keeps its symbols from serving libraries
  // loaded afterwards.
  void* library = dlopen(ZUN_MARIADB_LIBRARY, RTLD_NOW | RTLD_LOCAL);
  if (library == nullptr)
    throw host::DatabaseError(std::string("cannot load the MariaDB client library: ") + dlerror());
  MariaDbClient c{};
  Bind(library, c.autocommit, "mysql_autocommit");
  Bind(library, c.close, "mysql_close");
  Bind(library, c.error, "mysql_error");
  Bind(library, c.fetch_fields, "mysql_fetch_fields");
  Bind(library, c.free_result, "mysql_free_result");
  Bind(library, c.init, "mysql_init");
  Bind(library, c.num_fields, "mysql_num_fields");
  Bind(library, c.options, "mysql_options");
  Bind(library, c.real_connect, "mysql_real_connect");
  Bind(library, c.stmt_affected_rows, "mysql_stmt_affected_rows");
  Bind(library, c.stmt_attr_set, "mysql_stmt_attr_set");
  Bind(library, c.stmt_bind_param, "mysql_stmt_bind_param");
  Bind(library, c.stmt_bind_result, "mysql_stmt_bind_result");
  Bind(library, c.stmt_close, "mysql_stmt_close");
  Bind(library, c.stmt_error, "mysql_stmt_error");
  Bind(library, c.stmt_execute, "mysql_stmt_execute");
  Bind(library, c.stmt_fetch, "mysql_stmt_fetch");
  Bind(library, c.stmt_init, "mysql_stmt_init");
  Bind(library, c.stmt_param_count, "mysql_stmt_param_count");
  Bind(library, c.stmt_prepare, "mysql_stmt_prepare");
  Bind(library, c.stmt_result_metadata, "mysql_stmt_result_metadata");
  Bind(library, c.stmt_store_result, "mysql_stmt_store_result");
  Bind(library, c.thread_id, "mysql_thread_id");
  // Set only once every function is bound: when a Bind throws, `client` stays empty and the next
  // call starts over.
  return client.emplace(c);
}

// The two deleters let Execute leave by any return or exception without leaking a statement or its
// metadata. The handle came from Client(), so the library is already loaded when they run.
struct StmtCloser {
  void operator()(MYSQL_STMT* s) const { Client().stmt_close(s); }
};
struct ResultFreer {
  void operator()(MYSQL_RES* r) const { Client().free_result(r); }
};

// Columns of these types are fetched as 64-bit numbers; the others, decimals, floats and dates
// included, arrive as text.
bool IsIntegerType(enum_field_types t) {
  switch (t) {
    case MYSQL_TYPE_TINY:
    case MYSQL_TYPE_SHORT:
    case MYSQL_TYPE_LONG:
    case MYSQL_TYPE_INT24:
    case MYSQL_TYPE_LONGLONG:
    case MYSQL_TYPE_YEAR:
      return true;
    default:
      return false;
  }
}

}  // namespace

// ---------------------------------------------------------------------------
// Settings and connections

SqlSettings SqlSettingsFromEnvironment() {
  SqlSettings s;
  s.config_file = Env("ZUN_DB_CONFIG");
  s.host = Env("ZUN_DB_HOST");
  s.socket = Env("ZUN_DB_SOCKET");
  s.user = Env("ZUN_DB_USER");
  s.password = Env("ZUN_DB_PASSWORD");
  // The whole text must be a number from 1 to 65535: for 33x the conversion stops before the x, so
  // `end` falls short and it is refused, as are 0 and 70000. When the variable is unset or empty,
  // the port keeps the default of SqlSettings.
  if (const std::string port = Env("ZUN_DB_PORT"); !port.empty()) {
    unsigned v = 0;
    const auto [end, ec] = std::from_chars(port.data(), port.data() + port.size(), v);
    if (ec != std::errc() || end != port.data() + port.size() || v == 0 || v > 65535)
      throw host::DatabaseError("ZUN_DB_PORT is not a port number: " + port);
    s.port = v;
  }
  return s;
}

SqlConnection::SqlConnection(const SqlSettings& settings, std::string_view database)
    : database_(database) {
  const std::string fail = "cannot connect to the database " + database_ + ": ";
  // Checked beforehand so that the error names the file.
  if (!settings.config_file.empty() && !std::ifstream(settings.config_file))
    throw host::DatabaseError(fail + "cannot read the settings file " + settings.config_file);
  mysql_ = Client().init(nullptr);
  if (mysql_ == nullptr) throw host::DatabaseError(fail + "out of memory");
  const unsigned timeout = 10;
  // Options count only between init and real_connect. The timeout is in seconds, and latin1 makes
  // the texts travel as one byte per character.
  Client().options(mysql_, MYSQL_OPT_CONNECT_TIMEOUT, &timeout);
  Client().options(mysql_, MYSQL_SET_CHARSET_NAME, "latin1");
  if (!settings.config_file.empty()) {
    // The file is read during real_connect, its group `zun` included; it fills in what the
    // arguments there leave null.
    Client().options(mysql_, MYSQL_READ_DEFAULT_FILE, settings.config_file.c_str());
    Client().options(mysql_, MYSQL_READ_DEFAULT_GROUP, "zun");
  }
  // No multi-statement flag: a text can hold one statement only.
  if (Client().real_connect(mysql_, OrNull(settings.host), OrNull(settings.user),
                         OrNull(settings.password), database_.c_str(), settings.port,
                         OrNull(settings.socket), 0) == nullptr ||
      Client().autocommit(mysql_, 1) != 0) {
    // The message belongs to the handle, so it is copied before the close. The destructor does not
    // run for a constructor that throws, so the handle has to be closed here.
    const std::string why = Client().error(mysql_);
    Client().close(mysql_);
    mysql_ = nullptr;
    throw host::DatabaseError(fail + why);
  }
}

SqlConnection::~SqlConnection() { Close(); }

// May be called again without effect. The null left behind is what makes Handle refuse the cursors
// that still share this connection.
void SqlConnection::Close() {
  if (mysql_ != nullptr) Client().close(mysql_);
  mysql_ = nullptr;
}

unsigned long SqlConnection::Id() const { return Client().thread_id(Handle()); }

// Cursors reach the connection through here, so a closed one gives a DatabaseError instead of a
// call on a freed handle.
st_mysql* SqlConnection::Handle() const {
  if (mysql_ == nullptr)
    throw host::DatabaseError("the connection to the database " + database_ + " is closed");
  return mysql_;
}

// ---------------------------------------------------------------------------
// Cursor

SqlCursor::SqlCursor(std::shared_ptr<SqlConnection> connection)
    : connection_(std::move(connection)) {
  if (!connection_) throw host::DatabaseError("a cursor needs a connection");
}

// Runs one statement, with `params` bound in order to its question marks, and returns the number
// of rows read, or of rows affected when the statement gives no result set. The rows are all read
// before it returns, so another cursor can then use the same connection.
std::uint64_t SqlCursor::Execute(std::string_view statement,
                                 const std::vector<host::Value>& params) {
  // Cleared first, so that a statement that fails leaves the cursor empty and not on the rows of
  // the one before.
  rows_.clear();
  next_ = 0;
  rowcount_ = 0;
  MYSQL* h = connection_->Handle();
  const std::unique_ptr<MYSQL_STMT, StmtCloser> stmt(Client().stmt_init(h));
  if (!stmt) throw host::DatabaseError(Client().error(h));
  auto fail = [&] {
    throw host::DatabaseError(std::string(Client().stmt_error(stmt.get())) + " (database " +
                              connection_->database() + ")");
  };
  if (Client().stmt_prepare(stmt.get(), statement.data(), statement.size()) != 0) fail();

  const unsigned long nparams = Client().stmt_param_count(stmt.get());
  // The library reads as many bind entries as the statement has marks, without knowing the length
  // of `in`: fewer values would make it read past the end.
  if (nparams != params.size())
    throw host::DatabaseError("the statement takes " + std::to_string(nparams) +
                              " parameters, " + std::to_string(params.size()) + " given");
  // Both vectors have their full size from the start: the binds keep pointers into `ints`, which
  // growing would invalidate.
  std::vector<MYSQL_BIND> in(params.size());
  std::vector<long long> ints(params.size());
  for (std::size_t i = 0; i < params.size(); ++i) {
    const host::Value& v = params[i];
    if (v.IsNone()) {
      in[i].buffer_type = MYSQL_TYPE_NULL;
    } else if (v.IsInt()) {
      ints[i] = v.Int();
      in[i].buffer_type = MYSQL_TYPE_LONGLONG;
      in[i].buffer = &ints[i];
    } else {
      // The text is bound without being copied here, so it must stay in place until the statement
      // has been executed. The library only reads it, which is why the const can be cast away.
      in[i].buffer_type = MYSQL_TYPE_STRING;
      in[i].buffer = const_cast<char*>(v.Text().data());
      in[i].buffer_length = v.Text().size();
    }
  }
  if (!in.empty() && Client().stmt_bind_param(stmt.get(), in.data()) != 0) fail();
  // Has to be set before stmt_store_result, which then computes the longest value of each column;
  // the text buffers below are sized by that.
  const my_bool update_max_length = 1;
  Client().stmt_attr_set(stmt.get(), STMT_ATTR_UPDATE_MAX_LENGTH, &update_max_length);
  if (Client().stmt_execute(stmt.get()) != 0) fail();

  const std::unique_ptr<MYSQL_RES, ResultFreer> meta(Client().stmt_result_metadata(stmt.get()));
  // Without metadata there is no result set, as after an INSERT or a CREATE: only the affected
  // rows are counted.
  if (!meta) {
    rowcount_ = Client().stmt_affected_rows(stmt.get());
    return rowcount_;
  }
  if (Client().stmt_store_result(stmt.get()) != 0) fail();
  const unsigned ncols = Client().num_fields(meta.get());
  const MYSQL_FIELD* fields = Client().fetch_fields(meta.get());
  // The binds point into the vectors that follow, which therefore must not be resized once bound.
  // Every fetch writes into the same buffers.
  std::vector<MYSQL_BIND> out(ncols);
  std::vector<std::string> texts(ncols);
  std::vector<long long> numbers(ncols);
  std::vector<my_bool> nulls(ncols), errors(ncols);
  std::vector<unsigned long> lengths(ncols);
  for (unsigned c = 0; c < ncols; ++c) {
    out[c].is_null = &nulls[c];
    out[c].error = &errors[c];
    out[c].length = &lengths[c];
    if (IsIntegerType(fields[c].type)) {
      out[c].buffer_type = MYSQL_TYPE_LONGLONG;
      out[c].buffer = &numbers[c];
      out[c].is_unsigned = (fields[c].flags & UNSIGNED_FLAG) != 0;
    } else {
      // As wide as the longest value in this result: for el and llum, 4 bytes. A column with only
      // empty or NULL values has 0, and gets one byte so that there is a buffer to bind.
      texts[c].resize(std::max<unsigned long>(fields[c].max_length, 1));
      out[c].buffer_type = MYSQL_TYPE_STRING;
      out[c].buffer = texts[c].data();
      out[c].buffer_length = texts[c].size();
    }
  }
  if (ncols > 0 && Client().stmt_bind_result(stmt.get(), out.data()) != 0) fail();
  for (;;) {
    const int rc = Client().stmt_fetch(stmt.get());
    if (rc == MYSQL_NO_DATA) break;
    // 1 is the library's code for an error. A truncated value is refused as well, so that no cut
    // text passes for a whole one.
    if (rc == 1) fail();
    if (rc == MYSQL_DATA_TRUNCATED)
      throw host::DatabaseError("a value of the result did not fit (database " +
                                connection_->database() + ")");
    // The values are copied out, as the next fetch overwrites the buffers. A text takes only its
    // own length: el in a 4-byte buffer is cut to 2, without what an earlier row left behind it.
    host::Row row;
    for (unsigned c = 0; c < ncols; ++c) {
      if (nulls[c])
        row.Set(fields[c].name, host::Value());
      else if (out[c].buffer_type == MYSQL_TYPE_LONGLONG)
        row.Set(fields[c].name, numbers[c]);
      else
        row.Set(fields[c].name, std::string(texts[c].data(), lengths[c]));
    }
    rows_.push_back(std::move(row));
  }
  rowcount_ = rows_.size();
  return rowcount_;
}

// Hands out a copy and moves on; past the last row, or after a statement without a result set, it
// gives nullopt.
std::optional<host::Row> SqlCursor::FetchOne() {
  if (next_ >= rows_.size()) return std::nullopt;
  return rows_[next_++];
}

// Gives only the rows not yet fetched: of five, after two calls of FetchOne, the last three.
// `next_` never passes the size, so the range is valid even when nothing is left.
std::vector<host::Row> SqlCursor::FetchAll() {
  std::vector<host::Row> rest(rows_.begin() + static_cast<std::ptrdiff_t>(next_), rows_.end());
  next_ = rows_.size();
  return rest;
}

// ---------------------------------------------------------------------------
// Opening, switching and closing

void AbrirBd_() {
  // Read once for the three connections. When one fails, the exception leaves those opened before
  // it in zungl, where CerrarBd_ ends them.
  const SqlSettings settings = SqlSettingsFromEnvironment();
  zungl.bdatd = std::make_shared<SqlConnection>(settings, kBdDiccionarios);
  zungl.curd = std::make_shared<SqlCursor>(zungl.bdatd);
  zungl.bdati = std::make_shared<SqlConnection>(settings, kBdDiccionariosInv);
  zungl.curi = std::make_shared<SqlCursor>(zungl.bdati);
  zungl.bdatp = std::make_shared<SqlConnection>(settings, kBdUsuario);
  zungl.curp = std::make_shared<SqlCursor>(zungl.bdatp);
}

void BdClone_(std::string_view dtr) {
  // Already in this direction, nothing is to be done. CerrarBd_ clears `dtractual` for this
  // reason: otherwise, after a reopening, the same direction would return here with `bdat` and
  // `cur` still null.
  if (dtr == zungl.dtractual) return;
  if (dtr == zungl.dtrvalcas) {
    // The verb-model tables trade places between the directions: the one that is the source here
    // is the target in the other branch. The tables of user and temporary translations take their
    // inverse names, ending in i.
    zungl.bd = zungl.bdi;
    zungl.tbvbmodori = zungl.tbvbmodval;
    zungl.tbvbmodmeta = "vbmodcas";
    zungl.bdat = zungl.bdati;
    zungl.cur = zungl.curi;
    zungl.tbpersonaltrad = "personaltradi";
    zungl.tbtemporaltrad = "temporaltradi";
  } else {
    // Any direction other than `dtrvalcas` is taken as this one.
    zungl.bd = zungl.bdd;
    zungl.tbvbmodori = "vbmodcas";
    zungl.tbvbmodmeta = zungl.tbvbmodval;
    zungl.bdat = zungl.bdatd;
    zungl.cur = zungl.curd;
    zungl.tbpersonaltrad = "personaltrad";
    zungl.tbtemporaltrad = "temporaltrad";
  }
  zungl.dtractual = std::string(dtr);
}

namespace {

// Forgets a connection after ending it, so that a cursor kept elsewhere
// cannot go on using it.
void Soltar(std::shared_ptr<SqlConnection>& c) {
  // Dropping the pointer alone would leave the connection open for as long as a cursor shares it.
  if (c) c->Close();
  c.reset();
}

}  // namespace

void CerrarBd_() {
  // `cur` and `bdat` are second pointers to one direction's cursor and connection, so they are let
  // go along with the originals.
  zungl.cur.reset();
  zungl.curd.reset();
  zungl.curi.reset();
  zungl.bdat.reset();
  Soltar(zungl.bdatd);
  Soltar(zungl.bdati);
  if (!zungl.bda.empty()) {
    zungl.cura.reset();
    Soltar(zungl.bdata);
  }
  zungl.curp.reset();
  Soltar(zungl.bdatp);
  zungl.dtractual.clear();
}

// ---------------------------------------------------------------------------
// In-memory copies

std::vector<std::string> BdMemoria(SqlCursor& cur, const TablasMemoria& tablas) {
  // Every name is checked before any statement is sent.
  SqlCursor columnas(cur.connection());
  // The look-ups use a cursor of their own on the same connection: DATABASE() is then the database
  // that `cur` works in, and a refused name leaves the rows of `cur` as they were.
  for (const auto& [tabla, indices] : tablas) {
    if (!std::ranges::binary_search(kTablasConocidas, std::string_view(tabla)) &&
        tabla != zungl.tbvbmodval)
      throw host::ValueError("not a dictionary table: " + tabla);
    columnas.Execute(
        "SELECT COLUMN_NAME FROM information_schema.COLUMNS "
        "WHERE TABLE_SCHEMA = DATABASE() AND TABLE_NAME = ?",
        {tabla});
    const std::vector<host::Row> presentes = columnas.FetchAll();
    // A table has at least one column, so an empty answer means that there is no such table.
    if (presentes.empty())
      throw host::DatabaseError("the table " + tabla + " does not exist in the database " +
                                cur.connection()->database());
    for (const std::string& col : indices) {
      // MariaDB takes column names without regard to letter case, so the comparison does too.
      const bool conocida = std::ranges::any_of(presentes, [&](const host::Row& r) {
        return IgualSinCaso(r.At("COLUMN_NAME").TextOr(), col);
      });
      if (!conocida) throw host::ValueError("the table " + tabla + " has no column " + col);
    }
  }

  std::vector<std::string> hechas;
  // Holds for this connection's session and for memory tables created afterwards, so it precedes
  // them: each may grow to 30 million bytes.
  cur.Execute("set max_heap_table_size = 30000000");
  for (const auto& [tabla, indices] : tablas) {
    // For regles with one index column the text reads: create the temporary table m_regles with a
    // btree index on it, engine memory, filled by selecting all of regles. Btree is named because
    // memory tables index by hash otherwise, which serves only equality. The copy is seen by this
    // connection alone and goes with it; a second one of the same name on it fails.
    std::string sql = "CREATE temporary TABLE " + Identificador("m_" + tabla) + " (";
    for (std::size_t i = 0; i < indices.size(); ++i) {
      if (i > 0) sql += ",";
      sql += "index using btree(" + Identificador(indices[i]) + ")";
    }
    sql += ") engine = memory select * from " + Identificador(tabla);
    cur.Execute(sql);
    // The original name is returned, without the m_ prefix.
    hechas.push_back(tabla);
  }
  return hechas;
}

// ---------------------------------------------------------------------------
// User dictionaries

void InsPalPersonal(std::string_view pal) {
  // The user's words belong to the user database, whatever the direction,
  // and recognition finds them in the keyed personal table: both must be
  // there before anything is written.
  if (!zungl.bdatp) throw host::DatabaseError("the user database is not open (AbrirBd_)");
  if (zungl.bd_personal_VeuPersonal == nullptr)
    throw host::DatabaseError("the keyed table personal is not open (AbrirBd, BdClone)");
  const std::string palabra(pal);
  SqlCursor c(zungl.bdatp);
  c.Execute("SELECT VeuPersonal FROM personal WHERE VeuPersonal = ?", {palabra});
  // Inserted only when the search found no row, so that adding a word again makes no second one.
  // Autocommit, set on connecting, makes the insert last without a commit.
  if (c.rowcount() == 0) c.Execute("INSERT INTO personal (VeuPersonal) VALUES (?)", {palabra});
  // Stored even when the SQL table already had the word, so that one missing from the keyed table
  // gets there too.
  PutRecord(zungl.bd_personal_VeuPersonal, "of personal words", palabra,
            host::Row{{"VeuPersonal", palabra}});
}

// Writes to the keyed table alone, with no SQL counterpart. The key is `palcas`, so a second
// translation of the same word replaces the first.
void InsPalPersonalTrad(std::string_view palcas, std::string_view palval) {
  PutRecord(zungl.bd_personaltrad_VeuOri, "of user translations", palcas,
            host::Row{{"VeuOri", palcas}, {"VeuMeta", palval}});
}

}  // namespace zungen
