#include "zuncorr/hyphens.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "host/constants.h"
#include "host/text.h"
#include "host/vbfunctions.h"
#include "host/zungl.h"
#include "zuncorr/bindings.h"
#include "zuncorr/code_words.h"
#include "zuncorr/letter_case.h"
#include "zuncorr/recognition.h"
#include "zuncorr/warnings.h"

namespace zuncorr {

using host::NO;
using host::SI;
using host::zungl;

namespace {

// Prefixes written joined to the word.  "ex" is not one: Catalan writes
// ex-president with its hyphen.
constexpr std::string_view kPrefijos[] = {
    "anglo", "anti",   "arxi",  "auto",   "contra", "des",   "euro",  "extra", "filo",  "gal·lo", "hiper",
    "infra", "inter",  "intra", "macro",  "micro",  "omni",  "para",  "pos",   "pre",   "pro",    "pseudo",
    "re",    "sino",   "sobre", "socio",  "sub",    "super", "supra", "trans", "ultra", "vice"};
static_assert(std::ranges::is_sorted(kPrefijos));

// A part that starts with a capital or a digit keeps the hyphen after a
// prefix: anti-OTAN, sub-21.
bool EmpiezaConMayusculaOCifra(std::string_view parte) {
  if (parte.empty()) return false;
  const char c = parte.front();
  return (c >= '0' && c <= '9') || host::LCaseChar(c) != c;
}

// A preposition, an article, a conjunction or a determiner: a prefix joins
// none (des-de is no desde).
int ClaseBaja(std::string_view pal) { return late.TrPartVal(host::LCase(pal), 0, host::VBMissingArgument).part & 255; }
bool PalabraGramatical(std::string_view pal) {
  const int part = ClaseBaja(pal);
  return part == host::PART_PREP || part == host::PART_ART || part == host::PART_CONJ || part == host::PART_DET;
}

// A member of a compound adjective: an adjective in -ic, or the linking form
// in -ico of one (físico, of físic).
bool EsAdjetivo(std::string_view pal) {
  const int part = ClaseBaja(pal);
  return part == host::PART_ADJ || part == host::PART_SUBSADJ;
}

// The members before the last joined with "o" (econòmic-social ->
// economicosocial); "" when a member is no adjective in -ic or -ico.
std::string Adjetivos(const std::vector<std::string_view>& partes, int tipoletra) {
  std::string out;
  const std::string o = tipoletra == host::TL_TODOMAYUS ? "O" : "o";
  for (std::size_t i = 0; i + 1 < partes.size(); ++i) {
    const std::string baja = host::LCase(partes[i]);
    if (baja.ends_with("ico") && EsAdjetivo(baja.substr(0, baja.size() - 1))) {
      out += late.TrQuitaAcentos(partes[i]);
    } else if (baja.ends_with("ic") && EsAdjetivo(baja)) {
      out += late.TrQuitaAcentos(partes[i]) + o;
    } else {
      return {};
    }
  }
  return out;
}

}  // namespace

bool CoGuion() {
  zungl.funcorract = host::CORR_GUION;
  if (zungl.infcomplact.sepsil == SI) return SI;
  const std::string& pal = zungl.paltext(0);
  // Most words have no hyphen: nothing to join, told before the elided
  // particle is copied off.
  if (pal.find('-') == std::string::npos) return SI;
  const std::size_t apo = pal.find('\'');
  const std::string elidida = apo == std::string::npos ? "" : pal.substr(0, apo + 1);
  const std::string_view examinada = std::string_view(pal).substr(elidida.size());
  const std::size_t ultimo = examinada.rfind('-');
  if (ultimo == std::string_view::npos) return SI;
  const std::string_view final = examinada.substr(ultimo + 1);
  if (BuscaPalVal(final) != SI) return SI;
  // A placeholder or a piece of code (<des-de>, --pre-invoke) is no word of
  // the prose.
  if (EsCodigo()) return SI;

  const int tipoletra = zungl.infcomplact.tipoletra;
  const std::string cabeza = host::LCase(examinada.substr(0, ultimo));
  std::string unida;
  if (host::InList(cabeza, kPrefijos) && !EmpiezaConMayusculaOCifra(final) && !PalabraGramatical(final)) {
    unida = cabeza + std::string(final);
  } else {
    std::vector<std::string_view> partes;
    for (std::string_view resto = examinada;;) {
      const std::size_t guion = resto.find('-');
      partes.push_back(resto.substr(0, guion));
      if (guion == std::string_view::npos) break;
      resto.remove_prefix(guion + 1);
    }
    const std::string miembros = Adjetivos(partes, tipoletra);
    if (miembros.empty()) return SI;
    unida = miembros + std::string(final);
  }
  // A compound of a verb and a noun that begins with r, s or x keeps its
  // hyphen where the dictionary writes it so (para-sol, para-xocs): joined,
  // the letter would read otherwise.  The dictionary's vice-president is no
  // such compound.
  const char inicial = host::LCaseChar(final.front());
  if ((inicial == 'r' || inicial == 's' || inicial == 'x') && BuscaPalVal(host::LCase(examinada)) == SI) return SI;
  MarkFinding("CoGuion", host::CORR_GUION);
  AvisoGeneral(pal, "ús incorrecte del guionet", PonMayuscula(elidida + unida, tipoletra));
  return NO;
}

}  // namespace zuncorr
