#include "zuntrad2/pending.h"

#include <algorithm>
#include <ostream>

#include "host/vbfunctions.h"
#include "host/zungl.h"

namespace zuntrad2 {

PendingWords tr3ListaPals;
long tr3NumPalsRetardo = 5;

void PendingWords::Add(std::string_view word) {
  if (word.empty() || word.find(' ') != std::string_view::npos) return;
  words_.push_back(host::LCase(word));
}

bool PendingWords::Take(std::string_view word) {
  const auto at = std::ranges::find(words_, host::LCase(word));
  if (at == words_.end()) return false;
  words_.erase(at);
  return true;
}

std::string PendingWords::Text() const {
  if (words_.empty()) return "";
  std::string text = ":";
  for (const std::string& w : words_) text += w + ":";
  return text;
}

std::ostream& operator<<(std::ostream& out, const PendingWords& list) { return out << list.Text(); }

void Tr3ALista(std::string_view pal) { tr3ListaPals.Add(pal); }

bool Tr3VerLista() { return tr3ListaPals.Take(host::zungl.paldic(0)); }

}  // namespace zuntrad2
