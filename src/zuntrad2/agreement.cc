#include "zuntrad2/agreement.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/constants.h"
#include "host/document.h"
#include "host/text.h"
#include "host/vbfunctions.h"
#include "host/wordlist.h"
#include "host/zungl.h"
#include "zuncorr/agreement.h"
#include "zuncorr/letter_case.h"
#include "zuncorr/particle_table.h"
#include "zuncorr/particles.h"
#include "zuncorr/rule_words.h"
#include "zuncorr/verb_analysis.h"
#include "zuncorr/window.h"
#include "zuncorr/word_forms.h"
#include "zuncorr/word_keys.h"
#include "zungen/cursor.h"
#include "zungen/frame.h"
#include "zungen/rows.h"
#include "zungen/rset.h"
#include "zungen/run_cache.h"
#include "zunloc/phrase_text.h"
#include "zuntrad/acronyms.h"
#include "zuntrad/lists.h"
#include "zuntrad/lookups_class.h"
#include "zuntrad/lookups_tables.h"
#include "zuntrad/placeholders.h"
#include "zuntrad/verb_predicates.h"
#include "zuntrad/verb_types.h"
#include "zuntrad2/agreement_parts.h"
#include "zuntrad2/elision.h"
#include "zuntrad2/homographs.h"
#include "zuntrad2/pending.h"
#include "zuntrad2/phrase.h"

