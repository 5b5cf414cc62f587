#include "zuntrad/letter_names.h"

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "host/constants.h"
#include "host/document.h"
#include "host/text.h"
#include "host/vbfunctions.h"
#include "host/wordlist.h"
#include "host/zungl.h"
#include "zungen/cursor.h"
#include "zuntrad/lookups_class.h"

namespace zuntrad {
namespace {

using host::zungl;

// The nouns after which a single letter is its name: a letter, a key, an
// editor's operator (el operador y para copiar: l'operador y per copiar).
constexpr std::string_view kLetterNouns[] = {"letra",      "letras",    "lletra", "lletres", "operador",
                                             "operadores", "operadors", "tecla",  "teclas",  "tecles"};
static_assert(std::ranges::is_sorted(kLetterNouns));

// The verbs of pressing and typing, of either language: the letter after
// one is the key it presses (premeu i per a inserir: pulsad i para
// insertar), which a conjunction could not be, joining nothing.
constexpr std::string_view kPressVerbs[] = {
    "prem", "prement", "premeu", "premi", "premin", "presiona", "presionad", "presionando", "presionar",
    "presione", "presionen", "prémer", "pulsa", "pulsad", "pulsando", "pulsar", "pulse", "pulsen", "teclea",
    "teclead", "tecleando", "teclear", "teclee", "tecleen", "teclegeu", "teclegin", "tecleja", "teclejant",
    "teclejar", "tecleji"};
static_assert(std::ranges::is_sorted(kPressVerbs));

// The conjunctions written as one letter, of either language.
constexpr std::string_view kOneLetterConjunctions[] = {"e", "i", "o", "u", "y"};
static_assert(std::ranges::is_sorted(kOneLetterConjunctions));

// The quotes that open and close a quoted word.
constexpr std::string_view kOpeningQuotes[] = {"\"", "'", "«", "‘", "“"};
constexpr std::string_view kClosingQuotes[] = {"\"", "'", "»", "’", "”"};

bool In(std::span<const std::string_view> words, std::string_view word) {
  return std::ranges::find(words, word) != words.end();
}

// A letter of the code page: the Latin ones and the accented ones.
bool IsLetter(char c) {
  const auto u = static_cast<unsigned char>(c);
  return std::isalpha(u) || u >= 0xC0;
}

// The word after the letter ends what the letter could join: no word, a mark
// of punctuation, a source preposition or adjective, or a conjunction of one
// letter (la tecla i i escriviu: the key, then the conjunction).
bool NothingCoordinatedAfter() {
  const std::string& next = zungl.paltext(1);
  if (next.empty() || std::ranges::none_of(next, IsLetter)) return true;
  const int part = TrPart(zungl.paldic(1), 0).part & 255;
  return part == host::PART_PREP || part == host::PART_ADJ ||
         host::InListLowered(next, kOneLetterConjunctions);  // la tecla i i escriviu
}

// The letter is written between its own quotes ('y', « u »).  A quote
// that opens and closes alike (' and ") is the letter's own only where it
// hugs the letter: one with a blank after it closes the word before and one
// with a blank before it opens the word after, so that between two quoted
// words ('a' y 'b', "x" i "z") the letter is the conjunction joining them.
// A word list made without a document has no blanks to tell, and its
// quotes hug the letter.
bool BetweenItsQuotes() {
  const std::string& before = zungl.paltext(-1);
  const std::string& after = zungl.paltext(1);
  if (!In(kOpeningQuotes, before) || !In(kClosingQuotes, after)) return false;
  if (!In(kClosingQuotes, before) && !In(kOpeningQuotes, after)) return true;  // « y », “ u ”
  const long at = host::lspals.ipa;
  if (at < 1 || at >= static_cast<long>(host::lspals.colTx.size())) return false;
  const auto& record = [](long k) -> const zunfr::infopal& { return host::lspals.colTx[static_cast<std::size_t>(k)]; };
  return !host::BlankAfter(record(at - 1).nordori) && !host::BlankAfter(record(at).nordori);
}

}  // namespace

bool EsNombreDeLetra() {
  if (zungl.paltext(0).size() != 1) return false;
  if (BetweenItsQuotes()) return true;
  // The verb may end its clause with a colon (premeu: u).
  const long verb = zungl.paltext(-1) == ":" ? -2 : -1;
  const std::string before = host::LCase(zungl.paldic(-1));  // without an elided article: l'operador
  return (std::ranges::binary_search(kLetterNouns, before) ||
          host::InListLowered(zungl.paltext(verb), kPressVerbs)) &&
         NothingCoordinatedAfter();
}

namespace {

// The nouns, of either language, that a Roman numeral follows (el segle I,
// el capítulo I).
constexpr std::string_view kNumberedNouns[] = {
    "acte",   "acto",   "anexo",  "annex",  "article", "artículo", "capítol", "capítulo", "fase",
    "part",   "parte",  "segle",  "segles", "siglo",   "siglos",   "tom",     "tomo",     "volum",
    "volumen"};
static_assert(std::ranges::is_sorted(kNumberedNouns));

// A capital I inside a sentence of small letters, after a numbered noun or
// a name, is the Roman one (el segle I, Carles I), no conjunction: it stays
// as written.
bool RomanOne() {
  if (zungl.paltext(0) != "I" || host::LineEndAfter(-1)) return false;
  const std::string& before = zungl.paltext(-1);
  if (before.size() < 2 || !std::ranges::all_of(before, IsLetter)) return false;
  if (std::ranges::binary_search(kNumberedNouns, before)) return true;
  const bool capitals = std::ranges::none_of(before, [](char c) { return host::LCaseChar(c) == c; });
  return !capitals && host::LCaseChar(before[0]) != before[0];
}

}  // namespace

bool TrReLetra() { return EsNombreDeLetra() || RomanOne() ? host::SI : host::NO; }

}  // namespace zuntrad
