// Seeking a word in a table keyed by words.
//
// The fixed key form cuts a text at 25 characters, so two words that share
// their first 25 characters share a key.  A longer word counts as found only
// on a row whose own column holds that very word (letter case aside, as the
// key match itself is).
#pragma once

#include <string_view>

#include "host/value.h"
#include "zungen/rset.h"

namespace zuncorr {

// Seeks `pal` in `rs` (fixed key form).  True when the key matched (exactly
// or but for letter case) and, for a word longer than the key, when the row
// stands on the word itself in column `columna`: rows of the same cut key
// that hold another word are stepped over.  On a miss `noesta` is true; the
// record set stays where the search left it.  A row without the column is
// taken at its key.
bool SeekPalabra(zungen::RSet& rs, std::string_view pal, std::string_view columna);

// Whether the row after the one `formas` stands on is surely of no form
// that is `pal` but for letter case and blanks around it, told by its key
// alone without the row read (fixed key form): the key of a row is its form
// cut to the key's width and filled out with blanks, so a form whose first
// letter is no blank and that is `pal` begins its key with `pal`, blanks
// after it.  False when that cannot be told so.  A walk of the rows of one
// form stops there rather than read the row after them.
bool OtraFormaTras(const zungen::RSet& formas, std::string_view pal);

}  // namespace zuncorr
