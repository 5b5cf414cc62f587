// The shapes of zuntrad's functions that are reached through binding tables:
// the verb predicates that the deliverables below it call, and the stages of
// its own step machine that live in files of their own.  Every table that
// binds one of these names declares it with the type given here, so a
// function whose shape changes no longer binds and the build fails at the
// binding.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zungen {
class ByRef;
class RSet;
}  // namespace zungen

namespace zuntrad {

// A word-class answer: `part` is the lexicon's `Part` as stored (the class in
// its low 8 bits) or a PART_ constant a fallback chose, 0 when no class was
// found; `flexio` is the `Flexio` of the form found, 0 when none.
struct PartFlexio {
  int part = 0;
  int flexio = 0;
  friend bool operator==(const PartFlexio&, const PartFlexio&) = default;
};

}  // namespace zuntrad

namespace zuntrad::sig {

// --- verb predicates and word lists ---
using TrEsVb = bool(std::string_view pal, zungen::ByRef& t);
using TrEsVbVal = bool(std::string_view pal, zungen::ByRef& t);
using TrEsVbValInf = bool(std::string_view pal);
using TrEsVbValParti = bool(std::string_view pal);
using TrVerTipoVbVal = bool(std::string_view pal, std::int64_t parteor, std::string_view p1, std::string_view p2,
                            std::string_view p3, bool verp, std::int64_t maskgr, std::int64_t tipovb, int modo);
using TrEsMes = bool(std::string_view pal);
using TrPartVal = PartFlexio(std::string_view pal, int flex, std::optional<bool> Rellamada);
using TrPart = PartFlexio(std::string_view pal, int flex, std::optional<bool> Rellamada);
using TrPartValSubsAdj = PartFlexio(std::string_view pal, std::string_view pant, std::string_view psig, int flex);
using TrDamePersVb = std::string(std::string_view verboinf, std::string_view persona);
using TrVerTipoVbValTabla = bool(std::string_view pal, std::string_view tipo);
using TrDameQual = std::string(std::string_view art);
using TrQuitaAcentos = std::string(std::string_view pal);
// The prompt: the proposal `pal` for the word in question `paldu`; the answer.
using TrPidePal = std::string(std::string_view pal, std::string_view paldu);

// --- stages of the step machine ---
using TradMec = void(std::optional<bool> LlDesdeRegla, std::optional<bool> esvb);
using TrPunto = void();
using TrGuion = void();
using TrSelecBas = std::shared_ptr<zungen::RSet>(std::shared_ptr<zungen::RSet> rbas);
using TradMecDsVer = void(std::string_view pal, std::vector<std::string>& lbx,
                          std::optional<std::string_view> persvb, std::optional<std::string_view> inf);
using TrReVbRegles = bool(std::string_view inf, std::string_view per, std::string_view pro);
using TrRePalDuVb = bool(std::string_view inf, std::string_view per, std::string_view pro);
using TrReApoTop = bool();
using TrReSelo2 = bool();
using TrReLo = bool();
using TrRePalDu = bool();
using TrReVbDu = bool();
using TrReAbrNum2 = void();
using TrRe2000 = void();
using TrReBarraLos = bool();

}  // namespace zuntrad::sig
