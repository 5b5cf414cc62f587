#include "zungen/kept_rset.h"

#include <algorithm>

#include "host/zungl.h"

namespace zungen {

KeptRSet::KeptRSet(std::string_view caller, Db* table) {
  auto& kept = host::zungl.kept_rsets;
  auto it = std::ranges::find_if(kept, [&](const host::Zungl::KeptRecordSet& k) {
    return k.table == table && k.caller == caller;
  });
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
}

KeptRSet::~KeptRSet() {
  if (!kept_) return;
  // Slots are only added at the end, or all dropped with the tables: the
  // record set is where it was taken, or no longer kept.
  auto& kept = host::zungl.kept_rsets;
  if (slot_ < kept.size() && kept[slot_].rs == kept_) kept[slot_].in_use = false;
}

void ForgetKeptRSets() { host::zungl.kept_rsets.clear(); }

}  // namespace zungen
