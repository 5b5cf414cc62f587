#include "cli/engine.h"

#include "host/errors.h"
#include "host/zungl.h"
#include "zuncorr/bindings.h"
#include "zuncorr/driver.h"
#include "zungen/catalog.h"
#include "zungen/direction.h"
#include "zungen/frame.h"
#include "zuntrad/bindings.h"
#include "zuntrad/driver.h"

namespace cli {

Dictionaries::Dictionaries() {
  zungen::ini();
  zuncorr::ini();
  zuntrad::ini();
  zungen::CreateSharedRecordSets();
  host::zungl.dtractual.clear();
  open_ = true;
  try {
    zungen::AbrirBd();
    zungen::BdClone(host::zungl.dtrcasval);
  } catch (...) {
    Close();
    throw;
  }
}

Dictionaries::~Dictionaries() {
  try {
    Close();
  } catch (const host::ScriptError&) {  // a run that failed is being reported already
  }
}

void Dictionaries::Close() {
  if (!open_) return;
  open_ = false;
  zungen::CerrarBd();
}

void CheckDocument() {
  if (host::zungl.dtractual != host::zungl.dtrcasval) zungen::BdClone(host::zungl.dtrcasval);
  zuncorr::Corr();
}

void TranslateDocument() {
  if (host::zungl.dtractual != host::zungl.dtrcasval) zungen::BdClone(host::zungl.dtrcasval);
  zuntrad::Trad();
}

}  // namespace cli
