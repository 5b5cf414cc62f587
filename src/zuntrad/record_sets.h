// The shared record sets of zungl as the translation steps reach them.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "host/errors.h"
#include "zungen/rset.h"

namespace zuntrad {

// The shared record set held in `rs`, zungl's `name`; one that the host has
// not made fails with an attribute error.
inline zungen::RSet& SharedRSet(const std::shared_ptr<zungen::RSet>& rs, std::string_view name) {
  if (!rs) throw host::AttributeError("zungl has no record set '" + std::string(name) + "'");
  return *rs;
}

}  // namespace zuntrad
