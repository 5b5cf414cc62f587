// Catalan gives some countries the article (el Japó, al Brasil, del
// Marroc); Spanish names them bare (Japón, a Brasil, de Marruecos).  The
// dictionary's set phrases drop the article el before them; the
// contractions, and the article a rule wrote after en, are mended here.
#include <algorithm>
#include <string>
#include <string_view>

#include "host/text.h"
#include "host/zungl.h"
#include "zungen/cursor.h"
#include "zuntrad2i/bare_names.h"
#include "zuntrad2i/rules.h"

namespace zuntrad2i {
namespace {

using host::zungl;

// The Spanish names of the countries that Catalan says with the article and
// Spanish bare, as the first pass writes them.  In byte order of the code
// page.
constexpr std::string_view kCountriesNamedBare[] = {
    "Afganistán", "Brasil",   "Camerún", "Chad",     "Ecuador", "Japón",
    "Kazajistán", "Marruecos", "Nepal",  "Pakistán", "Paraguay", "Senegal",
    "Uruguay",    "Vietnam",  "Yemen"};
static_assert(std::ranges::is_sorted(kCountriesNamedBare));

// The Spanish words before the name that hold its article.
constexpr ArticleForm kArticleForms[] = {{"al", "a"}, {"del", "de"}, {"el", ""}};
static_assert(std::ranges::is_sorted(kArticleForms, {}, &ArticleForm::form));

// The Catalan words after the name that tell one time or one side of the
// country apart, which keeps its article (el Japó de l'època: el Japón de
// la época; el Brasil que coneixíem).
constexpr std::string_view kTellingWhich[] = {"de", "del", "dels", "que"};
static_assert(std::ranges::is_sorted(kTellingWhich));

}  // namespace

void Tr2iPaisSinArticulo() {
  if (!std::ranges::binary_search(kCountriesNamedBare, std::string_view(zungl.paltext(0)))) return;
  const ArticleForm* it = ArticleBefore(kArticleForms);
  if (it == nullptr) return;
  const std::string after = host::LCase(zungen::PalabraEnLista(1));
  if (host::InList(after, kTellingWhich) || after.starts_with("d'")) return;
  DropArticleBefore(it->bare);
}

}  // namespace zuntrad2i
