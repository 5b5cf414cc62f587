// The third pass's pending list: words that earlier steps queued because they
// need more work once the words after them are in Catalan.
//
// `tr3ListaPals` is "" or ":" followed by entries, each followed by ":"
// (":casa:blanca:"); an entry is the queued text in lower case, in queueing
// order, repeats allowed.  A list shorter than 3 characters holds no word.
#pragma once

#include <string>
#include <string_view>

namespace zuntrad2 {

extern std::string tr3ListaPals;
// How many places behind the cursor the third pass looks.
extern long tr3NumPalsRetardo;

// Queues a word: an empty list first becomes ":", then the lower-cased word
// and ":" are appended.
void Tr3ALista(std::string_view pal);
// Takes the first entry equal to paldic(0) out of the list: true when there
// was one.  The comparison is exact (paldic(0) is not lower-cased).
bool Tr3VerLista();

}  // namespace zuntrad2
