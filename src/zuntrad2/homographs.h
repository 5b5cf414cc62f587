// Words of several lemmas: the dictionary gives such a word the class of its
// first lemma, and the verb analysis finds forms of rare verbs in common
// words (molt and molta are participles of moldre, seu a form of seure), so
// the later passes ask whether some lemma of the form has a class.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace zuntrad2 {

// Some lemma of the target form `pal` has one of the word classes `parts`
// (compared in their low 8 bits).
bool FormHeldAs(std::string_view pal, std::span<const int> parts);

// The inflections (a set of bits, 1 << Flexio) that the rows of the target
// form `pal` give it within its lemmas of the word classes `parts`: both
// genders for clau (the nail and the key) and variable (the noun and the
// adjective), one for casa; 0 when no such lemma holds the form.
unsigned InflectionsHeldAs(std::string_view pal, std::span<const int> parts);

// The form in inflection `flexio` of the first lemma of one of the classes
// `parts` that holds the target form `pal` (molt -> molta, the quantifier);
// nothing when no such lemma holds it or that one lacks the inflection.
std::optional<std::string> FormHeldAs(std::string_view pal, int flexio, std::span<const int> parts);

// The form in inflection `flexio` of the first adjective lemma that holds
// the target form `pal` (nou -> nova, whatever numeral it also spells);
// nothing when no adjective holds it or that one lacks the inflection.
std::optional<std::string> AdjectiveForm(std::string_view pal, int flexio);

// `form`, a target form the agreement wrote, with the accent the options
// ask (optacc: è; else é) where its lemma is written with either accent
// (DobleAcc, whose forms the dictionary holds with é): menjar xinès, not the
// xinés the forms of xinesa give; `form` as it is otherwise.  The letter keeps
// its case, and a prefix elided onto the word (l'anglès) is kept.
std::string AccentByTheOptions(std::string form);

// `pal` (any letter case) is a weak pronoun that is no other word and stands
// before a verb: em, et, es, ens, us, me, te, se, li, hi, ho.  The word after
// one is a verb form, whatever noun or adjective it is spelled like (es
// activa).  el, la, els, les (articles) and en (a preposition) are left out.
bool IsPronounBeforeVerb(std::string_view pal);

}  // namespace zuntrad2
