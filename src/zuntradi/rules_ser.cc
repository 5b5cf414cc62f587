// ser before an adjective of state, a passing state with de, or a place:
// Catalan says the state and where something is with ser (la casa era
// plena, el nen és malalt, som de vacances, el fitxer és al directori, és
// fora de l'interval), Spanish with estar (estaba llena, está enfermo,
// estamos de vacaciones, está en el directorio, está fuera del intervalo),
// and after "on" (on éreu: dónde estabais).  The adjectives
// are the Catalan words of the rule class "est".
#include <algorithm>
#include <cctype>
#include <span>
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
#include "zuncorr/window.h"
#include "zungen/cursor.h"
#include "zungen/rule_tables.h"
#include "zuntrad/lists.h"
#include "zuntrad/lookups_class.h"
#include "zuntradi/homograph_readings.h"
#include "zuntradi/rule_context.h"
#include "zuntradi/rules.h"
#include "zuntradi/rules_verbs.h"
#include "zuntradi/verb_person.h"

namespace zuntradi {
namespace {

using host::NO;
using host::SI;
using host::zungl;

constexpr std::string_view kStateClass = "est";
// The simple past (fou, va ser) is as often the passive of an event (fou
// mort: fue muerto, va ser tancat: fue cerrado): it stays ser, but for a
// place where someone plainly was (SomeoneWasSomewhere).  Its forms
// are told by the word too, since foren and fóreu are also read as the old
// subjunctive (fóra), which Spanish gives as a subjunctive.
constexpr std::string_view kSimplePast = "PPS";
constexpr std::string_view kSimplePastForms[] = {"foren", "fores", "fou", "fui", "fórem", "fóreu"};
static_assert(std::ranges::is_sorted(kSimplePastForms));
// The words of degree that may stand between the verb and the adjective
// (era molt cansat: estaba muy cansado), which the dictionary holds as
// determiners as well.
constexpr std::string_view kDegreeWords[] = {"bastant", "ben",  "força", "gaire", "gens",
                                             "massa",   "molt", "poc",   "prou",  "tan"};
static_assert(std::ranges::is_sorted(kDegreeWords));

bool InList(std::string_view word, std::span<const std::string_view> list) {
  return std::ranges::binary_search(list, word);
}

bool OfState(const std::string& pal) { return !pal.empty() && zungen::VerReglaPalId(pal, kStateClass); }

// The adjective right after the verb, or after one adverb or word of
// degree (era molt cansat: estaba muy cansado).
bool BeforeStateAdjective() {
  if (OfState(zungl.paldic(1))) return true;
  const std::string& between = zungl.paldic(1);
  return ((CatalanClass(between) & 255) == host::PART_ADV || InList(between, kDegreeWords)) &&
         OfState(zungl.paldic(2));
}

// clar after ser with no noun for its subject, after a pronoun of no
// gender or with no subject at all, says that something is settled, which
// Spanish says with estar (això no és clar: esto no está claro; no és clar
// que vingui: no está claro que venga; tot és ben clar: todo está bien
// claro); what a noun is, clear or light, stays ser (el missatge no és
// clar: el mensaje no es claro; el color és clar).  The words that may
// stand between such a subject and its verb are passed over; a sentence's
// start before them leaves the verb with no subject written.
constexpr std::string_view kClear = "clar";
constexpr std::string_view kSubjectsOfNoGender[] = {"això", "allò", "açò", "res", "tot"};
static_assert(std::ranges::is_sorted(kSubjectsOfNoGender));
constexpr std::string_view kBeforeTheVerb[] = {"encara", "ja", "no", "tampoc"};
static_assert(std::ranges::is_sorted(kBeforeTheVerb));
constexpr std::string_view kSentenceMarks[] = {"!", ".", ":", ";", "?", "\xA1", "\xBF"};
static_assert(std::ranges::is_sorted(kSentenceMarks));
// How many words back the subject is looked for.
constexpr long kClearSubjectReach = 4;

// `from` is the offset of the word right before the verb, past an
// auxiliary (tot ha estat clar: from -2).
bool BeforeClearOfNoNoun(long from = -1) {
  const bool graded = InList(host::LCase(zungl.paldic(1)), kDegreeWords);
  if (host::LCase(zungl.paldic(graded ? 2 : 1)) != kClear) return false;
  for (long k = from; k >= from + 1 - kClearSubjectReach; --k) {
    if (host::LineEndAfter(k)) return true;
    const std::string word = host::LCase(zungen::PalabraOri(k));
    if (word.empty() || InList(word, kSentenceMarks)) return true;
    if (InList(word, kSubjectsOfNoGender)) return true;
    if (!InList(word, kBeforeTheVerb)) return false;
  }
  return false;
}

// bé on its own after the verb says that all is well, Spanish estar bien
// (tot era bé: todo estaba bien; ja és bé així: ya está bien así; és bé que
// ho sàpigues: está bien que lo sepas; tot era bé fins ara): its clause ends
// after it, or one of these words follows.  Before an adjective bé grades it (és bé veritat: es
// bien verdad).
constexpr std::string_view kWell = "bé";
constexpr std::string_view kAfterWellAlone[] = {"així", "fins", "i", "o", "però", "que"};
static_assert(std::ranges::is_sorted(kAfterWellAlone));

bool BeforeWellAlone() {
  if (host::LCase(zungl.paltext(1)) != kWell) return false;
  const std::string after = host::LCase(zungl.paltext(2));
  return after.empty() || host::LineEndAfter(1) || host::InList(after, zuntrad::kClauseEnds) ||
         InList(after, kAfterWellAlone);
}

// The Catalan nouns that, after de with no article, tell a passing state
// of the subject, which Spanish says with estar (som de vacances: estamos
// de vacaciones; és de baixa: está de baja; són de vaga: están de huelga).
constexpr std::string_view kPassingStates[] = {"baixa", "dol",      "festa", "guàrdia", "moda",
                                               "pas",   "vacances", "vaga",  "viatge"};
static_assert(std::ranges::is_sorted(kPassingStates));

bool BeforePassingState() {
  return host::EqualIgnoringCase(zungl.paldic(1), "de") && host::InListLowered(zungl.paltext(2), kPassingStates);
}

// The prepositions that, with an article or a determiner and a noun after
// them, say where something is (és a la dreta: está a la derecha; que no
// siguin en la branca: que no estén en la rama), and the contractions of "a"
// with the article (és al fitxer: está en el fichero).  "a" with no article
// is left to ser (és a dir: es decir).
constexpr std::string_view kPlacePrepositions[] = {"a", "en"};
constexpr std::string_view kPlaceContractions[] = {"al", "als"};
static_assert(std::ranges::is_sorted(kPlacePrepositions) && std::ranges::is_sorted(kPlaceContractions));

bool NounOrAdjective(int part) {
  part &= 255;
  return part == host::PART_SUBS || part == host::PART_ADJ || part == host::PART_SUBSADJ;
}

// A place after the verb: a preposition of place, then an article or a
// determiner and a noun or an adjective, or a contraction and one.  The
// window reaches two words ahead; the third is read by its text.
// The Catalan nouns of a time of the day, which say when after "a" (el
// sopar és a la nit: la cena es por la noche; és al matí; the Valencian a
// la vesprada), not where.
constexpr std::string_view kTimesOfDay[] = {"matinada", "matí", "migdia", "nit", "tarda", "vesprada", "vespre"};
static_assert(std::ranges::is_sorted(kTimesOfDay));

bool BeforePlace() {
  const std::string prep = host::LCase(zungl.paldic(1));
  // An ordinal before the noun is read with it (és al primer pis: está en
  // el primer piso).
  if (InList(prep, kPlaceContractions))
    return (NounOrAdjective(CatalanWord(2).part) && !host::InListLowered(zungl.paldic(2), kTimesOfDay)) ||
           CapitalisedPlaceName(zungl.paltext(2)) ||
           (IsOrdinalWord(zungl.paldic(2)) && NounOrAdjective(CatalanClass(host::LCase(zungen::PalabraEnLista(3)))) &&
            !InList(host::LCase(zungen::PalabraEnLista(3)), kTimesOfDay));
  if (!InList(prep, kPlacePrepositions)) return false;
  const std::string noun = host::LCase(zungen::PalabraEnLista(3));
  // The article elided before a vowel is written with its noun (a l'esquerra),
  // or with a determiner before it (és a l'altra banda: está al otro lado).
  // A comarca or a country named after its article is a place as well (és a
  // la Cerdanya: está en la Cerdaña; és a l'Empordà: está en el Ampurdán).
  if (host::LCase(zungl.paltext(2)).starts_with("l'"))
    return NounOrAdjective(CatalanWord(2).part) || CapitalisedPlaceName(zungl.paltext(2).substr(2)) ||
           (IsDeterminer(CatalanWord(2).part) && NounOrAdjective(CatalanClass(noun)) && !InList(noun, kTimesOfDay));
  // An hour of the clock after the article says when too (el sopar és a les
  // nou: la cena es a las nueve), though the dictionary reads nou as new.
  const std::string article = host::LCase(zungl.paldic(2));
  if ((article == "la" || article == "les") && InList(noun, zuncorr::kHoras)) return false;
  return IsDeterminer(CatalanWord(2).part) &&
         ((NounOrAdjective(CatalanClass(noun)) && !InList(noun, kTimesOfDay)) ||
          CapitalisedPlaceName(zungen::PalabraEnLista(3)));
}

// The Catalan nouns of what holds or serves food: a meal there is the food,
// a thing, which estar places (el sopar ja és a la taula: la cena ya está
// en la mesa; és al forn: está en el horno), not an event taking place.
constexpr std::string_view kWhereFoodStands[] = {"cassola", "forn", "microones", "nevera",
                                                 "olla",    "plat", "safata",    "taula"};
static_assert(std::ranges::is_sorted(kWhereFoodStands));

// One of kWhereFoodStands follows after al, or after a with its article or
// none (a taula).
bool BeforeWhereFoodStands() {
  const std::string prep = host::LCase(zungl.paldic(1));
  if (InList(prep, kPlaceContractions)) return host::InListLowered(zungl.paldic(2), kWhereFoodStands);
  if (!InList(prep, kPlacePrepositions)) return false;
  if (host::InListLowered(zungl.paldic(2), kWhereFoodStands)) return true;
  return IsDeterminer(CatalanWord(2).part) && host::InListLowered(zungen::PalabraEnLista(3), kWhereFoodStands);
}

// The adverbs of place after which ser says where something is (és fora de
// l'interval: está fuera del intervalo; és dins del directori: está dentro
// del directorio), davall and dessota among them (el gat és davall el llit:
// está debajo de la cama).
constexpr std::string_view kPlaceAdverbs[] = {"damunt", "darrere", "davall", "davant", "dessota",
                                              "dins",   "fora",    "lluny",  "prop",   "sota"};
constexpr std::string_view kMore = "més";
constexpr std::string_view kUnder = "baix";
static_assert(std::ranges::is_sorted(kPlaceAdverbs));
// The adverbs of place after "a" (és a prop: está cerca; són a sobre de la
// taula: están encima de la mesa; és a dalt: está arriba; són a fora: están
// fuera).
constexpr std::string_view kPlacesAfterA[] = {"baix", "dalt", "dins", "fora", "prop", "sobre", "sota"};
// a tocar de, next to a place (l'hotel és a tocar de la platja: el hotel
// está junto a la playa).
constexpr std::string_view kNextTo = "tocar";
static_assert(std::ranges::is_sorted(kPlacesAfterA));

// here and there: ser says where something is (la mare és aquí: la madre
// está aquí), but for a cleft sentence, whose ser stays (és aquí on falla:
// es aquí donde falla).
constexpr std::string_view kHereAndThere[] = {"ac\xED", "all\xE0", "all\xED", "aqu\xED"};
constexpr std::string_view kCleftWords[] = {"com", "on", "quan", "que"};
static_assert(std::ranges::is_sorted(kHereAndThere) && std::ranges::is_sorted(kCleftWords));

// "a" and a name, or "casa", with no article: a town, a country, home (som
// a Barcelona: estamos en Barcelona; ets a casa?: ¿estás en casa?), and the
// Balearic ca of a house before its owner (som a ca nostra: estamos en
// nuestra casa), and can, the house of someone named (som a can Joan:
// estamos en casa de Joan).  "a" and a word in small letters is left to ser (és a
// dir: es decir).
constexpr std::string_view kHomes[] = {"ca", "can", "casa"};
static_assert(std::ranges::is_sorted(kHomes));

bool BeforeNamedPlace() {
  if (!host::EqualIgnoringCase(zungl.paldic(1), "a")) return false;
  const std::string& next = zungl.paltext(2);
  return host::InListLowered(next, kHomes) || zuncorr::VerMayuscula(next) == host::TL_PRIMERAMAYUS;
}

// The things one puts something on, after which sobre is the place it is
// (els llibres són sobre la taula: están sobre la mesa), not what it is
// about (el llibre és sobre la guerra: es sobre la guerra).
constexpr std::string_view kSurfaces[] = {
    "armari", "armaris", "banc", "bancs", "cadira", "cadires", "calaix", "calaixos", "escriptori", "escriptoris",
    "llit", "llits", "moble", "mobles", "nevera", "neveres", "prestatge", "prestatgeria", "prestatgeries",
    "prestatges", "safata", "safates", "sofà", "sofàs", "taula", "taulell", "taulells", "taules", "tauleta",
    "tauletes", "terra"};
static_assert(std::ranges::is_sorted(kSurfaces));
constexpr std::string_view kOn = "sobre";

// sobre before one of kSurfaces, past its article or its article and a
// possessive (sobre la taula, sobre l'armari, sobre la meva taula).
bool BeforeOnASurface() {
  if (!host::EqualIgnoringCase(zungl.paldic(1), kOn) || host::LineEndAfter(1)) return false;
  std::string word = host::LCase(zungen::PalabraEnLista(2));
  if (word.starts_with("l'")) return host::InList(word.substr(2), kSurfaces);
  if (!IsDeterminer(CatalanWord(2).part) || host::LineEndAfter(2)) return false;
  long k = 3;
  if (host::InListLowered(zungen::PalabraEnLista(k), zuncorr::kPosesivos) && !host::LineEndAfter(k)) ++k;
  return host::InListLowered(zungen::PalabraEnLista(k), kSurfaces);
}

// The Catalan units of a distance, in length or in the time it takes to
// go, after "a" and a count: ser says how far something is (el mar és a deu
// minuts a peu: el mar está a diez minutos a pie; Girona és a 100 km: está a
// 100 km; és a mitja hora: está a media hora; és a un pas: está a un paso;
// és a mig camí: está a medio camino).
constexpr std::string_view kUnitsOfDistance[] = {
    "camí",  "hora",    "hores",  "km",     "metre",  "metres",      "milla",       "milles",
    "minut", "minuts",  "pas",    "passes", "passos", "quart",       "quilòmetre", "quilòmetres"};
static_assert(std::ranges::is_sorted(kUnitsOfDistance));

// "a", a count that is no definite article, and a unit of distance.
bool BeforeDistance() {
  if (!host::EqualIgnoringCase(zungl.paldic(1), "a") || host::LineEndAfter(1) || host::LineEndAfter(2)) return false;
  const std::string count = host::LCase(zungen::PalabraEnLista(2));
  if (count.empty() || count.starts_with("l'") || InList(count, zuncorr::kArticulosDefinidos)) return false;
  return host::InListLowered(zungen::PalabraEnLista(3), kUnitsOfDistance);
}

bool BeforePlaceAdverb() {
  const std::string next = host::LCase(zungl.paldic(1));
  if (InList(next, kPlaceAdverbs) || BeforeOnASurface()) return true;
  // baix before de, its article and a noun, the Valencian place under (el
  // gat és baix de la taula: está debajo de la mesa).
  if (next == kUnder && DeArticleAndNounAt(2)) return true;
  // prop, sobre, dalt after "a", a word of degree before it or not (la casa
  // és a prop: está cerca; és molt a prop: está muy cerca; és més a prop:
  // está más cerca; les claus són a sobre de la taula: están encima).
  const long a = InList(next, kDegreeWords) || next == kMore ? 2 : 1;
  if (host::LowersTo(zungen::Palabra(a), "a") && host::InListLowered(zungen::Palabra(a + 1), kPlacesAfterA))
    return true;
  if (host::EqualIgnoringCase(zungen::Palabra(1), "a") && host::LCase(zungen::Palabra(2)) == kNextTo &&
      OpensDe(host::LCase(zungen::Palabra(3))))
    return true;
  if (InList(next, kHereAndThere)) return !host::InListLowered(zungl.paldic(2), kCleftWords);
  return BeforeNamedPlace() || BeforeDistance();
}

// How many words the complement with de of the noun may take before the
// clause ends (la causa de l'incendi, el motiu del retard).
constexpr long kComplementReach = 3;
// The Spanish words before the verb that ask or tell where the subject has
// been or for how long, after which the noun phrase is that subject (on ha
// estat el nen?: ¿dónde ha estado el niño?; quant temps hi ha estat la mare?).
constexpr std::string_view kWhereOrHowLong[] = {"ahí", "allá", "allí", "aquí", "cuánta", "cuánto", "donde", "dónde"};
static_assert(std::ranges::is_sorted(kWhereOrHowLong));
// How far back in its sentence such a word is looked for.
constexpr long kWhereReach = 8;

bool WhereOrHowLongBefore() {
  for (long k = -2; k >= -kWhereReach; --k) {
    if (host::LineEndAfter(k)) return false;
    const std::string word = host::LCase(zungen::PalabraEnLista(k));
    if (word.empty() || word == "." || word == "?" || word == "!" || word == ";") return false;
    if (InList(word, kWhereOrHowLong)) return true;
  }
  return false;
}

// The Catalan adjectives that rank what they qualify, after whose article
// the noun phrase is what ser says (ha estat el millor dia: ha sido el
// mejor día; ha estat el primer a arribar: ha sido el primero en llegar).
constexpr std::string_view kRankingWords[] = {
    "darrer", "darrera", "darreres", "darrers", "millor", "millors", "pitjor", "pitjors", "primer",
    "primera", "primeres", "primers", "últim", "última", "últimes", "últims", "únic", "única", "únics", "úniques"};
static_assert(std::ranges::is_sorted(kRankingWords));
// The Catalan words of degree that make a superlative after the article,
// which is what ser says too (aquest any ha estat el més sec: ha sido el
// más seco; ha estat la menys cara: ha sido la menos cara).
constexpr std::string_view kSuperlativeWords[] = {"menys", "més"};
static_assert(std::ranges::is_sorted(kSuperlativeWords));

// A definite article `k` places ahead, whole or elided, opens a noun phrase
// that ends the clause: its noun, after a possessive or not, then a mark,
// the line's end or the qui or que of a cleft sentence (ha estat el meu
// germà qui ho ha fet: ha sido mi hermano quien), or the noun's complement
// with de before them (ha estat la causa de l'incendi: ha sido la causa del
// incendio); or a ranking adjective or the més of a superlative follows
// the article, or the més follows the noun, whatever comes after.  That
// noun phrase is what ser says.
bool DefiniteAttributeAt(long k) {
  const bool elided = host::LCase(zungl.paltext(k)).starts_with("l'");
  if (!elided && !host::InListLowered(zungl.paldic(k), zuncorr::kArticulosDefinidos)) return false;
  long noun = elided ? k : k + 1;
  if (!elided && host::InListLowered(zungen::PalabraEnLista(noun), zuncorr::kPosesivos)) ++noun;
  const std::string first = host::LCase(zungen::PalabraEnLista(noun));
  if (InList(elided ? first.substr(2) : first, kRankingWords) || (!elided && InList(first, kSuperlativeWords)))
    return !WhereOrHowLongBefore();
  if ((CatalanClass(first) & 255) != host::PART_SUBS && (CatalanClass(first) & 255) != host::PART_SUBSADJ)
    return false;
  if (WhereOrHowLongBefore()) return false;
  const auto ends_after = [](long n) {
    return host::LineEndAfter(n) || host::InList(zungen::Palabra(n + 1), zuntrad::kClauseEnds);
  };
  if (ends_after(noun)) return true;
  const std::string after = host::LCase(zungen::PalabraEnLista(noun + 1));
  // qui or que of a cleft sentence, or the més of a superlative (ha estat
  // el dia més calorós de l'estiu: ha sido el día más caluroso).
  if (after == "qui" || after == "que" || InList(after, kSuperlativeWords)) return true;
  if (!OpensDe(after)) return false;
  for (long n = noun + 1; n <= noun + kComplementReach; ++n) {
    if (ends_after(n)) return true;
    if (n > noun + 1 && (CatalanClass(host::LCase(zungen::PalabraEnLista(n))) & 255) == host::PART_PREP) return false;
  }
  return false;
}

// The participle "estat" of ser and estar after a form of haber, before
// what ser says: a participle (ha estat esborrat: ha sido borrado, the
// passive), an indefinite noun phrase (ha estat un error: ha sido un error) or an
// adjective that is no state (ha estat possible: ha sido posible); past one
// adverb or word of degree (ha estat completament eliminat).  A state or a
// place stays estar (ha estat malalt, ha estat a la cua).
// The Catalan words of the agent of a passive after its participle: per
// and its contractions with the article.
constexpr std::string_view kAgentPrepositions[] = {"pel", "pels", "per"};
static_assert(std::ranges::is_sorted(kAgentPrepositions));
// The personal articles that open an agent named (per en Joan, per na Maria).
constexpr std::string_view kPersonalArticlesOfAnAgent[] = {"en", "na"};
static_assert(std::ranges::is_sorted(kPersonalArticlesOfAnAgent));

// The nouns of the reason an act was done for after per, which tell the act
// as its agent does (ha estat bloquejat per motius de seguretat: ha sido
// bloqueado por motivos de seguridad).
constexpr std::string_view kReasonNouns[] = {"motiu", "motius", "raons", "raó"};
static_assert(std::ranges::is_sorted(kReasonNouns));

// A participle after the cursor, past one adverb or word of degree, is
// followed by its agent (ha estat bloquejat per la policia: ha sido
// bloqueado por la policía): per before a determiner, a name or the
// personal article of one, or pel; or by the reason it was done for.
bool ParticipleBeforeItsAgent() {
  long k = 1;
  if ((CatalanClass(zungl.paldic(1)) & 255) == host::PART_ADV || InList(zungl.paldic(1), kDegreeWords)) k = 2;
  if (host::LineEndAfter(k) || !CatalanVerb(zungl.paldic(k)).persona.starts_with("PART")) return false;
  const std::string by = host::LCase(zungen::PalabraEnLista(k + 1));
  if (!InList(by, kAgentPrepositions)) return false;
  if (by != "per") return true;
  if (host::LineEndAfter(k + 1)) return false;
  const std::string agent(zungen::PalabraEnLista(k + 2));
  return IsDeterminer(CatalanWordAt(k + 2).part) || zuncorr::VerMayuscula(agent) == host::TL_PRIMERAMAYUS ||
         host::InListLowered(agent, kPersonalArticlesOfAnAgent) || host::InListLowered(agent, kReasonNouns);
}

bool SaysWhatSerSays() {
  // A participle of a state before its agent is the passive's (ha estat
  // bloquejat per la policia: ha sido bloqueado), as any other participle.
  if (BeforeStateAdjective() && !ParticipleBeforeItsAgent()) return false;
  if (BeforePlace() || BeforePlaceAdverb()) return false;
  if (SpanishVerb(host::LCase(zungl.paltext(-1))).infinitive != "haber") return false;
  // hi before the auxiliary: the place where one has been (hi he estat
  // moltes vegades: he estado muchas veces).
  if (_TriReHi_auxiliar >= 0 && _TriReHi_auxiliar == host::lspals.ipa - 1) return false;
  // clar of no noun says that something is settled (tot ha estat clar: todo
  // ha estado claro), as in the simple tenses.
  if (BeforeClearOfNoNoun(-2)) return false;
  long k = 1;
  const std::string& first = zungl.paldic(1);
  // An adverb that spells an adjective too is that adjective here (ha estat
  // clar: ha sido claro).
  if (((CatalanClass(first) & 255) == host::PART_ADV && !HasAdjectiveReading(host::LCase(first))) ||
      InList(first, kDegreeWords))
    k = 2;
  const std::string& next = zungl.paldic(k);
  if (next.empty()) return false;
  // A gerund is estar's (hem estat parlant: hemos estado hablando), also
  // where it spells a noun (parlant, a speaker) or takes an object after it
  // (hem estat mirant la tele); an adjective it spells is what ser says (ha
  // estat interessant: ha sido interesante).
  const std::string persona = CatalanVerb(next).persona;
  if (persona.starts_with("GER") &&
      (!HasAdjectiveReading(host::LCase(next)) || HasNounReading(host::LCase(next)) ||
       IsDeterminer(CatalanWordAt(k + 1).part)))
    return false;
  if (persona.starts_with("PART")) return true;
  // Of the determiners the indefinite article, and a definite one before a
  // noun phrase that ends the clause (podria haver-ne estat la causa: haber
  // sido la causa); elsewhere the noun after a definite one is as often the
  // subject put after its verb (quant temps ha estat el sistema en marxa: ha
  // estado).
  if (IsIndefiniteArticle(next) || DefiniteAttributeAt(k)) return true;
  // A strong pronoun before the qui or que of a cleft sentence (ha estat
  // ell qui ho ha dit: ha sido él quien lo ha dicho).
  if (host::InListLowered(next, kCatalanSubjectPronouns) && !host::LineEndAfter(k)) {
    const std::string after = host::LCase(zungen::PalabraEnLista(k + 1));
    if (after == "qui" || after == "que") return true;
  }
  const int part = CatalanWord(k).part;
  // An adjective that spells an infinitive too (dur) is the adjective here
  // (ha estat molt dur: ha sido muy duro).
  return (!IsDeterminer(part) && NounOrAdjective(part)) || HasAdjectiveReading(host::LCase(next));
}

// The Spanish words of "on" before the verb, which are Spanish already.
constexpr std::string_view kWhere[] = {"donde", "dónde"};
static_assert(std::ranges::is_sorted(kWhere));

// ser after "on" asks or tells where something is (on éreu: dónde
// estabais; on és el fitxer?: ¿dónde está el fichero?), unless a noun, an
// adjective or a participle follows, which ser says of the place (on sigui
// possible: donde sea posible; on és utilitzat: donde es usado), or "de"
// stands before "on", which asks for the origin (d'on ets: de dónde eres).
// A noun after the elided article is the subject (on és l'estació?:
// ¿dónde está la estación?).  The de of a noun that asks is no origin (no
// tinc ni idea d'on és: no tengo ni idea de dónde está).
bool AfterWhere() {
  if (!host::InListLowered(zungl.paltext(-1), kWhere)) return false;
  if (host::EqualIgnoringCase(zungl.paltext(-2), "de") && !AskingNounAt(-3)) return false;
  const std::string& next = zungl.paldic(1);
  if (host::LCase(zungl.paltext(1)).starts_with("l'")) return true;
  return next.empty() || (!NounOrAdjective(CatalanWord(1).part) && !CatalanVerb(next).persona.starts_with("PART"));
}

// The Spanish adverbs of here and there.
constexpr std::string_view kSpanishHereAndThere[] = {"ahí", "allá", "allí", "aquí"};
static_assert(std::ranges::is_sorted(kSpanishHereAndThere));

// ser after here or there that opens its clause, which ends after the verb
// or before its subject, an article and a noun: where something is (aquí
// són: aquí están; allà és el llibre: allá está el libro).  An event there
// takes place (aquí serà la festa: aquí será la fiesta), and a word after
// the verb may make a cleft (aquí és on falla: aquí es donde falla).
bool AfterHereOrThere() {
  if (!host::InListLowered(zungl.paltext(-1), kSpanishHereAndThere) || !OpensSentenceAt(-1)) return false;
  if (host::LineEndAfter(0) || host::InList(zungen::Palabra(1), zuntrad::kClauseEnds)) return true;
  if (!host::InListLowered(zungl.paldic(1), zuncorr::kArticulosDefinidos)) return false;
  const int noun = CatalanWord(2).part & 255;
  return (noun == host::PART_SUBS || noun == host::PART_SUBSADJ) &&
         (host::LineEndAfter(2) || host::InList(zungen::Palabra(3), zuntrad::kClauseEnds));
}

// The nouns of an event, Spanish (rule class "evt") and Catalan ("evc"):
// ser says where an event takes place, as Spanish does too (el concert serà
// a la plaça: el concierto será en la plaza; on serà la festa?: ¿dónde será
// la fiesta?), not where a thing is.
constexpr std::string_view kSpanishEvents = "evt";
constexpr std::string_view kCatalanEvents = "evc";
// The Spanish determiners that open the subject before the verb.
constexpr std::string_view kSpanishDeterminers[] = {
    "aquel", "aquella", "aquellas", "aquellos", "cada", "el",     "esa",     "esas",     "ese",      "esos",
    "esta",  "estas",   "este",     "estos",    "la",   "las",    "los",     "mi",       "mis",      "nuestra",
    "nuestras", "nuestro", "nuestros", "otra", "otras", "otro",   "otros",   "su",       "sus",      "tu",
    "tus",   "un",      "una",      "unas",     "unos", "vuestra", "vuestras", "vuestro", "vuestros"};
static_assert(std::ranges::is_sorted(kSpanishDeterminers));
// How many words back the noun that heads the subject is looked for (el
// concierto del sábado por la noche será).
constexpr long kSubjectReach = 6;

bool OfEvent(const std::string& word, std::string_view events) {
  return !word.empty() && zungen::VerReglaPalId(host::LCase(word), events);
}

// The Spanish prepositions that make a noun a complement.
constexpr std::string_view kSpanishPrepositions[] = {"a",     "al",  "ante",  "bajo",  "con",   "contra", "de",
                                                     "del",   "desde", "en",  "entre", "hacia", "hasta",  "para",
                                                     "por",   "seg\xFAn", "sin", "sobre", "tras"};
static_assert(std::ranges::is_sorted(kSpanishPrepositions));

bool HasLetters(std::string_view word) {
  return std::ranges::any_of(word, [](char c) {
    const auto u = static_cast<unsigned char>(c);
    return std::isalpha(u) || u >= 0xC0;  // a letter of code page 1252 above the ASCII range
  });
}

// The subject before the verb is an event: a determiner and a noun of an
// event that no preposition governs, the words between being its
// complements (el concierto de mañana será: not el director de la reunión
// es, whose reunión is a complement).  The words before are Spanish already.
bool EventBefore() {
  for (long n = 1; n <= kSubjectReach; ++n) {
    const std::string w = zungen::Palabra(-n);
    if (w.empty() || !HasLetters(w)) return false;
    if (!OfEvent(w, kSpanishEvents)) continue;
    if (!host::InListLowered(zungen::PalabraEnLista(-n - 1), kSpanishDeterminers)) return false;
    const std::string before = zungen::Palabra(-n - 2);
    return !host::InListLowered(before, kSpanishPrepositions);
  }
  return false;
}

// The subject after the verb that "on" asks for is an event (on serà la
// festa?: ¿dónde será la fiesta?); the words ahead are still Catalan.
bool EventAfter() {
  if (host::LCase(zungl.paltext(1)).starts_with("l'")) return OfEvent(zungl.paldic(1), kCatalanEvents);
  return IsDeterminer(CatalanWord(1).part) && OfEvent(zungl.paldic(2), kCatalanEvents);
}

// The participles and adjectives of what cooking makes of food, a result
// that a clause of time with the present subjunctive of ser waits for,
// Spanish estar (quan siguin daurades: cuando estén doradas; fins que la
// mantega sigui fosa: hasta que la mantequilla esté fundida; fins que siguin
// tendres: hasta que estén tiernas; quan sigui cuit: cuando esté cocido),
// and the heat it is left to reach (quan sigui freda, poseu-la a la nevera:
// cuando esté fría; quan sigui tèbia: cuando esté tibia); elsewhere they may
// be what a thing is, its colour or its make (el marc és daurat: el marco
// es dorado; la carn és tendra: la carne es tierna).
constexpr std::string_view kCookedResults[] = {
    "calent", "calenta", "calentes", "calents", "cruixent", "cruixents", "cuit",    "cuita",   "cuites",
    "cuits",  "daurada", "daurades", "daurat",  "daurats",  "fosa",      "foses",   "fosos",   "fred",
    "freda",  "fredes",  "freds",    "fregida", "fregides", "fregit",    "fregits", "llest",   "llesta",
    "llestes", "llestos", "rostida", "rostides", "rostit",  "rostits",   "tebi",    "tebis",   "tendra",
    "tendre", "tendres", "torrada",  "torrades", "torrat",  "torrats",   "tou",     "tous",    "tova",
    "toves",  "tèbia",   "tèbies"};
static_assert(std::ranges::is_sorted(kCookedResults));
constexpr std::string_view kPresentSubjunctive = "PRS";
// How many words back the opening of the clause of time is looked for (quan
// les patates del forn siguin).
constexpr long kTimeClauseReach = 5;

// The Spanish words before the verb open a clause of time: cuando, hasta
// que or una vez (un cop siguin daurades: una vez estén doradas).
bool InClauseOfTime() {
  for (long n = 1; n <= kTimeClauseReach; ++n) {
    const std::string word = host::LCase(zungen::Palabra(-n));
    if (word.empty() || !HasLetters(word)) return false;
    const std::string before = host::LCase(zungen::Palabra(-n - 1));
    if (word == "cuando" || (word == "que" && before == "hasta") || (word == "vez" && before == "una")) return true;
  }
  return false;
}

// The Catalan adverbs of degree that may stand before that result (fins que
// siguin ben daurades: hasta que estén bien doradas).
constexpr std::string_view kDegreesOfTheResult[] = {"bastant", "ben", "completament", "força", "molt", "prou"};
static_assert(std::ranges::is_sorted(kDegreesOfTheResult));

bool BeforeCookedResult(std::string_view persona) {
  if (!persona.starts_with(kPresentSubjunctive)) return false;
  const bool degree = host::InListLowered(zungl.paldic(1), kDegreesOfTheResult) && !host::LineEndAfter(1);
  const std::string result = degree ? host::LCase(zungen::PalabraEnLista(2)) : zungl.paldic(1);
  return host::InListLowered(result, kCookedResults) && InClauseOfTime();
}

// hi attached to ser, as the verb rules receive it.
constexpr std::string_view kHi[] = {"-hi", "hi"};
static_assert(std::ranges::is_sorted(kHi));
// The form of ser that hi attached to it turns into a call to start.
constexpr std::string_view kUrgingUsOn = "som";

}  // namespace

bool TriReEstat() {
  // hay before estat is hi ha, which its set phrase wrote before the
  // participle came: the auxiliary ha of the existential haber's compound
  // tense before what there has been (hi ha estat un error: ha habido un
  // error), of estar's before anything else (hi ha estat dues vegades: ha
  // estado dos veces).
  if (host::EqualIgnoringCase(zungl.paltext(-1), "hay")) {
    const bool existential = ThingsThereHaveBeen(1);
    zungen::DamePalabra(-1);
    zuncorr::CoInfCompl();
    zuncorr::ModiPalabra(zuncorr::PonMayuscula("ha", zungl.infcomplact.tipoletra), host::MODO_MODIFICAR);
    zungen::DamePalabra(1);
    zuncorr::CoInfCompl();
    zuncorr::ModiPalabra(zuncorr::PonMayuscula(existential ? "habido" : "estado", zungl.infcomplact.tipoletra),
                         host::MODO_MODIFICAR);
    return SI;
  }
  if (!SaysWhatSerSays()) return NO;
  zuncorr::ModiPalabra(zuncorr::PonMayuscula("sido", zungl.infcomplact.tipoletra), host::MODO_MODIFICAR);
  return SI;
}

namespace {

// The Catalan verbs of going whose compound tenses Balearic
// Catalan makes with ser (som anat: he ido; és vengut: ha venido), each with
// its Spanish verb, whose participle haber takes.
struct GoingVerb {
  std::string_view catalan, spanish;
};
// Only verbs with no object, whose participle after ser is no passive (el
// cotxe és baixat: es bajado; el pastís és partit: es partido), nor an
// adjective (és mort: está muerto).
constexpr GoingVerb kGoingVerbs[] = {
    {"anar", "ir"}, {"arribar", "llegar"}, {"caure", "caer"}, {"sortir", "salir"}, {"venir", "venir"}};
static_assert(std::ranges::is_sorted(kGoingVerbs, {}, &GoingVerb::catalan));

// The form of ser at the cursor and the participle of a verb of going after
// it become haber and the Spanish participle (som anat: he ido; són
// arribats: han llegado); som is the first person singular too in Balearic,
// which a singular participle tells (som anat: he ido; som anats: hemos
// ido).  False, and nothing changed, before anything else.
bool CompoundWithSer(std::string_view persona) {
  const VerbReading participle = CatalanVerb(host::LCase(zungl.paldic(1)));
  if (!participle.verb || !participle.persona.starts_with(host::VB_PRT)) return false;
  const auto row = std::ranges::lower_bound(kGoingVerbs, participle.infinitive, {}, &GoingVerb::catalan);
  if (row == std::end(kGoingVerbs) || row->catalan != participle.infinitive) return false;
  std::string person = TriPersonaMeta(persona);
  const bool singular = participle.persona == "PART1" || participle.persona == "PART2";
  if (singular && !person.empty() && person.back() == '4') person.back() = '1';
  const std::string haber = TriDamePersVb("haber", person);
  const std::string spanish = TriDamePersVb(row->spanish, "PART1");
  if (haber.empty() || spanish.empty()) return false;
  zuncorr::ModiPalabra(zuncorr::PonMayuscula(haber, zungl.infcomplact.tipoletra), host::MODO_MODIFICAR);
  zungen::DamePalabra(1);
  zuncorr::CoInfCompl();
  zuncorr::ModiPalabra(zuncorr::PonMayuscula(spanish, zungl.infcomplact.tipoletra), host::MODO_MODIFICAR);
  return true;
}

// The simple past of ser before a place is as often where something
// happened (la festa va ser a la plaça: fue en la plaza; va ser a casa seva
// on el vam trobar: fue en su casa donde lo encontramos) as where someone
// was (van ser a la festa: estuvieron en la fiesta).  Someone was there
// where the verb is of the first or second person, of the third after a
// subject pronoun or a name, of its plural with no subject written, or of
// either before a time it lasted (fou a casa tot el dia: estuvo en casa
// todo el día); no subject an event (les eleccions van ser al maig: fueron
// en mayo), and no word further on in its sentence that would make it a
// cleft or a relative clause.
constexpr std::string_view kSpanishPersonSubjects[] = {"ella", "ellas", "ellos", "usted", "ustedes", "él"};
static_assert(std::ranges::is_sorted(kSpanishPersonSubjects));
// The Spanish adverbs that may stand between that subject and the verb.
constexpr std::string_view kSpanishBeforeTheVerb[] = {"ayer", "no", "también", "todavía", "ya"};
static_assert(std::ranges::is_sorted(kSpanishBeforeTheVerb));
// The Catalan words further on that make the place the point of a cleft
// sentence or the antecedent of a relative clause.
constexpr std::string_view kCleftOrRelative[] = {"com", "on", "perquè", "quan", "que", "qui"};
static_assert(std::ranges::is_sorted(kCleftOrRelative));
// The Catalan words that tell how long one was there: tot el dia, durant
// una hora, fins a les cinc.
constexpr std::string_view kAllOf[] = {"tot", "tota", "totes", "tots"};
constexpr std::string_view kForHowLong[] = {"durant", "fins"};
static_assert(std::ranges::is_sorted(kAllOf) && std::ranges::is_sorted(kForHowLong));
// How far ahead in its sentence those words are looked for.
constexpr long kPastPlaceReach = 10;

// What stands before the verb, past the adverbs that may stand between:
// a subject pronoun of a person or a name, or nothing of the clause, which
// then has no subject written.
enum class SubjectBefore { kPerson, kNone, kOther };

SubjectBefore SubjectBeforeTheVerb() {
  long k = -1;
  while (k > -3 && !host::LineEndAfter(k) && host::InListLowered(zungen::Palabra(k), kSpanishBeforeTheVerb)) --k;
  const std::string written = zungen::Palabra(k);
  if (host::InListLowered(written, kSpanishPersonSubjects) || CapitalisedFirstName(written))
    return SubjectBefore::kPerson;
  return written.empty() || host::LineEndAfter(k) || !HasLetters(written) ? SubjectBefore::kNone
                                                                          : SubjectBefore::kOther;
}

bool SomeoneWasSomewhere(std::string_view persona) {
  if (!BeforePlace() && !BeforeNamedPlace() && !BeforePlaceAdverb()) return false;
  if (EventBefore() || host::InListLowered(zungl.paltext(-1), kWhere)) return false;
  bool how_long = false;
  for (long k = 1; k <= kPastPlaceReach && !host::LineEndAfter(k - 1); ++k) {
    const std::string word = host::LCase(zungen::Palabra(k));
    if (word.empty() || InList(word, kSentenceMarks)) break;
    if (InList(word, kCleftOrRelative) || word.starts_with("d'on")) return false;
    if (InList(word, kForHowLong) ||
        (InList(word, kAllOf) && host::InListLowered(zungen::Palabra(k + 1), zuncorr::kArticulosDefinidos)))
      how_long = true;
  }
  const char person = persona.size() > 3 ? persona[3] : ' ';
  if (person != '3' && person != '6') return true;
  const SubjectBefore subject = SubjectBeforeTheVerb();
  return how_long || subject == SubjectBefore::kPerson || (person == '6' && subject == SubjectBefore::kNone);
}

}  // namespace

bool TriReSer(std::string_view persona, std::string_view pro) {
  // ser with hi says where something is, hi the place (ha de ser-hi: debe
  // estar); the pronoun has no Spanish word.
  if (host::InListLowered(pro, kHi)) {
    // som-hi, which urges us on, is vamos (Vinga, som-hi!: ¡Venga, vamos!).
    if (host::LCase(zungl.paldic(0)) == kUrgingUsOn && pro.starts_with('-')) {
      zuncorr::ModiPalabra(zuncorr::PonMayuscula("vamos", zungl.infcomplact.tipoletra), host::MODO_MODIFICAR);
      return SI;
    }
    const std::string estar = TriDamePersVb("estar", TriPersonaMeta(persona));
    if (estar.empty()) return NO;
    zuncorr::ModiPalabra(zuncorr::PonMayuscula(estar, zungl.infcomplact.tipoletra), host::MODO_MODIFICAR);
    return SI;
  }
  if (!pro.empty()) return NO;
  // The infinitive after hi and the verb that carries it (no hi pot ser: no
  // puede estar).
  if (persona == host::VB_INF && _TriReHi_ser_de_lloc >= 0 &&
      host::lspals.colTx[static_cast<std::size_t>(host::lspals.ipa)].nordori == _TriReHi_ser_de_lloc) {
    zuncorr::ModiPalabra(zuncorr::PonMayuscula("estar", zungl.infcomplact.tipoletra), host::MODO_MODIFICAR);
    return SI;
  }
  if (persona.starts_with(kSimplePast)) {
    if (!SomeoneWasSomewhere(persona)) return NO;
    const std::string estar = TriDamePersVb("estar", persona);
    if (estar.empty()) return NO;
    zuncorr::ModiPalabra(zuncorr::PonMayuscula(estar, zungl.infcomplact.tipoletra), host::MODO_MODIFICAR);
    return SI;
  }
  if (host::InListLowered(zungl.paldic(0), kSimplePastForms)) return NO;
  if (CompoundWithSer(persona)) return SI;
  // An event takes place with ser; its state is still estar's (el concert
  // serà ple: estará lleno).
  const bool state = BeforeStateAdjective() || BeforePassingState() || BeforeWhereFoodStands() || BeforeWellAlone() ||
                     BeforeClearOfNoNoun() || BeforeCookedResult(persona);
  const bool here_before = AfterHereOrThere();
  if (!state && (AfterWhere() || here_before ? EventAfter() || EventBefore() : EventBefore())) return NO;
  if (!state && !BeforePlace() && !BeforePlaceAdverb() && !AfterWhere() && !here_before) return NO;
  const std::string estar = TriDamePersVb("estar", TriPersonaMeta(persona));
  if (estar.empty()) return NO;
  zuncorr::ModiPalabra(zuncorr::PonMayuscula(estar, zungl.infcomplact.tipoletra), host::MODO_MODIFICAR);
  return SI;
}

}  // namespace zuntradi
