// Word rules of Catalan-to-Spanish translation that choose between the
// senses of a Catalan noun by the words around it.  When they run the words
// before the cursor are already Spanish and those after it still Catalan.
#pragma once

#include <string_view>

namespace zuntradi {

// "taula" and "taules" at the cursor are the Spanish "mesa" and "mesas",
// the piece of furniture, where the words around them tell a room or a
// meal: a word of the kind on their line (la taula del menjador, les
// cadires i la taula, una taula de fusta, seiem a taula), a place on or
// under it (damunt la taula, sota la taula; sobre la taula but before de,
// where sobre may say what a message is about), "a taula" without an
// article (seure a taula: sentarse a la mesa, the article written before
// it), a verb that lays it (posa la taula: pon la mesa) or one that leaves
// or puts a thing on it, the thing between or not (ho deixo a la taula: lo
// dejo en la mesa; ha posat el llibre a la taula: ha puesto el libro en la
// mesa), what there is on it after a and hi (a la taula hi havia
// l'ordinador: en la mesa estaba el ordenador), free right after its word
// (cap taula lliure: ninguna mesa libre), and wherever nothing tells
// another sense (Mou la taula: Mueve la mesa).  A word of data on the line
// keeps the table of data, "tabla", which dictionary translation gives (la
// fila de la taula; la taula de símbols), and so does a table of figures or
// a board (la taula 3, la taula periòdica, una taula de multiplicar, de
// planxar).  SI when it wrote mesa; otherwise the doubtful words decide, as
// for a word without a rule.
bool TriReTaula();
// "tauleta" and "tauletes" at the cursor are the Spanish "mesita" and
// "mesitas", the small table, where a thing is put or left on it or is on
// or under it, the "a" of where it is left turned to "en" (deixa-les a la
// tauleta: déjalas en la mesita).  SI when it wrote mesita; otherwise the
// doubtful words decide.
bool TriReTauleta();

// "clau" and "claus" at the cursor are the Spanish "llave" and "llaves",
// the key of a door, where a word of what it opens or where it is kept, or
// a verb of what one does with it, stands on their line (les claus de
// casa: las llaves de casa; porto la clau a la butxaca: llevo la llave en
// el bolsillo; he perdut les claus: he perdido las llaves), and the curly
// bracket beside a word of the other brackets (la clau o el parèntesi
// corresponent: la llave o el paréntesis), and no word of data
// does (la clau pública; el fitxer de claus), where dictionary
// translation's clave stays.  SI when it wrote llave; otherwise the
// doubtful words decide.  The ningún or algún of cap before it, written in
// the gender of the masculine nail, becomes feminine but before clavo (no
// hi ha cap clau: no hay ninguna clave).
bool TriReClau();

// "camí" and "camins" at the cursor are the Spanish "camino" and
// "caminos", the way one walks, where a word of the country or of going
// somewhere stands on their line (el camí del riu: el camino del río; vam
// caminar pel camí: anduvimos por el camino) and no word of data does,
// where dictionary translation's ruta, the path of a file, stays (el camí
// complet del fitxer: la ruta completa del fichero).  SI when it wrote
// camino; otherwise the doubtful words decide.
bool TriReCami();

// "banda" after "d'una" that opens a sentence, or a clause after a comma or
// a semicolon, orders what is said: Spanish "por una parte" (D'una banda és
// car, de l'altra és lent: Por una parte es caro, por la otra es lento), where
// the set phrase of the comma after it is not written.  Elsewhere, or before the
// "de" of what the band is, the band stays (el líder d'una banda: de una
// banda; D'una banda de música).  SI when it wrote parte; otherwise the
// doubtful words decide.
bool TriReBanda();

// "cor" and "cors" at the cursor are the Spanish "coro" and "coros", the
// choir, where a word of its singing, rehearsals or concerts stands on
// their line (l'assaig del cor: el ensayo del coro; el cor canta: el coro
// canta) and no word of the heart's beat or illness does, where dictionary
// translation's corazón stays.  SI when it wrote coro; otherwise the
// doubtful words decide.
bool TriReCor();
// "corb" and "corbs" after a masculine determiner or a contraction of the
// article are the crow, "cuervo" and "cuervos" (el corb: el cuervo);
// elsewhere the doubtful words decide (un camí corb: curvo).
bool TriReCorb();
// "suport" and "suports" at the cursor are the Spanish "apoyo" and
// "apoyos", the backing given to someone (gràcies pel vostre suport:
// gracias por vuestro apoyo; ha demanat suport al govern), where no word
// of a machine, a program or data on their line keeps the dictionary's
// soporte (el suport tècnic; el suport per a IPv6).  SI when it wrote apoyo;
// otherwise the doubtful words decide.
bool TriReSuport();
// "comanda" and "comandes" at the cursor are the Spanish "pedido" and
// "pedidos", the order of goods, where a word of a shop, its goods or their
// delivery is on their line and none of a machine, a program or data (el
// client ha fet dues comandes a la botiga: dos pedidos), the Spanish article
// before them in the masculine (las órdenes: los pedidos).  SI when it wrote
// pedido; NO, and nothing changed, elsewhere, where dictionary translation
// gives orden, a program's command.
bool TriReComanda();

// "home" at the cursor after the possessive seu is the Spanish "marido",
// the husband, where a woman is named or spoken of before it in its
// sentence (la Maria i el seu home: María y su marido; la meva germana i el
// seu home), and after meu and teu always (el meu home: mi marido), where no
// de follows it (el seu home de confiança: su hombre de confianza).  SI when
// it wrote marido; otherwise NO.
bool TriReHome();

// "cargol" and "cargols" at the cursor are the Spanish "tornillo" and
// "tornillos", the screw, where a word of tightening it, of its tools or
// of what it holds stands on their line (cal estrènyer els cargols: hay
// que apretar los tornillos; el cargol i la femella: el tornillo y la
// tuerca) and no word of cooking snails or of the rain does, where
// dictionary translation's caracol stays.  SI when it wrote tornillo;
// otherwise the doubtful words decide.
bool TriReCargol();
// "estret", "estreta", "estrets" and "estretes" at the cursor, after ben or
// a verb of how a thing is left or stays (deixar, estar, quedar), are the
// participle of estrènyer, Spanish "apretado" in its gender and number,
// where a word of a thing one tightens stands on their line (els cargols
// han d'estar ben estrets: los tornillos deben estar bien apretados); the
// narrow estrecho stays elsewhere (el carrer és estret).  SI when it wrote
// apretado; otherwise the doubtful words decide.
bool TriReEstret();
// "baixada" and "baixades" at the cursor are the Spanish "bajada" and
// "bajadas", a fall or a way down, where a word of temperatures, prices or
// a slope stands on their line (una baixada de les temperatures: una bajada
// de las temperaturas) and no word of data or place of it does (la
// baixada del fitxer), where dictionary
// translation's descarga, the download, stays.  SI when it wrote bajada;
// otherwise the doubtful words decide.
bool TriReBaixada();
// "coll" and "colls" at the cursor are the Spanish "collado" and
// "collados", the pass between two mountains, where a word of the
// mountains stands on their line (s'arriba al coll, des d'on es veuen les
// dues valls: se llega al collado) and no word of the body, of the neck of
// a thing or a possessive does (em fa mal el coll; el meu coll; el coll de
// la camisa), where dictionary translation's cuello stays.  SI when it
// wrote collado; otherwise the doubtful words decide.
bool TriReColl();
// "femella" and "femelles" at the cursor are the Spanish "tuerca" and
// "tuercas", the nut, where a screw, a bolt or a word of tightening them
// stands on their line (estrenyeu la femella amb la clau: apretad la tuerca
// con la llave) and no animal, male or young does, where the dictionary
// translation's hembra stays.  SI when it wrote tuerca; otherwise the
// doubtful words decide.
bool TriReFemella();
// "rovell" and "rovells" at the cursor are the Spanish "yema" and "yemas",
// the yolk, where an egg, its white or what a recipe beats it with stands
// on their line (separeu els rovells de les clares: separad las yemas de las
// claras) and no iron or metal it rusts does, where the dictionary
// translation's rust stays.  SI when it wrote yema; otherwise the doubtful
// words decide.
bool TriReRovell();
// "any", "dia", "mes" and "setmana" at the cursor after a count, what it
// counts and the article, closing the clause, are how often or by how much:
// the article is al or a la (costa cent euros l'any: cuesta cien euros al
// año).  SI when it wrote them; otherwise the doubtful words decide.
bool TriReSpanOfTime();
// guix: yeso, the plaster, where a broken limb or a wall is on its line and
// no blackboard; the dictionary's tiza otherwise.
bool TriReGuix();
// escudella: the dish of the same name, which Spanish calls escudella too,
// where a word of cooking or eating it is on its line (una bona escudella
// amb carn d'olla) and no word of the bowl; the bowl, escudilla, otherwise.
bool TriReEscudella();
// taulell: azulejo, the Valencian tile, where a word of where tiles are
// made or laid is on its line (una fàbrica de taulells: una fábrica de
// azulejos) and no word of a shop or a bar; the counter, mostrador,
// otherwise.
bool TriReTaulell();

// parada is the stall of a fair or a market, puesto, where a word of the
// fair, the market or what is sold is on its line and none of a bus, a
// train or the heart; the stop otherwise; after taula the table laid
// (la mesa puesta), after another noun parar's participle.
bool TriReParada();
// tros before de and a food or a material: trozo, the piece cut or broken
// off it (un tros de pa: un trozo de pan); fragmento, the dictionary
// translation's, otherwise (un tros del fitxer: un fragmento del fichero).
bool TriReTros();
// "voltes" at the cursor after donar or fer, a count or a quantity between
// or not, is the Spanish "vueltas", the turns given to a thing or taken
// (hi he donat moltes voltes: le he dado muchas vueltas), where no weak
// pronoun names an object of the verb, which makes them the times it was
// done (ho he fet moltes voltes: lo he hecho muchas veces).  NO, nothing
// changed, elsewhere: the dictionary's veces.
bool TriReVoltes();
// The verb `verb_at` places from the cursor, in Catalan, gives or takes
// turns of voltes after it: no weak pronoun before it or written after it
// names its object (hi he donat; dona-li; not ho he fet, fer-ho).
bool GivesTurnsAt(long verb_at);
// "fem" after a masculine singular determiner, the noun, is "basura", the
// rubbish of a house, feminine in Spanish, where a word of taking it out,
// throwing it away or keeping it is on its line, or in a Valencian text
// (the variety asked for), which says so (Trau el fem: Saca la basura; la
// bossa del fem: la bolsa de la basura), but not where a word of a stable,
// a field or animals is (el fem de l'estable: el estiércol del establo).
// The Spanish determiner before turns feminine.  SI when it wrote basura;
// otherwise the doubtful words decide.
bool TriReFem();
// "passada" and "passades" after a feminine determiner, or after one and an
// adjective of how good they were, are the Spanish "pase" and "pases", the
// ball passed to a player, where a word of football stands on their line
// (va fer una passada al davanter: hizo un pase al delantero; una bona
// passada: un buen pase), the words before turned masculine.  Elsewhere the doubtful
// words decide: the pass over a thing, pasada (una passada final: una
// pasada final).
bool TriRePassada();
// au: venga, the word that urges one on, opening a sentence before a comma
// or !; the dictionary's bird, ave, otherwise.
bool TriReAu();
// va: venga, the word that urges one on, opening a sentence before a comma
// or ! (Va, home, no et queixis: Venga, hombre, no te quejes), and vamos
// after au or vinga and its comma that open the sentence (Au, va!: Venga,
// ¡vamos!); anar's form or the auxiliary of the past (TriReVaigEtc)
// otherwise.
bool TriReVa();
// compte: cuidado, the warning, opening a sentence or a turn of a dialogue
// before a comma or ! (Compte, que crema!: ¡Cuidado, que quema!); NO
// otherwise, where it is the account or comptar's command (Benvingut al
// vostre nou compte!; compte amb mi: cuenta conmigo).
bool TriReCompte();
// "dalt" at the cursor that opens its sentence before de, del, dels or d':
// "en lo alto", where a thing is (Dalt del turó hi ha una ermita: En lo alto
// del cerro hay una ermita).  SI then; NO otherwise.
bool TriReDalt();
// "entesos" at the cursor alone before a mark or the end of its line, that
// opens its sentence or follows doncs, grants what was said: "de acuerdo"
// (Entesos, fins demà: De acuerdo, hasta mañana).  SI then; NO otherwise.
bool TriReEntesos();
// té: toma, the command of tenir that hands a thing over, opening a
// sentence before a comma or !, SI; NO, and the verb is read as the present
// of tenir (té raó: tiene razón), otherwise.
bool TriReTe();

// "net", "brut" and their forms after a noun of an amount of money or a
// weight (el sou net, el pes brut) are the Spanish "neto" and "bruto" in the
// gender and number of the Spanish noun, not "limpio" and "sucio"; "net"
// and its forms after a possessive are the grandchild (el meu net: mi
// nieto).  SI when it wrote one; otherwise the doubtful words decide.
bool TriReNetBrut();

// "pla" and "plans" after a determiner, an article, a contraction or a
// possessive, with at most an adjective between, are the noun plan (un pla
// per reduir les llistes: un plan para reducir las listas; el nou pla: el
// nuevo plan), not the adjective plano; Catalan says plànol for the map.
// The shot of a film stays plano (en primer pla: en primer plano).  SI when
// it wrote one; otherwise the doubtful words decide.
bool TriRePla();

// "escala" and "escales" at the cursor are the Spanish "escalera" and
// "escaleras", the stairs of a building, where a word of its steps and
// floors or of going up and down stands on their line (vam pujar l'escala
// fins al tercer pis: subimos la escalera hasta el tercer piso; baixa les
// escales: baja las escaleras) and no word of a scale or of data does,
// where dictionary translation's escala stays (l'escala de grisos: la
// escala de grises).  SI when it wrote escalera; otherwise the doubtful
// words decide.
bool TriReEscala();
// "escala" or "escales" `k` places from the cursor, its elided article
// written with it or not (l'escala), is the stairs of a building as
// TriReEscala reads it: a place things are in (vaig sentir passos a
// l'escala: oí pasos en la escalera).
bool StairsAt(long k);

// "aniversari" and "aniversaris" at the cursor are the Spanish
// "cumpleaños", a person's birthday, after a possessive (el meu aniversari:
// mi cumpleaños), after feliç (feliç aniversari: feliz cumpleaños), after
// de and a thing a birthday is had with (una festa d'aniversari: una
// fiesta de cumpleaños) and, after the article, before de and a person
// (l'aniversari de la meva filla: el cumpleaños de mi hija); a date counted
// and what else has anniversaries keep the dictionary's aniversario (el
// cinquantè aniversari de l'empresa; el nostre aniversari de casament).
// SI when it wrote cumpleaños, NO otherwise.
bool TriReAniversari();

// "aquí" at the cursor after the elided d' and before "a" and a quantity
// of time counts from now: "de aquí a" becomes the Spanish "dentro de"
// (d'aquí a una estona: dentro de un rato; d'aquí a dos dies: dentro de dos
// días), the cursor on its "de".  Before a place it stays (d'aquí a Girona:
// de aquí a Girona): NO.
bool TriReAqui();

// "ca" at the cursor after "a", "de", "per" or "cap" and before the article or
// the name of a person is the house of that person, the Spanish "casa de"
// (a ca l'àvia: a casa de la abuela; de ca la Maria: de casa de la Maria;
// a ca Joan: a casa de Joan).  Elsewhere it is the dog of the islands,
// which dictionary translation gives: NO.
bool TriReCa();

// "endemà" at the cursor after the elided article that opens its clause
// (the text's start, a mark of punctuation, or a conjunction before it:
// i, perquè, que) or follows a
// verb tells when, as Spanish "al día siguiente" does (L'endemà vam tornar:
// Al día siguiente volvimos; i l'endemà va ploure: y al día siguiente
// llovió; ho vam saber l'endemà: lo supimos al día siguiente): the article
// becomes "al" and the dictionary translates the noun, NO.  After a
// preposition (de l'endemà: del día siguiente) or before a copula whose
// subject it is (l'endemà va ser terrible) the article stays.
bool TriReEndema();

// "marxat" at the cursor right after a finite form of haber is the
// participle of leaving, which Spanish says with the pronominal irse: the
// reflexive pronoun of haber's person goes before it and the participle is
// ido (ha marxat de casa: se ha ido de casa; ja havien marxat: ya se habían
// ido).  After a weak pronoun, or anywhere else, the dictionary's
// marchado: NO.
bool TriReMarxat();

// "deus" at the cursor before an infinitive is the second person of deure
// (les deus haver deixat aquí: las debes de haber dejado aquí), not the
// plural of the noun deu, a spring, whatever the word before it: written
// by the verb readings, SI.  Elsewhere the doubtful words decide.
bool TriReDeus();

// "cent" at the cursor before another numeral is the Spanish "ciento" (cent
// vint euros: ciento veinte euros; cent trenta-dos: ciento treinta y dos),
// where dictionary translation's "cien" stays before a noun and alone (cent
// persones: cien personas; el cent per cent).  SI when it wrote ciento;
// otherwise the doubtful words decide.
bool TriReCent();

// "cop" and "cops" at the cursor are the Spanish "golpe" and "golpes", a
// blow, before a part of the body it lands on (un cop al braç: un golpe en
// el brazo), before contra or a word of how hard it is (un cop fort), after
// a Spanish adjective of a hard one (un fuerte golpe) and after the
// indefinite article of the object of a verb that gives or gets one (va
// rebre un cop: recibió un golpe).  Elsewhere, and before més (un cop més:
// una vez más), the doubtful words decide: the dictionary's vez (un cop
// acabis: una vez acabes; un altre cop: otra vez).
bool TriReCop();

// The Spanish of a meal or the drink that donar gives, dar de and the verb
// of eating it ("de merendar" for berenar, "de beber" for beure); "" for any
// other word.
std::string_view SpanishOfMealGiven(std::string_view word);

// A meal or the drink at the cursor right after a form of donar, its
// pronouns written onto it or not, is what is given to eat or drink, the
// Spanish dar de and the verb (li vam donar berenar: le dimos de merendar;
// doneu-los beure: dadles de beber; cal donar-los menjar: hay que darles de
// comer).  False, and nothing changed, elsewhere.
bool TriReMealGiven();

// `word` is a meal or the drink and the Catalan verb form `verb` one of
// portar or dur that spells no adjective: what is brought along.
bool BringsAMeal(std::string_view verb, std::string_view word);

// A meal or the drink at the cursor right after a form of portar or dur,
// or after the meals listed after one, is what is brought along, the
// Spanish noun (cal que portin esmorzar, dinar i aigua: que lleven
// desayuno, comida y agua).  False, and nothing changed, elsewhere.
bool TriReMealBrought();

// "menjar" right after a Catalan infinitive that governs no infinitive is
// the food, the Spanish "comida" (per repartir menjar: para repartir
// comida; comprar menjar per al gos), and so after i, o or a comma that
// join it to a noun (hi haurà música i menjar: habrá música y comida) and
// after a finite Spanish form of haber, quedar, faltar or sobrar, where it
// is what there is (hi ha menjar: hay comida; no queda menjar).  After a
// modal, a verb of wanting or going, or any other word, the doubtful words
// decide (per poder menjar: para poder comer; volem dormir i menjar).
bool TriReMenjar();

// "portada" and "portades" at the cursor right after a feminine noun of
// their number, with no article between, and before a preposition or an
// adverb, are the
// participle of portar, what is brought, the Spanish "traída" and "traídas"
// (fruita portada directament dels agricultors: fruta traída directamente
// de los agricultores).  Elsewhere they are the noun, the dictionary's
// portada (la portada del llibre).
bool TriRePortada();

// "vora" and "vores" at the cursor before de and a water, a river, the sea
// or a lake, are its shore, the Spanish "orilla" and "orillas" (la vora del
// riu: la orilla del río; de la vora del llac: de la orilla del lago).
// With no article, determiner or possessive before it and one after it,
// vora is the preposition beside, "junto a" (seien vora el foc: se
// sentaban junto al fuego; vora es foc).  Elsewhere the doubtful words
// decide: the dictionary's borde (la vora de la taula: el borde de la
// mesa).
bool TriReVora();

// "estany" and "estanys" at the cursor are the Spanish "lago" and "lagos",
// a lake of the mountains or of the country, before a name, right after
// them or after de (l'estany de Banyoles: el lago de Banyoles), or where a
// word of the mountains or of climbing up to them stands on their line and
// no word of a garden or a park does (vam pujar a l'estany: subimos al lago;
// els estanys del Pirineu: los lagos del Pirineo).  SI when it wrote lago;
// otherwise the doubtful words decide: the dictionary's estanque (l'estany
// del jardí: el estanque del jardín).
bool TriReEstany();

// "peix" and "peixos" at the cursor are the Spanish "pez" and "peces", the
// living fish, where no word of cooking or eating it stands on their line
// and, for the singular, a word of the water it swims in, its swimming or
// its catching does (el peix nedava: el pez nadaba; al riu hi ha molts
// peixos: en el río hay muchos peces).  SI when it wrote pez; otherwise the
// doubtful words decide: the dictionary's pescado (avui sopem peix: hoy
// cenamos pescado).
bool TriRePeix();

}  // namespace zuntradi
