// The preposition a and the ordinal endings after a number.  Spanish writes
// "en" where Catalan "a" marks where something is (viu a Girona: vive en
// Girona; el primer a arribar: el primero en llegar), "al" for "a el", and
// the ordinal indicators for the Catalan endings (1r: 1º, 1a: 1ª).
#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>

#include "host/constants.h"
#include "host/document.h"
#include "host/text.h"
#include "host/wordlist.h"
#include "host/vbfunctions.h"
#include "host/zungl.h"
#include "zuncorr/letter_case.h"
#include "zuncorr/rule_words.h"
#include "zuncorr/window.h"
#include "zungen/cursor.h"
#include "zungen/frame.h"
#include "zungen/rule_tables.h"
#include "zuntrad/lists.h"
#include "zuntrad/lookups_class.h"
#include "zuntrad/verb_types.h"
#include "zuntradi/rule_context.h"
#include "zuntradi/rules.h"
#include "zuntradi/rules_senses.h"

namespace zuntradi {
namespace {

using host::NO;
using host::SI;
using host::zungl;

// The ordinal endings, masculine and feminine, and the Spanish indicator of
// each: the masculine ordinal indicator, not the degree sign.
struct OrdinalEnding {
  std::string_view ending, indicator;
};
constexpr OrdinalEnding kOrdinalEndings[] = {
    {"a", "\xAA"}, {"n", "\xBA"}, {"r", "\xBA"}, {"t", "\xBA"}, {"è", "\xBA"}, {"é", "\xBA"},
};
static_assert(std::ranges::is_sorted(kOrdinalEndings, {}, &OrdinalEnding::ending));

constexpr std::string_view kFeminineEnding = "a";
constexpr std::string_view kNumberMarks = ".,";

// Digits, with "." and "," anywhere among them (1.000, 2,5, 3.).
bool IsNumber(std::string_view written) {
  std::string digits;
  for (const char c : written)
    if (kNumberMarks.find(c) == std::string_view::npos) digits += c;
  return !digits.empty() && std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; });
}

// "a" apart from the number before it is the preposition (de 2 a 5, de 0 a
// la velocitat), not the feminine ending, which is written against it.
bool ApartFromTheNumber() {
  if (zungl.paldic(0) != kFeminineEnding) return false;
  const zunfr::infopal& number = host::lspals.colTx[static_cast<std::size_t>(host::lspals.ipa - 1)];
  return host::BlankAfter(number.nordori);
}

// The next word is a noun of the class `part`, or a determiner and then one,
// or a determiner, a possessive or an adjective and then one (és a la teva
// habitació: está en tu habitación; treballa a la nova oficina: en la
// nueva oficina).
// The Balearic articles, which the dictionary reads otherwise (sa, the
// adjective sano; es, the pronoun): after "a" they open a noun phrase (juguen
// a sa plaça: juegan en la plaza).
constexpr std::string_view kBalearicArticles[] = {"es", "sa", "ses", "so"};
static_assert(std::ranges::is_sorted(kBalearicArticles));

// "tot" and its forms before the article of a whole (a tot el fitxer).
constexpr std::string_view kWhole[] = {"tot", "tota", "totes", "tots"};
static_assert(std::ranges::is_sorted(kWhole));

// Also the whole of a place, tot and an article before its noun (plourà a
// tot el país: lloverá en todo el país; a tota la comarca).
bool PlaceAhead(bool (*of_class)(int)) {
  if (ForeignerAt(1) || ForeignerAt(2)) return false;
  if (host::InListLowered(zungl.paldic(1), kWhole) && IsDeterminer(CatalanWord(2).part) &&
      of_class(CatalanWordAt(3).part))
    return true;
  const int next = CatalanWord(1).part;
  const bool determiner = IsDeterminer(next) || host::InListLowered(zungl.paldic(1), kBalearicArticles);
  if (of_class(next) || (of_class(CatalanWord(2).part) && determiner)) return true;
  // A place name with no article that also spells a common noun is read as
  // written, by its capital (va créixer a Sueca: sueca is a Swedish woman;
  // el tren que para a Sants: sants are saints), no first name.
  const std::string& name = zungl.paltext(1);
  if (!determiner && zuncorr::VerMayuscula(name) == host::TL_PRIMERAMAYUS && !CapitalisedFirstName(name) &&
      of_class(zuntrad::TrPart(name, 0).part))
    return true;
  // A place name after its article that also spells a common noun is read as
  // written, by its capital (a la Garrotxa: la garrotxa is a thicket), no
  // first name.
  const std::string& written = zungl.paltext(2);
  if (determiner && zuncorr::VerMayuscula(written) == host::TL_PRIMERAMAYUS && !CapitalisedFirstName(written) &&
      of_class(zuntrad::TrPart(written, 0).part))
    return true;
  // Those read first as adjectives are read in the class of their noun.
  if (determiner && PlaceReadAsAdjective(zungl.paldic(2)) &&
      of_class(host::PART_SUBSPREPA))
    return true;
  return determiner &&
         (host::InListLowered(zungl.paldic(2), zuncorr::kPosesivos) ||
          (CatalanWord(2).part & 255) == host::PART_ADJ || (CatalanWord(2).part & 255) == host::PART_SUBSADJ ||
          IsOrdinalWord(zungl.paldic(2))) &&
         of_class(CatalanWordAt(3).part);
}
bool IsPlaceName(int part) { return (part & host::PART_TOP) == host::PART_TOP; }

// The forms of haver after hi that tell what stands somewhere (hi ha, hi
// havia, hi haurà).
constexpr std::string_view kHaverOfWhatIsThere[] = {"ha", "haurà", "havia"};
static_assert(std::ranges::is_sorted(kHaverOfWhatIsThere));

// The Spanish copulas of where a thing is, ser before its own rule writes
// estar (és a la primera: está en la primera).
constexpr std::string_view kBeingThere[] = {"estar", "ser"};
static_assert(std::ranges::is_sorted(kBeingThere));

// A floor or a room of a building named by its ordinal alone after the
// article, where hi ha follows it (a la primera hi ha la sala infantil: en
// la primera está) or ser or estar stands right before and the clause ends
// with it (la sala és a la segona: está en la segunda); at the first try it
// keeps a (ho va aconseguir a la primera).
bool FloorByItsOrdinalAhead() {
  if (!IsOrdinalWord(zungl.paldic(2)) || !IsDeterminer(CatalanWord(1).part) || host::LineEndAfter(1)) return false;
  if (host::EqualIgnoringCase(zungen::PalabraEnLista(3), "hi") && !host::LineEndAfter(2))
    return host::InListLowered(zungen::PalabraEnLista(4), kHaverOfWhatIsThere);
  if (!host::LineEndAfter(2) && !host::InList(zungen::PalabraEnLista(3), zuntrad::kClauseEnds)) return false;
  return !host::LineEndAfter(-1) && host::InList(SpanishVerb(host::LCase(zungl.paldic(-1))).infinitive, kBeingThere);
}

