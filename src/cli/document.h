// The document: one piece of input text made into the host's document text
// `txDOC` and word list `lspals`, and written back from the word list after a
// run with its layout intact.
//
// The word list holds the words and punctuation marks, cut by the word
// scanner; everything between two of them (blanks, tabs, line breaks, blank
// lines, no-break spaces) is kept aside as the gap after the first.  Each
// record's `nordori` is the 1-based number of its source word, and a word the
// run inserts next to a word takes that word's number, so on the way back the
// records that share a number form a group standing where the source word
// stood:
// - between two groups goes the gap that followed the first group's source
//   word; when the words between were deleted, the widest of their gaps (the
//   most line breaks, then the most characters; none when the one against the
//   next word is none and that word closes), so that a deleted word takes
//   one gap with it, a line break survives and so does a column's gap; and
//   when several of those gaps break the line, every line break (a line
//   emptied by a deleted word stays, empty);
// - inside a group, and where an inserted word meets a neighbour that had no
//   gap before it, a single blank, none before a closing mark or after an
//   opening one;
// - a record whose text the run emptied counts as deleted.
// A word divided at a line end (a word ending in a letter and a hyphen, a
// line break, a word going on in lower case) is one record, marked divided,
// standing for both source words; its line break is written back after the
// hyphen its text holds, or after it when it holds none.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "host/encoding.h"

namespace cli {

// Where a source word stands, counted from the start of its piece: the line
// (0 for the piece's first line), the 1-based column and the offset of its
// first character, and its length, all in characters.
struct Place {
  long line = 0;
  long column = 1;
  long long offset = 0;
  long length = 0;
  friend bool operator==(const Place&, const Place&) = default;
};

class Document {
 public:
  // Makes `text` the document: `txDOC`, the word list with one record per
  // word and the cursor on the first, and the gaps kept aside.  The word list
  // and `txDOC` see every gap character as a blank, an apostrophe written
  // ’ between two letters as ' (l’home is one word, as l'home is), and a
  // hyphen written with the hyphen or the non-breaking hyphen of Unicode
  // (U+2010, U+2011), which the code page lacks, as - (haver‐la is one word,
  // as haver-la is), and a letter followed by a combining mark that the two
  // compose into a letter of the code page as that letter (està written
  // with a + U+0300 is està), and the dotted l (U+013F, U+0140) as l and the
  // middle dot (coŀlegi is col·legi).
  void Load(host::Text8 text);

  // The text as the word list now stands.  Apostrophes go back to ’ for the
  // words of a source word that had one, and for every word of a piece that
  // wrote all its apostrophes so.  Hyphens go back to the characters their
  // source word wrote, in order, and to the one Unicode hyphen of a piece
  // that wrote every hyphen with it.  A word the run left as it read it
  // keeps its letters written with combining marks and its dotted l; one it
  // rewrote, or put in, writes them precomposed, and l·l.
  host::Text8 Render() const;

  // The number of source words.
  long WordCount() const { return static_cast<long>(words_.size()); }
  // Where source word `nordori` (1 to WordCount()) stands.
  const Place& PlaceOf(long nordori) const;
  // Source word `nordori` as written, in UTF-8.
  std::string SourceWord(long nordori) const;

 private:
  struct Word {
    std::size_t start = 0;  // offset in the 8-bit text
    std::size_t size = 0;
    int kept = -1;          // the kept run of a host::kKept word
    std::string apostrophes;  // the form (' or ’) of each apostrophe inside it, in order
    bool joined = false;    // divided at a line end: one word with the next
    bool dialogue_hyphen = false;  // a hyphen of a line of dialogue, read as the en dash
    int first_run = 0;      // the kept runs before it
    std::vector<std::string> hyphens;  // its hyphens as written, in order: "-" or a Unicode one
    std::string read;       // as the word list reads it
    struct Composed {
      std::size_t at;       // in `read`
      char base;            // '\0' for a dotted l, which its run writes whole
      std::string mark;     // UTF-8
      std::size_t size = 1;  // the characters of `read` it stands for: 2 for the l and the dot of a dotted l
    };
    std::vector<Composed> composed;  // its letters written with a combining mark, and its dotted l
    Place place;
  };
  std::string_view HyphenOf(const Word* source, std::size_t nth) const;
  std::string KeptLineBreaks(long from, long to) const;
  std::string LeadingGap(long upto) const;
  std::string WidestGap(long from, long to, std::string_view next) const;

  std::string text_;               // the piece as written, 8-bit
  std::vector<std::string> kept_;  // the runs of its host::kKept bytes
  std::vector<bool> read_runs_;    // the runs read as a character: a Unicode hyphen, a combining mark
  std::string all_hyphen_;         // the one Unicode hyphen of a piece that wrote no other
  std::vector<Word> words_;
  std::vector<std::string> gaps_;  // gaps_[0] before the first word, gaps_[k] after word k
  std::vector<bool> curly_line_;   // by line, every apostrophe of the line was written ’
};

}  // namespace cli
