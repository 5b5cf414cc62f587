#include "zuntradi/rules_homographs.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "host/constants.h"
#include "host/document.h"
#include "host/text.h"
#include "host/vbfunctions.h"
#include "host/wordlist.h"
#include "host/zungl.h"
#include "zuncorr/letter_case.h"
#include "zuncorr/rule_words.h"
#include "zuncorr/verb_analysis.h"
#include "zuncorr/window.h"
#include "zungen/cursor.h"
#include "zungen/rule_tables.h"
#include "zuntrad/doubtful_words.h"
#include "zuntrad/lists.h"
#include "zuntrad/lookups_class.h"
#include "zuntrad/placeholders.h"
#include "zuntradi/doubtful_words.h"
#include "zuntrad/verb_choice.h"
#include "zuntradi/homograph_readings.h"
#include "zuntradi/rule_context.h"
#include "zuntradi/rules.h"
#include "zuntradi/verb_readings.h"

namespace zuntradi {
namespace {

using host::NO;
using host::SI;
using host::zungl;

// The Catalan comparatives that "molt" quantifies rather than grades: molt
// més, molt millor, molt abans (mucho más, mucho mejor, mucho antes).
constexpr std::string_view kComparatives[] = {"abans", "després", "major",  "majors", "menor",  "menors",
                                              "menys", "millor",  "millors", "més",    "pitjor", "pitjors"};
static_assert(std::ranges::is_sorted(kComparatives));

// The Spanish prepositions and conjunctions after which "en" before a name
// is the personal article: a preposition never takes another (de en Joan),
// and the preposition en would stand for a place, which Catalan gives "a";
// so after the words that leave out or take in a person (excepte en Pau:
// excepto Pau; fins i tot en Pau: incluso Pau), and after the conjunctions
// that open a clause before its subject (quan en Pere va arribar: cuando
// Pere llegó; si en Joan ho sap: si Joan lo sabe).
constexpr std::string_view kBeforePersonalArticle[] = {
    "a",       "aunque", "como",    "con",  "contra", "cuando", "de",     "desde", "donde",   "e",
    "entre",   "excepto", "hacia",  "hasta", "incluso", "menos", "mientras", "ni",  "o",       "para",
    "pero",    "por",    "porque",  "pues", "que",    "salvo",  "según",  "si",    "sin",     "sobre",
    "u",       "y"};
static_assert(std::ranges::is_sorted(kBeforePersonalArticle));

// The Spanish words after which a verb opens its clause: the conjunctions
// and relatives that lead one, and the subject pronouns.
constexpr std::string_view kClauseOpeners[] = {
    "cuando", "donde",   "e",        "ella",     "ellas",    "ellos", "ni",  "nosotras", "nosotros", "o",
    "pero",   "porque",  "que",      "si",       "tú",       "u",     "usted", "ustedes", "vosotras", "vosotros",
    "y",      "yo",      "él"};
static_assert(std::ranges::is_sorted(kClauseOpeners));

// The Spanish prepositions after which "baix" or "sota" with no noun after
// it is the adverb, and the adverbs of place it says where below with (és
// allí baix: está allí abajo; aquí baix: aquí abajo).
constexpr std::string_view kBeforeAbajo[] = {"a",     "allá",  "allí",  "aquí", "de",
                                             "desde", "hacia", "hasta", "para", "por"};
static_assert(std::ranges::is_sorted(kBeforeAbajo));

// The Catalan adjectives that stand before a masculine singular noun in a
// shortened Spanish form (un bon llibre: un buen libro), and gran, short
// before a singular noun of either gender (una gran casa: una gran casa).
struct ShortForm {
  std::string_view catalan, spanish;
};
constexpr ShortForm kShortForms[] = {{"bon", "buen"}, {"gran", "gran"}, {"primer", "primer"}, {"tercer", "tercer"}};
static_assert(std::ranges::is_sorted(kShortForms, {}, &ShortForm::catalan));

constexpr std::string_view kGran = "gran";
constexpr std::string_view kGrans = "grans";
// The Spanish words that grade or compare an adjective after them.
// In byte order of the code page (más after muy).
constexpr std::string_view kGrading[] = {"bastante", "demasiado", "menos", "muy", "más", "poco", "tan"};
static_assert(std::ranges::is_sorted(kGrading));
constexpr std::string_view kMuy = "muy";
constexpr std::string_view kMucho = "mucho";
constexpr std::string_view kSol = "sol";
constexpr std::string_view kSolo = "solo";
constexpr std::string_view kFuerza = "fuerza";
// The nouns after "de" that make an adverb with it, which massa grades (va
// massa de pressa: va demasiado deprisa).
constexpr std::string_view kAdverbialNouns[] = {"debò", "pressa", "veres"};
static_assert(std::ranges::is_sorted(kAdverbialNouns));
// The noun massa: la massa d'aire, la masa de aire.
constexpr std::string_view kMasa = "masa";
// The Spanish verbs that link a subject to what is said of it: after them a
// word that is a noun or an adjective is the adjective (és massa antiga: es
// demasiado antigua).
constexpr std::string_view kCopulas[] = {"estar", "parecer", "resultar", "ser"};
static_assert(std::ranges::is_sorted(kCopulas));
// The Spanish words that make the clause of "cap" or "res" negative before
// it: cap is then ningún (si no hi ha cap error: si no hay ningún error),
// res nada; so does antes, which leaves aside whether there is any (si
// abans de fer res: si antes de hacer nada).
constexpr std::string_view kNegatives[] = {"antes", "jamás", "ni", "no", "nunca", "sin", "tampoco"};
static_assert(std::ranges::is_sorted(kNegatives));
// How far back the clause of "cap" is looked over for "si" or a negative.
constexpr long kClauseReach = 12;
// ningún, ninguna and ninguno where "cap" asks whether there is any.
struct AnyForm {
  std::string_view none, any;
};
constexpr AnyForm kAnyForms[] = {{"ninguna", "alguna"}, {"ninguno", "alguno"}, {"ningún", "algún"}};
static_assert(std::ranges::is_sorted(kAnyForms, {}, &AnyForm::none));
// The forms of "mateix" after a strong pronoun (ell mateix).
constexpr std::string_view kMateix[] = {"mateix", "mateixa", "mateixes", "mateixos"};
static_assert(std::ranges::is_sorted(kMateix));
// A Catalan word and the Spanish one it is in a given place.
struct Rendering {
  std::string_view catalan, spanish;
};
// The forms of "quant" and the Spanish interrogative of each before a noun.
constexpr Rendering kCuanto[] = {{"quant", "cuánto"}, {"quanta", "cuánta"}, {"quantes", "cuántas"}, {"quants", "cuántos"}};
static_assert(std::ranges::is_sorted(kCuanto, {}, &Rendering::catalan));

// The Spanish object pronouns of a thing, lo, la, los and las, which stand
// for what a verb asks or tells.
constexpr std::string_view kThingPronouns[] = {"la", "las", "lo", "los"};
static_assert(std::ranges::is_sorted(kThingPronouns));

// The Spanish weak pronouns at `k`, the object pronoun last, follow "no" (no
// lo sé; no te lo diré).
bool NegatedPronounAt(long k) {
  long n = k - 1;
  if (host::InListLowered(zungen::PalabraEnLista(n), zuntrad::kSpanishWeakPronouns)) --n;
  return host::EqualIgnoringCase(zungen::PalabraEnLista(n), "no");
}
// The Catalan interrogatives of an indirect question and the Spanish word
// each is there.
constexpr Rendering kInterrogatives[] = {{"com", "cómo"}, {"on", "dónde"}, {"quan", "cuándo"}, {"qui", "quién"}};
static_assert(std::ranges::is_sorted(kInterrogatives, {}, &Rendering::catalan));
// The Catalan words after "com" with which it says what something is or
// stands for (com a administrador: como administrador; com ara: como).
constexpr std::string_view kAfterComAs[] = {"a", "ara"};
static_assert(std::ranges::is_sorted(kAfterComAs));
// The Catalan weak pronouns written apart that may stand between the
// interrogative and its verb (com es fa; qui ho ha fet; on us cal anar; no
// sé on les he deixat), and how many may.  An article there opens a noun,
// no verb (no sé on la gent): the clause has none ahead.
constexpr std::string_view kWeakPronouns[] = {"el", "els", "em", "en", "ens", "es", "et", "hi", "ho",
                                              "la", "les", "li", "me", "ne", "se", "te", "us"};
static_assert(std::ranges::is_sorted(kWeakPronouns));
constexpr long kPronounsBeforeVerb = 2;
// The Spanish preposition whose phrase is about an indirect question
// (información sobre cómo configurarlo).
constexpr std::string_view kAbout = "sobre";
// The Spanish prepositions that may stand between a verb that asks and its
// interrogative (no sé amb qui parlar: no sé con quién hablar).
constexpr std::string_view kBeforeAskedInterrogative[] = {"a",     "con",   "de",   "desde", "en",
                                                          "hacia", "hasta", "para", "por",   "sin"};
static_assert(std::ranges::is_sorted(kBeforeAskedInterrogative));
// The reflexive pronoun after a preposition, and "con" with it.
constexpr std::string_view kSi = "sí";
constexpr std::string_view kCon = "con";
constexpr std::string_view kConsigo = "consigo";
// The interrogative determiner before a noun (quina revisió: qué revisión).
constexpr std::string_view kQue = "qué";
constexpr std::string_view kParticiple = "PART";
// The numerals spelt as another word (deu: debe; nou: nuevo, nuez; set:
// sed, set) and the Spanish numeral each is where it counts.
constexpr Rendering kHomographNumerals[] = {{"deu", "diez"}, {"nou", "nueve"}, {"set", "siete"}};
static_assert(std::ranges::is_sorted(kHomographNumerals, {}, &Rendering::catalan));
// The Spanish weak pronouns that make the word after them a verb (me
// debe); los and las, articles of an hour too, are left out.
constexpr std::string_view kPronounsBeforeDeu[] = {"le", "les", "lo", "me", "nos", "os", "se", "te"};
static_assert(std::ranges::is_sorted(kPronounsBeforeDeu));
// The Spanish subject pronouns after which "deu" is the verb of the subject
// they name, whatever noun it owes (ell deu diners: él debe dinero).
constexpr std::string_view kSubjectsBeforeDeu[] = {"ella", "quien", "quién", "usted", "él"};
static_assert(std::ranges::is_sorted(kSubjectsBeforeDeu));
// The Spanish verbs after which "set" is thirst (tener sed, pasar sed).
constexpr std::string_view kThirstVerbs[] = {"pasar", "tener"};
static_assert(std::ranges::is_sorted(kThirstVerbs));
// The Spanish words after which those numerals count whatever follows,
// where the noun is understood (n'ha contractat uns altres deu: ha
// contratado otros diez; n'hi havia uns nou: había unos nueve).
constexpr std::string_view kBeforeCountingNumeral[] = {"otras", "otros", "unas", "unos"};
static_assert(std::ranges::is_sorted(kBeforeCountingNumeral));
// The Spanish nouns after which a numeral is the number that names one of
// them (al minut deu: al minuto diez; a la pàgina nou: en la página nueve;
// el quilòmetre deu de la carretera: el kilómetro diez),
// and those after which nou may still be new, so that only deu and set
// number them (l'article deu de la llei: el artículo diez de la ley; but el
// capítol nou: el capítulo nuevo).
// The Spanish singular articles, before a noun that is a subject.
constexpr std::string_view kSingularArticles[] = {"el", "la", "un", "una"};
static_assert(std::ranges::is_sorted(kSingularArticles));
constexpr std::string_view kNumberedNouns[] = {"kilómetro", "línea", "minuto", "número", "página"};
constexpr std::string_view kNumberedNounsButNew[] = {"apartado", "artículo", "capítulo", "punto"};
static_assert(std::ranges::is_sorted(kNumberedNouns) && std::ranges::is_sorted(kNumberedNounsButNew));
// The Spanish words before such a noun that make nou after it new: one
// number among others is not named by its figure (tinc un número nou:
// tengo un número nuevo; el meu número nou: mi número nuevo; but el número
// nou: el número nueve).
constexpr std::string_view kBeforeANewOne[] = {"mi", "nuestro", "otro", "su", "tu", "un", "vuestro"};
static_assert(std::ranges::is_sorted(kBeforeANewOne));

bool In(std::span<const std::string_view> list, std::string_view word) {
  return std::ranges::binary_search(list, word);
}

int Low(int part) { return part & 255; }

// The Spanish word before the cursor, in small letters.
std::string SpanishBefore() { return host::LCase(zungl.paltext(-1)); }
// The Spanish word `k` places from the cursor, beyond the window too, in
// small letters.
std::string SpanishWord(long k) { return host::LCase(zungen::PalabraEnLista(k)); }

// The Spanish verbs of the weather and of what one feels, whose object is a
// noun: hace frío, tengo frío, pasé frío.
constexpr std::string_view kVerbsOfWeather[] = {"hacer", "pasar", "tener"};
static_assert(std::ranges::is_sorted(kVerbsOfWeather));

// The Catalan adverbs of time, of place and of affirming or denying, which
// no degree grades: molt and gaire before them grade the verb (treballa
// molt avui: trabaja mucho hoy).
constexpr std::string_view kUngradedAdverbs[] = {"ací",   "ahir",    "allà", "allí", "aquí", "ara",
                                                 "avui",  "demà",    "encara", "hui", "ja",  "llavors",
                                                 "mai",   "no",      "sempre", "sí",  "també", "tampoc"};
static_assert(std::ranges::is_sorted(kUngradedAdverbs));

// The Catalan word after the cursor grades: an adjective (also one that is
// a noun too), a participle, or an adverb that is no comparative nor one of
// kUngradedAdverbs.
bool NounAt(long k);

// The feminine articles of the islands, spelt like the adjective sa
// (healthy) and its plural.
constexpr std::string_view kIslandFeminineArticles[] = {"sa", "ses"};
static_assert(std::ranges::is_sorted(kIslandFeminineArticles));

bool GradableAfter() {
  const std::string& next = zungl.paldic(1);
  if (next.empty() || In(kComparatives, host::LCase(next)) || In(kUngradedAdverbs, host::LCase(next))) return false;
  // sa before a noun is the article that opens a noun phrase, which is no
  // adjective to grade (li agrada molt sa feina: le gusta mucho el
  // trabajo).
  if (In(kIslandFeminineArticles, host::LCase(next)) && NounAt(2)) return false;
  const int part = Low(CatalanWord(1).part);
  if (part == host::PART_ADJ || part == host::PART_SUBSADJ || part == host::PART_ADV) return true;
  return CatalanVerb(next).persona.starts_with(kParticiple);
}

// "cap" `k` places from the cursor follows "quin" as its noun, the head
// of an exclamation (quin cap que tinc!: ¡qué cabeza tengo!), where no de
// after it makes it the head of a group or a set phrase (quin cap de
// setmana, quin cap de l'equip).
bool HeadAfterQuin(long k) {
  if (!host::EqualIgnoringCase(zungl.paltext(k), "cap")) return false;
  const std::string next = host::LCase(zungl.paltext(k + 1));
  return next != "de" && !next.starts_with("d'");
}

// The Spanish word before the cursor opens a noun phrase or governs one.
bool NounPhraseBefore() {
  const int part = zuntrad::TrPartVal(zungl.paldic(-1), 0).part;
  return IsDeterminer(part) || Low(part) == host::PART_CONTR || Low(part) == host::PART_PREP;
}

// The Spanish possessives that the dictionary holds as adjectives, which
// open a noun phrase all the same (la nostra cap: nuestra jefa).
constexpr std::string_view kPossessiveAdjectives[] = {"nuestra", "nuestras", "nuestro", "nuestros",
                                                      "vuestra", "vuestras", "vuestro", "vuestros"};
static_assert(std::ranges::is_sorted(kPossessiveAdjectives));

// The Spanish word before the cursor is one of kPossessiveAdjectives.
bool PossessiveAdjectiveBefore() {
  return std::ranges::binary_search(kPossessiveAdjectives, std::string_view(host::LCase(zungl.paldic(-1))));
}

// The Catalan word after the cursor is a noun, an adjective or a
// participle, which "sol" before it qualifies (un sol home, el sol fet).
bool NounOrAdjectiveAfter() {
  const int part = Low(CatalanWord(1).part);
  if (part == host::PART_SUBS || part == host::PART_ADJ || part == host::PART_SUBSADJ) return true;
  return CatalanVerb(zungl.paldic(1)).persona.starts_with(kParticiple);
}

// One of the two Catalan words after the cursor, on its line, reads as an
// infinitive (with its pronouns: fer-ho), or a weak pronoun before one.
bool InfinitiveAhead() {
  for (long k = 1; k <= 2; ++k) {
    const std::string written = host::LCase(zungl.paltext(k));
    if (written.empty() || host::LineEndAfter(k - 1)) return false;
    if (CatalanVerb(written.substr(0, written.find('-'))).persona == host::VB_INF) return true;
  }
  return false;
}

// The written word `k` places from the cursor is a name: a capital initial
// and small letters after it (an all-capital word is an acronym: en HTTP).
bool NameAt(long k) { return zuncorr::VerMayuscula(zungl.paltext(k)) == host::TL_PRIMERAMAYUS; }

bool Feminine(int flexio) {
  return flexio == host::FLX_FSIN || flexio == host::FLX_FPLU || flexio == host::FLX_FPLUALT;
}

// The Catalan word `k` places after the cursor is a noun or an adjective.
bool NounOrAdjectiveAt(long k) {
  const int part = Low(CatalanWord(k).part);
  return part == host::PART_SUBS || part == host::PART_ADJ || part == host::PART_SUBSADJ;
}

// The Catalan word `k` places after the cursor is a noun (of a noun or
// adjective too: temps), not an adjective alone.
bool NounAt(long k) {
  const int part = Low(CatalanWord(k).part);
  return part == host::PART_SUBS || part == host::PART_SUBSADJ;
}

// A noun phrase begins `k` places after the cursor: a determiner, an
// article, a contraction, a noun or an adjective.
bool NounPhraseAt(long k) {
  if (zungl.paltext(k).empty()) return false;
  const int part = CatalanWord(k).part;
  return IsDeterminer(part) || Low(part) == host::PART_CONTR || NounOrAdjectiveAt(k);
}

// The Catalan verb forms that spell a noun the dictionary holds only in
// set phrases (pot de vidre: tarro de cristal), read as that noun.
constexpr std::string_view kVerbFormsOfPhraseNouns[] = {"pot", "pots"};
static_assert(std::ranges::is_sorted(kVerbFormsOfPhraseNouns));

// The word `k` places after the cursor is a word the dictionary lacks:
// letters or digits, of no class, and no verb's form either, which the
// classes leave out, but for one that a noun spells too (qualsevol sap:
// cualquiera sabe; cap vindrà: ninguno vendrá; qualsevol pot de vidre).
bool UnknownWordAt(long k) {
  const std::string& written = zungl.paltext(k);
  if (written.empty() || zungl.paldic(k).empty()) return false;
  const auto first = static_cast<unsigned char>(written.front());
  if (!(std::isalnum(first) || first >= 0xC0) || CatalanWord(k).part != 0) return false;
  const std::string lowered = host::LCase(written);
  return !CatalanVerb(lowered).verb || In(kVerbFormsOfPhraseNouns, lowered) || HasNounReading(lowered);
}

bool Plural(int flexio) { return flexio >= host::FLX_MPLU; }

// "força" before a plural noun, or before "altres" and a noun, counts what
// it stands before, in its gender and number: força fitxers: bastantes
// ficheros; força altres coses: muchas otras cosas, where Spanish says no
// "bastantes otras".  SI then; NO, and the dictionary gives the adverb and
// the determiner of a singular noun (força gran: bastante grande; força
// gent: bastante gente), otherwise.
bool ForcaQuantifies() {
  const bool altres = host::EqualIgnoringCase(zungl.paldic(1), "altres");
  const long noun = altres ? 2 : 1;
  const zuntrad::PartFlexio word = CatalanWord(noun);
  const int part = Low(word.part);
  if ((part != host::PART_SUBS && part != host::PART_SUBSADJ) || !Plural(word.flexio)) return NO;
  const std::string_view text = !altres ? "bastantes" : Feminine(word.flexio) ? "muchas" : "muchos";
  WriteInCase(text, zungl.infcomplact.tipoletra);
  return SI;
}

// "massa" before a noun counts it, in its gender and number: massa errors:
// demasiados errores; massa informació: demasiada información.  SI then;
// NO, and the dictionary gives the adverb (massa gran: demasiado grande),
// otherwise.
bool MassaQuantifies() {
  // Spoken Catalan puts de between massa and its noun, which Spanish says
  // without it (hi ha massa de soroll: hay demasiado ruido; massa d'aigua:
  // demasiada agua); de pressa is an adverb of its own (massa de pressa:
  // demasiado deprisa).
  const std::string written = zungl.paltext(1);
  const std::string next = host::LCase(written);
  const bool de = next == "de" && !In(kAdverbialNouns, host::LCase(zungen::PalabraEnLista(2)));
  const bool elided = next.starts_with("d'") || next.starts_with("d\x92");
  const zuntrad::PartFlexio word = CatalanWord(de ? 2 : 1);
  const int part = Low(word.part);
  if (part != host::PART_SUBS && part != host::PART_SUBSADJ) return NO;
  if (part == host::PART_SUBSADJ && In(kCopulas, SpanishVerb(host::LCase(zungl.paldic(-1))).infinitive)) return NO;
  if (de || elided) {
    zungen::DamePalabra(1);
    if (de)
      zungen::ModificaPalabra("", host::MODO_BORRAR);
    else
      zungen::ModificaPalabra(written.substr(2), host::MODO_MODIFICAR);
    zungen::DamePalabra(-1);
    zuncorr::CoInfCompl();
  }
  const bool feminine = Feminine(word.flexio);
  const std::string_view text = Plural(word.flexio) ? (feminine ? "demasiadas" : "demasiados")
                                                    : (feminine ? "demasiada" : "demasiado");
  WriteInCase(text, zungl.infcomplact.tipoletra);
  return SI;
}

// The marks that end a sentence; "?" ends a question.
constexpr std::string_view kSentenceMarks[] = {"!", ".", ":", ";", "?"};
static_assert(std::ranges::is_sorted(kSentenceMarks));

// The sentence of the cursor ends with "?" on its line: a program's
// messages, one to a line, may end with no mark.
bool QuestionInLine() {
  for (long n = 1; n <= kClauseReach; ++n) {
    if (host::LineEndAfter(n - 1)) return false;
    const std::string w = zungen::Palabra(n);
    if (w.empty()) return false;
    if (In(kSentenceMarks, w)) return w == "?";
  }
  return false;
}

// "cap" asks whether there is any: in a clause that "si" opens or in a
// question, with no negative word before it in its clause (si hi ha cap
// error: si hay algún error; hi ha cap fitxer?: ¿hay algún fichero?).
bool AsksForAny() {
  bool conditional = false;
  for (long n = 1; n <= kClauseReach; ++n) {
    const std::string w = host::LCase(zungen::PalabraEnLista(-n));
    if (std::ranges::none_of(w, host::IsLetter)) break;  // a mark: the clause ends
    if (In(kNegatives, w)) return false;
    conditional = conditional || w == "si";
  }
  return conditional || QuestionInLine();
}

// The Spanish words that say what "vi" names after them: the editor.
constexpr std::string_view kEditorWords[] = {"editor", "estilo", "modo"};
static_assert(std::ranges::is_sorted(kEditorWords));

// The current word opens a line and a wide gap follows it: the first
// column of a table (a program's options and what each does).
bool HeadsTableRow() {
  const long at = host::lspals.ipa;
  if (at > 0 && !host::LineEndAfter(-1)) return false;
  return host::GapAfter(host::lspals.colTx[static_cast<std::size_t>(at)].nordori) == host::Gap::kWide;
}

}  // namespace

bool TriReHora() {
  const long at = host::lspals.ipa;
  if (at < 2 || !host::EqualIgnoringCase(zungl.paltext(-1), "de")) return NO;
  // de and hora stand for one source word: the elided d'hora.
  const auto& words = host::lspals.colTx;
  if (words[static_cast<std::size_t>(at - 1)].nordori != words[static_cast<std::size_t>(at)].nordori) return NO;
  // The verb, without a weak pronoun elided onto it (s'aixecava d'hora); a
  // weak pronoun that is no article too before it, one elided onto it, or
  // the auxiliary haver makes a form that is also a noun the verb (es lleva
  // d'hora: se levanta temprano; m'he llevat d'hora: me he levantado).
  // Weak pronouns written after it make it the verb too (cal llevar-se
  // d'hora: hay que levantarse temprano; lleva't d'hora: levántate).
  std::string verb = host::LCase(zungen::PalabraOri(-2));
  bool pronouns_after = false;
  if (const std::size_t hyphen = verb.find('-', 1); hyphen != std::string::npos) {
    verb.erase(hyphen);
    pronouns_after = true;
  } else if (const std::size_t mark = verb.rfind('\''); mark != std::string::npos && mark >= 2) {
    verb.erase(mark);
    pronouns_after = true;
  }
  const std::size_t apostrophe = verb.rfind('\'');
  const bool elided_pronoun = apostrophe != std::string::npos;
  if (elided_pronoun) verb.erase(0, apostrophe + 1);
  std::string before = host::LineEndAfter(-3) ? "" : host::LCase(zungen::PalabraOri(-3));
  const bool pronoun_before = !In(zuncorr::kArticulosDefinidos, before) && zuntrad::IsWeakPronounBefore(before);
  if (const std::size_t mark = before.rfind('\''); mark != std::string::npos) before.erase(0, mark + 1);
  const bool verbal = elided_pronoun || pronouns_after || pronoun_before || CatalanVerb(before).infinitive == "haver";
  if (!CatalanVerb(verb).verb || (HasNounReading(verb) && !verbal)) return NO;
  const int tipoletra = zuncorr::VerMayuscula(zungl.paltext(-1));
  zungen::DamePalabra(-1);
  zungen::ModificaPalabra("", host::MODO_BORRAR);  // de; hora is current again
  WriteInCase("temprano", tipoletra);
  return SI;
}

namespace {

// The Spanish forms of haber that say what there is (n'hi ha d'altres: hay
// otros).
constexpr std::string_view kThereIs[] = {"habrá", "había", "hay", "hubo"};
static_assert(std::ranges::is_sorted(kThereIs));

}  // namespace

bool TriReAltres() {
  const long at = host::lspals.ipa;
  if (at < 1 || !host::EqualIgnoringCase(zungl.paltext(-1), "de")) return NO;
  // de and altres stand for one source word: the elided d'altres.
  const auto& words = host::lspals.colTx;
  if (words[static_cast<std::size_t>(at - 1)].nordori != words[static_cast<std::size_t>(at)].nordori) return NO;
  // The de is a partitive where nothing governs it: opening its clause or
  // after what there is.
  const std::string before = host::LCase(zungen::PalabraEnLista(-2));
  const bool opens_clause =
      before.empty() || !std::isalnum(static_cast<unsigned char>(before.back())) || host::LineEndAfter(-2);
  if (!opens_clause && !In(kThereIs, before)) return NO;
  const int tipoletra = zuncorr::VerMayuscula(zungl.paltext(-1));
  zungen::DamePalabra(-1);
  zungen::ModificaPalabra("", host::MODO_BORRAR);  // de; altres is current again
  const zuntrad::PartFlexio next = CatalanWord(1);
  const bool feminine = NounAt(1) && Feminine(next.flexio);
  WriteInCase(feminine ? "otras" : "otros", tipoletra);
  return SI;
}

namespace {

// The Catalan word after the cursor reads as a finite verb form and an
// infinitive follows it, weak pronouns written after it or not: the verb
// of which qualsevol is the subject, not a noun it spells (qualsevol pot
// fer-ho: cualquiera puede hacerlo, not the noun pot).
bool VerbWithInfinitiveAfter() {
  const VerbReading verb = CatalanVerb(host::LCase(zungl.paltext(1)));
  if (!verb.verb || host::IsNonFinitePerson(verb.persona)) return false;
  const std::string after = host::LCase(zungl.paltext(2));
  return CatalanVerb(after.substr(0, after.find_first_of("-'"))).persona == host::VB_INF;
}

// The Catalan nouns of a time in the day, the week or the year, which
// after qualsevol say when (vine a l'oficina qualsevol dia: cualquier día).
constexpr std::string_view kTimesOfQualsevol[] = {"any",    "dia",     "dissabte", "diumenge", "hora",
                                                  "matí",   "mes",     "migdia",   "moment",   "nit",
                                                  "setmana", "tarda",  "vesprada", "vespre"};
static_assert(std::ranges::is_sorted(kTimesOfQualsevol));

// The noun before the cursor closes a noun phrase that qualsevol may end
// (un dia qualsevol), but for a bare noun after qualsevol that its own
// phrase asks for: a time, which says when (a l'oficina qualsevol dia: en
// la oficina cualquier día), or any bare noun where the noun before is
// bare too (a casa qualsevol tarda: en casa cualquier tarde).
bool EndsTheNounBefore() {
  if (!NounAt(-1)) return false;
  if (!NounAt(1)) return true;
  if (In(kTimesOfQualsevol, host::LCase(zungl.paltext(1)))) return false;
  return IsDeterminer(zuntrad::TrPartVal(host::LCase(zungl.paldic(-2)), 0).part);
}

}  // namespace

// qualsevol is cualquier before the noun it goes with (qualsevol dia:
// cualquier día; qualsevol altre fitxer) and cualquiera after its noun or
// standing alone (un dia qualsevol: un día cualquiera; qualsevol de
// vosaltres: cualquiera de vosotros).
bool TriReQualsevol() {
  if (!EndsTheNounBefore() && (NounPhraseAt(1) || UnknownWordAt(1)) && !VerbWithInfinitiveAfter()) return NO;
  WriteInCase("cualquiera", zungl.infcomplact.tipoletra);
  return SI;
}

bool TriReVi() {
  const std::string before = zungl.paltext(-1);
  const bool capital_inside = NameAt(0) && !OpensSentence() && before != ":";
  if (!capital_inside && !In(kEditorWords, SpanishBefore()) && !HeadsTableRow()) return NO;
  WriteInCase("vi", zungl.infcomplact.tipoletra);
  return SI;
}

bool TriReMossos() {
  if (!NameAt(0) || OpensSentence()) return NO;
  WriteInCase("Mossos", host::TL_PRIMERAMAYUS);
  return SI;
}

namespace {

// The Spanish verbs of what one does with one's head (va girar el cap: giró
// la cabeza; va abaixar el cap: bajó la cabeza; va perdre el cap: perdió
// la cabeza), and the Catalan adjectives
// of a head's state (té el cap clar: tiene la cabeza clara; tinc el cap net:
// tengo la cabeza limpia; el cap ple de coses), after which the noun cap is the head, not the boss.
constexpr std::string_view kHeadVerbs[] = {"agachar", "alzar",   "bajar",  "girar",   "inclinar", "lavar", "levantar",
                                           "mover",   "perder",  "rascar", "sacudir", "tocar",    "volver"};
static_assert(std::ranges::is_sorted(kHeadVerbs));

// The Spanish datives after se, of whom a thing goes off (se me ha ido la
// cabeza: the head one loses track in).
constexpr std::string_view kDativesAfterSe[] = {"le", "les", "me", "nos", "os", "te"};
static_assert(std::ranges::is_sorted(kDativesAfterSe));
// How far back from ir's form its se and dative are sought (se me ha ido).
constexpr long kReachOfSe = 3;

// The Spanish form before the cursor's article, or the word before it
// (se li'n va anar: se le fue, the past's auxiliary left empty), is one of
// ir after se and a dative (se me n'ha anat el cap: se me ha ido la cabeza;
// se li'n va el cap: se le va la cabeza), the head where one's wits go, not
// the boss who leaves (ha anat el cap a la reunió).
bool GoneOffTheHead() {
  for (long verb = -2; verb >= -3; --verb) {
    if (host::LineEndAfter(verb)) return false;
    const std::string word = host::LCase(zungen::PalabraEnLista(verb));
    if (word.empty()) continue;
    // The preterite of ir spells ser's (fue), read first.
    const std::string infinitive = SpanishVerbAndPronouns(word).verb.infinitive;
    if (infinitive != "ir" && !(infinitive == "ser" && word.starts_with("fu"))) return false;
    for (long k = verb - 1; k >= verb - kReachOfSe; --k) {
      if (host::LineEndAfter(k)) return false;
      if (host::InListLowered(zungen::PalabraEnLista(k), kDativesAfterSe) &&
          host::EqualIgnoringCase(zungen::PalabraEnLista(k - 1), "se"))
        return true;
    }
    return false;
  }
  return false;
}
constexpr std::string_view kStatesOfTheHead[] = {"buit", "calent", "clar", "fred", "net", "ple"};
static_assert(std::ranges::is_sorted(kStatesOfTheHead));

// The Spanish verbs of a sign made with the head, after which amb el cap
// is con la cabeza (va assentir amb el cap: asintió con la cabeza); so is
// it after the sí or no one says with it (va fer que no amb el cap: hizo
// que no con la cabeza).
constexpr std::string_view kHeadSigns[] = {"asentir", "negar", "saludar", "señ" "alar"};
static_assert(std::ranges::is_sorted(kHeadSigns));
constexpr std::string_view kYesOrNo[] = {"no", "sí"};
static_assert(std::ranges::is_sorted(kYesOrNo));

// A verb of the head takes its pronoun written against it too (rentar-se
// el cap: lavarse la cabeza; rasca't el cap: ráscate la cabeza).
bool HeadOfTheBody(const std::string& next) {
  if (host::EqualIgnoringCase(zungl.paldic(-2), "con") && !host::LineEndAfter(-3)) {
    const std::string sign = SpanishWord(-3);
    if (In(kYesOrNo, sign) || In(kHeadSigns, SpanishVerb(sign).infinitive)) return true;
  }
  const std::string verb = SpanishVerbAndPronouns(host::LCase(zungl.paldic(-2))).verb.infinitive;
  return In(kHeadVerbs, verb) || GoneOffTheHead() || In(kStatesOfTheHead, next);
}

// The Catalan groups and bodies that a cap heads, after de (al cap de
// l'empresa: al jefe de la empresa; del cap de l'equip), where al cap de and
// del cap de are otherwise the end of a time or a way (al cap de dos dies:
// al cabo de dos días).
constexpr std::string_view kGroups[] = {"colla",   "departament", "empresa", "equip",  "estat", "família",
                                        "govern",  "grup",        "oficina", "policia", "projecte", "secció",
                                        "servei"};
static_assert(std::ranges::is_sorted(kGroups));

// The masculine Catalan possessives, before which and a noun es is the
// article (es meu germà: mi hermano); seu before anything else is the verb
// the pronoun es goes with (es seu a la cadira: se sienta en la silla).
// Between del and a way's noun one stands for whose way it is (al cap del
// nostre carrer).
constexpr std::string_view kMasculinePossessives[] = {"meu",   "meus",   "nostre", "nostres", "seu",
                                                      "seus",  "teu",    "teus",   "vostre",  "vostres"};
static_assert(std::ranges::is_sorted(kMasculinePossessives));

// The Catalan ways whose cap is their end (al cap del carrer: al final de
// la calle; al cap del passadís: al final del pasillo; al cap del nostre
// carrer: al final de nuestra calle).
constexpr std::string_view kWays[] = {"camí", "carrer", "món", "passadís", "passeig", "pont"};
static_assert(std::ranges::is_sorted(kWays));

bool AtTheEndOfAWay() {
  const long noun_at = In(kMasculinePossessives, host::LCase(zungen::PalabraEnLista(2))) ? 3 : 2;
  return In(kWays, host::LCase(zungen::PalabraEnLista(noun_at)));
}

bool HeadsAGroup() {
  std::string noun = host::LCase(zungen::PalabraEnLista(2));
  if (noun == "la" || noun == "el") noun = host::LCase(zungen::PalabraEnLista(3));
  if (noun.size() > 2 && noun[1] == '\'') noun.erase(0, 2);
  return In(kGroups, noun);
}

// al cap after a Spanish noun is where that thing is, on the head (un cop
// al cap: un golpe en la cabeza; porta un barret al cap: lleva un sombrero
// en la cabeza; una ferida al cap), where after a verb it is the boss one
// tells or goes to (ho diré al cap: se lo diré al jefe).
bool OnTheHead() {
  const int part = Low(zuntrad::TrPartVal(zungl.paldic(-2), 0).part);
  return part == host::PART_SUBS || part == host::PART_SUBSADJ;
}

// The Spanish verbs of what comes to the head or goes into it, before al
// cap, and the preposition the head takes after them (em vénen al cap
// aquells dies: me vienen a la cabeza aquellos días; no em cap al cap: no me
// cabe en la cabeza; se li va ficar al cap: se le metió en la cabeza).
struct VerbOfTheHead {
  std::string_view infinitive;
  std::string_view preposition;
};
constexpr VerbOfTheHead kVerbsOfTheHead[] = {
    {"caber", "en"}, {"entrar", "en"}, {"meter", "en"}, {"venir", "a"}};
static_assert(std::ranges::is_sorted(kVerbsOfTheHead, {}, &VerbOfTheHead::infinitive));

// The preposition of the head after the Spanish verb before al cap, or
// nothing where no such verb stands there.
std::string_view PrepositionOfTheHead() {
  const std::string verb = SpanishVerb(host::LCase(zungl.paldic(-2))).infinitive;
  const auto row = std::ranges::lower_bound(kVerbsOfTheHead, verb, {}, &VerbOfTheHead::infinitive);
  return row != std::end(kVerbsOfTheHead) && row->infinitive == verb ? row->preposition : std::string_view();
}

// The Catalan verbs of what leaves the head or is taken out of it, before
// del cap (aquesta idea no em surt del cap: no me sale de la cabeza; treu-te
// això del cap: sácate eso de la cabeza; se'm va anar del cap: se me fue de
// la cabeza), read in the words as written: the Spanish sale spells salar
// too.
constexpr std::string_view kVerbsOutOfTheHead[] = {"anar", "esborrar", "sortir", "treure"};
static_assert(std::ranges::is_sorted(kVerbsOutOfTheHead));

bool OutOfTheHead() {
  std::string verb = host::LCase(zungen::PalabraOri(-2));
  if (const std::size_t pronouns = verb.find_first_of("-'", 1); pronouns != std::string::npos) verb.resize(pronouns);
  return In(kVerbsOutOfTheHead, CatalanVerb(verb).infinitive);
}

// The Catalan weak pronouns written apart that only a verb follows, before
// which cap is cabre (no em cap al cap: no me cabe en la cabeza; ens cap
// tot: nos cabe todo); the articles among them are left out, and en and
// es, which also spell a preposition and an article (en cap cas), and hi,
// whose own rule reads cabre after it and whose hi ha the word before spells.
constexpr std::string_view kPronounsBeforeCabre[] = {"em", "ens", "et", "li", "me", "te", "us"};
static_assert(std::ranges::is_sorted(kPronounsBeforeCabre));

// The Spanish verbs of throwing, whose thing thrown goes a la cabeza (li va
// tirar una pedra al cap: le echó una piedra a la cabeza).
constexpr std::string_view kThrowingVerbs[] = {"arrojar", "echar", "lanzar", "tirar"};
static_assert(std::ranges::is_sorted(kThrowingVerbs));

// The noun before al cap is the object of a verb of throwing right before
// it, after its determiner or not.
bool ThrownAtTheHead() {
  long verb_at = -3;
  if (IsDeterminer(zuntrad::TrPartVal(host::LCase(zungen::PalabraEnLista(-3)), 0).part)) verb_at = -4;
  // The verb may carry its weak pronouns (tira-li una pedra: échale).
  return In(kThrowingVerbs, SpanishVerbAndPronouns(host::LCase(zungen::PalabraEnLista(verb_at))).verb.infinitive);
}

// The Spanish words of more or less pain after doler (em fa més mal el
// cap: me duele más la cabeza).
constexpr std::string_view kMoreOrLess[] = {"menos", "m\xE1s"};
static_assert(std::ranges::is_sorted(kMoreOrLess));

// The head hurts after doler, also with a word of how much between (em fa
// molt mal el cap: me duele mucho la cabeza).
bool AfterDoler() {
  if (SpanishVerb(host::LCase(zungl.paldic(-2))).infinitive == "doler") return true;
  const std::string degree = host::LCase(zungl.paldic(-2));
  return (In(zuntrad::kSpanishMuch, degree) || In(kMoreOrLess, degree)) &&
         SpanishVerb(host::LCase(zungen::PalabraEnLista(-3))).infinitive == "doler";
}

// The Catalan datives of the one the head hurts after it (el cap em fa
// mal: la cabeza me duele).
constexpr std::string_view kHurtDatives[] = {"els", "em", "ens", "et", "li", "us"};
static_assert(std::ranges::is_sorted(kHurtDatives));

// The adverbs that may stand between the head and the dative, two at the
// most (el cap no em fa mal; el cap ja no em fa mal).
constexpr std::string_view kBeforeTheDative[] = {"encara", "ja", "mai", "no", "sempre", "també", "tampoc"};
static_assert(std::ranges::is_sorted(kBeforeTheDative));
constexpr long kAdverbsBeforeTheDative = 2;

// A dative and fer mal follow the noun, fer maybe after va and molt or gaire
// between (el cap em fa mal; el cap li va fer molt mal), the negation or
// another adverb before the dative or not (el cap no em fa mal): the head
// hurts.
bool HurtsAfter() {
  const auto word = [](long i) { return host::LCase(zungen::PalabraOri(i)); };
  long dative = 1;
  while (dative <= kAdverbsBeforeTheDative && In(kBeforeTheDative, word(dative))) ++dative;
  if (!In(kHurtDatives, word(dative))) return false;
  long k = dative + 1;
  if (CatalanVerb(word(k)).infinitive == "anar" && word(k + 1) == "fer") ++k;
  if (CatalanVerb(word(k)).infinitive != "fer") return false;
  if (word(k + 1) == "molt" || word(k + 1) == "gaire" || word(k + 1) == "m\xE9s" || word(k + 1) == "menys") ++k;
  for (long j = 0; j <= k; ++j)
    if (host::LineEndAfter(j)) return false;
  return word(k + 1) == "mal";
}

// The Spanish verbs of falling, throwing oneself or going headlong, and
// those of striking a ball, after which de cap with no noun after it is de
// cabeza (va caure de cap: cayó de cabeza; es va llançar de cap: se lanzó
// de cabeza; anem de cap: vamos de cabeza; va rematar de cap: remató de
// cabeza), not the de ninguno of a pronoun.
constexpr std::string_view kHeadlongVerbs[] = {"caer",   "despejar", "echar", "ir",   "lanzar",
                                               "marcar", "meter",    "rematar", "tirar"};
static_assert(std::ranges::is_sorted(kHeadlongVerbs));
// The Catalan articles, which the determiner cap never stands before: after
// de cap one opens what the verb strikes (va rematar de cap una centrada:
// remató de cabeza una centrada).
constexpr std::string_view kArticles[] = {"el", "els", "la", "les", "un", "una", "unes", "uns"};
static_assert(std::ranges::is_sorted(kArticles));

bool Headlong() {
  const std::string next = host::LCase(zungl.paltext(1));
  const bool article = In(kArticles, next) || next.starts_with("l'");
  if (!host::EqualIgnoringCase(zungl.paldic(-1), "de") ||
      (!article && (NounOrAdjectiveAt(1) || IsDeterminer(CatalanWord(1).part))))
    return false;
  if (next == "de" || next.starts_with("d'") || Low(CatalanWord(1).part) == host::PART_CONTR) return false;
  return In(kHeadlongVerbs, SpanishVerb(host::LCase(zungl.paldic(-2))).infinitive);
}

// The Catalan noun after the cursor is followed by an adjective (or a noun
// and adjective: pública) in the feminine and in the noun's number: the
// adjective tells the gender of a noun the dictionary holds in both (cap
// clau primària: ninguna clave primaria, where the first reading of clau is
// the masculine nail).
bool FeminineAdjectiveAfterNoun() {
  const int part = Low(CatalanWord(2).part);
  if (!NounAt(1) || (part != host::PART_ADJ && part != host::PART_SUBSADJ)) return false;
  const int adjective = CatalanWord(2).flexio;
  return Feminine(adjective) && Plural(adjective) == Plural(CatalanWord(1).flexio);
}

// How far back the noun that the pronoun cap stands for is looked for.
constexpr long kAntecedentReach = 16;

// The pronoun cap at the cursor stands for a noun named before, most often
// brought in by an indefinite article (cal un compte; si no en teniu cap)
// or a number it picks none of (dues persones...; però cap no va patir
// ferides: pero ninguna sufrió heridas, a quantity in the dictionary):
// the nearest noun, so brought in and feminine in Spanish, makes it ninguna
// whatever the Catalan noun's gender (hace falta una cuenta; si no tenéis
// ninguna).  A nearer noun of another determiner may be the one it stands
// for (busco un llibre; on és l'andana? no n'he vist cap): the masculine
// then.  The Spanish article may still be the Catalan noun's gender: the
// noun says.
bool FeminineAntecedent() {
  for (long k = -1; k >= -kAntecedentReach; --k) {
    // Another message of a program's list names nothing of this one.
    const std::string word = host::LCase(zungen::PalabraEnLista(k));
    if (word.empty() || host::MessageBreakAfter(k)) return false;
    const int determiner = zuntrad::TrPartVal(host::LCase(zungen::PalabraEnLista(k - 1)), 0).part;
    if (!IsDeterminer(determiner)) continue;
    const zuntrad::PartFlexio noun = zuntrad::TrPartVal(word, 0);
    if (Low(noun.part) == host::PART_SUBS)
      return (IsIndefiniteArticle(zungen::PalabraOri(k - 1)) || determiner == host::PART_DETQUAN) &&
             Feminine(noun.flexio);
  }
  return false;
}

}  // namespace

bool TriReAlgun() {
  if (host::LineEndAfter(0)) return NO;
  const std::string next = host::LCase(zungl.paltext(1));
  if (OpensDe(next)) {
    WriteInCase("alguno", zungl.infcomplact.tipoletra);
    return SI;
  }
  // Before a mark that closes its clause no noun follows: the pronoun, in
  // the gender of the noun it stands for as cap is (si en veieu algun,
  // aviseu: si veis alguno; busco una pila, en tens alguna?).
  if (!std::ranges::none_of(next, host::IsLetter)) return NO;
  WriteInCase(FeminineAntecedent() ? "alguna" : "alguno", zungl.infcomplact.tipoletra);
  return SI;
}

namespace {

// The Catalan quantities of either gender that stand alone for a noun
// named before, and their Spanish forms of each gender, plural and, for a
// Spanish noun of the singular, singular (mucho, for the dinero of els
// diners; none where Spanish has no such form for it).  tots and totes
// stand for the noun of an object pronoun (els vaig menjar tots), the
// others for that of the partitive en (en vam trobar molts).  uns and unes
// stand so before a complement with de as well (en vull unes d'un número
// més).
struct QuantityPronoun {
  std::string_view catalan;
  bool feminine;
  std::string_view masculine_form, feminine_form;
  bool all;
  bool before_de;
  std::string_view masculine_singular, feminine_singular;
};
constexpr QuantityPronoun kQuantityPronouns[] = {
    {"algunes", true, "algunos", "algunas", false, false, "", ""},
    {"alguns", false, "algunos", "algunas", false, false, "", ""},
    {"moltes", true, "muchos", "muchas", false, false, "mucho", "mucha"},
    {"molts", false, "muchos", "muchas", false, false, "mucho", "mucha"},
    {"pocs", false, "pocos", "pocas", false, false, "poco", "poca"},
    {"poques", true, "pocos", "pocas", false, false, "poco", "poca"},
    {"tantes", true, "tantos", "tantas", false, false, "tanto", "tanta"},
    {"tants", false, "tantos", "tantas", false, false, "tanto", "tanta"},
    {"totes", true, "todos", "todas", true, false, "todo", "toda"},
    {"tots", false, "todos", "todas", true, false, "todo", "toda"},
    {"unes", true, "unos", "unas", false, true, "", ""},
    {"uns", false, "unos", "unas", false, true, "", ""},
};
static_assert(std::ranges::is_sorted(kQuantityPronouns, {}, &QuantityPronoun::catalan));


// The word before the cursor is the verb whose object the quantity is: the
// partitive en stood before it, which its translation has dropped (en vam
// trobar molts: encontramos muchos), or is written against it (vaig
// trobar-ne molts); for tots, an object pronoun stands before it (els vaig
// menjar tots: los comí todos).  Without them the quantity is the subject
// (hi érem tots: estábamos todos; van venir molts: vinieron muchos).
bool VerbOfTheQuantityBefore(bool all) {
  if (host::LineEndAfter(-1) || host::lspals.ipa < 1) return false;
  std::string verb = host::LCase(zungen::PalabraOri(-1));
  const std::size_t pronouns = verb.find_first_of("-'", 2);
  const bool written_against = pronouns != std::string::npos && verb.ends_with("-ne");
  if (pronouns != std::string::npos) verb.resize(pronouns);
  if (!CatalanVerb(verb).verb) return false;
  if (all) return !host::LineEndAfter(-2) && host::InListLowered(zungen::PalabraEnLista(-2), kThingPronouns);
  // The en dropped stood between the verb and the word before it: its source
  // number lies between theirs (the verb's is that of its last word: en vam
  // trobar, n'hi havia), or is that of the auxiliary before the verb, elided
  // onto it (n'hem trobat).
  const auto number = [](long k) {
    const long at = host::lspals.ipa + k;
    return at < 0 ? 0 : std::as_const(host::lspals.colTx)[static_cast<std::size_t>(at)].nordori;
  };
  const long en = zungl.tri_partitive_en;
  const bool onto_auxiliary = en == number(-2) && host::LCase(zungen::PalabraOri(-2)).starts_with("n'");
  return written_against || (en != 0 && en <= number(-1) && (number(-2) < en || onto_auxiliary));
}

// The Spanish gender and number of a noun.
struct SpanishInflection {
  bool feminine;
  bool plural;
};

// The nearest plural noun before the cursor of the Catalan gender
// `feminine`, the one the quantity stands for, is of the other gender or of
// the singular in Spanish (les postres: el postre): the Spanish noun's
// gender and number then, nullopt otherwise.
std::optional<SpanishInflection> SpanishInflectionOfTheAntecedent(bool feminine) {
  for (long k = -1; k >= -kAntecedentReach; --k) {
    const std::string word = host::LCase(zungen::PalabraOri(k));
    if (zungen::PalabraEnLista(k).empty() || host::MessageBreakAfter(k)) return std::nullopt;
    if (word.empty()) continue;  // a word the translation split off another (m'entren: me entran)
    const zuntrad::PartFlexio noun = zuntrad::TrPart(word, 0);
    if (Low(noun.part) != host::PART_SUBS || !Plural(noun.flexio) || Feminine(noun.flexio) != feminine) continue;
    const zuntrad::PartFlexio spanish = zuntrad::TrPartVal(host::LCase(zungen::PalabraEnLista(k)), 0);
    if (Low(spanish.part) != host::PART_SUBS || (Plural(spanish.flexio) && Feminine(spanish.flexio) == feminine))
      return std::nullopt;
    return SpanishInflection{Feminine(spanish.flexio), Plural(spanish.flexio)};
  }
  return std::nullopt;
}

// The Spanish gender of that noun where it is a plural of the other gender
// in Spanish; nullopt otherwise.
std::optional<bool> SpanishGenderOfTheAntecedent(bool feminine) {
  const std::optional<SpanishInflection> found = SpanishInflectionOfTheAntecedent(feminine);
  if (!found || !found->plural) return std::nullopt;
  return found->feminine;
}

// The Catalan determiners that open a complement with de after uns or unes
// (unes d'un número més, uns de la mida gran).
constexpr std::string_view kDeterminersAfterDe[] = {"la", "les", "un", "una", "unes", "uns"};
static_assert(std::ranges::is_sorted(kDeterminersAfterDe));

// A complement with de that opens with a determiner follows the word at the
// cursor: no adjective, which agrees with the Catalan noun, follows it
// there (unes de noves).
bool DeterminedDeAfter() {
  std::string next = host::LCase(zungl.paltext(1));
  std::ranges::replace(next, '\x92', '\'');
  if (next == "del" || next == "dels") return true;
  if (next.starts_with("d'")) return host::InList(next.substr(2), kDeterminersAfterDe);
  return next == "de" && !host::LineEndAfter(1) && host::InListLowered(zungl.paltext(2), kDeterminersAfterDe);
}

}  // namespace

bool TriReQuantityPronoun() {
  const std::string word = host::LCase(zungl.paltext(0));
  const auto row = std::ranges::lower_bound(kQuantityPronouns, word, {}, &QuantityPronoun::catalan);
  if (row == std::end(kQuantityPronouns) || row->catalan != word) return NO;
  const bool alone = host::LineEndAfter(0) || std::ranges::none_of(zungl.paltext(1), host::IsLetter);
  if (!alone && !(row->before_de && !host::LineEndAfter(0) && DeterminedDeAfter())) return NO;
  if (!VerbOfTheQuantityBefore(row->all)) return NO;
  const std::optional<SpanishInflection> spanish = SpanishInflectionOfTheAntecedent(row->feminine);
  if (!spanish) return NO;
  const std::string_view form =
      spanish->plural ? (spanish->feminine ? row->feminine_form : row->masculine_form)
                      : (spanish->feminine ? row->feminine_singular : row->masculine_singular);
  if (form.empty()) return NO;
  WriteInCase(form, zungl.infcomplact.tipoletra);
  return SI;
}

bool TriReLes() {
  if (host::LineEndAfter(0) || !PronounBeforeVerb(zungl.paltext(0), 1)) return NO;
  const std::optional<bool> feminine = SpanishGenderOfTheAntecedent(true);
  if (!feminine || *feminine) return NO;
  WriteInCase("los", zungl.infcomplact.tipoletra);
  return SI;
}

bool TriReCap() {
  const int tipoletra = zungl.infcomplact.tipoletra;
  const std::string next = host::LCase(zungl.paltext(1));
  // After quin the noun: the head, or the boss of a group (quin cap de
  // l'equip: qué jefe del equipo).
  if (host::EqualIgnoringCase(zungen::PalabraOri(-1), "quin") && (HeadAfterQuin(0) || HeadsAGroup())) {
    WriteInCase(HeadsAGroup() ? "jefe" : "cabeza", tipoletra);
    return SI;
  }
  std::string_view text;
  if ((NounPhraseBefore() || PossessiveAdjectiveBefore()) &&
      Low(zuntrad::TrPartVal(zungl.paldic(-1), 0).part) != host::PART_PREP) {
    const std::string before = SpanishBefore();
    // The head that hurts, after doler (em fa mal el cap: me duele la
    // cabeza) or before a dative and fer mal (el cap em fa mal), or that
    // one turns or keeps clear, which the article before it then agrees
    // with; al cap de after a verb of the head is the end of a time (gireu-la
    // al cap de cinc minuts: giradla al cabo de cinco minutos), as it is
    // after any other verb.
    if (AfterDoler() || HurtsAfter() || (HeadOfTheBody(next) && !(before == "al" && OpensDe(next)))) {
      WriteInCase("cabeza", tipoletra);
      return SI;
    }
    // After a verb of what comes to the head, al cap is the head; before
    // de, the end of a time (va tornar al cap de dos dies).
    if (const std::string_view preposition = before == "al" && !OpensDe(next) ? PrepositionOfTheHead() : "";
        !preposition.empty()) {
      zungen::DamePalabra(-1);
      zuncorr::CoInfCompl();
      WriteInCase(std::string(preposition) + " la", zungl.infcomplact.tipoletra);
      zungen::DamePalabra(1);
      zuncorr::CoInfCompl();
      WriteInCase("cabeza", tipoletra);
      return SI;
    }
    if (before == "del" && !OpensDe(next) && OutOfTheHead()) {
      zungen::DamePalabra(-1);
      zuncorr::CoInfCompl();
      WriteInCase("de la", zungl.infcomplact.tipoletra);
      zungen::DamePalabra(1);
      zuncorr::CoInfCompl();
      WriteInCase("cabeza", tipoletra);
      return SI;
    }
    if (before == "al" && next != "de" && OnTheHead()) {
      const bool thrown = ThrownAtTheHead();
      zungen::DamePalabra(-1);
      zuncorr::CoInfCompl();
      WriteInCase(thrown ? "a la" : "en la", zungl.infcomplact.tipoletra);
      zungen::DamePalabra(1);
      zuncorr::CoInfCompl();
      WriteInCase("cabeza", tipoletra);
      return SI;
    }
    if ((before == "al" || before == "del") && next == "del" && AtTheEndOfAWay()) {
      WriteInCase("final", tipoletra);
      return SI;
    }
    // After nuestro or vuestro the boss, the noun that the dictionary gives
    // after a determiner (la nostra cap: nuestra jefa).
    if (PossessiveAdjectiveBefore() && (before != "al" && before != "del")) {
      WriteInCase("jefe", tipoletra);
      return SI;
    }
    if ((before != "al" && before != "del") || next != "de") return NO;  // el cap: the noun, the dictionary's
    if (HeadsAGroup()) return NO;  // the boss, the dictionary's
    text = "cabo";
  } else if (Headlong()) {
    text = "cabeza";
  } else if ((host::EqualIgnoringCase(zungl.paldic(-1), "no") ||
              host::InListLowered(zungen::PalabraOri(-1), kPronounsBeforeCabre)) &&
             !host::LineEndAfter(-1)) {
    // Right after no, cap is the verb cabre, which the negation stands
    // before; the determiner and the pronoun follow a verb or open their
    // clause (no cap en la caixa: no cabe en la caja; no cap dubte: no cabe
    // duda; no en tinc cap).  Before al or als, the place a thing goes in
    // takes en and the article (no cap al maleter: no cabe en el maletero),
    // but the head, read by its own rule (no em cap al cap).
    text = "cabe";
    if ((next == "al" || next == "als") && !host::EqualIgnoringCase(zungl.paltext(2), "cap")) {
      SplitContractionAfter();
      text = "cabe en";
    }
  } else if (host::MessageBreakAfter(0)) {
    text = "ninguno";  // the word on the next line is no noun of cap's (Paquets afectats: cap)
  } else if (next == "al" || next == "als") {
    SplitContractionAfter();
    text = "hacia";
  } else if (next.starts_with("d'")) {
    // de elided before the word the pronoun stands for (cap d'aquests
    // formats: ninguno de estos formatos).
    text = Feminine(zuntrad::TrPart(next.substr(2), 0).flexio) ? "ninguna" : "ninguno";
  } else if (NounOrAdjectiveAt(1) || IsDeterminer(CatalanWord(1).part)) {
    text = Feminine(CatalanWord(1).flexio) || FeminineAdjectiveAfterNoun() ? "ninguna" : "ningún";
  } else if (next == "de" && Feminine(CatalanWord(2).flexio)) {
    text = "ninguna";
  } else if (UnknownWordAt(1)) {
    text = "ningún";  // a word the dictionary lacks is a noun it lacks (cap ID, cap antialiàsing)
  } else {
    text = FeminineAntecedent() ? "ninguna" : "ninguno";
  }
  if (const auto any = std::ranges::lower_bound(kAnyForms, text, {}, &AnyForm::none);
      any != std::end(kAnyForms) && any->none == text && AsksForAny())
    text = any->any;
  WriteInCase(text, tipoletra);
  return SI;
}

bool TriReRes() {
  const std::string& before = zungl.paltext(-1);
  if (before.empty() || std::ranges::none_of(before, host::IsLetter) || host::LineEndAfter(-1)) return NO;
  if (!AsksForAny()) return NO;
  WriteInCase("algo", zungl.infcomplact.tipoletra);
  return SI;
}

void SplitContractionAfter() {
  const std::string written = zungl.paltext(1);
  const std::string_view article = host::EqualIgnoringCase(written, "als") ? "els" : "el";
  zungen::DamePalabra(1);
  zungen::ModificaPalabra(zuncorr::PonMayuscula(article, zuncorr::VerMayuscula(written)), host::MODO_MODIFICAR);
  zungen::DamePalabra(-1);
  zuncorr::CoInfCompl();
}

namespace {

// The adverbs of here that fins takes with de before them, of a time to
// come (fins d'aquí a un mes; Valencian fins d'ací a un mes).
constexpr std::string_view kReachedWithDe[] = {"ací", "aquí"};
static_assert(std::ranges::is_sorted(kReachedWithDe));

}  // namespace

bool TriReFins() {
  const std::string next = host::LCase(zungl.paltext(1));
  if (next == "al" || next == "als") SplitContractionAfter();
  // Before d'aquí it is the preposition, which the noun fi and de would
  // otherwise read (fins d'aquí a un mes: hasta dentro de un mes, not
  // fines).
  const std::string after = next == "d'"             ? host::LCase(zungl.paltext(2))
                            : next.starts_with("d'") ? next.substr(2)
                                                     : std::string();
  if (!host::InList(after, kReachedWithDe)) return NO;
  WriteInCase("hasta", zungl.infcomplact.tipoletra);
  return SI;
}

namespace {

// The forms of ser after quan that say the time one is grown up (quan sigui
// gran: cuando sea mayor).
constexpr std::string_view kBeingGrown[] = {"fos",    "fossis", "serà",  "seràs",  "seré",
                                            "siguem", "sigueu", "sigui", "siguin", "siguis"};
static_assert(std::ranges::is_sorted(kBeingGrown));

// gran at the cursor is the age one grows up to: after de that opens its
// sentence (De gran vull ser metge: De mayor quiero ser médico) or after
// quan and a form of ser still to come (quan sigui gran: cuando sea mayor).
bool GrownUp() {
  const std::string before = host::LCase(zungen::PalabraOri(-1));
  if (In(kBeingGrown, before)) return host::EqualIgnoringCase(zungen::PalabraOri(-2), "quan");
  if (before != "de") return false;
  zungen::DamePalabra(-1);
  const bool opens = OpensSentence();
  zungen::DamePalabra(1);
  zuncorr::CoInfCompl();
  return opens;
}

// gran or grans at the cursor right after the Catalan noun of a person,
// with no noun after it, tells the age (una senyora gran: una señora mayor;
// les persones grans: las personas mayores), not the size.
bool OfAPersonsAge() {
  const int part = zuntrad::TrPart(host::LCase(zungen::PalabraOri(-1)), 0).part;
  return part == host::PART_SUBSPERS || part == host::PART_SADJPERS;
}

// The Catalan words of children and siblings that make the one named by
// gran the eldest (amb els nens ... el més petit es cansava, però el gran
// no parava: el mayor); the small one and the big one of things keep their
// size (la petita i la gran: la pequeña y la grande).
constexpr std::string_view kChildrenWords[] = {"fill",     "filla", "filles", "fills", "germana", "germanes",
                                               "germans",  "germà", "nen",    "nena",  "nenes",   "nens"};
static_assert(std::ranges::is_sorted(kChildrenWords));
// How far back, in words, those words are looked for.
constexpr long kChildrenReach = 50;

// gran or grans at the cursor, after its article with no noun after it,
// names the eldest of children or siblings the text speaks of before it in
// its line (vam anar-hi amb els nens ... el gran no parava: el mayor).
// A noun of a thing of the article's gender and number nearer in its
// sentence is the one gran names (els nens van triar una caixa, la gran:
// la grande).
bool EldestOfChildren() {
  const std::string article = host::LCase(zungen::PalabraOri(-1));
  // Only after a definite article does gran with no noun after it name one
  // of a group of persons or things by its size or age.
  if (!In(zuncorr::kArticulosDefinidos, article)) return false;
  const int flexio = article == "el"   ? host::FLX_MSIN
                     : article == "la" ? host::FLX_FSIN
                     : article == "els" ? host::FLX_MPLU
                                        : host::FLX_FPLU;
  bool same_sentence = true;
  for (long k = -2; k > -kChildrenReach; --k) {
    if (host::LineEndAfter(k)) return false;
    const std::string word = host::LCase(zungen::PalabraOri(k));
    if (word.empty()) {
      if (zungen::PalabraEnLista(k).empty()) return false;
      continue;  // a word the translation put in
    }
    if (word == "." || word == "!" || word == "?") same_sentence = false;
    if (In(kChildrenWords, word)) return true;
    if (same_sentence && (zuntrad::TrPart(word, 0).part & 255) == host::PART_SUBS &&
        zuntrad::TrPart(word, 0).part != host::PART_SUBSPERS && HasNounReadingIn(word, flexio))
      return false;
  }
  return false;
}

// The forms of gras and the Spanish of each said of a living being.
struct FatForm {
  std::string_view catalan, spanish;
};
constexpr FatForm kFatForms[] = {{"gras", "gordo"}, {"grassa", "gorda"}, {"grasses", "gordas"}, {"grassos", "gordos"}};
static_assert(std::ranges::is_sorted(kFatForms, {}, &FatForm::catalan));

// The Catalan nouns of the animals that are fat as a person is (el gos era
// gras: el perro era gordo; un porc gras: un cerdo gordo).
constexpr std::string_view kAnimals[] = {
    "animal", "animals", "ase", "ases", "bou", "bous", "cavall", "cavalls", "conill", "conills", "gallina",
    "gallines", "gat", "gata", "gates", "gats", "gos", "gossa", "gosses", "gossos", "oca", "ocell", "ocells", "oques",
    "ovella", "ovelles", "porc", "porcs", "vaca", "vaques", "xai", "xais"};
static_assert(std::ranges::is_sorted(kAnimals));

constexpr std::string_view kPrimer = "primer";

// The Catalan word `k` places after the cursor may be a masculine singular
// noun or adjective: a noun reading of that inflection, or a first reading
// of it or of none (el primer dilluns, el primer bon dia).
bool OfMasculineSingular(long k) {
  const int flexio = CatalanWord(k).flexio;
  return flexio == host::FLX_MSIN || flexio == host::FLX_NO ||
         HasNounReadingIn(host::LCase(zungl.paltext(k)), host::FLX_MSIN);
}

}  // namespace

bool TriReGras() {
  // The noun it is said of: right before it, a word of degree between or
  // not (un home molt gras), or the subject of ser or estar before it (el
  // noi era gras: el chico era gordo); after the complement of a noun, the
  // noun it completes (el gos del veí era gras: el perro del vecino era
  // gordo; la pell del nen és grassa: la piel del niño es grasa).
  const auto spanish_at = [](long k) { return host::LCase(zungen::PalabraEnLista(k)); };
  long noun = -1;
  if (In(kGrading, spanish_at(noun))) --noun;
  if (In(kCopulas, SpanishVerb(spanish_at(noun)).infinitive)) {
    --noun;
    const int before = Low(zuntrad::TrPartVal(spanish_at(noun - 1), 0).part);
    if (before == host::PART_PREP || before == host::PART_CONTR) noun -= 2;
  }
  // A person's noun by the class of the Catalan word or of its Spanish one,
  // or an animal's.
  const auto of_person = [](int part) {
    const int person = part & (255 | (host::PART_SUBSPERS & ~255));
    return person == host::PART_SUBSPERS || person == host::PART_SADJPERS;
  };
  const std::string catalan = host::LCase(zungen::PalabraOri(noun));
  if (!of_person(zuntrad::TrPart(catalan, 0).part) && !of_person(zuntrad::TrPartVal(spanish_at(noun), 0).part) &&
      !In(kAnimals, catalan))
    return NO;
  const std::string word = host::LCase(zungl.paldic(0));
  const auto form = std::ranges::lower_bound(kFatForms, std::string_view(word), {}, &FatForm::catalan);
  if (form == std::end(kFatForms) || form->catalan != word) return NO;
  WriteInCase(form->spanish, zungl.infcomplact.tipoletra);
  return SI;
}

namespace {

// ens before a finite verb is its weak pronoun, not the noun it spells (la
// mestra de tercer ens ha escrit: la maestra de tercero nos ha escrito).
bool PronounEnsBeforeVerbAt(long k) {
  if (!host::EqualIgnoringCase(zungl.paltext(k), "ens") || host::LineEndAfter(k)) return false;
  const VerbReading verb = CatalanVerb(host::LCase(zungl.paltext(k + 1)));
  return verb.verb && !host::IsNonFinitePerson(verb.persona);
}

}  // namespace

bool TriRePrimer() {
  if (PronounEnsBeforeVerbAt(1)) return NO;
  // Nor before a verb's form far commoner than its noun: the ordinal closes
  // its noun phrase, whole (els veïns del tercer fan soroll: los vecinos del
  // tercero hacen ruido).
  if (!host::LineEndAfter(0) && VerbFarCommonerThanItsNoun(host::LCase(zungl.paltext(1)))) return NO;
  // The noun may be an infinitive's homograph (un bon esmorzar: un buen
  // desayuno).
  const bool noun_or_adjective = NounOrAdjectiveAt(1);
  const bool noun_after = NounAt(1) || (!noun_or_adjective && HasNounReading(host::LCase(zungl.paltext(1))));
  const std::string word = host::LCase(zungl.paldic(0));
  if ((word == kGran || word == kGrans) && !noun_after && !noun_or_adjective &&
      (GrownUp() || OfAPersonsAge() || EldestOfChildren())) {
    WriteInCase(word == kGran ? "mayor" : "mayores", zungl.infcomplact.tipoletra);
    return SI;
  }
  if (!noun_after && !noun_or_adjective) return NO;
  // primer with no determiner before it and before a form of vosaltres
  // that spells a noun too is the adverb of what they do first (primer feu
  // una còpia: primero haced una copia, not the fief), which the
  // dictionary gives.
  if (word == kPrimer && !IsDeterminer(zuntrad::TrPartVal(SpanishBefore(), 0).part) && !host::LineEndAfter(0)) {
    const VerbReading next = CatalanVerb(host::LCase(zungl.paltext(1)));
    if (next.verb && !host::IsNonFinitePerson(next.persona) && next.persona.ends_with('5')) return NO;
  }
  // primer with no determiner before it and before a noun it cannot
  // qualify, plural or feminine, is the adverb (Primer camps de blat,
  // després embassaments: Primero campos de trigo), which the dictionary
  // gives.
  if (word == kPrimer && !OfMasculineSingular(1) &&
      !IsDeterminer(zuntrad::TrPartVal(SpanishBefore(), 0).part))
    return NO;
  // gran is short before its noun on its line only, and not graded (és
  // massa gran: es demasiado grande; el més gran possible: el más grande
  // posible).
  if (word == kGran && (!noun_after || host::LineEndAfter(0) || In(kGrading, SpanishBefore()))) return NO;
  const auto it = std::ranges::lower_bound(kShortForms, std::string_view(word), {}, &ShortForm::catalan);
  if (it == std::end(kShortForms) || it->catalan != word) return NO;
  WriteInCase(it->spanish, zungl.infcomplact.tipoletra);
  return SI;
}

namespace {

// The saints whose Spanish name keeps the whole santo (sant Tomàs: santo
// Tomás; sant Domènec: santo Domingo), which goes before Do- and To-.
constexpr std::string_view kSaintsOfSanto[] = {"domènec", "tomàs", "tomé", "toribio"};
static_assert(std::ranges::is_sorted(kSaintsOfSanto));

}  // namespace

bool TriReSant() {
  if (!NameAt(1)) return TriRePalDu();
  const bool santo = In(kSaintsOfSanto, host::LCase(zungl.paltext(1)));
  WriteInCase(santo ? "santo" : "san", zungl.infcomplact.tipoletra);
  return SI;
}

using zuntrad::kClauseEnds;

// The word at the cursor ends its clause: a mark, the end of its line or
// of the text follows it.
bool EndsClause() {
  const std::string& next = zungl.paltext(1);
  return next.empty() || In(kClauseEnds, next) || host::LineEndAfter(0);
}

// The Catalan conjunctions that join a second member to the first.
constexpr std::string_view kJoiningConjunctions[] = {"i", "ni", "o", "però"};
static_assert(std::ranges::is_sorted(kJoiningConjunctions));

// The articles of the islands; sa also spells the adjective healthy.
constexpr std::string_view kArticlesOfTheIslands[] = {"es", "sa", "ses"};
static_assert(std::ranges::is_sorted(kArticlesOfTheIslands));

// "baix" after a verb other than ser, its weak pronouns against it or not,
// and before de, its article and a noun is the Valencian preposition of
// the place under (el gat està baix de la taula: el gato está debajo de la
// mesa; ho va posar baix del llit: lo puso debajo de la cama; posa-ho baix
// de la cadira: ponlo debajo de la silla, ho he trobat baix d'una pedra:
// debajo de una piedra); a word after more or the article is the
// adjective (el punt més baix de la ciutat), and ser, which says where
// before it, is made estar first (rules_ser).
bool UnderBeforeDe() {
  const VerbReading verb = SpanishVerbAndPronouns(SpanishBefore()).verb;
  return verb.verb && verb.infinitive != "ser" && DeArticleAndNounAt(1);
}

bool TriReBaix() {
  const bool adverb = In(kBeforeAbajo, SpanishBefore()) && !NounPhraseAt(1);
  if (adverb) {
    WriteInCase("abajo", zungl.infcomplact.tipoletra);
    return SI;
  }
  const bool baix = host::EqualIgnoringCase(zungl.paldic(0), "baix");
  if (baix && UnderBeforeDe()) {
    WriteInCase("debajo", zungl.infcomplact.tipoletra);
    return SI;
  }
  // sota with nothing after it in its clause is the adverb of place (posa-ho
  // sota: ponlo debajo; sota i damunt: debajo y encima).
  if (!baix && (EndsClause() || In(kJoiningConjunctions, host::LCase(zungl.paltext(1))))) {
    WriteInCase("debajo", zungl.infcomplact.tipoletra);
    return SI;
  }
  return baix ? TriRePalDu() : NO;
}

namespace {

// The Spanish verbs of having or noticing a pain (tinc mal, noto mal), and
// the Catalan sentir, read on the source: the Spanish siento is sentar's
// too (s'asseu mal: se sienta mal).  The prepositions of where it hurts
// after mal (a l'esquena, al pit, als peus).
constexpr std::string_view kVerbsOfPain[] = {"notar", "tener"};
static_assert(std::ranges::is_sorted(kVerbsOfPain));
constexpr std::string_view kFeeling = "sentir";
constexpr std::string_view kWhereItHurts[] = {"a", "al", "als"};
static_assert(std::ranges::is_sorted(kWhereItHurts));

// The Spanish word `k` places from the cursor is such a verb.
bool VerbOfPainAt(long k) {
  if (host::LineEndAfter(k)) return false;
  return In(kVerbsOfPain, SpanishVerbAndPronouns(host::LCase(zungl.paltext(k))).verb.infinitive) ||
         CatalanVerb(host::LCase(zungen::PalabraOri(k))).infinitive == kFeeling;
}

// The Catalan word `k` places from the cursor is mal, the noun of a pain:
// where it hurts follows, or de and what hurts (mal de cap: dolor de
// cabeza), no noun it qualifies (mal humor).
bool PainAt(long k) {
  if (!host::EqualIgnoringCase(zungl.paltext(k), "mal")) return false;
  const std::string next = host::LCase(zungl.paltext(k + 1));
  return In(kWhereItHurts, next) || next == "de" || next.starts_with("d'");
}

}  // namespace

// molt after echar de menos, the Spanish of trobar a faltar, grades the
// verb where Spanish says it, before de menos (la vaig trobar a faltar
// molt: la eché mucho de menos): de and menos move up one word each.
bool MissedVeryMuch() {
  if (host::LineEndAfter(-2) || host::LineEndAfter(-1) || !host::EqualIgnoringCase(zungl.paltext(-1), "menos") ||
      !host::EqualIgnoringCase(zungl.paltext(-2), "de"))
    return false;
  const int tipoletra = zungl.infcomplact.tipoletra == host::TL_TODOMAYUS ? host::TL_TODOMAYUS : host::TL_TODOMINUS;
  zungen::DamePalabra(-2);
  zungen::ModificaPalabra(zuncorr::PonMayuscula("mucho", tipoletra), host::MODO_MODIFICAR);
  zungen::DamePalabra(1);
  zungen::ModificaPalabra(zuncorr::PonMayuscula("de", tipoletra), host::MODO_MODIFICAR);
  zungen::DamePalabra(1);
  WriteInCase("menos", tipoletra);
  return true;
}

bool TriReMolt() {
  if (MissedVeryMuch()) return SI;
  // An adverb of degree stands before what it grades: at the end of its
  // clause molt is the adverb of quantity (m'ha fet riure molt: me ha
  // hecho reír mucho), whatever the word before.
  // Said twice, the first grades what the second does (molt, molt bé: muy,
  // muy bien).
  // So it is before a conjunction that joins another member (cuida't molt i
  // menja bé: cuídate mucho y come bien; molt o poc: mucho o poco).
  if ((EndsClause() || In(kJoiningConjunctions, host::LCase(zungl.paltext(1)))) &&
      !host::EqualIgnoringCase(zungl.paltext(2), "molt")) {
    WriteInCase(kMucho, zungl.infcomplact.tipoletra);
    return SI;
  }
  // Before an article or a pronoun elided against its word molt grades no
  // adjective: it is the adverb of quantity (ha plogut molt l'última
  // setmana: ha llovido mucho la última semana; ha crescut molt l'empresa:
  // ha crecido mucho la empresa).
  if (host::LCase(zungl.paltext(1)).starts_with("l'")) {
    WriteInCase(kMucho, zungl.infcomplact.tipoletra);
    return SI;
  }
  // Before "a prop", the adverb of place with its a, molt grades it (viu
  // molt a prop: vive muy cerca; és molt a prop: está muy cerca).
  if (host::EqualIgnoringCase(zungl.paltext(1), "a") && host::EqualIgnoringCase(zungl.paltext(2), "prop")) {
    WriteInCase(kMuy, zungl.infcomplact.tipoletra);
    return SI;
  }
  // Before the article of the islands and its noun molt is the adverb of
  // quantity (m'agrada molt sa sobrassada: me gusta mucho la sobrasada;
  // estima molt ses seves filles: quiere mucho a sus hijas), not muy before
  // the adjective sa (és molt sa: es muy sano).
  if (In(kArticlesOfTheIslands, host::LCase(zungl.paltext(1))) &&
      (Low(CatalanWord(2).part) == host::PART_SUBS || In(zuncorr::kPosesivos, host::LCase(zungl.paltext(2))))) {
    WriteInCase(kMucho, zungl.infcomplact.tipoletra);
    return SI;
  }
  // After hacer, tener or pasar a noun-or-adjective is the noun of the
  // weather or of what one feels, which molt counts (fa molt fred: hace
  // mucho frío; passava molt fred: pasaba mucho frío).  A feminine word
  // after the invariable molt is no such noun, which would take molta, but
  // the adjective it grades (la té molt vermella: la tiene muy roja).
  if (Low(CatalanWord(1).part) == host::PART_SUBSADJ && !Feminine(CatalanWord(1).flexio) &&
      In(kVerbsOfWeather, SpanishVerb(host::LCase(zungl.paldic(-1))).infinitive)) {
    WriteInCase(kMucho, zungl.infcomplact.tipoletra);
    return SI;
  }
  // After a verb of pain, before mal, molt counts the pain, a noun (tinc molt
  // mal de cap: tengo mucho dolor de cabeza).
  if (PainAt(1) && VerbOfPainAt(-1)) {
    WriteInCase(kMucho, zungl.infcomplact.tipoletra);
    return SI;
  }
  // After a preposition, before de and its noun, molt is the quantifier,
  // mucho, which takes the noun's gender and number once de is gone (amb
  // molt de gust: con mucho gusto; per molt de temps: por mucho tiempo).
  const std::string next = host::LCase(zungl.paltext(1));
  if ((next == "de" || next.starts_with("d'")) &&
      Low(zuntrad::TrPartVal(host::LCase(zungl.paldic(-1)), 0).part) == host::PART_PREP) {
    WriteInCase(kMucho, zungl.infcomplact.tipoletra);
    return SI;
  }
  // After a copula a word that is an adjective too is the adjective molt
  // grades, whatever verb it also spells (ha estat molt dur: ha sido muy
  // duro, not the infinitive dur).
  const bool adjective_after_copula = In(kCopulas, SpanishVerb(host::LCase(zungl.paldic(-1))).infinitive) &&
                                      HasAdjectiveReading(host::LCase(zungl.paldic(1)));
  if (!GradableAfter() && !adjective_after_copula) return TriRePalDu();
  WriteInCase(kMuy, zungl.infcomplact.tipoletra);
  return SI;
}

bool TriReMal() {
  if (!In(kWhereItHurts, host::LCase(zungl.paltext(1)))) return NO;
  // molt, made mucho before it, counts the pain (tinc molt mal a l'esquena).
  const long verb = host::EqualIgnoringCase(zungl.paltext(-1), kMucho) ? -2 : -1;
  if (!VerbOfPainAt(verb)) return NO;
  WriteInCase("dolor", zungl.infcomplact.tipoletra);
  return SI;
}

bool TriReGaire() {
  // Before what it grades, gaire is muy (no és gaire gran: no es muy
  // grande); before a noun the dictionary's mucho, which the noun's gender
  // in Spanish settles later (gaire gent: mucha gente).
  if (!GradableAfter()) return NO;
  WriteInCase(kMuy, zungl.infcomplact.tipoletra);
  return SI;
}

namespace {

// The Spanish weak pronouns that make "sol" after hacer what someone does
// alone (ho fa sol: lo hace solo), not the sunshine.
constexpr const auto& kObjectsOfHacer = zuntrad::kSpanishWeakPronouns;

// The forms of hacer that another verb governs: the infinitive, the gerund
// and the participle (pot fer, continua fent, ha fet).
constexpr std::string_view kGovernedForms[] = {"GER", "INF", "PART1"};
static_assert(std::ranges::is_sorted(kGovernedForms));
// The prepositions that join an infinitive to the verb that governs it
// (torna a fer, deixa de fer).
constexpr std::string_view kBeforeInfinitive[] = {"a", "de"};
static_assert(std::ranges::is_sorted(kBeforeInfinitive));
constexpr std::string_view kImperativeOfTu = "IMP2";
// The quantifier of a time that lasts (ha fet sol tot el dia).
constexpr std::string_view kAllOfATime[] = {"tot", "tota"};
static_assert(std::ranges::is_sorted(kAllOfATime));

// Nothing after "sol" is what someone does alone (pot fer sol els deures:
// puede hacer solo los deberes): its clause ends there, or a conjunction,
// a preposition, an adverb or tot, of the time it lasts, follows.
bool SunshineClosesItsPhrase() {
  if (EndsClause() || In(kJoiningConjunctions, host::LCase(zungl.paltext(1))) ||
      In(kAllOfATime, host::LCase(zungl.paltext(1))))
    return true;
  const int part = Low(CatalanWord(1).part);
  return part == host::PART_PREP || part == host::PART_CONTR || part == host::PART_ADV;
}

// Before "sol" after a finite hacer, a noun phrase of a person or a thing
// that does (the noun before hacer, no word of time, or a first name), and
// after it a determiner that opens the object of what is done alone (el nen
// fa sol els deures: el niño hace solo los deberes); a noun phrase of time
// after it is the weather's (fa sol tot el dia, fa sol els matins).
bool DoneAloneBetweenSubjectAndObject() {
  const std::string subject = zungen::PalabraOri(-2);
  if (host::LineEndAfter(-2) || IsWhenNoun(subject)) return false;
  const int part = Low(zuntrad::TrPart(host::LCase(subject), 0).part);
  if (part != host::PART_SUBS && part != host::PART_SUBSADJ && !CapitalisedFirstName(subject)) return false;
  const std::string object = host::LCase(zungen::PalabraOri(1));
  if (host::LineEndAfter(0) || In(kAllOfATime, object) || !IsDeterminer(CatalanWord(1).part)) return false;
  return !IsWhenNoun(zungen::PalabraOri(2));
}

// "sol" straight after hacer in the third person singular, with no weak
// pronoun before it, is the sunshine of the weather (fa sol: hace sol; demà
// farà sol: mañana hará sol), and so it is after hacer's infinitive, gerund
// or participle that such a verb governs (tornarà a fer sol: volverá a
// hacer sol; pot fer sol; ha fet sol: ha hecho sol); a weak pronoun or a
// subject pronoun before the verbs makes it what someone does (ho pot fer
// sol: lo puede hacer solo).
bool SunshineAfterHacer() {
  const VerbReading hacer = SpanishVerb(host::LCase(zungl.paldic(-1)));
  if (hacer.infinitive != "hacer") return false;
  long verb_at = -1;
  if (In(kGovernedForms, hacer.persona)) {
    if (!SunshineClosesItsPhrase()) return false;
    verb_at = In(kBeforeInfinitive, SpanishWord(-2)) && hacer.persona == host::VB_INF ? -3 : -2;
    const VerbReading governing = SpanishVerb(SpanishWord(verb_at));
    // The imperative of tu spells the present of the third person (puede,
    // suele, debe), which the reading may report instead.
    if (!governing.verb || host::IsNonFinitePerson(governing.persona)) return false;
    if (!governing.persona.ends_with('3') && governing.persona != kImperativeOfTu) return false;
  } else if (!hacer.persona.ends_with('3') || DoneAloneBetweenSubjectAndObject()) {
    return false;
  }
  // A person named by a subject pronoun does it alone (ell pot fer sol: él
  // puede hacer solo).
  const std::string before = SpanishWord(verb_at - 1);
  return !In(kObjectsOfHacer, before) && SubjectPronounPerson(before) == 0;
}

// The Catalan adverbs of degree before an adjective.
constexpr std::string_view kCatalanGrading[] = {"bastant", "ben", "força", "massa", "molt", "poc", "tan"};
static_assert(std::ranges::is_sorted(kCatalanGrading));

// The Catalan word after the cursor is an adjective and nothing else: no
// noun, no participle. After an article it qualifies the sun (el sol
// directe: el sol directo; sota el sol calent), as "sol" the adjective
// stands before the noun it qualifies (el sol fet, un sol home).
// So after an adverb of degree (feia un sol molt bonic: hacía un sol muy
// bonito); but an adjective before a noun of its own qualifies that noun,
// which "sol" is the adjective of (un sol bon amic: un solo buen amigo).
bool AdjectiveAloneAfter() {
  const long at = In(kCatalanGrading, host::LCase(zungen::PalabraOri(1))) && !host::LineEndAfter(0) ? 2 : 1;
  if (host::LineEndAfter(at - 1)) return false;
  // After the adverb the word is graded: any adjective, also one that is
  // first an adverb or a noun (molt fort).
  if ((at == 1 ? Low(CatalanWord(at).part) != host::PART_ADJ
                : !HasAdjectiveReading(host::LCase(zungen::PalabraOri(at)))) ||
      CatalanVerb(zungl.paldic(at)).persona.starts_with(kParticiple))
    return false;
  if (host::LineEndAfter(at)) return true;
  const std::string after = host::LCase(zungen::PalabraOri(at + 1));
  if (after.empty() || CatalanVerb(after).verb) return true;
  const int after_part = Low(CatalanClass(after));
  return after_part != host::PART_SUBS && after_part != host::PART_SUBSADJ;
}

// After a determiner, a noun after "sol" that is feminine or plural is none
// that the adjective, masculine and singular, qualifies (un sol home: un
// solo hombre): "sol" is the sun, before the verb that noun spells too
// (aquest sol crema: este sol quema; el sol pica).  So is "sol" after the
// quin of an exclamation with no noun after it (Quin sol fa!: ¡Qué sol
// hace!).
bool SunAfterDeterminer() {
  if (host::EqualIgnoringCase(zungen::PalabraOri(-1), "quin") && !host::LineEndAfter(-1))
    return !NounOrAdjectiveAfter();
  if (!IsDeterminer(zuntrad::TrPartVal(zungl.paldic(-1), 0).part) || !NounAt(1)) return false;
  const int flexio = CatalanWord(1).flexio;
  return Feminine(flexio) || flexio == host::FLX_MPLU || flexio == host::FLX_MPLUALT;
}

// The Spanish verbs of need, the Catalan caldre and necessitar as
// translated, after which "sol" is the sunshine needed (cal sol i aigua: hace
// falta sol y agua; les plantes necessiten sol: necesitan sol); haber stands
// for hi haver, of the sunshine there is (no hi ha sol: no hay sol).
constexpr std::string_view kNeedingVerbs[] = {"haber", "necesitar"};
static_assert(std::ranges::is_sorted(kNeedingVerbs));
// The noun of hacer falta, caldre's Spanish.
constexpr std::string_view kNeed = "falta";

// "sol" straight after a verb of need is the sunshine needed or there is,
// where its clause ends after it or a conjunction or a preposition follows
// (cal sol per assecar la roba: hace falta sol para secar la ropa); before
// anything else it may be the adverb (hi ha sol una manera: hay solo una
// manera).
bool SunshineNeeded() {
  const std::string before = host::LCase(zungl.paldic(-1));
  const VerbReading verb = before == kNeed ? SpanishVerb(host::LCase(zungl.paldic(-2))) : SpanishVerb(before);
  if (before == kNeed ? verb.infinitive != "hacer" : !In(kNeedingVerbs, verb.infinitive)) return false;
  // A weak pronoun before the verb names what is needed (ho necessito sol:
  // lo necesito solo).
  if (before != kNeed && In(kObjectsOfHacer, host::LCase(zungl.paldic(-2)))) return false;
  if (EndsClause() || In(kJoiningConjunctions, host::LCase(zungl.paltext(1)))) return true;
  const int part = Low(CatalanWord(1).part);
  return part == host::PART_PREP || part == host::PART_CONTR;
}

// The Catalan nouns of the weather, in a list with which "sol" is the
// sunshine (pluja i sol; sol i calor).
constexpr std::string_view kCatalanWeatherNouns[] = {
    "boira", "calamarsa", "calor", "fred", "gelades", "neu", "nuvolositat", "núvols", "pluges", "pluja",
    "plujes", "ruixats", "tempesta", "tempestes", "vent", "xàfecs"};
static_assert(std::ranges::is_sorted(kCatalanWeatherNouns));
// How many words back the weather's noun may stand before i or a comma
// and "sol" (núvols a la costa i sol a l'interior).
constexpr long kWeatherListReach = 5;

// "sol" is a member of a list of the weather: i joins it to a noun of the
// weather before it in its clause (hi haurà pluja i sol: habrá lluvia y
// sol; núvols a la costa i sol a l'interior; pluja, vent i sol), or to one
// right after it (Demà, sol i calor), and its clause ends after it or a
// conjunction or a preposition follows.
bool SunshineListedWithTheWeather() {
  const std::string next = host::LCase(zungl.paltext(1));
  const bool joined_after = In(kJoiningConjunctions, next);
  if (joined_after && !host::LineEndAfter(1) && In(kCatalanWeatherNouns, host::LCase(zungen::PalabraOri(2))))
    return true;
  if (!host::EqualIgnoringCase(zungen::PalabraOri(-1), "i") || host::LineEndAfter(-2)) return false;
  const int part = Low(CatalanWord(1).part);
  if (!EndsClause() && !joined_after && part != host::PART_PREP && part != host::PART_CONTR) return false;
  for (long k = -2; k >= -1 - kWeatherListReach; --k) {
    const std::string word = host::LCase(zungen::PalabraOri(k));
    if (In(kCatalanWeatherNouns, word)) return true;
    if (word.empty() || In(kClauseEnds, word) || host::LineEndAfter(k - 1)) return false;
  }
  return false;
}

// The Catalan words of a count that "un sol" closing its clause is the
// number of: només and ni of how few (només un sol; ni un sol).
constexpr std::string_view kWordsOfACount[] = {"ni", "només", "sols"};
static_assert(std::ranges::is_sorted(kWordsOfACount));
// How far back in its clause a word of the count may stand before un.
constexpr long kCountReach = 5;
// The Spanish verbs of what there is, is left or is had, after which "un
// sol" closing its clause is the number counted (n'hi ha un sol: hay uno
// solo; en queda un sol; en tinc un sol).
constexpr std::string_view kVerbsOfACount[] = {"faltar", "haber", "necesitar", "quedar",
                                               "querer", "sobrar", "tener"};
static_assert(std::ranges::is_sorted(kVerbsOfACount));

// "un sol" closing its clause after a verb of kVerbsOfACount or a word of a
// count is the number, the pronoun uno solo (només n'hi ha un sol: solo hay
// uno solo), and so is "una sola" (ni una sola: ni una sola, no sole); fer's
// sun is not counted (fa un sol que crema).  `one` is un or una.
bool OneAloneCounted(std::string_view one) {
  if (!EndsClause() || !host::EqualIgnoringCase(zungen::PalabraOri(-1), one) || host::LineEndAfter(-2))
    return false;
  if (In(kVerbsOfACount, SpanishVerb(host::LCase(zungl.paldic(-2))).infinitive)) return true;
  for (long k = -2; k >= -1 - kCountReach; --k) {
    const std::string word = host::LCase(zungen::PalabraOri(k));
    if (word.empty() || In(kClauseEnds, word)) return false;
    if (In(kWordsOfACount, word)) return true;
    if (host::LineEndAfter(k - 1)) return false;
  }
  return false;
}

}  // namespace

bool TriReSol() {
  if (OneAloneCounted("un")) {
    const int tipoletra = zungl.infcomplact.tipoletra;
    zungen::DamePalabra(-1);
    zuncorr::CoInfCompl();
    WriteInCase("uno", zungl.infcomplact.tipoletra);
    zungen::DamePalabra(1);
    zuncorr::CoInfCompl();
    WriteInCase(kSolo, tipoletra);
    return SI;
  }
  if ((NounPhraseBefore() && AdjectiveAloneAfter()) || SunAfterDeterminer()) {
    WriteInCase(kSol, zungl.infcomplact.tipoletra);
    return SI;
  }
  if ((SunshineAfterHacer() && !NounOrAdjectiveAfter()) || SunshineNeeded() || SunshineListedWithTheWeather()) {
    WriteInCase(kSol, zungl.infcomplact.tipoletra);
    return SI;
  }
  // es before sol with no infinitive after it is the Balearic article, no
  // weak pronoun of soler (abans que es sol fos alt: antes de que el sol
  // fuera alto; es sol fer així: se suele hacer así).
  if (host::EqualIgnoringCase(zungen::PalabraOri(-1), "es") && !InfinitiveAhead()) {
    const int tipoletra = zungl.infcomplact.tipoletra;
    zungen::DamePalabra(-1);
    zuncorr::CoInfCompl();
    WriteInCase("el", zungl.infcomplact.tipoletra);
    zungen::DamePalabra(1);
    zuncorr::CoInfCompl();
    WriteInCase(kSol, tipoletra);
    return SI;
  }
  if (!NounPhraseBefore() || NounOrAdjectiveAfter()) {
    // soler stands before its infinitive, one word at most between (sol
    // fallar; sol no fallar): with none after it, sol is the adjective (ho
    // fa sol: lo hace solo), which the doubtful word's rule would take for
    // the verb where nothing tells.
    if (!InfinitiveAhead()) {
      WriteInCase(kSolo, zungl.infcomplact.tipoletra);
      return SI;
    }
    return TriRePalDu();
  }
  WriteInCase(kSol, zungl.infcomplact.tipoletra);
  return SI;
}

namespace {

// The Catalan feminine articles before which sola may be the noun.
constexpr std::string_view kFeminineArticles[] = {"la", "les", "una", "unes"};
static_assert(std::ranges::is_sorted(kFeminineArticles));

}  // namespace

bool TriReSola() {
  if (OneAloneCounted("una")) return NO;
  if (!host::InListLowered(zungen::PalabraOri(-1), kFeminineArticles) || host::LineEndAfter(-1)) return NO;
  const std::string next = zungen::PalabraOri(1);
  if (!host::LineEndAfter(0) && !next.empty() && !host::InList(next, zuntrad::kClauseEnds)) return NO;
  WriteInCase(host::EqualIgnoringCase(zungl.paldic(0), "soles") ? "suelas" : "suela", zungl.infcomplact.tipoletra);
  return SI;
}

namespace {

// The Spanish verbs after which sent is the gerund of ser (continuen sent
// baixos: continúan siendo bajos; segueix sent el millor: sigue siendo el
// mejor), and after the words of a concession: the aun that tot i opening
// a clause is before a gerund (Tot i sent així: Aun siendo así), and tot i
// elsewhere, Catalan as the source writes them.
constexpr std::string_view kBeforeBeing[] = {"continuar", "seguir"};
static_assert(std::ranges::is_sorted(kBeforeBeing));
constexpr std::string_view kConceding = "aun";

bool GerundOfSer() {
  if (In(kBeforeBeing, SpanishVerb(SpanishBefore()).infinitive) || SpanishBefore() == kConceding) return true;
  return host::EqualIgnoringCase(zungen::PalabraOri(-1), "i") && host::EqualIgnoringCase(zungen::PalabraOri(-2), "tot");
}

}  // namespace

bool TriReSent() {
  if (!host::EqualIgnoringCase(zungl.paldic(0), "sent") || !GerundOfSer()) return NO;
  WriteInCase("siendo", zungl.infcomplact.tipoletra);
  return SI;
}

namespace {

// The Spanish determiners of a feminine singular noun, and those of either
// gender before one: after one of them força and massa are the feminine
// nouns they spell, whatever follows (una massa fina: una masa fina; la
// força bruta; molta força: mucha fuerza), as the adverb never stands
// there (una mica massa gran: un poco demasiado grande).
constexpr std::string_view kFeminineDeterminers[] = {
    "alguna", "aquella", "cada", "cierta", "cualquier", "esa",   "esta", "la", "mi",  "mucha",
    "ninguna", "nuestra", "otra", "poca",   "su",        "tanta", "toda", "tu", "una", "vuestra"};
static_assert(std::ranges::is_sorted(kFeminineDeterminers));

bool AfterFeminineDeterminer() { return In(kFeminineDeterminers, host::LCase(zungl.paldic(-1))); }

}  // namespace

// The Catalan articles and demonstratives that open the object of the verb
// forçar, before which força opening its clause or after its subject is
// the verb (Força les portes: Fuerza las puertas; el lladre força la porta:
// el ladrón fuerza la puerta), where the adverb grades the verb before it
// (m'agrada força la música: me gusta bastante la música).
constexpr std::string_view kOpenersOfAnObject[] = {"aquell", "aquella", "aquelles", "aquells", "aquest", "aquesta",
                                                   "aquestes", "aquests", "el", "els", "la", "les", "un", "una"};
static_assert(std::ranges::is_sorted(kOpenersOfAnObject));

bool ForcarBeforeItsObject() {
  const std::string next = host::LCase(zungl.paltext(1));
  if (!In(kOpenersOfAnObject, next) && !next.starts_with("l'")) return false;
  if (host::LineEndAfter(0)) return false;
  const int before = Low(zuntrad::TrPartVal(zungl.paldic(-1), 0).part);
  return OpensSentence() || before == host::PART_SUBS || before == host::PART_SUBSADJ;
}

bool TriReForca() {
  if (ForcarBeforeItsObject()) {
    WriteInCase(kFuerza, zungl.infcomplact.tipoletra);
    return SI;
  }
  if (!AfterFeminineDeterminer() && (!NounPhraseBefore() || NounOrAdjectiveAfter())) return ForcaQuantifies();
  WriteInCase(kFuerza, zungl.infcomplact.tipoletra);
  return SI;
}

bool TriReMassa() {
  if (!AfterFeminineDeterminer() && (!NounPhraseBefore() || NounOrAdjectiveAfter())) return MassaQuantifies();
  WriteInCase(kMasa, zungl.infcomplact.tipoletra);
  return SI;
}

namespace {

// The Catalan nouns of kin, and one's home, after which sa and ses are the
// possessive of the standard language (sa mare: su madre; ses germanes:
// sus hermanas; tornà a sa casa: volvió a su casa).  Houses in the plural
// are no one's home: ses cases is the article of the islands (ses cases
// són blanques: las casas son blancas).
constexpr std::string_view kKinNouns[] = {
    "casa",     "cosina",   "cosines", "cunyada", "cunyades", "dona",   "esposa",   "filla",
    "filles",   "germana",  "germanes", "mare",   "neboda",   "nebodes", "nora",    "néta",
    "nétes",    "padrina",  "padrines", "sogra",  "tia",      "ties",    "àvia",    "àvies"};
static_assert(std::ranges::is_sorted(kKinNouns));

// The Catalan word after the cursor is a noun (of a noun or adjective too:
// nin) of the gender given (feminine or masculine), and plural or not as
// asked, and no verb's form as well.
bool NounOfGenderAfter(bool feminine, std::optional<bool> plural) {
  const zuntrad::PartFlexio word = CatalanWord(1);
  if (!NounAt(1) || word.flexio == host::FLX_NO) return false;
  if (Feminine(word.flexio) != feminine || (plural && Plural(word.flexio) != *plural)) return false;
  return !CatalanVerb(host::LCase(zungl.paltext(1))).verb;
}

// The same for sa and ses, which no verb follows: a noun that spells a
// verb's form as well is the noun (sa pilota, not pilotar's), and a noun
// of both genders takes them (sa mar).  So does a word in small letters
// that the dictionary lacks and that ends as a feminine noun of that number
// does, most often a diminutive (ses paradetes: las paradetes).
bool FeminineNounAfter(bool plural) {
  const std::string next = host::LCase(zungl.paltext(1));
  if (CatalanVerb(next).verb && HasNounReading(next)) return true;
  if (UnknownWordAt(1) && next == zungl.paltext(1) && next.ends_with(plural ? "es" : "a")) return true;
  const zuntrad::PartFlexio word = CatalanWord(1);
  return NounAt(1) && word.flexio != host::FLX_NO && Plural(word.flexio) == plural;
}

// The Catalan adjectives that stand before their noun, after which es, sa
// and ses still open the noun phrase as the article of the islands (va ser
// sa millor festa: fue la mejor fiesta; es primer dia: el primer día; a sa
// nova plaça: en la nueva plaza; ses altres al·lotes: las otras chicas).
constexpr std::string_view kAdjectivesBeforeTheNoun[] = {
    "altra",   "altre",   "altres",  "bon",     "bona",    "bones",   "bons",    "darrer",
    "darrera", "darreres", "darrers", "gran",   "grans",   "mateix",  "mateixa", "mateixes",
    "mateixos", "millor", "millors", "nou",     "nous",    "nova",    "noves",   "pitjor",
    "pitjors", "primer",  "primera", "primeres", "primers", "segon",  "segona",  "vell",
    "vella",   "velles",  "vells"};
static_assert(std::ranges::is_sorted(kAdjectivesBeforeTheNoun));

// The Catalan word after the cursor is one of those adjectives and the one
// after it a noun of the gender given, and plural or not as asked.
bool AdjectiveAndNounAfter(bool feminine, std::optional<bool> plural) {
  if (!In(kAdjectivesBeforeTheNoun, host::LCase(zungl.paltext(1))) || !NounAt(2)) return false;
  const zuntrad::PartFlexio noun = CatalanWord(2);
  if (noun.flexio == host::FLX_NO || Feminine(noun.flexio) != feminine) return false;
  return !plural || Plural(noun.flexio) == *plural;
}

}  // namespace

bool TriReSa() {
  const bool plural = host::EqualIgnoringCase(zungl.paldic(0), "ses");
  const bool adjective_first = !FeminineNounAfter(plural) && AdjectiveAndNounAfter(true, plural);
  if (!adjective_first && !FeminineNounAfter(plural)) return TriRePalDu();
  const long noun = adjective_first ? 2 : 1;
  // A noun of kin that de completes takes the article (sa mare d'en Pere:
  // la madre de Pere).
  const std::string after = host::LCase(noun == 1 ? zungl.paltext(2) : zungen::Palabra(3));
  const bool completed =
      after == "de" || after == "del" || after == "dels" || after == "des" || after.starts_with("d'");
  const bool kin = In(kKinNouns, host::LCase(zungl.paltext(noun))) && !completed;
  const std::string_view text = kin ? (plural ? "sus" : "su") : (plural ? "las" : "la");
  WriteInCase(text, zungl.infcomplact.tipoletra);
  return SI;
}

// pes, the weight, is per es of the Balearic speech before a masculine noun
// where nothing opens a noun phrase before it (una volta pes moll: una
// vuelta por el muelle; pes carrers: por las calles); after an article or a
// preposition it is the noun (el pes net; de pes).
bool TriRePes() {
  if (NounPhraseBefore() || !NounAt(1) || host::LineEndAfter(0)) return TriRePalDu();
  const zuntrad::PartFlexio noun = CatalanWord(1);
  if (noun.flexio == host::FLX_NO || Feminine(noun.flexio)) return TriRePalDu();
  WriteInCase(Plural(noun.flexio) ? "por los" : "por el", zungl.infcomplact.tipoletra);
  return SI;
}

namespace {

// The Catalan nouns of kin after which son and sons are the possessive of
// Valencian and Balearic speech (son pare: su padre; sons germans: sus
// hermanos), not the noun son, sleep.
constexpr std::string_view kMasculineKinNouns[] = {
    "avi",   "avis",   "cosins", "cosí",  "cunyat", "cunyats", "fill",    "fillol", "fills",
    "germans", "germà", "home",  "marit", "nebot",  "nebots",  "nét",     "néts",   "oncle",
    "oncles", "padrins", "padrí", "pare", "pares",  "sogre",   "sogres"};
static_assert(std::ranges::is_sorted(kMasculineKinNouns));

}  // namespace

bool TriReSon() {
  if (!In(kMasculineKinNouns, host::LCase(zungl.paltext(1)))) return NO;
  WriteInCase(host::EqualIgnoringCase(zungl.paldic(0), "sons") ? "sus" : "su", zungl.infcomplact.tipoletra);
  return SI;
}

namespace {

// The Catalan word after the cursor is a masculine noun that spells a
// verb's form as well, and a finite verb that is no noun follows it: the
// noun is that verb's subject, no verb of the pronoun es before it (es poble
// és petit: el pueblo es pequeño, not poblar's subjunctive).
bool NounBeforeItsVerbAfter() {
  const std::string noun = host::LCase(zungl.paltext(1));
  if (!NounAt(1) || !CatalanVerb(noun).verb || !HasNounReading(noun)) return false;
  const zuntrad::PartFlexio word = CatalanWord(1);
  if (word.flexio == host::FLX_NO || Feminine(word.flexio)) return false;
  const std::string next = host::LCase(zungl.paltext(2));
  const VerbReading verb = CatalanVerb(next);
  return verb.verb && !host::IsNonFinitePerson(verb.persona) && !HasNounReading(next);
}

}  // namespace

bool TriReEsArticle() {
  if (const std::string next = host::LCase(zungl.paltext(1)); In(kMasculinePossessives, next) && NounAt(2)) {
    WriteInCase(next.ends_with('s') ? "los" : "el", zungl.infcomplact.tipoletra);
    return SI;
  }
  // An adjective before its noun, as much as a noun that is an adjective
  // too, may be what "és" written without its accent says of a noun before
  // it (el camp es present: el campo está presente; aquest es bon moment):
  // the article only after a verb, a preposition or a conjunction, or
  // opening the sentence or a clause after a comma (va venir es nin; Es nin
  // juga; sa mare i es nins; després de dinar, es nins varen jugar; va ser
  // es millor dia).
  const int before = Low(zuntrad::TrPartVal(zungl.paldic(-1), 0).part);
  const bool verb_before = before == host::PART_VERB || SpanishVerb(host::LCase(zungl.paldic(-1))).verb;
  const bool opens_phrase = verb_before || before == host::PART_PREP || before == host::PART_CONJ ||
                            zungl.paltext(-1) == "," || OpensSentence();
  const bool adjective_first = !NounOfGenderAfter(false, std::nullopt) && AdjectiveAndNounAfter(false, std::nullopt);
  if (!adjective_first && !NounOfGenderAfter(false, std::nullopt) && !NounBeforeItsVerbAfter())
    return TriRePalDu();
  const long noun = adjective_first ? 2 : 1;
  if ((adjective_first || Low(CatalanWord(1).part) != host::PART_SUBS) && !opens_phrase) return TriRePalDu();
  WriteInCase(Plural(CatalanWord(noun).flexio) ? "los" : "el", zungl.infcomplact.tipoletra);
  return SI;
}

namespace {

// The words after which "devora" is the Balearic preposition beside, not
// a form of devorar, whose object would take the article el or la or a
// weak pronoun before it: the article of the islands and a strong pronoun.
constexpr std::string_view kAfterDevora[] = {"ell",  "ella", "elles", "ells", "es",     "sa",
                                             "ses",  "so",   "sos",   "vostè", "vostès"};
static_assert(std::ranges::is_sorted(kAfterDevora));

}  // namespace

bool TriReDevora() {
  const std::string next = host::LCase(zungl.paltext(1));
  if (!In(kAfterDevora, next) && !next.starts_with("s'")) return TriRePalDu();
  WriteInCase("junto a", zungl.infcomplact.tipoletra);
  return SI;
}

bool TriReSo() {
  // so and sos after amb are the article of the islands that amb takes
  // (amb so cotxe: con el coche; amb sos amics: con los amigos); elsewhere
  // so is the sound the dictionary gives.
  const bool plural = host::EqualIgnoringCase(zungl.paldic(0), "sos");
  // Before a possessive and its noun the article goes as el does (amb sos
  // nostres amics: con nuestros amigos): the possessive's rule drops the
  // article written here.
  const bool possessive = In(kMasculinePossessives, host::LCase(zungl.paltext(1))) && NounAt(2);
  if (!host::EqualIgnoringCase(zungen::PalabraOri(-1), "amb") || (!possessive && !NounOfGenderAfter(false, plural)))
    return TriRePalDu();
  WriteInCase(plural ? "los" : "el", zungl.infcomplact.tipoletra);
  return SI;
}

namespace {

// How many weak pronouns and no may stand between "prou que" and its verb
// (prou que no l'hi he dit).
constexpr long kMostBeforeProuVerb = 3;

// "prou que" at the cursor opens its clause and a finite verb follows, its
// weak pronouns or no before it or not: prou stresses what the verb says,
// Spanish bien (prou que ho sabia: bien que lo sabía).  After a verb prou
// says how much (n'hi ha prou que vinguis: basta con que vengas).
bool StressesTheVerb() {
  if (!host::EqualIgnoringCase(zungl.paltext(1), "que") || host::LineEndAfter(0) || host::LineEndAfter(1))
    return false;
  if (SpanishVerb(SpanishBefore()).verb) return false;
  long k = 2;
  while (k < 2 + kMostBeforeProuVerb && !host::LineEndAfter(k) &&
         (In(kWeakPronouns, host::LCase(zungen::PalabraEnLista(k))) ||
          host::EqualIgnoringCase(zungen::PalabraEnLista(k), "no")))
    ++k;
  std::string word = host::LCase(zungen::PalabraEnLista(k));
  if (const std::size_t apostrophe = word.find('\''); apostrophe != std::string::npos && apostrophe <= 1)
    word.erase(0, apostrophe + 1);
  const VerbReading verb = CatalanVerb(word.substr(0, word.find('-')));
  return verb.verb && !host::IsNonFinitePerson(verb.persona);
}

}  // namespace

bool TriReProu() {
  if (StressesTheVerb()) {
    WriteInCase("bien", zungl.infcomplact.tipoletra);
    return SI;
  }
  // The dictionary's bastante, an adverb, would not agree with the noun.
  const zuntrad::PartFlexio word = CatalanWord(1);
  const int part = Low(word.part);
  if (part != host::PART_SUBS && part != host::PART_SUBSADJ) return NO;
  if (part == host::PART_SUBSADJ && In(kCopulas, SpanishVerb(host::LCase(zungl.paldic(-1))).infinitive)) return NO;
  WriteInCase(Plural(word.flexio) ? "suficientes" : "suficiente", zungl.infcomplact.tipoletra);
  return SI;
}

namespace {

// The marks, conjunctions, prepositions and forms of "de" before which "un"
// stands for a noun (en vull un.: quiero uno; un o més fitxers: uno o más
// ficheros; un dels fitxers: uno de los ficheros; en vaig pagar un perquè:
// pagué uno porque; n'hi ha un que diu: hay uno que dice; per tres a un en
// un partit: por tres a uno en un partido; per tres a un al camp de
// l'Espanyol: por tres a uno en el campo; un per persona: uno por persona;
// un davant de l'altre: uno delante del otro; en trobàrem un prop de la
// platja: encontramos uno cerca de la playa), and the adverbs and
// the distributive cada, which no article goes before (n'ha de prendre un
// cada dia: tomar uno cada día; en vull un més: quiero uno más; en tinc un
// aquí: tengo uno aquí).
constexpr std::string_view kAfterUno[] = {"!",      ")",      ",",      ".",      ":",      ";",      "?",      "a",
                                          "al",     "allà",   "allí",   "als",    "amb",    "aquí",   "ara",    "cada",
                                          "com",    "contra", "darrere", "davant", "de",     "del",    "dels",   "en",
                                          "encara", "entre",  "i",      "lluny",  "més",    "ni",     "o",      "per",
                                          "perquè", "però",   "prop",   "quan",   "que",    "sense",  "si",     "també"};
static_assert(std::ranges::is_sorted(kAfterUno));

// The Catalan word after the cursor is an adverb in -ment, no noun, that
// grades no noun or adjective after it (seleccioneu-ne un explícitament;
// but un entorn de proves, un totalment nou entorn).
constexpr std::string_view kAdverbEnding = "ment";
bool AdverbAloneAfter() {
  const std::string& next = zungl.paldic(1);
  if (!next.ends_with(kAdverbEnding) || Low(CatalanWord(1).part) != host::PART_ADV || HasNounReading(next))
    return false;
  return !NounOrAdjectiveAt(2) && !CatalanVerb(zungl.paldic(2)).persona.starts_with(kParticiple);
}

const Rendering* HomographNumeral(std::string_view catalan);

// un that opens its clause before a form of the third person singular, of
// a verb that spells no word of another class, is the subject of that
// verb, a pronoun (Un treballa i l'altre estudia: Uno trabaja; Un és alt i
// l'altre baix: Uno es alto); before a noun it is the article (Un pot de
// vidre: Un tarro de vidrio; un canvi).  A verb that spells an adjective
// alone is the verb before a preposition or a determiner, where the
// adjective after un would stand before its noun (Un viu a Alacant: Uno
// vive en Alicante; but un viu interès).  The verb may come after no or a
// reflexive es (Un no sap mai: Uno no sabe nunca; Un es pregunta: Uno se
// pregunta); a verb that spells only a noun un cannot go before, a
// feminine or a plural one, is the verb all the same (Un mira la tele: Uno
// mira la tele, though la mira is a sight).
constexpr std::string_view kBeforeTheVerbOfUno[] = {"es", "no", "se"};
static_assert(std::ranges::is_sorted(kBeforeTheVerbOfUno));

// The Catalan word `form` has a reading that un may go before: a noun's,
// masculine singular or of no inflection, or an adjective's.
bool GoesAfterUn(std::string_view form) {
  return HasNounReadingIn(form, host::FLX_MSIN) || HasNounReadingIn(form, host::FLX_NO) || HasAdjectiveReading(form);
}

bool SubjectOfTheVerbAfter() {
  if (host::LineEndAfter(0) || !OpensClause()) return false;
  long at = 1;
  if (In(kBeforeTheVerbOfUno, host::LCase(zungl.paltext(1))) && !host::LineEndAfter(1)) at = 2;
  const std::string next = host::LCase(zungl.paltext(at));
  if (next.empty()) return false;
  // After no or es the word is no noun un goes before, whatever it spells.
  const bool no_noun = at == 2 || (NounInflection(next).has_value() && !GoesAfterUn(next));
  if (!no_noun && NounInflection(next).has_value()) return false;
  const int part = CatalanClass(next) & 255;
  const bool adjective = part == host::PART_ADJ && !host::LineEndAfter(1) &&
                         (Low(CatalanWord(2).part) == host::PART_PREP || IsDeterminer(CatalanWord(2).part));
  // A doubtful word may be a noun (un pot de vidre), a word of another
  // class too an adjective or a numeral (un nou programa, un deu per cent).
  if (!adjective && !no_noun && (zuntrad::IsDoubtfulWord(next) || (part != 0 && part != host::PART_VERB)))
    return false;
  if (HomographNumeral(next) != nullptr) return false;
  zuncorr::VbLecturas vb;
  if (zuncorr::CoAnalizaVb(zungl.tbvbmodval, next, vb) != SI) return false;
  return std::ranges::any_of(vb.pers, [](const std::string& code) {
    const std::size_t at = code.find_first_of("123456");
    return !host::IsNonFinitePerson(code) && !code.starts_with(host::VB_IMP) && at != std::string::npos &&
           code[at] == '3';
  });
}

}  // namespace

namespace {

// The vehicles one goes by (anàvem amb el tramvia: íbamos en el tranvía).
constexpr std::string_view kVehicles[] = {"autobús", "autocar", "avió",  "barca",       "bici", "bicicleta",
                                          "camió",   "cotxe",   "furgoneta", "metro",   "moto", "motocicleta",
                                          "taxi",    "tramvia", "tren",  "vaixell"};
static_assert(std::ranges::is_sorted(kVehicles));
// The Catalan verbs of going, whose vehicle takes en.
constexpr std::string_view kGoingVerbs[] = {"anar", "arribar", "marxar", "sortir", "tornar", "venir", "viatjar"};
static_assert(std::ranges::is_sorted(kGoingVerbs));
// How many words back the verb of going is sought.
constexpr long kGoingReach = 3;

// The vehicle after "amb", with its article, elided or not, or with none
// (vam venir amb autocar: vinimos en autocar); "" when none.
std::string VehicleAfterAmb() {
  const std::string article = host::LCase(zungl.paltext(1));
  if (article.starts_with("l'")) return article.substr(2);
  if (In(kVehicles, article)) return article;
  if (article != "el" && article != "la" && article != "un" && article != "una") return "";
  return host::LineEndAfter(1) ? "" : host::LCase(zungen::PalabraEnLista(2));
}

}  // namespace

// The nearest Catalan verb among the words before a pagès is one of going:
// the countryside gone to (anem a pagès: vamos al campo), not the one
// lived in (viu a pagès: vive en el campo).
bool GoingToThePlace() {
  for (long k = -2; k >= -kGoingReach - 1; --k) {
    if (host::LineEndAfter(k)) return false;
    const VerbReading verb = CatalanVerb(host::LCase(zungen::PalabraOri(k)));
    if (verb.verb) return In(kGoingVerbs, verb.infinitive);
  }
  return false;
}

bool TriRePages() {
  if (host::LineEndAfter(-1) || !host::EqualIgnoringCase(zungen::PalabraOri(-1), "a")) return NO;
  const int tipoletra = zuncorr::VerMayuscula(zungl.paltext(-1));
  const bool going = GoingToThePlace();
  zungen::DamePalabra(-1);
  zungen::ModificaPalabra(zuncorr::PonMayuscula(going ? "al" : "en", tipoletra), host::MODO_MODIFICAR);
  zungen::DamePalabra(1);
  WriteInCase(going ? "campo" : "el campo", zungl.infcomplact.tipoletra);
  return SI;
}

bool TriReAmb() {
  if (host::LineEndAfter(0) || !In(kVehicles, VehicleAfterAmb())) return TriRePalDu();
  for (long k = -1; k >= -kGoingReach; --k) {
    if (host::LineEndAfter(k)) break;
    if (In(kGoingVerbs, CatalanVerb(host::LCase(zungen::PalabraOri(k))).infinitive)) {
      WriteInCase("en", zungl.infcomplact.tipoletra);
      return SI;
    }
  }
  return TriRePalDu();
}

namespace {

// The Spanish forms of ser that igual follows where it makes no matter, and
// the forms of dar Spanish says it with (m'és igual: me da igual; És
// igual.: Da igual.).
struct SerAsDar {
  std::string_view ser, dar;
};
constexpr SerAsDar kSerAsDar[] = {{"era", "daba"}, {"es", "da"}, {"fue", "dio"}, {"será", "dará"}, {"sería", "daría"}};
static_assert(std::ranges::is_sorted(kSerAsDar, {}, &SerAsDar::ser));
// The Spanish dative pronouns of the one it makes no matter to.
constexpr std::string_view kDativesOfIgual[] = {"le", "les", "me", "nos", "os", "te"};
static_assert(std::ranges::is_sorted(kDativesOfIgual));

}  // namespace

bool TriReIgual() {
  if (host::LineEndAfter(-1)) return TriRePalDu();
  const std::string ser = host::LCase(zungen::PalabraEnLista(-1));
  const auto row = std::ranges::lower_bound(kSerAsDar, std::string_view(ser), {}, &SerAsDar::ser);
  if (row == std::end(kSerAsDar) || row->ser != ser) return TriRePalDu();
  const std::string pronoun = host::LineEndAfter(-2) ? "" : host::LCase(zungen::PalabraEnLista(-2));
  // els was written los, the object of a verb; here it is the dative les.
  const bool els = pronoun == "los" && host::EqualIgnoringCase(zungen::PalabraOri(-2), "els");
  const bool person = els || In(kDativesOfIgual, pronoun);
  const std::string& next = zungl.paltext(1);
  const bool ends = next.empty() || host::LineEndAfter(0) || In(zuntrad::kClauseEnds, next);
  if (!person && !ends) return TriRePalDu();
  zungen::DamePalabra(-1);
  zuncorr::CoInfCompl();
  WriteInCase(row->dar, zungl.infcomplact.tipoletra);
  if (els) {
    zungen::DamePalabra(-1);
    zuncorr::CoInfCompl();
    WriteInCase("les", zungl.infcomplact.tipoletra);
    zungen::DamePalabra(1);
    zuncorr::CoInfCompl();
  }
  zungen::DamePalabra(1);
  zuncorr::CoInfCompl();
  return TriRePalDu();
}

namespace {

// "un de nou" after the partitive is "a new one", not the "de nuevo" of
// again (en vull un de nou: quiero uno nuevo), unless a noun follows that
// nou counts (un de nou candidats: uno de nueve candidatos).  A noun named
// before, feminine in Spanish, makes it "una nueva" as it makes cap ninguna
// (cal un compte; podeu crear-ne un de nou: crear una nueva).  SI when so
// written, the cursor on nueva.
bool NewOne() {
  if (!host::EqualIgnoringCase(zungl.paltext(1), "de") || !host::EqualIgnoringCase(zungl.paltext(2), "nou")) return NO;
  const int after = Low(CatalanWordAt(3).part);
  if (after == host::PART_SUBS || after == host::PART_SUBSADJ) return NO;
  const bool feminine = FeminineAntecedent();
  WriteInCase(feminine ? "una" : "uno", zungl.infcomplact.tipoletra);
  zungen::DamePalabra(1);
  zungen::ModificaPalabra("", host::MODO_BORRAR);  // de; nou is now current
  zuncorr::CoInfCompl();
  WriteInCase(feminine ? "nueva" : "nuevo", zungl.infcomplact.tipoletra);
  return SI;
}

}  // namespace

bool TriReUn() {
  if (NewOne()) return SI;
  const std::string next = host::LCase(zungl.paltext(1));
  if (!next.empty() && !host::MessageBreakAfter(0) && !In(kAfterUno, next) && !next.starts_with("d'") &&
      !AdverbAloneAfter() && !SubjectOfTheVerbAfter())
    return NO;
  WriteInCase("uno", zungl.infcomplact.tipoletra);
  return SI;
}

namespace {

// The pronoun at the cursor after a Spanish preposition: `after_con` written
// over "con" and the pronoun gone (con ella mateixa: consigo misma; con tu:
// contigo), the cursor on it, so that the driver translates the word after
// next; `alone` written over the pronoun after any other preposition.
bool AfterPreposition(std::string_view alone, std::string_view after_con) {
  const int tipoletra = zungl.infcomplact.tipoletra;
  if (host::LCase(zungl.paldic(-1)) != kCon) {
    WriteInCase(alone, tipoletra);
    return SI;
  }
  zungen::DamePalabra(-1);  // onto con
  WriteInCase(after_con, zuncorr::VerMayuscula(zungl.paltext(0)));
  zungen::DamePalabra(1);
  zungen::ModificaPalabra("", host::MODO_BORRAR);
  zungen::DamePalabra(-1);
  return SI;
}

bool PrepositionBefore() { return Low(zuntrad::TrPartVal(zungl.paldic(-1), 0).part) == host::PART_PREP; }

// The Spanish prepositions after which the pronoun keeps the subject's form
// (entre tú y yo, según tú, excepto tú).
constexpr std::string_view kBeforeSubjectForm[] = {"entre", "excepto", "incluso", "menos", "salvo", "según"};
static_assert(std::ranges::is_sorted(kBeforeSubjectForm));

}  // namespace

bool TriReEll() {
  if (!In(kMateix, host::LCase(zungl.paltext(1))) || !PrepositionBefore()) return NO;
  return AfterPreposition(kSi, kConsigo);
}

bool TriReTu() {
  if (!PrepositionBefore() || In(kBeforeSubjectForm, host::LCase(zungl.paldic(-1)))) return NO;
  return AfterPreposition("ti", "contigo");
}

namespace {

// "quant" straight before a noun, which it agrees with already (quants
// fitxers: cuántos ficheros), and after no determiner (unes quantes
// vegades: unas cuantas veces, the indefinite).
bool QuantBeforeNoun() {
  const std::string word = host::LCase(zungl.paldic(0));
  const auto row = std::ranges::lower_bound(kCuanto, word, {}, &Rendering::catalan);
  if (row == std::end(kCuanto) || row->catalan != word || !NounAt(1)) return NO;
  if (IsDeterminer(zuntrad::TrPartVal(host::LCase(zungen::PalabraEnLista(-1)), 0).part)) return NO;
  WriteInCase(row->spanish, zungl.infcomplact.tipoletra);
  return SI;
}

bool QuantAsksIndirectly();

}  // namespace

bool TriReQuant() {
  // The noun after the de, elided or not, gives the gender and number.
  const bool elided = host::LCase(zungl.paltext(1)).starts_with("d'");
  if (!elided && !host::EqualIgnoringCase(zungl.paldic(1), "de")) return QuantBeforeNoun() || QuantAsksIndirectly();
  const zuntrad::PartFlexio noun = CatalanWord(elided ? 1 : 2);
  if (!NounOrAdjectiveAt(elided ? 1 : 2)) return NO;
  const bool feminine = Feminine(noun.flexio);
  const std::string_view text = Plural(noun.flexio) ? (feminine ? "cuántas" : "cuántos")
                                                    : (feminine ? "cuánta" : "cuánto");
  return TakesDeIn(zuncorr::PonMayuscula(text, zungl.infcomplact.tipoletra));
}

bool TriReQuin() {
  // cap after it is the noun whatever follows (quin cap!: ¡qué cabeza!;
  // quin cap de setmana: qué fin de semana).
  if (!NounOrAdjectiveAt(1) && !host::EqualIgnoringCase(zungl.paltext(1), "cap")) return NO;
  WriteInCase(kQue, zungl.infcomplact.tipoletra);
  return SI;
}

namespace {

// The Spanish verbs of saying and of coming that put their subject after
// them (ha venido en Joan; va preguntar en Pere): the en before a name after
// one is the subject's article.  After others en may be the preposition of
// a place or a firm, which standard Catalan gives a (treballa en Google).
constexpr std::string_view kVerbsBeforeTheirSubject[] = {
    "añadir",   "comentar", "contestar", "decir",    "exclamar", "explicar", "gritar",  "llegar",
    "preguntar", "replicar", "responder", "salir",   "venir",    "volver"};
static_assert(std::ranges::is_sorted(kVerbsBeforeTheirSubject));

// The Spanish adverbs of time that open a clause before its subject (ayer
// en Pere me escribió: ayer Pere me escribió).
constexpr std::string_view kOpeningTimeAdverbs[] = {"ahora", "anoche", "ayer",  "después", "entonces",
                                                    "hoy",   "luego",  "mañana"};
static_assert(std::ranges::is_sorted(kOpeningTimeAdverbs));

// The Spanish word before is such an adverb, which opens its clause, and a
// first name (rule class "ant") follows: a firm there may be a place (ayer
// en Google anunciaron).
bool AfterOpeningTimeAdverb() {
  if (!In(kOpeningTimeAdverbs, SpanishBefore()) || !zungen::VerReglaPalId(host::LCase(zungl.paltext(1)), "ant"))
    return false;
  const std::string before = zungl.paltext(-2);
  return before.empty() || !std::isalnum(static_cast<unsigned char>(before.back())) || host::LineEndAfter(-2);
}

// The Spanish word before is a form of such a verb.
bool AfterVerbOfName() {
  const VerbReading verb = SpanishVerb(SpanishBefore());
  return verb.verb && In(kVerbsBeforeTheirSubject, verb.infinitive);
}

// The Spanish verbs of being, after which en before a first name (rule
// class "ant") is the article of the person who is (On és en Pere?:
// ¿Dónde está Pere?; Qui és en Joan?: ¿Quién es Joan?), never the
// preposition of a place, which a first name does not spell.
constexpr std::string_view kVerbsOfBeing[] = {"estar", "ser"};
static_assert(std::ranges::is_sorted(kVerbsOfBeing));

// The Spanish word before is a form of such a verb, and a first name
// follows.
bool AfterVerbOfBeing() {
  const VerbReading verb = SpanishVerb(SpanishBefore());
  return verb.verb && In(kVerbsOfBeing, verb.infinitive) &&
         zungen::VerReglaPalId(host::LCase(zungl.paltext(1)), "ant");
}

// The Spanish object pronouns that may stand before a verb, and the person
// digit of the verb each is the reflexive of.
struct ObjectPronoun {
  std::string_view pronoun;
  char own;
};
constexpr ObjectPronoun kObjectPronouns[] = {{"la", 0},  {"las", 0}, {"le", 0},   {"les", 0}, {"lo", 0},
                                            {"los", 0}, {"me", '1'}, {"nos", '4'}, {"os", '5'}, {"te", '2'}};
static_assert(std::ranges::is_sorted(kObjectPronouns, {}, &ObjectPronoun::pronoun));
// The tenses whose first and second persons singular spell no third person
// (encontré, encuentro, encontraré; not encontraba, the first and the third).
constexpr std::string_view kTensesOfOnePerson[] = {"FII", "PPS", "PRI"};
static_assert(std::ranges::is_sorted(kTensesOfOnePerson));

// An object pronoun stands before the Spanish verb before the cursor, or
// before the form of haber of its compound tense: the person object is
// that pronoun, and the name after the verb its subject (ens persegueix en
// Marc: nos persigue Marc; t'ha vist en Pau: te ha visto Pau).  A reflexive
// of the verb's own person is no object (em vaig trobar en Pere: me
// encontré a Pere).
bool ObjectPronounBeforeVerb() {
  long at = -1;
  std::string persona = SpanishVerb(SpanishBefore()).persona;
  if (const VerbReading haber = SpanishVerb(host::LCase(zungl.paltext(-2)));
      haber.verb && haber.infinitive == "haber") {
    persona = haber.persona;
    --at;
  }
  const std::string pronoun = host::LCase(zungen::PalabraEnLista(at - 1));
  const auto row = std::ranges::lower_bound(kObjectPronouns, std::string_view(pronoun), {}, &ObjectPronoun::pronoun);
  if (row == std::end(kObjectPronouns) || row->pronoun != pronoun) return false;
  if (row->own == 0 || persona.size() < 4 || persona.back() != row->own) return true;
  return row->own == '1' || row->own == '2' ? !In(kTensesOfOnePerson, std::string_view(persona).substr(0, 3)) : false;
}

// The Spanish word before was written as a form of the third person of a
// Catalan verb whose person takes a (kCatalanVerbsOfAPerson: truca, va
// trucar, ha trucat, its haber of the third person), and the word after the
// cursor is a first name.  Not its imperative that opens the sentence
// (Truca en Pere: Llama a Pere).
bool SubjectAfterCatalanVerbOfAPerson() {
  if (!zungen::VerReglaPalId(host::LCase(zungl.paltext(1)), "ant")) return false;
  std::string source = host::LCase(zungen::PalabraOri(-1));
  if (const std::size_t apostrophe = source.rfind('\''); apostrophe != std::string::npos)
    source.erase(0, apostrophe + 1);
  const VerbReading catalan = CatalanVerb(source);
  if (!catalan.verb || !In(kCatalanVerbsOfAPerson, catalan.infinitive)) return false;
  long at = -1;
  VerbReading verb = SpanishVerb(SpanishBefore());
  if (verb.persona.starts_with(host::VB_PRT)) verb = SpanishVerb(host::LCase(zungl.paltext(--at)));
  if (!verb.verb || verb.persona.empty() || (verb.persona.back() != '3' && verb.persona.back() != '6')) return false;
  if (at != -1 || !OpensSentenceAt(-1)) return true;
  zuncorr::VbLecturas readings;
  if (zuncorr::CoAnalizaVb(zungl.tbvbmodval, source, readings) != host::SI) return true;
  return std::ranges::none_of(readings.pers, [](const std::string& p) { return p.starts_with(host::VB_IMP); });
}

// The Spanish word before is a form of a verb whose person object takes
// the personal a (rule class "vi1": conocer, ver, ayudar), and the word
// after the cursor a first name (rule class "ant"): the article is that a
// (Conec en Joan: Conozco a Joan), not the preposition en of a place or a
// firm (busca en Google), nor where an object pronoun stands before the
// verb.
bool PersonObjectOfVerbBefore() {
  return zungen::VerReglaPalId(host::LCase(zungl.paltext(1)), "ant") && Marked(SpanishVerb(SpanishBefore()), "vi1") &&
         !ObjectPronounBeforeVerb() && !SubjectAfterCatalanVerbOfAPerson();
}

// The Spanish word before is a finite verb, or the participle of a
// compound tense, with an object pronoun before it, and the word after the
// cursor a first name: the name is the verb's subject, and en its article
// (ens persegueix en Marc: nos persigue Marc; t'ha vist en Pau: te ha
// visto Pau).
bool SubjectAfterObjectPronoun() {
  const VerbReading verb = SpanishVerb(SpanishBefore());
  const bool compound = verb.persona.starts_with(host::VB_PRT) &&
                        SpanishVerb(host::LCase(zungl.paltext(-2))).infinitive == "haber";
  return verb.verb && (!host::IsNonFinitePerson(verb.persona) || compound) &&
         zungen::VerReglaPalId(host::LCase(zungl.paltext(1)), "ant") && ObjectPronounBeforeVerb();
}

}  // namespace

bool TriReArticuloPersonal() {
  if (!NameAt(1)) return NO;
  // en before a place name that is no first name is the preposition (En
  // València fa calor: En Valencia hace calor; en Girona hi ha festa).
  // So before a town named after its saint, Sant or Santa and a name with
  // its capital (En Sant Cugat plou: En Sant Cugat llueve), which no person
  // is called with the personal article.
  if (host::EqualIgnoringCase(zungl.paltext(0), "en") &&
      (CapitalisedPlaceName(zungl.paltext(1)) || SaintsTownAt(1)))
    return NO;
  if (PersonObjectOfVerbBefore()) {
    WriteInCase("a", zungl.infcomplact.tipoletra);
    // The name stays as written, as below: the cursor stands on it, done.
    zungen::DamePalabra(1);
    zuncorr::CoInfCompl();
    return SI;
  }
  const bool na = host::EqualIgnoringCase(zungl.paltext(0), "na");
  if (!na && !OpensClause() && !In(kBeforePersonalArticle, SpanishBefore()) && !AfterVerbOfName() &&
      !AfterVerbOfBeing() && !AfterOpeningTimeAdverb() && !SubjectAfterObjectPronoun() &&
      !SubjectAfterCatalanVerbOfAPerson())
    return NO;
  const int tipoletra = zungl.infcomplact.tipoletra;
  zungen::ModificaPalabra("", host::MODO_BORRAR);
  PassCapitalOn(tipoletra);
  // The name of the person stays as written, whatever common noun it also
  // spells (en Pau: Pau, not paz; en Marc: Marc, not marco): the cursor
  // stands on it, which is done.
  zuncorr::CoInfCompl();
  return SI;
}

bool TriRePersonNamedAfterVerb() {
  const std::string name = zungl.paltext(0);
  if (!CapitalisedFirstName(name)) return NO;
  const VerbReading verb = SpanishVerb(SpanishBefore());
  if (!Marked(verb, "vi1") || ObjectPronounBeforeVerb()) return NO;
  // A participle of no compound tense qualifies the name, an adjective: the
  // greeting of a letter (Estimat Jordi: Querido Jordi; he estimat Jordi: he
  // querido a Jordi).
  if (verb.persona.starts_with(host::VB_PRT) && SpanishVerb(SpanishWord(-2)).infinitive != "haber") return NO;
  // Any weak pronoun before the verb leaves the name as it is: its
  // reflexive names one (es diu Maria: se llama María).
  if (host::LineEndAfter(-1) || In(kObjectsOfHacer, SpanishWord(-2))) return NO;
  zungen::ModificaPalabra("a", host::MODO_MODIFICAR);
  zungen::ModificaPalabra(name, host::MODO_INSERTAR);
  return SI;
}

namespace {

// The Spanish determiners that open a noun phrase of a known thing or
// person, the subject a clause opens with (la gent viu bé: la gente vive
// bien; el meu germà viu lluny: mi hermano vive lejos).  An indefinite one
// leaves the adjective as likely (un home viu).
constexpr std::string_view kDefiniteDeterminers[] = {
    "aquel", "aquella", "aquellas", "aquellos", "el",      "esa",     "esas",     "ese",     "esos",
    "esta",  "estas",   "este",     "estos",    "la",      "las",     "los",      "mi",      "mis",
    "nuestra", "nuestras", "nuestro", "nuestros", "su",    "sus",     "tu",       "tus",     "vuestra",
    "vuestras", "vuestro", "vuestros"};
static_assert(std::ranges::is_sorted(kDefiniteDeterminers));

// The Spanish possessives that stand after their noun (un amigo mío), and
// the indefinite articles, which may open a noun phrase closed by one.
constexpr std::string_view kPossessivesAfterTheNoun[] = {
    "mía",     "mías",     "mío",      "míos",     "nuestra", "nuestras", "nuestro", "nuestros",
    "suya",    "suyas",    "suyo",     "suyos",    "tuya",    "tuyas",    "tuyo",    "tuyos",
    "vuestra", "vuestras", "vuestro",  "vuestros"};
static_assert(std::ranges::is_sorted(kPossessivesAfterTheNoun));

// The word `k` places from the cursor opens its clause: the text's first
// word, one after a mark, or one at the start of a line.
bool OpensClauseAt(long k) {
  const std::string before = zungen::Palabra(k - 1);
  return before.empty() || !std::isalnum(static_cast<unsigned char>(before.back())) || host::LineEndAfter(k - 1);
}

// The Catalan words that end the clause of the word at the cursor when
// they follow it (a relative, a conjunction), and how far ahead its verb is
// looked for.
constexpr std::string_view kClauseClosers[] = {"i", "o", "perquè", "quan", "que", "si"};
static_assert(std::ranges::is_sorted(kClauseClosers));
constexpr long kLaterVerbReach = 8;

// A finite verb stands further in the clause of the word at the cursor, the
// words after it still Catalan (Encara la gent no ho sap: sap).
bool FiniteVerbLaterInTheClause() {
  for (long n = 2; n <= kLaterVerbReach; ++n) {
    const std::string word = host::LCase(zungen::PalabraEnLista(n));
    if (word.empty() || !std::ranges::any_of(word, host::IsLetter) || In(kClauseClosers, word) ||
        host::LineEndAfter(n - 1))
      return false;
    const VerbReading verb = CatalanVerb(word);
    if (verb.verb && !host::IsNonFinitePerson(verb.persona) && !HasNounReading(word))
      return true;
  }
  return false;
}

// The Spanish adverbs of time that may open a clause before its subject
// (Ara la meva àvia viu bé: Ahora mi abuela vive bien).
constexpr std::string_view kTimeBeforeTheSubject[] = {"ahora", "antes", "ayer",  "después",
                                                      "entonces", "hoy", "luego", "mañana"};
static_assert(std::ranges::is_sorted(kTimeBeforeTheSubject));

// The Spanish interrogatives of an indirect question, which open its
// clause before its subject (no sé com el nen viu així: no sé cómo el niño
// vive así).
constexpr std::string_view kInterrogativesBeforeTheSubject[] = {"cuándo", "cómo", "dónde"};
static_assert(std::ranges::is_sorted(kInterrogativesBeforeTheSubject));

// How many words a phrase that opens the clause before its subject may
// take (por suerte, desde entonces, hoy en día).
constexpr long kOpeningPhraseReach = 3;

// The determiner `k` places from the cursor opens the subject of its
// clause: it opens the clause, follows an adverb of time that opens it or
// the interrogative that opens it, or follows a short phrase that opens it
// with no verb, whose object the noun phrase would be (Per sort la meva
// àvia viu bé: Por suerte mi abuela vive bien; Des d'aleshores la gent viu
// millor; but he vist el peix viu).
bool OpensSubjectAt(long k) {
  if (OpensClauseAt(k)) return true;
  const std::string before = host::LCase(zungen::PalabraEnLista(k - 1));
  if (In(kInterrogativesBeforeTheSubject, before) || (In(kTimeBeforeTheSubject, before) && OpensClauseAt(k - 1)))
    return true;
  for (long n = 1; n <= kOpeningPhraseReach; ++n) {
    const std::string word = host::LCase(zungen::PalabraEnLista(k - n));
    if (word.empty() || !std::ranges::any_of(word, host::IsLetter) || SpanishVerb(word).verb) return false;
    if (OpensClauseAt(k - n)) return true;
  }
  return false;
}

// The subject right before the cursor, which makes the adjective at the
// cursor the verb form it spells: a subject pronoun, or a noun after a
// definite determiner that opens the clause.  `digit` is the person of the
// verb (that of the noun's number), 0 for any other word.
struct Subject {
  char digit = 0;
  bool noun = false;
};
// The Catalan noun `at` places from the cursor after a definite determiner
// that opens the clause, as a subject of the person of its number.
Subject DefiniteNounAt(long at) {
  if (!In(kDefiniteDeterminers, host::LCase(zungen::PalabraEnLista(at - 1))) || !OpensSubjectAt(at - 1)) return {};
  const zuntrad::PartFlexio noun = zuntrad::TrPart(host::LCase(zungen::PalabraOri(at)), 0);
  if (Low(noun.part) != host::PART_SUBS && Low(noun.part) != host::PART_SUBSADJ) return {};
  return {Plural(noun.flexio) ? '6' : '3', true};
}

// `skip` words before the cursor are adverbs that stand between the
// subject and its verb (el fill ja no viu aquí).
Subject SubjectBefore(long skip) {
  const std::string before = host::LCase(zungen::PalabraEnLista(-1 - skip));
  // No adjective stands right after a subject pronoun, whose verb follows
  // it (ell viu aquí: él vive aquí).
  if (const char digit = SubjectPronounPerson(before); digit != 0) return {digit, false};
  // A possessive after its noun closes the noun phrase, definite or not,
  // that opens the clause (un amic meu viu aquí: un amigo mío vive aquí).
  if (In(kPossessivesAfterTheNoun, before)) {
    const std::string determiner = host::LCase(zungen::PalabraEnLista(-3 - skip));
    if ((!In(kDefiniteDeterminers, determiner) && !In(zuntrad::kSpanishIndefiniteArticles, determiner)) ||
        !OpensSubjectAt(-3 - skip))
      return {};
    const zuntrad::PartFlexio noun = zuntrad::TrPart(host::LCase(zungen::PalabraOri(-2 - skip)), 0);
    if (Low(noun.part) != host::PART_SUBS && Low(noun.part) != host::PART_SUBSADJ) return {};
    return {Plural(noun.flexio) ? '6' : '3', true};
  }
  if (const Subject noun = DefiniteNounAt(-1 - skip); noun.noun) return noun;
  // An adjective after the noun closes its phrase too (el meu germà gran
  // viu a Girona: mi hermano mayor vive en Girona; el gat negre viu a casa).
  const int adjective = Low(zuntrad::TrPart(host::LCase(zungen::PalabraOri(-1 - skip)), 0).part);
  if (adjective != host::PART_ADJ && adjective != host::PART_SUBSADJ) return {};
  return DefiniteNounAt(-2 - skip);
}

// The Catalan noun before the cursor, which the Spanish word there was
// translated from, has another gender or number than the adjective at the
// cursor: the adjective cannot qualify it (la gent viu: the verb, as the
// adjective would be viva).
bool DisagreesWithNounBefore() {
  const int noun = zuntrad::TrPart(host::LCase(zungen::PalabraOri(-1)), 0).flexio;
  const int adjective = CatalanWord(0).flexio;
  if (noun == host::FLX_NO || adjective == host::FLX_NO) return false;
  return Feminine(noun) != Feminine(adjective) || Plural(noun) != Plural(adjective);
}

// The Catalan word at the cursor reads as a finite verb form of the person
// `digit` (viu: the third person singular of viure).
bool FiniteOfPerson(char digit) {
  zuncorr::VbLecturas vb;
  if (zuncorr::CoAnalizaVb(zungl.tbvbmodval, zungl.paldic(0), vb) != SI) return false;
  for (int i = 0; i < host::VB_NTREP && !vb.pers[i].empty(); ++i) {
    const std::string& code = vb.pers[i];
    if (code.starts_with(kParticiple) || code.starts_with(host::VB_INF) || code.starts_with(host::VB_GER)) continue;
    if (code.find(digit) != std::string::npos) return true;
  }
  return false;
}

// The Spanish words of where, when and how that open a clause; "como" is
// left out, which compares too (tan ferm com viu: as firm as alive).
constexpr std::string_view kWhereWhenHow[] = {"adonde", "adónde", "cuando", "cuándo", "cómo", "donde", "dónde"};
static_assert(std::ranges::is_sorted(kWhereWhenHow));

// The Catalan word `pal` reads as a finite verb form.
bool FiniteVerb(std::string_view pal) {
  const VerbReading verb = CatalanVerb(pal);
  return verb.verb && !verb.persona.starts_with(kParticiple) && verb.persona != host::VB_INF &&
         verb.persona != host::VB_GER;
}

// The Spanish adverbs of negation and of time that stand between a subject
// or the start of a clause and its verb (el fill ja no viu aquí; ja no viu
// aquí): no adjective follows them there.
constexpr std::string_view kBeforeTheVerb[] = {"aún",   "casi",     "no",      "nunca",  "siempre",
                                               "también", "tampoco", "todavía", "ya"};
static_assert(std::ranges::is_sorted(kBeforeTheVerb));
// How many such adverbs may stand together (ja no, encara no).
constexpr long kAdverbsBeforeTheVerb = 2;

// How many of those adverbs stand right before the cursor.
long AdverbsBeforeTheVerb() {
  long n = 0;
  while (n < kAdverbsBeforeTheVerb && In(kBeforeTheVerb, host::LCase(zungen::PalabraEnLista(-n - 1)))) ++n;
  return n;
}

// An adjective that spells a finite verb form of the subject before it is
// that verb: after a subject pronoun wherever it stands (Ell viu aquí: Él
// vive aquí), after a definite noun phrase that opens the clause where the
// adjective does not agree with the noun (La gent viu: La gente vive) or an
// adverb, a preposition or an article follows (El meu germà viu lluny: Mi
// hermano vive lejos), and after either with adverbs of negation or time
// between (El fill ja no viu aquí: El hijo ya no vive aquí).  Not after a
// noun whose phrase another word opens (he vist un peix viu), nor at the
// end of a noun phrase that agrees (el peix viu.).
// `part` is the class of the word at the cursor.
bool AdjectiveAfterSubjectAsVerb(int part, int next) {
  const long skip = AdverbsBeforeTheVerb();
  const Subject subject = SubjectBefore(skip);
  if (subject.digit == 0 || part != host::PART_ADJ || !FiniteOfPerson(subject.digit)) return false;
  if (!subject.noun || skip > 0) return true;
  // The clause an interrogative opens has its verb (no sé on el nen viu: no
  // sé dónde el niño vive).
  if (In(kInterrogativesBeforeTheSubject, SpanishWord(-3)) || In(kInterrogativesBeforeTheSubject, SpanishWord(-4)))
    return true;
  return DisagreesWithNounBefore() || next == host::PART_ADV || next == host::PART_PREP || next == host::PART_ART ||
         next == host::PART_CONTR;
}

}  // namespace

bool AdjectiveOpensClauseAsVerb() {
  // Only an adjective or an adverb is read as the verb it spells: any other
  // word is asked nothing about the words around it.
  const int part = Low(CatalanClass(zungl.paldic(0)));
  if (part != host::PART_ADJ && part != host::PART_ADV) return false;
  // An option of a command heads its description (-L força el seguiment:
  // -L fuerza el seguimiento).
  const bool after_option = zungl.paltext(-1).starts_with('-');
  const int next = Low(CatalanWord(1).part);
  if (AdjectiveAfterSubjectAsVerb(part, next)) return true;
  // Where, when and how open a clause of their own, whose verb follows
  // them, whatever comes after it (Demana-li on viu.: Pregúntale dónde
  // vive.; quan viu sol: cuando vive solo).
  if (In(kWhereWhenHow, SpanishBefore()) && part == host::PART_ADJ && FiniteVerb(zungl.paldic(0))) return true;
  // Adverbs of negation or time that open the clause before it (Ja no viu
  // aquí: Ya no vive aquí).
  if (const long skip = AdverbsBeforeTheVerb();
      skip > 0 && OpensClauseAt(-skip) && part == host::PART_ADJ && FiniteOfPerson('3'))
    return true;
  if (!OpensClause() && !In(kClauseOpeners, SpanishBefore()) && !NameAt(-1) && !after_option) return false;
  // An adverb that spells a finite verb form is the verb before an article
  // only (Força una actualització: Fuerza una actualización), since an adverb
  // stands before a preposition (Força de gent, Molt de temps).
  if (part == host::PART_ADV) {
    if (next != host::PART_ART && !IsIndefiniteArticle(zungl.paldic(1))) return false;
    // Nor before the subject of a finite verb further in its clause, which
    // the adverb says something of (Encara la gent no ho sap: Todavía la
    // gente no lo sabe; but Encara la situació amb valentia: Encara).
    if (FiniteVerbLaterInTheClause()) return false;
    // Nor right after a verb, whose capital at the head of the sentence
    // names nothing: no verb form follows it with nothing between
    // (Tragueren fora el gos: Sacaron fuera el perro, not sería).
    if (!host::LineEndAfter(-1) && CatalanVerb(host::LCase(zungen::PalabraOri(-1))).verb) return false;
    // el, la, els, les before a finite verb are its object pronoun, which
    // the adverb stands before (Encara el trobo a faltar: Todavía lo echo de
    // menos).
    if (next == host::PART_ART && FiniteVerb(zungl.paldic(2))) return false;
    return FiniteVerb(zungl.paldic(0));
  }
  if (part != host::PART_ADJ) return false;
  // Before an adverb too, when it spells a finite form of the third person:
  // an adjective that heads its clause has its adverb before it (Molt viu),
  // a verb after it (Viu sempre a Girona: Vive siempre en Girona; que viu
  // aquí: que vive aquí).  Not a word in capitals, which names a value
  // (--lock-secs SEC després...), nor after an option.
  // So before a quantifier or an adjective, which an adjective heading its
  // clause has before it too (Viu molt bé: Vive muy bien; Viu sola: Vive
  // sola; molt viu, sola i viva).
  if (next == host::PART_ADV || next == host::PART_DET || next == host::PART_ADJ || next == host::PART_SUBSADJ)
    return !after_option && host::CasePattern(zungl.paltext(0)) != host::TL_TODOMAYUS && FiniteOfPerson('3');
  if (next != host::PART_PREP && next != host::PART_ART && next != host::PART_CONTR) return false;
  return CatalanVerb(zungl.paldic(0)).verb;
}

namespace {

// One reading of the Spanish word `pal` is of a verb marked "iq" (sé: of
// saber, not only of ser), or the verb before its pronouns is (decidme).
bool AsksIndirectly(const std::string& pal) {
  zuncorr::VbLecturas vb;
  if (zuncorr::CoAnalizaVb(zungl.tbvbmodmeta, pal, vb) == SI)
    for (int i = 0; i < host::VB_NTREP && !vb.pers[i].empty(); ++i)
      if (zungen::VerReglaPalId(vb.raiz[i] + vb.terminf[i], "iq")) return true;
  return Marked(SpanishVerbAndPronouns(pal).verb, "iq");
}

// The Spanish words that open the person asked after the verb that asks
// (preguntó a los niños quién).
constexpr std::string_view kBeforeThePersonAsked[] = {"a", "al"};
static_assert(std::ranges::is_sorted(kBeforeThePersonAsked));
// How many words the person asked may take before the interrogative.
constexpr long kPersonAskedReach = 4;

// The words before the cursor are a verb that asks, a or al and the person
// it asks, whose words hold no verb nor mark (els va preguntar als nens qui
// ho havia fet: les preguntó a los niños quién lo había hecho).
bool AfterThePersonAsked() {
  for (long k = 2; k <= kPersonAskedReach; ++k) {
    const std::string person = host::LCase(zungen::PalabraEnLista(-k + 1));
    const auto first = person.empty() ? 0 : static_cast<unsigned char>(person[0]);
    if (!(std::isalpha(first) || first >= 0xC0) || SpanishVerb(person).verb) return false;
    if (In(kBeforeThePersonAsked, host::LCase(zungen::PalabraEnLista(-k))))
      return AsksIndirectly(host::LCase(zungen::PalabraEnLista(-k - 1)));
  }
  return false;
}

// The Catalan word `k` places after the cursor, or its part after an
// elided pronoun or article (s'escriu: escriu; l'ha: ha) and before its
// pronouns (moure-us: moure), is a finite verb form or an infinitive, and
// no determiner (una); a participle says what something is taken as
// (indicats com instal·lats: como instalados).
// The verb form of the Catalan word `k` places after the cursor, without an
// elided pronoun or article before it and its pronouns after it.
std::string VerbFormAt(long k) {
  const std::string written = host::LCase(zungen::PalabraEnLista(k));
  const std::size_t elided = written.rfind('\'');
  const std::string verb = written.substr(elided == std::string::npos ? 0 : elided + 1);
  return verb.substr(0, verb.find('-'));
}

bool VerbAt(long k) {
  const VerbReading reading = CatalanVerb(VerbFormAt(k));
  return reading.verb && !reading.persona.starts_with(host::VB_PRT) && reading.persona != host::VB_GER &&
         !IsDeterminer(CatalanWordAt(k).part);
}

// The person codes of the subjunctive, present and past, and of the
// imperative, which the subjunctive spells where it is no indicative too
// (sapigueu).
constexpr std::string_view kSubjunctives[] = {"IMP", "PIS", "PRS"};
static_assert(std::ranges::is_sorted(kSubjunctives));

// Every reading of the Catalan verb form `pal` is a subjunctive (puguis,
// vingui, fos) or an imperative spelt so (sapigueu), which a question never
// has: quan puguis, on vulguis, com vulgueu, quan ho sapigueu say when,
// where, how it may be, not ask it.
bool OnlySubjunctive(std::string_view pal) {
  zuncorr::VbLecturas vb;
  if (zuncorr::CoAnalizaVb(zungl.tbvbmodval, pal, vb) != SI || vb.pers[0].empty()) return false;
  return std::ranges::all_of(vb.pers, [](const std::string& p) {
    return p.empty() || In(kSubjunctives, std::string_view(p).substr(0, 3));
  });
}

// The marks that close an aside that a comma opens.
constexpr std::string_view kAsideEnds[] = {"!", ",", ".", ";", "?"};
static_assert(std::ranges::is_sorted(kAsideEnds));

// The words after the interrogative open the clause it asks about: a verb,
// or weak pronouns before one (on vas; com es fa; qui ho ha fet; com
// s'escriu), not a noun phrase (es mostra com una cadena: como).
// The Catalan word `k` places from the cursor is a weak pronoun written
// apart, or two of them joined by an apostrophe (se'n, me'l), before the
// verb.
bool WeakPronounsAt(long k) {
  const std::string word = host::LCase(zungen::PalabraEnLista(k));
  return In(kWeakPronouns, word.substr(0, word.find('\'')));
}

bool ClauseAhead() {
  long k = 1;
  while (k <= kPronounsBeforeVerb && WeakPronounsAt(k)) ++k;
  return VerbAt(k);
}

// The Catalan word `k` places from the cursor, or the one past the weak
// pronouns written apart there, is a finite verb form.
bool FiniteVerbAfterPronounsAt(long k) {
  const long first = k;
  while (k < first + kPronounsBeforeVerb && WeakPronounsAt(k)) ++k;
  return VerbAt(k) && !host::IsNonFinitePerson(CatalanVerb(VerbFormAt(k)).persona);
}

// The clause after the interrogative opens with its subject, an article or
// determiner, a possessive or not, and a noun, an adjective after it or
// not, then its verb, weak pronouns before it or not (veure com el foc ho
// cremava: ver cómo el fuego lo quemaba; com la meva filla ho aguanta), not
// a noun phrase alone (com una cadena).
bool ClauseAfterItsSubject() {
  if (!IsDeterminer(CatalanWordAt(1).part)) return false;
  // A possessive after the article (com la meva filla ho aguanta).
  const long noun = In(zuncorr::kPosesivos, host::LCase(zungen::PalabraEnLista(2))) ? 3 : 2;
  const int part = Low(CatalanWordAt(noun).part);
  if (part != host::PART_SUBS && part != host::PART_SUBSADJ) return false;
  return FiniteVerbAfterPronounsAt(noun + 1) ||
         (Low(CatalanWordAt(noun + 1).part) == host::PART_ADJ && FiniteVerbAfterPronounsAt(noun + 2));
}

// The clause after the interrogative has a verb in the subjunctive alone.
bool SubjunctiveAhead() {
  long k = 1;
  while (k <= kPronounsBeforeVerb && WeakPronounsAt(k)) ++k;
  return OnlySubjunctive(VerbFormAt(k));
}

// The words, Spanish behind the cursor and Catalan ahead of it, that set a
// comissió in a version-control repository: a commit.  Besides the words of
// repositories, the commands of an interactive rebase (pick, drop, fixup:
// p, pick <comissió> = usa la comissió), a root or an empty commit, the
// signature GPG gives it and the messages written with it.
constexpr std::string_view kRepositoryWords[] = {
    "CVS",          "GPG",         "HEAD",        "ID",          "arbre",        "arrel",       "bisecció",
    "bisección",    "branca",      "branques",    "buida",       "checkout",     "cherry-pick", "drop",
    "etiqueta",     "etiquetas",   "etiquetes",   "fixup",       "fusionar",     "fusió",       "fusión",
    "git",          "graf",        "grafo",       "mensaje",     "mensajes",     "missatge",    "missatges",
    "pedaç",        "pedaços",     "pick",        "rama",        "ramas",        "raíz",        "rebase",
    "referencia",   "referencias", "referència",  "referències", "remot",        "remoto",      "repositori",
    "repositorio",  "repositorios", "repositoris", "revisió",    "revisión",     "reword",      "squash",
    "vacía",        "árbol",       "índex",       "índice"};
static_assert(std::ranges::is_sorted(kRepositoryWords));

// How far along its line the words around comissió are looked over.
constexpr long kRepositoryReach = 12;

// The word `k` places from the cursor tells a repository: one of those
// words, or what a program's message holds, a placeholder or an option
// (la comissió %s; --no-commit).
bool RepositoryWordAt(long k) {
  const std::string word = zungen::Palabra(k);
  return In(kRepositoryWords, word) || In(kRepositoryWords, host::LCase(word)) || word.starts_with("--") ||
         zuntrad::EndsFormatConversion(host::lspals.ipa + k);
}

// Such a word stands on the line of the word at the cursor.
bool RepositoryOnTheLine() {
  for (long k = -1; k >= -kRepositoryReach && !host::LineEndAfter(k) && !zungen::Palabra(k).empty(); --k)
    if (RepositoryWordAt(k)) return true;
  for (long k = 1; k <= kRepositoryReach && !host::LineEndAfter(k - 1) && !zungen::Palabra(k).empty(); ++k)
    if (RepositoryWordAt(k)) return true;
  return false;
}

}  // namespace

bool TriRePero() {
  if (zungl.paltext(-1) != "," || !In(kAsideEnds, zungen::Palabra(1))) return NO;
  WriteInCase("sin embargo", zungl.infcomplact.tipoletra);
  return SI;
}

namespace {

// The Catalan object pronouns that the articles spell, which after mos
// stand before a verb only (mos les va fer: nos las hizo).
constexpr std::string_view kArticlePronouns[] = {"el", "els", "la", "les"};
static_assert(std::ranges::is_sorted(kArticlePronouns));

}  // namespace

bool TriReMos() {
  const bool object_pronoun = In(kArticlePronouns, host::LCase(zungen::PalabraEnLista(1))) && VerbAt(2);
  if (!ClauseAhead() && !object_pronoun) return NO;
  WriteInCase("nos", zungl.infcomplact.tipoletra);
  return SI;
}

bool TriReComissio() {
  if (RepositoryOnTheLine()) return NO;
  const bool plural = host::EqualIgnoringCase(zungl.paldic(0), "comissions");
  WriteInCase(plural ? "comisiones" : "comisión", zungl.infcomplact.tipoletra);
  return SI;
}

namespace {

const Rendering* HomographNumeral(std::string_view catalan) {
  const std::string word = host::LCase(catalan);
  const auto row = std::ranges::lower_bound(kHomographNumerals, std::string_view(word), {}, &Rendering::catalan);
  return row == std::end(kHomographNumerals) || row->catalan != word ? nullptr : &*row;
}

}  // namespace

// Plural nouns that the dictionary reads first as another word: segons,
// the seconds, is also the preposition (deu segons: diez segundos).
constexpr std::string_view kCountedNounsOfAnotherReading[] = {"segons"};
// The numerals a numeral before them multiplies (deu mil: diez mil; nou
// milions: nueve millones).
constexpr std::string_view kMultiplied[] = {"mil", "milers", "milions"};
static_assert(std::ranges::is_sorted(kMultiplied));

bool HomographNumeralCounts(long k) {
  if (HomographNumeral(zungl.paldic(k)) == nullptr) return false;
  const std::string next = host::LCase(zungl.paldic(k + 1));
  if (In(kCountedNounsOfAnotherReading, next) || In(kMultiplied, next)) return true;
  return NounOrAdjectiveAt(k + 1) && Plural(CatalanWord(k + 1).flexio);
}

// The parts of the day that name the hour of a numeral before them (de nou
// del matí: de nueve de la mañana; les deu de la nit).
constexpr std::string_view kPartsOfTheDay[] = {"matinada", "matí", "migdia", "nit", "tarda", "vespre"};
static_assert(std::ranges::is_sorted(kPartsOfTheDay));

bool PartOfTheDayAfter() {
  const std::string next = host::LCase(zungl.paldic(1));
  if (next == "del") return In(kPartsOfTheDay, host::LCase(zungl.paldic(2)));
  return next == "de" && host::LowersTo(zungl.paldic(2), "la") && In(kPartsOfTheDay, host::LCase(zungen::Palabra(3)));
}

// The hour una `k` places after the cursor, no article before it, closes a
// range of hours where its clause ends after it, a conjunction joins another
// range or its part of the day follows (de nou a una i de cinc a vuit: de
// nueve a una; de nou a una del migdia); before anything else it is the
// indefinite article (ho va dir de nou a una amiga: de nuevo a una amiga).
bool OneOClockAt(long k) {
  if (!host::EqualIgnoringCase(zungl.paldic(k), "una")) return false;
  const std::string next = host::LCase(zungen::Palabra(k + 1));
  if (next.empty() || host::LineEndAfter(k) || In(zuntrad::kClauseEnds, next) || In(kJoiningConjunctions, next))
    return true;
  if (next == "del") return In(kPartsOfTheDay, host::LCase(zungen::Palabra(k + 2)));
  return next == "de" && host::EqualIgnoringCase(zungen::Palabra(k + 2), "la") &&
         In(kPartsOfTheDay, host::LCase(zungen::Palabra(k + 3)));
}

// The numerals the dictionary reads as nouns alone, which count where a
// range or a score closes on them (de deu a zero: de diez a cero).
constexpr std::string_view kNumeralsReadAsNouns[] = {"zero"};

// The Spanish words of an operation between two numbers (cuatro y cinco,
// tres por tres, diez menos uno), in byte order (más after menos).
constexpr std::string_view kOperations[] = {"menos", "más", "por", "y"};
static_assert(std::ranges::is_sorted(kOperations));

bool TriReNumeral() {
  const Rendering* row = HomographNumeral(zungl.paldic(0));
  if (row == nullptr) return NO;
  // deu before an infinitive is the verb of duty, whatever stands before
  // it (les deu tenir: las debe de tener).
  if (CatalanVerb(zungl.paldic(1)).persona == "INF") return NO;
  // Before a plural noun (nou fitxers), after the article of an hour (a les
  // nou) and where a range closes on it (de vuit a nou: the words before
  // are Spanish) or opens on it (de deu a dotze).  de nou before a word
  // that counts nothing stays the adverb (de nou a una altra: de nuevo).
  const std::string before = SpanishBefore();
  // deu after a singular noun after its article, no preposition before
  // them, is that subject's verb, whatever plural noun it owes (el client
  // deu diners: el cliente debe dinero); a noun that is a verb form too may
  // be the verb (compta deu segons: cuenta diez segundos), one after another
  // determiner a time (cada any deu persones: cada año diez personas), one
  // after a preposition a complement (de la ciutat deu persones).
  const zuntrad::PartFlexio noun_before = zuntrad::TrPartVal(before, 0);
  const int before_article = Low(zuntrad::TrPartVal(host::LCase(zungen::PalabraEnLista(-3)), 0).part);
  const bool owed_by_noun = Low(noun_before.part) == host::PART_SUBS && !Plural(noun_before.flexio) &&
                            !SpanishVerb(before).verb && In(kSingularArticles, host::LCase(zungen::Palabra(-2))) &&
                            before_article != host::PART_PREP && before_article != host::PART_CONTR;
  // A first name, whose article Spanish leaves out, is such a subject too
  // (la Maria deu diners: María debe dinero), not after a preposition (a la
  // Maria deu persones li van escriure: a María diez personas).
  const int before_name = Low(zuntrad::TrPartVal(host::LCase(zungen::PalabraEnLista(-2)), 0).part);
  const bool owed_by_name = CapitalisedFirstName(zungen::PalabraOri(-1)) && before_name != host::PART_PREP &&
                            before_name != host::PART_CONTR;
  const bool owed = host::EqualIgnoringCase(zungl.paldic(0), "deu") &&
                    (owed_by_noun || owed_by_name || In(kSubjectsBeforeDeu, before));
  const bool before_plural = !owed && HomographNumeralCounts(0);
  const bool hour = before == "las" || before == "los";
  // A figure or a numeral, not the indefinite article: the words before
  // the cursor are Spanish already, those after it still Catalan.
  auto counts = [](long k) {
    if (host::IsNumeric(zungl.paltext(k)) || (k > 0 && HomographNumeral(zungl.paldic(k)) != nullptr)) return true;
    const std::string w = host::LCase(zungl.paldic(k));
    if (In(kNumeralsReadAsNouns, w)) return true;
    const int part = k < 0 ? zuntrad::TrPartVal(w, 0).part : CatalanWord(k).part;
    return part == host::PART_DETQUAN && !IsIndefiniteArticle(w);
  };
  const bool range_end = before == "a" && counts(-2);
  // So is the score a match is won by (per deu a zero: por diez a cero).
  const bool range_start = (before == "de" || before == "por") && host::EqualIgnoringCase(zungl.paldic(1), "a") &&
                           (counts(2) || OneOClockAt(2));
  // Joined by i to a number, it is one too: the minutes past an hour (a les
  // vuit i deu: a las ocho y diez; la una i deu: la una y diez) or a sum
  // (quinze i deu: quince y diez).
  const bool one_oclock = host::LCase(zungl.paldic(-2)) == "una" && host::LowersTo(zungen::Palabra(-3), "la");
  const bool joined_to_number = before == "y" && (counts(-2) || one_oclock);
  // Counted up to (compta fins a deu: cuenta hasta diez), but before a noun
  // (fins a nou avís: hasta nuevo aviso).
  const bool count_up_to = before == "hasta" && !NounOrAdjectiveAfter();
  // Ending its clause after per a, it counts those it is meant for, the
  // noun understood (una taula per a deu: una mesa para diez).
  const bool meant_for = before == "para" && EndsClause();
  // After any other preposition deu is no verb, whose subject no
  // preposition brings: it counts (el mínim és de deu: es de diez; de deu
  // en deu: de diez en diez).
  const bool after_preposition =
      host::EqualIgnoringCase(zungl.paldic(0), "deu") && Low(zuntrad::TrPartVal(before, 0).part) == host::PART_PREP;
  // A share of a hundred (un deu per cent: un diez por ciento; el nou %).
  const bool percent = (host::LowersTo(zungl.paldic(1), "per") && host::LowersTo(zungl.paldic(2), "cent")) ||
                       zungl.paltext(1) == "%";
  // Right after a verb, deu cannot be a verb itself, nor set other than
  // the thirst of tener and pasar, so they count what the verb is about
  // (érem deu: éramos diez; en queden set: quedan siete); nou there is the
  // adjective (és nou: es nuevo).
  const std::string word = host::LCase(zungl.paldic(0));
  const VerbReading verb_before = SpanishVerb(before);
  // A word that is also of another class (casa, como, para) is left out.
  const int class_before = Low(zuntrad::TrPartVal(before, 0).part);
  const bool after_verb = verb_before.verb && (class_before == 0 || class_before == host::PART_VERB) &&
                          (word == "deu" || (word == "set" && !In(kThirstVerbs, verb_before.infinitive)));
  const bool new_one = word == "nou" && In(kBeforeANewOne, host::LCase(zungl.paltext(-2)));
  const bool understood = In(kBeforeCountingNumeral, before) || (In(kNumberedNouns, before) && !new_one) ||
                          (word != "nou" && In(kNumberedNounsButNew, before));
  // set before més or menys adds to or takes from a count (dues persones
  // han mort i set més han resultat ferides: siete más); thirst is not
  // graded so, and nou there may be the adjective (un cotxe nou més car).
  const std::string after = host::LCase(zungl.paldic(1));
  const bool counted_on = word == "set" && (after == "més" || after == "menys");
  // The result of a sum or a product after fer or ser (quatre i cinc fan
  // nou: cuatro y cinco hacen nueve; tres per tres són nou).
  const auto number_at = [](long k) {
    const std::string w = host::LCase(zungen::PalabraEnLista(k));
    return host::IsNumeric(w) || In(zuntrad::kSpanishNumerals, w) || w == "uno";
  };
  const bool result = (verb_before.infinitive == "hacer" || verb_before.infinitive == "ser") && number_at(-2) &&
                      In(kOperations, host::LCase(zungen::PalabraEnLista(-3))) && number_at(-4);
  if (!before_plural && !hour && !range_end && !range_start && !joined_to_number && !count_up_to && !meant_for &&
      !after_preposition && !percent && !after_verb && !understood && !counted_on && !result && !PartOfTheDayAfter())
    return NO;
  // A weak pronoun before it makes it the verb (em deu diners: me debe).
  if (In(kPronounsBeforeDeu, host::LCase(zungl.paltext(-1)))) return NO;
  WriteInCase(row->spanish, zungl.infcomplact.tipoletra);
  return SI;
}

bool TriReSet() {
  if (TriReNumeral()) return SI;
  // After having or going through, the noun of thirst (tinc set: tengo
  // sed), not the set of a match.
  const VerbReading verb = SpanishVerb(SpanishBefore());
  if (!verb.verb || !In(kThirstVerbs, verb.infinitive)) return NO;
  // The partitive en before the verb makes it the count of what en stands
  // for (quants anys té? en té set: tiene siete).
  WriteInCase(VerbOfTheQuantityBefore(false) ? "siete" : "sed", zungl.infcomplact.tipoletra);
  return SI;
}

namespace {

// "quant" and its forms standing alone after a verb that asks (no sé
// quants en queden: no sé cuántos quedan), with the clause it asks about
// after it, are the interrogative.
bool QuantAsksIndirectly() {
  const std::string word = host::LCase(zungl.paldic(0));
  const auto row = std::ranges::lower_bound(kCuanto, word, {}, &Rendering::catalan);
  if (row == std::end(kCuanto) || row->catalan != word || !ClauseAhead()) return NO;
  if (!AsksIndirectly(host::LCase(zungen::PalabraEnLista(-1)))) return NO;
  WriteInCase(row->spanish, zungl.infcomplact.tipoletra);
  return SI;
}

}  // namespace

namespace {

// The Spanish articles and demonstratives that the relative qui may follow,
// as que (el qui ho vulgui: el que lo quiera; aquells qui ho saben: aquellos
// que lo saben).
constexpr std::string_view kBeforeRelativeQue[] = {"al",   "aquel", "aquella", "aquellas", "aquellos", "del",
                                                   "el",   "esa",   "esas",    "ese",      "esos",     "esta",
                                                   "estas", "este", "estos",   "la",       "las",      "los"};
static_assert(std::ranges::is_sorted(kBeforeRelativeQue));
constexpr std::string_view kQui = "qui";
constexpr std::string_view kRelativeQue = "que";

// The Spanish words that join a question to one asked before it (veure com
// es cuinava, com es rentava la roba i com s'il·luminaven les cases).
constexpr std::string_view kQuestionJoints[] = {",", "o", "y"};
static_assert(std::ranges::is_sorted(kQuestionJoints));
// How far back in its sentence the question joined to is looked for.
constexpr long kJoinedQuestionReach = 16;

// The cursor follows one of kQuestionJoints, and `spanish`, the accented
// interrogative, stands before it in the sentence: the question asked
// again after the verb that asks.
bool JoinedToQuestion(std::string_view spanish) {
  if (!In(kQuestionJoints, host::LCase(zungen::PalabraEnLista(-1)))) return false;
  for (long n = 2; n <= kJoinedQuestionReach; ++n) {
    const std::string w = host::LCase(zungen::PalabraEnLista(-n));
    if (w.empty() || In(kSentenceMarks, w)) return false;
    if (w == spanish) return true;
  }
  return false;
}

// The Catalan auxiliaries of the periphrastic past.
constexpr std::string_view kPastAuxiliaries[] = {"va", "vaig", "vam", "van", "vas", "vau"};
static_assert(std::ranges::is_sorted(kPastAuxiliaries));

// The clause after the cursor, past its weak pronouns, tells a past with
// the periphrastic auxiliary and an infinitive (quan se'n va assabentar).
bool PeriphrasticPastAhead() {
  long k = 1;
  while (k <= kPronounsBeforeVerb && WeakPronounsAt(k)) ++k;
  if (!In(kPastAuxiliaries, VerbFormAt(k)) || host::LineEndAfter(k)) return false;
  return CatalanVerb(VerbFormAt(k + 1)).persona == host::VB_INF;
}

// The Spanish word is a simple past of decir (dijo, dijeron).
bool SaidInThePast(std::string_view word) {
  const VerbReading said = SpanishVerb(word);
  return said.infinitive == "decir" && said.persona.starts_with("PPS");
}

}  // namespace

// The Spanish datives of the one a verb of saying tells.
constexpr std::string_view kDativesOfTheOneTold[] = {"le", "les", "me", "nos", "os", "se", "te"};
static_assert(std::ranges::is_sorted(kDativesOfTheOneTold));

bool TriReInterrogativa() {
  const std::string word = host::LCase(zungl.paldic(0));
  if (word == kQui && In(kBeforeRelativeQue, host::LCase(zungen::PalabraEnLista(-1)))) {
    WriteInCase(kRelativeQue, zungl.infcomplact.tipoletra);
    return SI;
  }
  const auto row = std::ranges::lower_bound(kInterrogatives, std::string_view(word), {}, &Rendering::catalan);
  if (row == std::end(kInterrogatives) || row->catalan != word) return NO;
  if (word == "com" && In(kAfterComAs, host::LCase(zungl.paldic(1)))) return NO;
  if ((!ClauseAhead() && !ClauseAfterItsSubject()) || SubjunctiveAhead()) return NO;
  const std::string before = host::LCase(zungen::PalabraEnLista(-1));
  // A verb that already has its object pronoun asks no question of quan,
  // which then tells when (t'ho diré quan arribe: te lo diré cuando llegue;
  // ho sabrem quan arribe: lo sabremos cuando llegue); after "no" the
  // pronoun stands for the question itself (no ho sé quan ve: no lo sé
  // cuándo viene).
  if (word == "quan" && In(kThingPronouns, host::LCase(zungen::PalabraEnLista(-2))) &&
      !NegatedPronounAt(-2))
    return NO;
  // A simple past of decir before a past told with va tells when it was
  // said, no question (va dir quan se'n va assabentar: dijo cuando se
  // enteró); a future or a conditional after it asks (va dir quan
  // arribaria: dijo cuándo llegaría).
  if (word == "quan" && SaidInThePast(before) && PeriphrasticPastAhead()) return NO;
  // decir after querer means, and what is meant is told, not asked (el que
  // vull dir quan parlo: lo que quiero decir cuando hablo; vol dir quan
  // plou: quiere decir cuando llueve); with the dative of the one told it
  // is a wish to tell (em vol dir quan arriba: me quiere decir cuándo llega).
  if (word == "quan" && before == "decir" &&
      SpanishVerb(host::LCase(zungen::PalabraEnLista(-2))).infinitive == "querer" &&
      !In(kDativesOfTheOneTold, host::LCase(zungen::PalabraEnLista(-3))))
    return NO;
  // A preposition may stand between the verb that asks and the
  // interrogative (no sé amb qui parlar: no sé con quién hablar; no sé d'on
  // ve: no sé de dónde viene).
  const bool after_preposition =
      In(kBeforeAskedInterrogative, before) &&
      (AsksIndirectly(host::LCase(zungen::PalabraEnLista(-2))) || (before == "de" && AskingNounAt(-2)));
  if (before != kAbout && !AsksIndirectly(before) && !after_preposition && !JoinedToQuestion(row->spanish) &&
      !AfterThePersonAsked())
    return NO;
  WriteInCase(row->spanish, zungl.infcomplact.tipoletra);
  return SI;
}

}  // namespace zuntradi
