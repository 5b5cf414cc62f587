// The verb stages of Catalan-to-Spanish dictionary translation: an
// infinitive of the source forms, a conjugated form, and a verb form with
// attached pronouns.  Each offers the verb to the rule chosen by its
// infinitive, and only then translates it by its chosen Spanish verb in the
// same person code.
#include <algorithm>
#include <cctype>
#include <iterator>
#include <string>
#include <string_view>
#include <tuple>

#include "host/constants.h"
#include "host/document.h"
#include "host/text.h"
#include "host/vbfunctions.h"
#include "host/zungl.h"
#include "zuncorr/rule_words.h"
#include "zuncorr/verb_analysis.h"
#include "zungen/cursor.h"
#include "zungen/frame.h"
#include "zungen/rset.h"
#include "zuntrad/accents.h"
#include "zuntrad/alternatives.h"
#include "zuntrad/lookups_class.h"
#include "zuntrad/lists.h"
#include "zuntrad/record_sets.h"
#include "zuntrad/target_choice.h"
#include "zuntradi/context.h"
#include "zuntradi/doubtful_words.h"
#include "zuntradi/enclitics.h"
#include "zuntradi/homograph_readings.h"
#include "zuntradi/rule_context.h"
#include "zuntradi/rules.h"
#include "zuntradi/tradmeci_stages.h"
#include "zuntradi/verb_readings.h"
#include "zuntradi/verb_rules.h"
#include "zuntradi/word_forms.h"

