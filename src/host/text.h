// Text helpers shared by the deliverables.  Texts are 8-bit.
#pragma once

#include <string>
#include <string_view>

namespace host {

// The text without the blanks, tabs, line feeds, vertical tabs, form feeds
// and carriage returns at either end.  The no-break space (160) is kept.
std::string Trim(std::string_view s);

}  // namespace host
