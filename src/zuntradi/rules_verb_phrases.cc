// Catalan verbs that Spanish renders by another verb or a verb phrase:
// esdevenir (pasar a ser, tener lugar), recordar (acordarse), engegar
// (poner en marcha), picar de mans (aplaudir), agafar of the rain and of
// an illness (pillar, coger), fer of a gesture (dar un beso), tornar with an object (devolver), dir-se of a
// name (llamarse), reeixir a and an infinitive (lograr).
//
// engegar and picar with attached pronouns (engegar-lo) are left to
// ordinary translation, which keeps the pronoun, and so is recordar unless
// its own reflexive pronoun is attached (recorda't: acuérdate); so is a
// verb whose Spanish verb has no form for the person.
#include <algorithm>
#include <cctype>
#include <span>
#include <string>
#include <string_view>

#include "host/constants.h"
#include "host/document.h"
#include "host/text.h"
#include "host/vbfunctions.h"
#include "host/zungl.h"
#include "zuncorr/letter_case.h"
#include "zuncorr/rule_words.h"
#include "zuncorr/verb_analysis.h"
#include "zuncorr/window.h"
#include "zungen/cursor.h"
#include "zungen/frame.h"
#include "zuntrad/accents.h"
#include "zuntrad/lists.h"
#include "zuntrad/lookups_class.h"
#include "zuntrad/rules_numbers.h"
#include "zuntradi/doubtful_words.h"
#include "zuntradi/enclitics.h"
#include "zuntradi/rule_context.h"
#include "zuntradi/rules.h"
#include "zuntradi/rules_senses.h"
#include "zuntradi/rules_verbs.h"
#include "zuntradi/verb_readings.h"
#include "zuntradi/verb_person.h"

