#include "zuntrad2/pending.h"

#include <ostream>

#include "host/vbfunctions.h"
#include "host/zungl.h"

namespace zuntrad2 {

PendingWords tr3ListaPals;
long tr3NumPalsRetardo = 5;

void PendingWords::Add(std::string_view word) {
  if (word.empty() || word.find(' ') != std::string_view::npos) return;
  std::string lower = host::LCase(word);
  held_at_[lower].push_back(words_.size());
  words_.push_back(std::move(lower));
  taken_.push_back(false);
}

bool PendingWords::Take(std::string_view word) {
  if (held_at_.empty()) return false;  // mostly: the word is not lowered for nothing
  const auto it = held_at_.find(host::LCase(word));
  if (it == held_at_.end()) return false;
  taken_[it->second.front()] = true;
  it->second.pop_front();
  if (it->second.empty()) held_at_.erase(it);
  if (held_at_.empty()) clear();  // nothing held: the taken entries go too
  return true;
}

bool PendingWords::Holds(std::string_view word) const {
  return !held_at_.empty() && held_at_.contains(host::LCase(word));
}

void PendingWords::clear() {
  words_.clear();
  taken_.clear();
  held_at_.clear();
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
