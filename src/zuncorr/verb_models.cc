#include "zuncorr/verb_models.h"

#include <db_cxx.h>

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

using zungen::ParseRecordText;
using zungen::RSet;

int ModelOf(const host::Row& row) {
  const host::Value* v = row.Find("Model");
  if (v == nullptr) return 0;
  if (v->IsInt()) return static_cast<int>(v->Int());
  return static_cast<int>(host::Val(v->TextOr()));
}

// Closes a cursor however the walk ends.
struct CursorCloser {
  Dbc* c;
  ~CursorCloser() {
    try {
      if (c != nullptr) c->close();
    } catch (...) {
    }
  }
};

// Every entry of the ending index, in the index's order: each key's rows as
// a group search of that key gathers them (a row that does not parse ends
// its key's group there).
void ReadEndings(Db* termin, host::VerbModelRows& rows) {
  RSet probe;
  probe.Open(termin);  // the checks and errors of a record set on the index
  Dbc* c = nullptr;
  try {
    if (termin->cursor(nullptr, &c, 0) != 0) throw host::DatabaseError("cannot read the verb-ending index");
  } catch (const DbException& e) {
    throw host::DatabaseError(e.what());
  }
  const CursorCloser closer{c};
  Dbt key, data;
  std::string broken;  // the key whose group a bad row ended
  bool have_broken = false;
  int r = 0;
  const auto next = [&](std::uint32_t flags) {
    try {
      r = c->get(&key, &data, flags);
    } catch (const DbException& e) {
      throw host::DatabaseError(e.what());
    }
    if (r != 0 && r != DB_NOTFOUND && r != DB_KEYEMPTY) throw host::DatabaseError(DbEnv::strerror(r));
    return r == 0;
  };
  for (bool more = next(DB_FIRST); more; more = next(DB_NEXT)) {
    const std::string_view k(static_cast<const char*>(key.get_data()), key.get_size());
    if (have_broken && k == broken) continue;
    host::Row row;
    try {
      row = ParseRecordText({static_cast<const char*>(data.get_data()), data.get_size()});
    } catch (const host::ScriptError&) {
      broken.assign(k);
      have_broken = true;
      continue;
    }
    const host::Value* p = row.Find("Persona");
    auto it = rows.by_ending.find(k);
    if (it == rows.by_ending.end()) it = rows.by_ending.emplace(std::string(k), std::vector<host::VerbModelRows::Ending>()).first;
    it->second.push_back({ModelOf(row), std::string(p != nullptr ? p->TextOr() : std::string_view())});
  }
}

}  // namespace

host::VerbModelRows& VerbModels(std::size_t slot, Db* termin, Db* model_persona) {
  host::VerbModelRows& rows = host::zungl.caches.verb_models.at(slot);
  if (rows.loaded && rows.termin == termin && rows.model_persona == model_persona) return rows;
  rows = host::VerbModelRows();
  ReadEndings(termin, rows);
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
