// The checker's rules on the weak pronouns of verbs of particular classes.
// Each looks at the pronouns around the current verb (words of their own
// before it or its auxiliary, elided onto a word, or attached after a hyphen
// or an apostrophe) and, where they do not suit the verb's class, names the
// run of words to replace in the phrase-replacement registers and reports
// it with "Error de sintaxi" and the corrected words as the alternative.
// Each answers SI when it reported nothing, NO after a report.  They read
// the window and the word list and never edit them.
//
// CoRe calls the first four, chosen by the verb's class (group and option
// of TipoVb, data/verbgroups/ca.txt); the other four test no class and no
// run calls them: a caller chooses their verbs.
#pragma once

#include <string_view>

namespace zuncorr {

// Perception verbs (group 5, option 2) closing a clause with no object:
// no veig . -> no hi veig; no puc veure . -> no puc veure-hi; no he vist .
// -> no hi he vist.
bool CoReVbsPercep();

// Verbs that take no reflexive pronoun (group 7, option 1): es va morir ->
// va morir; s'ha caigut -> ha caigut; caure's -> caure.
bool CoReVbsPronom();

// Verbs always pronominal (group 7, option 2) written without their
// pronoun get the one of their person `pvb`, or of the verb form before
// them: adono -> m'adono; va queixar -> es va queixar; adonar -> adonar-se.
bool CoReVbsDesPronom(std::string_view pvb);

// Dative verbs (group 3, option 2): the se of a Spanish se lo becomes li:
// se la dono -> li la dono; s'ho dic -> li ho dic; donar-se-la ->
// donar-li-la; se la vull donar -> li la vull donar.
bool CoReVbsDat();

// A se group that reads as reflexive or as dative: both readings are offered
// ("reflexivo", "dativo"), the user is asked, and the answer replaces the
// words.  The words last asked about (yavisto) are not asked about again.
// An answer that keeps the words, or no answer, reports nothing; another
// answer is reported (shown as a warning in a check run inside translation,
// CTV_ESTRAD2) and answers NO.
bool CoReVbsRefDat();

// Movement verbs with a weak pronoun and no en: se va -> se'n va; anar-se
// -> anar-se'n; m'anava -> me n'anava; se vol anar -> se'n vol anar.
bool CoReVbsMov();

// Verbs whose complement takes de, with a weak pronoun, with no complement
// after them and no en near them: em recordo . -> me'n recordo; m'adono .
// -> me n'adono; recordar-se . -> recordar-se'n.
bool CoReVbsObjPreDe();

// Verbs whose complement takes another preposition, with no preposition
// after them and no hi near them: penso . -> hi penso; vaig pensar . -> hi
// vaig pensar; pensar-lo . -> pensar-l'hi.
bool CoReVbsObjPreNoDe();

}  // namespace zuncorr