// The Catalan words of a share of a place: a great share before part, and
// the determiners that open them (gran part, bona part, la major part, una
// bona part); the nouns of a share after the article (la meitat, la
// resta); and the cardinal points after them (la meitat nord).
constexpr std::string_view kShareDeterminers[] = {"la", "una"};
static_assert(std::ranges::is_sorted(kShareDeterminers));
constexpr std::string_view kGreatShares[] = {"bona", "gran", "major"};
static_assert(std::ranges::is_sorted(kGreatShares));
constexpr std::string_view kSharesAfterTheArticle[] = {"meitat", "resta"};
static_assert(std::ranges::is_sorted(kSharesAfterTheArticle));
constexpr std::string_view kCardinalPoints[] = {"est", "nord", "oest", "sud"};
static_assert(std::ranges::is_sorted(kCardinalPoints));
// The points of a place that a forecast names (a punts del Pirineu), and
// the quantities that may stand before them (a molts punts del país).
constexpr std::string_view kPointsOfAPlace[] = {"punts"};
constexpr std::string_view kSomePoints[] = {"alguns", "bastants", "diversos", "molts"};
static_assert(std::ranges::is_sorted(kPointsOfAPlace) && std::ranges::is_sorted(kSomePoints));

// The Catalan word `k` places from the cursor, with an article or a de
// elided onto it set aside, is a place of the class `of_class`, as written
// (a place name with its capital) or in small letters.
bool PlaceWordAt(long k, bool (*of_class)(int)) {
  std::string place(zungen::PalabraEnLista(k));
  const std::string lower = host::LCase(place);
  if (lower.starts_with("l'") || lower.starts_with("d'")) place.erase(0, 2);
  if (place.empty()) return false;
  return of_class(zuntrad::TrPart(place, 0).part) || of_class(zuntrad::TrPart(host::LCase(place), 0).part);
}

// A share of a place follows, de and the place after it (ha nevat a gran
// part del Pirineu: ha nevado en gran parte del Pirineo; plourà a la
// meitat sud del país: en la mitad sur del país; a la resta de Catalunya:
// en el resto de Cataluña), and so do points of it (no es descarten ruixats
// a punts del Pirineu: en puntos del Pirineo; a molts punts del país: en
// muchos puntos del país).  part alone after "a" is no share but a part
// de, apart from.
bool ShareOfAPlaceAhead(bool (*of_class)(int)) {
  long k = 1;
  const bool determiner = host::InListLowered(zungen::PalabraEnLista(k), kShareDeterminers);
  if (determiner) ++k;
  if (host::InListLowered(zungen::PalabraEnLista(k), kGreatShares) &&
      host::EqualIgnoringCase(zungen::PalabraEnLista(k + 1), "part")) {
    k += 2;
  } else if (determiner && host::EqualIgnoringCase(zungen::PalabraEnLista(1), "la") &&
             host::InListLowered(zungen::PalabraEnLista(k), kSharesAfterTheArticle)) {
    ++k;
  } else if (!determiner) {
    if (host::InListLowered(zungen::PalabraEnLista(k), kSomePoints)) ++k;
    if (!host::InListLowered(zungen::PalabraEnLista(k), kPointsOfAPlace)) return false;
    ++k;
  } else {
    return false;
  }
  const bool cardinal_point = host::InListLowered(zungen::PalabraEnLista(k), kCardinalPoints);
  if (cardinal_point) ++k;
  const std::string de = host::LCase(zungen::PalabraEnLista(k));
  // A share named by its cardinal point that ends its clause, or before i, is
  // the share of the land the text speaks of (plourà a la meitat nord:
  // lloverá en la mitad norte).
  if (cardinal_point &&
      (host::LineEndAfter(k - 1) || de.empty() || de == "i" || host::InList(de, zuntrad::kClauseEnds)))
    return true;
  if (de.starts_with("d'")) return PlaceWordAt(k, of_class);  // d'Osona
  if (de != "de" && de != "del" && de != "dels") return false;
  if (de == "de" && IsDeterminer(CatalanWordAt(k + 1).part)) ++k;  // de la comarca
  return PlaceWordAt(k + 1, of_class);
}

// The Catalan adverbs of nearly before tot.
constexpr std::string_view kNearly[] = {"gairebé", "pràcticament", "quasi"};
static_assert(std::ranges::is_sorted(kNearly));

// Nearly the whole of a place follows (plourà a gairebé tot el país:
// lloverá en casi todo el país).
bool NearlyTheWholeOfAPlaceAhead(bool (*of_class)(int)) {
  if (!host::InListLowered(zungen::PalabraEnLista(1), kNearly) ||
      !host::InListLowered(zungen::PalabraEnLista(2), kWhole))
    return false;
  if (host::LCase(zungen::PalabraEnLista(3)).starts_with("l'")) return PlaceWordAt(3, of_class);  // tot l'Empordà
  return IsDeterminer(CatalanWordAt(3).part) && PlaceWordAt(4, of_class);
}

// The Spanish prepositions of where a way starts, which the "a" of where it
// ends follows (de Barcelona a Londres, desde la costa a la montaña).
constexpr std::string_view kFromAPlace[] = {"de", "del", "desde"};
static_assert(std::ranges::is_sorted(kFromAPlace));

// The words before the cursor are one of those prepositions and a place,
// a place name or a noun of place with its article: "a" says where the way
// goes, and stays (el vol de Barcelona a Londres: el vuelo de Barcelona a
// Londres; de la cuina al menjador: de la cocina al comedor).
bool FromAPlaceBefore() {
  const std::string place = zungen::PalabraOri(-1);
  if (place.empty()) return false;
  const bool named = zuncorr::VerMayuscula(place) == host::TL_PRIMERAMAYUS &&
                     IsPlaceName(zuntrad::TrPart(place, 0).part);
  if (!named && !IsNounOfPlace(CatalanClass(host::LCase(place)))) return false;
  const long from = (CatalanClass(host::LCase(zungen::PalabraOri(-2))) & 255) == host::PART_ART ? -3 : -2;
  if (!host::InListLowered(zungen::PalabraEnLista(from), kFromAPlace)) return false;
  // A noun of place with no article after de and a noun completes that
  // noun, no place a way starts from (una casa de poble a Girona: una casa
  // de pueblo en Girona), but after a noun of a way (el camí de casa a
  // l'escola: el camino de casa a la escuela) and for casa, home.
  if (!named && from == -2 && !host::LineEndAfter(-3) && !host::EqualIgnoringCase(place, "casa")) {
    const int noun = CatalanClass(host::LCase(zungen::PalabraOri(-3))) & 255;
    if ((noun == host::PART_SUBS || noun == host::PART_SUBSADJ) &&
        !zungen::VerReglaPalId(host::LCase(zungen::PalabraEnLista(-3)), "na"))
      return false;
  }
  return true;
}

// The Balearic ca before its owner is the house (som a ca nostra: estamos en
// nuestra casa; era a ca la padrina; sopem a ca l'Anna), a place; alone it
// is the dog.
bool HomeAhead() {
  if (!host::EqualIgnoringCase(zungl.paldic(1), "ca")) return false;
  const std::string owner = host::LCase(zungl.paldic(2));
  return host::InList(owner, zuncorr::kPosesivos) || IsDeterminer(CatalanWord(2).part) ||
         host::LCase(zungen::PalabraEnLista(2)).starts_with("l'") ||
         zuncorr::VerMayuscula(zungl.paltext(2)) == host::TL_PRIMERAMAYUS;
}

// The Catalan feminine determiners after which seu is the see of an
// institution, the noun, and no possessive (a la seu de l'empresa).
constexpr std::string_view kDeterminersOfTheSee[] = {"aquella", "aquesta", "cada", "la", "una"};
static_assert(std::ranges::is_sorted(kDeterminersOfTheSee));

// The see of an institution follows, a place where something is done (es
// podran fer a la seu electrònica: en la sede electrónica), which the
// dictionary reads as the possessive.
bool SeeAhead() {
  return host::InListLowered(zungl.paldic(1), kDeterminersOfTheSee) && host::EqualIgnoringCase(zungl.paldic(2), "seu");
}

