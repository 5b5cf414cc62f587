// The Spanish object pronouns la, las and los before a verb or written onto
// its infinitive took the gender and number of the Catalan noun they stand
// for: where that noun's Spanish is of the other gender or number the
// pronoun turns too (les dades ... no les troba: los datos ... no los
// encuentra; la comanda ... la rebrà: el pedido ... lo recibirá; els diners
// ... els vaig perdre: el dinero ... lo perdí).
#include <algorithm>
#include <array>
#include <cctype>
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
#include "zuncorr/window.h"
#include "zungen/cursor.h"
#include "zuntrad/lookups_class.h"
#include "zuntrad/rule_edits.h"
#include "zuntradi/homograph_readings.h"
#include "zuntradi/rule_context.h"
#include "zuntrad2i/rules.h"

namespace zuntrad2i {
namespace {

using host::zungl;

using zuntrad::TurnedPronoun;

// Each Spanish pronoun, the inflection of the Catalan nouns it stood for,
// and its form for a noun whose Spanish is of the other gender.
constexpr TurnedPronoun kTurnedPronouns[] = {
    {"la", host::FLX_FSIN, "lo"},
    {"las", host::FLX_FPLU, "los"},
    {"lo", host::FLX_MSIN, "la"},
    {"los", host::FLX_MPLU, "las"},
};
static_assert(std::ranges::is_sorted(kTurnedPronouns, {}, &TurnedPronoun::spanish));

// The Catalan object pronouns of a noun, before a verb and written onto it
// (not ho, which is Spanish lo too and stands for no noun, nor a word of a
// set phrase that wrote la: dissabte horabaixa, el sábado por la tarde).
constexpr std::string_view kPronounsBefore[] = {"el", "els", "la", "les"};
constexpr std::string_view kPronounsOnto[] = {"'l", "'ls", "-el", "-els", "-la", "-les", "-lo", "-los"};
static_assert(std::ranges::is_sorted(kPronounsBefore) && std::ranges::is_sorted(kPronounsOnto));

// The word at `at` was translated from a Catalan object pronoun of a noun:
// written before the verb (`onto` false) or onto it.
bool FromObjectPronoun(long at, bool onto) {
  const auto source_at = [](long k) { return host::LCase(zungen::PalabraOri(k - host::lspals.ipa)); };
  const std::string source = source_at(at);
  if (onto) return std::ranges::any_of(kPronounsOnto, [&](std::string_view p) { return source.ends_with(p); });
  // The pronoun elided onto its verb was written before it as a word of its
  // own, which has no source: the verb's tells (l'he vist: lo he visto).  So
  // is the object of a group whose first pronoun is the person's: the
  // group is that pronoun's source (me'l pots dir: me lo puedes decir).
  if (source.empty()) {
    const std::string group = source_at(at - 1);
    return source_at(at + 1).starts_with("l'") || group.ends_with("'l") || group.ends_with("'ls");
  }
  // Spoken Catalan writes the object before hi for the group of li (les hi
  // rento: se las lavo, the object written over hi).
  if (source == "hi") return std::ranges::binary_search(kPronounsBefore, std::string_view(source_at(at - 1)));
  return source.starts_with("l'") || std::ranges::binary_search(kPronounsBefore, std::string_view(source));
}

// How many words back the noun the pronoun stands for is sought.
constexpr long kReferentReach = 12;

// The Spanish prepositions, and their contractions with the article, that
// open a complement (la tapa de la caja, en la nevera): the noun after one
// is seldom what a pronoun further on stands for; and the articles that may
// stand between.
constexpr std::string_view kComplementOpeners[] = {"a",   "al",   "bajo", "con",   "contra", "de",
                                                   "del", "en",   "entre", "para", "por",    "sin",
                                                   "sobre"};
constexpr std::string_view kArticles[] = {"el", "la", "las", "los", "un", "una", "unas", "unos"};
static_assert(std::ranges::is_sorted(kComplementOpeners) && std::ranges::is_sorted(kArticles));

constexpr std::string_view kElidedArticle = "l'";
// The Spanish object pronouns of a masculine or unknown person or thing,
// which no article spells.
constexpr std::string_view kMasculinePronouns[] = {"le", "lo"};
static_assert(std::ranges::is_sorted(kMasculinePronouns));
// The length of the longest of those pronouns and the turned ones.
constexpr std::size_t kLongestPronoun = std::max(
    std::ranges::max(kTurnedPronouns, {}, [](const TurnedPronoun& p) { return p.spanish.size(); }).spanish.size(),
    std::ranges::max(kMasculinePronouns, {}, [](std::string_view p) { return p.size(); }).size());

// The Catalan nouns of a while, which after an indefinite or a word of
// length say how long something is done (deixeu-la refredar una estona
// abans de servir-la: servirla, not servirlo after un rato; bateu la crema
// una bona estona i deixeu-la reposar; no la deixeu massa estona ... girar-la:
// girarla), and those words, quantities among them.  Spent, the while is the
// object (vam passar una estona que recordarem).
constexpr std::string_view kWhiles[] = {"estona", "estones"};
constexpr std::string_view kLengthWords[] = {"altra", "bona", "gaire", "llarga", "massa", "molta",
                                             "poca",  "quanta", "tanta", "tota", "una",   "unes"};
constexpr std::string_view kSpending = "passar";
static_assert(std::ranges::is_sorted(kWhiles) && std::ranges::is_sorted(kLengthWords));

// The noun at `at`, whose Catalan source is `source` (its elided article
// gone), says how long: a while after one or two such words, no form of
// passar before them.
bool SaysHowLong(long at, const std::string& source) {
  if (!std::ranges::binary_search(kWhiles, std::string_view(source))) return false;
  const auto source_at = [](long k) { return host::LCase(zungen::PalabraOri(k - host::lspals.ipa)); };
  // The article elided onto the noun is a Spanish word of its own, with no
  // source (tota l'estona: todo el rato).
  long k = source_at(at - 1).empty() ? at - 2 : at - 1;
  int words = 0;
  for (; words < 2 && std::ranges::binary_search(kLengthWords, std::string_view(source_at(k))); ++words) --k;
  return words > 0 && zuntradi::CatalanVerb(source_at(k)).infinitive != kSpending;
}

std::string SpanishAt(long at) {
  return host::LCase(zungen::PalabraEnLista(at - host::lspals.ipa));
}

// The Catalan determiners of a definite noun phrase, which may be what a
// pronoun further on stands for past a relative que after its noun (la
// comanda que vau fer, la rebreu: el pedido ... lo recibiréis).
constexpr std::string_view kDefiniteDeterminers[] = {
    "aquell", "aquella", "aquelles", "aquells", "aquest", "aquesta", "aquestes", "aquests", "el",
    "els",    "la",      "les",      "meua",    "meues",  "meva",    "meves",    "nostra", "nostres",
    "seua",   "seues",   "seva",     "seves",   "teua",   "teues",   "teva",     "teves",  "vostra",
    "vostres"};
static_assert(std::ranges::is_sorted(kDefiniteDeterminers));

// The noun at `at`, whose Catalan source is `written` (its elided article
// kept), has que after it and no definite determiner: the clause of que
// tells what it is of (tinc por que no la deixen entrar: tengo miedo que no
// la dejen, not lo), and the pronoun in it stands for another.
bool QueAfterBareNoun(long at, const std::string& written) {
  const auto source_at = [](long k) { return host::LCase(zungen::PalabraOri(k - host::lspals.ipa)); };
  if (source_at(at + 1) != "que" || written.starts_with(kElidedArticle)) return false;
  return !std::ranges::binary_search(kDefiniteDeterminers, std::string_view(source_at(at - 1)));
}

bool AComplement(long at) {
  const auto opener = [](const std::string& w) { return std::ranges::binary_search(kComplementOpeners, w); };
  if (opener(SpanishAt(at - 1))) return true;
  return std::ranges::binary_search(kArticles, SpanishAt(at - 1)) && opener(SpanishAt(at - 2));
}

// The words that join nouns into a list.
constexpr std::string_view kListJoiners[] = {",", "i", "o"};
static_assert(std::ranges::is_sorted(kListJoiners));

// The Catalan word at `at` is a noun, after its article or not.
bool CatalanNounAt(long at) {
  std::string source = host::LCase(zungen::PalabraOri(at - host::lspals.ipa));
  if (source.starts_with(kElidedArticle)) source.erase(0, kElidedArticle.size());
  return zuntrad::LowClass(zuntrad::TrPart(source, 0)) == host::PART_SUBS;
}

// The place of the noun of a list next to the noun at `at`, past a joiner
// and the article before either noun, after it (`step` 1) or before it
// (-1); 0 where none stands there.
long NextInList(long at, long step) {
  const auto source_at = [](long k) { return host::LCase(zungen::PalabraOri(k - host::lspals.ipa)); };
  const auto article = [](const std::string& w) {
    return w.size() <= 3 && std::ranges::binary_search(kDefiniteDeterminers, w);  // el, els, la, les
  };
  long k = at + step;
  if (step < 0 && article(source_at(k))) k += step;  // les dades i [les] xifres
  if (!std::ranges::binary_search(kListJoiners, source_at(k)) || host::LineEndAfter(std::min(k, at) - host::lspals.ipa))
    return 0;
  k += step;
  if (step > 0 && article(source_at(k))) k += step;  // tomàquets i [les] cebes
  return CatalanNounAt(k) ? k : 0;
}

// The Spanish noun at `at` is feminine.
bool FeminineAt(long at) {
  const int flexio = zuntrad::TrPartVal(SpanishAt(at), 0).flexio;
  return flexio == host::FLX_FSIN || flexio == host::FLX_FPLU || flexio == host::FLX_FPLUALT;
}

// The Catalan noun at `at`, after its article or not, is feminine.
bool CatalanFeminineAt(long at) {
  std::string source = host::LCase(zungen::PalabraOri(at - host::lspals.ipa));
  if (source.starts_with(kElidedArticle)) source.erase(0, kElidedArticle.size());
  const int flexio = zuntrad::TrPart(source, 0).flexio;
  return flexio == host::FLX_FSIN || flexio == host::FLX_FPLU || flexio == host::FLX_FPLUALT;
}

// The noun at `at` is one of a list of nouns joined by commas, i or o (the
// article before each or not): the pronoun stands for the whole list, which
// is feminine in Spanish only where every noun of it is (tomàquets, enciams
// i cebes ... regar-los: regarlos, tomates masculine; enciams i cebes ...
// renta'ls: lávalas).  A feminine pronoun after a list of both genders,
// which Catalan names with els, stands for its feminine nouns only (les
// albergínies, els pebrots i les cebes ... deixeu-les refredar: dejadlas).
// `in_list` tells whether it is one, the answer whether the nouns the
// pronoun stands for are feminine.
bool FeminineList(long at, bool& in_list, bool feminine_pronoun) {
  bool feminine = FeminineAt(at);
  in_list = false;
  for (const long step : {-1L, 1L}) {
    for (long k = at, next = NextInList(k, step); next != 0; k = next, next = NextInList(k, step)) {
      in_list = true;
      if (feminine_pronoun && !CatalanFeminineAt(next)) continue;
      feminine = feminine && FeminineAt(next);
    }
  }
  return feminine;
}

// The Spanish object pronoun of a noun of each inflection.
struct InflectionPronoun {
  int flexio;
  std::string_view spanish;
};
constexpr InflectionPronoun kInflectionPronouns[] = {
    {host::FLX_MSIN, "lo"}, {host::FLX_FSIN, "la"}, {host::FLX_MPLU, "los"}, {host::FLX_FPLU, "las"}};

// The stops after which a pronoun that opens its sentence, past this many
// words at most (me, no, ja no), stands for a noun of the sentence before
// (aquestes sabates són noves. Me les vaig comprar: me los compré).
constexpr std::string_view kStops[] = {"!", ".", "?"};
static_assert(std::ranges::is_sorted(kStops));
constexpr long kOpeningWords = 2;

// The Catalan object pronouns before a verb, with the inflection of the
// nouns they stand for.
struct CatalanPronoun {
  std::string_view catalan;
  int flexio;
};
constexpr CatalanPronoun kCatalanPronouns[] = {
    {"el", host::FLX_MSIN}, {"els", host::FLX_MPLU}, {"la", host::FLX_FSIN}, {"les", host::FLX_FPLU}};
static_assert(std::ranges::is_sorted(kCatalanPronouns, {}, &CatalanPronoun::catalan));

// The word at `at` is a Spanish object pronoun before its verb, translated
// from a Catalan one of the inflection `flexio`: what the pronoun at the
// cursor is to be, "" where the earlier one kept its form; nullopt for any
// other word.
std::optional<std::string_view> EarlierPronoun(long at, int flexio) {
  const std::string source = host::LCase(zungen::PalabraOri(at - host::lspals.ipa));
  const auto row = std::ranges::lower_bound(kCatalanPronouns, std::string_view(source), {}, &CatalanPronoun::catalan);
  if (row == std::end(kCatalanPronouns) || row->catalan != source || row->flexio != flexio) return std::nullopt;
  const std::string spanish = SpanishAt(at);
  const auto turned = std::ranges::lower_bound(kTurnedPronouns, std::string_view(spanish), {}, &TurnedPronoun::spanish);
  if (turned == std::end(kTurnedPronouns) || turned->spanish != spanish) return std::nullopt;
  // Before its verb, not the article of a noun (el senyal: la señal).
  const zuntradi::VerbReading verb = zuntradi::SpanishVerb(SpanishAt(at + 1));
  const int part = zuntrad::LowClass(zuntrad::TrPartVal(SpanishAt(at + 1), 0));
  if (!verb.verb || part == host::PART_SUBS || part == host::PART_SUBSADJ) return std::nullopt;
  return turned->flexio == flexio ? std::string_view() : turned->spanish;
}

// The Spanish words that may stand between a subject and the object
// pronoun before its verb (la guineu no la va veure; el gat ja la mira).
constexpr std::string_view kBetweenSubjectAndPronoun[] = {"no", "nunca", "siempre", "también", "ya"};
static_assert(std::ranges::is_sorted(kBetweenSubjectAndPronoun));

// The noun at `at`, of the Spanish class `part`, is the subject of the
// finite verb after the pronoun at `from`, of which the pronoun is the
// object, and so no noun the pronoun stands for (la guineu la va veure: el
// zorro la vio, not lo vio): a person or an animal, which does what the
// verb says (a thing before the pronoun is its object set first: la
// comanda la rebrà demà: el pedido lo recibirá), only the words of
// kBetweenSubjectAndPronoun between them, the verb of the third person in
// the noun's number, and no finite verb before the noun's phrase, which
// would make the noun its own (quan van arribar les dades les vaig llegir).
bool SubjectOfThePronounsVerb(long at, long from, int part, int flexio) {
  if ((part & host::PART_SUBSPERS) != host::PART_SUBSPERS) return false;
  for (long k = at + 1; k < from; ++k)
    if (!std::ranges::binary_search(kBetweenSubjectAndPronoun, std::string_view(SpanishAt(k)))) return false;
  const zuntradi::VerbReading verb = zuntradi::SpanishVerb(SpanishAt(from + 1));
  if (!verb.verb || host::IsNonFinitePerson(verb.persona)) return false;
  const bool plural = flexio == host::FLX_MPLU || flexio == host::FLX_FPLU;
  if (!verb.persona.ends_with(plural ? '6' : '3')) return false;
  const long before = std::ranges::binary_search(kArticles, SpanishAt(at - 1)) ? at - 2 : at - 1;
  const zuntradi::VerbReading earlier = zuntradi::SpanishVerb(SpanishAt(before));
  return !earlier.verb || host::IsNonFinitePerson(earlier.persona);
}

// The Spanish pronoun for the nearest Catalan noun of the inflection
// `flexio` before the word at `from`, in its sentence and line and past the
// complements, or in the sentence before for a pronoun that opens its own,
// where its Spanish is of the other gender or number (les dades: los
// datos; els diners: el dinero, els vaig perdre: lo perdí); "" where it is
// of the same or no such noun stands there.
std::string_view ReferentTurns(long from, int flexio) {
  const auto& words = std::as_const(host::lspals.colTx);
  bool sentence_before = false;
  for (long at = from - 1; at >= 0 && at > from - 1 - kReferentReach; --at) {
    if (host::LineEndAfter(at - host::lspals.ipa)) return "";  // the line before
    const zunfr::infopal& record = words[static_cast<std::size_t>(at)];
    const std::string word = host::LCase(record.paltext);
    if (std::ranges::binary_search(zuntrad::kSentenceEnds, std::string_view(word))) {
      const bool stop = std::ranges::binary_search(kStops, std::string_view(word));
      if (sentence_before || from - 1 - at > kOpeningWords || !stop) return "";
      sentence_before = true;
      continue;
    }
    // An object pronoun of the same Catalan form before its verb earlier
    // on stands for the same noun, and has turned for it or not (el costum
    // ... el vam aprendre i el mantenim: la aprendimos y la mantenemos).
    if (const std::optional<std::string_view> earlier = EarlierPronoun(at, flexio)) return *earlier;
    // A noun after its elided article keeps the article in its source
    // (l'olor), which Spanish writes as a word of its own (el olor).
    std::string source = host::LCase(record.palori);
    if (source.starts_with(kElidedArticle)) {
      // An elided l' that Spanish wrote as the pronoun lo or le was no
      // article: the word after it is its verb, whatever noun it spells
      // (tothom l'escolta i tothom l'estima: lo escucha ... lo quiere).
      if (std::ranges::binary_search(kMasculinePronouns, SpanishAt(at - 1))) continue;
      source.erase(0, kElidedArticle.size());
    }
    const zuntrad::PartFlexio spanish = zuntrad::TrPartVal(word, 0);
    if (zuntrad::LowClass(spanish) == host::PART_NOMPR) return "";  // a name: a person, most likely
    if (zuntrad::LowClass(spanish) != host::PART_SUBS) continue;
    // A participle after haber is the verb of a compound tense, whatever noun
    // it spells (el compte ha estat bloquejat ... desbloquejar-lo: ha estado,
    // not the noun estado; desbloquearla, of la cuenta).
    if (zuntradi::SpanishVerb(SpanishAt(at - 1)).infinitive == "haber") continue;
    zuntrad::PartFlexio catalan = zuntrad::TrPart(source, 0);
    // A Catalan word of another class too that Spanish wrote as a noun after
    // its article is that noun, of the noun's inflection (el sopar. L'havia
    // preparat: la cena. La había preparado).
    if (zuntrad::LowClass(catalan) != host::PART_SUBS) {
      const std::optional<int> noun = zuntradi::NounInflection(source);
      if (!noun || !std::ranges::binary_search(kArticles, SpanishAt(at - 1))) continue;
      catalan.flexio = *noun;
    }
    if (AComplement(at) || SaysHowLong(at, source) || QueAfterBareNoun(at, host::LCase(record.palori))) continue;
    // The pronoun agrees in Catalan with what it stands for: a noun of
    // another gender or number is another (les dades ... el programa no les
    // troba).
    if (catalan.flexio != flexio) continue;
    if (SubjectOfThePronounsVerb(at, from, spanish.part, flexio)) return "";
    if (flexio == host::FLX_MPLU || flexio == host::FLX_FPLU) {
      bool in_list = false;
      const bool feminine = FeminineList(at, in_list, flexio == host::FLX_FPLU);
      if (in_list) {
        if (feminine == (flexio == host::FLX_FPLU)) return "";
        return feminine ? "las" : "los";
      }
    }
    if (spanish.flexio == flexio) return "";
    const auto row = std::ranges::find(kInflectionPronouns, spanish.flexio, &InflectionPronoun::flexio);
    return row == std::end(kInflectionPronouns) ? "" : row->spanish;
  }
  return "";
}

// The Spanish verb form at the cursor reads as no noun or adjective
// (encuentra, recibirá; not casa), or its Catalan source does not (noto,
// which Spanish also spells an adjective of old): la before it is its
// pronoun.  A participle takes no pronoun before it: la there is the
// article of a participle said of a person, which keeps the gender the
// Catalan gave it (la guineu es va fer l'ofesa: el zorro se hizo la
// ofendida).
bool OnlyAVerb() {
  const auto nominal = [](int part) {
    return part == host::PART_SUBS || part == host::PART_ADJ || part == host::PART_SUBSADJ;
  };
  if (zuntradi::SpanishVerb(host::LCase(zungl.paldic(0))).persona.starts_with(host::VB_PRT)) return false;
  if (!nominal(zuntrad::LowClass(zuntrad::TrPartVal(host::LCase(zungl.paldic(0)), 0)))) return true;
  const std::string source = host::LCase(zungen::PalabraOri(0));
  return zuntradi::CatalanVerb(source).verb && !nominal(zuntradi::CatalanClass(source) & 255);
}

// The Spanish infinitive endings a pronoun is written onto (guardarlas).
constexpr std::string_view kInfinitiveEndings[] = {"ar", "er", "ir"};

// The Spanish pronouns of the person that stand before the object's, written
// onto the verb with it (dártelo, dámelo, dándoselo).
constexpr std::string_view kPersonPronounsOnto[] = {"me", "nos", "os", "se", "te"};
static_assert(std::ranges::is_sorted(kPersonPronounsOnto));

// `lower` is a Spanish infinitive, imperative or gerund with the pronoun
// `pronoun` written onto it, alone or after a pronoun of the person, `stem`
// the form before it.
bool BearsPronoun(const std::string& lower, std::string_view stem, std::string_view pronoun) {
  if (std::ranges::any_of(kInfinitiveEndings, [&](std::string_view e) { return stem.ends_with(e); }))
    return zuntradi::SpanishVerb(std::string(stem)).persona == host::VB_INF;
  const zuntradi::SpanishVerbForm form = zuntradi::SpanishVerbAndPronouns(lower);
  if (!form.pronouns.ends_with(pronoun)) return false;
  const std::string_view person = std::string_view(form.pronouns).substr(0, form.pronouns.size() - pronoun.size());
  if (!person.empty() && !std::ranges::binary_search(kPersonPronounsOnto, person)) return false;
  const std::string& persona = form.verb.persona;
  return persona.starts_with(host::VB_IMP) || persona.starts_with(host::VB_GER) ||
         (!person.empty() && persona == host::VB_INF);
}

// The Spanish forms of otro, which with no noun after them stand for one
// named before, their inflection and their form of the other gender.
constexpr TurnedPronoun kOthers[] = {
    {"otra", host::FLX_FSIN, "otro"},
    {"otras", host::FLX_FPLU, "otros"},
    {"otro", host::FLX_MSIN, "otra"},
    {"otros", host::FLX_MPLU, "otras"},
};
static_assert(std::ranges::is_sorted(kOthers, {}, &TurnedPronoun::spanish));

// The Spanish determiners that stand before otro, and their forms of the
// other gender (ninguna otra: ningún otro; las otras: los otros).
struct TurnedDeterminer {
  std::string_view spanish;
  std::string_view turned;
};
constexpr TurnedDeterminer kDeterminersOfOthers[] = {
    {"alguna", "algún"}, {"algunas", "algunos"}, {"algunos", "algunas"}, {"algún", "alguna"}, {"el", "la"},
    {"esa", "ese"},      {"ese", "esa"},         {"esta", "este"},       {"este", "esta"},    {"la", "el"},
    {"las", "los"},      {"los", "las"},         {"ninguna", "ningún"},  {"ningún", "ninguna"}};
static_assert(std::ranges::is_sorted(kDeterminersOfOthers, {}, &TurnedDeterminer::spanish));

// The words after otro that leave it with no noun of its own: the end of a
// clause, and the Catalan conjunctions not yet translated.
constexpr std::string_view kAfterOthers[] = {"i", "o", "que", "y"};
static_assert(std::ranges::is_sorted(kAfterOthers));

// Writes `form`, in the letter case of the word `k` places from the cursor,
// over that word; the cursor ends where it stood.
void TurnWordAt(long k, std::string_view form) {
  zungen::DamePalabra(k);
  zuncorr::ModiPalabra(zuncorr::PonMayuscula(form, zuncorr::VerMayuscula(zungl.paltext(0))), host::MODO_MODIFICAR);
  zungen::DamePalabra(-k);
  zuncorr::CoInfCompl();
}

// The Spanish object pronoun of a feminine person or thing.
constexpr std::string_view kFeminine = "la";

// The form, le or lo, that an earlier pronoun of the sentence before its
// verb took for a Catalan el or elided l', which a later one for such a
// pronoun keeps, a person being named one way all through (tothom l'ajuda i
// tothom l'estima: le ayuda ... le quiere); where `elided`, the later one
// is an elided l', of either gender, which keeps the la of an earlier
// Catalan la too (tothom la coneix i tothom l'estima: la conoce ... la
// quiere).  "" where none stands there.
std::string_view EarlierObjectOfItsSentence(long from, bool elided) {
  const auto& words = std::as_const(host::lspals.colTx);
  for (long at = from - 1; at >= 0 && at > from - 1 - kReferentReach; --at) {
    if (host::LineEndAfter(at - host::lspals.ipa)) return "";
    const std::string word = host::LCase(words[static_cast<std::size_t>(at)].paltext);
    if (std::ranges::binary_search(zuntrad::kSentenceEnds, std::string_view(word))) return "";
    if (elided && word == kFeminine && host::LCase(words[static_cast<std::size_t>(at)].palori) == kFeminine) {
      // Before its verb, not the article of a noun (la casa).
      const std::string next = SpanishAt(at + 1);
      const int part = zuntrad::LowClass(zuntrad::TrPartVal(next, 0));
      if (zuntradi::SpanishVerb(next).verb && part != host::PART_SUBS && part != host::PART_SUBSADJ &&
          part != host::PART_ADJ)
        return kFeminine;
      continue;
    }
    const auto row = std::ranges::lower_bound(kMasculinePronouns, std::string_view(word));
    if (row == std::end(kMasculinePronouns) || *row != word || !FromObjectPronoun(at, false)) continue;
    if (zuntradi::SpanishVerb(SpanishAt(at + 1)).verb) return *row;
  }
  return "";
}

}  // namespace

void Tr2iGeneroOtro() {
  // The cheapest test first: the length of otro's forms.
  const std::size_t length = zungl.paldic(0).size();
  if (length < 4 || length > 5) return;
  const std::string lower = host::LCase(zungl.paldic(0));
  const TurnedPronoun* row = zuntrad::FindSorted(kOthers, lower, &TurnedPronoun::spanish);
  if (row == nullptr || host::LineEndAfter(0)) return;
  const std::string next = host::LCase(zungl.paltext(1));
  const bool letters = std::ranges::any_of(next, [](char c) { return std::isalpha(static_cast<unsigned char>(c)); });
  if (letters && !std::ranges::binary_search(kAfterOthers, std::string_view(next))) return;
  const std::string_view turned = ReferentTurns(host::lspals.ipa, row->flexio);
  if (turned.empty()) return;
  zuncorr::ModiPalabra(zuncorr::PonMayuscula(row->turned, zuncorr::VerMayuscula(zungl.paltext(0))),
                       host::MODO_MODIFICAR);
  zungen::DamePalabra(0);
  zuncorr::CoInfCompl();
  const auto determiner = std::ranges::lower_bound(kDeterminersOfOthers, host::LCase(zungl.paldic(-1)), {},
                                                   &TurnedDeterminer::spanish);
  if (determiner != std::end(kDeterminersOfOthers) && determiner->spanish == host::LCase(zungl.paldic(-1)) &&
      !host::LineEndAfter(-1))
    TurnWordAt(-1, determiner->turned);
}

void Tr2iGeneroPronombre(bool verb) {
  // Before the verb: the pronoun is the word before it; after a preposition
  // it is an article and the word a noun or an adverb (a la tarda: por la
  // tarde, not por lo tarde after la calor).
  // The word before in small letters, as long as an object pronoun at most
  // (no other is sought below).
  std::array<char, kLongestPronoun> room;
  const std::string_view before = host::LoweredShort(zungl.paldic(-1), room);
  const TurnedPronoun* row =
      verb && !std::ranges::binary_search(kComplementOpeners, SpanishAt(host::lspals.ipa - 2))
          ? zuntrad::FindSorted(kTurnedPronouns, before, &TurnedPronoun::spanish)
          : nullptr;
  if (const std::string_view turned = row != nullptr && !host::LineEndAfter(-1) && OnlyAVerb() &&
                                              FromObjectPronoun(host::lspals.ipa - 1, false)
                                          ? ReferentTurns(host::lspals.ipa - 1, row->flexio)
                                          : "";
      !turned.empty()) {
    zungen::DamePalabra(-1);  // onto the pronoun
    zuncorr::ModiPalabra(zuncorr::PonMayuscula(turned, zuncorr::VerMayuscula(zungl.paltext(0))),
                         host::MODO_MODIFICAR);
    zungen::DamePalabra(1);
    zuncorr::CoInfCompl();
    return;
  }
  // le or lo before the verb for a Catalan el or elided l' takes the form an
  // earlier one of the sentence took (no article spells le, nor lo before a
  // verb that spells a noun too: la madre lo quiere y lo ayuda).
  if (verb && !host::LineEndAfter(-1) &&
      std::ranges::binary_search(kMasculinePronouns, before) &&
      !std::ranges::binary_search(kComplementOpeners, SpanishAt(host::lspals.ipa - 2)) &&
      FromObjectPronoun(host::lspals.ipa - 1, false)) {
    const bool elided =
        zungen::PalabraOri(-1).empty() && host::LCase(zungen::PalabraOri(0)).starts_with(kElidedArticle);
    const std::string_view earlier = EarlierObjectOfItsSentence(host::lspals.ipa - 1, elided);
    if (!earlier.empty() && earlier != before) {
      TurnWordAt(-1, earlier);
      return;
    }
  }
  // Written onto the infinitive, the imperative or the gerund at the cursor
  // (guardarlas; añadid los tomates y dejadlos cocer; déjalo, dejándolo).
  const std::string word = zungl.paltext(0);
  const std::string lower = host::LCase(word);
  for (const TurnedPronoun& row : kTurnedPronouns) {
    if (lower.size() <= row.spanish.size() + 2 || !lower.ends_with(row.spanish)) continue;
    const std::string_view stem = std::string_view(lower).substr(0, lower.size() - row.spanish.size());
    if (!BearsPronoun(lower, stem, row.spanish)) continue;
    const std::string_view pronoun =
        FromObjectPronoun(host::lspals.ipa, true) ? ReferentTurns(host::lspals.ipa, row.flexio) : "";
    if (pronoun.empty()) return;
    const std::string turned = word.substr(0, stem.size()) +
                               zuncorr::PonMayuscula(pronoun, zuncorr::VerMayuscula(word.substr(stem.size())));
    zuncorr::ModiPalabra(turned, host::MODO_MODIFICAR);
    return;
  }
}

}  // namespace zuntrad2i
