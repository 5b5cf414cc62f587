// Words of a Catalan text that are no Catalan words to translate, though
// they may be spelled as one: what the reader types, left as written
// (Escriviu :!dir: Escribid :!dir; premeu  u : pulsad  u ), and the names of
// variables (la variable HOME).
#pragma once

namespace zuntradi {

// Whether the current word stays as written: a command written against the
// colon or the exclamation mark that opens it (:!dir, :w), a letter set
// apart by wide gaps, the key to press (premeu  U  per a restaurar), the
// letters of a word spaced out one blank apart (t u t o r), a
// word in capitals after the word variable, the variable's name (la
// variable HOME), the conversion of a format after its percent sign
// (%u, %i), the name of a variable written against "$(" or "${" ($(unit)),
// the command after the name of a program that opens a command line (git
// notes, «git submodule update»), a capitalised name after a title (el
// senyor Puig, la Sra. Roca) or after Cala (Cala Millor), a feminine noun
// with its capital after a masculine article, the name of a club (el
// Joventut), the scheme of an address (file://),
// a word of a key, a file or a host written with points (diff.submodule)
// or the name of a function or a manual page (create(), stat(2)): see
// zuntrad/dotted_names.h.
bool StaysAsWritten();

// The word `i` places from the cursor follows command signs written against
// it, the first of them after a blank or at the start of the text: ":!del",
// not "Nota:això".
bool IsCommandAt(long i);

}  // namespace zuntradi