// The Spanish nouns of works done on something, which "a" before the thing
// worked on follows as "en" (les obres a la façana: las obras en la
// fachada; fer obres de millora a la xarxa: hacer obras de mejora en la
// red).  The singular obra is rather a work of art, given or dedicated to
// someone (va dedicar l'obra a la seva mare).  So does a fault, found in
// what has it (una avaria a la catenària: una avería en la catenaria), and
// so do the repairs made on it (hi ha reparacions a la xarxa: hay
// reparaciones en la red).
constexpr std::string_view kWorks[] = {"avería", "averías", "obras", "reforma", "reformas", "reparaciones"};
static_assert(std::ranges::is_sorted(kWorks));

// The Spanish verbs whose object the works or the fault are, done or found
// (hacer obras; hay obras, hay reparaciones).
constexpr std::string_view kVerbsOfWorks[] = {"haber", "hacer"};
static_assert(std::ranges::is_sorted(kVerbsOfWorks));

// The Spanish noun of the works or the fault `k` places from the cursor,
// after its determiner, hacer or haber (las obras; hacer obras; hay obras),
// not after another verb, whose "a" may name who gets them (ha donat obres
// a la biblioteca).
bool WorksAt(long k) {
  if (!host::InListLowered(zungen::PalabraEnLista(k), kWorks)) return false;
  const std::string before = host::LCase(zungen::PalabraEnLista(k - 1));
  return IsDeterminer(zuntrad::TrPartVal(before, 0).part) ||
         host::InList(SpanishVerb(before).infinitive, kVerbsOfWorks);
}

// The thing worked on follows, a determiner opening it, after the noun of
// the works or its complement with de and a noun.
bool WorkedOnAhead() {
  if (!IsDeterminer(CatalanWord(1).part)) return false;
  return WorksAt(-1) || (host::EqualIgnoringCase(zungen::PalabraEnLista(-2), "de") && WorksAt(-3));
}

// The Spanish adverbs of quantity that the dictionary classes otherwise,
// which stand between a verb and its "a" as an adverb does (ha trigat molt
// a arribar: ha tardado mucho en llegar).
constexpr std::string_view kQuantities[] = {"bastante", "demasiado", "mucho", "tanto"};
static_assert(std::ranges::is_sorted(kQuantities));

// The next word is a place where programs keep and show data (rule class
// "a4"), or a determiner and then one: al fitxer, a la línia, a aquest disc;
// also the whole of one (a tot el fitxer: en todo el fichero), whose noun
// the window of two words does not reach and is read by its text.
bool ContainerAhead() {
  if (KeepsData(zungl.paldic(1)) || (IsDeterminer(CatalanWord(1).part) && KeepsData(zungl.paldic(2)))) return true;
  return host::InListLowered(zungl.paldic(1), kWhole) &&
         IsDeterminer(CatalanWord(2).part) && KeepsData(zungen::Palabra(3));
}

// The letter case that "a" hands on: a capital A before a word in capitals
// is part of a text in capitals (VIU A GIRONA: VIVE EN GIRONA).
int CaseOfA() {
  const int tipoletra = zungl.infcomplact.tipoletra;
  if (tipoletra == host::TL_PRIMERAMAYUS && zuncorr::VerMayuscula(zungl.paltext(1)) == host::TL_TODOMAYUS)
    return host::TL_TODOMAYUS;
  return tipoletra;
}

// The participle forms that agree with a noun, feminine or plural: there
// the word is the noun or its adjective (cap entrada a processar: ninguna
// entrada a procesar, not the entrar of entrar en).
constexpr std::string_view kAgreeingParticiples[] = {"PART2", "PART3", "PART4"};
static_assert(std::ranges::is_sorted(kAgreeingParticiples));

// `verb` is a form of a verb that takes "en" (rule class "a1"), not a
// participle that agrees with a noun.
bool TakesEn(const VerbReading& verb) {
  return Marked(verb, "a1") && !std::ranges::binary_search(kAgreeingParticiples, verb.persona);
}

// The class, a group of people as well as the lesson and the room they are
// taught in: with an article, the whole of it or a share of it after a
// Spanish verb of telling or teaching it is the people told (ho he explicat a
// la classe: lo he explicado a la clase; a gran part de la classe: a gran
// parte de la clase), where with no article it is the lesson (ho explico a
// classe: lo explico en clase).  The words that may open its noun phrase
// are passed over.
constexpr std::string_view kGroupsTold[] = {"classe", "classes"};
static_assert(std::ranges::is_sorted(kGroupsTold));
constexpr std::string_view kTellingVerbs[] = {"contar", "decir", "enseñar", "explicar", "hablar", "preguntar"};
static_assert(std::ranges::is_sorted(kTellingVerbs));
constexpr std::string_view kOpenersOfAGroup[] = {"bona", "de",   "del",  "el",   "els",  "gran", "la",  "les",
                                                 "major", "meitat", "part", "resta", "tot", "tota", "totes", "tots"};
static_assert(std::ranges::is_sorted(kOpenersOfAGroup));
// How many words of its noun phrase may open the group (a la major part de la
// classe).
constexpr long kGroupReach = 6;

bool GroupToldAhead(const VerbReading& before) {
  if (!host::InList(before.infinitive, kTellingVerbs)) return false;
  for (long k = 1; k <= kGroupReach; ++k) {
    if (host::LineEndAfter(k - 1)) return false;
    const std::string word = host::LCase(zungen::PalabraEnLista(k));
    if (host::InList(word, kOpenersOfAGroup)) continue;
    return k > 1 && host::InList(word, kGroupsTold);
  }
  return false;
}

// The Catalan floor, which Spanish calls suelo where one sits on it.
constexpr std::string_view kGround = "terra";
constexpr std::string_view kOnTheGround = "en el suelo";
constexpr std::string_view kToTheGround = "al suelo";

// The Catalan verbs of throwing and falling, after which a terra with no
// article that closes the clause is the floor a thing lands on (no
// llenceu papers a terra: no tiréis papeles al suelo; es va tirar a terra:
// se tiró al suelo); before what it fells it is no place (van tirar a
// terra l'edifici).
constexpr std::string_view kThrowingOrFalling[] = {"caure", "llençar", "tirar"};
static_assert(std::ranges::is_sorted(kThrowingOrFalling));
// The Catalan verbs of leaving or putting a thing somewhere, haver of what
// there is, and those of being, lying, sleeping or playing somewhere, after
// which such a terra is the floor a thing lies on (no deixeu les bosses a
// terra: no dejéis las bolsas en el suelo; hi ha papers a terra: hay papeles
// en el suelo; estava estirat a terra: estaba tumbado en el suelo; els nens
// jugaven per terra: los niños jugaban por el suelo); they are the first
// verb back.
constexpr std::string_view kLeavingOrPutting[] = {"asseure", "deixar", "dormir", "estar", "estirar",
                                                  "haver",   "jeure",  "jugar",  "posar", "seure"};
static_assert(std::ranges::is_sorted(kLeavingOrPutting));
// How many words back the verb is looked for, over its object.
constexpr long kThrowerReach = 5;

// The reading of the Catalan `word` at `k` places from the cursor as a verb,
// its weak pronouns before or after it left out (deixa-ho, l'he); hi of hi
// ha, whose Spanish hay stands in its place, reads as haver.
VerbReading CatalanVerbAt(long k, std::string word) {
  if (word == "hi" && SpanishVerb(host::LCase(zungen::PalabraEnLista(k))).infinitive == "haber")
    return CatalanVerb("ha");
  if (const std::size_t apostrophe = word.find('\''); apostrophe != std::string::npos && apostrophe <= 2)
    word.erase(0, apostrophe + 1);
  word.resize(std::min(word.find_first_of("-'", 1), word.size()));
  return CatalanVerb(word);
}

