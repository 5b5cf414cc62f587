// Catalan gives a month the article after a preposition (des del gener fins
// a l'agost, abans de l'abril, del gener al març); Spanish names it bare
// (desde enero hasta agosto, antes de abril, de enero a marzo).  A month
// that a word after it tells apart keeps the article in both (el setembre
// passat: el septiembre pasado; el gener en què vam arribar: el enero en que
// llegamos).
#include <algorithm>
#include <string>
#include <string_view>

#include "host/constants.h"
#include "host/document.h"
#include "host/text.h"
#include "host/zungl.h"
#include "zuncorr/letter_case.h"
#include "zuncorr/window.h"
#include "zungen/cursor.h"
#include "zuntrad/lists.h"
#include "zuntrad2i/bare_names.h"
#include "zuntrad2i/rules.h"
#include "zuntradi/rule_context.h"

namespace zuntrad2i {
namespace {

using host::zungl;

using zuntrad::kSpanishMonths;  // as the first pass writes them

// The Spanish words before the month that hold its article.
constexpr ArticleForm kArticleForms[] = {{"al", "a"}, {"del", "de"}, {"el", ""}};
static_assert(std::ranges::is_sorted(kArticleForms, {}, &ArticleForm::form));

// The Spanish prepositions after which el before a month goes (fins al
// gener: hasta enero; pel febrer: por febrero; durant l'agost: durante
// agosto), the last word of a preposition of several (a partir de), and
// todo, which takes the month bare as well (tot el gener: todo enero).
constexpr std::string_view kBeforeTheArticle[] = {"a",     "de",    "desde", "durante", "en",  "entre",
                                                  "hacia", "hasta", "para",  "por",     "todo"};
static_assert(std::ranges::is_sorted(kBeforeTheArticle));

// The Spanish conjunctions that join a second month to a first one named
// bare, which goes bare too (entre el gener i el març: entre enero y marzo).
constexpr auto& kJoiners = zuntrad::kSpanishJoiningConjunctions;

// The Catalan words after the month that tell which one it is, a past or a
// coming one or that of a clause, and keep its article (des del gener
// passat: desde el enero pasado; fins al març que ve: hasta el marzo que
// viene; del juny en què: del junio en que; del gener més fred: del enero
// más frío).
constexpr std::string_view kTellingWhich[] = {"anterior", "en", "més", "passat", "proper", "que", "següent", "vinent"};
static_assert(std::ranges::is_sorted(kTellingWhich));

// The last word of the Spanish word `k` places from the cursor, in small
// letters (antes de: de).
std::string LastWordAt(long k) {
  std::string word = host::LCase(zungl.paltext(k));
  if (const std::size_t blank = word.rfind(' '); blank != std::string::npos) word.erase(0, blank + 1);
  return word;
}

// The Catalan forms of venir after que that make it the month to come
// (des del març que ve: desde el marzo que viene).
constexpr std::string_view kComing[] = {"ve", "vindrà"};
static_assert(std::ranges::is_sorted(kComing));

// A word after the month tells which one it is: one of kTellingWhich, or
// an adjective.  After desde the que is rather that of the time gone since
// (des del març que no el veig: desde marzo que no lo veo), but for the
// month to come.
bool MonthTold(std::string_view preposition = {}) {
  if (host::LineEndAfter(0)) return false;
  const std::string next = host::LCase(zungen::PalabraEnLista(1));
  if (next.empty()) return false;
  if (next == "que" && preposition == "desde" && !host::LineEndAfter(1))
    return host::InListLowered(zungen::PalabraEnLista(2), kComing);
  return std::ranges::binary_search(kTellingWhich, std::string_view(next)) ||
         (zuntradi::CatalanClass(next) & 255) == host::PART_ADJ;
}

// The set phrases a l'abril and al gener say when (en abril, en enero); a
// month that closes a span of months that another one opens just before
// takes a instead (del gener al març: de enero a marzo; des del gener a
// l'abril: desde enero a abril), in the letter case of en.
void EndOfASpan() {
  if (!host::InListLowered(zungl.paltext(-2), kSpanishMonths) || MonthTold()) return;
  zungen::DamePalabra(-1);
  zuncorr::CoInfCompl();
  zuncorr::ModiPalabra(zuncorr::PonMayuscula("a", zungl.infcomplact.tipoletra), host::MODO_MODIFICAR);
  zungen::DamePalabra(1);
  zuncorr::CoInfCompl();
}

// The Catalan verbs of the weather, which have no subject.
constexpr std::string_view kWeatherVerbs[] = {"calamarsejar", "gelar",  "glaçar", "llampegar",
                                              "nevar",        "pedregar", "ploure", "tronar"};
static_assert(std::ranges::is_sorted(kWeatherVerbs));

// The Catalan auxiliary of the past with an infinitive and its person.
struct PastAuxiliary {
  std::string_view form;
  char person;
};
constexpr PastAuxiliary kPastAuxiliaries[] = {{"va", '3'},    {"vaig", '1'},  {"vam", '4'},   {"van", '6'},
                                              {"varem", '4'}, {"varen", '6'}, {"vares", '2'}, {"vareu", '5'},
                                              {"vas", '2'},   {"vau", '5'}};
static_assert(std::ranges::is_sorted(kPastAuxiliaries, {}, &PastAuxiliary::form));

// The marks that end the sentence before the next one.
constexpr std::string_view kSentenceEnds[] = {"!", ".", ":", "?"};
static_assert(std::ranges::is_sorted(kSentenceEnds));

// The month with its year opens the sentence before a verb that cannot
// have it as subject, one of the weather, haver-hi or of a person other
// than the third of one (el gener de 2020 va nevar: en enero de 2020 nevó; el març
// de 2019 vam anar a Roma: en marzo de 2019 fuimos a Roma): it says when,
// which Spanish tells with en.  The words after the cursor are Catalan.
bool DatesItsSentence() {
  if (!host::LineEndAfter(-2) && !zungl.paltext(-2).empty() && !host::InList(zungl.paltext(-2), kSentenceEnds))
    return false;
  if (host::LineEndAfter(0) || host::LineEndAfter(1) || host::LineEndAfter(2)) return false;
  if (!host::LowersTo(zungen::PalabraEnLista(1), "de")) return false;
  const std::string_view year = zungen::PalabraEnLista(2);
  if (year.size() != 4 || !std::ranges::all_of(year, [](char c) { return c >= '0' && c <= '9'; })) return false;
  // A comma may set the date off (el gener de 2020, vam anar).
  long k = 3;
  if (zungen::PalabraEnLista(k) == "," && !host::LineEndAfter(k)) ++k;
  // haver-hi has no subject either (el febrer de 2020 hi havia neu: en
  // febrero de 2020 había nieve).
  if (host::LowersTo(zungen::PalabraEnLista(k), "hi") && !host::LineEndAfter(k)) {
    const std::string next = host::LCase(zungen::PalabraEnLista(k + 1));
    if (zuntradi::CatalanVerb(next).infinitive == "haver") return true;
    const auto past = std::ranges::lower_bound(kPastAuxiliaries, std::string_view(next), {}, &PastAuxiliary::form);
    return past != std::end(kPastAuxiliaries) && past->form == next && past->person == '3' &&
           !host::LineEndAfter(k + 1) && host::LowersTo(zungen::PalabraEnLista(k + 2), "haver");
  }
  const std::string word = host::LCase(zungen::PalabraEnLista(k));
  char person = 0;
  std::string infinitive;
  const auto aux = std::ranges::lower_bound(kPastAuxiliaries, std::string_view(word), {}, &PastAuxiliary::form);
  if (aux != std::end(kPastAuxiliaries) && aux->form == word && !host::LineEndAfter(k)) {
    const zuntradi::VerbReading verb = zuntradi::CatalanVerb(host::LCase(zungen::PalabraEnLista(k + 1)));
    if (!verb.verb || verb.persona != "INF") return false;
    person = aux->person;
    infinitive = verb.infinitive;
  } else {
    const zuntradi::VerbReading verb = zuntradi::CatalanVerb(word);
    if (!verb.verb || verb.persona.size() < 4 || host::IsNonFinitePerson(verb.persona)) return false;
    person = verb.persona.back();
    infinitive = verb.infinitive;
  }
  return person != '3' || std::ranges::binary_search(kWeatherVerbs, std::string_view(infinitive));
}

}  // namespace

void Tr2iMesSinArticulo() {
  if (!host::InListLowered(zungl.paldic(0), kSpanishMonths)) return;
  const std::string before = host::LCase(zungl.paltext(-1));
  if (before == "el" && DatesItsSentence()) {
    zungen::DamePalabra(-1);
    zuncorr::CoInfCompl();
    zuncorr::ModiPalabra(zuncorr::PonMayuscula("en", zungl.infcomplact.tipoletra), host::MODO_MODIFICAR);
    zungen::DamePalabra(1);
    zuncorr::CoInfCompl();
    return;
  }
  if (before == "en") {
    EndOfASpan();
    return;
  }
  const ArticleForm* it = ArticleBefore(kArticleForms);
  if (it == nullptr) return;
  const std::string preposition = LastWordAt(-2);
  if (it->bare.empty()) {
    // el alone: after a preposition, or after y joining the month to one
    // named bare before it.
    const bool after_preposition = std::ranges::binary_search(kBeforeTheArticle, std::string_view(preposition));
    const bool joined = std::ranges::binary_search(kJoiners, std::string_view(preposition)) &&
                        host::InListLowered(zungen::PalabraEnLista(-3), kSpanishMonths);
    if (!after_preposition && !joined) return;
  }
  if (MonthTold(it->bare.empty() ? std::string_view(preposition) : std::string_view())) return;
  DropArticleBefore(it->bare);
}

}  // namespace zuntrad2i
