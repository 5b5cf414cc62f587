// The verb-model tables as the verb-form analysis reads them: it cuts every
// word it meets at each position and looks each ending up, so the rows of
// each ending are read once, at its first look-up, into zungl.caches.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/caches.h"

class Db;

namespace zuncorr {

// What is kept of the verb-model table whose ending index is `termin` and
// whose model rows are `model_persona`, in zungl.caches.verb_models[slot]
// (emptied when the handles differ, and when it holds Caches::kMaxWords
// endings).  A missing or closed handle fails as opening a record set on it
// does.
host::VerbModelRows& VerbModels(std::size_t slot, Db* termin, Db* model_persona);

// The rows under one ending index key text (the ending padded to the
// index's key width), as a group search of that key gathers them (a row
// missing or that does not parse ends the group there), read at the key's
// first look-up; null when the index holds none.  A row stays where it is
// while `rows` is not emptied.
const host::VerbModelRows::EndingKey* EndingKeyRows(host::VerbModelRows& rows, std::string_view key);
inline const std::vector<host::VerbModelRows::Ending>* EndingRows(host::VerbModelRows& rows, std::string_view key) {
  const host::VerbModelRows::EndingKey* k = EndingKeyRows(rows, key);
  return k == nullptr ? nullptr : &k->rows;
}

// A model row's model and person read from its key text: the key of its
// Model and Persona values, the number zero-filled to zungen::kModelWidth
// digits and the person padded with blanks to zungen::kPersonaWidth.  The
// digits that open it, and the rest without the blanks after it; nullopt
// for a key not of that form (fewer digits, no person, a person that opens
// with a blank, or one past its width that ends with a blank), whose row
// then tells.  A person that opened with a digit or ended with a blank
// within its width would be read wrong: the built sets hold none (a test
// reads every row of them).
std::optional<host::VerbModelRows::Ending> EndingOfKey(std::string_view key);

// The infinitive ending of `model`, trimmed of blanks: the `Termin` of its
// infinitive row, found as a search of the model rows finds its key (exactly
// or but for letter case); null when there is no such row.  The same text
// for two models is at the same address, which stays while `rows` is kept.
const std::string* InfinitiveEnding(host::VerbModelRows& rows, int model);

// The infinitive endings of every model of `rows` worked out when the set is
// built, in a file of the readings layout (zuncorr/verb_readings.h) beside
// the tables, named after the model rows and the ending index: an entry for
// each model with an infinitive row, its number zero-filled to
// zungen::kModelWidth digits, whose text is kField and the ending.  The
// first question of InfinitiveEnding maps it; a model it lacks has none; a
// set without the file, or whose file names a table of another build, reads
// the model rows.  Returns the entries written.
std::size_t WriteInfinitiveEndings(host::VerbModelRows& rows, const std::string& folder);

// The infinitive ending of the model of `e`, a row of `rows`, as above;
// asked of `rows` at the row's first question.  Inline: the analysis asks
// it of every row at every cut, and most are answered by the row.
inline const std::string* InfinitiveEnding(host::VerbModelRows& rows, const host::VerbModelRows::Ending& e) {
  if (!e.infinitive_asked) {
    e.infinitive = InfinitiveEnding(rows, e.model);
    e.infinitive_asked = true;
  }
  return e.infinitive;
}

// The distinct infinitive endings of the models of the rows of `k` (an
// ending of `rows`), in the order the rows first name them, each row's
// `group` its place among them; listed at the first question.
const std::vector<const std::string*>& InfinitiveEndings(host::VerbModelRows& rows,
                                                         const host::VerbModelRows::EndingKey& k);

}  // namespace zuncorr
