// Verb rules of dictionary translation (rows of verb_rules.cc) for Spanish
// verb idioms that Catalan renders with a verb of its own, in the tense and
// person of the Spanish form: contar con (comptar amb), pegar a (pegar a),
// estorbar (fer nosa), cerrar los ojos (aclucar els ulls), torcer el pie
// (girar el peu), poner en marcha (engegar), poner en conocimiento
// (informar), doler (fer mal), chantajear (fer xantatge) and parecer
// (semblar, assemblar-se).  Each takes the person code of the reading
// (VB_INF for the infinitive) and, but cerrar, the enclitic pronoun text
// ("" when the verb has none); it answers SI when it has written the
// translation, NO when it has written nothing.  An enclitic pronoun is
// carried over in its Catalan shape after the verb (estorbarle: fer-li
// nosa); a pronoun text the tables do not read as one pronoun makes the
// rule answer NO.
#pragma once

#include <string_view>

namespace zuntrad {

// contar con: "comptar" (cuento con vosotros: compto amb vosaltres); not
// for a verb with enclitic pronouns.
bool TrReContar(std::string_view persona, std::string_view pro);

// llamar of a call by telephone or a knock at the door: "trucar" (llámame
// mañana: truca'm demà; llaman a la puerta: truquen a la porta).
bool TrReLlamar(std::string_view persona, std::string_view pro);

// guardar of a thing kept in a place, cold, dry or away from someone, or of
// what one keeps to oneself: "guardar" (guárdelas en un lugar seco:
// guardi-les en un lloc sec; guárdalo en la nevera: guarda'l a la nevera;
// guardar un secreto), where a word of keeping follows it in its sentence;
// NO elsewhere, where the dictionary's desar, of a file or the changes a
// program keeps, stands.
bool TrReGuardar(std::string_view persona, std::string_view pro);

// The Spanish word after llamar, `next` in lower case, is a word of when a
// call by telephone is to come (mañana, luego, cuando, si).
bool CallToCome(std::string_view next);

// The verb group from `first` to `last` places from the cursor (0 and 1
// for haber and its participle, 0 and 0 for a simple form) ends a short answer to the question
// just before, which names a place after a, al or en: only words such as
// sí, no, ya, nunca stand between, and a mark of its end or the line end
// follows the verb (—¿Has estado alguna vez en Roma? —Sí, ya he estado;
// —¿Vienes a la fiesta? —Sí, voy).  The place is where the answer's verb
// is or goes: hi.
bool AnswersAQuestionOfPlace(long first, long last);

// oír, venir and ir in the commands that open a sentence as words of
// calling, urging or surprise: "escolta", "escolti", "vinga", "vaja" (Oye,
// ven: Escolta, vine; ¡Venga, vamos!: Vinga, anem!; ¡Vaya!: Vaja!).  ir and
// venir in the answer of AnswersAQuestionOfPlace take hi before them
// (—Sí, voy: —Sí, hi vaig).
bool TrReOir(std::string_view persona, std::string_view pro);
bool TrReIrCalling(std::string_view persona, std::string_view pro);
bool TrReVenir(std::string_view persona, std::string_view pro);

// vale, a word rule, where it opens a sentence before a comma or an
// exclamation mark, or stands alone before a full stop or a question mark:
// the word of agreeing, "d'acord" (Vale, ya voy: D'acord, ja vinc; —Vale.:
// —D'acord.; ¿vale?: d'acord?).  NO elsewhere (no vale, vale la pena), for
// the dictionary.
bool TrReVale();
bool TrReAnda();

// caber in a clause that a place opens, en and a noun of place or aquí,
// allí, ahí, allá, with no or nothing between: the place taken up again, hi
// before the verb (En el bar no cabía ni un alfiler: Al bar no hi cabia ni
// una agulla; Aquí no cabe nadie más: Aquí no hi cap ningú més).
bool TrReCaber(std::string_view persona, std::string_view pro);

// pegar a, pegar al, and pegar after a weak pronoun of a person other
// than its subject: "pegar" (le pega a su hermano: li pega al seu germà; me
// pegaron: em van pegar); not for a verb with enclitic pronouns.
bool TrRePegar(std::string_view persona, std::string_view pro);

// estorbar, central forms: the form of "fer" and "nosa" (me estorba: em fa
// nosa), the cursor on "nosa".
bool TrReEstorbar(std::string_view persona, std::string_view pro);

// cerrar los ojos, central forms: "aclucar" (cierra los ojos: acluca els
// ulls); the article and the noun are translated next.
bool TrReCerrar(std::string_view persona);

// torcer el pie: "girar" (se torció el pie: es va girar el peu).
bool TrReTorcer(std::string_view persona, std::string_view pro);
// alcanzar before a figure, with an article or más de between or not, is
// reaching a level: "assolir" (las temperaturas alcanzarán los 40 grados:
// les temperatures assoliran els 40 graus; el agua alcanzó un metro: l'aigua
// va assolir un metre); the dictionary's aconseguir elsewhere (alcanzó su
// objetivo).
bool TrReAlcanzar(std::string_view persona, std::string_view pro);

// despegar of an aircraft named before it in its sentence, with no object
// after it, takes off: enlairar-se, the pronoun before the verb (el avión
// despegó a las ocho: l'avió es va enlairar a les vuit).
bool TrReDespegar(std::string_view persona, std::string_view pro);

// poner en marcha (central forms): "engegar"; poner en conocimiento:
// "informar", and a de after it goes (se pone en conocimiento de los
// vecinos: s'informa els veïns).  The verb and the two words after it (and
// that de) become the form, and a
// weak pronoun before the verb is joined to it in its shape there (se puso
// en marcha: es va engegar; se pone en marcha: s'engega); the cursor ends
// on the last word written.
bool TrRePoner(std::string_view persona, std::string_view pro);

// doler before a determiner or an article, before mucho of the pain, or
// ending its clause: the form of "fer" and "mal" (me duele la cabeza: em fa
// mal el cap; si te duele, avísame: si et fa mal), the cursor on "mal".
bool TrReDoler(std::string_view persona, std::string_view pro);

// chantajear: the form of "fer" and "xantatge" (lo chantajean: el fan
// xantatge), the imperative read as the present; the cursor on "xantatge".
bool TrReChantajear(std::string_view persona, std::string_view pro);

// parecer: after "se", "s'" or "es", or a pronoun of the subject's own
// person, the form of "assemblar" written with the pronoun where the
// pronoun stood (se parece a: s'assembla a; me parezco: m'assemblo);
// parecerse: the form of "assemblar" with its pronoun (assemblar-se);
// otherwise the form of "semblar", or of "paréixer" outside the central
// forms at the standard level (me parece que: em sembla que).  NO, nothing written, only when
// the Catalan verb has no form for the person.
bool TrReParecer(std::string_view persona, std::string_view pro);

}  // namespace zuntrad
