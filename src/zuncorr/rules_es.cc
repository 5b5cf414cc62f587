#include "zuncorr/rules_es.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "host/constants.h"
#include "host/text.h"
#include "host/vbfunctions.h"
#include "host/zungl.h"
#include "zuncorr/agreement.h"
#include "zuncorr/bindings.h"
#include "zuncorr/letter_case.h"
#include "zuncorr/rule_words.h"
#include "zuncorr/syntax_rules.h"
#include "zuncorr/verb_analysis.h"

namespace zuncorr {

using host::NO;
using host::SI;
using host::zungl;

namespace {

// A form of a Catalan verb of the dictionary other than its participle and
// its gerund: a word a weak pronoun stands before (molt, the participle of
// moldre, is none; nor is important, the gerund of importar, whose
// pronoun goes after it: es important que -> és).
bool FormaPersonal(std::string_view pal) {
  VbLecturas l;
  if (pal.empty() || CoAnalizaVb(zungl.tbvbmodval, pal, l) == NO) return false;
  for (int i = 0; i < host::VB_NTREP && l.modelo[i] != 0; ++i) {
    const std::string persona = host::UCase(l.pers[i]);
    if (persona.starts_with(host::VB_PRT) || persona.starts_with(host::VB_GER)) continue;
    if (TieneLectura(l.raiz[i] + l.terminf[i], host::PART_VERB)) return true;
  }
  return false;
}

// The word `k` places from the cursor is one the dictionary holds and no
// pronoun would stand before.
bool NoVaTrasPronombre(long k) {
  if (SignoOFin(k)) return false;
  const std::string pal = PalabraDic(k);
  if (pal.find('\'') != std::string::npos || PronombreDebil(pal)) return false;
  return !Lecturas(pal).empty() && !FormaPersonal(pal);
}

// The inflections of the nouns and adjectives each definite article goes
// before.
struct FlexioDeArticulo {
  std::string_view articulo;
  int flexio, alternativa;
};
constexpr FlexioDeArticulo kFlexionesDeArticulo[] = {{"el", host::FLX_MSIN, host::FLX_MSIN},
                                                     {"els", host::FLX_MPLU, host::FLX_MPLUALT},
                                                     {"la", host::FLX_FSIN, host::FLX_FSIN},
                                                     {"les", host::FLX_FPLU, host::FLX_FPLUALT}};
static_assert(std::ranges::is_sorted(kFlexionesDeArticulo, {}, &FlexioDeArticulo::articulo));

// The demonstratives that, before es, are its subject: és is then the verb
// of what they point at (Aquesta es la casa), seldom a reflexive verb of
// theirs.
constexpr std::string_view kDemostrativos[] = {"això",    "allò",    "aquell",  "aquella", "aquelles",
                                               "aquells", "aquest",  "aquesta", "aquestes", "aquests"};
static_assert(std::ranges::is_sorted(kDemostrativos));

// The word `k` places from the cursor reads, whatever verb form it also
// spells, as a noun or an adjective that the article before it agrees with
// (la casa, of casar; not les compra, the pronouns before a verb).
bool NombreTrasArticulo(long k) {
  if (SignoOFin(k)) return false;
  const auto art = std::ranges::find(kFlexionesDeArticulo, PalabraDic(k - 1), &FlexioDeArticulo::articulo);
  if (art == std::end(kFlexionesDeArticulo)) return false;
  return std::ranges::any_of(Lecturas(PalabraDic(k)), [&](const Lectura& l) {
    const int part = l.part & 255;
    return (part == host::PART_SUBS || part == host::PART_ADJ) && (l.flexio == art->flexio || l.flexio == art->alternativa);
  });
}

// The marks that close a clause.  A weak pronoun stands before its verb,
// never before one of them (Quina hora es?  No ho es.): es there is the
// verb; after a mark it is a word of a list (ca, es, en).
constexpr std::string_view kSignosDeCierre[] = {"!", ",", ".", ":", ";", "?"};
static_assert(std::ranges::is_sorted(kSignosDeCierre));
bool VerboAntesDeCierre() { return !SignoOFin(-1) && host::InList(zungl.paltext(1), kSignosDeCierre); }

// The Balearic article es before a masculine noun that is the subject of
// the verb after it (es cotxe és nou: el cotxe; es llibres costen: els
// llibres): the central article in the noun's number, "" for any other
// word.  A noun with a reading as an adjective or a verb may be what és
// predicates (es veritat que, es important), so it is none.
std::string ArticuloBalear() {
  if (SignoOFin(1) || SignoOFin(2)) return "";
  const std::string nombre = PalabraDic(1);
  const std::string verbo = PalabraDic(2);
  if (!FormaPersonal(verbo) || FormaPersonal(nombre) || TieneLectura(nombre, host::PART_ADJ)) return "";
  for (const Lectura& l : Lecturas(nombre)) {
    if ((l.part & 255) != host::PART_SUBS) continue;
    if (l.flexio == host::FLX_MSIN) return "el";
    if (l.flexio == host::FLX_MPLU || l.flexio == host::FLX_MPLUALT) return "els";
  }
  return "";
}

}  // namespace

bool CoReEs() {
  InicioRegla();
  if (zungl.modalitat == "b" || EnTraduccion()) return SI;
  // el, els, la, les after "es" are pronouns before a verb (es la trucava;
  // es la veu, se la veu), though written se'l, se la...: after a
  // demonstrative, before a word that is also a noun or an adjective of the
  // article's gender and number, es is the verb (Aquesta es la casa).
  if (const std::string el = ArticuloBalear(); !el.empty()) {
    Proponer(0, 1, PonMayuscula(el, zungl.infcomplact.tipoletra));
    return AvisoRegla("CoReEs");
  }
  const bool articulo = host::InList(PalabraDic(1), kArticulosDefinidos);
  const bool tras_demostrativo = !SignoOFin(-1) && host::InList(PalabraDic(-1), kDemostrativos);
  if (articulo ? (NoVaTrasPronombre(2) || (tras_demostrativo && NombreTrasArticulo(2))) && !SignoOFin(1)
               : (NoVaTrasPronombre(1) || VerboAntesDeCierre()))
    Proponer(0, 1, PonMayuscula("és", zungl.infcomplact.tipoletra));
  return AvisoRegla("CoReEs");
}

namespace {

// The verbs whose passive with es names a thing or a person sold, let,
// sought or needed after it (es venen pisos, es busquen cambrers).
// Not comprar, whose es may be the one who buys for himself (es compra
// llibres).
constexpr std::string_view kVerbosDePasivaRefleja[] = {"buscar", "llogar", "necessitar", "oferir", "vendre"};
static_assert(std::ranges::is_sorted(kVerbosDePasivaRefleja));
// The words before es that leave it opening its clause (aquí es venen, no
// es lloguen, que es busquen).
constexpr std::string_view kAntesDePasiva[] = {"aquí", "no", "on", "que"};
static_assert(std::ranges::is_sorted(kAntesDePasiva));
// The plural determiners that open such a subject; not the article, whose
// noun may be the object of es of one's own (es ven els records).
constexpr std::string_view kDeterminantesPlurales[] = {"algunes", "alguns", "diverses", "diversos",
                                                       "moltes",  "molts",  "unes",     "uns"};
static_assert(std::ranges::is_sorted(kDeterminantesPlurales));

// The word `k` places from the cursor opens a noun phrase of the plural: a
// plural determiner before a word, or a noun in small letters of no
// reading but a plural one (pisos, cambrers).
bool PluralTras(long k) {
  if (SignoOFin(k)) return false;
  const std::string pal = PalabraDic(k);
  if (host::InList(pal, kDeterminantesPlurales)) return !SignoOFin(k + 1);
  const auto lecturas = Lecturas(pal);
  return TextoEn(k) == pal && !lecturas.empty() && std::ranges::all_of(lecturas, [](const Lectura& l) {
    const int f = l.flexio;
    return ((l.part & 255) == host::PART_SUBS || (l.part & 255) == host::PART_SUBSADJ) &&
           (f == host::FLX_MPLU || f == host::FLX_FPLU || f == host::FLX_MPLUALT || f == host::FLX_FPLUALT);
  });
}

}  // namespace

bool CoRePasivaRefleja() {
  InicioRegla();
  if (EnTraduccion() || SignoOFin(1) || SignoOFin(2)) return SI;
  if (!SignoOFin(-1) && !host::InList(PalabraDic(-1), kAntesDePasiva)) return SI;
  const std::string verbo = PalabraDic(1);
  if (TextoEn(1) != verbo || !PluralTras(2)) return SI;
  VbLecturas l;
  if (CoAnalizaVb(zungl.tbvbmodval, verbo, l) == NO) return SI;
  for (int i = 0; i < host::VB_NTREP && l.modelo[i] != 0; ++i) {
    const std::string infinitivo = l.raiz[i] + l.terminf[i];
    const std::string codigo = host::UCase(PersonaSimple(l.pers[i]));
    if (!host::InList(infinitivo, kVerbosDePasivaRefleja) || codigo.size() < 2 || !codigo.ends_with('3') ||
        codigo.starts_with(host::VB_IMP))
      continue;
    const std::string forma = late.TrDamePersVb(infinitivo, codigo.substr(0, codigo.size() - 1) + "6");
    if (forma.empty() || forma.find(' ') != std::string::npos) return SI;
    Proponer(1, 1, forma);
    return AvisoRegla("CoRePasivaRefleja", {}, kMensajeConcordanca);
  }
  return SI;
}

}  // namespace zuncorr
