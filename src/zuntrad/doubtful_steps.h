// The steps the doubtful-word procedures share (doubtful_*.cc): classing
// the words before the current one, their verb readings, word lists,
// asking the user and writing the choice.
#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace zuntrad::doubtful {

// `pal` in the current word's letter case.
std::string Cased(std::string_view pal);
// Writes `pal` over the current word in its letter case (a text of several
// words becomes several words, the cursor on the last) and answers SI.
bool Write(std::string_view pal);

// A question: Begin empties the list of alternatives, Offer appends `alt`
// in the word's letter case with its gloss, and Answer shows the prompt
// with `proposal` (the word in question being the current word as written)
// and gives the answer trimmed, or the proposal when the answer is empty.
void Begin();
void Offer(std::string_view alt, std::string_view gloss);
std::string Answer(std::string_view proposal);

// --- Questions both directions ask (glosses in the source language) ---
// A capital tells nothing of a word all in capitals (or without letters),
// after a full stop or at the start of the text.
bool CapitalTellsNothing();
// The current word's first character equals its upper-case form.
bool CapitalInitial();
// Proper or common noun: the semantic doublets of `alt1` when they give two
// or more entries, else the two readings glossed `proper` and `common`;
// `alt1` proposed; the answer.  Leaves rmetaflex (and, for a form of alt1,
// rmetabas) where the look-ups left them.
std::string AskProperOrCommon(std::string_view alt1, std::string_view alt2, std::string_view proper,
                              std::string_view common);
// Two to four renderings (the first two always; a missing or empty third or
// fourth left out), each that is a target verb form, alone or after a word
// (se queda), glossed `verb_of` + " 'infinitive'"; the first proposed; the
// answer.
std::string AskVerbReadings(std::array<std::optional<std::string_view>, 4> alts, std::string_view verb_of);

// The class (`Part` as stored, 0 for no class) of the word before the
// current one, with the noun-or-adjective reading resolved by its
// neighbours, and of the word two before.
int ClassBefore();
int ClassTwoBefore();

// The low 8 bits of a class are a determiner's; an article counts as one.
bool IsDeterminer(int part);
// The low 8 bits of a class are `part`'s.
bool Masked(int part, int wanted);

// The verb reading of a Catalan word, from a fresh reading cell.
struct VerbReading {
  bool verb = false;        // `pal` is a Catalan verb form
  std::string code;         // its person code
  std::string infinitive;
  // A participle: the code begins with VB_PRT, letter case aside.
  bool participle() const;
};
VerbReading CatalanVerb(std::string_view pal);

// Word lists, sorted; a word is in one when it equals an entry, letter case
// included.  The empty word is in none.
using WordList = std::span<const std::string_view>;
inline bool In(WordList list, std::string_view word) { return std::ranges::binary_search(list, word); }

}  // namespace zuntrad::doubtful
