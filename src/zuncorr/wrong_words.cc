#include "zuncorr/wrong_words.h"

#include <string>
#include <string_view>

#include "host/constants.h"
#include "host/text.h"
#include "host/zungl.h"
#include "zuncorr/letter_case.h"
#include "zuncorr/warnings.h"
#include "zungen/kept_rset.h"
#include "zungen/rset.h"

namespace zuncorr {

using host::zungl;

bool CoPalabraIncorrecta() {
  // Asked at every word: the record set is kept between the calls.
  zungen::KeptRSet kept("CoPalabraIncorrecta", zungl.bd_motserr_VeuErr);
  zungen::RSet& erroneas = *kept;
  erroneas.Seek({host::LCase(zungl.paldic(0))});
  if (erroneas.noesta) return host::SI;
  // A form that the norm of the variety being checked writes is no fault.
  if (!zungl.modalitat.empty() && erroneas("Modalitat").TextOr("").find(zungl.modalitat) != std::string::npos)
    return host::SI;
  const std::string correcta = host::Trim(erroneas("VeuCorr").TextOr(""));
  if (correcta.empty()) return host::SI;
  zungl.funcorract = host::CORR_CONFIG;
  MarkFinding("CoPalabraIncorrecta", host::CORR_CONFIG);
  // A word Catalan says in several ways in the row's order, "|" between
  // them (carinyo: estimat | amor); the last one comes with the warning.
  std::string_view resto = correcta;
  for (std::size_t at; (at = resto.find('|')) != std::string_view::npos; resto.remove_prefix(at + 1))
    CoAltPalabra(zungl.paltext(0), MontarPalAlt(host::Trim(resto.substr(0, at))));
  AvisoGeneral(zungl.paltext(0), "Paraula incorrecta", MontarPalAlt(host::Trim(resto)));
  return host::NO;
}

}  // namespace zuncorr
