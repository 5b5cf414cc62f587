// Small table files for tests: a temporary folder and open B-tree files in it.
#pragma once

#include <db_cxx.h>

#include <string>
#include <string_view>

namespace zungen::testing {

// A fresh folder under the system's temporary folder, removed with its
// contents when the object goes.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::string& path() const { return path_; }
  std::string File(std::string_view name) const { return path_ + "/" + std::string(name); }

 private:
  std::string path_;
};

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
