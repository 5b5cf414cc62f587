// The weak pronoun "en" of a quantity whose noun is left out.  Spanish says
// the quantity alone after the verb (Quiero dos; No hay ninguno; Compré
// muchas); Catalan puts "en" before the verb for the noun it counts (En vull
// dos; No n'hi ha cap; En vaig comprar moltes).  The rule reads the Catalan
// words the first pass has written before the quantifier: a conjugated verb,
// the auxiliary and participle of a perfect (n'he comprat) or the auxiliary
// and infinitive of the periphrastic past (en vaig comprar), with the weak
// pronoun before them that takes "en" into it (n'hi ha, me'n dona).
#include "zuntrad/rules_partitive.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

#include "host/constants.h"
#include "host/document.h"
#include "host/text.h"
#include "host/vbfunctions.h"
#include "host/wordlist.h"
#include "host/zungl.h"
#include "zuncorr/letter_case.h"
#include "zuncorr/rule_words.h"
#include "zuncorr/verb_analysis.h"
#include "zuncorr/weak_pronouns.h"
#include "zuncorr/window.h"
#include "zungen/cursor.h"
#include "zungen/frame.h"
#include "zungen/kept_rset.h"
#include "zuntrad/doubtful_steps.h"
#include "zuntrad/lists.h"
#include "zuntrad/lookups_class.h"
#include "zuntrad/lookups_forms.h"
#include "zuntrad/rule_edits.h"
#include "zuntrad/rules_numbers.h"
#include "zuntrad/rules_titles.h"
#include "zuntrad/verb_predicates.h"
#include "zuntrad/verb_types.h"

