// The forms that ser and ir share (fue, fueron, fuera, fuese), read by the
// words after them.
#pragma once

#include "zuncorr/verb_analysis.h"

namespace zuntrad {

// When the readings `vb` of a Spanish verb form hold both ser and ir, and
// the next word (still Spanish) is a participle, an adjective, an article or
// determiner, or an adverb of degree, ser's readings are moved before the
// others, each group in its order: fue creado, fue un error, fue muy útil
// are va ser creat, va ser un error, va ser molt útil; fue a casa stays va
// anar a casa.
void BeBeforeGo(zuncorr::VbLecturas& vb);

}  // namespace zuntrad