// The Spanish of a terra after one of those verbs: kToTheGround,
// kOnTheGround, or "" when none stands before it.
std::string_view TheGround() {
  if (host::LCase(zungl.paldic(1)) != kGround) return "";
  const std::string after = host::LCase(zungen::PalabraEnLista(2));
  if (!host::LineEndAfter(1) && !after.empty() && !host::InList(after, zuntrad::kClauseEnds) && after != "i")
    return "";
  bool verb_seen = false;
  for (long k = -1; k >= -kThrowerReach; --k) {
    if (host::LineEndAfter(k)) return "";
    const std::string word = host::LCase(zungen::PalabraOri(k));
    if (word.empty() || host::InList(word, zuntrad::kClauseEnds)) return "";
    const VerbReading verb = CatalanVerbAt(k, word);
    if (host::InList(verb.infinitive, kThrowingOrFalling)) return kToTheGround;
    if (!verb_seen && host::InList(verb.infinitive, kLeavingOrPutting)) return kOnTheGround;
    verb_seen = verb_seen || verb.verb;
  }
  return "";
}

// How many words back the preposition of the first member is looked for.
constexpr long kFirstMemberReach = 8;
constexpr std::string_view kClauseMarks = ",;.:";

// The Spanish words that open the first member of a phrase joined by "y"
// and the preposition a second member takes after them.
struct Preposition {
  std::string_view word, second;
};
constexpr Preposition kFirstMemberPrepositions[] = {{"a", "a"}, {"al", "a"}, {"en", "en"}};
static_assert(std::ranges::is_sorted(kFirstMemberPrepositions, {}, &Preposition::word));
// The prepositions of a noun's complement, which the first member may hold
// (a la llista de fitxers i a la base de dades: a la lista de ficheros y a
// la base de datos).
constexpr std::string_view kNounComplements[] = {"de", "del"};
static_assert(std::ranges::is_sorted(kNounComplements));

// After "y" (or "o"), "a" opens the second member of a phrase and takes the
// preposition its first member took, which the words before the cursor
// hold in Spanish: "a" (no afegeixis l'usuari a l'informe i a la base de
// dades: al informe y a la base de datos) or "en" (treballa a la fàbrica i
// a l'oficina: en la fábrica y en la oficina).  The nearest of them before
// the conjunction in its clause decides, over the complements with "de" of
// its noun; another preposition (con, para) opens no member that "a"
// repeats: "" then, as where there is none (parla de l'informe i a la
// base), and before the noun of a set phrase whose "a" Spanish keeps (rule
// class "a5": a la dreta, a la inversa).  A comma opens a member of a list
// of places only where the first says where with "en" and a place follows
// (té oficines a Barcelona, a València i a Palma: en Barcelona, en
// Valencia y en Palma), or with "a" where the list goes on with "a" after
// the place (va anar a Olot, a Girona i a Figueres: a Olot, a Girona y a
// Figueres); elsewhere a comma may open another clause.
// The Catalan words that join the members of a list.
constexpr auto& kListJoints = kCatalanListJoints;

// After the noun `noun` places from the cursor, a comma or a conjunction
// and "a" again go on with the list (a Girona, a Figueres i a Olot).
bool ListOfPlacesGoesOnAfter(long noun) {
  if (host::LineEndAfter(noun) || !host::InListLowered(zungen::PalabraEnLista(noun + 1), kListJoints)) return false;
  const std::string next = host::LCase(zungen::PalabraEnLista(noun + 2));
  return next == "a" || next == "al" || next == "als";
}

// The relatives and interrogatives that "a" may open a clause with (viu a
// Londres i a qui no veia: y a quien no veía), not a second member.
constexpr std::string_view kClauseAfterA[] = {"qui", "quin", "quina", "quines", "quins", "què"};
static_assert(std::ranges::is_sorted(kClauseAfterA));

std::string_view FirstMemberPreposition() {
  const bool comma = zungen::Palabra(-1) == ",";
  if (!comma &&
      !host::InListLowered(zungen::Palabra(-1), zuntrad::kSpanishJoiningConjunctions))
    return "";
  if (host::InListLowered(zungl.paltext(1), kClauseAfterA)) return "";
  // A name in capitals is a place there, which the dictionary may read
  // first as a common noun (València: the valence), but a first name.
  const std::string& name = zungl.paltext(1);
  const bool named = zuncorr::VerMayuscula(name) == host::TL_PRIMERAMAYUS && !CapitalisedFirstName(name);
  if (comma && !named && !PlaceAhead(IsNounOfPlace) && !PlaceAhead(IsPlaceName)) return "";
  const long noun = IsDeterminer(CatalanWord(1).part) ? 2 : 1;
  if (zungen::VerReglaPalId(host::LCase(zungl.paldic(noun)), "a5")) return "";
  for (long k = 2; k <= kFirstMemberReach; ++k) {
    // A message of its own on its line has no first member before it.
    if (host::MessageBreakAfter(-k)) return "";
    const std::string word = host::LCase(zungen::PalabraEnLista(-k));
    if (word.empty() || kClauseMarks.find(word) != std::string_view::npos) return "";
    const auto row = std::ranges::lower_bound(kFirstMemberPrepositions, std::string_view(word), {},
                                              &Preposition::word);
    if (row != std::end(kFirstMemberPrepositions) && row->word == word)
      return comma && row->second != "en" && !(row->second == "a" && ListOfPlacesGoesOnAfter(noun)) ? ""
                                                                                                : row->second;
    if (std::ranges::binary_search(kNounComplements, std::string_view(word))) continue;
    if ((zuntrad::TrPartVal(word, 0).part & 255) == host::PART_PREP) return "";
  }
  return "";
}

// After "y" (or "o") and the noun of a second object, "a" before a place
// opens the second member of a phrase whose verb the first one shares, and
// takes the "en" of the first member's place (vaig posar els llibres a la
// prestatgeria i la roba a l'armari: puse los libros en la estantería y la
// ropa en el armario).  The words before the cursor hold the Spanish: the
// noun, its determiner, the conjunction, then the first member's place.
bool SecondObjectsPlaceTakesEn() {
  if (!PlaceAhead(IsNounOfPlace)) return false;
  const int noun = zuntrad::TrPartVal(host::LCase(zungen::PalabraEnLista(-1)), 0).part & 255;
  if (noun != host::PART_SUBS && noun != host::PART_SUBSADJ) return false;
  if (!IsDeterminer(zuntrad::TrPartVal(host::LCase(zungen::PalabraEnLista(-2)), 0).part)) return false;
  if (!host::InListLowered(zungen::PalabraEnLista(-3), zuntrad::kSpanishJoiningConjunctions))
    return false;
  for (long k = 4; k <= 3 + kFirstMemberReach; ++k) {
    if (host::MessageBreakAfter(-k)) return false;
    const std::string word = host::LCase(zungen::PalabraEnLista(-k));
    if (word.empty() || kClauseMarks.find(word) != std::string_view::npos) return false;
    if (word == "en") return true;
    if ((zuntrad::TrPartVal(word, 0).part & 255) == host::PART_PREP) return false;
    if (SpanishVerb(word).verb && !NounAfterDeterminer(-k) && !IsDeterminer(zuntrad::TrPartVal(word, 0).part))
      return false;
  }
  return false;
}

