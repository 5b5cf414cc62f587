// Builds the B-tree files of one dictionary table from a plain-text source.
//
// The source holds one record text per line ({'Veu': 'casa', 'Part':
// PART_SUBS}); blank lines and lines starting with "#" are skipped.  Where a
// number is stored, a symbolic constant name may stand, resolved through a
// lookup the caller passes.  The primary file is keyed by the key text of the
// key columns; each secondary index file holds, under the key text of one
// column, the primary keys of the records (duplicates allowed), as the table
// layer keeps an attached secondary index.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "zungen/record_text.h"
#include "zungen/rset.h"

namespace table_builder {

// A secondary index file: the records keyed by one column.
struct IndexSpec {
  std::string column;
  std::string path;
  std::optional<zungen::Widths> widths;  // key by widths instead of the fixed form
  // When set, the index key is what this callback gives for the row's key
  // text and record text (none: the row stays out of the index), as for an
  // index on several columns; `column` and `widths` are then not used.
  zungen::SecondaryKey key_of = nullptr;
};

struct TableSpec {
  std::string path;                      // the primary file
  std::vector<std::string> key;          // the key columns, in key order
  std::optional<zungen::Widths> widths;  // key by widths instead of the fixed form
  std::vector<IndexSpec> indexes;
  // Two rows under one primary key: false refuses the source, true keeps the
  // later row (the table layer's put).
  bool replace = false;
  // How many of the last key columns a row may leave out: its key is then
  // made of the columns it has (a rules-table row keyed by a word alone).
  std::size_t optional_key_parts = 0;
  // Several rows under one primary key are all kept, in source order (a
  // table opened with duplicate keys); `replace` is then not read.
  bool duplicates = false;
  std::uint32_t cache_bytes = 64u << 20;
};

struct BuildReport {
  std::size_t records = 0;                 // rows in the primary file
  std::vector<std::size_t> index_entries;  // entries per secondary file, in the order of `indexes`
};

// Resolves a constant name to its number; nullopt when unknown.
using ConstantLookup = zungen::NameLookup;

// Builds the table's files from `text`; `source` names it in messages.  The
// files are written under temporary names and take their own names only when
// all are complete, replacing older ones; on any failure nothing is left.
// A malformed line throws host::ValueError "source:line: why"; a failing
// table layer host::DatabaseError.  A row lacking an index column is left out
// of that index, as the attached index's key callback leaves it out.
BuildReport BuildTable(const TableSpec& spec, std::string_view text, std::string_view source,
                       const ConstantLookup& constants = {});
// The same from the file at `input_path`.
BuildReport BuildTableFromFile(const TableSpec& spec, const std::string& input_path,
                               const ConstantLookup& constants = {});

// Constants from "NAME=VALUE" lines (decimal, optionally signed, or 0x hex);
// blank lines and lines starting with "#" are skipped.  A malformed line or a
// name given twice throws host::ValueError "source:line: why".
using Constants = std::map<std::string, long long, std::less<>>;
Constants ParseConstants(std::string_view text, std::string_view source);
Constants ReadConstants(const std::string& path);
// A lookup over `constants`, which must outlive it.
ConstantLookup LookupIn(const Constants& constants);

// The whole content of a file; throws host::ScriptError when it cannot be read.
std::string ReadFile(const std::string& path);

// Calls fn(line, number) for each line that is neither blank nor a comment;
// numbers count from 1, a carriage return before the line feed is dropped.
template <typename Fn>
void ForEachLine(std::string_view text, Fn fn) {
  std::size_t number = 0;
  std::size_t pos = 0;
  while (pos < text.size()) {
    std::size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(pos, end - pos);
    pos = end + 1;
    ++number;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    const std::size_t first = line.find_first_not_of(" \t");
    if (first == std::string_view::npos || line[first] == '#') continue;
    fn(line, number);
  }
}


}  // namespace table_builder
