// Words written with hyphens or with points (franco-alemán, ex-ministro,
// a.b, etc.), translated whole when the dictionary knows them and else part
// by part.  Both work on the current word, with the window and infcomplact
// loaded for it, look their texts up through TradMecTrad on the tables of
// the active direction (so in both directions) and write the current word.
// When some part has no translation the user is asked for the whole word;
// an empty answer keeps the word as written.
#pragma once

#include <string_view>

namespace zuntrad {

// A word with a hyphen, tried in this order:
// 1. without its first hyphen (anti-virus -> antivirus); a word that begins
//    with its hyphen gets one in front of the translation, one that ends
//    with its only hyphen one after it;
// 2. whole, hyphens included; a translation of several words becomes several
//    words, the cursor on the last;
// 3. part by part, each part in its own letter case and followed by a
//    hyphen, but for the prefixes written straight in front of the next part
//    ("ex", "anti", "pre", "vice" ... as written; "archi", "chino", "galo",
//    "pos" as "arxi", "sino", "gal·lo", "post"): ex-ministro -> exministre,
//    franco-alemán -> franc-alemany.  The last part is always looked up.
//    Prefixes are compared as written (Anti is looked up); parts are looked
//    up in lower case, as every dictionary form is.
// The result takes the word's letter case.  A part without translation asks
// the user, with the word as written as the proposal, and the answer is
// written as it comes back.
void TrGuion();

// Whether `word` is written as a program's option is: a hyphen and one
// letter (-e, -K), a hyphen and a capital letter (-Tdvi, -Pps), or a hyphen
// and two or three small letters without accents (-le, -pie).  A hyphen
// before a longer word in small letters, or one with an accent, is no
// option (-ismo, -ción).
bool IsProgramOption(std::string_view word);

// A word with a point that is no punctuation mark: the whole word, in lower
// case, first; else each piece between runs of points, each run kept where
// it stood (a...b -> A...B), a piece without translation in its own form.
// A piece that the dictionary keeps as a proper noun stays as written.  A
// word that ends with points (an abbreviation, sra.) has no last piece
// after them.  The result takes the word's letter case; when some piece had
// no translation the user is asked, with the joined result as the proposal,
// and the answer is written as it comes back.  A word that begins with a
// point is not cut: it is looked up once more as its own last piece.
void TrPunto();

}  // namespace zuntrad