// The Spanish verbs whose pronominal form says that a thing spreads, and
// whose "a" names how far it reaches: it stays (el foc s'havia estès a
// l'edifici del costat: el fuego se había extendido al edificio de al lado;
// la vaga es va estendre a altres sectors: se extendió a otros sectores).
constexpr std::string_view kSpreading[] = {"extender", "propagar"};
static_assert(std::ranges::is_sorted(kSpreading));
// How many words back se is looked for, over the verbs of a compound tense
// or a modal before the one that spreads (se había extendido, se puede
// extender).
constexpr long kSpreadingReach = 3;

// The word before the cursor is one of those verbs in its pronominal form:
// se before it, verb forms between (se extiende, se ha extendido, podría
// haberse extendido), or se written against it (extenderse).  Without se
// the verb lays a thing out somewhere (va estendre el mapa a la taula:
// extendió el mapa en la mesa).
bool AfterSpreading() {
  const SpanishVerbForm form = SpanishVerbAndPronouns(host::LCase(zungl.paldic(-1)));
  if (!host::InList(form.verb.infinitive, kSpreading)) return false;
  if (form.pronouns == "se") return true;
  for (long k = -2; k >= -kSpreadingReach; --k) {
    if (host::LineEndAfter(k)) return false;
    const std::string word = host::LCase(zungen::PalabraEnLista(k));
    if (word == "se") return true;
    const SpanishVerbForm between = SpanishVerbAndPronouns(word);
    if (!between.verb.verb) return false;
    if (between.pronouns == "se") return true;
  }
  return false;
}

// "a" before an hour of the clock tells when, and stays "a" after any verb
// (ens trobarem a les deu: nos encontraremos a las diez; arriba a la una).
bool AtAnHour() {
  const std::string article = host::LCase(zungl.paldic(1));
  if (article != "la" && article != "les") return false;
  const std::string hour = host::LCase(zungl.paldic(2));
  return host::InList(hour, zuncorr::kHoras) || (!hour.empty() && std::isdigit(static_cast<unsigned char>(hour[0])));
}

// The Catalan units of a distance, in space, in streets or in the time it
// takes to go there, that a quantity before them measures.
constexpr std::string_view kUnitsOfADistance[] = {"carrer", "carrers", "hora",   "hores",  "km",     "m",
                                                  "metre",  "metres",  "minut",  "minuts", "pas",    "passes",
                                                  "passos", "quilòmetre", "quilòmetres"};
static_assert(std::ranges::is_sorted(kUnitsOfADistance));

// The Catalan word `k` places from the cursor is a quantity: a figure, a
// cardinal or a determiner that counts (dos, cinc, uns, pocs), no article;
// a hyphenated cardinal by its first word (vint-i-cinc, dos-cents).
bool QuantityAt(long k) {
  const std::string word = host::LCase(zungl.paldic(k));
  const std::string first = word.substr(0, word.find('-'));
  if (IsNumber(word) || host::InList(first, kCatalanCardinalsUnderAHundred) || first == "cent" || first == "mil")
    return true;
  const int part = CatalanWordAt(k).part;
  return (part & 255) == host::PART_DET && !host::InListLowered(word, kBalearicArticles);
}

// "a" before a quantity of a unit of distance says how far, and stays "a"
// after any verb, also one that takes "en" for a place (viu a dos
// quilòmetres: vive a dos kilómetros; és a deu minuts de l'estació: está a
// diez minutos de la estación; a uns 5 km).
bool AtADistance() {
  if (!QuantityAt(1)) return false;
  const long unit = QuantityAt(2) ? 3 : 2;
  return host::InListLowered(zungen::PalabraEnLista(unit), kUnitsOfADistance);
}

// The Spanish forms of bienvenido and its noun, whose "a" names where one
// is welcome, also before a place (benvinguts a la pàgina: bienvenidos a la
// página; donar la benvinguda a la pàgina: dar la bienvenida a la página).
constexpr std::string_view kWelcome[] = {"bienvenida", "bienvenidas", "bienvenido", "bienvenidos"};
static_assert(std::ranges::is_sorted(kWelcome));

// The Catalan nouns of a match or a round of a competition, in which a
// deed of the game is done: "a" before them after a verb of winning,
// losing, playing or scoring says when and where, "en" (va vèncer Itàlia a
// la final: venció Italia en la final; va marcar dos gols al partit: en el
// partido; va aturar un penal a la pròrroga: paró un penalti en la
// prórroga), where one who gets there goes to it (va arribar a la final:
// llegó a la final).  final is the match with a feminine determiner only
// (va guanyar al final: ganó al final, at the end).
constexpr std::string_view kMatches[] = {"derbi",     "eliminatòria", "eliminatòries", "final",      "finals",
                                         "partit",    "partits",      "pròrroga",      "pròrrogues", "semifinal",
                                         "semifinals"};
static_assert(std::ranges::is_sorted(kMatches));
constexpr std::string_view kFeminineDeterminersOfAMatch[] = {"aquella", "aquesta", "la", "les"};
static_assert(std::ranges::is_sorted(kFeminineDeterminersOfAMatch));
// The Spanish verbs of such deeds.
constexpr std::string_view kDeedsOfAMatch[] = {"brillar", "caer",     "debutar", "derrotar", "eliminar", "empatar",
                                               "expulsar", "ganar",   "golear",  "imponer",  "jugar",    "lesionar",
                                               "marcar",  "parar",    "perder",  "vencer"};
static_assert(std::ranges::is_sorted(kDeedsOfAMatch));
// How many words back the verb is looked for, over its object (marcó dos
// goles, ganaron la copa).
constexpr long kDeedReach = 4;

bool DeedInAMatchAhead() {
  const std::string cursor = host::LCase(zungl.paldic(0));
  const bool contraction = cursor == "al" || cursor == "als";
  const std::string det = contraction ? "" : host::LCase(zungl.paldic(1));
  if (!contraction && !IsDeterminer(CatalanWord(1).part)) return false;
  const std::string noun = host::LCase(zungl.paldic(contraction ? 1 : 2));
  if (!host::InList(noun, kMatches)) return false;
  if (noun.starts_with("final") && !host::InList(det, kFeminineDeterminersOfAMatch)) return false;
  for (long k = -1; k >= -kDeedReach; --k) {
    if (host::LineEndAfter(k)) return false;
    const std::string word = host::LCase(zungen::PalabraEnLista(k));
    if (word.empty() || host::InList(word, zuntrad::kClauseEnds)) return false;
    const VerbReading verb = SpanishVerb(word);
    if (verb.verb && host::InList(verb.infinitive, kDeedsOfAMatch)) return true;
    // Another verb, but a noun after its determiner that spells one (la
    // copa, copar's), or a preposition ends the search.
    const bool after_determiner = !host::LineEndAfter(k - 1) &&
                                  IsDeterminer(zuntrad::TrPartVal(host::LCase(zungen::PalabraEnLista(k - 1)), 0).part);
    if ((verb.verb && !after_determiner) || (zuntrad::TrPartVal(word, 0).part & 255) == host::PART_PREP)
      return false;
  }
  return false;
}

// a el + a masculine singular word: al.
bool JoinsTheArticle(int tipoletra) {
  if (zungl.paldic(1) != "el" || zuntrad::TrPart(zungl.paldic(2), 0).flexio != host::FLX_MSIN) return NO;
  zungen::ModificaPalabra("", host::MODO_BORRAR);
  zungen::ModificaPalabra(zuncorr::PonMayuscula("al", tipoletra), host::MODO_MODIFICAR);
  return SI;
}

}  // namespace

bool GroundLiesAhead() { return TheGround() == kOnTheGround; }

