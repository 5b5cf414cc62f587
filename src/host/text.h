// Text helpers that the host makes available to every module.
#pragma once

#include <string>
#include <string_view>

namespace host {

// Removes blank, tab, line feed, vertical tab, form feed and carriage return
// from both ends; the no-break space (160) is kept.
std::string Trim(std::string_view s);

}  // namespace host
