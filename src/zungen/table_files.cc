#include "zungen/table_files.h"

#include <db_cxx.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <span>
#include <sstream>
#include <tuple>
#include <utility>
#include <vector>

#include "host/errors.h"
#include "host/vbfunctions.h"
#include "host/zungl.h"
#include "zungen/catalog.h"
#include "zungen/record_text.h"
#include "zungen/rset.h"

namespace zungen {

void TableUnreadable(const std::string& path, int code) {
  throw host::DamagedTable("dictionary table " + path + " cannot be read (" + TableFault(code) +
                           "): build the dictionary tables again");
}

namespace {

namespace fs = std::filesystem;

// The library's file ids are 20 bytes.
constexpr std::size_t kFileIdBytes = DB_FILE_ID_LEN;

// A small cache: only the first pages of a table are read.
constexpr std::uint32_t kInspectCacheBytes = 64 * 1024;

void DropLibraryMessage(const DbEnv*, const char*, const char*) {}

std::string Hex(const std::uint8_t* bytes, std::size_t n) {
  constexpr char kDigits[] = "0123456789abcdef";
  std::string out(2 * n, '0');
  for (std::size_t i = 0; i < n; ++i) {
    out[2 * i] = kDigits[bytes[i] >> 4];
    out[2 * i + 1] = kDigits[bytes[i] & 15];
  }
  return out;
}


// A table file opened read-only for a look at it, closed when it goes.
class ReadOnlyTable {
 public:
  explicit ReadOnlyTable(const std::string& path) : path_(path), db_(std::make_unique<Db>(nullptr, 0)) {
    try {
      db_->set_errcall(DropLibraryMessage);
      db_->set_cachesize(0, kInspectCacheBytes, 1);
      db_->open(nullptr, path.c_str(), nullptr, DB_UNKNOWN, DB_RDONLY, 0);
      DBTYPE type = DB_UNKNOWN;
      db_->get_type(&type);
      if (type != DB_BTREE) throw DbException(EINVAL);
    } catch (const DbException& e) {
      Close();
      if (e.get_errno() == ENOENT) throw host::IOError("dictionary table " + path + " not found");
      TableUnreadable(path, e.get_errno());
    }
  }
  ~ReadOnlyTable() { Close(); }
  ReadOnlyTable(const ReadOnlyTable&) = delete;
  ReadOnlyTable& operator=(const ReadOnlyTable&) = delete;

  Db* get() { return db_.get(); }
  const std::string& path() const { return path_; }

 private:
  void Close() noexcept {
    try {
      if (db_ && db_->get_DB() != nullptr) db_->close(0);
    } catch (const DbException&) {
    }
  }

