/*
 * Looks up the word before the cursor in a sorted table the caller owns, and removes or rewrites
 * that word in place through the shared cursor.
 */
#include "zuntrad2i/bare_names.h"

#include <algorithm>
#include <string>

#include "host/constants.h"
#include "host/text.h"
#include "host/zungl.h"
#include "zuncorr/letter_case.h"
#include "zuncorr/window.h"
#include "zungen/cursor.h"

namespace zuntrad2i {

using host::zungl;

const ArticleForm* ArticleBefore(std::span<const ArticleForm> forms) {
  const std::string before = host::LCase(zungl.paltext(-1));
  const auto it = std::ranges::lower_bound(forms, std::string_view(before), {}, &ArticleForm::form);
  // The search stops at the first form not below the word: with al and del, casa lands on del and
  // is refused here.
  return it == forms.end() || it->form != before ? nullptr : &*it;
}

void DropArticleBefore(std::string_view bare) {
  zungen::DamePalabra(-1);
  // Has to follow the move, since the letter case used below must be the article's own (Del: De).
  zuncorr::CoInfCompl();
  if (bare.empty()) {
    // The word takes the article's place: the cursor is on it again.
    zuncorr::ModiPalabra("", host::MODO_BORRAR);
    zungen::DamePalabra(0);
  } else {
    zuncorr::ModiPalabra(zuncorr::PonMayuscula(bare, zungl.infcomplact.tipoletra), host::MODO_MODIFICAR);
    zungen::DamePalabra(1);
  }
  zuncorr::CoInfCompl();
}

}  // namespace zuntrad2i
