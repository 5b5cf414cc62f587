// The word cursor: walks the document's word list (`lspals.colTx`, current
// word `lspals.ipa`), keeps the five-word window `zungl.paltext(-2..2)` and
// rewrites words in place.  The window is a snapshot taken by `DamePalabra`;
// edits do not keep it in step unless they say so.
#pragma once

#include <string>
#include <string_view>

namespace zungen {

// Moves the cursor by `offset` words and refills the window around it.
// Answers SI when the new index designates a word; otherwise NO and nothing
// changes (cursor and window keep their values).  DamePalabra(0) refreshes
// the window on the current word.
bool DamePalabra(long offset);

// The text of the word `i` places from the cursor, "" outside the list.
// Neither moves the cursor nor touches the window.
std::string Palabra(long i);
// The same text seen where the list holds it, for a reader that edits
// nothing while it looks: the view lasts until the word list changes.
std::string_view PalabraEnLista(long i);
// The source word (the text the word list was read from, before the
// translation) of the word `i` places from the cursor, as written; "" outside
// the list and for a word the translation put in.
std::string PalabraOri(long i);

// Edits the list at the cursor; `modo` is one of the MODO_ edit modes, any
// other value does nothing.
// - MODO_BORRAR: removes the current word.  `ipa` keeps its value, so it
//   designates the word that followed (one past the end after the last
//   word); the window is not refreshed.  `pal` is not read.
// - MODO_MODIFICAR: the current word takes the text `pal`.  Each blank starts
//   a new word: the pieces before the last are inserted in front of the
//   current word and the current record takes the last piece, keeping its
//   other fields; the cursor ends on it and the window is refreshed.  Pieces
//   are trimmed of white space and empty pieces are dropped, so no empty word
//   is ever written; a text that holds no word at all ("" or white space
//   only) leaves the current word as it was.  Without a blank the text is
//   written as given and the window keeps the old text.
// - MODO_INSERTAR: inserts `pal` unchanged (not split) as a new word after
//   the current one; cursor and window stay as they are.
// MODO_BORRAR and MODO_MODIFICAR fail with an index error when the cursor
// designates no word, before anything is changed.
void ModificaPalabra(std::string_view pal, int modo);

// Moves the cursor to the first word, from the current one on, whose text is
// exactly `optnotradfi`, and refreshes the window there.  When no such word
// follows, nothing changes.
void NoTradSaltar();

}  // namespace zungen
