// The hand-made words: standard words that the open dictionary of their
// language lacks (xifratge, recursió, tupla; the Spanish recursión,
// manejador), each given with a word of that dictionary that it inflects
// like (missatge, missió, taula; misión, trabajador), whose forms, class and
// verb model it takes with its own stem.  See docs/DICTIONARIES.md,
// "Hand-made words".
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/importer/lexicon.h"
#include "tools/set_builder.h"

namespace importer {

// One row: `xifratge  missatge<n>`, the new word (its lemma) and the
// analysis of the dictionary's word it inflects like: that word's lemma and
// the tags of its class (texts in code page 1252).  A third field `rd/rt`
// respells the model first: every "rd" of its lemma and forms is written
// "rt" (verter like perder: pierdo, perdemos; vierto, vertemos).
struct HandWord {
  std::string lemma;
  std::string model;  // "missatge<n>"
  std::string respelled_from, respelled_to;  // both empty: the model as it is
  friend bool operator==(const HandWord&, const HandWord&) = default;
};

// The rows of `text` (code page 1252; "#" starts a comment line, blank
// lines are skipped).  A line that is not a word and an analysis (and a
// respelling of two texts), and a word given twice, throw host::ValueError
// "name:line: why".
std::vector<HandWord> ParseHandWords(std::string_view text, std::string_view name);

// The text of the hand-made word lists of `manifest` for the language
// `language` ("ca" or "es"), in code page 1252; "" when it names none.
std::string HandMadeWords(const table_builder::Manifest& manifest, std::string_view language);

// The entry of `word` inflected as `model` inflects: each of the model's
// forms with the model's stem (what all its forms and its lemma begin with)
// replaced by the word's, which is the word less the model lemma's ending
// after that stem (missió: stem missi, ending ó; recursió: recursi, and so
// recursions as missions).  Empty when the word does not end so.
std::optional<Entry> InflectedLike(const Entry& model, std::string_view word);

// `model` with every `from` of its lemma and forms written `to`.
Entry Respelled(const Entry& model, std::string_view from, std::string_view to);

// Adds the entry of each row to `lexicon`, after its own.  A row whose model
// the lexicon lacks, whose word does not end as its model, or whose word the
// lexicon already has as an entry of that class is left out and counted in
// `problems`, but where that entry is one only the generator writes, whose
// forms the analyser does not read, its forms that the row gives alike
// become forms read as it, counted in `kept`, and such a verb of fewer
// persons than the row's, each written as the row writes it, takes the
// row's persons and model (desar, which the generator writes without its
// simple past).  A respelled verb row is the conjugation of a verb the
// dictionary has, which takes the row's persons and model in place of its
// own (verter, which the dictionary conjugates in part as a verb in -ir:
// vertimos, vertid).  A new respelled verb takes a model of its endings.
// Returns how many were added.
std::size_t AddHandWords(Lexicon& lexicon, const std::vector<HandWord>& rows, Problems& problems,
                         Problems& kept);

}  // namespace importer
