/*
 * Pairs Spanish infinitives with the functions that translate them in context, and calls the one
 * that fits. The rows form a constant sorted table; Find searches it by halves, and CallVerbRule
 * decides from the row's function type, then from the place of the call, which arguments the
 * function gets. Verbs with just a label reading share one template that makes a separate function
 * for each infinitive. CallVerbRule searches the table passed to it and does not read verb_rules
 * itself, so its caller chooses the table.
 */
#include "zuntrad/verb_rules.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

#include "host/constants.h"
#include "zuntrad/rules_verbs.h"
#include "zuntrad/rules_verbs_caer_ser.h"
#include "zuntrad/rules_verbs_crear.h"
#include "zuntrad/rules_verbs_idioms.h"
#include "zuntrad/rules_verbs_phrases.h"
#include "zuntrad/rules_verbs_querer.h"
#include "zuntrad/rules_verbs_rewrite.h"
#include "zuntrad/rules_verbs_sentar.h"
#include "zuntrad/rules_verbs_ver.h"

namespace zuntrad {
namespace {

// The Spanish infinitive of a row, as a template argument.
template <std::size_t N>
struct Infinitive {
  // N counts the closing zero byte of the literal: "agitar" gives N = 7, and view() leaves that
  // byte out with a length of 6. The letters are copied into the object because a pointer to a
  // string literal cannot be a template argument.
  char text[N];
  // Not explicit, so that LabelRule<"agitar"> can turn the literal into an Infinitive and deduce N
  // from it.
  constexpr Infinitive(const char (&written)[N]) { std::copy_n(written, N, text); }
  constexpr std::string_view view() const { return {text, N - 1}; }
};

// The rule of a verb whose courteous command with se a label says of its
// product (agítese antes de usar: agitar abans d'usar).
template <Infinitive kSpanish>
bool LabelRule(std::string_view persona, std::string_view pro) {
  // The view points into the template argument, which has static storage, so it does not dangle
  // after the call.
  return TrReLabelInstruction(kSpanish.view(), persona, pro);
}

// One row per infinitive, in byte order; a rule is added as one row as it is
// written ({"deber", TrReDeber}, {"haber", TrReHaber, EncliticPro::kCatalanForm},
// {"salir", TrReSalir, EncliticPro::kNoRow}).
constexpr VerbRule kVerbRules[] = {
    {"acordar", TrReAcordar},
    {"acostar", TrReAcostar},
    {"agitar", LabelRule<"agitar">},
    {"alcanzar", TrReAlcanzar},
    {"almacenar", LabelRule<"almacenar">},
    {"aplicar", LabelRule<"aplicar">},
    {"apoyar", TrReApoyar},
    {"arrojar", TrReArrojar},
    {"asomar", TrReAsomar},
    {"ayudar", TrReAyudar, EncliticPro::kNoRow},
    {"bajar", TrReBajar},
    {"caber", TrReCaber},
    {"caer", TrReCaer, EncliticPro::kNoRow},
    {"carecer", TrReCarecer, EncliticPro::kNoRow},
    {"cerrar", TrReCerrar},
    {"chantajear", TrReChantajear},
    {"conservar", LabelRule<"conservar">},
    {"consumir", LabelRule<"consumir">},
    {"contar", TrReContar},
    {"correr", TrReCorrer},
    {"crear", TrReCrear},
    {"cruzar", TrReCruzar},
    {"dar", TrReDar},
    {"deber", TrReDeber},
    {"desarrollar", TrReDesarrollar, EncliticPro::kNoRow},
    {"desatar", TrReDesatar},
    {"despegar", TrReDespegar},
    {"detener", TrReDetener},
    {"doler", TrReDoler},
    {"dormir", TrReDormir},
    {"echar", TrReEcharDeMenos},
    {"estar", TrReEstar},
    {"estorbar", TrReEstorbar},
    {"exceder", TrReExceder},
    {"existir", TrReExistir, EncliticPro::kNoRow},
    {"guardar", TrReGuardar},
    {"haber", TrReHaber, EncliticPro::kCatalanForm},
    {"hacer", TrReHacer},
    {"ir", TrReIrCalling},
    {"llamar", TrReLlamar},
    {"llevar", TrReLlevar},
    {"mandar", TrReMandar},
    {"mantener", LabelRule<"mantener">},
    {"necesitar", TrReExceder},
    {"ocurrir", TrReOcurrir, EncliticPro::kNoRow},
    {"oír", TrReOir},
    {"parar", TrReParar},
    {"parecer", TrReParecer},
    {"pegar", TrRePegar},
    {"poner", TrRePoner},
    {"probar", TrReProbar},
    {"querer", TrReQuerer},
    {"quitar", TrReQuitar},
    {"refrigerar", LabelRule<"refrigerar">},
    {"rendir", TrReRendir},
    {"rogar", TrReRogar},
    {"sacar", TrReSacar, EncliticPro::kNoRow},
    {"salir", TrReSalir, EncliticPro::kNoRow},
    {"saltar", TrReSaltar, EncliticPro::kNoRow},
    {"seguir", TrReSeguir, EncliticPro::kCatalanForm},
    {"sentar", TrReSentar},
    {"sentir", TrReSentir},
    {"ser", TrReSer, EncliticPro::kNoRow},
    {"servir", TrReServir},
    {"soltar", TrReSoltar, EncliticPro::kNoRow},
    {"subir", TrReSubir},
    {"surtir", TrReSurtir},
    {"tender", TrReTender},
    {"tener", TrReTener},  // given no pronoun: tenerlo que hacer is no obligation of its own
    {"tirar", TrReTirar},
    {"tomar", TrReTomar},
    {"torcer", TrReTorcer},
    {"traer", TrReTraer, EncliticPro::kNoRow},
    {"venir", TrReVenir},
    {"ver", TrReVer},
    {"vestir", TrReVestir},
    {"volver", TrReVolver},
};
// Find needs this order, and a repeated infinitive is refused as well. Bytes decide, not the
// alphabet: oír stands after ocurrir because í begins with a byte above the plain letters.
static_assert(IsVerbRuleTable(kVerbRules));

const VerbRule* Find(VerbRuleTable table, std::string_view infinitive) {
  const auto it = std::ranges::lower_bound(table, infinitive, {}, &VerbRule::infinitive);
  // lower_bound stops at the first row not below the infinitive, which may be another verb:
  // "beber" stops at "caber", and the equality test turns that into nullptr.
  return it != table.end() && it->infinitive == infinitive ? &*it : nullptr;
}

}  // namespace

VerbRuleTable VerbRules() { return kVerbRules; }

// A view without ownership: a table put here must outlive its use.
VerbRuleTable verb_rules = VerbRules();

bool CallVerbRule(VerbRuleTable table, std::string_view infinitive, VerbPlace place, std::string_view persona,
                  std::string_view pronoun_part, std::string_view catalan_form) {
  const VerbRule* row = Find(table, infinitive);
  if (row == nullptr) return host::NO;
  // A one-argument rule runs for every place: the row's enclitic value is not consulted and the
  // pronoun is dropped.
  if (const VerbRuleFn* fn = std::get_if<VerbRuleFn>(&row->rule)) return (*fn)(persona);
  std::string_view pro;
  if (place == VerbPlace::kEnclitic) {
    if (row->enclitic == EncliticPro::kNoRow) return host::NO;
    // With agítese the row of agitar has the default kPronounPart, so its rule gets the pronoun
    // part "se". Outside the enclitic stage pro stays "", even if the caller passed a pronoun.
    pro = row->enclitic == EncliticPro::kCatalanForm ? catalan_form : pronoun_part;
  }
  return std::get<VerbRuleFnPro>(row->rule)(persona, pro);
}

}  // namespace zuntrad
