// A letter named in running text (la tecla y, la lletra i, «y») is not the
// word it spells: a conjunction written as one letter stays as written in
// either direction.
#pragma once

namespace zuntrad {

// The one-letter word at the cursor names a letter: it stands between an
// opening and a closing quote («y», "i", “y”), or the word before it is a
// noun of letters or keys or a verb of pressing or typing (also with a
// colon between), of either language, as written already, and what
// follows coordinates nothing: the
// end of the text, a mark of punctuation, a preposition or an adjective of
// the source, a conjunction of one letter (la tecla y para insertar, la
// lletra i majúscula, pulsad i per, la tecla i i; but la tecla i escriviu,
// la tecla y el ratón, premeu i mantingueu).
bool EsNombreDeLetra();

// The one-letter word at the cursor naming a letter stays as written (la
// tecla y: la tecla y; la tecla i: la tecla i): SI, nothing changed.  NO
// elsewhere, so that it is translated.
bool TrReLetra();

}  // namespace zuntrad
