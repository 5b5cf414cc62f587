#include "zuntradi/verb_readings.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <compare>
#include <cstdlib>
#include <optional>
#include <ranges>
#include <span>
#include <string>
#include <string_view>

#include "host/constants.h"
#include "host/document.h"
#include "host/text.h"
#include "host/wordlist.h"
#include "host/zungl.h"
#include "zuncorr/letter_case.h"
#include "zungen/cursor.h"
#include "zungen/rule_tables.h"
#include "zuntrad/lists.h"
#include "zuntrad/lookups_class.h"
#include "zuntradi/rule_context.h"

namespace zuntradi {

using zuntrad::kSpanishWeakPronouns;

namespace {

// The verbs far commoner than the other verbs some of whose forms they
// share: the copula, the modal verbs and the commonest verbs of motion and
// belief, and of seeing, and obrir (creuen: creure, not creuar; vist: the
// participle of veure, not the Valencian present of vestir; l'obro: lo abro,
// not obrar's).
constexpr std::string_view kCommonerVerbs[] = {"creure", "obrir", "poder", "ser", "venir", "veure", "voler"};
static_assert(std::ranges::is_sorted(kCommonerVerbs));

constexpr std::string_view kImperative = "IMP";
// The rule class of the verbs whose present of vosaltres gives no command.
constexpr std::string_view kStatesOnly = "ind";
constexpr std::string_view kPresentSubjunctive = "PRS";
constexpr std::string_view kPastSubjunctive = "PIS";
constexpr std::string_view kPresentIndicative = "PRI";
constexpr std::string_view kSimplePast = "PPS";
constexpr std::string_view kFuture = "FS";
constexpr std::string_view kCopula = "ser";
// How far back "que" is looked for in the clause of a verb.
constexpr long kQueReach = 6;
// The Spanish articles before a que that opens a relative of its own (lo que
// quieres, el que venga).
constexpr std::string_view kArticlesOfARelative[] = {"el", "la", "las", "lo", "los"};
static_assert(std::ranges::is_sorted(kArticlesOfARelative));

std::string Infinitive(const zuncorr::VbLecturas& vb, int i) { return vb.raiz[i] + vb.terminf[i]; }

// The person digit of a person code ("IMP5": '5'), or 0.
char Person(std::string_view code) {
  const std::size_t at = code.find_first_of("123456");
  return at == std::string_view::npos ? '\0' : code[at];
}

// An imperative that the same verb reads in the present subjunctive too.
bool AlsoSubjunctive(const zuncorr::VbLecturas& vb, int i, int n) {
  if (!vb.pers[i].starts_with(kImperative)) return false;
  for (int j = 0; j < n; ++j)
    if (vb.pers[j].starts_with(kPresentSubjunctive) && Person(vb.pers[j]) == Person(vb.pers[i]) &&
        Infinitive(vb, j) == Infinitive(vb, i))
      return true;
  return false;
}

// A present indicative of the second person plural that the same verb
// reads as its imperative too (consulteu, premeu).
bool AlsoImperative(const zuncorr::VbLecturas& vb, int i, int n) {
  if (!vb.pers[i].starts_with(kPresentIndicative) || Person(vb.pers[i]) != '5') return false;
  // esteu, teniu: a present that states, the command written otherwise.
  if (zungen::VerReglaPalId(Infinitive(vb, i), kStatesOnly)) return false;
  for (int j = 0; j < n; ++j)
    if (vb.pers[j].starts_with(kImperative) && Person(vb.pers[j]) == '5' && Infinitive(vb, j) == Infinitive(vb, i))
      return true;
  return false;
}

// A present indicative of the second person, or with `any_person` of any
// person, that the same verb reads as its present subjunctive of the same
// person too (modifiqueu; the Valencian oblides; fem, acabe).
bool AlsoSubjunctivePresent(const zuncorr::VbLecturas& vb, int i, int n, bool any_person = false) {
  const char person = Person(vb.pers[i]);
  if (!vb.pers[i].starts_with(kPresentIndicative) || (person != '2' && person != '5' && !any_person)) return false;
  for (int j = 0; j < n; ++j)
    if (vb.pers[j].starts_with(kPresentSubjunctive) && Person(vb.pers[j]) == person &&
        Infinitive(vb, j) == Infinitive(vb, i))
      return true;
  return false;
}

// The command of vostè, in the present subjunctive's form.
constexpr std::string_view kCommandOfVoste = "IMP3";
// The mark of a further form of a person (IMP2#: the Valencian obri beside
// obre).
constexpr char kFurtherForm = '#';

// A further form of a verb that the form reads as its command of vostè too,
// in that person's own form: obri and ompli are obrir's and omplir's IMP2#
// and PRI3#, the Valencian command of tu and present, beside their IMP3,
// which the standard language writes (Obri la boca, si us plau: Abra la
// boca, not Abre).
bool FurtherFormBesideCommandOfVoste(const zuncorr::VbLecturas& vb, int i, int n) {
  if (!vb.pers[i].ends_with(kFurtherForm)) return false;
  return std::ranges::any_of(std::views::iota(0, n), [&](int j) {
    return vb.pers[j] == kCommandOfVoste && Infinitive(vb, j) == Infinitive(vb, i);
  });
}

// Another reading of a verb that the form reads as the imperative of the
// second person singular too (surt: sortir's IMP2, beside its PRI1, PRI3),
// or the present indicative of nosaltres of a verb that the form reads as
// the imperative of nosaltres too (mengem: menjar's PRI4 beside its IMP4;
// Mengem!: ¡Comamos!), unless `we_exhort` is false.
bool ImperativeOfTheVerbBesides(const zuncorr::VbLecturas& vb, int i, int n, bool we_exhort) {
  if (vb.pers[i].starts_with(kImperative) && Person(vb.pers[i]) == '2') return false;
  const bool we_state = we_exhort && vb.pers[i].starts_with(kPresentIndicative) && Person(vb.pers[i]) == '4';
  for (int j = 0; j < n; ++j) {
    if (!vb.pers[j].starts_with(kImperative) || Infinitive(vb, j) != Infinitive(vb, i)) continue;
    if (Person(vb.pers[j]) == '2' || (we_state && Person(vb.pers[j]) == '4')) return true;
  }
  return false;
}

// The imperfect subjunctive, whose Valencian forms of the persons but the
// first and third singular spell the simple past's (arribàrem, vingueren).
// The analysis reads each of its forms in two series, the second as the
// Spanish forms in -se (sentiren: FISS6, PISS6 and the past PPS6).
constexpr std::string_view kImperfectSubjunctive = "PIS";
constexpr std::string_view kImperfectSubjunctiveSe = "FIS";

// A reading of the imperfect subjunctive, of either series, that the same
// verb reads as the simple past of the same person too.
bool AlsoSimplePast(const zuncorr::VbLecturas& vb, int i, int n) {
  if (!vb.pers[i].starts_with(kImperfectSubjunctive) && !vb.pers[i].starts_with(kImperfectSubjunctiveSe)) return false;
  return std::ranges::any_of(std::views::iota(0, n), [&](int j) {
    return vb.pers[j].starts_with(kSimplePast) && Person(vb.pers[j]) == Person(vb.pers[i]) &&
           Infinitive(vb, j) == Infinitive(vb, i);
  });
}

// A reading of the imperfect subjunctive whose form another verb reads as
// its present subjunctive of the same person: travessis is travessar's
// present before it is the rare travar's past (que travessis el carrer: que
// atravieses la calle, not trabaras).
bool AnotherVerbsPresentSubjunctive(const zuncorr::VbLecturas& vb, int i, int n) {
  if (!vb.pers[i].starts_with(kImperfectSubjunctive)) return false;
  return std::ranges::any_of(std::views::iota(0, n), [&](int j) {
    return vb.pers[j].starts_with(kPresentSubjunctive) && Person(vb.pers[j]) == Person(vb.pers[i]) &&
           Infinitive(vb, j) != Infinitive(vb, i);
  });
}

// The Catalan words that ask for a subjunctive after them in their clause:
// que, si of a condition, and tant de bo, whose phrase stands before the
// verb as the Spanish ojalá it was written as (si arribàrem a temps: si
// llegáramos; volia que vingueren: que vinieran; tant de bo poguérem: ojalá
// pudiéramos).
constexpr std::string_view kBeforeSubjunctive[] = {"bo", "ojalá", "que", "si"};
static_assert(std::ranges::is_sorted(kBeforeSubjunctive));

bool HasLetters(std::string_view word);
bool Finite(const VerbReading& verb);
bool AfterHabitualCuandoClause();
bool QueAsksSubjunctive(long que);

// The Spanish words of degree and manner whose que tells what followed,
// with the indicative (estàvem tan cansats que ens gitàrem prompte:
// estábamos tan cansados que nos acostamos pronto; així que ens n'anàrem:
// así que nos fuimos), and how far before que they may stand.
constexpr std::string_view kBeforeConsequence[] = {"así", "tan", "tanta", "tantas", "tanto", "tantos"};
static_assert(std::ranges::is_sorted(kBeforeConsequence));
constexpr long kConsequenceReach = 3;

// The que `k` words back follows such a word in its clause.
bool QueOfAConsequence(long k) {
  for (long j = k + 1; j <= k + kConsequenceReach; ++j) {
    const std::string w = host::LCase(zungen::PalabraEnLista(-j));
    if (!HasLetters(w)) return false;
    if (std::ranges::binary_search(kBeforeConsequence, std::string_view(w))) return true;
  }
  return false;
}

// The Spanish nouns of fear, whose que, de between or not, after a verb
// (tener, dar) tells what is feared, in the subjunctive (tinc por que no la
// deixaren entrar: tengo miedo que no la dejaran; tinc por que no la
// deixen: que no la dejen); after an article que is a relative (la por que
// tinc: el miedo que tengo).
constexpr std::string_view kFearNouns[] = {"miedo", "pánico", "terror"};
static_assert(std::ranges::is_sorted(kFearNouns));

// The Spanish "que" at `que` (places from the cursor) tells what is feared.
bool QueOfFear(long que) {
  const long noun = host::EqualIgnoringCase(zungen::PalabraEnLista(que - 1), "de") ? que - 2 : que - 1;
  if (!host::InListLowered(zungen::PalabraEnLista(noun), kFearNouns))
    return false;
  return Finite(SpanishVerb(host::LCase(zungen::PalabraEnLista(noun - 1))));
}

// The que `k` words back is a relative after a noun, whose clause tells
// what happened, with the indicative (el llibre que em deixares: el libro
// que me dejaste; el dia que vinguérem: el día que vinimos), but for one of
// fear that tells what is feared.
bool QueOfARelative(long k) {
  if (QueOfFear(-k)) return false;
  const std::string noun = host::LCase(zungen::PalabraOri(-k - 1));
  return !noun.empty() && (zuntrad::TrPart(noun, 0).part & 255) == host::PART_SUBS;
}

// The Spanish verbs of saying and knowing whose que, with no weak pronoun
// before them, tells what happened, with the indicative (digué que els
// jugadors eixiren amb ganes: dijo que los jugadores salieron; diu que
// parlaren ahir: dice que hablaron ayer).  With the person told before them
// dir may give an order (els digué que eixiren: les dijo que salieran).
constexpr std::string_view kStatementVerbs[] = {"afirmar", "anunciar", "asegurar", "comentar", "contar",
                                                "decir",   "explicar", "reconocer", "recordar", "saber"};
static_assert(std::ranges::is_sorted(kStatementVerbs));
// The Spanish weak pronouns of the person told.
constexpr std::string_view kPersonTold[] = {"le", "les", "me", "nos", "os", "se", "te"};
static_assert(std::ranges::is_sorted(kPersonTold));

bool InCompoundTense(const VerbReading& verb, long k);

// The que `k` words back follows such a verb, finite or in a compound
// tense, with no weak pronoun before it.
bool QueOfAStatement(long k) {
  const VerbReading verb = SpanishVerb(host::LCase(zungen::PalabraEnLista(-k - 1)));
  if (!std::ranges::binary_search(kStatementVerbs, std::string_view(verb.infinitive))) return false;
  if (!Finite(verb) && !InCompoundTense(verb, -k - 1)) return false;
  const long before = Finite(verb) ? -k - 2 : -k - 3;
  return !host::InListLowered(zungen::PalabraEnLista(before), kPersonTold);
}

// The word of those that stands earlier in the clause of the cursor and
// asks for the subjunctive there, in small letters, or nothing.  `surely`:
// only where the subjunctive is the one mood that follows, a que after a
// word that asks for it (volia que) and a si that opens its clause, not the
// si of a question (no sé si) nor any other que.
std::string SubjunctiveOpener(bool surely) {
  for (long k = 1; k <= kQueReach; ++k) {
    const std::string w = zungen::Palabra(-k);
    if (w.starts_with('%')) continue;
    if (!HasLetters(w)) return {};
    if (host::InListLowered(w, kBeforeSubjunctive)) {
      std::string lower = host::LCase(w);
      bool asks = true;
      if (lower == "que") {
        // A noun before que that asks for the subjunctive is no relative's
        // (tenia por que no arribaren: miedo que no llegasen).
        asks = QueAsksSubjunctive(-k) ||
               (!surely && !QueOfAConsequence(k) && !QueOfARelative(k) && !QueOfAStatement(k));
      } else if (lower == "si" && surely) {
        const std::string before = zungen::Palabra(-k - 1);
        asks = before.empty() || !HasLetters(before) || host::LineEndAfter(-k - 1);
      }
      return asks ? lower : std::string();
    }
    if (host::LineEndAfter(-k - 1)) return {};
  }
  return {};
}

bool SubjunctiveAskedEarlier() { return !SubjunctiveOpener(false).empty(); }

// A reading of ser's old conditional that the same form reads as its past
// subjunctive in the same person too (fóra, fórem).
bool AlsoPastSubjunctiveOfSer(const zuncorr::VbLecturas& vb, int i, int n) {
  if (!vb.pers[i].starts_with("CS") || Infinitive(vb, i) != kCopula) return false;
  return std::ranges::any_of(std::views::iota(0, n), [&](int j) {
    return vb.pers[j].starts_with(kPastSubjunctive) && Person(vb.pers[j]) == Person(vb.pers[i]) &&
           Infinitive(vb, j) == kCopula;
  });
}

// The marks that end a sentence, as the search for its closing mark meets
// them.
constexpr std::string_view kSentenceEnds[] = {"!", ".", ":", ";", "?"};
static_assert(std::ranges::is_sorted(kSentenceEnds));
// How far ahead the closing mark is looked for.
constexpr long kSentenceReach = 60;

// The Spanish adverbs of time and order that may open a clause before its
// verb.
constexpr std::string_view kOpeningAdverbs[] = {"ahora", "después", "entonces", "finalmente", "luego", "primero"};
static_assert(std::ranges::is_sorted(kOpeningAdverbs));
// The Spanish phrases of two words that may open a clause before its verb
// as those adverbs do: a choice (O bien teclead) and a time (Esta vez
// corregid).
struct OpeningPhrase {
  std::string_view first, second;
  friend auto operator<=>(const OpeningPhrase&, const OpeningPhrase&) = default;
};
constexpr OpeningPhrase kOpeningPhrases[] = {{"cada", "vez"}, {"esta", "vez"}, {"o", "bien"}, {"otra", "vez"}};
static_assert(std::ranges::is_sorted(kOpeningPhrases));

bool HasLetters(std::string_view word) {
  return std::ranges::any_of(word, [](char c) {
    const auto u = static_cast<unsigned char>(c);
    return std::isalnum(u) || u >= 0xC0;  // a letter of code page 1252 above the ASCII range
  });
}

}  // namespace

// The "?" `n` places from the cursor goes on, on its line, to a word in
// small letters: it names a key or a command (useu l'ordre  ?  en lloc de
// /), and closes no question, whose next sentence opens with a capital.
bool NamesAKey(long n) {
  const std::string next = zungen::Palabra(n + 1);
  return HasLetters(next) && !host::LineEndAfter(n) && host::CasePattern(next) == host::TL_TODOMINUS;
}

bool ExclamationAhead() {
  for (long n = 1; n <= kSentenceReach; ++n) {
    const std::string w = zungen::Palabra(n);
    if (w.empty()) return false;
    if (std::ranges::binary_search(kSentenceEnds, std::string_view(w))) return w == "!";
  }
  return false;
}

namespace {

// The Catalan verbs of going away from a place.
constexpr std::string_view kVerbsOfGoingAway[] = {"eixir", "fugir", "marxar", "sortir"};
static_assert(std::ranges::is_sorted(kVerbsOfGoingAway));
// The adverbs of the place one is sent away from with de (d'aquí, d'allà).
constexpr std::string_view kPlacesLeft[] = {"ací", "allà", "allí", "aquí"};
static_assert(std::ranges::is_sorted(kPlacesLeft));
// The words of one Catalan phrase each that say now.
struct Urgency {
  std::string_view first, second;
};
constexpr Urgency kUrgencies[] = {{"ara", "mateix"}, {"de", "seguida"}, {"immediatament", ""}};

}  // namespace

long PlaceLeftAt(long k) {
  // The elided de stands alone or written against its adverb.
  const std::string first = host::LCase(zungen::PalabraEnLista(k));
  if (first == "d'") return host::InListLowered(zungen::PalabraEnLista(k + 1), kPlacesLeft) ? 2 : 0;
  return first.starts_with("d'") && std::ranges::binary_search(kPlacesLeft, std::string_view(first).substr(2)) ? 1 : 0;
}

bool SentAway() {
  const VerbReading verb = CatalanVerb(host::LCase(zungen::PalabraOri(0)));
  if (!verb.verb || !std::ranges::binary_search(kVerbsOfGoingAway, std::string_view(verb.infinitive))) return false;
  const long place = PlaceLeftAt(1);
  long k = 1 + place;
  const std::string word = host::LCase(zungen::PalabraEnLista(k));
  const auto urgency = std::ranges::find_if(kUrgencies, [&](const Urgency& u) {
    return word == u.first && (u.second.empty() || host::LCase(zungen::PalabraEnLista(k + 1)) == u.second);
  });
  if (urgency != std::end(kUrgencies))
    k += urgency->second.empty() ? 1 : 2;
  else if (place == 0)
    return false;
  const std::string end = zungen::Palabra(k);
  const bool closes = end.empty() || std::ranges::binary_search(kSentenceEnds, std::string_view(end)) ||
                      host::LineEndAfter(k - 1);
  return closes && OpensClause() && !QuestionAhead();
}

bool SendsOut() {
  const std::string before = zungen::Palabra(-1);
  if (!before.empty() && !std::ranges::binary_search(kSentenceEnds, std::string_view(before)) &&
      !host::LineEndAfter(-1))
    return false;
  if (!host::EqualIgnoringCase(zungen::PalabraEnLista(1), "fora") || host::LineEndAfter(1) || QuestionAhead())
    return false;
  return IsDeterminer(CatalanWordAt(2).part) || host::LCase(zungen::PalabraEnLista(2)).starts_with("l'");
}

bool QuestionAhead() {
  for (long n = 1; n <= kSentenceReach; ++n) {
    const std::string w = zungen::Palabra(n);
    if (w.empty()) return false;
    if (w == "?" && NamesAKey(n)) continue;
    if (std::ranges::binary_search(kSentenceEnds, std::string_view(w))) return w == "?";
  }
  return false;
}

namespace {

// venir and vendre share forms (venen, venia, venien), venir the commoner
// verb.  Before "de tot" that ends its clause the form sells (on venien de
// tot: donde vendían de todo); before "de tot arreu" or "de tot el món" it
// comes.
constexpr std::string_view kSell = "vendre";

bool SellsEverything() {
  if (!host::LowersTo(zungen::PalabraEnLista(1), "de") || !host::LowersTo(zungen::PalabraEnLista(2), "tot"))
    return false;
  const std::string after = host::LCase(zungen::PalabraEnLista(3));
  return !HasLetters(after) || after == "i" || after == "o" || host::LineEndAfter(2);
}

// The nouns that come before a verb of motion rather than being sold: a
// crowd or a group comes (venen gent de fora: viene gente de fuera; venen
// un grup d'amics: vienen un grupo de amigos).
constexpr std::string_view kComingNouns[] = {"colla", "gent", "grup", "munt", "parell", "públic"};
static_assert(std::ranges::is_sorted(kComingNouns));

// The subject pronouns of people before "es" and a plural form of both
// verbs (ells es venen a casa: ellos se vienen a casa).
constexpr std::string_view kPeoplePronouns[] = {"elles", "ells"};
static_assert(std::ranges::is_sorted(kPeoplePronouns));

// The Catalan word before "es" names people, who come rather than being
// sold (els nens es venen a casa: los niños se vienen a casa).
bool PeopleBeforeSe() {
  if (host::LineEndAfter(-2)) return false;
  const std::string before = host::LCase(zungen::PalabraOri(-2));
  if (host::InList(before, kPeoplePronouns) || host::InList(before, kComingNouns)) return true;
  const int part = zuntrad::TrPart(before, 0).part & (255 | (host::PART_SUBSPERS & ~255));
  return part == host::PART_SUBSPERS || part == host::PART_SADJPERS;
}

// After se the form sells too: the passive of vendre (es venen pisos: se
// venden pisos), which venir, a verb of motion, hardly takes; before "de",
// or "a" and an infinitive, it comes (es venen a veure: se vienen a ver).
// Before "a" and another word it sells where or for how much, unless people
// are the subject (les entrades es venen a la taquilla: se venden; es venen
// a bon preu: se venden a buen precio; es venen a partir de dilluns: se
// venden a partir del lunes).
bool SoldAfterSe() {
  if (!host::EqualIgnoringCase(zungen::PalabraEnLista(-1), "se")) return false;
  const std::string next = host::LCase(zungen::PalabraEnLista(1));
  if (next == "de" || next.starts_with("d'")) return false;
  if (next != "a") return true;
  if (host::LineEndAfter(1)) return false;
  std::string verb = host::LCase(zungen::Palabra(2));
  if (const std::size_t pronouns = verb.find_first_of("-'", 2); pronouns != std::string::npos) verb.resize(pronouns);
  const bool from_on = verb == "partir" && host::EqualIgnoringCase(zungen::Palabra(3), "de");  // a partir de dilluns
  if (!from_on && CatalanVerb(verb).persona == host::VB_INF) return false;
  return !PeopleBeforeSe();
}

// After a weak pronoun of the direct object the form sells what it stands
// for (ho venen a bon preu: lo venden a buen precio; la venia: la vendía),
// venir taking no object; but before "a" or "de" and an infinitive the
// pronoun is the infinitive's, climbed before the verb of motion (ho venen
// a buscar: lo vienen a buscar).  The words before are Spanish already.
constexpr std::string_view kObjectPronouns[] = {"la", "las", "lo", "los"};
static_assert(std::ranges::is_sorted(kObjectPronouns));

bool SoldAfterObjectPronoun() {
  if (!host::InListLowered(zungen::PalabraEnLista(-1), kObjectPronouns)) return false;
  const std::string next = host::LCase(zungen::PalabraEnLista(1));
  if (next != "a" && next != "de" && !next.starts_with("d'")) return true;
  const std::string verb = next.starts_with("d'") ? next.substr(2) : zungen::Palabra(2);
  return CatalanVerb(verb).persona != host::VB_INF;
}

// The word `k` places from the cursor is a noun, and no noun of a person,
// who would come rather than be sold.
bool SellableNounAt(long k) {
  const int part = CatalanWordAt(k).part;
  if ((part & 255) != host::PART_SUBS) return false;
  return (part & (255 | (host::PART_SUBSPERS & ~255))) != host::PART_SUBSPERS;
}

}  // namespace

bool ComingNounAt(long k) {
  if (host::InListLowered(zungen::PalabraEnLista(k), kComingNouns)) return true;
  const int part = CatalanWordAt(k).part & (255 | (host::PART_SUBSPERS & ~255));
  return part == host::PART_SUBSPERS || part == host::PART_SADJPERS;
}

namespace {

// Before a noun with no determiner the form sells it, venir taking no
// object (al mercat venen fruita: en el mercado venden fruta; venia roba:
// vendía ropa; venen llibres vells: venden libros viejos); a noun of a
// person after it is the one who comes (venen turistes: vienen turistas),
// and a noun of time says when (vendrà dissabte: vendrá el sábado).
bool SellsABareNoun() {
  if (host::LineEndAfter(0)) return false;
  const std::string next = host::LCase(zungen::PalabraEnLista(1));
  if (next.empty() || host::InList(next, kComingNouns) || IsWhenNoun(next)) return false;
  return SellableNounAt(1);
}

// The singular determiners of a noun after a plural form of both verbs: a
// singular noun is no subject of it, so the form sells it (al mercat venen
// el pa: en el mercado venden el pan; venien una casa: vendían una casa),
// but for a noun of time, which says when they come (venen el dilluns:
// vienen el lunes), and a person, who comes with others (venen el pare i
// la mare: vienen el padre y la madre).
constexpr std::string_view kSingularDeterminers[] = {"aquell", "aquella", "aquest", "aquesta", "el", "la", "un", "una"};
static_assert(std::ranges::is_sorted(kSingularDeterminers));
constexpr std::string_view kElidedArticle = "l'";

bool SellsASingularNoun(const zuncorr::VbLecturas& vb, int n) {
  for (int i = 0; i < n; ++i)
    if (Person(vb.pers[i]) == '3') return false;  // venia: the subject may follow
  if (host::LineEndAfter(0)) return false;
  const std::string next = host::LCase(zungen::PalabraEnLista(1));
  long noun = 2;
  std::string word = zungen::Palabra(2);
  if (next.starts_with(kElidedArticle) && next.size() > kElidedArticle.size()) {
    noun = 1;
    word = next.substr(kElidedArticle.size());
  } else if (!host::InList(next, kSingularDeterminers) || host::LineEndAfter(1)) {
    return false;
  }
  if (IsWhenNoun(word) || host::InListLowered(word, kComingNouns)) return false;
  return SellableNounAt(noun);
}

// The plural determiners of a noun after a singular form of both verbs: a
// plural noun is no subject of it either (no venia les verdures: no vendía
// las verduras), but for a noun of time (venia els dilluns: venía los
// lunes) and a person.
constexpr std::string_view kPluralDeterminers[] = {"aquelles", "aquells", "aquestes", "aquests",
                                                   "els",      "les",     "unes",     "uns"};
static_assert(std::ranges::is_sorted(kPluralDeterminers));

bool SellsAPluralNoun(const zuncorr::VbLecturas& vb, int n) {
  for (int i = 0; i < n; ++i)
    if (const char person = Person(vb.pers[i]); person != '1' && person != '2' && person != '3') return false;
  if (host::LineEndAfter(0) || host::LineEndAfter(1)) return false;
  if (!host::InListLowered(zungen::PalabraEnLista(1), kPluralDeterminers)) return false;
  const std::string word = zungen::Palabra(2);
  if (IsWhenNoun(word) || host::InListLowered(word, kComingNouns)) return false;
  return SellableNounAt(2);
}

// The goods of a shop or a market stall that a clause of "que" and a plural
// form of both verbs sells (el pa que venen: el pan que venden; la roba que
// venien: la ropa que vendían; les entrades que venen: las entradas que
// venden): goods are sold rather than coming, but before "a" or "de" and an
// infinitive, where they are what is come for (el pa que venen a buscar: que
// vienen a buscar), and, for plural goods, before "de" or "amb", where they
// come from somewhere or with something (les taronges que venen de
// València: que vienen de Valencia).
constexpr std::string_view kGoods[] = {
    "carn",    "entrada",  "entrades", "formatge", "formatges", "fruita",  "fruites", "llet",    "oli",
    "pa",      "peix",     "pernil",   "roba",     "verdura",   "verdures", "vi",     "vins"};
static_assert(std::ranges::is_sorted(kGoods));

bool GoodsSoldByTheRelative(const zuncorr::VbLecturas& vb, int n) {
  for (int i = 0; i < n; ++i)
    if (const char person = Person(vb.pers[i]); person < '4' || person > '6') return false;
  if (!host::EqualIgnoringCase(zungen::PalabraEnLista(-1), "que") || host::LineEndAfter(-2)) return false;
  std::string goods = host::LCase(zungen::PalabraOri(-2));
  if (goods.starts_with(kElidedArticle)) goods.erase(0, kElidedArticle.size());
  if (!host::InList(goods, kGoods)) return false;
  if (host::LineEndAfter(0)) return true;
  const std::string next = host::LCase(zungen::PalabraEnLista(1));
  const bool plural = zuntrad::IsPlural(zuntrad::TrPart(goods, 0).flexio);
  if (plural && (next == "de" || next.starts_with("d'") || next == "amb")) return false;
  if (next != "a" && next != "de" && !next.starts_with("d'")) return true;
  const std::string verb = next.starts_with("d'") ? next.substr(2) : zungen::Palabra(2);
  return CatalanVerb(verb).persona != host::VB_INF;
}

}  // namespace

int ReadingCount(const zuncorr::VbLecturas& vb) {
  int n = 0;
  while (n < host::VB_NTREP && !vb.pers[n].empty()) ++n;
  return n;
}

void PutFirst(zuncorr::VbLecturas& vb, const std::function<bool(int)>& first) {
  const int n = ReadingCount(vb);
  std::array<int, host::VB_NTREP> order{};
  for (int i = 0; i < n; ++i) order[i] = i;
  std::stable_partition(order.begin(), order.begin() + n, first);
  const zuncorr::VbLecturas was = vb;
  for (int i = 0; i < n; ++i) vb.CopyReading(i, was, order[i]);
}

void OrderReadings(zuncorr::VbLecturas& vb, bool clause_start, bool command, bool subjunctive,
                   bool singular_command, bool asked) {
  const int n = ReadingCount(vb);
  if (n < 2) return;
  const bool sells = SellsEverything() || SoldAfterSe() || SoldAfterObjectPronoun() || SellsABareNoun() ||
                     SellsASingularNoun(vb, n) || SellsAPluralNoun(vb, n) ||
                     GoodsSoldByTheRelative(vb, n);
  // A Valencian form of both the simple past and the imperfect subjunctive
  // tells a past where nothing asks for the subjunctive (Quan arribàrem a la
  // platja: Cuando llegamos, not llegásemos).
  const bool past_not_subjunctive = !SubjunctiveAskedEarlier();
  // Where the subjunctive is the one mood that follows, ser's form is its
  // Valencian subjunctive, not its simple past (si fórem rics, viatjaríem:
  // si fuéramos ricos) nor, but after si, which turns the conditional into
  // the subjunctive itself (ConditionalAfterSiAsSubjunctive), its old
  // conditional (volia que fóra feliç: que fuese feliz; tant de bo fórem
  // rics: ojalá fuésemos ricos).
  const std::string opener = SubjunctiveOpener(true);
  const bool ser_subjunctive = !opener.empty();
  const bool ser_not_conditional = ser_subjunctive && opener != "si";
  // After a clause of what happens each time, nosaltres states what we do
  // then (Quan tornes de la faena, sopem: Cuando vuelves del trabajo,
  // cenamos).
  const bool habit = singular_command && AfterHabitualCuandoClause();
  std::array<int, host::VB_NTREP> rank{};
  for (int i = 0; i < n; ++i) {
    if (sells && Infinitive(vb, i) == kSell) {
      rank[i] = -2;
      continue;
    }
    // The simple past is literary in Catalan, which writes the periphrastic
    // past: it comes after the other readings, and a commoner verb's simple
    // past does not come before another verb's present (viu: vive, of
    // viure, not vi, of veure; no feu res: no hagáis nada, not no hizo).
    // But ser's simple past, which writes no periphrastic past as often,
    // comes before the old conditional and subjunctive it is spelled like
    // (foren tancats: fueron cerrados, not serían), but where the
    // subjunctive is the one mood that follows: there it is the Valencian
    // subjunctive (volia que fores feliç: que fueses feliz).
    const bool ser_past = vb.pers[i].starts_with(kSimplePast) && Infinitive(vb, i) == kCopula && !ser_subjunctive;
    const bool past = vb.pers[i].starts_with(kSimplePast) && !ser_past;
    const bool commoner = std::ranges::binary_search(kCommonerVerbs, std::string_view(Infinitive(vb, i))) && !past;
    rank[i] = ser_past ? -1
                       : (commoner ? 0 : 2) + (past ? 2 : 0) + (!clause_start && AlsoSubjunctive(vb, i, n) ? 1 : 0) +
                             (command && AlsoImperative(vb, i, n) ? 1 : 0) +
                             ((subjunctive || asked) && AlsoSubjunctivePresent(vb, i, n, asked) ? 1 : 0) +
                             (singular_command && ImperativeOfTheVerbBesides(vb, i, n, !habit) ? 1 : 0) +
                             (past_not_subjunctive && AlsoSimplePast(vb, i, n) ? 8 : 0) +
                             // where a command is given or forbidden, outweighing a call or a please
                             ((command || subjunctive) && FurtherFormBesideCommandOfVoste(vb, i, n) ? 2 : 0) +
                             (AnotherVerbsPresentSubjunctive(vb, i, n) ? 1 : 0) +
                             (ser_not_conditional && AlsoPastSubjunctiveOfSer(vb, i, n) ? 1 : 0);
  }
  std::array<int, host::VB_NTREP> order{};
  for (int i = 0; i < n; ++i) order[i] = i;
  std::stable_sort(order.begin(), order.begin() + n, [&](int a, int b) { return rank[a] < rank[b]; });
  const zuncorr::VbLecturas was = vb;
  for (int i = 0; i < n; ++i) vb.CopyReading(i, was, order[i]);
}

void SimplePastFirst(zuncorr::VbLecturas& vb) {
  if (SubjunctiveAskedEarlier()) return;
  const int n = ReadingCount(vb);
  PutFirst(vb, [&](int i) { return !AlsoSimplePast(vb, i, n); });
}

void ReadIndicativeAsSubjunctive(zuncorr::VbLecturas& vb) {
  const int n = ReadingCount(vb);
  for (int i = 0; i < n; ++i) {
    if (!vb.pers[i].starts_with(kPresentIndicative)) continue;
    // The perfect tells what has happened, which the indicative tells in
    // Spanish too (fins que s'ha fet fosc: hasta que se ha hecho de noche).
    if (Infinitive(vb, i) == "haver") continue;
    const bool subjunctive_too = std::ranges::any_of(std::views::iota(0, n), [&](int j) {
      return vb.pers[j].starts_with(kPresentSubjunctive) && Person(vb.pers[j]) == Person(vb.pers[i]) &&
             Infinitive(vb, j) == Infinitive(vb, i);
    });
    if (!subjunctive_too) vb.pers[i].replace(0, kPresentIndicative.size(), kPresentSubjunctive);
  }
}

void ReadFutureAsSubjunctive(zuncorr::VbLecturas& vb) {
  for (std::string& code : vb.pers)
    if (code.starts_with(kFuture)) code.replace(0, kFuture.size(), kPresentSubjunctive);
}

namespace {

constexpr std::string_view kImperfect = "PII";
// The Catalan words of a past time that an imperfect tells of (ahir,
// aleshores), still Catalan after the verb, and the Spanish they are before
// it; how far from the verb they are looked for in its sentence.
constexpr std::string_view kWordsOfPastTime[] = {"ahir", "aleshores", "llavors"};
constexpr std::string_view kSpanishWordsOfPastTime[] = {"ayer", "entonces"};
static_assert(std::ranges::is_sorted(kWordsOfPastTime) && std::ranges::is_sorted(kSpanishWordsOfPastTime));
constexpr long kPastTimeReach = 4;

// One of those words stands within reach of the cursor, in its sentence.
bool PastTimeNear() {
  for (const int step : {1, -1}) {
    for (long k = step; std::abs(k) <= kPastTimeReach; k += step) {
      const std::string w = host::LCase(zungen::Palabra(k));
      if (w.empty() || std::ranges::binary_search(kSentenceEnds, w) || host::LineEndAfter(step > 0 ? k - 1 : k))
        break;
      const std::span<const std::string_view> words =
          step > 0 ? std::span<const std::string_view>(kWordsOfPastTime) : kSpanishWordsOfPastTime;
      if (host::InList(w, words)) return true;
    }
  }
  return false;
}

}  // namespace

void ImperfectBeforePastTime(zuncorr::VbLecturas& vb) {
  const int n = ReadingCount(vb);
  const auto imperfect_too = [&](int i) {
    return vb.pers[i].starts_with(kPresentIndicative) && std::ranges::any_of(std::views::iota(0, n), [&](int j) {
             return vb.pers[j].starts_with(kImperfect) && Person(vb.pers[j]) == Person(vb.pers[i]) &&
                    Infinitive(vb, j) == Infinitive(vb, i);
           });
  };
  if (!std::ranges::any_of(std::views::iota(0, n), imperfect_too) || !PastTimeNear()) return;
  PutFirst(vb, [&](int i) { return vb.pers[i].starts_with(kImperfect); });
}

void CommandForSubjunctiveOfVosaltres(zuncorr::VbLecturas& vb) {
  const int n = ReadingCount(vb);
  for (int i = 0; i < n; ++i) {
    if (!vb.pers[i].starts_with(kPresentSubjunctive) || Person(vb.pers[i]) != '5') continue;
    // tingueu is tenir's command too: the order of its readings decides.
    const bool command_too = std::ranges::any_of(std::views::iota(0, n), [&](int j) {
      return vb.pers[j].starts_with(kImperative) && Person(vb.pers[j]) == '5' && Infinitive(vb, j) == Infinitive(vb, i);
    });
    if (!command_too) vb.pers[i].replace(0, kPresentSubjunctive.size(), kImperative);
  }
}

namespace {

// Reading `i` of the first `n` is the first person of the present
// indicative, which the same form spells as the third person of the
// present subjunctive of the same verb too (Valencian: que jo parle, que
// ell parle).
bool FirstPersonAlsoSubjunctive(const zuncorr::VbLecturas& vb, int i, int n) {
  if (!vb.pers[i].starts_with(kPresentIndicative) || Person(vb.pers[i]) != '1') return false;
  return std::ranges::any_of(std::views::iota(0, n), [&](int j) {
    return vb.pers[j].starts_with(kPresentSubjunctive) && Person(vb.pers[j]) == '3' &&
           Infinitive(vb, j) == Infinitive(vb, i);
  });
}

}  // namespace

void SubjunctiveBeforeFirstPerson(zuncorr::VbLecturas& vb, bool after_que) {
  if (!after_que) return;
  const int n = ReadingCount(vb);
  PutFirst(vb, [&](int i) { return !FirstPersonAlsoSubjunctive(vb, i, n); });
}

namespace {

constexpr std::string_view kConditional = "CS";
// How many Spanish weak pronouns (kSpanishWeakPronouns) may stand between
// si and its verb, and how far the comma that closes the condition is
// looked for.
constexpr long kPronounsBeforeSi = 2;
constexpr long kConditionReach = 6;

// The Spanish word `k` places from the cursor opens its sentence or clause.
bool OpensClauseAtWord(long k) {
  const std::string before = zungen::Palabra(k - 1);
  return before.empty() || !HasLetters(before) || host::LineEndAfter(k - 1);
}

// The si of a condition before the cursor: opening its clause, weak
// pronouns between, or a subject pronoun and "no" before them, a comma
// closing the condition ahead; or como si, which compares with what is not
// so, whatever follows (com si fóra una final: como si fuera una final).
bool ConditionOfSi() {
  long si = -1;
  while (si > -1 - kPronounsBeforeSi &&
         host::InListLowered(zungen::PalabraEnLista(si), kSpanishWeakPronouns))
    --si;
  if (host::EqualIgnoringCase(zungen::PalabraEnLista(si), "no")) --si;
  if (SubjectPronounPerson(host::LCase(zungen::PalabraEnLista(si))) != 0) --si;
  if (!host::EqualIgnoringCase(zungen::PalabraEnLista(si), "si")) return false;
  if (host::EqualIgnoringCase(zungen::PalabraEnLista(si - 1), "como")) return true;
  if (!OpensClauseAtWord(si)) return false;
  for (long k = 1; k <= kConditionReach; ++k) {
    const std::string w = zungen::Palabra(k);
    if (w == ",") return HasLetters(zungen::Palabra(k + 1));
    if (w.empty() || !HasLetters(w) || host::LineEndAfter(k)) return false;
  }
  return false;
}

}  // namespace

void ConditionalAfterSiAsSubjunctive(zuncorr::VbLecturas& vb) {
  if (!std::ranges::any_of(vb.pers, [](const std::string& p) { return p.starts_with(kConditional); })) return;
  if (!ConditionOfSi()) return;
  for (std::string& code : vb.pers)
    if (code.starts_with(kConditional)) code.replace(0, kConditional.size(), kPastSubjunctive);
}

void SeeingEachOtherAsPresent(zuncorr::VbLecturas& vb, std::string_view pal) {
  if (!host::LowersTo(std::string(pal), "vegem") || !host::EqualIgnoringCase(zungen::PalabraEnLista(-1), "nos") ||
      !OpensClauseAtWord(-1))
    return;
  for (int i = 0; i < ReadingCount(vb); ++i)
    if (Infinitive(vb, i) == "veure" && vb.pers[i].starts_with(kPresentSubjunctive))
      vb.pers[i].replace(0, kPresentSubjunctive.size(), kPresentIndicative);
}

void NoCommandAfterQue(zuncorr::VbLecturas& vb, bool after_que) {
  if (!after_que) return;
  PutFirst(vb, [&](int i) { return !vb.pers[i].starts_with(kImperative); });
}

bool ProcliticBeforeVerb() {
  return host::lspals.ipa > 0 && !host::LineEndAfter(-1) &&
         host::InListLowered(zungen::PalabraEnLista(-1), kSpanishWeakPronouns);
}

bool QueEarlierInClause() {
  // A word that opens its line goes on from a que that ends the line before
  // (en cas que / tingueu), but from no other word of that line, whose
  // message is its own.
  if (host::LineEndAfter(-1)) return host::EqualIgnoringCase(zungen::PalabraEnLista(-1), "que");
  for (long k = 1; k <= kQueReach; ++k) {
    const std::string w = zungen::Palabra(-k);
    // A placeholder of a message (%s, %1) stands for a word of the clause.
    if (w.starts_with('%')) continue;
    if (!HasLetters(w)) return false;
    if (host::EqualIgnoringCase(w, "que")) return true;
    // A si after the que opens a condition of its own, whose verb is no
    // subjunctive that que asks for (et dic que si no em trobe bé: que si
    // no me encuentro bien).
    if (host::EqualIgnoringCase(w, "si")) return false;
    if (host::LineEndAfter(-k - 1)) return false;
  }
  return false;
}

bool JoinedAfterRelativeOfItsOwn() {
  bool joined = false;  // a y or an o between the verb and que
  for (long k = 1; k <= kQueReach; ++k) {
    const std::string_view w = zungen::PalabraEnLista(-k);
    if (!HasLetters(std::string(w)) || host::LineEndAfter(-k)) return false;
    if (host::EqualIgnoringCase(w, "que"))
      return joined && !host::LineEndAfter(-k - 1) &&
             host::InListLowered(zungen::PalabraEnLista(-k - 1), kArticlesOfARelative);
    if (host::EqualIgnoringCase(w, "y") || host::EqualIgnoringCase(w, "o")) joined = true;
  }
  return false;
}

namespace {

// A word with a capital initial at the start of a line opens a clause,
// though no mark ends the line before: a program's messages, one to a line,
// often go without a stop (Mostra la llista / Premeu [Intro]: Pulsad).
// `k` places from the cursor.
bool StartsLineWithCapital(long k = 0) {
  return host::LineEndAfter(k - 1) &&
         host::CasePattern(k == 0 ? host::zungl.paltext(0) : zungen::Palabra(k)) == host::TL_PRIMERAMAYUS;
}

}  // namespace

bool OpensClause() { return !HasLetters(zungen::Palabra(-1)) || host::LineEndAfter(-1); }

bool OpensClauseAfterAdverb() {
  if (OpensClause()) return true;
  const std::string before = host::LCase(zungen::PalabraEnLista(-1));
  if (std::ranges::binary_search(kOpeningAdverbs, std::string_view(before)) && !HasLetters(zungen::Palabra(-2)))
    return true;
  const std::string first = host::LCase(zungen::PalabraEnLista(-2));
  return std::ranges::binary_search(kOpeningPhrases, OpeningPhrase{first, before}) &&
         !HasLetters(zungen::Palabra(-3));
}

namespace {

// How far back the first command is looked for.
constexpr long kCommandReach = 20;

// The Spanish weak pronouns an imperative carries after it (pulsadlo).
constexpr std::string_view kEnclitics[] = {"la", "las", "le", "les", "lo", "los", "me", "nos", "se", "te"};
static_assert(std::ranges::is_sorted(kEnclitics));

bool BareImperative(const std::string& word) {
  if (!word.ends_with('d')) return false;
  const VerbReading verb = SpanishVerb(word);
  return verb.verb && verb.persona == "IMP5";
}

// A Spanish imperative of the second person plural (pulsad, haced), also
// with its pronouns attached (pulsadlo; aseguraos, which drops the d; and
// dirigíos, whose i takes the stress the d leaves).
bool PluralImperative(const std::string& word) {
  if (BareImperative(word)) return true;
  if (word.ends_with("os") && word.size() > 3) {
    std::string bare = word.substr(0, word.size() - 2);
    if (bare.back() == 'í') bare.back() = 'i';
    if (BareImperative(bare + "d")) return true;
  }
  for (const std::string_view enclitic : kEnclitics)
    if (word.ends_with(enclitic) && word.size() > enclitic.size() + 2 &&
        BareImperative(word.substr(0, word.size() - enclitic.size())))
      return true;
  return false;
}

bool EndsSentenceAt(long k);
long BeforePronouns(long k);

// The Spanish word `k` places from the cursor is a present subjunctive of
// the second person plural after "no" (weak pronouns may stand between),
// which forbids as an imperative commands (no clonéis ninguna etiqueta, y
// haced).
bool ForbiddingSubjunctive(long k) {
  const VerbReading verb = SpanishVerb(host::LCase(zungen::PalabraEnLista(k)));
  return verb.verb && verb.persona == "PRS5" && host::LowersTo(zungen::PalabraEnLista(BeforePronouns(k - 1)), "no");
}

bool CoordinatedWithCommand() {
  // An adverb of time or order may stand after the conjunction (y después
  // pulsad; y a continuación pulsad).
  long conjunction = -1;
  if (host::InListLowered(zungen::Palabra(-1), kOpeningAdverbs)) conjunction = -2;
  if (host::LowersTo(zungen::Palabra(-1), "continuación") && host::LowersTo(zungen::Palabra(-2), "a")) conjunction = -3;
  if (!host::InListLowered(zungen::Palabra(conjunction), zuntrad::kSpanishJoiningConjunctions))
    return false;
  // A mark written against the next word is part of a command (:!dir).
  // The thanks that open a letter's closing sentence ask as a command does
  // (Gracias por vuestra paciencia y disculpad las molestias).
  bool finite = false;
  for (long n = 1 - conjunction; n <= kCommandReach; ++n) {
    const std::string w = zungen::Palabra(-n);
    if (w.empty() || EndsSentenceAt(-n)) return false;
    if (PluralImperative(host::LCase(w)) || ForbiddingSubjunctive(-n)) return true;
    if (host::EqualIgnoringCase(w, "gracias") && !finite && !HasLetters(zungen::Palabra(-n - 1))) return true;
    finite = finite || Finite(SpanishVerb(host::LCase(w)));
  }
  return false;
}

}  // namespace

bool CommandJoinedPastARelative() {
  if (!CoordinatedWithCommand()) return false;
  const long conjunction = host::InListLowered(zungen::Palabra(-1), kOpeningAdverbs) ? -2 : -1;
  bool finite = false;  // the relative's own verb, between que and the conjunction
  for (long k = conjunction - 1; k >= conjunction - kQueReach; --k) {
    const std::string w = host::LCase(zungen::PalabraEnLista(k));
    if (!HasLetters(w) || host::LineEndAfter(k)) return false;
    if (w == "que") return finite && QueOfARelative(-k);
    const VerbReading verb = SpanishVerb(w);
    if (!Finite(verb)) continue;
    // A verb of vosotros there may be the first of two the que governs (que
    // subáis y sigáis).
    if (verb.persona.ends_with('5')) return false;
    finite = true;
  }
  return false;
}

namespace {

// The Spanish words that open a clause of time or condition before the main
// clause of the sentence (Cuando hayas acabado, sal del programa).
constexpr std::string_view kTimeOrCondition[] = {"cuando", "si"};
static_assert(std::ranges::is_sorted(kTimeOrCondition));
// How many weak pronouns may stand together between such a word and its
// verb (Cuando os encontréis; cuando se lo des).
constexpr long kPronounsBeforeVerb = 2;

bool Lower(long k, std::span<const std::string_view> words) {
  return host::InListLowered(zungen::PalabraEnLista(k), words);
}

// The place of the word before the weak pronouns that end at `k` (k itself
// when it is no pronoun).
long BeforePronouns(long k) {
  for (long m = 0; m < kPronounsBeforeVerb && Lower(k, kSpanishWeakPronouns); ++m) --k;
  return k;
}

// "cuando" opens its clause `k` places from the cursor, or so do en cuanto
// and tan pronto como, which end there and tell a time as it does (Tan
// prompte com arribe, t'avisaré: Tan pronto como llegue, te avisaré).
bool CuandoOpens(long k) {
  const std::string word = host::LCase(zungen::Palabra(k));
  long first = k;
  if (word == "cuanto" && host::EqualIgnoringCase(zungen::Palabra(k - 1), "en"))
    first = k - 1;
  else if (word == "como" && host::EqualIgnoringCase(zungen::Palabra(k - 1), "pronto") &&
           host::EqualIgnoringCase(zungen::Palabra(k - 2), "tan"))
    first = k - 2;
  else if (word != "cuando")
    return false;
  return !HasLetters(zungen::Palabra(first - 1));
}

// The cursor begins the main clause after a comma and a clause that
// "cuando" opens with a present indicative, which tells what happens each
// time it does (Cuando vuelves del trabajo, ...), where a present
// subjunctive tells a time to come (Cuando vuelvas, ...).
bool AfterHabitualCuandoClause() {
  if (zungen::Palabra(-1) != ",") return false;
  for (long n = 2; n <= kCommandReach; ++n) {
    const std::string w = zungen::Palabra(-n);
    if (w.empty() || !HasLetters(w) || host::LineEndAfter(-n)) return false;
    if (!CuandoOpens(-n)) continue;
    long verb = 1 - n;
    while (verb < -1 && Lower(verb, kSpanishWeakPronouns)) ++verb;
    return SpanishVerb(host::LCase(zungen::PalabraEnLista(verb))).persona.starts_with(kPresentIndicative);
  }
  return false;
}

// The cursor follows a compound tense of haber that "cuando" opens, with no
// comma after the participle: the clause of time is over and the word begins
// the main clause (Cuando hayáis acabado pulsad la tecla).
bool AfterCompoundTimeClause() {
  if (!SpanishVerb(host::LCase(zungen::PalabraEnLista(-1))).persona.starts_with(host::VB_PRT)) return false;
  const VerbReading auxiliary = SpanishVerb(host::LCase(zungen::PalabraEnLista(-2)));
  return auxiliary.verb && auxiliary.infinitive == "haber" && CuandoOpens(BeforePronouns(-3));
}

bool SentenceEnd(std::string_view w) { return std::ranges::binary_search(kSentenceEnds, w); }

// The word `k` places from the cursor is a mark that ends a sentence and a
// blank follows: a mark written against the next word is part of a name or
// a command (:!dir, a:b).
bool EndsSentenceAt(long k) {
  if (!SentenceEnd(zungen::Palabra(k))) return false;
  const long at = host::lspals.ipa + k;
  return host::BlankAfter(host::lspals.colTx[static_cast<std::size_t>(at)].nordori);
}

// The Spanish conjunctions that join a clause to the one before it (pero no
// lo borréis; y no toquéis nada).
constexpr std::string_view kJoiningClauses[] = {"e", "o", "pero", "sino", "u", "y"};
static_assert(std::ranges::is_sorted(kJoiningClauses));

bool ReadsAsCommandOfTu(std::string source);

// The word `k` places from the cursor opens its sentence, and its Catalan
// source reads as a command of tu (Fes el que vulgues: Haz).
bool OpensWithCommandOfTu(long k) {
  return (!HasLetters(zungen::Palabra(k - 1)) || host::LineEndAfter(k - 1)) &&
         ReadsAsCommandOfTu(host::LCase(zungen::PalabraOri(k)));
}

// The word `k` places from the cursor is a conjunction that joins a clause
// to a command before it in the sentence, which no clause of condition or
// time opens: of the second person plural (Comprobad que está pero no lo
// borréis; but Si lo veis y no lo borráis: the condition goes on), or of tu
// opening the sentence (Fes el que vulgues i no t'enfades: Haz lo que
// quieras y no te enfades, the Valencian present of tu, which is the
// subjunctive too).
bool JoinsCommand(long k) {
  if (!Lower(k, kJoiningClauses)) return false;
  bool command = false;
  for (long n = -k + 1; n <= -k + kCommandReach; ++n) {
    const std::string w = zungen::Palabra(-n);
    if (w.empty() || EndsSentenceAt(-n)) break;
    if (Lower(-n, kTimeOrCondition)) return false;
    command = command || PluralImperative(host::LCase(w)) || OpensWithCommandOfTu(-n);
  }
  return command;
}

// The Spanish words that end a line whose sentence goes on in the next:
// the conjunctions, the prepositions, the articles and que.
constexpr std::string_view kGoesOnAfter[] = {"a",  "con", "de", "del", "e",   "el",   "en",   "la", "las",
                                             "los", "ni", "o",  "para", "pero", "por", "que", "si", "u",
                                             "un",  "una", "y"};
static_assert(std::ranges::is_sorted(kGoesOnAfter));

// The word `k` places from the cursor opens a line after one that ends a
// message of its own, in small letters as a program's options and messages
// often begin (no informeu sobre el progrés: no informéis), where the line
// before ends in no comma, conjunction, preposition or article that its
// sentence would go on from.
bool StartsMessage(long k) {
  if (!host::LineEndAfter(k - 1)) return false;
  const std::string before = host::LCase(zungen::PalabraEnLista(k - 1));
  return before != "," && !std::ranges::binary_search(kGoesOnAfter, std::string_view(before));
}

// The Spanish words that may open a sentence before the "no" that forbids
// in it: the adverbs of time and order and the conjunctions of contrast and
// of one more thing said (Ahora no toquéis nada; Pero no lo borréis; Y no
// te gastes todo el dinero).
constexpr std::string_view kBeforeOpeningNo[] = {"ahora", "después", "entonces", "luego", "pero", "primero", "y"};
static_assert(std::ranges::is_sorted(kBeforeOpeningNo));

// The Spanish phrases that open a sentence before the "no" that forbids in
// it as those adverbs do, in the words they are written in (a partir de
// ahora no lo remováis; desde ahora no toquéis nada).
constexpr std::array<std::string_view, 4> kPhrasesBeforeOpeningNo[] = {
    {"a", "partir", "de", "ahora"},
    {"a", "partir", "de", "aquí"},
    {"de", "ahora", "en", "adelante"},
    {"desde", "ahora"},
};

// The words of `phrase` end right before the word `k` places from the
// cursor, and the phrase opens its sentence or line.
bool PhraseOpensBefore(std::span<const std::string_view> phrase, long k) {
  long at = k - 1;
  for (auto word = phrase.rbegin(); word != phrase.rend(); ++word) {
    if (word->empty()) continue;  // a shorter phrase's unused places
    if (!host::EqualIgnoringCase(zungen::PalabraEnLista(at), *word) || host::LineEndAfter(at)) return false;
    --at;
  }
  return !HasLetters(zungen::Palabra(at)) || host::LineEndAfter(at);
}

// The word `k` places from the cursor follows such a word or phrase that
// opens its sentence or line.
bool OpensAfterWord(long k) {
  if (Lower(k - 1, kBeforeOpeningNo) && (!HasLetters(zungen::Palabra(k - 2)) || host::LineEndAfter(k - 2)))
    return true;
  return std::ranges::any_of(kPhrasesBeforeOpeningNo, [k](const auto& phrase) { return PhraseOpensBefore(phrase, k); });
}

// The Spanish prepositions that open a phrase of purpose, place or time
// before the main verb of an instruction (Para mover el cursor pulsad; En
// modo Normal pulsad; Antes de seguir leed).
constexpr std::string_view kOpeningPrepositions[] = {"a",     "al",      "antes", "con", "desde", "después",
                                                     "durante", "en",    "para",  "por", "sin",   "tras"};
// The words after which a verb form begins no main clause: conjunctions,
// the relative que and adverbs that the indicative follows (ya sabéis).
constexpr std::string_view kNoMainVerbAfter[] = {"e", "ni", "no", "o", "que", "u", "y", "ya"};
static_assert(std::ranges::is_sorted(kOpeningPrepositions) && std::ranges::is_sorted(kNoMainVerbAfter));

// The Spanish determiners that only a noun follows, del among them (el agua
// del río llegó: río, no form of reír), and the articles that are weak
// pronouns as well (la, las, los), which open a noun after a preposition,
// an infinitive or a gerund (después de una busca, con las flechas,
// deshacer las acciones; but si la veis).
constexpr std::string_view kDeterminers[] = {
    "aquel", "aquella", "aquellas", "aquellos", "cada", "del", "el", "esa", "esas", "ese", "esos", "esta",
    "estas", "este",    "estos",    "mi",       "mis",  "su", "sus", "tu",  "tus", "un",  "una", "unas", "unos"};
constexpr std::string_view kPrepositions[] = {"a",   "ante", "bajo",  "con",   "contra", "de",    "desde", "en",
                                              "entre", "hacia", "hasta", "para", "por",   "según", "sin",  "sobre", "tras"};
static_assert(std::ranges::is_sorted(kDeterminers) && std::ranges::is_sorted(zuntrad::kSpanishArticlesAlsoPronouns) &&
              std::ranges::is_sorted(kPrepositions));

// The Spanish word `k` places from the cursor is an infinitive or a
// gerund, which carry their pronouns after them (borrarlas).
bool NonFinite(long k) {
  const VerbReading verb = SpanishVerb(host::LCase(zungen::PalabraEnLista(k)));
  return verb.verb && (verb.persona == host::VB_INF || verb.persona == host::VB_GER);
}


bool Finite(const VerbReading& verb) {
  return verb.verb && !verb.persona.starts_with(host::VB_PRT) && verb.persona != host::VB_INF &&
         verb.persona != host::VB_GER;
}

// The cursor begins the main clause of a sentence whose first clause, with
// no comma after it, is a phrase that a preposition opens and that has no
// finite verb (Per a moure el cursor premeu: Para mover el cursor pulsad),
// or a clause of time or condition whose verb is of the second person plural
// (Si us equivoqueu premeu: Si os equivocáis pulsad).
bool AfterOpeningPhrase() {
  const long before = BeforePronouns(-1);
  if (!HasLetters(zungen::Palabra(-1)) || Lower(before, kNoMainVerbAfter)) return false;
  // The finite verb nearest before the cursor: the clause of time or
  // condition's, which no other finite verb follows.
  std::optional<VerbReading> nearest;
  for (long n = 1; n <= kCommandReach; ++n) {
    // The word at -n opens the sentence or clause: after a mark, or at the
    // head of a line with a capital (Para deshacer todos los cambios en una
    // línea pulsad, below a line of the same table).
    if (!HasLetters(zungen::Palabra(-n - 1)) || StartsLineWithCapital(-n)) {
      if (Lower(-n, kOpeningPrepositions)) return !nearest;
      return Lower(-n, kTimeOrCondition) && nearest && Person(nearest->persona) == '5' &&
             !nearest->persona.starts_with(kImperative);
    }
    // A "que" opens a clause of its own (a menos que también le deis), but
    // for the "que" of a comparison (igual que la segunda).
    if (host::LowersTo(zungen::Palabra(-n), "que") && !host::LowersTo(zungen::Palabra(-n - 1), "igual")) return false;
    // una busca: the determiner and its noun (una may read as unir's).
    if (nearest || Lower(-n, kDeterminers) || AfterDeterminer(-n)) continue;
    const VerbReading verb = SpanishVerb(host::LCase(zungen::PalabraEnLista(-n)));
    if (Finite(verb)) nearest = verb;
  }
  return false;
}

// The Spanish words before "que" that make it ask for the subjunctive of a
// time to come, a purpose, a condition or a wish (hasta que os sintáis;
// para que veáis; a menos que lo digáis; tant de bo que guanyen: ojalá que
// ganen, the Valencian subjunctive spelt as the indicative), and the
// adjectives after es that do (es probable que las olvidéis).
constexpr std::string_view kSubjunctiveQue[] = {"hasta", "menos", "ojalá", "para", "sin"};
// The Spanish word of a wish, which asks for the subjunctive with no que
// after it too.
constexpr std::string_view kWish = "ojalá";
// The Spanish forms of rogar with which a notice asks its readers leaving
// que out, which ask for the subjunctive as the wish does (Preguem
// disculpeu les molèsties: Rogamos disculpéis las molestias).
constexpr std::string_view kPleadingWithoutQue[] = {"rogamos", "ruego"};
static_assert(std::ranges::is_sorted(kPleadingWithoutQue));
// With "de" between: antes de que, después de que, and the conditions and
// purposes en caso de que, a fin de que (en cas que la necessiteu: en caso
// de que la necesitéis).
constexpr std::string_view kSubjunctiveQueDe[] = {"antes", "caso", "después", "fin"};
constexpr std::string_view kSubjunctiveEs[] = {
    "conveniente", "difícil",  "esencial",  "extraño",   "fundamental", "fácil",     "importante", "imposible",
    "inaceptable", "increíble", "injusto",   "lamentable", "lógico",      "mejor",     "natural",    "necesario",
    "normal",      "posible",  "preciso",   "probable",  "raro",        "recomendable", "urgente"};
// The adjectives of the same sense when they come first (lo mejor es que,
// lo más probable es que), which the indicative never follows.
constexpr std::string_view kSubjunctiveBeforeEs[] = {"mejor", "posible", "probable"};
// The impersonal forms of convenir, which say what is fitting as es
// conveniente does (convé que porten roba còmoda: conviene que lleven ropa
// cómoda, where the Valencian subjunctive is spelt as the indicative); the
// verb of other persons agrees on a fact (convinieron que era tarde).
constexpr std::string_view kFittingVerbForms[] = {"convendrá", "convendría", "convenía", "conviene"};
// The Spanish falta of hacer falta, the cal of cal que and no cal que, which
// asks for the subjunctive as es necesario does (no cal que aneu a
// urgències: no hace falta que vayáis a urgencias).
constexpr std::string_view kNeed = "falta";
// The Spanish verbs of will, request and advice whose "que" asks for the
// subjunctive (os recomendamos que uséis; se recomienda que hagáis;
// ¿queréis que pulséis?), and of hope and need (espero que vens: espero
// que vengas; necesito que m'ajudis: necesito que me ayudes), and of
// liking and minding (li agrada que la visitem: le gusta que la visitemos),
// and of proposing, achieving and preventing (proposa que anem al cine:
// propone que vayamos; evita que es mullin: evita que se mojen), of letting,
// claiming and fearing (deixa que t'ajuden: deja que te ayuden; reclamen que
// es convoquen places: reclaman que se convoquen; temen que plantegen
// problemes: temen que planteen), and of doubting, denying, ruling out,
// regretting and thanking (dubte que fora ell: dudo que fuera él; no
// descarta que fora provocat: no descarta que fuera provocado; agraïm que
// vingueu: agradecemos que vengáis).
constexpr std::string_view kSubjunctiveVerbs[] = {
    "aconsejar", "agradecer", "conseguir", "dejar",     "descartar", "desear",   "dudar",    "encantar",
    "esperar",   "evitar",    "exigir",    "gustar",    "impedir",   "importar", "lamentar", "lograr",
    "mandar",    "molestar",  "necesitar", "negar",     "ordenar",   "pedir",    "permitir", "preferir",
    "pretender", "procurar",  "prohibir",  "proponer",  "querer",    "reclamar", "recomendar", "rogar",
    "solicitar", "sugerir",   "suplicar",  "temer"};
static_assert(std::ranges::is_sorted(kSubjunctiveVerbs));
// The adverbs of degree between such a verb and its que (li agrada molt
// que vinguis: le gusta mucho que vengas), and nada, the gens of a denial
// (no m'agrada gens que treballes tant: no me gusta nada que trabajes
// tanto, the Valencian subjunctive spelt as the indicative).
constexpr std::string_view kDegreeBeforeQue[] = {"mucho", "muchísimo", "nada", "tanto"};
// The Spanish verbs that, with bien or mal, judge what their "que" says and
// ask for the subjunctive (et va bé que quedem: te va bien que quedemos; em
// sembla bé que vinguis: me parece bien que vengas; està bé que ho
// digueu: está bien que lo digáis).
constexpr std::string_view kJudgingVerbs[] = {"estar", "ir", "parecer", "sentar", "venir"};
constexpr std::string_view kJudgingAdverbs[] = {"bien", "mal"};
// The Spanish verbs of request that take the one asked with a before their
// que (se ruega a los usuarios que no dejen; pedimos a todos los
// participantes que lleguen antes), and how many words that one may take.
// Verbs whose a marks an object (quiero a los niños que) are left out: the
// que after it may open a relative clause.
constexpr std::string_view kRequestVerbs[] = {"aconsejar", "exigir",   "mandar", "ordenar",
                                              "pedir",     "prohibir", "rogar",  "solicitar"};
constexpr long kAskedReach = 4;
// The Spanish verbs before the noun of fear, miedo, whose que asks for the
// subjunctive (tinc por que no arriben: tengo miedo que no lleguen; em fa
// por que es perden: me da miedo que se pierdan), where a que after the noun
// alone may open a relative clause (la por que passen: el miedo que pasan).
constexpr std::string_view kFearVerbs[] = {"dar", "tener"};
constexpr std::string_view kFear = "miedo";
// The Catalan verbs of believing, whose que asks for the subjunctive once
// "no" denies their present indicative (no crec que canten: no creo que
// canten, the Valencian subjunctive spelt as the indicative), but in a
// question, which asks the hearer to agree (no creus que és tard?: ¿no
// crees que es tarde?), and in the second persons, whose "no" may forbid
// (no et pensis que és fàcil: no creas que es fácil; the Valencian no
// penses).  Told by the Catalan verb: Spanish creo is crear's too.
constexpr std::string_view kBelievingVerbs[] = {"creure", "pensar"};
static_assert(std::ranges::is_sorted(kSubjunctiveQue) && std::ranges::is_sorted(kSubjunctiveQueDe) &&
              std::ranges::is_sorted(kFittingVerbForms) &&
              std::ranges::is_sorted(kBelievingVerbs) &&
              std::ranges::is_sorted(kSubjunctiveEs) && std::ranges::is_sorted(kSubjunctiveBeforeEs) &&
              std::ranges::is_sorted(kSubjunctiveVerbs) && std::ranges::is_sorted(kDegreeBeforeQue) &&
              std::ranges::is_sorted(kJudgingVerbs) &&
              std::ranges::is_sorted(kJudgingAdverbs) && std::ranges::is_sorted(kFearVerbs) &&
              std::ranges::is_sorted(kRequestVerbs));

// The Catalan words after which a verb still belongs to the clause of time
// that "quan" opens: joined to its verb (quan escriviu i premeu) or in a
// clause of its own inside it (quan veieu que trigarà).
constexpr std::string_view kWithinTimeClause[] = {"com", "i", "mentre", "ni", "o", "on", "perquè", "quan", "que", "si"};
// The Catalan weak pronouns that stand before a verb, which no imperative
// follows (quan acabeu el deseu: the present).
constexpr std::string_view kCatalanWeakPronouns[] = {"el",  "els", "em", "en",  "ens", "es", "et", "hi", "ho",
                                                     "la",  "les", "li", "me",  "ne",  "se", "te", "us"};
static_assert(std::ranges::is_sorted(kWithinTimeClause) && std::ranges::is_sorted(kCatalanWeakPronouns));

}  // namespace

bool OpensAfterOpeningWord() { return OpensAfterWord(0); }

bool VerbOfTuAt(long k) {
  const long last = k + 3;  // no and two pronouns at most before the verb
  if (host::EqualIgnoringCase(zungen::PalabraEnLista(k), "no")) ++k;
  // A weak pronoun of tu before the verb says the words are said to tu
  // whatever the verb's person (t'estimo, et dic).
  bool to_tu = false;
  for (std::string w = host::LCase(zungen::PalabraEnLista(k));
       k < last && std::ranges::binary_search(kCatalanWeakPronouns, std::string_view(w));
       w = host::LCase(zungen::PalabraEnLista(++k)))
    to_tu = to_tu || w == "et" || w == "te";
  std::string word = host::LCase(zungen::PalabraEnLista(k));
  if (const std::size_t elided = word.find('\''); elided != std::string::npos && elided <= 1) {
    to_tu = to_tu || word.starts_with("t'");
    word.erase(0, elided + 1);
    // A group of weak pronouns written as one word before the verb (t'ho he
    // dit, m'hi acosto).
    if (std::ranges::binary_search(kCatalanWeakPronouns, std::string_view(word))) word = host::LCase(zungen::Palabra(k + 1));
  }
  word = word.substr(0, word.find_first_of("-'"));
  zuncorr::VbLecturas vb;
  if (word.empty() || zuncorr::CoAnalizaVb(host::zungl.tbvbmodval, word, vb) != host::SI) return false;
  return to_tu || std::ranges::any_of(vb.pers, [](const std::string& p) { return !p.empty() && Person(p) == '2'; });
}

namespace {

// One of the verb readings of the Catalan `pal` is the future (veurà).
bool ReadsAsFuture(std::string_view pal) {
  zuncorr::VbLecturas vb;
  if (zuncorr::CoAnalizaVb(host::zungl.tbvbmodval, pal, vb) != host::SI) return false;
  return std::ranges::any_of(vb.pers, [](const std::string& p) { return p.starts_with(kFuture); });
}

// The Catalan `word` is an imperative with its weak pronouns written after
// it (telefona'm, digues-li, fes-ho), of any person: no other verb form
// carries them after it but the infinitive and the gerund.
bool ImperativeWithItsPronouns(std::string_view word) {
  const std::size_t hyphen = word.find('-');
  const std::size_t apostrophe = word.find('\'');
  const std::size_t end = std::min(hyphen, apostrophe);
  if (end == std::string_view::npos || end == 0 || !host::IsPronounTail(word.substr(end + 1)))
    return false;
  zuncorr::VbLecturas vb;
  if (zuncorr::CoAnalizaVb(host::zungl.tbvbmodval, word.substr(0, end), vb) != host::SI) return false;
  return std::ranges::any_of(vb.pers, [](const std::string& p) { return p.starts_with(kImperative); });
}

// The Catalan words from `k` places after the cursor are a que that bids,
// "no" and weak pronouns after it, and a verb form that reads as a present
// subjunctive (que em telefonen, que no isquen).
bool BiddingQueAt(long k) {
  if (!host::EqualIgnoringCase(zungen::PalabraEnLista(k), "que")) return false;
  long at = k + 1;
  if (host::EqualIgnoringCase(zungen::PalabraEnLista(at), "no")) ++at;
  for (long pronouns = 0; pronouns < kPronounsBeforeVerb && Lower(at, kCatalanWeakPronouns); ++pronouns) ++at;
  std::string word = host::LCase(zungen::PalabraEnLista(at));
  if (const std::size_t elided = word.find('\''); elided != std::string::npos && elided <= 1) word.erase(0, elided + 1);
  zuncorr::VbLecturas vb;
  return !word.empty() && zuncorr::CoAnalizaVb(host::zungl.tbvbmodval, word, vb) == host::SI &&
         std::ranges::any_of(vb.pers, [](const std::string& p) { return p.starts_with(kPresentSubjunctive); });
}

}  // namespace

namespace {

// The Catalan determiners that open a singular definite noun phrase: the
// articles, and the possessives written before a noun of kin without one
// (quan arribe ma mare: cuando llegue mi madre; mon pare, sa germana).
constexpr std::string_view kSingularDefinite[] = {"el", "la", "ma", "mon", "sa", "son", "ta", "ton"};
static_assert(std::ranges::is_sorted(kSingularDefinite));

}  // namespace

bool SingularSubjectAfterCuando() {
  if (!CuandoOpens(BeforePronouns(-1)) || host::LineEndAfter(0)) return false;
  const std::string next = host::LCase(host::zungl.paltext(1));
  return host::InList(next, kSingularDefinite) || next.starts_with("l'");
}

bool NounAfterDeterminer(long k) {
  return Lower(k - 1, kDeterminers) ||
         (Lower(k - 1, zuntrad::kSpanishArticlesAlsoPronouns) && (Lower(k - 2, kPrepositions) || NonFinite(k - 2)));
}

bool AfterDeterminer(long k) { return NounAfterDeterminer(k) || Lower(k - 2, kDeterminers); }

namespace {

// The "que" `que` places from the cursor follows a word that makes it ask
// for the subjunctive.
// The Spanish word `k` places from the cursor translates a present
// indicative of one of those verbs, of a person that does not forbid.
bool DeniedBelief(long k) {
  zuncorr::VbLecturas vb;
  if (!zuncorr::CoAnalizaVb(host::zungl.tbvbmodval, host::LCase(zungen::PalabraOri(k)), vb)) return false;
  for (int i = 0; i < host::VB_NTREP && !vb.pers[i].empty(); ++i) {
    const char person = Person(vb.pers[i]);
    if (vb.pers[i].starts_with(kPresentIndicative) && person != '2' && person != '5' &&
        std::ranges::binary_search(kBelievingVerbs, std::string_view(Infinitive(vb, i))))
      return true;
  }
  return false;
}

// The "que" at `que` follows the one asked, after a and a form of a verb of
// request, on one line (ruega a los usuarios que; he pedido a los vecinos
// que).
bool AfterTheOneAsked(long que) {
  for (long k = que - 1; k >= que - kAskedReach; --k) {
    const std::string w = host::LCase(zungen::PalabraEnLista(k));
    if (!HasLetters(w) || w == "que" || host::LineEndAfter(k)) return false;
    if (w != "a" && w != "al") continue;
    if (k == que - 1) return false;
    const VerbReading verb = SpanishVerb(host::LCase(zungen::PalabraEnLista(k - 1)));
    return !host::LineEndAfter(k - 1) && verb.verb &&
           std::ranges::binary_search(kRequestVerbs, std::string_view(verb.infinitive));
  }
  return false;
}

// The Spanish `verb` `k` places from the cursor is the participle of a
// compound tense, after a finite form of haber (nos ha pedido que: the
// verb that asks is pedir).
bool InCompoundTense(const VerbReading& verb, long k) {
  if (!verb.verb || !verb.persona.starts_with(host::VB_PRT)) return false;
  const VerbReading auxiliary = SpanishVerb(host::LCase(zungen::PalabraEnLista(k - 1)));
  return Finite(auxiliary) && auxiliary.infinitive == "haber";
}

// The words before the "que" at `que` are a finite form of valer and más,
// in either order, which say what is better done (val més que ho deixem:
// vale más que lo dejemos; més val que vinguis: más vale que vengas).
bool BetterDone(long que) {
  const auto worth = [](long k) {
    const VerbReading verb = SpanishVerb(host::LCase(zungen::PalabraEnLista(k)));
    return Finite(verb) && verb.infinitive == "valer";
  };
  const auto more = [](long k) { return host::EqualIgnoringCase(zungen::PalabraEnLista(k), "m\xE1s"); };
  return (more(que - 1) && worth(que - 2)) || (worth(que - 1) && more(que - 2));
}

bool QueAsksSubjunctive(long que) {
  if (BetterDone(que)) return true;
  if (Lower(que - 1, kSubjunctiveQue) || Lower(que - 1, kFittingVerbForms) || QueOfFear(que)) return true;
  if (host::EqualIgnoringCase(zungen::PalabraEnLista(que - 1), "de")) return Lower(que - 2, kSubjunctiveQueDe);
  if (host::EqualIgnoringCase(zungen::PalabraEnLista(que - 1), kNeed) &&
      SpanishVerb(host::LCase(zungen::PalabraEnLista(que - 2))).infinitive == "hacer")
    return true;
  if (Lower(que - 1, kSubjunctiveEs) && host::EqualIgnoringCase(zungen::PalabraEnLista(que - 2), "es")) return true;
  // So does hacer that causes what its que says, right before it (açò fa
  // que ens sentim bé: hace que nos sintamos bien); with a time between it
  // tells how long ago (fa molt que no ens veiem: hace mucho que no nos vemos).
  if (const VerbReading causing = SpanishVerb(host::LCase(zungen::PalabraEnLista(que - 1)));
      Finite(causing) && causing.infinitive == "hacer")
    return true;
  const long verb_at = Lower(que - 1, kDegreeBeforeQue) ? que - 2 : que - 1;
  // A form after its determiner is the noun it spells, whose que is a
  // relative (el dubte que tinc: la duda que tengo), as after an article
  // that opens the sentence or follows ser (és el dubte que tinc: es la
  // duda que tengo).
  const bool noun = NounAfterDeterminer(verb_at) ||
                    (Lower(verb_at - 1, zuntrad::kSpanishArticlesAlsoPronouns) &&
                     (OpensClauseAtWord(verb_at - 1) ||
                      SpanishVerb(host::LCase(zungen::PalabraEnLista(verb_at - 2))).infinitive == kCopula));
  if (const VerbReading verb = SpanishVerb(host::LCase(zungen::PalabraEnLista(verb_at)));
      !noun && (Finite(verb) || InCompoundTense(verb, verb_at)) &&
      std::ranges::binary_search(kSubjunctiveVerbs, std::string_view(verb.infinitive)))
    return true;
  // So does its infinitive or gerund, its pronouns written after it (per
  // demanar-vos que reviseu: para pediros que reviséis; per evitar que es
  // mullin: para evitar que se mojen).
  if (const VerbReading verb = SpanishVerbAndPronouns(host::LCase(zungen::PalabraEnLista(verb_at))).verb;
      (verb.persona == host::VB_INF || verb.persona == host::VB_GER) &&
      std::ranges::binary_search(kSubjunctiveVerbs, std::string_view(verb.infinitive)))
    return true;
  if (DeniedBelief(que - 1) && host::LowersTo(zungen::PalabraEnLista(BeforePronouns(que - 2)), "no") &&
      !QuestionAhead())
    return true;
  if (AfterTheOneAsked(que)) return true;
  if (host::LCase(zungen::PalabraEnLista(que - 1)) == kFear) {
    const VerbReading fearing = SpanishVerb(host::LCase(zungen::PalabraEnLista(que - 2)));
    if (Finite(fearing) && std::ranges::binary_search(kFearVerbs, std::string_view(fearing.infinitive))) return true;
  }
  if (Lower(que - 1, kJudgingAdverbs)) {
    const VerbReading judging = SpanishVerb(host::LCase(zungen::PalabraEnLista(que - 2)));
    if (Finite(judging) && std::ranges::binary_search(kJudgingVerbs, std::string_view(judging.infinitive)))
      return true;
  }
  // The adjective before es: lo más probable es que las olvidéis.
  return host::EqualIgnoringCase(zungen::PalabraEnLista(que - 1), "es") && Lower(que - 2, kSubjunctiveBeforeEs);
}

// How far back from the comma that closes a clause of time or condition
// (kTimeOrCondition) its first word is sought.
constexpr long kOpeningClauseReach = 12;

// The word `k` places from the cursor opens its sentence: nothing stands
// before it on its line but a mark that ends a sentence.
bool OpensSentenceAtWord(long k) {
  const std::string before = zungen::Palabra(k - 1);
  return before.empty() || std::ranges::binary_search(kSentenceEnds, std::string_view(before)) ||
         host::LineEndAfter(k - 1);
}

// The word `k` places from the cursor follows the comma that closes a clause
// of time or condition opening its sentence (Quan puguen, que; Si algú vol
// venir, que), no other comma between.
bool AfterOpeningTimeOrCondition(long k) {
  if (zungen::Palabra(k - 1) != "," || host::LineEndAfter(k - 1)) return false;
  for (long j = k - 2; j >= k - 1 - kOpeningClauseReach; --j) {
    const std::string w = zungen::Palabra(j);
    if (w.empty() || !HasLetters(w) || host::LineEndAfter(j)) return false;
    if (OpensSentenceAtWord(j)) return Lower(j, kTimeOrCondition);
  }
  return false;
}

// The "que" at `que` opens its sentence, or the main clause after a clause
// of time or condition, which asks no question, and the Catalan form at the
// cursor reads as a present subjunctive too: que wishes or bids, as Spanish
// que does (Que tornen prompte!: ¡Que vuelvan pronto!; Que passes una bona
// nit: Que pases; Que els xiquets isquen al pati; Quan puguen, que em
// telefonen: que me telefoneen), where the Valencian subjunctive is spelt
// as the indicative.  A question opened by que asks with the indicative
// (Que canten, ells?: ¿Cantan ellos?), and after any other comma que may
// give a cause (Tanqueu la finestra, que entren mosques).
bool WishOpeningItsSentence(long que) {
  if (!OpensSentenceAtWord(que) && !AfterOpeningTimeOrCondition(que)) return false;
  if (QuestionAhead()) return false;
  zuncorr::VbLecturas vb;
  return zuncorr::CoAnalizaVb(host::zungl.tbvbmodval, host::LCase(host::zungl.paldic(0)), vb) &&
         std::ranges::any_of(vb.pers, [](const std::string& p) { return p.starts_with(kPresentSubjunctive); });
}

// The conjunctions that join a second "que" to the first, whose mood it
// keeps (espero que em respongueu i que em torneu els diners: espero que me
// respondáis y que me devolváis el dinero).
constexpr auto& kJoiningConjunctions = zuntrad::kSpanishCoordinatingConjunctions;
// How far back the first "que" is sought.
constexpr long kFirstQueReach = 12;

// The "que" at `que` joins a "que" earlier in its sentence that asks for
// the subjunctive, or the infinitive of a verb that asks for it before its
// que, which the que is a second object of (esperem veure-us a tots i que
// gaudiu de la festa: esperamos veros a todos y que disfrutéis de la fiesta).
bool JoinedToSubjunctiveQue(long que) {
  if (!Lower(que - 1, kJoiningConjunctions)) return false;
  for (long k = que - 2; k >= que - kFirstQueReach; --k) {
    const std::string w = host::LCase(zungen::PalabraEnLista(k));
    if (w.empty() || std::ranges::binary_search(kSentenceEnds, std::string_view(w))) return false;
    if (w == "que") return QueAsksSubjunctive(k) || WishOpeningItsSentence(k);
    if (const VerbReading verb = SpanishVerb(w);
        Finite(verb) && std::ranges::binary_search(kSubjunctiveVerbs, std::string_view(verb.infinitive)) &&
        SpanishVerbAndPronouns(host::LCase(zungen::PalabraEnLista(k + 1))).verb.persona == host::VB_INF)
      return true;
  }
  return false;
}

// How far back from its conjunction the verb of the first member is
// sought.
constexpr long kFirstMemberReach = 8;

long BeforeSubjectOf(long verb);

// The conjunction at `conj` joins the verb after it to a present
// subjunctive that a "que" asking for it governs, the two verbs members of
// one clause, no mark between them: the second keeps the mood (cal que ho
// revisis i l'envieu: que lo revises y lo enviéis).  The first verb is the
// nearest finite form before the conjunction, weak pronouns or "no" between
// it and the que.  The Catalan form at the cursor must read as a present
// subjunctive itself: a form that is the indicative alone tells a clause
// of its own (cal que ho revisis i ho envio jo).
bool JoinedToSubjunctiveVerb(long conj) {
  if (!Lower(conj, kJoiningConjunctions)) return false;
  zuncorr::VbLecturas vb;
  if (!zuncorr::CoAnalizaVb(host::zungl.tbvbmodval, host::LCase(host::zungl.paldic(0)), vb) ||
      std::ranges::none_of(vb.pers, [](const std::string& p) { return p.starts_with(kPresentSubjunctive); }))
    return false;
  for (long k = conj - 1; k >= conj - kFirstMemberReach; --k) {
    const std::string w = host::LCase(zungen::PalabraEnLista(k));
    if (w.empty() || !HasLetters(w) || w == "que" || Lower(k, kJoiningConjunctions)) return false;
    const VerbReading verb = SpanishVerb(w);
    if (!Finite(verb)) continue;
    if (!verb.persona.starts_with(kPresentSubjunctive)) return false;
    long que = BeforePronouns(k - 1);
    if (host::EqualIgnoringCase(zungen::PalabraEnLista(que), "no")) que = BeforePronouns(que - 1);
    // The subject of both may stand between que and the first (espere que
    // Pere i Anna vinguen i parlen: que Pere y Anna vengan y hablen; que
    // ells canten i ballen: que ellos canten y bailen).
    if (SubjectPronounPerson(host::LCase(zungen::PalabraEnLista(que))) != 0) {
      --que;
    } else if (!host::EqualIgnoringCase(zungen::PalabraEnLista(que), "que")) {
      if (const long before = BeforeSubjectOf(k); before != 0) que = before;
    }
    return host::EqualIgnoringCase(zungen::PalabraEnLista(que), "que") &&
           (QueAsksSubjunctive(que) || WishOpeningItsSentence(que));
  }
  return false;
}

// The Spanish quantifiers that stand for a subject of the plural alone, of
// any person (que todos hablemos, que todos habléis, que todos hablen).
constexpr std::string_view kPluralQuantifiersAsSubject[] = {"ambas", "ambos", "todas", "todos"};
static_assert(std::ranges::is_sorted(kPluralQuantifiersAsSubject));

// The conjunctions that join two subjects into one of the plural (que Joan i
// Maria parlen: que Joan y María hablen); o and ni leave the verb's number open.
constexpr std::string_view kSubjectJoiningConjunctions[] = {"e", "y"};
static_assert(std::ranges::is_sorted(kSubjectJoiningConjunctions));

}  // namespace

bool SubjunctiveAfterQue() {
  // "no" stands between que and the pronouns (us demanem que no ho
  // toqueu: os pedimos que no lo toquéis), and a subject pronoun between
  // que and them (no vull que tu pagues: no quiero que tú pagues, where the
  // Valencian subjunctive is spelt as the indicative), or two of them
  // joined by y (vull que tu i ell parleu: quiero que tú y él habléis).
  long que = BeforePronouns(-1);
  if (host::EqualIgnoringCase(zungen::PalabraEnLista(que), "no")) --que;
  // So does a quantifier that is the subject alone, of any person of the
  // plural (cal que tots col·laborem: que todos colaboremos).
  if (Lower(que, kPluralQuantifiersAsSubject)) {
    --que;
  } else if (SubjectPronounPerson(host::LCase(zungen::PalabraEnLista(que))) != 0) {
    --que;
    // right after que only: in que venga él y tú the y joins two clauses
    if (Lower(que, kSubjectJoiningConjunctions) && SubjectPronounPerson(host::LCase(zungen::Palabra(que - 1))) != 0 &&
        host::EqualIgnoringCase(zungen::PalabraEnLista(que - 2), "que"))
      que -= 2;
  }
  if (JoinedToSubjunctiveVerb(que)) return true;
  if (host::EqualIgnoringCase(zungen::PalabraEnLista(que), kWish) ||
      host::InListLowered(zungen::PalabraEnLista(que), kPleadingWithoutQue))
    return true;
  if (!host::EqualIgnoringCase(zungen::PalabraEnLista(que), "que")) return false;
  return QueAsksSubjunctive(que) || JoinedToSubjunctiveQue(que) || WishOpeningItsSentence(que);
}

namespace {

// The Spanish quantifiers that stand for a subject of the third person
// plural alone (que todos parlen: que todos hablen).
constexpr std::string_view kQuantifiersAsSubject[] = {"algunas", "algunos", "ambas", "ambos", "muchas", "muchos",
                                                      "pocas",   "pocos",   "todas", "todos", "varias", "varios"};
static_assert(std::ranges::is_sorted(kQuantifiersAsSubject));

// The Spanish quantifiers of all that stand before the determiner of their
// noun phrase (todos los niños, todas mis hermanas).
constexpr std::string_view kAllBeforeTheDeterminer[] = {"todas", "todos"};
static_assert(std::ranges::is_sorted(kAllBeforeTheDeterminer));

// The articles Catalan writes before a possessive (la meua germana).
constexpr std::string_view kSpanishArticlesOfPossessive[] = {"el", "la", "las", "los"};
static_assert(std::ranges::is_sorted(kSpanishArticlesOfPossessive));

// The Spanish word `k` places from the cursor is a determiner that opens a
// noun phrase (los, mis, estos, unos).
bool SpanishDeterminerAt(long k) {
  return Lower(k, kDeterminers) || Lower(k, zuntrad::kSpanishArticlesAlsoPronouns) ||
         Lower(k, zuntrad::kSpanishPossessives);
}

// The Spanish word `k` places from the cursor is a word of a noun phrase:
// after its determiner the noun, whatever verb form it spells too
// (hermana, of hermanar), and after that an adjective that spells no other
// verb form than a participle (pequeños, interesadas).
bool NounPhraseWordAt(long k, bool after_determiner) {
  const std::string w = host::LCase(zungen::PalabraEnLista(k));
  if (!HasLetters(w) || w == "que") return false;
  if (after_determiner) return true;
  const VerbReading verb = SpanishVerb(w);
  return !verb.verb || verb.persona.starts_with(host::VB_PRT);
}

// The Spanish preposition of a complement of a noun, and its contraction
// with the article.
constexpr std::string_view kOfComplement[] = {"de"};
constexpr std::string_view kOfComplementWithArticle[] = {"del"};

// The place of the last word of the noun whose complement with de ends `k`
// places from the cursor (los vecinos del pueblo, los trabajadores de la
// empresa, los amigos de Joan: vecinos, trabajadores, amigos); 0 where no
// such complement ends there.
long NounOfComplementAt(long k) {
  if (!NounPhraseWordAt(k, true)) return 0;
  if (Lower(k - 1, kOfComplementWithArticle) || Lower(k - 1, kOfComplement)) return k - 2;
  if (SpanishDeterminerAt(k - 1) && Lower(k - 2, kOfComplement)) return k - 3;
  return 0;
}

// The place of the word before one subject whose last word stands `k` places
// from the cursor, as BeforeSubject reads it; where `joined`, a name alone
// too, which a conjunction joins to another subject (que Joan y los niños).
long BeforeSubjectMember(long k, bool joined) {
  if (Lower(k, kQuantifiersAsSubject)) return k - 1;  // que todos [parlen]
  // A complement with de after the noun is the subject's too (que los
  // vecinos del pueblo [canten]).
  if (const long noun = NounOfComplementAt(k); noun < 0)
    if (const long before = BeforeSubjectMember(noun, joined); before != 0) return before;
  if (joined && zuncorr::VerMayuscula(zungen::Palabra(k)) == host::TL_PRIMERAMAYUS && NounPhraseWordAt(k, false) &&
      !SpanishDeterminerAt(k - 1))
    return k - 1;  // que Joan y María [parlen]
  if (!SpanishDeterminerAt(k - 1)) {
    if (!NounPhraseWordAt(k, false)) return 0;
    --k;
    if (!SpanishDeterminerAt(k - 1)) return 0;
  }
  if (!NounPhraseWordAt(k, true)) return 0;
  const long determiner = k - 1;
  long before = determiner - 1;
  if (Lower(determiner, zuntrad::kSpanishPossessives) && Lower(determiner - 1, kSpanishArticlesOfPossessive))
    before = determiner - 2;
  // todos before the determiner is the subject's too (que todos los vecinos
  // [paguen]).
  return Lower(before, kAllBeforeTheDeterminer) ? before - 1 : before;
}

// The place of the word before the subject that stands before the verb at
// the cursor (BeforeSubject), or at `verb` places from it (BeforeSubjectOf),
// a determiner and its noun, an adjective after it or not, or a quantifier
// alone, or two of them, or names, joined by y ("no" and weak pronouns may
// stand after them): -4 in que los niños [parlen], -2 in que
// todos [parlen], -4 in que Joan y María [parlen]; 0 where no such subject
// stands there.  A possessive may still have the Catalan article before it,
// which its translation drops (la meua germana: la mi hermana, then mi
// hermana).
long BeforeSubjectOf(long verb) {
  long k = BeforePronouns(verb - 1);
  if (host::EqualIgnoringCase(zungen::PalabraEnLista(k), "no")) k = BeforePronouns(k - 1);
  // Two subjects joined by y: the place before the first of them.
  const long joint = BeforeSubjectMember(k, true);
  if (joint != 0 && Lower(joint, kSubjectJoiningConjunctions)) {
    const long first = BeforeSubjectMember(joint - 1, true);
    if (first != 0) return first;
  }
  return BeforeSubjectMember(k, false);
}

long BeforeSubject() { return BeforeSubjectOf(0); }

}  // namespace

bool SubjunctiveAfterQueAndSubject() {
  const long que = BeforeSubject();
  if (que == 0 || !host::EqualIgnoringCase(zungen::PalabraEnLista(que), "que")) return false;
  return QueAsksSubjunctive(que) || JoinedToSubjunctiveQue(que) || WishOpeningItsSentence(que);
}

bool SubjectAfterCuando() {
  const long cuando = BeforeSubject();
  return cuando != 0 && CuandoOpens(cuando);
}

namespace {

// How many words "per favor" or "si us plau" take from `n` places from the
// cursor on; 0 where they do not stand there.
long PleaseWordsAt(long n) {
  const auto is = [](long k, std::string_view word) {
    return host::EqualIgnoringCase(zungen::PalabraEnLista(k), word);
  };
  if (is(n, "per") && is(n + 1, "favor")) return 2;
  if (is(n, "si") && is(n + 1, "us") && is(n + 2, "plau")) return 3;
  return 0;
}

// The place of the comma that closes "per favor" or "si us plau" set off
// after the comma `k` places from the cursor (Quan acabe, per favor, avise'm),
// or `k` where no such words follow it.
long PleaseBetweenCommas(long k) {
  const long words = PleaseWordsAt(k + 1);
  if (words == 0) return k;
  const long n = k + 1 + words;
  return zungen::Palabra(n) == "," ? n : k;
}

}  // namespace

bool TimeClauseBeforeCommand() {
  if (!CuandoOpens(BeforePronouns(-1))) return false;
  bool after_comma = false;
  for (long n = 1; n <= kSentenceReach; ++n) {
    const std::string w = host::LCase(zungen::PalabraEnLista(n));
    if (w.empty() || SentenceEnd(w)) return false;
    if (w == "," && !after_comma) {
      // The command may come after please (Quan acabe, per favor, avise'm).
      const long comma = PleaseBetweenCommas(n);
      // The verb may carry its pronouns (informeu-ne).
      const std::string next = host::LCase(zungen::PalabraEnLista(comma + 1));
      // A que that bids opens it as a command does (Quan arriben, que
      // sopen: Cuando lleguen, que cenen).
      if (ReadsAsPluralImperative(next.substr(0, next.find('-'))) || ImperativeWithItsPronouns(next) ||
          BiddingQueAt(comma + 1))
        return !QuestionAhead();
      after_comma = true;
      continue;
    }
    // With no comma, the first imperative that no conjunction, relative or
    // weak pronoun joins to the clause of time opens the main clause (Quan us
    // trobeu còmodes inserint text aneu al sumari); a future anywhere in the
    // main clause, or with no comma, speaks of the time to come too (Quan
    // teclegeu el número no es veurà).
    // A weak pronoun may be written against the verb, before it (s'aturarà)
    // or after it (informeu-ne).
    if (n == 1 || Lower(n - 1, kWithinTimeClause)) continue;
    const std::size_t elided = w.rfind('\'');
    const std::string verb = w.substr(elided == std::string::npos ? 0 : elided + 1, w.find('-'));
    const bool pronoun_before = elided != std::string::npos || Lower(n - 1, kCatalanWeakPronouns);
    // After the comma a question is the main clause's, which the clause of
    // time still sets in the time to come (Quan arribem, ens el podràs
    // ensenyar?: Cuando lleguemos, ¿nos lo podrás enseñar?).
    if (ReadsAsFuture(verb) || (!after_comma && !pronoun_before && ReadsAsPluralImperative(verb)))
      return after_comma || !QuestionAhead();
  }
  return false;
}

bool TimeClauseOpensSentence() { return CuandoOpens(BeforePronouns(-1)) && !QuestionAhead(); }

namespace {

// The Catalan weak pronouns of the one spoken to, before a verb.
constexpr std::string_view kHearerPronouns[] = {"et", "te", "us", "vos"};
static_assert(std::ranges::is_sorted(kHearerPronouns));
// How many weak pronouns may open the main clause before its verb.
constexpr long kPronounsOpeningPromise = 2;
// The words of habit, Catalan after the cursor and Spanish before it, that
// make the clause of time tell what happens each time (Quan arribe, et
// telefone cada dia: Cuando llego, te telefoneo cada día).
constexpr std::string_view kCatalanHabitWords[] = {"cada", "generalment", "mai", "normalment", "sempre", "sovint"};
constexpr std::string_view kSpanishHabitWords[] = {"cada", "generalmente", "normalmente", "nunca", "siempre"};
static_assert(std::ranges::is_sorted(kCatalanHabitWords) && std::ranges::is_sorted(kSpanishHabitWords));

// A word of habit stands in the sentence of the cursor.
bool HabitInTheSentence() {
  for (long n = 1; n <= kSentenceReach; ++n) {
    const std::string w = host::LCase(zungen::PalabraEnLista(n));
    if (w.empty() || SentenceEnd(w)) break;
    if (host::InList(w, kCatalanHabitWords)) return true;
  }
  for (long n = 1; n <= kSentenceReach; ++n) {
    const std::string w = host::LCase(zungen::PalabraEnLista(-n));
    if (w.empty() || SentenceEnd(w)) break;
    if (host::InList(w, kSpanishHabitWords)) return true;
  }
  return false;
}

}  // namespace

bool TimeClauseBeforePromise() {
  if (!CuandoOpens(BeforePronouns(-1)) || QuestionAhead() || HabitInTheSentence()) return false;
  long comma = 0;
  for (long n = 1; n <= kSentenceReach && comma == 0; ++n) {
    const std::string w = zungen::Palabra(n);
    if (w.empty() || SentenceEnd(w) || host::LineEndAfter(n - 1)) return false;
    if (w == ",") comma = n;
  }
  if (comma == 0 || host::LineEndAfter(comma)) return false;
  bool to_hearer = false;
  long k = comma + 1;
  std::string w = host::LCase(zungen::PalabraEnLista(k));
  for (long pronouns = 0; pronouns < kPronounsOpeningPromise; ++pronouns) {
    if (w.starts_with("t'")) {  // t'avise: the pronoun written against its verb
      to_hearer = true;
      w.erase(0, 2);
      break;
    }
    const std::size_t elided = w.find('\'');  // te'l porte: a group before the verb
    const std::string pronoun = w.substr(0, elided);
    if (!host::InList(pronoun, kHearerPronouns) && !std::ranges::binary_search(kCatalanWeakPronouns, std::string_view(pronoun)))
      break;
    to_hearer = to_hearer || host::InList(pronoun, kHearerPronouns);
    if (host::LineEndAfter(k)) return false;
    w = host::LCase(zungen::PalabraEnLista(++k));
  }
  zuncorr::VbLecturas vb;
  if (!to_hearer || w.empty() || zuncorr::CoAnalizaVb(host::zungl.tbvbmodval, w, vb) != host::SI) return false;
  return std::ranges::any_of(vb.pers, [](const std::string& p) {
    return p.starts_with(kPresentIndicative) && Person(p) == '1';
  });
}

namespace {

// The Spanish determiners of a known thing, after which a relative que
// tells of that thing (el piso que le alquilo; este libro que te dejo).
constexpr std::string_view kDefiniteDeterminers[] = {
    "aquel", "aquella", "aquellas", "aquellos", "del", "el", "esa", "esas", "ese", "esos", "esta",
    "estas", "este",    "estos",    "la",       "las", "los", "mi", "mis", "su",  "sus", "tu",  "tus"};
// The Spanish weak pronouns of the one a thing is given to, which the
// speaker's verb takes (le alquilo, te dejo, os envío).
constexpr std::string_view kDativePronouns[] = {"le", "les", "os", "te"};
// The Spanish nouns of time, whose relative que tells a time that may be to
// come (el dia que li escriga: el día que le escriba).
constexpr std::string_view kTimeNouns[] = {"año", "día", "hora", "instante", "mes", "momento", "noche", "semana",
                                           "tarde", "vez"};
// The Catalan verbs whose dative is the one they befall or please, of which
// the relative que is the subject (el pis que li agrade: el piso que le
// guste, not le agrado).
constexpr std::string_view kVerbsOfTheDative[] = {
    "agradar", "anar",     "arribar",    "bastar",   "caldre", "correspondre", "costar", "doldre",
    "encantar", "escaure", "faltar",     "importar", "interessar", "molestar", "passar", "pertocar",
    "plaure",  "quedar",   "semblar",    "servir",   "sobrar", "tocar",        "venir"};
static_assert(std::ranges::is_sorted(kDefiniteDeterminers) && std::ranges::is_sorted(kDativePronouns) &&
              std::ranges::is_sorted(kTimeNouns) && std::ranges::is_sorted(kVerbsOfTheDative));

}  // namespace

namespace {

// The Catalan verbs whose que, after their indicative that no "no" denies,
// tells what is known, seen, sworn or held true, in the indicative (saps que
// t'estime: sabes que te quiero; crec que treballe massa: creo que trabajo
// demasiado; et jure que ho acabe: te juro que lo acabo).
constexpr std::string_view kKnowingVerbs[] = {"assegurar",  "creure", "jurar", "pensar", "reconèixer",
                                              "reconéixer", "saber",  "trobar", "veure"};
static_assert(std::ranges::is_sorted(kKnowingVerbs));
constexpr std::string_view kKnowing = "saber";
// The words that may stand before such a verb and after the "no" that
// denies it (tu ja saps que: tú ya sabes que).
constexpr std::string_view kBeforeKnowing[] = {"ya"};

// The Catalan word `k` places from the cursor is an indicative of one of
// those verbs, or its infinitive after the auxiliary of a periphrastic past
// (vaig saber que: supe que), which the list holds already as the Spanish
// simple past, no more an infinitive in -r, or its participle after haber,
// Spanish already (he pensat que: he pensado que).
bool KnowingVerb(long k) {
  std::string catalan = host::LCase(zungen::PalabraOri(k));
  // Its weak pronoun elided before it (t'assegure: te aseguro).
  if (const std::size_t elided = catalan.find('\''); elided != std::string::npos && elided <= 1)
    catalan.erase(0, elided + 1);
  if (std::ranges::binary_search(kKnowingVerbs, std::string_view(catalan)))
    return !host::LCase(zungen::PalabraEnLista(k)).ends_with('r');
  zuncorr::VbLecturas vb;
  if (!zuncorr::CoAnalizaVb(host::zungl.tbvbmodval, catalan, vb)) return false;
  const bool after_haber = SpanishVerb(host::LCase(zungen::PalabraEnLista(k - 1))).infinitive == "haber";
  for (int i = 0; i < host::VB_NTREP && !vb.pers[i].empty(); ++i) {
    const std::string_view tense = std::string_view(vb.pers[i]).substr(0, 3);
    const std::string infinitive = Infinitive(vb, i);
    if ((tense == kPresentIndicative || tense == "PII" || tense == kSimplePast ||
         (after_haber && vb.pers[i].starts_with("PART"))) &&
        std::ranges::binary_search(kKnowingVerbs, std::string_view(infinitive)))
      return true;
    // What one is to know is held true in any mood of saber (vull que
    // sàpies que pense en tu: quiero que sepas que pienso en ti).
    if (tense == kPresentSubjunctive && infinitive == kKnowing) return true;
  }
  return false;
}

}  // namespace

bool FirstPersonAfterKnowing(std::string_view pal) {
  long que = BeforePronouns(-1);
  // A "no" of the clause of que denies what is told, still in the indicative
  // (crec que no m'enfade: creo que no me enfado).
  if (host::EqualIgnoringCase(zungen::PalabraEnLista(que), "no")) que = BeforePronouns(que - 1);
  if (SubjectPronounPerson(host::LCase(zungen::PalabraEnLista(que))) == '1') que = BeforePronouns(que - 1);
  if (!host::EqualIgnoringCase(zungen::PalabraEnLista(que), "que") || host::LineEndAfter(que - 1)) return false;
  // A que after "y" goes on from the que before it in the sentence, whose
  // verb it shares (sàpies que pense en tu i que t'enyore: sepas que pienso
  // en ti y que te echo de menos).
  if (host::EqualIgnoringCase(zungen::PalabraEnLista(que - 1), "y")) {
    long first = que - 2;
    for (long k = 0; k < kQueReach && !host::EqualIgnoringCase(zungen::PalabraEnLista(first), "que"); ++k, --first)
      if (!HasLetters(zungen::PalabraEnLista(first)) || host::LineEndAfter(first - 1)) return false;
    que = first;
    if (!host::EqualIgnoringCase(zungen::PalabraEnLista(que), "que") || host::LineEndAfter(que - 1)) return false;
  }
  // A verb whose dative is the one it pleases or befalls is of the third
  // person (crec que li agrade: creo que le guste).
  if (host::InList(CatalanVerb(host::LCase(pal)).infinitive, kVerbsOfTheDative) || !KnowingVerb(que - 1))
    return false;
  long before = BeforePronouns(que - 2);
  while (Lower(before, kBeforeKnowing)) --before;
  return !host::EqualIgnoringCase(zungen::PalabraEnLista(before), "no");
}

namespace {

// The Spanish weak pronouns of the one a thing pleases or befalls, as the
// translation has written them before the verb (m'agrade: me; li agrade:
// le; vos coste: os).
constexpr std::string_view kSpanishDativesBeforeTheVerb[] = {"le", "les", "me", "nos", "os", "te"};
static_assert(std::ranges::is_sorted(kSpanishDativesBeforeTheVerb));
// The verbs of the dative whose pronoun is no reflexive of the first person
// either (em quede, m'interesse: quedarse, interesarse are the speaker's).
constexpr std::string_view kPleasingVerbs[] = {"agradar", "bastar", "costar", "doldre", "importar", "plaure",
                                               "sobrar"};
static_assert(std::ranges::is_sorted(kPleasingVerbs));

}  // namespace

void SubjunctiveOfTheDativesVerb(zuncorr::VbLecturas& vb, std::string_view pal) {
  if (!host::InListLowered(zungen::PalabraEnLista(-1), kSpanishDativesBeforeTheVerb)) return;
  if (!host::InList(CatalanVerb(host::LCase(pal)).infinitive, kPleasingVerbs)) return;
  const int n = ReadingCount(vb);
  zuncorr::VbLecturas kept;
  int m = 0;
  for (int i = 0; i < n; ++i)
    if (!FirstPersonAlsoSubjunctive(vb, i, n)) kept.CopyReading(m++, vb, i);
  vb = kept;
}

bool FirstPersonAfterRelative(std::string_view pal) {
  if (!Lower(-1, kDativePronouns) || !host::EqualIgnoringCase(zungen::PalabraEnLista(-2), "que") ||
      host::LineEndAfter(-2) || host::LineEndAfter(-3) ||
      !Lower(-4, kDefiniteDeterminers) || Lower(-3, kTimeNouns) || !QueOfARelative(2))
    return false;
  if (host::InList(CatalanVerb(host::LCase(pal)).infinitive, kVerbsOfTheDative)) return false;
  // A noun phrase after the verb is its subject, of the third person (el pis
  // que li deixe la seua germana: que le deje su hermana).
  return host::LineEndAfter(0) || !IsDeterminer(CatalanWord(1).part);
}

namespace {

// The Spanish articles that make with que a relative of their own (el que
// pense: lo que piense).
constexpr std::string_view kArticlesBeforeQue[] = {"la", "las", "lo", "los"};
static_assert(std::ranges::is_sorted(kArticlesBeforeQue));
// The present and imperfect indicative of ser, in Spanish before the
// relative and in Catalan after it, whose clause tells of things as they are
// (és el que pense jo: es lo que pienso yo; les coses que compre són cares:
// las cosas que compro son caras).
constexpr std::string_view kSpanishSerOfWhatIs[] = {"era", "eran", "es", "son"};
static_assert(std::ranges::is_sorted(kSpanishSerOfWhatIs));
constexpr std::string_view kCatalanSerOfWhatIs[] = {"era", "eren", "són", "és"};
static_assert(std::ranges::is_sorted(kCatalanSerOfWhatIs));
// How many Catalan words after the verb may stand before that ser.
constexpr long kRelativeClauseReach = 4;

// A Catalan ser of kCatalanSerOfWhatIs follows the cursor in its clause.
bool SerOfWhatIsAhead() {
  for (long k = 1; k <= kRelativeClauseReach; ++k) {
    if (host::LineEndAfter(k - 1)) return false;
    const std::string_view w = zungen::PalabraEnLista(k);
    if (host::InListLowered(w, kCatalanSerOfWhatIs)) return true;
    if (!HasLetters(std::string(w))) return false;
  }
  return false;
}

}  // namespace

bool FirstPersonInRelativeOfSer(std::string_view pal) {
  long que = BeforePronouns(-1);
  if (SubjectPronounPerson(host::LCase(zungen::PalabraEnLista(que))) == '1') que = BeforePronouns(que - 1);
  if (!host::EqualIgnoringCase(zungen::PalabraEnLista(que), "que") || host::LineEndAfter(que) ||
      host::LineEndAfter(que - 1))
    return false;
  long antecedent = que - 1;
  if (!Lower(antecedent, kArticlesBeforeQue)) {
    if (!QueOfARelative(-que) || Lower(antecedent, kTimeNouns) || host::LineEndAfter(antecedent - 1) ||
        !Lower(--antecedent, kDefiniteDeterminers))
      return false;
  }
  if (host::InList(CatalanVerb(host::LCase(pal)).infinitive, kVerbsOfTheDative)) return false;
  // A noun phrase after the verb is its subject, of the third person (les
  // coses que compre la mare: que compre la madre).
  if (!host::LineEndAfter(0) && IsDeterminer(CatalanWord(1).part)) return false;
  return (!host::LineEndAfter(antecedent - 1) && Lower(antecedent - 1, kSpanishSerOfWhatIs)) || SerOfWhatIsAhead();
}

namespace {

// The Spanish articles, which are weak pronouns too (la, los, las), and una
// a form of unir too: a word after one is its noun (que los centros: not
// centrar's subjunctive), and the article is no verb (le lleve una caja).
constexpr std::string_view kSpanishArticles[] = {"el", "la", "las", "los", "un", "una", "unas", "unos"};
static_assert(std::ranges::is_sorted(kSpanishArticles));

// The Spanish verbs whose present, with que after it, tells what has to be
// done (hay que, tienes que).
constexpr std::string_view kObligationsWithQue[] = {"haber", "tener"};
static_assert(std::ranges::is_sorted(kObligationsWithQue));

// The Spanish finite `verb`, `k` words from the cursor and before `cuando`,
// is the present of an obligation whose infinitive follows it before cuando
// (se deben cerrar, hay que cerrar, tenéis que cerrar): what has to be done
// is to come.  deber de, which guesses, is none.
bool ObligationBefore(const VerbReading& verb, long k, long cuando) {
  if (!verb.persona.starts_with(kPresentIndicative)) return false;
  const std::string next = host::LCase(zungen::PalabraEnLista(k + 1));
  const bool obliges = verb.infinitive == "deber" ? next != "de"
                                                  : host::InList(verb.infinitive, kObligationsWithQue) && next == "que";
  if (!obliges) return false;
  for (long j = k + 1; j < cuando; ++j)
    if (SpanishVerbAndPronouns(host::LCase(zungen::PalabraEnLista(j))).verb.persona == host::VB_INF) return true;
  return false;
}

// The first word of the Spanish opener of a clause of time that ends `k`
// places from the cursor: cuando, or en cuanto and tan pronto como, which
// tell a time as it does (tan aviat com arribis: tan pronto como llegues);
// 0 after no such opener.
long TimeOpenerEndingAt(long k) {
  const std::string_view word = zungen::PalabraEnLista(k);
  if (host::EqualIgnoringCase(word, "cuando")) return k;
  if (host::EqualIgnoringCase(word, "cuanto") && host::EqualIgnoringCase(zungen::PalabraEnLista(k - 1), "en"))
    return k - 1;
  if (host::EqualIgnoringCase(word, "como") && host::EqualIgnoringCase(zungen::PalabraEnLista(k - 1), "pronto") &&
      host::EqualIgnoringCase(zungen::PalabraEnLista(k - 2), "tan"))
    return k - 2;
  return 0;
}

}  // namespace

bool TimeClauseAfterCommand() {
  const long cuando = TimeOpenerEndingAt(BeforePronouns(-1));
  if (cuando == 0) return false;
  for (long k = cuando - 1; k >= cuando - kSentenceReach; --k) {
    const std::string w = host::LCase(zungen::PalabraEnLista(k));
    if (w.empty() || SentenceEnd(w) || host::LineEndAfter(k)) return false;
    if (host::InList(w, kSpanishArticles)) continue;
    const SpanishVerbForm form = SpanishVerbAndPronouns(w);
    const VerbReading& verb = form.verb;
    if (!Finite(verb)) continue;
    // The nearest finite verb before cuando is that of the main clause.  An
    // imperative of tú is spelt as the present of its third person (puede,
    // compra), which is told from it only by pronouns written after it.
    if (verb.persona.starts_with(kFuture) || ObligationBefore(verb, k, cuando)) return true;
    if (verb.persona.starts_with(kImperative)) return !form.pronouns.empty() || Person(verb.persona) == '5';
    // A present subjunctive forbids after no, and after que it is what one
    // asks for, still to come (vol que li porte una caixa quan torne: quiere
    // que le lleve una caja cuando vuelva).
    const std::string before = host::LCase(zungen::PalabraEnLista(BeforePronouns(k - 1)));
    return verb.persona.starts_with(kPresentSubjunctive) && (before == "no" || before == "que");
  }
  return false;
}

bool CommandsTu() {
  if (zungen::Palabra(-1) != ",") return false;
  bool addresses_tu = false;
  for (long n = 2; n <= kCommandReach; ++n) {
    const std::string w = zungen::Palabra(-n);
    if (w.empty() || SentenceEnd(w))
      return addresses_tu && Lower(1 - n, kTimeOrCondition) && !QuestionAhead();
    if (!HasLetters(w)) return false;  // one clause only before the main one
    const VerbReading verb = SpanishVerb(host::LCase(w));
    if (verb.verb && Person(verb.persona) == '2' && !verb.persona.starts_with(kImperative)) addresses_tu = true;
  }
  return false;
}

namespace {

// The Catalan word `source`, in small letters, is an imperative of tu: a
// form that reads as nothing else (vine, digues), or one that reads so with
// weak pronouns written after it (escolta'm, porta-ho), which no other
// finite form takes.  Pronouns elided before it (m'escolta) leave it a form
// of many readings.
bool SingularImperative(std::string source) {
  if (const std::size_t elided = source.find('\''); elided != std::string::npos && elided <= 1)
    source.erase(0, elided + 1);
  const std::size_t attached = source.find_first_of("-'");
  const bool pronouns_after = attached != std::string::npos;
  if (pronouns_after) source.erase(attached);
  zuncorr::VbLecturas vb;
  if (source.empty() || !zuncorr::CoAnalizaVb(host::zungl.tbvbmodval, source, vb)) return false;
  bool imperative = false, other = false;
  for (const std::string& p : vb.pers) {
    if (p.empty()) break;
    (p.starts_with(kImperative) && Person(p) == '2' ? imperative : other) = true;
  }
  return imperative && (pronouns_after || !other);
}

// The Catalan source of the Spanish word `k` places from the cursor is such
// an imperative.
bool SingularImperativeSource(long k) { return SingularImperative(host::LCase(zungen::PalabraOri(k))); }

// The readings `vb` hold an imperative of the second person and no present
// of the indicative: a command, whatever else the form spells.
bool CommandOfTuOnly(const zuncorr::VbLecturas& vb) {
  bool imperative = false;
  for (const std::string& p : vb.pers) {
    if (p.empty()) break;
    if (p.starts_with(kPresentIndicative)) return false;
    if (p.starts_with(kImperative) && Person(p) == '2') imperative = true;
  }
  return imperative;
}

// The Spanish word `k` places from the cursor, translated already, is an
// imperative of tu that reads as no present (pon, sal): the translation
// took its Catalan source, the present too, for the command (posa, surt).
bool SpanishCommandOfTuAt(long k) {
  const std::string spanish = host::LCase(zungen::PalabraEnLista(k));
  zuncorr::VbLecturas vb;
  if (spanish.empty() || !zuncorr::CoAnalizaVb(host::zungl.tbvbmodmeta, spanish, vb)) return false;
  return CommandOfTuOnly(vb);
}

// How far, in words, the sentences around a verb are searched for a command
// of tu.
constexpr long kCommandsAroundReach = 40;

}  // namespace

bool OpeningCommandOfTuBefore() {
  if (zungen::PalabraOri(-1) != ",") return false;
  const std::string before = zungen::Palabra(-3);
  if (!before.empty() && !SentenceEnd(before) && !host::LineEndAfter(-3)) return false;
  const std::string source = host::LCase(zungen::PalabraOri(-2));
  zuncorr::VbLecturas vb;
  if (source.empty() || source.find_first_of("-'") != std::string::npos ||
      !zuncorr::CoAnalizaVb(host::zungl.tbvbmodval, source, vb))
    return false;
  for (const std::string& p : vb.pers) {
    if (p.empty()) break;
    if (p.starts_with(kImperative) && Person(p) == '2') return !QuestionAhead();
  }
  return false;
}

bool JoinedToCommandOfTu() {
  // A comma after such an imperative that opens the sentence joins the
  // next command to it as well (Vine, seu aquí: Ven, siéntate aquí).
  if (zungen::Palabra(-1) == "," && SingularImperativeSource(-2)) {
    const std::string before = zungen::Palabra(-3);
    if (before.empty() || SentenceEnd(before) || host::LineEndAfter(-3)) return !QuestionAhead();
  }
  if (!host::InListLowered(zungen::Palabra(-1), zuntrad::kSpanishJoiningConjunctions))
    return false;
  for (long n = 2; n <= kCommandReach; ++n) {
    const std::string w = zungen::Palabra(-n);
    if (w.empty() || SentenceEnd(w)) return false;
    if (SingularImperativeSource(-n)) return !QuestionAhead();
    // So does a form that reads as the present too, which its sentence or
    // those around it made the command (Renta't les mans. Posa la taula i
    // seu.: Pon la mesa y siéntate.).
    if (SpanishCommandOfTuAt(-n)) return !QuestionAhead();
  }
  return false;
}

namespace {


}  // namespace

namespace {

// The Catalan `source`, in small letters, after i or o, is an imperative of
// tu as SingularImperative reads one, or one that reads as no present of
// the indicative besides (fes, the past subjunctive too, which no que or si
// asks for after i).
bool JoinedImperative(const std::string& source) {
  if (SingularImperative(source)) return true;
  zuncorr::VbLecturas vb;
  if (source.empty() || source.find_first_of("-'") != std::string::npos ||
      !zuncorr::CoAnalizaVb(host::zungl.tbvbmodval, source, vb))
    return false;
  return CommandOfTuOnly(vb);
}

}  // namespace

bool CommandOfTuJoinedAhead() {
  if (QuestionAhead()) return false;
  for (long n = 1; n <= kCommandReach; ++n) {
    const std::string w = zungen::Palabra(n);
    if (w.empty() || SentenceEnd(w) || host::LineEndAfter(n - 1)) return false;
    if (host::InListLowered(w, kCatalanJoiningConjunctions) &&
        !host::LineEndAfter(n) && JoinedImperative(host::LCase(zungen::PalabraEnLista(n + 1))))
      return true;
  }
  return false;
}

bool AmongCommandsOfTu() {
  if (!OpensClause() || zungen::Palabra(-1) == "," || QuestionAhead()) return false;
  // The line before is another paragraph, or another program message.
  for (long n = 1; n <= kCommandsAroundReach; ++n) {
    if (zungen::Palabra(-n).empty() || host::LineEndAfter(-n)) break;
    if (SingularImperativeSource(-n)) return true;
  }
  for (long n = 1; n <= kCommandsAroundReach; ++n) {
    const std::string w = zungen::Palabra(n);
    if (w.empty() || SentenceEnd(w) || host::LineEndAfter(n - 1)) break;
    if (SingularImperative(host::LCase(w))) return true;
  }
  return false;
}

namespace {

// The Catalan verb that puts a thing somewhere, whose command of tu Spanish
// spells apart from its present (posa: pon, pone).
constexpr std::string_view kPutting = "posar";
// The Catalan prepositions of the place a thing is put in or on (posa el
// pollastre al forn; posa la roba dins l'armari).
constexpr std::string_view kPlacesPutIn[] = {"a", "al", "als", "damunt", "dins", "en", "sobre", "sota"};
static_assert(std::ranges::is_sorted(kPlacesPutIn));
// How far after the verb the place is looked for, over the thing put.
constexpr long kThingPutReach = 5;

// The Catalan verb form `pal` has an imperative of tu among its readings.
bool AnalysedAsCommandOfTu(std::string_view pal) {
  zuncorr::VbLecturas vb;
  if (!zuncorr::CoAnalizaVb(host::zungl.tbvbmodval, pal, vb)) return false;
  return std::ranges::any_of(vb.pers,
                             [](const std::string& p) { return p.starts_with(kImperative) && Person(p) == '2'; });
}

// The Catalan `source`, in small letters, reads as an imperative of tu among
// its readings, its weak pronouns written after it or not (renta, talla-la).
bool ReadsAsCommandOfTu(std::string source) {
  source.erase(std::min(source.find_first_of("-'", 1), source.size()));
  return !source.empty() && AnalysedAsCommandOfTu(source);
}

// The sentences before the cursor on its line, back to the start of the
// text, each open with a verb that reads as a command of tu (Renta el
// pollastre. Posa'l...), or there are none: nothing before names a third
// person the verb at the cursor could tell of.
bool OnlyCommandsOpenTheTextBefore() {
  long opener = 0;  // the first word after the latest sentence end seen
  for (long k = -1; k >= -kCommandsAroundReach; --k) {
    const std::string w = zungen::Palabra(k);
    if (w.empty()) return opener == 0 || ReadsAsCommandOfTu(host::LCase(zungen::PalabraOri(opener)));
    if (host::LineEndAfter(k)) return false;  // another paragraph or program message
    if (SentenceEnd(w)) {
      if (opener < 0 && !ReadsAsCommandOfTu(host::LCase(zungen::PalabraOri(opener)))) return false;
    } else if (HasLetters(w)) {
      opener = k;
    }
  }
  return false;
}

}  // namespace

bool PutsAThingAtTheStart() {
  // Every form of posar opens so (asked in place, before any copy).
  const std::string written = zungen::PalabraOri(0);
  if (written.size() < 3 || !host::EqualIgnoringCase(std::string_view(written).substr(0, 3), "pos")) return false;
  // A program's message opens in small letters, and tells what an option or
  // a command does (posa el pedaç en el cos: pone el parche en el cuerpo).
  if (host::CasePattern(written) == host::TL_TODOMINUS) return false;
  if (CatalanVerb(host::LCase(written)).infinitive != kPutting) return false;
  if (!OpensClause() || zungen::Palabra(-1) == "," || QuestionAhead()) return false;
  bool thing = false;
  for (long n = 1; n <= kThingPutReach; ++n) {
    const std::string w = host::LCase(zungen::Palabra(n));
    if (w.empty() || SentenceEnd(w) || w == "," || host::LineEndAfter(n - 1)) return false;
    if (thing && host::InList(w, kPlacesPutIn)) return OnlyCommandsOpenTheTextBefore();
    thing = true;
  }
  return false;
}

namespace {

// The Catalan nouns of kin and of friendship by which one calls someone one
// speaks to as tu (Mare, posa la taula: Madre, pon la mesa).  senyor and
// senyora call for vostè.
constexpr std::string_view kCallsOfTu[] = {"amic", "amiga", "avi", "fill", "filla", "germana", "germà", "iaia",
                                           "iaio", "mama",  "mare", "nen",  "nena",  "noi",     "noia",  "oncle",
                                           "papa", "pare",  "tia",  "tiet", "tieta", "àvia"};
static_assert(std::ranges::is_sorted(kCallsOfTu));

// The word `k` places from the cursor is a first name of the Catalan source
// or such a noun, set off as a call: a comma on one side, and on the other
// the start or the end of the sentence (Maria, posa; posa els plats, Joan.;
// Mare, posa la taula).
bool CalledByNameAt(long k, long comma) {
  if (zungen::Palabra(comma) != ",") return false;
  const std::string called = zungen::PalabraOri(k);
  if (!CapitalisedFirstName(called) && !host::InListLowered(called, kCallsOfTu)) return false;
  const long beyond = k < comma ? k - 1 : k + 1;
  const std::string w = zungen::Palabra(beyond);
  return w.empty() || SentenceEnd(w) || w == "\x97" || host::LineEndAfter(k < comma ? beyond : k);
}

}  // namespace

bool CallsOrPleads() {
  if (!OpensClause() || QuestionAhead()) return false;
  // Before the cursor the words are Spanish already (Por favor, posa).
  if (CalledByNameAt(-2, -1)) return true;
  if (zungen::Palabra(-1) == "," && host::EqualIgnoringCase(zungen::PalabraEnLista(-2), "favor")) return true;
  for (long n = 1; n <= kSentenceReach; ++n) {
    const std::string w = host::LCase(zungen::PalabraEnLista(n));
    if (w.empty() || SentenceEnd(w) || host::LineEndAfter(n - 1)) return false;
    if (PleaseWordsAt(n) != 0 || CalledByNameAt(n + 1, n)) return true;
  }
  return false;
}

namespace {

// The Catalan verbs whose courteous command, to vostè or vostès, opens a
// sentence to call for the attention or the pardon of the one spoken to
// (Perdone, on és...?; Escolte, vosté...; Mire, no ho sé).
constexpr std::string_view kCourtesyVerbs[] = {"disculpar", "dispensar", "escoltar", "mirar", "perdonar"};
static_assert(std::ranges::is_sorted(kCourtesyVerbs));
// The marks after such a command, and the noun of the pardon begged for
// (Disculpe les molèsties).
constexpr std::string_view kAfterCourtesy[] = {"!", ",", "."};
static_assert(std::ranges::is_sorted(kAfterCourtesy));
constexpr std::string_view kTroubles = "molèsties";
// The Spanish words that may open the sentence before such a command, as
// the words of one who goes on speaking (Pos mire, no ho sé: Pues mire;
// I escolte, què volia?: Y escuche).
constexpr std::string_view kBeforeCourtesy[] = {"bueno", "pero", "pues", "y"};
static_assert(std::ranges::is_sorted(kBeforeCourtesy));

// The word `k` places from the cursor opens its sentence or line: no word
// before it, a mark that ends a sentence or a line end.
bool OpensSentenceOrLineAt(long k) {
  const std::string before = zungen::Palabra(k - 1);
  return before.empty() || SentenceEnd(before) || host::LineEndAfter(k - 1);
}

}  // namespace

bool CourtesyOpening() {
  if (host::LineEndAfter(0)) return false;
  const std::string next = host::LCase(zungen::PalabraEnLista(1));
  const bool troubles = next == "les" && !host::LineEndAfter(1) && host::LCase(zungen::PalabraEnLista(2)) == kTroubles;
  // The pardon begged for may close thanks after y, Spanish already (Moltes
  // gràcies i perdone les molèsties: y perdone las molestias).
  const std::string before = zungen::Palabra(-1);
  if (!OpensSentenceOrLineAt(0) && !(troubles && host::EqualIgnoringCase(before, "y")) &&
      !(host::InListLowered(before, kBeforeCourtesy) && OpensSentenceOrLineAt(-1)))
    return false;
  if (!std::ranges::binary_search(kAfterCourtesy, std::string_view(next)) && !troubles) return false;
  zuncorr::VbLecturas vb;
  if (zuncorr::CoAnalizaVb(host::zungl.tbvbmodval, host::LCase(host::zungl.paldic(0)), vb) != host::SI) return false;
  const int n = ReadingCount(vb);
  for (int i = 0; i < n; ++i)
    if (vb.pers[i].starts_with(kPresentSubjunctive) && (Person(vb.pers[i]) == '3' || Person(vb.pers[i]) == '6') &&
        std::ranges::binary_search(kCourtesyVerbs, std::string_view(Infinitive(vb, i))))
      return true;
  return false;
}

namespace {

// The Catalan words a clause may open with before its verb: the
// conjunctions that join commands (apague el foc i deixe-la reposar).
constexpr std::string_view kJoiningCommands[] = {"i", "o"};
static_assert(std::ranges::is_sorted(kJoiningCommands));

// How `source` reads in the Valencian forms: as the courteous command of
// one (pose, deixe-la), with weak pronouns after it, as the present
// indicative too, and as its first person (pose, also jo pose).
struct CourteousReading {
  bool command = false, pronouns_after = false, present = false, first_person = false;
  // The courteous command of more than one spelt as the third person plural
  // of the present, as the Valencian one is (tanquen).
  bool plural_command_as_present = false;
};
CourteousReading CourteousReadingOf(std::string source) {
  CourteousReading out;
  if (const std::size_t elided = source.find('\''); elided != std::string::npos && elided <= 1)
    source.erase(0, elided + 1);
  const std::size_t attached = source.find_first_of("-'");
  out.pronouns_after = attached != std::string::npos;
  if (out.pronouns_after) source.erase(attached);
  zuncorr::VbLecturas vb;
  if (source.empty() || source == "vinga" || !zuncorr::CoAnalizaVb(host::zungl.tbvbmodval, source, vb)) return out;
  bool plural_command = false, plural_present = false;
  for (const std::string& p : vb.pers) {
    if (p.empty()) break;
    if (p.starts_with(kImperative) && Person(p) == '3') out.command = true;
    if (p.starts_with(kImperative) && Person(p) == '6') plural_command = true;
    if (p.starts_with(kPresentIndicative)) {
      out.present = true;
      if (Person(p) == '1') out.first_person = true;
      if (Person(p) == '6') plural_present = true;
    }
  }
  out.plural_command_as_present = plural_command && plural_present;
  return out;
}

// The Catalan word `source`, whose clause it opens where `opens` says so, is
// a courteous command of one by itself: it carries weak pronouns after it
// (deixe-la), or opens its clause and reads as no present indicative (bata
// els rovells; afija la llet).  vinga, which also urges on, is none.
bool CourteousCommand(const std::string& source, bool opens) {
  const CourteousReading r = CourteousReadingOf(source);
  return r.command && (r.pronouns_after || (opens && !r.present));
}

// The Catalan word before the one `k` places from the cursor leaves it at
// the head of its clause: none, a sign, the end of a line, i or o.
bool HeadsClauseAt(long k, bool translated) {
  const std::string before = translated ? zungen::PalabraOri(k - 1) : zungen::Palabra(k - 1);
  return before.empty() || !HasLetters(before) || host::LineEndAfter(k - 1) ||
         host::InListLowered(before, kJoiningCommands);
}

}  // namespace

bool CourtesyAmongCommands() {
  if (!HeadsClauseAt(0, true) || QuestionAhead()) return false;
  // A first person before que tells a thought of the speaker's as often
  // (Pense que sí, i tinga en compte...: Pienso que sí).
  if (host::EqualIgnoringCase(zungen::Palabra(1), "que")) return false;
  const CourteousReading own = CourteousReadingOf(host::LCase(host::zungl.paldic(0)));
  if (!own.command || !own.first_person || own.pronouns_after) return false;
  for (long n = 1; n <= kCommandsAroundReach; ++n) {
    const std::string w = zungen::Palabra(-n);
    if (w.empty() || SentenceEnd(w) || host::LineEndAfter(-n)) break;
    if (CourteousCommand(host::LCase(zungen::PalabraOri(-n)), HeadsClauseAt(-n, true))) return true;
    // A command before, heading its clause, that was translated as one
    // already (Abans de continuar, tanque les aplicacions i dese el treball:
    // cierre ... y guarde).
    if (HeadsClauseAt(-n, true) && CourteousReadingOf(host::LCase(zungen::PalabraOri(-n))).command &&
        SpanishVerb(host::LCase(zungen::PalabraEnLista(-n))).persona.starts_with(kPresentSubjunctive))
      return true;
  }
  for (long n = 1; n <= kCommandsAroundReach; ++n) {
    const std::string w = zungen::Palabra(n);
    if (w.empty() || SentenceEnd(w) || host::LineEndAfter(n - 1)) break;
    if (CourteousCommand(host::LCase(w), HeadsClauseAt(n, false))) return true;
  }
  return false;
}

bool CourtesyWithPlease() {
  // A command forbids after no (No tanque la porta, per favor).
  const bool forbids = host::EqualIgnoringCase(zungen::PalabraEnLista(-1), "no") && HeadsClauseAt(-1, true);
  if ((!HeadsClauseAt(0, true) && !forbids) || QuestionAhead()) return false;
  const CourteousReading own = CourteousReadingOf(host::LCase(host::zungl.paldic(0)));
  if (!((own.command && own.first_person) || own.plural_command_as_present) || own.pronouns_after) return false;
  // Before the cursor the words are Spanish already (Por favor, tanque).
  const long before = forbids ? -2 : -1;
  if (zungen::Palabra(before) == "," && host::LowersTo(zungen::PalabraEnLista(before - 1), "favor")) return true;
  for (long n = 1; n <= kSentenceReach; ++n) {
    const std::string w = host::LCase(zungen::PalabraEnLista(n));
    if (w.empty() || SentenceEnd(w) || host::LineEndAfter(n - 1)) return false;
    if (PleaseWordsAt(n) != 0) return true;
  }
  return false;
}

namespace {

// The Catalan words of the first person singular, and those of habit, that
// tell a sentence of the speaker's own doings.
constexpr std::string_view kSpeakersWords[] = {"cada", "em", "jo", "mai", "me", "meu", "meua", "meues", "meus",
                                               "normalment", "sempre", "sovint"};
static_assert(std::ranges::is_sorted(kSpeakersWords));

// The Catalan verbs of the instructions of manuals, recipes and notices
// whose Valencian courteous command is spelt as the first person of the
// present (seleccione, pose, tanque): a sentence that such a form opens is
// an instruction, where one of a verb of thinking, finding or needing tells
// the speaker's mind (Pense el mateix que tu: Pienso; Trobe el llibre
// interessant: Encuentro; Necessite ajuda: Necesito).
constexpr std::string_view kInstructionVerbs[] = {
    "activar", "adjuntar", "agitar", "apagar", "aplicar", "barrejar", "canviar", "col·locar", "completar",
    "comprovar", "connectar", "conservar", "consultar", "copiar", "desactivar", "desar", "descarregar",
    "desconnectar", "emplenar", "enfornar", "entregar", "enviar", "esborrar", "escalfar", "guardar", "indicar",
    "instal·lar", "lliurar", "marcar", "mesclar", "mostrar", "netejar", "pagar", "pelar", "picar", "polsar", "portar",
    "posar", "presentar", "ratllar", "reiniciar", "remenar", "rentar", "retirar", "revisar", "seleccionar", "signar",
    "tallar", "tancar", "tapar", "teclejar", "triar", "trossejar", "utilitzar", "validar", "verificar"};
static_assert(std::ranges::is_sorted(kInstructionVerbs));

// The Spanish words of the speaker or of tu and vosotros, which tell an
// opening phrase that speaks of them.
constexpr std::string_view kSpeakerOrTuWords[] = {"me",  "mi", "mis",     "mí",       "os",      "te",       "ti", "tu",
                                                  "tus", "tú", "vuestra", "vuestras", "vuestro", "vuestros", "yo"};
static_assert(std::ranges::is_sorted(kSpeakerOrTuWords));

// The comma `comma` places from the cursor closes a phrase that opens its
// sentence with a preposition (Per a preparar la crema, pose la llet: Para
// preparar la crema; Abans de continuar, tanque) or a clause of time or
// condition (Si el sistema li ho demana, prema), Spanish already, whose
// words speak neither of the speaker nor of tu or vosotros (Si vols, compre
// el pa: Si quieres, compro el pan), whose verbs are none of those persons
// nor the first person of the present (Quan arribe a casa, prepare el
// sopar: Cuando llego a casa, preparo la cena).
bool AfterImpersonalOpening(long comma) {
  if (host::LineEndAfter(comma)) return false;
  for (long j = comma - 1; j >= comma - kOpeningClauseReach; --j) {
    const std::string w = host::LCase(zungen::PalabraEnLista(j));
    if (w.empty() || !HasLetters(w) || host::LineEndAfter(j) || host::InList(w, kSpeakerOrTuWords)) return false;
    // No command stands in such a phrase or clause: a form that spells one
    // is the present (Si el sistema lo pide), and a form right after a
    // finite verb is its object (Si tiene dudas), one after a determiner
    // its noun (Si no encuentra el documento).
    if (const VerbReading verb = SpanishVerb(w);
        Finite(verb) && !verb.persona.starts_with(kImperative) && !Lower(j - 1, kDeterminers) &&
        !Finite(SpanishVerb(host::LCase(zungen::PalabraEnLista(j - 1))))) {
      const char person = Person(verb.persona);
      if (person == '2' || person == '5' || (person == '1' && verb.persona.starts_with(kPresentIndicative)))
        return false;
    }
    if (OpensSentenceAtWord(j)) return Lower(j, kOpeningPrepositions) || Lower(j, kTimeOrCondition);
  }
  return false;
}

// The Catalan possessives of the person spoken to as vosté, after the
// article of the object (el seu torn).
constexpr std::string_view kCourteousPossessives[] = {"seu", "seua", "seues", "seus", "seva", "seves"};
static_assert(std::ranges::is_sorted(kCourteousPossessives));

// The Spanish adverbs of the order of the steps, which may stand before an
// instruction that opens its sentence (Primer pele les creïlles: Primero
// pele; Després, pose l'oli).
constexpr std::string_view kStepAdverbs[] = {"después", "entonces", "finalmente", "luego", "primero",
                                             "seguidamente"};
static_assert(std::ranges::is_sorted(kStepAdverbs));

// A sentence before the word `k` places from the cursor, on its line, is an
// instruction: a word heading its clause there is a courteous command by
// itself, or was translated as one already (Per a accedir, mostre el
// carnet. Deixe la roba: Deje la ropa).
bool AfterAnInstruction(long k) {
  for (long n = k - 1; n >= k - kCommandsAroundReach; --n) {
    if (zungen::Palabra(n).empty() || host::LineEndAfter(n)) return false;
    if (!HeadsClauseAt(n, true)) continue;
    const std::string source = host::LCase(zungen::PalabraOri(n));
    if (CourteousCommand(source, true) ||
        (CourteousReadingOf(source).command &&
         SpanishVerb(host::LCase(zungen::PalabraEnLista(n))).persona.starts_with(kPresentSubjunctive)))
      return true;
  }
  return false;
}

// The Catalan prepositions of what an instruction is done with, which may
// stand between its verb and the object's determiner.
constexpr std::string_view kInstruments[] = {"amb"};
static_assert(std::ranges::is_sorted(kInstruments));

// The place of the word before an adverb of the steps, and a comma after
// it, that stand `k` places from the cursor (k itself when there is none).
long BeforeStepAdverb(long k) {
  const long adverb = zungen::Palabra(k) == "," ? k - 1 : k;
  return Lower(adverb, kStepAdverbs) ? adverb - 1 : k;
}

// The Spanish verbs of the weather and of what there is, whose third
// person after si has no one for its subject (Si fa sol: Si hace sol; Si hi
// ha cua: Si hay cola).
constexpr std::string_view kVerbsWithNoSubject[] = {"haber", "hacer", "llover", "nevar"};
static_assert(std::ranges::is_sorted(kVerbsWithNoSubject));
// The command of tu, which the Spanish present of the third person spells.
constexpr std::string_view kCommandOfTu = "IMP2";
// How many weak pronouns may stand between si and its verb (si se lo pide).
constexpr long kPronounsAfterSi = 2;

// The comma `comma` places from the cursor closes a clause of si, Spanish
// already, that opens its sentence with the verb after si, no and its weak
// pronouns, in the third person singular of the present: its subject left
// unsaid is the reader spoken to as vosté (Si perd alguna cosa: Si pierde
// algo; Si es queda: Si se queda), to whom the main clause speaks too.
bool AfterConditionOfTheReader(long comma) {
  for (long j = comma - 1; j >= comma - kOpeningClauseReach; --j) {
    if (!OpensSentenceAtWord(j)) continue;
    if (!host::EqualIgnoringCase(zungen::PalabraEnLista(j), "si")) return false;
    long k = host::EqualIgnoringCase(zungen::PalabraEnLista(j + 1), "no") ? j + 2 : j + 1;
    for (const long verb = k; k < verb + kPronounsAfterSi && Lower(k, zuntrad::kSpanishWeakPronouns);) ++k;
    if (k >= comma) return false;
    const VerbReading verb = SpanishVerb(host::LCase(zungen::PalabraEnLista(k)));
    // The Spanish form is the command of tu too, read first (pierde).
    const bool third = (verb.persona.starts_with(kPresentIndicative) && Person(verb.persona) == '3') ||
                       verb.persona == kCommandOfTu;
    return third && !host::InList(verb.infinitive, kVerbsWithNoSubject);
  }
  return false;
}

// The Catalan word `source` reads as the first person of the present and
// as no other person nor any command (isc, afegisc, tinc; not afig, which
// is the third person and the command of tu too): a verb of the speaker's
// own doings.
bool SpeakersOwnVerb(const std::string& source) {
  zuncorr::VbLecturas vb;
  if (source.empty() || !zuncorr::CoAnalizaVb(host::zungl.tbvbmodval, source, vb)) return false;
  bool first_person = false;
  for (const std::string& p : vb.pers) {
    if (p.empty()) break;
    if (p.starts_with(kPresentIndicative) && Person(p) == '1') {
      first_person = true;
    } else if (p.starts_with(kPresentIndicative) || p.starts_with(kImperative) ||
               p.starts_with(kPresentSubjunctive)) {
      return false;
    }
  }
  return first_person;
}

// The sentences before the word `k` places from the cursor, on its line,
// tell the speaker's doings: the nearest verb heading its clause there (or
// after an adverb of the steps) read as a first person of the present, or
// as a command, was translated as the first person (Tire l'aigua i deixe
// que bulla. Aleshores pose l'arròs: Echo el agua y dejo que hierva.
// Entonces pongo el arroz).
bool AfterTheSpeakersDoings(long k) {
  if (host::LineEndAfter(k)) return false;
  for (long n = k - 1; n >= k - kCommandsAroundReach; --n) {
    if (zungen::Palabra(n).empty() || host::LineEndAfter(n)) return false;
    if (!HeadsClauseAt(n, true) && !Lower(n - 1, kStepAdverbs)) continue;
    const CourteousReading r = CourteousReadingOf(host::LCase(zungen::PalabraOri(n)));
    if (!r.first_person && !r.command) continue;
    const VerbReading spanish = SpanishVerb(host::LCase(zungen::PalabraEnLista(n)));
    if (spanish.persona.starts_with(kPresentSubjunctive)) return false;
    if (spanish.persona.starts_with(kPresentIndicative) && Person(spanish.persona) == '1') return r.first_person;
  }
  return false;
}

}  // namespace

bool CourtesyOpeningAnInstruction() {
  // A command forbids after no (No esborre la carpeta: No borre).
  const long head = host::EqualIgnoringCase(zungen::PalabraEnLista(-1), "no") ? -1 : 0;
  const long opening = BeforeStepAdverb(head - 1);
  const std::string before = zungen::Palabra(opening);
  if (!before.empty() && !SentenceEnd(before) && !host::LineEndAfter(opening) &&
      !(before == "," && AfterImpersonalOpening(opening)))
    return false;
  if (QuestionAhead()) return false;
  // After a condition of the reader's own any verb, with its object or none,
  // speaks to them (Si perd alguna cosa, pregunte a recepció: pregunte).
  const bool readers_condition = before == "," && head == 0 && AfterConditionOfTheReader(opening);
  if (host::LineEndAfter(0) && !readers_condition) return false;
  // The object after the verb, or what it is done with before it (Marque
  // amb una creu la casella: Marque con una cruz).
  const long object = host::InListLowered(zungen::PalabraEnLista(1), kInstruments) ? 2 : 1;
  if (!IsDeterminer(CatalanWord(object).part) && !host::LCase(zungen::PalabraEnLista(object)).starts_with("l'") &&
      !readers_condition)
    return false;
  const CourteousReading own = CourteousReadingOf(host::LCase(host::zungl.paldic(0)));
  if (!own.command || !own.first_person || own.pronouns_after) return false;
  if (!readers_condition && AfterTheSpeakersDoings(opening)) return false;
  // A verb of instructions, or any verb after an instruction or before the
  // reader's own things (Espere el seu torn: Espere su turno).
  if (!host::InList(CatalanVerb(host::LCase(host::zungl.paldic(0))).infinitive, kInstructionVerbs) &&
      !AfterAnInstruction(opening) && !host::InListLowered(zungen::PalabraEnLista(2), kCourteousPossessives) &&
      !readers_condition)
    return false;
  for (long n = 1; n <= kSentenceReach; ++n) {
    const std::string w = host::LCase(zungen::PalabraEnLista(n));
    if (w.empty() || SentenceEnd(w)) return true;
    if (host::InList(w, kSpeakersWords) || w.starts_with("m'") || w.starts_with("me'") ||
        w.find("-m") != std::string::npos || w.find("'m") != std::string::npos)
      return false;
    // So does a first person that is no command after it (Primer pose la
    // cafetera i després isc a comprar pa: Primero pongo).
    if (SpeakersOwnVerb(w)) return false;
    if (host::LineEndAfter(n)) return true;
  }
  return true;
}

namespace {

// The Catalan verbs that notices forbid the reader before its object (No
// toque el vidre, No llance papers, No deixe la porta oberta), whose
// Valencian courteous command after no is spelt as the first person.
constexpr std::string_view kForbiddenInNotices[] = {"abandonar", "alimentar", "aparcar", "deixar",   "llançar",
                                                    "llençar",   "molestar",  "oblidar", "tocar",     "trepitjar"};
static_assert(std::ranges::is_sorted(kForbiddenInNotices));

// The Catalan verbs whose infinitive after a or en tells a courteous
// exhortation after no (No dubte a preguntar: No dude en preguntar).
constexpr std::string_view kUrgedAfterNo[] = {"dubtar", "vacil·lar"};
static_assert(std::ranges::is_sorted(kUrgedAfterNo));

// The weak pronouns of the speaker written against an infinitive (trucar-me,
// escriure'ns, avisar-nos).
constexpr std::string_view kSpeakersPronounsAfter[] = {"'m", "'ns", "-me", "-m'", "-nos", "-ns"};

// The Catalan word `k` places from the cursor is an infinitive after a, en or
// de, with the speaker's weak pronoun against it where `speaker` is set.
bool InfinitiveComplementAt(long k, bool* speaker) {
  const std::string word = host::LCase(zungen::Palabra(k));
  const bool elided = word.starts_with("d'");
  const std::string w = elided ? word.substr(2) : word;
  if (!elided) {
    const std::string prep = host::LCase(zungen::Palabra(k - 1));
    if (prep != "a" && prep != "en" && prep != "de") return false;
  }
  std::string verb = w;
  if (const std::size_t pronouns = verb.find_first_of("-'", 2); pronouns != std::string::npos) verb.resize(pronouns);
  if (CatalanVerb(verb).persona != host::VB_INF) return false;
  *speaker = std::ranges::any_of(kSpeakersPronounsAfter, [&](std::string_view p) {
    return w.size() > verb.size() && w.find(p, verb.size()) == verb.size();
  });
  return true;
}

}  // namespace

bool CourtesyForbiddingAfterNo() {
  if (!host::EqualIgnoringCase(zungen::PalabraEnLista(-1), "no")) return false;
  const std::string before = zungen::Palabra(-2);
  if (!before.empty() && !SentenceEnd(before) && !host::LineEndAfter(-2) &&
      !(before == "," && AfterImpersonalOpening(-2)))
    return false;
  if (host::LineEndAfter(0) || QuestionAhead()) return false;
  const std::string source = host::LCase(host::zungl.paldic(0));
  const CourteousReading own = CourteousReadingOf(source);
  if (!own.command || !own.first_person || own.pronouns_after) return false;
  const std::string infinitive = CatalanVerb(source).infinitive;
  // An infinitive after a, en or de: the speaker's pronoun against it, or a
  // verb that urges, tells the reader is spoken to.
  bool speaker = false;
  const long complement = host::LCase(zungen::Palabra(1)).starts_with("d'") ? 1 : 2;
  if (!host::LineEndAfter(1) && InfinitiveComplementAt(complement, &speaker)) {
    if (!speaker && !host::InList(infinitive, kUrgedAfterNo)) return false;
  } else if ((!host::InList(infinitive, kForbiddenInNotices) ||
              (!IsDeterminer(CatalanWord(1).part) && !host::LCase(zungen::PalabraEnLista(1)).starts_with("l'"))) &&
             !AfterAnInstruction(-1)) {
    // After an instruction any verb forbids (Dutxe's. No menge ací: No coma).
    return false;
  }
  // The speaker's words or those of tu elsewhere in the sentence tell the
  // speaker's own doings (No deixe mai de pensar en tu: No dejo).
  for (long n = 1; n <= kSentenceReach; ++n) {
    const std::string w = host::LCase(zungen::PalabraEnLista(n));
    if (w.empty() || SentenceEnd(w) || host::LineEndAfter(n - 1)) return true;
    if (host::InList(w, kSpeakersWords) || w == "tu" || w == "teu" || w == "teua" || w == "et" || w == "te")
      return false;
  }
  return true;
}

namespace {

// The Catalan verbs whose Valencian courteous command, spelt as the first
// person of the present, reminds the reader of what que says (Recorde que
// el termini acaba demà: Recuerde; No oblide que: No olvide).
constexpr std::string_view kRemindingVerbs[] = {"oblidar", "recordar"};
static_assert(std::ranges::is_sorted(kRemindingVerbs));
// The tenses of what a reminder tells: the present and the future (acaba,
// acabarà), where the speaker remembers the past (jugava, va jugar).
constexpr std::string_view kTensesOfAReminder[] = {"FS", "PRI"};

}  // namespace

bool CourtesyReminding() {
  const long head = host::EqualIgnoringCase(zungen::PalabraEnLista(-1), "no") ? -1 : 0;
  std::string next = host::LCase(zungen::PalabraEnLista(1));
  next.resize(std::min(next.find_first_of("-'", 2), next.size()));
  if ((next != "que" && CatalanVerb(next).persona != host::VB_INF) || host::LineEndAfter(0)) return false;
  const std::string before = zungen::Palabra(head - 1);
  if (!before.empty() && !SentenceEnd(before) && !host::LineEndAfter(head - 1)) return false;
  const std::string source = host::LCase(host::zungl.paldic(0));
  const CourteousReading own = CourteousReadingOf(source);
  if (!own.command || !own.first_person || own.pronouns_after) return false;
  if (!host::InList(CatalanVerb(source).infinitive, kRemindingVerbs) || QuestionAhead()) return false;
  // An infinitive after it is what the reader is to do (Recorde portar el
  // document: Recuerde llevar), but for the speaker's words.
  if (!host::EqualIgnoringCase(zungen::PalabraEnLista(1), "que")) {
    for (long n = 2; n <= kSentenceReach; ++n) {
      const std::string w = host::LCase(zungen::PalabraEnLista(n));
      if (w.empty() || SentenceEnd(w) || host::LineEndAfter(n - 1)) break;
      if (host::InList(w, kSpeakersWords) || w.starts_with("m'")) return false;
    }
    return true;
  }
  // The first finite verb of the clause of que, but a noun after its
  // determiner (les portes), tells it in a reading of a third person; the
  // speaker's words tell the speaker's own mind.
  for (long n = 2; n <= kSentenceReach; ++n) {
    const std::string w = host::LCase(zungen::PalabraEnLista(n));
    if (w.empty() || SentenceEnd(w) || host::LineEndAfter(n - 1) || host::InList(w, kSpeakersWords) ||
        w.starts_with("m'"))
      return false;
    if (IsDeterminer(CatalanWordAt(n - 1).part) || !Finite(CatalanVerb(w))) continue;
    zuncorr::VbLecturas vb;
    if (zuncorr::CoAnalizaVb(host::zungl.tbvbmodval, w, vb) != host::SI) return false;
    return std::ranges::any_of(vb.pers, [](const std::string& p) {
      return (Person(p) == '3' || Person(p) == '6') &&
             std::ranges::any_of(kTensesOfAReminder, [&](std::string_view t) { return p.starts_with(t); });
    });
  }
  return false;
}

bool TimeClauseBeforeInstruction() {
  const long cuando = BeforePronouns(-1);
  if (!CuandoOpens(cuando) || !OpensSentenceAtWord(cuando) || QuestionAhead() || HabitInTheSentence()) return false;
  for (long k = cuando + 1; k < 0; ++k)
    if (Lower(k, kSpeakerOrTuWords)) return false;
  long comma = 0;
  for (long n = 1; n <= kSentenceReach && comma == 0; ++n) {
    const std::string w = host::LCase(zungen::Palabra(n));
    if (w.empty() || SentenceEnd(w) || host::LineEndAfter(n - 1) || host::InList(w, kSpeakersWords)) return false;
    if (w == ",") comma = n;
  }
  if (comma == 0 || host::LineEndAfter(comma) || host::LineEndAfter(comma + 1)) return false;
  // The main clause: an instruction before its object.
  const std::string main = host::LCase(zungen::PalabraEnLista(comma + 1));
  const CourteousReading own = CourteousReadingOf(main);
  if (!own.command || !own.first_person || own.pronouns_after ||
      !host::InList(CatalanVerb(main).infinitive, kInstructionVerbs))
    return false;
  if (!IsDeterminer(CatalanWordAt(comma + 2).part) && !host::LCase(zungen::PalabraEnLista(comma + 2)).starts_with("l'"))
    return false;
  bool commands = false;
  for (long n = comma + 2; n <= kSentenceReach; ++n) {
    const std::string w = host::LCase(zungen::Palabra(n));
    if (w.empty() || SentenceEnd(w) || host::LineEndAfter(n - 1)) break;
    if (host::InList(w, kSpeakersWords) || w.starts_with("m'") || w.find("-m") != std::string::npos) return false;
    commands = commands || CourteousCommand(w, HeadsClauseAt(n, false));
  }
  // A courteous command that was translated as one before, on the line.
  for (long n = -cuando + 1; n <= kCommandsAroundReach && !commands; ++n) {
    if (zungen::Palabra(-n).empty() || host::LineEndAfter(-n)) break;
    const std::string source = host::LCase(zungen::PalabraOri(-n));
    commands = HeadsClauseAt(-n, true) &&
               (CourteousCommand(source, true) ||
                (CourteousReadingOf(source).command &&
                 SpanishVerb(host::LCase(zungen::PalabraEnLista(-n))).persona.starts_with(kPresentSubjunctive)));
  }
  return commands;
}

bool CommandBeforeCausalQue() {
  if (!zungen::Palabra(-1).empty() && !host::LineEndAfter(-1)) return false;
  for (long n = 1; n <= kSentenceReach; ++n) {
    const std::string w = zungen::Palabra(n);
    if (w.empty() || SentenceEnd(w) || host::LineEndAfter(n - 1)) return false;
    if (w == "," && host::EqualIgnoringCase(zungen::PalabraEnLista(n + 1), "que")) return !QuestionAhead();
  }
  return false;
}

bool CommandOfTuBeforeItsObject(std::string_view pal) {
  // posar that opens the text before what it puts and where (Posa el
  // pollastre al forn; Posa sal a l'aigua) is a form of the verb in any case.
  if (PutsAThingAtTheStart()) return true;
  // The elided article stands against its noun (l'oli).
  const bool determiner = IsDeterminer(CatalanWord(1).part) || host::LCase(zungen::PalabraEnLista(1)).starts_with("l'");
  if (!determiner || !(AmongCommandsOfTu() || CommandBeforeCausalQue() || CallsOrPleads())) return false;
  return AnalysedAsCommandOfTu(pal);
}

bool Forbids() {
  const auto opening_no = [](long k) {
    return host::EqualIgnoringCase(zungen::PalabraEnLista(k), "no") &&
           (!HasLetters(zungen::Palabra(k - 1)) || StartsLineWithCapital(k) || StartsMessage(k) ||
            JoinsCommand(k - 1) || OpensAfterWord(k));
  };
  // The weak pronouns stand between no or ni and the verb (no lo borréis,
  // ni la desenchuféis).
  const long before = BeforePronouns(-1);
  bool forbids = opening_no(before);
  if (!forbids && host::EqualIgnoringCase(zungen::PalabraEnLista(before), "ni")) {
    for (long k = before - 1; k >= before + 1 - kCommandReach && !forbids; --k) {
      const std::string w = zungen::Palabra(k);
      if (w.empty() || std::ranges::binary_search(kSentenceEnds, std::string_view(w))) break;
      forbids = opening_no(k);
    }
  }
  return forbids && !QuestionAhead();
}

namespace {

// The Catalan words that open a question (què, on, com), and those that
// may stand before its verb (no, the weak pronouns).
constexpr std::string_view kCatalanQuestionWords[] = {"com",   "on",    "quan",   "quant", "quanta", "quantes", "quants",
                                                      "qui",   "quin",  "quina",  "quines", "quins", "què"};
constexpr std::string_view kBeforeItsVerb[] = {"el", "els", "em", "en", "ens", "es", "et", "hi", "ho", "la",
                                               "les", "li", "me", "ne", "no", "se", "te", "us"};
static_assert(std::ranges::is_sorted(kCatalanQuestionWords) && std::ranges::is_sorted(kBeforeItsVerb));

// The word at the cursor stands alone before a comma, and the clause after
// the comma is a question of its own: a question word or a finite verb
// opens it (Perdoneu, podeu tancar la porta?: Perdonad, ¿podéis...?;
// Escolteu, què voleu?).  The form at the cursor is then no part of the
// question.
bool QuestionAfterComma() {
  if (zungen::Palabra(1) != ",") return false;
  long k = 2;
  if (Lower(k, kCatalanQuestionWords)) return true;
  while (Lower(k, kBeforeItsVerb)) ++k;
  std::string w = host::LCase(zungen::PalabraEnLista(k));
  if (const std::size_t elided = w.rfind('\''); elided != std::string::npos) w.erase(0, elided + 1);
  return Finite(CatalanVerb(w.substr(0, w.find('-'))));
}

// The word at the cursor heads the second column of a program's help, a
// wide gap after the option before it: the description of what the option
// does (--use-temp-file      Useu un fitxer temporari: Usad un fichero).
bool DescribesAnOption() {
  const long at = host::lspals.ipa;
  if (at < 1 || !zungen::Palabra(-1).starts_with('-')) return false;
  return host::GapAfter(host::lspals.colTx[static_cast<std::size_t>(at - 1)].nordori) == host::Gap::kWide;
}

}  // namespace

bool GivesCommand() {
  return (OpensClauseAfterAdverb() || CoordinatedWithCommand() || AfterCompoundTimeClause() || AfterOpeningPhrase() ||
          DescribesAnOption()) &&
         (!QuestionAhead() || QuestionAfterComma());
}

bool PresentAfterAskingQue(std::string_view pal) {
  return SubjunctiveAfterQue() && !host::InListLowered(host::zungl.paltext(-1), kSpanishArticles) &&
         ReadsAsPresent(pal);
}

bool SerAfterWhere(std::string_view pal) {
  const std::string before = host::LCase(zungen::PalabraEnLista(-1));
  if (before != "dónde" && before != "donde") return false;
  zuncorr::VbLecturas vb;
  if (!zuncorr::CoAnalizaVb(host::zungl.tbvbmodval, pal, vb)) return false;
  for (int i = 0; i < host::VB_NTREP && !vb.pers[i].empty(); ++i)
    if (Infinitive(vb, i) == kCopula && !host::IsNonFinitePerson(vb.pers[i])) return true;
  return false;
}

bool ReadsAsPresent(std::string_view pal) {
  zuncorr::VbLecturas vb;
  if (!zuncorr::CoAnalizaVb(host::zungl.tbvbmodval, pal, vb)) return false;
  return std::ranges::any_of(vb.pers, [](const std::string& p) {
    return p.starts_with(kPresentSubjunctive) || p.starts_with(kPresentIndicative);
  });
}

bool ReadsAsSubjunctiveOfTu(std::string_view pal) {
  // Every form of tu ends in s (miris, mires, vulguis): others are no such
  // subjunctive, and are not analysed.
  if (pal.empty() || (pal.back() != 's' && pal.back() != 'S')) return false;
  zuncorr::VbLecturas vb;
  if (!zuncorr::CoAnalizaVb(host::zungl.tbvbmodval, pal, vb)) return false;
  return std::ranges::any_of(vb.pers, [](const std::string& p) {
    return p.starts_with(kPresentSubjunctive) && Person(p) == '2';
  });
}

namespace {

// How many words a phrase of place or time opened by a preposition may hold
// between que or si and the verb (que a l'estiu fes: que en verano
// hiciera; que a casa fes: que en casa hiciera).
constexpr long kPhraseBeforeTheVerbReach = 3;

// The place of the que or si before such a phrase that ends at `before`;
// `before` itself where none stands there.
long OpenerBeforeAPhrase(long before) {
  // Only a que or si within reach can open such a phrase: its spelling is
  // asked before any word's part of speech.
  const auto opens = [](long k) {
    const std::string_view w = zungen::PalabraEnLista(k);
    return host::EqualIgnoringCase(w, "que") || host::EqualIgnoringCase(w, "si");
  };
  bool within_reach = false;
  for (long k = before - 1; k >= before - kPhraseBeforeTheVerbReach && !within_reach; --k) within_reach = opens(k);
  if (!within_reach) return before;
  for (long k = before; k > before - kPhraseBeforeTheVerbReach; --k) {
    const std::string w = host::LCase(zungen::PalabraEnLista(k));
    if (!HasLetters(w) || host::LineEndAfter(k - 1)) return before;
    const int part = zuntrad::TrPartVal(w, 0).part & 255;
    if (part != host::PART_PREP && part != host::PART_CONTR) continue;
    const std::string opener = host::LCase(zungen::PalabraEnLista(k - 1));
    return opener == "que" || opener == "si" ? k - 1 : before;
  }
  return before;
}

}  // namespace

bool PastSubjunctiveAfterQueOrSi() {
  long before = BeforePronouns(-1);
  if (host::EqualIgnoringCase(zungen::PalabraEnLista(before), "no")) before = BeforePronouns(before - 1);
  before = OpenerBeforeAPhrase(before);
  const std::string opener = host::LCase(zungen::PalabraEnLista(before));
  if (opener != "que" && opener != "si") return false;
  if (opener == "que" && QueOfAConsequence(-before)) return false;  // tan cansados que nos acostamos
  zuncorr::VbLecturas vb;
  if (!zuncorr::CoAnalizaVb(host::zungl.tbvbmodval, host::LCase(host::zungl.paldic(0)), vb)) return false;
  return std::ranges::any_of(vb.pers, [](const std::string& p) { return p.starts_with(kPastSubjunctive); });
}

namespace {

// The indicative tenses a clause of condition takes.
constexpr std::string_view kIndicativeOfSi[] = {"PII", "PRI"};
static_assert(std::ranges::is_sorted(kIndicativeOfSi));

}  // namespace

namespace {

// The present tenses, indicative and subjunctive, that a clause of quan
// takes (quan viatge: cuando viajo, cuando viaje).
constexpr std::string_view kPresentsOfQuan[] = {"PRI", "PRS"};
static_assert(std::ranges::is_sorted(kPresentsOfQuan));

// The quantifiers that stand as adverbs of the verb before quan, which they
// do not determine (patisc molt quan viatge: sufro mucho cuando viajo).
constexpr std::string_view kAdverbsBeforeQuan[] = {"bastant", "massa", "molt", "poc", "tant"};
static_assert(std::ranges::is_sorted(kAdverbsBeforeQuan));

}  // namespace

bool PresentAfterQuan() {
  if (!host::EqualIgnoringCase(zungen::PalabraOri(-1), "quan")) return false;
  const std::string before = host::LCase(zungen::PalabraOri(-2));
  if (IsDeterminer(zuntrad::TrPart(before, 0).part) && !host::InList(before, kAdverbsBeforeQuan)) return false;
  const int part = zuntrad::TrPart(host::zungl.paldic(0), 0).part & 255;
  if (part != host::PART_SUBS && part != host::PART_SUBSADJ) return false;
  zuncorr::VbLecturas vb;
  if (!zuncorr::CoAnalizaVb(host::zungl.tbvbmodval, host::LCase(host::zungl.paldic(0)), vb)) return false;
  return std::ranges::any_of(vb.pers, [](const std::string& p) {
    return p.size() >= 3 && std::ranges::binary_search(kPresentsOfQuan, std::string_view(p).substr(0, 3));
  });
}

bool PresentAfterQueBeforeItsObject() {
  if (!host::EqualIgnoringCase(zungen::PalabraOri(-1), "que") || host::LineEndAfter(0)) return false;
  if (IsDeterminer(zuntrad::TrPart(host::LCase(zungen::PalabraOri(-2)), 0).part)) return false;
  const zuntrad::PartFlexio word = zuntrad::TrPart(host::zungl.paldic(0), 0);
  if ((word.part & 255) != host::PART_SUBS || !host::LCase(host::zungl.paldic(0)).ends_with('s')) return false;
  // The object: a determiner, or a noun with none in small letters (pa,
  // aigua), but for an adjective or a verb it spells too.
  const std::string next = zungen::PalabraOri(1);
  const int after = zuntrad::TrPart(host::LCase(next), 0).part;
  if (!IsDeterminer(after) &&
      ((after & 255) != host::PART_SUBS || zuncorr::VerMayuscula(next) != host::TL_TODOMINUS))
    return false;
  zuncorr::VbLecturas vb;
  if (!zuncorr::CoAnalizaVb(host::zungl.tbvbmodval, host::LCase(host::zungl.paldic(0)), vb)) return false;
  return std::ranges::any_of(vb.pers, [](const std::string& p) {
    return p.size() >= 3 && std::ranges::binary_search(kPresentsOfQuan, std::string_view(p).substr(0, 3));
  });
}

bool IndicativeAfterSi() {
  // si, the conjunction, which no determiner opens (el si de la família:
  // the noun).
  if (!host::EqualIgnoringCase(zungen::PalabraOri(-1), "si")) return false;
  if (IsDeterminer(zuntrad::TrPart(host::LCase(zungen::PalabraOri(-2)), 0).part)) return false;
  // The verb against a noun or an adjective it spells: an adverb stands
  // after si too (si encara falla: todavía, not encarar's).
  const int part = zuntrad::TrPart(host::zungl.paldic(0), 0).part & 255;
  if (part != 0 && part != host::PART_SUBS && part != host::PART_ADJ && part != host::PART_SUBSADJ &&
      part != host::PART_VERB)
    return false;
  zuncorr::VbLecturas vb;
  if (!zuncorr::CoAnalizaVb(host::zungl.tbvbmodval, host::LCase(host::zungl.paldic(0)), vb)) return false;
  return std::ranges::any_of(vb.pers, [](const std::string& p) {
    return p.size() >= 3 && std::ranges::binary_search(kIndicativeOfSi, std::string_view(p).substr(0, 3));
  });
}

bool ReadsAsPluralImperative(std::string_view pal) {
  zuncorr::VbLecturas vb;
  if (!zuncorr::CoAnalizaVb(host::zungl.tbvbmodval, pal, vb)) return false;
  return std::ranges::any_of(vb.pers, [](const std::string& p) { return p.starts_with(kImperative) && Person(p) == '5'; });
}

}  // namespace zuntradi
