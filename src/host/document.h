// The document the host has loaded.
#pragma once

#include <string>
#include <vector>

namespace host {

extern std::string txDOC;  // the whole document, 8-bit

// For each source word of the document, in order (index 0 for word 1):
// whether a blank, a line end or the end of the text follows it.
extern std::vector<bool> txBlankAfter;

// Whether a blank, a line end or the end of the text follows source word
// `nordori` (from 1); false for a number the document has no word for.
bool BlankAfter(long nordori);

}  // namespace host
