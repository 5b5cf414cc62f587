#include <cstdint>
#include <string>
#include <string_view>

#include "host/constants.h"
#include "host/zungl.h"
#include "zuncorr/verb_analysis.h"
#include "zuntrad/verb_types.h"
#include "zuntrad2/verb_complements.h"

namespace zuntrad2 {

namespace {

// The verb-class rules in the order they run, with the class each is for:
// TipoVb masked with `mask` equals `value`.
struct ClassRule {
  std::int64_t mask, value;
  bool (*rule)(std::string_view pvb);
};

constexpr ClassRule kClassRules[] = {
    {host::VB_GR5_MASK, host::VB_GR5 * host::VB_OP2, [](std::string_view) { return Tr2ReVbsPercep(); }},
    {host::VB_GR7_MASK, host::VB_GR7 * host::VB_OP1, [](std::string_view) { return Tr2ReVbsPronom(); }},
    {host::VB_GR7_MASK, host::VB_GR7 * host::VB_OP2, [](std::string_view pvb) { return Tr2ReVbsDesPronom(pvb); }},
    {host::VB_GR3_MASK, host::VB_GR3 * host::VB_OP2, [](std::string_view) { return Tr2ReVbsDat(); }},
    {host::VB_GR3_MASK, host::VB_GR3 * host::VB_OP0, [](std::string_view) { return Tr2ReVbsRefDat(); }},
};

// The verb analysis that TrVerTipoVbVal keeps for all its callers, put back
// as it was when the rules are done: their analyses of the current word and
// of the words before it are theirs alone, and a later analysis (the third
// pass's, which starts from the kept infinitive) must not read them.
class KeptVerbAnalysis {
 public:
  KeptVerbAnalysis()
      : esvb_(zuntrad::_TrVerTipoVbVal_esvb),
        perspal_(zuntrad::_TrVerTipoVbVal_perspal),
        modelpal_(zuntrad::_TrVerTipoVbVal_modelpal),
        partepal_(zuntrad::_TrVerTipoVbVal_partepal),
        tipovbpal_(zuntrad::_TrVerTipoVbVal_tipovbpal),
        infpal_(zuntrad::_TrVerTipoVbVal_infpal) {}
  ~KeptVerbAnalysis() {
    zuntrad::_TrVerTipoVbVal_esvb = esvb_;
    zuntrad::_TrVerTipoVbVal_perspal = perspal_;
    zuntrad::_TrVerTipoVbVal_modelpal = modelpal_;
    zuntrad::_TrVerTipoVbVal_partepal = partepal_;
    zuntrad::_TrVerTipoVbVal_tipovbpal = tipovbpal_;
    zuntrad::_TrVerTipoVbVal_infpal = infpal_;
  }
  KeptVerbAnalysis(const KeptVerbAnalysis&) = delete;
  KeptVerbAnalysis& operator=(const KeptVerbAnalysis&) = delete;

 private:
  bool esvb_;
  std::string perspal_;
  std::int64_t modelpal_, partepal_, tipovbpal_;
  std::string infpal_;
};

}  // namespace

bool Tr2ReRiureKeepingAnalysis() {
  const KeptVerbAnalysis kept;
  return Tr2ReRiure();
}

void Tr2ReVbsComplements(std::string_view pvb, std::string_view ivb) {
  const KeptVerbAnalysis kept;
  const std::string& pal = host::zungl.paldic(0);
  bool unchanged = host::SI;
  bool analysed = false;
  for (const ClassRule& r : kClassRules) {
    if (unchanged != host::SI) return;
    // A rule that left the text alone may have analysed the word before the
    // verb last; the class test after it analyses the current word afresh,
    // so that it reads the current word's class and not that word's.
    if (!analysed) zuntrad::TrVerTipoVbVal(pal, 0, "", "", "", host::NO, 0, 0, host::TIPOVB_INICIAR);
    analysed = true;
    if (zuntrad::TrVerTipoVbVal(pal, 0, "", "", "", host::NO, r.mask, r.value, host::TIPOVB_COMPR)) {
      unchanged = r.rule(pvb);
      analysed = false;
    }
  }
  if (unchanged != host::SI) return;
  unchanged = Tr2RePotser(pvb, ivb);
  if (unchanged == host::SI && pvb == host::VB_GER && !zuncorr::CoEsVbModal(ivb)) Tr2ReVenir(pvb, ivb);
}

}  // namespace zuntrad2
