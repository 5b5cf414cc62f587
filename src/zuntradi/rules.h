// The word rules of Catalan-to-Spanish translation: rules triggered by
// Catalan words, verbs and pronoun groups.  The step machine reaches those
// without arguments through its rule table (word_rules.cc), the verb rules
// come by infinitive (verb_rules.cc), and dictionary translation calls the
// others by name.
#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace zuntradi {

// The Spanish reading of the enclitic "-los" after the verb at the cursor:
// ("les", "") when a noun comes among the next three words, passing over
// articles, determiners, adverbs and words in -ment (menjar-los les pomes:
// comerles las manzanas), otherwise ("los", "").  A punctuation mark, the
// end of the text or any other word ends the search.  The pair it is given
// is not read; the second reading is always "", so a single form results.
std::pair<std::string, std::string> TriReLos(std::string_view palpro, std::string_view palpro2);

}  // namespace zuntradi
