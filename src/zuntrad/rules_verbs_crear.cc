#include "zuntrad/rules_verbs_crear.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "host/constants.h"
#include "host/document.h"
#include "host/text.h"
#include "host/vbfunctions.h"
#include "host/zungl.h"
#include "zungen/cursor.h"
#include "zuntrad/lists.h"
#include "zuntrad/rule_edits.h"
#include "zuntrad/verb_choice.h"

namespace zuntrad {

using host::NO;
using host::zungl;

namespace {

// The forms of crear that spell the present subjunctive of creer, with the
// person code of that reading, and whether it is of the second person,
// which crear's indicative seldom is in running text (tú creas).
struct SharedForm {
  std::string_view form, person;
  bool second = false;
};
constexpr SharedForm kSharedForms[] = {
    {"crea", "PRS3"}, {"creamos", "PRS4"}, {"crean", "PRS6"}, {"creas", "PRS2", true}, {"creáis", "PRS5", true},
};
static_assert(std::ranges::is_sorted(kSharedForms, {}, &SharedForm::form));

// The Spanish weak pronouns of an object; se is left out (se crea: es crea,
// it is made).
constexpr std::string_view kObjectPronouns[] = {"la", "las", "le", "les", "lo", "los", "me", "nos", "os", "te"};
static_assert(std::ranges::is_sorted(kObjectPronouns));

// Nothing but a mark that closes a clause stands after the verb on its line:
// crear takes an object, creer need not.
bool ClauseEndsAfter() { return host::LineEndAfter(0) || InWords(zungen::Palabra(1), kClauseEnds); }

// The weak pronouns before the verb, one or two (no me lo creas), are of an
// object and, with `second` false, "no" stands before them.
bool ObjectPronounsBefore(bool second) {
  long at = -1;
  if (!InWords(SourceWordOnLine(at), kObjectPronouns)) return false;
  if (InWords(SourceWordOnLine(at - 1), kObjectPronouns)) --at;
  return second || SourceWordOnLine(at - 1) == "no";
}

}  // namespace

bool TrReCrear(std::string_view /*persona*/, std::string_view pro) {
  if (!pro.empty()) return NO;
  const std::string form = host::LCase(zungl.paltext(0));
  const auto shared = std::ranges::lower_bound(kSharedForms, form, {}, &SharedForm::form);
  if (shared == std::end(kSharedForms) || shared->form != form) return NO;
  const bool before_que = !host::LineEndAfter(0) && host::EqualIgnoringCase(zungen::PalabraOri(1), "que");
  if (!before_que && !(ClauseEndsAfter() && ObjectPronounsBefore(shared->second))) return NO;
  return WriteChosenVerb({{"creure", ""}, {"", ""}}, shared->person, pro);
}

}  // namespace zuntrad
