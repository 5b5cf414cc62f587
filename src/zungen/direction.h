// The direction switch: which set of tables the direction-neutral handles
// and the sixteen shared record sets of zungl read.
#pragma once

#include <string_view>

namespace zungen {

// Makes `dtr` the active direction.  Nothing happens when it already is
// (`dtractual`), so the shared record sets keep their positions.  Otherwise
// `dtrvalcas` selects the Catalan-to-Spanish tables and any other value the
// Spanish-to-Catalan ones: the verb-model table names (`tbvbmodori`,
// `tbvbmodmeta`) and the 28 neutral handles are set, the sixteen shared
// record sets are re-opened on them (`rvbmodori` and `rvbmodmeta` with the
// key widths 3 and 8), and `dtr` is recorded in `dtractual`.  A table that is
// not open, or a shared record set that does not exist, fails with a host
// error before `dtractual` is recorded, so calling again redoes the switch.
void BdClone(std::string_view dtr);

// Puts a fresh record set, on no table, under each of the sixteen shared
// record-set names of zungl (the host does this once, before the first
// switch).
void CreateSharedRecordSets();

}  // namespace zungen
