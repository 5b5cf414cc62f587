// The document the host has loaded.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace host {

extern std::string txDOC;  // the whole document, 8-bit

// For each source word of the document, in order (index 0 for word 1):
// whether a blank, a line end or the end of the text follows it.
extern std::vector<bool> txBlankAfter;

// Whether a blank, a line end or the end of the text follows source word
// `nordori` (from 1); false for a number the document has no word for.
bool BlankAfter(long nordori);

// What separates a source word from the next: nothing (/usr, %s), one blank,
// a wider gap (two blanks or more, a tab: the columns of a table or of a
// program's help), or a line end (or the end of the text).
enum class Gap : std::uint8_t { kNone, kBlank, kWide, kLine };
extern std::vector<Gap> txGapAfter;

// The gap after source word `nordori` (from 1); kBlank for a number the
// document has no word for (a word list made without a document).  Inline:
// the tests of code walk whole lines with it.
inline Gap GapAfter(long nordori) {
  if (nordori < 1 || nordori > static_cast<long>(txGapAfter.size())) return Gap::kBlank;
  return txGapAfter[static_cast<std::size_t>(nordori - 1)];
}

// Whether a line end stands between the words `offset` and `offset` + 1
// places from the word list's cursor: in a list of messages or of headings
// they belong to two of them.  False when either stands outside the list,
// and between two words of one source word.
bool LineEndAfter(long offset);

// Whether a line end stands after any of the words from `from` up to the
// one before `to`, places from the cursor: whether the words `from` and `to`
// stand on two lines.  False when `to` is not after `from`.
bool LineEndBetween(long from, long to);

// A line end follows the word `offset` places from the cursor and the next
// line opens with a capital: in a list of a program's messages, a message of
// its own, which the words across the line end tell nothing of (a line in
// small letters may go on from the line before).
bool MessageBreakAfter(long offset);

}  // namespace host
