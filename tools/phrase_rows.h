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
};

// The rows of `text` with each Clau turned into its form's entry; a row that
// already names its IdOri is kept as written.  A row with neither, or a
// malformed line, throws host::ValueError "source:line: why".
FiledPhrases FilePhrases(std::string_view text, std::string_view source, const FormEntries& forms,
                         const ConstantLookup& constants = {});

}  // namespace table_builder
