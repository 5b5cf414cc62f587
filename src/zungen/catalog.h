// The dictionary table catalogue: the fifty table files of the three sets
// (Spanish to Catalan `d_`, Catalan to Spanish `i_`, the user's `p_`), their
// keys, secondary indexes and caches, and opening and closing them.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "host/zungl.h"
#include "zungen/record_text.h"
#include "zungen/rset.h"

namespace zungen {

// Key callbacks of the secondary indexes.  `pData` is a primary record's
// record text (`pKey`, its key text, is not used); the result is the
// one-part key text of the callback's column, in the fixed form (a text cut
// and padded to 25 characters, none as 25 blanks, a number as ten digits),
// or nullopt when the record does not parse or lacks the column: the record
// then stays out of the index.
std::optional<std::string> IdxVeuOri(std::string_view pKey, std::string_view pData);
std::optional<std::string> IdxIdOri(std::string_view pKey, std::string_view pData);
std::optional<std::string> IdxVeu(std::string_view pKey, std::string_view pData);
std::optional<std::string> IdxIdSin(std::string_view pKey, std::string_view pData);
std::optional<std::string> IdxIdDoblSem(std::string_view pKey, std::string_view pData);
// The verb ending, padded with blanks to kTerminWidth and never cut: the
// width at which the verb-form analysis searches the ending indexes.
std::optional<std::string> IdxTermin(std::string_view pKey, std::string_view pData);

// Key widths of the verb-model tables: `ModelPersona` is the model number in
// 3 digits and the person code padded to 8; the ending index `Termin` is 15.
inline constexpr int kModelWidth = 3;
inline constexpr int kPersonaWidth = 8;
inline constexpr int kTerminWidth = 15;

enum class TableRole {
  kPrimary,    // a table with a secondary index attached
  kSecondary,  // the index of its primary: duplicate keys, yields the primary's records
  kOnlyKey,    // a table on one key, without index
};

// One table file of the catalogue.
struct TableEntry {
  char set;                // 'd', 'i' or 'p'
  std::string_view table;  // "metaflex"
  std::string_view key;    // "IdMetaFlex"
  std::string_view name;   // "d_metaflex_IdMetaFlex"; the file is name + ".db"
  Db* host::Zungl::*handle;         // bd_ + name
  std::string host::Zungl::*path;   // tb_ + name
  TableRole role;
  int primary;             // a secondary: the catalogue row of its primary; else -1
  SecondaryKey callback;   // a secondary: its key callback; else null
  std::uint32_t cache;     // cache bytes; 0 keeps the library's default
  // The key columns in key order ("" past the last) and their key widths
  // (all 0: the fixed key form).
  std::array<std::string_view, 2> columns;
  std::array<int, 2> widths;
  // A table on one key that keeps several rows under one key, in the order
  // they were stored (the set phrases of one source entry).
  bool duplicates = false;

