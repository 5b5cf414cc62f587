// The hand-made translations: pairs of a source lemma and a target lemma
// that the open bilingual dictionaries lack or rank lower than the running
// text of manuals and programs needs (comando, in software: ordre, not
// comando; modo, the state a program is in: mode, not manera).  Each row
// comes first among its word's translations; the dictionary's pairs stay
// after it as alternatives.  See docs/DICTIONARIES.md, "Hand-made
// translations".
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/set_builder.h"

namespace importer {

// One row: `comando<n><m>  ordre<n><f>`, the source lemma and the tags the
// analysis begins with, then the target lemma and the tags that replace
// them, as a bilingual dictionary pairs them (texts in code page 1252).
struct HandTranslation {
  std::string source_lemma, source_tags;
  std::string target_lemma, target_tags;
  friend bool operator==(const HandTranslation&, const HandTranslation&) = default;
};

// The lines of a hand-made list (code page 1252; "#" starts a comment line,
// blank lines are skipped): fn(fields, fail) for each with its fields, split
// at blanks and tabs; fail(why) throws host::ValueError "name:line: why".
using ListLineFail = std::function<void(const std::string&)>;
using ListLineFn = std::function<void(const std::vector<std::string_view>&, const ListLineFail&)>;
void ForEachListLine(std::string_view text, std::string_view name, const ListLineFn& fn);

// The text of the lists among `lists` of the language or direction
// `language`, in code page 1252, each ending in a line end; "" when none.
std::string HandMadeListText(const std::vector<table_builder::VerbListRow>& lists, std::string_view language);

// The rows of `text` (code page 1252; "#" starts a comment line, blank
// lines are skipped).  A line that is not two analyses, each a lemma and
// one tag or more, and a source analysis given twice throw host::ValueError
// "name:line: why".
std::vector<HandTranslation> ParseHandTranslations(std::string_view text, std::string_view name);

// The text of the hand-made translation lists of `manifest` for the
// direction `direction` ("es-ca" or "ca-es"), in code page 1252; "" when
// it names none.
std::string HandMadeTranslations(const table_builder::Manifest& manifest, std::string_view direction);

}  // namespace importer
