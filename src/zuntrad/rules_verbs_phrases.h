// Verb idiom rules chosen by the Spanish infinitive (rows of verb_rules.cc):
// a Spanish verb and the words after it that Catalan says with another
// phrase, or a verb that Catalan says with another verb beside certain
// words.  Each takes the person code of the reading (VB_INF for the
// infinitive) and the attached pronoun ("" when there is none; none of these
// reads it) and answers SI when it has rewritten the word list, NO when it
// has changed nothing.
#pragma once

#include <string_view>

namespace zuntrad {

// Set phrases opened by the verb, replaced whole (verb_idiom_frame.h):
// rendir cuentas -> retre comptes.
bool TrReRendir(std::string_view persona, std::string_view pro);
// correr a cargo -> anar a càrrec.
bool TrReCorrer(std::string_view persona, std::string_view pro);
// salir a relucir -> sortir a col·lació (eixir outside the central forms).
bool TrReSalir(std::string_view persona, std::string_view pro);
// sacar a relucir -> retreure (traure outside the central forms).
bool TrReSacar(std::string_view persona, std::string_view pro);
// traer consigo -> comportar.
bool TrReTraer(std::string_view persona, std::string_view pro);
// ayudar a que -> ajudar a fer que.
bool TrReAyudar(std::string_view persona, std::string_view pro);
// saltar las lágrimas -> venir les llàgrimes als ulls (vindre by the option
// of tener).
bool TrReSaltar(std::string_view persona, std::string_view pro);
// tener + mucho, más, poco, tanto + cuidado -> anar amb molt de, més, poc,
// tant de compte.
bool TrReTenerCuidado(std::string_view persona, std::string_view pro);
// hacer las veces -> fer; hacer hincapié -> recalcar; hacer sus veces ->
// actuar en representació seua.
bool TrReHacer(std::string_view persona, std::string_view pro);

// carecer de -> no tenir (tindre outside the central forms); carecer del ->
// no tenir el.
bool TrReCarecer(std::string_view persona, std::string_view pro);
// The infinitives exceder and necesitar before de or del, directly or after
// an adverb, drop the "de": necesitar del apoyo -> necessitar el apoyo.
bool TrReExceder(std::string_view persona, std::string_view pro);
// estar + a word of civil state, of life or death -> ser: está casada ->
// és casada, estaban muertos -> eren morts; estar of where something is,
// after donde or before en and a place name, is ser too: ¿dónde está? ->
// on és?, está en Londres -> és a Londres.
bool TrReEstar(std::string_view persona, std::string_view pro);
// Whether a form of estar at the cursor in the person `persona`, a finite
// one, says where someone is as TrReEstar reads it, and so is ser (voy a
// estar en casa: seré a casa).
bool EstarSaysWhere(std::string_view persona);
// probar before an infinitive, directly or after "a", is provar de: pruebe
// poner -> provi de posar, probó a salir -> va provar de sortir.  The cursor
// ends on "de"; the infinitive is translated next.  NO with an attached
// pronoun.
bool TrReProbar(std::string_view persona, std::string_view pro);

// ocurrir after "se" and a weak pronoun -> acudir: se le ocurre -> se li
// acut.  Not under the option of the demonstratives' Valencian forms.
bool TrReOcurrir(std::string_view persona, std::string_view pro);
// desarrollar with an activity as its object -> exercir: desarrolla una
// actividad -> exerceix una actividad; l'activitat que desenvolupa -> que
// exerceix.  Only the verb is rewritten.
bool TrReDesarrollar(std::string_view persona, std::string_view pro);

}  // namespace zuntrad
