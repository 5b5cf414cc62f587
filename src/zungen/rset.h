// Record set over one keyed table, and the key text of the tables.
//
// Every dictionary table is a Berkeley DB B-tree whose keys are key texts
// built from a tuple of key parts and whose data items are record texts
// (record_text.h).  A record set holds one cursor on its table, the current
// row `f` and the rows `t` of the last group search.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/caches.h"
#include "host/value.h"

// Berkeley DB's handle, cursor and item types; only rset.cc and the table
// catalogue need their definitions.
class Db;
class Dbc;
class Dbt;

namespace zungen {

// What IndexEntryAt and IndexEntryAfter (catalog.h) read, and what a record
// set tells of the row after the one it stands on (RSet::NextKey).
enum class EntryAfter { kRead, kPastEnd, kUnknown };

// Per-part key widths: the i-th width for the i-th key part.
using Widths = std::vector<int>;

// The parts of a key (texts, integers, none), written inline at the call:
// rs.Seek({"casa"}), rs.Seek({id, FLX_MSIN}).  A view: it does not own the
// parts, so build it in the call it is passed to.
class KeyParts {
 public:
  KeyParts(std::initializer_list<host::Value> parts) : parts_(parts.begin(), parts.size()) {}
  KeyParts(std::span<const host::Value> parts) : parts_(parts) {}
  KeyParts(const std::vector<host::Value>& parts) : parts_(parts) {}

  std::size_t size() const { return parts_.size(); }
  const host::Value& operator[](std::size_t i) const { return parts_[i]; }
  auto begin() const { return parts_.begin(); }
  auto end() const { return parts_.end(); }

 private:
  std::span<const host::Value> parts_;
};

// Width of a text part and of a number part in the fixed key form.
inline constexpr std::size_t kKeyTextWidth = 25;
inline constexpr int kKeyNumberWidth = 10;

// The key text of `lc`.  Without widths, the fixed form: a text cut and
// padded with blanks to 25 characters, none as 25 blanks, a number as
// "%010d" (never cut).  With widths, Clave2(lc, *idx).
std::string Clave(KeyParts lc, const std::optional<Widths>& idx = std::nullopt);
// The key text of `lc` in the form by widths: the i-th text padded with
// blanks to the i-th width (never cut), none as that many blanks, a number
// zero-filled to it.  More parts than widths throws host::IndexError.
std::string Clave2(KeyParts lc, std::span<const int> idx);
// Appends the key text to `out`; `idx` null selects the fixed form.
void AppendClave(std::string& out, KeyParts lc, const Widths* idx);

// The values of `columns` of the row that a record set on the read-only
// table `table`, keyed by `idx` as RSet::Index sets it (null: the fixed
// form), stands on after Seek(lc), read straight from the set's row list or
// key list without a record set built and its row parsed whole: true with
// the values set, false where the search misses (noesta: no row not below
// the key holds it but for letter case, or the row does not parse).
// nullopt when the lists cannot answer, and a record set must search.
std::optional<bool> SeekColumns(Db* table, KeyParts lc, const Widths* idx, std::span<const std::string_view> columns,
                                std::span<std::optional<host::Value>> values);

class RSet {
 public:
  // The stored key text and record text of an entry the cursor gave.
  using Entry = std::pair<std::string_view, std::string_view>;

  // Own cursor; null without a table and after Close, and on a record set
  // opened, or copied on a kept answer, until one of its reads needs the
  // cursor (HasCursor).
  mutable Dbc* cur = nullptr;
  Db* bdatos = nullptr;       // the table read; still set after Close
  std::optional<Widths> idx;  // per-part key widths; nullopt: the fixed form
  std::vector<host::Row> t;   // rows gathered by the last Select
  host::Row f;                // current row; empty when on no row
  bool eof = true;            // on no row
  bool noesta = true;         // false only after a Seek that found its key

  // With a handle, opens a cursor on it; the record set stands on no row.
  // The handle belongs to the caller and must outlive the record set; it may
  // be closed first, which takes the cursor with it.
  explicit RSet(Db* bd = nullptr);
  ~RSet();  // Close, errors ignored
  RSet(RSet&& other) noexcept;
  RSet& operator=(RSet&& other) noexcept;
  // A second record set at the same place is made with Clone.
  RSet(const RSet&) = delete;
  RSet& operator=(const RSet&) = delete;

