// The doubtful-word tables of the two sets (`d_padubt`, `i_padubt`):
// source forms that read as a noun or an adjective and as a verb (or as a
// proper and a common noun) and whose readings translate differently, each
// with the procedure code that chooses between the renderings, and the
// hand-made rows of data/doubtful, which replace or add rows.  The rule
// that picks each row's code is told in MAPPING.md, "Doubtful words".
#pragma once

#include <cstddef>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "tools/importer/importer.h"
#include "tools/importer/lexicon.h"
#include "tools/set_builder.h"

namespace importer {

// Per source entry of a noun made one source entry per gender, the target
// entries of each gender ('m', 'f'), the preferred first.
using GenderTranslations = std::map<std::size_t, std::map<char, std::vector<std::size_t>>>;

struct DoubtfulSources {
  const Lexicon& spanish;  // the source language's (Catalan for the i_ set)
  const Lexicon& catalan;  // the target language's (Spanish for the i_ set)
  // For each source entry, its target entries, the preferred first (as the
  // lemma rows of the set hold them).
  const std::vector<std::vector<std::size_t>>& translations;
  // Hand-made rows: record texts in code page 1252, one per line.
  std::string_view hand_made;
  // The set: 'd' (Spanish to Catalan) or 'i' (Catalan to Spanish).
  char set = 'd';
  // A simple past is rendered as the periphrastic past (Catalan targets).
  bool periphrastic_past = true;
  // The source entries that a hand-made translation translates, which the
  // translation reads before the other entries of their forms; null: none.
  const std::set<std::size_t>* hand_made_sources = nullptr;
  // The nouns whose genders translate apart (el corte: el tall; la corte:
  // la cort): a nominal reading takes its gender's first target; null: none.
  const GenderTranslations* gender_translations = nullptr;
};

// The rows of the set's padubt: the derived rows that no hand-made row replaces,
// then the hand-made rows.  The rows of each code, the hand-made rows and
// those replacing a derived row are counted in `kept`; forms left out, and
// why, in `problems`.  A malformed hand-made row throws host::ValueError.
TableRows DoubtfulRows(const DoubtfulSources& sources, Problems& kept, Problems& problems);

// The hand-made doubtful words that a manifest of the hand-made data names
// for the padubt_PaClau table of `set` ('d' or 'i'), in code page 1252; ""
// when it names none.
std::string HandMadeDoubtful(const table_builder::Manifest& manifest, char set);

}  // namespace importer
