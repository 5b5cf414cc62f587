// zunloc's name table: the functions of zuncorr, zungen and zuntrad that the
// multi-word expressions and the phrase replacement call by their plain
// names.  `ini` binds each name to its function; a call of a name that is not
// bound fails with a name error that names it.  zungen's record set and
// out-parameter cell (RSet, ByRef) are used directly, and zuntrad2's queue of
// the third pass is called directly when a translation is queued.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "host/late_binding.h"
#include "zuncorr/verb_analysis.h"
#include "zungen/frame.h"
#include "zuntrad/lookups_class.h"

namespace zunloc {

struct LateBound {
  // --- zuncorr ---
  // The readings of `pal` as a form of the verb-model table `tbv`.
  host::LateFn<bool(std::string_view tbv, std::string_view pal, zuncorr::VbSlots<int>& modelo,
                    zuncorr::VbSlots<std::string>& pers, zuncorr::VbSlots<std::string>& raiz,
                    zuncorr::VbSlots<std::string>& term, zuncorr::VbSlots<std::string>& terminf)>
      CoAnalizaVb{"CoAnalizaVb"};
  host::LateFn<std::string(std::string_view pal, int tl)> PonMayuscula{"PonMayuscula"};
  host::LateFn<int(std::string_view pal)> VerMayuscula{"VerMayuscula"};
  host::LateFn<void(std::string_view pal, int modo)> ModiPalabra{"ModiPalabra"};
  host::LateFn<void(std::string_view pal, std::string_view mensaje, std::string_view alternativa)>
      AvisoGeneral{"AvisoGeneral"};

  // --- zungen ---
  host::LateFn<long(std::string_view s, std::string_view c, long p_ini)> InStr{"InStr"};
  host::LateFn<std::string(std::string_view s)> Trim{"Trim"};
  host::LateFn<bool(long offset)> DamePalabra{"DamePalabra"};
  host::LateFn<std::string(long i)> Palabra{"Palabra"};
  host::LateFn<void(std::string_view pal, int modo)> ModificaPalabra{"ModificaPalabra"};

  // --- zuntrad: class and verb readings of a word ---
  // Of a target-language word (TrPartVal) and of a source-language one
  // (TrPart): the class and the inflection.
  host::LateFn<zuntrad::PartFlexio(std::string_view pal, int flex, std::optional<bool> Rellamada)>
      TrPartVal{"TrPartVal"};
  host::LateFn<zuntrad::PartFlexio(std::string_view pal, int flex, std::optional<bool> Rellamada)>
      TrPart{"TrPart"};
  // A verb form of the source language (TrEsVb) or of the target language
  // (TrEsVbVal); the cell holds person code, model, Part, TipoVb, infinitive.
  host::LateFn<bool(std::string_view pal, zungen::ByRef& t)> TrEsVb{"TrEsVb"};
  host::LateFn<bool(std::string_view pal, zungen::ByRef& t)> TrEsVbVal{"TrEsVbVal"};
};
extern LateBound late;

// Binds the names above.  The host calls it once, after loading and before
// the first request; calling it again binds them anew and does nothing else.
void ini();

}  // namespace zunloc