  std::string path_;
  std::unique_ptr<Db> db_;
};

std::uint64_t CountRows(Db* db, const std::string& path, bool walk) {
  void* raw = nullptr;
  try {
    db->stat(nullptr, &raw, walk ? 0 : DB_FAST_STAT);
  } catch (const DbException& e) {
    TableUnreadable(path, e.get_errno());
  }
  const std::uint64_t rows = static_cast<DB_BTREE_STAT*>(raw)->bt_ndata;
  std::free(raw);
  return rows;
}

bool HoldsNoRow(Db* db, const std::string& path) {
  Dbc* cursor = nullptr;
  Dbt key, data;
  int r = 0;
  try {
    db->cursor(nullptr, &cursor, 0);
    r = cursor->get(&key, &data, DB_FIRST);
    cursor->close();
  } catch (const DbException& e) {
    TableUnreadable(path, e.get_errno());
  }
  return r == DB_NOTFOUND;
}

// The library's id of the open table file `db`, in hexadecimal, and whether
// its pages carry checksums.
std::pair<std::string, bool> IdOf(Db* db, const std::string& path) {
  std::uint8_t id[kFileIdBytes] = {};
  std::uint32_t flags = 0;
  try {
    db->get_mpf()->get_fileid(id);
    db->get_flags(&flags);
  } catch (const DbException& e) {
    TableUnreadable(path, e.get_errno());
  }
  return {Hex(id, kFileIdBytes), (flags & DB_CHKSUM) != 0};
}

[[noreturn]] void BadLine(const std::string& file, std::size_t line, std::string_view why) {
  throw host::ValueError(file + ":" + std::to_string(line) + ": " + std::string(why));
}

template <typename T>
bool ParseNumber(std::string_view s, T& out) {
  const auto res = std::from_chars(s.data(), s.data() + s.size(), out);
  return !s.empty() && res.ec == std::errc() && res.ptr == s.data() + s.size();
}

std::vector<std::string_view> Fields(std::string_view line) {
  std::vector<std::string_view> fields;
  fields.reserve(4);  // a line of the manifest holds four at most: one allocation a line
  std::size_t at = 0;
  while (true) {
    at = line.find_first_not_of(' ', at);
    if (at == std::string_view::npos) return fields;
    const std::size_t end = std::min(line.find(' ', at), line.size());
    fields.push_back(line.substr(at, end - at));
    at = end;
  }
}

// The digits a file id is written in (Hex): 0-9 and a-f.
bool IsLowerHex(std::string_view s) {
  return std::ranges::all_of(s, [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

// The whole text of the file at `path`, read with plain calls and no
// stream; nullopt when it cannot be opened or a read fails, which
// `read_failed` tells apart.  The set's small text files are read so at
// each start.
std::optional<std::string> FileText(const std::string& path, bool* read_failed = nullptr) {
  if (read_failed != nullptr) *read_failed = false;
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  std::string text;
  bool failed = false;
  for (std::array<char, 4096> buffer;;) {
    const ssize_t n = ::read(fd, buffer.data(), buffer.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      failed = n < 0;
      break;
    }
    text.append(buffer.data(), static_cast<std::size_t>(n));
  }
  ::close(fd);
  if (failed) {
    if (read_failed != nullptr) *read_failed = true;
    return std::nullopt;
  }
  return text;
}

// Gives `take` each line of `text` with its number, from 1, without its
// line end; false from `take` stops.
template <typename Take>
void EachLine(std::string_view text, Take take) {
  std::size_t at = 0;
  for (std::size_t number = 1; at < text.size(); ++number) {
    const std::size_t eol = std::min(text.find('\n', at), text.size());
    const std::string_view line = text.substr(at, eol - at);
    at = eol + 1;
    if (!take(line, number)) return;
  }
}

bool IsUserTable(std::string_view file) { return file.starts_with("p_"); }

// The word-form tables of a set whose forms LongestWord counts, and their
// column.
struct FormTable {
  std::string_view table;
  std::string_view column;
};
constexpr FormTable kFormTables[] = {{"oriflex_IdOriFlex", "VeuOri"}, {"metaflex_IdMetaFlex", "Veu"}};

Db* Handle(char set, std::string_view table) {
  const std::string name = std::string(1, set) + "_" + std::string(table);
  for (const TableEntry& e : kTables)
    if (e.name == name) return host::zungl.*e.handle;
  return nullptr;
}

bool IsOpen(Db* db) { return db != nullptr && db->get_DB() != nullptr; }

}  // namespace

LongestEndings MeasureEndings(Db* termin) {
  LongestEndings longest{};
  Dbc* c = nullptr;
  try {
    termin->cursor(nullptr, &c, 0);
    Dbt key, data;
    data.set_flags(DB_DBT_PARTIAL);  // only the keys are wanted
    for (std::uint32_t flags = DB_FIRST; c->get(&key, &data, flags) == 0; flags = DB_NEXT_NODUP) {
      std::string_view ending(static_cast<const char*>(key.get_data()), key.get_size());
      while (!ending.empty() && ending.back() == ' ') ending.remove_suffix(1);
      if (ending.empty() || ending.size() > 255) continue;
      unsigned char& n = longest[static_cast<unsigned char>(host::LCaseChar(ending.back()))];
      n = std::max(n, static_cast<unsigned char>(ending.size()));
    }
    c->close();
  } catch (const DbException& e) {
    if (c != nullptr) c->close();
    throw host::DamagedTable("the verb endings cannot be read (" + TableFault(e.get_errno()) + ")");
  }
  return longest;
}

void WriteVerbEndings(const std::string& folder) {
  std::vector<std::string> files;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (entry.is_regular_file() && name.ends_with("_Termin.db")) files.push_back(name);
  }
  std::ranges::sort(files);
  std::ostringstream text;
  text << "# The longest verb ending that ends in each letter (hexadecimal), by ending\n"
          "# index and the id of the file measured.\n";
  for (const std::string& name : files) {
    ReadOnlyTable table((fs::path(folder) / name).string());
    text << name << " " << IdOf(table.get(), table.path()).first;
    const LongestEndings longest = MeasureEndings(table.get());
    for (std::size_t c = 0; c < longest.size(); ++c) {
      const auto letter = static_cast<std::uint8_t>(c);
      if (longest[c] != 0) text << " " << Hex(&letter, 1) << ":" << int{longest[c]};
    }
    text << "\n";
  }
  const fs::path target = fs::path(folder) / kVerbEndingsFile;
  const fs::path temp = fs::path(folder) / (std::string(kVerbEndingsFile) + ".tmp");
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out << text.str();
    out.close();
    if (!out) throw host::IOError(temp.string() + ": cannot write");
  }
  fs::rename(temp, target);
}

std::optional<std::pair<std::string, std::string>> TableFileAndId(Db* db) {
  const char* file = nullptr;
  const char* database = nullptr;
  try {
    if (db == nullptr) return std::nullopt;
    db->get_dbname(&file, &database);
    if (file == nullptr) return std::nullopt;
    // The file's name is what follows the last slash of its path, as the
    // tables are opened by paths that end in their file's name.
    const std::string_view path(file);
    const std::size_t slash = path.rfind('/');
    return std::pair{std::string(slash == std::string_view::npos ? path : path.substr(slash + 1)),
                     IdOf(db, file).first};
  } catch (const DbException&) {
    return std::nullopt;
  } catch (const host::DamagedTable&) {
    return std::nullopt;
  }
}

std::optional<LongestEndings> ReadLongestEndings(Db* termin) {
  const char* file = nullptr;
  const char* database = nullptr;
  try {
    termin->get_dbname(&file, &database);
  } catch (const DbException&) {
    return std::nullopt;
  }
  if (file == nullptr) return std::nullopt;
  // The file of endings beside the table's, named and found by cutting the
  // table's path at its last slash.
  const std::string path(file);
  const std::size_t slash = path.rfind('/');
  const std::string_view name = std::string_view(path).substr(slash == std::string::npos ? 0 : slash + 1);
  const std::optional<std::string> text =
      FileText(path.substr(0, slash == std::string::npos ? 0 : slash + 1) + std::string(kVerbEndingsFile));
  if (!text) return std::nullopt;
  std::optional<LongestEndings> found;
  EachLine(*text, [&](std::string_view line, std::size_t) {
    const std::vector<std::string_view> f = Fields(line);
    if (f.size() < 2 || f[0] != name) return true;
    if (f[1] != IdOf(termin, path).first) return false;
    LongestEndings longest{};
    for (std::size_t i = 2; i < f.size(); ++i) {
      unsigned letter = 0, n = 0;
      const std::string_view x = f[i];
      if (x.size() < 4 || x[2] != ':') return false;
      const auto a = std::from_chars(x.data(), x.data() + 2, letter, 16);
      if (a.ec != std::errc() || a.ptr != x.data() + 2) return false;
      if (!ParseNumber(x.substr(3), n) || n == 0 || n > 255) return false;
      longest[letter] = static_cast<unsigned char>(n);
    }
    found = longest;
    return false;
  });
  return found;
}

namespace {

// The file `file` is a dictionary table of either set whose name after the
// set's letter is one of the sorted `names` (d_metaflex_Veu.db).
bool NamedIn(std::span<const std::string_view> names, std::string_view file) {
  if (file.size() < 2 || (file[0] != 'd' && file[0] != 'i') || file[1] != '_' || !file.ends_with(".db")) return false;
  file.remove_prefix(2);
  file.remove_suffix(3);
  return std::ranges::binary_search(names, file);
}

// The id of the table at `path`, and every key of it with its data, in the
// table's order.
struct TableContents {
  std::string id;
  std::vector<std::pair<std::string, std::string>> pairs;
};

TableContents KeysAndData(const std::string& path) {
  ReadOnlyTable table(path);
  TableContents contents;
  auto& pairs = contents.pairs;
  Dbc* c = nullptr;
  try {
    table.get()->cursor(nullptr, &c, 0);
    Dbt key, data;
    for (std::uint32_t flags = DB_FIRST; c->get(&key, &data, flags) == 0; flags = DB_NEXT)
      pairs.emplace_back(std::string(static_cast<const char*>(key.get_data()), key.get_size()),
                         std::string(static_cast<const char*>(data.get_data()), data.get_size()));
    c->close();
  } catch (const DbException& e) {
    if (c != nullptr) c->close();
    TableUnreadable(path, e.get_errno());
  }
  contents.id = IdOf(table.get(), path).first;
  return contents;
}

// Writes beside each table of `folder` named in `names` the list that
// `list_of` makes of it, under the table's name with `extension`: a list of
// an earlier build is removed first, and a table whose list is "" gets none.
template <typename ListOf>
void WriteListsBeside(const std::string& folder, std::span<const std::string_view> names,
                      std::string_view extension, ListOf list_of) {
  std::vector<fs::path> files;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder))
    if (entry.is_regular_file() && NamedIn(names, entry.path().filename().string())) files.push_back(entry.path());
  std::ranges::sort(files);
  for (const fs::path& file : files) {
    const fs::path target = fs::path(file).replace_extension(extension);
    std::error_code ec;
    fs::remove(target, ec);
    const std::string text = list_of(file.string());
    if (text.empty()) continue;
    const fs::path temp = fs::path(target).concat(".tmp");
    {
      std::ofstream out(temp, std::ios::binary | std::ios::trunc);
      out << text;
      out.close();
      if (!out) throw host::IOError(temp.string() + ": cannot write");
    }
    fs::rename(temp, target);
  }
}

// A list file beside a table mapped into memory: its bytes, and the fields
// of its first line with the place after that line.  `base` is null when
// the file is missing, empty or cannot be mapped.
struct MappedList {
  void* base = nullptr;
  std::size_t bytes = 0;
  std::vector<std::string_view> header;
  std::size_t body = 0;
};

// The path of the list file beside the table file `table`: its path with
// the file's extension replaced by `extension`, as a path's
// replace_extension makes it, written without a path object: the lists of
// a set are found at the first question of each table.
std::string ListFileBeside(const std::string& table, std::string_view extension) {
  const std::size_t slash = table.rfind('/');
  const std::size_t name = slash == std::string::npos ? 0 : slash + 1;
  const std::size_t dot = table.rfind('.');
  // A dot that opens the file's name starts no extension, nor do those of
  // the name "..".
  const bool has_extension =
      dot != std::string::npos && dot > name && table.compare(name, std::string::npos, "..") != 0;
  std::string out = table.substr(0, has_extension ? dot : table.size());
  out += extension;
  return out;
}

MappedList MapListFile(const std::string& file) {
  MappedList m;
  const int fd = open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return m;
  struct stat st {};
  void* base = MAP_FAILED;
  if (fstat(fd, &st) == 0 && st.st_size > 0)
    base = mmap(nullptr, static_cast<std::size_t>(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
  close(fd);
  if (base == MAP_FAILED) return m;
  m.base = base;
  m.bytes = static_cast<std::size_t>(st.st_size);
  const std::string_view text(static_cast<const char*>(base), m.bytes);
  const std::size_t eol = text.find('\n');
  if (eol == std::string_view::npos) return m;  // no header: no fields
  m.header = Fields(text.substr(0, eol));
  m.body = eol + 1;
  return m;
}

// The id a list's header names is that of the open table `table`, whose
// file is `path`: the list is of this build of the table.
bool OfThisBuild(Db* table, const std::string& path, std::string_view id) {
  try {
    return id == IdOf(table, path).first;
  } catch (const host::DamagedTable&) {
    return false;
  }
}

// Four bytes of `n`, lowest first.
void AppendFourBytes(std::string& out, std::uint32_t n) {
  for (int i = 0; i < 4; ++i) out += static_cast<char>((n >> (8 * i)) & 0xff);
}


// The indexes that get a key list, by their name after the set's letter.
constexpr std::string_view kKeyListed[] = {"metabas_IdOri",   "metaflex_Veu",    "oriflex_VeuOri",
                                           "vbmodcas_Termin", "vbmodval_Termin", "vbmodvalv_Termin"};
static_assert(std::ranges::is_sorted(kKeyListed));

// The bytes that the first and the last key of `list` begin with alike, and
// so every key between them.
std::size_t SharedBeginning(const IndexKeys& list) {
  if (list.count == 0) return 0;
  const std::size_t stride = list.width + list.row_width;
  const char* first = list.keys;
  const char* last = list.keys + (list.count - 1) * stride;
  std::size_t n = 0;
  while (n < list.width && first[n] == last[n]) ++n;
  return n;
}

// A list whose keys share `shared` bytes has places of the two bytes after
// them (zungen's ListedPlace): it has keys, two bytes follow, and a place
// plus one fits four bytes.
bool HasPairPlaces(const IndexKeys& list, std::size_t shared) {
  return list.count > 0 && list.width >= shared + 2 && list.count < UINT32_MAX;
}

// The most places a list file holds after its entries.
constexpr std::size_t kMostWrittenPlaces = std::size_t{1} << 20;

// The places of a list of `count` entries at `keys`, each its key in
// `width` bytes and `row_width` bytes after it, as the list file holds them
// after its entries (host::Zungl::KeyList::written_places): for each of the
// `digits` bytes read after the beginning the keys share, 256 bytes, 1 for
// each byte value that a key holds there and 0 for the others, then the
// places, four bytes each; "" when the list has none.  As many bytes are
// read as the places of them are not too many, four at most.  A search then
// reads among the keys that begin as the text does, or reads its place.
std::string WrittenPlacesOf(const char* keys, std::size_t count, std::size_t width, std::size_t row_width,
                            std::size_t& digits) {
  IndexKeys list;
  list.keys = keys;
  list.count = count;
  list.width = width;
  list.row_width = row_width;
  const std::size_t shared = SharedBeginning(list);
  if (count == 0 || count >= UINT32_MAX || width <= shared) return "";
  const std::size_t stride = width + row_width;
  const auto byte_at = [&](std::size_t at, std::size_t i) {
    return static_cast<unsigned char>(keys[at * stride + shared + i]);
  };
  constexpr std::size_t kMost = IndexKeys::kMostPlaceDigits;
  std::array<std::array<bool, 256>, kMost> held{};
  const std::size_t most = std::min(kMost, width - shared);
  for (std::size_t at = 0; at < count; ++at)
    for (std::size_t i = 0; i < most; ++i) held[i][byte_at(at, i)] = true;
  std::array<std::size_t, kMost> bases{};
  std::size_t numbers = 1;  // the product of the bases of the digits read
  digits = 0;
  while (digits < most) {
    const auto base = static_cast<std::size_t>(std::ranges::count(held[digits], true));
    if (numbers * base + 1 > kMostWrittenPlaces) break;
    bases[digits++] = base;
    numbers *= base;
  }
  if (digits == 0) return "";
  std::array<std::array<std::size_t, 256>, kMost> rank{};
  for (std::size_t i = 0; i < digits; ++i)
    for (std::size_t b = 1; b < 256; ++b) rank[i][b] = rank[i][b - 1] + (held[i][b - 1] ? 1 : 0);
  const auto number_at = [&](std::size_t at) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < digits; ++i) n = n * bases[i] + rank[i][byte_at(at, i)];
    return n;
  };
  std::string text;
  text.reserve(256 * digits + (numbers + 1) * 4);
  for (std::size_t i = 0; i < digits; ++i)
    for (const bool h : held[i]) text += h ? '\1' : '\0';
  std::size_t at = 0;
  for (std::size_t n = 0; n <= numbers; ++n) {
    while (at < count && number_at(at) < n) ++at;
    AppendFourBytes(text, static_cast<std::uint32_t>(at + 1));
  }
  return text;
}

// The beginning that the keys of `list` share, and the places of the bytes
// after it: those the list file holds at `written` (null: none), read in
// `digits` bytes, else room for those of two bytes, pages mapped empty,
// which the system fills with zeros only where a search first writes.  The
// places written must be as many as the file holds from `written` to `end`;
// false when they are not.
bool NoteSharedBeginning(IndexKeys& list, const char* written, const char* end, std::size_t digits) {
  list.shared = SharedBeginning(list);
  if (written != nullptr) {
    if (list.count == 0 || list.count >= UINT32_MAX || digits == 0 || digits > IndexKeys::kMostPlaceDigits ||
        list.width < list.shared + digits || static_cast<std::size_t>(end - written) < 256 * digits)
      return false;
    std::size_t numbers = 1;
    for (std::size_t i = 0; i < digits; ++i) {
      std::size_t base = 0;
      for (std::size_t b = 0; b < 256; ++b) {
        const bool held = written[256 * i + b] != 0;
        list.codes[i][b] = static_cast<std::uint16_t>(2 * base + (held ? 1 : 0));
        base += held ? 1 : 0;
      }
      if (base == 0) return false;
      list.bases[i] = base;
      numbers *= base;
      if (numbers + 1 > kMostWrittenPlaces) return false;
    }
    if (static_cast<std::size_t>(end - written) != 256 * digits + (numbers + 1) * 4) return false;
    list.written_places = written + 256 * digits;
    list.digits = digits;
    return true;
  }
  if (!HasPairPlaces(list, list.shared)) return true;
  void* places = mmap(nullptr, IndexKeys::kPairs * sizeof(std::uint32_t), PROT_READ | PROT_WRITE,
                      MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (places != MAP_FAILED) list.pair_places = static_cast<std::uint32_t*>(places);
  return true;
}

// The key list of the index at `path` as WriteIndexKeys writes it; "" when
// it gets none (a key holds a NUL byte or is wider than a list is read at,
// or the entries are not read in key order).
std::string KeyListOf(const std::string& path) {
  const TableContents table = KeysAndData(path);
  const std::vector<std::pair<std::string, std::string>>& entries = table.pairs;  // key, row key
  std::size_t width = 1, row_width = 1;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const auto& [key, row] = entries[i];
    if (key.find('\0') != std::string::npos || row.find('\0') != std::string::npos) return "";
    if (i > 0 && key < entries[i - 1].first) return "";
    width = std::max(width, key.size());
    row_width = std::max(row_width, row.size());
  }
  if (width > host::Zungl::kMaxListedKeyWidth) return "";
  std::string body;
  body.reserve(entries.size() * (width + row_width));
  for (const auto& [key, row] : entries) {
    body += key;
    body.append(width - key.size(), '\0');
    body += row;
    body.append(row_width - row.size(), '\0');
  }
  std::size_t digits = 0;
  const std::string places = WrittenPlacesOf(body.data(), entries.size(), width, row_width, digits);
  std::string text = "keys " + table.id + " " + std::to_string(width) + " " + std::to_string(row_width) + " " +
                     std::to_string(entries.size()) +
                     (places.empty() ? "" : " places " + std::to_string(digits)) + "\n";
  text.reserve(text.size() + body.size() + places.size());
  text += body;
  text += places;
  return text;
}

std::string KeyListPath(const std::string& index) { return ListFileBeside(index, kIndexKeysExtension); }


void UnmapPairPlaces(IndexKeys& list) {
  if (list.pair_places != nullptr) munmap(list.pair_places, IndexKeys::kPairs * sizeof(std::uint32_t));
}

}  // namespace

