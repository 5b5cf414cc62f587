// The dictionary folder of a run: which tables it holds, whether they are
// the files the set was built with, and where the user's own tables go.
#pragma once

#include <string>
#include <vector>

#include "zungen/catalog.h"

namespace cli {

// The dictionary folder: fails with a one-line script error when none is
// given or it is not a readable folder; when it lacks a table of the
// dictionary proper (the Spanish-to-Catalan word forms and lemmas, the
// Catalan-to-Spanish ones too with `catalan_to_spanish`, the Valencian verb
// models when zungl.tbvbmodval names them); when a table file is empty (0
// bytes) or cannot be read; and, when the folder has a manifest
// (zungen/table_files.h), when a table file is not one it lists or not of
// its size.  What only the file's pages tell (its id and rows against the
// manifest's, a row in a table of the dictionary proper) is left in
// zungl.table_checks, for the opening of the tables (zungen::AbrirBd) to
// check on the handles the run reads.  Sets the folders and the table paths
// of the shared state: the dictionary tables, which are only read, in the
// folder; the user's own tables in the folder when the user may write there,
// else in a folder of the user's own (UserTablesFolder).  Answers the other dictionary tables
// that the folder lacks, to be opened empty elsewhere.
std::vector<const zungen::TableEntry*> UseDataFolder(const std::string& folder, bool catalan_to_spanish = false);

// Where the user's own tables (`p_`) of the dictionary folder `folder` go:
// the folder itself when the user may write it and the user's tables there,
// else "zun" under $XDG_DATA_HOME (by default ~/.local/share), made when
// missing, readable by the user alone.  Fails with a one-line script error
// when neither can be written.
std::string UserTablesFolder(const std::string& folder);

// The longest word of each set, from the manifest of the dictionary folder
// of the run, kept for the translation fallbacks
// (zungen::NoteLongestWord), once the tables are open; nothing when the
// folder has no manifest.
void NoteLongestWords();

}  // namespace cli
