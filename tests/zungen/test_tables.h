// Small table files for tests: open B-tree files in a temporary folder
// (temp_dir.h).
#pragma once

#include <db_cxx.h>

#include <string>
#include <string_view>

namespace zungen::testing {

// An open B-tree file, created when missing; closed when the object goes.
// Declare it before the record sets that read it.  A cache size of 0 keeps
// the library's default.
class Table {
 public:
  explicit Table(const std::string& path, bool duplicates = false, unsigned cache_bytes = 0);
  ~Table();
  Table(const Table&) = delete;
  Table& operator=(const Table&) = delete;

  Db* get() { return db_; }
  operator Db*() { return db_; }
  // Closes the file; the handle object stays until the Table goes.
  void Close();

 private:
  Db* db_;
};

// Stores `data` under `key` as they are, bypassing the key and record texts.
void PutRaw(Db* db, std::string_view key, std::string_view data);

}  // namespace zungen::testing
