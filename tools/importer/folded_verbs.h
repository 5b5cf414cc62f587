// Verb forms that a dictionary files as verbs of their own, without an
// infinitive, although they are forms of another verb: the impersonal "hay"
// of Spanish haber (hay dos coches: hi ha dos cotxes).  Without a model of
// their own they would be lost; folded into their verb, the verb analysis
// reads them and the rules of that verb translate them.
#pragma once

#include <vector>

#include "tools/importer/lexicon.h"

namespace importer {

// Moves the form of each such entry into its verb's paradigm as the second
// form of its person (the code and "#": hay is "PRI3#" of haber) and drops
// the entry.  An entry whose verb the dictionary lacks, or that has an
// infinitive of its own, is left as it is.  Answers how many were folded.
std::size_t FoldVerbForms(std::vector<Entry>& entries);

}  // namespace importer
