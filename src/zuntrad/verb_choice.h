// The frame of the verb rules that choose the Catalan verb of a Spanish one
// by the words and weak pronouns around it (acordar: recordar or acordar;
// llevar: portar, dur, emportar...).  A rule fills one or two candidate
// infinitives and the frame does the rest: the Catalan form of the pronouns
// attached to the Spanish verb, the conjugation of each candidate in the
// person of the reading, the question to the user when there are two, and
// the writing over the current word.
//
// When a verb rule runs, the words before the cursor are already Catalan and
// the current word and those after it are still Spanish.  The weak pronoun
// before the verb is therefore mostly the Catalan one the first pass wrote
// (em, es, ens), and sometimes the Spanish one left as it was (me, se, nos):
// the rules' pronoun lists hold both.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace zuntrad {

// An enclitic text cut after its first weak pronoun: "me", "te", "se" (and
// "os" when `os_too`), else "nos" or "vos"; both parts "" when it begins
// with none of them (selo -> se + lo, nosla -> nos + la, lo -> "" + "").
struct EncliticSplit {
  std::string first, rest;
};
EncliticSplit SplitEnclitic(std::string_view pro, bool os_too = false);

// `word` is one of `list` (a sorted list of whole words); "" never is.
bool InWords(std::string_view word, std::span<const std::string_view> list);

// The Spanish word `offset` places from the cursor, in small letters; ""
// when a line end stands between it and the cursor.
std::string SourceWordOnLine(long offset);

// A Catalan weak pronoun standing before a verb, or a Spanish one the first
// pass left there: em, es, la, li, ho, me, se, nos...  The preposition-like
// "en" does not count.
bool IsWeakPronounBefore(std::string_view word);

// The word is a Catalan verb form (TrVerTipoVbVal with no filter).
bool IsCatalanVerbForm(std::string_view word);

// The word just before the cursor, already Catalan, is a form of one of
// `verbs` (a sorted list of infinitives) by one of its readings (m'agrada:
// agradar; em deixen: deixar).
bool VerbBeforeIsOneOf(std::span<const std::string_view> verbs);
// The same for the word `k` places from the cursor, within the window.
bool VerbAtIsOneOf(long k, std::span<const std::string_view> verbs);

// The Catalan form of the Spanish enclitic text `pro`: `roriflex` is placed
// on the first of its source forms whose entry's first target lemma is a
// pronoun (las is the article's form first), `rmetabas` on that lemma, and
// the lemma's form in the inflection of the source form is the answer.  ""
// when the tables lack the text, no entry of it has a pronoun for its first
// target lemma or the form is "".
std::string EncliticSuffix(std::string_view pro);

// The candidate infinitive conjugated for `persona`, with the Catalan
// pronoun `suffix` (when not "") joined in its shape after the form
// (recordar + es: recordar-se).  `rmetaflex` is placed on the first form
// `infinitive` of a verb lemma and `rmetabas` on that lemma (by IdMeta).
// "" when the tables hold no such verb or its model has no form for the
// person: an empty form is never written.
std::string ConjugateCandidate(std::string_view infinitive, std::string_view persona, std::string_view suffix);

// Moves onto the word after the current one and writes `word` over it in
// that word's letter case (tener que: haver de).
void WriteNextWord(std::string_view word);

// The Spanish `word` read as an infinitive (comer), also with its pronouns
// attached (comerlo, decírtelo): its infinitive, "" for one read only with its
// pronouns; nullopt when the word is no infinitive (come, casa).
std::optional<std::string> SourceInfinitive(std::string_view word);
inline bool IsSourceInfinitive(std::string_view word) { return SourceInfinitive(word).has_value(); }

// The candidates of one call: slot 1 always, slot 2 "" for one candidate;
// each with the gloss the question to the user shows beside its form.
struct VerbChoice {
  std::array<std::string, 2> verbs;
  std::array<std::string, 2> glosses;
};

// The frame after the choice: the suffix of `pro` (none: NO, nothing
// written), the conjugation of each candidate, with two the offer of both
// forms in `ls_alt` and the question (the form built last proposed; an empty
// answer keeps it), and the writing.  NO, nothing written, when no
// candidate gives a form.  Leaves `rmetabas` on the lemma of the verb
// written, the one the user chose when asked.
bool WriteChosenVerb(const VerbChoice& choice, std::string_view persona, std::string_view pro);
// The same frame with the Catalan pronouns written after each candidate's
// form given as `suffix` ("" for none), in its shape after that form.
bool WriteChosenVerbSuffixed(const VerbChoice& choice, std::string_view persona, std::string_view suffix);

}  // namespace zuntrad
