#include "zuntrad2/verb_complements.h"

#include <optional>
#include <string_view>

#include "zuncorr/verb_class_shapes.h"
#include "zuntrad2/verb_complement_parts.h"

namespace zuntrad2 {

using host::NO;
using host::SI;
using namespace verb_parts;

bool Tr2ReVbsPercep() {
  ClearRegisters();
  const std::optional<Proposal> p = zuncorr::PercepProposal();
  return p ? Apply(*p) : SI;
}

bool Tr2ReVbsPronom() {
  ClearRegisters();
  const std::optional<Proposal> p = zuncorr::PronomProposal();
  return p ? Apply(*p) : SI;
}

bool Tr2ReVbsDesPronom(std::string_view pvb) {
  ClearRegisters();
  // The kept analysis is the current word's: the class test before the
  // rule made it.
  const std::optional<Proposal> p = zuncorr::DesPronomProposal(pvb);
  return p ? Apply(*p) : SI;
}

bool Tr2ReVbsDat() {
  ClearRegisters();
  const std::optional<Proposal> p = zuncorr::DatProposal();
  return p ? Apply(*p) : SI;
}

}  // namespace zuntrad2
