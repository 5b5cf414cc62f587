// Catalan forms that the language options choose and that the generators do
// not give as such: the alternative masculine plural of the words in -sc,
// -st and -xt, and the participles of a verb's second model.
#pragma once

#include "tools/importer/lexicon.h"

namespace importer {

// A masculine noun or adjective in -sc, -st or -xt whose plural is in -os
// (bosc, boscos; text, textos) has the alternative plural in -s (boscs,
// texts) that Catalan spelling admits beside it, as FLX_MPLUALT, unless the
// entry has one already.
void AddAlternativePlural(Entry& e);

// A verb whose variant (Valencian) generator gives participles of another
// model than the standard one (complert / complit, ofert / oferit) keeps
// those as its second model, under the codes PART1$ to PART4$.  Only a
// participle that differs in the masculine singular counts (vists / vistos
// is a spelling of the plural, not a model), only on the verb's own stem
// (calfat is another verb than escalfat), and only where the standard
// participle ends in a vowel, "r" or "s" and "t" (the forms "enfollt" the
// standard generator makes of some verbs are no model).
void AddSecondParticiple(Entry& e);

// True when the verb has participles of a second model.
bool HasSecondParticiple(const Entry& e);

}  // namespace importer