void WriteIndexKeys(const std::string& folder) { WriteListsBeside(folder, kKeyListed, kIndexKeysExtension, KeyListOf); }

IndexKeys MapIndexKeys(Db* index, const std::string& path) {
  IndexKeys list;
  const MappedList m = MapListFile(KeyListPath(path));
  if (m.base == nullptr) return list;
  list.mapped = m.base;
  list.mapped_bytes = m.bytes;
  const std::vector<std::string_view>& f = m.header;
  std::size_t width = 0, row_width = 0, count = 0;
  // The places after the entries, which a list of an earlier build lacks.
  std::size_t digits = 0;
  const bool places = f.size() == 7 && f[5] == "places" && ParseNumber(f[6], digits);
  const bool read = (f.size() == 5 || places) && f[0] == "keys" && ParseNumber(f[2], width) &&
                    ParseNumber(f[3], row_width) && ParseNumber(f[4], count) && width > 0 &&
                    width <= host::Zungl::kMaxListedKeyWidth && row_width > 0 && OfThisBuild(index, path, f[1]);
  const std::size_t stride = width + row_width;
  const std::size_t body = read ? m.bytes - m.body : 0;
  const std::size_t entries = count * stride;
  if (!read || (places ? body < entries : body != entries) || count > body / stride) {
    UnmapIndexKeys(list);
    return list;
  }
  list.keys = static_cast<const char*>(m.base) + m.body;
  list.count = count;
  list.width = width;
  list.row_width = row_width;
  const char* const end = list.keys + body;
  if (!NoteSharedBeginning(list, places ? list.keys + entries : nullptr, end, digits)) UnmapIndexKeys(list);
  return list;
}

