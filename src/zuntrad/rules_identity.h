// First-pass word rules on the order word "siguiente" and the identity word
// "mismo".
#pragma once

namespace zuntrad {

// "siguiente", "siguientes" before a noun (or a participle used as one) that
// a colon follows: the adjective moves after the noun, which Catalan puts
// first (las siguientes opciones: -> les opcions següents:).  The cursor
// ends on the noun, where the adjective stood, with the window reloaded
// there, and the answer is NO on every path so that the dictionary
// translates the word under the cursor; the moved adjective comes to the
// rule again, finds the colon after it and goes to the dictionary too.
bool TrReSiguiente();

// "mismo", "misma", "mismos", "mismas" with no noun after it, after "al",
// "del", or a preposition and an article: the contraction or the article and
// the word become a demonstrative, after "a" or "de" for a contraction (al
// mismo -> a este, con la misma -> con esta), in the letter case of the two
// words replaced; the cursor ends on the word before the new words and the
// answer is SI.  NO, nothing replaced, elsewhere.  No trigger word leads to
// it.
bool TrReMismoEtc();

}  // namespace zuntrad
