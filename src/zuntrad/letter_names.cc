#include "zuntrad/letter_names.h"

#include <algorithm>
#include <cctype>
#include <span>
#include <string>
#include <string_view>

#include "host/constants.h"
#include "host/vbfunctions.h"
#include "host/zungl.h"
#include "zungen/cursor.h"
#include "zuntrad/lookups_class.h"

namespace zuntrad {
namespace {

using host::zungl;

// The nouns after which a single letter is its name.
constexpr std::string_view kLetterNouns[] = {"letra", "letras", "lletra", "lletres", "tecla", "teclas", "tecles"};
static_assert(std::ranges::is_sorted(kLetterNouns));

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
// of punctuation, or a source preposition or adjective.
bool NothingCoordinatedAfter() {
  const std::string& next = zungl.paltext(1);
  if (next.empty() || std::ranges::none_of(next, IsLetter)) return true;
  const int part = TrPart(zungl.paldic(1), 0).part & 255;
  return part == host::PART_PREP || part == host::PART_ADJ;
}

}  // namespace

bool EsNombreDeLetra() {
  if (zungl.paltext(0).size() != 1) return false;
  if (In(kOpeningQuotes, zungl.paltext(-1)) && In(kClosingQuotes, zungl.paltext(1))) return true;
  return std::ranges::binary_search(kLetterNouns, host::LCase(zungl.paltext(-1))) && NothingCoordinatedAfter();
}

bool TrReLetra() { return EsNombreDeLetra() ? host::SI : host::NO; }

}  // namespace zuntrad
