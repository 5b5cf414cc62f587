// Reading the shared record sets of zungl as the checker's helpers do: a
// record set the host has not made, or one on no row, reads as none.
#pragma once

#include <memory>
#include <string_view>

#include "host/value.h"
#include "zungen/rset.h"

namespace zuncorr {

// What Column reads of a column that the row lacks, or without a row.
inline const host::Value kNoColumn;

// The column of the record set's current row; none without a row.  Read in
// place, not copied: the value lasts until the record set moves.
inline const host::Value& Column(const std::shared_ptr<zungen::RSet>& rs, std::string_view column) {
  const host::Value* v = rs ? rs->f.Find(column) : nullptr;
  return v != nullptr ? *v : kNoColumn;
}

// A lexicon value taken as a truth value: a non-zero number or a non-empty
// text; none is false.
inline bool IsTrue(const host::Value& v) {
  return v.IsInt() ? v.Int() != 0 : v.IsText() && !v.Text().empty();
}

// The shared record set, made fresh when the host has not made it yet.
inline zungen::RSet& Shared(std::shared_ptr<zungen::RSet>& rs) {
  if (!rs) rs = std::make_shared<zungen::RSet>();
  return *rs;
}

}  // namespace zuncorr
