// Translating from Catalan on the imported dictionaries: the reading of a
// word that its neighbours decide (the verb that opens a clause, the noun
// after an article, the adverb of degree) and the personal article, which
// Spanish goes without.  Skipped when the imported set has not been built.
#include <gtest/gtest.h>

#include "catalan_translations.h"
#include "utf8.h"

namespace {

using testing_host::ExpectCatalanTranslations;
using testing_host::U8;

TEST(CatalanReadingsTest, NeighboursDecideTheReading) {
  ExpectCatalanTranslations({
      // an adjective that is also a verb form, opening its clause before a
      // preposition or an article, is the verb
      {U8(u8"Viu a Girona amb la seva família."), U8(u8"Vive en Girona con su familia.")},
      {"Ell viu a Girona.", U8(u8"Él vive en Girona.")},
      {"Que viu al poble.", "Que vive en el pueblo."},
      {"Un home viu.", "Un hombre vivo."},  // after a noun, at the end: the adjective
      // so is a gerund after res or quelcom, which an adjective follows as
      // a noun's does
      {"No he vist res semblant.", "No he visto nada parecido."},
      {"Hi ha quelcom semblant.", "Hay algo parecido."},
      // after an article and a possessive whose gender its noun lacks, a
      // verb form that is also a noun is the verb
      {U8(u8"El nostre costa més."), U8(u8"El nuestro cuesta más.")},
      {U8(u8"Diu que el meu costa poc."), U8(u8"Dice que el mío cuesta poco.")},
      // so is one of its gender before an adverb of degree that grades it,
      // at the end or before what it is compared with
      {U8(u8"El nostre val més."), U8(u8"El nuestro vale más.")},
      {U8(u8"El teu val menys que el meu."), U8(u8"El tuyo vale menos que el mío.")},
      {U8(u8"El seu vol més."), U8(u8"El suyo quiere más.")},  // a doubtful word too
      // but before an adjective, graded or not, it is the noun the
      // possessive goes with
      {U8(u8"El meu pot més gran."), U8(u8"Mi tarro más grande.")},
      {"El teu pot petit.", U8(u8"Tu tarro pequeño.")},
      // el que after the que of a clause is lo que, whatever noun its verb
      // spells
      {U8(u8"Diu que el que més li costa és això."), U8(u8"Dice que lo que más le cuesta es esto.")},
      // after a subject pronoun wherever it stands, and after a definite
      // subject that opens the clause where it cannot qualify the noun or
      // an adverb or a preposition follows
      {U8(u8"Ell viu aquí."), U8(u8"Él vive aquí.")},
      {"Ell viu.", U8(u8"Él vive.")},
      {U8(u8"La gent viu bé."), "La gente vive bien."},
      {"La meva germana viu a prop.", "Mi hermana vive cerca."},
      // so after an adverb of time that opens the clause before its subject
      {U8(u8"Ara la meva àvia viu més bé."), "Ahora mi abuela vive mejor."},
      {U8(u8"Avui la gent viu bé."), "Hoy la gente vive bien."},
      // ... or a short phrase with no verb that opens it
      {U8(u8"Per sort la meva àvia viu bé."), "Por suerte mi abuela vive bien."},
      {"Des d'aleshores la gent viu millor.", "Desde entonces la gente vive mejor."},
      // encara before its subject is the adverb, not encarar
      {U8(u8"Encara la meva àvia viu al poble."), U8(u8"Todavía mi abuela vive en el pueblo.")},
      {"Encara la gent no ho sap.", U8(u8"Todavía la gente no lo sabe.")},
      // opening its clause before an adverb, a finite form is the verb
      {"Viu sempre a Girona.", "Vive siempre en Girona."},
      // and before a quantifier or an adjective, which an adjective that
      // heads its clause puts before it
      {"Viu sola a Barcelona.", "Vive sola en Barcelona."},
      {U8(u8"Viu molt bé."), "Vive muy bien."},
      {"Viu molts anys.", U8(u8"Vive muchos años.")},
      {"Molt viu.", "Muy vivo."},
      {U8(u8"Fa dos anys que viu aquí."), U8(u8"Hace dos años que vive aquí.")},
      // after hi, and after adverbs of negation or time that follow the
      // subject or open the clause
      {"Ja no hi viu.", "Ya no vive."},
      {"Hi viu molta gent.", "Vive mucha gente."},
      // and after an adverb of place, its subject after it
      {U8(u8"Allà dalt viu la meua tia."), U8(u8"Allí arriba vive mi tía.")},
      // and after the impersonal es, of no subject
      {U8(u8"Aquí es viu bé."), U8(u8"Aquí se vive bien.")},
      {U8(u8"En aquest poble es viu tranquil."), U8(u8"En este pueblo se vive tranquilo.")},
      {U8(u8"El fill ja no viu aquí."), U8(u8"El hijo ya no vive aquí.")},
      {U8(u8"Ja no viu aquí."), U8(u8"Ya no vive aquí.")},
      {U8(u8"El meu germà viu lluny."), "Mi hermano vive lejos."},
      {"El peix viu.", "El pescado vivo."},  // it agrees, at the end: the adjective
      {"He vist un peix viu.", "He visto un pescado vivo."},  // no subject before it
      // sol: the noun after an article before no noun, the adjective before
      // one, the verb before an infinitive
      {U8(u8"El sol surt cada matí."), U8(u8"El sol sale cada mañana.")},
      {"Prendre el sol.", "Tomar el sol."},
      {"Un sol home.", "Un solo hombre."},
      // a feminine or plural noun after it is none the adjective qualifies:
      // the sun, before the verb the noun spells too; and after quin
      {"Aquest sol crema.", "Este sol quema."},
      {"El sol pica molt.", "El sol pica mucho."},
      {"Quin sol fa!", U8(u8"¡Qué sol hace!")},
      // an adjective alone after it qualifies the sun; a noun makes it solo
      {"No el sol directe del migdia.", U8(u8"No el sol directo del mediodía.")},
      {"Sota el sol calent.", "Bajo el sol caliente."},
      // so after an adverb of degree; an adjective before a noun of its own
      // leaves sol the adjective of that noun
      {"Feia un sol molt bonic.", U8(u8"Hacía un sol muy bonito.")},
      {"El sol molt fort crema.", "El sol muy fuerte quema."},
      {"Tinc un sol bon amic.", "Tengo un solo buen amigo."},
      // un sol closing its clause after a count or what there is: the number
      {U8(u8"Només n'hi ha un sol."), U8(u8"Solo hay uno solo.")},
      {"No en queda ni un sol.", "No queda ni uno solo."},
      {"En tinc un sol, no dos.", "Tengo uno solo, no dos."},
      {"Era el sol responsable.", "Era el solo responsable."},
      {"Sol sortir tard.", "Suele salir tarde."},
      {"Sol no fallar.", "Suele no fallar."},
      // es before it: the Balearic article with no infinitive after it
      {"Abans que es sol fos alt, vam sortir.", "Antes de que el sol fuera alto, salimos."},
      {"Es sol escalfa molt.", "El sol calienta mucho."},
      {U8(u8"Es sol fer així."), U8(u8"Se suele hacer así.")},
      {"Ho fa sol.", "Lo hace solo."},  // no infinitive after it: the adjective
      {U8(u8"Demà farà sol."), U8(u8"Mañana hará sol.")},  // the weather after hacer
      {"Avui fa sol.", "Hoy hace sol."},
      // between a subject and the object it does alone, solo; before a
      // noun phrase of time, the weather still
      {"El nen fa sol els deures.", U8(u8"El niño hace solo los deberes.")},
      {"En Pere fa sol la feina.", "Pere hace solo el trabajo."},
      {U8(u8"El dissabte fa sol tot el dia."), U8(u8"El sábado hace sol todo el día.")},
      {U8(u8"La platja fa sol els matins."), U8(u8"La playa hace sol las mañanas.")},
      // and after hacer that such a verb governs, unless what follows is
      // what is done alone
      {U8(u8"El cap de setmana tornarà a fer sol."), U8(u8"El fin de semana volverá a hacer sol.")},
      {U8(u8"Demà pot fer sol."), U8(u8"Mañana puede hacer sol.")},
      {U8(u8"Ha fet sol tot el dia."), U8(u8"Ha hecho sol todo el día.")},
      {"El nen pot fer sol els deures.", U8(u8"El niño puede hacer solo los deberes.")},
      {"Ell pot fer sol.", U8(u8"Él puede hacer solo.")},
      {"Ho ha fet sol.", "Lo ha hecho solo."},
      // in a list of the weather
      {U8(u8"Demà hi haurà núvols a la costa i sol a l'interior."),
       U8(u8"Mañana habrá nubes en la costa y sol en el interior.")},
      {U8(u8"Demà, sol i calor."), U8(u8"Mañana, sol y calor.")},
      {"Va arribar cansat i sol.", U8(u8"Llegó cansado y solo.")},
      // the sunshine needed, or there is
      {"Cal sol i aigua per a les plantes.", "Hace falta sol y agua para las plantas."},
      {U8(u8"Caldrà sol per assecar la roba."), U8(u8"Hará falta sol para secar la ropa.")},
      {"La planta necessita sol.", "La planta necesita sol."},
      {"No hi ha sol.", "No hay sol."},
      {"Hi ha sol una manera.", "Hay solo una manera."},  // the adverb before what it limits
      {"Ho necessito sol.", "Lo necesito solo."},
      {"Dubto que ho pugui fer sol.", "Dudo que lo pueda hacer solo."},
      // pas after a negated verb only stresses the negation
      {U8(u8"No ho sé pas."), U8(u8"No lo sé.")},
      {U8(u8"No és pas això."), "No es esto."},
      {"No en vull pas cap.", "No quiero ninguno."},
      {"Pas a pas.", "Paso a paso."},
      {"No fa un pas.", "No da un paso."},
      // after se the forms of venir and vendre sell, but before de or a and
      // an infinitive
      {"Es venen pisos.", "Se venden pisos."},
      {"Es venen a veure.", "Se vienen a ver."},
      {"Les entrades es venen a la taquilla.", "Las entradas se venden en la taquilla."},
      {"Es venen a bon preu.", "Se venden a buen precio."},
      // and where people are the subject
      {"Els nens es venen a casa.", U8(u8"Los niños se vienen a casa.")},
      {"Ells es venen a casa.", "Ellos se vienen a casa."},
      {"Les cases es venen a bon preu.", "Las casas se venden a buen precio."},
      // a sentence that a verb opens and ! closes commands, but for a noun
      // phrase after the verb
      {U8(u8"Surt d'aquí!"), U8(u8"¡Sal de aquí!")},
      {"Surt ara mateix!", U8(u8"¡Sal ahora mismo!")},
      {"Surt el sol!", U8(u8"¡Sale el sol!")},
      {"Surt el sol.", "Sale el sol."},
      // ... and so does a verb of going away sent from a place or told to go
      // now, the sentence closed there; not a question, nor another verb
      {U8(u8"Surt d'aquí ara mateix."), U8(u8"Sal de aquí ahora mismo.")},
      {U8(u8"Surt d'aquí."), U8(u8"Sal de aquí.")},
      {"Surt de seguida.", "Sal enseguida."},
      {U8(u8"Surt d'aquí?"), U8(u8"¿Sale de aquí?")},
      {U8(u8"Surt d'aquí un tren cada hora."), U8(u8"Sale de aquí un tren cada hora.")},
      {U8(u8"Ve d'aquí."), U8(u8"Viene de aquí.")},
      // ... and exhorts us where the present of nosaltres is the
      // imperative too; a statement where no ! closes it
      {"Mengem!", U8(u8"¡Comamos!")},
      {"Comencem ara!", U8(u8"¡Empecemos ahora!")},
      {"Anem!", U8(u8"¡Vamos!")},
      {"Mengem pa cada dia.", U8(u8"Comemos pan cada día.")},
      {"Tenim un problema!", U8(u8"¡Tenemos un problema!")},  // tinguem commands
      // a verb of hope before an infinitive states the hope
      {"Esperem veure-us a tots!", U8(u8"¡Esperamos veros a todos!")},
      {"Desitgem tornar aviat!", U8(u8"¡Deseamos volver pronto!")},
      // after a clause of time whose present tells what happens each time,
      // nosaltres states; after one of a time to come it exhorts
      {"Quan tornes de la faena, sopem.", "Cuando vuelves del trabajo, cenamos."},
      {"Quan tornis, sopem.", "Cuando vuelvas, cenemos."},
      {"Quan hagis acabat, mengem.", "Cuando hayas acabado, comamos."},
      {"Quan tornes a casa, tanca la porta.", "Cuando vuelves a casa, cierra la puerta."},
      // a verb joined by i or o to an imperative of tu that reads as
      // nothing else, or has its pronouns after it, commands too
      {U8(u8"Vine aquí i seu amb nosaltres."), U8(u8"Ven aquí y siéntate con nosotros.")},
      {U8(u8"Vine aquí i seu."), U8(u8"Ven aquí y siéntate.")},  // seu, the possessive too, at the end
      // ... or joined to one after it; after a noun it stays the possessive
      {U8(u8"Després seu a la taula i fes els deures."), U8(u8"Después siéntate a la mesa y haz los deberes.")},
      {U8(u8"Deixa el llibre seu aquí i fes els deures."), U8(u8"Deja el libro suyo aquí y haz los deberes.")},
      // ... or one that reads as the present too, which the commands around
      // made one; after the present seu closing its sentence is the present
      {U8(u8"Renta't les mans. Posa la taula i seu."), U8(u8"Lávate las manos. Pon la mesa y siéntate.")},
      {"La mare posa la taula i seu.", "La madre pone la mesa y se sienta."},
      {"Posa la taula i seu.", "Pone la mesa y se sienta."},  // as Obre la porta i surt
      // ... or by a comma after such an imperative that opens the sentence
      {U8(u8"Vine, seu aquí i conta'm què t'ha passat."), U8(u8"Ven, siéntate aquí y cuéntame qué te ha pasado.")},
      // seu by a comma after one that reads as the present too, but not
      // after a subject
      {U8(u8"Entra, seu aquí."), U8(u8"Entra, siéntate aquí.")},
      {U8(u8"L'home entra, seu aquí."), U8(u8"El hombre entra, se sienta aquí.")},
      // before a noun with no article seu is the possessive, after a
      // command too
      {U8(u8"Mira, seu germà ja és aquí."), U8(u8"Mira, su hermano ya está aquí.")},
      {U8(u8"Ha vingut seu pare."), "Ha venido su padre."},
      {"Agafa el teu i el seu.", "Toma el tuyo y el suyo."},
      // ... and so after a word that urges one on, with its comma or without
      {"Doncs seu, que ara trec el dinar.", U8(u8"Pues siéntate, que ahora saco la comida.")},
      {U8(u8"Idò seu a taula."), U8(u8"Pues siéntate a la mesa.")},
      {U8(u8"El seu, doncs, és el seu."), "El suyo, pues, es el suyo."},
      {U8(u8"Vine aquí i digues la veritat."), U8(u8"Ven aquí y di la verdad.")},
      {U8(u8"Escolta'm i digues la veritat."), U8(u8"Escúchame y di la verdad.")},
      {"Agafa-ho i surt.", U8(u8"Tómalo y sal.")},
      {U8(u8"Vine i veuràs."), U8(u8"Ven y verás.")},
      {"Obre la porta i surt.", "Abre la puerta y sale."},  // obre states as well
      // abans que and després que compare with que alone where no clause
      // follows
      {U8(u8"Ha d'estar abans que l'adreça final."), U8(u8"Debe estar antes que la dirección final.")},
      {"Abans que arribi.", "Antes de que llegue."},
      {U8(u8"Abans que es produeixi."), U8(u8"Antes de que se produzca.")},  // a weak pronoun opens a clause
      {U8(u8"abans que l'intèrpret\nsurti"), U8(u8"antes de que el intérprete\nsalga")},  // the next line goes on
      {U8(u8"abans que la data"), "antes que la fecha"},  // a noun after its article, though a verb form too
      {U8(u8"Abans que la policia el veiés."), U8(u8"Antes de que la policía lo viera.")},  // el, the pronoun
      {U8(u8"abans que la sortida del sol"), "antes que la salida del sol"},  // sol after del is no verb
      {U8(u8"Va arribar després que tots haguessin marxat."),
       U8(u8"Llegó después de que todos se hubieran ido.")},  // a quantity for its noun, a verb after it
      // ... and after a verb of saying they are its adverbs, the que what is said
      {U8(u8"L'entrenador va dir després que la victòria era important."),
       U8(u8"El entrenador dijo después que la victoria era importante.")},
      {U8(u8"Ha explicat abans que no vindria."), U8(u8"Ha explicado antes que no vendría.")},
      {U8(u8"Va pensar després que era millor callar."), U8(u8"Pensó después que era mejor callar.")},
      {U8(u8"Va explicar després que acabés la reunió."),
       U8(u8"Explicó después de que acabara la reunión.")},  // a subjunctive: a clause of time
      {U8(u8"La portaveu va afegir després que el govern ho estudiaria."),
       U8(u8"La portavoz añadió después que el gobierno lo estudiaría.")},
      // que after a verb that takes de, its pronouns written after it or not
      {U8(u8"Us informem que la biblioteca tancarà."), U8(u8"Os informamos de que la biblioteca cerrará.")},
      {U8(u8"Per informar-lo que no vindré."), U8(u8"Para informarlo de que no vendré.")},
      {U8(u8"Informeu-los que no vindré."), U8(u8"Informadlos de que no vendré.")},
      {U8(u8"La informo que no vindré."), U8(u8"La informo de que no vendré.")},  // la, the pronoun
      // ... and so after the person told, with its personal a, before a noun phrase or after a first name
      {U8(u8"L'ajuntament informa els veïns que el carrer estarà tallat."),
       U8(u8"El ayuntamiento informa a los vecinos de que la calle estará cortada.")},
      {U8(u8"Ha avisat els pares que el nen està malalt."), U8(u8"Ha avisado a los padres de que el niño está enfermo.")},
      {"Avisa la Maria que plou.", U8(u8"Avisa a María de que llueve.")},
      // ... but a noun after its determiner, though a form of such a verb, takes a relative que
      {U8(u8"L'informe que vam fer és llarg."), "El informe que hicimos es largo."},
      {U8(u8"Un informe que vaig escriure."), U8(u8"Un informe que escribí.")},
      {U8(u8"Les autoritats alerten que el vent bufarà fort."),
       U8(u8"Las autoridades alertan de que el viento soplará fuerte.")},
      // molt before an adjective or an adverb, wherever it stands
      {U8(u8"És, però, molt trivial."), U8(u8"Es, sin embargo, muy trivial.")},
      {U8(u8"Això és, doncs, molt trivial."), U8(u8"Esto es, pues, muy trivial.")},
      {U8(u8"Treballa molt bé."), "Trabaja muy bien."},
      {U8(u8"Un estat molt dolent."), "Un estado muy malo."},  // not the gerund of doldre
      {"Treballa molt.", "Trabaja mucho."},
      // after hacer, tener, pasar a noun of the weather or of what one feels
      {"Fa molt fred.", U8(u8"Hace mucho frío.")},
      {"Tinc molt fred.", U8(u8"Tengo mucho frío.")},
      // mal after tenir, sentir or notar, before where it hurts, is the pain
      {"Tinc mal a l'esquena.", "Tengo dolor en la espalda."},
      {"Sento mal als peus.", "Siento dolor en los pies."},
      {"Tinc molt mal de cap.", "Tengo mucho dolor de cabeza."},
      {"Tenia molt mal al pit.", U8(u8"Tenía mucho dolor en el pecho.")},
      {"Fa molt bo.", "Hace muy bueno."},  // an adjective only
      // a feminine word after molt is the adjective it grades, not a noun
      {U8(u8"La té molt vermella."), "La tiene muy roja."},
      {"Les tenia molt brutes.", U8(u8"Las tenía muy sucias.")},
      {U8(u8"És molt fred."), U8(u8"Es muy frío.")},
      // at the end of its clause, whatever stands before it: mucho
      {"M'ha fet riure molt.", U8(u8"Me ha dado risa mucho.")},
      {U8(u8"La pel·lícula m'ha agradat molt."), U8(u8"La película me ha gustado mucho.")},
      // with de before a noun: the quantifier in the Spanish noun's gender
      {"Fa molt de temps.", "Hace mucho tiempo."},
      {"Hi havia molta de gent.", U8(u8"Había mucha gente.")},
      {"Hi ha molt d'espai.", "Hay mucho espacio."},
      {"Amb molt de gust.", "Con mucho gusto."},  // after a preposition too
      {U8(u8"Ho faré per molt de temps."), U8(u8"Lo haré por mucho tiempo.")},
      {"Un poc de temps.", "Un poco de tiempo."},  // un poco keeps its de
      {"Tant d'entrada com de sortida.", "Tanto de entrada como de salida."},  // tanto compares
      {"Sap molt de cuina.", "Sabe mucho de cocina."},  // the de of saber's complement
      {U8(u8"Parla molt de política."), U8(u8"Habla mucho de política.")},
      {U8(u8"És molt més gran."), U8(u8"Es mucho más grande.")},  // a comparative
      // cap: the determiner in its noun's gender, the pronoun, hacia, cabo
      {"No hi ha cap fitxer.", U8(u8"No hay ningún fichero.")},
      {U8(u8"No hi ha cap opció."), U8(u8"No hay ninguna opción.")},
      {U8(u8"No hi ha cap altra opció."), U8(u8"No hay ninguna otra opción.")},
      {"Cap de les opcions.", "Ninguna de las opciones."},
      {"No pertany a cap d'aquests formats.", "No pertenece a ninguno de estos formatos."},
      {"Cap d'elles.", "Ninguna de ellas."},
      {"No n'hi ha cap.", "No hay ninguno."},
      // the pronoun in the Spanish gender of the noun an indefinite article
      // or a number brought in before it, asked for too
      {"Cal un compte. Si no en teniu cap, truqueu.", U8(u8"Hace falta una cuenta. Si no tenéis ninguna, llamad.")},
      {"Volia una bicicleta. En tens cap?", U8(u8"Quería una bicicleta. ¿Tienes alguna?")},
      {U8(u8"Busco un llibre a la biblioteca, però no en trobo cap."),
       "Busco un libro en la biblioteca, pero no encuentro ninguno."},
      {U8(u8"Dues persones van ser ateses, però cap no va patir ferides greus."),
       U8(u8"Dos personas fueron atendidas, pero ninguna sufrió heridas graves.")},
      {U8(u8"Tinc dos llibres, però no en llegeixo cap."), "Tengo dos libros, pero no leo ninguno."},
      // so do the quantities of either gender after the verb of the
      // partitive en, in the Spanish gender of the plural noun before them
      {"Vam anar a buscar bolets. En vam trobar molts.", "Fuimos a buscar setas. Encontramos muchas."},
      {U8(u8"Té moltes dents? En té poques."), U8(u8"¿Tiene muchos dientes? Tiene pocos.")},
      {"Necessito fulls. En tens alguns?", U8(u8"Necesito hojas. ¿Tienes algunas?")},
      {"Vam comprar bolets i n'hi havia molts.", U8(u8"Compramos setas y había muchas.")},
      {"Vam buscar bolets. N'hem trobat molts.", "Buscamos setas. Hemos encontrado muchas."},
      // past a pronoun the translation writes apart (m'entren: me entran), and
      // uns and unes before a complement with de too
      {"Les sabates no m'entren; en vull moltes.", "Los zapatos no me entran; quiero muchos."},
      {U8(u8"Aquestes sabates no m'entren; en vull unes d'un número més."),
       U8(u8"Estos zapatos no me entran; quiero unos de un número más.")},
      {"Les sabates? En vull unes.", U8(u8"¿Los zapatos? Quiero unos.")},
      // and so does les, the object pronoun before its verb, past the tag
      // of a line of dialogue
      {U8(u8"—On són les sabates? —va preguntar el petit. —Les vas deixar a l'entrada."),
       U8(u8"—¿Dónde están los zapatos? —preguntó el pequeño. —Los dejaste en la entrada.")},
      // and tots after the verb of its object pronoun
      {U8(u8"Les postres eren boníssimes; me les vaig menjar totes."),
       U8(u8"El postre era buenísimo; me lo comí todo.")},
      {"Vaig comprar bolets i els vaig menjar tots.", U8(u8"Compré setas y las comí todas.")},
      {"Les sabates eren boniques; me les vaig provar totes.", U8(u8"Los zapatos eran bonitos; me los probé todos.")},
      // in the singular for a Spanish noun of the singular
      {"Els diners? Els vam repartir tots.", U8(u8"¿El dinero? Lo repartimos todo.")},
      {"Buscava diners i en vaig trobar pocs.", U8(u8"Buscaba dinero y encontré poco.")},
      // un de nou after the partitive is a new one, in the same gender;
      // before a noun nou counts it
      {"Cal un compte. Si no en teniu cap, podeu crear-ne un de nou.",
       U8(u8"Hace falta una cuenta. Si no tenéis ninguna, podéis crear una nueva.")},
      {"Tinc un cotxe vell i en vull comprar un de nou.", "Tengo un coche viejo y quiero comprar uno nuevo."},
      {U8(u8"Només un de nou candidats va aprovar."), U8(u8"Solo uno de nueve candidatos aprobó.")},
      {"Ho farem de nou.", "Lo haremos de nuevo."},
      // a nearer noun of another determiner may be the one it stands for
      {U8(u8"Una noia em va preguntar on era l'andana, però no n'havia vist cap."),
       U8(u8"Una chica me preguntó dónde estaba el andén, pero no había visto ninguno.")},
      {"No hi ha cap ID.", U8(u8"No hay ningún ID.")},  // a word the dictionary lacks
      {U8(u8"Cap vindrà."), U8(u8"Ninguno vendrá.")},  // a verb's form is no word it lacks
      // a noun of both genders (clau, the nail and the key) takes the
      // gender of its adjective; an adjective of a masculine noun keeps it
      {U8(u8"No hi ha cap clau primària."), U8(u8"No hay ninguna clave primaria.")},
      {U8(u8"No té cap clau pública."), U8(u8"No tiene ninguna clave pública.")},
      // the key alone is feminine too, clave or llave
      {"No hi ha cap clau.", "No hay ninguna clave."},
      {"No trobo cap clau de casa.", "No encuentro ninguna llave de casa."},
      {"Hi ha cap clau?", U8(u8"¿Hay alguna clave?")},
      {"No hi ha cap paquet nou.", U8(u8"No hay ningún paquete nuevo.")},
      // at a line end before a message of its own: the pronoun; before a
      // line that goes on in small letters, its noun's determiner
      {"Paquets afectats: cap\nPaquets nous: 3", "Paquetes afectados: ninguno\nPaquetes nuevos: 3"},
      {"No hi ha cap\nfitxer obert.", U8(u8"No hay ningún\nfichero abierto.")},
      {"Cap al nord.", "Hacia el norte."},
      {"Al cap de dos dies.", U8(u8"Al cabo de dos días.")},
      // right after no, the verb cabre; after a mark, the pronoun
      {"No cap en la caixa.", "No cabe en la caja."},
      {"No cap a la caixa.", "No cabe en la caja."},
      {"Mira cap amunt, no cap al terra.", "Mira hacia arriba, no hacia el suelo."},
      // one way against another
      {"Gira a la dreta, no cap a l'esquerra.", "Gira a la derecha, no hacia la izquierda."},
      {U8(u8"El sofà no cap per la porta."), U8(u8"El sofá no cabe por la puerta.")},
      {"No, cap.", "No, ninguno."},
      // fins al: hasta el
      {"Fins al final.", "Hasta el final."},
      {"Va fins als costats.", "Va hasta los lados."},
      // fins d'aquí a: hasta dentro de; fins after a determiner or amb is the noun
      {U8(u8"No es podrà reparar fins d'aquí a un mes."), U8(u8"No se podrá reparar hasta dentro de un mes.")},
      {U8(u8"Fins d'aquí a poc."), "Hasta dentro de poco."},
      {"Els fins de la setmana.", "Los fines de la semana."},
      {U8(u8"Amb fins benèfics."), U8(u8"Con fines benéficos.")},
      // primer and tercer before a noun
      {"El primer error.", "El primer error."},
      {"El primer de tots.", "El primero de todos."},
      // but before a noun it cannot qualify, plural or feminine, primer is the adverb
      {U8(u8"Primer camps de blat, després embassaments."), U8(u8"Primero campos de trigo, después embalses.")},
      {U8(u8"Si actualitzeu el programa, primer feu una còpia."),
       U8(u8"Si actualizáis el programa, primero haced una copia.")},  // before a command
      {U8(u8"Primer farina i després sucre."), U8(u8"Primero harina y después azúcar.")},
      {"Primer curs.", "Primer curso."},
      // baix and sota as the adverb after a preposition
      {U8(u8"La línia de sota."), U8(u8"La línea de abajo.")},
      {"Sota la taula.", "Bajo la mesa."},  // under it: the piece of furniture
      {"Un nivell baix.", "Un nivel bajo."},
      // car: the adjective after a word of degree or ser, the conjunction
      // after a pause or a verb, but for a car that closes its clause
      {U8(u8"Ens va costar força car."), U8(u8"Nos costó bastante caro.")},
      {U8(u8"És car."), "Es caro."},
      {U8(u8"No ho sabia, car no hi era."), U8(u8"No lo sabía, puesto que no estaba.")},
      {U8(u8"Ho vull, car és bo."), U8(u8"Lo quiero, puesto que es bueno.")},
      {"Ens ho venen car.", "Nos lo venden caro."},
      {"Ho van pagar car!", U8(u8"¡Lo pagaron caro!")},
      // ... or before a conjunction that goes on the clause
      {"Ho van pagar car i se'n van penedir.", U8(u8"Lo pagaron caro y se arrepintieron.")},
      {U8(u8"Ens surt car perquè és lluny."), U8(u8"Nos sale caro porque está lejos.")},
      // ... and after a verb of a price whatever follows
      {"Ven car el pa.", "Vende caro el pan."},
      // the periphrastic past is the infinitive's, whatever verb its simple
      // past spells too (vengué, of vendre and of venir)
      {"Va vendre barat.", U8(u8"Vendió barato.")},
      {"Va vendre car el pa.", U8(u8"Vendió caro el pan.")},
      // vaga the adjective after a word of degree, un poco too; molt after a
      // noun that spells a verb (una idea: idear's idea) grades
      {"Tenia una idea molt vaga.", U8(u8"Tenía una idea muy vaga.")},
      {U8(u8"És una mica vaga."), "Es un poco vaga."},
      {"La vaga general.", "La huelga general."},
      {"Treballa molt.", "Trabaja mucho."},
      // before an article elided against its noun molt grades nothing
      {U8(u8"Ha plogut molt l'última setmana."), U8(u8"Ha llovido mucho la última semana.")},
      {"Ha crescut molt l'empresa.", "Ha crecido mucho la empresa."},
      // tornar with an object pronoun before it gives back: devolver; with
      // a dative only before a noun phrase, and not for a reflexive nor
      // before a and an infinitive
      {U8(u8"Te'l tornaré demà."), U8(u8"Te lo devolveré mañana.")},
      {"Li vaig tornar els diners.", U8(u8"Le devolví el dinero.")},
      {U8(u8"Li tornarem l'import íntegre."), U8(u8"Le devolveremos el importe íntegro.")},  // the article elided
      {U8(u8"M'ho va tornar."), U8(u8"Me lo devolvió.")},
      {"Em torna boig.", "Me vuelve loco."},
      {"Em torno boig.", "Me vuelvo loco."},
      {U8(u8"Et tornaré a trucar."), U8(u8"Te volveré a llamar.")},
      {U8(u8"Tornaré a casa."), U8(u8"Volveré a casa.")},
      // the pronouns of the infinitive before the verb that rules it; of
      // that verb's own person a dative is the reflexive
      {U8(u8"Li l'he de tornar demà."), U8(u8"Se lo tengo que devolver mañana.")},
      {U8(u8"Te'l puc tornar demà."), U8(u8"Te lo puedo devolver mañana.")},
      {"Me'l vols tornar?", U8(u8"¿Me lo quieres devolver?")},
      {"Us ho he pogut tornar.", "Os lo he podido devolver."},
      {"Els hem de tornar els diners.", "Les tenemos que devolver el dinero."},
      {"Em puc tornar boig.", "Me puedo volver loco."},
      {"Ens hem de tornar a veure.", "Nos tenemos que volver a ver."},
      {"Em vull tornar a casa.", "Me quiero volver a casa."},
      // so with the pronouns attached: an accusative, or a dative before a
      // noun phrase; not the reflexive, nor before a and an infinitive
      {"Torna'm el llibre.", U8(u8"Devuélveme el libro.")},
      {"Torna-li les claus.", U8(u8"Devuélvele las llaves.")},
      {U8(u8"Torna-me'l demà."), U8(u8"Devuélvemelo mañana.")},
      {"Torneu-li els diners.", "Devolvedle el dinero."},
      {"Torna'l.", U8(u8"Devuélvelo.")},
      {"Torna-li.", U8(u8"Vuélvele.")},
      {"Torna't a casa.", U8(u8"Vuélvete a casa.")},
      {"Torna-ho a provar.", U8(u8"Vuélvelo a probar.")},
      {U8(u8"Torna-m'ho a dir."), U8(u8"Vuélvemelo a decir.")},
      // a or al before the place it goes back to
      {"Torna'l a la biblioteca.", U8(u8"Devuélvelo a la biblioteca.")},
      // a finite form before a noun phrase that cannot be its subject: of
      // the first or second person, or of the other number
      {"Torna els llibres a la biblioteca.", "Devuelve los libros a la biblioteca."},
      {U8(u8"Tornaré el llibre demà."), U8(u8"Devolveré el libro mañana.")},
      // the article elided there too
      {"Tornarem l'import en cinc dies.", U8(u8"Devolveremos el importe en cinco días.")},
      {U8(u8"Tornaré l'ordinador."), U8(u8"Devolveré el ordenador.")},
      {"Tornen el cotxe.", "Devuelven el coche."},
      {"Torna la calma.", "Vuelve la calma."},
      // of the verb's own number too after its subject, and opening the
      // sentence before a thing, not before what comes back by itself
      {"Torna el llibre.", "Devuelve el libro."},
      {"Torna una llista de fitxers.", "Devuelve una lista de ficheros."},
      {"Ell torna el llibre.", U8(u8"Él devuelve el libro.")},
      {"Ella no torna el cotxe.", "Ella no devuelve el coche."},
      {"El nen torna el llibre a la biblioteca.", U8(u8"El niño devuelve el libro a la biblioteca.")},
      {"La Maria torna el llibre.", U8(u8"María devuelve el libro.")},
      {U8(u8"L'eina torna el codi d'error."), U8(u8"La herramienta devuelve el código de error.")},
      {"Ella torna la vista enrere.", U8(u8"Ella vuelve la vista atrás.")},
      {"Ells tornen els llibres.", "Ellos devuelven los libros."},
      // and before what is only given back, with no subject before it
      {"Demanen que tornin els diners.", "Piden que devuelvan el dinero."},
      // ... and after it, the subject of a passive se
      {U8(u8"Els llibres s'han de tornar en quinze dies."), U8(u8"Los libros se deben devolver en quince días.")},
      {U8(u8"Els diners es tornaran en deu dies."), U8(u8"El dinero se devolverá en diez días.")},
      {U8(u8"L'import es tornarà."), U8(u8"El importe se devolverá.")},
      {"Els llibres que es tornin tard.", "Los libros que se devuelvan tarde."},
      {"Les claus que no es tornin.", "Las llaves que no se devuelvan."},
      {"Les entrades que es tornin es pagaran.", U8(u8"Las entradas que se devuelvan se pagarán.")},
      {"Els llibres que no es llegeixin es tornaran.", U8(u8"Los libros que no se lean se devolverán.")},
      // ... and before the a of the place given back to
      {"El llibre s'ha de tornar a la biblioteca.", "El libro se debe devolver a la biblioteca."},
      {U8(u8"Te'l tornaré a la tarda."), U8(u8"Te lo devolveré por la tarde.")},
      {U8(u8"Els tornarem a casa."), U8(u8"Los devolveremos a casa.")},
      {U8(u8"Les claus que es tornen a recepció."), U8(u8"Las llaves que se devuelven a recepción.")},
      {U8(u8"L'he tornat a secretaria."), U8(u8"Lo he devuelto a secretaría.")},
      {"Els llibres es tornen grocs.", "Los libros se vuelven amarillos."},
      // the participle of a compound tense before its object, as haver's form
      {"Ja he tornat els diners.", "Ya he devuelto el dinero."},
      {"Hem tornat els llibres a la biblioteca.", "Hemos devuelto los libros a la biblioteca."},
      {"Esperem que tornin els nens.", U8(u8"Esperamos que vuelvan los niños.")},
      // a form of the first person spelt as the third's, before one who
      // comes home
      {"Quan torni la mare, sopem.", "Cuando vuelva la madre, cenamos."},
      {"Espera fins que torne ta mare.", "Espera hasta que vuelva tu madre."},
      {"Espere que torne el iaio.", "Espero que vuelva el yayo."},
      {U8(u8"Quan torni el meu cosí, m'ho dirà."), U8(u8"Cuando vuelva mi primo, me lo dirá.")},
      {U8(u8"Quan tornava el pare, sopàvem."), U8(u8"Cuando volvía el padre, cenábamos.")},
      {U8(u8"Després torna la pau."), U8(u8"Después vuelve la paz.")},
      {"Torna la llum.", "Vuelve la luz."},
      {"Quan torna el sol, tot canvia.", "Cuando vuelve el sol, todo cambia."},
      {U8(u8"Ell torna el dilluns."), U8(u8"Él vuelve el lunes.")},
      {"Tornen els turistes a la platja.", "Vuelven los turistas a la playa."},  // also read as a command
      {U8(u8"Tornaré el dilluns."), U8(u8"Volveré el lunes.")},
      {"Vam tornar tots.", "Volvimos todos."},
      {U8(u8"Tornàrem molt tard."), "Volvimos muy tarde."},  // a degree of an adverb, no object
      {"Vam tornar molt tard.", "Volvimos muy tarde."},
      {"Torna'l al calaix.", U8(u8"Devuélvelo al cajón.")},
      // the command past an o, or in the main clause after a clause of si
      // or quan; a plural there still comes back, and so does what comes
      // back by itself
      {"Si no funciona, o torna el dispositiu a la botiga.", "Si no funciona, o devuelve el dispositivo a la tienda."},
      {"Si no funciona, torna el dispositiu a la botiga.", "Si no funciona, devuelve el dispositivo a la tienda."},
      {"O torna el dispositiu.", "O devuelve el dispositivo."},
      {"Quan acaba el curs, tornen els estudiants.", "Cuando acaba el curso, vuelven los estudiantes."},
      {"Quan arriba la primavera, torna la calor.", "Cuando llega la primavera, vuelve el calor."},
      // the key given back is that of a door, but the key of data
      {"Quan acabis, torni la clau.", "Cuando acabes, devuelva la llave."},
      {"Torna el valor de la clau.", "Devuelve el valor de la clave."},
      // a after an adverb of a verb of going: where to (tard: tarde, not a
      // form of tardar)
      {"Aquell noi sempre arriba tard a classe.", "Aquel chico siempre llega tarde a clase."},
      {U8(u8"He arribat tard a la feina."), "He llegado tarde al trabajo."},
      // nor is the tardes of the noun vesprada, which spells no Catalan verb
      {"Bona vesprada a tots.", "Buenas tardes a todos."},
      {"Bones vesprades a tothom.", "Buenas tardes a todos."},
      {"El tren tarda a arribar.", "El tren tarda en llegar."},  // tarda, tardar's
      // after a copula a person is no object: no personal a
      {U8(u8"L'home a qui vaig saludar és el meu veí."), U8(u8"El hombre a quien saludé es mi vecino.")},
      // qui after a preposition and a plural antecedent that opens the clause: quienes
      {U8(u8"Els nens a qui vam donar els regals estaven contents."),
       U8(u8"Los niños a quienes dimos los regalos estaban contentos.")},
      {U8(u8"Les persones amb qui treballo són amables."), "Las personas con quienes trabajo son amables."},
      {"Va donar els regals a qui els volia.", U8(u8"Dio los regalos a quien los quería.")},  // whoever
      {U8(u8"Els fills de qui treballa aquí."), U8(u8"Los hijos de quien trabaja aquí.")},
      // dir-se of a name is llamarse
      {"Es diu Maria.", U8(u8"Se llama María.")},
      {"Com us dieu?", U8(u8"¿Cómo os llamáis?")},
      {"Com et dius?", U8(u8"¿Cómo te llamas?")},
      {U8(u8"Com es diu vosté?"), U8(u8"¿Cómo se llama usted?")},  // a pronoun of a person closing it
      {U8(u8"Com es diuen vostès?"), U8(u8"¿Cómo se llaman ustedes?")},
      {"El gos es diu Rex.", "El perro se llama Rex."},
      {U8(u8"Es diu que plourà."), U8(u8"Se dice que lloverá.")},
      {U8(u8"Com es diu això en castellà?"), U8(u8"¿Cómo se dice esto en castellano?")},
      {"Em dic que no.", "Me digo que no."},
      // bon before a noun
      {"Un bon llibre.", "Un buen libro."},
      // gran before a singular noun of either gender
      {"Una gran casa.", "Una gran casa."},
      {"Un gran nombre de fitxers.", U8(u8"Un gran número de ficheros.")},
      {U8(u8"És molt gran."), "Es muy grande."},
      {U8(u8"És massa gran."), "Es demasiado grande."},
      {U8(u8"El valor més gran possible."), U8(u8"El valor más grande posible.")},
      // gran of the age one grows up to, after de opening the sentence or
      // after quan and ser still to come, or of a person's age
      {U8(u8"De gran seré bomber."), U8(u8"De mayor seré bombero.")},
      {"Quan sigui gran, vull viatjar.", "Cuando sea mayor, quiero viajar."},
      // gran and grans right after the noun of a person tell the age
      {"Una senyora gran.", U8(u8"Una señora mayor.")},
      {"Les persones grans.", "Las personas mayores."},
      {"Tinc dos fills grans.", "Tengo dos hijos mayores."},
      {"Les cases grans.", "Las casas grandes."},
      // gran after its article with no noun is the eldest of children or
      // siblings the text spoke of
      {U8(u8"Tinc dos fills: el gran té deu anys."), U8(u8"Tengo dos hijos: el mayor tiene diez años.")},
      {"Els nens juguen: el petit dorm i el gran llegeix.",
       U8(u8"Los niños juegan: el pequeño duerme y el mayor lee.")},
      {U8(u8"De gran importància."), "De gran importancia."},
      {U8(u8"És de gran ajuda."), "Es de gran ayuda."},
      {U8(u8"La casa és gran."), "La casa es grande."},
      // gras of a person is gordo, of food or skin graso
      {"Un home gras.", "Un hombre gordo."},
      {U8(u8"La noia és molt grassa."), "La chica es muy gorda."},
      {"L'home era massa gras.", "El hombre era demasiado gordo."},
      {"Els nens grassos.", U8(u8"Los niños gordos.")},
      {"La carn grassa.", "La carne grasa."},
      {U8(u8"La pell del nen és grassa."), U8(u8"La piel del niño es grasa.")},
      // and of an animal, also the subject of the copula past its
      // complement
      {"El gos era gras.", "El perro era gordo."},
      {U8(u8"El gos del veí era gras."), "El perro del vecino era gordo."},
      {"Un porc molt gras.", "Un cerdo muy gordo."},
      {"Gran Ducat de Luxemburg.", "Gran Ducado de Luxemburgo."},
      {U8(u8"És bo."), "Es bueno."},
      // ser before an adverb of place is estar
      {U8(u8"El valor és fora de l'interval."), U8(u8"El valor está fuera del intervalo.")},
      // and before a participle that says where or how a thing lies; the
      // simple past of an event stays ser
      {U8(u8"El cotxe és aparcat davant de casa."), U8(u8"El coche está aparcado delante de casa.")},
      {U8(u8"El gat és estirat al sofà."), U8(u8"El gato está estirado en el sofá.")},
      {U8(u8"Es cotxe és aparcat aquí."), U8(u8"El coche está aparcado aquí.")},
      {"El cotxe va ser aparcat per la policia.", U8(u8"El coche fue aparcado por la policía.")},
      // and before here or there, and a with a name or casa, but not in a
      // cleft sentence nor before a with a word in small letters
      {U8(u8"La mare és aquí."), U8(u8"La madre está aquí.")},
      // and after here or there that opens the clause, which ends after the
      // verb or its subject; an event there, or a cleft, stays ser
      {U8(u8"Ah, sí! Aquí són."), U8(u8"¡Ah, sí! Aquí están.")},
      {U8(u8"Allà és el llibre."), U8(u8"Allá está el libro.")},
      {U8(u8"Aquí serà la festa."), U8(u8"Aquí será la fiesta.")},
      {U8(u8"Aquí és on falla."), U8(u8"Aquí es donde falla.")},
      {U8(u8"Aquí és diferent."), U8(u8"Aquí es diferente.")},
      {U8(u8"Ets a casa?"), U8(u8"¿Estás en casa?")},
      {"Som a Barcelona.", "Estamos en Barcelona."},
      // in the simple past, where someone was: a person other than the
      // third singular, the plural with no subject written, a subject
      // pronoun or a name, or a time it lasted after
      {"Van ser a la festa.", "Estuvieron en la fiesta."},
      {"Vam ser a la platja.", "Estuvimos en la playa."},
      {"Fou a casa tot el dia.", U8(u8"Estuvo en casa todo el día.")},
      {"Ell va ser a Roma.", U8(u8"Él estuvo en Roma.")},
      // but where something happened, in a cleft sentence, after a noun
      // that may be an event, or with no subject or time it lasted
      {"Fou a casa seva on va morir.", U8(u8"Fue en su casa donde murió.")},
      {U8(u8"Va ser a la festa que la vaig conèixer."), U8(u8"Fue en la fiesta que la conocí.")},
      {"Les eleccions van ser al maig.", "Las elecciones fueron en mayo."},
      {U8(u8"La festa va ser a la plaça."), "La fiesta fue en la plaza."},
      {"Va ser a l'estiu.", "Fue en verano."},
      // a comarca or a country after its article, a common noun in small
      // letters too (la garrotxa: the thicket)
      {U8(u8"Olot és a la Garrotxa."), U8(u8"Olot está en la Garrotxa.")},
      {U8(u8"Estic a la Garrotxa."), U8(u8"Estoy en la Garrotxa.")},
      {U8(u8"Figueres és a l'Empordà."), U8(u8"Figueres está en el Ampurdán.")},
      {U8(u8"Lima és al Perú."), U8(u8"Lima está en el Perú.")},
      // a country Spanish names bare loses the article of al and del
      {U8(u8"Osaka és al Japó."), U8(u8"Osaka está en Japón.")},
      {U8(u8"Espanya va guanyar al Japó."), U8(u8"España ganó a Japón.")},
      {"Vinc del Marroc.", "Vengo de Marruecos."},
      // a place name that is a common noun in small letters (valència)
      {U8(u8"Seré a València per feina."), U8(u8"Estaré en Valencia por trabajo.")},
      // a participle that qualifies the noun of a time before the verb is no verb of its own
      {U8(u8"El mes passat érem a Roma."), U8(u8"El mes pasado estábamos en Roma.")},
      {U8(u8"L'estiu passat vam ser a Menorca."), U8(u8"El verano pasado estuvimos en Menorca.")},
      {U8(u8"Estudia a València."), "Estudia en Valencia."},
      {U8(u8"A València plou."), "En Valencia llueve."},  // where the weather is, by its capital
      {U8(u8"A l'estiu fa calor a València."), "En verano hace calor en Valencia."},
      {"Escriu a Maria.", U8(u8"Escribe a María.")},
      {"Escriu a l'Anna.", "Escribe a Anna."},  // a first name that is also a town's
      // a person found, no place
      {"Va trobar a la seva germana.", U8(u8"Encontró a su hermana.")},
      {"Va trobar a la mare al carrer.", U8(u8"Encontró a la madre en la calle.")},
      {"Va trobar a en Joan.", U8(u8"Encontró a Joan.")},  // the personal article after a
      {"Va trobar a na Maria al carrer.", U8(u8"Encontró a Maria en la calle.")},
      // a place name the dictionary holds with its elided article, which
      // Spanish writes without one, but the few it writes with la
      {U8(u8"Viu a l'Índia i treballa a l'Argentina."), "Vive en la India y trabaja en Argentina."},
      {U8(u8"L'Iran és gran."), U8(u8"Irán es grande.")},
      {U8(u8"Tornen de l'Índia."), "Vuelven de la India."},
      {"Vaig anar a l'Iran.", U8(u8"Fui a Irán.")},
      {"Vaig anar a l'Havana.", U8(u8"Fui a la Habana.")},
      // a place name the dictionary holds without its article: the feminine
      // ones go without it, the masculine ones keep it, but the few Spanish
      // writes otherwise
      {U8(u8"Vaig anar a l'Àfrica."), U8(u8"Fui a África.")},
      {U8(u8"L'Àfrica és molt gran."), U8(u8"África es muy grande.")},
      {U8(u8"Viatja per l'Amèrica del Sud."), U8(u8"Viaja por América del Sur.")},
      {U8(u8"Vaig a l'Anglaterra i a l'Itàlia."), U8(u8"Voy a Inglaterra y a Italia.")},
      {U8(u8"L'Ebre passa per l'Aragó."), U8(u8"El Ebro pasa por Aragón.")},
      {U8(u8"L'Antàrtida és freda."), U8(u8"La Antártida es fría.")},
      // a town whose article is part of its name keeps it, with its capital
      {"Viuen a l'Hospitalet.", "Viven en L'Hospitalet."},
      {"Tornen de l'Hospitalet.", "Vuelven de L'Hospitalet."},
      {"Hem anat a la Vall d'Aran.", U8(u8"Hemos ido al Valle de Arán.")},  // the Spanish name, accented
      // ... but a place named by a common noun keeps it, as Spanish does
      {"Vivia a l'Horta.", U8(u8"Vivía en la Huerta.")},
      {U8(u8"L'Horta és gran."), U8(u8"La Huerta es grande.")},
      {U8(u8"És aquí on falla."), U8(u8"Es aquí donde falla.")},
      {U8(u8"És a dir, no."), "Es decir, no."},
      // a command: opening a clause, after an adverb that opens it, or
      // joined to an imperative before it; a question or a condition asks
      {U8(u8"Feu una còpia d'aquest fitxer."), "Haced una copia de este fichero."},
      {"Ara premeu la tecla.", "Ahora pulsad la tecla."},
      {"Premeu la tecla i escriviu el text.", "Pulsad la tecla y escribid el texto."},
      {"Vestiu-vos i truqueu al metge.", U8(u8"Vestíos y llamad al médico.")},
      {U8(u8"Adreceu-vos a la secretaria o truqueu al telèfon."),
       U8(u8"Dirigíos a la secretaría o llamad al teléfono.")},
      {U8(u8"Què feu?"), U8(u8"¿Qué hacéis?")},
      {"Si voleu sortir i premeu la tecla.", U8(u8"Si queréis salir y pulsáis la tecla.")},
      // after "no" opening the clause, the present subjunctive forbids
      {U8(u8"No modifiqueu ni elimineu la línia."), U8(u8"No modifiquéis ni eliminéis la línea.")},
      {"No feu res.", U8(u8"No hagáis nada.")},
      {"Si no modifiqueu el fitxer.", U8(u8"Si no modificáis el fichero.")},
      // so does the Valencian present of tu, which is the subjunctive too
      {U8(u8"No t'oblides de tancar la porta."), U8(u8"No te olvides de cerrar la puerta.")},
      {U8(u8"Només comprova, no canvies res."), U8(u8"Solo comprueba, no cambies nada.")},
      // ... and joined to a command of tu that opens the sentence
      {U8(u8"Fes el que vulgues i no t'enfades."), U8(u8"Haz lo que quieras y no te enfades.")},
      {U8(u8"Vine i no m'esperes."), U8(u8"Ven y no me esperes.")},
      {U8(u8"No parles anglès?"), U8(u8"¿No hablas inglés?")},
      {"Si no parles, no t'entendran.", U8(u8"Si no hablas, no te entenderán.")},
      // a line of its own that opens with no, in small letters, forbids,
      // and a command joined to it commands
      {U8(u8"Mostra la llista\nno cloneu cap etiqueta, i feu que segueixi"),
       U8(u8"Muestra la lista\nno clonéis ninguna etiqueta, y haced que siga")},
      {"Comproveu si\nno canvieu res.", U8(u8"Comprobad si\nno cambiáis nada.")},  // the line before goes on
      // so after an adverb of time, "però" or "i" that opens the sentence,
      // and after "que no" where que asks for the subjunctive
      {"Ara no toqueu res.", U8(u8"Ahora no toquéis nada.")},
      // ... or after a phrase of time that does (a partir d'ara, des d'ara)
      {U8(u8"Repartiu-lo bé; a partir d'ara no el remeneu."),
       U8(u8"Repartidlo bien; a partir de ahora no lo remováis.")},
      {U8(u8"Des d'ara no ho toqueu."), U8(u8"Desde ahora no lo toquéis.")},
      {U8(u8"Diu que a partir d'ara no el remeneu."), U8(u8"Dice que a partir de ahora no lo removéis.")},
      {U8(u8"Però no tracteu de fer-ho."), U8(u8"Pero no tratéis de hacerlo.")},
      {U8(u8"Us demanem que no tracteu així la gent."), U8(u8"Os pedimos que no tratéis así a la gente.")},
      // ... and so after the infinitive of such a verb, its pronouns after it or before the verb it hangs on
      {"Aprofitem per demanar-vos que reviseu les motxilles.",
       U8(u8"Aprovechamos para pediros que reviséis las mochilas.")},
      {"Us volem demanar que porteu aigua.", U8(u8"Os queremos pedir que llevéis agua.")},
      {U8(u8"Però no el tanqueu?"), U8(u8"¿Pero no lo cerráis?")},  // a question asks
      {"Torna abans de les deu. I no et gastes els diners.", "Vuelve antes de las diez. Y no te gastes el dinero."},
      {"I no toqueu res.", U8(u8"Y no toquéis nada.")},
      {"I no menges carn?", U8(u8"¿Y no comes carne?")},
      // and after "però" or "i" that opens the sentence an imperative that
      // is the subjunctive too commands, but for "no" after them
      {U8(u8"Però tingueu paciència."), "Pero tened paciencia."},
      {"I sigueu bons.", "Y sed buenos."},
      {U8(u8"Però no tingueu por."), U8(u8"Pero no tengáis miedo.")},
      // a subjunctive of vosaltres whose verb commands in another form
      // (vingueu beside veniu) commands there, and with its pronouns after
      // it anywhere
      {"Vingueu aviat!", U8(u8"¡Venid pronto!")},
      {"I begueu aigua.", "Y bebed agua."},
      {"Escrigueu-me aviat.", "Escribidme pronto."},
      {"No vingueu tard!", U8(u8"¡No vengáis tarde!")},
      // the Valencian subjunctive of tu that forbids, a noun's form too
      {U8(u8"No tardes, que després tinc faena."), U8(u8"No tardes, que después tengo trabajo.")},
      {"Els dilluns no tinc tardes lliures.", "Los lunes no tengo tardes libres."},
      // after such a que, a present of any person that is the subjunctive
      // too is the subjunctive
      {"Cal que ho fem avui.", "Es necesario que lo hagamos hoy."},
      {U8(u8"No cal que aneu a urgències."), U8(u8"No hace falta que vayáis a urgencias.")},
      {"No cal que ho feu.", U8(u8"No hace falta que lo hagáis.")},
      {"Vull que ho fem junts.", "Quiero que lo hagamos juntos."},
      {U8(u8"Convé que porten roba còmoda."), U8(u8"Conviene que lleven ropa cómoda.")},
      {"Van convenir que era tard.", "Convinieron que era tarde."},  // agreeing on a fact
      // valer and más, in either order, say what is better done
      {U8(u8"Val més que ho deixem."), U8(u8"Vale más que lo dejemos.")},
      {U8(u8"Més val que ho deixem."), U8(u8"Más vale que lo dejemos.")},
      // and so after the compound tense of such a verb
      {"Ens ha demanat que li reguem les plantes.", "Nos ha pedido que le reguemos las plantas."},
      {"Ens han demanat que cantem.", "Nos han pedido que cantemos."},
      {U8(u8"Ha volgut que mengem aquí."), U8(u8"Ha querido que comamos aquí.")},
      {U8(u8"Ha dit que mengem aquí."), U8(u8"Ha dicho que comemos aquí.")},
      {"Tinc por que no la deixen entrar.", "Tengo miedo de que no la dejen entrar."},
      {U8(u8"La por que tinc és molt gran."), "El miedo que tengo es muy grande."},
      // and so after a verb of doubting or ruling out, ser's Valencian
      // subjunctive no conditional; negar with no reflexive denies, no a
      {U8(u8"La policia no descarta que fora un accident."), U8(u8"La policía no descarta que fuera un accidente.")},
      {"Dubtem que fora ell.", U8(u8"Dudamos que fuera él.")},
      {U8(u8"Ell nega que ho sàpia."), U8(u8"Él niega que lo sepa.")},
      // the Valencian first person after the relative que of a known thing
      // and a dative pronoun is the speaker's doing; a verb that pleases, a
      // subject after the verb and a noun of time tell the third person
      {U8(u8"El pis que li llogue és xicotet."), U8(u8"El piso que le alquilo es pequeño.")},
      {U8(u8"Aquest llibre que et deixe és molt bo."), "Este libro que te dejo es muy bueno."},
      {U8(u8"Li donaré el pis que li agrade."), U8(u8"Le daré el piso que le guste.")},
      {U8(u8"El pis que li deixe la seua germana és gran."), "El piso que le deje su hermana es grande."},
      {U8(u8"El dia que li escriga, ho sabrà."), U8(u8"El día que le escriba, lo sabrá.")},
      // ... and so after a relative with no pronoun in a clause of ser in the
      // indicative, before the relative or after it; a time to come keeps
      // the subjunctive, and so does a subject after the verb
      {U8(u8"Les coses que compre són cares."), "Las cosas que compro son caras."},
      {U8(u8"Les coses que compre al mercat són cares."), "Las cosas que compro en el mercado son caras."},
      {U8(u8"És el que pense jo."), "Es lo que pienso yo."},
      {U8(u8"Són les coses que compre sempre."), "Son las cosas que compro siempre."},
      {"Les coses que compre seran teues.", U8(u8"Las cosas que compre serán tuyas.")},
      {"Farem el que pense jo.", "Haremos lo que piense yo."},
      {U8(u8"Li agrada el que compre."), "Le gusta lo que compre."},
      // ... and so after the que of a verb of knowing or holding true that
      // no "no" denies, and of saber in any mood; a verb that pleases tells
      // the third person there too
      {"Tu ja saps que t'estime molt.", U8(u8"Tú ya sabes que te quiero mucho.")},
      {"Ja saps que jo t'estime.", "Ya sabes que yo te quiero."},
      {"Crec que treballe massa.", "Creo que trabajo demasiado."},
      {"Sabia que treballe molt.", U8(u8"Sabía que trabajo mucho.")},
      {"Vaig saber que treballe massa.", "Supe que trabajo demasiado."},
      {"Ahir vam pensar que treballe massa.", "Ayer pensamos que trabajo demasiado."},
      // ... of a verb of finding, seeing, swearing or owning up, its perfect
      // too, and so with a "no" in the clause of que
      {"Trobe que treballe massa.", "Encuentro que trabajo demasiado."},
      {"Veig que parle massa.", "Veo que hablo demasiado."},
      {U8(u8"Et jure que ho acabe demà."), U8(u8"Te juro que lo acabo mañana.")},
      {"Reconec que m'equivoque.", "Reconozco que me equivoco."},
      {"He pensat que ho arregle jo.", "He pensado que lo arreglo yo."},
      {"T'assegure que no m'enfade.", "Te aseguro que no me enfado."},
      {U8(u8"Vull que sàpies que pense molt en tu."), "Quiero que sepas que pienso mucho en ti."},
      {U8(u8"Que sàpies que t'estime."), "Que sepas que te quiero."},
      // ... and after a que that "i" joins to such a que
      {"Crec que treballe massa i que descanse poc.", "Creo que trabajo demasiado y que descanso poco."},
      {U8(u8"Vull que sàpies que pense en tu i que t'enyore."),
       U8(u8"Quiero que sepas que pienso en ti y que te añoro.")},
      {"No crec que vinga i que m'ajude.", "No creo que venga y que me ayude."},
      // but "i" after a relative of its own joins the sentence's clause
      {"Dis-me el que vols i te'l porte.", "Dime lo que quieres y te lo llevo."},
      {"Fes el que vulgues i jo ho pague.", "Haz lo que quieras y yo lo pago."},
      {"No crec que t'estime.", "No creo que te quiera."},
      {"Crec que li agrade.", "Creo que le guste."},
      // a verb that pleases or costs after its dative pronoun, no subject
      // named, is the subjunctive of the third person anywhere; a subject
      // before it, and a verb one does to himself, keep the first person
      {U8(u8"Encara que no m'agrade, ho faré."), U8(u8"Aunque no me guste, lo haré.")},
      {U8(u8"Potser no m'agrade."), U8(u8"Quizás no me guste.")},
      {U8(u8"T'agrade o no, vindré."), U8(u8"Te guste o no, vendré.")},
      {"Jo li agrade molt.", "Yo le gusto mucho."},
      {"Em quede a casa.", "Me quedo en casa."},
      // but a word after an article is its noun (centres, barres: not the
      // subjunctive of centrar, barrar)
      {U8(u8"És possible que els centres no puguin."), U8(u8"Es posible que los centros no puedan.")},
      {"Cal que les barres es mostrin.", "Es necesario que las barras se muestren."},
      {U8(u8"Quan acabe la faena, eixiré."), U8(u8"Cuando acabe el trabajo, saldré.")},
      // a singular definite noun phrase after the verb of quan is its
      // subject: the form is the subjunctive of the third person, not the
      // Valencian first person of the present
      {"Quan arribe el tren, t'avise.", "Cuando llegue el tren, te aviso."},
      // ... and one of kin after its possessive without the article
      {"Quan arribe ma mare, sopem.", "Cuando llegue mi madre, cenamos."},
      {"Quan parle mon pare, escolta.", "Cuando hable mi padre, escucha."},
      // so is it before a promise to the one spoken to; the central first
      // person, and one before a habit, tell what is done
      {"Quan arribe, t'avise.", "Cuando llegue, te aviso."},
      {"Quan acabe, vos ho explique.", "Cuando acabe, os lo explico."},
      {"Quan arribo, t'aviso.", "Cuando llego, te aviso."},
      {"Quan arribe a casa, sempre sope.", "Cuando llego a casa, siempre ceno."},
      // ... and so is a noun's spelling after quan (viatge, dubte: the verb)
      {"Quan viatge, llig molt.", "Cuando viajo, leo mucho."},
      {"Jo sempre plore quan viatge.", "Yo siempre lloro cuando viajo."},
      {"Jo patisc molt quan viatge.", "Yo sufro mucho cuando viajo."},
      {"Quan dubte, pregunte.", "Cuando dudo, pregunto."},
      // ... and a plural noun's after que before its object; the noun of a
      // comparison stays
      {U8(u8"Sé que vens i que portes pa."), U8(u8"Sé que vienes y que llevas pan.")},
      {U8(u8"Sé que portes ulleres."), U8(u8"Sé que llevas gafas.")},
      {U8(u8"Hi ha més finestres que portes a la casa."), U8(u8"Hay más ventanas que puertas en la casa.")},
      {"Quan arribe a casa, et telefone cada dia.", U8(u8"Cuando llego a casa, te telefoneo cada día.")},
      {"Normalment, quan arribe, t'avise.", "Normalmente, cuando llego, te aviso."},
      {U8(u8"Quan arribe l'autobús, puja."), U8(u8"Cuando llegue el autobús, sube.")},
      // a clause of time after a command, a prohibition or a future speaks
      // of the time to come; after a present it tells what is done
      {"No t'oblides de comprar el pa quan tornes de la faena.",
       U8(u8"No te olvides de comprar el pan cuando vuelvas del trabajo.")},
      {U8(u8"Et trucaré quan arribe."), U8(u8"Te llamaré cuando llegue.")},
      {"Sempre ho faig quan arribe a casa.", "Siempre lo hago cuando llego a casa."},
      {U8(u8"Van arribar ràpid a casa."), U8(u8"Llegaron rápido a casa.")},  // casa, no infinitive after a
      {U8(u8"Truca'm quan arribes."), U8(u8"Llámame cuando llegues.")},
      // ... and so does tan aviat com, which tells a time as quan does
      {"Avisa'ns tan aviat com us en recordeu.", U8(u8"Avísanos tan pronto como os acordéis.")},
      {U8(u8"T'ho diré tan aviat com ho sé."), U8(u8"Te lo diré tan pronto como lo sepa.")},
      // and after a subjunctive asked for with que, its object between
      {"Ma mare vol que li porte una caixa de mandarines quan torne del camp.",
       "Mi madre quiere que le lleve una caja de mandarinas cuando vuelva del campo."},
      {"Vol que porte la caixa de pomes quan torne.", "Quiere que lleve la caja de manzanas cuando vuelva."},
      // so after the present of what has to be done, not of what may be
      {"Les portes s'han de tancar quan marxeu.", U8(u8"Las puertas se deben cerrar cuando marchéis.")},
      {"Cal tancar la porta quan sortiu.", U8(u8"Hay que cerrar la puerta cuando salgáis.")},
      // puede, spelt as an imperative too, tells no command
      {U8(u8"No es pot mostrar el context quan s'indica un usuari."),
       U8(u8"No se puede mostrar el contexto cuando se indica un usuario.")},
      // no de before the infinitive after considerar
      {"Considereu d'utilitzar un URL segur.", "Considerad utilizar un URL seguro."},
      {"No modifiqueu el fitxer?", U8(u8"¿No modificáis el fichero?")},
      // estar before a gerund that is also an adjective
      {U8(u8"S'està sortint."), U8(u8"Se está saliendo.")},
      {"El correu sortint.", "El correo saliente."},
      // an elided de before a verb keeps the pronouns written after it
      {U8(u8"Verifica l'arxiu després d'escriure'l."), U8(u8"Verifica el archivo después de escribirlo.")},
      {"Abans d'entendre'ls.", "Antes de entenderlos."},
      // an elided article before a word in capitals
      {"L'URL del fitxer.", "La URL del fichero."},
      // set phrases
      {"Dins del fitxer.", "Dentro del fichero."},
      {"Repetiu-ho uns quants cops.", "Repetidlo unas cuantas veces."},
      {"Aquest cop.", "Esta vez."},
      {"Pel que fa a la casa.", "En cuanto a la casa."},
      {"Al principi de la paraula.", "Al principio de la palabra."},
      {"El disc dur.", "El disco duro."},
      {U8(u8"Les dades d'un dipòsit."), "Los datos de un repositorio."},
      // a tank of water or fuel
      {U8(u8"Ompliu el dipòsit d'aigua fins a la marca."), U8(u8"Llenad el depósito de agua hasta la marca.")},
      {U8(u8"El dipòsit de gasolina és ple."), U8(u8"El depósito de gasolina está lleno.")},
      {U8(u8"Ompliu el dipòsit."), U8(u8"Llenad el depósito.")},
      // proper graded is near
      {U8(u8"El tracte és molt proper."), U8(u8"El trato es muy cercano.")},
      {U8(u8"On és la parada més propera?"), U8(u8"¿Dónde está la parada más cercana?")},
      {"La setmana propera.", U8(u8"La semana próxima.")},
      {"No s'ha trobat cap metadada.", U8(u8"No se ha encontrado ningún metadato.")},
      // the personal article
      {"Ho ha fet d'en Joan.", "Lo ha hecho de Joan."},
      {"La casa d'en Pere.", "La casa de Pere."},
      {"Parla amb en Pere i na Maria.", "Habla con Pere y Maria."},  // names as written
      {"En Joan ho sap.", "Joan lo sabe."},
      {"Funciona en HTTP.", "Funciona en HTTP."},  // an acronym: the preposition
      // a place name that is no first name: the preposition
      {U8(u8"En València fa calor."), "En Valencia hace calor."},
      {"En Girona hi ha molta gent.", "En Girona hay mucha gente."},
      {"En Sant Cugat plou.", "En Sant Cugat llueve."},  // a town named after its saint
  });
}

// What a manual or a program's messages say, read as the reader is meant to.
TEST(CatalanReadingsTest, InstructionsAndMessagesReadAsMeant) {
  ExpectCatalanTranslations({
      // a letter after a verb of pressing is the key, not the conjunction,
      // as is one before the conjunction; a verb after it is joined
      {"Premeu I per inserir text.", "Pulsad I para insertar texto."},
      {"Ara premeu  u  per a desfer.", "Ahora pulsad  u  para deshacer."},
      {"Premeu la tecla  i  i escriviu el text.", "Pulsad la tecla  i  y escribid el texto."},
      {"Premeu i mantingueu la tecla.", "Pulsad y mantened la tecla."},
      // the a of the place clicked is en, also joined to the article; an
      // adverb or a side keeps its own phrase
      {"Feu doble clic a la icona.", "Haced doble clic en el icono."},
      {"Feu clic al selector de color.", "Haced clic en el selector de color."},
      {"Es fa clic als botons.", "Se hace clic en los botones."},
      {U8(u8"Si es clica a l'àrea del client."), U8(u8"Si se clica en el área del cliente.")},
      {"Feu clic a sobre.", "Haced clic encima."},
      {"Feu clic a la dreta de la finestra.", "Haced clic a la derecha de la ventana."},
      // a Catalan form of both genders takes the gender of its noun, or the
      // masculine where none is named
      {"Hi ha altres coses.", "Hay otras cosas."},
      {"Els altres programes.", "Los otros programas."},
      {U8(u8"Uns seients còmodes."), U8(u8"Unos asientos cómodos.")},
      {U8(u8"Les cadires són còmodes."), U8(u8"Las sillas son cómodas.")},
      {"Compatible amb altres versions.", "Compatible con otras versiones."},
      // the adjective, not the noun of the same form, where no determiner
      // opens a noun phrase
      {U8(u8"Quan us trobeu còmodes, aneu al sumari."), U8(u8"Cuando os encontréis cómodos, id al sumario.")},
      // a clause of time before an imperative with no comma, or before a
      // future, speaks of the time to come: the subjunctive; not where the
      // verb after it is joined to the clause, nor before a present
      {U8(u8"Quan us trobeu còmodes inserint text aneu al sumari."),
       U8(u8"Cuando os encontréis cómodos insertando texto id al sumario.")},
      {U8(u8"Quan trobeu l'error informeu-ne."), U8(u8"Cuando encontréis el error informad de ello.")},
      {U8(u8"Quan teclegeu el número no es veurà."), U8(u8"Cuando tecleéis el número no se verá.")},
      // also a verb whose Catalan form is no subjunctive, and after a que
      // that asks for one; not where no states a fact
      {"Quan escriviu el text, deseu-lo.", U8(u8"Cuando escribáis el texto, guardadlo.")},
      {"Quan acaba, premeu Intro.", "Cuando acabe, pulsad Intro."},
      // a future in such a clause, as spoken Catalan writes it, is the
      // subjunctive too; a question keeps it
      {"Quan arribareu, truqueu-me.", U8(u8"Cuando lleguéis, llamadme.")},
      {U8(u8"Quan acabaré, t'ho diré."), U8(u8"Cuando acabe, te lo diré.")},
      {U8(u8"Truca'm quan arribaràs."), U8(u8"Llámame cuando llegues.")},
      {"Quan haurem acabat, sortirem.", "Cuando hayamos acabado, saldremos."},
      // whatever the main clause says after it
      {U8(u8"Quan tindràs temps, vine."), "Cuando tengas tiempo, ven."},
      {U8(u8"Quan vindràs, porta el pa."), "Cuando vengas, lleva el pan."},
      {U8(u8"Quan tindràs temps?"), U8(u8"¿Cuándo tendrás tiempo?")},
      {U8(u8"No sé quan tindràs temps."), U8(u8"No sé cuándo tendrás tiempo.")},
      {U8(u8"Quan arribarà el tren?"), U8(u8"¿Cuándo llegará el tren?")},
      {U8(u8"No sé quan arribarà."), U8(u8"No sé cuándo llegará.")},
      // a verb that has its object pronoun asks nothing of quan, which
      // tells when; after no the pronoun stands for the question
      {U8(u8"T'ho diré quan arribe."), U8(u8"Te lo diré cuando llegue.")},
      {U8(u8"El vaig veure quan arribava."), "Lo vi cuando llegaba."},
      {U8(u8"No ho sé quan ve."), U8(u8"No lo sé cuándo viene.")},
      // nor does voler dir, which means
      {U8(u8"És el que vull dir quan parlo de tu."), U8(u8"Es lo que quiero decir cuando hablo de ti.")},
      // nor does a past of dir before a past told with va
      {U8(u8"Va dir quan se'n va assabentar."), U8(u8"Dijo cuando se enteró.")},
      {U8(u8"Ens van dir quan vam arribar a casa."), U8(u8"Nos dijeron cuando llegamos a casa.")},
      {"Us recomanem que escriviu el nom.", U8(u8"Os recomendamos que escribáis el nombre.")},
      {"Deseu-lo en cas que escriviu el nom.", U8(u8"Guardadlo en caso de que escribáis el nombre.")},
      {U8(u8"No teniu permís."), U8(u8"No tenéis permiso.")},
      // so does a verb of two senses, which its own table gives one form of
      {U8(u8"Espereu fins que us sentiu bé."), U8(u8"Esperad hasta que os sintáis bien.")},
      // but the perfect, which tells what has happened
      {"Ha plogut fins que ha sortit el sol.", "Ha llovido hasta que ha salido el sol."},
      {"Quan sentiu el so, premeu Intro.", U8(u8"Cuando oigáis el sonido, pulsad Intro.")},
      {"Sentiu el so.", U8(u8"Oíd el sonido.")},
      {"Si sentiu el so.", U8(u8"Si oís el sonido.")},
      {U8(u8"Quan premeu la tecla, el programa s'aturarà."), U8(u8"Cuando pulséis la tecla, el programa se parará.")},
      {U8(u8"Quan trobeu l'error i premeu la tecla apareix la finestra."),
       U8(u8"Cuando encontráis el error y pulsáis la tecla aparece la ventana.")},
      {U8(u8"Quan premeu la tecla, el programa s'atura."), U8(u8"Cuando pulsáis la tecla, el programa se para.")},
      {U8(u8"Quan premeu la tecla aneu al final?"), U8(u8"¿Cuándo pulsáis la tecla vais al final?")},
      // a question after the comma is the main clause, set in the time to come
      {U8(u8"Quan arribem, ens el podràs ensenyar?"), U8(u8"Cuando lleguemos, ¿nos lo podrás enseñar?")},
      {U8(u8"Quan arribem, què farem?"), U8(u8"Cuando lleguemos, ¿qué haremos?")},
      // a "?" before a word in small letters names a key, and asks nothing
      {U8(u8"Si voleu cercar cap amunt, useu l'ordre  ?  en lloc de /."),
       U8(u8"Si queréis buscar hacia arriba, usad la orden  ?  en lugar de /.")},
      {"Si voleu sortir, useu l'ordre q?", U8(u8"Si queréis salir, ¿usáis la orden q?")},
      {U8(u8"Una còmoda nova."), U8(u8"Una cómoda nueva.")},
      // "no" after a conjunction that joins a command forbids: the
      // subjunctive, also with weak pronouns between; not in a condition
      {U8(u8"No l'esborreu."), U8(u8"No lo borréis.")},
      {U8(u8"Comproveu el fitxer amb  :!dir  però no l'esborreu."),
       U8(u8"Comprobad el fichero con  :!dir  pero no lo borréis.")},
      {U8(u8"Si el veieu i no l'esborreu, premeu."), U8(u8"Si lo veis y no lo borráis, pulsad.")},
      {U8(u8"No s'ha obert el fitxer i no el trobeu."), U8(u8"No se ha abierto el fichero y no lo encontráis.")},
      // a phrase that a preposition opens, with no verb but a noun after its
      // determiner, before the command
      {U8(u8"Després d'una cerca premeu n."), U8(u8"Después de una búsqueda pulsad n.")},
      // the adjective of likelihood before es que asks for the subjunctive
      {U8(u8"Però més probable és que les oblideu."), U8(u8"Pero más probable es que las olvidéis.")},
      // a verb of will, request or advice before que asks for it too
      {"Us recomanem que premeu la tecla.", U8(u8"Os recomendamos que pulséis la tecla.")},
      {"Us aconsellem que actualitzeu el programa.", U8(u8"Os aconsejamos que actualicéis el programa.")},
      {U8(u8"Es recomana que feu servir la tecla."), U8(u8"Se recomienda que uséis la tecla.")},
      {U8(u8"Es recomana que feu una còpia."), U8(u8"Se recomienda que hagáis una copia.")},
      {"Sabem que premeu la tecla.", U8(u8"Sabemos que pulsáis la tecla.")},
      // força counting a plural noun, or altres and a noun
      {U8(u8"Força altres coses."), "Muchas otras cosas."},
      {U8(u8"Té força fitxers."), "Tiene bastantes ficheros."},
      {U8(u8"Té força gent."), "Tiene bastante gente."},
      {U8(u8"És força gran."), "Es bastante grande."},
      // the verb before an article or a demonstrative, opening its clause or
      // after its subject
      {U8(u8"Força les portes."), "Fuerza las puertas."},
      {U8(u8"Força aquesta porta."), "Fuerza esta puerta."},
      {U8(u8"El lladre força la porta."), U8(u8"El ladrón fuerza la puerta.")},
      // after ser or estar, the participle of a form that is also a noun
      {"Cal que sigui passada.", "Es necesario que sea pasada."},
      {U8(u8"La clau ha de ser passada pel filtre."), "La clave debe ser pasada por el filtro."},
      // an option of a command keeps its hyphen, and heads its description
      {"unset [-f] [-v] [-n] [nom ...]", "unset [-f] [-v] [-n] [nombre ...]"},
      {U8(u8"Opcions: -L força el seguiment."), "Opciones: -L fuerza el seguimiento."},
      // an adverb whose stem the dictionary lacks goes on to the other
      // fallbacks as written
      {U8(u8"Es treballa recursivament."), "Se trabaja recursivamente."},
      // l'ordre: the command of a program, feminine
      {U8(u8"Executeu l'ordre amb la tecla x."), "Ejecutad la orden con la tecla x."},
      {U8(u8"L'home."), "El hombre."},
      // the phrase before the command: the determiner's noun and its
      // adjective, an article after an infinitive, and a key after a colon
      {U8(u8"Per a desfer les accions anteriors premeu: u"), "Para deshacer las acciones anteriores pulsad: u"},
      {U8(u8"Per a esborrar una línia sencera teclegeu: dd"), U8(u8"Para borrar una línea entera teclead: dd")},
      // ... also below a line of the same list that ends in no mark
      {U8(u8"Per a desfer-ho premeu: u\nPer a desfer l'ordre desfer premeu: CTRL-R"),
       "Para deshacerlo pulsad: u\nPara deshacer la orden deshacer pulsad: CTRL-R"},
      // pots: the verb, but after a determiner
      {"No pots sortir.", "No puedes salir."},
      {"Els pots de vidre.", "Los tarros de cristal."},
      // obres: obrir's, the commoner verb, but the works after a determiner
      {"L'obres tu?", U8(u8"¿Lo abres tú?")},
      {"Obres la porta.", "Abres la puerta."},
      {"Les obres de la carretera.", "Las obras de la carretera."},
      // ... and the works after an infinitive or a gerund, whose object
      // they are, but for the verb after a clause of an infinitive that
      // opens the sentence
      {"Han tancat el carrer per fer obres.", "Han cerrado la calle para hacer obras."},
      {"Van fer obres.", "Hicieron obras."},
      {"Volen veure obres d'art.", "Quieren ver obras de arte."},
      {"Estan fent obres al pis.", U8(u8"Están haciendo obras en el piso.")},
      {"Tu obres la finestra.", U8(u8"Tú abres la ventana.")},
      {"Per sortir obres la porta.", "Para salir abres la puerta."},
      {"Cal fer-hi obres.", "Hay que hacer obras."},  // the infinitive with its weak pronoun
      // ... and so after the participle of a compound tense, and opening a
      // heading before a preposition; not opening a sentence
      {"Ha donat obres.", "Ha dado obras."},
      // ... and a third person there, or after a gerund
      {"Hem fet sopa de peix.", "Hemos hecho sopa de pescado."},
      {"Estan fent sopa.", U8(u8"Están haciendo sopa.")},
      {"El nen sopa aviat.", U8(u8"El niño cena pronto.")},
      // ... and after the infinitive of fer, whose object follows it
      {"Vull fer sopa.", "Quiero hacer sopa."},
      {"Per fer sopa cal aigua.", "Para hacer sopa hace falta agua."},
      {"Per fer-ho obre la porta.", "Para hacerlo abre la puerta."},
      // after no an article form is the verb's pronoun
      {"No les obres.", "No las abres."},
      {"No les veus?", U8(u8"¿No las ves?")},
      // after mai no and tampoc no, whose no Spanish writes in the adverb,
      // the word is the verb too
      {"Mai no bec alcohol.", "Nunca bebo alcohol."},
      {"Tampoc no bec vi.", "Tampoco bebo vino."},
      // ... and opening its clause in the first person before a noun with no determiner, its object
      {"Bec aigua cada dia.", U8(u8"Bebo agua cada día.")},
      {U8(u8"Sí, bec llet."), U8(u8"Sí, bebo leche.")},
      {"El bec de l'ocell.", U8(u8"El pico del pájaro.")},
      {"Bec groc", "Pico amarillo"},  // an adjective after it
      // ... and opening its sentence in the second person before the question mark or a demonstrative
      {"Veus?", U8(u8"¿Ves?")},
      {U8(u8"—Veus? Ja t'ho deia."), U8(u8"—¿Ves? Ya te lo decía.")},
      {"Veus aquella casa?", U8(u8"¿Ves aquella casa?")},
      {"Tinc dues veus.", "Tengo dos voces."},
      // ... and after a que of no comparison
      {U8(u8"El senyal que veus és clar."), U8(u8"La señal que ves es clara.")},
      {U8(u8"Sé que veus la casa."), U8(u8"Sé que ves la casa.")},
      {U8(u8"Té més cares que veus."), U8(u8"Tiene más caras que voces.")},
      // ... and in the third person after the noun of a relative que, in its number
      {"Tinc un gos que borda tota la nit.", "Tengo un perro que ladra toda la noche."},
      {"Un gos que borda.", "Un perro que ladra."},
      // ... and opening a question with no other verb
      {"Les veus a la finestra?", U8(u8"¿Las ves en la ventana?")},
      {"Els vols?", U8(u8"¿Los quieres?")},
      {"Els pots?", U8(u8"¿Los tarros?")},  // poder asks for an infinitive
      {"Les veus dels nens?", U8(u8"¿Las voces de los niños?")},
      {"Les veus que canten?", U8(u8"¿Las voces que cantan?")},
      {"Les veus eren molt fortes.", "Las voces eran muy fuertes."},
      {"Han venut obres del seu pare.", "Han vendido obras de su padre."},
      {U8(u8"Obres a la via"), U8(u8"Obras en la vía")},
      // but what an end is put to is no place, nor what one is allergic to
      {U8(u8"Això posa fi a la via administrativa."), U8(u8"Esto pone fin a la vía administrativa.")},
      {U8(u8"Si té al·lèrgia a alguna planta, digueu-nos-ho."),
       U8(u8"Si tiene alergia a alguna planta, decídnoslo.")},
      {U8(u8"Obres de millora\nEl carrer estarà tallat."), U8(u8"Obras de mejora\nLa calle estará cortada.")},
      {"Obres per la dreta.", "Abres por la derecha."},
      {"Vols fer creus?", U8(u8"¿Quieres hacer cruces?")},
      // and a after works says what they are done on, en; after obra, a
      // work given or dedicated, it names whom
      {U8(u8"Les obres a la façana."), "Las obras en la fachada."},
      {U8(u8"Caldrà fer obres de millora a la xarxa."), U8(u8"Habrá que hacer obras de mejora en la red.")},
      {"Va dedicar l'obra a la seva mare.", U8(u8"Dedicó la obra a su madre.")},
      {"Les obres a realitzar.", "Las obras a realizar."},
      {U8(u8"Una avaria a la catenària."), U8(u8"Una avería en la catenaria.")},
      {"Hi ha reparacions a la xarxa.", "Hay reparaciones en la red."},
      {"Hi ha retards per obres a la xarxa.", "Hay retrasos por obras en la red."},
      {"Ho he vist a la xarxa.", "Lo he visto en la red."},
      {"Connecteu-vos a la xarxa.", "Conectaos a la red."},
      {"Hi ha obres a la carretera.", "Hay obras en la carretera."},
      // creus and creu: what one believes, but the crosses after a determiner
      {U8(u8"Què creus?"), U8(u8"¿Qué crees?")},
      {U8(u8"No és el que creus."), "No es lo que crees."},
      {U8(u8"Creus que vindrà?"), U8(u8"¿Crees que vendrá?")},
      {U8(u8"Ell creu que sí."), U8(u8"Él cree que sí.")},
      {"Les creus del cementiri.", "Las cruces del cementerio."},
      {"Una creu vermella.", "Una cruz roja."},
      // pobles: the towns, the plural of poble, after a determiner of no
      // gender too, but the verb after its pronoun
      {"Als nostres pobles.", "A nuestros pueblos."},
      {U8(u8"Tres pobles petits."), U8(u8"Tres pueblos pequeños.")},
      {U8(u8"Tu pobles el món."), U8(u8"Tú pueblas el mundo.")},
      // a command joined across marks written against a word, or after a
      // continuación
      {U8(u8"Escriviu  :!ls  i mireu el contingut."), "Escribid  :!ls  y mirad el contenido."},
      {U8(u8"Escriviu  ls  i tot seguit premeu <ENTRAR>."), U8(u8"Escribid  ls  y a continuación pulsad <ENTRAR>.")},
      // set phrases: un altre cop, on hi ha before a definite article
      {U8(u8"Feu-ho un altre cop."), "Hacedlo otra vez."},
      // a set phrase that opens with the verb of a command or a prohibition
      {"Feu servir la tecla.", "Usad la tecla."},
      {U8(u8"Fes servir la tecla."), "Usa la tecla."},
      // ... also in the middle of a line, where no que or si asks for
      // the past subjunctive that fes also reads as
      {"-l  fes servir la tecla", "-l  usa la tecla"},
      {"Va demanar que fes servir la tecla.", U8(u8"Pidió que usara la tecla.")},
      {"-l  no tingues en compte la tecla", "-l  no tengas en cuenta la tecla"},
      {"Feu-lo servir.", "Usadlo."},  // with weak pronouns between its words
      {"Podeu fer-ho servir.", U8(u8"Podéis usarlo.")},
      {"Fes-lo servir.", U8(u8"Úsalo.")},
      {U8(u8"Vés a casa."), "Ve a casa."},  // the imperative of anar, spelt as ver's present
      {"No feu servir la tecla.", U8(u8"No uséis la tecla.")},
      // the Valencian second person after no, the subjunctive too, forbids;
      // one that is the indicative alone, or asks, tells
      {U8(u8"No truques per telèfon."), U8(u8"No llames por teléfono.")},
      {U8(u8"No em truques per telèfon."), U8(u8"No me llames por teléfono.")},
      {U8(u8"No truques per telèfon?"), U8(u8"¿No llamas por teléfono?")},
      {"No fas servir la tecla.", "No usas la tecla."},
      // so where the form spells a noun whose Spanish looks like the indicative
      {"No mires arrere.", U8(u8"No mires atrás.")},
      {"No ho compres.", "No lo compres."},
      // and after a que that asks for the subjunctive
      {U8(u8"Vull que tingues cura del teu germà."), "Quiero que tengas cuidado de tu hermano."},
      {"Si feu servir la tecla.", U8(u8"Si usáis la tecla.")},
      {"Tingueu en compte les opcions.", "Tened en cuenta las opciones."},
      {U8(u8"A la posició on hi ha el cursor."), U8(u8"En la posición donde está el cursor.")},
      // the hi of haver after the phrase stands for it: where
      {U8(u8"A la segona part hi ha més acció."), U8(u8"En la segunda parte hay más acción.")},
      {"A la primera part del llibre hi havia un mapa.", U8(u8"En la primera parte del libro había un mapa.")},
      // also after i, whatever the phrase before it
      {U8(u8"Baixaran i a l'interior hi haurà glaçades."), U8(u8"Bajarán y en el interior habrá heladas.")},
      {"Vam anar a la platja i a la muntanya hi havia neu.", U8(u8"Fuimos a la playa y en la montaña había nieve.")},
      {"Vaig anar al cine i a la sala hi havia poca gent.", U8(u8"Fui al cine y en la sala había poca gente.")},
      // and with a verb between hi and haver's infinitive
      {U8(u8"Seran baixes i a les valls hi podria haver glaçades."),
       U8(u8"Serán bajas y en los valles podría haber heladas.")},
      {U8(u8"Les mínimes seran baixes i a les valls hi pot haver glaçades."),
       U8(u8"Las mínimas serán bajas y en los valles puede haber heladas.")},
      // the hi of a verb of going stands for where one goes, past the
      // auxiliary of the past too; that of another verb for where one is
      {"A la festa hi van anar cent persones.", "A la fiesta fueron cien personas."},
      {U8(u8"A la platja hi anirem demà."), U8(u8"A la playa iremos mañana.")},
      {"Al poble hi tornarem a l'estiu.", "Al pueblo volveremos en verano."},
      {U8(u8"A la fàbrica hi treballen cent persones."), U8(u8"En la fábrica trabajan cien personas.")},
      {U8(u8"A la fàbrica hi van treballar cent persones."), U8(u8"En la fábrica trabajaron cien personas.")},
      // with no hi the verb after the phrase, one of no going, giving or
      // saying, says what is done there, past a noun of the phrase too
      {"A la cooperativa han contractat dues persones.", "En la cooperativa han contratado a dos personas."},
      {"A la segona meitat van marcar dos gols.", "En la segunda mitad marcaron dos goles."},
      // past the subject, a noun phrase, too
      {"A la segona meitat els locals van dominar.", "En la segunda mitad los locales dominaron."},
      {"A la segona meitat l'equip local va dominar.", U8(u8"En la segunda mitad el equipo local dominó.")},
      // but a verb of going, also of a place noun, keeps the a of where it
      // goes
      {U8(u8"A la platja anirem demà."), U8(u8"A la playa iremos mañana.")},
      {U8(u8"A la platja tornarem dilluns."), U8(u8"A la playa volveremos el lunes.")},
      // and past the haver of a compound tense, which is no haver of what
      // there is
      {U8(u8"A la platja hi hem anat."), "A la playa hemos ido."},
      {U8(u8"Vam sortir i a casa hi hem arribat tard."), U8(u8"Salimos y a casa hemos llegado tarde.")},
      // a phrase of where after a conjunction that opens a clause: its verb
      // says where something is, a verb before it no more
      {U8(u8"Fa sol, però al Pirineu plourà."), U8(u8"Hace sol, pero en el Pirineo lloverá.")},
      {"Quan a Lleida fa fred, plou.", U8(u8"Cuando en Lleida hace frío, llueve.")},
      {U8(u8"Si a Girona plou, no sortirem."), "Si en Girona llueve, no saldremos."},
      {U8(u8"Hem tornat i a casa ens esperaven."), "Hemos vuelto y en casa nos esperaban."},
      {U8(u8"Va baixar i a la plaça es va trobar un amic."), U8(u8"Bajó y en la plaza se encontró a un amigo.")},
      // also before a verb with a weak pronoun elided onto it, and before a
      // verb of going whose own a says where it goes
      {U8(u8"Però a Lleida s'està bé."), U8(u8"Pero en Lleida se está bien.")},
      {U8(u8"Les temperatures pujaran i a la costa s'arribarà als vint graus."),
       U8(u8"Las temperaturas subirán y en la costa se llegará a los veinte grados.")},
      {U8(u8"Va sortir i a la costa va arribar al port."), U8(u8"Salió y en la costa llegó al puerto.")},
      {U8(u8"S'insereix on hi hagi el cursor."), U8(u8"Se inserta donde esté el cursor.")},
      {U8(u8"Torneu on hi havia les línies."), U8(u8"Volved donde estaban las líneas.")},
      // hi ha before a definite article is estar in its number: hay takes
      // no definite noun phrase
      {U8(u8"Allà hi ha els formularis."), U8(u8"Allá están los formularios.")},
      {U8(u8"Aquí hi ha el sabó."), U8(u8"Aquí está el jabón.")},
      {U8(u8"Allà hi havia l'ordinador."), U8(u8"Allá estaba el ordenador.")},
      {U8(u8"A casa hi ha l'àvia."), U8(u8"En casa está la abuela.")},  // the present too
      {U8(u8"No hi ha l'opció de desar."), U8(u8"No está la opción de guardar.")},
      {U8(u8"Hi haurà les cadires."), U8(u8"Estarán las sillas.")},
      {U8(u8"Hi haurà tots els del curs."), U8(u8"Estarán todos los del curso.")},  // all of them
      {U8(u8"Hi havia totes les eines."), U8(u8"Estaban todas las herramientas.")},
      {U8(u8"Allà hi ha uns formularis."), U8(u8"Allá hay unos formularios.")},
      {"Hi ha els que diuen que no.", "Hay quienes dicen que no."},
      {"Hi havia la mar de gent.", U8(u8"Había la mar de gente.")},  // a quantity
      // n'hi ha que before the verb of some who do a thing: los hay que;
      // before an infinitive what is to be done
      {"N'hi havia que havien vingut de lluny.", U8(u8"Los había que habían venido de lejos.")},
      {U8(u8"N'hi ha que diuen que no és veritat."), "Los hay que dicen que no es verdad."},
      {"N'hi ha que encara no ho saben.", U8(u8"Los hay que todavía no lo saben.")},
      {U8(u8"N'hi haurà que s'hi oposaran."), U8(u8"Los habrá que se opondrán.")},
      {"N'hi ha que l'han vist.", "Los hay que lo han visto."},  // a pronoun elided against the verb
      {U8(u8"N'hi ha que comprar més."), U8(u8"Hay que comprar más.")},
      {"N'hi ha dos.", "Hay dos."},
      {U8(u8"On hi ha fitxers."), "Donde hay ficheros."},
      // a baix de before a noun: debajo de
      {U8(u8"Obriu una línia a baix del cursor."), U8(u8"Abrid una línea debajo del cursor.")},
      {U8(u8"Aneu a baix de tot."), "Id abajo del todo."},
      // baix de after a verb, before the article and a noun: the Valencian
      // place under; after més or before no article, the adjective
      {U8(u8"El gat està baix de la taula."), U8(u8"El gato está debajo de la mesa.")},
      {"Ho va posar baix del llit.", "Lo puso debajo de la cama."},
      {"Estava amagat baix de les fulles.", "Estaba escondido debajo de las hojas."},
      {"Posa-ho baix de la cadira.", "Ponlo debajo de la silla."},
      {"Ho he trobat baix d'una pedra.", "Lo he encontrado debajo de una piedra."},
      {U8(u8"El punt més baix de la ciutat."), U8(u8"El punto más bajo de la ciudad.")},
      {U8(u8"Està baix de moral."), U8(u8"Está bajo de moral.")},
      // baix after an adverb of place
      {U8(u8"Està allí baix."), U8(u8"Está allí abajo.")},
      {U8(u8"Està aquí baix."), U8(u8"Está aquí abajo.")},
  });
}

// An interrogative after a verb of knowing, asking, telling or showing, or
// after sobre, before the verb of its clause, asks an indirect question and
// takes its accent; as a relative or before what something is taken as it
// takes none.  A question that opens after a colon accents its first word.
// "el que" says "what" where it opens its sentence or follows "tot" or a
// verb, and stands for a noun said before after a preposition or a comma;
// so does "el mateix que" where it opens its sentence; caldre before an
// infinitive is "haber que", before anything else "hacer falta".
TEST(CatalanReadingsTest, ElQueAndCaldreReadAsTheSentenceMeans) {
  ExpectCatalanTranslations({
      {U8(u8"El que més em va agradar va ser el mercat."), U8(u8"Lo que más me gustó fue el mercado.")},
      {"Fes el que vulguis.", "Haz lo que quieras."},
      {U8(u8"Si el que voleu és baixar."), U8(u8"Si lo que queréis es bajar.")},
      {U8(u8"Això és el que passa."), "Esto es lo que pasa."},
      {U8(u8"Tot el que cal és temps."), "Todo lo que hace falta es tiempo."},
      // after the que of a verb of saying or thinking
      {U8(u8"Diu que el que més li costa és dinar."), U8(u8"Dice que lo que más le cuesta es comer.")},
      {U8(u8"Crec que el que vull és dormir."), "Creo que lo que quiero es dormir."},
      // after an adverb of the day, per demà being para mañana
      {U8(u8"No s'ha de deixar per demà el que es pot fer avui."),
       U8(u8"No se debe dejar para mañana lo que se puede hacer hoy.")},
      {U8(u8"La feina per demà."), U8(u8"El trabajo para mañana.")},
      {"El color amb el que es dibuixa.", "El color con el que se dibuja."},
      // after segons and d'acord amb no noun it could stand for comes before
      {U8(u8"D'acord amb el que estableix l'article 12."), U8(u8"De acuerdo con lo que establece el artículo 12.")},
      {U8(u8"Estic d'acord amb el que has dit."), U8(u8"Estoy de acuerdo con lo que has dicho.")},
      {"Segons el que diu la llei.", U8(u8"Según lo que dice la ley.")},
      // nor after another preposition that opens its sentence or follows no
      // noun, before a verb of the speaker or the listener
      {U8(u8"Amb el que sé ara ho faria diferent."), U8(u8"Con lo que sé ahora lo haría diferente.")},
      {"Pensa en el que vas dir.", "Piensa en lo que dijiste."},
      {"Estic content amb el que tinc.", "Estoy contento con lo que tengo."},
      {U8(u8"El criteri segons el qual es decideix."), U8(u8"El criterio según el cual se decide.")},
      // days counted from a date
      {U8(u8"En el termini de quinze dies hàbils comptadors a partir de l'endemà."),
       U8(u8"En el plazo de quince días hábiles contados a partir del día siguiente.")},
      {"El fitxer, el que has obert.", "El fichero, el que has abierto."},
      {U8(u8"El mateix que l'opció anterior."), U8(u8"Lo mismo que la opción anterior.")},
      {U8(u8"És el mateix que l'anterior."), U8(u8"Es el mismo que el anterior.")},
      // an adverb between the verb and el que
      {U8(u8"Indica només el que es faria."), U8(u8"Indica solo lo que se haría.")},
      {U8(u8"Sapigueu exactament el que feu."), U8(u8"Sabed exactamente lo que hacéis.")},
      // a verb with its weak pronouns, elided before it or attached after
      {U8(u8"Ja t'explicarem el que hem decidit."), U8(u8"Ya te explicaremos lo que hemos decidido.")},
      {"Digues-me el que vulguis.", "Dime lo que quieras."},
      {"Cal fer-ho ara.", "Hay que hacerlo ahora."},
      {U8(u8"Caldrà anar."), U8(u8"Habrá que ir.")},
      {"Cal o no cal fer-ho.", "Hay que hacerlo o no."},
      {"Cal un fitxer.", "Hace falta un fichero."},
  });
}

// The longer forms of the auxiliary of the periphrastic past (vàrem,
// vàreu, varen, vares; vàren as some write it) make the simple past, as
// vam, vau, van, vas do.
TEST(CatalanReadingsTest, TheLongerAuxiliariesOfThePastMakeTheSimplePast) {
  ExpectCatalanTranslations({
      {U8(u8"Ahir vàrem arribar tard."), "Ayer llegamos tarde."},
      {U8(u8"Ahir vàreu arribar tard."), "Ayer llegasteis tarde."},
      {U8(u8"Ahir vàren arribar tard."), "Ayer llegaron tarde."},
      {"Els meus amics varen arribar tard.", "Mis amigos llegaron tarde."},
      {"Ahir vares arribar tard.", "Ayer llegaste tarde."},
      {U8(u8"Vàrem dir-ho."), "Lo dijimos."},
      {"Les vares de fusta.", "Las varas de madera."},  // the noun: no infinitive after it
  });
}

// Weak pronouns written onto the verb or elided onto se: each group keeps
// both its pronouns in Spanish, li before a third-person object included
// (porta-li'l, Valencian beside central porta-l'hi).
TEST(CatalanReadingsTest, EveryPronounOfAGroupIsTranslated) {
  ExpectCatalanTranslations({
      {"Porta-li'l.", U8(u8"Llévaselo.")},
      {U8(u8"Dóna-li'ls."), U8(u8"Dáselos.")},
      {"Porta-li-la.", U8(u8"Llévasela.")},
      {U8(u8"Dóna-li-les."), U8(u8"Dáselas.")},
      {"Porteu-nos-hi.", "Llevadnos."},
      {"Porta'ns-hi.", U8(u8"Llévanos.")},
      // els hi at the end of its clause names both objects; before an object
      // named, spoken Catalan's indirect els
      {"Porteu-los-hi.", U8(u8"Llevádselos.")},
      {"Porta'ls-hi.", U8(u8"Llévaselos.")},
      {"Cal donar-los-hi.", U8(u8"Hay que dárselos.")},
      {"Dona'ls-hi el llibre.", "Dales el libro."},
      // l'hi before the verb is li and the object, but hi says where with a
      // verb that takes no dative beside its object
      {"L'hi dono.", "Se lo doy."},
      {"Si vol, l'hi acompanyo.", U8(u8"Si quiere, lo acompaño.")},
      {U8(u8"La Maria és a l'estació; l'hi esperaré."), U8(u8"María está en la estación; la esperaré.")},
      {"L'hi he vist.", "Lo he visto."},  // the participle's verb
      {"L'hi vam trobar.", "Lo encontramos."},  // the infinitive's
      // les hi with a place after the verb: hi stands for the place
      {"Les hi he posades a l'armari.", "Las he puesto en el armario."},
      {"Les hi vaig deixar a la taula.", U8(u8"Las dejé en la mesa.")},
      {"Treu-l'en.", U8(u8"Sácalo.")},
      {"Treu-les-en.", U8(u8"Sácalas.")},
      {"Vol acostar-se'm.", U8(u8"Quiere acercárseme.")},
      {"Se'ns ha acabat el temps.", "Se nos ha acabado el tiempo."},
      {U8(u8"Se t'ha oblidat."), "Se te ha olvidado."},
      {"Se'm trenca.", "Se me rompe."},
      // after se and a dative the verb is of the third person, where the
      // form is the Valencian first person too (dorm, perd)
      {"Se'm dorm el peu.", "Se me duerme el pie."},
      {"Se'm perd la clau.", "Se me pierde la llave."},
      // dormir with a dative and the part of the body that goes numb after
      // it is dormirse, in the noun's person; with no such noun the verb's
      {"Em dorm la cama.", "Se me duerme la pierna."},
      {"Li dormen els peus.", "Se le duermen los pies."},
      {U8(u8"T'adorm la mà?"), U8(u8"¿Se te duerme la mano?")},
      {"Em dorm tard.", "Me duermo tarde."},
      // se'ls, like els, is the person something happens to or is given
      // to where the verb has a noun after it, else its object
      {"Se'ls ha espatllat el cotxe.", "Se les ha estropeado el coche."},
      {"Se'ls va donar un premi.", "Se les dio un premio."},
      {"Se'ls va dir que esperessin.", "Se les dijo que esperaran."},
      {"Se'ls emporta.", "Se los lleva."},
      // a noun phrase of time after the verb says when, no object of it
      {U8(u8"El gat se'ls menja cada nit."), "El gato se los come cada noche."},
      // the impersonal se and el before a verb of seeing or knowing someone: se le
      {"Se'l veia cansat.", U8(u8"Se le veía cansado.")},
      {"Se'l va veure sortir.", "Se le vio salir."},
      {"Se'l coneix com el mestre.", "Se le conoce como el maestro."},
      // and the plural se'ls before such a verb and the infinitive of what the ones seen do
      {"No se'ls sentia cantar.", U8(u8"No se les oía cantar.")},
      {"Se'ls veia jugar al pati.", U8(u8"Se les veía jugar en el patio.")},
      {"Se'ls va sentir cridar.", U8(u8"Se les oyó gritar.")},
      // els before a verb whose person is the indirect object: les
      {"Els agrada molt llegir.", "Les gusta mucho leer."},
      {U8(u8"Els sembla bé."), "Les parece bien."},
      // and before one that takes no object, but for the a and infinitive
      // it leads, and passar only in the third person, what happens
      {"El fum els va arribar fins a casa.", U8(u8"El humo les llegó hasta casa.")},
      {U8(u8"La notícia els arribarà demà."), U8(u8"La noticia les llegará mañana.")},
      {"No els arribo a entendre.", "No los llego a entender."},
      {U8(u8"Això no els pertany."), "Esto no les pertenece."},
      {U8(u8"Què els passa?"), U8(u8"¿Qué les pasa?")},
      {U8(u8"Això els va passar ahir."), U8(u8"Esto les pasó ayer.")},
      {U8(u8"Els passo demà."), U8(u8"Los paso mañana.")},
      {U8(u8"Els passaré a buscar."), U8(u8"Los pasaré a buscar.")},
      {"Els va passar per alt.", U8(u8"Los pasó por alto.")},
      // anar before a word of how it goes: the person it goes so for
      {U8(u8"Els exàmens els van anar molt bé."), U8(u8"Los exámenes les fueron muy bien.")},
      {U8(u8"Els anirà bé."), U8(u8"Les irá bien.")},
      {"Els veig.", "Los veo."},
      {U8(u8"Els veig cada dia."), U8(u8"Los veo cada día.")},
      {"Els espero dilluns.", "Los espero el lunes."},
      {"Els vaig comprar la setmana passada.", U8(u8"Los compré la semana pasada.")},
      {"Els dono cada dia un caramel.", U8(u8"Les doy cada día un caramelo.")},
      // a preposition after the verb opens a complement, whatever verb form
      // it spells too, and its noun is no object
      {U8(u8"Els repartia entre els veïns."), U8(u8"Los repartía entre los vecinos.")},
      {"Els busco entre la gent.", "Los busco entre la gente."},
      // a word after an article is the noun, the object, whatever verb
      // form it spells too
      {"La mare els va preparar el sopar.", U8(u8"La madre les preparó la cena.")},
      {"Els va portar el menjar.", U8(u8"Les llevó la comida.")},
      // but after the noun of things that opens the clause, which it takes
      // up, the noun after the verb is its subject
      {U8(u8"Eixos arbres els va plantar mon pare."), U8(u8"Esos árboles los plantó mi padre.")},
      {"Els deures els han fet els xiquets.", U8(u8"Los deberes los han hecho los niños.")},
      // and past an adjective after the article, before the noun
      {U8(u8"Els agraïm la seva confiança."), "Les agradecemos su confianza."},
      {U8(u8"Els desitgem un feliç estiu."), "Les deseamos un feliz verano."},
      // so after a verb form that spells only a noun els is no article of
      {"Els dona aigua.", "Les da agua."},
      {U8(u8"Els dona la mà."), "Les da la mano."},
      // and so before the food and drink donar gives
      {U8(u8"Els dona menjar cada dia."), U8(u8"Les da de comer cada día.")},
      {"Els donava beure.", "Les daba de beber."},
      {"Els vam donar berenar.", "Les dimos de merendar."},
      {"Li donen sopar.", "Le dan de cenar."},
      {U8(u8"Els donarem esmorzar a les vuit."), "Les daremos de desayunar a las ocho."},
      {"Els duen sopar cada nit.", "Les llevan cena cada noche."},  // and the meals portar or dur brings
      {"Els vam portar esmorzar.", "Les llevamos desayuno."},
      // with its pronouns written onto donar too
      {U8(u8"Cal donar-los menjar cada dia."), U8(u8"Hay que darles de comer cada día.")},
      {"Dona'ls menjar.", "Dales de comer."},
      {"Dona-li menjar.", "Dale de comer."},
      {"Doneu-los beure.", "Dadles de beber."},
      {"Cal donar-los beure.", "Hay que darles de beber."},
      // and before the partitive en, the direct object
      {"Els en dono dos.", "Les doy dos."},
      {"Els n'ha donat tres.", "Les ha dado tres."},
      {"Els n'hi ha donat tres.", "Les ha dado tres."},
      // me, te and se written in full before ho or hi read as elided
      {"Digues-me-ho clar.", U8(u8"Dímelo claro.")},
      {"Dona-me-ho.", U8(u8"Dámelo.")},
      {"Emporta-te-ho.", U8(u8"Llévatelo.")},
      // the spoken digue is the imperative digues, with pronouns or without
      {"Digue-m'ho.", U8(u8"Dímelo.")},
      {"Digue'm la veritat.", "Dime la verdad."},
      {"Digue la veritat.", "Di la verdad."},
      {"Digue-li que vingui.", "Dile que venga."},
  });
}

// hi after a verb of speaking or answering stands for the person spoken
// to, after pensar for what is thought over; after other verbs it says
// where, which Spanish leaves unsaid.
TEST(CatalanReadingsTest, HiAfterAVerbIsItsComplementOrAPlace) {
  ExpectCatalanTranslations({
      {"Parla-hi.", U8(u8"Háblale.")},
      {"Parleu-hi de les vacances.", "Habladle de las vacaciones."},
      {"Vull parlar-hi.", "Quiero hablarle."},
      {"Respon-hi.", U8(u8"Respóndele.")},
      {U8(u8"Pensa-hi bé abans de decidir."), U8(u8"Piénsalo bien antes de decidir.")},
      {"Dona-hi un cop d'ull.", "Dale un vistazo."},  // the thing given a look
      {"Posa-hi sal.", "Pon sal."},
      // what is clicked, said after the click; not where a place follows
      {"Feu-hi doble clic.", U8(u8"Haced doble clic en él.")},
      // in the gender of what was named before
      {"Seleccioneu la carpeta i feu-hi doble clic.", "Seleccionad la carpeta y haced doble clic en ella."},
      {"Obriu el document i feu-hi clic.", U8(u8"Abrid el documento y haced clic en él.")},
      {U8(u8"Fes-hi clic amb el botó dret."), U8(u8"Haz clic en él con el botón derecho.")},
      {"Feu-hi clic a la icona.", "Haced clic en el icono."},
      {"Parla-n'hi.", "Habla de ello."},
      // and so before the verb, also past an auxiliary, but not after the
      // place it takes up
      {U8(u8"No hi pensis més."), U8(u8"No lo pienses más.")},
      {"Hi he pensat tota la nit.", "Lo he pensado toda la noche."},
      {"Hi vaig parlar ahir.", U8(u8"Le hablé ayer.")},
      {U8(u8"A la reunió hi va parlar el director."), U8(u8"En la reunión habló el director.")},
      {U8(u8"A Barcelona hi parlen català."), U8(u8"En Barcelona hablan catalán.")},
      {U8(u8"A l'escola hi parlen anglès."), U8(u8"En la escuela hablan inglés.")},  // its article elided
      {"Hi dono voltes.", "Le doy vueltas."},
      {"Hi donen classes.", "Dan clases."},  // but the place where they are given
      {"Hi vaig anar amb la mare.", "Fui con la madre."},
      // before a verb that rules an infinitive, the infinitive's
      {U8(u8"No hi penso tornar mai més."), U8(u8"No pienso volver nunca más.")},
      {U8(u8"Hi vull parlar demà."), U8(u8"Le quiero hablar mañana.")},
      {"Hi he de parlar.", "Le tengo que hablar."},
      // what one believes in or trusts, said after the verb with en
      {"Hi crec.", "Creo en ello."},
      {"No hi confio.", U8(u8"No confío en ello.")},
      // ... and what one gives up or gives oneself to, with a, before the
      // verb or after it
      {"No hi renunciarem mai.", "No renunciaremos a ello nunca."},
      {"No vull renunciar-hi.", "No quiero renunciar a ello."},
      {"Volia dedicar-s'hi tota la vida.", U8(u8"Quería dedicarse a ello toda la vida.")},
      {"M'hi dedico des de fa anys.", U8(u8"Me dedico a ello desde hace años.")},
      {"Cal creure-hi.", "Hay que creer en ello."},
  });
}

// A form that spells two persons of its verb, as the simple past of the
// verbs in -ir does the first and the third, takes the person of the
// subject pronoun before it, the negation and weak pronouns between.
TEST(CatalanReadingsTest, TheSubjectPronounGivesTheVerbItsPerson) {
  ExpectCatalanTranslations({
      {U8(u8"Ella dormí tota la nit."), U8(u8"Ella durmió toda la noche.")},
      {U8(u8"Ell sentí un soroll."), U8(u8"Él oyó un ruido.")},
      {U8(u8"Ella no ho sentí."), U8(u8"Ella no lo sintió.")},
      {U8(u8"Jo sentí un soroll."), U8(u8"Yo oí un ruido.")},
      {U8(u8"Vostè insistí molt."), U8(u8"Usted insistió mucho.")},
      // so do a noun phrase, a first name and an indefinite pronoun that
      // open the sentence, over the reflexive before the form
      {U8(u8"La mare sentí un soroll."), U8(u8"La madre oyó un ruido.")},
      {U8(u8"En Pere dormí molt."), U8(u8"Pere durmió mucho.")},
      {U8(u8"La mare em sentí."), U8(u8"La madre me sintió.")},
      // ... its article elided onto the noun
      {"L'avi seia al banc.", "El abuelo se sentaba en el banco."},
      {U8(u8"L'àvia dormí molt."), U8(u8"La abuela durmió mucho.")},
      // the subject that opens a clause joined to the form's by i, which
      // has none of its own
      {U8(u8"Ell obrí la porta i eixí."), U8(u8"Él abrió la puerta y salió.")},
      {U8(u8"La mare obrí la finestra i dormí una estona."), U8(u8"La madre abrió la ventana y durmió un rato.")},
      {U8(u8"Jo obrí la porta i la xiqueta eixí."), U8(u8"Yo abrí la puerta y la niña salió.")},
      {U8(u8"Sonà el timbre i eixí."), U8(u8"Sonó el timbre y salí.")},
      // over the commas of a list of verbs
      {U8(u8"Jo llig, escric i dorm poc."), U8(u8"Yo leo, escribo y duermo poco.")},
      // ... or the first person of the verb that opens the sentence, no noun
      // phrase after it
      {"Estic cansat i tus molt.", "Estoy cansado y toso mucho."},
      {U8(u8"Estic refredat i no dorm bé."), U8(u8"Estoy enfriado y no duermo bien.")},
      {"Tinc un fill i surt cada nit.", "Tengo un hijo y sale cada noche."},
      // and the subject pronoun right after the form
      {U8(u8"Ara llig jo."), U8(u8"Ahora leo yo.")},
      {U8(u8"Ho sentí ell."), U8(u8"Lo sintió él.")},
      {U8(u8"Sentí ella un soroll."), U8(u8"Sintió ella un ruido.")},
      // ... vosté's too, which makes the Valencian form that opens its line
      // the courteous command, not the first person
      {U8(u8"Bon dia.\nCompre vosté pa."), U8(u8"Buenos días.\nCompre usted pan.")},
      {U8(u8"Bon dia.\nDeixe vosté la bossa ací."), U8(u8"Buenos días.\nDeje usted la bolsa aquí.")},
      // and the first person of a clause of time or condition before it
      {U8(u8"Mentre espere, llig el periòdic."), U8(u8"Mientras espero, leo el periódico.")},
      // or after: a clause joined after it whose verb is the first person alone
      {U8(u8"Sempre llig el periòdic mentres esmorze."), U8(u8"Siempre leo el periódico mientras desayuno.")},
      {U8(u8"No llig res, estic cansada."), U8(u8"No leo nada, estoy cansada.")},
      {U8(u8"Si puc, ho llig demà."), U8(u8"Si puedo, lo leo mañana.")},
      {U8(u8"Quan arriba, llig el periòdic."), U8(u8"Cuando llega, lee el periódico.")},
      {"Si puc, ho llig ell.", U8(u8"Si puedo, lo lee él.")},
      {"Ell em perd.", U8(u8"Él me pierde.")},
      {U8(u8"Ningú no em perd."), "Nadie me pierde."},
      // and a singular person named after the form, a body part not
      {"Em perd la mare.", "Me pierde la madre."},
      {"Em tem la gent.", "Me teme la gente."},
      {"Em perd la Maria.", U8(u8"Me pierde María.")},
      {"Em romp la cama.", "Me rompo la pierna."},
  });
}

// The spoken noltros, vosatres and their kind are the strong pronouns they
// stand for, at the head of the sentence and after the verb; the Valencian
// pos that opens the sentence or follows its comma is doncs.
TEST(CatalanReadingsTest, SpokenFormsOfTheStrongPronouns) {
  ExpectCatalanTranslations({
      {U8(u8"Vosatres no sabeu res."), U8(u8"Vosotros no sabéis nada.")},
      {U8(u8"Noltros ho vam veure tot."), U8(u8"Nosotros lo vimos todo.")},
      {U8(u8"Ho sabem noltros."), U8(u8"Lo sabemos nosotros.")},
      {U8(u8"Nosatros anirem demà."), U8(u8"Nosotros iremos mañana.")},
      {U8(u8"Vosatros sou bons."), "Vosotros sois buenos."},
      {U8(u8"Voltros veniu amb mi?"), U8(u8"¿Vosotros venís conmigo?")},
      {U8(u8"Vosaltres sou bons."), "Vosotros sois buenos."},  // the standard form, as before
      {U8(u8"Pos no ho sé. Bé, pos ja veurem."), U8(u8"Pues no lo sé. Bien, pues ya veremos.")},
  });
}

// A conditional after the si of a condition that opens its sentence, a
// comma closing it, or after com si, is the past subjunctive the condition
// wants; the si of a question keeps it.  saber greu before an infinitive is
// sentir with no lo.
TEST(CatalanReadingsTest, TheConditionAfterSiAndBeingSorry) {
  ExpectCatalanTranslations({
      {"Si tindria diners, compraria una casa.", U8(u8"Si tuviera dinero, compraría una casa.")},
      {"Si ho sabria, t'ho diria.", U8(u8"Si lo supiera, te lo diría.")},
      // the Valencian fóra, the literary conditional too, after a subject
      // pronoun or com si
      {U8(u8"Si jo fóra ric, viatjaria."), U8(u8"Si yo fuera rico, viajaría.")},
      {U8(u8"Ho celebra com si fóra una final."), "Lo celebra como si fuera una final."},
      {U8(u8"No sé si fóra possible."), U8(u8"No sé si sería posible.")},
      {U8(u8"No sé si vindria."), U8(u8"No sé si vendría.")},
      {U8(u8"Li vaig preguntar si vindria, però no va respondre."),
       U8(u8"Le pregunté si vendría, pero no respondió.")},
      {"Em sap greu.", "Lo siento."},
      {"No em facis riure.", U8(u8"No me hagas reír.")},  // a person: no dar risa
      {"Em fa riure.", "Me da risa."},
      {"Ens fan riure.", U8(u8"Nos hacen reír.")},  // the plural, most often people
      {"Els pallassos fan riure la gent.", U8(u8"Los payasos hacen reír a la gente.")},
      {"Fem riure.", U8(u8"Hacemos reír.")},
      {"Em sap greu arribar tard.", "Siento llegar tarde."},
      {"Li sap greu arribar tard.", "Siente llegar tarde."},
      {"Em sap greu molestar-te.", "Siento molestarte."},  // the verb with its pronoun
      {"Ens sap molt de greu.", "Lo sentimos mucho."},
      {"Em sap greu que no vinguis.", "Siento que no vengas."},
  });
}

// The Valencian and Balearic parèixer is parecer, and fer feina (faena) trabajar.
TEST(CatalanReadingsTest, SeemingAndWorkingAsTheIslandsAndValenciaSayIt) {
  ExpectCatalanTranslations({
      {U8(u8"Me pareix que plourà."), U8(u8"Me parece que lloverá.")},
      {U8(u8"Pareix que sí."), U8(u8"Parece que sí.")},
      {"Pareixen cansats.", "Parecen cansados."},
      // and so is its spoken present, not that of parir
      {U8(u8"No crec que paresca fàcil."), U8(u8"No creo que parezca fácil.")},
      {"Que no et paresquen cansats.", "Que no te parezcan cansados."},
      {"Paresc cansat.", "Parezco cansado."},
      {"Sa meva mare fa feina a s'hospital.", "Mi madre trabaja en el hospital."},
      {"Faig feina a una botiga.", "Trabajo en una tienda."},
      {"Estan fent feina.", U8(u8"Están trabajando.")},
      {"No tinc feina.", "No tengo trabajo."},
      // the Balearic present of nosaltres; ca with its owner is home
      {"Som a ca nostra i feim feina.", "Estamos en nuestra casa y trabajamos."},
      {U8(u8"Què feis? Feis feina?"), U8(u8"¿Qué hacéis? ¿Trabajáis?")},
      // the pasts, the periphrastic one with its auxiliary, and the
      // participle of the compound tenses
      {"Vam fer feina tot el dia.", U8(u8"Trabajamos todo el día.")},
      {U8(u8"Va fer feina a l'hospital."), U8(u8"Trabajó en el hospital.")},
      {"Hem fet feina.", "Hemos trabajado."},
      {U8(u8"Demà farem feina."), U8(u8"Mañana trabajaremos.")},
      {"Va fer molta feina.", "Hizo mucho trabajo."},
      // Valencian writes it fer faena
      {U8(u8"Estava fent faena a la cuina."), U8(u8"Estaba trabajando en la cocina.")},
      {"Vam fer faena tot el dia.", U8(u8"Trabajamos todo el día.")},
      {"Tinc molta faena.", "Tengo mucho trabajo."},
  });
}

// The elided object pronoun l' takes the gender of its antecedent, past
// the subject of its own clause, in the nearest clause before it that has
// a verb, in the sentence before from its sentence's first clause: a feminine first name or a noun with a feminine determiner is
// la; a masculine one, one of both genders or a complement after "de"
// leaves le or lo; a compound tense leaves it to the participle.  A man
// named is passed over where ell is the pronoun's subject.
TEST(CatalanReadingsTest, AnElidedObjectTakesTheGenderOfItsAntecedent) {
  ExpectCatalanTranslations({
      {U8(u8"La Núria va arribar tard i tothom l'esperava."), U8(u8"Nuria llegó tarde y todo el mundo la esperaba.")},
      {U8(u8"Quan la Núria va entrar, els seus pares l'esperaven."),
       U8(u8"Cuando Nuria entró, sus padres la esperaban.")},
      {U8(u8"La carta és aquí però no l'entenc."), U8(u8"La carta está aquí pero no la entiendo.")},
      {U8(u8"Interpreta la cadena i l'empra."), "Interpreta la cadena y la usa."},
      {U8(u8"La meva cosina també vindrà, però l'hem d'anar a cercar."),
       U8(u8"Mi prima también vendrá, pero la tenemos que ir a buscar.")},
      {U8(u8"La meva germana ha arribat i l'abraço."), "Mi hermana ha llegado y la abrazo."},
      {U8(u8"El meu cosí també vindrà, però l'hem d'anar a cercar."),
       U8(u8"Mi primo también vendrá, pero lo tenemos que ir a buscar.")},
      // the object of a verb of seeing to a person is no thing named nearer
      {U8(u8"El meu germà s'ha trencat una cama i l'he d'acompanyar."),
       U8(u8"Mi hermano se ha roto una pierna y lo tengo que acompañar.")},
      {U8(u8"L'avi té la grip i l'he de cuidar."), "El abuelo tiene la gripe y lo tengo que cuidar."},
      {U8(u8"La meva germana s'ha trencat el braç i l'he d'acompanyar."),
       U8(u8"Mi hermana se ha roto el brazo y la tengo que acompañar.")},
      // a complement with a preposition is no antecedent
      {U8(u8"La filla del veí va arribar i tothom l'esperava."),
       U8(u8"La hija del vecino llegó y todo el mundo la esperaba.")},
      {U8(u8"El pare diu que la barca és al port i que demà l'arreglarà."),
       U8(u8"El padre dice que la barca está en el puerto y que mañana la arreglará.")},
      // a stretch with no verb is a list, or the subject of the pronoun's verb
      {U8(u8"S'utilitza per a tot, tret que la configuració dels servidors HTTP, HTTPS i FTP l'anul·lin."),
       U8(u8"Se utiliza para todo, salvo que la configuración de los servidores HTTP, HTTPS y FTP lo anulen.")},
      {U8(u8"En Pere va arribar tard i tothom l'esperava."), U8(u8"Pere llegó tarde y todo el mundo lo esperaba.")},
      {U8(u8"La mare va obrir l'armari i l'ha tancat."), U8(u8"La madre abrió el armario y lo ha cerrado.")},
      {U8(u8"El llibre de la Maria, l'he llegit."), U8(u8"El libro de María, lo he leído.")},
      // but the stretch that opens the sentence before a comma and the
      // pronoun's clause is the object set before it; not after a preposition
      {"La porta, l'has de tancar.", "La puerta, la debes cerrar."},
      {"La finestra, no l'obris.", "La ventana, no la abras."},
      {U8(u8"Obre la finestra. La porta, l'has de tancar."), "Abre la ventana. La puerta, la debes cerrar."},
      {"El llibre, l'has de llegir.", "El libro, lo debes leer."},
      {"A la porta, l'has de pintar.", "En la puerta, lo debes pintar."},
      // the masculine object pronoun of the clause before stands for the
      // same thing, nearer than that clause's subject
      {U8(u8"El català, la Maria el parla molt bé, però no l'escriu."),
       U8(u8"El catalán, María lo habla muy bien, pero no lo escribe.")},
      {U8(u8"La Maria el parla, però el seu germà no l'entén."), U8(u8"María lo habla, pero su hermano no lo entiende.")},
      // from the first clause of its sentence, in the sentence before on its
      // line
      {U8(u8"La Marta va arribar tard. La seva àvia l'esperava a la porta."),
       U8(u8"Marta llegó tarde. Su abuela la esperaba en la puerta.")},
      {U8(u8"Tinc una idea. L'explicaré demà."), U8(u8"Tengo una idea. La explicaré mañana.")},
      {U8(u8"La Maria va portar el llibre. L'he llegit."), U8(u8"María llevó el libro. Lo he leído.")},
      {U8(u8"En Pere va arribar tard. La seva àvia l'esperava a la porta."),
       U8(u8"Pere llegó tarde. Su abuela lo esperaba en la puerta.")},
      {U8(u8"La Marta va arribar tard.\nEl seu avi l'esperava a la porta."),
       U8(u8"Marta llegó tarde.\nSu abuelo lo esperaba en la puerta.")},
      // cada and a noun of time say how often, no antecedent
      {U8(u8"La meva tia venia cada dia i jo l'acompanyava."), U8(u8"Mi tía venía cada día y yo la acompañaba.")},
      {U8(u8"El veí passava cada setmana. Jo l'esperava."), U8(u8"El vecino pasaba cada semana. Yo lo esperaba.")},
      // ell as the subject stands for the man named, the pronoun for another
      {U8(u8"La Laia va trucar a en Pere. Ell l'esperava a la plaça."),
       U8(u8"Laia llamó a Pere. Él la esperaba en la plaza.")},
      {U8(u8"La Laia va veure en Pere i ell no l'abraçà."), U8(u8"Laia vio a Pere y él no la abrazó.")},
      {U8(u8"La Laia va portar el llibre a en Pere. Ell l'obrí."), U8(u8"Laia llevó el libro a Pere. Él lo abrió.")},
  });
}

// Valencian spells veure's future and conditional on the stem of vore.
TEST(CatalanReadingsTest, ValencianFutureOfVore) {
  ExpectCatalanTranslations({
      {U8(u8"Demà vorem la pel·lícula."), U8(u8"Mañana veremos la película.")},
      {U8(u8"Voràs que és bona."), U8(u8"Verás que es buena.")},
      {U8(u8"Ho voreu demà."), U8(u8"Lo veréis mañana.")},
      {U8(u8"Ja voria si podia."), U8(u8"Ya vería si podía.")},
  });
}

// The full form ne of the weak pronoun en, which Valencian writes before the
// verb too, goes as en does before any finite verb; after the verb, in full
// or elided, it goes too.
TEST(CatalanReadingsTest, TheFullFormNeIsTheWeakPronounEn) {
  ExpectCatalanTranslations({
      {"Ne vull dos.", "Quiero dos."},
      {"No ne tinc cap.", "No tengo ninguno."},
      {U8(u8"Ne parlarem demà."), U8(u8"Hablaremos de ello mañana.")},  // a verb with de: de ello
      {"Ne vol tres.", "Quiere tres."},                                 // vol is a noun too
      {"Ne vaig menjar dos.", U8(u8"Comí dos.")},                        // the periphrastic past
      {"Ens ne dona dos.", "Nos da dos."},
      {"Porta-ne tres.", "Lleva tres."},
      {"Porta'n tres.", "Lleva tres."},
      {"Vull menjar-ne dos.", "Quiero comer dos."},
  });
}

// Balearic spells venir's future, conditional and subjunctive with the e of
// vendre's forms: with no object they come, with one they sell; a person
// after them is who comes.
TEST(CatalanReadingsTest, BalearicFormsOfVenirAgainstThoseOfVendre) {
  ExpectCatalanTranslations({
      {U8(u8"Demà vendràs a ca nostra?"), U8(u8"¿Mañana vendrás a nuestra casa?")},
      {U8(u8"Vendràs amb nosaltres?"), U8(u8"¿Vendrás con nosotros?")},
      {U8(u8"Si vengués, li ho diria."), U8(u8"Si viniera, se lo diría.")},
      {"Vull que venguis.", "Quiero que vengas."},
      {U8(u8"Vendria si pogués."), U8(u8"Vendría si pudiera.")},
      {U8(u8"Ha vengut el meu germà."), U8(u8"Ha venido mi hermano.")},
      // a noun of time after it says when it comes
      {U8(u8"Ell m'ha dit que vendrà dissabte."), U8(u8"Él me ha dicho que vendrá el sábado.")},
      // a person or a crowd after its determiner is the subject that comes
      {U8(u8"Demà vendrà el meu germà."), U8(u8"Mañana vendrá mi hermano.")},
      {U8(u8"Me pareix que vendrà molta gent."), U8(u8"Me parece que vendrá mucha gente.")},
      {U8(u8"Vendran els veïns."), U8(u8"Vendrán los vecinos.")},
      {U8(u8"Vendrà un amic."), U8(u8"Vendrá un amigo.")},
      // tot before the determiner, the article of the islands or not
      {"Ahir vengueren tots es cosins.", "Ayer vinieron todos los primos."},
      {U8(u8"Vengueren tots els veïns."), "Vinieron todos los vecinos."},
      {U8(u8"Vendrà tota la família."), U8(u8"Vendrá toda la familia.")},
      // an object after the form, or its pronoun before it: vendre
      {U8(u8"Vendrà el cotxe."), U8(u8"Venderá el coche.")},
      {"Vengueren tota la fruita.", "Vendieron toda la fruta."},
      {"Vendran tots els mobles.", U8(u8"Venderán todos los muebles.")},
      {U8(u8"Vendrà les taronges al mercat."), U8(u8"Venderá las naranjas en el mercado.")},
      {U8(u8"Vendràs la casa?"), U8(u8"¿Venderás la casa?")},
      {U8(u8"Vendria la casa si pogués."), U8(u8"Vendería la casa si pudiera.")},
      {U8(u8"El venedor vendrà fruita."), U8(u8"El vendedor venderá fruta.")},
      {U8(u8"Els vendrem demà."), U8(u8"Los venderemos mañana.")},
      // the passive with es sells, but before de or a and an infinitive
      {U8(u8"Els pisos es vendran molt cars."), U8(u8"Los pisos se venderán muy caros.")},
      {U8(u8"Les entrades es vendran a partir de dimarts."), U8(u8"Las entradas se venderán a partir del martes.")},
      {U8(u8"Es vendran a veure'ns."), U8(u8"Se vendrán a vernos.")},
  });
}

// adonar-se, to realise, is darse cuenta, its que taking de.
TEST(CatalanReadingsTest, RealisingIsDarseCuenta) {
  ExpectCatalanTranslations({
      {"M'he adonat que no tenia les claus.", U8(u8"Me he dado cuenta de que no tenía las llaves.")},
      {"No me n'havia adonat.", U8(u8"No me había dado cuenta.")},
      {"Es va adonar de l'error.", U8(u8"Se dio cuenta del error.")},
      {"No es va adonar que plovia.", U8(u8"No se dio cuenta de que llovía.")},
      {"Cal adonar-se que plou.", U8(u8"Hay que darse cuenta de que llueve.")},  // the pronoun on dar
      {"Ens adonem que no funciona.", U8(u8"Nos damos cuenta de que no funciona.")},
      // a form of dar that spells another verb's too (di: decir's imperative)
      {"Em vaig adonar que plovia.", U8(u8"Me di cuenta de que llovía.")},
      {"Et vas adonar que era tard?", U8(u8"¿Te diste cuenta de que era tarde?")},
  });
}

// en before haver and the participle of a verb whose complement takes de
// is that complement, written out after the participle; en that counts, a
// de after the participle and a reflexive of haver's person keep Spanish
// without it, as does the object of the verb, which en is of.
TEST(CatalanReadingsTest, EnOfACompoundTenseIsDeEllo) {
  ExpectCatalanTranslations({
      {"Li n'he parlat.", "Le he hablado de ello."},
      {"N'he parlat amb ella.", "He hablado de ello con ella."},
      {"Ens n'ha parlat.", "Nos ha hablado de ello."},
      {"N'he parlat del viatge.", "He hablado del viaje."},
      {"N'he comprat dos.", "He comprado dos."},
      {"Se n'ha parlat molt.", "Se ha hablado mucho."},
      // so after the infinitive of such a verb that sentit hears
      {"Ells n'havien sentit parlar.", U8(u8"Ellos habían oído hablar de ello.")},
      {"No n'has sentit parlar mai?", U8(u8"¿No has oído hablar de ello nunca?")},
      // so before a simple tense after li'n
      {U8(u8"Li'n parlaré demà."), U8(u8"Le hablaré de ello mañana.")},
      {U8(u8"Li'n parlaré del viatge."), U8(u8"Le hablaré del viaje.")},
      {U8(u8"Li'n donaré dos."), U8(u8"Le daré dos.")},
      // and after the periphrastic past, whose infinitive is the verb
      {"En va parlar ahir.", U8(u8"Habló de ello ayer.")},
      {"No en vam parlar mai.", "No hablamos de ello nunca."},
      // no en parlem més closes the matter: an exhortation, más before de ello
      {U8(u8"No en parlem més."), U8(u8"No hablemos más de ello.")},
      {U8(u8"No en parlis més, si us plau."), U8(u8"No hables más de ello, por favor.")},
      {"En va comprar dos.", U8(u8"Compró dos.")},
      // the place a verb of coming or going away comes from is left unsaid
      {U8(u8"Ningú no en va sortir content."), U8(u8"Nadie salió contento.")},
      {"En surto ara.", "Salgo ahora."},
      {"En vinc ara mateix.", "Vengo ahora mismo."},
      // and so is the place a thing is taken out of: its article stays
      {U8(u8"Quan en traieu el pastís, deixeu-lo refredar."), U8(u8"Cuando saquéis el pastel, dejadlo enfriar.")},
      {"En va sortir el gat.", U8(u8"Salió el gato.")},
      // a noun phrase after the verb that is its object, of a thing, is what
      // en is of: the possessive, also in the periphrastic past, or the
      // article in a compound tense
      {"La consellera en va defensar les xifres.", U8(u8"La consejera defendió sus cifras.")},
      {"Ella en va oblidar el nom.", U8(u8"Ella olvidó su nombre.")},
      {U8(u8"Ell en va conèixer el nom."), U8(u8"Él conoció su nombre.")},
      {"N'hem defensat les xifres.", "Hemos defendido las cifras."},
  });
}

// Right after the conjunction si a form that spells a verb and a noun is
// the verb of the condition; an adverb stays the adverb, and si after an
// article is the noun.
TEST(CatalanReadingsTest, TheVerbOfAConditionAfterSi) {
  ExpectCatalanTranslations({
      {U8(u8"Si veus el teu germà, parla-hi."), U8(u8"Si ves a tu hermano, háblale.")},
      {U8(u8"No sé si veus la diferència."), U8(u8"No sé si ves la diferencia.")},
      {"Si encara falla, torna-ho a provar.", U8(u8"Si todavía falla, vuélvelo a probar.")},
      {U8(u8"El si de la família."), "El si de la familia."},
      // a condition inside a que-clause keeps the indicative (the Valencian
      // trobe is the first person, not the subjunctive of que)
      {U8(u8"Et dic que si no em trobe bé no vinc."), U8(u8"Te digo que si no me encuentro bien no vengo.")},
      {U8(u8"Cal que la plantilla acabe bé."), U8(u8"Es necesario que la plantilla acabe bien.")},
  });
}

// A turn of dialogue keeps its dash against its first word when that word
// is written as two (—D'acord: —De acuerdo).
TEST(CatalanReadingsTest, ADialogueDashStaysAgainstItsWord) {
  ExpectCatalanTranslations({
      {U8(u8"—D'acord."), U8(u8"—De acuerdo.")},
      {U8(u8"—L'home ve."), U8(u8"—El hombre viene.")},
      {U8(u8"—Pel fitxer."), U8(u8"—Por el fichero.")},
      {U8(u8"Ell — l'home — ve."), U8(u8"Él — el hombre — viene.")},
      // a question that opens the turn takes its mark after the dash, and
      // its interrogative after a preposition takes the accent
      {U8(u8"—Des de quan vius aquí?"), U8(u8"—¿Desde cuándo vives aquí?")},
      {U8(u8"—D'on ets?"), U8(u8"—¿De dónde eres?")},
      {U8(u8"—Res especial, per què?"), U8(u8"—Nada especial, ¿por qué?")},
      {U8(u8"—Quan vens?"), U8(u8"—¿Cuándo vienes?")},
  });
}

// des de fa, of a time up to now, is desde hace, not desde and the note fa;
// aposta and a posta after fer are a propósito, elsewhere aposta the bet;
// davant de and sota de are delante de and debajo de, de davant with no de
// after it de delante, davant and sota before a noun phrase ante and bajo; esmorzar is desayunar; la llar de foc
// is la chimenea; en acabant before a comma is después.
TEST(CatalanReadingsTest, PhrasesOfTimePlaceAndPurpose) {
  ExpectCatalanTranslations({
      {"Davant de casa hi ha un arbre.", U8(u8"Delante de casa hay un árbol.")},
      {"Davant dels nens.", U8(u8"Delante de los niños.")},
      {"Va passar pel davant.", U8(u8"Pasó por delante.")},
      {"T'espero al bar de davant.", U8(u8"Te espero en el bar de delante.")},
      {"Surt de davant de la porta.", "Sale de delante de la puerta."},
      {"Es va aturar davant la porta.", U8(u8"Se paró ante la puerta.")},
      {"Sota del llit.", "Debajo de la cama."},
      // darrere and damunt before a noun phrase take the de Spanish writes
      {"Es va amagar darrere el cotxe.", U8(u8"Se escondió detrás del coche.")},
      {"Darrere aquesta porta hi ha la cuina.", U8(u8"Detrás de esta puerta está la cocina.")},
      {"Ho va posar damunt l'armari.", "Lo puso encima del armario."},
      {"Esmorzo cada dia a les set.", U8(u8"Desayuno cada día a las siete.")},
      {U8(u8"Ens escalfàvem al costat de la llar de foc."), U8(u8"Nos calentábamos junto a la chimenea.")},
      {"La llar familiar.", "El hogar familiar."},
      {U8(u8"Viuen aquí des de fa anys."), U8(u8"Viven aquí desde hace años.")},
      {"Des de fa dos dies no menja.", U8(u8"Desde hace dos días no come.")},
      {"Des de l'any passat.", U8(u8"Desde el año pasado.")},
      {U8(u8"En acabant, afegiu la sal."), U8(u8"Después, añadid la sal.")},
      {"I en acabant, se'n va anar.", U8(u8"Y después, se fue.")},
      {"En acabant de dinar, ens n'anirem.", U8(u8"Después de comer, nos iremos.")},
      // fer anys of a person who is no third singular is the birthday; the
      // fa anys of a time ago stays
      {U8(u8"Demà faig anys."), U8(u8"Mañana cumplo años.")},
      {"Quan fas anys?", U8(u8"¿Cuándo cumples años?")},
      {"Els bessons fan anys dijous.", U8(u8"Los gemelos cumplen años el jueves.")},
      {"Fa anys que no el veig.", U8(u8"Hace años que no lo veo.")},
      // the third singular after a person named or a pronoun that opens
      // the sentence as its subject
      {"Avui en Joan fa anys.", U8(u8"Hoy Joan cumple años.")},
      {U8(u8"La Maria fa anys demà."), U8(u8"María cumple años mañana.")},
      {"Ella fa anys avui.", U8(u8"Ella cumple años hoy.")},
      {U8(u8"En Pere farà 40 anys."), U8(u8"Pere cumplirá 40 años.")},
      {"Ho va dir en Joan fa anys.", U8(u8"Lo dijo Joan hace años.")},
      {"Va morir fa anys.", U8(u8"Murió hace años.")},
      {"Ja fa anys.", U8(u8"Ya hace años.")},
      // al segle of when something was; a capital I after a numbered noun or
      // a name is the Roman one, and the conjunction elsewhere
      {U8(u8"Va néixer al segle XV."), U8(u8"Nació en el siglo XV.")},
      // als anys of a decade
      {"Vivia a Girona als anys seixanta.", U8(u8"Vivía en Girona en los años sesenta.")},
      {"Hem anat de vacances a un poble xicotet.", U8(u8"Hemos ido de vacaciones a un pueblo pequeño.")},
      {U8(u8"Vam anar de viatge a París."), U8(u8"Fuimos de viaje a París.")},
      {U8(u8"La ciutat va ser fundada al segle I aC."), "La ciudad fue fundada en el siglo I aC."},
      {"Carles I va regnar.", U8(u8"Carles I reinó.")},
      {U8(u8"El capítol I i el II."), U8(u8"El capítulo I y el II.")},
      {U8(u8"I després va marxar."), U8(u8"Y después se fue.")},
      {"Ho ha fet aposta.", U8(u8"Lo ha hecho a propósito.")},
      {"Ho has fet a posta?", U8(u8"¿Lo has hecho a propósito?")},
      {"Ho fa aposta.", U8(u8"Lo hace a propósito.")},
      {"Fa aposta.", U8(u8"Hace a propósito.")},  // fa with its capital
      {"Van fer una aposta.", "Hicieron una apuesta."},
      // after a verb of going and an adjective, or a participle that a
      // Spanish verb form spells, a still says where to
      {"Vam anar plegades al mercat.", "Fuimos juntas al mercado."},
      {"Van arribar cansats a casa.", "Llegaron cansados a casa."},
      {"Treballen plegades a la botiga.", "Trabajan juntas en la tienda."},
  });
}

// A town whose name is a common word keeps its name where its capital
// stands inside the sentence; the word in small letters is translated.
TEST(CatalanReadingsTest, ATownNamedByACommonWordKeepsItsName) {
  ExpectCatalanTranslations({
      {"Viu al Prat.", "Vive en el Prat."},
      {"Anirem al Prat de Llobregat.", "Iremos al Prat de Llobregat."},
      {"Un prat verd.", "Un prado verde."},
      {"Visc a la Seu d'Urgell.", "Vivo en la Seu d'Urgell."},
  });
}

// The personal article en goes after a verb of saying or coming whose
// subject it brings and after a verb of being, and the name after it stays
// as written, though it spells a word (Pau, peace); elsewhere after a verb
// en is the preposition.
TEST(CatalanReadingsTest, ThePersonalArticleAfterAVerbAndTheNameAfterIt) {
  ExpectCatalanTranslations({
      {"Ha vingut en Joan.", "Ha venido Joan."},
      {U8(u8"—No —va respondre en Pau."), U8(u8"—No —respondió Pau.")},
      {"La Maria i en Pau.", U8(u8"María y Pau.")},
      {"Treballa en Google.", "Trabaja en Google."},
      // so after an adverb of time that opens the clause, before a first name
      {"Ahir en Pere em va escriure.", U8(u8"Ayer Pere me escribió.")},
      {U8(u8"Després en Joan va marxar."), U8(u8"Después Joan se fue.")},
      {"Ahir en Google van anunciar un canvi.", "Ayer en Google anunciaron un cambio."},
      {"Penso en Joan.", "Pienso en Joan."},
      // after the words that leave out or take in a person
      {"Tots hi van anar, excepte en Pau.", "Todos fueron, excepto Pau."},
      {"Tots menys en Pau.", "Todos menos Pau."},
      {"Fins i tot en Pau hi era.", U8(u8"Incluso Pau estaba.")},
      // after an object pronoun and its verb the name is the subject
      {"Ens persegueix en Marc.", "Nos persigue Marc."},
      {"Em va trobar en Pere.", U8(u8"Me encontró Pere.")},
      {"T'ha vist en Pau.", "Te ha visto Pau."},
      {"Em truca en Pau.", "Me llama Pau."},
      // after trucar, whose person takes a, the name is the subject
      {"Ha trucat en Pere.", "Ha llamado Pere."},
      {"Dilluns va trucar en Joan.", U8(u8"El lunes llamó Joan.")},
      {"Em vaig trobar en Pere.", U8(u8"Me encontré a Pere.")},  // the reflexive of its own person
      {"Conec en Joan.", "Conozco a Joan."},
      {"He vist en Pau.", "He visto a Pau."},
      {"Em fixo en Pau.", "Me fijo en Pau."},
      // after ser and estar, before a first name
      {U8(u8"On és en Pere?"), U8(u8"¿Dónde está Pere?")},
      {U8(u8"Qui és en Joan?"), U8(u8"¿Quién es Joan?")},
      {U8(u8"És en Pau qui ho diu."), "Es Pau quien lo dice."},
      {U8(u8"Està en Google."), U8(u8"Está en Google.")},
  });
}

// A word with a capital after a verb that names a person, or after a
// name, is a name: the dictionary's name where it files one (Pau, Serra),
// the Spanish spelling where the word's Spanish spells the name too
// (Maria); a word in small letters there is the common word.
TEST(CatalanReadingsTest, TheNameAfterAVerbOfNamingOrAFirstName) {
  ExpectCatalanTranslations({
      {"Es diu Pau.", "Se llama Pau."},
      {"Em dic Pau.", "Me llamo Pau."},
      {"Es deia Lluna.", "Se llamaba Lluna."},
      {"Es diu Maria.", U8(u8"Se llama María.")},
      {"Es diu Jordi Serra.", "Se llama Jordi Serra."},
      {U8(u8"Jordi Font treballa aquí."), U8(u8"Jordi Font trabaja aquí.")},
      {"Ahir vaig parlar amb Joan Puig.", U8(u8"Ayer hablé con Joan Puig.")},
      {"Vull la pau.", "Quiero la paz."},
      {"El Mar Mediterrani.", U8(u8"El Mar Mediterráneo.")},
      // a doubtful word with a capital inside a sentence is the name the
      // dictionary files under it; opening the sentence, the rule decides
      {"Vaig visitar Porto.", U8(u8"Visité Oporto.")},
      {"Porto el llibre.", "Llevo el libro."},
      {"Porto dues hores esperant.", "Llevo dos horas esperando."},
      {"Sempre porto paraigua.", "Siempre llevo paraguas."},
      {"Un porto, si us plau.", "Un oporto, por favor."},
      // Mossos with its capital inside a sentence is the police force
      {U8(u8"Els Mossos se'n van fer càrrec."), "Los Mossos se hicieron cargo."},
      {"Segons els Mossos, el detingut no era al pis.", U8(u8"Según los Mossos, el detenido no estaba en el piso.")},
      {"Els mossos del restaurant.", "Los mozos del restaurante."},
      // after the article, a team or a place the dictionary names so, also
      // at the head of the sentence; the language keeps its small letter
      {U8(u8"El Barça va guanyar contra l'Espanyol."), U8(u8"El Barça ganó contra el Espanyol.")},
      {"L'Espanyol va empatar.", U8(u8"El Espanyol empató.")},
      {"Aprenc l'espanyol.", U8(u8"Aprendo el español.")},
      // a club's name after el keeps it, whatever the gender of its small
      // letters; the city takes none
      {U8(u8"Van jugar contra el València."), "Jugaron contra el Valencia."},
      {U8(u8"El València va guanyar."), U8(u8"El Valencia ganó.")},
      {"El Girona i el Sevilla.", "El Girona y el Sevilla."},
      {U8(u8"La ciutat de València."), "La ciudad de Valencia."},
      {"La Barcelona dels anys vint.", U8(u8"La Barcelona de los años veinte.")},
  });
}

// a + a season or a month is en and its name, without the article.
TEST(CatalanReadingsTest, TheSeasonsTakeEn) {
  ExpectCatalanTranslations({
      {"Hi anirem a la primavera.", "Iremos en primavera."},
      {"Tornarem a l'agost.", "Volveremos en agosto."},
      {U8(u8"A l'octubre comença el curs."), "En octubre empieza el curso."},
      {"L'agost passat.", "El agosto pasado."},
      // ... and so does a month with its year that dates its sentence
      {"El gener de 2020 va nevar.", U8(u8"En enero de 2020 nevó.")},
      {"El febrer de 2020 hi havia molta neu.", U8(u8"En febrero de 2020 había mucha nieve.")},
      {"El juny de 2021 hi va haver una tempesta.", "En junio de 2021 hubo una tormenta."},
      {U8(u8"Ahir va ploure. El març de 2019, vam anar a Roma."), U8(u8"Ayer llovió. En marzo de 2019, fuimos a Roma.")},
      {"A l'estiu fa calor.", "En verano hace calor."},
      {"A la tardor plou.", U8(u8"En otoño llueve.")},
      {"A l'hivern neva.", "En invierno nieva."},
      {"La primavera.", "La primavera."},
  });
}

// The places of a house, a town and a journey where something is take en
// after a verb of being or doing, as the places of programs' messages do;
// after a verb of going they keep a.  A parc is a park, not the adjective
// of few words; una mica is un poco.  Bon dia a tothom greets in the plural,
// and so does Hola a tothom: a todos, no place.
TEST(CatalanReadingsTest, PlacesOfDailyLifeAndALittle) {
  ExpectCatalanTranslations({
      {U8(u8"Sóc a la feina."), "Estoy en el trabajo."},
      {"Vaig a la feina.", "Voy al trabajo."},
      {U8(u8"Deixeu les bosses al replà."), "Dejad las bolsas en el rellano."},
      {U8(u8"Vaig pujar al replà."), U8(u8"Subí al rellano.")},
      {"Ens veiem a la pista de tennis.", "Nos vemos en la pista de tenis."},
      {"Anem a la pista.", "Vamos a la pista."},
      {U8(u8"S'ha deixat la bicicleta al portal."), U8(u8"Se ha dejado la bicicleta en el portal.")},
      {"Ho trobareu al portal web.", U8(u8"Lo encontraréis en el portal web.")},
      {"Accediu al portal.", "Acceded al portal."},
      {"Ho va dir a la roda de premsa.", "Lo dijo en la rueda de prensa."},
      {"Va anar a la roda de premsa.", "Fue a la rueda de prensa."},
      // where one changes vehicle, but the vehicle changed to
      {U8(u8"Heu de canviar de tren a l'estació."), U8(u8"Debéis cambiar de tren en la estación.")},
      {U8(u8"Heu de canviar d'autobús a la plaça."), U8(u8"Debéis cambiar de autobús en la plaza.")},
      {U8(u8"Vam canviar de tren a l'autobús."), U8(u8"Cambiamos de tren al autobús.")},
      {U8(u8"Canvieu de l'anglès al català."), U8(u8"Cambiad del inglés al catalán.")},
      {"Estic a classe.", "Estoy en clase."},
      {"Llegim a la classe.", "Leemos en la clase."},
      {"Vaig a classe.", "Voy a clase."},
      {"Pertanyen a la classe mitjana.", "Pertenecen a la clase media."},
      {U8(u8"És al cotxe."), U8(u8"Está en el coche.")},
      {"Puja al cotxe.", "Sube al coche."},
      {"Vaig penjar l'abric al rebedor.", U8(u8"Colgué el abrigo en el recibidor.")},
      {"Vaig anar al rebedor.", "Fui al recibidor."},
      {"El gat dorm al graner.", "El gato duerme en el granero."},
      {"Vaig pujar al graner.", U8(u8"Subí al granero.")},
      {"Els nens juguen al pati.", U8(u8"Los niños juegan en el patio.")},
      {U8(u8"El llibre és al calaix."), U8(u8"El libro está en el cajón.")},
      {U8(u8"Està al menjador."), U8(u8"Está en el comedor.")},
      {"Va al menjador.", "Va al comedor."},
      {"Quedem a la porta.", "Quedamos en la puerta."},
      {"Vaig a la porta.", "Voy a la puerta."},
      {U8(u8"Està al got."), U8(u8"Está en el vaso.")},
      {"Hi ha boira al litoral.", "Hay niebla en el litoral."},
      {"Vam decidir quedar-nos a dormir al refugi.", "Decidimos quedarnos a dormir en el refugio."},
      {"Vam sopar a l'alberg.", "Cenamos en el albergue."},
      {U8(u8"Dormirem al càmping."), "Dormiremos en el camping."},
      {"Vam sopar a la cabana.", U8(u8"Cenamos en la cabaña.")},
      {U8(u8"L'assemblea se celebrarà al local de la societat."),
       U8(u8"La asamblea se celebrará en el local de la sociedad.")},
      {U8(u8"Anirem al local."), "Iremos al local."},
      {"Hi havia neu als cims.", U8(u8"Había nieve en las cumbres.")},
      {"Podeu pagar a la secretaria.", U8(u8"Podéis pagar en la secretaría.")},
      {"Vull participar a la cursa.", "Quiero participar en la carrera."},
      {"Han participat a molts concursos.", "Han participado en muchos concursos."},
      {"Ha caigut a la trampa.", U8(u8"Ha caído en la trampa.")},  // what one falls into
      {"Li he deixat un missatge al contestador.", "Le he dejado un mensaje en el contestador."},
      {U8(u8"Té una ferida a la pota."), "Tiene una herida en la pata."},
      // a and a quantity of a distance says how far, after a verb of being
      // somewhere too
      {U8(u8"Viu a dos quilòmetres."), U8(u8"Vive a dos kilómetros.")},
      {U8(u8"Viu a deu minuts de l'estació."), U8(u8"Vive a diez minutos de la estación.")},
      {U8(u8"Treballa a dos carrers d'aquí."), U8(u8"Trabaja a dos calles de aquí.")},
      {"Hi havia trossos de vidre per terra.", U8(u8"Había trozos de vidrio por el suelo.")},
      // what a thing is tied to
      {"El gos estava lligat a l'arbre.", U8(u8"El perro estaba atado al árbol.")},
      {"La barca lligada al moll.", "La barca atada al muelle."},
      {U8(u8"Té un tatuatge al braç."), U8(u8"Tiene un tatuaje en el brazo.")},
      {"Tinc una taca al pit.", "Tengo una mancha en el pecho."},
      {U8(u8"Té una piga a la galta."), "Tiene una peca en la mejilla."},
      {"El sinistre va tenir lloc a l'habitatge.", "El siniestro tuvo lugar en la vivienda."},
      // a right keeps a before its place (dret a l'habitatge)
      {"Tenim dret a la casa.", "Tenemos derecho a la casa."},
      {"Es va fer mal al genoll.", U8(u8"Se hizo daño en la rodilla.")},
      {"Es va fer mal a la cama.", U8(u8"Se hizo daño en la pierna.")},
      // ... but no pronoun before it: the one harmed
      {"Ha fet mal als arbres.", U8(u8"Ha hecho daño a los árboles.")},
      {"La pedregada ha fet mal als arbres.", U8(u8"La granizada ha hecho daño a los árboles.")},
      {"Li va donar un cop al colze.", "Le dio un golpe en el codo."},
      {U8(u8"Som a l'auditori."), "Estamos en el auditorio."},
      {"La gent espera a l'andana.", U8(u8"La gente espera en el andén.")},
      {"Vaig a l'andana.", U8(u8"Voy al andén.")},
      // salen of surten is salir's, which goes somewhere, not salar's
      {"Surten al carrer.", "Salen a la calle."},
      {U8(u8"A la nit surten al jardí."), U8(u8"Por la noche salen al jardín.")},
      {U8(u8"Anirem a l'auditori."), "Iremos al auditorio."},
      {"Treballa a l'estranger.", "Trabaja en el extranjero."},
      {"Ho he llegit al diari.", U8(u8"Lo he leído en el diario.")},
      {"Viuen al centre.", "Viven en el centro."},
      {"Anem al parc.", "Vamos al parque."},
      {"Un parc natural.", "Un parque natural."},
      {"Afegiu-hi una mica de sal.", U8(u8"Añadid un poco de sal.")},
      {"Estic una mica cansat.", "Estoy un poco cansado."},
      {"Bon dia a tothom.", U8(u8"Buenos días a todos.")},
      {"Bona tarda a tothom.", "Buenas tardes a todos."},
      {"Que tinguis un bon dia.", U8(u8"Que tengas un buen día.")},
      {"Hola a tothom.", "Hola a todos."},
      {U8(u8"Gràcies a tothom!"), U8(u8"¡Gracias a todos!")},
  });
}

// An outing told: xop after a verb is soaked, not the poplar; de bon matí
// is muy temprano; thanks given beforehand are por adelantado, and from now
// on is de ahora en adelante.
TEST(CatalanReadingsTest, AnOutingToldAndThanksBeforehand) {
  ExpectCatalanTranslations({
      {"Vam arribar xops al cotxe.", "Llegamos empapados al coche."},
      {"Estava xopa.", "Estaba empapada."},
      {U8(u8"Les bases de la convocatòria."), "Las bases de la convocatoria."},  // base's plural, not basa's
      {"Un xop molt alt.", "Un chopo muy alto."},
      {U8(u8"Vam sortir de bon matí."), "Salimos muy temprano."},
      {U8(u8"Moltes gràcies per endavant."), "Muchas gracias por adelantado."},
      {U8(u8"Gràcies per venir."), "Gracias por venir."},
      {U8(u8"D'ara endavant, ho farem així."), U8(u8"De ahora en adelante, lo haremos así.")},
      {U8(u8"D'avui endavant no hi aniré."), U8(u8"De hoy en adelante no iré.")},
  });
}

// The words of a recipe: calent after a verb is hot, not the gerund of
// caldre; a raig of a liquid poured is a chorro, of light a rayo.
TEST(CatalanReadingsTest, TheWordsOfARecipe) {
  ExpectCatalanTranslations({
      {"Serviu-ho calent.", "Servidlo caliente."},
      {"Un plat calent.", "Un plato caliente."},
      {"Un raig d'oli d'oliva.", "Un chorro de aceite de oliva."},
      {"Un raig de llum.", "Un rayo de luz."},
  });
}

// A school notice: the meals after an article or a verb of carrying are
// nouns, not their verbs; fem is the verb, not the manure it spells; an
// outing to a place keeps its a; and the article elided before a noun with
// a capital takes the capital of its own letter.
TEST(CatalanReadingsTest, ASchoolNoticeOfMealsAndAnOuting) {
  ExpectCatalanTranslations({
      {"Porteu l'esmorzar.", "Llevad el desayuno."},
      {U8(u8"Després del sopar."), U8(u8"Después de la cena.")},
      {"Vam fer un bon dinar.", "Hicimos una buena comida."},
      {"Un bon esmorzar.", "Un buen desayuno."},
      // with its article after a periphrastic past and a conjunction: no
      // second past of the auxiliary
      {U8(u8"Va ser amable, però l'esmorzar era car."), "Fue amable, pero el desayuno era caro."},
      {U8(u8"Hi haurà esmorzar per a tothom."), U8(u8"Habrá desayuno para todo el mundo.")},  // what there is
      {U8(u8"La meva mare sempre fa massa menjar."), U8(u8"Mi madre siempre hace demasiada comida.")},  // how much
      {"Tenim poc menjar.", "Tenemos poca comida."},
      {U8(u8"Hi haurà sopar."), U8(u8"Habrá cena.")},
      // what is carried, and the members of its list after it
      {"Cal que els xiquets porten esmorzar, dinar i aigua.",
       U8(u8"Es necesario que los niños lleven desayuno, comida y agua.")},
      {"Hem de portar dinar?", U8(u8"¿Tenemos que llevar comida?")},
      {U8(u8"Vull esmorzar i dinar aquí."), U8(u8"Quiero desayunar y comer aquí.")},
      // al after a verb of going: where to, the meal; elsewhere al and the
      // infinitive say when
      {U8(u8"No podria venir al sopar."), U8(u8"No podría venir a la cena.")},
      {U8(u8"Vindràs al sopar?"), U8(u8"¿Vendrás a la cena?")},
      {"Vaig anar al sopar.", "Fui a la cena."},
      {"Al sopar vam parlar molt.", "Al cenar hablamos mucho."},
      {"Vull esmorzar.", "Quiero desayunar."},
      {"Error en parlar amb el servidor.", "Error al hablar con el servidor."},
      // but en after a verb whose complement takes it
      {"Insisteix en venir.", "Insiste en venir."},
      {"Consisteix en pintar les parets.", "Consiste en pintar las paredes."},
      {"Nosaltres fem pa.", "Nosotros hacemos pan."},
      {"Sempre dic que no.", "Siempre digo que no."},  // dic after an adverb: dir, not the dike
      {U8(u8"Solc llevar-me aviat."), "Suelo levantarme pronto."},  // solc before an infinitive: soler
      // duc before its object: dur, not the duke
      {U8(u8"Duc el xiquet a l'escola."), U8(u8"Llevo al niño a la escuela.")},
      {U8(u8"Cada dia duc el xiquet a l'escola."), U8(u8"Cada día llevo al niño a la escuela.")},
      {"El duc va arribar.", U8(u8"El duque llegó.")},
      // mamà and papà calling the one spoken to: the noun, not mamar's and
      // papar's simple past
      {U8(u8"Mamà, puc anar a jugar al carrer?"), U8(u8"Mamá, ¿puedo ir a jugar a la calle?")},
      {U8(u8"Papà, on vas?"), U8(u8"Papá, ¿dónde vas?")},
      // a weekday opening its sentence before its verb takes the article
      {"Dilluns teletreballo.", "El lunes teletrabajo."},
      {"Dissabte ens veiem.", U8(u8"El sábado nos vemos.")},
      // ... also before its subject or the article read as the weak pronoun
      {U8(u8"Diumenge el temps millorarà."), U8(u8"El domingo el tiempo mejorará.")},
      {U8(u8"Dilluns la Maria vindrà."), U8(u8"El lunes María vendrá.")},
      // ... a subject with its adjective, its complement of de or a "no"
      // before the verb
      {U8(u8"Dijous el mercat municipal obrirà tard."), U8(u8"El jueves el mercado municipal abrirá tarde.")},
      {U8(u8"Diumenge els veïns del barri faran festa."), U8(u8"El domingo los vecinos del barrio harán fiesta.")},
      {U8(u8"Diumenge l'equip jugarà a casa."), U8(u8"El domingo el equipo jugará en casa.")},
      {U8(u8"Diumenge el veuré."), U8(u8"El domingo lo veré.")},
      {U8(u8"Dilluns la reunió de pares."), U8(u8"Lunes la reunión de padres.")},  // no verb: bare
      // after an imperative or an infinitive with its weak pronouns the day
      // is dated
      {"Truca'm dilluns.", U8(u8"Llámame el lunes.")},
      {"Podeu trucar-nos dijous.", U8(u8"Podéis llamarnos el jueves.")},
      {"Dilluns, dimarts i dimecres.", U8(u8"Lunes, martes y miércoles.")},
      // a day opening the line after a sentence dates nothing of it: no
      // article at the end of the line before
      {"Anem-hi.\nDiumenge, si fa bo, sortim.", "Vamos.\nEl domingo, si hace bueno, salimos."},
      // a phrase of time after the comma is dated by the day; a figure
      // dates a heading, bare
      {U8(u8"Dilluns, després de dinar, vam sortir."), U8(u8"El lunes, después de comer, salimos.")},
      {U8(u8"—Dilluns, després de pujar unes caixes."), U8(u8"—El lunes, después de subir unas cajas.")},
      {U8(u8"Dissabte, quan vam arribar, plovia."), U8(u8"El sábado, cuando llegamos, llovía.")},
      {"Dilluns, 3 de gener.", "Lunes, 3 de enero."},
      // per and a weekday that ends the clause: the day a thing is due by
      {"Ho necessito per dimarts.", "Lo necesito para el martes."},
      {U8(u8"Ho necessito per dimarts, si pot ser."), U8(u8"Lo necesito para el martes, si puede ser.")},
      {"Per dilluns ho tindrem.", "Para el lunes lo tendremos."},
      {"Han convocat una vaga per dilluns vinent.", U8(u8"Han convocado una huelga para el próximo lunes.")},
      {"Ho necessito per dimarts que ve.", U8(u8"Lo necesito para el próximo martes.")},  // the next one
      {U8(u8"Han fixat la reunió per dijous vinent i no hi podré anar."),
       U8(u8"Han fijado la reunión para el próximo jueves y no podré ir.")},  // its clause goes on
      {"Me'n vaig a gitar.", "Me voy a acostar."},
      {"Fem una festa.", "Hacemos una fiesta."},
      {U8(u8"Farem una sortida al museu."), "Haremos una salida al museo."},
      {"Treballa al museu.", "Trabaja en el museo."},
      {U8(u8"L'Ajuntament informa."), "El Ayuntamiento informa."},
      {U8(u8"Ara l'Ajuntament informa."), "Ahora el Ayuntamiento informa."},
  });
}

// fa and fan after a finite verb are fer, not the note they spell: the
// clause of the verb before ends there unmarked (a saying: qui matina fa
// farina; a time ago after the verb it dates); the note after its article.
TEST(CatalanReadingsTest, FerAfterAFiniteVerbIsNoNote) {
  ExpectCatalanTranslations({
      {"Qui treballa fa diners.", "Quien trabaja hace dinero."},
      {U8(u8"Treballa fa dies."), U8(u8"Trabaja hace días.")},
      // fem, the manure, is the object of the verb before a place; before de it is fer
      {"No llenceu papers ni deixeu fem al carrer.", U8(u8"No tiréis papeles ni dejéis estiércol en la calle.")},
      {"Si voleu fem de mestres.", U8(u8"Si queréis hacemos de maestros.")},
      // fa before a stretch of time counts back from now after a plural
      // subject too
      {U8(u8"Els veïns fa anys que ho reclamaven."), U8(u8"Los vecinos hace años que lo reclamaban.")},
      {"Els nens fa una estona que juguen.", U8(u8"Los niños hace un rato que juegan.")},
      {"Ell fa farina.", U8(u8"Él hace harina.")},
      {"Toca un fa.", "Toca un fa."},
      // right after a copula or hay a form that spells a noun is the noun
      {U8(u8"Sóc fan dels Beatles."), "Soy fan de los Beatles."},
      {"Ets fan?", U8(u8"¿Eres fan?")},
      {"Els nens fan soroll.", U8(u8"Los niños hacen ruido.")},
      // after a count above one, whose noun would be fans, fan is the verb
      {"Dos i dos fan quatre.", "Dos y dos hacen cuatro."},
      {"Els dos fan soroll.", U8(u8"Los dos hacen ruido.")},
      {"Hi ha sopa i peix.", "Hay sopa y pescado."},
      {U8(u8"Tot això és mentida."), "Todo esto es mentira."},  // mentir makes no passive
      {"Ha sopat aviat.", "Ha cenado pronto."},
      // obro is obrir's before obrar's
      {"Cada vegada que l'obro, es tanca.", "Cada vez que lo abro, se cierra."},
      // after sovint, which Spanish spells as a preposition and an
      // adjective, no noun the adjective qualifies: the verb
      {"L'aigua sovint ve bruta.", "El agua a menudo viene sucia."},
      {"Ell sovint fa els deures.", U8(u8"Él a menudo hace los deberes.")},
  });
}

// A feeling that fer gives one is given in Spanish, a quantity between or
// not; a doubtful form of a verb with a rule of its own goes through that
// rule (sou en: estáis en, of ser's rule), as the same forms not doubtful do.
TEST(CatalanReadingsTest, AFeelingThatFerGivesIsGiven) {
  ExpectCatalanTranslations({
      {"Em fa pena.", "Me da pena."},
      {"Em fa molta por.", "Me da mucho miedo."},
      {"Em fa una mica de vergonya.", U8(u8"Me da un poco de vergüenza.")},
      {U8(u8"Això fa llàstima."), U8(u8"Esto da lástima.")},
      {"Fa un crit.", "Da un grito."},
      {"La pena que fa.", "La pena que hace."},
      {"Actualment no sou en cap branca.", U8(u8"Actualmente no estáis en ninguna rama.")},
  });
}

// After a verb form a weekday dates what the verb tells, whatever follows
// it; ser after hoy, mañana or ayer names the day, which goes bare, but a
// thing's day is dated.
TEST(CatalanReadingsTest, AWeekdayAfterItsVerbTakesTheArticle) {
  ExpectCatalanTranslations({
      {U8(u8"Vindrà dissabte amb els nens."), U8(u8"Vendrá el sábado con los niños.")},
      {"Va venir divendres a dinar.", "Vino el viernes a comer."},
      {"Ens veurem dijous i parlarem.", "Nos veremos el jueves y hablaremos."},
      {U8(u8"Avui és dilluns."), "Hoy es lunes."},
      {U8(u8"Demà és dissabte."), U8(u8"Mañana es sábado.")},
      {U8(u8"Avui ja és divendres."), "Hoy ya es viernes."},
      {U8(u8"La festa és dissabte."), U8(u8"La fiesta es el sábado.")},
      {"Treballo de dilluns a divendres.", "Trabajo de lunes a viernes."},
  });
}

// A feminine noun in a stressed a takes the masculine singular article and
// un; its plural and the other determiners keep the feminine.
TEST(CatalanReadingsTest, AFeminineNounInAStressedATakesEl) {
  ExpectCatalanTranslations({
      {U8(u8"L'aigua és freda."), U8(u8"El agua es fría.")},
      // the noun stays feminine for the adjective whose Spanish word was
      // chosen in the masculine
      {"L'aigua estava gelada.", "El agua estaba helada."},
      {"L'aigua gelada.", "El agua helada."},
      {U8(u8"L'àrea gelada."), U8(u8"El área helada.")},
      {"El vi estava gelat.", "El vino estaba helado."},
      {U8(u8"L'acta de la reunió."), U8(u8"El acta de la reunión.")},
      {"Vull una acta.", "Quiero un acta."},
      {"Les actes.", "Las actas."},
      {U8(u8"Aquesta aula és gran."), "Esta aula es grande."},
      {"Abans de l'alba.", "Antes del alba."},
  });
}

// A numeral counted up to after fins a, or joined by i to another number,
// the minutes past an hour; before a noun nou is new.
TEST(CatalanReadingsTest, ANumeralCountedUpTo) {
  ExpectCatalanTranslations({
      {"Compta fins a deu.", "Cuenta hasta diez."},
      {U8(u8"Va comptar fins a deu en anglès."), U8(u8"Contó hasta diez en inglés.")},
      {U8(u8"Fins a nou avís."), "Hasta nuevo aviso."},
      {"El tren surt a les vuit i deu.", "El tren sale a las ocho y diez."},
      {"La una i deu.", "La una y diez."},
  });
}

// gaire grades an adjective or an adverb as muy, and counts a noun in the
// Spanish noun's gender.
TEST(CatalanReadingsTest, GaireIsMuyOrMuchoInTheNounsGender) {
  ExpectCatalanTranslations({
      {U8(u8"No és gaire gran."), "No es muy grande."},
      {U8(u8"No està gaire bé."), U8(u8"No está muy bien.")},
      {U8(u8"No és gaire més gran."), U8(u8"No es mucho más grande.")},
      {"Encara no conec gaire gent.", U8(u8"Todavía no conozco mucha gente.")},
      {"No tinc gaire feina.", "No tengo mucho trabajo."},
      {U8(u8"No en sé gaire."), U8(u8"No sé mucho.")},
  });
}

// A word in -ant after a noun and its adjective, or joined to an adjective,
// is an adjective too; after estar it is the gerund.
TEST(CatalanReadingsTest, ASecondAdjectiveInAntIsNoGerund) {
  ExpectCatalanTranslations({
      {"Es va convertir en un centre comercial important.", U8(u8"Se convirtió en un centro comercial importante.")},
      {"Un edifici antic interessant.", "Un edificio antiguo interesante."},
      {"Un edifici antic i important.", "Un edificio antiguo e importante."},
      {U8(u8"El sistema està important les dades."), U8(u8"El sistema está importando los datos.")},
      {"Va sortir content i cantant.", U8(u8"Salió contento y cantando.")},
  });
}

// qualsevol before its noun is cualquier, after it or alone cualquiera, and
// so as the subject of a verb that spells a noun, an infinitive after it.
TEST(CatalanReadingsTest, QualsevolIsCualquieraAfterItsNounOrAlone) {
  ExpectCatalanTranslations({
      {"Un dia qualsevol.", U8(u8"Un día cualquiera.")},
      {"Un llibre qualsevol de la biblioteca.", "Un libro cualquiera de la biblioteca."},
      {"Qualsevol de vosaltres.", "Cualquiera de vosotros."},
      {"Pots triar qualsevol.", "Puedes elegir cualquiera."},
      {"Qualsevol dia.", U8(u8"Cualquier día.")},
      {"Qualsevol altre fitxer.", "Cualquier otro fichero."},
      {"En qualsevol moment.", "En cualquier momento."},
      {"Obre qualsevol PNG.", "Abre cualquier PNG."},
      {"Qualsevol pot fer-ho.", "Cualquiera puede hacerlo."},
      {"Qualsevol pot entrar.", "Cualquiera puede entrar."},
      {"Qualsevol pot de vidre.", "Cualquier tarro de cristal."},
      // before a verb's form, of which it is the subject or which follows its noun
      {"Qualsevol sap que no.", "Cualquiera sabe que no."},
      {"Un dia qualsevol fa sol.", U8(u8"Un día cualquiera hace sol.")},
      // a bare noun before it is of another phrase, before a bare noun
      {"Vine a casa qualsevol tarda.", "Ven a casa cualquier tarde."},
      {U8(u8"Passa per l'oficina qualsevol dia."), U8(u8"Pasa por la oficina cualquier día.")},
  });
}

// dia feiner is a working day, feiner of a person hard-working; comanda
// with a Valencian possessive, or given back, is an order of goods.
TEST(CatalanReadingsTest, WorkingDaysAndOrdersOfGoods) {
  ExpectCatalanTranslations({
      {"Tres dies feiners.", U8(u8"Tres días laborables.")},
      {U8(u8"És un home feiner."), "Es un hombre trabajador."},
      {"La seua comanda ha arribat.", "Su pedido ha llegado."},
      {"Per tornar una comanda, cal omplir el formulari.", "Para devolver un pedido, hay que rellenar el formulario."},
  });
}

// A weekday with passat or vinent is one set phrase with its article and
// the adjective before the day; an article of the text before it, or the
// one a contraction holds, is the phrase's own (el dijous vinent: el
// próximo jueves; a partir del dilluns que ve: a partir del próximo lunes).
TEST(CatalanReadingsTest, APastOrComingWeekdayHasOneArticle) {
  ExpectCatalanTranslations({
      {"Dissabte passat vam anar a la platja.", U8(u8"El pasado sábado fuimos a la playa.")},
      {"El dissabte passat va ploure.", U8(u8"El pasado sábado llovió.")},
      {"Vam arribar dilluns passat.", "Llegamos el pasado lunes."},
      {U8(u8"El dijous vinent plourà."), U8(u8"El próximo jueves lloverá.")},
      {U8(u8"Dijous vinent plourà."), U8(u8"El próximo jueves lloverá.")},
      {"A partir del dilluns que ve.", U8(u8"A partir del próximo lunes.")},
      {"Parlarem del dijous vinent.", U8(u8"Hablaremos del próximo jueves.")},
      // de and the part of the day tell the day too
      {U8(u8"Dissabte de matí anirem al mercat."), U8(u8"El sábado por la mañana iremos al mercado.")},
      {"Divendres de nit sortirem.", "El viernes por la noche saldremos."},
      // antes de dates the day whatever follows it
      {U8(u8"Digues-m'ho abans de dimecres i t'ho enviaré."), U8(u8"Dímelo antes del miércoles y te lo enviaré.")},
      // de after a noun that its determiner names dates the day too; a
      // span of days and a kind of day go bare
      {"Estudio per a l'examen de dimarts.", "Estudio para el examen del martes."},
      {U8(u8"La reunió de dilluns és important."), U8(u8"La reunión del lunes es importante.")},
      {U8(u8"El partit de dissabte va acabar tard."), U8(u8"El partido del sábado acabó tarde.")},
      {U8(u8"Aquest examen de dimarts."), "Este examen del martes."},
      {U8(u8"LA REUNIÓ DE DILLUNS."), U8(u8"LA REUNIÓN DEL LUNES.")},
      // also where the noun's article is joined to the de before it
      {U8(u8"L'hora de la trobada de divendres."), U8(u8"La hora del encuentro del viernes.")},
      {U8(u8"Parlarem del partit de diumenge."), U8(u8"Hablaremos del partido del domingo.")},
      {"L'horari de dilluns a divendres.", "El horario de lunes a viernes."},
      {"Un dia de dimarts.", U8(u8"Un día de martes.")},
  });
}

// recordar with a weak pronoun of another person than its own reminds that
// person (us recordem que: os recordamos que); of its own person it
// remembers (us recordeu de mi: os acordáis de mí).  Two set phrases whose
// open-data rows are mended by hand: a les sis, ahir a la nit.
TEST(CatalanReadingsTest, RemindingSomeoneAndTheHoursOfLastNight) {
  ExpectCatalanTranslations({
      {U8(u8"Us recordem que demà és festa."), U8(u8"Os recordamos que mañana es fiesta.")},
      {"Et recordo que plou.", "Te recuerdo que llueve."},
      {"Em recordes la teva mare.", "Me recuerdas tu madre."},
      {U8(u8"Us recordeu de mi?"), U8(u8"¿Os acordáis de mí?")},
      {"Em recordo de tu.", "Me acuerdo de ti."},
      {"Es recorda de tu.", "Se acuerda de ti."},
      {"Vine a les sis.", "Ven a las seis."},
      {"Vine a les sis i mitja.", "Ven a las seis y media."},
      {"Ahir a la nit va ploure.", U8(u8"Anoche llovió.")},
  });
}

// A feminine Spanish noun in a takes la but where its first syllable may
// be stressed (el agua): coixí is la almohada, not el almohada.  ramat is a
// flock, rebaño.
TEST(CatalanReadingsTest, TheArticleOfAFeminineNounInA) {
  ExpectCatalanTranslations({
      {U8(u8"El coixí és blanc."), "La almohada es blanca."},
      {"Beu l'aigua.", "Bebe el agua."},
      {"Un ramat d'ovelles.", U8(u8"Un rebaño de ovejas.")},
      // a noun of either gender keeps the article of its masculine sense
      {"El paleta va arribar tard.", U8(u8"El albañil llegó tarde.")},
      {"La paleta del pintor.", "La paleta del pintor."},
  });
}

TEST(CatalanReadingsTest, AnIndirectQuestionAccentsItsInterrogative) {
  ExpectCatalanTranslations({
      {U8(u8"No sé on vas."), U8(u8"No sé dónde vas.")},
      {"Mireu com ha quedat.", U8(u8"Mirad cómo ha quedado.")},
      {U8(u8"S'estudiarà com compensar-los."), U8(u8"Se estudiará cómo compensarlos.")},
      {"Cal analitzar com es comporta el sistema.", U8(u8"Hay que analizar cómo se comporta el sistema.")},
      {"Estudia com un boig.", "Estudia como un loco."},
      {U8(u8"Ens contarà com ho han viscut."), U8(u8"Nos contará cómo lo han vivido.")},  // contar tells
      {"Escolta com plou.", U8(u8"Escucha cómo llueve.")},
      // the question asked again after a comma or i
      {U8(u8"Poden veure com es cuinava, com es rentava la roba i com s'il·luminaven les cases."),
       U8(u8"Pueden ver cómo se cocinaba, cómo se lavaba la ropa y cómo se iluminaban las casas.")},
      {"Treballa com ell i com tu.", U8(u8"Trabaja como él y como tú.")},
      {U8(u8"No sé qui ho ha fet."), U8(u8"No sé quién lo ha hecho.")},
      // two weak pronouns between the interrogative and its verb, which
      // stands three words on
      {"Quan us ho diu.", "Cuando os lo dice."},
      {U8(u8"Seguiu les instruccions i, quan us ho demani, escolliu la carpeta."),
       U8(u8"Seguid las instrucciones y, cuando os lo pida, escoged la carpeta.")},
      {U8(u8"No sé on ens el deixen."), U8(u8"No sé dónde nos lo dejan.")},
      {U8(u8"Ens preguntem qui se'n beneficia."), U8(u8"Nos preguntamos quién se beneficia.")},  // joined by '
      {U8(u8"No sé quan se'ls menjarà."), U8(u8"No sé cuándo se los comerá.")},
      {"Ara ja sabeu com moure-us.", U8(u8"Ahora ya sabéis cómo moveros.")},
      {U8(u8"Digueu-me quan vindreu."), U8(u8"Decidme cuándo vendréis.")},
      {U8(u8"Informació sobre com configurar el programa."),
       U8(u8"Información sobre cómo configurar el programa.")},
      {"Es mostra com una cadena.", "Se muestra como una cadena."},
      {U8(u8"Marca els paquets com instal·lats."), "Marca los paquetes como instalados."},
      {U8(u8"El directori on és el fitxer."), U8(u8"El directorio donde está el fichero.")},
      {"Error: com es fa?", U8(u8"Error: ¿cómo se hace?")},
      // a preposition between the verb that asks and the interrogative
      {U8(u8"No sé amb qui parlar."), U8(u8"No sé con quién hablar.")},
      {"No sap d'on ve.", U8(u8"No sabe de dónde viene.")},
      // and after the de of idea, which asks too, where ser is estar
      {U8(u8"Tens idea d'on són?"), U8(u8"¿Tienes idea de dónde están?")},
      {U8(u8"No tinc ni idea d'on és la farmàcia."), U8(u8"No tengo ni idea de dónde está la farmacia.")},
      // an object pronoun that spells an article before its verb
      {U8(u8"No sé on les he deixat."), U8(u8"No sé dónde las he dejado.")},
      {U8(u8"No sé quan els veuré."), U8(u8"No sé cuándo los veré.")},
      // its subject between the interrogative and the verb, which stays a
      // verb there and takes no personal a
      {"Volia veure com el foc ho cremava.", U8(u8"Quería ver cómo el fuego lo quemaba.")},
      {U8(u8"No sé com el nen viu així."), U8(u8"No sé cómo el niño vive así.")},
      {"Mira com els nens juguen.", U8(u8"Mira cómo los niños juegan.")},
      {U8(u8"No sé com la meva filla ho aguanta."), U8(u8"No sé cómo mi hija lo aguanta.")},  // a possessive
      {U8(u8"No sé on el nen viu."), U8(u8"No sé dónde el niño vive.")},
      // quant before a noun asks how much, in its own gender and number;
      // as a relative it is cuanto
      {U8(u8"No sé quants fitxers hi ha."), U8(u8"No sé cuántos ficheros hay.")},
      {U8(u8"Quantes línies té?"), U8(u8"¿Cuántas líneas tiene?")},
      {U8(u8"Tot quant sé."), U8(u8"Todo cuanto sé.")},
      // standing alone, as the question or after a verb that asks
      {"Quantes en vols?", U8(u8"¿Cuántas quieres?")},
      {U8(u8"No sé quants en queden."), U8(u8"No sé cuántos quedan.")},
      {"Unes quantes en queden.", "Unas cuantas quedan."},
      // a subjunctive after the word says when, where or how it may be:
      // no question
      {U8(u8"Vine a veure'm quan puguis."), U8(u8"Ven a verme cuando puedas.")},
      {"Mira on vulguis.", "Mira donde quieras."},
      // two weak pronouns before the verb that ends the text: the verb is
      // the third word ahead of the interrogative
      {"quan us ho demani", "cuando os lo pida"},
      {"Seguiu les instruccions i, quan us ho demani, escolliu la carpeta.",
       "Seguid las instrucciones y, cuando os lo pida, escoged la carpeta."},
  });
}

// The weak pronoun en with a verb whose complement takes de stands for
// that complement, which Spanish writes out, after the verb or before it;
// where it counts something Spanish goes without it, also before a first
// person that a noun spells.
TEST(CatalanReadingsTest, EnOfAVerbThatTakesDeIsWrittenOut) {
  ExpectCatalanTranslations({
      {"Informeu-ne al responsable.", "Informad de ello al responsable."},
      {"Cal informar-ne.", "Hay que informar de ello."},
      {"Informeu-me'n.", "Informadme de ello."},
      // but for the complement with de written after the verb, which en
      // doubles
      {"Informeu-ne del canvi.", "Informad del cambio."},
      {U8(u8"Surt-te'n d'aquí."), U8(u8"Salte de aquí.")},
      // and for a verb of going out, whose en is the place left
      {U8(u8"Ix-te'n!"), U8(u8"¡Salte!")},
      {"Surt-ne.", "Sal."},
      // or one of going away with a reflexive before en, which Spanish says
      // with the reflexive alone
      {"Vine-te'n amb nosaltres.", "Vente con nosotros."},
      {"Veniu-vos-en a casa.", U8(u8"Veníos a casa.")},
      {"Informeu-vos-en.", "Informaos de ello."},
      {"No en parleu.", U8(u8"No habléis de ello.")},
      {"En parla sovint.", "Habla de ello a menudo."},
      // after how well one speaks, en is the one spoken of
      {U8(u8"En Pere en parlava molt bé."), U8(u8"Pere hablaba muy bien de él.")},
      {"En parlen malament.", U8(u8"Hablan mal de él.")},
      {U8(u8"La Maria és molt amable i en Pere en parlava molt bé."),
       U8(u8"María es muy amable y Pere hablaba muy bien de ella.")},
      {"Compreu-ne dos.", "Comprad dos."},
      {"En vull dos.", "Quiero dos."},
      // a first person that a noun spells by chance (porto, the wine)
      {"Ja en porto una.", "Ya llevo una."},
      {"En tenim prou.", "Tenemos bastante."},
      // after no, a finite verb that a noun spells too (falta), not a number
      {"Comproveu que no en falta cap.", "Comprobad que no falta ninguno."},
      {"No en deu minuts.", "No en diez minutos."},
      {"En cap cas.", U8(u8"En ningún caso.")},
      {"En casa seva.", "En su casa."},
  });
}

// A "que" after a pronominal verb or an adjective after estar that takes
// "de" is "de que"; not after the verb without its pronoun, nor after ser.
TEST(CatalanReadingsTest, QueAfterAWordThatTakesDeIsDeQue) {
  ExpectCatalanTranslations({
      {U8(u8"Assegureu-vos que s'està executant."), U8(u8"Aseguraos de que se está ejecutando.")},
      {"Assegura't que funciona.", U8(u8"Asegúrate de que funciona.")},
      {"Cal assegurar-se que funciona.", "Hay que asegurarse de que funciona."},
      {"Us asseguro que funciona.", "Os aseguro que funciona."},
      // the reflexive of the verb's own person before it, with an adverb
      // between too, the Valencian first person as the standard one; a
      // pronoun of another person is the verb's object
      {"M'alegro que vinguis.", "Me alegro de que vengas."},
      {"M'alegre que vingues.", "Me alegro de que vengas."},
      {"M'alegre sincerament que vingues.", "Me alegro sinceramente de que vengas."},
      {"Ens assegurem que funciona.", "Nos aseguramos de que funciona."},
      {"M'alegra que vinguis.", "Me alegra que vengas."},
      {"No podem estar segurs que funciona.", "No podemos estar seguros de que funciona."},
      {"Estic content que vinguis.", "Estoy contento de que vengas."},
      // the que of the ganes one has, a word of degree before them or none
      {"Tinc ganes que vingues.", "Tengo ganas de que vengas."},
      {U8(u8"Tinc moltes ganes que arribe l'estiu."), "Tengo muchas ganas de que llegue el verano."},
      {U8(u8"No és segur que funcioni."), "No es seguro que funcione."},
  });
}

// A command written against its colon or exclamation mark and a key set
// apart by wide gaps stay as written; a phrase of time or choice, or a
// line of its own, opens a command; and the words of programs' messages:
// desar, lliures, entorn, massa, manca, crida, cridar, canonada, an elided
// word before a figure.
TEST(CatalanReadingsTest, CommandsAndKeysStayAndMessagesRead) {
  ExpectCatalanTranslations({
      {"Escriviu :!dir per veure el directori.", "Escribid :!dir para ver el directorio."},
      {"Teclegeu :wq per sortir.", "Teclead :wq para salir."},
      // an exclamation mark that ends a command opens no exclamation
      {"Teclegeu :q! <ENTRAR>.", "Teclead :q! <ENTRAR>."},
      {U8(u8"Premeu <ESC> :q! <ENTRAR> per a descartar els canvis."),
       U8(u8"Pulsad <ESC> :q! <ENTRAR> para descartar los cambios.")},
      {U8(u8"Què feu? Escriviu :wq! ara."), U8(u8"¿Qué hacéis? Escribid :wq! ahora.")},
      {"!dir", "!dir"},
      {"Nota:dir", "Nota:decir"},  // a colon written against a word opens no command
      {U8(u8"Ara premeu  u  unes quantes vegades per a desfer  U  i les ordres anteriors."),
       U8(u8"Ahora pulsad  u  unas cuantas veces para deshacer  U  y las órdenes anteriores.")},
      {"Hi ha u o dos.", "Hay uno o dos."},  // no gap sets it apart: the numeral
      {"Aquest cop corregiu tots els errors.", "Esta vez corregid todos los errores."},
      {U8(u8"O BÉ teclegeu:  :wq"), "O BIEN teclead:  :wq"},
      {"Cada vegada que premeu una tecla.", U8(u8"Cada vez que pulsáis una tecla.")},
      {"Voleu desar el fitxer?", U8(u8"¿Queréis guardar el fichero?")},
      {"S'ha desat el fitxer.", "Se ha guardado el fichero."},
      {"Sou lliures de fer-ho.", "Sois libres de hacerlo."},
      {"Els programes lliures.", "Los programas libres."},
      {U8(u8"Vés a la línia d'1 a 10."), U8(u8"Ve a la línea de 1 a 10.")},
      {"De l'1 al 10.", "Del 1 al 10."},
      {"L'1 de gener.", "El 1 de enero."},
      {"Des d'1 fins a 10.", "Desde 1 hasta 10."},
      {"des d'1", "desde 1"},  // the figure ends the text
      // an elided word before a quotation or a name in angle brackets; the
      // article takes the gender of the word after the mark
      {U8(u8"Una actualització d'«available»."), U8(u8"Una actualización de «available».")},
      {U8(u8"Les referències de l'«alternate»."), U8(u8"Las referencias del «alternate».")},
      {U8(u8"L'«arbre» és bo."), U8(u8"El «árbol» es bueno.")},
      {"No s'ha proporcionat l'<ordre>.", "No se ha proporcionado la <orden>."},
      {"El valor d'\"nplurals\".", "El valor de \"nplurals\"."},
      {U8(u8"Una actualització d’«available»."), U8(u8"Una actualización de «available».")},  // typographic
      {U8(u8"No s’ha proporcionat l’<ordre>."), "No se ha proporcionado la <orden>."},
      {U8(u8"El valor d’\"nplurals\"."), "El valor de \"nplurals\"."},
      {U8(u8"La crida al sistema no és vàlida."), U8(u8"La llamada al sistema no es válida.")},
      {"No s'ha pogut tancar la canonada.", U8(u8"No se ha podido cerrar la tubería.")},
      {U8(u8"S'ha cridat la funció."), U8(u8"Se ha llamado la función.")},
      {U8(u8"Variables d'entorn útils:"), U8(u8"Variables de entorno útiles:")},
      {U8(u8"L'entorn és massa gran."), "El entorno es demasiado grande."},
      {"Hi ha massa errors i massa opcions.", "Hay demasiados errores y demasiadas opciones."},
      {U8(u8"Massa informació."), U8(u8"Demasiada información.")},
      // a noun or an adjective after a verb that links it to its subject
      // is the adjective, which the adverb goes before
      {U8(u8"La versió és massa antiga."), U8(u8"La versión es demasiado antigua.")},
      // quin before a noun is qué; the pronoun cuál
      {U8(u8"Mostra quina revisió ha modificat la línia."), U8(u8"Muestra qué revisión ha modificado la línea.")},
      {U8(u8"De quina manera?"), U8(u8"¿De qué manera?")},
      {U8(u8"Quins fitxers?"), U8(u8"¿Qué ficheros?")},
      {U8(u8"No sé quin és."), U8(u8"No sé cuál es.")},
      // ell mateix after a preposition is the reflexive; with con, consigo
      {U8(u8"No es pot moure a un subdirectori d'ell mateix."), U8(u8"No se puede mover a un subdirectorio de sí mismo.")},
      {"Cap a ell mateix.", U8(u8"Hacia sí mismo.")},
      {"Amb ella mateixa.", "Consigo misma."},
      {"Ho va fer ell mateix.", U8(u8"Lo hizo él mismo.")},
      {"Per a ell.", U8(u8"Para él.")},
      // quant de and a noun: cuánto in the noun's gender and number, one word
      {U8(u8"Durant quant de temps es mostra."), U8(u8"Durante cuánto tiempo se muestra.")},
      {U8(u8"Quanta d'informació!"), U8(u8"¡Cuánta información!")},
      {U8(u8"Quant costa?"), U8(u8"¿Cuánto cuesta?")},
      {"La massa de la terra.", "La masa de la tierra."},
      {"Als paquets els manca el fitxer.", "A los paquetes les falta el fichero."},
      {U8(u8"La manca de memòria."), "La falta de memoria."},
      // a message of its own line opens a clause, though the line before
      // ends with no stop
      {"Mostra la llista\nPremeu [Intro] per a continuar.", "Muestra la lista\nPulsad [Intro] para continuar."},
      // the line before ending in a set phrase, which one word replaced
      {"Ho fem de seguida\nPremeu la tecla.", "Lo hacemos enseguida\nPulsad la tecla."},
      // and in small letters too
      {"Mostra la llista\nespecifiqueu una ordre.", "Muestra la lista\nespecificad una orden."},
      {U8(u8"força les actualitzacions\nforça el progrés"), "fuerza las actualizaciones\nfuerza el progreso"},
      {U8(u8"Els paquets que\nvoleu instal·lar."), U8(u8"Los paquetes que\nqueréis instalar.")},
      {"Mostra la llista\nNo modifiqueu el fitxer.", U8(u8"Muestra la lista\nNo modifiquéis el fichero.")},
      {"Els fitxers que\nno modifiqueu.", U8(u8"Los ficheros que\nno modificáis.")},
  });
}

// The names of keys that are Catalan words too, written with a capital,
// are the keys (the word in lower case is translated), alone or in a
// combination; a word in capitals after the word variable is the
// variable's name, though a placeholder in capitals is still translated;
// ser before a state of a program's object is estar; an ordinal figure
// takes the Spanish raised letter.
TEST(CatalanReadingsTest, KeysVariablesAndStatesOfMessages) {
  ExpectCatalanTranslations({
      {"Premeu Enter per continuar.", "Pulsad Enter para continuar."},
      {"Premeu Alt i Maj.", U8(u8"Pulsad Alt y Mayús.")},
      {"Ctrl dreta com a Alt dreta", "Ctrl derecha como Alt derecha"},
      // a combination of keys joined by plus signs, key by key; a name
      // that ends with a plus sign is none
      {"Premeu Ctrl+Maj.", U8(u8"Pulsad Ctrl+Mayús.")},
      {"Alt esquerra+Maj esquerra", U8(u8"Alt izquierda+Mayús izquierda")},
      {U8(u8"Ctrl+Alt+Retrocés i Alt+F4"), "Ctrl+Alt+Retroceso y Alt+F4"},
      {"GTK+ i C++", "GTK+ y C++"},
      {"Bloq Maj", U8(u8"Bloq Mayús")},
      {"Premeu la tecla Retorn.", "Pulsad la tecla Intro."},
      {"un nombre enter", U8(u8"un número entero")},
      {"un valor alt", "un valor alto"},
      {"el valor de retorn", "el valor de retorno"},
      // the carriage return is no key, also at the head of a label
      {"Retorn de carro", "Retorno de carro"},
      {"Els retorns de carro.", "Los retornos de carro."},
      {U8(u8"La variable HOME no és definida."), U8(u8"La variable HOME no está definida.")},
      {U8(u8"Definiu la variable d'entorn HOME."), "Definid la variable de entorno HOME."},
      {U8(u8"afegeix el FITXER a l'arxiu"), U8(u8"añade el FICHERO al archivo")},
      {U8(u8"El dispositiu no és connectat."), U8(u8"El dispositivo no está conectado.")},
      {U8(u8"L'operació no és permesa."), U8(u8"La operación no está permitida.")},
      {U8(u8"L'opció és obsoleta."), U8(u8"La opción está obsoleta.")},
      {U8(u8"La xarxa no és activa."), U8(u8"La red no está activa.")},
      {U8(u8"Aquesta opció no és disponible."), U8(u8"Esta opción no está disponible.")},
      {U8(u8"L'opció no és vàlida."), U8(u8"La opción no es válida.")},  // no state: ser stays
      // an ordinal figure: the figure and the raised letter
      {U8(u8"Alt dreta selecciona el 3r nivell, la 2a disposició."),
       U8(u8"Alt derecha selecciona el 3º nivel, la 2ª disposición.")},
  });
}

// A noun of programs' messages that is also a rare verb's form is the noun
// where nothing tells (the verb after its subject pronoun); fi is the
// adjective only after a noun; the words of events, settings and damaged
// files, of disabling, flags and mapping; a conversion of a format stays
// as written; darrera is the adjective; an abbreviation in capitals stays
// one.
TEST(CatalanReadingsTest, NounsAndConversionsOfMessages) {
  ExpectCatalanTranslations({
      // entorn de: the environment of, after an article or not
      {"Un entorn de proves.", "Un entorno de pruebas."},
      {"L'entorn de treball.", "El entorno de trabajo."},
      {"Entorn de desenvolupament", "Entorno de desarrollo"},
      {"Les variables d'entorn del sistema.", "Las variables de entorno del sistema."},
      {U8(u8"Data de creació"), U8(u8"Fecha de creación")},
      {"temps i data", "tiempo y fecha"},
      {"Ell data el document.", U8(u8"Él data el documento.")},
      {"Barra inversa", "Barra inversa"},
      // barrar blocks a way: bloquear, not the vallar of a fenced field
      {"El cotxe li barra el pas.", "El coche le bloquea el paso."},
      {"Ens va barrar el pas.", U8(u8"Nos bloqueó el paso.")},
      {U8(u8"Adreça de correu"), U8(u8"Dirección de correo")},
      {U8(u8"Fi prematur de l'expressió regular"), U8(u8"Fin prematuro de la expresión regular")},
      {"la fi del fitxer", "el fin del fichero"},
      {"un espai fi", "un espacio fino"},
      {"un fil molt fi", "un hilo muy fino"},  // an adverb of degree grades it
      // a Spanish noun of both genders takes the one its Catalan noun is
      // translated in (matí: la mañana, not el mañana, the future)
      {U8(u8"a les deu del matí"), U8(u8"a las diez de la mañana")},
      {U8(u8"un matí fred"), U8(u8"una mañana fría")},
      {"l'ordre donada", "la orden dada"},
      {"un ordre nou", "un orden nuevo"},
      // nou: the numeral where it counts, the adjective elsewhere
      {"nou fitxers", "nueve ficheros"},
      {"fins a les nou", "hasta las nueve"},
      {"Obre de dilluns a divendres de nou a dues.", "Abre de lunes a viernes de nueve a dos."},
      // the hour una, where the range closes or another follows; before its
      // noun the article
      {"Obre de nou a una i de cinc a vuit.", "Abre de nueve a una y de cinco a ocho."},
      {"Obrim de nou a una.", "Abrimos de nueve a una."},
      // the Valencian hours dos and huit
      {"La secretaria obri de nou a dos.", U8(u8"La secretaría abre de nueve a dos.")},
      {"Treballa de nou a huit.", "Trabaja de nueve a ocho."},
      {"Ho va dir de nou a una amiga.", "Lo dijo de nuevo a una amiga."},
      {"de vuit a nou", "de ocho a nueve"},
      // before the part of the day of its hour
      {U8(u8"De nou del matí a dues del migdia."), U8(u8"De nueve de la mañana a dos del mediodía.")},
      {U8(u8"Obrim de deu del matí a vuit del vespre."), U8(u8"Abrimos de diez de la mañana a ocho de la tarde.")},
      {U8(u8"Obrim de set del matí a tres de la tarda."), U8(u8"Abrimos de siete de la mañana a tres de la tarde.")},
      {"el nou fitxer", "el nuevo fichero"},
      {U8(u8"Ho faré de nou."), U8(u8"Lo haré de nuevo.")},
      {U8(u8"Torna de nou a una altra pàgina."), U8(u8"Vuelve de nuevo a otra página.")},
      // deu and set: the numerals where they count, the verb and the nouns
      // elsewhere
      {"deu fitxers", "diez ficheros"},
      {U8(u8"el quilòmetre deu"), U8(u8"el kilómetro diez")},  // the number of a kilometre
      {"en deu minuts", "en diez minutos"},
      {"durant deu segons", "durante diez segundos"},  // segons, also the preposition
      {"Obre de deu a dues.", "Abre de diez a dos."},
      {"Obre de deu a una.", "Abre de diez a una."},
      // a range or a score that closes on zero
      {"Un parcial de deu a zero.", "Un parcial de diez a cero."},
      {"Van guanyar per deu a zero.", "Ganaron por diez a cero."},
      {"Han pujat un deu per cent.", "Han subido un diez por ciento."},
      {"El nou per cent dels vots.", "El nueve por ciento de los votos."},
      {U8(u8"Un deu % més."), U8(u8"Un diez % más.")},
      {"de set a nou", "de siete a nueve"},
      // the result of a sum or a product after fer or ser
      {"Quatre i cinc fan nou.", "Cuatro y cinco hacen nueve."},
      {U8(u8"Tres per tres són nou."), "Tres por tres son nueve."},
      {"a les set", "a las siete"},
      {"Deu ser cert.", "Debe ser cierto."},
      {"Em deu diners.", "Me debe dinero."},
      // the noun understood after otros or unos, or after a verb, which deu
      // cannot follow as a verb nor set as the thirst of any but tener
      {"N'ha contractat uns altres deu.", "Ha contratado otros diez."},
      {"Els altres nou van marxar.", "Los otros nueve se fueron."},
      {"N'hi havia uns set.", U8(u8"Había unos siete.")},
      {U8(u8"Érem deu a la sala."), U8(u8"Éramos diez en la sala.")},
      {"Ara en queden set.", "Ahora quedan siete."},
      {U8(u8"És nou."), "Es nuevo."},
      {U8(u8"Hem reservat per a deu."), "Hemos reservado para diez."},  // per a, the noun understood
      {"Un regal per a nou.", "Un regalo para nueve."},
      {"La casa deu molts diners.", "La casa debe mucho dinero."},  // casa, a noun too
      // deu after its subject's article and noun owes the plural noun; after
      // a noun that is a verb form too, another determiner or a preposition
      // it counts it
      {"El client deu diners al banc.", "El cliente debe dinero al banco."},
      {"Compta deu segons.", "Cuenta diez segundos."},
      {"Cada any deu persones moren.", U8(u8"Cada año diez personas mueren.")},
      {"Van venir de la ciutat deu persones.", "Vinieron de la ciudad diez personas."},
      // a first name, its article left out in Spanish, is such a subject;
      // after a preposition deu counts
      {"La Maria deu diners.", U8(u8"María debe dinero.")},
      {"Avui el Joan deu diners al banc.", "Hoy Joan debe dinero al banco."},
      {"A la Maria deu persones li van escriure.", U8(u8"A María diez personas le escribieron.")},
      // a subject pronoun makes it the verb; after a preposition it counts
      {"Ella deu diners.", "Ella debe dinero."},
      {"No sap qui deu diners.", U8(u8"No sabe quién debe dinero.")},
      {U8(u8"El mínim és de deu."), U8(u8"El mínimo es de diez.")},
      {"Grups de deu.", "Grupos de diez."},
      // after a noun a figure names one of, the number that names it; nou
      // after a noun it may make new stays new
      {"El primer gol va arribar al minut deu.", U8(u8"El primer gol llegó al minuto diez.")},
      {U8(u8"Vegeu la pàgina nou."), U8(u8"Ved la página nueve.")},
      {"L'article deu de la llei.", U8(u8"El artículo diez de la ley.")},
      {U8(u8"El capítol nou és més llarg."), U8(u8"El capítulo nuevo es más largo.")},
      {"El punt deu quedar clar.", "El punto debe quedar claro."},
      {"Per deu euros.", "Por diez euros."},  // per before a finite form is not para
      {U8(u8"Dues han mort i set més han resultat ferides."), U8(u8"Dos han muerto y siete más han resultado heridas.")},
      {"Tinc set.", "Tengo sed."},
      {"Tinc set fitxers.", "Tengo siete ficheros."},
      // with the partitive en before the verb, the count of what en stands for
      {U8(u8"Quants anys té? En té set."), U8(u8"¿Cuántos años tiene? Tiene siete.")},
      {"No en tinc set.", "No tengo siete."},
      {"Guanya el primer set.", "Gana el primer set."},
      {U8(u8"la línia\nfi de fitxer"), U8(u8"la línea\nfin de fichero")},  // a line of its own
      {U8(u8"el permís\nfallida al llegir"), U8(u8"el permiso\nfallo al leer")},
      {"Vigila els esdeveniments de muntatge", "Vigila los eventos de montaje"},
      {"Ajustament horitzontal", "Ajuste horizontal"},
      {U8(u8"L'objecte és malmès."), U8(u8"El objeto está dañado.")},
      {"%s: %u fitxers", "%s: %u ficheros"},
      {U8(u8"valor %i no vàlid i u més"), U8(u8"valor %i no válido y uno más")},
      // darrera is the feminine of darrer; a word in capitals among words
      // that are not is the abbreviation the dictionary writes so
      {U8(u8"la darrera versió"), U8(u8"la última versión")},
      {"Darrera ordre acabada", U8(u8"Última orden acabada")},
      {"ROM de Genesis", "ROM de Genesis"},
      {U8(u8"la memòria ROM"), "la memoria ROM"},
      {"un angle rom", U8(u8"un ángulo romo")},
      // to disable, a flag, to map
      {"Inhabilita les extensions", "Desactiva las extensiones"},
      {U8(u8"Bloq Maj està inhabilitat"), U8(u8"Bloq Mayús está desactivado")},
      {U8(u8"el senyalador de direcció"), U8(u8"el indicador de dirección")},
      {"no s'ha pogut mapar el fitxer", "no se ha podido mapear el fichero"},
      // trucar, to call or to knock, not the Spanish trucar
      {U8(u8"Truca'm demà."), U8(u8"Llámame mañana.")},
      {"Truquen a la porta.", "Llaman a la puerta."},
      // segons, the preposition, is the seconds after a count, a
      // determiner or a preposition, or where it governs nothing
      {"Temps d'espera, en segons", "Tiempo de espera, en segundos"},
      {"Espera 5 segons i %d segons.", "Espera 5 segundos y %d segundos."},
      {"cada N segons", "cada N segundos"},
      {"mostra els segons", "muestra los segundos"},
      {"un error (segons)", "un error (segundos)"},
      {"ordena segons el nom", U8(u8"ordena según el nombre")},
      {"segons sigui apropiat", U8(u8"según sea apropiado")},
      {"del 1 fins el 10", "del 1 hasta el 10"},
      {"Llavors, no", "Entonces, no"},
      {"es penja durant SECS segons", U8(u8"se cuelga durante SEGS segundos")},
      // acronyms in capitals that spell a Catalan word in small letters
      {"Icona de Mac OS X", "Icono de Mac OS X"},
      {"Error de PAM desconegut", "Error de PAM desconocido"},
      {"un os trencat i un pam", "un hueso roto y un palmo"},
      {"uns fruits secs", "unos frutos secos"},
  });
}

// Words joined by points, one of which is no Catalan word, are a key of a
// configuration, a file or a host and stay as written; Catalan words, a
// placeholder in capitals and a name ending in an extension are translated.
TEST(CatalanReadingsTest, DottedNamesStayAsWritten) {
  ExpectCatalanTranslations({
      {U8(u8"Valor de diff.submodule erroni"), U8(u8"Valor de diff.submodule erróneo")},
      {"Valor de notes.rewriteMode", "Valor de notes.rewriteMode"},
      {"extensions.partialclone i protocol.version", "extensions.partialclone y protocol.version"},
      {"Aplica ref.pot", "Aplica ref.pot"},
      {"org.example.viewer", "org.example.viewer"},
      {"Crea l'arxiu.tar", "Crea el archivo.tar"},
      {"Usa NOM.po", "Usa NOMBRE.po"},
      {"el fitxer.sortida", "el fichero.salida"},
      {U8(u8"Exporta només símbols.drectve"), U8(u8"Exporta solo símbolos.drectve")},
  });
}

// A placeholder or a name in capitals that spells a Catalan word in small
// letters is its own word, also beside another in capitals across a wide
// gap or a line end; the editor vi is a name, the wine a word.
TEST(CatalanReadingsTest, PlaceholdersInCapitalsAndTheEditorVi) {
  ExpectCatalanTranslations({
      {U8(u8"eof CAR         CAR enviarà un final de fitxer."), U8(u8"eof CAR         CAR enviará un final de fichero.")},
      {U8(u8"el caràcter CAR ha de ser literal"), U8(u8"el carácter CAR debe ser literal")},
      {"Canvia el directori actual a DIR.", "Cambia el directorio actual a DIR."},
      {U8(u8"de l'any FI (2500 per defecte)."), U8(u8"del año FIN (2500 por defecto).")},
      {U8(u8"La imatge RAS és de tipus desconegut"), "La imagen RAS es de tipo desconocido"},
      {U8(u8"HOME                Camí complet"), "HOME                Ruta completa"},
      {U8(u8"genera un fitxer «.dll» de .NET."), U8(u8"genera un fichero «.dll» de .NET.")},
      {"GOT lluny de DP", "GOT lejos de DP"},
      {"ROM de SG-1000\nROM de MSX", "ROM de SG-1000\nROM de MSX"},
      // in small letters, the words
      {U8(u8"és molt car"), "es muy caro"},
      {"la fi del fitxer", "el fin del fichero"},
      {"un got de vi negre", "un vaso de vino tinto"},
      {"Vi negre.", "Vino tinto."},
      {U8(u8"Quin vi tan bo."), U8(u8"Qué vino tan bueno.")},
      {U8(u8"els programadors del Vi van creure que seria"), U8(u8"los programadores del Vi creyeron que sería")},
      {U8(u8"usa una interfície d'edició estil vi"), U8(u8"usa una interfaz de edición estilo vi")},
      {U8(u8"vi           usa una interfície"), "vi           usa una interfaz"},
  });
}

// A usage's metavariable after its option's "=" or numbered is translated
// as the word alone; a dump is volcado, a command orden, the maximum máx;
// the scheme of an address stays as written.
TEST(CatalanReadingsTest, MetavariablesAndWordsOfPrograms) {
  ExpectCatalanTranslations({
      {"-B, --block-size=MIDA    Escala les mides", U8(u8"-B, --block-size=TAMAÑO    Escala los tamaños")},
      {U8(u8"FITXER1 -nt FITXER2  Cert si fitxer1 és més nou"), U8(u8"FICHERO1 -nt FICHERO2  Cierto si fitxer1 es más nuevo")},
      {"el fitxer no ha canviat; no s'aboca", "el fichero no ha cambiado; no se vuelca"},
      {"La comanda ha fallat amb estat %d", "La orden ha fallado con estado %d"},
      {U8(u8"amb l'opció --one-top-level=DIR"), U8(u8"con la opción --one-top-level=DIR")},  // filed in capitals
      {U8(u8"--files[=FILE]  llegeix els noms"), "--files[=FILE]  lee los nombres"},
      {"useu file:// en lloc de", "usad file:// en lugar de"},
      {U8(u8"a <https://translationproject.org/team/ca.html>."), "a <https://translationproject.org/team/ca.html>."},
      {U8(u8"el nom és massa llarg (màx %d)"), U8(u8"el nombre es demasiado largo (máx %d)")},
  });
}

// marxar, to leave, is irse where its form tells the person, also in a
// compound tense; d'hora after a
// word of degree or a verb is temprano; llevar-se is levantarse.
TEST(CatalanReadingsTest, MarxarIsIrseAndDHoraIsEarly) {
  ExpectCatalanTranslations({
      {"Va marxar ahir.", "Se fue ayer."},
      {"Ells van marxar de casa.", "Ellos se fueron de casa."},
      {U8(u8"Marxo demà."), U8(u8"Me voy mañana.")},
      {"No marxis encara.", U8(u8"No te vayas todavía.")},
      // the compound tenses, haber after the pronoun of its person
      {"El tren ja havia marxat.", U8(u8"El tren ya se había ido.")},
      {"Ha marxat de casa.", "Se ha ido de casa."},
      {"Hem marxat aviat.", "Nos hemos ido pronto."},
      {"Quan marxen, tanquen la porta.", "Cuando se van, cierran la puerta."},
      {U8(u8"El programa marxa bé."), "El programa marcha bien."},
      {U8(u8"Està en marxa."), U8(u8"Está en marcha.")},
      {"Hem arribat molt d'hora.", "Hemos llegado muy temprano."},
      {U8(u8"Vine més d'hora."), U8(u8"Ven más temprano.")},
      {"El format d'hora", "El formato de hora"},
      {"Es va llevar tard.", U8(u8"Se levantó tarde.")},
      {U8(u8"Demà em llevo d'hora."), U8(u8"Mañana me levanto temprano.")},
      {"Arribarem d'hora.", "Llegaremos temprano."},
      {"Ha arribat d'hora.", "Ha llegado temprano."},
      {"el canvi d'hora", "el cambio de hora"},  // after a noun: the hour
      {"Vam sortir de casa d'hora.", "Salimos de casa temprano."},  // but the house one leaves
      // a verb with its weak pronouns after it
      {"Vaig llevar-me d'hora.", U8(u8"Me levanté temprano.")},
      {"Cal llevar-se d'hora.", "Hay que levantarse temprano."},
      {"Lleva't d'hora.", U8(u8"Levántate temprano.")},
      {"No ho feu llevat que sigui necessari.", U8(u8"No lo hagáis salvo que sea necesario.")},
  });
}

// Where something is, behind a possessive or an adjective too: en (és a la
// teva habitació: está en tu habitación), but after a verb of going; al cap de
// before an article elided against de is al cabo de, and after a verb one
// does with the head.
TEST(CatalanReadingsTest, WhereSomethingIsBehindAPossessiveAndAlCapDe) {
  ExpectCatalanTranslations({
      {U8(u8"És a la teva habitació."), U8(u8"Está en tu habitación.")},
      {U8(u8"Treballa a la nostra fàbrica."), U8(u8"Trabaja en nuestra fábrica.")},
      {U8(u8"Vaig a la meva habitació."), U8(u8"Voy a mi habitación.")},
      {"Treballa a la nova oficina.", "Trabaja en la nueva oficina."},
      {"Hi ha boira a la gran ciutat.", "Hay niebla en la gran ciudad."},
      {"Va a la nova oficina.", "Va a la nueva oficina."},
      {"Al cap d'uns segons.", "Al cabo de unos segundos."},
      {U8(u8"Al cap d'una hora va tornar."), U8(u8"Al cabo de una hora volvió.")},
      {"Al cap de dos dies.", U8(u8"Al cabo de dos días.")},
      {"Al cap de poc va ploure.", U8(u8"Al poco llovió.")},  // a short while after
      {"Tinc el cap a tres quarts de quinze.", "Tengo la cabeza en las nubes."},
      // after a verb of the head too, whose head is el cap
      {"Gireu-la al cap de cinc minuts.", "Giradla al cabo de cinco minutos."},
      {"Va tornar al cap de dos dies.", U8(u8"Volvió al cabo de dos días.")},
      {"Va girar el cap.", U8(u8"Giró la cabeza.")},
  });
}

// A Spanish form that spells two verbs is read as the verb of the person
// its Catalan source has: venga from vingui is venir's, a verb of going
// whose "a" stays, not the present of vengar; ser's fue, spelt as ir's,
// still says where something is.
TEST(CatalanReadingsTest, AFormOfTwoVerbsIsReadInItsSourcesPerson) {
  ExpectCatalanTranslations({
      {U8(u8"No crec que vingui ningú a la reunió."), U8(u8"No creo que venga nadie a la reunión.")},
      {"Espero que vinguin a treballar a l'oficina.", "Espero que vengan a trabajar a la oficina."},
      {"La festa va ser a la platja.", "La fiesta fue en la playa."},
      {"Treballa a la nova oficina.", "Trabaja en la nueva oficina."},
  });
}

// The Valencian imperfect subjunctive spells the simple past in all persons
// but the first and third singular: a past where nothing in its clause asks
// for the subjunctive (que, si, tant de bo), nor a que that tells what
// followed (tan cansats que: tan cansados que).
TEST(CatalanReadingsTest, AValencianPastSpeltAsTheSubjunctiveTellsAPast) {
  ExpectCatalanTranslations({
      {U8(u8"Quan arribàrem a la platja, el sol ja estava alt."),
       U8(u8"Cuando llegamos a la playa, el sol ya estaba alto.")},
      {U8(u8"Els xiquets es llançaren a l'aigua."), U8(u8"Los niños se lanzaron al agua.")},
      {"Vingueren tard.", "Vinieron tarde."},
      {"Volia que vingueren.", U8(u8"Quería que viniesen.")},
      {U8(u8"Si arribàrem a temps, ho veuríem."), U8(u8"Si llegásemos a tiempo, lo veríamos.")},
      {U8(u8"Tant de bo arribàrem a temps."), U8(u8"Ojalá llegásemos a tiempo.")},
      {"Tant de bo vingueren.", U8(u8"Ojalá viniesen.")},
      {U8(u8"Estàvem tan cansats que ens banyàrem."), U8(u8"Estábamos tan cansados que nos bañamos.")},
      {U8(u8"Feia tant de fred que tornàrem a casa."), U8(u8"Hacía tanto frío que volvimos a casa.")},
      // nor the que of a verb of saying, which tells what happened
      {U8(u8"L'entrenador digué que els jugadors eixiren amb ganes."),
       U8(u8"El entrenador dijo que los jugadores salieron con ganas.")},
      {"Ha explicat que parlaren ahir.", U8(u8"Ha explicado que hablaron ayer.")},
      // gitar, which the analyser knows without its simple past
      {U8(u8"Estàvem tan cansats que ens gitàrem."), U8(u8"Estábamos tan cansados que nos acostamos.")},
      {U8(u8"Ens gitàrem tard."), "Nos acostamos tarde."},
      // a verb whose rule reads the words after it, in either series of
      // the subjunctive the form is read in
      {"Els pares sentiren un soroll.", "Los padres oyeron un ruido."},
      {U8(u8"Quan sentírem el soroll, vam eixir."), U8(u8"Cuando oímos el ruido, salimos.")},
      {"Volia que sentiren un soroll.", U8(u8"Quería que oyesen un ruido.")},
      // que after a noun of fear tells what is feared, no relative
      {"Tinc por que no la deixaren entrar.", "Tengo miedo de que no la dejasen entrar."},
      // ser's forms, which spell its old conditional too: the subjunctive
      // where it is the one mood that follows, the past or the conditional
      // elsewhere
      {U8(u8"Si fórem rics, viatjaríem."), U8(u8"Si fuéramos ricos, viajaríamos.")},
      {U8(u8"Volia que fores feliç."), U8(u8"Quería que fueses feliz.")},
      {U8(u8"Espere que fóra veritat."), "Espero que fuese verdad."},
      {U8(u8"Tant de bo fóra veritat."), U8(u8"Ojalá fuese verdad.")},
      {U8(u8"Deia que fórem els primers."), U8(u8"Decía que fuimos los primeros.")},
      {U8(u8"No sé si fóra possible."), U8(u8"No sé si sería posible.")},
      // the present eres spelt as the imperfect, before or after a word of
      // past time in its sentence
      {"On eres ahir?", U8(u8"¿Dónde estabas ayer?")},
      {"On eres aleshores?", U8(u8"¿Dónde estabas entonces?")},
      {"Tu eres el meu amic.", U8(u8"Tú eres mi amigo.")},
  });
}

// After a copula a word that spells an adjective and an infinitive (dur)
// is the adjective: molt grades it and ha estat is ser's.
TEST(CatalanReadingsTest, AnAdjectiveThatSpellsAnInfinitiveAfterACopula) {
  ExpectCatalanTranslations({
      {"L'hivern ha estat molt dur.", "El invierno ha sido muy duro."},
      {U8(u8"És molt dur."), "Es muy duro."},
      {"Ha estat malalt.", "Ha estado enfermo."},
      {"M'agrada molt llegir.", "Me gusta mucho leer."},
  });
}

// A weekday that dates what a verb or fins tells takes the Spanish article;
// the weekday of every week, a span of days and a subject keep theirs.
// roba is the clothes but after its subject pronoun; subordre is a
// subcommand; "al" before a place that keeps data says where, also at the
// head of a line after a line with no mark, unless li doubles the phrase.
TEST(CatalanReadingsTest, WeekdaysAndWordsOfMessages) {
  ExpectCatalanTranslations({
      {"Hem de tornar dilluns.", "Tenemos que volver el lunes."},
      {"Ens veiem dijous a la tarda.", "Nos vemos el jueves por la tarde."},
      // after an object, before the conjunction that ends its clause
      {"Tinc un examen dijous i encara no he acabat.", U8(u8"Tengo un examen el jueves y todavía no he acabado.")},
      {"Fins dilluns!", U8(u8"¡Hasta el lunes!")},
      // fins després that ends its clause is the farewell
      {U8(u8"Fins després!"), U8(u8"¡Hasta luego!")},
      {U8(u8"Fins després de sopar no el veurem."), U8(u8"Hasta después de cenar no lo veremos.")},
      {U8(u8"S'ha ajornat fins dijous perquè plou."), U8(u8"Se ha aplazado hasta el jueves porque llueve.")},
      // a after a verb that moves a thing to another day: al
      {U8(u8"La reunió s'ha ajornat a dijous."), U8(u8"La reunión se ha aplazado al jueves.")},
      {"Ho passem a dilluns.", "Lo pasamos al lunes."},
      {"Treballa de dilluns a divendres.", "Trabaja de lunes a viernes."},
      {"Des de dimarts no ha plogut.", "Desde el martes no ha llovido."},
      {"TORNAREM DIMARTS.", "VOLVEREMOS EL MARTES."},
      {"Els dilluns tanquem.", "Los lunes cerramos."},
      {"De dilluns a divendres.", "De lunes a viernes."},
      {"Lliureu-lo abans de dimecres.", U8(u8"Entregadlo antes del miércoles.")},
      {"Les entrades es vendran a partir de dimarts.", U8(u8"Las entradas se venderán a partir del martes.")},
      {U8(u8"El dilluns és festiu."), "El lunes es festivo."},
      {"Compra roba.", "Compra ropa."},
      {"He comprat roba.", "He comprado ropa."},
      {"fruita, formatges, roba", "fruta, quesos, ropa"},
      {"Ell roba diners.", U8(u8"Él roba dinero.")},
      {"La subordre no existeix.", "El subcomando no existe."},
      {"No queda espai per a fitxers al servidor", "No queda espacio para ficheros en el servidor"},
      {"Hi ha un error al paquet.", "Hay un error en el paquete."},
      {"Afegeix el fitxer al paquet.", U8(u8"Añade el fichero al paquete.")},
      {"Envia el fitxer al servidor.", U8(u8"Envía el fichero al servidor.")},
      {U8(u8"L'opció és al menú."), U8(u8"La opción está en el menú.")},
      {U8(u8"Torna al menú."), U8(u8"Vuelve al menú.")},
      {U8(u8"No s'ha pogut escoltar al sòcol"), "No se ha podido escuchar en el socket"},
      {"Prova-ho\nal repositori li manca un blob", U8(u8"Pruébalo\nal repositorio le falta un blob")},
  });
}

// Verbs the open dictionary renders by a Spanish word of another sense
// (posar: poner, not posar; restar: quedar, not restar; mesurar: medir), words of our own
// Catalan list it cannot translate, and a la vegada, which it leaves as it
// is; emprar is usar, suprimir eliminar, the adjective mitjà medio, the
// servidor intermediari the proxy, the memòria intermèdia the búfer, an
// octet a byte, the sequences and characters d'escapada de escape, and a
// paleta a palette, not a bricklayer.
TEST(CatalanReadingsTest, WordsTheOpenDictionaryMistranslates) {
  ExpectCatalanTranslations({
      {U8(u8"Posa-ho aquí."), U8(u8"Ponlo aquí.")},
      {"Ha posat el fitxer.", "Ha puesto el fichero."},
      {"no resta cap fitxer", U8(u8"no queda ningún fichero")},
      {"La resta del fitxer.", "El resto del fichero."},
      {"Usa les dues opcions a la vegada.", "Usa las dos opciones a la vez."},
      {U8(u8"A la tornada ens vam trobar la veïna, que ens va convidar."),
       U8(u8"A la vuelta nos encontramos a la vecina, que nos invitó.")},
      {"cadena acabada en zero, terminat amb zeros", "cadena acabada en cero, terminado con ceros"},
      {U8(u8"L'esborrament i el descart."), "El borrado y el descarte."},
      {U8(u8"El xifratge i la concordància."), "El cifrado y la concordancia."},
      {U8(u8"Un trígraf i un enumerador."), U8(u8"Un trígrafo y un enumerador.")},
      {U8(u8"L'òfset de cerca."), U8(u8"El desplazamiento de búsqueda.")},
      {"Colora la sortida.", "Colorea la salida."},
      // the Valencian assentar-se is to sit down
      {U8(u8"Mentrestant, assente's ací."), U8(u8"Mientras tanto, siéntese aquí.")},
      {U8(u8"L'animal, que mesura a penes dos centímetres, viu al bosc."),
       U8(u8"El animal, que mide apenas dos centímetros, vive en el bosque.")},
      {U8(u8"Mesurem la distància."), "Medimos la distancia."},
      {"No es pot emprar amb --sparse.", "No se puede usar con --sparse."},
      {U8(u8"Introduïu un nom d'usuari a suprimir:"), "Introducid un nombre de usuario a eliminar:"},
      {U8(u8"la supressió del directori"), U8(u8"la eliminación del directorio")},
      {U8(u8"el nivell del mar mitjà"), "el nivel del mar medio"},
      {U8(u8"un mitjà de transport"), "un medio de transporte"},
      {"Estableix el servidor intermediari", "Establece el proxy"},
      {U8(u8"La memòria intermèdia d'arguments és massa menuda"), U8(u8"El búfer de argumentos es demasiado pequeño")},
      {U8(u8"les memòries intermèdies"), U8(u8"los búferes")},
      {U8(u8"La memòria és plena."), U8(u8"La memoria está llena.")},
      {U8(u8"les seqüències d'escapada"), "las secuencias de escape"},
      {U8(u8"un caràcter d'escapada"), U8(u8"un carácter de escape")},
      {"no s'han pogut assignar 10 octets", "no se han podido asignar 10 bytes"},
      {"Si s'hauria d'utilitzar una paleta", U8(u8"Si se debería utilizar una paleta")},
  });
}

// Names of languages and peoples that neither open dictionary holds, of our
// own word lists, inflect and translate as adjectives and nouns.
TEST(CatalanReadingsTest, NamesOfLanguagesOfOurOwnLists) {
  ExpectCatalanTranslations({
      {U8(u8"Parla tàtar i feroès."), U8(u8"Habla tártaro y feroés.")},
      {U8(u8"Els tàtars i les noies feroeses."), U8(u8"Los tártaros y las chicas feroesas.")},
      {U8(u8"Un poble tadjik. L'amhàric i el ioruba."), U8(u8"Un pueblo tayiko. El amárico y el yoruba.")},
  });
}

// What is left to do: per before an infinitive after a quantity that tenir
// or haver-hi has is que, after one that quedar has por; elsewhere it is
// the purpose, para.  prou before a noun agrees with it as suficiente; i
// prou closing a clause is y basta.
// estat after haver: sido before what ser says (a participle, a noun
// phrase, an adjective that is no state), estado before a state or a place
// and as the noun.
TEST(CatalanReadingsTest, EstatIsSidoWhereSerIsMeant) {
  ExpectCatalanTranslations({
      {"La contrasenya ja ha estat utilitzada.", U8(u8"La contraseña ya ha sido utilizada.")},
      {"El fitxer ha estat esborrat.", "El fichero ha sido borrado."},
      {"Ha estat completament eliminat.", "Ha sido completamente eliminado."},
      {"Ha estat un error.", "Ha sido un error."},
      {"No ha estat possible.", "No ha sido posible."},
      // also an adjective that spells an adverb too; clar of no noun is settled, estar's
      {"El missatge no ha estat clar.", "El mensaje no ha sido claro."},
      {"Ha estat fort.", "Ha sido fuerte."},
      {"Tot ha estat clar.", "Todo ha estado claro."},
      {U8(u8"Això no ha estat gens clar."), "Esto no ha estado nada claro."},
      {"Ha estat malalt.", "Ha estado enfermo."},
      {"He estat molt enfeinat.", "He estado muy atareado."},
      {"Ja era despert quan vas trucar.", U8(u8"Ya estaba despierto cuando llamaste.")},
      {"La porta ha estat oberta tot el dia.", U8(u8"La puerta ha estado abierta todo el día.")},
      // but a participle of a state before its agent is the passive
      {"El compte ha estat bloquejat per la policia.", U8(u8"La cuenta ha sido bloqueada por la policía.")},
      {"La porta ha estat tancada per en Joan.", "La puerta ha sido cerrada por Joan."},
      {"El compte ha estat bloquejat per motius de seguretat.",
       "La cuenta ha sido bloqueada por motivos de seguridad."},
      {U8(u8"L'accés ha estat tancat per raons de seguretat."),
       U8(u8"El acceso ha sido cerrado por razones de seguridad.")},
      {U8(u8"Ha estat aquí."), U8(u8"Ha estado aquí.")},
      {"He estat treballant.", "He estado trabajando."},
      // a gerund that spells a noun too, or takes its object, is estar's; an
      // adjective it spells is what ser says
      {"Hem estat parlant amb ella.", "Hemos estado hablando con ella."},
      {"Hem estat mirant la tele.", "Hemos estado mirando la tele."},
      {"Ha estat interessant.", "Ha sido interesante."},
      {"Ha estat molt emocionant.", "Ha sido muy emocionante."},
      {"L'estat del fitxer.", "El estado del fichero."},
      {"quant temps ha estat el sistema en marxa", U8(u8"cuánto tiempo ha estado el sistema en marcha")},
      // a definite noun phrase that ends the clause is what ser says, but
      // after a word that asks where
      {"Podria haver-ne estat la causa.", U8(u8"Podría haber sido la causa.")},
      {"Ha estat la causa del problema.", "Ha sido la causa del problema."},
      {"Ha estat el motiu.", "Ha sido el motivo."},
      {"On ha estat el nen?", U8(u8"¿Dónde ha estado el niño?")},
      {U8(u8"Aquí ha estat el gos."), U8(u8"Aquí ha estado el perro.")},
      // ... so after a possessive, before the qui of a cleft sentence, and
      // after an adjective that ranks
      {U8(u8"Ha estat el meu germà qui ho ha fet."), U8(u8"Ha sido mi hermano quien lo ha hecho.")},
      {"Ha estat la meva mare a casa tot el dia.", U8(u8"Ha estado mi madre en casa todo el día.")},
      {"Ha estat el millor dia de la meva vida.", U8(u8"Ha sido el mejor día de mi vida.")},
      {U8(u8"Ha estat l'últim a sortir."), U8(u8"Ha sido el último en salir.")},
      // ... and the més of a superlative, after the article or the noun
      {U8(u8"Aquest any ha estat el més sec."), U8(u8"Este año ha sido el más seco.")},
      {U8(u8"Aquesta ha estat la menys cara."), U8(u8"Esta ha sido la menos cara.")},
      {U8(u8"Ha estat el dia més calorós de l'estiu."), U8(u8"Ha sido el día más caluroso del verano.")},
      // a strong pronoun before the qui of a cleft sentence
      {"Ha estat ell qui ho ha dit.", U8(u8"Ha sido él quien lo ha dicho.")},
      // ... or its que, which Spanish says quien
      {"Ha estat ella que ho ha trencat.", "Ha sido ella quien lo ha roto."},
      {U8(u8"Són ells que ho diuen."), "Son ellos quienes lo dicen."},
      // ... and after an adverb of time or of place, cuando or donde
      {"Va ser ahir que ho vaig saber.", "Fue ayer cuando lo supe."},
      {U8(u8"És aquí que viu la meva germana."), U8(u8"Es aquí donde vive mi hermana.")},
      // interessat takes en before an infinitive, as últim does
      {"Les persones interessades a participar poden venir.", "Las personas interesadas en participar pueden venir."},
      {U8(u8"Està interessat a comprar-ho."), U8(u8"Está interesado en comprarlo.")},
  });
}

TEST(CatalanReadingsTest, WhatIsLeftToDoAndWhatIsEnough) {
  ExpectCatalanTranslations({
      {"Tinc moltes coses per comprar.", "Tengo muchas cosas que comprar."},
      {"No hi ha res per fer.", "No hay nada que hacer."},
      // in a compound tense the participle is the verb: haber is no having
      {"No he tingut res per fer.", "No he tenido nada que hacer."},
      {"No ha fet res per arreglar el carrer.", "No ha hecho nada para arreglar la calle."},
      // res asks whether there is anything in a question or a condition
      // that nothing denies
      {"Vols res?", U8(u8"¿Quieres algo?")},
      {U8(u8"Hi ha res més?"), U8(u8"¿Hay algo más?")},
      {U8(u8"Si necessites res, digues-m'ho."), U8(u8"Si necesitas algo, dímelo.")},
      {"No vols res?", U8(u8"¿No quieres nada?")},
      {U8(u8"Res més?"), U8(u8"¿Nada más?")},
      {"Sense dir res.", "Sin decir nada."},
      {"Tenim moltes coses per a fer.", "Tenemos muchas cosas que hacer."},
      {"Queda molt per fer.", "Queda mucho por hacer."},
      // so after estar, of a thing still to be done, seen or decided
      {U8(u8"La feina encara està per fer."), U8(u8"El trabajo todavía está por hacer.")},
      {U8(u8"Està per veure si ho aprovaran."), U8(u8"Está por ver si lo aprobarán.")},
      {"Tot estava per decidir.", U8(u8"Todo estaba por decidir.")},
      // an infinitive that the quantity grades: the purpose
      {"Cal treballar molt per aconseguir les coses.", "Hay que trabajar mucho para conseguir las cosas."},
      {"Tinc que estudiar molt per aprovar.", "Tengo que estudiar mucho para aprobar."},
      {"Tinc molt temps per fer-ho.", "Tengo mucho tiempo para hacerlo."},
      {U8(u8"Hi ha un botó per tancar."), U8(u8"Hay un botón para cerrar.")},
      {"Ho faig per comprar pa.", "Lo hago para comprar pan."},
      {"No teniu prou espai lliure.", U8(u8"No tenéis suficiente espacio libre.")},
      {U8(u8"no hi ha prou dades binàries"), "no hay suficientes datos binarios"},
      {U8(u8"És prou gran."), "Es bastante grande."},
      {"Practiqueu i prou.", "Practicad y basta."},  // and that is all
      // haver-n'hi prou is bastar in every tense, con before what is enough
      {U8(u8"No n'hi havia prou amb les crítiques."), U8(u8"No bastaba con las críticas.")},
      {U8(u8"N'hi haurà prou de signar aquí."), U8(u8"Bastará con firmar aquí.")},
      {U8(u8"N'hi va haver prou que ho digués."), U8(u8"Bastó con que lo dijera.")},
      {U8(u8"Em va dir que ja n'hi havia prou per avui."), U8(u8"Me dijo que ya bastaba por hoy.")},
  });
}

// Set phrases of speech whose Spanish is no word-by-word rendering: com més
// aviat millor is cuanto antes, even though com més is cuanto más; the tag
// oi is verdad, which takes the opening mark where it stands, and the call
// ei is eh; cap before on or allà is hacia, the determiner ningún before a
// noun; diners, a plural, is the singular dinero with the words that count
// it or point to it; a dalt de tot is arriba del todo, and pel que fa al en
// cuanto al.
TEST(CatalanReadingsTest, SetPhrasesOfSpeech) {
  ExpectCatalanTranslations({
      {U8(u8"Contesteu com més aviat millor."), "Contestad cuanto antes."},
      {U8(u8"Contesteu com més prompte millor."), "Contestad cuanto antes."},  // the Valencian prompte
      {U8(u8"Més prompte o més tard ho sabrà."), U8(u8"Tarde o temprano lo sabrá.")},
      {U8(u8"Més tard o més d'hora ho sabrà."), U8(u8"Tarde o temprano lo sabrá.")},
      {U8(u8"Amb tot i això, ho farem."), U8(u8"Aun así, lo haremos.")},
      {U8(u8"Vine com més aviat possible."), "Ven lo antes posible."},
      {U8(u8"Com més aviat arribis, millor."), U8(u8"Cuanto más pronto llegues, mejor.")},
      {"Ho has vist, oi?", U8(u8"Lo has visto, ¿verdad?")},
      {U8(u8"Oi que és bonic?"), U8(u8"¿Verdad que es bonito?")},
      // ei, the call, is eh
      {U8(u8"Ei, què tal?"), U8(u8"Eh, ¿qué tal?")},
      // the question after the one called opens after the comma, also
      // where its verb spells a noun after its weak pronoun
      {"Pau, m'ajudes?", U8(u8"Pau, ¿me ayudas?")},
      {"Marta, ens ajudes?", U8(u8"Marta, ¿nos ayudas?")},
      // and a question asked back with y and a subject pronoun alone
      {U8(u8"Com estàs? Molt bé, i tu?"), U8(u8"¿Cómo estás? Muy bien, ¿y tú?")},
      {U8(u8"Jo prou bé, i vostè?"), U8(u8"Yo bastante bien, ¿y usted?")},
      {"Vols pa, o vi?", U8(u8"¿Quieres pan, o vino?")},
      {U8(u8"La veritat és que no ho sé."), U8(u8"La verdad es que no lo sé.")},
      {U8(u8"Que vagi bé!"), U8(u8"¡Que le vaya bien!")},
      {U8(u8"Que vages bé!"), U8(u8"¡Que te vaya bien!")},  // the Valencian vages
      {U8(u8"Que vagis molt bé!"), U8(u8"¡Que te vaya muy bien!")},
      {U8(u8"Que vagi bé l'examen."), "Que vaya bien el examen."},
      {"Escolta, ei!", U8(u8"¡Escucha, eh!")},
      {"Cap on vas?", U8(u8"¿Hacia dónde vas?")},
      {U8(u8"Ves cap allà."), U8(u8"Ve hacia allá.")},
      {"Mira cap amunt i cap avall.", "Mira hacia arriba y hacia abajo."},
      {"No hi ha cap error.", U8(u8"No hay ningún error.")},
      {"No tinc diners.", "No tengo dinero."},
      {"Els diners del banc.", "El dinero del banco."},
      {"He perdut molts diners.", "He perdido mucho dinero."},
      {"No tinc prou diners.", "No tengo suficiente dinero."},
      {"Hi ha massa diners.", "Hay demasiado dinero."},
      {"Quants diners tens?", U8(u8"¿Cuánto dinero tienes?")},
      {"Tots els diners.", "Todo el dinero."},
      {"Amb els seus diners.", "Con su dinero."},
      {"Apostes usant diners reals", "Apuestas usando dinero real"},
      {"Amb els seus fitxers.", "Con sus ficheros."},  // the possessive's own row
      {U8(u8"Moveu-lo a dalt de tot de la pàgina."), U8(u8"Movedlo arriba del todo de la página.")},
      {"Excepte pel que fa al lloc.", "Excepto en cuanto al lugar."},
      {"Pel que fa a la casa, no.", "En cuanto a la casa, no."},
      {U8(u8"En quant a la reunió, no hi aniré."), U8(u8"En cuanto a la reunión, no iré.")},
      {U8(u8"Quant a la reunió, no hi aniré."), U8(u8"En cuanto a la reunión, no iré.")},
      {U8(u8"Quant al preu, és car."), "En cuanto al precio, es caro."},
      {U8(u8"En quant al preu, és car."), "En cuanto al precio, es caro."},
  });
}

// possibilitat is the noun, posibilidad, where nothing tells that it is the
// participle of possibilitar: at the head of a label and after a count.
TEST(CatalanReadingsTest, PossibilitatIsThePossibility) {
  ExpectCatalanTranslations({
      {"Possibilitat de gastar diners", "Posibilidad de gastar dinero"},
      {U8(u8"Hi ha %d possibilitat per a l'alternativa %s."), U8(u8"Hay %d posibilidad para la alternativa %s.")},
      {"Sense possibilitat de parlar", "Sin posibilidad de hablar"},
  });
}

// Words of programs' messages the open dictionary renders in another sense:
// OR in capitals is the operator, or the gold; variant is the noun, the
// enllaçador the enlazador, temporari temporal, respecte before a
// preposition respecto, the noun respeto elsewhere, and parell, a pair or
// even, par, where la parella stays pareja.
TEST(CatalanReadingsTest, WordsOfMessagesInTheirSense) {
  ExpectCatalanTranslations({
      {"OR a nivell de bits", "OR a nivel de bits"},
      {"AND i OR", "AND y OR"},
      {"un or pur", "un oro puro"},
      {U8(u8"variant d'arquitectura desconeguda"), "variante de arquitectura desconocida"},
      {"les variants del teclat", "las variantes del teclado"},
      {U8(u8"Llegeix el fitxer generat per l'enllaçador."), "Lee el fichero generado por el enlazador."},
      {"els fitxers temporaris", "los ficheros temporales"},
      {U8(u8"serà interpretat respecte al seu directori"), U8(u8"será interpretado respecto a su directorio")},
      {U8(u8"serà interpretat respecte al directori"), U8(u8"será interpretado respecto al directorio")},
      {"els noms respecte als directoris", "los nombres respecto a los directorios"},
      {"Se situen respecte de la finestra.", U8(u8"Se sitúan respecto de la ventana.")},
      {U8(u8"és fora de rang respecte a la taula"), U8(u8"está fuera de rango respecto a la tabla")},
      {"El respecte.", "El respeto."},
      // so before an elided d'
      {"Ha baixat respecte d'ahir.", "Ha bajado respecto de ayer."},
      {U8(u8"Respecte d'això, no en sé res."), U8(u8"Respecto de esto, no sé nada.")},
      {U8(u8"Intercanvia cada parell d'octets de l'entrada."), "Intercambia cada par de bytes de la entrada."},
      {"el conjunt de parells de fitxers", "el conjunto de pares de ficheros"},
      {"ha de ser positiu i parell", "debe ser positivo y par"},
      {"la parella clau/valor", "la pareja clave/valor"},
  });
}

// A letter home: an adjective that spells a verb after where, when or how
// is the verb; faig is the verb but after a determiner; força and massa
// after a feminine determiner are the nouns whatever follows; perquè
// before volem, which only voler spells in one mood, is the cause; encara
// before an object pronoun and its verb is the adverb.  Estimat senyor opens
// a letter with estimado.  The mama is the mother, and so is the papa
// called to or after a possessive.
TEST(CatalanReadingsTest, ALetterHomeReadsItsVerbsAndNouns) {
  ExpectCatalanTranslations({
      {"Estimat senyor Puig:", U8(u8"Estimado señor Puig:")},
      {U8(u8"La mama és a casa."), U8(u8"La mamá está en casa.")},
      {"Papa, on vas?", U8(u8"Papá, ¿dónde vas?")},
      {"El meu papa treballa.", U8(u8"Mi papá trabaja.")},
      {"Demana-li on viu.", U8(u8"Pregúntale dónde vive.")},
      {U8(u8"No sé on viu ara."), U8(u8"No sé dónde vive ahora.")},
      {"On viu?", U8(u8"¿Dónde vive?")},
      {"Un home viu.", "Un hombre vivo."},
      {"Ja faig el sopar.", "Ya hago la cena."},
      {U8(u8"No sé què faig aquí."), U8(u8"No sé qué hago aquí.")},
      {U8(u8"El faig és un arbre."), U8(u8"El haya es un árbol.")},
      {"Remena-ho fins que quedi una massa fina.", U8(u8"Remuévelo hasta que quede una masa fina.")},
      {U8(u8"Cal molta força."), "Hace falta mucha fuerza."},
      {U8(u8"És una mica massa gran."), "Es un poco demasiado grande."},
      {U8(u8"Amb força gent."), "Con bastante gente."},
      {U8(u8"Ho fem perquè volem."), "Lo hacemos porque queremos."},
      {U8(u8"Estudia perquè aprovi l'examen."), "Estudia para que apruebe el examen."},
      // a noun after its determiner is the subject, whatever verb form
      // either spells (plantes, of plantar; moltes, of moldre)
      {U8(u8"Regueu perquè les plantes creixin."), "Regad para que las plantas crezcan."},
      {U8(u8"Ho dic perquè moltes persones ho sàpiguen."), "Lo digo para que muchas personas lo sepan."},
      // a form one verb spells in both moods, the central indicative and
      // the Valencian subjunctive, is the cause; one mood alone decides
      {U8(u8"No hi vull anar perquè molesten."), "No quiero ir porque molestan."},
      {U8(u8"Parla fort perquè el senten."), "Habla fuerte porque lo sienten."},
      {U8(u8"Ho guardo perquè no es perda."), "Lo guardo para que no se pierda."},
      {U8(u8"Ho dic perquè ho sàpien."), "Lo digo para que lo sepan."},
      // but after a verb of handing over, or of telling to the person of
      // the verb after perquè, such a form is what the clause is for
      {U8(u8"Ho envio perquè hi doneu un cop d'ull."), U8(u8"Lo envío para que le deis un vistazo.")},
      {U8(u8"Us ho explico perquè ho proveu."), U8(u8"Os lo explico para que lo probéis.")},
      // and so after a time given to do it
      {U8(u8"Tenen un termini de deu dies perquè presenten la documentació."),
       U8(u8"Tienen un plazo de diez días para que presenten la documentación.")},
      // the present indicative after que of a verb of hope or need is the
      // subjunctive; the future stays
      {U8(u8"Espero que vens demà."), U8(u8"Espero que vengas mañana.")},
      {U8(u8"Espero que estàs bé."), U8(u8"Espero que estés bien.")},
      {U8(u8"Espero que vindràs."), U8(u8"Espero que vendrás.")},
      // a command to wait for what the subjunctive tells takes a before que;
      // espera, the present too, commands among commands of tu
      {U8(u8"Espereu que s'apagui el llum."), U8(u8"Esperad a que se apague la luz.")},
      {U8(u8"Vine aquí i espera que acabi la pel·lícula."), U8(u8"Ven aquí y espera a que acabe la película.")},
      {"Digues-li que pugi. Espera que vinga el metge.", U8(u8"Dile que suba. Espera a que venga el médico.")},
      // so does it after que of a verb of proposing, achieving or preventing
      {"Proposa que anem al cine.", "Propone que vayamos al cine."},
      {U8(u8"Ha proposat que escriguem una carta i que anem tots junts a l'ajuntament."),
       "Ha propuesto que escribamos una carta y que vayamos todos juntos al ayuntamiento."},
      {U8(u8"Això evita que es mullen."), "Esto evita que se mojen."},
      {"Vam aconseguir que ens escolten.", "Conseguimos que nos escuchen."},
      // and of letting, claiming and fearing
      {U8(u8"Reclamen que es convoquen més places."), U8(u8"Reclaman que se convoquen más plazas.")},
      {"Deixa que t'ajuden.", "Deja que te ayuden."},
      {"Temen que plantegen problemes.", "Temen que planteen problemas."},
      // and of causing, fer right before que
      {U8(u8"Açò fa que ens quedem a casa."), "Esto hace que nos quedemos en casa."},
      // an adverb that spells a verb is the adverb before the object
      // pronoun of a verb, the verb before an article and its noun
      {"Encara el trobo a faltar.", U8(u8"Todavía lo echo de menos.")},
      {U8(u8"Encara la situació amb valentia."), U8(u8"Encara la situación con valentía.")},
      // but right after a verb, capital or not, the adverb (fora: fuera, not sería)
      {"Tragueren fora el gos.", "Sacaron fuera el perro."},
      {"Treu fora la brossa.", "Saca fuera la basura."},
      // opening the sentence before fora and its object, the command of tu
      {"Posa fora les cadires.", "Pon fuera las sillas."},
  });
}

// The Valencian imperative dis, command veges, spoken future ixirem and
// spoken vullc, and the Balearic first persons tenc and faç, and those
// without the o of the central ones after jo (pens, trob), are the forms of
// their verbs.
TEST(CatalanReadingsTest, ValencianAndBalearicFormsOfDirEixirTenirAndFer) {
  ExpectCatalanTranslations({
      {"Dis-li que vinga.", "Dile que venga."},
      {U8(u8"Demà ixirem a les vuit."), U8(u8"Mañana saldremos a las ocho.")},
      // the spoken vullc is vull
      {"Vullc anar-me'n.", "Quiero irme."},
      {U8(u8"No vullc que vingues."), "No quiero que vengas."},
      // and the Valencian naixca, naixquen, néixer's beside nasca
      {U8(u8"Espere que el xiquet naixca bé."), U8(u8"Espero que el niño nazca bien.")},
      {U8(u8"Quan naixquen els xiquets, vindrem."), U8(u8"Cuando nazcan los niños, vendremos.")},
      // veure's Valencian imperfect subjunctive veiera, veieres, beside vera
      {"Volia que ho veiera.", U8(u8"Quería que lo viera.")},
      {"Volia que ho veieres.", U8(u8"Quería que lo vieras.")},
      // ... and eixir's eixen, beside ixen, and ixca, ixquen, beside isca
      {U8(u8"Els pescadors eixen al llac."), "Los pescadores salen al lago."},
      {U8(u8"No crec que ixca el sol demà."), U8(u8"No creo que salga el sol mañana.")},
      {"Quan ixquen de classe, sopem.", "Cuando salgan de clase, cenamos."},
      // omplir's Valencian ompla
      {"No ompla massa el tambor.", "No llene demasiado el tambor."},
      // the Valencian infinitive paréixer, of a verb the generators alone write
      {U8(u8"Va paréixer cansat i ha de paréixer fàcil."), U8(u8"Pareció cansado y debe parecer fácil.")},
      {"Jo tenc molta feina.", "Yo tengo mucho trabajo."},
      {U8(u8"Jo ho faç així."), U8(u8"Yo lo hago así.")},
      // the Balearic first person without its o, after jo
      {U8(u8"Jo pens que sí."), U8(u8"Yo pienso que sí.")},
      {"Jo no ho trob.", "Yo no lo encuentro."},
      // the Valencian first person of llegir, which spells the third too,
      // after jo and an adverb
      {"Jo mai no el llig.", "Yo nunca lo leo."},
      {U8(u8"Jo també llig."), U8(u8"Yo también leo.")},
      // ... and that of cosir, which spells the plural of the letter cu too
      {"Jo cus la roba.", "Yo coso la ropa."},
      {U8(u8"Jo em cus el botó."), U8(u8"Yo me coso el botón.")},
      {U8(u8"Jo també cus."), U8(u8"Yo también coso.")},
      {"Quan tinc temps, cus la roba.", "Cuando tengo tiempo, coso la ropa."},
      {"Ell cus la roba.", U8(u8"Él cose la ropa.")},
      // ... and the Valencian imperfect subjunctive, which spells a noun too, in the third person of its subject
      {U8(u8"Després que l'equip marqués, vam sortir."), U8(u8"Después de que el equipo marcara, salimos.")},
      // ... also after a noun of a person, which the noun it spells would qualify
      {U8(u8"Quan el jugador marqués el gol, tothom va cridar."),
       U8(u8"Cuando el jugador marcara el gol, todo el mundo gritó.")},
      {U8(u8"Si el davanter marqués, guanyaríem."), U8(u8"Si el delantero marcara, ganaríamos.")},
      // ... and that of rebre and percebre, the third person's spelt with p
      {"Jo rep el paquet.", "Yo recibo el paquete."},
      {"Jo no el rep.", "Yo no lo recibo."},
      {"Jo percep un soroll.", "Yo percibo un ruido."},
      {"Ell rep el paquet.", U8(u8"Él recibe el paquete.")},
      // ... and of combatre and debatre, whose form spells the noun too
      {"Jo combat la por.", "Yo combato el miedo."},
      {"Jo debat amb ells.", "Yo debato con ellos."},
      {"El combat va ser dur.", "El combate fue duro."},
      // ... or of dubtar, spelt as the noun, opening its clause before que
      // and a subjunctive
      {U8(u8"Dubte que ho sàpiguen."), "Dudo que lo sepan."},
      {"Dubte que se'n vagen.", "Dudo que se vayan."},
      {"Dubte que acabe a temps.", "Dudo que acabe a tiempo."},
      // ... or after a weak pronoun, the subject unsaid
      {U8(u8"M'estim més quedar-me."), "Prefiero quedarme."},
      {"T'estim molt.", "Te quiero mucho."},
      {U8(u8"Em pens que sí."), U8(u8"Creo que sí.")},
      // ... and the Valencian first person, a further form of its person
      {U8(u8"Em pense que plourà."), U8(u8"Creo que lloverá.")},
      {U8(u8"M'estime més quedar-me."), "Prefiero quedarme."},
      {"Decidiu-ho vosaltres.", "Decididlo vosotros."},
      // the subjunctive veges as a command before si
      {"Veges si ve.", "Mira si viene."},
      {"No cal que veges si ve.", "No hace falta que veas si viene."},
  });
}

// A weekday that opens a clause after its conjunction, before the verb,
// dates what the clause tells and takes the article; after a conjunction
// that joins it to a weekday before it, it ends a list of days.  An
// imperative spelt as the subjunctive after quan says when, no question;
// calling a place keeps its a.
TEST(CatalanReadingsTest, ANoticeOfWhenAndWhereToCall) {
  ExpectCatalanTranslations({
      {U8(u8"Crec que divendres plourà."), U8(u8"Creo que el viernes lloverá.")},
      {"Crec que dilluns el metge no passa consulta.", U8(u8"Creo que el lunes el médico no pasa consulta.")},
      {U8(u8"Recordeu que dimarts els xiquets de quart aniran d'excursió."),
       U8(u8"Recordad que el martes los niños de cuarto irán de excursión.")},
      {U8(u8"Si dijous no plou, anirem d'excursió."), U8(u8"Si el jueves no llueve, iremos de excursión.")},
      {"Vaig treballar molt i dimarts vaig descansar.", U8(u8"Trabajé mucho y el martes descansé.")},
      {U8(u8"Ho faré però dilluns ho enviaré."), U8(u8"Lo haré pero el lunes lo enviaré.")},
      {U8(u8"Dissabte o diumenge vindré."), U8(u8"Sábado o domingo vendré.")},
      // after doncs or a comma the day opens its clause too, but in a list
      {U8(u8"Com cada any, dissabte hi haurà festa."), U8(u8"Como cada año, el sábado habrá fiesta.")},
      {U8(u8"Doncs dissabte hi haurà festa."), U8(u8"Pues el sábado habrá fiesta.")},
      {"Dilluns, dimarts i dimecres obrim a les nou.", U8(u8"Lunes, martes y miércoles abrimos a las nueve.")},
      {U8(u8"Digueu-me quan ho sapigueu."), U8(u8"Decidme cuando lo sepáis.")},
      {U8(u8"Digueu-me quan vindreu."), U8(u8"Decidme cuándo vendréis.")},
      {"Truqueu a l'ajuntament.", "Llamad al ayuntamiento."},
      {U8(u8"Et trucaré tan bon punt pugui."), U8(u8"Te llamaré en cuanto pueda.")},
      {U8(u8"Treballa a l'ajuntament."), "Trabaja en el ayuntamiento."},
  });
}

// The Valencian present subjunctive, spelt as the central indicative (cantes,
// canten, pagues), reads as the subjunctive after a que that asks for it
// with a subject pronoun between them, after a believing verb that no
// denies, but in a question, and after a que that opens its sentence to wish
// or bid, but in a question or where the form is the indicative alone,
// after fear, after the one asked and after tant de bo; a que that asks for
// nothing keeps the indicative.
TEST(CatalanReadingsTest, ValencianSubjunctiveAfterASubjectOrADeniedBelief) {
  ExpectCatalanTranslations({
      {"No vull que tu pagues el sopar.", U8(u8"No quiero que tú pagues la cena.")},
      {"Vull que ells canten.", "Quiero que ellos canten."},
      {"Vull que tu no ho pagues.", U8(u8"Quiero que tú no lo pagues.")},
      {"Vull que tu em telefones.", U8(u8"Quiero que tú me telefonees.")},
      {"No crec que canten.", "No creo que canten."},
      {"No crec que ells canten millor que nosaltres.", "No creo que ellos canten mejor que nosotros."},
      {"No pensem que ho pagues tu.", U8(u8"No pensamos que lo pagues tú.")},
      {"No creu que canten.", "No cree que canten."},
      {"No crec que ho sap.", "No creo que lo sepa."},
      {U8(u8"No creus que és tard?"), U8(u8"¿No crees que es tarde?")},
      {U8(u8"No penses que és fàcil."), U8(u8"No pienses que es fácil.")},  // forbids
      {U8(u8"Crec que canten bé."), "Creo que cantan bien."},
      {"Diu que tu pagues.", U8(u8"Dice que tú pagas.")},
      // a second verb joined to the first keeps its mood past the subject
      {"Espere que Pere i Anna vinguen i parlen.", "Espero que Pere y Anna vengan y hablen."},
      {"Vull que ells canten i ballen.", "Quiero que ellos canten y bailen."},
      {"Espere que els nens vinguen i parlen.", U8(u8"Espero que los niños vengan y hablen.")},
      {"Que tornen prompte!", U8(u8"¡Que vuelvan pronto!")},
      {U8(u8"Que em telefonen demà."), U8(u8"Que me telefoneen mañana.")},
      {"Que els xiquets tornen prompte.", U8(u8"Que los niños vuelvan pronto.")},
      {"Que canten ells i ballen elles.", "Que canten ellos y bailen ellas."},
      {"Que canten ells i que ballen elles.", "Que canten ellos y que bailen ellas."},
      {"Que canten, ells?", U8(u8"¿Cantan, ellos?")},
      {U8(u8"Que vénen!"), U8(u8"¡Que vienen!")},
      // after tenir por or fer por; a relative after por keeps the indicative
      {"Tinc por que no arriben a temps.", "Tengo miedo de que no lleguen a tiempo."},
      {"Em fa por que es perden.", "Me da miedo que se pierdan."},
      {U8(u8"La por que passen és molt gran."), "El miedo que pasan es muy grande."},
      {"Tenia por que no arribaren a temps.", U8(u8"Tenía miedo de que no llegasen a tiempo.")},  // the past too
      // after a verb of request and the one asked with a; after a verb
      // whose a marks an object que may be a relative
      {U8(u8"Es prega als usuaris que no deixen les bicicletes a l'entrada."),
       "Se ruega a los usuarios que no dejen las bicicletas en la entrada."},
      {U8(u8"He demanat als veïns que ho paguen."), "He pedido a los vecinos que lo paguen."},
      {"Vull als xiquets que canten.", U8(u8"Quiero a los niños que cantan.")},
      // so does one after a clause of time or condition that opens the
      // sentence, and the clause of time speaks of a time to come; after
      // another comma que may give a cause
      {"Quan puguen, que em telefonen.", "Cuando puedan, que me telefoneen."},
      {"Quan arriben a casa, que sopen.", "Cuando lleguen a casa, que cenen."},
      {"Si plou, que entren.", "Si llueve, que entren."},
      {"Tanqueu la finestra, que entren mosques.", "Cerrad la ventana, que entran moscas."},
      {U8(u8"Quan arriben, que és tard, sopem."), "Cuando llegan, que es tarde, cenamos."},
      // after the wish of tant de bo, a que after it or not
      {"Tant de bo que guanyen el partit.", U8(u8"Ojalá que ganen el partido.")},
      {"Tant de bo guanyen el partit.", U8(u8"Ojalá ganen el partido.")},
      {"Tant de bo ho aproven tots.", U8(u8"Ojalá lo aprueben todos.")},
      // and after the pregar of a notice that leaves que out
      {U8(u8"Preguem disculpeu les molèsties."), U8(u8"Rogamos disculpéis las molestias.")},
  });
}

// What a sentence asks of its verb: the subjunctive after a verb that judges
// with bé or mal what its que says, and after any que that asks for it the
// verb before the noun it spells; the present subjunctive of a common verb
// before the rare verb's past it spells; the command of tu, which Spanish
// writes apart from the present, in a paragraph that gives such commands.
TEST(CatalanReadingsTest, TheMoodTheSentenceAsksOfItsVerb) {
  ExpectCatalanTranslations({
      {U8(u8"Et va bé que quedem a les set?"), U8(u8"¿Te va bien que quedemos a las siete?")},
      {U8(u8"Em sembla bé que ho fem avui."), U8(u8"Me parece bien que lo hagamos hoy.")},
      {U8(u8"Li va bé que treballem junts."), U8(u8"Le va bien que trabajemos juntos.")},
      {U8(u8"Ja sé bé que ho fem malament."), U8(u8"Ya sé bien que lo hacemos mal.")},  // saber states
      {"Vull que travessis el carrer.", "Quiero que atravieses la calle."},
      {"Quan travessin el pont, que truquin.", "Cuando atraviesen el puente, que llamen."},
      {"Travessen el pont cada dia.", U8(u8"Atraviesan el puente cada día.")},
      // a weak pronoun before the verb: no command, which takes its pronouns
      // after it
      {U8(u8"Després ho remeneu."), U8(u8"Después lo removéis.")},
      {U8(u8"Després us asseieu."), U8(u8"Después os sentáis.")},
      {U8(u8"Després l'afegiu a la salsa."), U8(u8"Después lo añadís a la salsa.")},
      // but joined with i to a command before it, it is a second command
      {"Hi tireu la pasta i la remeneu.", "Echad la pasta y removedla."},
      {"Agafeu el llibre i el llegiu.", "Tomad el libro y leedlo."},
      // after such a que the Valencian subjunctive spelt as the central
      // present, not the noun of its spelling; a verb of tu after que has
      // an object, no subject, after it
      {"Vull que ajudes la mare.", "Quiero que ayudes a la madre."},
      {"Vull que ajudis la teva mare.", "Quiero que ayudes a tu madre."},
      {U8(u8"Vull que ajudem el veí."), "Quiero que ayudemos al vecino."},
      // a word after its article before a verb of the third person is that
      // verb's subject, whatever verb it spells; with no verb after it the
      // article is the object pronoun
      {U8(u8"Fins que la mescla estiga a punt."), U8(u8"Hasta que la mezcla esté a punto.")},
      {"Vull que la mescla siga bona.", "Quiero que la mezcla sea buena."},
      {U8(u8"Fins que la mescla bé."), "Hasta que la mezcle bien."},
      // and past the subject of the clause after que, in the third person
      // plural, where the indicative reads the same; a que that asks for
      // none, or a relative, leaves the indicative
      {U8(u8"Vull que els xiquets parlen més."), U8(u8"Quiero que los niños hablen más.")},
      {"Cal que els xiquets petits dormen prou.", U8(u8"Es necesario que los niños pequeños duerman bastante.")},
      // an adjective that is a participle, and a complement with de, are
      // the subject's too
      {U8(u8"Cal que les persones interessades presenten la sol·licitud."),
       "Es necesario que las personas interesadas presenten la solicitud."},
      {U8(u8"No crec que els veïns del poble canten."), "No creo que los vecinos del pueblo canten."},
      {"Demane que els treballadors de l'empresa signen.", "Pido que los trabajadores de la empresa firmen."},
      {"Vull que els xiquets no ho mengen.", U8(u8"Quiero que los niños no lo coman.")},
      {"Vull que tots parlen.", "Quiero que todos hablen."},  // a quantifier for the subject
      {U8(u8"Cal que tots col·laborem."), "Es necesario que todos colaboremos."},  // of any person
      {U8(u8"Diu que tots col·laborem."), "Dice que todos colaboramos."},
      {"Vull que tots els xiquets parlen.", U8(u8"Quiero que todos los niños hablen.")},  // before the determiner too
      {"Vull que totes les meues germanes estudien.", "Quiero que todas mis hermanas estudien."},
      {"Diu que tots els xiquets parlen.", U8(u8"Dice que todos los niños hablan.")},
      {"Diu que tots parlen.", "Dice que todos hablan."},
      // two subjects joined by i, names or noun phrases; after a que that
      // asks for none, or with o, the verb stays as it was
      {"Vull que Joan i Maria parlen.", U8(u8"Quiero que Joan y María hablen.")},
      {"Vull que el pare i els xiquets mengen.", U8(u8"Quiero que el padre y los niños coman.")},
      {"Vull que Joan i els seus amics parlen.", "Quiero que Joan y sus amigos hablen."},
      {"Diu que Joan i Maria parlen.", U8(u8"Dice que Joan y María hablan.")},
      {"Els llibres que Joan i Maria llegeixen.", U8(u8"Los libros que Joan y María leen.")},
      {"Vull que Joan o Maria parle.", U8(u8"Quiero que Joan o María hable.")},
      {"Vull que tu i ell parleu.", U8(u8"Quiero que tú y él habléis.")},  // two subject pronouns
      {"Vull que ell i jo parlem.", U8(u8"Quiero que él y yo hablemos.")},
      {"Diu que tu i ell parleu.", U8(u8"Dice que tú y él habláis.")},
      {"Diu que els xiquets mengen molt.", U8(u8"Dice que los niños comen mucho.")},
      {"Els llibres que els xiquets llegeixen.", U8(u8"Los libros que los niños leen.")},
      // after quan and the subject of its clause the Valencian form of the
      // first person is the subjunctive of that subject's; with no subject,
      // or in the indicative, the first person stays
      {"Quan el tren arribe, avisa'm.", U8(u8"Cuando el tren llegue, avísame.")},
      {"Quan la meua germana torne, sopem.", "Cuando mi hermana vuelva, cenamos."},
      {"Quan el tren arriba, baixem.", "Cuando el tren llega, bajamos."},
      {"Quan arribe, sopem.", "Cuando llego, cenamos."},
      {"Vull que les meues germanes estudien.", "Quiero que mis hermanas estudien."},
      {"Els fitxers que veu l'usuari.", "Los ficheros que ve el usuario."},
      // a noun phrase of another number than the verb is its object
      {U8(u8"Els xuts que van sorprendre el porter."), U8(u8"Los chuts que sorprendieron al portero.")},
      {U8(u8"La dona que ajudes és la meva veïna."), U8(u8"La mujer que ayudas es mi vecina.")},
      {U8(u8"Bat els ous i afegeix-hi sal. Posa l'oli a la paella."),
       U8(u8"Bate los huevos y añade sal. Pon el aceite en la sartén.")},
      {"Posa els plats a la taula i digues-me la veritat.", "Pon los platos en la mesa y dime la verdad."},
      {U8(u8"Vine aquí. Surt del cotxe."), U8(u8"Ven aquí. Sal del coche.")},
      // a subject told before it, a question, or another paragraph: the
      // present
      // a reason after it with ", que" tells a command where the line opens
      // with it, no sentence before it in the line
      {U8(u8"Fes els deures, que demà hi ha escola."), U8(u8"Haz los deberes, que mañana hay escuela.")},
      {U8(u8"Posa't la jaqueta, que fa fred."), U8(u8"Ponte la chaqueta, que hace frío.")},
      {U8(u8"La Maria entra. Posa els plats a la taula, que ja és tard."),
       U8(u8"María entra. Pone los platos en la mesa, que ya es tarde.")},
      {"La Maria entra. Posa els plats a la taula.", U8(u8"María entra. Pone los platos en la mesa.")},
      {"Digues-me una cosa. Posa els plats a la taula?", U8(u8"Dime una cosa. ¿Pone los platos en la mesa?")},
      {"Digues-me la veritat.\nPosa els plats a la taula.", "Dime la verdad.\nPone los platos en la mesa."},
      // posar opening the text, or after sentences that open with commands
      // only, before what it puts and where: nothing before names anyone
      // it tells of
      {"Posa el pollastre al forn.", "Pon el pollo al horno."},
      {U8(u8"Posa sal a l'aigua i espera."), "Pon sal al agua y espera."},
      {"Renta el pollastre. Posa el pollastre al forn.", "Lava el pollo. Pon el pollo al horno."},
      // a sentence that calls the one spoken to by name or says please
      // commands
      {"Posa els plats a taula, si us plau.", "Pon los platos a la mesa, por favor."},
      {"Maria, posa els plats a taula.", U8(u8"María, pon los platos a la mesa.")},
      {"Posa els plats a taula, Joan.", "Pon los platos a la mesa, Joan."},
      {"La Maria posa els plats a taula, si us plau.", U8(u8"María pone los platos a la mesa, por favor.")},
      {"Maria, posa els plats a taula?", U8(u8"María, ¿pone los platos a la mesa?")},
      // so does a call by a noun of kin
      {"Mare, posa la taula.", "Madre, pon la mesa."},
      {"Posa la taula, mare.", "Pon la mesa, madre."},
      {U8(u8"Àvia, seu aquí."), U8(u8"Abuela, siéntate aquí.")},
      {"La mare posa la taula.", "La madre pone la mesa."},
      // parar la taula is poner la mesa, in the command of tu where the
      // Spanish form of parar spells the present too
      {"Para la taula, Pere.", "Pon la mesa, Pere."},
      {U8(u8"Pere, tu para la taula. Tu para la taula!"), U8(u8"Pere, tú pon la mesa. ¡Tú pon la mesa!")},
      {U8(u8"—Para la taula, Maria —va dir la mare."), U8(u8"—Pon la mesa, María —dijo la madre.")},
      {"Tu para la taula, que ja venen.", U8(u8"Tú pon la mesa, que ya vienen.")},
      {"Tu para la taula?", U8(u8"¿Tú pones la mesa?")},
      // a form that is the command of vostè and a further form of the
      // command of tu (the Valencian obri) gives the command of vostè, which
      // the standard language writes, and so where it forbids
      {"Obri la boca, si us plau.", "Abra la boca, por favor."},
      {"No obri la porta.", "No abra la puerta."},
      {"Ell obri la porta.", U8(u8"Él abre la puerta.")},
      {"Obre la boca, si us plau.", "Abre la boca, por favor."},
  });
}

// What perquè says, the cause or the purpose, where the Valencian
// subjunctive is spelt as a present: the first person with a noun phrase
// after it, after a command or where nothing before speaks of the speaker
// is the subjunctive of the third; in a Valencian text, after a command,
// the purpose.  And where something is near, with estar.
TEST(CatalanReadingsTest, ThePurposeOfAValencianSubjunctiveAndWhatIsNear) {
  ExpectCatalanTranslations({
      {U8(u8"Tanca la porta perquè no entre el fred."), U8(u8"Cierra la puerta para que no entre el frío.")},
      {U8(u8"Ho faig perquè funcione el programa."), "Lo hago para que funcione el programa."},
      {U8(u8"No vinc perquè treballe."), "No vengo porque trabajo."},  // nothing after it: the first person
      // ... and so is it with the noun phrase before it, right after perquè
      {U8(u8"Ho fem perquè l'aigua no s'embrute."), "Lo hacemos para que el agua no se ensucie."},
      {U8(u8"S'atorgarà un termini perquè l'interessat esmene les deficiències."),
       U8(u8"Se otorgará un plazo para que el interesado enmiende las deficiencias.")},  // a participle made a noun
      {U8(u8"Tanca la porta perquè el fred no entre."), U8(u8"Cierra la puerta para que el frío no entre.")},
      {U8(u8"Cliqueu ací perquè es guarden els canvis."), U8(u8"Clicad aquí porque se guardan los cambios.")},
      // ... and so with a reflexive of the third person on it, in a
      // sentence that speaks of the speaker
      {U8(u8"Jo li ho explique perquè no s'equivoque."), "Yo se lo explico para que no se equivoque."},
      {U8(u8"T'ho dic perquè no es preocupe."), "Te lo digo para que no se preocupe."},
      // ... and so is the first person after a command, in any text
      {U8(u8"Remene la salsa perquè no es creme."), "Remueva la salsa para que no se queme."},
      {U8(u8"Remeneu-ho perquè no es creme."), "Removedlo para que no se queme."},
      // ... and so in a sentence that says nothing of the speaker
      {U8(u8"Caldrà netejar els barrancs perquè no torne a passar."),
       U8(u8"Habrá que limpiar los barrancos para que no vuelva a pasar.")},
      {U8(u8"La casa és a prop."), U8(u8"La casa está cerca.")},
      {U8(u8"És molt a prop de casa."), U8(u8"Está muy cerca de casa.")},
      {"Viu molt a prop.", "Vive muy cerca."},
      // how far, in length or in the time it takes to go
      {U8(u8"El mar és a deu minuts a peu."), U8(u8"El mar está a diez minutos a pie.")},
      {U8(u8"La platja era a pocs metres de l'hotel."), U8(u8"La playa estaba a pocos metros del hotel.")},
      {U8(u8"L'estació és a mitja hora."), U8(u8"La estación está a media hora.")},
      {U8(u8"El poble és a mig camí entre Girona i Figueres."),
       U8(u8"El pueblo está a medio camino entre Girona y Figueres.")},
      {U8(u8"L'hotel és a tocar de la platja."), U8(u8"El hotel está junto a la playa.")},
      {"Era a tocar del mar.", U8(u8"Estaba junto al mar.")},
      {U8(u8"Les claus són a sobre de la taula."), U8(u8"Las llaves están encima de la mesa.")},
      {U8(u8"El gat és sota el llit."), U8(u8"El gato está bajo la cama.")},
      {U8(u8"Els llibres són sobre la taula."), U8(u8"Los libros están sobre la mesa.")},  // a thing put on
      {U8(u8"La carta era sobre la meva taula."), U8(u8"La carta estaba sobre mi mesa.")},
      {U8(u8"L'àvia és a dalt."), U8(u8"La abuela está arriba.")},
      {U8(u8"El bar és al primer pis."), U8(u8"El bar está en el primer piso.")},  // an ordinal before the noun
      {U8(u8"Són a fora."), U8(u8"Están fuera.")},  // dentro and fuera, as Spain says them
      // dins, davant and sota with nothing after them in their clause
      {"Vam posar les cadires dins.", "Pusimos las sillas dentro."},
      {"Entra dins, que fa fred.", U8(u8"Entra dentro, que hace frío.")},
      {U8(u8"El gos és fora i el gat és dins."), U8(u8"El perro está fuera y el gato está dentro.")},
      {U8(u8"Ell s'asseu davant i jo darrere."), U8(u8"Él se sienta delante y yo detrás.")},
      {U8(u8"Vine aquí davant."), U8(u8"Ven aquí delante.")},
      {"Posa-ho sota.", "Ponlo debajo."},
      {U8(u8"Ho tinc aquí dins."), U8(u8"Lo tengo aquí dentro.")},
      // ... or with the verb's own words after them
      {U8(u8"Ahí dins no hi ha res."), U8(u8"Ahí dentro no hay nada.")},
      {U8(u8"Aquí dins hi ha molta gent."), U8(u8"Aquí dentro hay mucha gente.")},
      {U8(u8"Ací dins fa calor."), U8(u8"Aquí dentro hace calor.")},  // or the verb itself
      {U8(u8"Per dins és blau i per fora és blanc."), U8(u8"Por dentro es azul y por fuera es blanco.")},
      {U8(u8"Allà dins estaven tots."), U8(u8"Allá dentro estaban todos.")},
      {U8(u8"Era a dins del cotxe."), "Estaba dentro del coche."},
      {"Posa-ho a dins de la caixa.", "Ponlo dentro de la caja."},
      // ser after on, a noun too (les eres: las eras), here the Valencian
      // present of tu
      {"On eres?", U8(u8"¿Dónde estás?")},
      {"Les eres del poble.", "Las eras del pueblo."},
  });
  ExpectCatalanTranslations(
      {
          {U8(u8"Cliqueu ací perquè es guarden els canvis."), U8(u8"Clicad aquí para que se guarden los cambios.")},
          {U8(u8"Tanqueu-ho perquè no entren."), U8(u8"Cerradlo para que no entren.")},
          {U8(u8"No isc perquè treballen."), "No salgo porque trabajan."},  // no command before it
      },
      {"--variety", "valencian"});
}

// The no that Catalan writes before the verb after a negative word that
// opens the clause goes: the negative word denies the verb in Spanish.  A
// clause of its own between them keeps it.
TEST(CatalanReadingsTest, ANegativeWordBeforeTheVerbIsItsNegation) {
  ExpectCatalanTranslations({
      {U8(u8"Cap dels alumnes no ho ha entès."), "Ninguno de los alumnos lo ha entendido."},
      {U8(u8"Cap alumne no ho ha entès."), U8(u8"Ningún alumno lo ha entendido.")},
      {"Cap de nosaltres no hi va anar.", "Ninguno de nosotros fue."},
      {"Cap dels meus amics no m'ha trucat.", "Ninguno de mis amigos me ha llamado."},
      // also past a noun that spells a verb form
      {"Cap dubte no ha quedat sense resposta.", "Ninguna duda ha quedado sin respuesta."},
      {U8(u8"Cap de les preguntes no té resposta."), "Ninguna de las preguntas tiene respuesta."},
      {"Ni ell no ho sap.", U8(u8"Ni él lo sabe.")},
      {U8(u8"No ho sap ningú."), "No lo sabe nadie."},
      {"Qui neda no s'ofega.", "Quien nada no se ahoga."},  // nada, the verb
      {"No hi ha cap fitxer\nNo s'ha pogut obrir", U8(u8"No hay ningún fichero\nNo se ha podido abrir")},
      // the negative word of another clause, or after sin, denies its own
      {"Va venir sense cap ajuda i no ho va acabar.", U8(u8"Vino sin ninguna ayuda y no lo acabó.")},
      {"Sense cap motiu no ho va fer.", U8(u8"Sin ningún motivo no lo hizo.")},
  });
}

// algú altre and ningú altre are another person and no other, alguien más
// and nadie más; com si res is como si nada.
TEST(CatalanReadingsTest, SomeoneElseNoOneElseAndAsIfNothing) {
  ExpectCatalanTranslations({
      {U8(u8"Les ha rebudes algú altre?"), U8(u8"¿Las ha recibido alguien más?")},
      {U8(u8"Ningú altre ho sap."), U8(u8"Nadie más lo sabe.")},
      {U8(u8"Vam començar a parlar com si res."), U8(u8"Empezamos a hablar como si nada.")},
  });
}

// Prose of every day: a noun whose Catalan form is of both genders takes
// its determiner's for the adjective after the copula (els vespres, not
// the vespers), also after a complement of time that opens the clause; an adjective after the article keeps the article its own
// against a verb after it that spells a noun (menja); a reflexive of the
// verb's own person leaves the person after it the object, which takes a;
// a party, a concert or the television is a place where something is, and
// an event takes place with ser; the
// Balearic imperfect subjunctive is the Spanish one; molta pols is the dust
// (pols spells the plural of pol too); -los and 'ls before an object or
// a clause of a verb of saying are the indirect object.
TEST(CatalanReadingsTest, AgreementPlacesAndPersonsOfEverydayProse) {
  ExpectCatalanTranslations({
      {U8(u8"Els vespres són llargs."), "Las noches son largas."},
      {U8(u8"El vespre és llarg."), "La noche es larga."},
      // so a noun that the source forms hold only as a verb's form (regle)
      {U8(u8"El regle és llarg."), "La regla es larga."},
      {"Un regle nou.", "Una regla nueva."},
      {U8(u8"Els regles són llargs."), "Las reglas son largas."},  // regles, the plural of regla too
      {U8(u8"El meu regle és llarg."), "Mi regla es larga."},  // after a possessive
      {U8(u8"El teu regle és curt."), "Tu regla es corta."},
      // so past a time or a place that opens the clause before the subject
      {U8(u8"Va ploure tota la nit i al matí els carrers eren plens d'aigua."),
       U8(u8"Llovió toda la noche y por la mañana las calles estaban llenas de agua.")},
      {U8(u8"A l'estiu els carrers són plens de gent."), U8(u8"En verano las calles están llenas de gente.")},
      {U8(u8"Al final els carrers eren plens."), "Al final las calles estaban llenas."},
      // so past the noun's adjective or the name after it
      {U8(u8"El carrer Major estarà tallat tot el dia."), U8(u8"La calle Mayor estará cortada todo el día.")},
      {U8(u8"El carrer principal estarà tallat."), U8(u8"La calle principal estará cortada.")},
      {U8(u8"El pont vell està tancat."), U8(u8"El puente viejo está cerrado.")},
      {U8(u8"El senyal feble era vàlid."), U8(u8"La señal débil era válida.")},  // débil, a noun too
      // and past the infinitive after de that tells what the subject is of,
      // with its object
      {U8(u8"El costum de fer la migdiada és molt antic."), U8(u8"La costumbre de dormir la siesta es muy antigua.")},
      {U8(u8"El costum de fer migdiada és antic."), "La costumbre de dormir siesta es antigua."},
      // ... or alone, or with an adverb after it
      {U8(u8"El costum de llegir és bo."), "La costumbre de leer es buena."},
      {U8(u8"El costum de sopar aviat és antic."), "La costumbre de cenar pronto es antigua."},
      // and past a participle after the noun
      {U8(u8"El camí especificat no és vàlid."), U8(u8"La ruta especificada no es válida.")},
      // and after the participle of a copula that spells an adjective too (parecido)
      {U8(u8"El senyal m'ha semblat molt clar."), U8(u8"La señal me ha parecido muy clara.")},
      {"El senyal ha semblat clar.", U8(u8"La señal ha parecido clara.")},
      // and past the agent of a participle after the noun
      {U8(u8"L'anàlisi feta pels experts és molt completa."),
       U8(u8"El análisis hecho por los expertos es muy completo.")},
      {U8(u8"L'anàlisi publicada per la revista és incompleta."),
       U8(u8"El análisis publicado por la revista es incompleto.")},
      {U8(u8"El senyal enviat pels tècnics és molt clar."), U8(u8"La señal enviada por los técnicos es muy clara.")},
      {U8(u8"El costum heretat dels avis és bonic."), U8(u8"La costumbre heredada de los abuelos es bonita.")},
      {U8(u8"El senyal rebut del satèl·lit és feble i confús."),
       U8(u8"La señal recibida del satélite es débil y confusa.")},
      // a masculine singular participle that ends in s, as emès does
      {U8(u8"El senyal emès per l'antena és feble."), U8(u8"La señal emitida por la antena es débil.")},
      {U8(u8"El senyal transmès arriba bé."), U8(u8"La señal transmitida llega bien.")},
      {"El vell menja una poma.", "El viejo come una manzana."},
      {"La vella menja una poma.", "La vieja come una manzana."},
      {"Ahir em vaig trobar la seva mestra.", U8(u8"Ayer me encontré a su maestra.")},
      {"M'he trobat la teva cosina al tren.", "Me he encontrado a tu prima en el tren."},
      {"Em va ajudar la mestra.", U8(u8"Me ayudó la maestra.")},
      {"Ens vam veure a la festa.", "Nos vimos en la fiesta."},
      {"Vaig anar a la festa.", "Fui a la fiesta."},
      {U8(u8"Es casaran a l'ermita."), U8(u8"Se casarán en la ermita.")},
      {U8(u8"Ens vam conèixer a l'assemblea."), "Nos conocimos en la asamblea."},  // an event, as the fiesta
      {U8(u8"A la conferència es parlarà de l'acord."), U8(u8"En la conferencia se hablará del acuerdo.")},
      {"La festa va ser a la platja.", "La fiesta fue en la playa."},  // ser, not ir
      {"Vaig anar a la platja.", "Fui a la playa."},
      {U8(u8"El sopar és a la nit."), "La cena es por la noche."},  // when, not where
      {U8(u8"El sopar és a les nou."), "La cena es a las nueve."},     // an hour too
      {U8(u8"Els llibres són a les prestatgeries."), U8(u8"Los libros están en las estanterías.")},
      // an event takes place with ser, where a thing or a person is with estar
      {U8(u8"El concert serà a la plaça."), U8(u8"El concierto será en la plaza.")},
      {U8(u8"La reunió de demà serà a la sala gran."), U8(u8"La reunión de mañana será en la sala grande.")},
      {U8(u8"El sopar serà al restaurant."), U8(u8"La cena será en el restaurante.")},
      {U8(u8"On serà el sopar?"), U8(u8"¿Dónde será la cena?")},
      {U8(u8"El sopar ja és a la taula."), U8(u8"La cena ya está en la mesa.")},  // the food itself
      {U8(u8"On serà la festa?"), U8(u8"¿Dónde será la fiesta?")},
      {U8(u8"El director de la reunió és a la sala."), U8(u8"El director de la reunión está en la sala.")},
      {U8(u8"El cotxe serà a la plaça."), U8(u8"El coche estará en la plaza.")},
      {U8(u8"El teatre serà ple."), U8(u8"El teatro estará lleno.")},
      {U8(u8"Ho diu a l'article."), U8(u8"Lo dice en el artículo.")},
      {U8(u8"Ho vaig deixar a la recepció."), U8(u8"Lo dejé en la recepción.")},
      {U8(u8"Ens vam conèixer a una festa."), "Nos conocimos en una fiesta."},
      {U8(u8"Ho vaig veure a la televisió."), U8(u8"Lo vi en la televisión.")},
      {"Anem al concert.", "Vamos al concierto."},
      {U8(u8"Si anàs a Mallorca, visitaria la catedral."), U8(u8"Si fuera a Mallorca, visitaría la catedral.")},
      {"Hi havia molta pols.", U8(u8"Había mucho polvo.")},
      {"Molta gent.", "Mucha gente."},
      {"Vull explicar-los contes.", "Quiero contarles cuentos."},
      {U8(u8"Explica'ls la història."), U8(u8"Cuéntales la historia.")},
      {"Dona'ls el llibre.", "Dales el libro."},
      {"Vaig dir-los que vinguessin.", "Les dije que vinieran."},
      {"Vull veure-los quan arribin.", "Quiero verlos cuando lleguen."},
      {"Mira'ls.", U8(u8"Míralos.")},
  });
}

// Time spent somewhere: pasar and a stretch of time before "a" say where
// the time goes by, which Spanish gives en; pasar alone still goes, and
// pasado after such a stretch is no going.  A
// waiter or a postman called is a person, who takes a; an indirect question
// after recordar or imaginar takes the accented word.
TEST(CatalanReadingsTest, TimeSpentSomewhereAndThePeopleOfATown) {
  ExpectCatalanTranslations({
      {"Vam passar la nit a l'hotel.", "Pasamos la noche en el hotel."},
      {U8(u8"Passàvem les vacances a la platja."), U8(u8"Pasábamos las vacaciones en la playa.")},
      {"Passava els estius a la masia.", U8(u8"Pasaba los veranos en la masía.")},
      {"Vaig passar tot el dia a la biblioteca.", U8(u8"Pasé todo el día en la biblioteca.")},
      // in a compound tense too
      {"Hem passat el cap de setmana a la muntanya.", U8(u8"Hemos pasado el fin de semana en la montaña.")},
      {"Hem passat el dia a Mallorca.", U8(u8"Hemos pasado el día en Mallorca.")},
      {"Ha passat la pilota al company.", U8(u8"Ha pasado la pelota al compañero.")},
      {U8(u8"Passa a la pàgina següent."), U8(u8"Pasa a la página siguiente.")},
      {"Passa la pilota a la Maria.", U8(u8"Pasa la pelota a María.")},
      // pasado after a stretch of time dates the clause: the verb before says
      {U8(u8"El servei que vaig rebre la setmana passada a la seva botiga."),
       U8(u8"El servicio que recibí la semana pasada en su tienda.")},
      {"Vaig sopar l'any passat a un restaurant.", U8(u8"Cené el año pasado en un restaurante.")},
      {U8(u8"Vaig anar l'any passat a Roma."), U8(u8"Fui el año pasado a Roma.")},
      // and so does the year of a stretch of time, de between or not
      {"Ens vam casar l'estiu del 2010 a Sitges.", "Nos casamos el verano de 2010 en Sitges."},
      {"Hi va haver vaga l'any 2010 a Madrid.", U8(u8"Hubo huelga el año 2010 en Madrid.")},
      // a year alone takes no article: en after its verb, none after a preposition
      {U8(u8"Va néixer el 1950."), U8(u8"Nació en 1950.")},
      {U8(u8"Era així el 1850."), U8(u8"Era así en 1850.")},
      {"El museu va obrir les portes el 1929.", U8(u8"El museo abrió las puertas en 1929.")},
      {"Des del 1990 fins al 1995.", "Desde 1990 hasta 1995."},
      {"Entre el 1936 i el 1939.", "Entre 1936 y 1939."},
      // and so does the day of a date after dia
      {U8(u8"La festa va ser el dia 12 a la plaça."), U8(u8"La fiesta fue el día 12 en la plaza.")},
      // a finite form after que viene is the verb, no noun
      {"El mes que ve treballem a Lleida.", "El mes que viene trabajamos en Lleida."},
      // the verb is sought past a day and an hour of the afternoon
      {U8(u8"L'assemblea se celebrarà dissabte a les sis de la tarda al local."),
       U8(u8"La asamblea se celebrará el sábado a las seis de la tarde en el local.")},
      {U8(u8"La reunió serà el dijous dia 8 a les vuit del vespre al vestíbul."),
       U8(u8"La reunión será el jueves día 8 a las ocho de la tarde en el vestíbulo.")},
      {"Vaig cridar el cambrer.", U8(u8"Llamé al camarero.")},
      {"No recordo on vaig deixar el llibre.", U8(u8"No recuerdo dónde dejé el libro.")},
      {U8(u8"Imagina com serà."), U8(u8"Imagina cómo será.")},
  });
}

// el before an adjective of what is so says the thing, which Spanish writes
// lo; a person said so keeps el.  A name the dictionary holds with its
// capital is sought so before it is cut into a prefix and a word.  tornar
// gives back what it has for its object; un stands for a noun before a
// conjunction; compte of care is cuidado; confiar que is confiar en que;
// one goes en a vehicle; what makes no matter is igual with dar.
TEST(CatalanReadingsTest, TheNeuterOfAnAdjectiveNamesAndWhatIsGivenBack) {
  ExpectCatalanTranslations({
      {U8(u8"El més important és la salut."), U8(u8"Lo más importante es la salud.")},
      {U8(u8"El més recomanable és deixar el cotxe a fora."), U8(u8"Lo más recomendable es dejar el coche fuera.")},
      {U8(u8"El fonamental és que hi siguin tots."), U8(u8"Lo fundamental es que estén todos.")},
      {U8(u8"El millor és que vinguis."), "Lo mejor es que vengas."},
      {"El pitjor va ser la pluja.", "Lo peor fue la lluvia."},
      {U8(u8"Això és el més difícil."), U8(u8"Esto es lo más difícil.")},
      {U8(u8"Per arribar-hi, el més còmode és agafar el tren."), U8(u8"Para llegar, lo más cómodo es tomar el tren.")},
      {U8(u8"El més útil de tot és la llanterna."), U8(u8"Lo más útil de todo es la linterna.")},
      {U8(u8"El més senzill seria trucar-los."), U8(u8"Lo más sencillo sería llamarlos.")},  // ser, not seriar
      {U8(u8"El millor seria esperar una mica."), U8(u8"Lo mejor sería esperar un poco.")},
      // an adverb before the verb, and estar per of what is still to come
      {U8(u8"El més important no és guanyar."), U8(u8"Lo más importante no es ganar.")},
      {U8(u8"El pitjor encara va ser la tornada."), U8(u8"Lo peor todavía fue la vuelta.")},
      {U8(u8"El millor està per arribar."), U8(u8"Lo mejor está por llegar.")},
      // a verb of what happens or is still to come
      {U8(u8"El pitjor ja ha passat."), U8(u8"Lo peor ya ha pasado.")},
      {U8(u8"El pitjor va passar a la tarda."), U8(u8"Lo peor pasó por la tarde.")},
      {U8(u8"El millor encara ha d'arribar."), U8(u8"Lo mejor todavía debe llegar.")},
      {U8(u8"Aquest paisatge és el més bonic que he vist."), U8(u8"Este paisaje es lo más bonito que he visto.")},
      {U8(u8"El bo del cas és que va guanyar."), U8(u8"Lo bueno del caso es que ganó.")},
      {U8(u8"El millor que pots fer és callar."), "Lo mejor que puedes hacer es callar."},
      {U8(u8"És el més alt de la classe."), U8(u8"Es el más alto de la clase.")},
      {U8(u8"El més alt va guanyar."), U8(u8"El más alto ganó.")},
      {U8(u8"Ell és el millor."), U8(u8"Él es el mejor.")},
      // el primer que of a verb of doing, saying or seeing is the thing done
      {U8(u8"Quan arriba, el primer que fa és dutxar-se."), U8(u8"Cuando llega, lo primero que hace es ducharse.")},
      {U8(u8"El primer que cal fer és llegir-ho."), "Lo primero que hay que hacer es leerlo."},
      {U8(u8"L'últim que va dir és que tornaria."), U8(u8"Lo último que dijo es que volvería.")},  // elided
      // so is l'únic que of a verb of wanting or liking
      {U8(u8"L'únic que vull és dormir."), U8(u8"Lo único que quiero es dormir.")},
      {U8(u8"L'únic que no m'agrada és el preu."), U8(u8"Lo único que no me gusta es el precio.")},
      // el primer at the end of the clause after ser, of a subject that is no
      // masculine singular, is the thing that comes first
      {U8(u8"Per a ella, la feina era el primer."), U8(u8"Para ella, el trabajo era lo primero.")},
      {U8(u8"Els estudis sempre són el primer."), U8(u8"Los estudios siempre son lo primero.")},
      {U8(u8"La salut no va ser mai el primer."), U8(u8"La salud no fue nunca lo primero.")},
      {U8(u8"Això és el primer."), "Esto es lo primero."},
      {U8(u8"La salut i la família són el primer per a ella."),
       U8(u8"La salud y la familia son lo primero para ella.")},
      // el mateix with no noun after it is the thing
      {"Sempre compra el mateix: taronges.", "Siempre compra lo mismo: naranjas."},
      {"Fa el mateix que ahir.", "Hace lo mismo que ayer."},
      {"Vol el mateix que vam demanar nosaltres.", "Quiere lo mismo que pedimos nosotros."},
      {"Van arribar el mateix dia que nosaltres.", U8(u8"Llegaron el mismo día que nosotros.")},
      // nor before a word that opens no noun phrase: a conjunction, a
      // preposition, an adverb, a verb
      {"Sempre em passa el mateix quan tinc pressa.", U8(u8"Siempre me pasa lo mismo cuando tengo prisa.")},
      {"Passa el mateix amb els gats.", "Pasa lo mismo con los gatos."},
      {"El mateix va passar ahir.", U8(u8"Lo mismo pasó ayer.")},
      {"Sempre fa el mateix error.", "Siempre hace el mismo error."},
      {"Viu a Europa.", "Vive en Europa."},
      // a place name in small letters is the name, not a prefix and a word
      // (euro and pa)
      {"Venen d'europa.", "Vienen de europa."},
      {U8(u8"Full de càlcul d'Excel."), U8(u8"Hoja de cálculo de Excel.")},
      {"He de tornar els llibres.", "Tengo que devolver los libros."},
      {"Vaig anar a tornar uns llibres.", "Fui a devolver unos libros."},
      {"Vull tornar el dilluns.", "Quiero volver el lunes."},
      {"Has de tornar una altra vegada.", "Debes volver otra vez."},
      {U8(u8"Tornaré a casa aviat."), U8(u8"Volveré a casa pronto.")},
      {U8(u8"En vaig pagar un perquè l'havia perdut."), U8(u8"Pagué uno porque lo había perdido.")},
      {U8(u8"N'hi ha un que diu que no."), "Hay uno que dice que no."},
      {U8(u8"Un dia vindré."), U8(u8"Un día vendré.")},
      {"Benvingut al vostre nou compte!", U8(u8"¡Bienvenido a vuestra nueva cuenta!")},
      {U8(u8"El va agafar amb compte, i se'l va endur."), U8(u8"Lo tomó con cuidado, y se lo llevó.")},
      {"Tingues compte amb el gos.", "Ten cuidado con el perro."},
      {"Tin compte amb el gos. Tinga compte, senyora.", U8(u8"Ten cuidado con el perro. Tenga cuidado, señora.")},
      {U8(u8"Teniu compte amb el graó."), U8(u8"Tened cuidado con el escalón.")},
      {"Ves amb molt de compte.", "Ve con mucho cuidado."},
      {U8(u8"Remeneu-ho, però amb compte que no es creme."), "Removedlo, pero con cuidado de que no se queme."},
      {"Paga amb compte bancari.", "Paga con cuenta bancaria."},
      {"Es crearan mil llocs de feina.", U8(u8"Se crearán mil puestos de trabajo.")},  // jobs, not places
      {"El Govern confia que la reforma ajudi.", U8(u8"El Gobierno confía en que la reforma ayude.")},
      {U8(u8"Confiem que vindràs."), U8(u8"Confiamos en que vendrás.")},
      {U8(u8"Anàvem amb el tramvia fins a l'estadi."), U8(u8"Íbamos en el tranvía hasta el estadio.")},
      {"Ens en vam anar amb el cotxe.", "Nos fuimos en el coche."},
      {U8(u8"Van tornar amb l'autobús."), U8(u8"Volvieron en el autobús.")},
      {"Va xocar amb el cotxe.", U8(u8"Chocó con el coche.")},
      {"Vam venir amb autocar.", "Vinimos en autocar."},  // with no article too
      {"Anem amb taxi.", "Vamos en taxi."},
      {"Va xocar amb autocar.", U8(u8"Chocó con autocar.")},
      {"Parla amb el taxista.", "Habla con el taxista."},
      {U8(u8"M'és igual el que pensin."), "Me da igual lo que piensen."},
      {U8(u8"És igual."), "Da igual."},
      {U8(u8"Els és igual el que diguis."), "Les da igual lo que digas."},
      {"Em va ser igual.", "Me dio igual."},
      {U8(u8"És igual que l'altre."), "Es igual que el otro."},
      {U8(u8"No obstant això, va venir."), "Sin embargo, vino."},
      {"No obstant, va venir.", "No obstante, vino."},
      {U8(u8"Seria una llàstima que no vinguessis."), U8(u8"Sería una lástima que no vinieras.")},
      {U8(u8"Quina llàstima que plogui."), U8(u8"Qué lástima que llueva.")},
      {U8(u8"Llàstima que no vinguis."), U8(u8"Lástima que no vengas.")},
      {"Tots tres passaran.", U8(u8"Los tres pasarán.")},
      {"Totes tres.", "Las tres."},
      {"Connecteu el cable a una presa de corrent.", "Conectad el cable a una toma de corriente."},
      {"Si el llum fa pampallugues, espereu.", "Si la luz parpadea, esperad."},
  });
}

// cap after quin is the noun, the head of an exclamation or the boss of a
// group; quin before it is qué.
TEST(CatalanReadingsTest, CapAfterQuinIsTheNoun) {
  ExpectCatalanTranslations({
      {"Quin cap que tinc!", U8(u8"¡Qué cabeza que tengo!")},
      {U8(u8"Quin cap de setmana més bo!"), U8(u8"¡Qué fin de semana más bueno!")},
      {"Quin cap de l'equip!", U8(u8"¡Qué jefe del equipo!")},
      {"No hi ha cap error.", U8(u8"No hay ningún error.")},  // elsewhere the determiner
  });
}

// per and no before an infinitive is the purpose, para, as per and an
// infinitive is; after a verb of punishing it is the cause, por, and so
// after one of striving.
TEST(CatalanReadingsTest, PerNoBeforeAnInfinitiveIsAPurpose) {
  ExpectCatalanTranslations({
      {"Ho va fer per no trobar-se amb ell.", U8(u8"Lo hizo para no encontrarse con él.")},
      {U8(u8"Surt d'hora per no arribar tard."), "Sale temprano para no llegar tarde."},
      {"El van multar per no portar casc.", "Lo multaron por no llevar casco."},
      {"El van multar per fumar.", "Lo multaron por fumar."},
      {"La mare el va renyar per arribar tard.", U8(u8"La madre le riñó por llegar tarde.")},
      {"Els van detenir per robar.", "Los detuvieron por robar."},
      {U8(u8"Gràcies per no dir-ho."), "Gracias por no decirlo."},
      // so is the trade studied for, a noun of a person after estudiar
      {"Estudia per metge.", U8(u8"Estudia para médico.")},
      {"Ha estudiat per infermera.", "Ha estudiado para enfermera."},
      {U8(u8"El meu germà estudia per enginyer."), "Mi hermano estudia para ingeniero."},
      // ... and the exam studied for, after its article or in the contraction
      {U8(u8"Estudia per l'examen de demà."), U8(u8"Estudia para el examen de mañana.")},
      {"Estudiem per les oposicions.", "Estudiamos para las oposiciones."},
      {"Estudia pel control.", "Estudia para el control."},
      // after a verb of striving for a thing it is what one strives for, por
      {"Lluitaven per no baixar.", "Luchaban por no bajar."},
      {U8(u8"Es va esforçar per no caure."), U8(u8"Se esforzó por no caer.")},
      // also past an adverb or a phrase of how long, within its clause
      {U8(u8"L'equip va lluitar fins al final per no baixar."), U8(u8"El equipo luchó hasta el final por no bajar.")},
      {U8(u8"Es va esforçar molt per no caure."), U8(u8"Se esforzó mucho por no caer.")},
  });
}

// viu before where or with whom one lives, or closing its clause after its
// subject, is the verb, vive; after a verb of a state it is the adjective,
// vivo.
TEST(CatalanReadingsTest, ViuBeforeWhereOneLivesIsTheVerb) {
  ExpectCatalanTranslations({
      {"Viu vora la mar.", "Vive junto a la mar."},
      {"L'avi viu vora el riu.", U8(u8"El abuelo vive junto al río.")},
      {"Viu amb els avis.", "Vive con los abuelos."},
      {"Viu a prop de l'escola.", "Vive cerca de la escuela."},
      {U8(u8"Té un color viu a la façana."), "Tiene un color vivo en la fachada."},  // the object's
      {"Semblava viu a la foto.", U8(u8"Parecía vivo en la foto.")},
      // closing its clause after a relative, que or a subject pronoun, the verb
      {U8(u8"La ciutat en què viu."), "La ciudad en la que vive."},
      {U8(u8"Crec que viu, però no ho sé."), U8(u8"Creo que vive, pero no lo sé.")},
  });
}

// aplegar with no object is arriving, llegar, as Valencian says it; with
// what it gathers after it or before it as a pronoun it is reunir.
TEST(CatalanReadingsTest, AplegarWithNoObjectIsLlegar) {
  ExpectCatalanTranslations({
      {"Hem d'aplegar prompte.", "Tenemos que llegar pronto."},
      {"Si aplegues prompte a casa, avisa'm.", U8(u8"Si llegas pronto a casa, avísame.")},
      {U8(u8"Aplegarà tard."), U8(u8"Llegará tarde.")},
      {"Va aplegar a ser alcalde.", U8(u8"Llegó a ser alcalde.")},
      {"Aplegarem molta gent.", "Reuniremos mucha gente."},
      {"Van aplegar 500 signatures.", "Reunieron 500 firmas."},
      {"Les aplegarem totes.", "Las reuniremos todas."},
      // a definite noun phrase of its person after quan or si and the verb
      // is the subject that arrives; its gatherer before, what it gathers
      {"Quan aplegue el tren, t'avise.", "Cuando llegue el tren, te aviso."},
      {"Quan apleguen els convidats, sopem.", "Cuando llegan los invitados, cenamos."},
      {"Si aplega el tren tard, agafa un taxi.", "Si llega el tren tarde, toma un taxi."},
      // ... and after ja or encara no and haber, in the perfect
      {"Ja ha aplegat el tren.", "Ya ha llegado el tren."},
      {U8(u8"Encara no ha aplegat el meu germà."), U8(u8"Todavía no ha llegado mi hermano.")},
      {"Encara no han aplegat els convidats.", U8(u8"Todavía no han llegado los invitados.")},
      {"Hem aplegat els papers.", "Hemos reunido los papeles."},
      {U8(u8"L'associació aplega mil socis."), U8(u8"La asociación reúne mil socios.")},
      {"Aplegarem els papers.", "Reuniremos los papeles."},
  });
}

// A noun that spells a gerund or an infinitive too, after a determiner and
// an adjective that is an adverb as well (millor, pitjor), is the noun; the
// determiner takes the Spanish noun's gender across the adjective.  After
// a verb the gerund stays.
TEST(CatalanReadingsTest, TheNounAfterMillorOrPitjor) {
  ExpectCatalanTranslations({
      {U8(u8"És el millor restaurant de la ciutat."), "Es el mejor restaurante de la ciudad."},
      {"El pitjor restaurant del barri.", "El peor restaurante del barrio."},
      {U8(u8"És la millor cantant del poble."), "Es la mejor cantante del pueblo."},
      {"Els millors estudiants de la classe.", "Los mejores estudiantes de la clase."},
      {U8(u8"Va ser el millor dinar de l'any."), U8(u8"Fue la mejor comida del año.")},
      {"Els millors dinars.", "Las mejores comidas."},
      {"La pitjor part del viatge.", "La peor parte del viaje."},
      {U8(u8"És el millor moment per començar."), "Es el mejor momento para empezar."},
      {U8(u8"Està restaurant el quadre."), U8(u8"Está restaurando el cuadro.")},
      {"Ho fa millor cantant.", "Lo hace mejor cantando."},
  });
}

// treiem and treieu, spoken for traiem and traieu, are the present and the
// command of treure, with pronouns attached or not; the imperfect is
// trèieu, tréieu.  The escombraries one takes out are one basura.
TEST(CatalanReadingsTest, TreieuIsThePresentAndTheCommandOfTreure) {
  ExpectCatalanTranslations({
      {"Treieu la brossa.", "Sacad la basura."},
      {"Ara treieu la brossa.", "Ahora sacad la basura."},
      {"Treiem la taula i rentem els plats.", "Sacamos la mesa y fregamos los platos."},
      {"Treieu-lo del motlle.", "Sacadlo del molde."},
      // les escombraries are one basura in Spanish
      {"Treu les escombraries.", "Saca la basura."},
      {"No llenceu les piles a les escombraries.", U8(u8"No tiréis las pilas a la basura.")},
      {"La bossa de les escombraries.", "La bolsa de la basura."},
      {U8(u8"Tréieu la brossa cada dia."), U8(u8"Sacabais la basura cada día.")},
  });
}

// A Valencian form of the simple past spelt as the imperfect subjunctive is
// the past after the que of a relative clause; a que after a verb still
// asks for the subjunctive.
TEST(CatalanReadingsTest, AValencianPastInARelativeClause) {
  ExpectCatalanTranslations({
      {"Eixe llibre que em deixares era molt bo.", "Ese libro que me dejaste era muy bueno."},
      {U8(u8"El dia que vinguérem plovia."), U8(u8"El día que vinimos llovía.")},
      {"Volia que vingueren.", U8(u8"Quería que viniesen.")},
      {U8(u8"Si vinguéreu, us ho explicaria."), U8(u8"Si vinieseis, os lo explicaría.")},
  });
}

// els before preguntar, pregar and somriure is the person asked or smiled at, the
// indirect object; before a participle after haver the participle is the
// verb, whatever noun it spells, and a finite verb after it opens a clause
// whose noun is no object of els.
TEST(CatalanReadingsTest, ElsIsLesOrLosByItsVerb) {
  ExpectCatalanTranslations({
      {"Els va preguntar.", U8(u8"Les preguntó.")},
      {"Els va preguntar el nom.", U8(u8"Les preguntó el nombre.")},
      {"Els va somriure.", U8(u8"Les sonrió.")},
      {U8(u8"Els preguem que disculpen les molèsties."), "Les rogamos que disculpen las molestias."},
      // el and l' before pregar, whose person is its object in Catalan, are
      // the Spanish le of rogar
      {U8(u8"El preguem que ens truqui."), "Le rogamos que nos llame."},
      {"L'hem pregat que vingui.", "Le hemos rogado que venga."},
      {"Els va veure.", "Los vio."},
      {U8(u8"Sí, els he acabat fa una estona."), U8(u8"Sí, los he acabado hace un rato.")},
      {"Els he acabat avui.", "Los he acabado hoy."},
      {"Els he vist fa una estona.", "Los he visto hace un rato."},
      {"Els he donat pa.", "Les he dado pan."},
  });
}

// The interrogative after the person a verb of asking asks, with a or al
// before it, opens the indirect question and takes the accent; after the
// one given a thing it is the relative.
TEST(CatalanReadingsTest, TheQuestionAfterThePersonAskedTakesTheAccent) {
  ExpectCatalanTranslations({
      {"Els va preguntar als nens qui havia deixat la porta oberta.",
       U8(u8"Les preguntó a los niños quién había dejado la puerta abierta.")},
      {"Va preguntar a la mestra on era el llibre.", U8(u8"Preguntó a la maestra dónde estaba el libro.")},
      {"Li va preguntar a la Maria com es deia.", U8(u8"Le preguntó a María cómo se decía.")},
      {"Va donar el llibre a la nena qui el volia.", U8(u8"Dio el libro a la niña quien lo quería.")},
  });
}

// d'altres that opens a clause, after a mark or a conjunction, is its
// subject, otros; after a verb or before a noun its de is a complement's
// or the partitive's.
TEST(CatalanReadingsTest, DAltresOpeningAClauseIsOtros) {
  ExpectCatalanTranslations({
      {"Uns van riure i d'altres van plorar.", "Unos rieron y otros lloraron."},
      {U8(u8"Alguns hi estan d'acord, però d'altres no."), U8(u8"Algunos están de acuerdo, pero otros no.")},
      {U8(u8"A molts els ha semblat bé, però d'altres es queixen."),
       U8(u8"A muchos les ha parecido bien, pero otros se quejan.")},
      {"Alguns van venir; d'altres, no.", "Algunos vinieron; otros, no."},
      {"D'altres ho veuen diferent.", "Otros lo ven diferente."},
      {U8(u8"Parlàvem d'altres coses."), U8(u8"Hablábamos de otras cosas.")},
      {"I d'altres coses.", "Y de otras cosas."},
      {"Hi ha d'altres maneres de fer-ho.", "Hay otras maneras de hacerlo."},
      {"El llibre d'altres.", "El libro de otros."},
  });
}

}  // namespace
