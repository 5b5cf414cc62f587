// Source forms that the dictionary holds as nouns of both genders, each
// with its own translation (Catalan poble and pobla share pobles; Spanish
// el corte and la corte share cortes): the determiner before the noun
// tells which is meant.
#pragma once

#include <string_view>

#include "zungen/rset.h"

namespace zuntrad {

// Places `forms`, the source forms on the row that a search for `pal`
// found, on the noun's row of the same form whose gender is that of the
// source determiner or article (or contraction of one) just before the
// cursor, when the row found is a noun's of the other gender (els pobles:
// los pueblos, not las pueblas; los cortes: els talls, not les corts).
// Otherwise, or when the form has no noun's row of that gender, `forms`
// stays where it is.
void NounOfTheDeterminersGender(zungen::RSet& forms, std::string_view pal);

// Whether the source word just before the cursor is "la", "las" or "los"
// of a gender that none of the noun or adjective readings of `pal` has (la
// envío, las uso: envío and uso are masculine nouns only), which makes it
// the verb's weak pronoun rather than the word's article.  False when `pal`
// has no such reading at all, or one of both genders.
bool ArticleOfTheOtherGender(std::string_view pal);

}  // namespace zuntrad
