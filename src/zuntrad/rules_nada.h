// First-pass word rule on Spanish nada.  Catalan parts what Spanish says with
// one word: res, nothing (no hay nada, no sé nada), and gens, not at all,
// before a word of quality or manner (no está nada mal: no està gens
// malament; no parece nada fácil: no sembla gens fàcil) and after a verb of
// liking or mattering (no me gusta nada: no m'agrada gens).
#pragma once

namespace zuntrad {

// The current word "nada": "gens", in its letter case, before bien or mal,
// before an adjective or an adverb (but más, menos and the adverbs of place
// and time, which take res: res més) after a form of estar, semblar or
// resultar (the Catalan word before), and after a verb of liking or
// mattering (agradar, importar, interessar, ...); otherwise the
// doubtful-word rule's choice (res), NO when that rule gives none.
bool TrReNada();

}  // namespace zuntrad
