// The script helper library: string and array helpers with 1-based positions
// and inclusive ranges, as the rule code expects them.  Texts are 8-bit.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/errors.h"

namespace host {

inline constexpr char vbLf[] = "\n";
inline constexpr char vbCr[] = "\r";

// The first or last n characters; the whole text when n reaches past it.
std::string Left(std::string_view s, long n);
std::string Right(std::string_view s, long n);
// The characters from the 1-based start to the end, or at most `length` of
// them.  A start past the end gives the empty text.
std::string Mid(std::string_view s, long start);
std::string Mid(std::string_view s, long start, long length);

// Lower and upper case of the 8-bit code page: A-Z and the accented letters
// of Latin-1 (À-Þ but × and ß), plus Š, Œ, Ž and Ÿ of code page 1252.  Each
// is a look-up in a table of the 256 characters, made once by the compiler:
// the rules fold letter case at nearly every comparison of words.
namespace case_fold {

struct Tables {
  std::array<char, 256> lower{};
  std::array<char, 256> upper{};
};

consteval Tables Make() {
  Tables t;
  for (int u = 0; u < 256; ++u) {
    t.lower[u] = static_cast<char>(u);
    t.upper[u] = static_cast<char>(u);
  }
  for (int u = 'A'; u <= 'Z'; ++u) {
    t.lower[u] = static_cast<char>(u + 32);
    t.upper[u + 32] = static_cast<char>(u);
  }
  for (int u = 0xC0; u <= 0xDE; ++u) {
    if (u == 0xD7) continue;  // × is no letter, nor ÷ its place in the small ones
    t.lower[u] = static_cast<char>(u + 32);
    t.upper[u + 32] = static_cast<char>(u);
  }
  // Š, Œ, Ž and Ÿ with their small letters.
  constexpr int kPairs[][2] = {{0x8A, 0x9A}, {0x8C, 0x9C}, {0x8E, 0x9E}, {0x9F, 0xFF}};
  for (const auto& [capital, small] : kPairs) {
    t.lower[capital] = static_cast<char>(small);
    t.upper[small] = static_cast<char>(capital);
  }
  return t;
}

inline constexpr Tables kTables = Make();

}  // namespace case_fold

inline char LCaseChar(char c) { return case_fold::kTables.lower[static_cast<unsigned char>(c)]; }
inline char UCaseChar(char c) { return case_fold::kTables.upper[static_cast<unsigned char>(c)]; }
// `s` is written in small letters: LCase(s) == s, told without the copy.
inline bool IsLowerCase(std::string_view s) {
  return std::ranges::all_of(s, [](char c) { return c == LCaseChar(c); });
}
std::string LCase(std::string_view s);
// LCase(s) written into `room`, for a short word that is only compared or
// sought: no copy is made.  A word longer than the room gives the empty text,
// which the caller's table of short words does not hold.
template <std::size_t N>
std::string_view LoweredShort(std::string_view s, std::array<char, N>& room) {
  if (s.size() > N) return {};
  std::ranges::transform(s, room.begin(), LCaseChar);
  return {room.data(), s.size()};
}
std::string UCase(std::string_view s);

// Both branches are computed by the caller before the call.
template <typename T>
T IIf(bool condition, T a, T b) {
  return condition ? std::move(a) : std::move(b);
}

// The integers from start to stop, both included, by step (default 1).
// Empty when start lies beyond stop in the step's direction; a zero step
// fails with a value error.
std::vector<long> vbForRange(long start, long stop, long step = 1);

// True when the text reads as a number: optional blanks, an optional sign,
// digits with at most one decimal point, optional blanks.
bool IsNumeric(std::string_view s);
// The number the text starts with (0 when none), as the script host reads it.
double Val(std::string_view s);
// True when the whole text matches the pattern, "#" standing for one digit
// and any other character for itself.
bool Like(std::string_view s, std::string_view pattern);
// A text of n blanks.
std::string Space(long n);

// Element constructors.
inline std::string String() { return {}; }
inline std::int16_t Integer() { return 0; }
inline std::int32_t Long() { return 0; }

// An array with declared bounds per dimension (one or two dimensions).
// Elements are read with a(i) or a(i, j) and written through the same call.
template <typename T>
class BoundedArray {
 public:
  BoundedArray() = default;
  BoundedArray(long lower, long upper, const std::function<T()>& make = [] { return T(); })
      : lo1_(lower), hi1_(upper), lo2_(0), hi2_(0), two_dims_(false) {
    Fill(make);
    CountRows();
  }
  BoundedArray(std::pair<long, long> d1, std::pair<long, long> d2,
               const std::function<T()>& make = [] { return T(); })
      : lo1_(d1.first), hi1_(d1.second), lo2_(d2.first), hi2_(d2.second), two_dims_(true),
        width_(hi2_ >= lo2_ ? hi2_ - lo2_ + 1 : 0) {
    Fill(make);
    CountRows();
  }

  T& operator()(long i) { return items_[Offset(i)]; }
  const T& operator()(long i) const { return items_[Offset(i)]; }
  T& operator()(long i, long j) { return items_[Offset(i, j)]; }
  const T& operator()(long i, long j) const { return items_[Offset(i, j)]; }

  long LBound(int dim = 1) const { return dim == 2 ? lo2_ : lo1_; }
  long UBound(int dim = 1) const { return dim == 2 ? hi2_ : hi1_; }

