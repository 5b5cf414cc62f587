// The verb rules of the Spanish idioms that take a Catalan verb of their own
// (contar con: comptar amb; estorbar: fer nosa; doler: fer mal; parecerse:
// assemblar-se...).  The Catalan verb comes out in the tense and person of
// the Spanish reading: through the shared record sets when the word written
// is to be recorded with that verb as its translation (comptar, pegar,
// fer), else with TrDamePersVb, which leaves them where they were.  A rule
// writes nothing when the Catalan verb has no form for the person.
#include "zuntrad/rules_verbs_idioms.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "host/constants.h"
#include "host/document.h"
#include "host/text.h"
#include "host/zungl.h"
#include "zuncorr/letter_case.h"
#include "zuncorr/rule_words.h"
#include "zuncorr/verb_analysis.h"
#include "zuncorr/weak_pronouns.h"
#include "zuncorr/window.h"
#include "zungen/cursor.h"
#include "zungen/frame.h"
#include "zuntrad/accents.h"
#include "zuntrad/lists.h"
#include "zuntrad/lookups_class.h"
#include "zuntrad/lookups_forms.h"
#include "zuntrad/lookups_tables.h"
#include "zuntrad/rule_edits.h"
#include "zuntrad/rules_a_de.h"
#include "zuntrad/rules_titles.h"
#include "zuntrad/tradmec_stages.h"
#include "zuntrad/verb_choice.h"
#include "zuntrad/verb_predicates.h"

