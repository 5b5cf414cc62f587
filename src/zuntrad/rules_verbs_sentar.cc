// The verb rules on sentar and sentir, which share forms: sienta, sientan
// are also the present subjunctive of sentir (se sienta en la silla:
// s'asseu a la cadira; hasta que se sienta cómodo: fins que es senti
// còmode), and siente, sienten that of sentar (que se siente a negociar:
// que s'assegui a negociar; se siente bien: es sent bé).
#include "zuntrad/rules_verbs_sentar.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <string_view>

#include "host/constants.h"
#include "host/text.h"
#include "host/zungl.h"
#include "zuntrad/lists.h"
#include "zuntrad/lookups_class.h"
#include "zuntrad/verb_choice.h"
#include "zuntrad/verb_types.h"

namespace zuntrad {
namespace {

using host::NO;
using host::zungl;

// The forms of sentar that are also a present subjunctive of sentir, with
// its person code there: the third persons, which "se" goes with.
struct SharedForm {
  std::string_view form, sentir_person;
};
constexpr SharedForm kSharedForms[] = {{"sienta", "PRS3"}, {"sientan", "PRS6"}};
static_assert(std::ranges::is_sorted(kSharedForms, {}, &SharedForm::form));

// The reflexive se before the verb, as the first pass has left it.
constexpr std::string_view kSe[] = {"es", "se"};
static_assert(std::ranges::is_sorted(kSe));

// Words saying how one feels, after the verb (se sienta bien, mejor; se
// siente solo).
constexpr std::string_view kHowWords[] = {"bien", "cómoda", "cómodas", "cómodo", "cómodos", "mal",
                                          "mejor", "peor",   "sola",    "solas",  "solo",    "solos"};
static_assert(std::ranges::is_sorted(kHowWords));

// The word after the verb says how the subject feels: an adjective, a
// participle or one of the words above.  A word that is also a noun or a
// preposition (se sienta en, se sienta a la mesa) says where one sits.
bool SaysHow(std::string_view next) {
  const std::string word = host::LCase(next);
  if (InWords(word, kHowWords)) return true;
  if (TrPart(word, 0).part == host::PART_ADJ) return true;
  // a participle the dictionary holds as a verb form only (cansado,
  // preocupado)
  return TrVerTipoVbCas(word, 0, host::VB_PRT, "", "", host::SI, 0, 0, host::TIPOVB_NORMAL);
}

// The words that ask the subjunctive of the clause after them (que, para
// que, hasta que, ojalá, cuando, aunque, quizá, tal vez).
constexpr std::string_view kSubjunctiveTriggers[] = {"aunque", "cuando", "mientras", "ojalá",
                                                     "que",    "quizá",  "quizás",   "vez"};
static_assert(std::ranges::is_sorted(kSubjunctiveTriggers));
// How many words (a subject, a negation) may stand between such a word and
// the reflexive (que el niño no se sienta cómodo).
constexpr long kTriggerReach = 4;

// A word that asks the subjunctive stands before the reflexive se, in the
// clause of the verb: a main clause says where one sits (Juan se sienta mal
// en la silla: s'asseu malament), a clause of que, cuando or ojalá how one
// may feel (cuando se sienta mejor: quan es senti millor).
bool SubjunctiveAsked() {
  for (long at = -2; at >= -1 - kTriggerReach; --at) {
    const std::string word = SourceWordOnLine(at);
    if (word.empty() || InWords(word, kClauseEnds)) return false;
    if (InWords(word, kSubjunctiveTriggers)) return true;
  }
  return false;
}

// The forms of sentir that are also a present subjunctive of sentar, with
// its person code there and the reflexive of that person, as the first pass
// has left it.
struct SentarForm {
  std::string_view form, sentar_person;
  std::string_view reflexives[2];
};
constexpr SentarForm kSentarForms[] = {
    {"siente", "PRS3", {"es", "se"}}, {"sienten", "PRS6", {"es", "se"}}, {"sientes", "PRS2", {"et", "te"}}};
static_assert(std::ranges::is_sorted(kSentarForms, {}, &SentarForm::form));

// The preposition before what one sits down to do (se siente a comer).
constexpr std::string_view kToDo = "a";

// siento, of sentir and of sentar alike, and sentar's person there.
constexpr std::string_view kSiento = "siento";
constexpr std::string_view kSientoPerson = "PRI1";
// The reflexive me before the verb, as the first pass has left it.
constexpr std::string_view kMe[] = {"em", "me"};
static_assert(std::ranges::is_sorted(kMe));
// The words after "me siento" that say where one sits (me siento en un
// banco: m'assec en un banc; me siento junto a ella); "a" is left out, as
// in me siento a gusto one feels.
constexpr std::string_view kWhereOneSits[] = {"al",    "cerca",  "debajo", "delante", "detrás",
                                              "en",    "encima", "enfrente", "frente", "junto", "sobre"};
static_assert(std::ranges::is_sorted(kWhereOneSits));
// After "en" a seat is a noun with its determiner (me siento en el sofá);
// bare, a state (me siento en casa, en deuda: em sento a casa).
constexpr std::string_view kIn = "en";
constexpr std::string_view kSeatDeterminers[] = {"mi", "nuestra", "nuestro", "su", "tu", "un", "una"};
static_assert(std::ranges::is_sorted(kSeatDeterminers));

bool SaysWhereOneSits() {
  const std::string next = host::LCase(zungl.paldic(1));
  if (!InWords(next, kWhereOneSits)) return false;
  if (next != kIn) return true;
  const std::string seat = host::LCase(zungl.paldic(2));
  return TrEsArtDet(seat) || TrEsDemostrativo(seat) || InWords(seat, kSeatDeterminers);
}

// The words after sentar of the third person that say how a thing suits
// someone or does them good (me sienta bien, le sentó fatal), alone or
// after an adverb of degree (me está sentando muy bien).
constexpr std::string_view kHowItSuits[] = {"bien", "estupendamente", "fatal", "fenomenal", "genial", "mal", "mejor", "peor"};
static_assert(std::ranges::is_sorted(kHowItSuits));
constexpr std::string_view kDegree[] = {"bastante", "mucho", "muy", "tan"};
static_assert(std::ranges::is_sorted(kDegree));

// The third persons of estar before a gerund, as the first pass has left
// them.
constexpr std::string_view kEstar[] = {"estan", "estaran", "estarà", "estava", "estaven", "està"};
static_assert(std::ranges::is_sorted(kEstar));

bool SaysHowItSuits() {
  const std::string next = host::LCase(zungl.paldic(1));
  if (InWords(next, kDegree)) return InWords(host::LCase(zungl.paldic(2)), kHowItSuits);
  return InWords(next, kHowItSuits);
}

}  // namespace

bool TrReSentar(std::string_view persona, std::string_view pro) {
  if (!pro.empty()) return NO;  // siéntese: the imperative of sentar
  // A third person that no reflexive goes with, before a word of how it
  // suits: what suits someone or does them good goes well with them, anar
  // (me sienta bien: em va bé; le sentó mal la comida: li va anar malament).
  // So does its gerund after estar (me está sentando muy bien).
  const char person = persona.empty() ? '\0' : persona.back();
  const bool third = person == '3' || person == '6';
  const bool after_estar = persona == host::VB_GER && InWords(host::LCase(zungl.paldic(-1)), kEstar) &&
                           !host::LCase(zungl.paltext(-1)).starts_with("s'") &&
                           !InWords(host::LCase(zungl.paldic(-2)), kSe);
  if ((after_estar || (third && !InWords(host::LCase(zungl.paldic(-1)), kSe))) && SaysHowItSuits())
    return WriteChosenVerb({{"anar", ""}, {"", ""}}, persona, pro);
  const std::string form = host::LCase(zungl.paltext(0));
  const auto row = std::ranges::lower_bound(kSharedForms, form, {}, &SharedForm::form);
  if (row == std::end(kSharedForms) || row->form != form) return NO;
  if (!InWords(host::LCase(zungl.paldic(-1)), kSe) || !SaysHow(zungl.paldic(1)) || !SubjunctiveAsked()) return NO;
  return WriteChosenVerb({{"sentir", ""}, {"", ""}}, row->sentir_person, pro);
}

bool TrReSentir(std::string_view persona, std::string_view pro) {
  if (!pro.empty()) return NO;
  const std::string form = host::LCase(zungl.paltext(0));
  if (form == kSiento) {
    if (!InWords(host::LCase(zungl.paldic(-1)), kMe) || !SaysWhereOneSits()) return NO;
    return WriteChosenVerb({{"asseure", ""}, {"", ""}}, kSientoPerson, pro);
  }
  const auto row = std::ranges::lower_bound(kSentarForms, form, {}, &SentarForm::form);
  if (row == std::end(kSentarForms) || row->form != form) return NO;
  if (!InWords(host::LCase(zungl.paldic(-1)), row->reflexives)) return NO;
  const std::string next = host::LCase(zungl.paldic(1));
  const bool to_do = next == kToDo && IsSourceInfinitive(zungl.paldic(2));
  // Where a word before asks the subjunctive, the form is sentar's unless a
  // word of how one feels follows, or "en" and a place with no determiner
  // (quiero que te sientes aquí: vull que t'asseguis aquí; conviene que se
  // siente con la espalda recta: convé que s'assegui; cuando se siente en
  // casa: quan es sent a casa).
  const bool seated = SubjunctiveAsked() && !SaysHow(next) && (next != kIn || SaysWhereOneSits());
  if (!to_do && !seated) return NO;
  return WriteChosenVerb({{"asseure", ""}, {"", ""}}, row->sentar_person, pro);
}

}  // namespace zuntrad
