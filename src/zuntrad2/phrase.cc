#include "zuntrad2/phrase.h"

#include <string>

#include "host/document.h"
#include "host/text.h"
#include "host/wordlist.h"
#include "host/zungl.h"
#include "zuncorr/letter_case.h"
#include "zuncorr/window.h"
#include "zungen/cursor.h"
#include "zunloc/phrase_text.h"
#include "zunloc/replacement.h"

namespace zuntrad2 {

using host::zungl;

void Tr2Modif(long Fin, long Num, std::string_view FCorr, std::optional<std::string_view> FErr) {
  if (zungl.sustfrfin != Fin) zungl.sustfrfin = static_cast<int>(Fin);
  if (zungl.sustfrnumpals != Num) zungl.sustfrnumpals = static_cast<int>(Num);
  if (zungl.sustfrcorr != FCorr) zungl.sustfrcorr = std::string(FCorr);

  std::string model;
  if (!host::IsMissing(FErr)) model = std::string(*FErr);
  if (host::Trim(model).empty()) model = zunloc::SustFrErr();  // the run as it stands
  // The blank after each word of the run is no letter: trimmed, a run of
  // the one word "A" is a capital initial, not a word in capitals.
  const std::string text = zuncorr::PonMayuscula(FCorr, zuncorr::VerMayuscula(host::Trim(model)));

  zunloc::SustFr(Fin, Num, text);  // refuses a run outside the text before changing a word
  const long count = zunloc::TrLocAnaFrase(FCorr).first;
  if (count == 0) return;
  zungen::DamePalabra(count - 1);              // onto the last new word
  if (Fin < 0) zungen::DamePalabra(-Fin);      // back to the word that was current
  zuncorr::CoInfCompl();
}

bool SetApart(long offset) {
  const long at = host::lspals.ipa + offset;
  if (at < 1 || at + 1 >= static_cast<long>(host::lspals.colTx.size())) return false;
  auto source = [](long k) { return host::lspals.colTx[static_cast<std::size_t>(k)].nordori; };
  // A word a rule wrote beside another stands for the same source word, and
  // the gaps of that word are not its own.
  if (source(at - 1) == source(at) || source(at) == source(at + 1)) return false;
  return host::GapAfter(source(at - 1)) == host::Gap::kWide && host::GapAfter(source(at)) == host::Gap::kWide;
}

}  // namespace zuntrad2
