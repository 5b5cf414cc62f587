// The demonstratives.  Central Catalan has two degrees (aquest, aquell), so
// Spanish este and ese fall together; Valencian keeps three (este, eixe,
// aquell), or writes the literary aquest and aqueix.
#include <algorithm>
#include <string_view>

#include "host/constants.h"
#include "host/document.h"
#include "host/text.h"
#include "host/vbfunctions.h"
#include "host/zungl.h"
#include "zungen/cursor.h"
#include "zuntrad/rule_edits.h"
#include "zuntrad/rules_demonstratives.h"

namespace zuntrad {
namespace {

using host::NO;
using host::SI;
using host::zungl;

struct Demonstrative {
  std::string_view spanish;    // the dictionary form, plain or accented
  std::string_view central;    // modalitat "c"
  std::string_view own;        // other varieties, optdemostra set
  std::string_view literary;   // other varieties, optdemostra not set
};

constexpr Demonstrative kDemonstratives[] = {
    {"esa", "aquesta", "eixa", "aqueixa"},        {"esas", "aquestes", "eixes", "aqueixes"},
    {"ese", "aquest", "eixe", "aqueix"},          {"esos", "aquests", "eixos", "aqueixos"},
    {"esta", "aquesta", "esta", "aquesta"},       {"estas", "aquestes", "estes", "aquestes"},
    {"este", "aquest", "este", "aquest"},         {"estos", "aquests", "estos", "aquests"},
    {"ésa", "aquesta", "eixa", "aqueixa"},        {"ésas", "aquestes", "eixes", "aqueixes"},
    {"ése", "aquest", "eixe", "aqueix"},          {"ésos", "aquests", "eixos", "aqueixos"},
    {"ésta", "aquesta", "esta", "aquesta"},       {"éstas", "aquestes", "estes", "aquestes"},
    {"éste", "aquest", "este", "aquest"},         {"éstos", "aquests", "estos", "aquests"},
};
static_assert(std::ranges::is_sorted(kDemonstratives, {}, &Demonstrative::spanish));

// The row of the unaccented Spanish form of the este degree (`near`) or of
// the ese degree whose central form is `catalan`.
const Demonstrative* RowOfDegree(bool near, std::string_view catalan) {
  const auto it = std::ranges::find_if(kDemonstratives, [&](const Demonstrative& d) {
    return d.spanish.starts_with(near ? "est" : "es") && (near || !d.spanish.starts_with("est")) &&
           d.central == catalan;
  });
  return it == std::end(kDemonstratives) ? nullptr : &*it;
}

// The Spanish nouns of a time, before which the ese series points to a time
// away from the present, past or to come: aquell in Catalan (ese día llovió:
// aquell dia va ploure; en esa época: en aquella època), sorted in the byte
// order of the code page.
constexpr std::string_view kTimesAway[] = {
    "año",    "años",  "día",     "días",    "hora",    "instante", "invierno", "mañana", "mes",
    "meses",  "momento", "momentos", "noche", "noches", "otoño",    "primavera", "semana", "semanas",
    "siglo",  "tarde", "tardes",  "tiempo",  "tiempos", "verano",   "vez",      "época",  "épocas",
};
static_assert(std::ranges::is_sorted(kTimesAway));

// mismo between the demonstrative and its noun (esa misma tarde).
constexpr std::string_view kSame[] = {"misma", "mismas", "mismo", "mismos"};
static_assert(std::ranges::is_sorted(kSame));

// The central forms of the far degree, by those of the near one.
struct DegreePair {
  std::string_view near, far;
};
constexpr DegreePair kFarForms[] = {
    {"aquest", "aquell"}, {"aquesta", "aquella"}, {"aquestes", "aquelles"}, {"aquests", "aquells"}};
static_assert(std::ranges::is_sorted(kFarForms, {}, &DegreePair::near));

// The central form of the far degree of `near`, the central form of an ese;
// `near` itself where it has none.
std::string_view FarFormOf(std::string_view near) {
  const auto far = std::ranges::lower_bound(kFarForms, near, {}, &DegreePair::near);
  return far != std::end(kFarForms) && far->near == near ? far->far : near;
}

bool OfTheEseSeries(const Demonstrative& d) {
  return !d.spanish.starts_with("est") && !d.spanish.starts_with("\xE9st");
}

// The demonstrative at the cursor is of the ese series and the Spanish noun
// after it, past mismo, names a time.
bool EseBeforeATime(const Demonstrative& d) {
  if (!OfTheEseSeries(d)) return false;
  long at = 1;
  if (host::LineEndAfter(0)) return false;
  if (host::InListLowered(zungl.paldic(1), kSame)) {
    if (host::LineEndAfter(1)) return false;
    at = 2;
  }
  return host::InListLowered(zungen::PalabraEnLista(at), kTimesAway);
}

}  // namespace

bool TrReEsteEtc() {
  const std::string& pal = zungl.paldic(0);
  // el este (the east) -> l'est, once the second pass elides the article
  if (zungl.paldic(-1) == "el" && pal == "este") {
    WriteCurrent("est");
    return SI;
  }
  const auto it = std::ranges::lower_bound(kDemonstratives, pal, {}, &Demonstrative::spanish);
  if (it == std::end(kDemonstratives) || it->spanish != pal) return NO;
  std::string_view form = zungl.modalitat == "c" ? it->central : host::IIf(zungl.optdemostra, it->own, it->literary);
  if (zungl.modalitat == "c" && EseBeforeATime(*it)) form = FarFormOf(form);
  WriteCurrent(form);
  return SI;
}

bool TrReEsto() {
  if (zungl.modalitat != "v") return NO;
  WriteCurrent("açò");  // Esto es importante: Açò és important
  return SI;
}

std::string_view TrDemostratiuEnElGrau(std::string_view spanish, std::string_view catalan, std::string_view next) {
  const auto it = std::ranges::lower_bound(kDemonstratives, spanish, {}, &Demonstrative::spanish);
  if (it == std::end(kDemonstratives) || it->spanish != spanish) return {};
  const bool near = it->spanish.starts_with("est") || it->spanish.starts_with("ést");
  const Demonstrative* row = RowOfDegree(near, catalan);
  if (row == nullptr) return {};
  if (zungl.modalitat != "c") return zungl.optdemostra ? row->own : row->literary;
  if (OfTheEseSeries(*it) && host::InList(next, kTimesAway)) return FarFormOf(row->central);
  // The central variety has one degree: with the option its este series.
  return zungl.optdemostra ? RowOfDegree(true, catalan)->own : row->central;
}

}  // namespace zuntrad
