// Runs of words joined by points in running text: the key of a
// configuration, a file or a host (diff.submodule, notes.rewriteMode,
// ld.so, org.example.viewer), which the translation leaves as written.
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

}  // namespace zuntrad
