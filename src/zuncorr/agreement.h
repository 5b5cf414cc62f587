// The noun-phrase agreement check: the determiners, adjectives and
// participles around a noun, and the predicate after a copular verb, in the
// noun's gender and number (les casa -> la casa, la casa és bonic -> la casa
// és bonica).
#pragma once

#include <string>
#include <string_view>

namespace zuncorr {

// The message of a word out of agreement with the noun it goes with (or the
// verb with the subject after it), whichever check finds it.
inline constexpr std::string_view kMensajeConcordanca = "Error de concordança";

// Checks the words around the current word when it is a noun: paldic(-1..1)
// and paltext(0) as loaded, rmetaflex on the noun's form row (its Flexio is
// the noun's inflection).  `modo` is the caller's run kind: in a checking run
// (CTV_ESCORR, CTV_REVISIO) the options choose the lemma of each word, in any
// other the word keeps its own (or the one the run chose for it).
//
// From the noun it walks left over determiners, contractions (the scan ends
// at one), adjectives and participles, with the conjunctions and adverbs
// between them (only over determiners once it has taken one, or when the
// noun carries its article elided: tota l'escola), and right over adjectives, participles and quantifiers and,
// after ésser, estar, semblar, parèixer or esdevenir in the noun's person and
// number (its subject's), over the predicate; a participle after haver is
// not taken on the left (han escrit cartes).
// A form of an adjective that is also a verb form counts as the verb before
// an infinitive (la casa va caure: not vana).
// The run of words is left in the phrase-replacement registers: sustfrfin
// (the offset of its last word from the noun), sustfrnumpals (its words) and
// sustfrcorr (the run with every word in the noun's inflection); an elided
// article or de keeps its apostrophe (l'antic -> l'antiga) unless the noun
// is plural (les antigues).  When a word had to change, the warning "Error
// de concordança" is shown with the corrected run as its alternative and the
// answer is NO; otherwise SI.  funcorract is CORR_CONCORDANCIA on every call;
// a word that is no noun, or one that the rules table lists under the class
// "c1", is not checked and the registers are not written.
//
// Its corrections are written unasked while a translation is checked, so
// it takes only what surely belongs to the noun (a guess would turn right
// Catalan wrong: una cadena de format buida, perquè tens fitxers): nothing
// across a line end (a list of messages, a heading); on the left only determiners and possessives (each in
// the number of the one after it; a determiner with an elided de ends the
// phrase), and nothing written in other letter case than the noun; on the
// right nothing after a noun that follows a preposition, another noun or a
// conjunction, nothing when the words after it are joined by a conjunction,
// and no word that may be an adverb, a conjugated verb or a noun of the
// noun's gender in apposition (les paraules clau).  It does not check a
// noun in capitals, a letter standing alone, a noun right after a form of
// haver, nor a noun that is also a conjugated verb form unless a determiner
// stands before it (and, when that may be a weak pronoun, a verb after it:
// el casa és gran, not els mostra per pantalla).  A word already in the
// noun's inflection agrees whatever form the options prefer.
bool CoConcord(int modo);

// SI when one of the next three words is a form whose lemma is marked for
// the agreement check (ComprCon): it will get a check of its own.
bool CoConcordVerOtraPCC();

// Whether the first form row of `pal` has a lemma marked for the agreement
// check, as CoConcordVerOtraPCC asks of each of the next three words: the
// word that answers so ends the phrase of the noun before it, and agrees on
// its own.
bool AgreesOnItsOwn(const std::string& pal);

// True when the rules table lists `pal`, or the singular of the plural
// `pal`, under the rule class "c1", or, in the Valencian and the Balearic
// varieties, "c1r": a noun that the agreement check leaves alone.
bool CoReC1(std::string_view pal);

}  // namespace zuncorr
