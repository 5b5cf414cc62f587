#include "zuncorr/verb_models.h"

#include <db_cxx.h>

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "host/constants.h"
#include "host/errors.h"
#include "host/text.h"
#include "host/vbfunctions.h"
#include "host/zungl.h"
#include "zungen/catalog.h"
#include "zungen/record_text.h"
#include "zungen/rows.h"
#include "zungen/rset.h"
#include "zungen/table_files.h"
#include "zuncorr/verb_readings.h"

namespace zuncorr {
namespace {

using zungen::RSet;

// The model number of a row's `Model` value (a number, or a text read as one).
int ModelOf(const std::optional<host::Value>& v) {
  if (!v) return 0;
  if (v->IsInt()) return static_cast<int>(v->Int());
  return static_cast<int>(host::Val(v->TextOr()));
}

constexpr std::string_view kColumns[] = {"Model", "Persona"};
// The column of a model row that holds its ending.
constexpr std::string_view kTermin[] = {"Termin"};

// A row of the ending index as the analysis holds it.
host::VerbModelRows::Ending MakeEnding(int model, std::string_view person) {
  // A person code is a few letters: each place is looked at, without the
  // search of a general text.
  bool present = false;
  for (std::size_t i = 0; !present && i + 3 <= person.size(); ++i)
    present = person[i] == 'P' && person[i + 1] == 'R' && person[i + 2] == 'I';
  return {model, std::string(person), present};
}

// Closes a cursor however the search ends.
struct CursorCloser {
  Dbc* c;
  ~CursorCloser() {
    try {
      if (c != nullptr) c->close();
    } catch (...) {
    }
  }
};

// A read that the table layer could not serve, as a record set reports it.
[[noreturn]] void Damaged(Db* db, int code) {
  const char* file = nullptr;
  const char* database = nullptr;
  try {
    db->get_dbname(&file, &database);
  } catch (const DbException&) {
  }
  throw host::DamagedTable("dictionary table " + std::string(file != nullptr ? file : "a table") + " is damaged (" +
                           zungen::TableFault(code) + "): build the dictionary tables again");
}

// The rows named by the model row keys the set's key list gives for an
// ending; nullopt when one of them is not of a model row key's form.
std::optional<std::vector<host::VerbModelRows::Ending>> EndingsOfRowKeys(std::span<const std::string_view> listed) {
  std::vector<host::VerbModelRows::Ending> rows;
  rows.reserve(listed.size());
  for (const std::string_view row_key : listed) {
    std::optional<host::VerbModelRows::Ending> e = EndingOfKey(row_key);
    if (!e) return std::nullopt;
    rows.push_back(std::move(*e));
  }
  return rows;
}

// The rows of the ending index key `key` read from the index's own entries:
// each holds the key of its model row, which is made of the row's model and
// person, so the row itself is not read.  nullopt when the index cannot be
// read so (no handle of its keys, a read that fails, an entry whose key is
// not of that form): the rows are read then.
std::optional<std::vector<host::VerbModelRows::Ending>> EndingsOfKeys(Db* termin, std::string_view key) {
  // The set's key list of the index names the rows without a read of it.
  if (const std::optional<std::vector<std::string_view>> listed = zungen::ListedRowKeys(termin, key))
    return EndingsOfRowKeys(*listed);
  bool on_key = false;
  Dbc* c = zungen::IndexKeyCursor(termin, key, on_key);
  if (c == nullptr) return std::nullopt;
  std::vector<host::VerbModelRows::Ending> rows;
  Dbt k(const_cast<char*>(key.data()), static_cast<u_int32_t>(key.size()));
  // A cursor on the first entry not below the key reads it in place: it is
  // the key's first entry when it holds the key, else the key has none.
  for (std::uint32_t flags = on_key ? DB_CURRENT : DB_SET;; flags = DB_NEXT_DUP) {
    Dbt data;
    int r;
    try {
      r = c->get(&k, &data, flags);
    } catch (const DbException&) {
      return std::nullopt;
    }
    if (r == DB_NOTFOUND) return rows;
    if (r != 0) return std::nullopt;
    if (flags == DB_CURRENT && std::string_view(static_cast<const char*>(k.get_data()), k.get_size()) != key)
      return rows;
    std::optional<host::VerbModelRows::Ending> e =
        EndingOfKey({static_cast<const char*>(data.get_data()), data.get_size()});
    if (!e) return std::nullopt;
    rows.push_back(std::move(*e));
  }
}

// The rows of the ending index key `key`: its entries in the order stored,
// each its model row's model and person, up to the first entry whose row is
// missing or does not parse.
std::vector<host::VerbModelRows::Ending> ReadEnding(Db* termin, std::string_view key) {
  if (std::optional<std::vector<host::VerbModelRows::Ending>> rows = EndingsOfKeys(termin, key))
    return std::move(*rows);
  Dbc* c = nullptr;
  try {
    if (termin->cursor(nullptr, &c, 0) != 0) throw host::DatabaseError("cannot read the verb models: no cursor");
  } catch (const DbException& e) {
    throw host::DatabaseError("cannot read the verb models: " + std::string(e.what()));
  }
  const CursorCloser closer{c};
  std::vector<host::VerbModelRows::Ending> rows;
  Dbt k(const_cast<char*>(key.data()), static_cast<u_int32_t>(key.size()));
  Dbt data;
  for (std::uint32_t flags = DB_SET;; flags = DB_NEXT_DUP) {
    int r;
    try {
      r = c->get(&k, &data, flags);
    } catch (const DbException& e) {
      if (e.get_errno() == DB_SECONDARY_BAD) return rows;  // the entry's row is gone
      Damaged(termin, e.get_errno());
    }
    if (r == DB_NOTFOUND || r == DB_KEYEMPTY) return rows;
    if (r == DB_SECONDARY_BAD) return rows;
    if (r != 0) Damaged(termin, r);
    try {
      std::array<std::optional<host::Value>, 2> v;
      zungen::ReadRecordColumns(std::string_view(static_cast<const char*>(data.get_data()), data.get_size()),
                                kColumns, v);
      rows.push_back(MakeEnding(ModelOf(v[0]), v[1] ? v[1]->TextOr() : std::string_view()));
    } catch (const host::ScriptError&) {
      return rows;  // not a row
    }
  }
}

}  // namespace

host::VerbModelRows& VerbModels(std::size_t slot, Db* termin, Db* model_persona) {
  host::VerbModelRows& rows = host::zungl.caches.verb_models.at(slot);
  if (rows.loaded && rows.termin == termin && rows.model_persona == model_persona) {
    // Emptied between analyses, never while one holds rows of it.
    if (rows.by_ending.size() >= host::Caches::kMaxWords) rows.by_ending.clear();
    return rows;
  }
  RSet probe;
  probe.Open(termin);  // the checks and errors of a record set on the index
  probe.Open(model_persona);
  rows = host::VerbModelRows();
  rows.termin = termin;
  rows.model_persona = model_persona;
  rows.loaded = true;
  rows.longest_ending = zungen::ReadLongestEndings(termin);
  return rows;
}

const host::VerbModelRows::EndingKey* EndingKeyRows(host::VerbModelRows& rows, std::string_view key) {
  auto it = rows.by_ending.find(key);
  if (it == rows.by_ending.end()) {
    // Most cuts of a word are no ending: the index's keys alone tell, and
    // tell it again at little more than the store's cost.  The set's key
    // list tells it with the search that finds an ending's row keys, so an
    // ending it holds is not sought twice.
    const std::optional<std::vector<std::string_view>> listed = zungen::ListedRowKeys(rows.termin, key);
    if (listed ? listed->empty() : zungen::IndexLacksKey(rows.termin, key)) return nullptr;
    std::optional<std::vector<host::VerbModelRows::Ending>> read;
    if (listed) read = EndingsOfRowKeys(*listed);
    if (!read) read = ReadEnding(rows.termin, key);
    it = rows.by_ending.emplace(std::string(key), host::VerbModelRows::EndingKey{std::move(*read), false, {}}).first;
  }
  return it->second.rows.empty() ? nullptr : &it->second;
}

const std::vector<const std::string*>& InfinitiveEndings(host::VerbModelRows& rows,
                                                         const host::VerbModelRows::EndingKey& k) {
  if (k.listed) return k.infinitives;
  for (const host::VerbModelRows::Ending& e : k.rows) {
    const std::string* ending = InfinitiveEnding(rows, e);
    if (ending == nullptr) continue;
    const auto at = std::ranges::find(k.infinitives, ending);
    e.group = static_cast<std::uint16_t>(at - k.infinitives.begin());
    if (at == k.infinitives.end()) k.infinitives.push_back(ending);
  }
  k.listed = true;
  return k.infinitives;
}

std::optional<host::VerbModelRows::Ending> EndingOfKey(std::string_view key) {
  std::size_t digits = 0;
  while (digits < key.size() && key[digits] >= '0' && key[digits] <= '9') ++digits;
  // Nine digits at most: the model is an int.
  if (digits < static_cast<std::size_t>(zungen::kModelWidth) || digits > 9) return std::nullopt;
  std::string_view person = key.substr(digits);
  const auto width = static_cast<std::size_t>(zungen::kPersonaWidth);
  if (person.size() < width || person.front() == ' ') return std::nullopt;
  if (person.size() > width && person.back() == ' ') return std::nullopt;
  while (person.back() == ' ') person.remove_suffix(1);
  int model = 0;
  for (const char d : key.substr(0, digits)) model = model * 10 + (d - '0');
  return MakeEnding(model, person);
}

namespace {

// The entry key of `model` in the file of the infinitive endings.
std::string ClaveDeModelo(int model) {
  std::string digits = std::to_string(model);
  const auto width = static_cast<std::size_t>(zungen::kModelWidth);
  if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
  return digits;
}

}  // namespace

std::size_t WriteInfinitiveEndings(host::VerbModelRows& rows, const std::string& folder) {
  std::vector<int> models;
  Dbc* c = nullptr;
  if (rows.model_persona == nullptr || rows.model_persona->cursor(nullptr, &c, 0) != 0 || c == nullptr)
    throw host::DatabaseError("the verb model rows cannot be read");
  try {
    Dbt k, d;
    for (std::uint32_t flags = DB_FIRST; c->get(&k, &d, flags) == 0; flags = DB_NEXT)
      if (const std::optional<host::VerbModelRows::Ending> e =
              EndingOfKey(std::string_view(static_cast<const char*>(k.get_data()), k.get_size())))
        models.push_back(e->model);
  } catch (...) {
    c->close();
    throw;
  }
  c->close();
  std::map<std::string, std::string> entries;
  for (const int model : models)
    if (const std::string* ending = InfinitiveEnding(rows, model))
      entries.emplace(ClaveDeModelo(model), kField + *ending);
  Db* const tables[] = {rows.model_persona, rows.termin};
  return WriteEntries(folder, tables, entries);
}

const std::string* InfinitiveEnding(host::VerbModelRows& rows, int model) {
  if (const auto it = rows.infinitive_ending.find(model); it != rows.infinitive_ending.end()) return it->second;
  const std::string* ending = nullptr;
  // The set's file answers each model with one search of it.
  if (!rows.infinitive_file_asked) {
    Db* const tables[] = {rows.model_persona, rows.termin};
    rows.infinitive_file = MapReadings(tables);
    rows.infinitive_file_asked = true;
  }
  if (const std::optional<std::string_view> entry = FindEntry(rows.infinitive_file, ClaveDeModelo(model))) {
    if (!entry->empty()) ending = &*rows.infinitive_endings.emplace(entry->substr(1)).first;
    return rows.infinitive_ending.emplace(model, ending).first->second;
  }
  // Most models are asked once: the row is read straight from the set's
  // lists where they answer, without a record set built and the row parsed.
  const zungen::Widths widths{zungen::kModelWidth, zungen::kPersonaWidth};
  std::array<std::optional<host::Value>, 1> termin;
  if (const std::optional<bool> found =
          zungen::SeekColumns(rows.model_persona, {model, host::VB_INF}, &widths, kTermin, termin)) {
    if (*found)
      ending = &*rows.infinitive_endings.insert(host::Trim(termin[0] ? termin[0]->TextOr() : std::string_view())).first;
    return rows.infinitive_ending.emplace(model, ending).first->second;
  }
  RSet models(rows.model_persona);
  models.Index(widths);
  models.Seek({model, host::VB_INF});
  if (!models.noesta) ending = &*rows.infinitive_endings.insert(host::Trim(zungen::Text(models, "Termin"))).first;
  return rows.infinitive_ending.emplace(model, ending).first->second;
}

}  // namespace zuncorr
