// The third pass's pending list: words that earlier steps queued because they
// need more work once the words after them are in Catalan.
//
// The list holds the queued words in lower case, in queueing order, repeats
// allowed.  The translation run empties it when it starts, so that words of
// one document, or of the other direction, never reach the next run.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "host/caches.h"

namespace zuntrad2 {

class PendingWords {
 public:
  // Appends `word` in lower case.  A text that is empty or holds a blank is
  // not queued: no word of the list can ever take it out.
  void Add(std::string_view word);
  // Takes out the first entry equal to `word` in lower case; true when there
  // was one.  In constant time: in a long paragraph the list keeps the words
  // no later word took out.
  bool Take(std::string_view word);
  // An entry equal to `word` in lower case is there: Take would take one.
  bool Holds(std::string_view word) const;
  bool HoldsWord() const { return !held_at_.empty(); }
  void clear();

  // The entries as the text ":casa:blanca:" ("" when there is none).
  std::string Text() const;
  bool operator==(std::string_view text) const { return Text() == text; }
  friend std::ostream& operator<<(std::ostream& out, const PendingWords& list);

 private:
  std::vector<std::string> words_;  // in queueing order, taken ones too
  std::vector<bool> taken_;         // per entry of words_
  // Each word's entries not taken yet, first queued first; a word with none
  // has no entry here.
  host::TextMap<std::deque<std::size_t>> held_at_;
  // How many of those entries open with each byte: in a long paragraph the
  // list keeps a few words, and a word that opens with none of their bytes
  // is told apart without being lowered and sought.
  std::array<std::uint32_t, 256> held_by_first_{};
};

extern PendingWords tr3ListaPals;
// How many places behind the cursor the third pass looks.
extern long tr3NumPalsRetardo;

// Queues a word for the third pass.
void Tr3ALista(std::string_view pal);
// Takes the dictionary form of the word at the cursor, paldic(0), out of the
// list (its first entry, compared in lower case): true when it was there.
bool Tr3VerLista();

}  // namespace zuntrad2
