#include "zuntradi/rule_context.h"

#include <algorithm>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "host/constants.h"
#include "host/document.h"
#include "host/text.h"
#include "host/vbfunctions.h"
#include "host/wordlist.h"
#include "host/zungl.h"
#include "zuncorr/letter_case.h"
#include "zuncorr/rule_words.h"
#include "zuncorr/verb_analysis.h"
#include "zungen/cursor.h"
#include "zungen/frame.h"
#include "zungen/frame.h"
#include "zungen/rule_tables.h"
#include "zuntrad/accents.h"
#include "zuntrad/lists.h"
#include "zuntrad/lookups_class.h"
#include "zuntrad/lookups_tables.h"
#include "zuntrad/rule_edits.h"
#include "zuntrad/verb_predicates.h"
#include "zuntrad/verb_types.h"
#include "zuntradi/enclitics.h"
#include "zuntradi/verb_person.h"

namespace zuntradi {

static_assert(std::ranges::is_sorted(kBeforeAPronoun));
namespace {

using host::zungl;

constexpr std::string_view kAdverbEnding = "mente";
// The marks after a person code of a variant ending (&) or of a further form
// of the person (#, ##, ###).
constexpr std::string_view kFormMarks = "#&";

// A person code without the marks of a variant or a further form.
std::string Unmarked(std::string_view persona) {
  return std::string(persona.substr(0, persona.find_last_not_of(kFormMarks) + 1));
}

template <bool (*Analyse)(std::string_view, zungen::ByRef&)>
VerbReading Read(std::string_view pal) {
  zungen::ByRef cell;
  VerbReading reading;
  reading.verb = Analyse(pal, cell.a({"", 0, 0, 0, ""}));
  if (reading.verb) {
    const std::vector<host::Value>& values = cell.r();  // the five values, read in place
    reading.persona = Unmarked(values[0].TextOr());
    reading.infinitive = std::string(values[4].TextOr());
  }
  return reading;
}

}  // namespace

VerbReading CatalanVerb(std::string_view pal) { return Read<zuntrad::TrEsVb>(pal); }
VerbReading SpanishVerb(std::string_view pal) { return Read<zuntrad::TrEsVbVal>(pal); }

namespace {

// The Spanish weak pronouns written against an infinitive, a gerund or an
// imperative, longest first where one ends another.
constexpr std::string_view kEnclitics[] = {"nos", "los", "las", "les", "lo", "la", "le", "se", "me", "te", "os"};
constexpr std::string_view kOs = "os";
// How many pronouns a verb form carries at the most (dárselo).
constexpr int kMostPronouns = 2;

}  // namespace

SpanishVerbForm SpanishVerbAndPronouns(std::string_view pal) {
  SpanishVerbForm out{SpanishVerb(pal), ""};
  std::string form(pal);
  for (int n = 0; !out.verb.verb && n < kMostPronouns; ++n) {
    const auto ending = std::ranges::find_if(kEnclitics, [&](std::string_view e) { return form.ends_with(e); });
    if (ending == std::end(kEnclitics) || form.size() <= ending->size()) break;
    out.pronouns.insert(0, *ending);
    form.resize(form.size() - ending->size());
    out.verb = SpanishVerb(zuntrad::TrQuitaAcentos(form));
    // The imperative of vosotros drops its d before os (sentaos: sentad).
    if (!out.verb.verb && *ending == kOs) out.verb = SpanishVerb(zuntrad::TrQuitaAcentos(form) + "d");
  }
  return out;
}

bool Marked(const VerbReading& verb, std::string_view Id) {
  return verb.verb && zungen::VerReglaPalId(verb.infinitive, Id);
}

bool GovernsDe(std::string_view verb) {
  return zuntrad::TrVerTipoVbCas(verb, 0, "", "", "", host::NO, host::VB_GR4_MASK, host::VB_GR4 * host::VB_OP2,
                                 host::TIPOVB_NORMAL) == host::SI;
}

bool OpensDe(std::string_view word) {
  return word == "de" || word == "del" || word == "dels" || word.starts_with("d'");
}

void NotePartitiveDropped() {
  const long at = host::lspals.ipa;
  if (at < 0 || at >= static_cast<long>(host::lspals.colTx.size())) return;
  zungl.tri_partitive_en = std::as_const(host::lspals.colTx)[static_cast<std::size_t>(at)].nordori;
}

bool DativeVerb(std::string_view verb) {
  return zuntrad::TrVerTipoVbCas(verb, 0, "", "", "", host::NO, host::VB_GR3_MASK, host::VB_GR3 * host::VB_OP2,
                                 host::TIPOVB_NORMAL) == host::SI;
}

namespace {

// The Spanish subject pronouns and the person digit of each.
struct SubjectPronoun {
  std::string_view pronoun;
  char digit;
};
constexpr SubjectPronoun kSubjectPronouns[] = {
    {"ella", '3'},     {"ellas", '6'},    {"ellos", '6'},    {"nosotras", '4'}, {"nosotros", '4'}, {"tú", '2'},
    {"usted", '3'},    {"ustedes", '6'},  {"vosotras", '5'}, {"vosotros", '5'}, {"yo", '1'},       {"él", '3'}};
static_assert(std::ranges::is_sorted(kSubjectPronouns, {}, &SubjectPronoun::pronoun));

}  // namespace

char SubjectPronounPerson(std::string_view word) {
  const auto row = std::ranges::lower_bound(kSubjectPronouns, word, {}, &SubjectPronoun::pronoun);
  return row != std::end(kSubjectPronouns) && row->pronoun == word ? row->digit : 0;
}

bool AdverbBefore() {
  const std::string& before = zungl.paldic(-1);
  return zuntrad::TrPartVal(before, 0).part == host::PART_ADV || host::LCase(before).ends_with(kAdverbEnding) ||
         FromCatalanAdverb(-1);
}

bool FromCatalanAdverb(long k) {
  return (zuntrad::TrPart(host::LCase(zungen::PalabraOri(k)), 0).part & 255) == host::PART_ADV;
}

namespace {

constexpr std::string_view kClauseMarks = ",;.";
constexpr std::string_view kSentenceEnd = ".";

// The simple past and the past subjunctives of ser are spelt as those of ir:
// their person codes begin with these tense letters.
constexpr std::string_view kSer = "ser";
constexpr std::string_view kFormsOfIr[] = {"FIS", "PIS", "PPS"};

// The imperative of anar, which Spanish spells as the present of ver (Vés
// a casa: Ve a casa; but Veu a casa: Ve en casa).
constexpr std::string_view kImperativeOfAnar[] = {"ves", "vés"};

// The Catalan source of the word `k` places from the cursor, lower-cased.
std::string SourceWord(long k) { return host::LCase(zungen::PalabraOri(k)); }

// The Catalan person codes of the source of the word `k` places from the
// cursor, read as a verb without an elided pronoun before it (l'obres:
// obres), in the codes of the Spanish tenses.
std::vector<std::string> SourcePersons(long k) {
  std::string source = SourceWord(k);
  if (const std::size_t apostrophe = source.rfind('\''); apostrophe != std::string::npos) source.erase(0, apostrophe + 1);
  std::vector<std::string> persons;
  zuncorr::VbLecturas vb;
  if (source.empty()) return persons;
  // A spoken form stands for the standard one (eixen: ixen).
  if (!zuncorr::CoAnalizaVb(zungl.tbvbmodval, source, vb)) {
    const std::string_view standard = StandardOfSpokenForm(source);
    if (standard.empty() || !zuncorr::CoAnalizaVb(zungl.tbvbmodval, standard, vb)) return persons;
  }
  for (int i = 0; i < host::VB_NTREP && !vb.pers[i].empty(); ++i) persons.push_back(TriPersonaMeta(Unmarked(vb.pers[i])));
  return persons;
}

}  // namespace

// The reading `verb` of the Spanish word `k` places from the cursor, or,
// where that form spells another verb in a person of the Catalan verb form
// it was translated from, that verb's (venga from vingui: venir's
// subjunctive, not the present of vengar that SpanishVerb may report).
VerbReading SpanishVerbAsTranslated(const VerbReading& verb, long k) {
  if (!verb.verb) return verb;
  const std::vector<std::string> persons = SourcePersons(k);
  if (persons.empty() || verb.persona == persons.front()) return verb;
  // The form spells a verb in a person its source has not (venga, from
  // vingui: vengar's present, venir's subjunctive): the reading of another
  // verb in the source's person, when the Spanish dictionary has that verb.
  // So in a later person of the source than its first, where another verb
  // reads in the first (salen, from surten: salar's subjunctive, salir's
  // present, surten's first reading).
  const bool later = std::ranges::find(persons, verb.persona) != persons.end();
  zuncorr::VbLecturas vb;
  if (!zuncorr::CoAnalizaVb(zungl.tbvbmodmeta, host::LCase(zuncorr::PalabraDic(k)), vb)) return verb;
  for (int i = 0; i < host::VB_NTREP && !vb.pers[i].empty(); ++i) {
    const std::string persona = Unmarked(vb.pers[i]);
    const std::string infinitive = vb.raiz[i] + vb.terminf[i];
    if (infinitive == verb.infinitive || (later && persona != persons.front()) ||
        std::ranges::find(persons, persona) == persons.end())
      continue;
    if (const VerbReading own = SpanishVerb(infinitive); own.verb && own.infinitive == infinitive)
      return {true, persona, infinitive};
  }
  return verb;
}

namespace {

// The Spanish form `verb`, `k` places from the cursor, is one of ser's
// that spells ir's, translated from a Catalan verb other than ser: ir's
// (van anar a la platja: fueron a la playa).
bool SerSpellingIr(const VerbReading& verb, long k) {
  if (verb.infinitive != kSer ||
      !std::ranges::any_of(kFormsOfIr, [&](std::string_view t) { return verb.persona.starts_with(t); }))
    return false;
  // The Catalan source tells being from going where it is a form of ser
  // (la festa va ser a la platja: fue en la playa).
  std::string source = SourceWord(k);
  if (const std::size_t apostrophe = source.rfind('\''); apostrophe != std::string::npos) source.erase(0, apostrophe + 1);
  const VerbReading catalan = CatalanVerb(source);
  return !catalan.verb || std::ranges::find(kCatalanSer, catalan.infinitive) == std::end(kCatalanSer);
}

// The Catalan nouns of the ground, the water and the hollows that a fall
// ends in, which caer's a names (va caure a terra: cayó al suelo; a l'aigua:
// al agua); on anything else a thing falls in a place, en (va caure a la
// carretera: cayó en la carretera; a la trampa: en la trampa).
constexpr std::string_view kWhereAFallEnds[] = {"abisme", "aigua", "barranc", "buit",      "fons", "forat", "llac",
                                                "mar",    "piscina", "pou",   "precipici", "riu",  "sòl",   "terra"};
static_assert(std::ranges::is_sorted(kWhereAFallEnds));
constexpr std::string_view kCaer = "caer";

// The Catalan noun after the "a" at the cursor, past its determiner, is one
// that a fall ends in.
bool WhereAFallEndsAhead() {
  const long noun = IsDeterminer(CatalanWord(1).part) ? 2 : 1;
  std::string place = host::LCase(zungl.paldic(noun));
  if (place.size() > 2 && place[1] == '\'') place.erase(0, 2);
  return host::InList(place, kWhereAFallEnds);
}

bool GoingSomewhere(const VerbReading& read, long k) {
  const VerbReading verb = SpanishVerbAsTranslated(read, k);
  if (verb.infinitive == kCaer) return WhereAFallEndsAhead();
  if (Marked(verb, "vpa") || std::ranges::find(kImperativeOfAnar, SourceWord(k)) != std::end(kImperativeOfAnar))
    return true;
  return SerSpellingIr(verb, k);
}

bool ClauseEnds(const std::string& written) { return written.empty() || zungen::InStr(kClauseMarks, written) > 0; }

// The marks after which a sentence starts: those that end one and the em
// dash that opens a turn of a dialogue (—Seu aquí: —Siéntate aquí); before
// the quotation marks that open a quotation, a colon too (Li va dir: «Seu
// aquí».).
constexpr std::string_view kSentenceEnds[] = {"!", ".", "?", "\x97"};
static_assert(std::ranges::is_sorted(kSentenceEnds));

// The sentence opens after `word`, the word `k` places from the cursor, or
// after the quotation marks that open a quotation after it when `quoted`.
bool OpensAfter(long k, std::string_view word, bool quoted) {
  return word.empty() || host::LineEndAfter(k) || std::ranges::binary_search(kSentenceEnds, word) ||
         (quoted && word == ":");
}

// The person codes of a participle begin with it.
constexpr std::string_view kParticiple = "PART";

VerbReading SpanishVerbBeforeItsPronouns(std::string_view pal) { return SpanishVerbAndPronouns(pal).verb; }

// The Catalan source of the word `k` places from the cursor without the
// weak pronouns written against it, elided before it or after it
// (s'imprimeix, ajustar-se, queda't: imprimeix, ajustar, queda).
std::string VerbOfTheSource(long k) {
  std::string word = SourceWord(k);
  if (const std::size_t apostrophe = word.find('\''); apostrophe != std::string::npos && apostrophe <= 1)
    word.erase(0, apostrophe + 1);
  if (const std::size_t after = word.find_first_of("-'"); after != std::string::npos) word.erase(after);
  return word;
}

// The Spanish word `k` places from the cursor, when it is the word right
// before "a", spells a verb form other than a participle but is a noun
// (una línea: linear; las claves: clavar; hace referencia: referenciar): it
// follows a determiner, translates a Catalan word that is no verb form
// (claus, línia), or is a noun whose complement with "a" says where it
// goes.  A source the forms lack tells nothing (hi ha: hay, whose source is
// hi).  So it is after an article that spells a pronoun too, right after
// another verb form: a finite verb stands after another only with a
// conjunction between (van enviar les factures a l'oficina: enviaron las
// facturas a la oficina; han enviat les factures: han enviado las facturas;
// not facturar's).  Further back a word is taken as it reads.
bool NounThere(long k) {
  if (k != -1) return false;
  if (NounAfterDeterminer(k) || zungen::VerReglaPalId(host::LCase(zungen::PalabraEnLista(k)), "na")) return true;
  if (host::InListLowered(zungen::PalabraEnLista(k - 1), zuntrad::kSpanishArticlesAlsoPronouns)) {
    if (SpanishVerb(host::LCase(zungen::PalabraEnLista(k - 2))).verb) return true;
  }
  // A finite form right after a finite verb or a participle with no
  // article between (ha demanat ajuda: ha pedido ayuda, not ayudar's); an
  // infinitive there is the verb's (se deberían limitar a), and after an
  // infinitive, which may be a noun (al atardecer volvimos), the finite
  // form is the verb; a preposition that spells a verb form (sobre, entre)
  // does not count, nor does a noun after its determiner, nor one after the
  // article that opens the sentence (Les tardes anem a la platja: Las tardes
  // vamos a la playa, tardes no form of tardar).  An infinitive or a
  // gerund with its weak pronouns written after it is the verb too (vols
  // portar-me a casa?: ¿quieres llevarme a casa?).
  const std::string word = host::LCase(zungen::PalabraEnLista(k));
  std::string persona = SpanishVerb(word).persona;
  if (persona.empty()) {
    const std::string with_pronouns = SpanishVerbBeforeItsPronouns(word).persona;
    if (with_pronouns == host::VB_INF || with_pronouns == host::VB_GER) persona = with_pronouns;
  }
  const std::string prev = host::LCase(zungen::PalabraEnLista(k - 1));
  const VerbReading prev_verb = SpanishVerb(prev);
  const bool opening_noun = host::InListLowered(zungen::Palabra(k - 2), zuntrad::kSpanishArticlesAlsoPronouns) &&
                            OpensSentenceAt(k - 2);
  // A participle after a noun that its determiner opens qualifies that noun
  // (l'estiu passat érem a Roma: el verano pasado estábamos en Roma): the
  // finite form after it is the verb.
  const bool noun_before = (zuntrad::TrPartVal(host::LCase(zungen::PalabraEnLista(k - 2)), 0).part & 255) ==
                           host::PART_SUBS;
  const bool qualifies_a_noun =
      prev_verb.persona.starts_with(kParticiple) && noun_before &&
      (NounAfterDeterminer(k - 2) ||
       (host::InListLowered(zungen::Palabra(k - 3), zuntrad::kSpanishArticlesAlsoPronouns) && OpensSentenceAt(k - 3)));
  // que viene after a noun closes the time to come (la setmana que ve
  // treballem a Lleida: la semana que viene trabajamos en Lleida): the
  // finite form after it is the verb.
  const bool time_to_come = prev == "viene" && host::EqualIgnoringCase(zungen::PalabraEnLista(k - 2), "que") &&
                            (zuntrad::TrPartVal(host::LCase(zungen::PalabraEnLista(k - 3)), 0).part & 255) ==
                                host::PART_SUBS;
  if (persona != host::VB_INF && persona != host::VB_GER && prev_verb.verb && prev_verb.persona != host::VB_INF &&
      prev_verb.persona != host::VB_GER && !NounAfterDeterminer(k - 1) && !opening_noun && !qualifies_a_noun &&
      !time_to_come && (zuntrad::TrPartVal(prev, 0).part & 255) != host::PART_PREP)
    return true;
  const std::string source = VerbOfTheSource(k);
  return CatalanClass(source) != 0 && !CatalanVerb(source).verb;
}

// How far back the noun phrase before "a" is looked over for its verb.
constexpr long kPhraseReach = 12;

// The Spanish nouns of a stretch of time, which pasar spends where "a"
// says (vam passar la nit a l'hotel: pasamos la noche en el hotel;
// passàvem els estius a la masia: pasábamos los veranos en la masía).
constexpr std::string_view kStretchesOfTime[] = {
    "año", "años", "día", "días", "hora", "horas", "invierno", "inviernos", "mañana", "mañanas", "mes",
    "meses", "noche", "noches", "rato", "ratos", "semana", "semanas", "tarde", "tardes", "temporada",
    "tiempo", "vacaciones", "verano", "veranos"};
static_assert(std::ranges::is_sorted(kStretchesOfTime));
constexpr std::string_view kPasar = "pasar";
// The stem of pasado's forms (pasada, pasados, pasadas).
constexpr std::string_view kPasado = "pasad";

// The verb `k` places back is pasar, and a noun of a stretch of time stands
// between it and the cursor: the time is spent where "a" says, no going.
bool SpendsTime(const VerbReading& verb, long k) {
  if (verb.infinitive != kPasar) return false;
  for (long i = 1; i < k; ++i) {
    // A set phrase is one word: its last one counts (todo el día).
    const std::string word = host::LCase(zungen::PalabraEnLista(-i));
    if (host::InList(std::string_view(word).substr(word.rfind(' ') + 1), kStretchesOfTime)) return true;
  }
  return false;
}

// The Spanish verbs of giving, and those of letting know, whose "a" before
// a place names the institution that receives (ha donat diners al museu: ha
// dado dinero al museo; va regalar llibres a l'escola; ho hauran de
// comunicar a l'oficina: lo deberán comunicar a la oficina; permetrà als
// ajuntaments ampliar-les: permitirá a los ayuntamientos), deber of what is
// owed to it (deu diners al banc: debe dinero al banco), and the Spanish
// nouns of what is given somewhere rather than to someone, an event held, a
// service offered or a blow struck where "a" says (van donar un concert a
// la plaça: dieron un concierto en la plaza; dona classes a l'escola: da
// clases en la escuela; donen informació a l'oficina: dan información en la
// oficina; li va donar un cop al colze: le dio un golpe en el codo).
// So faltar, whose "a" names the thing a part is missing from (falta un
// cargol a la cadira: falta un tornillo a la silla), but a place that keeps
// data, where it is missing in (falta un camp al fitxer: en el fichero), and
// agradecer, whose "a" names who is thanked (ho agraeix a la ciutat: lo
// agradece a la ciudad).
constexpr std::string_view kGivingVerbs[] = {"agradecer", "comunicar", "dar",      "deber",   "donar",
                                             "entregar",  "faltar",    "notificar", "permitir", "regalar"};
constexpr std::string_view kFaltar = "faltar";
static_assert(std::ranges::is_sorted(kGivingVerbs));
// The Spanish verbs of asking and of writing, whose "a" before a body that
// answers, the Catalan nouns of kBodies, names who is asked or written to
// (demanarà explicacions a l'empresa: pedirá explicaciones a la empresa; va
// escriure una carta a l'empresa: escribió una carta a la empresa), and
// before another place says where (va demanar un cafè al bar: pidió un café
// en el bar).
constexpr std::string_view kAskingVerbs[] = {"escribir", "pedir", "preguntar", "reclamar", "solicitar"};
static_assert(std::ranges::is_sorted(kAskingVerbs));
constexpr std::string_view kBodies[] = {
    "administració", "ajuntament",  "ajuntaments", "associació", "banc",    "companyia",  "conselleria",
    "departament",   "direcció",    "empresa",     "empreses",   "entitat", "entitats",   "escola",
    "fundació",      "govern",      "institut",    "ministeri",  "oficina", "oficines",   "organització",
    "secretaria",    "servei",      "sindicat",    "tribunal",   "universitat"};
static_assert(std::ranges::is_sorted(kBodies));
constexpr std::string_view kEventsGiven[] = {
    "asesoramiento", "atención", "baile",     "charla",   "clase",    "concierto", "conferencia",
    "curso",         "discurso", "entrevista", "espectáculo", "fiesta", "funciones", "función",
    "golpe",         "información", "misa",   "mitin",    "paseo",    "patada",    "puñetazo",
    "recital",       "servicio", "taller",    "vuelta"};
static_assert(std::ranges::is_sorted(kEventsGiven));
// An address of electronic mail is the one written to, no place of data
// (escriviu a l'adreça electrònica: escribid a la dirección electrónica).
constexpr std::string_view kAddress = "adreça";
constexpr std::string_view kOfMail[] = {"correu", "electrònica"};
static_assert(std::ranges::is_sorted(kOfMail));

// What escribir sends to the one its "a" names (va escriure una carta a
// l'empresa: escribió una carta a la empresa); with another object between
// them its "a" may say where the writing was done or put.
constexpr std::string_view kThingsWritten[] = {"carta", "correo", "mensaje", "nota", "queja", "solicitud"};
static_assert(std::ranges::is_sorted(kThingsWritten));
constexpr std::string_view kEscribir = "escribir";
// The Spanish things handed in, whose "a" after presentar names who gets
// them (van presentar una queixa a l'empresa: presentaron una queja a la
// empresa).
constexpr std::string_view kThingsPresented[] = {"queja", "reclamaciones", "reclamación", "solicitud"};
static_assert(std::ranges::is_sorted(kThingsPresented));
constexpr std::string_view kPresentar = "presentar";

// The noun after "a", past its determiner, is one of kBodies or an address
// of electronic mail.
bool BodyOrAddressAhead() {
  const long noun = IsDeterminer(CatalanWord(1).part) ? 2 : 1;
  const std::string place = host::LCase(zungl.paldic(noun));
  if (host::InList(place, kBodies)) return true;
  const long next = host::EqualIgnoringCase(zungen::PalabraEnLista(noun + 1), "de") ? noun + 2 : noun + 1;
  return place == kAddress && host::InListLowered(zungen::PalabraEnLista(next), kOfMail);
}

// The Catalan forms of adreça, where a letter or a message goes.
constexpr std::string_view kAddresses[] = {"adreces", "adreça"};
static_assert(std::ranges::is_sorted(kAddresses));

}  // namespace

bool WrittenToAnAddress() {
  const std::string verb = host::LCase(zungl.paldic(-1));
  const SpanishVerbForm with_pronouns = SpanishVerbAndPronouns(verb);
  if (SpanishVerb(verb).infinitive != kEscribir && with_pronouns.verb.infinitive != kEscribir) return false;
  const long noun = IsDeterminer(CatalanWord(1).part) ? 2 : 1;
  // Written to a person, any place is where the writing goes (escriu-me a
  // casa: escríbeme a casa).
  if (with_pronouns.verb.infinitive == kEscribir && !with_pronouns.pronouns.empty() &&
      IsNounOfPlace(CatalanWord(noun).part))
    return true;
  std::string place = host::LCase(zungl.paldic(noun));
  if (place.starts_with("l'")) place.erase(0, 2);
  return host::InList(place, kAddresses);
}

namespace {

// A noun of `nouns` in the Spanish word `k` places before the cursor, in the
// singular or with the plural ending -s or -es (clases).
bool NounOfListAt(long k, std::span<const std::string_view> nouns) {
  const std::string word = host::LCase(zungen::PalabraEnLista(-k));
  const std::string_view last = std::string_view(word).substr(word.rfind(' ') + 1);
  for (const std::string_view ending : {"", "s", "es"})
    if (last.ends_with(ending) && host::InList(last.substr(0, last.size() - ending.size()), nouns)) return true;
  return false;
}

// A noun of `nouns` among the words between the one `k` places back and the
// cursor.
bool NounOfListBefore(long k, std::span<const std::string_view> nouns) {
  for (long i = 1; i < k; ++i)
    if (NounOfListAt(i, nouns)) return true;
  return false;
}

// The verb `k` places back is one of giving, with no event given between it
// and the cursor: its "a" names who receives, no place.  The preposition de
// is no form of dar's, whose subjunctive it spells without its accent.
bool GivesTo(const VerbReading& verb, long k) {
  const bool asks = host::InList(verb.infinitive, kAskingVerbs);
  const bool presents = verb.infinitive == kPresentar;
  if (!asks && !presents && !host::InList(verb.infinitive, kGivingVerbs)) return false;
  if (verb.infinitive == kFaltar &&
      (KeepsData(zungl.paldic(1)) || (IsDeterminer(CatalanWord(1).part) && KeepsData(zungl.paldic(2)))))
    return false;
  if (asks && !BodyOrAddressAhead()) return false;
  if ((zuntrad::TrPartVal(host::LCase(zungen::PalabraEnLista(-k)), 0).part & 255) == host::PART_PREP) return false;
  if (NounOfListBefore(k, kEventsGiven)) return false;
  if (presents) return NounOfListBefore(k, kThingsPresented);
  if (verb.infinitive == kEscribir && k > 1) return NounOfListBefore(k, kThingsWritten);
  return true;
}

// The Spanish words of how a time went after pasárselo (s'ho van passar
// molt bé a la festa: se lo pasaron muy bien en la fiesta; ens ho vam passar
// d'allò més bé a casa: nos lo pasamos de lo más bien en casa; millor que
// mai: mejor), and how far back over them pasar is sought.
constexpr std::string_view kHowItWent[] = {"bastante", "bien", "bomba", "de",  "fatal", "genial", "lo",
                                           "mal",      "mejor", "muy",  "más", "peor",  "tan"};
static_assert(std::ranges::is_sorted(kHowItWent));
constexpr long kHowItWentReach = 5;

// A form of pasar with lo before it and words of how the time went after
// it stand before the cursor: the "a" says where the time was spent.
bool PassedTheTimeThere() {
  for (long k = 1; k <= kHowItWentReach; ++k) {
    const std::string word = host::LCase(zungen::PalabraEnLista(-k));
    if (host::InList(word, kHowItWent)) continue;
    return k > 1 && SpanishVerb(word).infinitive == kPasar && host::LowersTo(zungen::PalabraEnLista(-k - 1), "lo");
  }
  return false;
}

// The Spanish verb that tells how long one has been somewhere with the
// stretch of time as its object (porten vint anys a l'empresa: llevan
// veinte años en la empresa), and how many words may stand between the
// verb and the stretch's noun (veinte, muchos, más de veinte).
constexpr std::string_view kLlevar = "llevar";
constexpr long kHowLongReach = 5;

// The cursor follows llevar and the stretch of time it tells (llevaba dos
// horas a la cola: en la cola), which is no thing carried somewhere (lleva
// al niño a la escuela).
bool HowLongThere() {
  if (!host::InListLowered(zungl.paldic(-1), kStretchesOfTime)) return false;
  for (long k = 2; k <= kHowLongReach; ++k) {
    if (host::LineEndAfter(-k)) return false;
    const std::string word = host::LCase(zungen::PalabraEnLista(-k));
    if (word.empty()) return false;
    const VerbReading verb = SpanishVerb(word);
    if (verb.verb) return verb.infinitive == kLlevar && !host::IsNonFinitePerson(verb.persona);
  }
  return false;
}

// The Spanish steps that are footsteps after a verb of hearing, heard where
// they are (vaig sentir uns passos a la cuina: oí unos pasos en la cocina),
// not the step to somewhere of the noun marked "na" (el pas a la nova
// versió: el paso a la nueva versión).
constexpr std::string_view kFootsteps = "pasos";
constexpr std::string_view kHearingVerbs[] = {"escuchar", "oír", "sentir"};
static_assert(std::ranges::is_sorted(kHearingVerbs));
// How many determiners may stand between the verb and the steps (unos
// pasos, todos los pasos).
constexpr long kFootstepsReach = 2;

// The Spanish word `k` places back is those steps, a verb of hearing before
// them over their determiners.
bool FootstepsHeardAt(long k) {
  if (host::LCase(zungen::PalabraEnLista(-k)) != kFootsteps) return false;
  for (long i = k + 1; i <= k + 1 + kFootstepsReach; ++i) {
    const std::string word = host::LCase(zungen::PalabraEnLista(-i));
    if (IsDeterminer(zuntrad::TrPartVal(word, 0).part)) continue;
    return host::InList(SpanishVerbBeforeItsPronouns(word).infinitive, kHearingVerbs);
  }
  return false;
}

// The comma `k` places back stands between two nouns, or a noun and the
// determiner of the next one, of a list (pan, leche).
bool ListCommaAt(long k) {
  const auto part_at = [](long at) { return zuntrad::TrPartVal(host::LCase(zungen::PalabraEnLista(-at)), 0).part; };
  const auto noun = [&](long at) {
    const int part = part_at(at) & 255;
    return part == host::PART_SUBS || part == host::PART_SUBSADJ;
  };
  if (host::LineEndAfter(-k - 1) || host::LineEndAfter(-k)) return false;
  return noun(k + 1) && (noun(k - 1) || IsDeterminer(part_at(k - 1)));
}

// Back over the words of a noun phrase to the verb it depends on, within
// the clause: the first verb that is no participle says, else a participle
// (an adjective after its noun) not of going somewhere.  A sentence with no
// verb before "a" answers `verbless` (after a comma, the verb of an
// earlier clause may govern the phrase: copia A a B, o més fitxers a C).
bool AfterTheNounPhraseOfAVerb(bool verbless) {
  bool participle = false;
  long participle_at = 0;  // how far back the last participle stood
  bool joined = false;     // a conjunction of a list stood between
  for (long k = 1; k <= kPhraseReach; ++k) {
    // A message of its own on its line opens its clause as the start of
    // the text does.
    if (k > 1 && host::MessageBreakAfter(-k)) return participle || verbless;
    const std::string pal = host::LCase(zungen::PalabraEnLista(-k));
    joined = joined || host::InList(pal, zuntrad::kSpanishJoiningConjunctions);
    // The comma between the nouns of a list that a conjunction closes is
    // within the phrase (he comprat pa, llet i ous al supermercat: pan,
    // leche y huevos en el supermercado).
    if (pal == "," && joined && ListCommaAt(k)) continue;
    if (ClauseEnds(pal)) return participle || (verbless && (pal.empty() || pal == kSentenceEnd));
    if (zungen::VerReglaPalId(pal, "na") && !FootstepsHeardAt(k)) return false;
    // A determiner of the phrase is no verb, whatever verb form it spells
    // without its accent (este: esté).
    if (IsDeterminer(zuntrad::TrPartVal(pal, 0).part)) continue;
    const VerbReading verb = SpanishVerbBeforeItsPronouns(pal);
    if (!verb.verb) continue;
    const bool participle_here = verb.persona.starts_with(kParticiple);
    if (!participle_here && NounThere(-k)) continue;
    // The auxiliary of a compound tense whose participle the subject
    // follows: the participle says (ha arribat molta gent a la plaça: ha
    // llegado mucha gente a la plaza).
    if (!participle_here && participle_at > 0 && participle_at == k - 1 && verb.infinitive == "haber") return participle;
    const bool goes = GoingSomewhere(verb, -k) || GivesTo(verb, k);
    if (!participle_here) return !goes || SpendsTime(verb, k);
    participle_at = k;
    // pasar's participle spends the time too (hem passat el dia a la
    // muntanya: hemos pasado el día en la montaña).
    participle = participle || !goes || SpendsTime(verb, k);
  }
  return participle;
}

// The participle before "a" follows the noun it describes, in the phrase
// of a verb whose "a" names where a thing is put (afegeix l'entrada
// especificada a l'índex: añade la entrada especificada al índice): the
// first verb back in the clause that is no participle and no noun goes
// somewhere.  A compound tense finds its auxiliary first (s'ha desat a
// l'índex: se ha guardado en el índice).
bool PhraseOfAVerbOfGoing() {
  for (long k = 2; k <= kPhraseReach; ++k) {
    if (host::MessageBreakAfter(-k)) return false;
    const std::string pal = host::LCase(zungen::PalabraEnLista(-k));
    if (ClauseEnds(pal)) return false;
    const VerbReading verb = SpanishVerbBeforeItsPronouns(pal);
    if (!verb.verb || verb.persona.starts_with(kParticiple) || NounThere(-k) || NounAfterDeterminer(-k)) continue;
    return GoingSomewhere(verb, -k);
  }
  return false;
}

// How far ahead a clause that "a" opens is looked over for a dative.
constexpr long kClauseReach = 16;
constexpr std::string_view kDative = "li";
// The plural dative, spelt as the article: a pronoun before a verb.
constexpr std::string_view kPluralDative = "els";

// The clause that "a" opens has the dative pronoun li, or els before a
// verb, which the phrase of "a" doubles: the person or the thing to which
// something happens (Al fitxer de control li manca una línia: Al fichero de
// control le falta una línea; Als paquets els manca el fitxer).  The words
// after the cursor are still Catalan.
bool DativeAhead() {
  for (long k = 1; k <= kClauseReach; ++k) {
    const std::string word = host::LCase(zungen::PalabraEnLista(k));
    if (word.empty() || zungen::InStr(kClauseMarks, word) > 0) return false;
    if (word == kDative) return true;
    if (word == kPluralDative && CatalanVerb(host::LCase(zungen::PalabraEnLista(k + 1))).verb) return true;
  }
  return false;
}

// The Catalan verbs of going somewhere whose hi, after a phrase of "a" that
// opens the sentence, stands for the place gone to (A la festa hi van anar
// cent persones: A la fiesta fueron cien personas; A la platja hi anirem
// demà: A la playa iremos mañana); entrar takes en in Spanish, and is left
// out.  The auxiliary of the periphrastic past is a form of anar, whose
// infinitive after it is the verb (hi van treballar: the past of treballar).
constexpr std::string_view kCatalanGoingVerbs[] = {"anar", "arribar", "pujar", "tornar", "venir"};
static_assert(std::ranges::is_sorted(kCatalanGoingVerbs));
constexpr std::string_view kGoingAuxiliary = "anar";

// The Catalan verb `k` places from the cursor, or the verb whose tense it
// is the auxiliary of: the infinitive after the anar of the periphrastic
// past (hi van anar) or the participle after haver (hi hem anat).
VerbReading CatalanMainVerbAt(long k) {
  const VerbReading verb = CatalanVerb(host::LCase(zungen::PalabraEnLista(k)));
  if ((verb.infinitive != kGoingAuxiliary && verb.infinitive != "haver") || host::LineEndAfter(k)) return verb;
  const VerbReading after = CatalanVerb(host::LCase(zungen::PalabraEnLista(k + 1)));
  const bool main_verb =
      verb.infinitive == "haver" ? after.persona.starts_with(kParticiple) : after.persona == host::VB_INF;
  return main_verb ? after : verb;
}

// The clause that "a" opens has hi before a verb of going.  The words after
// the cursor are still Catalan.
bool HiOfGoingAhead() {
  for (long k = 1; k <= kClauseReach; ++k) {
    const std::string word = host::LCase(zungen::PalabraEnLista(k));
    if (word.empty() || zungen::InStr(kClauseMarks, word) > 0 || host::LineEndAfter(k - 1)) return false;
    if (word != "hi") continue;
    const VerbReading verb = CatalanMainVerbAt(k + 1);
    return verb.verb && host::InList(verb.infinitive, kCatalanGoingVerbs);
  }
  return false;
}

// The Spanish conjunctions that open a clause of their own: a phrase of "a"
// right after one is set before that clause's verb, which says whether it
// tells where something is or where it goes (Fa sol, però al Pirineu
// plourà: pero en el Pirineo lloverá; quan a Lleida fa fred: cuando en
// Lleida hace frío; hem tornat i a casa ens esperaven: y en casa nos
// esperaban; i a la platja hi anirem: y a la playa iremos).
constexpr std::string_view kClauseOpeningConjunctions[] = {"aunque", "cuando", "e",  "mientras", "pero",
                                                           "porque", "que",    "si", "y"};
static_assert(std::ranges::is_sorted(kClauseOpeningConjunctions));

// The Catalan word `k` places from the cursor in small letters, without a
// weak pronoun elided onto it (s'arribarà: arribarà).
std::string WithoutElidedPronoun(long k) {
  std::string word = host::LCase(zungen::PalabraEnLista(k));
  if (const std::size_t elided = word.find('\''); elided == 1) word.erase(0, 2);
  return word;
}

// The Catalan "a" and its contractions with the article.
constexpr std::string_view kCatalanA[] = {"a", "al", "als"};
static_assert(std::ranges::is_sorted(kCatalanA));

// The verb of going `k` places from the cursor, or the infinitive after its
// auxiliary, has an "a" of its own right after it: that is where it goes,
// and the phrase set before the verb is where it happens (i a la costa
// s'arribarà als vint-i-cinc graus: y en la costa se llegará a los
// veinticinco grados).
// The hours and times of day that such an "a" tells instead (arribarem a les
// deu, a la una, al migdia), no place.
constexpr std::string_view kHoursAfterA[] = {"1", "10", "11", "12", "2", "3", "4", "5", "6", "7", "8", "9", "cinc",
                                             "deu", "dotze", "dues", "final", "matí", "migdia", "mitjanit", "nou",
                                             "onze", "quatre", "set", "sis", "tres", "una", "vespre", "vuit"};
static_assert(std::ranges::is_sorted(kHoursAfterA));

bool GoesToAPlaceOfItsOwn(long k) {
  const long after = CatalanMainVerbAt(k).infinitive == CatalanVerb(WithoutElidedPronoun(k)).infinitive ? k + 1 : k + 2;
  if (host::LineEndAfter(after - 1) || !host::InListLowered(zungen::PalabraEnLista(after), kCatalanA)) return false;
  const std::string next = host::LCase(zungen::PalabraEnLista(after + 1));
  const std::string hour = next == "la" || next == "les" ? host::LCase(zungen::PalabraEnLista(after + 2)) : next;
  return !std::ranges::binary_search(kHoursAfterA, std::string_view(hour));
}

// The word before the cursor is such a conjunction, and the clause it opens
// has a finite verb after the phrase of "a", which is not one of going, nor
// a dative that the phrase doubles.  With no verb after it (vam anar a
// Girona però a Lleida no) the verb before the conjunction says.  The words
// after the cursor are still Catalan.
// How many places from the cursor the first finite verb of the clause after
// the phrase of "a" stands, or 0 with none on the line before a mark.
long FiniteVerbAfterThePhrase() {
  const long noun = IsDeterminer(CatalanWord(1).part) ? 2 : 1;
  for (long k = noun + 1; k <= kClauseReach; ++k) {
    if (host::LineEndAfter(k - 1)) return 0;
    const std::string word = host::LCase(zungen::PalabraEnLista(k));
    if (word.empty() || zungen::InStr(kClauseMarks, word) > 0) return 0;
    const VerbReading verb = CatalanVerb(WithoutElidedPronoun(k));
    if (verb.verb && !host::IsNonFinitePerson(verb.persona)) return k;
  }
  return 0;
}

// The stem that the forms venir shares with vendre begin with (venen,
// venia): where things are sold as well as where one comes.
constexpr std::string_view kStemOfSelling = "ven";

// That verb is one of going with no "a" of its own: the phrase is where it
// goes (A la platja anirem demà: A la playa iremos mañana), but for a form
// of venir that vendre spells too (Al mercat venen fruita: En el mercado
// venden fruta).
bool GoingVerbAfterThePhrase() {
  const long k = FiniteVerbAfterThePhrase();
  if (k == 0) return false;
  const VerbReading verb = CatalanMainVerbAt(k);
  if (verb.infinitive == "venir" && WithoutElidedPronoun(k).starts_with(kStemOfSelling)) return false;
  return host::InList(verb.infinitive, kCatalanGoingVerbs) && !GoesToAPlaceOfItsOwn(k);
}

bool OpensAClauseOfBeingSomewhere() {
  if (!host::InListLowered(zungl.paldic(-1), kClauseOpeningConjunctions) || DativeAhead()) return false;
  return FiniteVerbAfterThePhrase() > 0 && !GoingVerbAfterThePhrase();
}

// The Catalan words that open a clause of its own inside the phrase, whose
// hi is not the phrase's (A la posició on hi ha el cursor).
constexpr std::string_view kOpenSubordinates[] = {"com", "on", "quan", "que", "si"};
static_assert(std::ranges::is_sorted(kOpenSubordinates));

// The marks that close a phrase set before its sentence.
constexpr std::string_view kFrameEnds[] = {",", ":"};

// The phrase that "a" opens is set before the sentence it frames: a comma or
// a colon closes it on its line (A la directiva número 3, falta una coma; A
// la vida real: ...), or the hi of haver that stands for it follows it (A
// la segona part hi ha més acció: En la segunda parte hay más acción).  A
// phrase that runs to the end is where something goes as well as where it
// is (A la posició on hi ha el cursor).  `by_haver` asks for the hi of
// haver alone, a mark closing nothing.
// The word `k` places from the cursor is a form of haver, or a finite verb
// before its infinitive (hi pot haver: puede haber; hi va haver: hubo; hi
// podria haver, whose podria the dictionary reads first as podrir's).
bool HaverAt(long k) {
  const VerbReading verb = CatalanVerb(host::LCase(zungen::PalabraEnLista(k)));
  // haver before the participle of another verb is the auxiliary of its
  // compound tense, whose hi is that verb's (A casa hi hem arribat tard: A
  // casa hemos llegado tarde), not haver of what there is (hi ha hagut).
  if (verb.infinitive == "haver") {
    const VerbReading next = CatalanVerb(host::LCase(zungen::PalabraEnLista(k + 1)));
    return host::LineEndAfter(k) || !next.persona.starts_with(kParticiple) || next.infinitive == "haver";
  }
  return verb.verb && !host::IsNonFinitePerson(verb.persona) && !host::LineEndAfter(k) &&
         host::EqualIgnoringCase(zungen::PalabraEnLista(k + 1), "haver");
}

bool FramesTheSentence(bool by_haver = false) {
  for (long k = 1; k <= kClauseReach; ++k) {
    const std::string word = zungen::Palabra(k);
    if (std::ranges::find(kFrameEnds, std::string_view(word)) != std::end(kFrameEnds)) return !by_haver;
    if (host::LowersTo(word, "hi") && HaverAt(k + 1) &&
        !host::InListLowered(zungen::PalabraEnLista(k - 1), kOpenSubordinates))
      return true;
    if (word.empty() || host::LineEndAfter(k) || zungen::InStr(kClauseMarks, word) > 0) return false;
  }
  return false;
}

// The Spanish verbs of going whose "a" before an infinitive makes the "a"
// after that infinitive the going's too (se'n va a viure a Barcelona: se
// va a vivir a Barcelona; ve a treballar a l'oficina: viene a trabajar a la
// oficina).
constexpr std::string_view kGoingVerbs[] = {"ir", "venir"};
static_assert(std::ranges::is_sorted(kGoingVerbs));

}  // namespace

bool StaysBefore() {
  const VerbReading verb = SpanishVerb(host::LCase(zungl.paldic(-1)));
  return verb.verb && !verb.persona.starts_with(kParticiple) && !GoingSomewhere(verb, -1);
}

// How many words of the infinitive's object may stand between it and "a"
// (anàvem a buscar llet a la masia: íbamos a buscar leche a la masía).
constexpr long kObjectOfGoingReach = 3;

bool InfinitiveAfterGoing() {
  for (long k = -1; k >= -1 - kObjectOfGoingReach; --k) {
    if (host::LineEndAfter(k)) return false;
    const std::string word = host::LCase(zuncorr::PalabraDic(k));
    if (ClauseEnds(word)) return false;
    // The infinitive may carry its weak pronouns (va a buscarlo a la
    // estación).
    const VerbReading verb = SpanishVerbAndPronouns(word).verb;
    if (!verb.verb) continue;
    // Another verb form, or a word that spells one, ends the search.
    if (verb.persona != host::VB_INF || !host::EqualIgnoringCase(zuncorr::PalabraDic(k - 1), "a")) return false;
    const VerbReading going =
        SpanishVerbAsTranslated(SpanishVerb(host::LCase(zuncorr::PalabraDic(k - 2))), k - 2);
    // The simple past of ir spells ser's (vam anar a sopar a un restaurant:
    // fuimos a cenar a un restaurante).
    return going.verb && (host::InListLowered(going.infinitive, kGoingVerbs) || SerSpellingIr(going, k - 2));
  }
  return false;
}

namespace {
constexpr std::string_view kAfectar = "afectar";

// How many figures a year is written with (2010).
constexpr std::size_t kYearFigures = 4;

// The figure before the cursor is the year of a noun of a stretch of time,
// de between or not (el verano de 2010, el año 2010).
bool YearOfAStretchOfTime() {
  if (zungl.paltext(-1).size() != kYearFigures || host::LineEndAfter(-2)) return false;
  // A year after the en that dates it dates the clause as well (va néixer
  // el 1850 a Reus: nació en 1850 en Reus).
  if (host::EqualIgnoringCase(zungl.paldic(-2), "en")) return true;
  const long noun = host::EqualIgnoringCase(zungl.paldic(-2), "de") ? -3 : -2;
  return !host::LineEndAfter(noun) && host::InListLowered(zungen::PalabraEnLista(noun), kStretchesOfTime);
}

// The figure before the cursor is the day of a date after día, which the
// verb before the phrase says of as it does of the year (va tenir lloc el
// dia 12 a l'habitatge: tuvo lugar el día 12 en la vivienda), no end of a
// range (de 2 a 5).
bool DayOfADate() {
  return !host::LineEndAfter(-2) && host::EqualIgnoringCase(zungen::PalabraEnLista(-2), "día");
}

}  // namespace

// The Spanish nouns whose complement "a" names what they are put to or
// what they are against, no place (posa fi a la via administrativa: pone
// fin a la vía administrativa; té al·lèrgia a alguna planta: alergia a
// alguna planta).
constexpr std::string_view kNounsOfWhatTheyArePutTo[] = {"alergia", "fin"};
static_assert(std::ranges::is_sorted(kNounsOfWhatTheyArePutTo));

bool WhereSomethingIs(bool in_a_container) {
  if (host::InListLowered(zungl.paldic(-1), kNounsOfWhatTheyArePutTo)) return false;
  // A program's messages stand one to a line, often with no mark at the
  // end: a line opens a clause whatever the line before ends with.
  if (host::LineEndAfter(-1)) return !DativeAhead() && !HiOfGoingAhead() && !GoingVerbAfterThePhrase();
  if (InfinitiveAfterGoing()) return false;
  if (PassedTheTimeThere() || HowLongThere()) return true;
  VerbReading before = SpanishVerb(zungl.paldic(-1));
  // A participle after a determiner is a noun too (el contenido: the
  // participle of contener).
  if (before.verb && (NounAfterDeterminer(-1) || (!before.persona.starts_with(kParticiple) && NounThere(-1))))
    before = VerbReading{};
  // A word translated from a Catalan adverb is that adverb, whatever verb
  // form it spells (arriba tard a classe: tarde, not tardar's; llega tarde a
  // clase).
  if (before.verb && FromCatalanAdverb(-1)) before = VerbReading{};
  // So is pasado after a noun of a stretch of time, which dates the clause
  // as an adverb does: the verb before the phrase says (el servei que vaig
  // rebre la setmana passada a la botiga: que recibí la semana pasada en la
  // tienda; vaig anar l'any passat a Roma: fui el año pasado a Roma).
  if (before.verb && host::LCase(zungl.paldic(-1)).starts_with(kPasado) && !host::LineEndAfter(-2) &&
      host::InListLowered(zungl.paldic(-2), kStretchesOfTime))
    before = VerbReading{};
  // A finite Spanish form translated from a Catalan participle is an
  // adjective as that participle is (vam anar plegades al mercat: juntas,
  // not juntar's; fuimos juntas al mercado).
  const bool participle = before.verb && (before.persona.starts_with(kParticiple) ||
                                          CatalanVerb(VerbOfTheSource(-1)).persona.starts_with(kParticiple));
  // What is affected is afectar's object, named with "a", never a place
  // (la vaga ha afectat a tot el país: ha afectado a todo el país).
  if (before.verb && before.infinitive == kAfectar) return false;
  if (before.verb && !GoingSomewhere(before, -1) && !GivesTo(before, 1))
    return !participle || !PhraseOfAVerbOfGoing();
  const VerbReading two_before = SpanishVerb(zungl.paldic(-2));
  // A verb and an adverb before "a": the verb says whether it goes there
  // (arriba tard a la feina: llega tarde al trabajo) or is there.
  if (two_before.verb && AdverbBefore()) return !GoingSomewhere(two_before, -2);
  if (ClauseEnds(zungl.paltext(-1))) return !DativeAhead() && !HiOfGoingAhead() && !GoingVerbAfterThePhrase();
  if (OpensAClauseOfBeingSomewhere()) return true;
  // After a figure "a" closes a range (de 2 a 5), but for the year that
  // dates a stretch of time, which the verb before the phrase says of as it
  // does of pasado (ens vam casar l'estiu del 2010 a Sitges: nos casamos el
  // verano de 2010 en Sitges).
  return !before.verb && (!host::IsNumeric(zungl.paltext(-1)) || YearOfAStretchOfTime() || DayOfADate()) &&
         AfterTheNounPhraseOfAVerb(in_a_container);
}

// The marks inside a sentence after which a phrase with no verb opens a
// clause of its own, as a programme lists what happens when.
constexpr std::string_view kVerblessClauseOpeners[] = {",", ":", ";"};
static_assert(std::ranges::is_sorted(kVerblessClauseOpeners));

bool EventOpensAVerblessClause() {
  if (!zungen::VerReglaPalId(host::LCase(zungl.paldic(-1)), "evt")) return false;
  long first = -1;
  if (IsDeterminer(zuntrad::TrPartVal(host::LCase(zungl.paldic(-2)), 0).part) && !host::LineEndAfter(-2)) first = -2;
  return OpensSentenceAt(first) || host::InList(zungen::Palabra(first - 1), kVerblessClauseOpeners);
}

// The Spanish prepositions of going to an event or being at it (al
// concierto, a la fiesta, en la boda).
constexpr std::string_view kToOrAtAnEvent[] = {"a", "al", "en"};
static_assert(std::ranges::is_sorted(kToOrAtAnEvent));

bool EventGoneToOrAt() {
  // An adjective may follow the event's noun (a una reunió informativa a la
  // sala d'actes: a una reunión informativa en el salón de actos).
  long noun = -1;
  const int part = zuntrad::TrPartVal(host::LCase(zungl.paldic(-1)), 0).part & 255;
  if (!zungen::VerReglaPalId(host::LCase(zungl.paldic(-1)), "evt") && part == host::PART_ADJ &&
      !host::LineEndAfter(-2))
    noun = -2;
  if (!zungen::VerReglaPalId(host::LCase(zungen::PalabraEnLista(noun)), "evt") || host::LineEndAfter(noun - 1))
    return false;
  const std::string before = host::LCase(zungen::PalabraEnLista(noun - 1));
  if (before == "al") return true;
  if (!IsDeterminer(zuntrad::TrPartVal(before, 0).part) || host::LineEndAfter(noun - 2)) return false;
  return host::InListLowered(zungen::PalabraEnLista(noun - 2), kToOrAtAnEvent);
}

// The Spanish nouns of the weather, whose "a" and a place say where it is
// such (el temps a Barcelona: el tiempo en Barcelona; pluja a la costa:
// lluvia en la costa).
constexpr std::string_view kWeatherNouns[] = {
    "calor",  "chubasco", "chubascos", "clima",     "frío",        "granizo",      "helada", "heladas",
    "lluvia", "lluvias",  "niebla",    "nieve",     "previsión",   "temperatura",  "temperaturas",
    "tiempo", "tormenta", "tormentas", "viento",    "vientos"};
static_assert(std::ranges::is_sorted(kWeatherNouns));
// How many words back the noun phrase of the weather is looked over.
constexpr long kWeatherReach = 6;

bool WeatherOfAPlace() {
  long noun = -1;
  // An adjective, also one that is a noun too or spells an adverb (fort:
  // fuerte), qualifies the weather's noun before it (viento fuerte en la
  // costa).
  const auto is_adjective = [](int part) {
    return (part & 255) == host::PART_ADJ || (part & 255) == host::PART_SUBSADJ || (part & 255) == host::PART_ADV;
  };
  if (is_adjective(zuntrad::TrPartVal(host::LCase(zungl.paldic(-1)), 0).part)) noun = -2;
  if (!host::InListLowered(zungen::PalabraEnLista(noun), kWeatherNouns)) return false;
  for (long k = noun - 1; k >= noun - kWeatherReach; --k) {
    if (host::LineEndAfter(k) || OpensSentenceAt(k + 1)) return true;
    const std::string word = host::LCase(zungen::PalabraEnLista(k));
    // y opens the next of a list of such phrases (pluja a la costa i neu al
    // Pirineu).
    if (host::InList(word, kVerblessClauseOpeners) || word == "y") return true;
    if (word == "de" || word == "del") continue;
    const int part = zuntrad::TrPartVal(word, 0).part;
    if (IsDeterminer(part) || (part & 255) == host::PART_SUBS || NounAfterDeterminer(k)) continue;
    return false;
  }
  return false;
}

// The Spanish units a weather report measures in, the temperature and the
// snow line.
constexpr std::string_view kUnitsOfTheWeather[] = {"grado", "grados", "metro", "metros"};
static_assert(std::ranges::is_sorted(kUnitsOfTheWeather));

// The Spanish cardinals a measure of the weather is written with in words,
// the last word of one written with y (treinta y cinco grados).
constexpr std::string_view kSpanishCardinalWords[] = {
    "catorce",     "cien",        "cinco",      "cincuenta",   "cuarenta",    "cuatro",     "diecinueve",
    "dieciocho",   "diecisiete",  "dieciséis",  "diez",        "doce",        "dos",        "mil",
    "noventa",     "nueve",       "ochenta",    "ocho",        "once",        "quince",     "seis",
    "sesenta",     "setenta",     "siete",      "trece",       "treinta",     "tres",       "uno",
    "veinte",      "veinticinco", "veinticuatro", "veintidós", "veintinueve", "veintiocho", "veintisiete",
    "veintiséis",  "veintitrés",  "veintiuno"};
static_assert(std::ranges::is_sorted(kSpanishCardinalWords));

bool AfterAMeasure() {
  if (!host::InListLowered(zungl.paldic(-1), kUnitsOfTheWeather)) return false;
  return host::IsNumeric(zungl.paltext(-2)) || host::InListLowered(zungl.paltext(-2), kSpanishCardinalWords);
}

// The Spanish nouns of a measure of the weather that rises and falls (las
// temperaturas subirán), and the verbs of its rising and falling.
constexpr std::string_view kMeasuresOfTheWeather[] = {"máximas", "mínimas", "temperatura", "temperaturas"};
static_assert(std::ranges::is_sorted(kMeasuresOfTheWeather));
constexpr std::string_view kRisingAndFalling[] = {"bajar", "subir"};
static_assert(std::ranges::is_sorted(kRisingAndFalling));

bool AMeasureRisesOrFalls() {
  // An adverb may stand between the verb and "a" (pujaran lleugerament a
  // l'interior).
  const long verb = AdverbBefore() ? -2 : -1;
  if (host::LineEndAfter(verb - 1)) return false;
  const VerbReading read = SpanishVerb(host::LCase(zungen::PalabraEnLista(verb)));
  return read.verb && host::InList(read.infinitive, kRisingAndFalling) &&
         host::InListLowered(zungen::PalabraEnLista(verb - 1), kMeasuresOfTheWeather);
}

// The noun and the verb of a press of the mouse button.
constexpr std::string_view kClicks[] = {"clic", "clicar"};
static_assert(std::ranges::is_sorted(kClicks));

bool AfterAClick() {
  const std::string before = host::LCase(zungl.paldic(-1));
  return std::ranges::binary_search(kClicks, std::string_view(before)) ||
         std::ranges::binary_search(kClicks, std::string_view(SpanishVerb(before).infinitive));
}

namespace {

// The Catalan nouns at which sentarse keeps the "a" of seure a: the table
// of a meal, the sun and the shade (seu a taula: siéntate a la mesa; es va
// asseure al sol: se sentó al sol).
constexpr std::string_view kSeatsWithA[] = {"ombra", "sol", "taula"};
static_assert(std::ranges::is_sorted(kSeatsWithA));
constexpr std::string_view kSentar = "sentar";
// The Spanish verb some of whose forms sentar's spell too (sienta, siento).
constexpr std::string_view kSentir = "sentir";
// The Catalan verbs of sitting down: sienta spells the present
// subjunctive of sentir too, which the Spanish reading may take.
constexpr std::string_view kSitDown[] = {"asseure", "seure"};
static_assert(std::ranges::is_sorted(kSitDown));
// How many determiners may stand before the seat (a la meva cadira).
constexpr long kSeatReach = 3;

}  // namespace

namespace {

// The Spanish word `k` places from the cursor is a form of sentar, or was
// translated from one of seure or asseure's.  A form of another verb than
// sentir there is the word the translation took the source for, no sitting
// (traslladarà la seu a Madrid: la sede, which spells sedar's form too).
bool SitsDown(long k) {
  const VerbReading spanish = SpanishVerbBeforeItsPronouns(host::LCase(zungen::PalabraEnLista(k)));
  if (spanish.infinitive == kSentar) return true;
  if (spanish.verb && spanish.infinitive != kSentir) return false;
  std::string source = SourceWord(k);
  if (const std::size_t apostrophe = source.rfind('\''); apostrophe != std::string::npos) source.erase(0, apostrophe + 1);
  return host::InList(CatalanVerb(source).infinitive, kSitDown);
}

// The words of the one seated between sentar and the seat, in Spanish:
// the a of a person, an article or determiner and the noun or name (va fer
// seure el nen a la cadira: hizo sentar al niño en la silla).
constexpr long kSeatedReach = 4;
constexpr std::string_view kPersonalA[] = {"a", "al"};
static_assert(std::ranges::is_sorted(kPersonalA));

// The words before the cursor are the one seated after a form of sentar.
bool AfterTheSeated() {
  for (long k = -1; k >= -kSeatedReach; --k) {
    const std::string word = host::LCase(zungen::PalabraEnLista(k));
    if (k < -1 && SitsDown(k)) return true;
    const int part = zuntrad::TrPartVal(word, 0).part & 255;
    const bool noun = part == host::PART_SUBS || part == host::PART_SUBSADJ || part == host::PART_NOMPR;
    if (k == -1 ? !noun : !(noun || IsDeterminer(part) || host::InList(word, kPersonalA))) return false;
  }
  return false;
}

}  // namespace

bool AfterSitting() { return SitsDown(-1) || (AdverbBefore() && SitsDown(-2)) || AfterTheSeated(); }

bool OnTheSeatAhead() {
  // An infinitive after a is what one sits down to do, no seat (es va
  // asseure a llegir: se sentó a leer).
  if (CatalanVerb(host::LCase(zungl.paltext(1))).persona == host::VB_INF) return false;
  long k = 1;
  while (k < kSeatReach && IsDeterminer(CatalanWord(k).part)) ++k;
  // Two determiners put the seat past the window (a totes les cadires).
  const std::string seat = host::LCase(k <= 2 ? zungl.paldic(k) : zungen::Palabra(k));
  return !seat.empty() && !host::InList(seat, kSeatsWithA) && !zungen::VerReglaPalId(seat, "a5");
}

bool OpensSentence() {
  const long before = zuntrad::BeforeOpeningQuotes(0);
  return OpensAfter(before, before == -1 ? zungl.paltext(-1) : zungen::Palabra(before), before != -1);
}

bool OpensSentenceAt(long k) {
  const long before = zuntrad::BeforeOpeningQuotes(k);
  return OpensAfter(before, zungen::PalabraOri(before), before != k - 1);
}

namespace {

// The Catalan verbs whose "a" says where to or to whom, also before the
// verb: a phrase that opens the sentence before one of them keeps it (A la
// platja anirem demà: A la playa iremos mañana; A la directora ho van dir
// ahir: A la directora se lo dijeron ayer).
constexpr std::string_view kVerbsOfWhereToOrWhom[] = {
    "anar",   "arribar", "baixar",    "contestar", "demanar",   "dir",   "donar", "enviar", "escriure", "explicar",
    "oferir", "portar",  "preguntar", "pujar",     "regalar", "respondre", "telefonar", "tornar", "trucar", "venir"};
static_assert(std::ranges::is_sorted(kVerbsOfWhereToOrWhom));

// The Catalan word `k` places from the cursor read as a verb, within the line.
VerbReading VerbOnTheLineAt(long k) {
  if (host::LineEndAfter(k - 1)) return VerbReading{};
  return CatalanVerb(host::LCase(zungen::PalabraEnLista(k)));
}

bool FiniteAt(long k) {
  const VerbReading verb = VerbOnTheLineAt(k);
  return verb.verb && !host::IsNonFinitePerson(verb.persona);
}

// How many words of the phrase after its first noun or adjective, and of the
// subject, may stand before the verb.
constexpr long kFrontedPhraseReach = 4;

// The phrase whose noun stands `noun` places from the cursor is followed by
// the finite verb of the sentence, past an adjective and the no of negation
// and with no weak pronoun before it: the phrase says where or when that
// verb's deed is done (A la cooperativa han contractat dues persones: En la
// cooperativa; A la segona meitat van marcar: En la segunda mitad), but
// before a verb of going, giving or saying, whose "a" it is.
bool VerbOfTheFrontedPhrase(long noun) {
  long k = noun + 1;
  // A noun or an adjective of the phrase may stand between (A la segona
  // meitat van marcar).
  for (; k <= noun + kFrontedPhraseReach; ++k) {
    if (host::LineEndAfter(k - 1)) return false;
    const std::string word = host::LCase(zungen::PalabraEnLista(k));
    if (word == "no" || FiniteAt(k)) break;
    const int part = CatalanClass(word) & 255;
    // So may the subject, a determiner before its noun, no weak pronoun
    // before the verb (A la segona meitat els locals van dominar: En la
    // segunda mitad los locales dominaron).
    if (IsDeterminer(part) && !FiniteAt(k + 1)) continue;
    // or its noun after the elided article (l'equip local va dominar).
    if (word.starts_with("l'")) {
      const int noun_part = CatalanClass(std::string_view(word).substr(2)) & 255;
      if (noun_part == host::PART_SUBS || noun_part == host::PART_SUBSADJ) continue;
    }
    if (part != host::PART_SUBS && part != host::PART_SUBSADJ && part != host::PART_ADJ) return false;
  }
  if (!host::LineEndAfter(k - 1) && host::EqualIgnoringCase(zungen::PalabraEnLista(k), "no")) ++k;
  if (!FiniteAt(k)) return false;
  VerbReading verb = VerbOnTheLineAt(k);
  // The periphrastic past and a compound tense are read by the verb after
  // (van marcar, han contractat).
  if (const VerbReading next = VerbOnTheLineAt(k + 1);
      (verb.infinitive == "anar" && next.persona == host::VB_INF) ||
      (verb.infinitive == "haver" && next.persona.starts_with(kParticiple)))
    verb = next;
  return !host::InList(verb.infinitive, kVerbsOfWhereToOrWhom);
}

}  // namespace

bool OpensTheSentenceWhere(long noun) {
  if (!OpensSentence()) return false;
  // An adjective before the noun (A la primera part: En la primera parte).
  const auto is_noun = [](int part) { return part == host::PART_SUBS || part == host::PART_SUBSADJ; };
  int part = CatalanWord(noun).part & 255;
  std::string word = host::LCase(zungl.paldic(noun));
  long at = noun;
  if (part == host::PART_ADJ) {
    const std::string next = host::LCase(zungen::PalabraEnLista(noun + 1));
    const int next_part = CatalanClass(next) & 255;
    // An adjective that is also a noun stands alone before the verb (A la
    // cooperativa han contractat: En la cooperativa).
    if (is_noun(next_part) || !VerbOfTheFrontedPhrase(noun)) {
      at = noun + 1;
      word = next;
      part = next_part;
    } else {
      part = host::PART_SUBS;
    }
  }
  if (!is_noun(part)) return false;
  return !zungen::VerReglaPalId(word, "a5") && !DativeAhead() && (FramesTheSentence() || VerbOfTheFrontedPhrase(at));
}

bool HaverHiStandsForThePhrase() { return FramesTheSentence(true); }

namespace {
// The Spanish reflexive pronouns that make a verb pronominal.
constexpr std::string_view kReflexives[] = {"me", "nos", "os", "se", "te"};
static_assert(std::ranges::is_sorted(kReflexives));
}  // namespace

bool PronominalKeepsDe(long k) {
  if (!Marked(SpanishVerb(host::LCase(zungen::PalabraEnLista(k))), "de6")) return false;
  long at = k - 1;
  if (SpanishVerb(host::LCase(zungen::PalabraEnLista(at))).infinitive == "haber") --at;
  return host::InListLowered(zungen::PalabraEnLista(at), kReflexives);
}

bool TakesInfinitiveWithoutDe(std::string_view word) {
  return Marked(SpanishVerb(zungl.paldic(-1)), "de1") && !NounAfterDeterminer(-1) && !PronominalKeepsDe(-1) &&
         zuntrad::TrEsVbInf(word);
}

bool KeepsData(std::string_view pal) { return zungen::VerReglaPalId(host::LCase(pal), "a4"); }

int CatalanClass(std::string_view pal) { return zuntrad::TrPart(pal, 0).part; }

zuntrad::PartFlexio CatalanWord(long k) {
  const zuntrad::PartFlexio by_form = zuntrad::TrPart(zungl.paldic(k), 0);
  if (by_form.part != 0 || zungl.paltext(k) == zungl.paldic(k)) return by_form;
  return zuntrad::TrPart(zungl.paltext(k), 0);
}

zuntrad::PartFlexio CatalanWordAt(long k) {
  return k <= 2 ? CatalanWord(k) : zuntrad::TrPart(host::LCase(zungen::PalabraEnLista(k)), 0);
}

namespace {
// The Catalan adverbs that grade the adjective after them.
constexpr std::string_view kGrading[] = {"menys", "més"};
static_assert(std::ranges::is_sorted(kGrading));
}  // namespace

long GradedWordPlace(long k) {
  if (host::LineEndAfter(k) || !host::InListLowered(zungen::PalabraEnLista(k), kGrading)) return k;
  return k + 1;
}

zuntrad::PartFlexio GradedWordAt(long k) { return CatalanWordAt(GradedWordPlace(k)); }

namespace {
// The Catalan articles after de and d', and de with the article in one,
// before the noun of DeArticleAndNounAt.
constexpr std::string_view kArticlesAfterDe[] = {"la", "les"};
static_assert(std::ranges::is_sorted(kArticlesAfterDe));
constexpr std::string_view kDeWithArticle[] = {"del", "dels"};
static_assert(std::ranges::is_sorted(kDeWithArticle));
constexpr std::string_view kIndefiniteAfterDe[] = {"un", "una", "unes", "uns"};
static_assert(std::ranges::is_sorted(kIndefiniteAfterDe));

bool NounOfPartAt(long k) {
  const int part = CatalanWordAt(k).part & 255;
  return part == host::PART_SUBS || part == host::PART_SUBSADJ;
}
}  // namespace

bool DeArticleAndNounAt(long k) {
  const std::string word = host::LCase(zungen::PalabraEnLista(k));
  if (host::InList(word, kDeWithArticle)) return NounOfPartAt(k + 1);
  // d' and the indefinite article, one word (d'una pedra).
  if (word.starts_with("d'")) return host::InList(word.substr(2), kIndefiniteAfterDe) && NounOfPartAt(k + 1);
  return word == "de" && host::InListLowered(zungen::PalabraEnLista(k + 1), kArticlesAfterDe) && NounOfPartAt(k + 2);
}

namespace {

// The Catalan nouns of time whose noun phrase after a verb says when or how
// often, no object of the verb (els veig cada dia: los veo cada día; els
// espero dilluns: los espero el lunes; the Valencian els veig cada
// vesprada: los veo cada tarde).
constexpr std::string_view kWhenNouns[] = {
    "any",    "anys",     "cop",      "cops",      "dia",     "dies",    "dijous",  "dilluns",  "dimarts",
    "dimecres", "dissabte", "dissabtes", "diumenge", "diumenges", "divendres", "estona", "hora", "hores",
    "matins", "matí",     "mes",      "mesos",     "migdia",  "moment",  "nit",     "nits",     "setmana",
    "setmanes", "tarda",  "tardes",   "vegada",    "vegades", "vesprada", "vesprades", "vespre",  "vespres"};
static_assert(std::ranges::is_sorted(kWhenNouns));
}  // namespace

bool IsWhenNoun(std::string_view word) { return host::InListLowered(word, kWhenNouns); }

// The rule class of the first names.
constexpr std::string_view kFirstNameClass = "ant";

bool CapitalisedFirstName(std::string_view written) {
  return zuncorr::VerMayuscula(written) == host::TL_PRIMERAMAYUS &&
         zungen::VerReglaPalId(host::LCase(written), kFirstNameClass);
}

bool CapitalisedPlaceName(std::string_view written) {
  return zuncorr::VerMayuscula(written) == host::TL_PRIMERAMAYUS &&
         (zuntrad::TrPart(written, 0).part & host::PART_TOP) == host::PART_TOP && !CapitalisedFirstName(written);
}

namespace {
// The Catalan words of a saint that open the names of towns.
constexpr std::string_view kSaints[] = {"sant", "santa", "santes", "sants"};
static_assert(std::ranges::is_sorted(kSaints));
}  // namespace

bool SaintsTownAt(long k) {
  return zuncorr::VerMayuscula(zungl.paltext(k)) == host::TL_PRIMERAMAYUS &&
         host::InListLowered(zungl.paltext(k), kSaints) &&
         zuncorr::VerMayuscula(zungl.paltext(k + 1)) == host::TL_PRIMERAMAYUS;
}

namespace {
// The forms of "a" that de cara takes before what is faced.
constexpr std::string_view kFacedWithA[] = {"a", "al", "als"};
static_assert(std::ranges::is_sorted(kFacedWithA));
}  // namespace

bool AfterDeCara() {
  if (!host::InListLowered(zungl.paltext(0), kFacedWithA) || host::LineEndAfter(-1) || host::LineEndAfter(-2))
    return false;
  return host::EqualIgnoringCase(zungen::PalabraOri(-1), "cara") &&
         host::EqualIgnoringCase(zungen::PalabraOri(-2), "de");
}

bool IsNounOfPlace(int part) { return part == host::PART_SUBSPREPA || part == host::PART_SADJPREPA; }

namespace {
// The scoreboard is where a score stands (es van avançar al marcador: se
// adelantaron en el marcador).
constexpr std::string_view kPlacesReadAsAdjectives[] = {"cl\xEDnica", "cl\xEDniques", "jutjat",     "jutjats",
                                                        "marcador",    "marcadors",     "rentadora", "rentadores"};
static_assert(std::ranges::is_sorted(kPlacesReadAsAdjectives));
}  // namespace

bool PlaceReadAsAdjective(std::string_view word) { return host::InListLowered(word, kPlacesReadAsAdjectives); }

// The forms of estranger, which the word classes read as a noun of place:
// it is one only in the singular after the elided article, abroad (viu a
// l'estranger: vive en el extranjero).
constexpr std::string_view kForeigners[] = {"estranger", "estrangera", "estrangeres", "estrangers"};
static_assert(std::ranges::is_sorted(kForeigners));

bool ForeignerAt(long k) { return host::InListLowered(zungl.paltext(k), kForeigners); }

namespace {
constexpr std::string_view kOrdinalWords[] = {"darrer", "darrera", "primer", "primera", "quart",  "quarta",
                                              "segon",  "segona",  "tercer", "tercera", "últim", "última"};
static_assert(std::ranges::is_sorted(kOrdinalWords));
}  // namespace

bool IsOrdinalWord(std::string_view word) { return host::InListLowered(word, kOrdinalWords); }

bool IsDeterminer(int part) { return (part & 255) == host::PART_DET || (part & 255) == host::PART_ART; }

namespace {
// The Spanish nouns of AskingNounAt.
constexpr std::string_view kAskingNouns[] = {"idea"};
static_assert(std::ranges::is_sorted(kAskingNouns));
}  // namespace

bool AskingNounAt(long k) { return host::InListLowered(zungen::PalabraEnLista(k), kAskingNouns); }

bool SpanishConjunctionAt(long k) {
  return host::InListLowered(zungen::PalabraEnLista(k), zuntrad::kSpanishCoordinatingConjunctions);
}

bool NounPhraseSubjectEndsAt(long k) {
  std::string word = host::LCase(zungen::PalabraOri(k));
  // The article may be elided onto the noun (l'avi seia: el abuelo se
  // sentaba), its Spanish written as a word of its own before it, which has
  // no source.
  const bool elided = word.starts_with("l'") || word.starts_with("l\x92");
  if (elided) word.erase(0, 2);
  const int noun = zuntrad::TrPart(word, 0).part & 255;
  if ((noun != host::PART_SUBS && noun != host::PART_SUBSADJ) || IsWhenNoun(word)) return false;
  long opening = k - 1;  // the determiner
  if (elided) {
    opening = zungen::PalabraOri(k - 1).empty() && !host::LineEndAfter(k - 1) ? k - 1 : k;
  } else if (host::LineEndAfter(k - 1) ||
             !IsDeterminer(zuntrad::TrPart(host::LCase(zungen::PalabraOri(k - 1)), 0).part)) {
    return false;
  }
  return OpensSentenceAt(opening) || (!host::LineEndAfter(opening - 1) && SpanishConjunctionAt(opening - 1));
}

bool IsIndefiniteArticle(std::string_view word) {
  return host::InListLowered(word, kIndefiniteAfterDe);
}

namespace {

// The Catalan quantities that, as the indefinite article does, stand for a
// noun that en left out, with de before the adjective that tells which (si
// en veieu algun de trencat: si veis alguno roto; n'hi ha dos de trencats:
// hay dos rotos; no en tinc cap de bo: no tengo ninguno bueno).
constexpr std::string_view kQuantitiesOfTheNounLeftOut[] = {"algun", "alguna", "algunes", "alguns", "cap",    "cinc",
                                                            "dos",   "dues",   "molta",   "moltes", "molts",  "poc",
                                                            "poca",  "pocs",   "poques",  "quatre", "tres"};
static_assert(std::ranges::is_sorted(kQuantitiesOfTheNounLeftOut));

}  // namespace

bool AdjectiveForTheNounLeftOut(std::string_view before, int part) {
  const std::string quantity = host::LCase(before);
  if (!IsIndefiniteArticle(quantity) && !host::InList(quantity, kQuantitiesOfTheNounLeftOut)) return false;
  return (part & 255) == host::PART_ADJ || (part & 255) == host::PART_SUBSADJ;
}

bool DeOfTheNounLeftOut() {
  if (!host::EqualIgnoringCase(zungl.paldic(0), "de")) return false;
  if (!AdjectiveForTheNounLeftOut(zungen::PalabraOri(-1), GradedWordAt(1).part)) return false;
  const int after = CatalanWordAt(GradedWordPlace(1) + 1).part & 255;
  return after != host::PART_SUBS && after != host::PART_SUBSADJ;
}

void WriteInCase(std::string_view text, int tipoletra) {
  zuncorr::ModiPalabra(zuncorr::PonMayuscula(text, tipoletra), host::MODO_MODIFICAR);
}

void PassCapitalOn(int tipoletra) {
  const std::string next = zungen::Palabra(0);
  if (!next.empty() && tipoletra == host::TL_PRIMERAMAYUS && zuncorr::VerMayuscula(next) == host::TL_TODOMINUS)
    zungen::ModificaPalabra(zuncorr::PonMayuscula(next, host::TL_PRIMERAMAYUS), host::MODO_MODIFICAR);
}

}  // namespace zuntradi