void UnmapIndexKeys(IndexKeys& list) {
  if (list.mapped != nullptr) munmap(list.mapped, list.mapped_bytes);
  UnmapPairPlaces(list);
  list = IndexKeys{};
}

namespace {

// The tables that get a row list, by their name after the set's letter.
constexpr std::string_view kRowListed[] = {"frfetes_IdOri",         "metabas_IdMeta",        "metaflex_IdMetaFlex",
                                           "motserr_VeuErr",        "oriflex_IdOriFlex",     "padubt_PaClau",
                                           "pron_VeuPos",           "pronerr_VeuPos",        "regles_PaClauRegla",
                                           "vbmodcas_ModelPersona", "vbmodval_ModelPersona", "vbmodvalv_ModelPersona"};
static_assert(std::ranges::is_sorted(kRowListed));

// The row list of the table at `path` as WriteRowLists writes it; "" when it
// gets none (a key holds a NUL byte or is wider than a list is read at, the
// rows are not read in key order, or their texts do not fit the places).
std::string RowListOf(const std::string& path) {
  const TableContents table = KeysAndData(path);
  const std::vector<std::pair<std::string, std::string>>& rows = table.pairs;  // key, record text
  std::size_t width = 1, bytes = 0;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const std::string& key = rows[i].first;
    if (key.find('\0') != std::string::npos) return "";
    if (i > 0 && key < rows[i - 1].first) return "";
    width = std::max(width, key.size());
    bytes += rows[i].second.size();
  }
  if (width > host::Zungl::kMaxListedKeyWidth || bytes > UINT32_MAX) return "";
  std::string entries;
  entries.reserve(rows.size() * (width + 8));
  std::uint32_t place = 0;
  for (const auto& [key, data] : rows) {
    entries += key;
    entries.append(width - key.size(), '\0');
    AppendFourBytes(entries, place);
    AppendFourBytes(entries, static_cast<std::uint32_t>(data.size()));
    place += static_cast<std::uint32_t>(data.size());
  }
  std::size_t digits = 0;
  const std::string places = WrittenPlacesOf(entries.data(), rows.size(), width, 8, digits);
  std::string text = "rows " + table.id + " " + std::to_string(width) + " " + std::to_string(rows.size()) + " " +
                     std::to_string(bytes) + (places.empty() ? "" : " places " + std::to_string(digits)) + "\n";
  text.reserve(text.size() + entries.size() + bytes + places.size());
  text += entries;
  for (const auto& row : rows) text += row.second;
  text += places;
  return text;
}

