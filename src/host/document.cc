#include "host/document.h"

namespace host {

std::string txDOC;
std::vector<bool> txBlankAfter;

bool BlankAfter(long nordori) {
  return nordori >= 1 && nordori <= static_cast<long>(txBlankAfter.size()) &&
         txBlankAfter[static_cast<std::size_t>(nordori - 1)];
}

}  // namespace host
