// The queued word is an adjective: it takes the gender and number of the
// word it belongs to, read from a fixed frame of words around it.
#include <algorithm>
#include <bit>
#include <optional>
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
#include "zuncorr/word_forms.h"
#include "zungen/cursor.h"
#include "zuntrad/lists.h"
#include "zuntrad/lookups_class.h"
#include "zuntrad/lookups_forms.h"
#include "zuntrad/name_words.h"
#include "zuntrad/placeholders.h"
#include "zuntrad/verb_predicates.h"
#include "zuntrad/verb_types.h"
#include "zuntrad2/agreement_parts.h"
#include "zuntrad2/homographs.h"
#include "zuntrad2/phrase.h"

namespace zuntrad2 {
namespace {

using host::zungl;

constexpr std::string_view kArticles[] = {"el", "els", "la", "les"};
static_assert(std::ranges::is_sorted(kArticles));
// The auxiliaries of the periphrastic past and the compound tenses, before
// a copula: el senyal va ser activat, ha estat activat.
constexpr std::string_view kAuxiliaries[] = {"anar", "haver"};
static_assert(std::ranges::is_sorted(kAuxiliaries));
// The preposition de and its contractions, which join a noun to the noun it
// is the complement of.
constexpr std::string_view kOf[] = {"de", "del", "dels"};

// The Catalan possessives that stand between the article and the noun (els
// meus diners, les seves postres).
constexpr std::string_view kPossessivesAfterArticle[] = {
    "meu",   "meua",   "meues",  "meus",  "meva", "meves", "nostra", "nostre", "nostres", "seu",
    "seua",  "seues",  "seus",   "seva",  "seves", "teu",  "teua",   "teues",  "teus",    "teva",
    "teves", "vostra", "vostre", "vostres"};
static_assert(std::ranges::is_sorted(kPossessivesAfterArticle));
static_assert(std::ranges::is_sorted(kOf));

// Class and inflection of the words at -4 .. +1 around the adjective.
struct Frame {
  zuntrad::PartFlexio at[6];  // at[0] .. at[3]: -1 .. -4; at[5]: +1
  std::string dic_m1, dic_m2;  // the dictionary forms at -1 and -2, for the article test
  std::string lower_m3;        // the word at -3, lower-cased
  // -2 and -1 are an auxiliary and a copula or a verb of coming and going: va
  // ser, ha estat, va arribar
  bool compound_copula = false;
  // -3 and -2 are an auxiliary and a copula, -1 an adverb or a quantifier:
  // va ser molt, ha estat tan
  bool compound_copula_degree = false;
  // -3, -2 and -1 are haver, de and a copula: ha de ser, han de quedar
  bool copula_after_de = false;
  // The nearer of -1 and -2 that is a verb is a copula in the infinitive: a
  // noun right before it is none of its subjects (fa falta ser valent, not
  // valenta of falta; la casa pot ser blanca has its subject further back).
  bool infinitive_copula = false;
  // -2 is a weak pronoun of a person and -1 a copula or a verb that takes a
  // predicate, the noun at -3 no complement after a: les sabates em queden
  // petites, not a les noies els semblen cars
  bool pronoun_before_copula = false;
  // How far the words from -2 back stand from their frame places: one where
  // una mica fills the place -1.
  long shift = 0;

