/*
 * Picks the full or elided form of a pronoun from a small table and writes it, with the words
 * after it, in a single replacement. Tr2ReMeTeSe settles whether the pronoun stands one or two
 * places back, builds the new text, and passes it to Tr2Modif through the shared zungl.sustfr
 * fields. The window and infcomplact must already be loaded for the word at the cursor, as nothing
 * here loads them.
 */
#include "zuntrad2/weak_pronoun_forms.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "host/constants.h"
#include "host/text.h"
#include "host/zungl.h"
#include "zuncorr/letter_case.h"
#include "zuncorr/rule_words.h"
#include "zuntrad/acronyms.h"
#include "zuntrad/lookups_class.h"
#include "zuntrad2/phrase.h"

namespace zuntrad2 {
namespace {

using host::NO;
using host::SI;
using host::zungl;

// The Spanish-looking pronouns and their full and elided Catalan forms.
struct PronounForms {
  std::string_view pronoun, full, elided;
};
constexpr PronounForms kPronounForms[] = {{"me", "em", "m'"}, {"se", "es", "s'"}, {"te", "et", "t'"}};
static_assert(std::ranges::is_sorted(kPronounForms, {}, &PronounForms::pronoun));

// First letters before which the pronoun elides.
constexpr std::string_view kElidingLetters = "aáàeéèoóòiíïuúh";

const PronounForms* FindForms(std::string_view pal) {
  // The search gives the first key not below `pal` ("mi" lands on "se"), so the keys must also be
  // equal.
  const auto it = std::ranges::lower_bound(kPronounForms, pal, {}, &PronounForms::pronoun);
  return it != std::end(kPronounForms) && it->pronoun == pal ? &*it : nullptr;
}

bool IsPronoun(std::string_view pal) { return (zuntrad::TrPartVal(pal, 0).part & 255) == host::PART_PRON; }

// se stays before a verb whose dictionary form begins with s, ce or ci.
bool KeepsSe(std::string_view verb) {
  return verb.starts_with('s') || verb.starts_with("ce") || verb.starts_with("ci");
}

}  // namespace

bool Tr2ReMeTeSe() {
  const std::string verb = zungl.paldic(0);
  if (FindForms(verb) != nullptr) return SI;
  // Every later SI return leaves an empty correction of zero words; the return above leaves these
  // fields untouched.
  zungl.sustfrnumpals = 0;
  zungl.sustfrcorr.clear();
  std::string text;
  long words = 0;
  if (host::InList(zungl.paldic(-1), zuncorr::kPastAuxiliaries)) {
    if (!IsPronoun(zungl.paldic(-2)) || zuntrad::KeptLettersAt(-2)) return SI;
    const PronounForms* forms = FindForms(zungl.paldic(-2));
    if (forms == nullptr) return SI;
    text = std::string(forms->full) + " " + zungl.paltext(-1) + " " + zungl.paltext(0);
    words = 3;
  } else {
    if (!IsPronoun(zungl.paldic(-1)) || zuntrad::KeptLettersAt(-1)) return SI;
    const PronounForms* forms = FindForms(zungl.paldic(-1));
    if (forms == nullptr) return SI;
    // The test for an empty verb must come first, since front() needs a letter.
    if (!verb.empty() && kElidingLetters.find(verb.front()) != std::string_view::npos) {
      text = std::string(forms->elided) + zungl.paltext(0);
    } else {
      if (forms->pronoun == "se" && KeepsSe(verb)) return SI;
      text = std::string(forms->full) + " " + zungl.paltext(0);
    }
    // Counts the words replaced, not those written: te estimo is 2, though t'estimo is one word.
    words = 2;
  }
  zungl.sustfrfin = 0;
  zungl.sustfrnumpals = static_cast<int>(words);
  zungl.sustfrcorr = text;
  Tr2Modif(zungl.sustfrfin, zungl.sustfrnumpals, zuncorr::PonMayuscula(zungl.sustfrcorr, zungl.infcomplact.tipoletra));
  return NO;
}

}  // namespace zuntrad2
