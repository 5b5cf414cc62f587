// Words of several lemmas: the dictionary gives such a word the class of its
// first lemma, and the verb analysis finds forms of rare verbs in common
// words (molt and molta are participles of moldre, seu a form of seure), so
// the later passes ask whether some lemma of the form has a class.
#pragma once

#include <span>
#include <string_view>

namespace zuntrad2 {

// Some lemma of the target form `pal` has one of the word classes `parts`
// (compared in their low 8 bits).
bool FormHeldAs(std::string_view pal, std::span<const int> parts);

}  // namespace zuntrad2
