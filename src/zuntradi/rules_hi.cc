// The pronoun hi has no Spanish counterpart: it is dropped, hi ha (the
// existential haver) becomes hay, and ser after it, which says where
// something is, becomes estar (encara hi és: todavía está; que hi sigui:
// que esté).
#include <algorithm>
#include <iterator>
#include <string>
#include <string_view>

#include "host/constants.h"
#include "host/wordlist.h"
#include "host/zungl.h"
#include "zuncorr/letter_case.h"
#include "zungen/cursor.h"
#include "zuntradi/rule_context.h"
#include "zuntradi/rules.h"
#include "zuntradi/verb_person.h"

namespace zuntradi {
namespace {

using host::zungl;

constexpr std::string_view kHa = "ha";
constexpr std::string_view kHay = "hay";
constexpr std::string_view kSer[] = {"ser", "ésser"};

// The Spanish form of estar for the form of ser `pal`; "" when it is none.
std::string EstarFor(const std::string& pal) {
  const VerbReading verb = CatalanVerb(pal);
  if (!verb.verb || std::ranges::find(kSer, verb.infinitive) == std::end(kSer)) return "";
  return TriDamePersVb("estar", TriPersonaMeta(verb.persona));
}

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
  if (const std::string estar = EstarFor(zungl.paldic(1)); !estar.empty()) {
    zuncorr::ModiPalabra(zuncorr::PonMayuscula(estar, tipoletra), host::MODO_MODIFICAR);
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
