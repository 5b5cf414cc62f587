// The weak-pronoun check of the checking walk: whether the weak pronouns
// before the current verb (me agrada, nos veiem) or attached to it (dona-me)
// are the right combination for the verb's first or last letter.
#pragma once

namespace zuncorr {

// Checks the current word, whose recognition result is `palrec` (a PALREC_
// value; only PALREC_SI counts as recognised).  Needs the window and
// infcomplact loaded (CoInfCompl) and, for a recognised word, rmetabas on its
// lemma.
//
// A recognised verb: the groups before it are tried widest first (the two
// words before, then the word before, each with the verb's elided prefix;
// then the prefix alone: m'agrada), then the group attached after it.  The
// first group the tables know decides:
// - PR_CORR: it is right;
// - PR_ERR: it is wrong (also "es" before a verb in s: es sap -> se sap); a
//   deferred warning "ús incorrecte de pronoms" is kept (PostAviso) whose
//   alternative is the right group joined to the verb, and prpos, prnpals,
//   prpron, prpronok and paldic(0) (the verb) tell the checker how to write
//   the correction (SubstituirPalabra with funcorract CORR_USO_PRON);
// - PR_NO: no group is known, or the word is no verb.
// A word before an infinitive, a gerund or a participle is no pronoun there
// (en arribar, la aturada: the pronouns go after those forms), nor are el,
// la and en before a word the lexicon gives a class other than verb (la
// obra, en espera: the apostrophe check judges the article); the group
// after the verb is still judged.  A group after a hyphen runs on past an
// apostrophe (salta-te'ls).
// With optdemostra a group with "vos" is tried as its "us" form.
//
// An unrecognised word is PR_CORR when it is a pronoun text itself (alone,
// with the word before or after, or with the next word's elided start), else
// it is tried as a verb written together with its pronouns (donarse): the
// longest verb part that verb recognition accepts as an infinitive, a
// gerund or an imperative, before a pronoun part the tables know, is
// checked as a verb with that group after it; a word that reads as a name
// (SeLeeComoNombre) is not split.  A refused
// split leaves the window, funcorract and the deferred warning as they were;
// so does every answer but PR_ERR after a taken one.
int CoPronoms(int palrec);

}  // namespace zuncorr