namespace zuntrad2 {
namespace {

using host::NO;
using host::SI;
using host::zungl;

// The contractions before a noun: the walk to the left takes the nearest one
// when it must change (del -> de la) and goes no further.
constexpr std::string_view kContractions[] = {"al", "als", "del", "dels", "pel", "pels"};
static_assert(std::ranges::is_sorted(kContractions));
// The words of a part of a whole named after de, which take the gender of
// the whole's noun in their own number (una de las bodegas: un dels
// cellers; algunas de las calles: alguns dels carrers; la primera de las
// calles: el primer dels carrers), in their masculine and feminine forms.
struct Partitive {
  std::string_view masculine, feminine;
};
constexpr Partitive kPartitives[] = {
    {"algun", "alguna"},       {"alguns", "algunes"}, {"altre", "altra"},         {"cadascun", "cadascuna"},
    {"diversos", "diverses"}, {"el", "la"},          {"molts", "moltes"},        {"pocs", "poques"},
    {"primer", "primera"},     {"primers", "primeres"}, {"quants", "quantes"},    {"quin", "quina"},
    {"quins", "quines"},       {"segon", "segona"},   {"tants", "tantes"},        {"un", "una"},
    {"uns", "unes"},           {"últim", "última"},   {"últims", "últimes"}};
static_assert(std::ranges::is_sorted(kPartitives, {}, &Partitive::masculine));
// The contractions of a with the article.
constexpr std::string_view kContractionsOfA[] = {"al", "als"};
static_assert(std::ranges::is_sorted(kContractionsOfA));
// The numerals before a noun are taken as the first pass wrote them, but
// for two, the one of two genders (dues cases, dos llibres), whose feminine
// the dictionaries may file as a lemma of its own.
constexpr std::string_view kNumerals[] = {"cinc", "deu", "dos",  "dues", "huit", "nou",
                                          "quatre", "set", "sis", "tres", "vuit"};
static_assert(std::ranges::is_sorted(kNumerals));

// The possessives of the third person, spelt as the noun seu.
constexpr std::string_view kThirdPossessives[] = {"seu", "seus"};
static_assert(std::ranges::is_sorted(kThirdPossessives));

// Spanish determiners of quantity in the masculine singular, whose Catalan
// forms molt, poc, tant, quant are also the adverbs.
constexpr std::string_view kQuantifierSources[] = {"cuanto", "cuánto", "mucho", "poco", "tanto"};
static_assert(std::ranges::is_sorted(kQuantifierSources));
// The Spanish plurals of todo, which after a verb stand for its object
// (las leí todas) and may come before the phrase of another noun.
constexpr std::string_view kPluralsOfTodo[] = {"todas", "todos"};
static_assert(std::ranges::is_sorted(kPluralsOfTodo));
// The word classes the dictionary files such quantifiers under (poc, poca is
// an adjective there).
constexpr int kQuantifierClasses[] = {host::PART_ADJ, host::PART_DET};
// The interrogative quin and the quantifiers quant and ambdós, which the
// dictionary files as pronouns: before a noun they are the noun's
// determiners.
constexpr std::string_view kInterrogativeDeterminers[] = {"ambdues", "ambdós", "quant", "quanta", "quantes",
                                                          "quants",  "quin",   "quina", "quines", "quins"};
static_assert(std::ranges::is_sorted(kInterrogativeDeterminers));

std::string Numeral(std::string_view word, int target) {
  if (word != "dos" && word != "dues") return std::string(word);
  return target == host::FLX_FSIN || target == host::FLX_FPLU || target == host::FLX_FPLUALT ? "dues" : "dos";
}

// The parts of a numeral written with hyphens (vint-i-dos, dos-cents,
// trenta-un), and those of them that have a feminine: the units one and two
// at its end and the hundreds (vint-i-una, trenta-dues, dues-centes).
constexpr std::string_view kNumeralParts[] = {
    "centes", "cents", "cinc", "cinquanta", "deu", "dos", "dues", "huit", "huitanta", "i",
    "noranta", "nou", "quaranta", "quatre", "seixanta", "set", "setanta", "sis", "trenta", "tres",
    "u", "un", "una", "vint", "vuit", "vuitanta"};
static_assert(std::ranges::is_sorted(kNumeralParts));

struct GenderedPart {
  std::string_view masculine, feminine;
};
constexpr GenderedPart kGenderedParts[] = {{"cents", "centes"}, {"dos", "dues"}, {"un", "una"}};
static_assert(std::ranges::is_sorted(kGenderedParts, {}, &GenderedPart::masculine));

// A numeral of several parts in the gender of `target`: dos-cents before
// persones is dues-centes, vint-i-dues before llibres vint-i-dos; "" for a
// word that is no such numeral.  un and una change only as the last part (a
// written-out u stays: vint-i-u is counted, not a count of something).
std::string CompoundNumeral(std::string_view word, int target) {
  if (word.find('-') == std::string_view::npos) return "";
  const bool feminine = target == host::FLX_FSIN || target == host::FLX_FPLU || target == host::FLX_FPLUALT;
  std::string out;
  std::size_t start = 0;
  while (start <= word.size()) {
    std::size_t end = word.find('-', start);
    if (end == std::string_view::npos) end = word.size();
    std::string_view part = word.substr(start, end - start);
    if (!host::InList(part, kNumeralParts)) return "";
    const bool last = end == word.size();
    for (const GenderedPart& g : kGenderedParts) {
      if ((g.masculine == "un") && !last) continue;
      if (part == g.masculine || part == g.feminine) part = feminine ? g.feminine : g.masculine;
    }
    if (!out.empty()) out += '-';
    out += part;
    start = end + 1;
  }
  return out;
}
// The conjunctions that join two words of one phrase (la casa blanca i
// antiga); any other one (quan, si, perquè) opens a clause, and a walk ends
// at it.
constexpr std::string_view kCoordinating[] = {"i", "ni", "o"};
static_assert(std::ranges::is_sorted(kCoordinating));

}  // namespace

bool Coordinates(std::string_view word) { return host::InList(word, kCoordinating); }

namespace {

bool JoinsPhrase(std::string_view word, int part) {
  return (part & 255) != host::PART_CONJ || host::InList(word, kCoordinating);
}

// Words after the noun that open another phrase: the walk to the right ends.
// The Spanish articles stop it too: the word after the cursor is not
// translated yet (las is also the Catalan adjective las, lassa).
constexpr std::string_view kRightStops[] = {"al", "als", "de",  "del", "dels", "el",  "els", "la",
                                            "las", "les", "los", "pel", "pels", "per", "que"};
static_assert(std::ranges::is_sorted(kRightStops));
// The adverbs of degree, some spelled as the quantifiers (molt, poc,
// massa): a noun-or-adjective after one is the adjective (una abraçada molt
// vermella, un senyal molt clar; not the colour el vermell after a
// determiner molt, nor la clara).
constexpr std::string_view kDegreeAdverbs[] = {"bastant", "força", "massa", "menys",
                                               "molt",    "més",   "poc",   "tan"};
static_assert(std::ranges::is_sorted(kDegreeAdverbs));

// The classes of a word that can be a predicate adjective.
constexpr int kAdjectiveClasses[] = {host::PART_ADJ, host::PART_SUBSADJ};

// Articles that open the next phrase after a conjunction or an adverb (the
// Spanish ones among them, for the words not translated yet).
constexpr std::string_view kArticles[] = {"el", "els", "la", "las", "les", "los"};
static_assert(std::ranges::is_sorted(kArticles));

// A word of the text, lower-cased and cut after its first apostrophe:
// l'antiga -> antiga.
std::string Cut(long offset) {
  // Cut before it is lowered, which keeps every byte in its place.
  const std::string_view word = zungen::PalabraEnLista(offset);
  const std::size_t apostrophe = word.find('\'');
  return host::LCase(apostrophe == std::string_view::npos ? word : word.substr(apostrophe + 1));
}

// Whether the word at `offset`, cut as Cut cuts it, is `low` (written in
// small letters): the test without the lowered copy.
bool CutIs(long offset, std::string_view low) {
  const std::string_view word = zungen::PalabraEnLista(offset);
  const std::size_t apostrophe = word.find('\'');
  return host::EqualIgnoringCase(apostrophe == std::string_view::npos ? word : word.substr(apostrophe + 1), low);
}

bool InForms(std::string_view pal) {
  zungen::RSet forms(zungl.bd_metaflex_Veu);
  return zuncorr::SeekPalabra(forms, pal, "Veu");
}

bool IsParticiple(std::string_view person) {
  return host::UCase(host::Left(person, static_cast<long>(host::VB_PRT.size()))) == host::VB_PRT;
}

bool IsPlural(int flex) { return flex != host::FLX_MSIN && flex != host::FLX_FSIN; }

// The forms give a contraction of a or de with the article of the noun's
// inflection (del -> de la) and keep one of per as written: per takes the
// article here, contracted where it contracts (por el tamaño: per la mida,
// not pel mida).  Any other word stays `form`.
std::string PerWithTheArticle(std::string_view word, std::string_view form, int flex) {
  const zuncorr::Contraction* c = zuncorr::FindContraction(word);
  if (form != word || c == nullptr || c->preposition != "per") return std::string(form);
  const std::string article = zuncorr::DameArticuloDet(flex);
  const std::string_view joined = zuncorr::ContractionOf(c->preposition, article);
  return joined.empty() ? std::string(c->preposition) + " " + article : std::string(joined);
}

// The copular verbs, whose predicate agrees with the subject (with and
// without the accents the dictionaries may write), and continuar, quedar,
// romandre and seguir before an adjective or a participle (els carrers
// romandran tancats, els carrers continuen tallats).
constexpr std::string_view kCopulars[] = {"continuar", "esdevenir", "esser",  "estar",  "pareixer", "parèixer",
                                          "quedar",    "romandre",  "seguir", "semblar", "ser",      "ésser"};
static_assert(std::ranges::is_sorted(kCopulars));

// The verbs of coming and going, whose subject an adjective after them may
// qualify as a copula's predicate does (les postres van arribar fredes, els
// nens van tornar cansats).
constexpr std::string_view kVerbsOfSubjectPredicate[] = {"arribar", "marxar", "morir", "néixer",
                                                         "sortir",  "tornar", "venir"};
static_assert(std::ranges::is_sorted(kVerbsOfSubjectPredicate));

// Words of a noun phrase that are no verb form of any verb, spared the verb
// analysis: the articles, the contractions, the commonest conjunctions.
constexpr std::string_view kNoVerbForms[] = {"al",  "als", "del", "dels", "el",  "els", "i",
                                             "la",  "les", "ni",  "o",    "pel", "pels", "un",
                                             "una", "unes", "uns"};
static_assert(std::ranges::is_sorted(kNoVerbForms));

// The classes that make a word part of a noun phrase rather than a verb form
// of the same spelling: molt (not moldre), seu (not seure), nou (not noure).
constexpr int kPhraseClasses[] = {host::PART_SUBSADJ, host::PART_ADJ, host::PART_ADV, host::PART_DET,
                                  host::PART_CONJ};
// The classes of the words that go before a noun and make it one: el seu
// germà, un germà.
constexpr int kDeterminerClasses[] = {host::PART_ADJ, host::PART_DET};

// The first pass chose a lemma other than a verb for the word: nou, the
// translation of nueva, is no form of noure.
bool TranslatedAsNoVerb(std::string_view pal) {
  const zungen::ChosenRows chosen = zungen::DicValRows(pal);
  return chosen.found && !zungen::IsVerb(*chosen.rbas);
}

// The source words (their order numbers) of the words `first` and `first`
// + 1 places from the cursor; false when either stands outside the list.
bool SourceWordsAt(long first, long& here, long& next) {
  const long at = host::lspals.ipa + first;
  if (at < 0 || at + 1 >= static_cast<long>(host::lspals.colTx.size())) return false;
  here = host::lspals.colTx[static_cast<std::size_t>(at)].nordori;
  next = host::lspals.colTx[static_cast<std::size_t>(at + 1)].nordori;
  return true;
}

// How the words `first` and `first` + 1 places from the cursor are joined:
// apart (across a line end stands another line, another message), by a
// single blank, or as words of one source word.
enum class Joined { kApart, kBlank, kOneWord };

Joined JoinedAt(long first) {
  long here = 0;
  long next = 0;
  if (!SourceWordsAt(first, here, next)) return Joined::kApart;
  if (here == next) return Joined::kOneWord;
  return host::GapAfter(here) == host::Gap::kBlank ? Joined::kBlank : Joined::kApart;
}

// The word `offset` places from the cursor, written without an elided
// prefix, is a noun alone that the first pass did not translate as a verb,
// nor a set phrase wrote as one (el pa fa mala olor: fer, not the note fa
// apposed to pa).
// `phrase`: the word is one of the words a set phrase wrote for one source
// word, which the first pass chose as a whole (memòria cau, whatever verb
// form of caure cau also spells).
bool IsNounAlone(long offset, bool phrase) {
  // Only a word without an apostrophe is the same cut (Cut) as whole: that
  // is told before the one copy in small letters is made.
  const std::string_view written = zungen::PalabraEnLista(offset);
  if (written.empty() || written.find('\'') != std::string_view::npos) return false;
  const std::string word = host::LCase(written);
  return zuntrad::TrPartVal(word, 0).part == host::PART_SUBS &&
         (phrase || (!TranslatedAsVerb(word) && !WrittenForAVerbByAPhrase(offset)));
}

// The noun `first` places from the cursor has the noun after it as its
// apposition (memòria cau, fitxer font), no head of a phrase of its own:
// both nouns alone on one line, the first no verb form (mostra sèries, of
// mostrar, is a verb and its object).
bool Apposed(long first) {
  const Joined joined = JoinedAt(first);
  const bool one_word = joined == Joined::kOneWord;
  VerbData verb;
  return joined != Joined::kApart && IsNounAlone(first, one_word) && IsNounAlone(first + 1, one_word) &&
         !ReadVerb(Cut(first), verb);
}

// The word `k` places from the cursor reads as an acronym and stands as the
// Spanish wrote it (GOT, GP): no word in capitals that was translated
// (TAMAÑO: MIDA, a noun of its own).
bool KeptAcronymAt(long k) {
  return zuntrad::ReadsAsAcronymAt(k) && zungen::Palabra(k) == zungen::PalabraOri(k);
}

// The Catalan possessives after their article (el seu), which the tables
// hold as adjectives and some as nouns too (la seu).
constexpr std::string_view kPossessives[] = {"meu",   "meus",  "meva",    "meves",  "nostra",  "nostre",
                                             "nostres", "seu", "seus",    "seva",   "seves",   "teu",
                                             "teus",  "teva",  "teves",   "vostra", "vostre",  "vostres"};
static_assert(std::ranges::is_sorted(kPossessives));

// The word `k` places from the cursor is a determiner or a possessive: an
// acronym after it is the noun itself (el seu ID fotogràfic), no label of a
// noun before.
bool DeterminerAt(long k) {
  constexpr int kDeterminers[] = {host::PART_DET};
  return FormHeldAs(Cut(k), kDeterminers) || host::InListLowered(Cut(k), kPossessives);
}

// The word `k` places from the cursor, on the same line, is written in
// capitals: a run of them is code or a name (ON INSERT, GOT PLT), which no
// agreement reaches into.
bool CapitalsAfter(long k) {
  if (host::LineEndAfter(k)) return false;
  const std::string word = zungen::Palabra(k + 1);
  return host::LCase(word) != word && host::UCase(word) == word;
}

// The word at the cursor is a capital letter after a noun, on one line: a
// label of that noun (el usuari X, l'identificador C), no head of a phrase
// of its own (la X, the letter, is feminine).  So is an acronym after a
// noun or after the adjective of one (la reubicació relativa GP emprada,
// not emprat as if of GP).
bool LabelOfNounBefore() {
  constexpr int kNouns[] = {host::PART_SUBS, host::PART_SUBSADJ};
  constexpr int kNounsAndAdjectives[] = {host::PART_SUBS, host::PART_SUBSADJ, host::PART_ADJ};
  if (JoinedAt(-1) != Joined::kBlank || TranslatedAsVerb(Cut(-1))) return false;
  if (IsLabel(0)) return FormHeldAs(Cut(-1), kNouns);
  if (!KeptAcronymAt(0) || CapitalsAfter(0) || DeterminerAt(-1)) return false;
  const int before = zuntrad::TrPartVal(Cut(-1), 0).part & 255;
  return std::ranges::find(kNounsAndAdjectives, before) != std::end(kNounsAndAdjectives);
}

}  // namespace

namespace {

// The Spanish word that the word `pos` places from the cursor translates is
// a verb form of a person in all its readings, no participle: a Catalan
// participle written for it is that verb's form of the same spelling (que
// fuese grande: que fos gran, of ser, not the participle of fondre).
bool TranslatesAPersonalForm(long pos) {
  const std::string source = host::LCase(zungen::PalabraOri(pos));
  zuncorr::VbLecturas readings;
  if (source.empty() || !zuncorr::CoAnalizaVb(zungl.tbvbmodori, source, readings) || readings.pers[0].empty())
    return false;
  for (std::size_t i = 0; i < readings.pers.size() && !readings.pers[i].empty(); ++i) {
    const std::string person = host::UCase(readings.pers[i]);
    if (person.starts_with(host::VB_PRT) || person.starts_with(host::VB_INF) || person.starts_with(host::VB_GER))
      return false;
  }
  return true;
}

// The Spanish copulas whose Catalan forms may spell another word first.
constexpr std::string_view kSpanishCopulas[] = {"estar", "ser"};
static_assert(std::ranges::is_sorted(kSpanishCopulas));

// The word `pos` places from the cursor is a Catalan verb form that
// translates a form of ser or estar, though the forms read it as another
// word first (fos, of fuese, is also the participle of fondre, which the
// verb reading leaves out before an adjective).
bool TranslatesSpanishCopula(long pos) {
  // The endings alone tell most source words from the forms of those
  // verbs: neither word is analysed then.
  const std::string source = host::LCase(zungen::PalabraOri(pos));
  if (source.empty() || !zuncorr::CoPuedeSerDe(zungl.tbvbmodori, source, kSpanishCopulas)) return false;
  zungen::ByRef cell;
  if (zuntrad::TrEsVbVal(zungl.paldic(pos), cell.a({"", 0, 0, 0, ""})) != SI) return false;
  zuncorr::VbLecturas readings;
  if (!zuncorr::CoAnalizaVb(zungl.tbvbmodori, source, readings)) return false;
  for (std::size_t i = 0; i < readings.pers.size() && !readings.pers[i].empty(); ++i)
    if (host::InList(readings.raiz[i] + readings.terminf[i], kSpanishCopulas)) return true;
  return false;
}

}  // namespace

bool TranslatedAsVerb(std::string_view pal) {
  // The run keeps a conjugated verb under its form with the row of its
  // infinitive, which the look-up by form does not take.
  const auto chosen = zungl.colval.find(pal);
  return chosen != zungl.colval.end() && zungen::IsVerb(*chosen->second.first);
}

bool WrittenForAVerbByAPhrase(long at) {
  const std::string word = host::LCase(zungen::PalabraEnLista(at));
  const std::string source = host::LCase(zungen::PalabraOri(at));
  // The phrase wrote one of the three words after it too, which has no source
  // word of its own.
  const auto phrase_word = [](long k) { return !zungen::Palabra(k).empty() && zungen::PalabraOri(k).empty(); };
  if (word.empty() || source.empty() || !(phrase_word(at + 1) || phrase_word(at + 2) || phrase_word(at + 3)) ||
      zungl.colval.find(word) != zungl.colval.end())
    return false;
  if (!TranslatesVerbForm(at) && zuntrad::TrPart(source, 0).part != 0) return false;
  zungen::ByRef cell;
  cell.a({"", 0, 0, 0, ""});
  return zuntrad::TrEsVbVal(word, cell) == SI;
}

bool IsCopular(std::string_view infinitive) { return host::InList(infinitive, kCopulars); }

bool TakesSubjectPredicate(std::string_view infinitive) {
  return IsCopular(infinitive) || host::InList(infinitive, kVerbsOfSubjectPredicate);
}

namespace {

// The auxiliary of the compound tenses.
constexpr std::string_view kHaver = "haver";

// `before`, the word before another, is a form of haver: the word after it
// is the participle of a compound tense (ha trobat, s'han definit).
bool AfterHaver(std::string_view before) {
  VerbData verb;
  return ReadVerb(before, verb) && verb.infinitive == kHaver;
}

// The Spanish adjectives in the short form that only stands before a noun.
constexpr std::string_view kBeforeTheirNounOnly[] = {"algún", "buen", "cualquier", "gran",
                                                     "mal",   "ningún", "primer", "san", "tercer"};
static_assert(std::ranges::is_sorted(kBeforeTheirNounOnly));

// How many words before i or o a form of haver may stand whose compound
// tense the participle after the conjunction goes on with.
constexpr long kCompoundReach = 8;

// The word `at` places from the cursor follows i or o, and a form of haver
// stands before the conjunction in its sentence, on its line: a participle
// there is the second of that compound tense (hem pintat la façana i
// arreglat la teulada), no predicate of the noun after it.
bool GoesOnWithACompoundTense(long at) {
  if (host::LineEndAfter(at - 1)) return false;
  const std::string conjunction = Cut(at - 1);
  if (conjunction != "i" && conjunction != "o") return false;
  for (long k = at - 2; k >= at - 1 - kCompoundReach; --k) {
    if (host::LineEndAfter(k)) return false;
    const std::string word = Cut(k);
    if (word.empty() || word == "." || word == ";" || word == ":" || word == "?" || word == "!") return false;
    if (AfterHaver(word)) return true;
  }
  return false;
}

// Catalan adjectives and participles of the state a person is in, in the
// masculine singular.
constexpr std::string_view kStatesOfAPerson[] = {"cansat",   "content", "enfadat", "esgotat", "mullat",
                                                 "nerviós", "preocupat", "trist",  "xopat"};
static_assert(std::ranges::is_sorted(kStatesOfAPerson));
// The prepositions of the place one comes to or from or is at.
constexpr std::string_view kToOrFrom[] = {"a", "de"};
static_assert(std::ranges::is_sorted(kToOrFrom));

// The noun `head` places from the cursor, with its article, follows a or de
// and a verb of coming and going, anar or a copula: the place the subject
// comes to or from or is at, which an adjective of the state of a person
// after it does not qualify (llegué al trabajo empapado: vaig arribar a la
// feina xopat, not xopada of feina; estoy en el trabajo cansado: estic a la
// feina cansat).
bool PlaceOfTheSubjectAt(long head, std::string_view adjective) {
  if (!host::InList(adjective, kStatesOfAPerson)) return false;
  long at = head - 1;
  if (!host::LCase(zungen::PalabraEnLista(head)).starts_with("l'")) {
    if (!host::InList(Cut(at), kArticles)) return false;
    --at;
  }
  if (!host::InList(Cut(at), kToOrFrom)) return false;
  VerbData verb;
  return ReadVerb(Cut(at - 1), verb) && (TakesSubjectPredicate(verb.infinitive) || verb.infinitive == "anar");
}

}  // namespace

bool IsLabel(long offset) {
  const std::string written = zungen::Palabra(offset);
  return written.size() == 1 && host::LCase(written) != written;
}

bool ReadVerb(std::string_view pal, VerbData& verb, bool before_noun) {
  // A word without letters (a figure, a sign) is none.
  const bool letters = std::ranges::any_of(pal, [](char c) { return host::LCaseChar(c) != host::UCaseChar(c); });
  if (!letters || host::InList(pal, kNoVerbForms) || TranslatedAsNoVerb(pal))
    return false;
  zungen::ByRef cell;
  cell.a({"", 0, 0, 0, ""});
  if (zuntrad::TrEsVbVal(pal, cell) != SI) return false;
  // The five values read in place (person, model, part, type, infinitive).
  const std::vector<host::Value>& read = cell.r();
  const host::Value &person = read[0], &model = read[1], &part = read[2], &type = read[3], &infinitive = read[4];
  if ((before_noun || IsParticiple(person.TextOr())) && FormHeldAs(pal, kPhraseClasses)) return false;
  verb = {std::string(person.TextOr()), model.IntOr(0), part.IntOr(0), type.IntOr(0),
          std::string(infinitive.TextOr())};
  return true;
}

// `pal` read as a verb form whatever lemma the first pass chose for it.
bool ReadAnyVerb(std::string_view pal, VerbData& verb) {
  zungen::ByRef cell;
  cell.a({"", 0, 0, 0, ""});
  if (zuntrad::TrEsVbVal(pal, cell) != SI) return false;
  const auto [person, model, part, type, infinitive] = cell.Unpack<5>();
  verb = {std::string(person.TextOr()), model.IntOr(0), part.IntOr(0), type.IntOr(0),
          std::string(infinitive.TextOr())};
  return true;
}

bool ReadParticiple(std::string_view pal, VerbData& verb) {
  VerbData read;
  if (!ReadVerb(pal, read) || !IsParticiple(read.person)) return false;
  verb = std::move(read);
  return true;
}

bool TranslatesASourceParticiple(long pos, VerbData& verb) {
  const std::string source = host::LCase(zungen::PalabraOri(pos));
  if (source.empty() ||
      zuntrad::TrVerTipoVbCas(source, 0, host::VB_PRT, "", "", SI, 0, 0, host::TIPOVB_NORMAL) != SI)
    return false;
  zungen::ByRef cell;
  cell.a({"", 0, 0, 0, ""});
  if (zuntrad::TrEsVbVal(Cut(pos), cell) != SI) return false;
  const auto [person, model, part, type, infinitive] = cell.Unpack<5>();
  if (!IsParticiple(person.TextOr())) return false;
  verb = {std::string(person.TextOr()), model.IntOr(0), part.IntOr(0), type.IntOr(0),
          std::string(infinitive.TextOr())};
  return true;
}

namespace {

// What the look-ups give for the word being examined.
struct Examined {
  std::string written;  // as written
  std::string word;     // lower case; on the left without its elided prefix
  std::string prefix;   // the elided prefix on the left ("l" of l'antiga); "" when none
  int part = 0;         // its class, whole value
  std::string form;     // its form in the target inflection
  VerbData verb;        // its reading as a verb form; empty when it is none
};

// The Spanish object pronouns that are spelled as articles.
constexpr std::string_view kArticlePronouns[] = {"la", "las", "lo", "los"};
static_assert(std::ranges::is_sorted(kArticlePronouns));

// The word `at` places from the cursor translates a Spanish la, las, lo or
// los of another number than the Spanish word at the cursor, and both that
// word and its translation are also verb forms: no article of a noun but
// the object pronoun of that verb (las llama el sistema: les crida, not la
// crida; la muestras: la mostres).  An article of another number before a
// word that is no verb form in either language is a slip of the Spanish,
// which the phrase mends (la teclas: les tecles; los nombre: el nom).
bool ObjectPronounOfVerb(long at) {
  if (!host::InListLowered(zungen::PalabraOri(at), kArticlePronouns) || !OfAnotherNumber(at, 0) ||
      !TranslatesVerbForm(0))
    return false;
  zungen::ByRef cell;
  cell.a({"", 0, 0, 0, ""});
  return zuntrad::TrEsVbVal(Cut(0), cell) == SI;
}

// Spanish nouns of set phrases that no adjective after them qualifies: una
// vez instalado, cada vez mejor; and the spans of time that a participle of
// another gender after them does not qualify, the subject of the verb
// before does (el ascensor lleva una semana estropeado: porta una setmana
// espatllat).
constexpr std::string_view kNounsOfNoAdjective[] = {"año",  "años",    "día",     "días",   "hora",   "horas", "mes",
                                                    "meses", "minutos", "semana", "semanas", "vez"};
static_assert(std::ranges::is_sorted(kNounsOfNoAdjective));
// The Catalan adverbs of a comparison of more or less.
constexpr std::string_view kComparatives[] = {"menys", "més"};
static_assert(std::ranges::is_sorted(kComparatives));
// The Spanish nouns of the parts of the day, whose phrase after a verb says
// when (fue enviada esta mañana: va ser enviada aquest matí), as the spans
// of time above do.
constexpr std::string_view kPartsOfTheDay[] = {"mañana", "mañanas", "noche", "noches", "tarde", "tardes"};
static_assert(std::ranges::is_sorted(kPartsOfTheDay));

// The noun `at` places from the cursor translates a Spanish noun of time.
bool NounOfTime(long at) {
  const std::string source = host::LCase(zungen::PalabraOri(at));
  return host::InList(source, kNounsOfNoAdjective) || host::InList(source, kPartsOfTheDay);
}
// The prepositions and contractions of the Catalan complement of a noun
// (la crida al sistema, el camí d'objecte, l'error en el fitxer).
constexpr std::string_view kComplementPrepositions[] = {"a",    "al", "als", "amb", "de",  "del",
                                                        "dels", "en", "pel", "pels", "per"};
static_assert(std::ranges::is_sorted(kComplementPrepositions));
// The prepositions and contractions that make a noun the complement of the
// noun before them.
constexpr std::string_view kOf[] = {"de", "del", "dels"};
static_assert(std::ranges::is_sorted(kOf));
// The Spanish nouns of a vessel or a portion, whose complement through a
// bare de names what it holds: an adjective of both Spanish genders after
// that complement qualifies what is held (un plato de sopa caliente: un plat
// de sopa calenta; una taza de café caliente).
constexpr std::string_view kVesselNouns[] = {"bol",  "bote",  "botella", "cazo",    "copa",   "cucharada", "cuenco",
                                             "jarra", "lata", "olla",    "plato",   "porción", "ración",  "taza",
                                             "tazón", "vasito", "vaso"};
static_assert(std::ranges::is_sorted(kVesselNouns));
// The Spanish nouns of a stuff a vessel is made of, whose adjective after
// them may be the vessel's (una botella de plástico verde).
constexpr std::string_view kMaterialNouns[] = {"acero", "barro", "cartón", "cristal", "madera", "metal",
                                               "papel", "plástico", "porcelana", "vidrio"};
static_assert(std::ranges::is_sorted(kMaterialNouns));
// How many nouns back, each the complement of the one before, an adjective
// after them may belong to.
constexpr int kComplementLevels = 3;
// An article or a determiner, which opens a noun phrase.
constexpr int kArticleOrDeterminer[] = {host::PART_ART, host::PART_DET};

// The adjective or participle `at` places from the cursor stands right
// before the weekday at the cursor with no article or determiner before it:
// the day, which has lost its article, dates the verb, and the word is the
// verb's predicate, none of the day's (estaban preparadas el lunes: estaven
// preparades dilluns, not preparat; but el proper dilluns).
bool PredicateBeforeAWeekday(long at) {
  return at == -1 && host::InListLowered(Cut(0), zuntrad::kCatalanWeekdays) && !host::LineEndAfter(-2) &&
         !FormHeldAs(Cut(-2), kArticleOrDeterminer);
}

// How many words a set phrase may write for one Spanish noun.
constexpr long kWordsOfOneNoun = 6;

// The Spanish adjectives of a time, which after a complement that names a
// time qualify that time (la cena de Nochevieja pasada: el sopar de la Nit
// de Cap d'Any passada).
constexpr std::string_view kAdjectivesOfATime[] = {"anterior", "pasada",  "pasadas", "pasado",
                                                   "pasados",  "próxima", "próximas", "próximo",
                                                   "próximos", "siguiente", "siguientes"};
static_assert(std::ranges::is_sorted(kAdjectivesOfATime));

// The words from `pos` on, on one line, are de and the words a set phrase
// wrote for one Spanish noun that de joined with no article (cena de
// Nochevieja: sopar de la Nit de Cap d'Any), which names the kind of the
// noun before as one word would: the place of the phrase's last word, when
// an adjective or an adverb of degree follows it and no adjective of a time;
// nullopt otherwise.
std::optional<long> BareComplementOfAPhrase(long pos) {
  if (!host::LowersTo(zungen::Palabra(pos), "de") || !host::LowersTo(zungen::PalabraOri(pos), "de"))
    return std::nullopt;
  const std::string noun = host::LCase(zungen::PalabraOri(pos + 1));
  if (noun.empty() || zuntrad::TrEsArtDet(noun) || host::InList(noun, zuntrad::kSpanishIndefiniteArticles))
    return std::nullopt;
  long end = pos + 1;
  while (end < pos + kWordsOfOneNoun && !host::LineEndAfter(end - 1) && zungen::PalabraOri(end + 1).empty() &&
         !zungen::Palabra(end + 1).empty())
    ++end;
  if (end == pos + 1 || host::LineEndAfter(end)) return std::nullopt;
  if (host::InListLowered(zungen::PalabraOri(end + 1), kAdjectivesOfATime)) return std::nullopt;
  // A verb's predicate is left to the predicate's agreement.
  const std::string after = Cut(end + 1);
  if (!host::InList(after, kDegreeAdverbs) && !FormHeldAs(after, kAdjectiveClasses)) return std::nullopt;
  return end;
}

// The comparatives that are adverbs too (està millor), the adjective
// between a determiner and its noun.
constexpr std::string_view kComparativeAdjectives[] = {"millor", "pitjor"};
static_assert(std::ranges::is_sorted(kComparativeAdjectives));

class NounPhrase {
 public:
  // `complemented`: the inflections of the noun this one is a complement of
  // through de, 0 when it is none.
  // `head`: the place of the noun that `target` is the inflection of, the
  // cursor or, when the walk starts at its apposition, the word before.
  NounPhrase(int target, unsigned complemented, long head = 0)
      : target_(target), complemented_(complemented), head_(head) {}

