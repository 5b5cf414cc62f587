// A sequence that inserts and deletes where it was last edited in constant
// time: the word list, whose rules insert and delete words at the cursor as
// it walks a paragraph, so that a word costs the same in a long paragraph as
// in a short one.
//
// The elements sit in one buffer with a gap of free slots in it; an edit
// first moves the gap to its place, which costs as many moves as the edit is
// far from the last one: nothing for edits at a cursor that walks the list.
// Indexes, iterators and the rest read as those of a std::vector.
//
// It counts the chances its elements had to change: every edit and every
// access that could write to an element (a non-const element reference or
// iterator) moves `Version()` on, so that what was worked out from the
// elements may be kept while the version stays the same.  It can also say
// where it changed since a version it was asked to mark (`Mark()`,
// `EditsSince()`), so that what was worked out from elements far from the
// edits may be kept across them.
#pragma once

#include <algorithm>
#include <compare>
#include <cstdint>
#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

namespace host {

template <typename T>
class GapVector {
 public:
  using value_type = T;
  using size_type = std::size_t;
  using difference_type = std::ptrdiff_t;
  using reference = T&;
  using const_reference = const T&;

  template <bool kConst>
  class Iter {
   public:
    using iterator_category = std::random_access_iterator_tag;
    using iterator_concept = std::random_access_iterator_tag;
    using value_type = T;
    using difference_type = std::ptrdiff_t;
    using Owner = std::conditional_t<kConst, const GapVector, GapVector>;
    using reference = std::conditional_t<kConst, const T&, T&>;
    using pointer = std::conditional_t<kConst, const T*, T*>;

    Iter() = default;
    Iter(Owner* owner, std::size_t i) : owner_(owner), i_(i) {}
    operator Iter<true>() const { return {owner_, i_}; }

    reference operator*() const { return (*owner_)[i_]; }
    pointer operator->() const { return &(*owner_)[i_]; }
    reference operator[](difference_type n) const { return (*owner_)[i_ + static_cast<std::size_t>(n)]; }
    Iter& operator++() { ++i_; return *this; }
    Iter operator++(int) { Iter old = *this; ++i_; return old; }
    Iter& operator--() { --i_; return *this; }
    Iter operator--(int) { Iter old = *this; --i_; return old; }
    Iter& operator+=(difference_type n) { i_ += static_cast<std::size_t>(n); return *this; }
    Iter& operator-=(difference_type n) { i_ -= static_cast<std::size_t>(n); return *this; }
    friend Iter operator+(Iter it, difference_type n) { return it += n; }
    friend Iter operator+(difference_type n, Iter it) { return it += n; }
    friend Iter operator-(Iter it, difference_type n) { return it -= n; }
    friend difference_type operator-(const Iter& a, const Iter& b) {
      return static_cast<difference_type>(a.i_) - static_cast<difference_type>(b.i_);
    }
    friend bool operator==(const Iter& a, const Iter& b) { return a.i_ == b.i_; }
    friend auto operator<=>(const Iter& a, const Iter& b) { return a.i_ <=> b.i_; }
    std::size_t index() const { return i_; }

   private:
    Owner* owner_ = nullptr;
    std::size_t i_ = 0;
  };
  using iterator = Iter<false>;
  using const_iterator = Iter<true>;

  GapVector() = default;
  GapVector(std::vector<T> items) : buf_(std::move(items)), gap_begin_(buf_.size()), gap_end_(buf_.size()) {}
  GapVector(std::initializer_list<T> items) : GapVector(std::vector<T>(items)) {}
  GapVector(const GapVector&) = default;
  // The sequence moved from is left empty.
  GapVector(GapVector&& other) noexcept
      : buf_(std::move(other.buf_)), gap_begin_(other.gap_begin_), gap_end_(other.gap_end_),
        version_(other.version_) {
    other.Empty();
  }
  // A sequence given new elements takes a version past both its own and
  // theirs: nothing kept of either holds for it.
  GapVector& operator=(const GapVector& other) { return Replace(GapVector(other)); }
  GapVector& operator=(GapVector&& other) { return Replace(std::move(other)); }
  GapVector& operator=(std::vector<T> items) { return Replace(GapVector(std::move(items))); }
  // The elements in order, as a std::vector.
  operator std::vector<T>() const { return {begin(), end()}; }

