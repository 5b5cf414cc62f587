/*
 * Ties Catalan trigger words to the functions that handle them, in one table built at compile time
 * and handed out through a function and a replaceable variable. Spellings that need the same
 * treatment share a function: "sota" goes with "baix", and "bon", "gran" and "tercer" with
 * "primer". A near twin may still have its own, as "seu" has beside "seus", or "què" beside "que".
 * A rule gets no argument, not even the trigger that chose it, so a shared one has to find the
 * word out for itself; where a function does take arguments, a lambda without captures fixes them
 * in the row, as for "picant".
 */
#include "zuntradi/word_rules.h"

#include "zuntrad/letter_names.h"

#include "zuntradi/rules.h"
#include "zuntradi/rules_homographs.h"
#include "zuntradi/rules_senses.h"
#include "zuntradi/rules_servir.h"
#include "zuntradi/rules_verbs.h"
#include "zuntradi/rules_words.h"

namespace zuntradi {
namespace {

// One row per trigger word, in byte order; a rule is added as one row as it
// is written (a rule with arguments through a lambda:
// {"picant", [] { return TriRePicar("GER", ""); }}).
constexpr zuntrad::WordRule kWordRules[] = {
    {"!", TriReSignoInt},
    {"?", TriReSignoInt},
    {"a", TriReA},
    {"al", TriReAl},
    {"als", TriReAl},
    {"alt", TriReAbreviatura},
    {"baix", TriReBaix},
    {"bon", TriRePrimer},
    {"cap", TriReCap},
    {"cent", TriReCent},
    {"clau", TriReClau},
    {"claus", TriReClau},
    {"com", TriReInterrogativa},
    {"comissions", TriReComissio},
    {"comissió", TriReComissio},
    {"davant", TriReDavant},
    {"de", TriReDe},
    {"des", TriReDes},
    {"deu", TriReNumeral},
    {"deus", TriReDeus},
    {"dic", TriReDic},
    {"dins", TriReDins},
    {"el", TriReEl},
    {"ell", TriReEll},
    {"ella", TriReEll},
    {"elles", TriReEll},
    {"ells", TriReEll},
    {"els", TriReEls},
    {"en", TriReEn},
    {"estat", TriReEstat},
    {"fins", TriReFins},
    {"força", TriReForca},
    {"gran", TriRePrimer},
    {"hi", TriReHi},
    {"hora", TriReHora},
    {"i", zuntrad::TrReLetra},
    {"massa", TriReMassa},
    {"meu", TriReElSeuEtc},
    {"meua", TriReElSeuEtc},
    {"meues", TriReElSeuEtc},
    {"meus", TriReElSeuEtc},
    {"meva", TriReElSeuEtc},
    {"meves", TriReElSeuEtc},
    {"molt", TriReMolt},
    {"n", TriReAbrNum},
    {"na", TriReArticuloPersonal},
    {"nostra", TriReElSeuEtc},
    {"nostre", TriReElSeuEtc},
    {"nostres", TriReElSeuEtc},
    {"nou", TriReNumeral},
    {"on", TriReInterrogativa},
    {"pas", TriRePas},
    {"pel", TriRePel},
    {"pels", TriRePel},
    {"per", TriRePer},
    {"perquè", TriRePerque},
    {"picant", [] { return TriRePicar("GER", ""); }},
    {"primer", TriRePrimer},
    {"prou", TriReProu},
    {"qual", TriReQual},
    {"quals", TriReQual},
    {"quan", TriReInterrogativa},
    {"quant", TriReQuant},
    {"quanta", TriReQuant},
    {"quantes", TriReQuant},
    {"quants", TriReQuant},
    {"que", TriReQue},
    {"qui", TriReInterrogativa},
    {"quin", TriReQuin},
    {"quina", TriReQuin},
    {"quines", TriReQuin},
    {"quins", TriReQuin},
    {"què", TriReQue_3},
    {"r", TriReAbrNum},
    {"següent", TriReSeguent},
    {"següents", TriReSeguent},
    {"servir", TriReServir},
    {"set", TriReSet},
    {"seu", TriReSeu},
    {"seua", TriReElSeuEtc},
    {"seues", TriReElSeuEtc},
    {"seus", TriReElSeuEtc},
    {"seva", TriReElSeuEtc},
    {"seves", TriReElSeuEtc},
    {"sol", TriReSol},
    {"sota", TriReBaix},
    {"t", TriReAbrNum},
    {"taula", TriReTaula},
    {"taules", TriReTaula},
    {"tercer", TriRePrimer},
    {"teu", TriReElSeuEtc},
    {"teua", TriReElSeuEtc},
    {"teues", TriReElSeuEtc},
    {"teus", TriReElSeuEtc},
    {"teva", TriReElSeuEtc},
    {"teves", TriReElSeuEtc},
    {"tot", TriReTot},
    {"tu", TriReTu},
    {"u", zuntrad::TrReLetra},
    {"un", TriReUn},
    {"va", TriReVaigEtc},
    {"vaig", TriReVaigEtc},
    {"vam", TriReVaigEtc},
    {"van", TriReVaigEtc},
    {"vares", TriReVaigEtc},
    {"vas", TriReVaigEtc},
    {"vau", TriReVaigEtc},
    {"vi", TriReVi},
    {"vostra", TriReElSeuEtc},
    {"vostre", TriReElSeuEtc},
    {"vostres", TriReElSeuEtc},
    {"vàrem", TriReVaigEtc},
    {"vàren", TriReVaigEtc},
    {"vàreu", TriReVaigEtc},
    {"è", TriReAbrNum},
    {"é", TriReAbrNum},
};
// A row that breaks the table's rules stops the build here instead of failing during a
// translation. Byte order is not dictionary order: accented letters come after all the plain ones,
// so "què" stands after "quins", "vàrem" after "vostres", and "è" and "é" close the table.
static_assert(zuntrad::IsRuleTable(kWordRules));

}  // namespace

// Answers the built-in rows even while tri_word_rules points elsewhere, so assigning this result
// to the variable restores them.
zuntrad::WordRuleTable TriWordRules() { return kWordRules; }

// Set by a call at start-up, so the initialiser of a global in another source file must not count
// on it being filled yet; the rows themselves are constants and are ready before that.
zuntrad::WordRuleTable tri_word_rules = TriWordRules();

}  // namespace zuntradi
