// The rule for the Spanish preposition "en".  Catalan keeps "en" in most
// places but writes "a" before place names, nouns of place, months and
// infinitives (a Barcelona, a la ciutat, al gener, a menjar), "en què" for
// the relative (la casa en què visc) and, in the central variety, the
// article before a year (el 1992).
#include <algorithm>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "host/constants.h"
#include "host/document.h"
#include "host/text.h"
#include "host/vbfunctions.h"
#include "host/zungl.h"
#include "zuncorr/letter_case.h"
#include "zuncorr/verb_analysis.h"
#include "zuncorr/warnings.h"
#include "zuncorr/window.h"
#include "zungen/cursor.h"
#include "zungen/rset.h"
#include "zungen/rule_tables.h"
#include "zungen/warnings.h"
#include "zuntrad/bindings.h"
#include "zuntrad/lists.h"
#include "zuntrad/lookups_class.h"
#include "zuntrad/lookups_forms.h"
#include "zuntrad/lookups_tables.h"
#include "zuntrad/prompt.h"
#include "zuntrad/rule_edits.h"
#include "zuntrad/rules_a_de.h"
#include "zuntrad/rules_determiners.h"
#include "zuntrad/rules_noun_choice.h"
#include "zuntrad/rules_prepositions.h"
#include "zuntrad/rules_titles.h"
#include "zuntrad/verb_choice.h"
#include "zuntrad/verb_predicates.h"
#include "zuntrad/word_rules.h"

