#include "zuntrad/lookups_forms.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "host/caches.h"
#include "host/constants.h"
#include "host/document.h"
#include "host/text.h"
#include "host/vbfunctions.h"
#include "host/wordlist.h"
#include "host/zungl.h"
#include "zuncorr/letter_case.h"
#include "zuncorr/word_forms.h"
#include "zungen/cursor.h"
#include "zungen/frame.h"
#include "zungen/rows.h"
#include "zungen/rset.h"
#include "zungen/rule_tables.h"
#include "zuntrad/bindings.h"
#include "zuntrad/lists.h"
#include "zuntrad/lookups_class.h"
#include "zuntrad/past_context.h"
#include "zuntrad/rules_numbers.h"
#include "zuntrad/verb_predicates.h"
#include "zuntrad/verb_types.h"

namespace zuntrad {


namespace {

using host::zungl;
using zungen::RSet;

// Verb models whose present and imperative forms have an inchoative variant
// (serveix / serve), and the person codes that have it.
constexpr int kInchoativeModels[] = {4, 6, 9, 12, 19, 23, 41, 53, 60, 80, 91, 100, 106, 107};
static_assert(std::ranges::is_sorted(kInchoativeModels));
constexpr std::string_view kInchoativeCodes[] = {"IMP2", "PRI2", "PRI3", "PRI6"};
static_assert(std::ranges::is_sorted(kInchoativeCodes));

// The imperfect and future subjunctive series and the option value that
// turns a form of one into the form of the other.
struct SubjunctiveSwitch {
  std::string_view tense;
  bool optpis;  // the value of optpis that asks for `other`
  std::string_view other;
};
constexpr SubjunctiveSwitch kSubjunctiveSwitches[] = {
    {"FIS", true, "FISS"}, {"FISS", false, "FIS"}, {"PIS", true, "PISS"}, {"PISS", false, "PIS"}};
static_assert(std::ranges::is_sorted(kSubjunctiveSwitches, {}, &SubjunctiveSwitch::tense));

// Auxiliary of the periphrastic past by the person digit (vaig cantar).
struct PastAuxiliary {
  char person;
  std::string_view aux;
};
constexpr PastAuxiliary kPastAuxiliaries[] = {{'1', "vaig"}, {'2', "vas"}, {'3', "va"},
                                              {'4', "vam"},  {'5', "vau"}, {'6', "van"}};

// The Catalan verbs of what befalls a program, or what it is given, whose
// simple past in the third person a message gives as the perfect after the
// impersonal se (No se pudo abrir: No s'ha pogut obrir; se produjo un
// error: s'ha produït un error; no se especificó ninguna orden: no s'ha
// especificat cap ordre).  A pronominal verb of a person's act keeps the
// simple past (se dio cuenta: se'n va adonar; se cayó: va caure).
constexpr std::string_view kMessageEvents[] = {
    "acabar", "aconseguir", "activar", "afegir", "aplicar", "assignar", "cancel\xB7lar",
    "canviar", "compilar", "completar", "configurar", "construir", "crear", "cridar",
    "declarar", "definir", "demanar", "descarregar", "detectar", "eliminar", "enviar",
    "esborrar", "escriure", "esgotar", "especificar", "establir", "excedir", "inserir",
    "instal\xB7lar", "intentar", "interpretar", "interrompre", "llegir", "lliurar", "modificar",
    "obtenir", "ometre", "perdre", "poder", "produir", "proporcionar", "realitzar",
    "rebre", "rebutjar", "requerir", "signar", "sol\xB7licitar", "tancar", "trobar",
    "usar", "utilitzar",
};
static_assert(std::ranges::is_sorted(kMessageEvents));
constexpr std::string_view kImpersonalSe = "se";
// fallar tells a program's failure with no se (falló al leer: ha fallat en
// llegir).
constexpr std::string_view kFallar = "fallar";

// The Catalan perfect auxiliary of the third persons.
std::string_view PerfectAuxiliary(char person) { return person == '3' ? "ha" : person == '6' ? "han" : ""; }

constexpr std::string_view kSentenceEnds = ".!?;:";

// The source word before the word at index `k` is the impersonal se.
bool AfterSe(long k) {
  return k > 0 && host::LCase(host::lspals.colTx[static_cast<std::size_t>(k - 1)].palori) == kImpersonalSe;
}

// The marks that end a sentence a story goes on after: a colon or a
// semicolon joins the parts of one message.
constexpr std::string_view kStoryEnds[] = {"!", ".", "?"};

// The word `k` of the list is an auxiliary of the periphrastic past before
// the infinitive of a Spanish past (va ser for fue, not va for the present
// of ir).
bool PeriphrasticAt(long k) {
  const auto& words = host::lspals.colTx;
  if (k + 1 >= static_cast<long>(words.size())) return false;
  const std::string aux = host::LCase(words[static_cast<std::size_t>(k)].paltext);
  if (std::ranges::find(kPastAuxiliaries, std::string_view(aux), &PastAuxiliary::aux) == std::end(kPastAuxiliaries))
    return false;
  return PastOnly(host::LCase(words[static_cast<std::size_t>(k)].palori)) ||
         PastOnly(host::LCase(words[static_cast<std::size_t>(k + 1)].palori));
}

// The Spanish word of the list at `k`, in small letters: its source word
// where it has been translated; nothing out of the list.
std::string SpanishAt(long k) {
  if (k < 0 || k >= static_cast<long>(host::lspals.colTx.size())) return {};
  const zunfr::infopal& r = host::lspals.colTx[static_cast<std::size_t>(k)];
  return host::LCase(r.palori.empty() ? r.paltext : r.palori);
}

// The Spanish names of the decades of a century (los años ochenta).
constexpr std::string_view kDecades[] = {"cincuenta", "cuarenta", "noventa", "ochenta",
                                         "sesenta",   "setenta",  "treinta", "veinte"};
static_assert(std::ranges::is_sorted(kDecades));

// The word is a Roman numeral in small letters (xiii).
bool IsRomanNumeral(std::string_view word) {
  return !word.empty() && word.find_first_not_of("cdilmvx") == std::string_view::npos;
}

// The word of the list at `k` dates what the sentence tells: a month after
// en or after a day's number that el or día opens (en mayo; el 3 de mayo;
// el día 3 de mayo), a day of the week after el (el lunes), a decade after
// los años (en los años ochenta), a century in Roman numerals after siglo
// (en el siglo XIII).  A thing's date (el archivo del 3 de mayo) dates no
// event.
bool DateAt(long k) {
  const std::string word = SpanishAt(k);
  if (IsRomanNumeral(word) && (SpanishAt(k - 1) == "siglo" || SpanishAt(k - 1) == "siglos")) return true;
  if (std::ranges::binary_search(kDecades, std::string_view(word)))
    return SpanishAt(k - 1) == "años" && SpanishAt(k - 2) == "los";
  if (std::ranges::binary_search(kSpanishWeekdays, std::string_view(word))) return SpanishAt(k - 1) == "el";
  if (!std::ranges::binary_search(kSpanishMonths, std::string_view(word))) return false;
  if (SpanishAt(k - 1) == "en") return true;
  if (SpanishAt(k - 1) != "de" || !IsNumberText(SpanishAt(k - 2))) return false;
  const std::string opener = SpanishAt(k - 3);
  return opener == "el" || opener == "día";
}

// The parts of the day that tell the hour of an event (a las tres de la
// madrugada, sobre las diez de la noche).
constexpr std::string_view kPartsOfTheDay[] = {"madrugada", "mañana", "noche", "tarde"};
static_assert(std::ranges::is_sorted(kPartsOfTheDay));

// The word of the list at `k` closes the hour of the day something happened
// at, a number, de la and a part of the day (sobre las tres de la
// madrugada): the time of an event told, which no message of a program
// gives.
bool HourOfTheDayAt(long k) {
  if (!std::ranges::binary_search(kPartsOfTheDay, std::string_view(SpanishAt(k)))) return false;
  if (SpanishAt(k - 1) != "la" || SpanishAt(k - 2) != "de") return false;
  const std::string hour = SpanishAt(k - 3);
  return IsNumberText(hour) || host::InList(hour, kSpanishNumerals);
}

// A word of the cursor's line that sets its sentence in the past: a word
// of past time (ayer, el lunes pasado, hace dos años), a year in figures (en
// 1990 se encontro: a story, not a message), a date (DateAt), or a form that only reads as a
// past, but for another event told with se, which is a perfect too (No se
// pudo leer: no se encontro).  The sentences before the cursor's on its
// line are read too, for a story told in the periphrastic past, which goes
// on in it (El partido fue duro. El delantero falló un penalti: va ser, va
// fallar).  In a list of messages each line is a
// message of its own, whether or not it opens with a capital: falló fsync
// para %s is ha fallat whatever failed on the line before.
bool PastInMessage() {
  const long n = static_cast<long>(host::lspals.colTx.size());
  const auto record = [](long k) -> const zunfr::infopal& { return host::lspals.colTx[static_cast<std::size_t>(k)]; };
  const auto ends = [&](std::string_view w) { return w.size() == 1 && kSentenceEnds.find(w[0]) != std::string_view::npos; };
  const long ipa = host::lspals.ipa;
  bool earlier = false;  // in a sentence before the cursor's
  for (long k = ipa - 1; k >= 0 && !host::LineEndAfter(k - ipa); --k) {
    const zunfr::infopal& r = record(k);
    if (ends(r.paltext)) {
      if (!host::InList(r.paltext, kStoryEnds)) break;
      earlier = true;
      continue;
    }
    // The words before are Catalan already, those after still Spanish.
    const std::string source = host::LCase(r.palori);
    if (earlier) {
      // A sentence before tells a story in the periphrastic past (El
      // partido fue duro: va ser), not in a message's perfect.
      if (CatalanPastMarker(host::LCase(r.paltext)) || PeriphrasticAt(k)) return true;
      continue;
    }
    if (CatalanPastMarker(host::LCase(r.paltext)) || IsYear(r.palori) || DateAt(k) || HourOfTheDayAt(k)) return true;
    if (SpanishPastWord(source) || PastTimeAt(k, true) || AgoTimeAt(k)) return true;
    if (!AfterSe(k) && PastOnly(source)) return true;
  }
  for (long k = ipa + 1; k < n && !host::LineEndAfter(k - 1 - ipa); ++k) {
    const std::string w = host::LCase(record(k).paltext);
    if (ends(w)) break;
    if (SpanishPastWord(w) || IsYear(w) || PastTimeAt(k, false) || AgoTimeAt(k) || DateAt(k) || HourOfTheDayAt(k))
      return true;
    if (!AfterSe(k) && PastOnly(w)) return true;
  }
  return false;
}

// The Catalan ser, whose simple past before a participle is the passive of
// an event (fue creada: ha estat creada).
constexpr std::string_view kSer[] = {"ser", "\xE9sser"};

// The form at the cursor is ser before a Spanish participle: the auxiliary
// of the passive.
bool PassiveAuxiliary(std::string_view infinitive) {
  return host::InList(infinitive, kSer) &&
         TrVerTipoVbCas(host::zungl.paldic(1), 0, host::VB_PRT, "", "", host::SI, 0, 0, host::TIPOVB_NORMAL);
}

// The passive at the cursor names its agent after por with a capital, an
// institution or a person (fue aprobada por el Parlamento, fue escrita por
// Cervantes): a story's event, told in the periphrastic past (va ser
// aprovada pel Parlament), where a program's message names a signal or a
// process (fue interrumpido por la señal %d: ha estat interromput).
bool PassiveWithNamedAgent() {
  if (!host::EqualIgnoringCase(zungen::PalabraOri(2), "por")) return false;
  std::string agent = zungen::PalabraOri(3);
  if (TrEsArtDet(agent)) agent = zungen::PalabraOri(4);  // por el Parlamento
  return agent.size() > 1 && host::LCaseChar(agent[0]) != agent[0] && host::LCase(agent) != agent;
}

// The Spanish articles and determiners that open an agent after por (por
// el satélite, por un vecino, por otro proceso).
constexpr std::string_view kAgentOpeners[] = {"el", "la", "las", "los", "otra", "otro", "un", "una", "unas", "unos"};
static_assert(std::ranges::is_sorted(kAgentOpeners));

// The Spanish nouns of what acts in a program's messages, the agents of
// their passives (fue interrumpido por la señal %d, fue rechazada por el
// servidor, fue cancelada por el usuario, fue modificado por otro proceso),
// and the faults that cause them (fue detenido por un error).
constexpr std::string_view kAgentsOfAProgram[] = {
    "administrador", "administradores", "antivirus", "aplicación", "cliente",  "controlador", "cortafuegos",
    "error",         "errores",         "fallo",     "gestor",     "host",     "kernel",      "navegador",
    "núcleo",        "proceso",         "procesos",  "programa",   "propietario", "remitente", "script",
    "servicio",      "servidor",        "señal",     "sistema",    "usuario",  "usuarios",
};
static_assert(std::ranges::is_sorted(kAgentsOfAProgram));

// The passive at the cursor names its agent after por with an article or a
// determiner, a common noun that is no agent of kAgentsOfAProgram (la señal
// fue recibida por el satélite, la patrulla fue avisada por un vecino): a
// story's event, told in the periphrastic past (va ser rebut pel satèl·lit).
bool PassiveWithAgentOfTheWorld() {
  if (!host::EqualIgnoringCase(zungen::PalabraOri(2), "por")) return false;
  const auto opens = [](long at) {
    return host::InListLowered(zungen::PalabraOri(at), kAgentOpeners);
  };
  if (!opens(3)) return false;
  const long at = opens(4) ? 5 : 4;  // por el otro equipo
  const std::string written = zungen::PalabraOri(at);
  const std::string agent = host::LCase(written);
  if (agent.empty() || agent != written || std::ranges::binary_search(kAgentsOfAProgram, std::string_view(agent)))
    return false;
  const int part = TrPart(agent, 0).part & 255;
  return part == host::PART_SUBS || part == host::PART_SUBSADJ;
}

// The Spanish verbs of what befalls people and the things of their world,
// whose passive no program's message reports: after ser's simple past they
// tell a story's event, in the periphrastic past (las bodas fueron
// celebradas en la iglesia: van ser celebrades; el puente fue construido:
// va ser construït), as the active does.  Verbs a program's things undergo
// too (detener, liberar, ejecutar: el proceso fue detenido) are left out.
constexpr std::string_view kEventsOfAStory[] = {
    "aplaudir", "arrestar",  "asesinar", "bautizar", "celebrar", "condenar", "conquistar", "construir",
    "coronar",  "derrotar",  "destruir", "elegir",   "enterrar", "evacuar",  "expulsar",   "fundar",
    "herir",    "inaugurar", "juzgar",   "nombrar",  "operar",   "premiar",  "rescatar",   "robar",
    "secuestrar", "votar",
};
static_assert(std::ranges::is_sorted(kEventsOfAStory));

// The Spanish participle after the form at the cursor is one of a verb of
// kEventsOfAStory.
bool PassiveOfAStory() {
  zungen::ByRef reading;
  if (!TrEsVb(zungl.paldic(1), reading.a({"", 0, 0, 0, ""}))) return false;
  const auto values = reading.Unpack<5>();
  return host::UCase(values[0].TextOr()).starts_with(host::UCase(host::VB_PRT)) &&
         std::ranges::binary_search(kEventsOfAStory, std::string_view(values[4].TextOr()));
}

// The Spanish nouns of people whose passive a program's message reports:
// the user and the parties of an account or a message (el usuario fue
// eliminado: l'usuari ha estat eliminat).
constexpr std::string_view kPeopleOfAProgram[] = {
    "administrador", "administradores", "autor",   "autores",     "cliente",      "clientes",
    "destinatario",  "destinatarios",   "miembro", "miembros",    "propietario",  "propietarios",
    "remitente",     "remitentes",      "usuaria", "usuarias",    "usuario",      "usuarios",
};
static_assert(std::ranges::is_sorted(kPeopleOfAProgram));

// The Spanish nouns of buildings and places, whose passive no program's
// message reports either (los edificios fueron divididos en dos: van ser
// dividits).
constexpr std::string_view kPlacesOfAStory[] = {
    "barrio",   "barrios",  "casa",      "casas",      "castillo", "castillos", "catedral", "ciudad",
    "ciudades", "edificio", "edificios", "escuela",    "escuelas", "estatua",   "fábrica",  "fábricas",
    "hospital", "iglesia",  "iglesias",  "monasterio", "murallas", "palacio",   "pueblo",   "pueblos",
    "puente",   "puentes",  "templo",    "torre",      "torres",   "vivienda",  "viviendas",
};
static_assert(std::ranges::is_sorted(kPlacesOfAStory));

// The Spanish personal pronouns of the third persons, a subject that is a
// person (ella se perdió: es va perdre).
constexpr std::string_view kPersonalSubjects[] = {"ella", "ellas", "ellos", "usted", "ustedes", "\xE9l"};
static_assert(std::ranges::is_sorted(kPersonalSubjects));

// The Spanish possessives of the first person: a subject they open is the
// speaker's own, of which he tells a story (mi dinero se perdió: els meus
// diners es van perdre), where a program's message speaks of its user's
// things in the second or the third person (su sesión se cerró).
constexpr std::string_view kFirstPersonPossessives[] = {"mi",       "mis",     "nuestra",
                                                        "nuestras", "nuestro", "nuestros"};
static_assert(std::ranges::is_sorted(kFirstPersonPossessives));
// Their Catalan forms, which a set phrase writes with no Spanish source on
// its words (mi dinero: els meus diners).
constexpr std::string_view kCatalanFirstPersonPossessives[] = {"meu",    "meus",   "meva",
                                                               "meves",  "nostra", "nostre", "nostres"};
static_assert(std::ranges::is_sorted(kCatalanFirstPersonPossessives));

// The class of the rules table that holds common Spanish first names of
// people, which no program bears: the dictionary reads a program's name
// (Firefox) as it reads a person's, this list only a person's.
constexpr std::string_view kPersonsNameClass = "npr";

// The subject `at` words before the cursor (just before the passive's ser,
// or before the se of a pronominal verb) is a person or a place, of whom a
// story tells in the periphrastic past (la niña fue hallada en el parque: va
// ser trobada; los edificios fueron divididos: van ser dividits; el niño se
// perdió: es va perdre): a personal pronoun, a first name of
// kPersonsNameClass written with a capital (Juan se perdió: es va perdre),
// a noun the dictionary marks as a person's, heading its phrase, but for
// kPeopleOfAProgram, a noun of kPlacesOfAStory, or any noun after a
// possessive of kFirstPersonPossessives.
bool SubjectIsPersonOrPlace(long at) {
  if (host::LineEndAfter(at)) return false;
  if (!host::LineEndAfter(at - 1) &&
      host::InListLowered(zungen::Palabra(at - 1), kCatalanFirstPersonPossessives))
    return true;
  const std::string written = zungen::PalabraOri(at);
  const std::string subject = host::LCase(written);
  if (subject.empty()) return false;
  if (written != subject && zungen::VerReglaPalId(subject, kPersonsNameClass)) return true;
  if (std::ranges::binary_search(kPlacesOfAStory, std::string_view(subject))) return true;
  if (std::ranges::binary_search(kPersonalSubjects, std::string_view(subject))) return true;
  if (std::ranges::binary_search(kPeopleOfAProgram, std::string_view(subject))) return false;
  // The noun heads its phrase after an article or a determiner (la niña, mi
  // hermano); one after another noun names a kind of it (el proceso hijo).
  // The Catalan words of a possessive (el meu) keep its source on one of
  // them.
  std::string before;
  for (long k = at - 1; k >= at - 2 && before.empty(); --k) {
    if (host::LineEndAfter(k)) return false;
    before = host::LCase(zungen::PalabraOri(k));
  }
  if (std::ranges::binary_search(kFirstPersonPossessives, std::string_view(before))) return true;
  const int before_class = TrPart(before, 0).part & 255;
  if (before_class != host::PART_ART && before_class != host::PART_DET &&
      !std::ranges::binary_search(kSpanishPossessives, std::string_view(before)))
    return false;
  return TrPartSubsAdj(subject, before, zungl.paldic(at + 1), 0).part == host::PART_SUBSPERS;
}

// The simple past at the cursor reports an event of a program: a verb of
// kMessageEvents after se, fallar, or the passive's ser (la imagen fue
// truncada: la imatge ha estat truncada), in the third person, in a message
// that no word sets in the past.
bool EventOfAMessage(char person, std::string_view infinitive) {
  if (PerfectAuxiliary(person).empty()) return false;
  const bool event = infinitive == kFallar ||
                     (AfterSe(host::lspals.ipa) && std::ranges::binary_search(kMessageEvents, infinitive) &&
                      !SubjectIsPersonOrPlace(-2)) ||
                     (PassiveAuxiliary(infinitive) && !PassiveWithNamedAgent() && !PassiveWithAgentOfTheWorld() &&
                      !PassiveOfAStory() &&
                      !SubjectIsPersonOrPlace(-1));
  return event && !PastInMessage();
}

// "debió de" + verb is a conjecture, not a past: it keeps its simple past.
constexpr std::string_view kDeberPasts[] = {"debieron", "debió"};
static_assert(std::ranges::is_sorted(kDeberPasts));

// Catalan articles, and contractions of a preposition with the article,
// before the current word and the inflection they give.
struct ArticleFlexio {
  std::string_view word;
  int flexio;
};
constexpr ArticleFlexio kContextArticles[] = {
    {"al", host::FLX_MSIN},   {"als", host::FLX_MPLU},  {"del", host::FLX_MSIN},  {"dels", host::FLX_MPLU},
    {"el", host::FLX_MSIN},   {"els", host::FLX_MPLU},  {"la", host::FLX_FSIN},   {"les", host::FLX_FPLU},
    {"pel", host::FLX_MSIN},  {"pels", host::FLX_MPLU}, {"un", host::FLX_MSIN},   {"una", host::FLX_FSIN},
    {"unes", host::FLX_FPLU}, {"uns", host::FLX_MPLU},
};
static_assert(std::ranges::is_sorted(kContextArticles, {}, &ArticleFlexio::word));

// Spanish nouns with one form for both numbers (la crisis, las crisis).
constexpr std::string_view kInvariableEndings[] = {"sis", "xis"};

// Spanish compounds of a verb and a plural noun, of one form for both
// numbers (el cortafuegos, los cortafuegos), which the dictionary may read as
// the plural of a singular it also holds (cortafuego).
constexpr std::string_view kCompoundsOfBothNumbers[] = {
    "abrelatas", "cortafuegos", "corta\xFA\xF1" "as", "cuentagotas", "cumplea\xF1os", "guardabarros",
    "lavaplatos", "lavavajillas", "limpiaparabrisas", "marcap\xE1ginas", "matamoscas", "parabrisas",
    "paraca\xED" "das", "pasamonta\xF1" "as", "portaaviones", "portapapeles", "quitamanchas", "rompecabezas",
    "sacacorchos", "sacapuntas", "salvapantallas", "tocadiscos", "trabalenguas",
};
static_assert(std::ranges::is_sorted(kCompoundsOfBothNumbers));

using zungen::Found;
using zungen::Int;
std::string Form(const RSet& rs, std::string_view column) {
  return host::Trim(rs(column).TextOr());
}

// `s` without its last `n` characters ("" when it has no more).
std::string WithoutLast(std::string_view s, std::size_t n) {
  return n >= s.size() ? std::string() : std::string(s.substr(0, s.size() - n));
}

// A person code without the mark after it: "%" or "&" (a variant), or the
// "#" marks of a second to fourth form, all of them (PRI4## is PRI4).
std::string WithoutMarks(std::string_view code) {
  if (code.ends_with('#')) return std::string(code.substr(0, code.find_last_not_of('#') + 1));
  return WithoutLast(code, 1);
}

// A record set on the target verb models, keyed by model and person code.
RSet VerbModels() {
  RSet rs(zungl.bd_vbmodmeta_ModelPersona);
  rs.Index({3, 8});
  return rs;
}

// Whether the model has the "&" variant of the person `plain` beside a plain
// form in -eix- (ofereix, oferix): the import numbers only so many inchoative
// models as such, and gives the rarer ones (oferir's) a number of their own.
bool HasInchoativeVariant(int model, const std::string& plain) {
  RSet models = VerbModels();
  models.Seek({model, plain});
  if (!Found(models) || Form(models, "Termin").find("eix") == std::string::npos) return false;
  models.Seek({model, plain + "&"});
  return Found(models);
}

bool IsInchoativeForm(int model, std::string_view code) {
  const std::string plain = host::UCase(host::Left(code, 4));
  if (!std::ranges::binary_search(kInchoativeCodes, std::string_view(plain))) return false;
  return std::ranges::binary_search(kInchoativeModels, model) || HasInchoativeVariant(model, plain);
}

// The form built for code `from` of `model` turned into the form of code
// `to`: its `from` ending replaced by the `to` ending.  Unchanged when the
// model lacks either code.
std::string ReplaceEnding(std::string_view pal, int model, std::string_view from,
                          std::string_view to) {
  RSet models = VerbModels();
  models.Seek({model, from});
  if (!Found(models)) return std::string(pal);
  const std::size_t from_length = Form(models, "Termin").size();
  models.Seek({model, to});
  if (!Found(models)) return std::string(pal);
  return WithoutLast(pal, from_length) + Form(models, "Termin");
}

// Asks the user for the word: `pal` is proposed, `paldu` (or `pal`) shown
// as the word in question; waits while the prompt is open.
std::string AskUser(std::string_view pal, std::string_view paldu) {
  zungl.tx_pal = std::string(pal);
  zungl.tx_palerr = std::string(paldu.empty() ? pal : paldu);
  host::lspals.PrAuCtvShow();
  while (zungl.ctverr == host::SI) host::DoEvents();
  return zungl.palsel;
}

// Inflection codes numbered masculine odd, feminine one above, plural two
// above the singular, alternative plural two above the plural.
int OtherGender(int flexio) { return flexio % 2 != 0 ? flexio + 1 : flexio - 1; }
int OtherNumber(int flexio) {
  if (flexio < host::FLX_MPLU) return flexio + 2;
  if (flexio < host::FLX_MPLUALT) return flexio - 2;
  return flexio - 4;
}

// The source dictionary holds the form `source` of the current lemma in
// both numbers (el virus, los virus).
bool ReadInBothNumbers(const std::string& source) {
  const host::Value lemma = (*zungl.roriflex)("IdOri");
  bool singular = false, plural = false;
  RSet forms(zungl.bd_oriflex_VeuOri);
  for (forms.Seek({source}); !forms.eof && Form(forms, "VeuOri") == source; forms.MoveNext()) {
    if (forms("IdOri") != lemma) continue;
    (IsPlural(Int(forms, "Flexio")) ? plural : singular) = true;
  }
  return singular && plural;
}

int ArticleInflection(std::string_view word) {
  const auto it = std::ranges::lower_bound(kContextArticles, word, {}, &ArticleFlexio::word);
  return it != std::end(kContextArticles) && it->word == word ? it->flexio : 0;
}

// The inflection that the words around the current one give, 0 for none.
int ContextInflection() {
  int set_aside = 0;
  const std::string& before = zungl.paldic(-1);
  if (const int f = ArticleInflection(before); f != 0) return f;
  const PartFlexio prev = TrPartVal(before, 0);
  const int prev_class = prev.part & 255;
  if (prev_class == host::PART_DET) {
    if (prev.flexio != 0) return prev.flexio;
  } else if (prev_class == host::PART_ADJ || prev_class == host::PART_SUBSADJ) {
    // An adjective before the word: the article or determiner before it.
    const std::string& two_before = zungl.paldic(-2);
    if (const int f = ArticleInflection(two_before); f != 0) return f;
    const PartFlexio prev2 = TrPartVal(two_before, 0);
    if ((prev2.part & 255) == host::PART_DET) {
      if (prev2.flexio != 0) return prev2.flexio;
    } else {
      set_aside = prev.flexio;
    }
  }
  if (const int f = TrPart(zungl.paldic(1), 0).flexio; f != 0) return f;
  return set_aside;
}

// The endings of the model `model` for its infinitive and the person code
// `pers`, as the model table gives them.
host::Caches::PersonEnding ReadPersonEnding(int model, std::string_view pers) {
  host::Caches::PersonEnding ending;
  RSet models = VerbModels();
  models.Seek({model, host::VB_INF});
  if (!Found(models)) return ending;
  ending.infinitive = Form(models, "Termin").size();
  // One retry for a code the target model lacks: without its "#" or "%",
  // or with "%" added.
  std::string code(pers);
  models.Seek({model, code});
  if (!Found(models)) {
    if (code.back() == '#' || code.back() == '%') {
      models.Seek({model, WithoutMarks(code)});
    } else {
      models.Seek({model, code + "%"});
      if (Found(models)) code += "%";
    }
  }
  if (!Found(models)) return ending;
  ending.code = std::move(code);
  ending.termin = Form(models, "Termin");
  return ending;
}

// The same, kept in zungl.caches while the model table is only read: the
// forms of a text are of few models and persons.
host::Caches::PersonEnding PersonEnding(int model, std::string_view pers) {
  host::Caches& caches = zungl.caches;
  if (!caches.seekable.contains(zungl.bd_vbmodmeta_ModelPersona)) return ReadPersonEnding(model, pers);
  std::string key = std::to_string(model);
  key += ' ';
  key += pers;
  auto& store = caches.person_endings;
  if (const auto it = store.find(key); it != store.end()) return it->second;
  return host::Keep(store, key, ReadPersonEnding(model, pers));
}

std::string VerbBranch(std::string_view pers, RSet& forms, const host::Value& lemma) {
  const int model = Int(*zungl.rmetabas, "ModelVb");
  forms.Seek({lemma, 0});
  if (forms.eof || forms("IdMeta") != lemma) return "";
  const std::string infinitive = Form(forms, "Veu");
  const host::Caches::PersonEnding ending = PersonEnding(model, pers);
  if (!ending.infinitive || *ending.infinitive > infinitive.size() || !ending.code) return "";
  std::string form = WithoutLast(infinitive, *ending.infinitive) + ending.termin;
  return VerbFormVariants(std::move(form), *ending.code, model, infinitive);
}

std::string WordFormBranch(RSet& forms, const host::Value& lemma) {
  const int flexio = Int(*zungl.roriflex, "Flexio");
  forms.Seek({lemma, flexio});
  if (!Found(forms) && flexio > 0) {
    forms.Seek({lemma, OtherGender(flexio)});
    if (!Found(forms)) forms.Seek({lemma, OtherNumber(flexio)});
  }
  if (!Found(forms)) forms.Seek({lemma, 0});  // the lemma's first form, whatever its key

  // A feminine possessive takes the variety's form (Es tuya, --variety
  // valencian: És teua), as the agreement passes write it.
  std::string result = !forms.eof && forms("IdMeta") == lemma ? zuncorr::PosesivoDeLaVariedad(Form(forms, "Veu"))
                                                              : AskUser(zungl.paldic(0), "");
  const std::string& source = zungl.paldic(0);
  const bool invariable = std::ranges::any_of(
      kInvariableEndings, [&](std::string_view e) { return source.ends_with(e); });
  if ((*zungl.rmetabas)("ComprCon").IntOr() != 0 && invariable) return TrComprFlex(result);
  // A noun of one form for both numbers, read in the number the article
  // before it does not have, takes the article's (el cortafuegos: el
  // tallafoc, not els tallafocs; los paraguas: els paraigües).  A plural
  // alone after a singular article is a slip of the source, which the noun's
  // number puts right (del paquetes: dels paquets).
  if (const int article = ArticleInflection(zungl.paldic(-1));
      article != 0 && flexio != 0 && source.ends_with('s') && IsPlural(article) != IsPlural(flexio) &&
      (std::ranges::binary_search(kCompoundsOfBothNumbers, std::string_view(source)) ||
       ReadInBothNumbers(source)))
    return TrComprFlex(result);
  return result;
}

}  // namespace

bool IsYear(std::string_view w) {
  return w.size() == 4 && std::ranges::all_of(w, [](char c) { return c >= '0' && c <= '9'; }) && w >= "1000" &&
         w <= "2099";
}

std::string TrVozFlex(std::string_view pers) {
  RSet& forms = *zungl.rmetaflex;
  forms.Open(zungl.bd_metaflex_IdMetaFlex);
  const host::Value lemma = (*zungl.rmetabas)("IdMeta");
  if (pers.empty() || pers == host::VB_INF) return WordFormBranch(forms, lemma);
  return VerbBranch(pers, forms, lemma);
}

std::string TrDamePersVb(std::string_view verboinf, std::string_view persona) {
  RSet forms(zungl.bd_metaflex_Veu);
  RSet lemmas(zungl.bd_metabas_IdMeta);
  RSet models = VerbModels();

  // Codes tried, in order, when the model lacks `persona`.
  // A Spanish second form of a person (hay beside ha: "PRI3#") is the same
  // person in Catalan.
  std::vector<std::string> retries;
  if (persona.ends_with('%') || persona.ends_with('&') || persona.ends_with('#'))
    retries.push_back(WithoutMarks(persona));
  retries.push_back(std::string(persona) + (zungl.optacc ? "%2" : "%"));
  // A person the model lacks is taken from the other singular person (first
  // and third share their form in most tenses).  The digit of a participle
  // code is its gender and number, not a person: PART1 is no PART3.
  if (!host::UCase(persona).starts_with(host::VB_PRT)) {
    std::string swapped(persona);
    if (swapped.find('1') != std::string::npos) {
      std::ranges::replace(swapped, '1', '3');
    } else {
      std::ranges::replace(swapped, '3', '1');
    }
    retries.push_back(std::move(swapped));
  }

  forms.Seek({verboinf});
  if (!Found(forms)) return "";
  for (; !forms.eof && Form(forms, "Veu") == verboinf; forms.MoveNext()) {
    // Through the verb reading of the form (a form can also be a noun).
    lemmas.Seek({forms("IdMeta")});
    if (!Found(lemmas) || (Int(lemmas, "Part") & 255) != host::PART_VERB) continue;
    const int model = Int(lemmas, "ModelVb");
    models.Seek({model, host::VB_INF});
    if (!Found(models)) continue;
    const std::size_t inf_ending = Form(models, "Termin").size();

    models.Seek({model, persona});
    for (std::size_t r = 0; !Found(models) && r < retries.size(); ++r)
      models.Seek({model, retries[r]});
    if (!Found(models)) continue;

    std::string form = WithoutLast(verboinf, inf_ending) + Form(models, "Termin");
    return VerbFormVariants(std::move(form), persona, model, verboinf);
  }
  return "";
}

std::string VerbFormVariants(std::string form, std::string_view code, int model,
                             std::string_view infinitive) {
  const std::string tense = host::UCase(host::Left(code, 3));
  if (tense == "PIS" || tense == "FIS") form = TrVbPis(form, code, model);
  if (tense == "PPS") form = TrVbPp(form, code, infinitive);
  if (IsInchoativeForm(model, code)) form = TrVbIncoac(form, code, model);
  return form;
}

std::string TrVbIncoac(std::string_view pal, std::string_view pers, int modelvb) {
  const bool variant = pers.ends_with('&');
  if (variant == zungl.optincoac) return std::string(pal);  // already the form asked for
  const std::string plain = host::Left(pers, 4);            // tense and person, no mark
  const std::string marked = plain + "&";
  return variant ? ReplaceEnding(pal, modelvb, marked, plain)
                 : ReplaceEnding(pal, modelvb, plain, marked);
}

std::string TrVbPis(std::string_view pal, std::string_view persvb, int modelvb) {
  if (persvb.empty()) return std::string(pal);
  const std::string tense = host::UCase(persvb.substr(0, persvb.size() - 1));
  const char person = persvb.back();
  const auto it = std::ranges::lower_bound(kSubjunctiveSwitches, std::string_view(tense), {},
                                           &SubjunctiveSwitch::tense);
  if (it == std::end(kSubjunctiveSwitches) || it->tense != tense || it->optpis != zungl.optpis)
    return std::string(pal);
  return ReplaceEnding(pal, modelvb, persvb, std::string(it->other) + person);
}

std::string TrVbPp(std::string_view pal, std::string_view persvb, std::string_view infvb) {
  if (persvb.empty() || host::UCase(persvb.substr(0, persvb.size() - 1)) != "PPS")
    return std::string(pal);
  if (!zungl.optpp) return std::string(pal);
  if (std::ranges::binary_search(kDeberPasts, std::string_view(zungl.paldic(0))) &&
      zungl.paldic(1) == "de") {
    zungen::ByRef reading;
    reading.a({"", 0, 0, 0, ""});
    zungen::ByRef person;
    person.a({""});
    if (TrEsVb(zungl.paldic(2), reading) || TrEsVbPron(zungl.paldic(2), person))
      return std::string(pal);
  }
  if (EventOfAMessage(persvb.back(), infvb)) {
    if (const std::string participle = TrDamePersVb(infvb, "PART1"); !participle.empty()) {
      const std::string aux(PerfectAuxiliary(persvb.back()));
      late.Tr3ALista(aux);
      return aux + " " + participle;
    }
  }
  const auto it = std::ranges::find(kPastAuxiliaries, persvb.back(), &PastAuxiliary::person);
  const std::string aux =
      it != std::end(kPastAuxiliaries) ? std::string(it->aux) : std::string(pal);
  late.Tr3ALista(aux);
  return aux + " " + std::string(infvb);
}

std::string TrComprFlex(std::string_view palval) {
  const int flexio = ContextInflection();
  if (flexio == 0) return std::string(palval);
  const host::Value lemma = (*zungl.rmetabas)("IdMeta");
  RSet forms(zungl.bd_metaflex_IdMetaFlex);
  forms.Seek({lemma, flexio});
  if (!Found(forms) && flexio > 0) {
    forms.Seek({lemma, OtherGender(flexio)});
    if (!Found(forms)) {
      // The number step starts from the inflection stored after the one
      // sought; at the end of the table there is none.
      if (forms.eof) return std::string(palval);
      forms.Seek({lemma, OtherNumber(Int(forms, "Flexio"))});
    }
  }
  if (!Found(forms)) return std::string(palval);
  return zuncorr::PonMayuscula(Form(forms, "Veu"), zungl.infcomplact.tipoletra);
}

VerbAndPronoun TrDameVbPrPost(std::string_view VbPr, std::string_view vb, std::string_view Pr) {
  // A hyphen first, then an apostrophe: the separator opens the pronoun part.
  for (const std::string_view separator : {"-", "'"}) {
    if (const long i = zungen::InStr(VbPr, separator); i > 0)
      return {host::Left(VbPr, i - 1), host::Mid(VbPr, i)};
  }
  if (VbPr.size() < 2) return {std::string(VbPr), std::string(Pr)};
  // Written straight onto the verb: a weak pronoun or determiner after a verb form.
  const std::size_t cut = VbPr.size() - 2;
  const int tail_class = TrPartVal(host::LCase(VbPr.substr(cut)), 0).part;
  const bool verb = TrVerTipoVbVal(host::LCase(VbPr.substr(0, cut)), 0, "", "", "", host::NO, 0, 0,
                                   host::TIPOVB_NORMAL) == host::SI;
  if (verb && (tail_class == host::PART_PRFEBLE || (tail_class & 255) == host::PART_DET))
    return {std::string(VbPr.substr(0, cut)), std::string(VbPr.substr(cut))};
  return {std::string(VbPr), std::string(Pr)};
}

}  // namespace zuntrad