  // A one-dimensional array one element longer, the element made by `make`;
  // every other element keeps its index and its place in memory need not.
  // An element that Shrink took out of the bounds is assigned the new one,
  // so that what it holds keeps its storage.
  void Extend(const std::function<T()>& make) {
    if (two_dims_) throw IndexError("only a one-dimensional array is extended");
    const auto n = static_cast<std::size_t>(hi1_ - lo1_ + 1);
    if (n < items_.size()) items_[n] = make();
    else items_.push_back(make());
    ++hi1_;
    CountRows();
  }
  // The same with a default element, made without a call through `make`:
  // a pool grows by one at a time, many times a run.
  void Extend() {
    if (two_dims_) throw IndexError("only a one-dimensional array is extended");
    const auto n = static_cast<std::size_t>(hi1_ - lo1_ + 1);
    if (n < items_.size()) items_[n] = T();
    else items_.emplace_back();
    ++hi1_;
    CountRows();
  }

  // A one-dimensional array whose last index is `upper` (not above the one
  // it has): the elements past it are out of reach and stay in memory for
  // Extend to take again, up to `kept` of them; the rest are let go.
  void Shrink(long upper, std::size_t kept) {
    if (two_dims_) throw IndexError("only a one-dimensional array is shrunk");
    if (upper > hi1_ || upper < lo1_ - 1) throw IndexError("array index out of range");
    hi1_ = upper;
    CountRows();
    const auto n = static_cast<std::size_t>(hi1_ - lo1_ + 1);
    if (items_.size() - n > kept) {
      items_.resize(n + kept);
      items_.shrink_to_fit();
    }
  }

 private:
  void Fill(const std::function<T()>& make) {
    const long n1 = hi1_ >= lo1_ ? hi1_ - lo1_ + 1 : 0;
    items_.reserve(static_cast<std::size_t>(n1 * width_));
    for (long k = 0; k < n1 * width_; ++k) items_.push_back(make());
  }
  // The rows that may be read by one index: none in a two-dimensional array
  // without a column.
  void CountRows() { rows_ = hi1_ >= lo1_ && width_ != 0 ? static_cast<std::size_t>(hi1_ - lo1_ + 1) : 0; }
  // The place of element `i` of a one-dimensional array, or of the first
  // element of row `i` of a two-dimensional one.  Elements are read by one
  // index far more often than by two: this reads the first bound, the rows
  // and the width, and compares once, as an index below the first bound
  // wraps round to a row past the last.
  std::size_t Offset(long i) const {
    const std::size_t row = static_cast<std::size_t>(i) - static_cast<std::size_t>(lo1_);
    if (row >= rows_) throw IndexError("array index out of range");
    return row * static_cast<std::size_t>(width_);
  }
  // The place of element `i`, `j`; a one-dimensional array reads only `i`.
  // A two-dimensional array without a column counts no row: it has no
  // element.
  std::size_t Offset(long i, long j) const {
    const std::size_t row = static_cast<std::size_t>(i) - static_cast<std::size_t>(lo1_);
    const std::size_t column = two_dims_ ? static_cast<std::size_t>(j) - static_cast<std::size_t>(lo2_) : 0;
    if (row >= rows_ || (two_dims_ && column >= static_cast<std::size_t>(width_)))
      throw IndexError("array index out of range");
    return row * static_cast<std::size_t>(width_) + column;
  }

  long lo1_ = 0, hi1_ = -1, lo2_ = 0, hi2_ = 0;
  bool two_dims_ = false;
  long width_ = 1;  // elements of a row: 1 in one dimension; 0 with no column
  std::size_t rows_ = 0;  // CountRows
  std::vector<T> items_;
};

// The rows `oldest`..`newest` of a history (optionally of columns
// lo2..hi2 each), read and written like a BoundedArray, that Advance moves
// one row back in constant time: each row is then the one that was a row
// newer, and the oldest comes round to the newest place, holding what it
// held until it is written over.  No element is copied or moved.
template <typename T>
class HistoryRows {
 public:
  HistoryRows(long oldest, long newest, const std::function<T()>& make = [] { return T(); })
      : oldest_(oldest), items_(0, newest - oldest, make) {}
  HistoryRows(std::pair<long, long> rows, std::pair<long, long> columns,
              const std::function<T()>& make = [] { return T(); })
      : oldest_(rows.first), items_({0, rows.second - rows.first}, columns, make) {}

  T& operator()(long r) { return items_(Slot(r)); }
  const T& operator()(long r) const { return items_(Slot(r)); }
  T& operator()(long r, long k) { return items_(Slot(r), k); }
  const T& operator()(long r, long k) const { return items_(Slot(r), k); }

  void Advance() { newest_slot_ = newest_slot_ == Rows() - 1 ? 0 : newest_slot_ + 1; }

 private:
  long Rows() const { return items_.UBound() + 1; }
  // The slot of row `r`: the newest row is at newest_slot_, each older one a
  // slot before it, round the end.
  long Slot(long r) const {
    const long age = oldest_ + Rows() - 1 - r;
    if (age < 0 || age >= Rows()) throw IndexError("array index out of range");
    const long slot = newest_slot_ - age;
    return slot < 0 ? slot + Rows() : slot;
  }

  long oldest_ = 0;
  long newest_slot_ = 0;
  BoundedArray<T> items_;
};

template <typename T>
long LBound(const BoundedArray<T>& a, int dim = 1) {
  return a.LBound(dim);
}
template <typename T>
long UBound(const BoundedArray<T>& a, int dim = 1) {
  return a.UBound(dim);
}

}  // namespace host

#include <optional>

namespace host {

// Optional parameters of the translation modules default to this marker and
// are tested with IsMissing.
inline constexpr std::nullopt_t VBMissingArgument = std::nullopt;
template <typename T>
bool IsMissing(const std::optional<T>& value) {
  return !value.has_value();
}

}  // namespace host
