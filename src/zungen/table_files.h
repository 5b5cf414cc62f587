// The table files of a dictionary folder as they were built, and the
// folder's manifest that records them.
//
// Building a set writes the manifest "tables.manifest" beside its tables
// (tools/zunmanifest): the package version the set was built from, the
// longest word of each direction, and for every table file its rows, its
// size and the unique id the library gives a file when it makes it.  A run
// compares the files it opens with it, so that a table cut short, one put
// in another's place, or one of an older build is an error naming it
// instead of words that come out wrong.  Every page of a built table also
// carries a checksum that the library verifies as it reads the page.
//
//   # The table files of this dictionary set as they were built.
//   version 2.2.0-3
//   longest d 30
//   longest i 32
//   d_metabas_IdMeta.db 61234 12541952 9c3d...
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "host/zungl.h"
#include "zungen/record_text.h"

class Db;

namespace zungen {

inline constexpr std::string_view kManifestFile = "tables.manifest";

// What a table file is.
struct TableFacts {
  std::uint64_t rows = 0;   // as counted when the file was written
  std::uint64_t bytes = 0;  // the size of the file
  std::string id;           // the library's unique id of the file, in hexadecimal
  bool checksums = false;   // its pages carry checksums
  bool empty = true;        // it holds no row
  friend bool operator==(const TableFacts&, const TableFacts&) = default;
};

// Opens the table file at `path` read-only and reads what it is.  The rows
// are the count that the builder left in the file's first page; with
// `count` the table is walked instead.  A file the library cannot open or
// read throws host::DamagedTable naming it.
TableFacts InspectTable(const std::string& path, bool count = false);

// Checks the dictionary table `db`, just opened read-only from `path`,
// against what the run expects of it (zungl.table_checks): for a file the
// set's manifest lists, its id and rows; for a table of the dictionary
// proper, a row.  A file of another id or count throws host::DamagedTable,
// a table without a row host::ScriptError, each naming the file and saying
// to build the tables again.
void CheckOpenedTable(Db* db, const std::string& path, const host::Zungl::TableCheck& check);

// Throws the host::DamagedTable for the table file at `path` that the
// library could not open or read with error `code`.
[[noreturn]] void TableUnreadable(const std::string& path, int code);

struct Manifest {
  std::string version;                        // of the data the set was built from
  std::map<char, std::size_t> longest;        // by set ('d', 'i'): the longest word, in characters
  std::map<std::string, TableFacts> tables;   // by file name ("d_metabas_IdMeta.db")
};

// The manifest of `folder`; nullopt when the folder has none.  A line that
// is not one of the manifest's throws host::ValueError "FILE:LINE: why".
std::optional<Manifest> ReadManifest(const std::string& folder);

// Describes every table file of `folder` but the user's own (`p_`), walking
// each table, and writes the folder's manifest with `version`.  A table
// without page checksums, or whose first page does not hold its count (a
// file not made by the table builder), throws host::ValueError naming it,
// and no manifest is written.
Manifest WriteManifest(const std::string& folder, std::string_view version);

// Beside the manifest, WriteManifest writes "verb-endings": for each verb
// ending index of the set (a file whose name ends in "_Termin.db") and the
// id of the file it was measured in, the longest ending that ends in each
// letter, the letter (as it reads without letter case) in hexadecimal:
//
//   d_vbmodcas_Termin.db 9c3d... 61:9 65:9 6e:8 6f:7 ...
//
// The verb analysis cuts no ending off a word longer than the longest of
// its last letter.  A run of a set without the file, or a file measured in
// another build of the table, cuts every ending as before.
inline constexpr std::string_view kVerbEndingsFile = "verb-endings";
// By the last letter lowered (host::LCaseChar) of an ending: the longest
// ending, in characters, that ends in it; 0 for none.
using LongestEndings = std::array<unsigned char, 256>;
// The longest endings of the open ending index `termin`, walking its keys.
LongestEndings MeasureEndings(Db* termin);
// Measures every ending index of `folder` and writes its verb-endings file.
void WriteVerbEndings(const std::string& folder);
// The longest endings of the open ending index `termin` as its folder's
// verb-endings file gives them for that file and id; nullopt when the
// file, its line for the table or that id is missing, or the line does not
// read.
std::optional<LongestEndings> ReadLongestEndings(Db* termin);

// The number in the four bytes at `p`, lowest first, as the files written
// beside a set's tables hold their places.  Inline: searches of those
// files read it at every step.
inline std::uint32_t FourBytesAt(const char* p) {
  std::uint32_t n = 0;
  if constexpr (std::endian::native == std::endian::little) {
    std::memcpy(&n, p, sizeof n);  // one load where the bytes lie in the order written
  } else {
    for (int i = 3; i >= 0; --i) n = (n << 8) | static_cast<unsigned char>(p[i]);
  }
  return n;
}

// The file name (without its folder) and the id of the open table `db`, as
// the files written beside a set's tables name the table they were built
// from; nullopt when the handle does not tell them.
std::optional<std::pair<std::string, std::string>> TableFileAndId(Db* db);

// Beside the manifest, WriteManifest writes the key list of each index that
// the verb analysis and the dictionary look-ups search most (the form
// indexes, the verb-ending indexes, the source entries' lemmas),
// "d_oriflex_VeuOri.keys" for "d_oriflex_VeuOri.db": a line "keys ID WIDTH
// ROWWIDTH COUNT", ID the id of the index's file, then its COUNT entries in
// the index's order, each its key filled out to WIDTH bytes and the key of
// the row it names filled out to ROWWIDTH bytes with NUL bytes.  A line
// "keys ID WIDTH ROWWIDTH COUNT places DIGITS" has the places of the keys
// after the entries: for each of the DIGITS bytes after the beginning all
// keys share, 256 bytes, 1 for each byte value that a key holds there and 0
// for the others; then, for each number those bytes read as, each a digit
// in the base of the count of byte values held there, up to the product of
// the bases, the place of the first key whose bytes read as a number not
// below it, plus one, in four bytes, lowest first (as many bytes as give at
// most 2^20 places, four at most).  A search then reads only among the keys
// whose bytes there are the text's.  Whether the
// index holds a key, and which entry a search of it stands on, is then read
// from the list mapped into memory, without a search of the index.  An index
// whose keys hold a NUL byte, or one of keys wider than
// host::Zungl::kMaxListedKeyWidth, gets no list; a run of a set without the
// list, or with a list of another build of the file, searches the index.
inline constexpr std::string_view kIndexKeysExtension = ".keys";
void WriteIndexKeys(const std::string& folder);
// The key list of the open index `index`, whose file is `path`, mapped
// into memory; `keys` null when the folder has no list for the file, the
// list is of another id, or it does not read.  Unmapped by UnmapIndexKeys.
using IndexKeys = host::Zungl::KeyList;
IndexKeys MapIndexKeys(Db* index, const std::string& path);
void UnmapIndexKeys(IndexKeys& keys);

// Beside them, WriteManifest writes the row list of each table whose rows
// those indexes name (the forms, the lemmas, the verb models' persons), of
// the set phrases, whose rows each word's first sight reads by its key, and
// of the doubtful words, the rules, the weak pronouns and the words Catalan
// does not write, whose keys tell most words have none,
// "d_metaflex_IdMetaFlex.rows" for "d_metaflex_IdMetaFlex.db": a line "rows
// ID WIDTH COUNT BYTES", ID the id of the table's file, then its COUNT rows
// in the table's order, each its key filled out to WIDTH bytes with NUL
// bytes, the place of its record text among the texts and the text's
// length, four bytes each, lowest first; then the texts, BYTES bytes; a line
// "rows ID WIDTH COUNT BYTES places DIGITS" has the places of the keys after
// the texts, as a key list has them after its entries.  A
// row read by its key, and the row a search of the table stands on, are
// then read from the list mapped into memory, without a search of the
// table.  A table whose keys hold a NUL byte, are wider than
// host::Zungl::kMaxListedKeyWidth or are not read in key order gets no
// list; a run of a set without the list, or with a list of another build of
// the file, searches the table.
inline constexpr std::string_view kRowListExtension = ".rows";
// WriteRowLists also writes, beside the row list of the set phrases, the
// columns of each row that a word's first sight reads (kPhraseListColumns),
// "d_frfetes_IdOri.cols": a line "columns ID COUNT BYTES NAME...", ID the id
// of the table's file and NAME the columns, then for each of the COUNT rows
// in the table's order four bytes, 1 when its record text reads as
// ReadRecordColumnViews reads it and 0 when it does not, and for each column
// twelve bytes: its kind as four bytes (as ValueView::Kind numbers it),
// then the number in eight bytes or the place of the text among the texts
// and its length in four bytes each, all lowest first; then the texts,
// BYTES bytes.  The columns are then read without the record text parsed; a
// run of a set without the list, or with a list of another build of the
// file or of other columns, reads the record texts.
inline constexpr std::string_view kColumnListExtension = ".cols";
inline constexpr std::string_view kPhraseListColumns[] = {"TradCorr", "FrOri", "FrMeta"};
void WriteRowLists(const std::string& folder);
// The row list of the open table `table`, whose file is `path`, mapped into
// memory; `entries.keys` null when the folder has no list for the file, the
// list is of another id, or it does not read.  Unmapped by UnmapRowList.
using RowList = host::Zungl::RowList;
RowList MapRowList(Db* table, const std::string& path);
void UnmapRowList(RowList& list);
// The record text of row `at` of a mapped list; nullopt when its place
// falls outside the texts.
std::optional<std::string_view> ListedRowText(const RowList& list, std::size_t at);
// The columns of row `at` of a mapped list as its column list gives them,
// into `views` (one for each of list.column_names; their `decoded` left
// alone, the texts viewed in the list); false when the row's record text
// does not read.  `at` must be a row of the list, which has columns.
bool ListedRowColumns(const RowList& list, std::size_t at, std::span<ValueView> views);
// Whether row `at` of the column list reads: each kind one of
// ValueView::Kind, the places of its texts within the list's texts.
bool ListedColumnsInPlace(const RowList& list, std::size_t at);

// What is wrong with the table file `file` whose facts are `now`, given the
// manifest's line for it; "" when it matches.
std::string Mismatch(std::string_view file, const TableFacts& built, const TableFacts& now);

// The longest text, in characters, of column `column` over the rows of the
// open table `db`; 0 for an empty table.  Walks the table.
std::size_t LongestText(Db* db, std::string_view column);

// Gives `take` the text of column `column` of each row of the open table
// `db`, in the table's order; a row whose column is no text is passed over.
// The rows are read many at a time and the column straight from each record
// text, without the row built.  A record text that does not parse throws
// host::ValueError, and a table the library cannot read host::DamagedTable,
// as a walk of a record set over the table does.
void EachText(Db* db, std::string_view column, const std::function<void(std::string_view)>& take);

// Gives `take` the text that begins each key of the open table `db`, whose
// keys begin with a text in the fixed form (zungen::Clave without widths):
// the key's first part with the blanks that fill it out cut, once for each
// run of keys that begin alike, in the table's order; the rows are not read.
// False when a key does not begin so, or its text fills the whole part (and
// may have been cut): `take` was then not given every text.  A table the
// library cannot read throws host::DamagedTable.
bool EachLeadingKeyText(Db* db, const std::function<void(std::string_view)>& take);

// The longest word the active direction's dictionary looks up, in
// characters: its source forms, its target forms (a proper noun of the
// target language stays as written) and the words of the user's
// translation tables.  Found once per opening of the tables (walking them
// unless NoteLongestWord has been told the dictionary's) and kept in
// zungl.longest_word.
std::size_t LongestWord();
// Keeps the longest word of set `set` ('d' or 'i'): `dictionary`, the
// longest of its source and target forms (from the folder's manifest), or
// a longer word of its user translation tables.
void NoteLongestWord(char set, std::size_t dictionary);

}  // namespace zungen
