// Web and mail addresses in running text, which translation leaves as
// written in both directions.
#pragma once

#include <string_view>

namespace zuntrad {

// Whether a word whose dictionary form is `paldic` starts a web or mail
// address: it holds "http", "www" or "@" (letter case as written).
bool StartsAddress(std::string_view paldic);

// From the first word of an address at the cursor, moves the cursor to the
// address's last word and reads the window there, so that no word of the
// address is translated and the closing step closes that last word.  The
// address runs while its words are joined by ":./_-+?" and ends at a blank,
// a line end or any other mark; a point, colon or question mark that a blank
// follows ends the sentence and is no part of it (www.example.com. Then ...).
void SkipAddress();

}  // namespace zuntrad
