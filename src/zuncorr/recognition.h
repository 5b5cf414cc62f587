// Word recognition: whether the current word is a word of the active
// direction's target language, a word of the user's dictionaries or a
// source-language word, and the target-dictionary look-up it rests on.
#pragma once

#include <cstdint>
#include <string_view>

#include "zuncorr/verb_analysis.h"

namespace zuncorr {

// Recognises the current word (`paltext(0)` as written, `paldic(0)` its
// dictionary form), trying in turn the target dictionary, the "è"/"é" accent
// variant, the personal and the temporary dictionaries, the source
// dictionary (kept warning "Castellanisme", the vulgar-word mark or
// "Estrangerisme"; PALREC_SI_CASTERR; a source word that an accent mark makes
// a Catalan verb form is that form without its accent, kept as "Error de
// sintaxi" with the form: estas -> estàs), a known word behind a first element
// in "ico" and a known word behind a prefix.  A conjugated verb form is not
// recognised here (PALREC_NO): verb recognition takes it.  The verb triple
// comes back as passed unless a step sets it.  Sets funcorract to
// CORR_PAL_NO_RECONOCIDA (CORR_VB once a compound reached verb recognition).
PalRec CoPalReconocida(std::string_view ivb, std::string_view pvb, std::int64_t tvb);

// SI when `pal` is a word of the target dictionary: the run's cache of
// chosen translations, the target forms, or for a word in "-ment" the form
// without that ending (ràpidament -> ràpida).  Leaves the shared `rmetaflex`
// on the form row and `rmetabas` on its lemma row.
bool BuscaPalVal(std::string_view pal);

// Where the next part of a name that the current word may open stands: 2
// past a word that joins the parts (Antigua i Barbuda, Cap de Creus), else
// 1.
long PalabraDelNombre();

// Whether two of the parts of `pal` between its hyphens, or more, are no
// word of the language, nor a form of a Catalan verb, nor a Spanish word:
// the name of a command or an option (git-merge-index, pre-merge-commit),
// where a slip in a compound of the language (nord-amercià) leaves one
// part unknown.  Moves the shared record sets (BuscaPalVal).
bool CompuestoDeCodigo(std::string_view pal);

// Whether the current word, a source-language noun that is a conjugated
// form of a Catalan verb and nothing else, stands after a determiner, which
// makes it the noun: a Castilianism (un descuido, aquest pago: un descuit,
// aquest pagament).  Not after un or una opening the sentence as a pronoun
// before its verb and the verb's object (Un té huit anys).  Moves the shared
// record sets.
bool NombreTrasDeterminante();

// Hook consulted before a word is reported; it answers false.
bool VerSiEnDicVorn();

}  // namespace zuncorr