namespace zuntradi {
namespace {

using host::NO;
using host::SI;
using host::zungl;

// The Spanish reflexive pronouns, which the words before the verb already
// are (s'esdevé: se; em recordo: me).
constexpr std::string_view kReflexivePronouns[] = {"me", "nos", "os", "se", "te"};
static_assert(std::ranges::is_sorted(kReflexivePronouns));

// The word before is a reflexive pronoun: esdevenir-se and recordar-se.  (A
// weak pronoun of another person is an object: li recorda is le recuerda.)
bool AfterWeakPronoun() {
  return host::InListLowered(zungl.paldic(-1), kReflexivePronouns);
}

// `text` over the current word in the letter case `infcomplact` holds.
void WriteCurrent(std::string_view text) {
  zuncorr::ModiPalabra(zuncorr::PonMayuscula(text, zungl.infcomplact.tipoletra), host::MODO_MODIFICAR);
}

// `text` after the current word, in capitals after a verb in capitals (a
// first capital stays on the verb: Esdevé: Pasa a ser); the cursor moves
// onto it.
void WriteAfter(std::string_view text) {
  const bool capitals = zungl.infcomplact.tipoletra == host::TL_TODOMAYUS;
  zuncorr::ModiPalabra(capitals ? host::UCase(text) : std::string(text), host::MODO_INSERTAR);
  zungen::DamePalabra(1);
}

// The Spanish reflexive pronoun of each person digit, which dir-se takes.
struct Reflexive {
  char digit;
  std::string_view pronoun;
};
constexpr Reflexive kReflexives[] = {{'1', "me"}, {'2', "te"}, {'3', "se"}, {'4', "nos"}, {'5', "os"}, {'6', "se"}};

// The word before the cursor is the reflexive pronoun of the person
// `digit`.
bool OwnReflexiveBefore(char digit) {
  const std::string before = host::LCase(zungl.paldic(-1));
  return std::ranges::any_of(kReflexives, [&](const Reflexive& r) { return r.digit == digit && r.pronoun == before; });
}

// The participle at the cursor follows haber and the reflexive pronoun of
// haber's own person before it (s'han portat: se han; t'has portat: te has).
bool OwnReflexiveBeforeHaber() {
  const VerbReading haber = SpanishVerb(host::LCase(zungl.paldic(-1)));
  if (haber.infinitive != "haber" || haber.persona.empty()) return false;
  const std::string pronoun = host::LCase(zungl.paldic(-2));
  const char digit = haber.persona.back();
  return std::ranges::any_of(kReflexives, [&](const Reflexive& r) { return r.digit == digit && r.pronoun == pronoun; });
}

// recordar-se in a compound tense, the participle at the cursor: its
// pronouns stand before haber, one of haber's own person (me n'he recordat:
// me he acordado; t'has recordat de tot: te has acordado de todo), or se
// before "de" or with en (se n'ha recordat: se ha acordado; but s'ha
// recordat la data: se ha recordado la fecha).
bool RemembersInACompoundTense() {
  const VerbReading haber = SpanishVerb(host::LCase(zungl.paldic(-1)));
  if (haber.infinitive != "haber" || haber.persona.empty()) return false;
  const std::string pronoun = host::LCase(zungl.paldic(-2));
  const char digit = haber.persona.back();
  if (pronoun != "se") {
    return std::ranges::any_of(kReflexives,
                               [&](const Reflexive& r) { return r.digit == digit && r.pronoun == pronoun; });
  }
  const std::string haver = host::LCase(zungen::PalabraOri(-1));
  return zungl.paldic(1) == "de" || haver.starts_with("n'") || host::LCase(zungen::PalabraOri(-2)).ends_with("'n");
}

// recordar-se: after me, te, nos, os of the verb's own person, and after se
// before "de" or written with en, which stands for that de (es recorda de
// tu: se acuerda de ti; se'n recorda: se acuerda); se alone is as often the
// passive (es recordaran: se recordarán).  A pronoun of another person is
// the one reminded (et recordo que: te recuerdo que).
bool Remembers(std::string_view person) {
  if (person.starts_with("PART")) return RemembersInACompoundTense();
  if (!AfterWeakPronoun()) return false;
  if (!person.empty() && std::isdigit(static_cast<unsigned char>(person.back())) && !OwnReflexiveBefore(person.back()))
    return false;
  return !host::EqualIgnoringCase(zungl.paldic(-1), "se") || zungl.paldic(1) == "de" ||
         host::LCase(zungen::PalabraOri(-1)).ends_with("'n");
}

// tornar with an object pronoun before it gives something back, devolver
// (te'l tornaré: te lo devolveré; li vaig tornar els diners: le devolví el
// dinero; me l'ha tornat: me lo ha devuelto), and so it does with one
// attached after it (torna'l: devuélvelo;
// torna'm el llibre: devuélveme el libro); without one it comes back,
// volver, the dictionary's verb.  The
// words before are Spanish already.  An accusative pronoun before it is the
// object; a dative alone only before a noun phrase (em torna boig: me
// vuelve loco).  Not before "a", whose infinitive the pronoun may belong to
// (et tornaré a trucar: te volveré a llamar), nor for the pronoun of the
// subject's own person or se (em torno, es torna: me vuelvo, se vuelve).
constexpr std::string_view kAccusatives[] = {"la", "las", "lo", "los"};
constexpr std::string_view kDatives[] = {"le", "les", "me", "nos", "os", "te"};
static_assert(std::ranges::is_sorted(kAccusatives) && std::ranges::is_sorted(kDatives));

// The Spanish pronouns of the first and second persons, and the person
// digit of each.
struct PersonalPronoun {
  std::string_view pronoun;
  char digit;
};
constexpr PersonalPronoun kPersonalPronouns[] = {{"me", '1'}, {"nos", '4'}, {"os", '5'}, {"te", '2'}};
static_assert(std::ranges::is_sorted(kPersonalPronouns, {}, &PersonalPronoun::pronoun));

// The pronoun `before` is of the person `digit`: the subject's own.
bool OwnPerson(std::string_view before, char digit) {
  const auto it = std::ranges::lower_bound(kPersonalPronouns, before, {}, &PersonalPronoun::pronoun);
  return it != std::end(kPersonalPronouns) && it->pronoun == before && it->digit == digit;
}

// The Spanish weak pronouns as a group written against a verb holds them,
// the longer first where one begins another (melo: me, lo).
constexpr std::string_view kGroupPronouns[] = {"las", "les", "los", "nos", "la", "le", "lo", "me", "os", "se", "te"};

// "a" and an infinitive after tornar: tornar a says doing again, and the
// pronouns belong to the infinitive (torna-ho a provar: vuelve a probarlo;
// et tornaré a trucar: te volveré a llamar); "a" before a place is where a
// thing is given back to (torna'l a la biblioteca: devuélvelo a la
// biblioteca).
bool AgainAfter() {
  if (!host::EqualIgnoringCase(zungl.paldic(1), "a")) return false;
  const std::string after = host::LCase(zungl.paltext(2));
  return CatalanVerb(after.substr(0, after.find_first_of("-'"))).persona == host::VB_INF;
}

// The tenses whose first person singular spells no third (tornaré,
// torno, torní; not tornava, the first and the third).
constexpr std::string_view kTensesOfOnePerson[] = {"FS", "PPS", "PRI"};
static_assert(std::ranges::is_sorted(kTensesOfOnePerson));

// A noun phrase opens after tornar at the cursor: a determiner, or a noun
// written with its elided article (li tornarem l'import: le devolveremos el
// importe).
bool ObjectOpensAhead() {
  return IsDeterminer(CatalanWord(1).part) || host::LCase(zungl.paltext(1)).starts_with("l'");
}

// Whether the Spanish pronouns `pronouns` that tornar carries attached (a
// group written as one word: melo) make it give something back: an
// accusative among them (torna'l: devuélvelo), or a dative alone of another
// person than the subject's (`digit`) before a noun phrase (torna'm el
// llibre: devuélveme el libro; but torna't: vuélvete).  Not before "a" and
// an infinitive (AgainAfter).
bool PronounsGiveBack(std::string_view pronouns, char digit) {
  if (AgainAfter()) return false;
  std::string_view first;
  for (std::string_view rest = pronouns; !rest.empty();) {
    const auto it = std::ranges::find_if(kGroupPronouns, [&](std::string_view p) { return rest.starts_with(p); });
    if (it == std::end(kGroupPronouns)) return false;
    if (std::ranges::binary_search(kAccusatives, *it)) return true;
    if (first.empty()) first = *it;
    rest.remove_prefix(it->size());
  }
  if (!std::ranges::binary_search(kDatives, first) || OwnPerson(first, digit)) return false;
  return ObjectOpensAhead();
}

// The Spanish verbs that rule an infinitive and take its weak pronouns
// before them (te lo puedo devolver; lo debes devolver; me lo quieres
// traer), and tener of tener que.
constexpr std::string_view kRulingVerbs[] = {"deber", "poder", "querer", "saber", "soler"};
static_assert(std::ranges::is_sorted(kRulingVerbs));
constexpr std::string_view kTener = "tener";
constexpr std::string_view kQue = "que";

// Where the weak pronouns of an infinitive ruled by such a verb stand.
struct PronounsBeforeVerbs {
  long at = 0;     // the place of the nearest one, from the cursor; 0: no ruling verb
  char digit = 0;  // the person digit of the ruling verb's subject
};

// The infinitive at the cursor, of the Catalan person `person`, after a
// ruling verb (te lo puedo devolver; se lo tengo que devolver; me lo he
// podido traer): where its pronouns stand, before that verb, and the
// person of that verb.  The words before are Spanish already.
PronounsBeforeVerbs PronounsBeforeRulingVerb(std::string_view person) {
  if (person != host::VB_INF) return {};
  const auto reading = [](long k) { return SpanishVerb(host::LCase(zungen::PalabraEnLista(k))); };
  long at = -2;
  VerbReading ruling = reading(-1);
  if (host::LCase(zungen::PalabraEnLista(-1)) == kQue) {
    ruling = reading(-2);
    if (ruling.infinitive != kTener) return {};
    at = -3;
  } else if (!std::ranges::binary_search(kRulingVerbs, std::string_view(ruling.infinitive))) {
    return {};
  }
  // A participle of the ruling verb has the pronouns before its haber (me
  // lo he podido traer).
  if (ruling.persona.starts_with("PART")) {
    ruling = reading(at);
    if (ruling.infinitive != "haber") return {};
    --at;
  }
  if (host::IsNonFinitePerson(ruling.persona) || ruling.persona.empty()) return {};
  return {at, ruling.persona.back()};
}

// The Catalan words of a noun phrase after tornar that says when, or how
// many times, it comes back (tornar el dilluns: volver el lunes; tornar
// una altra vegada, el mateix dia).
constexpr std::string_view kWhenWords[] = {
    "altra",    "altre",    "any",     "cap",      "cop",      "dia",       "dijous",  "dilluns",
    "dimarts",  "dimecres", "dissabte", "diumenge", "divendres", "endemà",  "estiu",   "hivern",  "mateix",
    "mateixa",  "matí",     "mes",     "migdia",   "nit",      "primavera", "setmana", "tarda",
    "tardor",   "vegada",   "vesprada", "vespre"};
static_assert(std::ranges::is_sorted(kWhenWords));

// The Catalan words of degree that grade an adverb after them as well as
// count a noun (molt tard, massa aviat; molts llibres).
constexpr std::string_view kDegrees[] = {"bastant", "massa", "menys", "molt", "més", "prou", "tan"};
static_assert(std::ranges::is_sorted(kDegrees));

// A word of degree after the cursor grades the adverb after it, no object
// (vam tornar molt tard: volvimos muy tarde).
bool DegreeOfAnAdverbAhead() {
  if (host::LineEndAfter(0) || host::LineEndAfter(1) || !host::InListLowered(zungl.paltext(1), kDegrees)) return false;
  return (CatalanWord(2).part & 255) == host::PART_ADV;
}

// The infinitive of tornar before a determiner opens its object: what it
// gives back (he de tornar els llibres: debo devolver los libros; vaig anar
// a tornar uns llibres: a devolver unos libros).  A finite form may have
// its subject after it (va tornar la calma: volvió la calma), and a noun
// phrase of time says when one comes back.
bool InfinitiveBeforeItsObject(const std::string& person) {
  if (person != host::VB_INF || host::LineEndAfter(0) || !IsDeterminer(CatalanWord(1).part)) return false;
  if (DegreeOfAnAdverbAhead()) return false;
  for (long k = 1; k <= 3; ++k) {
    if (host::LineEndAfter(k - 1)) break;
    if (host::InListLowered(zungen::PalabraEnLista(k), kWhenWords)) return false;
  }
  return true;
}

// The Catalan words of a noun phrase that says who comes back or in how
// long, not what is given back (vam tornar tots: volvimos todos; van tornar
// els dos: volvieron los dos; tornaré d'aquí a una estona; tornaré una mica
// més tard).
constexpr std::string_view kWhoComesBack[] = {"dos", "estona", "mica", "moment", "quatre", "totes", "tots", "tres"};
static_assert(std::ranges::is_sorted(kWhoComesBack));

// The Catalan nouns of what comes back by itself, the subject of tornar
// after it (torna la calma: vuelve la calma; torna la pluja), and of the
// eyes that one turns (torna la vista enrere: vuelve la vista atrás), not a
// thing given back.
constexpr std::string_view kComesBackByItself[] = {"alegria", "calma", "calor",  "confiança", "esperança",
                                                   "fred",    "llum",  "mirada", "normalitat", "pau",
                                                   "pluja",   "silenci", "sol",  "tranquil·litat", "vista"};
static_assert(std::ranges::is_sorted(kComesBackByItself));

// The Catalan words that may stand between a subject and its verb (ell no
// torna; ella sempre torna).
constexpr std::string_view kBetweenSubjectAndVerb[] = {"mai", "no", "sempre", "també"};
static_assert(std::ranges::is_sorted(kBetweenSubjectAndVerb));

// The verb at the cursor has its subject before it: a subject pronoun (ell
// torna el llibre: él devuelve el libro) or a noun phrase of a determiner and
// a noun or a first name opening the sentence (el nen torna el llibre; la
// Maria torna el llibre), past the words of kBetweenSubjectAndVerb.
bool SubjectBefore() {
  long k = -1;
  while (k > -3 && host::InListLowered(zungen::PalabraOri(k), kBetweenSubjectAndVerb)) --k;
  if (host::LineEndAfter(k)) return false;
  if (SubjectPronounPerson(host::LCase(zungen::PalabraEnLista(k))) != 0) return true;
  // The article of a first name may be gone already (la Maria: María).
  const bool name = CapitalisedFirstName(zungen::PalabraOri(k));
  if (name && OpensSentenceAt(k)) return true;
  const std::string word = host::LCase(zungen::PalabraOri(k));
  // The elided article is written with its noun (l'eina torna el codi: la
  // herramienta devuelve el código).
  if (word.starts_with("l'")) {
    const int noun = zuntrad::TrPart(word.substr(2), 0).part & 255;
    return (noun == host::PART_SUBS || noun == host::PART_SUBSADJ) && OpensSentenceAt(k);
  }
  const int noun = zuntrad::TrPart(word, 0).part & 255;
  if (noun != host::PART_SUBS && noun != host::PART_SUBSADJ && !name) return false;
  const std::string determiner = host::LCase(zungen::PalabraOri(k - 1));
  return !host::LineEndAfter(k - 1) && IsDeterminer(zuntrad::TrPart(determiner, 0).part) && OpensSentenceAt(k - 1);
}

// The Catalan nouns of what is only ever given back, never the subject that
// comes back (que tornin els diners: que devuelvan el dinero; que torni la
// clau: que devuelva la llave; les entrades que es tornin: las entradas que
// se devuelvan).
constexpr std::string_view kOnlyGivenBack[] = {"clau",    "claus",    "diners",  "entrada", "entrades",
                                               "import",  "imports",  "llibre",  "llibres", "producte",
                                               "productes", "tiquet", "tiquets"};
static_assert(std::ranges::is_sorted(kOnlyGivenBack));

// The Catalan nouns of one person who comes home, the subject after a form
// of tornar that spells the first and the third person alike (quan torni la
// mare: cuando vuelva la madre; fins que torne el pare: hasta que vuelva el
// padre), not one given back.
constexpr std::string_view kWhoComesHome[] = {"amic",   "amiga",   "avi",     "cosina", "cosí",  "dona",  "fill",
                                              "filla",  "germana", "germà",   "gos",    "home",  "iaia",  "iaio",
                                              "mare",   "marit",   "nen",     "nena",   "net",   "neta",  "oncle",
                                              "padrina", "padrí",  "pare",    "sogra",  "sogre", "tia",   "xiquet",
                                              "xiqueta", "àvia"};
static_assert(std::ranges::is_sorted(kWhoComesHome));

// The noun phrase after the verb at the cursor names one of `nouns`.
bool NounAhead(std::span<const std::string_view> nouns) {
  for (long k = 1; k <= 3; ++k) {
    if (host::LineEndAfter(k - 1)) break;
    std::string word = host::LCase(zungen::PalabraEnLista(k));
    if (const auto apostrophe = word.find('\''); apostrophe != std::string::npos) word.erase(0, apostrophe + 1);
    if (std::ranges::binary_search(nouns, std::string_view(word))) return true;
  }
  return false;
}

// The noun phrase after the verb at the cursor names what comes back by
// itself or the eyes one turns (kComesBackByItself).
bool ComesBackByItselfAhead() { return NounAhead(kComesBackByItself); }

// The Catalan conjunctions that join a command to what stands before it
// (o torna el llibre; i torna el llibre).
constexpr std::string_view kJoiningCommands[] = {"i", "o"};
static_assert(std::ranges::is_sorted(kJoiningCommands));

// The Catalan words that open a clause of condition or time before the
// main clause (Si no funciona, torna el dispositiu).
constexpr std::string_view kConditionOrTime[] = {"quan", "si"};
static_assert(std::ranges::is_sorted(kConditionOrTime));

// How far back the si or quan that opens the sentence is looked for.
constexpr long kConditionReach = 12;

// The verb at the cursor opens a clause where the command of tu stands:
// its sentence, past an i or an o that may open it (O torna el llibre), or
// the main clause after the comma that closes a clause of si or quan
// opening the sentence, also past an i or an o (Si no funciona, torna el
// dispositiu; Si no funciona, o torna el dispositiu a la botiga).
bool OpensCommandClause() {
  if (OpensSentence()) return true;
  long k = -1;
  if (host::InListLowered(zungen::PalabraOri(k), kJoiningCommands)) {
    if (OpensSentenceAt(k)) return true;
    --k;
  }
  if (zungen::PalabraOri(k) != ",") return false;
  for (long n = k - 1; n >= k - kConditionReach; --n) {
    const std::string word = zungen::PalabraOri(n);
    if (word.empty()) return false;
    if (OpensSentenceAt(n)) return host::InListLowered(word, kConditionOrTime);
    if (!std::ranges::any_of(word, host::IsLetter)) return false;  // one clause only before the main one
  }
  return false;
}

// A finite form before a determiner whose noun phrase cannot be its
// subject gives that phrase back: after the first and second persons
// (tornaré els llibres: devolveré los libros) and after the third of one
// number before a phrase of the other (torna els llibres a la biblioteca:
// devuelve los libros; tornen el cotxe: devuelven el coche).  A phrase of
// the verb's own number may be the subject that comes back (torna la calma:
// vuelve la calma), unless a subject stands before the verb (ell torna el
// llibre: él devuelve el libro), the singular opens its sentence before
// a thing (Torna el llibre: Devuelve el libro), also past an o or after
// a clause of si (OpensCommandClause), or the phrase names what is
// only given back (que tornin els diners); one of time, a name or a
// count of people says when or who (tornaré el dilluns; van tornar la
// Maria i en Joan).
bool FiniteBeforeItsObject(const std::string& person) {
  if (person.empty() || host::IsNonFinitePerson(person) || host::LineEndAfter(0) || !ObjectOpensAhead() ||
      DegreeOfAnAdverbAhead())
    return false;
  const std::string determiner = host::LCase(zungl.paltext(1));
  // A noun with its elided article is read as an object only after the
  // first and second persons, the first of a tense that spells no third
  // (tornarem l'import: devolveremos el importe; but va tornar l'home:
  // volvió el hombre; tornava l'autobús), and no name (tornaré l'Anna).
  const bool elided = !IsDeterminer(CatalanWord(1).part);
  if (elided && zuncorr::VerMayuscula(zungl.paltext(1).substr(2)) != host::TL_TODOMINUS) return false;
  if (host::InList(determiner, kWhoComesBack)) return false;
  for (long k = 1; k <= 3; ++k) {
    if (host::LineEndAfter(k - 1)) break;
    std::string word = host::LCase(zungen::PalabraEnLista(k));
    if (const auto apostrophe = word.find('\''); apostrophe != std::string::npos) word.erase(0, apostrophe + 1);
    if (host::InList(word, kWhenWords) || host::InList(word, kWhoComesBack)) return false;
  }
  if (!host::LineEndAfter(1) && zuncorr::VerMayuscula(zungen::Palabra(2)) != host::TL_TODOMINUS) return false;
  // The command of tu spells the third person of the present (torna la
  // calma), so it is read as that one.  The code may carry a mark after its
  // digit (IMP6#).
  const std::size_t at = person.find_first_of("123456");
  if (at == std::string::npos) return false;
  const char digit = person.starts_with("IMP2") ? '3' : person[at];
  // A first person that spells the third too (torni, tornava) may be that
  // third, the one who comes back (kWhoComesHome); so may the Valencian
  // first person of the present, spelt as the subjunctive (torne).
  const std::string_view tense = std::string_view(person).substr(0, at);
  const bool spells_third = digit == '1' && (!host::InList(tense, kTensesOfOnePerson) ||
                                             (tense == "PRI" && host::LCase(zungen::PalabraOri(0)).ends_with('e')));
  if (elided && (digit == '3' || digit == '6' || spells_third)) return false;
  if (spells_third && NounAhead(kWhoComesHome)) return false;
  if (digit != '3' && digit != '6') return true;
  // The elided article is singular (torna l'ordinador).
  const bool plural = determiner.ends_with('s') && determiner.find('\'') == std::string::npos;
  if (plural == (digit == '3')) return true;
  // The singular that opens its sentence is the command of tu or a present
  // with no subject (Torna el llibre: Devuelve el libro; Torna el valor de
  // la clau: Devuelve el valor).
  return !ComesBackByItselfAhead() &&
         (SubjectBefore() || (digit == '3' && OpensCommandClause()) || NounAhead(kOnlyGivenBack));
}

// The Spanish `pronoun`, `at` places from the cursor, is the se of a
// passive whose subject, the noun right before it, names what is only given
// back (els llibres s'han de tornar: los libros se deben devolver; els diners
// es tornaran: el dinero se devolverá; l'import es tornarà: el importe se
// devolverá), also through the que of a relative clause and a no (els
// llibres que es tornin tard: los libros que se devuelvan tarde; els diners
// que no es tornin) or past a whole relative clause; before an adjective
// tornar-se is to become (els llibres es tornen grocs: se vuelven amarillos).
bool PassiveOfWhatIsGivenBack(std::string_view pronoun, long at) {
  if (pronoun != "se" || host::LineEndAfter(at - 1)) return false;
  if (!host::LineEndAfter(0)) {
    const int after = CatalanWord(1).part & 255;
    if (after == host::PART_ADJ || after == host::PART_SUBSADJ) return false;
  }
  long k = at - 1;
  if (host::EqualIgnoringCase(zungen::PalabraOri(k), "no") && !host::LineEndAfter(k - 1)) --k;
  if (host::EqualIgnoringCase(zungen::PalabraOri(k), "que") && !host::LineEndAfter(k - 1)) --k;
  // The elided article is written with its noun (l'import es tornarà).
  std::string subject = host::LCase(zungen::PalabraOri(k));
  if (subject.starts_with("l'")) subject.erase(0, 2);
  if (host::InList(subject, kOnlyGivenBack)) return true;
  // A relative clause may stand between the subject and its passive (els
  // diners que no es gastin es tornaran: el dinero que no se gaste se
  // devolverá): its que is found a few words back, on the same line.
  for (long j = at - 1; j >= at - 6; --j) {
    if (host::LineEndAfter(j - 1)) return false;
    if (!host::EqualIgnoringCase(zungen::PalabraOri(j), "que")) continue;
    subject = host::LCase(zungen::PalabraOri(j - 1));
    if (subject.starts_with("l'")) subject.erase(0, 2);
    return host::InList(subject, kOnlyGivenBack);
  }
  return false;
}

// The a after tornar opens the place a thing is given back to, a noun
// phrase with its determiner (el llibre s'ha de tornar a la biblioteca: se
// debe devolver a la biblioteca; te'l tornaré a la tarda) or casa (els
// tornarem a casa: los devolveremos a casa) or a bare noun of a place that
// is no verb form (les claus es tornen a recepció: se devuelven a
// recepción), not the infinitive of doing again (l'ha tornat a fer: lo ha
// vuelto a hacer); al and als open one always.
bool PlaceGivenBackTo(const std::string& next) {
  if (next != "a") return true;
  if (host::LineEndAfter(1)) return false;
  const std::string place = host::LCase(zungl.paltext(2));
  if (place.starts_with("l'") || place == "casa" || IsDeterminer(CatalanWord(2).part)) return true;
  return (CatalanWord(2).part & 255) == host::PART_SUBS && !CatalanVerb(place).verb;
}

bool GivesBack(const std::string& person) {
  const std::string next = host::LCase(zungl.paldic(1));
  // After a, only the weak pronoun of the thing or the passive se tells a
  // thing given back (tornar a la biblioteca: volver a la biblioteca).
  const bool toward = next == "a" || next == "al" || next == "als";
  if (toward && !PlaceGivenBackTo(next)) return false;
  if (!toward && (InfinitiveBeforeItsObject(person) || FiniteBeforeItsObject(person))) return true;
  // The participle of a compound tense before its object gives it back as
  // the finite form of haber would (he tornat els diners: he devuelto el
  // dinero; ha tornat la calma: ha vuelto la calma).
  if (!toward && person.starts_with(host::VB_PRT) && !host::LineEndAfter(-1)) {
    const VerbReading auxiliary = SpanishVerb(host::LCase(zungl.paldic(-1)));
    if (auxiliary.infinitive == "haber" && FiniteBeforeItsObject(auxiliary.persona)) return true;
  }
  char digit = person.empty() ? 0 : person.back();
  // The participle of a compound tense has the pronouns before haber (me
  // l'ha tornat: me lo ha devuelto), and an infinitive after a verb that
  // rules it before that verb, of whose subject a dative may be the own
  // pronoun (li l'he de tornar: se lo tengo que devolver; te'l puc tornar:
  // te lo puedo devolver; em puc tornar boig: me puedo volver loco).
  const long at = SpanishVerb(host::LCase(zungl.paldic(-1))).infinitive == "haber" ? -2 : -1;
  std::string before = host::LCase(zungl.paldic(at));
  const PronounsBeforeVerbs climbed = PronounsBeforeRulingVerb(person);
  if (climbed.at < 0) {
    before = host::LCase(zungen::PalabraEnLista(climbed.at));
    digit = climbed.digit;
  }
  if (std::ranges::binary_search(kAccusatives, std::string_view(before))) return true;
  if (PassiveOfWhatIsGivenBack(before, climbed.at < 0 ? climbed.at : at)) return true;
  if (toward || !std::ranges::binary_search(kDatives, std::string_view(before))) return false;
  if (OwnPerson(before, digit)) return false;
  return ObjectOpensAhead();
}

}  // namespace

std::string SpanishPronouns(std::string_view pro) {
  zungen::ByRef cell;
  cell.a({"", ""});
  if (!TriVerPron(pro, cell)) return "";
  // -los is the indirect object where a noun follows the verb, as its
  // object (explicar-los contes: contarles cuentos).
  if (IsEncliticLos(pro)) return TriReLos(cell.r()[0].TextOr(), cell.r()[1].TextOr()).first;
  return std::string(cell.r()[0].TextOr());
}

namespace {

// The Spanish nouns of what flies that takes off (l'avió s'enlaira: el avión
// despega).
constexpr std::string_view kAircraft[] = {"aeronave", "aeronaves",   "aviones",      "avioneta", "avionetas",
                                          "avión",    "cohete",      "cohetes",      "dron",     "drones",
                                          "helicóptero", "helicópteros", "vuelo", "vuelos"};
static_assert(std::ranges::is_sorted(kAircraft));
// How far back from the pronoun the aircraft is looked for (l'avió no
// s'enlaira).
constexpr long kAircraftReach = 3;

// An aircraft is the subject before the pronoun `at` places from the cursor.
bool AircraftBefore(long at) {
  for (long k = at - 1; k >= at - kAircraftReach; --k) {
    const std::string word = host::LCase(zungen::PalabraEnLista(k));
    if (word.empty() || host::LineEndAfter(k)) return false;
    if (std::ranges::binary_search(kAircraft, std::string_view(word))) return true;
  }
  return false;
}

}  // namespace

namespace {

// The Spanish object pronouns before aplegar, which make it gather what
// they stand for (les aplegarem: las reuniremos).
constexpr std::string_view kObjectsOfAplegar[] = {"la", "las", "le", "les", "lo", "los"};
static_assert(std::ranges::is_sorted(kObjectsOfAplegar));

// The Catalan word after aplegar opens a noun phrase, what is gathered
// (aplegar gent, aplegar els papers, aplegar mil signatures).
bool GatheredAfter() {
  if (host::LineEndAfter(0)) return false;
  const std::string& next = zungl.paltext(1);
  if (!next.empty() && std::isdigit(static_cast<unsigned char>(next.front()))) return true;
  const int part = CatalanWord(1).part;
  return IsDeterminer(part) || (part & 255) == host::PART_SUBS || (part & 255) == host::PART_SUBSADJ;
}

// The Spanish words that open a clause whose subject may follow its verb
// (quan aplegue el tren: cuando llegue el tren), and those of "still" before
// no, which do so with no between (encara no ha aplegat el tren: todavía no
// ha llegado el tren).
constexpr std::string_view kBeforeInvertedSubject[] = {"cuando", "mientras", "si", "ya"};
static_assert(std::ranges::is_sorted(kBeforeInvertedSubject));
constexpr std::string_view kStillBeforeNo[] = {"aún", "todavía"};
static_assert(std::ranges::is_sorted(kStillBeforeNo));

// A form of the third person after such a word, with a definite noun phrase
// of its number after it: the phrase is the subject that arrives (quan
// aplegue el tren: cuando llegue el tren; quan apleguen els convidats:
// cuando lleguen los invitados), where what is gathered has its gatherer
// before (la colla aplega la gent).  A participle takes the person of
// haber before it (ja ha aplegat el tren: ya ha llegado el tren).
bool SubjectAfter(std::string_view persona) {
  std::string person(persona);
  long before = -1;
  if (persona.starts_with(host::VB_PRT)) {
    const VerbReading haber = SpanishVerb(host::LCase(zungl.paldic(-1)));
    if (haber.infinitive != "haber") return false;
    person = haber.persona;
    before = -2;
  }
  const std::size_t digit = person.find_first_of("123456");
  if (digit == std::string::npos || (person[digit] != '3' && person[digit] != '6')) return false;
  const bool still_not = host::EqualIgnoringCase(zungen::Palabra(before), "no") &&
                         host::InListLowered(zungen::Palabra(before - 1), kStillBeforeNo);
  if ((!host::InListLowered(zungen::Palabra(before), kBeforeInvertedSubject) && !still_not) || host::LineEndAfter(0))
    return false;
  const std::string next = host::LCase(zungl.paltext(1));
  if (person[digit] == '3') return next == "el" || next == "la" || next.starts_with("l'");
  return next == "els" || next == "les";
}

}  // namespace

bool TriReAplegar(std::string_view persona, std::string_view pro) {
  if (!pro.empty() || (GatheredAfter() && !SubjectAfter(TriPersonaMeta(persona)))) return NO;
  if (host::InListLowered(zungl.paldic(-1), kObjectsOfAplegar)) return NO;
  const std::string llegar = TriDamePersVb("llegar", TriPersonaMeta(persona));
  if (llegar.empty()) return NO;
  WriteCurrent(llegar);
  return SI;
}

bool TriReEnlairar(std::string_view persona, std::string_view pro) {
  const std::string person = TriPersonaMeta(persona);
  if (!pro.empty() || person == host::VB_INF || person == host::VB_GER) return NO;
  // A participle has haber between the pronoun and it (s'ha enlairat: ha
  // despegado).
  const bool participle = person.starts_with(host::VB_PRT);
  if (participle && SpanishVerb(host::LCase(zungl.paldic(-1))).infinitive != "haber") return NO;
  const long at = participle ? -2 : -1;
  if (!host::EqualIgnoringCase(zungl.paldic(at), "se") || !AircraftBefore(at)) return NO;
  const std::string despegar = TriDamePersVb("despegar", person);
  if (despegar.empty()) return NO;
  // Spanish despegar takes no pronoun: se goes, and the cursor comes back to
  // the verb.
  zungen::DamePalabra(at);
  zungen::ModificaPalabra("", host::MODO_BORRAR);
  if (participle) zungen::DamePalabra(1);
  zuncorr::CoInfCompl();
  WriteCurrent(despegar);
  return SI;
}

namespace {

// The Spanish nouns of a boat, which runs aground where a thing gets stuck
// (el vaixell s'ha encallat: el barco se ha encallado).
constexpr std::string_view kBoats[] = {"barca", "barcas", "barco", "barcos", "buque", "buques",
                                       "embarcaciones", "embarcación", "nave", "naves", "velero", "veleros"};
static_assert(std::ranges::is_sorted(kBoats));

bool BoatBefore(long at) {
  for (long k = at - 1; k >= at - kAircraftReach; --k) {
    const std::string word = host::LCase(zungen::PalabraEnLista(k));
    if (word.empty() || host::LineEndAfter(k)) return false;
    if (std::ranges::binary_search(kBoats, std::string_view(word))) return true;
  }
  return false;
}

}  // namespace

bool TriReEncallar(std::string_view persona, std::string_view pro) {
  const std::string person = TriPersonaMeta(persona);
  if (!pro.empty() || person == host::VB_INF || person == host::VB_GER) return NO;
  // A participle has haber between the pronoun and it (s'ha encallat: se ha
  // atascado).
  const bool participle = person.starts_with(host::VB_PRT);
  if (participle && SpanishVerb(host::LCase(zungl.paldic(-1))).infinitive != "haber") return NO;
  const long at = participle ? -2 : -1;
  if (!host::EqualIgnoringCase(zungl.paldic(at), "se") || BoatBefore(at)) return NO;
  const std::string atascar = TriDamePersVb("atascar", person);
  if (atascar.empty()) return NO;
  WriteCurrent(atascar);
  return SI;
}

namespace {

// The Spanish datives of the one a thing comes to mind to.
constexpr std::string_view kMindsComeTo[] = {"le", "les", "me", "nos", "os", "te"};
static_assert(std::ranges::is_sorted(kMindsComeTo));

}  // namespace

bool TriReAcudir(std::string_view persona, std::string_view pro) {
  if (!pro.empty()) return NO;
  const std::string person = TriPersonaMeta(persona);
  // A participle has haber between the pronouns and it (se m'ha acudit).
  const long dative =
      person.starts_with(host::VB_PRT) && SpanishVerb(host::LCase(zungl.paldic(-1))).infinitive == "haber" ? -2 : -1;
  if (!host::InListLowered(zungen::Palabra(dative), kMindsComeTo) ||
      !host::EqualIgnoringCase(zungen::Palabra(dative - 1), "se"))
    return NO;
  const std::string ocurrir = TriDamePersVb("ocurrir", person);
  if (ocurrir.empty()) return NO;
  WriteCurrent(ocurrir);
  return SI;
}

bool TriReGitar(std::string_view persona, std::string_view pro) {
  if (!pro.empty()) return NO;
  const std::string person = TriPersonaMeta(persona);
  // A participle has haber between its pronoun and it (s'ha gitat: se ha
  // acostado).
  const bool compound =
      person.starts_with(host::VB_PRT) && SpanishVerb(host::LCase(zungl.paldic(-1))).infinitive == "haber";
  // An infinitive or a gerund may have its pronoun before the verb it
  // depends on (me'n vaig a gitar: me voy a acostar; s'està gitant), and
  // before the haber of that verb's compound tense (me n'he anat a gitar:
  // me he ido a acostar).
  const bool non_finite = person == host::VB_INF || person == host::VB_GER;
  const bool haber_before = non_finite && SpanishVerb(host::LCase(zungen::Palabra(-3))).infinitive == "haber";
  const long from = compound ? -2 : -1, to = !non_finite ? from : haber_before ? -4 : -3;
  for (long k = from; k >= to; --k)
    if (host::InListLowered(zungen::Palabra(k), kReflexivePronouns)) return NO;
  const std::string tirar = TriDamePersVb("tirar", person);
  if (tirar.empty()) return NO;
  WriteCurrent(tirar);
  return SI;
}

bool TriReEsdevenir(std::string_view persona, std::string_view pro) {
  if (AfterWeakPronoun()) {
    const std::string tener = TriDamePersVb("tener", TriPersonaMeta(persona));
    if (tener.empty()) return NO;
    zungen::DamePalabra(-1);
    zuncorr::CoInfCompl();
    WriteCurrent(tener);
    zungen::DamePalabra(1);
    zuncorr::CoInfCompl();
    WriteCurrent("lugar");
    return SI;
  }
  if (!pro.empty()) {
    const std::string tener = TriDamePersVb("tener", TriPersonaMeta(persona));
    if (tener.empty()) return NO;
    WriteCurrent(tener);
    WriteAfter("lugar");
    zuncorr::CoInfCompl();
    return SI;
  }
  const std::string pasar = TriDamePersVb("pasar", TriPersonaMeta(persona));
  if (pasar.empty()) return NO;
  WriteCurrent(pasar);
  WriteAfter("a");
  WriteAfter("ser");
  return SI;
}

namespace {

// valer-se'n with the pronouns s'ho before it is worth the trouble (no
// s'ho val: no vale la pena; s'ho valia: valía la pena): the Spanish
// pronouns se and lo go, the verb becomes `valer` and "la pena" after it.
bool WorthTheTrouble(std::string_view valer) {
  if (!host::EqualIgnoringCase(zungen::PalabraOri(-1), "s'ho") || !host::EqualIgnoringCase(zungl.paldic(-1), "lo") ||
      !host::EqualIgnoringCase(zungl.paldic(-2), "se"))
    return NO;
  const int tipoletra = zuncorr::VerMayuscula(zungl.paltext(-2));
  zungen::DamePalabra(-2);
  zuncorr::ModiPalabra("", host::MODO_BORRAR);  // se; the cursor on lo
  zuncorr::CoInfCompl();
  zuncorr::ModiPalabra("", host::MODO_BORRAR);  // lo; the cursor on the verb
  zuncorr::CoInfCompl();
  zuncorr::ModiPalabra(zuncorr::PonMayuscula(valer, tipoletra), host::MODO_MODIFICAR);
  WriteAfter("la pena");
  zuncorr::CoInfCompl();
  return SI;
}

}  // namespace

bool TriReValer(std::string_view persona, std::string_view) {
  const std::string valer = TriDamePersVb("valer", TriPersonaMeta(persona));
  return !valer.empty() && WorthTheTrouble(valer);
}

bool TriReVal() { return WorthTheTrouble("vale") || TriRePalDu(); }

bool TriReTornar(std::string_view persona, std::string_view pro) {
  const std::string person = TriPersonaMeta(persona);
  if (!pro.empty()) {
    const std::string pronouns = SpanishPronouns(pro);
    if (pronouns.empty() || !PronounsGiveBack(pronouns, person.empty() ? 0 : person.back())) return NO;
    const std::string devolver = TriDamePersVb("devolver", person);
    if (devolver.empty()) return NO;
    WriteCurrent(TriJuntaVbPron(devolver, pronouns, persona));
    return SI;
  }
  if (!GivesBack(person)) return NO;
  const std::string devolver = TriDamePersVb("devolver", person);
  if (devolver.empty()) return NO;
  WriteCurrent(devolver);
  return SI;
}

namespace {

// The Spanish pronouns of the one who speaks, to whom portar brings a thing.
constexpr std::string_view kSpeakers[] = {"me", "nos"};
static_assert(std::ranges::is_sorted(kSpeakers));

// The Catalan words of how one behaves, after portar-se (es porta bé: se
// porta bien).
constexpr std::string_view kBehaviour[] = {"bé", "malament", "millor", "pitjor"};
static_assert(std::ranges::is_sorted(kBehaviour));

// The reflexive pronouns attached to a form and the persons whose own they
// are (porta't: tu; porteu-vos: vosaltres); an infinitive or a gerund takes
// any (cal portar-se bé, has de portar-te bé).
struct OwnEnclitic {
  std::string_view pronoun, digits;
};
constexpr OwnEnclitic kOwnEnclitics[] = {{"'s", "36"}, {"'t", "2"},   {"-nos", "4"}, {"-se", "36"},
                                         {"-te", "2"}, {"-vos", "5"}};
static_assert(std::ranges::is_sorted(kOwnEnclitics, {}, &OwnEnclitic::pronoun));

// `pro`, attached to the form of `person`, is the subject's own reflexive.
bool OwnEncliticReflexive(std::string_view pro, const std::string& person) {
  const std::string lowered = host::LCase(pro);
  const auto row = std::ranges::lower_bound(kOwnEnclitics, std::string_view(lowered), {}, &OwnEnclitic::pronoun);
  if (row == std::end(kOwnEnclitics) || row->pronoun != lowered) return false;
  return host::IsNonFinitePerson(person) || (!person.empty() && row->digits.find(person.back()) != std::string::npos);
}

// `pronoun` is the dative of the one who speaks, not the subject's own, and
// a noun phrase follows the verb, or an adverb and the noun phrase: what is
// brought to them (porta'm també una barra: tráeme también una barra).
bool BringsToTheSpeaker(std::string_view pronoun, char digit) {
  if (!std::ranges::binary_search(kSpeakers, pronoun) || OwnPerson(pronoun, digit)) return false;
  const long noun_phrase = (CatalanWord(1).part & 255) == host::PART_ADV ? 2 : 1;
  // A noun with no determiner is some of a thing (porta'm aigua: tráeme
  // agua; ens ha portat flors: nos ha traído flores), but for one of time.
  const zuntrad::PartFlexio first = CatalanWord(noun_phrase);
  if ((first.part & 255) == host::PART_SUBS && !host::LineEndAfter(noun_phrase - 1))
    return !IsWhenNoun(zungen::Palabra(noun_phrase)) &&
           zuncorr::VerMayuscula(zungen::Palabra(noun_phrase)) == host::TL_TODOMINUS;
  if (!IsDeterminer(first.part)) return false;
  // A noun phrase of time says when the speaker is taken somewhere (el meu
  // avi em portava cada diumenge al mercat: me llevaba cada domingo; em
  // portaven tots els dies a l'escola).
  const long noun = IsDeterminer(CatalanWordAt(noun_phrase + 1).part) ? noun_phrase + 2 : noun_phrase + 1;
  return !IsWhenNoun(zungen::Palabra(noun));
}

// The Spanish pronouns of the one who speaks and of the one spoken to, to
// whom portar brings some of a thing that en stands for.
constexpr std::string_view kReceivers[] = {"me", "nos", "os", "te"};
static_assert(std::ranges::is_sorted(kReceivers));
// The Catalan groups of such a pronoun and en, written before the verb.
constexpr std::string_view kReceiverAndEn[] = {"me'n", "te'n"};
static_assert(std::ranges::is_sorted(kReceiverAndEn));
// The endings of the attached pronouns that hold en.
constexpr std::string_view kAttachedEn[] = {"'n", "-en", "-ne"};

// `pronoun` is the dative of the one who speaks or is spoken to, not the
// subject's own, and en stands beside it for what is brought (vols que te'n
// porti?: ¿quieres que te traiga?; demà me'n portaran més: me traerán más;
// porta-me'n dos: tráeme dos).  `pro` holds the attached pronouns, if any.
// A reading that tells no person may be the subject's own (te'n portes dos:
// te llevas dos).
bool BringsSomeTo(std::string_view pronoun, char digit, std::string_view pro) {
  if (digit < '1' || digit > '6') return false;
  if (!std::ranges::binary_search(kReceivers, pronoun) || OwnPerson(pronoun, digit)) return false;
  if (pro.empty()) return host::InListLowered(zungen::PalabraOri(-1), kReceiverAndEn);
  return std::ranges::any_of(kAttachedEn, [&](std::string_view en) { return pro.ends_with(en); });
}

// The participle code of portar at the cursor, in a compound tense whose
// haver carries en elided before it, after the dative of the one who speaks
// or is spoken to, not the subject's own: what is brought is some of a thing
// (me n'ha portat tres: me ha traído tres; te n'he portat un: te he traído
// uno).
constexpr std::string_view kParticipleCode = "PART";
constexpr std::string_view kElidedEn = "n'";
bool BroughtSomeTo(std::string_view persona) {
  if (!persona.starts_with(kParticipleCode)) return false;
  const std::string haver = host::LCase(zungen::PalabraOri(-1));
  if (!haver.starts_with(kElidedEn)) return false;
  const VerbReading aux = CatalanVerb(haver.substr(kElidedEn.size()));
  if (!aux.verb || aux.infinitive != "haver") return false;
  const std::string person = TriPersonaMeta(aux.persona);
  const char digit = person.empty() ? 0 : person.back();
  const std::string pronoun = host::LCase(zungl.paldic(-2));
  return digit >= '1' && digit <= '6' && std::ranges::binary_search(kReceivers, pronoun) &&
         !OwnPerson(pronoun, digit);
}

// The Spanish pronouns of the thing brought, after the speaker's (me lo).
constexpr std::string_view kThingsBrought[] = {"la", "las", "lo", "los"};
static_assert(std::ranges::is_sorted(kThingsBrought));

// The dative of the one who speaks, not the subject's own, and the pronoun
// of the thing brought stand before the verb (me'l portes?: ¿me lo
// traes?), the thing's `at` places from the cursor, or are attached to it
// as one `pronoun` (porta-me'l: tráemelo); not before a, where the thing is
// taken somewhere (porta-me'l a casa: llévamelo a casa).
bool BringsItToTheSpeaker(std::string_view pronoun, char digit, std::string_view pro, long at) {
  if (digit < '1' || digit > '6' || host::EqualIgnoringCase(zungen::PalabraEnLista(1), "a")) return false;
  std::string speaker = host::LCase(at == -1 ? zungl.paldic(-2) : zungen::Palabra(at - 1));
  std::string thing(pronoun);
  if (!pro.empty()) {
    const auto it = std::ranges::find_if(kSpeakers, [&](std::string_view p) { return pronoun.starts_with(p); });
    if (it == std::end(kSpeakers)) return false;
    speaker = std::string(*it);
    thing = std::string(pronoun.substr(it->size()));
  }
  return host::InList(speaker, kSpeakers) && !OwnPerson(speaker, digit) && host::InList(thing, kThingsBrought);
}

// portar or dur at the cursor, of the Catalan person `persona` (`person`,
// its Spanish code) with the weak pronouns `pro` attached or none, brings a
// thing to the one who speaks or is spoken to: the form of traer.  NO, and
// nothing changed, elsewhere.
bool BringsToThem(std::string_view persona, std::string_view pro, const std::string& person) {
  const char digit = person.empty() ? 0 : person.back();
  const std::string pronoun = pro.empty() ? host::LCase(zungl.paldic(-1)) : SpanishPronouns(pro);
  // The pronouns of a participle stand before haber (me l'ha portat: me lo
  // ha traído), and those of an infinitive before the verb that rules it
  // (me l'has de portar: me lo debes traer), of whose person they are.
  PronounsBeforeVerbs before{-1, digit};
  if (pro.empty()) {
    const VerbReading haber = SpanishVerb(host::LCase(zungl.paldic(-1)));
    if (const PronounsBeforeVerbs climbed = PronounsBeforeRulingVerb(person); climbed.at < 0)
      before = climbed;
    else if (person.starts_with(kParticipleCode) && haber.infinitive == "haber" && !haber.persona.empty())
      before = {-2, haber.persona.back()};
  }
  const std::string thing = before.at == -1 ? pronoun : host::LCase(zungen::PalabraEnLista(before.at));
  if (!BringsToTheSpeaker(pronoun, digit) && !BringsSomeTo(pronoun, digit, pro) &&
      !BringsItToTheSpeaker(pronoun, digit, pro, -1) && !(pro.empty() && BroughtSomeTo(persona)) &&
      !(before.at < -1 && (BringsToTheSpeaker(thing, before.digit) ||
                           BringsItToTheSpeaker(thing, before.digit, pro, before.at))))
    return NO;
  const std::string traer = TriDamePersVb("traer", person);
  if (traer.empty()) return NO;
  WriteCurrent(pro.empty() ? traer : TriJuntaVbPron(traer, pronoun, persona));
  return SI;
}

}  // namespace

bool TriRePortar(std::string_view persona, std::string_view pro) {
  const std::string person = TriPersonaMeta(persona);
  const char digit = person.empty() ? 0 : person.back();
  // portar-se with a word of behaviour is portarse (el nen es porta molt
  // bé: el niño se porta muy bien), where llevarse is to get on with; so in
  // a compound tense, its pronoun before haber (s'han portat molt bé: se han
  // portado muy bien).
  const std::string next = host::LCase(zungen::PalabraEnLista(1));
  const std::string graded = next == "molt" ? host::LCase(zungen::PalabraEnLista(2)) : next;
  const bool reflexive =
      OwnReflexiveBefore(digit) || (persona.starts_with(kParticipleCode) && OwnReflexiveBeforeHaber());
  // ... and so with the pronoun attached (porta't bé: pórtate bien).
  if (((pro.empty() && reflexive) || OwnEncliticReflexive(pro, person)) && host::InList(graded, kBehaviour)) {
    const std::string portar = TriDamePersVb("portar", person);
    if (portar.empty()) return NO;
    WriteCurrent(pro.empty() ? portar : TriJuntaVbPron(portar, SpanishPronouns(pro), persona));
    return SI;
  }
  return BringsToThem(persona, pro, person);
}

namespace {

// The Catalan nouns of what one gets from a program, a page or the network,
// which baixar downloads.
constexpr std::string_view kThingsDownloaded[] = {
    "actualitzacions", "actualització", "aplicacions", "aplicació", "app",      "apps",         "arxiu",
    "arxius",          "controlador",   "controladors", "document",  "documents", "fitxer",      "fitxers",
    "instal·lador",    "pedaç",         "pedaços",      "programa",  "programes", "versions",    "versió"};
static_assert(std::ranges::is_sorted(kThingsDownloaded));

// What baixar takes follows, past its determiner, a possessive and an
// adjective before it, its article elided against it or not (el fitxer, la
// nova versió, l'aplicació).
bool DownloadAhead() {
  long k = 1;
  if (host::LineEndAfter(0)) return false;
  if (IsDeterminer(CatalanWordAt(k).part) && !host::LineEndAfter(k)) ++k;
  if (host::InListLowered(zungen::PalabraEnLista(k), zuncorr::kPosesivos) && !host::LineEndAfter(k)) ++k;
  if (k > 1 && (CatalanWordAt(k).part & 255) == host::PART_ADJ && !host::LineEndAfter(k)) ++k;
  std::string thing = host::LCase(zungen::PalabraEnLista(k));
  if (thing.starts_with("l'")) thing.erase(0, 2);
  return host::InList(thing, kThingsDownloaded);
}

}  // namespace

bool TriReBaixar(std::string_view persona, std::string_view pro) {
  if (!DownloadAhead()) return NO;
  const std::string descargar = TriDamePersVb("descargar", TriPersonaMeta(persona));
  if (descargar.empty()) return NO;
  WriteCurrent(pro.empty() ? descargar : TriJuntaVbPron(descargar, SpanishPronouns(pro), persona));
  return SI;
}

bool TriReDur(std::string_view persona, std::string_view pro) {
  return BringsToThem(persona, pro, TriPersonaMeta(persona));
}

namespace {

// The Catalan words of how early or late something is done, which a
// quantity before them grades (molt d'hora, massa tard).
constexpr std::string_view kTimesOfTheDay[] = {"aviat", "d'hora", "prompte", "tard"};
static_assert(std::ranges::is_sorted(kTimesOfTheDay));

// The nouns that llevar takes away without an article (que no et lleve
// temps: que no te quite tiempo; això li lleva importància: le quita
// importancia), and the neuter demonstratives (lleva això d'ací: quita eso
// de aquí).
constexpr std::string_view kBareThingsTakenOff[] = {"això", "allò", "açò", "importància", "temps"};
static_assert(std::ranges::is_sorted(kBareThingsTakenOff));

// The Spanish direct objects of the third person, which end the pronouns of
// llevar when they stand for the thing taken away (lleva-ho d'ací: quítalo
// de aquí; lleva-te-la: quítatela): those of a thing brought.
constexpr auto& kThingPronounsTakenOff = kThingsBrought;

// A thing after the verb that it takes off: a determiner or the elided
// article, and no noun of time after it, which says when one gets up (es
// lleva cada dia a les set: se levanta cada día a las siete), or a noun of
// kBareThingsTakenOff.
bool ThingTakenOffAfter() {
  const std::string next = host::LCase(zungen::PalabraEnLista(1));
  if (host::InList(next, kBareThingsTakenOff)) return true;
  if (next.starts_with("l'")) return !IsWhenNoun(next.substr(2));
  return IsDeterminer(CatalanWord(1).part) && !IsWhenNoun(zungen::Palabra(2)) &&
         !host::InListLowered(zungen::PalabraEnLista(2), kTimesOfTheDay);
}

// Writes quitarse in the person `person` of the form at the cursor, of the
// Catalan person `persona`, with the weak pronouns `pro` attached to it or
// none (es lleva el barret: se quita; lleva't la jaqueta: quítate): NO where
// quitar has no such person.  The periphrastic past keeps the infinitive's
// pronouns, which go before the simple past it becomes (vaig llevar-me la
// bufanda: me quité).
bool WriteQuitarse(std::string_view persona, std::string_view pro, const std::string& person) {
  const std::string quitar = TriDamePersVb("quitar", person);
  if (quitar.empty()) return NO;
  if (!pro.empty() && !host::IsNonFinitePerson(person) && !person.starts_with("IMP")) {
    WriteCurrent(SpanishPronouns(pro) + " " + quitar);
    return SI;
  }
  WriteCurrent(pro.empty() ? quitar : TriJuntaVbPron(quitar, SpanishPronouns(pro), persona));
  return SI;
}

}  // namespace

bool TriReLlevar(std::string_view persona, std::string_view pro) {
  // With a weak pronoun, before it or attached, llevar-se is to get up,
  // which dictionary translation gives (em llevo: me levanto); with a thing
  // after it, clothes or another, it takes it off, quitarse (lleva't eixa
  // jaqueta: quítate esa chaqueta; es lleva el barret: se quita el
  // sombrero).
  // A direct object attached, last of its pronouns, is the thing it takes
  // away, quitar (lleva-ho d'ací: quítalo de aquí; llevar-la: quitarla;
  // lleva-te-la: quítatela).
  const std::string pronouns = pro.empty() ? std::string() : SpanishPronouns(pro);
  if (std::ranges::any_of(kThingPronounsTakenOff, [&](std::string_view o) { return pronouns.ends_with(o); })) {
    const std::string person = TriPersonaMeta(persona);
    if (person.empty() || person.starts_with("PART")) return NO;
    // Before the simple past of a periphrastic one the pronoun goes alone
    // (vaig llevar-la: la quité), not a cluster written in one.
    const bool before_verb = !host::IsNonFinitePerson(person) && !person.starts_with("IMP");
    if (!before_verb || host::InList(pronouns, kThingPronounsTakenOff)) return WriteQuitarse(persona, pro, person);
  }
  if (!pro.empty() || AfterWeakPronoun()) {
    const std::string person = TriPersonaMeta(persona);
    if (person.empty() || person.starts_with("PART") || host::LineEndAfter(0) || !ThingTakenOffAfter()) return NO;
    return WriteQuitarse(persona, pro, person);
  }
  const std::string person = TriPersonaMeta(persona);
  if (person.empty() || person.starts_with("PART")) return NO;
  const bool bare_thing = !host::LineEndAfter(0) && host::InListLowered(zungen::PalabraEnLista(1), kBareThingsTakenOff);
  if (!IsDeterminer(CatalanWord(1).part) && !bare_thing) return NO;
  // A quantity before a time grades the hour one gets up at, no object (em
  // feia llevar molt d'hora: me hacía levantar muy temprano).
  if (host::InListLowered(zungen::PalabraEnLista(2), kTimesOfTheDay)) return NO;
  const std::string quitar = TriDamePersVb("quitar", person);
  if (quitar.empty()) return NO;
  WriteCurrent(quitar);
  return SI;
}

namespace {

// The Spanish weak pronouns of the one a thing is taken from, and the
// Catalan person digit of the subject each would be reflexive with ("" for
// none: le and les are never reflexive).
struct PersonTakenFrom {
  std::string_view pronoun, reflexive_person;
};
constexpr PersonTakenFrom kPersonsTakenFrom[] = {
    {"le", ""}, {"les", ""}, {"me", "1"}, {"nos", "4"}, {"os", "5"}, {"te", "2"},
};
static_assert(std::ranges::is_sorted(kPersonsTakenFrom, {}, &PersonTakenFrom::pronoun));

// The Catalan nouns of what prendre takes of a person without taking it
// away: a measure, a statement, details, an order, a hand held (li pren la
// temperatura: le toma la temperatura; em pren la comanda: me toma el
// pedido; li va prendre la mà: le tomó la mano; em prens el pèl: me tomas
// el pelo).
constexpr std::string_view kTakenWithoutTakingAway[] = {
    "braç",    "comanda", "dades", "declaració", "empremtes", "lliçó",       "mesures", "mides",
    "mà",      "paraula", "pols",  "pressió",    "pèl",       "relleu",      "temperatura", "tensió"};
static_assert(std::ranges::is_sorted(kTakenWithoutTakingAway));

}  // namespace

bool TriRePrendre(std::string_view persona, std::string_view pro) {
  if (!pro.empty() || host::LineEndAfter(0)) return NO;
  const std::string before = host::LCase(zungl.paldic(-1));
  const auto taken_from = std::ranges::lower_bound(kPersonsTakenFrom, before, {}, &PersonTakenFrom::pronoun);
  if (taken_from == std::end(kPersonsTakenFrom) || taken_from->pronoun != before) return NO;
  const std::string person = TriPersonaMeta(persona);
  if (person.empty() || person.starts_with("PART") || person == host::VB_INF || person.starts_with("GER")) return NO;
  if (!taken_from->reflexive_person.empty() && person.ends_with(taken_from->reflexive_person)) return NO;
  const std::string next = host::LCase(zungen::PalabraEnLista(1));
  std::string thing;
  if (next.starts_with("l'")) {
    thing = next.substr(2);
  } else if (IsDeterminer(CatalanWord(1).part) && !host::LineEndAfter(1)) {
    thing = host::LCase(zungen::PalabraEnLista(2));
  } else {
    return NO;
  }
  if (host::InList(thing, kTakenWithoutTakingAway)) return NO;
  const std::string quitar = TriDamePersVb("quitar", person);
  if (quitar.empty()) return NO;
  WriteCurrent(quitar);
  return SI;
}

namespace {

// The clothes and things worn that one takes off (es treu l'abric: se
// quita el abrigo).
constexpr std::string_view kThingsWorn[] = {
    "abric",    "americana", "anell",  "barret",    "bota",     "botes",     "bufanda",   "camisa",
    "casc",     "corbata",   "davantal", "faldilla", "gorra",   "guant",     "guants",    "jaqueta",
    "jersei",   "mascareta", "mitjons", "pantalons", "rellotge", "sabata",   "sabates",   "sabatilles",
    "samarreta", "ulleres",  "vestit"};
static_assert(std::ranges::is_sorted(kThingsWorn));

// A thing worn after the verb, with its article or determiner before it.
bool ThingWornAfter() {
  const std::string next = host::LCase(zungen::PalabraEnLista(1));
  if (next.starts_with("l'")) return host::InList(next.substr(2), kThingsWorn);
  return IsDeterminer(CatalanWord(1).part) && host::InListLowered(zungen::PalabraEnLista(2), kThingsWorn);
}

}  // namespace

bool TriReTreure(std::string_view persona, std::string_view pro) {
  // treure's with a thing worn after it is taking it off, quitarse (es
  // treu l'abric: se quita el abrigo; treu-te la jaqueta: quítate la
  // chaqueta); elsewhere sacar, which the dictionary gives (treu les claus
  // de la bossa: saca).
  if (pro.empty() && !AfterWeakPronoun()) return NO;
  const std::string person = TriPersonaMeta(persona);
  if (person.empty() || person.starts_with("PART") || host::LineEndAfter(0) || !ThingWornAfter()) return NO;
  return WriteQuitarse(persona, pro, person);
}

namespace {

// The simple past of levantarse that the set phrases of llevar-se's
// periphrastic past end with (em vaig llevar: me levanté), getting up, and
// the same person of quitarse, taking something off.
struct GotUp {
  std::string_view levantarse, quitarse;
};
constexpr GotUp kGotUp[] = {{"levantamos", "quitamos"},     {"levantaron", "quitaron"}, {"levantaste", "quitaste"},
                            {"levantasteis", "quitasteis"}, {"levanté", "quité"},       {"levantó", "quitó"}};
static_assert(std::ranges::is_sorted(kGotUp, {}, &GotUp::levantarse));
// The Spanish reflexive pronouns the phrases write before it.
constexpr std::string_view kReflexivesOfGettingUp[] = {"me", "nos", "os", "se", "te"};
static_assert(std::ranges::is_sorted(kReflexivesOfGettingUp));

// The noun after the determiner is a person's, who gets up (es va llevar
// el nen: se levantó el niño), or a name with its capital after the
// personal article (es va llevar la Maria: se levantó María).  The words
// after the phrase are read as written: the window still holds the
// phrase's own.  An elided article holds its noun (l'Anna, l'avi).
bool PersonAfterTheDeterminer() {
  const std::string next = zungen::Palabra(1);
  const std::string noun = host::LCase(next).starts_with("l'") ? next.substr(2) : zungen::Palabra(2);
  if (zuncorr::VerMayuscula(noun) == host::TL_PRIMERAMAYUS) return true;
  const int part = zuntrad::TrPart(host::LCase(noun), 0).part;
  const int person = part & (255 | (host::PART_SUBSPERS & ~255));
  return person == host::PART_SUBSPERS || person == host::PART_SADJPERS || (part & 255) == host::PART_NOMPR;
}

}  // namespace

void TakeOffAfterGettingUp() {
  const std::string written = zungl.paltext(0);
  const auto row = std::ranges::lower_bound(kGotUp, std::string_view(host::LCase(written)), {}, &GotUp::levantarse);
  if (row == std::end(kGotUp) || row->levantarse != host::LCase(written)) return;
  if (!host::InListLowered(zungen::PalabraEnLista(-1), kReflexivesOfGettingUp)) return;
  if (host::LineEndAfter(0)) return;
  const std::string next = host::LCase(zungen::PalabraEnLista(1));
  const std::string noun = next.starts_with("l'") ? next.substr(2) : host::LCase(zungen::PalabraEnLista(2));
  if (!next.starts_with("l'") && !IsDeterminer(zuntrad::TrPart(next, 0).part)) return;
  if (IsWhenNoun(noun) || host::InList(noun, kTimesOfTheDay) || PersonAfterTheDeterminer()) return;
  WriteInCase(row->quitarse, zuncorr::VerMayuscula(written));
}

namespace {

// The Catalan words after deixar anar that say where one is let go: the
// leave to go there (em deixes anar al cine?: ¿me dejas ir al cine?), no
// letting go of a thing (deixa anar la corda: suelta la cuerda).
constexpr std::string_view kGoneTowards[] = {"a", "al", "als", "cap", "fins"};
static_assert(std::ranges::is_sorted(kGoneTowards));

}  // namespace

void LetGoTowards() {
  const std::string written = zungl.paltext(0);
  const VerbReading soltar = SpanishVerb(host::LCase(written));
  if (!soltar.verb || soltar.infinitive != "soltar" || host::LineEndAfter(0)) return;
  if (!host::InListLowered(zungen::PalabraEnLista(1), kGoneTowards)) return;
  const std::string dejar = TriDamePersVb("dejar", soltar.persona);
  if (dejar.empty()) return;
  WriteInCase(dejar + " ir", zuncorr::VerMayuscula(written));
}

namespace {

// recordar-se with its reflexive pronoun attached: the pronoun of the
// verb's own person (recorda't de trucar: acuérdate de llamar), and se
// after an infinitive or a gerund (recordar-se de tot: acordarse de todo);
// the first Spanish pronoun of `pronouns` is it.  The pronoun of another
// person is the one reminded (recorda'm demà: recuérdame mañana), and one
// of the first or second person after an infinitive is so too unless en or
// de follows (vull recordar-te que: quiero recordarte que; recordar-te'n:
// acordarte).
bool RemembersWithAttached(std::string_view pronouns, std::string_view pro, const std::string& person) {
  const auto it = std::ranges::find_if(kGroupPronouns, [&](std::string_view p) { return pronouns.starts_with(p); });
  if (it == std::end(kGroupPronouns) || !std::ranges::binary_search(kReflexivePronouns, *it)) return false;
  const std::string catalan = host::LCase(std::string(pro));
  const bool en = catalan.ends_with("'n") || catalan.ends_with("-ne") || catalan.ends_with("\x92n");
  if (!person.empty() && std::isdigit(static_cast<unsigned char>(person.back())))
    return std::ranges::any_of(kReflexives,
                               [&](const Reflexive& r) { return r.digit == person.back() && r.pronoun == *it; });
  return *it == "se" || en || zungl.paldic(1) == "de";
}

}  // namespace

bool TriReReeixir(std::string_view persona, std::string_view pro) {
  if (!pro.empty() || host::LineEndAfter(0) || host::LineEndAfter(1)) return NO;
  if (!host::EqualIgnoringCase(zungl.paldic(1), "a")) return NO;
  const std::string after = host::LCase(zungl.paltext(2));
  if (CatalanVerb(after.substr(0, after.find_first_of("-'"))).persona != host::VB_INF) return NO;
  const std::string lograr = TriDamePersVb("lograr", TriPersonaMeta(persona));
  if (lograr.empty()) return NO;
  WriteCurrent(lograr);
  // The "a" goes; the cursor comes back to the verb.
  zungen::DamePalabra(1);
  zungen::ModificaPalabra("", host::MODO_BORRAR);
  zungen::DamePalabra(-1);
  zuncorr::CoInfCompl();
  return SI;
}

bool TriReRecordar(std::string_view persona, std::string_view pro) {
  if (!pro.empty()) {
    const std::string pronouns = SpanishPronouns(pro);
    const std::string person = TriPersonaMeta(persona);
    if (pronouns.empty() || !RemembersWithAttached(pronouns, pro, person)) return NO;
    const std::string acordar = TriDamePersVb("acordar", person);
    if (acordar.empty()) return NO;
    WriteCurrent(TriJuntaVbPron(acordar, pronouns, persona));
    return SI;
  }
  const std::string person = TriPersonaMeta(persona);
  const std::string form = TriDamePersVb(Remembers(person) ? "acordar" : "recordar", person);
  if (form.empty()) return NO;
  WriteCurrent(form);
  return SI;
}

namespace {

// The forms of the present that voler and volar share (volen: quieren or
// vuelan).
constexpr std::string_view kFormsOfVolar[] = {"volem", "volen", "voleu"};
static_assert(std::ranges::is_sorted(kFormsOfVolar));
// The Catalan words of a way or a height that follow a verb of flying (els
// ocells volen cap al sud; volen per sobre dels núvols; volen molt alt).
// cap is one before a word of direction, the determiner elsewhere (no
// volen cap canvi: no quieren ningún cambio).
constexpr std::string_view kWhereOneFlies[] = {"alt", "amunt", "avall", "baix", "cap", "damunt", "lluny",
                                               "pel", "pels",  "sobre"};
constexpr std::string_view kTowards[] = {"a", "al", "allà", "als", "amunt", "avall", "on"};
static_assert(std::ranges::is_sorted(kWhereOneFlies) && std::ranges::is_sorted(kTowards));

}  // namespace

bool TriReVoler(std::string_view persona, std::string_view pro) {
  if (!pro.empty() || !host::InListLowered(zungl.paldic(0), kFormsOfVolar))
    return NO;
  const std::string next = host::LCase(zungen::PalabraEnLista(1));
  if (!std::ranges::binary_search(kWhereOneFlies, std::string_view(next))) return NO;
  if (next == "cap" && !host::InListLowered(zungen::PalabraEnLista(2), kTowards))
    return NO;
  const std::string volar = TriDamePersVb("volar", TriPersonaMeta(persona));
  if (volar.empty()) return NO;
  WriteCurrent(volar);
  return SI;
}

namespace {

// The Spanish object pronouns of a person spoken to or speaking, which
// estimar loves (t'estimo: te quiero; us estimem: os queremos).
constexpr const auto& kLovedPersons = zuntrad::kSpanishFirstAndSecondPersons;

// The Spanish object pronouns of the third person, which an elided l' or
// a Catalan object pronoun before the verb becomes.
constexpr std::string_view kThirdPersonObjects[] = {"la", "las", "le", "les", "lo", "los"};
static_assert(std::ranges::is_sorted(kThirdPersonObjects));

// The Spanish object pronouns of the third person and the accusative querer
// takes for each: a person loved is its direct object, lo where nothing
// tells a woman (l'estimo molt: lo quiero mucho; els estimo: los quiero).
struct LovedObject {
  std::string_view pronoun, accusative;
};
constexpr LovedObject kLovedObjects[] = {{"la", "la"}, {"las", "las"}, {"le", "lo"},
                                         {"les", "los"}, {"lo", "lo"}, {"los", "los"}};
static_assert(std::ranges::is_sorted(kLovedObjects, {}, &LovedObject::pronoun));

// estimar is to value a thing at a price after it (l'estimen en mil euros).
constexpr std::string_view kValuedAt = "en";

// The Catalan numerals that open a price (en mil euros, en un milió, en
// uns dos-cents euros), a hyphenated one by its first word.
constexpr std::string_view kPriceOpeners[] = {
    "cent", "cinc", "cinquanta", "deu", "dos", "dues", "mig", "mil", "milers", "milions", "milió", "noranta",
    "quaranta", "quatre", "seixanta", "set", "setanta", "sis", "trenta", "tres", "un", "una", "unes", "uns",
    "vint", "vuitanta"};
static_assert(std::ranges::is_sorted(kPriceOpeners));

// The Catalan word `k` places from the cursor opens a price: a figure or a
// numeral (l'estimen en mil euros; en 300 euros), not any noun (els estimo
// en silenci).
bool PriceAt(long k) {
  if (host::LineEndAfter(k - 1)) return false;
  const std::string word = host::LCase(zungen::PalabraEnLista(k));
  return zuntrad::IsNumberText(word) || host::InList(word.substr(0, word.find('-')), kPriceOpeners);
}

// How many determiners may open the noun phrase after estimar (la meva,
// tots els).
constexpr long kDeterminersOfTheLoved = 2;

using zuncorr::kPosesivos;  // the Catalan possessives, which the dictionary holds as adjectives

// The Catalan adverbs of degree that may stand between estimar and the
// person it loves (estimo molt la meva germana: quiero mucho a mi hermana).
constexpr std::string_view kHowMuchLoved[] = {"molt", "moltíssim", "tant"};
static_assert(std::ranges::is_sorted(kHowMuchLoved));

// The Catalan words after the cursor are a person, after determiners or
// the personal article (estima la seva dona, estimo els meus fills,
// estimava la Maria), past an adverb of degree (estimo molt els meus
// pares): estimar loves the person, querer.
bool PersonAfter() {
  const long first = std::ranges::binary_search(kHowMuchLoved, std::string_view(zuncorr::PalabraDic(1))) ? 2 : 1;
  long k = first;
  while (k < first + kDeterminersOfTheLoved) {
    const std::string word = zuncorr::PalabraDic(k);
    if (!IsDeterminer(zuntrad::TrPart(word, 0).part) && !std::ranges::binary_search(kPosesivos, word)) break;
    ++k;
  }
  if (k == first) return false;
  const int part = CatalanWordAt(k).part;
  const int person = part & (255 | (host::PART_SUBSPERS & ~255));
  return person == host::PART_SUBSPERS || person == host::PART_SADJPERS || (part & 255) == host::PART_NOMPR;
}

}  // namespace

namespace {

// The Spanish `form` over the verb at the cursor, the pronoun before it
// gone, in that pronoun's letter case (em penso que: creo que); NO, and
// nothing changed, without a form.
bool WriteOverOwnPronoun(const std::string& form) {
  if (form.empty()) return NO;
  const int tipoletra = zuncorr::VerMayuscula(zungl.paltext(-1));
  zungen::DamePalabra(-1);
  zuncorr::ModiPalabra("", host::MODO_BORRAR);  // the pronoun; the cursor on the verb
  zuncorr::CoInfCompl();
  zuncorr::ModiPalabra(zuncorr::PonMayuscula(form, tipoletra), host::MODO_MODIFICAR);
  return SI;
}

// The person digit of a person code, which may carry a mark after it (the
// Valencian first person pense, PRI1#, beside penso): 0 for none.
char PersonDigit(std::string_view code) {
  const std::size_t at = code.find_first_of("123456");
  return at == std::string_view::npos ? 0 : code[at];
}

}  // namespace

bool TriRePensar(std::string_view persona, std::string_view pro) {
  if (!pro.empty() || !host::EqualIgnoringCase(zungen::PalabraEnLista(1), "que")) return NO;
  const std::string person = TriPersonaMeta(persona);
  const char digit = PersonDigit(person);
  const std::string before = host::LCase(zungl.paldic(-1));
  const bool own_se = before == "se" && (digit == '3' || digit == '6');
  if (!OwnPerson(before, digit) && !own_se) return NO;
  return WriteOverOwnPronoun(TriDamePersVb("creer", person));
}

bool TriReEstimar(std::string_view persona, std::string_view pro) {
  const std::string person = TriPersonaMeta(persona);
  if (!pro.empty()) {
    const std::string pronouns = SpanishPronouns(pro);
    if (!std::ranges::binary_search(kLovedPersons, std::string_view(pronouns))) return NO;
    const std::string querer = TriDamePersVb("querer", person);
    if (querer.empty()) return NO;
    WriteCurrent(TriJuntaVbPron(querer, pronouns, persona));
    return SI;
  }
  const std::string before = host::LCase(zungl.paldic(-1));
  const char digit = PersonDigit(person);
  // estimar-se més, with the pronoun of its own person, prefers (m'estimo
  // més anar-hi a peu: prefiero ir a pie; s'estima més quedar-se a casa:
  // prefiere quedarse en casa); the pronoun and més go.  After se, més que
  // is the more of a love that each has for the other (s'estimen més que
  // mai: se quieren más que nunca).
  const bool own_se = before == "se" && (digit == '3' || digit == '6') &&
                      !host::EqualIgnoringCase(zungen::PalabraEnLista(2), "que");
  if ((OwnPerson(before, digit) || own_se) && host::EqualIgnoringCase(zungen::PalabraEnLista(1), "més")) {
    const std::string preferir = TriDamePersVb("preferir", person);
    if (preferir.empty()) return NO;
    const int tipoletra = zuncorr::VerMayuscula(zungl.paltext(-1));
    zungen::DamePalabra(-1);
    zuncorr::ModiPalabra("", host::MODO_BORRAR);  // the pronoun; the cursor on the verb
    zuncorr::CoInfCompl();
    zuncorr::ModiPalabra("", host::MODO_BORRAR);  // the verb; the cursor on més
    zuncorr::ModiPalabra(zuncorr::PonMayuscula(preferir, tipoletra), host::MODO_MODIFICAR);
    return SI;
  }
  // estimar-se with an object pronoun between is loving that one, the
  // subject's own pronoun going (tothom se l'estima: todo el mundo le
  // quiere; me l'estimo: le quiero).
  const std::string own = host::LCase(zungl.paldic(-2));
  if (host::InList(before, kThirdPersonObjects) &&
      (OwnPerson(own, digit) || (own == "se" && (digit == '3' || digit == '6')))) {
    const std::string querer = TriDamePersVb("querer", person);
    if (querer.empty()) return NO;
    const int tipoletra = zuncorr::VerMayuscula(zungl.paltext(-2));
    zungen::DamePalabra(-2);
    zuncorr::ModiPalabra("", host::MODO_BORRAR);  // the own pronoun; the cursor on the object
    zuncorr::CoInfCompl();
    zuncorr::ModiPalabra(zuncorr::PonMayuscula(before, tipoletra), host::MODO_MODIFICAR);
    zungen::DamePalabra(1);
    zuncorr::CoInfCompl();
    WriteCurrent(querer);
    return SI;
  }
  // estimar-se with a person after it is loving that one, the subject's
  // own se going (els nens s'estimen molt els avis: los niños quieren mucho
  // a los abuelos; without one, each other: s'estimen molt: se quieren).
  if (before == "se" && (digit == '3' || digit == '6') && PersonAfter()) {
    return WriteOverOwnPronoun(TriDamePersVb("querer", person));
  }
  // estimar before en and a price values a thing at it: valorar, the pronoun
  // its accusative (l'estimen en mil euros: lo valoran en mil euros).
  if (host::EqualIgnoringCase(zungen::PalabraEnLista(1), kValuedAt) && PriceAt(2)) {
    const std::string valorar = TriDamePersVb("valorar", person);
    if (valorar.empty()) return NO;
    if (const auto object =
            std::ranges::lower_bound(kLovedObjects, std::string_view(before), {}, &LovedObject::pronoun);
        object != std::end(kLovedObjects) && object->pronoun == before && object->accusative != before) {
      const int tipoletra = zuncorr::VerMayuscula(zungl.paltext(-1));
      zungen::DamePalabra(-1);
      zuncorr::ModiPalabra(zuncorr::PonMayuscula(std::string(object->accusative), tipoletra), host::MODO_MODIFICAR);
      zungen::DamePalabra(1);
      zuncorr::CoInfCompl();
    }
    WriteCurrent(valorar);
    return SI;
  }
  // estimar with an object pronoun of the third person before it loves that
  // one: querer, the pronoun its accusative (l'estimo molt: lo quiero mucho).
  if (const auto loved = std::ranges::lower_bound(kLovedObjects, std::string_view(before), {}, &LovedObject::pronoun);
      loved != std::end(kLovedObjects) && loved->pronoun == before &&
      !host::EqualIgnoringCase(zungen::PalabraEnLista(1), kValuedAt)) {
    const std::string querer = TriDamePersVb("querer", person);
    if (querer.empty()) return NO;
    if (loved->accusative != before) {
      const int tipoletra = zuncorr::VerMayuscula(zungl.paltext(-1));
      zungen::DamePalabra(-1);
      zuncorr::ModiPalabra(zuncorr::PonMayuscula(std::string(loved->accusative), tipoletra), host::MODO_MODIFICAR);
      zungen::DamePalabra(1);
      zuncorr::CoInfCompl();
    }
    WriteCurrent(querer);
    return SI;
  }
  if (!std::ranges::binary_search(kLovedPersons, std::string_view(before))) {
    if (!PersonAfter()) return NO;
    const std::string querer = TriDamePersVb("querer", person);
    if (querer.empty()) return NO;
    WriteCurrent(querer);
    return SI;
  }
  const std::string querer = TriDamePersVb("querer", person);
  if (querer.empty()) return NO;
  WriteCurrent(querer);
  return SI;
}

namespace {

// The Catalan subject pronouns of the third persons that name a person,
// the courteous vostè among them (com es diu vostè?: ¿cómo se llama usted?);
// in byte order of the code page.
constexpr std::string_view kPersonsAsked[] = {"ell", "ella", "elles", "ells", "vostè", "vostès", "vosté", "vostés"};
static_assert(std::ranges::is_sorted(kPersonsAsked));

// dir-se says a name: before a name, a capital initial and small letters
// after it (es diu Maria, em dic Joan), or, with the pronoun of a person
// who speaks or is spoken to, or of the third person before a pronoun of a
// person, after "cómo" (com et dius?: ¿cómo te llamas?; com es diu vostè?:
// ¿cómo se llama usted?; but com es diu això?: ¿cómo se dice esto?).
bool SaysAName(char digit) {
  if (!OwnReflexiveBefore(digit)) return false;
  const std::string& next = zungl.paltext(1);
  if (zuncorr::VerMayuscula(next) == host::TL_PRIMERAMAYUS && !host::LineEndAfter(0)) return true;
  // The question takes its accent when its closing mark comes (como).
  const std::string how = host::LCase(zungl.paldic(-2));
  if (how != "cómo" && how != "como") return false;
  if (digit != '3' && digit != '6') return true;
  // The pronoun closes the question (com es diu vostè?).
  return !host::LineEndAfter(0) && host::InListLowered(next, kPersonsAsked) &&
         (host::LineEndAfter(1) || zungl.paltext(2) == "?");
}

}  // namespace

bool TriReDir(std::string_view persona, std::string_view pro) {
  if (!pro.empty()) return NO;
  const std::string person = TriPersonaMeta(persona);
  if (person.empty() || !SaysAName(person.back())) return NO;
  const std::string llamar = TriDamePersVb("llamar", person);
  if (llamar.empty()) return NO;
  WriteCurrent(llamar);
  return SI;
}

bool TriReDic() {
  if (TriReDir("PRI1", "") == SI) return SI;
  return TriRePalDu();
}

namespace {

// The reflexive pronoun of the person `digit`, "se" for any other.
std::string_view ReflexiveOf(char digit) {
  const auto it = std::ranges::find(kReflexives, digit, &Reflexive::digit);
  return it == std::end(kReflexives) ? std::string_view("se") : it->pronoun;
}

// The Spanish words that join an infinitive to the verb it depends on (vull
// anar a seure: quiero ir a sentarme).
constexpr std::string_view kInfinitiveLinks[] = {"a", "de", "que"};
// The person code of the participles begins so.
constexpr std::string_view kParticiple = "PART";
static_assert(std::ranges::is_sorted(kInfinitiveLinks));
// How far back the verb of an infinitive is looked for.
constexpr long kGoverningReach = 4;

// The Spanish verbs of liking, whose subject is what is liked and whose
// indirect pronoun names who likes it (ens agrada seure: nos gusta
// sentarnos).
constexpr std::string_view kVerbsOfLiking[] = {"apetecer", "encantar", "gustar"};
static_assert(std::ranges::is_sorted(kVerbsOfLiking));
// The Spanish indirect pronouns with the person digit of each.
constexpr Reflexive kIndirectPronouns[] = {{'1', "me"}, {'2', "te"}, {'3', "le"},
                                           {'4', "nos"}, {'5', "os"}, {'6', "les"}};
// The Spanish verbs that make or let someone do what the infinitive after
// them says, whose object pronoun names who does it (deixa'm seure: déjame
// sentarme; ens va fer seure: nos hizo sentar).
constexpr std::string_view kCausatives[] = {"dejar", "hacer"};
static_assert(std::ranges::is_sorted(kCausatives));
// The Spanish object pronouns with the person digit of each; a third
// person, who is no speaker, sits down with se (deixa'ls seure: déjalos
// sentarse).
constexpr Reflexive kObjectPronouns[] = {{'1', "me"},  {'2', "te"}, {'3', "la"}, {'3', "las"}, {'3', "le"},
                                         {'3', "les"}, {'3', "lo"}, {'3', "los"}, {'4', "nos"}, {'5', "os"}};

// The Spanish causative `word`, `k` places from the cursor: its infinitive
// and the person digit of its object pronoun, the one attached to it
// (déjame, hacernos) or the one right before it (nos hizo); '3' without one
// (va fer seure els nens: hizo sentar a los niños).  No infinitive and 0
// where the word is no causative.
struct Causative {
  std::string infinitive;
  char person = 0;
};
Causative CausativeAt(const std::string& word, long k) {
  if (std::string infinitive = SpanishVerb(word).infinitive; host::InList(infinitive, kCausatives)) {
    const std::string before = host::LCase(zungen::PalabraEnLista(k - 1));
    const auto it = std::ranges::find(kObjectPronouns, std::string_view(before), &Reflexive::pronoun);
    return {std::move(infinitive), it == std::end(kObjectPronouns) ? '3' : it->digit};
  }
  for (const Reflexive& attached : kObjectPronouns) {
    if (!word.ends_with(attached.pronoun)) continue;
    const std::string verb = zuntrad::TrQuitaAcentos(word.substr(0, word.size() - attached.pronoun.size()));
    if (std::string infinitive = SpanishVerb(verb).infinitive; host::InList(infinitive, kCausatives))
      return {std::move(infinitive), attached.digit};
  }
  return {};
}

// The Spanish words that with de put the infinitive after them before or
// after what the clause says (sacad la basura antes de iros).
constexpr std::string_view kTimeOfTheClause[] = {"antes", "después"};
static_assert(std::ranges::is_sorted(kTimeOfTheClause));
// How far back the verb of that clause is looked for.
constexpr long kClauseReach = 8;
// The marks that end the clause before the cursor.
constexpr std::string_view kClauseMarks[] = {"!", ",", ".", ":", ";", "?", "¡", "¿"};
static_assert(std::ranges::is_sorted(kClauseMarks));

// The Catalan `word` reads as the imperative of tu among its verb readings.
bool CatalanCommandOfTu(const std::string& word) {
  zuncorr::VbLecturas vb;
  if (!zuncorr::CoAnalizaVb(zungl.tbvbmodval, host::LCase(word), vb)) return false;
  return std::ranges::find(vb.pers, std::string("IMP2")) != std::end(vb.pers);
}

// The Spanish subject pronouns of the third person singular.
constexpr std::string_view kThirdPersonSubjects[] = {"ella", "usted", "\xE9l"};
static_assert(std::ranges::is_sorted(kThirdPersonSubjects));

// The Spanish word before the one `k` places from the cursor, on its line,
// is no, such a pronoun or a noun, which no command of tu follows.
bool AfterNoOrASubject(long k) {
  if (host::LineEndAfter(k - 1)) return false;
  const std::string before = host::LCase(zungen::PalabraEnLista(k - 1));
  const int part = zuntrad::TrPartVal(before, 0).part & 255;
  return before == "no" || std::ranges::binary_search(kThirdPersonSubjects, std::string_view(before)) ||
         part == host::PART_SUBS || part == host::PART_SUBSADJ;
}

// The person digit of the finite Spanish verb of the clause that ends `k`
// places back, whose subject the infinitive after antes de or después de
// shares (sacad la basura antes de iros; me lavé las manos antes de irme);
// '3' where none stands before it in the clause.
// The que of tener que, which opens no clause of its own (he de rentar els
// plats abans de marxar: tengo que fregar los platos antes de irme), is
// passed over, and so is a noun after its determiner that spells a verb
// (acabem la feina abans de marxar: el trabajo ... antes de irnos).
char PersonOfTheClause(long k) {
  for (long at = k; at >= k - kClauseReach; --at) {
    const std::string word = host::LCase(zungen::PalabraEnLista(at));
    const std::string before = host::LCase(zungen::PalabraEnLista(at - 1));
    if (word == "que" && SpanishVerb(before).infinitive == "tener") continue;
    if (word.empty() || word == "que" || host::InList(word, kClauseMarks) || host::LineEndAfter(at)) return '3';
    const VerbReading verb = SpanishVerb(word);
    if (verb.verb && IsDeterminer(zuntrad::TrPartVal(before, 0).part)) continue;
    if (verb.verb && !host::IsNonFinitePerson(verb.persona)) return verb.persona.back();
  }
  return '3';
}

// The person digit of the finite Spanish verb that the infinitive or gerund
// at the cursor depends on (quiero sentarme, podéis sentaros, estoy
// sentándome), over the infinitives and the words that link them; that of
// the indirect pronoun before a verb of liking (nos gusta sentarnos, le
// encanta sentarse); '3', sentarse, where none stands before it (per seure:
// para sentarse); after a verb that makes or lets one do it, that of its
// object (déjanos sentarnos).
char GoverningPerson() {
  for (long k = -1; k >= -kGoverningReach; --k) {
    const std::string word = host::LCase(zungen::PalabraEnLista(k));
    if (std::ranges::binary_search(kInfinitiveLinks, std::string_view(word))) continue;
    if (k == -2 && std::ranges::binary_search(kTimeOfTheClause, std::string_view(word)))
      return PersonOfTheClause(k - 1);
    if (k == -1) {
      if (const char object = CausativeAt(word, k).person) return object;
    }
    const VerbReading verb = SpanishVerb(word);
    if (!verb.verb || verb.persona.starts_with(kParticiple)) return '3';
    if (verb.persona == "INF" || verb.persona == "GER") continue;
    if (host::InList(verb.infinitive, kVerbsOfLiking)) {
      const std::string pronoun = host::LCase(zungen::PalabraEnLista(k - 1));
      const auto it = std::ranges::find(kIndirectPronouns, std::string_view(pronoun), &Reflexive::pronoun);
      return it == std::end(kIndirectPronouns) ? '3' : it->digit;
    }
    // The Spanish imperative of tu spells the third person of the present
    // (quiere, intenta): a Catalan form that is no such command, or one
    // after no or a subject, is that third person (ell vol marxar: él
    // quiere irse, not irte; no vol seure: no quiere sentarse; el nen intenta
    // marxar: el niño intenta irse; but intenta marxar: intenta irte).
    if (verb.persona == "IMP2" && (!CatalanCommandOfTu(zungen::PalabraOri(k)) || AfterNoOrASubject(k)))
      return '3';
    return verb.persona.back();
  }
  return '3';
}

}  // namespace

bool TriReSeure(std::string_view persona, std::string_view pro) {
  if (!pro.empty()) return NO;
  // After a determiner the word is the noun seu, a seat or the see of an
  // institution (la seu de l'empresa: la sede de la empresa).
  if (IsDeterminer(zuntrad::TrPartVal(host::LCase(zungl.paldic(-1)), 0).part)) return NO;
  const std::string person = TriPersonaMeta(persona);
  if (person.empty()) return NO;
  // seient after prendre is the seat one takes, no gerund (prengueu seient:
  // tomad asiento).
  if (person == "GER" && CatalanVerb(host::LCase(zungen::PalabraOri(-1))).infinitive == "prendre") {
    WriteInCase("asiento", zungl.infcomplact.tipoletra);
    return SI;
  }
  // After a preposition only the infinitive is the verb: a finite form there
  // is another word (imatge de Sega: a name, which the Valencian sega of
  // seure spells).
  if (person != "INF" && (zuntrad::TrPartVal(host::LCase(zungl.paldic(-1)), 0).part & 255) == host::PART_PREP)
    return NO;
  const std::string sentar = TriDamePersVb("sentar", person);
  if (sentar.empty()) return NO;
  // The pronoun is written already (es seu: se sienta).
  if (AfterWeakPronoun()) {
    WriteCurrent(sentar);
    return SI;
  }
  // After hacer the one made to sit is its object, and the infinitive has
  // no reflexive of its own (fes-lo seure: hazlo sentar; ens va fer seure:
  // nos hizo sentar), as with levantar (em feia llevar: me hacía levantar).
  if (person == "INF" && CausativeAt(host::LCase(zungen::PalabraEnLista(-1)), -1).infinitive == "hacer") {
    WriteCurrent(sentar);
    return SI;
  }
  if (person == "INF" || person == "GER") {
    WriteCurrent(TriJuntaVbPron(sentar, ReflexiveOf(GoverningPerson()), person));
    return SI;
  }
  if (person.starts_with(kParticiple)) return NO;
  if (person.starts_with("IMP")) {
    WriteCurrent(TriJuntaVbPron(sentar, ReflexiveOf(person.back()), person));
    return SI;
  }
  WriteCurrent(std::string(ReflexiveOf(person.back())) + " " + sentar);
  return SI;
}

namespace {

// The Spanish verb of going before "a" and the infinitive at the cursor
// took the reflexive pronoun of its person already (me'n vaig a jeure: me
// voy a acostar; se'n va anar a jeure: se fue a acostar, ir's past spelt
// as ser's), which the infinitive then goes without.
bool ReflexiveOfGoingBefore() {
  if (!host::EqualIgnoringCase(zungen::PalabraEnLista(-1), "a")) return false;
  const VerbReading ir = SpanishVerb(host::LCase(zungen::PalabraEnLista(-2)));
  if ((ir.infinitive != "ir" && ir.infinitive != "ser") || ir.persona.empty()) return false;
  const std::string pronoun = host::LCase(zungen::PalabraEnLista(-3));
  const char digit = ir.persona.back();
  return std::ranges::any_of(kReflexives, [&](const Reflexive& r) { return r.digit == digit && r.pronoun == pronoun; });
}

}  // namespace

bool TriReJeure(std::string_view persona, std::string_view pro) {
  if (!pro.empty()) return NO;
  const std::string person = TriPersonaMeta(persona);
  if (person != host::VB_INF) return NO;
  if (IsDeterminer(zuntrad::TrPartVal(host::LCase(zungl.paldic(-1)), 0).part)) return NO;
  if (ReflexiveOfGoingBefore()) {
    WriteCurrent("acostar");
    return SI;
  }
  if (CausativeAt(host::LCase(zungen::PalabraEnLista(-1)), -1).infinitive == "hacer") return NO;
  WriteCurrent(TriJuntaVbPron("acostar", ReflexiveOf(GoverningPerson()), person));
  return SI;
}

bool TriReMarxar(std::string_view persona, std::string_view pro) {
  if (!pro.empty()) return NO;
  const std::string person = TriPersonaMeta(persona);
  // The command to go away is irse's, with the reflexive of its person
  // (Marxeu d'aquí!: ¡Idos de aquí!; marxi: váyase).  Not the one of
  // nosaltres, the present subjunctive's form (marxem: vámonos), nor one
  // after a word, where the form is the subjunctive it spells too (no
  // marxeu: no marchéis; que marxi: que se vaya).
  if ((person == "IMP2" || person == "IMP3" || person == "IMP5" || person == "IMP6") && OpensClause()) {
    const std::string ir = TriDamePersVb("ir", person);
    if (ir.empty()) return NO;
    WriteCurrent(TriJuntaVbPron(ir, ReflexiveOf(person.back()), person));
    return SI;
  }
  if (person != host::VB_INF && person != host::VB_GER) return NO;
  // After a determiner the infinitive is a noun (el marxar).
  if (IsDeterminer(zuntrad::TrPartVal(host::LCase(zungl.paldic(-1)), 0).part)) return NO;
  // After hacer the one made to leave is its object, and the infinitive has
  // no reflexive of its own (els va fer marxar: los hizo marchar).
  if (person == host::VB_INF && CausativeAt(host::LCase(zungen::Palabra(-1)), -1).infinitive == "hacer") return NO;
  const std::string ir = TriDamePersVb("ir", person);
  if (ir.empty()) return NO;
  WriteCurrent(TriJuntaVbPron(ir, ReflexiveOf(GoverningPerson()), person));
  return SI;
}

bool TriReMarxa() {
  // marxa opening its sentence is the command of tu to go away, not the
  // present or the noun, before the place it is told to leave or alone
  // before the exclamation mark (Marxa d'aquí!: ¡Vete de aquí!; Marxa!:
  // ¡Vete!); before anything else it may say where one goes or when (Marxa
  // de casa; Marxa demà).
  if (!OpensSentence() || host::LineEndAfter(0)) return NO;
  // d'aquí a says when (Marxa d'aquí a dos dies: Marcha dentro de dos días).
  const long place = PlaceLeftAt(1);
  const bool place_left = place != 0 && !host::EqualIgnoringCase(zungen::PalabraEnLista(1 + place), "a");
  if (zungl.paltext(1) == "!" || place_left) return TriReMarxar("IMP2", "");
  return NO;
}

namespace {

// The words after which "seu" opening a sentence is the command to sit
// down: a place (seu aquí; seu a taula) or the sentence's end (Seu!), the
// close of a quotation among them (Li va dir: «Vine i seu».).
constexpr std::string_view kAfterSitDown[] = {"!", "\"", "'", ",", ".", "a", "ací", "al", "allà", "allí", "aquí",
                                              "damunt", "i", "sobre", "\x92", "\x94", "\xBB"};
static_assert(std::ranges::is_sorted(kAfterSitDown));

// The Spanish feminine determiners, before which seu is the noun, the see
// or headquarters (la seu de l'empresa: la sede de la empresa), which the
// possessive, masculine, never follows.
constexpr const auto& kFeminineDeterminers = zuntrad::kSpanishFeminineDeterminers;

// The Catalan words that urge one on before a command, with a comma or
// without (Doncs seu, que ara trec el dinar; Au, seu): the command still
// opens what is said.  va only with its comma, since va seure is the past.
constexpr std::string_view kUrgingWords[] = {"au", "doncs", "idò", "vinga"};
static_assert(std::ranges::is_sorted(kUrgingWords));

bool AfterUrgingWord() {
  if (zungen::PalabraOri(-1) == ",") {
    const std::string before = host::LCase(zungen::PalabraOri(-2));
    return before == "va" || std::ranges::binary_search(kUrgingWords, std::string_view(before));
  }
  return host::InListLowered(zungen::PalabraOri(-1), kUrgingWords);
}

// An adjective between a feminine determiner and seu: the noun (la nova
// seu de l'empresa: la nueva sede de la empresa).
bool AdjectiveOfTheSeeBefore() {
  const int before = CatalanClass(host::LCase(zungen::PalabraOri(-1))) & 255;
  return (before == host::PART_ADJ || before == host::PART_SUBSADJ) &&
         host::InListLowered(zungl.paldic(-2), kFeminineDeterminers);
}

// The endings of the Catalan adjectives of one form for both genders,
// which the dictionary files as masculine (social, principal, permanent,
// amable, civil, popular).
constexpr std::string_view kEndingsOfBothGenders[] = {"al", "ar", "ble", "il", "nt"};
static_assert(std::ranges::is_sorted(kEndingsOfBothGenders));

// seu with no determiner, opening its sentence or after a preposition,
// before a feminine adjective or one of both genders: the noun too (Seu
// electrònica: Sede electrónica; amb seu social a Barcelona: con sede social
// en Barcelona), where neither the possessive nor seure takes an adjective
// right after it; a masculine one is the possessive's (per seu propi compte).
bool AdjectiveOfTheSeeAfter() {
  const zuntrad::PartFlexio next = CatalanWord(1);
  if (host::LineEndAfter(0) || (next.part & 255) != host::PART_ADJ) return false;
  const std::string adjective = host::LCase(zungl.paltext(1));
  const auto ends_so = [&](std::string_view ending) { return adjective.ends_with(ending); };
  const bool both_genders = next.flexio == host::FLX_MSIN && std::ranges::any_of(kEndingsOfBothGenders, ends_so);
  if (next.flexio != host::FLX_FSIN && !both_genders) return false;
  return OpensSentence() || (CatalanClass(host::LCase(zungen::PalabraOri(-1))) & 255) == host::PART_PREP;
}

// The Catalan prepositions that open where the see is (amb seu a Girona).
constexpr std::string_view kWhereTheSeeIs[] = {"a", "al", "als", "en"};
static_assert(std::ranges::is_sorted(kWhereTheSeeIs));

// "amb seu" before the place it is in: the noun, the see (l'empresa, amb
// seu a Girona: la empresa, con sede en Girona); the possessive takes a noun
// after it.
bool WithTheSeeIn() {
  return host::EqualIgnoringCase(zungen::PalabraOri(-1), "amb") && !host::LineEndAfter(0) &&
         host::InListLowered(zungl.paltext(1), kWhereTheSeeIs);
}

// The Catalan prepositions that put one on a seat (seu a la cadira, seu
// damunt el banc), and the seats themselves, on which one sits and which no
// see of an institution stands on.
constexpr std::string_view kOntoTheSeat[] = {"a", "al", "damunt", "en", "sobre"};
static_assert(std::ranges::is_sorted(kOntoTheSeat));
constexpr std::string_view kSeats[] = {"banc",   "butaca", "cadira",   "gandula", "llit",
                                       "seient", "sofà",   "tamboret", "taula",   "terra"};
static_assert(std::ranges::is_sorted(kSeats));

// The Catalan conjunctions that join a verb to the one before it.
constexpr std::string_view kCatalanJoiningWords[] = {"i", "o"};
static_assert(std::ranges::is_sorted(kCatalanJoiningWords));

// seu before a place on a seat, past one determiner: the verb, seure (la
// nena seu a la cadira: la niña se sienta en la silla); a noun between the
// article and seu is the one who sits, not an adjective of the see.
bool OntoASeatAhead() {
  if (host::LineEndAfter(0) || !host::InListLowered(zungl.paltext(1), kOntoTheSeat)) return false;
  long k = 2;
  if (IsDeterminer(CatalanWord(k).part)) ++k;
  const std::string seat = host::LCase(k <= 2 ? zungl.paldic(k) : zungen::Palabra(k));
  return std::ranges::binary_search(kSeats, std::string_view(seat));
}

// A person after the definite article stands before seu, which then sits
// down or somewhere, an adverb or a place after it: seure's present, the
// person its subject (l'avi seu a la cadira: el abuelo se sienta en la
// silla; la nena seu sempre al costat de la finestra: la niña se sienta
// siempre junto a la ventana), neither the possessive after its noun nor
// the see.  An indefinite one is the possessive's (un amic seu a la feina:
// un amigo suyo en el trabajo).
bool SitterBefore() {
  if (host::LineEndAfter(0) || host::LineEndAfter(-1)) return false;
  const std::string next = host::LCase(zungl.paltext(1));
  if (!host::InList(next, kOntoTheSeat) && (CatalanClass(next) & 255) != host::PART_ADV) return false;
  std::string person = host::LCase(zungen::PalabraOri(-1));
  bool definite = person.starts_with("l'");
  if (definite) {
    person.erase(0, 2);
  } else {
    const std::string article = host::LCase(zungl.paldic(-2));
    definite = article == "el" || article == "la";
  }
  const int part = CatalanClass(person);
  return definite && (part == host::PART_SUBSPERS || part == host::PART_SADJPERS);
}

}  // namespace

bool TriReSeu() {
  if (SitterBefore() && TriReSeure("PRI3", "") == SI) return SI;
  if (host::InListLowered(zungl.paldic(-1), kFeminineDeterminers) ||
      (AdjectiveOfTheSeeBefore() && !OntoASeatAhead()) || AdjectiveOfTheSeeAfter() || WithTheSeeIn()) {
    WriteInCase("sede", zungl.infcomplact.tipoletra);
    return SI;
  }
  // The command to sit down opens its sentence, after a word that urges one
  // on or not, or joins a command of tu before it (Vine aquí i seu.: Ven
  // aquí y siéntate), also one that reads as the present too, before a
  // comma (Entra, seu aquí: Entra, siéntate aquí), or is joined to one after
  // it (Després seu a la taula i fes els deures: Después siéntate a la mesa y
  // haz los deberes).
  // The command joined to one after it stands after an adverb, no noun
  // whose possessive it would be (el llibre seu a la taula).
  const bool after_adverb = (CatalanClass(host::LCase(zungen::PalabraOri(-1))) & 255) == host::PART_ADV;
  if ((OpensSentence() || JoinedToCommandOfTu() || OpeningCommandOfTuBefore() || AfterUrgingWord() ||
       (after_adverb && CommandOfTuJoinedAhead())) &&
      host::InListLowered(zungl.paltext(1), kAfterSitDown))
    return TriReSeure("IMP2", "");
  // Closing its sentence after i or o, seu is seure's present, the verb
  // joined to the one before (Obre la porta i seu.: Abre la puerta y se
  // sienta.), but after a possessive, whose series it ends (és meu i seu).
  const std::string& after = zungl.paltext(1);
  if ((after == "." || after == "!") && !host::LineEndAfter(0) &&
      host::InListLowered(zungen::PalabraOri(-1), kCatalanJoiningWords) &&
      !host::InListLowered(zungen::PalabraOri(-2), zuncorr::kPosesivos) && TriReSeure("PRI3", "") == SI)
    return SI;
  if (TriReElSeuEtc()) return SI;
  // With no article, before a noun, it is the possessive too, which speech
  // writes so before kin (Mira, seu germà: Mira, su hermano): seure takes no
  // noun right after it.  After a determiner it is the noun seu, the see
  // (una seu nova).
  const int next = CatalanWord(1).part & 255;
  if (host::LineEndAfter(0) || IsDeterminer(zuntrad::TrPartVal(host::LCase(zungl.paldic(-1)), 0).part) ||
      (next != host::PART_SUBS && next != host::PART_SUBSADJ))
    return NO;
  WriteInCase("su", zungl.infcomplact.tipoletra);
  return SI;
}

namespace {

// The Catalan nouns of what is told, which explicar tells as Spanish contar
// does (explicar un conte: contar un cuento).
constexpr std::string_view kToldThings[] = {"acudit",   "acudits", "anècdota", "anècdotes", "batalletes", "conte",
                                            "contes",   "faula",   "faules",   "història",  "històries",  "llegenda",
                                            "llegendes", "mentida", "mentides", "rondalla", "rondalles"};
static_assert(std::ranges::is_sorted(kToldThings));
// How far ahead the noun of what is told is looked for, over the
// determiners and adjectives before it (explicar-li una bona història).
constexpr long kToldReach = 4;

// The word class of the Catalan word `k` places after the cursor: its
// reading as the window holds it up to two places on, as the word list
// writes it further (explicar totes les coses reads coses, four places on);
// 0 past the text's end.
int ClassAhead(long k) {
  if (k <= 2) return CatalanWord(k).part & 255;
  const std::string word = host::LCase(zungen::PalabraEnLista(k));
  return word.empty() ? 0 : zuntrad::TrPart(word, 0).part & 255;
}

// A noun of what is told follows the verb at the cursor, past determiners,
// numerals and adjectives.
// A Catalan noun and the Spanish verb that a Catalan verb becomes before
// it (ens va agafar la pluja: pillar; fer un petó: dar).
struct NounVerb {
  std::string_view noun;
  std::string_view verb;
};

// The Spanish verb of the first noun of `table` (sorted by noun) after the
// verb at the cursor, past determiners and adjectives (un bon refredat, una
// bona abraçada) or with its elided article (l'alarma); "" when none
// follows.
std::string_view VerbOfNounAhead(std::span<const NounVerb> table) {
  for (long k = 1; k <= kToldReach; ++k) {
    std::string word = host::LCase(zungen::PalabraEnLista(k));
    // The article elided before a vowel is written with its noun (l'imprès).
    if (word.starts_with("l'")) word.erase(0, 2);
    const auto row = std::ranges::lower_bound(table, std::string_view(word), {}, &NounVerb::noun);
    if (row != table.end() && row->noun == word) return row->verb;
    // A quantity may stand before the noun too (molta por, una mica de por).
    if (word == "mica" && host::EqualIgnoringCase(zungen::PalabraEnLista(k + 1), "de")) {
      ++k;
      continue;
    }
    const int part = ClassAhead(k);
    if (!IsDeterminer(part) && part != host::PART_ADJ && part != host::PART_DETQUAN) return "";
  }
  return "";
}

// The form of the person `persona` of the Spanish verb that the first noun
// of `table` after the verb at the cursor asks for; "" when no such noun
// follows or the verb has no such form.
std::string FormOfNounAhead(std::span<const NounVerb> table, std::string_view persona) {
  const std::string_view verb = VerbOfNounAhead(table);
  return verb.empty() ? std::string() : TriDamePersVb(verb, TriPersonaMeta(persona));
}

// The verb of FormOfNounAhead over the cursor, for a verb said with no
// pronouns attached; NO, nothing written, with pronouns or no such noun.
bool WriteVerbOfNounAhead(std::span<const NounVerb> table, std::string_view persona, std::string_view pro) {
  if (!pro.empty()) return NO;
  const std::string form = FormOfNounAhead(table, persona);
  if (form.empty()) return NO;
  WriteCurrent(form);
  return SI;
}

// The Spanish verb form `form` over the cursor with the Spanish of the
// Catalan pronouns `pro` attached to it (explica-m'ho: cuéntamelo); NO,
// nothing written, when the pronouns have no Spanish.
bool WriteWithPronouns(const std::string& form, std::string_view persona, std::string_view pro) {
  if (pro.empty()) {
    WriteCurrent(form);
    return SI;
  }
  const std::string pronouns = SpanishPronouns(pro);
  if (pronouns.empty()) return NO;
  WriteCurrent(TriJuntaVbPron(form, pronouns, persona));
  return SI;
}

bool TellsAStory() {
  for (long k = 1; k <= kToldReach; ++k) {
    const std::string word = host::LCase(zungen::PalabraEnLista(k));
    if (std::ranges::binary_search(kToldThings, std::string_view(word))) return true;
    const int part = ClassAhead(k);
    if (!IsDeterminer(part) && part != host::PART_ADJ && part != host::PART_DETQUAN) return false;
  }
  return false;
}

}  // namespace

bool TriReExplicar(std::string_view persona, std::string_view pro) {
  if (!TellsAStory()) return NO;
  const std::string contar = TriDamePersVb("contar", TriPersonaMeta(persona));
  if (contar.empty()) return NO;
  return WriteWithPronouns(contar, persona, pro);
}

namespace {

// The Catalan nouns that agafar takes in another sense than tomar: the
// weather that catches one out, Spanish pillar (ens va agafar la pluja: nos
// pilló la lluvia), and an illness one catches, coger (he agafat la grip:
// he cogido la gripe), each with its Spanish verb; so is the telephone one
// answers, coger too (no va agafar el telèfon: no cogió el teléfono).
constexpr NounVerb kCaughtThings[] = {
    {"aiguat", "pillar"},    {"calamarsada", "pillar"}, {"constipat", "coger"},  {"constipats", "coger"},
    {"grip", "coger"},       {"infecció", "coger"},     {"insolació", "coger"},  {"mòbil", "coger"},
    {"nevada", "pillar"},    {"pluja", "pillar"},       {"pulmonia", "coger"},   {"refredat", "coger"},
    {"refredats", "coger"},  {"ruixat", "pillar"},      {"tamborinada", "pillar"}, {"telèfon", "coger"},
    {"tempesta", "pillar"},  {"virus", "coger"},        {"xàfec", "pillar"}};
static_assert(std::ranges::is_sorted(kCaughtThings, {}, &NounVerb::noun));

// de after agafar before a noun of a person with no article, the post one
// is taken on for: agafar is to hire, Spanish contratar (em van agafar de
// cambrer: me contrataron de camarero; not la va agafar de la mà: la tomó
// de la mano, nor de sorpresa).
bool HiredAsAhead() {
  if (!host::EqualIgnoringCase(zungen::PalabraEnLista(1), "de") || host::LineEndAfter(1)) return false;
  const int part = zuntrad::TrPart(host::LCase(zungen::PalabraEnLista(2)), 0).part;
  const int person = part & (255 | (host::PART_SUBSPERS & ~255));
  return person == host::PART_SUBSPERS || person == host::PART_SADJPERS;
}

}  // namespace

bool TriReAgafar(std::string_view persona, std::string_view pro) {
  if (HiredAsAhead())
    if (const std::string contratar = TriDamePersVb("contratar", TriPersonaMeta(persona)); !contratar.empty())
      return WriteWithPronouns(contratar, persona, pro);
  return WriteVerbOfNounAhead(kCaughtThings, persona, pro);
}

namespace {

// The Catalan nouns of the liquids and the mixtures of the kitchen that
// abocar pours out, Spanish echar (aboqueu el brou: echad el caldo; aboca
// l'aigua a l'olla: echa el agua a la olla), where the dictionary's volcar
// tips a thing over or dumps data.  Echar, the word of the kitchen, rather
// than verter (aboqueu la llet: echad la leche).
constexpr NounVerb kPoured[] = {
    {"aigua", "echar"}, {"barreja", "echar"}, {"brou", "echar"},  {"cafè", "echar"},  {"cava", "echar"},
    {"llet", "echar"},  {"oli", "echar"},     {"salsa", "echar"}, {"sopa", "echar"},  {"suc", "echar"},
    {"vi", "echar"},    {"vinagre", "echar"}};
static_assert(std::ranges::is_sorted(kPoured, {}, &NounVerb::noun));

}  // namespace

bool TriReAbocar(std::string_view persona, std::string_view pro) {
  return WriteVerbOfNounAhead(kPoured, persona, pro);
}

namespace {

// The Catalan nouns of a field of activity or of a time that a thing is
// bound up with, lligat a, Spanish ligado a (una feina lligada al turisme:
// un trabajo ligado al turismo), where what is tied up to a thing is atado
// (la barca lligada al moll: la barca atada al muelle).
constexpr std::string_view kBoundUpWith[] = {"activitat", "agricultura", "comerç",   "cultura",  "economia",
                                             "història",  "indústria",   "passat",   "sector",   "territori",
                                             "turisme"};
static_assert(std::ranges::is_sorted(kBoundUpWith));

// The noun after the a, al or als that follows the participle at the cursor
// is one of kBoundUpWith, past the article after a, elided or not.
bool BoundUpWithAhead() {
  const std::string a = host::LCase(zungen::PalabraEnLista(1));
  std::string noun;
  if (a == "al" || a == "als") {
    noun = host::LCase(zungen::PalabraEnLista(2));
  } else if (a == "a") {
    noun = host::LCase(zungen::PalabraEnLista(2));
    if (noun.starts_with("l'")) noun.erase(0, 2);
    else if (noun == "la" || noun == "les") noun = host::LCase(zungen::PalabraEnLista(3));
  }
  return host::InList(noun, kBoundUpWith);
}

}  // namespace

bool TriReLligar(std::string_view persona, std::string_view pro) {
  if (!pro.empty() || !persona.starts_with("PART") || host::LineEndAfter(0) || !BoundUpWithAhead()) return NO;
  const std::string form = TriDamePersVb("ligar", TriPersonaMeta(persona));
  if (form.empty()) return NO;
  WriteCurrent(form);
  return SI;
}

namespace {

// The Catalan nouns that remenar takes in another sense than remover,
// stirring (remena la sopa: remueve la sopa): the tail an animal wags,
// Spanish mover (el gos remenava la cua: el perro movía la cola), and the
// drawers, pockets and papers one rummages through, revolver (remenava els
// calaixos: revolvía los cajones).
constexpr NounVerb kWagged[] = {
    {"armari", "revolver"},  {"armaris", "revolver"},  {"butxaca", "revolver"}, {"butxaques", "revolver"},
    {"calaix", "revolver"},  {"calaixos", "revolver"}, {"cua", "mover"},        {"cues", "mover"},
    {"papers", "revolver"}};
static_assert(std::ranges::is_sorted(kWagged, {}, &NounVerb::noun));

}  // namespace

bool TriReRemenar(std::string_view persona, std::string_view pro) {
  return WriteVerbOfNounAhead(kWagged, persona, pro);
}

namespace {

// The Catalan words after plegar that say when the day's work ends (plego
// a les cinc; pleguem aviat; avui pleguen tard), with no object folded.
constexpr std::string_view kWhenWorkEnds[] = {"a", "aviat", "avui", "d'hora", "demà", "més", "tard"};
static_assert(std::ranges::is_sorted(kWhenWorkEnds));

// The Catalan nouns of cloth and paper, which Spanish folds with doblar
// (plega la roba: dobla la ropa; plega el mapa: dobla el mapa).
constexpr NounVerb kFoldedFlat[] = {
    {"camisa", "doblar"},   {"camises", "doblar"},   {"carta", "doblar"},     {"cartes", "doblar"},
    {"diari", "doblar"},    {"full", "doblar"},      {"fulls", "doblar"},     {"llençol", "doblar"},
    {"llençols", "doblar"}, {"mapa", "doblar"},      {"mocador", "doblar"},   {"pantalons", "doblar"},
    {"paper", "doblar"},    {"roba", "doblar"},      {"samarreta", "doblar"}, {"samarretes", "doblar"},
    {"tovalla", "doblar"},  {"tovalles", "doblar"},  {"tovallola", "doblar"}, {"tovalloles", "doblar"}};
static_assert(std::ranges::is_sorted(kFoldedFlat, {}, &NounVerb::noun));

}  // namespace

namespace {

// The Spanish verbs after which banyar's participle is that of the verb,
// a perfect or a passive (m'he banyat: me he bañado; va ser banyat: fue
// bañado).
constexpr std::string_view kAuxiliariesOfTheParticiple[] = {"haber", "ser"};
static_assert(std::ranges::is_sorted(kAuxiliariesOfTheParticiple));

// The Catalan nouns of the light or the sun a place is bathed in (banyat
// per la llum: bañado por la luz), after per or de and an article.
constexpr std::string_view kBathingLight[] = {"llum", "sol"};
static_assert(std::ranges::is_sorted(kBathingLight));

bool BathedInLight() {
  const std::string preposition = host::LCase(zungen::PalabraEnLista(1));
  if (host::LineEndAfter(0) || (preposition != "per" && preposition != "de")) return false;
  for (long k = 2; k <= 3 && !host::LineEndAfter(k - 1); ++k)
    if (host::InListLowered(zungen::PalabraEnLista(k), kBathingLight)) return true;
  return false;
}

}  // namespace

bool TriReBanyar(std::string_view persona, std::string_view pro) {
  // The participle of banyar with no auxiliary before it tells how a thing
  // or a person is, wet: mojado (estic banyat: estoy mojado; la roba
  // banyada: la ropa mojada); after haber or ser it is the verb's, of the
  // bath or the swim (ens hem banyat al mar: nos hemos bañado en el mar).
  const std::string person = TriPersonaMeta(persona);
  if (!pro.empty() || !person.starts_with(kParticipleCode)) return NO;
  // The auxiliary may carry its weak pronouns (haver-se banyat: haberse).
  const VerbReading before = SpanishVerbAndPronouns(host::LCase(zungl.paldic(-1))).verb;
  if (before.verb && host::InList(before.infinitive, kAuxiliariesOfTheParticiple)) return NO;
  if (BathedInLight()) return NO;
  const std::string mojado = TriDamePersVb("mojar", person);
  if (mojado.empty()) return NO;
  WriteCurrent(mojado);
  return SI;
}

bool TriRePlegar(std::string_view persona, std::string_view pro) {
  // plegar with nothing folded after it, before the mark that ends its
  // clause or a word of when, is leaving work, salir (avui plega a les tres:
  // hoy sale a las tres; quan pleguis, truca'm: cuando salgas, llámame);
  // with an object it folds: cloth and paper with doblar (plega la roba:
  // dobla la ropa), anything else with the dictionary's plegar.
  if (!pro.empty()) return NO;
  if (const std::string_view folds = VerbOfNounAhead(kFoldedFlat); !folds.empty()) {
    const std::string doblar = TriDamePersVb(folds, TriPersonaMeta(persona));
    if (doblar.empty()) return NO;
    WriteCurrent(doblar);
    return SI;
  }
  const std::string next = host::LineEndAfter(0) ? std::string() : host::LCase(zungen::PalabraEnLista(1));
  const bool mark = next.empty() || host::InList(next, zuntrad::kClauseEnds);
  if (!mark && !host::InList(next, kWhenWorkEnds)) return NO;
  // A weak pronoun before the verb is the thing folded (la plego).
  if (host::InListLowered(zungl.paldic(-1), zuntrad::kSpanishWeakPronouns)) return NO;
  const std::string salir = TriDamePersVb("salir", TriPersonaMeta(persona));
  if (salir.empty()) return NO;
  WriteCurrent(salir);
  return SI;
}

namespace {

// The Catalan nouns of the washing and the cloths one hangs out to dry,
// which Spanish tiende (estén la roba: tiende la ropa), where estendre
// anything else is extender (va estendre el mapa: extendió el mapa).
constexpr NounVerb kHungOut[] = {
    {"bugada", "tender"},    {"camisa", "tender"},     {"camises", "tender"},    {"llençol", "tender"},
    {"llençols", "tender"},  {"mitjons", "tender"},    {"pantalons", "tender"},  {"roba", "tender"},
    {"samarreta", "tender"}, {"samarretes", "tender"}, {"tovallola", "tender"},  {"tovalloles", "tender"}};
static_assert(std::ranges::is_sorted(kHungOut, {}, &NounVerb::noun));

// al sol or a assecar right after the verb: what is spread is hung out to
// dry, or one lies down in the sun (estén-la al sol: tiéndela al sol; es va
// estendre al sol: se tendió al sol).
bool ToDryAhead() {
  if (host::LineEndAfter(0) || host::LineEndAfter(1)) return false;
  const std::string first = host::LCase(zungen::PalabraEnLista(1));
  const std::string second = host::LCase(zungen::PalabraEnLista(2));
  return (first == "al" && second == "sol") || (first == "a" && second == "assecar");
}

}  // namespace

bool TriReEstendre(std::string_view persona, std::string_view pro) {
  std::string_view verb = VerbOfNounAhead(kHungOut);
  if (verb.empty() && ToDryAhead()) verb = "tender";
  if (verb.empty()) return NO;
  const std::string form = TriDamePersVb(verb, TriPersonaMeta(persona));
  if (form.empty()) return NO;
  return WriteWithPronouns(form, persona, pro);
}

namespace {

// The Catalan nouns of an amount to be paid, whose sum pujar a says, Spanish
// ascender a (la factura puja a trenta euros: la factura asciende a treinta
// euros).
constexpr std::string_view kAmountsToPay[] = {"despesa", "despeses", "factura", "factures", "import",
                                              "imports", "preu",     "preus",    "total"};
static_assert(std::ranges::is_sorted(kAmountsToPay));

// The Catalan numerals that spell another word (deu, of deure; nou, new;
// set, thirst).
constexpr std::string_view kNumeralsSpeltOtherwise[] = {"deu", "nou", "set"};
static_assert(std::ranges::is_sorted(kNumeralsSpeltOtherwise));

// The Catalan words after the cursor are a and a figure or a word that
// counts (a trenta euros, a 30 euros, a uns cent euros, a deu euros), no
// article.
bool ASumAhead() {
  if (host::LineEndAfter(0) || host::LineEndAfter(1) || !host::EqualIgnoringCase(zungen::PalabraEnLista(1), "a"))
    return false;
  const std::string figure(zungen::PalabraEnLista(2));
  if (!figure.empty() && std::isdigit(static_cast<unsigned char>(figure.front()))) return true;
  // So does a numeral spelt as another word (a deu euros).
  return (CatalanWordAt(2).part & 255) == host::PART_DET || host::InListLowered(figure, kNumeralsSpeltOtherwise);
}

// How many Catalan words back from the verb the amount is sought, past the
// complement it may have (l'import total de la compra puja a quaranta euros).
constexpr long kAmountReach = 6;
// The words that close the phrase of the subject before the verb: the marks
// of a clause and the conjunctions that join one.
constexpr std::string_view kBeforeTheSubject[] = {",", ":", ";", "i", "o", "que"};
static_assert(std::ranges::is_sorted(kBeforeTheSubject));

// A noun of an amount to pay stands in the phrase that ends `from` places
// from the cursor, before the verb.
bool AmountToPayBefore(long from) {
  for (long k = from; k > from - kAmountReach; --k) {
    if (host::LineEndAfter(k)) return false;
    const std::string word = host::LCase(zungen::PalabraOri(k));
    if (word.empty() || host::InList(word, kBeforeTheSubject)) return false;
    if (host::InList(word.starts_with("l'") ? word.substr(2) : word, kAmountsToPay)) return true;
  }
  return false;
}

}  // namespace

bool TriRePujar(std::string_view persona, std::string_view pro) {
  if (!pro.empty() || !ASumAhead()) return NO;
  const std::string person = TriPersonaMeta(persona);
  // The amount stands before the verb, or before haber of its compound
  // tense (la factura ha pujat a: ha ascendido a).
  const bool participle = person.starts_with(host::VB_PRT);
  if (participle && SpanishVerb(host::LCase(zungl.paldic(-1))).infinitive != "haber") return NO;
  if (!AmountToPayBefore(participle ? -2 : -1)) return NO;
  const std::string ascender = TriDamePersVb("ascender", person);
  if (ascender.empty()) return NO;
  WriteCurrent(ascender);
  return SI;
}

bool TriRePetar(std::string_view persona, std::string_view pro) {
  if (!pro.empty() || TriPersonaMeta(persona) != host::VB_INF) return NO;
  // fer with la written against it, the Spanish hacer before with la written
  // against it too (fem-la petar: hagámosla) or put before it (vam fer-la
  // petar: la hicimos).  la apart may stand for a thing that bursts (la van
  // fer petar: la hicieron estallar).
  if (!host::LCase(zungen::PalabraOri(-1)).ends_with("-la")) return NO;
  const SpanishVerbForm hacer = SpanishVerbAndPronouns(host::LCase(zungl.paldic(-1)));
  if (!hacer.verb.verb || hacer.verb.infinitive != "hacer") return NO;
  const bool la_before = hacer.pronouns.empty() && host::EqualIgnoringCase(zungen::Palabra(-2), "la");
  if (hacer.pronouns != "la" && !la_before) return NO;
  const std::string charlar = TriDamePersVb("charlar", hacer.verb.persona);
  if (charlar.empty()) return NO;
  const int tipoletra = zuncorr::VerMayuscula(zungen::Palabra(la_before ? -2 : -1));
  // hacer and la go, and charlar takes the place of petar.
  for (int words = la_before ? 2 : 1; words > 0; --words) {
    zungen::DamePalabra(-1);
    zungen::ModificaPalabra("", host::MODO_BORRAR);
  }
  zungen::DamePalabra(0);
  zuncorr::CoInfCompl();
  zungen::ModificaPalabra(zuncorr::PonMayuscula(charlar, tipoletra), host::MODO_MODIFICAR);
  return SI;
}

bool TriReAvancar(std::string_view persona, std::string_view pro) {
  const std::string person = TriPersonaMeta(persona);
  // A participle has haber between the pronoun and it (s'han avançat: se han
  // adelantado).
  const bool participle = person.starts_with(host::VB_PRT);
  if (participle && SpanishVerb(host::LCase(zungl.paldic(-1))).infinitive != "haber") return NO;
  const std::string before = host::LCase(zungl.paldic(participle ? -2 : -1));
  if (pro.empty() && !host::InList(before, zuntrad::kSpanishWeakPronouns)) return NO;
  const std::string adelantar = TriDamePersVb("adelantar", person);
  if (adelantar.empty()) return NO;
  return WriteWithPronouns(adelantar, persona, pro);
}

namespace {

// The Catalan nouns of what stands built or grown, which tirar a terra
// knocks down, Spanish derribar (van tirar a terra l'edifici: derribaron el
// edificio), where other things are thrown on the ground.
constexpr std::string_view kStanding[] = {
    "arbre", "arbres",  "barraca", "casa",  "cases",  "edifici", "edificis", "estàtua", "fàbrica",
    "mur",   "muralla", "murs",    "paret", "parets", "pont",    "tanca",    "torre",   "torres"};
static_assert(std::ranges::is_sorted(kStanding));

// The word `k` places ahead, or the one after its determiner, is a noun of
// kStanding; the number of words it takes, 0 when it is none.  The article
// elided before a vowel is written with its noun (l'edifici).
long StandingAt(long k) {
  for (long words = 1; words <= 2; ++words, ++k) {
    if (host::LineEndAfter(k - 1)) return 0;
    std::string word = host::LCase(zungen::PalabraEnLista(k));
    if (word.starts_with("l'")) word.erase(0, 2);
    if (std::ranges::binary_search(kStanding, std::string_view(word))) return words;
    if (!IsDeterminer(ClassAhead(k))) return 0;
  }
  return 0;
}

// "a terra" `k` places ahead.
bool ToTheGroundAt(long k) {
  return !host::LineEndAfter(k - 1) && !host::LineEndAfter(k) && host::LowersTo(zungen::PalabraEnLista(k), "a") &&
         host::EqualIgnoringCase(zungen::PalabraEnLista(k + 1), "terra");
}

}  // namespace

bool TriReTirar(std::string_view persona, std::string_view pro) {
  if (!pro.empty()) return NO;
  // a terra right after the verb, or after what it knocks down.
  long ground = 0;
  if (ToTheGroundAt(1) && StandingAt(3) != 0) {
    ground = 1;
  } else if (const long standing = StandingAt(1); standing != 0 && ToTheGroundAt(1 + standing)) {
    ground = 1 + standing;
  }
  if (ground == 0) return NO;
  const std::string derribar = TriDamePersVb("derribar", TriPersonaMeta(persona));
  if (derribar.empty()) return NO;
  WriteCurrent(derribar);
  // a terra goes; the cursor comes back to the verb.
  zungen::DamePalabra(ground);
  zungen::ModificaPalabra("", host::MODO_BORRAR);
  zungen::ModificaPalabra("", host::MODO_BORRAR);
  zungen::DamePalabra(-ground);
  zuncorr::CoInfCompl();
  return SI;
}

namespace {

// The Catalan nouns of the papers one fills in, which Spanish rellena
// (ompliu el formulari: rellenad el formulario; omplint el full: rellenando
// la hoja), where omplir a thing is llenar (omple el got: llena el vaso); in
// byte order of the code page (imprès after impresos).
constexpr NounVerb kPapersFilledIn[] = {
    {"enquesta", "rellenar"},   {"enquestes", "rellenar"},   {"fitxa", "rellenar"},
    {"fitxes", "rellenar"},     {"formulari", "rellenar"},   {"formularis", "rellenar"},
    {"full", "rellenar"},       {"fulls", "rellenar"},
    {"impresos", "rellenar"},   {"imprès", "rellenar"},    {"qüestionari", "rellenar"},
    {"qüestionaris", "rellenar"}, {"sol·licitud", "rellenar"}, {"sol·licituds", "rellenar"}};
static_assert(std::ranges::is_sorted(kPapersFilledIn, {}, &NounVerb::noun));

}  // namespace

bool TriReOmplir(std::string_view persona, std::string_view pro) {
  const std::string form = FormOfNounAhead(kPapersFilledIn, persona);
  if (form.empty()) return NO;
  return WriteWithPronouns(form, persona, pro);
}

namespace {

// The Catalan nouns of a sound, which sentir hears, Spanish oír (quan sent
// les campanes: cuando oye las campanas; vaig sentir un soroll: oí un
// ruido), where sentir is feeling (sento fred: siento frío).
// The things that ring, and the calls they ring with, are heard too
// (no he sentit el despertador: no he oído el despertador; no vaig sentir el
// mòbil: no oí el móvil); in byte order of the code page (mòbil after motor).
constexpr NounVerb kSoundsHeard[] = {
    {"alarma", "oír"}, {"alarmes", "oír"}, {"campana", "oír"}, {"campanes", "oír"}, {"cant", "oír"}, {"cants", "oír"},
    {"cançons", "oír"}, {"cançó", "oír"}, {"crit", "oír"}, {"crits", "oír"},
    {"despertador", "oír"}, {"despertadors", "oír"}, {"explosió", "oír"}, {"lladruc", "oír"}, {"lladrucs", "oír"},
    {"motor", "oír"}, {"mòbil", "oír"}, {"música", "oír"}, {"passos", "oír"}, {"remor", "oír"}, {"sirena", "oír"},
    {"sirenes", "oír"}, {"so", "oír"}, {"soroll", "oír"}, {"sorolls", "oír"}, {"telèfon", "oír"}, {"timbre", "oír"},
    {"tro", "oír"}, {"trons", "oír"}, {"trucada", "oír"}, {"trucades", "oír"}, {"veu", "oír"}, {"veus", "oír"},
    {"xiulet", "oír"}};
static_assert(std::ranges::is_sorted(kSoundsHeard, {}, &NounVerb::noun));

// The Catalan infinitives of a sound made, which sentir before them hears
// (sentia cantar el gall: oía cantar el gallo; he sentit dir que: he oído
// decir que).
constexpr std::string_view kSoundsMade[] = {"bordar", "cantar", "cridar", "dir",   "parlar", "picar",  "plorar",
                                            "ploure", "riure",  "sonar",  "tocar", "tronar", "trucar", "xiular"};
static_assert(std::ranges::is_sorted(kSoundsMade));

// The Catalan nouns of what one listens to, which sentir hears what they
// tell on (ho he sentit a la ràdio: lo he oído en la radio; ho vam sentir
// a les notícies: lo oímos en las noticias).
constexpr std::string_view kThingsListenedTo[] = {"notícies", "ràdio", "telenotícies"};
static_assert(std::ranges::is_sorted(kThingsListenedTo));

// "a" or "per", an article and a noun of kThingsListenedTo after the verb.
bool HeardOn() {
  const std::string prep = host::LCase(zungen::PalabraEnLista(1));
  if (prep != "a" && prep != "per") return false;
  return IsDeterminer(ClassAhead(2)) && host::InListLowered(zungen::PalabraEnLista(3), kThingsListenedTo);
}

}  // namespace

bool TriReSentir(std::string_view persona, std::string_view pro) {
  const bool sound_made = !host::LineEndAfter(0) && host::InListLowered(zungen::PalabraEnLista(1), kSoundsMade);
  if (!sound_made && !HeardOn() && VerbOfNounAhead(kSoundsHeard).empty()) return NO;
  const std::string oir = TriDamePersVb("oír", TriPersonaMeta(persona));
  if (oir.empty()) return NO;
  return WriteWithPronouns(oir, persona, pro);
}

namespace {

// The Catalan nouns of a gesture or a short act that fer makes and Spanish
// gives with another verb (fer un petó: dar un beso; fer una ullada: echar
// un vistazo), each with that verb; in byte order of the code page (petó
// after petons).
// The feelings that fer gives one are given in Spanish (em fa por: me da
// miedo; em fa molta pena: me da mucha pena), and the siesta is slept (fer
// la migdiada: dormir la siesta).
constexpr NounVerb kActsDone[] = {
    {"abraçada", "dar"}, {"abraçades", "dar"}, {"angúnia", "dar"},  {"becaina", "echar"}, {"crit", "dar"},
    {"crits", "dar"},
    {"enveja", "dar"},   {"fàstic", "dar"},    {"glop", "echar"},   {"llàstima", "dar"}, {"mandra", "dar"},
    {"migdiada", "dormir"},
    {"passejada", "dar"}, {"pena", "dar"},     {"petons", "dar"},   {"petó", "dar"},     {"por", "dar"},
    {"ràbia", "dar"},    {"salt", "dar"},      {"salts", "dar"},    {"ullada", "echar"}, {"vergonya", "dar"},
    {"volta", "dar"}};
static_assert(std::ranges::is_sorted(kActsDone, {}, &NounVerb::noun));
// The turns fer takes or gives, which Spanish gives (fer voltes: dar
// vueltas).
constexpr NounVerb kTurnsTaken[] = {{"voltes", "dar"}};
// The code of the past subjunctive, and of the command of tu that fes
// spells too.
constexpr std::string_view kPastSubjunctive = "PIS";
constexpr std::string_view kImperativeOfTu = "IMP2";

// The Spanish subject pronouns of the third person singular, which may
// stand for the one whose birthday it is.
constexpr std::string_view kThirdPersons[] = {"ella", "él"};
static_assert(std::ranges::is_sorted(kThirdPersons));
// How far back the start of the sentence is looked for before the subject.
constexpr long kBirthdayReach = 5;

bool AllFigures(std::string_view word) {
  return !word.empty() && std::ranges::all_of(word, [](char c) { return c >= '0' && c <= '9'; });
}

// The word before the cursor, already Spanish, is a person named or a
// pronoun, the subject of the sentence: no finite verb stands between it
// and the sentence's start (Avui en Joan fa anys: Hoy Joan; not Ho va dir
// en Joan fa anys, where the name is the subject of another verb).
bool PersonOpensTheClause() {
  const std::string subject = zungen::Palabra(-1);
  const bool pronoun = host::InListLowered(subject, kThirdPersons);
  const bool name = zuncorr::VerMayuscula(subject) == host::TL_PRIMERAMAYUS &&
                    (CapitalisedFirstName(subject) || !OpensSentenceAt(-1));
  if (!pronoun && !name) return false;
  for (long n = 2; n <= kBirthdayReach + 1; ++n) {
    const std::string word = host::LCase(zungen::PalabraEnLista(-n));
    if (word.empty() || host::InList(word, zuntrad::kClauseEnds) || word == "¿" || word == "¡") return true;
    const int part = zuntrad::TrPartVal(word, 0).part & 255;
    if (part != 0 && part != host::PART_VERB) continue;
    const VerbReading verb = SpanishVerb(word);
    if (verb.verb && !verb.persona.starts_with(host::VB_PRT) && verb.persona != host::VB_INF &&
        verb.persona != host::VB_GER)
      return false;
  }
  return false;
}

// fer anys of a person named before it is having a birthday, Spanish
// cumplir años (Avui en Joan fa anys: Hoy Joan cumple años; la Maria farà
// 30 anys: María cumplirá 30 años); the fa anys of a time ago stays (fa
// anys que no el veig: hace años que no lo veo; va morir fa anys: murió
// hace años).  The other persons are set phrases.
bool Birthday(std::string_view persona) {
  long years = 1;
  if (AllFigures(zungen::Palabra(1))) years = 2;
  if (!host::LowersTo(zungen::Palabra(years), "anys") || host::LowersTo(zungen::Palabra(years + 1), "que"))
    return false;
  if (!PersonOpensTheClause()) return false;
  const std::string cumplir = TriDamePersVb("cumplir", TriPersonaMeta(persona));
  if (cumplir.empty()) return false;
  WriteCurrent(cumplir);
  return true;
}

// The Catalan units of length and area, of which fer before a quantity of
// them measures, Spanish medir (el pis fa setanta metres: el piso mide
// setenta metros), and those of weight, of which it weighs, pesar (el
// paquet fa dos quilos: el paquete pesa dos kilos); in byte order of the
// code page (m² after mm).  A distance covered is done (vam fer deu
// quilòmetres: hicimos diez kilómetros): no kilometres here.
constexpr NounVerb kUnitsMeasured[] = {
    {"centímetre", "medir"}, {"centímetres", "medir"}, {"cm", "medir"},     {"grams", "pesar"},
    {"hectàrees", "medir"},  {"kg", "pesar"},          {"m", "medir"},      {"m2", "medir"},
    {"metre", "medir"},      {"metres", "medir"},      {"mil·límetres", "medir"}, {"mm", "medir"},
    {"m²", "medir"},         {"quilo", "pesar"},       {"quilograms", "pesar"},   {"quilos", "pesar"},
    {"tones", "pesar"}};
static_assert(std::ranges::is_sorted(kUnitsMeasured, {}, &NounVerb::noun));

// The Catalan nouns of a dimension, which de after the unit names (fa tres
// metres d'alçada: mide tres metros de altura); de before any other noun
// names what fer makes (fa dos quilos de pa: hace dos kilos de pan).
constexpr std::string_view kDimensions[] = {"alt",      "altura", "alçada", "amplada",  "ample",     "amplària", "diàmetre",
                                            "fondària", "gruix",  "llarg",  "llargada", "llargària", "pes",
                                            "profunditat"};
static_assert(std::ranges::is_sorted(kDimensions));

// The forms of fer that tell a measure done, not had: the imperative, the
// participle, the simple past and the past subjunctive (ha fet tres metres
// en el salt: ha hecho).
constexpr std::string_view kTensesOfADoneMeasure[] = {"IMP", "PART", "PIS", "PPS"};
static_assert(std::ranges::is_sorted(kTensesOfADoneMeasure));

// The Catalan definite articles.
constexpr std::string_view kDefiniteArticles[] = {"el", "els", "l'", "la", "les"};
static_assert(std::ranges::is_sorted(kDefiniteArticles));

// How many words the quantity before the unit may take (cent vint metres).
constexpr long kQuantityReach = 3;

// The Spanish verb of a quantity of a unit after fer at the cursor: a figure
// or numerals, then the unit, then no de but of a dimension; "" when none.
std::string_view MeasureAhead() {
  // A race or a stretch named by its length is done (fa els cent metres en
  // deu segons: hace los cien metros).
  if (host::InListLowered(zungen::PalabraEnLista(1), kDefiniteArticles)) return "";
  long k = 1;
  while (k <= kQuantityReach && !host::LineEndAfter(k - 1)) {
    const std::string word = host::LCase(zungen::PalabraEnLista(k));
    if (!zuntrad::IsNumberText(word) && ClassAhead(k) != host::PART_DET) break;
    ++k;
  }
  if (k == 1 || host::LineEndAfter(k - 1)) return "";
  const std::string unit = host::LCase(zungen::PalabraEnLista(k));
  const auto row = std::ranges::lower_bound(kUnitsMeasured, std::string_view(unit), {}, &NounVerb::noun);
  if (row == std::end(kUnitsMeasured) || row->noun != unit) return "";
  if (host::LineEndAfter(k)) return row->verb;
  std::string next = host::LCase(zungen::PalabraEnLista(k + 1));
  if (next == "de" || next == "d'") {
    next = host::LineEndAfter(k + 1) ? std::string() : host::LCase(zungen::PalabraEnLista(k + 2));
  } else if (next.starts_with("d'")) {
    next.erase(0, 2);
  } else {
    return row->verb;
  }
  return host::InList(next, kDimensions) ? row->verb : "";
}

}  // namespace

bool TriReFer(std::string_view persona, std::string_view pro) {
  if (pro.empty() && Birthday(persona)) return SI;
  // A size or a weight that something has, not one reached in the past or
  // bidden (va fer set metres: hizo siete metros; fes tres metres: haz,
  // where fes spells the past subjunctive too).
  const std::string person = TriPersonaMeta(persona);
  const auto of_tense = [&](std::string_view tense) { return person.starts_with(tense); };
  if (pro.empty() && !std::ranges::any_of(kTensesOfADoneMeasure, of_tense)) {
    if (const std::string_view verb = MeasureAhead(); !verb.empty()) {
      const std::string form = TriDamePersVb(verb, person);
      if (form.empty()) return NO;
      WriteCurrent(form);
      return SI;
    }
  }
  // The turns taken or given are given in Spanish, where no pronoun names
  // what was done (vam fer moltes voltes: dimos muchas vueltas; not ho he
  // fet moltes voltes: lo he hecho muchas veces).
  // Opening its clause fes is the command, not the past subjunctive it
  // spells too (Fes dues voltes: Da dos vueltas).
  const bool subjunctive_opening = person.starts_with(kPastSubjunctive) && OpensClause();
  if (const std::string turns = FormOfNounAhead(kTurnsTaken, persona);
      !turns.empty() && !subjunctive_opening && GivesTurnsAt(0))
    return WriteWithPronouns(turns, persona, pro);
  // So is it before an act done (Fes un salt: Da un salto; Fes la
  // migdiada: Duerme la siesta).
  const std::string_view act_persona = subjunctive_opening ? kImperativeOfTu : persona;
  const std::string form = FormOfNounAhead(kActsDone, act_persona);
  if (form.empty()) return NO;
  return WriteWithPronouns(form, act_persona, pro);
}

namespace {

// The Catalan words that open the indirect question demanar asks: si and the
// interrogatives, which the question's words after them leave unaccented in
// Catalan (on, com, quan) and Spanish accents (dónde, cómo, cuándo).
constexpr std::string_view kQuestionOpeners[] = {"com",   "on",   "quan",  "quant",  "quanta", "quantes", "quants",
                                                 "qui",   "quin", "quina", "quines", "quins",  "què",     "si"};
static_assert(std::ranges::is_sorted(kQuestionOpeners));

}  // namespace

bool TriReDemanar(std::string_view persona, std::string_view pro) {
  const std::string next = host::LineEndAfter(0) ? std::string() : host::LCase(zungen::PalabraEnLista(1));
  const bool why = next == "per" && host::EqualIgnoringCase(zungen::PalabraEnLista(2), "què");
  if (!why && !std::ranges::binary_search(kQuestionOpeners, std::string_view(next))) return NO;
  const std::string preguntar = TriDamePersVb("preguntar", TriPersonaMeta(persona));
  if (preguntar.empty()) return NO;
  return WriteWithPronouns(preguntar, persona, pro);
}

namespace {

// The Catalan words after cridar that leave it no object: it shouts then
// (va cridar molt fort: gritó muy fuerte; cridava de dolor: gritaba de
// dolor; va sortir cridant i plorant: salió gritando y llorando).
constexpr std::string_view kAfterShouting[] = {"de", "fort", "i", "molt", "més", "que", "tan", "tant"};
static_assert(std::ranges::is_sorted(kAfterShouting));

// The Catalan weak pronouns before cridar that make it call someone (el
// va cridar: lo llamó; m'ha cridat: me ha llamado), the se of the passive
// included (la funció que es crida: la función que se llama).
constexpr std::string_view kCalledPersons[] = {"el", "els", "em", "ens", "es", "et", "l'", "la",
                                               "les", "m'", "s'", "se", "t'", "us"};
static_assert(std::ranges::is_sorted(kCalledPersons));

bool CalledPersonAt(long k) {
  const std::string word = host::LCase(zungen::PalabraOri(k));
  return host::InList(word, kCalledPersons) ||
         std::ranges::any_of(kCalledPersons, [&](std::string_view p) { return p.ends_with('\'') && word.starts_with(p); });
}

// The dashes that open the words of the narrator after a line of dialogue.
constexpr std::string_view kDialogueDashes[] = {"–", "—"};
static_assert(std::ranges::is_sorted(kDialogueDashes));

// The verb starting at `k` (the form itself or its auxiliary) opens the
// narrator's words after a line of dialogue: a dash with words before it on
// its line stands before, li between or not (—Vine! —va cridar la mare;
// —li va cridar).  The dash that opens the line opens the words spoken
// (—Crida el metge!).
bool AfterDialogueDash(long k) {
  if (host::EqualIgnoringCase(zungen::PalabraOri(k), "li")) --k;
  return host::InList(zungen::PalabraOri(k), kDialogueDashes) && !zungen::PalabraOri(k - 1).empty() &&
         !host::LineEndAfter(k - 1);
}

}  // namespace

bool TriReCridar(std::string_view persona, std::string_view pro) {
  if (!pro.empty()) return NO;  // cridar-lo: llamarlo
  // Past the auxiliary of a compound tense or of the periphrastic past.
  const std::string infinitive = CatalanVerb(host::LCase(zungen::PalabraOri(-1))).infinitive;
  const bool auxiliary = infinitive == "anar" || infinitive == "haver";
  if (CalledPersonAt(-1) || (auxiliary && CalledPersonAt(-2))) return NO;
  // After a line of dialogue cridar tells how it was said, and the noun
  // phrase after it is who said it (—Marxa d'aquí! —va cridar el pare:
  // gritó el padre).
  const bool dialogue = AfterDialogueDash(auxiliary ? -2 : -1);
  const std::string next = host::LineEndAfter(0) ? std::string() : host::LCase(zungen::PalabraEnLista(1));
  const bool mark = !next.empty() && std::ispunct(static_cast<unsigned char>(next[0]));
  if (!dialogue && !next.empty() && !mark && !host::InList(next, kAfterShouting)) return NO;
  const std::string gritar = TriDamePersVb("gritar", TriPersonaMeta(persona));
  if (gritar.empty()) return NO;
  WriteCurrent(gritar);
  return SI;
}

bool TriReVeure(std::string_view persona, std::string_view pro) {
  if (!pro.empty() || !persona.starts_with("PRS2") || !OpensSentence()) return NO;
  if (zungl.paldic(1) != "si") return NO;
  WriteCurrent("mira");
  return SI;
}

namespace {
// The Spanish reflexive pronouns alone that a verb may carry attached.
constexpr std::string_view kOwnReflexives[] = {"me", "nos", "os", "se", "te"};
static_assert(std::ranges::is_sorted(kOwnReflexives));

}  // namespace

bool TriReAdonar(std::string_view persona, std::string_view pro) {
  std::string dar = TriDamePersVb("dar", TriPersonaMeta(persona));
  if (dar.empty()) return NO;
  if (!pro.empty()) {
    // The reflexive pronoun goes on dar (adonar-se: darse cuenta;
    // adonant-nos: dándonos cuenta); other pronouns leave percatarse.
    const std::string pronouns = SpanishPronouns(pro);
    if (!host::InList(pronouns, kOwnReflexives)) return NO;
    dar = TriJuntaVbPron(dar, pronouns, persona);
  }
  WriteCurrent(dar + " cuenta");
  return SI;
}

namespace {

// The Catalan prepositions of where one shuts oneself in.
constexpr std::string_view kShutIn[] = {"a", "dins"};
static_assert(std::ranges::is_sorted(kShutIn));

// A noun of place follows the verb after one of those prepositions, past an
// article or an elided one (a l'habitació, dins el cotxe).
bool ShutInAPlaceAhead() {
  if (host::LineEndAfter(0) || !host::InListLowered(zungen::PalabraEnLista(1), kShutIn)) return false;
  std::string word = host::LCase(zungen::PalabraEnLista(2));
  long k = 2;
  if (word.starts_with("l'")) {
    word.erase(0, 2);
  } else if (IsDeterminer(CatalanClass(word)) && !host::LineEndAfter(2)) {
    k = 3;
    word = host::LCase(zungen::PalabraEnLista(k));
  }
  return !host::LineEndAfter(k - 1) && IsNounOfPlace(CatalanClass(word));
}

}  // namespace

bool TriReTancar(std::string_view persona, std::string_view pro) {
  // tancar with its reflexive before a place one is in is shutting oneself
  // in, encerrarse (es va tancar a l'habitació: se encerró en la
  // habitación); anything else closes, the dictionary's cerrar (la porta es
  // va tancar: la puerta se cerró).
  const std::string reflexive = pro.empty() ? host::LCase(zungl.paldic(-1)) : SpanishPronouns(pro);
  if (!host::InList(reflexive, kOwnReflexives) || !ShutInAPlaceAhead()) return NO;
  std::string encerrar = TriDamePersVb("encerrar", TriPersonaMeta(persona));
  if (encerrar.empty()) return NO;
  if (!pro.empty()) encerrar = TriJuntaVbPron(encerrar, reflexive, persona);
  WriteCurrent(encerrar);
  return SI;
}

bool TriReEngegar(std::string_view persona, std::string_view pro) {
  if (!pro.empty()) return NO;
  const std::string poner = TriDamePersVb("poner", TriPersonaMeta(persona));
  if (poner.empty()) return NO;
  WriteCurrent(poner + " en marcha");
  return SI;
}

namespace {

// The Spanish dative pronouns before the verb, which a part of the body
// that goes numb belongs to (se me duerme, se le duerme).
constexpr std::string_view kNumbDatives[] = {"le", "les", "me", "nos", "os", "te"};
static_assert(std::ranges::is_sorted(kNumbDatives));
// The Catalan parts of the body that go numb (em dorm el braç: se me
// duerme el brazo).
constexpr std::string_view kNumbLimbs[] = {"braç", "braços", "cama", "cames", "cuixa", "cuixes", "dit",
                                           "dits", "mans",   "mà",   "peu",   "peus"};
static_assert(std::ranges::is_sorted(kNumbLimbs));
// The Catalan definite articles before such a part, and those of the plural.
constexpr std::string_view kLimbArticles[] = {"el", "els", "la", "les"};
static_assert(std::ranges::is_sorted(kLimbArticles));
constexpr std::string_view kPluralArticles[] = {"els", "les"};
constexpr std::string_view kFormMarks = "#&%$";

}  // namespace

bool TriReDormir(std::string_view persona, std::string_view pro) {
  if (!pro.empty() || host::LineEndAfter(-1) || host::LineEndAfter(0)) return NO;
  // The person code without the marks of a variant or further form (PRI1#:
  // the Valencian first person dorm).
  std::string person = TriPersonaMeta(persona);
  person.erase(person.find_last_not_of(kFormMarks) + 1);
  if (person.size() != 4 || host::IsNonFinitePerson(person) || person.starts_with("IMP")) return NO;
  const std::string dative = host::LCase(zungl.paldic(-1));
  if (!host::InList(dative, kNumbDatives) || host::EqualIgnoringCase(zungl.paldic(-2), "se")) return NO;
  std::string article = host::LCase(zungen::PalabraEnLista(1));
  std::string limb;
  if (article.starts_with("l'")) {
    limb = article.substr(2);
    article = "l'";
  } else if (host::InList(article, kLimbArticles) && !host::LineEndAfter(1)) {
    limb = host::LCase(zungen::PalabraEnLista(2));
  }
  if (!host::InList(limb, kNumbLimbs)) return NO;
  std::string third = person;
  third.back() = host::InList(article, kPluralArticles) ? '6' : '3';
  const std::string form = TriDamePersVb("dormir", third);
  if (form.empty()) return NO;
  // se before the dative, in its letter case; the cursor back on the verb.
  zungen::DamePalabra(-1);
  zuncorr::CoInfCompl();
  WriteInCase("se " + dative, zungl.infcomplact.tipoletra);
  zungen::DamePalabra(1);
  zuncorr::CoInfCompl();
  WriteCurrent(form);
  return SI;
}

namespace {

// The Catalan nouns of a blow, a shout or a turn that the Valencian pegar
// gives, as donar does, and the Spanish verb that gives them (pega-li una
// espenta: dale un empujón; vam pegar una volta: dimos una vuelta; pega una
// ullada: echa un vistazo); in byte order of the code page.
constexpr NounVerb kGivenByPegar[] = {
    {"abraçada", "dar"}, {"colp", "dar"},      {"colps", "dar"}, {"cop", "dar"},    {"cops", "dar"},
    {"crit", "dar"},     {"crits", "dar"},     {"empenta", "dar"}, {"espenta", "dar"}, {"passejada", "dar"},
    {"petó", "dar"},     {"salt", "dar"},      {"salts", "dar"}, {"ullada", "echar"}, {"volta", "dar"},
    {"voltes", "dar"}};
static_assert(std::ranges::is_sorted(kGivenByPegar, {}, &NounVerb::noun));

}  // namespace

bool TriRePegar(std::string_view persona, std::string_view pro) {
  const std::string form = FormOfNounAhead(kGivenByPegar, persona);
  if (form.empty()) return NO;
  return WriteWithPronouns(form, persona, pro);
}

bool TriRePicar(std::string_view persona, std::string_view pro) {
  if (!pro.empty() || zungl.paldic(1) != "de" || zungl.paldic(2) != "mans") return NO;
  const std::string aplaudir = TriDamePersVb("aplaudir", TriPersonaMeta(persona));
  if (aplaudir.empty()) return NO;
  const std::string text = zuncorr::PonMayuscula(aplaudir, zungl.infcomplact.tipoletra);
  zuncorr::ModiPalabra("", host::MODO_BORRAR);
  zuncorr::ModiPalabra("", host::MODO_BORRAR);
  zuncorr::ModiPalabra(text, host::MODO_MODIFICAR);
  return SI;
}

}  // namespace zuntradi
