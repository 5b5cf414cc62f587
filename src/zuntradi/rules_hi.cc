// The pronoun hi has no Spanish counterpart: it is dropped, and hi ha (the
// existential haver) becomes hay.
#include <string>
#include <string_view>

#include "host/constants.h"
#include "host/wordlist.h"
#include "host/zungl.h"
#include "zuncorr/letter_case.h"
#include "zungen/cursor.h"
#include "zuntradi/rule_context.h"
#include "zuntradi/rules.h"

namespace zuntradi {
namespace {

using host::zungl;

constexpr std::string_view kHa = "ha";
constexpr std::string_view kHay = "hay";

}  // namespace

bool TriReHi() {
  // The window still describes the list as it was, with hi current:
  // paldic(1) is the word that now takes its place.
  const int tipoletra = zungl.infcomplact.tipoletra;
  zungen::ModificaPalabra("", host::MODO_BORRAR);
  if (zungl.paldic(1) == kHa) {
    zuncorr::ModiPalabra(zuncorr::PonMayuscula(kHay, tipoletra), host::MODO_MODIFICAR);
    return host::SI;
  }
  PassCapitalOn(tipoletra);
  if (!zungen::DamePalabra(-1)) {
    // hi began the text: the cursor stands before the first word, so that
    // the next step reaches the word that followed hi.
    host::lspals.ipa = -1;
  }
  return host::SI;
}

}  // namespace zuntradi
