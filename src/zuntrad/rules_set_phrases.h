// First-pass word rules that rebuild a Spanish set phrase as its Catalan
// counterpart instead of translating its words one by one.
#pragma once

namespace zuntrad {

// puede que and, within the three words after que, a verb in the present
// subjunctive or the imperative: "potser" and that verb in the future, que
// dropped, the words between translated where they stand (puede que venga:
// potser vindrà).  The cursor ends on the verb.  NO without such a verb.
bool TrRePuede();

// recién and a verb form: "acabat" (agreeing with a participle), "de" and
// the Spanish infinitive, which the run translates next (recién llegadas:
// acabades d'arribar).  The cursor ends on "de".  NO before any other word.
bool TrReRecien();

// ex before a noun or an adjective: one word, ex joined to the translation
// of that word (ex presidente: expresident), in the place of ex.  NO before
// any other word.
bool TrReEx();

// The compound contencioso-administrativo (-administrativa), written as one
// word: the two adjectives "contenciós" and "administratiu" agreeing with
// the Catalan noun before it (la jurisdicció contenciosa administrativa),
// "de el" between the noun and the compound dropped.  The cursor ends on the
// second adjective.  NO after a word that is no noun, and for the plural.
bool TrReContenciosoAdministrativo();

}  // namespace zuntrad
