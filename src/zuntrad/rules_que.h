// The first-pass rule for the Spanish "que" before an infinitive.
#pragma once

namespace zuntrad {

// "que" between a noun or a word of quantity (already Catalan) and a Spanish
// infinitive says what is to be done with it, which Catalan writes with
// "per": cosas que comprar -> coses per comprar, mucho que hacer -> molt per
// fer.  A comparison keeps "que" (no hay más remedio que esperar: no hi ha
// més remei que esperar), and so does any other "que": NO, nothing written.
bool TrReQueInf();

}  // namespace zuntrad