  std::size_t size() const { return buf_.size() - Gap(); }
  bool empty() const { return size() == 0; }
  T& operator[](std::size_t i) {
    ++version_;
    if (i < edits_.from || i >= edits_.to) Touch(i, 0);  // mostly the element written last
    return buf_[Slot(i)];
  }
  const T& operator[](std::size_t i) const { return buf_[Slot(i)]; }
  T& at(std::size_t i) { Check(i); return (*this)[i]; }
  const T& at(std::size_t i) const { Check(i); return (*this)[i]; }
  T& front() { return (*this)[0]; }
  T& back() { return (*this)[size() - 1]; }

  iterator begin() { return {this, 0}; }
  iterator end() { return {this, size()}; }
  const_iterator begin() const { return {this, 0}; }
  const_iterator end() const { return {this, size()}; }
  const_iterator cbegin() const { return begin(); }
  const_iterator cend() const { return end(); }

  // Empties the sequence and keeps its buffer, all of it gap: the word list
  // is emptied for each paragraph and fills up again to about the same
  // length, so it grows its buffer once in a run rather than at each one.
  // Each element is ended and a new one made in its slot: a copy of an
  // empty one would be assigned text by text.
  void clear() {
    static_assert(std::is_nothrow_default_constructible_v<T>);
    ++version_;
    marked_ = false;
    const auto empty = [](T& slot) {
      std::destroy_at(&slot);
      std::construct_at(&slot);
    };
    std::for_each(buf_.begin(), buf_.begin() + static_cast<std::ptrdiff_t>(gap_begin_), empty);
    std::for_each(buf_.begin() + static_cast<std::ptrdiff_t>(gap_end_), buf_.end(), empty);
    gap_begin_ = 0;
    gap_end_ = buf_.size();
  }
  void reserve(std::size_t n) {
    if (n > buf_.size()) Grow(n);
  }
  void assign(std::size_t n, const T& value) { *this = std::vector<T>(n, value); }
  void push_back(T&& value) { insert(end(), std::move(value)); }
  // Appends an element made by default in its slot and returns it, to be
  // filled where it stands rather than made aside and moved in.
  T& emplace_back() {
    const std::size_t i = size();
    if (Gap() == 0) Grow(std::max<std::size_t>(16, buf_.size() * 2));
    ++version_;
    Touch(i, 1);
    MoveGap(i);
    T& slot = buf_[gap_begin_++];
    std::destroy_at(&slot);
    std::construct_at(&slot);
    return slot;
  }
  void push_back(const T& value) { insert(end(), T(value)); }

  // Inserts before `pos`; returns an iterator to the new element.  The
  // element is moved into its slot from the caller's (a word list's record
  // is some ten texts).
  iterator insert(const_iterator pos, const T& value) { return insert(pos, T(value)); }
  iterator insert(const_iterator pos, T&& value) {
    const std::size_t i = pos.index();
    if (i > size()) throw std::out_of_range("GapVector::insert");
    if (Gap() == 0) Grow(std::max<std::size_t>(16, buf_.size() * 2));
    ++version_;
    Touch(i, 1);
    MoveGap(i);
    buf_[gap_begin_++] = std::move(value);
    return {this, i};
  }
  // Removes the element at `pos`; returns an iterator to the one after it.
  iterator erase(const_iterator pos) {
    const std::size_t i = pos.index();
    if (i >= size()) throw std::out_of_range("GapVector::erase");
    ++version_;
    Touch(i, -1);
    MoveGap(i);
    buf_[gap_end_++] = T();  // the slot joins the gap, holding nothing
    return {this, i};
  }

  // Moves on at each chance the elements had to change.
  std::uint64_t Version() const { return version_; }

  // Where the sequence may have changed since a version: the elements from
  // index `from` up to `to` (not included) are new or may have changed, and
  // stand where elements from `from` up to `to - grown` stood; those before
  // `from` are as they were, and those from `to` on are the ones that stood
  // `grown` places before.  No change at all reads as from == to, grown 0.
  struct Edits {
    std::size_t from = 0;
    std::size_t to = 0;
    std::ptrdiff_t grown = 0;
  };
  // Starts recording where the sequence changes, from its version now on,
  // for `EditsSince()`; the record of the version marked before is dropped.
  void Mark() {
    marked_ = true;
    mark_version_ = version_;
    edits_ = {};
  }
  // Where the sequence changed since `version`: only told of the version
  // last marked, and not once the sequence was emptied or given other
  // elements.
  std::optional<Edits> EditsSince(std::uint64_t version) const {
    if (!marked_ || version != mark_version_) return std::nullopt;
    if (edits_.from > edits_.to) return Edits{0, 0, 0};  // nothing recorded
    return Edits{edits_.from, edits_.to, edits_.grown};
  }

