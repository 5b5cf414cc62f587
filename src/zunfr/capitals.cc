// Capitals of stored translations: a translation stored in small letters
// comes out in capitals for an input in capitals, and with a capital
// initial for an input that starts with one.
#include <algorithm>

#include "zunfr/frases.h"

namespace zunfr {

namespace {

constexpr std::string_view kAccentedCapitals = "\xC1\xC0\xC9\xC8\xCD\xCF\xD3\xD2\xDA\xDC";  // ÁÀÉÈÍÏÓÒÚÜ

bool IsSmall(char c) { return c >= 'a' && c <= 'z'; }
bool IsCapital(char c) { return c >= 'A' && c <= 'Z'; }
bool IsLetter(char c) { return IsSmall(c) || IsCapital(c); }
char UpperAZ(char c) { return IsSmall(c) ? static_cast<char>(c - 'a' + 'A') : c; }

// Title case over A to Z: a letter at least; capitals only at the start or
// after a non-letter, small letters only after a letter.
bool IsTitleCase(std::string_view s) {
  bool letter = false;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const bool after_letter = i > 0 && IsLetter(s[i - 1]);
    if (IsCapital(s[i]) && after_letter) return false;
    if (IsSmall(s[i]) && !after_letter) return false;
    letter = letter || IsLetter(s[i]);
  }
  return letter;
}

// A word with a letter (A to Z, or an accented vowel of minmay).
bool HasLetter(std::string_view s) {
  return std::ranges::any_of(s, [](char c) {
    return IsLetter(c) || std::ranges::any_of(minmay, [c](const LetterPair& p) { return c == p.small || c == p.capital; });
  });
}

}  // namespace

bool EsTitle(std::string_view s) {
  if (s.empty()) return false;
  if (IsTitleCase(s)) return true;
  // An accented capital, then small letters: Àlex, Èric.
  const std::string_view rest = s.substr(1);
  return s.size() >= 2 && kAccentedCapitals.find(s[0]) != std::string_view::npos &&
         std::ranges::any_of(rest, IsSmall) && std::ranges::none_of(rest, IsCapital);
}

std::string AUpper(std::string_view s) {
  std::string out(s);
  std::ranges::transform(out, out.begin(), UpperAZ);
  for (const LetterPair& p : minmay) std::ranges::replace(out, p.small, p.capital);
  return out;
}

std::string ATitle(std::string_view s) {
  if (s.empty()) return std::string(s);
  std::string out(s);
  const auto pair = std::ranges::find(minmay, out[0], &LetterPair::small);
  out[0] = pair != std::end(minmay) ? pair->capital : UpperAZ(out[0]);
  return out;
}

Words Frases::Mayusculas(const Words& frin, const Words& frout) const {
  if (frin.empty()) return frout;
  // In capitals: every word is, and there is a letter to be in capitals
  // ("25 %" is no text in capitals).
  const bool capitals = std::ranges::all_of(frin, [](const std::string& w) { return AUpper(w) == w; }) &&
                        std::ranges::any_of(frin, HasLetter);
  if (capitals) {
    Words out;
    std::ranges::transform(frout, std::back_inserter(out), [](const std::string& w) { return AUpper(w); });
    return out;
  }
  if (!frout.empty() && EsTitle(frin.front())) {
    Words out = frout;
    out.front() = ATitle(out.front());
    return out;
  }
  return frout;
}

}  // namespace zunfr