namespace zuntrad {
namespace {

using host::NO;
using host::SI;
using host::zungl;

// The weak pronouns before the verb that elide before a vowel, Spanish as
// written and Catalan as the first pass wrote them: se pone en marcha -> (es)
// s'engega.
constexpr std::string_view kElidingPronouns[] = {"em", "es", "et", "m'", "me", "s'", "se", "t'", "te"};
static_assert(std::ranges::is_sorted(kElidingPronouns));

// The weak pronouns before parecer that make it reflexive, Spanish or as
// the first pass wrote them, by the person digit of the verb: "se" in every
// person (se parecen: s'assemblen), and the pronoun of the subject's own
// person (me parezco: m'assemblo; nos parecemos: ens assemblem), where a
// pronoun of another person is the dative of semblar (me parece: em sembla).
constexpr std::string_view kSe[] = {"es", "s'", "se"};
constexpr std::string_view kOwnPronouns[][3] = {
    {"em", "m'", "me"}, {"et", "t'", "te"}, {}, {"ens", "nos", ""}, {"os", "us", "vos"}, {},
};
static_assert(std::ranges::is_sorted(kSe));

// The person digit of a person code, 0 for none (the infinitive).
char PersonDigit(std::string_view persona) {
  const auto at = persona.find_last_of("123456");
  return at == std::string_view::npos ? 0 : persona[at];
}

// Whether every reading of the Spanish form `pal` is of the person `digit`:
// parecía, parezca are first and third person alike, and "me" before them
// is then taken for the commoner dative (no me parecía justo: no em semblava
// just).
bool OnlyPerson(std::string_view pal, char digit) {
  zuncorr::VbLecturas readings;
  if (!zuncorr::CoAnalizaVb(zungl.tbvbmodori, pal, readings)) return false;
  for (int i = 0; i < host::VB_NTREP && !readings.pers[i].empty(); ++i)
    if (PersonDigit(readings.pers[i]) != digit) return false;
  return true;
}

bool ReflexiveBefore(std::string_view pronoun, std::string_view persona) {
  if (InWords(pronoun, kSe)) return true;
  const char digit = PersonDigit(persona);
  if (digit == 0 || pronoun.empty()) return false;
  const auto& own = kOwnPronouns[digit - '1'];
  return std::ranges::find(own, pronoun) != std::end(own) && OnlyPerson(zungl.paldic(0), digit);
}

// The articles that doler needs after it when the source tables class them
// apart from the determiners.
constexpr std::string_view kArticles[] = {"el", "la", "las", "los"};
static_assert(std::ranges::is_sorted(kArticles));

// doler mucho is fer molt de mal, the quantity before the noun (me duele
// mucho: em fa molt de mal; me duele mucho la cabeza: em fa molt de mal el
// cap), but for the feeling a clause or an infinitive causes (me duele
// mucho que se vaya, decirlo: em dol molt), which doldre keeps.  "mucho"
// is then the adverb, no determiner of a noun.
bool MuchPain() {
  const std::string& after = zungl.paldic(2);
  zungen::ByRef reading;
  return after != "que" && !TrEsVb(after, reading.a({"", 0, 0, 0, ""}));
}

// The Catalan pronoun text to join after the verb for the enclitic text
// `pro`: "" for none; nullopt when the tables do not read `pro` as one
// pronoun (a group they lack, a determiner), so that nothing is written
// rather than the pronoun lost.
std::optional<std::string> CarriedPronoun(std::string_view pro) {
  if (pro.empty()) return std::string();
  std::string suffix = EncliticSuffix(pro);
  if (suffix.empty()) return std::nullopt;
  return suffix;
}

// `form` with the pronoun `suffix` joined in its shape after it
// (fer + li: fer-li; fa + el: fa'l).
std::string Joined(const std::string& form, std::string_view suffix) {
  if (form.empty() || suffix.empty()) return form;
  return form + zuncorr::PonPronCorr(suffix, "p", form);
}

// `infinitive` for `persona` through TrDamePersVb, the pronouns of `pro`
// after it; "" when either cannot be written.
std::string FormWithPronoun(std::string_view infinitive, std::string_view persona, std::string_view pro) {
  const std::string form = TrDamePersVb(infinitive, persona);
  if (form.empty()) return "";
  const std::optional<std::string> suffix = CarriedPronoun(pro);
  return suffix ? Joined(form, *suffix) : "";
}

// A weak pronoun `pronoun` before `form`, in its shape there: joined when it
// elides (s'engega), a separate word otherwise (es va engegar).
std::string PronounBefore(std::string_view pronoun, const std::string& form) {
  const std::string shaped = zuncorr::PonPronCorr(pronoun, "a", form);
  return shaped.find('\'') != std::string::npos ? shaped + form : shaped + " " + form;
}

// The single verb `form` written over the current word; SI, or NO when
// there is no form.
bool WriteVerb(const std::string& form) {
  if (form.empty()) return NO;
  WriteCurrent(form);
  return SI;
}

// contar tells rather than counts, explicar (me contó que llovía: em va
// explicar que plovia; cuéntame qué pasó: explica'm què va passar), with a
// dative, before it or joined after it, or before what is told: a clause or
// a story; a compound tense has its pronouns before the auxiliary (me lo ha
// contado: m'ho ha explicat).  Otherwise the dictionary's verb, comptar,
// counts (cuenta los días: compta els dies).  A lone se before it is left alone: it may be the
// impersonal or the reflexive of counting (se cuentan los votos).
constexpr std::string_view kDativesBefore[] = {"em", "ens", "et", "le", "les", "li", "m'", "me", "nos", "os", "t'", "te", "us"};
constexpr std::string_view kDativesJoined[] = {"le", "les", "me", "nos", "os", "se", "te"};
constexpr std::string_view kAccusativesBefore[] = {"ho", "l'", "la", "las", "les", "lo", "los"};
// els before ho is the plural dative the first pass made of se before a
// plural indirect object (¿se lo has contado a tus padres?: els ho has
// explicat als teus pares?).
constexpr std::string_view kDativesBeforeAccusative[] = {"els", "em", "ens", "es", "et", "li",
                                                         "me",  "nos", "os", "se", "te", "us"};
constexpr std::string_view kElidedDatives[] = {"m'", "t'"};
constexpr std::string_view kToldWords[] = {"cu\xE1ndo", "c\xF3mo", "d\xF3nde", "que", "qui\xE9n", "qu\xE9"};
constexpr std::string_view kStories[] = {"chiste", "chistes", "cuento", "cuentos", "historia", "historias", "mentiras", "verdad"};
static_assert(std::ranges::is_sorted(kDativesBefore) && std::ranges::is_sorted(kDativesJoined));
static_assert(std::ranges::is_sorted(kAccusativesBefore) && std::ranges::is_sorted(kDativesBeforeAccusative));
static_assert(std::ranges::is_sorted(kToldWords) && std::ranges::is_sorted(kStories));
static_assert(std::ranges::is_sorted(kElidedDatives));

// The word `k` places from the cursor, in lower case.
std::string WordAt(long k) { return k >= -2 ? zungl.paldic(k) : host::LCase(zungen::PalabraEnLista(k)); }

// The participle `persona` of a compound tense: the weak pronouns stand
// before its auxiliary (me lo ha contado).  1 for the auxiliary the cursor
// follows, else 0.
long AuxiliaryBefore(std::string_view persona) {
  if (!persona.starts_with(host::VB_PRT)) return 0;
  zungen::ByRef reading;
  if (TrEsVbVal(zungl.paldic(-1), reading.a({"", 0, 0, 0, ""})) != SI) return 0;
  return reading.Unpack<5>()[4].TextOr() == "haver" ? 1 : 0;
}

// The Catalan verbs whose infinitive after them takes its weak pronouns
// before them (te lo quiero contar: t'ho vull explicar).
constexpr std::string_view kModalsBeforeTheirPronouns[] = {"anar", "deure", "poder", "saber", "voler"};
static_assert(std::ranges::is_sorted(kModalsBeforeTheirPronouns));

// The infinitive at the cursor closes the Spanish periphrasis of ir, not yet
// translated, whose pronouns stand before the ir form (os lo voy a contar:
// us ho explicaré).
bool EndsIrPeriphrasis(std::string_view persona) {
  return persona == host::VB_INF && zungl.paldic(-1) == "a" &&
         InWords(host::LCase(zungl.paldic(-2)), kIrOfPeriphrasis);
}

// How far back the weak pronoun of the infinitive `persona` stands, before
// the ir of its periphrasis (te voy a llamar) or its modal (me puedes
// llamar); 0 where it has neither.
long PronounBeforeTheInfinitive(std::string_view persona) {
  if (EndsIrPeriphrasis(persona)) return -3;
  return persona == host::VB_INF && VerbBeforeIsOneOf(kModalsBeforeTheirPronouns) ? -2 : 0;
}

std::string ElidedOntoTheAuxiliary(std::string_view persona);

// Thanks are for what was told (gracias por contarlo: gràcies per explicar-ho),
// but for the trust of contar con, which has no pronoun joined (gracias por
// contar conmigo: per comptar amb mi).
bool ThankedFor(std::string_view pro) {
  if (pro.empty() && host::LCase(zungen::PalabraOri(1)).starts_with("con")) return false;
  return host::EqualIgnoringCase(zungen::PalabraOri(-1), "por") &&
         host::EqualIgnoringCase(zungen::PalabraOri(-2), "gracias");
}

bool Tells(std::string_view persona, std::string_view pro) {
  if (persona == host::VB_INF && ThankedFor(pro)) return true;
  if (!pro.empty()) return std::ranges::any_of(kDativesJoined, [&](std::string_view d) { return pro.starts_with(d); });
  long at = -1 - AuxiliaryBefore(persona);
  if (persona == host::VB_INF && VerbBeforeIsOneOf(kModalsBeforeTheirPronouns)) at = -2;
  if (EndsIrPeriphrasis(persona)) at = -3;
  // A modal or haver de before a perfect infinitive takes its pronouns
  // before it (nos lo deberían haber contado: ens ho haurien d'haver explicat).
  if (at == -2 && persona.starts_with(host::VB_PRT) && VerbAtIsOneOf(-2, kCatalanModals)) at = -3;
  const std::string before = WordAt(at);
  if (InWords(before, kDativesBefore)) return true;
  // The dative the first pass elided onto the auxiliary (me habían contado:
  // m'havien explicat; ¿qué te ha contado?: què t'ha explicat?).
  if (InWords(ElidedOntoTheAuxiliary(persona), kDativesBefore)) return true;
  // els is the dative where the Spanish said les (les he contado cómo: els
  // he explicat com); from los it is the object counted.
  if (before == "els" && host::EqualIgnoringCase(zungen::PalabraOri(at), "les")) return true;
  if (InWords(before, kAccusativesBefore) && InWords(WordAt(at - 1), kDativesBeforeAccusative)) return true;
  // m'ho, t'ho: the dative elided onto the accusative, as the first pass
  // wrote the two before an auxiliary.
  // Farther back the word is read as written, the two together (t'ho).
  const std::string written = host::LCase(zungen::PalabraEnLista(at));
  if (written.size() > 2 && written[1] == '\'' && InWords(written.substr(0, 2), kElidedDatives) &&
      (InWords(before, kAccusativesBefore) || InWords(written.substr(2), kAccusativesBefore)))
    return true;
  const std::string& next = zungl.paldic(1);
  if (InWords(next, kToldWords) || (next == "lo" && zungl.paldic(2) == "que")) return true;
  return InWords(zungl.paldic(next == "la" || next == "una" || next == "un" || next == "sus" || next == "las" ? 2 : 1), kStories);
}

// llamar of a call by telephone or a knock at the door is trucar: a person
// of the speaker's or the listener's, joined after it or before it, then
// when the call is to come or the end of the sentence (llámame mañana:
// truca'm demà; te llamo luego: et truco després; llámame si quieres: truca'm
// si vols; te llamo y quedamos: et truco i quedem; te llamé pero no
// contestaste: et vaig trucar però no vas contestar; puede llamarnos de
// lunes a viernes: pot trucar-nos de dilluns a divendres), and a la puerta, al
// timbre after it (llaman a la puerta: truquen a la porta).  A pronoun of
// the subject's own person is llamarse's, which names (me llamo Juan), and
// a word after the pronoun that is none of those
// may be the name it gives (llámame Juan); the third person is left to the
// dictionary's cridar but where it gives a name (GivesOwnName), and for the
// Spanish le, les, whose person the call is to as well (le llamaré mañana:
// li trucaré demà; llámele luego: truqui-li després), where the first pass
// wrote li or els for them.  A call to a service or a number is by
// telephone too (CallsAService), and so is one a telephone named later in
// the sentence makes (ByTelephone).
constexpr const auto& kCalledJoined = kSpanishFirstAndSecondPersons;
constexpr std::string_view kCalledBefore[] = {"em", "ens", "et", "m'", "me", "nos", "os", "t'", "te", "us"};
constexpr std::string_view kWhenCalled[] = {
    ",", ".", "?", "ahora", "antes", "cuando", "de", "después", "en", "esta", "este", "hace", "hoy", "luego", "mañana",
    "más", "pero", "pronto", "si", "y",
};
// The words of when the call was made, what it is for or why it is made,
// after a pronoun of the speaker's or the listener's (me llamó ayer: em va
// trucar ahir; te llamo para quedar: et truco per quedar; te llamo porque
// mañana no podré ir: et truco perquè demà no podré anar).
constexpr std::string_view kWhenCalledBefore[] = {"anoche", "anteayer", "ayer", "para", "porque"};
static_assert(std::ranges::is_sorted(kWhenCalledBefore));
// The Spanish pronouns of whoever calls, after the verb with the pronoun of
// the one called (¿te ha llamado alguien?: t'ha trucat algú?; no me ha
// llamado nadie: no m'ha trucat ningú).
constexpr std::string_view kCallersAfter[] = {"alguien", "nadie"};
static_assert(std::ranges::is_sorted(kCallersAfter));
constexpr std::string_view kDoors[] = {"puerta", "timbre"};
static_assert(std::ranges::is_sorted(kCalledBefore));
static_assert(std::ranges::is_sorted(kWhenCalled) && std::ranges::is_sorted(kDoors));

// The person digit a weak pronoun of the speaker or the listener stands for.
char PronounPerson(std::string_view pronoun) {
  if (pronoun.starts_with("m") || pronoun == "em") return '1';
  if (pronoun.starts_with("t") || pronoun == "et") return '2';
  if (pronoun == "nos" || pronoun == "ens") return '4';
  return '5';
}

// The Spanish dative le, les is joined after the verb or stands before it
// (or its auxiliary) as the first pass wrote it, li or els; not after cómo,
// which asks the name it is called by (¿cómo le llaman?).
bool CalledDative(std::string_view persona, std::string_view pro) {
  if (!pro.empty()) return InWords(pro, kSpanishDatives);
  const long at = -1 - AuxiliaryBefore(persona);
  const std::string before = WordAt(at);
  if (before != "li" && before != "els") return false;
  return InWords(host::LCase(zungen::PalabraOri(at)), kSpanishDatives) &&
         !host::EqualIgnoringCase(zungen::PalabraOri(at - 1), "cómo");
}

}  // namespace

bool CallToCome(std::string_view next) {
  return !next.empty() && host::IsLetter(next.front()) && InWords(next, kWhenCalled);
}

namespace {

// How often, between llamar and what it calls or the words after (he
// llamado dos veces al servicio, llamé otra vez a la empresa; te llamé tres
// veces ayer: et vaig trucar tres vegades ahir).
constexpr std::string_view kTimes[] = {"veces", "vez"};
static_assert(std::ranges::is_sorted(kTimes));

// When the call was made, after the words of how often: the next day, a day
// of the week, an hour (me llamó al día siguiente: em va trucar l'endemà; te
// llamé el lunes: et vaig trucar dilluns; me llamó a las diez: em va trucar a
// les deu).
constexpr std::string_view kHoursOfACall[] = {"cinco", "cuatro", "diez", "doce", "dos",  "nueve",
                                              "ocho",  "once",   "seis", "siete", "tres", "una"};
static_assert(std::ranges::is_sorted(kHoursOfACall));

bool TimeOfTheCall(long skip) {
  if (host::LineEndAfter(skip) || host::LineEndAfter(skip + 1)) return false;
  const std::string first = host::LCase(zungen::Palabra(1 + skip)), second = host::LCase(zungen::Palabra(2 + skip));
  if (first == "al") return second == "día";
  if (first == "el") return InWords(second, kSpanishWeekdays);
  if (first != "a" || (second != "la" && second != "las") || host::LineEndAfter(skip + 2)) return false;
  const std::string hour = host::LCase(zungen::PalabraEnLista(3 + skip));
  return InWords(hour, kHoursOfACall) || (!hour.empty() && hour.front() >= '0' && hour.front() <= '9');
}

// How long before the call is made, after con: the notice given (llámenos
// con un día de antelación: truqui'ns amb un dia d'antelació; llámame con
// tiempo: truca'm amb temps), looked for up to kNoticeReach words after con.
constexpr std::string_view kNoticesOfACall[] = {"antelación", "tiempo"};
static_assert(std::ranges::is_sorted(kNoticesOfACall));
constexpr long kNoticeReach = 4;

bool NoticeOfTheCall(long skip) {
  if (host::LineEndAfter(skip) || !host::EqualIgnoringCase(zungen::Palabra(1 + skip), "con")) return false;
  for (long k = 2 + skip; k <= 1 + skip + kNoticeReach && !host::LineEndAfter(k - 1); ++k)
    if (InWords(host::LCase(zungen::PalabraEnLista(k)), kNoticesOfACall)) return true;
  return false;
}

// The pronouns of the speaker and the listener the first pass joined after
// the infinitive haver of a perfect infinitive, and the one of kCalledBefore
// each stands for (no haberte llamado: no haver-te).
struct JoinedOntoHaver {
  std::string_view written, pronoun;
};
constexpr JoinedOntoHaver kJoinedOntoHaver[] = {
    {"d'haver-me", "me"}, {"d'haver-nos", "nos"}, {"d'haver-te", "te"}, {"d'haver-vos", "us"},
    {"haver-me", "me"},   {"haver-nos", "nos"},   {"haver-te", "te"},   {"haver-vos", "us"},
};
static_assert(std::ranges::is_sorted(kJoinedOntoHaver, {}, &JoinedOntoHaver::written));

// The weak pronoun of kCalledBefore the first pass elided onto the
// auxiliary of the participle `persona`, the two one word (te he llamado:
// t'he), or joined after the infinitive haver (haberte llamado: haver-te),
// "" where there is none.
std::string ElidedOntoTheAuxiliary(std::string_view persona) {
  if (!persona.starts_with(host::VB_PRT)) return "";
  const std::string written = host::LCase(zungen::PalabraEnLista(-1));
  if (const auto row = FindSorted(kJoinedOntoHaver, written, &JoinedOntoHaver::written))
    return std::string(row->pronoun);
  if (written.size() < 3 || written[1] != '\'' || !InWords(written.substr(0, 2), kCalledBefore)) return "";
  zungen::ByRef reading;
  if (TrEsVbVal(written.substr(2), reading.a({"", 0, 0, 0, ""})) != SI) return "";
  return reading.Unpack<5>()[4].TextOr() == "haver" ? written.substr(0, 2) : "";
}

// The person digit of who calls: of the verb `persona`, of the modal
// before its infinitive, or of the auxiliary before it where it is a
// participle, whose code tells its gender and number and no person (me ha
// llamado: m'ha, the third).
char CallerDigit(std::string_view persona) {
  if (EndsIrPeriphrasis(persona)) {
    // the Spanish ir's (te voy a llamar: the first)
    zungen::ByRef reading;
    if (TrEsVb(zungl.paldic(-2), reading.a({"", 0, 0, 0, ""})) != SI) return 0;
    return PersonDigit(reading.Unpack<5>()[0].TextOr());
  }
  if (persona == host::VB_INF && VerbBeforeIsOneOf(kModalsBeforeTheirPronouns)) {
    // the modal's (me puedes llamar: em pots trucar, the second)
    zungen::ByRef reading;
    if (TrEsVbVal(zungl.paldic(-1), reading.a({"", 0, 0, 0, ""})) != SI) return 0;
    return PersonDigit(reading.Unpack<5>()[0].TextOr());
  }
  if (!persona.starts_with(host::VB_PRT)) return PersonDigit(persona);
  std::string auxiliary = host::LCase(zungen::PalabraEnLista(-1));
  if (auxiliary.size() > 2 && auxiliary[1] == '\'') auxiliary = auxiliary.substr(2);
  zungen::ByRef reading;
  if (TrEsVbVal(auxiliary, reading.a({"", 0, 0, 0, ""})) != SI) return 0;
  return PersonDigit(reading.Unpack<5>()[0].TextOr());
}

// The Spanish word after the verb, on its line, is a name: written with a
// capital initial.
bool NameAfter() {
  const std::string next = host::LineEndAfter(0) ? std::string() : zungen::Palabra(1);
  return !next.empty() && zuncorr::VerMayuscula(next) == host::TL_PRIMERAMAYUS;
}

// The Spanish verbs that ask for what their que tells: a subjunctive of
// llamar after them with a pronoun of the speaker or the listener asks for
// a call (dile que me llame cuanto antes: digues-li que em truqui com més
// aviat millor; le pedí que me llamara: li vaig demanar que em truqués).
constexpr std::string_view kAskingVerbs[] = {"decir", "pedir"};
// The weak pronouns a Spanish form of theirs may stand after or carry
// written onto it (le dije, dile, díganles).
constexpr auto& kAskedPronouns = kSpanishPersonPronouns;
static_assert(std::ranges::is_sorted(kAskingVerbs));

// The Spanish word `word`, in lower case, is a form of one of kAskingVerbs,
// or one with a weak pronoun written onto it.
bool AsksFor(std::string word) {
  const auto reads_as_asking = [](std::string_view form) {
    zuncorr::VbLecturas readings;
    if (!zuncorr::CoAnalizaVb(zungl.tbvbmodori, form, readings) &&
        !zuncorr::CoAnalizaVb(zungl.tbvbmodori, TrQuitaAcentos(form), readings))
      return false;
    for (std::size_t i = 0; i < readings.pers.size() && !readings.pers[i].empty(); ++i)
      if (InWords(readings.raiz[i] + readings.terminf[i], kAskingVerbs)) return true;
    return false;
  };
  if (reads_as_asking(word)) return true;
  for (std::string_view pronoun : kAskedPronouns)
    if (word.size() > pronoun.size() + 1 && word.ends_with(pronoun) &&
        reads_as_asking(std::string_view(word).substr(0, word.size() - pronoun.size())))
      return true;
  return false;
}

// The subjunctive `persona` of llamar stands after a pronoun of its object
// before it, que and a form of kAskingVerbs, the pronoun of whom it is asked
// of between them or not (dile que me llame; le pido que te llame), all on
// one line, and no name follows, which may be the one who calls.
bool AskedToCall(std::string_view persona) {
  if (!persona.starts_with("PRS") && !persona.starts_with("PIS")) return false;
  if (host::LineEndAfter(-2) || host::LineEndAfter(-3) || !host::LowersTo(zungen::PalabraOri(-2), "que") || NameAfter())
    return false;
  const std::string verb = host::LCase(zungen::PalabraOri(-3));
  if (AsksFor(verb)) return true;
  return InWords(verb, kAskedPronouns) && !host::LineEndAfter(-4) && AsksFor(host::LCase(zungen::PalabraOri(-4)));
}

// The parts of the day after por la, which tell when a call is made (me
// llamó por la tarde: em va trucar a la tarda; llamaré por la mañana:
// trucaré al matí).
constexpr std::string_view kPartsOfACallsDay[] = {"mañana", "noche", "tarde"};
static_assert(std::ranges::is_sorted(kPartsOfACallsDay));

// por la and one of kPartsOfACallsDay stand `skip` words after the verb.
bool PartOfTheDayOfTheCall(long skip) {
  for (long k = skip; k <= skip + 2; ++k)
    if (host::LineEndAfter(k)) return false;
  return host::LowersTo(zungen::PalabraEnLista(1 + skip), "por") &&
         host::LowersTo(zungen::PalabraEnLista(2 + skip), "la") &&
         InWords(host::LCase(zungen::PalabraEnLista(3 + skip)), kPartsOfACallsDay);
}

bool CallsByTelephone(std::string_view persona, std::string_view pro) {
  // The words of how often are skipped.
  const long skip = !host::LineEndAfter(0) && !host::LineEndAfter(1) && InWords(zungl.paldic(2), kTimes) ? 2 : 0;
  const std::string after =
      host::LineEndAfter(skip) ? std::string(".") : host::LCase(zungen::PalabraEnLista(1 + skip));
  if (CalledDative(persona, pro)) return CallToCome(after);
  std::string pronoun;
  if (!pro.empty()) {
    if (!InWords(pro, kCalledJoined)) return false;
    pronoun = pro;
  } else {
    // A modal before the infinitive takes its pronoun before it (me puedes
    // llamar esta tarde: em pots trucar aquesta tarda), and so does the ir
    // of its periphrasis (te voy a llamar mañana: et trucaré demà).
    long at = PronounBeforeTheInfinitive(persona);
    if (at == 0) at = -1 - AuxiliaryBefore(persona);
    const std::string before = host::LineEndAfter(at) ? std::string() : WordAt(at);
    pronoun = InWords(before, kCalledBefore) ? before : ElidedOntoTheAuxiliary(persona);
    if (pronoun.empty()) return false;
  }
  if (CallerDigit(persona) == PronounPerson(pronoun)) return false;
  // llamar de todo calls someone names (me llamó de todo: em va dir de tot).
  if (after == "de" && !host::LineEndAfter(1) && host::LowersTo(zungen::PalabraEnLista(2), "todo")) return false;
  if (pro.empty() && AskedToCall(persona)) return true;
  return after.empty() || after == "!" || InWords(after, kWhenCalled) || InWords(after, kWhenCalledBefore) ||
         InWords(after, kCallersAfter) || TimeOfTheCall(skip) || NoticeOfTheCall(skip) || PartOfTheDayOfTheCall(skip);
}

// The reflexive se of the third person, as the first pass leaves it.
constexpr std::string_view kThirdReflexive[] = {"es", "s'", "se"};
static_assert(std::ranges::is_sorted(kThirdReflexive));

// The Spanish words `k` and `k` + 1 places from the cursor, on its line,
// are the article of an hour and the hour (las seis, las 18.00).
bool HourAt(long k) {
  if (host::LineEndAfter(k - 1) || host::LineEndAfter(k)) return false;
  const std::string article = host::LCase(zungen::Palabra(k));
  if (article != "la" && article != "las") return false;
  const std::string hour = host::LCase(zungen::PalabraEnLista(k + 1));
  return InWords(hour, kHoursOfACall) || (!hour.empty() && hour.front() >= '0' && hour.front() <= '9');
}

// llamar with no pronoun of whom is called, right before the hour a call
// may be made at, from or between, is a call by telephone (los interesados
// pueden llamar a partir de las seis: poden trucar a partir de les sis;
// llame a las nueve; llame entre las diez y las dos).  Not the impersonal
// with se, which a program's function takes too.
bool CallsAtAnHour(std::string_view persona, std::string_view pro) {
  if (!pro.empty() || host::LineEndAfter(0)) return false;
  const std::string before = WordAt(-1 - AuxiliaryBefore(persona));
  if (InWords(before, kCalledBefore) || InWords(before, kThirdReflexive)) return false;
  const std::string next = host::LCase(zungen::Palabra(1));
  if (next == "entre") return HourAt(2);
  if (next != "a") return false;
  if (HourAt(2)) return true;
  return host::EqualIgnoringCase(zungen::Palabra(2), "partir") && host::EqualIgnoringCase(zungen::Palabra(3), "de") &&
         !host::LineEndAfter(1) && !host::LineEndAfter(2) && HourAt(4);
}

// The Spanish words after llamar, with no one called, that end its clause
// or say when the call is made (¿quién ha llamado?: qui ha trucat?; si
// llama, dile que no estoy: si truca; llamaré más tarde: trucaré més tard).
// Not en or de, after which a call may be one out loud (llamó en voz alta).
constexpr std::string_view kAfterACallToNoOne[] = {"!",     ",",      ".",      ";",     "?",        "ahora",
                                                   "anoche", "antes", "ayer",   "después", "hace", "hoy",
                                                   "luego", "mañana", "mientras", "más", "otra",  "para",
                                                   "porque", "pronto"};
static_assert(std::ranges::is_sorted(kAfterACallToNoOne));
// The conjunctions after such a llamar before a clause that tells the call
// went unanswered (llamó y nadie contestó: va trucar i ningú va contestar;
// volvió a llamar, pero nadie respondió), which AnswerAfter reads.
constexpr std::string_view kBeforeAnAnswer[] = {"pero", "y"};
static_assert(std::ranges::is_sorted(kBeforeAnAnswer));
// The Spanish verbs of answering a call, and nadie, who answered none.
constexpr std::string_view kAnsweringVerbs[] = {"contestar", "descolgar", "responder"};
static_assert(std::ranges::is_sorted(kAnsweringVerbs));
// How far on after the conjunction that clause is looked for.
constexpr long kAnswerReach = 5;

// The words after the conjunction at the cursor's next word tell whether
// the call was answered: nadie or a form of kAnsweringVerbs before the
// clause ends.
bool AnswerAfter() {
  for (long k = 2; k <= 1 + kAnswerReach && !host::LineEndAfter(k - 1); ++k) {
    const std::string word = host::LCase(zungen::PalabraEnLista(k));
    if (word.empty() || word == ";" || InWords(word, kSentenceEnds)) return false;
    if (word == "nadie") return true;
    zuncorr::VbLecturas readings;
    if (!zuncorr::CoAnalizaVb(zungl.tbvbmodori, word, readings)) continue;
    for (std::size_t i = 0; i < readings.pers.size() && !readings.pers[i].empty(); ++i)
      if (InWords(readings.raiz[i] + readings.terminf[i], kAnsweringVerbs)) return true;
  }
  return false;
}

// The Spanish verbs whose periphrasis carries a llamar of no one called as
// its infinitive, with the preposition between (volvió a llamar: va tornar
// a trucar; acaba de llamar: acaba de trucar).
struct CallPeriphrasis {
  std::string_view verb, preposition;
};
constexpr CallPeriphrasis kCallPeriphrases[] = {{"acabar", "de"}, {"volver", "a"}};
static_assert(std::ranges::is_sorted(kCallPeriphrases, {}, &CallPeriphrasis::verb));

// The infinitive at the cursor closes one of kCallPeriphrases, no weak
// pronoun of the third person before its verb (lo volvió a llamar may call
// him out loud), as the Spanish has it; one of the speaker or the listener
// is the one called by telephone, as before the verb itself (me volvió a
// llamar ayer: em va tornar a trucar ahir).
bool EndsACallPeriphrasis() {
  if (host::LineEndAfter(-1) || host::LineEndAfter(-2)) return false;
  const std::string preposition = host::LCase(zungen::PalabraOri(-1));
  zuncorr::VbLecturas readings;
  if (!zuncorr::CoAnalizaVb(zungl.tbvbmodori, host::LCase(zungen::PalabraOri(-2)), readings)) return false;
  bool carries = false;
  for (std::size_t i = 0; i < readings.pers.size() && !readings.pers[i].empty(); ++i) {
    const auto row = FindSorted(kCallPeriphrases, readings.raiz[i] + readings.terminf[i], &CallPeriphrasis::verb);
    carries = carries || (row != nullptr && row->preposition == preposition);
  }
  if (!carries) return false;
  // The Catalan past of the verb adds a word, and the auxiliary of a perfect
  // stands between (la he vuelto a llamar).
  const std::string verb = zungen::PalabraOri(-2);
  for (long k = -3; !host::LineEndAfter(k); --k) {
    const std::string source = host::LCase(zungen::PalabraOri(k));
    if (source.empty()) {
      if (zungen::Palabra(k).empty()) return true;  // the start of the text
      continue;  // a word the translation added (va of the past)
    }
    if (source == verb) continue;
    zuncorr::VbLecturas auxiliary;
    if (!source.empty() && zuncorr::CoAnalizaVb(zungl.tbvbmodori, source, auxiliary) &&
        auxiliary.raiz[0] + auxiliary.terminf[0] == "haber")
      continue;
    return !InWords(source, kSpanishWeakPronouns) || InWords(source, kCalledJoined);
  }
  return true;
}

// llamar with no one called, no weak pronoun before it nor a person after
// it, and the clause ending or a word of when after it, is a call by
// telephone or at the door, trucar (¿sabes si Marta ha llamado?: saps si
// Marta ha trucat?; llamaron mientras dormías: van trucar mentre dormies).
bool CallsWithNoOneCalled(std::string_view persona, std::string_view pro) {
  if (!pro.empty()) return false;
  if (host::UCase(persona) == host::VB_INF) {
    if (!EndsACallPeriphrasis()) return false;
  } else {
    const long at = -1 - AuxiliaryBefore(persona);
    if (!host::LineEndAfter(at) && IsWeakPronounBefore(WordAt(at))) return false;
  }
  const std::string after = host::LineEndAfter(0) ? std::string(".") : host::LCase(zungen::PalabraEnLista(1));
  if (!InWords(after, kAfterACallToNoOne) && !(InWords(after, kBeforeAnAnswer) && AnswerAfter()) &&
      !PartOfTheDayOfTheCall(0))
    return false;
  // The one called may follow the words of when (llamó antes a su hermano).
  for (long k = 2; k <= 3 && !host::LineEndAfter(k - 1); ++k) {
    const std::string word = host::LCase(zungen::PalabraEnLista(k));
    if (word == "a" || word == "al") return false;
  }
  return true;
}

// The Catalan words of "no" and "ja" that may stand between a relative and
// its verb.
constexpr std::string_view kBeforeTheRelativesVerb[] = {"ja", "mai", "no"};
static_assert(std::ranges::is_sorted(kBeforeTheRelativesVerb));

// llamar after the relative a qui of a person, with no weak pronoun before
// it, calls that person by telephone: trucar a (el fontanero al que
// llamamos: el lampista a qui vam trucar).
bool CalledByARelative(std::string_view persona, std::string_view pro) {
  if (!pro.empty() || host::UCase(persona) == host::VB_INF) return false;
  long at = -1 - AuxiliaryBefore(persona);
  while (!host::LineEndAfter(at) && InWords(WordAt(at), kBeforeTheRelativesVerb)) --at;
  if (host::LineEndAfter(at) || host::LineEndAfter(at - 1)) return false;
  return WordAt(at) == "qui" && WordAt(at - 1) == "a";
}

// llamarse of the speaker or the listener gives a name, dir-se (me llamo
// Juan: em dic Joan; ¿cómo te llamas?: com et dius?).  The third person
// gives one only before a name written with a capital inside its line or
// after cómo (mi perro se llama Toby: el meu gos es diu Toby; ¿cómo se
// llama?: com es diu?); elsewhere it is the impersonal of calling in
// programs' messages (se llama a la función, se llama sin opciones).
// The Spanish form at the cursor reads as the third person singular too:
// the first and the third persons of the subjunctive, the imperfect and the
// conditional are spelt alike (llame, llamaba, llamaría).
bool SpellsTheThirdPersonToo() {
  zuncorr::VbLecturas readings;
  if (!zuncorr::CoAnalizaVb(zungl.tbvbmodori, zungl.paldic(0), readings)) return false;
  return std::ranges::any_of(readings.pers, [](const std::string& p) { return !p.empty() && p.back() == '3'; });
}

// The Spanish words that stand for a name right before the reflexive of the
// third person (¿cómo se llama?; así se llama), or right after the verb,
// with what names it like another (se llama así; se llama como su abuelo;
// se llama igual que su padre).
constexpr std::string_view kNameWordsBefore[] = {"así", "cómo"};
static_assert(std::ranges::is_sorted(kNameWordsBefore));
constexpr std::string_view kNameWordsAfter[] = {"así", "como", "igual"};
static_assert(std::ranges::is_sorted(kNameWordsAfter));

bool GivesOwnName(std::string_view persona, std::string_view pro) {
  if (!pro.empty()) return false;
  // The pronoun stands before the ir of a periphrasis or a modal, whose
  // person is the one named (se va a llamar Lucía: es dirà Lucía).
  const long at = PronounBeforeTheInfinitive(persona) != 0 ? PronounBeforeTheInfinitive(persona) : -1;
  if (host::LineEndAfter(at)) return false;
  const char digit = at == -1 ? PersonDigit(persona) : CallerDigit(persona);
  const std::string before = WordAt(at);
  if (digit == '3' || digit == '6') {
    if (!InWords(host::LCase(before), kThirdReflexive)) return false;
    if (NameAfter()) return true;
    if (!host::LineEndAfter(at - 1) && InWords(host::LCase(zungen::PalabraOri(at - 1)), kNameWordsBefore)) return true;
    return at == -1 && !host::LineEndAfter(0) && InWords(host::LCase(zungen::PalabraOri(1)), kNameWordsAfter);
  }
  if (digit != '1' && digit != '2') return false;
  if (!InWords(before, kCalledBefore) || PronounPerson(before) != digit) return false;
  // me before a form of the third person too is the object of a call more
  // often than the speaker's name, which a name after tells (dile que me
  // llame: digues-li que em truqui; de niño me llamaba Pepe: em deia Pepe).
  return digit != '1' || !SpellsTheThirdPersonToo() || NameAfter();
}

// The weak pronouns of the person a name is given to, as the first pass
// wrote them before the verb: datives, which dir takes.
constexpr std::string_view kNamedDatives[] = {"els", "em", "ens", "et", "li", "m'", "t'", "us"};
static_assert(std::ranges::is_sorted(kNamedDatives));
// The articles before a nickname (le llaman el Rubio).
constexpr std::string_view kNicknameArticles[] = {"el", "la"};
static_assert(std::ranges::is_sorted(kNicknameArticles));

// llamar with a dative before it says the name someone goes by, dir: after
// cómo, which asks it (¿cómo le llaman?: com li diuen?; ¿cómo te llamaban?:
// com et deien?), and in the plural of no one in particular before the name,
// with its article or without (le llaman el Rubio: li diuen el Ros; les
// llamaban Pepe: els deien Pepe).
bool NameItGoesBy(std::string_view persona, std::string_view pro) {
  if (!pro.empty()) return false;
  const long at = -1 - AuxiliaryBefore(persona);
  if (!InWords(WordAt(at), kNamedDatives)) return false;
  if (host::EqualIgnoringCase(zungen::PalabraOri(at - 1), "cómo")) return true;
  if (PersonDigit(persona) != '6' || host::LineEndAfter(0)) return false;
  if (!InWords(host::LCase(zungen::PalabraEnLista(1)), kNicknameArticles)) return NameAfter();
  const std::string name = host::LineEndAfter(1) ? std::string() : zungen::Palabra(2);
  return !name.empty() && zuncorr::VerMayuscula(name) == host::TL_PRIMERAMAYUS;
}

// The Spanish nouns of the telephone, which say a call after llamar is one
// made on it (llamé a mi madre por teléfono: vaig trucar a la meva mare per
// telèfon), and how far on in the sentence they are looked for.
constexpr std::string_view kTelephones[] = {"fijo", "móvil", "teléfono"};
static_assert(std::ranges::is_sorted(kTelephones));
constexpr long kTelephoneReach = 8;
// How far on past the end of the sentence of a command to call someone the
// telephone is looked for (llámalo, anda, que me preocupa. Tiene el móvil
// apagado), from the sentence's first word.
constexpr long kNextSentenceReach = 10;

// The sentence names the telephone after llamar, or with
// `next_sentence_too` the sentence after it does.
bool ByTelephone(bool next_sentence_too) {
  long reach = kTelephoneReach;
  bool ended = false;
  for (long k = 1; k <= reach; ++k) {
    if (host::LineEndAfter(k - 1)) return false;
    const std::string word = host::LCase(zungen::PalabraEnLista(k));
    if (word.empty() || word == ";") return false;
    if (word == "." || word == "?" || word == "!") {
      if (!next_sentence_too || ended) return false;
      ended = true;
      reach = k + kNextSentenceReach;
      continue;
    }
    if (InWords(word, kTelephones)) return true;
  }
  return false;
}

// The Spanish words after llamar that go on with the one called: its a, or
// the end of the clause (llamar a su hermano, ¿lo llamo?).
constexpr std::string_view kAfterOneCalled[] = {"!", ",", ".", ";", "?", "a", "al"};
static_assert(std::ranges::is_sorted(kAfterOneCalled));

// The sentence names the telephone before llamar, or the sentence before it
// does, and llamar goes on with the one called (Tengo el móvil sin batería.
// No puedo llamar a su hermano.: No puc trucar al seu germà), not with what
// it draws (llamar la atención).
bool ByTelephoneBefore() {
  const std::string next = host::LineEndAfter(0) ? std::string(".") : host::LCase(zungen::PalabraOri(1));
  if (!InWords(next, kAfterOneCalled)) return false;
  long reach = kTelephoneReach;
  bool ended = false;
  for (long k = -1; k >= -reach && !host::LineEndAfter(k); --k) {
    const std::string word = host::LCase(zungen::PalabraOri(k));
    if (word.empty()) continue;  // a word the translation added
    if (word == "." || word == "?" || word == "!") {
      if (ended) return false;
      ended = true;
      reach = -k + kNextSentenceReach;
      continue;
    }
    if (InWords(word, kTelephones)) return true;
  }
  return false;
}

// The adverbs of when, or of one more, between llamar and the service or
// number it calls or the door it knocks at (deberán llamar antes al
// servicio: hauran de trucar abans al servei; llame ahora al 112; llamó
// enseguida a la puerta: va trucar de seguida a la porta).
constexpr std::string_view kWhenBeforeACall[] = {"ahora", "antes", "después", "enseguida", "hoy",
                                                 "luego", "primero", "también"};
static_assert(std::ranges::is_sorted(kWhenBeforeACall));

// How many words right after llamar tell how often (dos veces) or when
// (antes, enseguida) the call is made; 0 for none.
long WordsOfHowOftenOrWhen() {
  if (InWords(zungl.paldic(2), kTimes) && !host::LineEndAfter(1)) return 2;
  if (InWords(host::LCase(zungen::PalabraEnLista(1)), kWhenBeforeACall) && !host::LineEndAfter(0)) return 1;
  return 0;
}

// The words that stand before the door or the bell knocked at: its article,
// a possessive or a demonstrative (llamé a su puerta: vaig trucar a la seva
// porta; llama a mi timbre: truca al meu timbre).
constexpr std::string_view kDoorDeterminers[] = {"aquella", "el", "esa", "ese", "esta", "este", "la", "mi",
                                                 "nuestra", "nuestro", "su", "tu", "vuestra", "vuestro"};
static_assert(std::ranges::is_sorted(kDoorDeterminers));

bool KnocksAtTheDoor() {
  // The words of how often or when are skipped (llamaron dos veces a la
  // puerta, llamó enseguida a la puerta).
  const long skip = WordsOfHowOftenOrWhen();
  const std::string next = zuncorr::PalabraDic(1 + skip);
  if (next == "al") return zuncorr::PalabraDic(2 + skip) == "timbre";
  return next == "a" && InWords(zuncorr::PalabraDic(2 + skip), kDoorDeterminers) &&
         InWords(host::LCase(zungen::Palabra(3 + skip)), kDoors);
}

// The services and trades one calls by telephone, after llamar a (llamé a
// la policía: vaig trucar a la policia; llama a los bomberos: truca als
// bombers; he llamado al servicio técnico: he trucat al servei tècnic;
// pueden llamar al ayuntamiento: poden trucar a l'ajuntament; llame a su
// centro de salud: truqui al seu centre de salut), and a number, in figures
// or named (llama al 112: truca al 112; llamad al número de abajo: truqueu
// al número de baix); after de, del the service the call came from (me
// llamaron del banco: em van trucar del banc).
constexpr std::string_view kServicesCalled[] = {
    "ambulancia", "ambulatorio", "aseguradora", "ayuntamiento", "banco", "bomberos", "centralita", "centro",
    "cerrajero", "clínica", "comisaría", "compañía", "conserjería", "consultorio", "dentista", "electricista",
    "emergencias", "empresa", "farmacia", "fontanero", "grúa", "hospital", "hotel", "mecánico", "médico", "número",
    "oficina", "peluquería", "policía", "recepción", "restaurante", "secretaría", "servicio", "taller", "taxi",
    "teléfono", "tienda", "técnico", "urgencias", "veterinario"};
// The words that open what is called: articles, demonstratives and
// possessives (llame a nuestra oficina: truqui a la nostra oficina; llame a
// este número: truqui a aquest número).
constexpr std::string_view kArticlesOfACall[] = {"el",  "esa", "ese", "esta",    "este",    "la", "las", "los", "mi",
                                                 "nuestra", "nuestro", "su",  "tu",  "un", "una", "vuestra", "vuestro"};
static_assert(std::ranges::is_sorted(kServicesCalled) && std::ranges::is_sorted(kArticlesOfACall));

// The parts of the day a call is made in, after por and the article
// (llamar por las tardes al número: trucar a les tardes al número).
constexpr std::string_view kPartsOfADayOfACall[] = {"mañana", "mañanas", "noche", "noches", "tarde", "tardes"};
static_assert(std::ranges::is_sorted(kPartsOfADayOfACall));

// How many words between llamar and what it calls tell how often or when
// the call is made: dos veces, por la tarde, antes; 0 for none.
long WordsOfWhenCalled() {
  if (const long words = WordsOfHowOftenOrWhen(); words != 0) return words;
  const std::string article = zuncorr::PalabraDic(2);
  if (zungl.paldic(1) != "por" || (article != "la" && article != "las") || host::LineEndAfter(1) ||
      host::LineEndAfter(2) || host::LineEndAfter(3))
    return 0;
  return InWords(host::LCase(zungen::PalabraEnLista(3)), kPartsOfADayOfACall) ? 3 : 0;
}

bool CallsAService() {
  // The words of how often or when are skipped.
  const long skip = WordsOfWhenCalled();
  const std::string next = zuncorr::PalabraDic(1 + skip);
  if (next != "a" && next != "al" && next != "de" && next != "del") return false;
  long at = 2 + skip;
  if ((next == "a" || next == "de") && InWords(zuncorr::PalabraDic(2 + skip), kArticlesOfACall)) at = 3 + skip;
  if (host::LineEndAfter(at - 1)) return false;
  const std::string word = host::LCase(zungen::PalabraEnLista(at));
  if (InWords(word, kServicesCalled)) return true;
  return !word.empty() && std::ranges::all_of(word, [](char c) { return c >= '0' && c <= '9'; });
}

// The Spanish accusatives of the third person written onto llamar, and the
// datives trucar takes for them; le and les, which stand for the person
// called as well, keep theirs (le llamé ayer: li vaig trucar ahir).
struct CalledThird {
  std::string_view accusative, dative;
};
constexpr CalledThird kCalledThird[] = {{"la", "le"},  {"las", "les"}, {"le", "le"},
                                        {"les", "les"}, {"lo", "le"},   {"los", "les"}};
static_assert(std::ranges::is_sorted(kCalledThird, {}, &CalledThird::accusative));
// The words of when a call is to be made or was made, right after the verb
// (llámalo mañana, llamarla luego, llamarlos esta tarde).
constexpr std::string_view kTimesOfACall[] = {"ahora", "anoche", "ayer",  "después", "enseguida",
                                              "esta",  "este",   "hoy",   "luego",   "mañana",
                                              "más",   "pronto", "tarde", "temprano"};
static_assert(std::ranges::is_sorted(kTimesOfACall));

// The beginnings of the Spanish forms of preguntar, with the pronouns
// written onto them or not (pregunta, pregúntale, pregúntaselo).
constexpr std::string_view kAskingStems[] = {"pregunt", "pregúnt"};

// The words after the cursor are y and a form of preguntar: the call is
// made to ask something (llámalo y pregúntaselo: truca-li i pregunta-li-ho).
bool CalledToAsk() {
  if (host::LineEndAfter(0) || host::LineEndAfter(1) || !host::LowersTo(zungen::PalabraEnLista(1), "y")) return false;
  const std::string verb = host::LCase(zungen::PalabraEnLista(2));
  return std::ranges::any_of(kAskingStems, [&](std::string_view stem) { return verb.starts_with(stem); });
}

// A third person joined after llamar before a word of when the call is
// made, or before y and a question to ask, is called by telephone, trucar,
// which takes the dative (llámalo mañana: truca-li demà; tengo que llamarla
// luego: he de trucar-li després; llámala y pregúntale: truca-li i
// pregunta-li): that dative, "" where the call is none of these (llámalo
// Juan, llámalo tú, llámalo y ven).
std::string_view ThirdCalledLater(std::string_view pro) {
  const auto row = std::ranges::lower_bound(kCalledThird, pro, {}, &CalledThird::accusative);
  if (row == std::end(kCalledThird) || row->accusative != pro || host::LineEndAfter(0)) return "";
  const std::string after = host::LCase(zungen::PalabraEnLista(1));
  return InWords(after, kTimesOfACall) || TimeOfTheCall(0) || CalledToAsk() ? row->dative : "";
}

// The Catalan dative trucar takes for a Spanish one of kCalledThird.
constexpr std::string_view CatalanDative(std::string_view spanish) { return spanish == "le" ? "li" : "els"; }

// Sentence ends and the words after the verb that close the call a word of
// its time before the pronoun named, or say what it is for (luego la
// llamo.; mañana lo llamo y quedamos; mañana la llamo para confirmar).
constexpr std::string_view kAfterACall[] = {"!", ",", ".", ";", "?", "para", "y"};
static_assert(std::ranges::is_sorted(kAfterACall));

// The words after the verb that say why a call is made or what it is for,
// after the Spanish le, les of the one called (le llamo porque tengo una
// duda: li truco perquè tinc un dubte; les llamo para confirmar la cita).
constexpr std::string_view kWhyCalled[] = {"para", "porque"};
static_assert(std::ranges::is_sorted(kWhyCalled));

// The first pass wrote a Spanish pronoun of the third person before the
// auxiliary of the participle `persona` elided onto the Catalan one, the
// two one word that reads as the Spanish pronoun (la he llamado: l'he).
bool ElidedOntoHaver(std::string_view persona) {
  return AuxiliaryBefore(persona) == 1 && !host::LineEndAfter(-1) &&
         host::LCase(zungen::PalabraEnLista(-1)).starts_with("l'");
}

// How far back the weak pronoun of the verb `persona` stands: before the
// verb, before its auxiliary (las he llamado: les he), or elided onto it.
long PronounOfThePerfect(std::string_view persona) {
  return ElidedOntoHaver(persona) ? -1 : -1 - AuxiliaryBefore(persona);
}

// The Catalan auxiliary at `at` with the pronoun the first pass elided onto
// it, or the pronoun the first pass wrote there, rewritten: the auxiliary
// after `pronoun` (li he), or alone where `pronoun` is empty (he), with the
// capital of the word it replaces.  The cursor comes back to the verb.
void RewritePronounOfThePerfect(long at, bool elided, std::string_view pronoun) {
  const std::string written(zungen::PalabraEnLista(at));
  const int tl = zuncorr::VerMayuscula(written);
  zungen::DamePalabra(at);
  zuncorr::CoInfCompl();
  if (!elided) {
    if (pronoun.empty()) {
      zungen::ModificaPalabra("", host::MODO_BORRAR);  // onto the word after the pronoun
      zuncorr::CoInfCompl();
      if (tl == host::TL_PRIMERAMAYUS)
        zuncorr::ModiPalabra(zuncorr::PonMayuscula(zungen::Palabra(0), tl), host::MODO_MODIFICAR);
      zungen::DamePalabra(-at - 1);
    } else {
      WriteCurrent(zuncorr::PonMayuscula(pronoun, tl));
      zungen::DamePalabra(-at);
    }
    zuncorr::CoInfCompl();
    return;
  }
  const std::string auxiliary = host::LCase(written.substr(2));
  WriteCurrent(zuncorr::PonMayuscula(pronoun.empty() ? auxiliary : PronounBefore(pronoun, auxiliary), tl));
  zungen::DamePalabra(-at);
  zuncorr::CoInfCompl();
}

// The object pronouns the first pass wrote before llamar, and the dative
// that dir takes for each: the person called something (the first and the
// second persons are written alike).
struct CalledSomething {
  std::string_view accusative, dative;
};
constexpr CalledSomething kCalledSomething[] = {
    {"el", "li"}, {"els", "els"}, {"em", "em"}, {"ens", "ens"}, {"et", "et"},
    {"l'", "li"},  {"la", "li"},   {"les", "els"}, {"us", "us"}};
static_assert(std::ranges::is_sorted(kCalledSomething, {}, &CalledSomething::accusative));

// llamar with an object pronoun before it and a bare adjective or noun of a
// quality after it calls the person that, dir with the dative (lo llamaron
// tonto: li van dir ximple; la llaman mentirosa: li diuen mentidera), and
// so does a name after it (lo llamaron Pepe: li van dir Pepe): the dative
// of the pronoun, or "" where the words are none of that.
std::string_view CalledAQuality(std::string_view persona, std::string_view pro) {
  if (!pro.empty() || host::LineEndAfter(0)) return "";
  // The pronoun stands before the verb or its auxiliary, or elided onto
  // haver (lo he llamado tonto: l'he cridat, li he dit ximple).
  const long at = PronounOfThePerfect(persona);
  if (host::LineEndAfter(at)) return "";
  const std::string pronoun = ElidedOntoHaver(persona) ? std::string("l'") : host::LCase(WordAt(at));
  const CalledSomething* row = FindSorted(kCalledSomething, pronoun, &CalledSomething::accusative);
  if (row == nullptr) return "";
  const std::string next = host::LCase(zungen::PalabraOri(1));
  if (next.empty()) return "";
  const int part = TrPart(next, 0).part & 255;
  return part == host::PART_ADJ || part == host::PART_SUBSADJ || NameAfter() ? row->dative : "";
}

// A third person before llamar that the speaker means to call, with a word
// of when the call is made before the pronoun or right after the verb
// (luego la llamo: després li truco; lo llamaremos mañana: li trucarem
// demà), is called by telephone too, the words of how often skipped (luego
// lo llamo otra vez: després li truco una altra vegada): the Catalan dative
// that replaces the pronoun, "" where the call is none of these (la llamo
// Mari; luego la llamaron a declarar).  Where the sentence names the
// telephone, anyone's call is one (lo llamé al móvil: li vaig trucar al
// mòbil; la llamó por el móvil: li va trucar pel mòbil), and so is one a
// que after a verb of asking calls for.
std::string_view ThirdCalledBefore(std::string_view persona) {
  const long at = PronounOfThePerfect(persona);
  if (host::LineEndAfter(at)) return "";
  const std::string source = host::LCase(zungen::PalabraOri(at));
  const auto row = std::ranges::lower_bound(kCalledThird, source, {}, &CalledThird::accusative);
  if (row == std::end(kCalledThird) || row->accusative != source ||
      (!ElidedOntoHaver(persona) && !IsWeakPronounBefore(zungl.paldic(at))))
    return "";
  if (ByTelephone(false)) return CatalanDative(row->dative);
  // One asked to call a third person calls by telephone too (dile que la
  // llame: digues-li que li truqui; dice que lo llames: diu que li truquis).
  if (AskedToCall(persona)) return CatalanDative(row->dative);
  const char digit = CallerDigit(persona);
  if (digit != '1' && digit != '4') return "";
  const long skip = !host::LineEndAfter(0) && !host::LineEndAfter(1) && InWords(zungl.paldic(2), kTimes) ? 2 : 0;
  const std::string after =
      host::LineEndAfter(skip) ? std::string(".") : host::LCase(zungen::PalabraEnLista(1 + skip));
  if (InWords(after, kTimesOfACall) || TimeOfTheCall(skip)) return CatalanDative(row->dative);
  if (InWords(source, kSpanishDatives) && InWords(after, kWhyCalled)) return CatalanDative(row->dative);
  const bool time_before =
      !host::LineEndAfter(at - 1) && InWords(host::LCase(zungen::PalabraOri(at - 1)), kTimesOfACall);
  return time_before && (after.empty() || InWords(after, kAfterACall)) ? CatalanDative(row->dative) : "";
}

}  // namespace

// The Spanish datives written onto a verb before lo (cuéntamelo, cuéntaselo)
// are the first of a group of two.

bool TrReContar(std::string_view persona, std::string_view pro) {
  if (pro.empty() && zungl.paldic(1) == "con") return WriteVerb(ConjugateCandidate("comptar", persona, ""));
  if (!Tells(persona, pro)) return NO;
  if (pro.ends_with("lo") && InWords(pro.substr(0, pro.size() - 2), kSpanishFirstOfTwo)) {
    // What is told after the dative is neuter (cuéntamelo: explica-m'ho;
    // cuéntaselo: explica-li-ho, which the rule of -selo makes plural
    // before a plural indirect object).
    const std::string form = TrDamePersVb("explicar", persona);
    if (form.empty()) return NO;
    const std::string group = NeuterGroupAfter(pro, form);
    return group.empty() ? NO : WriteVerb(form + group);
  }
  const std::string form = FormWithPronoun("explicar", persona, pro);
  return form.empty() ? NO : WriteVerb(form);
}

namespace {

// The Spanish words after guardar that tell a thing kept somewhere, or kept
// to oneself, from a file a program saves, and how far on in the sentence
// they are looked for (guárdelo fuera del alcance de los niños; guarde los
// alimentos en el frigorífico; guárdelas para futuras consultas; guardar
// rencor), and the things of a house or a shop one keeps (guarde el recibo:
// guardi el rebut; guarda las llaves en el cajón; ¿me guardas la maleta?:
// em guardes la maleta?; hay que guardar el paquete: cal guardar el paquet),
// and what one stores or spares for later (guardar agua, comida, fuerzas:
// guardar aigua, menjar, forces; guárdame un sitio: guarda'm un lloc), and
// a bearing one keeps (guarda la calma, guardar las formas, las distancias).
constexpr std::string_view kWordsOfKeeping[] = {
    "abrigo",    "agua",       "alcance",   "alimentos", "armario",  "ayuno",       "bolsillo", "cajón",
    "calma",     "comida",     "compostura", "congelador", "consultas", "dinero",    "distancia", "distancias",
    "formas",    "fresca",     "fresco",    "frescos",   "frigorífico", "fuerzas",  "garantía", "hermético",
    "herméticos", "juguetes",  "leche",     "llaves",    "luto",     "maleta",      "maletas",  "nevera",
    "oscuro",    "paquete",    "paquetes",  "provisiones", "recibo", "recibos",     "recuerdo", "rencor",
    "reposo",    "ropa",       "seca",      "secas",     "seco",     "secos",       "secreto",  "secretos",
    "sitio",     "temperatura",
};
static_assert(std::ranges::is_sorted(kWordsOfKeeping));
constexpr long kKeepingReach = 10;

bool KeptSomewhere() {
  for (long k = 1; k <= kKeepingReach; ++k) {
    if (host::LineEndAfter(k - 1)) return false;
    const std::string word = host::LCase(zungen::PalabraEnLista(k));
    if (word.empty() || word == "." || word == "?" || word == "!" || word == ";") return false;
    if (InWords(word, kWordsOfKeeping)) return true;
    // siempre closing the clause keeps a thing for good, no file saved
    // each time (lo guardaré siempre: el guardaré sempre; lo guardaré para
    // siempre; not guarde siempre los cambios).
    if (word == "siempre" && (host::LineEndAfter(k) || zungen::Palabra(k + 1).empty() ||
                              InWords(zungen::Palabra(k + 1), kClauseEnd)))
      return true;
  }
  return false;
}

}  // namespace

bool TrReGuardar(std::string_view persona, std::string_view pro) {
  if (!KeptSomewhere()) return NO;
  std::string suffix;
  if (!pro.empty()) {
    suffix = EncliticSuffix(pro);
    if (suffix.empty()) return NO;
  }
  return WriteVerb(ConjugateCandidate("guardar", persona, suffix));
}

namespace {

// A third person joined after llamar where the sentence names the
// telephone is trucar's dative too (llámalo al móvil: truca-li al mòbil;
// tengo que llamarla por teléfono: he de trucar-li per telèfon): that
// dative, "" for any other pronoun or sentence.  After a command, which
// alone takes its pronouns after a finite form, the sentence after it may
// name the telephone (llámalo, anda, que me preocupa. No contesta al móvil:
// truca-li, va, ...).
// The command ends its clause there, or a word of when follows it (llámalo
// ya): a word of another kind may say what the one called is called
// (llámalo tonto).
std::string_view ThirdJoinedByTelephone(std::string_view persona, std::string_view pro) {
  const auto row = std::ranges::lower_bound(kCalledThird, pro, {}, &CalledThird::accusative);
  if (row == std::end(kCalledThird) || row->accusative != pro) return "";
  const std::string after = host::LineEndAfter(0) ? std::string(".") : host::LCase(zungen::PalabraEnLista(1));
  const bool command = !host::IsNonFinitePerson(host::UCase(persona)) &&
                       (InWords(after, kClauseEnd) || after == "ya" || InWords(after, kWhenBeforeACall));
  return ByTelephone(command) ? row->dative : "";
}

}  // namespace

namespace {

// The Spanish weak pronouns of the third person that stand for the one
// called before llamar.
constexpr std::string_view kThirdPersonsCalled[] = {"la", "las", "le", "les", "lo", "los"};
static_assert(std::ranges::is_sorted(kThirdPersonsCalled));

// The words of when a call to a person named after llamar a was made or is
// to be made, after the person or just before the verb (llamé a mi madre
// ayer: vaig trucar a la meva mare ahir; mañana llamo a Juan: demà truco a
// Juan), the parts of the day after esta (llamé a Juan esta tarde), and the
// verbs of talking a call is made for after para (llamé a Juan para hablar
// del viaje: vaig trucar a Juan per parlar del viatge), as spelt with
// pronouns written onto them too (para contárselo).
constexpr std::string_view kTimesOfACallToAPerson[] = {"anoche", "anteayer", "ayer",   "después",
                                                       "hoy",    "luego",    "mañana", "pronto"};
// The words of when that say a call too between llamar and its a, where
// they tell the call's time, not a habit of the past (llamó antes a su
// hermano: va trucar abans al seu germà).
constexpr std::string_view kTimesBetweenACallAndA[] = {"ahora", "antes"};
static_assert(std::ranges::is_sorted(kTimesBetweenACallAndA));
constexpr std::string_view kPartsOfTheDay[] = {"mañana", "noche", "semana", "tarde"};
constexpr std::string_view kTalksCalledFor[] = {"avisar",     "avisár",    "contar",   "contár",    "decir",
                                                "decír",      "felicitar", "felicitár", "hablar",    "preguntar",
                                                "preguntár"};
// The words that end the clause of the person called, or open another.
constexpr std::string_view kEndsOfTheCalled[] = {"!",     ",",      ".",     ":",     ";",
                                                 "?",     "aunque", "cuando", "pero",  "porque",
                                                 "que"};
static_assert(std::ranges::is_sorted(kTimesOfACallToAPerson) && std::ranges::is_sorted(kPartsOfTheDay));
static_assert(std::ranges::is_sorted(kTalksCalledFor) && std::ranges::is_sorted(kEndsOfTheCalled));

// llamar a with a person after it (a person's noun, a name) is a call by
// telephone, trucar a, where the sentence says when it was made or is to
// be made, how often, or that it was made to talk (llamé a mi madre ayer;
// llamé dos veces a Juan; llamé a Juan para preguntarle); a call with none
// of those may be a call out loud, which cridar keeps (llamó a su hijo y
// este vino corriendo).
bool CallsAPersonToTalk(std::string_view persona, std::string_view pro) {
  if (!pro.empty() || host::LineEndAfter(0)) return false;
  // A word of when between the verb and a says the call too (llamé ayer a mi
  // madre: vaig trucar ahir a la meva mare).
  if ((InWords(zungl.paldic(1), kTimesOfACallToAPerson) || InWords(zungl.paldic(1), kTimesBetweenACallAndA)) &&
      !host::LineEndAfter(1) &&
      (zungl.paldic(2) == "a" || zungl.paldic(2) == "al") && PersonFrom(3))
    return true;
  const long skip = !host::LineEndAfter(1) && InWords(zungl.paldic(2), kTimes) ? 2 : 0;
  const std::string next = zuncorr::PalabraDic(1 + skip);
  if ((next != "a" && next != "al") || !PersonFrom(2 + skip)) return false;
  if (skip != 0) return true;
  long at = -1 - AuxiliaryBefore(persona);
  // A pronoun that doubles the person stands between (ayer le llamé a mi
  // padre: ahir vaig trucar al meu pare).
  if (!host::LineEndAfter(at) && InWords(host::LCase(zungen::PalabraOri(at)), kThirdPersonsCalled)) --at;
  if (!host::LineEndAfter(at) && InWords(host::LCase(zungen::PalabraOri(at)), kTimesOfACallToAPerson)) return true;
  for (long k = 3; k <= 2 + kTelephoneReach; ++k) {
    if (host::LineEndAfter(k - 1)) return false;
    const std::string word = host::LCase(zungen::PalabraEnLista(k));
    if (word.empty() || InWords(word, kEndsOfTheCalled)) return false;
    if (InWords(word, kTimesOfACallToAPerson) || InWords(word, kTimes)) return true;
    const std::string after = host::LineEndAfter(k) ? std::string() : host::LCase(zungen::PalabraEnLista(k + 1));
    if ((word == "esta" || word == "este") && InWords(after, kPartsOfTheDay)) return true;
    if (word == "el" && InWords(after, kSpanishWeekdays)) return true;
    if (word == "para")
      return std::ranges::any_of(kTalksCalledFor, [&](std::string_view v) { return after.starts_with(v); });
  }
  return false;
}

// How many words back the verb of what one may or must do is sought before
// an infinitive of llamar joined by o or y to another (podéis dejar una
// nota en el buzón o llamar al administrador).
constexpr long kOfferedCallReach = 12;
// The Spanish nouns after the person called that say a call out loud (llamó
// a su hijo por su nombre: va cridar el seu fill pel seu nom; a gritos: a
// crits).
constexpr std::string_view kCallsOutLoud[] = {"apellido", "gritos", "nombre", "voces"};
static_assert(std::ranges::is_sorted(kCallsOutLoud));

// The word `k` places from the cursor translates a Spanish form of poder, or
// is de after a form of haver (pot, ha de): what one may or must do follows.
bool MayOrMustAt(long k) {
  zungen::ByRef reading;
  const std::string word = WordAt(k);
  if (word == "de" || word == "d'") {
    return !host::LineEndAfter(k - 1) && TrEsVbVal(WordAt(k - 1), reading.a({"", 0, 0, 0, ""})) == SI &&
           reading.Unpack<5>()[4].TextOr() == "haver";
  }
  // The Spanish word, whose forms of poder no other verb spells (podeu is
  // also podar's).
  const std::string source = host::LCase(zungen::PalabraOri(k));
  zuncorr::VbLecturas readings;
  if (source.empty() || !zuncorr::CoAnalizaVb(zungl.tbvbmodori, source, readings)) return false;
  for (std::size_t i = 0; i < readings.pers.size() && !readings.pers[i].empty(); ++i)
    if (readings.raiz[i] + readings.terminf[i] == "poder") return true;
  return false;
}

// The infinitive llamar after a form of poder or haver de, right before it
// or before another infinitive it is joined to by o or y, with a and a
// person after it: the call one may or must make to someone, in a notice or
// an instruction, is one by telephone (podéis llamar al administrador:
// podeu trucar a l'administrador; debe llamar a su médico: ha de trucar al
// seu metge), but for one that names the person called out loud (llamar a
// su hijo por su nombre).
bool OfferedCallToAPerson(std::string_view persona, std::string_view pro) {
  if (!pro.empty() || persona != host::VB_INF || host::LineEndAfter(0)) return false;
  const std::string next = zuncorr::PalabraDic(1);
  if ((next != "a" && next != "al") || !PersonFrom(2)) return false;
  for (long k = 3; k <= 6 && !host::LineEndAfter(k - 1); ++k)
    if (host::InListLowered(zungen::PalabraEnLista(k), kCallsOutLoud)) return false;
  if (host::LineEndAfter(-1)) return false;
  if (MayOrMustAt(-1)) return true;
  const std::string before = WordAt(-1);
  if (before != "o" && before != "i") return false;
  for (long k = -2; k >= -kOfferedCallReach && !host::LineEndAfter(k); --k) {
    const std::string word = WordAt(k);
    if (word.empty() || InWords(word, kSentenceEnds) || word == ";") return false;
    if (MayOrMustAt(k)) return true;
  }
  return false;
}

// The Spanish le, les joined after the infinitive haber of a perfect
// infinitive as the first pass wrote them onto haver, the accusative where
// nothing after told it a call (no haberle llamado: no haver-lo), and the
// dative written there for the one called by telephone (no haver-li trucat).
struct DativeOntoHaver {
  std::string_view written, dative;
};
constexpr DativeOntoHaver kDativesOntoHaver[] = {
    {"d'haver-li", "d'haver-li"}, {"d'haver-lo", "d'haver-li"}, {"d'haver-los", "d'haver-los"},
    {"haver-li", "haver-li"},     {"haver-lo", "haver-li"},     {"haver-los", "haver-los"},
};
static_assert(std::ranges::is_sorted(kDativesOntoHaver, {}, &DativeOntoHaver::written));
// The marks that end the clause of a call nothing more is said of (Siento
// no haberle llamado.), as after a speaker or a listener called.
constexpr std::string_view kAfterACallMade[] = {"!", ",", ".", "?"};
static_assert(std::ranges::is_sorted(kAfterACallMade));

// The participle `persona` of llamar follows a perfect infinitive whose le
// or les the first pass joined onto haver, and the clause ends after it or
// words of when the call is made follow (Siento no haberle llamado: Sento no
// haver-li trucat; Debería haberles llamado antes: Hauria d'haver-los
// trucat abans; haberle llamado ayer), as for the speaker or the listener:
// the dative written there, "" elsewhere (haberle llamado tonto).
std::string_view DativeJoinedOntoHaver(std::string_view persona) {
  if (!persona.starts_with(host::VB_PRT) || host::LineEndAfter(-1)) return "";
  const std::string source = host::LCase(zungen::PalabraOri(-1));
  if (!source.starts_with("haber") || !(source.ends_with("le") || source.ends_with("les"))) return "";
  const auto row = FindSorted(kDativesOntoHaver, host::LCase(zungen::PalabraEnLista(-1)), &DativeOntoHaver::written);
  if (row == nullptr) return "";
  const std::string after = host::LineEndAfter(0) ? std::string(".") : host::LCase(zungen::PalabraEnLista(1));
  const bool call = InWords(after, kAfterACallMade) || CallToCome(after) || InWords(after, kWhenCalledBefore);
  return call ? row->dative : "";
}

// The Catalan accusatives the first pass wrote for a Spanish pronoun of
// the third person before llamar (kThirdPersonsCalled).
constexpr std::string_view kAccusativesOfLe[] = {"el", "els", "la", "les"};
static_assert(std::ranges::is_sorted(kAccusativesOfLe));

// A pronoun of the third person before llamar, or its auxiliary, doubles the
// person after a: trucar names that person once, with its a (le llamé a
// Juan ayer: vaig trucar a Juan ahir; la llamé a Marta: vaig trucar a
// Marta; le he llamado a tu madre dos veces: he trucat a la teva mare dues
// vegades), and the pronoun goes, the word after it taking its capital.  The
// cursor comes back to the verb.
void DropPronounOfAPersonDoubled(std::string_view persona) {
  const std::string next = host::LineEndAfter(0) ? std::string() : zuncorr::PalabraDic(1);
  if (next != "a" && next != "al") return;
  const long at = PronounOfThePerfect(persona);
  const bool elided = ElidedOntoHaver(persona);
  if (host::LineEndAfter(at) || (!elided && !InWords(WordAt(at), kAccusativesOfLe)) ||
      !InWords(host::LCase(zungen::PalabraOri(at)), kThirdPersonsCalled) || !PersonFrom(2))
    return;
  RewritePronounOfThePerfect(at, elided, "");
}

}  // namespace

bool TrReLlamar(std::string_view persona, std::string_view pro) {
  if (GivesOwnName(persona, pro) || NameItGoesBy(persona, pro))
    return WriteVerb(ConjugateCandidate("dir", persona, ""));
  if (const std::string_view dative = CalledAQuality(persona, pro); !dative.empty()) {
    const std::string form = ConjugateCandidate("dir", persona, "");
    if (form.empty()) return NO;
    RewritePronounOfThePerfect(PronounOfThePerfect(persona), ElidedOntoHaver(persona), dative);
    return WriteVerb(form);
  }
  if (const std::string_view dative = pro.empty() ? DativeJoinedOntoHaver(persona) : ""; !dative.empty()) {
    const std::string form = ConjugateCandidate("trucar", persona, "");
    if (form.empty()) return NO;
    zungen::DamePalabra(-1);
    zuncorr::CoInfCompl();
    WriteCurrent(dative);
    zungen::DamePalabra(1);
    zuncorr::CoInfCompl();
    return WriteVerb(form);
  }
  if (const std::string_view before = pro.empty() ? ThirdCalledBefore(persona) : ""; !before.empty()) {
    // The pronoun and the verb become one word where the pronoun stood (li
    // truco, li vaig trucar); a participle keeps its auxiliary, the pronoun
    // before it (la he llamado: li he trucat).
    const std::string form = ConjugateCandidate("trucar", persona, "");
    if (form.empty()) return NO;
    if (persona.starts_with(host::VB_PRT)) {
      RewritePronounOfThePerfect(PronounOfThePerfect(persona), ElidedOntoHaver(persona), before);
      return WriteVerb(form);
    }
    zungen::ModificaPalabra("", host::MODO_BORRAR);
    zungen::DamePalabra(-1);
    zuncorr::CoInfCompl();
    WriteCurrent(PronounBefore(before, form));
    return SI;
  }
  std::string_view dative = ThirdCalledLater(pro);
  if (dative.empty()) dative = ThirdJoinedByTelephone(persona, pro);
  if (dative.empty() && !CallsByTelephone(persona, pro) && !KnocksAtTheDoor() && !CallsAService() &&
      !ByTelephone(false) && !ByTelephoneBefore() && !CallsAPersonToTalk(persona, pro) &&
      !CallsAtAnHour(persona, pro) && !OfferedCallToAPerson(persona, pro) && !CallsWithNoOneCalled(persona, pro) &&
      !CalledByARelative(persona, pro))
    return NO;
  std::string suffix;
  if (!pro.empty()) {
    suffix = EncliticSuffix(dative.empty() ? pro : dative);
    if (suffix.empty()) return NO;
  }
  const std::string form = ConjugateCandidate("trucar", persona, suffix);
  if (pro.empty() && !form.empty()) DropPronounOfAPersonDoubled(persona);
  return WriteVerb(form);
}

namespace {

// The commands of oír and venir that open a sentence set apart by a comma
// or an exclamation mark call the listener or urge them: the command of
// escoltar in the person of the Spanish one, in the variety asked, and the
// word vinga (—Oye, ¿vienes?: —Escolta, véns?; Oiga, por favor: Escolti, si
// us plau; ¡Venga, vamos!: Vinga, anem!), and so does that of oír alone
// before a full stop or a question mark (Oiga.: Escolti.).  vale there, or
// alone so, agrees: d'acord (Vale, nos vemos mañana:
// D'acord, ens veiem demà; —Vale.: —D'acord.; ¿vale?: d'acord?).  The
// command vaya there is the word of surprise vaja (—¡Vaya! No lo sabía:
// —Vaja! No ho sabia; Vaya, no lo sabía: Vaja, no ho sabia), and so is
// anda (¡Anda! No lo sabía: Vaja! No ho sabia).
struct CallingWord {
  std::string_view form, verb;  // the verb whose command it is; "" for the word
  std::string_view word;        // written unchanged where no verb is given
  bool alone = false;           // also before a full stop or a question mark
};
constexpr CallingWord kCallingWords[] = {
    {"anda", "", "vaja", true},
    {"oiga", "escoltar", "", true},
    {"oigan", "escoltar", "", true},
    {"oye", "escoltar", "", true},
    {"vale", "", "d'acord", true},
    {"vaya", "", "vaja"},
    {"venga", "", "vinga"},
};
static_assert(std::ranges::is_sorted(kCallingWords, {}, &CallingWord::form));
// The marks a calling word may follow at the start of a sentence: those
// that end one, a dash of dialogue, an opening exclamation or question mark
// (in byte order: the dashes are 0x96 and 0x97, the marks 0xA1 and 0xBF).
constexpr std::string_view kBeforeCallingWord[] = {"!", ".", ":", "?", "–", "—", "¡"};
constexpr std::string_view kBeforeWordAlone[] = {"!", ".", ":", "?", "–", "—", "¡", "¿"};
constexpr std::string_view kAfterCallingWord[] = {"!", ","};
// The close of a quotation ends what is said as well: " ' ” », and so does
// the dash before the narrator's words (—Vale —dijo: —D'acord —va dir).
constexpr std::string_view kAfterWordAlone[] = {"!", "\"", "'", ",", ".", "?", "\x94", "\x96", "\x97", "\xBB"};
static_assert(std::ranges::is_sorted(kBeforeCallingWord) && std::ranges::is_sorted(kAfterCallingWord) &&
              std::ranges::is_sorted(kBeforeWordAlone) && std::ranges::is_sorted(kAfterWordAlone));

bool WriteCallingWord(std::string_view persona, std::string_view pro) {
  if (!pro.empty() || host::LineEndAfter(0)) return NO;
  const auto row = FindSorted(kCallingWords, host::LCase(zungl.paltext(0)), &CallingWord::form);
  if (row == nullptr) return NO;
  if (!(row->alone ? InWords(zungen::Palabra(1), kAfterWordAlone) : InWords(zungen::Palabra(1), kAfterCallingWord)))
    return NO;
  // First in a quotation that opens a sentence too (Dijo: «Vale, ya voy».).
  const std::string before = zungl.paltext(-1);
  if (!OpensSentence() && !(row->alone ? InWords(before, kBeforeWordAlone) : InWords(before, kBeforeCallingWord)))
    return NO;
  return WriteVerb(row->verb.empty() ? std::string(row->word) : ConjugateCandidate(row->verb, persona, ""));
}

}  // namespace

bool TrReOir(std::string_view persona, std::string_view pro) { return WriteCallingWord(persona, pro); }
namespace {

// The word before voy that answers a call, opening the answer after a
// mark or sí, and the marks that close it: going to the one who calls is
// coming, venir (—¿Vienes? —Sí, ya voy: —Sí, ja vinc; ¡Ya voy!: Ja vinc!).
// voy before where or when it goes stays anar (ya voy a la tienda), and so
// does one after a subject (yo ya voy) or after ahora, which goes as often
// to a place just named (Cómprate uno. —Vale, ahora voy: ara vaig).
constexpr std::string_view kAnswersBeforeVoy[] = {"ya"};
constexpr std::string_view kBeforeTheAnswer[] = {"!", ",", ".", ":", ";", "?", "sí", "–", "—", "¡", "¿"};
constexpr std::string_view kAnswerEnds[] = {"!", "\"", "'", ",", ".", ";", "?", "…", "\x94", "\xBB"};
static_assert(std::ranges::is_sorted(kAnswersBeforeVoy) && std::ranges::is_sorted(kAnswerEnds));
static_assert(std::ranges::is_sorted(kBeforeTheAnswer));

bool AnswersACall(std::string_view persona, std::string_view pro) {
  if (!pro.empty() || persona != "PRI1" || !host::EqualIgnoringCase(zungl.paltext(0), "voy")) return false;
  if (host::LineEndAfter(-1) || !InWords(host::LCase(zungen::PalabraOri(-1)), kAnswersBeforeVoy)) return false;
  const std::string before = host::LineEndAfter(-2) ? std::string() : host::LCase(zungen::PalabraEnLista(-2));
  if (!before.empty() && !InWords(before, kBeforeTheAnswer) && !OpensSentenceAt(-1)) return false;
  return host::LineEndAfter(0) || zungen::Palabra(1).empty() || InWords(zungen::Palabra(1), kAnswerEnds);
}

// The Spanish words that may open a short answer before its verb (—Sí, ya
// he estado; —No, nunca he estado; —Sí, voy), and the dashes and marks
// there; how many may stand between the question and the verb.
constexpr std::string_view kShortAnswerOpeners[] = {",",     "aún", "claro", "no",      "nunca",
                                                    "sí",    "también", "todavía", "ya",   "–", "—", "¡"};
static_assert(std::ranges::is_sorted(kShortAnswerOpeners));
constexpr long kShortAnswerReach = 5;
// How far back in the question the place is sought.
constexpr long kQuestionReach = 14;
// The Spanish prepositions of where one is or goes.
constexpr std::string_view kPlacePrepositions[] = {"a", "al", "en"};
static_assert(std::ranges::is_sorted(kPlacePrepositions));
// The marks that end a short answer after its verb.
constexpr std::string_view kShortAnswerEnds[] = {"!", ",", ".", "…"};
static_assert(std::ranges::is_sorted(kShortAnswerEnds));

// The Spanish words from `at` on, in the question, name a place after a
// preposition of place: a name or a noun, with its article, determiner or
// possessive or without (en Roma, a la fiesta, en casa); an infinitive after
// a is what one goes to do (¿vienes a comer?).
bool PlaceAfterPreposition(long at) {
  const std::string written = zungen::PalabraOri(at);
  std::string word = host::LCase(written);
  if (zuncorr::VerMayuscula(written) == host::TL_PRIMERAMAYUS && LowClass(TrPart(word, 0)) != host::PART_VERB)
    return true;
  if (const int part = LowClass(TrPart(word, 0));
      part == host::PART_ART || part == host::PART_DET || InWords(word, kSpanishPossessives))
    word = host::LCase(zungen::PalabraOri(at + 1));
  return !word.empty() && TrEsVbInf(word) != SI && LowClass(TrPart(word, 0)) == host::PART_SUBS;
}

}  // namespace

bool AnswersAQuestionOfPlace(long first, long last) {
  if (!host::LineEndAfter(last) && !zungen::Palabra(last + 1).empty() &&
      !InWords(zungen::Palabra(last + 1), kShortAnswerEnds))
    return false;
  long k = first - 1;
  bool dash = false;  // the answer opens with a dash of dialogue
  for (long n = 0; n < kShortAnswerReach; ++n, --k) {
    const std::string word = host::LCase(zungen::PalabraOri(k));
    if (word == "?") break;
    if (host::LineEndAfter(k) || !InWords(word, kShortAnswerOpeners)) return false;
    dash = dash || word == "–" || word == "—";
  }
  if (zungen::PalabraOri(k) != "?") return false;
  // The question may end the line before where the answer is a line of
  // dialogue; one line holds it all.
  if (host::LineEndAfter(k) && !dash) return false;
  for (long at = k - 1; at > k - kQuestionReach; --at) {
    if (host::LineEndAfter(at)) return false;
    const std::string word = host::LCase(zungen::PalabraOri(at));
    if (word.empty() || word == "¿" || word == "." || word == "?" || word == "!") return false;
    if (InWords(word, kPlacePrepositions) && at + 1 < k && PlaceAfterPreposition(at + 1)) return true;
  }
  return false;
}

namespace {

// ir and venir alone in the answer to a question of a place go there, hi
// before the verb (—¿Vienes a la fiesta? —Sí, voy: —Sí, hi vaig).
bool WriteGoingThere(std::string_view infinitive, std::string_view persona, std::string_view pro) {
  if (!pro.empty() || host::IsNonFinitePerson(host::UCase(persona)) || !AnswersAQuestionOfPlace(0, 0)) return NO;
  const std::string form = ConjugateCandidate(infinitive, persona, "");
  return form.empty() ? NO : WriteVerb("hi " + form);
}

}  // namespace

bool TrReIrCalling(std::string_view persona, std::string_view pro) {
  if (WriteGoingThere("anar", persona, pro)) return SI;
  if (AnswersACall(persona, pro)) return WriteVerb(ConjugateCandidate("venir", persona, ""));
  return WriteCallingWord(persona, pro);
}
bool TrReVale() { return WriteCallingWord("", ""); }

namespace {

// The marks that close anda set apart after a comma.
constexpr std::string_view kAfterUrgingAnda[] = {"!", ",", ".", "?"};
static_assert(std::ranges::is_sorted(kAfterUrgingAnda));

// The weak pronouns a Spanish command of tu may carry.
constexpr std::string_view kAttachedToACommand[] = {"la", "las", "le", "les", "lo", "los", "me", "nos", "se", "te"};
static_assert(std::ranges::is_sorted(kAttachedToACommand));

// The Spanish word `k` places from the cursor is a command: one of its verb
// readings is the imperative, or that of the word without the weak pronoun
// it carries (ven, vete, déjame).
bool CommandAt(long k) {
  const std::string word = host::LCase(zungen::PalabraEnLista(k));
  if (word.empty()) return false;
  const auto imperative = [](const std::string& form) {
    zuncorr::VbLecturas readings;
    if (!zuncorr::CoAnalizaVb(zungl.tbvbmodori, form, readings)) return false;
    for (std::size_t i = 0; i < readings.pers.size() && !readings.pers[i].empty(); ++i)
      if (host::UCase(readings.pers[i]).starts_with(host::VB_IMP)) return true;
    return false;
  };
  if (imperative(word)) return true;
  // A command with one or two weak pronouns attached, which loses the
  // accent it wrote for them (déjame: deja; siéntate: sienta; dímelo: di).
  if (word.find_first_of("áéíóú") == std::string::npos) return false;
  const auto cut = [](std::string_view form) {
    for (const std::string_view pronoun : kAttachedToACommand)
      if (form.size() > pronoun.size() + 1 && form.ends_with(pronoun))
        return form.substr(0, form.size() - pronoun.size());
    return std::string_view();
  };
  const std::string_view once = cut(word);
  if (once.empty()) return false;
  if (imperative(TrQuitaAcentos(once))) return true;
  const std::string_view twice = cut(once);
  return !twice.empty() && imperative(TrQuitaAcentos(twice));
}

// The commands that call one to look or listen, after which anda is still
// the word of surprise (Anda, mira quién ha venido: Vaja, mira qui ha vingut).
constexpr std::string_view kCallsToLook[] = {"fíjate", "mira", "mire", "oiga", "oye"};
static_assert(std::ranges::is_sorted(kCallsToLook));

// anda opening its sentence before a comma and a command urges the listener
// to do it: au (Anda, vete: Au, vés-te'n; ¡Anda, ven aquí!: Au, vine aquí!),
// not the word of surprise.
bool UrgesACommand() {
  if (host::LineEndAfter(0) || host::LineEndAfter(1) || zungen::Palabra(1) != ",") return false;
  const std::string before = zungl.paltext(-1);
  if (!OpensSentence() && before != "¡" && before != "–" && before != "—") return false;
  return !host::InListLowered(zungen::PalabraEnLista(2), kCallsToLook) && CommandAt(2);
}

}  // namespace

// anda set apart by commas after its sentence has begun, or closing it,
// urges the listener on: va (Llámalo, anda, que me preocupa: Truca'l, va,
// que em preocupa; Ven aquí, anda.: Vine aquí, va.); opening the sentence
// it is the word of surprise; elsewhere the verb andar.
bool TrReAnda() {
  if (UrgesACommand()) return WriteVerb("au");
  if (WriteCallingWord("", "") == SI) return SI;
  if (zungen::Palabra(-1) != "," || host::LineEndAfter(-1) || host::LineEndAfter(0) ||
      !InWords(zungen::Palabra(1), kAfterUrgingAnda))
    return NO;
  return WriteVerb("va");
}
bool TrReVenir(std::string_view persona, std::string_view pro) {
  return WriteGoingThere("venir", persona, pro) || WriteCallingWord(persona, pro);
}

namespace {

// The Spanish adverbs of place that may open the clause of caber.
constexpr std::string_view kPlaceAdverbs[] = {"ahí", "allá", "allí", "aquí"};
static_assert(std::ranges::is_sorted(kPlaceAdverbs));
// The Catalan words that en before a noun of place has become (a la
// plaça, al bar, als cotxes).
constexpr std::string_view kCatalanPlacePrepositions[] = {"a", "al", "als"};
static_assert(std::ranges::is_sorted(kCatalanPlacePrepositions));
// How many words the place phrase before caber may hold.
constexpr long kPlaceReach = 5;

// The clause of the verb at the cursor opens with a place: an adverb of
// place, or the en of a noun of place, which the first pass has written a
// or al; only no may stand between the place and the verb.
bool PlaceOpensTheClause() {
  long k = -1;
  if (host::LineEndAfter(k)) return false;
  if (host::EqualIgnoringCase(zungen::PalabraOri(k), "no")) {
    --k;
    if (host::LineEndAfter(k)) return false;
  }
  if (InWords(host::LCase(zungen::PalabraOri(k)), kPlaceAdverbs)) return OpensSentenceAt(k);
  for (long j = k; j >= k - kPlaceReach; --j) {
    if (host::LineEndAfter(j)) return false;
    const std::string written = host::LCase(zungen::Palabra(j));
    // a mark or a relative closes the place phrase before the clause
    if (written == "," || written == ";" || host::EqualIgnoringCase(zungen::PalabraOri(j), "que")) return false;
    if (OpensSentenceAt(j))
      return InWords(written, kCatalanPlacePrepositions) && host::EqualIgnoringCase(zungen::PalabraOri(j), "en");
  }
  return false;
}

}  // namespace

// The first person of the present of cabre, which the dictionary's
// conjugation spells after saber's (cé).
constexpr std::string_view kCabreFirstPerson = "cabo";

bool TrReCaber(std::string_view persona, std::string_view pro) {
  if (!pro.empty() || host::IsNonFinitePerson(host::UCase(persona))) return NO;
  const bool first_person = host::UCase(persona) == "PRI1";
  if (!PlaceOpensTheClause()) return first_person ? WriteVerb(std::string(kCabreFirstPerson)) : NO;  // quepo: cabo
  const std::string form = first_person ? std::string(kCabreFirstPerson) : ConjugateCandidate("cabre", persona, "");
  return form.empty() ? NO : WriteVerb("hi " + form);
}

namespace {

// The Spanish weak pronoun `source` stands for a person other than the
// subject of the verb of person code `persona`: le, les, or me, te, nos, os
// of another person than the verb's (me pegaron; not me pegué, of oneself).
bool OtherPerson(std::string_view source, std::string_view persona) {
  if (!InWords(source, kSpanishPersonPronouns)) return false;
  if (source == "le" || source == "les") return true;
  const std::size_t digit = persona.find_last_of("123456");
  return digit == std::string_view::npos || persona[digit] != PronounPerson(source);
}

}  // namespace

bool TrRePegar(std::string_view persona, std::string_view pro) {
  if (!pro.empty()) return NO;
  if (zungl.paldic(1) == "a" || zungl.paldic(1) == "al") return WriteVerb(ConjugateCandidate("pegar", persona, ""));
  // A person as its object, a weak pronoun before the verb, its auxiliary
  // or its periphrasis, is one hit: pegar (le pegó: li va pegar; me
  // pegaron: em van pegar; no le pegues: no li peguis; te voy a pegar: et
  // pegaré), not the enganxar of what is stuck on.
  const long before_infinitive = PronounBeforeTheInfinitive(persona);  // te voy a pegar
  const long at = before_infinitive != 0 ? before_infinitive : -1 - AuxiliaryBefore(persona);
  if (host::LineEndBetween(at, 0) || !IsWeakPronounBefore(WordAt(at)) ||
      !OtherPerson(host::LCase(zungen::PalabraOri(at)), persona))
    return NO;
  return WriteVerb(ConjugateCandidate("pegar", persona, ""));
}

bool TrReEstorbar(std::string_view persona, std::string_view pro) {
  if (zungl.modalitat != "c") return NO;
  const std::string form = FormWithPronoun("fer", persona, pro);
  return WriteVerb(form.empty() ? form : form + " nosa");
}

bool TrReCerrar(std::string_view persona) {
  if (zungl.modalitat != "c" || zungl.paldic(1) != "los" || zungl.paldic(2) != "ojos") return NO;
  return WriteVerb(TrDamePersVb("aclucar", persona));
}

namespace {

// The Spanish words that may stand between alcanzar and the figure or the
// level it reaches: the articles and the words of about and more (alcanzó
// los 40 grados, unos 300 metros, más de cien, un metro, una velocidad).
constexpr std::string_view kBeforeTheFigure[] = {"casi", "de", "el", "la", "las", "los",
                                                 "más",  "un", "una", "unas", "unos"};
// The Spanish nouns of a level or a measure reached (alcanzó un metro de
// altura, la velocidad máxima, el récord).
constexpr std::string_view kLevelsReached[] = {"altura", "cifra", "grado",  "kilómetro",   "metro",    "máximo",
                                               "mínimo", "nivel", "récord", "temperatura", "velocidad"};
static_assert(std::ranges::is_sorted(kBeforeTheFigure) && std::ranges::is_sorted(kLevelsReached));
// How many of them may stand there (más de, casi los).
constexpr long kBeforeTheFigureReach = 2;

}  // namespace

bool TrReAlcanzar(std::string_view persona, std::string_view pro) {
  for (long at = 1; at <= kBeforeTheFigureReach + 1; ++at) {
    if (host::LineEndAfter(at - 1)) return NO;
    const std::string word = host::LCase(zungen::PalabraOri(at));
    if (IsSpanishNumeral(word) || (at > 1 && InWords(word, kLevelsReached)))
      return WriteVerb(FormWithPronoun("assolir", persona, pro));
    if (!InWords(word, kBeforeTheFigure)) return NO;
  }
  return NO;
}

bool TrReTorcer(std::string_view persona, std::string_view pro) {
  if (zungl.paldic(1) != "el" || zungl.paldic(2) != "pie") return NO;
  return WriteVerb(FormWithPronoun("girar", persona, pro));
}

namespace {

// The object pronouns of what poner en conocimiento makes known, Spanish
// and the Catalan they have become before the verb.
constexpr std::string_view kThingsMadeKnown[] = {"el", "els", "ho", "la", "las", "les", "lo", "los"};
static_assert(std::ranges::is_sorted(kThingsMadeKnown));

}  // namespace

bool TrRePoner(std::string_view persona, std::string_view pro) {
  zungl.sustfrcorr.clear();
  std::string_view infinitive;
  if (zungl.paldic(1) == "en" && zungl.paldic(2) == "marcha" && zungl.modalitat == "c")
    infinitive = "engegar";
  else if (zungl.paldic(1) == "en" && zungl.paldic(2) == "conocimiento")
    infinitive = "informar";
  if (infinitive.empty()) return NO;
  const std::string form = FormWithPronoun(infinitive, persona, pro);
  if (form.empty()) return NO;
  // The de of whom one informs goes: informar takes its person as its
  // object (se pone en conocimiento de los vecinos que: s'informa els veïns
  // que).  Not after the object pronoun of what is made known, which
  // informar would take as its person too (lo pusieron en conocimiento de
  // la policía).
  const bool of_whom = infinitive == "informar" && !InWords(host::LCase(zungl.paldic(-1)), kThingsMadeKnown) &&
                       !host::LineEndAfter(2) && host::EqualIgnoringCase(zungen::PalabraEnLista(3), "de");
  zungl.sustfrfin = of_whom ? 3 : 2;
  int pattern;
  if (InWords(zungl.paldic(-1), kElidingPronouns)) {
    zungl.sustfrcorr = PronounBefore(zungl.paldic(-1), form);
    zungl.sustfrnumpals = 4;
    pattern = zuncorr::VerMayuscula(zungl.paltext(-1));
  } else {
    zungl.sustfrcorr = form;
    zungl.sustfrnumpals = 3;
    pattern = zuncorr::VerMayuscula(zungl.paltext(0));
  }
  if (of_whom) ++zungl.sustfrnumpals;
  ReplaceRun(zuncorr::PonMayuscula(zungl.sustfrcorr, pattern), /*to_last_word=*/true);
  return SI;
}

namespace {

// The Spanish nouns of what flies off the ground, and the adjective that
// names aircraft (los medios aéreos), and how far back in the sentence they
// are looked for: the subject may stand a clause before (los aviones
// trabajaron hasta la noche y esta mañana han vuelto a despegar).
constexpr std::string_view kAircraft[] = {"aeronave", "aviones", "avioneta", "avión", "aérea", "aéreas",
                                          "aéreo", "aéreos", "cohete", "helicóptero", "nave", "vuelo"};
static_assert(std::ranges::is_sorted(kAircraft));
constexpr long kAircraftReach = 20;

bool AircraftBefore() {
  for (long k = -1; k >= -kAircraftReach; --k) {
    if (host::LineEndAfter(k)) return false;
    const std::string word = host::LCase(zungen::PalabraOri(k));
    if (word == "." || word == "?" || word == "!" || word == ";") return false;
    if (InWords(word, kAircraft)) return true;
  }
  return false;
}

// The Spanish forms of ir that open a periphrasis in the third person (van
// a despegar).
constexpr std::string_view kIrOfAThirdPerson[] = {"iba", "iban", "va", "van"};
static_assert(std::ranges::is_sorted(kIrOfAThirdPerson));

// despegar in the third person, or its infinitive after ir a in the third
// person, with no weak pronoun before it and no object after it: what takes
// off, whatever the sentence names (mañana van a despegar: demà
// s'enlairaran; despegó a las diez: es va enlairar a les deu), where
// something unstuck is its object or takes se (la despegó, se despegó: la va
// desenganxar, es va desenganxar).
bool DespegaAlone(char digit, std::string_view persona) {
  const bool periphrasis = digit == 0 && EndsIrPeriphrasis(persona) &&
                           InWords(host::LCase(zungl.paldic(-2)), kIrOfAThirdPerson);
  if (digit != '3' && digit != '6' && !periphrasis) return false;
  const long before = periphrasis ? -3 : -1;
  if (!host::LineEndAfter(before) && InWords(host::LCase(zungen::PalabraOri(before)), kSpanishWeakPronouns))
    return false;
  if (host::LineEndAfter(0)) return true;
  const std::string next = host::LCase(zungen::PalabraOri(1));
  if (next.empty() || !std::isalpha(static_cast<unsigned char>(next[0]))) return true;
  const int part = LowClass(TrPart(next, 0));
  return part == host::PART_PREP || part == host::PART_ADV;
}

}  // namespace

bool TrReDespegar(std::string_view persona, std::string_view pro) {
  const char digit = PersonDigit(persona);
  const bool infinitive = digit == 0;  // han vuelto a despegar: han tornat a enlairar-se
  if (!pro.empty()) return NO;
  if (((digit != '3' && digit != '6' && !infinitive) || !AircraftBefore()) && !DespegaAlone(digit, persona)) return NO;
  if (!host::LineEndAfter(0) && TrEsArtDet(zungl.paldic(1)) == SI) return NO;  // despegó la etiqueta
  const std::string form = TrDamePersVb("enlairar", persona);
  if (form.empty()) return NO;
  return WriteVerb(infinitive ? Joined(form, "se") : PronounBefore("es", form));
}

// doler is fer mal before its subject, before mucho of the pain, and where
// its clause or sentence ends with it (si te sigue doliendo, avísame: si et
// continua fent mal); em dol, of a grief, before que.
bool TrReDoler(std::string_view persona, std::string_view pro) {
  const std::string& next = zungl.paldic(1);
  const bool much = next == "mucho";
  if (much && !MuchPain()) return NO;
  const bool ends = host::LineEndAfter(0) || next.empty() || InWords(next, kClauseEnds);
  if (!much && !ends && LowClass(TrPart(next, 0)) != host::PART_DET && !InWords(next, kArticles)) return NO;
  const std::optional<std::string> suffix = CarriedPronoun(pro);
  if (!suffix) return NO;
  const std::string form = ConjugateCandidate("fer", persona, *suffix);
  if (form.empty()) return NO;
  WriteCurrent(form);
  if (much) {
    // molt de mal over "mucho", in its letter case; the cursor on "mal".
    zungen::DamePalabra(1);
    zuncorr::CoInfCompl();
    WriteCurrent("molt de mal");
    return SI;
  }
  // "mal" in the letter case of the Spanish verb (Me duele: Em fa mal, ME
  // DUELE: EM FA MAL); where the clause ends with the verb, small after a
  // capital that opens the sentence (Duele, pero pasa: Fa mal, però passa).
  const int case_of_verb = zungl.infcomplact.tipoletra;
  InsertAfter("mal", ends && case_of_verb != host::TL_TODOMAYUS ? host::TL_TODOMINUS : case_of_verb);
  zungen::DamePalabra(1);
  return SI;
}

bool TrReChantajear(std::string_view persona, std::string_view pro) {
  const std::optional<std::string> suffix = CarriedPronoun(pro);
  if (!suffix) return NO;
  // The imperative reading of chantajea is taken for the present.
  const std::string form = ConjugateCandidate("fer", persona == "IMP2" ? "PRI3" : persona, *suffix);
  return WriteVerb(form.empty() ? form : form + " xantatge");
}

bool TrReParecer(std::string_view persona, std::string_view pro) {
  if (ReflexiveBefore(zungl.paldic(-1), persona)) {
    // se parece a -> s'assembla a: the pronoun and the verb become one
    // word where the pronoun stood (es va assemblar: two words there).
    const std::string form = TrDamePersVb("assemblar", persona);
    if (form.empty()) return NO;
    zungen::ModificaPalabra("", host::MODO_BORRAR);
    zungen::DamePalabra(-1);
    zuncorr::CoInfCompl();
    WriteCurrent(PronounBefore(zungl.paldic(0), form));
    return SI;
  }
  if (pro == "se") {
    const std::string form = TrDamePersVb("assemblar", persona);
    return WriteVerb(Joined(form, "se"));
  }
  // paréixer is a Valencian form: the central forms take semblar at every
  // level.
  const bool pareixer = zungl.modalitat != "c" && zungl.optnoptimo <= host::optstandard;
  const std::string form = TrDamePersVb(pareixer ? "paréixer" : "semblar", persona);
  const std::optional<std::string> suffix = CarriedPronoun(pro);
  return WriteVerb(suffix ? Joined(form, *suffix) : form);
}

}  // namespace zuntrad