  // The current row's value of column `id`; none when the row lacks it (also
  // on no row).
  host::Value operator()(std::string_view id) const;

  static std::string Clave(KeyParts lc, const std::optional<Widths>& idx = std::nullopt) {
    return zungen::Clave(lc, idx);
  }
  static std::string Clave2(KeyParts lc, std::span<const int> idx) { return zungen::Clave2(lc, idx); }

  // Makes the entry the current row (nullopt: on no row).  With `k`, noesta
  // tells whether the stored key equals `k` exactly or in lower case; without
  // it, noesta keeps its value when a row is loaded.
  void NuevaFila(std::optional<Entry> kdatos, std::optional<std::string_view> k = std::nullopt);
  // Stores the record text of `d` under the fixed-form key of `k` in `bd`:
  // replaces the row under that key, or adds one more where duplicates are
  // allowed.  Uses nothing of the record set.
  static void Put(Db* bd, KeyParts k, const host::Row& d);
  // Closes the current cursor, opens one on `bd` (at the first read that
  // needs it), clears the widths and the rows: on no row.  A record set
  // already open on `bd` keeps its cursor (Rewind), which answers alike.
  void Open(Db* bd);
  // A record set on the same table at the same place, moving independently.
  // A copy made on a kept answer opens its cursor at its first read that
  // needs one: most copies are only read from the answer.
  RSet Clone() const;
  // The record set has a cursor, opened or due at its first read.
  bool HasCursor() const { return cur != nullptr || cursor_due_; }
  // Both record sets stand on the same entry of the same kept answer, with
  // the same rows, neither having moved its cursor there: a Clone of either
  // answers as the other does.  False whenever it cannot tell so cheaply.
  bool StandsAsOn(const RSet& other) const;
  // Sets the per-part widths used by Seek and Select (nullopt: fixed form).
  void Index(std::optional<Widths> widths);
  void Index(std::initializer_list<int> widths) { Index(Widths(widths)); }
  // Closes the cursor and clears widths and rows; bdatos stays.
  void Close();
  // Clears widths and rows and keeps the cursor where it stands: the record
  // set answers as one just opened on its table to every search (Seek,
  // Select, MoveFirst, MoveLast), without a cursor opened and closed again.
  void Rewind();
  // Deletes every row of the table through the cursor, then clears the rows.
  void Clear();
  // Orders t by column `col`, keeping only the last row of each value; a row
  // lacking the column throws host::KeyError and leaves t as it was.
  void Sort(std::string_view col);
  // Gathers into t every row stored under exactly the key of `tks`; any
  // failure ends on no row.  A table the library cannot read (a damaged
  // file) is no miss: it ends on no row and throws host::DamagedTable.
  void Select(KeyParts tks);
  // Stands on the first row whose key is not below the key of `tks`; any
  // failure ends on no row, and a damaged table also throws
  // host::DamagedTable, as Select.
  void Seek(KeyParts tks);
  // The moves let every failure through; a damaged table is
  // host::DamagedTable.
  void MoveNext();
  // Whether the row a MoveNext would stand on surely lies past the rows
  // stored under the key of the row the record set stands on, told by the
  // answer kept for the last search or the set's list of the table, without
  // the row read: a walk of the rows of one key stops there.  False when
  // that cannot be told so.
  bool NextLeavesKey() const;
  // The key of the row a MoveNext would stand on, told as NextLeavesKey
  // tells it, without the row read: kRead with `key` a view of it (valid
  // while the record set stays where it is and the tables stay open),
  // kPastEnd where the table ends first, kUnknown where that cannot be told.
  EntryAfter NextKey(std::string_view& key) const;
  void MovePrev();
  void MoveFirst();
  void MoveLast();

 private:
  // The cursor, opened now when it is due; throws as a read of a record set
  // without one, or on a closed table, does.
  Dbc& LiveCursor() const;
  // LiveCursor's checks, without a due cursor opened.
  void CheckCursor() const;
  std::optional<Entry> Get(Dbt& key, std::uint32_t flags);
  void CloseCursor();
  void Reset();
  void Miss();

