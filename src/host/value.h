// Row values and rows of the dictionary tables.
//
// A table row is a mapping from column name to value; a value is a text
// (8-bit), an integer or none (an absent optional value).  Rows are small
// (a handful of columns), so a flat vector searched in order beats a tree.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace host {

struct None {
  friend bool operator==(None, None) { return true; }
};

class Value {
 public:
  Value() = default;  // none
  Value(None) {}
  Value(int v) : v_(static_cast<std::int64_t>(v)) {}
  Value(long v) : v_(static_cast<std::int64_t>(v)) {}
  Value(long long v) : v_(static_cast<std::int64_t>(v)) {}
  Value(std::string v) : v_(std::move(v)) {}
  Value(std::string_view v) : v_(std::string(v)) {}
  Value(const char* v) : v_(std::string(v)) {}

  bool IsNone() const { return std::holds_alternative<None>(v_); }
  bool IsInt() const { return std::holds_alternative<std::int64_t>(v_); }
  bool IsText() const { return std::holds_alternative<std::string>(v_); }

  // The integer; throws TypeError when the value is not one.
  std::int64_t Int() const;
  // The text; throws TypeError when the value is not one.
  const std::string& Text() const;

  // Lenient readers for rule code: none or a value of the other kind reads as
  // 0 or "".
  std::int64_t IntOr(std::int64_t dflt = 0) const { return IsInt() ? std::get<std::int64_t>(v_) : dflt; }
  std::string_view TextOr(std::string_view dflt = {}) const {
    return IsText() ? std::string_view(std::get<std::string>(v_)) : dflt;
  }

  friend bool operator==(const Value&, const Value&) = default;
  // Orders as the script host does: none first, then numbers by value, then
  // texts byte by byte.
  friend bool operator<(const Value& a, const Value& b);

 private:
  std::variant<None, std::int64_t, std::string> v_;
};

// A row's entries are shared between its copies and copied only when one of
// them is changed: rows are read far more often than written, and a record
// set that is cloned, or a row that is kept, then costs no copy of its data.
class Row {
 public:
  using Entry = std::pair<std::string, Value>;

  Row() = default;
  Row(std::initializer_list<Entry> entries);
  // Takes the entries as they are; their column names must differ.
  explicit Row(std::vector<Entry> entries);

  bool empty() const { return entries_ == nullptr || entries_->empty(); }
  std::size_t size() const { return entries_ == nullptr ? 0 : entries_->size(); }
  std::vector<Entry>::const_iterator begin() const { return Entries().begin(); }
  std::vector<Entry>::const_iterator end() const { return Entries().end(); }

  // The column's value, or nullptr when the row lacks it.
  const Value* Find(std::string_view column) const;
  // The column's value; throws KeyError when the row lacks it.
  const Value& At(std::string_view column) const;
  // Sets (or adds) a column.
  void Set(std::string_view column, Value v);

  friend bool operator==(const Row& a, const Row& b) {
    return a.entries_ == b.entries_ || a.Entries() == b.Entries();
  }

 private:
  const std::vector<Entry>& Entries() const;

  std::shared_ptr<const std::vector<Entry>> entries_;  // null: no entries
};

}  // namespace host
