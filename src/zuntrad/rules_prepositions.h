// First-pass word rules on the Spanish prepositions en, entre, hacia, hasta,
// para, por, sin, sobre and tras and on the conjunction u.  Each is called
// with the cursor on its trigger word and the window loaded around it; it
// answers SI when it handled the word (the cursor left on the last word it
// handled) and NO to send the word on to dictionary translation.
#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace zuntrad {

// "en": the relative en què (en que, en + article + que), en el fet que after
// a verb that governs it, "a" before a place name, a month or an infinitive,
// en/a + article or possessive + noun as one phrase (from the convergent
// level on), "el" before a year in the central variety.
bool TrReEn();
// The two Catalan openings of "en" + "su"/"sus" + the Catalan noun `pal`,
// with the cursor on the Spanish noun (the possessive one word back, "en" two
// back): (en la seva, a la seva), (en el seu, al seu), ...  The possessive
// agrees with the noun's gender and with the number of `cas`; "seua",
// "seues" outside the central variety.  Any other `cas` gives back `frEn`
// and `frA`.
std::pair<std::string, std::string> TrReEnDameSuSus(std::string_view cas, std::string_view pal,
                                                    std::string frEn, std::string frA);

// The Spanish word `k` places ahead (1 or 2) is a place name: classed so as
// the dictionary writes it in small letters, or written with an initial
// capital and a place name so where the small letters are a common noun
// (en Valencia: valencia is the valence).
bool PlaceNameAt(long k);

// "hacia" -> "cap a" (or "cap" before a demonstrative or a place adverb),
// "hasta" -> "fins a" (or "fins"), "tras" after a noun -> "rere" or
// "darrere de"; before an article and "que" the Catalan relative
// (cap a la qual).
bool TrReHacia();
bool TrReHasta();
bool TrReTras();

// The preposition before an article and "que": entre els quals; after a
// noun: per què, sense les quals, sobre la qual.  entre before en is the
// verb entrar: entri en vigor.
bool TrReEntre();
bool TrRePor();
bool TrReSin();
// "sobre" also becomes "cap a" before an hour of the clock (sobre las cinco:
// cap a les cinc).
bool TrReSobre();

// "para": per a, per before an infinitive in the central variety, or the
// verb parar (para, atura).
bool TrRePara();
// "u" before a word beginning with the sound o -> "o".
bool TrReU();
// "desde" after a noun, before an article and "que": "des de", the article
// and "qual"/"quals" (las páginas desde las que: les pàgines des de les
// quals); NO elsewhere, for dictionary translation (des de).
bool TrReDesde();

// What the rules before a relative clause test and write, with the cursor on
// the preposition:
// - the Catalan word before it (already translated) is a noun, the
//   noun-or-adjective reading settled by its neighbours;
// - an article and "que" follow it;
// - the article and "que" become the Catalan article and "qual"/"quals",
//   each in its own letter case (las que -> les quals); the cursor ends on
//   the relative.
bool NounBefore();
bool ArticleAndQue();
void ArticleAndQual();

}  // namespace zuntrad
