// Catalan gives a year the article (va néixer el 1950, des del 1990, fins
// al 1975); Spanish names it bare after a preposition (desde 1990, hasta
// 1975) and says when with en after the words of its clause (nació en
// 1950).
#include <algorithm>
#include <string>
#include <string_view>

#include "host/constants.h"
#include "host/document.h"
#include "host/text.h"
#include "host/vbfunctions.h"
#include "host/zungl.h"
#include "zuncorr/letter_case.h"
#include "zuncorr/window.h"
#include "zungen/cursor.h"
#include "zuntrad/lookups_class.h"
#include "zuntrad2i/bare_names.h"
#include "zuntrad2i/rules.h"
#include "zuntradi/rule_context.h"

namespace zuntrad2i {
namespace {

using host::zungl;

// The years a text names with four figures, first and last.
constexpr long kFirstYear = 1000;
constexpr long kLastYear = 2099;

// The Spanish words before the year that hold its article.
constexpr ArticleForm kArticleForms[] = {{"al", "a"}, {"del", "de"}, {"el", ""}};
static_assert(std::ranges::is_sorted(kArticleForms, {}, &ArticleForm::form));

// The Spanish prepositions after which el before a year goes (des del 1990:
// desde 1990; fins al 1975: hasta 1975; entre el 1936 i el 1939: entre 1936
// y 1939), and y, which joins a second year to one named bare.
constexpr std::string_view kBeforeTheArticle[] = {"de",    "desde", "durante", "en",   "entre",
                                                  "hacia", "hasta", "para",    "por",  "y"};
static_assert(std::ranges::is_sorted(kBeforeTheArticle));

// The Spanish word of the time a year tells (va néixer el 1950: nació en
// 1950).
constexpr std::string_view kIn = "en";

// The word at the cursor is a year written in four figures.
bool IsYear(const std::string& word) {
  if (word.size() != 4 || !std::ranges::all_of(word, [](char c) { return c >= '0' && c <= '9'; })) return false;
  const long year = std::stol(word);
  return year >= kFirstYear && year <= kLastYear;
}

// The Catalan word after the year is a noun it counts or names (el 1500
// euros, el 2000 model), no year.
bool CountsANoun() {
  if (host::LineEndAfter(0)) return false;
  const int part = zuntrad::TrPart(host::LCase(zungen::PalabraEnLista(1)), 0).part & 255;
  return part == host::PART_SUBS || part == host::PART_SUBSADJ;
}

}  // namespace

void Tr2iAnyoSinArticulo() {
  if (!IsYear(zungl.paltext(0)) || CountsANoun()) return;
  const ArticleForm* it = ArticleBefore(kArticleForms);
  if (it == nullptr || host::LineEndAfter(-1)) return;
  if (!it->bare.empty()) {
    DropArticleBefore(it->bare);
    return;
  }
  const std::string before = host::LCase(zungen::Palabra(-2));
  if (std::ranges::binary_search(kBeforeTheArticle, std::string_view(before))) {
    DropArticleBefore("");
    return;
  }
  // After the words of its clause, a verb, its object or a place, the year
  // says when: en (nació en Lleida en 1975; abrió las puertas en 1929).
  // One that opens its sentence or follows a comma may be the subject (El
  // 2020 fue un año difícil), and stays.
  if (host::LineEndAfter(-2) || !std::ranges::any_of(before, host::IsLetter)) return;
  if ((zuntrad::TrPartVal(before, 0).part & 255) == host::PART_PREP) return;
  DropArticleBefore(kIn);
}

}  // namespace zuntrad2i
