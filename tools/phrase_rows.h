// Rows written by hand that each dictionary set files under its own entry
// numbers.
//
// Set-phrase rows written by hand.  A row of the set-phrase table `frfetes`
// is filed under a source entry (`IdOri`), whose number each dictionary set
// gives its own; a hand-made row names instead the source form it is filed
// under (`Clau`), and the set's builder turns that form into the entry the
// form look-up finds first (the lowest `IdOri` that has it):
//
//   {'Clau': 'base', 'FrOri': 'en base a', 'FrMeta': 'sobre la base de', 'TradCorr': LOC_CORR}
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "tools/table_builder.h"

namespace table_builder {

// Each source form of a set and the first entry that has it.
using FormEntries = std::unordered_map<std::string, long long>;

// The forms of a set's `oriflex` rows (record texts, one a line; `source`
// names them in messages): VeuOri to its lowest IdOri.  A malformed line
// throws host::ValueError "source:line: why".
FormEntries FormEntriesOf(std::string_view oriflex_rows, std::string_view source,
                          const ConstantLookup& constants = {});

struct FiledPhrases {
  std::string text;           // the rows as frfetes stores them, one a line
  std::size_t rows = 0;       // rows written
  std::size_t unfiled = 0;    // rows whose Clau is no form of the set, left out
  std::string first_unfiled;  // the first such form, for a message
  // The patterns (FrOri) of the translation rows written (LOC_TRAD): a
  // set's own row of the same pattern gives way to the hand-made one.
  std::unordered_set<std::string> patterns;
};

// The rows of `text` with each Clau turned into its form's entry; a row that
// already names its IdOri is kept as written.  A row with neither, or a
// malformed line, throws host::ValueError "source:line: why".
FiledPhrases FilePhrases(std::string_view text, std::string_view source, const FormEntries& forms,
                         const ConstantLookup& constants = {});

// The forms the rows of `text` are filed under (their Clau), which a set
// keeps as source forms.  A malformed line throws as FilePhrases does.
std::vector<std::string> PhraseKeys(std::string_view text, std::string_view source,
                                    const ConstantLookup& constants = {});

// Semantic-doublet rows written by hand.  A row of the doublet table
// `metadoblsem` is filed under a Catalan lemma (`IdMeta`), whose number
// each set gives its own; a hand-made row names instead the lemma's
// citation form and word class (`Lema`, `Part`), and the set's builder
// turns them into the lowest lemma of that class whose form of inflection
// 0, FLX_MSIN or FLX_FSIN it is:
//
//   {'Lema': 'casa', 'Part': PART_SUBS, 'IdDoblSem': 1, 'NumOrd': 1, 'Descripcio': 'edifici', 'MostrarEnCorr': True}

// Each citation form of a set's lemmas (from its `metaflex` and `metabas`
// record texts) with the lemmas that have it, as (IdMeta, Part).
using LemmaEntries = std::unordered_map<std::string, std::vector<std::pair<long long, long long>>>;
LemmaEntries LemmaEntriesOf(std::string_view metaflex_rows, std::string_view metabas_rows, std::string_view source,
                            const ConstantLookup& constants = {});

struct FiledDoublets {
  std::string text;           // the rows as metadoblsem stores them, one a line
  std::size_t rows = 0;       // rows written
  std::size_t unfiled = 0;    // rows whose lemma the set lacks, left out
  std::string first_unfiled;  // the first such lemma, for a message
};

// The rows of `text` with each Lema and Part turned into the lemma's
// IdMeta; a row that already names its IdMeta is kept as written.  A row
// with neither, two rows filed under one lemma, or a malformed line throws
// host::ValueError "source:line: why".
FiledDoublets FileDoublets(std::string_view text, std::string_view source, const LemmaEntries& lemmas,
                           const ConstantLookup& constants = {});

}  // namespace table_builder
