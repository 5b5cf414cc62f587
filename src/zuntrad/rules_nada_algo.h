// First-pass word rules on Spanish nada and algo, each of which is a thing
// or a degree.  Catalan parts what Spanish says with one word: for nada,
// res, nothing (no hay nada, no sé nada), and gens, not at all, before a
// word of quality or manner (no está nada mal: no està gens malament; no
// parece nada fácil: no sembla gens fàcil) and after a verb of liking or
// mattering (no me gusta nada: no m'agrada gens); for algo, alguna cosa,
// something, and una mica, a little (es algo difícil: és una mica difícil).
#pragma once

namespace zuntrad {

// The current word "nada": "gens", in its letter case, before bien or mal,
// before an adjective or an adverb (but más, menos and the adverbs of place
// and time, which take res: res més) after a form of estar, semblar or
// resultar (the Catalan word before), and after a verb of liking or
// mattering (agradar, importar, interessar, ...); "nada más" before an
// infinitive is the moment right after it, "tot just", the cursor on just
// (se durmieron nada más llegar: es van adormir tot just arribar);
// otherwise the doubtful-word rule's choice (res), NO when that rule gives
// none.
bool TrReNada();

// The current word "algo": "una mica", in its letter case, where it is a
// degree: before "de" (algo de tiempo), before más or menos and an
// adjective, a participle or an adverb (algo más grande), and before one of
// those after a form of estar, semblar, resultar or ser (está algo cansado,
// es algo difícil); "alguna cosa" elsewhere (hay algo que, algo nuevo).
// Always SI.
bool TrReAlgo();

}  // namespace zuntrad