std::string RowListPath(const std::string& table) { return ListFileBeside(table, kRowListExtension); }

// The tables that get a column list, by their name after the set's letter:
// the set phrases, whose columns kPhraseListColumns each word's first sight
// reads.
constexpr std::string_view kColumnListed[] = {"frfetes_IdOri"};

// The bytes of a column list of each row before its columns, and of each
// column.
constexpr std::size_t kRowStateBytes = 4;
constexpr std::size_t kColumnBytes = 12;

// Eight bytes of `n`, lowest first.
void AppendEightBytes(std::string& out, std::uint64_t n) {
  for (int i = 0; i < 8; ++i) out += static_cast<char>((n >> (8 * i)) & 0xff);
}

std::uint64_t EightBytesAt(const char* p) {
  return FourBytesAt(p) | (std::uint64_t{FourBytesAt(p + 4)} << 32);
}

// The column list of the table at `path` as WriteRowLists writes it; "" when
// its texts do not fit the places.
std::string ColumnListOf(const std::string& path) {
  const TableContents table = KeysAndData(path);
  std::string rows, texts;
  std::array<ValueView, std::size(kPhraseListColumns)> views;
  for (const auto& [key, data] : table.pairs) {
    bool reads = true;
    try {
      ReadRecordColumnViews(data, kPhraseListColumns, views);
    } catch (const host::ValueError&) {
      reads = false;
    }
    AppendFourBytes(rows, reads ? 1 : 0);
    for (const ValueView& v : views) {
      AppendFourBytes(rows, reads ? static_cast<std::uint32_t>(v.kind) : 0);
      if (reads && v.kind == ValueView::Kind::kText) {
        if (texts.size() + v.text.size() > UINT32_MAX) return "";
        AppendFourBytes(rows, static_cast<std::uint32_t>(texts.size()));
        AppendFourBytes(rows, static_cast<std::uint32_t>(v.text.size()));
        texts += v.text;
      } else {
        AppendEightBytes(rows, reads && v.kind == ValueView::Kind::kInt ? static_cast<std::uint64_t>(v.number) : 0);
      }
    }
  }
  std::string text = "columns " + table.id + " " + std::to_string(table.pairs.size()) + " " +
                     std::to_string(texts.size());
  for (const std::string_view name : kPhraseListColumns) text += " " + std::string(name);
  text += "\n";
  text.reserve(text.size() + rows.size() + texts.size());
  text += rows;
  text += texts;
  return text;
}

