// Catalan words written with a hyphen: compounds (nord-americà) and
// prefixed forms (ex-ministre); and combinations of keys written with plus
// signs (Ctrl+Maj).
#pragma once

namespace zuntradi {

// Translates the current word, which holds a hyphen, and writes it; a word
// that begins with its hyphen is an option of a command (-f, -name) and
// stays as written.  Otherwise:
//   1. the word in small letters without its first hyphen (exministre);
//   2. the word in small letters with its hyphens (nord-americà);
//   3. part by part, each looked up in small letters: a letter alone and
//      the name of a key (Alt) stay, a Catalan prefix is carried over (ex,
//      anti, pre ...; arxi, sino, gal·lo and post in their Spanish form)
//      and joined to what follows without hyphen, any other part is
//      translated and followed by a hyphen, the last part is translated;
//      each piece in its part's letter case.
// The translation found gets the current word's letter case.  When a part
// of step 3 has none, the user gives the whole word (proposed as written),
// once; a dismissed prompt keeps it as written.  A translation of several
// words becomes several words; the cursor stays on the last of them.
void TriGuion();

// Translates and writes the current word when it is a combination of keys:
// two keys or more, each of letters or figures, joined by plus signs
// (Ctrl+Maj: Ctrl+Mayús; esquerra+Maj: izquierda+Mayús; Ctrl+Alt+Retrocés:
// Ctrl+Alt+Retroceso).  Each key is a name of a key written with a capital
// that the doubtful words give (Maj, Alt), else its translation in its own
// letter case, else as written (Ctrl, F4, C).  Answers whether it wrote; a
// word with an empty key (C++, GTK+) is none and is left alone.
bool TranslateKeyCombination();

}  // namespace zuntradi
