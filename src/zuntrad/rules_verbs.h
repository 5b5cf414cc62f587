// The verb rules of dictionary translation chosen by the Spanish infinitive
// (rows of verb_rules.cc): verbs whose Catalan verb depends on the words and
// pronouns around them.  Each takes the person code of the reading
// (VB_INF for the infinitive) and, but tener, the enclitic pronoun text ("" when
// the word has none); it answers SI when it has written the current word
// (and, for some, the words after it), NO when it has written nothing.
// After SI `rmetabas` stands on the lemma of the Catalan verb written, but
// for deber, haber and tener, which leave the record sets as they found them.
#pragma once

#include <string_view>

namespace zuntrad {

// acordar: "recordar" with a weak pronoun (me acuerdo: recordo), or with se
// and a "de" ahead (se acuerdan de: recorden de); "acordar" otherwise.
bool TrReAcordar(std::string_view persona, std::string_view pro);

// deber + infinitive: "haver de" (debe ser: ha de ser); deber de +
// infinitive: "deure" (debe de ser: deu ser); se debe a que: "es deu al fet
// que".
bool TrReDeber(std::string_view persona);

// echar in its idioms: echar a correr, "arrencar a córrer" ("arrancar"
// outside the central forms), a weak pronoun before it dropped; echar de
// menos and echar en falta, "trobar a faltar", also with an adverb between
// (echa mucho de menos: troba molt a faltar), an attached pronoun kept
// (echarte de menos: trobar-te a faltar); echar de or del a place, "fer
// fora" (lo echaron de casa: el van fer fora de casa).
bool TrReEcharDeMenos(std::string_view persona, std::string_view pro);

// The Spanish word `at` places from the cursor is a form of echar that
// opens echar de menos or echar en falta, straight after it or after an
// adverb (lo echamos mucho de menos), or echar de a place (lo echaron de
// casa).  What one misses or throws out is a person or a thing, never a
// clause: a "lo" before it is el (el trobem molt a faltar, el van fer fora).
bool OpensMissIdiom(long at);

// haber: "haver" in the same person, the enclitic `pro` (here its Catalan
// form) joined after it; the form is queued for the third pass, which adds
// the "hi" of "hi ha".
bool TrReHaber(std::string_view persona, std::string_view pro);

// tener que + infinitive: "haver de" (tengo que comer: he de menjar); tener
// que ver con: "tenir a" (tiene que ver con: té a veure amb), "tindre a" by
// the option of tener; tener mucho cuidado: "anar amb molt de compte"
// (TrReTenerCuidado).
bool TrReTener(std::string_view persona);

// The word rule of the infinitive tener, which the doubtful words hold for
// the option of tenir and tindre: before que and an infinitive it is
// TrReTener's obligation or relation (sin tener que salir: sense haver de
// sortir; puede tener que ver: pot tenir a veure); NO elsewhere.
bool TrReTenerInfinitive();

// llevar: tenir/tindre (lleva razón), portar (lleva bien), dur (llevar a
// cabo), comportar (lleva aparejado, the participle dropped), emportar with
// the pronoun of the subject's person (me lo llevo: me l'emporto), and the
// user's choice between emportar and portar where "se" may be either.
bool TrReLlevar(std::string_view persona, std::string_view pro);

// "se" and lo before the Spanish form of llevar `verb` places on (se lo
// llevó) are the subject's own, taking it away (se'l va emportar), unless
// the form is of the first or the second person in all its readings (se lo
// llevé: l'hi vaig portar) or "a" or "al" and a person follow it (se lo
// llevó a su madre: l'hi va portar a la seva mare; al director).  In a
// compound tense `verb` is the auxiliary, whose person tells, and `last`
// the participle, after which "a" is looked for (se lo ha llevado: se l'ha
// emportat); `last` 0 for the verb itself.  Reads only.
bool SeLoLlevarTakesAway(long verb, long last = 0);

// bajar: "abaixar" with a weak pronoun or an object after it (bajar la
// persiana), "baixar" otherwise (bajar las escaleras).
bool TrReBajar(std::string_view persona, std::string_view pro);
// The Spanish words after the verb at the cursor are a thing taken from the
// net (an application, a file, a photo), maybe after a determiner, or de and
// where it is taken from (internet, la web, la nube).
bool TakenFromTheNet();

// subir with the reflexive of its own person before a or al: "pujar" alone
// (me subí al autobús: vaig pujar a l'autobús); NO elsewhere.
bool TrReSubir(std::string_view persona, std::string_view pro);

// mandar right before an infinitive, ordering it done: "manar" (me mandó
// callar: em va manar callar); NO elsewhere, for the dictionary's enviar
// (te mando un beso: t'envio un petó; lo mandó a comprar pan: el va enviar
// a comprar pa).
bool TrReMandar(std::string_view persona, std::string_view pro);

// detener: "detenir" with a person as its object, arresting (detuvieron al
// ladrón), "aturar" otherwise (detuvo el balón, se detuvo).
bool TrReDetener(std::string_view persona, std::string_view pro);

// apoyar: "recolzar" for a thing rested on or against something, a
// preposition of it after the verb in its clause (apóyala sobre el sillín:
// recolza-la sobre el selló), "secundar" otherwise (apoyamos la propuesta).
bool TrReApoyar(std::string_view persona, std::string_view pro);

// cruzar: "encreuar" with a weak pronoun (se cruzaron: es van encreuar),
// "creuar" otherwise.
bool TrReCruzar(std::string_view persona, std::string_view pro);

// tender: estendre, but tendir before a or hacia (tiende a olvidar).
bool TrReTender(std::string_view persona, std::string_view pro);

// desatar: "desfermar" of what breaks out (desató la euforia: va desfermar
// l'eufòria); NO elsewhere, for the dictionary's deslligar.
bool TrReDesatar(std::string_view persona, std::string_view pro);

// quitar with the reflexive of its own person, taking something off
// oneself (quítate el abrigo: treu-te l'abric): "treure"; NO otherwise.
bool TrReQuitar(std::string_view persona, std::string_view pro);

// tomarse with the reflexive of its own person and a thing eaten, drunk or
// taken as a medicine after it (tómese una pastilla: prengui una pastilla):
// "prendre" without the pronoun; NO otherwise.
bool TrReTomar(std::string_view persona, std::string_view pro);

// acuéstate, acuéstese, acostaos...: the command of anar-se'n a dormir in
// the same person (acuéstate pronto: vés-te'n a dormir aviat); NO, nothing
// written, for any other form or pronoun.
bool TrReAcostar(std::string_view persona, std::string_view pro);

// dormir: "adormir" with a pronoun or an object (dormir al niño: adormir el
// nen, the "a" of the object dropped), "dormir" otherwise.
bool TrReDormir(std::string_view persona, std::string_view pro);

// volverse before the place one goes back to, with its reflexive before it
// (nos volvimos a casa, se volvió al pueblo): tornar without the pronoun
// (vam tornar a casa, va tornar al poble).  NO elsewhere.
bool TrReVolver(std::string_view persona, std::string_view pro);

// asomarse with its own reflexive, leaning out: "abocar" with the pronoun
// (se asomó a la ventana: es va abocar a la finestra); NO, nothing written,
// for asomar without it.
bool TrReAsomar(std::string_view persona, std::string_view pro);

// dar in its idioms: phrases replaced whole (dar al traste con: desbaratar;
// me di cuenta: em vaig adonar) and dar + noun or phrase as fer, pegar or
// adonar with the Catalan words of the phrase (dar asco: fer fàstic).
bool TrReDar(std::string_view persona, std::string_view pro);

}  // namespace zuntrad
