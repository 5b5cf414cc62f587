// Words of a run of foreign words.  A name or title in English inside
// Spanish text (el Free Software, la Open Software Foundation) is written
// as it stands; a word of it that the Spanish dictionary has taken from
// English (software, hardware) is part of the name and is not translated.
#pragma once

#include <string_view>

namespace zuntrad {

// Whether `word` is spelled as no native Spanish word is: a letter or a
// group of letters (w, k, sh, th, oo, ee, ck, ph) or an ending (-ng, -ss)
// that Spanish spelling has only in words taken from other languages.
bool SpelledAsForeign(std::string_view word);

// Whether the current word, written with an initial capital, stands in a
// run of foreign words and stays as written: it is spelled as foreign
// (SpelledAsForeign) and a word next to it, written with an initial capital
// too, is no word the Spanish dictionary knows (El Free Software es libre:
// Software stays).  The word alone, or beside Spanish words, is
// translated (el Software de la empresa: el Programari).
bool InForeignRun();

// Whether the current word is a technical loan that Catalan software text
// writes as it stands (the checker's list: rebase, inflate, oid) and that
// the Spanish dictionary knows no form of, or only a verb's, when it comes
// to dictionary translation (after the set phrases, which know el búfer):
// the loan, kept
// as written (continuar el rebase, not el depassi; inflate devolvió, not
// infla't; oid[%d], not sentiu).  A loan the Spanish dictionary also knows as
// a noun or an adjective is translated as that word (las variables locales:
// locals; el búfer, la ref).
bool KeptTechnicalLoan();

}  // namespace zuntrad
