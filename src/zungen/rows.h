// Reading the current row of a record set: the helpers every look-up uses.
// The text helpers that go with them, EqualIgnoringCase and InList, are the
// host's (host/text.h), so that the host's word list uses them too.
#pragma once

#include <cstdint>
#include <string_view>

#include "host/text.h"
#include "zungen/rset.h"

namespace zungen {

// The last Seek found its key (exactly or but for letter case).
inline bool Found(const RSet& rs) { return !rs.noesta; }

// The integer in column `column` of the current row; 0 when the row lacks
// the column, holds a text there or there is no row.
std::int64_t Int(const RSet& rs, std::string_view column);

// The text in column `column` of the current row; "" when the row lacks the
// column, holds a number there or there is no row.  A view into the row.
std::string_view Text(const RSet& rs, std::string_view column);

// Column `column` of the current row holds exactly the text `s`.
bool TextIs(const RSet& rs, std::string_view column, std::string_view s);

// The current row is a lemma of a verb: its `Part`, low 8 bits, is PART_VERB.
bool IsVerb(const RSet& rs);

}  // namespace zungen