  const zuntrad::PartFlexio& operator[](long pos) const { return at[pos > 0 ? 5 : -pos - 1]; }
  // The place from the cursor of the word at the frame's place `pos`.
  long Text(long pos) const { return pos <= -2 ? pos - shift : pos; }
  bool Exactly(long pos, int part) const { return (*this)[pos].part == part; }
  bool Class(long pos, int part) const { return ((*this)[pos].part & 255) == part; }
  bool AdverbOrQuantifier(long pos) const {
    return Exactly(pos, host::PART_ADV) || Exactly(pos, host::PART_DETQUAN);
  }
  // An adjective or a participle at `pos` (-2 or -3) in the inflection of
  // the noun at `noun` (les dades serialitzades), or an adjective of one form
  // for both genders that the forms hold in it too (el carrer principal).
  bool AgreeingAdjective(long pos, long noun) const {
    if (!Class(noun, host::PART_SUBS)) return false;
    const int flexio = (*this)[noun].flexio;
    if (Class(pos, host::PART_ADJ) || Class(pos, host::PART_SUBSADJ))
      return (*this)[pos].flexio == flexio || NounHeldIn(noun, (*this)[pos].flexio) ||
             (flexio > 0 && flexio < 32 && (AdjectiveInflections(pos == -2 ? dic_m2 : lower_m3) & (1U << flexio)) != 0);
    VerbData verb;
    return ReadParticiple(pos == -2 ? dic_m2 : lower_m3, verb) && verb.person.back() - '0' == flexio;
  }
  bool Article(long pos) const { return host::InList(pos == -1 ? dic_m1 : dic_m2, kArticles); }
  // The noun at `noun` is held in the inflection `flexio` too, a noun of
  // both genders whose adjective may have either (el corrent elèctric, of
  // corrent of both).
  bool NounHeldIn(long noun, int flexio) const {
    if (flexio <= 0 || flexio >= 32) return false;
    constexpr int kNouns[] = {host::PART_SUBS, host::PART_SUBSADJ};
    std::string word = host::LCase(zungen::PalabraEnLista(Text(noun)));
    if (word.starts_with("l'")) word.erase(0, 2);
    return (InflectionsHeldAs(word, kNouns) & (1U << flexio)) != 0;
  }
};

// The weak pronouns of a person that are no article too (les, els are), and
// the words of the preposition a, with the article or not.
constexpr std::string_view kPronounsOfAPerson[] = {"em", "ens", "es", "et", "li", "us"};
constexpr std::string_view kPrepositionsA[] = {"a", "al", "als"};
static_assert(std::ranges::is_sorted(kPronounsOfAPerson) && std::ranges::is_sorted(kPrepositionsA));

// The Catalan nouns of a time of day.
constexpr std::string_view kTimesOfDay[] = {"matinada", "matí", "migdia", "nit", "tarda", "vesprada", "vespre"};
static_assert(std::ranges::is_sorted(kTimesOfDay));
// The contractions of a and per with el, and those prepositions alone.
constexpr std::string_view kWhenContractions[] = {"al", "pel"};
constexpr std::string_view kWhenPrepositions[] = {"a", "per"};
static_assert(std::ranges::is_sorted(kWhenContractions) && std::ranges::is_sorted(kWhenPrepositions));

// `noun`, after `before` and `two_before`, is a time of day in a phrase of
// a or per with its article (al matí, a la tarda, per la nit).
bool TimeOfDayPhrase(std::string_view noun, std::string_view before, std::string_view two_before) {
  if (!host::InList(noun, kTimesOfDay)) return false;
  return host::InList(before, kWhenContractions) || (before == "la" && host::InList(two_before, kWhenPrepositions));
}

Frame Classify() {
  // una mica, a little, grades the adjective as an adverb would (és una mica
  // estrany, not estranya of the noun mica): it fills the frame's place -1,
  // and the words before una take the places -2 to -4.
  const bool a_little = host::LCase(zungl.paldic(-1)) == "mica" && host::LowersTo(zungl.paldic(-2), "una");
  Frame f;
  f.shift = a_little ? 1 : 0;
  const auto text = [&f](long pos) { return f.Text(pos); };
  // The words at -3 and -4 as the dictionary holds them: in small letters,
  // without an elided article (l'abraçada és molt vermella: abraçada).  An
  // elided de stays: a noun after it is the complement of another (la
  // família d'adreces no està admesa).
  auto lower = [&text](long offset) {
    const std::string word = host::LCase(zungen::PalabraEnLista(text(offset)));
    return word.starts_with("l'") ? word.substr(2) : word;
  };
  // The window holds the dictionary forms and the texts of the words up to
  // two places from the cursor.
  const auto dic = [&text, &lower](long pos) { return text(pos) >= -2 ? zungl.paldic(text(pos)) : lower(pos); };
  const auto written = [&text](long pos) {
    return text(pos) >= -2 ? zungl.paltext(text(pos)) : zungen::Palabra(text(pos));
  };
  auto next = [](std::string_view text) { return zuntrad::TrPAux(text); };
  f.at[0] = zuntrad::TrPartValSubsAdj(zungl.paldic(-1), dic(-2), next(zungl.paltext(0)), 0);
  f.at[1] = zuntrad::TrPartValSubsAdj(dic(-2), zungen::Palabra(text(-3)), next(written(-1)), 0);
  f.at[2] = zuntrad::TrPartValSubsAdj(lower(-3), zungen::Palabra(text(-4)), next(written(-2)), 0);
  f.at[3] = zuntrad::TrPartValSubsAdj(lower(-4), zungen::Palabra(text(-5)), next(zungen::Palabra(text(-3))), 0);
  f.at[5] = zuntrad::TrPartValSubsAdj(zungl.paldic(1), zungl.paldic(0), next(zungl.paltext(2)), 0);
  // A word the first pass translated as a verb form is no noun the
  // adjective belongs to (era petit: era, of ésser, not the era), nor is
  // the verb a set phrase wrote (fa bona olor).
  // A noun-or-adjective before such a verb is read without it: taronja
  // before era is the noun (la taronja era dolça), no adjective of the
  // noun era.
  for (long pos : {-1L, -2L})
    if (TranslatedAsVerb(dic(pos)) || WrittenForAVerbByAPhrase(text(pos))) {
      f.at[-pos - 1].part = host::PART_VERB;
      const std::string before = pos == -1 ? dic(-2) : lower(-3);
      f.at[-pos] = zuntrad::TrPartValSubsAdj(before, zungen::Palabra(text(pos - 2)), "", 0);
    }
  // Nor is such a verb after the adjective the noun it comes before: una
  // família de comerciants fa cent anys, not comerciant of the note fa.
  if (TranslatedAsVerb(zungl.paldic(1)) || WrittenForAVerbByAPhrase(1)) f.at[5].part = host::PART_VERB;
  // seu and seus after a masculine article are the possessive, not the
  // noun la seu, the see (el seu expedient acadèmic), and give no
  // inflection of their own: the possessed noun's is the first pass's.
  for (long pos : {-1L, -2L, -3L}) {
    const std::string article = lower(pos - 1);
    const std::string word = lower(pos);
    if (zuntrad::PossessiveSeu(word, article))
      f.at[-pos - 1] = zuntrad::PartFlexio{host::PART_DET, host::FLX_NO};
  }
  // Nor is a time of day after a or per, which says when (al matí estarà
  // tancada, of la tienda: not tancat of matí).
  if (TimeOfDayPhrase(dic(-2), lower(-3), lower(-4))) f.at[1] = zuntrad::PartFlexio{host::PART_ADV, host::FLX_NO};
  // The letter of a program's placeholder is no noun either (%s clau
  // secreta: the letter s is a noun of the dictionary's).
  for (long pos : {-1L, -2L, -3L, -4L})
    if (zuntrad::EndsFormatConversion(host::lspals.ipa + text(pos))) f.at[-pos - 1] = zuntrad::PartFlexio{};
  if (a_little) f.at[0] = zuntrad::PartFlexio{host::PART_ADV, host::FLX_NO};
  f.dic_m1 = a_little ? std::string() : zungl.paldic(-1);
  f.dic_m2 = dic(-2);
  f.lower_m3 = lower(-3);
  VerbData copula, auxiliary;
  f.compound_copula = ReadVerb(f.dic_m1, copula) && TakesSubjectPredicate(copula.infinitive) &&
                      ReadVerb(f.dic_m2, auxiliary) && host::InList(auxiliary.infinitive, kAuxiliaries);
  VerbData copula_before, auxiliary_before;
  f.compound_copula_degree = f.AdverbOrQuantifier(-1) && ReadVerb(f.dic_m2, copula_before) &&
                             IsCopular(copula_before.infinitive) && ReadVerb(f.lower_m3, auxiliary_before) &&
                             host::InList(auxiliary_before.infinitive, kAuxiliaries);
  VerbData predicate_verb;
  f.pronoun_before_copula =
      host::InList(f.dic_m2, kPronounsOfAPerson) && ReadVerb(f.dic_m1, predicate_verb) &&
      TakesSubjectPredicate(predicate_verb.infinitive) &&
      !host::InListLowered(zungen::Palabra(text(-4)), kPrepositionsA) &&
      !host::InListLowered(zungen::Palabra(text(-5)), kPrepositionsA);
  VerbData must;
  f.copula_after_de = ReadVerb(f.dic_m1, copula) && IsCopular(copula.infinitive) && f.dic_m2 == "de" &&
                      ReadVerb(f.lower_m3, must) && must.infinitive == "haver";
  VerbData nearest;
  if (ReadVerb(f.dic_m1, nearest) || ReadVerb(f.dic_m2, nearest))
    f.infinitive_copula = IsCopular(nearest.infinitive) && host::UCase(nearest.person).starts_with(host::VB_INF);
  return f;
}

// The position whose inflection the adjective takes; 0 when none.  The
// first case that holds decides.
long Governor(const Frame& f, bool copular_verb) {
  // The cases of a noun right before the copula leave out an infinitive.
  const bool copular = copular_verb && !f.infinitive_copula;
  // noun + adverb + verb + (adverb or quantifier) + adjective
  if (f.AdverbOrQuantifier(-1) && copular && f.Exactly(-3, host::PART_ADV) && f.Class(-4, host::PART_SUBS))
    return -4;
  // noun + verb + (adverb or quantifier) + adjective
  if (f.AdverbOrQuantifier(-1) && copular && f.Class(-3, host::PART_SUBS)) return -3;
  // noun + adjective + verb + (adverb or quantifier) + adjective, the first
  // adjective the noun's (les dades serialitzades estan mal formades)
  if (f.AdverbOrQuantifier(-1) && copular && f.AgreeingAdjective(-3, -4)) return -4;
  // possessive + noun + verb + adjective: the possessive is no noun, though
  // seu spells the noun of a see and germà an adjective too (el seu germà
  // està cansat)
  constexpr int kNounsAlone[] = {host::PART_SUBS, host::PART_SUBSADJ};
  if (copular && host::InList(f.lower_m3, kPossessivesAfterArticle) &&
      InflectionsHeldAs(host::LCase(zungen::Palabra(f.Text(-2))), kNounsAlone) != 0)
    return -2;
  // noun + adjective + verb + adjective
  if (copular && f.AgreeingAdjective(-2, -3)) return -3;
  // noun + adverb + verb + adjective
  if (copular && f.Exactly(-2, host::PART_ADV) && f.Class(-3, host::PART_SUBS)) return -3;
  // noun + (adverb or quantifier) + adjective + verb + adjective, the first
  // adjective the noun's: els cims més alts són blancs
  if (copular && f.AdverbOrQuantifier(-3) && f.AgreeingAdjective(-2, -4)) return -4;
  // noun + verb + adjective: la casa és blanca
  if (copular && f.Class(-2, host::PART_SUBS)) return -2;
  // noun + weak pronoun + verb + adjective: les sabates em queden petites
  if (copular && f.pronoun_before_copula && f.Class(-3, host::PART_SUBS)) return -3;
  // noun + (adverb) + auxiliary + copula + adjective: el senyal (no) va ser
  // activat
  if (f.compound_copula && f.Class(-3, host::PART_SUBS)) return -3;
  // So a noun after an elided de, the complement of the noun before it,
  // whose head AgreeWithNoun reads: el senyal d'alarma va quedar activat; a
  // word of two classes before it is that noun (la Nit de Cap d'Any, not the
  // determiner cap)
  constexpr int kNouns[] = {host::PART_SUBS};
  if (f.compound_copula && f.lower_m3.starts_with("d'") &&
      (f.Class(-4, host::PART_SUBS) || InflectionsHeldAs(host::LCase(zungen::Palabra(f.Text(-4))), kNouns) != 0) &&
      (zuntrad::TrPartVal(f.lower_m3.substr(2), 0).part & 255) == host::PART_SUBS)
    return -3;
  if (f.compound_copula && f.Exactly(-3, host::PART_ADV) && f.Class(-4, host::PART_SUBS)) return -4;
  // noun + weak pronoun + auxiliary + copula + adjective: els carrers em van
  // semblar estrets
  if (f.compound_copula && host::InList(f.lower_m3, kPronounsOfAPerson) && f.Class(-4, host::PART_SUBS)) return -4;
  // noun + adjective + auxiliary + copula + adjective, the first adjective
  // the noun's: les postres casolanes van arribar fredes
  if (f.compound_copula && f.AgreeingAdjective(-3, -4)) return -4;
  // noun + haver + de + copula + adjective: la gent ha de ser valenta
  if (f.copula_after_de && f.Class(-4, host::PART_SUBS)) return -4;
  // noun + auxiliary + copula + (adverb or quantifier) + adjective: la nit
  // va ser molt trista, la caiguda ha estat tan forta
  if (f.compound_copula_degree && f.Class(-4, host::PART_SUBS)) return -4;
  // So a noun after an elided de after a noun, whose head AgreeWithNoun
  // reads: el sopar de la Nit de Cap d'Any va ser molt llarg
  if (const std::string m4 = host::LCase(zungen::Palabra(f.Text(-4)));
      f.compound_copula_degree && m4.starts_with("d'") &&
      (zuntrad::TrPartVal(m4.substr(2), 0).part & 255) == host::PART_SUBS &&
      InflectionsHeldAs(host::LCase(zungen::Palabra(f.Text(-5))), kNouns) != 0)
    return -4;
  // (noun, article or determiner) + (adverb or quantifier) + adjective
  if ((f.Class(-2, host::PART_SUBS) || f.Article(-2) || f.Class(-2, host::PART_DET)) &&
      f.AdverbOrQuantifier(-1))
    return -2;
  // determiner + any word + adjective; article + noun + adjective
  if (f.Class(-2, host::PART_DET) || (f.Article(-2) && f.Class(-1, host::PART_SUBS))) return -2;
  // (noun, article or determiner) + adjective
  if (f.Class(-1, host::PART_SUBS) || f.Article(-1) || f.Class(-1, host::PART_DET)) return -1;
  // adjective + noun: les antigues cases; not the noun that opens the
  // next line, nor a capital letter, the label of a noun (l'usuari X), nor
  // a word that translates a Spanish preposition, whatever noun it also
  // spells (cerrado hasta nuevo aviso: tancat fins a, not of the noun fins)
  if (f.Class(1, host::PART_SUBS) && !host::LineEndAfter(0) && !IsLabel(1) && !TranslatesPreposition(1)) return 1;
  // noun + adjective + adjective
  if (f.Class(-2, host::PART_SUBS) && f.Class(-1, host::PART_ADJ)) return -2;
  // noun + adjective + conjunction + adjective: una casa blanca i verda
  if (Coordinates(f.dic_m1) && f.AgreeingAdjective(-2, -3)) return -3;
  return 0;
}

}  // namespace

bool CopularBefore() {
  VerbData verb;
  if (!ReadVerb(zungl.paldic(-1), verb) && !ReadVerb(zungl.paldic(-2), verb)) return false;
  return IsCopular(verb.infinitive);
}

// Adverbs of manner, degree and time, and the negation, that a participle
// qualifying a noun takes (dades mal formades, fitxers ben escrits, dades no
// convertides, fitxers ja desats).
constexpr std::string_view kBeforeParticiple[] = {"bastant", "ben",  "ja", "mal", "massa", "menys",
                                                  "molt",    "més", "no", "poc", "tan"};
static_assert(std::ranges::is_sorted(kBeforeParticiple));

bool AfterAdverbOfNoun() {
  if (!host::InList(zungl.paldic(-1), kBeforeParticiple) || host::LineEndAfter(-2)) return false;
  const Frame frame = Classify();
  return frame.AdverbOrQuantifier(-1) && frame.Class(-2, host::PART_SUBS) && !OfAnotherNumber(0, -2, true) &&
         !OfAnotherSourceGender(0, -2);
}

namespace {

// The registers name the word at the cursor alone with `form`, when it is
// another than the word: the word keeps its elided prefix (d'antic ->
// d'antiga) and its letter case.  False when nothing is to be written.
bool WriteForm(const std::string& agreed) {
  const std::string form = AccentByTheOptions(agreed);
  if (form.empty() || form == zungl.paldic(0)) return false;
  const std::string& pre = zungl.infcomplact.pre;
  const std::string text = host::Trim(pre).empty() ? form : pre + "'" + form;
  zungl.sustfrfin = 0;
  zungl.sustfrnumpals = 1;
  zungl.sustfrcorr = zuncorr::PonMayuscula(text, zuncorr::VerMayuscula(zungl.paltext(0)));
  return true;
}

// The noun `at` places from the cursor, without an elided article
// (l'anàlisi: anàlisi).
std::string NounAt(long at) {
  // Cut before it is lowered, which keeps every byte in its place.
  const std::string_view word = zungen::PalabraEnLista(at);
  const std::size_t apostrophe = word.find('\'');
  return host::LCase(apostrophe == std::string_view::npos ? word : word.substr(apostrophe + 1));
}

// The noun `at` places from the cursor (NounAt) is in the sorted list
// `list`: the test without the copy in small letters.
bool NounInList(long at, std::span<const std::string_view> list) {
  const std::string_view word = zungen::PalabraEnLista(at);
  const std::size_t apostrophe = word.find('\'');
  return host::InListLowered(apostrophe == std::string_view::npos ? word : word.substr(apostrophe + 1), list);
}

// The noun `at` places from the cursor (NounAt) is `low`, written in small
// letters: the test without the copy.
bool NounIs(long at, std::string_view low) {
  const std::string_view word = zungen::PalabraEnLista(at);
  const std::size_t apostrophe = word.find('\'');
  return host::EqualIgnoringCase(apostrophe == std::string_view::npos ? word : word.substr(apostrophe + 1), low);
}

// The word `at` places from the cursor opens with `letter` and an
// apostrophe, in either case (l'icona, D'avui), read in place.
bool ElidedAt(long at, char letter) {
  const std::string_view word = zungen::PalabraEnLista(at);
  return word.size() >= 2 && host::LCaseChar(word[0]) == letter && host::LCaseChar(word[1]) == '\'';
}

// The first class of the word `k` places from the cursor, without an
// elided article, is `part`.
bool ClassAt(long k, int part) { return (zuntrad::TrPartVal(NounAt(k), 0).part & 255) == part; }

// How many words a relative clause between its antecedent and the copula
// may hold.
constexpr long kRelativeReach = 6;

// The nearest verb form among the two words before the cursor is a copula
// (estan compostes; estan molt ben fets reads past an adverb): its place,
// 0 when it is none.
long CopulaPlace() {
  for (long pos : {-1L, -2L}) {
    VerbData verb;
    if (ReadVerb(zungl.paldic(pos), verb)) return IsCopular(verb.infinitive) ? pos : 0;
  }
  return 0;
}

// The reading is of a finite verb form: no infinitive, gerund or participle.
bool IsFiniteReading(const VerbData& verb) {
  const std::string person = host::UCase(verb.person);
  return !person.starts_with(host::VB_INF) && !person.starts_with(host::VB_GER) &&
         !person.starts_with(host::VB_PRT);
}

// A finite verb form.
bool IsFiniteVerb(std::string_view word) {
  VerbData verb;
  return ReadVerb(word, verb) && IsFiniteReading(verb);
}

// The copula follows a relative clause opened by que right after a noun, on
// one line (les ordres que usa el sistema estan compostes): that noun, the
// antecedent, is the subject, not the noun of the clause nearer the copula;
// so too where que is the subject of the copula (les ordres que estan
// compostes).  Otherwise the clause holds a finite verb of its own, so que
// is the relative, not the conjunction after a noun (l'avís que el fitxer
// està malmès), and a clause with a punctuation mark or another conjunction
// is none.  An
// antecedent that is the complement of a noun through de may not be the
// subject (la llista d'ordres que...): nullopt then, as when no relative
// clause stands there.  The copula is `copula` places from the cursor, 0
// for the cursor's own word.
std::optional<long> AntecedentOfRelativeBefore(long copula) {
  bool finite = false;
  for (long pos = copula - 1; pos >= copula - kRelativeReach; --pos) {
    const long at = host::lspals.ipa + pos;
    if (at < 1 || host::LineEndAfter(pos) || host::lspals.colTx[static_cast<std::size_t>(at)].signopunt != host::NO)
      return std::nullopt;
    const std::string word = NounAt(pos);
    if (word == "que") {
      // Where que is the subject, a comma may stand before it, and an
      // adjective of the antecedent (els cims alts, que són blancs).
      long noun = pos - 1;
      if (pos == copula - 1) {
        if (host::lspals.ipa + noun >= 1 && NounIs(noun, ",") && !host::LineEndAfter(noun - 1)) --noun;
        if ((ClassAt(noun, host::PART_ADJ) || ClassAt(noun, host::PART_SUBSADJ)) && !host::LineEndAfter(noun - 1) &&
            ClassAt(noun - 1, host::PART_SUBS) && !OfAnotherSourceGender(noun, noun - 1) &&
            !OfAnotherNumber(noun, noun - 1))
          --noun;
      }
      if ((!finite && pos != copula - 1) || host::LineEndAfter(noun) || !ClassAt(noun, host::PART_SUBS) ||
          NounBeforeOf(noun, kOf))
        return std::nullopt;
      return noun;
    }
    if (ClassAt(pos, host::PART_CONJ)) return std::nullopt;
    if (IsFiniteVerb(word)) finite = true;
  }
  return std::nullopt;
}

// AntecedentOfRelativeBefore of the copula CopulaPlace finds, `copula`: 0
// where it found none.
std::optional<long> AntecedentOfRelative(long copula) {
  if (copula == 0) return std::nullopt;
  return AntecedentOfRelativeBefore(copula);
}

// The verbs whose object takes a predicate (la considera necessària, el
// troba car).
constexpr std::string_view kVerbsOfObjectPredicate[] = {"considerar", "creure", "estimar", "jutjar", "trobar"};
static_assert(std::ranges::is_sorted(kVerbsOfObjectPredicate));

// The word at the cursor follows such a verb whose object is a relative que
// after a noun, the antecedent (qualsevol aclariment que consideri
// necessari, la solució que el jutge va trobar adequada): a noun phrase
// after it, opened by an article or a determiner, is the object it
// qualifies, que then the subject (el director que considera necessària la
// reforma).  The
// antecedent's place, as AntecedentOfRelative finds it; nullopt otherwise.
std::optional<long> AntecedentOfObjectRelative() {
  VerbData verb;
  if (!ReadVerb(zungl.paldic(-1), verb) || !host::InList(verb.infinitive, kVerbsOfObjectPredicate))
    return std::nullopt;
  const auto at = static_cast<std::size_t>(host::lspals.ipa + 1);
  if (at < host::lspals.colTx.size() && !host::LineEndAfter(0) && host::lspals.colTx[at].signopunt == host::NO &&
      (ClassAt(1, host::PART_ART) || ClassAt(1, host::PART_DET)))
    return std::nullopt;
  return AntecedentOfRelative(-1);
}

// The relative qual after the article that opens a possessed noun phrase
// (la teulada de la qual), and the articles and contractions before it.
constexpr std::string_view kQual[] = {"qual", "quals"};
static_assert(std::ranges::is_sorted(kQual));
constexpr std::string_view kArticlesAfterDe[] = {"la", "les"};
static_assert(std::ranges::is_sorted(kArticlesAfterDe));
constexpr std::string_view kContractionsOfDe[] = {"del", "dels"};
static_assert(std::ranges::is_sorted(kContractionsOfDe));

// The copula follows the possessed noun of a relative and the de and qual
// after it, on one line (la casa la teulada de la qual és vermella, el
// llibre les pàgines del qual són velles): that noun, which the Spanish
// cuyo put first, is the subject, not the antecedent before it.  An
// adjective of the noun may stand between (la teulada nova de la qual).
// nullopt when no such relative stands there.
std::optional<long> PossessedNounOfRelative() {
  const long copula = CopulaPlace();
  if (copula == 0 || !NounInList(copula - 1, kQual)) return std::nullopt;
  long pos = copula - 2;
  if (NounInList(pos, kContractionsOfDe)) {
    --pos;
  } else if (NounInList(pos, kArticlesAfterDe) && NounIs(pos - 1, "de")) {
    pos -= 2;
  } else {
    return std::nullopt;
  }
  if ((ClassAt(pos, host::PART_ADJ) || ClassAt(pos, host::PART_SUBSADJ)) && ClassAt(pos - 1, host::PART_SUBS)) --pos;
  if (!ClassAt(pos, host::PART_SUBS) || host::LineEndBetween(pos, copula)) return std::nullopt;
  return pos;
}

// The quotation marks a placeholder may stand between (la ruta «%s»).
constexpr std::string_view kQuotes[] = {"\"", "'", "\xAB", "\xBB"};
static_assert(std::ranges::is_sorted(kQuotes));
// The negation, which may stand between a subject and its copula.
constexpr std::string_view kNegation = "no";

// The words from `pos` back are one or more format placeholders that label
// a noun before them, on one line (el camí %s, el camí relatiu «%s»): that
// noun's place; an adjective between the noun and the placeholder is the
// noun's, and the noun's place is given.  nullopt when no placeholder
// stands at `pos`.
std::optional<long> NounLabelledFrom(long pos) {
  bool placeholder = false;
  for (;;) {
    const long at = host::lspals.ipa + pos;
    if (at < 1 || host::LineEndAfter(pos)) return std::nullopt;
    if (host::InList(zungen::Palabra(pos), kQuotes)) {
      --pos;
    } else if (zuntrad::EndsFormatConversion(at)) {
      while (!zungen::Palabra(pos).empty() && zungen::Palabra(pos) != "%") --pos;
      --pos;
      placeholder = true;
    } else {
      break;
    }
  }
  if (!placeholder || host::LineEndAfter(pos)) return std::nullopt;
  if (ClassAt(pos, host::PART_SUBS)) return pos;
  if ((ClassAt(pos, host::PART_ADJ) || ClassAt(pos, host::PART_SUBSADJ)) && !host::LineEndAfter(pos - 1) &&
      ClassAt(pos - 1, host::PART_SUBS))
    return pos - 1;
  return std::nullopt;
}

// The copula follows a noun and the placeholders that label it, with the
// negation between them or not (el camí %s està inclòs, el senyal %s no
// està definit): that noun is the subject.  nullopt when no placeholder
// stands there.
std::optional<long> NounBeforePlaceholder() {
  const long copula = CopulaPlace();
  if (copula == 0) return std::nullopt;
  const long before = host::LCase(zungen::PalabraEnLista(copula - 1)) == kNegation && !host::LineEndAfter(copula - 2)
                          ? copula - 2
                          : copula - 1;
  return NounLabelledFrom(before);
}

// The contractions and the preposition of an agent complement.
constexpr std::string_view kAgentContractions[] = {"pel", "pels"};
static_assert(std::ranges::is_sorted(kAgentContractions));
constexpr std::string_view kAgentArticles[] = {"el", "els", "l", "la", "les"};
static_assert(std::ranges::is_sorted(kAgentArticles));

// The copula follows a noun, a participle of it and the agent complement of
// the participle (per and a noun), on one line (els senyals rebuts pel procés estan
// bloquejats): that noun is the subject, not the agent's.  nullopt when no
// such complement stands there.
std::optional<long> NounBeforeAgent() {
  const long copula = CopulaPlace();
  if (copula == 0) return std::nullopt;
  long pos = copula - 1;  // the agent's noun
  if (!ClassAt(pos, host::PART_SUBS) && !ClassAt(pos, host::PART_SUBSADJ)) return std::nullopt;
  const std::string written = host::LCase(zungen::PalabraEnLista(pos));
  if (written.starts_with("l'")) {
    if (!host::EqualIgnoringCase(zungen::PalabraEnLista(pos - 1), "per")) return std::nullopt;
    pos -= 2;
  } else if (host::InListLowered(zungen::PalabraEnLista(pos - 1), kAgentContractions)) {
    pos -= 2;
  } else if (host::InListLowered(zungen::PalabraEnLista(pos - 1), kAgentArticles) &&
             host::EqualIgnoringCase(zungen::PalabraEnLista(pos - 2), "per")) {
    pos -= 3;
  } else {
    return std::nullopt;
  }
  // A participle the forms also hold as an adjective (usades) reads as that.
  VerbData participle;
  if (host::lspals.ipa + pos < 1 || !ClassAt(pos - 1, host::PART_SUBS) ||
      (!ReadParticiple(NounAt(pos), participle) && !ClassAt(pos, host::PART_ADJ) &&
       !ClassAt(pos, host::PART_SUBSADJ)))
    return std::nullopt;
  if (host::LineEndBetween(pos - 1, copula)) return std::nullopt;
  return pos - 1;
}

// The Spanish quantifiers that stand for a noun named before them and
// their comma (muchos comandos, demasiados para ser explicados).
constexpr std::string_view kQuantifiersOfANounBefore[] = {"bastantes", "demasiadas", "demasiados", "muchas",
                                                          "muchos",    "pocas",      "pocos",      "tantas",
                                                          "tantos"};
static_assert(std::ranges::is_sorted(kQuantifiersOfANounBefore));
// The Catalan infinitives of a copula, and the prepositions before them.
constexpr std::string_view kInfinitiveCopulas[] = {"estar", "ser", "ésser"};
static_assert(std::ranges::is_sorted(kInfinitiveCopulas));
constexpr std::string_view kBeforeAnInfinitive[] = {"a", "de", "per"};
static_assert(std::ranges::is_sorted(kBeforeAnInfinitive));

// The predicate at the cursor follows a copula's infinitive, a preposition
// and a quantifier that stands for the noun before its comma, of the
// quantifier's gender and number in the Spanish: that noun is the subject
// (muchos comandos, demasiados para ser explicados: moltes ordres, massa
// per ser explicades).  nullopt elsewhere.
std::optional<long> NounOfAQuantifierBefore() {
  if (!host::InListLowered(zungen::PalabraEnLista(-1), kInfinitiveCopulas)) return std::nullopt;
  long pos = -2;
  while (pos >= -3 && host::InListLowered(zungen::PalabraEnLista(pos), kBeforeAnInfinitive)) --pos;
  if (pos == -2 || !host::InListLowered(zungen::PalabraOri(pos), kQuantifiersOfANounBefore)) return std::nullopt;
  const long noun = pos - 2;
  if (zungen::PalabraEnLista(pos - 1) != "," || !ClassAt(noun, host::PART_SUBS) || host::LineEndBetween(noun, 0))
    return std::nullopt;
  if (OfAnotherSourceGender(pos, noun) || OfAnotherNumber(pos, noun)) return std::nullopt;
  return noun;
}

// The Catalan noun that labels another with the figure after it (la seva
// comanda número 4521).
constexpr std::string_view kNumberLabel = "n\xFAmero";

// The place before the copula that its auxiliary (ha estat, va ser) and
// the negation leave (la comanda no ha estat enviada: comanda), for a
// copula at `copula`.
long BeforeCopulaGroup(long copula) {
  long pos = copula - 1;
  VerbData auxiliary;
  if (ReadVerb(NounAt(pos), auxiliary) && host::InList(auxiliary.infinitive, kAuxiliaries)) --pos;
  if (NounIs(pos, kNegation)) --pos;
  return pos;
}

// The copula follows a noun and the number that labels it, on one line (la
// seva comanda número 4521 ha estat enviada): that noun is the subject, not
// the figure.  nullopt when no such label stands there.
std::optional<long> NounBeforeNumberLabel() {
  const long copula = CopulaPlace();
  if (copula == 0) return std::nullopt;
  const long figure = BeforeCopulaGroup(copula);
  const std::string digits = NounAt(figure);
  if (digits.empty() || !std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; }))
    return std::nullopt;
  if (!NounIs(figure - 1, kNumberLabel) || !ClassAt(figure - 2, host::PART_SUBS)) return std::nullopt;
  if (host::LineEndBetween(figure - 2, copula)) return std::nullopt;
  return figure - 2;
}