namespace zuntrad {
namespace {

using host::NO;
using host::SI;
using host::zungl;

// The Catalan words before "en" (already translated): a noun, a determiner.
bool NounBefore() {
  return LowClass(TrPartValSubsAdj(zungl.paldic(-1), zungl.paldic(-2), zungl.paldic(0), 0)) == host::PART_SUBS;
}
bool DetBefore() { return LowClass(TrPartVal(zungl.paldic(-1), 0)) == host::PART_DET; }
bool NounTwoBefore() {
  return LowClass(TrPartValSubsAdj(zungl.paldic(-2), zungen::Palabra(-3), zungl.paldic(-1), 0)) == host::PART_SUBS;
}
bool DetTwoBefore() { return LowClass(TrPartVal(zungl.paldic(-2), 0)) == host::PART_DET; }

// "que" after the cursor becomes `relative`, "què" or "qui", in its own
// letter case; `drop_article` first removes the article between "en" and
// "que".
bool RelativeQue(bool drop_article, std::string_view relative = "què") {
  zungen::DamePalabra(1);
  if (drop_article) zungen::ModificaPalabra("", host::MODO_BORRAR);
  zuncorr::CoInfCompl();
  WriteCurrent(relative);
  return SI;
}

// The Catalan verbs of agreeing on something, which take the clause of what
// is agreed with que alone (hemos quedado en que vendrás: hem quedat que
// vindràs).
constexpr std::string_view kVerbsOfAgreeing[] = {"convenir", "quedar"};
static_assert(std::ranges::is_sorted(kVerbsOfAgreeing));

// "en" and "que" after such a verb or after d'acord (estoy de acuerdo en que
// lo hagas: estic d'acord que ho facis): "en" goes, and "que" opens the
// clause.
bool AgreedOnBefore() {
  if (host::LineEndAfter(-1) || host::LineEndAfter(0) || zungl.paldic(1) != "que") return false;
  return host::EqualIgnoringCase(zungl.paltext(-1), "d'acord") || VerbBeforeIsOneOf(kVerbsOfAgreeing);
}

// The relative after "en": cases in order, the first that holds rewrites.
bool EnRelative() {
  const std::string& next = zungl.paldic(1);
  if (AgreedOnBefore()) {
    zungen::ModificaPalabra("", host::MODO_BORRAR);
    zungen::DamePalabra(-1);
    BackOnTranslatedWord();
    return SI;
  }
  // confia en que vindràs -> confia en el fet que vindràs
  if (TrVerTipoVbValTabla(zungl.paldic(-1), "v2") == SI && next == "que") {
    InsertAfter("el", zungl.infcomplact.tipoletra);
    zungen::DamePalabra(1);
    InsertAfter("fet", zungl.infcomplact.tipoletra);
    zungen::DamePalabra(1);
    zungen::DamePalabra(1);
    return SI;
  }
  const bool article_que = TrEsArtDet(next) == SI && zungl.paldic(2) == "que";
  // after a person, before a comma too, the relative is qui: la chica en la
  // que pienso -> la noia en qui penso
  if ((article_que || next == "que") && PersonJustBefore()) return RelativeQue(article_que, "qui");
  // la casa en la que visc -> la casa en què visc
  if ((NounBefore() || DetBefore()) && article_que) return RelativeQue(true);
  // la casa gran en la que ...
  if ((NounTwoBefore() || DetTwoBefore()) &&
      (LowClass(TrPartVal(zungl.paldic(-1), 0)) == host::PART_ADJ ||
       LowClass(TrPartVal(zungl.paldic(-1), 0)) == host::PART_SUBSADJ) &&
      article_que)
    return RelativeQue(true);
  // after the comma of a clause that adds to the noun before it: una
  // etapa, en la que ganó -> una etapa, en què va guanyar
  if (zungl.paldic(-1) == "," && article_que &&
      LowClass(TrPartValSubsAdj(zungl.paldic(-2), zungen::Palabra(-3), zungl.paldic(-1), 0)) == host::PART_SUBS)
    return RelativeQue(true);
  // en que piensa -> en què pensa (a verb that governs "en")
  if (next == "que" && zungen::VerReglaVbOriId(zungl.paldic(2), "cs4")) return RelativeQue(false);
  if (next == "que" && TrPart(zungl.paldic(2), 0).part == host::PART_PRFEBLE &&
      zungen::VerReglaVbOriId(zungen::Palabra(3), "cs4"))
    return RelativeQue(false);
  if ((NounBefore() || DetBefore()) && next == "que") return RelativeQue(false);
  if (NounTwoBefore() &&
      LowClass(TrPartValSubsAdj(zungl.paldic(-1), zungl.paldic(-2), zungl.paldic(0), 0)) == host::PART_ADJ &&
      next == "que")
    return RelativeQue(false);
  return NO;
}

// The Catalan nouns of what a user goes into on a screen, which entrar
// takes with "a" (entre en su cuenta: entri al seu compte).
constexpr std::string_view kEnteredOnAScreen[] = {"aplicació", "compte", "perfil", "pàgina", "web"};
static_assert(std::ranges::is_sorted(kEnteredOnAScreen));

// The Spanish word `k` places from the cursor, on its line, is a form of
// entrar.
bool EntrarAt(long k) {
  for (long j = k; j < 0; ++j)
    if (host::LineEndAfter(j)) return false;
  const std::string source = host::LCase(zungen::PalabraOri(k));
  zuncorr::VbLecturas readings;
  if (source.empty() || !zuncorr::CoAnalizaVb(zungl.tbvbmodori, source, readings)) return false;
  for (std::size_t i = 0; i < readings.pers.size() && !readings.pers[i].empty(); ++i)
    if (readings.raiz[i] + readings.terminf[i] == "entrar") return true;
  return false;
}

// Whether the Catalan noun `t` takes "a" after the locative "en" and an
// article (a l'estació, al parc), the cursor on the Spanish noun; so one of
// kEnteredOnAScreen after a form of entrar before "en".
bool TakesA(const std::string& t) {
  if (TrPartValSubsAdj(t, zungl.paldic(-1), zungl.paldic(1), 0).part == host::PART_SUBSPREPA) return true;
  return host::InListLowered(t, kEnteredOnAScreen) && EntrarAt(-3);
}

// The phrase of one Catalan translation `t` of the noun after "en" and an
// article, the cursor on the noun: the opening ("a" for a noun that takes
// it, else "en" as written), the article that agrees with `t` in the case of
// the Spanish article, and `t` in the noun's.
std::string ArticlePhrase(const std::string& t) {
  const std::string opening =
      TakesA(t) ? zuncorr::PonMayuscula("a", zuncorr::VerMayuscula(zungl.paltext(-2))) : zungl.paltext(-2);
  return opening + " " + zuncorr::PonMayuscula(TrDameArtFlex(t), zuncorr::VerMayuscula(zungl.paltext(-1))) +
         CasedLikeCurrent(t);
}

// The same with the possessive "su"/"sus" in place of the article.
std::string PossessivePhrase(const std::string& t) {
  const auto [with_en, with_a] = TrReEnDameSuSus(zungl.paltext(-1), t, "", "");
  return (TakesA(t) ? with_a : with_en) + " " + CasedLikeCurrent(t);
}

// A set phrase of several words opens at the noun two words after "en", at
// the cursor (en el casco antiguo: casco antiguo, barri antic), which the
// noun translated alone would break up.  The cursor comes back to "en".
bool SetPhraseAtNoun() {
  if (zungl.ctvnivel != host::CTV_QUALITAT || !late.TrLocCarga.bound() || !late.TrLocOpensPhrase.bound()) return false;
  zungen::DamePalabra(2);
  zuncorr::CoInfCompl();
  late.TrLocCarga();
  const bool opens = late.TrLocOpensPhrase() == SI;
  zungen::DamePalabra(-2);
  zuncorr::CoInfCompl();
  return opens;
}

// "en", an article or possessive and a noun become one Catalan phrase, one
// per translation of the noun; with several the user chooses.  The cursor is
// on "en".  With `places_only` the phrase is made only when a translation of
// the noun is a place that takes "a"; the other nouns are left to be
// translated word by word.  Answers SI when the three words were replaced,
// `written` then holding the phrase; otherwise the cursor is back on "en",
// the words are as they were and the rule goes on.
bool EnNounPhrase(std::string (*phrase)(const std::string&), bool places_only, std::string& written) {
  zungen::DamePalabra(2);
  zuncorr::CoInfCompl();
  const std::string source = zungl.paltext(-2) + " " + zungl.paltext(-1) + " " + zungl.paltext(0);
  zungl.sustfrfin = 0;
  zungl.sustfrnumpals = 3;
  late.TradMec(true, false);
  std::string chosen;
  const long first = host::LBound(zungl.arralt, 1), last = host::UBound(zungl.arralt, 1);
  bool place = false;
  for (long row = first; row <= last; ++row)
    if (!host::Trim(zungl.arralt(row, 0)).empty() && TakesA(zungl.arralt(row, 0))) place = true;
  if (places_only && !place) {
    // No place among the translations: no phrase, the words stay.
  } else if (first == last) {
    // A noun without a translation would be lost from the phrase.
    if (!host::Trim(zungl.arralt(first, 0)).empty()) chosen = phrase(zungl.arralt(first, 0));
  } else {
    zungl.ls_alt.clear();
    for (long row = first; row <= last; ++row) {
      if (host::Trim(zungl.arralt(row, 0)).empty()) continue;
      zuncorr::CoAltDobleteSemantico(phrase(zungl.arralt(row, 0)), zungl.arralt(row, 1));
    }
    if (!zungl.ls_alt.empty()) chosen = TrPidePal(zungen::DamePalEnLista(zungl.ls_alt[0]), source);
    zungl.ls_alt.clear();
  }
  zungl.sustfrcorr = chosen;
  if (host::Trim(chosen).empty()) {
    // No phrase (an empty answer keeps the words): back onto "en".
    zungl.sustfrcorr.clear();
    zungen::DamePalabra(-2);
    zuncorr::CoInfCompl();
    return NO;
  }
  written = zungl.sustfrcorr;
  ReplaceRun(zungl.sustfrcorr, SI);
  return SI;
}

// The Catalan pronouns that make estar before "en" estar-se, staying
// somewhere (es va estar a casa), which keeps its verb.
constexpr std::string_view kReflexivesBefore[] = {"em", "ens", "es", "et", "me", "se", "te", "us"};
static_assert(std::ranges::is_sorted(kReflexivesBefore));

// The person code of the word before "en" when it is a finite form of
// estar, already Catalan, standing alone (està, estaven); "" otherwise.  A
// statement's form, not the command the same letters spell (està, estem).
std::string EstarBefore() {
  if (host::LineEndAfter(-1) || zungen::InStr(zungl.paltext(-1), "'") > 0) return {};
  if (host::InList(zungl.paldic(-2), kReflexivesBefore)) return {};
  zuncorr::VbLecturas readings;
  if (!zuncorr::CoAnalizaVb(zungl.tbvbmodmeta, zungl.paldic(-1), readings)) return {};
  for (std::size_t i = 0; i < readings.pers.size() && !readings.pers[i].empty(); ++i) {
    const std::string person = host::UCase(readings.pers[i]);
    if (readings.raiz[i] + readings.terminf[i] != "estar") continue;
    if (host::IsNonFinitePerson(person) || person.starts_with(host::VB_IMP)) continue;
    return person;
  }
  return {};
}

// The form of ser written over a form of estar waits for agreement as the
// form of estar did, which may change its number to that of its subject's
// Catalan noun (el postre está en la mesa: les postres són a la taula).
void QueueSer(const std::string& form) {
  if (late.Tr3ALista.bound()) late.Tr3ALista(form);
}

// Writes the form `ser` of ser over the word `back` places before the
// cursor, a form of estar, queued for agreement; the cursor comes back.
void SerOverEstar(long back, const std::string& ser) {
  zungen::DamePalabra(-back);
  zuncorr::CoInfCompl();
  WriteCurrent(ser);
  QueueSer(ser);
  zungen::DamePalabra(back);
  zuncorr::CoInfCompl();
}

// After a place phrase `written` that opens with "a" (a la cuina, al parc),
// the form of estar before it, of person `person`, says where something is
// and becomes ser (està a la cuina: és a la cuina).  The cursor is on the
// phrase's last word and stays there.
void EstarOfPlace(const std::string& person, const std::string& written) {
  const std::string low = host::LCase(written);
  if (person.empty() || !(low.starts_with("a ") || low.starts_with("al ") || low.starts_with("als "))) return;
  const std::string form = TrDamePersVb("ser", person);
  if (form.empty()) return;
  SerOverEstar(late.TrLocAnaFrase(written).first, form);
}

// "en" at the cursor opens a place and becomes "a"; a form of estar before
// it says where something is and becomes ser.  The cursor stays on "a".
void APlaceAfterEstar() {
  const std::string estar = EstarBefore();
  WriteCurrent("a");
  if (const std::string ser = estar.empty() ? "" : TrDamePersVb("ser", estar); !ser.empty()) SerOverEstar(1, ser);
}

// The Spanish adjectives that stand between an article and its noun, the
// ordinals among them (en el último piso, en la misma mesa, en la otra
// habitación, en la única taberna, en el cuarto piso).
constexpr std::string_view kAdjectivesBeforeNoun[] = {
    "cuarta", "cuartas", "cuarto", "cuartos", "décima", "décimo", "misma", "mismas", "mismo", "mismos", "novena",
    "noveno", "nueva", "nuevas", "nuevo", "nuevos", "octava", "octavo", "otra", "otras", "otro", "otros", "primer",
    "primera", "primeras", "primeros", "próxima", "próximas", "próximo", "próximos", "quinta", "quinto", "segunda",
    "segundas", "segundo", "segundos", "sexta", "sexto", "séptima", "séptimo", "tercer", "tercera", "última",
    "últimas", "último", "últimos", "única", "únicas", "único", "únicos"};
static_assert(std::ranges::is_sorted(kAdjectivesBeforeNoun));

// The noun `at` words after the cursor translates as a noun of place, one
// that takes "a" in one of its translations (la otra habitación: l'altra
// habitació; nuestra tienda: la nostra botiga).  The cursor comes back to
// where it stood, and the translations are dropped.
bool TranslatesAsAPlace(long at) {
  zungen::DamePalabra(at);
  zuncorr::CoInfCompl();
  late.TradMec(true, false);
  bool place = false;
  for (long row = host::LBound(zungl.arralt, 1); row <= host::UBound(zungl.arralt, 1); ++row)
    if (!host::Trim(zungl.arralt(row, 0)).empty() && TakesA(zungl.arralt(row, 0))) place = true;
  zungl.ls_alt.clear();
  zungen::DamePalabra(-at);
  zuncorr::CoInfCompl();
  return place;
}

// "en", an article, one of those adjectives and a noun whose translation is
// a noun of place: "en" is "a", and the words after it are translated one by
// one, the contraction then making al (en el último piso: a l'últim pis; en
// el primer piso: al primer pis), and estar before it is ser.  The cursor
// stays on "en".
bool EnBeforeAdjectiveAndPlace() {
  if (TrEsArtDet(zungl.paldic(1)) != SI || !host::InList(zungl.paldic(2), kAdjectivesBeforeNoun)) return NO;
  if (host::LineEndAfter(0) || host::LineEndAfter(1) || host::LineEndAfter(2)) return NO;
  const std::string after = host::LCase(zungen::PalabraEnLista(4));
  if (LowClass(TrPartSubsAdj(host::LCase(zungen::PalabraEnLista(3)), zungl.paldic(2), after, 0)) != host::PART_SUBS)
    return NO;
  if (!TranslatesAsAPlace(3)) return NO;
  // está en la otra habitación: és a l'altra habitació
  APlaceAfterEstar();
  return SI;
}

// The Spanish indefinite articles, before which Catalan keeps "en" (en un
// carrer, en una plaça).
constexpr std::string_view kIndefiniteArticles[] = {"un", "una", "unas", "unos"};
static_assert(std::ranges::is_sorted(kIndefiniteArticles));

// "en", an indefinite article and a noun whose translation is a noun of
// place after a form of estar: "en" stays, and estar says where something
// is and becomes ser (está en una calle del centro: és en un carrer del
// centre).  The cursor stays on "en".
bool EstarBeforeEnIndefiniteAndPlace() {
  if (!host::InList(zungl.paldic(1), kIndefiniteArticles)) return NO;
  if (host::LineEndAfter(0) || host::LineEndAfter(1)) return NO;
  const std::string estar = EstarBefore();
  if (estar.empty()) return NO;
  const std::string after = host::LineEndAfter(2) ? std::string() : host::LCase(zungen::PalabraEnLista(3));
  if (LowClass(TrPartSubsAdj(zungl.paldic(2), zungl.paldic(1), after, 0)) != host::PART_SUBS) return NO;
  if (!TranslatesAsAPlace(2)) return NO;
  const std::string ser = TrDamePersVb("ser", estar);
  if (ser.empty()) return NO;
  SerOverEstar(1, ser);
  return SI;
}

// The Spanish forms of todo before the article of a noun.
constexpr std::string_view kAllOf[] = {"toda", "todas", "todo", "todos"};
static_assert(std::ranges::is_sorted(kAllOf));

// The Spanish adverbs that may stand between "en" and todo (en casi todo el
// país: a gairebé tot el país).
constexpr std::string_view kAlmost[] = {"casi", "prácticamente"};
static_assert(std::ranges::is_sorted(kAlmost));

// "en", todo, an article and a noun whose translation is a noun of place:
// "en" is "a", and the words after it are translated one by one (en toda la
// ciudad: a tota la ciutat; en todo el edificio: a tot l'edifici), and estar
// before it is ser.  The cursor stays on "en".
bool EnBeforeAllOfAPlace() {
  const long shift = host::InList(zungl.paldic(1), kAlmost) ? 1 : 0;
  const std::string article = host::LCase(zungen::PalabraEnLista(2 + shift));
  if (!host::InListLowered(zungen::PalabraEnLista(1 + shift), kAllOf) || TrEsArtDet(article) != SI) return NO;
  for (long k = 0; k <= 2 + shift; ++k)
    if (host::LineEndAfter(k)) return NO;
  const long noun = 3 + shift;
  const std::string after = host::LineEndAfter(noun) ? std::string() : host::LCase(zungen::PalabraEnLista(noun + 1));
  if (LowClass(TrPartSubsAdj(host::LCase(zungen::PalabraEnLista(noun)), article, after, 0)) != host::PART_SUBS)
    return NO;
  if (!TranslatesAsAPlace(noun)) return NO;
  APlaceAfterEstar();
  return SI;
}

// The Spanish possessives other than su, sus, which Catalan writes after an
// article (en nuestra tienda: a la nostra botiga).
constexpr std::string_view kPossessivesWithArticle[] = {
    "mi",       "mis",      "nuestra", "nuestras", "nuestro", "nuestros",
    "tu",       "tus",      "vuestra", "vuestras", "vuestro", "vuestros"};
static_assert(std::ranges::is_sorted(kPossessivesWithArticle));

// "en", one of those possessives and a noun whose translation is a noun of
// place: "en" is "a", and the words after it are translated one by one (en
// nuestra tienda: a la nostra botiga), and estar before it is ser.  The
// cursor stays on "en".
bool EnBeforePossessiveAndPlace() {
  if (!host::InList(zungl.paldic(1), kPossessivesWithArticle)) return NO;
  if (host::LineEndAfter(0) || host::LineEndAfter(1)) return NO;
  const std::string after = host::LineEndAfter(2) ? std::string() : host::LCase(zungen::PalabraEnLista(3));
  if (LowClass(TrPartSubsAdj(zungl.paldic(2), zungl.paldic(1), after, 0)) != host::PART_SUBS) return NO;
  if (!TranslatesAsAPlace(2)) return NO;
  APlaceAfterEstar();  // está en nuestra tienda: és a la nostra botiga
  return SI;
}

// The verbs of travelling, by their Catalan infinitives: after one of them
// "en" before a vehicle with its determiner says how one travels, which
// Catalan says with amb (llegaremos en el último tren: arribarem amb l'últim
// tren; vino en el autobús de las ocho: va venir amb l'autobús de les vuit),
// where a vehicle elsewhere is a place (las llaves están en el coche: les
// claus són al cotxe).  The bare vehicle is a phrase of the dictionary (en
// coche: amb cotxe).  The verb before is read in Catalan, as the first pass
// wrote it: the source word of a periphrastic past is lost to the auxiliary
// it added (se marchó: va marxar).
constexpr std::string_view kVerbsOfTravel[] = {"anar",    "arribar", "desplaçar", "fugir",  "marxar",
                                               "partir",  "regressar", "sortir",  "tornar", "traslladar",
                                               "venir",   "viatjar"};
static_assert(std::ranges::is_sorted(kVerbsOfTravel));

// The Spanish nouns of the vehicles one travels in.
constexpr std::string_view kVehicles[] = {"autobús", "autocar", "avioneta", "avión", "barca", "barco", "bicicleta",
                                          "coche", "ferri", "furgoneta", "helicóptero", "metro", "moto",
                                          "motocicleta", "taxi", "tranvía", "tren", "vuelo"};
static_assert(std::ranges::is_sorted(kVehicles));

// The Catalan word `pal` is a form of a verb of `verbs`.
bool FormOfOneOf(const std::string& pal, std::span<const std::string_view> verbs) {
  zuncorr::VbLecturas readings;
  if (!zuncorr::CoAnalizaVb(zungl.tbvbmodmeta, pal, readings)) return false;
  for (std::size_t i = 0; i < readings.pers.size() && !readings.pers[i].empty(); ++i)
    if (host::InList(readings.raiz[i] + readings.terminf[i], verbs)) return true;
  return false;
}

// The Catalan word `word` is a form of a verb of travelling.
bool IsVerbOfTravel(const std::string& word) { return FormOfOneOf(word, kVerbsOfTravel); }

// The word before "en", on its line, is a form of a verb of travelling, or
// one stands before an adverb or a day there, the day with its article or
// without (llegó ayer en el tren: va arribar ahir amb el tren; llegaremos el
// viernes en el último tren: arribarem divendres amb l'últim tren).
bool AfterVerbOfTravel() {
  // The window holds the dictionary forms of two words back; further back
  // the words are read as written.
  const auto word_at = [](long k) { return k >= -2 ? zungl.paldic(k) : host::LCase(zungen::PalabraEnLista(k)); };
  for (long k = -1; k >= -3; --k) {
    if (host::LineEndAfter(k)) return false;
    const std::string word = word_at(k);
    if (IsVerbOfTravel(word)) return true;
    // A day with its article says when one travels.
    const bool day = host::InList(word, kCatalanWeekdays) ||
                     (word == "el" && host::InList(word_at(k + 1), kCatalanWeekdays));
    if (!day && LowClass(TrPartVal(word, 0)) != host::PART_ADV) return false;
  }
  return false;
}

// The Spanish words after "en", on its line, are a determiner, maybe one of
// the adjectives that stand before a noun, and a vehicle (en el último tren,
// en un taxi, en su coche).
bool VehicleWithDeterminerAfter() {
  if (host::LineEndAfter(0) || host::LineEndAfter(1)) return false;
  const std::string& determiner = zungl.paldic(1);
  if (TrEsArtDet(determiner) != SI && determiner != "un" && determiner != "una" && determiner != "su" &&
      !host::InList(determiner, kPossessivesWithArticle))
    return false;
  long at = 2;
  if (host::InList(zungl.paldic(2), kAdjectivesBeforeNoun)) {
    if (host::LineEndAfter(2)) return false;
    at = 3;
  }
  return host::InListLowered(zungen::PalabraOri(at), kVehicles);
}

// The Spanish nouns of a century, a season or a part of the day, which after
// "en" and an article tell when something happens, and take "a" as a place
// does (en el siglo XIII: al segle XIII; en el verano: a l'estiu; en la
// primavera: a la primavera; en la noche del martes: a la nit del dimarts).
constexpr std::string_view kTimesTakingA[] = {"invierno", "madrugada", "mañana",    "mañanas", "minutos", "noche",
                                              "noches",   "otoño",     "primavera", "siglo",   "siglos",  "tarde",
                                              "tardes",   "verano"};
static_assert(std::ranges::is_sorted(kTimesTakingA));

// The Spanish adjectives of the first or the last, before a noun of a
// moment (en el último momento, en los primeros minutos).
constexpr std::string_view kFirstOrLast[] = {"primer",  "primera", "primeras", "primeros",
                                             "última", "últimas", "último",   "últimos"};
static_assert(std::ranges::is_sorted(kFirstOrLast));

// The Spanish nouns of a moment, which after "en", an article and one of
// those adjectives tell when something happens, as a place takes "a" (en
// los últimos minutos: als últims minuts; en el último momento: a l'últim
// moment).
constexpr std::string_view kMomentsTakingA[] = {"instante", "instantes", "minuto", "minutos", "momento",
                                                "momentos", "segundo",   "segundos"};
static_assert(std::ranges::is_sorted(kMomentsTakingA));

// The Spanish ordinals that name a floor alone (vive en el segundo).
constexpr std::string_view kFloorOrdinals[] = {"cuarto", "décimo", "noveno",  "octavo",  "primero", "quinto",
                                               "segundo", "sexto", "séptimo", "tercero", "último"};
static_assert(std::ranges::is_sorted(kFloorOrdinals));
// The marks that close a clause after the floor.
constexpr std::string_view kAfterTheFloor[] = {"!", ",", ".", ";", "?"};
static_assert(std::ranges::is_sorted(kAfterTheFloor));

// The Catalan word before en is a form of viure, and the Spanish words after
// it el and such an ordinal, which ends the clause or the line.
bool FloorAfterViure() {
  if (host::LineEndAfter(-1) || host::LineEndAfter(0) || host::LineEndAfter(1) || zungl.paldic(1) != "el" ||
      !host::InListLowered(zungl.paldic(2), kFloorOrdinals))
    return false;
  if (!host::LineEndAfter(2) && !host::InList(zungen::Palabra(3), kAfterTheFloor)) return false;
  zuncorr::VbLecturas readings;
  if (!zuncorr::CoAnalizaVb(zungl.tbvbmodmeta, zungl.paldic(-1), readings)) return false;
  for (std::size_t i = 0; i < readings.pers.size() && !readings.pers[i].empty(); ++i)
    if (readings.raiz[i] + readings.terminf[i] == "viure") return true;
  return false;
}

bool IsFourFigures(std::string_view pal) {
  if (pal.size() != 4) return NO;
  for (char c : pal)
    if (c < '0' || c > '9') return NO;
  return SI;
}

// The Catalan nouns of a fault and of works, already written before "en",
// which name where the fault is found or the works are done with "a" (la
// avería en la tubería: l'avaria a la canonada; localizaron la avería en
// una tubería: a una canonada; hay obras en una calle: obres a un carrer).
constexpr std::string_view kFaultsAndWorks[] = {"avaria", "avaries",  "fuga",       "fugues", "fuita",
                                                "fuites", "obres",    "reformes",   "reparacions"};
static_assert(std::ranges::is_sorted(kFaultsAndWorks));

// The Spanish nouns of a time or a span, which after "en" say when or how
// soon, no place (comunicar la avería en un plazo de quince días: en un
// termini).
constexpr std::string_view kTimesAfterEn[] = {"año",     "día",     "hora",  "horas",  "mes",    "momento",
                                              "periodo", "período", "plazo", "semana", "término"};
static_assert(std::ranges::is_sorted(kTimesAfterEn));

// The word before "en" is one of those nouns, or its complement with de
// is (una fuga de agua en la tubería: una fuita d'aigua a la canonada), and
// an article or an indefinite article follows "en", on its line, before no
// noun of a time.
bool AfterAFaultOrWorks() {
  if (host::LineEndAfter(-1) || host::LineEndAfter(0)) return false;
  if (TrEsArtDet(zungl.paldic(1)) != SI && !host::InList(zungl.paldic(1), kIndefiniteArticles)) return false;
  if (!host::LineEndAfter(1) && host::InList(zungl.paldic(2), kTimesAfterEn)) return false;
  if (host::InList(zungl.paldic(-1), kFaultsAndWorks)) return true;
  if (host::LineEndAfter(-2)) return false;
  if (host::LCase(zungl.paltext(-1)).starts_with("d'")) return host::InList(zungl.paldic(-2), kFaultsAndWorks);
  return zungl.paldic(-2) == "de" && !host::LineEndAfter(-3) &&
         host::InListLowered(zungen::Palabra(-3), kFaultsAndWorks);
}

// The Catalan verbs of living or staying somewhere, and of buying or selling,
// after which a name no table holds but as a proper noun, written with an
// initial capital, is the place, or the shop (vivo en Benimaclet: visc a
// Benimaclet; trabaja en Ruzafa: treballa a Ruzafa; lo compré en Zalando: el
// vaig comprar a Zalando); after other verbs it may be a person's (confío en
// Pedro).
constexpr std::string_view kVerbsOfDwelling[] = {"néixer", "quedar", "residir", "treballar", "viure"};
constexpr std::string_view kVerbsOfBuying[] = {"comprar", "vendre"};
static_assert(std::ranges::is_sorted(kVerbsOfDwelling) && std::ranges::is_sorted(kVerbsOfBuying));
// So after the Catalan nouns of a purchase and of what a shop offers (un
// descuento en Zalando: un descompte a Zalando; ofertas en Amazon).
constexpr std::string_view kNounsOfShopping[] = {"compra",  "compres", "descompte", "descomptes",
                                                 "oferta",  "ofertes", "preu",      "preus",
                                                 "rebaixa", "rebaixes"};
static_assert(std::ranges::is_sorted(kNounsOfShopping));

// The verb of buying or selling stands before its object, an article or a
// determiner and a noun (compré unas zapatillas en Decathlon: vaig comprar
// unes sabatilles a Decathlon).
bool BoughtObjectBefore() {
  if (host::LineEndAfter(-2) || host::LineEndAfter(-3)) return false;
  if (LowClass(TrPartValSubsAdj(zungl.paldic(-1), zungl.paldic(-2), zungl.paldic(0), 0)) != host::PART_SUBS)
    return false;
  const int before = LowClass(TrPartVal(zungl.paldic(-2), 0));
  if (before != host::PART_DET && before != host::PART_ART) return false;
  return FormOfOneOf(host::LCase(zungen::Palabra(-3)), kVerbsOfBuying);
}

// en stands after i or o and a name with an initial capital that a stands
// before, all on one line: the second of two places or shops (compré en
// Amazon y en Zalando: vaig comprar a Amazon i a Zalando).
bool SecondOfJoinedPlaces() {
  if (host::LineEndAfter(-2) || host::LineEndAfter(-3)) return false;
  const std::string& conjunction = zungl.paldic(-1);
  if (conjunction != "i" && conjunction != "o") return false;
  return host::EqualIgnoringCase(zungen::Palabra(-3), "a") &&
         zuncorr::VerMayuscula(zungl.paltext(-2)) == host::TL_PRIMERAMAYUS;
}

bool UnknownPlaceAfterDwelling() {
  if (host::LineEndAfter(-1) || host::LineEndAfter(0)) return false;
  const std::string& written = zungl.paltext(1);
  if (zuncorr::VerMayuscula(written) != host::TL_PRIMERAMAYUS) return false;
  const bool dwelling = host::InListLowered(zungl.paldic(-1), kNounsOfShopping) ||
                        FormOfOneOf(zungl.paldic(-1), kVerbsOfDwelling) ||
                        FormOfOneOf(zungl.paldic(-1), kVerbsOfBuying) || BoughtObjectBefore() ||
                        SecondOfJoinedPlaces();
  if (!dwelling) return false;
  const int part = LowClass(TrPart(written, 0));
  return part == 0 || part == host::PART_NOMPR;
}

// The Spanish nouns that, written with no article, name a place as a place
// name does: a before them; so do the offices and counters of a building
// and the classroom (espere en conserjería: esperi a consergeria; pregunte
// en secretaría: pregunti a secretaria; no habléis en clase: no parleu a
// classe).
constexpr std::string_view kPlacesNamedBare[] = {"clase",      "conserjería", "internet",  "recepción",
                                                 "secretaría", "taquilla",    "urgencias", "ventanilla"};
static_assert(std::ranges::is_sorted(kPlacesNamedBare));

}  // namespace

bool PlaceNameAt(long k) {
  if (LowClass(TrPart(zungl.paldic(k), 0)) == host::PART_TOP) return true;
  const std::string& written = zungl.paltext(k);
  return zuncorr::VerMayuscula(written) == host::TL_PRIMERAMAYUS && LowClass(TrPart(written, 0)) == host::PART_TOP;
}

bool TrReEn() {
  if (EnRelative() == SI) return SI;
  // After a verb that governs en, en names no place and stays: penso en
  // Barcelona, confio en la ciutat, penso en casa meva (pensar en, confiar
  // en, convertir-se en).
  const bool governed = TrVerTipoVbValTabla(zungl.paldic(-1), "vc2") == SI;
  // llegaremos en el último tren: arribarem amb l'últim tren
  if (!governed && AfterVerbOfTravel() && VehicleWithDeterminerAfter()) {
    WriteCurrent("amb");
    return SI;
  }
  // The place of a fault or of works: l'avaria a la canonada, obres a un
  // carrer (the words after are translated, and contracted, by the next
  // steps).
  if (!governed && AfterAFaultOrWorks()) {
    WriteCurrent("a");
    return SI;
  }
  // The home of a possessor is where one is: a casa seva (dormir en su casa:
  // dormir a casa seva; estamos en nuestra casa: som a casa nostra).
  if (!governed && HomeOfPossessorAfter()) {
    const std::string estar = EstarBefore();
    WriteCurrent("a");
    zungen::DamePalabra(1);
    zuncorr::CoInfCompl();
    WriteHomeOfPossessor();
    EstarOfPlace(estar, "a casa " + zungl.paltext(0));
    return SI;
  }
  // Before a place name or a month: a Barcelona, a València, al gener (the
  // month is translated, and contracted, by the next steps); internet is
  // named as a place is (lo busqué en internet: el vaig buscar a internet).
  if (!governed && (PlaceNameAt(1) || host::InList(zungl.paldic(1), kSpanishMonths) || UnitedStatesAt(1) ||
                    UnknownPlaceAfterDwelling() ||
                    (!host::LineEndAfter(0) && host::InListLowered(zungl.paldic(1), kPlacesNamedBare)))) {
    WriteCurrent("a");
    return SI;
  }
  // After viure, before el and an ordinal that ends the clause, the floor
  // one lives on: viu al segon (vive en el segundo).
  if (!governed && FloorAfterViure()) {
    WriteCurrent("a");
    return SI;
  }
  // Before the article of a century or a season: al segle XIII, a l'estiu
  // (the article and the noun are translated, and contracted, by the next
  // steps).
  if (!governed && TrEsArtDet(zungl.paldic(1)) == SI && !host::LineEndAfter(0) && !host::LineEndAfter(1) &&
      host::InList(zungl.paldic(2), kTimesTakingA)) {
    WriteCurrent("a");
    return SI;
  }
  // Before an article, first or last and a noun of a moment: als últims
  // minuts, a l'últim moment (the words after are translated, and
  // contracted, by the next steps).
  if (!governed && TrEsArtDet(zungl.paldic(1)) == SI && host::InList(zungl.paldic(2), kFirstOrLast) &&
      !host::LineEndAfter(0) && !host::LineEndAfter(1) && !host::LineEndAfter(2) &&
      host::InListLowered(zungen::PalabraEnLista(3), kMomentsTakingA)) {
    WriteCurrent("a");
    return SI;
  }
  // Before an article and a place name, which is a place as a bare name is,
  // and estar before it is ser: en la India: a l'Índia; está en el Brasil: és
  // al Brasil (the contraction comes later).
  if (!governed && TrEsArtDet(zungl.paldic(1)) == SI && !host::LineEndAfter(0) && !host::LineEndAfter(1) &&
      PlaceNameAt(2)) {
    APlaceAfterEstar();
    return SI;
  }
  // The wrist a watch is worn on is where it is: al canell (llevaba el reloj
  // en la muñeca; the noun is chosen, and contracted, by the next steps).
  if (!governed && !host::LineEndAfter(1) && (zungl.paldic(2) == "muñeca" || zungl.paldic(2) == "muñecas") &&
      WornOnTheWrist(2)) {
    WriteCurrent("a");
    return SI;
  }
  // From the convergent level on every such phrase is made; below it only
  // those of a place, which take "a" (en la ciudad: a la ciutat).
  const bool places_only = zungl.optnoptimo < host::optconvergent;
  const auto noun_after = [] {
    return LowClass(TrPartSubsAdj(zungl.paldic(2), zungl.paldic(1), host::LCase(zungen::PalabraEnLista(3)), 0)) ==
           host::PART_SUBS;
  };
  // An ordinal or the like between the article and a place comes first: the
  // ordinal may be read as a noun too (la segona), whose phrase would keep
  // "en" (en la segunda planta: a la segona planta).
  if (!governed && EnBeforeAdjectiveAndPlace() == SI) return SI;
  const bool article = TrEsArtDet(zungl.paldic(1)) == SI;
  if (!governed && (article || zungl.paldic(1) == "su" || zungl.paldic(1) == "sus") && noun_after()) {
    const std::string estar = EstarBefore();
    std::string written;
    // A noun that opens a set phrase makes the phrase only as a place, and
    // is otherwise left to the set phrase (en el casco antiguo: en el barri
    // antic, not en el casc antic; en el salón de actos: al saló d'actes).
    if (EnNounPhrase(article ? ArticlePhrase : PossessivePhrase, places_only || SetPhraseAtNoun(), written) == SI) {
      EstarOfPlace(estar, written);
      return SI;
    }
  }
  if (!governed && EnBeforePossessiveAndPlace() == SI) return SI;
  if (!governed && EnBeforeAllOfAPlace() == SI) return SI;
  if (!governed && EstarBeforeEnIndefiniteAndPlace() == SI) return SI;
  bool handled = NO;
  // en comer -> a menjar
  if (TrEsVbInf(zungl.paldic(1)) == SI) {
    WriteCurrent("a");
    handled = SI;
  }
  // en 1992 -> el 1992
  if (zungl.modalitat == "c" && IsFourFigures(zungl.paldic(1))) {
    WriteCurrent("el");
    handled = SI;
  }
  return handled;
}

std::pair<std::string, std::string> TrReEnDameSuSus(std::string_view cas, std::string_view pal, std::string frEn,
                                                    std::string frA) {
  const std::string possessive = host::LCase(cas);
  if (possessive != "su" && possessive != "sus") return {std::move(frEn), std::move(frA)};
  zungen::RSet forms;
  forms.Open(zungl.bd_metaflex_Veu);
  forms.Seek({std::string(pal)});
  int flexio = forms.noesta ? host::FLX_NO : static_cast<int>(forms.f.At("Flexio").IntOr());
  // A Catalan noun of no known gender takes that of the Spanish noun at the
  // cursor; the masculine when neither is known.
  if (flexio == host::FLX_NO) flexio = TrPart(zungl.paldic(0), 0).flexio;
  const bool feminine = flexio == host::FLX_FSIN || flexio == host::FLX_FPLU || flexio == host::FLX_FPLUALT;
  const bool central = zungl.modalitat == "c";
  const int en_case = zuncorr::VerMayuscula(zungl.paltext(-2));
  const int pos_case = zuncorr::VerMayuscula(zungl.paltext(-1));
  const std::string& en = zungl.paltext(-2);
  const auto reading = [&](std::string_view a, std::string_view pos) {
    return zuncorr::PonMayuscula(a, en_case) + " " + zuncorr::PonMayuscula(pos, pos_case);
  };
  const auto with_en = [&](std::string_view pos) { return en + " " + zuncorr::PonMayuscula(pos, pos_case); };
  if (possessive == "su") {
    if (feminine) {
      const std::string pos = central ? "la seva" : "la seua";
      return {with_en(pos), reading("a", pos)};
    }
    return {with_en("el seu"), reading("al", "seu")};
  }
  if (feminine) {
    const std::string pos = central ? "les seves" : "les seues";
    return {with_en(pos), reading("a", pos)};
  }
  return {with_en("els seus"), reading("als", "seus")};
}

}  // namespace zuntrad
