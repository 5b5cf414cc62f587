#include "zuntrad/rules_verbs_querer.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "host/constants.h"
#include "host/document.h"
#include "host/text.h"
#include "host/zungl.h"
#include "zuncorr/letter_case.h"
#include "zungen/cursor.h"
#include "zuntrad/lists.h"
#include "zuntrad/rule_edits.h"
#include "zuntrad/verb_choice.h"

namespace zuntrad {

using host::NO;
using host::zungl;

namespace {

// The Spanish weak pronouns of the speaker and the listener: the person
// loved (te quiero); lo, la, le may be a thing wanted (lo quiero).
constexpr const auto& kPersonPronouns = kSpanishFirstAndSecondPersons;

// The words after the verb that end its clause or say how much one loves
// (te quiero mucho, te quiero tanto); any other word may be what is wanted
// (te quiero aquí) or an infinitive whose object the pronoun is (te quiero
// decir).
constexpr std::string_view kAfterLove[] = {"!",     ")",         ",",   ".",       ":",       ";",     "?",
                                           "aún",   "igual",     "mucho", "muchísimo", "más", "también", "tampoco",
                                           "tanto", "todavía",   "y"};
static_assert(std::ranges::is_sorted(kAfterLove));

// The words after "a" that name a person: the possessives before a noun,
// the strong pronouns and the words of everyone and no one.
constexpr std::string_view kPersonAfterA[] = {
    "alguien", "ella",    "ellas",    "ellos",    "mi",      "mis",      "mí",      "nadie",    "nosotras", "nosotros",
    "nuestra", "nuestras", "nuestro", "nuestros", "su",      "sus",      "ti",      "todas",    "todos",    "tu",
    "tus",     "usted",   "ustedes",  "vosotras", "vosotros", "vuestra", "vuestras", "vuestro", "vuestros", "él"};
static_assert(std::ranges::is_sorted(kPersonAfterA));

bool LovedPronoun(std::string_view pro) {
  if (!pro.empty()) return InWords(host::LCase(pro), kPersonPronouns);
  return InWords(SourceWordOnLine(-1), kPersonPronouns);
}

bool ClauseEndsOrHowMuch() {
  const std::string after = SourceWordOnLine(1);
  return after.empty() || InWords(after, kAfterLove);
}

// How much one loves, which may stand between the verb and its "a" (quiero
// mucho a mi madre).
constexpr std::string_view kHowMuch[] = {"mucho", "muchísimo", "más", "tanto"};
static_assert(std::ranges::is_sorted(kHowMuch));

// "a" and a person after the verb, or after how much: a word of
// kPersonAfterA, or a name with a capital initial inside its sentence.
bool PersonAfterA() {
  const long at = InWords(SourceWordOnLine(1), kHowMuch) ? 2 : 1;
  if (SourceWordOnLine(at) != "a") return false;
  const std::string person = SourceWordOnLine(at + 1);
  if (person.empty()) return false;
  if (InWords(person, kPersonAfterA)) return true;
  // todo el mundo, everybody (quiere a todo el mundo: estima tothom)
  if (person == "todo" && SourceWordOnLine(at + 2) == "el" && SourceWordOnLine(at + 3) == "mundo") return true;
  return zuncorr::VerMayuscula(zungen::PalabraOri(at + 1)) == host::TL_PRIMERAMAYUS;
}

}  // namespace

bool TrReQuerer(std::string_view persona, std::string_view pro) {
  const bool loved = (LovedPronoun(pro) && ClauseEndsOrHowMuch()) || (pro.empty() && PersonAfterA());
  if (!loved) return NO;
  return WriteChosenVerb({{"estimar", ""}, {"", ""}}, persona, pro);
}

}  // namespace zuntrad