std::string ColumnListPath(const std::string& table) { return ListFileBeside(table, kColumnListExtension); }

// Maps the column list of the table whose file is `path` into `list`, whose
// rows it must be of; `list.columns` stays null when there is none, it is
// of another build of the file or another count of rows, or it does not
// read.
void MapColumnList(Db* table, const std::string& path, RowList& list) {
  const MappedList m = MapListFile(ColumnListPath(path));
  if (m.base == nullptr) return;
  const std::vector<std::string_view>& f = m.header;
  std::size_t count = 0, bytes = 0;
  const bool read = f.size() > 4 && f[0] == "columns" && ParseNumber(f[2], count) && ParseNumber(f[3], bytes) &&
                    count == list.entries.count && OfThisBuild(table, path, f[1]);
  const std::size_t stride = kRowStateBytes + (f.size() > 4 ? f.size() - 4 : 0) * kColumnBytes;
  const std::size_t body = read ? m.bytes - m.body : 0;
  if (!read || body < bytes || body - bytes != count * stride) {
    munmap(m.base, m.bytes);
    return;
  }
  list.columns_mapped = m.base;
  list.columns_mapped_bytes = m.bytes;
  list.column_names.assign(f.begin() + 4, f.end());
  list.columns = static_cast<const char*>(m.base) + m.body;
  list.column_texts = list.columns + count * stride;
  list.column_text_bytes = bytes;
}

}  // namespace

void WriteRowLists(const std::string& folder) {
  WriteListsBeside(folder, kRowListed, kRowListExtension, RowListOf);
  WriteListsBeside(folder, kColumnListed, kColumnListExtension, ColumnListOf);
}

RowList MapRowList(Db* table, const std::string& path) {
  RowList list;
  const MappedList m = MapListFile(RowListPath(path));
  if (m.base == nullptr) return list;
  list.entries.mapped = m.base;
  list.entries.mapped_bytes = m.bytes;
  const std::vector<std::string_view>& f = m.header;
  std::size_t width = 0, count = 0, bytes = 0;
  // The places after the texts, which a list of an earlier build lacks.
  std::size_t digits = 0;
  const bool places = f.size() == 7 && f[5] == "places" && ParseNumber(f[6], digits);
  const bool read = (f.size() == 5 || places) && f[0] == "rows" && ParseNumber(f[2], width) &&
                    ParseNumber(f[3], count) && ParseNumber(f[4], bytes) && width > 0 &&
                    width <= host::Zungl::kMaxListedKeyWidth && OfThisBuild(table, path, f[1]);
  const std::size_t stride = width + 8;
  const std::size_t body = read ? m.bytes - m.body : 0;
  const std::size_t entries = count * stride;
  if (!read || count > body / stride || body - entries < bytes || (!places && body - entries != bytes)) {
    UnmapRowList(list);
    return list;
  }
  list.entries.keys = static_cast<const char*>(m.base) + m.body;
  list.entries.count = count;
  list.entries.width = width;
  list.entries.row_width = 8;
  const char* const end = list.entries.keys + body;
  if (!NoteSharedBeginning(list.entries, places ? list.entries.keys + entries + bytes : nullptr, end, digits)) {
    UnmapRowList(list);
    return list;
  }
  list.texts = list.entries.keys + entries;
  list.text_bytes = bytes;
  MapColumnList(table, path, list);
  return list;
}

void UnmapRowList(RowList& list) {
  if (list.entries.mapped != nullptr) munmap(list.entries.mapped, list.entries.mapped_bytes);
  if (list.columns_mapped != nullptr) munmap(list.columns_mapped, list.columns_mapped_bytes);
  UnmapPairPlaces(list.entries);
  list = RowList{};
}

std::optional<std::string_view> ListedRowText(const RowList& list, std::size_t at) {
  const char* place = list.entries.keys + at * (list.entries.width + 8) + list.entries.width;
  const std::uint64_t begin = FourBytesAt(place), length = FourBytesAt(place + 4);
  if (begin + length > list.text_bytes) return std::nullopt;
  return std::string_view(list.texts + begin, length);
}

namespace {

// The bytes of row `at` of the column list of `list`.
const char* ListedColumnsAt(const RowList& list, std::size_t at) {
  return list.columns + at * (kRowStateBytes + list.column_names.size() * kColumnBytes);
}

}  // namespace

bool ListedColumnsInPlace(const RowList& list, std::size_t at) {
  const char* p = ListedColumnsAt(list, at) + kRowStateBytes;
  for (std::size_t i = 0; i < list.column_names.size(); ++i, p += kColumnBytes) {
    const std::uint32_t kind = FourBytesAt(p);
    if (kind > static_cast<std::uint32_t>(ValueView::Kind::kText)) return false;
    if (kind != static_cast<std::uint32_t>(ValueView::Kind::kText)) continue;
    const std::uint64_t begin = FourBytesAt(p + 4), length = FourBytesAt(p + 8);
    if (begin + length > list.column_text_bytes) return false;
  }
  return true;
}

