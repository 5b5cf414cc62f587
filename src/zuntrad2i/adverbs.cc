// Of two coordinated adverbs in -mente Spanish writes the ending on the
// second alone: rápida y fácilmente.  The rule runs on the first, already
// Spanish, while the conjunction and the second adverb are still Catalan
// (rápidamente i fàcilment).
#include <string>
#include <string_view>

#include "host/constants.h"
#include "host/zungl.h"
#include "zungen/cursor.h"
#include "zuntrad/lookups_class.h"
#include "zuntrad2i/rules.h"

namespace zuntrad2i {
namespace {

using host::zungl;

constexpr std::string_view kSpanishEnding = "mente";
constexpr std::string_view kCatalanEnding = "ment";

bool IsAdjectiveClass(int part) {
  const int low = part & 255;
  return low == host::PART_ADJ || low == host::PART_SUBSADJ;
}

std::string_view WithoutEnding(std::string_view word, std::string_view ending) {
  return word.substr(0, word.size() - ending.size());
}

// The stem of the Catalan adverb is a Catalan adjective (fàcil, ràpida);
// one spelt like a Spanish adjective (lenta) is one of either language.
bool IsCatalanAdjective(std::string_view stem) {
  return IsAdjectiveClass(zuntrad::TrPartVal(stem, 0).part) || IsAdjectiveClass(zuntrad::TrPart(stem, 0).part);
}

}  // namespace

void Tr2iMent() {
  const std::string first = zungl.paldic(0);
  const std::string second = zungl.paldic(2);
  if (!second.ends_with(kCatalanEnding) || !first.ends_with(kSpanishEnding)) return;
  if (!IsCatalanAdjective(WithoutEnding(second, kCatalanEnding))) return;
  if (!IsAdjectiveClass(zuntrad::TrPartVal(WithoutEnding(first, kSpanishEnding), 0).part)) return;
  const std::string written = zungl.paltext(0);
  zungen::ModificaPalabra(WithoutEnding(written, kSpanishEnding), host::MODO_MODIFICAR);
}

}  // namespace zuntrad2i
