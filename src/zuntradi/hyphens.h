// Catalan words written with a hyphen: compounds (nord-americà) and
// prefixed forms (ex-ministre).
#pragma once

namespace zuntradi {

// Translates the current word, which holds a hyphen, and writes it; a word
// that begins with its hyphen is an option of a command (-f, -name) and
// stays as written.  Otherwise:
//   1. the word in small letters without its first hyphen (exministre);
//   2. the word in small letters with its hyphens (nord-americà);
//   3. part by part as written: a Catalan prefix is carried over (ex, anti,
//      pre ...; arxi, sino, gal·lo and post in their Spanish form) and joined
//      to what follows without hyphen, any other part is translated and
//      followed by a hyphen, the last part is translated; each piece in its
//      part's letter case.
// The translation found gets the current word's letter case.  When a part
// of step 3 has none, the user gives the whole word (proposed as written),
// once; a dismissed prompt keeps it as written.  A translation of several
// words becomes several words; the cursor stays on the last of them.
void TriGuion();

}  // namespace zuntradi
