/*
 * Opens, fills and closes Berkeley DB B-tree files for tests, letting the library's exceptions
 * through except in the destructor.
 */
#include "test_tables.h"


#include <stdexcept>

namespace zungen::testing {

Table::Table(const std::string& path, bool duplicates, unsigned cache_bytes) : db_(new Db(nullptr, 0)) {
  try {
    if (cache_bytes != 0) db_->set_cachesize(0, cache_bytes, 1);
    if (duplicates) db_->set_flags(DB_DUP);
    db_->open(nullptr, path.c_str(), nullptr, DB_BTREE, DB_CREATE, 0644);
  } catch (...) {
    // No destructor runs for a constructor that throws, so the handle is closed and deleted here.
    db_->close(0);
    delete db_;
    throw;
  }
}

Table::~Table() {
  try {
    Close();
  } catch (...) {
  }
  delete db_;
}

void Table::Close() {
  // get_DB() is null once closed, so the destructor can follow an explicit Close().
  if (db_->get_DB() != nullptr) db_->close(0);
}

void PutRaw(Db* db, std::string_view key, std::string_view data) {
  std::string k(key), d(data);
  Dbt kt(k.data(), static_cast<u_int32_t>(k.size()));
  Dbt dt(d.data(), static_cast<u_int32_t>(d.size()));
  db->put(nullptr, &kt, &dt, 0);
}

}  // namespace zungen::testing
