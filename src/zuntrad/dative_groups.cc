#include "zuntrad/dative_groups.h"

#include "host/constants.h"
#include "host/zungl.h"

namespace zuntrad {

bool StandardCentralDative() {
  return host::zungl.modalitat == "c" && host::zungl.optnoptimo <= host::optconvergent;
}

std::string DativeGroupAfterVerb(std::string_view group) {
  if (!StandardCentralDative())
    for (const DativeGroup& g : kDativeGroups)
      if (!g.every_variety && g.standard.starts_with('-') && group == g.standard) return std::string(g.written);
  return std::string(group);
}

}  // namespace zuntrad