  std::optional<Entry> Read(Dbt& key, std::uint32_t flags);
  // Stands on the first entry not below key_, as Seek does, letting every
  // failure through.
  void SeekKey();
  // NuevaFila on an entry of a kept answer, its row parsed once.
  void StandOn(host::SeekAnswer::Entry& entry, std::optional<std::string_view> k = std::nullopt);
  // Stands on the first entry of `answer`, the one kept under AskedKey().
  void StandOnAnswer(host::SeekAnswer& answer);
  // The answer the record set stands on, while the store still holds it.
  host::SeekAnswer* KeptAnswer() const;
  // Stands the cursor where the record set stands on an answer of
  // zungl.caches.seeks, before the cursor is used.
  void Place() const;

  std::string key_;  // the last search key, kept to spare an allocation per search
  // The stored key of the entry the record set stands on, until it moves.
  std::string_view at_key_;
  // A search of a read-only table is answered from zungl.caches.seeks, and
  // so are the moves to the next rows after it as far as an earlier record
  // set read them: the record set then stands on entry `at_` of the answer
  // kept under AnswerKey() (the table's address, then the key text), and
  // the cursor is moved there only when a read of the table needs it
  // (`placed_` false), as most searches are followed by no such read.
  bool on_answer_ = false;
  mutable bool placed_ = true;
  std::size_t at_ = 0;
  // AnswerKey() and AskedKey(), the key of the last search of the store:
  // two texts kept to spare an allocation per search, the one asked
  // becoming the answer's by a change of `answer_at_`, not of texts.
  std::array<std::string, 2> keys_;
  std::uint8_t answer_at_ = 0;
  std::string& AnswerKey() { return keys_[answer_at_]; }
  const std::string& AnswerKey() const { return keys_[answer_at_]; }
  std::string& AskedKey() { return keys_[answer_at_ ^ 1U]; }
  // The answer itself, valid while zungl.caches.seeks_emptied is kept_while_.
  host::SeekAnswer* kept_ = nullptr;
  std::uint64_t kept_while_ = 0;
  // The cursor was kept through Rewind and stands where an earlier search
  // left it: until a move finds a row it moves as a cursor that stands
  // nowhere (the next row is the first, the row before the last one).
  bool unplaced_ = false;
  // Opened, or a copy made on a kept answer: its cursor, on bdatos, is
  // opened at the first read that needs it, standing nowhere as a new one.
  mutable bool cursor_due_ = false;
};

// The entry of the row of key `key` in the read-only table `db` (its record
// text, and where that lies in the table's row list) as zungl.caches.seeks
// keeps it, from a search of that key that found it; null when none is kept.
const host::SeekAnswer::Entry* KeptRowOf(const Db* db, std::string_view key);

// The row of a record text, as ParseRecordText reads it.  A kept answer
// (host::SeekAnswer) keeps the row of each of its entries, so that a row read
// again is not parsed again; most rows are read once.
host::Row RowOf(std::string_view text);

// What a failing code of the table layer says of the file, in words
// (a page past the end of a cut file, a page that fails its checksum).
std::string TableFault(int code);

// A read of `bd` that the table layer could not serve with `code`: the table
// file is not as it was built (a page that fails its checksum, a page past
// the end of a cut file, a page of another table).  Throws
// host::DamagedTable as the reads of a record set do.
[[noreturn]] void ThrowDamaged(Db* bd, int code);

// Key callback of a secondary index: from a primary record's key text and
// record text, the key text under which the record belongs in the index;
// nullopt leaves the record out of the index.  It must not throw (a throw is
// taken as nullopt).
using SecondaryKey = std::optional<std::string> (*)(std::string_view pKey, std::string_view pData);

// Attaches the open `secondary` (opened with duplicates allowed) to the open
// `primary`: from then on every put or delete of a primary record updates the
// index through `key`, and reading the secondary yields the primary's records.
// Records already in the primary are not indexed.  The callback is kept in the
// secondary handle's app_private slot.
void AttachSecondary(Db* primary, Db* secondary, SecondaryKey key);

// The usual secondary key: the one-part key of the record's `column` value,
// in the fixed form or by `widths`; nullopt when the record text does not
// parse or lacks the column.
std::optional<std::string> ColumnKey(std::string_view pData, std::string_view column,
                                     const std::optional<Widths>& widths = std::nullopt);

}  // namespace zungen
