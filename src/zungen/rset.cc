#include "zungen/rset.h"

#include <db_cxx.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <map>

#include "host/errors.h"
#include "host/shared_seeks.h"
#include "host/text.h"
#include "host/vbfunctions.h"
#include "host/zungl.h"
#include "zungen/catalog.h"
#include "zungen/record_text.h"

namespace zungen {
namespace {

// "%0<width>d": the sign first, then zeros up to the width; never cut.
void AppendNumber(std::string& out, std::int64_t v, std::size_t width) {
  const bool negative = v < 0;
  const std::uint64_t magnitude = negative ? 0 - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
  char digits[24];
  const auto res = std::to_chars(digits, digits + sizeof digits, magnitude);
  const auto count = static_cast<std::size_t>(res.ptr - digits);
  // The zeros and the digits written in one growth of the key.
  const std::size_t at = out.size();
  out.resize(at + std::max(count + (negative ? 1 : 0), width), '0');
  if (negative) out[at] = '-';
  std::memcpy(out.data() + out.size() - count, digits, count);
}

void AppendPart(std::string& out, const host::Value& part, std::size_t text_width, std::size_t number_width,
                bool cut_text) {
  if (part.IsText()) {
    std::string_view text = part.TextOr();
    if (cut_text && text.size() > text_width) text = text.substr(0, text_width);
    // The blanks and the text written in one growth of the key.
    const std::size_t at = out.size();
    out.resize(at + std::max(text.size(), text_width), ' ');
    std::memcpy(out.data() + at, text.data(), text.size());
  } else if (part.IsInt()) {
    AppendNumber(out, part.Int(), number_width);
  } else {
    out.append(text_width, ' ');
  }
}

// The most parts a fixed-form key is written with on the stack, and the
// room each takes there: a text, or none, is as wide as the key's text
// width, a number of an int64 at most its 19 digits and a sign.
constexpr std::size_t kStackParts = 8;
constexpr std::size_t kFixedPartRoom = kKeyTextWidth;
static_assert(kFixedPartRoom >= 20 && kKeyNumberWidth <= kFixedPartRoom);

// Writes the fixed form of `part` at `p`, as AppendPart appends it with the
// fixed widths; its length.  The widths are constants here, so the blanks
// and the zeros are written without a call.
std::size_t WriteFixedPart(char* p, const host::Value& part) {
  if (part.IsInt()) {
    const std::int64_t v = part.Int();
    const bool negative = v < 0;
    const std::uint64_t magnitude = negative ? 0 - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
    char digits[24];
    const auto res = std::to_chars(digits, digits + sizeof digits, magnitude);
    const auto count = static_cast<std::size_t>(res.ptr - digits);
    const std::size_t length = std::max<std::size_t>(count + (negative ? 1 : 0), kKeyNumberWidth);
    std::memset(p, '0', kKeyNumberWidth);
    if (negative) p[0] = '-';
    std::memcpy(p + length - count, digits, count);
    return length;
  }
  std::memset(p, ' ', kKeyTextWidth);
  if (part.IsText()) {
    const std::string_view text = part.TextOr();
    std::memcpy(p, text.data(), std::min(text.size(), kKeyTextWidth));
  }
  return kKeyTextWidth;
}

std::string_view View(const Dbt& d) {
  return {static_cast<const char*>(d.get_data()), d.get_size()};
}

bool TableOpen(const Db* bd) { return bd != nullptr && const_cast<Db*>(bd)->get_DB() != nullptr; }

[[noreturn]] void ThrowDb(int code) { throw host::DatabaseError(DbEnv::strerror(code)); }

// The file of an open table, as the messages name it.
std::string FileOf(Db* bd) {
  const char* file = nullptr;
  const char* database = nullptr;
  try {
    if (bd != nullptr) bd->get_dbname(&file, &database);
  } catch (const DbException&) {
  }
  return file != nullptr ? file : "a table";
}

int SecondaryKeyOf(Db* secondary, const Dbt* pkey, const Dbt* pdata, Dbt* result) noexcept {
  try {
    const auto key = reinterpret_cast<SecondaryKey>(secondary->get_app_private());
    const std::optional<std::string> k = key(View(*pkey), View(*pdata));
    if (!k) return DB_DONOTINDEX;
    // The library frees the key (DB_DBT_APPMALLOC).
    void* mem = std::malloc(k->empty() ? 1 : k->size());
    if (mem == nullptr) return DB_DONOTINDEX;
    std::memcpy(mem, k->data(), k->size());
    result->set_data(mem);
    result->set_size(static_cast<u_int32_t>(k->size()));
    result->set_flags(DB_DBT_APPMALLOC);
    return 0;
  } catch (...) {
    return DB_DONOTINDEX;
  }
}

// Keeps `answer` under `asked` in zungl.caches.seeks, emptying the store
// first when it is full; the store's key and the answer kept.
using KeptSeek = decltype(host::Caches::seeks)::value_type;
KeptSeek& KeepAnswer(const std::string& asked, host::SeekAnswer answer) {
  host::Caches& caches = host::zungl.caches;
  if (caches.seeks.size() >= host::Caches::kMaxSeeks || caches.seek_entries >= host::Caches::kMaxSeekEntries)
    caches.EmptySeeks();
  caches.seek_entries += answer.entries.size();
  return *caches.seeks
      .insert_or_assign(std::pmr::string(asked, &caches.seek_memory),
                        std::make_shared<host::SeekAnswer>(std::move(answer)))
      .first;
}

// Where a search of key `key` falls among the gaps that earlier searches of
// one table found: the gaps of the table and the first of those before an
// entry whose key is not below `key`.  The search that reads the table
// notes its own gap just before that one (NoteGap), without the gaps
// searched again.
struct GapPlace {
  host::Caches::SeekGaps* gaps;
  decltype(host::Caches::SeekGaps::before)::iterator above;
};

GapPlace GapPlaceOf(const Db* db, std::string_view key) {
  host::Caches::SeekGaps& gaps = host::zungl.caches.seek_gaps[db];
  return {&gaps, gaps.before.lower_bound(key)};
}

// The answer of a search of key `key` that falls in a gap an earlier search
// of the table found (the answer of that search), now kept under `asked` as
// well; null when none is known.  `place` is where GapPlaceOf puts the key.
host::SeekAnswer* AnswerOfGap(const GapPlace& place, std::string_view key, const std::string& asked) {
  host::Caches& caches = host::zungl.caches;
  const host::Caches::SeekGap* gap = nullptr;
  if (place.above != place.gaps->before.end()) {
    if (place.above->second.lowest <= key) gap = &place.above->second;
  } else if (place.gaps->past_end && place.gaps->past_end->lowest <= key) {
    gap = &*place.gaps->past_end;
  }
  if (gap == nullptr) return nullptr;
  if (caches.seeks.size() >= host::Caches::kMaxSeeks) return gap->answer.get();
  return caches.seeks.emplace(std::pmr::string(asked, &caches.seek_memory), gap->answer).first->second.get();
}

// Whether `answer_key`, a key of zungl.caches.seeks, is that of the search
// of key `key` in table `db`: the table's address, then the key.
// The first eight bytes of the key, where most keys differ, are compared
// before the call that compares them all.
bool AnswerKeyIs(std::string_view answer_key, const Db* db, std::string_view key) {
  if (answer_key.size() != sizeof db + key.size()) return false;
  const Db* answer_db;
  std::memcpy(&answer_db, answer_key.data(), sizeof db);
  if (answer_db != db) return false;
  if (key.size() >= 8) {
    std::uint64_t a, b;
    std::memcpy(&a, answer_key.data() + sizeof db, 8);
    std::memcpy(&b, key.data(), 8);
    if (a != b) return false;
  }
  return answer_key.substr(sizeof db) == key;
}

// Notes the gap that the search of `key`, which found `answer`, found before
// the entry of key `found` (none: past the table's last entry), among the
// gaps of the table where GapPlaceOf put `key`; `key` is the text the store
// keeps of the search.  The entry found is the first of the table not below
// `key`, so its gap is the one `place` stands on or goes just before it.
void NoteGap(const GapPlace& place, std::string_view key, const std::shared_ptr<host::SeekAnswer>& answer,
             std::optional<std::string_view> found) {
  if (found && *found == key) return;  // found the key itself: no gap
  host::Caches::SeekGaps& gaps = *place.gaps;
  host::Caches::SeekGap* gap = nullptr;
  if (found) {
    auto it = place.above;
    if (it == gaps.before.end() || it->first != *found) {
      const std::size_t had = gaps.before.size();
      // The key is kept as long as the store's memory, emptied with it.
      char* const kept = static_cast<char*>(host::zungl.caches.seek_memory.allocate(found->size(), 1));
      std::memcpy(kept, found->data(), found->size());
      it = gaps.before.emplace_hint(it, std::string_view(kept, found->size()), host::Caches::SeekGap{});
      if (gaps.before.size() == had && it->second.lowest <= key) return;
    } else if (it->second.lowest <= key) {
      return;
    }
    gap = &it->second;
  } else {
    if (gaps.past_end && gaps.past_end->lowest <= key) return;
    gap = &gaps.past_end.emplace();
  }
  gap->lowest = key;
  gap->answer = answer;
}

}  // namespace

void ThrowDamaged(Db* bd, int code) {
  throw host::DamagedTable("dictionary table " + FileOf(bd) + " is damaged (" + TableFault(code) +
                           "): build the dictionary tables again");
}

const host::SeekAnswer::Entry* KeptRowOf(const Db* db, std::string_view key) {
  // The store's key, the table's address and then the key, written on the
  // stack: a row's key is short.
  std::array<char, 64> asked;
  if (key.size() > asked.size() - sizeof db) return nullptr;
  std::memcpy(asked.data(), &db, sizeof db);
  std::memcpy(asked.data() + sizeof db, key.data(), key.size());
  const auto& seeks = host::zungl.caches.seeks;
  const auto it = seeks.find(std::string_view(asked.data(), sizeof db + key.size()));
  if (it == seeks.end() || it->second->entries.empty()) return nullptr;
  const host::SeekAnswer::Entry& found = it->second->entries.front();
  return found.key == key ? &found : nullptr;
}

host::Row RowOf(std::string_view text) { return ParseRecordText(text); }

std::string TableFault(int code) {
  switch (code) {
    case DB_PAGE_NOTFOUND:
      return "a page lies past the end of the file: it has been cut short";
    case DB_RUNRECOVERY:
    case DB_CHKSUM_FAIL:
      return "a page fails its checksum";
    case DB_VERIFY_BAD:
      return "a page is not what it should be";
    default:
      return DbEnv::strerror(code);
  }
}

void AppendClave(std::string& out, KeyParts lc, const Widths* idx) {
  if (idx == nullptr) {
    // The key written on the stack and appended at once: a growth of the
    // key per part would cost more than the part.
    if (lc.size() <= kStackParts) {
      std::array<char, kStackParts * kFixedPartRoom> key;
      std::size_t length = 0;
      for (const host::Value& part : lc) length += WriteFixedPart(key.data() + length, part);
      out.append(key.data(), length);
      return;
    }
    for (const host::Value& part : lc) AppendPart(out, part, kKeyTextWidth, kKeyNumberWidth, true);
    return;
  }
  if (lc.size() > idx->size()) throw host::IndexError("tuple index out of range");
  for (std::size_t i = 0; i < lc.size(); ++i) {
    const int w = (*idx)[i];
    if (w < 0) throw host::ValueError("a key width must not be negative");
    AppendPart(out, lc[i], static_cast<std::size_t>(w), static_cast<std::size_t>(w), false);
  }
}

std::optional<bool> SeekColumns(Db* table, KeyParts lc, const Widths* idx, std::span<const std::string_view> columns,
                                std::span<std::optional<host::Value>> values) {
  std::string key, entry_key, row;
  try {
    AppendClave(key, lc, idx);
    switch (IndexEntryAt(table, key, entry_key, row)) {
      case EntryAfter::kUnknown:
        return std::nullopt;
      case EntryAfter::kPastEnd:
        return false;
      case EntryAfter::kRead:
        break;
    }
    if (entry_key != key && !host::EqualIgnoringCase(entry_key, key)) return false;
    ReadRecordColumns(row, columns, values);
    return true;
  } catch (const host::DamagedTable&) {
    throw;
  } catch (const host::ScriptError&) {
    return false;  // as Seek misses on a key it cannot write or a row it cannot read
  }
}

std::string Clave(KeyParts lc, const std::optional<Widths>& idx) {
  std::string out;
  AppendClave(out, lc, idx ? &*idx : nullptr);
  return out;
}

std::string Clave2(KeyParts lc, std::span<const int> idx) {
  const Widths widths(idx.begin(), idx.end());
  std::string out;
  AppendClave(out, lc, &widths);
  return out;
}

RSet::RSet(Db* bd) : bdatos(bd) {
  if (bd != nullptr) Open(bd);
}

RSet::~RSet() {
  try {
    Close();
  } catch (...) {
    // Discarding a record set never fails.
  }
}

RSet::RSet(RSet&& other) noexcept
    : cur(std::exchange(other.cur, nullptr)),
      bdatos(other.bdatos),
      idx(std::move(other.idx)),
      t(std::move(other.t)),
      f(std::move(other.f)),
      eof(other.eof),
      noesta(other.noesta),
      on_answer_(std::exchange(other.on_answer_, false)),
      placed_(std::exchange(other.placed_, true)),
      at_(other.at_),
      keys_(std::move(other.keys_)),
      answer_at_(other.answer_at_),
      kept_(std::exchange(other.kept_, nullptr)),
      kept_while_(other.kept_while_),
      unplaced_(std::exchange(other.unplaced_, false)),
      cursor_due_(std::exchange(other.cursor_due_, false)) {
  other.idx.reset();
  other.Reset();
}

RSet& RSet::operator=(RSet&& other) noexcept {
  if (this != &other) {
    try {
      CloseCursor();
    } catch (...) {
      // The old cursor is gone either way.
    }
    cur = std::exchange(other.cur, nullptr);
    cursor_due_ = std::exchange(other.cursor_due_, false);
    bdatos = other.bdatos;
    idx = std::move(other.idx);
    t = std::move(other.t);
    f = std::move(other.f);
    eof = other.eof;
    noesta = other.noesta;
    unplaced_ = std::exchange(other.unplaced_, false);
    on_answer_ = std::exchange(other.on_answer_, false);
    placed_ = std::exchange(other.placed_, true);
    at_ = other.at_;
    keys_ = std::move(other.keys_);
    answer_at_ = other.answer_at_;
    kept_ = std::exchange(other.kept_, nullptr);
    kept_while_ = other.kept_while_;
    other.idx.reset();
    other.Reset();
  }
  return *this;
}

host::Value RSet::operator()(std::string_view id) const {
  const host::Value* v = f.Find(id);
  return v != nullptr ? *v : host::Value();
}

void RSet::NuevaFila(std::optional<Entry> kdatos, std::optional<std::string_view> k) {
  if (!kdatos) {
    f = host::Row();
    eof = true;
    noesta = true;
    return;
  }
  eof = false;
  at_key_ = kdatos->first;
  f = RowOf(kdatos->second);
  if (k) noesta = !(*k == kdatos->first || host::EqualIgnoringCase(*k, kdatos->first));
}

void RSet::StandOn(host::SeekAnswer::Entry& entry, std::optional<std::string_view> k) {
  if (!entry.parsed) {
    entry.row = RowOf(entry.data);
    entry.parsed = true;
  }
  eof = false;
  at_key_ = entry.key;
  f = entry.row;
  if (k) noesta = !(*k == entry.key || host::EqualIgnoringCase(*k, entry.key));
}

host::SeekAnswer* RSet::KeptAnswer() const {
  return kept_ != nullptr && kept_while_ == host::zungl.caches.seeks_emptied ? kept_ : nullptr;
}

bool RSet::StandsAsOn(const RSet& other) const {
  return on_answer_ && !placed_ && other.on_answer_ && !other.placed_ && KeptAnswer() != nullptr &&
         kept_ == other.kept_ && kept_while_ == other.kept_while_ && at_ == other.at_ && bdatos == other.bdatos &&
         unplaced_ == other.unplaced_ && eof == other.eof && noesta == other.noesta && idx == other.idx &&
         f == other.f && t == other.t;
}

void RSet::StandOnAnswer(host::SeekAnswer& answer) {
  on_answer_ = true;
  at_ = 0;
  answer_at_ ^= 1U;  // the key asked is the answer's; the other is written anew at the next search
  kept_ = &answer;
  kept_while_ = host::zungl.caches.seeks_emptied;
}

void RSet::Put(Db* bd, KeyParts k, const host::Row& d) {
  std::string key = Clave(k);
  std::string data = RecordText(d);
  if (bd == nullptr) throw host::AttributeError("no table to store into");
  if (!TableOpen(bd)) throw host::DatabaseError("the table is closed");
  host::zungl.caches.rowless.erase(bd);  // its searches read it again
  host::zungl.written_tables.insert(bd);
  Dbt kt(key.data(), static_cast<u_int32_t>(key.size()));
  Dbt dt(data.data(), static_cast<u_int32_t>(data.size()));
  int r;
  try {
    r = bd->put(nullptr, &kt, &dt, 0);
  } catch (const DbException& e) {
    throw host::DatabaseError(e.what());
  }
  if (r != 0) ThrowDb(r);
}

void RSet::Open(Db* bd) {
  if (HasCursor() && bd == bdatos && TableOpen(bd)) {
    Rewind();
    return;
  }
  CloseCursor();
  if (bd == nullptr) throw host::AttributeError("no table to open a cursor on");
  if (!TableOpen(bd)) throw host::DatabaseError("the table is closed");
  // The cursor is opened by the first read that needs it: most searches
  // are answered from zungl.caches.seeks.
  cursor_due_ = true;
  bdatos = bd;
  idx.reset();
  Reset();
}

RSet RSet::Clone() const {
  RSet copy;
  copy.bdatos = bdatos;
  copy.idx = idx;
  Dbc* c = nullptr;
  int r;
  // On a kept answer whose cursor was never moved there, the copy takes the
  // same place on the answer and a cursor of its own that it moves there
  // only when one of its reads needs it, as this one would: most copies
  // (the lemma and form of a word chosen earlier) are only read.
  const bool on_answer = on_answer_ && !placed_;
  if (on_answer) {
    // The copy's cursor would stand nowhere until then: it is opened when
    // a read needs it.
    CheckCursor();
    copy.cursor_due_ = true;
  } else {
    Place();
    try {
      r = LiveCursor().dup(&c, DB_POSITION);
    } catch (const DbException& e) {
      ThrowDamaged(bdatos, e.get_errno());
    }
    if (r != 0) ThrowDamaged(bdatos, r);
    copy.cur = c;
  }
  copy.unplaced_ = unplaced_;
  if (on_answer) {
    copy.on_answer_ = true;
    copy.placed_ = false;
    copy.at_ = at_;
    copy.AnswerKey() = AnswerKey();
    copy.kept_ = kept_;
    copy.kept_while_ = kept_while_;
  }
  copy.t = t;
  copy.f = f;
  copy.eof = eof;
  copy.noesta = noesta;
  return copy;
}

void RSet::Index(std::optional<Widths> widths) { idx = std::move(widths); }

void RSet::Close() {
  // Fields are reset even when closing the cursor fails.
  struct ResetOnExit {
    RSet* rs;
    ~ResetOnExit() {
      rs->idx.reset();
      rs->Reset();
    }
  } reset{this};
  CloseCursor();
}

void RSet::Rewind() {
  idx.reset();
  Reset();
  unplaced_ = HasCursor();
  on_answer_ = false;  // a cursor that stands nowhere needs no place
  placed_ = true;
}

void RSet::Clear() {
  if (HasCursor()) {
    Dbt key;
    for (auto e = Get(key, DB_FIRST); e; e = Get(key, DB_NEXT)) {
      host::zungl.written_tables.insert(bdatos);
      int r;
      try {
        r = cur->del(0);
      } catch (const DbException& ex) {
        throw host::DatabaseError(ex.what());
      }
      if (r != 0) ThrowDb(r);
    }
  }
  Reset();
}

void RSet::Sort(std::string_view col) {
  // The position of the last row holding each value, in value order.
  std::map<host::Value, std::size_t> last;
  for (std::size_t i = 0; i < t.size(); ++i) last.insert_or_assign(t[i].At(col), i);
  std::vector<host::Row> sorted;
  sorted.reserve(last.size());
  for (const auto& [value, position] : last) sorted.push_back(std::move(t[position]));
  t = std::move(sorted);
}

void RSet::Select(KeyParts tks) {
  t.clear();
  try {
    key_.clear();
    AppendClave(key_, tks, idx ? &*idx : nullptr);
    if (host::zungl.caches.seekable.contains(bdatos)) {
      // The group is the search's answer and the entries after it as far as
      // their key is the one asked for, read as the moves after a search.
      const bool was_missing = noesta;
      SeekKey();
      if (!eof) noesta = was_missing;
      while (!eof && at_key_ == key_) {
        t.push_back(std::move(f));
        MoveNext();
      }
      return;
    }
    Dbt key(key_.data(), static_cast<u_int32_t>(key_.size()));
    auto e = Get(key, DB_SET_RANGE);
    NuevaFila(e);
    while (!eof && e->first == key_) {
      t.push_back(std::move(f));
      Dbt next;
      e = Get(next, DB_NEXT);
      NuevaFila(e);
    }
  } catch (const host::DamagedTable&) {
    Miss();
    throw;
  } catch (...) {
    Miss();
  }
}

void RSet::Seek(KeyParts tks) {
  try {
    key_.clear();
    AppendClave(key_, tks, idx ? &*idx : nullptr);
    SeekKey();
  } catch (const host::DamagedTable&) {
    Miss();
    throw;
  } catch (...) {
    Miss();
  }
}

void RSet::SeekKey() {
  host::Caches& caches = host::zungl.caches;
  if (!caches.seekable.contains(bdatos)) {
    if (placed_ && caches.rowless.contains(bdatos)) {
      // What a search of a table without rows leaves: the cursor where it
      // stood, on no row.
      CheckCursor();
      on_answer_ = false;
      NuevaFila(std::nullopt, key_);
      return;
    }
    Dbt key(key_.data(), static_cast<u_int32_t>(key_.size()));
    NuevaFila(Get(key, DB_SET_RANGE), key_);
    return;
  }
  CheckCursor();  // a closed table fails as a search of it does
  // The search this record set made last, made again while the store holds
  // its answer: the store holds that answer under the key, so it is taken
  // without the key built and looked up there (a word's look-ups often ask
  // a table the same as the look-up before them).
  if (host::SeekAnswer* again = KeptAnswer(); again != nullptr && AnswerKeyIs(AnswerKey(), bdatos, key_)) {
    StandOn(again->entries.front(), key_);
    unplaced_ = false;
    placed_ = false;
    on_answer_ = true;
    at_ = 0;
    return;
  }
  // The store's key: the table's address, then the key, written over the
  // text AskedKey() holds, mostly of the same length.
  std::string& asked = AskedKey();
  asked.resize(sizeof bdatos + key_.size());
  std::memcpy(asked.data(), &bdatos, sizeof bdatos);
  std::memcpy(asked.data() + sizeof bdatos, key_.data(), key_.size());
  host::SeekAnswer* kept = nullptr;
  if (const auto it = caches.seeks.find(asked); it != caches.seeks.end()) kept = it->second.get();
  host::SeekAnswer shared;
  if (kept == nullptr && caches.shared_seeks && caches.shared_seeks->Find(asked, shared))
    kept = KeepAnswer(asked, std::move(shared)).second.get();
  GapPlace place{};
  if (kept == nullptr) {
    place = GapPlaceOf(bdatos, key_);
    kept = AnswerOfGap(place, key_, asked);
  }
  const std::uint64_t emptied = caches.seeks_emptied;
  if (kept != nullptr) {
    if (kept->entries.empty()) {  // a search that finds nothing leaves the cursor where it stood
      NuevaFila(std::nullopt);
      return;
    }
    StandOn(kept->entries.front(), key_);
    unplaced_ = false;
    placed_ = false;
    StandOnAnswer(*kept);
    return;
  }
  // Of an index, the entry is read without this record set's cursor, which
  // is moved there only when a read needs it, as on a kept answer; a search
  // that finds nothing leaves the cursor where it stood either way.
  // The entry is read into its place in the answer, not moved there.
  host::SeekAnswer found;
  host::SeekAnswer::Entry& entry = found.entries.emplace_back();
  std::optional<host::Row> parsed;
  const EntryAfter read = IndexEntryAt(bdatos, key_, entry.key, entry.data, &parsed);
  if (parsed) {
    entry.row = std::move(*parsed);
    entry.parsed = true;
  }
  if (read != EntryAfter::kRead) found.entries.clear();
  if (read == EntryAfter::kUnknown) {
    Dbt key(key_.data(), static_cast<u_int32_t>(key_.size()));
    if (const std::optional<Entry> e = Get(key, DB_SET_RANGE))
      found.entries.push_back({std::string(e->first), std::string(e->second), {}});
  }
  if (caches.shared_seeks) caches.shared_seeks->Add(asked, found);
  const KeptSeek& kept_seek = KeepAnswer(asked, std::move(found));
  const std::shared_ptr<host::SeekAnswer>& kept_answer = kept_seek.second;
  // The key as the store holds it, which a gap the search found names.
  const std::string_view kept_key = std::string_view(kept_seek.first).substr(sizeof bdatos);
  host::SeekAnswer& answer = *kept_answer;
  // A store emptied since took the gaps along with it.
  if (caches.seeks_emptied != emptied) place = GapPlaceOf(bdatos, key_);
  if (answer.entries.empty()) {
    NoteGap(place, kept_key, kept_answer, std::nullopt);
    NuevaFila(std::nullopt, key_);
    return;
  }
  NoteGap(place, kept_key, kept_answer, answer.entries.front().key);
  StandOn(answer.entries.front(), key_);
  if (read == EntryAfter::kRead) {
    unplaced_ = false;
    placed_ = false;
  }
  StandOnAnswer(answer);  // the cursor stands on the answer's first entry, or is moved there when needed
}

void RSet::MoveNext() {
  Dbt key;
  if (!on_answer_) {
    NuevaFila(Get(key, DB_NEXT));
    return;
  }
  CheckCursor();  // a closed table fails as a move on it does
  host::Caches& caches = host::zungl.caches;
  host::SeekAnswer* answer = KeptAnswer();
  if (answer != nullptr && at_ + 1 < answer->entries.size()) {
    placed_ = false;
    StandOn(answer->entries[++at_]);
    return;
  }
  if (answer != nullptr && answer->last && at_ + 1 == answer->entries.size()) {
    NuevaFila(std::nullopt);  // past the table's end: the cursor stays where it stood
    return;
  }
  // The answer learns the entry after its last one, up to its bound; the
  // rows stored under the key found first (the group a Select gathers) and
  // the entry after them are all learned, however many.
  const bool learns = answer != nullptr && at_ + 1 == answer->entries.size() &&
                      (answer->entries.size() < host::Caches::kMaxEntriesPerSeek ||
                       answer->entries.back().key == answer->entries.front().key);
  if (learns && !placed_) {
    // A cursor not yet moved onto the answer would read again, on the way,
    // the rows of the entries the answer holds: of an index, the entry is
    // read from the index's keys and only its own row is read.
    std::string entry_key, row;
    std::optional<host::Row> parsed;
    const std::string_view asked = std::string_view(AnswerKey()).substr(sizeof bdatos);
    switch (IndexEntryAfter(bdatos, asked, at_, entry_key, row, &parsed)) {
      case EntryAfter::kRead:
        answer->entries.push_back(
            {std::move(entry_key), std::move(row), parsed.value_or(host::Row()), parsed.has_value()});
        answer->next_leaves_key = false;
        ++caches.seek_entries;
        ++at_;
        StandOn(answer->entries.back());
        return;
      case EntryAfter::kPastEnd:
        answer->last = true;
        NuevaFila(std::nullopt);  // the cursor stays where it stood
        return;
      case EntryAfter::kUnknown:
        break;
    }
  }
  const std::optional<Entry> e = Read(key, DB_NEXT);
  if (learns) {
    if (e) {
      answer->entries.push_back({std::string(e->first), std::string(e->second), {}});
      answer->next_leaves_key = false;
      ++caches.seek_entries;
      ++at_;
      StandOn(answer->entries.back());
      return;
    }
    answer->last = true;
  }
  if (e) ++at_;
  NuevaFila(e);
}

bool RSet::NextLeavesKey() const {
  if (eof || !on_answer_ || AnswerKey().size() < sizeof bdatos) return false;
  host::SeekAnswer* answer = KeptAnswer();
  // The entries held are the walk from the search, the record set on the
  // one at at_.
  if (answer == nullptr || at_ >= answer->entries.size()) return false;
  const std::string_view key = answer->entries[at_].key;
  const std::size_t next = at_ + 1;
  std::string_view next_key;
  if (next < answer->entries.size()) {
    next_key = answer->entries[next].key;
  } else if (next == answer->entries.size() && (answer->last || answer->next_leaves_key)) {
    return true;  // the walk ends there, or the key does
  } else {
    switch (ListedEntryKey(bdatos, std::string_view(AnswerKey()).substr(sizeof bdatos), next, next_key)) {
      case EntryAfter::kRead:
        break;
      case EntryAfter::kPastEnd:
        return true;
      case EntryAfter::kUnknown:
        return false;
    }
    // Kept with the answer for the walks of the same search after this.
    if (next == answer->entries.size() && next_key != key) answer->next_leaves_key = true;
  }
  return next_key != key;
}

EntryAfter RSet::NextKey(std::string_view& key) const {
  if (eof || !on_answer_ || AnswerKey().size() < sizeof bdatos) return EntryAfter::kUnknown;
  host::SeekAnswer* answer = KeptAnswer();
  if (answer == nullptr || at_ >= answer->entries.size()) return EntryAfter::kUnknown;
  const std::size_t next = at_ + 1;
  if (next < answer->entries.size()) {
    key = answer->entries[next].key;
    return EntryAfter::kRead;
  }
  if (next == answer->entries.size() && answer->last) return EntryAfter::kPastEnd;
  return ListedEntryKey(bdatos, std::string_view(AnswerKey()).substr(sizeof bdatos), next, key);
}

void RSet::MovePrev() {
  Dbt key;
  NuevaFila(Get(key, DB_PREV));
}

void RSet::MoveFirst() {
  Dbt key;
  NuevaFila(Get(key, DB_FIRST));
}

void RSet::MoveLast() {
  Dbt key;
  NuevaFila(Get(key, DB_LAST));
}

void RSet::CheckCursor() const {
  if (!HasCursor()) throw host::AttributeError("the record set has no cursor");
  // Closing a table closes its cursors: this one is gone with it.
  if (!TableOpen(bdatos)) throw host::DatabaseError("the table is closed");
}

Dbc& RSet::LiveCursor() const {
  CheckCursor();
  if (cur == nullptr) {
    Dbc* c = nullptr;
    int r;
    try {
      r = bdatos->cursor(nullptr, &c, 0);
    } catch (const DbException& e) {
      ThrowDamaged(bdatos, e.get_errno());
    }
    if (r != 0) ThrowDamaged(bdatos, r);
    cur = c;
    cursor_due_ = false;
  }
  return *cur;
}

// The search, then as many moves to the next row as the record set made.
void RSet::Place() const {
  if (placed_) return;
  placed_ = true;
  Dbc& cursor = LiveCursor();
  const std::string& answer_key = AnswerKey();
  Dbt key(const_cast<char*>(answer_key.data()) + sizeof(Db*), static_cast<u_int32_t>(answer_key.size() - sizeof(Db*)));
  for (std::size_t i = 0; i <= at_; ++i) {
    Dbt data;
    int r;
    try {
      r = cursor.get(&key, &data, i == 0 ? DB_SET_RANGE : DB_NEXT);
    } catch (const DbException& e) {
      ThrowDamaged(bdatos, e.get_errno());
    }
    if (r != 0) ThrowDamaged(bdatos, r == DB_NOTFOUND || r == DB_KEYEMPTY ? DB_VERIFY_BAD : r);
  }
}

std::optional<RSet::Entry> RSet::Get(Dbt& key, std::uint32_t flags) {
  on_answer_ = false;  // the record set leaves the answer it stood on
  return Read(key, flags);
}

std::optional<RSet::Entry> RSet::Read(Dbt& key, std::uint32_t flags) {
  Dbt data;
  int r;
  Dbc& cursor = LiveCursor();
  Place();
  if (unplaced_ && flags == DB_NEXT) flags = DB_FIRST;
  if (unplaced_ && flags == DB_PREV) flags = DB_LAST;
  try {
    r = cursor.get(&key, &data, flags);
  } catch (const DbException& e) {
    ThrowDamaged(bdatos, e.get_errno());
  }
  if (r == DB_NOTFOUND || r == DB_KEYEMPTY) return std::nullopt;
  if (r != 0) ThrowDamaged(bdatos, r);
  // A failed move leaves a cursor where it stood; one that finds a row
  // stands on it.
  unplaced_ = false;
  return Entry(View(key), View(data));
}

void RSet::CloseCursor() {
  unplaced_ = false;
  on_answer_ = false;
  placed_ = true;
  cursor_due_ = false;
  Dbc* c = std::exchange(cur, nullptr);
  if (c == nullptr || !TableOpen(bdatos)) return;  // a closed table took its cursors along
  int r;
  try {
    r = c->close();
  } catch (const DbException& e) {
    throw host::DatabaseError(e.what());
  }
  if (r != 0) ThrowDb(r);
}

void RSet::Reset() {
  t.clear();
  f = host::Row();
  eof = true;
  noesta = true;
}

void RSet::Miss() {
  f = host::Row();
  eof = true;
  noesta = true;
}

void AttachSecondary(Db* primary, Db* secondary, SecondaryKey key) {
  if (!TableOpen(primary) || !TableOpen(secondary)) throw host::DatabaseError("the table is closed");
  secondary->set_app_private(reinterpret_cast<void*>(key));
  int r;
  try {
    r = primary->associate(nullptr, secondary, SecondaryKeyOf, 0);
  } catch (const DbException& e) {
    throw host::DatabaseError(e.what());
  }
  if (r != 0) ThrowDb(r);
}

std::optional<std::string> ColumnKey(std::string_view pData, std::string_view column,
                                     const std::optional<Widths>& widths) {
  try {
    const host::Row row = ParseRecordText(pData);
    const host::Value* v = row.Find(column);
    if (v == nullptr) return std::nullopt;
    return Clave({*v}, widths);
  } catch (const host::ScriptError&) {
    return std::nullopt;
  }
}

}  // namespace zungen
