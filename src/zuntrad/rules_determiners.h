// First-pass word rules on determiners and quantifiers: the possessives
// (su casa -> la seva casa), mucho in negative and yes-no clauses (no tengo
// muchos amigos -> no tinc gaires amics), the interrogative qué (¿qué
// hora es? -> quina hora és?) and the negative words before a verb (nunca
// viene -> mai no ve).  Each answers SI when it has handled the current word
// and NO, with nothing written, to leave it to dictionary translation.
#pragma once

#include <string_view>

namespace zuntrad {

// mi, mis, tu, tus, su, sus (`pal`, the dictionary form): the Catalan article
// and possessive in the gender of the noun after it and the number of the
// Spanish possessive; the feminine possessive by the variety (meva, meua).
// The cursor ends on the inserted possessive.  A possessive in capitals
// before "]" stays as written.
bool TrReSuSus(std::string_view pal);

// mío, tuya, nuestros and the other possessives that stand for a noun after
// their article and como or que (la comida no es como la tuya): the article
// and the possessive in the gender of the Catalan noun compared, where it is
// the other one (el menjar no és com el teu).  NO, nothing written, where
// that noun is of the same gender or none is found.
bool TrReStressedPossessive(std::string_view pal);

// A Spanish possessive of one possessor (mi, tu, su, nuestra, vuestra) at
// the cursor and casa after it, the possessor's home: Catalan writes casa and
// the possessive after it, with no article (a casa seva, de casa meva; en su
// casa de Madrid, a house described, keeps them).  SI when written, the
// cursor on the possessive; NO, nothing written, for any other words.
bool WriteHomeOfPossessor();
// The same words after the cursor: the possessive at +1, casa at +2.
bool HomeOfPossessorAfter();

// mucho, mucha, muchos, muchas, poco.  Central forms: after "sense" or in a
// clause with "si" or "no" before it or a "?" after it, gaire or gaires.
// Valencian forms: mucho before a masculine singular noun is "molt de", the
// cursor on "de".  poco is always left to the dictionary.
bool TrReMuchoPoco();

// qué: "que" in an exclamation before what it grades, an adjective, a
// participle or an adverb (¡qué bonito!, ¡qué bien!, Qué raro.),
// quin/quina/quins/quines before a noun, "què" otherwise.  Always SI.
bool TrReQue_2();

// nunca, nadie, nada, tampoco, ninguno before a verb or a pronoun: mai,
// ningú, res, tampoc, cap, and "no" after it unless "sense" or "ni" stands
// earlier in the sentence (nunca viene -> mai no ve).  The cursor ends on
// the word written last.  No translation step calls it: those words are
// translated by the dictionary.
bool TrReNuncaEtc();

}  // namespace zuntrad