namespace zuntradi {
namespace {

using host::NO;
using host::SI;
using host::zungl;
using zungen::RSet;
using zuntrad::SharedRSet;

// The partitive with hi, which stands for the dative li where the verb
// takes one (dona-n'hi dos: dale dos) and for a place elsewhere (posa-n'hi
// dos: pon dos).
constexpr std::string_view kPartitiveHi = "-n'hi";
constexpr std::string_view kDative = "le";

// The Catalan verbs whose hi written after them stands for a complement
// that Spanish gives a weak pronoun of its own: the person spoken or
// answered to (parla-hi: háblale; respon-hi: respóndele), what one
// thinks over (pensa-hi: piénsalo) and the thing one gives a look, a turn
// or a blow (dona-hi un cop d'ull: dale un vistazo; hi dono voltes: le doy
// vueltas).  Elsewhere hi says where, which the Spanish verb leaves unsaid
// (posa-hi sal: pon sal).
constexpr std::string_view kHi = "-hi";
struct HiPronoun {
  std::string_view infinitive, spanish;
};
constexpr HiPronoun kHiPronouns[] = {
    {"contestar", "le"}, {"donar", "le"}, {"parlar", "le"}, {"pensar", "lo"}, {"respondre", "le"}};
static_assert(std::ranges::is_sorted(kHiPronouns, {}, &HiPronoun::infinitive));
// The verb whose hi stands for the thing given only before one of
// kThingsGivenToIt; before anything else it says where (hi donen classes:
// dan clases).
constexpr std::string_view kDonar = "donar";
// The nouns of what donar gives a thing: a look, a turn, a blow, a push, a
// shape or weight (dona-hi un cop d'ull: dale un vistazo; no hi dono
// importància: no le doy importancia).
constexpr std::string_view kThingsGivenToIt[] = {"cop",   "copet", "copets", "cops",   "corda",   "empenta",
                                                 "forma", "importància", "tomb", "tombs", "ullada", "ullades",
                                                 "valor", "volta", "voltes"};
static_assert(std::ranges::is_sorted(kThingsGivenToIt));
// The words that may stand between donar and that noun.
constexpr std::string_view kBeforeThingGiven[] = {"bastant", "gaire", "la",   "massa", "molta", "moltes", "molts",
                                                  "més",     "poca",  "tanta", "un",  "una",   "unes",   "uns"};
static_assert(std::ranges::is_sorted(kBeforeThingGiven));

// The Catalan words from `k` places on name what donar gives a thing:
// a look, a turn, weight (un cop d'ull, voltes, importància), a determiner
// or quantity or two before the noun.
bool ThingGivenALookAt(long k) {
  for (long end = k + 3; k < end; ++k) {
    const std::string word = host::LCase(zungen::PalabraOri(k));
    if (host::InList(word, kThingsGivenToIt)) return true;
    if (!host::InList(word, kBeforeThingGiven) || host::LineEndAfter(k)) return false;
  }
  return false;
}

// The Spanish pronoun that `pronoun`, the group written after a form of
// `infinitive`, gives where its own reading `first` gives none.
std::string OwnPronoun(std::string_view pronoun, const std::string& first, std::string_view infinitive) {
  if (!first.empty()) return first;
  if (pronoun == kPartitiveHi && DativeVerb(infinitive)) return std::string(kDative);
  if (pronoun != kHi) return first;
  return std::string(HiPronounOf(infinitive, 1));
}

// The Catalan forms that take attached pronouns: the infinitive, the
// gerund, the imperative and the present subjunctive that serves as one
// (mireu-lo is mirad, not miráis).
constexpr std::string_view kEncliticForms[] = {"GER", "IMP", "INF", "PRS"};
static_assert(std::ranges::is_sorted(kEncliticForms));

bool TakesPronouns(std::string_view pers) {
  return std::ranges::binary_search(kEncliticForms, pers.substr(0, 3));
}

// The Spanish weak pronouns, the longer first where one begins another.
constexpr std::string_view kSpanishPronouns[] = {"las", "les", "los", "nos", "la", "le", "lo", "me", "os", "se", "te"};

// The pronouns of a Spanish group written as one word, each followed by a
// blank (melo: "me lo "); the group itself and a blank when it does not
// split into pronouns.
std::string ApartPronouns(std::string_view group) {
  std::string apart;
  for (std::string_view rest = group; !rest.empty();) {
    const auto it = std::ranges::find_if(kSpanishPronouns, [&](std::string_view p) { return rest.starts_with(p); });
    if (it == std::end(kSpanishPronouns)) return std::string(group) + " ";
    apart += std::string(*it) + " ";
    rest.remove_prefix(it->size());
  }
  return apart;
}

// The Spanish verb form with its pronouns: a simple past (the form that the
// periphrastic past becomes, dir-ho after va: digué-ho) takes them before
// it as separate words (lo dijo, me lo dio); the other forms as one word.
std::string WithPronouns(const std::string& form, const std::string& pronouns, std::string_view pers) {
  if (pronouns.empty() || !pers.starts_with("PPS")) return TriJuntaVbPron(form, pronouns, pers);
  return ApartPronouns(pronouns) + form;
}

RSet& OnTable(const std::shared_ptr<RSet>& rs, std::string_view name, Db* bd) {
  RSet& r = SharedRSet(rs, name);
  if (r.bdatos != bd || !r.HasCursor()) r.Open(bd);
  return r;
}

// Places `roriflex` on the infinitive and, when it is a source form,
// `rmetabas` on the first target lemma of its entry.  SI when both are found.
bool SeekVerb(std::string_view infinitive) {
  RSet& forms = OnTable(zungl.roriflex, "roriflex", zungl.bd_oriflex_VeuOri);
  forms.Seek({infinitive});
  if (forms.noesta) return NO;
  RSet& lemmas = OnTable(zungl.rmetabas, "rmetabas", zungl.bd_metabas_IdOri);
  lemmas.Seek({forms.f.At("IdOri")});
  return !lemmas.noesta;
}

// The verb rule of `infinitive`, then the doubtful-verb hook; answering
// SI, it has written the word.
void VerbRules(TriTranslation& t, const std::string& infinitive, std::string_view pers, zuntrad::VerbPlace place,
               std::string_view pronoun) {
  if (zuntrad::CallVerbRule(tri_verb_rules, infinitive, place, pers, pronoun) || TriRePalDuVb(infinitive, pers))
    t.RuleWrote(pers);
}

// Stands on the chosen Spanish lemma of `infinitive`; false when the
// infinitive or its translation is missing.
bool ChooseVerb(const std::string& infinitive) {
  if (!SeekVerb(infinitive)) return false;
  zungl.rmetabas = zuntrad::TrSelecBas(zungl.rmetabas);
  return true;
}

// The Catalan weak pronoun en as it is written in a group after the verb
// (-ne, 'n, -me'n, -us-en, -n'hi).
constexpr std::string_view kEnForms[] = {"en", "n", "ne"};
static_assert(std::ranges::is_sorted(kEnForms));

// The group of pronouns `pronoun` holds en.
bool CarriesEn(std::string_view pronoun) {
  for (std::size_t at = 0; at < pronoun.size();) {
    const std::size_t end = pronoun.find_first_of("-'", at);
    const std::string piece = host::LCase(pronoun.substr(at, end == std::string_view::npos ? end : end - at));
    if (std::ranges::binary_search(kEnForms, std::string_view(piece))) return true;
    if (end == std::string_view::npos) break;
    at = end + 1;
  }
  return false;
}

bool Analyse(std::string_view verb, zuncorr::VbLecturas& vb) {
  return zuncorr::CoAnalizaVb(zungl.tbvbmodval, verb, vb) == SI;
}

// The Catalan weak pronouns that stand before a verb and spell no article
// nor preposition.  A gerund takes its pronouns after it (sentint-se), so
// after one of them a form is no gerund: sent there is sentir's, not the
// Valencian gerund of ser (em sent cansat: me siento cansado, not me estando
// cansado).
constexpr std::string_view kPronounsBeforeNoGerund[] = {"em", "ens", "es", "et", "hi", "ho",
                                                        "li", "me",  "se", "te", "us"};
static_assert(std::ranges::is_sorted(kPronounsBeforeNoGerund));

bool GerundAfterPronoun(std::string_view pers) {
  return pers.starts_with(host::VB_GER) &&
         host::InListLowered(zungen::PalabraOri(-1), kPronounsBeforeNoGerund);
}

}  // namespace

bool VerbRuleReading() {
  // A verb with its pronouns attached (demana-li) is dictionary
  // translation's, whose verb readings run the rule with the pronouns.
  if (TriEsVbPron(host::LCase(zungl.paltext(0)), "", "").flag) return NO;
  const std::string pal = zungl.paldic(0);  // a copy: a rule refills the window
  zuncorr::VbLecturas vb;
  if (!Analyse(pal, vb)) return NO;
  for (int i = 0; i < host::VB_NTREP && !vb.pers[i].empty(); ++i) {
    if (GerundAfterPronoun(vb.pers[i])) continue;
    const std::string infinitive = vb.raiz[i] + vb.terminf[i];
    SeekVerb(infinitive);  // a rule reads the verb's rows
    if (zuntrad::CallVerbRule(tri_verb_rules, infinitive, zuntrad::VerbPlace::kConjugated, vb.pers[i], "")) return SI;
  }
  return NO;
}

void InfinitiveRule(TriTranslation& t) {
  const std::string infinitive(SharedRSet(zungl.roriflex, "roriflex")("VeuOri").TextOr());
  VerbRules(t, infinitive, host::VB_INF, zuntrad::VerbPlace::kInfinitive, "");
}

namespace {

// The Spanish adverbs of time and negation that stand between a subject
// pronoun and its verb, beside the negation and the weak pronouns (jo mai no
// el llig: yo nunca lo leo, llig spelling the first and the third person of
// the Valencian present).
constexpr std::string_view kAdverbsBeforeTheVerb[] = {"aún",     "nunca", "siempre", "también",
                                                      "tampoco", "todavía", "ya"};
static_assert(std::ranges::is_sorted(kAdverbsBeforeTheVerb));

// The Spanish word stands between a subject pronoun and its verb: the
// negation, a weak pronoun or such an adverb (jo no ho trob: yo no lo
// encuentro).
bool BeforeTheVerb(std::string_view word) {
  return std::ranges::binary_search(zuntrad::kSpanishBeforeTheVerb, word) ||
         std::ranges::binary_search(kAdverbsBeforeTheVerb, word);
}
// How many of them may stand there.
constexpr long kWordsBeforeTheVerb = 3;

// The subject jo, Spanish yo already, stands before the cursor, alone: yo
// joined to another by a conjunction makes a plural subject (tu i jo som
// fans: tú y yo somos fans).
bool AfterYo() {
  for (long k = 1; k <= kWordsBeforeTheVerb + 1; ++k) {
    const std::string before = host::LCase(zungen::PalabraEnLista(-k));
    if (before == "yo")
      return !host::InListLowered(zungen::PalabraEnLista(-k - 1), zuntrad::kSpanishCoordinatingConjunctions);
    if (!BeforeTheVerb(before)) return false;
  }
  return false;
}

// The person of the subject pronoun before the cursor, Spanish already,
// with the negation and weak pronouns between (ella no ho sentí); 0 where
// none stands there.
char SubjectPersonBefore() {
  for (long k = 1; k <= kWordsBeforeTheVerb + 1; ++k) {
    const std::string before = host::LCase(zungen::PalabraEnLista(-k));
    if (const char digit = SubjectPronounPerson(before); digit != 0) return digit;
    if (!BeforeTheVerb(before)) return 0;
  }
  return 0;
}

// The Catalan weak pronouns that a subject may stand before, with no
// before them (la mare no em sent), and the Catalan indefinite pronouns of
// a subject of the third person (ningú no em sent: nadie me oye).
constexpr std::string_view kPronounsAfterSubject[] = {"em", "es", "me", "no", "se"};
static_assert(std::ranges::is_sorted(kPronounsAfterSubject));
constexpr std::string_view kIndefiniteSubjects[] = {"algú", "ningú", "tothom"};
static_assert(std::ranges::is_sorted(kIndefiniteSubjects));

// The person of the subject that opens the sentence at `k` places from the
// cursor and ends before a finite verb: a subject pronoun, Spanish already,
// a first name, an indefinite pronoun or a noun phrase (Ell obrí la porta:
// Él; la mare obrí); 0 for any other word there.
char OpeningSubjectPerson(long k) {
  const std::string spanish = host::LCase(zungen::PalabraEnLista(k));
  char person = SubjectPronounPerson(spanish);
  long verb = k + 1;
  if (person == 0 && (CapitalisedFirstName(zungen::PalabraOri(k)) ||
                      host::InListLowered(zungen::PalabraOri(k), kIndefiniteSubjects))) {
    person = '3';
  } else if (person == 0 && NounPhraseSubjectEndsAt(k + 1)) {
    person = '3';
    verb = k + 2;
  }
  if (person == 0) return 0;
  for (long n = 0; n < kWordsBeforeTheVerb && verb < 0; ++n, ++verb)
    if (!BeforeTheVerb(host::LCase(zungen::PalabraEnLista(verb)))) break;
  if (verb >= 0) return 0;
  const VerbReading reading = SpanishVerb(host::LCase(zungen::PalabraEnLista(verb)));
  return reading.verb && !host::IsNonFinitePerson(reading.persona) ? person : 0;
}

// `w` holds a letter: a word, no mark.
bool Worded(std::string_view w) {
  return std::ranges::any_of(w, [](char c) {
    return std::isalpha(static_cast<unsigned char>(c)) || static_cast<unsigned char>(c) >= 0xC0;
  });
}

// How many words back from the cursor the search for the subject of a
// joined clause goes.
constexpr long kJoinedClauseReach = 20;

// The Spanish determiners that open a noun phrase, which a joined clause
// may take for its subject.
constexpr std::string_view kNounPhraseOpeners[] = {
    "aquel", "aquella", "aquellas", "aquellos", "el",  "esa",  "esas", "ese",    "esos",     "esta",
    "estas", "este",    "estos",    "la",       "las", "los",  "mi",   "mis",    "nuestra",  "nuestras",
    "nuestro", "nuestros", "su",    "sus",      "tu",  "tus",  "un",   "una",    "unas",     "unos"};
static_assert(std::ranges::is_sorted(kNounPhraseOpeners));

// '1' where the sentence opens at `n` places from the cursor with a verb,
// before the word `end` and the words of BeforeTheVerb before it, Spanish
// already, in the first person singular of the present or the simple past,
// which spells that person alone, and no noun phrase follows it (Estic
// cansat i tus molt: Estoy cansado y toso mucho); 0 otherwise.
char OpeningFirstPerson(long n, long end) {
  long verb = n;
  while (verb < end && BeforeTheVerb(host::LCase(zungen::PalabraEnLista(verb)))) ++verb;
  if (verb >= end) return 0;
  const VerbReading reading = SpanishVerb(host::LCase(zungen::PalabraEnLista(verb)));
  if (!reading.verb || !(reading.persona.starts_with("PRI1") || reading.persona.starts_with("PPS1"))) return 0;
  // A noun phrase or a name after the verb may be the joined clause's
  // subject (Tinc un fill i surt cada nit: y sale).
  for (long j = verb + 1; j < end; ++j)
    if (host::InListLowered(zungen::PalabraEnLista(j), kNounPhraseOpeners) ||
        CapitalisedFirstName(zungen::PalabraOri(j)))
      return 0;
  return '1';
}

// The person of the subject of the clause that a conjunction, Spanish
// already, joins to the verb at the cursor, which has none of its own but
// the words of BeforeTheVerb between: the subject that opens the sentence,
// or a subject pronoun nearer, with no mark, other conjunction or que
// between it and the conjunction (Ell obrí la porta i eixí: Él abrió la
// puerta y salió; but Sonà el timbre i eixí: y salí), or the first person
// of the verb that opens the sentence with no subject before it
// (OpeningFirstPerson); 0 where none stands there.
char SubjectPersonOfTheJoinedClause() {
  long k = -1;
  while (k > -kWordsBeforeTheVerb - 1 && BeforeTheVerb(host::LCase(zungen::PalabraEnLista(k))))
    --k;
  const std::string conjunction = host::LCase(zungen::PalabraEnLista(k));
  if ((conjunction != "y" && conjunction != "e") || host::LineEndAfter(k)) return 0;
  for (long n = k - 1; n >= k - kJoinedClauseReach; --n) {
    if (host::LineEndAfter(n)) return 0;
    const std::string_view w = zungen::PalabraEnLista(n);
    // A comma before a verb parts the verbs of one list (Jo llig, escric i
    // dorm: Yo leo, escribo y duermo).
    if (w == "," && SpanishVerb(host::LCase(zungen::PalabraEnLista(n + 1))).verb) continue;
    if (!Worded(w)) return 0;
    // A conjunction or a que opens another clause; a subject pronoun there
    // is the nearest clause's subject (Va dir que jo obrí la porta i eixí).
    if (SpanishConjunctionAt(n) || host::LowersTo(w, "que")) return 0;
    if (SubjectPronounPerson(host::LCase(w)) != 0) return OpeningSubjectPerson(n);
    if (OpensSentenceAt(n)) {
      const char person = OpeningSubjectPerson(n);
      return person != 0 ? person : OpeningFirstPerson(n, k);
    }
  }
  return 0;
}

// The Catalan subject pronouns of the first and the third person singular,
// which may stand right after their verb, and the person digit of each.
struct CatalanSubjectPronoun {
  std::string_view pronoun;
  char digit;
};
constexpr CatalanSubjectPronoun kSingularSubjectPronouns[] = {
    {"ell", '3'}, {"ella", '3'}, {"jo", '1'}, {"vostè", '3'}, {"vosté", '3'}};
static_assert(std::ranges::is_sorted(kSingularSubjectPronouns, {}, &CatalanSubjectPronoun::pronoun));

// The person of such a pronoun right after the form at the cursor, on its
// line (Ara llig jo: Ahora leo yo; Ho sentí ell: Lo sintió él); 0 for any
// other word there.
char SubjectPronounAfter() {
  if (host::LineEndAfter(0)) return 0;
  const std::string next = host::LCase(zungen::Palabra(1));
  const auto row =
      std::ranges::lower_bound(kSingularSubjectPronouns, std::string_view(next), {}, &CatalanSubjectPronoun::pronoun);
  return row != std::end(kSingularSubjectPronouns) && row->pronoun == next ? row->digit : 0;
}

bool PersonMayFollow();

// The Spanish conjunctions that open a clause before the main one, whose
// unsaid subject the main clause keeps where it names none.
constexpr std::string_view kOpeningSubordinators[] = {"cuando", "mientras", "si"};
static_assert(std::ranges::is_sorted(kOpeningSubordinators));

// '1' where the verb at the cursor heads the main clause after a comma (the
// words of BeforeTheVerb between), no person named after it, and the clause
// before opens its sentence with such a conjunction right before its verb,
// Spanish already, a first person singular of the present or the simple
// past, which spells that person alone (Mentre espere, llig el periòdic:
// Mientras espero, leo el periódico; Si puc, ho llig: Si puedo, lo leo); 0
// otherwise.
char FirstPersonOfTheClauseBefore() {
  long k = -1;
  while (k > -kWordsBeforeTheVerb - 1 && BeforeTheVerb(host::LCase(zungen::PalabraEnLista(k))))
    --k;
  if (zungen::Palabra(k) != "," || PersonMayFollow()) return 0;
  for (long n = k - 1; n >= k - kJoinedClauseReach; --n) {
    const std::string_view w = zungen::PalabraEnLista(n);
    if (host::LineEndAfter(n) || !Worded(w)) return 0;
    if (!OpensSentenceAt(n)) continue;
    if (!host::InListLowered(w, kOpeningSubordinators)) return 0;
    long verb = n + 1;
    while (verb < k && BeforeTheVerb(host::LCase(zungen::PalabraEnLista(verb)))) ++verb;
    const VerbReading reading = SpanishVerb(host::LCase(zungen::PalabraEnLista(verb)));
    return reading.verb && (reading.persona.starts_with("PRI1") || reading.persona.starts_with("PPS1")) ? '1' : 0;
  }
  return 0;
}

// The Catalan words that join a clause after the verb's own, whose unsaid
// subject may be the verb's (llig el periòdic mentres esmorze; llig i
// després me'n vaig).
constexpr std::string_view kJoiningAClauseAfter[] = {",", "i", "mentre", "mentres", "perquè", "però", "quan"};
static_assert(std::ranges::is_sorted(kJoiningAClauseAfter));
// The Catalan weak pronouns and adverbs that may stand before the verb of
// that clause (i després me'n vaig; mentres jo no hi era).
constexpr std::string_view kBeforeTheJoinedVerb[] = {"després", "em", "ja", "m'hi", "me'n", "no", "sempre"};
static_assert(std::ranges::is_sorted(kBeforeTheJoinedVerb));

char PersonOf(std::string_view code);

// The Catalan word reads as a first person singular of the indicative and as
// no third person of it (esmorze, estic, vaig; not llig, of both): a verb
// whose subject is the speaker.
bool FirstPersonAlone(const std::string& word) {
  zuncorr::VbLecturas vb;
  if (!Analyse(word, vb)) return false;
  bool first = false;
  for (std::size_t i = 0; i < host::VB_NTREP && !vb.pers[i].empty(); ++i) {
    const std::string& code = vb.pers[i];
    const bool indicative = code.starts_with("PRI") || code.starts_with("PPS") || code.starts_with("PIM");
    if (indicative && PersonOf(code) == '3') return false;
    if (indicative && PersonOf(code) == '1') first = true;
  }
  return first;
}

// '1' where a clause joined after the verb at the cursor, in its sentence
// and with no subject of its own, has for its verb a first person alone
// (Sempre llig el periòdic mentres esmorze: Siempre leo el periódico
// mientras desayuno; No sent res, estic sorda: No oigo nada); 0 otherwise.
char FirstPersonOfTheClauseAfter() {
  for (long n = 1; n <= kJoinedClauseReach; ++n) {
    if (host::LineEndAfter(n - 1)) return 0;
    // Read in place: most words of the reach are none of these, and a copy in
    // small letters of each would cost more than the whole test.
    const std::string_view w = zungen::PalabraEnLista(n);
    if (w.empty() || w == "." || w == "?" || w == "!" || w == ";" || w == ":") return 0;
    if (!host::InListLowered(w, kJoiningAClauseAfter)) continue;
    long verb = n + 1;
    while (verb <= n + kWordsBeforeTheVerb && !host::LineEndAfter(verb - 1) &&
           host::InListLowered(zungen::PalabraEnLista(verb), kBeforeTheJoinedVerb))
      ++verb;
    if (host::LineEndAfter(verb - 1)) return 0;
    if (FirstPersonAlone(host::LCase(zungen::PalabraEnLista(verb)))) return '1';
  }
  return 0;
}

// The person of the subject before the verb and the words between them: a
// subject pronoun's, and the third person's for a noun phrase of a
// determiner and a noun other than one of time, or a first name, that
// opens the sentence, or an indefinite pronoun (la mare em sent: la madre
// me oye; en Pere em perd: Pere me pierde); where none stands there, that of
// the subject of a clause joined to the verb's (SubjectPersonOfTheJoinedClause),
// or of a subject pronoun right after the verb (SubjectPronounAfter), or the
// first person of a clause before (FirstPersonOfTheClauseBefore) or after
// (FirstPersonOfTheClauseAfter); else 0.
char SubjectPersonOfTheVerb() {
  if (const char pronoun = SubjectPersonBefore(); pronoun != 0) return pronoun;
  long k = -1;
  while (k > -3 && host::InListLowered(zungen::PalabraOri(k), kPronounsAfterSubject)) --k;
  // A form that opens its line still takes the person of the pronoun after
  // it (Compre vosté pa: Compre usted pan, not Compro).
  if (host::LineEndAfter(k)) {
    const char after = SubjectPronounAfter();
    return after != 0 ? after : FirstPersonOfTheClauseAfter();
  }
  const std::string word = host::LCase(zungen::PalabraOri(k));
  if (host::InList(word, kIndefiniteSubjects)) return '3';
  // The article of a first name may be gone already (en Pere: Pere).
  if (CapitalisedFirstName(zungen::PalabraOri(k)) && OpensSentenceAt(k)) return '3';
  if (NounPhraseSubjectEndsAt(k)) return '3';
  if (const char joined = SubjectPersonOfTheJoinedClause(); joined != 0) return joined;
  if (const char after = SubjectPronounAfter(); after != 0) return after;
  if (const char before = FirstPersonOfTheClauseBefore(); before != 0) return before;
  return FirstPersonOfTheClauseAfter();
}

// The person digit of a reading's code (PPS3: '3'); 0 for the forms
// without a person.
char PersonOf(std::string_view code) {
  if (code.starts_with("PART") || code.starts_with(host::VB_INF) || code.starts_with(host::VB_GER)) return 0;
  const std::size_t digit = code.find_first_of("123456");
  return digit == std::string_view::npos ? 0 : code[digit];
}

// A form that spells two persons of its verb (sentí, the first and the
// third of the simple past) is read in the person of the subject before
// it: ella sentí: ella sintió; la mare sentí: la madre sintió.  `subject`
// is SubjectPersonOfTheVerb(), which the callers need too.
void SubjectPersonFirst(zuncorr::VbLecturas& vb, char subject) {
  if (subject == 0) return;
  PutFirst(vb, [&](int i) { return PersonOf(vb.pers[i]) == subject; });
}

// The cursor follows a weak pronoun, Spanish already, other than the
// reflexive se of the third person (m'estim més: me ..., t'estim: te ...).
bool AfterPronounButSe() {
  const std::string before = host::LCase(zungen::PalabraEnLista(-1));
  return before != "se" && host::InList(before, zuntrad::kSpanishWeakPronouns);
}

// Balearic writes the first person of the present without the ending o of
// the central forms (jo trob, jo pens: yo encuentro, yo pienso): after jo,
// or after a weak pronoun where the subject goes unsaid (m'estim més:
// prefiero; t'estim: te quiero), a word that no verb form spells is read
// with it, as that person alone.
bool AnalyseBalearicFirstPerson(std::string_view pal, zuncorr::VbLecturas& vb) {
  if (!AfterYo() && !AfterPronounButSe()) return false;
  zuncorr::VbLecturas central;
  if (!Analyse(std::string(pal) + "o", central)) return false;
  zuncorr::VbLecturas first;
  std::size_t n = 0;
  for (std::size_t i = 0; i < host::VB_NTREP && !central.pers[i].empty(); ++i)
    if (central.pers[i].starts_with("PRI1")) first.CopyReading(n++, central, i);
  if (n == 0) return false;
  vb = first;
  return true;
}

// The Valencian first person of the present of the verbs in -bre and -tre
// is the third person's form, spelt with p for b (jo rep, jo percep: yo
// recibo, yo percibo; jo combat: yo combato), which the dictionary does not
// hold for every verb: after jo, such a form that reads as no first person
// takes the readings of the central first person in -bo or -to (rebo,
// combato), after its own.
struct FirstPersonOfTheThird {
  std::string_view third_ending, central_ending, infinitive_ending;
};
constexpr FirstPersonOfTheThird kFirstPersonsOfTheThird[] = {{"p", "bo", "bre"}, {"t", "to", "tre"}};

void ValencianFirstPersonOfTheThird(std::string_view pal, zuncorr::VbLecturas& vb) {
  // Most words end in no letter those forms end in: they are told apart
  // before the subject is looked for.
  const char last = pal.empty() ? '\0' : static_cast<char>(std::tolower(static_cast<unsigned char>(pal.back())));
  if (std::ranges::none_of(kFirstPersonsOfTheThird, [last](const auto& row) { return row.third_ending.back() == last; }))
    return;
  const std::string form = host::LCase(std::string(pal));
  if (!AfterYo()) return;
  std::size_t n = 0;
  for (; n < host::VB_NTREP && !vb.pers[n].empty(); ++n)
    if (vb.pers[n].starts_with("PRI1")) return;
  for (const auto& [third, central, infinitive] : kFirstPersonsOfTheThird) {
    if (!form.ends_with(third)) continue;
    zuncorr::VbLecturas first;
    if (!Analyse(form.substr(0, form.size() - third.size()) + std::string(central), first)) continue;
    for (std::size_t i = 0; i < host::VB_NTREP && !first.pers[i].empty() && n < host::VB_NTREP; ++i)
      if (first.pers[i].starts_with("PRI1") && (first.raiz[i] + first.terminf[i]).ends_with(infinitive))
        vb.CopyReading(n++, first, i);
  }
}

// Balearic says jo som, the first person of ser spelt as the plural's:
// after jo, som is that person (jo som de Mallorca: yo soy de Mallorca).
constexpr std::string_view kBalearicSom = "som";

void BalearicSomAfterYo(std::string_view pal, zuncorr::VbLecturas& vb) {
  if (host::LCase(std::string(pal)) != kBalearicSom || !AfterYo()) return;
  for (std::size_t i = 0; i < host::VB_NTREP && !vb.pers[i].empty(); ++i)
    if (vb.pers[i].starts_with("PRI4")) vb.pers[i].replace(0, 4, "PRI1");
}

// Balearic spells forms of venir with the e of vendre's (vendràs, vendria,
// vengui, vengués: the central vindràs, vindria, vingui, vingués), and so
// Valencian its future; the dictionary reads them as vendre's alone.  Where
// no object stands after the form, nor a weak pronoun of one before it, the
// form comes (demà vendràs a ca nostra: vendrás; vull que venguis: vengas);
// with one it sells (vendràs la casa: venderás la casa).
struct SharedStem {
  std::string_view sells, comes;
};
constexpr SharedStem kSharedStems[] = {{"vendr", "vindr"}, {"veng", "ving"}};
constexpr std::string_view kSell = "vendre";
constexpr std::string_view kCome = "venir";
// The Catalan weak pronouns of a direct object before the verb (la
// vendràs: la venderás).
constexpr std::string_view kObjectPronouns[] = {"el", "els", "en", "ho", "la", "les", "ne"};
static_assert(std::ranges::is_sorted(kObjectPronouns));

// The reflexive pronoun of a passive before the form (els pisos es
// vendran cars: se venderán caros), which venir, a verb of motion, hardly
// takes; before "de" or "a" and an infinitive it comes (es vendran a
// veure'ns: se vendrán a vernos), but a partir de dates the sale (es
// vendran a partir de dimarts: se venderán a partir del martes).
constexpr std::string_view kPassivePronouns[] = {"es", "s'", "se"};
static_assert(std::ranges::is_sorted(kPassivePronouns));

bool ComesAfterPassivePronoun() {
  const std::string next = host::LCase(zungen::PalabraEnLista(1));
  if (next == "de" || next.starts_with("d'")) return true;
  if (next != "a") return false;
  const std::string infinitive = host::LCase(zungen::PalabraEnLista(2));
  if (infinitive == "partir" && host::EqualIgnoringCase(zungen::PalabraEnLista(3), "de")) return false;
  const std::size_t hyphen = infinitive.find_first_of("-'");
  return CatalanVerb(infinitive.substr(0, hyphen)).persona == host::VB_INF;
}

// tot before the determiner of a noun phrase (tots els cosins).
constexpr std::string_view kWhole[] = {"tot", "tota", "totes", "tots"};
static_assert(std::ranges::is_sorted(kWhole));
// The articles of the islands, which the word tables read as pronouns and
// as the possessive sa (tots es cosins, totes ses cosines).
constexpr std::string_view kIslandArticles[] = {"es", "sa", "ses"};
static_assert(std::ranges::is_sorted(kIslandArticles));

bool IsDeterminerOrIslandArticle(long k) {
  return IsDeterminer(CatalanWordAt(k).part) || host::InListLowered(zungen::PalabraEnLista(k), kIslandArticles);
}

// An object stands after the form, or its weak pronoun before it: a
// determiner, a noun but one of time, or a figure, or the elided article,
// after it; or the form is the passive of vendre.
bool ObjectAround() {
  const std::string before = host::LCase(zungen::PalabraOri(-1));
  if (std::ranges::binary_search(kObjectPronouns, std::string_view(before))) return true;
  if (std::ranges::binary_search(kPassivePronouns, std::string_view(before))) return !ComesAfterPassivePronoun();
  if (host::LineEndAfter(0)) return false;
  const std::string next = host::LCase(zungen::PalabraEnLista(1));
  if (next.starts_with("l'") || host::IsNumeric(next)) return true;
  // A noun of time says when one comes (vendrà dissabte: vendrá el sábado).
  if (IsWhenNoun(next)) return false;
  const int part = CatalanWordAt(1).part;
  // A person or a crowd after a determiner, a possessive between them or
  // not, is the subject that comes (demà vendrà el meu germà: vendrá mi
  // hermano; vendrà molta gent: vendrá mucha gente), tot before the
  // determiner too (vengueren tots es cosins: vinieron todos los primos).
  if (IsDeterminer(part)) {
    const long det = host::InList(next, kWhole) && IsDeterminerOrIslandArticle(2) ? 2 : 1;
    const bool possessive = host::InListLowered(zungen::PalabraEnLista(det + 1), zuncorr::kPosesivos);
    return !ComingNounAt(det + (possessive ? 2 : 1));
  }
  return (part & 255) == host::PART_SUBS || (part & 255) == host::PART_SUBSADJ;
}

// A form that vendre does not spell is venir's alone (ha vengut: ha
// venido).  Whether venir's readings were put first.
bool BalearicVenir(std::string_view pal, zuncorr::VbLecturas& vb) {
  const std::string lower = host::LCase(std::string(pal));
  const auto stem = std::ranges::find_if(kSharedStems, [&](const SharedStem& s) { return lower.starts_with(s.sells); });
  if (stem == std::end(kSharedStems)) return false;
  const int n = ReadingCount(vb);
  for (int i = 0; i < n; ++i)
    if (vb.raiz[i] + vb.terminf[i] != kSell) return false;
  if (n > 0 && ObjectAround()) return false;
  zuncorr::VbLecturas central;
  if (!Analyse(std::string(stem->comes) + lower.substr(stem->sells.size()), central)) return false;
  zuncorr::VbLecturas both;
  std::size_t k = 0;
  for (int i = 0; i < ReadingCount(central) && k < host::VB_NTREP; ++i)
    if (central.raiz[i] + central.terminf[i] == kCome) both.CopyReading(k++, central, i);
  if (k == 0) return false;
  for (int i = 0; i < n && k < host::VB_NTREP; ++i) both.CopyReading(k++, vb, i);
  vb = both;
  return true;
}

// Valencian writes the future and the conditional of veure on the stem of
// its infinitive vore (vorem: veremos, voràs: verás, voria: vería), which
// the dictionary holds as an infinitive alone: a word that no verb form
// spells is read as the central form on veure's stem.
constexpr std::string_view kVoreStem = "vor";
constexpr std::string_view kVeureStem = "veur";

bool AnalyseValencianVore(std::string_view pal, zuncorr::VbLecturas& vb) {
  const std::string lower = host::LCase(std::string(pal));
  if (!lower.starts_with(kVoreStem)) return false;
  return Analyse(std::string(kVeureStem) + lower.substr(kVoreStem.size()), vb);
}

// The group li'n, the dative and en, before the verb: Spanish keeps le.
constexpr std::string_view kDativeAndEn = "li'n";

// The complement that en of li'n stands for, written out after a verb that
// governs "de" where no complement with de follows (li'n parlaré: le
// hablaré de ello); "" elsewhere.
std::string OfItAfterDativeAndEn(std::string_view pal) {
  if (host::LCase(zungen::PalabraOri(-1)) != kDativeAndEn || !GovernsDe(pal) ||
      OpensDe(host::LCase(zungl.paltext(1))))
    return "";
  return " " + std::string(kOfIt);
}

// The Catalan groups of a dative and en before the verb.
constexpr std::string_view kDativesAndEn[] = {"li'n", "me'n", "te'n"};
static_assert(std::ranges::is_sorted(kDativesAndEn));
// The Catalan verbs that keep or give someone some of the things en stands
// for, which Spanish names with algunos.
constexpr std::string_view kKeepingSome[] = {"comprar", "deixar", "donar",   "enviar",
                                             "guardar", "posar",  "reservar", "vendre"};
static_assert(std::ranges::is_sorted(kKeepingSome));
// The Catalan words after the verb that leave what is kept unsaid.
constexpr std::string_view kNothingCounted[] = {"demà", "per"};
static_assert(std::ranges::is_sorted(kNothingCounted));
// The Spanish determiners that open a plural noun phrase of known things,
// the feminine ones first.
constexpr std::string_view kPluralFeminine[] = {"aquellas", "esas", "estas", "las"};
constexpr std::string_view kPluralMasculine[] = {"aquellos", "esos", "estos", "los"};
static_assert(std::ranges::is_sorted(kPluralFeminine) && std::ranges::is_sorted(kPluralMasculine));
// How far back the things are looked for, and over how many sentence ends.
constexpr long kThingsReach = 30;
constexpr int kThingsSentences = 1;

// li'n, me'n or te'n before a verb of keeping or giving, with nothing after
// it that counts what is kept: the things en stands for are some of the
// plural noun phrase, of the sentence or the one before, that the nearest
// noun opens (Els ous s'han acabat. Vol que li'n guardi?: ¿Quiere que le
// guarde algunos?), which Spanish writes after the verb; "" where the
// nearest noun is no such phrase (Vols pa? Te'n dono: te doy).
std::string SomeAfterDativeAndEn(std::string_view pal) {
  if (!host::InListLowered(zungen::PalabraOri(-1), kDativesAndEn)) return "";
  if (!host::InList(CatalanVerb(host::LCase(std::string(pal))).infinitive, kKeepingSome)) return "";
  const std::string next = host::LCase(zungen::PalabraEnLista(1));
  if (!next.empty() && !std::ispunct(static_cast<unsigned char>(next[0])) && !host::InList(next, kNothingCounted))
    return "";
  int ends = 0;
  for (long k = 2; k <= kThingsReach; ++k) {
    const std::string w = host::LCase(zungen::PalabraEnLista(-k));
    if (w.empty()) return "";
    if (w == "." || w == "?" || w == "!") {
      if (++ends > kThingsSentences) return "";
      continue;
    }
    if ((zuntrad::TrPartVal(w, 0).part & 255) != host::PART_SUBS) continue;
    // A noun that spells a finite verb is the verb but after a determiner or
    // a preposition (las manzanas son buenas: son, of ser; en casa: the noun).
    const std::string determiner = host::LCase(zungen::PalabraEnLista(-k - 1));
    const int before = zuntrad::TrPartVal(determiner, 0).part & 255;
    const bool opened = IsDeterminer(before) || before == host::PART_PREP || before == host::PART_CONTR;
    if (const VerbReading verb = SpanishVerb(w); !opened && verb.verb && !host::IsNonFinitePerson(verb.persona))
      continue;
    if (host::InList(determiner, kPluralFeminine)) return " algunas";
    if (host::InList(determiner, kPluralMasculine)) return " algunos";
    return "";
  }
  return "";
}

// Every reading of the form is of the third person (parlen: the present
// indicative and, in Valencian, the subjunctive); none of a participle,
// an infinitive or a gerund.
bool ThirdPersonOnly(const zuncorr::VbLecturas& vb) {
  if (vb.pers[0].empty()) return false;
  for (int i = 0; i < host::VB_NTREP && !vb.pers[i].empty(); ++i) {
    const std::size_t at = vb.pers[i].find_first_of("123456");
    if (host::IsNonFinitePerson(host::UCase(vb.pers[i])) || at == std::string::npos ||
        (vb.pers[i][at] != '3' && vb.pers[i][at] != '6'))
      return false;
  }
  return true;
}

// The person codes of the readings of the verb that reading `i` is of,
// those of other verbs left empty: a reflexive pronoun chooses among the
// persons of one verb (em canto, es canta), not another verb's form over
// this one (em duràs: dur's future, me llevarás, not durar's Balearic
// subjunctive of the first person, me durara).
zuncorr::VbSlots<std::string> PersonsOfTheSameVerb(const zuncorr::VbLecturas& vb, int i) {
  zuncorr::VbSlots<std::string> pers = vb.pers;
  const std::string infinitive = vb.raiz[i] + vb.terminf[i];
  for (int j = 0; j < host::VB_NTREP; ++j)
    if (vb.raiz[j] + vb.terminf[j] != infinitive) pers[j].clear();
  return pers;
}

// The Catalan words that open a noun phrase that may be the subject of the
// verb before it: the definite articles, the personal ones and the
// demonstratives (m'estreny la sabata; em sent en Pere).
constexpr std::string_view kSubjectOpeners[] = {"aquell", "aquella", "aquelles", "aquells", "aquest", "aquesta",
                                                "aquestes", "aquests", "el",      "els",      "en",     "la",
                                                "les",    "na"};
static_assert(std::ranges::is_sorted(kSubjectOpeners));

// Such a word, or the elided article, follows the form at the cursor.
bool SubjectMayFollow() {
  const std::string next = host::LCase(zungen::PalabraEnLista(1));
  return host::InList(next, kSubjectOpeners) || next.starts_with("l'");
}

// The singular ones of those words.
constexpr std::string_view kSingularSubjectOpeners[] = {"aquell", "aquella", "aquest", "aquesta", "el", "en", "la", "na"};
static_assert(std::ranges::is_sorted(kSingularSubjectOpeners));

// A definite singular noun phrase of a person follows the form at the
// cursor: such a determiner and a noun of a person or a crowd, or a first
// name (em perd la mare; em tem la gent; em crida la Maria).
bool PersonMayFollow() {
  if (host::LineEndAfter(0) || host::LineEndAfter(1)) return false;
  if (!host::InListLowered(zungen::PalabraEnLista(1), kSingularSubjectOpeners)) return false;
  return ComingNounAt(2) || CapitalisedFirstName(zungen::PalabraEnLista(2));
}

// Reading `i` is one to translate: the reflexive em or es before the form
// passes over a reading of another person for a later one of the same verb
// (em dorm: me duermo, the Valencian first person, not duerme), but not one
// of the person that the subject before tells (`subject`, 0 where none
// stands there), whose em is then an object (ell em perd: él me pierde),
// nor, where none stands before, one of the third person before a person
// named after the form, who is its subject (em perd la mare: me pierde la
// madre, not me pierdo a la madre).
// The Catalan verbs whose em before the third person is the dative of what
// befalls the speaker, not the reflexive of the Balearic first person spelt
// as that person (no em surt del cap: no me sale de la cabeza; em surt bé:
// me sale bien; em fuig: me huye), where no subject tells another person.
constexpr std::string_view kVerbsOfTheSpeakersDative[] = {"fugir", "sortir"};
static_assert(std::ranges::is_sorted(kVerbsOfTheSpeakersDative));

// The Catalan verbs of hope, which before an infinitive state the hope, no
// exhortation, though "!" closes the sentence (Esperem veure-us a tots!:
// ¡Esperamos veros a todos!; Esperem!: ¡Esperemos!, alone).
constexpr std::string_view kVerbsOfHope[] = {"desitjar", "esperar"};
static_assert(std::ranges::is_sorted(kVerbsOfHope));

// A reading of `vb` is of such a verb, and an infinitive follows the form,
// its weak pronouns written after it or not.
bool HopeBeforeInfinitive(const zuncorr::VbLecturas& vb) {
  if (host::LineEndAfter(0)) return false;
  std::string next = host::LCase(zungl.paltext(1));
  next.erase(std::min(next.find_first_of("-'", 1), next.size()));
  if (CatalanVerb(next).persona != host::VB_INF) return false;
  for (int i = 0; i < ReadingCount(vb); ++i)
    if (host::InList(vb.raiz[i] + vb.terminf[i], kVerbsOfHope)) return true;
  return false;
}

// Reading `i` of `vb` is of another verb or person than `past`, the
// periphrastic past written at the word, whose infinitive and person the
// first reading has: the auxiliary and the infinitive rule it out.
bool RuledOutByThePast(const zuncorr::VbLecturas& vb, int i, const PeriphrasticPast& past) {
  if (past.pers.empty() || i == 0 || vb.pers[0] != past.pers) return false;
  if (vb.pers[i] != past.pers) return true;
  return !past.infinitive.empty() && vb.raiz[0] + vb.terminf[0] == past.infinitive &&
         vb.raiz[i] + vb.terminf[i] != past.infinitive;
}

bool KeptReading(const zuncorr::VbLecturas& vb, int i, char subject) {
  if (subject != 0 && PersonOf(vb.pers[i]) == subject) return true;
  if ((subject == 0 || subject == '3') && PersonOf(vb.pers[i]) == '3' &&
      host::InList(vb.raiz[i] + vb.terminf[i], kVerbsOfTheSpeakersDative))
    return true;
  if (subject == 0 && PersonOf(vb.pers[i]) == '3' && PersonMayFollow()) return true;
  return TriComprPersona(PersonsOfTheSameVerb(vb, i), i);
}

}  // namespace

bool ValencianFirstPersonAfterJo(std::string_view pal) {
  zuncorr::VbLecturas vb;  // no reading of its own: those of the central first person alone
  ValencianFirstPersonOfTheThird(pal, vb);
  return !vb.pers[0].empty();
}

void ConjugatedVerb(TriTranslation& t, std::string_view pal) {
  // A spoken form is read as the standard one it stands for (digue: digues).
  const std::string_view standard = StandardOfSpokenForm(host::LCase(std::string(pal)));
  if (!Analyse(standard.empty() ? pal : standard, t.vb) && !AnalyseBalearicFirstPerson(pal, t.vb) &&
      !BalearicVenir(pal, t.vb) && !AnalyseValencianVore(pal, t.vb))
    return;
  BalearicSomAfterYo(pal, t.vb);
  ValencianFirstPersonOfTheThird(pal, t.vb);
  BalearicVenir(pal, t.vb);
  // A weak pronoun before the verb: no command, which takes its pronouns
  // after it (Després ho remeneu: Después lo removéis, not lo removed).
  const bool proclitic = ProcliticBeforeVerb();
  const bool command = GivesCommand() && !proclitic;
  const bool time_to_come = TimeClauseBeforeCommand() || TimeClauseAfterCommand();
  // A subject between que and the verb is of the third person: only a form
  // read in that person alone follows it (que els xiquets parlen).
  // A word after its article before a finite verb is that verb's subject,
  // whose spelling as a verb takes no mood (fins que la mescla estiga).
  const bool asked =
      !SubjectBeforeFiniteVerb() &&
      (time_to_come || SubjunctiveAfterQue() || (ThirdPersonOnly(t.vb) && SubjunctiveAfterQueAndSubject()) ||
       CourtesyOpening() || CourtesyAmongCommands() || CourtesyWithPlease() ||
       CourtesyOpeningAnInstruction() || CourtesyForbiddingAfterNo() || CourtesyReminding());
  // A sentence that a verb opens and "!" closes commands the reader as tu
  // where the form is the imperative too (Surt d'aquí!: ¡Sal de aquí!), or
  // exhorts us (Mengem!: ¡Comamos!), but for a noun phrase after the verb,
  // as often its subject (Surt el sol!).  So is one sent away from a place
  // or told to go now (Surt d'aquí ara mateix.: Sal de aquí ahora mismo.),
  // and one told to put a thing out (Posa fora les cadires: Pon fuera).
  // Those tests only read, and a form of one reading has none to order:
  // they are asked of a form of more.
  if (ReadingCount(t.vb) > 1) {
    const bool exclaims =
        OpensClause() && ExclamationAhead() && !IsDeterminer(CatalanWord(1).part) && !HopeBeforeInfinitive(t.vb);
    OrderReadings(t.vb, command || OpensClauseAfterAdverb() || OpensAfterOpeningWord(), command, asked || Forbids(),
                  CommandsTu() || exclaims || SentAway() || SendsOut() || JoinedToCommandOfTu() ||
                      AmongCommandsOfTu() || CommandBeforeCausalQue() || CallsOrPleads() ||
                      PutsAThingAtTheStart(),
                  asked);
  }
  if (asked) ReadIndicativeAsSubjunctive(t.vb);
  if ((command || OpensAfterOpeningWord()) && !asked && !Forbids() && !QueEarlierInClause() && !proclitic)
    CommandForSubjunctiveOfVosaltres(t.vb);
  // A future after a sentence's quan tells a time to come with any main
  // clause after it (Quan tindràs temps, vine: Cuando tengas tiempo, ven).
  if (time_to_come || TimeClauseOpensSentence()) ReadFutureAsSubjunctive(t.vb);
  // These two only reorder the readings, so their tests too are asked of a
  // form of more than one.
  if (ReadingCount(t.vb) > 1) {
    SubjunctiveBeforeFirstPerson(
        t.vb, (QueEarlierInClause() && !JoinedAfterRelativeOfItsOwn() && !FirstPersonAfterRelative(pal) &&
               !FirstPersonAfterKnowing(pal) &&
               !FirstPersonInRelativeOfSer(pal)) ||
                  SingularSubjectAfterCuando() || SubjectAfterCuando() || TimeClauseBeforePromise() ||
                  TimeClauseBeforeInstruction());
    NoCommandAfterQue(t.vb, (QueEarlierInClause() && !CommandJoinedPastARelative()) ||
                                PastSubjunctiveAfterQueOrSi() || proclitic);
  }
  SeeingEachOtherAsPresent(t.vb, pal);
  ImperfectBeforePastTime(t.vb);
  const char subject = SubjectPersonOfTheVerb();
  if (subject == 0) SubjunctiveOfTheDativesVerb(t.vb, pal);
  SubjectPersonFirst(t.vb, subject);
  ConditionalAfterSiAsSubjunctive(t.vb);
  // The auxiliary of a periphrastic past told the person, which the simple
  // past it was written as may share with another (em va escriure: escriví,
  // the first person's spelling too: me escribió, not me escribí).
  const bool periphrastic = TriEsPasadoPerifrastico();
  const PeriphrasticPast past = TriLecturaPerifrastica(t.vb);
  std::string of_it = OfItAfterDativeAndEn(pal);
  if (of_it.empty()) of_it = SomeAfterDativeAndEn(pal);
  for (int i = 0; i < host::VB_NTREP; ++i) {
    const std::string pers = t.vb.pers[i];
    if (pers.empty()) break;
    // em canto, es canta: a reading of another person gives way to a later
    // one of the same verb, but not the auxiliary's person, read first.
    if (!(periphrastic && i == 0) && !KeptReading(t.vb, i, subject)) continue;
    const std::string infinitive = t.vb.raiz[i] + t.vb.terminf[i];
    SeekVerb(infinitive);  // the rules read the verb's rows; whether found is not asked here
    // A reading the auxiliary and its infinitive rule out is only an
    // alternative: its verb's rule would write the word over (va seguir:
    // seguí, also the first person of seure; siguió, not me senté).
    if (!RuledOutByThePast(t.vb, i, past))
      VerbRules(t, infinitive, pers, zuntrad::VerbPlace::kConjugated, "");
    if (t.EsRegla) break;
    if (!ChooseVerb(infinitive)) continue;
    const std::string form = TriVozFlex(pers);
    t.Found(form.empty() ? form : form + of_it);
    if (!form.empty()) zuntrad::TradMecDsVer(form + of_it, zungl.ls_alt, pers, TriVozFlex(host::VB_INF));
  }
}

namespace {

// The pronouns whose e drops before ho and hi after the verb (-m'ho, -t'hi,
// -s'ho), and what stands between the pronoun's letter and ho or hi when
// it is written in full.
constexpr std::string_view kElidingPronouns = "mst";
constexpr std::string_view kFullBeforeH = "e-h";

// The group as the table holds it where it is written with the full form
// of such a pronoun before ho or hi (digues-me-ho: -m'ho; posa-te-hi:
// -t'hi); any other group as written.
std::string ElidedBeforeH(const std::string& group) {
  if (group.size() < 5 || group[0] != '-' || kElidingPronouns.find(group[1]) == std::string_view::npos ||
      group.compare(2, kFullBeforeH.size(), kFullBeforeH) != 0)
    return group;
  return group.substr(0, 2) + "'" + group.substr(4);
}

// The spoken mos of Valencian and Balearic speech, written after the verb
// where the standard language writes -nos ('ns after a vowel).
constexpr std::string_view kSpokenMos = "-mos";

// The group with a spoken -mos as -nos (dona-mos: -nos, digueu-mos-ho:
// -nos-ho); any other group as written.
std::string SpokenMosAsNos(const std::string& group) {
  if (!group.starts_with(kSpokenMos) || (group.size() > kSpokenMos.size() && group[kSpokenMos.size()] != '-'))
    return group;
  return "-nos" + group.substr(kSpokenMos.size());
}

}  // namespace

namespace {

// The Catalan verbs of going out of a place.
constexpr std::string_view kVerbsOfGoingOut[] = {"eixir", "sortir"};
static_assert(std::ranges::is_sorted(kVerbsOfGoingOut));
// The Catalan verbs of going whose reflexive with en says one goes away
// (anar-se'n, venir-se'n, tornar-se'n: irse, venirse, volverse), and those
// groups of a reflexive and en written after the verb.
constexpr std::string_view kVerbsOfLeavingWithEn[] = {"anar", "tornar", "venir"};
static_assert(std::ranges::is_sorted(kVerbsOfLeavingWithEn));
constexpr std::string_view kReflexiveAndEn[] = {"'ns-en", "-me'n", "-nos-en", "-se'n", "-te'n", "-us-en", "-vos-en"};
static_assert(std::ranges::is_sorted(kReflexiveAndEn));

// The imperatives of tu and of vosaltres.
constexpr std::string_view kCommandOfTu = "IMP2";
constexpr std::string_view kCommandOfVosaltres = "IMP5";

// The weak pronoun of vosaltres as it opens a group written after the verb
// (-vos, -us, -us-ho).
constexpr std::string_view kPluralYouPronouns[] = {"-us", "-vos"};

bool OpensWithPluralYou(std::string_view group) {
  return std::ranges::any_of(kPluralYouPronouns, [&](std::string_view p) {
    return group.starts_with(p) && (group.size() == p.size() || group[p.size()] == '-' || group[p.size()] == '\'');
  });
}

// The imperative of tu with the pronoun of vosaltres attached speaks to
// them all, as the spoken asseu-vos for asseieu-vos: its reading is that of
// vosaltres (asseu-vos: sentaos, not siéntaos).
void CommandToAllWithVos(zuncorr::VbLecturas& vb, std::string_view group) {
  if (!OpensWithPluralYou(group)) return;
  for (std::string& pers : vb.pers) {
    if (pers.empty()) break;
    if (pers == kCommandOfTu) pers = kCommandOfVosaltres;
  }
}

// els hi after the verb, as its object and the indirect one (porteu-los-hi:
// llevádselos), which spoken Catalan says for the indirect els alone
// (dona'ls-hi el llibre: dales el libro; digues-los-hi que vinguin).
constexpr std::string_view kEncliticsLosHi[] = {"'ls-hi", "-los-hi"};
static_assert(std::ranges::is_sorted(kEncliticsLosHi));
constexpr std::string_view kBothObjectsLosHi = "selos";

// The clause of the verb at the cursor ends right after it, where els hi
// names both its objects (porteu-los-hi.: llevádselos.); dir, whose object
// is what is said, keeps the spoken reading (digues-los-hi: diles).
bool BothObjectsOfLosHi(std::string_view pronoun, const std::string& verb) {
  if (!host::InList(pronoun, kEncliticsLosHi) || CatalanVerb(host::LCase(verb)).infinitive == "dir") return false;
  const std::string next = zungen::Palabra(1);
  return host::LineEndAfter(0) || next.empty() || std::ranges::binary_search(zuntrad::kClauseEnds, next);
}

// The Catalan verbs whose hi Spanish says after the verb as a complement
// with a preposition, and whether they ask for the reflexive too.
struct HiComplement {
  std::string_view infinitive, spanish;
  bool reflexive;
};
constexpr HiComplement kHiComplements[] = {
    {"confiar", "en ello", false},
    {"creure", "en ello", false},
    {"dedicar", "a ello", true},
    {"renunciar", "a ello", false},
};
static_assert(std::ranges::is_sorted(kHiComplements, {}, &HiComplement::infinitive));

// The Catalan reflexive pronouns as they are written in a group after the
// verb (-s'hi, -m'hi, -nos-hi, 'ns-hi).
constexpr std::string_view kReflexivePieces[] = {"m", "me", "nos", "ns", "s", "se", "t", "te", "us", "vos"};
static_assert(std::ranges::is_sorted(kReflexivePieces));

// The group of pronouns `pronoun`, written after a verb, ends in hi; and
// it holds a reflexive before it (`reflexive`).
bool EndsInHi(std::string_view pronoun, bool& reflexive) {
  const std::string lower = host::LCase(pronoun);
  if (lower.size() < 3 || !lower.ends_with("hi") || (lower[lower.size() - 3] != '-' && lower[lower.size() - 3] != '\''))
    return false;
  const std::string before = lower.substr(0, lower.size() - 3);
  const std::size_t start = before.find_last_of("-'");
  reflexive = start != std::string::npos &&
              std::ranges::binary_search(kReflexivePieces, std::string_view(before).substr(start + 1));
  return true;
}

}  // namespace

void VerbWithPronouns(TriTranslation& t, const std::string& verb, const std::string& written_pronoun) {
  zungen::ByRef cell;
  cell.a({"", ""});
  std::string pronoun = written_pronoun;
  if (!TriVerPron(pronoun, cell)) {
    pronoun = ElidedBeforeH(SpokenMosAsNos(written_pronoun));
    if (pronoun == written_pronoun || !TriVerPron(pronoun, cell)) return;
  }
  std::string first(cell.r()[0].TextOr()), second(cell.r()[1].TextOr());
  if (IsEncliticLos(pronoun)) std::tie(first, second) = TriReLos(first, second);
  if (BothObjectsOfLosHi(pronoun, verb)) first = kBothObjectsLosHi;

  // dóna: analysed as dona when only the form without accents is a verb form;
  // a spoken form as the standard one it stands for (digue-m'ho: digues).
  const std::string_view standard = StandardOfSpokenForm(host::LCase(verb));
  bool analysed = Analyse(standard.empty() ? std::string_view(verb) : standard, t.vb);
  if (const std::string plain = zuntrad::TrQuitaAcentos(verb); !analysed && plain != verb)
    analysed = Analyse(plain, t.vb);
  if (const std::string swapped = zuntrad::TrCambiaAcentos(verb); !analysed && swapped != verb)
    analysed = Analyse(swapped, t.vb);
  if (!analysed) return;
  // With its pronouns attached the form is an imperative wherever it stands,
  // but for the simple past of a periphrastic past, which keeps the
  // infinitive's pronouns (va fer-ho: feu-ho, lo hizo, not hacedlo).
  OrderReadings(t.vb, /*clause_start=*/true);
  CommandForSubjunctiveOfVosaltres(t.vb);
  CommandToAllWithVos(t.vb, pronoun);
  const bool periphrastic = TriEsPasadoPerifrastico();
  const PeriphrasticPast past = TriLecturaPerifrastica(t.vb);

  // en after a verb that governs "de" is its complement, which Spanish
  // writes out, having no pronoun for it (informeu-ne: informad de ello);
  // its pronouns drop en where it counts something (compreu-ne dos).  A
  // complement with de after the verb is the one en doubles, which Spanish
  // writes once (surt-te'n d'aquí: salte de aquí).
  // With a verb of going out en is the place left, which Spanish leaves
  // unsaid (ix-te'n!: ¡salte!; surt-ne: sal).
  const bool de_follows = OpensDe(host::LCase(zungl.paltext(1)));
  // So is en with a reflexive after a verb of going away (vine-te'n amb
  // nosaltres: vente con nosotros, not vente de ello).
  // Every reading of the verb is looked at: vine reads as vindre first.
  bool goes_away = false;
  for (int i = 0; i < host::VB_NTREP && !t.vb.pers[i].empty(); ++i)
    goes_away = goes_away || host::InList(t.vb.raiz[i] + t.vb.terminf[i], kVerbsOfLeavingWithEn);
  goes_away = goes_away && host::InListLowered(pronoun, kReflexiveAndEn);
  const bool leaves = host::InList(CatalanVerb(host::LCase(verb)).infinitive, kVerbsOfGoingOut) || goes_away;
  std::string of_it(CarriesEn(pronoun) && GovernsDe(verb) && !de_follows && !leaves ? " " + std::string(kOfIt) : "");
  // hi after a verb of kHiComplements is its complement, which Spanish says
  // after it with a preposition (dedicar-s'hi: dedicarse a ello).
  if (bool reflexive = false; of_it.empty() && EndsInHi(pronoun, reflexive))
    if (const std::string_view complement = HiComplementOf(CatalanVerb(host::LCase(verb)).infinitive, reflexive);
        !complement.empty())
      of_it = " " + std::string(complement);

  // Readings of other forms count only when the form has no reading that
  // takes pronouns.
  const auto end = std::ranges::find(t.vb.pers, "");
  const bool some_take = !periphrastic && std::any_of(t.vb.pers.begin(), end, TakesPronouns);
  for (int i = 0; i < host::VB_NTREP; ++i) {
    const std::string pers = t.vb.pers[i];
    if (pers.empty()) break;
    if (some_take && !TakesPronouns(pers)) continue;
    const std::string infinitive = t.vb.raiz[i] + t.vb.terminf[i];
    SeekVerb(infinitive);
    if (!RuledOutByThePast(t.vb, i, past))
      VerbRules(t, infinitive, pers, zuntrad::VerbPlace::kEnclitic, pronoun);
    // The rule has written the word: its own reading is not listed again,
    // nor put to the user.
    if (t.EsRegla) break;
    if (!ChooseVerb(infinitive)) continue;
    // A gerund is asked for with "#", which the model may have for the form
    // that takes pronouns; without it, the plain gerund.
    const std::string form = TriVozFlex(host::UCase(pers) == host::VB_GER ? pers + "#" : pers);
    const std::string own = OwnPronoun(pronoun, first, infinitive);
    t.Found(form.empty() ? form : WithPronouns(form, own, pers) + of_it);
    if (form.empty()) continue;
    zuntrad::TradMecDsVer(WithPronouns(form, own, pers) + of_it, zungl.ls_alt, pers, infinitive);
    if (!second.empty())
      zuntrad::TradMecDsVer(WithPronouns(form, second, pers) + of_it, zungl.ls_alt, pers, infinitive);
  }
}

std::string_view HiComplementOf(std::string_view infinitive, bool reflexive) {
  const auto row = std::ranges::lower_bound(kHiComplements, infinitive, {}, &HiComplement::infinitive);
  if (row == std::end(kHiComplements) || row->infinitive != infinitive || (row->reflexive && !reflexive)) return {};
  return row->spanish;
}

std::string_view HiPronounOf(std::string_view infinitive, long object) {
  if (infinitive == kDonar && !ThingGivenALookAt(object)) return {};
  const auto row = std::ranges::lower_bound(kHiPronouns, infinitive, {}, &HiPronoun::infinitive);
  return row != std::end(kHiPronouns) && row->infinitive == infinitive ? row->spanish : std::string_view();
}

PersonChoice PersonChosenBefore() {
  zuncorr::VbLecturas vb;
  if (!Analyse(zungl.paldic(0), vb)) return {};
  ValencianFirstPersonOfTheThird(zungl.paldic(0), vb);
  const std::string first = vb.pers[0];
  const char subject = SubjectPersonOfTheVerb();
  SubjectPersonFirst(vb, subject);
  for (int i = 0; i < host::VB_NTREP && !vb.pers[i].empty(); ++i) {
    if (!KeptReading(vb, i, subject)) continue;
    if (PersonOf(vb.pers[i]) == PersonOf(first)) return {};
    // Where only the reflexive chose, a noun phrase after the form may be
    // its subject, and em its object (m'estreny la sabata: me aprieta el
    // zapato); una mica says how much (em sent una mica cansada: me siento
    // un poco cansada).
    if (subject == 0 && SubjectMayFollow()) return {};
    return {first, vb.pers[i]};
  }
  return {};
}

}  // namespace zuntradi
