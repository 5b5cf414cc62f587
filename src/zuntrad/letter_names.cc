#include "zuntrad/letter_names.h"

#include <algorithm>
#include <span>
#include <string>
#include <string_view>

#include "host/constants.h"
#include "host/vbfunctions.h"
#include "host/zungl.h"
#include "zungen/cursor.h"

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

}  // namespace

bool EsNombreDeLetra() {
  if (zungl.paltext(0).size() != 1) return false;
  if (std::ranges::binary_search(kLetterNouns, host::LCase(zungl.paltext(-1)))) return true;
  return In(kOpeningQuotes, zungl.paltext(-1)) && In(kClosingQuotes, zungl.paltext(1));
}

bool TrReLetra() { return EsNombreDeLetra() ? host::SI : host::NO; }

}  // namespace zuntrad
