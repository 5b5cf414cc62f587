// Rules on el, els and the enclitic -los: Catalan writes the article and
// the object pronouns alike, Spanish tells them apart (el / le, lo; los /
// les).
#include <algorithm>
#include <string>
#include <string_view>

#include "host/constants.h"
#include "host/document.h"
#include "host/text.h"
#include "host/vbfunctions.h"
#include "host/zungl.h"
#include "zuncorr/letter_case.h"
#include "zuncorr/rule_words.h"
#include "zuncorr/window.h"
#include "zungen/cursor.h"
#include "zungen/frame.h"
#include "zungen/rset.h"
#include "zungen/rule_tables.h"
#include "zuntrad/doubtful_steps.h"
#include "zuntrad/lookups_class.h"
#include "zuntrad/verb_types.h"
#include "zuntradi/homograph_readings.h"
#include "zuntradi/rule_context.h"
#include "zuntradi/rules.h"
#include "zuntradi/rules_senses.h"

namespace zuntradi {
namespace {

// A word that holds only punctuation of these, or the empty word past the
// end of the text, ends a search for a noun.
constexpr std::string_view kStops = ".,;:!?";
constexpr std::string_view kAdverbEnding = "ment";
// A word of these alone ends a sentence or a clause that a new one follows.
constexpr std::string_view kSentenceEnds = ".;:!?";
// The words after which "el que" says what: si el que voleu, tot el que
// cal, m'és igual el que pensin, segons el que diu la llei (a preposition of
// its own, which no noun it could stand for comes before), and the adverbs
// of the day, which stand for no noun either (no deixis per demà el que pots
// fer avui: para mañana lo que puedes hacer).
constexpr std::string_view kBeforeNeuter[] = {"ahir", "avui", "demà", "igual", "segons", "si", "tot"};
static_assert(std::ranges::is_sorted(kBeforeNeuter));
constexpr std::string_view kSame = "mateix";
// The verbs whose person is always the indirect object, which take no
// object of their own (els agrada llegir: les gusta leer; els sembla bé:
// les parece bien).
constexpr std::string_view kPersonIsIndirect[] = {"agradar", "bastar",   "caldre",    "convenir", "costar",
                                                  "desagradar", "doldre", "encantar", "estranyar", "faltar",
                                                  "importar", "interessar", "mancar", "plaure", "semblar",
                                                  "sobrar"};
static_assert(std::ranges::is_sorted(kPersonIsIndirect));
// The verbs whose person Spanish makes the indirect object beside what is
// asked or given: the question, the smile, the favour begged (els va
// preguntar: les preguntó; els somriu: les sonríe; els preguem que
// disculpin: les rogamos que disculpen).
constexpr std::string_view kPersonIsAsked[] = {"pregar", "preguntar", "somriure", "suplicar"};
static_assert(std::ranges::is_sorted(kPersonIsAsked));
// The verbs whose person Spanish makes the indirect object where the
// sentence names no plural thing before els that could be what is answered
// or written (escriviu-nos un correu i els contestarem: les contestaremos;
// però els correus, els contestarem: los contestaremos).
constexpr std::string_view kPersonIsAnswered[] = {"contestar", "escriure", "respondre"};
static_assert(std::ranges::is_sorted(kPersonIsAnswered));
// The words after such a verb that count the things els stands for.
constexpr std::string_view kAllOfThem[] = {"totes", "tots"};
static_assert(std::ranges::is_sorted(kAllOfThem));
// How far back, in words, a plural thing that els stands for is looked for.
constexpr long kAnsweredReach = 12;
// The weak pronouns that spell a plural noun too (ens, beings), which the
// search passes over (ens escriuen i els contestem: les contestamos).
constexpr std::string_view kPronounsAlsoNouns[] = {"ens"};
static_assert(std::ranges::is_sorted(kPronounsAlsoNouns));
// The verbs that take no object either, but lead an a and an infinitive
// whose object the pronoun then is (els va arribar la notícia: les llegó; no
// els arribo a entendre: no los llego a entender).
constexpr std::string_view kNoObjectBeforeInfinitive[] = {"arribar", "correspondre", "pertànyer"};
static_assert(std::ranges::is_sorted(kNoObjectBeforeInfinitive));
// passar says what happens to the person in the third person, but what is
// handed over or who is fetched in the others and before a or per (què els
// passa?: qué les pasa; els passo a buscar: los paso a buscar; els va passar
// per alt: los pasó por alto).
constexpr std::string_view kHappen = "passar";
// anar before a word of how things go says how they go for the person, the
// indirect object (els va bé: les va bien; els exàmens els van anar molt
// bé: les fueron muy bien), past a word of degree; elsewhere anar is the
// auxiliary of the past or leads the infinitive whose object els is.
constexpr std::string_view kGo = "anar";
constexpr std::string_view kHowThingsGo[] = {"bé", "malament", "millor", "pitjor"};
static_assert(std::ranges::is_sorted(kHowThingsGo));
constexpr std::string_view kDegreeOfHow[] = {"bastant", "força", "molt", "prou", "tan"};
static_assert(std::ranges::is_sorted(kDegreeOfHow));
constexpr std::string_view kImperativeOfTu = "IMP2";

// The words that open the clause a verb of saying or giving has for its
// object (els he dit que vinguin; els explicaré com es fa; els explicarà
// quins animals hi viuen); in byte order of the code page (què last).
constexpr std::string_view kClauseOpeners[] = {"com",  "on",   "quan",  "quant", "quanta", "quantes", "quants", "que",
                                               "qui",  "quin", "quina", "quines", "quins", "què",     "si"};
static_assert(std::ranges::is_sorted(kClauseOpeners));

// The adjectives that date a noun of time (la setmana passada, l'any
// vinent).
constexpr std::string_view kDatingAdjectives[] = {"anterior", "passada", "passades", "passat",
                                                  "passats",  "següent", "vinent",   "vinents"};
static_assert(std::ranges::is_sorted(kDatingAdjectives));

// The verbs that with a or de and an infinitive make one verb phrase with
// it, whose weak pronouns are the infinitive's (els torno a tirar aigua,
// tornar-los a tirar aigua: les vuelvo a echar agua; els acabo de donar el
// llibre: les acabo de dar el libro).  Not a verb whose own object the
// person is (els vaig obligar a menjar verdura: los obligué).
constexpr std::string_view kPhraseAuxiliaries[] = {"acabar", "començar", "deixar", "tornar"};
static_assert(std::ranges::is_sorted(kPhraseAuxiliaries));

// The Catalan words `k` and `k` + 1 places from the cursor are the a or de
// and the infinitive that the form `auxiliary`, one of those verbs, takes.
bool LinksInfinitive(const std::string& auxiliary, long k) {
  const std::string link = host::LCase(zungen::PalabraEnLista(k));
  if (link != "a" && link != "de") return false;
  if (!host::InList(CatalanVerb(host::LCase(auxiliary)).infinitive, kPhraseAuxiliaries)) return false;
  return CatalanVerb(host::LCase(zungen::PalabraEnLista(k + 1))).persona == host::VB_INF;
}

// The quotes that only open a quotation, in byte order: a straight quote
// may as well close one.
constexpr std::string_view kOpeningQuotes[] = {"“", "«"};
static_assert(std::ranges::is_sorted(kOpeningQuotes));

bool IsStop(const std::string& word) { return word.empty() || zungen::InStr(kStops, word) > 0; }

// Words that may stand between a verb and its object noun: articles and
// other determiners, adverbs.
bool PassedOver(int word_class, const std::string& word) {
  return word_class == host::PART_ART || word_class == host::PART_DET || word_class == host::PART_ADV ||
         word.ends_with(kAdverbEnding);
}

bool IsNoun(int word_class) { return word_class == host::PART_SUBS || word_class == host::PART_SUBSADJ; }

using host::SI;
using host::zungl;


// A word the dictionary holds in a class other than the verb's is no verb
// here; a word it does not hold may be one.
bool MayBeVerb(std::string_view pal) {
  const int part = CatalanClass(pal);
  return part == 0 || (part & 255) == host::PART_VERB;
}

// A finite form (no gerund) whose verb takes the object pronoun `option` of
// group 1 (VB_OP1: le, VB_OP0: lo).
bool TakesPronoun(std::string_view verb, int option) {
  return zuntrad::TrVerTipoVbCas(verb, 0, "", "", "GER", host::NO, host::VB_GR1_MASK, host::VB_GR1 * option,
                                 host::TIPOVB_NORMAL);
}

// The article agreeing with a noun's inflection.
std::string_view ArticleOf(int flexio) { return flexio == host::FLX_FSIN ? "la" : "el"; }

// The words that stand for a masculine thing or person as the subject of
// ser (aquest és el que vull: este es el que quiero), and the determiners
// that make the noun after them one (el llibre, aquest cotxe, el meu
// germà).
constexpr std::string_view kMasculineSubjects[] = {"aquell", "aquest", "ell"};
static_assert(std::ranges::is_sorted(kMasculineSubjects));
constexpr std::string_view kMasculineDeterminers[] = {"aquell", "aquest", "el", "meu", "nostre", "seu", "teu",
                                                      "un",     "vostre"};
static_assert(std::ranges::is_sorted(kMasculineDeterminers));

// The Catalan words before "el que" at the cursor are a form of ser, alone
// or after the auxiliary of the past, and before it a masculine subject: a
// demonstrative or ell standing alone, or a masculine singular noun after
// its determiner, or such a noun that opens its sentence with a relative
// clause after it that ends at ser.  "el que" is then the one that, said of
// that subject (el cotxe és el que vull: el coche es el que quiero; el
// llibre que has llegit és el que ha escrit ell: es el que ha escrito él);
// after això or a clause it stays the neuter (això és el que vull: eso es lo
// que quiero).
bool MasculineNounAt(long k) {
  const zuntrad::PartFlexio noun = zuntrad::TrPart(host::LCase(zungen::PalabraOri(k)), 0);
  if (!IsNoun(noun.part & 255) || noun.flexio != host::FLX_MSIN) return false;
  return std::ranges::binary_search(kMasculineDeterminers, std::string_view(host::LCase(zungen::PalabraOri(k - 1))));
}

// How far back from ser the relative after the subject is sought.
constexpr long kRelativeClauseReach = 6;

bool MasculineSubjectOfSer() {
  const std::string before = host::LCase(zungen::PalabraOri(-1));
  if (!host::InList(CatalanVerb(before).infinitive, kCatalanSer)) return false;
  long subject = -2;
  if (host::InListLowered(zungen::PalabraOri(-2), zuncorr::kPastAuxiliaries))
    --subject;
  const std::string word = host::LCase(zungen::PalabraOri(subject));
  if (std::ranges::binary_search(kMasculineSubjects, std::string_view(word))) return true;
  if (MasculineNounAt(subject)) return true;
  for (long k = subject; k > subject - kRelativeClauseReach; --k) {
    if (IsStop(zungen::PalabraOri(k)) || host::LineEndAfter(k - 1)) return false;
    if (!host::EqualIgnoringCase(zungen::PalabraOri(k), "que")) continue;
    // The determiner opens the sentence or its line.
    const long opening = k - 2;
    return MasculineNounAt(k - 1) && (host::LineEndAfter(opening - 1) || IsStop(zungen::PalabraOri(opening - 1)) ||
                                      zungen::InStr(kSentenceEnds, zungen::PalabraOri(opening - 1)) > 0);
  }
  return false;
}

// The persons of a verb whose subject is not the que before it: the
// speaker's and the listener's, of the singular and the plural.
constexpr std::string_view kPersonsBesideQue = "1245";

// After a preposition that opens its sentence or follows no noun, "el que"
// whose que is the object of a verb of the speaker or the listener after
// it stands for no noun said before: the thing (Amb el que sé ara: Con lo
// que sé ahora; no estic d'acord amb el que dius: con lo que dices), where
// after a noun it may be that noun's (el color amb el que es dibuixa).
bool ThingAfterPreposition(const std::string& before) {
  if ((CatalanClass(before) & 255) != host::PART_PREP || host::LineEndAfter(1)) return false;
  const std::string opening = zungen::PalabraOri(-2);
  const bool opens = host::LineEndAfter(-2) || IsStop(opening) || zungen::InStr(kSentenceEnds, opening) > 0;
  if (!opens && IsNoun(CatalanClass(host::LCase(opening)) & 255)) return false;
  const std::string persona = CatalanVerb(host::LCase(zungen::PalabraEnLista(2))).persona;
  if (persona.empty() || host::IsNonFinitePerson(persona) || persona.starts_with("IMP")) return false;
  return zungen::InStr(kPersonsBesideQue, persona.substr(persona.size() - 1)) > 0;
}

// "el que" at the cursor says "what" (lo que), not "the one that": it opens
// its line or sentence, or follows "si", "tot" or a verb, read in the Catalan it
// was translated from (El que cal: Lo que hace falta; tot el que hi ha:
// todo lo que hay; Mostra el que es fa: Muestra lo que se hace), but after
// ser said of a masculine subject (aquest és el que vull: este es el que
// quiero).  After a
// noun, a preposition or a comma it may stand for a noun said before (el
// color amb el que es dibuixa: con el que), and stays the article.  So "el
// mateix que" that opens its line or sentence says "the same thing" (El
// mateix que --format=posix: Lo mismo que --format=posix); further on it
// may be the same of a noun (és el mateix que l'anterior).
bool NeuterRelative() {
  const bool same = zungl.paldic(1) == kSame && host::EqualIgnoringCase(zungen::PalabraEnLista(2), "que");
  if (zungl.paldic(1) != "que" && !same) return false;
  const std::string before = host::LCase(zungen::PalabraOri(-1));
  if (host::LineEndAfter(-1) || zungl.paltext(-1).empty() || zungen::InStr(kSentenceEnds, zungl.paltext(-1)) > 0)
    return true;
  if (same) return false;
  if (std::ranges::binary_search(kBeforeNeuter, std::string_view(before))) return true;
  // So after the que of a verb of saying or thinking, which opens a clause
  // (diu que el que més li costa és dinar: dice que lo que más le cuesta;
  // crec que el que vull és dormir), not after the que of a comparison (és
  // millor que el que tenia: mejor que el que tenía).
  if (before == "que" && CatalanVerb(host::LCase(zungen::PalabraOri(-2))).verb) return true;
  // So after d'acord amb, a phrase of a preposition (d'acord amb el que
  // estableix l'article: de acuerdo con lo que establece).
  if (before == "amb" && host::EqualIgnoringCase(zungen::PalabraOri(-2), "d'acord")) return true;
  if (MasculineSubjectOfSer()) return false;
  // The verb may carry its weak pronouns, elided before it or attached
  // after it (t'explicarem el que hem decidit: te explicaremos lo que).
  const std::size_t elided = before.rfind('\'');
  const std::string verb = before.substr(elided == std::string::npos ? 0 : elided + 1);
  if (CatalanVerb(verb.substr(0, verb.find('-'))).verb) return true;
  // An adverb between the verb and "el que" (sapigueu exactament el que
  // feu: sepáis exactamente lo que hacéis; indica només el que es faria:
  // solo lo que).
  const bool adverb = AdverbBefore() || (CatalanClass(before) & 255) == host::PART_ADV;
  if (adverb && CatalanVerb(host::LCase(zungen::PalabraOri(-2))).verb) return true;
  return ThingAfterPreposition(before);
}

// The adjectives that after "el", alone or after més or menys, name what
// is so and no noun: Spanish writes the neuter lo (el més important és la
// salut: lo más importante es la salud; el millor de tot: lo mejor de
// todo).
constexpr std::string_view kNeuterAdjectives[] = {
    "absurd", "aconsellable", "adequat", "arriscat", "assenyat", "bo", "bonic", "complicat", "comú", "convenient",
    "curiós", "còmode", "difícil", "divertit", "dolent", "emocionant", "essencial", "estrany", "evident",
    "fonamental", "fàcil", "greu", "habitual", "ideal", "important", "imprescindible", "inquietant", "interessant",
    "just", "lògic", "meravellós", "millor", "natural", "necessari", "negatiu", "normal", "obvi", "perillós",
    "pitjor", "positiu", "preocupant", "probable", "prudent", "pràctic", "raonable", "recomanable", "ridícul",
    "segur", "sensat", "senzill", "sorprenent", "terrible", "trist", "típic", "urgent", "útil"};
static_assert(std::ranges::is_sorted(kNeuterAdjectives));
// The words after "de" that make the whole the adjective is said of (el
// millor de tot, el bo del cas, el pitjor de tot plegat).
constexpr std::string_view kNeuterWholes[] = {"cas", "tot"};
static_assert(std::ranges::is_sorted(kNeuterWholes));

// The conditional forms of ser that spell the present of seriar too, which
// the look-up gives first (el més senzill seria marxar).
constexpr std::string_view kSerAlsoSeriar[] = {"seria", "serien", "series"};
static_assert(std::ranges::is_sorted(kSerAlsoSeriar));

// The adverbs that may stand between the adjective and its verb.
constexpr std::string_view kAdverbsBeforeTheVerb[] = {"encara", "ja", "no", "sempre", "també"};
static_assert(std::ranges::is_sorted(kAdverbsBeforeTheVerb));

bool IsEstar(const std::string& word) { return CatalanVerb(host::LCase(word)).infinitive == "estar"; }

// The verbs of what comes or is still to come, said of a thing that
// happens (el pitjor ja ha passat: lo peor ya ha pasado; el millor encara
// ha d'arribar: lo mejor todavía ha de llegar).
constexpr std::string_view kHappening[] = {"arribar", "passar", "venir"};
static_assert(std::ranges::is_sorted(kHappening));

bool IsHappening(std::string_view word) {
  return host::InList(CatalanVerb(host::LCase(word)).infinitive, kHappening);
}

// The verb at `at` says that the thing happened or is still to come: a
// form of passar, alone or after va, or haver with the participle passat,
// or haver de with a verb of coming (el pitjor ja ha passat; el pitjor va
// passar; el millor ha d'arribar).  Arriving alone or done may be a
// person's (el millor ha arribat primer), and is left out.
bool HappeningAt(long at) {
  const std::string verb = host::LCase(zungen::PalabraEnLista(at));
  if (CatalanVerb(verb).infinitive == "passar") return true;
  if (host::LineEndAfter(at)) return false;
  const std::string next = host::LCase(zungen::PalabraEnLista(at + 1));
  if (verb == "va" || verb == "van") return CatalanVerb(next).infinitive == "passar";
  if (CatalanVerb(verb).infinitive != "haver") return false;
  if (next == "passat") return true;
  if (next.starts_with("d'")) return IsHappening(next.substr(2));
  return next == "de" && !host::LineEndAfter(at + 1) && IsHappening(zungen::PalabraEnLista(at + 2));
}

bool IsSer(const std::string& word) {
  const std::string lower = host::LCase(word);
  return host::InList(lower, kSerAlsoSeriar) || host::InList(CatalanVerb(lower).infinitive, kCatalanSer);
}

// "el" at the cursor opens such an adjective, and what follows the
// adjective makes it the thing said of: a form of ser (el curiós és que:
// lo curioso es que; el pitjor va ser la pluja), a relative que (el millor
// que pots fer), the whole (el millor de tot) or, after a form of ser, the
// end of the clause (això és el més difícil).  A person is said so by an
// adjective of a person (el més alt va guanyar), which the list leaves out;
// millor and pitjor at the end of the clause may be a person's (ell és el
// millor), and stay the article there.
bool NeuterAdjective() {
  long at = 1;
  const std::string first = host::LCase(zungl.paltext(1));
  if (first == "més" || first == "menys") ++at;
  const std::string adjective = host::LCase(zungen::PalabraEnLista(at));
  if (!host::InList(adjective, kNeuterAdjectives) || host::LineEndAfter(at - 1)) return false;
  std::string after = host::LineEndAfter(at) ? "" : host::LCase(zungen::PalabraEnLista(at + 1));
  // An adverb may stand before the verb (el millor encara està per arribar;
  // el més important no és guanyar).
  if (host::InList(after, kAdverbsBeforeTheVerb) && !host::LineEndAfter(at + 1)) {
    ++at;
    after = host::LCase(zungen::PalabraEnLista(at + 1));
  }
  // estar per says what is still to come (el millor està per arribar: lo
  // mejor está por llegar); estar alone may say how a person is.
  if (IsEstar(after) && !host::LineEndAfter(at + 1) && host::LowersTo(zungen::PalabraEnLista(at + 2), "per"))
    return true;
  if (IsSer(after) || after == "que") return true;
  if (!after.empty() && HappeningAt(at + 1)) return true;
  if (after == "va") return IsSer(zungen::Palabra(at + 2));
  if (after == "de" || after == "del") return host::InListLowered(zungen::PalabraEnLista(at + 2), kNeuterWholes);
  if (!IsStop(after) || adjective == "millor" || adjective == "pitjor") return false;
  return IsSer(zungen::PalabraOri(-1));
}

// The word after "el mateix", in small letters, is a conjunction, a
// preposition, an adverb, a pronoun or a verb form, with no reading of a
// noun or an adjective: no noun follows the article there.
constexpr int kNoNounPhrase[] = {host::PART_ADV,  host::PART_PREP,    host::PART_VERB,
                                 host::PART_PRON, host::PART_PRFEBLE, host::PART_CONJ};
bool NoNounAfterSame(const std::string& word) {
  if (word.empty() || word != host::LCase(word) || HasNounReading(word) || HasAdjectiveReading(word)) return false;
  return std::ranges::find(kNoNounPhrase, CatalanClass(word) & 255) != std::end(kNoNounPhrase) ||
         CatalanVerb(word).verb;
}

// The ordinals, and únic, that after "el" and before a relative que name
// the thing done, said or seen first, last or alone when the clause is of
// such a verb (el primer que fa és obrir la nevera: lo primero que hace es
// abrir la nevera; l'últim que vaig veure: lo último que vi; l'únic que vull
// és dormir: lo único que quiero); with another verb they name the person
// (el primer que arriba guanya: el primero que llega).
constexpr std::string_view kNeuterOrdinals[] = {"darrer", "primer", "últim", "únic"};
static_assert(std::ranges::is_sorted(kNeuterOrdinals));
// The Catalan verbs of such a relative clause, what one does, says, sees,
// thinks, needs or wants, and what one likes or minds.
constexpr std::string_view kVerbsOfTheThingDone[] = {"agradar", "caldre",   "dir",       "fer",    "importar",
                                                     "molestar", "necessitar", "notar",  "pensar", "preocupar",
                                                     "recordar", "sentir",   "veure",     "voler"};
static_assert(std::ranges::is_sorted(kVerbsOfTheThingDone));
constexpr std::string_view kVoler = "voler";
// The weak pronouns of a direct object: with one the relative que is the
// subject, a person (és el primer que ho fa bé: es el primero que lo hace).
constexpr std::string_view kDirectObjectPronouns[] = {"el", "els", "ho", "la", "les"};
static_assert(std::ranges::is_sorted(kDirectObjectPronouns));
constexpr std::string_view kElidedObject = "l'";
// How many words of the relative clause are looked at for its verb (que em
// va haver de dir).
constexpr long kOrdinalsClauseReach = 5;

}  // namespace

bool NeuterOrdinalBefore(std::string_view ordinal, long que_at) {
  if (!host::InListLowered(ordinal, kNeuterOrdinals) || host::LineEndAfter(que_at - 1)) return false;
  if (!host::LowersTo(zungen::PalabraEnLista(que_at), "que")) return false;
  for (long k = que_at + 1; k <= que_at + kOrdinalsClauseReach && !host::LineEndAfter(k - 1); ++k) {
    const std::string word = host::LCase(zungen::PalabraEnLista(k));
    if (IsStop(word) || host::InList(word, kDirectObjectPronouns) || word.starts_with(kElidedObject)) return false;
    // Another weak pronoun elided against the verb (el primer que m'agrada).
    const std::string verb = word.size() > 2 && word[1] == '\'' ? word.substr(2) : word;
    const VerbReading reading = CatalanVerb(verb);
    // What one wants is the thing when another person wants it (l'únic que
    // vull); the one who wants may be the person (el primer que vol parlar).
    if (reading.infinitive == kVoler)
      return !reading.persona.empty() && reading.persona.back() != '3' && reading.persona.back() != '6';
    if (host::InList(reading.infinitive, kVerbsOfTheThingDone)) return true;
  }
  return false;
}

namespace {

// The Catalan neuter demonstratives, a thing and no person (això és el
// primer: esto es lo primero).
constexpr std::string_view kNeuterDemonstratives[] = {"això", "allò", "açò"};
static_assert(std::ranges::is_sorted(kNeuterDemonstratives));
// How many words back from ser its subject's noun is looked for, over the
// auxiliary va and an adverb (la salut no va ser mai el primer).
constexpr long kSubjectOfSerReach = 4;

// The subject of ser at `k` places from the cursor is a neuter
// demonstrative, or a noun after its determiner with no masculine singular
// reading: "el" of another gender or number than its subject names no
// person nor thing of it.
bool NoMasculineSubjectAt(long k) {
  const std::string word = host::LCase(zungen::PalabraOri(k));
  if (host::InList(word, kNeuterDemonstratives)) return true;
  if (host::LineEndAfter(k - 1) || !IsDeterminer(zuntrad::TrPart(host::LCase(zungen::PalabraOri(k - 1)), 0).part))
    return false;
  if (HasNounReadingIn(word, host::FLX_MSIN)) return false;
  return HasNounReadingIn(word, host::FLX_FSIN) || HasNounReadingIn(word, host::FLX_FPLU) ||
         HasNounReadingIn(word, host::FLX_MPLU);
}

// "el" and an ordinal at the end of the clause after ser whose subject is
// no masculine singular is the thing that comes first or last (la salut és
// el primer: la salud es lo primero; els estudis eren el primer: lo
// primero); after a masculine one it may be a person (en Joan és el primer).
bool NeuterOrdinalAfterSer() {
  if (!host::InListLowered(zungl.paltext(1), kNeuterOrdinals) || host::LineEndAfter(-1)) return false;
  // The clause ends there, or a phrase of for whom follows (la família és el
  // primer per a ella: lo primero para ella).
  const std::string after = host::LineEndAfter(1) ? "" : host::LCase(zungen::PalabraEnLista(2));
  if (!IsStop(after) && after != "per") return false;
  // An adverb of time may stand between ser and "el" (no va ser mai el primer).
  const long ser = host::EqualIgnoringCase(zungen::PalabraOri(-1), "mai") && !host::LineEndAfter(-2) ? -2 : -1;
  if (!IsSer(zungen::PalabraOri(ser))) return false;
  for (long k = ser - 1; k >= ser - kSubjectOfSerReach && !host::LineEndAfter(k); --k) {
    const std::string word = host::LCase(zungen::PalabraOri(k));
    if (word == "va" || word == "van" || host::InList(word, kAdverbsBeforeTheVerb)) continue;
    return NoMasculineSubjectAt(k);
  }
  return false;
}

bool NeuterOrdinal() {
  return !host::LineEndAfter(0) && (NeuterOrdinalBefore(zungl.paltext(1), 2) || NeuterOrdinalAfterSer());
}

// "el mateix" with no noun after it is the thing, neuter, before the end of
// the clause, a word that opens no noun phrase, or a que that no noun
// phrase follows (comprava el mateix: compraba lo mismo; em passa el
// mateix quan tinc pressa: me pasa lo mismo cuando; fa el mateix que ahir:
// hace lo mismo que ayer); with its noun after it, or compared with one,
// the article (el mateix dia: el mismo día; és el mateix que l'anterior: es
// el mismo que el anterior).
bool NeuterSame() {
  if (!host::EqualIgnoringCase(zungen::PalabraEnLista(1), "mateix") || host::LineEndAfter(0)) return false;
  const std::string after = host::LineEndAfter(1) ? "" : zungen::Palabra(2);
  if (after != "que") return IsStop(after) || NoNounAfterSame(after);
  if (host::LineEndAfter(2)) return false;
  const std::string compared = host::LCase(zungen::PalabraEnLista(3));
  const int word_class = CatalanClass(compared) & 255;
  return !compared.starts_with("l'") && word_class != host::PART_ART && word_class != host::PART_DET;
}

// The Catalan subject pronouns: a subject before "el" and a finite verb
// after it make it the object pronoun (ell el parla: él lo habla; Joan el
// parla: Joan lo habla).
constexpr const auto& kSubjectPronouns = kCatalanSubjectPronouns;

// The word `k` places from the cursor is a subject pronoun or a first name
// written with its capital.
bool SubjectAt(long k) {
  const std::string word = zungen::PalabraOri(k);
  if (host::InListLowered(word, kSubjectPronouns)) return true;
  return CapitalisedFirstName(word);
}

// The word before "el" is such a subject, or an adverb that stands before a
// weak pronoun (també, ja, no, sempre) comes between them (la Maria també
// el parla: María también lo habla).
bool SubjectBeforeEl() {
  if (SubjectAt(-1)) return true;
  return host::InListLowered(zungen::PalabraOri(-1), kBeforeAPronoun) &&
         SubjectAt(-2);
}

// The Catalan reflexive pronoun of the third person before a verb, whole
// and elided.
constexpr std::string_view kReflexives[] = {"es", "se"};
constexpr std::string_view kElidedReflexive = "s'";

// The doubtful words' rules of a word that is a noun and a verb's form
// (vol: vuelo, quiere; pot: tarro, puede): 1a to 1d, by the article the
// noun takes.
constexpr std::string_view kNounOrVerbRule = "1";

// `word` has a doubtful word's row of a noun and a verb's form, which the
// source dictionary may hold as the verb's alone (vol, pot, regle).
bool NounOrVerbWord(const std::string& word) {
  zungen::RSet entry(zungl.bd_padubt_PaClau);
  if (!zuntrad::doubtful::SeekEntry(entry, word)) return false;
  const std::string code(entry("Regla").TextOr());  // a copy: the column value is a temporary
  return code.size() == 2 && code.starts_with(kNounOrVerbRule);
}

// The Catalan word `k` places from the cursor is the reflexive es, elided
// onto a finite verb or before one.
bool ReflexiveBeforeAFiniteVerbAt(long k) {
  const std::string word = host::LCase(zungen::PalabraEnLista(k));
  const std::string verb = word.starts_with(kElidedReflexive) ? word.substr(kElidedReflexive.size())
                           : host::InList(word, kReflexives)   ? host::LCase(zungen::PalabraEnLista(k + 1))
                                                               : std::string();
  const VerbReading reading = CatalanVerb(verb);
  return reading.verb && !host::IsNonFinitePerson(reading.persona);
}

// The word after "el" is a noun that also spells a verb's form, and the
// words around them make it the noun: after "el" a verb would take an
// infinitive or an object (el pot fer: lo puede hacer), where the noun
// is followed by its complement with de or cap a, a relative que, an
// adjective, a finite verb of its clause, with the reflexive es before it
// or not, a and a place name before such a verb, or the end of the clause
// (el vol de Barcelona surt: el vuelo; el vol a Palma surt: el vuelo a
// Palma sale; el pot de mel: el tarro; el regle és llarg: la regla).  A subject
// pronoun, a first name, the negation or an adverb before "el" keeps the
// pronoun (ja el vol: ya lo quiere; Joan el vol: Joan lo quiere).
// How many words after the noun its complement with a preposition may
// take before the predicate.
constexpr long kComplementReach = 4;
// The conjunctions that open a clause of their own after the complement.
constexpr std::string_view kJoiningConjunctions[] = {"i", "mentre", "o", "perquè"};
static_assert(std::ranges::is_sorted(kJoiningConjunctions));

// A preposition after the word after "el" opens its complement, or an
// adjective qualifies it, and a finite verb that spells no noun follows
// within the clause: that verb is the predicate of the noun, where a
// pronoun el would leave two finite verbs in one clause (el sou en brut és
// de dos mil euros: el sueldo en bruto es; el sou mínim ha pujat: el sueldo
// mínimo ha subido; but el veig en somnis: lo veo en sueños).
bool PredicateAfterComplement() {
  if (host::LineEndAfter(1)) return false;
  const std::string second = host::LCase(zungen::PalabraEnLista(2));
  if ((CatalanClass(second) & 255) != host::PART_PREP && !HasAdjectiveReading(second)) return false;
  for (long k = 3; k <= 2 + kComplementReach; ++k) {
    const std::string word = host::LCase(zungen::PalabraEnLista(k));
    if (IsStop(word) || host::LineEndAfter(k - 1) || host::InList(word, kJoiningConjunctions) ||
        std::ranges::binary_search(kClauseOpeners, std::string_view(word)))
      return false;
    const VerbReading verb = CatalanVerb(word);
    if (verb.verb && !host::IsNonFinitePerson(verb.persona) && !HasNounReading(word) && !HasAdjectiveReading(word))
      return true;
  }
  return false;
}

bool NounAfterEl(const std::string& next) {
  if (!HasNounReading(next) && !NounOrVerbWord(next)) return false;
  if (host::InListLowered(zungen::PalabraOri(-1), kBeforeAPronoun) ||
      SubjectBeforeEl())
    return false;
  const std::string after = host::LCase(zungen::PalabraEnLista(2));
  if (IsStop(after) || host::LineEndAfter(1)) {
    // At the end of its clause the noun follows what governs it (ha arribat
    // el vol: ha llegado el vuelo); at the start of a clause or after a
    // word that opens one, the pronoun (si el vol, que el prengui).
    const std::string before = host::LCase(zungen::PalabraOri(-1));
    return !before.empty() && !host::LineEndAfter(-1) && !IsStop(zungl.paltext(-1)) &&
           !std::ranges::binary_search(kClauseOpeners, std::string_view(before));
  }
  if (after == "de" || after == "del" || after == "dels" || after.starts_with("d'") || after == "que") return true;
  // cap a says where the noun goes (el vol cap a París: el vuelo hacia París).
  if (after == "cap" && host::EqualIgnoringCase(zungen::PalabraEnLista(3), "a")) return true;
  // The reflexive es, elided or whole, before a finite verb opens the
  // noun's predicate too, which a verb after the pronoun el never has (el
  // vol s'enlaira: el vuelo despega; el pot es va trencar: el bote se
  // rompió).
  if (ReflexiveBeforeAFiniteVerbAt(2)) return true;
  // a and a place name, where the noun goes, before a finite verb, its
  // predicate, or the reflexive and one: a pronoun el would leave two finite
  // verbs in one clause (el vol a Palma surt a les set: el vuelo a Palma
  // sale; but el vol a casa: lo quiere en casa).
  if (after == "a" && (zuntrad::TrPart(zungen::Palabra(3), 0).part & host::PART_TOP) == host::PART_TOP &&
      zuncorr::VerMayuscula(zungen::Palabra(3)) == host::TL_PRIMERAMAYUS) {
    const VerbReading predicate = CatalanVerb(host::LCase(zungen::PalabraEnLista(4)));
    if ((predicate.verb && !host::IsNonFinitePerson(predicate.persona)) || ReflexiveBeforeAFiniteVerbAt(4))
      return true;
  }
  if (PredicateAfterComplement()) return true;
  const VerbReading verb = CatalanVerb(after);
  if (verb.verb) return !host::IsNonFinitePerson(verb.persona) && !HasNounReading(after);
  // After a finite verb that opens its clause, "el" opens that verb's
  // object, as a pronoun el would leave two finite verbs side by side
  // (Agite el pot abans d'usar-lo: Agite el bote, not lo puede), also where
  // the verb spells a noun, which opens no clause without its article (Mira
  // el vol i pensa: Mira el vuelo, not lo quiere); further in the clause
  // the verb may end a clause of its own (quan arriba el mira bé).
  const std::string before = host::LCase(zungen::PalabraOri(-1));
  const bool opens = zungl.paltext(-2).empty() || IsStop(zungl.paltext(-2)) || host::LineEndAfter(-2);
  if (const VerbReading governing = CatalanVerb(before);
      opens && governing.verb && !host::IsNonFinitePerson(governing.persona))
    return true;
  return (CatalanClass(after) & 255) == host::PART_ADJ;
}

// The choice between the article and the object pronoun for "el" at the
// cursor.
std::string_view ElReading() {
  if (NeuterRelative() || NeuterAdjective() || NeuterSame() || NeuterOrdinal()) return "lo";
  const std::string& next = zungl.paldic(1);
  // So is a verb form that no noun reading makes the article's noun (el
  // veus: lo ves).
  // So is a finite form after a subject before "el", which the dictionary
  // may hold as a noun first (ell el parla: él lo habla, not la parla).
  const VerbReading next_verb = CatalanVerb(next);
  const bool after_subject = SubjectBeforeEl() && next_verb.verb && !host::IsNonFinitePerson(next_verb.persona);
  const bool may_be_verb = (MayBeVerb(next) && !NounAfterEl(next)) || PronounBeforeVerb("el", 1) || after_subject;
  if (may_be_verb) {
    const VerbReading verb = CatalanVerb(next);
    if (verb.verb) {
      if (verb.persona == "INF" || verb.persona == "PART1") return "el";  // el cantar, el fet
      if (verb.persona == "PART2") return "la";
    }
  }
  // After the auxiliary of the past the verb is the infinitive that
  // follows (el van veure: lo vieron), and so when that auxiliary is anar,
  // to go, before "a" and the infinitive of what one goes to do (el van a
  // veure: lo van a ver).
  const bool auxiliary = std::ranges::binary_search(zuncorr::kPastAuxiliaries, std::string_view(next));
  const std::string infinitive = host::LCase(zungen::PalabraEnLista(3));
  const bool goes_to = auxiliary && zungl.paldic(2) == "a" && CatalanVerb(infinitive).persona == "INF";
  const std::string& target = goes_to ? infinitive : auxiliary ? zungl.paldic(2) : next;
  if (may_be_verb && TakesPronoun(target, host::VB_OP1)) return "le";
  // A verb whose object is a thing as often as a person (el veig): "lo",
  // right for both.
  if (may_be_verb && (TakesPronoun(target, host::VB_OP0) || TakesPronoun(target, host::VB_OP2))) return "lo";
  // A finite form after its subject has el for its object whatever the
  // tables give its verb (ell el parla: él lo habla).
  if (after_subject && target == next) return "lo";
  const zuntrad::PartFlexio word = zuntrad::TrPart(target, 0);
  // A name after el written whole keeps it, whatever noun its small letters
  // spell (el València: el Valencia, the club, not valència).
  if (target == next && host::EqualIgnoringCase(zungl.paltext(0), "el") &&
      zuncorr::VerMayuscula(zungl.paltext(1)) == host::TL_PRIMERAMAYUS)
    return "el";
  // A noun of either gender that is masculine in one sense keeps the
  // masculine article of that sense (el paleta: el albañil; la paleta).
  if (IsNoun(word.part & 255))
    return target == next && HasNounReadingIn(target, host::FLX_MSIN) ? "el" : ArticleOf(word.flexio);
  // A word the dictionary lacks is most likely the noun: the article stays
  // as Catalan wrote it (el PNG, el desxifratge).
  if (word.part == 0) return "el";
  // Past the words between the article and its noun (el primer dia), within
  // the clause and its line: the next line is a message of its own (el
  // selector / mostra els noms: not the feminine of mostra).  A preposition
  // opens a complement, whose noun is not the article's (el cap de setmana:
  // el fin de semana, not the feminine of setmana).
  for (long k = 2; k <= 4; ++k) {
    const std::string ahead_word = zungen::Palabra(k);
    if (IsStop(ahead_word) || host::LineEndAfter(k - 1)) break;
    const zuntrad::PartFlexio ahead = zuntrad::TrPart(host::LCase(ahead_word), 0);
    if ((ahead.part & 255) == host::PART_PREP || (ahead.part & 255) == host::PART_CONTR) break;
    // So does que, which opens a clause of its own (el que més li costa:
    // not the feminine of costa).
    if (host::EqualIgnoringCase(zungen::Palabra(k - 1), "que")) break;
    // So does a verb, which the noun phrase stands before: the noun after
    // it is its object (el vell menja una poma: el viejo, not la).
    if ((ahead.part & 255) == host::PART_VERB || (ahead.part == 0 && CatalanVerb(host::LCase(ahead_word)).verb))
      break;
    // A noun that does not agree with the word after el, a possessive of
    // its own, and that reads as a finite verb is that verb: el and the
    // possessive stand for its subject (el nostre costa més: el nuestro
    // cuesta más, not la costa).
    if ((ahead.part & 255) == host::PART_SUBS && word.flexio != host::FLX_NO && ahead.flexio != host::FLX_NO &&
        ArticleOf(ahead.flexio) != ArticleOf(word.flexio) && k == 2 &&
        host::InListLowered(zungl.paldic(1), zuncorr::kPosesivos)) {
      const VerbReading verb = CatalanVerb(host::LCase(ahead_word));
      if (verb.verb && !host::IsNonFinitePerson(verb.persona)) break;
    }
    if ((ahead.part & 255) == host::PART_SUBS) return ArticleOf(ahead.flexio);
  }
  return ArticleOf(word.flexio);
}

// Writes the Spanish form over the word at the cursor, in its letter case,
// and reloads the window on it.
void Write(std::string_view form) {
  zuncorr::ModiPalabra(zuncorr::PonMayuscula(form, zungl.infcomplact.tipoletra), host::MODO_MODIFICAR);
  zungen::DamePalabra(0);
  zuncorr::CoInfCompl();
}

}  // namespace

bool TriReEl() {
  const std::string_view choice = ElReading();
  if (choice != "el") Write(choice);
  return SI;
}

// A masculine plural noun of things stands before els in its sentence, the
// thing els may stand for.
bool PluralNounBefore() {
  for (long k = -1; k > -kAnsweredReach; --k) {
    // The words before are translated already: their Catalan is read.
    const std::string word = host::LCase(zungen::PalabraOri(k));
    if (word.empty() || word == "." || word == "?" || word == "!" || word == ";" || host::LineEndAfter(k)) break;
    // A noun of persons is rather the one answered (els clients ens
    // escriuen i els contestem: les contestamos).
    const int part = zuntrad::TrPart(word, 0).part & (255 | (host::PART_SUBSPERS & ~255));
    if (part == host::PART_SUBSPERS || part == host::PART_SADJPERS) continue;
    if (std::ranges::binary_search(kPronounsAlsoNouns, std::string_view(word))) continue;
    if (HasNounReadingIn(word, host::FLX_MPLU) || HasNounReadingIn(word, host::FLX_MPLUALT)) return true;
  }
  return false;
}

// The verb `at`, whose person the finite verb `finite` gives, takes its
// person as the indirect object, and no object of its own or one that is
// no person.
bool TakesNoObject(long finite, long at) {
  const std::string infinitive = CatalanVerb(host::LCase(zungen::PalabraEnLista(at))).infinitive;
  if (std::ranges::binary_search(kPersonIsIndirect, infinitive) ||
      std::ranges::binary_search(kPersonIsAsked, infinitive))
    return true;
  // tots after the verb counts what is answered (els he contestat tots:
  // los he contestado todos).
  if (std::ranges::binary_search(kPersonIsAnswered, infinitive))
    return !PluralNounBefore() && !host::InListLowered(zungen::PalabraEnLista(at + 1), kAllOfThem);
  const std::string next = host::LCase(zungen::PalabraEnLista(at + 1));
  const bool before_infinitive =
      next == "a" && CatalanVerb(host::LCase(zungen::PalabraEnLista(at + 2))).persona == host::VB_INF;
  if (std::ranges::binary_search(kNoObjectBeforeInfinitive, infinitive)) return !before_infinitive;
  if (infinitive == kGo) {
    const bool degree = host::InList(next, kDegreeOfHow);
    return host::InList(degree ? host::LCase(zungen::PalabraEnLista(at + 2)) : next, kHowThingsGo);
  }
  if (infinitive != kHappen || next == "a" || next == "per") return false;
  // A form of the imperative of tu is the present's third person too, which
  // is the one a weak pronoun before it leaves (els passa: les pasa).
  const std::string person = CatalanVerb(host::LCase(zungen::PalabraEnLista(finite))).persona;
  return person.ends_with('3') || person.ends_with('6') || person == kImperativeOfTu;
}

// The verb form `verb` after els spells no noun els may be the article of,
// only a feminine or a singular one (els dona aigua: les da agua, though la
// dona is a woman).
bool NoNounOfEls(const std::string& verb) {
  return !HasNounReadingIn(verb, host::FLX_MPLU) && !HasNounReadingIn(verb, host::FLX_MPLUALT) &&
         !HasNounReadingIn(verb, host::FLX_NO) && !HasAdjectiveReading(verb);
}

// The meals and the drink that donar gives, Spanish dar de comer, dar de
// beber, or portar brings: what is given or brought, its person the
// indirect object (els dona menjar cada dia: les da de comer cada día; els
// donava beure: les daba de beber; els vam donar berenar: les dimos de
// merendar; els porten sopar: les llevan cena).
bool FoodGiven(const std::string& verb, const std::string& word) {
  const std::string lowered = host::LCase(word);
  return (!SpanishOfMealGiven(lowered).empty() && CatalanVerb(host::LCase(verb)).infinitive == "donar") ||
         BringsAMeal(host::LCase(verb), lowered);
}

bool PluralObjectIsIndirect(long at_verb) {
  const std::string& verb = zungl.paldic(at_verb);
  if ((!MayBeVerb(verb) && !NoNounOfEls(verb)) || !CatalanVerb(verb).verb) return false;
  if (TakesNoObject(at_verb, at_verb)) return true;
  std::string last_verb = verb;
  for (long k = at_verb + 1; k <= at_verb + 4; ++k) {
    const std::string word = zungen::Palabra(k);
    if (IsStop(word) || host::LineEndAfter(k - 1)) break;
    const int word_class = zuntrad::TrPart(word, 0).part & 255;
    // A quote opens the object, quoted; a word the dictionary lacks there
    // is a name of a thing, the noun (se'ls està fent «rebase»: se les está
    // haciendo «rebase»).
    if (host::InList(word, kOpeningQuotes)) {
      const std::string quoted = zungen::Palabra(k + 1);
      if (zuntrad::TrPart(quoted, 0).part == 0 && !CatalanVerb(host::LCase(quoted)).verb) return true;
      continue;
    }
    if (IsWhenNoun(word)) {
      if (host::InListLowered(zungen::PalabraEnLista(k + 1), kDatingAdjectives)) ++k;
      continue;
    }
    // A preposition opens a complement, no verb whatever form it spells too
    // (els busco entre la gent: los busco, not the Valencian entre of
    // entrar), and the noun after it is no object of els.
    const bool preposition = word_class == host::PART_PREP;
    // The participle after haver is the verb of its compound tense, whatever
    // noun it spells (els he acabat: los he acabado, not the noun acabat).
    const VerbReading reading = preposition ? VerbReading{} : CatalanVerb(word);
    const bool compound = reading.verb && reading.persona.starts_with(host::VB_PRT) &&
                          CatalanVerb(host::LCase(last_verb)).infinitive == "haver";
    if ((IsNoun(word_class) && !compound) || FoodGiven(last_verb, word) ||
        (host::InListLowered(word, kClauseOpeners) &&
         DativeVerb(host::LCase(last_verb))))
      return true;
    // After an article a word that spells a noun is that noun, the object,
    // whatever verb form it spells too (els va preparar el sopar: les
    // preparó la cena, not the infinitive sopar).
    const int before_class = zuntrad::TrPart(zungen::Palabra(k - 1), 0).part & 255;
    if (k > at_verb + 1 && before_class == host::PART_ART && HasNounReading(host::LCase(word))) return true;
    if (reading.verb) {
      // A finite form after the participle or the infinitive of the verb
      // group opens a clause of its own, whose noun is no object of els (els
      // he acabat fa una estona: los he acabado hace un rato).
      if (!host::IsNonFinitePerson(reading.persona) && host::IsNonFinitePerson(CatalanVerb(last_verb).persona)) break;
      last_verb = word;
      // So is the person of such a verb after the auxiliary of a compound
      // tense or of the past (els ha agradat: les ha gustado; els va costar:
      // les costó).
      if (TakesNoObject(at_verb, k)) return true;
    }
    // The de of an obligation joins haver to the verb it obliges to (els
    // vaig haver de dir que no: les tuve que decir que no).
    if (host::EqualIgnoringCase(word, "de") && CatalanVerb(host::LCase(last_verb)).infinitive == "haver") continue;
    if (LinksInfinitive(last_verb, k)) continue;
    // An adjective after an article or a determiner stands before its noun,
    // the object (els agraïm la seva confiança: les agradecemos su
    // confianza; els desitgem un feliç estiu: les deseamos un feliz verano).
    if (word_class == host::PART_ADJ && (before_class == host::PART_ART || before_class == host::PART_DET)) continue;
    if (!PassedOver(word_class, word) && !reading.verb) break;
  }
  return false;
}

namespace {

// The dash that opens a line of dialogue and the tag after the words spoken.
constexpr std::string_view kDialogueDash = "\x97";
// How far back, in words, the dash that opens the line is looked for.
constexpr long kSpokenReach = 40;

// els at the cursor opens the tag of a line of dialogue, after a dash, and
// the verb `at_verb` words on (the infinitive after anar or haver) is one of
// saying: what was said is its object, els the persons told (—Bon dia —els
// va dir: les dijo, not los dijo).
bool TagOfWordsSaid(long at_verb) {
  if (zungen::Palabra(-1) != kDialogueDash || host::LineEndAfter(-2)) return false;
  long k = -2;
  while (k > -kSpokenReach && !host::LineEndAfter(k - 1) && !zungen::PalabraEnLista(k - 1).empty()) --k;
  if (zungen::Palabra(k) != kDialogueDash || k == -1) return false;
  std::string verb = host::LCase(zungen::PalabraEnLista(at_verb));
  const std::string infinitive = CatalanVerb(verb).infinitive;
  if ((infinitive == "anar" || infinitive == "haver") && !host::LineEndAfter(at_verb))
    verb = host::LCase(zungen::PalabraEnLista(at_verb + 1));
  return CatalanVerb(verb).verb && DativeVerb(verb);
}

// els hi before a verb that gives to a person, nothing after that verb in
// its clause: els is the object and hi the person given to, li, which
// Spanish writes se before it (els hi dono: se los doy; els hi he donat: se
// los he dado).  The verb stands `at_verb` words on.
bool ObjectAndDativeOfHi(long at_verb) {
  std::string verb = host::LCase(zungen::PalabraEnLista(at_verb));
  const std::string infinitive = CatalanVerb(verb).infinitive;
  if (infinitive.empty()) return false;
  if ((infinitive == "anar" || infinitive == "haver") && !host::LineEndAfter(at_verb)) {
    ++at_verb;
    verb = host::LCase(zungen::PalabraEnLista(at_verb));
  }
  return (host::LineEndAfter(at_verb) || IsStop(zungen::Palabra(at_verb + 1))) && CatalanVerb(verb).verb &&
         DativeVerb(verb);
}

}  // namespace

namespace {

// els right after the masculine plural noun that opens its clause with its
// article or determiner takes that noun up, the object put first: the noun
// after the verb is then its subject (Eixos arbres els va plantar mon pare:
// Esos árboles los plantó mi padre), where als or pels would make the noun
// the indirect object (Als xiquets els va donar un regal).  The words
// before are Spanish already, and their Catalan is read.
constexpr std::string_view kAuxiliaries[] = {"anar", "haver"};
static_assert(std::ranges::is_sorted(kAuxiliaries));

bool TakesUpTheNounBefore() {
  if (host::LineEndAfter(-1) || host::LineEndAfter(-2)) return false;
  const std::string noun = host::LCase(zungen::PalabraOri(-1));
  if (!HasNounReadingIn(noun, host::FLX_MPLU) && !HasNounReadingIn(noun, host::FLX_MPLUALT)) return false;
  const int determiner = zuntrad::TrPart(host::LCase(zungen::PalabraOri(-2)), 0).part & 255;
  if (determiner != host::PART_ART && determiner != host::PART_DET) return false;
  return host::LineEndAfter(-3) || IsStop(zungen::Palabra(-3));
}

}  // namespace

bool TriReEls() {
  // Before the partitive en, which is the direct object, els is the
  // indirect one (els en dono dos, els n'ha donat tres: les doy dos, les ha
  // dado tres).
  const std::string next = host::LCase(zungl.paltext(1));
  if (next == "en" || next.starts_with("n'")) {
    Write("les");
    return SI;
  }
  // Spoken Catalan writes the plural indirect object "els hi", whose hi
  // adds nothing and goes: the verb then follows hi (els hi he dit que
  // vinguin: les he dicho).
  const long at_verb = next == "hi" ? 2 : 1;
  // A verb that takes its person as the indirect object keeps it so after
  // the noun of a thing (Els regals els agraden: Los regalos les gustan),
  // past the auxiliary of the past or a compound tense too.
  const bool auxiliary = host::InList(CatalanVerb(host::LCase(zungl.paldic(1))).infinitive, kAuxiliaries);
  if (next != "hi" && TakesUpTheNounBefore() && !TakesNoObject(1, 1) && !(auxiliary && TakesNoObject(1, 2)))
    Write("los");
  else if (PluralObjectIsIndirect(at_verb) || TagOfWordsSaid(at_verb))
    Write("les");
  else
    Write(next == "hi" && ObjectAndDativeOfHi(at_verb) ? "se los" : "los");
  return SI;
}

bool IsEncliticLos(std::string_view pronoun) { return pronoun == "-los" || pronoun == "'ls"; }

std::pair<std::string, std::string> TriReLos(std::string_view /*palpro*/, std::string_view /*palpro2*/) {
  // The verb at the cursor as Catalan wrote it, without its pronouns.
  const std::string written = host::LCase(zungl.paltext(0));
  std::string verb = written.substr(0, written.find_first_of("-'", 2));
  if (verb.size() > 2 && verb[1] == '\'') verb.erase(0, 2);  // d'explicar-los: explicar
  // The pronouns of an auxiliary with a and an infinitive are the
  // infinitive's, whose words follow it (tornar-los a tirar aigua).
  long first = 1;
  if (LinksInfinitive(verb, 1)) {
    verb = host::LCase(zungen::PalabraEnLista(2));
    first = 3;
  }
  for (long k = first; k <= first + 2; ++k) {
    const std::string word = zungen::Palabra(k);
    if (IsStop(word)) break;
    // A clause with que, si or a question word straight after a verb of
    // saying or giving is its object (dir-los que vinguin: decirles que
    // vengan).
    if (k == first && host::InListLowered(word, kClauseOpeners) &&
        DativeVerb(verb))
      return {"les", ""};
    // A word straight after the verb that reads as an adjective too says
    // what state the object is left in, not a second object (poseu-los
    // sencers: ponedlos enteros; serviu-los freds: servidlos fríos).
    if (k == first && HasAdjectiveReading(host::LCase(word))) break;
    // The food or drink donar gives (donar-los menjar: darles de comer).
    if (k == first && FoodGiven(verb, host::LCase(word))) return {"les", ""};
    const int word_class = zuntrad::TrPart(word, 0).part & 255;
    if (IsNoun(word_class)) return {"les", ""};
    if (!PassedOver(word_class, word)) break;
  }
  return {"los", ""};
}

}  // namespace zuntradi
