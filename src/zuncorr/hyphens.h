// The check of a word written with a hyphen whose parts Catalan writes as
// one word.
#pragma once

namespace zuncorr {

// Reports, with the message "ús incorrecte del guionet" and the word joined
// as the proposal, a known word (its last part known to the dictionary)
// written with a hyphen after
// - a prefix that Catalan joins to the word: anti-inflamatori ->
//   antiinflamatori, gal·lo-romà -> gal·loromà (not before a capital or a
//   digit: anti-OTAN, sub-21; and ex- keeps its hyphen: ex-president);
// - adjectives in -ic or -ico, each joined with "o" and without its accents:
//   econòmic-social -> economicosocial, físico-químic -> fisicoquímic.
// An elided particle stays in front (l'anti-inflamatori ->
// l'antiinflamatori); the proposal takes the word's letter case.  A word
// divided at a line end is left alone: that hyphen is the line's.
// funcorract is CORR_GUION after every call.  Runs before recognition: it
// moves the shared record sets (BuscaPalVal).
bool CoGuion();

}  // namespace zuncorr