// The ending of a Spanish adjective or participle that tells its gender and
// number (enviado: "o", enviadas: "as"), "" for one that tells none.
std::string_view SourceEnding(long at) {
  const std::string source = host::LCase(zungen::PalabraOri(at));
  for (const std::string_view ending : {"os", "as", "o", "a"})
    if (source.size() > ending.size() && source.ends_with(ending)) return ending;
  return {};
}

// The inflection of the participle or the adjective `at` places from the
// cursor, whose Spanish word ends as the one at the cursor does (preparado,
// enviado): the word at the cursor joins it, and takes that inflection.
// nullopt where the endings differ or tell nothing, or the word tells no
// single inflection (alegre).
std::optional<int> InflectionOfAlike(long at) {
  const std::string_view ending = SourceEnding(0);
  if (ending.empty() || SourceEnding(at) != ending) return std::nullopt;
  const std::string word = NounAt(at);
  VerbData participle;
  unsigned held = 0;
  if (ReadParticiple(word, participle)) {
    const char digit = participle.person.empty() ? '0' : participle.person.back();
    if (digit >= '1' && digit <= '4') held = 1U << (digit - '0');
  } else {
    held = AdjectiveInflections(word);
  }
  if (!std::has_single_bit(held)) return std::nullopt;
  return std::countr_zero(held);
}

// The copula, with its auxiliary or none, follows i and the predicate of a
// copula before it, a participle or an adjective, on one line (la seva
// comanda està preparada i serà enviada demà): the second predicate of the
// same subject, which takes the inflection the first one agreed in where
// the two Spanish words end alike (preparado y será enviado).  That
// inflection; nullopt where no such predicate stands there.
std::optional<int> InflectionOfFirstPredicate() {
  const long copula = CopulaPlace();
  if (copula == 0) return std::nullopt;
  const long conjunction = BeforeCopulaGroup(copula);
  const long first = conjunction - 1;
  if (!NounIs(conjunction, "i")) return std::nullopt;
  if (host::LineEndBetween(first - 2, copula)) return std::nullopt;
  // The first predicate stands right after its copula or after an adverb.
  VerbData copula_before;
  const bool after_copula =
      (ReadVerb(NounAt(first - 1), copula_before) && IsCopular(copula_before.infinitive)) ||
      (ClassAt(first - 1, host::PART_ADV) && ReadVerb(NounAt(first - 2), copula_before) &&
       IsCopular(copula_before.infinitive));
  if (!after_copula) return std::nullopt;
  return InflectionOfAlike(first);
}

// The queued word, a participle or an adjective, takes the inflection
// `flexio`.
bool AgreeInInflection(int flexio) {
  const std::string& word = zungl.paldic(0);
  VerbData verb;
  if (ReadParticiple(word, verb))
    return WriteForm(zuncorr::VerFlexionParti(word, zungl.paldic(-1), verb.infinitive, flexio, word));
  return WriteForm(Predicative(zuncorr::VerFlexion(word, 0, 0, host::NO, flexio, "").npal));
}

