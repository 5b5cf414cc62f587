// Place names with two Catalan forms: the historical Catalan name and the
// official one, which Catalan also writes as the Spanish do.
#pragma once

#include <cstddef>
#include <vector>

#include "tools/importer/lexicon.h"

namespace importer {

// A target lemma of a source entry and the class it is stored with.
struct TargetLemma {
  std::size_t index;  // in the target lexicon's entries
  int part;
};

// The target lemmas of the source entry `source`, the preferred first, given
// its translations `targets` (indices into `target`'s entries).  A Spanish
// place name whose Catalan name differs (Alicante: Alacant) and that the
// Catalan dictionary also holds as a place name of its own spelling
// (Alicante) gets both: the Catalan name as the historical form
// (PART_TOPHIST), the name as the Spanish write it as the official form
// (PART_TOPOFI), after the other targets unless it is one of them already;
// --place-names chooses between them.  A name the Catalan dictionary lacks
// as a place (Lérida: Lleida only; Lérida is a Catalan surname), one whose
// other Catalan names are that name with its article (Brasil: Brasil and
// el Brasil, one name) and any other entry keep their targets with their
// own classes.
std::vector<TargetLemma> PlaceNameTargets(const Entry& source, const std::vector<std::size_t>& targets,
                                          const Lexicon& target);

}  // namespace importer
