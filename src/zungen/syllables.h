// Where Catalan lets a word be divided at a line end, by its spelling.
//
// A division falls between syllables, at a consonant: a single consonant
// between vowels goes with the vowel after it (ca-sa); of two, one goes each
// way (cas-ta, ter-ra, pas-sar, cot-xe, col·-lec-ció), unless they begin a
// syllable together: a consonant and l or r (co-bra, a-plicar, qua-tre) and
// the digraphs ny, ll, gu, qu (ca-nya, ca-llar, ai-gua, es-quer-ra); of more,
// the last one or such a pair goes with the vowel (cons-truir, ins-tint).
// Vowels are never divided, in a diphthong or not (tea-tre, pe-río-de, noi),
// an i or u between two vowels counts as a consonant (jo-ia, cre-uen), and the
// u of gu, qu, gü, qü before a vowel belongs to the consonant (guer-ra,
// qües-tió).  No division leaves a single letter on either line (amic, ahir:
// none).  Only words of letters (and the middle dot of l·l) are divided.
//
// Places are counted in letters from the start of the word; the middle dot
// does not count, so that col·lecció divided as col-lecció (the dot dropped,
// as the line-end hyphen takes its place) or as col·-lecció is the division
// after the third letter.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zungen {

// The places where `word` (8-bit text, any letter case) may be divided, in
// ascending order; none for a word that cannot be divided or holds anything
// but letters and middle dots.
std::vector<int> SyllableBreaks(std::string_view word);

// `word` is made of letters and the middle dots of l·l only: the words that
// are divided by their syllables.
bool IsPlainWord(std::string_view word);

// The letters of `text`, middle dots and hyphens aside: the count by which
// the places above are given.
int LetterCount(std::string_view text);

// `word` with "-" at each of its places (ca-sa-ment, col·-lec-ció); the word
// itself when it has none.
std::string MarkSyllableBreaks(std::string_view word);

// `word` divided at the place `at` as it is written at a line end (casa-ment,
// col-lecció: a middle dot before the place goes); `word` itself when `at`
// is 0.  Hyphens already in `word` are dropped first.
std::string DivideAt(std::string_view word, int at);

// The places of a marked form (ca-sa-ment gives 2 and 4).
std::vector<int> MarkedBreaks(std::string_view marked);

}  // namespace zungen
