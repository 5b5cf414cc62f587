#include "host/document.h"

namespace host {

std::string txDOC;
std::vector<bool> txBlankAfter;
std::vector<Gap> txGapAfter;

bool BlankAfter(long nordori) {
  return nordori >= 1 && nordori <= static_cast<long>(txBlankAfter.size()) &&
         txBlankAfter[static_cast<std::size_t>(nordori - 1)];
}

Gap GapAfter(long nordori) {
  if (nordori < 1 || nordori > static_cast<long>(txGapAfter.size())) return Gap::kBlank;
  return txGapAfter[static_cast<std::size_t>(nordori - 1)];
}

}  // namespace host
