// Names and words left as the Spanish source writes them.  The official
// gazette keeps its Spanish name, set in italics as a title; a signature
// block marked FIRMAS ] and the city of Buenos Aires are not translated; a
// word with an apostrophe is a Catalan, Italian or English name (L'Escala,
// D'Alessandro, O'Donnell) and is left as written.
#include "zuntrad/rules_names.h"

#include <string>
#include <string_view>

#include "host/constants.h"
#include "host/vbfunctions.h"
#include "host/wordlist.h"
#include "host/zungl.h"
#include "zuncorr/letter_case.h"
#include "zungen/cursor.h"
#include "zuntrad/rule_edits.h"

namespace zuntrad {
namespace {

using host::NO;
using host::SI;
using host::zungl;

// The words of the gazette's name after "Boletín".
constexpr std::string_view kGazetteName[] = {"oficial", "del", "estado"};

bool GazetteNameFollows() {
  for (std::size_t k = 0; k < std::size(kGazetteName); ++k) {
    if (host::LCase(zungen::PalabraEnLista(static_cast<long>(k) + 1)) != kGazetteName[k]) return NO;
  }
  return SI;
}

// Sets the italic mark of the current word unless it carries one.
void SetItalic() {
  host::WordList& list = host::lspals;
  if (list.colTx[static_cast<std::size_t>(list.ipa)].italica == 0) list.Modif_italica(list.ipa, 1);
}

// The elided words a name may begin with: L'Hospitalet, D'Alessandro.
constexpr std::string_view kElidedCapitals[] = {"D'", "L'"};

bool BeginsWithElidedCapital(std::string_view word) {
  for (const std::string_view elided : kElidedCapitals) {
    if (word.starts_with(elided)) return SI;
  }
  return NO;
}

}  // namespace

bool TrReBOE() {
  if (!GazetteNameFollows()) return NO;
  for (std::size_t k = 0; k <= std::size(kGazetteName); ++k) {
    SetItalic();
    if (k < std::size(kGazetteName)) zungen::DamePalabra(1);
  }
  return SI;
}

bool TrReFirmas() {
  const std::string& pal = zungl.paltext(0);
  return pal == host::UCase(pal) && zungl.paltext(1) == "]" ? SI : NO;
}

bool TrReBuenos() {
  if (zungl.paltext(0) != "Buenos" || zungl.paltext(1) != "Aires") return NO;
  zungen::DamePalabra(1);
  return SI;
}

bool TrReApoTop() {
  const std::string pal = zungl.paltext(0);
  // A sentence begins with a capital: L'Hospitalet és ... keeps its "L".
  if (BeginsWithElidedCapital(pal) && !OpensSentence()) {
    zuncorr::ModiPalabra(host::LCase(pal.substr(0, 1)) + pal.substr(1), host::MODO_MODIFICAR);
  }
  return SI;
}

}  // namespace zuntrad
