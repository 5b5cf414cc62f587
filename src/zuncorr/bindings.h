// The names zuncorr reaches in other modules through its own name table.
//
// `ini` binds each name to the other module's function; a call of a name
// that is not bound fails with a name error that names it.  So a checking
// run before `ini` fails at its first cursor move (DamePalabra), and a path
// that needs a function whose module has not landed yet fails there, at that
// path, instead of doing something else.  The record-set and out-parameter
// types of zungen (RSet, ByRef) are used directly.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "host/late_binding.h"
#include "zungen/frame.h"
#include "zungen/run_cache.h"

namespace zuncorr {

struct LateBound {
  // --- zungen: word cursor, loop guard, deferred warning, text helpers ---
  host::LateFn<long(std::string_view s, std::string_view c, long p_ini)> InStr{"InStr"};
  host::LateFn<std::string(std::string_view s)> Trim{"Trim"};
  host::LateFn<void()> AbrirBd{"AbrirBd"};
  host::LateFn<void(std::string_view dtr)> BdClone{"BdClone"};
  host::LateFn<void()> CerrarBd{"CerrarBd"};
  host::LateFn<void()> PalTextIni{"PalTextIni"};
  host::LateFn<bool(long offset)> DamePalabra{"DamePalabra"};
  host::LateFn<std::string(long i)> Palabra{"Palabra"};
  host::LateFn<std::string()> NumEnLista{"NumEnLista"};
  host::LateFn<std::string(std::string_view pal, zungen::ByRef* t)> DamePalEnLista{
      "DamePalEnLista"};
  host::LateFn<void(std::string_view pal, int modo)> ModificaPalabra{"ModificaPalabra"};
  host::LateFn<void(std::string_view pal, const zungen::RSet& rbas, const zungen::RSet& rval)>
      DicValAnadir{"DicValAnadir"};
  host::LateFn<zungen::DicValResult(std::string_view pal, std::shared_ptr<zungen::RSet> rbas,
                                    std::shared_ptr<zungen::RSet> rval)>
      DicValBuscar{"DicValBuscar"};
  host::LateFn<void()> PalTextGuardar{"PalTextGuardar"};
  host::LateFn<void(bool modo, std::string_view palerr, std::string_view mens,
                    std::string_view palalt, std::string_view idbas, long long Id, int flex)>
      PostAviso{"PostAviso"};
  host::LateFn<bool()> PalTextComprobarBucle{"PalTextComprobarBucle"};

  // --- zunloc: multi-word expressions and phrase replacement ---
  // Replaces the run of `np` words ending `pfin` words from the cursor by the
  // words of `frase`.
  host::LateFn<void(long pfin, long np, std::string_view frase)> SustFr{"SustFr"};
  // The run that the phrase-replacement registers name, as it stands.
  host::LateFn<std::string()> SustFrErr{"SustFrErr"};
  // Loads the checker's locution window for the current word, then reports
  // a wrong set phrase that begins there (SI when it reported).
  host::LateFn<void()> CoLocCarga{"CoLocCarga"};
  host::LateFn<bool()> CoLocAnalisis{"CoLocAnalisis"};

  // --- zuntrad: verb look-ups of the target language ---
  host::LateFn<bool(std::string_view pal, std::int64_t parteor, std::string_view p1,
                    std::string_view p2, std::string_view p3, bool verp, std::int64_t maskgr,
                    std::int64_t tipovb, int modo)>
      TrVerTipoVbVal{"TrVerTipoVbVal"};
  host::LateFn<bool(std::string_view pal, zungen::ByRef& t)> TrEsVbVal{"TrEsVbVal"};
  host::LateFn<bool(std::string_view pal)> TrEsVbValInf{"TrEsVbValInf"};

  // --- this module's orthography checks ---
  // The particle that an elided prefix stands for, joined to `pal` in full or
  // elided form: (SI when an elided form was built, the text); MontarPalAlt
  // calls it for a word with an elided prefix.
  host::LateFn<std::pair<bool, std::string>(std::string_view ppre, std::string_view pal, int flex,
                                            bool apla, bool apde, std::string_view palalt)>
      CoVerApostrofe{"CoVerApostrofe"};
};
extern LateBound late;

// Binds the names above to the functions their modules provide.  The host
// calls it once after loading and before the first run; calling it again is
// harmless.
void ini();

}  // namespace zuncorr
