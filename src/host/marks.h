// The punctuation marks that stand against the word on their inner side: a
// word next to one of them is written with no blank there, and with one
// blank next to any other word.  This is how the document writes the words
// of one source word (a word a run inserted beside another) and how the
// checker reads the gap between them.
#pragma once

#include <string_view>

namespace host {

// The opening marks, the dashes that open a turn of dialogue among them
// (—L'home ve), and the closing ones.
inline constexpr std::string_view kOpeningMarks = "([{¿¡«“‘„–—";
inline constexpr std::string_view kClosingMarks = ")]},.;:!?»”’…%";

inline bool IsMarkOf(std::string_view text, std::string_view marks) {
  return text.size() == 1 && marks.find(text[0]) != std::string_view::npos;
}
inline bool IsOpeningMark(std::string_view text) { return IsMarkOf(text, kOpeningMarks); }
inline bool IsClosingMark(std::string_view text) { return IsMarkOf(text, kClosingMarks); }

// Whether `before` and `after`, two words of one source word, are written
// with a blank between them: none before a closing mark or after an opening
// one (pa, «no), one otherwise (pomes, peres).
inline bool BlankBetweenInserted(std::string_view before, std::string_view after) {
  return !IsClosingMark(after) && !IsOpeningMark(before);
}

}  // namespace host
