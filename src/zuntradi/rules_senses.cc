#include "zuntradi/rules_senses.h"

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
#include "zuntrad/lists.h"
#include "zuntrad/lookups_class.h"
#include "zuntrad/placeholders.h"
#include "zuntradi/doubtful_words.h"
#include "zuntradi/homograph_readings.h"
#include "zuntradi/rule_context.h"
#include "zuntradi/rules.h"
#include "zuntradi/tradmeci.h"
#include "zuntradi/verb_person.h"

namespace zuntradi {
namespace {

using host::NO;
using host::SI;
using host::zungl;

// The Catalan words that set a taula in a room or at a meal: the things laid
// on it and around it (the plates, the bottles, the books, the bread and
// the milk), what it is made of, the rooms and the places it stands in (la
// terrassa, el pati, el bar), and the meals and the sitting down to them
// (as infinitives, which the verbs' forms are read back to), what is
// spilt on it (ha vessat la llet a la taula: en la mesa), the wiping of it
// after a meal (neteja la taula: limpia la mesa) and the booking of one (hem
// reservat taula), its legs and the mending or the painting of it (cal
// arreglar la taula: arreglar la mesa; li falla una pota).
constexpr std::string_view kFurnitureWords[] = {
    "ampolla", "ampolles", "arreglar", "asseure", "bar", "berenar", "cadira", "cadires", "cafeteria", "calaix",
    "calaixos", "cambrer", "coberts", "comensal", "comensals", "cuina", "cullera", "culleres", "dinar", "esmorzar",
    "estovalles", "forquilla", "forquilles", "fusta", "ganivet", "ganivets", "got", "gots", "jardí", "llet", "llibre",
    "llibres", "marbre", "menjador", "menjar", "netejar", "pa", "pati", "persones", "pintar", "plat", "plats", "pota",
    "potes", "reservar", "restaurant", "seure", "sofà", "sopar", "tassa", "tasses", "terrassa", "tovalles",
    "tovallons", "tovalló", "vessar", "vidre"};
static_assert(std::ranges::is_sorted(kFurnitureWords));

// The Catalan words that keep the table of data on its line: what a table
// of a program or of a text holds and is read by, and what is found in it
// (no s'ha pogut reservar la taula de referències: reservar la tabla, not
// the mesa one books; el títol de la taula; un error a la taula).
constexpr std::string_view kDataWords[] = {
    "base",     "cel·la",      "cel·les", "columna",  "columnes", "continguts", "dades",      "entrada",
    "entrades", "error",       "errors",  "fila",     "files",    "hash",       "memòria",    "particions",
    "partició", "permís",      "rang",    "referència", "referències", "registre", "registres", "símbol",
    "símbols",  "títol",       "valor",   "valors",  "xifres",   "índex",    "índexs"};
static_assert(std::ranges::is_sorted(kDataWords));

// The Catalan prepositions of a place on or under a thing (damunt la taula,
// sota la taula), sobre also of what a text is about.
constexpr std::string_view kOnOrUnder[] = {"damunt", "davall", "dessota", "sobre", "sota"};
static_assert(std::ranges::is_sorted(kOnOrUnder));
// The Catalan table, its articles, and the Spanish mesa a table of a room
// is translated as.
constexpr std::string_view kTables[] = {"taula", "taules"};
static_assert(std::ranges::is_sorted(kTables));
constexpr std::string_view kTableArticles[] = {"la", "les", "una"};
static_assert(std::ranges::is_sorted(kTableArticles));
constexpr std::string_view kTablesInSpanish[] = {"mesa", "mesas"};
static_assert(std::ranges::is_sorted(kTablesInSpanish));
// Their Spanish words that set phrases write before de (damunt la taula:
// encima de la; sota de la taula: debajo de la).
constexpr std::string_view kOnOrUnderInSpanish[] = {"debajo", "encima"};
static_assert(std::ranges::is_sorted(kOnOrUnderInSpanish));

// The Catalan verbs that lay a table, before its article (posa la taula,
// para taula): Spanish poner la mesa.
constexpr std::string_view kLayingVerbs[] = {"parar", "posar"};
static_assert(std::ranges::is_sorted(kLayingVerbs));

// The Catalan verb that waits at a table, before its article (ajuda'm a
// servir la taula: ayúdame a servir la mesa).
constexpr std::string_view kServing = "servir";

// The Catalan verbs that leave or put a thing on a table, before a and its
// article (ho deixo a la taula: lo dejo en la mesa; posa-ho a la taula).
constexpr std::string_view kPuttingVerbs[] = {"col·locar", "deixar", "oblidar", "posar"};
static_assert(std::ranges::is_sorted(kPuttingVerbs));
// The Catalan verbs that carry or pass a thing to a table, before a and its
// article (porta els plats a la taula: lleva los platos a la mesa;
// passa-ho a la taula: pásalo a la mesa), where the Spanish a stays.
constexpr std::string_view kCarryingVerbs[] = {"dur", "passar", "portar"};
static_assert(std::ranges::is_sorted(kCarryingVerbs));
// The Catalan verbs of rising from a table or of clearing it, before de and
// its article (es va aixecar de la taula: se levantó de la mesa; recolliu
// les molles de la taula: recoged las migas de la mesa); what one takes out
// of a table may be its data (treu els valors de la taula).
constexpr std::string_view kOffTheTableVerbs[] = {"aixecar", "recollir"};
static_assert(std::ranges::is_sorted(kOffTheTableVerbs));
// How far back before de such a verb is looked for, over its object.
constexpr long kOffTheTableReach = 4;
// The Catalan weak pronouns of a thing before tenir, which has it on the
// table then (la tens a la taula: la tienes en la mesa); with a noun after
// it tenir may hold anything, a table of data's rows too.
constexpr std::string_view kThingsHad[] = {"el", "els", "ho", "la", "les"};
static_assert(std::ranges::is_sorted(kThingsHad));

// The Catalan adjective of a table free to sit at.
constexpr std::string_view kFree[] = {"lliure", "lliures"};
static_assert(std::ranges::is_sorted(kFree));

// The Catalan counts of the diners a table seats, after per a at the end
// of its phrase (una taula per a deu: una mesa para diez).
constexpr std::string_view kDinersCounts[] = {"cinc", "deu", "dos", "dotze", "dues", "onze",
                                              "quatre", "set", "sis", "tres", "vuit"};
static_assert(std::ranges::is_sorted(kDinersCounts));

// How far along its line the words around taula are looked over.
constexpr long kTableReach = 10;

// The Catalan word `k` places from the cursor, in small letters: the
// source word of a Spanish word behind it, the word itself ahead.
std::string CatalanAt(long k) { return host::LCase(k < 0 ? zungen::PalabraOri(k) : zungen::Palabra(k)); }

// How many words ahead the end of a sentence that gives an order is sought.
constexpr long kCommandReach = 12;
constexpr std::string_view kImperativeOfTu = "IMP2";

// The verb `verb` places from the cursor gives an order of tu: its Catalan
// form reads as the imperative of tu, it opens its sentence or follows a tu
// that does, and the sentence, no question, has that tu, opens with the
// name of the one spoken to and a comma, or ends in "!" or with that name
// after a comma (Para la taula, Pere: Pon la mesa; Pere, para la taula; Tu
// para la taula: Tú pon la mesa, as a tu before any such form reads), where
// the Spanish form may spell the present too (para).
bool CommandOfTuAt(long verb) {
  zuncorr::VbLecturas vb;
  if (!zuncorr::CoAnalizaVb(zungl.tbvbmodval, CatalanAt(verb), vb)) return false;
  bool imperative = false;
  for (int i = 0; i < host::VB_NTREP && !vb.pers[i].empty(); ++i)
    imperative = imperative || (vb.pers[i].starts_with(host::VB_IMP) && vb.pers[i].ends_with('2'));
  if (!imperative) return false;
  long start = verb;
  if (host::EqualIgnoringCase(zungen::PalabraEnLista(start - 1), "tú")) --start;
  const std::string name_before = zungen::Palabra(start - 2);
  const bool called = (zungen::Palabra(start - 1) == "," && !name_before.empty() &&
                       host::LCaseChar(name_before[0]) != name_before[0] && OpensSentenceAt(start - 2)) ||
                      start != verb;
  if (!called && !OpensSentenceAt(start)) return false;
  for (long n = 1; n <= kCommandReach && !host::LineEndAfter(n - 1); ++n) {
    const std::string w = zungen::Palabra(n);
    if (w.empty()) return called;
    if (w.find('?') != std::string::npos) return false;
    if (w.find('!') != std::string::npos) return true;
    if (w.find_first_of(".;:") != std::string::npos) return called;
    if (w != ",") continue;
    const std::string name = zungen::Palabra(n + 1);
    const std::string end = zungen::Palabra(n + 2);
    if (!name.empty() && host::LCaseChar(name[0]) != name[0] && !host::LineEndAfter(n) &&
        (end.empty() || end == "\x97" || end.find_first_of(".!?") != std::string::npos))
      return true;
  }
  return called;
}

// The infinitive of the Catalan verb `word` spells, "" when it is none.
std::string InfinitiveOf(std::string_view word) {
  const VerbReading verb = CatalanVerb(word);
  return verb.verb ? verb.infinitive : std::string();
}

// The word `k` places from the cursor tells a room or a meal.
// The Catalan word `k` places from the cursor, or the infinitive it is a
// form of, is in `list`; with `elided`, an article or a de elided onto it is
// no part of it (l'estació: estació).
bool WordOrInfinitiveAt(long k, std::span<const std::string_view> list, bool elided = false) {
  std::string word = CatalanAt(k);
  if (const auto apostrophe = word.find('\''); elided && apostrophe != std::string::npos) word.erase(0, apostrophe + 1);
  if (host::InList(word, list) || host::InList(InfinitiveOf(word), list)) return true;
  // A verb with its weak pronouns written after it (estrenyeu-los).
  const std::size_t hyphen = word.find('-', 1);
  return hyphen != std::string::npos && host::InList(InfinitiveOf(word.substr(0, hyphen)), list);
}

bool FurnitureWordAt(long k) { return WordOrInfinitiveAt(k, kFurnitureWords, /*elided=*/true); }

// The word `k` places from the cursor tells data: one of those words, or
// what a program's message holds, a placeholder or an option.
bool DataWordAt(long k) {
  const std::string word = CatalanAt(k);
  return host::InList(word, kDataWords) || word.starts_with("--") ||
         zuntrad::EndsFormatConversion(host::lspals.ipa + k);
}

// Some word on the line of the cursor, within kTableReach of it, satisfies
// `tells`.
template <typename Tells>
bool OnTheLine(Tells tells) {
  for (long k = -1; k >= -kTableReach && !host::LineEndAfter(k) && !zungen::Palabra(k).empty(); --k)
    if (tells(k)) return true;
  for (long k = 1; k <= kTableReach && !host::LineEndAfter(k - 1) && !zungen::Palabra(k).empty(); ++k)
    if (tells(k)) return true;
  return false;
}

// A preposition of place stands before the article before the cursor
// (damunt la taula, sota una taula); sobre only where no de follows, which
// would make it what a text is about (informació sobre la taula de
// particions).
bool OnOrUnderIt() {
  // encima de la, debajo de la: the set phrases' Spanish words, whose
  // source is the phrase.
  for (long k = -2; k >= -3; --k)
    if (host::InListLowered(zungen::PalabraEnLista(k), kOnOrUnderInSpanish)) return true;
  const std::string preposition = CatalanAt(-2);
  if (!host::InList(preposition, kOnOrUnder)) return false;
  if (preposition != "sobre") return true;
  const std::string next = host::LCase(zungen::PalabraEnLista(1));
  return next != "de" && !next.starts_with("d'");
}

// How far before the a the verb that puts a thing on a table is looked
// for, over the noun phrase of what it puts (ha posat el llibre a la taula).
constexpr long kPutReach = 4;

// A verb that leaves or puts a thing somewhere stands before a and the
// article before the cursor, its weak pronouns written against it or not
// (ho deixo a la taula; deixa-ho a la taula; les he deixat a la taula), or
// with the thing it puts between (ha posat el llibre a la taula; deixa les
// claus a la taula), on the same line and with no punctuation between.
// So hi and haver before the things there are on it (hi havia els llibres
// a la taula: estaban los libros en la mesa).  Where `carried`, the verb
// may be one that carries the thing there too (kCarryingVerbs).
bool PutOnIt(bool carried = false) {
  if (CatalanAt(-2) != "a") return false;
  for (long k = -3; k >= -2 - kPutReach; --k) {
    if (host::LineEndAfter(k)) return false;
    std::string verb = CatalanAt(k);
    // A mark of punctuation ends the clause: the letters of the text's code
    // page are the ASCII ones and those from 0xC0 up.
    const auto first = verb.empty() ? 0 : static_cast<unsigned char>(verb.front());
    if (first == 0 || (first < 0xC0 && !std::isalnum(first))) return false;
    verb.erase(std::min(verb.find('-'), verb.size()));
    if (host::InList(InfinitiveOf(verb), kPuttingVerbs)) return true;
    if (carried && host::InList(InfinitiveOf(verb), kCarryingVerbs)) return true;
    if (InfinitiveOf(verb) == "tenir" && host::InList(CatalanAt(k - 1), kThingsHad)) return true;
    // hi haver before a definite noun phrase, which Spanish says with estar
    // (hi havia els llibres a la taula: estaban los libros en la mesa): the
    // things are somewhere, not found in a table of data (hi havia un error
    // a la taula: había un error en la tabla).
    if (InfinitiveOf(verb) == "haver" && SpanishVerb(host::LCase(zungen::PalabraEnLista(k))).infinitive == "estar")
      return true;
  }
  return false;
}

// The Spanish word `k` places from the cursor is a definite article.
bool SpanishArticleAt(long k) {
  const std::string word = host::LCase(zungl.paldic(k));
  return word == "la" || word == "las";
}

// `text` over the Spanish word `k` places before the cursor, in its letter
// case; the cursor comes back.
void RewriteBefore(long k, std::string_view text) {
  zungen::DamePalabra(k);
  zuncorr::CoInfCompl();
  WriteInCase(text, zungl.infcomplact.tipoletra);
  zungen::DamePalabra(-k);
  zuncorr::CoInfCompl();
}

// A Spanish possessive before a noun (zuntrad::kSpanishPossessives) tells
// a person's thing: a birthday is someone's (el meu aniversari: mi
// cumpleaños), and the keys a person's own are those of a door (les meves
// claus: mis llaves), which programs' messages never write.
using zuntrad::kSpanishPossessives;

// The Catalan words that make a clau the key of a door: what it opens,
// where it is kept and the floor it is dropped on (una clau al terra), the
// rooms of a home where it is left (a la taula de la cuina hi havia les
// claus: las llaves), the rug or the mat it is hidden under and the coat,
// the bag or the letterbox it is carried or left in (la clau és dessota la
// catifa: la llave está debajo de la alfombra), and the screws, nuts and
// pieces a wrench fastens (cargoleu la peça amb la clau que trobareu a la
// caixa: con la llave que encontraréis), the copy made of it and the
// neighbour it is left with (una còpia de la clau; les claus del veí), and
// the rooms and the padlock it opens (la clau del terrat, del traster, del
// magatzem, del candau: la llave de la azotea, del trastero, del almacén, del
// candado).
// The curly brackets are claus too, Spanish llaves (la clau o el parèntesi
// corresponent; manca la clau de tancament: falta la llave de cierre).
// The first and second persons of tenir that a person says of the keys he
// carries (no tinc les claus: no tengo las llaves; tenia les claus: tenía
// las llaves), in the present and the imperfect, which programs' messages
// do not say of data; so the first persons of trobar (no trobo les claus:
// no encuentro las llaves), where the messages say no s'ha trobat, and
// those of buscar (busco les claus: busco las llaves).
constexpr std::string_view kDoorWords[] = {
    "abric", "armari", "bossa", "busco", "busquem", "butxaca", "bústia", "calaix", "candau", "cargol", "cargols",
    "casa", "catifa", "claudàtor", "claudàtors", "clauer", "cotxe", "cuina", "còpia", "despatx", "estora", "femella",
    "femelles", "garatge", "habitació", "hotel", "jaqueta", "magatzem", "manyà", "menjador", "moto", "motxilla",
    "pany", "parèntesi", "parèntesis", "peces", "peça", "pis", "porta", "portal", "portes", "rebedor", "tancament",
    "tenia", "tenies", "tenim", "tens", "teníem", "terra", "terrat", "tinc", "traster", "trobem", "trobo", "veí",
    "veïna"};
static_assert(std::ranges::is_sorted(kDoorWords));

// The Catalan verbs of what one does with the keys of a door, read back to
// their infinitives (he perdut les claus: he perdido las llaves; gira la
// clau: gira la llave; m'he deixat les claus a la feina: me he dejado las
// llaves en el trabajo; m'he descuidat les claus: me he olvidado las
// llaves; torni la clau: devuelva la llave), and those of
// the wrench, which screws, tightens and loosens (cargoleu-ho amb la clau).
// Not trobar nor
// buscar, which programs' messages say of the keys of data (no s'ha trobat
// la clau).
constexpr std::string_view kDoorVerbs[] = {"afluixar", "agafar",    "cargolar", "deixar", "descargolar", "descuidar",
                                           "estrènyer", "girar",    "oblidar",  "perdre", "portar",      "robar",
                                           "tancar",   "tornar"};
static_assert(std::ranges::is_sorted(kDoorVerbs));

// The Catalan words that keep the key of data (la clau pública, el servidor
// de claus, la clau del registre).
constexpr std::string_view kKeyDataWords[] = {"GPG",     "PGP",      "SSH",       "fitxer",   "privada",
                                              "pública", "registre", "servidor",  "signatura", "valor",
                                              "xifratge"};
static_assert(std::ranges::is_sorted(kKeyDataWords));

// The auxiliaries of haver of the first and second persons, after which
// trobar is a person's finding of his keys (he trobat les claus: he
// encontrado las llaves), where the messages say s'ha trobat.
constexpr std::string_view kPersonalAuxiliaries[] = {"has", "he", "hem", "heu"};
// So are trobar and buscar before the cursor where they were translated as
// a Spanish form of the first or second persons, no command (vam trobar
// les claus: encontramos las llaves; trobàvem les claus: encontrábamos;
// vaig buscar les claus: busqué las llaves).
constexpr std::string_view kFindingVerbs[] = {"buscar", "trobar"};
static_assert(std::ranges::is_sorted(kFindingVerbs));
constexpr std::string_view kPersonsOfSpeech = "1245";
static_assert(std::ranges::is_sorted(kPersonalAuxiliaries));

// Also a possessive right before the key, and on opening the question
// before it, which asks where the keys are (On són les claus?: ¿Dónde
// están las llaves?).
// The Catalan verbs of being somewhere, before a and a place.
constexpr std::string_view kBeingThere[] = {"estar", "ser"};
static_assert(std::ranges::is_sorted(kBeingThere));

bool DoorWordAt(long k) {
  const std::string word = CatalanAt(k);
  // A table the keys lie on or under, the piece of furniture: mesa before
  // the cursor, translated so already (damunt la taula hi ha les claus), or
  // taula after a preposition of place and its article (les claus són a
  // sobre de la taula: encima de la mesa), not what a key of data is put in
  // (afegeix la clau a la taula).
  if (k < 0 && host::InListLowered(zungen::PalabraEnLista(k), kTablesInSpanish)) return true;
  if (k > 2 && host::InList(word, kTables) && host::InList(CatalanAt(k - 1), kTableArticles)) {
    const long preposition = CatalanAt(k - 2) == "de" ? k - 3 : k - 2;
    if (host::InList(CatalanAt(preposition), kOnOrUnder)) return true;
    // So is the table the keys are at (les claus són a la taula: las llaves
    // están en la mesa).
    if (CatalanAt(k - 2) == "a" && host::InList(InfinitiveOf(CatalanAt(k - 3)), kBeingThere)) return true;
  }
  if (k == -1 && host::InListLowered(zungl.paldic(-1), kSpanishPossessives)) return true;
  if (k < 0 && word == "on") {
    const std::string before = zungen::Palabra(k - 1);
    if (before.empty() || before == "¿" || host::InList(before, zuntrad::kClauseEnds)) return true;
  }
  // A verb may carry its weak pronouns, after it (torna-li les claus) or
  // elided before it (no t'oblides les claus, m'he deixat les claus).
  const std::size_t elided = word.size() > 2 && word[1] == '\'' ? 2 : 0;
  const std::string verb =
      word.substr(elided, std::min(word.find_first_of("-'", elided + 1), word.size()) - elided);
  if (k < 0 && host::InList(InfinitiveOf(verb), kFindingVerbs)) {
    if (InfinitiveOf(verb) == "trobar" && host::InList(CatalanAt(k - 1), kPersonalAuxiliaries)) return true;
    const VerbReading spanish = SpanishVerb(host::LCase(zungen::PalabraEnLista(k)));
    if (spanish.verb && !spanish.persona.starts_with("IMP") && !host::IsNonFinitePerson(spanish.persona) &&
        kPersonsOfSpeech.find(spanish.persona.back()) != std::string_view::npos)
      return true;
  }
  // An article or a de elided onto the word is no part of it (sota l'estora, a l'armari).
  const std::string_view bare =
      word.starts_with("l'") || word.starts_with("d'") ? std::string_view(word).substr(2) : std::string_view(word);
  return host::InList(bare, kDoorWords) || host::InList(InfinitiveOf(verb), kDoorVerbs);
}

bool KeyDataWordAt(long k) {
  const std::string word = k < 0 ? zungen::PalabraOri(k) : zungen::Palabra(k);
  return host::InList(word, kKeyDataWords) || host::InListLowered(word, kKeyDataWords) ||
         word.starts_with("--") ||
         zuntrad::EndsFormatConversion(host::lspals.ipa + k);
}

// The sense of the word at the cursor that a word on its line `tells`, where
// none `keeps` the dictionary's, which the doubtful-word rule writes
// otherwise: `singular`, or `plural` where the word is `plural_written`.
bool SenseOnTheLine(bool (*keeps)(long), bool (*tells)(long), std::string_view plural_written,
                    std::string_view singular, std::string_view plural) {
  if (OnTheLine(keeps) || !OnTheLine(tells)) return TriRePalDu();
  WriteInCase(host::LCase(zungl.paldic(0)) == plural_written ? plural : singular, zungl.infcomplact.tipoletra);
  return SI;
}

// The Spanish forms of cap before a singular noun, which it writes in the
// gender of the Catalan noun's first reading: for clau the masculine nail
// (clavo), where the key, clave or llave, is feminine in Spanish too.
// The Catalan masculine determiners, before which clau is the nail: the
// key is feminine.
constexpr std::string_view kMasculineDeterminers[] = {"aquell", "aquells", "aquest", "aquests", "el", "els",
                                                      "es",     "quin",    "quins",  "un",      "uns"};
static_assert(std::ranges::is_sorted(kMasculineDeterminers));

struct NoneOrAny {
  std::string_view masculine, feminine;
};
constexpr NoneOrAny kNoneOrAny[] = {{"algún", "alguna"}, {"ningún", "ninguna"}};
static_assert(std::ranges::is_sorted(kNoneOrAny, {}, &NoneOrAny::masculine));

}  // namespace

bool TriReClau() {
  // A masculine determiner makes it the nail (un clau a la paret: un clavo
  // en la pared; els claus petits: los clavos pequeños).
  if (host::InList(CatalanAt(-1), kMasculineDeterminers)) {
    WriteInCase(host::EqualIgnoringCase(zungl.paldic(0), "claus") ? "clavos" : "clavo", zungl.infcomplact.tipoletra);
    return SI;
  }
  const bool wrote = SenseOnTheLine(KeyDataWordAt, DoorWordAt, "claus", "llave", "llaves");
  // The key after cap takes the feminine (no hi ha cap clau: no hay ninguna
  // clave), but where the doubtful words chose the nail.
  const std::string before = host::LCase(zungl.paldic(-1));
  const auto row = std::ranges::find(kNoneOrAny, std::string_view(before), &NoneOrAny::masculine);
  if (row != std::end(kNoneOrAny) && !host::LCase(zungen::PalabraEnLista(0)).starts_with("clavo"))
    RewriteBefore(-1, row->feminine);
  return wrote;
}

namespace {

// The Catalan words that set a camí in the country: the places it goes through
// and to, its turns, the going (as infinitives, which the verbs' forms are read
// back to), the horses ridden on it (els camins de cavalls), the castle it
// climbs to, the hand it turns off at (el camí de l'esquerra), the mud it is
// full of (el camí era ple de fang), the one who sees it (veig el camí), the
// park and garden it crosses (els camins del parc), how steep, narrow, stony or
// dangerous it is (el camí m'ha semblat perillós), the half of it gone (som a
// la meitat del camí), the way of a life or a journey one goes, loses, asks or
// takes wrong (el camí de la vida; vaig perdre el camí; ens vam equivocar de
// camí; el bon camí), and the past of the one telling it (pel camí vam parlar),
// which messages never write.  Not anar, whose forms make the past of other
// verbs (es van deixar), nor camp, a field of data too.
constexpr std::string_view kWayWords[] = {
    "arribar",  "baixar",   "bon",      "bosc",     "bosquet",  "caminar",   "carretera", "casa",      "castell",
    "cavall",   "cavalls",  "ciutat",   "costerut", "cotxe",    "córrer",    "drecera",   "dreta",     "equivocar",
    "ermita",   "escola",   "esquerra", "estació",  "estret",   "excursió",  "fang",      "feina",     "font",
    "jardí",    "junts",    "llarg",    "mar",      "masia",    "meitat",    "mig",       "muntanya",  "muntanyes",
    "parc",     "passejar", "pedregós", "perdre",   "perillós", "platja",    "poble",     "pobles",    "prat",
    "preguntar", "pujar",   "recórrer", "revolt",   "riera",    "riu",       "rius",      "sender",    "tomb",
    "travessar", "vaig",    "vall",     "vam",      "veig",     "viatge",    "vida"};
static_assert(std::ranges::is_sorted(kWayWords));

// The Catalan words that keep the path of a file on its line, and the
// route of a map or a navigator, the other ruta.
constexpr std::string_view kPathWords[] = {
    "absolut", "carpeta",  "carpetes", "directori", "directoris", "especificat", "existeix", "fitxer",   "fitxers",
    "gps",     "itinerari", "mapa",    "navegador", "nom",        "noms",        "relatiu",  "repositori", "ubicació",
    "vàlid",   "vàlids"};
static_assert(std::ranges::is_sorted(kPathWords));

bool WayWordAt(long k) { return WordOrInfinitiveAt(k, kWayWords, /*elided=*/true); }

// The tenses a story is told in, the simple past and the imperfect (la
// guineu la va veure des del camí: el zorro la vio desde el camino; el camí
// era estret), which the messages of a program, where camí is the path of
// a file, do not speak in.
constexpr std::string_view kTensesOfAStory[] = {"PII", "PPS"};
static_assert(std::ranges::is_sorted(kTensesOfAStory));
// The Catalan auxiliary of the periphrastic past, before its infinitive.
constexpr std::string_view kPastAuxiliary[] = {"va", "vaig", "vam", "van", "varen", "vas", "vau", "vàrem", "vàreu"};
static_assert(std::ranges::is_sorted(kPastAuxiliary));

bool OfAStory(const VerbReading& verb) {
  return verb.verb && verb.persona.size() >= 3 && host::InList(verb.persona.substr(0, 3), kTensesOfAStory);
}

// The word `k` places from the cursor is a verb in a tense of a story: a
// Spanish one before the cursor, a Catalan one after it, also the
// auxiliary of the periphrastic past before its infinitive (va veure).
bool StoryVerbAt(long k) {
  if (k < 0) return OfAStory(SpanishVerb(host::LCase(zungen::PalabraEnLista(k))));
  const std::string word = CatalanAt(k);
  if (host::InList(word, kPastAuxiliary))
    return !host::LineEndAfter(k) && CatalanVerb(CatalanAt(k + 1)).persona == host::VB_INF;
  return OfAStory(CatalanVerb(word));
}

// The present tense of a clause that speaks of a way one walks or there is
// (el camí és estret: el camino es estrecho; el camí puja), read from the
// Catalan words; hi haver's hi is the source word of hay (hi ha un sol camí:
// hay un solo camino).
constexpr std::string_view kPresentIndicative = "PRI";

bool PresentVerbAt(long k) {
  if (k < 0 && host::EqualIgnoringCase(zungen::PalabraEnLista(k), "hay")) return true;
  const VerbReading verb = CatalanVerb(CatalanAt(k));
  return verb.verb && verb.persona.starts_with(kPresentIndicative);
}

bool PathWordAt(long k) { return host::InList(CatalanAt(k), kPathWords) || DataWordAt(k); }

}  // namespace

namespace {

// "pel camí" closing its clause is on the way somewhere (menjaré alguna
// cosa pel camí: comeré algo por el camino); a path of data is named after
// it (pel camí donat).
bool OnTheWay() {
  if (CatalanAt(-1) != "pel" || !host::EqualIgnoringCase(zungl.paldic(0), "camí")) return false;
  const std::string next = zungen::Palabra(1);
  return next.empty() || next == "," || next == "." || next == ";" || next == "!" || next == "?";
}

}  // namespace

bool TriReBanda() {
  // The words before are Spanish already: de una, the elided d' written out.
  if (!host::LowersTo(zungen::Palabra(-1), "una") || !host::LowersTo(zungen::Palabra(-2), "de")) return TriRePalDu();
  const std::string before = zungen::Palabra(-3);
  if (!OpensSentenceAt(-2) && before != "," && before != ";") return TriRePalDu();
  if (OpensDe(host::LCase(zungl.paltext(1)))) return TriRePalDu();
  WriteInCase("parte", zungl.infcomplact.tipoletra);
  // Spanish orders it with por (D'una banda és car: Por una parte es caro).
  zungen::DamePalabra(-2);
  const int letter_case = zuncorr::VerMayuscula(zungen::Palabra(0));
  zungen::ModificaPalabra(zuncorr::PonMayuscula("por", letter_case), host::MODO_MODIFICAR);
  zungen::DamePalabra(2);
  zuncorr::CoInfCompl();
  return SI;
}

bool TriReCami() {
  if (OnTheWay() && !OnTheLine(PathWordAt)) {
    WriteInCase("camino", zungl.infcomplact.tipoletra);
    return SI;
  }
  if (!OnTheLine(PathWordAt) && (OnTheLine(StoryVerbAt) || OnTheLine(PresentVerbAt))) {
    WriteInCase(host::LowersTo(zungl.paldic(0), "camins") ? "caminos" : "camino", zungl.infcomplact.tipoletra);
    return SI;
  }
  return SenseOnTheLine(PathWordAt, WayWordAt, "camins", "camino", "caminos");
}

namespace {

// The Catalan words that make a cor the choir: its singing, its rehearsal
// and concerts, its singers and its director (as infinitives, which the
// verbs' forms are read back to: el cor canta; l'assaig del cor).
constexpr std::string_view kChoirWords[] = {
    "assaig", "assajar", "cantaires", "cantar", "cançons", "cançó", "concert", "concerts", "coral",
    "director", "directora", "orfeó", "solista", "veus"};
static_assert(std::ranges::is_sorted(kChoirWords));

// The Catalan words that keep the heart: its beat, its illnesses and the
// body around it, and the whole heart one does a thing with (el cor li
// batega; un atac de cor; canta amb tot el cor).
constexpr std::string_view kHeartWords[] = {"atac", "batec", "bategar", "infart", "malaltia", "metge", "pit",
                                            "sang", "tot"};
static_assert(std::ranges::is_sorted(kHeartWords));

bool ChoirWordAt(long k) { return WordOrInfinitiveAt(k, kChoirWords, /*elided=*/true); }

bool HeartWordAt(long k) { return WordOrInfinitiveAt(k, kHeartWords); }

}  // namespace

bool TriReCor() { return SenseOnTheLine(HeartWordAt, ChoirWordAt, "cors", "coro", "coros"); }

namespace {

// The Catalan masculine determiners and contractions of the article,
// after which corb is the crow, a noun (el corb: el cuervo; un corb negre;
// dels corbs), not the adjective of a curved thing after its noun (un camí
// corb: un camino curvo).
constexpr std::string_view kBeforeTheCrow[] = {"al",    "als",    "aquell", "aquells", "aquest", "aquests",
                                               "del",   "dels",   "el",     "els",     "es",     "pel",
                                               "pels",  "quin",   "quins",  "un",      "uns"};
static_assert(std::ranges::is_sorted(kBeforeTheCrow));

}  // namespace

bool TriReCorb() {
  if (!host::InList(CatalanAt(-1), kBeforeTheCrow) || host::LineEndAfter(-1)) return TriRePalDu();
  WriteInCase(host::EqualIgnoringCase(zungl.paldic(0), "corbs") ? "cuervos" : "cuervo", zungl.infcomplact.tipoletra);
  return SI;
}

namespace {

// The Catalan words that keep suport the soporte of a machine or a program:
// the technical support and the helpdesk (el servei de suport tècnic), the
// medium a thing is kept on (en suport paper; suport digital), the stand
// that holds a thing (el suport de paret de la pantalla; els suports del
// prestatge) and what a program
// supports, is built with or runs on (el suport per a IPv6 no ha estat
// compilat; activeu el suport de xarxa), as infinitives too.
constexpr std::string_view kMachineSupportWords[] = {
    "activar", "compatibilitat", "compilar", "connector", "controlador", "desactivar", "digital", "dispositiu",
    "dispositius", "físic", "habilitar", "informàtic", "magnètic", "maquinari", "moble", "monitor", "mòbil", "mòdul",
    "nucli", "pantalla", "paper", "paret", "plataforma", "prestatge", "prestatgeria", "prestatges", "programari",
    "protocol", "sistema", "tablet", "tauleta", "tècnic", "tècnica", "tècnics", "versió", "xarxa"};
static_assert(std::ranges::is_sorted(kMachineSupportWords));

// The word `k` places from the cursor keeps the soporte: one of those
// words, a word of data, or a name in capitals, an acronym (IPv6, USB).
bool MachineSupportWordAt(long k) {
  if (WordOrInfinitiveAt(k, kMachineSupportWords) || DataWordAt(k)) return true;
  const std::string word = k < 0 ? zungen::PalabraOri(k) : zungen::Palabra(k);
  return word.size() > 1 && std::ranges::count_if(word, [](char c) { return c >= 'A' && c <= 'Z'; }) > 1;
}

}  // namespace

bool TriReSuport() {
  if (OnTheLine(MachineSupportWordAt)) return TriRePalDu();
  WriteInCase(host::EqualIgnoringCase(zungl.paldic(0), "suports") ? "apoyos" : "apoyo", zungl.infcomplact.tipoletra);
  return SI;
}

namespace {

// The Catalan words of a shop, its goods and their delivery, which make a
// comanda the order of goods, el pedido (el client ha fet dues comandes a
// la botiga: dos pedidos), as infinitives too.
constexpr std::string_view kShopWords[] = {
    "botiga",    "botigues",  "carretó",   "cistella",   "client",      "clienta",     "clientes",  "clients",
    "comerç",    "compra",    "comprar",   "compres",    "domicili",    "enviament",   "enviaments", "enviar",
    "factura",   "factures",  "lliurament", "lliuraments", "lliurar",   "magatzem",    "pagament",  "pagar",
    "paquet",    "paquets",   "preu",      "preus",      "producte",    "productes",   "proveïdor", "proveïdors",
    "rebre",     "repartiment", "venda",   "vendes",     "vendre"};
static_assert(std::ranges::is_sorted(kShopWords));

bool ShopWordAt(long k) { return WordOrInfinitiveAt(k, kShopWords); }

// The Spanish feminine articles that the masculine pedido turns into their
// masculine (las órdenes: los pedidos).
struct ArticleOfGender {
  std::string_view feminine, masculine;
};
constexpr ArticleOfGender kFeminineToMasculine[] = {{"la", "el"}, {"las", "los"}, {"una", "un"}, {"unas", "unos"}};
static_assert(std::ranges::is_sorted(kFeminineToMasculine, {}, &ArticleOfGender::feminine));

}  // namespace

bool TriReComanda() {
  if (OnTheLine(MachineSupportWordAt) || !OnTheLine(ShopWordAt)) return NO;
  const int tipoletra = zungl.infcomplact.tipoletra;
  const std::string before = host::LCase(zungen::PalabraEnLista(-1));
  const auto row = std::ranges::lower_bound(kFeminineToMasculine, std::string_view(before), {},
                                            &ArticleOfGender::feminine);
  if (!host::LineEndAfter(-1) && row != std::end(kFeminineToMasculine) && row->feminine == before) {
    zungen::DamePalabra(-1);
    zuncorr::CoInfCompl();
    WriteInCase(row->masculine, zungl.infcomplact.tipoletra);
    zungen::DamePalabra(1);
    zuncorr::CoInfCompl();
  }
  WriteInCase(host::EqualIgnoringCase(zungl.paldic(0), "comandes") ? "pedidos" : "pedido", tipoletra);
  return SI;
}

namespace {

// The Catalan words that make a cargol the screw: the tightening and
// loosening of it (as infinitives, which the verbs' forms are read back
// to), its tools, nut and thread, the fixing with it and the furniture,
// boards and metal it holds fast (cal estrènyer els cargols: hay que
// apretar los tornillos; el cargol i la femella; falta un cargol a la
// cadira; fixeu el tauler amb els cargols), and the appliances and lids
// they hold and the mounting (traieu els cargols de transport de la
// rentadora: sacad los tornillos de transporte).
constexpr std::string_view kScrewWords[] = {
    "afluixar", "aparell", "armari", "bicicleta", "cadira", "cadires", "cargolar", "clau", "descargolar",
    "desmuntar", "estrènyer", "femella", "femelles", "fixar", "forat", "forats", "fusta", "metall", "moble",
    "muntar", "peces", "peça", "prestatge", "rentadora", "rosca", "tapa", "tauler", "tornavís", "transport",
    "volandera", "volanderes"};
static_assert(std::ranges::is_sorted(kScrewWords));

// The Catalan words that keep the snail: its cooking and eating, and the
// rain and the garden it comes out to (cargols a la llauna; els cargols
// surten quan plou).
constexpr std::string_view kSnailWords[] = {"allioli", "brasa", "cassola", "closca", "cuinar", "jardí", "llauna",
                                            "menjar", "ploure", "salsa"};
static_assert(std::ranges::is_sorted(kSnailWords));

bool ScrewWordAt(long k) { return WordOrInfinitiveAt(k, kScrewWords, /*elided=*/true); }

bool SnailWordAt(long k) { return WordOrInfinitiveAt(k, kSnailWords, /*elided=*/true); }

}  // namespace

bool TriReCargol() { return SenseOnTheLine(SnailWordAt, ScrewWordAt, "cargols", "tornillo", "tornillos"); }

namespace {

// The Catalan words of the things one tightens, whose estret is the
// participle of estrènyer, apretado (els cargols han d'estar ben estrets:
// deben estar bien apretados; la tapa ben estreta).
constexpr std::string_view kTightenedWords[] = {"cargol", "cargols", "femella", "femelles", "nus",  "nusos",
                                                "pern",   "perns",   "rosca",   "tap",      "tapa", "tapes",
                                                "taps"};
static_assert(std::ranges::is_sorted(kTightenedWords));

bool TightenedWordAt(long k) { return WordOrInfinitiveAt(k, kTightenedWords, /*elided=*/true); }

// The Catalan verbs after which estret says how a thing is left or stays
// (deixeu-los estrets; han de quedar estrets).
constexpr std::string_view kVerbsOfHowItStays[] = {"deixar", "estar", "quedar"};
static_assert(std::ranges::is_sorted(kVerbsOfHowItStays));

// The Catalan forms of estret and their Spanish forms of apretado.
struct Tightened {
  std::string_view catalan, spanish;
};
constexpr Tightened kTightened[] = {
    {"estret", "apretado"}, {"estreta", "apretada"}, {"estretes", "apretadas"}, {"estrets", "apretados"}};
static_assert(std::ranges::is_sorted(kTightened, {}, &Tightened::catalan));

}  // namespace

bool TriReEstret() {
  const std::string word = host::LCase(zungl.paldic(0));
  const auto form = std::ranges::lower_bound(kTightened, word, {}, &Tightened::catalan);
  if (form == std::end(kTightened) || form->catalan != word) return TriRePalDu();
  const std::string before = CatalanAt(-1);
  const bool how_it_stays = before == "ben" || WordOrInfinitiveAt(-1, kVerbsOfHowItStays, /*elided=*/true);
  if (!how_it_stays || !OnTheLine(TightenedWordAt)) return TriRePalDu();
  WriteInCase(form->spanish, zungl.infcomplact.tipoletra);
  return SI;
}

namespace {

// The Catalan words that make a baixada a fall or a way down, Spanish
// bajada: the temperatures, prices and figures that fall and the street,
// slope or summit one goes down (una baixada de les temperatures: una
// bajada de las temperaturas; la baixada dels preus; el carrer fa baixada;
// la baixada del cim, per l'altre vessant, fins al coll), and the words of
// a walk in the country, as camí's (de baixada, es va torçar el turmell: de
// bajada).
constexpr std::string_view kFallWords[] = {"atur",     "carrer",   "cim",     "coll",        "costa",        "costerut",
                                           "graus",    "impostos", "muntanya", "pendent",    "preu",         "preus",
                                           "pujada",   "refugi",   "temperatura", "temperatures", "turmell", "vall",
                                           "valls",    "vendes",   "vessant",  "vessants"};
static_assert(std::ranges::is_sorted(kFallWords));

bool FallWordAt(long k) { return WordOrInfinitiveAt(k, kFallWords, /*elided=*/true) || WayWordAt(k); }

// A word of data or a place where programs keep it (rule class "a4": el
// fitxer, el disc) keeps the download.
bool DownloadWordAt(long k) { return DataWordAt(k) || KeepsData(CatalanAt(k)); }

}  // namespace

bool TriReBaixada() { return SenseOnTheLine(DownloadWordAt, FallWordAt, "baixades", "bajada", "bajadas"); }

namespace {

// The Catalan words of the mountains that make a coll the pass between two
// of them, Spanish collado (s'arriba al coll, des d'on es veuen les dues
// valls: se llega al collado), and the words of the body or of a thing
// with a neck that keep the cuello (em fa mal el coll; el coll de la
// camisa, de l'ampolla).  The way or the route up to it tells the pass
// too (seguiu la ruta fins al coll: hasta el collado).
constexpr std::string_view kPassWords[] = {
    "baixada", "baixar", "camins", "camí",  "carena", "cim",    "cims",  "cresta", "excursió", "muntanya",
    "muntanyes", "pic",  "pics",   "pujada", "pujar", "refugi", "ruta",  "rutes",  "sender",   "serra",
    "vall",    "valls",  "vessant", "vessants"};
static_assert(std::ranges::is_sorted(kPassWords));
constexpr std::string_view kNeckWords[] = {"ampolla", "bufanda", "camisa",    "cap",     "espatlla", "espatlles",
                                           "esquena", "gerro",   "jersei",    "mal",     "meu",      "nostre",
                                           "samarreta", "seu",   "teu",       "vostre"};
static_assert(std::ranges::is_sorted(kNeckWords));

bool PassWordAt(long k) { return WordOrInfinitiveAt(k, kPassWords, /*elided=*/true); }
// The cap of the body, but not the end of a while or a place before de (al
// cap d'una hora s'arriba al coll: al cabo de una hora).
bool NeckWordAt(long k) {
  if (!WordOrInfinitiveAt(k, kNeckWords, /*elided=*/true)) return false;
  if (CatalanAt(k) != "cap") return true;
  const std::string next = CatalanAt(k + 1);
  return next != "de" && !next.starts_with("d'");
}

}  // namespace

bool TriReColl() { return SenseOnTheLine(NeckWordAt, PassWordAt, "colls", "collado", "collados"); }

namespace {

// The Catalan words that make a peix the living fish, Spanish pez: the
// waters and tanks it swims in, its swimming, fins and scales and the
// catching of it (as infinitives, which the verbs' forms are read back to:
// el peix nedava: el pez nadaba; l'aquari i el peix).
constexpr std::string_view kLivingFishWords[] = {"aleta", "aletes", "aquari", "aquaris", "escates", "estany",
                                                 "llac",  "nedar",  "peixera", "pescar", "riu",     "rius"};
static_assert(std::ranges::is_sorted(kLivingFishWords));

// The Catalan words that keep the fish one eats, the dictionary's pescado:
// its cooking, the meals, the market and the fishmonger's, and fresh or
// frozen (compra peix fresc al mercat: compra pescado fresco).
constexpr std::string_view kFishEatenWords[] = {
    "blau",   "blaus",  "congelat", "congelats", "coure",      "cuinar", "dinar", "forn",    "fregir", "fresc",
    "frescos", "graellada", "menjar", "mercat", "peixateria", "planxa", "plat",  "recepta", "sopar"};
static_assert(std::ranges::is_sorted(kFishEatenWords));

bool LivingFishWordAt(long k) { return WordOrInfinitiveAt(k, kLivingFishWords, /*elided=*/true); }

bool FishEatenWordAt(long k) { return WordOrInfinitiveAt(k, kFishEatenWords, /*elided=*/true); }

}  // namespace

bool TriRePeix() {
  // Fish counted are living ones (al riu hi ha molts peixos: en el río hay
  // muchos peces); the fish one eats is seldom counted.
  const bool plural = host::EqualIgnoringCase(zungl.paldic(0), "peixos");
  if (OnTheLine(FishEatenWordAt) || (!plural && !OnTheLine(LivingFishWordAt))) return TriRePalDu();
  WriteInCase(plural ? "peces" : "pez", zungl.infcomplact.tipoletra);
  return SI;
}

namespace {

// The Catalan words that make a femella the nut, besides those of the
// screw: the screw and the bolt it goes on (estrenyeu la femella amb la
// clau: apretad la tuerca con la llave; el cargol i la femella).
constexpr std::string_view kNutWords[] = {"cargol", "cargols", "vis", "visos"};
static_assert(std::ranges::is_sorted(kNutWords));

// The Catalan words that keep the female of an animal: the animals, their
// males, young and eggs (la femella del gat; el mascle i la femella).
constexpr std::string_view kFemaleAnimalWords[] = {"animal", "animals", "au", "aus", "cadells", "cria",
                                                   "cries", "espècie", "gat", "gos", "mascle", "mascles",
                                                   "ocell", "ous", "parir", "pondre"};
static_assert(std::ranges::is_sorted(kFemaleAnimalWords));

bool NutWordAt(long k) { return ScrewWordAt(k) || WordOrInfinitiveAt(k, kNutWords, /*elided=*/true); }

bool FemaleAnimalWordAt(long k) { return WordOrInfinitiveAt(k, kFemaleAnimalWords, /*elided=*/true); }

}  // namespace

bool TriReFemella() { return SenseOnTheLine(FemaleAnimalWordAt, NutWordAt, "femelles", "tuerca", "tuercas"); }

namespace {

// The Catalan words that make a rovell the yolk of an egg: the egg, its
// white, and what a recipe beats or mixes it with (separeu els rovells de
// les clares: separad las yemas de las claras; bateu els rovells amb el
// sucre), and the stirring that adds them to a dish without lumps (hi afegiu
// els rovells i ho remeneu perquè no es formin grumolls: añadís las yemas),
// the verbs as infinitives, which the verbs' forms are read back to.
constexpr std::string_view kYolkWords[] = {"afegir", "barrejar", "batre",    "bol",    "clara",  "clares",
                                           "crema",  "farina",   "grumolls", "llet",   "muntar", "ou",
                                           "ous",    "remenar",  "sucre"};
static_assert(std::ranges::is_sorted(kYolkWords));

// The Catalan words that keep the rust: the iron and metal it eats and
// what is rusted (el rovell de la reixa; el ferro ple de rovell).
constexpr std::string_view kRustWords[] = {"cadena", "ferro", "metall", "oxidar", "reixa", "rovellar"};
static_assert(std::ranges::is_sorted(kRustWords));

bool YolkWordAt(long k) { return WordOrInfinitiveAt(k, kYolkWords, /*elided=*/true); }

bool RustWordAt(long k) { return WordOrInfinitiveAt(k, kRustWords, /*elided=*/true); }

}  // namespace

bool TriReRovell() { return SenseOnTheLine(RustWordAt, YolkWordAt, "rovells", "yema", "yemas"); }

namespace {

// The Catalan words that make guix the plaster of a broken limb or of a
// wall (porta guix al braç: lleva yeso en el brazo; una paret de guix), as
// words or infinitives; those that keep the chalk of a blackboard.
constexpr std::string_view kPlasterWords[] = {"braç", "cama", "canell", "dit", "escaiola", "fractura", "hospital",
                                              "maó", "metge", "paret", "peu", "sostre", "trencar", "turmell"};
static_assert(std::ranges::is_sorted(kPlasterWords));
constexpr std::string_view kChalkWords[] = {"dibuixar", "escriure", "mestra", "mestre", "pissarra", "pissarres"};
static_assert(std::ranges::is_sorted(kChalkWords));

bool PlasterWordAt(long k) { return WordOrInfinitiveAt(k, kPlasterWords, /*elided=*/true); }

bool ChalkWordAt(long k) { return WordOrInfinitiveAt(k, kChalkWords, /*elided=*/true); }

}  // namespace

bool TriReGuix() { return SenseOnTheLine(ChalkWordAt, PlasterWordAt, "guixos", "yeso", "yesos"); }

namespace {

// The Catalan words that make taulell the Valencian tile, azulejo: where
// tiles are made, laid and seen (una fàbrica de taulells; les parets del
// bany de taulells; enrajolar amb taulells), as words or infinitives; those
// that keep the counter, mostrador, of a shop, a bar or an office (la
// cambrera és al taulell del bar; el taulell d'informació).
constexpr std::string_view kTileWords[] = {"bany",    "banys",  "ceràmica", "col·locar", "enrajolar", "fàbrica",
                                           "fàbriques", "paret", "parets",   "paviment",  "rajola",    "rajoles"};
static_assert(std::ranges::is_sorted(kTileWords));
constexpr std::string_view kCounterWords[] = {"bar",      "botiga",    "cafeteria", "caixa",     "cambrer",
                                              "cambrera", "client",    "clienta",   "clients",   "farmàcia",
                                              "informació", "recepció", "servir"};
static_assert(std::ranges::is_sorted(kCounterWords));

bool TileWordAt(long k) { return WordOrInfinitiveAt(k, kTileWords, /*elided=*/true); }

bool CounterWordAt(long k) { return WordOrInfinitiveAt(k, kCounterWords, /*elided=*/true); }

}  // namespace

bool TriReTaulell() { return SenseOnTheLine(CounterWordAt, TileWordAt, "taulells", "azulejo", "azulejos"); }

namespace {

// The Catalan words that make a parada the stall of a fair or a market,
// Spanish puesto: the fair and the market, what is sold there and those who
// sell it (la fira tindrà més parades que mai: más puestos; hi havia parades
// de roba: puestos de ropa), as words or infinitives; those that keep the
// stop of a bus or a train, and the stop of the heart (parada cardíaca).
constexpr std::string_view kStallWords[] = {"artesania", "fira",      "firaires", "fires",   "flors",
                                            "fruita",    "llibres",   "mercadet", "mercat",  "mercats",
                                            "paradista", "paradistes", "roba",    "vendre",  "venedor",
                                            "venedors",  "verdura",   "verdures"};
static_assert(std::ranges::is_sorted(kStallWords));
// fer of a stop made on the way (vam fer una parada per menjar).
constexpr std::string_view kStopWords[] = {"autobusos", "autobús", "baixar", "bus",   "cardíaca", "estació",
                                           "fer",       "línia",   "metro",  "pujar", "taxi",     "tramvia",
                                           "tren",      "trens"};
static_assert(std::ranges::is_sorted(kStopWords));


bool StallWordAt(long k) { return WordOrInfinitiveAt(k, kStallWords, /*elided=*/true); }

bool StopWordAt(long k) { return WordOrInfinitiveAt(k, kStopWords, /*elided=*/true); }

}  // namespace

bool TriReParada() {
  const bool plural = host::EqualIgnoringCase(zungl.paldic(0), "parades");
  // After taula it is the table laid for a meal (tenia la taula parada:
  // tenía la mesa puesta); after another noun parar's participle.
  if (!host::LineEndAfter(-1) && host::InListLowered(zungen::PalabraOri(-1), kTables)) {
    WriteInCase(plural ? "puestas" : "puesta", zungl.infcomplact.tipoletra);
    return SI;
  }
  if (const int before = CatalanWord(-1).part & 255; before == host::PART_SUBS || before == host::PART_SUBSADJ)
    return TriRePalDu();
  return SenseOnTheLine(StopWordAt, StallWordAt, "parades", "puesto", "puestos");
}

namespace {

// The Catalan words that make an escudella the dish: what goes into it and
// the pot it is cooked in, the meals it is eaten at and the feast it is
// eaten for, the cooking (as infinitives, which the verbs' forms are read
// back to); and those that keep the bowl: what one drinks from it or fills
// it with, its washing or breaking.
constexpr std::string_view kDishWords[] = {"brou",  "carn",  "cigrons", "coure",   "cuinar", "dinar", "galets",
                                           "menjar", "nadal", "olla",    "pilota",  "pilotes", "recepta"};
static_assert(std::ranges::is_sorted(kDishWords));
constexpr std::string_view kBowlWords[] = {"beure", "llet", "omplir", "rentar", "sopa", "trencar", "vaixella"};
static_assert(std::ranges::is_sorted(kBowlWords));

bool DishWordAt(long k) { return WordOrInfinitiveAt(k, kDishWords, /*elided=*/true); }

bool BowlWordAt(long k) { return WordOrInfinitiveAt(k, kBowlWords, /*elided=*/true); }

}  // namespace

bool TriReEscudella() { return SenseOnTheLine(BowlWordAt, DishWordAt, "escudelles", "escudella", "escudellas"); }

namespace {

// The Catalan foods and materials a tros is cut or broken off (un tros de
// pa: un trozo de pan; un tros de fusta: un trozo de madera), after which
// tros is trozo, not the fragmento of a file or a patch.
constexpr std::string_view kPieceOfWords[] = {
    "carn",  "cartró", "coca",  "corda",  "fil",    "formatge", "fusta",   "llonganissa", "meló",    "metall",
    "pa",    "paper",  "pastís", "pedra", "pernil", "pizza",    "plàstic", "pollastre",   "roba",    "síndria",
    "tela",  "truita", "vidre", "xocolata"};
static_assert(std::ranges::is_sorted(kPieceOfWords));

}  // namespace

namespace {

// The Catalan verbs that give or take turns (donar voltes: dar vueltas; fer
// voltes: dar vueltas; the Valencian pegar voltes).
constexpr std::string_view kTurningVerbs[] = {"donar", "fer", "pegar"};
static_assert(std::ranges::is_sorted(kTurningVerbs));
// The Catalan weak pronouns, alone or in a group, that stand before a verb
// and its auxiliaries without naming its object (hi, li, the reflexives).
constexpr std::string_view kNoObjectPronouns[] = {"em", "ens", "es", "et", "hi", "li", "m'", "m'hi", "s'",
                                                  "s'hi", "t'", "t'hi", "us"};
static_assert(std::ranges::is_sorted(kNoObjectPronouns));
// The Catalan weak pronouns of an object, and the ends of a group that
// holds one (m'ho, t'ho, li'l, li'n, -ho, -lo, -les, -ne).
constexpr std::string_view kObjectPronouns[] = {"el", "els", "en", "ho", "l'", "la", "les", "n'"};
static_assert(std::ranges::is_sorted(kObjectPronouns));
constexpr std::string_view kObjectEnds[] = {"'ho", "'l", "'ls", "'n", "-ho", "-la", "-les", "-lo", "-los", "-ne"};
static_assert(std::ranges::is_sorted(kObjectEnds));
// How many words before the verb its pronouns and auxiliaries are looked
// over.
constexpr long kBeforeTheVerbReach = 3;

// An object pronoun may be elided against the auxiliary too (l'he fet).
bool HoldsObject(std::string_view group) {
  if (group.starts_with("l'") || group.starts_with("n'")) return true;
  return std::ranges::any_of(kObjectEnds,
                             [&](std::string_view end) { return group.find(end) != std::string_view::npos; });
}

// The quantities and counts that stand between the verb and voltes.
constexpr std::string_view kCountsOfTurns[] = {"dues", "mil", "moltes", "més", "poques", "quantes", "tantes", "tres"};
static_assert(std::ranges::is_sorted(kCountsOfTurns));

}  // namespace

bool GivesTurnsAt(long verb_at) {
  const std::string verb = CatalanAt(verb_at);
  if (HoldsObject(verb)) return false;
  for (long k = verb_at - 1; k >= verb_at - kBeforeTheVerbReach; --k) {
    const std::string word = CatalanAt(k);
    if (word.empty() || host::LineEndAfter(k)) return true;
    if (host::InList(word, kObjectPronouns) || HoldsObject(word)) return false;
    if (host::InList(word, kNoObjectPronouns) || word == "no") continue;
    // The auxiliaries of the perfect and of the periphrastic past.
    const std::string auxiliary = InfinitiveOf(word);
    if (auxiliary != "haver" && auxiliary != "anar") return true;
  }
  return true;
}

bool TriReVoltes() {
  if (!host::EqualIgnoringCase(zungl.paldic(0), "voltes")) return NO;
  long verb_at = -1;
  // A count or a quantity between (moltes voltes, unes quantes voltes).
  if (host::InList(CatalanAt(verb_at), kCountsOfTurns) || host::IsNumeric(CatalanAt(verb_at))) --verb_at;
  if (CatalanAt(verb_at) == "unes") --verb_at;
  if (host::LineEndAfter(verb_at)) return NO;
  std::string verb = CatalanAt(verb_at);
  verb.erase(std::min(verb.find_first_of("-'", 1), verb.size()));
  if (!host::InList(InfinitiveOf(verb), kTurningVerbs) || !GivesTurnsAt(verb_at)) return NO;
  WriteInCase("vueltas", zungl.infcomplact.tipoletra);
  return SI;
}

bool TriReTros() {
  if (host::LineEndAfter(0) || CatalanAt(1) != "de" || host::LineEndAfter(1) ||
      !host::InList(CatalanAt(2), kPieceOfWords))
    return NO;
  WriteInCase(host::EqualIgnoringCase(zungl.paldic(0), "trossos") ? "trozos" : "trozo", zungl.infcomplact.tipoletra);
  return SI;
}

namespace {

// The Catalan words that make fem the rubbish of a house, basura: taking it
// out or down, throwing it away, and what holds or collects it (traure el
// fem; la bossa del fem; el camió del fem), as words or infinitives; those
// that keep the dung, estiércol, of a stable, a field or animals.
constexpr std::string_view kRubbishWords[] = {"baixar",      "bossa",  "bosses",  "camió", "contenidor",
                                              "contenidors", "cubell", "llençar", "poal",  "reciclar",
                                              "recollida",   "tirar",  "traure",  "treure"};
static_assert(std::ranges::is_sorted(kRubbishWords));
constexpr std::string_view kDungWords[] = {"adob",    "adobar", "animals", "camp",   "camps", "cavall", "cavalls",
                                           "corral",  "estable", "gallines", "hort", "horts", "quadra", "vaca",
                                           "vaques"};
static_assert(std::ranges::is_sorted(kDungWords));

bool RubbishWordAt(long k) { return WordOrInfinitiveAt(k, kRubbishWords, /*elided=*/true); }

bool DungWordAt(long k) { return WordOrInfinitiveAt(k, kDungWords, /*elided=*/true); }

// The Spanish masculine singular determiners before fem, and the feminine
// each turns into before basura.
struct BeforeBasura {
  std::string_view masculine, feminine;
};
constexpr BeforeBasura kBeforeBasura[] = {{"al", "a la"}, {"aquel", "aquella"}, {"del", "de la"}, {"el", "la"},
                                          {"ese", "esa"}, {"este", "esta"},     {"un", "una"}};
static_assert(std::ranges::is_sorted(kBeforeBasura, {}, &BeforeBasura::masculine));

// fem with no determiner, right after a verb or a preposition (no deixeu
// fem al carrer; una bossa de fem), whose Spanish noun takes none either.
bool BareFem() {
  if (host::LineEndAfter(-1)) return false;
  const std::string word = host::LCase(zungen::PalabraOri(-1));
  return CatalanVerb(word).verb || (zuntrad::TrPart(word, 0).part & 255) == host::PART_PREP;
}

}  // namespace

bool TriReFem() {
  if (!host::EqualIgnoringCase(zungl.paldic(0), "fem")) return TriRePalDu();
  const std::string before = host::LCase(zungl.paldic(-1));
  const auto row = std::ranges::lower_bound(kBeforeBasura, std::string_view(before), {}, &BeforeBasura::masculine);
  const bool article = row != std::end(kBeforeBasura) && row->masculine == before;
  // Valencian says fem for the rubbish without an article too (que no
  // deixen fem a la vora: que no dejen basura).
  if (!article && (zungl.modalitat != "v" || !BareFem())) return TriRePalDu();
  if (OnTheLine(DungWordAt) || (zungl.modalitat != "v" && !OnTheLine(RubbishWordAt))) return TriRePalDu();
  WriteInCase("basura", zungl.infcomplact.tipoletra);
  if (article) RewriteBefore(-1, row->feminine);
  return SI;
}

namespace {

// The Catalan words of a football match that make a passada the ball passed
// to a player: the players it goes to, the ball, the goal and the shot.
constexpr std::string_view kFootballWords[] = {"davanter", "davanters", "futbol",     "futbolista", "gol",
                                               "gols",     "jugador",   "jugadors",   "migcampista", "pilota",
                                               "porter",   "porteria",  "xut"};
static_assert(std::ranges::is_sorted(kFootballWords));

// The Spanish feminine determiners before pasada and the masculine ones pase
// takes in their place (una passada: un pase; la passada: el pase).
struct FormsOfPase {
  std::string_view feminine, masculine;
};
constexpr FormsOfPase kDeterminersOfPase[] = {
    {"aquella", "aquel"}, {"aquellas", "aquellos"}, {"esa", "ese"},   {"esas", "esos"},   {"esta", "este"},
    {"estas", "estos"},   {"la", "el"},             {"las", "los"},   {"otra", "otro"},   {"otras", "otros"},
    {"primera", "primer"}, {"una", "un"},           {"unas", "unos"}};
static_assert(std::ranges::is_sorted(kDeterminersOfPase, {}, &FormsOfPase::feminine));

// The Spanish feminine adjectives that grade a pass before it, and their
// masculine before pase; gran, of both genders, keeps its form.
constexpr FormsOfPase kAdjectivesOfPase[] = {
    {"buena", "buen"}, {"buenas", "buenos"}, {"gran", "gran"}, {"mala", "mal"}, {"malas", "malos"}};
static_assert(std::ranges::is_sorted(kAdjectivesOfPase, {}, &FormsOfPase::feminine));

// The row of `table` whose feminine the Spanish word `k` places from the
// cursor is, nullptr when none is.
const FormsOfPase* MasculineOfPase(std::span<const FormsOfPase> table, long k) {
  const std::string word = host::LCase(zungl.paldic(k));
  const auto row = std::ranges::lower_bound(table, word, {}, &FormsOfPase::feminine);
  return row != table.end() && row->feminine == word ? &*row : nullptr;
}

bool FootballWordAt(long k) { return host::InList(CatalanAt(k), kFootballWords); }

}  // namespace

bool TriRePassada() {
  // An adjective of how good it was may stand between (una bona passada: un
  // buen pase), turned masculine as the determiner is.
  const FormsOfPase* adjective = MasculineOfPase(kAdjectivesOfPase, -1);
  const long at = adjective ? -2 : -1;
  const FormsOfPase* determiner = MasculineOfPase(kDeterminersOfPase, at);
  if (!determiner || !OnTheLine(FootballWordAt)) return TriRePalDu();
  const int tipoletra = zungl.infcomplact.tipoletra;
  RewriteBefore(at, determiner->masculine);
  if (adjective) RewriteBefore(-1, adjective->masculine);
  WriteInCase(host::EqualIgnoringCase(zungl.paldic(0), "passades") ? "pases" : "pase", tipoletra);
  return SI;
}

namespace {

// The Catalan nouns of an amount of money, a weight or a force, after which
// net and brut are what is left or what is counted whole (el sou net: el
// sueldo neto; el pes brut: el peso bruto; la força bruta: la fuerza
// bruta), not clean and dirty.
constexpr std::string_view kAmounts[] = {"benefici", "beneficis", "forces",    "força", "guany",  "guanys",
                                         "import",   "imports",   "ingressos", "pes",   "preu",   "preus",
                                         "producte", "salari",    "salaris",   "sou",   "sous"};
static_assert(std::ranges::is_sorted(kAmounts));
// The adjective between an amount and net or brut (el producte interior
// brut: el producto interior bruto).
constexpr std::string_view kInterior = "interior";
// força is also the adverb of degree (és força brut: es bastante sucio): the
// noun stands after an article or a preposition (la força bruta, amb força
// bruta, per força bruta).
constexpr std::string_view kForces[] = {"forces", "força"};
static_assert(std::ranges::is_sorted(kForces));
constexpr std::string_view kBeforeForce[] = {"a", "amb", "de", "la", "les", "per", "sense", "una"};
static_assert(std::ranges::is_sorted(kBeforeForce));

// The Spanish forms of neto and bruto, by the inflection of the noun they
// follow: masculine and feminine, singular and plural.
struct AmountAdjective {
  std::string_view catalan, ms, fs, mp, fp;
};
constexpr AmountAdjective kAmountAdjectives[] = {
    {"brut", "bruto", "bruta", "brutos", "brutas"},
    {"net", "neto", "neta", "netos", "netas"},
};

// The grandchild for each form of net.
struct Grandchild {
  std::string_view catalan, spanish;
};
constexpr Grandchild kGrandchildren[] = {{"net", "nieto"}, {"neta", "nieta"}, {"netes", "nietas"}, {"nets", "nietos"}};
static_assert(std::ranges::is_sorted(kGrandchildren, {}, &Grandchild::catalan));

// The Catalan articles and contractions, and the numerals, before net as a
// noun, the head of its phrase (els nets: los nietos; tinc tres nets: tengo
// tres nietos); not the words of degree (és molt net: es muy limpio).
constexpr std::string_view kBeforeGrandchild[] = {"al",   "als",    "cinc", "del", "dels",  "deu", "dos",
                                                  "dues", "el",     "els",  "la",  "les",   "nou", "pel",
                                                  "pels", "quatre", "set",  "sis", "tres",  "un",  "una",
                                                  "unes", "uns",    "vuit"};
static_assert(std::ranges::is_sorted(kBeforeGrandchild));
// The kin that net is named with (els avis i els nets, fills i nets).
constexpr std::string_view kKin[] = {"avi", "avis", "besnets", "fill", "filla", "filles", "fills", "àvia", "àvies"};
static_assert(std::ranges::is_sorted(kKin));

// The Catalan word `k` places from the cursor, in small letters.
std::string SourceAt(long k) { return host::LCase(zungen::PalabraOri(k)); }

// net at the cursor is the grandchild: after an article or a numeral with
// no noun after it, or joined by i or o to a word of kin, with its article
// or without (els avis i els nets; fills i nets).
bool GrandchildHere() {
  const auto either = [](long k) { return SourceAt(k) == "i" || SourceAt(k) == "o"; };
  long before = -1;
  if (host::InList(SourceAt(before), kBeforeGrandchild)) --before;
  if (either(before) && host::InList(SourceAt(before - 1), kKin)) return true;
  const long kin = host::InList(SourceAt(2), kBeforeGrandchild) ? 3 : 2;
  if (either(1) && host::InList(SourceAt(kin), kKin)) return true;
  if (!host::InList(SourceAt(-1), kBeforeGrandchild)) return false;
  const std::string next = SourceAt(1);
  return next.empty() || (CatalanClass(next) & 255) != host::PART_SUBS;
}

}  // namespace

bool TriReNetBrut() {
  const std::string word = host::LCase(zungl.paldic(0));
  // After a possessive (el meu net: mi nieto; les seves netes: sus nietas),
  // or as a noun after its article, or named with other kin.
  if (host::InListLowered(zungen::PalabraOri(-1), zuncorr::kPosesivos) || GrandchildHere()) {
    const auto grandchild = std::ranges::lower_bound(kGrandchildren, std::string_view(word), {}, &Grandchild::catalan);
    if (grandchild != std::end(kGrandchildren) && grandchild->catalan == word) {
      WriteInCase(grandchild->spanish, zungl.infcomplact.tipoletra);
      return SI;
    }
  }
  const auto row = std::ranges::find_if(kAmountAdjectives, [&](const AmountAdjective& a) {
    return word.starts_with(a.catalan);
  });
  if (row == std::end(kAmountAdjectives)) return TriRePalDu();
  // The amount stands before the adjective, or before a form of ser that
  // makes it its predicate (el sou és net: el sueldo es neto); sou, the
  // wage, spells a form of ser too.
  long noun = -1;
  if (!host::InList(CatalanAt(-1), kAmounts) &&
      (CatalanAt(-1) == kInterior || host::InList(InfinitiveOf(CatalanAt(-1)), kCatalanSer)))
    noun = -2;
  if (!host::InListLowered(zungen::PalabraOri(noun), kAmounts)) return TriRePalDu();
  if (host::InList(CatalanAt(noun), kForces) && !host::InList(CatalanAt(noun - 1), kBeforeForce)) return TriRePalDu();
  // Spanish says what an amount is with ser, where the adjective of clean
  // read the copula as estar (el sou era net: el sueldo era neto).
  if (noun == -2) {
    const VerbReading spanish = SpanishVerb(host::LCase(zungl.paldic(-1)));
    if (spanish.verb && spanish.infinitive == "estar") {
      const std::string ser = TriDamePersVb("ser", spanish.persona);
      if (!ser.empty()) RewriteBefore(-1, ser);
    }
  }
  // The Spanish noun before decides the gender (el guany net: la ganancia neta).
  const int flexio = zuntrad::TrPartVal(zungl.paldic(noun), 0).flexio;
  const bool feminine = flexio == host::FLX_FSIN || flexio == host::FLX_FPLU || flexio == host::FLX_FPLUALT;
  const bool plural = flexio >= host::FLX_MPLU;
  WriteInCase(plural ? (feminine ? row->fp : row->mp) : (feminine ? row->fs : row->ms), zungl.infcomplact.tipoletra);
  return SI;
}

namespace {

// The Catalan word `k` places before the cursor opens the noun phrase of a
// noun after it: a determiner, an article, a contraction or a possessive.
bool OpensNounPhrase(long k) {
  const std::string word = host::LCase(zungen::PalabraOri(k));
  if (word.empty()) return false;
  const int part = CatalanClass(word);
  return IsDeterminer(part) || (part & 255) == host::PART_CONTR || host::InList(word, zuncorr::kPosesivos);
}

// The words before pla that make it the shot of a film (en primer pla), and
// the words of degree, which the dictionary holds as determiners of
// quantity, that grade the adjective (és molt pla: es muy plano).
constexpr std::string_view kBeforeAdjectiveOrShot[] = {"bastant", "força", "gran",  "massa",   "molt",
                                                       "més",     "pla",   "poc",   "primer",  "primers",
                                                       "prou",    "segon", "tan"};
static_assert(std::ranges::is_sorted(kBeforeAdjectiveOrShot));

}  // namespace

bool TriRePla() {
  const std::string before = host::LCase(zungen::PalabraOri(-1));
  if (host::InList(before, kBeforeAdjectiveOrShot)) return TriRePalDu();
  const bool noun = OpensNounPhrase(-1) ||
                    ((CatalanClass(before) & 255) == host::PART_ADJ && OpensNounPhrase(-2));
  if (!noun) return TriRePalDu();
  WriteInCase(host::EqualIgnoringCase(zungl.paldic(0), "plans") ? "planes" : "plan", zungl.infcomplact.tipoletra);
  return SI;
}

namespace {

// The Catalan words that make an escala the stairs of a building: its
// steps, landings and floors, the lift beside it, the going up, down or
// sitting on it (as infinitives, which the verbs' forms are read back to),
// the footsteps heard on it, the stairs of a fire or moving ones, and its
// door, its light and the hall it opens on (vam pujar l'escala fins al tercer
// pis; vaig sentir passos a l'escala; l'escala d'incendis; l'escala mecànica;
// la porta de l'escala; el llum de l'escala; ni al vestíbul ni a l'escala).
constexpr std::string_view kStairWords[] = {
    "ascensor", "asseure", "baixada",   "baixar",   "barana",   "cargol",   "casa",     "caure",    "edifici",
    "emergència", "entresòl", "esglaons", "esglaó",  "graons",   "graó",     "incendis", "llum",     "mecànica",
    "mecàniques", "passos", "pis",      "pisos",    "planta",   "porta",    "portal",   "porter",   "pujada",
    "pujar",    "replà",   "seure",     "soterrani", "terrat",  "vestíbul", "veí",      "veïns"};
static_assert(std::ranges::is_sorted(kStairWords));

// The Catalan words that keep the scale, of sizes, colours and values (el
// factor d'escala; l'escala de grisos; a gran escala).
constexpr std::string_view kScaleWords[] = {
    "Richter", "colors", "factor",  "gran",   "gris",   "grisos",      "imatge", "lineal",
    "lliscador", "logarítmica", "mapa", "mapes", "mesura", "mida", "musical", "nivell", "nivells",
    "percentatge", "petita", "salari", "salarial", "temperatura", "valor", "valors", "zoom", "àmplia"};
static_assert(std::ranges::is_sorted(kScaleWords));

// An elided article or de written against the word is no part of it
// (d'incendis, l'edifici), nor are the weak pronouns joined to a verb
// (baixeu-les: baixar).
bool StairWordAt(long k) {
  std::string word = CatalanAt(k);
  if (word.size() > 2 && word[1] == '\'') word.erase(0, 2);
  if (const std::size_t hyphen = word.find('-'); hyphen != std::string::npos && hyphen > 0) word.resize(hyphen);
  return host::InList(word, kStairWords) || host::InList(InfinitiveOf(word), kStairWords);
}

bool ScaleWordAt(long k) { return host::InList(CatalanAt(k), kScaleWords) || DataWordAt(k); }

}  // namespace

bool TriReEscala() { return SenseOnTheLine(ScaleWordAt, StairWordAt, "escales", "escalera", "escaleras"); }

bool StairsAt(long k) {
  std::string word = CatalanAt(k);
  if (word.size() > 2 && word[1] == '\'') word.erase(0, 2);
  return (word == "escala" || word == "escales") && !OnTheLine(ScaleWordAt) && OnTheLine(StairWordAt);
}

bool TriReDeus() {
  if (CatalanVerb(host::LCase(zungl.paldic(1))).persona != "INF") return TriRePalDu();
  TradMeci(host::VBMissingArgument, true);
  return SI;
}

bool TriReCent() {
  const std::string next = host::LCase(zungen::PalabraEnLista(1));
  const std::string first = next.substr(0, next.find('-'));
  if (!host::InList(first, kCatalanCardinalsUnderAHundred)) return TriRePalDu();
  WriteInCase("ciento", zungl.infcomplact.tipoletra);
  return SI;
}

namespace {

// The Spanish words before de that a birthday is had with (una festa
// d'aniversari: una fiesta de cumpleaños; el pastís d'aniversari).
constexpr std::string_view kBirthdayThings[] = {"fiesta", "fiestas", "pastel", "pasteles", "regalo", "regalos",
                                                "tarjeta", "tarta", "tartas", "vela", "velas"};
static_assert(std::ranges::is_sorted(kBirthdayThings));

// The Catalan nouns after de that keep the anniversary of a couple (el
// nostre aniversari de casament: nuestro aniversario de boda).
constexpr std::string_view kCoupleWords[] = {"boda", "casament", "noces", "parella"};
static_assert(std::ranges::is_sorted(kCoupleWords));

// How many determiners and possessives may open the noun phrase after de
// (de la meva filla).
constexpr long kDeterminersOfTheOne = 2;

// The Catalan words after the cursor are de and a person: a noun of a
// person or a first name, after determiners, possessives or the personal
// article (l'aniversari de la meva filla, d'en Pau, de la Maria, del pare).
bool OfAPersonAfter() {
  const std::string de = host::LCase(zungen::PalabraEnLista(1));
  if (de != "de" && de != "del" && de != "dels" && de != "d'en") return false;
  long k = 2;
  for (; k < 2 + kDeterminersOfTheOne; ++k) {
    const std::string word = host::LCase(zungen::PalabraEnLista(k));
    if (word != "en" && word != "na" && !IsDeterminer(zuntrad::TrPart(word, 0).part) &&
        !std::ranges::binary_search(zuncorr::kPosesivos, word))
      break;
  }
  // A first name with its capital is a person whatever common noun it
  // spells too (de la Maria; d'en Pau, pau being peace), also with its
  // article elided onto it (de l'Anna).
  std::string name(zungen::PalabraEnLista(k));
  if (host::LCase(name).starts_with("l'")) name.erase(0, 2);
  if (CapitalisedFirstName(name)) return true;
  const int part = CatalanWordAt(k).part;
  const int person = part & (255 | (host::PART_SUBSPERS & ~255));
  return person == host::PART_SUBSPERS || person == host::PART_SADJPERS || (part & 255) == host::PART_NOMPR;
}

}  // namespace

bool TriReAniversari() {
  const std::string before = host::LCase(zungl.paldic(-1));
  const std::string next = host::LCase(zungen::PalabraEnLista(1));
  if ((next == "de" || next == "del") && host::InListLowered(zungen::PalabraEnLista(2), kCoupleWords)) return NO;
  const bool birthday =
      host::InList(before, kSpanishPossessives) || before == "feliz" || before == "felices" ||
      (before == "de" && host::InListLowered(zungl.paldic(-2), kBirthdayThings)) ||
      ((before == "el" || before == "del" || before == "al" || before == "un") && OfAPersonAfter());
  if (!birthday) return NO;
  WriteInCase("cumpleaños", zungl.infcomplact.tipoletra);
  return SI;
}

namespace {

// The Catalan words of a quantity of time that d'aquí a counts up to (d'aquí
// a una estona, d'aquí a dos dies, d'aquí a poc).
constexpr std::string_view kTimeWords[] = {
    "any",     "anys",   "dia",    "dies",   "estona",    "hora",  "hores",    "mes",      "mesos",
    "minut",   "minuts", "moment", "poc",    "quinzena",  "segon", "segons",   "setmana",  "setmanes",
    "temps"};
static_assert(std::ranges::is_sorted(kTimeWords));

// The Catalan words that count the time before its word: articles,
// quantifiers and numerals, the Valencian ones among them, and the o and de
// between them (d'aquí a un parell de dies; d'aquí a dos o tres setmanes;
// d'aquí a uns quants anys; d'ací a huit dies).  A hyphenated numeral
// counts by its first word (vint-i-cinc).
constexpr std::string_view kTimeCounts[] = {
    "algunes", "alguns", "catorze", "cent", "cinc", "cinquanta", "de", "deu", "dinou", "disset", "divuit",
    "dos", "dotze", "dues", "dènou", "dèsset", "díhuit", "huit",
    "i", "mig", "mil", "mitja", "molt", "nou", "o", "onze", "parell", "poca", "pocs",
    "poques", "quantes", "quants", "quaranta", "quatre", "quinze", "seixanta", "set", "setze", "sis",
    "trenta", "tres", "tretze", "un", "una", "unes", "uns", "vint", "vuit"};
static_assert(std::ranges::is_sorted(kTimeCounts));

// How far after a the word of time is looked for (d'aquí a dos o tres dies).
constexpr long kTimeReach = 5;

bool IsFigure(std::string_view word) {
  return !word.empty() && std::ranges::all_of(word, [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

bool TriReAqui() {
  // The elided de is a word of its own before the cursor, whose source is
  // the whole written d'aquí.
  if (!host::LowersTo(zungl.paldic(-1), "de") || !host::LCase(zungen::PalabraOri(0)).starts_with("d'")) return NO;
  if (!host::EqualIgnoringCase(zungen::PalabraEnLista(1), "a") || host::LineEndAfter(0)) return NO;
  // The words after a count the time up to its word; any other word, a
  // place (d'aquí a Girona), says where.
  bool time = false;
  for (long k = 2; k <= 1 + kTimeReach && !host::LineEndAfter(k - 1); ++k) {
    const std::string word = host::LCase(zungen::PalabraEnLista(k));
    if (host::InList(word, kTimeWords)) {
      time = true;
      break;
    }
    if (!IsFigure(word) && !host::InList(word.substr(0, word.find('-')), kTimeCounts)) break;
  }
  if (!time) return NO;
  RewriteBefore(-1, "dentro");
  zuncorr::ModiPalabra("", host::MODO_BORRAR);  // aquí; the cursor on a
  zuncorr::CoInfCompl();
  WriteInCase("de", zungl.infcomplact.tipoletra);
  return SI;
}

namespace {

// The articles of a person's name and of a noun after ca (a ca la Maria, a
// ca sa padrina, a ca l'àvia, de ca en Pere): the standard, the Balearic and
// the personal ones, and the elided l' and n'; and the possessives that
// stand before a noun of kin, with the Majorcan mumare (a ca ma mare: a
// casa de mi madre; de ca mon pare: de casa de mi padre).
constexpr std::string_view kArticlesOfTheOwner[] = {"el", "en", "es", "la",  "ma", "mon", "mumare",
                                                    "na", "sa", "ses", "son", "ta", "ton"};
static_assert(std::ranges::is_sorted(kArticlesOfTheOwner));

// The prepositions before ca of a house (a ca la Maria, de ca sa padrina,
// cap a ca l'àvia, per ca sa tia), and en, which Valencian writes where one
// is (ens vam quedar en ca la iaia: en casa de la abuela).
constexpr std::string_view kBeforeTheHouse[] = {"a", "cap", "de", "en", "per"};
static_assert(std::ranges::is_sorted(kBeforeTheHouse));

}  // namespace

namespace {

// ca before a year, with its point or without, is the circa of a date
// (ca. 450-1100, ca 1400), and between brackets a code of the language
// (clau[ca]), which both stay as written.
bool CircaOrCode() {
  const std::string& next = zungen::Palabra(1);
  const auto figure_first = [](std::string_view word) { return !word.empty() && word[0] >= '0' && word[0] <= '9'; };
  if (figure_first(next) || (next == "." && figure_first(zungen::Palabra(2)))) return true;
  return zungen::Palabra(-1) == "[" || next == "]";
}

}  // namespace

bool TriReCa() {
  if (CircaOrCode()) {
    WriteInCase("ca", zungl.infcomplact.tipoletra);
    return SI;
  }
  const std::string before = CatalanAt(-1);
  if (!host::InList(before, kBeforeTheHouse)) return NO;
  const std::string next = zungen::Palabra(1);
  const std::string lower = host::LCase(next);
  const bool owner = host::InList(lower, kArticlesOfTheOwner) || lower.starts_with("l'") || lower.starts_with("n'") ||
                     (zuncorr::VerMayuscula(next) == host::TL_PRIMERAMAYUS && !host::LineEndAfter(0));
  if (!owner) return NO;
  WriteInCase("casa de", zungl.infcomplact.tipoletra);
  return SI;
}

namespace {
// The Spanish conjunctions after which a time phrase opens the clause that
// follows them (i l'endemà: y al día siguiente; perquè l'endemà: porque al
// día siguiente).
constexpr std::string_view kJoiningClauses[] = {"cuando", "e", "pero", "porque", "que", "si", "y"};
static_assert(std::ranges::is_sorted(kJoiningClauses));
// The Catalan copulas, whose subject a noun before them is.
constexpr std::string_view kCopulas[] = {"estar", "ser", "ésser"};
// The Spanish verbs whose object the day after may be, what is awaited,
// used or prepared (esperàvem l'endemà: esperábamos el día siguiente; vam
// dedicar l'endemà a descansar: dedicamos el día siguiente a descansar).
constexpr std::string_view kVerbsOfADay[] = {"aguardar", "aprovechar", "dedicar", "esperar", "planear", "preparar"};
static_assert(std::ranges::is_sorted(kVerbsOfADay));
}  // namespace

bool TriReEndema() {
  // The elided article and its noun are one word of the source, which the
  // noun's record keeps (l'endemà, the Balearic s'endemà); the article
  // before it is Spanish.
  const std::string source = host::LCase(zungen::PalabraOri(0));
  if ((!source.starts_with("l'") && !source.starts_with("s'")) || !host::LowersTo(zungl.paldic(-1), "el")) return NO;
  const std::string before = host::LCase(zungen::PalabraEnLista(-2));
  if (!before.empty() && !host::InList(before, zuntrad::kClauseEnds) && !host::InList(before, kJoiningClauses) &&
      !host::LineEndAfter(-2) && !SpanishVerbAndPronouns(before).verb.verb)
    return NO;
  // A noun before its verb is its subject (l'endemà va ser terrible: el día
  // siguiente fue terrible): a copula after it keeps the article.
  if (host::InList(InfinitiveOf(zungl.paldic(1) == "va" ? zungl.paldic(2) : zungl.paldic(1)), kCopulas)) return NO;
  // Right after a verb of which it is the object it keeps the article too,
  // where no weak pronoun before the verb stands for another object (el
  // vam esperar l'endemà: lo esperamos al día siguiente).
  if (const VerbReading verb = SpanishVerb(before);
      verb.verb && host::InList(verb.infinitive, kVerbsOfADay) &&
      !host::InListLowered(zungen::Palabra(-3), zuntrad::kSpanishWeakPronouns))
    return NO;
  RewriteBefore(-1, "al");
  return NO;
}

namespace {
// The Spanish reflexive pronouns by the person digit of a verb form.
constexpr std::string_view kReflexiveByPerson[] = {"me", "te", "se", "nos", "os", "se"};
}  // namespace

bool TriReMarxat() {
  const VerbReading haber = SpanishVerb(host::LCase(zungl.paldic(-1)));
  if (!haber.verb || haber.infinitive != "haber" || haber.persona.empty()) return NO;
  const char person = haber.persona.back();
  if (person < '1' || person > '6') return NO;
  if (host::InListLowered(zungl.paldic(-2), zuntrad::kSpanishWeakPronouns))
    return NO;
  const std::string_view reflexive = kReflexiveByPerson[person - '1'];
  RewriteBefore(-1, std::string(reflexive) + " " + host::LCase(zungl.paldic(-1)));
  WriteInCase("ido", zungl.infcomplact.tipoletra);
  return SI;
}

bool TriReAu() {
  // au opening a sentence before a comma or ! is the word that urges one on
  // (Au, anem!: Venga, ¡vamos!); the bird takes an article (l'au, les aus).
  const std::string& next = zungl.paltext(1);
  if (!OpensSentence() || (next != "," && next != "!")) return TriRePalDu();
  WriteInCase("venga", zungl.infcomplact.tipoletra);
  return SI;
}

namespace {

// The Catalan words that urge one on before va and its comma (Au, va, no et
// queixis: Venga, vamos, no te quejes).
constexpr std::string_view kUrgingBeforeVa[] = {"au", "vinga"};
static_assert(std::ranges::is_sorted(kUrgingBeforeVa));

}  // namespace

bool TriReVa() {
  // The word after it is read first: before any word but a comma, ! or the
  // end of its sentence va is anar's form or the auxiliary of the past.
  const std::string& next = zungl.paltext(1);
  const bool closes = next == "," || next == "!";
  if (closes && OpensSentence()) {
    WriteInCase("venga", zungl.infcomplact.tipoletra);
    return SI;
  }
  if ((closes || next == "." || next.empty() || host::LineEndAfter(0)) && zungen::PalabraOri(-1) == "," &&
      !host::LineEndAfter(-2) && host::InListLowered(zungen::PalabraOri(-2), kUrgingBeforeVa) && OpensSentenceAt(-2)) {
    WriteInCase("vamos", zungl.infcomplact.tipoletra);
    return SI;
  }
  return TriReVaigEtc();
}

bool TriReCompte() {
  const std::string& next = zungl.paltext(1);
  if (!OpensSentence() || (next != "," && next != "!")) return NO;
  WriteInCase("cuidado", zungl.infcomplact.tipoletra);
  return SI;
}

bool TriReDalt() {
  // dalt that opens its sentence before de says where a thing is, on the
  // top of the place named: Spanish en lo alto (Dalt del turó hi ha una
  // ermita: En lo alto del cerro hay una ermita); elsewhere the adverb arriba.
  const std::string next = host::LCase(zungl.paltext(1));
  if (host::LineEndAfter(0) || !OpensSentence()) return NO;
  if (next != "de" && next != "del" && next != "dels" && !next.starts_with("d'")) return NO;
  WriteInCase("en lo alto", zungl.infcomplact.tipoletra);
  return SI;
}

bool TriReEntesos() {
  // entesos alone before a mark that opens its sentence or follows doncs
  // grants what was said, Spanish de acuerdo (Entesos, ens veiem demà: De
  // acuerdo, nos vemos mañana; Doncs entesos.: Pues de acuerdo.); else the
  // participle (Estem entesos?: ¿Estamos entendidos?).
  const std::string& next = zungl.paltext(1);
  if (!host::LineEndAfter(0) && next != "," && next != "." && next != "!" && next != "?") return NO;
  if (!OpensSentence() && !host::EqualIgnoringCase(zungen::PalabraOri(-1), "doncs")) return NO;
  WriteInCase("de acuerdo", zungl.infcomplact.tipoletra);
  return SI;
}

bool TriReTe() {
  // té opening a sentence before a comma or ! hands a thing over, the
  // command of tenir, Spanish toma (Té, aquí el tens: Toma, aquí lo tienes).
  const std::string& next = zungl.paltext(1);
  if (!OpensSentence() || host::LineEndAfter(0) || (next != "," && next != "!")) return NO;
  WriteInCase("toma", zungl.infcomplact.tipoletra);
  return SI;
}

namespace {

// The Catalan parts of the body a blow lands on (un cop al braç: un golpe
// en el brazo; un cop a l'esquena: un golpe en la espalda).
constexpr std::string_view kBodyParts[] = {
    "boca", "braç", "braços", "cama", "cames", "cap", "cara", "colze", "cuixa", "dit", "espatlla", "esquena",
    "front", "galta", "genoll", "genolls", "mans", "mà", "nas", "orella", "panxa", "peu", "peus", "pit", "turmell",
    "ull", "ulls"};
static_assert(std::ranges::is_sorted(kBodyParts));

// The Catalan words after cop that make it a blow: what it strikes against
// and how hard (un cop contra la paret: un golpe contra la pared; un cop
// fort: un golpe fuerte).
constexpr std::string_view kBlowWords[] = {"contra", "dur", "fort", "forts", "sec", "terrible", "violent"};
static_assert(std::ranges::is_sorted(kBlowWords));

// The Spanish verbs whose object a cop is a blow, before its article (va
// rebre un cop: recibió un golpe; li va donar un cop: le dio un golpe), and
// the adjectives of a hard one before it (un fort cop: un fuerte golpe).
constexpr std::string_view kBlowVerbs[] = {"dar", "llevar", "pegar", "recibir"};
static_assert(std::ranges::is_sorted(kBlowVerbs));
constexpr std::string_view kHardBlows[] = {"duro", "fuerte", "terrible", "violento"};
static_assert(std::ranges::is_sorted(kHardBlows));

// The Catalan word `k` places after the cursor, with an elided article
// dropped (l'esquena: esquena).
std::string CatalanNounAt(long k) {
  std::string word = host::LCase(zungen::PalabraEnLista(k));
  if (word.size() > 2 && word[1] == '\'') word.erase(0, 2);
  return word;
}

// A part of the body stands after a (al braç, a la cara, a l'esquena, als
// peus).
bool OnABodyPart() {
  const std::string a = host::LCase(zungen::PalabraEnLista(1));
  if (a == "al" || a == "als") return host::InList(CatalanNounAt(2), kBodyParts);
  if (a != "a") return false;
  const std::string article = host::LCase(zungen::PalabraEnLista(2));
  if (article == "la" || article == "les") return host::InList(CatalanNounAt(3), kBodyParts);
  return article.starts_with("l'") && host::InList(CatalanNounAt(2), kBodyParts);
}

}  // namespace

bool TriReCop() {
  const std::string next = host::LCase(zungen::PalabraEnLista(1));
  // un cop més, once more, whatever verb is before it.
  if (next == "més") return TriRePalDu();
  const std::string before = host::LCase(zungl.paldic(-1));
  const bool blow =
      OnABodyPart() || host::InList(next, kBlowWords) || host::InList(before, kHardBlows) ||
      (IsIndefiniteArticle(before) && host::InList(SpanishVerb(host::LCase(zungl.paldic(-2))).infinitive, kBlowVerbs));
  if (!blow) return TriRePalDu();
  WriteInCase(host::EqualIgnoringCase(zungl.paldic(0), "cops") ? "golpes" : "golpe", zungl.infcomplact.tipoletra);
  return SI;
}

namespace {

// The Catalan verbs after which an infinitive is the verb they govern: the
// modals, the verbs of wanting, trying and daring, of going and coming, of
// letting and making, and of seeing and hearing (per poder menjar: para
// poder comer; sense voler menjar; deixar menjar els nens).
constexpr std::string_view kVerbsBeforeAnInfinitive[] = {
    "aconseguir", "anar",     "caldre",  "decidir",  "deixar",    "desitjar", "deure",  "esperar",
    "evitar",     "fer",      "gosar",   "intentar", "necessitar", "odiar",   "pensar", "poder",
    "preferir",   "pretendre", "procurar", "prometre", "provar",   "saber",   "semblar", "sentir",
    "soler",      "venir",    "veure",   "voler"};
static_assert(std::ranges::is_sorted(kVerbsBeforeAnInfinitive));

// The Catalan words that join menjar to the member of a list before it (música
// i menjar; pa, formatge o menjar).
constexpr auto& kListJoints = kCatalanListJoints;

// The Catalan word `k` places before the cursor is a noun, and no
// infinitive (música, begudes; not cantar, which is a noun too).
bool NounBefore(long k) {
  const std::string word = host::LCase(zungen::PalabraOri(k));
  const int part = CatalanClass(word) & 255;
  return (part == host::PART_SUBS || part == host::PART_SUBSADJ) && CatalanVerb(word).persona != host::VB_INF;
}

// menjar is a thing there is or is left after a Spanish form of haber, the
// hay of hi ha (hi haurà menjar: habrá comida), or of quedar, faltar or
// sobrar (no queda menjar: no queda comida).
constexpr std::string_view kVerbsOfWhatThereIs[] = {"faltar", "haber", "quedar", "sobrar"};
static_assert(std::ranges::is_sorted(kVerbsOfWhatThereIs));

// The Catalan word after the cursor opens menjar's object or qualifies
// the eating: a noun, a determiner or an article, or an adverb (fer
// exercici i menjar menys sal: y comer menos sal; beure aigua i menjar
// fruita; dormir i menjar bé), after which menjar is the verb.
bool WhatIsEatenAfter() {
  if (host::LineEndAfter(0)) return false;
  const int part = CatalanClass(host::LCase(zungen::PalabraOri(1)));
  return IsDeterminer(part) || (part & 255) == host::PART_SUBS || (part & 255) == host::PART_ART ||
         (part & 255) == host::PART_ADV;
}

}  // namespace

namespace {

// The meals and the drink that donar gives, Spanish dar de and the verb of
// eating it (li vam donar berenar: le dimos de merendar; doneu-los beure:
// dadles de beber).
struct MealGiven {
  std::string_view catalan, spanish;
};
constexpr MealGiven kMealsGiven[] = {{"berenar", "de merendar"}, {"beure", "de beber"},
                                     {"dinar", "de comer"},      {"esmorzar", "de desayunar"},
                                     {"menjar", "de comer"},     {"sopar", "de cenar"}};
static_assert(std::ranges::is_sorted(kMealsGiven, {}, &MealGiven::catalan));

// The same meals and drink brought or taken along, the Spanish nouns (cal
// que portin esmorzar, dinar i aigua: que lleven desayuno, comida y agua).
constexpr MealGiven kMealsBrought[] = {{"berenar", "merienda"}, {"beure", "bebida"}, {"dinar", "comida"},
                                       {"esmorzar", "desayuno"}, {"menjar", "comida"}, {"sopar", "cena"}};
static_assert(std::ranges::is_sorted(kMealsBrought, {}, &MealGiven::catalan));

std::string_view MealBrought(std::string_view word) {
  const auto row = std::ranges::lower_bound(kMealsBrought, word, {}, &MealGiven::catalan);
  return row != std::end(kMealsBrought) && row->catalan == word ? row->spanish : std::string_view();
}

// The verbs that bring or take a meal along, buy it, cook it or serve it,
// which govern no infinitive after them; dur only where its form spells no
// adjective (dur, hard).
constexpr std::string_view kBringingVerbs[] = {"comprar", "cuinar", "dur", "portar", "preparar", "servir"};
static_assert(std::ranges::is_sorted(kBringingVerbs));

}  // namespace

namespace {

// `word` is a meal or the drink and `verb` a form of a verb of kBringingVerbs,
// whatever adjective it spells too.
bool MealAfterABringingForm(std::string_view verb, std::string_view word) {
  return !MealBrought(word).empty() && host::InList(CatalanVerb(std::string(verb)).infinitive, kBringingVerbs);
}

}  // namespace

bool BringsAMeal(std::string_view verb, std::string_view word) {
  return MealAfterABringingForm(verb, word) && !HasAdjectiveReading(verb);
}

bool TriReMealBrought() {
  const std::string_view spanish = MealBrought(host::LCase(zungl.paldic(0)));
  if (spanish.empty()) return NO;
  // Back over the meals listed before it (esmorzar, dinar i aigua) to the
  // verb, its pronouns written onto it or not (porteu-vos sopar).
  long k = -1;
  while (host::InListLowered(zungen::PalabraOri(k), kListJoints) &&
         !MealBrought(host::LCase(zungen::PalabraOri(k - 1))).empty())
    k -= 2;
  // A form that spells an adjective too (dur, hard) is the verb where no
  // determiner stands before it (cal dur esmorzar: hay que llevar desayuno).
  const std::string source = host::LCase(zungen::PalabraOri(k));
  const std::string verb = source.substr(0, source.find_first_of("-'", 2));
  const std::string meal = host::LCase(zungl.paldic(0));
  const bool after_determiner =
      !host::LineEndAfter(k - 1) && IsDeterminer(CatalanClass(host::LCase(zungen::PalabraOri(k - 1))));
  if (!BringsAMeal(verb, meal) && (after_determiner || !MealAfterABringingForm(verb, meal))) return NO;
  WriteInCase(spanish, zungl.infcomplact.tipoletra);
  return SI;
}

std::string_view SpanishOfMealGiven(std::string_view word) {
  const auto row = std::ranges::lower_bound(kMealsGiven, word, {}, &MealGiven::catalan);
  return row != std::end(kMealsGiven) && row->catalan == word ? row->spanish : std::string_view();
}

bool TriReMealGiven() {
  const std::string_view spanish = SpanishOfMealGiven(host::LCase(zungl.paldic(0)));
  if (spanish.empty()) return NO;
  // The form of donar right before, its pronouns written onto it or not
  // (dona'ls menjar, cal donar-los beure, li donen berenar); a form that
  // spells a noun too after a determiner is that noun (la dona beure).
  const std::string source_before = host::LCase(zungen::PalabraOri(-1));
  const std::size_t pronouns = source_before.find_first_of("-'", 2);
  const std::string verb = source_before.substr(0, pronouns);
  if (CatalanVerb(verb).infinitive != "donar") return NO;
  if (pronouns == std::string::npos && HasNounReading(verb) &&
      IsDeterminer(CatalanClass(host::LCase(zungen::PalabraOri(-2)))))
    return NO;
  WriteInCase(spanish, zungl.infcomplact.tipoletra);
  return SI;
}

bool TriReMenjar() {
  // What donar gives to eat, which the set phrase tells where the pronouns
  // stand apart (dona'ls menjar: dales de comer; cal donar-los menjar: hay
  // que darles de comer).
  if (TriReMealGiven() || TriReMealBrought()) return SI;
  const std::string source_before = host::LCase(zungen::PalabraOri(-1));
  const VerbReading before = CatalanVerb(source_before);
  // A member of a list of nouns (hi haurà música i menjar: habrá música y
  // comida), where the infinitive before i keeps the verb (volem dormir i
  // menjar: queremos dormir y comer), and so does what is eaten after it.
  const bool listed = host::InList(source_before, kListJoints) && NounBefore(-2) && !WhatIsEatenAfter();
  const VerbReading spanish_before = SpanishVerb(host::LCase(zungl.paldic(-1)));
  const bool there_is = spanish_before.verb && !host::IsNonFinitePerson(spanish_before.persona) &&
                        host::InList(spanish_before.infinitive, kVerbsOfWhatThereIs);
  const bool food = listed || there_is ||
                    (before.verb && before.persona == host::VB_INF &&
                     !host::InList(before.infinitive, kVerbsBeforeAnInfinitive));
  if (!food) return TriRePalDu();
  WriteInCase("comida", zungl.infcomplact.tipoletra);
  return SI;
}

namespace {

// The Catalan words that make an estany a lake of the mountains, Spanish
// lago: the mountains, their peaks, passes, valleys and refuges and the
// walks and climbs up to them (as infinitives, which the verbs' forms are
// read back to: vam pujar a l'estany: subimos al lago).
constexpr std::string_view kMountainWords[] = {
    "caminada",  "cim",  "cims", "coll",    "excursionistes", "excursions", "excursió", "muntanya",
    "muntanyes", "pic",  "pics", "pirineu", "pirineus",       "pujar",      "refugi",   "refugis",
    "sender",    "senders", "vall", "valls"};
static_assert(std::ranges::is_sorted(kMountainWords));

// The Catalan words that keep the pond of a garden or a park, the
// dictionary's estanque (l'estany del parc: el estanque del parque).
constexpr std::string_view kGardenWords[] = {"font", "jardins", "jardí", "parc", "parcs", "pati", "piscina"};
static_assert(std::ranges::is_sorted(kGardenWords));

bool MountainWordAt(long k) { return WordOrInfinitiveAt(k, kMountainWords, /*elided=*/true); }

bool GardenWordAt(long k) { return WordOrInfinitiveAt(k, kGardenWords, /*elided=*/true); }

// A name follows the cursor, right after it or after de (l'estany de
// Banyoles; l'estany Negre; l'estany d'Ivars): a lake of the country.
bool NamedAhead() {
  if (host::LineEndAfter(0)) return false;
  std::string name(zungen::PalabraEnLista(1));
  if (name == "de" || name == "del") {
    if (host::LineEndAfter(1)) return false;
    name = zungen::PalabraEnLista(2);
  } else if (name.starts_with("d'")) {
    name.erase(0, 2);
  }
  return zuncorr::VerMayuscula(name) == host::TL_PRIMERAMAYUS;
}

}  // namespace

bool TriRePortada() {
  const bool plural = host::EqualIgnoringCase(zungl.paldic(0), "portades");
  // The noun before is feminine and of the same number: the participle
  // agrees with it (not el diari portada).
  const std::string noun = host::LCase(zungen::PalabraOri(-1));
  const bool agrees = plural ? HasNounReadingIn(noun, host::FLX_FPLU) || HasNounReadingIn(noun, host::FLX_FPLUALT)
                             : HasNounReadingIn(noun, host::FLX_FSIN);
  const int after = CatalanWord(1).part & 255;
  if (!NounBefore(-1) || !agrees || host::LineEndAfter(-1) || host::LineEndAfter(0) ||
      (after != host::PART_PREP && after != host::PART_CONTR && after != host::PART_ADV))
    return NO;
  WriteInCase(plural ? "traídas" : "traída", zungl.infcomplact.tipoletra);
  return SI;
}

bool TriReEstany() {
  if (!NamedAhead()) return SenseOnTheLine(GardenWordAt, MountainWordAt, "estanys", "lago", "lagos");
  WriteInCase(host::EqualIgnoringCase(zungl.paldic(0), "estanys") ? "lagos" : "lago", zungl.infcomplact.tipoletra);
  return SI;
}

namespace {

// The Catalan waters whose vora is the shore, Spanish orilla (la vora del
// riu: la orilla del río; a la vora de l'aigua).
constexpr std::string_view kWaters[] = {"aigua",  "bassa",  "canal",  "estany", "estanys", "llac", "llacs",
                                        "llacuna", "mar",   "pantà",  "platges", "platja", "riera", "riu",
                                        "rius",   "séquia", "torrent"};
static_assert(std::ranges::is_sorted(kWaters));

// The words of the complement with de between vora and its noun (de la, de
// l', del, d'un).
constexpr std::string_view kBeforeTheWater[] = {"d'un", "d'una", "de", "del", "dels", "la", "les", "un", "una"};
static_assert(std::ranges::is_sorted(kBeforeTheWater));

// How many words of the complement may stand before its noun.
constexpr long kWaterReach = 3;

}  // namespace

bool TriReVora() {
  // vora with no article before it and a noun phrase after it is the
  // preposition beside, Spanish junto a (seien vora el foc: se sentaban
  // junto al fuego; viu vora la mar: vive junto a la mar), also before the
  // Balearic article (vora es foc).
  const bool article_after =
      IsDeterminer(CatalanWord(1).part) || host::InListLowered(zungl.paldic(1), kArticlesOfTheOwner);
  if (!OpensNounPhrase(-1) && !host::LineEndAfter(0) && article_after) {
    WriteInCase("junto a", zungl.infcomplact.tipoletra);
    return SI;
  }
  long k = 1;
  if (const std::string de = host::LCase(zungen::PalabraEnLista(1)); de != "de" && de != "del" && de != "dels" &&
                                                              !de.starts_with("d'"))
    return TriRePalDu();
  while (k < kWaterReach && host::InListLowered(zungen::PalabraEnLista(k), kBeforeTheWater)) ++k;
  if (!host::InList(CatalanNounAt(k), kWaters)) return TriRePalDu();
  WriteInCase(host::EqualIgnoringCase(zungl.paldic(0), "vores") ? "orillas" : "orilla", zungl.infcomplact.tipoletra);
  return SI;
}

namespace {

// The Catalan words that de taula names a thing or a person of the table
// one eats or plays at after.
constexpr std::string_view kOfTheTable[] = {"company", "companya", "companyes", "companys", "tennis", "vi", "vins"};
static_assert(std::ranges::is_sorted(kOfTheTable));

// a and its article before the cursor and hi and haver after it: what there
// is on the table (a la taula hi havia l'ordinador: en la mesa estaba el
// ordenador; a la taula hi ha pa).
bool ThereIsOnIt() {
  return CatalanAt(-2) == "a" && CatalanAt(1) == "hi" && InfinitiveOf(CatalanAt(2)) == "haver";
}

// Before a and the article before the cursor, the Catalan verbs of being
// somewhere (kBeingThere): what is on the table, where no word of data on
// the line makes it a table of data (la sal és a la taula: la sal está en
// la mesa; les claus estan a la taula), and the table closes its clause
// (not la taula de configuració, la taula 3).
constexpr std::string_view kJoiningAfterTable[] = {"i", "o"};
static_assert(std::ranges::is_sorted(kJoiningAfterTable));

bool IsOnIt() {
  if (CatalanAt(-2) != "a" || !host::InList(InfinitiveOf(CatalanAt(-3)), kBeingThere)) return false;
  const std::string next = CatalanAt(1);
  return host::LineEndAfter(0) || next.empty() || host::InList(next, zuntrad::kClauseEnds) ||
         host::InList(next, kJoiningAfterTable);
}

// de and its article before the cursor follow a verb of kOffTheTableVerbs
// in its clause, its object between or not.
bool OffTheTable() {
  if (CatalanAt(-2) != "de" || !SpanishArticleAt(-1)) return false;
  for (long k = -3; k >= -2 - kOffTheTableReach; --k) {
    if (host::LineEndAfter(k)) return false;
    const std::string word = CatalanAt(k);
    if (word.empty() || host::InList(word, zuntrad::kClauseEnds)) return false;
    if (host::InList(InfinitiveOf(word), kOffTheTableVerbs)) return true;
  }
  return false;
}

// per a and a count after taula end its phrase: the diners the table seats
// (una taula per a deu: una mesa para diez; per a 4), where a noun after
// the count counts what a table of data holds (per a deu columnes).
bool SeatsDiners() {
  if (host::LineEndAfter(0) || CatalanAt(1) != "per" || host::LineEndAfter(1) || CatalanAt(2) != "a" ||
      host::LineEndAfter(2))
    return false;
  const std::string count = CatalanAt(3);
  if (!host::IsNumeric(count) && !host::InList(count, kDinersCounts)) return false;
  return host::LineEndAfter(3) || host::InList(zungen::Palabra(4), zuntrad::kClauseEnds);
}

// What a table of figures lists, after de (una taula de multiplicar: una
// tabla de multiplicar; la taula de classificació: la tabla de
// clasificación), the boards of wood a taula is too (una taula de planxar:
// una tabla de planchar; de surf), and the words after it that place it in
// a text (la taula periòdica; a la taula següent: en la tabla siguiente).
constexpr std::string_view kTabledAfterDe[] = {
    "classificació", "conversió", "equivalències", "freqüències", "horaris", "logaritmes", "multiplicar",
    "planxar",       "preus",     "resultats",     "salaris",     "surf",    "tarifes"};
static_assert(std::ranges::is_sorted(kTabledAfterDe));
constexpr std::string_view kTabledAfter[] = {"adjunta", "annexa", "anterior", "periòdica", "següent", "superior"};
static_assert(std::ranges::is_sorted(kTabledAfter));

// The table at the cursor is one of figures or a board: a number or a
// letter of its own after it (la taula 3, la taula A.2), one of
// kTabledAfter, or de and one of kTabledAfterDe.
bool TableOfFiguresOrBoard() {
  if (host::LineEndAfter(0)) return false;
  const std::string next = CatalanAt(1);
  if (host::InList(next, kTabledAfter)) return true;
  const std::string& written = zungen::Palabra(1);
  if (host::IsNumeric(written) || (written.size() == 1 && host::UCaseChar(written[0]) == written[0] &&
                                   host::LCaseChar(written[0]) != written[0]))
    return true;
  if (next == "de" && !host::LineEndAfter(1)) return host::InList(CatalanAt(2), kTabledAfterDe);
  return next.starts_with("d'") && host::InList(std::string_view(next).substr(2), kTabledAfterDe);
}

// The Catalan participles of a table laid or cleared for a meal.
constexpr std::string_view kLaidOrCleared[] = {"desparada", "desparades", "parada", "parades", "posada", "posades"};
static_assert(std::ranges::is_sorted(kLaidOrCleared));

}  // namespace

bool TriReTauleta() {
  // A small table a thing is put or left on, or is on or under, is the
  // mesita, a place of its own (va deixar les claus a la tauleta de
  // l'entrada: dejó las llaves en la mesita de la entrada); elsewhere the
  // dictionary's tableta, the tablet.
  if (!OnOrUnderIt() && !PutOnIt()) return TriRePalDu();
  if (CatalanAt(-2) == "a" && host::EqualIgnoringCase(zungen::PalabraEnLista(-2), "a")) RewriteBefore(-2, "en");
  WriteInCase(host::EqualIgnoringCase(zungl.paldic(0), "tauletes") ? "mesitas" : "mesita", zungl.infcomplact.tipoletra);
  return SI;
}

bool TriReTaula() {
  const bool plural = host::EqualIgnoringCase(zungl.paldic(0), "taules");
  const std::string mesa = plural ? "mesas" : "mesa";
  const int tipoletra = zungl.infcomplact.tipoletra;
  if (OnTheLine(DataWordAt)) return TriRePalDu();
  // de taula after a word of kOfTheTable is of the table one eats or plays
  // at (la meva companya de taula: mi compañera de mesa; vi de taula: vino
  // de mesa).
  if (!plural && CatalanAt(-1) == "de" && host::InList(CatalanAt(-2), kOfTheTable)) {
    WriteInCase(mesa, tipoletra);
    return SI;
  }
  // a taula, without an article, sits at the table for a meal (seiem a
  // taula, A taula!): Spanish writes it a la mesa.
  if (!plural && CatalanAt(-1) == "a") {
    RewriteBefore(-1, "a");
    WriteInCase("la mesa", tipoletra);
    return SI;
  }
  // A verb that lays it, before its article or without one (posa la taula,
  // parar taula): poner la mesa.
  const bool article = SpanishArticleAt(-1);
  const std::string verb_at = CatalanAt(article ? -2 : -1);
  if (host::InList(InfinitiveOf(verb_at), kLayingVerbs)) {
    const long verb = article ? -2 : -1;
    // In the person of the Catalan verb, which the Spanish form may spell
    // in another verb (para la taula: parar, not parir's subjunctive).
    // An order of tu is poner's, whatever person the Spanish form spells
    // too (para la taula, Pere: pon la mesa); else a third person after tú
    // is its second (Tu para la taula?: ¿Tú pones la mesa?).
    const VerbReading spanish = SpanishVerbAsTranslated(SpanishVerb(host::LCase(zungl.paldic(verb))), verb);
    if (spanish.verb && spanish.infinitive != "poner") {
      std::string persona = spanish.persona;
      if (CommandOfTuAt(verb))
        persona = kImperativeOfTu;
      else if (persona.ends_with('3') && host::EqualIgnoringCase(zungen::PalabraEnLista(verb - 1), "tú"))
        persona.back() = '2';
      const std::string poner = TriDamePersVb("poner", persona);
      if (!poner.empty()) RewriteBefore(verb, poner);
    }
    WriteInCase(article ? mesa : (plural ? "las " : "la ") + mesa, tipoletra);
    return SI;
  }
  if (article && InfinitiveOf(verb_at) == kServing) {
    WriteInCase(mesa, tipoletra);
    return SI;
  }
  // A table free right after its word is one of a restaurant, free to sit
  // at (no queda cap taula lliure: no queda ninguna mesa libre), and one
  // laid or cleared is one to eat at (tenia la taula parada: la mesa puesta).
  const bool free = host::InListLowered(zungen::PalabraEnLista(1), kFree) ||
                    (!host::LineEndAfter(0) && host::InListLowered(zungen::PalabraOri(1), kLaidOrCleared));
  // Elsewhere the piece of furniture, far the commoner (Mou la taula: Mueve
  // la mesa; hi ha una taula on descansar), but for a table of figures or a
  // board, which nothing of a room tells.
  if (!OnOrUnderIt() && !PutOnIt(true) && !ThereIsOnIt() && !IsOnIt() && !free && !SeatsDiners() && !OffTheTable() &&
      !OnTheLine(FurnitureWordAt) && TableOfFiguresOrBoard())
    return TriRePalDu();
  WriteInCase(mesa, tipoletra);
  return SI;
}

}  // namespace zuntradi

namespace zuntradi {
namespace {

// The Catalan spans of time that a price or a count is given by, and their
// Spanish.
struct Span {
  std::string_view catalan, spanish;
};
constexpr Span kSpansOfTime[] = {{"any", "año"}, {"dia", "día"}, {"mes", "mes"}, {"setmana", "semana"}};
static_assert(std::ranges::is_sorted(kSpansOfTime, {}, &Span::catalan));

// The Catalan conjunctions that join another clause or phrase after the
// span, which closes its own (treballa quaranta hores la setmana i cobra mil
// euros el mes: a la semana y cobra).
constexpr std::string_view kJoiningAfterASpan[] = {"i", "o", "però"};
static_assert(std::ranges::is_sorted(kJoiningAfterASpan));

// The Spanish word `k` places from the cursor is a count: a figure or a
// numeral written as a word (cien, tres, trescientos, una).
bool CountAt(long k) {
  const std::string word = host::LCase(zungen::PalabraEnLista(k));
  return host::IsNumeric(word) || host::InList(word, zuntrad::kSpanishNumerals) || word.ends_with("cientos") ||
         word == "un" || word == "una";
}

}  // namespace

bool TriReSpanOfTime() {
  const std::string catalan = host::LCase(zungl.paldic(0));
  const auto row = std::ranges::lower_bound(kSpansOfTime, std::string_view(catalan), {}, &Span::catalan);
  if (row == std::end(kSpansOfTime) || row->catalan != catalan) return TriRePalDu();
  // After a count and what it counts, the article of the span is how often
  // or by how much (costa cent euros l'any: cuesta cien euros al año;
  // treballa quaranta hores la setmana: cuarenta horas a la semana); the
  // span closes its clause, or a conjunction follows it: another word after
  // it makes it a time of its own (la setmana passada).
  const std::string article = host::LCase(zungen::PalabraEnLista(-1));
  if (article != "el" && article != "la") return TriRePalDu();
  const int noun = zuntrad::TrPartVal(host::LCase(zungen::PalabraEnLista(-2)), 0).part & 255;
  if ((noun != host::PART_SUBS && noun != host::PART_SUBSADJ) || !CountAt(-3)) return TriRePalDu();
  const std::string next = host::LCase(zungen::PalabraEnLista(1));
  if (!host::LineEndAfter(0) && !next.empty() && !host::InList(next, zuntrad::kClauseEnds) &&
      !host::InList(next, kJoiningAfterASpan))
    return TriRePalDu();
  RewriteBefore(-1, article == "el" ? "al" : "a la");
  WriteInCase(row->spanish, zungl.infcomplact.tipoletra);
  return SI;
}

}  // namespace zuntradi

namespace zuntradi {
namespace {

// The Catalan nouns of a woman (la meva germana i el seu home: mi hermana y
// su marido; la veïna i el seu home).
constexpr std::string_view kWomen[] = {"amiga",  "cosina", "cunyada", "dona",  "filla", "germana", "mare",  "neboda",
                                       "néta",   "senyora", "sogra",  "tia",   "tieta", "veïna",   "àvia"};
static_assert(std::ranges::is_sorted(kWomen));
// The Catalan pronoun of a woman spoken of.
constexpr std::string_view kShe = "ella";
// The marks that end a sentence, where the woman is looked for no further.
constexpr std::string_view kSentenceEnds[] = {"!", ".", ":", ";", "?"};
static_assert(std::ranges::is_sorted(kSentenceEnds));
// How far back in its sentence, and in the sentence before, a woman is
// looked for.
constexpr long kWomanReach = 12;

// A woman is named or spoken of before the cursor's possessive, in its
// sentence or in the full stop's sentence before it, on its line: ella, a
// noun of a woman, or a first name that ends in a, as women's do (la Maria,
// la Núria), whose article Spanish leaves out.  The sentence before is
// read where a verb of the cursor's stands before the possessive, whose
// subject left unsaid may be that woman (vaig vore la teua germana. Em va
// dir que el seu home està malalt: su marido; not la Maria té un gos. El
// seu home és metge).
bool WomanBefore() {
  bool sentence_before = false, verb = false;
  for (long k = -2; k >= -2 * kWomanReach; --k) {
    const std::string written = zungen::PalabraOri(k);
    const std::string word = host::LCase(written);
    if (host::LineEndAfter(k) || zungen::Palabra(k).empty()) return false;
    if (host::InList(word, kSentenceEnds)) {
      if (sentence_before || word != "." || !verb) return false;
      sentence_before = true;
      continue;
    }
    if (!sentence_before && k < -kWomanReach) return false;
    verb = verb || (!sentence_before && CatalanVerb(word).verb);
    if (word == kShe || host::InList(word, kWomen)) return true;
    if (word.ends_with('a') && CapitalisedFirstName(written)) return true;
  }
  return false;
}

// The Spanish possessive that el seu is.
constexpr std::string_view kHis = "su";
// The Spanish possessives that el meu and el teu are: el meu home, el teu
// home is the husband of the one who speaks or is spoken to, with no woman
// named before it (el meu home treballa: mi marido trabaja).
constexpr std::string_view kMineYours[] = {"mi", "tu"};
static_assert(std::ranges::is_sorted(kMineYours));

}  // namespace

bool TriReHome() {
  const std::string possessive = host::LCase(zungl.paldic(-1));
  if (!host::InList(possessive, kMineYours) && (possessive != kHis || !WomanBefore())) return NO;
  const std::string next = host::LCase(zungen::Palabra(1));
  if (next == "de" || next.starts_with("d'")) return NO;
  WriteInCase("marido", zungl.infcomplact.tipoletra);
  return SI;
}

}  // namespace zuntradi