// The inflection of the noun `at` places from the cursor by its noun
// readings, narrowed by the word before it; nullopt when they leave more
// than one or none.
std::optional<int> NounInflection(long at) {
  constexpr int kNouns[] = {host::PART_SUBS};
  unsigned held = ChosenNounInflections(NounAt(at));
  if (held == 0) held = InflectionsHeldAs(NounAt(at), kNouns);
  if (!std::has_single_bit(held)) held = NarrowedByWordBefore(at, held);
  if (!std::has_single_bit(held)) return std::nullopt;
  return std::countr_zero(held);
}

bool IsFeminine(int flexio) {
  return flexio == host::FLX_FSIN || flexio == host::FLX_FPLU || flexio == host::FLX_FPLUALT;
}

// The Catalan noun `at` places from the cursor is held, as a noun, in a
// masculine and a feminine of one number (atleta, artistes).
bool HeldInBothGenders(long at) {
  constexpr int kNouns[] = {host::PART_SUBS, host::PART_SUBSADJ};
  const unsigned held = InflectionsHeldAs(NounAt(at), kNouns);
  const auto both = [held](int masculine, int feminine) {
    return (held & (1u << masculine)) != 0 && (held & (1u << feminine)) != 0;
  };
  return both(host::FLX_MSIN, host::FLX_FSIN) || both(host::FLX_MPLU, host::FLX_FPLU);
}

// The Catalan articles that may stand before the second of two subjects.
constexpr std::string_view kArticlesBeforeSubject[] = {"el", "els", "la", "les"};
static_assert(std::ranges::is_sorted(kArticlesBeforeSubject));

// The subject `subject` places from the cursor is the second of two nouns
// joined by i on the cursor's line, each with its article or none (la llet
// i la mel): the plural inflection the two take together, feminine where
// both nouns are, masculine where either is not (la sal i el pebre són
// necessaris); nullopt for a subject of one noun.
std::optional<int> InflectionOfTwoSubjects(long subject) {
  long k = subject - 1;
  // the article, the possessive or both (la seva filla)
  for (int n = 0; n < 2 && (NounInList(k, kArticlesBeforeSubject) || NounInList(k, zuncorr::kPosesivos)); ++n) --k;
  if (!NounIs(k, "i") || !ClassAt(k - 1, host::PART_SUBS)) return std::nullopt;
  for (long j = k - 1; j < 0; ++j)
    if (host::LineEndAfter(j)) return std::nullopt;
  const std::optional<int> first = NounInflection(k - 1), second = NounInflection(subject);
  if (!first || !second) return std::nullopt;
  return IsFeminine(*first) && IsFeminine(*second) ? host::FLX_FPLU : host::FLX_MPLU;
}

// The Catalan nouns of a quantity, whose complement with de is what they
// count (un munt de gent, la majoria de gent).
constexpr std::string_view kQuantityNouns[] = {"centenar", "colla",    "dotzena", "grup",   "majoria",
                                               "meitat",   "mica",     "milers",  "minoria", "munt",
                                               "nombre",   "parell",   "part",    "pila",   "quantitat",
                                               "resta",    "tros"};
static_assert(std::ranges::is_sorted(kQuantityNouns));

// The noun `subject` places from the cursor follows de with no article or
// determiner between (de ceràmica, d'or).
bool BareComplement(long subject) {
  return host::LowersTo(zungen::Palabra(subject - 1), "de") || host::LCase(zungen::Palabra(subject)).starts_with("d'");
}

// The noun `at` places from the cursor has an inflection of its own, which
// the article or determiner written before it holds too (aquest atuell; not
// la post, which the dictionary holds as a masculine).
bool InflectionAsItsDeterminer(long at) {
  const std::optional<int> noun = NounInflection(at);
  if (!noun) return false;
  constexpr int kDeterminerParts[] = {host::PART_ART, host::PART_DET};
  const unsigned before = InflectionsHeldAs(host::LCase(zungen::PalabraEnLista(at - 1)), kDeterminerParts);
  return before == 0 || (before & (1u << *noun)) != 0;
}

// The place of the Spanish word that the noun `at` places from the cursor
// translates: its own, but for the noun of a set phrase that writes the
// article before a possessive (mi dinero: els meus diners), which has one
// word more than the Spanish and whose noun stands for no Spanish word: the
// possessive's place holds the noun's.
long SourcePlaceOfNoun(long at) {
  if (!zungen::PalabraOri(at).empty() || !NounInList(at - 1, kPossessivesAfterArticle)) return at;
  return at - 1;
}

// The Spanish articles, masculine and feminine, that tell the gender the
// text gives a noun the Spanish forms hold in both (el postre and la
// postre).
constexpr std::string_view kSpanishMasculineArticles[] = {"el", "los", "un", "unos"};
static_assert(std::ranges::is_sorted(kSpanishMasculineArticles));
constexpr std::string_view kSpanishFeminineArticles[] = {"la", "las", "una", "unas"};
static_assert(std::ranges::is_sorted(kSpanishFeminineArticles));

// The Spanish noun that the noun `at` places from the cursor translates has
// both genders in the forms, the Spanish article right before it gives it
// one, which the ending of the Spanish predicate at the cursor shows too,
// and the Catalan noun, of inflection `flexio`, has the other (los postres
// llegaron fríos: les postres van arribar fredes, not freds); an adjective
// may stand between the article and the noun (la nueva web es lenta: el nou
// web és lent).
bool ArticleOfAnotherGender(long at, int flexio) {
  if (!OfBothSourceGenders(at) || host::LineEndAfter(at - 1)) return false;
  std::string article = host::LCase(zungen::PalabraOri(at - 1));
  bool masculine = host::InList(article, kSpanishMasculineArticles);
  bool feminine = host::InList(article, kSpanishFeminineArticles);
  const std::string before = host::LCase(zungen::Palabra(at - 1));
  if (!masculine && !feminine && before.starts_with("l'")) {
    // The article elided onto an adjective (la antigua web: l'antic web)
    // leaves the gender to the Spanish adjective's ending.
    if (const int part = zuntrad::TrPartVal(before.substr(2), 0).part & 255;
        part == host::PART_ADJ || part == host::PART_SUBSADJ) {
      const std::string adjective = host::LCase(zungen::PalabraOri(at - 1));
      masculine = adjective.ends_with('o');
      feminine = adjective.ends_with('a');
    }
  } else if (!masculine && !feminine && ClassAt(at - 1, host::PART_ADJ) && !host::LineEndAfter(at - 2)) {
    article = host::LCase(zungen::PalabraOri(at - 2));
    masculine = host::InList(article, kSpanishMasculineArticles);
    feminine = host::InList(article, kSpanishFeminineArticles);
  }
  if (!masculine && !feminine) return false;
  const std::string predicate = host::LCase(zungen::PalabraOri(0));
  const bool shows = masculine ? predicate.ends_with('o') || predicate.ends_with("os")
                               : predicate.ends_with('a') || predicate.ends_with("as");
  return shows && IsFeminine(flexio) == masculine;
}

// The noun `at` places from the cursor was written by a phrase of the
// translation's, which keeps no Spanish word of its own (el icono: la
// icona), and the Spanish predicate at the cursor has one gender, another
// than the Catalan noun's inflection `flexio` (el icono es pequeño: la icona
// és petita, not petit).
bool PhraseNounOfAnotherGender(long at, int flexio) {
  return zungen::PalabraOri(at).empty() && SourceOfAnotherGender(0, flexio);
}

// The Spanish word at the cursor, which the translation read as an adverb,
// ends as an adjective of one gender does (seguro, seguras; not mejor, mal),
// or is an adjective of both genders whose Catalan word is also an adverb of
// manner (la voz es fuerte: la veu és forta), and no adjective or
// participle follows it on its line, which it would grade (medio dormidos).
bool AdjectiveTakenAsAdverb() {
  const std::string source = host::LCase(zungen::PalabraOri(0));
  const bool ending = source.ends_with('o') || source.ends_with('a') || source.ends_with("os") || source.ends_with("as");
  const bool of_one_gender = ending && OfOneSourceGender(0);
  if (!of_one_gender && !(host::InList(zungl.paldic(0), kAdverbsAlsoAdjectives) && OfBothSourceGenders(0)))
    return false;
  if (host::LineEndAfter(0)) return true;
  constexpr int kAdjectives[] = {host::PART_ADJ, host::PART_SUBSADJ};
  VerbData verb;
  return !FormHeldAs(zungl.paldic(1), kAdjectives) && !ReadParticiple(zungl.paldic(1), verb);
}

// How many words a set phrase may write for one Spanish word.
constexpr long kWordsOfOneSourceWord = 6;

// The noun `at` places from the cursor is a later word of those a set phrase
// wrote for one Spanish noun, which stands for none of its own (de
// Nochebuena: de la Nit de Nadal): the place of the phrase's first noun,
// which stands for the Spanish noun; `at` itself elsewhere.
long FirstNounOfItsPhrase(long at) {
  if (!zungen::PalabraOri(at).empty()) return at;
  long start = at - 1;
  while (start > at - kWordsOfOneSourceWord && zungen::PalabraOri(start).empty()) --start;
  if (zungen::PalabraOri(start).empty()) return at;
  constexpr int kNouns[] = {host::PART_SUBS};
  for (long k = start; k < at; ++k)
    if (InflectionsHeldAs(NounAt(k), kNouns) != 0) return k;
  return at;
}