  bool HasWidths() const { return widths[0] != 0; }
  // The key widths as the record set takes them; nullopt for the fixed form.
  std::optional<Widths> KeyWidths() const;
};

// The catalogue in opening order: the `d_` set (24 tables), the `i_` set (20:
// no verb-model tables, which the `d_` set holds for both directions) and the
// `p_` set (6); each secondary right after its primary.
inline constexpr std::size_t kTableCount = 50;
extern const std::array<TableEntry, kTableCount> kTables;

// The catalogue row named `name` ("d_metabas_IdMeta"), or null.
const TableEntry* FindTable(std::string_view name);

// The Catalan verb-model tables: the conjugation of the central variety and
// that of the Valencian one ("pense", "servix", "vinga"), the same models and
// person codes in files of their own.  zungl.tbvbmodval names the one whose
// files the `d_` set's Catalan verb-model handles open; the direction switch
// and the verb analysis follow that name.
inline constexpr std::string_view kVbModCentral = "vbmodval";
inline constexpr std::string_view kVbModValencia = "vbmodvalv";

// True when `name` is one of the Catalan verb-model tables.
constexpr bool IsCatalanVerbModels(std::string_view name) { return name == kVbModCentral || name == kVbModValencia; }

// The file of a catalogue row, without ".db", when `catalan_verb_models`
// names the Catalan verb-model table: the row's name, except that the two
// Catalan verb-model rows take that table's files ("d_vbmodvalv_Termin").
std::string TableFileName(const TableEntry& e, std::string_view catalan_verb_models);

// The catalogue row that the table file `file_name` (without ".db") serves:
// the row of that name, or the Catalan verb-model row whose files another
// Catalan verb-model table has ("d_vbmodvalv_ModelPersona"), whose name then
// goes to `catalan_verb_models` (kVbModCentral for any other row); null when
// no row has such a file.
const TableEntry* FindTableFile(std::string_view file_name, std::string* catalan_verb_models = nullptr);

// Fills the fifty tb_ paths of zungl with the files of `folder`:
// folder + "/" + name + ".db", the Catalan verb models being those of the
// table that zungl.tbvbmodval names.  Another name there throws
// host::ValueError.
void SetTablePaths(std::string_view folder);

// Opens the fifty tables from their tb_ paths and binds them to their bd_
// names: the dictionary tables (`d_`, `i_`) read-only, so their files must
// be there; the user's tables (`p_`) for writing, a missing file made empty.
// Only the tables of the sets named in `sets` are opened (a run that reads
// the Spanish-to-Catalan set alone opens no `i_` table), and those named in
// `tables_too` (a run from Catalan opens the verb models of the `d_` set);
// the others keep their handles as they were, null before a first opening.
// Attaches each secondary index to its primary.  Tables already bound from
// an earlier opening are closed first (the closed objects stay valid, so
// record sets left on them find a closed table), and the active direction is
// forgotten (`dtractual` becomes ""), so that the next BdClone points the
// direction-neutral handles and the shared record sets at the new tables.
// An unset path, a folder that does not exist, a missing dictionary table or
// a file that is no B-tree stops it at that table with a host error; that
// table is then bound to a closed object.
void AbrirBd(std::string_view sets = "dip", std::span<const std::string_view> tables_too = {});

// Whether AbrirBd(sets, tables_too) opens the table `e`.
bool OpensTable(const TableEntry& e, std::string_view sets, std::span<const std::string_view> tables_too);

// Makes the table file at `path` for the catalogue row `e`, empty, with page
// checksums (duplicate keys for a secondary index or a table that keeps
// them); an existing file, or one that cannot be made, throws
// host::DatabaseError naming the table.
void CreateEmptyTable(const TableEntry& e, const std::string& path);

// Closes the fifty tables in opening order (each secondary index just before
// its primary), then zungl's database environment `env`.  Names that hold no table, or a closed one, are passed
// over; a null `env`, or one already closed, is left alone.  The bd_ names stay
// bound to their closed objects.
void CerrarBd();

// Marks `cursor` as one whose place after a failed read does not matter:
// each use of it begins with a search, or moves on from a read that found
// its entry.  A read then moves the cursor itself, instead of a copy of it
// that the library makes, and closes again, to keep the cursor's place when
// the read fails.
void ReadsInPlace(Dbc* cursor);

// Whether a search of the dictionary index `index` (a secondary index,
// opened read only) for the key text `key` surely stands on no entry under
// that key, exactly or but for letter case: the first entry not below it
// holds another key, or there is none.  Asked of the index's own file
// through a handle of its own that shares the index's cache, opened at the
// first question and closed with the tables, so that the row of the primary table that a search of the
// index reads with each entry is not read: a look-up that mostly misses
// asks this first.  False when it cannot tell (not such a table, a read
// that fails): the search itself then answers.
bool IndexLacksKey(Db* index, std::string_view key);
// IndexLacksKey of the key a search of the form index `index` for the word
// `word` builds (AppendClave: the word and blanks to the key's width),
// written in place; false for a word longer than the key, which the search
// tells apart from the words of the cut key.
bool IndexLacksWord(Db* index, std::string_view word);
// The keys of the dictionary index `index` that begin with `prefix`, byte
// for byte, as places in the set's key list of the index, for
// IndexLacksWord asked of several words that begin so (the infinitives
// made on one stem): each is then sought among those keys alone.  The
// list's pages stay mapped while the tables are open.
struct KeyBlock {
  const char* keys = nullptr;  // the list's entries, as KeyList holds them
  std::size_t count = 0, width = 0, entry_width = 0;
  std::size_t prefix = 0;          // the prefix's length
  std::size_t first = 0, end = 0;  // the keys that begin with the prefix
};
// nullopt when IndexLacksKey does not answer from a key list there (no
// list, no handle of the index's own file) or `prefix` is longer than the
// keys.
std::optional<KeyBlock> IndexKeysBeginning(Db* index, std::string_view prefix);
// IndexLacksWord of the index of `block` for a word that begins with the
// block's prefix, answered as that does.
bool BlockLacksWord(const KeyBlock& block, std::string_view word);
// The length of the longest beginning of `text` that some key of the
// dictionary index `index` begins with, byte for byte (a key begins with a
// beginning of `text` no longer than that); std::string_view::npos when it
// cannot tell (not such a table, a read that fails).  Asked, as
// IndexLacksKey is, of the index's own file, and answered from its gaps
// where a search before found the keys on either side of `text`.
std::size_t IndexSharedPrefix(Db* index, std::string_view text);
// The cursor of that handle on the index's own file, whose entries are the
// index's keys and, as their data, the keys of the primary rows: for a
// reader of `key` that wants only those.  Null when `index` is no such table
// or the handle could not be opened.  IndexLacksKey moves it too: a reader
// places it with its first read, except when `on_key` comes back true: the
// cursor then stands on the first entry not below `key`, where the search of
// IndexLacksKey that found `key` there left it, and a read of DB_CURRENT
// gives that entry without the search made again.
Dbc* IndexKeyCursor(Db* index, std::string_view key, bool& on_key);
// The keys of the primary rows that the entries of the dictionary index
// `index` stored under exactly `key` name, in the index's order, read from
// the set's key list of the index (views into it, valid while the tables
// stay open); nullopt when the index has no list: its own file answers.
std::optional<std::vector<std::string_view>> ListedRowKeys(Db* index, std::string_view key);
// The record texts of the rows of the dictionary table `table` stored under
// exactly `key`, in the table's order, read from the set's row list of it
// (views into it, valid while the tables stay open); nullopt when the table
// has no list, or the list cannot tell: the table answers.
std::optional<std::vector<std::string_view>> ListedRowTexts(Db* table, std::string_view key);
// The keys of the dictionary table `table` in the table's order, as the
// set's row list of it holds them (valid while the tables stay open), read
// without a read of the table; null when the table has no list.
// ListedKeyAt gives the key at a place of the list.
const host::Zungl::KeyList* ListedTableKeys(Db* table);
std::string_view ListedKeyAt(const host::Zungl::KeyList& keys, std::size_t at);
// The columns `columns` of the rows of the dictionary table `table` stored
// under exactly `key`, in the table's order, read from the set's column
// list of it as ReadRecordColumnViews reads them from the rows' record
// texts: for each row, its columns go into `views` (their texts viewed in
// the list, valid while the tables stay open) and `take(true)` is called,
// or `take(false)` for a row whose record text does not read; the rows
// after one for which `take` gives false are not read.  Before the first
// row, `rows(n)` tells how many rows the key has, for the caller to make
// room for them at once.  False, with no row read, when the table has no
// such list of those columns, or the list cannot tell: the record texts
// answer.
bool ListedRowColumns(Db* table, std::string_view key, std::span<const std::string_view> columns,
                      std::span<ValueView> views, const std::function<void(std::size_t)>& rows,
                      const std::function<bool(bool)>& take);
// The entry of the dictionary index `index` that a search of `key` stands
// on, the first not below it, read as IndexEntryAfter reads: through the
// index's own file and then the primary row by its key, both with cursors
// kept for them, so that no cursor of the index, nor the one the library
// opens on the primary table at each read of it, is opened for the search.
// kPastEnd when every entry is below `key`; kUnknown when it cannot tell:
// the caller's cursor answers.  `parsed`, when given, receives the row of
// the record text as zungl.caches.seeks keeps it parsed, when the text was
// taken from there (a search of the primary table by the row's key that a
// record set stood on), and is emptied otherwise: the row need not be parsed
// again.
EntryAfter IndexEntryAt(Db* index, std::string_view key, std::string& entry_key, std::string& row,
                        std::optional<host::Row>* parsed = nullptr);
// The entry of the dictionary index `index` that a cursor which searched
// `key` (stood on the first entry not below it) and then moved on `moves`
// times reads next: `entry_key` its key, `row` the record text of the
// primary row it names.  Read through the handle of IndexLacksKey, whose
// entries give the primary rows' keys, so that the rows passed over are not
// read, and the row by its key from the primary table.  kPastEnd when the
// index ends first; kUnknown when it cannot tell (not such a table, a read
// that fails, a row the primary table lacks): the caller's cursor answers.
// `parsed` as IndexEntryAt fills it.
EntryAfter IndexEntryAfter(Db* index, std::string_view key, std::size_t moves, std::string& entry_key,
                           std::string& row, std::optional<host::Row>* parsed = nullptr);
// The key of the entry that a cursor of the dictionary table or index
// `table` which searched `key` and then moved on `moves` times stands on,
// read from the set's key list or row list of it alone (a view into the
// list, valid while the tables stay open); kPastEnd when the table ends
// first, kUnknown when it has no list.
EntryAfter ListedEntryKey(Db* table, std::string_view key, std::size_t moves, std::string_view& entry_key);

// The checksum the library keeps on every page of a table and checks on
// every page it reads: h = 33 * h + byte over the page, from h = 0, modulo
// 2^32.  The library reaches it through its symbol `__ham_func4`, which this
// catalogue defines for the programs that open tables, so that the library
// checks each page with this one: the same sum, taken 32 bytes at a time
// where the processor has the vector instructions for it instead of one
// byte at a time (a short run spends a tenth of its instructions checking
// the pages it reads in).
std::uint32_t PageChecksum(const void* data, std::size_t size);

// The order of the keys of a table: byte by byte as unsigned numbers, the
// shorter first where one begins the other.  Negative when `a` comes before
// `b`, zero when they are the same, positive after: the difference of the
// first two bytes that differ, else of the lengths.  The library reaches it
// through its symbol `__bam_defcmp`, which this catalogue defines, so that
// a search compares the keys on its way eight bytes at a time, not one (a
// search compares a key some twenty times).
int KeyOrder(std::string_view a, std::string_view b);

// For a process that ends right after: closes only the tables opened for
// writing (the user's) that a row was stored into or deleted from, in
// CerrarBd's order, so that what a run wrote to them reaches their files.
// The dictionary tables are only read, and a user's table the run did not
// write was made whole when it was opened: leaving them open loses nothing,
// and the end of the process drops their caches at once instead of buffer by
// buffer.  Nothing may read the tables afterwards.
void CloseWrittenTables();

}  // namespace zungen
