#include "host/document.h"

namespace host {

std::string txDOC;

}  // namespace host
