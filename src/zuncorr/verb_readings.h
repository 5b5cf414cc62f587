// The readings of the verb-form analysis worked out when a set is built:
// for one verb-model table and the side whose tables confirm the
// infinitives, every word in small letters that has a reading there, with
// its readings in the order the analysis gives them.  A word in small
// letters that the file lacks has none, and is not analysed; the first
// sight of a verb form costs a search of the file in place of the cuts and
// their look-ups.
//
// The file is written beside the tables, named after the ending index and
// the form index ("d_vbmodcas_Termin+d_oriflex_VeuOri.readings"): a header
// line "readings COUNT" and the names and ids of the tables the readings
// depend on ("FILE ID" each), then COUNT places of four bytes, lowest
// first, each where its entry begins after them, then the entries in the
// order of their words' bytes, each a line: the word, a tab, and its
// readings, each the model, the person, the stem's length and the
// infinitive ending, separated by kField and ended by kReading; after the
// last line, the place among the entries of the first word of each pair of
// leading bytes (kPrefixes of four bytes, a missing second byte counted as
// 0, the last the count) and kPrefixMark, which a search reads to look only
// between two of them; a file without them is searched whole.  A run of a
// set without the file, or whose file names a table of another build, analyses
// every word.
#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "host/caches.h"

class Db;

namespace zuncorr {

inline constexpr char kField = '\x1f';
inline constexpr char kReading = '\x1e';
inline constexpr std::string_view kReadingsExtension = ".readings";
inline constexpr std::size_t kPrefixes = 256 * 256 + 1;
inline constexpr std::string_view kPrefixMark = "\x1dprefixes\n";

// The file's name for the ending index `termin` and the form index `forms`;
// "" when a handle does not tell its file.
std::string ReadingsFileName(Db* termin, Db* forms);

// The readings file of `tables` (the ending index, the form index, then the
// other tables the readings depend on) mapped into memory; count 0 and no
// text when the folder of the ending index has none, or one that names
// another build of one of them or does not read.
host::ReadingsFile MapReadings(std::span<Db* const> tables);

// The text of `word`'s entry in `file`, between its tab and its line end:
// nullopt when the file has no entries (none mapped) or the entry has no
// line end, "" for a word it lacks.  The layout serves other answers worked
// out when the set is built too (the checker's form readings), each entry
// a text of their own.
std::optional<std::string_view> FindEntry(const host::ReadingsFile& file, std::string_view word);

// The readings of `word` in `file`: nullopt when the file has no entries
// (none mapped), else those of its entry, none for a word it lacks.
std::optional<std::vector<host::VerbReading>> FindReadings(const host::ReadingsFile& file, std::string_view word);

// Writes the file of `tables` into `folder` from the entries' texts, in the
// order of their words (those with no text left out).  Returns the entries
// written.
std::size_t WriteEntries(const std::string& folder, std::span<Db* const> tables,
                         const std::map<std::string, std::string>& entries);

// Writes the readings file of `tables` into `folder` from the readings of
// `words` (those with none left out).  Returns the entries written.
std::size_t WriteReadings(const std::string& folder, std::span<Db* const> tables,
                          const std::map<std::string, std::vector<host::VerbReading>>& words);

}  // namespace zuncorr
