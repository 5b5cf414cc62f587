// The weak-pronoun complements a verb of a given class should have, read
// from the words around the current verb.  Each function looks at the
// current word and at most three words before it and one after it, and
// gives the run of words ending at the current word that is wrong for the
// class, with its correction; none when the words suit the class.  The
// checker reports the correction (CoReVbs..., verb_class_checks.h) and the
// second pass of translation applies it (Tr2ReVbs..., zuntrad2).  The verb
// tests analyse words afresh: a caller that tests the current verb's class
// afterwards analyses it again first.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "zuncorr/verb_class_words.h"

namespace zuncorr {

// Perception verbs (group 5, option 2) that close a clause with no object
// take hi: no veig . -> no hi veig . ; no puc veure . -> no puc veure-hi ;
// no l'he vist is left, no he vist . -> no hi he vist .  None when hi is
// already with the verb or the word before, when a weak pronoun precedes it
// (or precedes the verb that governs an infinitive), when another word
// follows, when a pronoun is attached, or when a relative or a question
// word before it is its object (el que veig, què sents?).
std::optional<verb_words::Proposal> PercepProposal();

// Verbs that take no reflexive pronoun in Catalan (group 7, option 1) lose
// the one written with them: attached (caure-se -> caure), elided (s'adorm
// -> adorm), a word of its own before the verb or its auxiliary (es va
// caure -> va caure), or with ho (s'ho ha cregut -> ho ha cregut).
std::optional<verb_words::Proposal> PronomProposal();

// Verbs always pronominal in Catalan (group 7, option 2) get the reflexive
// pronoun of their person `pvb`, or of the verb form before them: adono ->
// m'adono; va adonar -> es va adonar; adonar -> adonar-se; vull adonar ->
// vull adonar-me.  None when a pronoun is there already.  The finite-or-not
// question reads the analysis kept from the last verb test, the current
// verb's when the caller has just tested its class.
std::optional<verb_words::Proposal> DesPronomProposal(std::string_view pvb);

// Dative verbs (group 3, option 2): the se, es, s' or se' that stands with a
// third-person object pronoun becomes li: es la donava -> li la donava;
// s'ho diu -> li ho diu; donar-se-ho -> donar-li-ho; s'ho vol dir -> li ho
// vol dir.
std::optional<verb_words::Proposal> DatProposal();

// A se group that reads as reflexive or as dative (group 3, option 0): the
// words it covers and its two readings, the reflexive one first.
struct RefDatQuestion {
  std::string asked;
  long words = 0;
  std::string reflexive, dative;
};

// The word before the current one is a verb of that class itself (es la
// vol rentar, at rentar): the question is asked at that verb.
bool RefDatAtVerbBefore();
// The words ending at the cursor, one to four of them, were the last ones
// asked about (yavisto), or the answer given then.
bool RefDatAskedAlready();
// The se group at the current verb, if there is one.
std::optional<RefDatQuestion> RefDatQuestionAt();
// Records the last question and its answer in yavisto (":asked::answer:").
void RefDatRecord(std::string_view asked, std::string_view answer);

}  // namespace zuncorr