bool DeedInAMatch() { return DeedInAMatchAhead(); }

bool TriReAbrNum() {
  if (!IsNumber(zungl.paltext(-1))) return NO;
  const auto row = std::ranges::lower_bound(kOrdinalEndings, std::string_view(zungl.paldic(0)), {},
                                            &OrdinalEnding::ending);
  if (row == std::end(kOrdinalEndings) || row->ending != zungl.paldic(0)) return NO;
  if (ApartFromTheNumber()) return NO;
  zuncorr::ModiPalabra(row->indicator, host::MODO_MODIFICAR);
  return SI;
}

// The Spanish nouns of a length of time, which may stand between a verb
// that takes "en" and the infinitive it governs (va trigar tres dies a
// arribar: tardó tres días en llegar; triga unes dues hores a
// carregar-se: tarda unas dos horas en cargarse).
constexpr std::string_view kLengthsOfTime[] = {"año",    "años",     "día",     "días",  "hora", "horas",
                                               "mes",    "meses",    "minuto",  "minutos", "rato", "segundo",
                                               "segundos", "semana", "semanas", "tiempo"};
static_assert(std::ranges::is_sorted(kLengthsOfTime));
// How far back over that length of time the verb is sought.
constexpr long kLengthOfTimeReach = 5;

bool AfterTheTimeAVerbTakes() {
  if (!host::InListLowered(zungl.paldic(-1), kLengthsOfTime)) return false;
  std::string next = host::LCase(zungl.paldic(1));
  if (const std::size_t hyphen = next.find('-'); hyphen != std::string::npos && hyphen > 0) next.erase(hyphen);
  if (CatalanVerb(next).persona != host::VB_INF) return false;
  for (long k = -2; k >= -kLengthOfTimeReach; --k) {
    if (host::LineEndAfter(k)) return false;
    const std::string word = host::LCase(zuncorr::PalabraDic(k));
    if (word.empty() || host::InList(word, zuntrad::kClauseEnds)) return false;
    if (IsDeterminer(zuntrad::TrPartVal(word, 0).part)) continue;  // unas, which spells unir's too
    if (const VerbReading verb = SpanishVerb(word); verb.verb) return TakesEn(verb);
  }
  return false;
}

// The Spanish verbs of finding, whose "a" before a place says where (es
// troba a la carpeta: se encuentra en la carpeta) but before a person names
// who is found (va trobar a la seva germana: encontró a su hermana).
constexpr std::string_view kFinding[] = {"encontrar", "hallar"};
static_assert(std::ranges::is_sorted(kFinding));

// The Catalan personal articles, before a first name.
constexpr std::string_view kPersonalArticles[] = {"en", "na"};
static_assert(std::ranges::is_sorted(kPersonalArticles));

// The Spanish word `k` places from the cursor was translated from a
// Catalan noun that spells no verb form (vesprada, not tarda, which is
// tardar's too).
bool FromCatalanNounAlone(long k) {
  const std::string source = host::LCase(zungen::PalabraOri(k));
  const int part = zuntrad::TrPart(source, 0).part & 255;
  return (part == host::PART_SUBS || part == host::PART_SUBSADJ) && !CatalanVerb(source).verb;
}

// A noun of a person follows, past a determiner and a possessive (a la
// seva germana, a la mare, al meu germà), or a first name after its
// personal article (a en Joan, a na Maria), which no place has.
bool PersonAhead() {
  if (host::InListLowered(zungen::PalabraEnLista(1), kPersonalArticles) && !host::LineEndAfter(1) &&
      CapitalisedFirstName(zungen::PalabraEnLista(2)))
    return true;
  long k = 1;
  if (IsDeterminer(CatalanWord(k).part)) ++k;
  if (host::InListLowered(zungen::PalabraEnLista(k), zuncorr::kPosesivos)) ++k;
  return host::InListLowered(zungen::PalabraEnLista(k), zuncorr::kNombresDePersona);
}

// The Spanish vehicles one changes at a place, after cambiar de (canviarem
// de tren a Girona: cambiaremos de tren en Girona; heu de canviar d'autobús
// a la plaça: en la plaza), where "a" says where the change is made, not
// what one changes to (canviar de l'anglès al català: al catalán).
constexpr std::string_view kVehiclesChanged[] = {"autobús", "avión", "línea", "metro", "tren"};
static_assert(std::ranges::is_sorted(kVehiclesChanged));

// The Catalan vehicles one changes to, which no place names after a (vam
// canviar de tren a l'autobús: cambiamos de tren al autobús).
constexpr std::string_view kVehiclesChangedTo[] = {"autobús", "autocar", "avió", "metro", "tramvia", "tren"};
static_assert(std::ranges::is_sorted(kVehiclesChangedTo));

bool WhereAVehicleIsChanged() {
  if (host::LineEndAfter(-3) || !host::InListLowered(zungen::PalabraEnLista(-1), kVehiclesChanged)) return false;
  std::string next = host::LCase(zungen::PalabraEnLista(1));
  if (next.starts_with("l'")) next.erase(0, 2);
  if (host::InList(next, kVehiclesChangedTo) || host::InListLowered(zungen::PalabraEnLista(2), kVehiclesChangedTo))
    return false;
  if (!host::EqualIgnoringCase(zungen::PalabraEnLista(-2), "de")) return false;
  return SpanishVerb(host::LCase(zungen::PalabraEnLista(-3))).infinitive == "cambiar";
}

// The Spanish ordinals in the masculine singular, which are also the
// adverbs of when (primero, después), and the copulas after which they are
// the adjective of who does a thing first (es el primero en llegar; fue
// primero en llegar).
constexpr std::string_view kOrdinalAdverbs[] = {"primero", "segundo", "tercero", "último"};
static_assert(std::ranges::is_sorted(kOrdinalAdverbs));
constexpr std::string_view kCopulas[] = {"estar", "quedar", "resultar", "ser"};
static_assert(std::ranges::is_sorted(kCopulas));

// The word before the cursor is one of those ordinals right after a verb
// other than a copula, and its Catalan an adverb then (primer).
bool OrdinalOfWhenBefore() {
  if (!host::InListLowered(zungl.paldic(-1), kOrdinalAdverbs) || host::LineEndAfter(-2)) return false;
  const VerbReading verb = SpanishVerb(host::LCase(zungl.paldic(-2)));
  return verb.verb && !host::InList(verb.infinitive, kCopulas);
}

