// The weak pronouns around a verb just translated: the group before it (es
// han -> s'han, me el dona -> me'l dona) or attached after it (donarli ->
// donar-li, compra-me -> compra'm) in the form the pronoun tables give for
// the verb's first or last letter.
#pragma once

namespace zuntrad2 {

// Examines the word at the cursor, whose recognition result is `palrec` (a
// PALREC_ value; only PALREC_SI counts as recognised), with the window and
// infcomplact loaded and, for a recognised word, rmetabas on its lemma.
//
// - An unrecognised word that is itself a group the tables know (alone or
//   with the word before) is PR_CORR and nothing changes.  Another one is
//   tried as a verb written together with its pronouns: the longest head of
//   at least two letters that verb recognition accepts before a tail the
//   tables know (donarli: donar + li).
// - The word counts as a verb when its lemma is one or it is a Catalan verb
//   form, and also right after a weak pronoun (unless it is me, te, se, nos
//   or vos itself).  "me", "te" or "se" before a word that is no verb and no
//   pronoun are handed to Tr2ReMeTeSe.
// - With "/" three words back (one form or another) nothing is examined.
// - Before the verb the two words before, then the word before, each with
//   the verb's elided prefix, then the prefix alone are looked up, widest
//   first; a lone me, te or se goes to Tr2ReMeTeSe (answer PR_NO).  Then the
//   group attached after the verb.  The first group the tables know
//   decides: PR_CORR when it is right; PR_ERR when it is wrong, and it is
//   rewritten at once through Tr2Modif in the letter case of what it
//   replaces (the verb keeps its text and its elided prefix).
// - With optdemostra a group with "vos" that is not right is looked up as
//   its "us" form, and a wrong enclitic "vos" without its hyphen becomes
//   "-vos".
// prpos, prpron and prnpals describe the last group examined, prpronok the
// correction written.  paldic(0) is given back as it came unless a rewrite
// reloaded the window.
int Tr2Pronoms(int palrec);

}  // namespace zuntrad2
