// Catalan puts the article before a person's first name (el Joan, la Maria,
// he vist el Pere); Spanish names the person bare (Juan, María, he visto a
// Pedro).  The first names are the words of the rule class "ant".
#include <algorithm>
#include <string>
#include <string_view>

#include "host/constants.h"
#include "host/vbfunctions.h"
#include "host/zungl.h"
#include "zuncorr/letter_case.h"
#include "zuncorr/window.h"
#include "zungen/cursor.h"
#include "zungen/rule_tables.h"
#include "zuntrad2i/rules.h"

namespace zuntrad2i {
namespace {

using host::zungl;

constexpr std::string_view kFirstNameClass = "ant";

// The Spanish word before the name and what is left of it without the
// article: nothing, or the preposition of a contraction (al: a, del: de).
struct ArticleForm {
  std::string_view form, bare;
};
constexpr ArticleForm kArticleForms[] = {{"al", "a"}, {"del", "de"}, {"el", ""}, {"la", ""}};
static_assert(std::ranges::is_sorted(kArticleForms, {}, &ArticleForm::form));

// A first name as written: an initial capital (a word in small letters is
// a common noun: la rosa, el pau).
bool IsFirstName(const std::string& text) {
  return !text.empty() && host::LCaseChar(text[0]) != text[0] &&
         zungen::VerReglaPalId(host::LCase(text), kFirstNameClass);
}

}  // namespace

void Tr2iArticuloPersonal() {
  zungen::DamePalabra(0);
  zuncorr::CoInfCompl();
  if (!IsFirstName(zungl.paltext(0))) return;
  const std::string before = host::LCase(zungl.paltext(-1));
  const auto it = std::ranges::lower_bound(kArticleForms, std::string_view(before), {}, &ArticleForm::form);
  if (it == std::end(kArticleForms) || it->form != before) return;
  zungen::DamePalabra(-1);
  zuncorr::CoInfCompl();
  if (it->bare.empty()) {
    // The name takes the article's place: the cursor is on it again.
    zuncorr::ModiPalabra("", host::MODO_BORRAR);
    zungen::DamePalabra(0);
  } else {
    zuncorr::ModiPalabra(zuncorr::PonMayuscula(it->bare, zungl.infcomplact.tipoletra), host::MODO_MODIFICAR);
    zungen::DamePalabra(1);
  }
  zuncorr::CoInfCompl();
}

}  // namespace zuntrad2i
