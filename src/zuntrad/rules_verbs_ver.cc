#include "zuntrad/rules_verbs_ver.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "host/constants.h"
#include "host/text.h"
#include "zuntrad/rule_edits.h"
#include "zuntrad/verb_choice.h"

namespace zuntrad {

using host::NO;
using host::SI;

namespace {

constexpr std::string_view kPersons[] = {"IMP3", "IMP6", "PRS3", "PRS6"};
static_assert(std::ranges::is_sorted(kPersons));

}  // namespace

bool TrReVer(std::string_view persona, std::string_view pro) {
  // The analysis gives the form as the imperative of usted or ustedes or as
  // the present subjunctive it is spelled like (véase, véanse).
  if (!InWords(persona, kPersons) || host::LCase(pro) != "se") return NO;
  WriteCurrent("vegeu");
  return SI;
}

}  // namespace zuntrad
