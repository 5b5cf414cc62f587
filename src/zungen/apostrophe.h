// Whether the Catalan articles and "de" take the apostrophe before a word,
// from the spelling rules.
#pragma once

#include <string_view>

namespace zungen {

// "de" (and "el") become "d'" ("l'") before a word that begins with a vowel
// or with "h" and a vowel, unless that vowel is an "i" or "u" followed by
// another vowel (a consonant sound: de iogurt, el hiatus, de uombat), or
// the word is a foreign one whose h is sounded, written with ck or w (el
// hardware, de hacker); and before an s and a consonant, which Catalan
// says with a vowel before them (l'script, d'Stuttgart, but el show).
// `word` is in code page 1252.
bool ElidesDe(std::string_view word);

// `word` (any letter case) is written with letters that no Catalan or
// Spanish word is spelled with, wherever they stand (ck, w: hardware,
// backend, workflow): a foreign word.
bool SpelledForeign(std::string_view word);

// "la" becomes "l'" where "de" does, except before an unstressed "i", "u",
// "hi" or "hu" (la idea, la universitat, la història) and a few words that
// keep the article whole (la una, la ira, la Haia, letter names).
bool ElidesLa(std::string_view word);

}  // namespace zungen
