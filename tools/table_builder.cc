#include "tools/table_builder.h"

#include <db_cxx.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <memory>
#include <utility>

#include "host/errors.h"

namespace table_builder {
namespace {

[[noreturn]] void Fail(std::string_view source, std::size_t line, std::string_view why) {
  throw host::ValueError(std::string(source) + ":" + std::to_string(line) + ": " + std::string(why));
}

std::string_view Trim(std::string_view s) {
  const std::size_t first = s.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  const std::size_t last = s.find_last_not_of(" \t");
  return s.substr(first, last - first + 1);
}

bool IsName(std::string_view s) {
  if (s.empty()) return false;
  const auto start = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; };
  if (!start(s[0])) return false;
  return std::all_of(s.begin() + 1, s.end(), [&](char c) { return start(c) || (c >= '0' && c <= '9'); });
}

std::optional<long long> ParseNumber(std::string_view s) {
  bool negative = false;
  if (!s.empty() && (s[0] == '-' || s[0] == '+')) {
    negative = s[0] == '-';
    s.remove_prefix(1);
  }
  int base = 10;
  if (s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
    base = 16;
    s.remove_prefix(2);
  }
  unsigned long long magnitude = 0;
  const auto res = std::from_chars(s.data(), s.data() + s.size(), magnitude, base);
  if (s.empty() || res.ec != std::errc() || res.ptr != s.data() + s.size()) return std::nullopt;
  constexpr unsigned long long kMax = 9223372036854775807ULL;
  if (magnitude > kMax + (negative ? 1 : 0)) return std::nullopt;
  return negative ? static_cast<long long>(0 - magnitude) : static_cast<long long>(magnitude);
}

// The page size of every table file.
constexpr std::uint32_t kPageBytes = 1024;

// A B-tree file written under a temporary name beside its own; removed unless
// it was renamed into place.
class PendingFile {
 public:
  PendingFile(std::string path, bool duplicates, std::uint32_t cache_bytes)
      : path_(std::move(path)), temp_(path_ + ".tmp" + std::to_string(::getpid())),
        db_(new Db(nullptr, DB_CXX_NO_EXCEPTIONS)) {
    std::error_code ec;
    std::filesystem::remove(temp_, ec);
    Check(db_->set_cachesize(0, cache_bytes, 1));
    // Every page carries a checksum, which the library verifies as it reads
    // the page: a damaged file is an error, never wrong rows.
    Check(db_->set_flags(DB_CHKSUM | (duplicates ? DB_DUP : 0)));
    // The checksum is taken over the whole page the first time a run reads
    // it, and a look-up reads one leaf page of each tree it searches: small
    // pages spare a short text most of that work (translating 1,000 words
    // read and checked some 5,000 pages of 4,096 bytes, the file system's).
    Check(db_->set_pagesize(kPageBytes));
    Check(db_->open(nullptr, temp_.c_str(), nullptr, DB_BTREE, DB_CREATE | DB_EXCL, 0644));
  }
  ~PendingFile() {
    if (db_ != nullptr) {
      db_->close(0);
      delete db_;
    }
    if (!renamed_) {
      std::error_code ec;
      std::filesystem::remove(temp_, ec);
    }
  }
  PendingFile(const PendingFile&) = delete;
  PendingFile& operator=(const PendingFile&) = delete;

  void Put(std::string_view key, std::string_view data) {
    Dbt k(const_cast<char*>(key.data()), static_cast<u_int32_t>(key.size()));
    Dbt d(const_cast<char*>(data.data()), static_cast<u_int32_t>(data.size()));
    Check(db_->put(nullptr, &k, &d, 0));
  }
  // Writes the file out and closes it.  A full count first, which the
  // library keeps in the file's first page: a reader gets the rows without
  // walking the table (zungen/table_files.h).
  void Finish() {
    void* stat = nullptr;
    Check(db_->stat(nullptr, &stat, 0));
    std::free(stat);
    Db* db = std::exchange(db_, nullptr);
    const int r = db->close(0);
    delete db;
    Check(r);
  }
  void Commit() {
    std::error_code ec;
    std::filesystem::rename(temp_, path_, ec);
    if (ec) throw host::ScriptError("cannot write " + path_ + ": " + ec.message());
    renamed_ = true;
  }

 private:
  void Check(int r) const {
    if (r != 0) throw host::DatabaseError(temp_ + ": " + DbEnv::strerror(r));
  }

  std::string path_;
  std::string temp_;
  Db* db_;
  bool renamed_ = false;
};

struct Record {
  std::string key;
  std::string data;
  std::size_t line;
};

struct IndexEntry {
  std::string key;
  std::size_t record;  // position in the source order
};

}  // namespace

