// Verbs that Catalan builds otherwise before a de/del complement or a word
// of civil state: carecer de (no tenir), exceder and necesitar de
// (excedir, necessitar, the "de" dropped) and estar + casado, soltero,
// viudo, vivo, muerto (ser: està casada -> és casada), estar of where
// something is (ser: ¿dónde está? -> on és?), and probar before an
// infinitive (provar de: pruebe a poner -> provi de posar).
#include <algorithm>
#include <string>
#include <string_view>

#include "host/constants.h"
#include "host/document.h"
#include "host/text.h"
#include "host/vbfunctions.h"
#include "host/zungl.h"
#include "zungen/cursor.h"
#include "zungen/frame.h"
#include "zuntrad/lists.h"
#include "zuntrad/lookups_class.h"
#include "zuntrad/lookups_tables.h"
#include "zuntrad/rule_edits.h"
#include "zuntrad/rules_numbers.h"
#include "zuntrad/rules_prepositions.h"
#include "zuntrad/rules_verbs_idioms.h"
#include "zuntrad/rules_verbs_phrases.h"
#include "zuntrad/verb_idiom_frame.h"
#include "zuntrad/verb_predicates.h"

namespace zuntrad {
namespace {

using host::NO;
using host::zungl;

// The Spanish words of civil state, of life and death after estar, and the
// Catalan word written after ser (`valencian` where the Valencian forms use
// another).
struct CivilState {
  std::string_view spanish, catalan, valencian = {};
};
constexpr CivilState kCivilStates[] = {
    {"casada", "casada"},   {"casadas", "casades"},  {"casado", "casat"},    {"casados", "casats"},
    {"muerta", "morta"},    {"muertas", "mortes"},   {"muerto", "mort"},     {"muertos", "morts"},
    {"soltera", "soltera", "fadrina"},  {"solteras", "solteres", "fadrines"},
    {"soltero", "solter", "fadrí"},     {"solteros", "solters", "fadrins"},
    {"viuda", "vídua"},     {"viudas", "vídues"},    {"viudo", "vidu"},      {"viudos", "vidus"},
    {"viva", "viva"},       {"vivas", "vives"},      {"vivo", "viu"},        {"vivos", "vius"},
};
static_assert(std::ranges::is_sorted(kCivilStates, {}, &CivilState::spanish));

// The infinitives that drop the "de" of their complement, and their Catalan
// verbs.
struct DeVerb {
  std::string_view spanish, catalan;
};
constexpr DeVerb kDeVerbs[] = {{"exceder", "excedir"}, {"necesitar", "necessitar"}};
static_assert(std::ranges::is_sorted(kDeVerbs, {}, &DeVerb::spanish));

// The Spanish words of where before a verb of being there.
constexpr std::string_view kWhere[] = {"donde", "dónde"};
static_assert(std::ranges::is_sorted(kWhere));

// The Spanish adverbs of place after a verb of being there.
constexpr std::string_view kHere[] = {"acá", "ahí", "allá", "allí", "aquí"};
static_assert(std::ranges::is_sorted(kHere));

// The Spanish adverbs of place that open a phrase of where before its noun
// (encima de la mesa, junto a la puerta, al fondo del pasillo), and the
// word after each.
struct PlaceBeforeNoun {
  std::string_view adverb, after;
};
constexpr PlaceBeforeNoun kPlacesBeforeNouns[] = {
    {"al", "fondo"},  {"al", "lado"},     {"debajo", "de"},   {"debajo", "del"},  {"delante", "de"},
    {"delante", "del"}, {"detrás", "de"}, {"detrás", "del"},  {"encima", "de"},   {"encima", "del"},
    {"enfrente", "de"}, {"enfrente", "del"}, {"junto", "a"},  {"junto", "al"},
};


// The Spanish words that count a distance after estar a, and the units it is
// counted in, of length or of the time it takes to get there (el pueblo está
// a diez kilómetros: el poble és a deu quilòmetres; la playa está a cinco
// minutos: la platja és a cinc minuts).  A price or a degree is no distance
// (el precio está a diez euros: està).
constexpr std::string_view kCountsOfADistance[] = {
    "apenas", "casi",  "cien",  "cinco", "cincuenta", "cuarenta", "cuatro", "de",    "diez",    "doce", "dos",
    "escasas", "escasos", "media", "medio", "menos",  "mil",      "más",    "nueve", "ocho",    "pocas", "pocos",
    "quince", "seis",  "siete", "treinta", "tres",    "un",       "una",    "unas",  "unos",    "veinte"};
static_assert(std::ranges::is_sorted(kCountsOfADistance));
constexpr std::string_view kUnitsOfADistance[] = {"calle",   "calles",  "hora",   "horas",  "kilómetro", "kilómetros",
                                                  "km",      "manzana", "manzanas", "metro", "metros",    "milla",
                                                  "millas",  "minuto",  "minutos", "paso",  "pasos"};
static_assert(std::ranges::is_sorted(kUnitsOfADistance));

// After "a", the word after the cursor, a distance counted stands: words or
// figures of kCountsOfADistance, then a unit of kUnitsOfADistance, on the
// cursor's line.
bool DistanceAfterA() {
  for (long k = 2; k <= 5; ++k) {
    if (host::LineEndAfter(k - 1)) return false;
    const std::string word = host::LCase(zungen::PalabraEnLista(k));
    if (std::ranges::binary_search(kUnitsOfADistance, std::string_view(word))) return k > 2;
    if (!IsNumberText(word) && !std::ranges::binary_search(kCountsOfADistance, std::string_view(word))) return false;
  }
  return false;
}

// The Spanish pronouns of estarse, staying somewhere (se está en casa: s'està
// a casa).
constexpr std::string_view kReflexives[] = {"me", "nos", "os", "se", "te"};
static_assert(std::ranges::is_sorted(kReflexives));

// A finite form of estar with no pronoun on it or before it and no gerund or
// participle after it, where estar would be the auxiliary (¿dónde estás
// trabajando?: on estàs treballant).
bool EstarOfItsOwn(std::string_view persona, std::string_view pro) {
  if (!pro.empty() || host::IsNonFinitePerson(host::UCase(persona))) return false;
  if (!host::LineEndAfter(-1) && host::InListLowered(zungen::PalabraOri(-1), kReflexives))
    return false;
  zungen::ByRef next;
  return !(TrEsVb(zungl.paldic(1), next.a({"", 0, 0, 0, ""})) &&
           host::IsNonFinitePerson(host::UCase(next.Unpack<5>()[0].TextOr())));
}

// The finite form of estar says where something is: after donde or dónde
// (¿Dónde está la farmacia?: On és la farmàcia?), before an adverb of place
// (están aquí: són aquí) or after one, before en casa (están en casa: són a
// casa), before en and a place name (está en Londres: és a Londres) or
// before a distance (está a diez kilómetros: és a deu quilòmetres).  A noun of
// place after en and an article is the preposition's rule's to tell.
bool SaysWhere(std::string_view persona, std::string_view pro) {
  if (!EstarOfItsOwn(persona, pro)) return false;
  if (!host::LineEndAfter(-1) && host::InListLowered(zungen::PalabraOri(-1), kWhere))
    return true;
  // After an adverb of place, where the clause ends or the subject follows
  // (¡Aquí están!: Aquí són!; aquí está la llave: aquí és la clau); before an
  // adjective or an adverb estar says how (aquí estamos bien).
  if (!host::LineEndAfter(-1) && host::InListLowered(zungen::PalabraOri(-1), kHere)) {
    const bool clause_ends = host::LineEndAfter(0) || zungen::Palabra(1).empty() ||
                             std::ranges::binary_search(kClauseEnd, zungl.paltext(1));
    if (clause_ends || TrEsArtDet(zungl.paldic(1)) == host::SI) return true;
  }
  if (host::LineEndAfter(0)) return false;
  if (std::ranges::binary_search(kHere, zungl.paldic(1))) return true;
  // está al lado del banco: és al costat del banc
  if (!host::LineEndAfter(1) && std::ranges::any_of(kPlacesBeforeNouns, [](const PlaceBeforeNoun& p) {
        return p.adverb == zungl.paldic(1) && p.after == zungl.paldic(2);
      }))
    return true;
  // está a diez kilómetros: és a deu quilòmetres
  if (zungl.paldic(1) == "a") return DistanceAfterA();
  if (zungl.paldic(1) != "en" || host::LineEndAfter(1)) return false;
  return zungl.paldic(2) == "casa" || PlaceNameAt(2);
}

// estar after no at the end of its clause says that someone or something is
// not there: no hi és (el jefe no está: el cap no hi és); so does estar
// alone answering a question of a place, that one is there (—¿Estás en
// casa? —Sí, estoy: —Sí, hi sóc).
bool NotThere(std::string_view persona, std::string_view pro) {
  if (!EstarOfItsOwn(persona, pro) || host::LineEndAfter(-1) || host::LineEndAfter(0)) return false;
  if (!host::LowersTo(zungen::PalabraOri(-1), "no") || !std::ranges::binary_search(kClauseEnd, zungl.paltext(1)))
    return false;
  // Points of suspension stand for words left out (no están ... a valores).
  return zungl.paltext(1) != "." || zungl.paltext(2) != ".";
}

}  // namespace

bool EstarSaysWhere(std::string_view persona) { return SaysWhere(persona, ""); }

bool TrReCarecer(std::string_view persona, std::string_view) {
  StartVerbIdiom();
  const bool del = zungl.paldic(1) == "del";
  if (zungl.paldic(1) != "de" && !del) return NO;
  // "no" takes the verb's place and case; the verb form follows as it is.
  VerbIdiom idiom{.infinitive = zungl.modalitat == "c" ? "tenir" : "tindre",
                  .last = 1,
                  .words = 2,
                  .parts = {IdiomPart::Words("no", kCaseOfVerb), IdiomPart::Verb(kCaseAsIs)}};
  if (del) idiom.parts.push_back(IdiomPart::Words("el", kCaseAsIs));
  return ReplaceVerbIdiom(persona, idiom);
}

bool TrReExceder(std::string_view persona, std::string_view) {
  // Only the infinitive itself: a conjugated form keeps its "de" (necesita
  // de) and is left to the verb's other rules.
  const DeVerb* verb = FindSorted(kDeVerbs, zungl.paldic(0), &DeVerb::spanish);
  if (verb == nullptr) return NO;
  StartVerbIdiom();
  VerbIdiom idiom{.infinitive = verb->catalan,
                  .last = 1,
                  .words = 2,
                  .parts = {IdiomPart::Verb()},
                  .whole_case = 0,
                  .to_last_word = false};
  std::string_view preposition = zungl.paldic(1);
  if (preposition != "de" && preposition != "del") {
    // An adverb between: necesitar urgentemente de.  It is kept as written
    // and translated next, like the "el" of del: the cursor stays on the verb.
    if (TrPart(zungl.paldic(1), 0).part != host::PART_ADV) return NO;
    preposition = zungl.paldic(2);
    if (preposition != "de" && preposition != "del") return NO;
    idiom.last = 2;
    idiom.words = 3;
    idiom.parts.push_back(IdiomPart::Written(1));
  }
  if (preposition == "del") idiom.parts.push_back(IdiomPart::Words("el", kCaseAsIs));
  return ReplaceVerbIdiom(persona, idiom);
}

bool TrReEstar(std::string_view persona, std::string_view pro) {
  StartVerbIdiom();
  const CivilState* state = FindSorted(kCivilStates, zungl.paldic(1), &CivilState::spanish);
  // muerto de and what one feels is no death but its height: estar keeps
  // (estoy muerto de sueño: estic mort de son; está muerta de miedo: està
  // morta de por).
  if (state != nullptr && state->spanish.starts_with("muert") && zungl.paldic(2) == "de" && !host::LineEndAfter(1))
    state = nullptr;
  if (state == nullptr) {
    // Only the verb changes; the words after it are translated next.
    if (NotThere(persona, pro) || (EstarOfItsOwn(persona, pro) && AnswersAQuestionOfPlace(0, 0)))
      return ReplaceVerbIdiom(persona, {.infinitive = "ser",
                                        .last = 0,
                                        .words = 1,
                                        .parts = {IdiomPart::Words("hi", kCaseOfVerb), IdiomPart::Verb(kCaseAsIs)}});
    if (!SaysWhere(persona, pro)) return NO;
    return ReplaceVerbIdiom(persona, {.infinitive = "ser", .last = 0, .words = 1, .parts = {IdiomPart::Verb()}});
  }
  const std::string_view word =
      zungl.modalitat != "c" && !state->valencian.empty() ? state->valencian : state->catalan;
  return ReplaceVerbIdiom(persona, {.infinitive = "ser",
                                    .last = 1,
                                    .words = 2,
                                    .parts = {IdiomPart::Verb(), IdiomPart::Words(word, kCaseAsIs)},
                                    .whole_case = 0});
}

bool TrReProbar(std::string_view persona, std::string_view pro) {
  StartVerbIdiom();
  if (!pro.empty()) return NO;
  // pruebe a poner, pruebe poner: the "a", or nothing, becomes "de".
  const bool with_a = zungl.paldic(1) == "a";
  if (TrEsVbInf(zungl.paldic(with_a ? 2 : 1)) != host::SI) return NO;
  const VerbIdiom idiom{.infinitive = "provar",
                        .last = with_a ? 1 : 0,
                        .words = with_a ? 2 : 1,
                        .parts = {IdiomPart::Verb(), IdiomPart::Words("de", kCaseAsIs)}};
  return ReplaceVerbIdiom(persona, idiom);
}

}  // namespace zuntrad
