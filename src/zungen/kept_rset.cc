#include "zungen/kept_rset.h"

#include <algorithm>
#include <cstdint>

#include "host/zungl.h"

namespace zungen {

namespace {

// The place in zungl.kept_rset_hints of a caller and table: the caller's
// name is a text of the program, one address at every call.
std::size_t HintOf(std::string_view caller, Db* table) {
  const auto text = reinterpret_cast<std::uintptr_t>(caller.data());
  const auto db = reinterpret_cast<std::uintptr_t>(table);
  const std::uint64_t mixed = (text ^ (db >> 4) ^ (db << 7)) * 0x9E3779B97F4A7C15ull;
  return static_cast<std::size_t>(mixed >> 56) % host::Zungl::kKeptRSetHints;
}

}  // namespace

KeptRSet::KeptRSet(std::string_view caller, Db* table) {
  auto& kept = host::zungl.kept_rsets;
  // A caller's name is one text of the program: the same address, mostly,
  // without its bytes compared.
  const auto holds = [&](const host::Zungl::KeptRecordSet& k) {
    return k.table == table && ((k.caller.data() == caller.data() && k.caller.size() == caller.size()) ||
                                k.caller == caller);
  };
  std::size_t& hint = host::zungl.kept_rset_hints[HintOf(caller, table)];
  auto it = hint != 0 && hint <= kept.size() && holds(kept[hint - 1]) ? kept.begin() + static_cast<long>(hint - 1)
                                                                       : std::ranges::find_if(kept, holds);
  // No table (none opened yet): a record set on none, as the caller would
  // make, whose searches find nothing.
  if (table == nullptr || (it != kept.end() && it->in_use)) {
    rs_ = &own_.emplace(table);
    return;
  }
  if (it == kept.end()) {
    // Opened first, so that a table that cannot be read keeps no slot.
    auto rs = std::make_shared<RSet>(table);
    it = kept.insert(kept.end(), {caller, table, std::move(rs), false});
  } else {
    // On no row again; the cursor stays unless the last call closed the
    // record set or moved it to another table.
    it->rs->Open(table);
  }
  it->in_use = true;
  kept_ = it->rs;
  rs_ = kept_.get();
  slot_ = static_cast<std::size_t>(it - kept.begin());
  hint = slot_ + 1;
}

KeptRSet::~KeptRSet() {
  if (!kept_) return;
  // Slots are only added at the end, or all dropped with the tables: the
  // record set is where it was taken, or no longer kept.
  auto& kept = host::zungl.kept_rsets;
  if (slot_ < kept.size() && kept[slot_].rs == kept_) kept[slot_].in_use = false;
}

void ForgetKeptRSets() {
  host::zungl.kept_rsets.clear();
  host::zungl.kept_rset_hints.fill(0);
}

}  // namespace zungen
