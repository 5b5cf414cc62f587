// Matching the set phrases of the locution window against the words that
// begin at the cursor.
//
// Every entry of every slot's chain is tried, in slot order and within a
// chain in chain order, against the words from the current word on: as many
// words as the entry has, a punctuation mark standing as a word of its own
// among them joined to the word before without a blank and not counted.  A
// leading or trailing punctuation mark of the entry is a condition on the
// punctuation around the words.  The first entry whose words and conditions
// hold is the one taken.
#pragma once

namespace zunloc {

// Translation: replaces the words of the first matching LOC_TRAD entry by
// its translation, in the letter case of the words it replaces, queues the
// new words for the third pass and leaves the cursor on the last of them.
// SI when it replaced; NO leaves the document, the cursor and the window as
// they were.  An entry whose words would run past the end of the document,
// or whose translation is empty, does not match.
bool TrLocAnalisis();
// The same where `noun_first` tells that the word at the cursor is a noun:
// an entry of more than one word whose translation opens with a verb in a
// person that word spells as a verb does not match (la dona beure: not da de
// beber).  It is asked only where such an entry matches.
bool TrLocAnalisisOfNoun(bool (*noun_first)());

// Translation: SI when a LOC_TRAD entry of more than one word matches from the
// current word, as TrLocAnalisis would take it; it changes nothing.
bool TrLocOpensPhrase();

// Checking: reports the first matching LOC_CORR entry ("Locució incorrecta",
// or "Locució inadequada al registre" for an entry of the register the user
// writes in) with its correction as the alternative, and names the words it
// covers in the phrase-replacement registers.  SI when it reported; a
// matching entry whose correction is its own words reports nothing and ends
// the search (NO).  It changes nothing in the document.  funcorract is CORR_LOCS afterwards.
bool CoLocAnalisis();

// The Catalan word `k` places from the cursor is an adverb of degree that
// grades the verb before it: it ends its clause or line, or what is compared
// follows it (val més; val menys que el vostre), where an adjective after it
// would be the one graded (un pot més gran).
bool DegreeOfTheVerbBefore(long k);

}  // namespace zunloc
