#include "zuntrad2/phrase.h"

#include <string>

#include "host/errors.h"
#include "host/text.h"
#include "host/wordlist.h"
#include "host/zungl.h"
#include "zuncorr/letter_case.h"
#include "zuncorr/window.h"
#include "zungen/cursor.h"
#include "zuntrad2/bindings.h"

namespace zuntrad2 {

using host::zungl;

namespace {

// The run must lie inside the word list: the cursor moves of the
// replacement do nothing at the ends, so a run past them would be written
// over the words next to it.
void CheckRunInside(long Fin, long Num) {
  const long last = host::lspals.ipa + Fin;
  const long first = last - (Num > 0 ? Num : 1) + 1;
  if (first < 0 || last >= static_cast<long>(host::lspals.colTx.size()))
    throw host::IndexError("the words to replace lie outside the text");
}

}  // namespace

void Tr2Modif(long Fin, long Num, std::string_view FCorr, std::optional<std::string_view> FErr) {
  if (zungl.sustfrfin != Fin) zungl.sustfrfin = static_cast<int>(Fin);
  if (zungl.sustfrnumpals != Num) zungl.sustfrnumpals = static_cast<int>(Num);
  if (zungl.sustfrcorr != FCorr) zungl.sustfrcorr = std::string(FCorr);
  CheckRunInside(Fin, Num);

  std::string model;
  if (!host::IsMissing(FErr)) model = std::string(*FErr);
  if (host::Trim(model).empty()) model = late.SustFrErr();  // the run as it stands
  const std::string text = zuncorr::PonMayuscula(FCorr, zuncorr::VerMayuscula(model));

  late.SustFr(Fin, Num, text);
  const long count = late.TrLocAnaFrase(FCorr).first;
  if (count == 0) return;
  zungen::DamePalabra(count - 1);              // onto the last new word
  if (Fin < 0) zungen::DamePalabra(-Fin);      // back to the word that was current
  zuncorr::CoInfCompl();
}

}  // namespace zuntrad2