bool ListedRowColumns(const RowList& list, std::size_t at, std::span<ValueView> views) {
  const char* p = ListedColumnsAt(list, at);
  if (FourBytesAt(p) != 1) return false;
  p += kRowStateBytes;
  for (std::size_t i = 0; i < list.column_names.size(); ++i, p += kColumnBytes) {
    ValueView& v = views[i];
    v.kind = static_cast<ValueView::Kind>(FourBytesAt(p));
    v.number = 0;
    v.text = {};
    if (v.kind == ValueView::Kind::kText) {
      v.text = std::string_view(list.column_texts + FourBytesAt(p + 4), FourBytesAt(p + 8));
    } else if (v.kind == ValueView::Kind::kInt) {
      v.number = static_cast<std::int64_t>(EightBytesAt(p + 4));
    }
  }
  return true;
}

TableFacts InspectTable(const std::string& path, bool count) {
  ReadOnlyTable table(path);
  TableFacts facts;
  std::error_code ec;
  facts.bytes = fs::file_size(path, ec);
  std::tie(facts.id, facts.checksums) = IdOf(table.get(), path);
  facts.rows = CountRows(table.get(), path, count);
  facts.empty = HoldsNoRow(table.get(), path);
  return facts;
}

void CheckOpenedTable(Db* db, const std::string& path, const host::Zungl::TableCheck& check) {
  if (check.listed) {
    const TableFacts built{check.rows, check.bytes, check.id};
    TableFacts now{.bytes = check.bytes, .id = IdOf(db, path).first};
    if (now.id == built.id) now.rows = CountRows(db, path, /*walk=*/false);
    if (const std::string why = Mismatch(path, built, now); !why.empty())
      throw host::DamagedTable(why + ": build the dictionary tables again");
  }
  if (check.holds_rows && HoldsNoRow(db, path))
    throw host::ScriptError("dictionary table " + path + " holds no row: build the dictionary tables again");
}

std::optional<Manifest> ReadManifest(const std::string& folder) {
  // The file is read whole, its lines cut from the text read, with no stream:
  // it is read at every start, before the first word.
  std::string path = folder;
  if (!path.empty() && path.back() != '/') path += '/';
  path += kManifestFile;
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return std::nullopt;
  bool read_failed = false;
  const std::optional<std::string> text = FileText(path, &read_failed);
  if (!text) throw host::IOError(path + (read_failed ? ": read error" : ": cannot read"));
  Manifest m;
  EachLine(*text, [&](std::string_view line, std::size_t number) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    const std::vector<std::string_view> f = Fields(line);
    if (f.empty() || f[0].starts_with('#')) return true;
    if (f[0] == "version") {
      if (f.size() != 2) BadLine(path, number, "version VERSION expected");
      m.version = std::string(f[1]);
    } else if (f[0] == "longest") {
      std::size_t n = 0;
      if (f.size() != 3 || (f[1] != "d" && f[1] != "i") || !ParseNumber(f[2], n))
        BadLine(path, number, "longest d|i CHARACTERS expected");
      m.longest[f[1][0]] = n;
    } else {
      TableFacts t;
      if (f.size() != 4 || !f[0].ends_with(".db") || !ParseNumber(f[1], t.rows) || !ParseNumber(f[2], t.bytes) ||
          f[3].size() != 2 * kFileIdBytes || !IsLowerHex(f[3]))
        BadLine(path, number, "FILE.db ROWS BYTES ID expected");
      t.id = std::string(f[3]);
      t.checksums = true;
      t.empty = t.rows == 0;
      if (!m.tables.emplace(std::string(f[0]), std::move(t)).second)
        BadLine(path, number, std::string(f[0]) + " is listed twice");
    }
    return true;
  });
  return m;
}

Manifest WriteManifest(const std::string& folder, std::string_view version) {
  Manifest m;
  m.version = std::string(version);
  std::vector<std::string> files;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (entry.is_regular_file() && name.ends_with(".db") && !IsUserTable(name)) files.push_back(name);
  }
  std::ranges::sort(files);
  for (const std::string& name : files) {
    const std::string path = (fs::path(folder) / name).string();
    TableFacts facts = InspectTable(path, /*count=*/true);
    if (!facts.checksums) throw host::ValueError(path + ": its pages carry no checksums; build it again");
    if (InspectTable(path).rows != facts.rows)
      throw host::ValueError(path + ": its first page does not hold its row count; build it again");
    m.tables.emplace(name, std::move(facts));
  }
  for (const char set : {'d', 'i'}) {
    std::size_t longest = 0;
    for (const FormTable& t : kFormTables) {
      const fs::path path = fs::path(folder) / (std::string(1, set) + "_" + std::string(t.table) + ".db");
      std::error_code ec;
      if (!fs::exists(path, ec)) continue;
      ReadOnlyTable table(path.string());
      longest = std::max(longest, LongestText(table.get(), t.column));
    }
    m.longest[set] = longest;
  }

  std::ostringstream text;
  text << "# The table files of this dictionary set as they were built: rows, bytes\n"
          "# and the file's id.  zun checks each file it opens against its line.\n";
  text << "version " << (m.version.empty() ? "-" : m.version) << "\n";
  for (const auto& [set, n] : m.longest) text << "longest " << set << " " << n << "\n";
  for (const auto& [name, t] : m.tables) text << name << " " << t.rows << " " << t.bytes << " " << t.id << "\n";
  const fs::path target = fs::path(folder) / kManifestFile;
  const fs::path temp = fs::path(folder) / (std::string(kManifestFile) + ".tmp");
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out << text.str();
    out.close();
    if (!out) throw host::IOError(temp.string() + ": cannot write");
  }
  fs::rename(temp, target);
  WriteVerbEndings(folder);
  WriteIndexKeys(folder);
  WriteRowLists(folder);
  return m;
}

std::string Mismatch(std::string_view file, const TableFacts& built, const TableFacts& now) {
  const std::string name(file);
  if (now.bytes != built.bytes)
    return "dictionary table " + name + " has " + std::to_string(now.bytes) + " bytes where the set's manifest has " +
           std::to_string(built.bytes) + ": it is damaged, cut short or another table";
  if (now.id != built.id)
    return "dictionary table " + name + " is not the file the set was built with (another table, or one of another "
           "build, in its place)";
  if (now.rows != built.rows)
    return "dictionary table " + name + " has " + std::to_string(now.rows) + " rows where the set's manifest has " +
           std::to_string(built.rows);
  return "";
}

