// The rules of the Catalan-to-Spanish second pass.  Each is called with the
// cursor on the word just translated and the window loaded around it; the
// words before the cursor are Spanish, the words after it still Catalan.
// They answer nothing, and insert or delete words only before the current
// word.
#pragma once

#include <string_view>

#include "zuntradi/rule_context.h"

namespace zuntrad2i {

// A Spanish noun just translated whose gender, on every noun row of its
// form, is not that of the determiner just before it gives it its own (la
// resto: el resto; una icono: un icono; del señal: de la señal).  A
// feminine noun in a or ha keeps el and un (el agua); a noun of either
// gender (orden), a determiner of another number or a word read otherwise
// than as a noun changes nothing.  So with an adjective between them, which
// takes the noun's gender too (el vostre nou compte: vuestra nueva cuenta).
// A Catalan noun of both genders (mestres) is of its determiner's or its
// possessive's, and the Spanish noun takes that gender (las maestras, sus
// maestras); a name after el keeps it (el València: el Valencia).
// The cursor ends on the noun and the window is reloaded there when the
// determiner changed.
void Tr2iConcordArticulo();
// A demonstrative that opens its clause before a finite ser and the noun
// after its article, the Catalan demonstrative in the Catalan noun's gender,
// stands for that noun and takes the Spanish noun's gender (Aquest és el
// dubte que tinc: Esta es la duda que tengo; aquests són els senyals: estas
// son las señales).
void Tr2iDemostrativoSujeto();
// A Spanish noun just translated, after its determiner, of one number where
// the Catalan noun has the other (els diners: el dinero), is the subject of
// the finite verb right before its determiner, or right before it where it
// has none, of the third person in the Catalan noun's number, when that
// verb takes its subject after it (faltar, quedar, ser, estar...) and
// nothing but weak pronouns, the negation, an interrogative, a neuter
// demonstrative before ser (això són diners: esto es dinero) or an adverb
// or complement that opens the clause stand between its start and it: the
// verb, or the auxiliary of its participle (han arribat els diners: ha
// llegado el dinero), takes the Spanish noun's number (em falten els diners: me falta el
// dinero; on són els diners?: ¿dónde está el dinero?), and a demonstrative
// before ser, its subject's pronoun, that number and gender too (aquests
// són els diners: este es el dinero).  The cursor stays on the noun.
void Tr2iVerboAntesSujeto();
// A pronoun of a part before de and the noun after its article, the whole,
// in the Catalan noun's gender, takes the Spanish noun's (un dels dubtes:
// una de las dudas; una de les dents: uno de los dientes).
void Tr2iPronombrePartitivo();
// quien after a preposition and a plural noun that its determiner opens at
// the start of the clause, its antecedent, is quienes (els nens a qui vam
// donar els regals: los niños a quienes dimos los regalos); not after de,
// nor after a noun that a verb before governs (va donar els regals a qui
// els volia: a quien).
void Tr2iQuienPlural();
// "de" between a quantifier (mucho, poco, tanto in any gender and number)
// and the Spanish noun at the cursor, which Catalan puts there and Spanish
// does not, goes, and the quantifier takes the noun's gender and number
// (molt de temps: mucho tiempo; molt de gent: mucha gente; molt d'espai:
// mucho espacio).  Not after a determiner (un poco de tiempo), nor after
// tanto, which compares (tant d'entrada com de sortida: tanto de entrada
// como de salida), nor before a word read otherwise than as a noun of one
// gender.  The cursor ends on
// the noun.
void Tr2iCuantificadorDe();
// The adjective or participle at the cursor, of one gender, takes the gender
// of the noun it plainly agrees with, when they differ and their number is
// the same, and the number of a Spanish noun of one number whose Catalan
// noun has the other (els diners recaptats: el dinero recaudado): the noun
// before it (el icono blanca: el icono blanco; datos
// cifradas: datos cifrados), or the subject of ser, estar or parecer before
// it (el resto es muy pequeña: el resto es muy pequeño), also through a
// relative clause of verbs, weak pronouns and adverbs (el atajo que has
// creado es generada: ... es generado) and past a complement of the
// subject (los datos del usuario están corruptas).  Adverbs, adjectives and
// a conjunction after an adjective may stand between (el tamaño máximo
// permitida; son incorrectos y vacías).  A subject must have a determiner
// of its own gender and number that opens a clause; the Catalan noun and
// word must agree.  A copula right after hasta que or cuando, its subject
// left out, agrees with the noun or the object pronoun before them (bullid
// las patatas hasta que estén tiernas).  The word keeps its letter case;
// the cursor stays on it.
void Tr2iConcordAdjetivo();
// The Spanish finite verb at the cursor, of the third person, after its
// subject, a noun with a determiner that opens the clause (weak pronouns,
// the negation, adverbs and the noun's adjectives between), takes the
// Spanish noun's number where the Catalan noun, of the verb's number,
// translates into a noun of the other (els diners es destinen: el dinero se
// destina).  The cursor stays on the verb.  `read` is the reading of the
// verb form `read_of` the driver asked for, taken when the word at the
// cursor is still that form.
void Tr2iConcordVerbo(const zuntradi::VerbReading& read, std::string_view read_of);
// The pronoun la, las, lo or los just before the Spanish verb form at the
// cursor (`verb`: the word is one), or
// written onto the infinitive at the cursor, turns to the other gender or
// number where the noun it stands for, the nearest before it in its
// sentence and line past the complements, has the pronoun's inflection in
// Catalan and another in Spanish (les dades ... no les troba: los datos ...
// no los encuentra; desar-les: guardarlos; els diners ... els vaig perdre:
// el dinero ... lo perdí).  The cursor ends on the verb.
void Tr2iGeneroPronombre(bool verb);

// otro at the cursor with no noun after it stands for the noun before it in
// its sentence, as a pronoun does: where that noun's Spanish is of the other
// gender, otro and the determiner before it turn (la feina ... no la
// canviaria per cap altra: el trabajo ... por ningún otro).
void Tr2iGeneroOtro();

// "daño" at the cursor after a finite form of hacer and a dative, before a
// Catalan noun phrase (the subject, what hurts): the two words become the
// form of doler in that person and hacer's letter case (em fa mal el cap:
// me duele la cabeza; li feien mal els peus: le dolían los pies).  Not
// before anything else (em fa mal que ho diguis), after se (es fa mal: se
// hace daño) or after an infinitive (no li vull fer mal: no le quiero hacer
// daño).  The cursor ends on the verb.  "mal" at the cursor after a form
// of hacer with a dative or se written against it is "daño" (sense fer-li
// mal: sin hacerle daño).
void Tr2iDoler();
// "que" that opens a sentence which "?" closes, before the Spanish finite
// verb at the cursor, with no and weak pronouns between, goes: the Catalan
// que that opens a question, which Spanish does not write (Que vens amb
// nosaltres?: ¿Vienes con nosotros?; Que no ho saps?: ¿No lo sabes?).  Its
// capital goes to the word after it; the cursor stays on the verb.  Not the
// que of a Catalan què (Què vols?: ¿Qué quieres?).
void Tr2iQuePregunta();

// A set phrase of the house of someone that opens with "a" at the cursor
// (a casa de, of the Catalan a ca la, a can, a cal) says where one is after a
// Spanish verb of being somewhere, or of doing something there, right
// before it: its "a" becomes "en" (la Maria és a ca la tia: María está en
// casa de la tía; sopem a ca la iaia: cenamos en casa de la yaya).  After a
// verb of going it stays (vam anar a ca la tia: fuimos a casa de la tía).
// The cursor stays.
void Tr2iEnCasa();

// "de" before the current word after a form of oler, or after its mal or
// bien, is "a", what a thing smells of (fa olor d'herba: huele a hierba; fa
// pudor de peix: huele mal a pescado), and so is that of a second member
// joined by y or o to the first "a" after oler (fa olor de pa i de mantega:
// huele a pan y a mantequilla).  The cursor stays.
void Tr2iOlerA();

// de el, a el before the current word become del, al, in the letter case of
// the preposition (De el libro: Del libro).  The cursor stays on the current
// word, one place lower; paldic is not reloaded.
void Tr2iContraccion();
// "de" before the infinitive at the cursor, after a verb of the rule class
// de1, goes (decidió de ir: decidió ir), the infinitive current, but for
// the pronominal form of one of de6 (no os olvidéis de ir:
// zuntradi::PronominalKeepsDe); after one of de2 it is "a" (probad de
// salir: probad a salir); after "hay" it goes and hay is "debe" (hay de
// haber: debe haber).
void Tr2iDeInfinitivo();
// "hay" before the participle at the cursor is the "ha" of a compound tense
// that the Catalan hi ha stood for (hi ha hagut problemes: ha habido
// problemas; s'hi ha creat: se ha creado), in the letter case of hay: the
// Catalan word is hagut, or a masculine singular participle and no noun or
// adjective (hi ha contingut: hay contenido) after a weak pronoun or at the
// end of its clause (hi ha anat.: ha ido.); before a noun phrase it says
// what there is (no hi ha instal·lat cap paquet: no hay instalado ningún
// paquete).  The participle stays current.
void Tr2iHayParticipio();

// "para" or "a" before the infinitive at the cursor, after a quantity of
// the rule class pq1 (nada, mucho, cosas) that tener or haber has, is "que"
// (tinc moltes coses per comprar: tengo muchas cosas que comprar; no hi ha
// res per fer: no hay nada que hacer), one that quedar or faltar has, "por"
// (queda molt per fer: queda mucho por hacer; falta molt a venir: falta
// mucho por venir), in the letter case of the preposition.
// The verb is sought among the three words before the quantity, within
// the clause.  The infinitive stays current.
void Tr2iParaInfinitivo();

// The conjunction before the current word (Trad2i has seen it is "y") becomes
// "e" before a word sounding i (e iglesia, e historia, e ídolo; y hielo, y
// hiato stay).  The window is reloaded on the current word.
void Tr2iReI();
// "de" between "antes" or "después" and the "que" at the cursor goes where
// no finite verb follows in the clause: que compares with a noun phrase
// (abans que l'adreça final: antes que la dirección final; but abans que
// arribi: antes de que llegue), and so where antes or después is the adverb
// of a verb of saying before it (va dir després que era important: dijo
// después que era importante).  The cursor stays on que.
void Tr2iAntesQue();
// The same for "o" or "ó", which becomes "u" before a word sounding o
// (u otro, u óvalo, u hombre).
void Tr2iReO();

// A weak-pronoun pair before the current verb form that the wrong-pronoun
// table lists, or else the single word before it (not "en"), is replaced by
// the table's correction `VeuCorr` in the letter case of what it replaces
// (le lo: se lo).  Rows without a correction (the first pass's Catalan
// groups) list nothing here.
void Tr2iPronoms();

// A third person of the present subjunctive at the cursor, the Catalan verb
// a subjunctive too, after its weak pronouns that open the sentence, or
// follow sí, bien, pues or venga and a comma that open it, or ahora,
// primero, después or luego with a comma or none, is a command of usted or
// ustedes: the pronouns go after it (Sí, me'n posi un quilo: Sí, póngame un
// kilo; Li digui que vingui: Dígale que venga; Ara s'estiri: Ahora
// estírese), as is one joined with y to such a command (siéntese y
// explíqueme).  After no, que or
// any other word the subjunctive keeps them before it (no me lo dé), and
// so before o (li agradi o no: le guste o no).
void Tr2iMandatoUsted();

// A second person plural of the present at the cursor, after its weak
// pronouns, the Catalan present too, joined with y to a command of vosotros
// before it in its sentence, is a second command: the pronouns go after it
// (Hi tireu la pasta i la remeneu: Echad la pasta y removedla, not y la
// removéis).  After a clause that opens between, or with no command
// before, it stays the present (echad lo que os guste y lo probáis).
void Tr2iMandatoVosotros();

// The participle of oscurecer that a set phrase has written for the fet
// fosc of fer-se fosc, after a third person of haber after se: the impersonal
// verb takes no pronoun, and se goes (ja s'ha fet fosc: ya ha oscurecido;
// s'havia fet fosc: había oscurecido).  The pronominal oscurecerse that the
// dictionary gives enfosquir-se keeps it (el cel s'ha enfosquit: el cielo
// se ha oscurecido).
void Tr2iSinSeImpersonal();

// se before a form of deber and the infinitive at the cursor, with a
// subject of persons before it, is the reflexive of a pronominal verb, which
// Spanish writes after the infinitive, where se deben encontrar would read
// as things to be found (els qui hi vulguin participar s'han de trobar: los
// que quieran participar deben encontrarse; els nens s'han de rentar les
// mans: los niños deben lavarse las manos).  A subject of things keeps it
// (els llibres s'han de tornar: los libros se deben devolver).
void Tr2iReflexivoTrasDeber();

// "no" before the current verb, its weak pronouns between, goes where a
// negative word opens the clause before it (ninguno de los alumnos no lo ha
// entendido: ninguno de los alumnos lo ha entendido; ni él no lo sabe: ni
// él lo sabe); a mark, a "que" or another finite verb between keeps it.
// The verb stays current.
void Tr2iNoTrasNegativo();

// After a verb of the rule class "vi1" at most three words back, a
// determiner before a person noun or a proper noun takes the personal a:
// "el" becomes "al", any other determiner gets a word "a" before it (veo el
// niño: veo al niño; ayudó la niña: ayudó a la niña).  A preposition in
// between stops it.  Over an "el" or "la" just before the current word the
// rule runs on that article instead.  So alguien and nadie, with no
// determiner (no veo a nadie), and "todo el mundo" (saluda a todo el
// mundo).
void Tr2iInsertarA();

// A first name (the rule class "ant", written with a capital) just
// translated loses the Catalan article before it: "el" and "la" go, "al"
// and "del" become "a" and "de" in their letter case (vio al Joan: vio a
// Joan; la Maria: Maria).  The cursor ends on the name and the window is
// reloaded there.
void Tr2iArticuloPersonal();

// A Spanish weekday just translated, after a verb form or after desde,
// hasta or para, gets the article before it when the Catalan after it tells
// the day it names: the clause or the line ends, or passat, vinent, que ve,
// al, a la, a les or per la follows (tornarem dilluns: volveremos el lunes;
// fins dijous a la tarda: hasta el jueves a la tarda).  The article is in
// small letters, in capitals in a text in capitals.  A weekday that opens a
// sentence, with words after it that tell the day, takes the article too,
// and the article takes its capital (Dissabte al matí: El sábado al matí).
// The cursor ends on the weekday and the window is reloaded there.
void Tr2iLunesEtc();

// A Spanish month just translated loses the Catalan article before it after
// a preposition or todo, or after y joining it to a month named bare: "el"
// goes, "al" and "del" become "a" and "de" in their letter case (des del
// gener fins a l'agost: desde enero hasta agosto).  A month that passat,
// vinent, que, en or an adjective after it tells apart keeps it (el
// setembre passat).  The en of the set phrases al gener and a l'abril
// becomes a where the month closes a span that a month just before opens
// (del gener al març: de enero a marzo).  The cursor ends on the month and
// the window is reloaded there.
void Tr2iMesSinArticulo();

// A year in four figures just translated loses the Catalan article before
// it: "al" and "del" become "a" and "de" in their letter case, "el" goes
// after a preposition or y (des del 1990: desde 1990; fins al 1975: hasta
// 1975) and becomes "en" after another word of its clause (va néixer el
// 1950: nació en 1950; va obrir les portes el 1929: abrió las puertas en
// 1929), but at the start of a sentence or after a comma.  A figure
// before a noun it counts keeps it (el 1500 euros).  The
// cursor ends on the year and the window is reloaded there.
void Tr2iAnyoSinArticulo();

// A Spanish country name just translated that Spanish says bare (Japón,
// Brasil, Marruecos) loses the Catalan article before it: "el" goes, "al"
// and "del" become "a" and "de" in their letter case (va guanyar al Japó:
// ganó a Japón; viu al Brasil: vive en Brasil).  One that de or que after it
// tells apart keeps it (el Japó de l'època).  The cursor ends on the name
// and the window is reloaded there.
void Tr2iPaisSinArticulo();

// Of two adverbs joined by the Catalan "i", the first (Spanish, in -mente)
// loses its ending when both stems are adjectives: rápidamente i fàcilment
// gives rápida, and the second keeps its ending when it is translated.
void Tr2iMent();

}  // namespace zuntrad2i
