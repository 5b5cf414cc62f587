#include "zuntrad2/pending.h"

#include <ostream>

#include "host/vbfunctions.h"
#include "host/zungl.h"

namespace zuntrad2 {

PendingWords tr3ListaPals;
long tr3NumPalsRetardo = 5;

namespace {

// The place of a word's first byte, in lower case, in held_by_first_.
std::size_t FirstLowered(char c) { return static_cast<unsigned char>(host::LCaseChar(c)); }

}  // namespace

void PendingWords::Add(std::string_view word) {
  if (word.empty() || word.find(' ') != std::string_view::npos) return;
  std::string lower = host::LCase(word);
  ++held_by_first_[FirstLowered(lower[0])];
  held_at_[lower].push_back(words_.size());
  words_.push_back(std::move(lower));
  taken_.push_back(false);
}

bool PendingWords::Take(std::string_view word) {
  // Mostly the word opens with no held word's byte: it is not lowered for nothing.
  if (word.empty() || held_by_first_[FirstLowered(word[0])] == 0) return false;
  const auto it = held_at_.find(host::LCase(word));
  if (it == held_at_.end()) return false;
  --held_by_first_[FirstLowered(word[0])];
  taken_[it->second.front()] = true;
  it->second.pop_front();
  if (it->second.empty()) held_at_.erase(it);
  if (held_at_.empty()) clear();  // nothing held: the taken entries go too
  return true;
}

bool PendingWords::Holds(std::string_view word) const {
  return !word.empty() && held_by_first_[FirstLowered(word[0])] != 0 && held_at_.contains(host::LCase(word));
}

void PendingWords::clear() {
  words_.clear();
  taken_.clear();
  held_at_.clear();
  held_by_first_.fill(0);
}

std::string PendingWords::Text() const {
  if (held_at_.empty()) return "";
  std::string text = ":";
  for (std::size_t i = 0; i < words_.size(); ++i)
    if (!taken_[i]) text += words_[i] + ":";
  return text;
}

std::ostream& operator<<(std::ostream& out, const PendingWords& list) { return out << list.Text(); }

void Tr3ALista(std::string_view pal) { tr3ListaPals.Add(pal); }

bool Tr3VerLista() { return tr3ListaPals.Take(host::zungl.paldic(0)); }

}  // namespace zuntrad2