// The queued word, an adjective or a participle, takes the inflection of the
// noun `subject` places from the cursor, as AgreePredicate tells.
bool AgreeWithNoun(long subject) {
  // The complement a set phrase wrote for one Spanish noun is one noun, the
  // phrase's first (la cena de Nochebuena fue larga: el sopar de la Nit de
  // Nadal va ser llarg).
  if (subject < 0) subject = FirstNounOfItsPhrase(subject);
  // A noun after de is the complement of the subject before it (la
  // especificación de señal no es válida: l'especificació de senyal no és
  // vàlida), whose noun the frame does not reach.
  // Where the Spanish predicate has the gender of the noun before that de
  // and another than the complement's, it is that noun's (la señal de
  // tráfico quedó doblada: el senyal de trànsit va quedar doblegat).
  if (subject < 0 && ComplementedNoun(subject) != 0) {
    VerbData verb;
    // The Spanish word is a participle, whose ending tells its gender and
    // number where the Spanish forms lack it, even where the Catalan one is
    // also an adjective (acabat, apagades): las señales de los trenes están
    // apagadas: els senyals dels trens estan apagats.
    const std::string source = host::LCase(zungen::PalabraOri(0));
    const bool participle = ReadParticiple(zungl.paldic(0), verb) ||
                            (!source.empty() && zuntrad::TrVerTipoVbCas(source, 0, host::VB_PRT, "", "", host::SI, 0, 0,
                                                                        host::TIPOVB_NORMAL) == host::SI);
    const std::optional<long> head = NounBeforeOf(subject, kOf);
    // The Spanish noun before de tells its gender, or its Catalan noun has
    // another number, which the verb shows (el postre de la abuela llegó
    // frío: les postres de l'àvia van arribar fredes).
    // So does a Spanish noun of both genders whose article gives it the one
    // the predicate shows, where the Catalan noun has the other (la web del
    // ayuntamiento está caída: el web de l'ajuntament està caigut).
    const auto article_of_another_gender = [](long at) {
      return ArticleOfAnotherGender(at, zuntrad::TrPartVal(NounAt(at), 0).flexio);
    };
    const auto head_tells = [&](long at) {
      return OfOneSourceGender(at) || SourceOfAnotherNumber(at, zuntrad::TrPartVal(NounAt(at), 0).flexio) ||
             article_of_another_gender(at);
    };
    // So where it has the number of the noun before de and another than the
    // complement's (el análisis de los datos es correcto: l'anàlisi de les
    // dades és correcta).
    const auto not_the_complements = [&](long at) {
      return OfAnotherSourceGender(0, subject, participle) ||
             (OfAnotherNumber(0, subject, participle) && !OfAnotherNumber(0, at, participle));
    };
    // So too where it has the gender and number of both Spanish nouns and
    // either Catalan noun has another gender or number than its Spanish one:
    // the subject is the noun before de, which the first pass could not tell
    // (el postre del día es casero: les postres del dia són casolanes; el
    // precio del postre es alto: el preu de les postres és alt), the
    // gender its Spanish article gives it too (la web de la universidad
    // está actualizada: el web de la universitat està actualitzat).
    const auto changed_in_catalan = [&](long at) {
      const int flexio = zuntrad::TrPartVal(NounAt(at), 0).flexio;
      return SourceOfAnotherNumber(at, flexio) || SourceOfAnotherGender(at, flexio) || article_of_another_gender(at);
    };
    // The noun's determiner holds its inflection: one that says another
    // gender than the dictionary (la post de fusta) leaves it to the first
    // pass.
    const auto agrees_with_both = [&](long at) {
      return InflectionAsItsDeterminer(at) && !OfAnotherSourceGender(0, at, participle) &&
             !OfAnotherNumber(0, at, participle) &&
             !OfAnotherSourceGender(0, subject, participle) && !OfAnotherNumber(0, subject, participle);
    };
    if (head && head_tells(*head) && (not_the_complements(*head) || ((changed_in_catalan(*head) || changed_in_catalan(subject)) && agrees_with_both(*head))) &&
        !OfAnotherSourceGender(0, *head, participle) && ComplementedNoun(*head) == 0)
      subject = *head;
    // A complement with no article names what the subject is made of or
    // its kind, and the predicate is the head's whatever gender the two
    // Spanish nouns share (esta vasija de cerámica fue encontrada: aquest
    // atuell de ceràmica va ser trobat), but after a noun of a quantity,
    // whose complement is what it counts (un munt de gent està contenta),
    // and of one whose determiner says another gender than the dictionary
    // (la post de fusta).
    else if (head && BareComplement(subject) && InflectionAsItsDeterminer(*head) &&
             !NounInList(*head, kQuantityNouns) &&
             head_tells(*head) && !OfAnotherSourceGender(0, *head, participle) &&
             ComplementedNoun(*head) == 0)
      subject = *head;
  }
  if (subject >= 0 || IsSlashEnding(subject) || ComplementedNoun(subject) != 0) return false;
  // Nor is a noun after a preposition, with no noun before it, a subject:
  // it opens a phrase of where or how (por un lado es caro: d'una banda és
  // car, not cara of banda).
  if (AfterAPreposition(subject)) return false;
  // A plural predicate of two nouns joined by i takes their gender together,
  // which a Spanish adjective of both genders does not tell (la leche y la
  // miel son dulces: la llet i la mel són dolces) and the Spanish nouns'
  // own genders may mistell (la sal y la pimienta son necesarias: la sal i
  // el pebre són necessaris).
  if (const std::optional<int> together = InflectionOfTwoSubjects(subject);
      together && host::LCase(zungen::PalabraOri(0)).ends_with('s')) {
    const std::string& adjective = zungl.paldic(0);
    VerbData verb;
    if (ReadParticiple(adjective, verb))
      return WriteForm(zuncorr::VerFlexionParti(adjective, zungl.paldic(-1), verb.infinitive, *together, adjective));
    return WriteForm(Predicative(zuncorr::VerFlexion(adjective, 0, 0, host::NO, *together, "").npal));
  }
  // The subject's inflection by its noun readings alone: a noun that is
  // also an adjective or a name (rosa, the colour) may be read as that.
  constexpr int kNouns[] = {host::PART_SUBS};
  unsigned held = ChosenNounInflections(NounAt(subject));
  if (held == 0) held = InflectionsHeldAs(NounAt(subject), kNouns);
  // A lemma of both genders, a noun that is also an adjective (taronja, the
  // fruit and the colour), takes the gender its article tells: les
  // taronges estaven dolces.
  if (!std::has_single_bit(held)) held = NarrowedByWordBefore(subject, held);
  if (!std::has_single_bit(held)) return false;
  const int flexio = std::countr_zero(held);
  VerbData verb;
  const bool participle = ReadParticiple(zungl.paldic(0), verb) || TranslatesASourceParticiple(0, verb);
  // The first pass wrote the predicate in the Spanish gender: it changes
  // where the Catalan subject has the other one, and where the Spanish
  // adjective has one form for both, which the first pass wrote masculine
  // (la casa es azul: la casa és blava, not blau).
  // So where the Catalan subject has another number (el dinero es
  // necesario: els diners són necessaris).
  const bool of_both_genders = !participle && OfBothSourceGenders(0);
  const long source = SourcePlaceOfNoun(subject);
  if ((!SourceOfAnotherGender(source, flexio) && !SourceOfAnotherNumber(source, flexio) && !of_both_genders &&
       !ArticleOfAnotherGender(source, flexio) && !PhraseNounOfAnotherGender(source, flexio)) ||
      OfAnotherSourceGender(0, source, participle) || OfAnotherNumber(0, source, participle))
    return false;
  const std::string& adjective = zungl.paldic(0);
  if (participle)
    return WriteForm(zuncorr::VerFlexionParti(adjective, zungl.paldic(-1), verb.infinitive, flexio, adjective));
  const std::string form = zuncorr::VerFlexion(adjective, 0, 0, host::NO, flexio, "").npal;
  // A predicate that the translation took for a noun it also spells, which
  // its forms leave as it is, is the adjective (el compte és car, not the
  // noun la cara); so is one taken for an adverb it also spells, where the
  // Spanish word ends as an adjective of one gender and grades no adjective
  // after it (el dinero está seguro: els diners estan segurs; not están
  // mejor, of both genders: estan millor; nor mal formados: mal formades).
  constexpr int kAdjectives[] = {host::PART_ADJ, host::PART_SUBSADJ};
  const int taken_as = zuntrad::TrPartVal(adjective, 0).part & 255;
  if (form == adjective && (taken_as == host::PART_SUBS || (taken_as == host::PART_ADV && AdjectiveTakenAsAdverb())))
    if (const std::optional<std::string> held = FormHeldAs(adjective, flexio, kAdjectives); held && !held->empty())
      return WriteForm(Predicative(*held));
  return WriteForm(Predicative(form));
}

constexpr int kArticlesAndDeterminers[] = {host::PART_ART, host::PART_DET};
// The Spanish noun of una vez, cada vez.
constexpr std::string_view kVez = "vez";

// The adverbs that may stand between a subject and its verb, or between i
// and a second verb of the same subject (els diners ja van ser cobrats, i
// també són bones, i ara està oblidat).
constexpr std::string_view kAdverbsBeforeVerb[] = {"ara", "encara", "ja", "mai", "sempre", "també"};
static_assert(std::ranges::is_sorted(kAdverbsBeforeVerb));

// The weak pronouns that may stand between que and such a verb (que ens
// falta, que li queda), or between a subject and its verb (els diners no
// ens arriba).
constexpr std::string_view kPronounsBeforeTheVerb[] = {"els", "em", "ens", "et", "li", "us"};
static_assert(std::ranges::is_sorted(kPronounsBeforeTheVerb));


// The place before the verb `verb` places from the cursor that the
// reflexive es, a weak pronoun, the negation and such an adverb leave (les
// postres no es serveix, els diners no ens arriba, els diners ja va ser
// cobrats).
long BeforeVerbGroup(long verb) {
  long pos = verb - 1;
  if (host::InListLowered(zungen::PalabraEnLista(pos), kReflexiveSe)) --pos;  // les postres es serveix
  else if (NounInList(pos, kPronounsBeforeTheVerb)) --pos;  // els diners no ens arriba
  if (host::EqualIgnoringCase(zungen::PalabraEnLista(pos), "no")) --pos;
  if (host::InListLowered(zungen::PalabraEnLista(pos), kAdverbsBeforeVerb)) --pos;
  if (host::LineEndBetween(pos, verb)) return 0;
  return pos;
}

// The verb `verb` places from the cursor stands after its subject, a noun
// opened by an article or a determiner, right before it or before the words
// BeforeVerbGroup passes, with a complement through de or none, no
// complement of a preposition nor the object of a verb before it (les
// postres va arribar, les postres de l'àvia no va arribar), and the Catalan
// noun has one number, another than the Spanish noun it translates: whether
// the subject's place and whether that number is the plural; nullopt
// otherwise.
// The word `at` places from the cursor is a noun: by its first class, or by
// a noun reading right after an article, elided on it or not, where it also
// spells a verb form (les obres, of obrir too); or a noun and adjective
// bare after a preposition (en efectiu).
bool NounOfComplement(long at) {
  if (ClassAt(at, host::PART_SUBS)) return true;
  // A noun that is an adjective too, bare after a preposition, is the noun
  // (els diners en efectiu).
  if (ClassAt(at, host::PART_SUBSADJ) && !host::LineEndAfter(at - 1) && TranslatesPreposition(at - 1)) return true;
  constexpr int kNouns[] = {host::PART_SUBS};
  if (host::LineEndAfter(at - 1) || InflectionsHeldAs(NounAt(at), kNouns) == 0) return false;
  return ElidedAt(at, 'l') || zuntrad::TrEsArtDetVal(zungen::Palabra(at - 1));
}

// The noun `at` places from the cursor follows a preposition, alone or
// after its article, which follows a noun, or a participle or an adjective
// right after a noun, all on one line (els diners en efectiu, els diners
// recaptats en la campanya, els diners destinats a les obres, els diners
// per a l'obra): the complement is that noun's or the participle's, and the
// noun before it heads the phrase; its place, nullopt otherwise.
std::optional<long> HeadBeforeComplement(long at) {
  if (!NounOfComplement(at) || !AfterAPreposition(at)) return std::nullopt;
  long before = TranslatesPreposition(at - 1) ? at - 2 : at - 3;
  // per a, written for one Spanish preposition
  if (NounIs(before + 1, "a") && NounIs(before, "per") && !host::LineEndAfter(before)) --before;
  // A participle the forms also hold as an adjective (destinats) reads as
  // that.
  VerbData verb;
  if (ReadParticiple(NounAt(before), verb) || ClassAt(before, host::PART_ADJ) || ClassAt(before, host::PART_SUBSADJ))
    --before;
  if (!ClassAt(before, host::PART_SUBS)) return std::nullopt;
  if (host::LineEndBetween(before, at)) return std::nullopt;
  return before;
}

struct SubjectOfAnotherNumber {
  long place;
  bool plural;
};
std::optional<SubjectOfAnotherNumber> NounOfAnotherNumber(long subject);

// The noun `noun` places from the cursor stands after an article or a
// determiner, elided on it or not, after an article and a possessive (els
// meus diners), or after one and an adjective (les antigues postres,
// l'antic web): the place of the phrase's first word; nullopt otherwise.
std::optional<long> OpeningOfPhrase(long noun) {
  if (ElidedAt(noun, 'l')) return noun;
  const bool possessive =
      NounInList(noun - 1, kPossessivesAfterArticle) && !host::LineEndAfter(noun - 2);
  if (!possessive) {
    if (FormHeldAs(NounAt(noun - 1), kArticlesAndDeterminers))
      return host::LineEndBetween(noun - 1, noun) ? std::nullopt : std::optional<long>(noun - 1);
    // Otherwise only an adjective between a determiner and the noun opens
    // it: its classes, the dearest test, are asked last.  A demonstrative
    // the forms also hold as an adjective (aquests) was the determiner; a
    // word the forms hold as a noun and an adjective (noves, of la nova and
    // nou) is the adjective there.
    const bool elided = ElidedAt(noun - 1, 'l');
    if (!elided && !FormHeldAs(NounAt(noun - 2), kArticlesAndDeterminers)) return std::nullopt;
    constexpr int kAdjectiveClasses[] = {host::PART_ADJ, host::PART_SUBSADJ};
    if (!(ClassAt(noun - 1, host::PART_ADJ) || ClassAt(noun - 1, host::PART_SUBSADJ) ||
          FormHeldAs(NounAt(noun - 1), kAdjectiveClasses)) ||
        host::LineEndAfter(noun - 1))
      return std::nullopt;
    if (elided) return noun - 1;
  }
  const long article = noun - 2;
  if (host::LineEndBetween(article, noun) || !FormHeldAs(NounAt(article), kArticlesAndDeterminers))
    return std::nullopt;
  return article;
}

std::optional<SubjectOfAnotherNumber> SubjectBeforeVerb(long verb) {
  long subject = BeforeVerbGroup(verb);
  if (subject == 0) return std::nullopt;
  // An adjective after the subject's noun is the subject's own (els diners
  // públics es gasta).
  if ((ClassAt(subject, host::PART_ADJ) || ClassAt(subject, host::PART_SUBSADJ)) && ClassAt(subject - 1, host::PART_SUBS))
    --subject;
  // An adverb after de is a complement of the noun before it, which says
  // when or where (les postres d'avui, els diners d'aquí).
  if (ClassAt(subject, host::PART_ADV)) {
    const bool elided = ElidedAt(subject, 'd');
    const long noun = elided ? subject - 1 : subject - 2;
    if (!elided && !host::EqualIgnoringCase(zungen::PalabraEnLista(subject - 1), "de")) return std::nullopt;
    if (host::LineEndBetween(noun, subject)) return std::nullopt;
    subject = noun;
  }
  // A noun after de is the complement of the subject before it (les postres
  // de l'àvia va arribar), and a complement of another preposition after the
  // noun or after a participle of it leaves that noun the subject too (els
  // diners en efectiu no és, els diners recaptats en la campanya és), a
  // complement of the complement as well (els diners en el compte del banc
  // és).
  for (int step = 0; step < 3 && NounOfComplement(subject); ++step) {
    std::optional<long> head = NounBeforeOf(subject, kOf);
    // a possessive between de and its article and the noun (els diners del
    // meu pare és, les postres de la meva mare)
    if (!head && NounInList(subject - 1, kPossessivesAfterArticle) && !host::LineEndAfter(subject - 2))
      head = NounBeforeOf(subject - 1, kOf);
    // an adjective of the noun before de is that noun's (les postres
    // favorites dels nens és)
    if (head && (ClassAt(*head, host::PART_ADJ) || ClassAt(*head, host::PART_SUBSADJ)) &&
        ClassAt(*head - 1, host::PART_SUBS) && !host::LineEndAfter(*head - 1))
      --*head;
    if (!head) head = HeadBeforeComplement(subject);
    if (!head) break;
    subject = *head;
  }
  if (!ClassAt(subject, host::PART_SUBS) || AfterAPreposition(subject)) return std::nullopt;
  const std::optional<long> opening = OpeningOfPhrase(subject);
  if (!opening) return std::nullopt;
  // After a verb the phrase is that verb's object, and the subject of the
  // verb at the cursor comes after it (van servir les postres, va venir el
  // cafè).
  if (VerbData before; !host::LineEndAfter(*opening - 1) && ReadVerb(NounAt(*opening - 1), before)) return std::nullopt;
  return NounOfAnotherNumber(subject);
}

