// The relative qual, quals.  The possessive relative becomes "cuyo" agreeing
// with the possessed noun, in place of its article (l'home la filla del qual
// coneixes: el hombre cuya hija conoces); after por, en and a the relative
// is "que" (per la qual cosa: por lo que; en la qual: en la que).
#include <algorithm>
#include <string>
#include <string_view>

#include "host/constants.h"
#include "host/text.h"
#include "host/vbfunctions.h"
#include "host/zungl.h"
#include "zuncorr/letter_case.h"
#include "zuncorr/window.h"
#include "zungen/cursor.h"
#include "zuntrad/lookups_class.h"
#include "zuntradi/rule_context.h"
#include "zuntradi/rules.h"

namespace zuntradi {
namespace {

using host::NO;
using host::SI;
using host::zungl;

// The Spanish articles and the possessive relative agreeing with each.
struct Possessive {
  std::string_view article, relative;
};
constexpr Possessive kPossessives[] = {{"el", "cuyo"}, {"la", "cuya"}, {"las", "cuyas"}, {"los", "cuyos"}};
static_assert(std::ranges::is_sorted(kPossessives, {}, &Possessive::article));

// How far back the possessed noun's article may stand: between three and
// six words before the relative (la filla del qual, la filla gran del qual).
constexpr long kNearestArticle = -3;
constexpr long kFarthestArticle = -6;
// At most "de", an article and the relative are removed.
constexpr int kMostRemoved = 3;

const Possessive* PossessiveOf(std::string_view word) {
  const std::string lower = host::LCase(word);
  for (const Possessive& p : kPossessives)
    if (p.article == lower) return &p;
  return nullptr;
}

bool IsNoun(std::string_view spanish) {
  const int part = zuntrad::TrPartVal(host::LCase(spanish), 0).part & 255;
  return part == host::PART_SUBS || part == host::PART_SUBSADJ;
}

// The article `k` words back opens a possessed noun when a noun, the
// antecedent, stands before it (el hombre la hija del qual), also with a
// comma between (el libro, el autor del qual); "de la qual" after any other
// word is the plain relative (la casa de la qual parlo: de la cual).
bool AfterAntecedent(long k) {
  const std::string before = zungen::Palabra(k - 1);
  return IsNoun(before) || (before == "," && IsNoun(zungen::Palabra(k - 2)));
}

// The Spanish nouns of a share of a whole: the relative after them counts
// out of the antecedent, "de los cuales", no possessive (els alumnes, la
// majoria dels quals: los alumnos, la mayoría de los cuales).  A figure or
// a percentage is a share too (el 40% de les quals: el 40% de las cuales).
constexpr std::string_view kShareNouns[] = {"centenar", "docena",  "mayoría", "minoría", "mitad",
                                            "parte",    "resto",   "tercio",  "totalidad"};
static_assert(std::ranges::is_sorted(kShareNouns));

// A word between the article `k` words back and the "de" before the
// relative tells a share.
bool NamesAShare(long k, long de) {
  for (long i = k + 1; i < de; ++i) {
    const std::string word = host::LCase(zungen::PalabraEnLista(i));
    if (host::IsNumeric(word) || word == "%" || std::ranges::binary_search(kShareNouns, std::string_view(word)))
      return true;
  }
  return false;
}

// The Spanish words of a superlative that stands for its noun right after
// the article: the relative after it counts out of the antecedent too, no
// possessive (dos fills, el més gran dels quals: el mayor de los cuales;
// tres cases, la més petita de les quals: la más pequeña de las cuales).
// After a noun the superlative is its adjective, and the possessive stays
// (l'home la filla més gran del qual: cuya hija mayor).
constexpr std::string_view kSuperlatives[] = {"mayor", "mayores", "mejor", "mejores", "menor", "menores",
                                              "menos", "más",     "peor",  "peores"};
static_assert(std::ranges::is_sorted(kSuperlatives));

// The Spanish of gran and petit, and of the age that más and they tell of
// persons.
struct OlderForm {
  std::string_view grande, mayor;
};
constexpr OlderForm kOlderForms[] = {{"grande", "mayor"},    {"grandes", "mayores"}, {"pequeña", "menor"},
                                     {"pequeñas", "menores"}, {"pequeño", "menor"},  {"pequeños", "menores"}};
static_assert(std::ranges::is_sorted(kOlderForms, {}, &OlderForm::grande));

// The antecedent `k` words back from the article is a noun of persons.
bool PersonsBefore(long k) {
  const std::string before = zungen::Palabra(k - 1) == "," ? zungen::Palabra(k - 2) : zungen::Palabra(k - 1);
  return (zuntrad::TrPartVal(host::LCase(before), 0).part & 0x200) != 0;
}

// "más grande" right after the article `k` words back, out of persons, is
// the eldest of them (dos fills, el més gran dels quals: el mayor de los
// cuales), and "más pequeño" the youngest (el menor de los cuales): "mayor"
// or "menor" takes its place, and the cursor comes back to the relative.
void WriteTheEldest(long k) {
  if (!host::EqualIgnoringCase(zungen::Palabra(k + 1), "más") || !PersonsBefore(k)) return;
  const std::string grande = host::LCase(zungen::Palabra(k + 2));
  const auto row = std::ranges::lower_bound(kOlderForms, std::string_view(grande), {}, &OlderForm::grande);
  if (row == std::end(kOlderForms) || row->grande != grande) return;
  zungen::DamePalabra(k + 1);
  zungen::ModificaPalabra(zuncorr::PonMayuscula(row->mayor, zuncorr::VerMayuscula(zungl.paltext(0))),
                          host::MODO_MODIFICAR);
  zungen::DamePalabra(1);
  zungen::ModificaPalabra("", host::MODO_BORRAR);  // the cursor on the word after grande
  zungen::DamePalabra(-k - 3);
  zuncorr::CoInfCompl();
}

bool IsRelative(std::string_view word) {
  const std::string lower = host::LCase(word);
  return lower == "qual" || lower == "quals";
}

// The possessive relative: the article becomes "cuyo", the words from "de"
// or "del" to the relative go, and the cursor steps back onto the word
// before them.
bool WritePossessive() {
  for (long k = kNearestArticle; k >= kFarthestArticle; --k) {
    const std::string article = zungen::Palabra(k);
    const Possessive* possessive = PossessiveOf(article);
    if (possessive == nullptr) continue;
    if (!AfterAntecedent(k)) return NO;
    if (NamesAShare(k, zungl.paldic(-1) == "del" ? -1 : -2)) return NO;
    if (host::InListLowered(zungen::Palabra(k + 1), kSuperlatives)) {
      WriteTheEldest(k);
      return NO;
    }
    zungen::DamePalabra(k);
    zungen::ModificaPalabra(zuncorr::PonMayuscula(possessive->relative, zuncorr::VerMayuscula(article)),
                            host::MODO_MODIFICAR);
    zungen::DamePalabra(-k - 2);
    const std::string at = host::LCase(zungl.paltext(0));
    if (at != "de" && at != "del") zungen::DamePalabra(1);
    for (int removed = 0; removed < kMostRemoved; ++removed) {
      const bool relative = IsRelative(zungl.paltext(0));
      zungen::ModificaPalabra("", host::MODO_BORRAR);
      if (relative) break;
      zungen::DamePalabra(0);
    }
    zungen::DamePalabra(-1);
    return SI;
  }
  return NO;
}

}  // namespace

bool TriReQual() {
  const int tipoletra = zungl.infcomplact.tipoletra;
  if (zungl.paldic(-1) == "del" || zungl.paldic(-2) == "de") return WritePossessive();
  if (zungl.paldic(-2) == "por" && zungl.paldic(-1) == "la" && zungl.paldic(1) == "cosa") {
    zungen::DamePalabra(-1);
    WriteInCase("lo", tipoletra);
    zungen::DamePalabra(1);
    zungen::ModificaPalabra("", host::MODO_BORRAR);
    WriteInCase("que", tipoletra);
    return SI;
  }
  // "la qual cosa" sums up what was said: lo cual (va arribar tard, la qual
  // cosa ens va molestar: llegó tarde, lo cual nos molestó; amb la qual
  // cosa: con lo cual).
  if (zungl.paldic(-1) == "la" && host::EqualIgnoringCase(zungen::PalabraEnLista(1), "cosa")) {
    zungen::DamePalabra(-1);
    zungen::ModificaPalabra(zuncorr::PonMayuscula("lo", zuncorr::VerMayuscula(zungl.paltext(0))),
                            host::MODO_MODIFICAR);
    zungen::DamePalabra(1);
    zungen::ModificaPalabra("", host::MODO_BORRAR);
    WriteInCase("cual", tipoletra);
    return SI;
  }
  if (zungl.paldic(-2) == "por" || zungl.paldic(-2) == "en" || zungl.paldic(-1) == "al" || zungl.paldic(-2) == "a") {
    WriteInCase("que", tipoletra);
    return SI;
  }
  return NO;
}

}  // namespace zuntradi
