// Elided and full forms of the particles that take an apostrophe in Catalan:
// the definite articles (el, la, els, les), the preposition de, the
// contractions al, del and pel, and the weak pronouns em, et and es.
#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace zuncorr {

// The particle `ppre` and the word `pal` as Catalan writes them, and whether
// the particle elides: (SI, "l'home") or (NO, "la dona").  `ppre` is the
// particle in full ("el", "la", "els", "les", "de", "al", "del", "pel") or
// the letter an elided prefix keeps ("l", "d", "m", "t", "s"), compared
// exactly; for any other text there is no particle and the answer is (NO,
// pal).  For "l" the article comes from the word's inflection `flex`.  `apla`
// and `apde` are the word's ApostrofLa and ApostrofDe lexicon flags: la
// elides by the first; el, de and the contractions by the second; the weak
// pronouns before every vowel or h.  The digits 1 and 11 and the letter
// names i and xi read as beginning with a vowel (l'11, d'xi), unless the next
// words of the window are "." and a number (el 11.000).  The word takes the
// current word's case pattern (infcomplact.tipoletra).  `palalt` is not read.
std::pair<bool, std::string> CoVerApostrofe(std::string_view ppre, std::string_view pal, int flex,
                                            bool apla, bool apde, std::string_view palalt);

// A particle may elide before `pal` by its initial, the first thing
// CoVerApostrofe asks of a word with a particle: a vowel or h, or 1, 11, i
// or xi read as beginning with a vowel (as CoVerApostrofe reads them).
bool InicialDeElision(std::string_view pal);

// `ppre` (as stored, compared exactly) is a particle CoVerApostrofe knows:
// one in full or the letter of an elided one ("l", "d", "m", "t", "s").
bool EsParticulaElidida(std::string_view ppre);

// The definite article of an inflection: "la" for FLX_FSIN, "els" for
// FLX_MPLU and FLX_MPLUALT, "les" for FLX_FPLU and FLX_FPLUALT, "el" for
// FLX_MSIN, FLX_NO and any other value.
std::string DameArticuloDet(int flex);

}  // namespace zuncorr