BuildReport BuildTable(const TableSpec& spec, std::string_view text, std::string_view source,
                       const ConstantLookup& constants) {
  if (spec.key.empty()) throw host::ValueError("a table needs at least one key column");
  if (spec.path.empty()) throw host::ValueError("a table needs a file");
  std::set<std::string> paths{spec.path};
  for (const IndexSpec& index : spec.indexes)
    if (!paths.insert(index.path).second) throw host::ValueError("file named twice: " + index.path);

  // Read every row: key text, normalised record text, index keys.
  std::vector<Record> records;
  std::vector<std::vector<IndexEntry>> index_entries(spec.indexes.size());
  std::vector<host::Value> parts(spec.key.size());
  ForEachLine(text, [&](std::string_view line, std::size_t number) {
    host::Row row;
    try {
      row = zungen::ParseRecordText(line, constants);
    } catch (const host::ValueError& e) {
      Fail(source, number, e.what());
    }
    std::size_t given = 0;
    for (; given < spec.key.size(); ++given) {
      const host::Value* v = row.Find(spec.key[given]);
      if (v == nullptr) break;
      parts[given] = *v;
    }
    if (given < spec.key.size() - std::min(spec.optional_key_parts, spec.key.size() - 1) ||
        (given < spec.key.size() &&
         std::any_of(spec.key.begin() + static_cast<std::ptrdiff_t>(given) + 1, spec.key.end(),
                     [&](const std::string& c) { return row.Find(c) != nullptr; })))
      Fail(source, number, "no key column '" + spec.key[given] + "'");
    Record record{{}, zungen::RecordText(row), number};
    try {
      record.key = zungen::Clave(std::span<const host::Value>(parts.data(), given), spec.widths);
    } catch (const host::ScriptError& e) {
      Fail(source, number, e.what());
    }
    for (std::size_t j = 0; j < spec.indexes.size(); ++j) {
      const IndexSpec& index = spec.indexes[j];
      if (index.key_of != nullptr) {
        if (std::optional<std::string> k = index.key_of(record.key, record.data))
          index_entries[j].push_back({std::move(*k), records.size()});
      } else if (const host::Value* v = row.Find(index.column)) {
        try {
          index_entries[j].push_back({zungen::Clave({*v}, index.widths), records.size()});
        } catch (const host::ScriptError& e) {
          Fail(source, number, e.what());
        }
      }
    }
    records.push_back(std::move(record));
  });

  // Key order, rows of one key in source order; only the last row of a key
  // stays when rows may replace each other.
  std::vector<std::size_t> order(records.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  const auto by_key = [&](std::size_t a, std::size_t b) { return records[a].key < records[b].key; };
  if (!std::is_sorted(order.begin(), order.end(), by_key))  // sources often come in key order
    std::stable_sort(order.begin(), order.end(), by_key);
  std::vector<std::size_t> kept;
  kept.reserve(order.size());
  for (std::size_t i = 0; i < order.size(); ++i) {
    const bool last_of_key = i + 1 == order.size() || records[order[i + 1]].key != records[order[i]].key;
    if (!last_of_key && !spec.replace && !spec.duplicates)
      Fail(source, records[order[i + 1]].line,
           "key already given on line " + std::to_string(records[order[i]].line));
    if (last_of_key || spec.duplicates) kept.push_back(order[i]);
  }
  // The rank of each kept row in key order; a replaced row has none.
  constexpr std::size_t kReplaced = static_cast<std::size_t>(-1);
  std::vector<std::size_t> rank(records.size(), kReplaced);
  for (std::size_t i = 0; i < kept.size(); ++i) rank[kept[i]] = i;

  BuildReport report;
  std::vector<PendingFile*> files;
  PendingFile primary(spec.path, spec.duplicates, spec.cache_bytes);
  for (const std::size_t r : kept) primary.Put(records[r].key, records[r].data);
  report.records = kept.size();
  primary.Finish();
  files.push_back(&primary);

  // Index entries sorted by their key, the rows of one key in primary key order.
  std::vector<std::unique_ptr<PendingFile>> index_files;
  for (std::size_t j = 0; j < spec.indexes.size(); ++j) {
    std::vector<IndexEntry>& entries = index_entries[j];
    std::erase_if(entries, [&](const IndexEntry& e) { return rank[e.record] == kReplaced; });
    std::sort(entries.begin(), entries.end(), [&](const IndexEntry& a, const IndexEntry& b) {
      if (a.key != b.key) return a.key < b.key;
      return rank[a.record] < rank[b.record];
    });
    auto file = std::make_unique<PendingFile>(spec.indexes[j].path, /*duplicates=*/true, spec.cache_bytes);
    for (const IndexEntry& e : entries) file->Put(e.key, records[e.record].key);
    file->Finish();
    report.index_entries.push_back(entries.size());
    files.push_back(file.get());
    index_files.push_back(std::move(file));
  }
  for (PendingFile* file : files) file->Commit();
  return report;
}

BuildReport BuildTableFromFile(const TableSpec& spec, const std::string& input_path,
                               const ConstantLookup& constants) {
  return BuildTable(spec, ReadFile(input_path), input_path, constants);
}

Constants ParseConstants(std::string_view text, std::string_view source) {
  Constants constants;
  ForEachLine(text, [&](std::string_view line, std::size_t number) {
    const std::size_t eq = line.find('=');
    if (eq == std::string_view::npos) Fail(source, number, "NAME=VALUE expected");
    const std::string_view name = Trim(line.substr(0, eq));
    if (!IsName(name) || name == "None" || name == "True" || name == "False")
      Fail(source, number, "not a constant name: '" + std::string(name) + "'");
    const std::optional<long long> value = ParseNumber(Trim(line.substr(eq + 1)));
    if (!value) Fail(source, number, "not a whole number: '" + std::string(Trim(line.substr(eq + 1))) + "'");
    if (!constants.emplace(std::string(name), *value).second)
      Fail(source, number, "constant given twice: " + std::string(name));
  });
  return constants;
}

Constants ReadConstants(const std::string& path) { return ParseConstants(ReadFile(path), path); }

ConstantLookup LookupIn(const Constants& constants) {
  return [&constants](std::string_view name) -> std::optional<long long> {
    const auto it = constants.find(name);
    if (it == constants.end()) return std::nullopt;
    return it->second;
  };
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) throw host::ScriptError("cannot read " + path);
  std::string content(static_cast<std::size_t>(in.tellg()), '\0');
  in.seekg(0);
  if (!in.read(content.data(), static_cast<std::streamsize>(content.size())))
    throw host::ScriptError("cannot read " + path);
  return content;
}

}  // namespace table_builder
