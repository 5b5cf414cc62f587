// Catalan and Spanish nouns differ in gender often (la resta: el resto, una
// icona: un icono, el senyal: la señal): the first pass writes the article
// in the gender of the Catalan noun, and the Spanish noun after it takes
// it over here.
#include <algorithm>
#include <string>
#include <string_view>

#include "host/constants.h"
#include "host/vbfunctions.h"
#include "host/zungl.h"
#include "zuncorr/letter_case.h"
#include "zuncorr/window.h"
#include "zungen/cursor.h"
#include "zungen/rows.h"
#include "zungen/rset.h"
#include "zuntrad/lookups_class.h"
#include "zuntrad2i/rules.h"

namespace zuntrad2i {
namespace {

using host::zungl;
using zungen::RSet;

enum class Gender { kNone, kMasculine, kFeminine, kBoth };

// The determiners that show the gender, masculine and feminine, with the
// contractions of the masculine article (del: de la).
struct Determiner {
  std::string_view form;
  Gender gender;
  bool plural;
  std::string_view other;  // the same determiner in the other gender
};
constexpr Determiner kDeterminers[] = {
    {"al", Gender::kMasculine, false, "a la"},          {"alguna", Gender::kFeminine, false, "algún"},
    {"algún", Gender::kMasculine, false, "alguna"},     {"aquel", Gender::kMasculine, false, "aquella"},
    {"aquella", Gender::kFeminine, false, "aquel"},     {"aquellas", Gender::kFeminine, true, "aquellos"},
    {"aquellos", Gender::kMasculine, true, "aquellas"}, {"del", Gender::kMasculine, false, "de la"},
    {"el", Gender::kMasculine, false, "la"},            {"esa", Gender::kFeminine, false, "ese"},
    {"esas", Gender::kFeminine, true, "esos"},          {"ese", Gender::kMasculine, false, "esa"},
    {"esos", Gender::kMasculine, true, "esas"},         {"esta", Gender::kFeminine, false, "este"},
    {"estas", Gender::kFeminine, true, "estos"},        {"este", Gender::kMasculine, false, "esta"},
    {"estos", Gender::kMasculine, true, "estas"},       {"la", Gender::kFeminine, false, "el"},
    {"las", Gender::kFeminine, true, "los"},            {"los", Gender::kMasculine, true, "las"},
    {"ninguna", Gender::kFeminine, false, "ningún"},   {"ningún", Gender::kMasculine, false, "ninguna"},
    {"un", Gender::kMasculine, false, "una"},           {"una", Gender::kFeminine, false, "un"},
    {"unas", Gender::kFeminine, true, "unos"},          {"unos", Gender::kMasculine, true, "unas"},
};
// In byte order of the code page (algún after alguna).
static_assert(std::ranges::is_sorted(kDeterminers, {}, &Determiner::form));

// A feminine noun in a stressed a takes el and un (el agua, un arma): the
// masculine forms are no fault before any feminine noun in a or ha.
bool BeginsWithA(std::string_view noun) {
  const std::string low = host::LCase(noun);
  return low.starts_with("a") || low.starts_with("á") || low.starts_with("ha") || low.starts_with("há");
}

Gender Add(Gender seen, Gender g) { return seen == Gender::kNone || seen == g ? g : Gender::kBoth; }

// The gender and number of the Spanish noun `noun` over every noun row of
// its form: kBoth when the form is a noun of either gender (el orden, la
// orden; el or la terminal), kNone when no noun row has a gender.
Gender NounGender(const std::string& noun, bool& plural) {
  RSet forms(zungl.bd_metaflex_Veu);
  RSet lemmas(zungl.bd_metabas_IdMeta);
  Gender seen = Gender::kNone;
  forms.Seek({noun});
  for (; !forms.eof && forms("Veu").TextOr() == noun; forms.MoveNext()) {
    lemmas.Seek({forms("IdMeta")});
    if (lemmas.noesta || (zungen::Int(lemmas, "Part") & 255) != host::PART_SUBS) continue;
    switch (zungen::Int(forms, "Flexio")) {
      case host::FLX_MSIN: plural = false; seen = Add(seen, Gender::kMasculine); break;
      case host::FLX_FSIN: plural = false; seen = Add(seen, Gender::kFeminine); break;
      case host::FLX_MPLU: case host::FLX_MPLUALT: plural = true; seen = Add(seen, Gender::kMasculine); break;
      case host::FLX_FPLU: case host::FLX_FPLUALT: plural = true; seen = Add(seen, Gender::kFeminine); break;
      default: return Gender::kBoth;
    }
  }
  return seen;
}

}  // namespace

void Tr2iConcordArticulo() {
  const std::string before = host::LCase(zungl.paltext(-1));
  const auto det = std::ranges::lower_bound(kDeterminers, std::string_view(before), {}, &Determiner::form);
  if (det == std::end(kDeterminers) || det->form != before) return;
  // The reading this run chose for the word must be the noun.
  const std::string noun = zungl.paldic(0);
  if ((zuntrad::TrPartVal(noun, 0).part & 255) != host::PART_SUBS) return;
  bool plural = false;
  const Gender gender = NounGender(noun, plural);
  if (gender == Gender::kNone || gender == Gender::kBoth || gender == det->gender || plural != det->plural) return;
  if (gender == Gender::kFeminine && !plural && BeginsWithA(noun)) return;
  zungen::DamePalabra(-1);
  zuncorr::CoInfCompl();
  // A contraction undone (del: de la) becomes two words, the cursor on the
  // article: the noun is the next word either way.
  zuncorr::ModiPalabra(zuncorr::PonMayuscula(det->other, zungl.infcomplact.tipoletra), host::MODO_MODIFICAR);
  zungen::DamePalabra(1);
  zuncorr::CoInfCompl();
}

}  // namespace zuntrad2i
