// Catalan words of two readings whose neighbours tell which one a sentence
// means, where the dictionary's first reading or the doubtful word's
// positional rule alone gets it wrong.  When they run the words before the
// cursor are already Spanish and those after it still Catalan.
#pragma once

namespace zuntradi {

// "vi" that names the editor stays as written, where the dictionary gives
// the wine: written with a capital inside its sentence (els programadors
// del Vi: los programadores del Vi), after the Spanish word that says what
// it is (l'editor vi, estil vi, mode vi: el editor vi, estilo vi, modo vi),
// or at the start of a line of a table, before its wide gap (vi   usa una
// interfície: vi   usa una interfaz).  SI then; NO otherwise (el vi negre:
// el vino tinto; Vi negre: Vino tinto).
bool TriReVi();

// "Mossos" written with its capital inside its sentence names the police
// force, which Spanish calls so too (els Mossos se'n van fer càrrec: los
// Mossos se hicieron cargo), not the waiters of mossos (els mossos del
// restaurant: los mozos del restaurante).  SI then; NO otherwise.
bool TriReMossos();
// a pagès, of the place one lives in or goes to, is the countryside: en el
// campo, al campo (viure a pagès: vivir en el campo; anem a pagès: vamos al
// campo), not the farmer.
bool TriRePages();

// "hora" that the elided "de" before it was written against (d'hora, split
// into de and hora), after a verb form that is no noun, is the adverb
// "temprano" (em llevo d'hora: me levanto temprano; arribarem d'hora:
// llegaremos temprano), de taken in; after a noun it is the hour (format
// d'hora: formato de hora).  SI then, the cursor on temprano; NO otherwise.
bool TriReHora();

// "altres" that the elided "de" before it was written against (d'altres),
// where that de opens its clause or follows what there is, is the
// partitive, which Spanish says without de: otros, otras before a
// feminine noun (D'altres vegades: Otras veces; alguns sí, d'altres no:
// algunos sí, otros no; n'hi ha d'altres: hay otros).  SI then, de taken
// in; NO otherwise (parla d'altres coses: habla de otras cosas).
bool TriReAltres();
// "qualsevol" after its noun or with none after it: cualquiera (un dia
// qualsevol: un día cualquiera), SI; NO before its noun, the dictionary's
// cualquier.
bool TriReQualsevol();

// "molt" before an adjective, a participle or an adverb other than a
// comparative is the adverb of degree "muy", wherever it stands (és, però,
// molt trivial: es, pero, muy trivial; molt bé: muy bien; but molt més:
// mucho más).  At the end of its clause it is the adverb of quantity
// "mucho" (m'ha fet riure molt: me ha hecho reír mucho).  SI then; otherwise
// the doubtful word's own rule decides.
bool TriReMolt();

// "sol" after a determiner, an article, a contraction or a preposition, and
// before no noun or adjective, is the noun "sol" (el sol surt: el sol sale;
// al sol; de sol a sol), which the adjective (un sol home: un solo hombre)
// and the verb (sol fallar: suele fallar) leave aside.  Elsewhere, with no
// infinitive in the two words after it, it is the adjective "solo" (ho fa
// sol: lo hace solo).  SI then; otherwise the doubtful word's own rule
// decides.
bool TriReSol();
// "sola" and "soles" at the cursor right after an article, closing their
// clause, are the noun of a shoe's sole, the Spanish "suela" (se li va
// trencar la sola: se le rompió la suela), which no noun follows for the
// adjective to go with.  SI then; NO, and nothing changed, elsewhere.
bool TriReSola();
// "pes" before a masculine noun, with no determiner, article, contraction or
// preposition before it, is the Balearic per es: "por el", "por los".
bool TriRePes();
// The word at the cursor is sent after continuar or seguir, or after tot
// i: the gerund of ser (continuen sent baixos: continúan siendo bajos), not
// sentir's present, written then; NO for any other word.
bool TriReSent();

// "força" after a determiner, an article, a contraction or a preposition,
// and before no noun or adjective, is the noun "fuerza" (la força del vent:
// la fuerza del viento; amb força: con fuerza), which the adverb (força
// gran: bastante grande) and the determiner (amb força gent: con bastante
// gente) leave aside; after a determiner of a feminine singular noun it is
// the noun whatever follows (la força bruta: la fuerza bruta; molta força:
// mucha fuerza).  Before a plural noun, or "altres" and a noun, it is
// the determiner in their gender and number (força fitxers: bastantes
// ficheros; força altres coses: muchas otras cosas).  SI then; NO, and the
// dictionary translates it, otherwise.
bool TriReForca();

// "massa" likewise: the noun "masa" after a determiner, an article, a
// contraction or a preposition and before no noun or adjective (la massa:
// la masa), and after a determiner of a feminine singular noun whatever
// follows (una massa fina: una masa fina); before a noun the determiner in its gender and number (massa
// errors: demasiados errores; massa opcions: demasiadas opciones).  SI
// then; NO, and the dictionary gives the adverb (massa gran: demasiado
// grande), otherwise.
bool TriReMassa();
// gaire before an adjective, an adverb or a participle it grades: muy (no
// és gaire gran: no es muy grande); SI then, NO elsewhere.
bool TriReGaire();
// mal after tener, sentir or notar, before the a of where it hurts, is the
// noun of the pain: dolor (tinc mal a l'esquena: tengo dolor en la
// espalda); SI then, NO elsewhere (tenia mal geni: tenía mal genio).
bool TriReMal();

// "sa" and "ses" before a feminine noun, no verb's form as well, of their
// number: the possessive before a noun of kin or the house (sa mare: su
// madre; ses germanes: sus hermanas; sa casa: su casa) that no de
// completes, and elsewhere the article of the Balearic
// islands (sa platja: la playa; ses al·lotes: las muchachas), where the
// dictionary gives the adjective sa, healthy (sano).  SI then;
// otherwise the doubtful words decide (un home sa).
bool TriReSa();
// son and sons before a noun of kin: the possessive su, sus (son pare: su
// padre).
bool TriReSon();

// "es" before a masculine noun that spells no verb's form is the article
// of the Balearic islands, in the noun's number (es nin: el niño; es
// cotxe: el coche; es nins: los niños), and before a masculine possessive
// and its noun (es meu germà: mi hermano).  SI then; otherwise the doubtful
// words decide, and es is the weak pronoun before its verb (es fa: se
// hace).
bool TriReEsArticle();

// "devora" before the article of the Balearic islands (es, sa, ses, so,
// s') or a strong pronoun is their preposition beside, "junto a" (seu
// devora sa mare: se sienta junto a su madre; devora s'església: junto a
// la iglesia; devora ell: junto a él).  SI then; otherwise the doubtful
// words decide, and the dictionary gives the verb (el llop devora l'ovella).
bool TriReDevora();

// "so" and "sos" after "amb" and before a masculine noun of their number
// are the article of the Balearic islands that amb takes, "el" and "los"
// (amb so cotxe: con el coche).  SI then; otherwise the doubtful words
// decide, and the dictionary gives the sound (el so: el sonido).
bool TriReSo();

// "prou" before a noun is the determiner "suficiente" in the noun's number
// (no hi ha prou espai: no hay suficiente espacio; prou arguments:
// suficientes argumentos).  SI then; NO, and the dictionary gives the
// adverb (prou gran: bastante grande), otherwise.
bool TriReProu();

// "amb" before a vehicle and its article, after a verb of going within
// three words, is "en" (anàvem amb el tramvia: íbamos en el
// tranvía; but va xocar amb el cotxe: chocó con el coche).  SI then;
// otherwise the doubtful words' rules, and the dictionary's con.
bool TriReAmb();

// "igual" after a form of ser, with the dative of the one it makes no
// matter to or ending its clause: the form is dar's (m'és igual: me da
// igual; És igual.: Da igual.; but és igual que l'altre: es igual que el
// otro).  The doubtful words' rules then, and the dictionary's igual.
bool TriReIgual();

// "un" that stands for a noun, at the end of its line or text, before a
// mark, a conjunction, "de" or an adverb that grades nothing after it, is
// "uno" (en vull un: quiero uno; un o més fitxers: uno o más ficheros; un
// d'ells: uno de ellos; seleccioneu-ne un explícitament: seleccionad uno
// explícitamente).  SI
// then; NO, and the dictionary gives the article, otherwise.
bool TriReUn();

// "ell", "ella", "ells" or "elles" before a form of "mateix" and after a
// preposition stands for the subject: the reflexive "sí" (a un subdirectori
// d'ell mateix: a un subdirectorio de sí mismo; cap a ell mateix: hacia sí
// mismo), "con" and it "consigo" (amb ella mateixa: consigo misma).  SI
// then; NO otherwise (ho va fer ell mateix: lo hizo él mismo).
bool TriReEll();

// "tu" after a preposition: "ti" (per a tu: para ti; sense tu: sin ti),
// "con" and it "contigo"; SI then.  NO, for dictionary translation to write
// "tú", elsewhere and after a preposition that takes the subject's form
// (entre tu i jo: entre tú y yo; segons tu: según tú).
bool TriReTu();

// "quant", "quanta", "quants" or "quantes" before "de" and a noun or an
// adjective is "cuánto" in the gender and number of the noun, the de taken
// in (quant de temps: cuánto tiempo; quanta d'informació: cuánta
// información); straight before a noun it is "cuánto" in its own gender
// and number (quants fitxers: cuántos ficheros; quant temps: cuánto
// tiempo).  SI then; NO otherwise (tot quant sé: todo cuanto sé).
bool TriReQuant();

// "quin", "quina", "quins" or "quines" before a noun or an adjective is the
// determiner "qué", of every gender and number (quina revisió: qué
// revisión; de quina manera: de qué manera); the pronoun is left to the
// dictionary (quin és: cuál es).  SI then; NO otherwise.
bool TriReQuin();

// "com", "on", "quan" or "qui" after a Spanish verb of knowing, asking,
// telling or showing (rule class "iq"; weak pronouns may be written against
// it), also with a preposition between (no sé amb qui parlar: no sé con
// quién hablar), or after "sobre" opens an indirect question: the accented
// interrogative (No sé on vas: No sé dónde vas; mireu com ha quedat: mirad
// cómo ha quedado; digueu-me qui: decidme quién; informació sobre com
// configurar-lo: sobre cómo configurarlo).  "com a" and "com ara" say what
// something is or stands for (como), and are left alone.  SI then; NO, and
// the dictionary translates it, otherwise (el lloc on viu: donde vive).
// "qui" after an article or a demonstrative is the relative que (els qui
// vulguin venir: los que quieran venir).
bool TriReInterrogativa();

// The personal article "en" or "na" before a person's name, which Spanish
// goes without (la casa d'en Pere: la casa de Pere; Na Maria ho sap: Maria
// lo sabe): "na" before any name, "en" opening a clause or after a
// preposition or a conjunction (d'en Joan, amb en Pere, i en Pere), where
// the preposition "en" does not stand before a name.  The word is deleted,
// its capital passed on, the cursor left before the name.  SI then; NO,
// and nothing changed, otherwise.
bool TriReArticuloPersonal();

// A first name with its capital right after a Spanish verb whose person
// object takes the personal a (conocer, ver, ayudar), with no weak
// pronoun before the verb, is that object: "a" goes before it (Conec Pere:
// Conozco a Pere).  SI then, the cursor on the a and the name after it
// still to translate; NO, and nothing changed, otherwise.
bool TriRePersonNamedAfterVerb();

// "algun" before de, also joined to the article or elided, is the pronoun
// of the group that de names, alguno (algun dels nens: alguno de los niños;
// algun de vosaltres: alguno de vosotros), and so before a mark, no noun
// following, in the gender of the noun it stands for (en tens algun?:
// ¿tienes alguno?), SI; NO, and the dictionary gives the algún that stands
// before a noun, elsewhere.
bool TriReAlgun();

// A quantity of either gender (molts, poques, alguns, tantes, tots) at the
// cursor, before a mark and after its verb, the partitive en or an object
// pronoun before it, stands for the nearest plural noun of its gender
// before it: where that noun's Spanish is of the other gender, the quantity
// takes it (vam buscar bolets; en vam trobar molts: buscamos setas;
// encontramos muchas; els vaig menjar tots: las comí todas), SI; NO, and
// the dictionary translates it, otherwise.
bool TriReQuantityPronoun();

// "les", the object pronoun before its verb, stands for the nearest
// feminine plural noun before it: where that noun's Spanish is masculine,
// the pronoun is too (on són les sabates? les vas deixar a l'entrada: los
// dejaste en la entrada), SI; NO, and the dictionary translates it (las),
// otherwise.
bool TriReLes();

// "cap": the determiner in the gender of the word after it (cap fitxer:
// ningún fichero; cap opció, cap altra, cap de les opcions: ninguna
// opción, ninguna otra, ninguna de las opciones), the pronoun "ninguno"
// where no noun follows (no n'hi ha cap: no hay ninguno), "hacia" before
// "al" or "als" (cap al nord: hacia el norte), and "cabo" in "al cap de"
// (al cap de dos dies: al cabo de dos días).  SI then; NO, and the
// dictionary translates it, for the noun after any other article or
// determiner (el cap).
bool TriReCap();

// "res" at the cursor after a word of its clause, in a question or in a
// clause that "si" opens with no negative word before it (as for "cap"),
// asks whether there is anything: it becomes algo (Vols res?: ¿Quieres
// algo?; Si necessites res: Si necesitas algo), SI.  NO, and the dictionary
// gives nada, elsewhere (No vols res?; Res més?: ¿Nada más?; abans de fer
// res: antes de hacer nada).
bool TriReRes();

// "fins" or "cap" before "al" or "als": Spanish hasta and hacia take no
// preposition a, so the contraction becomes the article it holds (fins al
// final: hasta el final); the article's rule translates it next.
void SplitContractionAfter();

// "fins" before "al" or "als" (SplitContractionAfter); always NO, and the
// dictionary translates it: hasta.
bool TriReFins();

// "gras" and its forms said of a person, the noun right before it or the
// subject of ser or estar, is gordo (un home gras: un hombre gordo; la noia
// és molt grassa: la chica es muy gorda); of anything else the dictionary's
// graso (la carn grassa: la carne grasa).  SI then; NO otherwise.
bool TriReGras();
// "primer", "tercer", "bon" or "gran" before a noun or an adjective is the
// shortened Spanish form (el primer error: el primer error, not el primero
// error; un bon llibre: un buen libro; una gran casa: una gran casa, not
// grande); gran of the age one grows up to is mayor (De gran vull ser
// metge: De mayor quiero ser médico; quan sigui gran: cuando sea mayor).
// SI then; NO, and the dictionary translates it, otherwise.
bool TriRePrimer();

// "sant" before a name, a word with a first capital, is the shortened
// Spanish san (Sant Esteve: San Esteve; la festa de sant Joan: la fiesta de
// san Joan), santo before Tomàs and Domènec.  SI then; elsewhere the
// doubtful words decide (un sant home: un santo hombre).
bool TriReSant();

// "baix" or "sota" after a preposition and before no noun phrase is the
// adverb "abajo" (la línia de sota: la línea de abajo; cap a baix: hacia
// abajo).  "sota" with nothing after it in its clause is "debajo" (posa-ho
// sota: ponlo debajo).  SI then; otherwise "baix" goes to the doubtful
// word's own rule and "sota" (sota la taula: bajo la mesa) to the dictionary.
bool TriReBaix();

// Whether the current word, which the dictionary holds as an adjective,
// is the verb form it also spells: after a subject pronoun (Ell viu aquí:
// Él vive aquí), after a noun with a definite determiner that opens the
// clause where the adjective does not agree with the noun or an adverb, a
// preposition or an article follows (La gent viu bé: La gente vive bien; but
// un home viu, el peix viu.), of the person of that subject; where it opens a clause (the text's
// start, after a mark, a conjunction, a subject pronoun, a name or an
// option of a command) before a preposition or an article (Viu a Girona:
// Vive en Girona; que viu al poble: que vive en el pueblo), or, written in
// small letters, before an adverb where it spells a finite form of the
// third person (Viu sempre a Girona: Vive siempre en Girona; que viu aquí:
// que vive aquí); after where, when or how wherever it spells a finite
// form (Demana-li on viu.: Pregúntale dónde vive.).  So is a word the dictionary holds as an
// adverb that spells a finite verb form, there and before an article only
// (Força una actualització: Fuerza una actualización).
bool AdjectiveOpensClauseAsVerb();

// "deu", "nou" and "set" are the numerals "diez", "nueve" and "siete"
// before a plural noun (nou fitxers: nueve ficheros), after the article of
// an hour (a les deu: a las diez) and at either end of a range of figures or
// numerals (de vuit a nou: de ocho a nueve; de deu a dotze: de diez a doce).
// SI then; NO, and the dictionary or the verb gives the word (un cotxe nou:
// un coche nuevo; de nou: de nuevo; deu ser: debe de ser), otherwise.
bool TriReNumeral();

// "set" is the numeral as above, "sed" after a form of tener or pasar (tinc
// set: tengo sed); SI then, NO otherwise (el primer set).
bool TriReSet();

// The Catalan word `k` places from the cursor is one of those numerals and
// a plural noun or adjective follows it (deu minuts), so it counts.
bool HomographNumeralCounts(long k);

// "però" between commas, or after a comma at the end of its sentence, is
// an aside, which Spanish says sin embargo (els veïns, però, no hi estan
// d'acord: los vecinos, sin embargo, no están de acuerdo); pero joins
// clauses alone.  SI then; NO otherwise.
bool TriRePero();

// "mos" before a verb, or before weak pronouns and a verb, is the weak
// pronoun ens of Balearic and Valencian speech (mos veiem demà: nos vemos
// mañana; mos n'anam: nos vamos; mos ho va dir: nos lo dijo; mos les va
// fer: nos las hizo), not the noun
// mos, a bite (un mos de pa).  SI then; NO otherwise.
bool TriReMos();

// "comissió" and "comissions" are the Spanish "comisión" (a committee, a
// fee: la comissió de festes: la comisión de fiestas) but on a line with a
// word of a version-control repository (branca, fusió, graf, HEAD, git...),
// where the translations give commit (la bisecció ha trobat una comissió:
// la bisección ha encontrado un commit).  SI when it wrote comisión.
bool TriReComissio();

}  // namespace zuntradi
