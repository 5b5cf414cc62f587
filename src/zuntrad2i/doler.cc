// Catalan says the pain with fer mal and a dative, what hurts the subject
// after it (em fa mal el cap); Spanish says it with doler (me duele la
// cabeza), where the set phrase fer mal wrote hacer daño, which Spanish
// keeps for hurting someone (no li vull fer mal: no le quiero hacer daño).
#include <algorithm>
#include <string>
#include <string_view>

#include "host/constants.h"
#include "host/document.h"
#include "host/vbfunctions.h"
#include "host/zungl.h"
#include "zuncorr/letter_case.h"
#include "zuncorr/window.h"
#include "zungen/cursor.h"
#include "zuntrad/lists.h"
#include "zuntrad/lookups_class.h"
#include "zuntrad2i/rules.h"
#include "zuntradi/rule_context.h"
#include "zuntradi/verb_person.h"

namespace zuntrad2i {
namespace {

using host::zungl;

// The Spanish datives, the one it hurts (se is the reflexive: es va fer
// mal, se hizo daño).
constexpr std::string_view kDatives[] = {"le", "les", "me", "nos", "os", "te"};
static_assert(std::ranges::is_sorted(kDatives));

// The Catalan word after the cursor opens a noun phrase: an article or a
// possessive, or a word with its article elided onto it (l'esquena).
bool NounPhraseAhead() {
  if (host::LCase(zungl.paltext(1)).starts_with("l'")) return true;
  return zuntradi::IsDeterminer(zuntradi::CatalanWord(1).part);
}

// The Catalan words after the cursor end the clause: a mark that closes
// it, or nothing more on the line.
bool ClauseEndsAhead() {
  const std::string next = zungen::Palabra(1);
  return host::LineEndAfter(0) || next.empty() || std::ranges::binary_search(zuntrad::kClauseEnds, next);
}

// fer molt mal with a dative, of a pain (em fa molt mal el genoll: me duele
// mucho la rodilla; els peus em feien molt mal.: me dolían mucho), which
// the first pass wrote hacer muy mal: the form of doler, mucho.  Doing
// something very badly has no dative (ho va fer molt mal: lo hizo muy mal).
void DolerMucho() {
  if (host::LCase(zungl.paldic(-1)) != "muy") return;
  const zuntradi::VerbReading hacer = zuntradi::SpanishVerb(host::LCase(zungl.paldic(-2)));
  if (!hacer.verb || hacer.infinitive != "hacer" || host::IsNonFinitePerson(hacer.persona)) return;
  if (!std::ranges::binary_search(kDatives, host::LCase(zungen::Palabra(-3)))) return;
  if (!NounPhraseAhead() && !ClauseEndsAhead()) return;
  const std::string doler = zuntradi::TriDamePersVb("doler", hacer.persona);
  if (doler.empty()) return;
  zungen::ModificaPalabra("", host::MODO_BORRAR);  // mal; the cursor on what follows
  zungen::DamePalabra(-1);
  zuncorr::CoInfCompl();
  zungen::ModificaPalabra(zuncorr::PonMayuscula("mucho", zungl.infcomplact.tipoletra), host::MODO_MODIFICAR);
  zungen::DamePalabra(-1);
  zuncorr::CoInfCompl();
  zungen::ModificaPalabra(zuncorr::PonMayuscula(doler, zungl.infcomplact.tipoletra), host::MODO_MODIFICAR);
  zungen::DamePalabra(1);
  zuncorr::CoInfCompl();
}

}  // namespace

void Tr2iDoler() {
  if (host::LCase(zungl.paldic(0)) == "mal") {
    DolerMucho();
    return;
  }
  if (host::LCase(zungl.paldic(0)) != "daño") return;
  const zuntradi::VerbReading hacer = zuntradi::SpanishVerb(host::LCase(zungl.paldic(-1)));
  // A form that names no person is someone's hurting too (li pot fer mal:
  // le puede hacer daño).
  if (!hacer.verb || hacer.infinitive != "hacer" || host::IsNonFinitePerson(hacer.persona)) return;
  if (!std::ranges::binary_search(kDatives, std::string_view(host::LCase(zungl.paldic(-2))))) return;
  if (!NounPhraseAhead()) return;
  const std::string doler = zuntradi::TriDamePersVb("doler", hacer.persona);
  if (doler.empty()) return;
  zungen::DamePalabra(-1);
  zuncorr::CoInfCompl();
  const std::string text = zuncorr::PonMayuscula(doler, zungl.infcomplact.tipoletra);
  zungen::ModificaPalabra("", host::MODO_BORRAR);  // hacer's form; daño is current
  zungen::ModificaPalabra(text, host::MODO_MODIFICAR);
  zungen::DamePalabra(0);
  zuncorr::CoInfCompl();
}

}  // namespace zuntrad2i
