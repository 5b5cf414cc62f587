#include "zuntrad/english_sentences.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

#include "host/vbfunctions.h"
#include "host/wordlist.h"

namespace zuntrad {
namespace {

using host::lspals;

// The commonest English words, none of them spelled like a Spanish word
// (not a, no, he, me, son, can, are).
constexpr std::string_view kEnglishWords[] = {
    "and",  "be",    "been", "by",    "for",   "from",  "has",   "have",  "if",    "in",
    "is",   "it",    "its",  "must",  "not",   "of",    "on",    "only",  "or",    "should",
    "than", "that",  "the",  "their", "there", "these", "this",  "those", "to",    "was",
    "were", "when",  "which", "will", "with",  "would", "you",   "your"};
static_assert(std::ranges::is_sorted(kEnglishWords));

// The commonest Spanish words, which an English sentence does not hold.
constexpr std::string_view kSpanishWords[] = {"al", "con", "de",  "del", "el",   "en",  "es", "la", "las",
                                              "lo", "los", "para", "por", "que", "se", "un", "una", "y"};
static_assert(std::ranges::is_sorted(kSpanishWords));

// The marks that open and close a quotation, whose words are not counted
// (el programa dice «this is the end» y termina is Spanish).
constexpr std::string_view kOpeningQuotes[] = {"\x93", "\xAB"};
static_assert(std::ranges::is_sorted(kOpeningQuotes));
constexpr std::string_view kClosingQuotes[] = {"\x94", "\xBB"};
static_assert(std::ranges::is_sorted(kClosingQuotes));

// The marks that end a sentence or a clause of its own, and the line end
// (a message a line, a heading before a paragraph).
constexpr std::string_view kSentenceEnds[] = {"\n", "!", ".", ":", "?"};
static_assert(std::ranges::is_sorted(kSentenceEnds));

// A sentence shorter than this many English words is not judged.
constexpr long kFewestEnglishWords = 3;
// How far the words of the sentence are read on each side of the current
// one: a text without points is judged by the words around each word.
constexpr long kReach = 64;

long Count() { return static_cast<long>(lspals.colTx.size()); }
const std::string& Source(long k) { return lspals.colTx[static_cast<std::size_t>(k)].palori; }

bool EndsSentence(long k) { return std::ranges::binary_search(kSentenceEnds, std::string_view(Source(k))); }
bool HasLetter(std::string_view w) {
  return std::ranges::any_of(w, [](char c) { return host::LCaseChar(c) != host::UCaseChar(c); });
}

}  // namespace

bool InEnglishSentence() {
  const long at = lspals.ipa;
  if (at < 0 || at >= Count()) return false;
  long first = at, last = at;
  while (first > 0 && at - first < kReach && !EndsSentence(first - 1)) --first;
  while (last + 1 < Count() && last - at < kReach && !EndsSentence(last)) ++last;
  long words = 0, english = 0, spanish = 0, quoted = 0;
  bool in_straight_quotes = false;
  for (long k = first; k <= last; ++k) {
    const std::string_view w = Source(k);
    if (std::ranges::binary_search(kOpeningQuotes, w)) ++quoted;
    if (std::ranges::binary_search(kClosingQuotes, w) && quoted > 0) --quoted;
    if (w == "\"") in_straight_quotes = !in_straight_quotes;
    if (!HasLetter(w) || quoted > 0 || in_straight_quotes) continue;
    ++words;
    const std::string lower = host::LCase(w);
    if (std::ranges::binary_search(kEnglishWords, std::string_view(lower))) ++english;
    if (std::ranges::binary_search(kSpanishWords, std::string_view(lower))) ++spanish;
  }
  return english >= kFewestEnglishWords && english * 4 >= words && english > spanish;
}

}  // namespace zuntrad
