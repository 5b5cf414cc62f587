#include "zuntrad/rules_verbs_ver.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "host/constants.h"
#include "host/text.h"
#include "host/zungl.h"
#include "zungen/cursor.h"
#include "zuntrad/rule_edits.h"
#include "zuntrad/verb_choice.h"

namespace zuntrad {

using host::NO;
using host::SI;
using host::zungl;

namespace {

constexpr std::string_view kPersons[] = {"IMP3", "IMP6", "PRS3", "PRS6"};
static_assert(std::ranges::is_sorted(kPersons));

// The form vestir shares with the past of ver, and that past's person code.
constexpr std::string_view kViste = "viste";
constexpr std::string_view kVerPast = "PPS2";

// The weak pronouns of an object before the verb, Catalan as the first
// pass wrote them or Spanish as it left them; the reflexive (se viste: es
// vesteix) and te (te viste, who dresses you or you saw yourself) are left
// out.
constexpr std::string_view kObjectPronouns[] = {"el", "els", "em", "ens", "la", "las", "le",
                                                "les", "li", "lo", "los", "me", "nos"};
static_assert(std::ranges::is_sorted(kObjectPronouns));

// Words of a past day, Spanish after the verb and Catalan before it (ayer
// la viste: ahir la vas veure).
constexpr std::string_view kPastDays[] = {"ahir", "anit", "anoche", "anteayer", "ayer"};
static_assert(std::ranges::is_sorted(kPastDays));
// How many words on either side a word of a past day is sought.
constexpr long kPastDayReach = 3;

// The words after vestir that say how one dresses (viste de negro, viste
// con traje, viste bien).
constexpr std::string_view kHowDressed[] = {"bien", "con", "de", "mal"};
static_assert(std::ranges::is_sorted(kHowDressed));

// A word of a past day stands among the words around the cursor.
bool PastDayNear() {
  for (long k = 1; k <= kPastDayReach; ++k)
    if (InWords(host::LCase(zungen::Palabra(k)), kPastDays) || InWords(host::LCase(zungen::Palabra(-k)), kPastDays))
      return true;
  return false;
}

}  // namespace

bool TrReVer(std::string_view persona, std::string_view pro) {
  // The analysis gives the form as the imperative of usted or ustedes or as
  // the present subjunctive it is spelled like (véase, véanse).
  if (!InWords(persona, kPersons) || !host::EqualIgnoringCase(pro, "se")) return NO;
  WriteCurrent("vegeu");
  return SI;
}

bool TrReVestir(std::string_view persona, std::string_view pro) {
  if (!pro.empty() || host::LCase(zungl.paltext(0)) != kViste) return NO;
  if (InWords(host::LCase(zungl.paldic(1)), kHowDressed)) return NO;
  if (!InWords(host::LCase(zungl.paldic(-1)), kObjectPronouns) && !PastDayNear()) return NO;
  return WriteChosenVerb({{"veure", ""}, {"", ""}}, kVerPast, pro);
}

}  // namespace zuntrad
