// Word rules of Catalan-to-Spanish translation that choose between the
// senses of a Catalan noun by the words around it.  When they run the words
// before the cursor are already Spanish and those after it still Catalan.
#pragma once

namespace zuntradi {

// "taula" and "taules" at the cursor are the Spanish "mesa" and "mesas",
// the piece of furniture, where the words around them tell a room or a
// meal: a word of the kind on their line (la taula del menjador, les
// cadires i la taula, una taula de fusta, seiem a taula), a place on or
// under it (damunt la taula, sota la taula; sobre la taula but before de,
// where sobre may say what a message is about), "a taula" without an
// article (seure a taula: sentarse a la mesa, the article written before
// it) or a verb that lays it (posa la taula: pon la mesa).  A word of data
// on the line keeps the table of data, "tabla", which dictionary
// translation gives (la fila de la taula; la taula de símbols).  SI when
// it wrote mesa; otherwise the doubtful words decide, as for a word
// without a rule.
bool TriReTaula();

}  // namespace zuntradi
