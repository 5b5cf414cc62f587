#include "zuntrad/acronyms.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

#include "host/vbfunctions.h"
#include "host/wordlist.h"
#include "host/zungl.h"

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

// Whether a word of the current word's sentence, on the side `step` (-1 or
// 1) of it, holds a small letter.
bool SmallLetterOnSide(long step) {
  const auto count = static_cast<long>(lspals.colTx.size());
  for (long k = 1; k <= kSentenceReach; ++k) {
    const long i = lspals.ipa + step * k;
    if (i < 0 || i >= count) return false;
    const std::string& w = lspals.colTx[static_cast<std::size_t>(i)].paltext;
    if (EndsSentence(w)) return false;
    if (std::ranges::any_of(w, IsSmall)) return true;
  }
  return false;
}

}  // namespace

bool ReadsAsAcronym() {
  const std::string& pal = host::zungl.paltext(0);
  const auto letters = static_cast<std::size_t>(std::ranges::count_if(pal, IsLetter));
  if (letters < kFewestLetters || letters > kMostLetters || std::ranges::any_of(pal, IsSmall)) return false;
  return SmallLetterOnSide(-1) || SmallLetterOnSide(1);
}

}  // namespace zuntrad
