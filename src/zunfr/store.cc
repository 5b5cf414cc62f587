// The two memory files, their key texts and record texts, and the cursor
// over the entries.
#include <db_cxx.h>

#include <algorithm>
#include <filesystem>

#include "host/errors.h"
#include "host/zungl.h"
#include "zunfr/frases.h"
#include "zungen/record_text.h"

namespace zunfr {

namespace {

// The most words a key is made of.
constexpr std::size_t kNPalClave = 5;
// Cache of each file.
constexpr std::uint32_t kCache5m = 5000000;

std::string MemoryFile(std::string_view folder, std::string_view name) {
  return (std::filesystem::absolute(std::filesystem::path(std::string(folder)) / std::string(name)))
      .lexically_normal()
      .string();
}

// Berkeley DB's own messages: the failure is reported as an exception.
void DropMessage(const DbEnv*, const char*, const char*) {}

// An existing file opened read only; a missing one gives no handle (an
// empty memory), and the folder is never written.
Db* OpenMemory(const std::string& path) {
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) return nullptr;
  Db* db = new Db(nullptr, DB_CXX_NO_EXCEPTIONS);
  db->set_errcall(DropMessage);
  db->set_cachesize(0, kCache5m, 1);
  const int r = db->open(nullptr, path.c_str(), nullptr, DB_BTREE, DB_RDONLY, 0);
  if (r != 0) {
    db->close(0);
    delete db;
    throw host::DatabaseError("cannot open the sentence memory " + path + ": " + DbEnv::strerror(r));
  }
  return db;
}

Dbc* CursorOn(Db* db, const std::string& path) {
  if (db == nullptr) return nullptr;
  Dbc* c = nullptr;
  const int r = db->cursor(nullptr, &c, 0);
  if (r != 0) throw host::DatabaseError("cannot read the sentence memory " + path + ": " + DbEnv::strerror(r));
  return c;
}

void CloseMemory(Dbc*& c, Db*& db) {
  if (c != nullptr) c->close();
  if (db != nullptr) {
    db->close(0);
    delete db;
  }
  c = nullptr;
  db = nullptr;
}

}  // namespace

bool IsNumeric(std::string_view txt) {
  bool digit = false;
  for (const char c : txt) {
    if (c >= '0' && c <= '9') {
      digit = true;
    } else if (c != '.' && c != ',' && c != '/') {
      return false;
    }
  }
  return digit;
}

Words ClaveFrases(const Words& frin) {
  Words tokens;
  for (std::size_t i = 0; i < std::min(kNPalClave, frin.size()); ++i) {
    const std::string& w = frin[i];
    if (IsNumeric(w)) {
      tokens.emplace_back("#");
      continue;
    }
    if (w == "*" || w == "&") break;
    std::string token = w;
    std::ranges::transform(token, token.begin(), LowerAZ);
    tokens.push_back(std::move(token));
  }
  return tokens;
}

std::string Clavefr(const Words& lc, int lonstr) {
  std::string key = zungen::TextListText(lc);
  key = key.substr(1, key.size() - 2);  // without the brackets
  key.resize(static_cast<std::size_t>(lonstr), ' ');
  return key;
}

std::string RecordText(const Entry& e) {
  return "{'frori': " + zungen::TextListText(e.frori) + ", 'frmeta': " + zungen::TextListText(e.frmeta) + "}";
}

std::optional<Entry> ParseRecord(std::string_view text) {
  zungen::TextListMapping m;
  try {
    m = zungen::ParseTextListMapping(text);
  } catch (const host::ValueError&) {
    return std::nullopt;
  }
  const auto frori = std::ranges::find(m, "frori", &zungen::TextListMapping::value_type::first);
  const auto frmeta = std::ranges::find(m, "frmeta", &zungen::TextListMapping::value_type::first);
  if (frori == m.end() || frmeta == m.end()) return std::nullopt;
  return Entry{std::move(frori->second), std::move(frmeta->second)};
}

Frases::Frases() : Frases(host::zungl.bdsPath) {}

Frases::Frases(std::string_view folder)
    : tb_frases_cv(MemoryFile(folder, kFileEsCa)), tb_frases_vc(MemoryFile(folder, kFileCaEs)) {
  try {
    bd_frases_cv = OpenMemory(tb_frases_cv);
    bd_frases_vc = OpenMemory(tb_frases_vc);
    curcv = CursorOn(bd_frases_cv, tb_frases_cv);
    curvc = CursorOn(bd_frases_vc, tb_frases_vc);
  } catch (...) {
    CloseMemory(curcv, bd_frases_cv);
    CloseMemory(curvc, bd_frases_vc);
    throw;
  }
}

Frases::~Frases() {
  CloseMemory(curcv, bd_frases_cv);
  CloseMemory(curvc, bd_frases_vc);
}

void Frases::BdClone(std::string_view dtr) {
  npalfr = 0;
  npalstd = 0;
  if (dtractual && *dtractual == dtr) return;
  if (dtr == host::zungl.dtrvalcas) {
    cur = curvc;
    comactual = "tradi";
  } else {
    cur = curcv;
    comactual = "trad";
  }
  dtractual = std::string(dtr);
}

// Makes what the cursor step `r` gave the current entry.  A record that does
// not parse is a miss, counted in `nmalos`: one damaged entry must not stop
// the translation of a document.
void Frases::Load(bool found, const std::string& key, const std::string& data) {
  if (!found) {
    kf.clear();
    f.reset();
    numdupl = 0;
    return;
  }
  kf = key;
  f = ParseRecord(data);
  if (!f) ++nmalos;
}

namespace {

// One cursor step into `key` and `data`; the Berkeley DB answer.
int Step(Dbc* c, std::string& key, std::string& data, u_int32_t flags) {
  Dbt k(key.data(), static_cast<u_int32_t>(key.size()));
  Dbt d;
  const int r = c->get(&k, &d, flags);
  if (r != 0) return r;
  key.assign(static_cast<const char*>(k.get_data()), k.get_size());
  data.assign(static_cast<const char*>(d.get_data()), d.get_size());
  return 0;
}

}  // namespace

void Frases::Seek(const Words& tks) {
  kf.clear();
  f.reset();
  numdupl = 0;
  if (cur == nullptr) return;
  const std::string wanted = Clavefr(tks);
  std::string key = wanted, data;
  if (Step(cur, key, data, DB_SET_RANGE) != 0) return;
  Load(true, key, data);
  if (!f) {  // a damaged record: a miss
    kf.clear();
    return;
  }
  db_recno_t count = 0;
  if (cur->count(&count, 0) != 0) {
    kf.clear();
    f.reset();
    return;
  }
  numdupl = key == wanted ? static_cast<long>(count) : 0;
}

void Frases::Next() {
  if (cur == nullptr) {
    Load(false, "", "");
    return;
  }
  std::string key, data;
  const int r = Step(cur, key, data, DB_NEXT);
  Load(r == 0, key, data);
}

}  // namespace zunfr
