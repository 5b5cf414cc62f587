// Whether the rest of a Spanish sentence sets it in the past, for a verb
// form that reads as a present and as a simple past alike (llegamos,
// salimos).
#pragma once

namespace zuntrad {

// The words after the cursor up to the end of its sentence (still Spanish)
// hold a word of past time (ayer, anoche, anteayer) or a verb form that only
// reads as a simple past or an imperfect of a dictionary verb (comimos,
// estaba): cuando llegamos a casa, comimos is quan vam arribar a casa, vam
// menjar.
bool PastAhead();

}  // namespace zuntrad
