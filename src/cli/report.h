// The checker's findings as zun reports them: one line each, or one JSON
// document shaped like the match lists of the well-known checking servers.
#pragma once

#include <cstddef>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cli/ui.h"

namespace cli {

// One finding: what the checker showed, the stretch of the input it covers
// (from its first word to its last) and the check that made it.
struct Finding {
  std::string file;       // the input as named on the command line ("-" for standard input)
  long line = 1;          // 1-based, in the input
  long column = 1;        // 1-based, in characters
  long long offset = 0;   // characters from the start of the input
  long length = 0;        // characters from its first word's start to its last word's end
  Prompt prompt;          // 8-bit texts
  int code = 0;           // the check's CORR_ code; 0 when none
  std::string check;      // the check's name ("CoContraccion"); "" when the warning was not marked
  std::string context;    // UTF-8: the text around the word, on one line
  long context_offset = 0;  // where the word starts in `context`, in characters
};

// The replacements a finding offers: the proposal, then the alternatives
// (each once).
std::vector<std::string> Replacements(const Prompt& prompt);

// "notes.txt:3:14: Castellanisme [ciudad] -> ciutat | vila", in UTF-8, with
// the line feed.  A finding without replacements ends after the word.
std::string FindingLine(const Finding& finding);

// The findings of one piece, in the order of its text, with those that
// cover the same words made one: a finding without replacements inside one
// whose proposal rewrites its word is dropped (Lis, unknown, inside Lis vaig
// -> Els vaig), and a contraction followed by the elision of its article is
// one finding with the proposal that puts both right (en el -> al and
// el hotel -> l'hotel: en el hotel -> a l'hotel).  A merged finding keeps the
// first one's message, check and place; its context is left to the caller.
std::vector<Finding> MergeOverlapping(std::vector<Finding> findings);

// The check's name for a CORR_ code ("CORR_PAL_DUPLICADA"); "" for a code
// that is none of them.
std::string_view CheckName(int code);

// Where the characters of a UTF-8 text start, in bytes.  Each answer walks
// from the character asked for last, so the findings of a piece, which come
// in the order of its text, cost the characters between one and the next
// rather than those from the start of the piece.
class CharPositions {
 public:
  explicit CharPositions(std::string_view text = {}) : text_(text) {}
  std::string_view text() const { return text_; }
  // The byte where character `n` starts (the text's size from its last
  // character on).
  std::size_t ByteOf(long long n);

 private:
  std::string_view text_;
  long long char_ = 0;    // the character last found
  std::size_t byte_ = 0;  // where it starts
};

// The text around the character `offset` (of `length` characters) of the
// UTF-8 `text`: up to kContextChars characters on each side, line breaks and
// tabs as blanks.  Sets `context_offset` of `finding` with it.
inline constexpr long kContextChars = 40;
void SetContext(Finding& finding, std::string_view text, long long offset, long length);
// The same, the text's characters found with `positions`.
void SetContext(Finding& finding, CharPositions& positions, long long offset, long length);

// `utf8` as a JSON string, quotes included.
void Json(std::ostream& out, std::string_view utf8);

// One finding as an element of the JSON document's matches.
std::string JsonMatch(const Finding& finding);

// All the findings as one JSON document; or the document of findings each
// already made into its JsonMatch.
void WriteJson(std::ostream& out, std::span<const Finding> findings);
void WriteJson(std::ostream& out, std::span<const std::string> matches);

}  // namespace cli
