// First-pass word rules for Spanish nouns whose Catalan sense shows partly
// in the gender of the determiner before the noun: el fi (an aim) and la fi
// (an end), les regles (rules) and els regles (the instrument), el son (the
// act of sleeping), la son (the wish to sleep) and el somni (a dream).
//
// After a determiner (already Catalan) the rule offers the noun phrase with
// its determiners as written and re-inflected, each glossed in Spanish, asks
// the user (the proposal: the determiners as written) and writes the phrase
// chosen over the determiners and the noun, the cursor on the noun.  With no
// determiner before the noun, or no choice made, it answers NO and the noun
// goes to the dictionary.
#pragma once

namespace zuntrad {

// Nouns whose sense a word of their sentence tells: equipo, equipos the team
// where a word of a match or a game stands in it (El equipo ganó el partido:
// L'equip va guanyar el partit; los jugadores del equipo), bolsa, bolsas the
// stock exchange where a word of the market does (la bolsa cerró con
// pérdidas: la borsa va tancar amb pèrdues), vela, velas the candle where a
// word of light, of a cake or of lighting one does (a la luz de las velas: a
// la llum de les espelmes; sopla las velas: bufa les espelmes), fuente,
// fuentes the baking dish where a word of the oven or of greasing does
// (unte una fuente con mantequilla: unti una safata amb mantega), fuga,
// fugas the leak where a word of a fluid or of its pipes does (una fuga de
// agua: una fuita d'aigua), cola the
// glue where a word or a verb of gluing does (pega las piezas con cola:
// enganxa les peces amb cola), cámara, cámaras the inner tube where a word
// of a tyre does (infle la cámara de la rueda: infli la cambra de la roda),
// ruta, rutas the way followed where a word of a journey or of transport
// does (rutas de montaña: rutes de muntanya); elsewhere
// NO, and the dictionary's computer of programs' messages (reinicie el
// equipo: reiniciï l'ordinador), bag (una bolsa de plástico: una bossa de
// plàstic), sail (las velas del barco: les veles del vaixell), spring
// (la fuente de la plaza: la font de la plaça), escape (la fuga de los
// presos: la fugida dels presos), queue and tail (haz cola: fes cua) or the
// path of a file (la ruta del fichero: el camí del fitxer).
bool TrReSenseBySentence();
// suelo, suelos after a determiner: the floor, terra, where a word or a verb
// of cleaning or soiling stands in its sentence (no manches el suelo: no
// taquis el terra; barre el suelo de la cocina: escombra el terra de la
// cuina), SI; NO elsewhere, for the dictionary's soil, sòl (el suelo es
// fértil), and for soler's first person (suelo barrer: solc escombrar).
bool TrReFloor();

// puesto, puestos before de or del and the wares of a stall or where it
// stands, the stall: parada, parades (puestos de miel: parades de mel; un
// puesto del mercado: una parada del mercat), SI; NO elsewhere, for the
// dictionary's lloc (su puesto de trabajo: el seu lloc de treball) and the
// participle (ha puesto la mesa).
bool TrReStall();

// muñeca, muñecas after la, las and a verb of a pain or a hurt whose weak
// pronoun names the person (me duele la muñeca: em fa mal el canell; se
// rompió la muñeca: es va trencar el canell), before izquierda or
// derecha (la muñeca izquierda: el canell esquerre), or where a watch is
// worn (WornOnTheWrist), the wrist: canell, canells; elsewhere NO, and the
// dictionary's doll (juega con su muñeca: juga amb la seva nina).
bool TrReWrist();
// The Spanish words before the noun `noun` words on are en la or en las, a
// watch or a bracelet stands a few words before them on their line, and no
// de follows the noun (llevaba el reloj en la muñeca: portava el rellotge al
// canell; not en la muñeca de trapo).  Reads only.
bool WornOnTheWrist(long noun);

// llamada, llamadas after a determiner, a call made by telephone, trucada,
// trucades: where a word or a verb of the telephone stands in the sentence
// or in one before it on its line (tres llamadas perdidas: tres trucades
// perdudes; recibí una llamada: vaig rebre una trucada), and after a
// possessive or before de and who made it, but before a, al, what it calls
// (espero tu llamada: espero la teva trucada; una llamada de mi madre: una
// trucada de la meva mare); elsewhere NO, and the dictionary's crida (la
// llamada al sistema, su llamada a la función, una llamada a la calma).
bool TrReLlamada();

// mañana after a determiner or an adjective that stands before a noun alone,
// the morning (cualquier mañana: qualsevol matí); elsewhere NO, and the
// dictionary's readings.
bool TrReManana();

// corriente, corrientes after a determiner, the noun, masculine in Catalan:
// the determiners before it re-inflected and the Catalan noun (la corriente
// del río: el corrent del riu; todas las corrientes: tots els corrents), SI;
// NO without a determiner, for the adjective (un chico corriente).
bool TrReNounOfAnotherGender();

bool TrReFin();     // fin
bool TrReReglas();  // reglas
bool TrReSueno();   // sueño; soñar's first person before con, contigo or que

// son, by the word before: "so" (a sound) after an article (el son, un son),
// "són" (the verb) elsewhere.  Always SI.
bool TrReSon();

}  // namespace zuntrad
