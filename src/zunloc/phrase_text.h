// Phrase texts: counting and normalising the words of a phrase, splitting
// off its last word, comparing a document phrase with a stored one and
// carrying letter case over from one phrase to another.
//
// A phrase is a text whose words are separated by blanks; only the blank
// separates words (a tab or a line end inside a phrase belongs to a word),
// and a run of blanks counts as one separator.
#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace zunloc {

// (number of words, the words joined by single blanks) of `txt`, white space
// at both ends removed; (0, "") for an empty or blank text.  A tab before a
// blank stays at the end of its word; white space after a blank is dropped.
std::pair<long, std::string> TrLocAnaFrase(std::string_view txt);

// The same written over `words`, whose memory it reuses (`txt` is no view
// of it); returns the number of words.
long PhraseWordsInto(std::string_view txt, std::string& words);

// (last word, the text before it) of `txt` trimmed: the last word is what
// follows its last blank, the rest loses its trailing white space.
// ("", "") for a blank text, (txt, "") for one word.
std::pair<std::string, std::string> TrLocUltimaPal(std::string_view txt);

// The letter-case class (a TL_ value) of a phrase: that of the whole phrase,
// refined by each word after the first that has two or more characters, so
// that "LA CASA" is all capitals, "La Casa" and "LA Casa" mixed, "La casa"
// an initial capital.
int TrLocVerMayuscula(std::string_view fr);

// `fr` in the class `tl`.  TL_MAYUSMINUS writes each word with an initial
// capital (the letter after an apostrophe too: l'Hospital), leaving later
// one-letter words, "de", "del", "dels" and "los" as written; the result
// then begins with one blank.  Any other class is PonMayuscula of the whole phrase.
std::string TrLocPonMayuscula(std::string_view fr, int tl);

// `FrDes` with its n-th word in the letter-case class of the n-th word of
// `FrOr`; words past the end of `FrOr` stay as written.  An elided "l'" or
// "d'" stays in lower case unless the current word begins a sentence
// (nothing, ".", or a line end before it in the window).
std::string TrLocPonMayusculaIgual(std::string_view FrOr, std::string_view FrDes);

// True when the document phrase `frdoc` reads as the stored phrase `frbd`
// (trimmed): ignoring letter case when the stored phrase is all lower case,
// exactly otherwise.  Two empty texts are not a match.
bool TrLocCompara(std::string_view frdoc, std::string_view frbd);

}  // namespace zunloc