  friend bool operator==(const GapVector& a, const GapVector& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin());
  }

 private:
  GapVector& Replace(GapVector&& other) {
    const std::uint64_t version = std::max(version_, other.version_) + 1;
    marked_ = false;
    if (&other != this) {
      buf_ = std::move(other.buf_);
      gap_begin_ = other.gap_begin_;
      gap_end_ = other.gap_end_;
      other.Empty();
    }
    version_ = version;
    return *this;
  }
  void Empty() {
    marked_ = false;
    buf_.clear();
    gap_begin_ = gap_end_ = 0;
  }
  std::size_t Gap() const { return gap_end_ - gap_begin_; }

  // Widens the stretch recorded as changed to take in an edit at `i`: a
  // write (`grown` 0), an insertion before it (1) or its erasure (-1).  The
  // stretch's end moves with what is inserted or erased before it.  The
  // record is kept whether or not a version is marked, which costs less than
  // asking.
  void Touch(std::size_t i, std::ptrdiff_t grown) {
    if (grown == 0) {
      edits_.to = std::max(edits_.to, i + 1);
    } else if (grown > 0) {
      edits_.to = i < edits_.to ? edits_.to + 1 : i + 1;
    } else {
      edits_.to = i < edits_.to ? edits_.to - 1 : i;
    }
    edits_.from = std::min(edits_.from, i);
    edits_.grown += grown;
  }
  std::size_t Slot(std::size_t i) const { return i < gap_begin_ ? i : i + Gap(); }
  void Check(std::size_t i) const {
    if (i >= size()) throw std::out_of_range("GapVector::at");
  }

  // Moves the gap so that it starts at element `i`.
  void MoveGap(std::size_t i) {
    const std::size_t gap = Gap();
    if (gap == 0) {  // nothing to move: an element moved onto itself would be lost
    } else if (i < gap_begin_) {
      std::move_backward(buf_.begin() + static_cast<std::ptrdiff_t>(i),
                         buf_.begin() + static_cast<std::ptrdiff_t>(gap_begin_),
                         buf_.begin() + static_cast<std::ptrdiff_t>(gap_end_));
    } else if (i > gap_begin_) {
      std::move(buf_.begin() + static_cast<std::ptrdiff_t>(gap_end_),
                buf_.begin() + static_cast<std::ptrdiff_t>(i + gap),
                buf_.begin() + static_cast<std::ptrdiff_t>(gap_begin_));
    }
    gap_begin_ = i;
    gap_end_ = i + gap;
  }

  // A buffer of `capacity` slots holding the elements, the gap where it was.
  void Grow(std::size_t capacity) {
    std::vector<T> grown(capacity);
    std::move(buf_.begin(), buf_.begin() + static_cast<std::ptrdiff_t>(gap_begin_), grown.begin());
    const std::size_t tail = buf_.size() - gap_end_;
    std::move(buf_.begin() + static_cast<std::ptrdiff_t>(gap_end_), buf_.end(),
              grown.end() - static_cast<std::ptrdiff_t>(tail));
    buf_ = std::move(grown);
    gap_end_ = capacity - tail;
  }

  std::vector<T> buf_;        // the elements and the gap
  std::size_t gap_begin_ = 0;  // the gap's first slot
  std::size_t gap_end_ = 0;    // the first slot after it
  std::uint64_t version_ = 0;  // moves on at each chance of a change
  // The stretch changed since `mark_version_`, as Edits; from > to while
  // nothing is recorded, which an edit's widening takes for no stretch.
  struct Record {
    std::size_t from = static_cast<std::size_t>(-1);
    std::size_t to = 0;
    std::ptrdiff_t grown = 0;
  };
  bool marked_ = false;  // `edits_` is of the edits since `mark_version_`
  std::uint64_t mark_version_ = 0;
  Record edits_;
};

}  // namespace host
