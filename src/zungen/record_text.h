// Record text: how a table row is stored as the data item of its key.
//
// A row is written as the printed form of a mapping in the script host's
// literal syntax, {'Veu': 'casa', 'IdMeta': 12, 'Registre': None}, and read
// back by parsing that text as literals only: nothing in it is ever run.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/value.h"

namespace zungen {

// The printed form of the row: "{" entries joined by ", " "}", each entry a
// quoted column name, ": " and the printed value; "{}" for the empty row.
std::string RecordText(const host::Row& row);
// Appends the printed form to `out` (no intermediate text).
void AppendRecordText(std::string& out, const host::Row& row);
// A text as a quoted literal: single quotes, or double quotes when the text
// holds a single quote and no double quote; \\, the quote in use, \t, \n and
// \r escaped, any other byte below 32 or above 126 as \xNN.
void AppendQuoted(std::string& out, std::string_view text);
// A list of texts in the same literal syntax, ['a', '\xe0lbum', "d'ac\xed"]:
// A list of texts in the same literal syntax, ['a', '\\xe0lbum', "d'ac\\xed"]:
// "[" the quoted items joined by ", " "]", "[]" for the empty list, nothing
// after it; plain ASCII, as every byte outside 32-126 is escaped.
std::string TextListText(std::span<const std::string> items);
// Reads such a list back, undoing the escapes; anything but a list of quoted
// texts throws host::ValueError.
std::vector<std::string> ParseTextList(std::string_view text);
// A mapping from quoted names to such lists, {'a': ['x'], 'b': []}, read
// back the same way, the pairs in their order (a name met twice keeps its
// last list); anything else throws host::ValueError.
using TextListMapping = std::vector<std::pair<std::string, std::vector<std::string>>>;
TextListMapping ParseTextListMapping(std::string_view text);

// Resolves a symbolic constant written where a number is stored (table
// sources only); nullopt when the name is unknown.
using NameLookup = std::function<std::optional<long long>(std::string_view name)>;

// Parses a record text into a row.  Accepted: texts in single or double
// quotes (escapes \\ \' \" \a \b \f \n \r \t \v \xNN, octal \NNN), decimal
// integers with an optional sign and an optional trailing L, None, True and
// False (as 1 and 0).  A column met twice keeps its last value.  Anything
// else (code, floats, nested containers, text after the closing brace) throws
// host::ValueError.
host::Row ParseRecordText(std::string_view text);
// As above, also taking a bare constant name as a number through `names`;
// an unknown name throws host::ValueError.
host::Row ParseRecordText(std::string_view text, const NameLookup& names);

// The values of a few columns of a record text, without building the row:
// values[i] is the value of columns[i], nullopt when the row lacks it.  The
// whole text is checked as ParseRecordText checks it, and fails alike.
void ReadRecordColumns(std::string_view text, std::span<const std::string_view> columns,
                       std::span<std::optional<host::Value>> values);

// A value of a record text read in place by ReadRecordColumnViews: none, an
// integer, or a text, viewed in the record text itself when it is written
// without escapes, else in `decoded`, which keeps its room for the next row
// read into it.  Not copied: a copy's text could view the other's `decoded`.
struct ValueView {
  enum class Kind : std::uint8_t { kAbsent, kNone, kInt, kText };
  Kind kind = Kind::kAbsent;
  std::int64_t number = 0;
  std::string_view text;
  std::string decoded;

  ValueView() = default;
  ValueView(const ValueView&) = delete;
  ValueView& operator=(const ValueView&) = delete;
  // The value ReadRecordColumns gives for the column; nullopt when absent.
  std::optional<host::Value> ToValue() const;
};

// ReadRecordColumns without the texts copied into values: views[i] is the
// value of columns[i] (kAbsent when the row lacks it), valid while `text`
// and views[i] are.  The text is checked, and fails, as ReadRecordColumns
// checks it; a row read many at a time costs no allocation for its texts.
void ReadRecordColumnViews(std::string_view text, std::span<const std::string_view> columns,
                           std::span<ValueView> views);

}  // namespace zungen
