#include "zuntrad2/phrase.h"

#include <string>

#include "host/zungl.h"
#include "zuntrad2/bindings.h"

namespace zuntrad2 {

using host::zungl;

void Tr2Modif(long Fin, long Num, std::string_view FCorr, std::optional<std::string_view> FErr) {
  if (zungl.sustfrfin != Fin) zungl.sustfrfin = static_cast<int>(Fin);
  if (zungl.sustfrnumpals != Num) zungl.sustfrnumpals = static_cast<int>(Num);
  if (zungl.sustfrcorr != FCorr) zungl.sustfrcorr = std::string(FCorr);

  std::string model;
  if (!host::IsMissing(FErr)) model = std::string(*FErr);
  if (late.Trim(model).empty()) model = late.SustFrErr();  // the run as it stands
  const std::string text = late.PonMayuscula(FCorr, late.VerMayuscula(model));

  late.SustFr(Fin, Num, text);
  const long count = late.TrLocAnaFrase(FCorr).first;
  if (count == 0) return;
  late.DamePalabra(count - 1);              // onto the last new word
  if (Fin < 0) late.DamePalabra(-Fin);      // back to the word that was current
  late.CoInfCompl();
}

}  // namespace zuntrad2
