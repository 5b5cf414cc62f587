/*
 * Reads columns of the current row `f`, which is empty when there is no row, so Find then gives
 * null.
 */
#include "zungen/rows.h"

#include "host/constants.h"

namespace zungen {

std::int64_t Int(const RSet& rs, std::string_view column) {
  const host::Value* v = rs.f.Find(column);
  return v != nullptr ? v->IntOr(0) : 0;
}

std::string_view Text(const RSet& rs, std::string_view column) {
  const host::Value* v = rs.f.Find(column);
  return v != nullptr ? v->TextOr() : std::string_view();
}

bool TextIs(const RSet& rs, std::string_view column, std::string_view s) {
  const host::Value* v = rs.f.Find(column);
  // Comparing through Text() instead would let a missing column match an empty `s`.
  return v != nullptr && v->IsText() && v->Text() == s;
}

// Higher bits are ignored: 256 + PART_VERB also counts.
bool IsVerb(const RSet& rs) { return (Int(rs, "Part") & 255) == host::PART_VERB; }

}  // namespace zungen
