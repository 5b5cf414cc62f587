#include "zuntrad/rules_single_words.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "host/constants.h"
#include "host/document.h"
#include "host/text.h"
#include "host/vbfunctions.h"
#include "host/zungl.h"
#include "zuncorr/letter_case.h"
#include "zuncorr/verb_analysis.h"
#include "zuncorr/window.h"
#include "zungen/cursor.h"
#include "zungen/frame.h"
#include "zuntrad/lists.h"
#include "zuntrad/lookups_class.h"
#include "zuntrad/lookups_forms.h"
#include "zuntrad/lookups_tables.h"
#include "zuntrad/rule_edits.h"
#include "zuntrad/rules_noun_choice.h"
#include "zuntrad/rules_partitive.h"
#include "zuntrad/target_choice.h"
#include "zuntrad/verb_predicates.h"
#include "zuntrad/verb_rules.h"

namespace zuntrad {

namespace {

using host::NO;
using host::SI;
using host::zungl;

struct Plural {
  std::string_view spanish, catalan;
};

// Sorted by the Spanish word.
constexpr Plural kPlurals[] = {
    {"celestes", "celests"},
    {"rayos", "raigs"},
    {"tests", "tests"},
};
static_assert(std::ranges::is_sorted(kPlurals, {}, &Plural::spanish));

// No word there, or a punctuation mark: a text without a letter or a digit.
bool NoWord(std::string_view text) {
  return std::ranges::none_of(text, [](char c) {
    const auto u = static_cast<unsigned char>(c);
    return host::LCaseChar(c) != host::UCaseChar(c) || (u >= '0' && u <= '9');
  });
}

// The words after which fuera is the imperfect subjunctive of ser or ir,
// not the adverb: the conjunctions that ask it, ojalá of a wish (ojalá
// fuera verdad: tant de bo fos veritat), the subject pronouns, and nada of
// como si nada fuera.
constexpr std::string_view kBeforeSubjunctiveFuera[] = {"aunque", "ella", "nada", "ojalá", "que",
                                                        "si",     "usted", "yo",  "él"};
static_assert(std::ranges::is_sorted(kBeforeSubjunctiveFuera));

// The words before metro, Spanish or as the translation wrote them, that
// make it the underground railway (en el metro, cerca del metro: prop del
// metro, va en metro: va amb metro), and the Spanish nouns before its de
// that do (la estación de metro, el billete de metro); the words after it
// that make it a length (el metro cuadrado).
constexpr std::string_view kBeforeTheRailway[] = {"al", "amb", "del", "el", "en", "pel"};
static_assert(std::ranges::is_sorted(kBeforeTheRailway));
constexpr std::string_view kNounsOfTheRailway[] = {"billete", "billetes", "boca", "estaciones", "estación",
                                                   "línea",   "líneas",   "parada", "paradas",  "red"};
static_assert(std::ranges::is_sorted(kNounsOfTheRailway));
constexpr std::string_view kMeasuresAfterMetro[] = {"cuadrado", "cúbico", "lineal"};
static_assert(std::ranges::is_sorted(kMeasuresAfterMetro));

// The Spanish words after sal that make it the command of salir: where to
// go out of and how soon (sal fuera, sal ya, sal corriendo); de only before
// a place or a determiner of one (sal de aquí, de casa, de la cama), for
// the salt is of the sea (sal de mar).
constexpr std::string_view kAfterGoingOut[] = {"afuera", "ahora", "corriendo", "de", "del", "enseguida", "fuera", "ya"};
constexpr std::string_view kPlacesAfterDe[] = {"ahí", "allá", "allí", "aquí", "casa", "el", "la", "las", "los",
                                               "mi", "mis", "tu", "tus"};
static_assert(std::ranges::is_sorted(kAfterGoingOut) && std::ranges::is_sorted(kPlacesAfterDe));

// The Spanish adjectives of how one is told to be after sé and sed opening a
// command (Sé bueno: Sigues bo; Sed pacientes: Sigueu pacients), the
// singular after sé and the plural after sed; sé is otherwise the first
// person of saber (Sé poco, Sé inglés) and sed the thirst (Sed de justicia).
constexpr std::string_view kToBeSingular[] = {
    "amable",   "breve",    "buena",     "bueno",      "cauta",      "cauto",       "cortés",    "cuidadosa",
    "cuidadoso", "educada", "educado",   "feliz",      "fiel",       "fuerte",      "generosa",  "generoso",
    "honesta",  "honesto",  "humilde",   "paciente",   "prudente",   "puntual",     "respetuosa", "respetuoso",
    "responsable", "sincera", "sincero", "valiente"};
constexpr std::string_view kToBePlural[] = {
    "amables",    "breves",     "buenas",     "buenos",      "cautas",      "cautos",      "corteses",
    "cuidadosas", "cuidadosos", "educadas",   "educados",    "felices",     "fieles",      "fuertes",
    "generosas",  "generosos",  "honestas",   "honestos",    "humildes",    "pacientes",   "prudentes",
    "puntuales",  "respetuosas", "respetuosos", "responsables", "sinceras",   "sinceros",    "valientes"};
static_assert(std::ranges::is_sorted(kToBeSingular) && std::ranges::is_sorted(kToBePlural));

// The Spanish conjunctions that join a command to one before it.
constexpr std::string_view kJoiningCommands[] = {"e", "y"};
static_assert(std::ranges::is_sorted(kJoiningCommands));

// The adverbs of degree that may stand between the command and its adjective
// (Sé más paciente, Sed muy buenos).
constexpr std::string_view kDegreeBeforeToBe[] = {"muy", "más", "tan"};
static_assert(std::ranges::is_sorted(kDegreeBeforeToBe));

// The Spanish determiners before a chamber named with a capital (la Cámara,
// ambas Cámaras, dicha Cámara).
constexpr std::string_view kBeforeTheChamber[] = {"ambas", "dicha", "dichas", "esa",  "esas",
                                                  "esta",  "estas", "la",     "las", "una"};
static_assert(std::ranges::is_sorted(kBeforeTheChamber));

}  // namespace

bool TrReSal() {
  const std::string& before = zungl.paltext(-1);
  if (!OpensSentence() && before != "," && before != "¡") return NO;
  if (host::LineEndAfter(0)) return NO;
  const std::string next = host::LCase(zungen::PalabraEnLista(1));
  if (!host::InList(next, kAfterGoingOut)) return NO;
  if (next == "de" || next == "del") {
    if (host::LineEndAfter(1)) return NO;
    const std::string place = zungen::Palabra(2);
    // del before a name is the salt's origin (sal del Himalaya)
    if (next == "de" && !host::InListLowered(place, kPlacesAfterDe)) return NO;
    if (next == "del" && zuncorr::VerMayuscula(place) == host::TL_PRIMERAMAYUS) return NO;
  }
  const std::string form = TrDamePersVb(ValencianOwnWords() ? "eixir" : "sortir", "IMP2");
  if (form.empty()) return NO;
  WriteCurrent(form);
  return SI;
}

bool TrReSeImperative() {
  const std::string& before = zungl.paltext(-1);
  // After y or e too, the command joined to one before it (Venid y sed
  // felices: Veniu i sigueu feliços).
  const bool joined = !host::LineEndAfter(-1) && host::InListLowered(zungen::PalabraOri(-1), kJoiningCommands);
  if (!OpensSentence() && before != "," && before != "¡" && !joined) return NO;
  if (host::LineEndAfter(0)) return NO;
  long k = 1;
  if (host::InListLowered(zungl.paltext(k), kDegreeBeforeToBe)) {
    if (host::LineEndAfter(k)) return NO;
    ++k;
  }
  const bool plural = zungl.paldic(0) == "sed";
  if (!host::InListLowered(zungl.paltext(k), plural ? kToBePlural : kToBeSingular)) return NO;
  const std::string form = TrDamePersVb("ser", plural ? "IMP5" : "IMP2");
  if (form.empty()) return NO;
  WriteCurrent(form);
  return SI;
}

bool TrReMetro() {
  if (host::LineEndAfter(-1)) return NO;
  const std::string before = host::LCase(zungen::PalabraOri(-1));
  const bool railway =
      host::InList(before, kBeforeTheRailway) || host::InListLowered(zungen::Palabra(-1), kBeforeTheRailway) ||
      (before == "de" && !host::LineEndAfter(-2) && host::InListLowered(zungen::PalabraOri(-2), kNounsOfTheRailway));
  if (!railway || host::InListLowered(zungen::PalabraEnLista(1), kMeasuresAfterMetro)) return NO;
  WriteCurrent("metro");
  return SI;
}

bool TrReMonte() {
  const bool capital = zuncorr::VerMayuscula(zungl.paltext(0)) == host::TL_PRIMERAMAYUS;
  const bool name_after = !host::LineEndAfter(0) && zuncorr::VerMayuscula(zungen::Palabra(1)) == host::TL_PRIMERAMAYUS;
  if (!(capital && !OpensSentence()) && !name_after) return NO;
  WriteCurrent(zungl.paldic(0) == "montes" ? "monts" : "mont");
  return SI;
}

bool TrReCamara() {
  // A word of a tyre in the sentence tells the inner tube (saque la cámara
  // de la rueda: tregui la cambra de la roda).
  if (zuncorr::VerMayuscula(zungl.paltext(0)) != host::TL_PRIMERAMAYUS || OpensSentence())
    return TrReSenseBySentence();
  // Only after a determiner of its own: a label written in capitals word by
  // word (Configuración de Cámara) is the camera.
  if (host::LineEndAfter(-1) || !host::InListLowered(zungen::PalabraOri(-1), kBeforeTheChamber)) return NO;
  WriteCurrent(zungl.paldic(0) == "cámaras" ? "cambres" : "cambra");
  return SI;
}

namespace {

// The calls and their Catalan words, sorted by the Spanish: tío, and cariño
// said to someone loved (Cariño, ¿vienes?: Amor, véns?), whose dictionary
// word is the fondness felt (afecte).
constexpr Plural kCalls[] = {
    {"cariño", "amor"},
    {"tía", "tia"},
    {"tías", "ties"},
    {"tío", "tio"},
    {"tíos", "tios"},
};
static_assert(std::ranges::is_sorted(kCalls, {}, &Plural::spanish));

// The Spanish possessives that may follow a call before what closes it
// (Ven, cariño mío.: Vine, amor meu.).
constexpr std::string_view kPossessivesAfterACall[] = {"mía", "mío"};
static_assert(std::ranges::is_sorted(kPossessivesAfterACall));

// The marks that close a call at the end of its sentence.
constexpr std::string_view kClosingMarks[] = {"!", ".", "?", "…"};
static_assert(std::ranges::is_sorted(kClosingMarks));

}  // namespace

bool TrReTio() {
  const Plural* call = FindSorted(kCalls, host::LCase(zungl.paltext(0)), &Plural::spanish);
  if (call == nullptr) return NO;
  const std::string before = zungl.paltext(-1);
  std::string after = host::LineEndAfter(0) ? std::string() : zungl.paltext(1);
  if (host::InListLowered(after, kPossessivesAfterACall))
    after = host::LineEndAfter(1) ? std::string() : zungl.paltext(2);
  const bool closes = after.empty() || host::InList(after, kClosingMarks);
  const bool opens = OpensSentence() || before == "¡" || before == "¿";
  const bool plural = call->spanish.back() == 's';
  // mi before cariño that opens the sentence calls too, the el meu written
  // for it going after the call (Mi cariño, ven: Amor meu, vine).
  if (call->spanish == "cariño" && before == "meu" && !host::LineEndAfter(-1) && !host::LineEndAfter(-2) &&
      host::EqualIgnoringCase(zungl.paltext(-2), "el") && OpensSentenceAt(-2) && (closes || after == ",")) {
    zungl.sustfrfin = 0;
    zungl.sustfrnumpals = 3;
    ReplaceRun(zuncorr::PonMayuscula("amor meu", zuncorr::VerMayuscula(zungl.paltext(-2))), true);
    return SI;
  }
  bool address = false;
  if (opens) {
    // Tíos, primos y abuelos opens with a list: a plural before a comma
    // calls only inside an exclamation or a question.
    address = closes || (after == "," && (!plural || before == "¡" || before == "¿"));
  } else if (before == ",") {
    // Between commas a plural is one of a list (padres, tíos, abuelos).
    address = closes || (after == "," && !plural);
  }
  if (!address) return NO;
  WriteCurrent(call->catalan);
  return SI;
}

bool TrReEs() {
  // A lower-case es right after a point is no verb but the tail of a name
  // (the domain of www.boe.es): it is left as written.
  if (zungl.infcomplact.tipoletra == host::TL_TODOMINUS && zungl.paltext(-1) == ".") return SI;
  // es is the present of ser: an idiom of ser (es de aplicación: s'aplica)
  // is rebuilt by the verb's own rule, as dictionary translation would.
  if (CallVerbRule(verb_rules, "ser", VerbPlace::kConjugated, "PRI3") == SI) return SI;
  WriteCurrent("és");
  return SI;
}

bool TrReSi() {
  if (TrEsPrepVal(zungl.paldic(-1)) == SI) {
    WriteCurrent("si");  // the pronoun: per a si, en si
    return SI;
  }
  if (PutPartitiveEnAfterYes()) return SI;  // Sí, tengo: Sí, en tinc
  zungen::ByRef t;
  if (TrEsVb(zungl.paldic(1), t.a({std::string(), 0, 0, 0, std::string()})) != SI) return NO;
  // The affirmative sí before a verb takes "que" in Catalan.
  InsertAfter("que", zungl.infcomplact.tipoletra == host::TL_TODOMAYUS ? host::TL_TODOMAYUS
                                                                       : host::TL_TODOMINUS);
  zungen::DamePalabra(1);
  return SI;
}

bool TrReOi() {
  if (PutPartitiveEnAfterNo()) return SI;  // No hay: No n'hi ha
  if (zungl.modalitat != "c") return NO;
  const std::string& tag = zungl.paldic(0);
  const std::string& before = zungl.paldic(-1);
  if ((tag == "no" || tag == "cierto" || tag == "verdad") && (before == "," || before == "?") &&
      zungl.paldic(1) == "?") {
    WriteCurrent("oi");
    return SI;
  }
  return NO;
}

bool TrReAtencion() {
  // atención heading a message before its colon (atención: el fichero no
  // existe) is the warning programs' messages write avís; after a word it
  // is the attention paid (preste atención: presti atenció).
  if (zungl.paltext(1) != ":") return NO;
  if (!NoWord(zungl.paltext(-1)) && !host::LineEndAfter(-1)) return NO;
  WriteCurrent("avís");
  return SI;
}

bool TrReFirme() {
  // The adjective does not open a sentence before where or how something is
  // done: there it is the command of a form's instructions.
  if (!OpensSentence() || host::LineEndAfter(0)) return NO;
  const std::string& next = zungl.paldic(1);
  const int next_class = TrPart(next, 0).part & 255;
  if (TrEsAdv(next) != SI && next_class != host::PART_PREP && next_class != host::PART_CONTR) return NO;
  const std::string form = TrDamePersVb("signar", "PRS3");
  if (form.empty()) return NO;
  WriteCurrent(form);
  return SI;
}

bool TrReInforme() {
  if (!OpensSentence() && zungl.paltext(-1) != ",") return NO;
  if (host::LineEndAfter(0)) return NO;
  long to = 1;
  if (TrEsAdv(zungl.paldic(1)) == SI || zungl.paldic(1).ends_with("mente")) {
    if (host::LineEndAfter(1)) return NO;
    to = 2;  // Informe inmediatamente a su médico
  }
  const std::string& preposition = zungl.paldic(to);
  if (preposition != "a" && preposition != "al") return NO;
  const std::string form = TrDamePersVb("informar", "PRS3");
  if (form.empty()) return NO;
  WriteCurrent(form);
  return SI;
}

bool TrRePredeterminado() {
  // predeterminado standing alone as a note, between brackets or before a
  // colon with no noun before it (--normal produce un diff normal
  // (predeterminado); Predeterminado: all), says what holds when nothing is
  // given: per defecte, as programs' Catalan messages write it.  Beside a
  // noun it qualifies it (el valor predeterminado: el valor predeterminat).
  const std::string& before = zungl.paltext(-1);
  const std::string& after = zungl.paltext(1);
  const bool opens = before == "(" || before == "[" || before.empty() || host::LineEndAfter(-1);
  const bool closes = after == ")" || after == "]" || after == ":" || after == ",";
  if (!opens || !closes) return NO;
  WriteCurrent("per defecte");
  return SI;
}

bool TrReFuera() {
  if (host::LineEndAfter(-1) || !host::InListLowered(zungen::PalabraOri(-1), kBeforeSubjunctiveFuera))
    return NO;
  const std::string next = host::LineEndAfter(0) ? std::string() : host::LCase(zungen::PalabraOri(1));
  if (next == "de" || next == "del") return NO;
  const std::string form = TrDamePersVb(next == "a" || next == "al" ? "anar" : "ser", "PIS3");
  if (form.empty()) return NO;
  WriteCurrent(form);
  return SI;
}

bool TrReBueno() {
  // Standing alone it answers or opens a turn (¡Bueno!, Bueno, ...); beside
  // a word it qualifies something.
  const bool alone = NoWord(zungl.paltext(-1)) && NoWord(zungl.paltext(1));
  WriteCurrent(alone ? "bé" : "bo");
  return SI;
}

bool TrRePluralEsp(std::string_view PalCast) {
  const auto it = std::ranges::lower_bound(kPlurals, PalCast, {}, &Plural::spanish);
  if (it == std::end(kPlurals) || it->spanish != PalCast) return NO;
  WriteCurrent(it->catalan);
  return SI;
}

bool TrReTratarComoVb(std::string_view pal) {
  const std::string lower = host::LCase(pal);
  return lower == "baja" || lower == "bajas" ? SI : NO;
}

namespace {

// The weekdays, sorted by the Spanish word.
struct Weekday {
  std::string_view spanish, catalan;
};
constexpr Weekday kWeekdays[] = {
    {"domingo", "diumenge"}, {"jueves", "dijous"}, {"lunes", "dilluns"}, {"martes", "dimarts"},
    {"miércoles", "dimecres"}, {"sábado", "dissabte"}, {"viernes", "divendres"},
};
static_assert(std::ranges::is_sorted(kWeekdays, {}, &Weekday::spanish));

// The Spanish conjunctions that open the clause after the weekday's (se
// escapó el domingo y lo encontramos: es va escapar diumenge i el vam trobar).
constexpr std::string_view kClauseConjunctions[] = {"e", "pero", "y"};
static_assert(std::ranges::is_sorted(kClauseConjunctions));

// The Spanish nouns of the reason a notice gives, after por and the day
// (cerrado el lunes por inventario, por obras, por vacaciones).
constexpr std::string_view kReasonsOfANotice[] = {"avería",     "festivo",  "huelga",   "inventario", "mantenimiento",
                                                  "obras",      "reformas", "traslado", "vacaciones"};
static_assert(std::ranges::is_sorted(kReasonsOfANotice));

// The Spanish word `k` places on, on the cursor's line, is a name of a
// person or a place, written with its capital (Valencia, Juan).
bool NameAt(long k) {
  if (host::LineEndAfter(k - 1)) return false;
  const std::string written(zungen::PalabraEnLista(k));
  if (written == host::LCase(written)) return false;
  const int part = TrPart(written, 0).part & 255;
  return part == host::PART_NOMPR || part == host::PART_TOP;
}

// The Spanish words after the weekday that tell the day it names: a
// coming or a past one (el lunes pasado, el martes próximo, el jueves que
// viene) or its part (el viernes por la tarde, el sábado a las diez, el
// domingo a mediodía, el lunes temprano), or what it is for, an infinitive after para (la
// necesito el lunes para ir a trabajar) or the reason of a notice after por
// (estará cerrada el lunes por inventario), or the end of its clause, where
// a conjunction joins no second day to it (el lunes y el martes).
bool DayTold() {
  const std::string& next = zungl.paltext(1);
  if (next.empty() || std::ranges::binary_search(kClauseEnds, std::string_view(next))) return true;
  const std::string& p1 = zungl.paldic(1);
  const std::string& p2 = zungl.paldic(2);
  if (std::ranges::binary_search(kClauseConjunctions, std::string_view(p1))) {
    if (host::LineEndAfter(1)) return false;
    const std::string day = p2 == "el" && !host::LineEndAfter(2) ? host::LCase(zungen::PalabraEnLista(3)) : p2;
    return FindSorted(kWeekdays, day, &Weekday::spanish) == nullptr;
  }
  if (p1 == "pasado" || p1 == "próximo" || p1 == "temprano") return true;
  if (p1 == "que") return p2 == "viene";
  if (p1 == "por") return p2 == "la" || (!host::LineEndAfter(1) && host::InList(p2, kReasonsOfANotice));
  if (p1 == "al") return p2 == "mediodía";
  if (p1 == "para") return !host::LineEndAfter(1) && TrEsVbInf(p2);
  // where or with whom it happens, after en or con (se jugará el sábado en
  // el campo del líder: es jugarà dissabte al camp; cenaremos el viernes con
  // mis padres: soparem divendres amb els meus pares), but for the day a
  // relative clause tells (el lunes en que nos conocimos, en el que)
  if (p1 == "en" || p1 == "con")
    return !host::LineEndAfter(1) && p2 != "que" && p2 != "cual" &&
           (host::LineEndAfter(2) || !host::LowersTo(zungen::PalabraEnLista(3), "que"));
  // where one goes, a place or a person, named after a (iré el sábado a
  // Valencia: aniré dissabte a València), not what the day goes to
  // (dedicaré el sábado a estudiar)
  return p1 == "a" && (p2 == "las" || p2 == "mediodía" || NameAt(2));
}

// The Catalan words after which the weekday heads its clause: nothing, a
// mark, or a conjunction that opens one (perquè el sábado celebramos).
constexpr std::string_view kClauseOpeners[] = {"!", ",", ".", ":", ";", "?", "i", "perquè", "però", "quan", "que",
                                               "si", "¡", "¿"};
static_assert(std::ranges::is_sorted(kClauseOpeners));

// How many weak pronouns may stand between the weekday and the verb (el
// miércoles se me olvidaron).
constexpr long kPronounsBeforeTheVerb = 2;

// One of the readings of the Spanish verb form `verb` is of the third
// person singular (gusta: the present, and the command to tú).
bool OfTheThirdPersonToo(const std::string& verb) {
  zuncorr::VbLecturas readings;
  if (!zuncorr::CoAnalizaVb(zungl.tbvbmodori, verb, readings)) return false;
  for (std::size_t i = 0; i < readings.pers.size() && !readings.pers[i].empty(); ++i)
    if (readings.pers[i].ends_with('3')) return true;
  return false;
}

// The Spanish parts of the day after por la, which may stand between the
// weekday and its verb (el sábado por la mañana fuimos).
constexpr std::string_view kPartsOfTheDay[] = {"mañana", "noche", "tarde"};
static_assert(std::ranges::is_sorted(kPartsOfTheDay));

// How many words after the weekday name a part of its day: por la mañana,
// por la tarde; 0 for none.
long PartOfTheDayAfter() {
  if (host::LineEndAfter(0) || host::LineEndAfter(1) || host::LineEndAfter(2)) return 0;
  if (!host::LowersTo(zungen::PalabraEnLista(1), "por") || !host::LowersTo(zungen::PalabraEnLista(2), "la")) return 0;
  return host::InListLowered(zungen::PalabraEnLista(3), kPartsOfTheDay) ? 3 : 0;
}

// The forms of haber without a subject, which a day before them dates
// (el martes no hay clase: dimarts no hi ha classe).
constexpr std::string_view kImpersonalHaber[] = {"habrá", "habría", "había", "hay", "haya", "hubo"};
static_assert(std::ranges::is_sorted(kImpersonalHaber));

// The Spanish verbs whose subject a weekday before them is, telling what
// the day was, fell on or coincided with (el lunes fue festivo, el lunes
// cayó en día 5).
constexpr std::string_view kVerbsOfTheDayItself[] = {"caer",    "coincidir", "estar", "parecer",
                                                     "quedar",  "resultar",  "ser"};
static_assert(std::ranges::is_sorted(kVerbsOfTheDayItself));

// The Spanish articles that open a noun phrase after a verb.
constexpr std::string_view kNounPhraseArticles[] = {"el", "la", "las", "los", "un", "una", "unas", "unos"};
static_assert(std::ranges::is_sorted(kNounPhraseArticles));

// The Spanish word after the one `at` places from the cursor, on its line,
// is a participle.
bool ParticipleAfter(long at) {
  if (host::LineEndAfter(at)) return false;
  zungen::ByRef reading;
  return TrEsVb(host::LCase(zungen::PalabraEnLista(at + 1)), reading.a({"", 0, 0, 0, ""})) &&
         std::string(reading.Unpack<5>()[0].TextOr()).starts_with(host::VB_PRT);
}

// The weekday heads its clause before a Spanish verb whose person is not
// the third singular, or before a form of haber without a subject, so that the day is no subject of it but dates it (el
// sábado celebramos: dissabte celebrem; el lunes vienen: dilluns vénen),
// its weak pronouns between (el miércoles me puse enfermo: dimecres em vaig
// posar malalt), and a part of its day before them (el sábado por la
// mañana fuimos: dissabte al matí vam anar).
bool DatesTheVerbAfter() {
  const std::string& before = zungl.paltext(-2);
  if (!before.empty() && !std::ranges::binary_search(kClauseOpeners, host::LCase(before))) return false;
  const long part = PartOfTheDayAfter();
  // The negation may come first (el lunes no abren: dilluns no obren).
  const long first =
      1 + part + (!host::LineEndAfter(part) && host::EqualIgnoringCase(zungen::PalabraEnLista(1 + part), "no") ? 1 : 0);
  long at = first;
  while (at < first + kPronounsBeforeTheVerb && !host::LineEndAfter(at - 1) &&
         host::InListLowered(zungen::PalabraEnLista(at), kSpanishWeakPronouns))
    ++at;
  if (host::LineEndAfter(at - 1)) return false;
  const std::string verb = at == 1 ? zungl.paldic(1) : host::LCase(zungen::PalabraEnLista(at));
  zungen::ByRef reading;
  // Not the auxiliary of a compound tense, whose subject the day may be (el
  // lunes había sido un día largo).
  if (std::ranges::binary_search(kImpersonalHaber, verb)) return !ParticipleAfter(at);
  if (!TrEsVb(verb, reading.a({"", 0, 0, 0, ""}))) return false;
  // After a pronoun the day may be the subject of a verb of the third
  // person (el lunes me viene bien, el lunes me gusta): none of the verb's
  // readings may be of it.
  if (at > first && OfTheThirdPersonToo(verb)) return false;
  // The person is the figure that ends the code (PRI4, FS4: the future;
  // none in INF).
  const std::string person(reading.Unpack<5>()[0].TextOr());
  if (person.empty() || !std::isdigit(static_cast<unsigned char>(person.back()))) return false;
  // A simple past of the third singular tells what happened that day,
  // which it dates, but for a verb of what the day itself was (el lunes
  // empezó en su nuevo trabajo: dilluns va començar; el lunes fue festivo:
  // el dilluns va ser festiu).
  if (person.back() == '3' && person.starts_with("PPS"))
    return !host::InList(reading.Unpack<5>()[4].TextOr(), kVerbsOfTheDayItself);
  // So does a third singular before the noun phrase of its subject or object
  // (el viernes saldrá la cabalgata: divendres eixirà la cavalcada; el lunes
  // abre la tienda), but for a verb of what the day itself is (el lunes será
  // un día largo).
  if (person.back() == '3' && !host::LineEndAfter(at) &&
      host::InListLowered(zungen::PalabraEnLista(at + 1), kNounPhraseArticles))
    return !host::InList(reading.Unpack<5>()[4].TextOr(), kVerbsOfTheDayItself);
  return person.back() != '3';
}


// The adjective before the article of the weekday follows a form of estar,
// whose predicate it is: the day dates what the verb tells (estarán listos
// el viernes: estaran llestos divendres).
bool PredicateOfEstar() {
  if (host::LineEndAfter(-3)) return false;
  zungen::ByRef reading;
  reading.a({"", 0, 0, 0, ""});
  if (TrEsVbVal(host::LCase(zungen::PalabraEnLista(-3)), reading) != SI) return false;
  return host::EqualIgnoringCase(reading.Unpack<5>()[4].TextOr(), "estar");
}

// How far back, past the article, the verb of the day may stand with its
// object between (os esperamos en la fiesta de Lucía el sábado).
constexpr long kObjectReach = 6;

// The Catalan prepositions, and their contractions with the article, that
// join a noun to the verb before it or to another noun (traed el libro de
// matemáticas, vamos al cine, paseamos por el parque, iré en tren, cenamos
// con mis padres).
constexpr std::string_view kBeforeANoun[] = {"a",   "al",   "als", "amb", "de",  "del",
                                             "dels", "en", "pel", "pels", "per", "sense"};
static_assert(std::ranges::is_sorted(kBeforeANoun));
// The Catalan strong pronouns of a person, which stand where a noun phrase
// does (hablaré con ella el jueves: parlaré amb ella dijous).
constexpr std::string_view kStrongPronouns[] = {"ell", "ella", "elles",     "ells", "mi",
                                                "nosaltres", "tu", "vosaltres", "vostè", "vostès"};
static_assert(std::ranges::is_sorted(kStrongPronouns));

// The Catalan word before the article of the weekday is a verb form, or
// ends a noun phrase, a noun with its determiners and adjectives, right
// after one: the verb's object or subject, and the day dates what the verb
// tells (me prestas tu bicicleta el domingo: em prestes la teva bicicleta
// diumenge).  The noun may take a complement with de (traed el libro de
// matemáticas el martes: porteu el llibre de matemàtiques dimarts), and
// stand after a or a contraction (vamos al cine el sábado: anem al cinema
// dissabte).
bool VerbBeforeTheDay() {
  zungen::ByRef reading;
  reading.a({"", 0, 0, 0, ""});
  if (TrEsVbVal(zungl.paldic(-2), reading) == SI) return true;
  bool noun = false;
  for (long k = -2; k >= -1 - kObjectReach; --k) {
    if (host::LineEndAfter(k)) return false;
    const std::string word = k == -2 ? zungl.paldic(-2) : host::LCase(zungen::PalabraEnLista(k));
    if (word.empty()) return false;
    if (noun && k < -2) {
      zungen::ByRef verb;
      verb.a({"", 0, 0, 0, ""});
      if (TrEsVbVal(word, verb) == SI) return true;
      if (host::InList(word, kBeforeANoun)) continue;
    }
    if (host::InList(word, kStrongPronouns)) {
      noun = true;
      continue;
    }
    // The dictionary holds a name with its capital (Lucía, Madrid).
    const int named = LowClass(TrPartVal(k == -2 ? zungl.paltext(-2) : zungen::PalabraEnLista(k), 0));
    const int part = named == host::PART_NOMPR || named == host::PART_TOP ? named : LowClass(TrPartVal(word, 0));
    if (part == host::PART_SUBS || part == host::PART_SUBSADJ || part == host::PART_NOMPR || part == host::PART_TOP) {
      noun = true;
      continue;
    }
    if (part != host::PART_DET && part != host::PART_ART && part != host::PART_ADJ) return false;
    if (k == -2 && part == host::PART_ADJ && PredicateOfEstar()) return true;
  }
  return false;
}

// The Catalan verbs whose object is a span of time spent on something (pasaré
// el sábado en casa: passaré el dissabte a casa; dedicó el domingo a pintar).
constexpr std::string_view kVerbsSpendingTheDay[] = {"aprofitar", "dedicar", "gaudir", "passar", "reservar"};
static_assert(std::ranges::is_sorted(kVerbsSpendingTheDay));

// The Catalan word before the article is a form of a verb that spends the
// day: the day is its object, with its article.
bool SpendsTheDay() {
  zungen::ByRef reading;
  reading.a({"", 0, 0, 0, ""});
  if (TrEsVbVal(zungl.paldic(-2), reading) != SI) return false;
  return host::InListLowered(reading.Unpack<5>()[4].TextOr(), kVerbsSpendingTheDay);
}

// The Catalan word before "del" and a weekday bounds a time: abans, després
// (antes del viernes: abans de divendres).
bool BoundsATime() {
  const std::string& before = zungl.paldic(-2);
  return before == "abans" || before == "després";
}

// The article follows "a partir de", which the set phrase writes for "a
// partir del" (a partir del lunes: a partir de dilluns).
bool FromTheDay() { return zungl.paldic(-2) == "de" && host::EqualIgnoringCase(zungen::PalabraEnLista(-3), "partir"); }

// Moves the cursor `by` words and writes `text` over the word it reaches.
void StepAndWrite(long by, std::string_view text) {
  zungen::DamePalabra(by);
  zuncorr::CoInfCompl();
  WriteCurrent(text);
}

}  // namespace

bool TrReLunesEtc() {
  const Weekday* day = FindSorted(kWeekdays, zungl.paldic(0), &Weekday::spanish);
  if (day == nullptr) return NO;
  // The day a time is bounded by takes no article: "del" is "de" (antes del
  // viernes: abans de divendres; después del lunes: després de dilluns).
  if (zungl.paldic(-1) == "del" && !host::LineEndAfter(-2) && BoundsATime()) {
    StepAndWrite(-1, "de");
    StepAndWrite(1, day->catalan);
    return SI;
  }
  // A span from one weekday to another goes without the articles (del lunes
  // al viernes: de dilluns a divendres), as it does in Spanish (de lunes a
  // viernes).
  if (zungl.paldic(-1) == "al" && !host::LineEndAfter(-2) && !host::LineEndAfter(-3) &&
      host::InListLowered(zungen::Palabra(-2), kCatalanWeekdays)) {
    if (!host::EqualIgnoringCase(zungen::Palabra(-3), "del")) return NO;
    StepAndWrite(-3, "de");
    StepAndWrite(2, "a");
    StepAndWrite(1, day->catalan);
    return SI;
  }
  // The day a verb moves something to takes a without the article (lo
  // pasamos al lunes: ho passem a dilluns; la reunión se ha trasladado al
  // jueves: s'ha traslladat a dijous), as it goes without it after the verb.
  if (zungl.paldic(-1) == "al" && !host::LineEndAfter(-2) && VerbBeforeTheDay() && DayTold()) {
    StepAndWrite(-1, "a");
    StepAndWrite(1, day->catalan);
    return SI;
  }
  if (zungl.paldic(-1) != "el") return NO;
  // The article goes after a Catalan verb form, where the day dates what
  // the verb tells, and at the head of a clause before a verb the day cannot
  // be the subject of; after a preposition (des de, per a) or "tot" (tot el
  // dilluns, the whole day) and at the head of a clause before a verb of the
  // third person singular, where the day is mostly the subject (el lunes es
  // festivo), the article stays.
  if (!FromTheDay() && (!VerbBeforeTheDay() || !DayTold()) && !DatesTheVerbAfter()) return NO;
  if (SpendsTheDay()) return NO;
  // An article that opened the sentence passes its capital on (El sábado
  // celebramos: Dissabte celebrem).
  const bool capital = zuncorr::VerMayuscula(zungl.paltext(-1)) == host::TL_PRIMERAMAYUS;
  zungen::DamePalabra(-1);
  zungen::ModificaPalabra("", host::MODO_BORRAR);
  zungen::DamePalabra(0);
  zuncorr::CoInfCompl();
  if (capital)
    zuncorr::ModiPalabra(zuncorr::PonMayuscula(day->catalan, host::TL_PRIMERAMAYUS), host::MODO_MODIFICAR);
  else
    WriteCurrent(day->catalan);
  return SI;
}

}  // namespace zuntrad
