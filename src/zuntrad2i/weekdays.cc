// Catalan names a coming or a past day by the weekday alone (tornarem
// dilluns, fins dijous); Spanish gives it the article (volveremos el lunes,
// hasta el jueves).  The weekday that stands for all such days keeps its own
// article in both (els dilluns: los lunes).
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
#include "zuntrad/lists.h"
#include "zuntrad/lookups_class.h"
#include "zuntrad/verb_predicates.h"
#include "zuntrad2i/rules.h"
#include "zuntradi/rule_context.h"

namespace zuntrad2i {
namespace {

using host::zungl;

using zuntrad::kSpanishWeekdays;  // as the first pass writes them

// The Spanish prepositions after which the day takes the article (fins
// dilluns: hasta el lunes; per dijous: para el jueves); after de the day may
// open a span of days, which goes bare (de dilluns a divendres), but after
// antes de and después de it is dated (OfBeforeOrAfter).
constexpr std::string_view kPrepositions[] = {"desde", "hasta", "para"};
static_assert(std::ranges::is_sorted(kPrepositions));

using zuntrad::kClauseEnds;  // after which the weekday ends its clause (tornarem dilluns.)
using zuntrad::kCatalanWeekdays;  // still to be translated after the cursor

// The Catalan conjunctions after which the weekday before them has ended
// its clause (tinc un examen dijous i encara no he acabat: el jueves y),
// but before another weekday, which they list with it (dilluns i dimarts).
constexpr std::string_view kJoiners[] = {"i", "o", "perquè", "però", "quan", "si"};
static_assert(std::ranges::is_sorted(kJoiners));

// The Catalan parts of the day that de after the weekday names (dissabte de
// matí: el sábado por la mañana; divendres de nit; the Valencian dissabte
// de vesprada).
constexpr std::string_view kPartsOfTheDay[] = {"matinada", "matí", "migdia", "nit", "tarda", "vesprada", "vespre"};
static_assert(std::ranges::is_sorted(kPartsOfTheDay));

// The Catalan words after the weekday that tell the day it names: the line
// or the clause ends, or a word says which day (dilluns passat, dijous
// vinent, dimarts que ve) or what part of it (dilluns a la tarda, dissabte
// al matí, dissabte de matí, divendres a les deu, diumenge per la tarda).
bool DayTold() {
  if (host::LineEndAfter(0)) return true;
  const std::string next = host::LCase(zungen::PalabraEnLista(1));
  if (next.empty() || std::ranges::binary_search(kClauseEnds, std::string_view(next))) return true;
  const std::string after = host::LCase(zungen::PalabraEnLista(2));
  if (std::ranges::binary_search(kJoiners, std::string_view(next)))
    return !std::ranges::binary_search(kCatalanWeekdays, std::string_view(after));
  if (next == "passat" || next == "vinent" || next == "al") return true;
  if (next == "que") return after == "ve";
  if (next == "de") return std::ranges::binary_search(kPartsOfTheDay, std::string_view(after));
  if (next == "a") return after == "la" || after == "les";
  return next == "per" && after == "la";
}

// How far back in its clause the verb that the weekday dates is looked for,
// over its object (visitem els avis diumenge).
constexpr long kVerbReach = 8;

// The Spanish words of a day that ser says is a weekday (avui és dilluns:
// hoy es lunes), which names the day and dates nothing.
constexpr std::string_view kDaysNamed[] = {"anteayer", "ayer", "hoy", "mañana"};
static_assert(std::ranges::is_sorted(kDaysNamed));
// How far back before ser that day is looked for (hoy ya es viernes).
constexpr long kDayNamedReach = 3;

// The Spanish verb form `before`, read; its infinitive, "" when it is none.
std::string InfinitiveOf(const std::string& before) {
  zungen::ByRef cell;
  cell.a({"", 0, 0, 0, ""});
  if (before.empty() || !zuntrad::TrEsVbVal(before, cell)) return "";
  return host::LCase(cell.Unpack<5>()[4].TextOr());
}

// A verb form, also one with the weak pronouns written against it, which
// only an infinitive, a gerund or an imperative carries (hemos quedado en
// vernos el sábado; llámame el lunes).
bool IsVerbForm(const std::string& word) {
  if (!InfinitiveOf(word).empty()) return true;
  const zuntradi::SpanishVerbForm form = zuntradi::SpanishVerbAndPronouns(word);
  return form.verb.verb && !form.pronouns.empty() &&
         (host::IsNonFinitePerson(form.verb.persona) || form.verb.persona.starts_with(host::VB_IMP));
}

// ser before the weekday says what day hoy, mañana or ayer is (hoy es
// lunes; mañana es sábado): no date, no article.
bool NamesTheDay() {
  if (InfinitiveOf(host::LCase(zungl.paldic(-1))) != "ser") return false;
  for (long k = 2; k <= kDayNamedReach + 1; ++k) {
    if (host::LineEndAfter(-k)) return false;
    if (host::InListLowered(zungen::PalabraEnLista(-k), kDaysNamed)) return true;
  }
  return false;
}

// The Spanish word before the weekday is a verb form (volveremos, volver),
// or a preposition of kPrepositions; or a noun phrase or an adverb that a
// verb of its clause opens stands between them (visitamos a los abuelos el
// domingo; vino a casa el martes), though no preposition or determiner
// just before the day, whose phrase it completes (ropa de domingo; la misa
// del domingo, which OfANounWithItsDeterminer dates).
bool DatesWhatComesBefore() {
  const std::string before = host::LCase(zungl.paldic(-1));
  if (std::ranges::binary_search(kPrepositions, std::string_view(before))) return true;
  if (IsVerbForm(before)) return !NamesTheDay();
  const int part = zuntrad::TrPartVal(before, 0).part & 255;
  if (before.empty() || part == host::PART_PREP || part == host::PART_CONTR || zuntradi::IsDeterminer(part))
    return false;
  for (long k = 2; k <= kVerbReach; ++k) {
    if (host::LineEndAfter(-k)) return false;
    const std::string word = host::LCase(zungen::PalabraEnLista(-k));
    if (word.empty() || std::ranges::binary_search(kClauseEnds, std::string_view(word))) return false;
    if (IsVerbForm(word)) return true;
  }
  return false;
}

// After a verb form the weekday dates what the verb tells whatever follows
// it (vindrà dissabte a dinar: vendrá el sábado a comer; ens veurem dijous
// i parlarem), but de, which may open a span of days.
bool DatedByTheVerbBefore() {
  if (host::LineEndAfter(0) || host::EqualIgnoringCase(zungen::PalabraEnLista(1), "de")) return false;
  return IsVerbForm(host::LCase(zungl.paldic(-1)));
}

// The Spanish adverbs of time that take de before a day they date (abans de
// dimecres: antes del miércoles), and a partir, written as one word or two,
// which dates the day a time starts from (a partir de dimarts: a partir del
// martes).
constexpr std::string_view kBeforeOrAfter[] = {"a partir", "antes", "después", "partir"};
static_assert(std::ranges::is_sorted(kBeforeOrAfter));

// The weekday follows de after antes or después, written apart or as the
// one word of a set phrase (antes de): that de takes the article (antes del
// miércoles), in the letter case of de.
bool OfBeforeOrAfter() {
  const std::string before = zungl.paltext(-1);
  const std::string lower = host::LCase(before);
  std::string adverb;
  if (lower == "de") {
    adverb = host::LCase(zungl.paltext(-2));
  } else if (lower.ends_with(" de")) {
    adverb = lower.substr(0, lower.size() - 3);
  } else {
    return false;
  }
  if (!std::ranges::binary_search(kBeforeOrAfter, std::string_view(adverb))) return false;
  const std::string of = before.substr(before.size() - 2);
  const std::string with_article =
      before.substr(0, before.size() - 2) + zuncorr::PonMayuscula("del", zuncorr::VerMayuscula(of));
  zungen::DamePalabra(-1);
  zuncorr::ModiPalabra(with_article, host::MODO_MODIFICAR);
  zungen::DamePalabra(1);
  zuncorr::CoInfCompl();
  return true;
}

// The Spanish words after the weekday that make it open a span of days
// (la setmana de dilluns a divendres), which goes bare.
constexpr std::string_view kSpanEnds[] = {"a", "al", "hasta"};
static_assert(std::ranges::is_sorted(kSpanEnds));

// The weekday follows de after a noun with a determiner that names it, the
// day of that thing (l'examen de dimarts: el examen del martes; la reunió
// de dilluns: la reunión del lunes): that de takes the article, in the
// letter case of de, unless a span of days opens there (l'horari de dilluns
// a divendres).
bool OfANounWithItsDeterminer() {
  const std::string of = zungl.paltext(-1);
  if (!host::EqualIgnoringCase(of, "de") || host::InListLowered(zungen::Palabra(1), kSpanEnds))
    return false;
  // The noun, and its determiner before it or in the same word (l'examen:
  // el examen).
  std::string noun = host::LCase(zungl.paldic(-2));
  std::string determiner = host::LCase(zuncorr::PalabraDic(-3));
  if (const std::size_t blank = noun.rfind(' '); blank != std::string::npos) {
    determiner = noun.substr(0, noun.find(' '));
    noun.erase(0, blank + 1);
  }
  if ((zuntrad::TrPartVal(noun, 0).part & 255) != host::PART_SUBS) return false;
  // The noun of an indefinite article is a kind of thing (un día de
  // martes), no day of it.  The article may be joined to the preposition
  // before it (l'hora de la trobada de divendres: la hora del encuentro del
  // viernes).
  const int determiner_part = zuntrad::TrPartVal(determiner, 0).part;
  if ((!zuntradi::IsDeterminer(determiner_part) && (determiner_part & 255) != host::PART_CONTR) ||
      std::ranges::binary_search(zuntrad::kSpanishIndefiniteArticles, std::string_view(determiner)))
    return false;
  zungen::DamePalabra(-1);
  zuncorr::ModiPalabra(zuncorr::PonMayuscula("del", zuncorr::VerMayuscula(of)), host::MODO_MODIFICAR);
  zungen::DamePalabra(1);
  zuncorr::CoInfCompl();
  return true;
}

// The Spanish verbs that move a thing to another date, whose "a" before the
// weekday takes the article (s'ha ajornat a dijous: se ha aplazado al
// jueves; ho passem a dilluns: lo pasamos al lunes).
constexpr std::string_view kMovingToADay[] = {"adelantar", "aplazar",  "cambiar", "mover",
                                              "pasar",     "posponer", "retrasar", "trasladar"};
static_assert(std::ranges::is_sorted(kMovingToADay));

// The weekday follows "a" after a verb of kMovingToADay: that "a" becomes
// al, in the letter case of a.
bool AOfADayMovedTo() {
  const std::string to = zungl.paltext(-1);
  if (!host::EqualIgnoringCase(to, "a") || host::LineEndAfter(-2)) return false;
  if (!host::InList(InfinitiveOf(host::LCase(zungl.paldic(-2))), kMovingToADay)) return false;
  zungen::DamePalabra(-1);
  zuncorr::ModiPalabra(zuncorr::PonMayuscula("al", zuncorr::VerMayuscula(to)), host::MODO_MODIFICAR);
  zungen::DamePalabra(1);
  zuncorr::CoInfCompl();
  return true;
}

// The Catalan words after a comma that open a phrase or a clause of time
// or of condition, which the weekday before the comma dates (Dilluns,
// després de dinar, vam sortir: El lunes, después de comer; Diumenge, si fa
// bo, sortim).  Another weekday after the comma lists the days, a figure
// dates a heading (Dilluns, 3 de gener), and both go bare.
constexpr std::string_view kAfterTheComma[] = {"abans", "com", "després", "quan", "si"};
static_assert(std::ranges::is_sorted(kAfterTheComma));

// A weekday that opens a sentence and dates what the sentence tells, by the
// part of the day after it (dissabte al matí anirem: el sábado por la
// mañana iremos) or by a phrase of time set off with a comma (Dilluns,
// després de dinar: El lunes, después de comer), takes the article before
// it; the capital passes to the article (El sábado), a text in capitals
// keeps them (EL SÁBADO).  A weekday alone on its line or before another
// mark is a heading or opens a list of days (Dilluns, dimarts i dimecres),
// and goes bare.
bool ArticleOpensSentence() {
  if (!zuntradi::OpensSentence() || host::LineEndAfter(0)) return false;
  const std::string next = host::LCase(zungen::PalabraEnLista(1));
  const bool dated_after_comma =
      next == "," && !host::LineEndAfter(1) && host::InListLowered(zungen::PalabraEnLista(2), kAfterTheComma);
  if (next.empty() || (std::ranges::binary_search(kClauseEnds, std::string_view(next)) && !dated_after_comma))
    return false;
  const std::string& day = zungl.paltext(0);
  const int pattern = zuncorr::VerMayuscula(day);
  const std::string text = pattern == host::TL_TODOMAYUS
                               ? "EL " + day
                               : zuncorr::PonMayuscula("el", pattern) + " " + host::LCase(day);
  zuncorr::ModiPalabra(text, host::MODO_MODIFICAR);
  zuncorr::CoInfCompl();
  return true;
}

// The Catalan weak pronouns that stand before a verb, written apart or
// elided against it (dilluns ens veiem, dilluns m'ho dius).
constexpr std::string_view kWeakPronouns[] = {"em", "en", "ens", "es", "et", "hi", "ho", "li", "us"};
static_assert(std::ranges::is_sorted(kWeakPronouns));
constexpr std::string_view kElidedPronouns[] = {"m'", "n'", "s'", "t'"};

// The Catalan articles, which before a verb are its weak pronouns.
constexpr std::string_view kArticles[] = {"el", "els", "la", "les"};
static_assert(std::ranges::is_sorted(kArticles));

// The Catalan word `k` places from the cursor is a finite verb form, on the
// line of the cursor.
bool FiniteVerbAt(long k) {
  if (host::LineEndAfter(k - 1)) return false;
  const zuntradi::VerbReading verb = zuntradi::CatalanVerb(host::LCase(zungen::PalabraEnLista(k)));
  return verb.verb && !host::IsNonFinitePerson(verb.persona);
}

// The Catalan word `k` places from the cursor, its elided article set
// aside, is a noun or a name with its capital.
bool NounOrNameAt(long k) {
  std::string word(zungen::PalabraEnLista(k));
  if (host::LCase(word).starts_with("l'")) word.erase(0, 2);
  if (word.empty()) return false;
  const int part = zuntradi::CatalanClass(host::LCase(word)) & 255;
  return part == host::PART_SUBS || part == host::PART_SUBSADJ ||
         zuncorr::VerMayuscula(word) == host::TL_PRIMERAMAYUS;
}

// How many words after the subject's noun, of its complement and a "no",
// may stand before its verb.
constexpr long kAfterTheSubjectReach = 4;
// The Catalan words that open the complement of a noun, the noun after them
// no verb (la reunió de pares; els veïns del barri).
constexpr std::string_view kComplementOpeners[] = {"de", "del", "dels"};
static_assert(std::ranges::is_sorted(kComplementOpeners));

// The Catalan word `k` places from the cursor is a noun or a name that
// opens a verb's subject, and that verb follows it, past an adjective after
// it, a complement of de and a "no" (dilluns el metge no passa consulta;
// dimarts els xiquets de quart aniran d'excursió).
bool SubjectBeforeItsVerbAt(long k) {
  if (!NounOrNameAt(k)) return false;
  for (long j = k + 1; j <= k + 1 + kAfterTheSubjectReach; ++j) {
    if (host::LineEndAfter(j - 1)) return false;
    if (FiniteVerbAt(j)) return true;
    const std::string w = host::LCase(zungen::PalabraEnLista(j));
    if (host::InList(w, kComplementOpeners)) {
      if (std::ranges::binary_search(kArticles, std::string_view(host::LCase(zungen::PalabraEnLista(j + 1))))) ++j;
      if (host::LineEndAfter(j) || !NounOrNameAt(++j)) return false;
      continue;
    }
    const int part = zuntradi::CatalanClass(w) & 255;
    if (w != "no" && part != host::PART_ADJ && part != host::PART_SUBSADJ) return false;
  }
  return false;
}

// A finite Catalan verb or the weak pronouns of one follow the weekday,
// with "no" before them (dijous no plou); so does an article, the weak
// pronoun of a verb after it or opening the verb's subject, a noun or a
// name (Diumenge el veuré: El domingo lo veré; Diumenge el temps millorarà:
// El domingo el tiempo mejorará; Dilluns la Maria vindrà).
bool VerbAfter() {
  if (host::LineEndAfter(0)) return false;
  long k = 1;
  if (host::EqualIgnoringCase(zungen::PalabraEnLista(k), "no") && !host::LineEndAfter(k)) ++k;
  const std::string next = host::LCase(zungen::PalabraEnLista(k));
  if (std::ranges::binary_search(kWeakPronouns, std::string_view(next))) return true;
  if (std::ranges::any_of(kElidedPronouns, [&](std::string_view p) { return next.starts_with(p); })) return true;
  if (std::ranges::binary_search(kArticles, std::string_view(next)))
    return !host::LineEndAfter(k) && (FiniteVerbAt(k + 1) || SubjectBeforeItsVerbAt(k + 1));
  if (next.starts_with("l'") && NounOrNameAt(k)) return FiniteVerbAt(k + 1);
  return FiniteVerbAt(k);
}

// The weekday opens its sentence before its verb: the day dates what the
// sentence tells (Dilluns treballo: El lunes trabajo; Dissabte ens veiem:
// El sábado nos vemos).
bool OpensSentenceBeforeItsVerb() { return zuntradi::OpensSentence() && VerbAfter(); }

// The Spanish conjunctions that open a clause, after which a weekday before
// its verb dates what the clause tells (crec que divendres plourà: creo que
// el viernes lloverá; si dijous no plou: si el jueves no llueve; ho faré
// però dilluns ho enviaré: pero el lunes lo enviaré; doncs dissabte hi
// haurà festa: pues el sábado habrá fiesta).  After one that joins, or a
// comma (com cada any, dissabte hi haurà festa: como cada año, el sábado
// habrá fiesta), the day opens a clause only where no weekday stands
// before, whose list it would end (dissabte i diumenge; dilluns, dimarts).
constexpr std::string_view kClauseConjunctions[] = {"aunque", "cuando", "pero", "porque", "pues", "que", "si"};
static_assert(std::ranges::is_sorted(kClauseConjunctions));
constexpr const auto& kJoiningConjunctions = zuntrad::kSpanishCoordinatingConjunctions;

bool OpensClauseBeforeItsVerb() {
  const std::string before = host::LCase(zungl.paldic(-1));
  if (before == "," || std::ranges::binary_search(kJoiningConjunctions, std::string_view(before))) {
    if (host::InListLowered(zungen::Palabra(-2), kSpanishWeekdays)) return false;
  } else if (!std::ranges::binary_search(kClauseConjunctions, std::string_view(before))) {
    return false;
  }
  return VerbAfter();
}

// The Spanish adjectives the first pass sets before the weekday with its
// article (dijous vinent: el próximo jueves; dilluns passat: el pasado
// lunes): the day has its article already, and pasado is no verb there.
constexpr std::string_view kDayAdjectives[] = {"pasado", "próximo"};
static_assert(std::ranges::is_sorted(kDayAdjectives));


// i or o joins another weekday to the one at the cursor (dilluns i dimarts).
bool JoinedToAnotherDay() {
  const std::string next = host::LCase(zungen::PalabraEnLista(1));
  return (next == "i" || next == "o") &&
         host::InListLowered(zungen::PalabraEnLista(2), kCatalanWeekdays);
}

}  // namespace

void Tr2iLunesEtc() {
  if (!host::InListLowered(zungl.paldic(0), kSpanishWeekdays)) return;
  if (host::InListLowered(zungl.paldic(-1), kDayAdjectives)) return;
  if (OpensSentenceBeforeItsVerb()) {
    ArticleOpensSentence();
    return;
  }
  // antes de and después de date the day whatever follows it (abans de
  // dimecres i li enviaré: antes del miércoles), but another day joined to
  // it (abans de dilluns i dimarts).
  if (!OpensClauseBeforeItsVerb()) {
    // After hasta, desde or para the day is dated whatever follows it (fins
    // dijous perquè: hasta el jueves porque), but in a list of days.
    const bool after_preposition =
        host::InListLowered(zungl.paldic(-1), kPrepositions) &&
        !JoinedToAnotherDay();
    if ((!JoinedToAnotherDay() && (OfBeforeOrAfter() || OfANounWithItsDeterminer() || AOfADayMovedTo())) ||
        (!DayTold() && !DatedByTheVerbBefore() && !after_preposition))
      return;
    if (ArticleOpensSentence() || !DatesWhatComesBefore()) return;
    // A day that opens its sentence dates nothing of the sentence before
    // (Anem-hi. Diumenge, si fa bo, sortirem: no el at the end of Vamos.).
    if (zuntradi::OpensSentence()) return;
  }
  // The article in small letters, but in a text in capitals (TORNAREM
  // DILLUNS: VOLVEREMOS EL LUNES).
  const int pattern =
      zungl.infcomplact.tipoletra == host::TL_TODOMAYUS ? host::TL_TODOMAYUS : host::TL_TODOMINUS;
  zungen::DamePalabra(-1);
  zuncorr::ModiPalabra(zuncorr::PonMayuscula("el", pattern), host::MODO_INSERTAR);
  zungen::DamePalabra(2);
  zuncorr::CoInfCompl();
}

}  // namespace zuntrad2i
