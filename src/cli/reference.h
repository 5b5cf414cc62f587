// The reference commands of zun: `conjugate` (a verb's full conjugation) and
// `dict` (what the monolingual and bilingual dictionaries hold for a word).
// Both go through zunutil, whose result files are written into a folder of
// the user's own made for the run, read back for printing and removed.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "cli/options.h"
#include "zunutil/conjugation.h"

namespace cli {

bool IsReferenceCommand(Command command);

// Fails with a usage error when the options of conjugate and dict are given
// to another command, take a value they do not know, or the words are
// missing or too many.
void CheckReferenceOptions(const Options& o);

// The conjugation as a table: each heading on a line of its own, each tense
// as its label and its forms (8-bit texts, UTF-8 out).
std::string ConjugationTable(const zunutil::Conjugation& conjugation);
// The conjugation as one JSON document: its headings as moods, each with its
// tenses and their forms.
std::string ConjugationJson(std::string_view verb, std::string_view lang, const zunutil::Conjugation& conjugation);

// The entries of `list` (a headword list) that stand for `word`: the
// headword itself, or it followed by a blank and a homograph number,
// letter case aside.
std::vector<std::string> EntriesOf(const std::vector<std::string>& list, std::string_view word);

int Conjugate(const Options& o, std::ostream& out);
int Dict(const Options& o, std::ostream& out);

}  // namespace cli
