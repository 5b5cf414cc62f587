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

}  // namespace

void Tr2ReVbsComplements(std::string_view pvb, std::string_view ivb) {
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
