#include "zuntrad/metavariables.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

#include "host/constants.h"
#include "host/vbfunctions.h"
#include "host/zungl.h"
#include "zuncorr/letter_case.h"
#include "zuntrad/tradmec.h"

namespace zuntrad {

namespace {

using host::NO;
using host::SI;
using host::zungl;

// The fewest letters of a metavariable: shorter capitals are acronyms or
// letters (ID1, X2).
constexpr std::size_t kFewestLetters = 3;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsCapital(char c) { return host::LCaseChar(c) != c; }
bool IsLetter(char c) { return host::LCaseChar(c) != host::UCaseChar(c); }

// The token cut in three: what goes before the word in capitals, the word,
// and the figures after it.
struct Parts {
  std::string_view before, word, figures;
};

// The parts of `token` when it is a metavariable; an empty word when not.
Parts Cut(std::string_view token) {
  Parts p;
  const std::size_t equals = token.rfind('=');
  if (equals != std::string_view::npos) {
    p.before = token.substr(0, equals + 1);
    // The option the value is given to (--output=, -o=), or nothing (=NÚM).
    if (p.before.size() > 1 && p.before.front() != '-') return {};
  }
  std::string_view rest = token.substr(p.before.size());
  std::size_t letters = 0;
  while (letters < rest.size() && IsCapital(rest[letters])) ++letters;
  p.word = rest.substr(0, letters);
  p.figures = rest.substr(letters);
  for (const char c : p.figures)
    if (!IsDigit(c)) return {};
  if (p.word.size() < kFewestLetters || (p.before.empty() && p.figures.empty())) return {};
  return p;
}

}  // namespace

bool TrMetavariable() {
  return TrMetavariable([] { return TradMecTrad(NO, SI); });
}

bool TrMetavariable(TradMecResult (*translate)()) {
  const std::string written = zungl.paltext(0);
  const Parts p = Cut(written);
  if (p.word.empty()) return NO;
  const std::string dictionary_form = zungl.paldic(0);
  zungl.paldic(0) = host::LCase(p.word);
  const TradMecResult found = translate();
  if (found.EsRegla) return SI;  // a verb rule has written the word itself
  if (found.text.empty() || !std::ranges::all_of(found.text, IsLetter)) {
    zungl.paldic(0) = dictionary_form;
    return NO;
  }
  const std::string translated = std::string(p.before) + host::UCase(found.text) + std::string(p.figures);
  zuncorr::ModiPalabra(translated, host::MODO_MODIFICAR);
  return SI;
}

}  // namespace zuntrad
