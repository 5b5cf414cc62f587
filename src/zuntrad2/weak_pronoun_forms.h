// The weak pronouns me, te and se before a verb in the forms Catalan writes
// there: em, et, es before a consonant, m', t', s' joined to a verb that
// begins with a vowel or h.
#pragma once

namespace zuntrad2 {

// Puts the pronoun before the word at the cursor (taken as the verb) into
// its form there, by the dictionary forms of the window:
// - after an auxiliary of the periphrastic past (vaig, va, van...) the
//   pronoun two places back always takes the full form: me va agradar -> em
//   va agradar;
// - otherwise the pronoun just before: te estimo -> t'estimo, se ha -> s'ha,
//   me dona -> em dona; "se" stays before a verb beginning with s, ce or ci
//   (se sap, se celebra).
// The pronoun must be one for the target dictionary (low byte PART_PRON),
// and no model's letters kept in capitals (el iPhone SE ha salido).
// The words are rewritten with Tr2Modif in the letter case of the word at
// the cursor, the cursor on the verb.  Nothing happens when the word at the
// cursor is itself me, te or se.  Answers NO after a rewrite, SI when the
// words stay as they were.
bool Tr2ReMeTeSe();

}  // namespace zuntrad2