std::size_t LongestText(Db* db, std::string_view column) {
  std::size_t longest = 0;
  RSet rs(db);
  for (rs.MoveFirst(); !rs.eof; rs.MoveNext()) {
    const host::Value* v = rs.f.Find(column);
    if (v != nullptr && v->IsText()) longest = std::max(longest, v->Text().size());
  }
  return longest;
}

namespace {

// Gives `take` the key and the record text of each row of the open table
// `db`, in the table's order, many rows read at a time.
void EachRow(Db* db, const std::function<void(std::string_view, std::string_view)>& take) {
  if (db == nullptr) throw host::AttributeError("no table to open a cursor on");
  if (!IsOpen(db)) throw host::DatabaseError("the table is closed");
  Dbc* opened = nullptr;
  int r;
  try {
    r = db->cursor(nullptr, &opened, 0);
  } catch (const DbException& e) {
    ThrowDamaged(db, e.get_errno());
  }
  if (r != 0) ThrowDamaged(db, r);
  const std::unique_ptr<Dbc, void (*)(Dbc*)> cursor(opened, [](Dbc* c) {
    try {
      c->close();
    } catch (const DbException&) {
      // A cursor that does not close is gone either way.
    }
  });
  // Room for the rows of a page at least, grown for a row that needs more.
  u_int32_t page = 0;
  db->get_pagesize(&page);
  std::size_t room = (std::max<std::size_t>(page, 4096) + 1023) / 1024 * 1024;
  std::unique_ptr<char[]> rows = std::make_unique_for_overwrite<char[]>(room);
  for (std::uint32_t flags = DB_FIRST;;) {
    Dbt key;
    Dbt data(rows.get(), static_cast<u_int32_t>(room));
    data.set_ulen(static_cast<u_int32_t>(room));
    data.set_flags(DB_DBT_USERMEM);
    try {
      r = cursor->get(&key, &data, flags | DB_MULTIPLE_KEY);
    } catch (const DbException& e) {
      r = e.get_errno();
      if (r != DB_BUFFER_SMALL) ThrowDamaged(db, r);
    }
    if (r == DB_BUFFER_SMALL) {  // the cursor stays where it stood
      room = (std::max<std::size_t>(data.get_size(), room * 2) + 1023) / 1024 * 1024;
      rows = std::make_unique_for_overwrite<char[]>(room);
      continue;
    }
    if (r == DB_NOTFOUND || r == DB_KEYEMPTY) return;
    if (r != 0) ThrowDamaged(db, r);
    DbMultipleKeyDataIterator read(data);
    for (Dbt k, row; read.next(k, row);)
      take({static_cast<const char*>(k.get_data()), k.get_size()}, {static_cast<const char*>(row.get_data()), row.get_size()});
    flags = DB_NEXT;
  }
}

}  // namespace

void EachText(Db* db, std::string_view column, const std::function<void(std::string_view)>& take) {
  const std::string_view columns[] = {column};
  ValueView value[1];
  EachRow(db, [&](std::string_view, std::string_view row) {
    ReadRecordColumnViews(row, columns, value);
    if (value[0].kind == ValueView::Kind::kText) take(value[0].text);
  });
}

bool EachLeadingKeyText(Db* db, const std::function<void(std::string_view)>& take) {
  bool whole = true;
  // The text part of the last key given, blanks and all: a key that begins
  // with the same part has the same text, told without the blanks cut.
  std::array<char, kKeyTextWidth> last;
  bool taken = false;
  const auto each = [&](std::string_view key) {
    // A text that fills its part of the key may have been cut there.
    if (!whole || key.size() < kKeyTextWidth || key[kKeyTextWidth - 1] != ' ') {
      whole = false;
      return;
    }
    if (taken && std::memcmp(key.data(), last.data(), kKeyTextWidth) == 0) return;
    std::memcpy(last.data(), key.data(), kKeyTextWidth);
    taken = true;
    // The blanks after a text, short as most are, are cut eight at a time.
    constexpr std::uint64_t kBlanks = 0x2020202020202020ull;
    std::size_t n = kKeyTextWidth;
    for (std::uint64_t word; n >= sizeof word; n -= sizeof word) {
      std::memcpy(&word, key.data() + n - sizeof word, sizeof word);
      if (word != kBlanks) break;
    }
    while (n > 0 && key[n - 1] == ' ') --n;
    take(key.substr(0, n));
  };
  // The set's row list of the table gives the keys without the table read.
  if (const host::Zungl::KeyList* listed = ListedTableKeys(db)) {
    for (std::size_t at = 0; at < listed->count; ++at) each(ListedKeyAt(*listed, at));
    return whole;
  }
  EachRow(db, [&each](std::string_view key, std::string_view) { each(key); });
  return whole;
}

void NoteLongestWord(char set, std::size_t dictionary) {
  std::size_t longest = dictionary;
  const std::string_view user_tables[] = {set == 'i' ? "personaltradi_VeuOri" : "personaltrad_VeuOri",
                                          set == 'i' ? "temporaltradi_VeuOri" : "temporaltrad_VeuOri"};
  for (const std::string_view t : user_tables)
    if (Db* db = Handle('p', t); IsOpen(db)) longest = std::max(longest, LongestText(db, "VeuOri"));
  host::zungl.longest_word[set] = longest;
}

std::size_t LongestWord() {
  host::Zungl& z = host::zungl;
  const char set = z.dtractual == z.dtrvalcas ? 'i' : 'd';
  if (const auto it = z.longest_word.find(set); it != z.longest_word.end()) return it->second;
  std::size_t dictionary = 0;
  for (const FormTable& t : kFormTables)
    if (Db* db = Handle(set, t.table); IsOpen(db)) dictionary = std::max(dictionary, LongestText(db, t.column));
  NoteLongestWord(set, dictionary);
  return z.longest_word[set];
}

}  // namespace zungen
