// Titles, numerals and identity words.  Catalan puts the article before a
// title with a name (la senyora Maria), has a feminine numeral two (dues
// cases), says "mateix" where Spanish says "propio" before a name (el mateix
// Joan) and "el mateix" where it says "igual" before a noun, and writes the
// formal "you" out (vostè).
#include <algorithm>
#include <string>
#include <string_view>

#include "host/constants.h"
#include "host/zungl.h"
#include "zuncorr/letter_case.h"
#include "zuncorr/window.h"
#include "zungen/cursor.h"
#include "zuntrad/lookups_class.h"
#include "zuntrad/rule_edits.h"
#include "zuntrad/rules_titles.h"

namespace zuntrad {
namespace {

using host::NO;
using host::SI;
using host::zungl;

// The next word's class and inflection by its dictionary form.
PartFlexio Next() { return TrPart(zungl.paldic(1), 0); }

// Whether the next word is a proper noun.  Asked of the word as written:
// its dictionary form is in small letters, where Maria is a common noun and
// Juan no word at all.
bool NameNext() { return TrPart(zungl.paltext(1), 0).part == host::PART_NOMPR; }

// The forms "el mateix" takes by the inflection of its noun.
struct SameForm {
  int flexio;
  std::string_view text;
};
constexpr SameForm kSameForms[] = {{host::FLX_MSIN, "el mateix"},
                                   {host::FLX_FSIN, "la mateixa"},
                                   {host::FLX_MPLU, "els mateixos"},
                                   {host::FLX_FPLU, "les mateixes"}};

}  // namespace

bool TrReDona() {
  if (!NameNext()) {
    WriteCurrent("senyora");
    return SI;
  }
  // The article in small letters (ho va dir la senyora Maria), but with the
  // capital of a sentence it opens.
  const bool capital = OpensSentence() && zungl.infcomplact.tipoletra != host::TL_TODOMINUS;
  zuncorr::ModiPalabra(capital ? "La" : "la", host::MODO_MODIFICAR);
  zuncorr::ModiPalabra("senyora", host::MODO_INSERTAR);
  zungen::DamePalabra(1);
  return SI;
}

bool TrReDos() {
  const int flexio = Next().flexio;
  if (flexio != 0 && flexio % 2 == 0 && !zungl.optdemostra) WriteCurrent("dues");
  return SI;
}

bool TrRePropio() {
  if (!NameNext()) return NO;
  const std::string& pal = zungl.paldic(0);
  if (pal != "propio" && pal != "propia") return NO;
  WriteCurrent(pal == "propio" ? "mateix" : "mateixa");
  return SI;
}

bool TrReVd() {
  if (zungl.paltext(1) != ".") return NO;
  const std::string& before = zungl.paltext(-1);
  const int tl = before.empty() || before == "." ? host::TL_PRIMERAMAYUS : host::TL_TODOMINUS;
  zuncorr::ModiPalabra(zuncorr::PonMayuscula(zungl.optacc ? "vost\xE8" : "vost\xE9", tl), host::MODO_MODIFICAR);
  zungen::DamePalabra(1);
  zungen::ModificaPalabra("", host::MODO_BORRAR);
  zungen::DamePalabra(-1);
  return SI;
}

bool TrReEEUU() {
  if (zungl.paltext(1) != "." || host::LCase(zungl.paltext(2)) != "uu" || zungen::Palabra(3) != ".") return NO;
  const bool ends_text = zungen::Palabra(4).empty();
  zuncorr::ModiPalabra("EUA", host::MODO_MODIFICAR);
  zungen::DamePalabra(1);
  zungen::ModificaPalabra("", host::MODO_BORRAR);
  zungen::ModificaPalabra("", host::MODO_BORRAR);
  if (!ends_text) zungen::ModificaPalabra("", host::MODO_BORRAR);
  zungen::DamePalabra(-1);
  return SI;
}

bool TrReIgual() {
  const PartFlexio next = Next();
  const int low = next.part & 255;
  if (low != host::PART_SUBS && low != host::PART_SUBSADJ) return NO;
  for (const SameForm& form : kSameForms) {
    if (form.flexio != next.flexio) continue;
    WriteCurrent(form.text);
    return SI;
  }
  return NO;
}

}  // namespace zuntrad
