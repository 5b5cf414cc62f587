// Noun-phrase agreement of the third pass: the first pass translates word by
// word with the Spanish gender and number, so once a noun phrase stands
// complete in Catalan its words are put into the gender and number of its
// noun (el casa antic -> la casa antiga).
#pragma once

namespace zuntrad2 {

// Agreement around the queued word at the cursor, recognised as Catalan,
// with rmetaflex on its form row.
// - A noun: the words before it (determiners, the last contraction,
//   participles, adjectives, copular verbs, with the conjunctions and
//   adverbs between them) and after it (adjectives, participles, a
//   quantifier before an adjective, a copular verb and its predicate) take
//   its inflection.  The walk to the left ends after a determiner unless a
//   determiner stands before it, and is not made for a noun written with an
//   elided de (d'aigua); the walk to the right takes one adjective or
//   participle only when one of the next three words will get an agreement
//   of its own.
// - An adjective: it takes the inflection of the word it belongs to, by the
//   frame of the four words before it and the one after it (la casa és
//   blanc -> blanca, les antic cases -> antigues).
// When some word changed, the run is rewritten once through Tr2Modif in the
// letter case of the run as written, every word of the new text is queued
// again and the answer is NO; otherwise nothing is written and the answer is
// SI.  The phrase-replacement registers hold the run that was built.
bool Tr3Concord();

// The word at the cursor, an adjective or a participle (which the lexicon
// does not mark for the agreement check as it does nouns), is the
// predicate of a copular verb just before it: el senyal és bo, va ser
// activat, està molt clar.
bool PredicateOfCopula();

// The word at the cursor, an adjective or a participle, follows a noun and
// the format placeholders that label it, on one line: el senyal %s definit,
// la ruta «%s» vàlida.
bool AfterLabelledNoun();

// The word at the cursor takes another word's inflection: PredicateOfCopula(),
// AfterLabelledNoun(), an adjective after i or o and another adjective, or a
// verb after a subject whose Catalan noun has another number than the
// Spanish one (les postres va arribar), or an adjective after a verb whose
// object, a relative que, it qualifies (l'aclariment que consideri
// necessari), the word at the cursor read once.
bool AgreesWithAnotherWord();

// Agreement of such a predicate with the subject noun before its verb
// (AgreePredicate), or of such a word after a labelled noun with that noun
// (AgreeWithLabelledNoun): when it changed, the word is rewritten through
// Tr2Modif and queued again as Tr3Concord does, and the answer is NO;
// otherwise SI.  Tr3Concord tries it first.
bool Tr3ConcordPredicate();

// The word at the cursor stands after a figure and is a noun written in
// small letters, the thing counted (1 senyal definit, 3 nassos trencats):
// it agrees with the words around it as any noun does, where a unit after a
// figure (25 km, 100 MB) is left alone.
bool CountedNoun();

}  // namespace zuntrad2