// The noun `subject` places from the cursor, a noun by its first class, has
// one number in Catalan, another than the Spanish noun it translates: the
// noun's place and whether that number is the plural; nullopt otherwise.
std::optional<SubjectOfAnotherNumber> NounOfAnotherNumber(long subject) {
  if (!ClassAt(subject, host::PART_SUBS)) return std::nullopt;
  constexpr int kNouns[] = {host::PART_SUBS};
  unsigned held = ChosenNounInflections(NounAt(subject));
  if (held == 0) held = InflectionsHeldAs(NounAt(subject), kNouns);
  constexpr unsigned kSingular = (1U << host::FLX_MSIN) | (1U << host::FLX_FSIN);
  if (held == 0) return std::nullopt;
  // A form of both numbers takes the number of its article (les
  // escombraries, written for la basura).
  if ((held & kSingular) != 0 && (held & ~kSingular) != 0) held = NarrowedByWordBefore(subject, held);
  const bool plural = (held & kSingular) == 0;
  if (!plural && (held & ~kSingular) != 0) return std::nullopt;  // el tipus, els tipus: the noun tells no number
  if (!SourceOfAnotherNumber(SourcePlaceOfNoun(subject), std::countr_zero(held))) return std::nullopt;
  return SubjectOfAnotherNumber{subject, plural};
}

// How many words of a predicate (adjectives, adverbs, participles) may
// stand between a verb and the i before a second verb of its subject.
constexpr long kPredicateReach = 3;

// The verb `second` places from the cursor follows i, or i and the words
// BeforeVerbGroup passes, after a finite verb and up to kPredicateReach
// words of its predicate on one line (les postres estan fredes i és bones,
// els diners són aquí i és meu): the Spanish left out the subject the two
// verbs share, and the place of the first verb, the auxiliary of a
// periphrastic past (van arribar fredes i és bones), is returned; nullopt
// where no such verb stands there, or a noun, the subject of the second
// verb, comes between.
std::optional<long> VerbOfSubjectLeftOut(long second) {
  long conjunction = BeforeVerbGroup(second);
  if (conjunction == 0) return std::nullopt;
  // però, after a comma or none, joins the two verbs as i does (el web
  // funcionava, però estava caigut).
  if (NounIs(conjunction, "però")) {
    if (host::LineEndAfter(conjunction - 1)) return std::nullopt;
    if (zungen::Palabra(conjunction - 1) == ",") --conjunction;
  } else if (!NounIs(conjunction, "i")) {
    return std::nullopt;
  }
  // A place after the first verb, a noun after a preposition, is no subject
  // of the second (les postres són a la taula i és bo).
  if (const long noun = conjunction - 1; ClassAt(noun, host::PART_SUBS) && AfterAPreposition(noun)) {
    const long first = (TranslatesPreposition(noun - 1) ? noun - 1 : noun - 2) - 1;
    if (host::LineEndBetween(first, conjunction)) return std::nullopt;
    if (IsFiniteVerb(NounAt(first))) return first;
  }
  for (long pos = conjunction - 1; pos >= conjunction - 1 - kPredicateReach; --pos) {
    if (host::LineEndAfter(pos)) return std::nullopt;
    const std::string word = NounAt(pos);
    if (IsFiniteVerb(word)) return pos;
    VerbData verb;
    if (ReadVerb(word, verb) && host::UCase(verb.person).starts_with(host::VB_INF)) {
      if (!host::LineEndAfter(pos - 1) && IsFiniteVerb(NounAt(pos - 1))) return pos - 1;
      return std::nullopt;
    }
    const bool predicate = ClassAt(pos, host::PART_ADJ) || ClassAt(pos, host::PART_SUBSADJ) ||
                           ClassAt(pos, host::PART_ADV) || ReadParticiple(word, verb);
    if (!predicate) return std::nullopt;
  }
  return std::nullopt;
}

// The noun right before the verb `verb` places from the cursor, or before
// the words BeforeVerbGroup passes, opened by an article or a determiner
// (el web no funciona), or the complement through de of the noun before it
// (el web del banc no funciona), which AgreeWithNoun reads past: the
// subject's place, nullopt where no such noun stands there.
std::optional<long> NounSubjectBefore(long verb) {
  const long subject = BeforeVerbGroup(verb);
  if (subject == 0 || (!ClassAt(subject, host::PART_SUBS) && !ClassAt(subject, host::PART_SUBSADJ)))
    return std::nullopt;
  if (!OpeningOfPhrase(subject) && ComplementedNoun(subject) == 0) return std::nullopt;
  return subject;
}

}  // namespace

bool AgreePredicate() {
  const Frame frame = Classify();
  std::optional<long> before = PossessedNounOfRelative();
  if (!before) before = AntecedentOfRelative(CopulaPlace());
  if (!before) before = NounBeforePlaceholder();
  if (!before) before = NounBeforeAgent();
  if (!before) before = NounOfAQuantifierBefore();
  if (!before) before = NounBeforeNumberLabel();
  if (!before)
    if (const std::optional<int> first = InflectionOfFirstPredicate()) return AgreeInInflection(*first);
  // The copula, or the auxiliary of the periphrastic past or a compound
  // tense before it, which stands after the subject (les postres servides en
  // el sopar van ser); 0 where no copula stands before the cursor.
  long verb = CopulaPlace();
  if (VerbData auxiliary; verb != 0 && ReadVerb(NounAt(verb - 1), auxiliary) &&
                          host::InList(auxiliary.infinitive, kAuxiliaries))
    --verb;
  // The predicate of a second verb after i whose subject the Spanish left
  // out is that subject's (els diners són aquí i són meus, els diners eren a
  // la caixa i van ser robats).
  // So where the Catalan noun has another gender than the Spanish one,
  // which the noun's agreement tells (la web no funciona y está caída: el
  // web no funciona i està caigut).
  if (!before && verb != 0)
    if (const std::optional<long> first = VerbOfSubjectLeftOut(verb)) {
      if (const std::optional<SubjectOfAnotherNumber> subject = SubjectBeforeVerb(*first)) before = subject->place;
      if (!before) before = NounSubjectBefore(*first);
    }
  // So is the predicate of a copula whose subject, of another number in
  // Catalan, stands before a complement the frame does not pass (els diners
  // recaptats en la campanya són suficients, les postres d'avui són bones).
  if (!before && verb != 0)
    if (const std::optional<SubjectOfAnotherNumber> subject = SubjectBeforeVerb(verb)) before = subject->place;
  // So is that of a copula right after a noun with de elided onto it, the
  // complement of the noun before, which the frame does not pass either
  // (el sopar d'amics va ser llarg): the noun's agreement tells which of the
  // two the predicate is.
  if (!before && verb < 0 && !host::LineEndAfter(verb - 1) &&
      ElidedAt(verb - 1, 'd') && ComplementedNoun(verb - 1) != 0)
    before = verb - 1;
  return AgreeWithNoun(before.value_or(frame.Text(Governor(frame, true))));
}

namespace {

// The verbs whose subject is the thing they tell of, its coming, being left
// or lacking, and the copula: the antecedent of que right before them is
// their subject, not their object (el dinero que nos falta: els diners que
// ens falten; el dinero que nos queda: els diners que ens queden), where
// that of another verb may be its object (el dinero que gana: els diners
// que guanya), and so is a noun right after them (es el dinero: són els
// diners; llega el dinero: arriben els diners; gana el dinero: guanya).
constexpr std::string_view kVerbsOfTheirSubject[] = {"arribar", "bastar", "faltar", "quedar",
                                                     "ser",     "sobrar", "venir",  "ésser"};
static_assert(std::ranges::is_sorted(kVerbsOfTheirSubject));

// The demonstratives and the strong pronouns of one thing or one person
// that stand as a subject before a verb.
constexpr std::string_view kPronounsOfOne[] = {"aquell", "aquella", "aquest", "aquesta", "ell", "ella"};
static_assert(std::ranges::is_sorted(kPronounsOfOne));

// The demonstratives of kPronounsOfOne, each with its plural.
constexpr std::pair<std::string_view, std::string_view> kDemonstrativesInPlural[] = {
    {"aquell", "aquells"}, {"aquella", "aquelles"}, {"aquest", "aquests"}, {"aquesta", "aquestes"}};
static_assert(std::ranges::is_sorted(kDemonstrativesInPlural));

// The verb at the cursor, of kVerbsOfTheirSubject, follows que, past weak
// pronouns and the negation, right after a noun of another Catalan number
// opened by an article or a determiner: that noun, its subject.
std::optional<SubjectOfAnotherNumber> AntecedentOfSubjectRelative(std::string_view infinitive) {
  if (!host::InList(infinitive, kVerbsOfTheirSubject)) return std::nullopt;
  long pos = -1;
  while (pos > -4 && NounInList(pos, kPronounsBeforeTheVerb)) --pos;
  if (NounIs(pos, kNegation)) --pos;
  if (!NounIs(pos, "que") || host::LineEndBetween(pos - 1, 0)) return std::nullopt;
  if (!OpeningOfPhrase(pos - 1)) return std::nullopt;
  return NounOfAnotherNumber(pos - 1);
}

// The verb at the cursor, past the words BeforeVerbGroup passes, follows a
// relative clause with a finite verb of its own (AntecedentOfRelativeBefore),
// whose antecedent, a noun of another Catalan number opened by an article or
// a determiner, is no complement of a preposition nor the object of a verb
// before it: that noun is the subject of the verb (els diners que guanyem no
// ens arriba: arriben); nullopt otherwise, and where que stands right before
// the verb, which may be its object (els diners que guanya).
std::optional<SubjectOfAnotherNumber> SubjectBeforeRelative() {
  const long group = BeforeVerbGroup(0);
  if (group == 0 || NounIs(group, "que")) return std::nullopt;
  // The cheap test first: a que among the words the clause may hold.
  bool relative = false;
  for (long pos = group - 1; pos > group - kRelativeReach && !relative; --pos) relative = NounIs(pos, "que");
  if (!relative) return std::nullopt;
  const std::optional<long> noun = AntecedentOfRelativeBefore(group + 1);
  if (!noun || AfterAPreposition(*noun)) return std::nullopt;
  const std::optional<long> opening = OpeningOfPhrase(*noun);
  if (!opening) return std::nullopt;
  if (VerbData before; !host::LineEndAfter(*opening - 1) && ReadVerb(NounAt(*opening - 1), before)) return std::nullopt;
  return NounOfAnotherNumber(*noun);
}

// The word `word`, `at` places from the cursor, which reads as no verb form,
// follows a weak pronoun and spells a finite form of a verb of
// kVerbsOfTheirSubject too (FiniteVerbAt).
bool FormOfTheirSubjectAfterPronoun(long at, const std::string& word, VerbData& verb) {
  if (host::LineEndAfter(at - 1) || !NounInList(at - 1, kPronounsBeforeTheVerb)) return false;
  zungen::ByRef cell;
  cell.a({"", 0, 0, 0, ""});
  if (!zuntrad::TrEsVbVal(word, cell)) return false;
  const auto [person, model, part, type, infinitive] = cell.Unpack<5>();
  VerbData read{std::string(person.TextOr()), model.IntOr(0), part.IntOr(0), type.IntOr(0),
                std::string(infinitive.TextOr())};
  if (!host::InList(read.infinitive, kVerbsOfTheirSubject) || !IsFiniteReading(read)) return false;
  verb = std::move(read);
  return true;
}

// The word `word`, `at` places from the cursor, as a finite verb form;
// after a weak pronoun also a form of a verb of kVerbsOfTheirSubject that
// the translation took for the noun it spells too (que ens falta, que li
// sobra, em falta els diners: faltar, sobrar).
bool FiniteVerbAt(long at, const std::string& word, VerbData& verb) {
  if (ReadVerb(word, verb)) return IsFiniteReading(verb);
  return FormOfTheirSubjectAfterPronoun(at, word, verb);
}

// The word at the cursor as FiniteVerbAt reads it.
bool FiniteVerbAtCursor(VerbData& verb) { return FiniteVerbAt(0, zungl.paldic(0), verb); }

// The digit of the person in the person code of a finite verb form (PRI3,
// PRI3%): 0 for a code without one.
char PersonDigit(std::string_view person) {
  const std::size_t at = person.find_last_of("123456");
  return at == std::string_view::npos ? '0' : person[at];
}

// The person code the finite verb form of the third person read as `read`
// takes in the number `plural` (PRI6 for PRI3), read as the present where
// the forms read the command of tu it also spells (arriba); "" where it has
// that number already, or is of no third person.
std::string PersonInNumber(std::string_view read, bool plural) {
  std::string person = host::UCase(read);
  if (person.starts_with(host::VB_IMP)) {
    if (PersonDigit(person) != '2') return {};
    person = "PRI3";
  }
  const char digit = PersonDigit(person);
  if ((digit != '3' && digit != '6') || (digit == '6') == plural) return {};
  person[person.find_last_of(digit)] = plural ? '6' : '3';
  return person;
}

// The finite verb form at the cursor, of the third person, has a subject
// whose Catalan noun has one number, another than the Spanish noun it
// translates (SubjectBeforeVerb), before it or before a first
// verb of the same subject (VerbOfSubjectLeftOut), and the first pass wrote
// the verb in the Spanish number: the person code the verb takes in the
// noun's number (PRI6 for PRI3); "" otherwise.  `read` is the verb reading
// the cursor word already has, or nullptr.
std::string PersonOfSubject(const VerbData* read) {
  VerbData verb;
  if (read != nullptr) {
    // The reading FiniteVerbAt would take first.
    if (!IsFiniteReading(*read)) return {};
    verb = *read;
  } else if (!FiniteVerbAtCursor(verb)) {
    return {};
  }
  // Of the third person in one number or the other, before the subject is
  // looked for (PersonInNumber reads the command of tu as the present).
  if (PersonInNumber(verb.person, false).empty() && PersonInNumber(verb.person, true).empty()) return {};
  std::optional<SubjectOfAnotherNumber> subject = SubjectBeforeVerb(0);
  if (!subject)
    if (const std::optional<long> first = VerbOfSubjectLeftOut(0)) subject = SubjectBeforeVerb(*first);
  if (!subject) subject = AntecedentOfSubjectRelative(verb.infinitive);
  if (!subject) subject = SubjectBeforeRelative();
  if (!subject) return {};
  return PersonInNumber(verb.person, subject->plural);
}

}  // namespace

