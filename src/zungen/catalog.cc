#include "zungen/catalog.h"

#include <db_cxx.h>
#include <immintrin.h>
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <optional>
#include <string>

#include "host/errors.h"
#include "host/text.h"
#include "zungen/kept_rset.h"
#include "zungen/rset.h"
#include "zungen/table_files.h"

namespace zungen {

std::optional<std::string> IdxVeuOri(std::string_view, std::string_view pData) {
  return ColumnKey(pData, "VeuOri");
}
std::optional<std::string> IdxIdOri(std::string_view, std::string_view pData) {
  return ColumnKey(pData, "IdOri");
}
std::optional<std::string> IdxVeu(std::string_view, std::string_view pData) {
  return ColumnKey(pData, "Veu");
}
std::optional<std::string> IdxIdSin(std::string_view, std::string_view pData) {
  return ColumnKey(pData, "IdSin");
}
std::optional<std::string> IdxIdDoblSem(std::string_view, std::string_view pData) {
  return ColumnKey(pData, "IdDoblSem");
}
std::optional<std::string> IdxTermin(std::string_view, std::string_view pData) {
  return ColumnKey(pData, "Termin", Widths{kTerminWidth});
}

std::optional<Widths> TableEntry::KeyWidths() const {
  if (!HasWidths()) return std::nullopt;
  Widths w;
  for (std::size_t i = 0; i < columns.size() && !columns[i].empty(); ++i) w.push_back(widths[i]);
  return w;
}

namespace {
using enum TableRole;
}  // namespace

// The set, table and key of a row, its file name and its two zungl members.
#define ZUNGEN_TABLE(set, table, key) \
  #set[0], #table, #key, #set "_" #table "_" #key, &host::Zungl::bd_##set##_##table##_##key, \
      &host::Zungl::tb_##set##_##table##_##key

// Cache sizes, row keys and secondary indexes of the dictionary tables.  The
// `i_` set gives most of its smaller tables 50,000 bytes; the user tables keep
// the library's default cache.
constexpr std::array<TableEntry, kTableCount> kTables{{
    // Spanish to Catalan.
    {ZUNGEN_TABLE(d, oriflex, IdOriFlex), kPrimary, -1, nullptr, 5'000'000, {"IdOri", "Flexio"}, {}},
    {ZUNGEN_TABLE(d, oriflex, VeuOri), kSecondary, 0, IdxVeuOri, 5'000'000, {"VeuOri"}, {}},
    {ZUNGEN_TABLE(d, metabas, IdMeta), kPrimary, -1, nullptr, 5'000'000, {"IdMeta"}, {}},
    {ZUNGEN_TABLE(d, metabas, IdOri), kSecondary, 2, IdxIdOri, 5'000'000, {"IdOri"}, {}},
    {ZUNGEN_TABLE(d, metaflex, IdMetaFlex), kPrimary, -1, nullptr, 5'000'000, {"IdMeta", "Flexio"}, {}},
    {ZUNGEN_TABLE(d, metaflex, Veu), kSecondary, 4, IdxVeu, 5'000'000, {"Veu"}, {}},
    {ZUNGEN_TABLE(d, metasin, IdMeta), kPrimary, -1, nullptr, 1'000'000, {"IdMeta"}, {}},
    {ZUNGEN_TABLE(d, metasin, IdSin), kSecondary, 6, IdxIdSin, 500'000, {"IdSin"}, {}},
    {ZUNGEN_TABLE(d, metadoblsem, IdMeta), kPrimary, -1, nullptr, 500'000, {"IdMeta"}, {}},
    {ZUNGEN_TABLE(d, metadoblsem, IdDoblSem), kSecondary, 8, IdxIdDoblSem, 100'000, {"IdDoblSem"}, {}},
    {ZUNGEN_TABLE(d, motserr, VeuErr), kOnlyKey, -1, nullptr, 50'000, {"VeuErr"}, {}},
    {ZUNGEN_TABLE(d, sepsil, IdMetaFlex), kOnlyKey, -1, nullptr, 50'000, {"IdMeta", "Flexio"}, {}},
    {ZUNGEN_TABLE(d, pron, VeuPos), kOnlyKey, -1, nullptr, 100'000, {"Veu", "Pos"}, {}},
    {ZUNGEN_TABLE(d, pronerr, VeuPos), kOnlyKey, -1, nullptr, 500'000, {"Veu", "Pos"}, {}},
    {ZUNGEN_TABLE(d, frfetes, IdOri), kOnlyKey, -1, nullptr, 1'000'000, {"IdOri"}, {}, true},
    {ZUNGEN_TABLE(d, vbmodcas, ModelPersona), kPrimary, -1, nullptr, 5'000'000, {"Model", "Persona"}, {kModelWidth, kPersonaWidth}},
    {ZUNGEN_TABLE(d, vbmodcas, Termin), kSecondary, 15, IdxTermin, 5'000'000, {"Termin"}, {kTerminWidth}},
    {ZUNGEN_TABLE(d, vbmodval, ModelPersona), kPrimary, -1, nullptr, 1'000'000, {"Model", "Persona"}, {kModelWidth, kPersonaWidth}},
    {ZUNGEN_TABLE(d, vbmodval, Termin), kSecondary, 17, IdxTermin, 1'000'000, {"Termin"}, {kTerminWidth}},
    {ZUNGEN_TABLE(d, padubt, PaClau), kOnlyKey, -1, nullptr, 1'000'000, {"PaClau"}, {}},
    {ZUNGEN_TABLE(d, pacorrec, PaClauRegla), kOnlyKey, -1, nullptr, 1'000'000, {"PaClau", "Regla"}, {}},
    {ZUNGEN_TABLE(d, padubtaquest, PaClau), kOnlyKey, -1, nullptr, 1'000'000, {"PaClau"}, {}},
    {ZUNGEN_TABLE(d, regles, PaClauRegla), kOnlyKey, -1, nullptr, 100'000, {"PaClau", "Regla"}, {}},
    {ZUNGEN_TABLE(d, vbdubt, PaClau), kOnlyKey, -1, nullptr, 500'000, {"PaClau"}, {}},
    // Catalan to Spanish.
    {ZUNGEN_TABLE(i, oriflex, IdOriFlex), kPrimary, -1, nullptr, 5'000'000, {"IdOri", "Flexio"}, {}},
    {ZUNGEN_TABLE(i, oriflex, VeuOri), kSecondary, 24, IdxVeuOri, 5'000'000, {"VeuOri"}, {}},
    {ZUNGEN_TABLE(i, metabas, IdMeta), kPrimary, -1, nullptr, 5'000'000, {"IdMeta"}, {}},
    {ZUNGEN_TABLE(i, metabas, IdOri), kSecondary, 26, IdxIdOri, 5'000'000, {"IdOri"}, {}},
    {ZUNGEN_TABLE(i, metaflex, IdMetaFlex), kPrimary, -1, nullptr, 5'000'000, {"IdMeta", "Flexio"}, {}},
    {ZUNGEN_TABLE(i, metaflex, Veu), kSecondary, 28, IdxVeu, 5'000'000, {"Veu"}, {}},
    {ZUNGEN_TABLE(i, metasin, IdMeta), kPrimary, -1, nullptr, 50'000, {"IdMeta"}, {}},
    {ZUNGEN_TABLE(i, metasin, IdSin), kSecondary, 30, IdxIdSin, 50'000, {"IdSin"}, {}},
    {ZUNGEN_TABLE(i, metadoblsem, IdMeta), kPrimary, -1, nullptr, 50'000, {"IdMeta"}, {}},
    {ZUNGEN_TABLE(i, metadoblsem, IdDoblSem), kSecondary, 32, IdxIdDoblSem, 50'000, {"IdDoblSem"}, {}},
    {ZUNGEN_TABLE(i, motserr, VeuErr), kOnlyKey, -1, nullptr, 50'000, {"VeuErr"}, {}},
    {ZUNGEN_TABLE(i, sepsil, IdMetaFlex), kOnlyKey, -1, nullptr, 50'000, {"IdMeta", "Flexio"}, {}},
    {ZUNGEN_TABLE(i, pron, VeuPos), kOnlyKey, -1, nullptr, 100'000, {"Veu", "Pos"}, {}},
    {ZUNGEN_TABLE(i, pronerr, VeuPos), kOnlyKey, -1, nullptr, 500'000, {"Veu", "Pos"}, {}},
    {ZUNGEN_TABLE(i, frfetes, IdOri), kOnlyKey, -1, nullptr, 1'000'000, {"IdOri"}, {}, true},
    {ZUNGEN_TABLE(i, padubt, PaClau), kOnlyKey, -1, nullptr, 1'000'000, {"PaClau"}, {}},
    {ZUNGEN_TABLE(i, pacorrec, PaClauRegla), kOnlyKey, -1, nullptr, 50'000, {"PaClau", "Regla"}, {}},
    {ZUNGEN_TABLE(i, padubtaquest, PaClau), kOnlyKey, -1, nullptr, 50'000, {"PaClau"}, {}},
    {ZUNGEN_TABLE(i, regles, PaClauRegla), kOnlyKey, -1, nullptr, 50'000, {"PaClau", "Regla"}, {}},
    {ZUNGEN_TABLE(i, vbdubt, PaClau), kOnlyKey, -1, nullptr, 500'000, {"PaClau"}, {}},
    // The user's tables.
    {ZUNGEN_TABLE(p, personal, VeuPersonal), kOnlyKey, -1, nullptr, 0, {"VeuPersonal"}, {}},
    {ZUNGEN_TABLE(p, personaltrad, VeuOri), kOnlyKey, -1, nullptr, 0, {"VeuOri"}, {}},
    {ZUNGEN_TABLE(p, personaltradi, VeuOri), kOnlyKey, -1, nullptr, 0, {"VeuOri"}, {}},
    {ZUNGEN_TABLE(p, temporal, VeuTemporal), kOnlyKey, -1, nullptr, 0, {"VeuTemporal"}, {}},
    {ZUNGEN_TABLE(p, temporaltrad, VeuOri), kOnlyKey, -1, nullptr, 0, {"VeuOri"}, {}},
    {ZUNGEN_TABLE(p, temporaltradi, VeuOri), kOnlyKey, -1, nullptr, 0, {"VeuOri"}, {}},
}};

#undef ZUNGEN_TABLE

namespace {

// The page checksum taken 32 bytes at a time: after k blocks of 32 bytes
// the sum is the sum of each byte times 33 to the power of the bytes after
// it, so 32 lanes each keep the bytes of their place in the blocks (every
// block multiplies them by 33^32), and the end weighs lane j by 33^(31-j).
// The bytes after the last whole block go one at a time.
constexpr std::size_t kChecksumLanes = 32;

constexpr std::uint32_t PowerOf33(std::size_t e) {
  std::uint32_t p = 1;
  while (e-- > 0) p *= 33;
  return p;
}

constexpr std::array<std::uint32_t, kChecksumLanes> kLaneWeights = [] {
  std::array<std::uint32_t, kChecksumLanes> w{};
  for (std::size_t j = 0; j < kChecksumLanes; ++j) w[j] = PowerOf33(kChecksumLanes - 1 - j);
  return w;
}();

std::uint32_t ChecksumByBytes(const unsigned char* p, std::size_t n, std::uint32_t h) {
  for (std::size_t i = 0; i < n; ++i) h = h * 33 + p[i];
  return h;
}

__attribute__((target("avx2"))) __m256i EightBytes(const unsigned char* p) {
  return _mm256_cvtepu8_epi32(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(p)));
}

__attribute__((target("avx2"))) __m256i EightWeights(std::size_t lane) {
  return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(kLaneWeights.data() + lane));
}

__attribute__((target("avx2"))) std::uint32_t ChecksumByBlocks(const unsigned char* p, std::size_t n) {
  const __m256i step = _mm256_set1_epi32(static_cast<int>(PowerOf33(kChecksumLanes)));
  __m256i a0 = _mm256_setzero_si256(), a1 = a0, a2 = a0, a3 = a0;
  const unsigned char* const blocks_end = p + n / kChecksumLanes * kChecksumLanes;
  for (; p != blocks_end; p += kChecksumLanes) {
    a0 = _mm256_add_epi32(_mm256_mullo_epi32(a0, step), EightBytes(p));
    a1 = _mm256_add_epi32(_mm256_mullo_epi32(a1, step), EightBytes(p + 8));
    a2 = _mm256_add_epi32(_mm256_mullo_epi32(a2, step), EightBytes(p + 16));
    a3 = _mm256_add_epi32(_mm256_mullo_epi32(a3, step), EightBytes(p + 24));
  }
  const __m256i s = _mm256_add_epi32(
      _mm256_add_epi32(_mm256_mullo_epi32(a0, EightWeights(0)), _mm256_mullo_epi32(a1, EightWeights(8))),
      _mm256_add_epi32(_mm256_mullo_epi32(a2, EightWeights(16)), _mm256_mullo_epi32(a3, EightWeights(24))));
  __m128i q = _mm_add_epi32(_mm256_castsi256_si128(s), _mm256_extracti128_si256(s, 1));
  q = _mm_add_epi32(q, _mm_shuffle_epi32(q, 0x4e));
  q = _mm_add_epi32(q, _mm_shuffle_epi32(q, 0xb1));
  return ChecksumByBytes(p, n % kChecksumLanes, static_cast<std::uint32_t>(_mm_cvtsi128_si32(q)));
}

}  // namespace

int KeyOrder(std::string_view a, std::string_view b) {
  const std::size_t common = std::min(a.size(), b.size());
  std::size_t i = 0;
  if constexpr (std::endian::native == std::endian::little) {
    // The lowest byte of a word is the first in memory: the lowest bit in
    // which two words differ is in their first byte that differs.
    for (; i + 8 <= common; i += 8) {
      std::uint64_t x = 0, y = 0;
      std::memcpy(&x, a.data() + i, 8);
      std::memcpy(&y, b.data() + i, 8);
      if (x != y) {
        i += static_cast<std::size_t>(std::countr_zero(x ^ y)) / 8;
        return static_cast<unsigned char>(a[i]) - static_cast<unsigned char>(b[i]);
      }
    }
  }
  for (; i < common; ++i)
    if (a[i] != b[i]) return static_cast<unsigned char>(a[i]) - static_cast<unsigned char>(b[i]);
  return static_cast<int>(static_cast<std::uint32_t>(a.size()) - static_cast<std::uint32_t>(b.size()));
}

std::uint32_t PageChecksum(const void* data, std::size_t size) {
  const auto* p = static_cast<const unsigned char*>(data);
  if (__builtin_cpu_supports("avx2")) return ChecksumByBlocks(p, size);
  return ChecksumByBytes(p, size, 0);
}

namespace {

constexpr bool WellFormed() {
  std::size_t secondaries = 0;
  for (std::size_t i = 0; i < kTables.size(); ++i) {
    const TableEntry& e = kTables[i];
    if ((e.role == kSecondary) != (e.callback != nullptr)) return false;
    if ((e.set == 'p') != (e.cache == 0)) return false;
    if (e.role != kSecondary) {
      if (e.primary != -1) return false;
      continue;
    }
    ++secondaries;
    // A secondary is opened after its primary, of the same set and table, and
    // is keyed by its callback's one column.
    if (e.primary < 0 || static_cast<std::size_t>(e.primary) >= i) return false;
    const TableEntry& p = kTables[static_cast<std::size_t>(e.primary)];
    if (p.role != kPrimary || p.set != e.set || p.table != e.table) return false;
    if (!e.columns[1].empty()) return false;
  }
  return secondaries == 12;
}
static_assert(WellFormed());

constexpr std::size_t CountSet(char set) {
  return static_cast<std::size_t>(std::ranges::count(kTables, set, &TableEntry::set));
}
static_assert(CountSet('d') == 24 && CountSet('i') == 20 && CountSet('p') == 6);

constexpr std::uint64_t CacheOfSet(char set) {
  std::uint64_t total = 0;
  for (const TableEntry& e : kTables)
    if (e.set == set) total += e.cache;
  return total;
}
static_assert(CacheOfSet('d') == 49'400'000 && CacheOfSet('i') == 33'550'000);

// The library reports errors through the exceptions; its messages are not
// printed.
void DropLibraryMessage(const DbEnv*, const char*, const char*) {}

bool IsOpen(Db* db) { return db != nullptr && db->get_DB() != nullptr; }

// Releases a table object whose setting up failed; the failure being reported
// is the one that counts.
void Discard(Db* db) noexcept {
  try {
    if (IsOpen(db)) db->close(0);
  } catch (const DbException&) {
  }
}

// Closes an open table; a closed one stays closed.  A dictionary table is
// only read, so a failure to close one (a damaged file the library gave up
// on) loses nothing and is passed over; a user table's is reported.
void CloseTable(const TableEntry& e, Db* db) {
  if (!IsOpen(db)) return;
  try {
    db->close(0);
  } catch (const DbException& ex) {
    if (e.set != 'p') return;
    throw host::DatabaseError("cannot close table " + std::string(e.name) + ": " + ex.what());
  }
}

// The dictionary tables are only read: opened read-only, a missing file is
// an error instead of a new empty table, and a user who may not write the
// dictionary folder can still use it.  The user's tables are written, and
// made when missing.
std::uint32_t OpenFlags(const TableEntry& e) { return e.set == 'p' ? DB_CREATE : DB_RDONLY; }

// In opening order, but each secondary index just before its primary: the
// library refuses to close a primary while a cursor is open on one of its
// secondaries (the shared record sets keep cursors on several), and closing
// the secondary takes its cursors along.
// `written_only`: only the tables opened for writing that were written.
void CloseTables(bool written_only = false) {
  const auto close = [written_only](const TableEntry& e) {
    Db* db = host::zungl.*e.handle;
    if (!written_only || (OpenFlags(e) != DB_RDONLY && host::zungl.written_tables.contains(db))) CloseTable(e, db);
  };
  for (std::size_t i = 0; i < kTables.size(); ++i) {
    const TableEntry& e = kTables[i];
    if (e.role == kPrimary)
      for (const TableEntry& s : kTables)
        if (s.role == kSecondary && s.primary == static_cast<int>(i)) close(s);
    close(e);
  }
}

// A dictionary table's part of the tables' cache: the catalogue's size, or,
// as the table is only read, room for the whole file when that is more (up to
// kMaxDictionaryCache): a page read once then stays, and a run never reads,
// and checks, one page twice.
constexpr std::uint64_t kMaxDictionaryCache = 64u << 20;

std::uint32_t CacheBytes(const TableEntry& e, const std::string& path) {
  // The size asked of the file's path as it stands, with no path object
  // built of it: a missing file, or no regular one, has its least cache.
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return e.cache;
  const auto file = static_cast<std::uint64_t>(st.st_size);
  const std::uint64_t room = std::min<std::uint64_t>(file + file / 8, kMaxDictionaryCache);
  return static_cast<std::uint32_t>(std::max<std::uint64_t>(e.cache, room));
}

// Whether the open table `db` holds no row; false when it cannot tell.
bool HoldsNothing(Db* db) {
  Dbc* cursor = nullptr;
  int r = 0;
  try {
    if (db->cursor(nullptr, &cursor, 0) != 0) return false;
    Dbt key, data;
    data.set_flags(DB_DBT_PARTIAL);  // the row itself is not wanted
    r = cursor->get(&key, &data, DB_FIRST);
  } catch (const DbException&) {
    r = -1;
  }
  try {
    if (cursor != nullptr) cursor->close();
  } catch (const DbException&) {
  }
  return r == DB_NOTFOUND;
}

// The environment of the dictionary tables about to be opened, whose cache
// holds what their caches would hold each: `cache` bytes.  One environment
// set up for the forty-four tables rather than one each (the library makes a
// private one, with its regions and cache, for a table opened in none) was
// a third of the instructions of a run on no text.  Private to the process,
// as each table's was: nothing is shared with another process, and a worker
// forked after the opening reads its own copy.  The user's tables, which are
// written, keep an environment each: a damaged dictionary page, which makes
// the library give up on the whole environment, leaves them to be closed
// with what was written to them.
// The buckets of the cache's page index.  The library would give one for
// every few pages the cache could hold, tens of thousands set up at every
// start (a tenth of a run on no text); a run on 100,000 words reads far fewer
// pages, and finds them as fast in these.
constexpr std::uint32_t kTablesCacheBuckets = 1024;

DbEnv* OpenTablesEnv(std::uint64_t cache) {
  DbEnv* env = new DbEnv(0);
  try {
    env->set_errcall(DropLibraryMessage);
    env->set_cachesize(static_cast<std::uint32_t>(cache >> 30), static_cast<std::uint32_t>(cache & ((1u << 30) - 1)), 1);
    env->set_mp_tablesize(kTablesCacheBuckets);
    env->open(nullptr, DB_CREATE | DB_INIT_MPOOL | DB_PRIVATE, 0);
  } catch (const DbException& ex) {
    try {
      env->close(0);
    } catch (const DbException&) {
    }
    throw host::DatabaseError(std::string("cannot set up the tables' environment: ") + ex.what());
  }
  return env;
}

// Closes the tables' environment once its tables are closed.  The object is
// kept, as the table objects are, for a table object still bound to it.
void CloseTablesEnv() {
  DbEnv*& env = host::zungl.tables_env;
  if (env == nullptr) return;
  try {
    env->close(0);
  } catch (const DbException&) {
    // only read, or written and closed: nothing is lost
  }
  env = nullptr;
}

// A new table object for the row, configured, opened and (a secondary)
// attached, in the tables' environment.  A failing step closes the object,
// which stays bound.
void OpenTable(const TableEntry& e) {
  host::Zungl& z = host::zungl;
  const std::string& path = z.*e.path;
  if (path.empty()) throw host::AttributeError("the path tb_" + std::string(e.name) + " is not set");
  // Table objects are never deleted: a record set may still hold one after
  // closing or re-opening, and then finds it closed instead of freed.
  Db* db = new Db(e.set == 'p' ? nullptr : z.tables_env, 0);
  z.*e.handle = db;
  // A dictionary table the folder's check names is checked on this handle,
  // and a file the library cannot open is a damaged one.
  const auto check = OpenFlags(e) == DB_RDONLY ? z.table_checks.find(path) : z.table_checks.end();
  const bool checked = check != z.table_checks.end();
  try {
    if (e.set == 'p') {
      db->set_errcall(DropLibraryMessage);
      if (e.cache != 0) db->set_cachesize(0, e.cache, 1);
    }
    if (e.role == kSecondary || e.duplicates) db->set_flags(DB_DUP);
    try {
      db->open(nullptr, path.c_str(), nullptr, DB_BTREE, OpenFlags(e), 0);
    } catch (const DbException& ex) {
      if (checked) TableUnreadable(path, ex.get_errno());
      throw;
    }
    if (checked) CheckOpenedTable(db, path, check->second);
    if (e.role == kSecondary)
      AttachSecondary(z.*kTables[static_cast<std::size_t>(e.primary)].handle, db, e.callback);
    // Nothing writes a read-only table, and its handle is never freed: what
    // a search of it found stays true until the tables are closed.
    if (OpenFlags(e) == DB_RDONLY) z.caches.seekable.insert(db);
    else if (HoldsNothing(db)) z.caches.rowless.insert(db);
  } catch (const DbException& ex) {
    Discard(db);  // a handle whose open failed must still be closed
    throw host::DatabaseError("cannot open table " + std::string(e.name) + " (" + path + "): " + ex.what());
  } catch (...) {
    Discard(db);
    throw;
  }
}

// The gaps a probe keeps (the candidate infinitives of a word,
// configuracionar, configuracioner, mostly fall in one), before they are
// emptied.
constexpr std::size_t kMaxKeyGaps = 1 << 16;

// Closes the handles of IndexLacksKey: the tables are about to close.  They
// are only read, so a failure to close one loses nothing.
void CloseKeyProbes() {
  for (host::Zungl::KeyProbe& p : host::zungl.key_probes) {
    try {
      if (p.cursor != nullptr && IsOpen(p.db)) p.cursor->close();
    } catch (const DbException&) {
    }
    try {
      if (p.rows != nullptr && IsOpen(p.primary)) p.rows->close();
    } catch (const DbException&) {
    }
    Discard(p.db);
    delete p.db;
    UnmapIndexKeys(p.keys);
  }
  host::zungl.key_probes.clear();
  for (host::Zungl::ListedTable& t : host::zungl.row_lists) UnmapRowList(t.rows);
  host::zungl.row_lists.clear();
}

// The handle of IndexLacksKey on the file of `index`, opened at the first
// question; null when `index` is no open dictionary index.
host::Zungl::KeyProbe* ProbeOf(Db* index) {
  host::Zungl& z = host::zungl;
  if (index == nullptr || !z.caches.seekable.contains(index)) return nullptr;
  // A probe is made on an open index and closed with the tables, before
  // they close: the probe of an index asked before answers without the
  // library asked of the index's handle.
  auto& probes = z.key_probes;
  if (const auto it = std::ranges::find(probes, index, &host::Zungl::KeyProbe::index); it != probes.end())
    return &*it;
  // Most tables a record set searches are no index: the library's handle
  // tells so without the catalogue walked.
  if (!IsOpen(index) || index->get_DB()->s_primary == nullptr) return nullptr;
  const auto entry = std::ranges::find_if(
      kTables, [&](const TableEntry& e) { return e.role == kSecondary && z.*e.handle == index; });
  if (entry == kTables.end()) return nullptr;
  host::Zungl::KeyProbe& p = probes.emplace_back();
  p.index = index;
  const std::string& path = z.*entry->path;
  // Opened in the index's own environment, so that both handles share its
  // cache: a page of the file is read, and its checksum checked, once for
  // the two instead of once each.  The probe is closed before its index.
  p.db = new Db(index->get_env(), 0);
  try {
    p.db->open(nullptr, path.c_str(), nullptr, DB_BTREE, DB_RDONLY, 0);
    p.db->cursor(nullptr, &p.cursor, 0);
    ReadsInPlace(p.cursor);
  } catch (const DbException&) {
    p.cursor = nullptr;  // the searches answer instead
  }
  p.keys = MapIndexKeys(index, path);
  Db* const primary = z.*kTables[static_cast<std::size_t>(entry->primary)].handle;
  try {
    if (IsOpen(primary)) {
      primary->cursor(nullptr, &p.rows, 0);
      p.primary = primary;
      ReadsInPlace(p.rows);
    }
  } catch (const DbException&) {
    p.rows = nullptr;  // the rows are read by the searches instead
  }
  return &p;
}

// The key of entry `at` of a key list, and the key of the row it names.
const char* ListedEntry(const host::Zungl::KeyList& list, std::size_t at) {
  return list.keys + at * (list.width + list.row_width);
}
std::string_view ListedKey(const host::Zungl::KeyList& list, std::size_t at) {
  const char* key = ListedEntry(list, at);
  return {key, strnlen(key, list.width)};
}
std::string_view ListedKey(const host::Zungl::KeyProbe& p, std::size_t at) { return ListedKey(p.keys, at); }
std::string_view ListedRowKey(const host::Zungl::KeyProbe& p, std::size_t at) {
  const char* key = ListedEntry(p.keys, at) + p.keys.width;
  return {key, strnlen(key, p.keys.row_width)};
}

// The first eight bytes at `bytes` as a number that orders as they do.
std::uint64_t HeadOf(const char* bytes) {
  std::uint64_t v;
  std::memcpy(&v, bytes, sizeof v);
  if constexpr (std::endian::native == std::endian::little) v = __builtin_bswap64(v);
  return v;
}

// The two bytes at `bytes` as a number that orders as they do.
std::uint32_t PairOf(const char* bytes) {
  return (std::uint32_t{static_cast<unsigned char>(bytes[0])} << 8) | static_cast<unsigned char>(bytes[1]);
}

// The place of the first key of `list` whose two bytes after the shared
// beginning are not below `pair`, searched for at the first question only.
std::size_t PairPlace(const host::Zungl::KeyList& list, std::uint32_t pair) {
  if (pair >= host::Zungl::KeyList::kPairs) return list.count;
  std::uint32_t& known = list.pair_places[pair];
  if (known == 0) {
    std::size_t low = 0, high = list.count;
    while (low < high) {
      const std::size_t mid = low + (high - low) / 2;
      if (PairOf(ListedEntry(list, mid) + list.shared) < pair)
        low = mid + 1;
      else
        high = mid;
    }
    known = static_cast<std::uint32_t>(low + 1);
  }
  return known - 1;
}

// The place of the first key of `list` whose bytes after the shared
// beginning read as a number not below `n`, as the set's list file holds
// it.  A place past the list, which a sound file does not hold, stops at its
// end.
std::size_t WrittenPlace(const host::Zungl::KeyList& list, std::size_t n) {
  std::uint32_t written;
  std::memcpy(&written, list.written_places + n * sizeof written, sizeof written);
  if constexpr (std::endian::native != std::endian::little) written = __builtin_bswap32(written);
  return written == 0 ? 0 : std::min<std::size_t>(written - 1, list.count);
}

// The first place among the keys `low` to `high` (at `stride` bytes from
// one another, each `width` bytes wide) whose key is not below `filled`, or
// is past it where the text is `longer` than the width.  The keys and the
// text begin alike for `alike` bytes.  Most keys differ from the text in
// eight bytes, compared as one number whose most significant byte is the
// first: those after the shared beginning, or the last eight of the key
// where fewer follow it.  It is the run's busiest loop, so it is inlined in
// both callers.
[[gnu::always_inline]] inline std::size_t SearchKeys(const char* keys, std::size_t stride, std::size_t width,
                                                  std::size_t alike, std::size_t low, std::size_t high,
                                                  const char* filled, bool longer) {
  const bool by_head = width >= sizeof(std::uint64_t);
  const std::size_t from = by_head ? std::min(alike, width - sizeof(std::uint64_t)) : 0;
  const std::size_t rest = by_head ? width - from - sizeof(std::uint64_t) : 0;
  const std::uint64_t head = by_head ? HeadOf(filled + from) : 0;
  while (low < high) {
    const std::size_t mid = low + (high - low) / 2;
    const char* entry = keys + mid * stride;
    int order;
    if (by_head) {
      const std::uint64_t h = HeadOf(entry + from);
      order = h < head   ? -1
              : h > head ? 1
              : rest == 0 ? 0
                         : std::memcmp(entry + from + sizeof h, filled + from + sizeof h, rest);
    } else {
      order = std::memcmp(entry, filled, width);
    }
    if (order < 0 || (order == 0 && longer))
      low = mid + 1;
    else
      high = mid;
  }
  return low;
}

// The place of `text` in a key list: the first key not below it, or the
// list's length when every key is.  The keys hold no NUL byte, so with
// `text` filled out with NUL bytes to their width a comparison of the whole
// width orders them; a text longer than the width comes after the key that
// holds its beginning.
std::size_t ListedPlace(const host::Zungl::KeyList& list, std::string_view text) {
  const std::size_t width = list.width;
  std::array<char, host::Zungl::kMaxListedKeyWidth> filled{};
  std::memcpy(filled.data(), text.data(), std::min(text.size(), width));
  const bool longer = text.size() > width;
  // A text that does not begin as every key does is below them all or past
  // them all; one that does is told apart from them by the bytes after.
  if (list.count == 0) return 0;
  if (list.shared > 0) {
    if (const int order = std::memcmp(filled.data(), list.keys, list.shared); order != 0)
      return order < 0 ? 0 : list.count;
  }
  // The keys whose first bytes after the shared beginning are the text's
  // are those it may come among: those before are below it, those after
  // past it.  The set's list file gives their places for a few bytes read as
  // a number, where a byte that no key holds puts the text below every key
  // whose byte there is above it and past every other, without a search;
  // else the places of two bytes are searched for at the first question.
  std::size_t low = 0, high = list.count;
  if (list.written_places != nullptr) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < list.digits; ++i) {
      const std::uint16_t code = list.codes[i][static_cast<unsigned char>(filled[list.shared + i])];
      n = n * list.bases[i] + (code >> 1);
      if ((code & 1) == 0) {
        for (std::size_t j = i + 1; j < list.digits; ++j) n *= list.bases[j];
        return WrittenPlace(list, n);
      }
    }
    low = WrittenPlace(list, n);
    high = WrittenPlace(list, n + 1);
  } else if (list.pair_places != nullptr) {
    const std::uint32_t pair = PairOf(filled.data() + list.shared);
    low = PairPlace(list, pair);
    high = PairPlace(list, pair + 1);
  }
  return SearchKeys(list.keys, width + list.row_width, width, list.shared, low, high, filled.data(), longer);
}
std::size_t ListedPlace(const host::Zungl::KeyProbe& p, std::string_view text) { return ListedPlace(p.keys, text); }

// The row list of the open dictionary table `table`, mapped at the first
// question; null when it has none (an index, a table of the user, a set
// without the list).
const host::Zungl::RowList* RowListOf(const Db* table) {
  host::Zungl& z = host::zungl;
  auto& lists = z.row_lists;
  if (const auto it = std::ranges::find(lists, table, &host::Zungl::ListedTable::table); it != lists.end())
    return it->rows.entries.keys != nullptr ? &it->rows : nullptr;
  Db* const db = const_cast<Db*>(table);
  if (!IsOpen(db) || db->get_DB()->s_primary != nullptr || !z.caches.seekable.contains(table)) return nullptr;
  const auto entry = std::ranges::find_if(
      kTables, [&](const TableEntry& e) { return e.role != kSecondary && z.*e.handle == table; });
  if (entry == kTables.end()) return nullptr;
  host::Zungl::ListedTable& listed = lists.emplace_back();
  listed.table = table;
  listed.rows = MapRowList(db, z.*entry->path);
  return listed.rows.entries.keys != nullptr ? &listed.rows : nullptr;
}

// Entry `at` of the walk of a row list that begins with a search of `key`
// (0: the row the search stands on): its key and its record text.
EntryAfter ReadListedRow(const host::Zungl::RowList& list, std::string_view key, std::size_t at,
                         std::string& entry_key, std::string& row) {
  // The list orders a key holding a NUL byte as one cut there.
  if (key.find('\0') != std::string_view::npos) return EntryAfter::kUnknown;
  const std::size_t place = ListedPlace(list.entries, key);
  const std::size_t left = list.entries.count - place;
  // A walk that ends just before the entry wanted has passed the last; one
  // that ends sooner is no walk of this search.
  if (at >= left) return at == left ? EntryAfter::kPastEnd : EntryAfter::kUnknown;
  const std::optional<std::string_view> text = ListedRowText(list, place + at);
  if (!text) return EntryAfter::kUnknown;
  row.assign(*text);
  entry_key.assign(ListedKey(list.entries, place + at));
  return EntryAfter::kRead;
}

// The record text of the row of `list` whose key is `key`, or nullopt when
// the list lacks it; the key is compared where the list holds it.
std::optional<std::string_view> ListedRowTextOf(const host::Zungl::RowList& list, std::string_view key) {
  // The list orders a key holding a NUL byte as one cut there.
  if (key.find('\0') != std::string_view::npos) return std::nullopt;
  const std::size_t place = ListedPlace(list.entries, key);
  if (place == list.entries.count || ListedKey(list.entries, place) != key) return std::nullopt;
  return ListedRowText(list, place);
}

// The primary row of `p` whose key is `id`, read into `row`; false when the
// table lacks it or the read fails.  `kept` is the entry of the search of the
// primary table that found the row, when the row is taken from there, else
// null.
bool ReadRow(host::Zungl::KeyProbe& p, std::string_view id, std::string& row,
             const host::SeekAnswer::Entry*& kept) {
  // A row that a search of the primary table by its key found already is
  // not read again.
  kept = KeptRowOf(p.primary, id);
  if (kept != nullptr) {
    row.assign(kept->data);
    return true;
  }
  if (const host::Zungl::RowList* list = RowListOf(p.primary)) {
    if (const std::optional<std::string_view> text = ListedRowTextOf(*list, id)) {
      row.assign(*text);
      return true;
    }
  }
  Dbt primary_key(const_cast<char*>(id.data()), static_cast<u_int32_t>(id.size()));
  Dbt data;
  try {
    if (p.rows->get(&primary_key, &data, DB_SET) != 0) return false;
  } catch (const DbException&) {
    return false;
  }
  row.assign(static_cast<const char*>(data.get_data()), data.get_size());
  return true;
}

// ReadEntry from the key list of `p`: the entry a search of `key` stands on
// and those after it are the list's from the place of `key` on.  The
// cursor of the probe is not moved.
EntryAfter ReadListedEntry(host::Zungl::KeyProbe& p, std::string_view key, std::size_t at, std::string& entry_key,
                           std::string& row, const host::SeekAnswer::Entry*& kept) {
  const std::size_t place = ListedPlace(p, key);
  const std::size_t left = p.keys.count - place;
  // A walk that ends just before the entry wanted has passed the last; one
  // that ends sooner is no walk of this search.
  if (at >= left) return at == left ? EntryAfter::kPastEnd : EntryAfter::kUnknown;
  if (!ReadRow(p, ListedRowKey(p, place + at), row, kept)) return EntryAfter::kUnknown;
  entry_key.assign(ListedKey(p, place + at));
  return EntryAfter::kRead;
}

// Entry `at` of the walk of the index of `p` that begins with a search of
// `key` (0: the entry the search stands on): its key and its primary row.
EntryAfter ReadEntry(host::Zungl::KeyProbe& p, std::string_view key, std::size_t at, std::string& entry_key,
                     std::string& row, const host::SeekAnswer::Entry*& kept) {
  if (p.cursor == nullptr || p.rows == nullptr) return EntryAfter::kUnknown;
  if (p.keys.keys != nullptr) return ReadListedEntry(p, key, at, entry_key, row, kept);
  // Where the last walk of the same search left the cursor, on the entry
  // wanted or the one before it, it reads or moves on from there: a group
  // read row by row is walked once, and the entry a probe of IndexLacksKey
  // found is not searched for again.
  const bool walked = p.walked && *p.walked == key;
  const bool here = walked && p.moves == at;
  const bool from_last = walked && p.moves + 1 == at;
  p.walked.reset();
  Dbt k(const_cast<char*>(key.data()), static_cast<u_int32_t>(key.size()));
  Dbt primary_key;
  try {
    for (std::size_t i = here || from_last ? at : 0; i <= at; ++i) {
      const int r = p.cursor->get(&k, &primary_key, here ? DB_CURRENT : i == 0 ? DB_SET_RANGE : DB_NEXT);
      if (r == DB_NOTFOUND) return i == at ? EntryAfter::kPastEnd : EntryAfter::kUnknown;
      if (r != 0) return EntryAfter::kUnknown;
    }
    // The cursor stands on the entry read.
    p.walked.emplace(key);
    p.moves = at;
    // A row that a search of the primary table by its key found already is
    // not read again.
    const std::string_view id(static_cast<const char*>(primary_key.get_data()), primary_key.get_size());
    if (!ReadRow(p, id, row, kept)) return EntryAfter::kUnknown;
    entry_key.assign(static_cast<const char*>(k.get_data()), k.get_size());
  } catch (const DbException&) {
    return EntryAfter::kUnknown;
  }
  return EntryAfter::kRead;
}

}  // namespace

void ReadsInPlace(Dbc* cursor) { reinterpret_cast<DBC*>(cursor)->flags |= DBC_TRANSIENT; }

Dbc* IndexKeyCursor(Db* index, std::string_view key, bool& on_key) {
  host::Zungl::KeyProbe* p = ProbeOf(index);
  on_key = false;
  if (p == nullptr) return nullptr;
  on_key = p->walked && *p->walked == key && p->moves == 0;
  p->walked.reset();  // the caller moves the cursor
  return p->cursor;
}

std::optional<std::vector<std::string_view>> ListedRowKeys(Db* index, std::string_view key) {
  host::Zungl::KeyProbe* p = ProbeOf(index);
  if (p == nullptr || p->keys.keys == nullptr) return std::nullopt;
  std::vector<std::string_view> rows;
  for (std::size_t at = ListedPlace(*p, key); at < p->keys.count && ListedKey(*p, at) == key; ++at)
    rows.push_back(ListedRowKey(*p, at));
  return rows;
}

std::optional<std::vector<std::string_view>> ListedRowTexts(Db* table, std::string_view key) {
  const host::Zungl::RowList* list = RowListOf(table);
  // The list orders a key holding a NUL byte as one cut there.
  if (list == nullptr || key.find('\0') != std::string_view::npos) return std::nullopt;
  std::vector<std::string_view> texts;
  for (std::size_t at = ListedPlace(list->entries, key);
       at < list->entries.count && ListedKey(list->entries, at) == key; ++at) {
    const std::optional<std::string_view> text = ListedRowText(*list, at);
    if (!text) return std::nullopt;
    texts.push_back(*text);
  }
  return texts;
}

const host::Zungl::KeyList* ListedTableKeys(Db* table) {
  const host::Zungl::RowList* list = RowListOf(table);
  return list == nullptr ? nullptr : &list->entries;
}

std::string_view ListedKeyAt(const host::Zungl::KeyList& keys, std::size_t at) { return ListedKey(keys, at); }

bool ListedRowColumns(Db* table, std::string_view key, std::span<const std::string_view> columns,
                      std::span<ValueView> views, const std::function<void(std::size_t)>& rows,
                      const std::function<bool(bool)>& take) {
  const host::Zungl::RowList* list = RowListOf(table);
  // The list orders a key holding a NUL byte as one cut there.
  if (list == nullptr || list->columns == nullptr || key.find('\0') != std::string_view::npos ||
      !std::ranges::equal(list->column_names, columns) || views.size() < columns.size())
    return false;
  const std::size_t first = ListedPlace(list->entries, key);
  std::size_t end = first;
  for (; end < list->entries.count && ListedKey(list->entries, end) == key; ++end)
    if (!ListedColumnsInPlace(*list, end)) return false;
  if (end > first) rows(end - first);
  for (std::size_t at = first; at < end; ++at)
    if (!take(ListedRowColumns(*list, at, views))) break;
  return true;
}

namespace {

// The entry `at` of the walk of the dictionary index `index` from a search
// of `key`, as IndexEntryAt and IndexEntryAfter read it.
EntryAfter IndexEntry(Db* index, std::string_view key, std::size_t at, std::string& entry_key, std::string& row,
                      std::optional<host::Row>* parsed) {
  if (parsed != nullptr) parsed->reset();
  if (host::Zungl::KeyProbe* p = ProbeOf(index)) {
    const host::SeekAnswer::Entry* kept = nullptr;
    const EntryAfter read = ReadEntry(*p, key, at, entry_key, row, kept);
    // Taken while the entry is surely kept: the caller's next search may
    // empty the store.
    if (read == EntryAfter::kRead && kept != nullptr && kept->parsed && parsed != nullptr) parsed->emplace(kept->row);
    return read;
  }
  const host::Zungl::RowList* list = RowListOf(index);
  return list == nullptr ? EntryAfter::kUnknown : ReadListedRow(*list, key, at, entry_key, row);
}

}  // namespace

EntryAfter IndexEntryAt(Db* index, std::string_view key, std::string& entry_key, std::string& row,
                        std::optional<host::Row>* parsed) {
  return IndexEntry(index, key, 0, entry_key, row, parsed);
}

EntryAfter IndexEntryAfter(Db* index, std::string_view key, std::size_t moves, std::string& entry_key,
                           std::string& row, std::optional<host::Row>* parsed) {
  return IndexEntry(index, key, moves + 1, entry_key, row, parsed);
}

EntryAfter ListedEntryKey(Db* table, std::string_view key, std::size_t moves, std::string_view& entry_key) {
  const host::Zungl::KeyList* list = nullptr;
  if (const host::Zungl::KeyProbe* p = ProbeOf(table)) {
    if (p->keys.keys != nullptr) list = &p->keys;
  } else if (const host::Zungl::RowList* rows = RowListOf(table)) {
    list = &rows->entries;
  }
  // The lists order a key holding a NUL byte as one cut there.
  if (list == nullptr || key.find('\0') != std::string_view::npos) return EntryAfter::kUnknown;
  const std::size_t place = ListedPlace(*list, key);
  const std::size_t left = list->count - place;
  if (moves >= left) return moves == left ? EntryAfter::kPastEnd : EntryAfter::kUnknown;
  entry_key = ListedKey(*list, place + moves);
  return EntryAfter::kRead;
}

bool IndexLacksKey(Db* index, std::string_view key) {
  host::Zungl::KeyProbe* p = ProbeOf(index);
  if (p == nullptr || p->cursor == nullptr) return false;
  const auto lacks = [key](std::string_view found) { return found != key && !host::EqualIgnoringCase(key, found); };
  // The key list answers without a search; a key it holds is left to the
  // search of the caller, which would read the same pages again.
  if (p->keys.keys != nullptr) {
    const std::size_t at = ListedPlace(*p, key);
    return at == p->keys.count || lacks(ListedKey(*p, at));
  }
  auto& gaps = p->gaps;
  // The place of `key` among the gaps: a gap it begins goes there, and the
  // gap below it just before, so both are written without a search.
  auto above = gaps.upper_bound(key);
  if (above != gaps.begin()) {
    const auto it = std::prev(above);  // the gap that begins last at or below `key`
    const host::Zungl::KeyGap& gap = it->second;
    if (gap.at_key && it->first == key) return false;
    if (!gap.next) return true;
    if (key <= *gap.next) return lacks(*gap.next);
  }
  if (gaps.size() >= kMaxKeyGaps) {
    gaps.clear();
    above = gaps.end();
  }
  Dbt k(const_cast<char*>(key.data()), static_cast<u_int32_t>(key.size()));
  Dbt d;  // the entry's data (a primary key) is not wanted
  d.set_flags(DB_DBT_PARTIAL);
  d.set_doff(0);
  d.set_dlen(0);
  int r;
  p->walked.reset();  // the searches below move the cursor
  try {
    r = p->cursor->get(&k, &d, DB_SET_RANGE);
  } catch (const DbException&) {
    return false;
  }
  if (r == DB_NOTFOUND) {
    gaps.insert_or_assign(above, std::string(key), host::Zungl::KeyGap{});
    return true;
  }
  if (r != 0) return false;
  std::string found(static_cast<const char*>(k.get_data()), k.get_size());
  if (!lacks(found)) {
    // The key is there, and the search that follows reads it, from the
    // entry the cursor stands on: the gap below it is not read for.
    gaps.insert_or_assign(above, std::string(key), host::Zungl::KeyGap{std::move(found), false});
    p->walked.emplace(key);
    p->moves = 0;
    return false;
  }
  // The key before the one found bounds the gap from below: a gap begun
  // there holds `key` too, and none is needed at `key` itself.
  Dbt before;
  try {
    r = p->cursor->get(&before, &d, DB_PREV);
  } catch (const DbException&) {
    r = -1;
  }
  if (r == 0) {
    const std::string_view previous(static_cast<const char*>(before.get_data()), before.get_size());
    if (previous < key) {
      gaps.insert_or_assign(above, std::string(previous), host::Zungl::KeyGap{std::move(found), true});
      return true;
    }
  }
  gaps.insert_or_assign(above, std::string(key), host::Zungl::KeyGap{std::move(found), false});
  return true;
}

bool IndexLacksWord(Db* index, std::string_view word) {
  if (word.size() > kKeyTextWidth) return false;
  std::array<char, kKeyTextWidth> key;
  key.fill(' ');
  std::ranges::copy(word, key.begin());
  return IndexLacksKey(index, std::string_view(key.data(), key.size()));
}

std::optional<KeyBlock> IndexKeysBeginning(Db* index, std::string_view prefix) {
  const host::Zungl::KeyProbe* p = ProbeOf(index);
  if (p == nullptr || p->cursor == nullptr || p->keys.keys == nullptr) return std::nullopt;
  const host::Zungl::KeyList& list = p->keys;
  if (prefix.size() > list.width || prefix.find('\0') != std::string_view::npos) return std::nullopt;
  KeyBlock block{list.keys, list.count, list.width, list.width + list.row_width, prefix.size(), 0, 0};
  // The keys that begin with the prefix stand together from the first not
  // below it to the first not below the least text past them all: the
  // prefix with its last byte raised that is not the highest, and the
  // bytes after that one left out.
  block.first = ListedPlace(list, prefix);
  std::array<char, host::Zungl::kMaxListedKeyWidth> past;
  std::size_t n = prefix.size();
  std::ranges::copy(prefix, past.begin());
  while (n > 0 && static_cast<unsigned char>(past[n - 1]) == 0xFF) --n;
  if (n == 0) {
    block.end = list.count;
  } else {
    past[n - 1] = static_cast<char>(static_cast<unsigned char>(past[n - 1]) + 1);
    block.end = std::max(block.first, ListedPlace(list, std::string_view(past.data(), n)));
  }
  return block;
}

bool BlockLacksWord(const KeyBlock& block, std::string_view word) {
  if (word.size() > kKeyTextWidth) return false;
  // The key IndexLacksWord builds, filled out with NUL bytes to the list's
  // width as ListedPlace compares it.
  std::array<char, host::Zungl::kMaxListedKeyWidth> filled;
  const std::size_t width = block.width;
  std::memset(filled.data(), ' ', std::min(kKeyTextWidth, width));
  if (width > kKeyTextWidth) std::memset(filled.data() + kKeyTextWidth, 0, width - kKeyTextWidth);
  std::memcpy(filled.data(), word.data(), std::min(word.size(), width));
  const bool longer = kKeyTextWidth > width;
  // Every key before the block is below the word and every key after it
  // past the word: the place ListedPlace finds is in the block or its end.
  // The keys of the block and the word begin alike, so they are compared
  // from there, as ListedPlace does.
  const std::size_t low =
      SearchKeys(block.keys, block.entry_width, width, block.prefix, block.first, block.end, filled.data(), longer);
  if (low == block.count) return true;
  const char* at = block.keys + low * block.entry_width;
  const std::string_view found(at, strnlen(at, width));
  // The key IndexLacksWord asks, of the key text's width.
  std::array<char, kKeyTextWidth> key;
  key.fill(' ');
  std::ranges::copy(word, key.begin());
  const std::string_view sought(key.data(), key.size());
  return found != sought && !host::EqualIgnoringCase(sought, found);
}

std::size_t IndexSharedPrefix(Db* index, std::string_view text) {
  host::Zungl::KeyProbe* p = ProbeOf(index);
  if (p == nullptr || p->cursor == nullptr) return std::string_view::npos;
  // The keys sharing the longest beginning with `text` stand next to the
  // place it would take: the last key below it and the first not below it.
  const auto shared = [text](const std::optional<std::string>& key) -> std::size_t {
    if (!key) return 0;
    return static_cast<std::size_t>(std::ranges::mismatch(text, *key).in1 - text.begin());
  };
  if (p->keys.keys != nullptr) {
    const std::size_t at = ListedPlace(*p, text);
    std::size_t most = 0;
    for (std::size_t i = at == 0 ? 0 : at - 1; i < std::min(at + 1, p->keys.count); ++i) {
      const std::string_view key = ListedKey(*p, i);
      most = std::max(most, static_cast<std::size_t>(std::ranges::mismatch(text, key).in1 - text.begin()));
    }
    return most;
  }
  auto& gaps = p->gaps;
  auto above = gaps.upper_bound(text);
  if (above != gaps.begin()) {
    const auto it = std::prev(above);  // the gap that begins last at or below `text`
    const host::Zungl::KeyGap& gap = it->second;
    // A gap from a key of the index to the next holds no key: those two are
    // the keys on either side.
    if (gap.at_key && (!gap.next || text <= *gap.next)) return std::max(shared(it->first), shared(gap.next));
  }
  if (gaps.size() >= kMaxKeyGaps) {
    gaps.clear();
    above = gaps.end();
  }
  Dbt k(const_cast<char*>(text.data()), static_cast<u_int32_t>(text.size()));
  Dbt d;  // the entries' data (primary keys) is not wanted
  d.set_flags(DB_DBT_PARTIAL);
  d.set_doff(0);
  d.set_dlen(0);
  std::optional<std::string> after, before;
  p->walked.reset();  // the searches below move the cursor
  try {
    int r = p->cursor->get(&k, &d, DB_SET_RANGE);
    if (r != 0 && r != DB_NOTFOUND) return std::string_view::npos;
    if (r == 0) after.emplace(static_cast<const char*>(k.get_data()), k.get_size());
    Dbt previous;
    r = p->cursor->get(&previous, &d, after ? DB_PREV : DB_LAST);
    if (r != 0 && r != DB_NOTFOUND) return std::string_view::npos;
    if (r == 0) before.emplace(static_cast<const char*>(previous.get_data()), previous.get_size());
  } catch (const DbException&) {
    return std::string_view::npos;
  }
  // A key read back that is not below `text` (a duplicate of the one
  // after) is no neighbour: it cannot tell then.
  if (before && !(*before < text)) return std::string_view::npos;
  if (before) gaps.insert_or_assign(above, *before, host::Zungl::KeyGap{after, true});
  return std::max(shared(before), shared(after));
}

const TableEntry* FindTable(std::string_view name) {
  const auto it = std::ranges::find(kTables, name, &TableEntry::name);
  return it == kTables.end() ? nullptr : &*it;
}

namespace {

bool IsCatalanVerbModelRow(const TableEntry& e) { return e.set == 'd' && e.table == kVbModCentral; }

}  // namespace

std::string TableFileName(const TableEntry& e, std::string_view catalan_verb_models) {
  if (!IsCatalanVerbModelRow(e)) return std::string(e.name);
  return "d_" + std::string(catalan_verb_models) + "_" + std::string(e.key);
}

const TableEntry* FindTableFile(std::string_view file_name, std::string* catalan_verb_models) {
  if (catalan_verb_models != nullptr) *catalan_verb_models = kVbModCentral;
  if (const TableEntry* e = FindTable(file_name)) return e;
  for (const TableEntry& e : kTables) {
    if (!IsCatalanVerbModelRow(e)) continue;
    if (TableFileName(e, kVbModValencia) != file_name) continue;
    if (catalan_verb_models != nullptr) *catalan_verb_models = kVbModValencia;
    return &e;
  }
  return nullptr;
}

void SetTablePaths(std::string_view folder) {
  const std::string& verb_models = host::zungl.tbvbmodval;
  if (!IsCatalanVerbModels(verb_models))
    throw host::ValueError("tbvbmodval: '" + verb_models + "' is no Catalan verb-model table");
  for (const TableEntry& e : kTables)
    host::zungl.*e.path = std::string(folder) + "/" + TableFileName(e, verb_models) + ".db";
}

bool OpensTable(const TableEntry& e, std::string_view sets, std::span<const std::string_view> tables_too) {
  return sets.find(e.set) != std::string_view::npos || std::ranges::find(tables_too, e.name) != tables_too.end();
}

void AbrirBd(std::string_view sets, std::span<const std::string_view> tables_too) {
  host::Zungl& z = host::zungl;
  z.caches.Clear();  // of the tables about to be closed
  ForgetKeptRSets();
  CloseKeyProbes();
  const bool reopening = std::ranges::any_of(kTables, [&](const TableEntry& e) { return z.*e.handle != nullptr; });
  if (reopening) {
    CloseTables();
    z.dtractual.clear();  // the neutral handles and shared record sets still name the old tables
  }
  CloseTablesEnv();  // its cache holds pages of the closed files
  z.longest_word.clear();  // of the tables about to be opened: not known yet
  // The C++ interface of the library reports a search that finds nothing as
  // the return code DB_NOTFOUND (or DB_KEYEMPTY), never as an exception, on
  // every table; the record set takes both as "no row".  So the `d_` tables
  // need no not-found setting of their own: all three sets answer alike.
  // The cache is sized for every dictionary table whichever are opened: the
  // tables of one set share what the others leave unused.
  std::uint64_t cache = 0;
  for (const TableEntry& e : kTables)
    if (e.set != 'p') cache += CacheBytes(e, z.*e.path);
  z.tables_env = OpenTablesEnv(cache);
  for (const TableEntry& e : kTables)
    if (OpensTable(e, sets, tables_too)) OpenTable(e);
}

void CreateEmptyTable(const TableEntry& e, const std::string& path) {
  Db db(nullptr, 0);
  try {
    db.set_errcall(DropLibraryMessage);
    db.set_flags(DB_CHKSUM | (e.role == kSecondary || e.duplicates ? DB_DUP : 0));
    db.open(nullptr, path.c_str(), nullptr, DB_BTREE, DB_CREATE | DB_EXCL, 0644);
    db.close(0);
  } catch (const DbException& ex) {
    Discard(&db);
    throw host::DatabaseError("cannot make the empty table " + std::string(e.name) + " (" + path + "): " + ex.what());
  }
}

void CloseWrittenTables() { CloseTables(true); }

void CerrarBd() {
  host::Zungl& z = host::zungl;
  z.caches.Clear();
  ForgetKeptRSets();
  CloseKeyProbes();
  CloseTables();
  CloseTablesEnv();
  if (z.env == nullptr || z.env->get_DB_ENV() == nullptr) return;
  try {
    z.env->close(0);
  } catch (const DbException& ex) {
    throw host::DatabaseError(std::string("cannot close the database environment: ") + ex.what());
  }
}

}  // namespace zungen

// The library's page checksum, which it calls through its symbol table: a
// program that opens tables checks their pages with zungen::PageChecksum.
// The first argument (the table, for the library's hashed tables) plays no
// part in the sum.
extern "C" std::uint32_t __ham_func4(void* /*table*/, const void* data, std::uint32_t size) {
  return zungen::PageChecksum(data, size);
}

// The library's order of the keys of a table that sets none of its own,
// which it takes through its symbol table: every table of ours compares its
// keys with zungen::KeyOrder.
extern "C" int __bam_defcmp(DB* /*table*/, const DBT* a, const DBT* b) {
  return zungen::KeyOrder({static_cast<const char*>(a->data), a->size}, {static_cast<const char*>(b->data), b->size});
}
