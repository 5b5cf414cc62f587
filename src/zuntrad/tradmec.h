// Dictionary translation of one word, Spanish to Catalan.
//
// TradMecTrad turns the current word's dictionary form `paldic(0)` into
// Catalan through a fixed sequence of stages; the first stage that finds the
// word wins:
//   1. source lemma: the form is a source form with target lemmas; the lemma
//      chosen for the options (TrSelecBas) gives the target form of the same
//      inflection (TrVozFlex).  A place name follows the place-name option, a
//      proper noun stays as written unless its context asks for a
//      translation, an infinitive goes to the verb rules first;
//   2. conjugated verb: each analysis of the form (CoAnalizaVb) goes to the
//      verb rules of its infinitive, else the chosen Catalan verb is
//      conjugated in the same person code;
//   3. enclitic pronouns: mirarla is read as the verb part "mirar" and the
//      pronoun part "la", and the Catalan verb form takes the pronoun in its
//      shape after that form (mirar-la);
//   4. suffixes: casitas is translated through casa (caseta), unless the word
//      is written with an initial capital only;
//   5. the user's personal, then temporary translation table;
//   6. a Catalan proper noun of the target forms stays as written.
// A stage that finds the word lists its alternatives in `ls_alt`.  Several
// alternatives go to the user through the prompt, or, when a rule asked, to
// the rule as rows of `arralt`.  Verb rules of stages 1 to 3 write the word
// list themselves (EsRegla SI).  A later verb analysis that finds no form
// never replaces the translation an earlier one found.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "host/constants.h"
#include "host/vbfunctions.h"
#include "zungen/catalog.h"

namespace zuntrad {

struct TradMecResult {
  std::string text;         // "" when no stage found the word
  bool EsRegla = host::NO;  // SI: a verb rule has written the word itself
};

// The translation of the current word; it writes nothing itself.
// - `EsRegla` is an output only and is not read.
// - `LlDesdeRegla` true (a rule asks): no prompt; `arralt` gets one row per
//   alternative (column 0 the word, column 1 its gloss, "" when none) and
//   the text is arralt(0, 0).  Otherwise `arralt` is one empty row.
// - `esvb` true reads the word as a verb form only: the source-lemma stage is
//   skipped.
// `ls_alt` is empty at the start and at the end of every call.  A
// translation of several words queues its first word for the third pass.
// Leaves `roriflex`, `rmetabas` and `rmetaflex` on the rows of the winning
// look-up.  Omitted flags count as false.
TradMecResult TradMecTrad(bool EsRegla, std::optional<bool> LlDesdeRegla = host::VBMissingArgument,
                          std::optional<bool> esvb = host::VBMissingArgument);

// The most letters the stages of a look-up, and a fallback before them, cut
// off a word before they look up what is left: a prefix (six letters at
// most), a verb ending (at most the width of the ending index) and the weak
// pronouns or the suffix after it.
inline constexpr std::size_t kLookUpReach = 6 + static_cast<std::size_t>(zungen::kTerminWidth) + 16;
// Whether `pal` is longer than any word the active dictionary looks up
// (zungen::LongestWord) by more than kLookUpReach: no retry of it with a
// letter changed or cut can find anything, and each would cost as much as
// the word is long.
bool BeyondTheDictionary(std::string_view pal);

// Translates the current word and writes it in its letter case
// (ModiPalabra; a text of several words becomes several words).  When the
// dictionary form finds nothing it is retried, in order and while nothing is
// found:
//   - an adverb in -mente through its adjective, in the feminine singular:
//     rápidamente -> ràpidament;
//   - without a prefix (the shortest first), the Catalan prefix put back:
//     exalumno -> exalumne, posguerra -> postguerra;
//   - with an initial capital: a proper noun written in small letters;
//   - with the accent of one vowel toggled, the last vowel first;
//   - without the apostrophes around the written word, which are put back.
// A word beyond the dictionary (BeyondTheDictionary) is not retried.
// A word nothing translates is counted in `npaldesco` (unless empty or
// numeric) and, when the options ask about such words (PalDescoDetectar) and
// neither the verb nor the word recogniser takes it as Catalan, the user is
// asked for it.  `LlDesdeRegla` true writes, counts and asks nothing: the
// rule reads the alternatives in `arralt`.  A verb rule that answered SI has
// written the word itself.  `esvb` is handed to every attempt.
void TradMec(std::optional<bool> LlDesdeRegla = host::VBMissingArgument,
             std::optional<bool> esvb = host::VBMissingArgument);

}  // namespace zuntrad
