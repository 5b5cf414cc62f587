// The doubtful-word table of Catalan-to-Spanish translation, its dispatch
// and its procedures.  The words before the current one are Spanish.
#include "zuntradi/doubtful_words.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "host/constants.h"
#include "host/document.h"
#include "host/text.h"
#include "host/value.h"
#include "host/vbfunctions.h"
#include "host/zungl.h"
#include "zuncorr/letter_case.h"
#include "zuncorr/rule_words.h"
#include "zungen/cursor.h"
#include "zungen/kept_rset.h"
#include "zungen/rset.h"
#include "zungen/rule_tables.h"
#include "zuntrad/lists.h"
#include "zuntrad/lookups_class.h"
#include "zuntrad/doubtful_steps.h"
#include "zuntradi/homograph_readings.h"
#include "zuntradi/tradmeci.h"
#include "zuntradi/tradmeci_stages.h"
#include "zuntradi/verb_person.h"
#include "zuntradi/verb_readings.h"

namespace zuntradi {

// Of rule_context.h, whose VerbReading this file's own reading of a verb
// would clash with: the Spanish word `k` places from the cursor is the noun
// right after a determiner; the word at the cursor opens the text, a line,
// a sentence or a turn of a dialogue; `word` is a Catalan ordinal.
bool NounAfterDeterminer(long k);
bool OpensSentence();
bool IsOrdinalWord(std::string_view word);

namespace {

using namespace zuntrad::doubtful;
using host::NO;
using host::SI;
using host::zungl;

// --- Word lists (Spanish, sorted) ---
// Contractions and the article that give 1a the noun: el vuelo, del vuelo.
constexpr std::string_view kContractionsAndEl[] = {"al", "del", "el"};
// Contractions before an adjective: al seco.
constexpr std::string_view kContractions[] = {"al", "del", "pel"};
// Pronouns after which a noun-or-verb word is a verb: a subject pronoun and
// the object pronouns, but the article the noun takes (el, la, los, las).
// The subject pronouns stand with and without their accent (él, tú): the
// first pass writes them with it.
constexpr std::string_view kPronouns1a[] = {"la", "le", "les", "lo", "me", "nos", "os", "te", "yo"};
constexpr std::string_view kPronouns1b[] = {"el",  "ella", "le", "les", "lo", "los", "me",
                                            "nos", "os",   "se", "te",  "vos", "él"};
constexpr std::string_view kPronouns1c[] = {"el", "la", "le", "les", "lo", "me", "nos", "te", "tu", "tú", "él"};
constexpr std::string_view kPronouns1d[] = {"el", "la",  "le", "les", "lo", "los",
                                            "me", "nos", "te", "tu",  "tú", "él"};
// The same for an adjective-or-verb word.
constexpr std::string_view kPronouns3a[] = {"la", "le", "les", "lo", "los", "me", "os", "te", "vos", "yo"};
constexpr std::string_view kPronouns3b[] = {"el",  "ella", "le", "les", "lo", "los", "me",
                                            "nos", "os",   "se", "te",  "vos", "él"};
constexpr std::string_view kPronouns3c[] = {"el", "la", "le", "lo", "me", "nos", "te", "tu", "tú", "él"};
constexpr std::string_view kPronouns3d[] = {"el", "la", "le", "les", "lo", "me", "nos", "te", "tu", "tú", "él"};
// Pronouns after which rule 7 takes the noun reading.
constexpr std::string_view kPronouns7[] = {"el", "le", "les", "lo", "los", "me", "nos", "se", "te", "yo", "él"};
// Copulas: an adjective follows them (está seco).
constexpr std::string_view kCopulas[] = {"estar", "parecer", "ser"};
// The auxiliaries and copulas of rule 1.
constexpr std::string_view kAuxiliaries[] = {"estar", "haber", "parecer", "ser"};
// The adverbs of degree, which grade an adjective and never a verb form
// (molt dolent: muy malo, not muy doliendo), and the comparatives, which
// before a word that is a noun and a participle count the noun (més
// llibertat: más libertad, not más libertado).  In byte order of the code
// page (más after muy).
constexpr std::string_view kDegree[] = {"menos", "muy", "más", "tan"};
// The verb of the progressive, which takes a gerund rather than an adjective
// in -nte (s'està sortint: se está saliendo, not saliente).
constexpr std::string_view kProgressive[] = {"estar"};
// The marks after which rule 5 takes its second reading, as at the start.
constexpr std::string_view kClauseMarks[] = {",", ".", ":", ";"};
static_assert(std::ranges::is_sorted(kContractionsAndEl) && std::ranges::is_sorted(kContractions));
static_assert(std::ranges::is_sorted(kPronouns1a) && std::ranges::is_sorted(kPronouns1b) &&
              std::ranges::is_sorted(kPronouns1c) && std::ranges::is_sorted(kPronouns1d));
static_assert(std::ranges::is_sorted(kPronouns3a) && std::ranges::is_sorted(kPronouns3b) &&
              std::ranges::is_sorted(kPronouns3c) && std::ranges::is_sorted(kPronouns3d));
static_assert(std::ranges::is_sorted(kPronouns7) && std::ranges::is_sorted(kCopulas) &&
              std::ranges::is_sorted(kAuxiliaries) && std::ranges::is_sorted(kClauseMarks) &&
              std::ranges::is_sorted(kDegree));

// A Spanish verb form of one of `infinitives`.
bool VerbOf(std::string_view pal, WordList infinitives) {
  const VerbReading r = CatalanVerb(pal);  // the target side's verb look-up: Spanish here
  return r.verb && In(infinitives, r.infinitive);
}

// The row's verb `verb`, of the Catalan form's first reading, in the person
// of another reading that the subject before chooses (jo cus la roba, the
// Valencian first person: yo coso la ropa, where the row gives cose; Quan
// tinc temps, cus la roba: coso); else `verb` itself.
std::string InThePersonOfTheSubject(std::string_view verb) {
  const PersonChoice person = PersonChosenBefore();
  if (person.chosen.empty()) return std::string(verb);
  const VerbReading spanish = CatalanVerb(host::LCase(std::string(verb)));  // the target side's look-up
  if (!spanish.verb) return std::string(verb);
  // The Catalan second series of the imperfect subjunctive is the Spanish
  // -ra form (que l'equip marqués: que el equipo marcara).
  const std::string form = TriDamePersVb(spanish.infinitive, TriPersonaMeta(person.chosen));
  return form.empty() ? std::string(verb) : form;
}

// The verb reading chosen: a verb whose rule reads the words around it
// writes the word through that rule (em fa por: me da miedo, where the row
// gives the plain hace); any other is written as the row gives it, in the
// person its subject tells.
bool WriteVerb(std::string_view verb) { return VerbRuleReading() || Write(InThePersonOfTheSubject(verb)); }
// The answer to a two-way question: the verb reading as offered goes
// through the verb's rule like one chosen unasked.
bool WriteAnswer(const std::string& answer, std::string_view verb) {
  return answer == Cased(verb) ? WriteVerb(verb) : Write(answer);
}

// The simple past of estar before a gerund that ends its clause tells how
// an event was, with the adjective (el concert va estar impressionant: el
// concierto estuvo impresionante); in another tense, or with words after
// it, the gerund is the progressive's (estava sortint: estaba saliendo; va
// estar preocupant la seva mare: estuvo preocupando a su madre), and so is
// the gerund of a verb of going somewhere (rule class "vpa"), which tells
// what one did (va estar sortint: estuvo saliendo, not saliente).
bool StateOfAnEvent(std::string_view verb) {
  const VerbReading estar = CatalanVerb(zungl.paldic(-1));  // the target side's look-up: Spanish here
  if (!host::UCase(estar.code).starts_with("PPS")) return false;
  if (const VerbReading gerund = CatalanVerb(host::LCase(verb)); gerund.verb && zungen::VerReglaPalId(gerund.infinitive, "vpa"))
    return false;
  const std::string& next = zungl.paltext(1);
  return next.empty() || In(zuntrad::kClauseEnds, next) || host::LineEndAfter(0);
}

// What the two-way rules of this direction read and say: the words before
// are Spanish, the glosses Catalan.
constexpr TwoWay kSpanish{kContractionsAndEl, kContractions, kCopulas, kDegree, kProgressive, "substantiu", "adjectiu",
                          "verb", WriteVerb, WriteAnswer, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, {},
                          StateOfAnEvent};

constexpr NounOrVerbCode k1a{true, kPronouns1a};
constexpr NounOrVerbCode k1b{false, kPronouns1b};
constexpr NounOrVerbCode k1c{false, kPronouns1c};
constexpr NounOrVerbCode k1d{false, kPronouns1d};

constexpr AdjectiveOrVerbCode k3a{true, true, kPronouns3a, true};
constexpr AdjectiveOrVerbCode k3b{false, false, kPronouns3b, true};
constexpr AdjectiveOrVerbCode k3c{true, false, kPronouns3c, false};  // always proposes the adjective
constexpr AdjectiveOrVerbCode k3d{true, false, kPronouns3d, true};

// The Catalan verb forms far commoner than the noun each spells (fa and
// fan, the note; fem, manure; dic, a dike): after a finite verb such a form
// is no object of it but the verb of a clause that ends there or begins
// there unmarked (Qui treballa fa diners: Quien trabaja hace dinero;
// Treballa fa dies: Trabaja hace días).
constexpr std::string_view kVerbFarCommoner[] = {"dic", "fa", "fan", "fem"};
static_assert(std::ranges::is_sorted(kVerbFarCommoner));

// The Catalan form `form` reads as a feminine noun.
bool HasFeminineNounReading(const std::string& form) {
  return HasNounReadingIn(form, host::FLX_FSIN) || HasNounReadingIn(form, host::FLX_FPLU) ||
         HasNounReadingIn(form, host::FLX_FPLUALT);
}

// The Spanish word `noun` is a noun, masculine alone: no feminine nor
// genderless noun reading.
bool MasculineNounAlone(std::string_view noun) {
  const auto readings = zuncorr::Lecturas(noun);
  const auto noun_of = [](const zuncorr::Lectura& r) { return (r.part & 255) == host::PART_SUBS; };
  const auto feminine = [](int flexio) {
    return flexio == host::FLX_FSIN || flexio == host::FLX_FPLU || flexio == host::FLX_FPLUALT;
  };
  return std::ranges::any_of(readings, noun_of) && std::ranges::none_of(readings, [&](const zuncorr::Lectura& r) {
           return noun_of(r) && (feminine(r.flexio) || r.flexio == host::FLX_NO);
         });
}

// The Catalan feminine article or pronoun before such a form is its
// object pronoun, as the nouns it spells are masculine (la fa servir: la
// hace servir; les fa simples: las hace simples; not the note fa); so it is
// before any form that the source forms hold as no feminine noun and whose
// noun, `noun` in Spanish, is masculine alone, which no feminine article
// goes with (la vol: la quiere, of el vol, el vuelo; la creu stays la cruz,
// la resta el resto).
constexpr std::string_view kFeminineObjects[] = {"la", "les"};
static_assert(std::ranges::is_sorted(kFeminineObjects));

bool FeminineObjectOfACommonVerb(std::string_view noun) {
  const std::string before = host::LCase(zungen::PalabraOri(-1));
  if (!In(kFeminineObjects, before)) return false;
  if (In(kVerbFarCommoner, zungl.paldic(0))) return true;
  const std::string& form = zungl.paldic(0);
  if (HasFeminineNounReading(form)) return false;
  return MasculineNounAlone(noun);
}

// The Catalan feminine articles.
constexpr std::string_view kFeminineArticles[] = {"la", "les", "una", "unes"};
static_assert(std::ranges::is_sorted(kFeminineArticles));

// A feminine article before a form that is a feminine noun too, of another
// lemma than the row's noun `noun`, masculine alone in Spanish (les pobles,
// of pobla: las pueblas; the row gives poble's pueblos): the word is left to
// dictionary translation, which reads the noun of the article's gender.
bool FeminineNounOfAnotherLemma(std::string_view noun) {
  if (!In(kFeminineArticles, host::LCase(zungen::PalabraOri(-1)))) return false;
  const std::string& form = zungl.paldic(0);
  if (!HasFeminineNounReading(form)) return false;
  return MasculineNounAlone(noun);
}

// The Catalan articles that are object pronouns too.
constexpr std::string_view kArticlesAlsoObjects[] = {"el", "els", "la", "les"};
static_assert(std::ranges::is_sorted(kArticlesAlsoObjects));

// After the negation no, an article form is the object pronoun of the verb
// that follows, as no noun phrase stands there (No les veus?: ¿No las
// ves?; no la vol: no la quiere).  The word at cursor is still Catalan.
bool ObjectPronounAfterNegation() {
  if (host::LineEndAfter(-1) || host::LineEndAfter(-2)) return false;
  if (!In(kArticlesAlsoObjects, host::LCase(zungen::PalabraOri(-1)))) return false;
  if (!host::EqualIgnoringCase(zungen::PalabraOri(-2), "no")) return false;
  const VerbReading verb = SpanishVerb(zungl.paldic(0));  // the source side's look-up: Catalan here
  return verb.verb && !host::IsNonFinitePerson(verb.code);
}

// The Spanish adverbs of negation that stand before a verb, which take in
// the no of the Catalan mai no, tampoc no (mai no bec vi: nunca bebo vino).
constexpr std::string_view kNegativeAdverbs[] = {"jamás", "nunca", "tampoco"};
static_assert(std::ranges::is_sorted(kNegativeAdverbs));

// The word at the cursor follows such an adverb and reads as a finite verb:
// no noun follows the negation (Mai no bec alcohol: Nunca bebo alcohol, not
// pico, the beak).
bool FiniteVerbAfterNegativeAdverb() {
  if (host::LineEndAfter(-1) || !In(kNegativeAdverbs, host::LCase(zungen::PalabraEnLista(-1)))) return false;
  const VerbReading verb = SpanishVerb(zungl.paldic(0));  // the source side's look-up: Catalan here
  return verb.verb && !host::IsNonFinitePerson(verb.code);
}

// The word at the cursor opens its clause and reads as the first person of
// the present, before a noun with no determiner: that verb and its object,
// as a noun there would take an article or de (Bec aigua cada dia: Bebo
// agua cada día, not pico; el bec de l'ocell stays el pico).
bool FirstPersonBeforeABareNoun() {
  if (!OpensClause() || host::LineEndAfter(0)) return false;
  const VerbReading verb = SpanishVerb(zungl.paldic(0));  // the source side's look-up: Catalan here
  if (!verb.verb || verb.code != "PRI1") return false;
  const std::string next = host::LCase(zungl.paltext(1));
  return zuntrad::TrPart(next, 0).part == host::PART_SUBS && !SpanishVerb(next).verb;
}

// The Catalan words of quantity that stand after a verb to say how much it
// does or before de and the noun of what it does (fan molt de soroll).
constexpr std::string_view kQuantities[] = {"bastant", "for\xE7""a", "massa", "molt", "molta", "moltes", "molts",
                                            "poc",     "poca",  "pocs", "poques", "prou", "tant", "tanta", "tantes",
                                            "tants"};
static_assert(std::ranges::is_sorted(kQuantities));

// A verb form far commoner than the noun it spells opens its clause before
// a word of quantity: that verb, as the noun would take an article there
// (Fan molt de soroll: Hacen mucho ruido, not the fan).  So it is anywhere
// before a quantity of what it does, with de, which follows no noun (els
// veïns del segon fan molt de soroll: los del segundo hacen mucho ruido).
bool FarCommonerVerbBeforeAQuantity() {
  if (!In(kVerbFarCommoner, zungl.paldic(0)) || host::LineEndAfter(0)) return false;
  if (!In(kQuantities, host::LCase(zungl.paltext(1)))) return false;
  if (OpensClause()) return true;
  const std::string after = host::LCase(zungl.paltext(2));
  return !host::LineEndAfter(1) && (after == "de" || after.starts_with("d'"));
}

// A count above one before a form whose noun has no plural, reading as the
// third person plural of a verb: the count is that verb's subject, as the
// noun would take its plural after it (Dos i dos fan quatre: Dos y dos
// hacen cuatro; els dos fan soroll: los dos hacen ruido; dos fans).  The
// count before is Spanish already.
bool PluralVerbAfterACount() {
  if (host::LineEndAfter(-1)) return false;
  const std::string before = host::LCase(zungl.paldic(-1));
  if (!In(zuntrad::kSpanishNumerals, before) && !(host::IsNumeric(before) && before != "1")) return false;
  const std::string& form = zungl.paldic(0);
  if (HasNounReadingIn(form, host::FLX_MPLU) || HasNounReadingIn(form, host::FLX_FPLU) ||
      HasNounReadingIn(form, host::FLX_MPLUALT) || HasNounReadingIn(form, host::FLX_FPLUALT))
    return false;
  const VerbReading verb = SpanishVerb(form);  // the source side's look-up: Catalan here
  return verb.verb && !host::IsNonFinitePerson(verb.code) && verb.code.ends_with('6');
}

// The marks after which a sentence opens, and how many words ahead a short
// question is read for another verb before its question mark.
constexpr std::string_view kSentenceMarks[] = {"!", ".", "?"};
static_assert(std::ranges::is_sorted(kSentenceMarks));
constexpr long kShortQuestionReach = 8;
// The Catalan verbs that ask for an infinitive, which no such question
// leaves out (Els pots a la taula?: ¿Los tarros en la mesa?).
constexpr std::string_view kVerbsOfAnInfinitive[] = {"poder", "soler"};
static_assert(std::ranges::is_sorted(kVerbsOfAnInfinitive));

// An article form that opens a question, then a form of the second person
// singular that is a noun too, is that verb's object pronoun where no other
// verb stands before the question mark (Les veus a la finestra?: ¿Las ves
// en la ventana?; Les veus?: ¿Las ves?): a noun phrase alone is seldom
// asked.  Before de the noun has its complement (Les veus dels nens?).
bool ObjectPronounOpensAQuestion() {
  if (!In(kArticlesAlsoObjects, host::LCase(zungen::PalabraOri(-1)))) return false;
  const std::string opening = zungen::PalabraOri(-2);
  if (!opening.empty() && !host::LineEndAfter(-2) && !In(kSentenceMarks, opening)) return false;
  const VerbReading verb = SpanishVerb(zungl.paldic(0));  // the source side's look-up: Catalan here
  if (!verb.verb || host::IsNonFinitePerson(verb.code) || !verb.code.ends_with('2') || verb.code.starts_with("IMP") ||
      In(kVerbsOfAnInfinitive, verb.infinitive))
    return false;
  const std::string next = host::LCase(zungen::PalabraEnLista(1));
  if (host::LineEndAfter(0) || next == "de" || next == "del" || next == "dels" || next.starts_with("d'")) return false;
  for (long n = 1; n <= kShortQuestionReach; ++n) {
    const std::string word = host::LCase(zungen::PalabraEnLista(n));
    if (word == "?") return true;
    if (word.empty() || host::LineEndAfter(n) || In(kSentenceMarks, word)) return false;
    const VerbReading other = SpanishVerb(word);
    if (other.verb && !host::IsNonFinitePerson(other.code)) return false;
  }
  return false;
}

// The Catalan demonstratives, before which a bare noun seldom stands.
constexpr std::string_view kDemonstratives[] = {"això",   "allò",   "aquell",  "aquella",  "aquelles",
                                                "aquells", "aquest", "aquesta", "aquestes", "aquests"};
static_assert(std::ranges::is_sorted(kDemonstratives));

// The word at the cursor opens its sentence and reads as the second person
// singular of the present, before the question mark or a demonstrative: the
// verb that asks (Veus?: ¿Ves?; Veus aquella casa?: ¿Ves aquella casa?), as
// a plural noun with no article stands before neither (les veus dels nens:
// las voces de los niños).
bool SecondPersonAsks() {
  if (!OpensSentence() || host::LineEndAfter(0)) return false;
  const VerbReading verb = SpanishVerb(zungl.paldic(0));  // the source side's look-up: Catalan here
  if (!verb.verb || verb.code != "PRI2") return false;
  const std::string next = host::LCase(zungl.paltext(1));
  return next == "?" || In(kDemonstratives, next);
}

// The Catalan words of a comparison, whose que may stand before a noun
// (més cares que veus), and how far before que they are looked for.
constexpr std::string_view kComparing[] = {"menys", "m\xE9s", "tan", "tant", "tanta", "tantes", "tants"};
static_assert(std::ranges::is_sorted(kComparing));
constexpr long kComparingReach = 4;

// The word at the cursor reads as the second person singular of the
// present after a que of no comparison: the verb of the clause that que
// opens (la casa que veus: la casa que ves; sé que veus bé: sé que ves
// bien), a plural noun with no article standing there seldom.
bool SecondPersonAfterQue() {
  if (!host::EqualIgnoringCase(zungen::PalabraOri(-1), "que")) return false;
  const VerbReading verb = SpanishVerb(zungl.paldic(0));  // the source side's look-up: Catalan here
  if (!verb.verb || verb.code != "PRI2") return false;
  for (long k = -2; k >= -1 - kComparingReach; --k)
    if (host::InListLowered(zungen::PalabraOri(k), kComparing)) return false;
  return true;
}

// The word at the cursor reads as a present of the third person in the
// number of the noun before a que of no comparison: the verb of the
// relative clause on that noun (un gos que borda: un perro que ladra; els
// gossos que borden: los perros que ladran), a noun after que having its
// article before it.
bool ThirdPersonAfterRelativeQue() {
  if (!host::EqualIgnoringCase(zungen::PalabraOri(-1), "que") || host::LineEndAfter(-2)) return false;
  const zuntrad::PartFlexio noun = zuntrad::TrPartVal(zungl.paldic(-2), 0);
  const int noun_part = noun.part & 255;
  if ((noun_part != host::PART_SUBS && noun_part != host::PART_SUBSADJ) || noun.flexio == host::FLX_NO) return false;
  for (long k = -3; k >= -2 - kComparingReach; --k)
    if (host::InListLowered(zungen::PalabraOri(k), kComparing)) return false;
  const VerbReading verb = SpanishVerb(zungl.paldic(0));  // the source side's look-up: Catalan here
  const bool plural = noun.flexio >= host::FLX_MPLU;
  // The third person singular, which the imperative of tu spells.
  return verb.verb && (plural ? verb.code == "PRI6" : verb.code == "PRI3" || verb.code == "IMP2");
}

// The Catalan nouns of a stretch of time, which fa counts back from now
// (fa anys que: hace años que; fa dos mesos: hace dos meses).
constexpr std::string_view kTimeNouns[] = {"any",     "anys",  "dia",   "dies",    "estona",  "estones",
                                           "hora",    "hores", "mes",   "mesos",   "minut",   "minuts",
                                           "segle",   "segles", "segon", "segons", "setmana", "setmanes",
                                           "temps"};
static_assert(std::ranges::is_sorted(kTimeNouns));

// fa before a stretch of time, alone or after one word that counts it, is
// the verb whatever stands before it (Els veïns fa anys que ho reclamen: Los
// vecinos hace años que lo reclaman; fa una estona), never the note.
bool FaOfTimeAgo() {
  if (zungl.paldic(0) != "fa" || host::LineEndAfter(0)) return false;
  if (In(kTimeNouns, host::LCase(zungen::PalabraEnLista(1)))) return true;
  return !host::LineEndAfter(1) && In(kTimeNouns, host::LCase(zungen::PalabraEnLista(2)));
}

// The names of letters that spell a common verb form (ve, the letter v, and
// the present of venir): the letter right after its determiner or a
// preposition (la ve doble: la uve doble; amb ve: con uve), the verb after
// any other word, an adjective that stands for its noun too (l'altra ve
// després: la otra viene después; la bona ve ara: la buena viene ahora),
// which a noun of another kind would follow.
constexpr std::string_view kLettersSpeltAsACommonVerb[] = {"ve"};
static_assert(std::ranges::is_sorted(kLettersSpeltAsACommonVerb));

bool LetterAfterNoDeterminer() {
  if (!In(kLettersSpeltAsACommonVerb, zungl.paldic(0)) || OpensSentence() || host::LineEndAfter(-1)) return false;
  const int part = zuntrad::TrPartVal(host::LCase(zungl.paldic(-1)), 0).part;
  return !zuntrad::doubtful::IsDeterminer(part) && (part & 255) != host::PART_PREP &&
         (part & 255) != host::PART_CONTR;
}

// The words that open the clause a verb of seeing, knowing or feeling takes
// (Veus si ve?: ¿Ves si viene?; veus com ho fa?: ¿ves cómo lo hace?).
constexpr std::string_view kClauseOpeners[] = {"com", "on", "quan", "que", "qui", "què", "si"};
static_assert(std::ranges::is_sorted(kClauseOpeners));

// A noun-or-verb word that opens a question right before a conjunction or
// a question word is the verb whose clause that word opens: a noun there
// would take an article.  Only in a question: a noun that heads a label
// stands before its relative (Capacitats que l'aplicació admet; Adreça on
// s'escoltarà).  So is a form of the second person alone before a comma,
// which calls on the one spoken to (Veus, no t'ho deia?: Ves, ¿no te lo
// decía?).
bool VerbBeforeItsClause() {
  if (!OpensClause() || host::LineEndAfter(0) || !QuestionAhead()) return false;
  const std::string next = host::LCase(zungen::PalabraEnLista(1));
  if (next == ",") {
    const VerbReading verb = SpanishVerb(host::LCase(zungl.paldic(0)));  // the source side's look-up: Catalan here
    return verb.verb && !host::IsNonFinitePerson(verb.code) &&
           (verb.code.ends_with('2') || verb.code.ends_with('5'));
  }
  return In(kClauseOpeners, next);
}

// Of those forms, the ones whose noun is a stuff that a verb leaves or
// finds somewhere: right after a finite verb and before a preposition other
// than de they are its object, as fer takes its own object before a place
// (No deixeu fem al carrer: No dejéis estiércol en la calle); fem de
// mestres stays the verb.
constexpr std::string_view kStuffSpeltAsACommonVerb[] = {"fem"};
static_assert(std::ranges::is_sorted(kStuffSpeltAsACommonVerb));

bool StuffBeforeAPlace() {
  if (!In(kStuffSpeltAsACommonVerb, zungl.paldic(0)) || host::LineEndAfter(0)) return false;
  const std::string next = host::LCase(zungl.paltext(1));
  if (next == "de" || next == "del" || next == "dels" || next.starts_with("d'")) return false;
  const int part = zuntrad::TrPart(next, 0).part & 255;
  return part == host::PART_PREP || part == host::PART_CONTR;
}

// The word at the cursor is the object of the verb before it, whose noun
// reading it then takes.
bool ObjectOfTheVerbBefore(WordList pronouns) {
  return (!In(kVerbFarCommoner, zungl.paldic(0)) || StuffBeforeAPlace()) && ObjectOfVerbBefore(pronouns);
}

// The Spanish object pronouns before tener that a participle after it
// agrees with (ho tinc acabat: lo tengo acabado).
constexpr std::string_view kObjectsBeforeTener[] = {"la", "las", "le", "les", "lo", "los"};
static_assert(std::ranges::is_sorted(kObjectsBeforeTener));

// The word at the cursor follows a finite form of tener and reads as a verb
// form: what one has is the noun (té capacitat: tiene capacidad; tinc
// necessitat d'ajuda: tengo necesidad de ayuda), as no finite form follows
// tener and a participle after it needs an object before (lo tengo
// acabado).
bool NounAfterTener() {
  // Every form of tener begins with t (tiene, tuvo), asked before the look-up.
  if (!host::LCase(zungl.paldic(-1)).starts_with('t')) return false;
  const VerbReading tener = CatalanVerb(host::LCase(zungl.paldic(-1)));  // the target side's look-up: Spanish here
  if (!tener.verb || host::IsNonFinitePerson(tener.code) || tener.infinitive != "tener") return false;
  if (!host::LineEndAfter(-2) && In(kObjectsBeforeTener, host::LCase(zungl.paldic(-2)))) return false;
  return SpanishVerb(zungl.paldic(0)).verb;  // the source side's look-up: Catalan here
}

// The Catalan ordinals before their noun, which read as adverbs too (primer
// premi: primer premio; primer premi el botó: primero pulse el botón).
constexpr std::string_view kCatalanOrdinals[] = {"darrer", "darrera", "primer", "primera", "quart", "quarta",
                                                 "segon",  "segona",  "tercer", "tercera", "\xFAltim", "\xFAltima"};
static_assert(std::ranges::is_sorted(kCatalanOrdinals));

// The word at the cursor follows such an ordinal that opens its clause, and
// no determiner of an object follows it: the ordinal's noun (Primer premi:
// Primer premio; Segon premi, un llibre), not a verb form far commoner than
// the noun (Primer fa calor).
bool NounAfterAnOpeningOrdinal() {
  if (host::LineEndAfter(-1) || !In(kCatalanOrdinals, host::LCase(zungen::PalabraOri(-1)))) return false;
  if (In(kVerbFarCommoner, zungl.paldic(0))) return false;
  const std::string before = zungen::Palabra(-2);
  if (!before.empty() && std::isalnum(static_cast<unsigned char>(before.back())) && !host::LineEndAfter(-2))
    return false;
  return host::LineEndAfter(0) || !IsDeterminer(zuntrad::TrPart(host::LCase(zungl.paltext(1)), 0).part);
}

// The Spanish ordinals written whole, with no noun after them.
constexpr std::string_view kWholeOrdinals[] = {"cuarto", "primero", "segundo", "tercero", "último"};
static_assert(std::ranges::is_sorted(kWholeOrdinals));

// The word at the cursor is a verb form far commoner than its noun after an
// ordinal written whole, which stands for its noun: the subject (el primer
// fa la feina: el primero hace el trabajo), no adjective that grades it.
bool CommonVerbAfterAWholeOrdinal() {
  return In(kVerbFarCommoner, zungl.paldic(0)) && In(kWholeOrdinals, host::LCase(zungl.paldic(-1)));
}

// A noun-or-verb word at the cursor right after a noun that an article or
// determiner opens, reading as a finite form of the third person in the
// noun's number, is the verb of that subject where a word of its clause
// follows it other than de (el gos borda cada vegada: el perro ladra cada
// vez; el nen fa un dibuix: el niño hace un dibujo).  Before de, a
// placeholder, a mark or the line's end it may name the noun's kind (la
// finestra pare: la ventana padre; la comissió pare %s; el giny pare
// d'aquest giny); not a verb form far commoner than the noun it spells,
// which says there what one acts as (el meu germà fa de guia: hace de guía).
bool VerbOfTheSubjectBefore() {
  const std::string next = host::LCase(zungl.paltext(1));
  const bool of_de = next == "de" || next == "del" || next == "dels" || next.starts_with("d'");
  if (next.empty() || host::LineEndAfter(0) || (of_de && !In(kVerbFarCommoner, zungl.paldic(0))) ||
      !std::ranges::any_of(next, host::IsLetter))
    return false;
  // A noun that is an adjective too (el nen) is the subject as well, and so
  // is an adjective that stands for its noun before a verb form far commoner
  // than the noun it spells (el vell fa: el viejo hace; not the note fa).
  // So is an ordinal written whole, which the dictionary holds as the
  // adverb first (el primer fa: el primero hace), and after a contraction
  // too, the floor of whom it speaks (els del tercer fan soroll: los del
  // tercero hacen ruido).
  // The noun may have its complement with del after it, the subject the
  // noun before it (el gos del veí borda: el perro del vecino ladra).
  const bool far_commoner = In(kVerbFarCommoner, zungl.paldic(0));
  const bool ordinal = CommonVerbAfterAWholeOrdinal();
  const auto is_noun = [](int part) { return part == host::PART_SUBS || part == host::PART_SUBSADJ; };
  const long head = !ordinal && host::EqualIgnoringCase(zungl.paldic(-2), "del") &&
                            is_noun(zuntrad::TrPartVal(zungl.paldic(-1), 0).part & 255) &&
                            is_noun(zuntrad::TrPartVal(host::LCase(zungen::PalabraEnLista(-3)), 0).part & 255)
                        ? -3
                        : -1;
  const zuntrad::PartFlexio noun = zuntrad::TrPartVal(host::LCase(zungen::PalabraEnLista(head)), 0);
  const int noun_part = noun.part & 255;
  const bool subject = is_noun(noun_part) || (noun_part == host::PART_ADJ && far_commoner) || ordinal;
  if (!subject || (noun.flexio == host::FLX_NO && !ordinal)) return false;
  // An ordinal that the dictionary holds as a noun too is the adjective of
  // the word after it (la segona porta és blava: la segunda puerta es azul),
  // but before a verb form far commoner than its noun or an object that a
  // determiner opens (la segona fa la feina: la segunda hace el trabajo; el
  // segon porta el pa: el segundo lleva el pan).
  if (!ordinal && !far_commoner && head == -1 && IsOrdinalWord(zungen::PalabraOri(-1)) &&
      !zuntrad::doubtful::IsDeterminer(zuntrad::TrPart(zungl.paldic(1), 0).part))
    return false;
  const int before = zuntrad::TrPartVal(host::LCase(zungen::PalabraEnLista(head - 1)), 0).part;
  const bool contraction = (before & 255) == host::PART_CONTR;
  if (!zuntrad::doubtful::IsDeterminer(before) &&
      !((noun_part == host::PART_ADJ || ordinal) && far_commoner && contraction))
    return false;
  // The word at the cursor is still Catalan: the source side's look-up.
  const VerbReading verb = SpanishVerb(zungl.paldic(0));
  // After a contraction the subject is the article before it, of its own
  // number (els del tercer fan: los del tercero hacen).
  if (contraction) return verb.verb && (verb.code == "PRI3" || verb.code == "PRI6");
  const bool plural = noun.flexio >= host::FLX_MPLU;
  // The third person of the present, which the imperative of tu spells.
  return verb.verb && (plural ? verb.code == "PRI6" : verb.code == "PRI3" || verb.code == "IMP2");
}

// The Spanish possessives of nosotros and vosotros, adjectives too (un
// amigo nuestro), which the article before them turns into pronouns (el
// nuestro).
constexpr std::string_view kLongPossessives[] = {"nuestra", "nuestras", "nuestro",  "nuestros",
                                                 "vuestra", "vuestras", "vuestro", "vuestros"};
static_assert(std::ranges::is_sorted(kLongPossessives));

// The word at the cursor follows such a possessive with no article, noun
// or adjective before it: the possessive opens a noun phrase, whose noun
// the word is (el nostre vol surt: nuestro vuelo sale).
bool AfterAnOpeningPossessive() {
  if (!In(kLongPossessives, host::LCase(zungl.paldic(-1)))) return false;
  if (host::LineEndAfter(-2)) return true;
  const int before = zuntrad::TrPartVal(host::LCase(zungl.paldic(-2)), 0).part;
  const int low = before & 255;
  return !IsDeterminer(before) && low != host::PART_SUBS && low != host::PART_ADJ && low != host::PART_SUBSADJ;
}

// The Spanish possessive pronouns, which the possessive rule writes after
// the article where the possessive stands alone for its subject (el nostre
// val més: el nuestro vale más).
constexpr std::string_view kPossessivePronouns[] = {
    "mía",   "mías",  "mío",  "míos",   "nuestra", "nuestras", "nuestro", "nuestros", "suya", "suyas",
    "suyo",  "suyos", "tuya", "tuyas",  "tuyo",    "tuyos",    "vuestra", "vuestras", "vuestro", "vuestros"};
static_assert(std::ranges::is_sorted(kPossessivePronouns));
// The Spanish articles before them.
constexpr std::string_view kArticlesOfAPossessive[] = {"el", "la", "las", "los"};
static_assert(std::ranges::is_sorted(kArticlesOfAPossessive));

// The word at the cursor follows such an article and possessive: the
// possessive is its subject, the word the verb (el seu vol més: el suyo
// quiere más, not el suyo vuelo).
bool AfterAPossessivePronoun() {
  return !host::LineEndAfter(-2) && In(kPossessivePronouns, host::LCase(zungl.paldic(-1))) &&
         In(kArticlesOfAPossessive, host::LCase(zungl.paldic(-2)));
}

// --- The table ---

// One row per code of `Regla`; each reads the columns its procedure takes.
struct DoubtfulRule {
  std::string_view code;
  bool (*rule)(const host::Row& row);
};
constexpr DoubtfulRule kDoubtfulRules[] = {
    {"1", [](const host::Row& r) { return TriRePalDu1(Alt(r, "Alt1"), Alt(r, "Alt2")); }},
    {"10",
     [](const host::Row& r) {
       return TriRePalDu10(Alt(r, "Alt1"), Alt(r, "Alt2"), Optional(r, "Alt3"), Optional(r, "Alt4"));
     }},
    {"1a", [](const host::Row& r) { return TriRePalDu1a(Alt(r, "Alt1"), Alt(r, "Alt2"), Flag(r)); }},
    {"1b", [](const host::Row& r) { return TriRePalDu1b(Alt(r, "Alt1"), Alt(r, "Alt2"), Flag(r)); }},
    {"1c", [](const host::Row& r) { return TriRePalDu1c(Alt(r, "Alt1"), Alt(r, "Alt2"), Flag(r)); }},
    {"1d", [](const host::Row& r) { return TriRePalDu1d(Alt(r, "Alt1"), Alt(r, "Alt2"), Flag(r)); }},
    {"2", [](const host::Row& r) { return TriRePalDu2(Alt(r, "Alt1"), Alt(r, "Alt2")); }},
    {"3a", [](const host::Row& r) { return TriRePalDu3a(Alt(r, "Alt1"), Alt(r, "Alt2"), Flag(r)); }},
    {"3b", [](const host::Row& r) { return TriRePalDu3b(Alt(r, "Alt1"), Alt(r, "Alt2"), Flag(r)); }},
    {"3c", [](const host::Row& r) { return TriRePalDu3c(Alt(r, "Alt1"), Alt(r, "Alt2"), Flag(r)); }},
    {"3d", [](const host::Row& r) { return TriRePalDu3d(Alt(r, "Alt1"), Alt(r, "Alt2"), Flag(r)); }},
    {"4", [](const host::Row& r) { return TriRePalDu4(Alt(r, "Alt1"), Alt(r, "Alt2")); }},
    {"5", [](const host::Row& r) { return TriRePalDu5(Alt(r, "Alt1"), Alt(r, "Alt2")); }},
    {"7", [](const host::Row& r) { return TriRePalDu7(Alt(r, "Alt1"), Alt(r, "Alt2"), Alt(r, "Alt3")); }},
};
static_assert(std::ranges::is_sorted(kDoubtfulRules, {}, &DoubtfulRule::code));

// The code of the rule that tells a name from the common word it spells.
constexpr std::string_view kNameOrWord = "2";

}  // namespace

bool TriRePalDu() {
  // A verb with its pronouns attached (feu-ho, posa'l) is dictionary
  // translation's: a rendering written over it would lose them.
  const std::string& written = zungl.paltext(0);
  if (written.find('-') != std::string::npos || written.find('\'') != std::string::npos) return NO;
  // An acronym or a placeholder in capitals is its own word (eof CAR: eof
  // CAR), which dictionary translation writes.
  if (FiledInCapitals(written)) return NO;
  const zungen::KeptRSet kept("TriRePalDu", zungl.bd_padubt_PaClau);
  zungen::RSet& entry = *kept;
  const std::string key = zungl.paldic(0);  // a copy: the procedure rewrites the window
  if (!SeekEntry(entry, key)) return NO;
  // So is a name inside a sentence (Vaig visitar Porto: Oporto, not llevo),
  // but where the rule is the one that tells a name from a common word.
  if (entry.f.At("Regla").TextOr() != kNameOrWord && NameInsideSentence()) return NO;
  // Opening a clause of a sentence that is no question, a second person
  // plural that is also the imperative gives a command (Feu una còpia: Haced
  // una copia) or, after "no", forbids (No feu res: No hagáis nada), and
  // after a "que" that asks for the subjunctive it is one (Es recomana que
  // feu una còpia: que hagáis), which dictionary translation's verb readings
  // write.  A noun before an adjective of its gender and number opens a
  // label, no command (Correu electrònic: Correo electrónico).
  // After ser or estar a participle that is also a noun is the participle
  // (sigui passada: sea pasada), which the verb readings write too; and so
  // is a present of any person after such a "que", which they read as the
  // subjunctive (Cal que ho fem avui: Es necesario que lo hagamos hoy, not
  // the noun fem; the Valencian Vull que ajudes: Quiero que ayudes, not
  // ayudas).  So is a
  // verb form after an article it does not agree with, which is its object
  // pronoun (si la veus: si la ves, not the voces), or with a possessive
  // after that article (el nostre costa més: el nuestro cuesta más, not
  // the costa), and a past subjunctive
  // after que or si (que no ho fes: que no lo hiciera, not the noun fes),
  // and an indicative right after si (si veus: si ves), and a command of tu
  // before its object among other such commands (Fregeix-les. Posa l'oli:
  // Pon el aceite, not the noun posa), and one that opens the sentence
  // before fora and its object (Posa fora les cadires: Pon fuera).  So,
  // after "no", is the subjunctive of tu that forbids, a noun's form too (No
  // tardes: No tardes, not the noun tardes).  So is the Valencian first
  // person of a verb of doubt that opens its clause before que and a
  // subjunctive (Dubte que ho sàpiguen: Dudo que lo sepan, not Duda), and a
  // present after quan (Quan dubte, pregunte: Cuando dudo, not duda), and
  // a plural noun's present after que before its object (sé que portes pa:
  // sé que llevas pan, not puertas), and the courteous command after an
  // opening no before what tells the reader is spoken to (No dubte a
  // preguntar: No dude en preguntar, not No duda).
  if (((GivesCommand() || Forbids() || SubjunctiveAfterQue()) && ReadsAsPluralImperative(key) &&
       !NounBeforeItsAdjective()) ||
      (Forbids() && ReadsAsSubjunctiveOfTu(key)) ||
      PresentAfterAskingQue(key) || ParticipleAfterCopula() || ParticipleAfterItsNoun() ||
      PronounBeforeVerb(zungen::PalabraOri(-1), 0) || VerbAfterArticleAndPossessive() ||
      PastSubjunctiveAfterQueOrSi() || IndicativeAfterSi() ||
      CommandOfTuBeforeItsObject(key) || SerAfterWhere(key) || SendsOut() || DoubtOpeningBeforeSubjunctive(key) ||
      PresentAfterQuan() || PresentAfterQueBeforeItsObject() || CourtesyForbiddingAfterNo()) {
    TradMeci(host::VBMissingArgument, true);
    return SI;
  }
  const host::Row row = entry.f;
  const std::string_view code = row.At("Regla").TextOr();
  const auto it = std::ranges::lower_bound(kDoubtfulRules, code, {}, &DoubtfulRule::code);
  if (it == std::end(kDoubtfulRules) || it->code != code) return NO;
  return it->rule(row);
}

bool TriRePalDuVb(std::string_view /*inf*/, std::string_view /*per*/) { return NO; }

namespace {

// The participle of a row (format: formato, formado) before "per" and the
// determiner or figure that opens its agent is the passive's (el jurat, format per tres fotògrafs: formado por
// tres fotógrafos); per before a noun alone is no agent's (el format per
// defecte: el formato por defecto).
bool ParticipleBeforeItsAgent() {
  if (!host::EqualIgnoringCase(zungl.paldic(1), "per")) return false;
  // After its determiner the word is the noun (canvia el format per un
  // altre: cambia el formato por otro).
  if (zuntrad::doubtful::IsDeterminer(zuntrad::TrPartVal(zungl.paldic(-1), 0).part)) return false;
  return zuntrad::doubtful::IsDeterminer(zuntrad::TrPart(zungl.paldic(2), 0).part) ||
         host::IsNumeric(zungl.paltext(2));
}

}  // namespace

bool TriRePalDu1(std::string_view alt1, std::string_view alt2) {
  // A participle whose verb has a rule of its own that reads the words
  // after it writes through that rule (una feina lligada al turisme: un
  // trabajo ligado al turismo, where the row gives atada); a gerund is
  // left to the row (calent: caliente, not caldre's haciendo falta).
  if (SpanishVerb(zungl.paldic(0)).participle() && VerbRuleReading()) return SI;
  // The copula stands before an adverb of degree too (és molt moll: es muy
  // blando), which no noun follows.
  const std::string& before = In(kDegree, zungl.paldic(-1)) ? zungl.paldic(-2) : zungl.paldic(-1);
  return Write(!alt2.empty() && (VerbOf(before, kAuxiliaries) || ParticipleBeforeItsAgent()) ? alt2 : alt1);
}

namespace {

// Codes 1a to 1d, noun or verb: the words around that tell one reading,
// then the two-way rule of the code's article.
bool NounOrVerbRow(const NounOrVerbCode& code, std::string_view alt1, std::string_view alt2, bool AltCanviar) {
  if (FeminineNounOfAnotherLemma(alt1)) return NO;
  if (FeminineObjectOfACommonVerb(alt1) || FaOfTimeAgo() || LetterAfterNoDeterminer() || ModalBeforeInfinitive(alt2) ||
      VerbBeforeItsClause() || ObjectPronounAfterNegation() || ObjectPronounOpensAQuestion() ||
      FiniteVerbAfterNegativeAdverb() || FirstPersonBeforeABareNoun() || SecondPersonAsks() || SecondPersonAfterQue() ||
      FarCommonerVerbBeforeAQuantity() || ThirdPersonAfterRelativeQue() || AfterAPossessivePronoun() ||
      PluralVerbAfterACount() || GerundAfterTheObject())
    return WriteVerb(alt2);
  if (ObjectOfTheVerbBefore(code.pronouns) || NounBeforeItsAdjective() || LastOfAListBeforeItsAdjective() ||
      MemberOfAListOfNouns() ||
      SecondPersonHeadsAHeading() ||
      AdjectiveAfterItsNoun(alt2) || (GradingAdjectiveAfterADeterminer() && !CommonVerbAfterAWholeOrdinal()) ||
      AfterAHalf() ||
      AfterAnOpeningPossessive() || FiniteAfterCopula(zungl.paldic(0)) || NounAfterTener() ||
      NounAfterAnOpeningOrdinal())
    return Write(alt1);
  if (VerbOfTheSubjectBefore()) return WriteVerb(alt2);
  return NounOrVerb(kSpanish, code, alt1, alt2, AltCanviar);
}

}  // namespace

bool TriRePalDu1a(std::string_view alt1, std::string_view alt2, bool AltCanviar) {
  return NounOrVerbRow(k1a, alt1, alt2, AltCanviar);
}
bool TriRePalDu1b(std::string_view alt1, std::string_view alt2, bool AltCanviar) {
  return NounOrVerbRow(k1b, alt1, alt2, AltCanviar);
}
bool TriRePalDu1c(std::string_view alt1, std::string_view alt2, bool AltCanviar) {
  return NounOrVerbRow(k1c, alt1, alt2, AltCanviar);
}
bool TriRePalDu1d(std::string_view alt1, std::string_view alt2, bool AltCanviar) {
  return NounOrVerbRow(k1d, alt1, alt2, AltCanviar);
}

bool TriRePalDu2(std::string_view alt1, std::string_view alt2) {
  if (!CapitalTellsNothing()) return Write(CapitalInitial() ? alt1 : alt2);
  // The user's answer is written as given, not in the word's letter case.
  zuncorr::ModiPalabra(AskProperOrCommon(alt1, alt2, "nom propi", "nom comú"), host::MODO_MODIFICAR);
  return SI;
}

namespace {

// The Spanish pronouns that an adjective after them qualifies, no gerund:
// those that stand for a noun en left out, where a determiner before its
// noun is cut (un, algún, ningún: en vull un d'interessant: quiero uno
// interesante; no n'hi ha cap de sorprenent: no hay ninguno sorprendente),
// and algo and nada (alguna cosa d'interessant: algo interesante), de
// between or not (res d'interessant: nada de interesante).
constexpr std::string_view kPronounsOfAnAdjective[] = {"algo", "alguno", "nada", "ninguno", "uno"};
static_assert(std::ranges::is_sorted(kPronounsOfAnAdjective));

bool AfterPronounOfAnAdjective() {
  const std::string before = host::LCase(zungl.paldic(-1));
  return In(kPronounsOfAnAdjective, before) ||
         (before == "de" && In(kPronounsOfAnAdjective, host::LCase(zungl.paldic(-2))));
}

// The Spanish verbs of becoming in their pronominal form, and the
// reflexive pronouns that make it, after which the word is what one becomes:
// the adjective (es feia estret: se hacía estrecho; es va tornar estreta:
// se volvió estrecha), no participle.
constexpr std::string_view kVerbsOfBecoming[] = {"hacer", "poner", "volver"};
static_assert(std::ranges::is_sorted(kVerbsOfBecoming));
constexpr std::string_view kReflexivesOfBecoming[] = {"me", "nos", "os", "se", "te"};
static_assert(std::ranges::is_sorted(kReflexivesOfBecoming));

bool AfterBecoming() {
  if (host::LineEndAfter(-2) || !In(kReflexivesOfBecoming, host::LCase(zungl.paldic(-2)))) return false;
  const VerbReading verb = CatalanVerb(host::LCase(zungl.paldic(-1)));  // the target side's look-up: Spanish here
  return verb.verb && !host::IsNonFinitePerson(verb.code) && In(kVerbsOfBecoming, verb.infinitive);
}

// The Catalan form at the cursor is feminine by its ending (-a, -es) while
// the row's noun, `alt1`, is a masculine Spanish form in -o and its
// participle or adjective, `alt2`, a feminine one: the noun is another word
// of the other gender (gelades, the frosts, whose row reads helados, the ice
// creams), and the participle agrees (s'esperen gelades: se esperan
// heladas; una gelada forta: una helada fuerte).
bool NounOfTheOtherGender(std::string_view alt1, std::string_view alt2) {
  const std::string& word = zungl.paldic(0);
  if (!word.ends_with('a') && !word.ends_with("es")) return false;
  if (!alt2.ends_with('a') && !alt2.ends_with("as")) return false;
  if (!alt1.ends_with('o') && !alt1.ends_with("os")) return false;  // libres is of both genders
  const int flexio = zuntrad::TrPartVal(std::string(alt1), 0).flexio;
  return flexio == host::FLX_MSIN || flexio == host::FLX_MPLU;
}

}  // namespace

bool TriRePalDu3a(std::string_view alt1, std::string_view alt2, bool AltCanviar) {
  if (InfinitiveAfterModal() || NounOfTheOtherGender(alt1, alt2)) return Write(alt2);
  if (AfterPronounOfAnAdjective() || AfterBecoming()) return Write(alt1);
  // A row that proposes its gerund reading takes it where the word tells how
  // one went (va sortir de casa corrent: salió de casa corriendo); dolent
  // there is still the adjective (va tornar a casa dolent: malo).
  if (AltCanviar && MannerOfGoing(alt2)) return Write(alt2);
  return AdjectiveOrVerb(kSpanish, k3a, alt1, alt2, AltCanviar);
}
bool TriRePalDu3b(std::string_view alt1, std::string_view alt2, bool AltCanviar) {
  if (InfinitiveAfterModal() || NounOfTheOtherGender(alt1, alt2)) return Write(alt2);
  if (AfterPronounOfAnAdjective() || AfterBecoming()) return Write(alt1);
  return AdjectiveOrVerb(kSpanish, k3b, alt1, alt2, AltCanviar);
}
bool TriRePalDu3c(std::string_view alt1, std::string_view alt2, bool AltCanviar) {
  if (InfinitiveAfterModal() || NounOfTheOtherGender(alt1, alt2)) return Write(alt2);
  if (AfterPronounOfAnAdjective() || AfterBecoming()) return Write(alt1);
  return AdjectiveOrVerb(kSpanish, k3c, alt1, alt2, AltCanviar);
}
bool TriRePalDu3d(std::string_view alt1, std::string_view alt2, bool AltCanviar) {
  if (InfinitiveAfterModal() || NounOfTheOtherGender(alt1, alt2)) return Write(alt2);
  if (AfterPronounOfAnAdjective() || AfterBecoming()) return Write(alt1);
  return AdjectiveOrVerb(kSpanish, k3d, alt1, alt2, AltCanviar);
}

namespace {

// The noun before the cursor has another gender or number than the
// adjective or participle at it spells with its ending (galetes plegats;
// not papers plegats, una idea vaga): -a and -es feminine, -s plural.
bool NounBeforeDisagrees() {
  const int noun = zuntrad::TrPart(host::LCase(zungen::PalabraOri(-1)), 0).flexio;
  if (noun == host::FLX_NO) return false;
  const bool noun_feminine = noun == host::FLX_FSIN || noun == host::FLX_FPLU || noun == host::FLX_FPLUALT;
  const bool noun_plural = noun >= host::FLX_MPLU;
  const std::string& word = zungl.paldic(0);
  const bool plural = word.ends_with('s');
  const bool feminine = word.ends_with('a') || word.ends_with("es");
  return noun_feminine != feminine || noun_plural != plural;
}

}  // namespace

bool TriRePalDu4(std::string_view alt1, std::string_view alt2) {
  // A word on the line before is no noun of its: a line of its own opens
  // with the noun (fi de fitxer inesperada: fin de fichero inesperado).
  if (host::LineEndAfter(-1)) return Write(alt2);
  // An adverb of degree grades the adjective (un fil molt fi: muy fino),
  // and so does un poco (és una mica vaga: es un poco vaga).
  if (In(kDegree, zungl.paldic(-1))) return Write(alt1);
  if (host::LowersTo(zungl.paldic(-1), "poco") && host::LowersTo(zungl.paldic(-2), "un")) return Write(alt1);
  // A noun of another gender or number is no noun of its (vam cuinar
  // galetes plegats: cocinamos galletas juntos).
  return Write(Masked(ClassBefore(), host::PART_SUBS) && !NounBeforeDisagrees() ? alt1 : alt2);
}

namespace {

// The words of rule 5 whose second reading is a conjunction, which opens a
// clause: one that closes its clause is the first reading, after a verb too
// (ens ho venen car: nos lo venden caro).
constexpr std::string_view kConjunctionsOfRule5[] = {"car"};
static_assert(std::ranges::is_sorted(kConjunctionsOfRule5));

// The Catalan conjunctions before which such a word after its verb is the
// first reading too: no clause opens with the conjunction and another one
// (ho va pagar car i ho sap: lo pagó caro y lo sabe; ens surt car perquè és
// lluny: nos sale caro porque está lejos).
constexpr std::string_view kAfterTheFirstReading[] = {"i", "ni", "o", "perquè", "però"};
static_assert(std::ranges::is_sorted(kAfterTheFirstReading));

// The Catalan verbs of a price, after which car says how dear a thing is
// sold, bought or paid, whatever follows (va vendre car el pa: vendió caro
// el pan; ven car el pa: vende caro el pan).
constexpr std::string_view kVerbsOfAPrice[] = {"cobrar", "comprar", "costar", "pagar", "sortir", "valer", "vendre"};
static_assert(std::ranges::is_sorted(kVerbsOfAPrice));

bool ConjunctionClosingItsClause() {
  if (!In(kConjunctionsOfRule5, host::LCase(zungl.paldic(0)))) return false;
  // The source side's look-up, Catalan here, of the words as written; a
  // finite verb after car is its clause's (surto car tinc pressa).
  if (In(kVerbsOfAPrice, SpanishVerb(host::LCase(zungen::PalabraOri(-1))).infinitive)) {
    const VerbReading after = SpanishVerb(host::LCase(zungen::PalabraOri(1)));
    if (!after.verb || host::IsNonFinitePerson(after.code)) return true;
  }
  const std::string& next = zungl.paltext(1);
  if (!In(kClauseMarks, zungl.paltext(-1)) && In(kAfterTheFirstReading, host::LCase(next))) return true;
  return next.empty() || host::LineEndAfter(0) || In(kClauseMarks, next) || next == "!" || next == "?";
}

}  // namespace

bool TriRePalDu5(std::string_view alt1, std::string_view alt2) {
  const VerbReading verb_before = CatalanVerb(zungl.paldic(-1));
  const std::string& before = zungl.paltext(-1);
  // A noun after its determiner is no verb, whatever it spells (una idea
  // molt vaga: una idea muy vaga, not idear's idea).
  const bool second = ((verb_before.verb && verb_before.infinitive != "ser" && !NounAfterDeterminer(-1)) ||
                       In(kClauseMarks, before) ||
                       before.empty()) &&
                      !ConjunctionClosingItsClause();
  return Write(second ? alt2 : alt1);
}

bool TriRePalDu5a(std::string_view alt1, std::string_view /*alt2*/) { return Write(alt1); }
bool TriRePalDu5b(std::string_view /*alt1*/, std::string_view alt2) { return Write(alt2); }
bool TriRePalDu99(std::string_view alt1) { return Write(alt1); }

bool TriRePalDu7(std::string_view alt1, std::string_view alt2, std::string_view alt3) {
  return ThreeWay(kSpanish, kPronouns7, alt1, alt2, alt3);
}

bool TriRePalDu10(std::string_view alt1, std::string_view alt2, std::optional<std::string_view> alt3,
                  std::optional<std::string_view> alt4) {
  return Write(AskVerbReadings({alt1, alt2, alt3, alt4}, "del verb"));
}

bool VerbFarCommonerThanItsNoun(std::string_view form) { return In(kVerbFarCommoner, form); }

}  // namespace zuntradi
