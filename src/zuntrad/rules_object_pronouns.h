// First-pass word rules on the Spanish object pronouns lo and le and on the
// pronoun group se lo.
#pragma once

#include <string_view>

namespace zuntrad {

// "lo" and a word whose dictionary form ends in "lo" (a verb with "lo"
// attached): the neuter lo cual / lo que (la qual cosa), lo + adjective +
// que (com és de difícil), lo + participle (el que disposa, allò que s'ha),
// and the object pronoun (el, ho, or the user's choice of both) before the
// verb or attached to it (fer-ho).  After "se" the group goes to TrReSelo1.
// A word that only ends in "lo" and is itself a Spanish word form answers NO
// at once.
bool TrReLo();

// "la", "las" or "los" before a Spanish word that is only a verb form, the
// nearest noun before them in the sentence being of their gender and
// number in the Spanish and of the other gender in the Catalan: the pronoun
// takes the Catalan noun's gender (las sábanas ... las encontré: els
// llençols ... els vaig trobar).  NO, with nothing changed, elsewhere.
bool TrReLaLasLos();

// The Catalan pronoun of the other gender for the Spanish pronoun `spanish`
// (la, las, los) at the cursor, or written onto the verb there, when the
// nearest noun before it in the sentence is of its gender and number in
// the Spanish and of the other gender in the Catalan (los datos ...
// serializarlos: les dades ... serialitzar-les); "" elsewhere.
std::string_view TurnedObjectPronoun(std::string_view spanish);

// "todo" stands right after the verb `verb` places after the cursor, or
// after the participle of a compound tense, on the same line, and no
// determiner makes it one with a noun after it: an object pronoun before the
// verb is the neuter that todo restates (lo sabe todo: ho sap tot; se lo
// llevó todo: s'ho va emportar tot; not lo vio todo el día).
bool TodoAfterVerbAt(long verb);

// "se" + "lo" (the cursor on "lo") + verb -> one Catalan pronoun group and
// the verb: se'l, s'ho, li'l or l'hi, li ho, by the verb's groups 3 (se
// reflexive or dative) and 2 (lo masculine or neuter); the user chooses
// where they leave it open or the verb has several translations.  NO, with
// nothing changed, when no verb follows or the user gives no answer.
bool TrReSelo1();

// The place of the Spanish infinitive after the cursor whose weak pronouns
// stand before the verb that carries them (lo tengo que comprar, se lo voy
// a decir, se lo quiero regalar: the infinitive 3, 3 and 2 places on), the
// infinitive analysed last; 0 when the word after the cursor is no such
// carrier (acabar de, deber, empezar a, ir a, poder, querer, saber, soler,
// tener que, volver a) before an infinitive.  The pronouns are read by the
// infinitive's groups (l'he de comprar, li ho diré); before a perfect
// infinitive, by its participle's (lo tendría que haber dicho: the
// participle 4 places on).
long CarriedInfinitiveAt();

// The cursor on the "lo" of se lo, before a verb of the Spanish infinitive
// `infinitive` whose "lo" is mostly a matter but may be a thing asked for,
// offered or received (pedir, aceptar...): the clause before ends on a
// masculine singular noun that is its verb's object, which "lo" then stands
// for (Guarde el recibo; se lo pedirán: l'hi demanaran, not li ho).
bool SeLoTakesUpTheObjectBefore(std::string_view infinitive);

// "lo" at the cursor, standing for a thing, goes with the noun it stands
// for, whose Catalan may be feminine (hemos recibido su pedido; puede
// recogerlo: la seva comanda... recollir-la).  The nearest Spanish noun
// before the cursor with an article or a determiner before it, not one
// after de, in the same sentence or the one before on the line, is a
// masculine singular, after no feminine determiner, whose Catalan noun is
// a feminine singular; where `outside_a_complement`, one that stands after
// no preposition.
bool ReferentFeminineInCatalan(bool outside_a_complement = false);

// "se" (the cursor on it) + la, las or los + a verb of the first or the
// second person in all its readings: se is the dative, and the two become
// the dative group in the form the options ask for (se la compré: la hi
// vaig comprar, li la in the Valencian forms; se los enviamos: li'ls vam
// enviar).  NO, with nothing changed, elsewhere.
bool TrReSeDative();

// A Spanish verb with "selo" written onto it (dárselo, cómpraselo, the
// cursor on it) -> the Catalan verb with one group attached: -se'l, -s'ho,
// -li'l or -l'hi, -li-ho, read from the verb's groups 3 and 2 as for
// TrReSelo1, or chosen by the user.  NO, with nothing changed, for a word
// the Spanish dictionary knows, a word whose part before "selo" is no verb
// form, one the dictionaries cannot translate, or no answer.
bool TrReSelo2();

// Whether the Spanish "le" of the verb form `verb` (before it, or written
// onto it: le vi, verle), with the words `next` and `after_next` after the
// verb, stands for a person the Catalan verb takes as its direct object (el
// vaig veure, veure'l): the verb is of group 9, option 1, or listed under
// le1, but for one listed under le2 before "por teléfono" (li vaig trucar
// per telèfon) or a word of when a call is to come (le llamaré mañana: li
// trucaré demà), and `next` opens no noun phrase of its own, which would be
// the direct object (le vi la cara: li vaig veure la cara); or the verb is
// listed under le3, whose only object is a person, whatever follows it (le
// atenderá un agente: l'atendrà un agent).  `third`, the word after
// `after_next`, tells a time after an infinitive the verb carries (le
// hicieron esperar dos horas: el van fer esperar dues hores).
bool LeIsDirectObjectOf(std::string_view verb, std::string_view next, std::string_view after_next = "",
                        std::string_view third = "");

// The Spanish words from `k` places after the cursor are a and a woman that "le" doubles: ella, or a noun of a person in the
// feminine singular after a feminine determiner or a possessive (a la
// vecina, a mi madre).  A name tells no gender.
bool WomanDoubledAt(long k);
// The same of the Spanish words before the cursor on its line (a mi madre
// le ayudé, a ella le vi).
bool WomanDoubledBefore();

// "le" -> "el" before a verb whose person object is direct in Catalan (group
// 9, option 1), "la" where a woman doubles it (WomanDoubledAt), "li"
// otherwise.  No step calls it.
bool TrReLe();

}  // namespace zuntrad
