// The weak-pronoun complements of a verb just translated from Spanish, set
// right by the verb's class (the groups of `TipoVb`, data/verbgroups/ca.txt),
// and three verb constructions that a word-by-word translation leaves
// (potser with a subjunctive, venir with a gerund, riure).  Each rule looks
// at the current word and at most three words before it and one after it,
// proposes one replacement of the run of words that ends at the current
// word through the phrase-replacement registers and Tr2Modif, and answers
// SI when it left the text as it was, NO when it changed it.
#pragma once

#include <string_view>

namespace zuntrad2 {

// Perception verbs (group 5, option 2) that close a clause with no object
// take hi: no veig . -> no hi veig . ; no puc veure . -> no puc veure-hi .
// Left alone when hi is already with the verb or the word before, when a
// weak pronoun precedes it (or precedes the verb that governs an
// infinitive, or the run of verbs that governs it: no l'he tornat a veure,
// no ho vull tornar a veure), when
// another word follows, or when a pronoun is attached.
bool Tr2ReVbsPercep();

// Verbs pronominal in Spanish but not in Catalan (group 7, option 1; also
// riure) lose the reflexive pronoun translation carried over: attached
// (caure-se -> caure), elided (s'adorm -> adorm), a word of its own before
// the verb or its auxiliary (es va caure -> va caure), or with ho (s'ho ha
// cregut -> ho ha cregut).
bool Tr2ReVbsPronom();

// Verbs pronominal only in Catalan (group 7, option 2) get the reflexive
// pronoun of their person `pvb`, or of the verb form before them: adono ->
// m'adono; va adonar -> es va adonar; adonar -> adonar-se; vull adonar ->
// vull adonar-me.  A verb with a pronoun already is left alone.
bool Tr2ReVbsDesPronom(std::string_view pvb);

// Dative verbs (group 3, option 2): the se, es, s' or se' that stands with
// a third-person object pronoun becomes li: es la donava -> li la donava;
// s'ho diu -> li ho diu; donar-se-ho -> donar-li-ho; s'ho vol dir -> li ho
// vol dir.  In the standard or convergent language of the central variety
// li with la, les or els takes its standard form: la hi donava, donar-les-hi,
// li'ls ha donat.
bool Tr2ReVbsDat();

// Verbs that read either way (group 3, option 0): a se group before or on
// the verb is put to the user, the reflexive reading (se) and the dative
// one (li) as the alternatives, and the answer replaces the words.  The
// words last asked about (and the answer) are not asked about again until
// another question, or a run of the rule that found nothing, or the next
// translation or check run.  An empty answer keeps the words.
bool Tr2ReVbsRefDat();

// potser one to three words before the verb, with only weak pronouns
// between: a present subjunctive or an imperative becomes the future, an
// imperfect subjunctive the conditional, in the same person (potser vingui
// -> potser vindrà; potser vingués -> potser vindria).
bool Tr2RePotser(std::string_view persvb, std::string_view inf);

// venir or vindre before a gerund: the two words become the gerund's verb
// in venir's person (ve dient -> diu).  `persvb` is not read.
bool Tr2ReVenir(std::string_view persvb, std::string_view infvb);

// riure: its reflexive pronoun goes (es riu -> riu) unless de follows (es
// riu de tot).  SI when de follows, else what Tr2ReVbsPronom answers.
bool Tr2ReRiure();

// Tr2ReRiure, leaving the kept verb analysis as it found it, as the chain
// below does.
bool Tr2ReRiureKeepingAnalysis();

// The rules above, in their order, for the recognised verb at the cursor
// (infinitive `ivb`, person code `pvb`): each verb-class rule runs when the
// verb is of its class, and the chain stops at the first rule that changes
// the text.  Each class test reads a fresh analysis of the current word;
// the verb analysis kept for later callers is left as the chain found it.
void Tr2ReVbsComplements(std::string_view pvb, std::string_view ivb);

}  // namespace zuntrad2