  bool changed() const { return changed_; }

  void WalkLeft() {
    bool after_copula = false;
    bool adjective_after = false;  // the word after, a numeral or an adverb, taken as an adjective
    for (long pos = -1;; --pos) {
      Examined e;
      e.written = zungen::Palabra(pos);
      e.word = host::LCase(e.written);
      if (e.word.empty()) return;  // past the start of the text
      if (const std::size_t apostrophe = e.word.find('\''); apostrophe != std::string::npos) {
        e.prefix = e.word.substr(0, apostrophe);
        e.word.erase(0, apostrophe + 1);
      }
      const std::string before = Cut(pos - 1);
      // A word after a slash is the other gender or number written out (el/la
      // director/a, els/les): it keeps its own and the walk ends.
      if (before == "/") return;
      const int part_before = zuncorr::VerClase(before);  // only its class decides
      // A word that can be a verb form is read as a word of the phrase only
      // after a determiner (el viu carrer, el seu germà); elsewhere a verb
      // before the noun is its verb (tens arxius, not the adjective tens).
      const int class_before = part_before & 255;
      const bool after_determiner = class_before == host::PART_DET || class_before == host::PART_ART ||
                                    host::InList(before, kArticles);
      LookUp(e, before, Cut(pos + 1), after_determiner);

      if (host::InList(e.word, kContractions)) {
        // Its Spanish article may tell the word taken for the noun was none,
        // as a determiner's does (del siguiente muestra: del, not de la).
        e.form = PerWithTheArticle(e.word, e.form, target_);
        const bool changes = e.form != e.word && !OfAnotherSourceGender(pos, 0);
        if (changes) Prepend(Cased(e, e.form), true);
        if (host::InList(e.word, kOf)) TakePartitiveBefore(pos, !changes);
        return;  // a contraction that agrees is not part of the run
      }
      // A numeral or an adverb that also spells an adjective (nou, nine;
      // mateix, the adverb) is that adjective between a determiner and the
      // noun where it translates a Spanish word of one gender (el nuevo
      // tamaño: la nova mida; del mismo tamaño: de la mateixa mida; not de
      // nuevo la orden: de nou l'ordre).  So is an adjective that is also
      // an adverb of manner, whose Spanish word may be of both genders (una
      // fuerte señal: un fort senyal; una fuerte pendiente: una forta
      // pendent).  So are millor and pitjor, adjectives of both genders
      // there (el mejor dato: la millor dada).
      // A possessive after its article opens the phrase as a determiner does
      // (su nuevo análisis: la seva nova anàlisi).
      const bool after_possessive = host::InList(before, kPossessives) && host::InList(Cut(pos - 2), kArticles);
      bool adjective = false;
      if (pos == -1 && (after_determiner || after_possessive || host::InList(before, kContractions)) &&
          ((e.part & 255) == host::PART_ADV || host::InList(e.word, kNumerals))) {
        const bool manner =
            (host::InList(e.word, kAdverbsAlsoAdjectives) || host::InList(e.word, kComparativeAdjectives)) &&
            OfBothSourceGenders(pos);
        const std::optional<std::string> form =
            manner ? FormHeldAs(e.word, target_, kAdjectiveClasses) : AdjectiveForm(e.word, target_);
        if (form && (manner || OfOneSourceGender(pos))) {
          e.part = host::PART_ADJ;
          e.form = *form;
          adjective = true;
        }
      }
      // The possessive of the third person is also the noun seu, the see:
      // between a determiner and the noun it is the possessive, whose
      // Spanish su, sus tells no gender (els seus dades: les seves dades),
      // unless it translates a Spanish noun: then it is the noun, which the
      // word taken for the head qualifies (la sede central: la seu central,
      // not el seu central).
      // An adjective of the noun may stand between (els seus primers
      // postres: les seves primeres postres), but for a numeral that also
      // spells one (nou), which may have kept its form, unless the walk
      // took it as that adjective (su nuevo análisis: la seva nova anàlisi).
      const auto adjective_next = [&] {
        const int part = zuncorr::VerClase(Cut(pos + 1)) & 255;
        return part == host::PART_ADJ || part == host::PART_SUBSADJ;
      };
      if ((after_determiner || host::InList(before, kContractions)) && host::InList(e.word, kThirdPossessives) &&
          (pos == -1 || (pos == -2 && (adjective_after || (!host::InList(Cut(pos + 1), kNumerals) &&
                                                           adjective_next()))))) {
        if ((zuntrad::TrPart(host::LCase(zungen::PalabraOri(pos)), 0).part & 255) == host::PART_SUBS) return;
        if (const std::optional<std::string> form = AdjectiveForm(e.word, target_)) {
          e.part = host::PART_ADJ;
          e.form = *form;
          adjective = true;
        }
      }
      // Next to the noun, a quantifier that is also an adverb translates the
      // Spanish determiner, and takes the Catalan noun's gender (mucho
      // calor: molta calor).
      if (pos == -1 && (e.part & 255) == host::PART_ADV &&
          host::InListLowered(zungen::PalabraOri(pos), kQuantifierSources)) {
        if (const std::optional<std::string> form = FormHeldAs(e.word, target_, kQuantifierClasses)) {
          e.part = host::PART_DET;
          e.form = *form;
        }
      }
      // quin before the noun, or before an adjective of it, asks about the
      // noun and takes the Catalan noun's gender, which the Spanish one
      // first gave it (¡qué miedo!: quina por!; ¿qué señal?: quin senyal?);
      // so does quant (unas cuantas lechugas: uns quants enciams).
      if ((e.part & 255) == host::PART_PRON && host::InList(e.word, kInterrogativeDeterminers)) {
        e.part = host::PART_DET;
        // A pronoun lemma of one gender (ambdues) lacks the other: the
        // determiner's holds it.
        if (const std::optional<std::string> form = FormHeldAs(e.word, target_, kQuantifierClasses)) e.form = *form;
      }
      if (host::InList(e.word, kNumerals) && !adjective) e.form = Numeral(e.word, target_);
      if (const std::string compound = CompoundNumeral(e.word, target_); !compound.empty()) e.form = compound;

      const int word_class = e.part & 255;
      // Past a copula the words are the subject's, which keep their number
      // where the Spanish gave them another than the predicate's (mi padre y
      // el tuyo son amigos: i el teu són amics, not els teus).
      if (after_copula && word_class != host::PART_VERB && OfAnotherNumber(pos, 0)) return;
      // A participle after haver is the verb of a compound tense, which
      // keeps its form, no word of the noun's phrase (no s'han definit
      // paquets, not definits).
      if ((word_class == host::PART_ADJ || word_class == host::PART_SUBSADJ || word_class == host::PART_VERB) &&
          AfterHaver(before))
        return;
      // An adjective or a participle that ends the line before is none of
      // the noun's: in a list of messages the line before is another
      // message (... en blanc / mida de punt).  A determiner there stands
      // before the noun of a line that goes on (i les / ordres prèvies).
      if ((word_class == host::PART_ADJ || word_class == host::PART_SUBSADJ || word_class == host::PART_VERB) &&
          host::LineEndAfter(pos))
        return;
      // tot of fins i tot is the adverb even, none of the noun's, which keeps
      // its form (incluso los niños: fins i tot els nens, not tots).
      if (e.word == "fins i tot" || (e.word == "tot" && before == "i" && CutIs(pos - 2, "fins"))) return;
      switch (word_class) {
        case host::PART_ADJ:
        case host::PART_SUBSADJ:
          // An adjective that translates a Spanish word of one gender, other
          // than the Spanish noun's, was none of that noun's: a noun of its
          // own (una clave tipo PGP2: una clau tipus PGP2, una agrees with
          // clau).  So was one of another Spanish number, whose ending tells
          // it where the forms lack a participle: a predicate before a day
          // that says when (estaban cansados el domingo: estaven cansats
          // diumenge, not cansat).
          if (OfAnotherSourceGender(pos, 0) || OfAnotherNumber(pos, 0, true) || PredicateBeforeAWeekday(pos)) return;
          // A noun that is an adjective too, after a contraction and before
          // i or o, is a noun of its own that the conjunction joins to the
          // head (pluges al litoral i neu: al litoral, not a la litoral).
          if (word_class == host::PART_SUBSADJ && Coordinates(Cut(pos + 1)) && host::InList(before, kContractions))
            return;
          Prepend(Cased(e, e.form), e.form != e.word);
          break;
        case host::PART_DET:
          // So with a determiner: a Spanish masculine article cannot open a
          // phrase of a feminine noun, nor lo or les that of any noun, so the
          // word taken for the noun was none (el siguiente muestra, lo
          // siguiente muestra: the verb mostra, and el stays; les falta: els
          // falta).  Nor can one of the other number open the phrase of an
          // infinitive's noun (para otros saber: per a altres saber), nor
          // tot of the other Spanish number that of any noun: after its verb
          // it stands for the object (las leí todas aquella tarde: les vaig
          // llegir totes aquella tarda, not tota).
          if (OfAnotherSourceGender(pos, 0) ||
              (host::InListLowered(zungen::PalabraOri(pos), kPluralsOfTodo) && OfAnotherNumber(pos, 0)) ||
              OfAnotherNumberBeforeAnInfinitive(pos, 0, target_) ||
              TranslatesLo(pos) || TranslatesLes(pos) || ObjectPronounOfVerb(pos))
            return;
          Prepend(Cased(e, e.form), e.form != e.word);
          break;
        case host::PART_VERB:
          if (IsParticiple(e.verb.person)) {
            if (TranslatesAPersonalForm(pos)) return;  // fos, of fuese: no participle
            if (PredicateBeforeAWeekday(pos)) return;
            e.form = zuncorr::VerFlexionParti(e.word, before, e.verb.infinitive, target_, e.word);
            Prepend(Cased(e, e.form), e.form != e.word);
          } else if (e.part == host::PART_VERBCOPU) {
            Prepend(e.written, false);  // n'és: with its prefix, as written
            after_copula = true;
          } else {
            return;
          }
          break;
        case host::PART_CONJ:
        case host::PART_ADV:
          // An adverb qualifies an adjective before the noun (la molt
          // bonica casa); next to the noun it is outside the phrase.
          if (!JoinsPhrase(e.word, e.part) || ((e.part & 255) == host::PART_ADV && pos == -1)) return;
          Prepend(e.prefix.empty() ? e.word : e.prefix + "'" + e.word, false);
          break;
        default:
          return;
      }
      // cada opens its phrase: a word before it is none of it (tome una
      // cada ocho horas: prengui'n una cada vuit hores, not unes).
      if (e.word == "cada") return;
      // A word written with an elided de opens the phrase: what stands
      // before that de is none of it (un d'aquests dies: un stays), but for
      // a part of the whole it names (una de estas calles: un d'aquests
      // carrers).
      if (e.prefix == "d") {
        TakePartitiveBefore(pos, false);
        return;
      }
      // A determiner is the last word taken unless a determiner stands
      // before it (tots els, aquests meus).  A numeral, which follows the
      // determiners of its noun (les dues tardes), stands for a quantity of
      // its own before one (en vull dos aquesta tarda, not dues), but for a
      // numeral that multiplies another (dues mil cases).  An adverb of degree
      // before an article is the verb's, none of the phrase (m'agrada molt
      // la meva nova feina, not molta).
      if (host::InList(e.word, kArticles) && host::InList(before, kDegreeAdverbs)) return;
      if (word_class == host::PART_DET &&
          ((part_before & 255) != host::PART_DET ||
           (e.part != host::PART_DETQUAN && host::InListLowered(before, kNumerals)))) {
        if (before == "de") {
          TakePartitiveBefore(pos - 1, true);
          return;
        }
        TakeParticipleBeforeArticle(pos);
        return;
      }
      // A participle before the determiner of a phrase of time, which the
      // dictionary also holds as an adjective (aquest), is the verb's that
      // the phrase says the time of (ha estat enviada aquest matí, not
      // enviat); the determiner is the phrase's first word.
      if (VerbData participle; NounOfTime(head_) && FormHeldAs(e.word, kArticleOrDeterminer) &&
                               !FormHeldAs(before, kArticleOrDeterminer) && ReadParticiple(before, participle))
        return;
      adjective_after = adjective;
    }
  }

