#include "zungen/record_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <span>
#include <tuple>
#include <utility>
#include <vector>

#include "host/errors.h"

namespace zungen {
namespace {

constexpr char kHexDigits[] = "0123456789abcdef";

// Bytes that end a run of plain characters inside a text, besides its quote.
constexpr auto kSpecialInText = [] {
  std::array<bool, 256> special{};
  special['\\'] = special['\n'] = true;
  return special;
}();
// The same with the single quote, which closes a column name as printed,
// and the closing brace, which a printed row ends in: a scan of a name
// stops within the text without a test of its end at each byte.
constexpr auto kEndsPrintedName = [] {
  std::array<bool, 256> ends = kSpecialInText;
  ends['\''] = ends['}'] = true;
  return ends;
}();

void AppendValue(std::string& out, const host::Value& v) {
  if (v.IsText()) {
    AppendQuoted(out, v.Text());
  } else if (v.IsInt()) {
    char buf[24];
    const auto res = std::to_chars(buf, buf + sizeof buf, v.Int());
    out.append(buf, res.ptr);
  } else {
    out += "None";
  }
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }
bool IsNameStart(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }
bool IsNameChar(char c) { return IsNameStart(c) || (c >= '0' && c <= '9'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// A reader of literal mappings: a cursor over the text that refuses anything
// but the literal kinds a row may hold.
class Reader {
 public:
  Reader(std::string_view text, const NameLookup* names) : s_(text), names_(names) {}

  host::Row Mapping() {
    std::vector<host::Row::Entry> entries;
    entries.reserve(10);  // rows have a handful of columns, ten at most in the shipped tables
    // Each entry is built with its value at once, where the text is
    // printed as RecordText prints it: most rows are read once, as they
    // are first found, and a value built apart and then moved in its place
    // cost a good part of reading them.
    const auto add = [&](std::string_view column, auto&&... value) {
      if (host::Value* same = SameColumn(entries, column)) {
        *same = host::Value(std::forward<decltype(value)>(value)...);  // a column met again keeps its last value
      } else {
        entries.emplace_back(std::piecewise_construct, std::forward_as_tuple(column),
                             std::forward_as_tuple(std::forward<decltype(value)>(value)...));
      }
    };
    const auto text = [&](std::string_view column) {
      if (const std::optional<std::string_view> plain = PlainText()) {
        add(column, *plain);
      } else {
        add(column, ReadText());
      }
    };
    const auto none = [&](std::string_view column) { add(column); };
    const auto number = [&](std::string_view column, std::int64_t n) { add(column, n); };
    if (PrintedValues(text, none, number)) return host::Row(std::move(entries));
    entries.clear();
    pos_ = 0;
    std::string scratch;
    SkipBlanks();
    Expect('{');
    SkipBlanks();
    if (!Eat('}')) {
      for (;;) {
        const std::string_view column = ReadColumn(scratch);
        SkipBlanks();
        Expect(':');
        SkipBlanks();
        auto same = std::find_if(entries.begin(), entries.end(),
                                 [&](const host::Row::Entry& e) { return e.first == column; });
        if (same != entries.end()) {
          same->second = ReadValue();  // a column met again keeps its last value
        } else {
          std::string name(column);
          entries.emplace_back(std::move(name), ReadValue());
        }
        SkipBlanks();
        if (Eat('}')) break;
        Expect(',');
        SkipBlanks();
        if (Eat('}')) break;  // a trailing comma is allowed
      }
    }
    SkipBlanks();
    if (pos_ != s_.size()) Fail("text after the closing brace");
    return host::Row(std::move(entries));
  }

  // The entries of a row as RecordText prints it, read in one pass: "{",
  // the entries joined by ", ", "}", each a column name in single quotes
  // without escapes, ": " and a text, None or an integer of at most 18
  // digits without sign or with a minus, and nothing after the brace.
  // slot(column) gives where the column's value goes, or null for a value
  // to be checked and passed over.  False at anything else, the slots
  // partly filled: the caller then reads the text from its start with every
  // spelling it accepts.  The values are read as ReadValue() reads them, so
  // they come out the same either way.
  template <typename Slot>
  bool Printed(Slot slot) {
    const auto text = [&](std::string_view column) {
      if (auto* const value = slot(column)) {
        TakeText(*value);
      } else {
        ReadTextInto(nullptr);
      }
    };
    const auto none = [&](std::string_view column) {
      if (auto* const value = slot(column)) TakeNone(*value);
    };
    const auto number = [&](std::string_view column, std::int64_t n) {
      if (auto* const value = slot(column)) TakeInt(*value, n);
    };
    return PrintedValues(text, none, number);
  }

  // Printed() with what each value read becomes told by its kind:
  // text(column) reads the text that stands at pos_ and leaves pos_ after
  // it, none(column) and number(column, n) take what was read.
  template <typename Text, typename None, typename Number>
  bool PrintedValues(Text text, None none, Number number) {
    const char* const begin = s_.data();
    const char* const end = begin + s_.size();
    const char* p = begin;
    if (p == end || *p != '{' || end[-1] != '}') return false;
    ++p;
    if (p != end && *p == '}') return p + 1 == end;
    for (;;) {
      if (p == end || *p != '\'') return false;
      const char* const name = ++p;
      while (!kEndsPrintedName[static_cast<unsigned char>(*p)]) ++p;  // the last byte stops it
      if (*p != '\'') return false;
      const std::string_view column(name, static_cast<std::size_t>(p - name));
      ++p;
      if (end - p < 3 || p[0] != ':' || p[1] != ' ') return false;
      p += 2;
      if (*p == '\'' || *p == '"') {
        pos_ = static_cast<std::size_t>(p - begin);
        text(column);
        p = begin + pos_;
      } else if (*p == 'N') {
        if (end - p < 4 || std::string_view(p, 4) != "None") return false;
        p += 4;
        none(column);
      } else {
        const bool negative = *p == '-';
        if (negative) ++p;
        const char* const digits = p;
        const char* const most = end - p < 18 ? end : p + 18;  // at most 18 digits: no overflow
        std::int64_t n = 0;
        while (p != most && IsDigit(*p)) n = n * 10 + (*p++ - '0');
        if (p == digits || (*digits == '0' && (p - digits > 1 || negative))) return false;
        number(column, negative ? -n : n);
      }
      if (p == end) return false;
      if (*p == '}') return p + 1 == end;
      if (end - p < 2 || p[0] != ',' || p[1] != ' ') return false;
      p += 2;
    }
  }

  // The values of `columns` (nullopt for those the row lacks), the text
  // checked as Mapping() checks it; the other values are passed over
  // without being built.
  void Columns(std::span<const std::string_view> columns, std::span<std::optional<host::Value>> values) {
    const auto wanted_slot = [&](std::string_view column) -> host::Value* {
      const auto wanted = std::ranges::find(columns, column);
      if (wanted == columns.end()) return nullptr;
      return &values[static_cast<std::size_t>(wanted - columns.begin())].emplace();
    };
    if (Printed(wanted_slot)) return;
    for (std::size_t i = 0; i < columns.size(); ++i) values[i].reset();
    pos_ = 0;
    std::string scratch;
    SkipBlanks();
    Expect('{');
    SkipBlanks();
    if (!Eat('}')) {
      for (;;) {
        const std::string_view column = ReadColumn(scratch);
        SkipBlanks();
        Expect(':');
        SkipBlanks();
        const auto wanted = std::ranges::find(columns, column);
        if (wanted != columns.end()) {
          values[static_cast<std::size_t>(wanted - columns.begin())] = ReadValue();
        } else {
          SkipValue();
        }
        SkipBlanks();
        if (Eat('}')) break;
        Expect(',');
        SkipBlanks();
        if (Eat('}')) break;
      }
    }
    SkipBlanks();
    if (pos_ != s_.size()) Fail("text after the closing brace");
  }

  // The values of `columns` read in place, as Columns() reads them.
  void ColumnViews(std::span<const std::string_view> columns, std::span<ValueView> views) {
    const auto wanted_slot = [&](std::string_view column) -> ValueView* {
      const auto wanted = std::ranges::find(columns, column);
      if (wanted == columns.end()) return nullptr;
      return &views[static_cast<std::size_t>(wanted - columns.begin())];
    };
    if (Printed(wanted_slot)) return;
    // Any other spelling: read as values, the texts copied into `decoded`.
    std::vector<std::optional<host::Value>> values(columns.size());
    pos_ = 0;
    Columns(columns, values);
    for (std::size_t i = 0; i < columns.size(); ++i) {
      ValueView& v = views[i];
      v.text = {};
      v.number = 0;
      if (!values[i]) {
        v.kind = ValueView::Kind::kAbsent;
      } else if (values[i]->IsText()) {
        v.kind = ValueView::Kind::kText;
        v.decoded = values[i]->Text();
        v.text = v.decoded;
      } else if (values[i]->IsInt()) {
        v.kind = ValueView::Kind::kInt;
        v.number = values[i]->Int();
      } else {
        v.kind = ValueView::Kind::kNone;
      }
    }
  }

  std::vector<std::string> TextList() {
    std::vector<std::string> items = TextListBody();
    SkipBlanks();
    if (pos_ != s_.size()) Fail("text after the closing bracket");
    return items;
  }

  TextListMapping ListMapping() {
    TextListMapping entries;
    std::string scratch;
    SkipBlanks();
    Expect('{');
    SkipBlanks();
    if (!Eat('}')) {
      for (;;) {
        std::string name(ReadColumn(scratch));
        SkipBlanks();
        Expect(':');
        std::vector<std::string> items = TextListBody();
        auto same = std::find_if(entries.begin(), entries.end(), [&](const auto& e) { return e.first == name; });
        if (same != entries.end()) {
          same->second = std::move(items);  // a name met again keeps its last value
        } else {
          entries.emplace_back(std::move(name), std::move(items));
        }
        SkipBlanks();
        if (Eat('}')) break;
        Expect(',');
        SkipBlanks();
        if (Eat('}')) break;  // a trailing comma is allowed
      }
    }
    SkipBlanks();
    if (pos_ != s_.size()) Fail("text after the closing brace");
    return entries;
  }

 private:
  // A list of quoted texts, from the blanks before its bracket to the
  // closing bracket.
  std::vector<std::string> TextListBody() {
    std::vector<std::string> items;
    SkipBlanks();
    Expect('[');
    SkipBlanks();
    if (!Eat(']')) {
      for (;;) {
        const char quote = Peek();
        if (quote != '\'' && quote != '"') Fail("a list item must be a quoted text");
        items.push_back(ReadText());
        SkipBlanks();
        if (Eat(']')) break;
        Expect(',');
        SkipBlanks();
        if (Eat(']')) break;  // a trailing comma is allowed
      }
    }
    return items;
  }

  [[noreturn]] void Fail(std::string_view what) const {
    throw host::ValueError("malformed record text at offset " + std::to_string(pos_) + ": " +
                           std::string(what));
  }
  bool AtEnd() const { return pos_ >= s_.size(); }
  char Peek() const { return AtEnd() ? '\0' : s_[pos_]; }
  bool Eat(char c) {
    if (AtEnd() || s_[pos_] != c) return false;
    ++pos_;
    return true;
  }
  void Expect(char c) {
    if (!Eat(c)) Fail(std::string("'") + c + "' expected");
  }
  void SkipBlanks() {
    while (!AtEnd() && IsBlank(s_[pos_])) ++pos_;
  }

  // A column name: a view of the text itself when it has no escapes, else
  // of `scratch`.
  // The end of the run of characters from `from` that stand for themselves
  // inside a text quoted with `quote`.
  std::size_t PlainRun(std::size_t from, char quote) const {
    const char* p = s_.data() + from;
    const char* const end = s_.data() + s_.size();
    while (p != end && !kSpecialInText[static_cast<unsigned char>(*p)] && *p != quote) ++p;
    return static_cast<std::size_t>(p - s_.data());
  }

  std::string_view ReadColumn(std::string& scratch) {
    const char quote = Peek();
    if (quote != '\'' && quote != '"') Fail("a column name must be a quoted text");
    const std::size_t start = pos_ + 1;
    const std::size_t end = PlainRun(start, quote);
    if (end < s_.size() && s_[end] == quote) {
      pos_ = end + 1;
      return s_.substr(start, end - start);
    }
    scratch = ReadText();
    return scratch;
  }

  host::Value ReadValue() {
    const char c = Peek();
    if (c == '\'' || c == '"') return host::Value(ReadText());
    if (c == '-' || c == '+' || IsDigit(c)) return host::Value(ReadInteger());
    if (IsNameStart(c)) return ReadName();
    Fail("a text, an integer or None expected");
  }

  std::string ReadText() {
    std::string out;
    ReadTextInto(&out);
    return out;
  }

  // The quoted text at pos_ when it has no escapes, pos_ then after it: a
  // view of its run of plain characters.  nullopt, pos_ left, for a text
  // to be read with ReadText().
  std::optional<std::string_view> PlainText() {
    const char quote = s_[pos_];
    const std::size_t start = pos_ + 1;
    const std::size_t end = PlainRun(start, quote);
    if (end < s_.size() && s_[end] == quote) {
      pos_ = end + 1;
      return s_.substr(start, end - start);
    }
    return std::nullopt;
  }

  // The value of the entry of `entries` named `column`, or null.  Names
  // that differ mostly differ in length or at their ends, which are
  // compared before the rest.
  static host::Value* SameColumn(std::vector<host::Row::Entry>& entries, std::string_view column) {
    for (host::Row::Entry& e : entries) {
      const std::string& name = e.first;
      if (name.size() == column.size() &&
          (column.empty() || (name.front() == column.front() && name.back() == column.back())) &&
          std::memcmp(name.data(), column.data(), column.size()) == 0)
        return &e.second;
    }
    return nullptr;
  }

  // A value Printed() read, into its slot.  A text without escapes is
  // copied at once, from its run of plain characters.
  void TakeText(host::Value& v) {
    if (const std::optional<std::string_view> plain = PlainText()) {
      v = host::Value(*plain);
      return;
    }
    v = host::Value(ReadText());
  }
  static void TakeNone(host::Value& v) { v = host::Value(); }
  static void TakeInt(host::Value& v, std::int64_t n) { v = host::Value(n); }
  // The same in place: a text without escapes is a view of the record text.
  void TakeText(ValueView& v) {
    v.kind = ValueView::Kind::kText;
    if (const std::optional<std::string_view> plain = PlainText()) {
      v.text = *plain;
      return;
    }
    v.decoded.clear();
    ReadTextInto(&v.decoded);
    v.text = v.decoded;
  }
  static void TakeNone(ValueView& v) {
    v.kind = ValueView::Kind::kNone;
    v.text = {};
  }
  static void TakeInt(ValueView& v, std::int64_t n) {
    v.kind = ValueView::Kind::kInt;
    v.number = n;
    v.text = {};
  }

  // A value checked as ReadValue checks it, not built.
  void SkipValue() {
    const char c = Peek();
    if (c == '\'' || c == '"') {
      ReadTextInto(nullptr);
    } else {
      ReadValue();  // numbers and names are built without allocating
    }
  }

  // A quoted text, into `out` when it is not null.
  void ReadTextInto(std::string* out) {
    const char quote = s_[pos_++];
    std::string skipped;
    for (;;) {
      // Copy the run of plain characters in one go.
      const std::size_t end = PlainRun(pos_, quote);
      if (out != nullptr) out->append(s_, pos_, end - pos_);
      pos_ = end;
      if (AtEnd() || s_[pos_] == '\n') Fail("unterminated text");
      if (s_[pos_++] == quote) return;
      if (out != nullptr) {
        Escape(*out);
      } else {
        Escape(skipped);
        skipped.clear();
      }
    }
  }

  // After a backslash inside a text.
  void Escape(std::string& out) {
    if (AtEnd()) Fail("unterminated text");
    const char e = s_[pos_++];
    switch (e) {
      case '\\': case '\'': case '"': out += e; return;
      case 'a': out += '\a'; return;
      case 'b': out += '\b'; return;
      case 'f': out += '\f'; return;
      case 'n': out += '\n'; return;
      case 'r': out += '\r'; return;
      case 't': out += '\t'; return;
      case 'v': out += '\v'; return;
      case '\n': return;  // a continued line
      case 'x': {
        const int hi = pos_ < s_.size() ? HexValue(s_[pos_]) : -1;
        const int lo = pos_ + 1 < s_.size() ? HexValue(s_[pos_ + 1]) : -1;
        if (hi < 0 || lo < 0) Fail("\\x needs two hexadecimal digits");
        pos_ += 2;
        out += static_cast<char>(hi * 16 + lo);
        return;
      }
      default:
        break;
    }
    if (e >= '0' && e <= '7') {
      int v = e - '0';
      for (int n = 1; n < 3 && !AtEnd() && s_[pos_] >= '0' && s_[pos_] <= '7'; ++n)
        v = v * 8 + (s_[pos_++] - '0');
      out += static_cast<char>(v & 0xFF);
      return;
    }
    // An unknown escape stands for itself, backslash included.
    out += '\\';
    out += e;
  }

  std::int64_t ReadInteger() {
    bool negative = false;
    if (Peek() == '-' || Peek() == '+') {
      negative = s_[pos_++] == '-';
      SkipBlanks();
    }
    const std::size_t start = pos_;
    while (!AtEnd() && IsDigit(s_[pos_])) ++pos_;
    if (pos_ == start) Fail("digits expected");
    if (pos_ - start > 1 && s_[start] == '0') Fail("a number with a leading zero");
    std::uint64_t magnitude = 0;
    const auto res = std::from_chars(s_.data() + start, s_.data() + pos_, magnitude);
    constexpr auto kMax = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
    if (res.ec != std::errc() || magnitude > kMax + (negative ? 1 : 0)) Fail("number out of range");
    if (Peek() == 'L' || Peek() == 'l') ++pos_;  // a long integer
    if (Peek() == '.' || IsNameChar(Peek())) Fail("only whole decimal numbers are accepted");
    return negative ? static_cast<std::int64_t>(0 - magnitude) : static_cast<std::int64_t>(magnitude);
  }

  host::Value ReadName() {
    const std::size_t start = pos_;
    while (!AtEnd() && IsNameChar(s_[pos_])) ++pos_;
    const std::string_view name = s_.substr(start, pos_ - start);
    if (name == "None") return host::Value();
    if (name == "True") return host::Value(1);
    if (name == "False") return host::Value(0);
    if (names_ != nullptr && *names_) {
      if (const std::optional<long long> v = (*names_)(name)) return host::Value(*v);
      pos_ = start;
      Fail("unknown constant " + std::string(name));
    }
    pos_ = start;
    Fail("a name is not a literal: " + std::string(name));
  }

  std::string_view s_;
  std::size_t pos_ = 0;
  const NameLookup* names_;
};

}  // namespace

void AppendQuoted(std::string& out, std::string_view text) {
  const bool has_single = text.find('\'') != std::string_view::npos;
  const bool has_double = text.find('"') != std::string_view::npos;
  const char quote = has_single && !has_double ? '"' : '\'';
  out += quote;
  for (const char c : text) {
    const auto u = static_cast<unsigned char>(c);
    if (c == quote || c == '\\') {
      out += '\\';
      out += c;
    } else if (c == '\t') {
      out += "\\t";
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\r') {
      out += "\\r";
    } else if (u < 32 || u > 126) {
      out += "\\x";
      out += kHexDigits[u >> 4];
      out += kHexDigits[u & 0xF];
    } else {
      out += c;
    }
  }
  out += quote;
}

void AppendRecordText(std::string& out, const host::Row& row) {
  out += '{';
  bool first = true;
  for (const auto& [column, value] : row) {
    if (!first) out += ", ";
    first = false;
    AppendQuoted(out, column);
    out += ": ";
    AppendValue(out, value);
  }
  out += '}';
}

std::string RecordText(const host::Row& row) {
  std::string out;
  AppendRecordText(out, row);
  return out;
}

host::Row ParseRecordText(std::string_view text) { return Reader(text, nullptr).Mapping(); }

void ReadRecordColumns(std::string_view text, std::span<const std::string_view> columns,
                       std::span<std::optional<host::Value>> values) {
  if (values.size() < columns.size()) throw host::ValueError("fewer value slots than columns");
  for (std::size_t i = 0; i < columns.size(); ++i) values[i].reset();
  Reader(text, nullptr).Columns(columns, values);
}

std::optional<host::Value> ValueView::ToValue() const {
  switch (kind) {
    case Kind::kAbsent: return std::nullopt;
    case Kind::kNone: return host::Value();
    case Kind::kInt: return host::Value(number);
    case Kind::kText: return host::Value(text);
  }
  return std::nullopt;
}

void ReadRecordColumnViews(std::string_view text, std::span<const std::string_view> columns,
                           std::span<ValueView> views) {
  if (views.size() < columns.size()) throw host::ValueError("fewer value slots than columns");
  for (std::size_t i = 0; i < columns.size(); ++i) {
    views[i].kind = ValueView::Kind::kAbsent;
    views[i].number = 0;
    views[i].text = {};
  }
  Reader(text, nullptr).ColumnViews(columns, views);
}

std::string TextListText(std::span<const std::string> items) {
  std::string out = "[";
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i > 0) out += ", ";
    AppendQuoted(out, items[i]);
  }
  out += ']';
  return out;
}

std::vector<std::string> ParseTextList(std::string_view text) { return Reader(text, nullptr).TextList(); }

TextListMapping ParseTextListMapping(std::string_view text) { return Reader(text, nullptr).ListMapping(); }

host::Row ParseRecordText(std::string_view text, const NameLookup& names) {
  return Reader(text, &names).Mapping();
}

}  // namespace zungen
