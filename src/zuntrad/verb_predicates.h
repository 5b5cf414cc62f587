// Verb recognition predicates: whether a word is a conjugated verb of the
// source or the target language of the active direction, and which reading
// was taken.
//
// The reading cell of TrEsVb and TrEsVbVal holds five values, in this order:
// person code (text, "PRI3"), model number, the lemma's whole `Part`, its
// `TipoVb`, and the infinitive (text).  On entry it holds the caller's
// current values (callers start from "", 0, 0, 0, ""); on NO it holds them
// again.  A cell of another length fails with a value error before any
// look-up.
#pragma once

#include <string_view>

#include "zungen/frame.h"

namespace zuntrad {

// A form of the source language (verb-model table `tbvbmodori`); the cell
// reports the last reading the analyser lists, with `Part` and `TipoVb` of the
// first verb row of its source lemma.
bool TrEsVb(std::string_view pal, zungen::ByRef& t);

// A form of the target language (verb-model table `tbvbmodmeta`); for a word
// of the run's cache of chosen translations the chosen lemma wins, and a
// reading of another lemma is taken only while the cell's infinitive is "".
bool TrEsVbVal(std::string_view pal, zungen::ByRef& t);

// A Spanish verb form followed by an attached pronoun (cantarlo, dámelo):
// the cell holds one value, the person code of the verb part.
bool TrEsVbPron(std::string_view pal, zungen::ByRef& t);

// The word, or a beginning of it, is a form of a target-language verb.
bool TrEsVbValInf(std::string_view pal);

}  // namespace zuntrad