namespace {

// The Catalan verbs of the phrases of support, which Spanish says with
// apoyar (donar suport, fer costat), not recolzar, which takes its object
// with no a.
constexpr std::string_view kSupportVerbs[] = {"donar", "fer"};
static_assert(std::ranges::is_sorted(kSupportVerbs));

// The Catalan demonstratives, which open a noun phrase as an article does.
constexpr std::string_view kDemonstratives[] = {"aquell", "aquella", "aquelles", "aquells",
                                                "aquest", "aquesta", "aquestes", "aquests"};
static_assert(std::ranges::is_sorted(kDemonstratives));

// The Catalan nouns of a body of persons, which apoyar takes with the a of
// a person (donen suport al govern: apoyan al gobierno; a la població: a la
// población).
constexpr std::string_view kBodiesOfPersons[] = {
    "ajuntament", "ajuntaments", "associacions", "associació", "ciutadania", "club", "clubs", "col·lectiu",
    "col·lectius", "comunitat", "comunitats", "empresa", "empreses", "entitat", "entitats", "equip", "equips",
    "govern", "governs", "grup", "grups", "institucions", "institució", "oposició", "partit", "partits", "població",
    "poble", "pobles", "sector", "sectors", "selecció", "sindicat", "sindicats", "veïnat"};
static_assert(std::ranges::is_sorted(kBodiesOfPersons));

// The Catalan word `k` places from the cursor is a noun of a thing, no
// person: one the dictionary holds as a noun, or as an adjective (la
// iniciativa), with no person's mark, written in small letters (no name:
// la Rosa), and no body of persons.
bool NounOfAThingAt(long k) {
  const std::string written(zungen::PalabraEnLista(k));
  if (written.empty() || zuncorr::VerMayuscula(written) != host::TL_TODOMINUS) return false;
  std::string word = host::LCase(written);
  if (word.starts_with("l'")) word.erase(0, 2);
  if (host::InList(word, kBodiesOfPersons)) return false;
  const int part = zuntrad::TrPart(word, 0).part;
  if ((part & 0x200) != 0) return false;
  const int low = part & 255;
  return low == host::PART_SUBS || low == host::PART_SUBSADJ || low == host::PART_ADJ;
}

// A thing follows the a at the cursor, or al or als, right after apoyar of
// a phrase of support: a noun of no person, after a determiner, and a
// possessive or not.
bool SupportedThingAhead() {
  long k = 1;
  if (host::LowersTo(zungl.paldic(0), "a")) {
    // An article elided onto the noun (a l'oposició) goes with the noun.
    std::string next = host::LCase(zungen::PalabraEnLista(1));
    if (next.starts_with("l'")) return NounOfAThingAt(1);
    if (!IsDeterminer(CatalanWord(1).part) && !host::InList(next, kDemonstratives)) return false;
    ++k;
  }
  if (host::InListLowered(zungen::PalabraEnLista(k), zuncorr::kPosesivos)) ++k;
  if (NounOfAThingAt(k)) return true;
  // An adjective may stand before the noun (als nous horaris).
  const int part = CatalanWord(k).part & 255;
  return (part == host::PART_ADJ || part == host::PART_SUBSADJ) && NounOfAThingAt(k + 1);
}

// The Catalan datives before the verb of support, li and els, which double
// the thing supported where Spanish names it once, as apoyar's object (li
// donaran suport a la proposta: apoyarán la propuesta; els donem suport a
// les mesures: apoyamos las medidas).
constexpr std::string_view kDativesOfTheThing[] = {"els", "li"};
static_assert(std::ranges::is_sorted(kDativesOfTheThing));
constexpr std::string_view kSpanishDatives[] = {"le", "les"};
static_assert(std::ranges::is_sorted(kSpanishDatives));

// Removes the dative two words back, before apoyar, and comes back to the
// cursor's word; the verb takes the capital of a dative that opened the
// sentence.
void DropTheDativeOfTheThing() {
  if (!host::InListLowered(zungl.paldic(-2), kSpanishDatives) ||
      !host::InListLowered(zungen::PalabraOri(-2), kDativesOfTheThing))
    return;
  const int tipoletra = zuncorr::VerMayuscula(zungl.paltext(-2));
  zungen::DamePalabra(-2);
  zuncorr::ModiPalabra("", host::MODO_BORRAR);  // the cursor on the verb
  PassCapitalOn(tipoletra);
  zungen::DamePalabra(1);
  zuncorr::CoInfCompl();
}

// The Spanish object pronouns of a thing, which the Catalan pronoun group
// before hi gives after se.
constexpr std::string_view kThingObjects[] = {"la", "las", "lo", "los"};
static_assert(std::ranges::is_sorted(kThingObjects));

// How many words back the verb's pronouns stand from the a at the cursor:
// the verb's one or, after a form of haber, its participle's two (les hi
// poso: se las pongo; les hi he posades: se las he puesto); 0 where no
// verb stands there.
long VerbBeforeItsPlace() {
  if (!SpanishVerb(host::LCase(zungl.paldic(-1))).verb) return 0;
  return SpanishVerb(host::LCase(zungl.paldic(-2))).infinitive == "haber" ? 3 : 2;
}

// hi after an object pronoun stands for the dative li, se in Spanish (la
// hi dono: se la doy), but where a place follows the verb it stands for
// that place, which Spanish names once (les hi he posades a l'armari: las
// he puesto en el armario): se goes, and its capital passes on.  The
// cursor comes back to the a.
void DropTheDativeBeforeAPlace() {
  const long verb = VerbBeforeItsPlace();
  if (verb == 0 || !host::EqualIgnoringCase(zungen::PalabraOri(-verb), "hi") ||
      !host::InListLowered(zungen::Palabra(-verb), kThingObjects) ||
      !host::EqualIgnoringCase(zungen::Palabra(-verb - 1), "se"))
    return;
  const std::string next = host::LCase(zungen::PalabraEnLista(1));
  const bool place = next.starts_with("l'") ? NounOfAThingAt(1)
                                            : IsDeterminer(CatalanWord(1).part) && NounOfAThingAt(2);
  if (!place) return;
  const int tipoletra = zuncorr::VerMayuscula(zungen::Palabra(-verb - 1));
  zungen::DamePalabra(-verb - 1);
  zuncorr::ModiPalabra("", host::MODO_BORRAR);  // the cursor on the object pronoun
  PassCapitalOn(tipoletra);
  zungen::DamePalabra(verb);
  zuncorr::CoInfCompl();
}

}  // namespace

bool AfterAPhraseOfSupport() {
  // The stem of apoyar is asked first, before any look-up.  The phrase's
  // Spanish is one word, whose source is the phrase's verb.
  return host::LCase(zungl.paldic(-1)).starts_with("apoy") &&
         host::InList(CatalanVerb(host::LCase(zungen::PalabraOri(-1))).infinitive, kSupportVerbs) &&
         SpanishVerb(host::LCase(zungl.paldic(-1))).infinitive == "apoyar";
}

bool SupportedThing() {
  if (!AfterAPhraseOfSupport() || !SupportedThingAhead()) return false;
  DropTheDativeOfTheThing();
  const int tipoletra = zungl.infcomplact.tipoletra;
  const std::string word = host::LCase(zungl.paldic(0));
  if (word != "a") {
    WriteInCase(word == "al" ? "el" : "los", tipoletra);
    return true;
  }
  zungen::ModificaPalabra("", host::MODO_BORRAR);
  if (!zungen::DamePalabra(-1)) host::lspals.ipa = -1;
  return true;
}

