// The alternatives of a translation in the list `ls_alt`: the semantic
// doublets of its target lemma, each in the form of the current word, or the
// word itself glossed with the name of its tense.
//
// An entry is the number label of NumEnLista ("1." to "9.", none from the
// tenth entry on), the word and, when there is one, " [" gloss "]":
// "2.automòbils [formal]", "1.Venc [presente de indicativo de 'vendre']".
#pragma once

#include <optional>
#include <utility>
#include <string>
#include <string_view>
#include <vector>

#include "host/value.h"
#include "host/vbfunctions.h"
#include "zungen/rset.h"

namespace zuntrad {

// Appends to `lbx` (every caller passes ls_alt) the alternatives of the
// target form `pal` of the lemma on which `rmetabas` stands:
// - a lemma of a semantic-doublet group lists every member of the group in
//   NumOrd order, glossed with its description: a verb member conjugated for
//   `persvb` (missing or "" stands for VB_INF) with the options' variants and
//   the weak pronouns written with `pal` (mirar-la, m'acaba), each in the
//   shape it takes next to the member's form, any other member in
//   the inflection of the `rmetaflex` row (else the other gender, else its
//   base form), in the current word's letter case; `pal` itself is not added;
// - any other lemma lists `pal` in the current word's letter case, glossed
//   with the tense of `persvb` and the infinitive `inf` when `inf` is given.
// A word already in the list is not added again.  Sets npretro for the host:
// 4 when a listed member asks for agreement (ComprCon), 2 when the members
// differ in their elision flags, 1 for a verb, else 0.  Leaves rmetadoblsem
// on the group (or on no group's row where the lemma is in none); rmetabas
// and rmetaflex stay.
void TradMecDsVer(std::string_view pal, std::vector<std::string>& lbx,
                  std::optional<std::string_view> persvb = host::VBMissingArgument,
                  std::optional<std::string_view> inf = host::VBMissingArgument);

// An entry of `ls_alt` as (word, gloss): its number label and gloss taken
// off the word, "" for an entry without a gloss.
std::pair<std::string, std::string> AlternativeEntry(std::string_view entry);

// A fresh `arralt` of `rows` rows of (word, gloss), every cell "".
host::BoundedArray<std::string> EmptyArralt(long rows);

// What a rule that asked for a translation reads: `arralt` made of the
// entries of `ls_alt` when there are several (or when `text` is blank and
// there is one), else row 0 is (`text`, ""); answers arralt(0, 0).
std::string AlternativesToArralt(std::string_view text);

// Appends "label" + `pal` (+ " [" + `acla` + "]" when the gloss is not
// blank) to `lbx`, both trimmed, unless an entry of `lbx` already holds the
// word `pal` (compared exactly) or the word is blank.
void TradMecDsAnadir(std::string_view pal, std::string_view acla, std::vector<std::string>& lbx);

// The flags from which npretro is made, each only ever turned on.
struct RetroFlags {
  bool ApoSi = false;    // a member that elides its article or "de" (l'auto)
  bool ApoNo = false;    // a member that does not (el cotxe)
  bool Concord = false;  // a member whose noun phrase asks for agreement
  friend bool operator==(const RetroFlags&, const RetroFlags&) = default;
};
// The flags updated from the target lemma `IdMeta` (ApostrofLa, ApostrofDe,
// ComprCon); unchanged when the lemma is not found.
RetroFlags TradMecDsVerCorrEnRevi(const host::Value& IdMeta, bool ApoSi, bool ApoNo, bool Concord);

// The gloss of a verb alternative: the name of the tense that the person
// code `pers` begins with, " de '", the infinitive `inf` and "'"
// ("presente de indicativo de 'vendre'").  Names are Spanish when
// translating Spanish to Catalan, Catalan otherwise; a code without a name
// is its own name.  "" when `inf` is missing or "".
std::string TradMecDsAclaVb(std::optional<std::string_view> inf = host::VBMissingArgument,
                            std::string_view pers = "");

// The target form `pal` of the lemma on the row of `rbas`, with the accent
// that optacc asks for when the lemma is written either way (DobleAcc):
// its first "é" becomes "è" when optacc is set, else its first "è" (when it
// has no "é") becomes "é".  A conjugated verb form changes only when its
// person code is the infinitive's or a "%" variant's.  The new letter keeps
// the case of the one it replaces (Època).
std::string TradMecDsDobleAcc(std::string_view pal, const zungen::RSet& rbas, std::string_view pers);

}  // namespace zuntrad
