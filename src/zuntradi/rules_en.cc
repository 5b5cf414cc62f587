// The word en: the preposition, which Spanish writes alike; "al" before an
// infinitive (en arribar: al llegar); the weak pronoun, which Spanish does
// without, before any other verb form (en vull: quiero), and with the
// article of the noun after that verb turned into the possessive (en té la
// clau: tiene su llave); before a verb whose complement takes "de", that
// complement written out after the verb (en parla: habla de ello).  The
// full form ne, which Valencian writes before the verb too, is that weak
// pronoun (ne vull dos: quiero dos).
#include <algorithm>
#include <iterator>
#include <string>
#include <string_view>

#include "host/constants.h"
#include "host/text.h"
#include "host/vbfunctions.h"
#include "host/wordlist.h"
#include "host/zungl.h"
#include "zuncorr/letter_case.h"
#include "zuncorr/window.h"
#include "zungen/cursor.h"
#include "zuntrad/lists.h"
#include "zuntrad/verb_types.h"
#include "zuntradi/elision.h"
#include "zuntradi/rule_context.h"
#include "zuntradi/rules_homographs.h"
#include "zuntradi/rules.h"
#include "zuntradi/tradmeci.h"

namespace zuntradi {
namespace {

using host::NO;
using host::SI;
using host::zungl;

constexpr std::string_view kPlurals[] = {"els", "les"};

// The words that make "en" the preposition: a noun or an adjective, and a
// determiner, also where it spells a verb form (en cap cas: en ningún
// caso, not the present of cabre).
bool PrepositionObject(int part) {
  const int low = part & 255;
  return low == host::PART_SUBS || low == host::PART_SUBSADJ || low == host::PART_ADJ || IsDeterminer(part);
}

bool IsParticiple(std::string_view persona) { return persona.starts_with("PART"); }

// A finite form of the first person or of the second plural (porto, tenim,
// voleu), which no noun after the preposition spells but by chance (porto,
// the wine): en before it is the weak pronoun (ja en porto una: ya llevo
// una).  The imperative, whose forms meet the subjunctive's, is left out.
bool FirstPersonForm(const VerbReading& verb) {
  if (!verb.verb || verb.persona.size() != 4 || verb.persona.starts_with("IMP")) return false;
  const char person = verb.persona.back();
  return person == '1' || person == '4' || person == '5';
}

// The possessive in the number of the article it replaces.
std::string_view Possessive(std::string_view article) {
  const std::string lower = host::LCase(article);
  return lower == kPlurals[0] || lower == kPlurals[1] ? "sus" : "su";
}

// The Catalan words of how well one speaks of someone, and the degrees
// before them, with their Spanish.
struct Rendering {
  std::string_view catalan, spanish;
};
constexpr Rendering kJudgements[] = {{"bé", "bien"}, {"malament", "mal"}};
static_assert(std::ranges::is_sorted(kJudgements, {}, &Rendering::catalan));
constexpr Rendering kDegrees[] = {{"força", "bastante"}, {"massa", "demasiado"}, {"molt", "muy"}, {"tan", "tan"}};
static_assert(std::ranges::is_sorted(kDegrees, {}, &Rendering::catalan));

const Rendering* FindRendering(const auto& table, const std::string& word) {
  const auto row = std::ranges::lower_bound(table, std::string_view(word), {}, &Rendering::catalan);
  return row != std::end(table) && row->catalan == word ? &*row : nullptr;
}

// After parlar, just translated at the cursor, how well one speaks, a
// degree before it or not: en stands for the one spoken of, whom Spanish
// names after that judgement (en parlava molt bé: hablaba muy bien de él),
// in the gender of that person.
// The words of the judgement are written here, the cursor on the last; a
// complement with de after them is the one en doubles, and nothing is done.
bool SpokenWellOrIllOf() {
  long at = 1;
  const Rendering* degree = FindRendering(kDegrees, host::LCase(zungen::PalabraEnLista(1)));
  if (degree != nullptr) at = 2;
  const Rendering* judgement = FindRendering(kJudgements, host::LCase(zungen::PalabraEnLista(at)));
  if (judgement == nullptr || OpensDe(host::LCase(zungen::PalabraEnLista(at + 1)))) return false;
  // The one spoken of is the one named before, past the speaker (la Maria
  // és amable i en Pere en parla bé: habla bien de ella); else the masculine.
  const bool feminine = FeminineAntecedent();
  if (degree != nullptr) {
    zungen::DamePalabra(1);
    zuncorr::CoInfCompl();
    WriteInCase(degree->spanish, zungl.infcomplact.tipoletra);
  }
  zungen::DamePalabra(1);
  zuncorr::CoInfCompl();
  WriteInCase(std::string(judgement->spanish) + (feminine ? " de ella" : " de él"), zungl.infcomplact.tipoletra);
  return true;
}

// The weak pronouns of a person written apart before en (ens en dona, us
// en porto).
constexpr std::string_view kPersonsBeforeEn[] = {"ens", "us", "vos"};
static_assert(std::ranges::is_sorted(kPersonsBeforeEn));

// The Catalan verbs whose complement takes en before an infinitive, as the
// Spanish one does (insisteix en venir: insiste en venir; no dubte en
// preguntar: no dude en preguntar; consisteix en pintar: consiste en
// pintar), where en is no clause of time (al llegar).
constexpr std::string_view kVerbsTakingEn[] = {"confiar", "consistir", "dubtar",    "entestar", "esforçar",
                                               "insistir", "obstinar", "persistir", "vacil·lar"};
static_assert(std::ranges::is_sorted(kVerbsTakingEn));

// The Catalan verbs of coming or going away from a place, whose en is that
// place, which Spanish leaves unsaid (ningú no en va sortir content: nadie
// salió contento; en vinc ara: vengo ahora), not a complement of de ello.
constexpr std::string_view kComingFromVerbs[] = {"fugir", "sortir", "tornar", "venir"};
static_assert(std::ranges::is_sorted(kComingFromVerbs));
// The Catalan verbs of taking a thing out of a place, whose en is that
// place too: the article of the thing taken stays (quan en traieu el pastís:
// cuando saquéis el pastel, not su pastel).
constexpr std::string_view kTakingOutVerbs[] = {"extreure", "retirar", "traure", "treure"};
static_assert(std::ranges::is_sorted(kTakingOutVerbs));

// The verb form `verb` is of a verb whose direct object is a person
// (informar, acusar), which en's complement with de goes with (en va
// informar el director: informó de ello al director).
bool ObjectIsAPerson(std::string_view verb) {
  return zuntrad::TrVerTipoVbCas(verb, 0, "", "", "", host::NO, host::VB_GR1_MASK, host::VB_GR1 * host::VB_OP1,
                                 host::TIPOVB_NORMAL) == host::SI;
}

// The Catalan verbs whose complement takes de and that take no direct
// object: a noun phrase after them is their subject (en parla la gent:
// habla de ello la gente; en depèn el resultat).
constexpr std::string_view kNoObjectVerbs[] = {"dependre", "gaudir", "morir", "parlar", "viure", "xerrar"};
static_assert(std::ranges::is_sorted(kNoObjectVerbs));

// The persons of the verb no noun phrase is the subject of.
constexpr std::string_view kPersonsOfNoNoun = "1245";

// The noun phrase whose determiner is `determiner`, right after a verb of
// the person code `persona`, is no subject of that verb, but its object: a
// verb of the first or second person, or of the third and a determiner of
// the other number (la consellera en va defensar les xifres; els diputats
// en van votar el text).  A determiner of the plural ends in s.
bool ObjectOfThePerson(std::string_view persona, std::string_view determiner) {
  if (persona.empty()) return false;
  const char person = persona.back();
  const bool plural = determiner.ends_with('s');
  return kPersonsOfNoNoun.find(person) != std::string_view::npos || (person == '3' && plural) ||
         (person == '6' && !plural);
}

// The word before en, of the Catalan text, is a noun, a name or a subject
// pronoun: the subject, which leaves the noun phrase after the verb its
// object (ella en va oblidar el nom: olvidó su nombre).
bool SubjectBeforeEn() {
  const std::string before = host::LCase(zungen::PalabraOri(-1));
  if (before.empty()) return false;
  if (host::InList(before, kCatalanSubjectPronouns)) return true;
  const int part = CatalanClass(before) & 255;
  return part == host::PART_SUBS || part == host::PART_NOMPR;
}

// A determiner and a noun at `k` places from the cursor, the noun no noun
// of time, which says when and is no object (en va parlar la setmana
// passada: habló de ello la semana pasada).
bool ArticleAndNounAt(long k) {
  const std::string noun = host::LCase(zungen::PalabraEnLista(k + 1));
  return zuntrad::TrEsArtDetVal(host::LCase(zungen::PalabraEnLista(k))) &&
         (CatalanClass(noun) & 255) == host::PART_SUBS && !IsWhenNoun(noun);
}

}  // namespace

bool EnIsOfTheObjectAfter(long at_verb, std::string_view persona) {
  if (!ArticleAndNounAt(at_verb + 1)) return false;
  const std::string determiner = host::LCase(zungen::PalabraEnLista(at_verb + 1));
  if (!ObjectOfThePerson(persona, determiner) && !SubjectBeforeEn()) return false;
  return !ObjectIsAPerson(zungl.paldic(at_verb)) &&
         !host::InList(CatalanVerb(zungl.paldic(at_verb)).infinitive, kNoObjectVerbs);
}

namespace {

// The weak pronoun en before the finite verb after it, which Spanish does
// without: the word goes, its letter case passed on; a complement with de
// that it stands for is written after the verb, and an article after the
// verb becomes the possessive.
bool WeakPronounEn() {
  // In the periphrastic past the infinitive after the auxiliary is the verb
  // (en va parlar: habló de ello).
  const bool periphrastic = PeriphrasticPastAt(1);
  const long at_verb = periphrastic ? 2 : 1;
  const std::string infinitive = CatalanVerb(zungl.paldic(at_verb)).infinitive;
  const std::string persona =
      periphrastic ? std::string(PeriphrasticPerson(zungl.paldic(1))) : CatalanVerb(zungl.paldic(1)).persona;
  const bool from_a_place = host::InList(infinitive, kComingFromVerbs) || host::InList(infinitive, kTakingOutVerbs);
  const bool article_and_noun = ArticleAndNounAt(at_verb + 1) && !from_a_place;
  const bool of_it = GovernsDe(zungl.paldic(at_verb)) && !host::InList(infinitive, kComingFromVerbs) &&
                     !EnIsOfTheObjectAfter(at_verb, persona);
  const bool speaks = infinitive == "parlar";
  const int tipoletra = zungl.infcomplact.tipoletra;
  NotePartitiveDropped();
  zungen::ModificaPalabra("", host::MODO_BORRAR);
  PassCapitalOn(tipoletra);
  if (of_it) {
    // The complement with "de" that en stands for follows the verb,
    // translated here (no en parleu: no habléis de ello).
    zungen::DamePalabra(0);
    zuncorr::CoInfCompl();
    if (periphrastic) TriReVaigEtc();  // the auxiliary and the infinitive become one simple past
    TradMeci(host::VBMissingArgument, true);
    zungen::DamePalabra(0);
    if (speaks && SpokenWellOrIllOf()) return SI;
    const std::string verb = zungl.paltext(0);
    WriteInCase(verb + " " + std::string(kOfIt), zuncorr::VerMayuscula(verb));
    return SI;
  }
  if (article_and_noun) {
    // The verb is translated here, so that the article after it can be
    // written; the driver takes the noun next.
    zungen::DamePalabra(0);
    zuncorr::CoInfCompl();
    if (periphrastic) TriReVaigEtc();
    TradMeci(host::VBMissingArgument, true);
    zungen::DamePalabra(1);
    zuncorr::CoInfCompl();
    WriteInCase(Possessive(zungl.paltext(0)), zungl.infcomplact.tipoletra);
    return SI;
  }
  // The driver translates the verb next: the cursor stands on the word
  // before it, or before the first word when "en" began the text.
  if (!zungen::DamePalabra(-1)) host::lspals.ipa = -1;
  return SI;
}

}  // namespace

bool TriReEn() {
  if (TriReArticuloPersonal()) return SI;  // d'en Joan: de Joan
  const VerbReading verb = CatalanVerb(zungl.paldic(1));
  // After ens, us or vos, the weak pronoun of a person, en is the weak
  // pronoun too, before a verb that spells a noun or a number as well (ens
  // en porta: nos trae, not nos en puerta; us en deu: os debe).
  const bool after_person = verb.verb && host::InListLowered(zungen::PalabraOri(-1), kPersonsBeforeEn);
  // So is it after no, before a finite verb that spells a noun too, but a
  // number (no en falta cap: no falta ninguno, not no en falta; no en deu
  // minuts: no en diez minutos).
  const bool negated = verb.verb && !host::IsNonFinitePerson(verb.persona) &&
                       host::EqualIgnoringCase(zungen::PalabraOri(-1), "no") && !HomographNumeralCounts(1);
  if (!after_person && !negated && PrepositionObject(CatalanClass(zungl.paldic(1))) && !FirstPersonForm(verb))
    return SI;  // en casa, en general
  if (!after_person && HomographNumeralCounts(1)) return SI;  // en deu minuts: en diez minutos, not debe
  if (!verb.verb) return SI;
  if (verb.persona == "INF") {
    if (host::InList(CatalanVerb(host::LCase(zungen::PalabraOri(-1))).infinitive, kVerbsTakingEn))
      return SI;
    WriteInCase("al", zungl.infcomplact.tipoletra);
    return SI;
  }
  if (verb.persona == "GER" || IsParticiple(verb.persona)) return SI;
  return WeakPronounEn();
}

bool TriReNe() {
  // ne is no preposition: before any finite verb it is the weak pronoun,
  // whatever else the verb's spelling reads as (ne vol dos: quiere dos).
  const VerbReading verb = CatalanVerb(zungl.paldic(1));
  if (!verb.verb || verb.persona == "INF" || verb.persona == "GER" || IsParticiple(verb.persona)) return NO;
  return WeakPronounEn();
}

}  // namespace zuntradi
