// The mood of a set phrase that opens with a Catalan verb of the second
// person plural, and the person of a verb that a pronoun before it tells.
#pragma once

#include <string_view>

namespace zuntradi {

// The set phrase just written over the words from `first` (its first word's
// place in the word list) to the cursor was found for the Catalan `verb`.
// The phrase tables hold one Spanish form for each Catalan form, read in
// one of its readings: the present indicative where the form reads as the
// imperative too (feu servir: usáis), the past subjunctive of fes (fes
// servir: usara).  Where `verb` gives a command there (Feu servir la tecla:
// Usad la tecla; Fes servir la tecla: Usa la tecla), or forbids, speaks of
// a time to come before a command or follows a "que" that asks for the
// subjunctive (No feu servir: No uséis), the Spanish verb that opens the
// phrase is written in the imperative or in the present subjunctive, in its
// own letter case; the past subjunctive of fes gives the command inside
// its clause too, unless que or si asks for it (-l  fes servir el fitxer:
// usa el fichero).  The cursor ends where it stood.
void SetPhraseMood(long first, std::string_view verb);

// The Spanish verb written at `first` (its place in the word list), where
// it is the form of the Catalan person code `written_in`, is written in the
// person code `person` instead, in its own letter case (em sent bé: Me
// siente bien, PRI3, with PRI1#: Me siento bien); nothing where `person` is
// "" or the word is no such form.  The cursor ends where it stood.
void SetPhrasePerson(long first, std::string_view written_in, std::string_view person);

}  // namespace zuntradi
