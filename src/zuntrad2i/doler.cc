// Catalan says the pain with fer mal and a dative, what hurts the subject
// after it (em fa mal el cap) or left unsaid (on et fa mal?); Spanish says
// it with doler (me duele la cabeza; ¿dónde te duele?), where the set phrase
// fer mal wrote hacer daño, which Spanish keeps for hurting someone (no li
// vull fer mal: no le quiero hacer daño).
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
#include "zuncorr/window.h"
#include "zungen/cursor.h"
#include "zuntrad/lists.h"
#include "zuntrad/lookups_class.h"
#include "zuntrad2i/rules.h"
#include "zuntradi/homograph_readings.h"
#include "zuntradi/rule_context.h"
#include "zuntradi/verb_person.h"

namespace zuntrad2i {
namespace {

using host::zungl;

// The Spanish datives, the one it hurts (se is the reflexive: es va fer
// mal, se hizo daño).
constexpr auto& kDatives = zuntrad::kSpanishPersonPronouns;

// The Catalan word after the cursor opens a noun phrase: an article or a
// possessive, or a word with its article elided onto it (l'esquena).
bool NounPhraseAhead() {
  if (host::LCase(zungl.paltext(1)).starts_with("l'")) return true;
  return zuntradi::IsDeterminer(zuntradi::CatalanWord(1).part);
}

// The Catalan words after the cursor end the clause: a mark that closes
// it, or nothing more on the line.
bool ClauseEndsAhead() {
  const std::string next = zungen::Palabra(1);
  return host::LineEndAfter(0) || next.empty() || std::ranges::binary_search(zuntrad::kClauseEnds, next);
}

// The Spanish words that ask or tell where or what hurts before the dative
// (on et fa mal?: ¿dónde te duele?, its accent still to come; què et fa
// mal?: ¿qué te duele?), and the Catalan adverbs of the place that hurts
// after the verb (em fa mal aquí).
constexpr std::string_view kWhereOrWhat[] = {"donde", "dónde", "qué"};
constexpr std::string_view kPlacesOfPain[] = {"ací", "allà", "allí", "aquí"};
static_assert(std::ranges::is_sorted(kWhereOrWhat) && std::ranges::is_sorted(kPlacesOfPain));
// The Catalan conjunctions after the verb that tell when it hurts (li fa mal
// quan premo aquí?: ¿le duele cuando aprieto aquí?; em fa mal si camino).
constexpr std::string_view kWhenItHurts[] = {"quan", "si"};
static_assert(std::ranges::is_sorted(kWhenItHurts));
// The Catalan conjunctions after the verb that join another clause to the
// pain (em fa mal i no puc dormir: me duele y no puedo dormir).
constexpr std::string_view kJoiningAfterThePain[] = {"i", "per\xF2"};
static_assert(std::ranges::is_sorted(kJoiningAfterThePain));
constexpr std::string_view kOpeningQuestion = "¿";

// The Spanish adverbs that may stand between the part of the body and the
// dative, or open the clause before the dative, two at the most.
constexpr std::string_view kBeforeTheDative[] = {"aún",     "no",      "nunca",   "siempre",
                                                 "también", "tampoco", "todavía", "ya"};
static_assert(std::ranges::is_sorted(kBeforeTheDative));
constexpr long kAdverbsBeforeTheDative = 2;

// `dative` moved back over such adverbs before it.
long BeforeAdverbs(long dative) {
  for (long adverbs = 0; adverbs < kAdverbsBeforeTheDative && !host::LineEndAfter(dative - 1) &&
                         host::InListLowered(zungen::PalabraEnLista(dative - 1), kBeforeTheDative);
       ++adverbs)
    --dative;
  return dative;
}

// The Spanish datives of a person and the digit of the person each is the
// own pronoun of, which with hacer of that person hurts oneself (ens vam fer
// mal: nos hicimos daño).
struct OwnDative {
  std::string_view dative;
  char digit;
};
constexpr OwnDative kOwnDatives[] = {{"me", '1'}, {"nos", '4'}, {"os", '5'}, {"te", '2'}};
static_assert(std::ranges::is_sorted(kOwnDatives, {}, &OwnDative::dative));

// The Spanish word `k` places from the cursor opens nothing before its
// clause: the start of the text or a line, or a mark (¿ alone too).
bool Opens(long k) {
  std::string word = host::LCase(zungen::PalabraEnLista(k));
  if (word.starts_with(kOpeningQuestion)) word.erase(0, kOpeningQuestion.size());
  return word.empty() || host::LineEndAfter(k) || std::ranges::none_of(word, [](char c) {
           return std::isalpha(static_cast<unsigned char>(c)) || static_cast<unsigned char>(c) >= 0xC0;
         });
}

// fer mal with the dative `dative` places from the cursor and nothing named
// after it but where or when, in a clause that the dative opens, the
// negation or another adverb before it or not, or that asks where or what
// hurts: the pain of something unsaid (Em fa mal.: Me duele.; Ja no em fa
// mal.: Ya no me duele.; on li fa mal?: ¿dónde le duele?), not someone's
// hurting, whose subject stands before (el gos li va fer mal: le hizo
// daño), nor one's hurting oneself.
bool PainOfSomethingUnsaid(long dative, std::string_view persona) {
  if (!ClauseEndsAhead() && !host::InListLowered(zungen::Palabra(1), kPlacesOfPain) &&
      !host::InListLowered(zungen::Palabra(1), kWhenItHurts) &&
      !host::InListLowered(zungen::Palabra(1), kJoiningAfterThePain))
    return false;
  const std::string pronoun = host::LCase(zungen::PalabraEnLista(dative));
  const auto own = std::ranges::lower_bound(kOwnDatives, pronoun, {}, &OwnDative::dative);
  if (own != std::end(kOwnDatives) && own->dative == pronoun && persona.ends_with(own->digit)) return false;
  dative = BeforeAdverbs(dative);
  // A Catalan adverb of its own that opens the clause leaves it the dative's
  // (Ara em fa mal.: Ahora me duele.; Ahir em feia mal.: Ayer me dolía.).
  if (!host::LineEndAfter(dative - 1) && zuntradi::FromCatalanAdverb(dative - 1) && Opens(dative - 2)) return true;
  std::string before = host::LCase(zungen::PalabraEnLista(dative - 1));
  if (before.starts_with(kOpeningQuestion)) before.erase(0, kOpeningQuestion.size());  // ¿dónde
  return Opens(dative - 1) || std::ranges::binary_search(kWhereOrWhat, std::string_view(before));
}

// The Catalan parts of the body that hurt, and the Spanish noun the first
// pass wrote for each where it meant the body (el cap: la cabeza, not el
// jefe).
struct PartOfTheBody {
  std::string_view catalan, spanish;
};
constexpr PartOfTheBody kPartsOfTheBody[] = {
    {"boca", "boca"},        {"braç", "brazo"},       {"braços", "brazos"},   {"cama", "pierna"},
    {"cames", "piernas"},    {"cap", "cabeza"},       {"coll", "cuello"},     {"colze", "codo"},
    {"dent", "diente"},      {"dents", "dientes"},    {"espatlla", "hombro"}, {"esquena", "espalda"},
    {"estómac", "estómago"}, {"genoll", "rodilla"},   {"genolls", "rodillas"}, {"gola", "garganta"},
    {"mans", "manos"},       {"mà", "mano"},          {"orella", "oreja"},    {"orelles", "orejas"},
    {"panxa", "barriga"},    {"peu", "pie"},          {"peus", "pies"},       {"queixal", "muela"},
    {"queixals", "muelas"},  {"turmell", "tobillo"},  {"ull", "ojo"},         {"ulls", "ojos"},
};
static_assert(std::ranges::is_sorted(kPartsOfTheBody, {}, &PartOfTheBody::catalan));

// The Spanish determiners of a part of one's body, and the conjunctions
// after which its clause opens.
constexpr std::string_view kDeterminersOfAPart[] = {"el", "la", "las", "los", "mi", "mis", "su", "sus", "tu", "tus"};
static_assert(std::ranges::is_sorted(kDeterminersOfAPart));
constexpr std::string_view kOpeningConjunctions[] = {"pero", "y"};
static_assert(std::ranges::is_sorted(kOpeningConjunctions));

// The dative `dative` places from the cursor follows a part of the body
// that its determiner opens at the start of the clause, or that que after
// it takes up: the subject that hurts (la dent em fa mal: el diente me
// duele; els peus li fan mal: los pies le duelen; les dents que em fan mal:
// los dientes que me duelen), not one who hurts (el gos li va fer mal).
bool PartOfTheBodyBefore(long dative) {
  // The negation or another adverb may stand before the dative (la dent no
  // em fa mal: el diente no me duele; les cames ja no em fan mal).
  dative = BeforeAdverbs(dative);
  const bool relative = host::EqualIgnoringCase(zungen::PalabraEnLista(dative - 1), "que");
  if (relative) --dative;
  // An adjective may follow the part (la cama dreta em fa mal: la pierna
  // derecha me duele).
  if (!host::LineEndAfter(dative - 1) && zuntradi::HasAdjectiveReading(host::LCase(zungen::PalabraOri(dative - 1))))
    --dative;
  if (host::LineEndAfter(dative - 1) || host::LineEndAfter(dative - 2)) return false;
  std::string source = host::LCase(zungen::PalabraOri(dative - 1));
  if (source.size() > 2 && source[1] == '\'') source.erase(0, 2);  // l'esquena
  const auto part = std::ranges::lower_bound(kPartsOfTheBody, std::string_view(source), {}, &PartOfTheBody::catalan);
  if (part == std::end(kPartsOfTheBody) || part->catalan != source ||
      !host::EqualIgnoringCase(zungen::PalabraEnLista(dative - 1), part->spanish) ||
      !host::InListLowered(zungen::PalabraEnLista(dative - 2), kDeterminersOfAPart))
    return false;
  const std::string before = host::LCase(zungen::PalabraEnLista(dative - 3));
  // An adverb put before the subject leaves it at the clause's start (ara
  // la cama em fa mal; des d'aleshores la cama em fa mal).
  return relative || before.empty() || host::LineEndAfter(dative - 3) || zuntradi::FromCatalanAdverb(dative - 3) ||
         std::ranges::binary_search(kOpeningConjunctions, std::string_view(before)) ||
         std::ranges::none_of(before, [](char c) {
           return std::isalnum(static_cast<unsigned char>(c)) || static_cast<unsigned char>(c) >= 0xC0;
         });
}

// The Spanish degrees the first pass wrote before mal, and the degree of
// doler each is.
struct DegreeOfPain {
  std::string_view before_mal, of_doler;
};
constexpr DegreeOfPain kDegreesOfPain[] = {{"menos", "menos"}, {"muy", "mucho"}, {"m\xE1s", "m\xE1s"}};
static_assert(std::ranges::is_sorted(kDegreesOfPain, {}, &DegreeOfPain::before_mal));

// fer molt mal with a dative, of a pain (em fa molt mal el genoll: me duele
// mucho la rodilla; els peus em feien molt mal.: me dolían mucho), which
// the first pass wrote hacer muy mal: the form of doler, mucho.  Doing
// something very badly has no dative (ho va fer molt mal: lo hizo muy mal).
// So fer menys mal and fer més mal, of the pain that a part of the body
// before them or nothing said has (ja li feia menys mal: ya le dolía
// menos), not of someone's hurting (el gos li va fer més mal).
void DolerMucho() {
  const std::string degree_written = host::LCase(zungl.paldic(-1));
  const auto degree = std::ranges::lower_bound(kDegreesOfPain, std::string_view(degree_written), {},
                                               &DegreeOfPain::before_mal);
  if (degree == std::end(kDegreesOfPain) || degree->before_mal != degree_written) return;
  const zuntradi::VerbReading hacer = zuntradi::SpanishVerb(host::LCase(zungl.paldic(-2)));
  if (!hacer.verb || hacer.infinitive != "hacer" || host::IsNonFinitePerson(hacer.persona)) return;
  if (!host::InListLowered(zungen::PalabraEnLista(-3), kDatives)) return;
  if (degree->before_mal == "muy" ? !NounPhraseAhead() && !ClauseEndsAhead()
                                  : !NounPhraseAhead() && !PainOfSomethingUnsaid(-3, hacer.persona) &&
                                        !PartOfTheBodyBefore(-3))
    return;
  const std::string doler = zuntradi::TriDamePersVb("doler", hacer.persona);
  if (doler.empty()) return;
  zungen::ModificaPalabra("", host::MODO_BORRAR);  // mal; the cursor on what follows
  zungen::DamePalabra(-1);
  zuncorr::CoInfCompl();
  zungen::ModificaPalabra(zuncorr::PonMayuscula(degree->of_doler, zungl.infcomplact.tipoletra), host::MODO_MODIFICAR);
  zungen::DamePalabra(-1);
  zuncorr::CoInfCompl();
  zungen::ModificaPalabra(zuncorr::PonMayuscula(doler, zungl.infcomplact.tipoletra), host::MODO_MODIFICAR);
  zungen::DamePalabra(1);
  zuncorr::CoInfCompl();
}

// The Spanish pronouns written against a form of hacer that say whom fer
// mal hurts: the datives, and se of hurting oneself (sense fer-li mal: sin
// hacerle daño; per no fer-se mal: para no hacerse daño).
constexpr std::string_view kHurtPronouns[] = {"le", "les", "me", "nos", "os", "se", "te"};
static_assert(std::ranges::is_sorted(kHurtPronouns));

// "mal", the Catalan mal, after a form of hacer with such a pronoun written
// against it (fer-li mal, which the set phrase fer mal, hacer daño, does not
// match): the harm, daño.  lo keeps the adverb (fer-ho mal: hacerlo mal).
void HurtAfterAPronounWrittenOn() {
  if (!host::EqualIgnoringCase(zungen::PalabraOri(0), "mal")) return;
  const zuntradi::SpanishVerbForm hacer = zuntradi::SpanishVerbAndPronouns(host::LCase(zungl.paldic(-1)));
  if (!hacer.verb.verb || hacer.verb.infinitive != "hacer" ||
      !std::ranges::binary_search(kHurtPronouns, std::string_view(hacer.pronouns)))
    return;
  zungen::ModificaPalabra(zuncorr::PonMayuscula("daño", zungl.infcomplact.tipoletra), host::MODO_MODIFICAR);
}

}  // namespace

void Tr2iDoler() {
  if (host::EqualIgnoringCase(zungl.paldic(0), "mal")) {
    HurtAfterAPronounWrittenOn();
    DolerMucho();
    return;
  }
  if (!host::EqualIgnoringCase(zungl.paldic(0), "daño")) return;
  const zuntradi::VerbReading hacer = zuntradi::SpanishVerb(host::LCase(zungl.paldic(-1)));
  // A form that names no person is someone's hurting too (li pot fer mal:
  // le puede hacer daño).
  if (!hacer.verb || hacer.infinitive != "hacer" || host::IsNonFinitePerson(hacer.persona)) return;
  if (!host::InListLowered(zungl.paldic(-2), kDatives)) return;
  if (!NounPhraseAhead() && !PainOfSomethingUnsaid(-2, hacer.persona) && !PartOfTheBodyBefore(-2)) return;
  const std::string doler = zuntradi::TriDamePersVb("doler", hacer.persona);
  if (doler.empty()) return;
  zungen::DamePalabra(-1);
  zuncorr::CoInfCompl();
  const std::string text = zuncorr::PonMayuscula(doler, zungl.infcomplact.tipoletra);
  zungen::ModificaPalabra("", host::MODO_BORRAR);  // hacer's form; daño is current
  zungen::ModificaPalabra(text, host::MODO_MODIFICAR);
  zungen::DamePalabra(0);
  zuncorr::CoInfCompl();
}

}  // namespace zuntrad2i
