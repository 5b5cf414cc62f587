#include "zuntrad2/verb_complements.h"

#include <optional>
#include <string>
#include <string_view>

#include "host/text.h"
#include "zuncorr/letter_case.h"
#include "zuncorr/verb_class_shapes.h"
#include "zungen/cursor.h"
#include "zuntrad/dative_groups.h"
#include "zuntrad2/verb_complement_parts.h"

namespace zuntrad2 {

using host::NO;
using host::SI;
using namespace verb_parts;

namespace {

// The participle of ser, the auxiliary of a passive in a compound tense
// (ha estat vist, havia estat vista): a perception verb's participle after
// it tells what was seen, not the faculty of seeing, and takes no hi.
constexpr std::string_view kPassiveParticiple = "estat";

}  // namespace

bool Tr2ReVbsPercep() {
  ClearRegisters();
  if (D(-1) == kPassiveParticiple) return SI;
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

namespace {

// The replacement with its dative group in the standard form, in the
// standard or convergent language of the central variety, and in every
// variety where the standard form is the group's spelling (li'ls): a group
// before the verb opens the replacement, one after the verb ends it.
std::string WithDativeGroup(const std::string& replacement) {
  const bool central = zuntrad::StandardCentralDative();
  const std::string low = host::LCase(replacement);
  // li and the object elided onto the auxiliary after it (li l'havia) are
  // la hi or l'hi before the auxiliary, as the Spanish word of the elided
  // object, la or lo, says (se la había dado: la hi havia donada).
  if (central && low.starts_with("li l'")) {
    const std::string group = host::EqualIgnoringCase(zungen::PalabraOri(-1), "la") ? "la hi " : "l'hi ";
    return zuncorr::PonMayuscula(group, zuncorr::VerMayuscula(host::Left(replacement, 2))) + host::Mid(replacement, 6);
  }
  for (const zuntrad::DativeGroup& g : zuntrad::kDativeGroups) {
    if (!central && !g.every_variety) continue;
    const long size = static_cast<long>(g.written.size());
    if (g.written.starts_with('-')) {
      if (!low.ends_with(g.written)) continue;
      const long at = static_cast<long>(replacement.size()) - size;
      return host::Left(replacement, at) +
             zuncorr::PonMayuscula(std::string(g.standard), zuncorr::VerMayuscula(host::Mid(replacement, at + 1)));
    }
    if (!low.starts_with(std::string(g.written) + " ")) continue;
    return zuncorr::PonMayuscula(std::string(g.standard), zuncorr::VerMayuscula(host::Left(replacement, size))) +
           host::Mid(replacement, size + 1);
  }
  return replacement;
}

// The Spanish le or les before the verb, or before the verb that governs
// it, is the dative itself: the se before it is the impersonal one (se les
// dio la casa: se'ls va donar la casa), no dative for li.
bool DativeInSource() {
  for (const long k : {-1L, -2L}) {
    const std::string source = host::LCase(zungen::PalabraOri(k));
    if ((source == "le" || source == "les") && (D(k) == "els" || D(k) == "li")) return true;
  }
  return false;
}

// se'ls before the auxiliary of a compound tense, written for the Spanish
// se los, is the dative group li'ls in every variety (se los había dado:
// li'ls havia donat); for se les it is the impersonal se and the dative
// (se les había dado la casa: se'ls havia donat la casa).
std::optional<Proposal> SeLosBeforeAuxiliary() {
  if (!host::EqualIgnoringCase(T(-2), "se'ls") || !IsVerb(D(-1))) return {};
  const auto source = [](long k) { return host::LCase(zungen::PalabraOri(k)); };
  if (source(-2) != "los" && source(-1) != "los") return {};
  return Proposal{Join({T(-2), T(-1), T(0)}), 3, Join({Cased("li'ls", T(-2)), T(-1), T(0)})};
}

}  // namespace

bool Tr2ReVbsDat() {
  ClearRegisters();
  if (DativeInSource()) return SI;
  if (const std::optional<Proposal> p = SeLosBeforeAuxiliary()) return Apply(*p);
  std::optional<Proposal> p = zuncorr::DatProposal();
  if (!p) return SI;
  p->replacement = WithDativeGroup(p->replacement);
  return Apply(*p);
}

}  // namespace zuntrad2
