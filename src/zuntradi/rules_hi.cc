// The pronoun hi has no Spanish counterpart: it is dropped, hi ha (the
// existential haver) becomes hay, in the singular also where Catalan writes
// the plural (hi han errors: hay errores), cap after it is cabe (no hi cap:
// no cabe), and ser after it, which says where
// something is, becomes estar (encara hi és: todavía está; que hi sigui:
// que esté), and a plural verb that carries the existential haver becomes
// singular (hi poden haver: puede haber).
#include <algorithm>
#include <iterator>
#include <string>
#include <string_view>

#include "host/constants.h"
#include "host/wordlist.h"
#include "host/zungl.h"
#include "zuncorr/letter_case.h"
#include "zuncorr/verb_analysis.h"
#include "zungen/cursor.h"
#include "zuntradi/rule_context.h"
#include "zuntradi/rules.h"
#include "zuntradi/rules_verbs.h"
#include "zuntradi/verb_person.h"

namespace zuntradi {

long _TriReHi_auxiliar = -1;

namespace {

using host::zungl;

constexpr std::string_view kHa = "ha";
constexpr std::string_view kHay = "hay";
// After hi, cap is the verb cabre, never the determiner (no hi cap: no cabe).
constexpr std::string_view kCap = "cap";
constexpr std::string_view kCabe = "cabe";
constexpr std::string_view kSer[] = {"ser", "ésser"};

// The Spanish form of estar for the form of ser `pal`; "" when it is none.
std::string EstarFor(const std::string& pal) {
  const VerbReading verb = CatalanVerb(pal);
  if (!verb.verb || std::ranges::find(kSer, verb.infinitive) == std::end(kSer)) return "";
  return TriDamePersVb("estar", TriPersonaMeta(verb.persona));
}

// The verbs that carry the existential haver after hi, Catalan and Spanish
// infinitive.  Spanish impersonal haber is singular, and so is the verb that
// carries it (hi poden haver problemes: puede haber problemas).
struct CarrierOfHaver {
  std::string_view catalan, spanish;
};
constexpr CarrierOfHaver kCarriersOfHaver[] = {{"deure", "deber"}, {"poder", "poder"}, {"soler", "soler"}};
static_assert(std::ranges::is_sorted(kCarriersOfHaver, {}, &CarrierOfHaver::catalan));
constexpr std::string_view kHaver = "haver";
// The last figure of a person code: the third person plural and singular.
constexpr char kThirdPlural = '6';
constexpr char kThirdSingular = '3';
// The person code of the present third person singular, whose existential
// Spanish form is hay.
constexpr std::string_view kPresentThirdSingular = "PRI3";
// The marks after a person code of a variant ending or a further form.
constexpr std::string_view kFormMarks = "#&";

// The singular Spanish form for `pal`, a third person plural of a verb that
// carries the existential haver; "" for any other form.
std::string SingularCarrierFor(const std::string& pal) {
  // Every reading of the form: poden is a form of podar as well as of poder.
  zuncorr::VbLecturas vb;
  if (zuncorr::CoAnalizaVb(zungl.tbvbmodval, pal, vb) != host::SI) return "";
  for (std::size_t i = 0; i < vb.pers.size() && !vb.pers[i].empty(); ++i) {
    std::string persona = vb.pers[i].substr(0, vb.pers[i].find_last_not_of(kFormMarks) + 1);
    if (!persona.ends_with(kThirdPlural)) continue;
    const std::string infinitive = vb.raiz[i] + vb.terminf[i];
    const auto row = std::ranges::lower_bound(kCarriersOfHaver, infinitive, {}, &CarrierOfHaver::catalan);
    if (row == std::end(kCarriersOfHaver) || row->catalan != infinitive) continue;
    persona.back() = kThirdSingular;
    return TriDamePersVb(row->spanish, TriPersonaMeta(persona));
  }
  return "";
}

// The Spanish form of existential haber for `pal`, a third person plural of
// haver after hi that no participle follows (hi han errors: hay errores;
// hi havien: había), which Spanish writes in the singular; "" for any other
// form (hi han anat: han ido).
std::string SingularHaverFor(const std::string& pal, const std::string& next) {
  const VerbReading verb = CatalanVerb(pal);
  if (!verb.verb || verb.infinitive != kHaver || !verb.persona.ends_with(kThirdPlural)) return "";
  if (CatalanVerb(next).persona.starts_with(host::VB_PRT)) return "";
  std::string persona = verb.persona;
  persona.back() = kThirdSingular;
  if (persona == kPresentThirdSingular) return std::string(kHay);
  return TriDamePersVb("haber", TriPersonaMeta(persona));
}

// The existential haver with hi attached to it, as written after the verb
// that carries it (poden haver-hi, poden haver-n'hi).
constexpr std::string_view kHaverHi[] = {"haver-hi", "haver-n'hi"};
static_assert(std::ranges::is_sorted(kHaverHi));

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
  if (zungl.paldic(1) == kCap) {
    zuncorr::ModiPalabra(zuncorr::PonMayuscula(kCabe, tipoletra), host::MODO_MODIFICAR);
    return host::SI;
  }
  if (const std::string haber = SingularHaverFor(zungl.paldic(1), zungl.paldic(2)); !haber.empty()) {
    zuncorr::ModiPalabra(zuncorr::PonMayuscula(haber, tipoletra), host::MODO_MODIFICAR);
    return host::SI;
  }
  if (const std::string estar = EstarFor(zungl.paldic(1)); !estar.empty()) {
    zuncorr::ModiPalabra(zuncorr::PonMayuscula(estar, tipoletra), host::MODO_MODIFICAR);
    return host::SI;
  }
  if (const std::string carrier = host::LCase(zungl.paldic(2)) == kHaver ? SingularCarrierFor(zungl.paldic(1)) : "";
      !carrier.empty()) {
    zuncorr::ModiPalabra(zuncorr::PonMayuscula(carrier, tipoletra), host::MODO_MODIFICAR);
    return host::SI;
  }
  if (CatalanVerb(zungl.paldic(1)).infinitive == kHaver && host::LCase(zungl.paldic(2)) == "estat")
    _TriReHi_auxiliar = host::lspals.ipa;
  PassCapitalOn(tipoletra);
  if (!zungen::DamePalabra(-1)) {
    // hi began the text: the cursor stands before the first word, so that
    // the next step reaches the word that followed hi.
    host::lspals.ipa = -1;
  }
  return host::SI;
}

bool TriReCarrierOfHaverHi(std::string_view persona, std::string_view pro) {
  const std::string_view code = persona.substr(0, persona.find_last_not_of(kFormMarks) + 1);
  if (!pro.empty() || !code.ends_with(kThirdPlural) ||
      !std::ranges::binary_search(kHaverHi, std::string_view(host::LCase(zungl.paltext(1)))))
    return host::NO;
  const std::string carrier = SingularCarrierFor(zungl.paldic(0));
  if (carrier.empty()) return host::NO;
  WriteInCase(carrier, zungl.infcomplact.tipoletra);
  return host::SI;
}

}  // namespace zuntradi
