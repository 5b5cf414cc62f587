#include "zuntradi/ordinals.h"

#include <algorithm>
#include <cstddef>

#include "host/constants.h"
#include "host/zungl.h"
#include "zuncorr/letter_case.h"

namespace zuntradi {
namespace {

// The endings of the Catalan ordinals written as figures (1r, 2n, 3r, 4t,
// 5è and the Valencian 5é; 1a; 1rs, 2ns, 4ts, 5ns; 1es), in Latin-1, and
// the raised letters Spanish writes in their place, as the Spanish
// messages of programs write them, with no full stop (el 5º nivel).
struct Ending {
  std::string_view catalan, spanish;
};
constexpr Ending kEndings[] = {
    {"a", "\xAA"},    // la 1a: la 1ª
    {"es", "\xAA" "s"},  // les 2es: las 2ªs
    {"n", "\xBA"},    // el 2n: el 2º
    {"ns", "\xBA" "s"},  // els 2ns, els 5ns: los 2ºs
    {"r", "\xBA"},    // el 1r, el 3r
    {"rs", "\xBA" "s"},
    {"t", "\xBA"},    // el 4t
    {"ts", "\xBA" "s"},
    {"\xE8", "\xBA"},  // el 5è
    {"\xE9", "\xBA"},  // el 5é
};
static_assert(std::ranges::is_sorted(kEndings, {}, &Ending::catalan));

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::optional<std::string> SpanishOrdinalFigure(std::string_view word) {
  const std::size_t digits =
      static_cast<std::size_t>(std::ranges::find_if_not(word, IsDigit) - word.begin());
  if (digits == 0 || digits == word.size()) return std::nullopt;
  const std::string_view ending = word.substr(digits);
  const auto it = std::ranges::lower_bound(kEndings, ending, {}, &Ending::catalan);
  if (it == std::end(kEndings) || it->catalan != ending) return std::nullopt;
  return std::string(word.substr(0, digits)) + std::string(it->spanish);
}

bool WriteOrdinalFigure() {
  const std::optional<std::string> spanish = SpanishOrdinalFigure(host::zungl.paltext(0));
  if (!spanish) return false;
  zuncorr::ModiPalabra(*spanish, host::MODO_MODIFICAR);
  return true;
}

}  // namespace zuntradi
