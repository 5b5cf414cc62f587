#include "zuntrad/english_sentences.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <ranges>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "host/constants.h"
#include "host/document.h"
#include "host/text.h"
#include "host/vbfunctions.h"
#include "host/wordlist.h"

namespace zuntrad {
namespace {

using host::lspals;

// The commonest English words, none of them a Spanish word (not a, no, he,
// me, son, can, as, do, use) but are, a form of arar that no message and no
// manual writes (the accepted values are: auto, always and never).
constexpr std::string_view kEnglishWords[] = {
    "about", "after", "all", "also", "an", "and", "any", "are", "at", "be", "been", "before", "between",
    "both", "but", "by", "could", "does", "each", "for", "from", "has", "have", "how", "if", "in", "into",
    "is", "it", "its", "many", "may", "most", "much", "must", "not", "of", "on", "only", "or", "other",
    "over", "same", "should", "some", "such", "than", "that", "the", "their", "them", "then", "there",
    "these", "they", "this", "those", "to", "under", "was", "were", "what", "when", "where", "which", "who",
    "will", "with", "without", "would", "you", "your"};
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
static_assert(std::ranges::all_of(kSentenceEnds, [](std::string_view e) { return e.size() == 1; }));

// A sentence shorter than this many English words is not judged.
constexpr long kFewestEnglishWords = 3;
// How far the words of the sentence are read on each side of the current
// one: a text without points is judged by the words around each word.
constexpr long kReach = 64;

long Count() { return static_cast<long>(lspals.colTx.size()); }
const std::string& Source(long k) { return lspals.colTx[static_cast<std::size_t>(k)].palori; }

bool HasLetter(std::string_view w) {
  return std::ranges::any_of(w, [](char c) { return host::LCaseChar(c) != host::UCaseChar(c); });
}

// Whether a line end follows the word at `k` and the next line opens with a
// capital: a heading or an option's line before the paragraph that tells of
// it (--depotdir directorio / Specifies an alternative directory...), which
// is no part of the paragraph's sentence.
bool LineBreakBeforeCapital(long k) {
  if (k + 1 >= Count() || host::GapAfter(lspals.colTx[static_cast<std::size_t>(k)].nordori) != host::Gap::kLine)
    return false;
  const int opening = host::CasePattern(Source(k + 1));
  return opening == host::TL_PRIMERAMAYUS || opening == host::TL_TODOMAYUS;
}

// A point written against a small letter or a figure, with nothing between,
// is inside a word (libfakeroot.so, file.2, 3.5): the sentence goes on.
bool MarkEndsSentence(long k) {
  if (LineBreakBeforeCapital(k)) return true;
  const std::string& w = Source(k);
  if (w.size() != 1 || !std::ranges::binary_search(kSentenceEnds, std::string_view(w))) return false;
  if (w != "." || k + 1 == Count() ||
      host::GapAfter(lspals.colTx[static_cast<std::size_t>(k)].nordori) != host::Gap::kNone)
    return true;
  const char c = Source(k + 1).empty() ? ' ' : Source(k + 1).front();
  const bool small_letter = host::LCaseChar(c) != host::UCaseChar(c) && host::LCaseChar(c) == c;
  return !small_letter && !std::isdigit(static_cast<unsigned char>(c));
}

bool IsEnglishWord(std::string_view w) {
  return host::InListLowered(w, kEnglishWords);
}
bool IsSpanishWord(std::string_view w) {
  return host::InListLowered(w, kSpanishWords);
}

// The longest word of the two lists: a longer one is in neither.
constexpr std::size_t kLongestListed = std::ranges::max(
    std::ranges::max(kEnglishWords | std::views::transform(&std::string_view::size)),
    std::ranges::max(kSpanishWords | std::views::transform(&std::string_view::size)));
static_assert(kLongestListed < sizeof(std::uint64_t));

// A word no longer than kLongestListed as one number: its bytes, and its
// length in the top byte, so that two words share a number only if they are
// the same.  Every word of a text is sought in the two lists, and numbers
// compare at once where texts compare byte by byte.
// `fold` maps each byte first (the small letters of a word of a text).
constexpr std::uint64_t Packed(std::string_view w, char (*fold)(char) = [](char c) { return c; }) {
  std::uint64_t v = 0;
  for (const char c : w) v = v << 8 | static_cast<unsigned char>(fold(c));
  return v | static_cast<std::uint64_t>(w.size()) << 56;
}
template <std::size_t N>
constexpr std::array<std::uint64_t, N> PackedSorted(const std::string_view (&list)[N]) {
  std::array<std::uint64_t, N> packed{};
  std::ranges::transform(list, packed.begin(), [](std::string_view w) { return Packed(w); });
  std::ranges::sort(packed);
  return packed;
}
constexpr auto kEnglishPacked = PackedSorted(kEnglishWords);
constexpr auto kSpanishPacked = PackedSorted(kSpanishWords);

// The marks of quotation are one byte each.
static_assert(std::ranges::all_of(kOpeningQuotes, [](std::string_view q) { return q.size() == 1; }));
static_assert(std::ranges::all_of(kClosingQuotes, [](std::string_view q) { return q.size() == 1; }));

// A colon after a clause that holds an English word and none of the common
// Spanish ones goes on into the words after it, which are judged with it
// (The accepted values are: auto, always and never); a label in Spanish
// keeps a sentence of its own (Mensaje de error: file not found).
bool EndsSentence(long k) {
  if (!MarkEndsSentence(k)) return false;
  if (Source(k) != ":") return true;
  bool english = false;
  for (long j = k - 1; j >= 0 && k - j <= kReach && !MarkEndsSentence(j); --j) {
    if (IsSpanishWord(Source(j))) return true;
    english = english || IsEnglishWord(Source(j));
  }
  return !english;
}

// What the judgement of a sentence reads of one of its words.
struct WordFacts {
  bool opens_quote = false, closes_quote = false, straight_quote = false, letter = false;
  bool english = false, spanish = false;
};

// Every word of a text is read here, so the cheapest tests go first: its
// length, then its small letters made once, as a number, for both lists.
WordFacts FactsOf(std::string_view w) {
  WordFacts facts;
  if (w.size() == 1) {
    facts.opens_quote = std::ranges::binary_search(kOpeningQuotes, w);
    facts.closes_quote = std::ranges::binary_search(kClosingQuotes, w);
    facts.straight_quote = w == "\"";
  }
  facts.letter = HasLetter(w);
  if (!facts.letter || w.size() > kLongestListed) return facts;
  const std::uint64_t lowered = Packed(w, host::LCaseChar);
  facts.english = std::ranges::binary_search(kEnglishPacked, lowered);
  facts.spanish = std::ranges::binary_search(kSpanishPacked, lowered);
  return facts;
}

// The facts of the words from `first` to `last`.
std::vector<WordFacts> FactsOf(long first, long last) {
  std::vector<WordFacts> facts;
  facts.reserve(static_cast<std::size_t>(last - first + 1));
  for (long k = first; k <= last; ++k) facts.push_back(FactsOf(Source(k)));
  return facts;
}

// Whether words of these facts, in this order, are a sentence in English.
bool JudgeFacts(std::span<const WordFacts> facts) {
  long words = 0, english = 0, spanish = 0, quoted = 0;
  bool in_straight_quotes = false;
  for (const WordFacts& f : facts) {
    if (f.opens_quote) ++quoted;
    if (f.closes_quote && quoted > 0) --quoted;
    if (f.straight_quote) in_straight_quotes = !in_straight_quotes;
    if (!f.letter || quoted > 0 || in_straight_quotes) continue;
    ++words;
    if (f.english) ++english;
    if (f.spanish) ++spanish;
  }
  return english >= kFewestEnglishWords && english * 4 >= words && english > spanish;
}

// Whether the words from `first` to `last` are a sentence in English.
bool JudgeWords(long first, long last) { return JudgeFacts(FactsOf(first, last)); }

// The words a word at `at` is judged by: those of its sentence, as far as
// `kReach` on each side.
void Window(long at, long& first, long& last) {
  first = at;
  last = at;
  while (first > 0 && at - first < kReach && !EndsSentence(first - 1)) --first;
  while (last + 1 < Count() && last - at < kReach && !EndsSentence(last)) ++last;
}

bool JudgeWord(long at) {
  long first = 0, last = 0;
  Window(at, first, last);
  return JudgeWords(first, last);
}

}  // namespace

EnglishSentences english_sentences;

void JudgeEnglishSentences() {
  EnglishSentences& judged = english_sentences;
  judged = {};
  const long n = Count();
  // The words are found again by their order numbers, which the words put in
  // later share with a word of the source: each must have its own.
  for (long k = 1; k < n; ++k)
    if (lspals.colTx[static_cast<std::size_t>(k)].nordori <= lspals.colTx[static_cast<std::size_t>(k - 1)].nordori) return;
  if (n == 0 || lspals.colTx.front().nordori < 0) return;
  judged.by_order.assign(static_cast<std::size_t>(lspals.colTx.back().nordori) + 1, 0);
  for (long start = 0; start < n;) {
    long end = start;
    while (end + 1 < n && !EndsSentence(end)) ++end;
    // Every word of a sentence no longer than the reach on either side is
    // judged by the whole sentence; in a longer one each by its own window.
    const bool whole = end - start <= kReach;
    // The facts of each word are read once, for all the windows it is in.
    const std::vector<WordFacts> facts = FactsOf(start, end);
    const bool english = whole && JudgeFacts(facts);
    for (long k = start; k <= end; ++k) {
      bool in_english = english;
      if (!whole) {
        // The window of the word (Window): the sentence ends where a window does.
        const long first = std::max(start, k - kReach);
        const long last = std::min(end, k + kReach);
        in_english = JudgeFacts(std::span(facts).subspan(static_cast<std::size_t>(first - start),
                                                         static_cast<std::size_t>(last - first + 1)));
      }
      judged.by_order[static_cast<std::size_t>(lspals.colTx[static_cast<std::size_t>(k)].nordori)] = in_english;
    }
    start = end + 1;
  }
  judged.judged = true;
}

void ForgetEnglishSentences() { english_sentences = {}; }

bool InEnglishSentence() {
  const long at = lspals.ipa;
  if (at < 0 || at >= Count()) return false;
  const EnglishSentences& judged = english_sentences;
  const auto order = static_cast<std::size_t>(lspals.colTx[static_cast<std::size_t>(at)].nordori);
  if (judged.judged && order < judged.by_order.size()) return judged.by_order[order] != 0;
  return JudgeWord(at);
}

}  // namespace zuntrad
