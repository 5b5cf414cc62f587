/*
 * Maps each Catalan infinitive to the rule function or object that handles it, and hands the whole
 * table out in two ways: through a function call and through a global variable. Both draw on the
 * same constant array, so a new row reaches either route. Infinitives may share a rule, as "ser"
 * and "ésser" do.
 */
#include "zuntradi/verb_rules.h"

#include "zuntradi/rules_verbs.h"

namespace zuntradi {
namespace {

// One row per infinitive, in byte order; a rule is added as one row as it is
// written.
constexpr zuntrad::VerbRule kVerbRules[] = {
    {"abocar", TriReAbocar},
    {"acudir", TriReAcudir},
    {"adonar", TriReAdonar},
    {"adormir", TriReDormir},
    {"agafar", TriReAgafar},
    {"aplegar", TriReAplegar},
    {"avançar", TriReAvancar},
    {"baixar", TriReBaixar},
    {"banyar", TriReBanyar},
    {"caldre", TriReCaldre},
    {"cridar", TriReCridar},
    {"demanar", TriReDemanar},
    {"deure", TriReCarrierOfHaverHi},
    {"dir", TriReDir},
    {"dormir", TriReDormir},
    {"dur", TriReDur},
    {"encallar", TriReEncallar},
    {"engegar", TriReEngegar},
    {"enlairar", TriReEnlairar},
    {"esdevenir", TriReEsdevenir},
    {"estendre", TriReEstendre},
    {"estimar", TriReEstimar},
    {"explicar", TriReExplicar},
    {"fer", TriReFer},
    {"gitar", TriReGitar},
    {"haver", TriReHaver},
    {"jeure", TriReJeure},
    {"llevar", TriReLlevar},
    {"lligar", TriReLligar},
    {"marxar", TriReMarxar},
    {"omplir", TriReOmplir},
    {"pegar", TriRePegar},
    {"pensar", TriRePensar},
    {"petar", TriRePetar},
    {"picar", TriRePicar},
    {"plegar", TriRePlegar},
    {"poder", TriReCarrierOfHaverHi},
    {"portar", TriRePortar},
    {"prendre", TriRePrendre},
    {"pujar", TriRePujar},
    {"recordar", TriReRecordar},
    {"reeixir", TriReReeixir},
    {"remenar", TriReRemenar},
    {"sentir", TriReSentir},
    {"ser", TriReSer},
    {"seure", TriReSeure},
    {"soler", TriReCarrierOfHaverHi},
    {"tancar", TriReTancar},
    {"tenir", TriReTenir},
    {"tirar", TriReTirar},
    {"tornar", TriReTornar},
    {"treure", TriReTreure},
    {"valer", TriReValer},
    {"veure", TriReVeure},
    {"voler", TriReVoler},
    {"ésser", TriReSer},
};
// Evaluated at compile time, so a table the predicate rejects stops the build. Byte order differs
// from dictionary order: "ésser" comes after "voler" because in UTF-8 its first byte, 0xC3, is
// above every ASCII letter.
static_assert(zuntrad::IsVerbRuleTable(kVerbRules));

}  // namespace

// The array has static storage duration, so its rows outlive any caller.
zuntrad::VerbRuleTable TriVerbRules() { return kVerbRules; }

// Initialised from the function at namespace scope; static initialisers in other translation units
// have no guaranteed order relative to this one and should call TriVerbRules() instead.
zuntrad::VerbRuleTable tri_verb_rules = TriVerbRules();

}  // namespace zuntradi
