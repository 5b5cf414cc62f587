// Names in running text that the translation leaves as written: runs of
// words joined by points, the key of a configuration, a file or a host
// (diff.submodule, notes.rewriteMode, ld.so, org.example.viewer), and the
// name of a function or a manual page (create(), stat(2)).
#pragma once

namespace zuntrad {

// Whether the current word belongs to a run of words joined by points, no
// blank between, one of whose source words is no word of the source
// language: a capital after a small letter (rewriteMode), or two letters or
// more, not all capitals, that the source forms hold no form of (diff, ld).
// A run of source words (arxiu.tar, archivo.tar), a piece in capitals (a
// word of the reader's: NOM.po) and, as the last piece, a short extension
// tell nothing, and a piece with an accented letter is a word of the prose
// (la sección.eh_frame_hdr): such a run is translated word by word.
bool InDottedName();

// Whether the current word names a function or a manual page before its
// argument list or its section, all written against it: an empty list or a
// section number (create(), open(2), printf(3p)).  A word with an accented
// letter is a word of the prose.
bool NamesAFunction();

}  // namespace zuntrad
