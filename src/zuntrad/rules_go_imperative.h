// First-pass word rule on the Spanish imperatives of ir and venir written
// with their pronoun (vete, idos, váyase, vámonos, vente), and on the
// infinitive and the gerund of ir with theirs (irme, irse, yéndose).
// Catalan says going away with anar-se'n (vés-te'n, aneu-vos-en, tengo que
// irme: he d'anar-me'n, yéndose: anant-se'n), and going somewhere to do
// something with anar alone (vete a jugar: vés a jugar); venir takes no
// pronoun (vente conmigo: vine amb mi).  The verb analysis would read some
// of these forms as a subjunctive of another verb (vete: vetar, vente:
// ventar).
#pragma once

namespace zuntrad {

// The current word's dictionary form one of the imperatives above: writes its
// Catalan over it in its letter case, without en before "a" or "al" (the
// goal of the going), with en otherwise; the Valencian forms under the
// Valencian variety (vaja-se'n).  SI; NO for any other form.
bool TrReVeteEtc();

// "ven", the imperative of venir and a present of ver (ellos ven: veuen),
// opening a sentence, after "¡", or after a comma before the end of the
// sentence, a place or a purpose, or after y and a command of tú opening the
// sentence before the same: the command "vine" in its letter case (Ven aquí:
// Vine aquí; ¡Ven cuanto antes!: Vine com més aviat millor!; si quieres,
// ven: si vols, vine; Llámalo y ven: Crida'l i vine).
// NO elsewhere, for dictionary translation.
bool TrReVen();

// "ve", the imperative of ir and the present of ver (Juan ve la tele: Joan
// veu la tele), opening a sentence or after "¡" before a goal, a purpose, a
// way of going, a second command or the end of the sentence: the command
// "vés" in its letter case (Ve a la cama: Vés al llit; Ve y dile que venga:
// Vés i digues-li que vingui).  NO elsewhere, for dictionary translation.
bool TrReVe();

}  // namespace zuntrad
