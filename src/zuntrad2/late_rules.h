// The late rules of the third pass, run on a queued word once the words
// after it are in Catalan: the weak pronoun li, the neuter lo and the forms
// of haver.  Each rewrites through Tr2Modif, in the letter case of the words
// it replaces.
#pragma once

#include <string_view>

namespace zuntrad2 {

// li before a verb that takes a person as its direct object (a verb of
// group 9 with option 1), right before it or with another verb form
// between, or attached after one: the span goes to the analysis of li,
// which may ask the user, and its answer is written (li ajuda -> l'ajuda;
// li vol ajudar -> el vol ajudar; ajuda-li -> ajuda'l).  li before two verb
// forms of which the second is of another group is left alone.  SI when no
// case held; NO when one did, whether or not a replacement followed.
bool Tr3ReLi();

// The neuter lo at the cursor: before an adjective, an adverb or a
// participle followed by que and a verb (a weak pronoun and a second verb
// may go along), the run becomes com + the verbs + de + that word (lo
// difícil que és -> com és de difícil); anywhere else lo becomes el.  Always
// rewrites; answers NO.
bool Tr3ReLo();

// The form of haver at the cursor, whose person code is `pvb`:
//   (hi) ha que fer          -> cal fer (caldre in the same person)
//   si la ha, en cas que la ha -> si n'hi ha
//   ha hagut (at hagut)      -> hi ha hagut
//   haver molta gent         -> haver-hi molta gent
//   en pot haver (at haver)  -> n'hi pot haver (hi joins the pronouns before the verb)
//   ha gent                  -> hi ha gent
// A form that already has hi with it, or stands before de or a participle,
// is left alone.  SI when nothing was replaced, NO after a replacement.
bool Tr3ReHaver(std::string_view pvb);

}  // namespace zuntrad2
