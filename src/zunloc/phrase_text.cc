#include "zunloc/phrase_text.h"

#include <algorithm>

#include "host/constants.h"
#include "host/document.h"
#include "host/text.h"
#include "host/vbfunctions.h"
#include "host/zungl.h"
#include "zuncorr/letter_case.h"
#include "zungen/frame.h"

namespace zunloc {

namespace {

bool IsWhite(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// The first word of a trimmed text and the rest, both trimmed.
std::pair<std::string, std::string> FirstWord(std::string_view text) {
  const long p = zungen::InStr(text, " ", 1);
  if (p == 0) return {std::string(text), ""};
  return {host::Trim(text.substr(0, static_cast<std::size_t>(p))),
          host::Trim(text.substr(static_cast<std::size_t>(p - 1)))};
}

// The running class of a phrase, refined by the class `w` of a later word.
int Refine(int running, int w) {
  if (running == 0) return w == host::TL_TODOMAYUS || w == host::TL_PRIMERAMAYUS ? w : host::TL_TODOMINUS;
  if (running == host::TL_TODOMAYUS) {
    if (w == host::TL_TODOMAYUS) return host::TL_TODOMAYUS;
    return w == host::TL_PRIMERAMAYUS ? host::TL_MAYUSMINUS : host::TL_TODOMINUS;
  }
  if (running == host::TL_PRIMERAMAYUS && w == host::TL_PRIMERAMAYUS) return host::TL_MAYUSMINUS;
  return running;
}

// The words of two letters or more that a title leaves in small letters
// after its first word: the preposition de and its contractions with the
// article (la Mare de Déu del Pilar: la Virgen del Pilar, not Del Pilar;
// dels Àngels: de los Ángeles, not de Los).
constexpr std::string_view kSmallInTitles[] = {"de", "del", "dels", "los"};
static_assert(std::ranges::is_sorted(kSmallInTitles));

// A word in title case: "l'hospital" -> "l'Hospital", "casa" -> "Casa".
std::string TitleWord(std::string_view word, bool first) {
  const std::size_t apostrophe = word.find('\'');
  if (apostrophe != std::string_view::npos) {
    return host::LCase(word.substr(0, apostrophe + 1)) + host::UCase(word.substr(apostrophe + 1, 1)) +
           host::LCase(word.substr(std::min(word.size(), apostrophe + 2)));
  }
  if (!first && (word.size() < 2 || host::InListLowered(word, kSmallInTitles))) return std::string(word);
  return host::UCase(word.substr(0, 1)) + host::LCase(word.substr(1));
}

// Texts before a word that make it begin a sentence.
bool BeginsSentence(std::string_view before) {
  return before.empty() || before == "." || before == "?" || before == "!" || before == host::vbCr ||
         before == host::vbLf;
}

}  // namespace

std::pair<long, std::string> TrLocAnaFrase(std::string_view txt) {
  std::pair<long, std::string> words{0, {}};
  words.first = PhraseWordsInto(txt, words.second);
  return words;
}

long PhraseWordsInto(std::string_view txt, std::string& joined) {
  // The words of the trimmed text end at a blank, and the white space after
  // the blank is dropped with it: the words are copied once, each after a
  // single blank but the first.
  const std::string_view text = host::Trimmed(txt);
  long count = 0;
  joined.clear();
  // Most texts have one blank between words and nothing white after it:
  // they are their own words, copied at once.  (A trimmed text ends in no
  // blank: the byte after one is there.)
  long blanks = 0;
  bool single = true;
  for (std::size_t i = 0; i < text.size() && single; ++i) {
    if (text[i] != ' ') continue;
    ++blanks;
    single = !IsWhite(text[i + 1]);
  }
  if (single) {
    if (!text.empty()) {
      count = blanks + 1;
      joined.assign(text);
    }
    return count;
  }
  joined.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t blank = std::min(text.find(' ', at), text.size());
    if (count > 0) joined += ' ';
    joined.append(text, at, blank - at);
    ++count;
    at = blank;
    while (at < text.size() && IsWhite(text[at])) ++at;
  }
  return count;
}

std::pair<std::string, std::string> TrLocUltimaPal(std::string_view txt) {
  const std::string text = host::Trim(txt);
  const std::size_t blank = text.rfind(' ');
  if (blank == std::string::npos) return {text, ""};
  std::string_view rest = std::string_view(text).substr(0, blank);
  while (!rest.empty() && IsWhite(rest.back())) rest.remove_suffix(1);
  return {text.substr(blank + 1), std::string(rest)};
}

int TrLocVerMayuscula(std::string_view fr) {
  std::string text = host::Trim(fr);
  int running = zuncorr::VerMayuscula(text);
  for (bool first = true;; first = false) {
    auto [word, rest] = FirstWord(text);
    if (word.empty()) break;
    if (!first && word.size() > 1) running = Refine(running, zuncorr::VerMayuscula(word));
    text = std::move(rest);
  }
  if (running == 0) running = zuncorr::VerMayuscula(fr);
  return running;
}

std::string TrLocPonMayuscula(std::string_view fr, int tl) {
  if (tl != host::TL_MAYUSMINUS) return zuncorr::PonMayuscula(fr, tl);
  std::string result;
  std::string text = host::Trim(fr);
  for (;;) {
    auto [word, rest] = FirstWord(text);
    if (word.empty()) break;
    const bool first = result.empty();
    result += ' ';
    result += TitleWord(word, first);
    text = std::move(rest);
  }
  return result;
}

std::string TrLocPonMayusculaIgual(std::string_view FrOr, std::string_view FrDes) {
  std::string source = host::Trim(FrOr);
  std::string target = host::Trim(FrDes);
  std::string result;
  while (!target.empty()) {
    auto [to, target_rest] = FirstWord(target);
    auto [from, source_rest] = FirstWord(source);
    target = std::move(target_rest);
    source = std::move(source_rest);
    if (to.empty()) continue;
    if (!from.empty()) {
      std::string_view word = to;
      // A line opens its message as a sentence does (a list of messages, one
      // a line: D'aquí a un moment after a line that ends in a quotation).
      if ((word.starts_with("l'") || word.starts_with("d'")) && !BeginsSentence(host::zungl.paltext(-1)) &&
          !host::LineEndAfter(-1)) {
        result += word.substr(0, 2);  // the elided article or preposition stays in lower case
        word.remove_prefix(2);
      }
      result += zuncorr::PonMayuscula(word, zuncorr::VerMayuscula(from));
    } else {
      result += to;
    }
    result += ' ';
  }
  return host::Trim(result);
}

bool TrLocCompara(std::string_view frdoc, std::string_view frbd) {
  if (frdoc.empty() && frbd.empty()) return false;
  const std::string_view stored = host::Trimmed(frbd);
  // Either way the two are as long: most entries tried differ in length,
  // and are turned down before their letters are looked at.
  if (frdoc.size() != stored.size()) return false;
  // A phrase stored in small letters matches the text whatever its case.
  if (std::ranges::all_of(stored, [](char c) { return host::LCaseChar(c) == c; }))
    return std::ranges::equal(frdoc, stored, {}, [](char c) { return host::LCaseChar(c); });
  // One with capitals matches exactly, but for a sentence's capital on a
  // first letter stored small (En Navidad vamos: en Navidad).
  if (host::LCaseChar(stored[0]) == stored[0] && host::LCaseChar(frdoc[0]) == stored[0])
    return frdoc.substr(1) == stored.substr(1);
  return frdoc == stored;
}

}  // namespace zunloc
