// The verb-model tables held in memory: the verb-form analysis cuts every
// word it meets at each position and looks each ending up, so the endings
// of a table are read once, at its first analysis, into zungl.caches.
#pragma once

#include <optional>
#include <string>

#include "host/caches.h"

class Db;

namespace zuncorr {

// The rows of the verb-model table whose ending index is `termin` and whose
// model rows are `model_persona`, kept in zungl.caches.verb_models[slot]
// (read there at the first call, and again when the handles differ).  A
// missing or closed handle fails as opening a record set on it does.
host::VerbModelRows& VerbModels(std::size_t slot, Db* termin, Db* model_persona);

// The rows under one ending index key text (the ending padded to the
// index's key width); null when the index holds none.
const std::vector<host::VerbModelRows::Ending>* EndingRows(const host::VerbModelRows& rows, std::string_view key);

// The infinitive ending of `model`, trimmed of blanks: the `Termin` of its
// infinitive row, found as a search of the model rows finds its key (exactly
// or but for letter case); nullopt when there is no such row.
const std::optional<std::string>& InfinitiveEnding(host::VerbModelRows& rows, int model);

}  // namespace zuncorr
