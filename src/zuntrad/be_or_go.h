// The forms that ser and ir share (fue, fueron, fuera, fuese), read by the
// words after them.
#pragma once

#include "zuncorr/verb_analysis.h"

namespace zuntrad {

// When the readings `vb` of a Spanish verb form hold both ser and ir, and
// the next word (still Spanish) is a participle, an adjective, an article or
// determiner, an adverb of degree, or algo, nada, ser's readings are moved
// before the others, each group in its order: fue creado, fue un error, fue
// muy útil, no fue nada grave are va ser creat, va ser un error, va ser molt
// útil, no va ser res greu; fue a casa stays va anar a casa.
void BeBeforeGo(zuncorr::VbLecturas& vb);

}  // namespace zuntrad
