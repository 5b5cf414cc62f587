// Rules for the Spanish conjunctions e, como and mientras.  Spanish writes
// "e" for "y" before the sound i, Catalan keeps "i"; "como" is also the
// first person of comer and, before a bare noun, the "com a" of a role
// (como profesor -> com a professor); "mientras" before a comma is the
// adverb mentrestant.
#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>

#include "host/constants.h"
#include "host/document.h"
#include "host/text.h"
#include "host/vbfunctions.h"
#include "host/zungl.h"
#include "zuncorr/letter_case.h"
#include "zuntrad/lists.h"
#include "zungen/cursor.h"
#include "zungen/frame.h"
#include "zuntrad/letter_names.h"
#include "zuntrad/lists.h"
#include "zuntrad/lookups_class.h"
#include "zuntrad/rule_edits.h"
#include "zuntrad/rules_particles.h"
#include "zuntrad/verb_predicates.h"

namespace zuntrad {
namespace {

using host::NO;
using host::SI;
using host::zungl;

// The Spanish word begins with the sound i: i, hi, í, hí (letter case counts).
bool BeginsWithI(std::string_view pal) {
  return pal.starts_with("i") || pal.starts_with("hi") || pal.starts_with("í") || pal.starts_with("hí");
}

bool NounAt(std::string_view pal, std::string_view before, std::string_view after) {
  return LowClass(TrPartSubsAdj(pal, before, after, 0)) == host::PART_SUBS;
}

// "tant" shortly before "como" makes the comparison tant ... com.
bool TantBefore() {
  return zungl.paldic(-1) == "tant" || zungl.paldic(-2) == "tant" || host::LowersTo(zungen::PalabraEnLista(-3), "tant");
}

// The Spanish words before "como" after which it is the verb: the negation
// and the adverbs of when (no como carne: no menjo carn; siempre como en
// casa: sempre menjo a casa).
constexpr std::string_view kBeforeTheVerb[] = {"ahora", "hoy",     "no",      "nunca",
                                               "siempre", "también", "tampoco", "ya"};
static_assert(std::ranges::is_sorted(kBeforeTheVerb));
// What the verb goes on with there: where, with whom, how much or how.
constexpr std::string_view kAfterTheVerb[] = {"bien", "con",  "demasiado", "en",   "fuera", "mal",
                                              "mucho", "nada", "poco",      "solo", "tarde"};
static_assert(std::ranges::is_sorted(kAfterTheVerb));

// How many words on the end of the sentence is sought.
constexpr long kSentenceReach = 30;

bool FiniteVerb(const std::string& word) {
  zungen::ByRef reading;
  if (!TrEsVb(word, reading.a({"", 0, 0, 0, ""}))) return false;
  const std::string person(reading.Unpack<5>()[0].TextOr());
  return !person.empty() && std::isdigit(static_cast<unsigned char>(person.back())) != 0;
}

// The sentence goes on from the word after the next to a full stop with no
// mark between and no verb: it has no verb but "como" (Como fruta todos los
// días.: Menjo fruita tots els dies.), where the role has its clause after
// it (Como profesor, no puedo; Como persona es muy buena).
bool NoOtherVerbToTheFullStop() {
  for (long k = 2; k < kSentenceReach; ++k) {
    if (host::LineEndAfter(k - 1)) return false;
    const std::string word = host::LCase(zungen::PalabraEnLista(k));
    if (word == ".") return true;
    if (word.empty() || std::ispunct(static_cast<unsigned char>(word[0])) != 0 || FiniteVerb(word)) return false;
  }
  return false;
}

// The marks after which a sentence opens (in byte order: the dashes are 0x96 and 0x97,
// the inverted marks 0xA1 and 0xBF).
constexpr std::string_view kSentenceOpeners[] = {"!", ".", "?", "–", "—", "¡", "¿"};
static_assert(std::ranges::is_sorted(kSentenceOpeners));

// The sentence opens at the word `k` places from the cursor, written with
// an initial capital as running text writes it (a message in small letters
// may be a piece of one: no como extensión de máquina).
bool OpensAt(long k) {
  if (zuncorr::VerMayuscula(zungl.paltext(k)) != host::TL_PRIMERAMAYUS) return false;
  const std::string before = zungen::Palabra(k - 1);
  return before.empty() || host::LineEndAfter(k - 1) || std::ranges::binary_search(kSentenceOpeners, before);
}

// The Spanish word `k` places from the cursor opens a noun phrase: an
// article, a possessive or a demonstrative.
bool DeterminerAt(long k) {
  const std::string word = host::LCase(k == 1 ? std::string(zungl.paltext(1)) : zungen::PalabraEnLista(k));
  return TrEsArtDet(word) || host::InList(word, kSpanishIndefiniteArticles) ||
         host::InList(word, kSpanishPossessives) || TrEsDemostrativo(word);
}
bool DeterminerNext() { return DeterminerAt(1); }

// The Spanish adverbs of the order of things that open a sentence before a
// comma and the clause of what is done then (Después, como algo: Després,
// menjo alguna cosa; Luego, como fruta).
constexpr std::string_view kAdverbsOfTheOrder[] = {"ahora", "antes", "después", "entonces", "hoy", "luego", "primero"};
static_assert(std::ranges::is_sorted(kAdverbsOfTheOrder));

// "como" is the first person of comer: after no or an adverb of when that
// opens the sentence, before what the verb goes on with, a noun or the end
// of the clause; after such an adverb of the order and a comma, before
// something (algo) or what the verb goes on with, or a noun or its
// determiner without another verb to the full stop; or opening the sentence itself before a noun
// without another verb to its full stop.
bool FirstPersonOfComer(bool noun_next) {
  const std::string& next = zungl.paltext(1);
  if (!host::LineEndAfter(-1) && host::InListLowered(zungen::PalabraOri(-1), kBeforeTheVerb))
    return OpensAt(-1) && (noun_next || std::ranges::binary_search(kAfterTheVerb, zungl.paldic(1)) ||
                           next.empty() || std::ranges::binary_search(kClauseEnds, std::string_view(next)));
  if (zungl.paltext(-1) == "," && !host::LineEndAfter(-2) && !host::LineEndAfter(0) &&
      host::InListLowered(zungen::PalabraOri(-2), kAdverbsOfTheOrder) && OpensAt(-2)) {
    // como mucho, como poco between commas: at most, at least.
    if (zungl.paltext(2) == ",") return false;
    return zungl.paldic(1) == "algo" || std::ranges::binary_search(kAfterTheVerb, zungl.paldic(1)) ||
           ((noun_next || DeterminerNext()) && NoOtherVerbToTheFullStop());
  }
  return OpensAt(0) && noun_next && NoOtherVerbToTheFullStop();
}

// The Spanish conjunctions after which "como" before a noun phrase or what
// the verb goes on with is the verb, which the conjunction "como" would not
// follow there (cuando como un tomate: quan menjo un tomàquet; si como
// pescado: si menjo peix; cuando como demasiado: quan menjo massa).
constexpr std::string_view kClausesOfTheVerb[] = {"cuando", "si"};
static_assert(std::ranges::is_sorted(kClausesOfTheVerb));

// The Spanish weak pronouns of an object before a verb of the first person
// (me lo como, te la como, nos lo comemos); se apart.
constexpr std::string_view kObjectPronouns[] = {"la", "las", "le", "les", "lo", "los", "me", "nos", "os", "te"};
static_assert(std::ranges::is_sorted(kObjectPronouns));
// Their Catalan forms apart, as the word before stands when it is still
// such a pronoun (not the one elided onto a verb: lo utiliza como: l'utilitza
// com a).
constexpr std::string_view kCatalanObjectPronouns[] = {"el", "els", "em", "ens", "et", "ho", "la",
                                                       "les", "li", "me", "te", "us", "vos"};
static_assert(std::ranges::is_sorted(kCatalanObjectPronouns));

// The conjunctions after which "como" opens a clause too (y como no
// llevaba paraguas: i com que no portava paraigua).
constexpr std::string_view kJoiningClauses[] = {"pero", "y"};
static_assert(std::ranges::is_sorted(kJoiningClauses));

// The Spanish weak pronouns that may stand between "como" (or its "no")
// and the verb of its clause (Como no me fiaba; Como se hacía tarde).
constexpr auto& kPronounsBeforeTheVerb = kSpanishWeakPronouns;
// The Spanish subjects and adverbs of when that may stand between "como"
// and the verb of its cause (Como nadie contestaba: Com que ningú
// contestava; Como ya era de noche: Com que ja era de nit; Como ayer
// llovía), in byte order (é after the small letters).  Not siempre, of
// the way one always does a thing (Como siempre hacía).
constexpr std::string_view kBeforeTheVerbOfACause[] = {"ayer",  "aún",      "ella",     "ellas",   "ellos",
                                                       "entonces", "nadie", "nosotros", "todavía", "tú",
                                                       "ya",    "yo",       "él"};
static_assert(std::ranges::is_sorted(kBeforeTheVerbOfACause));
// The Spanish verbs of saying, knowing, expecting or planning whose clause
// after "como" gives the manner, as that was said or known, not a cause
// (Como decía mi abuela: Com deia la meva àvia; Como suponía; Como estaba
// previsto: Com estava previst; Como solía hacer).
constexpr std::string_view kVerbsOfWhatWasSaid[] = {
    "acordar",  "advertir", "anticipar", "anunciar", "avisar",  "comentar", "contar",    "creer",
    "decir",    "esperar",  "establecer", "explicar", "imaginar", "indicar", "mencionar", "pensar",
    "planear",  "prever",   "programar", "prometer", "recordar", "saber",   "señalar",   "soler",
    "sospechar", "suponer", "temer"};
static_assert(std::ranges::is_sorted(kVerbsOfWhatWasSaid));
// The Spanish words after "era" or "es" that make the clause of "como" the
// way things go (Como era habitual, llegó tarde: Com era habitual).
constexpr std::string_view kWordsOfTheUsual[] = {"costumbre", "evidente", "habitual", "lógico", "natural",
                                                 "normal",    "obvio",    "previsible"};
static_assert(std::ranges::is_sorted(kWordsOfTheUsual));

// The Spanish word `k` places from the cursor read as a verb: its form's
// code (PII3, PART1) and its infinitive, empty where it is no verb.
struct VerbAt {
  std::string code, infinitive;
};
VerbAt ReadVerbAt(long k) {
  zungen::ByRef reading;
  if (!TrEsVb(host::LCase(zungen::PalabraEnLista(k)), reading.a({"", 0, 0, 0, ""}))) return {};
  const auto values = reading.Unpack<5>();
  return {host::UCase(values[0].TextOr()), std::string(values[4].TextOr())};
}

// "como" opens a clause of cause, com que: at the start of its sentence or
// after y or pero, before a negated finite verb, an imperfect or a
// pluperfect, its weak pronouns between (Como llovía mucho: Com que plovia
// molt; Como no me fiaba: Com que no em fiava; Como había llovido).  Not
// where the verb, or the participle after it, says what was said, known or
// planned (Como decía; Como estaba previsto: Com estava previst; Como era
// de esperar; Como era habitual), nor "no podía" (Como no podía ser de otra
// manera: Com no podia ser d'una altra manera), a comparison.
bool OpensACause() {
  if (host::LineEndAfter(0)) return false;
  const bool opens =
      OpensAt(0) || (!host::LineEndAfter(-1) && host::InListLowered(zungen::PalabraOri(-1), kJoiningClauses));
  if (!opens) return false;
  long at = 1;
  while (!host::LineEndAfter(at - 1) && host::InListLowered(zungen::PalabraEnLista(at), kBeforeTheVerbOfACause)) ++at;
  // A subject of a determiner and its noun (Como mi madre estaba enferma:
  // Com que la meva mare estava malalta), not a weak pronoun before its
  // verb (Como la quería).
  if (!host::LineEndAfter(at - 1) && !host::LineEndAfter(at) && DeterminerAt(at) &&
      !ReadVerbAt(at + 1).code.starts_with("PII"))
    at += 2;
  const bool negated = !host::LineEndAfter(at - 1) && host::LowersTo(zungen::PalabraEnLista(at), "no");
  if (negated) ++at;
  while (!host::LineEndAfter(at - 1) && host::InListLowered(zungen::PalabraEnLista(at), kPronounsBeforeTheVerb)) ++at;
  if (host::LineEndAfter(at - 1)) return false;
  const std::string verb = host::LCase(zungen::PalabraEnLista(at));
  if (negated) return FiniteVerb(verb) && !verb.starts_with("pod");
  const VerbAt read = ReadVerbAt(at);
  if (!read.code.starts_with("PII") || std::ranges::binary_search(kVerbsOfWhatWasSaid, read.infinitive)) return false;
  if (host::LineEndAfter(at)) return true;
  const std::string after = host::LCase(zungen::PalabraEnLista(at + 1));
  if (std::ranges::binary_search(kWordsOfTheUsual, after)) return false;
  // de before an infinitive says what was to be expected (Como era de
  // esperar); before a noun, when (Como ya era de noche: Com que ja era de nit).
  if (after == "de") return !host::LineEndAfter(at + 1) && !ReadVerbAt(at + 2).code.starts_with(host::VB_INF);
  const VerbAt participle = ReadVerbAt(at + 1);
  return !participle.code.starts_with(host::VB_PRT) ||
         !std::ranges::binary_search(kVerbsOfWhatWasSaid, participle.infinitive);
}

}  // namespace

bool TrReE() {
  if (EsNombreDeLetra()) return SI;
  if (BeginsWithI(zungl.paldic(1)) || (zungl.paltext(1) == "," && BeginsWithI(zungl.paldic(2)))) WriteCurrent("i");
  return SI;
}

bool TrReComo() {
  // jo como, jo també como: the verb comer, menjo in the central forms and
  // menge in the Valencian ones; so after a weak pronoun of its object,
  // which "como" the conjunction never follows (me lo como: me'l menjo).
  const bool after_pronoun = !host::LineEndAfter(-1) &&
                             host::InListLowered(zungen::PalabraOri(-1), kObjectPronouns) &&
                             host::InListLowered(zungl.paldic(-1), kCatalanObjectPronouns);
  if (zungl.paldic(-1) == "jo" || after_pronoun ||
      (zungl.paldic(-2) == "jo" && TrPartVal(zungl.paldic(-1), 0).part == host::PART_ADV)) {
    WriteCurrent(zungl.modalitat == "c" ? "menjo" : "menge");
    return SI;
  }
  const bool noun_next = NounAt(zungl.paldic(1), zungl.paldic(0), zungl.paldic(2)) ||
                         (TrPart(zungl.paldic(1), 0).part == host::PART_ADJ &&
                          NounAt(zungl.paldic(2), zungl.paldic(1), zungen::Palabra(3)));
  const bool after_clause_opener =
      !host::LineEndAfter(-1) && host::InListLowered(zungen::PalabraOri(-1), kClausesOfTheVerb);
  const bool goes_on_as_the_verb =
      noun_next || DeterminerNext() || std::ranges::binary_search(kAfterTheVerb, zungl.paldic(1));
  if (!TantBefore() && ((after_clause_opener && goes_on_as_the_verb) || FirstPersonOfComer(noun_next))) {
    WriteCurrent(zungl.modalitat == "c" ? "menjo" : "menge");
    return SI;
  }
  if (OpensACause()) {
    WriteCurrent("com");
    InsertAfter("que", host::TL_TODOMINUS);
    zungen::DamePalabra(1);
    return SI;
  }
  WriteCurrent("com");
  if (noun_next && !TantBefore()) {
    // "a" after Como in small letters, after COMO in capitals.
    const int tl = zungl.infcomplact.tipoletra == host::TL_PRIMERAMAYUS ? host::TL_TODOMINUS
                                                                         : zungl.infcomplact.tipoletra;
    InsertAfter("a", tl);
    zungen::DamePalabra(1);
  }
  return SI;
}

bool TrReMientras() {
  if (zungl.paltext(1) != ",") return NO;
  WriteCurrent("mentrestant");
  return SI;
}

}  // namespace zuntrad
