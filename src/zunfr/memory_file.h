// Filling the sentence memory: entries written into a memory file in the
// file's own format (a B-tree with duplicate keys, keyed by the key text of
// each entry's source pattern, the record text as data).
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "zunfr/frases.h"

namespace zunfr {

// A stored record: key text and record text, as the file holds them.
using Record = std::pair<std::string, std::string>;

// Every record of the memory file at `path`, in file order; none when the
// file does not exist.  Throws host::DatabaseError when it cannot be read.
std::vector<Record> ReadRecords(const std::string& path);

// Writes `records` as the whole memory file at `path`, in their order (the
// records of one key are tried in that order).  The file is written under a
// temporary name beside it and takes its name only once complete, so a
// failure leaves the old file as it was.  Throws host::DatabaseError.
void WriteRecords(const std::string& path, const std::vector<Record>& records);

struct AddReport {
  long added = 0;     // new entries
  long replaced = 0;  // entries whose source pattern was stored already
  long total = 0;     // entries in the file afterwards
};

// Adds `entries` to the memory file at `path` (made when missing).  An entry
// whose source pattern the file already holds (A to Z case aside) takes the
// stored one's place; a new one goes after the entries of its key.
AddReport AddToMemory(const std::string& path, const std::vector<Entry>& entries);

}  // namespace zunfr
