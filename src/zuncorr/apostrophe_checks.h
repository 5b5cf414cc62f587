// Checks of the apostrophe: a full particle before a word that takes the
// elided form (de home, la escola), or an elided particle before a word that
// does not take it (l'casa).  Each sets funcorract to CORR_APOSTROFE whether
// or not it reports, reports at most one finding with the message
// "ús incorrecte de l'apòstrof", and answers NO after reporting, SI
// otherwise.  Applying the choice (SubstituirPalabra) joins the previous and
// the current word when the proposal holds an apostrophe.
#pragma once

#include <string_view>

namespace zuncorr {

inline constexpr std::string_view kMensajeApostrofe = "ús incorrecte de l'apòstrof";

// A word the lexicon's forms know, by its own apostrophe flags (ApostrofLa,
// ApostrofDe of rmetabas, the inflection of rmetaflex, as recognition left
// them): without an elided prefix the previous word as particle (de home ->
// d'home, on both words), with one the prefix (l'casa -> la casa, on the
// current word).  Weak-pronoun forms and the prefixes m, t and s pass, and so
// does a prefix that stands for no particle of its own (the pronoun n':
// n'està); a word the forms do not know is checked as CoApostrofePalNorec
// does.
bool CoApostrofe();

// Any word, by the first letter of its dictionary form: el, de, me, te, se,
// al and del before a vowel or h, la before a vowel or h but plain i and u
// (la universitat), give the elided proposal on the two words, unless
// Catalan spelling keeps the particle whole before the word all the same (an
// i or u read as a consonant: el iogurt, de hiena; la before an unstressed
// hi or hu: la història).  A word that already carries an elided prefix
// passes, and so do a technical loan, elided or not as it is read (el
// hash, l'uid), and a name of code (de hEvent, de handle_position).
bool CoApostrofePalNorec();

// An elided suffix (dóna'm) on a word that is neither a verb nor a pronoun by
// the current rmetabas row, reported on the word with the word itself as
// proposal.  The arguments are not read.
bool CoApostrofeInadmisible(std::string_view inf, int pronrec);

// A particle whose apostrophe a blank parts from the word it is elided onto
// (l' Anna, d' aigua, m' agrada; also l 'Anna), a word of two letters or
// more that begins with a vowel or h, on the same line: the two
// written together (l'Anna), reported from the particle on.  A letter after
// an opening quote mark (`N' ha, 'x' i 'y') or in a piece of code (%s) is
// no particle.
bool CoApostrofeSeparado();

}  // namespace zuncorr
