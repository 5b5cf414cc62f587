// The pronoun hi has no Spanish counterpart: it is dropped, hi ha (the
// existential haver) becomes hay, in the singular also where Catalan writes
// the plural (hi han errors: hay errores; hi han hagut errors: ha habido
// errores), hi ha estat before what there has been is ha habido (hi ha estat
// un error: ha habido un error), cap after it is cabe (no hi cap:
// no cabe), and ser after it, which says where
// something is, becomes estar (encara hi és: todavía está; que hi sigui:
// que esté), and a plural verb that carries the existential haver becomes
// singular (hi poden haver: puede haber).
#include <algorithm>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

#include "host/constants.h"
#include "host/document.h"
#include "host/text.h"
#include "host/wordlist.h"
#include "host/zungl.h"
#include "zuncorr/letter_case.h"
#include "zuncorr/verb_analysis.h"
#include "zuncorr/window.h"
#include "zungen/cursor.h"
#include "zuntrad/lookups_class.h"
#include "zuntradi/elision.h"
#include "zuntradi/rule_context.h"
#include "zuntradi/rules.h"
#include "zuntradi/rules_verbs.h"
#include "zuntradi/tradmeci.h"
#include "zuntradi/verb_person.h"

namespace zuntradi {

long _TriReHi_auxiliar = -1;
long _TriReHi_ser_de_lloc = -1;

namespace {

using host::zungl;

constexpr std::string_view kHa = "ha";
constexpr std::string_view kHay = "hay";
// After hi, cap is the verb cabre, never the determiner (no hi cap: no cabe).
constexpr std::string_view kCap = "cap";
constexpr std::string_view kCabe = "cabe";

// The Spanish form of estar for the form of ser `pal`; "" when it is none.
std::string EstarFor(const std::string& pal) {
  const VerbReading verb = CatalanVerb(pal);
  if (!verb.verb || std::ranges::find(kCatalanSer, verb.infinitive) == std::end(kCatalanSer)) return "";
  return TriDamePersVb("estar", TriPersonaMeta(verb.persona));
}

// The verbs that carry the existential haver after hi, Catalan and Spanish
// infinitive.  Spanish impersonal haber is singular, and so is the verb that
// carries it (hi poden haver problemes: puede haber problemas).
struct CarrierOfHaver {
  std::string_view catalan, spanish;
};
constexpr CarrierOfHaver kCarriersOfHaver[] = {{"deure", "deber"}, {"poder", "poder"}, {"soler", "soler"}};
static_assert(std::ranges::is_sorted(kCarriersOfHaver, {}, &CarrierOfHaver::catalan));
constexpr std::string_view kHaver = "haver";
constexpr std::string_view kAnar = "anar";
// The last figure of a person code: the third person plural and singular.
constexpr char kThirdPlural = '6';
constexpr char kThirdSingular = '3';
// The person code of the present third person singular, whose existential
// Spanish form is hay.
constexpr std::string_view kPresentThirdSingular = "PRI3";
// The marks after a person code of a variant ending or a further form.
constexpr std::string_view kFormMarks = "#&";

// The singular Spanish form for `pal`, a third person plural of a verb that
// carries the existential haver; "" for any other form.
std::string SingularCarrierFor(const std::string& pal) {
  // Every reading of the form: poden is a form of podar as well as of poder.
  zuncorr::VbLecturas vb;
  if (zuncorr::CoAnalizaVb(zungl.tbvbmodval, pal, vb) != host::SI) return "";
  for (std::size_t i = 0; i < vb.pers.size() && !vb.pers[i].empty(); ++i) {
    std::string persona = vb.pers[i].substr(0, vb.pers[i].find_last_not_of(kFormMarks) + 1);
    if (!persona.ends_with(kThirdPlural)) continue;
    const std::string infinitive = vb.raiz[i] + vb.terminf[i];
    const auto row = std::ranges::lower_bound(kCarriersOfHaver, infinitive, {}, &CarrierOfHaver::catalan);
    if (row == std::end(kCarriersOfHaver) || row->catalan != infinitive) continue;
    persona.back() = kThirdSingular;
    return TriDamePersVb(row->spanish, TriPersonaMeta(persona));
  }
  return "";
}

// The participle of haver itself, which makes the existential haver's
// compound tenses (hi ha hagut: ha habido), and that of ser and estar.
constexpr std::string_view kHagut = "hagut";
constexpr std::string_view kEstat = "estat";

// The Spanish form of existential haber for `pal`, a third person plural of
// haver after hi that no participle but hagut follows (hi han errors: hay
// errores; hi havien: había; hi han hagut: ha habido), which Spanish writes
// in the singular; "" for any other form (hi han anat: han ido).  Before
// hagut the present is the auxiliary ha, not hay.  Before de and another
// infinitive, haver says what one must do, and keeps its subject's number
// (s'hi hauran d'inscriure: se deberán inscribir; hi han d'anar: deben ir).
// `written_next` is the next word as written, whose elided d' the dictionary
// form `next` has lost.
std::string SingularHaverFor(const std::string& pal, const std::string& next, const std::string& written_next) {
  const VerbReading verb = CatalanVerb(pal);
  if (!verb.verb || verb.infinitive != kHaver || !verb.persona.ends_with(kThirdPlural)) return "";
  // The existential haver after it stays singular (hi han d'haver
  // solucions: debe haber soluciones).
  if (const std::string lowered = host::LCase(written_next);
      lowered == "de" || (lowered.starts_with("d'") && host::LCase(next) != kHaver))
    return "";
  const bool compound = host::LCase(next) == kHagut;
  if (!compound && CatalanVerb(next).persona.starts_with(host::VB_PRT)) return "";
  std::string persona = verb.persona;
  persona.back() = kThirdSingular;
  if (persona == kPresentThirdSingular && !compound) return std::string(kHay);
  return TriDamePersVb("haber", TriPersonaMeta(persona));
}

// The Spanish existential haber of the compound tense that the form of
// haver `pal` makes with estat before what there has been, in the third
// person singular of its tense (hi ha estat: ha; hi havien estat: había;
// hi hauria estat: habría); "" for a first or second person (hi he estat:
// where I have been).
std::string ExistentialCompoundFor(const std::string& pal) {
  const VerbReading verb = CatalanVerb(pal);
  if (!verb.verb || verb.infinitive != kHaver) return "";
  if (!verb.persona.ends_with(kThirdPlural) && !verb.persona.ends_with(kThirdSingular)) return "";
  std::string persona = verb.persona;
  persona.back() = kThirdSingular;
  return TriDamePersVb("haber", TriPersonaMeta(persona));
}

// The Catalan definite articles of a plural noun phrase; the singular
// ones are el, la and the elided l'.
constexpr std::string_view kPluralArticles[] = {"els", "les"};
static_assert(std::ranges::is_sorted(kPluralArticles));

// The Catalan quantifiers of all of a plural, before its article.
constexpr std::string_view kAllOfThePlural[] = {"totes", "tots"};
static_assert(std::ranges::is_sorted(kAllOfThePlural));

// The Spanish form of estar, in the number of the noun phrase, for `pal`,
// a third person of haver after hi before a definite article (allà hi
// havia els formularis: allá estaban los formularios; hi haurà la Maria:
// estará María): Spanish haber takes no definite noun phrase, which is
// somewhere rather than there.  The present hi ha before one is a set
// phrase (data/phrases).  `article`, `after` and `then` are the Catalan words
// after the form; "" before anything else, before the relative of those who
// (hi ha els que diuen) and before la mar de, a quantity and no definite
// phrase (hi havia la mar de gent: había la mar de gente).
std::string EstarBeforeDefinite(const std::string& pal, const std::string& article, const std::string& after,
                                const std::string& then) {
  const VerbReading verb = CatalanVerb(pal);
  if (!verb.verb || verb.infinitive != kHaver) return "";
  if (!verb.persona.ends_with(kThirdPlural) && !verb.persona.ends_with(kThirdSingular)) return "";
  const std::string word = host::LCase(article);
  const bool plural = std::ranges::binary_search(kPluralArticles, std::string_view(word));
  const bool elided = word.starts_with("l'") && word.size() > 2;
  if (!plural && !elided && word != "el" && word != "la") return "";
  if (!elided && host::EqualIgnoringCase(after, "que")) return "";
  if (word == "la" && host::EqualIgnoringCase(after, "mar") && host::EqualIgnoringCase(then, "de")) return "";
  std::string persona = verb.persona;
  persona.back() = plural ? kThirdPlural : kThirdSingular;
  return TriDamePersVb("estar", TriPersonaMeta(persona));
}

// The existential haver with hi attached to it, as written after the verb
// that carries it (poden haver-hi, poden haver-n'hi).
constexpr std::string_view kHaverHi[] = {"haver-hi", "haver-n'hi"};
static_assert(std::ranges::is_sorted(kHaverHi));

// The Catalan quantities that open a noun phrase of things there are or have
// been (hi ha estat algun error; hi han estat molts problemes), beside the
// indefinite article.
constexpr std::string_view kQuantities[] = {"algun",   "alguna", "algunes", "alguns", "bastants", "cap",
                                            "diverses", "diversos", "molta",  "moltes", "molts",    "pocs",
                                            "poques",  "tanta",  "tantes",  "tants"};
// The Catalan nouns of time and of times, whose noun phrase says how long or
// how often one has been somewhere (hi ha estat dues vegades: ha estado dos
// veces; hi ha estat una estona: ha estado un rato).
constexpr std::string_view kTimeNouns[] = {"any",   "anys",  "cop",     "cops",    "dia",    "dies",
                                           "estona", "estones", "hora",  "hores",   "mes",    "mesos",
                                           "minut", "minuts", "moment", "moments", "nit",    "nits",
                                           "segon", "segons", "setmana", "setmanes", "temps", "vegada",
                                           "vegades"};
static_assert(std::ranges::is_sorted(kQuantities) && std::ranges::is_sorted(kTimeNouns));

// The Catalan reflexive pronouns that stand before hi (m'hi dedico, s'hi
// dedica, ens hi dediquem).
constexpr std::string_view kReflexivesBeforeHi[] = {"em", "ens", "es", "et", "m'", "me", "s'", "se", "t'", "te",
                                                    "us", "vos"};
static_assert(std::ranges::is_sorted(kReflexivesBeforeHi));

// A reflexive pronoun stands right before hi, written against it or apart.
bool ReflexiveBeforeHi() {
  const std::string written = host::LCase(zungen::PalabraOri(0));
  if (written.size() > 2 && written[1] == '\'') return host::InList(written.substr(0, 2), kReflexivesBeforeHi);
  return !host::LineEndAfter(-1) && host::InListLowered(zungen::PalabraOri(-1), kReflexivesBeforeHi);
}

// The Catalan `pal` is held first as an adjective and reads as a finite
// verb form (viu: of viure).
bool FiniteVerbAfterPronoun(const std::string& pal) {
  if ((CatalanClass(pal) & 255) != host::PART_ADJ) return false;
  const VerbReading verb = CatalanVerb(pal);
  return verb.verb && !verb.persona.starts_with(host::VB_PRT) && verb.persona != host::VB_INF &&
         verb.persona != host::VB_GER;
}

// The Catalan word `k` places from the cursor, in small letters.
std::string LowerAt(long k) { return host::LCase(zungen::PalabraEnLista(k)); }

// The Catalan verbs that carry an infinitive of ser after hi (no hi pot ser,
// hi vol ser, no hi deu ser, no hi sol ser), haver with de before it (hi ha
// de ser).
constexpr std::string_view kCarriersOfSer[] = {"deure", "poder", "soler", "voler"};
static_assert(std::ranges::is_sorted(kCarriersOfSer));

// The word `k` places after hi is the infinitive of ser, and no adjective,
// noun or determiner follows it, which would be what one is (hi pot ser
// útil: puede ser útil).
bool SerInfinitiveAt(long k) {
  const VerbReading verb = CatalanVerb(LowerAt(k));
  if (!verb.verb || verb.persona != host::VB_INF || !host::InList(verb.infinitive, kCatalanSer)) return false;
  if (host::LineEndAfter(k)) return true;
  const int next = CatalanClass(LowerAt(k + 1));
  return (next & 255) != host::PART_ADJ && (next & 255) != host::PART_SUBS && (next & 255) != host::PART_SUBSADJ &&
         !IsDeterminer(next);
}

// How many words after hi the infinitive of ser stands that a verb of
// kCarriersOfSer, or haver de, carries right after hi; 0 for none.
long SerOfPlaceAfterCarrier() {
  const std::string carrier = CatalanVerb(zungl.paldic(1)).infinitive;
  if (host::InList(carrier, kCarriersOfSer) && SerInfinitiveAt(2)) return 2;
  if (carrier == kHaver && LowerAt(2) == "de" && SerInfinitiveAt(3)) return 3;
  return 0;
}

// The word before hi is a noun or a name, its article elided or not: the
// place that hi takes up (a la reunió hi va parlar el director; a l'escola hi
// parlen anglès).
bool AfterThePlaceItTakesUp() {
  std::string word = host::LCase(zungen::PalabraOri(-1));
  if (word.size() > 2 && word[1] == '\'') word.erase(0, 2);
  const int before = CatalanClass(word) & 255;
  return before == host::PART_SUBS || before == host::PART_SUBSADJ || before == host::PART_NOMPR ||
         before == host::PART_TOP;
}

// The Catalan weak pronouns that stand before hi in a group of pronouns
// (els hi dono, li hi parlo).
constexpr std::string_view kPronounsBeforeHi[] = {"els", "em", "en", "ens", "et", "les", "li", "me",
                                                  "ne",  "se", "te", "us",  "vos"};
static_assert(std::ranges::is_sorted(kPronounsBeforeHi));

// hi stands in a group of weak pronouns, written against one (l'hi, n'hi)
// or after one: the group as a whole gives its Spanish pronouns (l'hi dono:
// se lo doy; els n'hi ha donat tres: les ha dado tres).
bool InAGroupOfPronouns() {
  if (!host::EqualIgnoringCase(zungen::PalabraOri(0), "hi")) return true;
  return !host::LineEndAfter(-1) && host::InListLowered(zungen::PalabraOri(-1), kPronounsBeforeHi);
}

// The Catalan verbs that rule a bare infinitive after them, the modals and
// pensar of what one means to do (penso tornar-hi: pienso volver).
constexpr std::string_view kRulingInfinitive[] = {"deure", "pensar", "poder", "saber", "soler", "voler"};
static_assert(std::ranges::is_sorted(kRulingInfinitive));

// The Spanish pronoun that hi before a verb stands for, past the auxiliary
// of a compound tense or of the periphrastic past (hi penso: lo pienso; hi
// he pensat: lo he pensado; hi vaig respondre: le respondí); "" where it
// says where, as after the place it takes up (a la reunió hi va parlar el
// director: en la reunión habló el director).
std::string_view PronounForHi() {
  if (AfterThePlaceItTakesUp() || InAGroupOfPronouns()) return "";
  const VerbReading verb = CatalanVerb(zungl.paldic(1));
  if (!verb.verb) return "";
  // haver de before its infinitive (hi he de parlar: le tengo que hablar).
  if (verb.infinitive == kHaver && host::EqualIgnoringCase(zungl.paldic(2), "de") && !host::LineEndAfter(2)) {
    const VerbReading main = CatalanVerb(host::LCase(zungen::PalabraEnLista(3)));
    return main.verb && main.persona == host::VB_INF ? HiPronounOf(main.infinitive, 4) : "";
  }
  if (verb.infinitive == kHaver || verb.infinitive == kAnar) {
    const VerbReading main = CatalanVerb(zungl.paldic(2));
    const bool joined = main.verb && (main.persona.starts_with(host::VB_PRT) || main.persona == host::VB_INF);
    return joined ? HiPronounOf(main.infinitive, 3) : "";
  }
  // Before a verb that rules the infinitive after it, hi is the
  // infinitive's (no hi penso tornar: no pienso volver; hi vull parlar: le
  // quiero hablar).
  if (host::InList(verb.infinitive, kRulingInfinitive) && !host::LineEndAfter(1)) {
    const VerbReading main = CatalanVerb(zungl.paldic(2));
    if (main.verb && main.persona == host::VB_INF) return HiPronounOf(main.infinitive, 3);
  }
  return HiPronounOf(verb.infinitive, 2);
}

}  // namespace

bool ThingsThereHaveBeen(long k) {
  const std::string first = LowerAt(k);
  if (IsIndefiniteArticle(first) || std::ranges::binary_search(kQuantities, std::string_view(first)))
    return !std::ranges::binary_search(kTimeNouns, std::string_view(LowerAt(k + 1)));
  if (std::ranges::binary_search(kTimeNouns, std::string_view(first))) return false;
  const zuntrad::PartFlexio word = zuntrad::TrPart(first, 0);
  return (word.part & 255) == host::PART_SUBS && zuntrad::IsPlural(word.flexio);
}

bool TellsTime(std::string_view first, std::string_view second) {
  if (std::ranges::binary_search(kTimeNouns, first)) return true;
  return !first.empty() && std::ranges::binary_search(kTimeNouns, second) &&
         (CatalanClass(std::string(first)) & 255) != host::PART_PREP;
}

bool TriReHi() {
  // The window still describes the list as it was, with hi current:
  // paldic(1) is the word that now takes its place.
  const int tipoletra = zungl.infcomplact.tipoletra;
  if (const std::string_view pronoun = PronounForHi(); !pronoun.empty()) {
    zuncorr::ModiPalabra(zuncorr::PonMayuscula(pronoun, tipoletra), host::MODO_MODIFICAR);
    return host::SI;
  }
  const bool reflexive = ReflexiveBeforeHi();
  // ser after the verb that carries it says where one is (no hi haurien de
  // ser: no deberían estar): its place is kept for TriReSer, the list one
  // word shorter once hi goes.
  if (const long ser = SerOfPlaceAfterCarrier(); ser != 0)
    _TriReHi_ser_de_lloc = host::lspals.colTx[static_cast<std::size_t>(host::lspals.ipa + ser)].nordori;
  zungen::ModificaPalabra("", host::MODO_BORRAR);
  // hi before a finite form of a verb of HiComplementOf is its complement,
  // which Spanish says after the verb (hi crec: creo en ello; m'hi dedico:
  // me dedico a ello).
  if (const VerbReading verb = CatalanVerb(zungl.paldic(1));
      verb.verb && !AfterThePlaceItTakesUp() && !host::EqualIgnoringCase(zungl.paldic(2), "que") &&
      !verb.persona.starts_with(host::VB_PRT) && verb.persona != host::VB_INF && verb.persona != host::VB_GER)
    if (const std::string_view complement = HiComplementOf(verb.infinitive, reflexive); !complement.empty()) {
      PassCapitalOn(tipoletra);
      zungen::DamePalabra(0);
      zuncorr::CoInfCompl();
      TradMeci(std::nullopt, true);
      WriteInCase(std::string(zungen::Palabra(0)) + " " + std::string(complement), zungl.infcomplact.tipoletra);
      return host::SI;
    }
  // hi ha estat before a noun phrase of things is the existential haver's
  // compound tense (hi ha estat un error: ha habido un error; hi han estat
  // molts problemes: ha habido muchos problemas); before anything else estat
  // is where one has been (hi ha estat dues vegades: ha estado dos veces).
  // The cursor moves on to habido.  With hi gone, zungen::Palabra counts
  // from the form of haver: estat is at 1, the noun phrase from 2.
  const bool before_estat = host::LCase(zungl.paldic(2)) == kEstat;
  if (const std::string haber = before_estat ? ExistentialCompoundFor(zungl.paldic(1)) : "";
      !haber.empty() && ThingsThereHaveBeen(2)) {
    zuncorr::ModiPalabra(zuncorr::PonMayuscula(haber, tipoletra), host::MODO_MODIFICAR);
    zungen::DamePalabra(1);
    zuncorr::CoInfCompl();
    zuncorr::ModiPalabra(zuncorr::PonMayuscula("habido", zungl.infcomplact.tipoletra), host::MODO_MODIFICAR);
    return host::SI;
  }
  // tots or totes before the article count the whole of what is there,
  // which is somewhere all the same (hi haurà tots els del curs: estarán
  // todos los del curso).
  const long article = host::InListLowered(zungen::Palabra(1), kAllOfThePlural) ? 2 : 1;
  if (const std::string estar = EstarBeforeDefinite(zungl.paldic(1), zungen::Palabra(article),
                                                    zungen::Palabra(article + 1), zungen::Palabra(article + 2));
      !estar.empty() && (article == 1 || host::InListLowered(zungen::Palabra(article), kPluralArticles))) {
    zuncorr::ModiPalabra(zuncorr::PonMayuscula(estar, tipoletra), host::MODO_MODIFICAR);
    return host::SI;
  }
  if (zungl.paldic(1) == kHa && !before_estat) {
    zuncorr::ModiPalabra(zuncorr::PonMayuscula(kHay, tipoletra), host::MODO_MODIFICAR);
    return host::SI;
  }
  if (zungl.paldic(1) == kCap) {
    zuncorr::ModiPalabra(zuncorr::PonMayuscula(kCabe, tipoletra), host::MODO_MODIFICAR);
    return host::SI;
  }
  if (const std::string haber = SingularHaverFor(zungl.paldic(1), zungl.paldic(2), zungl.paltext(2));
      !haber.empty()) {
    zuncorr::ModiPalabra(zuncorr::PonMayuscula(haber, tipoletra), host::MODO_MODIFICAR);
    return host::SI;
  }
  if (const std::string estar = EstarFor(zungl.paldic(1)); !estar.empty()) {
    zuncorr::ModiPalabra(zuncorr::PonMayuscula(estar, tipoletra), host::MODO_MODIFICAR);
    return host::SI;
  }
  if (const std::string carrier = host::LCase(zungl.paldic(2)) == kHaver ? SingularCarrierFor(zungl.paldic(1)) : "";
      !carrier.empty()) {
    zuncorr::ModiPalabra(zuncorr::PonMayuscula(carrier, tipoletra), host::MODO_MODIFICAR);
    return host::SI;
  }
  if (CatalanVerb(zungl.paldic(1)).infinitive == kHaver && before_estat) _TriReHi_auxiliar = host::lspals.ipa;
  // A word the dictionary holds first as an adjective is the finite verb
  // form it spells after hi, which no adjective follows (Ja no hi viu: Ya
  // no vive, not vivo): it is translated here as that verb.
  if (FiniteVerbAfterPronoun(zungl.paldic(1))) {
    PassCapitalOn(tipoletra);
    zungen::DamePalabra(0);
    zuncorr::CoInfCompl();
    TradMeci(std::nullopt, true);
    return host::SI;
  }
  PassCapitalOn(tipoletra);
  if (!zungen::DamePalabra(-1)) {
    // hi began the text: the cursor stands before the first word, so that
    // the next step reaches the word that followed hi.
    host::lspals.ipa = -1;
  }
  return host::SI;
}

bool TriReCarrierOfHaverHi(std::string_view persona, std::string_view pro) {
  const std::string_view code = persona.substr(0, persona.find_last_not_of(kFormMarks) + 1);
  if (!pro.empty() || !code.ends_with(kThirdPlural) ||
      !host::InListLowered(zungl.paltext(1), kHaverHi))
    return host::NO;
  const std::string carrier = SingularCarrierFor(zungl.paldic(0));
  if (carrier.empty()) return host::NO;
  WriteInCase(carrier, zungl.infcomplact.tipoletra);
  return host::SI;
}

namespace {

// The hi written after a verb, which Spanish leaves unsaid.
constexpr std::string_view kHiAfter = "-hi";
constexpr std::string_view kDouble = "doble";
// The Spanish place that the hi of fer-hi clic stands for, in the gender of
// the thing named before (seleccioneu la carpeta i feu-hi doble clic: haced
// doble clic en ella); the masculine where none is.
constexpr std::string_view kOnIt = "en él";
constexpr std::string_view kOnHer = "en ella";
// The Catalan words after the click that name where it goes, which the hi
// only doubles (feu-hi clic a la icona: haced clic en el icono).
constexpr std::string_view kPlacesOfAClick[] = {"a", "al", "damunt", "dins", "en", "sobre"};
static_assert(std::ranges::is_sorted(kPlacesOfAClick));

}  // namespace

bool TriReClic() {
  const long verb_at = host::LCase(zungen::PalabraOri(-1)) == kDouble ? -2 : -1;
  const std::string source = host::LCase(zungen::PalabraOri(verb_at));
  if (!source.ends_with(kHiAfter)) return host::NO;
  if (CatalanVerb(source.substr(0, source.size() - kHiAfter.size())).infinitive != "fer") return host::NO;
  if (host::InListLowered(zungen::PalabraEnLista(1), kPlacesOfAClick)) return host::NO;
  const std::string_view on_it = FeminineAntecedent() ? kOnHer : kOnIt;
  WriteInCase(zungl.paltext(0) + " " + std::string(on_it), zungl.infcomplact.tipoletra);
  return host::SI;
}

namespace {

// The Spanish adverb of a sobre and the de the set phrases write after it,
// alone before a feminine or plural article, joined to the masculine one.
constexpr std::string_view kOnTop = "encima";
constexpr std::string_view kOf = "de";
constexpr std::string_view kOfThe = "del";
constexpr std::string_view kThe = "el";
// The ending of a verb written with hi alone (posa-hi; with en, posa-n'hi,
// en is the object, and a sobre may still say where).
constexpr std::string_view kHiAttached = "-hi";

}  // namespace

void OnTopOfThePlaceOfHi(long first) {
  const long from = first - host::lspals.ipa;
  if (from >= 0 || host::LCase(zungen::PalabraEnLista(from)) != kOnTop) return;
  std::string verb = host::LCase(zungen::PalabraOri(from - 1));
  if (!verb.ends_with(kHiAttached)) return;
  if (verb.find('\'') == 1) verb.erase(0, 2);  // an elided de before it (d'haver-hi)
  if (CatalanVerb(verb.substr(0, verb.find_first_of("-'"))).infinitive == "haver") return;
  const std::string written = zungen::Palabra(from + 1);
  const std::string of = host::LCase(written);
  if (from + 1 == 0 && of == kOfThe) {
    WriteInCase(kThe, zuncorr::VerMayuscula(written));
  } else if (from + 1 < 0 && of == kOf) {
    zungen::DamePalabra(from + 1);
    zuncorr::CoInfCompl();
    zuncorr::ModiPalabra("", host::MODO_BORRAR);  // the cursor on the word after it
    zungen::DamePalabra(-from - 2);
    zuncorr::CoInfCompl();
  }
}

}  // namespace zuntradi
