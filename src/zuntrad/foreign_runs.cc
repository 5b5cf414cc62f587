#include "zuntrad/foreign_runs.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "host/constants.h"
#include "host/text.h"
#include "host/vbfunctions.h"
#include "host/zungl.h"
#include "zuncorr/code_words.h"
#include "zuncorr/letter_case.h"
#include "zuntrad/lookups_class.h"

namespace zuntrad {
namespace {

using host::zungl;

// Letters and groups of letters that native Spanish words never hold.
constexpr std::string_view kForeignGroups[] = {"ck", "ee", "k", "oo", "ph", "sh", "th", "w"};
static_assert(std::ranges::is_sorted(kForeignGroups));
// Endings that native Spanish words never have.
constexpr std::string_view kForeignEndings[] = {"ng", "ss"};
static_assert(std::ranges::is_sorted(kForeignEndings));

bool InitialCapitalOnly(std::string_view word) {
  return word.size() > 1 && zuncorr::VerMayuscula(word) == host::TL_PRIMERAMAYUS;
}

// A word written with an initial capital that the Spanish dictionary does
// not know (Free, Foundation).
bool UnknownCapitalised(std::string_view word) {
  if (!InitialCapitalOnly(word) || !std::ranges::all_of(word, [](char c) { return host::LCaseChar(c) != host::UCaseChar(c); })) return false;
  return TrPart(word, 0, true).part == 0;
}

}  // namespace

bool SpelledAsForeign(std::string_view word) {
  const std::string w = host::LCase(word);
  return std::ranges::any_of(kForeignGroups, [&](std::string_view g) { return w.find(g) != std::string::npos; }) ||
         std::ranges::any_of(kForeignEndings, [&](std::string_view e) { return w.ends_with(e); });
}

bool InForeignRun() {
  const std::string& word = zungl.paltext(0);
  if (!InitialCapitalOnly(word) || !SpelledAsForeign(word)) return false;
  return UnknownCapitalised(zungl.paltext(-1)) || UnknownCapitalised(zungl.paltext(1));
}

bool KeptTechnicalLoan() {
  const std::string& pal = zungl.paldic(0);
  if (!zuncorr::PrestamoTecnico(pal)) return false;
  // No form of its own (inflate, oid: read as infla + te, as oíd) or only
  // a verb's (rebase).
  const int part = TrPart(pal, 0).part & 255;
  return part == 0 || part == host::PART_VERB;
}

}  // namespace zuntrad
