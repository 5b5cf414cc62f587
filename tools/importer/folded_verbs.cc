#include "tools/importer/folded_verbs.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "host/constants.h"

namespace importer {
namespace {

// The entry of a form filed as a verb of its own, the verb it belongs to
// and its person.  Entries are keyed by lemma, a tab and the class group.
struct FoldedForm {
  std::string_view entry, verb, person;
};
constexpr FoldedForm kFoldedForms[] = {
    {"hay\tvb", "haber\tvb", "PRI3"},  // impersonal: hay, beside the auxiliary ha
};

// Marks a second form of a person in the verb models.
constexpr std::string_view kSecondForm = "#";

}  // namespace

std::size_t FoldVerbForms(std::vector<Entry>& entries) {
  std::size_t folded = 0;
  for (const FoldedForm& f : kFoldedForms) {
    const auto form = std::ranges::find(entries, f.entry, &Entry::key);
    const auto verb = std::ranges::find(entries, f.verb, &Entry::key);
    if (form == entries.end() || verb == entries.end() || !form->verb || !verb->verb) continue;
    if (form->paradigm.contains(std::string(host::VB_INF))) continue;
    const auto person = form->paradigm.find(std::string(f.person));
    if (person == form->paradigm.end() || person->second.empty()) continue;
    verb->paradigm[std::string(f.person) + std::string(kSecondForm)] = {person->second.front()};
    entries.erase(form);
    ++folded;
  }
  return folded;
}

}  // namespace importer
