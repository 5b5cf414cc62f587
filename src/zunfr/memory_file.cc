/*
 * Rebuilds a memory file as a whole rather than editing it in place. AddToMemory loads the records
 * into a vector, replaces or inserts entries there, and hands the result to WriteRecords, which
 * fills a new database and renames it over the old one. The vector's order carries through: it
 * comes from the B-tree, is kept by every insertion and is written back unchanged.
 */
#include "zunfr/memory_file.h"

#include <db_cxx.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>

#include "host/errors.h"

namespace zunfr {

namespace fs = std::filesystem;

namespace {

[[noreturn]] void Fail(const std::string& path, std::string_view what, int r) {
  throw host::DatabaseError("sentence memory " + path + ": " + std::string(what) + ": " + DbEnv::strerror(r));
}

bool SamePattern(const Words& a, const Words& b) {
  return std::ranges::equal(a, b, [](const std::string& x, const std::string& y) {
    return std::ranges::equal(x, y, {}, LowerAZ, LowerAZ);
  });
}

// A database handle closed when it goes.
struct Handle {
  // With this flag Berkeley DB calls return error codes instead of throwing, and callers pass them
  // to Fail.
  Db* db = new Db(nullptr, DB_CXX_NO_EXCEPTIONS);
  ~Handle() { db->close(0); delete db; }
};

}  // namespace

std::vector<Record> ReadRecords(const std::string& path) {
  std::vector<Record> out;
  std::error_code ec;
  if (!fs::exists(path, ec)) return out;
  Handle h;
  if (const int r = h.db->open(nullptr, path.c_str(), nullptr, DB_BTREE, DB_RDONLY, 0); r != 0)
    Fail(path, "cannot open", r);
  Dbc* c = nullptr;
  if (const int r = h.db->cursor(nullptr, &c, 0); r != 0) Fail(path, "cannot read", r);
  Dbt k, d;
  int r;
  while ((r = c->get(&k, &d, DB_NEXT)) == 0) {
    out.emplace_back(std::string(static_cast<const char*>(k.get_data()), k.get_size()),
                     std::string(static_cast<const char*>(d.get_data()), d.get_size()));
  }
  c->close();
  if (r != DB_NOTFOUND) Fail(path, "cannot read", r);
  return out;
}

void WriteRecords(const std::string& path, const std::vector<Record>& records) {
  const fs::path target(path);
  std::string temp = (target.parent_path() / ("." + target.filename().string() + ".XXXXXX")).string();
  const int fd = mkstemp(temp.data());
  if (fd < 0) throw host::IOError("cannot write beside " + path + ": " + std::strerror(errno));
  close(fd);
  fs::remove(temp);  // Berkeley DB makes the file itself; the name is ours
  try {
    {
      Handle h;
      // Must precede open. Without duplicates, a put under an existing key would overwrite its
      // record; with them, it goes after the earlier ones.
      h.db->set_flags(DB_DUP);
      if (const int r = h.db->open(nullptr, temp.c_str(), nullptr, DB_BTREE, DB_CREATE | DB_EXCL, 0644); r != 0)
        Fail(path, "cannot write", r);
      for (const auto& [key, data] : records) {
        Dbt k(const_cast<char*>(key.data()), static_cast<u_int32_t>(key.size()));
        Dbt d(const_cast<char*>(data.data()), static_cast<u_int32_t>(data.size()));
        if (const int r = h.db->put(nullptr, &k, &d, 0); r != 0) Fail(path, "cannot write", r);
      }
      // The destructor drops the result of close, so write errors have to surface here, before the
      // rename.
      if (const int r = h.db->sync(0); r != 0) Fail(path, "cannot write", r);
    }
    fs::rename(temp, target);
  } catch (...) {
    // The non-throwing remove keeps a cleanup failure from hiding the original error.
    std::error_code ec;
    fs::remove(temp, ec);
    throw;
  }
}

AddReport AddToMemory(const std::string& path, const std::vector<Entry>& entries) {
  std::vector<Record> records = ReadRecords(path);
  AddReport report;
  for (const Entry& e : entries) {
    Record record{Clavefr(ClaveFrases(e.frori)), RecordText(e)};
    // Equal keys don't prove equal patterns: "tinc 3 gats" and "tinc 5 gats" both give tinc, #,
    // gats, so the full patterns are compared too. A record that doesn't parse never matches and
    // stays in the file.
    const auto same = std::ranges::find_if(records, [&](const Record& r) {
      if (r.first != record.first) return false;
      const std::optional<Entry> stored = ParseRecord(r.second);
      return stored && SamePattern(stored->frori, e.frori);
    });
    if (same != records.end()) {
      *same = std::move(record);
      ++report.replaced;
      continue;
    }
    // After the last entry of the same key, or where the key falls in order.
    const auto after = std::ranges::upper_bound(records, record.first, {}, &Record::first);
    // Inserting at the upper bound keeps the vector sorted, which the next search relies on.
    records.insert(after, std::move(record));
    ++report.added;
  }
  WriteRecords(path, records);
  report.total = static_cast<long>(records.size());
  return report;
}

}  // namespace zunfr
