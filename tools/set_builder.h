// Builds a whole dictionary set, the table files of the catalogue in one
// folder, from a manifest that names the source of each table.
//
// A manifest line is a source file (relative to the manifest's folder), the
// catalogue name of the table it builds (a primary or a table on one key)
// and, for a primary, the names of its secondary indexes, all of them:
//
//   d/metaflex.txt  d_metaflex_IdMetaFlex d_metaflex_Veu
//
// The Valencian verb models are named by their own files
// (d_vbmodvalv_ModelPersona d_vbmodvalv_Termin, zungen::FindTableFile).
//
// Blank lines and lines starting with "#" are skipped.  Sources are UTF-8
// text of record texts, one per line (see table_builder.h); their texts are
// stored in the code page 1252, and a constant's name may stand for a number.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "tools/table_builder.h"
#include "zungen/catalog.h"

namespace table_builder {

struct ManifestRow {
  std::string source;                // as written: relative to the manifest's folder
  const zungen::TableEntry* table;   // the primary or only-key table
  std::size_t line = 0;
  // The Catalan verb-model table whose files a verb-model row builds
  // (zungen::kVbModValencia for "d_vbmodvalv_ModelPersona"); kVbModCentral
  // for every other row.
  std::string catalan_verb_models = std::string(zungen::kVbModCentral);
};

// Reads a manifest.  A line that names no table of the catalogue, a
// secondary index in the place of its table, a primary without exactly its
// secondary indexes, or a table named twice throws host::ValueError
// "manifest:line: why".
std::vector<ManifestRow> ParseManifest(std::string_view text, std::string_view manifest);

// The files of a catalogue table in `folder` (NAME.db), keyed as the
// catalogue keys it, with its secondary indexes; the Catalan verb-model rows
// take the files of the table `catalan_verb_models` names
// (zungen::TableFileName).
TableSpec CatalogueSpec(const zungen::TableEntry& table, const std::string& folder,
                        std::string_view catalan_verb_models = zungen::kVbModCentral);

// The primary or only-key catalogue table of a set and table ("d_metabas"),
// or null.  The Valencian verb models ("d_vbmodvalv") give the Catalan
// verb-model table, whose name goes to `catalan_verb_models` (kVbModCentral
// for any other table).
const zungen::TableEntry* TableOfSet(std::string_view set_table, std::string* catalan_verb_models = nullptr);

// Builds the tables of the manifest at `manifest_path` into `folder`, which
// is replaced whole: the set is built beside it and takes its name only once
// every table is written, each table of the catalogue that the manifest does
// not name created empty.  Returns the rows written per table, in manifest
// order.  A malformed manifest or source line throws host::ValueError naming
// the file and line; nothing of `folder` is changed then.
// A set-phrase table's rows are filed under their forms (tools/phrase_rows.h)
// by the oriflex rows of the same set that the manifest names; a row whose
// form the set lacks is left out and counted.
struct SetReport {
  std::vector<std::pair<std::string, std::size_t>> tables;  // catalogue name, rows
  std::size_t unfiled_phrases = 0;  // set phrases whose form the set lacks
};
SetReport BuildSet(const std::string& manifest_path, const std::string& folder);

}  // namespace table_builder
