#include "host/value.h"

#include <cstdint>
#include <cstring>

#include "host/errors.h"

namespace host {

std::int64_t Value::Int() const {
  if (!IsInt()) throw TypeError("an integer is required");
  return std::get<std::int64_t>(v_);
}

const std::string& Value::Text() const {
  if (!IsText()) throw TypeError("a text is required");
  return std::get<std::string>(v_);
}

bool operator<(const Value& a, const Value& b) {
  if (a.v_.index() != b.v_.index()) return a.v_.index() < b.v_.index();
  if (a.IsInt()) return a.Int() < b.Int();
  if (a.IsText()) {
    // Byte by byte, as unsigned characters.
    const std::string& x = a.Text();
    const std::string& y = b.Text();
    return std::string_view(x).compare(y) < 0;
  }
  return false;
}

namespace {
const std::vector<Row::Entry> kNoEntries;

// Whether the `n` bytes at `a` and at `b` are the same.  A column's name is
// a few letters long: up to eight bytes are compared as two four-byte words
// that overlap, or as the first, middle and last byte; a longer one as
// eight-byte words, the last overlapping the one before.  No call to compare
// bytes: it costs more than the loads, and without it Row::Find calls nothing
// and saves no registers.
bool SameBytes(const char* a, const char* b, std::size_t n) {
  const auto word = [](const char* p) {
    std::uint32_t w;
    std::memcpy(&w, p, sizeof w);
    return w;
  };
  const auto wide = [](const char* p) {
    std::uint64_t w;
    std::memcpy(&w, p, sizeof w);
    return w;
  };
  if (n < 4) return n == 0 || (a[0] == b[0] && a[n / 2] == b[n / 2] && a[n - 1] == b[n - 1]);
  if (n <= 8) return word(a) == word(b) && word(a + n - 4) == word(b + n - 4);
  for (std::size_t i = 0; i + 8 < n; i += 8)
    if (wide(a + i) != wide(b + i)) return false;
  return wide(a + n - 8) == wide(b + n - 8);
}
}  // namespace

Row::Row(std::initializer_list<Entry> entries)
    : entries_(entries.size() == 0 ? nullptr : std::make_shared<const std::vector<Entry>>(entries)) {}

Row::Row(std::vector<Entry> entries)
    : entries_(entries.empty() ? nullptr : std::make_shared<const std::vector<Entry>>(std::move(entries))) {}

const std::vector<Row::Entry>& Row::Entries() const { return entries_ == nullptr ? kNoEntries : *entries_; }

const Value* Row::Find(std::string_view column) const {
  if (entries_ == nullptr) return nullptr;
  // By length before the bytes: the names of a row's columns mostly differ
  // in it.
  const std::size_t size = column.size();
  for (const auto& [name, value] : *entries_)
    if (name.size() == size && SameBytes(name.data(), column.data(), size)) return &value;
  return nullptr;
}

const Value& Row::At(std::string_view column) const {
  if (const Value* v = Find(column)) return *v;
  throw KeyError("'" + std::string(column) + "'");
}

void Row::Set(std::string_view column, Value v) {
  // A copy of its own before it changes; the other copies keep the old row.
  auto mine = std::make_shared<std::vector<Entry>>(Entries());
  bool set = false;
  for (auto& [name, value] : *mine) {
    if (name == column) {
      value = std::move(v);
      set = true;
      break;
    }
  }
  if (!set) mine->emplace_back(std::string(column), std::move(v));
  entries_ = std::move(mine);
}

}  // namespace host
