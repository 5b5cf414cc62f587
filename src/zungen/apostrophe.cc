#include "zungen/apostrophe.h"

#include <algorithm>
#include <string>
#include <vector>

#include "host/vbfunctions.h"

namespace zungen {
namespace {

bool IsVowel(char c) {
  constexpr std::string_view kVowels = "aeiouàèéíïòóúü";
  return kVowels.find(c) != std::string_view::npos;
}
bool IsAccented(char c) {
  constexpr std::string_view kAccented = "àèéíòóú";
  return kAccented.find(c) != std::string_view::npos;
}
bool IsIU(char c) {
  constexpr std::string_view kIU = "iíïuúü";
  return kIU.find(c) != std::string_view::npos;
}

// Words that keep "la" whole although their first vowel is stressed: the
// names of letters, una, ira, host, and the Haia, the Catalan name of the
// Dutch city, whose article is part of it (el tribunal de la Haia); and the
// nouns of the negative prefix a-, which keep it heard (la asimetria, la
// anormalitat; but l'aspiració).
constexpr std::string_view kKeepLa[] = {
    "aconfessionalitat", "ahistoricitat", "amoralitat", "anormalitat", "apoliticitat", "asexualitat",
    "asimetria",         "asincronia",    "atipicitat", "atonia",      "atonicitat",   "efa",
    "ela",               "ema",           "ena",        "erra",        "essa",         "hac",
    "haia",              "host",          "ira",        "una"};
static_assert(std::ranges::is_sorted(kKeepLa));

// The position of each syllable nucleus: a vowel, except an "i" or "u" after
// another vowel (a falling diphthong: mai, reu) and the "u" of "gu", "qu"
// before "e" or "i" (guerra, quilo).
std::vector<std::size_t> Nuclei(std::string_view w) {
  std::vector<std::size_t> nuclei;
  for (std::size_t i = 0; i < w.size(); ++i) {
    const char c = w[i];
    if (!IsVowel(c)) continue;
    if (c == 'u' && i > 0 && (w[i - 1] == 'g' || w[i - 1] == 'q') && i + 1 < w.size() &&
        (w[i + 1] == 'e' || w[i + 1] == 'i' || w[i + 1] == '\xE8' || w[i + 1] == '\xE9' || w[i + 1] == '\xED'))
      continue;
    if ((c == 'i' || c == 'u') && i > 0 && IsVowel(w[i - 1]) && !nuclei.empty() && nuclei.back() == i - 1) continue;
    nuclei.push_back(i);
  }
  return nuclei;
}

// The position of the stressed nucleus among `nuclei`: the one with a
// written accent; else the next to last for words ending in a vowel, a vowel
// and "s", "en" or "in", the last for the others.
std::size_t StressedNucleus(std::string_view w, const std::vector<std::size_t>& nuclei) {
  for (std::size_t k = 0; k < nuclei.size(); ++k)
    if (IsAccented(w[nuclei[k]])) return k;
  if (nuclei.size() < 2) return 0;
  const char last = w.back();
  const bool penult = IsVowel(last) || (last == 's' && w.size() > 1 && IsVowel(w[w.size() - 2])) ||
                      w.ends_with("en") || w.ends_with("in");
  return penult ? nuclei.size() - 2 : nuclei.size() - 1;
}

// An s and a consonant open the word (script, standard, SQL): Catalan says
// a vowel before them, and the article and de elide as before one.  Not
// sh, a sound of its own (el show), nor sr, an abbreviation (Sr.).
bool OpensWithSAndConsonant(std::string_view w) {
  constexpr std::string_view kAfterS = "bcdfgklmnpqstvz";
  return w.size() > 1 && w[0] == 's' && kAfterS.find(w[1]) != std::string_view::npos;
}

// Letters that no Catalan or Spanish word is spelled with.
constexpr std::string_view kForeignLetters[] = {"ck", "w"};

}  // namespace

bool SpelledForeign(std::string_view word) {
  const std::string w = host::LCase(word);
  return std::ranges::any_of(kForeignLetters, [&w](std::string_view g) { return w.find(g) != std::string::npos; });
}

bool ElidesDe(std::string_view word) {
  const std::string w = host::LCase(word);
  if (OpensWithSAndConsonant(w)) return true;  // l'script, d'Stuttgart
  std::size_t first = 0;
  if (!w.empty() && w[0] == 'h') first = 1;
  // A word in h spelled as a foreign one sounds its h (el hardware, el hacker).
  if (first == 1 && SpelledForeign(w)) return false;
  if (first >= w.size() || !IsVowel(w[first])) return false;
  if (IsIU(w[first]) && first + 1 < w.size() && IsVowel(w[first + 1])) return false;  // iode, hiena, uombat
  return true;
}

bool ElidesLa(std::string_view word) {
  if (!ElidesDe(word)) return false;
  const std::string w = host::LCase(word);
  if (std::ranges::binary_search(kKeepLa, std::string_view(w))) return false;
  const std::size_t first = w[0] == 'h' ? 1 : 0;
  if (!IsIU(w[first])) return true;
  const std::vector<std::size_t> nuclei = Nuclei(w);
  return StressedNucleus(w, nuclei) == 0;  // only a stressed i or u takes the apostrophe
}

}  // namespace zungen
