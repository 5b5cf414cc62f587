// Choosing one target lemma among the translations of a source entry.
#pragma once

#include <memory>

#include "zungen/rset.h"

namespace zuntrad {

// `rbas` stands on the first of the consecutive rows of one source entry
// (`IdOri`) in the target lemmas by source entry.  Walks that entry's rows
// once and returns a new record set on the row that best fits the options:
// the language level (`NivellDeLlenguatge` against `optnoptimo`) decides
// first, then the register (`Registre` against `optnformal`), then among
// rows of equal level and register the lower `IdMeta`.  Levels and registers
// are compared for equality only, through one fixed table per option value;
// a value outside the known ones, or no value, leaves its stage undecided.
// `rbas` is left past the group (on the next entry's first row, or at the
// end); on the lemma index by IdOri, on the group's last row where the set's
// list tells that the row after it is of another group.  A row lacking
// `IdOri` or `IdMeta`, and `rbas` on no row, throw host::KeyError.
std::shared_ptr<zungen::RSet> TrSelecBas(std::shared_ptr<zungen::RSet> rbas);

// The Valencian variety at the dialectal level, where the lemma choice above
// takes that variety's own words (xiquet, eixir): a rule that writes such a
// word itself writes it then, and the general one at the other levels, as
// the dictionary does (Sal de aquí. No salgas.: Ix d'aquí. No isques., and
// with --level standard Surt d'aquí. No surtis.).
bool ValencianOwnWords();

}  // namespace zuntrad
