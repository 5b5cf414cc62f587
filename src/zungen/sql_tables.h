// The SQL variant of the tables and the insertions into the user dictionaries.
//
// Besides the keyed table files, the dictionaries can be held on a MariaDB
// (MySQL) server in three databases: vornbd (Spanish to Catalan), vornbdi
// (Catalan to Spanish) and vornbdp (the user's dictionaries).  AbrirBd_ opens
// a connection and a cursor to each, BdClone_ makes one direction's the
// active one, CerrarBd_ drops them all and BdMemoria copies tables into
// in-memory tables of the server.  InsPalPersonal and InsPalPersonalTrad add
// to the user dictionaries.  All failures throw host::DatabaseError (unknown
// table or column names host::ValueError); nothing is caught here.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/value.h"

struct st_mysql;  // the MariaDB client's connection (MYSQL)

namespace zungen {

// Where the server is and who logs in.  Empty texts and port 0 leave the
// choice to the client library (a local server on its default socket).
struct SqlSettings {
  std::string config_file;  // a client option file, read first ([client] and [zun] groups)
  std::string host;
  unsigned port = 0;
  std::string socket;
  std::string user;
  std::string password;
};

// The installation's settings: ZUN_DB_CONFIG (path of an option file),
// ZUN_DB_HOST, ZUN_DB_PORT, ZUN_DB_SOCKET, ZUN_DB_USER, ZUN_DB_PASSWORD.  A
// variable that is set overrides the file.  A port that is not a number fails.
SqlSettings SqlSettingsFromEnvironment();

// One connection to one database, in autocommit mode (every statement that
// succeeds is lasting) with 8-bit texts (latin1, i.e. code page 1252).
class SqlConnection {
 public:
  // Connects; a refused login, an unreachable server or an unknown database
  // fails with a message that names the database and the server's reason.
  SqlConnection(const SqlSettings& settings, std::string_view database);
  ~SqlConnection();
  SqlConnection(const SqlConnection&) = delete;
  SqlConnection& operator=(const SqlConnection&) = delete;

  const std::string& database() const { return database_; }
  bool IsOpen() const { return mysql_ != nullptr; }
  // Ends the connection; later use through any cursor fails.  Harmless twice.
  void Close();
  // The server's id of this connection (its thread id).
  unsigned long Id() const;

 private:
  friend class SqlCursor;
  st_mysql* Handle() const;  // fails when closed

  st_mysql* mysql_ = nullptr;
  std::string database_;
};

// A cursor on a connection whose rows come back as mappings from column name
// to value: integer columns as integers, NULL as none, anything else as text.
class SqlCursor {
 public:
  explicit SqlCursor(std::shared_ptr<SqlConnection> connection);

  // Runs one statement.  Each "?" of the text takes the next of `params`,
  // sent apart from the text (a prepared statement), so no value can change
  // the statement.  The result's rows are kept for the fetches.  Returns the
  // rows in the result, or the rows changed when there is no result.
  std::uint64_t Execute(std::string_view statement, const std::vector<host::Value>& params = {});
  // The next row of the last result, or nothing past its end.
  std::optional<host::Row> FetchOne();
  // The rows of the last result not fetched yet.
  std::vector<host::Row> FetchAll();
  std::uint64_t rowcount() const { return rowcount_; }
  const std::shared_ptr<SqlConnection>& connection() const { return connection_; }

 private:
  std::shared_ptr<SqlConnection> connection_;
  std::vector<host::Row> rows_;
  std::size_t next_ = 0;
  std::uint64_t rowcount_ = 0;
};

// Opens vornbd, vornbdi and vornbdp, in this order, with the installation's
// settings, each with its cursor (bdatd/curd, bdati/curi, bdatp/curp).  A
// failure leaves the connections opened before it in place.
void AbrirBd_();

// Makes `dtr` the active direction of the SQL side: bdat, cur, bd,
// tbvbmodori, tbvbmodmeta, tbpersonaltrad and tbtemporaltrad follow it
// (dtrvalcas: Catalan to Spanish; any other value: Spanish to Catalan), and
// dtractual records it.  Nothing happens when `dtr` is already dtractual.
void BdClone_(std::string_view dtr);

// Drops the cursors and closes the connections (also the host's fourth one
// when bda is not empty), then sets dtractual to "".
void CerrarBd_();

// Tables to copy into memory: each a table name and the columns to index.
using TablasMemoria = std::vector<std::pair<std::string, std::vector<std::string>>>;

// Copies each table into an in-memory temporary table "m_" + name on the
// cursor's connection, with one B-tree index per column given, and returns
// the table names in order.  The names are checked before anything is sent:
// a table must be one of the dictionary tables and each column one of its
// columns on the server, else host::ValueError.
std::vector<std::string> BdMemoria(SqlCursor& cur, const TablasMemoria& tablas);

// Adds `pal` to the user's personal dictionary unless it is there already:
// to the table personal of the user database (bdatp), committed, and to the
// keyed table bd_personal_VeuPersonal that recognition reads.  Needs AbrirBd_
// and the keyed tables open (AbrirBd, BdClone).
void InsPalPersonal(std::string_view pal);

// Stores the user translation palcas -> palval in the keyed user-translation
// table of the active direction (bd_personaltrad_VeuOri), under the key of
// palcas; an earlier translation of the same key is replaced.
void InsPalPersonalTrad(std::string_view palcas, std::string_view palval);

}  // namespace zungen