  void WalkRight() {
    // una mica, a little, is a quantity that no adjective after it
    // qualifies: the adjective is the subject's (estic una mica cansat, not
    // cansada).
    if (CutIs(head_, "mica") && CutIs(head_ - 1, "una")) return;
    // A later word of a complement a set phrase wrote for one Spanish noun
    // leaves the words after the phrase to the noun before its de (un sopar
    // de la Nit de Cap d'Any molt llarg, not of any).
    if (zungen::PalabraOri(head_).empty()) {
      long first = head_;
      while (first > head_ - kWordsOfOneNoun && zungen::PalabraOri(first).empty()) --first;
      if (BareComplementOfAPhrase(first - 1) == head_) return;
    }
    bool after_copula = false;
    // An adverb stands between the noun and the word: a Spanish word of
    // another gender than the noun's is no typing slip of an adjective of it.
    bool after_adverb = false;
    // A complement a set phrase wrote stands between: the copula after it
    // is left to the predicate's agreement.
    bool after_phrase_complement = false;
    for (long pos = 1;; ++pos) {
      // A word the first pass has not reached yet is still the source's.
      if (zungl.tr3_written_after >= 0 && pos > zungl.tr3_written_after) return;
      Examined e;
      e.written = zungen::Palabra(pos);
      e.word = host::LCase(e.written);
      // A complement a set phrase wrote for one Spanish noun is passed over
      // as one word is: the adjective after it, of the Spanish gender and
      // number of the noun, is the noun's (una cena de Nochevieja muy
      // larga: un sopar de la Nit de Cap d'Any molt llarg).
      if (const std::optional<long> end = pos == 1 ? BareComplementOfAPhrase(pos) : std::nullopt; end) {
        if (zungl.tr3_written_after >= 0 && *end + 1 > zungl.tr3_written_after) return;
        for (; pos <= *end; ++pos) Append(zungen::Palabra(pos));
        pos = *end;
        after_adverb = true;
        after_phrase_complement = true;
        continue;
      }
      if (e.word.empty() || host::InList(e.word, kRightStops)) return;
      // A line end closes the phrase: the next line is another one.
      if (host::LineEndAfter(pos - 1)) return;
      // A word with an initial capital after a noun in small letters is a
      // name that labels it, of its own gender, and ends the phrase (la
      // doctora Moreno, la senyora Blanco: no Morena, Blanca).
      if (zuncorr::VerMayuscula(e.written) == host::TL_PRIMERAMAYUS &&
          zuncorr::VerMayuscula(zungen::Palabra(head_)) == host::TL_TODOMINUS)
        return;
      // A noun right after the head is its apposition, of its own gender
      // and number: the words after it agree with the head (la memòria cau
      // generada).
      VerbData participle;
      if (pos == 1 && Apposed(0)) {
        Examined noun = e;
        LookUp(noun, Cut(pos - 1), Cut(pos + 1), false);
        if (!ParticipleNoun(noun, pos, participle)) {
          Append(e.written);
          continue;
        }
      }
      // A word in capitals among words in small letters is an acronym that
      // labels the noun, whatever Catalan word it spells: it keeps its
      // letters, and the words after it agree with the head (la reubicació
      // GOT, not GODA; la reubicació relativa GP emprada); one before another
      // word in capitals ends the phrase.
      if (KeptAcronymAt(pos)) {
        if (CapitalsAfter(pos) || DeterminerAt(pos - 1)) return;
        Append(e.written);
        continue;
      }
      LookUp(e, Cut(pos - 1), Cut(pos + 1), false);
      if (ParticipleNoun(e, pos, participle)) {
        e.verb = std::move(participle);
        e.part = static_cast<int>(e.verb.part);
      }
      if (ReadsAsAdjective(e, pos)) {
        e.part = host::PART_ADJ;
        // The adjective's lemma, not the adverb's or the noun's that the word
        // spells first (fort -> forta).
        e.form = FormHeldAs(e.word, target_, kAdjectiveClasses).value_or(e.word);
      }
      switch (e.part & 255) {
        case host::PART_VERB:
          if (IsParticiple(e.verb.person)) {
            if (TranslatesAPersonalForm(pos)) return;  // fos, of fuese: no participle
            if (pos == 1 && PlaceOfTheSubjectAt(head_, e.word)) return;
            // A participle before an adjective is no predicate of the noun.
            const int next = zuntrad::TrPartVal(zungen::Palabra(pos + 1), 0).part;
            if (next == host::PART_ADJ || next == host::PART_SUBSADJ) return;
            if (BelongsToTheNounBefore(ParticipleInflection(e.verb.person), target_, complemented_, 0) ||
                OfAnotherNumber(pos, head_, true))
              return;
            // Nor is one of another Spanish gender than the object of a verb
            // whose Catalan noun keeps the Spanish gender: it is the
            // subject's (esperé a mi madre sentado: vaig esperar la meva mare
            // assegut).
            if (OfAnotherSourceGender(pos, head_, true) &&
                (NoneOfTheHeads(e, pos, true) || after_adverb ||
                 (!SourceOfAnotherGender(head_, target_) && ObjectOfAVerb())))
              return;
            const std::string form =
                zuncorr::VerFlexionParti(e.word, Cut(pos - 1), e.verb.infinitive, target_, e.word);
            Append(form != e.word ? Changed(Cased(e, form)) : e.written);
            if (Further()) return;
          } else {
            // A copula in the infinitive is no verb the noun is the subject
            // of (fa falta ser valent, not valenta of falta).
            if (Further() || after_phrase_complement || !IsCopular(e.verb.infinitive) ||
                host::UCase(e.verb.person).starts_with(host::VB_INF))
              return;
            Append(e.word);
            after_copula = true;
          }
          break;
        case host::PART_DET:
          if (Further()) return;
          if (e.part == host::PART_DETQUAN &&
              zuntrad::TrPartVal(zungen::Palabra(pos + 1), 0).part == host::PART_ADJ && e.form != e.word)
            Append(Changed(Cased(e, e.form)));  // molt bonica -> molta: a quantifier before an adjective
          else
            Append(e.word);
          break;
        case host::PART_ADJ:
        case host::PART_SUBSADJ:
          if (!after_copula && !HeldAfterAVessel(pos) && OfTheNounBeforeOf(e, pos)) return;
          // An adjective of a Spanish gender other than the noun's is none
          // of its where the phrase tells so (NoneOfTheHeads), and a
          // predicate never is: the subject stands further back (la opción
          // dada como argumento es válida: vàlida, of opció, not of
          // argument), nor one after an adverb (el número de sección no
          // válido: no vàlid, of número).  Nor is a word that is also a
          // noun (NounToo).
          // The Spanish word's number is read by its ending too where its
          // forms lack it (cansadas, held as a participle of cansar): an
          // adjective of another number than the noun is none of its (los
          // niños llegaron a casa cansados: cansats, not of casa).
          if ((!HeldAfterAVessel(pos) &&
               BelongsToTheNounBefore(AdjectiveInflections(e.word), target_, complemented_, 0)) ||
              OfAnotherNumber(pos, head_, true))
            return;
          if (pos == 1 && PlaceOfTheSubjectAt(head_, e.word)) return;
          if (OfAnotherSourceGender(pos, head_, true) &&
              (NoneOfTheHeads(e, pos, false) || after_copula || after_adverb || NounToo(e.word)))
            return;
          // After the noun it takes the form that stands anywhere but before
          // one (una comida buena: un menjar bo, not bon).
          if (const std::string form = Predicative(e.form.empty() ? e.word : e.form); form != e.word)
            e.form = form;
          Append(!e.form.empty() && e.form != e.word ? Changed(Cased(e, e.form)) : e.word);
          if (Further()) {
            CoordinatedAdjective(pos);
            return;
          }
          break;
        case host::PART_CONJ:
        case host::PART_ADV:
          if (Further() || !JoinsPhrase(e.word, e.part) || OpensPhrase(pos + 1)) return;
          // A span of time before més or menys says by how much the
          // adjective after them compares the subject (és dos anys més gran
          // que jo): no adjective of the span's, whose nouns have one gender
          // and number in both languages, so the first pass wrote its own.
          if (pos == 1 && NounOfTime(head_) && host::InList(e.word, kComparatives)) return;
          Append(e.word);
          after_adverb = after_adverb || (e.part & 255) == host::PART_ADV;
          break;
        default:
          return;
      }
    }
  }

