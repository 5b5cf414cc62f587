#include "zuncorr/wrong_words.h"

#include <string>
#include <string_view>

#include "host/constants.h"
#include "host/text.h"
#include "host/zungl.h"
#include "zuncorr/accent_variants.h"
#include "zuncorr/letter_case.h"
#include "zuncorr/recognition.h"
#include "zuncorr/rule_words.h"
#include "zuncorr/weak_pronouns.h"
#include "zuncorr/warnings.h"
#include "zungen/kept_rset.h"
#include "zungen/rset.h"
#include "zungen/rule_tables.h"

namespace zuncorr {

using host::zungl;

constexpr std::string_view kMensaje = "Paraula incorrecta";

std::string FormasListadas() {
  const std::string pal = host::LCase(zungl.paldic(0));
  // The table lists a few hundred words and most words are none of them:
  // its keys, read once, tell without a search, before a record set is
  // taken.
  if (zungen::KeptKeysLack(zungl.bd_motserr_VeuErr, {pal}).value_or(false)) return "";
  // Asked at every word: the record set is kept between the calls.
  zungen::KeptRSet kept("FormasListadas", zungl.bd_motserr_VeuErr);
  zungen::RSet& erroneas = *kept;
  erroneas.Seek({pal});
  if (erroneas.noesta) return "";
  // A form that the norm of the variety being checked writes is no fault.
  if (!zungl.modalitat.empty() && erroneas("Modalitat").TextOr("").find(zungl.modalitat) != std::string::npos)
    return "";
  const std::string correcta = host::Trim(erroneas("VeuCorr").TextOr(""));
  if (correcta.empty()) return "";
  // After an elided particle the particle each form takes is told by that
  // form's own entry (l'acera: la vorera), which is looked up first; a form
  // the dictionary lacks leaves the word unreported.
  const bool particula = !host::Trim(zungl.infcomplact.pre).empty();
  const auto montar = [&](std::string_view forma, std::string& out) {
    if (particula && !BuscaPalVal(forma)) {
      // A verb form after an elided weak pronoun (l'anyorava: l'enyorava)
      // keeps it elided where it begins with a vowel or h as well; before
      // another letter the pronoun takes its full form (s'alquila: es
      // lloga; m'alquilo: em llogo, me llogo where the variety writes the
      // full forms), and l' either article's form, which the elided one
      // does not tell (l'alquilarem: el llogarem | la llogarem).
      if (!EsFormaVerbal(forma)) return false;
      const std::string letra = host::LCase(host::Trim(zungl.infcomplact.pre));
      const int tl = zungl.infcomplact.tipoletra;
      if (PronPosition("a", host::LCase(forma)) == host::PR_PRVOCHVB) {
        out += PonMayuscula(letra + "'" + std::string(forma), tl);
        return true;
      }
      const bool plenas = FormasPlenasAnteConsonante();
      const std::string f(forma);
      if (letra == "l") {
        out += PonMayuscula("el " + f, tl) + " | " + PonMayuscula("la " + f, tl);
      } else if (letra == "m" || letra == "t" || letra == "s" || letra == "n") {
        out += PonMayuscula((plenas ? letra + "e" : "e" + letra) + " " + f, tl);
      } else {
        return false;
      }
      return true;
    }
    out += MontarPalAlt(forma);
    return true;
  };
  // A word Catalan says in several ways, "|" between them (carinyo:
  // estimat | amor).
  std::string formas;
  std::string_view resto = correcta;
  for (std::size_t at; (at = resto.find('|')) != std::string_view::npos; resto.remove_prefix(at + 1)) {
    if (!montar(host::Trim(resto.substr(0, at)), formas)) return "";
    formas += " | ";
  }
  if (!montar(host::Trim(resto), formas)) return "";
  return formas;
}

bool CoPalabraIncorrecta() {
  const std::string formas = FormasListadas();
  if (formas.empty()) return host::SI;
  zungl.funcorract = host::CORR_CONFIG;
  MarkFinding("CoPalabraIncorrecta", host::CORR_CONFIG);
  AvisoGeneral(zungl.paltext(0), kMensaje, formas);
  return host::NO;
}

bool CoPalabraPorOtras() {
  if (!host::Trim(zungl.infcomplact.pre).empty()) return host::SI;
  const std::string_view por = PalabrasPorOtras(zungl.paldic(0));
  if (por.empty()) return host::SI;
  zungl.funcorract = host::CORR_CONFIG;
  MarkFinding("CoPalabraPorOtras", host::CORR_CONFIG);
  AvisoGeneral(zungl.paltext(0), kMensaje, MontarPalAlt(por));
  return host::NO;
}

}  // namespace zuncorr
