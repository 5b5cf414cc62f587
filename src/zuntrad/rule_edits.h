// The edits a first-pass word rule makes at the cursor, each in the letter
// case that the rule carries over, and the low-byte word class it tests.
//
// A rule writes over the current word, inserts a word after it, moves the
// cursor (DamePalabra: the texts of the window follow) and reloads the
// dictionary forms and the current word's record (CoInfCompl).  A text is
// put into a letter-case pattern before it is written: the current word's
// own (`infcomplact.tipoletra`, the word last reloaded) unless a rule names
// another.
#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "host/constants.h"
#include "host/document.h"
#include "host/vbfunctions.h"
#include "host/wordlist.h"
#include "host/zungl.h"
#include "zuncorr/letter_case.h"
#include "zungen/cursor.h"
#include "zuntrad/bindings.h"
#include "zuntrad/signatures.h"

namespace zuntrad {

// `text` in the letter case of the word last reloaded.
inline std::string CasedLikeCurrent(std::string_view text) {
  return zuncorr::PonMayuscula(text, host::zungl.infcomplact.tipoletra);
}

// Writes `text` over the current word in its letter case; a text with blanks
// becomes several words, the cursor on the last.
inline void WriteCurrent(std::string_view text) {
  zuncorr::ModiPalabra(CasedLikeCurrent(text), host::MODO_MODIFICAR);
}

// Inserts `text`, in the letter-case pattern `tl`, as a new word after the
// current one; the cursor stays.
inline void InsertAfter(std::string_view text, int tl) {
  zuncorr::ModiPalabra(zuncorr::PonMayuscula(text, tl), host::MODO_INSERTAR);
}

// The number of words after the cursor.
long WordsAfterCursor();
// The cursor on the word that has `from_end` words after it, read again.
void CursorWithWordsAfter(long from_end);
// The second pass on the word at the cursor, which the closing step of
// the word being translated would not reach (it elides a pronoun before
// it, queues it for the agreement); the cursor stays on that word, whatever
// words the pass joined before it.
void SecondPassHere();
// The word at the cursor, translated in place, and the second pass on it.
void TranslateHere();

// Replaces the run of words that the phrase-replacement registers name
// (`sustfrfin`, `sustfrnumpals`) by the words of `frase`; the cursor ends on
// the first word of the replacement, or on its last when `to_last_word`.
inline void ReplaceRun(std::string_view frase, bool to_last_word) {
  late.SustFr(host::zungl.sustfrfin, host::zungl.sustfrnumpals, frase);
  if (to_last_word) zungen::DamePalabra(late.TrLocAnaFrase(frase).first - 1);
}

// The letter case of a contraction of a preposition and an article (a los
// -> als, de los -> dels): all capitals when both words are, an initial
// capital when the preposition begins with one, else small letters.
inline int ContractionCase(std::string_view preposition, std::string_view article) {
  const auto upper = [](std::string_view text) { return host::UCase(text) == text; };
  if (!upper(preposition.substr(0, 1))) return host::TL_TODOMINUS;
  return upper(preposition) && upper(article) ? host::TL_TODOMAYUS : host::TL_PRIMERAMAYUS;
}

// The marks after which a word opens a sentence, the dashes that open a
// line of dialogue among them (the en dash as well as the em dash).
inline constexpr std::string_view kSentenceEnds[] = {"!", ".", ":", "?", "–", "—"};
static_assert(std::ranges::is_sorted(kSentenceEnds));

// Walks back over the source words from `from` (an offset before the
// cursor) for at most `reach` places, in the sentence of the word at `from`
// and the one before it: `visit(k, source)` is given each source word in
// small letters and answers what the walk answers, or nullopt to go on.  A
// word the translation added (la of la seva) is passed over; a line end, the
// start of the text or a second sentence end ends the walk with false.
template <class Visit>
bool WalkBackOverSource(long from, long reach, Visit visit) {
  bool sentence_before = false;
  for (long k = from; k > from - reach; --k) {
    if (host::LineEndAfter(k)) return false;
    const std::string source = host::LCase(zungen::PalabraOri(k));
    if (source.empty()) {
      if (zungen::Palabra(k).empty()) return false;  // the start of the text
      continue;                                      // a word the translation added
    }
    if (std::ranges::binary_search(kSentenceEnds, std::string_view(source))) {
      if (sentence_before) return false;
      sentence_before = true;
      continue;
    }
    if (const std::optional<bool> answer = visit(k, source)) return *answer;
  }
  return false;
}

// The quotation marks that open a quotation: ‘ “ « always, the straight
// double and single ones where written against the word after them (a
// straight one after its last word closes it).
inline constexpr std::string_view kOpeningQuotes[] = {"\"", "'", "\x91", "\x93", "\xAB"};
static_assert(std::ranges::is_sorted(kOpeningQuotes));
// How many of them may stand together before the first word ("‘Ven).
inline constexpr long kOpeningQuotesMax = 2;

// Whether the word `k` places from the cursor is a mark that opens a
// quotation.
inline bool OpeningQuoteAt(long k) {
  const std::string word = zungen::Palabra(k);
  if (!std::ranges::binary_search(kOpeningQuotes, std::string_view(word))) return false;
  if (word != "\"" && word != "'") return true;
  const long at = host::lspals.ipa + k;
  return host::GapAfter(std::as_const(host::lspals.colTx)[static_cast<std::size_t>(at)].nordori) == host::Gap::kNone;
}

// Where the words before the word `k` places from the cursor end, past the
// quotation marks that open a quotation right before it: the place of the
// word that decides whether it opens a sentence.
inline long BeforeOpeningQuotes(long k) {
  long before = k - 1;
  while (before > k - 1 - kOpeningQuotesMax && OpeningQuoteAt(before)) --before;
  return before;
}

// Whether the word `k` places from the cursor opens a sentence: the first
// word of the text or of its line, or the word after a full stop, a colon,
// a question or exclamation mark or a dash of dialogue; or the first word
// of a quotation opened there (Le dijo: «Ven aquí».; "Ven aquí", le dijo.).
// A quotation inside a sentence opens none (el botón "Aceptar").
inline bool OpensSentenceAt(long k) {
  const long before = BeforeOpeningQuotes(k);
  const std::string word = zungen::Palabra(before);
  return word.empty() || host::LineEndAfter(before) ||
         std::ranges::binary_search(kSentenceEnds, std::string_view(word));
}

// Whether the current word opens a sentence.
inline bool OpensSentence() { return OpensSentenceAt(0); }

// The row of a table sorted by `column` whose `column` is `key`, or null.
template <class Row, std::size_t N>
const Row* FindSorted(const Row (&table)[N], std::string_view key, std::string_view Row::*column) {
  const auto it = std::ranges::lower_bound(table, key, {}, column);
  return it != std::end(table) && (*it).*column == key ? &*it : nullptr;
}

// The word class of a look-up's answer, its refinements above the low 8 bits
// dropped.
inline int LowClass(const PartFlexio& answer) { return answer.part & 255; }

// A Spanish object pronoun, the inflection of the nouns it stands for, and
// what it turns to for a noun whose translation is of the other gender.
struct TurnedPronoun {
  std::string_view spanish;
  int flexio;
  std::string_view turned;
};

// The inflection of the other gender in the same number; FLX_NO for one of
// no gender.
inline int OtherGenderInflection(int flexio) {
  switch (flexio) {
    case host::FLX_FSIN: return host::FLX_MSIN;
    case host::FLX_MSIN: return host::FLX_FSIN;
    case host::FLX_FPLU: return host::FLX_MPLU;
    case host::FLX_MPLU: return host::FLX_FPLU;
    default: return host::FLX_NO;
  }
}

}  // namespace zuntrad
