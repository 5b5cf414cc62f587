// Dictionary translation of one word, Catalan to Spanish.
//
// TradMecTradi turns the current word's dictionary form `paldic(0)` into
// Spanish:
//   1. a word without attached pronouns is read, in this order, as a source
//      form with target lemmas (the lemma chosen for the options by
//      TrSelecBas gives the Spanish form of the same inflection; a place name
//      follows the place-name option, a proper noun stays as written unless
//      its context asks for a translation, an infinitive goes to its verb rule
//      first); failing that (also for a form whose entry has no translation),
//      as a weak pronoun of the pronoun table (its Spanish readings are the
//      alternatives), or as a conjugated Catalan verb (each reading
//      that agrees with a reflexive pronoun before it goes to the verb rule of
//      its infinitive, else is conjugated in Spanish in the same person);
//   2. a verb with attached pronouns (donar-li, dóna-m'ho) is analysed as a
//      verb and its pronouns read in the pronoun table; each reading's
//      Spanish form takes the Spanish pronouns as one word (darle, dámelo);
//   3. failing both, the user's translation table, then the temporary one,
//      then a Spanish proper noun of the target forms, kept as written;
//   4. failing everything, a word with a hyphen or a point goes to zuntrad's
//      hyphen or point translation, which writes it itself.
// Every stage lists its alternatives in `ls_alt`.  Several go to the user
// through the prompt or, when a rule asked, to the rule as rows of
// `arralt`.  A verb rule writes the word list itself (EsRegla SI).
#pragma once

#include <optional>
#include <string>

#include "host/constants.h"
#include "host/vbfunctions.h"

namespace zuntradi {

struct TradMecTradiResult {
  std::string text;         // "" when no stage found the word
  bool EsRegla = host::NO;  // SI: a verb rule has written the word itself
  friend bool operator==(const TradMecTradiResult&, const TradMecTradiResult&) = default;
};

// The translation of the current word; writes nothing itself (but a verb
// rule, or the hyphen and point translation of stage 4, may have).
// - `EsRegla` is an output only and is not read.
// - `LlDesdeRegla` true (a rule asks): no prompt; `arralt` gets one row per
//   alternative (column 0 the word, column 1 its gloss, "" when none) and
//   the text is arralt(0, 0).  Otherwise `arralt` is one empty row.
// - `esvb` true reads the word as a verb form: the source-form stage is
//   skipped.
// With several alternatives the user chooses, the first proposed; a
// dismissed prompt keeps the word as written.  A translation of several
// words queues its first word for the third pass.  `ls_alt` is empty at the
// start and the end of every call.  Leaves `roriflex`, `rmetabas` and
// `rmetaflex` on the rows of the look-up that gave the text.  Omitted flags
// count as false.
TradMecTradiResult TradMecTradi(bool EsRegla, std::optional<bool> LlDesdeRegla = host::VBMissingArgument,
                                std::optional<bool> esvb = host::VBMissingArgument);

// Translates the current word and writes it: a one-word translation in the
// word's letter case, one of several words as it comes (it becomes several
// words).  When the dictionary form finds nothing it is retried, in order
// and while nothing is found:
//   - a spoken form of a strong pronoun as the pronoun it stands for:
//     noltros -> nosotros, vosatres -> vosotros;
//   - an adverb in -ment through its adjective, in the feminine singular:
//     ràpidament -> rápidamente;
//   - without a prefix (the shortest first), the Spanish prefix put in
//     front: exministre -> exministro, arxienemic -> archienemigo;
//   - with an initial capital: a proper noun written in small letters;
//   - with one vowel's accent added or taken off, the last letter first:
//     cafe -> café (è and ó are neither taken off nor written);
//   - without the apostrophes around the written word, which are put back.
// An elided word in front (d'aquí) is written before the translation in its
// Spanish form.  A word nothing translates stays as written, is counted in
// `npaldesco` (unless empty or numeric) and, when the options ask about
// such words (PalDescoDetectar), put to the user; a dismissed prompt keeps
// it.  `LlDesdeRegla` true writes, counts and asks nothing: the rule reads
// `arralt`.  A verb rule that answered SI, or the hyphen or point
// translation, has written the word itself.  `esvb` is handed to every
// attempt.
void TradMeci(std::optional<bool> LlDesdeRegla = host::VBMissingArgument,
              std::optional<bool> esvb = host::VBMissingArgument);

}  // namespace zuntradi
