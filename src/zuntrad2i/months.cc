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
constexpr std::string_view kJoiners[] = {"e", "o", "u", "y"};
static_assert(std::ranges::is_sorted(kJoiners));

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

}  // namespace

void Tr2iMesSinArticulo() {
  if (!host::InListLowered(zungl.paldic(0), kSpanishMonths)) return;
  const std::string before = host::LCase(zungl.paltext(-1));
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
