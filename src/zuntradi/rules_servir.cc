/*
 * Merges a Spanish form of hacer and the servir after it into one form of usar: the earlier word
 * is split into person and pronouns, the new word is built from them, and only then is the word
 * list edited.
 */
#include "zuntradi/rules_servir.h"

#include <string>
#include <string_view>

#include "host/constants.h"
#include "host/vbfunctions.h"
#include "host/zungl.h"
#include "zuncorr/letter_case.h"
#include "zuncorr/window.h"
#include "zungen/cursor.h"
#include "zuntradi/enclitics.h"
#include "zuntradi/rule_context.h"
#include "zuntradi/verb_person.h"

namespace zuntradi {
namespace {

using host::NO;
using host::SI;
using host::zungl;

constexpr std::string_view kMake = "hacer";
constexpr std::string_view kUse = "usar";

}  // namespace

bool TriReServir() {
  // Kept as a copy because its letter case is still needed after the word itself is deleted.
  const std::string before = zungl.paltext(-1);
  const SpanishVerbForm made = SpanishVerbAndPronouns(host::LCase(before));
  if (!made.verb.verb || made.verb.infinitive != kMake) return NO;
  // A missing form must be caught here, before the first edit, so that NO leaves both words as
  // they were.
  const std::string form = TriDamePersVb(kUse, made.verb.persona);
  if (form.empty()) return NO;
  const std::string used = TriJuntaVbPron(form, made.pronouns, made.verb.persona);
  zungen::DamePalabra(-1);
  zungen::ModificaPalabra("", host::MODO_BORRAR);  // the form of hacer; servir is current again
  zungen::ModificaPalabra(zuncorr::PonMayuscula(used, zuncorr::VerMayuscula(before)), host::MODO_MODIFICAR);
  zungen::DamePalabra(0);
  zuncorr::CoInfCompl();
  return SI;
}

}  // namespace zuntradi