 private:
  // The word `e`, `pos` places on the walk to the right, read as a noun,
  // translates a Spanish participle (TranslatesASourceParticiple) and is
  // one of both genders whose form the inflection sought changes (ferit,
  // ferida), or the Spanish participle has the gender of the Spanish noun
  // (la nariz herida: el nas ferit, not the noun ferida, the wound): the
  // participle of the noun before.  A noun of one gender after a noun of
  // another stays a noun of its own (la Ciudad Estado: la Ciutat Estat).
  // `verb` gets its reading.
  bool ParticipleNoun(const Examined& e, long pos, VerbData& verb) const {
    return (e.part & 255) == host::PART_SUBS &&
           ((!e.form.empty() && e.form != e.word) || !OfAnotherSourceGender(pos, head_, true)) &&
           TranslatesASourceParticiple(pos, verb);
  }

  // The head opens with an article or a determiner, and a possessive after
  // it, after a word that translates a Spanish verb form: the head is that
  // verb's object (la nena, la meva mare).
  bool ObjectOfAVerb() const {
    long at = head_ - 1;
    if (host::InListLowered(Cut(at), kPossessives)) --at;
    if (!FormHeldAs(Cut(at), kArticleOrDeterminer)) return false;
    return !host::LineEndBetween(at - 1, head_) && TranslatesVerbForm(at - 1);
  }

  // The word `e`, `pos` places on the walk to the right, read as a noun or
  // an adverb, is an adjective of the phrase: a noun-or-adjective after an
  // adverb of degree (un senyal molt clar, not la clara), and a word of an
  // adjective and an adverb right after the noun or its adverb of degree,
  // whose Spanish word has a gender (un abrazo muy fuerte: una abraçada
  // molt forta, not the adverb fort).  Only after a head that a determiner
  // opens: a noun alone may be a verb form the translation took for one (el
  // nen parla molt fort, not the noun la parla).
  bool ReadsAsAdjective(const Examined& e, long pos) const {
    if (!FormHeldAs(Cut(head_ - 1), kArticleOrDeterminer)) return false;
    const int word_class = e.part & 255;
    if (word_class == host::PART_SUBS)
      return host::InList(Cut(pos - 1), kDegreeAdverbs) && FormHeldAs(e.word, kAdjectiveClasses);
    const bool next_to_noun = pos == 1 || (pos == 2 && host::InList(Cut(1), kDegreeAdverbs));
    return word_class == host::PART_ADV && next_to_noun && host::InList(e.word, kAdverbsAlsoAdjectives) &&
           (OfOneSourceGender(pos) || OfBothSourceGenders(pos));
  }

  // The word's reading as a verb form, else its form in the target
  // inflection and its class.  Each word is read afresh: a word that is no
  // verb form has no person code or infinitive.
  void LookUp(Examined& e, std::string_view before, std::string_view after, bool before_noun) const {
    if (ReadVerb(e.word, e.verb, before_noun)) {
      e.part = static_cast<int>(e.verb.part);
      return;
    }
    e.verb = VerbData{};
    zungen::ByRef cell;
    cell.a({0, 0, 0, ""});
    zuncorr::VerFlexionSubsAdj(e.word, before, after, target_, cell, zungl.ctvmodocorrtrad);
    // The forms hold an accent the options write open (anglès) with é, as
    // the dictionary spells it: the word is read as spelled there where it
    // took no inflection as written (anglés -> anglesa).
    if (const std::size_t open = e.word.find('\xE8');
        open != std::string::npos && std::string(cell.Unpack<4>()[3].TextOr()) == e.word) {
      std::string held = e.word;
      held[open] = '\xE9';
      zungen::ByRef spelled;
      spelled.a({0, 0, 0, ""});
      zuncorr::VerFlexionSubsAdj(held, before, after, target_, spelled, zungl.ctvmodocorrtrad);
      const std::string inflected(spelled.Unpack<4>()[3].TextOr());
      if (!inflected.empty() && inflected != held) cell = spelled;
    }
    const auto [flex, part, sgpunt, form] = cell.Unpack<4>();
    e.part = static_cast<int>(part.IntOr(0));
    e.form = std::string(form.TextOr());
    // Only a word in -ment that the forms lack is an adverb: any other word
    // they lack ends the phrase.
    if ((e.part & 255) == host::PART_ADV && !host::EqualIgnoringCase(host::Right(e.word, 4), "ment") &&
        !InForms(e.word))
      e.part = 0;
  }

  // A participle right before the article at `pos` that the Spanish wrote
  // in the gender and number of the Spanish noun is the noun's predicate,
  // placed before it, and takes the Catalan noun's inflection (deja
  // preparada la cena: deixa preparat el sopar).  Not one after haver, of a
  // compound tense, or after i and such a tense (GoesOnWithACompoundTense),
  // nor one before a phrase of time, which says when
  // (encontrada la mañana siguiente: trobada el matí següent).  So an
  // adjective right after a conjugated verb (deja lista la cena: deixa
  // llest el sopar).  A complement of al or als and a noun may stand
  // between (quedará cortada al tráfico la calle: quedarà tallat al trànsit
  // el carrer).
  void TakeParticipleBeforeArticle(long pos) {
    long at = pos - 1;
    if (NounOfTime(head_) || host::LineEndAfter(at) || !FormHeldAs(Cut(pos), kArticleOrDeterminer)) return;
    const bool complement = !host::LineEndAfter(at - 1) && !host::LineEndAfter(at - 2) &&
                            host::InListLowered(zungen::PalabraEnLista(at - 1), kContractionsOfA) && [&] {
                              const int part = zuntrad::TrPartVal(Cut(at), 0).part & 255;
                              return part == host::PART_SUBS || part == host::PART_SUBSADJ;
                            }();
    if (complement) at -= 2;
    Examined e;
    e.written = zungen::Palabra(at);
    e.word = host::LCase(e.written);
    if (e.word.empty() || e.word.find('\'') != std::string::npos) return;
    const bool participle = TranslatesASourceParticiple(at, e.verb);
    if (!participle && !AdjectiveAfterAVerb(at)) return;
    if (!OfTheSourceGenderOf(at, head_, true) || OfAnotherNumber(at, head_, true) || AfterHaver(Cut(at - 1)) ||
        (participle && GoesOnWithACompoundTense(at)))
      return;
    // The Catalan adjective was chosen over the verb form its Spanish word
    // also spells (lista, of listar); a participle's word is none.
    if (participle && TranslatesAPersonalForm(at)) return;
    if (participle)
      e.form = zuncorr::VerFlexionParti(e.word, Cut(at - 1), e.verb.infinitive, target_, e.word);
    else
      e.form = FormHeldAs(e.word, target_, kAdjectiveClasses).value_or("");
    if (e.form.empty() || e.form == e.word) return;
    if (complement) {
      Prepend(zungen::Palabra(pos - 1), false);
      Prepend(zungen::Palabra(pos - 2), false);
    }
    Prepend(Cased(e, e.form), true);
  }