bool VerbAfterSubjectOfAnotherNumber(const VerbData* read) { return !PersonOfSubject(read).empty(); }

bool MayBeVerbOfSubject(bool read) {
  return read || (!host::LineEndAfter(-1) && NounInList(-1, kPronounsBeforeTheVerb));
}

void AgreeVerbBeforeItsSubject() {
  // The words before the noun first, an article and a verb of its subject:
  // most nouns stand after no such verb, and reading the noun's number in
  // both languages costs more.
  const std::optional<long> opening = OpeningOfPhrase(0);
  if (!opening || host::LineEndAfter(*opening - 1)) return;
  long finite = *opening - 1;
  VerbData verb;
  if (const std::string word = NounAt(finite);
      !ReadVerb(word, verb) && !FormOfTheirSubjectAfterPronoun(finite, word, verb))
    return;
  if (!host::InList(verb.infinitive, kVerbsOfTheirSubject)) return;
  // Few nouns have another number in Catalan.
  const std::optional<SubjectOfAnotherNumber> subject = NounOfAnotherNumber(0);
  if (!subject) return;
  // The infinitive of the periphrastic past or the participle of a compound
  // tense: their auxiliary takes the number (va arribar els diners: van).
  if (const std::string read = host::UCase(verb.person);
      read.starts_with(host::VB_INF) || read.starts_with(host::VB_PRT)) {
    if (host::LineEndAfter(finite - 1)) return;
    --finite;
    if (!ReadVerb(NounAt(finite), verb) || !host::InList(verb.infinitive, kAuxiliaries)) return;
  }
  if (!IsFiniteReading(verb)) return;
  // A pronoun of one before the verb is its subject, which the noun after
  // it names; a demonstrative before the copula points to that noun and
  // takes its plural with the copula (este es el dinero: aquests són els
  // diners), where any other pronoun keeps the verb (ell és els diners).
  const bool pronoun = !host::LineEndAfter(finite - 1) && NounInList(finite - 1, kPronounsOfOne);
  const std::string_view* plural_demonstrative = nullptr;
  if (pronoun) {
    const auto row = std::ranges::lower_bound(kDemonstrativesInPlural, NounAt(finite - 1), {},
                                              &std::pair<std::string_view, std::string_view>::first);
    if (row == std::end(kDemonstrativesInPlural) || row->first != NounAt(finite - 1) ||
        (verb.infinitive != "ser" && verb.infinitive != "ésser"))
      return;
    plural_demonstrative = &row->second;
  }
  if (plural_demonstrative != nullptr && !subject->plural) return;
  const std::string person = PersonInNumber(verb.person, subject->plural);
  if (person.empty()) return;
  const std::string form = AccentByTheOptions(zuntrad::TrDamePersVb(verb.infinitive, person));
  if (form.empty()) return;
  if (plural_demonstrative != nullptr)
    Tr2Modif(finite, 2, std::string(*plural_demonstrative) + " " + form);
  else
    Tr2Modif(finite, 1, form);
}

bool PredicateOfObjectRelative() { return AntecedentOfObjectRelative().has_value(); }

bool AgreeWithObjectAntecedent() {
  const std::optional<long> antecedent = AntecedentOfObjectRelative();
  return antecedent && AgreeWithNoun(*antecedent);
}

bool AgreeVerbWithSubject(const VerbData* read) {
  const std::string person = PersonOfSubject(read);
  if (person.empty()) return false;
  VerbData verb;
  if (read != nullptr)
    verb = *read;
  else
    FiniteVerbAtCursor(verb);
  return WriteForm(zuntrad::TrDamePersVb(verb.infinitive, person));
}

namespace {

// The participle at the cursor follows i and another participle, or an
// adjective the forms hold it as, on one line, whose Spanish word ends as
// its own: the two are of one noun (la
// seva comanda ha estat preparada i enviada), the inflection the first
// agreed in; nullopt otherwise.
std::optional<int> InflectionOfParticipleBefore() {
  constexpr int kAdjectives[] = {host::PART_ADJ, host::PART_SUBSADJ};
  VerbData participle;
  if (!NounIs(-1, "i") || host::LineEndAfter(-1) || host::LineEndAfter(-2) ||
      !ReadParticiple(zungl.paldic(0), participle) ||
      (!ReadParticiple(NounAt(-2), participle) && !FormHeldAs(NounAt(-2), kAdjectives)))
    return std::nullopt;
  return InflectionOfAlike(-2);
}

}  // namespace

bool SecondParticiple() { return InflectionOfParticipleBefore().has_value(); }

bool AgreeWithFirstParticiple() {
  const std::optional<int> first = InflectionOfParticipleBefore();
  return first && AgreeInInflection(*first);
}

namespace {

// The adjective `first` places from the cursor stands right after a copula,
// or after the copula and an adverb, which stands right after a noun, all on
// one line (la tela es suave, la tela es muy suave): that noun's place, the
// subject; nullopt otherwise.
std::optional<long> SubjectOfFirstPredicate(long first) {
  long copula = first - 1;
  if (!host::LineEndAfter(copula) && ClassAt(copula, host::PART_ADV)) --copula;
  VerbData verb;
  if (host::LineEndBetween(copula - 1, first) || !ReadVerb(NounAt(copula), verb) || !IsCopular(verb.infinitive) ||
      !IsFiniteVerb(NounAt(copula)) || !ClassAt(copula - 1, host::PART_SUBS))
    return std::nullopt;
  return copula - 1;
}

}  // namespace

bool AgreeWithFirstAdjective(long first) {
  // The first adjective has agreed with its noun already; one whose form
  // tells no single inflection (alegre, útil) tells nothing.
  // The window of dictionary forms reaches two words back.
  const std::string adjective = first >= -2 ? zungl.paldic(first) : host::LCase(zungen::PalabraEnLista(first));
  const unsigned held = AdjectiveInflections(adjective);
  // One that tells none, the predicate of a copula right after it or after
  // an adverb, leaves the second to agree with the noun before that copula,
  // the subject of both (la tela es suave y fuerte: la tela és suau i forta).
  if (!std::has_single_bit(held))
    if (const std::optional<long> subject = SubjectOfFirstPredicate(first)) return AgreeWithNoun(*subject);
  // So does one right after its noun, the noun of both (una chica alegre y
  // fuerte: una noia alegre i forta; una artista joven y fuerte: una
  // artista jove i forta).
  constexpr int kAdjectives[] = {host::PART_ADJ, host::PART_SUBSADJ};
  if (!std::has_single_bit(held) && (ClassAt(first - 1, host::PART_SUBS) || ClassAt(first - 1, host::PART_SUBSADJ)) &&
      !host::LineEndBetween(first - 1, 0)) {
    if (!HeldInBothGenders(first - 1)) return AgreeWithNoun(first - 1);
    // A noun of both genders has the one its article or determiner tells.
    constexpr int kNouns[] = {host::PART_SUBS, host::PART_SUBSADJ};
    const unsigned narrowed = NarrowedByWordBefore(first - 1, InflectionsHeldAs(NounAt(first - 1), kNouns));
    if (!std::has_single_bit(narrowed) || !OfBothSourceGenders(0)) return false;
    const std::optional<std::string> form = FormHeldAs(zungl.paldic(0), std::countr_zero(narrowed), kAdjectives);
    return form && WriteForm(Predicative(*form));
  }
  if (!std::has_single_bit(held) || OfAnotherSourceGender(0, first) || OfAnotherNumber(0, first)) return false;
  const std::optional<std::string> form = FormHeldAs(zungl.paldic(0), std::countr_zero(held), kAdjectives);
  return form && WriteForm(*form);
}

bool LabelledNounBefore() { return NounLabelledFrom(-1).has_value(); }

bool AgreeWithLabelledNoun() {
  const std::optional<long> noun = NounLabelledFrom(-1);
  // A noun after de is the complement of another noun, whose word the
  // adjective may be (el log de ref %s finalitzat): it is left alone.
  if (!noun || host::InListLowered(zungen::PalabraEnLista(*noun - 1), kOf) ||
      ElidedAt(*noun, 'd'))
    return false;
  return AgreeWithNoun(*noun);
}

// The adjectives with a form of their own before a noun, and the form that
// stands anywhere else: a predicate is never before its noun (el menjar va
// ser molt bo, not bon), nor is an adjective after it (un menjar bo).
struct BeforeNounForm {
  std::string_view before_noun, elsewhere;
};
constexpr BeforeNounForm kBeforeNounForms[] = {{"bon", "bo"}};
static_assert(std::ranges::is_sorted(kBeforeNounForms, {}, &BeforeNounForm::before_noun));

std::string Predicative(const std::string& form) {
  const auto found = std::ranges::lower_bound(kBeforeNounForms, form, {}, &BeforeNounForm::before_noun);
  return found != std::end(kBeforeNounForms) && found->before_noun == form ? std::string(found->elsewhere) : form;
}

// How many nouns back, each the complement of the one after it through de,
// an adjective after them may belong to.
constexpr int kComplementLevels = 3;

// The word `at` places from the cursor is a name written after de (la
// plaça de Catalunya, el barri de la Ribeira), the complement of the noun
// before it.
bool NameAfterDe(long at) {
  if (zuncorr::VerMayuscula(zungen::Palabra(at)) != host::TL_PRIMERAMAYUS || host::LineEndAfter(at - 1)) return false;
  const std::string before = NounAt(at - 1);
  return host::InList(before, kOf) ||
         (host::InList(before, kArticles) && !host::LineEndAfter(at - 2) && NounIs(at - 2, "de"));
}

// The adjective or participle at the cursor translates a Spanish word of
// the gender and number of the Spanish word of the noun `at` places back.
bool OfTheSourceOf(long at, bool participle) {
  return OfTheSourceGenderOf(0, at, participle) && !OfAnotherNumber(0, at, participle);
}

// The adjective or participle at the cursor translates a Spanish word of
// another gender or number than its governor's, `governor` places back, a
// complement through de of another noun: the nearest noun of that chain
// whose Spanish word has the Spanish adjective's gender and number is the
// one it qualifies (las calles del barrio llenas de gente: els carrers del
// barri plens de gent), its place; nullopt when there is none.
// `after_comma`: the governor stands before a comma right before the
// adjective, and is the one it qualifies where the Spanish words agree (las
// calles del centro, llenas de gente: els carrers del centre, plens de
// gent).
std::optional<long> NounBeforeTheComplement(long governor, bool participle, bool after_comma) {
  if (after_comma && OfTheSourceOf(governor, participle)) return governor;
  // A name, of no Spanish gender, governs nothing (las calles de Madrid,
  // llenas de gente: els carrers de Madrid, plens de gent).
  if (!OfAnotherNumber(0, governor, participle) && !OfAnotherSourceGender(0, governor, participle) &&
      (OfOneSourceGender(governor) || !NameAfterDe(governor)))
    return std::nullopt;
  std::optional<long> noun = governor;
  for (int level = 0; level < kComplementLevels; ++level) {
    noun = NounBeforeOf(*noun, kOf);
    if (!noun) return std::nullopt;
    if (OfTheSourceOf(*noun, participle)) return noun;
  }
  return std::nullopt;
}

