// Doubtful words decided by the words before them: noun or verb (1a-1d,
// 1bb), adjective or verb (3a-3d) and the three-way rules 6 and 7.  The
// words before are already Catalan.
#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>

#include "host/constants.h"
#include "host/document.h"
#include "host/text.h"
#include "host/vbfunctions.h"
#include "host/wordlist.h"
#include "host/zungl.h"
#include "zungen/cursor.h"
#include "zuntrad/doubtful_steps.h"
#include "zuntrad/doubtful_words.h"
#include "zuntrad/lists.h"
#include "zuntrad/lookups_class.h"
#include "zuntrad/lookups_forms.h"
#include "zuntrad/lookups_tables.h"
#include "zuntrad/noun_gender.h"
#include "zuntrad/rule_edits.h"
#include "zuntrad/tradmec_stages.h"
#include "zuntrad/verb_choice.h"
#include "zuntrad/verb_predicates.h"
#include "zuntrad/verb_types.h"

namespace zuntrad {
namespace {

using namespace doubtful;
using host::zungl;

// --- Word lists (Catalan, sorted) ---
// Contractions and the article that give 1a the noun: el cant, del cant.
constexpr std::string_view kContractionsAndEl[] = {"al", "del", "el", "pel"};
// Contractions before an adjective: al sec.
constexpr std::string_view kContractions[] = {"al", "del", "pel"};
// Pronouns after which a noun-or-verb word is a verb: the subject pronoun of
// one person and the weak pronouns but the article form the noun takes.
// The weak pronouns stand in both shapes: the full one (me, te, se) and the
// reduced one the first pass writes for the Spanish pronoun (em, et, es).
constexpr std::string_view kPronounsJo[] = {"els", "em", "et", "ho", "jo", "la", "les", "li", "me", "te", "us", "vos"};
constexpr std::string_view kPronounsEll1b[] = {"el", "ell", "ella", "els", "em", "ens", "es", "et", "ho", "les", "li",
                                               "me", "nos", "se", "te", "us", "vos"};
constexpr std::string_view kPronounsTuEls[] = {"el", "em", "ens", "et", "ho", "la", "les", "li", "me", "nos", "te",
                                               "tu"};
constexpr std::string_view kPronounsTuLes[] = {"el", "els", "em", "ens", "et", "ho", "la", "li", "me", "nos", "te",
                                               "tu"};
// The articles of one number: before a word whose noun or adjective reading
// is of the other number they can only be its weak pronouns (els crida, la
// crides).
constexpr std::string_view kPluralArticles[] = {"els", "les"};
constexpr std::string_view kSingularArticles[] = {"el", "la"};
// The same for an adjective-or-verb word.
constexpr std::string_view kPronounsEll3b[] = {"el", "ell", "ella", "els", "em", "ens", "es", "et", "ho", "les", "li",
                                               "me", "se", "te", "us", "vos"};
constexpr std::string_view kPronounsTu3c[] = {"el", "em", "ens", "et", "ho", "la", "li", "me", "te", "tu"};
constexpr std::string_view kPronounsTu3d[] = {"el", "els", "em", "ens", "et", "ho", "la", "li", "me", "te", "tu"};
// Articles that give rule 6 its first reading, whatever their class.
constexpr std::string_view kArticles[] = {"el", "els", "la", "les"};
// Pronouns after which rule 7 takes its second reading.
constexpr std::string_view kPronouns7[] = {"ell", "els", "em", "ens", "es", "et", "ho", "jo", "les", "li", "me", "se",
                                           "te"};
// The forms of mateix, an adverb first in the tables and the adjective of a
// noun phrase after a determiner (el mateix feix).
constexpr std::string_view kAdverbsAlsoAdjectives[] = {"mateix", "mateixa", "mateixes", "mateixos"};
// Copulas: an adjective follows them (és sec); so do the verbs of coming
// and going, whose subject it describes as it comes (surt net el palet, not
// the first person of netejar).
constexpr std::string_view kCopulas[] = {"arribar", "estar", "paréixer", "semblar", "ser",
                                         "sortir",  "tornar", "venir"};
// The verbs a gerund follows (està operant, continua operant), where a word
// that is also a noun is the gerund.
constexpr std::string_view kProgressive[] = {"continuar", "estar", "seguir"};
static_assert(std::ranges::is_sorted(kContractionsAndEl) && std::ranges::is_sorted(kContractions));
static_assert(std::ranges::is_sorted(kPronounsJo) && std::ranges::is_sorted(kPronounsEll1b) &&
              std::ranges::is_sorted(kPronounsTuEls) && std::ranges::is_sorted(kPronounsTuLes));
static_assert(std::ranges::is_sorted(kPluralArticles) && std::ranges::is_sorted(kSingularArticles));
static_assert(std::ranges::is_sorted(kPronounsEll3b) && std::ranges::is_sorted(kPronounsTu3c) &&
              std::ranges::is_sorted(kPronounsTu3d));
static_assert(std::ranges::is_sorted(kAdverbsAlsoAdjectives));
static_assert(std::ranges::is_sorted(kArticles) && std::ranges::is_sorted(kPronouns7) &&
              std::ranges::is_sorted(kCopulas) && std::ranges::is_sorted(kProgressive));

// The verb reading chosen: a verb whose rule reads the words around it
// writes the word through that rule (me acuerdo: em recordo, where the
// reading of the row is the plain acordo); any other is written as the row
// gives it.
bool WriteVerb(std::string_view verb) { return VerbRuleReading() || Write(InVariety(verb)); }

// The answer to a two-way question: the verb reading as offered goes
// through the verb's rule like one chosen unasked.
bool WriteAnswer(const std::string& answer, std::string_view verb) {
  return answer == Cased(verb) ? WriteVerb(verb) : Write(answer);
}

// --- Noun or verb ---
// The verbs after which a verb form follows: the auxiliaries of the
// compound tenses, the passive and the periphrastic past, and estar before
// a gerund (ha llamado, està sortint, va venir).
constexpr std::string_view kAuxiliaries[] = {"anar", "estar", "haver", "ser"};
static_assert(std::ranges::is_sorted(kAuxiliaries));
// The auxiliary of the compound tenses, and the verb of being there.
constexpr std::string_view kHaver = "haver";

// The Spanish words that open a clause of an infinitive before the main
// clause: of purpose (para salir), of time (al salir, antes de salir,
// después de salir) and of manner (sin salir).
constexpr std::string_view kInfinitiveClauseOpenings[] = {"al", "antes de", "después de", "para", "sin"};
static_assert(std::ranges::is_sorted(kInfinitiveClauseOpenings));

// The sentence opens at the word `offset` places from the cursor: nothing
// stands before it on its line but a sentence mark, or it opens a quotation
// that opens a sentence (Contestó: «Canto en un coro».).
bool SentenceOpensAt(long offset) {
  const std::string before = zungen::Palabra(offset - 1);
  if (before.empty() || host::LineEndAfter(offset - 1) || OpensSentenceAt(offset)) return true;
  const auto first = static_cast<unsigned char>(before[0]);
  return before.size() == 1 && std::ispunct(first) != 0 && first != '%' && first != ',';
}

// A clause of an infinitive opening the sentence (Para salir, Antes de
// salir) stands on its own, and a form of the present subjunctive right
// after the infinitive is the courteous command the sentence gives, no
// object of the infinitive (Para salir escriba :q: Per sortir escrigui :q;
// Al terminar escriba :q: En acabar escrigui :q).  `person` is the code of
// the word's Spanish verb reading.
bool CommandAfterInfinitiveClause(std::string_view person) {
  if (!person.starts_with("PRS") || host::LineEndAfter(-2)) return false;
  const std::string one = host::LCase(zungen::PalabraOri(-2));
  if (In(kInfinitiveClauseOpenings, one)) return SentenceOpensAt(-2);
  const std::string two = host::LCase(zungen::PalabraOri(-3)) + " " + one;
  return In(kInfinitiveClauseOpenings, two) && !host::LineEndAfter(-3) && SentenceOpensAt(-3);
}

// The person code, in capitals, of the Spanish verb reading of `word`; ""
// when it reads as no verb.
std::string SourceVerbPerson(const std::string& word) {
  zungen::ByRef reading;
  if (!TrEsVb(word, reading.a({"", 0, 0, 0, ""}))) return "";
  return host::UCase(reading.Unpack<5>()[0].TextOr());
}

// The Spanish word `k` places from the cursor reads as a finite verb form.
bool FiniteSpanishVerbAt(long k) {
  const std::string person = SourceVerbPerson(zungl.paldic(k));
  return !person.empty() && std::isdigit(static_cast<unsigned char>(person.back())) != 0;
}

// The Spanish word before, on the same line, is a conjugated verb and no
// word of another class (bebo, whose Catalan bec is a noun too).
bool SourceFiniteVerbBefore() {
  if (host::LineEndAfter(-1)) return false;
  const std::string before = host::LCase(zungen::PalabraOri(-1));
  const int before_class = TrPart(before, 0).part;
  if (before_class != 0 && !Masked(before_class, host::PART_VERB)) return false;
  const std::string person = SourceVerbPerson(before);
  return !person.empty() && std::isdigit(static_cast<unsigned char>(person.back())) != 0;
}

// A noun-or-verb word right after a verb form that is no auxiliary is the
// verb's object, a noun: bebemos vino, bevem vi (no finite verb follows
// another one with nothing between).  Not after a weak pronoun of the
// code's list, nor for a word that reads as a participle (ha llamado), nor
// for a gerund after a verb that takes one (sigue operando: continua
// operant).  After haver a word that reads as no participle is its object
// too: no finite verb follows an auxiliary, so the haver is the one of
// being there (no hay duda: no hi ha dubte, not dubta).
// The Spanish word before, on the same line, is hay, the haber of being
// there, which no participle follows: the word after it is what there is
// (Hay mercado.: Hi ha mercat, not comprat).
bool SourceHayBefore() { return !host::LineEndAfter(-1) && host::EqualIgnoringCase(zungen::PalabraOri(-1), "hay"); }

// The code of the masculine singular participle, the only one a compound
// tense writes after haber.
constexpr std::string_view kCompoundParticiple = "PART1";

// The Spanish word at the cursor reads as a participle of another gender or
// number than the masculine singular, which no compound tense writes: after
// haber it is what there is (Habrá puestos de comida: Hi haurà llocs de
// menjar, not posats).
bool AgreeingSourceParticiple() {
  return TrVerTipoVbCas(zungl.paldic(0), 0, kCompoundParticiple, "", "", host::SI, 0, 0, host::TIPOVB_NORMAL) !=
         host::SI;
}

// The Spanish masculine singular participles of verbs no compound tense
// uses, whose word after any form of haber is the noun, what there is
// (Habrá mercado en la plaza.: Hi haurà mercat, not haurà comprat; ha habido
// mercado: hi ha hagut mercat).
constexpr std::string_view kNounsRatherThanParticiples[] = {"mercado"};
static_assert(std::ranges::is_sorted(kNounsRatherThanParticiples));

// The Spanish word at the cursor is one of those.
bool NounRatherThanParticiple() { return In(kNounsRatherThanParticiples, host::LCase(zungl.paldic(0))); }

// The Spanish verbs of "que" after a time that tell the one to come (el
// sábado que viene, las semanas que vienen), which close the phrase of time:
// the word after them opens the clause (el sábado que viene pienso ir: el
// dissabte que ve penso anar, not pinso).
constexpr std::string_view kTimeToComeVerbs[] = {"viene", "vienen"};
static_assert(std::ranges::is_sorted(kTimeToComeVerbs));

bool ObjectOfVerbBefore(const NounOrVerbCode& code) {
  // The tables hold few Catalan verb forms: a word they class as another
  // part of speech (la casa llama) is taken for that, unless its Spanish is
  // a verb alone (Bebo agua: Bec aigua).
  const int before_class = ClassBefore();
  if (host::MessageBreakAfter(-1) || In(code.pronouns, zungl.paldic(-1))) return false;
  if (In(kTimeToComeVerbs, host::LCase(zungen::PalabraOri(-1))) && host::LowersTo(zungen::PalabraOri(-2), "que") &&
      !host::LineEndAfter(-2))
    return false;
  const bool source_verb = SourceFiniteVerbBefore();
  if (before_class != 0 && !Masked(before_class, host::PART_VERB) && !source_verb) return false;
  const VerbReading before = CatalanVerb(zungl.paldic(-1));
  if (!before.verb && !source_verb) return false;
  if (before.infinitive == kHaver && NounRatherThanParticiple()) return true;
  if (before.verb && (before.participle() || (In(kAuxiliaries, before.infinitive) && before.infinitive != kHaver)))
    return false;
  zungen::ByRef reading;
  if (!TrEsVb(zungl.paldic(0), reading.a({"", 0, 0, 0, ""}))) return false;
  const std::string person = host::UCase(reading.Unpack<5>()[0].TextOr());
  if (person == host::UCase(host::VB_GER) && In(kProgressive, before.infinitive)) return false;
  if (CommandAfterInfinitiveClause(person)) return false;
  return !person.starts_with(host::VB_PRT) || SourceHayBefore() ||
         (before.infinitive == kHaver && AgreeingSourceParticiple());
}

// The Spanish weak pronouns that are never an article, and those that are
// one too (la, las, los) but read as a pronoun after one of the first kind:
// os lo envío, se la cambio, te los cierro.  The first pass writes Spanish
// "lo" as Catalan "el", which would read as the article of the noun.
// Spanish "les" is left out: it is also the Catalan article, and its
// Catalan forms els, li are read as pronouns already.
constexpr std::string_view kSourcePronounsOnly[] = {"le", "lo", "me", "nos", "os", "se", "te"};
constexpr const auto& kSourcePronounsOrArticles = kSpanishArticlesAlsoPronouns;
static_assert(std::ranges::is_sorted(kSourcePronounsOnly) && std::ranges::is_sorted(kSourcePronounsOrArticles));

// The word before, on the same line, is a weak pronoun both as written now
// and in the Spanish (the words before it too for an article form): only a
// verb follows it.  Both are read, as a word
// rewritten with the one before it (se aceptan: s'accepten) keeps the
// Spanish of only one of them.
bool WeakPronounInSource() {
  if (host::LineEndAfter(-1) || !IsWeakPronounBefore(zungl.paldic(-1))) return false;
  const std::string before = host::LCase(zungen::PalabraOri(-1));
  if (In(kSourcePronounsOnly, before)) return true;
  return In(kSourcePronounsOrArticles, before) && !host::LineEndAfter(-2) && IsWeakPronounBefore(zungl.paldic(-2)) &&
         In(kSourcePronounsOnly, host::LCase(zungen::PalabraOri(-2)));
}

// The Spanish verbs of an obligation, a likelihood, an achievement, an
// attempt, a wish or an intent whose forms are nouns or pronouns too (el
// debe, los deberes; consigo, amb si; el deseo, el intento, el logro, el
// pienso): before an infinitive they are the verb (consigo abrirla:
// aconsegueixo obrir-la; deseo ver: desitjo veure; intento abrir: intento
// obrir; el mes que viene pienso ir: el mes que ve penso anar).
constexpr std::string_view kModalsBeforeInfinitive[] = {"conseguir", "deber", "desear", "intentar", "lograr",
                                                        "pensar"};
static_assert(std::ranges::is_sorted(kModalsBeforeInfinitive));

// The word is a form of such a verb and the Spanish word after it, on the
// same line, an infinitive (configure debe ejecutarse: configuri ha
// d'executar-se).  Other nouns do take one (qué colores usar, a qué
// fragmento ir).
bool ModalBeforeSourceInfinitive() {
  zungen::ByRef reading;
  if (!TrEsVb(zungl.paldic(0), reading.a({"", 0, 0, 0, ""}))) return false;
  if (!In(kModalsBeforeInfinitive, host::LCase(reading.Unpack<5>()[4].TextOr()))) return false;
  if (host::LineEndAfter(0)) return false;
  // with its pronouns too (cuando llegue pienso decírselo: penso dir-li-ho)
  const std::string next = host::LCase(zungen::PalabraOri(1));
  return TrEsVbInf(next) || IsSourceInfinitive(next);
}

// The Spanish words that open a clause, before its verb: the conjunctions
// and relatives (cuando paso por aquí: quan passo per aquí; ¿dónde paso la
// noche?: on passo la nit?; una URL que apunte: que apunti; la empresa para
// la cual trabajo: per a la qual treballo; la persona con quien trabajo).
// The interrogative qué is left out: qué paso sigue asks for a noun.
constexpr std::string_view kClauseOpeners[] = {"cual",  "cuales", "cuando", "cuándo", "donde",
                                               "dónde", "que",    "quien",  "quienes"};
static_assert(std::ranges::is_sorted(kClauseOpeners));
// The words after which que compares (mejor que nombres: millor que noms).
constexpr std::string_view kComparatives[] = {"antes", "mayor", "mejor", "menor", "menos", "más", "peor"};
static_assert(std::ranges::is_sorted(kComparatives));
// The adverbs that stand before the verb where they head their clause
// (siempre paso: sempre passo; no paso: no passo; ya paso; todavía
// recuerdo: encara recordo; solo tomo un café: només prenc un cafè; después
// levante el coche: després aixequi el cotxe), and after a verb before its
// object (utiliza siempre colores, un valor no vacío).
constexpr std::string_view kAdverbsBeforeAVerb[] = {
    "ahora",   "aún",   "después", "entonces", "jamás",   "luego",   "no",   "nunca",
    "primero", "si",    "siempre", "solo",     "sólo",    "también", "tampoco", "todavía",
    "ya",      "únicamente"};
static_assert(std::ranges::is_sorted(kAdverbsBeforeAVerb));
// The Spanish words after which such an adverb heads its clause: the
// conjunctions and the subject pronouns (y siempre paso, yo nunca paso).
constexpr std::string_view kBeforeAClause[] = {"e",     "ella", "ellas", "ellos", "nosotros", "o",   "pero",
                                               "tú",    "u",    "usted", "ustedes", "vosotros", "y", "yo",
                                               "él"};
static_assert(std::ranges::is_sorted(kBeforeAClause));

// The word before is a conjunction a set phrase made, already Catalan,
// which opens a clause (antes de que: abans que; para que: perquè): its
// source word is no longer que.  The que of an exclamation, whose source is
// qué, grades the word (¡Qué frío!: Que fred!).
bool ConjunctionOfAPhraseBefore() {
  const std::string catalan = host::LCase(zungen::PalabraEnLista(-1));
  const std::string source = host::LCase(zungen::PalabraOri(-1));
  return (catalan == "que" || catalan == "perquè") && source != "que" && source != "qué";
}

// The Spanish word before, on the same line, opens a clause, or is such an
// adverb heading one, or a set phrase before made a conjunction of it, and
// the word, not written in capitals (a placeholder's: que NOMBRE), reads as
// a finite form of a Spanish verb.
bool VerbAfterClauseWord() {
  if (host::LineEndAfter(-1) || zungl.infcomplact.tipoletra == host::TL_TODOMAYUS) return false;
  const std::string before = host::LCase(zungen::PalabraOri(-1));
  const std::string two_before = host::LCase(zungen::PalabraOri(-2));
  if (ConjunctionOfAPhraseBefore()) {
    // abans que tanqui, perquè tanqui
  } else if (In(kClauseOpeners, before)) {
    if (before == "que" && In(kComparatives, two_before)) return false;
  } else if (In(kAdverbsBeforeAVerb, before)) {
    const bool heads = SentenceOpensAt(-1) || zungen::Palabra(-2) == "," ||
                       (!host::LineEndAfter(-2) && In(kBeforeAClause, two_before));
    if (!heads) return false;
  } else {
    return false;
  }
  return FiniteSpanishVerbAt(0);
}

// The Spanish indefinites the tables hold as adjectives that head a
// relative clause (cualquiera que viva).
constexpr std::string_view kIndefinitesBeforeQue[] = {"cualquiera", "quienquiera"};
static_assert(std::ranges::is_sorted(kIndefinitesBeforeQue));
// How many words before que a comparative may stand whose que compares two
// adjectives (más larga que corta).
constexpr long kComparisonReach = 3;
// The Spanish verbs of being and seeming, whose form after the word makes it
// their adjective (que alegre estaba: que alegre estava).
constexpr std::string_view kSpanishCopulas[] = {"estar", "parecer", "ser"};
static_assert(std::ranges::is_sorted(kSpanishCopulas));

// The word follows ojalá, or a Spanish word that opens a clause, or a
// conjunction a set phrase before made, on the same line, and reads as a
// finite form of a Spanish verb, where an adjective would stand with no noun nor copula:
// the clause's verb (la rueda que rota: la roda que gira; cualquiera que
// viva solo: qualsevol que visqui sol).  Not where que compares, after a
// comparative a few words before (es más larga que corta: més llarga que
// curta) or after an adjective (caliente que fría), in an exclamation of
// two words (¡Que alegre!), before a copula (que alegre estaba), nor in a
// word in capitals.
bool AdjectiveAfterClauseWordAsVerb() {
  if (host::LineEndAfter(-1) || zungl.infcomplact.tipoletra == host::TL_TODOMAYUS) return false;
  const std::string before = host::LCase(zungen::PalabraOri(-1));
  // Only a verb follows ojalá (ojalá viva: tant de bo visqui).
  if (before == "ojalá") return FiniteSpanishVerbAt(0);
  if (!ConjunctionOfAPhraseBefore() && !In(kClauseOpeners, before)) return false;
  // A que opening an exclamation of two words is more often the exclamative
  // (¡Que alegre!: Que alegre!), and a copula after the word makes it the
  // adjective (que alegre estaba).
  if (before == "que" && SentenceOpensAt(-1) && !host::LineEndAfter(0) && zungen::Palabra(1) == "!") return false;
  if (!host::LineEndAfter(0) && In(kSpanishCopulas, SpanishVerb(host::LCase(zungl.paldic(1))).infinitive)) return false;
  if (before == "que") {
    // An adjective right before que is the other term (caliente que fría),
    // where cualquiera, held as one, heads the relative (cualquiera que viva).
    const std::string two_before = host::LCase(zungen::PalabraOri(-2));
    if (!host::LineEndAfter(-2) && LowClass(TrPart(two_before, 0)) == host::PART_ADJ &&
        !In(kIndefinitesBeforeQue, two_before))
      return false;
    for (long k = -2; k >= -1 - kComparisonReach && !host::LineEndAfter(k); --k)
      if (In(kComparatives, host::LCase(zungen::PalabraOri(k)))) return false;
  }
  return FiniteSpanishVerbAt(0);
}

// The Spanish relatives that head a clause of a person on their own, or
// after a.
constexpr std::string_view kRelativesOfAPerson[] = {"quien", "quienes"};
static_assert(std::ranges::is_sorted(kRelativesOfAPerson));

// The Spanish words before, on the same line, are a noun, que and a verb of
// the first or second person, which the noun cannot be the subject of: que
// is the verb's object, the relative clause ends there, and the word, read
// as a finite verb of the third person, is the verb of the noun (el chico
// que conocí vino: el noi que vaig conèixer va venir), no object of the one
// before.
bool VerbAfterObjectRelative() {
  // The auxiliary of a periphrastic past (vaig conèixer) is a word of its
  // own, with no source word.
  const long que = zungen::PalabraOri(-2).empty() ? -3 : -2;
  for (long k = -1; k >= que - 1; --k)
    if (host::LineEndAfter(k)) return false;
  const std::string relative = host::LCase(zungen::PalabraOri(que));
  if (relative != "que" && !In(kRelativesOfAPerson, relative)) return false;
  // The relative of a person after a, which Catalan keeps for some verbs
  // (el fontanero al que llamamos vino: el lampista a qui vam trucar va
  // venir), follows its noun past the a.
  long noun_at = que - 1;
  if (const std::string a = host::LCase(zungen::PalabraOri(noun_at)); a == "a" || a == "al") {
    if (host::LineEndAfter(noun_at - 1)) return false;
    --noun_at;
  } else if (relative != "que") {
    return false;
  }
  const int noun_class = TrPart(host::LCase(zungen::PalabraOri(noun_at)), 0).part;
  // A noun that is an adjective too (amigo, vecino) is the noun after a
  // determiner (un amigo que conocimos), or after the article the Catalan
  // joins to it (el amigo que conocimos: l'amic que vam conèixer).
  const auto after_determiner = [noun_at] {
    if (host::LCase(zungen::PalabraEnLista(noun_at)).starts_with("l'")) return true;
    return !host::LineEndAfter(noun_at - 1) &&
           IsDeterminer(TrPart(host::LCase(zungen::PalabraOri(noun_at - 1)), 0).part);
  };
  const bool noun = Masked(noun_class, host::PART_SUBS) || (Masked(noun_class, host::PART_SUBSADJ) && after_determiner());
  if (!noun) return false;
  const std::string person = SourceVerbPerson(host::LCase(zungen::PalabraOri(-1)));
  const bool speaker_or_listener = !person.empty() && !person.starts_with(host::VB_PRT) &&
                                   std::string_view("1245").find(person.back()) != std::string_view::npos;
  if (!speaker_or_listener) return false;
  // The noun's verb is of the third person: one of the second is no verb
  // of it (las tardes que pasábamos juntas: juntes, not juntar's ajuntes).
  const std::string own = SourceVerbPerson(zungl.paldic(0));
  return !own.empty() && (own.back() == '3' || own.back() == '6');
}

// The Spanish articles that before que head a relative clause with no noun
// (el que, la que, lo que), and the relatives that head one on their own.
constexpr std::string_view kArticlesBeforeQue[] = {"el", "la", "las", "lo", "los"};
static_assert(std::ranges::is_sorted(kArticlesBeforeQue));
// The Spanish adverbs that after such a relative single out the one who
// does the most or the least.
constexpr std::string_view kMostOrLeast[] = {"menos", "más"};
static_assert(std::ranges::is_sorted(kMostOrLeast));
// How many words the relative clause may hold before its verb.
constexpr long kSubjectClauseReach = 5;

// The sentence opens with el que, la que, lo que or quien and más or menos,
// a clause whose last word, the Spanish word before the cursor, is its
// finite verb, and the word reads as a verb of the third person with no
// finite verb after it: the clause is the subject of that verb, not a verb
// before its object (La que más libros lee gana: La que més llibres
// llegeix guanya; Quien más trabaja gana: Qui més treballa guanya).  The
// clause holds what it needs by más, where one such as Quien bebe agua may
// go on with the object.
bool VerbAfterSubjectClause() {
  if (host::LineEndAfter(-1) || zungl.infcomplact.tipoletra == host::TL_TODOMAYUS) return false;
  // The first reading of a form of the third person singular may be the
  // command of the second, which is spelt the same (gana).
  const std::string own = SourceVerbPerson(zungl.paldic(0));
  if (own.empty() || (own.back() != '3' && own.back() != '6' && own != "IMP2")) return false;
  const std::string clause_verb = SourceVerbPerson(host::LCase(zungen::PalabraOri(-1)));
  if (clause_verb.empty() || std::isdigit(static_cast<unsigned char>(clause_verb.back())) == 0) return false;
  if (!host::LineEndAfter(0) && FiniteSpanishVerbAt(1)) return false;  // El que más tiene gana come.
  for (long k = -2; k >= -1 - kSubjectClauseReach; --k) {
    if (host::LineEndAfter(k)) return false;
    const std::string source = host::LCase(zungen::PalabraOri(k));
    if (source.empty()) continue;  // the auxiliary of a periphrastic past
    if (In(kClauseEnds, source)) return false;
    const bool relative = In(kRelativesOfAPerson, source);
    if (!relative && source != "que") continue;
    if (!In(kMostOrLeast, host::LCase(zungen::PalabraOri(k + 1)))) return false;
    if (relative) return SentenceOpensAt(k);
    return !host::LineEndAfter(k - 1) && In(kArticlesBeforeQue, host::LCase(zungen::PalabraOri(k - 1))) &&
           SentenceOpensAt(k - 1);
  }
  return false;
}

// The Spanish verbs of thinking whose forms are nouns too (el pienso, the
// feed).
constexpr std::string_view kThinkingBeforeAClause[] = {"pensar"};
static_assert(std::ranges::is_sorted(kThinkingBeforeAClause));

// The word is a form of such a verb, the Spanish word after it, on the same
// line, que, and no article or determiner before it: the verb and the clause
// of what one thinks, after another verb too (la semana que viene pienso que
// iré: la setmana que ve penso que aniré), where a noun has its determiner
// (el pienso que compré).
bool ThoughtBeforeSourceClause() {
  if (host::LineEndAfter(0) || !host::EqualIgnoringCase(zungen::PalabraOri(1), "que")) return false;
  zungen::ByRef reading;
  if (!TrEsVb(zungl.paldic(0), reading.a({"", 0, 0, 0, ""}))) return false;
  if (!In(kThinkingBeforeAClause, host::LCase(reading.Unpack<5>()[4].TextOr()))) return false;
  const int before = ClassBefore() & 255;
  return before != host::PART_ART && before != host::PART_DET;
}

// The word is a form of desear and the Spanish words after it, on the same
// line, que and a subjunctive: the wish of the verb (deseo que vengas:
// desitjo que vinguis), where a relative clause on the noun has its own verb
// in the indicative (el deseo que tengo).
bool WishBeforeSourceSubjunctive() {
  zungen::ByRef reading;
  if (!TrEsVb(zungl.paldic(0), reading.a({"", 0, 0, 0, ""}))) return false;
  if (!host::EqualIgnoringCase(reading.Unpack<5>()[4].TextOr(), "desear")) return false;
  if (host::LineEndAfter(0) || host::LineEndAfter(1) || !host::LowersTo(zungen::PalabraOri(1), "que")) return false;
  // no and the weak pronouns may stand before the verb (deseo que te vaya bien).
  long at = 2;
  while (at < 5 && !host::LineEndAfter(at - 1) &&
         In(kSpanishBeforeTheVerb, host::LCase(zungen::PalabraOri(at))))
    ++at;
  const std::string person = SourceVerbPerson(host::LCase(zungen::PalabraOri(at)));
  return person.starts_with("PRS") || person.starts_with("PIS");
}

// The word is a form of haber and the Spanish word after it, on the same
// line, a participle: the auxiliary of a compound tense (que hayas venido:
// que hagis vingut), no noun (las hayas, the beeches).
bool AuxiliaryBeforeSourceParticiple() {
  zungen::ByRef reading;
  if (!TrEsVb(zungl.paldic(0), reading.a({"", 0, 0, 0, ""}))) return false;
  if (!host::EqualIgnoringCase(reading.Unpack<5>()[4].TextOr(), "haber") || host::LineEndAfter(0)) return false;
  return TrVerTipoVbCas(host::LCase(zungen::PalabraOri(1)), 0, host::VB_PRT, "", "", host::SI, 0, 0,
                        host::TIPOVB_NORMAL) == host::SI;
}

// The Spanish word `word`, in small letters, is a number, in figures or in
// words.
bool SpanishNumber(const std::string& word) {
  return host::IsNumeric(word) || word == "uno" || In(kSpanishNumerals, word);
}

// The word opens its sentence, or follows y or a comma, reads as a form of
// contar, and the Spanish words after it, on its line, count from one
// number to another: what it is told to do, no account (Cuenta del uno al
// diez: Compta de l'u al deu; cierra los ojos y cuenta de 1 a 20: i compta
// d'1 a 20; la cuenta del uno al diez: el compte).
bool CountsFromNumberToNumber() {
  // The words after first, the cheapest test.
  for (long k = 0; k < 4; ++k)
    if (host::LineEndAfter(k)) return false;
  const std::string from = host::LCase(zungen::PalabraEnLista(1)), to = host::LCase(zungen::PalabraEnLista(3));
  if ((from != "de" && from != "del") || (to != "a" && to != "al")) return false;
  if (SpanishVerb(zungl.paldic(0)).infinitive != "contar") return false;
  if (!SentenceOpensAt(0) &&
      (host::LineEndAfter(-1) || (zungen::Palabra(-1) != "," && !host::EqualIgnoringCase(zungen::PalabraOri(-1), "y"))))
    return false;
  return SpanishNumber(host::LCase(zungen::PalabraEnLista(2))) && SpanishNumber(host::LCase(zungen::PalabraEnLista(4)));
}

// The word before is a noun or a name, in any of its readings (germà, veí,
// also adjectives), and the Spanish words after are a and an infinitive:
// what its subject comes or goes to do (mi hermano vino a vernos: el meu
// germà va venir a veure'ns), all on one line.  After a determiner the word
// is a noun of a thing to do (los temas a tratar), which this leaves be;
// after the article and seu, the possessive, which is a noun too (the see),
// the word is the possessive's noun (ayudé a su hermano a estudiar: el seu
// germà).
bool SubjectComesToDo() {
  if (host::LineEndAfter(-1) || host::LineEndAfter(0) || host::LineEndAfter(1) || zungl.paldic(1) != "a") return false;
  if (PossessiveSeu(host::LCase(zungl.paldic(-1)), host::LCase(zungl.paldic(-2)))) return false;
  const int before = TrPartVal(zungl.paldic(-1), 0).part;
  if (!Masked(before, host::PART_SUBS) && !Masked(before, host::PART_SUBSADJ) && !Masked(before, host::PART_NOMPR))
    return false;
  return IsSourceInfinitive(zungl.paldic(2));
}

// The Spanish word after tells the verb reading: an infinitive after a
// modal, a participle after haber, que and a subjunctive after desear, que
// after pensar, a count after contar, a and an infinitive after a subject.
bool VerbBySourceNext() {
  return ModalBeforeSourceInfinitive() || AuxiliaryBeforeSourceParticiple() || WishBeforeSourceSubjunctive() ||
         ThoughtBeforeSourceClause() || CountsFromNumberToNumber() || SubjectComesToDo();
}

constexpr NounOrVerbCode k1a{true, kPronounsJo, kPluralArticles};
constexpr NounOrVerbCode k1b{false, kPronounsEll1b, kPluralArticles};
constexpr NounOrVerbCode k1c{false, kPronounsTuEls, kSingularArticles};
constexpr NounOrVerbCode k1d{false, kPronounsTuLes, kSingularArticles};

// "que" before the word, written "qué" in the Spanish (the window saved
// `back` places ago held it as the current word).
bool QueQue(std::string_view word, long back) {
  return word == "que" && host::EqualIgnoringCase(zungl.paltextant(-back, 0), "qué");
}

bool NounOrVerbUnasked(std::string_view alt1, std::string_view alt2) {
  if (WeakPronounInSource() || VerbBySourceNext()) return Write(alt2);
  const int before = ClassBefore();
  const int two_before = ClassTwoBefore();
  // The words of the message before, on a line of its own, tell nothing.
  const bool break_before = host::MessageBreakAfter(-1);
  const VerbReading verb_before = break_before ? VerbReading{} : CatalanVerb(zungl.paldic(-1));
  const bool verb_two_before =
      !break_before && !host::MessageBreakAfter(-2) && CatalanVerb(zungl.paldic(-2)).verb;
  const bool participle_before = verb_before.verb && verb_before.participle();
  if (IsDeterminer(before) || QueQue(zungl.paldic(-1), 1) || IsPreposition(before) || verb_before.verb)
    return Write(alt1);
  if (Masked(two_before, host::PART_SUBS) && before == host::PART_CONJ) return Write(alt1);  // gos i ...
  const bool two_before_marks =
      IsDeterminer(two_before) || QueQue(zungl.paldic(-2), 2) || IsPreposition(two_before) || verb_two_before;
  if (two_before_marks && (before == host::PART_ADJ || participle_before)) return Write(alt1);
  return Write(alt2);
}

// --- Adjective or verb ---
constexpr AdjectiveOrVerbCode k3a{true, true, kPronounsJo, true, kPluralArticles};
constexpr AdjectiveOrVerbCode k3b{false, false, kPronounsEll3b, true, kPluralArticles};
constexpr AdjectiveOrVerbCode k3c{true, false, kPronounsTu3c, true, kSingularArticles};
constexpr AdjectiveOrVerbCode k3d{true, false, kPronounsTu3d, true, kSingularArticles};

// The Spanish article before the current word is of a gender its readings
// lack (la envío): the verb's pronoun.
bool SourceArticleOfTheOtherGender() { return zuntrad::ArticleOfTheOtherGender(zungl.paldic(0)); }

// The Spanish noun before the current word is of a gender and number in
// which the word is no adjective (la que más cestos llena: omple, not plena).
// A noun after de, or after de and its determiner, is the complement of a
// noun before, which the adjective may qualify (una caja de libros llena:
// una caixa de llibres plena; la casa de los abuelos limpia).  A plural
// after a noun joined to another one by a conjunction, or after its
// determiner joined so, qualifies the two (la leche y la miel calientes: la
// llet i la mel calentes).
bool SourceNounOfAnotherInflection() {
  if (host::LineEndAfter(-1)) return false;
  long at = -2;
  if (!host::LineEndAfter(at) && IsDeterminer(TrPart(host::LCase(zungen::PalabraOri(at)), 0).part)) --at;
  const std::string de = host::LineEndAfter(at) ? std::string() : host::LCase(zungen::PalabraOri(at));
  if (de == "de" || de == "del") return false;
  if (zungl.paldic(0).ends_with('s') && In(kSpanishJoiningConjunctions, de)) return false;
  return zuntrad::AdjectiveOfAnotherInflection(host::LCase(zungen::PalabraOri(-1)), zungl.paldic(0));
}

// The Spanish article before the current word, la, las or los, heads its
// clause: nothing stands before it on its line, or a sentence mark, an
// adverb, a conjunction or a subject pronoun that is never the object of a
// preposition does (los cambio mañana; no los cambio; tú la llamas: tu la
// crides, not les flames).  After a verb, a preposition or a determiner it
// opens a phrase (usar los nombre largos).  Only before a present
// indicative: a clause that opens with a subjunctive is rare, a slip of the
// number is not (Los nombre de los ficheros: els noms, not els nomeni).
constexpr std::string_view kSubjectPronounsOnly[] = {"tú", "yo"};
static_assert(std::ranges::is_sorted(kSubjectPronounsOnly));

bool SourcePronounHeadingItsClause() {
  if (!In(kSourcePronounsOrArticles, host::LCase(zungen::PalabraOri(-1)))) return false;
  zungen::ByRef reading;
  if (!TrEsVb(zungl.paldic(0), reading.a({"", 0, 0, 0, ""})) ||
      !host::UCase(reading.Unpack<5>()[0].TextOr()).starts_with("PRI"))
    return false;
  const std::string two_before = zungl.paldic(-2);
  if (two_before.empty() || host::LineEndAfter(-2)) return true;
  const auto first = static_cast<unsigned char>(two_before[0]);
  if (std::ispunct(first) != 0 && first != '%') return true;
  if (In(kSubjectPronounsOnly, host::LCase(zungen::PalabraOri(-2)))) return true;
  const int part = ClassTwoBefore();
  return Masked(part, host::PART_ADV) || Masked(part, host::PART_CONJ);
}

// The Spanish article before the word, heading its clause so, follows yo or
// tu: the weak pronoun of the word's verb in either number (tú las llamas:
// tu les crides, not les flames).
bool WeakPronounAfterSubjectPronoun() {
  return !host::LineEndAfter(-2) && In(kSubjectPronounsOnly, host::LCase(zungen::PalabraOri(-2))) &&
         SourcePronounHeadingItsClause();
}

// The word before is a noun or a name in any of its readings (usuari, also
// an adjective), and the Spanish word after is an article or another
// determiner, all three on one line: a list has a line an item.
bool SubjectAndSourceObject() {
  if (host::LineEndAfter(-1) || host::LineEndAfter(0)) return false;
  const int before = TrPartVal(zungl.paldic(-1), 0).part;
  return (Masked(before, host::PART_SUBS) || Masked(before, host::PART_SUBSADJ) ||
          Masked(before, host::PART_NOMPR)) &&
         IsDeterminer(TrPart(zungl.paldic(1), 0).part);
}

// How many words on the end of the line is sought.
constexpr long kLineEndReach = 400;  // a paragraph of prose on one line

// The line of the word ends with a full stop, a question or an exclamation
// mark: the word stands in running text, not in a label.
bool LineEndsASentence() {
  for (long k = 0; k < kLineEndReach; ++k) {
    // The last word of the text ends its line too.
    if (!host::LineEndAfter(k) && !zungen::Palabra(k + 1).empty()) continue;
    const std::string last = zungen::Palabra(k);
    return last == "." || last == "!" || last == "?";
  }
  return false;
}

// The Spanish adverbs of how a thing is done that follow a command before
// its object or the rest of the sentence (Bata bien los huevos: Bati bé els
// ous; Bata bien hasta que la masa quede suave), and that grade an adjective
// or a participle after a noun (Cuenta bien configurada).
constexpr std::string_view kMannerAfterCommand[] = {"bien", "mal"};
static_assert(std::ranges::is_sorted(kMannerAfterCommand));

// The Spanish word at `k` is a participle that ends its line or stands
// before a punctuation mark: no object follows it that a command before it
// would take (Cuenta bloqueada.; but Deja preparada la cena).
bool ParticipleEndingItsPhrase(long k) {
  if (!SpanishVerb(host::LCase(zungen::PalabraOri(k))).participle()) return false;
  if (host::LineEndAfter(k)) return true;
  const std::string next = zungen::Palabra(k + 1);
  return next.size() == 1 && std::ispunct(static_cast<unsigned char>(next[0])) != 0;
}

// The word reads as a feminine noun and the Spanish word after it as an
// adjective of its gender and number, which no verb takes after it (Oferta
// limitada: Oferta limitada, not Ofereix; Consulta rápida), or of both
// genders before a colon or at the end of a line of no sentence (Oferta
// especial: dos por uno).  A participle that ends the phrase reads so too,
// and bien or mal may grade either (Cuenta bien configurada: Compte ben
// configurat, not Compta).
bool FeminineNounBeforeItsAdjective() {
  if (host::LineEndAfter(0)) return false;
  const PartFlexio noun = TrPart(zungl.paldic(0), 0);
  if (LowClass(noun) != host::PART_SUBS || (noun.flexio != host::FLX_FSIN && noun.flexio != host::FLX_FPLU))
    return false;
  long at = 1;
  if (In(kMannerAfterCommand, host::LCase(zungen::PalabraOri(1))) && !host::LineEndAfter(1)) at = 2;
  const std::string adjective = host::LCase(zungen::PalabraOri(at));
  if (LowClass(TrPart(adjective, 0)) != host::PART_ADJ && !ParticipleEndingItsPhrase(at)) return false;
  const bool plural = noun.flexio == host::FLX_FPLU;
  if (plural != adjective.ends_with('s')) return false;
  if (adjective.ends_with(plural ? "as" : "a")) return true;
  if (adjective.ends_with(plural ? "os" : "o")) return false;
  return host::LineEndAfter(at) ? !LineEndsASentence() : zungen::Palabra(at + 1) == ":";
}

// Nothing stands before the word on its line but a sentence mark, and the
// Spanish word after it is de or del, not de before an infinitive, or an
// adjective of FeminineNounBeforeItsAdjective.
bool HeadsASourceLabel() {
  const std::string after = host::LCase(zungen::PalabraOri(1));
  if (after != "de" && after != "del") {
    if (!FeminineNounBeforeItsAdjective()) return false;
  } else if (after == "de" && TrEsVbInf(host::LCase(zungen::PalabraOri(2)))) {
    // de before an infinitive follows a verb (Debe de ser tarde: Deu ser
    // tard; Acaba de salir), no noun of a label.
    return false;
  }
  // A form of the simple past opens a sentence that tells what happened, no
  // label (Vino de Ecuador.: Va venir de l'Equador; not el vi).
  if (SourceVerbPerson(zungl.paldic(0)).starts_with("PPS") && LineEndsASentence()) return false;
  const std::string before = zungl.paldic(-1);
  if (before.empty() || host::LineEndAfter(-1)) return true;
  const auto first = static_cast<unsigned char>(before[0]);
  return before.size() == 1 && std::ispunct(first) != 0 && first != '%' && first != ',';
}

// The Spanish quantities that open an object without an article (Caliente
// abundante aceite, Añada mucha agua).
constexpr std::string_view kBareQuantities[] = {"abundante", "bastante", "mucha", "muchas", "mucho",
                                                "muchos",    "poca",     "pocas", "poco",   "pocos"};
static_assert(std::ranges::is_sorted(kBareQuantities));

// The word opens a sentence of running text as a form of the present
// subjunctive, the courteous command, and the Spanish word after it is a
// noun alone or after a quantity: the object without an article of a
// recipe's or a manual's command (Caliente aceite en una sartén.: Escalfi
// oli en una paella; Caliente abundante aceite.: Escalfi abundant oli),
// where a label ends with no full stop.
bool BareObjectAfterCommand() {
  if (!SentenceOpensAt(0) || !SourceVerbPerson(zungl.paldic(0)).starts_with("PRS") || !LineEndsASentence())
    return false;
  const long at = In(kBareQuantities, host::LCase(zungen::PalabraOri(1))) ? 2 : 1;
  if (host::LineEndAfter(at - 1)) return false;
  return (TrPart(host::LCase(zungen::PalabraOri(at)), 0).part & 255) == host::PART_SUBS;
}

// The Spanish quantities that stand alone for a noun left out: after a word
// that is an adjective or a verb they are the verb's object (cojo uno:
// n'agafo un; no cojo ninguno: no n'agafo cap).
constexpr std::string_view kQuantitiesAlone[] = {"alguna", "algunas", "alguno", "algunos",
                                                 "ninguna", "ninguno", "una", "uno"};
static_assert(std::ranges::is_sorted(kQuantitiesAlone));

// The Spanish word after the current one, on the same line, is an article
// or another determiner, or a quantity standing alone: the object of a
// verb (que coja el archivo).
bool SourceObjectAfter() {
  return !host::LineEndAfter(0) &&
         (IsDeterminer(TrPart(zungl.paldic(1), 0).part) || In(kQuantitiesAlone, host::LCase(zungl.paldic(1))));
}

// What follows an adjective that is also a verb form is its object: one
// after an article or a determiner, or a command's without an article.  A
// noun that is also a verb form opening a sentence before a bare noun is
// more often a label (Nombre base del tema.), and only the first reads it.
bool SourceObjectAfterAdjective() { return SourceObjectAfter() || BareObjectAfterCommand(); }

// The words of courtesy that open a request, Spanish as written and Catalan
// as the phrase's translation wrote them: after them and a comma the
// request's courteous command follows (Por favor, cierre la puerta: Si us
// plau, tanqui la porta).
constexpr std::string_view kCourtesyOpenings[] = {"favor", "plau", "por favor", "si us plau", "sisplau"};
static_assert(std::ranges::is_sorted(kCourtesyOpenings));

// The word `offset` places from the cursor follows a comma after the words
// of courtesy that open a request.
bool AfterCourtesy(long offset = 0) {
  if (zungen::Palabra(offset - 1) != "," || host::LineEndAfter(offset - 2)) return false;
  return In(kCourtesyOpenings, host::LCase(zungen::PalabraEnLista(offset - 2))) ||
         In(kCourtesyOpenings, host::LCase(zungen::PalabraOri(offset - 2)));
}

// The words that join a command to the one before it (Abra la caja y saque
// el aparato), in Catalan as the first pass wrote them.
constexpr std::string_view kCommandLinks[] = {",", "i", "o"};
static_assert(std::ranges::is_sorted(kCommandLinks));
// How many words back the command that opens the sentence is sought.
constexpr long kCommandReach = 12;

// The word follows i, o or a comma in a sentence that a courteous command
// of the word's own person opens, on one line, alone, after the words of
// courtesy or after a clause and its comma: coordinated commands keep the
// mood (Abra la caja y saque el
// aparato: Obri la caixa i tregui l'aparell; Por favor, pulse Aceptar y
// cierre la ventana: Si us plau, premi Acceptar i tanqui la finestra).
// After ni, the second of two denied commands: the first follows the no
// of the same sentence, in the word's person (No apague el ordenador ni
// cierre la ventana: No apagui l'ordinador ni tanqui la finestra).
bool CoordinatedCommand() {
  if (host::LineEndAfter(-1)) return false;
  const std::string link = host::LCase(zungen::PalabraEnLista(-1));
  const bool denied = link == "ni";
  if (!denied && !In(kCommandLinks, link)) return false;
  const std::string person = SourceVerbPerson(zungl.paldic(0));
  if (!person.starts_with("PRS")) return false;
  if (denied) {
    for (long k = -2; k >= -kCommandReach; --k) {
      if (host::LineEndAfter(k)) return false;
      if (host::EqualIgnoringCase(zungen::PalabraOri(k), "no") && !host::LineEndAfter(k) &&
          SourceVerbPerson(host::LCase(zungen::PalabraOri(k + 1))) == person)
        return true;
      if (SentenceOpensAt(k)) return false;
    }
    return false;
  }
  for (long k = -2; k >= -kCommandReach; --k) {
    if (host::LineEndAfter(k)) return false;
    const bool opens = SentenceOpensAt(k);
    // A command may open the main clause after a comma that closes a clause
    // before it (Cuando termine, apague la luz y cierre la puerta).
    const bool after_comma = zungen::Palabra(k - 1) == "," && !host::LineEndAfter(k - 1);
    if (opens || AfterCourtesy(k) || after_comma) {
      if (SourceVerbPerson(host::LCase(zungen::PalabraOri(k))) == person) return true;
      if (opens) return false;
    }
  }
  return false;
}

// The Spanish words that open a clause set before the main one and closed by
// a comma (Cuando termine, Antes de salir, Si no funciona, Al terminar,
// Para salir, Una vez hecho), the adverbs of the order of the steps of
// instructions (Primero, saque la bandeja: Primer, tregui la safata; Luego,
// Finalmente), and the phrases of a preposition that set the step in its
// place or case (A continuación, En ese caso, Por último, Con cuidado).
constexpr std::string_view kClausesBeforeTheMain[] = {"a",     "al",      "antes",      "con",   "cuando",
                                                      "después", "en",    "finalmente", "luego", "mientras",
                                                      "para",  "por",     "primero",    "si",    "una"};
static_assert(std::ranges::is_sorted(kClausesBeforeTheMain));

// The word follows the comma that closes such a clause opening its
// sentence, on one line: the main clause opens at the word (Antes de salir,
// cierre la ventana: Abans de sortir, tanqui la finestra).
bool AfterClauseBeforeTheMain() {
  if (zungen::Palabra(-1) != "," || host::LineEndAfter(-1)) return false;
  for (long k = -2; k >= -kCommandReach; --k) {
    if (host::LineEndAfter(k)) return false;
    if (!SentenceOpensAt(k)) continue;
    // The first Spanish word: a word the translation put in before it has
    // none (Para ello: Per a això, the Spanish para on a).
    std::string first;
    for (long j = k; j <= -2 && first.empty(); ++j) first = host::LCase(zungen::PalabraOri(j));
    return In(kClausesBeforeTheMain, first);
  }
  return false;
}

// The Spanish nouns that label a step of instructions before its number and
// a colon (Paso dos: cierre la tapa; Fase 1: abra la caja).
constexpr std::string_view kStepLabels[] = {"etapa", "fase", "paso"};
static_assert(std::ranges::is_sorted(kStepLabels));

// The word follows a step label that opens its sentence, its number, in
// figures or in words, and a colon, all on one line: what follows is the
// step's instruction, however its first letter is written.
bool AfterStepLabel() {
  if (zungen::Palabra(-1) != ":" || host::LineEndAfter(-1) || host::LineEndAfter(-2) || host::LineEndAfter(-3))
    return false;
  const std::string number = host::LCase(zungen::PalabraOri(-2));
  if (!host::IsNumeric(number) && number != "uno" && !In(kSpanishNumerals, number)) return false;
  return In(kStepLabels, host::LCase(zungen::PalabraOri(-3))) && SentenceOpensAt(-3);
}

// The Spanish nouns that head instructions before a colon, alone or with
// their complement (Instrucciones de montaje: saque todas las piezas).
constexpr std::string_view kInstructionHeadings[] = {"instrucciones"};
static_assert(std::ranges::is_sorted(kInstructionHeadings));
// How many words back from the colon such a heading may open its sentence.
constexpr long kHeadingReach = 4;

// The word follows a colon after such a heading that opens its sentence, on
// one line: what follows is the first instruction.
bool AfterInstructionsHeading() {
  if (zungen::Palabra(-1) != ":" || host::LineEndAfter(-1)) return false;
  for (long k = -2; k >= -1 - kHeadingReach; --k) {
    if (host::LineEndAfter(k)) return false;
    if (SentenceOpensAt(k)) return In(kInstructionHeadings, host::LCase(zungen::PalabraOri(k)));
  }
  return false;
}

// The Spanish word after the current one, on the same line, is such an
// adverb, and the word after it no adjective or participle, which the
// adverb would grade in a label (Cuenta bien configurada).
bool MannerAfterCommand() {
  if (host::LineEndAfter(0) || !In(kMannerAfterCommand, host::LCase(zungl.paldic(1)))) return false;
  if (host::LineEndAfter(1)) return true;
  const int after = TrPart(zungl.paldic(2), 0).part & 255;
  return after != host::PART_ADJ && after != host::PART_SUBSADJ && !SpanishVerb(zungl.paldic(2)).participle();
}

// The word opens its sentence, or follows the words of courtesy of a
// request or a clause before the main one, or a command before it that opens
// its sentence (Abra la caja y
// saque el aparato), and the Spanish word after it opens an object: the courteous
// command (Cierre la puerta al salir: Tanqui la porta en sortir; Por favor,
// cierre la puerta: Si us plau, tanqui la porta), where a label stands
// alone or before de (Cierre de sesión).
// Not a word in capitals, a heading's or a placeholder's (NOMBRE), nor one
// set apart from the words after it by a wider gap (a term and its
// description), nor one in small letters after a colon, which goes on the
// words before it (Git: parte dos), save after a step label (Paso dos:
// cierre la tapa).
bool CommandBeforeSourceObject() {
  if (!(SentenceOpensAt(0) || AfterCourtesy() || AfterClauseBeforeTheMain() || CoordinatedCommand()) ||
      !(SourceObjectAfter() || MannerAfterCommand()))
    return false;
  const int letters = zungl.infcomplact.tipoletra;
  if (letters == host::TL_TODOMAYUS) return false;
  if (zungen::Palabra(-1) == ":" && letters != host::TL_PRIMERAMAYUS && !AfterStepLabel() &&
      !AfterInstructionsHeading())
    return false;
  const long at = host::lspals.ipa;
  return at < 0 || host::GapAfter(host::lspals.colTx[static_cast<std::size_t>(at)].nordori) != host::Gap::kWide;
}

// The word opens its sentence with a capital and reads as the first person
// of the present, whose spelling a noun in -o shares (trabajo, estudio,
// camino), its line ends a sentence, and the Spanish words after it are
// what a verb goes on with: an adverb other than no, not before de
// (Trabajo mucho.: Treballo molt.), or a preposition other than de before
// an article, a determiner, an adverb, a name, a place name or casa (Trabajo en el
// hospital.: Treballo en l'hospital.; Vivo en Madrid.; Trabajo en
// Barcelona.: Treballo a Barcelona.; Trabajo desde casa.: Treballo des de
// casa.), "al" (Baño al perro.: Banyo el gos.), a conjunction that opens a
// clause, a pronoun with its preposition, a preposition and an infinitive
// or a noun and a preposition.  A label keeps the noun: alone, before de (Cambio de
// contraseña), before a preposition and a bare noun (Trabajo en equipo),
// before no (Archivo no encontrado), before an adverb and de (Campo fuera
// de límite.) or on a line that ends no sentence (Fallo en la asignación
// de memoria).
// The Spanish conjunctions that open a clause of time, cause or
// concession after the verb (Río cuando me cuentas chistes.: Ric quan
// m'expliques acudits.).
constexpr std::string_view kClausesAfterTheVerb[] = {"aunque", "cuando", "mientras", "porque"};
static_assert(std::ranges::is_sorted(kClausesAfterTheVerb));
// The Spanish pronouns that hold their preposition (Sueño contigo.: Somio
// amb tu.).
constexpr std::string_view kWithPronouns[] = {"conmigo", "consigo", "contigo"};
static_assert(std::ranges::is_sorted(kWithPronouns));
// The Spanish strong pronouns a preposition takes, someone the verb goes
// with or counts on (Cuento con vosotros.: Compto amb vosaltres.; Trabajo
// para ellos.: Treballo per a ells.).
constexpr std::string_view kPronounsAfterAPreposition[] = {
    "ella", "ellas", "ellos", "nosotras", "nosotros", "usted", "ustedes", "vosotras", "vosotros", "\xE9l",
};
static_assert(std::ranges::is_sorted(kPronounsAfterAPreposition));
// The prepositions before an infinitive that the verb governs (Sueño con
// ser médico.: Somio de ser metge.; Paso a verte.), or that say what the
// doing is for (Estudio para aprobar.: Estudio per aprovar.; Lucho por
// vivir.), where en and de go on a noun (Fallo en cargar el archivo.).
constexpr std::string_view kBeforeAnInfinitive[] = {"a", "con", "para", "por"};
static_assert(std::ranges::is_sorted(kBeforeAnInfinitive));

// The Spanish adverbs that name a day.
constexpr std::string_view kDaysAsAdverbs[] = {"anteayer", "ayer", "hoy", "mañana", "pasado"};
static_assert(std::ranges::is_sorted(kDaysAsAdverbs));

// The Spanish verbs that take an object, whose first person is no verb
// before a preposition with no object between: the word is the noun, the
// heading of an offer or a notice (Descuento en Zalando.: Descompte a
// Zalando; Envío en todas las tiendas.).
constexpr std::string_view kVerbsNeedingAnObject[] = {"descontar", "enviar", "regalar", "registrar"};
static_assert(std::ranges::is_sorted(kVerbsNeedingAnObject));

// The Spanish words after the cursor are what a verb goes on with (see
// FirstPersonOpensSentence).
bool GoesOnAsAVerb() {
  const std::string next = host::LCase(zungen::PalabraOri(1));
  const int next_class = TrPart(next, 0).part;
  if ((next_class & 255) == host::PART_ADV)
    return next != "no" && !host::EqualIgnoringCase(zungen::PalabraOri(2), "de");
  // como before a role is the verb's (Trabajo como diseñadora.: Treballo
  // com a dissenyadora.).
  if (In(kClausesAfterTheVerb, next) || In(kWithPronouns, next) || next == "como") return true;
  // A noun and a preposition other than de: the object and what goes with
  // it (Desayuno café con leche.: Esmorzo cafè amb llet.).
  if ((next_class & 255) == host::PART_SUBS && !host::LineEndAfter(1) && !host::LineEndAfter(2)) {
    const std::string third = host::LCase(zungen::PalabraOri(2));
    return third != "de" && third != "del" && IsPreposition(TrPart(third, 0).part);
  }
  if (In(kBeforeAnInfinitive, next) && !host::LineEndAfter(1) &&
      TrEsVbInf(host::LCase(zungen::PalabraOri(2))) == host::SI)
    return true;
  // "al" holds the article (Baño al perro.: Banyo el gos.); before an
  // infinitive it says when, after a noun (Fallo al abrir el archivo.).
  if (next == "al") return !host::LineEndAfter(1) && TrEsVbInf(host::LCase(zungen::PalabraOri(2))) != host::SI;
  if (!IsPreposition(next_class) || next == "de" || next == "del" || host::LineEndAfter(1)) return false;
  if (In(kVerbsNeedingAnObject, SpanishVerb(zungl.paldic(0)).infinitive)) return false;
  const std::string after = zungen::PalabraOri(2);
  const int after_class = TrPart(host::LCase(after), 0).part;
  const int name_class = TrPart(after, 0).part & 255;
  // An adverb after the preposition says until when, since when or where
  // the doing goes (Trabajo hasta tarde.: Treballo fins tard; Paseo por
  // aquí.: Passejo per aquí), but for one that names a day, which after a
  // noun says how long it holds (Descuento hasta hoy.: Descompte fins avui).
  const bool adverb = (after_class & 255) == host::PART_ADV && !In(kDaysAsAdverbs, host::LCase(after));
  // A word the dictionary lacks, with a capital inside the sentence, names a
  // place or a firm as a known name does (Trabajo en Benimaclet.: Treballo a
  // Benimaclet).
  const bool unknown_name = after_class == 0 && name_class == 0 && !after.empty() &&
                            host::LCaseChar(after[0]) != after[0];
  return IsDeterminer(after_class) || adverb || name_class == host::PART_NOMPR || name_class == host::PART_TOP ||
         unknown_name || after == "casa" || In(kPronounsAfterAPreposition, host::LCase(after));
}

// The Spanish adverbs of time that, opening the sentence, say when what the
// verb after them tells is done (Mañana aviso a los vecinos.: Demà aviso els
// veïns; Hoy trabajo en casa.).
constexpr std::string_view kTimeOpenings[] = {"hoy", "mañana"};
static_assert(std::ranges::is_sorted(kTimeOpenings));
// The Spanish nouns of a span of time that after este, esta or cada say
// when (Esta semana trabajo en casa.: Aquesta setmana treballo a casa; Cada
// tarde paseo por el parque.: Cada tarda passejo pel parc).
constexpr std::string_view kTimeSpans[] = {"año", "día", "mañana", "mes", "noche", "semana", "tarde", "temporada", "vez"};
static_assert(std::ranges::is_sorted(kTimeSpans));
// The Spanish demonstratives and cada before such a span.
constexpr std::string_view kThisSpan[] = {"cada", "esta", "este"};
static_assert(std::ranges::is_sorted(kThisSpan));

// The Spanish words before the cursor on its line open the sentence and say
// when or how what follows is done: such an adverb of time, an adverb in
// -mente (Normalmente desayuno a las ocho.: Normalment esmorzo a les vuit),
// or este or esta and a span of time; or they are a clause before the main
// one closed by its comma (Cuando termino el trabajo, paseo.: passejo).
bool OpensTheMainClauseAfterWhen() {
  if (host::LineEndAfter(-1)) return false;
  const std::string before = host::LCase(zungen::PalabraOri(-1));
  if (SentenceOpensAt(-1) &&
      (In(kTimeOpenings, before) ||
       (before.ends_with("mente") && (TrPart(before, 0).part & 255) == host::PART_ADV)))
    return true;
  if (!host::LineEndAfter(-2) && SentenceOpensAt(-2) && In(kTimeSpans, before) &&
      In(kThisSpan, host::LCase(zungen::PalabraOri(-2))))
    return true;
  return AfterClauseBeforeTheMain();
}

// The Spanish word after the cursor is the subject pronoun of the first
// person (Pago yo.: Pago jo), or a noun in the plural that ends the sentence,
// the verb's object (Recibo cartas.: Rebo cartes).
bool FirstPersonSubjectOrBareObjectAfter() {
  if (host::LineEndAfter(0)) return false;
  const std::string next = host::LCase(zungen::PalabraOri(1));
  if (next == "yo") return true;
  if (host::LineEndAfter(1) || !next.ends_with('s') || TrPart(next, 0).part != host::PART_SUBS) return false;
  const std::string end = zungen::Palabra(2);
  return end == "." || end == "!" || end == "?";
}

// The Spanish nouns that head a notice before a colon, with whom it is
// meant for (Aviso a los clientes: la tienda cierra a las ocho).
constexpr std::string_view kNoticeHeadings[] = {"aviso"};
static_assert(std::ranges::is_sorted(kNoticeHeadings));

// The word at the cursor is such a noun, a right after it, and a colon
// closes the words after it on the line, within kHeadingReach of a: the
// heading of a notice, no verb (Avís als clients:).
bool NoticeHeadingBeforeColon() {
  if (!In(kNoticeHeadings, host::LCase(zungl.paldic(0))) || host::LineEndAfter(0) ||
      !host::EqualIgnoringCase(zungen::PalabraOri(1), "a"))
    return false;
  for (long k = 2; k <= 1 + kHeadingReach; ++k) {
    if (host::LineEndAfter(k - 1)) return false;
    const std::string word = zungen::Palabra(k);
    if (word == ":") return true;
    if (word.empty() || (word.size() == 1 && std::ispunct(static_cast<unsigned char>(word[0])) != 0)) return false;
  }
  return false;
}

bool FirstPersonOpensSentence() {
  if (zungl.infcomplact.tipoletra == host::TL_TODOMAYUS || SourceVerbPerson(zungl.paldic(0)) != "PRI1") return false;
  if (zungl.infcomplact.tipoletra == host::TL_PRIMERAMAYUS && SentenceOpensAt(0)) {
    if (host::LineEndAfter(0) || NoticeHeadingBeforeColon()) return false;
    // The subject pronoun after it tells the verb on a line of no sentence
    // too (Pago yo: Pago jo).
    if (host::EqualIgnoringCase(zungen::PalabraOri(1), "yo")) return true;
    return LineEndsASentence() && (GoesOnAsAVerb() || FirstPersonSubjectOrBareObjectAfter());
  }
  if (!OpensTheMainClauseAfterWhen()) return false;
  // No label opens with words that say when or how, so the line need end no
  // sentence, and the clause they open may end at the verb (Cuando termino,
  // paseo: Quan acabo, passejo; Hoy trabajo.: Avui treballo).
  if (host::LineEndAfter(0) || zungen::Palabra(1).empty() || zungen::Palabra(1) == ".") return true;
  // Nor does a noun come after them before its article, the verb before
  // its object does (Generalmente archivo los papeles: arxivo els papers).
  if (!host::LineEndAfter(1) && IsDeterminer(TrPart(host::LCase(zungen::PalabraOri(1)), 0).part)) return true;
  return GoesOnAsAVerb() || FirstPersonSubjectOrBareObjectAfter();
}

// The person of the Catalan word `k` places from the cursor, with a weak
// pronoun elided onto it cut off (m'aixeco: aixeco), in upper case; "" for
// no verb.  A form the variety shares among persons (the Valencian m'alce,
// also the subjunctive's) is read as one person only: it is the first of
// the present where the verb read writes that person so.
std::string CatalanPersonAt(long k) {
  std::string catalan = host::LCase(zungen::PalabraEnLista(k));
  if (const std::size_t mark = catalan.rfind('\''); mark != std::string::npos) catalan.erase(0, mark + 1);
  const VerbReading verb = CatalanVerb(catalan);
  if (!verb.verb) return "";
  if (!verb.infinitive.empty() && TrDamePersVb(verb.infinitive, "PRI1") == catalan) return "PRI1";
  return host::UCase(verb.code.substr(0, verb.code.find_first_of("%&#")));
}

// The word reads as the first person of the present after a comma and a
// verb the translation wrote as the first person of the present too, its
// line ends a sentence and y, another comma or what a verb goes on with
// follows: the next of a series of what one does (me ducho, desayuno y me
// voy: em dutxo, esmorzo i me'n vaig).  A noun before the comma keeps the
// noun (Trabajo, desayuno y cena.: Treball, esmorzar i sopar).
constexpr long kAdverbsBeforeTheComma = 2;

bool FirstPersonInASeries() {
  if (host::LineEndAfter(-2) || host::LineEndAfter(-1) || host::LineEndAfter(0) || zungen::PalabraOri(-1) != ",")
    return false;
  if (SourceVerbPerson(zungl.paldic(0)) != "PRI1" || !LineEndsASentence()) return false;
  const std::string next = host::LCase(zungen::PalabraOri(1));
  // An adverb after it goes on with the verb, before de too (riego antes de
  // comer: rego abans de menjar), the verb before the comma telling a series.
  const bool adverb = next != "no" && (TrPart(next, 0).part & 255) == host::PART_ADV;
  if (next != "y" && next != "," && !adverb && !IsDeterminer(TrPart(next, 0).part) && !GoesOnAsAVerb()) return false;
  // An adverb or two may close the verb before the comma (me levanto
  // temprano, riego antes de que apriete el calor: m'aixeco d'hora, rego).
  long at = -2;
  while (at > -2 - kAdverbsBeforeTheComma && !host::LineEndAfter(at - 1) &&
         (TrPart(host::LCase(zungen::PalabraOri(at)), 0).part & 255) == host::PART_ADV)
    --at;
  // A verb written as one Catalan word with its weak pronoun keeps the
  // pronoun as its source word (me levanto: m'aixeco).
  const std::string source = host::LCase(zungen::PalabraOri(at));
  if (SourceVerbPerson(source) != "PRI1" && !In(kSpanishWeakPronouns, source)) return false;
  return CatalanPersonAt(at) == "PRI1";
}

// The Spanish conjunctions that join a second clause to the first.
constexpr std::string_view kJoiningTwoClauses[] = {"e", "pero", "y"};
static_assert(std::ranges::is_sorted(kJoiningTwoClauses));
// How many words back the verb of the first clause is sought.
constexpr long kFirstClauseReach = 10;

// The word reads as the first person of the present after y, e or pero
// that join it to a clause whose verb is in the first person singular too,
// its line ends a sentence and the Spanish words after it are what a verb
// goes on with or a determiner of its object (Soy enfermera y trabajo en un
// centro de salud: i treballo; Vivo en Reus y trabajo en Tarragona; me
// ducho y desayuno un café: i esmorzo).  A label or a list of nouns keeps
// the noun (Tengo casa y trabajo.).
bool FirstPersonJoinedToOne() {
  if (host::LineEndAfter(-1) || host::LineEndAfter(0) || !In(kJoiningTwoClauses, host::LCase(zungen::PalabraOri(-1))))
    return false;
  if (SourceVerbPerson(zungl.paldic(0)) != "PRI1" || !LineEndsASentence()) return false;
  // A determiner right after it opens the verb's object: a noun joined to
  // a clause takes none (me ducho y desayuno un café: i esmorzo un cafè).
  const bool object_follows = !host::LineEndAfter(0) && IsDeterminer(TrPart(host::LCase(zungen::PalabraOri(1)), 0).part);
  if (!object_follows && !GoesOnAsAVerb()) return false;
  for (long k = -2; k >= -kFirstClauseReach; --k) {
    if (host::LineEndAfter(k)) return false;
    const std::string source = host::LCase(zungen::PalabraOri(k));
    if (source.empty() || In(kClauseEnds, source)) return false;
    std::string person = SourceVerbPerson(source);
    // A verb written as one Catalan word with its weak pronoun (me levanto:
    // m'aixeco) keeps the pronoun as its source word, and a Spanish form read
    // first as a participle after its pronoun is a verb of its own there
    // (me visto: em vesteixo): the Catalan verb is read.
    if ((person.empty() && In(kSpanishWeakPronouns, source)) ||
        (person.starts_with(host::VB_PRT) && !host::LineEndAfter(k - 1) &&
         In(kSpanishWeakPronouns, host::LCase(zungen::PalabraOri(k - 1)))))
      person = CatalanPersonAt(k);
    if (!person.empty() && !person.starts_with(host::VB_INF) && !person.starts_with(host::VB_GER) &&
        !person.starts_with(host::VB_PRT) && person.back() == '1')
      return true;
  }
  return false;
}

// The plurals of the weekdays, which with los say when something is done
// week after week.
constexpr std::string_view kWeekdaysPlural[] = {"domingos", "jueves", "lunes", "martes", "miércoles", "sábados",
                                                "viernes"};
static_assert(std::ranges::is_sorted(kWeekdaysPlural));

// The word reads as the first person of the present after los and a
// weekday that open the sentence, its line ends a sentence, and a mark of
// the sentence's end or what a verb goes on with follows (Los domingos
// descanso.: Els diumenges descanso; Los lunes trabajo en casa.: Els
// dilluns treballo a casa).  No noun stands bare there after its weekday.
//
// So it does after a weekday in the singular whose article the weekday rule
// took off, as it does before a verb the day dates (que el sábado trabajo:
// que dissabte treballo).
bool FirstPersonAfterTheWeekday() {
  if (host::LineEndAfter(-1)) return false;
  const bool dated_day = In(kSpanishWeekdays, host::LCase(zungen::PalabraOri(-1))) &&
                         !host::EqualIgnoringCase(zungen::Palabra(-2), "el");
  if (!dated_day && (host::LineEndAfter(-2) || !SentenceOpensAt(-2) ||
                     !host::EqualIgnoringCase(zungen::PalabraOri(-2), "los") ||
                     !In(kWeekdaysPlural, host::LCase(zungen::PalabraOri(-1)))))
    return false;
  if (SourceVerbPerson(zungl.paldic(0)) != "PRI1" || !LineEndsASentence()) return false;
  const std::string next = zungen::PalabraOri(1);
  return next == "." || next == "," || GoesOnAsAVerb();
}

// The word reads as the Spanish participle and the Catalan word before it
// is a form of haver, its auxiliary (hemos pescado: hem pescat; ha mapeado:
// ha mapat).  Only the masculine singular participle follows haber.
bool ParticipleAfterHaver() {
  if (host::LineEndAfter(-1) || CatalanVerb(zungl.paldic(-1)).infinitive != "haver" || SourceHayBefore() ||
      NounRatherThanParticiple())
    return false;
  return SpanishVerb(zungl.paldic(0)).participle() && !AgreeingSourceParticiple();
}

// What the two-way rules of this direction read and say: the words before
// are Catalan, the glosses Spanish, a verb reading goes through its verb's
// rule, and the Spanish article before the word is read for its gender and
// its place in the clause.
constexpr TwoWay kCatalan{kContractionsAndEl, kContractions, kCopulas, {}, kProgressive, "substantivo", "adjetivo",
                          "verbo", WriteVerb, WriteAnswer, SourceArticleOfTheOtherGender,
                          SourcePronounHeadingItsClause, SubjectAndSourceObject, HeadsASourceLabel,
                          SourceObjectAfterAdjective, CommandBeforeSourceObject, kAdverbsAlsoAdjectives,
                          nullptr, SourceNounOfAnotherInflection};

// The Spanish adjectives in the short form that only stands before a noun
// (buen vino, primer paso): the word after one is that noun.
constexpr std::string_view kBeforeANounOnly[] = {"buen", "primer", "tercer"};
static_assert(std::ranges::is_sorted(kBeforeANounOnly));

bool AfterAdjectiveOfANounOnly() {
  return !host::LineEndAfter(-1) && In(kBeforeANounOnly, host::LCase(zungen::PalabraOri(-1)));
}

// The Spanish contractions of el that the first pass writes as two words,
// the article el left with no source word of its own (del agua: de el).
constexpr std::string_view kContractionsOfEl[] = {"al", "del"};
static_assert(std::ranges::is_sorted(kContractionsOfEl));

// The Catalan word before is the article el of such a contraction: no weak
// pronoun stands there, so the word is its noun, whatever reading an el of
// a Spanish lo earlier in the sentence gave the article (No lo ponga cerca
// del agua: No el posi prop de l'aigua).
bool AfterSourceArticleEl() {
  if (host::LineEndAfter(-1) || !host::EqualIgnoringCase(zungl.paldic(-1), "el") || !zungen::PalabraOri(-1).empty())
    return false;
  return !host::LineEndAfter(-2) && In(kContractionsOfEl, host::LCase(zungen::PalabraOri(-2)));
}

// The word reads as the Spanish first person of the present and the word
// before, which opens the sentence, as a verb of another person, a command
// or a statement (Compra pienso para gatos: Compra pinso per a gats; Busca
// trabajo: Busca feina): no first person follows another verb so, and the
// word is its object.
bool ObjectOfAnOpeningVerb() {
  if (host::LineEndAfter(-1) || !SentenceOpensAt(-1) || SourceVerbPerson(zungl.paldic(0)) != "PRI1") return false;
  const std::string before = SourceVerbPerson(host::LCase(zungen::PalabraOri(-1)));
  return before.size() == 4 && (before.starts_with("PRI") || before.starts_with("IMP")) && before.back() != '1';
}

// The Spanish conjunctions that join a second noun to a first.
constexpr std::string_view kJoiningNouns[] = {"e", "o", "u", "y"};
static_assert(std::ranges::is_sorted(kJoiningNouns));

// The word follows y, e, o or u after a noun its determiner heads, read as
// no verb (càrrega), and no determiner nor weak pronoun after it opens an
// object: a second noun of the phrase (la carga y descarga de mercancías:
// la càrrega i descàrrega).  The noun phrase opens the sentence or follows
// a preposition, no verb whose object a command or clause after y would
// share (lava la ropa y cocina).
bool NounJoinedToANounAfterItsDeterminer() {
  if (host::LineEndAfter(-1) || host::LineEndAfter(-2) || host::LineEndAfter(-3) || host::LineEndAfter(0))
    return false;
  if (!In(kJoiningNouns, host::LCase(zungen::PalabraOri(-1)))) return false;
  const std::string noun = host::LCase(zungl.paldic(-2));
  if ((TrPartVal(noun, 0).part & 255) != host::PART_SUBS || CatalanVerb(noun).verb) return false;
  // A Spanish possessive is written as the article and the possessive, one
  // of which keeps no source word (su carga: la seva càrrega).
  long at = -3;
  if (zungen::PalabraOri(at).empty() && !host::LineEndAfter(at - 1)) --at;
  const std::string determiner = host::LCase(zungen::PalabraOri(at));
  if (!IsDeterminer(TrPart(determiner, 0).part)) return false;
  if (!SentenceOpensAt(at) &&
      (host::LineEndAfter(at - 1) || !IsPreposition(TrPart(host::LCase(zungen::PalabraOri(at - 1)), 0).part)))
    return false;
  const std::string next = host::LCase(zungen::PalabraOri(1));
  const int next_part = TrPart(next, 0).part;
  return !IsDeterminer(next_part) && !In(kSpanishWeakPronouns, next);
}

}  // namespace

bool TrRePalDu1a(std::string_view alt1, std::string_view alt2, bool AltCanviar) {
  if (WeakPronounInSource() || WeakPronounAfterSubjectPronoun() || VerbBySourceNext() || VerbAfterClauseWord() ||
      FirstPersonOpensSentence() || FirstPersonJoinedToOne() || FirstPersonInASeries() ||
      FirstPersonAfterTheWeekday() || ParticipleAfterHaver() || VerbAfterObjectRelative() ||
      VerbAfterSubjectClause())
    return WriteVerb(alt2);
  // A noun of both genders among the source forms follows the article
  // (la radio: la ràdio, el radio: el radi).
  const std::string noun = NounOfTheSourceArticle(zungl.paldic(0), alt1);
  alt1 = noun;
  if (ObjectOfVerbBefore(k1a) || AfterAdjectiveOfANounOnly() || AfterSourceArticleEl() || ObjectOfAnOpeningVerb() ||
      NounJoinedToANounAfterItsDeterminer())
    return Write(alt1);
  return NounOrVerb(kCatalan, k1a, alt1, alt2, AltCanviar);
}
bool TrRePalDu1b(std::string_view alt1, std::string_view alt2, bool AltCanviar) {
  if (WeakPronounInSource() || WeakPronounAfterSubjectPronoun() || VerbBySourceNext() || VerbAfterClauseWord() ||
      VerbAfterObjectRelative() || VerbAfterSubjectClause())
    return WriteVerb(alt2);
  // A noun of both genders among the source forms follows the article
  // (la radio: la ràdio, el radio: el radi).
  const std::string noun = NounOfTheSourceArticle(zungl.paldic(0), alt1);
  alt1 = noun;
  if (ObjectOfVerbBefore(k1b) || AfterAdjectiveOfANounOnly() || AfterSourceArticleEl() ||
      NounJoinedToANounAfterItsDeterminer())
    return Write(alt1);
  return NounOrVerb(kCatalan, k1b, alt1, alt2, AltCanviar);
}
bool TrRePalDu1c(std::string_view alt1, std::string_view alt2, bool AltCanviar) {
  if (WeakPronounInSource() || WeakPronounAfterSubjectPronoun() || VerbBySourceNext() || VerbAfterClauseWord() ||
      VerbAfterObjectRelative() || VerbAfterSubjectClause())
    return WriteVerb(alt2);
  // A noun of both genders among the source forms follows the article
  // (la radio: la ràdio, el radio: el radi).
  const std::string noun = NounOfTheSourceArticle(zungl.paldic(0), alt1);
  alt1 = noun;
  if (ObjectOfVerbBefore(k1c) || AfterAdjectiveOfANounOnly() || AfterSourceArticleEl() ||
      NounJoinedToANounAfterItsDeterminer())
    return Write(alt1);
  return NounOrVerb(kCatalan, k1c, alt1, alt2, AltCanviar);
}
bool TrRePalDu1d(std::string_view alt1, std::string_view alt2, bool AltCanviar) {
  if (WeakPronounInSource() || WeakPronounAfterSubjectPronoun() || VerbBySourceNext() || VerbAfterClauseWord() ||
      VerbAfterObjectRelative() || VerbAfterSubjectClause())
    return WriteVerb(alt2);
  // A noun of both genders among the source forms follows the article
  // (la radio: la ràdio, el radio: el radi).
  const std::string noun = NounOfTheSourceArticle(zungl.paldic(0), alt1);
  alt1 = noun;
  if (ObjectOfVerbBefore(k1d) || AfterAdjectiveOfANounOnly() || AfterSourceArticleEl() ||
      NounJoinedToANounAfterItsDeterminer())
    return Write(alt1);
  return NounOrVerb(kCatalan, k1d, alt1, alt2, AltCanviar);
}
bool TrRePalDu1bb(std::string_view alt1, std::string_view alt2) { return NounOrVerbUnasked(alt1, alt2); }
bool TrRePalDu1cc(std::string_view alt1, std::string_view alt2) { return NounOrVerbUnasked(alt1, alt2); }
bool TrRePalDu1dd(std::string_view alt1, std::string_view alt2) { return NounOrVerbUnasked(alt1, alt2); }

namespace {

// The words of only that, heading their clause, stand before a first person
// of the verb that an adjective spells too (solo cojo uno: només n'agafo un,
// not coix).
constexpr std::string_view kOnlyWords[] = {"solo", "sólo", "únicamente"};
static_assert(std::ranges::is_sorted(kOnlyWords));

bool FirstPersonAfterOnly() {
  if (host::LineEndAfter(-1) || zungl.infcomplact.tipoletra == host::TL_TODOMAYUS) return false;
  if (!In(kOnlyWords, host::LCase(zungen::PalabraOri(-1)))) return false;
  const bool heads = SentenceOpensAt(-1) || zungen::Palabra(-2) == "," ||
                     (!host::LineEndAfter(-2) && In(kBeforeAClause, host::LCase(zungen::PalabraOri(-2))));
  if (!heads) return false;
  const std::string person = SpanishVerb(zungl.paldic(0)).code;
  return !person.empty() && !person.starts_with(host::VB_INF) && !person.starts_with(host::VB_GER) &&
         !person.starts_with(host::VB_PRT) && person.back() == '1';
}

// The adjective reading, feminine after a verb whose weak pronoun la or las
// it describes (sírvela caliente: serveix-la calenta), as the row gives it
// elsewhere.
std::string AdjectiveReading(std::string_view alt1) {
  if (!AfterAFeminineObject()) return std::string(alt1);
  const std::string feminine = FeminineAdjective(alt1);
  return feminine.empty() ? std::string(alt1) : feminine;
}

// The word reads as a Spanish participle after a copula, or after a copula
// and an adverb, where the row's adjective reading is a Catalan noun and no
// adjective: the translation of a Spanish noun-or-adjective whose adjective
// Catalan says with the participle (cumplido: compliment).  The predicate is
// the participle (la promesa está cumplida: la promesa està complerta; ha
// sido cumplida: ha estat complerta).
bool ParticipleWhereTheAdjectiveIsANoun(std::string_view alt1, std::string_view alt2) {
  if (!SpanishVerb(zungl.paldic(0)).participle() || !CatalanVerb(alt2).participle()) return false;
  const auto copula = [](long k) {
    return !host::LineEndAfter(k) && In(kCopulas, CatalanVerb(zungl.paldic(k)).infinitive);
  };
  if (!copula(-1) && !(Masked(ClassBefore(), host::PART_ADV) && !host::LineEndAfter(-1) && copula(-2))) return false;
  return Masked(TrPartVal(alt1, 0).part, host::PART_SUBS) && !CatalanVerb(alt1).verb;
}

// The Spanish word before, on the same line, is a conjugated verb and no
// word of another class, and an object follows: no finite verb follows
// another one with nothing between, so the word is the adjective that says
// how the verb's object is, before it (tengo rota la pierna: tinc trencada la
// cama, not gira).
bool AdjectiveBeforeTheObject() { return SourceFiniteVerbBefore() && SourceObjectAfter(); }

// The Spanish word at the cursor reads as a participle.
bool SpanishParticiple() {
  return TrVerTipoVbCas(zungl.paldic(0), 0, host::VB_PRT, "", "", host::SI, 0, 0, host::TIPOVB_NORMAL) == host::SI;
}

}  // namespace

bool TrRePalDu3a(std::string_view alt1, std::string_view alt2, bool AltCanviar) {
  if (FirstPersonAfterOnly() || ParticipleWhereTheAdjectiveIsANoun(alt1, alt2) || AdjectiveAfterClauseWordAsVerb())
    return WriteVerb(alt2);
  // A participle there keeps the verb's reading (mantiene apretado un botón:
  // estret, of estrènyer).
  if (!SpanishParticiple() && AdjectiveBeforeTheObject()) return Write(AdjectiveReading(alt1));
  return AdjectiveOrVerb(kCatalan, k3a, AdjectiveReading(alt1), alt2, AltCanviar);
}
bool TrRePalDu3b(std::string_view alt1, std::string_view alt2, bool AltCanviar) {
  if (FirstPersonAfterOnly() || ParticipleWhereTheAdjectiveIsANoun(alt1, alt2) || AdjectiveAfterClauseWordAsVerb())
    return WriteVerb(alt2);
  if (AdjectiveBeforeTheObject()) return Write(AdjectiveReading(alt1));
  return AdjectiveOrVerb(kCatalan, k3b, AdjectiveReading(alt1), alt2, AltCanviar);
}
bool TrRePalDu3c(std::string_view alt1, std::string_view alt2, bool AltCanviar) {
  if (FirstPersonAfterOnly() || ParticipleWhereTheAdjectiveIsANoun(alt1, alt2) || AdjectiveAfterClauseWordAsVerb())
    return WriteVerb(alt2);
  return AdjectiveOrVerb(kCatalan, k3c, AdjectiveReading(alt1), alt2, AltCanviar);
}
bool TrRePalDu3d(std::string_view alt1, std::string_view alt2, bool AltCanviar) {
  if (FirstPersonAfterOnly() || ParticipleWhereTheAdjectiveIsANoun(alt1, alt2) || AdjectiveAfterClauseWordAsVerb())
    return WriteVerb(alt2);
  return AdjectiveOrVerb(kCatalan, k3d, AdjectiveReading(alt1), alt2, AltCanviar);
}

// tarde: la tarda, de tarda, em tardi, arriba tard.  After a verb form the
// word is no noun but the adverb or pronoun of the third reading (arriba
// tard, no sé res, ha vist).
// The words of rule 6 that after que or no are the subjunctive of their
// verb (es probable que tarde un poco: que trigui una mica; no tarde: no
// trigui; in Valencian trigue), where another word of the rule is no verb
// (más que nada: més que res).
constexpr std::string_view kSubjunctivesAfterQue[] = {"tarde"};
static_assert(std::ranges::is_sorted(kSubjunctivesAfterQue));
constexpr std::string_view kBeforeSubjunctive[] = {"no", "que"};
static_assert(std::ranges::is_sorted(kBeforeSubjunctive));
// The times that que compares with tarde, the adverb then (más pronto que
// tarde: més aviat que tard; antes que tarde: abans que tard).
constexpr std::string_view kTimesComparedWithTarde[] = {"antes", "pronto", "temprano"};
static_assert(std::ranges::is_sorted(kTimesComparedWithTarde));

// The word before is the que of a comparison with a time of kTimesComparedWithTarde.
bool AfterQueOfATimeCompared() {
  return !host::LineEndAfter(-2) && host::EqualIgnoringCase(zungen::PalabraOri(-1), "que") &&
         In(kTimesComparedWithTarde, host::LCase(zungen::PalabraOri(-2)));
}

// Feminine adjectives that the tables hold as nouns alone (la mala, the
// bag), whose noun after them is a noun all the same (mala tarde: mala tarda).
constexpr std::string_view kAdjectivesHeldAsNouns[] = {"mala"};
static_assert(std::ranges::is_sorted(kAdjectivesHeldAsNouns));

// The words of degree that, after qué and the word, open the adjective of
// an exclamation, which qualifies a noun (¡qué tarde tan bonita!: quina
// tarda tan bonica; ¡qué tarde más larga!), where qué and the adverb stand
// alone or before a verb (¡qué tarde llegas!: que tard que arribes).
constexpr std::string_view kDegreesOfExclamation[] = {"más", "tan"};
static_assert(std::ranges::is_sorted(kDegreesOfExclamation));

// The word stands between qué and a word of kDegreesOfExclamation.
bool NounOfExclamation() {
  return !host::LineEndAfter(-1) && !host::LineEndAfter(0) && host::LowersTo(zungen::PalabraOri(-1), "qué") &&
         In(kDegreesOfExclamation, host::LCase(zungen::PalabraOri(1)));
}

bool TrRePalDu6(std::string_view alt1, std::string_view alt2, std::string_view alt3) {
  if (In(kSubjunctivesAfterQue, host::LCase(zungen::PalabraOri(0))) && !host::LineEndAfter(-1) &&
      In(kBeforeSubjunctive, host::LCase(zungen::PalabraOri(-1))) && !AfterQueOfATimeCompared())
    return Write(InVariety(alt2));
  // com, of a comparison, is no preposition of the word's phrase, which
  // takes its article as elsewhere (tan segura como otra: tan segura com una
  // altra).
  if (!host::LineEndAfter(-1) && host::EqualIgnoringCase(zungen::PalabraOri(-1), "como")) return Write(alt3);
  const int before = ClassBefore();
  const int two_before = TrPartVal(zungl.paldic(-2), 0).part;
  const bool verb_before = CatalanVerb(zungl.paldic(-1)).verb;
  // A contraction holds the article: del altre, al altre, as de l'altre.
  if (IsDeterminer(before) || In(kArticles, zungl.paldic(-1)) || In(kContractions, zungl.paldic(-1)) ||
      IsPreposition(before))
    return Write(alt1);
  if (verb_before) return Write(alt3);
  if (NounOfExclamation()) return Write(alt1);
  // A feminine adjective just before is the noun's (que pases buena tarde:
  // que passis bona tarda; una larga tarde: una llarga tarda); the words that
  // qualify the adverb have no form in -a (más, muy, demasiado tarde).
  if ((before == host::PART_ADJ || before == host::PART_SUBSADJ || In(kAdjectivesHeldAsNouns, zungl.paldic(-1))) &&
      zungen::PalabraOri(-1).ends_with('a'))
    return Write(alt1);
  if (IsPreposition(two_before) && (before == host::PART_ADJ || before == host::PART_SUBSADJ)) return Write(alt1);
  // mateix between a determiner and the word makes it a noun (esa misma
  // tarde: aquella mateixa tarda).
  if (In(kAdverbsAlsoAdjectives, zungl.paldic(-1)) && (IsDeterminer(two_before) || In(kArticles, zungl.paldic(-2))))
    return Write(alt1);
  // The imported tables class the weak pronouns as pronouns: their forms
  // tell them (em, es, li).
  if (before == host::PART_PRFEBLE || IsWeakPronounBefore(zungl.paldic(-1))) return Write(InVariety(alt2));
  return Write(alt3);
}

bool TrRePalDu7(std::string_view alt1, std::string_view alt2, std::string_view alt3) {
  return ThreeWay(kCatalan, kPronouns7, alt1, alt2, alt3);
}

}  // namespace zuntrad