  // The words before the de of the phrase, `de` places from the cursor
  // (de, a contraction of it, or a word with de elided onto it), name a
  // part of the noun's whole, one of kPartitives, and the article or un
  // before it too: where the Spanish noun has another gender than the
  // Catalan one, and their Spanish words none but the noun's, they take the
  // Catalan noun's gender in their own number (una de las bodegas: un dels
  // cellers; cada una de las calles: cadascun dels carrers; la primera de
  // las calles: el primer dels carrers).  `with_de`: the de is no word of
  // the run yet, and comes into it.
  void TakePartitiveBefore(long de, bool with_de) {
    if (NounOfTime(head_) || !SourceOfAnotherGender(head_, target_)) return;
    const bool feminine = target_ == host::FLX_FSIN || target_ == host::FLX_FPLU || target_ == host::FLX_FPLUALT;
    for (long at = de - 1; at >= de - 2; --at) {
      if (host::LineEndAfter(at)) return;
      Examined e;
      e.written = zungen::Palabra(at);
      e.word = host::LCase(e.written);
      if (const std::size_t apostrophe = e.word.find('\''); apostrophe != std::string::npos) {
        e.prefix = e.word.substr(0, apostrophe);
        e.word.erase(0, apostrophe + 1);
      }
      const auto row = std::ranges::find_if(
          kPartitives, [&](const Partitive& p) { return p.masculine == e.word || p.feminine == e.word; });
      if (row == std::end(kPartitives) || OfAnotherSourceGender(at, head_)) return;
      const std::string_view form = feminine ? row->feminine : row->masculine;
      if (form == e.word) return;
      if (with_de) Prepend(zungen::Palabra(de), false);
      with_de = false;
      const std::string text = e.prefix.empty() ? std::string(form) : e.prefix + "'" + std::string(form);
      Prepend(zuncorr::PonMayuscula(text, zuncorr::VerMayuscula(e.written)), true);
      if (!e.prefix.empty()) return;  // l'altra: the article is on the word
    }
  }

  // The word `at` places from the cursor is an adjective and no verb form,
  // and the word before it, on its line, a finite verb form.
  static bool AdjectiveAfterAVerb(long at) {
    VerbData verb;
    if (!FormHeldAs(Cut(at), kAdjectiveClasses) || ReadVerb(Cut(at), verb) || host::LineEndAfter(at - 1)) return false;
    return ReadVerb(Cut(at - 1), verb) && !IsParticiple(verb.person) &&
           !host::UCase(verb.person).starts_with(host::VB_INF) && !host::UCase(verb.person).starts_with(host::VB_GER);
  }

  // `form` in the letter case of the word as written, with its elided
  // prefix: L'antiga -> L'antigues.  An elided article before a plural is
  // written out: l'antiga -> les antigues.
  std::string Cased(const Examined& e, std::string_view form) const {
    std::string text(form);
    if (e.prefix == "l" && IsPlural(target_))
      text = std::string(target_ == host::FLX_MPLU || target_ == host::FLX_MPLUALT ? "els " : "les ") + text;
    else if (!e.prefix.empty())
      text = e.prefix + "'" + text;
    return zuncorr::PonMayuscula(text, zuncorr::VerMayuscula(e.written));
  }

  // The adjective or participle `e`, `pos` places on, translates a Spanish
  // word of another gender than the head's, and the phrase tells it was
  // none of the head's: the phrase ends there.  So where the head is the
  // complement of a noun of the Spanish word's gender and number, whose
  // inflection it then takes (una ruta de objeto válida: un camí d'objecte
  // vàlid; tipo de reubicación desconocido: tipus de reubicació desconegut);
  // where the head is vez (una vez instalado: una vegada instal·lat); where
  // the head follows a preposition (AfterAPreposition); where the head
  // translates a verb form too and no determiner opens it; and for a
  // participle before an article or determiner, whose noun comes after it
  // (terminado el proceso: acabat el procés).  Elsewhere the Spanish
  // word's gender was a slip (el libro blanca): false, the head's.
  bool NoneOfTheHeads(const Examined& e, long pos, bool participle) {
    // The nouns the head is the complement of, nearest first (les opciones
    // de la línea de mandatos específicas: opcions, not línia).
    std::optional<long> noun = head_;
    for (int level = 0; level < kComplementLevels; ++level) {
      noun = NounBeforeOf(*noun, kComplementPrepositions);
      if (!noun) break;
      if (OfOneSourceGender(*noun) && !OfAnotherSourceGender(pos, *noun, participle) &&
          !OfAnotherNumber(pos, *noun, participle) && OfTheNumberOf(e, participle, *noun)) {
        AgreeWith(e, pos, *noun, participle);
        return true;
      }
    }
    if (host::InListLowered(zungen::PalabraOri(head_), kNounsOfNoAdjective)) return true;
    if (AfterAPreposition(head_)) return true;
    // A head with no determiner before it, whose Spanish word is also a
    // verb form, was that verb, and the word after it an adverb of its (ella
    // habla alto: parla alt, not the noun la parla; but el libro blanca: el
    // llibre blanc).
    if (TranslatesVerbForm(head_) && !FormHeldAs(Cut(head_ - 1), kArticleOrDeterminer)) return true;
    return participle && FormHeldAs(Cut(pos + 1), kArticleOrDeterminer);
  }

  // The Catalan noun `noun` places on has the number that `e`, as the first
  // pass wrote it in the Spanish word's number, has: where the Spanish
  // forms tell no number (búsqueda), the Catalan ones still do.
  static bool OfTheNumberOf(const Examined& e, bool participle, long noun) {
    const int flexio = zuntrad::TrPartVal(Cut(noun), 0).flexio;
    const unsigned own = participle ? ParticipleInflection(e.verb.person) : AdjectiveInflections(e.word);
    for (int f = host::FLX_MSIN; f <= host::FLX_FPLUALT; ++f)
      if ((own & (1U << f)) != 0 && IsPlural(f) == IsPlural(flexio)) return true;
    return false;
  }

  // `e`, `pos` places on, takes the inflection of the noun `noun` places on
  // and ends the run.
  void AgreeWith(const Examined& e, long pos, long noun, bool participle) {
    const int flexio = zuntrad::TrPartVal(Cut(noun), 0).flexio;
    if (flexio < host::FLX_MSIN || flexio > host::FLX_FPLUALT) return;
    const std::string form = participle
                                 ? zuncorr::VerFlexionParti(e.word, Cut(pos - 1), e.verb.infinitive, flexio, e.word)
                                 : zuncorr::VerFlexion(e.word, 0, 0, NO, flexio, "").npal;
    if (form.empty() || form == e.word) return;
    const std::string text = e.prefix.empty() ? form : e.prefix + "'" + form;
    Append(Changed(zuncorr::PonMayuscula(text, zuncorr::VerMayuscula(e.written))));
  }

  // The walk took the adjective `pos` places on, and a word after it has a
  // phrase of its own to agree, which ends the walk: i or o and a Spanish
  // adjective of the head's gender and number after that adjective still
  // qualify the head, though the Catalan word also reads as a noun (algo
  // sencillo y barato: alguna cosa senzilla i barata, not barat).
  // The adjective `e`, `pos` places on the walk to the right, has another
  // Spanish gender or number than the head, a complement through de, and
  // those of the noun before that de: it qualifies that noun and takes the
  // inflection of its Catalan one, which ends the walk (una cena de amigos
  // larga: un sopar d'amics llarg, not of amics).  Whether it did.
  bool OfTheNounBeforeOf(const Examined& e, long pos) {
    if (!std::has_single_bit(complemented_) || NounToo(e.word) ||
        (!OfAnotherNumber(pos, head_, true) && !OfAnotherSourceGender(pos, head_, true)))
      return false;
    const std::optional<long> before = NounBeforeOf(head_, kOf);
    if (!before || !OfOneSourceGender(*before) || OfAnotherSourceGender(pos, *before, true) ||
        OfAnotherNumber(pos, *before, true))
      return false;
    const std::optional<std::string> form = FormHeldAs(e.word, std::countr_zero(complemented_), kAdjectiveClasses);
    if (!form || form->empty()) return false;
    Append(*form != e.word ? Changed(Cased(e, *form)) : e.word);
    return true;
  }

  // The adjective `pos` places on stands after the head, with adverbs of
  // degree alone between, and the head is the complement through a bare de
  // of a noun of a vessel or a portion and what it holds, no stuff: the
  // Spanish adjective, of both genders, is what is held's (un plato de sopa
  // muy caliente: de sopa molt calenta).
  bool HeldAfterAVessel(long pos) const {
    if (pos <= head_) return false;
    const std::string head = host::LCase(zungen::PalabraEnLista(head_));
    if (!head.starts_with("d'") && !host::LowersTo(zungen::Palabra(head_ - 1), "de")) return false;
    for (long between = head_ + 1; between < pos; ++between)
      if (!host::InList(Cut(between), kDegreeAdverbs)) return false;
    if (host::InListLowered(zungen::PalabraOri(head_), kMaterialNouns)) return false;
    const std::optional<long> vessel = NounBeforeOf(head_, kOf);
    return vessel && host::InListLowered(zungen::PalabraOri(*vessel), kVesselNouns) && OfBothSourceGenders(pos);
  }

  void CoordinatedAdjective(long pos) {
    const long at = pos + 2;
    const std::string conjunction = zungen::Palabra(pos + 1);
    if ((conjunction != "i" && conjunction != "o") || host::LineEndAfter(pos) || host::LineEndAfter(pos + 1))
      return;
    if (zungl.tr3_written_after >= 0 && at > zungl.tr3_written_after) return;
    const std::string source = host::LCase(zungen::PalabraOri(at));
    if (source.empty() || (zuntrad::TrPart(source, 0).part & 255) == host::PART_SUBS || !OfOneSourceGender(at) ||
        OfAnotherSourceGender(at, head_) || OfAnotherNumber(at, head_))
      return;
    Examined e;
    e.written = zungen::Palabra(at);
    e.word = host::LCase(e.written);
    const std::optional<std::string> form = FormHeldAs(e.word, target_, kAdjectiveClasses);
    if (!form || form->empty() || *form == e.word) return;
    Append(conjunction);
    Append(Changed(Cased(e, *form)));
  }

  // Whether one of the three words after the cursor has an agreement of
  // its own, which ends the walk at the first word it takes: asked when a
  // step first needs it, as most walks end before any does.
  bool Further() {
    if (!further_) further_ = zuncorr::CoConcordVerOtraPCC() == SI;
    return *further_;
  }

  std::string Changed(std::string text) {
    changed_ = true;
    return text;
  }

  void Prepend(const std::string& text, bool changes) {
    if (changes) changed_ = true;
    zungl.sustfrcorr = text + " " + zungl.sustfrcorr;
    zungl.sustfrnumpals += 1;
  }

  static void Append(const std::string& text) {
    zungl.sustfrcorr += " " + text;
    zungl.sustfrnumpals += 1;
    zungl.sustfrfin += 1;
  }

