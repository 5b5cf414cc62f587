// The document the host has loaded.
#pragma once

#include <string>

namespace host {

extern std::string txDOC;  // the whole document, 8-bit

}  // namespace host
