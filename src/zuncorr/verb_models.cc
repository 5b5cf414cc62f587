#include "zuncorr/verb_models.h"

#include <db_cxx.h>

#include <algorithm>
#include <array>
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

// Closes a cursor, or a table object, however the walk ends.
struct CursorCloser {
  Dbc* c;
  ~CursorCloser() {
    try {
      if (c != nullptr) c->close();
    } catch (...) {
    }
  }
};
struct TableCloser {
  Db* db;
  ~TableCloser() {
    try {
      db->close(0);
    } catch (...) {
    }
    delete db;
  }
};

[[noreturn]] void Unreadable(std::string_view what) {
  throw host::DatabaseError("cannot read the verb models: " + std::string(what));
}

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

// Walks every entry of `db` in key order (the duplicates of a key in the
// order stored), handing each key and data item to `each`; the entries are
// read many at a time.
template <typename Each>
void Walk(Db* db, Each each) {
  Dbc* c = nullptr;
  try {
    if (db->cursor(nullptr, &c, 0) != 0) Unreadable("no cursor");
  } catch (const DbException& e) {
    Unreadable(e.what());
  }
  const CursorCloser closer{c};
  std::vector<char> buffer(1 << 20);
  Dbt key, data;
  std::uint32_t flags = DB_FIRST;
  for (;;) {
    data.set_data(buffer.data());
    data.set_ulen(static_cast<u_int32_t>(buffer.size()));
    data.set_flags(DB_DBT_USERMEM);
    int r;
    try {
      r = c->get(&key, &data, flags | DB_MULTIPLE_KEY);
    } catch (const DbMemoryException&) {
      r = DB_BUFFER_SMALL;
    } catch (const DbException& e) {
      Damaged(db, e.get_errno());
    }
    if (r == DB_BUFFER_SMALL) {  // an entry larger than the buffer; the cursor has not moved
      buffer.resize(std::max<std::size_t>(buffer.size() * 2, data.get_size() + 1024));
      continue;
    }
    if (r == DB_NOTFOUND || r == DB_KEYEMPTY) return;
    if (r != 0) Damaged(db, r);
    flags = DB_NEXT;
    DbMultipleKeyDataIterator entries(data);
    Dbt k, d;
    while (entries.next(k, d))
      each(std::string_view(static_cast<const char*>(k.get_data()), k.get_size()),
           std::string_view(static_cast<const char*>(d.get_data()), d.get_size()));
  }
}

// Every entry of the ending index, in the index's order: each key's rows as
// a group search of that key gathers them (an entry whose row is missing or
// does not parse ends its key's group there).  An entry of the index is a key and the key of
// its primary row, so the index file is walked on a handle of its own, as a
// plain table, beside the model rows: two walks in key order, without a
// search per entry.
void ReadEndings(Db* termin, Db* model_persona, host::VerbModelRows& rows) {
  RSet probe;
  probe.Open(termin);  // the checks and errors of a record set on the index
  probe.Open(model_persona);
  const char* file = nullptr;
  const char* database = nullptr;
  try {
    termin->get_dbname(&file, &database);
  } catch (const DbException& e) {
    Unreadable(e.what());
  }
  if (file == nullptr) Unreadable("the ending index has no file");

  // The model rows by their key; nullopt for a row that does not parse.
  host::TextMap<std::optional<host::VerbModelRows::Ending>> models;
  models.reserve(1 << 15);
  Walk(model_persona, [&](std::string_view key, std::string_view data) {
    std::optional<host::VerbModelRows::Ending> e;
    try {
      std::array<std::optional<host::Value>, 2> v;
      zungen::ReadRecordColumns(data, kColumns, v);
      e = host::VerbModelRows::Ending{ModelOf(v[0]), std::string(v[1] ? v[1]->TextOr() : std::string_view())};
    } catch (const host::ScriptError&) {
    }
    models.insert_or_assign(std::string(key), std::move(e));
  });

  const TableCloser index{new Db(nullptr, 0)};
  try {
    index.db->set_flags(DB_DUP);
    index.db->open(nullptr, file, database, DB_BTREE, DB_RDONLY, 0);
  } catch (const DbException& e) {
    Unreadable(e.what());
  }
  std::string broken;  // the key whose group a bad row ended
  bool have_broken = false;
  std::vector<host::VerbModelRows::Ending>* group = nullptr;  // of the last key met
  std::string group_key;
  Walk(index.db, [&](std::string_view key, std::string_view primary) {
    if (have_broken && key == broken) return;
    const auto m = models.find(primary);
    if (m == models.end() || !m->second) {  // its row gone, or not a row
      broken.assign(key);
      have_broken = true;
      return;
    }
    if (group == nullptr || key != group_key) {  // the index holds a key's entries together
      group_key.assign(key);
      group = &rows.by_ending[group_key];
    }
    group->push_back(*m->second);
  });
}

}  // namespace

host::VerbModelRows& VerbModels(std::size_t slot, Db* termin, Db* model_persona) {
  host::VerbModelRows& rows = host::zungl.caches.verb_models.at(slot);
  if (rows.loaded && rows.termin == termin && rows.model_persona == model_persona) return rows;
  rows = host::VerbModelRows();
  ReadEndings(termin, model_persona, rows);
  rows.termin = termin;
  rows.model_persona = model_persona;
  rows.loaded = true;
  return rows;
}

const std::vector<host::VerbModelRows::Ending>* EndingRows(const host::VerbModelRows& rows, std::string_view key) {
  const auto it = rows.by_ending.find(key);
  return it == rows.by_ending.end() ? nullptr : &it->second;
}

const std::optional<std::string>& InfinitiveEnding(host::VerbModelRows& rows, int model) {
  if (const auto it = rows.infinitive_ending.find(model); it != rows.infinitive_ending.end()) return it->second;
  RSet models(rows.model_persona);
  models.Index({zungen::kModelWidth, zungen::kPersonaWidth});
  models.Seek({model, host::VB_INF});
  std::optional<std::string> ending;
  if (!models.noesta) ending = host::Trim(zungen::Text(models, "Termin"));
  return rows.infinitive_ending.emplace(model, std::move(ending)).first->second;
}

}  // namespace zuncorr
