#include "zungen/rule_tables.h"

#include <db_cxx.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/caches.h"
#include "host/constants.h"
#include "host/errors.h"
#include "host/text.h"
#include "host/vbfunctions.h"
#include "host/zungl.h"
#include "zungen/catalog.h"
#include "zungen/frame.h"
#include "zungen/kept_rset.h"
#include "zungen/rset.h"

namespace zungen {
namespace {

// The weak reflexive pronoun of each person digit: 1 to 3 singular, 4 to 6
// plural.
constexpr std::string_view kPronounOfPerson[] = {"me", "te", "se", "nos", "vos", "se"};

// Catalan verbs in -ir whose past participle ends in -ert: complir, complert.
constexpr std::string_view kPartErt[] = {"acomplir", "complir", "establir", "oferir",
                                         "omplir",   "reblir",  "sofrir",   "suplir"};
static_assert(std::ranges::is_sorted(kPartErt));

// The first eight bytes of `key`, zeros after a shorter one, as a number
// that orders as they do: two keys whose numbers differ order as those.
std::uint64_t HeadOf(std::string_view key) {
  std::uint64_t v = 0;
  if (key.size() >= sizeof v) {
    std::memcpy(&v, key.data(), sizeof v);
    if constexpr (std::endian::native == std::endian::little) v = __builtin_bswap64(v);
    return v;
  }
  for (std::size_t i = 0; i < key.size(); ++i)
    v |= std::uint64_t{static_cast<unsigned char>(key[i])} << (8 * (sizeof v - 1 - i));
  return v;
}

// Adds `text` to the keys `keys`, after those there.
void AddKey(host::Caches::TableKeys& keys, std::string_view text) {
  keys.texts += text;
  keys.ends.push_back(keys.texts.size());
  keys.heads.push_back(HeadOf(text));
}

// Reads every key of `table` into `keys`, in the table's order, the rows
// left unread: from the set's row list of the table where there is one,
// without the table read (its every page read and checked was most of the
// cost of a short run's first question of it); else from the table, as
// many at a time as the buffer holds.  False when the table cannot be read
// so.
bool ReadKeys(Db* table, host::Caches::TableKeys& keys) {
  // The keys of the list are read where it holds them, entry `at` of it at
  // `at` times the width of a key and its row's place: only their heads and
  // lengths are made.
  if (const host::Zungl::KeyList* listed = ListedTableKeys(table)) {
    static_assert(host::Zungl::kMaxListedKeyWidth <= UINT16_MAX);
    keys.listed = listed->keys;
    keys.stride = listed->width + listed->row_width;
    keys.heads.reserve(listed->count);
    keys.lengths.reserve(listed->count);
    for (std::size_t at = 0; at < listed->count; ++at) {
      const std::string_view key = ListedKeyAt(*listed, at);
      keys.heads.push_back(HeadOf(key));
      keys.lengths.push_back(static_cast<std::uint16_t>(key.size()));
    }
    return true;
  }
  Dbc* cursor = nullptr;
  try {
    if (table->cursor(nullptr, &cursor, 0) != 0) return false;
  } catch (const DbException&) {
    return false;
  }
  // Left uncleared: the library writes the rows it gives into it, and
  // clearing it cost more than reading a small table's keys.
  constexpr std::size_t kBuffer = 64 * 1024;
  const auto buffer = std::make_unique_for_overwrite<char[]>(kBuffer);
  bool read = true;
  try {
    for (;;) {
      Dbt key;
      Dbt data(buffer.get(), static_cast<u_int32_t>(kBuffer));
      data.set_ulen(static_cast<u_int32_t>(kBuffer));
      data.set_flags(DB_DBT_USERMEM);
      const int r = cursor->get(&key, &data, DB_NEXT | DB_MULTIPLE_KEY);
      if (r == DB_NOTFOUND) break;
      if (r != 0) {
        read = false;
        break;
      }
      DbMultipleKeyDataIterator rows(data);
      for (Dbt k, d; rows.next(k, d);) {
        AddKey(keys, {static_cast<const char*>(k.get_data()), k.get_size()});
      }
    }
  } catch (const DbException&) {
    read = false;  // a row larger than the buffer among them
  }
  try {
    cursor->close();
  } catch (const DbException&) {
  }
  return read;
}

// The keys of `table` (zungl.caches.table_keys), read the first time one is
// asked while the table is only read; null when they are not kept, and the
// table is searched instead.
const host::Caches::TableKeys* KeptKeys(Db* table) {
  host::Caches& caches = host::zungl.caches;
  if (table == nullptr || !caches.seekable.contains(table)) return nullptr;
  if (const auto it = caches.table_keys.find(table); it != caches.table_keys.end()) return &it->second;
  host::Caches::TableKeys keys;
  if (!ReadKeys(table, keys)) return nullptr;
  return &caches.table_keys.emplace(table, std::move(keys)).first->second;
}

// KeptKeysLack for a record set on `table` with the key widths `idx`.
std::optional<bool> KeysLack(Db* table, const Widths* idx, KeyParts parts) {
  const host::Caches::TableKeys* keys = KeptKeys(table);
  if (keys == nullptr) return std::nullopt;
  std::string& key = host::zungl.caches.asked_key;
  key.clear();
  try {
    AppendClave(key, parts, idx);
  } catch (const host::ScriptError&) {
    return std::nullopt;  // the search is left to fail as it does
  }
  // As a search tells: the first key from the one asked on is that key,
  // letter case aside.
  const std::uint64_t head = HeadOf(key);
  std::size_t low = 0, high = keys->size();
  while (low < high) {
    const std::size_t mid = low + (high - low) / 2;
    const std::uint64_t h = keys->heads[mid];
    if (h < head || (h == head && (*keys)[mid] < key)) {
      low = mid + 1;
    } else {
      high = mid;
    }
  }
  if (low == keys->size()) return true;
  const std::string_view at = (*keys)[low];
  return !(at == key || host::EqualIgnoringCase(key, at));
}

// Whether the rules table holds the key (word, rule class).  The record set
// searched has the fixed key form, as every one just opened: where the
// table's keys are kept, they answer without one.
bool RuleKeyPresent(const host::Value& word, std::string_view rule_class) {
  Db* const rules = host::zungl.bd_regles_PaClauRegla;
  if (const std::optional<bool> lacks = KeysLack(rules, nullptr, {word, rule_class})) return !*lacks;
  const KeptRSet kept("RuleKeyPresent", rules);
  kept->Seek({word, rule_class});
  return !kept->noesta;
}

}  // namespace

std::optional<bool> KeptKeysLack(const RSet& rs, KeyParts parts) {
  return KeysLack(rs.bdatos, rs.idx ? &*rs.idx : nullptr, parts);
}

std::optional<bool> KeptKeysLack(Db* table, KeyParts parts) { return KeysLack(table, nullptr, parts); }

bool VerReglaPalId(std::string_view pal, std::string_view Id) { return RuleKeyPresent(host::Value(pal), Id); }

bool VerReglaVbOriId(std::string_view vb, std::string_view Id) {
  ByRef t;
  if (late.TrEsVb(vb, t.a({"", 0, 0, 0, ""})) != host::SI) return false;
  // (person code, model number, Part, TipoVb, infinitive): the form is judged
  // by its infinitive.
  return RuleKeyPresent(t.Unpack<5>()[4], Id);
}

std::string_view VbPronFeble(std::string_view pvb) {
  // The imperative's second person singular takes the pronoun of the
  // present's third person: only the first four characters are replaced.
  std::string code(pvb);
  if (host::UCase(host::Left(code, 4)) == "IMP2") code.replace(0, 4, "PRI3");
  for (char c : code)
    if (c >= '1' && c <= '6') return kPronounOfPerson[c - '1'];
  return "se";
}

bool VbPartErt(std::string_view vbinf) {
  return std::ranges::binary_search(kPartErt, vbinf) ? host::SI : host::NO;
}

bool PalDescoDetectar(std::string_view pal) {
  if (pal.size() == 1) return false;
  const std::string first = host::Left(pal, 1);
  return first == host::UCase(first) ? host::zungl.optnpdes != 0 : host::zungl.optpades != 0;
}

int ModoShow() { return host::zungl.ctvmodocorrtrad == host::CTV_ESTRAD2 ? 0 : 1; }

}  // namespace zungen
