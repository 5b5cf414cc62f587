// Set phrases from the multi-word entries of the bilingual dictionaries: the
// rows of the set-phrase table `frfetes` of one direction.
//
// A multi-word entry of the source analyser ("a pie de página<adv>", a verb
// with a fixed part "echar<vblex>...# de menos") that the bilingual
// dictionary translates gives one row per form the analyser lists: the form
// as the pattern (FrOri), the target generator's form of its translation as
// the target words (FrMeta), LOC_TRAD, filed under the source entry of its
// rarest word.  A form joined with the article (por medio del: "por medio
// de<pr>+el<det>...") is, where the target is Catalan, the phrase's
// translation followed by the article's as a word of its own (per mitjà de
// el), which the translation contracts and elides as the noun after it asks.
// Hand-made rows (tools/phrase_rows.h) come first in each set.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "tools/importer/att.h"
#include "tools/importer/importer.h"
#include "tools/importer/lexicon.h"
#include "tools/set_builder.h"

namespace importer {

// The dumps and rows one direction's set phrases are made from.
struct PhraseSources {
  char set = 'd';                        // 'd' or 'i'
  const AttFile* analyser = nullptr;     // source forms -> analyses
  const AttFile* bilingual = nullptr;    // source analyses -> target analyses
  const AttFile* reverse = nullptr;      // target analyses -> source analyses
  const AttFile* generator = nullptr;    // target analyses -> target forms
  bool target_catalan = true;            // a Catalan simple past is written periphrastic
  std::string_view oriflex;              // the direction's oriflex rows (record texts)
  std::string_view hand;                 // hand-made rows of this set, code page 1252
};

// The `frfetes` rows of one direction ("d_frfetes"); what was kept and left
// out goes into `kept` and `problems`.
TableRows PhraseRows(const PhraseSources& sources, Problems& kept, Problems& problems);

// Reads the hand-made set phrases that a manifest of the hand-made data
// names for the d_ and i_ sets (data/manifest.txt) into `dumps`.
void ReadHandPhrases(const table_builder::Manifest& manifest, DumpTexts& dumps);

}  // namespace importer
