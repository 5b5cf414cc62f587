#include "zuntrad2/recognise.h"

#include "host/constants.h"
#include "zuncorr/recognition.h"

namespace zuntrad2 {

zuncorr::PalRec Recognise() {
  zuncorr::PalRec r = zuncorr::CoPalReconocida("", "", 0);
  if (r.palrec == host::PALREC_NO) {
    r = zuncorr::CoVbReconocido(r.ivb, r.pvb, r.tvb);
  } else if (r.palrec == host::PALREC_SI_CASTERR) {
    r = zuncorr::CoVbReconocido(r.ivb, r.pvb, r.tvb);
    if (r.palrec != host::PALREC_SI) r = zuncorr::CoPalReconocida(r.ivb, r.pvb, r.tvb);
  }
  return r;
}

}  // namespace zuntrad2
