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

// Re-opens the sixteen shared record sets on the active direction's tables,
// as BdClone leaves them: each on no row, on the table and with the key
// widths it was switched to.  A run of the translator or the checker starts
// with this, because the rules read the rows the recognition of a word left
// these record sets on, and a word that no look-up moved them for would
// otherwise read what the last word of the text before it left there.
// Nothing while no direction is active or the tables of the switch are not
// all open (the SQL variant of the tables has none of these handles).
void ReopenSharedRecordSets();

// Puts a fresh record set, on no table, under each of the sixteen shared
// record-set names of zungl (the host does this once, before the first
// switch).
void CreateSharedRecordSets();

}  // namespace zungen
