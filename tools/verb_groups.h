// Verb groups: the hand-made lists that set the column `TipoVb` of the verb
// lemmas, one list per language.
//
// A list line is a verb, a group and an option, with an optional comment:
//
//   agradar      3 2   # dative: li agrada
//   adonar-se    7 2
//
// The verb is the infinitive as the dictionary stores it; a pronominal verb
// may be written with its pronoun (adonar-se, asseure's, arrepentirse), which
// names the same lemma.  Groups are 1 to 5 and 7 to 9 (there is no group 6),
// options 0 to 3; a verb names each group at most once.  Blank lines and
// lines starting with "#" are skipped.
//
// A lemma row of a set joins a target-language lemma and the source entry it
// translates.  Its `TipoVb` takes, group by group, the option its target
// verb's list names, else the option its source verb's list names; the groups
// neither names keep the row's own value.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace table_builder {

// The groups one list names for one verb: the bits of their fields, and
// their options within those bits.
struct VerbGroupFields {
  std::int64_t mask = 0;
  std::int64_t value = 0;
};

// The verbs of one language, from one or more list files.
struct VerbList {
  explicit VerbList(std::string lang = {}) : language(std::move(lang)) {}
  std::string language;            // "ca" or "es"
  std::vector<std::string> sources;  // the files read, for the report
  std::map<std::string, VerbGroupFields, std::less<>> verbs;  // lemma (code page 1252) -> fields
  std::map<std::string, std::pair<std::string, std::size_t>, std::less<>> where;  // lemma -> first file, line
};

// The lemma a list line names: the verb without a reflexive pronoun written
// after it ("adonar-se", "asseure's", "arrepentirse" -> "adonar", "asseure",
// "arrepentir").
std::string VerbLemma(std::string_view verb);

// Adds the lines of `text` (code page 1252) to `list`; `source` names the
// file in messages.  A malformed line, a group or option out of range, or a
// verb that names one group twice (in this file or an earlier one of the
// list) throws host::ValueError "source:line: why".
void ParseVerbList(std::string_view text, const std::string& source, VerbList& list);

// What applying a list found.
struct VerbListReport {
  std::string language;
  std::vector<std::string> sources;
  std::size_t named = 0;           // verbs the list names
  std::set<std::string> found;     // those matched by a verb lemma or a source verb
  std::vector<std::string> missing;  // the others, in list order (code page 1252)
  std::size_t rows = 0;            // lemma rows whose `TipoVb` the list set
  std::size_t disagreements = 0;   // rows where the other list gave a group another option
  std::vector<std::string> disagreeing;  // a few of them: "target/source"
};

// Sets `TipoVb` of the verb lemma rows (`Part` of the verb class) of
// `metabas`, a table source of record texts, from `target` (the lists of the
// lemmas' language) and `source` (that of the source entries'), either of
// which may be null.  A row's lemma is its form of inflection 0 in
// `metaflex`, its source verb the form of inflection 0 of its `IdOri` in
// `oriflex`.  Lines that change are written anew; all others, comments
// included, stay as they are.  Counts go to the reports of the two lists.
void ApplyVerbGroups(std::string& metabas, std::string_view oriflex, std::string_view metaflex,
                     const VerbList* target, const VerbList* source, VerbListReport* target_report,
                     VerbListReport* source_report, std::string_view table_name);

// A report of each list, ready to be filled by ApplyVerbGroups.
VerbListReport StartReport(const VerbList& list);
// Completes `missing` once every set has been applied.
void FinishReport(const VerbList& list, VerbListReport& report);
// The report as text lines, each starting with two blanks: verbs named,
// found, the missing ones with a few examples, rows set, disagreements.
std::string FormatVerbListReport(const VerbListReport& report);

// Word classes: a hand-made list, one per language, that refines the class
// `Part` of some lemmas beyond what the open data say.
//
//   estació      PART_SUBSPREPA   # a noun of place: a l'estació
//
// A line is a lemma (its singular form, as the dictionary stores it) and the
// name of its refined class, one of PART_SUBSPREPA, PART_SUBSPERS,
// PART_SADJPREPA, PART_SADJPERS, or its letter-case rule MAJ_MAI (a word
// never written with a capital inside a sentence: dilluns, gener); a lemma
// is named once.  A lemma row of the list's language whose class (the low 8
// bits of `Part`) is the listed class's takes the listed class; rows of
// another class keep theirs.  Every lemma row of a word with a letter-case
// rule takes the rule (`Majuscula`).
struct WordClassList {
  explicit WordClassList(std::string lang = {}) : language(std::move(lang)) {}
  std::string language;  // "ca" or "es"
  std::vector<std::string> sources;
  std::map<std::string, int, std::less<>> words;     // lemma (code page 1252) -> class
  std::map<std::string, int, std::less<>> capitals;  // lemma (code page 1252) -> MAJ_ rule
  std::map<std::string, std::pair<std::string, std::size_t>, std::less<>> where;  // lemma -> file, line
};

// Adds the lines of `text` (code page 1252) to `list`; a malformed line, a
// class not among the four nor MAJ_MAI, or a lemma named twice throws host::ValueError
// "source:line: why".
void ParseWordClassList(std::string_view text, const std::string& source, WordClassList& list);

struct WordClassReport {
  std::string language;
  std::vector<std::string> sources;
  std::size_t named = 0;
  std::set<std::string> found;       // lemmas whose rows took their class
  std::vector<std::string> missing;  // the others, in list order
  std::size_t rows = 0;              // lemma rows set
};

// Sets `Part`, or `Majuscula`, of the rows of `metabas` (a table source of
// record texts) whose lemma the list names; a row's lemma is the form of its `IdMeta` in
// `metaflex` with the lowest `Flexio`.  Lines that change are written anew.
void ApplyWordClasses(std::string& metabas, std::string_view metaflex, const WordClassList& list,
                      WordClassReport& report, std::string_view table_name);
WordClassReport StartReport(const WordClassList& list);
void FinishReport(const WordClassList& list, WordClassReport& report);
// The report as text lines, each starting with two blanks.
std::string FormatWordClassReport(const WordClassReport& report);

}  // namespace table_builder
