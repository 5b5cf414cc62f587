// First-pass word rules on the Spanish relatives.
#pragma once

namespace zuntrad {

// "cuyo", "cuya", "cuyos", "cuyas" (the cursor on it): the relative becomes
// the article it agrees with, the possessed phrase after it is translated,
// and "de", the antecedent's article and "qual" or "quals" follow it (cuyo
// tejado es rojo, after la casa: el teulat de la qual + es rojo).  The word
// that ends the phrase (a finite verb, a preposition but de, a Spanish
// article, a second noun) stays for the next step; the cursor ends on the
// inserted "qual" or "quals".  Always SI.
bool TrReCuyo();

// "cuál", "cuáles": the interrogative "quin" in the trigger's number and in
// the gender of the first noun, adjective, quantifier or pronoun among the
// next three words (cuál de las casas: quina de les cases).  Always SI.
bool TrReCual();

// "quien" after a proper noun and a comma (Juan, quien vino: Joan, el qual
// va venir): "el qual" or "la qual" by the name's gender; the cursor ends on
// "qual".  NO elsewhere: the dictionary translates it.
bool TrReQuien();

// "quienes" with no noun or pronoun before it, nor before the preposition
// before it, is the free relative "els qui" (quienes lo sepan: els qui ho
// sàpiguen; para quienes lo necesiten: per als qui ho necessitin), nor
// with a noun of a thing before the preposition (ofrecer ayudas a quienes
// quieran: oferir ajudes als qui vulguin); after a noun of a person or a
// pronoun, NO: the dictionary's "qui" (los amigos con quienes viajé: amb qui).
// After a noun and a comma, "els quals" or "les quals" by its gender (los
// alumnos, quienes llegaron: els alumnes, els quals van arribar).
bool TrReQuienes();

}  // namespace zuntrad
