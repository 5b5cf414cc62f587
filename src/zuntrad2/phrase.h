// Phrase replacement during translation: the later passes rewrite a run of
// words of the word list in the letter case of the words they replace.
#pragma once

#include <optional>
#include <string_view>

#include "host/vbfunctions.h"

namespace zuntrad2 {

// Replaces the `Num` words whose last word stands `Fin` places from the
// cursor (negative: left of it) by the words of `FCorr`.
// - The registers sustfrfin, sustfrnumpals and sustfrcorr take Fin, Num and
//   FCorr as passed.
// - The letter-case pattern of `FErr` (or, when it is missing or blank, of
//   the run as it stands, its words joined by blanks) is applied to the
//   whole of FCorr: A EL -> AL, A el -> Al, a el -> al, A -> Al.
// - With at least one new word the cursor ends on the last new word, or for
//   a negative Fin back on the word that was current, and paltext, paldic
//   and infcomplact are reloaded there.  With none, the cursor stays where
//   the replacement left it and only paltext follows it.
// A run that does not lie inside the word list fails with an index error
// once the registers are written, before any word changes.
void Tr2Modif(long Fin, long Num, std::string_view FCorr,
              std::optional<std::string_view> FErr = host::VBMissingArgument);

// Whether the word `offset` places from the cursor stands between two wide
// gaps of the document (two blanks or more, a tab): a key or a command set
// apart in running text (escriba  de  para borrar), or a column of a table,
// which no elision or contraction joins to the word after it.
bool SetApart(long offset);

}  // namespace zuntrad2