bool TriReA() {
  if (TriReAbrNum() == SI) return SI;
  if (SupportedThing()) return SI;
  DropTheDativeBeforeAPlace();
  const int tipoletra = CaseOfA();
  // A person supported keeps the a, no place (donen suport a l'empresa:
  // apoyan a la empresa).
  if (AfterAPhraseOfSupport()) return JoinsTheArticle(tipoletra);
  // After y a place that the hi of haver after it stands for opens a clause
  // of its own, where there is something, whatever the phrase before the
  // conjunction (plourà a la costa i a l'interior hi haurà glaçades: y en el
  // interior habrá heladas; vam anar a la platja i a la muntanya hi havia
  // neu: y en la montaña había nieve).
  if (host::EqualIgnoringCase(zungl.paldic(-1), "y") && (PlaceAhead(IsNounOfPlace) || PlaceAhead(IsPlaceName)) &&
      HaverHiStandsForThePhrase()) {
    WriteInCase("en", tipoletra);
    return SI;
  }
  // The second member of a phrase joined by "y" repeats the first one's
  // preposition.
  if (const std::string_view first = FirstMemberPreposition(); !first.empty()) {
    if (first == "a") return JoinsTheArticle(tipoletra);
    WriteInCase(first, tipoletra);
    return SI;
  }
  // A noun repeated on both sides keeps "a": one after another (octet a
  // octet: byte a byte; pas a pas: paso a paso).
  if (!zungen::PalabraOri(-1).empty() && host::LCase(zungen::PalabraOri(-1)) == host::LCase(zungl.paltext(1)))
    return NO;
  if (AtAnHour() || AtADistance()) return NO;
  if (DeedInAMatchAhead()) {
    WriteInCase("en", tipoletra);
    return SI;
  }
  if (AfterDeCara()) return JoinsTheArticle(tipoletra);
  if (host::InListLowered(zungl.paldic(-1), kWelcome)) return JoinsTheArticle(tipoletra);
  if (SecondObjectsPlaceTakesEn()) {
    WriteInCase("en", tipoletra);
    return SI;
  }
  // The seat of sentarse takes "en", the table of a meal keeps "a" (s'asseu
  // a la cadira: se sienta en la silla; seu a taula: siéntate a la mesa).
  if (AfterSitting()) {
    if (!OnTheSeatAhead()) return JoinsTheArticle(tipoletra);
    // a terra, with no article, is the floor (seu a terra: siéntate en el
    // suelo).
    if (host::LCase(zungl.paldic(1)) == kGround) {
      zungen::ModificaPalabra("", host::MODO_BORRAR);
      zungen::ModificaPalabra(zuncorr::PonMayuscula(kOnTheGround, tipoletra), host::MODO_MODIFICAR);
      return SI;
    }
    WriteInCase("en", tipoletra);
    return SI;
  }
  if (const std::string_view ground = TheGround(); !ground.empty()) {
    zungen::ModificaPalabra("", host::MODO_BORRAR);
    zungen::ModificaPalabra(zuncorr::PonMayuscula(ground, tipoletra), host::MODO_MODIFICAR);
    return SI;
  }
  // A word translated from a Catalan adverb is no verb, whatever it spells
  // (arriba tard a classe: tarde, not tardar's, which takes en), nor is one
  // translated from a noun alone (bona vesprada a tots: buenas tardes a
  // todos), nor a finite form right after another, as a set phrase writes
  // it (vaig fer tard a la reunió: llegué tarde a la reunión, not tardar's
  // subjunctive).
  const VerbReading two_before = SpanishVerb(zungl.paldic(-2));
  const auto finite = [](const VerbReading& verb) { return verb.verb && !host::IsNonFinitePerson(verb.persona); };
  VerbReading before =
      FromCatalanAdverb(-1) || FromCatalanNounAlone(-1) ? VerbReading{} : SpanishVerb(zungl.paldic(-1));
  if (finite(before) && finite(two_before)) before = VerbReading{};
  // After a verb that takes "en" (tardó en venir, vive en la ciudad), also
  // with an adverb between, and after a click (haced clic en la barra).
  if (InfinitiveAfterGoing()) return JoinsTheArticle(tipoletra);
  const bool adverb_before = AdverbBefore() || host::InListLowered(zungl.paldic(-1), kQuantities);
  if (host::InList(before.infinitive, kFinding) && PersonAhead()) return JoinsTheArticle(tipoletra);
  if (WrittenToAnAddress()) return JoinsTheArticle(tipoletra);
  if (TakesEn(before) || (TakesEn(two_before) && adverb_before) || AfterAClick() || AfterTheTimeAVerbTakes() ||
      WorkedOnAhead()) {
    WriteInCase("en", tipoletra);
    return SI;
  }
  // Before an infinitive, after a word that takes "en" (el primero en
  // llegar), but an ordinal that says when, the adverb right after a verb
  // other than a copula (us ensenyaran primer a flotar: os enseñarán primero
  // a flotar).  A noun that spells another verb form is a place (van arribar
  // ràpid a casa: llegaron rápido a casa).
  if (zuntrad::TrVerTipoVbCas(zungl.paldic(1), 0, "INF", "", "", SI, 0, 0, host::TIPOVB_NORMAL) &&
      zungen::VerReglaPalId(zungl.paldic(-1), "a2") && !OrdinalOfWhenBefore()) {
    WriteInCase("en", tipoletra);
    return SI;
  }
  // How far a thing spreads (s'ha estès a tot el barri: se ha extendido a
  // todo el barrio).
  if (AfterSpreading()) return JoinsTheArticle(tipoletra);
  if (WhereAVehicleIsChanged() && (PlaceAhead(IsNounOfPlace) || PlaceAhead(IsPlaceName))) {
    WriteInCase("en", tipoletra);
    return SI;
  }
  // Where something is: a noun of place or a place name (treballa a la
  // fàbrica: trabaja en la fábrica; A Girona: En Girona), also one that the
  // dictionary reads first as a common noun in small letters, by its capital
  // (seré a València: estaré en Valencia; a València fa calor: en Valencia
  // hace calor; valència is the valence), but a first name after a verb of
  // no being somewhere (escriu a Maria: escribe a María).
  if (FromAPlaceBefore()) return JoinsTheArticle(tipoletra);
  const bool container = ContainerAhead();
  // A place name written with its article elided (l'Argentina) is named too.
  const std::string& ahead = zungl.paltext(1);
  const bool elided = host::LCase(ahead).starts_with("l'");
  const std::string name = elided ? ahead.substr(2) : ahead;
  const bool being_somewhere = host::InList(before.infinitive, kSpanishBeingSomewhere);
  // A town named after its saint is a place name too, Sant or Santa and a
  // name with its capital (estic a Sant Cugat: estoy en Sant Cugat).
  const bool saints_town = SaintsTownAt(1);
  // A first name that is also a town's (l'Anna) is the person but after a
  // verb of being somewhere (escriu a l'Anna: escribe a Anna).
  const bool person = !being_somewhere && CapitalisedFirstName(name);
  const bool named = zuncorr::VerMayuscula(name) == host::TL_PRIMERAMAYUS && !person &&
                     (IsPlaceName(zuntrad::TrPart(zungl.paltext(1), 0).part) || saints_town);
  // The stairs of a building are a place too (l'escala: la escalera).
  const bool stairs = StairsAt(1) || (IsDeterminer(CatalanWord(1).part) && StairsAt(2));
  if (GroupToldAhead(before)) return JoinsTheArticle(tipoletra);
  if (FloorByItsOrdinalAhead()) {
    WriteInCase("en", tipoletra);
    return SI;
  }
  if ((container || named || stairs || HomeAhead() || SeeAhead() || PlaceAhead(IsNounOfPlace) ||
       (PlaceAhead(IsPlaceName) && !person) || ShareOfAPlaceAhead(IsNounOfPlace) || ShareOfAPlaceAhead(IsPlaceName) ||
       NearlyTheWholeOfAPlaceAhead(IsNounOfPlace) || NearlyTheWholeOfAPlaceAhead(IsPlaceName)) &&
      (WhereSomethingIs(container) || EventOpensAVerblessClause() || EventGoneToOrAt() || WeatherOfAPlace() ||
       AfterAMeasure() || AMeasureRisesOrFalls())) {
    WriteInCase("en", tipoletra);
    return SI;
  }
  if (JoinsTheArticle(tipoletra)) return SI;
  // At the head of a sentence, before an article and a noun (A la
  // directiva número 3, ...: En la directiva).
  if ((CatalanWord(1).part & 255) == host::PART_ART && OpensTheSentenceWhere(2)) {
    WriteInCase("en", tipoletra);
    return SI;
  }
  return NO;
}

}  // namespace zuntradi
