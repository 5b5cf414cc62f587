#include "zuncorr/rules_verbs.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "host/constants.h"
#include "host/text.h"
#include "host/vbfunctions.h"
#include "host/zungl.h"
#include "zuncorr/bindings.h"
#include "zuncorr/letter_case.h"
#include "zuncorr/syntax_rules.h"
#include "zuncorr/weak_pronouns.h"
#include "zungen/cursor.h"
#include "zungen/frame.h"

namespace zuncorr {

using host::InList;
using host::NO;
using host::SI;
using host::zungl;

namespace {

// The reflexive pronouns of donar-se compte that adonar-se takes: first and
// second person singular and third person, before the verb and attached to
// it.  The plural ones (ens, us) are left alone.
constexpr std::string_view kPronombresAntes[] = {"em", "es", "et", "m'", "me", "s'", "se", "t'", "te"};
constexpr std::string_view kPronombresDespues[] = {"'m", "'s", "'t", "-me", "-se", "-te"};
static_assert(std::ranges::is_sorted(kPronombresAntes));
static_assert(std::ranges::is_sorted(kPronombresDespues));

// The weak pronoun of a written form that precedes the word it leans on:
// the text up to and including the first apostrophe (s'ha -> s').
std::string ElididoDelante(std::string_view pal) { return host::LCase(pal.substr(0, pal.find('\'') + 1)); }

// The pronoun attached after a form: from its first hyphen (donar-se ->
// -se), else from its first apostrophe (dona't -> 't); "" when none.
std::string Enclitico(std::string_view pal) {
  std::size_t at = pal.find('-');
  if (at == std::string_view::npos) at = pal.find('\'');
  return at == std::string_view::npos ? std::string() : host::LCase(pal.substr(at));
}

}  // namespace

bool CoReCompte() {
  InicioRegla();
  zungen::ByRef celda;
  celda.a({"", 0, 0, 0, ""});
  if (late.TrEsVbVal(zungl.paldic(-1), celda) == NO) return SI;
  auto valores = celda.Unpack<5>();
  if (valores[4].TextOr() != "donar") return SI;
  const std::string persona(valores[0].TextOr());

  // An auxiliary before the form of donar (s'ha donat, es va donar) carries
  // the pronoun, or the word before it is the pronoun.
  valores[0] = host::Value(std::string());
  celda.a(std::vector<host::Value>(valores.begin(), valores.end()));
  const bool sin_auxiliar = late.TrEsVbVal(zungl.paldic(-2), celda) == NO;
  std::string antes;
  if (sin_auxiliar) {
    antes = zungl.paldic(-2);
  } else if (zungl.paltext(-2).find('\'') != std::string::npos) {
    antes = ElididoDelante(zungl.paltext(-2));
  } else {
    antes = host::LCase(zungen::Palabra(-3));
  }
  const std::string despues = Enclitico(zungl.paltext(-1));
  if (!InList(antes, kPronombresAntes) && !InList(despues, kPronombresDespues)) return SI;

  // Without a form of adonar there is nothing to propose: a pronoun alone
  // would replace the verb.
  std::string adonar = late.TrDamePersVb("adonar", persona);
  if (adonar.empty()) return SI;
  zungl.sustfrfin = 0;
  zungl.sustfrnumpals = 2;
  if (!despues.empty()) adonar += PonPronCorr(despues, "p", host::LCase(adonar));
  if (sin_auxiliar && despues.empty() && !antes.empty()) {
    zungl.sustfrnumpals = 3;  // es donà compte -> s'adonà
    const std::string pronombre =
        PonMayuscula(PonPronCorr(antes, "a", host::LCase(adonar)), VerMayuscula(zungl.paltext(-2)));
    // An elided pronoun leans on the verb; one the tables leave whole is a
    // word of its own.
    adonar = pronombre.ends_with('\'') ? pronombre + adonar : pronombre + " " + adonar;
  }
  zungl.sustfrcorr = adonar;
  return AvisoRegla("CoReCompte");
}

}  // namespace zuncorr
