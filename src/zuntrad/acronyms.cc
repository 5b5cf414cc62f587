#include "zuntrad/acronyms.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

#include "host/document.h"
#include "host/text.h"
#include "host/vbfunctions.h"
#include "host/wordlist.h"
#include "host/zungl.h"
#include "zungen/cursor.h"
#include "zungen/frame.h"
#include "zuntrad/lookups_class.h"
#include "zuntrad/verb_predicates.h"

namespace zuntrad {
namespace {

using host::lspals;

constexpr std::size_t kFewestLetters = 2;
constexpr std::size_t kMostLetters = 5;
// How far the sentence is read on each side: far enough for any sentence
// that can tell a heading from prose, and bounded for a text without marks.
constexpr long kSentenceReach = 40;

bool IsLetter(char c) { return host::LCaseChar(c) != host::UCaseChar(c); }
bool IsSmall(char c) { return IsLetter(c) && c == host::LCaseChar(c); }

// A mark that ends a sentence.
bool EndsSentence(std::string_view w) { return w == "." || w == "?" || w == "!" || w == "..."; }

// Whether a word of the sentence of the word at index `at`, on the side
// `step` (-1 or 1) of it, holds a small letter.  A line end closes the
// sentence too: a heading or a notice in capitals with no stop (SE VENDE
// PISO) is a line of its own, whatever the line after it writes.
bool SmallLetterOnSide(long at, long step) {
  const auto count = static_cast<long>(lspals.colTx.size());
  for (long k = 1; k <= kSentenceReach; ++k) {
    const long i = at + step * k;
    if (i < 0 || i >= count) return false;
    if (host::LineEndAfter(std::min(i, i - step) - lspals.ipa)) return false;
    const std::string& w = lspals.colTx[static_cast<std::size_t>(i)].paltext;
    if (EndsSentence(w)) return false;
    if (std::ranges::any_of(w, IsSmall)) return true;
  }
  return false;
}

// Spanish weak pronouns and the preposition so, which a text sets in
// capitals only in a run of capitals: alone in capitals they are the
// letters of an acronym (SO, the operating system; LE, little-endian).
constexpr std::string_view kWordsSpelledByAcronyms[] = {"le", "os", "so", "ti"};
static_assert(std::ranges::is_sorted(kWordsSpelledByAcronyms));
// The weak pronouns that a sentence in capitals may also open (SE ruega
// silencio, ME voy): alone in capitals inside a sentence they are the
// letters of a model or an edition too (Logitech M185 SE, Windows ME).
constexpr std::string_view kWordsSpelledByAcronymsInside[] = {"lo", "me", "se", "te"};
static_assert(std::ranges::is_sorted(kWordsSpelledByAcronymsInside));
// The length of every word of both lists.
constexpr std::size_t kSpelledLength = 2;
constexpr bool OfSpelledLength(std::string_view w) { return w.size() == kSpelledLength; }
static_assert(std::ranges::all_of(kWordsSpelledByAcronyms, OfSpelledLength));
static_assert(std::ranges::all_of(kWordsSpelledByAcronymsInside, OfSpelledLength));

// The current word stands inside a sentence on its line: the word before it
// is on the same line and ends no sentence.
bool InsideSentence() {
  if (host::LineEndAfter(-1)) return false;
  const std::string& before = host::zungl.paltext(-1);
  return !before.empty() && !EndsSentence(before) && before != ":" && before != "¿" && before != "¡";
}

// The word `step` (-1 or 1) places from the cursor stands on its line and
// is a Spanish word written in capitals: a letter, none small, and a form
// of the Spanish dictionary (another acronym beside it, OS ABI, is none).
bool CapitalWordBeside(long step) {
  if (host::LineEndAfter(step < 0 ? -1 : 0)) return false;
  const std::string w = zungen::PalabraOri(step);
  if (!std::ranges::any_of(w, IsLetter) || std::ranges::any_of(w, IsSmall)) return false;
  const std::string lower = host::LCase(w);
  zungen::ByRef reading;
  return TrPart(lower, 0, true).part != 0 || TrEsVb(lower, reading.a({"", 0, 0, 0, ""}));
}

// `pal`, the word at index `at`, reads as an acronym.
bool AcronymAt(std::string_view pal, long at) {
  const auto letters = static_cast<std::size_t>(std::ranges::count_if(pal, IsLetter));
  if (letters < kFewestLetters || letters > kMostLetters || std::ranges::any_of(pal, IsSmall)) return false;
  return SmallLetterOnSide(at, -1) || SmallLetterOnSide(at, 1);
}

}  // namespace

bool KeptAcronym() {
  const std::string& word = host::zungl.paltext(0);
  if (word.size() != kSpelledLength) return false;  // most words: no list is read
  const bool spelled = host::InListLowered(word, kWordsSpelledByAcronyms) ||
                       (host::InListLowered(word, kWordsSpelledByAcronymsInside) && InsideSentence());
  if (!spelled || !ReadsAsAcronym()) return false;
  return !CapitalWordBeside(-1) && !CapitalWordBeside(1);
}

bool ReadsAsAcronym() { return AcronymAt(host::zungl.paltext(0), lspals.ipa); }

bool SmallThenCapital(std::string_view written) {
  if (written.size() < kFewestLetters || !IsSmall(written[0])) return false;
  // Letters and figures alone: a word joined by a mark to a piece of its
  // own (perro.Xyz) is translated piece by piece.
  const auto letter_or_figure = [](char c) { return IsLetter(c) || (c >= '0' && c <= '9'); };
  return std::ranges::all_of(written, letter_or_figure) &&
         std::ranges::any_of(written.substr(1), [](char c) { return IsLetter(c) && !IsSmall(c); });
}

bool KeptLettersAt(long offset) {
  return ReadsAsAcronymAt(offset) && zungen::Palabra(offset) == zungen::PalabraOri(offset);
}

bool ReadsAsAcronymAt(long offset) { return AcronymAt(zungen::Palabra(offset), lspals.ipa + offset); }

}  // namespace zuntrad
