// Spanish contracts the prepositions a and de with the article el: de el
// libro is del libro, a el cine al cine.
#include <algorithm>
#include <iterator>
#include <string>
#include <string_view>

#include "host/constants.h"
#include "host/zungl.h"
#include "zuncorr/letter_case.h"
#include "zungen/cursor.h"
#include "zuntrad2i/rules.h"

namespace zuntrad2i {
namespace {

using host::zungl;

struct Contraction {
  std::string_view preposition, contraction;
};
constexpr Contraction kContractions[] = {{"a", "al"}, {"de", "del"}};
static_assert(std::ranges::is_sorted(kContractions, {}, &Contraction::preposition));

}  // namespace

void Tr2iContraccion() {
  if (zungl.paldic(-1) != "el") return;
  const std::string preposition = zungl.paldic(-2);
  const auto it = std::ranges::lower_bound(kContractions, std::string_view(preposition), {}, &Contraction::preposition);
  if (it == std::end(kContractions) || it->preposition != preposition) return;
  zungen::DamePalabra(-2);  // onto the preposition
  const std::string text = zuncorr::PonMayuscula(it->contraction, zuncorr::VerMayuscula(zungl.paltext(0)));
  zungen::ModificaPalabra("", host::MODO_BORRAR);  // the article's record takes the contraction
  zuncorr::ModiPalabra(text, host::MODO_MODIFICAR);
  zungen::DamePalabra(1);
}

}  // namespace zuntrad2i
