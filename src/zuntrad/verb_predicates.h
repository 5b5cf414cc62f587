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

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/caches.h"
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

// The first verb row of model `model` among the rows of the lemma `id`, as
// the lemma table gives it (none when it has none).
std::vector<host::TargetVerbLemma> VerbLemmaOfTable(const host::Value& id, int model);

// The same as the set's builder wrote it into the file of the lemmas' verb
// rows beside the tables ("d_metabas_IdMeta+d_metabas_IdMeta.readings", of
// the layout of zuncorr/verb_readings.h: under each lemma id with a verb
// row, the model, IdOri, Part and TipoVb of each, in the table's order);
// nullopt where the file does not answer: a set without a file of this
// build of the table, a table not only read in this run, an id that is no
// number or a row it could not hold.
std::optional<std::vector<host::TargetVerbLemma>> VerbLemmaOfFile(const host::Value& id, int model);

// Writes that file for the lemma table of the direction open into
// `folder`; returns the lemmas written.
std::size_t WriteLemmaVerbs(const std::string& folder);

}  // namespace zuntrad