namespace zuntrad {
namespace {

using host::NO;
using host::SI;
using host::zungl;

// The words that no article goes before but that follow a verb as its
// object: the definite articles, the possessives and the demonstratives.
constexpr std::string_view kDeterminersAfterUnir[] = {"ambas", "ambos", "el",  "esas", "esos", "estas", "estos",
                                                      "la",    "las",   "los", "mis",  "su",   "sus",   "tus"};
static_assert(std::ranges::is_sorted(kDeterminersAfterUnir));

// The Spanish quantities that stand for a noun left out when they end the
// clause: the numerals from two and the plural quantifiers, ninguno,
// alguno, uno and una, otro and otra (tengo que comprar otro: n'he de comprar un altre),
// and the feminine singular of the quantifiers (tengo mucha: en tinc molta).  The masculine singular mucho, poco, bastante, demasiado are
// adverbs there (duermo poco: dormo poc), más and menos too.
constexpr std::string_view kQuantities[] = {
    "alguna",   "algunas",    "alguno",    "algunos",    "bastantes", "cien",    "cinco",   "cincuenta", "cuarenta", "cuatro",
    "demasiada", "demasiadas", "demasiados", "diez",  "doce",    "dos",       "mil",      "mucha",
    "muchas",   "muchos",     "ninguna",   "ninguno", "nueve",   "ocho",      "once",     "otra",
    "otro",     "poca",
    "pocas",    "pocos",      "quince",    "seis",    "siete",   "tanta",     "tantas",   "tantos",
    "treinta",  "tres",       "una",       "uno",     "varias",  "varios",    "veinte"};
static_assert(std::ranges::is_sorted(kQuantities));

// The marks that end the quantity's clause.
constexpr std::string_view kClauseEnds[] = {"!", ")", ",", ".", ":", ";", "?", "…", "»"};
static_assert(std::ranges::is_sorted(kClauseEnds));

// The Catalan verbs whose quantity after them is no object "en" stands for:
// the copulas (som tres), what a thing costs, weighs or lasts (costa dos),
// counting and sums (compta fins a tres, resta dos), fer before a numeral
// and dir.
constexpr std::string_view kNoPartitive[] = {"comptar", "costar", "dir",  "durar",  "estar",  "mesurar", "pesar",
                                             "restar",  "semblar", "ser", "sumar",  "valdre", "valer",   "ésser"};
static_assert(std::ranges::is_sorted(kNoPartitive));

// After fer a numeral of kQuantities (kSpanishNumerals) is a sum's or a
// time's (dos y dos hacen cuatro: dos i dos fan quatre; hace dos: fa dos),
// where the other quantities count what it made (el carpintero hizo otra: el
// fuster en va fer una altra; hizo muchos: en va fer molts).

// The Catalan verb of infinitive `infinitive` takes no "en" for the
// quantity at the cursor.
bool TakesNoPartitive(std::string_view infinitive) {
  return host::InList(infinitive, kNoPartitive) || (infinitive == "fer" && host::InList(zungl.paldic(0), kSpanishNumerals));
}

// The verbs whose quantity after them, resumed by "en", is their subject
// (n'arriba un altre, en falten dos), never a command's object.
constexpr std::string_view kSubjectAfter[] = {"arribar", "caldre", "faltar", "haver", "mancar", "quedar", "sobrar"};
static_assert(std::ranges::is_sorted(kSubjectAfter));

// The words after which a verb that reads as a command opens its clause:
// the marks and the conjunctions that join clauses (Elija uno; Si quiere,
// elija uno; y elija uno).  After any other word it is none (No elija
// ninguno: No en triï cap; Solo queda uno: Només en queda un; cuando tenga
// dos: quan en tingui dos).
constexpr std::string_view kClauseOpeners[] = {"!", ",", ".", ":", ";", "?", "i", "o", "però", "–", "—", "¡", "¿"};
static_assert(std::ranges::is_sorted(kClauseOpeners));

// The person codes of a command: the imperative and the present
// subjunctive that gives its courteous and negative forms.  A verb is read
// as one when both its Catalan and its Spanish forms are (queden, which the
// Valencian subjunctive spells too, is no command of quedan).
constexpr std::string_view kCommandCodes[] = {"IMP", "PRS"};

bool ReadsAsCommand(std::string_view persona) {
  return std::ranges::any_of(kCommandCodes, [&](std::string_view code) { return persona.starts_with(code); });
}

// The person code of the Spanish verb form `word` (in capitals), "" for none.
std::string SourcePersona(std::string_view word) {
  return word.empty() ? std::string() : host::UCase(doubtful::SpanishVerb(host::LCase(word)).code);
}

// `before` is the word before a verb that opens its clause.
bool OpensItsClause(std::string_view before) { return before.empty() || host::InList(before, kClauseOpeners); }

// The weak pronouns before the verb that take "en" into them, and what
// they become.
struct JoinedPronoun {
  std::string_view pronoun, joined;
};
constexpr JoinedPronoun kJoinedPronouns[] = {
    {"em", "me'n"}, {"es", "se'n"}, {"et", "te'n"}, {"hi", "n'hi"}, {"li", "li'n"}};
static_assert(std::ranges::is_sorted(kJoinedPronouns, {}, &JoinedPronoun::pronoun));

// The weak pronouns elided onto a verb that opens with a vowel or h, and
// what they become with "en", elided in its turn (te he traído uno: te n'he
// portat un; me ofrece dos: me n'ofereix dos).
constexpr JoinedPronoun kElidedJoined[] = {{"m'", "me n'"}, {"s'", "se n'"}, {"t'", "te n'"}};
static_assert(std::ranges::is_sorted(kElidedJoined, {}, &JoinedPronoun::pronoun));

// The row of kElidedJoined of the pronoun elided onto `word`; null for none.
const JoinedPronoun* ElidedOnto(std::string_view word) {
  if (word.size() < 3) return nullptr;
  const std::string head = host::LCase(word.substr(0, 2));
  const auto row = std::ranges::lower_bound(kElidedJoined, head, {}, &JoinedPronoun::pronoun);
  return row == std::end(kElidedJoined) || row->pronoun != head ? nullptr : &*row;
}

// `word` without the pronoun elided onto it.
std::string WithoutElided(std::string_view word) {
  return std::string(ElidedOnto(word) == nullptr ? word : word.substr(2));
}

// The weak pronouns before the verb with which the rule writes nothing: "ens"
// and "us" take "en" after them as written (ens en dóna dos, us n'he portat
// tres).
constexpr std::string_view kOtherPronouns[] = {"el", "els", "ho", "l'", "la", "les", "m'", "n'", "s'", "t'"};
static_assert(std::ranges::is_sorted(kOtherPronouns));

// The letters before which "en" is elided: the vowels and h.
constexpr std::string_view kElidingInitials = "aeiouáéíóúàèòh";

struct Reading {
  std::string persona, infinitive;
};

// The Catalan verb reading of `word`, its person code in capitals; empty
// for none.
Reading VerbReading(std::string_view word) {
  if (word.empty()) return {};
  const doubtful::VerbReading verb = doubtful::CatalanVerb(word);
  if (!verb.verb) return {};
  return {host::UCase(verb.code), verb.infinitive};
}

// The first command reading of the Catalan verb form `word` among all its
// readings, for a form whose first reading is another (fes: fer's
// imperative, after fendre's participle; compra: comprar's imperative, after
// its present); its infinitive a Catalan verb the dictionary holds.  Empty
// for none.
Reading CommandReading(std::string_view word) {
  zuncorr::VbLecturas readings;
  if (word.empty() || !zuncorr::CoAnalizaVb(zungl.tbvbmodval, word, readings)) return {};
  for (std::size_t i = 0; i < readings.pers.size() && !readings.pers[i].empty(); ++i) {
    const std::string persona = host::UCase(readings.pers[i]);
    const std::string infinitive = readings.raiz[i] + readings.terminf[i];
    if (ReadsAsCommand(persona) &&
        TrVerTipoVbVal(infinitive, 0, host::VB_INF, "", "", SI, 0, 0, host::TIPOVB_NORMAL) == SI)
      return {persona, infinitive};
  }
  return {};
}

// The words of the text `k` places from the cursor: as written, and the
// Spanish word it was translated from.
const zunfr::infopal* RecordAt(long k) {
  const long at = host::lspals.ipa + k;
  if (at < 0 || at >= static_cast<long>(host::lspals.colTx.size())) return nullptr;
  return &host::lspals.colTx[static_cast<std::size_t>(at)];
}

// The word `k` places from the cursor is a mark that ends a clause: one of
// kClauseEnds with a blank, its line's end or the text's after it, not the
// point that opens a name (No hay .ENTRY).
bool ClauseEndAt(long k) {
  const zunfr::infopal* r = RecordAt(k);
  if (r == nullptr || !host::InList(r->paltext, kClauseEnds)) return false;
  return RecordAt(k + 1) == nullptr || host::LineEndAfter(k) || host::BlankAfter(r->nordori);
}

// The clause ends after the word `k` places from the cursor: the text, its
// line or a mark of the end of a clause follows it.
bool ClauseEndsAfter(long k) {
  return zungen::Palabra(k + 1).empty() || host::LineEndAfter(k) || ClauseEndAt(k + 1);
}

// The Spanish conjunctions that open another clause after the quantity's
// (Elige otro si este no te gusta: Tria'n un altre si aquest no t'agrada;
// Elija uno y pulse Aceptar).  y before a number joins the parts of one
// (treinta y dos años).
constexpr std::string_view kNextClauseOpeners[] = {"aunque", "cuando", "pero", "porque", "si", "y"};
static_assert(std::ranges::is_sorted(kNextClauseOpeners));
// The fractions y joins to a number (las dos y media, dos y cuarto).
constexpr std::string_view kFractionsAfterY[] = {"cuarto", "media", "medio"};
static_assert(std::ranges::is_sorted(kFractionsAfterY));

// The Spanish prepositions of a place, a price, a company or an aim after
// the quantity, which take no noun of it (tenemos muchas en el almacén: en
// tenim moltes al magatzem; compré dos por diez euros).  de names what is
// counted (uno de ellos), and another quantity after them that ends the
// clause or comes before another of them pairs the two (uno a uno; dos a
// dos en la caja).
constexpr std::string_view kPrepositionsAfterTheQuantity[] = {"a",    "al",   "con", "desde", "en",
                                                              "hasta", "para", "por", "sin",  "sobre"};
static_assert(std::ranges::is_sorted(kPrepositionsAfterTheQuantity));

// The Spanish adverbs of when or where that may end the quantity's clause
// after it (ya te compré uno ayer: ja te'n vaig comprar un ahir; pon dos
// aquí), and más and menos, which add to it or take from it (falta uno más:
// en falta un més; quiero dos menos).  mañana is a noun too (dos mañanas).
constexpr std::string_view kAdverbsAfterTheQuantity[] = {"ahora", "allí", "anoche", "antes", "aquí",   "ayer",
                                                         "hoy",   "luego", "menos", "más",  "también"};
static_assert(std::ranges::is_sorted(kAdverbsAfterTheQuantity));

// The quantity at the cursor ends its clause, or an adverb of
// kAdverbsAfterTheQuantity that ends it, or a complement that opens with a
// preposition of kPrepositionsAfterTheQuantity, follows it.
// A complement that opens with a preposition of
// kPrepositionsAfterTheQuantity stands `k` places from the cursor, no other
// quantity that pairs with the cursor's after it.
bool ComplementAt(long k) {
  if (!host::InListLowered(zungen::PalabraEnLista(k), kPrepositionsAfterTheQuantity) || host::LineEndAfter(k))
    return false;
  const std::string after = host::LCase(zungen::PalabraEnLista(k + 1));
  if (after.empty() || ClauseEndAt(k + 1)) return false;
  const bool paired = (host::InList(after, kQuantities) || IsNumberText(after)) &&
                      (ClauseEndsAfter(k + 1) ||
                       host::InListLowered(zungen::PalabraEnLista(k + 2), kPrepositionsAfterTheQuantity));
  return !paired;
}

// más and menos, which add to the quantity or take from it: a complement
// after them ends the clause as after the quantity (tengo tres más en casa:
// en tinc tres més a casa).
constexpr std::string_view kMoreOrLess[] = {"menos", "más"};
static_assert(std::ranges::is_sorted(kMoreOrLess));

// esta or este and a noun of time after the quantity, ending its clause,
// say when (ya me he tomado dos esta mañana: ja me n'he pres dos aquest
// matí; compré tres este año).
constexpr std::string_view kThisOfTime[] = {"esta", "este"};
constexpr std::string_view kTimesAfterThis[] = {"año",   "invierno",  "mañana", "mes",   "noche", "otoño",
                                                "primavera", "semana", "tarde",  "verano", "vez"};
static_assert(std::ranges::is_sorted(kThisOfTime) && std::ranges::is_sorted(kTimesAfterThis));
// cada, a number or not, and a noun of time after the quantity, ending its
// clause, say how often (tome una cada ocho horas: prengui'n una cada vuit
// hores; compra uno cada semana: compra'n un cada setmana).
constexpr std::string_view kTimesAfterCada[] = {"año",    "años",   "día",    "días",    "hora",  "horas",
                                                "mañana", "mes",    "meses",  "minuto",  "minutos", "noche",
                                                "semana", "semanas", "tarde", "vez"};
static_assert(std::ranges::is_sorted(kTimesAfterCada));

bool EndsItsClause() {
  if (ClauseEndsAfter(0)) return true;
  const std::string next = host::LCase(zungen::PalabraEnLista(1));
  if (host::InList(next, kThisOfTime) && !host::LineEndAfter(0) && !host::LineEndAfter(1) &&
      host::InListLowered(zungen::PalabraEnLista(2), kTimesAfterThis))
    return ClauseEndsAfter(2);
  if (next == "cada" && !host::LineEndAfter(0) && !host::LineEndAfter(1)) {
    const long noun = IsSpanishNumeral(host::LCase(zungen::PalabraEnLista(2))) && !host::LineEndAfter(2) ? 3 : 2;
    return host::InListLowered(zungen::PalabraEnLista(noun), kTimesAfterCada) && ClauseEndsAfter(noun);
  }
  if (host::InList(next, kAdverbsAfterTheQuantity)) {
    if (host::LineEndAfter(0)) return false;
    return ClauseEndsAfter(1) || (host::InList(next, kMoreOrLess) && ComplementAt(2));
  }
  if (host::InList(next, kPrepositionsAfterTheQuantity)) return ComplementAt(1);
  if (!host::InList(next, kNextClauseOpeners)) return false;
  if (next != "y") return true;
  const std::string after = host::LCase(zungen::PalabraEnLista(2));
  return !host::LineEndAfter(1) && !after.empty() && !host::InList(after, kQuantities) && !IsNumberText(after) &&
         !host::InList(after, kFractionsAfterY);
}

// What VerbGroupStart answers for an infinitive that stands on its own (ir
// a comprar una, quiero comprar dos) and for a command that opens its
// clause (elige otro): the pronoun goes after it (comprar-ne una, tria'n un
// altre).
constexpr long kOntoInfinitive = 1;
// What it answers for a verb with a weak pronoun written onto it, a
// command, an infinitive or a gerund (dame uno, comprarme uno): "en" joins
// that pronoun (dona-me'n un, comprar-me'n un).
constexpr long kOntoAttachedPronoun = 2;

// The weak pronouns written onto a verb that take "en" after them, and the
// group they make with it there, written after the same letters as the
// pronoun ('ns after a vowel, -nos after a consonant).
constexpr JoinedPronoun kJoinedAfterVerb[] = {
    {"'m", "-me'n"},    {"'ns", "'ns-en"}, {"'s", "-se'n"},   {"'t", "-te'n"},   {"-li", "-li'n"},   {"-me", "-me'n"},
    {"-nos", "-nos-en"}, {"-se", "-se'n"},  {"-te", "-te'n"}, {"-us", "-us-en"}, {"-vos", "-vos-en"}};
static_assert(std::ranges::is_sorted(kJoinedAfterVerb, {}, &JoinedPronoun::pronoun));

// The verb `word` split into its verb part and the group its pronoun makes
// with "en" after it (dóna'm: dóna, -me'n); an empty verb when `word` is no
// verb with such a pronoun written onto it.
struct VerbWithPronoun {
  std::string verb, group;
};
VerbWithPronoun VerbCarryingPronoun(std::string_view word) {
  const VerbAndPronoun split = TrDameVbPrPost(word, word, "");
  const std::string group = WithEnAfterVerb(split.pr);
  if (split.vb.empty() || group.empty()) return {};
  Reading verb = VerbReading(host::LCase(split.vb));
  if (!ReadsAsCommand(verb.persona) && !verb.persona.starts_with(host::VB_INF) &&
      !verb.persona.starts_with(host::VB_GER))
    verb = CommandReading(host::LCase(split.vb));  // fes-me: fer's, not fendre's participle
  // A numeral after fer with a pronoun written onto it counts what is made
  // (hazme dos: fes-me'n dos), no sum.
  if (verb.persona.empty() || host::InList(verb.infinitive, kNoPartitive)) return {};
  return {split.vb, group};
}

// How many words before the cursor the Catalan verb group begins (-1 for a
// verb alone, -2 for an auxiliary and its participle or infinitive);
// kOntoInfinitive for an infinitive of its own or a command; 0 for none the pronoun goes
// with.
long VerbGroupStart() {
  const zunfr::infopal* last = RecordAt(-1);
  if (last != nullptr && last->pre.empty() && !VerbCarryingPronoun(last->paltext).verb.empty())
    return kOntoAttachedPronoun;
  // A verb with a pronoun elided onto it keeps that pronoun's letter before
  // it (T'he: T).
  const auto plain = [](const zunfr::infopal& r) { return r.pre.empty() || ElidedOnto(r.paltext) != nullptr; };
  if (last == nullptr || WithoutElided(last->paltext).find_first_of("'-") != std::string::npos || !plain(*last))
    return 0;
  const std::string written = host::LCase(WithoutElided(last->paltext));
  const Reading verb = VerbReading(written);
  if (verb.persona.empty()) return 0;
  // A command whose form reads first as another person or verb: the Spanish
  // word is a command that opens its clause (Haz otro: Fes-ne un altre, fes
  // read first as fendre's participle; Compra otro: Compra'n un altre).
  const Reading command = ReadsAsCommand(verb.persona) ? verb : CommandReading(written);
  const bool commanded = !command.persona.empty() && ReadsAsCommand(SourcePersona(last->palori)) &&
                         OpensItsClause(host::LCase(zungl.paltext(-2)));
  if (TakesNoPartitive(verb.infinitive) && !commanded) return 0;
  long start = -1;
  // A form the present shares with a command says what happens where the
  // quantity is the subject: "en" before it, as before any present (Llega
  // otro: N'arriba un altre).
  const bool subject_after = commanded && host::InList(command.infinitive, kSubjectAfter);
  if (commanded && !subject_after) {
    // A command (Elija uno: Triï'n un) takes the pronoun after the verb,
    // as an infinitive does, where the verb's object is the quantity; a
    // verb that takes no "en" (lleva aparejado dos: comporta dos) the rule
    // leaves.  A numeral after a command of fer counts what is made (Haced
    // dos: Feu-ne dos).
    if (host::InList(command.infinitive, kNoPartitive) ||
        !TrVerTipoVbVal(command.infinitive, 0, host::VB_INF, "", "", SI, host::VB_GR4_MASK,
                        host::VB_GR4 * host::VB_OP1, host::TIPOVB_NORMAL))
      return 0;
    start = kOntoInfinitive;
  } else if (verb.persona.starts_with(host::VB_PRT)) {
    if (VerbReading(host::LCase(WithoutElided(zungl.paltext(-2)))).infinitive != "haver") return 0;
    start = -2;
  } else if (verb.persona.starts_with(host::VB_INF)) {
    const std::string aux = host::LCase(zungl.paltext(-2));
    start = host::InList(aux, zuncorr::kPastAuxiliaries) ? -2 : kOntoInfinitive;
  } else if (verb.persona.starts_with(host::VB_GER)) {
    return 0;
  }
  // The Spanish words of the group were a verb, not a noun that spells a
  // Catalan verb form (la fila dos); one with a pronoun elided onto it is a
  // verb, whose source word is the pronoun (te he: t'he).  A Spanish form
  // whose first reading is a noun's or an adjective's was read as the verb
  // where the Catalan word written for it, a verb form, is no form of a noun
  // or an adjective the dictionary holds (cojo uno: n'agafo un; tomo uno: en
  // prenc un).  A command that opens its clause is one before a quantity
  // other than a numeral (Haz otro: Fes-ne un altre, haz a noun too); before
  // a numeral the noun may name a step or a row (Toma dos, Fila dos).
  const bool command_before_quantity = commanded && !host::InList(zungl.paldic(0), kSpanishNumerals);
  for (long k = start == kOntoInfinitive ? -1 : start; k <= -1; ++k) {
    const zunfr::infopal* r = RecordAt(k);
    if (r == nullptr || !plain(*r)) return 0;
    if (r->palori.empty() || ElidedOnto(r->paltext) != nullptr) continue;
    const std::string source = host::LCase(r->palori);
    const int part = TrPart(source, 0).part;
    const auto verb_only = [&] {
      const int written = TrPartVal(host::LCase(r->paltext), 0).part;
      return written == 0 || (written & host::PART_VERB) == host::PART_VERB;
    };
    zungen::ByRef cell;
    if ((part != 0 && (part & host::PART_VERB) != host::PART_VERB && !verb_only() && !command_before_quantity) ||
        TrEsVb(source, cell.a({"", 0, 0, 0, ""})) != SI)
      return 0;
  }
  return start;
}

// The word `k` places from the cursor as it now stands: from the window
// near it, from the word list further back.
std::string TextAt(long k) { return k >= -2 ? zungl.paltext(k) : zungen::Palabra(k); }

// `text` in the letter case of `like`, a capital initial moved to it.
std::string CasedLike(std::string_view text, std::string_view like) {
  return zuncorr::PonMayuscula(text, zuncorr::VerMayuscula(like));
}

// Writes `text` over the word `k` places from the cursor (k < 0) and comes
// back to the quantity, which stands one word further on when `text` is two.
void WriteAt(long k, const std::string& text) {
  zungen::DamePalabra(k);
  zuncorr::CoInfCompl();
  zuncorr::ModiPalabra(text, host::MODO_MODIFICAR);
  zungen::DamePalabra(-k);
  zuncorr::CoInfCompl();
}

}  // namespace

std::string WithEnAfterVerb(std::string_view attached) {
  const std::string pronoun = host::LCase(attached);
  const auto row = std::ranges::lower_bound(kJoinedAfterVerb, pronoun, {}, &JoinedPronoun::pronoun);
  return row == std::end(kJoinedAfterVerb) || row->pronoun != pronoun ? std::string() : std::string(row->joined);
}

bool PutPartitiveEn() {
  if (!host::InList(zungl.paldic(0), kQuantities) || !EndsItsClause()) return NO;
  const long start = VerbGroupStart();
  if (start == 0) return NO;
  if (start == kOntoAttachedPronoun) {
    const VerbWithPronoun verb = VerbCarryingPronoun(zungl.paltext(-1));
    WriteAt(-1, verb.verb + zuncorr::PonPronCorr(verb.group, "p", verb.verb));
    return SI;
  }
  if (start == kOntoInfinitive) {
    // A weak pronoun before the governing verb has climbed from the
    // infinitive, and "en" would have to climb with it (em vull comprar una).
    for (const long k : {-3L, -2L}) {
      const std::string w = host::LCase(TextAt(k));
      if (host::InList(w, kOtherPronouns) ||
          std::ranges::find(kJoinedPronouns, w, &JoinedPronoun::pronoun) != std::end(kJoinedPronouns))
        return NO;
    }
    const std::string verb = zungl.paltext(-1);
    WriteAt(-1, verb + zuncorr::PonPronCorr("en", "p", verb));
    return SI;
  }
  if (const std::string opening = zungl.paltext(start); const JoinedPronoun* row = ElidedOnto(opening)) {
    WriteAt(start, CasedLike(row->joined, opening) + opening.substr(2));
    return SI;
  }
  const std::string before = host::LCase(TextAt(start - 1));
  if (host::InList(before, kOtherPronouns)) return NO;
  const auto joined = std::ranges::lower_bound(kJoinedPronouns, before, {}, &JoinedPronoun::pronoun);
  if (joined != std::end(kJoinedPronouns) && joined->pronoun == before) {
    WriteAt(start - 1, CasedLike(joined->joined, TextAt(start - 1)));
    return SI;
  }
  // "en" before the group's first word, elided before a vowel or h (n'he
  // comprat), in its letter case (En tinc dos, N'hi ha).
  const std::string first = zungl.paltext(start);
  if (first.empty()) return NO;
  const int tl = zuncorr::VerMayuscula(first);
  std::string rest = first;
  if (tl == host::TL_PRIMERAMAYUS) rest = host::LCase(rest.substr(0, 1)) + rest.substr(1);
  // haver of being there (hay dos: n'hi ha dos) takes its hi with en.
  if (start == -1 && VerbReading(host::LCase(first)).infinitive == "haver") {
    WriteAt(start, zuncorr::PonMayuscula("n'hi ", tl) + rest);
    return SI;
  }
  const bool elided = kElidingInitials.find(host::LCase(first.substr(0, 1))) != std::string_view::npos;
  WriteAt(start, zuncorr::PonMayuscula(elided ? "n'" : "en ", tl) + rest);
  return SI;
}

namespace {

// The forms of tener, haber and quedar whose object, left out after "no",
// is a quantity of what was named before (No hay; No tengo; Ya no quedan).
// haber takes hi with the pronoun.
struct BareVerb {
  std::string_view form;
  bool haber;
};
constexpr BareVerb kBareVerbs[] = {
    {"habrá", true},     {"había", true},    {"hay", true},     {"hubo", true},     {"queda", false},
    {"quedaba", false},  {"quedaban", false}, {"quedan", false}, {"tenemos", false}, {"tengo", false},
    {"tenéis", false},   {"tenía", false},    {"teníamos", false}, {"tenían", false}, {"tiene", false},
    {"tienen", false},   {"tienes", false}};
static_assert(std::ranges::is_sorted(kBareVerbs, {}, &BareVerb::form));

// The Spanish words after which "no" opens its clause: the marks, the
// answers and the words that join or set a clause in time (Sí, pero no
// tengo; Ya no hay).  After que or a noun the verb may have its object
// before it (lo que no tengo).
constexpr std::string_view kBeforeBareNo[] = {"!", ",", ".", ":", ";", "?", "no", "pero",
                                               "pues", "sí", "y", "ya", "–", "—", "¡", "¿"};
static_assert(std::ranges::is_sorted(kBeforeBareNo));

// The row of kBareVerbs of the Spanish word `k` places from the cursor
// when the clause ends after it; null for none.
const BareVerb* BareVerbEndingAt(long k) {
  if (host::LineEndAfter(k - 1)) return nullptr;
  const std::string verb = host::LCase(zungen::PalabraEnLista(k));
  const auto row = std::ranges::lower_bound(kBareVerbs, verb, {}, &BareVerb::form);
  if (row == std::end(kBareVerbs) || row->form != verb) return nullptr;
  return ClauseEndsAfter(k) ? &*row : nullptr;
}

}  // namespace

bool PutPartitiveEnAfterNo() {
  if (zungl.paldic(0) != "no") return NO;
  const std::string before = host::LCase(zungen::PalabraOri(-1));
  if (!before.empty() && !host::LineEndAfter(-1) && !host::InList(before, kBeforeBareNo)) return NO;
  const BareVerb* row = BareVerbEndingAt(1);
  if (row == nullptr) return NO;
  WriteCurrent(row->haber ? "no n'hi" : "no en");
  return SI;
}

bool PutPartitiveEnAfterYes() {
  if (zungl.paldic(0) != "sí" || zungl.paldic(1) != ",") return NO;
  const BareVerb* row = BareVerbEndingAt(2);
  if (row == nullptr) return NO;
  // The pronoun goes after the comma, the cursor onto it.
  zungen::DamePalabra(1);
  InsertAfter(row->haber ? "n'hi" : "en", host::TL_TODOMINUS);
  zungen::DamePalabra(1);
  return SI;
}

namespace {

// The words after uno that the dictionaries read as adjectives but that are
// none of a noun left out (uno mismo, uno solo, una cualquiera, uno tal).
constexpr std::string_view kNotItsAdjective[] = {"cierta", "cierto", "cualquiera", "media", "medio", "misma",
                                                 "mismo",  "otra",   "otro",       "propia", "propio", "sola",
                                                 "solo",   "tal"};
static_assert(std::ranges::is_sorted(kNotItsAdjective));

// The Spanish form `form` in -ora is also a form of a noun: of a machine
// or of a woman who does something, which the feminine of an adjective in
// -or spells too (lavadora: una rentadora; trabajadora: una
// treballadora); an adjective of a colour or a quality that the dictionary
// holds as a noun as well (roja, blanca, nueva) is the adjective of a noun
// left out.
bool MachineOrAgentNoun(const std::string& form) {
  if (!form.ends_with("ora")) return false;
  const zungen::KeptRSet kept_forms("MachineOrAgentNoun forms", zungl.bd_oriflex_VeuOri);
  zungen::RSet& forms = *kept_forms;
  const zungen::KeptRSet kept_lemmas("MachineOrAgentNoun lemmas", zungl.bd_metabas_IdOri);
  zungen::RSet& lemmas = *kept_lemmas;
  for (forms.Seek({form}); !forms.eof && host::Trim(forms("VeuOri").TextOr()) == form; forms.MoveNext()) {
    lemmas.Seek({forms("IdOri")});
    if (!lemmas.noesta && (lemmas("Part").IntOr() & 255) == host::PART_SUBS) return true;
  }
  return false;
}

// uno, una standing for a noun left out before an adjective of it that ends
// its clause or comes before a conjunction or a preposition (me mandaron uno
// nuevo: em van enviar un de nou; quiero una roja: vull una de vermella; hay
// uno nuevo en la tienda): Catalan puts de between them.  una is the
// article before a noun too, so only a word that is no noun counts after it
// (una amiga, una joven, una lavadora stay).  Writes un de, una de, the cursor on de.
bool BeforeItsAdjective() {
  const std::string word = host::LCase(zungl.paltext(0));
  if ((word != "uno" && word != "una") || host::LineEndAfter(0)) return false;
  if (!host::LineEndAfter(-1) && host::EqualIgnoringCase(zungen::PalabraOri(-1), "cada")) return false;
  const std::string next = host::LCase(zungen::PalabraEnLista(1));
  if (next.empty() || host::InList(next, kNotItsAdjective)) return false;
  const int part = LowClass(TrPart(next, 0));
  if (part != host::PART_ADJ && !(word == "uno" && part == host::PART_SUBSADJ)) return false;
  if (word == "una" && MachineOrAgentNoun(next)) return false;  // compré una lavadora: una rentadora
  if (!ClauseEndsAfter(1)) {
    if (host::LineEndAfter(1)) return false;
    const std::string after = host::LCase(zungen::PalabraEnLista(2));
    if (!host::InList(after, kNextClauseOpeners) && !host::InList(after, kPrepositionsAfterTheQuantity) &&
        after != "o" && after != "que")
      return false;
  }
  WriteCurrent(word == "uno" ? "un" : "una");
  InsertAfter("de", host::TL_TODOMINUS);
  zungen::DamePalabra(1);
  return true;
}

// How many words back, within the sentence, the noun otro or uno stands for
// may be.
constexpr long kAntecedentReach = 12;

// The marks that end a sentence or a part of one that the noun otro or uno
// stands for is not looked for beyond.
constexpr std::string_view kAntecedentBounds[] = {"!", ".", ":", ";", "?"};
static_assert(std::ranges::is_sorted(kAntecedentBounds));

// The marks after which uno before other numbers counts them.
constexpr std::string_view kMarksBeforeCounting[] = {"\"", "(", ":", "–", "—", "¡", "«", "¿"};
static_assert(std::ranges::is_sorted(kMarksBeforeCounting));

// uno after el or del is the number, u, as the day of a date (el uno de
// enero: l'u de gener) or the start of a span of numbers (del uno al diez:
// de l'u al deu); the pronoun elsewhere (el uno de ellos, del uno al otro).
bool NumberAfterTheArticle() {
  const std::string article = host::LCase(zungen::PalabraOri(-1));
  if ((article != "el" && article != "del") || host::LineEndAfter(-1) || host::LineEndAfter(0) ||
      host::LineEndAfter(1))
    return false;
  const std::string next = host::LCase(zungen::PalabraOri(1));
  const std::string after = host::LCase(zungen::PalabraOri(2));
  if (next == "de") return host::InList(after, kSpanishMonths);
  return next == "al" && (host::InList(after, kSpanishNumerals) || (!after.empty() && host::IsNumeric(after)));
}

}  // namespace

int AntecedentInflection(int flexio) {
  for (long k = -1; k >= -kAntecedentReach; --k) {
    if (host::LineEndAfter(k)) return host::FLX_NO;
    const std::string source = host::LCase(zungen::PalabraOri(k));
    if (source.empty()) {
      if (zungen::Palabra(k).empty()) return host::FLX_NO;  // the start of the text
      continue;  // a word the translation added (en)
    }
    if (std::ranges::binary_search(kAntecedentBounds, source)) return host::FLX_NO;
    const PartFlexio spanish = TrPart(source, 0);
    if ((spanish.part & 255) != host::PART_SUBS || spanish.flexio != flexio) continue;
    const PartFlexio catalan = TrPartVal(host::LCase(k >= -2 ? zungl.paltext(k) : zungen::Palabra(k)), 0);
    return (catalan.part & 255) == host::PART_SUBS ? catalan.flexio : host::FLX_NO;
  }
  return host::FLX_NO;
}

bool TrRePartitive() {
  // una right before an article, a possessive or a demonstrative is no
  // article itself but unir, the courteous command or the subjunctive (Una
  // los dos laterales: Uneixi els dos laterals; que una las piezas: que
  // uneixi les peces).
  if (host::EqualIgnoringCase(zungl.paltext(0), "una") && !host::LineEndAfter(0) &&
      host::InListLowered(zungl.paltext(1), kDeterminersAfterUnir)) {
    if (const std::string form = TrDamePersVb("unir", "PRS3"); !form.empty()) {
      WriteCurrent(form);
      return SI;
    }
  }
  // uno counting, opening its line or after a mark, before a comma and the
  // numbers after it, is the number, u (uno, dos, tres: u, dos, tres; Cuenta:
  // uno, dos); after a verb it stands for a noun (quiero uno, dos no).
  if (host::EqualIgnoringCase(zungl.paltext(0), "uno") && !host::LineEndAfter(0) && !host::LineEndAfter(1) &&
      (host::LineEndAfter(-1) || zungen::Palabra(-1).empty() || host::InList(zungen::PalabraOri(-1), kMarksBeforeCounting)) &&
      zungen::PalabraOri(1) == "," && host::InListLowered(zungen::PalabraOri(2), kSpanishNumerals)) {
    WriteCurrent("u");
    return SI;
  }
  if (host::EqualIgnoringCase(zungl.paltext(0), "uno") && NumberAfterTheArticle()) {
    WriteCurrent("u");
    return SI;
  }
  const bool left_out = PutPartitiveEn();
  // uno, una standing for a noun named before take the gender of the
  // Catalan noun (perdió el trabajo, pero encontrará uno: en trobarà una).
  if (const std::string word = host::LCase(zungl.paltext(0)); left_out && (word == "uno" || word == "una")) {
    const bool masculine = word == "uno";
    const int catalan = AntecedentInflection(masculine ? host::FLX_MSIN : host::FLX_FSIN);
    if (catalan == (masculine ? host::FLX_FSIN : host::FLX_MSIN)) {
      WriteCurrent(masculine ? "una" : "un");
      return SI;
    }
  }
  if (BeforeItsAdjective()) return SI;
  // uno standing for a noun is un, whatever reading of the verb before made
  // the dictionary take it for the number counted, u (falta uno: en falta
  // un).
  if (left_out && host::EqualIgnoringCase(zungl.paltext(0), "uno")) {
    WriteCurrent("un");
    return SI;
  }
  // So is it after a verb that a weak pronoun or no before it marks as one
  // (nos falta uno para el equipo: ens falta un).
  if (host::EqualIgnoringCase(zungl.paltext(0), "uno") && !host::LineEndAfter(-1) && !host::LineEndAfter(-2)) {
    const std::string two_before = host::LCase(zungen::PalabraOri(-2));
    zungen::ByRef reading;
    if ((host::InList(two_before, kSpanishWeakPronouns) || two_before == "no") &&
        TrEsVb(host::LCase(zungen::PalabraOri(-1)), reading.a({"", 0, 0, 0, ""})) == SI) {
      WriteCurrent("un");
      return SI;
    }
  }
  return NO;
}

}  // namespace zuntrad
