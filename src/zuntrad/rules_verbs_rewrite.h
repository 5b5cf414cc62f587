// Verb rules of dictionary translation (rows of verb_rules.cc) that write
// another Catalan verb over the Spanish one, chosen by the word after it:
// seguir, surtir, soltar, parar, tirar, arrojar and existir.  Each takes the
// person code of the reading (VB_INF for the infinitive) and the enclitic
// pronoun text ("" when the word has none); it answers SI when it has
// written the current word (and, for tirar, arrojar and existir, the words
// after it), NO when it has written nothing.
#pragma once

#include <string_view>

namespace zuntrad {

// seguir + gerund: "continuar" (sigue trabajando -> continua treballant),
// the enclitic `pro` (here its Catalan form) joined after it.
bool TrReSeguir(std::string_view persona, std::string_view pro);

// surtir efecto: "produir" (surtió efecto -> produí efecte).
bool TrReSurtir(std::string_view persona, std::string_view pro);

// soltar with an enclitic pronoun, central forms: "deixar" with it.
bool TrReSoltar(std::string_view persona, std::string_view pro);

// parar, central forms: "parar" before "de" (para de hablar -> para de
// parlar), "aturar" otherwise (para el coche -> atura el cotxe).
bool TrReParar(std::string_view persona, std::string_view pro);
// rogar before a verb in the subjunctive with no que between, as formal
// Spanish writes it (rogamos disculpen las molestias; le rogamos nos
// disculpe): pregar and que before the clause it asks for (preguem que
// disculpin les molèsties; li preguem que ens disculpi).
bool TrReRogar(std::string_view persona, std::string_view pro);

// tirar de: "estirar", the "de" dropped and "del" written "el" (tira de la
// cuerda -> estira la corda; tira del carro -> estira el carro).
bool TrReTirar(std::string_view persona, std::string_view pro);

// arrojar + (determiner) + a noun of results or light: "presentar" (arroja
// resultados -> presenta resultats), "fer" for light (arrojar luz -> fer
// llum), the noun written from the rule's table.
bool TrReArrojar(std::string_view persona, std::string_view pro);

// existir in the third person plural before a quantity (rule class cs3):
// "hi" + haver in the third person singular (existen muchos problemas ->
// hi ha molts problemes).
bool TrReExistir(std::string_view persona, std::string_view pro);

// The courteous command with se written on of a verb a label or an
// instruction says of the product itself, opening its sentence with no
// object after it, of the Spanish infinitive `spanish`: the Catalan
// infinitive, the impersonal instruction (agítese antes de usar: agitar
// abans d'usar; consérvese en lugar fresco: conservar en un lloc fresc;
// manténgase fuera del alcance de los niños: mantenir fora de l'abast dels
// nens).
bool TrReLabelInstruction(std::string_view spanish, std::string_view persona, std::string_view pro);

// servir: the courteous command with se before an infinitive is the formal
// request of a notice, tenir la bondat de (sírvase indicar su nombre: tingui
// la bondat d'indicar el seu nom; sírvanse cerrar: tinguin la bondat de
// tancar); else the label's instruction of TrReLabelInstruction.
bool TrReServir(std::string_view persona, std::string_view pro);

}  // namespace zuntrad
