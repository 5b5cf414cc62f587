// The word rules of Catalan-to-Spanish translation: rules triggered by
// Catalan words, verbs and pronoun groups.  The step machine reaches those
// without arguments through its rule table (word_rules.cc), the verb rules
// come by infinitive (verb_rules.cc), and dictionary translation calls the
// others by name.
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "zuncorr/verb_analysis.h"

namespace zuntradi {

// The Spanish reading of the enclitic "-los" after the verb at the cursor:
// ("les", "") when a noun comes among the next three words, passing over
// articles, determiners, adverbs and words in -ment (menjar-los les pomes:
// comerles las manzanas), otherwise ("los", "").  A punctuation mark, the
// end of the text or any other word ends the search.  The pair it is given
// is not read; the second reading is always "", so a single form results.
std::pair<std::string, std::string> TriReLos(std::string_view palpro, std::string_view palpro2);

// The pronoun "hi" at the cursor, which Spanish does without: it is removed;
// before "ha" that word becomes "hay", in the letter case of "hi", and
// stays current (Hi ha: Hay); otherwise the cursor steps back onto the word
// before, or before the first word when "hi" began the text, so that the
// word that followed "hi" is translated next.  Always SI.
bool TriReHi();

// The possessive at the cursor (meu, meva, meua, teus, seves ...) after
// the Spanish article it agrees with (el, le or lo before meu; la before
// meva; los or les before meus; las before meves): the article is removed
// and the possessive becomes the short Spanish one (el meu llibre: mi
// libro; les seves cases: sus casas), in its letter case, or with the
// capital of an article that began the sentence; the cursor on it.  SI
// then; NO, and nothing changed, before a stop mark (, ; . : ( ) ? !), an
// adverb, a conjunction or a preposition (és el seu.: es el suyo), or
// after any other word.
bool TriReElSeuEtc();

// The relative "què" at the cursor after a preposition whose antecedent is a
// noun (the word before the preposition; the one before an adjective after
// the noun; the one before "de" and a noun): "què" becomes the Spanish
// article agreeing with the noun and "que", two words in the letter case of
// "què", the cursor on "que" (la casa en què: la casa en la que).  SI then;
// NO, and nothing changed, after any other word or antecedent (de què
// parles: de qué hablas, by the dictionary).
bool TriReQue_3();

// The periphrastic past at the cursor (vaig, vas, va, vam, vau, van and the
// longer vares, vàrem, vàreu, vàren before an infinitive): the two words
// become the Catalan simple past of the infinitive in the auxiliary's
// person, in the auxiliary's letter case, with the infinitive's attached
// pronouns behind it (Va dir-ho: Digué-ho), and the cursor stands on it.
// Always NO, so that dictionary translation translates the new word.  An
// auxiliary before any other word, or before a verb the tables cannot
// conjugate, is left as it is.
bool TriReVaigEtc();

// The simple past that TriReVaigEtc wrote last: the word's index and text
// and the auxiliary's person code.  Its Catalan form may read otherwise too
// (feu: also the present of fer; foren: also the old conditional of ser;
// anàrem: also the -ra subjunctive), so dictionary translation takes that
// person first.
struct PeriphrasticPast {
  long ipa = -1;
  std::string text;
  std::string pers;
};
extern PeriphrasticPast _TriReVaigEtc_pasado;

// The word at the cursor is the simple past TriReVaigEtc wrote: a verb form,
// whatever else its spelling reads as (viu, of veure, is also the adjective).
bool TriEsPasadoPerifrastico();

// When the word at the cursor is the simple past TriReVaigEtc wrote, moves
// the readings of its person code to the front of `vb`, the others keeping
// their order; in every case forgets that word.
void TriLecturaPerifrastica(zuncorr::VbLecturas& vb);

}  // namespace zuntradi