  // A determiner, an article or an elided l' opens the next phrase, and so
  // does the translation of a Spanish adjective that only stands before its
  // noun (un saludo y buen viaje: una salutació i bon viatge, not bo).
  static bool OpensPhrase(long pos) {
    const std::string next = Cut(pos);
    if ((zuntrad::TrPartVal(next, 0).part & 255) == host::PART_DET) return true;
    if (host::InListLowered(zungen::PalabraOri(pos), kBeforeTheirNounOnly)) return true;
    if (host::LCase(zungen::PalabraEnLista(pos)).starts_with("l'")) return true;
    return host::InList(next, kArticles);
  }

  // The inflection of a participle by its person code: PART1 .. PART4.
  static unsigned ParticipleInflection(std::string_view person) {
    const char digit = person.empty() ? '0' : person.back();
    return digit >= '1' && digit <= '4' ? 1U << (digit - '0') : 0;
  }

  int target_;
  unsigned complemented_;
  long head_;
  bool changed_ = false;
  std::optional<bool> further_;  // Further()'s answer once asked
};

// Rewrites the run the registers name and queues every word of it again,
// each as the dictionary form the third pass will find: without an elided
// prefix of one letter (l'antigues -> antigues).
// A contraction that opens the run and agrees splits in two (dels dades ->
// de les dades): its second word gets a record of its own right after it,
// so that each word after it keeps the Spanish word it translates (dades,
// datos), which a run rewritten whole would shift one word on.
void Apply() {
  // The words of the run take the accent of the options (menjar xinès) and
  // the possessive of the variety (ha arribat la seua comanda), which the
  // forms the walks read leave central.
  std::string text;
  for (std::size_t start = 0; start < zungl.sustfrcorr.size();) {
    std::size_t end = zungl.sustfrcorr.find(' ', start);
    if (end == std::string::npos) end = zungl.sustfrcorr.size();
    if (!text.empty()) text += ' ';
    text += zuncorr::PosesivoDeLaVariedad(AccentByTheOptions(zungl.sustfrcorr.substr(start, end - start)));
    start = end + 1;
  }
  zungl.sustfrcorr = text;
  const long fin = zungl.sustfrfin;
  const long count = zungl.sustfrnumpals;
  const long first = fin - count + 1;
  const std::size_t blank = text.find(' ');
  const std::size_t second_blank = blank == std::string::npos ? blank : text.find(' ', blank + 1);
  if (count > 1 && first < 0 && second_blank != std::string::npos && host::InList(Cut(first), kContractions) &&
      zunloc::TrLocAnaFrase(text).first == count + 1) {
    // The contraction first: the cursor comes back onto its word, and the
    // rest of the run stands where it stood from there.
    Tr2Modif(first, 1, text.substr(0, second_blank));
    Tr2Modif(fin, count - 1, text.substr(second_blank + 1));
  } else {
    Tr2Modif(fin, count, text);
  }
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find(' ', start);
    if (end == std::string::npos) end = text.size();
    std::string_view word = std::string_view(text).substr(start, end - start);
    if (word.size() > 2 && word[1] == '\'') word.remove_prefix(2);
    Tr3ALista(word);
    start = end + 1;
  }
}

// The words that can stand before an elided article: tota l'aigua.
constexpr int kArticleBefore[] = {host::PART_DET};

// The elided weak pronouns a word can be written with: m'obre, s'activa.
constexpr std::string_view kElidedPronouns[] = {"m", "n", "s", "t"};
static_assert(std::ranges::is_sorted(kElidedPronouns));

// A word after a weak pronoun, or written with an elided one, is a verb
// form, whatever adjective or noun it is spelled like.
bool AfterWeakPronoun() {
  return host::InListLowered(host::Trim(zungl.infcomplact.pre), kElidedPronouns) ||
         IsPronounBeforeVerb(zungl.paldic(-1));
}

// The word at the cursor follows a copular verb, right after it or after it
// and an adverb or a quantifier (és bo, és molt clar), or right after a verb
// of coming and going (va arribar fred): a noun-or-adjective there is the
// predicate, an adjective, where a noun would take a determiner (és un bon
// home).
bool AfterCopula() {
  if (TranslatesSpanishCopula(-1)) return true;  // que la casa fos verda, not fos of fondre
  VerbData verb;
  if (ReadVerb(zungl.paldic(-1), verb)) return TakesSubjectPredicate(verb.infinitive);
  const int before = zuntrad::TrPartVal(zungl.paldic(-1), 0).part;
  return (before == host::PART_ADV || before == host::PART_DETQUAN) && ReadVerb(zungl.paldic(-2), verb) &&
         IsCopular(verb.infinitive);
}

// The word at the cursor is a form of anar before an infinitive, the
// auxiliary of the past that the translation wrote (las dejaste: les vas
// deixar), whatever noun it also spells (el vas, the glass).
bool AuxiliaryOfThePast() {
  if (!host::InListLowered(zungl.paldic(0), zuncorr::kPastAuxiliaries)) return false;
  VerbData next;
  return ReadVerb(Cut(1), next, false) && next.person.starts_with(host::VB_INF);
}

// The Spanish cardinals whose Catalan spells a noun too (siete: set, the
// thirst; diez: deu): there the word is the number, which heads no phrase
// (a las siete: a les set, not a la set).
constexpr std::string_view kSpanishCardinals[] = {"cinco", "cuatro", "diez", "dos",  "nueve",
                                                  "ocho",  "seis",   "siete", "tres"};
static_assert(std::ranges::is_sorted(kSpanishCardinals));

bool TranslatesACardinal() {
  return host::InListLowered(zungl.paldic(0), kNumerals) &&
         host::InListLowered(zungen::PalabraOri(0), kSpanishCardinals);
}

// The word at the cursor translates a Spanish preposition or conjunction
// (salvo: tret, of tret que; según: segons): no noun, whatever noun it
// also spells.
bool TranslatesAPreposition() {
  if (TranslatesPreposition(0)) return true;
  const std::string source = host::LCase(zungen::PalabraOri(0));
  return !source.empty() && (zuntrad::TrPart(source, 0).part & 255) == host::PART_CONJ;
}

}  // namespace

bool AdjectiveAfterAComma() {
  if (!CutIs(-1, ",") || host::LineEndAfter(-1) || host::LineEndAfter(-2)) return false;
  if (!FormHeldAs(zungl.paldic(0), kAdjectiveClasses)) return false;
  const std::string source = host::LCase(zungen::PalabraOri(0));
  if (source.empty()) return false;
  const int part = zuntrad::TrPart(source, 0).part & 255;
  return part == host::PART_ADJ || part == host::PART_SUBSADJ ||
         zuntrad::TrVerTipoVbCas(source, 0, host::VB_PRT, "", "", host::SI, 0, 0, host::TIPOVB_NORMAL) == host::SI;
}

namespace {

// The class and inflection of the queued word, its noun or adjective
// reading decided by its neighbours.  The dictionary gives a word of several
// lemmas the class of its first one, so homographs are settled here:
// - a word that can be a determiner or an adjective of the noun after it is
//   no noun of its own: el seu germà (not la seu, the see), el nou cotxe;
// - a noun-or-adjective after a word that can be its determiner is a noun:
//   el seu germà (not germà as an adjective of la seu);
// - a word after a weak pronoun is a verb and gets no agreement.
zuntrad::PartFlexio Head() {
  // A word written with an elided de or article stands after it, not after
  // the word before: the user of interfície d'usuari is a noun, no
  // adjective of interfície.
  const std::string& written = zungl.paltext(0);
  const std::string before =
      zuntrad::TrPAux(written) != host::LCase(written) ? zuntrad::TrPAux(written) : zungl.paldic(-1);
  zuntrad::PartFlexio head = zuntrad::TrPartValSubsAdj(zungl.paldic(0), before,
                                                       zuntrad::TrPAux(zungl.paltext(1)), 0);
  const int word_class = head.part & 255;
  if (TranslatedAsVerb(zungl.paldic(0))) {
    // pot, a form of poder: no noun (the jar).  A participle after a
    // copular verb is its predicate and agrees as an adjective (les dades
    // estan mal formades, not the noun format), and so does one after an
    // adverb that follows a noun (dades mal formades) or after the
    // complement of a noun whose Spanish gender and number it has (despeses
    // de llum incloses).
    VerbData verb;
    head.part = ReadParticiple(zungl.paldic(0), verb) &&
                        (CopularBefore() || AfterAdverbOfNoun() || AfterComplementOfNoun())
                    ? host::PART_ADJ
                    : 0;
  } else if (word_class == host::PART_SUBS && TranslatesACardinal()) {
    head.part = 0;
  } else if (word_class == host::PART_SUBS && WrittenForAVerbByAPhrase(0)) {
    head.part = 0;  // fa bona olor: fer, not the note fa
  } else if (word_class == host::PART_SUBS && TranslatesAPreposition()) {
    head.part = 0;  // salvo que: tret que, not the noun tret (a shot)
  } else if (word_class == host::PART_SUBS && AuxiliaryOfThePast()) {
    head.part = 0;  // les vas deixar: the verb, not el vas, the glass
  } else if ((word_class == host::PART_SUBS || word_class == host::PART_ADJ) && AfterWeakPronoun()) {
    head.part = 0;  // es activa, s'activa: a verb, no adjective
  } else if (word_class == host::PART_SUBS && NounToo(zungl.paldic(0)) && Coordinates(zungl.paldic(-1)) &&
             FormHeldAs(Cut(-2), kAdjectiveClasses)) {
    // A noun-or-adjective after a conjunction that follows an adjective is
    // the second adjective of the same noun (una casa blanca i verda, not
    // the colour el verd that the adjective before would agree with).
    head.part = host::PART_ADJ;
  } else if (word_class == host::PART_SUBS && AdjectiveAfterAComma()) {
    head.part = host::PART_ADJ;
  } else if (word_class == host::PART_SUBS && AdjectiveAfterNarrowedNoun()) {
    head.part = host::PART_ADJ;  // aquest corrent marí, not the noun la marina
  } else if (word_class == host::PART_SUBS) {
    const int next = zuntrad::TrPartVal(Cut(1), 0).part & 255;
    // An adjective stands before a noun after a determiner (el seu germà,
    // el nou cotxe); without one the word is the noun (en manera crua, not
    // maner, tame).
    const bool modifies = FormHeldAs(zungl.paldic(0), kArticleBefore) ||
                          (FormHeldAs(zungl.paldic(0), kDeterminerClasses) && FormHeldAs(Cut(-1), kArticleOrDeterminer));
    if ((next == host::PART_SUBS || next == host::PART_SUBSADJ) && modifies)
      head.part = 0;
  } else if (word_class == host::PART_ADJ &&
             (zuntrad::TrPartVal(zungl.paldic(0), 0).part & 255) == host::PART_SUBSADJ &&
             FormHeldAs(Cut(-1), kDeterminerClasses) &&
             (!host::InList(Cut(-1), kDegreeAdverbs) || AfterCopula())) {
    // A noun-or-adjective after a determiner is the noun (el seu germà),
    // but after an adverb of degree spelled as one it is the adjective
    // (una abraçada molt vermella), which a copula before leaves to the
    // predicate's agreement.
    head.part = host::PART_SUBS;
  }
  return head;
}

// The registers name the word at the cursor alone, as written: the run
// the walks then widen.
// The run begins with the word at the cursor, its elided prefix written
// out where the word must not take it: a run rewritten whole is elided no
// more (el icono secundario: la icona secundària, not l'icona).
void StartRun() {
  zungl.sustfrfin = 0;
  zungl.sustfrnumpals = 1;
  const std::string written_out = ElidedPrefixWrittenOut();
  zungl.sustfrcorr = written_out.empty() ? zungl.paltext(0) : written_out;
}

}  // namespace

