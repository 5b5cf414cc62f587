// Contraction of a preposition and an article just behind the cursor.
#pragma once

namespace zuntrad2 {

// a, de or per before el or els, the two words just before the current
// word (or just before an opening quote mark that stands just before it),
// become al, del, pel, als, dels, pels: a el llibre -> al llibre,
// de els « diaris -> dels « diaris.  The new word takes the preposition's
// letter case and then the pair's (A el -> Al, A EL -> AL).  "a" after a
// "/" stays as written.  The current word never changes; the cursor stays
// on it.  Answers SI when nothing changed, NO after a contraction.
bool Tr2Contraccion();

}  // namespace zuntrad2
