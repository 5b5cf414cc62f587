// The hand-made semantic doublets (data/doublets) in an imported set: each
// row names a Catalan lemma by its citation form and word class, which the
// imported lemmas give their own IdMeta (tools/phrase_rows.h).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tools/importer/importer.h"
#include "tools/importer/lexicon.h"
#include "tools/set_builder.h"

namespace importer {

// The rows a manifest of the hand-made data names for the table `table`
// ("d_metadoblsem_IdMeta"), in code page 1252; "" when it names none.
std::string HandMadeText(const table_builder::Manifest& manifest, std::string_view table);

// The rows of d_metadoblsem: the hand-made rows of `hand_made`, filed under
// the lemmas of the d set's metaflex and metabas rows among `rows`.  The rows
// filed are counted in `kept`, those whose lemma the set lacks in
// `problems`.  A malformed row throws host::ValueError.
TableRows DoubletRows(const std::vector<TableRows>& rows, std::string_view hand_made, Problems& kept,
                      Problems& problems);

}  // namespace importer
