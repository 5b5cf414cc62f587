// Queries of the rules table `regles` and small linguistic helpers that the
// rules and drivers of the other deliverables call.
#pragma once

#include <optional>
#include <string_view>

#include "zungen/rset.h"

namespace zungen {

// Whether the table of `rs`, a dictionary table only read, lacks the key
// `parts` as a search of `rs` tells: the first key from it on is not it,
// letter case aside.  Answered from the table's keys, read whole the first
// time one is asked of it, for small tables that are asked of most words
// and hold few; nullopt when only a search can tell.
std::optional<bool> KeptKeysLack(const RSet& rs, KeyParts parts);
// The same for a record set just opened on `table` (the fixed key form),
// asked before one is made.
std::optional<bool> KeptKeysLack(Db* table, KeyParts parts);

// Whether the word or infinitive `pal` is marked with the rule class `Id` in
// the active direction's rules table.  The key (pal, Id) matches also in
// other letter case, when no other key sorts between the two.
bool VerReglaPalId(std::string_view pal, std::string_view Id);
// The same for the infinitive of `vb` when TrEsVb reads it as a conjugated
// verb form of the source language; false when it reads no verb.
bool VerReglaVbOriId(std::string_view vb, std::string_view Id);

// The weak reflexive pronoun of a person code ("PRI1" me, "PRI2" te, "PRI3"
// se, "PRI4" nos, "PRI5" vos, "PRI6" se): the first person digit of the code
// decides; the imperative's second person singular ("IMP2") takes "se", and
// a code without a person digit gives "se".
std::string_view VbPronFeble(std::string_view pvb);

// SI when `vbinf` is one of the Catalan infinitives whose past participle
// ends in -ert (complir: complert), else NO.
bool VbPartErt(std::string_view vbinf);

// Whether an unrecognised word is to be reported or asked about: never a
// one-character word; `optnpdes` for a word that begins with a capital (or a
// character without case), `optpades` for one that begins in lower case.
bool PalDescoDetectar(std::string_view pal);

// The display mode of the current run for the host: 0 in the second
// translation mode (CTV_ESTRAD2), 1 otherwise.
int ModoShow();

}  // namespace zungen