bool AfterComplementOfNoun() {
  if (host::LineEndAfter(-1) || !ClassAt(-1, host::PART_SUBS)) return false;
  return NounBeforeTheComplement(-1, true, false).has_value();
}

// The inflection a plural adjective takes after two nouns joined by a
// conjunction, each after its article or not, that it qualifies both of:
// the feminine where both are feminine (la llet i la mel calentes), else the
// masculine (el pa i la llet calents).  FLX_NO where the words before are
// not so.
int JoinedNounsInflection(const Frame& f) {
  if (f.shift != 0 || !f.Class(-1, host::PART_SUBS)) return host::FLX_NO;
  const long joint = f.Article(-2) || f.Class(-2, host::PART_DET) ? -3 : -2;
  if (!Coordinates(joint == -2 ? f.dic_m2 : f.lower_m3)) return host::FLX_NO;
  const long first = joint - 1;
  if (!f.Class(first, host::PART_SUBS)) return host::FLX_NO;
  const auto feminine = [](int flexio) {
    return flexio == host::FLX_FSIN || flexio == host::FLX_FPLU || flexio == host::FLX_FPLUALT;
  };
  return feminine(f[-1].flexio) && feminine(f[first].flexio) ? host::FLX_FPLU : host::FLX_MPLU;
}

// A plural adjective after two nouns joined by a conjunction qualifies
// both: the inflection JoinedNounsInflection gives it, written by WriteForm;
// nullopt where the words before are not so, or the Spanish word is no
// plural.
std::optional<bool> AgreeWithJoinedNouns(const Frame& frame) {
  if (!host::LCase(zungen::PalabraOri(0)).ends_with('s')) return std::nullopt;
  const int joined = JoinedNounsInflection(frame);
  if (joined == host::FLX_NO) return std::nullopt;
  const std::string form = zuncorr::VerFlexion(zungl.paldic(0), 0, 0, host::NO, joined, "").npal;
  if (form.empty()) return std::nullopt;
  return WriteForm(Predicative(form));
}

bool AgreeAdjective() {
  const Frame frame = Classify();
  const long in_frame = Governor(frame, CopularBefore());
  const long governor = frame.Text(in_frame);
  // Written with an initial capital inside a sentence it is a name or a
  // surname, which agrees with nothing (Rosa Blanca, not Rosa Blanc).
  if (zuntrad::CapitalInsideSentence()) return false;
  // A plural after two nouns joined by a conjunction qualifies both.
  if (const std::optional<bool> joined = AgreeWithJoinedNouns(frame)) return *joined;
  // A governor without gender and number (a word the dictionary lacks)
  // tells nothing, nor one of another number than the Spanish word, whose
  // ending tells it where it is a participle (el paquete de datos mal
  // formado: format, of paquet).  A Spanish word of another gender than the
  // governor's that is also a verb form was that verb, no adjective of it
  // (Mayús no afecta a: Maj no afecta a, not afecte), and one that is also a
  // noun was that noun (NounToo); one that has the gender of the noun before
  // the governor's de is that noun's (suma de control no soportada: admesa,
  // of suma).
  VerbData participle;
  const bool is_participle = ReadParticiple(zungl.paldic(0), participle);
  // A participle right after vez and before an article is the predicate of
  // the noun after it, whose phrase gives it its inflection (una vez
  // terminada la cena: una vegada acabat el sopar, not of vegada).
  if (governor < 0 && host::EqualIgnoringCase(zungen::PalabraOri(-1), kVez) &&
      !host::LineEndAfter(0) && FormHeldAs(zungl.paldic(1), kArticlesAndDeterminers))
    return false;
  // One of another gender or number than a governor that is the
  // complement of another noun through de may be that noun's; after a
  // comma the noun before it is the governor.
  const bool after_comma = governor == 0 && AdjectiveAfterAComma() &&
                           (ClassAt(-2, host::PART_SUBS) || NameAfterDe(-2));
  // A participle that is also a noun (apagades, of l'apagada) reads as no
  // verb form: the Spanish participle it translates gives its verb.
  VerbData verb;
  const bool noun_participle = (governor < 0 || after_comma) && !is_participle && TranslatesASourceParticiple(0, verb);
  if (governor < 0 || after_comma)
    if (const std::optional<long> noun = NounBeforeTheComplement(
            after_comma ? -2 : governor, is_participle || noun_participle, after_comma)) {
      const int flexio = zuntrad::TrPartVal(NounAt(*noun), 0).flexio;
      if (flexio < host::FLX_MSIN || flexio > host::FLX_FPLUALT) return false;
      const std::string& adjective = zungl.paldic(0);
      std::string form = noun_participle ? "" : zuncorr::VerFlexion(adjective, 0, 0, host::NO, flexio, "").npal;
      if ((form.empty() || form == adjective) && (noun_participle || ReadParticiple(adjective, verb)))
        form = zuncorr::VerFlexionParti(adjective, zungl.paldic(-1), verb.infinitive, flexio, adjective);
      return WriteForm(Predicative(form));
    }
  // A word the first pass read as a noun after a noun of both genders is
  // that noun's adjective, whose forms the noun's do not hold (aquest
  // corrent marí, of esa corriente marina, not marina of la marina).
  if ((zuntrad::TrPartVal(zungl.paldic(0), 0).part & 255) == host::PART_SUBS && AdjectiveAfterNarrowedNoun()) {
    constexpr int kNouns[] = {host::PART_SUBS, host::PART_SUBSADJ};
    const int flexio = std::countr_zero(NarrowedByWordBefore(-1, InflectionsHeldAs(NounAt(-1), kNouns)));
    constexpr int kAdjectives[] = {host::PART_ADJ, host::PART_SUBSADJ};
    const std::optional<std::string> form = FormHeldAs(zungl.paldic(0), flexio, kAdjectives);
    return form && WriteForm(Predicative(*form));
  }
  if (governor == 0 || frame[in_frame].flexio == host::FLX_NO || IsSlashEnding(governor) ||
      OfAnotherNumber(0, governor, is_participle))
    return false;
  // A word after it that translates a Spanish participle is that verb's,
  // no noun it stands before (las cartas del director enviadas: del
  // director enviades, not the noun les enviades, the envoys).
  if (VerbData after; governor > 0 && TranslatesASourceParticiple(governor, after)) return false;
  if (OfAnotherSourceGender(0, governor, is_participle)) {
    if (TranslatesVerbForm(0) || NounToo(zungl.paldic(0))) return false;
    if (governor < 0 && AfterAPreposition(governor)) return false;
    const std::optional<long> before_of = governor < 0 ? NounBeforeOf(governor, kOf) : std::nullopt;
    if (before_of && OfOneSourceGender(*before_of) && !OfAnotherSourceGender(0, *before_of, is_participle))
      return false;
  }
  // A noun of both genders in both languages (atleta, artista), whose
  // elided article or determiner of both genders tells none, has the
  // gender the Spanish adjective shows, which the first pass kept (la
  // atleta catalana: l'atleta catalana, not català).  An article or a
  // determiner of one gender tells it (una web muy buena: un web molt bo).
  constexpr int kNounClasses[] = {host::PART_SUBS, host::PART_SUBSADJ};
  if (governor < 0 && OfOneSourceGender(0) && OfBothSourceGenders(SourcePlaceOfNoun(governor)) &&
      HeldInBothGenders(governor) &&
      !std::has_single_bit(NarrowedByWordBefore(governor, InflectionsHeldAs(NounAt(governor), kNounClasses))))
    return false;
  const std::string& adjective = zungl.paldic(0);
  // It may belong to the noun before its governor's de (el flux de dades
  // intern).
  if (governor < 0 &&
      BelongsToTheNounBefore(AdjectiveInflections(adjective), frame[in_frame].flexio, ComplementedNoun(governor),
                             governor))
    return false;
  // A noun the Catalan forms hold in both genders (corrent) has the one
  // the word before it was written in (aquest corrent fred), whatever row
  // the first pass read the noun by.
  int flexio = frame[in_frame].flexio;
  if (constexpr int kNouns[] = {host::PART_SUBS, host::PART_SUBSADJ}; governor < 0 && HeldInBothGenders(governor)) {
    const unsigned narrowed = NarrowedByWordBefore(governor, InflectionsHeldAs(NounAt(governor), kNouns));
    if (std::has_single_bit(narrowed)) flexio = std::countr_zero(narrowed);
  }
  std::string form = zuncorr::VerFlexion(adjective, 0, 0, host::NO, flexio, "").npal;
  // A participle that also spells a noun (formats, of formar and the noun
  // format) takes the participle's form: les dades estan mal formades.
  if (VerbData verb; (form.empty() || form == adjective) && ReadParticiple(adjective, verb))
    form = zuncorr::VerFlexionParti(adjective, zungl.paldic(-1), verb.infinitive, flexio, adjective);
  // After its noun it takes the form that stands anywhere but before one
  // (una comida buena: un menjar bo, not bon).
  return WriteForm(governor < 0 ? Predicative(form) : form);
}

namespace {

// The Spanish adjective at the cursor has one gender, which the Spanish
// article or determiner two places back shows too, and the Catalan one
// before its noun, of inflection `flexio`, has the other, which the
// translation gave the noun it chose (la corriente eléctrica: el corrent
// elèctric, not elèctrica).
bool ArticleGivenAnotherGender(int flexio) {
  if (!SourceOfAnotherGender(0, flexio) || host::LineEndAfter(-2)) return false;
  return OfTheSourceGenderOf(-2, 0);
}

// The form the queued word, an adjective whose Spanish word is of both
// genders or one whose article the translation gave another gender
// (ArticleGivenAnotherGender), takes right after a noun the Catalan forms
// hold in both genders (corrent), whose article or determiner tells one,
// where the first pass wrote the other; nullopt otherwise.
std::optional<std::string> FormAfterNounOfBothGenders() {
  // The cheapest test first: a Spanish word on the line of the word before.
  if (host::LineEndAfter(-1) || zungen::PalabraOri(0).empty()) return std::nullopt;
  // The Spanish word is no noun, article or determiner by its first class
  // (fuerte, whose first is the adverb; not parte, las), and the word before
  // is a noun (not the letter i of y).
  const int source_class = zuntrad::TrPart(host::LCase(zungen::PalabraOri(0)), 0).part & 255;
  if (source_class == host::PART_SUBS || source_class == host::PART_ART || source_class == host::PART_DET)
    return std::nullopt;
  if (!ClassAt(-1, host::PART_SUBS) && !ClassAt(-1, host::PART_SUBSADJ)) return std::nullopt;
  if (zungen::PalabraOri(-1).empty() || Coordinates(zungl.paldic(-1))) return std::nullopt;
  constexpr int kAdjectives[] = {host::PART_ADJ, host::PART_SUBSADJ};
  const std::string& adjective = zungl.paldic(0);
  if (!FormHeldAs(adjective, kAdjectives) || !HeldInBothGenders(-1)) return std::nullopt;
  constexpr int kNouns[] = {host::PART_SUBS, host::PART_SUBSADJ};
  const unsigned narrowed = NarrowedByWordBefore(-1, InflectionsHeldAs(NounAt(-1), kNouns));
  if (!std::has_single_bit(narrowed)) return std::nullopt;
  if (!OfBothSourceGenders(0) && !ArticleGivenAnotherGender(std::countr_zero(narrowed))) return std::nullopt;
  std::optional<std::string> form = FormHeldAs(adjective, std::countr_zero(narrowed), kAdjectives);
  if (!form || form->empty() || *form == adjective) return std::nullopt;
  return form;
}

}  // namespace

bool AdjectiveAfterNounOfBothGenders() { return FormAfterNounOfBothGenders().has_value(); }

bool AdjectiveAfterNarrowedNoun() {
  if (host::LineEndAfter(-1) || zuntrad::CapitalInsideSentence()) return false;
  if (!ClassAt(-1, host::PART_SUBS) && !ClassAt(-1, host::PART_SUBSADJ)) return false;
  constexpr int kAdjectives[] = {host::PART_ADJ, host::PART_SUBSADJ};
  if (!FormHeldAs(zungl.paldic(0), kAdjectives) || !HeldInBothGenders(-1)) return false;
  constexpr int kNouns[] = {host::PART_SUBS, host::PART_SUBSADJ};
  const unsigned narrowed = NarrowedByWordBefore(-1, InflectionsHeldAs(NounAt(-1), kNouns));
  return std::has_single_bit(narrowed) && SourceOfAnotherGender(-1, std::countr_zero(narrowed));
}

bool AgreeWithNounOfBothGenders() {
  const std::optional<std::string> form = FormAfterNounOfBothGenders();
  return form && WriteForm(Predicative(*form));
}

bool AgreeAdjectiveWithJoinedNouns() {
  // The cheapest test first: a conjunction one or two words back.
  if (!Coordinates(zungl.paldic(-2)) && !Coordinates(host::LCase(zungen::Palabra(-3)))) return false;
  if (!host::LCase(zungen::PalabraOri(0)).ends_with('s') || zuntrad::CapitalInsideSentence()) return false;
  return AgreeWithJoinedNouns(Classify()).value_or(false);
}

}  // namespace zuntrad2