namespace {

// What the predicate and the labelled-noun tests ask of the word at the
// cursor, read once for both: whether it spells an adjective, and whether
// it reads as a verb form and which.
struct CursorWord {
  bool adjective = false;
  bool read = false;
  VerbData verb;
  CursorWord() {
    const std::string& word = zungl.paldic(0);
    adjective = FormHeldAs(word, kAdjectiveClasses);
    read = ReadVerb(word, verb);
  }
  bool Participle() const { return read && IsParticiple(verb.person); }
  // The word's reading as a verb form; null where it reads as none.
  const VerbData* Reading() const { return read ? &verb : nullptr; }
  // Whether the word may be a verb that agrees with its subject: read as a
  // verb form, or, after the reflexive es or se, taken by the first pass for
  // the noun or the adjective it also spells (la basura se baja: les
  // escombraries es baixen, whose baixa is also the adjective and the noun).
  bool MayBeFinite() const {
    return read || (!host::LineEndAfter(-1) && host::InListLowered(zungl.paldic(-1), kReflexiveSe));
  }
  // The reading its subject agrees it by: after the reflexive, where the
  // word translates a Spanish form of a person, its reading as a verb form
  // of that person.  The Spanish is analysed only when asked, after the
  // cheaper tests of a verb's subject.
  const VerbData* ReadingForSubject() const {
    if (read) return &verb;
    if (!finite) finite = MayBeFinite() && TranslatesAPersonalForm(0) && ReadAnyVerb(zungl.paldic(0), finite_verb);
    return *finite ? &finite_verb : nullptr;
  }

 private:
  mutable std::optional<bool> finite;
  mutable VerbData finite_verb;
};

// So is a word that translates a Spanish participle, taken for another
// word it also spells (el dinero está recogido: els diners estan recollits).
// The word at the cursor translates a Spanish participle.  A Spanish
// participle ends in -do, -to, -cho or -so and their feminine and plural
// forms (recogido, escrito, hecho, impreso): its source's last letters tell
// most other words before any reading.
bool TranslatesAParticiple() {
  std::string source = host::LCase(zungen::PalabraOri(0));
  if (source.ends_with('s')) source.pop_back();
  if (source.size() < 3 || !(source.ends_with('o') || source.ends_with('a')) ||
      std::string_view("dths").find(source[source.size() - 2]) == std::string_view::npos)
    return false;
  VerbData verb;
  return TranslatesASourceParticiple(0, verb);
}

bool PredicateOfCopula(const CursorWord& w) {
  if (w.adjective || w.Participle()) return AfterCopula();
  if (w.read) return false;
  return TranslatesAParticiple() && AfterCopula();
}

bool AfterLabelledNoun(const CursorWord& w) {
  // A verb form other than a participle is the noun's verb, whatever
  // adjective it also spells (l'ordre %s va morir: va, of anar, not vana).
  if (w.read && !w.Participle()) return false;
  return (w.adjective || w.Participle()) && LabelledNounBefore();
}

bool CatalanWords() { return zungl.dtractual == zungl.dtrcasval; }

bool PredicateOfObjectRelative(const CursorWord& w) {
  return (w.adjective || w.Participle()) && zuntrad2::PredicateOfObjectRelative();
}

// The conjunctions between two adjectives of one noun or one subject (clara
// i precisa, cansades però felices), and the comma of a list of them (alguna
// cosa tranquil·la, barata).
constexpr std::string_view kJoiningAdjectives[] = {",", "i", "o", "però"};
static_assert(std::ranges::is_sorted(kJoiningAdjectives));

// The Catalan adverbs of degree that may stand between the conjunction and
// the second adjective (més petita però més dolça; cansades però molt
// felices), after no or not (tranquil·la, no gaire cara).
constexpr std::string_view kDegreeBeforeAdjective[] = {"força", "gaire", "massa", "menys", "molt", "més", "tan"};
static_assert(std::ranges::is_sorted(kDegreeBeforeAdjective));

// Where the word before i, o, però or a comma stands from the cursor: two
// words before, or one more past an adverb of kDegreeBeforeAdjective or no
// after the conjunction, or two past no and such an adverb; 0 where no such
// conjunction stands there on the line.
long BeforeTheConjunction() {
  long k = -1;
  if (!host::LineEndAfter(k) && host::InList(zungen::Palabra(k), kDegreeBeforeAdjective)) --k;
  if (!host::LineEndAfter(k) && zungen::Palabra(k) == "no") --k;
  if (host::LineEndAfter(k) || host::LineEndAfter(k - 1)) return 0;
  return host::InList(zungen::Palabra(k), kJoiningAdjectives) ? k - 1 : 0;
}

// The Catalan word `at` places from the cursor reads as an infinitive that
// the Spanish wrote as one too, or that a phrase of the translation wrote
// (para hacer y varias cosas: per fer i diverses coses; recién hecho y varios
// tipos: acabat de fer i diversos tipus): the verb, whatever adjective it
// also spells (fer, wild), which no adjective after the conjunction agrees
// with.
bool InfinitiveAt(long at) {
  VerbData verb;
  if (!ReadVerb(Cut(at), verb) || !host::UCase(verb.person).starts_with(host::VB_INF)) return false;
  const std::string source = host::LCase(zungen::PalabraOri(at));
  return source.empty() || zuntrad::TrEsVbInf(source);
}

// The word at the cursor reads as an adjective and stands after i, o, però
// or a comma and an adjective, no or an adverb of degree between maybe, and
// its Spanish word is an adjective of one gender or of both: the second
// adjective of the noun the first one qualifies (una señal clara y precisa:
// un senyal clar i precís; llegaron cansadas pero felices: cansades però
// felices; es más pequeña pero más dulce: més petita però més dolça; algo
// tranquilo, no muy caro: alguna cosa tranquil·la, no gaire cara).  The walk from the
// noun may have ended before the first pass wrote it; a Catalan word that is
// also a verb form (precisa, of precisar) is queued by no lemma of its own.
bool SecondAdjective(const CursorWord& w) {
  if (!w.adjective) return false;
  const long first = BeforeTheConjunction();
  if (first == 0 || !FormHeldAs(Cut(first), kAdjectiveClasses) || InfinitiveAt(first)) return false;
  // After a comma the word may say how the subject is or comes (llegó a la
  // casa vieja, cansado): only a Spanish word of the first one's gender
  // goes on with its list.
  if (zungen::Palabra(first + 1) == "," && !OfTheSourceGenderOf(0, first)) return false;
  // An article or a determiner opens a noun of its own (fuerte y las casas:
  // forta i les cases, not lesa, of the adjective les).
  const std::string source = host::LCase(zungen::PalabraOri(0));
  const int source_class = source.empty() ? 0 : zuntrad::TrPart(source, 0).part & 255;
  return !source.empty() && source_class != host::PART_SUBS && source_class != host::PART_ART &&
         source_class != host::PART_DET && (OfOneSourceGender(0) || OfBothSourceGenders(0));
}

}  // namespace

bool PredicateOfCopula() { return CatalanWords() && PredicateOfCopula(CursorWord()); }

bool AfterLabelledNoun() { return CatalanWords() && AfterLabelledNoun(CursorWord()); }

bool AgreesWithAnotherWord() {
  if (!CatalanWords()) return false;
  const CursorWord w;
  return PredicateOfCopula(w) || AfterLabelledNoun(w) || SecondAdjective(w) || (w.Participle() && SecondParticiple()) ||
         (MayBeVerbOfSubject(w.MayBeFinite()) && !w.Participle() &&
          VerbAfterSubjectOfAnotherNumber(w.ReadingForSubject())) ||
         PredicateOfObjectRelative(w) || (w.Participle() && AfterComplementOfNoun()) ||
         (w.adjective && AdjectiveAfterNounOfBothGenders());
}

namespace {

// Tr3ConcordPredicate; `after_labelled` gets AfterLabelledNoun's answer
// when the agreement asked for it, which an agreement that changed nothing
// leaves as it was.
bool ConcordPredicate(std::optional<bool>& after_labelled) {
  bool changed = false;
  const std::optional<CursorWord> w = CatalanWords() ? std::optional<CursorWord>(std::in_place) : std::nullopt;
  if (w && PredicateOfCopula(*w)) {
    changed = AgreePredicate();
  } else if (w && SecondAdjective(*w)) {
    changed = AgreeWithFirstAdjective(BeforeTheConjunction());
  } else if (w && w->Participle() && SecondParticiple()) {
    changed = AgreeWithFirstParticiple();
  } else if (w && MayBeVerbOfSubject(w->MayBeFinite()) && !w->Participle() &&
             VerbAfterSubjectOfAnotherNumber(w->ReadingForSubject())) {
    changed = AgreeVerbWithSubject(w->ReadingForSubject());
  } else if (w && PredicateOfObjectRelative(*w)) {
    changed = AgreeWithObjectAntecedent();
  } else if (w && AgreeAdjectiveWithJoinedNouns()) {
    changed = true;
  } else if (w && (w->Participle() || TranslatesAParticiple()) && AfterComplementOfNoun()) {
    // A participle that is also a noun (apagades, of l'apagada) reads as no
    // verb form, but the Spanish participle it translates tells it is one.
    changed = AgreeAdjective();
  } else if (w && w->adjective && AgreeWithNounOfBothGenders()) {
    changed = true;
  } else {
    after_labelled = w && AfterLabelledNoun(*w);
    changed = *after_labelled && AgreeWithLabelledNoun();
  }
  if (!changed) return SI;
  Apply();
  return NO;
}

}  // namespace

bool Tr3ConcordPredicate() {
  std::optional<bool> after_labelled;
  return ConcordPredicate(after_labelled);
}

namespace {

// A capital letter alone before a noun on its line names a number or a
// variable (las primeras N líneas: les primeres N línies): no noun whose
// phrase the words around it join, whatever letter name it spells.
bool LetterBeforeNoun() {
  const std::string& text = zungl.paltext(0);
  if (text.size() != 1 || text[0] < 'A' || text[0] > 'Z' || host::LineEndAfter(0)) return false;
  return (zuntrad::TrPartVal(zungl.paldic(1), 0).part & 255) == host::PART_SUBS;
}

}  // namespace

// A unit or a symbol after a figure is written in capitals or in a letter
// or two (km, h, MB); a counted noun is longer.
constexpr std::size_t kLongestUnit = 2;

bool CountedNoun() {
  if (zuncorr::CoEsAbrNum() == NO) return false;
  const std::string& written = zungl.paltext(0);
  if (written.size() <= kLongestUnit || host::LCase(written) != written) return false;
  return (zuntrad::TrPartVal(zungl.paldic(0), 0).part & 255) == host::PART_SUBS;
}

bool Tr3Concord() {
  // The end of a format's conversion (the d of %d) is no noun, the letter.
  if (IsSlashEnding(0) || zuntrad::EndsFormatConversion(host::lspals.ipa)) return SI;
  if (LetterBeforeNoun()) return SI;
  if (CatalanWords()) AgreeVerbBeforeItsSubject();  // és els diners: són
  std::optional<bool> after_labelled;
  if (ConcordPredicate(after_labelled) == NO) return NO;
  // A word after a labelled noun agrees with that noun alone (el senyal %d
  // desconegut), which the predicate's agreement has seen to.
  if (after_labelled ? *after_labelled : AfterLabelledNoun()) return SI;
  bool changed = false;
  if (Apposed(-1) || LabelOfNounBefore()) {
    // The noun at the cursor is the apposition of the noun before: the
    // words after it take that noun's inflection (la memòria cau generada,
    // not generat; l'usuari X creat, not la usuària X creada), and the
    // words before are that noun's.
    const int flex = zuntrad::TrPartVal(Cut(-1), 0).flexio;
    if (flex == 0 || flex == host::FLX_NO) return SI;
    StartRun();
    NounPhrase phrase(flex, 0, -1);
    phrase.WalkRight();
    changed = phrase.changed();
  } else if (const zuntrad::PartFlexio head = Head(); (head.part & 255) == host::PART_SUBS) {
    const int flex = PhraseInflection(head.flexio == 0 ? host::FLX_MSIN : head.flexio);
    if (flex == 0) return SI;  // nothing tells the gender or the number
    StartRun();
    NounPhrase phrase(flex, ComplementedNoun());
    // A noun written with an elided de (d'aigua) begins its phrase; one
    // written with its elided article (l'usuari) too, unless a determiner
    // stands before the article (tota l'aigua).
    const std::string elided = host::LCase(host::Left(zungl.paltext(0), 2));
    if (elided != "d'" && (elided != "l'" || FormHeldAs(Cut(-1), kArticleBefore))) phrase.WalkLeft();
    phrase.WalkRight();
    changed = phrase.changed();
  } else if ((head.part & 255) == host::PART_ADJ && !KeptAcronymAt(0)) {
    // An acronym spelling an adjective (GOT, got) takes no inflection.
    changed = AgreeAdjective();
  }
  if (!changed) return SI;
  Apply();
  return NO;
}

}  // namespace zuntrad2
