// The syllable table `sepsil` of the Catalan forms: where the checker lets a
// form be divided at a line end.
#pragma once

#include "tools/importer/importer.h"

namespace importer {

// One row per key of the Catalan form rows `metaflex` (record texts of the
// table "d_metaflex"), the first form of that key: `IdMeta`, `Flexio` and
// `SepSilabica`, the form with "-" at each place where Catalan spelling lets
// it be divided (zungen::MarkSyllableBreaks: ca-sa-ment), or the form itself
// when it has none (amic).  Forms of anything but letters get no row.
TableRows SyllableRows(const TableRows& metaflex);

}  // namespace importer
