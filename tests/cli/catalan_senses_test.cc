// Catalan words translated to Spanish on the imported dictionaries in the
// sense the words around them give: the taula of a room and the taula of
// data, davant d' before a demonstrative and before another word, and the
// set phrases of speech the open dictionaries lack or read word by word.
// Skipped when the imported set has not been built.
#include <gtest/gtest.h>

#include "catalan_translations.h"
#include "utf8.h"

namespace {

using testing_host::ExpectCatalanTranslations;
using testing_host::U8;

// taula is the mesa of a room, far the commoner, where nothing tells
// another sense; the tabla of data where a word of data stands on its line,
// and of figures or a board where the words after it tell so.
TEST(CatalanSensesTest, TaulaIsTheMesaOfARoomAndTheTablaOfData) {
  ExpectCatalanTranslations({
      {"Deixa-ho sobre la taula.", U8(u8"Déjalo sobre la mesa.")},
      {"Hi ha un llibre damunt la taula.", "Hay un libro encima de la mesa."},
      {"El gos dorm sota la taula.", "El perro duerme bajo la mesa."},
      // one rises from it or clears it
      {"Es va aixecar de la taula.", U8(u8"Se levantó de la mesa.")},
      {"Recolliu les molles de la taula.", "Recoged las migas de la mesa."},
      {U8(u8"Les cadires i la taula són de fusta."), "Las sillas y la mesa son de madera."},
      {"Hem comprat una taula nova per al menjador.", "Hemos comprado una mesa nueva para el comedor."},
      {"Les taules del restaurant estaven plenes.", "Las mesas del restaurante estaban llenas."},
      {"Voldria reservar una taula per a quatre persones.", U8(u8"Querría reservar una mesa para cuatro personas.")},
      {"A taula!", U8(u8"¡A la mesa!")},  // no article: Spanish writes it
      {U8(u8"Posa la taula, que ja és hora de sopar."), "Pon la mesa, que ya es hora de cenar."},
      // a thing one has there, named by its pronoun before tenir
      {"La tens a la taula.", "La tienes en la mesa."},
      {"No el tens a la taula?", U8(u8"¿No lo tienes en la mesa?")},
      {"Les tinc a la taula.", "Las tengo en la mesa."},
      // parar la taula in the person of its Catalan verb, para of parar,
      // not of parir's subjunctive
      {"Ell para la taula.", U8(u8"Él pone la mesa.")},
      {"Pari la taula, si us plau.", "Ponga la mesa, por favor."},
      {"Parava la taula.", U8(u8"Ponía la mesa.")},
      // what is spilt or left on it, the bread and the milk
      {"El nen ha vessat la llet a la taula.", U8(u8"El niño ha derramado la leche en la mesa.")},
      {U8(u8"Va vessar el cafè a la taula."), U8(u8"Derramó el café en la mesa.")},
      {"Hi ha pa a la taula.", "Hay pan en la mesa."},
      // servir la taula waits at it
      {"Ajuda'm a servir la taula.", U8(u8"Ayúdame a servir la mesa.")},
      // desparar la taula clears it
      {"Desparem la taula.", "Quitamos la mesa."},
      {"Ja hem desparat taula.", "Ya hemos quitado la mesa."},
      // netejar la taula wipes it
      {"Neteja la taula.", "Limpia la mesa."},
      {"Hem netejat la taula.", "Hemos limpiado la mesa."},
      // the round table where speakers debate
      {U8(u8"La taula rodona començarà a les cinc."), U8(u8"La mesa redonda empezará a las cinco.")},
      // de taula of those who sit at it, and of its wine and its game
      {"La meva companya de taula.", U8(u8"Mi compañera de mesa.")},
      {"Els companys de taula.", U8(u8"Los compañeros de mesa.")},
      {"Un vi de taula.", "Un vino de mesa."},
      {"Tennis de taula.", "Tenis de mesa."},
      // tables of data
      {U8(u8"No tens permís a la taula."), "No tienes permiso en la tabla."},
      {"La taula de continguts.", "La tabla de contenidos."},
      {U8(u8"La taula conté tres columnes."), "La tabla contiene tres columnas."},
      {"Afegeix una fila a la taula.", U8(u8"Añade una fila a la tabla.")},
      {U8(u8"No es pot llegir la taula de símbols."), U8(u8"No se puede leer la tabla de símbolos.")},
      // reserved as memory is, not booked
      {U8(u8"No s'ha pogut reservar la taula de referències."), U8(u8"No se ha podido reservar la tabla de referencias.")},
      // sobre before de says what a text is about
      {U8(u8"Informació sobre la taula de particions."), U8(u8"Información sobre la tabla de particiones.")},
      // a word of data outweighs a place on it
      {U8(u8"Les dades sobre la taula."), "Los datos sobre la tabla."},
      // what is left or put on it
      {"Ho deixo a la taula.", "Lo dejo en la mesa."},
      {"Les he deixat a la taula.", "Las he dejado en la mesa."},
      {U8(u8"Col·loca-ho a la taula."), U8(u8"Colócalo en la mesa.")},
      {U8(u8"Deixa el valor a la taula de símbols."), U8(u8"Deja el valor en la tabla de símbolos.")},
      // ... with the thing put between the verb and a
      {"Ha posat el llibre a la taula.", "Ha puesto el libro en la mesa."},
      {"Deixa les claus a la taula.", "Deja las llaves en la mesa."},
      {"Posa la fila a la taula.", "Pon la fila en la tabla."},
      {U8(u8"Si poses el valor, a la taula no hi ha res."), U8(u8"Si pones el valor, en la tabla no hay nada.")},
      // ... or carried to it, where a stays; a word of data keeps the table
      {"Vam portar la cena a la taula.", "Llevamos la cena a la mesa."},
      {"Porta-ho a la taula.", U8(u8"Llévalo a la mesa.")},
      {"Porta les dades a la taula.", "Lleva los datos a la tabla."},
      {"Passa-ho a la taula.", U8(u8"Pásalo a la mesa.")},  // passed to it
      // mended or painted
      {"Hem d'arreglar la taula.", "Tenemos que arreglar la mesa."},
      {"Vam pintar la taula de blanc.", "Pintamos la mesa de blanco."},
      // what there is on it
      {"A la taula hi havia l'ordinador.", "En la mesa estaba el ordenador."},
      {"A la taula hi ha pa.", "En la mesa hay pan."},
      {"A la taula hi ha tres columnes.", "En la tabla hay tres columnas."},
      // so is what is on it, the table closing its clause
      {U8(u8"La sal és a la taula."), U8(u8"La sal está en la mesa.")},
      {U8(u8"La sal i el sucre són a la taula."), U8(u8"La sal y el azúcar están en la mesa.")},
      {"Hi havia els llibres a la taula.", "Estaban los libros en la mesa."},
      {"Vam entrar. Hi havia els llibres a la taula.", "Entramos. Estaban los libros en la mesa."},  // not opening the text
      {"Hi havia un error a la taula.", U8(u8"Había un error en la tabla.")},  // a thing found in data
      {"Hi ha llibres a la taula.", "Hay libros en la mesa."},  // a thing laid on it
      {"Hi havia dues ampolles d'aigua a la taula.", U8(u8"Había dos botellas de agua en la mesa.")},
      {"Hi ha dos llibres de cuina damunt la taula.", U8(u8"Hay dos libros de cocina encima de la mesa.")},
      // free to sit at, or booked
      {"No hi ha cap taula lliure.", "No hay ninguna mesa libre."},
      {"Hem reservat taula per a dos.", "Hemos reservado mesa para dos."},
      // ... or seating a count of diners, which ends its phrase
      {"Tenim una taula per a deu.", "Tenemos una mesa para diez."},
      {"Una taula per a 4, si us plau.", "Una mesa para 4, por favor."},
      {"Reservarem una taula per a onze.", "Reservaremos una mesa para once."},
      {"Crea una taula per a deu columnes.", "Crea una tabla para diez columnas."},
      {U8(u8"No queda memòria lliure a la taula."), "No queda memoria libre en la tabla."},  // not right after it
      // the piece of furniture where nothing tells, the table of figures
      // or the board after them
      {"Mou la taula.", "Mueve la mesa."},
      {U8(u8"Allà hi ha una taula on es pot descansar."), U8(u8"Allá hay una mesa donde se puede descansar.")},
      {U8(u8"Té dues taules grans al despatx."), "Tiene dos mesas grandes en el despacho."},
      // the small table a thing is left on is the mesita, the tableta elsewhere
      {"El meu pare va deixar les claus a la tauleta de l'entrada.",
       U8(u8"Mi padre dejó las llaves en la mesita de la entrada.")},
      {"Deixa-les a la tauleta.", U8(u8"Déjalas en la mesita.")},
      {U8(u8"El got és damunt la tauleta."), U8(u8"El vaso está encima de la mesita.")},
      {"Connecteu la tauleta a l'ordinador.", "Conectad la tableta al ordenador."},
  });
}

// passada is the pase of a ball where a word of football tells it, its
// determiner and an adjective before it turned masculine, and the pasada
// over a thing elsewhere.
TEST(CatalanSensesTest, PassadaIsThePaseOfABall) {
  ExpectCatalanTranslations({
      {"Va fer una passada al davanter.", "Hizo un pase al delantero."},
      {U8(u8"Gràcies a una bona passada de l'extrem al davanter."), "Gracias a un buen pase del extremo al delantero."},
      {"La passada del porter va arribar a l'extrem.", U8(u8"El pase del portero llegó al extremo.")},
      {"Va fer una passada final de sobreescriptura.", "Hizo una pasada final de sobrescritura."},
      {"La setmana passada va fer un gol.", "La semana pasada hizo un gol."},  // no determiner of its own
  });
}

// davant d' before a demonstrative faces it, ante with no de; before
// another word it is the place in front, delante de, as davant de is.
TEST(CatalanSensesTest, DavantDIsAnteBeforeADemonstrative) {
  ExpectCatalanTranslations({
      {U8(u8"Davant d'aquesta situació no sabem què fer."), U8(u8"Ante esta situación no sabemos qué hacer.")},
      {U8(u8"Davant d'aquest problema."), "Ante este problema."},
      {U8(u8"Davant d'això, no hi ha res a fer."), "Ante esto, no hay nada que hacer."},
      {U8(u8"Es va aturar davant d'ell."), U8(u8"Se paró delante de él.")},
      {"Davant de casa hi ha un arbre.", U8(u8"Delante de casa hay un árbol.")},
  });
}

// Words and set phrases of speech: una mica is un poco, a poc a poc despacio
// or poco a poco, s'ho val vale la pena, the colla castellera is a grupo
// castellero, au venga or ave, the hour tocada pasada, per sempre para
// siempre, plegats together but after its noun of its gender and number,
// where it is folded, and amoïnar preocupar; jocs de taula, fer fresca, fer
// una copa, and the adjective for a noun left out (una de nova); the
// Valencian un muntó de, a muntó, un bac, de bades and pegar foc.
TEST(CatalanSensesTest, SetPhrasesAndWordsOfSpeech) {
  ExpectCatalanTranslations({
      {"Posa-hi una mica de sal.", "Pon un poco de sal."},
      // mirar de before an infinitive tries to do it
      {U8(u8"Mirarem de trobar-hi una solució. Mireu de no fer soroll."),
       U8(u8"Intentaremos encontrar una solución. Intentad no hacer ruido.")},
      // a bowed head, the Middle Ages, the top of a tower, a kiss on the forehead
      {"Van marxar del camp amb el cap cot.", "Se fueron del campo con la cabeza gacha."},
      {"De ben petita ja llegia.", U8(u8"De muy pequeña ya leía.")},
      {U8(u8"La vida a l'edat mitjana."), "La vida en la Edad Media."},
      {U8(u8"Des de dalt de la torre es veu tota la vall."), "Desde lo alto de la torre se ve todo el valle."},
      {U8(u8"Em va donar un petó al front."), U8(u8"Me dio un beso en la frente.")},
      // Valencian speech: un muntó de, a muntó, un bac, de bades
      {U8(u8"Tinc un muntó de faena i n'hi havia a muntó."), U8(u8"Tengo un montón de trabajo y había a montones.")},
      {"Vaig pegar un bac i ho vaig fer de bades.", U8(u8"Pegué un batacazo y lo hice en balde.")},
      // pegar foc sets fire to
      {"A mitjanit pegaran foc a la falla. Van pegar foc al monument.",
       U8(u8"A medianoche prenderán fuego a la falla. Prendieron fuego al monumento.")},
      {"Espera una mica.", "Espera un poco."},
      {"Estic una mica cansat.", "Estoy un poco cansado."},
      {"Una miqueta de sucre.", U8(u8"Un poquito de azúcar.")},
      // deixar a desitjar: dejar que desear; the call jueu is the barrio judío
      {U8(u8"El cafè deixava força a desitjar."), U8(u8"El café dejaba bastante que desear.")},
      {"No us perdeu el call jueu.", U8(u8"No os perdáis el barrio judío.")},
      // de cara a keeps its a before a time or a place
      {U8(u8"De cara al cap de setmana, farà sol."), U8(u8"De cara al fin de semana, hará sol.")},
      {U8(u8"De cara a l'estiu, farà calor."), U8(u8"De cara al verano, hará calor.")},
      {"Es va posar de cara a la paret.", "Se puso de cara a la pared."},
      // prou que opening a clause before its verb stresses it
      {"Prou que ho sabia.", U8(u8"Bien que lo sabía.")},
      {U8(u8"Li va dir que prou que l'estimava."), U8(u8"Le dijo que bien que lo quería.")},
      // tan bé com before no verb compares (todo lo bien que wants a verb)
      {U8(u8"Canta tan bé com tu."), U8(u8"Canta tan bien como tú.")},
      {U8(u8"Juga tan bé com el seu germà."), "Juega tan bien como su hermano."},
      // més bé and més malament are the comparatives mejor and peor
      {U8(u8"Ara viu més bé."), "Ahora vive mejor."},
      {U8(u8"Es troba molt més bé."), "Se encuentra mucho mejor."},
      {U8(u8"Ho fa més malament que tu."), U8(u8"Lo hace peor que tú.")},
      {U8(u8"Ho has de fer el més bé possible."), "Lo debes hacer lo mejor posible."},
      // a poc a poc is despacio after a verb that has a pace, poco a poco
      // elsewhere
      {"Camina a poc a poc i de mica en mica.", "Anda despacio y poco a poco."},
      {"Vaig parlar a poc a poc.", U8(u8"Hablé despacio.")},
      {U8(u8"A poc a poc el poble es va buidar."), U8(u8"Poco a poco el pueblo se vació.")},
      // valer-se'n with s'ho before it is valer la pena; val elsewhere the
      // verb or the voucher
      {"No s'ho val.", "No vale la pena."},
      {U8(u8"S'ho val, creu-me."), U8(u8"Vale la pena, créeme.")},
      {"Creus que s'ho valia?", U8(u8"¿Crees que valía la pena?")},
      {U8(u8"Això val molt."), "Esto vale mucho."},
      {"Tinc un val de descompte.", "Tengo un vale de descuento."},
      // the colla castellera is a grupo castellero; colla alone a pandilla
      {"La colla castellera va fer un pilar.", "El grupo castellero hizo un pilar."},
      {"Les colles castelleres de Valls.", "Los grupos castelleros de Valls."},
      {"Una colla d'amics.", "Una pandilla de amigos."},
      // the colla one works in is a cuadrilla
      {"Treballen en colles de huit persones.", "Trabajan en cuadrillas de ocho personas."},
      {"Una colla d'obrers.", "Una cuadrilla de obreros."},
      {U8(u8"Preneu les pastilles en dejú."), "Tomad las pastillas en ayunas."},
      {"Caminava a quatre potes.", "Andaba a cuatro patas."},
      // what one holds or leaves to someone is en las manos; what is hard to tell
      {"Portava un llibre a les mans.", "Llevaba un libro en las manos."},
      {"Ho deixo a les teves mans.", "Lo dejo en tus manos."},
      {U8(u8"Fa de mal dir qui guanyarà."), U8(u8"Es difícil de decir quién ganará.")},
      {"Recordeu que heu de ser a la porta d'embarcament.",
       U8(u8"Recordad que debéis estar en la puerta de embarque.")},
      {"La targeta d'embarcament.", "La tarjeta de embarque."},
      {"Que per molts anys!", U8(u8"¡Que cumplas muchos años!")},
      {"Els arbres fruiters fan ombra.", U8(u8"Los árboles frutales hacen sombra.")},
      {"Eren dues passes.", "Eran dos pasos."},
      {U8(u8"Unes passes més enllà."), U8(u8"Unos pasos más allá.")},
      {U8(u8"Si passes per aquí, truca'm."), U8(u8"Si pasas por aquí, llámame.")},
      {"Ens va fer tant de mal.", U8(u8"Nos hizo tanto daño.")},
      // entesos alone opening its sentence grants what was said
      {U8(u8"Entesos, ens veiem demà."), U8(u8"De acuerdo, nos vemos mañana.")},
      {"Doncs entesos.", "Pues de acuerdo."},
      {"Estem entesos?", U8(u8"¿Estamos entendidos?")},
      {"Els entesos diuen que no.", "Los entendidos dicen que no."},
      // dalt de opening its sentence says where a thing is
      {U8(u8"Dalt del turó hi ha una ermita."), "En lo alto del cerro hay una ermita."},
      {U8(u8"Dalt de la muntanya fa fred."), U8(u8"En lo alto de la montaña hace frío.")},
      {"Dalt de tot hi ha una creu.", "Arriba del todo hay una cruz."},
      {"Dalt hi ha una terrassa.", "Arriba hay una terraza."},
      // au urging one on opens its sentence; the bird takes an article
      {"Au, anem!", U8(u8"Venga, ¡vamos!")},
      // compte opening a sentence before a comma or ! warns
      {"Compte, que crema!", U8(u8"¡Cuidado, que quema!")},
      {U8(u8"—Compte, xiquet! —va cridar."), U8(u8"—¡Cuidado, niño! —gritó.")},
      {"Compte!", U8(u8"¡Cuidado!")},
      {"Au!", U8(u8"¡Venga!")},
      {"L'au va volar.", U8(u8"El ave voló.")},
      // so does va before a comma or !, and after au or vinga it is vamos
      {"Va, noia, no t'enfadis.", U8(u8"Venga, chica, no te enfades.")},
      {U8(u8"—Va, que farem tard!"), U8(u8"—Venga, ¡que llegaremos tarde!")},
      {"Vinga, va, que ja s'acaba.", U8(u8"Venga, vamos, que ya se acaba.")},
      {"Au, va!", U8(u8"Venga, ¡vamos!")},
      // té opening its sentence before a comma or ! hands a thing over
      {U8(u8"—Té, aquí el tens."), U8(u8"—Toma, aquí lo tienes.")},
      {U8(u8"Té!"), U8(u8"¡Toma!")},
      // the hour tocada is a little past it
      {U8(u8"Són les cinc tocades."), "Son las cinco pasadas."},
      {"Era la una tocada quan va arribar.", U8(u8"Era la una pasada cuando llegó.")},
      {"Tinc cinc cartes tocades.", "Tengo cinco cartas tocadas."},
      {U8(u8"Són les deu tocades."), "Son las diez pasadas."},
      {"Seran amics per sempre.", U8(u8"Serán amigos para siempre.")},
      {U8(u8"Ho recordaré per sempre més."), U8(u8"Lo recordaré para siempre.")},
      {"Ho vam fer plegats.", "Lo hicimos juntos."},
      {"Van venir plegats a casa.", "Vinieron juntos a casa."},
      {"Els papers plegats.", "Los papeles plegados."},  // after its noun: the participle
      {"Vam cuinar galetes plegats.", "Cocinamos galletas juntos."},
      {"Vam treure els jocs de taula.", "Sacamos los juegos de mesa."},
      {U8(u8"Em fa molt de mal l'esquena."), "Me duele mucho la espalda."},
      // ... but in a past, to come or in the infinitive the harm done
      {"Va fer molt de mal.", U8(u8"Hizo mucho daño.")},
      {U8(u8"Això pot fer molt de mal."), U8(u8"Esto puede hacer mucho daño.")},
      {U8(u8"La sequera ha fet molt de mal."), U8(u8"La sequía ha hecho mucho daño.")},
      {"Vam fer un tomb pel camp.", "Dimos una vuelta por el campo."},
      {U8(u8"Es va menjar el plat a correcuita."), U8(u8"Se comió el plato a toda prisa.")},
      {U8(u8"Podríem fer una copa."), U8(u8"Podríamos tomar una copa.")},
      // de before the adjective that stands for a noun left out goes
      {"En vull una de nova.", "Quiero una nueva."},
      {"En tinc uns de vermells.", "Tengo unos rojos."},
      // also before més or menys and the adjective they grade
      {U8(u8"En vull una de més barata."), U8(u8"Quiero una más barata.")},
      {"N'hi ha uns de menys cars.", "Hay unos menos caros."},
      {"Una de les cases.", "Una de las casas."},
      {"Un de nosaltres.", "Uno de nosotros."},
      // so after a quantity, which stands for the noun in its full form
      {"Si en veieu algun de trencat, aviseu-nos.", "Si veis alguno roto, avisadnos."},
      {"N'hi ha dos de trencats.", "Hay dos rotos."},
      {"No en tinc cap de bo.", "No tengo ninguno bueno."},
      // ... but not before the adjective's noun: there the de stays
      {"Al cap de mitja hora vam sortir.", "Al cabo de media hora salimos."},
      // the elided de too, and de before nou, which is no de nuevo there
      {"No n'hi ha cap d'interessant.", "No hay ninguno interesante."},
      {U8(u8"En tinc un d'econòmic."), U8(u8"Tengo uno económico.")},
      {"Heu trobat algun de nou?", U8(u8"¿Habéis encontrado alguno nuevo?")},
      // and so after the verb of the partitive en, before a plural
      // adjective alone or listed; not before an age of life, nor before
      // the singular of de nou
      {"N'haurem de comprar de noves.", "Tendremos que comprar nuevas."},
      {"N'haurem de comprar de noves abans de l'estiu.", "Tendremos que comprar nuevas antes del verano."},
      {"N'hi ha de bons en aquesta botiga.", "Hay buenos en esta tienda."},
      {"N'hi ha de molt bons.", "Hay muy buenos."},  // past a word of degree
      // a singular one after a word of degree, no age of life
      {"N'hi havia de molt bona.", U8(u8"Había muy buena.")},
      {"En vam comprar de molt bona.", "Compramos muy buena."},
      {U8(u8"Si en trobes de més barates, compra-les."), U8(u8"Si encuentras más baratas, cómpralas.")},
      {"N'hi havia de vermells, de blaus i de verds.", U8(u8"Había rojos, azules y verdes.")},
      {"En tenim de blancs o de negres?", U8(u8"¿Tenemos blancos o negros?")},
      // ... also with the en elided onto the verb
      {"Cada dia n'inventava de nous.", U8(u8"Cada día inventaba nuevos.")},
      {"N'inventava de grossos i de divertits.", "Inventaba gordos y divertidos."},
      {U8(u8"En menjàvem de petits."), U8(u8"Comíamos de pequeños.")},
      {"En parlarem de nou.", "Hablaremos de ello de nuevo."},
      // an adjective after algo and nada is no gerund
      {"Hi ha alguna cosa d'interessant?", U8(u8"¿Hay algo interesante?")},
      {"No hi ha res d'interessant.", "No hay nada de interesante."},
      {"Molts de joves hi van.", U8(u8"Muchos jóvenes van.")},
      // gaire cosa is gran cosa; the drive of molta empenta is empuje
      {U8(u8"No en sé gaire cosa."), U8(u8"No sé gran cosa.")},
      {U8(u8"No és gaire cosa."), U8(u8"No es gran cosa.")},
      {"Van sortir amb molta empenta.", "Salieron con mucho empuje."},
      {"Juga amb empenta.", "Juega con empuje."},
      {U8(u8"Va sortir amb més empenta."), U8(u8"Salió con más empuje.")},
      // the breaks in the clouds of a forecast
      {U8(u8"S'aniran obrint clarianes."), U8(u8"Se irán abriendo claros.")},
      {"Dos de cada tres.", "Dos de cada tres."},
      {"Tres de vosaltres.", "Tres de vosotros."},
      {"El dos de gener.", "El dos de enero."},
      // algun before de or a mark is the pronoun, in the gender of the noun
      // it stands for; before its noun the determiner
      {"Si n'hi veieu algun, aviseu.", "Si veis alguno, avisad."},
      {"N'hi ha algun?", U8(u8"¿Hay alguno?")},
      {"Necessito un senyal. En tens algun?", U8(u8"Necesito una señal. ¿Tienes alguna?")},
      {"Algun dels nens ho sap.", U8(u8"Alguno de los niños lo sabe.")},
      {"Conec algun dels seus amics.", "Conozco alguno de sus amigos."},
      {"Algun de vosaltres ho sap.", "Alguno de vosotros lo sabe."},
      {"Algun d'aquests llibres.", "Alguno de estos libros."},
      {U8(u8"Algun dia vindré."), U8(u8"Algún día vendré.")},
      {U8(u8"Feia fresca, però demà farà calor."), U8(u8"Hacía fresco, pero mañana hará calor.")},
      {U8(u8"No t'amoïnis."), "No te preocupes."},
      {U8(u8"M'amoïna molt."), "Me preocupa mucho."},
      // benvolgut opens a letter as estimado does
      {"Benvolgut senyor Puig:", U8(u8"Estimado señor Puig:")},
      {U8(u8"Benvolgudes famílies: us informem."), "Estimadas familias: os informamos."},
  });
}

// seure, to sit down, is Spanish sentarse, its pronoun of the person of the
// verb or of the verb its infinitive depends on; explicar tells a story as
// contar, and explains anything else; em dic before a name is me llamo;
// portar to the one who speaks is traer; collir fruit recoger.
TEST(CatalanSensesTest, VerbsThatSpanishSaysWithAnotherVerbOrItsPronoun) {
  ExpectCatalanTranslations({
      {U8(u8"Vull seure aquí."), U8(u8"Quiero sentarme aquí.")},
      {U8(u8"Podeu seure on vulgueu."), U8(u8"Podéis sentaros donde queráis.")},
      // the third person that the Spanish command of tu spells (quiere, intenta)
      {"Ell vol seure.", U8(u8"Él quiere sentarse.")},
      {"Ella no pot marxar.", "Ella no puede irse."},
      {"El nen intenta seure.", U8(u8"El niño intenta sentarse.")},
      {"No hi ha lloc per seure.", "No hay lugar para sentarse."},
      {"Seiem a taula.", "Nos sentamos a la mesa."},
      {"Seurem a la primera fila.", "Nos sentaremos en la primera fila."},
      {"Ella seu sempre al mateix lloc.", "Ella se sienta siempre en el mismo lugar."},
      // encallar-se is to get stuck, atascarse
      {U8(u8"El portàtil s'encalla sovint i la porta s'ha encallat."),
       U8(u8"El portátil se atasca a menudo y la puerta se ha atascado.")},
      // fer burla de is burlarse de
      {U8(u8"Figures que fan burla dels polítics."), U8(u8"Figuras que se burlan de los políticos.")},
      {"Van fer burla del mestre.", U8(u8"Se burlaron del maestro.")},
      {"Li agrada fer burla dels altres.", U8(u8"Le gusta burlarse de los otros.")},
      {U8(u8"No facis burla de ningú."), "No te burles de nadie."},
      {"Seieu, si us plau.", "Sentaos, por favor."},
      {"No seguis a terra.", "No te sientes en el suelo."},
      {"El seient del cotxe.", "El asiento del coche."},  // the noun
      {"Prengueu seient.", "Tomad asiento."},              // the noun after prendre, no gerund
      {"Vam prendre seient.", "Tomamos asiento."},
      {"Li agrada explicar contes.", "Le gusta contar cuentos."},
      {"Explica'm un conte.", U8(u8"Cuéntame un cuento.")},
      {"Ens va explicar un acudit molt divertit.", U8(u8"Nos contó un chiste muy divertido.")},
      {U8(u8"El meu avi explicava històries de quan era jove."), "Mi abuelo contaba historias de cuando era joven."},
      {"Ens van explicar el problema.", "Nos explicaron el problema."},
      {"Em dic Joan.", "Me llamo Joan."},
      // fer-la petar is to chat
      {"Vam fer-la petar una estona.", "Charlamos un rato."},
      {"Fem-la petar.", "Charlemos."},
      {"Anem a fer-la petar.", "Vamos a charlar."},
      {"Feia petar els dits.", U8(u8"Hacía estallar los dedos.")},
      // pujar of an amount to pay before a sum is ascender
      {"La factura puja a trenta euros.", "La factura asciende a treinta euros."},
      {"La factura va pujar a trenta euros.", U8(u8"La factura ascendió a treinta euros.")},
      {"La factura ha pujat a 30 euros.", "La factura ha ascendido a 30 euros."},
      {U8(u8"La despesa pujarà a mil euros."), U8(u8"El gasto ascenderá a mil euros.")},
      {U8(u8"L'import total de la compra puja a quaranta euros."),
       "El importe total de la compra asciende a cuarenta euros."},
      {"L'import puja a deu euros.", "El importe asciende a diez euros."},
      {"Va pagar la factura i puja a dos pisos.", U8(u8"Pagó la factura y sube a dos pisos.")},
      {"Els preus pugen.", "Los precios suben."},
      {U8(u8"Puja a l'autobús."), U8(u8"Sube al autobús.")},
      {"Em dic que no.", "Me digo que no."},
      // portar to the one who speaks brings the thing, traer; elsewhere
      // it takes, llevar
      {"Porta'm una barra de pa, si us plau.", U8(u8"Tráeme una barra de pan, por favor.")},
      {"Em portes el llibre?", U8(u8"¿Me traes el libro?")},
      {"Ens porten les cartes.", "Nos traen las cartas."},
      {U8(u8"Porta'm també una barra de pa."), U8(u8"Tráeme también una barra de pan.")},  // past an adverb
      {U8(u8"Ens porten demà les cartes."), U8(u8"Nos traen mañana las cartas.")},
      {"Porta'm a casa.", U8(u8"Llévame a casa.")},
      // so in a compound tense, the pronouns before haber, and after a verb
      // that rules the infinitive, the pronouns before that verb; not where
      // the thing is taken somewhere, nor to the listener
      {U8(u8"Me l'ha portat la veïna."), U8(u8"Me lo ha traído la vecina.")},
      {"M'ha portat un regal.", U8(u8"Me ha traído un regalo.")},
      {"Me'l pots portar?", U8(u8"¿Me lo puedes traer?")},
      {"M'has de portar el llibre.", U8(u8"Me debes traer el libro.")},
      {"Me l'ha portat a casa.", U8(u8"Me lo ha llevado a casa.")},
      {"M'han portat a l'hospital.", U8(u8"Me han llevado al hospital.")},
      {"Us l'he portat.", "Os lo he llevado."},
      // a noun with no determiner is some of the thing brought, but for one
      // of time; dur brings as portar does
      {"Porta'm aigua.", U8(u8"Tráeme agua.")},
      {"Ens ha portat flors.", U8(u8"Nos ha traído flores.")},
      {"Em portaven dilluns.", "Me llevaban el lunes."},
      {"Em duus el diari?", U8(u8"¿Me traes el diario?")},
      {U8(u8"Me l'ha dut la veïna."), U8(u8"Me lo ha traído la vecina.")},
      {"Duu el cotxe.", "Lleva el coche."},
      // dur's future after em is of the one spoken to, not durar's Balearic subjunctive
      {U8(u8"Em duràs a casa?"), U8(u8"¿Me llevarás a casa?")},
      {U8(u8"Em duràs el llibre."), U8(u8"Me traerás el libro.")},
      {U8(u8"El nen es porta molt bé a l'escola."), U8(u8"El niño se porta muy bien en la escuela.")},
      {U8(u8"Els nens s'han portat molt bé a l'escola."), U8(u8"Los niños se han portado muy bien en la escuela.")},
      {"T'has portat malament.", "Te has portado mal."},
      // ... and with the reflexive attached, the subject's own
      {U8(u8"Porta't bé."), U8(u8"Pórtate bien.")},
      {U8(u8"Porteu-vos bé a casa de l'àvia."), U8(u8"Portaos bien en casa de la abuela.")},
      {U8(u8"Cal portar-se bé."), U8(u8"Hay que portarse bien.")},
      {"Li porto un regal.", "Le llevo un regalo."},
      {U8(u8"Vam collir cireres a l'hort."), "Recogimos cerezas en el huerto."},
      // enfilar-se is climbing onto a thing, subirse
      {U8(u8"El gat s'ha enfilat a l'arbre."), U8(u8"El gato se ha subido al árbol.")},
      {"El nen s'enfila a la cadira.", U8(u8"El niño se sube a la silla.")},
      {"Els preus s'enfilen.", "Los precios se suben."},
      {"El cel es va enfosquir.", U8(u8"El cielo se oscureció.")},  // enfosquir: oscurecer
      {"S'ha romput la cadira.", "Se ha roto la silla."},  // rompre: romper, not roturar
      {"Enfosqueix la pantalla.", "Oscurece la pantalla."},
      // reeixir and manllevar, whose only Spanish in the dictionary is a
      // phrase: triunfar and tomar, in every form
      {"El projecte no ha reeixit.", "El proyecto no ha triunfado."},
      {"El projecte no va reeixir.", U8(u8"El proyecto no triunfó.")},
      // reeixir a and an infinitive is lograr, without the a
      {U8(u8"En Joan ha reeixit a convèncer-los."), "Joan ha logrado convencerlos."},
      {"Va reeixir a fer-ho.", U8(u8"Logró hacerlo.")},
      {U8(u8"Reeixiran a trobar una solució."), U8(u8"Lograrán encontrar una solución.")},
      {U8(u8"El projecte va reeixir a la primera."), U8(u8"El proyecto triunfó a la primera.")},
      {U8(u8"Han manllevat aquesta paraula de l'anglès."), U8(u8"Han tomado esta palabra del inglés.")},
  });
}

// agafar with the weather that catches one out is pillar, with an illness
// coger, with the post one is hired for contratar, with anything else
// tomar; explicar looks past determiners to the end of the text without
// running off it.  saber greu is sentir, nou correu the mail come in.
TEST(CatalanSensesTest, VerbsAndPhrasesOfWeatherIllnessAndRegret) {
  ExpectCatalanTranslations({
      {"Ens va agafar la pluja.", U8(u8"Nos pilló la lluvia.")},
      {"Ens va agafar una bona tempesta.", U8(u8"Nos pilló una buena tormenta.")},
      {"Vaig agafar la grip.", U8(u8"Cogí la gripe.")},
      {U8(u8"No va agafar el telèfon."), U8(u8"No cogió el teléfono.")},
      {"Agafeu el tren de les nou.", "Tomad el tren de las nueve."},
      // de and a noun of a person, the post one is taken on for: contratar
      {U8(u8"Em van agafar de cambrer a l'estiu."), U8(u8"Me contrataron de camarero en verano.")},
      {"Agafa-la de cuinera.", U8(u8"Contrátala de cocinera.")},
      {"Vull explicar-les totes les coses.", "Quiero explicarlas todas las cosas."},
      {"explicar totes un tutor", "explicar todas un tutor"},
      {"Em sap greu.", "Lo siento."},
      {"Em sap molt de greu.", "Lo siento mucho."},
      {"Em sap greu que no puguis venir.", "Siento que no puedas venir."},
      {"Ens sap greu.", "Lo sentimos."},
      {U8(u8"Em va saber greu no veure't."), U8(u8"Lo sentí no verte.")},
      // before an article, what one is sorry for
      {"Em sap greu el retard.", "Siento el retraso."},
      {U8(u8"Ens sap greu les molèsties."), "Sentimos las molestias."},
      {"Em sap greu el que ha passat.", "Siento lo que ha pasado."},
      {"Em sap greu, el retard.", "Lo siento, el retraso."},
      {"Teniu nou correu.", U8(u8"Tenéis correo nuevo.")},
      {"Envia un correu nou.", U8(u8"Envía un correo nuevo.")},
  });
}

// A Spanish noun of another gender than the Catalan one takes the article
// and the quantifier its own way: la son is el sueño, and el cap de setmana
// keeps its article, the noun after de being no noun of the article's.
// Words of our own list: tornada, escumós and tip, noun and adjective;
// tiet and the Valencian tio, whose feminines are another Spanish word,
// pastisset, and xicot, chico, in both genders and numbers.
TEST(CatalanSensesTest, GenderOfTheSpanishNounAndWordsOfOurOwn) {
  ExpectCatalanTranslations({
      {"Tinc molta son.", U8(u8"Tengo mucho sueño.")},
      {"Tenia molta son.", U8(u8"Tenía mucho sueño.")},
      {"Tinc molta set.", "Tengo mucha sed."},
      // ... and so does the superlative quantifier (la faena: el trabajo)
      {U8(u8"Tinc moltíssima faena."), U8(u8"Tengo muchísimo trabajo.")},
      {U8(u8"Tinc moltíssima son; hi havia moltíssima gent."), U8(u8"Tengo muchísimo sueño; había muchísima gente.")},
      {U8(u8"Avui fa un dia rúfol."), U8(u8"Hoy hace un día desapacible.")},
      {U8(u8"Les tardes rúfoles."), "Las tardes desapacibles."},
      {"El cap de setmana anirem a la platja.", "El fin de semana iremos a la playa."},
      {"Els caps de setmana.", "Los fines de semana."},
      {"El cap del grup ha arribat.", "El jefe del grupo ha llegado."},
      {"El primer dia de la setmana.", U8(u8"El primer día de la semana.")},
      {"El bitllet de tornada.", "El billete de vuelta."},
      {"Un bitllet d'anada i tornada.", "Un billete de ida y vuelta."},
      {"L'he tornada a veure.", "La he vuelto a ver."},  // the participle
      {U8(u8"Un vi escumós i uns vins escumosos."), "Un vino espumoso y unos vinos espumosos."},
      {"Deixeu-lo refredar abans de desemmotllar-lo.", "Dejadlo enfriar antes de desmoldarlo."},
      {"Carrego caixes molt pesades.", "Cargo cajas muy pesadas."},  // pesat: pesado
      {"Una feina pesada.", "Un trabajo pesado."},
      {U8(u8"És molt pesat."), "Es muy pesado."},
      {"Ja n'estic tip.", "Ya estoy harto."},
      {"Estem tips de tu.", "Estamos hartos de ti."},
      {U8(u8"El jugador lesionat no jugarà."), U8(u8"El jugador lesionado no jugará.")},  // injured, no lisiado
      {"Hi ha dues jugadores lesionades.", "Hay dos jugadoras lesionadas."},
      {U8(u8"Posició  Info  Tips"), U8(u8"Posición  Info  Tips")},  // a heading's English word
      {"Un bon tip.", U8(u8"Un buen atracón.")},
      {"Un tip de riure.", U8(u8"Una panzada de reír.")},
      {"Vaig veure la meva tieta i els meus tiets.", U8(u8"Vi a mi tía y a mis tíos.")},
      // the adjective after the algo of alguna cosa is masculine; not after an adverb
      {U8(u8"Sempre tenia alguna cosa bona per berenar."), U8(u8"Siempre tenía algo bueno para merendar.")},
      {"Tenia qualque cosa bona.", U8(u8"Tenía algo bueno.")},
      {"Hi ha alguna cosa estranya.", U8(u8"Hay algo extraño.")},
      {"Algunes coses bones.", "Algunas cosas buenas."},
      {U8(u8"No està gens cansada."), U8(u8"No está nada cansada.")},
      {"Vull tastar els pastissets.", "Quiero probar los pasteles."},
      {"Hem pres una orxata en una orxateria.", U8(u8"Hemos tomado una horchata en una horchatería.")},
      {"Ompliu les cantimplores a la font.", "Llenad las cantimploras en la fuente."},
      {U8(u8"M'agraden els garrofons; el garrofó."), U8(u8"Me gustan los garrofones; el garrofón.")},
      {U8(u8"Vam menjar uns flaons. Va fer una esmaixada espectacular."),
       U8(u8"Comimos unos flaones. Hizo un mate espectacular.")},
      // the centrada of football is a centro, masculine; the participle stays
      {U8(u8"Va rematar una centrada des de la dreta. La imatge està centrada."),
       U8(u8"Remató un centro desde la derecha. La imagen está centrada.")},
      {U8(u8"A les dues es dispararà una mascletà. Tireu-hi un rajolí d'oli."),
       U8(u8"A las dos se disparará una mascletá. Echad un chorro de aceite.")},
      // the Valencian festival figure el cabut; the participle of cabre stays after ha and hi ha
      {U8(u8"Els cabuts ballen a la plaça; un cabut."), U8(u8"Los cabezudos bailan en la plaza; un cabezudo.")},
      {"No hi ha cabut.", "No ha cabido."},
      // the cobla that plays the sardanas, no verse
      {"La cobla va tocar dues sardanes.", U8(u8"La cobla tocó dos sardanas.")},
      // en vetlla, awake all night, is en vela
      {"Vam passar la nit en vetlla.", "Pasamos la noche en vela."},
      // faener, the Valencian feiner, is trabajador
      {U8(u8"Eixe home és molt faener."), U8(u8"Ese hombre es muy trabajador.")},
      // the doll or the figure of a falla is a muñeco
      {"La nena juga amb un ninot.", U8(u8"La niña juega con un muñeco.")},
      // the card game and the sausage are butifarra, the plane tree plátano
      {"Juguen a la botifarra.", "Juegan a la butifarra."},
      {U8(u8"Una plaça amb un plataner enorme."), U8(u8"Una plaza con un plátano enorme.")},
      // la plana after its article is the plain, not the feminine of flat
      {U8(u8"Vam recórrer tota la plana."), "Recorrimos toda la llanura."},
      {"Escriu una plana cada dia.", U8(u8"Escribe una plana cada día.")},  // a page
      {"Hi ha cabut tot.", "Ha cabido todo."},
      // verbs that no pair of the dictionary translates from Catalan
      {U8(u8"Pitja el botó vermell."), U8(u8"Aprieta el botón rojo.")},
      {"Amassava el pa. La barca flotava.", "Amasaba el pan. La barca flotaba."},
      // tirar endavant with an object carries it through
      {"Cal tirar endavant el projecte.", "Hay que sacar adelante el proyecto."},
      {"Han tirat endavant la reforma.", "Han sacado adelante la reforma."},
      {"Cal tirar endavant.", "Hay que salir adelante."},
      {"Va tirar endavant el negoci.", U8(u8"Sacó adelante el negocio.")},
      {U8(u8"La família va tirar endavant."), U8(u8"La familia salió adelante.")},
      {U8(u8"El tiet Joan és simpàtic, i les tietes també."), U8(u8"El tío Joan es simpático, y las tías también.")},
      {U8(u8"El meu tio viu a Alacant, i les meves ties també."), U8(u8"Mi tío vive en Alicante, y mis tías también.")},
      {"El xicot de la meva cosina.", "El chico de mi prima."},
      {"La xicota i els xicots.", "La chica y los chicos."},
      {"El xicon va vindre amb les xicones.", "El chico vino con las chicas."},
  });
}

// A capitalised word after a title, or after the names that follow one, is
// a name and stays as written; the same word without a title is translated.
TEST(CatalanSensesTest, NamesAfterATitleStayAsWritten) {
  ExpectCatalanTranslations({
      {"El senyor Puig ha vingut.", U8(u8"El señor Puig ha venido.")},
      {U8(u8"El Sr. Puig no hi és."), U8(u8"El Sr. Puig no está.")},
      {"La senyora Puig i el senyor Roca.", U8(u8"La señora Puig y el señor Roca.")},
      {"El senyor Joan Puig Roca.", U8(u8"El señor Joan Puig Roca.")},
      {"Van pujar al puig.", "Subieron al monte."},
      {"El senyor de la casa.", U8(u8"El señor de la casa.")},
      // a point after a title written out, or after the name, ends the
      // sentence; the next capital opens another
      {"Bona tarda, doctora. Fa tres dies que plou.", U8(u8"Buenas tardes, doctora. Hace tres días que llueve.")},
      {"Hola, senyora. Fa sol.", U8(u8"Hola, señora. Hace sol.")},
      {"Ha vingut el senyor Puig. Fa fred.", U8(u8"Ha venido el señor Puig. Hace frío.")},
      {"La Sra. Roca ha vingut.", U8(u8"La Sra. Roca ha venido.")},
      // the offices one is called by before the name, an elided article too
      {"El president Mas va parlar.", U8(u8"El presidente Mas habló.")},
      {"L'alcalde Mas i el conseller Ferrer.", "El alcalde Mas y el consejero Ferrer."},
  });
}

// A word with its capital inside a sentence is the name the dictionary
// files so, of a place or a person; in small letters it is the common word.
TEST(CatalanSensesTest, ANameWithItsCapitalIsTheName) {
  ExpectCatalanTranslations({
      {U8(u8"El meu cosí viu a Reus."), "Mi primo vive en Reus."},
      {U8(u8"El formatge de Maó."), U8(u8"El queso de Maó.")},
      {"Els reus van declarar.", "Los reos declararon."},
      {U8(u8"Un mur de maó."), "Un muro de ladrillo."},
      // a feminine noun with its capital after a masculine article names a
      // club
      {"El Joventut va guanyar el partit.", U8(u8"El Joventut ganó el partido.")},
      {"Els jugadors del Joventut.", "Los jugadores del Joventut."},
      // but not one that opens a line, whose capital is a heading's
      {U8(u8"Trobarà ajuda afegint un argument al\nLliçó 7: OBTENIR AJUDA"),
       U8(u8"Encontrará ayuda añadiendo un argumento al\nLección 7: OBTENER AYUDA")},
      // a chamber of a parliament or a body, named with its capital
      {U8(u8"La Cambra va aprovar la llei."), U8(u8"La Cámara aprobó la ley.")},
      {U8(u8"Ho van votar les dues Cambres."), U8(u8"Lo votaron las dos Cámaras.")},
      // so is one joined to a name before it
      {U8(u8"La línia entre Girona i Figueres estarà tallada."),
       U8(u8"La línea entre Girona y Figueres estará cortada.")},
      {U8(u8"Les figueres del jardí."), U8(u8"Las higueras del jardín.")},
      // so is a place's name after any other word, its Spanish name if it
      // has one, its own spelling if not
      {U8(u8"Conec Alemanya des de petit."), U8(u8"Conozco Alemania desde pequeño.")},
      {U8(u8"Volem visitar Figueres aquest estiu."), U8(u8"Queremos visitar Figueres este verano.")},
      // a town's name spelt as a plural opens its sentence before its verb
      // or a list of names; before an adjective it is the plural
      {U8(u8"Reus és una ciutat."), "Reus es una ciudad."},
      {U8(u8"Figueres té un castell."), "Figueres tiene un castillo."},
      {"Reus, Tarragona i Valls.", "Reus, Tarragona y Valls."},
      {U8(u8"Alemanya té molts rius."), U8(u8"Alemania tiene muchos ríos.")},
      {U8(u8"Alemanya i França són veïnes."), U8(u8"Alemania y Francia son vecinas.")},
      // a first name opening its sentence before its verb is the person
      {U8(u8"Pau és aquí."), U8(u8"Pau está aquí.")},
      {"Pau treballa a Girona.", "Pau trabaja en Girona."},
      {"Roses vermelles.", "Rosas rojas."},
      {"Roses, clavells i lliris.", "Rosas, claveles y lirios."},
      // the United States' abbreviation, with its points, the last one
      // ending the sentence too
      {"Els EUA han signat l'acord.", "Los EE. UU. han firmado el acuerdo."},
      {"Va viatjar als EUA.", U8(u8"Viajó a los EE. UU.")},
  });
}

// L'endemà opening its clause or after its verb tells when: al día
// siguiente; after a preposition, or as the subject of a copula, the noun
// keeps its article.
TEST(CatalanSensesTest, LEndemaTellsWhen) {
  ExpectCatalanTranslations({
      {U8(u8"L'endemà vam tornar."), U8(u8"Al día siguiente volvimos.")},
      {U8(u8"I l'endemà va ploure."), U8(u8"Y al día siguiente llovió.")},
      {U8(u8"Ho vam saber l'endemà."), U8(u8"Lo supimos al día siguiente.")},
      {U8(u8"La festa de l'endemà."), U8(u8"La fiesta del día siguiente.")},
      {U8(u8"L'endemà va ser terrible."), U8(u8"El día siguiente fue terrible.")},
      // the Balearic article, after a conjunction
      {U8(u8"Tornàrem perquè s'endemà havíem de fer feina."), U8(u8"Volvimos porque al día siguiente teníamos que trabajar.")},
  });
}

// Speech of the house, the kitchen and the weather: set phrases Spanish
// says with other words, molt de before a noun that is an adjective too,
// sant before a name, and agafar's rule before its doubtful forms.
TEST(CatalanSensesTest, SpeechOfTheHouseTheKitchenAndTheWeather) {
  ExpectCatalanTranslations({
      {"Tinc molt de fred.", U8(u8"Tengo mucho frío.")},
      {"Fa molt de temps.", "Hace mucho tiempo."},
      {"Plovia a bots i barrals.", U8(u8"Llovía a cántaros.")},
      {"La cuina fa olor de pa.", "La cocina huele a pan."},
      // also before an elided de, and the de of a second member
      {"Feia olor d'herba.", U8(u8"Olía a hierba.")},
      {U8(u8"La cuina fa olor de cafè i de pa torrat."), U8(u8"La cocina huele a café y a pan tostado.")},
      {"Fa olor de roses o d'herba.", "Huele a rosas o a hierba."},
      // and so after the mal of fer pudor and the bien of fer bona olor
      {"Feia pudor de tabac i de suor.", U8(u8"Olía mal a tabaco y a sudor.")},
      {U8(u8"Fa bona olor de gessamí."), U8(u8"Huele bien a jazmín.")},
      {"Poseu la llet a bullir amb un bastonet de canyella.", "Poned la leche a hervir con una rama de canela."},
      {"Talleu les patates a rodanxes.", "Cortad las patatas en rodajas."},
      {"Talleu el pollastre a trossos.", "Cortad el pollo en trozos."},
      // a piece of a food or a material is a trozo, of a text a fragmento
      {"Vull un tros de pa.", "Quiero un trozo de pan."},
      {"Tallem un tros de formatge.", "Cortamos un trozo de queso."},
      {"Dos trossos de fusta.", "Dos trozos de madera."},
      {"Un tros de codi.", U8(u8"Un fragmento de código.")},
      {U8(u8"Talleu la ceba a trossets i fregiu-la."), U8(u8"Cortad la cebolla en trocitos y freídla.")},
      {"Talla el pa a llesques.", "Corta el pan en rebanadas."},
      {U8(u8"Talleu les patates a làmines fines."), U8(u8"Cortad las patatas en láminas finas.")},
      {"Cap al tard va ploure.", U8(u8"Al atardecer llovió.")},  // as the day goes down
      {"Vam sortir a trenc d'alba.", "Salimos al amanecer."},        // and as it breaks
      {"Ens vam llevar al trenc d'alba.", "Nos levantamos al amanecer."},
      {"Tornaran cap al vespre.", U8(u8"Volverán al anochecer.")},
      {U8(u8"Vindrà cap al migdia."), U8(u8"Vendrá hacia el mediodía.")},
      // the sport one plays takes its article
      {"Li agrada molt jugar a futbol.", U8(u8"Le gusta mucho jugar al fútbol.")},
      {U8(u8"Juguem a bàsquet cada dimarts."), "Jugamos al baloncesto cada martes."},
      {"Sap jugar a escacs.", "Sabe jugar al ajedrez."},
      {U8(u8"Jugàvem a cartes a l'ombra."), U8(u8"Jugábamos a las cartas a la sombra.")},  // and the game of the table
      {"La canalla juga al pati.", U8(u8"La chiquillería juega en el patio.")},  // the children, not the rabble
      // after the sport or the place on the team, al and a name is the club
      {U8(u8"El meu cosí juga a bàsquet al Joventut de Badalona."),
       U8(u8"Mi primo juega al baloncesto en el Joventut de Badalona.")},
      {U8(u8"Juga de porter al Barça."), U8(u8"Juega de portero en el Barça.")},
      {"Una rodanxa de llimona.", U8(u8"Una rodaja de limón.")},
      {"Eixuga els plats.", "Seca los platos."},
      {U8(u8"Té les galtes vermelles."), "Tiene las mejillas rojas."},
      {U8(u8"Feu provisió d'aigua abans del tall."), U8(u8"Haced provisión de agua antes del corte.")},
      {"El jersei s'ha arronsat.", "El jersey se ha encogido."},  // was left in Catalan
      {"Cal adobar la teulada.", "Hay que arreglar el tejado."},  // mend, not season
      {"Una rondalla molt antiga.", "Un cuento muy antiguo."},  // no fable
      {"El so de les onades.", "El sonido de las olas."},  // no oleada
      {"Una onada de calor.", "Una ola de calor."},
      {"Creixeran nuvolades a la muntanya.", U8(u8"Crecerán nubes en la montaña.")},  // was left in Catalan
      {U8(u8"No es descarta alguna nuvolada."), "No se descarta alguna nube."},
      {"Va muntar una paradeta al mercat.", U8(u8"Montó un puesto en el mercado.")},  // was left in Catalan
      {"Una coca amb arengades.", "Una coca con arenques."},  // was left in Catalan
      {U8(u8"Connecteu la mànega a l'aixeta."), U8(u8"Conectad la manguera al grifo.")},  // no sleeve
      {"Comproveu que no hi hagi fuites de gas.", "Comprobad que no haya fugas de gas."},
      {"Les relacions estan tensionades.", U8(u8"Las relaciones están tensionadas.")},
      {U8(u8"Em fa mandra anar al gimnàs."), "Me da pereza ir al gimnasio."},
      {"Juguen fins que es fa fosc.", "Juegan hasta que oscurece."},
      {"Van tornar abans de fer-se fosc.", "Volvieron antes de oscurecer."},
      {"Abans de fer-se de nit, sopem.", "Antes de hacerse de noche, cenamos."},
      // dret after posar-se or estar is standing; the right keeps its word
      {"Tothom es va posar dret per aplaudir.", "Todo el mundo se puso de pie para aplaudir."},
      {"Estava dreta tota l'estona.", "Estaba de pie todo el rato."},
      {"Tinc dret a saber-ho.", "Tengo derecho a saberlo."},
      // the impersonal oscurecer takes no pronoun in its compound tenses;
      // the pronominal one of enfosquir-se keeps it
      {"Hem parlat fins que s'ha fet fosc.", "Hemos hablado hasta que ha oscurecido."},
      {"Ja s'ha fet fosc.", "Ya ha oscurecido."},
      {"S'ha fet fosc.", "Ha oscurecido."},
      {"Quan s'havia fet fosc, vam tornar.", U8(u8"Cuando había oscurecido, volvimos.")},
      {"El cel s'ha enfosquit.", "El cielo se ha oscurecido."},
      {U8(u8"Vine a sopar demà al vespre."), U8(u8"Ven a cenar mañana por la noche.")},
      {"A les vuit del vespre.", "A las ocho de la tarde."},
      {"Arribarem cap a les deu del vespre.", "Llegaremos hacia las diez de la noche."},  // ten is of the night
      {U8(u8"El partit serà a les nou del vespre."), U8(u8"El partido será a las nueve de la noche.")},  // so is nine
      {"Vindran cap a les nou del vespre.", U8(u8"Vendrán hacia las nueve de la noche.")},
      {"Treballarem fins a les onze del vespre.", "Trabajaremos hasta las once de la noche."},
      {"Bon vespre a tothom.", "Buenas noches a todos."},
      {"Talla les patates a daus.", "Corta las patatas en dados."},
      {U8(u8"Vam trobar el camí de tornada."), "Encontramos el camino de vuelta."},
      {"Per Sant Esteve.", "Por San Esteve."},
      {"La festa de sant Joan.", "La fiesta de san Joan."},
      {U8(u8"Sant Tomàs."), U8(u8"Santo Tomàs.")},
      // a town keeps its Catalan name, its saint's too
      {"Entre Granollers i Sant Celoni.", "Entre Granollers y Sant Celoni."},
      {"Viu a Santa Coloma.", "Vive en Santa Coloma."},
      {"Estic a Sant Cugat.", "Estoy en Sant Cugat."},  // a place, where one is
      {U8(u8"L'església està dedicada a Sant Pere."), U8(u8"La iglesia está dedicada a San Pedro.")},
      {U8(u8"Va néixer a Sant Sadurní d'Anoia."), U8(u8"Nació en Sant Sadurní d'Anoia.")},
      // ... where the saint's own name alone is translated
      {"Viu a Sant Pere de Ribes.", "Vive en Sant Pere de Ribes."},
      {"Anem a Sant Joan de les Abadesses.", "Vamos a Sant Joan de les Abadesses."},
      {"Un sant home.", "Un santo hombre."},
      // el seu home of a woman named or spoken of is her husband
      {"La Maria i el seu home van arribar tard.", U8(u8"María y su marido llegaron tarde.")},
      {"La meva germana ha vingut amb el seu home.", "Mi hermana ha venido con su marido."},
      // ... also in the sentence before
      {U8(u8"Vaig vore la teua germana. Em va dir que el seu home està malalt."),
       U8(u8"Vi a tu hermana. Me dijo que su marido está enfermo.")},
      {U8(u8"La Maria parla amb el seu home de confiança."), U8(u8"María habla con su hombre de confianza.")},
      {U8(u8"El capità i el seu home."), U8(u8"El capitán y su hombre.")},
      {U8(u8"La Maria té un gos. El seu home és metge."), U8(u8"María tiene un perro. Su hombre es médico.")},
      // el meu home and el teu home are the husband of the one who speaks or is spoken to
      {"El meu home treballa a Gandia.", "Mi marido trabaja en Gandia."},
      {U8(u8"M'agradaria que el meu home la coneguera."), U8(u8"Me gustaría que mi marido la conociese.")},
      {U8(u8"Com està el teu home?"), U8(u8"¿Cómo está tu marido?")},
      {"Agafa un refredat cada hivern.", "Coge un resfriado cada invierno."},
      {"Ens ha agafat la pluja.", "Nos ha pillado la lluvia."},
      {"Agafa el llibre.", "Toma el libro."},
      {"He agafat el tren.", "He tomado el tren."},
  });
}

// The letters of a title spaced out stay as written, a word of a hyphenated
// pair in capitals is translated as in small letters, the last noun of a
// list is the noun before its adjective too, the hour a les sis is
// a las seis, corrent after its noun is corriente, and a predicate after
// todos and the article agrees with the Spanish noun.
TEST(CatalanSensesTest, SpacedLettersHyphenatedCapitalsAndAgreement) {
  ExpectCatalanTranslations({
      {"B e n v i n g u t s   a l   t u t o r   d e l   V I M",
       "B e n v i n g u t s   a l   t u t o r   d e l   V I M"},
      {"Premeu la tecla  i  per a inserir.", "Pulsad la tecla  i  para insertar."},
      {"Vols pa i vi?", U8(u8"¿Quieres pan y vino?")},
      {"Surt de casa i ve.", "Sale de casa y viene."},  // a verb's phrase before i: no list, no letter
      // the last noun of a list before its adjective, which a verb would not have
      {"Porta barret i crema hidratant.", "Lleva sombrero y crema hidratante."},
      {"Compreu fruita, llet i crema solar.", "Comprad fruta, leche y crema solar."},
      {"Vam demanar pa i crema catalana.", "Pedimos pan y crema catalana."},
      // a noun of a list after its comma, before a preposition or the list's
      // next mark, where the list goes on; a verb there has its object
      {U8(u8"Cal que porten gorra, crema per al sol i un entrepà."),
       U8(u8"Es necesario que lleven gorra, crema para el sol y un bocadillo.")},
      {"Compra llet, crema de llet i ous.", "Compra leche, crema de leche y huevos."},
      {"Amb punt baix H i L.", "Con punto bajo H y L."},  // two letters joined by i
      {U8(u8"UNA EXCEPCIÓ A 'ORDRE-OBJECTE'"), U8(u8"UNA EXCEPCIÓN A 'ORDEN-OBJETO'")},
      {"recordeu nombre-ordre-objecte", U8(u8"recordad número-orden-objeto")},
      {"Executa ORDRE-INTERNA amb ARG.", "Ejecuta ORDEN-INTERNA con ARG."},
      {"Turc Alt-Q.", "Turco Alt-Q."},  // the key's name and a letter stay
      {"Amb Mac-OS funciona.", "Con Mac-OS funciona."},  // an acronym's name: not macos, guapos
      {U8(u8"Instal·la el MS-DOS."), "Instala el MS-DOS."},  // a name the dictionary files whole, once
      {"Porta el para-sol a la platja.", "Lleva el parasol a la playa."},  // not para + solo
      {"A les sis.", "A las seis."},
      {"A les sis i quart.", "A las seis y cuarto."},
      {"El compte corrent.", "La cuenta corriente."},
      {"Aigua corrent.", "Agua corriente."},
      {"Va sortir corrent.", U8(u8"Salió corriendo.")},
      {"Van cridar el nen i va venir corrent.", U8(u8"Llamaron al niño y vino corriendo.")},  // vino, the wine too
      {"Se'n va anar corrent.", U8(u8"Se fue corriendo.")},  // fue, ser's too
      // after a verb of becoming the word is what one becomes, the adjective
      {U8(u8"El passadís es feia estret."), U8(u8"El pasillo se hacía estrecho.")},
      {U8(u8"El camí es va fer estret."), U8(u8"El camino se hizo estrecho.")},
      {"Tots els senyals eren vermells.", U8(u8"Todas las señales eran rojas.")},
  });
}

// fer a gesture or a short act is dar or echar in Spanish, its pronouns
// kept, and the siesta dormir; fer anything else is hacer.  els grans
// before their verb are los mayores.
TEST(CatalanSensesTest, FerOfAGestureIsDarOrEchar) {
  ExpectCatalanTranslations({
      {U8(u8"Fes-me un petó."), "Dame un beso."},
      {U8(u8"Li va fer una abraçada."), U8(u8"Le dio un abrazo.")},
      {"Vam fer una passejada pel parc.", "Dimos un paseo por el parque."},
      {"L'he passejada per la platja.", "La he paseado por la playa."},  // the participle
      {"Va fer un salt.", "Dio un salto."},
      {U8(u8"Vull fer un pastís."), "Quiero hacer un pastel."},
      // the siesta is slept; fes opening its clause is the command
      {U8(u8"Mentre els grans feien la migdiada, jugàvem."),
       U8(u8"Mientras los mayores dormían la siesta, jugábamos.")},
      {"Fes un salt.", "Da un salto."},
      {"Els grans i els petits.", U8(u8"Los mayores y los pequeños.")},
      // ... but the grains of a seed or a dust
      {U8(u8"Els grans de cafè són bons."), U8(u8"Los granos de café son buenos.")},
      {U8(u8"Compta uns grans d'arròs."), U8(u8"Cuenta unos granos de arroz.")},
      {U8(u8"Els grans sempre ens deien que no anéssim al riu."),
       U8(u8"Los mayores siempre nos decían que no fuéramos al río.")},
      // the turns given or taken, a count between or not, dar vueltas, where
      // no pronoun names what was done, which makes them times
      {"Hi he donat moltes voltes.", "Le he dado muchas vueltas."},
      {U8(u8"No li donis més voltes."), U8(u8"No le des más vueltas.")},
      {"Vam fer moltes voltes pel poble.", "Dimos muchas vueltas por el pueblo."},
      {"Fes dues voltes al circuit.", "Da dos vueltas al circuito."},
      // and so the Valencian pegar, which gives as donar does
      {"Pega-li una espenta a la porta.", U8(u8"Dale un empujón a la puerta.")},
      {U8(u8"Vam pegar una volta pel passeig."), "Dimos una vuelta por el paseo."},
      {U8(u8"Li va pegar una abraçada."), "Le dio un abrazo."},
  });
}

// fer before a quantity of a unit of length or area is the size a thing
// has, medir, and before one of weight its weight, pesar; a measure done,
// of a distance, in the past or bidden, and what is made stay hacer.
TEST(CatalanSensesTest, FerOfASizeOrAWeightIsMedirOrPesar) {
  ExpectCatalanTranslations({
      {"El pis fa setanta metres.", "El piso mide setenta metros."},
      {"La sala fa vint metres quadrats.", "La sala mide veinte metros cuadrados."},
      {U8(u8"Fa tres metres d'alçada."), "Mide tres metros de altura."},
      {"Els pisos feien 80 metres.", U8(u8"Los pisos medían 80 metros.")},
      {"El paquet fa dos quilos.", "El paquete pesa dos kilos."},
      {"Fa dos quilos de pa.", "Hace dos kilos de pan."},
      {"Va fer set metres.", "Hizo siete metros."},
      {"Fes tres metres.", "Haz tres metros."},
      {"Fa els cent metres en deu segons.", "Hace los cien metros en diez segundos."},
      {U8(u8"Fa deu quilòmetres cada dia."), U8(u8"Hace diez kilómetros cada día.")},
      {"Fa dos anys.", U8(u8"Hace dos años.")},
  });
}

// contesta, the noun of our own word list, is respuesta; the verb's form
// stays contesta.
TEST(CatalanSensesTest, ContestaIsTheAnswerOrTheVerb) {
  ExpectCatalanTranslations({
      {"La contesta que va fer.", "La respuesta que hizo."},
      {"Les contestes eren bones.", "Las respuestas eran buenas."},
      {"No va donar cap contesta.", "No dio ninguna respuesta."},
      {"Contesta la pregunta.", "Contesta la pregunta."},
      {U8(u8"Ell contesta ràpid."), U8(u8"Él contesta rápido.")},
      {"La Maria contesta les cartes.", U8(u8"María contesta las cartas.")},
  });
}

// clau is the llave of a door where what it opens or where it is kept
// stands on its line, and the clave of data elsewhere.
TEST(CatalanSensesTest, ClauIsTheLlaveOfADoorAndTheClaveOfData) {
  ExpectCatalanTranslations({
      {"He perdut les claus de casa.", "He perdido las llaves de casa."},
      {"La clau del cotxe.", "La llave del coche."},
      // the rooms it opens
      {U8(u8"La clau del terrat la té el president."), "La llave de la azotea la tiene el presidente."},
      {U8(u8"La clau del traster és aquesta."), "La llave del trastero es esta."},
      {U8(u8"La clau del magatzem és aquesta."), U8(u8"La llave del almacén es esta.")},
      {"Obre la porta amb la clau.", "Abre la puerta con la llave."},
      {"Necessitareu una clau anglesa.", U8(u8"Necesitaréis una llave inglesa.")},  // the spanner
      {U8(u8"La clau pública ja existeix."), U8(u8"La clave pública ya existe.")},
      {U8(u8"Aquesta clau és obsoleta."), U8(u8"Esta clave está obsoleta.")},
      {"La paraula clau.", "La palabra clave."},
      {"La clau del fitxer de la porta.", "La clave del fichero de la puerta."},  // data outweighs the door
      {"He perdut les claus.", "He perdido las llaves."},  // a verb of what one does with a key
      {"Gira la clau a poc a poc.", "Gira la llave poco a poco."},
      {"M'he deixat les claus a la feina.", "Me he dejado las llaves en el trabajo."},
      {"M'he descuidat les claus a la feina.", "Me he olvidado las llaves en el trabajo."},
      {"No t'oblides de les claus.", "No te olvides de las llaves."},  // its pronoun elided onto the verb
      {"Busco les claus.", "Busco las llaves."},
      {"Tanca amb clau.", "Cierra con llave."},
      {"No s'ha trobat la clau.", "No se ha encontrado la clave."},  // a program's message
      {U8(u8"No s'ha trobat la clau."), U8(u8"No se ha encontrado la clave.")},
      // the curly bracket, beside the other brackets
      {U8(u8"El cursor anirà a la clau o parèntesi corresponent."),
       U8(u8"El cursor irá a la llave o paréntesis correspondiente.")},
      {"manca la clau de tancament", "falta la llave de cierre"},
      // someone's own keys, and asking where they are
      {U8(u8"On són les claus?"), U8(u8"¿Dónde están las llaves?")},
      {"No tinc les claus.", "No tengo las llaves."},
      {"Tenia les claus.", U8(u8"Tenía las llaves.")},
      {"No trobo les claus.", "No encuentro las llaves."},
      {"He trobat les claus.", "He encontrado las llaves."},
      {"Has trobat les claus?", U8(u8"¿Has encontrado las llaves?")},
      {"Vam trobar les claus.", "Encontramos las llaves."},  // the past of a person, one word in Spanish
      {"Vaig buscar les claus.", U8(u8"Busqué las llaves.")},
      {"No s'han trobat les claus.", "No se han encontrado las claves."},  // a program's message
      {"Agafa les claus del cotxe.", "Toma las llaves del coche."},
      {"Les meves claus.", "Mis llaves."},
      // a room of a home where they are left
      {"A la taula de la cuina hi havia les claus.", "En la mesa de la cocina estaban las llaves."},
      {"Les claus eren al menjador.", "Las llaves estaban en el comedor."},
      // ... or the table they lie on
      {"Les claus eren a sobre de la taula.", "Las llaves estaban encima de la mesa."},
      {U8(u8"Les claus són a la taula."), U8(u8"Las llaves están en la mesa.")},
      {U8(u8"Necessito una còpia de la clau."), "Necesito una copia de la llave."},
      {U8(u8"Li he donat les claus al veí."), "Le he dado las llaves al vecino."},
      {"Damunt la taula hi havia les claus.", "Encima de la mesa estaban las llaves."},
      // a masculine determiner makes it the nail, and a key dropped on the
      // floor is a door's
      {"Hi ha un clau a la paret.", "Hay un clavo en la pared."},
      {"Compra uns claus i un martell.", "Compra unos clavos y un martillo."},
      {U8(u8"Els claus petits són a la caixa."), U8(u8"Los clavos pequeños están en la caja.")},
      {"Em va caure una clau al terra.", U8(u8"Me cayó una llave al suelo.")},
      // hidden under a rug, carried in a coat or a bag
      {U8(u8"La clau és dessota la catifa."), U8(u8"La llave está debajo de la alfombra.")},
      {"La clau era dins la motxilla.", "La llave estaba dentro de la mochila."},
      {U8(u8"La clau és a la bústia."), U8(u8"La llave está en el buzón.")},
      {U8(u8"La clau és sota l'estora."), U8(u8"La llave está bajo la estera.")},
      {U8(u8"La clau és a l'armari."), U8(u8"La llave está en el armario.")},
      // the wrench of screws, nuts and pieces
      {U8(u8"Cargoleu la peça amb la clau que trobareu a la caixa."),
       U8(u8"Atornillad la pieza con la llave que encontraréis en la caja.")},
      {"Afluixeu el cargol amb la clau.", "Aflojad el tornillo con la llave."},
      {"Tanqueu la clau de pas.", "Cerrad la llave de paso."},
  });
}

// A noun that also spells a verb's form after el is the noun before its
// complement, an adjective, a verb of its clause or the end of the clause;
// before an infinitive, and after a subject, the negation or an adverb, el
// is the pronoun of the verb.
TEST(CatalanSensesTest, ANounThatSpellsAVerbAfterTheArticle) {
  ExpectCatalanTranslations({
      {U8(u8"El vol de Barcelona surt a les deu."), "El vuelo de Barcelona sale a las diez."},
      {"Ha arribat el vol.", "Ha llegado el vuelo."},
      {"El vol surt ara.", "El vuelo sale ahora."},
      {"El vol que surt ara.", "El vuelo que sale ahora."},
      // the reflexive of a finite verb after the noun (the take-off of
      // what flies is despegar)
      {"El vol s'enlaira a les set.", "El vuelo despega a las siete."},
      {"El vol es retarda.", "El vuelo se retrasa."},
      {"El pot es va trencar.", U8(u8"El tarro se rompió.")},
      {"El vol comprar.", "Lo quiere comprar."},
      {U8(u8"El vol cap a París surt ara."), U8(u8"El vuelo hacia París sale ahora.")},
      // a and a place name before the verb: where the flight goes
      {"El vol a Palma surt a les set.", "El vuelo a Palma sale a las siete."},
      {"El vol a Londres s'ha retardat.", "El vuelo a Londres se ha retrasado."},
      {"Ell el vol a casa.", U8(u8"Él lo quiere en casa.")},
      // any preposition's complement before a finite verb of the clause
      {U8(u8"El sou en brut és de dos mil euros."), "El sueldo en bruto es de dos mil euros."},
      {U8(u8"El vol en solitari és difícil."), U8(u8"El vuelo en solitario es difícil.")},
      {U8(u8"El sou mínim ha pujat aquest any."), U8(u8"El sueldo mínimo ha subido este año.")},  // or an adjective
      {"el vol directe", "el vuelo directo"},
      {"El pot de mel.", "El tarro de miel."},
      {"Hi ha un pot de vidre.", "Hay un tarro de cristal."},
      // after a verb that opens the clause, the verb's object
      {U8(u8"Agite el pot abans d'usar-lo."), "Agite el tarro antes de usarlo."},
      {"Mira el vol i pensa.", "Mira el vuelo y piensa."},  // also where the verb spells a noun
      {U8(u8"Quan arriba el mira bé."), "Cuando llega lo mira bien."},
      {"Tinc un regle.", "Tengo una regla."},
      {"Ja el pot fer.", "Ya lo puede hacer."},  // the pronoun of the verb
      {"El pot fer ell.", U8(u8"Lo puede hacer él.")},
      {"Ja el vol.", "Ya lo quiere."},
      {"No el vol.", "No lo quiere."},
      {"Si el vol, que el prengui.", "Si lo quiere, que lo tome."},
      // a first person before a word of time or order that no verb follows
      {U8(u8"El faig primer i després sopem."), U8(u8"Lo hago primero y después cenamos.")},
      {"Si el faig ara, acabo.", "Si lo hago ahora, acabo."},
      {U8(u8"El porto demà."), U8(u8"Lo llevo mañana.")},
      {U8(u8"El faig és un arbre."), U8(u8"El haya es un árbol.")},
      // ... and after cada and a noun of time, no verb after it
      {U8(u8"Cada matí el porto a l'escola amb bicicleta."), U8(u8"Cada mañana lo llevo a la escuela en bicicleta.")},
      {"Quan el faig ara, acabo.", "Cuando lo hago ahora, acabo."},
      {"Cada dia el faig creix.", U8(u8"Cada día el haya crece.")},
      {"No pots sortir.", "No puedes salir."},
      // after a subject pronoun or a first name, before a finite form that
      // spells a noun too (la parla) or whatever its verb's object
      {"Ell el parla.", U8(u8"Él lo habla.")},
      {"Joan el parla.", "Joan lo habla."},
      {U8(u8"El català, la Maria el parla molt bé."), U8(u8"El catalán, María lo habla muy bien.")},
      {"Joan el vol.", "Joan lo quiere."},
      {"Ella el canta.", "Ella lo canta."},
      // ... with an adverb that stands before a weak pronoun between them
      {U8(u8"La Maria també el parla."), U8(u8"María también lo habla.")},
      {"Ell no el parla.", U8(u8"Él no lo habla.")},
      {"Joan sempre el vol.", "Joan siempre lo quiere."},
      {U8(u8"Ell és el pare."), U8(u8"Él es el padre.")},  // no verb after it: the article
  });
}

// net and brut after an amount of money or a weight, or after a form of ser
// after one, are neto and bruto in the Spanish noun's gender, with the
// copula ser; net after a possessive, an article or a numeral as a noun,
// or named with other kin, is the grandchild; elsewhere clean and dirty.
TEST(CatalanSensesTest, NetAndBrutOfAmountsAndTheGrandchild) {
  ExpectCatalanTranslations({
      {"Pes net: 200 g.", "Peso neto: 200 g."},
      {"Un sou brut de dos mil euros.", "Un sueldo bruto de dos mil euros."},
      {"Un guany net de mil euros.", "Una ganancia neta de mil euros."},
      {U8(u8"El meu net té cinc anys."), U8(u8"Mi nieto tiene cinco años.")},
      {"Les nostres netes.", "Nuestras nietas."},
      // and after an article or a numeral as a noun, or named with other kin
      {"Els nets.", "Los nietos."},
      {"Els avis i els nets van dinar junts.", "Los abuelos y los nietos comieron juntos."},
      {"Tinc tres nets.", "Tengo tres nietos."},
      {"Fills i nets.", "Hijos y nietos."},
      {U8(u8"Té un net."), "Tiene un nieto."},
      {"Els plats nets.", "Los platos limpios."},
      {U8(u8"És molt net."), U8(u8"Está muy limpio.")},
      {"La roba neta.", "La ropa limpia."},
      {"Les mans brutes.", "Las manos sucias."},
      // clean and dirty after ser are states, said with estar
      {U8(u8"Els plats són nets."), U8(u8"Los platos están limpios.")},
      {U8(u8"La roba és bruta."), U8(u8"La ropa está sucia.")},
      {U8(u8"El sou és net."), "El sueldo es neto."},
      {"El preu era net i el pes brut.", "El precio era neto y el peso bruto."},
      {U8(u8"Els beneficis seran nets."), U8(u8"Los beneficios serán netos.")},
      // a force, and the product of an economy with its adjective between
      {U8(u8"La força bruta no serveix de res."), "La fuerza bruta no sirve de nada."},
      {"El producte interior brut ha crescut.", "El producto interior bruto ha crecido."},
  });
}

// pla after what opens a noun phrase is the plan; after a noun, a copula or
// a word of degree the adjective plano, and primer pla the shot.
TEST(CatalanSensesTest, PlaIsThePlanAfterItsDeterminer) {
  ExpectCatalanTranslations({
      {U8(u8"El Govern ha aprovat un pla per reduir les llistes d'espera."),
       U8(u8"El Gobierno ha aprobado un plan para reducir las listas de espera.")},
      {"El nou pla del govern.", "El nuevo plan del gobierno."},
      {"Els plans de futur.", "Los planes de futuro."},
      {"Un terreny pla.", "Un terreno plano."},
      {U8(u8"És molt pla."), "Es muy plano."},
      {"En primer pla.", "En primer plano."},
  });
}

// camí is the camino one walks where a word of the country or of going
// somewhere stands on its line, and the ruta of a file elsewhere; cor the
// coro beside its singing, else the corazón; pallissa
// the pajar, and the paliza given or taken; la qual cosa sums up as lo
// cual; massa de before a noun is demasiado without de; d'hora after a
// verb is temprano.
TEST(CatalanSensesTest, WaysBarnsAndQuantitiesOfSpeech) {
  ExpectCatalanTranslations({
      {U8(u8"Vam caminar pel camí del bosc."), "Anduvimos por el camino del bosque."},
      {U8(u8"Els camins del poble."), "Los caminos del pueblo."},
      {U8(u8"A l'entrada del parc hi ha un plànol amb tots els camins."),
       "En la entrada del parque hay un plano con todos los caminos."},
      {U8(u8"Anàvem pels camins de cavalls."), U8(u8"Íbamos por los caminos de caballos.")},
      {U8(u8"Veig el camí que puja a la muntanya."), U8(u8"Veo el camino que sube a la montaña.")},
      {U8(u8"El camí era ple de fang."), "El camino estaba lleno de barro."},
      {U8(u8"Aquell camí sempre m'ha semblat perillós."), U8(u8"Aquel camino siempre me ha parecido peligroso.")},
      {U8(u8"Veig el camí."), "Veo el camino."},
      {U8(u8"Ja hem fet la meitat del camí."), "Ya hemos hecho la mitad del camino."},
      {U8(u8"No hi ha cap camí cap a l'estació."), U8(u8"No hay ningún camino hacia la estación.")},
      {U8(u8"El camí complet del fitxer."), "La ruta completa del fichero."},
      {U8(u8"camí no vàlid"), U8(u8"ruta no válida")},
      // the way of a life, or one lost, taken wrong or told of
      {U8(u8"El camí de la vida no és fàcil."), U8(u8"El camino de la vida no es fácil.")},
      {U8(u8"Vaig perdre el camí."), U8(u8"Perdí el camino.")},
      {U8(u8"Ens vam equivocar de camí."), "Nos equivocamos de camino."},
      {U8(u8"Pel camí vam parlar de moltes coses."), "Por el camino hablamos de muchas cosas."},
      {U8(u8"Ja menjaré alguna cosa pel camí."), U8(u8"Ya comeré algo por el camino.")},  // closing its clause
      {U8(u8"Substitueix-lo pel camí complet."), U8(u8"Sustitúyelo por la ruta completa.")},
      {U8(u8"Aquest no és el bon camí."), "Este no es el buen camino."},
      // a story told in the past or the imperfect walks a way
      {U8(u8"La guineu la va veure des del camí."), "El zorro la vio desde el camino."},
      // and so does one in the present, where no path of a file or a map's
      // route is on the line
      {U8(u8"Hi ha un sol camí."), "Hay un solo camino."},
      {U8(u8"El camí és estret."), "El camino es estrecho."},
      {U8(u8"El camí era estret."), "El camino era estrecho."},
      // the castle it climbs to, the hand it turns off at
      {U8(u8"El camí puja fins al castell."), "El camino sube hasta el castillo."},
      {U8(u8"Agafa el camí de l'esquerra."), "Toma el camino de la izquierda."},
      // cor is the choir where its singing or rehearsal stands on its line
      {"L'assaig del cor.", "El ensayo del coro."},
      // corb after a masculine determiner is the crow; after its noun, curved
      {"Un corb negre volava.", "Un cuervo negro volaba."},
      {U8(u8"La guineu va veure el corb dalt de l'arbre."), U8(u8"El zorro vio al cuervo arriba del árbol.")},
      {U8(u8"Els cors de l'església cantaven."), "Los coros de la iglesia cantaban."},
      {"El cor li bategava de pressa.", U8(u8"El corazón le latía deprisa.")},
      {"Canta amb tot el cor.", U8(u8"Canta con todo el corazón.")},
      {U8(u8"La pallissa és plena de palla."), U8(u8"El pajar está lleno de paja.")},
      {"Li van donar una pallissa.", "Le dieron una paliza."},
      {U8(u8"Va arribar tard, la qual cosa em va molestar."), U8(u8"Llegó tarde, lo cual me molestó.")},
      {U8(u8"Amb la qual cosa, ja està."), U8(u8"Con lo cual, ya está.")},
      {U8(u8"Per la qual cosa ho fem."), "Por lo que lo hacemos."},
      // the possessive relative, but for a share of the antecedent, which
      // counts out of it
      {U8(u8"El llibre, l'autor del qual és famós."), U8(u8"El libro, cuyo autor es famoso.")},
      {U8(u8"Els alumnes, la majoria dels quals són estrangers."),
       U8(u8"Los alumnos, la mayoría de los cuales son extranjeros.")},
      {U8(u8"Hi havia 250 persones, el 40% de les quals eren dones."),
       U8(u8"Había 250 personas, el 40% de las cuales eran mujeres.")},
      // and for a superlative that stands for its noun, which counts out of it
      // too: más grande of persons is their eldest, más pequeño their youngest
      {U8(u8"Té dos fills, el més gran dels quals ja va a l'escola."),
       U8(u8"Tiene dos hijos, el mayor de los cuales ya va a la escuela.")},
      {U8(u8"Té tres germanes, la més gran de les quals és metgessa."),
       U8(u8"Tiene tres hermanas, la mayor de las cuales es médica.")},
      {U8(u8"Tenia tres germans, el més petit dels quals havia emigrat."),
       U8(u8"Tenía tres hermanos, el menor de los cuales había emigrado.")},
      {U8(u8"Tenia tres cases, la més petita de les quals era a la platja."),
       U8(u8"Tenía tres casas, la más pequeña de las cuales estaba en la playa.")},
      {U8(u8"Hi ha tres llibres, el millor dels quals és aquest."),
       U8(u8"Hay tres libros, el mejor de los cuales es este.")},
      {"Hi ha massa de soroll.", "Hay demasiado ruido."},
      {"Hi ha massa de gent.", "Hay demasiada gente."},
      {"Hi ha massa d'aigua.", "Hay demasiada agua."},
      {"Vas massa de pressa.", "Vas demasiado deprisa."},  // de pressa, an adverb
      {"Hi ha massa soroll.", "Hay demasiado ruido."},
      {"Va sortir d'hora.", U8(u8"Salió temprano.")},
      {U8(u8"És d'hora."), "Es temprano."},
      {"Falta un quart d'hora.", "Falta un cuarto de hora."},
      {"format d'hora", "formato de hora"},
  });
}

// The article of the Balearic islands, sa, ses and es, before its noun,
// and the possessive sa and ses before a noun of kin; sa after its noun
// stays the adjective and es before a verb the pronoun.
TEST(CatalanSensesTest, TheArticleOfTheIslands) {
  ExpectCatalanTranslations({
      {"Es nin juga amb sa pilota.", U8(u8"El niño juega con la pelota.")},
      {"Va venir es nin.", U8(u8"Vino el niño.")},
      {U8(u8"Ses al·lotes han anat a sa platja amb es cotxe."), "Las chicas han ido a la playa con el coche."},
      // the a before a Balearic article and a place says where, but after a
      // verb of going
      {U8(u8"Ses al·lotes jugaven a sa plaça."), "Las chicas jugaban en la plaza."},
      {U8(u8"Dinam a es bar."), "Comemos en el bar."},
      // passar-s'ho bé somewhere: the time is spent there, no going
      {U8(u8"Els nens s'ho van passar molt bé a la festa."), U8(u8"Los niños se lo pasaron muy bien en la fiesta.")},
      {U8(u8"Ens ho vam passar bé a la platja."), "Nos lo pasamos bien en la playa."},
      {U8(u8"Ens ho vam passar d'allò més bé a la festa."), U8(u8"Nos lo pasamos de lo más bien en la fiesta.")},
      {U8(u8"Ens ho passem millor a casa."), "Nos lo pasamos mejor en casa."},
      // so after portar and how long: the time spent there
      {"Porten vint anys a l'empresa.", U8(u8"Llevan veinte años en la empresa.")},
      {"Porto molts anys a Barcelona.", U8(u8"Llevo muchos años en Barcelona.")},
      {U8(u8"La meva tia porta més de deu anys a l'hospital."), U8(u8"Mi tía lleva más de diez años en el hospital.")},
      {"Vam passar a la sala.", "Pasamos a la sala."},
      {U8(u8"Sa mare és metgessa."), U8(u8"Su madre es médica.")},
      {"Ses germanes.", "Sus hermanas."},
      {U8(u8"Ses cases són blanques."), "Las casas son blancas."},  // houses, no home
      {U8(u8"Mumare és aquí."), U8(u8"Mi madre está aquí.")},
      // son, sons before a noun of kin: the possessive, not sleep
      {"Treballava al camp amb son pare.", "Trabajaba en el campo con su padre."},
      {U8(u8"Sons germans són metges."), U8(u8"Sus hermanos son médicos.")},
      {"Els nens tenen son.", U8(u8"Los niños tienen sueño.")},
      {"Un home sa.", "Un hombre sano."},
      {"Es fa tard.", "Se hace tarde."},
      {"Es menja una poma.", "Se come una manzana."},
      // before a possessive, as the article is (not se mío, sano mía)
      {U8(u8"Es meu padrí viu a Palma."), "Mi padrino vive en Palma."},
      {"Sa meva mare fa bon menjar.", "Mi madre hace buena comida."},
      {"Ses seves germanes.", "Sus hermanas."},
      {"Es nostres fills.", "Nuestros hijos."},
      // before a word the dictionary lacks that ends as a feminine noun of
      // the article's number, the article
      {U8(u8"Compràvem ses xeixes del forn."), U8(u8"Comprábamos las xeixes del horno.")},
      {"Sa xeixa del forn.", "La xeixa del horno."},
      // a word of the dictionary: its translation, of its own gender
      {"Sa paradeta de fruita.", "El puesto de fruta."},
      // s' before a noun, where the weak pronoun stands before a verb
      {U8(u8"Els nins van a s'escola."), U8(u8"Los niños van a la escuela.")},
      {"S'ordinador no funciona.", "El ordenador no funciona."},
      {"Vaig veure s'home.", "Vi al hombre."},
      {"La roba s'eixuga.", "La ropa se seca."},
      {"S'ha fet tard.", "Se ha hecho tarde."},
      // devora, beside, before the article of the islands or a pronoun; the
      // verb before another article
      {U8(u8"Juguen devora s'església."), U8(u8"Juegan junto a la iglesia.")},
      {"Dorm devora ell.", U8(u8"Duerme junto a él.")},
      {"El llop devora l'ovella.", "El lobo devora la oveja."},
      // so after amb is the article; elsewhere the sound
      {"Anirem amb so cotxe.", "Iremos con el coche."},
      {"El so del cotxe.", "El sonido del coche."},
      // words of the islands
      {"Jo tenc fam.", "Yo tengo hambre."},
      {U8(u8"Idò, què hi farem?"), U8(u8"Pues, ¿qué haremos?")},
      {U8(u8"Un al·lot molt xerrador."), U8(u8"Un chico muy charlatán.")},
      // padrí and padrina after the article of the islands are the
      // grandparents; with the possessive the dictionary's godparent stays
      {U8(u8"Es padrí m'ha duit un regal."), U8(u8"El abuelo me ha traído un regalo.")},
      {"Sa padrina fa coca.", "La abuela hace coca."},
      {U8(u8"Ses padrines xerren a la plaça."), "Las abuelas charlan en la plaza."},
      {U8(u8"El meu padrí de bateig."), "Mi padrino de bautizo."},
      // es after a conjunction, before a noun that is an adjective too
      {"La mare i es nins han anat a la platja.", U8(u8"La madre y los niños han ido a la playa.")},
      // and after a comma that opens a clause
      {U8(u8"Després de dinar, es nins varen jugar."), U8(u8"Después de comer, los niños jugaron.")},
      // molts de before a noun of both genders
      {"Hi ha molts de turistes.", "Hay muchos turistas."},
      {"Aquest horabaixa farem una passejada.", "Esta tarde daremos un paseo."},
      // ca before a possessive is the house
      {U8(u8"Quan arribaràs a ca nostra?"), U8(u8"¿Cuándo llegarás a nuestra casa?")},
      // des before a masculine noun joins de and the article
      {U8(u8"Sa plaça des poble."), "La plaza del pueblo."},
      {"Ses cases des nins.", U8(u8"Las casas de los niños.")},
      {"Des de casa.", "Desde casa."},
      // a noun of kin that de completes takes the article
      {U8(u8"Sa mare d'en Pere és mestra."), "La madre de Pere es maestra."},
  });
}

// escala is the escalera of a building where its floors, its steps or the
// going up and down it stand on its line, and the escala of sizes and
// colours elsewhere and where a word of a scale does.
TEST(CatalanSensesTest, EscalaIsTheEscaleraOfABuildingAndTheEscalaOfASize) {
  ExpectCatalanTranslations({
      {"Vam pujar l'escala fins al tercer pis.", "Subimos la escalera hasta el tercer piso."},
      {"Sentia passos per l'escala.", U8(u8"Oía pasos por la escalera.")},  // the footsteps on it
      {"Vaig sentir uns passos a l'escala.", U8(u8"Oí unos pasos en la escalera.")},
      // where something is, the stairs are a place
      {"Hi ha gent a les escales del pis.", "Hay gente en las escaleras del piso."},
      {U8(u8"Cal pujar les escales a peu perquè l'ascensor no funciona."),
       "Hay que subir las escaleras a pie porque el ascensor no funciona."},
      {U8(u8"Es va asseure a l'escala de casa."), U8(u8"Se sentó en la escalera de casa.")},
      {U8(u8"L'escala d'incendis."), "La escalera de incendios."},
      // a verb of going up or down with its weak pronouns joined
      {"Pugeu-les per l'escala.", "Subidlas por la escalera."},
      {"No deixeu les bosses a l'escala i baixeu-les al carrer.",
       U8(u8"No dejéis las bolsas en la escalera y bajadlas a la calle.")},
      {U8(u8"L'escala mecànica de l'edifici."), U8(u8"La escalera mecánica del edificio.")},
      {"L'escala de grisos.", "La escala de grises."},
      {"El factor d'escala.", "El factor de escala."},
      {"Una escala de grisos a la casa.", "Una escala de grises en la casa."},  // a word of a scale outweighs
      {"La escala.", "La escala."},
      // its door and its light
      {U8(u8"La porta de l'escala és oberta."), U8(u8"La puerta de la escalera está abierta.")},
      {"La llum de l'escala no funciona.", "La luz de la escalera no funciona."},
      // the hall it opens on
      {U8(u8"No deixeu les bicicletes al vestíbul ni a l'escala."),
       U8(u8"No dejéis las bicicletas en el vestíbulo ni en la escalera.")},
  });
}

// Proverbs are said with the Spanish ones, which keep their own capitals
// inside a sentence.
TEST(CatalanSensesTest, ProverbsAreTheSpanishOnes) {
  ExpectCatalanTranslations({
      {"Qui matina fa farina.", "A quien madruga, Dios le ayuda."},
      {"Ja ho diu el refrany: qui matina fa farina.", U8(u8"Ya lo dice el refrán: a quien madruga, Dios le ayuda.")},
      {U8(u8"Val més un boig conegut que un savi per conèixer."), U8(u8"Más vale malo conocido que bueno por conocer.")},
      {"De mica en mica s'omple la pica.", "Poco a poco se va lejos."},
      {U8(u8"Val més tard que mai."), U8(u8"Más vale tarde que nunca.")},
      {"De mica en mica.", "Poco a poco."},
      {"Qui no s'arrisca no pisa vellut.", "Quien no se arriesga no pasa la mar."},
  });
}

// cridar with no one called, before nothing, de, que or how loud, is
// gritar; with an object after it or a pronoun before it, llamar.
TEST(CatalanSensesTest, CridarShoutsWithNoOneCalled) {
  ExpectCatalanTranslations({
      {"Va sortir cridant i plorant.", U8(u8"Salió gritando y llorando.")},
      {"Va cridar molt fort.", U8(u8"Gritó muy fuerte.")},
      {"Cridava de dolor.", "Gritaba de dolor."},
      {U8(u8"Van cridar que volien pau."), U8(u8"Gritaron que querían paz.")},
      {"No cridis!", U8(u8"¡No grites!")},
      {"Crida el metge.", U8(u8"Llama al médico.")},
      {"Van cridar els Mossos.", "Llamaron a los Mossos."},  // the police, persons
      {"Va cridar el mosso.", U8(u8"Llamó al mozo.")},
      {"El va cridar.", U8(u8"Lo llamó.")},
      {"M'ha cridat.", "Me ha llamado."},
      {"Crida'l.", U8(u8"Llámalo.")},
      {U8(u8"És la funció que es crida."), U8(u8"Es la función que se llama.")},
  });
}

// estimar a person spoken to is querer, and estimar-se més preferir;
// volen before a way or a height flies; a noun-or-verb word after its
// subject and before more of its clause is the verb; set phrases of the
// kitchen, the hour and regret.
TEST(CatalanSensesTest, LoveFlightAndTheVerbAfterItsSubject) {
  ExpectCatalanTranslations({
      {"T'estimo molt.", "Te quiero mucho."},
      {"Us estimo a tots.", "Os quiero a todos."},
      {U8(u8"Estimar-te és fàcil."), U8(u8"Quererte es fácil.")},
      {U8(u8"M'estimo més anar-hi a peu."), "Prefiero ir a pie."},
      {"S'estima que hi ha 200 fitxers.", "Se estima que hay 200 ficheros."},
      // estimar-se més with se prefers too, but before que (each other)
      {U8(u8"La Maria s'estima més quedar-se a casa."), U8(u8"María prefiere quedarse en casa.")},
      {U8(u8"S'estimen més viure al camp."), "Prefieren vivir en el campo."},
      {U8(u8"S'estimen més que mai."), U8(u8"Se quieren más que nunca.")},
      // estimar-se with the loved one's pronoun between: querer, without the
      // subject's own pronoun; the verb's noun reading is no article's
      {"Tothom se l'estima.", "Todo el mundo le quiere."},
      {"Me l'estimo molt.", "Le quiero mucho."},
      // with the loved one's pronoun of the third person before it: its
      // accusative, lo where nothing tells a woman
      {"L'estimo molt.", "Lo quiero mucho."},
      {"Els estimo a tots dos.", "Los quiero a los dos."},
      // ... but before en and a price it values the thing
      {"L'estimen en mil euros.", "Lo valoran en mil euros."},
      {U8(u8"Té l'estima de tothom."), "Tiene el aprecio de todo el mundo."},
      {"Els ocells volen cap al sud.", U8(u8"Los pájaros vuelan hacia el sur.")},
      {"No volen cap canvi.", U8(u8"No quieren ningún cambio.")},
      {U8(u8"Volen dir això."), "Quieren decir esto."},
      {U8(u8"El gos borda cada vegada que passa algú."), "El perro ladra cada vez que pasa alguien."},
      // its subject's complement with del between them
      {U8(u8"El gos del veí borda tota la nit."), "El perro del vecino ladra toda la noche."},
      {U8(u8"Els fills del veí fan soroll."), "Los hijos del vecino hacen ruido."},
      // the verb of a relative clause on the noun before que
      {U8(u8"La meva veïna té un gos que borda tota la nit."), "Mi vecina tiene un perro que ladra toda la noche."},
      {"La finestra pare", "La ventana padre"},  // the noun's kind, at the line's end
      // an ordinal the dictionary holds as a noun too is the adjective of its noun
      {U8(u8"La segona porta és blava."), "La segunda puerta es azul."},
      {U8(u8"És la segona porta a mà esquerra."), "Es la segunda puerta a mano izquierda."},
      {"Tinc massa feina.", "Tengo demasiado trabajo."},  // the Spanish noun's gender
      {"Vam fer una volta pel poble.", "Dimos una vuelta por el pueblo."},
      {"Doneu-li la volta.", "Dadle la vuelta."},
      {"Va fer mitja volta i se'n va anar.", U8(u8"Dio media vuelta y se fue.")},
      {"Fregiu-ho a la paella.", U8(u8"Freídlo en la sartén.")},
      {"Torneu-ho a la paella.", U8(u8"Devolvedlo a la sartén.")},  // what is put back
      {"Escalfeu la paella.", U8(u8"Calentad la sartén.")},
      {"Tenia els cabells blancs.", U8(u8"Tenía el pelo blanco.")},
      {"Farem paella.", "Haremos paella."},
      {"Em vaig despertar a mitjanit.", U8(u8"Me desperté a medianoche.")},
      {"Passada la mitjanit.", "Pasada la medianoche."},
      {U8(u8"La sala romandrà oberta fins a mitjanit."), U8(u8"La sala permanecerá abierta hasta medianoche.")},
      {U8(u8"Hi haurà boira fins a mig matí."), U8(u8"Habrá niebla hasta media mañana.")},
      {U8(u8"Cap a mig matí."), U8(u8"Hacia media mañana.")},
      {"Em sap greu no haver vingut.", "Siento no haber venido."},
      {U8(u8"Em sap greu."), "Lo siento."},
  });
}

// fer mal with a dative and what hurts after it is doler, and the cap that
// hurts the cabeza; hurting someone stays hacer daño.  deus before an
// infinitive is deber; passada after its noun is pasada, and so is the
// noun; the elder of brothers and children is mayor.
TEST(CatalanSensesTest, PainDutyAndAge) {
  ExpectCatalanTranslations({
      {"Em fa mal la panxa.", "Me duele la barriga."},
      {"Li fan mal els peus.", "Le duelen los pies."},
      {"Em feia mal l'esquena.", U8(u8"Me dolía la espalda.")},
      {"Em fa mal el cap.", "Me duele la cabeza."},
      // and in the periphrastic past
      {"Li va fer mal el cap.", U8(u8"Le dolió la cabeza.")},
      {"Li van fer mal els peus.", "Le dolieron los pies."},
      {"El gos li va fer mal.", U8(u8"El perro le hizo daño.")},
      // ... and with the part of the body that hurts before the dative
      {U8(u8"La dent em fa mal des d'ahir."), "El diente me duele desde ayer."},
      {"Les cames em fan mal.", "Las piernas me duelen."},
      {"L'esquena em feia mal.", U8(u8"La espalda me dolía.")},
      {U8(u8"Aquestes són les dents que em fan mal."), "Estos son los dientes que me duelen."},  // or que after it
      // the negation or another adverb before the dative
      {"La dent no em fa mal.", "El diente no me duele."},
      {"Les cames ja no em fan mal.", "Las piernas ya no me duelen."},
      {"El gos no li va fer mal.", U8(u8"El perro no le hizo daño.")},
      // an adjective after the part, an adverb before it
      {"La cama dreta em fa mal.", "La pierna derecha me duele."},
      {"Ara la cama em fa mal.", "Ahora la pierna me duele."},
      {"Ara el gos li fa mal.", U8(u8"Ahora el perro le hace daño.")},
      {"El gos que li va fer mal.", U8(u8"El perro que le hizo daño.")},
      // so with nothing named after it but where, in a clause the dative
      // opens or that asks where or what hurts
      {"Em fa mal.", "Me duele."},
      {"Ja no em fa mal.", "Ya no me duele."},  // an adverb before the dative
      {"Ara em fa mal.", "Ahora me duele."},  // one that opens the clause
      {"Ahir em feia mal.", U8(u8"Ayer me dolía.")},
      {"Ell no em fa mal.", U8(u8"Él no me hace daño.")},
      {"Em fa mal i no puc dormir.", "Me duele y no puedo dormir."},
      {U8(u8"Em fa mal aquí."), U8(u8"Me duele aquí.")},
      {"Li fa mal quan s'asseu?", U8(u8"¿Le duele cuando se sienta?")},  // or when
      {"Em fa mal si camino.", "Me duele si ando."},
      {"On et fa mal?", U8(u8"¿Dónde te duele?")},
      {U8(u8"Digui'm on li fa mal."), U8(u8"Dígame dónde le duele.")},
      {U8(u8"Què et fa mal?"), U8(u8"¿Qué te duele?")},
      {"Ell em fa mal.", U8(u8"Él me hace daño.")},
      {"No li vull fer mal.", U8(u8"No le quiero hacer daño.")},
      {U8(u8"Em vaig fer mal al braç."), U8(u8"Me hice daño en el brazo.")},  // the other persons too
      {"Ens vam fer mal.", U8(u8"Nos hicimos daño.")},
      // a dative or se written against fer: the harm; ho the adverb
      {"Ho va tallar sense fer-li mal.", U8(u8"Lo cortó sin hacerle daño.")},
      {"Per no fer-se mal.", U8(u8"Para no hacerse daño.")},
      {"Va fer mal temps.", "Hizo mal tiempo."},
      // cap is the head one turns or keeps clear, else the boss
      {U8(u8"Té el cap clar."), "Tiene la cabeza clara."},
      {"Tinc el cap net.", "Tengo la cabeza limpia."},
      {U8(u8"Cal tenir el cap fred."), U8(u8"Hay que tener la cabeza fría.")},
      {"Va girar el cap.", U8(u8"Giró la cabeza.")},
      {"Va parlar amb el cap.", U8(u8"Habló con el jefe.")},
      // the head one loses, or that goes off from one after se and a dative
      {"Va perdre el cap.", U8(u8"Perdió la cabeza.")},
      {"Se me n'ha anat el cap.", "Se me ha ido la cabeza."},
      {"Se li'n va anar el cap.", "Se le fue la cabeza."},
      // the head one makes a sign with, or says sí or no with
      {"Va assentir amb el cap.", U8(u8"Asintió con la cabeza.")},
      {U8(u8"Va fer que sí amb el cap."), U8(u8"Hizo que sí con la cabeza.")},
      {"Va dir que no amb el cap.", U8(u8"Dijo que no con la cabeza.")},
      // de cap after a verb of falling or going headlong, before no noun
      {"Va caure de cap.", U8(u8"Cayó de cabeza.")},
      {"Anem de cap amb tanta feina.", "Vamos de cabeza con tanto trabajo."},
      {"No ve de cap lloc.", U8(u8"No viene de ningún lugar.")},
      // and after one of striking a ball, also before what it strikes
      {"El davanter va rematar de cap una centrada.", U8(u8"El delantero remató de cabeza un centro.")},
      {"Va marcar de cap.", U8(u8"Marcó de cabeza.")},
      // de cap a after one of them is the head first into a place
      {"Va caure de cap a l'aigua.", U8(u8"Cayó de cabeza al agua.")},
      {U8(u8"Es va llançar de cap al riu."), U8(u8"Se lanzó de cabeza al río.")},
      // a goal headed in, before a too, and the last minute it comes in
      {U8(u8"Va fer un gol de cap a l'últim minut."), U8(u8"Hizo un gol de cabeza en el último minuto.")},
      {"Va marcar dos gols de cap.", U8(u8"Marcó dos goles de cabeza.")},
      {U8(u8"Va arribar a l'últim moment."), U8(u8"Llegó en el último momento.")},
      // the head one puts out
      {"Va treure el cap per la finestra.", U8(u8"Sacó la cabeza por la ventana.")},
      {"Es va mirar de cap a peus.", U8(u8"Se miró de pies a cabeza.")},  // the set phrases stay
      {"Ho va fer de cap i de nou.", U8(u8"Lo hizo de nuevo.")},
      {"Anava cap a casa.", "Iba hacia casa."},
      {"No ho fa de cap manera.", U8(u8"No lo hace de ninguna forma.")},
      {"Em fa molt mal el genoll.", "Me duele mucho la rodilla."},
      {"Em fa molt mal el cap.", "Me duele mucho la cabeza."},  // mucho between doler and the head
      {U8(u8"Em fa més mal el cap."), U8(u8"Me duele más la cabeza.")},  // and so más and menos
      {"El cap em fa menys mal.", "La cabeza me duele menos."},
      {"El cap em fa mal.", "La cabeza me duele."},  // the head before a dative and fer mal
      {"El cap no em fa mal.", "La cabeza no me duele."},
      {"El cap encara em fa mal.", U8(u8"La cabeza todavía me duele.")},
      {"El cap no li fa gaire mal.", "La cabeza no le duele mucho."},
      {"El cap li va fer molt mal.", U8(u8"La cabeza le dolió mucho.")},
      {"Cal rentar-se el cap.", "Hay que lavarse la cabeza."},  // the verb with its pronoun
      // al cap after a noun, the thing on the head; after a verb, the boss
      {"Es va donar un cop al cap.", U8(u8"Se dio un golpe en la cabeza.")},
      // but a thing thrown goes a la cabeza
      {"Li va tirar una pedra al cap.", U8(u8"Le echó una piedra a la cabeza.")},
      {"Tira-li la pilota al cap.", U8(u8"Échale la pelota a la cabeza.")},
      {"Porta un barret al cap.", "Lleva un sombrero en la cabeza."},
      {U8(u8"Ho diré al cap."), U8(u8"Lo diré al jefe.")},
      {"Va parlar al cap de l'empresa.", U8(u8"Habló al jefe de la empresa.")},  // the head of a group
      {"Al cap d'una estona.", "Al cabo de un rato."},
      {"Viu al cap del carrer.", "Vive al final de la calle."},  // the end of a way
      {"Viu al cap del nostre carrer.", "Vive al final de nuestra calle."},  // a possessive between
      {"Els peus em feien molt mal.", U8(u8"Los pies me dolían mucho.")},
      {"Ho va fer molt mal.", "Lo hizo muy mal."},  // done badly, no pain
      // less or more pain of a part or of something unsaid
      {"Li feia menys mal.", U8(u8"Le dolía menos.")},
      {"La cama em fa menys mal.", "La pierna me duele menos."},
      {U8(u8"Et fa mal la meva mà?"), U8(u8"¿Te duele mi mano?")},
      {"No li vull fer mal.", U8(u8"No le quiero hacer daño.")},
      {U8(u8"Em fa mal que diguis això."), U8(u8"Me hace daño que digas esto.")},
      {"El cap de la colla.", "El jefe de la pandilla."},
      {"Les deus haver deixat a la butxaca.", "Las debes haber dejado en el bolsillo."},
      {"Deus estar cansat.", "Debes estar cansado."},
      {"La setmana passada.", "La semana pasada."},
      {"les setmanes passades", "las semanas pasadas"},
      {"%s: passada %lu/%lu", "%s: pasada %lu/%lu"},
      {U8(u8"Tinc un germà més gran i una germana petita."), U8(u8"Tengo un hermano mayor y una hermana pequeña.")},
      {"El fill gran estudia medicina.", "El hijo mayor estudia medicina."},
      {"Les meves filles grans.", "Mis hijas mayores."},
  });
}

// actes, the acts (acte) and the minutes (acta): the determiner's gender
// tells, and where none stands the acts are meant.
TEST(CatalanSensesTest, ActesByTheDeterminersGender) {
  ExpectCatalanTranslations({
      {U8(u8"El saló d'actes."), U8(u8"El salón de actos.")},
      {U8(u8"Les actes de la reunió."), U8(u8"Las actas de la reunión.")},
      {"Aquestes actes.", "Estas actas."},
      {"Els actes de la festa.", "Los actos de la fiesta."},
  });
}

// Homographs a noun reads otherwise after its noun or determiner: vaga is
// the strike but after its noun, mans the hands but after its noun,
// ratllada the stroke but after its noun, where it is lined, mòlta the
// grinding but after its noun, where it is ground, seu
// the sede after a feminine determiner, the command to sit down opening a
// sentence before a place, and the possessive elsewhere; tomb is a vuelta,
// which fer gives as dar.
TEST(CatalanSensesTest, HomographsReadByTheirNeighbours) {
  ExpectCatalanTranslations({
      {U8(u8"Demà hi ha vaga de transports."), U8(u8"Mañana hay huelga de transportes.")},
      {"La vaga general.", "La huelga general."},
      {"Una idea vaga.", "Una idea vaga."},
      {"T'has de rentar les mans abans de dinar.", "Te debes lavar las manos antes de comer."},
      {"Amb les dues mans.", "Con las dos manos."},
      {"Uns gossos mans.", "Unos perros mansos."},
      {U8(u8"Les línies ratllades no compten."), U8(u8"Las líneas rayadas no cuentan.")},
      {"Una fulla ratllada.", "Una hoja rayada."},
      {"La ratllada es veu molt.", "La tachadura se ve mucho."},
      // a participle after its noun, before where or by whom the thing was
      // done, is no noun it spells
      {"Monedes romanes trobades a les excavacions.", "Monedas romanas encontradas en las excavaciones."},
      {"Les restes descobertes a la cova.", "Los restos descubiertos en la cueva."},
      {U8(u8"Afegiu-hi ametlla mòlta."), U8(u8"Añadid almendra molida.")},
      {U8(u8"La mòlta del gra."), "La molienda del grano."},
      {"La seu de l'empresa.", "La sede de la empresa."},
      {"Una seu nova.", "Una sede nueva."},
      // where something is done, with en as any place
      {U8(u8"Es podran fer a la seu electrònica."), U8(u8"Se podrán hacer en la sede electrónica.")},
      {"Anirem a la seu del partit.", "Iremos a la sede del partido."},
      // with no article before a feminine adjective or one of both
      // genders, or after an adjective that a feminine article opens
      {U8(u8"Seu electrònica."), U8(u8"Sede electrónica.")},
      {"Amb seu social a Barcelona.", "Con sede social en Barcelona."},
      {U8(u8"L'empresa, amb seu a Girona, tanca."), "La empresa, con sede en Girona, cierra."},
      // the seu that a verb moves is the seat of a body, no form of seure
      {U8(u8"Traslladarà la seu a Madrid."), U8(u8"Trasladará la sede a Madrid.")},
      {U8(u8"Vine amb seu germà."), "Ven con su hermano."},
      {U8(u8"La nova seu de l'empresa."), "La nueva sede de la empresa."},
      // a noun between the article and seu, before a seat, is the one who
      // sits there
      {"La nena seu a la cadira.", U8(u8"La niña se sienta en la silla.")},
      {U8(u8"La noia seu al sofà."), U8(u8"La chica se sienta en el sofá.")},
      {"La nena seu a terra.", U8(u8"La niña se sienta en el suelo.")},
      // so after a person and the definite article, before an adverb or a
      // place; after the indefinite one it is the possessive
      {"L'avi seu a la cadira.", U8(u8"El abuelo se sienta en la silla.")},
      {"La nena seu sempre al costat de la finestra.", U8(u8"La niña se sienta siempre junto a la ventana.")},
      {"La nova seu a Girona.", "La nueva sede en Girona."},
      {U8(u8"Ella seu tranquil·la."), U8(u8"Ella se sienta tranquila.")},
      {U8(u8"Seu aquí i escolta'm bé."), U8(u8"Siéntate aquí y escúchame bien.")},
      {U8(u8"És el seu."), "Es el suyo."},
      {"El seu cotxe.", "Su coche."},
      {"Anem a fer un tomb pel parc?", U8(u8"¿Vamos a dar una vuelta por el parque?")},
      {U8(u8"A cada tomb del camí."), "A cada vuelta del camino."},
  });
}

// cop is a blow where it lands on a part of the body, hits something or is
// given or got; elsewhere a time, as in un cop més and before a clause.
TEST(CatalanSensesTest, CopIsAGolpeOrAVez) {
  ExpectCatalanTranslations({
      {U8(u8"Va rebre un cop al braç."), U8(u8"Recibió un golpe en el brazo.")},
      {U8(u8"Li va donar un cop."), "Le dio un golpe."},
      {"Un cop fort.", "Un golpe fuerte."},
      {"Un cop acabis la feina, truca'm.", U8(u8"Una vez acabes el trabajo, llámame.")},
      {"Un altre cop has arribat tard.", "Otra vez has llegado tarde."},
      {U8(u8"Ho farem un cop més."), U8(u8"Lo haremos una vez más.")},
      {U8(u8"De cop, la porta es va obrir."), U8(u8"De golpe, la puerta se abrió.")},
      {"Un cop a la setmana.", "Una vez a la semana."},
  });
}

// estany is the lago of the mountains or of the country where a name or a
// word of the mountains says so; the estanque of a garden elsewhere.
TEST(CatalanSensesTest, EstanyOfTheMountainsIsALago) {
  ExpectCatalanTranslations({
      {"Vam pujar a l'estany.", "Subimos al lago."},
      {U8(u8"L'estany de Banyoles és molt gran."), "El lago de Banyoles es muy grande."},
      {U8(u8"Els estanys del Pirineu són freds."), U8(u8"Los lagos del Pirineo son fríos.")},
      {"Des del refugi es veu l'estany.", "Desde el refugio se ve el lago."},
      {U8(u8"L'estany del jardí està brut."), U8(u8"El estanque del jardín está sucio.")},
      {"Hi ha un estany.", "Hay un estanque."},
  });
}

// peix is the living pez where its water, its swimming or its catching
// says so, and peixos always, but where its cooking or eating is named:
// the pescado one eats.
TEST(CatalanSensesTest, PeixIsThePezThatSwimsAndThePescadoOneEats) {
  ExpectCatalanTranslations({
      {"El peix nedava a prop de la roca.", "El pez nadaba cerca de la roca."},
      {"Al riu hi ha molts peixos.", U8(u8"En el río hay muchos peces.")},
      {"Hem pescat tres peixos.", "Hemos pescado tres peces."},
      {"Avui sopem peix.", "Hoy cenamos pescado."},
      {"Compra peix fresc al mercat.", "Compra pescado fresco en el mercado."},
      {"El peix es venia a la llotja.", U8(u8"El pescado se vendía en la lonja.")},  // where the fish is sold
      {U8(u8"Els peixos blaus són sans."), "Los pescados azules son sanos."},
      // péixer, the Valencian pasturar, whose peix follows its pronoun
      {"Ell peix les ovelles.", U8(u8"Él pace las ovejas.")},
      {U8(u8"Anava a péixer les ovelles; ara peixen al prat i el ramat ha pascut."),
       U8(u8"Iba a pacer las ovejas; ahora pacen en el prado y el rebaño ha pacido.")},
  });
}

// portada right after a feminine noun and before a preposition or an
// adverb is what is brought, traída; after an article, de or a masculine
// noun it is the cover.
TEST(CatalanSensesTest, PortadaAfterANounIsWhatIsBrought) {
  ExpectCatalanTranslations({
      {"Venem fruita portada directament dels agricultors.",
       U8(u8"Vendemos fruta traída directamente de los agricultores.")},
      {"Fruites portades de fora.", U8(u8"Frutas traídas de fuera.")},
      {U8(u8"La portada del llibre és bonica."), "La portada del libro es bonita."},
      {"Revista amb portada de color.", "Revista con portada de color."},
      {"Mercat de fruita portada del camp.", U8(u8"Mercado de fruta traída del campo.")},
      {"El diari portada de la setmana passada.", "El diario portada de la semana pasada."},  // no agreement
  });
}

// vora before de and a water is its shore, orilla; the edge of anything
// else stays borde; with no article before it, the preposition junto a.
TEST(CatalanSensesTest, VoraOfAWaterIsItsOrilla) {
  ExpectCatalanTranslations({
      {"Vam passejar per la vora del riu.", U8(u8"Paseamos por la orilla del río.")},
      {"Un restaurant de la vora del llac.", "Un restaurante de la orilla del lago."},
      {U8(u8"Caminàvem per la vora de la platja."), U8(u8"Andábamos por la orilla de la playa.")},
      {"Les vores dels rius.", U8(u8"Las orillas de los ríos.")},
      {"La vora del full.", "El borde de la hoja."},
      // a la vora of a water is where one is on its shore
      {"Ens asseurem a la vora del riu.", U8(u8"Nos sentaremos a la orilla del río.")},
      {"Viu a la vora del mar.", "Vive a la orilla del mar."},
      {"Vam dinar a la vora de la platja.", "Comimos a la orilla de la playa."},
      {"Seiem a la vora de la carretera.", "Nos sentamos al lado de la carretera."},  // no water: as before
      // with no article before it and one after it, the preposition beside
      {"Seien vora el foc.", "Se sentaban junto al fuego."},
      {"Una casa vora el riu.", U8(u8"Una casa junto al río.")},
      {"Ens contava rondalles vora es foc.", "Nos contaba cuentos junto al fuego."},  // the islands' article
      // a tocar de, right by it
      {U8(u8"La farmàcia queda a tocar de la plaça."), "La farmacia queda junto a la plaza."},
      {"Viu a tocar del mar.", "Vive junto al mar."},
  });
}

// cent before another numeral is ciento, cien before a noun and alone;
// ulleres are the gafas, and el menjar the food, la comida.
TEST(CatalanSensesTest, NumeralsAndNounsOfTheHouse) {
  ExpectCatalanTranslations({
      {"Cent vint euros.", "Ciento veinte euros."},
      {"Cent trenta-dos.", "Ciento treinta y dos."},
      {"Es posa al forn a cent vuitanta graus.", "Se pone al horno a ciento ochenta grados."},
      {U8(u8"El pastís és al forn."), U8(u8"El pastel está en el horno.")},  // where it is, not how it is cooked
      {"Deixa-ho al forn.", U8(u8"Déjalo en el horno.")},
      {"Costa cent huitanta euros; cent huit persones.", "Cuesta ciento ochenta euros; ciento ocho personas."},
      {"Cent persones.", "Cien personas."},
      {"El cent per cent.", "El cien por cien."},
      {"No trobo les ulleres enlloc.", "No encuentro las gafas en ninguna parte."},
      {U8(u8"El menjar era boníssim."), U8(u8"La comida era buenísima.")},
      {"Vull menjar.", "Quiero comer."},
      // after an infinitive that governs none, menjar is the food
      {"Van sortir per repartir menjar.", "Salieron para repartir comida."},
      {"Per poder menjar.", "Para poder comer."},
      {"Sense voler menjar.", "Sin querer comer."},
      // in a list of nouns, and as what there is or is left
      {U8(u8"Hi haurà música i menjar."), U8(u8"Habrá música y comida.")},
      {"Portarem begudes i menjar.", "Llevaremos bebidas y comida."},
      {"Volem dormir i menjar.", "Queremos dormir y comer."},  // the infinitive before i
      // what is eaten after it, or how, keeps the verb
      {"Cal fer exercici i menjar menys sal.", "Hay que hacer ejercicio y comer menos sal."},
      {"Cal beure aigua i menjar fruita.", "Hay que beber agua y comer fruta."},
      {U8(u8"Hi haurà música i menjar gratuït."), U8(u8"Habrá música y comida gratuita.")},
      {U8(u8"Hi ha menjar per a tothom."), "Hay comida para todo el mundo."},
      {"No queda menjar.", "No queda comida."},
      {"Ha de menjar.", "Debe comer."},
      // the meals brought along, and those listed after them, are nouns
      {"Cal que els xiquets porten esmorzar, dinar i aigua.",
       U8(u8"Es necesario que los niños lleven desayuno, comida y agua.")},
      {"Si us plau, porteu beure.", "Por favor, llevad bebida."},
      {"Porteu sopar per a tothom.", "Llevad cena para todo el mundo."},
      {"Serviu dinar als xiquets.", U8(u8"Servid comida a los niños.")},  // served, bought or cooked too
      {"Hem comprat sopar per a tots.", "Hemos comprado cena para todos."},
      // dur, the adjective too, is the verb where no determiner stands before it
      {"Cal dur esmorzar.", "Hay que llevar desayuno."},
      {"Heu de dur esmorzar i aigua.", U8(u8"Debéis llevar desayuno y agua.")},
      {"Un dur esmorzar.", "Un duro desayuno."},
      {"Vull sopar prompte.", "Quiero cenar pronto."},  // after a modal the verb stays
  });
}

// "a" before an hour tells when, after any verb; before a noun of place
// after a verb of being somewhere it is "en", after one of going "a".
// sobretot is sobre todo, whose todo agrees with nothing; descuidar-se is
// olvidarse, the Valencian bajoca and bajoqueta a judía, nóvia novia, agüela abuela,
// nespla a níspero, mongetera, the bean plant, a judía, pebrera and pebrer
// a pimiento, albergina a berenjena, pisca a pizca, cabeça a cabeza, safa a
// palangana, ausades claro, tronada tormenta, tarongina azahar, tabal
// tamboril, menejar menear, de bracet del brazo, peixatera pescadera, llogater inquilino,
// sandia sandía, nesprer níspero, botar saltar, the pudor of a smell
// hedor, fideuà fideuá, acurtar acortar, arrecerar
// resguardar, oir oír, dèneu diecinueve, dos-centes doscientas, and trobar
// molt a faltar echar mucho de menos.
TEST(CatalanSensesTest, TheAOfAnHourAndOfAPlace) {
  ExpectCatalanTranslations({
      {"Ens trobarem a les deu.", "Nos encontraremos a las diez."},
      {U8(u8"Ens trobarem a les 10 davant de l'ajuntament."), "Nos encontraremos a las 10 delante del ayuntamiento."},
      {"Arriba a la una.", "Llega a la una."},
      {U8(u8"Ens banyàvem al riu."), U8(u8"Nos bañábamos en el río.")},
      {"Vam dinar a la masia.", U8(u8"Comimos en la masía.")},
      {"Ho he llegit a la revista.", U8(u8"Lo he leído en la revista.")},
      {U8(u8"Els conills que té al corral."), U8(u8"Los conejos que tiene en el corral.")},
      {"Ho tinc a la motxilla.", "Lo tengo en la mochila."},
      {U8(u8"Ho tinc al mòbil."), U8(u8"Lo tengo en el móvil.")},
      {"Tinc les fotos a l'ordinador.", "Tengo las fotos en el ordenador."},
      // one talks through the phone, por, and calls to it, a
      {U8(u8"No parlis al mòbil mentre condueixes."), U8(u8"No hables por el móvil mientras conduces.")},
      {U8(u8"Estava parlant al mòbil."), U8(u8"Estaba hablando por el móvil.")},
      {U8(u8"Truca'm al mòbil."), U8(u8"Llámame al móvil.")},
      {"Vaig al riu.", U8(u8"Voy al río.")},
      // after an imperative whose pronoun is elided after it, as after one
      // written with a hyphen; a verb of going keeps a
      {U8(u8"Queda't a casa."), U8(u8"Quédate en casa.")},
      {U8(u8"Espera'm a la porta."), U8(u8"Espérame en la puerta.")},
      {"Quedeu-vos a casa.", "Quedaos en casa."},
      {"Porta'm a casa.", U8(u8"Llévame a casa.")},
      {"Torna a casa.", "Vuelve a casa."},
      // an infinitive with its pronoun after it, after a modal verb, goes as
      // it does without one
      {"Vols portar-me a casa?", U8(u8"¿Quieres llevarme a casa?")},
      {U8(u8"Vull portar-lo a l'escola."), "Quiero llevarlo a la escuela."},
      {"Vull deixar-lo a casa.", "Quiero dejarlo en casa."},
      // a compound tense of going with its subject after the participle
      {U8(u8"Ha arribat molta gent a la plaça."), "Ha llegado mucha gente a la plaza."},
      {U8(u8"Hi ha arribat molta gent a la plaça."), "Ha llegado mucha gente a la plaza."},
      {"Ha viscut molts anys a Girona.", U8(u8"Ha vivido muchos años en Girona.")},
      // after an infinitive that a verb of going takes, where one goes
      {U8(u8"Se'n va a viure a Barcelona."), "Se va a vivir a Barcelona."},
      {"Va a viure al poble.", "Va a vivir al pueblo."},
      {"Van a dinar al restaurant.", "Van a comer al restaurante."},
      {"Van anar a viure a Barcelona.", "Fueron a vivir a Barcelona."},  // the simple past of ir
      {"Vam anar a sopar a un restaurant del port.", "Fuimos a cenar a un restaurante del puerto."},
      {U8(u8"Anàvem a buscar llet a la masia."), U8(u8"Íbamos a buscar leche a la masía.")},  // past its object
      {U8(u8"Van anar a buscar-lo a l'estació."), U8(u8"Fueron a buscarlo a la estación.")},  // its pronoun against it
      {"Vam buscar llet a la masia.", U8(u8"Buscamos leche en la masía.")},
      {U8(u8"Tornarà a viure a Girona."), U8(u8"Volverá a vivir en Girona.")},  // tornar a: again
      // after a verb of giving the place receives, but where an event is given
      {"Ha donat diners al museu.", "Ha dado dinero al museo."},
      {"Va regalar llibres a l'escola.", U8(u8"Regaló libros a la escuela.")},
      {"Va lliurar el premi a l'ajuntament.", U8(u8"Entregó el premio al ayuntamiento.")},
      {"Ho va agrair al barri.", U8(u8"Lo agradeció al barrio.")},  // who is thanked
      // the boats and the show cases a thing is in, the rocks it lies on
      {U8(u8"S'expliquen les tècniques i la vida a les barques."),
       U8(u8"Se explican las técnicas y la vida en las barcas.")},
      {U8(u8"A la vitrina de l'esquerra hi podeu veure restes."),
       U8(u8"En la vitrina de la izquierda podéis ver restos.")},
      {"Hi pot haver gel a les roques.", "Puede haber hielo en las rocas."},
      {U8(u8"Farà calor a tota la Comunitat."), U8(u8"Hará calor en toda la Comunidad.")},
      {"Ha tret bones notes a totes les assignatures.", "Ha sacado buenas notas en todas las asignaturas."},
      {U8(u8"El decret permetrà als ajuntaments ampliar les zones."),
       U8(u8"El decreto permitirá a los ayuntamientos ampliar las zonas.")},
      {U8(u8"Van donar un concert a la plaça."), "Dieron un concierto en la plaza."},
      // an event that opens a clause with no verb, as a programme lists it,
      // takes place where a says
      {U8(u8"A la nit, concert a la plaça."), "Por la noche, concierto en la plaza."},
      {"Diumenge: concert al parc.", "Domingo: concierto en el parque."},
      // and one gone to or been at
      {U8(u8"Vam anar al concert a la plaça."), "Fuimos al concierto en la plaza."},
      {U8(u8"Vaig anar a la festa a la plaça."), "Fui a la fiesta en la plaza."},
      // an adjective after it
      {U8(u8"Vam anar a la festa major a la plaça."), "Fuimos a la fiesta mayor en la plaza."},
      // a meeting one is called to
      {U8(u8"Ens han convocat a una reunió."), U8(u8"Nos han convocado a una reunión.")},
      {U8(u8"Ens han convocat a una reunió informativa a la sala d'actes."),
       U8(u8"Nos han convocado a una reunión informativa en el salón de actos.")},
      {"Anem al concert a les vuit.", "Vamos al concierto a las ocho."},
      // so does the weather of a place, but after a verb of going
      {U8(u8"El temps a Barcelona serà assolellat."), U8(u8"El tiempo en Barcelona será soleado.")},
      {U8(u8"Previsió del temps a Lleida."), U8(u8"Previsión del tiempo en Lleida.")},
      {"Pluja a la costa i neu al Pirineu.", "Lluvia en la costa y nieve en el Pirineo."},
      {U8(u8"Demà, vent fort a l'Empordà."), U8(u8"Mañana, viento fuerte en el Ampurdán.")},
      {"Pluja forta a la costa.", "Lluvia fuerte en la costa."},
      {"Ha portat la pluja a Barcelona.", "Ha llevado la lluvia a Barcelona."},
      {"Dona classes a l'escola.", "Da clases en la escuela."},
      {U8(u8"Donen informació a l'oficina de turisme."), U8(u8"Dan información en la oficina de turismo.")},
      // a part, also after an ordinal read as a noun (la segona)
      {U8(u8"El partit es va decidir a la segona part."), U8(u8"El partido se decidió en la segunda parte.")},
      {"Ho explica a la part final del llibre.", "Lo explica en la parte final del libro."},
      {"Va anar a la part de darrere.", U8(u8"Fue a la parte de atrás.")},
      // a match or a round in which a deed of the game is done, the final
      // with its feminine article only
      {U8(u8"Va vèncer Itàlia a la final."), U8(u8"Venció Italia en la final.")},
      {U8(u8"Van guanyar la copa a la final de Berlín."), U8(u8"Ganaron la copa en la final de Berlín.")},
      {"Va marcar dos gols al partit.", U8(u8"Marcó dos goles en el partido.")},
      {"Es va lesionar al partit d'ahir.", U8(u8"Se lesionó en el partido de ayer.")},
      {U8(u8"Van marcar dos gols a la pròrroga."), U8(u8"Marcaron dos goles en la prórroga.")},
      {U8(u8"El porter va aturar dos xuts a la pròrroga."), U8(u8"El portero paró dos chuts en la prórroga.")},
      {U8(u8"Va donar una conferència a la biblioteca."), "Dio una conferencia en la biblioteca."},
      {"Ha deixat els diners al museu.", "Ha dejado el dinero en el museo."},
      {U8(u8"Ho hauran de comunicar a l'oficina."), U8(u8"Lo deberán comunicar a la oficina.")},
      // after a verb of asking or writing a body is asked or written to,
      // another place and a place of data say where
      {U8(u8"Demanarà explicacions a l'empresa."), U8(u8"Pedirá explicaciones a la empresa.")},
      {"Va escriure una carta a l'empresa.", U8(u8"Escribió una carta a la empresa.")},
      {U8(u8"Escriviu a l'adreça electrònica."), U8(u8"Escribid a la dirección electrónica.")},
      {U8(u8"Podeu escriure'ns a l'adreça de suport tècnic."),
       U8(u8"Podéis escribirnos a la dirección de soporte técnico.")},
      {U8(u8"Escriu a l'adreça de sempre."), U8(u8"Escribe a la dirección de siempre.")},
      {"Escriu-me a casa.", U8(u8"Escríbeme a casa.")},  // written to a person: where it goes
      {U8(u8"Heu de sol·licitar el permís a l'ajuntament."), U8(u8"Debéis solicitar el permiso al ayuntamiento.")},
      {U8(u8"Va demanar un cafè al bar."), U8(u8"Pidió un café en el bar.")},
      // presentar hands a complaint or an application to whom a names;
      // anything else it shows where a says
      {"Van presentar una queixa a l'empresa.", "Presentaron una queja a la empresa."},
      {U8(u8"Ha presentat la sol·licitud a l'ajuntament."), "Ha presentado la solicitud al ayuntamiento."},
      {"Van presentar reclamacions a la companyia.", U8(u8"Presentaron reclamaciones a la compañía.")},
      {"Va presentar el llibre a la biblioteca.", U8(u8"Presentó el libro en la biblioteca.")},
      {U8(u8"Va escriure la novel·la a l'escola."), U8(u8"Escribió la novela en la escuela.")},
      {U8(u8"Escriu el valor a l'adreça de memòria."), U8(u8"Escribe el valor en la dirección de memoria.")},
      {"No s'ha pogut escriure al fitxer temporal.", "No se ha podido escribir en el fichero temporal."},
      // a noun after del is no verb form, whatever it spells (río, not reír's)
      {"L'aigua del riu va arribar a la casa.", U8(u8"El agua del río llegó a la casa.")},
      // one is welcome to where a says, a place too
      {U8(u8"Benvinguts a la pàgina."), U8(u8"Bienvenidos a la página.")},
      {U8(u8"Són benvinguts a la ciutat."), "Son bienvenidos a la ciudad."},
      // sacar takes a thing out to where a says
      {"Traieu els objectes al carrer.", "Sacad los objetos a la calle."},
      // a thing that spreads reaches where a says; what one lays out lies
      // where it does
      {U8(u8"El foc s'havia estès a l'edifici del costat."),
       U8(u8"El fuego se había extendido al edificio de al lado.")},
      {U8(u8"L'epidèmia es va estendre a altres països."), U8(u8"La epidemia se extendió a otros países.")},
      {U8(u8"L'incendi s'estén a tot el barri."), U8(u8"El incendio se extiende a todo el barrio.")},
      {"Va estendre la roba al terrat.", U8(u8"Tendió la ropa en la azotea.")},
      // one falls on the floor, al suelo
      {"Va caure a terra.", U8(u8"Cayó al suelo.")},
      {"Ha caigut a terra.", U8(u8"Ha caído al suelo.")},
      // on anything but the ground, the water or a hollow it falls in a place
      {U8(u8"Va caure a la carretera."), U8(u8"Cayó en la carretera.")},
      {U8(u8"El temporal va fer caure diversos arbres a la carretera."),
       U8(u8"El temporal hizo caer varios árboles en la carretera.")},
      // into the trap, caer en la trampa, whose gender is not parany's
      {"El llop va caure al parany.", U8(u8"El lobo cayó en la trampa.")},
      {"No llenceu papers a terra.", U8(u8"No tiréis papeles al suelo.")},
      {U8(u8"La va llençar a terra."), U8(u8"La tiró al suelo.")},
      // what is left or put there, or there is, lies on it, en el suelo
      {"No deixeu les bosses a terra.", U8(u8"No dejéis las bolsas en el suelo.")},
      {"Posa-ho a terra.", "Ponlo en el suelo."},
      {"Hi ha papers a terra.", "Hay papeles en el suelo."},
      {"L'he deixat a terra.", "Lo he dejado en el suelo."},
      // ... and so does who lies, sleeps or plays there
      {"Estava estirat a terra.", "Estaba estirado en el suelo."},
      {"Dormien a terra.", U8(u8"Dormían en el suelo.")},
      {"Els nens jugaven a terra.", U8(u8"Los niños jugaban en el suelo.")},
      {U8(u8"Es va asseure per terra."), U8(u8"Se sentó por el suelo.")},
      {"Els preus estan per terra.", U8(u8"Los precios están por los suelos.")},  // very low
      {U8(u8"Els ànims estaven per terra."), U8(u8"Los ánimos estaban por los suelos.")},
      {"Van baixar a terra.", "Bajaron a tierra."},  // ashore
      {U8(u8"La terra és rodona."), "La tierra es redonda."},
      // a porta tancada, with no public, keeps its a
      {U8(u8"El partit es jugarà a porta tancada."), U8(u8"El partido se jugará a puerta cerrada.")},
      // an inn, a hut or a parliament is where one stays or works
      {"Vam sopar a la fonda.", "Cenamos en la fonda."},
      {"Vam dormir a l'hostal.", "Dormimos en el hostal."},
      {"Vam dinar a la caseta del camp.", "Comimos en la caseta del campo."},
      {"Vam sopar a la taverna.", "Cenamos en la taberna."},
      {"Ho van aprovar al parlament.", U8(u8"Lo aprobaron en el parlamento.")},
      {"Va anar a la fonda.", "Fue a la fonda."},
      // ... and so are a hall, the porter's lodge and the window of an office
      {U8(u8"Els objectes perduts es poden recollir a consergeria."),
       U8(u8"Los objetos perdidos se pueden recoger en conserjería.")},
      {U8(u8"No deixeu bicicletes al vestíbul."), U8(u8"No dejéis bicicletas en el vestíbulo.")},
      {U8(u8"Les sol·licituds s'han de presentar a la finestreta."),
       U8(u8"Las solicitudes se deben presentar en la ventanilla.")},
      // a noun after the article that follows a verb is no verb form of its
      // own, whatever it spells (facturas: facturar's)
      {"Van enviar les factures a l'oficina.", "Enviaron las facturas a la oficina."},
      {"Han enviat les factures a l'oficina.", "Han enviado las facturas a la oficina."},
      {"Guarden les factures a l'oficina.", "Guardan las facturas en la oficina."},
      // nor is a finite form right after a verb form (ayuda, not ayudar's),
      // but an infinitive there is the verb's own
      {"Ha demanat ajuda a l'escola.", "Ha pedido ayuda a la escuela."},
      {"Va demanar ajuda a l'escola.", U8(u8"Pidió ayuda a la escuela.")},
      {"Han demanat ajuda a l'ajuntament.", "Han pedido ayuda al ayuntamiento."},
      {"S'haurien de limitar a fitxers locals.", U8(u8"Se deberían limitar a ficheros locales.")},
      // estranger is abroad only as l'estranger; any other form is a person
      {"Treballa a l'estranger.", "Trabaja en el extranjero."},
      {"Ha venut la casa a un estranger.", "Ha vendido la casa a un extranjero."},
      {U8(u8"Va parlar als estrangers."), U8(u8"Habló a los extranjeros.")},
      {"Ho va vendre a estrangers.", U8(u8"Lo vendió a extranjeros.")},
      {"La finestra dona al carrer.", "La ventana da a la calle."},
      {"A la segona planta hi ha les exposicions.", U8(u8"En la segunda planta están las exposiciones.")},
      // ... named by its ordinal alone
      {"A la primera hi ha la sala infantil.", U8(u8"En la primera está la sala infantil.")},
      {U8(u8"La sala és a la segona."), U8(u8"La sala está en la segunda.")},
      {"Les bosses s'han de deixar a la consigna.", "Las bolsas se deben dejar en la consigna."},
      {"Organitzen activitats al municipi.", "Organizan actividades en el municipio."},
      {"Queda prohibit fumar a tot el recinte.", "Queda prohibido fumar en todo el recinto."},
      // the things of the house where things are kept
      {"Penja l'abric al penjador.", "Cuelga el abrigo en el colgador."},
      {U8(u8"Els plats són al rentaplats."), U8(u8"Los platos están en el lavaplatos.")},
      {U8(u8"La roba és a la rentadora."), U8(u8"La ropa está en la lavadora.")},  // read first as an adjective
      {U8(u8"Treballa a la clínica."), U8(u8"Trabaja en la clínica.")},  // of clínic
      {"Treballa al jutjat.", "Trabaja en el juzgado."},  // of jutjar
      {U8(u8"Els advocats són als jutjats."), U8(u8"Los abogados están en los juzgados.")},
      {"Treballa al tribunal.", "Trabaja en el tribunal."},
      // the scoreboard, where a score stands
      {U8(u8"Els visitants es van avançar al marcador."), "Los visitantes se adelantaron en el marcador."},
      {"Van empatar al marcador.", "Empataron en el marcador."},
      {U8(u8"El nen és a la guarderia."), U8(u8"El niño está en la guardería.")},
      {U8(u8"Vam esperar a urgències."), "Esperamos en urgencias."},  // the emergency department
      // the place itself, where one stands or a thing is kept
      {U8(u8"Els llibres són al seu lloc."), U8(u8"Los libros están en su lugar.")},
      {"Si jo fos al teu lloc, no hi aniria.", U8(u8"Si yo estuviera en tu lugar, no iría.")},
      {"Deixa les claus al lloc de costum.", "Deja las llaves en el lugar de costumbre."},
      // the horizon a thing is seen on
      {U8(u8"Hi havia un sol immens a l'horitzó."), U8(u8"Había un sol inmenso en el horizonte.")},
      // the sky a thing flies or shines in, where one goes up with a
      {"Al cel volaven les orenetes.", "En el cielo volaban las golondrinas."},
      {U8(u8"El sol brillava al cel."), U8(u8"El sol brillaba en el cielo.")},
      {"A la lluna no hi ha aire.", "En la luna no hay aire."},  // and the moon, the fountain and the well
      {"Beu aigua a la font.", "Bebe agua en la fuente."},
      // the vehicles one rides in or leaves a thing in
      {U8(u8"Em vaig deixar el mòbil al taxi."), U8(u8"Me dejé el móvil en el taxi.")},
      {U8(u8"Hi ha caixes al camió."), U8(u8"Hay cajas en el camión.")},
      {"Hi ha pomes a la cistella.", "Hay manzanas en la cesta."},
      {"Compra les entrades a la taquilla.", "Compra las entradas en la taquilla."},
      {U8(u8"Vés a la taquilla."), "Ve a la taquilla."},  // where one goes
      {"Viu al primer pis.", "Vive en el primer piso."},  // an ordinal before the noun
      {"Va pujar al primer pis.", U8(u8"Subió al primer piso.")},
      // a possessive before the noun
      {"Al meu poble hi ha una font.", "En mi pueblo hay una fuente."},
      {"Treballa al seu despatx.", "Trabaja en su despacho."},
      {"Als nostres barris hi ha fonts.", "En nuestros barrios hay fuentes."},
      {"Torna al seu poble.", "Vuelve a su pueblo."},
      {"Seu al meu costat.", U8(u8"Siéntate a mi lado.")},
      // the minute of a match, by its ordinal or its number
      {"Van marcar al primer minut.", "Marcaron en el primer minuto."},
      {U8(u8"Va marcar al minut 20."), U8(u8"Marcó en el minuto 20.")},
      {"Va marcar al minut noranta.", U8(u8"Marcó en el minuto noventa.")},  // or in words
      {"Va marcar al minut vint-i-cinc.", U8(u8"Marcó en el minuto veinticinco.")},
      // and its quarters and halves by their ordinal
      {"Al segon quart van fer un parcial de dotze a zero.", "En el segundo cuarto hicieron un parcial de doce a cero."},
      {"Al segon temps van marcar dos gols.", "En el segundo tiempo marcaron dos goles."},
      {U8(u8"El jurat es reunirà a la sala de plens."), U8(u8"El jurado se reunirá en la sala de plenos.")},
      {U8(u8"La presentació es va fer en el saló de plens."), U8(u8"La presentación se hizo en el salón de plenos.")},
      // the whole of a place, and the rails of a railway
      {U8(u8"Demà plourà a tot el país."), U8(u8"Mañana lloverá en todo el país.")},
      {"Neva a tota la comarca.", "Nieva en toda la comarca."},
      {"Ha nevat a la serra.", "Ha nevado en la sierra."},
      {U8(u8"Hi haurà calamarsa a la serralada."), U8(u8"Habrá granizo en la cordillera.")},
      {U8(u8"Hi haurà tempestes a la depressió central."), U8(u8"Habrá tormentas en la depresión central.")},
      {U8(u8"Les pluges seran intenses al massís del Montseny."),
       U8(u8"Las lluvias serán intensas en el macizo del Montseny.")},
      {U8(u8"Hi haurà ruixats al sector nord."), U8(u8"Habrá chubascos en el sector norte.")},
      {U8(u8"Hi haurà boira a la conca de l'Ebre."), U8(u8"Habrá niebla en la cuenca del Ebro.")},
      {U8(u8"Nevarà a l'altiplà."), U8(u8"Nevará en la meseta.")},
      {"Fa fred a l'exterior.", U8(u8"Hace frío en el exterior.")},  // the noun, inside or outside
      {"Hi ha aigua a l'interior del motor.", "Hay agua en el interior del motor."},
      {U8(u8"Va anar a tot el país."), U8(u8"Fue a todo el país.")},
      {U8(u8"El virus ha afectat a tot el país."), U8(u8"El virus ha afectado a todo el país.")},  // what is affected
      // a share of a place
      {U8(u8"Plourà a la meitat sud del territori."), U8(u8"Lloverá en la mitad sur del territorio.")},
      {"Es preveuen pluges a la meitat nord.", U8(u8"Se prevén lluvias en la mitad norte.")},
      {U8(u8"Plourà a la meitat nord i nevarà al Pirineu."), U8(u8"Lloverá en la mitad norte y nevará en el Pirineo.")},
      // where a measure of the weather is taken
      {U8(u8"Les màximes arribaran als 25 graus a la costa."),
       U8(u8"Las máximas llegarán a los 25 grados en la costa.")},
      {U8(u8"Els termòmetres arribaran als trenta-cinc graus a l'interior."),
       U8(u8"Los termómetros llegarán a los treinta y cinco grados en el interior.")},  // in words
      {U8(u8"La cota de neu baixarà fins als 1.200 metres al Pirineu."),
       U8(u8"La cota de nieve bajará hasta los 1.200 metros en el Pirineo.")},
      // where such a measure rises or falls
      {"Les temperatures pujaran a l'interior.", U8(u8"Las temperaturas subirán en el interior.")},
      {U8(u8"Les mínimes baixaran lleugerament al Pirineu."), U8(u8"Las mínimas bajarán ligeramente en el Pirineo.")},
      {U8(u8"Farà sol a la resta de Catalunya."), U8(u8"Hará sol en el resto de Cataluña.")},
      {U8(u8"Arribarà a la resta del país."), U8(u8"Llegará al resto del país.")},
      {U8(u8"Plourà a gairebé tot el país."), U8(u8"Lloverá en casi todo el país.")},  // nearly the whole
      {U8(u8"Neva a gairebé tot l'Empordà."), U8(u8"Nieva en casi todo el Ampurdán.")},
      {U8(u8"Va arribar a gairebé tot el país."), U8(u8"Llegó a casi todo el país.")},
      {"Ha nevat a gran part del Pirineu.", "Ha nevado en gran parte del Pirineo."},
      {U8(u8"Plourà a gran part del país."), U8(u8"Lloverá en gran parte del país.")},
      {U8(u8"Hi haurà núvols a bona part de Catalunya."), U8(u8"Habrá nubes en buena parte de Cataluña.")},
      {U8(u8"La vaga ha arribat a gran part del país."), U8(u8"La huelga ha llegado a gran parte del país.")},
      {U8(u8"La vaga ha afectat a gran part del país."), U8(u8"La huelga ha afectado a gran parte del país.")},
      {U8(u8"Ho he explicat a gran part de la classe."), "Lo he explicado a gran parte de la clase."},
      // the class told, with its article; with none the lesson, a place
      {"Ho he explicat a la classe.", "Lo he explicado a la clase."},
      {"Ho he explicat a tota la classe.", "Lo he explicado a toda la clase."},
      {"Ho explico a classe.", "Lo explico en clase."},
      {"Hi ha soroll a tota la classe.", "Hay ruido en toda la clase."},
      // ... and points of it
      {"No es descarten ruixats a punts del Pirineu.", "No se descartan chubascos en puntos del Pirineo."},
      {U8(u8"Plourà a molts punts del país."), U8(u8"Lloverá en muchos puntos del país.")},
      {U8(u8"Hi haurà boira a punts de l'interior."), U8(u8"Habrá niebla en puntos del interior.")},
      {U8(u8"Va arribar a punts del país."), U8(u8"Llegó a puntos del país.")},
      {"Hi ha gent a la via.", U8(u8"Hay gente en la vía.")},
      {"Les busco a la bossa.", "Las busco en la bolsa."},
      // the pots and vessels a thing is put in, and a verb of throwing
      // that keeps a
      {"Poseu-los a l'olla.", "Ponedlos en la olla."},
      {"Poseu-les a la cassola amb l'oli.", "Ponedlas en la cazuela con el aceite."},
      {"Posa-ho al bol.", "Ponlo en el bol."},
      {"Poseu-ho al congelador.", "Ponedlo en el congelador."},
      {U8(u8"Col·loqueu la càpsula al compartiment."), U8(u8"Colocad la cápsula en el compartimento.")},
      {"Guardeu les restes a la carmanyola.", "Guardad los restos en la fiambrera."},
      {U8(u8"Poseu les monedes a la màquina."), U8(u8"Poned las monedas en la máquina.")},
      {"Tira-ho a l'olla.", U8(u8"Échalo a la olla.")},
      {"Es va posar a plorar.", U8(u8"Se echó a llorar.")},
      {"Es va posar a riure.", U8(u8"Se puso a reír.")},
      {"Cal deixar-los a la vorera.", "Hay que dejarlos en la acera."},
      {"Poseu el paper al contenidor blau.", "Poned el papel en el contenedor azul."},
      {"Llenceu-ho al contenidor.", "Tiradlo al contenedor."},
      {"Va anar a la vorera.", "Fue a la acera."},
      {"Hi ha un forat a la paret.", "Hay un agujero en la pared."},
      {"Hi ha hagut un accident a l'autopista.", "Ha habido un accidente en la autopista."},
      {U8(u8"El concert es farà a l'amfiteatre."), U8(u8"El concierto se hará en el anfiteatro.")},
      {U8(u8"Vaig deixar el cotxe al pàrquing."), U8(u8"Dejé el coche en el parking.")},
      // the dig and its site, the area of a pitch and a plot of land
      {"Les monedes van ser trobades a les excavacions.", "Las monedas fueron encontradas en las excavaciones."},
      {"Van trobar restes romanes al jaciment.", "Encontraron restos romanos en el yacimiento."},
      {U8(u8"L'equip es va tancar a la seva àrea."), U8(u8"El equipo se cerró en su área.")},
      // the goal the keeper stands in and the ball ends in
      {U8(u8"El porter es va quedar a la porteria."), U8(u8"El portero se quedó en la portería.")},
      {U8(u8"La pilota va acabar a la porteria."), U8(u8"La pelota acabó en la portería.")},
      // the forum of the web a thing is read or asked in, and the drum of a
      // washing machine
      {U8(u8"Ho he llegit als fòrums."), U8(u8"Lo he leído en los foros.")},
      {U8(u8"Pregunteu-ho al fòrum."), "Preguntadlo en el foro."},
      {"Poseu la roba al tambor.", "Poned la ropa en el tambor."},
      {"Van construir una casa al terreny del costat.", "Construyeron una casa en el terreno de al lado."},
      // boards and counters, mostrador a noun or an adjective to the data
      {U8(u8"Es publicarà al tauler d'anuncis."), U8(u8"Se publicará en el tablón de anuncios.")},
      {"Posa la fitxa al tauler.", "Pon la ficha en el tablero."},
      {"Deixa-ho al taulell.", U8(u8"Déjalo en el mostrador.")},
      {"Vaig al taulell.", "Voy al mostrador."},
      // the bank, where one works or keeps an account
      {"Treballa al banc.", "Trabaja en el banco."},
      {U8(u8"Té un compte al banc."), "Tiene una cuenta en el banco."},
      // a list of places after a comma repeats the first one's en
      {U8(u8"Té oficines a Barcelona, a València i a Palma."), "Tiene oficinas en Barcelona, en Valencia y en Palma."},
      {U8(u8"Treballa a la fàbrica, a l'oficina i a casa."), U8(u8"Trabaja en la fábrica, en la oficina y en casa.")},
      {"Va anar a Girona, a Figueres i a Olot.", "Fue a Girona, a Figueres y a Olot."},
      {"Va anar a Olot, a Girona i a Figueres.", "Fue a Olot, a Girona y a Figueres."},
      // but a relative after a opens a clause of its own
      {U8(u8"Vivia a Londres i a qui no veia mai."), U8(u8"Vivía en Londres y a quien no veía nunca.")},
      // a place name that in small letters spells a common noun
      {U8(u8"Va créixer a Sueca."), U8(u8"Creció en Sueca.")},
      {"El tren que para a Sants.", "El tren que para en Sants."},
      {"Va anar a Girona, a Olot i a Reus.", "Fue a Girona, a Olot y a Reus."},  // ... and a
      // primer after a verb says when, and a before the infinitive stays
      {U8(u8"Us ensenyaran primer a flotar i a respirar bé."), U8(u8"Os enseñarán primero a flotar y a respirar bien.")},
      {U8(u8"Vam anar a la platja, a la muntanya i al riu."), U8(u8"Fuimos a la playa, a la montaña y al río.")},
      {"Som a Girona, a les deu.", "Estamos en Girona, a las diez."},  // an hour after the comma
      // a second object and its place after y share the first one's en,
      // and a verb of going keeps a for both
      {U8(u8"Vaig posar els llibres a la prestatgeria i la roba a l'armari."),
       U8(u8"Puse los libros en la estantería y la ropa en el armario.")},
      {U8(u8"Vaig deixar el cotxe al pàrquing i les claus a l'oficina."),
       U8(u8"Dejé el coche en el parking y las llaves en la oficina.")},
      {"Va portar els nens a l'escola i la roba a l'armari.", U8(u8"Llevó a los niños a la escuela y la ropa al armario.")},
      // where a way from a place goes
      {"El vol de Barcelona a Londres.", "El vuelo de Barcelona a Londres."},
      {"Va anar de la cuina al menjador.", "Fue de la cocina al comedor."},
      // but a place with no article after de and a noun completes the noun
      {"Tenim una casa de poble a Girona.", "Tenemos una casa de pueblo en Girona."},
      {U8(u8"Hi ha un error de sintaxi a la línia 5."), U8(u8"Hay un error de sintaxis en la línea 5.")},
      {"Va ser divertit, sobretot la part final.", "Fue divertido, sobre todo la parte final."},
      {"Sobre tota la casa.", "Sobre toda la casa."},
      {U8(u8"Em descuido de l'hora."), "Me olvido de la hora."},
      {U8(u8"Hem comprat creïlles i bajoques."), U8(u8"Hemos comprado patatas y judías.")},
      {"Hem comprat bajoquetes i un quilo de nesples.", U8(u8"Hemos comprado judías y un kilo de nísperos.")},
      {U8(u8"La meua nóvia és de Xàtiva."), U8(u8"Mi novia es de Xàtiva.")},
      {"El catxirulo vola alt.", "La cometa vuela alto."},
      {U8(u8"L'agüela fa paella per als agüelos."), U8(u8"La abuela hace paella para los abuelos.")},
      {U8(u8"La nespla és dolça."), U8(u8"El níspero es dulce.")},
      {U8(u8"L'avi regava les mongeteres de l'hort."), U8(u8"El abuelo regaba las judías del huerto.")},
      {"Pebreres i albergines, una pisca de sal.", "Pimientos y berenjenas, una pizca de sal."},
      {"Un pebrer roig.", "Un pimiento rojo."},
      {"He comprat tomaques, pebrers i bajoques.", U8(u8"He comprado tomates, pimientos y judías.")},
      {U8(u8"Una cabeça d'alls i dues cabeces."), "Una cabeza de ajos y dos cabezas."},
      {"Renta't la cara en la safa.", U8(u8"Lávate la cara en la palangana.")},
      {U8(u8"Ausades que vindré!"), U8(u8"¡Claro que vendré!")},
      {"Cal acurtar la corda.", "Hay que acortar la cuerda."},
      {U8(u8"Hi haurà alguna tronada. L'olor de la tarongina."), U8(u8"Habrá alguna tormenta. El olor del azahar.")},
      {U8(u8"La dolçaina i el tabal."), "La dulzaina y el tamboril."},
      {U8(u8"Cal menejar-ho bé."), "Hay que menearlo bien."},
      {"Anaven de bracet, amb la xiqueta al bracet.", U8(u8"Iban del brazo, con la niña del brazo.")},
      {"La peixatera ven llagostins i sandies.", U8(u8"La pescadera vende langostinos y sandías.")},
      {"Els llogaters del pis reclamen una rebaixa.", "Los inquilinos del piso reclaman una rebaja."},
      {"Hi ha un nesprer i un magraner.", U8(u8"Hay un níspero y un granado.")},
      {U8(u8"Ma mare ha fet una fideuà de marisc."), U8(u8"Mi madre ha hecho una fideuá de marisco.")},
      {"El gat va botar per la finestra.", U8(u8"El gato saltó por la ventana.")},
      {"Hi ha una pudor horrible. Quina pudor!", U8(u8"Hay un hedor horrible. ¡Qué hedor!")},
      {"Ens vam arrecerar davall d'un pi.", "Nos resguardamos debajo de un pino."},
      {"No el vaig oir.", U8(u8"No lo oí.")},
      // the Valencian present subjunctive of a verb the analyser lacks
      {U8(u8"No vull que parega fàcil."), U8(u8"No quiero que parezca fácil.")},
      {U8(u8"Potser no us pareguen bé."), U8(u8"Quizás no os parezcan bien.")},
      {U8(u8"Té dèneu anys i dos-centes ovelles."), U8(u8"Tiene diecinueve años y doscientas ovejas.")},
      {U8(u8"En són dos-centes."), "Son doscientas."},  // feminine with no noun after it
      {U8(u8"La trobaré molt a faltar."), U8(u8"La echaré mucho de menos.")},  // molt inside the set phrase
      {"Et trobo molt a faltar.", "Te echo mucho de menos."},
      // molt after the set phrase grades it there too
      {"La vaig trobar a faltar molt.", U8(u8"La eché mucho de menos.")},
      {U8(u8"Et trobaré a faltar molt, mare."), U8(u8"Te echaré mucho de menos, madre.")},
      // the Balearic and the Valencian first person
      {"Et trob molt a faltar.", "Te echo mucho de menos."},
      {"Els trob a faltar.", "Los echo de menos."},
      {"Et trobe molt a faltar.", "Te echo mucho de menos."},
  });
}

// A set phrase that opens with its noun gives the determiner before it the
// Spanish noun's gender (el full de paper: la hoja de papel), and a or de
// before it contracts with a masculine one (a la sala d'actes: al salón de
// actos); set phrases
// of speech Spanish says with other words than the Catalan ones: fer nosa
// is estorbar in fer's person and tense, fer malbé echar a perder, del
// costat closing its noun phrase de al lado, banda a side or a part in its phrases, bon dia the
// greeting but for a good day, tant se val da igual.
TEST(CatalanSensesTest, TheNounASetPhraseOpensWithAndPhrasesOfSpeech) {
  ExpectCatalanTranslations({
      {U8(u8"El full de paper és blanc."), "La hoja de papel es blanca."},
      {U8(u8"Dóna'm un full de paper."), "Dame una hoja de papel."},
      {"Els fulls de paper.", "Las hojas de papel."},
      {"Del full de paper.", "De la hoja de papel."},
      {"Anem a la sala d'actes.", U8(u8"Vamos al salón de actos.")},
      {"Vinc de la sala d'actes.", U8(u8"Vengo del salón de actos.")},
      {"Aquest moble fa nosa.", "Este mueble estorba."},
      {"No vull fer nosa.", "No quiero estorbar."},
      {"Aquelles caixes ens feien nosa.", "Aquellas cajas nos estorbaban."},
      {"Ahir va fer nosa.", U8(u8"Ayer estorbó.")},
      {U8(u8"La calamarsada va fer malbé els conreus."), U8(u8"La granizada echó a perder los cultivos.")},
      {U8(u8"Van fer malbé el cotxe."), "Echaron a perder el coche."},
      {"Vam anar a un bar del costat.", "Fuimos a un bar de al lado."},
      {U8(u8"La casa del costat és buida."), U8(u8"La casa de al lado está vacía.")},
      {"Del costat esquerre.", "Del lado izquierdo."},
      {U8(u8"D'altra banda, no ho sé."), U8(u8"Por otra parte, no lo sé.")},
      {U8(u8"D'una banda, sí."), U8(u8"Por una parte, sí.")},
      // ... after a conjunction that opens the clause
      {U8(u8"Ho vol, i d'altra banda ho paga."), U8(u8"Lo quiere, y por otra parte lo paga.")},
      // ... with no comma after it, where it opens a sentence or a clause
      {U8(u8"D'una banda és car, de l'altra és lent."), "Por una parte es caro, por la otra es lento."},
      {U8(u8"D'una banda, vull anar-hi; de l'altra, no."), "Por una parte, quiero ir; por la otra, no."},
      {U8(u8"És car; d'una banda no funciona."), U8(u8"Es caro; por una parte no funciona.")},
      {U8(u8"El líder d'una banda va ser detingut."), U8(u8"El líder de una banda fue detenido.")},
      {U8(u8"D'una banda de música."), U8(u8"De una banda de música.")},
      {"Viu a l'altra banda del riu.", U8(u8"Vive al otro lado del río.")},
      // ... with the elided article the phrase opens with
      {"L'altra banda del riu.", U8(u8"El otro lado del río.")},
      {"Mira l'altra banda.", "Mira el otro lado."},
      {"Des de l'altra banda es veu.", "Desde el otro lado se ve."},
      // ... where the ser of place is estar
      {U8(u8"La biblioteca és a l'altra banda."), U8(u8"La biblioteca está al otro lado.")},
      {U8(u8"El sopar és a l'una de la tarda."), "La cena es a la una de la tarde."},
      {U8(u8"A banda d'això, no hi ha res."), "Aparte de esto, no hay nada."},
      {"Ho hem deixat de banda.", "Lo hemos dejado de lado."},
      // the two sides of a thing are lados
      {"Per les dues bandes.", "Por los dos lados."},
      {"Hi ha arbres a banda i banda del carrer.", U8(u8"Hay árboles a ambos lados de la calle.")},
      {"Mira ambdues bandes.", "Mira ambos lados."},
      {U8(u8"A les dues bandes del carrer hi haurà places."), U8(u8"A los dos lados de la calle habrá plazas.")},
      {"A les dues de la tarda.", "A las dos de la tarde."},
      {U8(u8"Toca en una banda de música."), U8(u8"Toca en una banda de música.")},
      {"Bon dia, Joan.", U8(u8"Buenos días, Joan.")},
      {"Que tinguis un bon dia.", U8(u8"Que tengas un buen día.")},
      {"Avui fa bon dia.", U8(u8"Hoy hace buen día.")},
      {"Que passis una bona nit.", "Que pases una buena noche."},
      {"Quina bona tarda.", U8(u8"Qué buena tarde.")},
      {"Bona nit, que passis una bona nit.", "Buenas noches, que pases una buena noche."},
      {"Tant se val.", "Da igual."},
      {U8(u8"No pateixis, ja vindrà."), U8(u8"No te preocupes, ya vendrá.")},
      {"No pateixi, senyora.", U8(u8"No se preocupe, señora.")},
      {"No patiu, tornarem prompte.", U8(u8"No os preocupéis, volveremos pronto.")},
      {U8(u8"No patisques, ja vindrà."), U8(u8"No te preocupes, ya vendrá.")},
      // Déu is Dios wherever it stands, no name kept as written, and the
      // Mare de Déu of a place is the Virgen of it
      {U8(u8"Gràcies a Déu."), "Gracias a Dios."},
      {U8(u8"Per l'amor de Déu!"), U8(u8"¡Por el amor de Dios!")},
      {U8(u8"La Mare de Déu de Montserrat."), "La Virgen de Montserrat."},
      {U8(u8"La Mare de Déu del Carme és la patrona."), "La Virgen del Carmen es la patrona."},
      {U8(u8"La festa de la Mare de Déu del Pilar."), "La fiesta de la Virgen del Pilar."},
      {U8(u8"La Mare de Déu dels Desemparats."), "La Virgen de los Desamparados."},
      // presa before the thing taken is the taking, toma
      {U8(u8"La presa de la Bastilla va ser el 1789."), "La toma de la Bastilla fue en 1789."},
      {"Una presa de contacte.", "Una toma de contacto."},
      // a la segona part: in which half of a match, or part of a work
      {U8(u8"L'entrenador va fer tres canvis a la segona part."),
       "El entrenador hizo tres cambios en la segunda parte."},
      {"Ara passem a la segona part.", "Ahora pasamos a la segunda parte."},  // where one goes, a
      // a més de: besides, but a más de after a verb of reaching a figure
      {U8(u8"A més de ser car, és lleig."), U8(u8"Además de ser caro, es feo.")},
      {U8(u8"Les ajudes arribaran a més de 20.000 famílies."), U8(u8"Las ayudas llegarán a más de 20.000 familias.")},
      {U8(u8"El preu ha pujat a més de mil euros."), U8(u8"El precio ha subido a más de mil euros.")},
      // ... and a más after anar, where a thing goes or grows
      {U8(u8"Els núvols aniran a més al llarg del dia."), U8(u8"Las nubes irán a más a lo largo del día.")},
      {U8(u8"Vam anar a més concerts."), U8(u8"Fuimos a más conciertos.")},
      {U8(u8"Hi vaig anar i a més vaig pagar."), U8(u8"Fui y además pagué.")},  // a més after i: besides
      {"Ben cordialment,", "Muy cordialmente,"},  // the closing of a letter
      {"Ben atentament,", "Muy atentamente,"},
      // plans after de are what one meant to do; the drawings elsewhere
      {"Hem canviat de plans.", "Hemos cambiado de planes."},
      {"Tenim molts plans.", "Tenemos muchos planes."},
      {"Tant me fa el que pensis.", "Me da igual lo que pienses."},
      {U8(u8"Això no té ni cap ni peus."), "Esto no tiene ni pies ni cabeza."},
      {U8(u8"Em fa l'efecte que plourà."), U8(u8"Me da la impresión de que lloverá.")},
      {"Al capdavall, tothom hi guanya.", "Al fin y al cabo, todo el mundo gana."},
      // al punt de: about to; the punt verd, where waste is taken; al punt
      // alone, of food done just right
      {U8(u8"Està al punt de sortir."), U8(u8"Está a punto de salir.")},
      {"Es torna al punt de partida.", "Se vuelve al punto de partida."},  // the point of a noun
      {"Anirem al punt de trobada.", "Iremos al punto de encuentro."},
      {"Deixeu-ho al punt verd.", "Dejadlo en el punto limpio."},
      // the current is la corriente, but al corriente, being told
      {"Desendolleu-lo del corrent.", "Desenchufadlo de la corriente."},
      {U8(u8"El corrent elèctric s'ha tallat."), U8(u8"La corriente eléctrica se ha cortado.")},
      {U8(u8"Hi ha un corrent d'aire."), "Hay una corriente de aire."},
      {"Estic al corrent.", "Estoy al corriente."},
      {"El compte corrent.", "La cuenta corriente."},
      {"Porteu-ho a la deixalleria.", "Llevadlo al punto limpio."},
      {"Hi ha una deixalleria al poble.", "Hay un punto limpio en el pueblo."},
      {"Les deixalleries tanquen.", "Los puntos limpios cierran."},
      {U8(u8"El punt verd és a prop."), U8(u8"El punto limpio está cerca.")},
      {"La carn al punt.", "La carne en su punto."},
      {"Estic mort de son.", U8(u8"Estoy muerto de sueño.")},
      {"La mort de l'avi.", "La muerte del abuelo."},
  });
}

// Words that spell another word's form: cau is caure's but after a
// determiner or a preposition, where it is the cache; a -tat noun that is
// also a participle is the noun after més or menys and after tenir, and a
// noun-or-verb after an ordinal that opens its clause is the noun; de nou
// before a plural counts; vora before an article after a verb or a noun is
// beside; and set phrases that the open ones lack in some forms (tenir
// ganes que, the periphrastic past of trobar a faltar).
TEST(CatalanSensesTest, WordsThatSpellAnotherWordsForm) {
  ExpectCatalanTranslations({
      {U8(u8"Aquell noi em cau molt bé."), "Aquel chico me cae muy bien."},
      {"El got cau a terra.", "El vaso cae al suelo."},
      {"Desbordament del cau temporal.", U8(u8"Desbordamiento del caché temporal.")},
      // ve after an adjective that stands for its noun is the verb, not the letter
      {U8(u8"L'estrafolària ve de Girona."), "La estrafalaria viene de Girona."},
      {"La bona ve ara.", "La buena viene ahora."},
      // penal, the penalty of football, but after its noun
      {U8(u8"L'àrbitre va xiular un penal."), U8(u8"El árbitro silbó un penalti.")},
      {"Van xiular dos penals.", "Silbaron dos penaltis."},
      {U8(u8"Amb més llibertat."), U8(u8"Con más libertad.")},
      {U8(u8"Té menys capacitat."), "Tiene menos capacidad."},
      // so is one right after tener, which no finite form follows
      {U8(u8"La sala té capacitat per a cent persones."), "La sala tiene capacidad para cien personas."},
      {"Tenen necessitat d'ajuda.", "Tienen necesidad de ayuda."},
      {"Tinc facilitat per als idiomes.", "Tengo facilidad para los idiomas."},
      // and a noun after an ordinal that opens its clause
      {"Primer premi: un viatge.", "Primer premio: un viaje."},
      {"Segon premi del concurs.", "Segundo premio del concurso."},
      {U8(u8"Els més utilitzats."), U8(u8"Los más utilizados.")},
      {"Un castell de nou pisos.", "Un castillo de nueve pisos."},
      {U8(u8"Definició de nou mapa."), U8(u8"Definición de nuevo mapa.")},
      {"Ho farem de nou.", "Lo haremos de nuevo."},
      {"Seiem vora el foc.", "Nos sentamos junto al fuego."},
      {"Una casa vora el mar.", "Una casa junto al mar."},
      {"La vora del riu.", U8(u8"La orilla del río.")},
      {U8(u8"Tinc ganes que arribi l'estiu."), "Tengo ganas de que llegue el verano."},
      {"Tinc por que no vingui.", "Tengo miedo de que no venga."},
      {U8(u8"Tenia ganes de veure't."), U8(u8"Tenía ganas de verte.")},
      {U8(u8"Vaig trobar a faltar la meva família."), U8(u8"Eché de menos a mi familia.")},
      {"Et trobo a faltar.", "Te echo de menos."},
  });
}

// aniversari is a person's cumpleaños after a possessive, after feliç,
// after de and a thing a birthday is had with, and after the article
// before de and a person; a date counted and a wedding keep aniversario.
TEST(CatalanSensesTest, AniversariIsTheCumpleanosOfAPerson) {
  ExpectCatalanTranslations({
      {"Vaig celebrar el meu aniversari amb els amics.", U8(u8"Celebré mi cumpleaños con los amigos.")},
      {U8(u8"Avui és el teu aniversari?"), U8(u8"¿Hoy es tu cumpleaños?")},
      {U8(u8"Feliç aniversari!"), U8(u8"¡Feliz cumpleaños!")},
      {"Farem una festa d'aniversari.", U8(u8"Haremos una fiesta de cumpleaños.")},
      {"Un regal d'aniversari.", U8(u8"Un regalo de cumpleaños.")},
      {U8(u8"Demà és l'aniversari de la meva filla."), U8(u8"Mañana es el cumpleaños de mi hija.")},
      // a first name with its capital after its article, whatever it spells
      {U8(u8"Ho celebrem per l'aniversari de la Maria."), U8(u8"Lo celebramos por el cumpleaños de María.")},
      {U8(u8"Demà és l'aniversari d'en Pau."), U8(u8"Mañana es el cumpleaños de Pau.")},
      {U8(u8"Demà fem una festa per l'aniversari de l'Anna."),
       U8(u8"Mañana hacemos una fiesta por el cumpleaños de Anna.")},
      {U8(u8"Celebrem el cinquantè aniversari de l'empresa."),
       U8(u8"Celebramos el quincuagésimo aniversario de la empresa.")},
      {"El nostre aniversari de casament.", "Nuestro aniversario de boda."},
      {U8(u8"L'aniversari de la fundació."), U8(u8"El aniversario de la fundación.")},
  });
}

// d'aquí a before a quantity of time is dentro de; before a place it stays.
// ca after a, de or per and before the article or name of a person is the
// house of that person, alone the dog of the islands, before a year circa.
TEST(CatalanSensesTest, TimeFromNowAndTheHouseOfAPerson) {
  ExpectCatalanTranslations({
      {U8(u8"D'aquí a una estona vindrà el meu germà."), U8(u8"Dentro de un rato vendrá mi hermano.")},
      {U8(u8"Tornaré d'aquí a una setmana."), U8(u8"Volveré dentro de una semana.")},
      {U8(u8"D'aquí a dos o tres dies."), U8(u8"Dentro de dos o tres días.")},
      {U8(u8"D'ací a mitja hora eixirem."), "Dentro de media hora saldremos."},
      {U8(u8"D'ací a huit dies; d'ací a díhuit dies."), U8(u8"Dentro de ocho días; dentro de dieciocho días.")},
      {U8(u8"D'aquí a Girona hi ha una hora de cotxe."), U8(u8"De aquí a Girona hay una hora de coche.")},
      {U8(u8"Anem a ca l'àvia."), "Vamos a casa de la abuela."},
      {U8(u8"Ahir vam anar a ca sa padrina."), "Ayer fuimos a casa de la abuela."},
      {"Vine a ca la Maria.", U8(u8"Ven a casa de María.")},
      {"Vaig passar per ca sa tia.", U8(u8"Pasé por casa de su tía.")},
      // before a possessive of kin, and the Majorcan mumare
      {"Vaig a ca ma mare.", "Voy a casa de mi madre."},
      {"Ve de ca ton pare.", "Viene de casa de tu padre."},
      {"Anirem a ca mumare.", "Iremos a casa de mi madre."},
      {"El ca de ma mare.", "El perro de mi madre."},
      // where one is after a verb of being there: en casa de
      {U8(u8"La Maria és a ca la tia."), U8(u8"María está en casa de la tía.")},
      {U8(u8"Viu a ca l'àvia."), "Vive en casa de la abuela."},
      // ... and after the Valencian en of where one is
      {"Ens vam quedar a dormir en ca la tia.", U8(u8"Nos quedamos a dormir en casa de la tía.")},
      {U8(u8"Sopem en ca l'àvia."), "Cenamos en casa de la abuela."},
      {"Vam anar a ca la tia.", U8(u8"Fuimos a casa de la tía.")},
      {"Som a can Joan.", "Estamos en casa de Joan."},
      // Can with its capital is a name's, not a title's
      {"Sopem a Can Roca.", "Cenamos en Casa de Roca."},
      {"Vine a ca nostra.", "Ven a nuestra casa."},
      // at one's ease as at home
      {"Vull que la gent se senti com a casa.", "Quiero que la gente se sienta como en casa."},
      {"Fes com a casa teva.", "Haz como en tu casa."},
      {U8(u8"Aquí estàs com a ca teva."), U8(u8"Aquí estás como en casa.")},
      // ... and after a verb of doing something there, the owner's article
      // elided too
      {"Sopem a ca la iaia.", "Cenamos en casa de la yaya."},
      {"Dormo a ca en Joan.", "Duermo en casa de Joan."},
      {"Sopem a ca l'Anna.", "Cenamos en casa de Anna."},
      {U8(u8"Som a ca l'Anna."), "Estamos en casa de Anna."},
      {"Ho porto a ca la Maria.", U8(u8"Lo llevo a casa de María.")},
      {"El ca borda cada nit.", "El perro ladra cada noche."},
      {U8(u8"Es cans del veïnat lladren."), "Los perros del vecindario ladran."},
      {U8(u8"Anglès antic (ca. 450-1100)"), U8(u8"Inglés antiguo (ca. 450-1100)")},
  });
}

// Dishes, the wind and words and phrases of speech that Spanish says with
// words of its own.
TEST(CatalanSensesTest, DishesTheWindAndPhrasesOfSpeech) {
  ExpectCatalanTranslations({
      {U8(u8"Farem arròs brut."), "Haremos arroz brut."},
      {"Un pa de pessic.", "Un bizcocho."},
      {"L'arbre cau quan bufa el vent.", U8(u8"El árbol cae cuando sopla el viento.")},
      {U8(u8"Vés a saber on és."), U8(u8"Quién sabe dónde está.")},
      {U8(u8"Sóc molt feliç."), "Soy muy feliz."},
      {"Un suc de taronja.", "Un zumo de naranja."},
      {U8(u8"Tenc ganes de veure't, vine prest."), "Tengo ganas de verte, ven pronto."},
      // after a verb with its pronouns attached too
      {"Escriu-me prest.", U8(u8"Escríbeme pronto.")},
      {"Fes-ho prest.", "Hazlo pronto."},
      {"Avui horabaixa anirem al port.", U8(u8"Esta tarde iremos al puerto.")},
      // after a weekday, that day's afternoon, with its article but after cada
      {U8(u8"Ell m'ha dit que vendrà dissabte horabaixa."), U8(u8"Él me ha dicho que vendrá el sábado por la tarde.")},
      {"Cada dilluns horabaixa anem al cine.", "Cada lunes por la tarde vamos al cine."},
      {"No facis tard!", U8(u8"¡No llegues tarde!")},
      {U8(u8"Han fet tard a la reunió."), U8(u8"Han llegado tarde a la reunión.")},
      {"Es va fer tard.", "Se hizo tarde."},  // it grew late
  });
}

// The speech of the islands: dematí the morning, es capvespre and es vespre
// the times of day, des before a possessive
// de, damunt sa encima de la, and molt before the article sa and its noun
// the adverb of quantity, where before the adjective sa it grades it.
TEST(CatalanSensesTest, TheMorningTheContractionsAndMoltOfTheIslands) {
  ExpectCatalanTranslations({
      {U8(u8"Es dematí anam a fer sa compra."), U8(u8"Por la mañana vamos a hacer la compra.")},
      {U8(u8"Es capvespre tornàrem a casa."), "Al atardecer volvimos a casa."},
      {U8(u8"Es vespre sopàrem a fora."), "Por la noche cenamos fuera."},
      {U8(u8"Aquest dematí ha plogut molt."), U8(u8"Esta mañana ha llovido mucho.")},
      {U8(u8"Un dematí de primavera vaig sortir."), U8(u8"Una mañana de primavera salí.")},
      {U8(u8"Sa casa des meu padrí és molt gran."), "La casa de mi padrino es muy grande."},
      {U8(u8"Es fill des meu veí."), "El hijo de mi vecino."},
      {"Deixa-ho damunt sa taula.", U8(u8"Déjalo encima de la mesa.")},
      {"M'agrada molt sa sobrassada amb mel.", "Me gusta mucho la sobrasada con miel."},
      {"Estima molt ses seves filles.", "Quiere mucho a sus hijas."},
      {U8(u8"Aquest menjar és molt sa."), "Esta comida es muy sana."},
  });
}

// Thirst, food without salt, the washing, a coffee together, grated food,
// what does not bother, what is a pleasure to see, the superlative allò més
// and el mateix for a thing, which Spanish says with words of its own.
TEST(CatalanSensesTest, ThirstSaltWashingCoffeeAndGratedFood) {
  ExpectCatalanTranslations({
      {"Tenc fam i set.", "Tengo hambre y sed."},
      {"Set dies a la setmana.", U8(u8"Siete días a la semana.")},
      {U8(u8"Posa-hi sal, que està fat."), U8(u8"Pon sal, que está soso.")},
      {U8(u8"La sopa està fada."), U8(u8"La sopa está sosa.")},
      {"Recull la roba estesa.", "Recoge la ropa tendida."},
      {U8(u8"Vam fer un cafè."), U8(u8"Tomamos un café.")},
      {U8(u8"No em fa res esperar una mica."), "No me importa esperar un poco."},
      {"Et fa res si tanco la finestra?", U8(u8"¿Te importa si cierro la ventana?")},
      {"No fa res.", "No hace nada."},
      {"Fa goig veure tanta gent al carrer.", "Da gusto ver tanta gente en la calle."},
      {U8(u8"Ens ho hem passat d'allò més bé."), U8(u8"Nos lo hemos pasado de lo más bien.")},
      {U8(u8"Allò més important és la salut."), U8(u8"Lo más importante es la salud.")},
      {"Estic tip de menjar sempre el mateix.", "Estoy harto de comer siempre lo mismo."},
      {"El mateix dia.", U8(u8"El mismo día.")},  // before its noun
      {U8(u8"Afegiu-hi el tomàquet ratllat."), U8(u8"Añadid el tomate rallado.")},
      {U8(u8"Afegiu-hi els tomàquets ratllats."), U8(u8"Añadid los tomates rallados.")},
      {"Afegiu-hi les tomaques ratllades.", U8(u8"Añadid los tomates rallados.")},
      {"Afegiu-hi la tomaca ratllada.", U8(u8"Añadid el tomate rallado.")},
      {"Pa ratllat.", "Pan rallado."},
      {"Afegiu-hi la ceba ratllada.", U8(u8"Añadid la cebolla rallada.")},
      {"Dues pomes ratllades.", "Dos manzanas ralladas."},
      {"Xocolata ratllada per sobre.", "Chocolate rallado por encima."},
  });
}

// fer fosc and fer fosca, of the day that ends, is oscurecer; of the dark
// that is there, estar oscuro; fosc alone stays the adjective.
TEST(CatalanSensesTest, FerFoscIsOscurecer) {
  ExpectCatalanTranslations({
      {U8(u8"Quan va fer fosca, vàrem tornar."), U8(u8"Cuando oscureció, volvimos.")},
      {"Quan va fer fosc, vam tornar.", U8(u8"Cuando oscureció, volvimos.")},
      {"Feia fosc i fred.", U8(u8"Estaba oscuro y frío.")},
      {"Un color fosc.", "Un color oscuro."},
      // ja and encara before ser fosc tell the night come or not gone; a
      // thing that is dark keeps the adjective
      {"Ja era fosc quan vam arribar.", "Ya era de noche cuando llegamos."},
      {U8(u8"Encara és fosc."), U8(u8"Todavía es de noche.")},
      {U8(u8"El passadís era fosc."), "El pasillo era oscuro."},
  });
}

// fer-se de nit and ser de nit are hacerse and ser de noche; de nit alone
// stays por la noche, but after a timetable or a shift it is de noche, de
// tarda de tarde.
TEST(CatalanSensesTest, FerseDeNitIsHacerseDeNoche) {
  ExpectCatalanTranslations({
      {"Ens quedem fins que es va fer de nit.", "Nos quedamos hasta que se hizo de noche."},
      {"Abans que es fes de nit, vam tornar.", U8(u8"Antes de que se hiciera de noche, volvimos.")},
      {"Abans que es fera de nit, vaig tornar.", U8(u8"Antes de que se hiciese de noche, volví.")},
      {U8(u8"Es faria de nit."), U8(u8"Se haría de noche.")},
      {U8(u8"Ja és de nit."), "Ya es de noche."},
      {"Treballa de nit.", "Trabaja por la noche."},
      {U8(u8"L'horari de tarda és de quatre a vuit."), "El horario de tarde es de cuatro a ocho."},
      {U8(u8"El torn de nit comença a les deu."), U8(u8"El turno de noche empieza a las diez.")},
      {U8(u8"Fem torns de matí i classes de tarda."), U8(u8"Hacemos turnos de mañana y clases de tarde.")},
      {"Treballo de tarda.", "Trabajo por la tarde."},
  });
}

// The Valencian vesprada is a time of the day as tarda is: after ser and
// a it says when (és a la vesprada: es por la tarde, not está), after a
// weekday and de it takes the article (dissabte de vesprada: el sábado por
// la tarde), after a verb it is no object (els veig cada vesprada: los veo,
// not les veo), nor after tornar (tornarà la vesprada: volverá, not
// devolverá).
TEST(CatalanSensesTest, TheValencianVespradaIsATimeOfTheDay) {
  ExpectCatalanTranslations({
      {U8(u8"El sopar és a la vesprada."), "La cena es por la tarde."},
      {U8(u8"Dissabte de vesprada anirem al cine."), U8(u8"El sábado por la tarde iremos al cine.")},
      {"Els veig cada vesprada.", U8(u8"Los veo cada tarde.")},
      {"Els veig totes les vesprades.", U8(u8"Los veo todas las tardes.")},
      {U8(u8"Tornarà la vesprada."), U8(u8"Volverá la tarde.")},
      // tarda, as before
      {U8(u8"El sopar és a la tarda."), "La cena es por la tarde."},
      {"Els veig cada tarda.", U8(u8"Los veo cada tarde.")},
  });
}

// The phrases of fer in the Valencian subjunctive faça, faces, facen and
// the past féu, which were read word by word (es féu de nit: se hizo por la
// noche; no faces tard: no hagas tarde).
TEST(CatalanSensesTest, ThePhrasesOfFerInItsValencianForms) {
  ExpectCatalanTranslations({
      {U8(u8"Es féu de nit."), "Se hizo de noche."},
      {U8(u8"Quan es faça de nit, tornarem."), "Cuando se haga de noche, volveremos."},
      {"No faces tard.", "No llegues tarde."},
      {U8(u8"Espere que no faça tard."), "Espero que no llegue tarde."},
      {"No vull que facen tard.", "No quiero que lleguen tarde."},
      {U8(u8"Espere que no faça mal temps."), "Espero que no haga mal tiempo."},
      {U8(u8"No em faces riure."), U8(u8"No me hagas reír.")},
      {U8(u8"Quan es faça fosc."), "Cuando oscurezca."},
      {U8(u8"Tinga cura."), "Tenga cuidado."},
      {"Vull que faces bondat.", "Quiero que te portes bien."},
      // the central forms, as before
      {U8(u8"Espero que no faci mal temps."), "Espero que no haga mal tiempo."},
      {"No facis tard.", "No llegues tarde."},
  });
}

// A verb far commoner than the note it spells after its subject or a
// feminine object pronoun, tant de before a noun with no comparison, the
// weight that is no plural of a letter, the name of a cove, the house of
// someone after a preposition, and phrases of speech that Spanish says with
// words of its own.
TEST(CatalanSensesTest, SubjectsWeightCovesAndTheHouseOfSomeone) {
  ExpectCatalanTranslations({
      {"El nen fa un dibuix.", U8(u8"El niño hace un dibujo.")},
      {"Els nens fan molt de soroll.", U8(u8"Los niños hacen mucho ruido.")},
      {"Fan molt de soroll.", "Hacen mucho ruido."},  // opening the sentence before a quantity
      {U8(u8"Els veïns del segon fan molt de soroll."), "Los vecinos del segundo hacen mucho ruido."},  // with de
      // after an ordinal that closes its noun phrase, written whole
      {U8(u8"Els veïns del tercer fan molt de soroll."), "Los vecinos del tercero hacen mucho ruido."},
      {"El primer fa la feina.", "El primero hace el trabajo."},
      {U8(u8"La veïna del primer fa pastissos."), "La vecina del primero hace pasteles."},
      {"Els del segon fan festa.", "Los del segundo hacen fiesta."},
      {U8(u8"Fan molt bé la feina."), "Hacen muy bien el trabajo."},
      // before de, what the subject acts as
      {U8(u8"El meu germà fa de guia."), U8(u8"Mi hermano hace de guía.")},
      {"El seu fa de guia.", U8(u8"El suyo hace de guía.")},
      {"Un jove fa la compra.", "Un joven hace la compra."},
      {"Les fa simples.", "Las hace simples."},  // la, les: its object, as the note is masculine
      // so before any verb form whose noun is masculine alone (el vol, el
      // vuelo), but not before a feminine one (la creu, la cruz)
      {"Ell la vol.", U8(u8"Él la quiere.")},
      {U8(u8"No té gana ni la vol."), "No tiene hambre ni la quiere."},
      {U8(u8"La creu del camí."), "La cruz de la ruta."},
      // no or ni before the pronouns of a plural command forbids
      {"No la feu servir ni la desendolleu.", U8(u8"No la uséis ni la desenchuféis.")},
      // the thanks that open a sentence ask as a command does
      {U8(u8"Gràcies per la vostra paciència i disculpeu les molèsties."),
       "Gracias por vuestra paciencia y disculpad las molestias."},
      {U8(u8"Li vaig donar les gràcies i marxeu."), U8(u8"Le di las gracias y marcháis.")},
      {"La fa servir cada dia.", U8(u8"La usa cada día.")},
      {"Fa tant de vent que no podem sortir.", "Hace tanto viento que no podemos salir."},
      {"Tant d'entrada com de sortida.", "Tanto de entrada como de salida."},  // compares: de stays
      {"Ha perdut pes.", "Ha perdido peso."},
      {U8(u8"Ha agafat pes durant l'estiu."), "Ha ganado peso durante el verano."},
      {"Vaig agafar pes.", U8(u8"Gané peso.")},
      {"Vivim a Cala Millor.", "Vivimos en Cala Millor."},
      {U8(u8"La cala és petita."), U8(u8"La cala es pequeña.")},  // no name after it
      {"He anat a cal Joan a jugar.", "He ido a casa de Joan a jugar."},
      {"Passarem per cal Pep.", "Pasaremos por casa de Pep."},
      // before a trade or a neighbour the house takes the article
      {"Vaig anar a cal metge.", U8(u8"Fui a casa del médico.")},
      {U8(u8"Està a cal metge."), U8(u8"Está en casa del médico.")},
      {U8(u8"És a cal veí."), "Es en casa del vecino."},
      {"No cal que vinguis.", "No hace falta que vengas."},
      {U8(u8"De debò que no ho sabies?"), U8(u8"¿De verdad que no lo sabías?")},
      {"T'ho dic de veres.", "Te lo digo de verdad."},
      {"Tot d'una es va posar a ploure.", "De repente se puso a llover."},
      {U8(u8"Tot i que plou, sortirem."), U8(u8"Aunque llueve, saldremos.")},
      {U8(u8"Va venir tot i que plovia."), U8(u8"Vino aunque llovía.")},
      // the same number twice, no verb nor adjective
      {"Entraven de deu en deu.", "Entraban de diez en diez."},
      {"Els comptava de nou en nou.", "Los contaba de nueve en nueve."},
      {"Pugen de set en set.", "Suben de siete en siete."},
      {"Van entrar per la porta del darrere.", U8(u8"Entraron por la puerta de atrás.")},
      {"La part del davant.", "La parte de delante."},
      {U8(u8"El cotxe té una punxada a la roda del davant."), "El coche tiene un pinchazo en la rueda de delante."},
      {"Vaig sentir una punxada.", U8(u8"Sentí una punzada.")},  // the stab of a pain
      {U8(u8"Vam tornar a l'hotel tot xops."), "Volvimos al hotel empapados."},
  });
}

// The periphrastic past of dur, a subject closed by an adjective before a
// verb that spells one, the evening, bad weather, something tied and
// something given back in a compound tense.
TEST(CatalanSensesTest, DurTheEveningTheWeatherAndGivingBack) {
  ExpectCatalanTranslations({
      {"El vam dur a casa.", "Lo llevamos a casa."},
      {"Va dur-ho a casa.", U8(u8"Lo llevó a casa.")},
      {U8(u8"El meu germà gran viu a Girona."), "Mi hermano mayor vive en Girona."},
      {"El gat negre viu a casa.", "El gato negro vive en casa."},
      {"He vist el peix viu.", "He visto el pescado vivo."},  // no subject before it
      {"Aquest vespre anirem al teatre.", "Esta noche iremos al teatro."},
      {U8(u8"Cada vespre surt a córrer."), "Cada noche sale a correr."},
      {U8(u8"Demà farà mal temps."), U8(u8"Mañana hará mal tiempo.")},
      {"Em fa mal el cap.", "Me duele la cabeza."},
      {"La corda estava ben lligada.", "La cuerda estaba bien atada."},
      {"Els gossos lligats no molesten.", "Los perros atados no molestan."},
      {"Cal lligar el gos.", "Hay que atar el perro."},
      {"Un sector estretament lligat al turisme.", "Un sector estrechamente ligado al turismo."},
      {U8(u8"Encara no me l'ha tornat."), U8(u8"Todavía no me lo ha devuelto.")},
      {"Ha tornat a casa.", "Ha vuelto a casa."},
  });
}

// Words whose first sense in the dictionary is a rarer one, and a phrase
// that Spanish says in a word: the counter of an office, not the tile; the
// nursery school.
TEST(CatalanSensesTest, TheCounterOfAnOfficeAndTheNurserySchool) {
  ExpectCatalanTranslations({
      {U8(u8"Apunteu-vos al taulell d'informació."), U8(u8"Apuntaos al mostrador de información.")},
      {U8(u8"Va començar l'escola bressol."), U8(u8"Empezó la guardería.")},
      {"Les escoles bressol del barri.", U8(u8"Las guarderías del barrio.")},
  });
}

// Words of the house and the children that Spanish says with words of its
// own: endreçar, the quitxalla and fer pudor.
TEST(CatalanSensesTest, TidyingTheChildrenAndASmell) {
  ExpectCatalanTranslations({
      {U8(u8"Endreça la teva habitació."), U8(u8"Ordena tu habitación.")},
      {U8(u8"He endreçat l'armari."), "He ordenado el armario."},
      {U8(u8"La quitxalla jugava a la plaça."), U8(u8"La chiquillería jugaba en la plaza.")},
      {"Aquesta sopa fa pudor.", "Esta sopa huele mal."},
      {"Els peus li fan pudor.", "Los pies le huelen mal."},
  });
}

// qualque, the Balearic algun, before the nouns it goes with most.
TEST(CatalanSensesTest, QualqueOfTheIslands) {
  ExpectCatalanTranslations({
      {"Qualque dia ho farem.", U8(u8"Algún día lo haremos.")},
      {"Jo l'acompanyava qualque vegada.", U8(u8"Yo lo acompañaba alguna vez.")},
      {"Tens qualque cosa per menjar?", U8(u8"¿Tienes algo que comer?")},
  });
}

// Set phrases of speech that Spanish says with words of its own: a wink of
// sleep and aclucar, a word of its own, the wisdom tooth, full to the brim,
// worn out, the walls that have ears, what makes no difference and the game
// of ball.
TEST(CatalanSensesTest, SleepWornOutAndWhatMakesNoDifference) {
  ExpectCatalanTranslations({
      {U8(u8"Aquesta nit no he pogut aclucar l'ull."), "Esta noche no he podido pegar ojo."},
      {"Aclucava els ulls.", "Cerraba los ojos."},
      {"Em fa mal el queixal del seny.", "Me duele la muela del juicio."},
      {U8(u8"La plaça es va omplir de gom a gom."), U8(u8"La plaza se llenó a rebosar.")},
      {"M'han tret els queixals del seny.", "Me han sacado las muelas del juicio."},
      {"Estic fet pols.", "Estoy hecho polvo."},
      {"Estic feta pols.", "Estoy hecha polvo."},
      {"No diguis res, que les parets hi senten.", "No digas nada, que las paredes oyen."},
      {U8(u8"Tant és, ja ho farem."), "Da igual, ya lo haremos."},
      {U8(u8"Tant és així que no hi va anar."), U8(u8"Tanto es así que no fue.")},  // no mark after és
      {"Ves a saber qui ho ha fet.", U8(u8"Quién sabe quién lo ha hecho.")},
      {"Van jugar a pilota al pati.", "Jugaron a la pelota en el patio."},
      // a play from a set piece is a balón parado
      {"Van marcar un gol a pilota aturada.", U8(u8"Marcaron un gol a balón parado.")},
      {U8(u8"Anem de bòlit amb la feina."), "Vamos de cabeza con el trabajo."},
      {"Comprem fruita del temps.", "Compramos fruta de temporada."},
      {"Venen fruites i verdures del temps.", "Venden frutas y verduras de temporada."},
      {U8(u8"Amb el temps ho entendràs."), U8(u8"Con el tiempo lo entenderás.")},
      {U8(u8"El partit es va suspendre a la mitja part."), U8(u8"El partido se suspendió en el descanso.")},
      {U8(u8"Durant la mitja part van sortir els músics."), U8(u8"Durante el descanso salieron los músicos.")},
  });
}

// Asking a name: com es diu is cómo se llama at the end of the question or
// before its noun phrase, which is its subject and takes no a, and cómo se
// dice where a language or a preposition follows; qui hi ha alone asks who
// is there, quién es.
TEST(CatalanSensesTest, AskingANameAndHowAThingIsSaid) {
  ExpectCatalanTranslations({
      {"Com es diu?", U8(u8"¿Cómo se llama?")},
      {U8(u8"Com es diu el teu germà?"), U8(u8"¿Cómo se llama tu hermano?")},
      {"Com es deia la teva mare?", U8(u8"¿Cómo se llamaba tu madre?")},
      {"Com es diuen els teus fills?", U8(u8"¿Cómo se llaman tus hijos?")},
      {"Com es diu aquest carrer?", U8(u8"¿Cómo se llama esta calle?")},
      {"I tu, com et dius?", U8(u8"Y tú, ¿cómo te llamas?")},
      {U8(u8"Com es diu això en anglès?"), U8(u8"¿Cómo se dice esto en inglés?")},
      {U8(u8"El meu germà es diu Pere."), "Mi hermano se llama Pere."},
      // qui hi ha at the end of the question asks who is at the door
      {"Qui hi ha?", U8(u8"¿Quién es?")},
      {U8(u8"—Qui hi ha? —va cridar."), U8(u8"—¿Quién es? —gritó.")},
  });
}

// Words of speech read by what stands around them: the order of goods
// that is placed or whose number is given, where programs' messages keep
// the command; agreeing on something; the degree said twice; fer tard of
// the third person after es fa tard; arreu del; the plenary session; the
// feasts of the fallas; the room and the chambers; the cat and the weather
// of the islands; the table one books, a bite and what one prefers.
TEST(CatalanSensesTest, OrdersAgreementsTheFallasAndTheIslands) {
  ExpectCatalanTranslations({
      {"Vull fer la comanda per internet.", "Quiero hacer el pedido por internet."},
      {"He fet una comanda de llibres.", "He hecho un pedido de libros."},
      {U8(u8"El número de comanda és el 345."), U8(u8"El número de pedido es el 345.")},
      {"La meva comanda no ha arribat.", "Mi pedido no ha llegado."},
      {"La comanda ha fallat.", "La orden ha fallado."},
      {"Quedem que ens veurem a les cinc.", "Quedamos en que nos veremos a las cinco."},
      {"Vam quedar que vindries.", U8(u8"Quedamos en que vendrías.")},
      {U8(u8"Només queda que signis."), "Solo queda que firmes."},
      // quedar de before an infinitive too; before a noun it stays
      {"Hem quedat de veure'ns dissabte.", U8(u8"Hemos quedado en vernos el sábado.")},
      {"Vam quedar de trobar-nos a les cinc.", "Quedamos en encontrarnos a las cinco."},
      {U8(u8"Es va quedar de pedra."), U8(u8"Se quedó de piedra.")},
      {U8(u8"És molt i molt bonic."), "Es muy, muy bonito."},
      {U8(u8"M'agrada molt i molt."), "Me gusta mucho, mucho."},
      {"Aquest noi sempre fa tard.", "Este chico siempre llega tarde."},
      {U8(u8"Vaig fer tard a la reunió."), U8(u8"Llegué tarde a la reunión.")},  // where one arrives late
      {"Es fa tard.", "Se hace tarde."},
      {"Ja s'ha fet tard.", "Ya se ha hecho tarde."},
      {"Se'ns feia tard.", U8(u8"Se nos hacía tarde.")},
      {U8(u8"Se'ns farà tard."), U8(u8"Se nos hará tarde.")},
      {U8(u8"La mesura afectarà famílies arreu del país."), U8(u8"La medida afectará familias en todo el país.")},
      {U8(u8"Turistes d'arreu del món."), "Turistas de todo el mundo."},
      {"El ple de la cambra va aprovar la llei.", U8(u8"El pleno de la cámara aprobó la ley.")},
      // el ple before a verb, municipal or per, and en ple: pleno
      {U8(u8"El ple va aprovar la moció."), U8(u8"El pleno aprobó la moción.")},
      {"El ple municipal.", "El pleno municipal."},
      {"Va ser aprovat pel ple.", "Fue aprobado por el pleno."},
      {"En ple estiu.", "En pleno verano."},
      {"En plena nit.", "En plena noche."},
      {U8(u8"El got és ple."), U8(u8"El vaso está lleno.")},
      {U8(u8"Aquest any la cremà ha estat espectacular."), U8(u8"Este año la quema ha sido espectacular.")},
      {U8(u8"La plantà comença a la matinada."), U8(u8"La plantá empieza de madrugada.")},
      {U8(u8"La cordà de Paterna comença a les onze."), U8(u8"La cordá de Paterna empieza a las once.")},
      {U8(u8"La tradicional cremà de les falles."), U8(u8"La tradicional quema de las fallas.")},
      {U8(u8"Anirem a la gran despertà."), U8(u8"Iremos a la gran despertá.")},
      {U8(u8"Hi haurà una despertà a les huit."), U8(u8"Habrá una despertá a las ocho.")},
      {U8(u8"Els majors no es perden cap despertà."), U8(u8"Los mayores no se pierden ninguna despertá.")},
      {U8(u8"Cada mascletà és diferent; aquesta cremà."), U8(u8"Cada mascletá es diferente; esta quema.")},
      {U8(u8"Enguany no ens hem perdut cap despertà."), U8(u8"Este año no nos hemos perdido ninguna despertá.")},
      {U8(u8"Dissabte hi haurà despertà pels carrers."), U8(u8"El sábado habrá despertá por las calles.")},
      {U8(u8"Farem una cremà al final de la festa."), "Haremos una quema al final de la fiesta."},
      {"A les cinc, bou embolat; els bous embolats.", "A las cinco, toro embolado; los toros embolados."},
      {"A les sis, bous al carrer.", "A las seis, toros en la calle."},
      // such a feast spells a Valencian past, whose object la is after a
      // subject, a first name or no
      {U8(u8"Ella la cridà des de la finestra."), U8(u8"Ella la llamó desde la ventana.")},
      {U8(u8"Joan la despertà a les set."), U8(u8"Joan la despertó a las siete.")},
      {U8(u8"No la cremà."), U8(u8"No la quemó.")},
      {U8(u8"Ella la cordà bé."), U8(u8"Ella la abrochó bien.")},
      {U8(u8"La mare la cridà des de la cuina."), U8(u8"La madre la llamó desde la cocina.")},
      {U8(u8"Aquest any la cremà de la falla fou a mitjanit."), U8(u8"Este año la quema de la falla fue a medianoche.")},
      {U8(u8"Per a Joan la cremà és la nit més llarga."), U8(u8"Para Joan la quema es la noche más larga.")},
      {"Ses nines juguen dins sa cambra.", U8(u8"Las muñecas juegan dentro de la habitación.")},
      {"Tanca la porta de la cambra.", U8(u8"Cierra la puerta de la habitación.")},
      {U8(u8"La Cambra de Comerç de Barcelona."), U8(u8"La Cámara de Comercio de Barcelona.")},
      {"Es moix dorm damunt es llit.", "El gato duerme encima de la cama."},
      {"Tenc un moix negre.", "Tengo un gato negro."},
      // pes, per es before a masculine noun; the weight elsewhere
      {"Vaig fer una volta pes moll.", "Di una vuelta por el muelle."},
      {U8(u8"Passejàvem pes carrers del poble."), U8(u8"Paseábamos por las calles del pueblo.")},
      {"El pes del paquet.", "El peso del paquete."},
      {"Va guanyar pes.", U8(u8"Ganó peso.")},
      {U8(u8"El noi està moix."), U8(u8"El chico está mustio.")},
      // jutjat, the court and the participle, is juzgado
      {U8(u8"El jutjat de guàrdia és obert."), U8(u8"El juzgado de guardia está abierto.")},
      {"Ha estat jutjat.", "Ha sido juzgado."},
      {U8(u8"Demà farà bon oratge."), U8(u8"Mañana hará buen tiempo.")},
      {"Voldria reservar una taula per a quatre.", U8(u8"Querría reservar una mesa para cuatro.")},
      {"Passa per casa i fem un mos.", "Pasa por casa y comemos algo."},
      {U8(u8"M'estimo més el mar que la muntanya."), U8(u8"Prefiero el mar que la montaña.")},
      {U8(u8"T'estimo més que mai."), U8(u8"Te quiero más que nunca.")},
      // s'estima before a person loves that one; alone, each other
      {U8(u8"Els nens s'estimen molt els avis."), U8(u8"Los niños quieren mucho a los abuelos.")},
      {U8(u8"S'estima la seva mare."), U8(u8"Quiere a su madre.")},
      {U8(u8"Els nens s'estimen molt."), U8(u8"Los niños se quieren mucho.")},
  });
}

// Words of the islands' houses and of the kitchen that Spanish says with
// words of its own: the lady of the house, the glass, the umbrella,
// roasting vegetables and cutting in strips, the Valencian coca de llanda,
// behaving, and the hour one comes about.
TEST(CatalanSensesTest, TheLadyTheGlassTheUmbrellaAndBehaving) {
  ExpectCatalanTranslations({
      {U8(u8"Sa madona ha fet coca de trempó per sopar."), U8(u8"La señora ha hecho coca de trempó para cenar.")},
      {"Hem fet una coca de llanda per a berenar.", "Hemos hecho un bizcocho para merendar."},
      {U8(u8"La iaia feia unes coques de llanda boníssimes."), U8(u8"La yaya hacía unos bizcochos buenísimos.")},
      {U8(u8"Aquesta coca de llanda és dolça."), "Este bizcocho es dulce."},
      {"La llanda del forn.", "La hojalata del horno."},
      {U8(u8"Tenc set; me dones un tassó d'aigua?"), U8(u8"Tengo sed; ¿me das un vaso de agua?")},
      {U8(u8"Plourà, idò agafa es paraigo."), U8(u8"Lloverá, pues toma el paraguas.")},
      {"Arribarem devers les cinc.", "Llegaremos hacia las cinco."},
      {"Escaliveu els pebrots al forn.", "Asad los pimientos al horno."},
      {"Peleu-los i talleu-los a tires.", "Peladlos y cortadlos en tiras."},
      {"Eixe xiquet sempre fa bondat.", U8(u8"Ese niño siempre se porta bien.")},
      {"Fes bondat!", U8(u8"¡Pórtate bien!")},
  });
}

// tenir cura de before what is looked after is cuidar de, before an
// infinitive tener cuidado de; per fer after what is left to do is por
// hacer, elsewhere the purpose, para.
TEST(CatalanSensesTest, LookingAfterAndWhatIsLeftToDo) {
  ExpectCatalanTranslations({
      {U8(u8"Cal tenir cura de la gent gran durant l'onada de calor."),
       "Hay que cuidar de la gente mayor durante la ola de calor."},
      {U8(u8"La mare té cura dels nens."), U8(u8"La madre cuida de los niños.")},
      {"Cal tenir cura de no esborrar-ho.", "Hay que tener cuidado de no borrarlo."},
      {"Hi ha molta feina per fer i poc temps.", "Hay mucho trabajo por hacer y poco tiempo."},
      {"Encara queda molt per fer.", U8(u8"Todavía queda mucho por hacer.")},
      {"Ho faig per fer-te content.", "Lo hago para hacerte contento."},
  });
}

// en tenir la culpa, being to blame, whose en Spanish has no word for.
TEST(CatalanSensesTest, BeingToBlame) {
  ExpectCatalanTranslations({
      {U8(u8"Ja ho sé, però no en tinc la culpa."), U8(u8"Ya lo sé, pero no tengo la culpa.")},
      {U8(u8"Ell no en té la culpa."), U8(u8"Él no tiene la culpa.")},
  });
}

// fons, of one form in both numbers, takes the number of the article or the
// adjective before it; casament is a boda; trigar a, also with an adverb of
// quantity between, is tardar en; llevat after haver is the participle of
// getting up, elsewhere except for; si de cas and arrencar el bull are set
// phrases of speech.
TEST(CatalanSensesTest, WordsAndSetPhrasesOfEverydayProse) {
  ExpectCatalanTranslations({
      // de gran ending its clause is when one is grown up; no és mai tard the saying
      {"Vull ser metge de gran.", U8(u8"Quiero ser médico de mayor.")},
      {"Ho aprendrem de grans, si cal.", "Lo aprenderemos de mayores, si es preciso."},
      {U8(u8"No és mai tard per aprendre."), "Nunca es tarde para aprender."},
      {U8(u8"No és mai massa tard."), "Nunca es demasiado tarde."},
      // semblant after res is the adjective; fins al cap d' before the elided article
      {"No havien vist res semblant.", U8(u8"No habían visto nada parecido.")},
      {"Mai no he vist res de semblant.", "Nunca he visto nada parecido."},
      {"No passa fins al cap d'una hora.", U8(u8"No pasa hasta después de una hora.")},
      // the weekend says when; the head a thought passes through or comes to
      {"Ho farem al cap de setmana.", "Lo haremos el fin de semana."},
      {U8(u8"Fins al cap de setmana no vindrà."), U8(u8"Hasta el fin de semana no vendrá.")},
      {"Em va passar pel cap.", U8(u8"Me pasó por la cabeza.")},
      {"Em va passar pel cap de trucar-te.", U8(u8"Me pasó por la cabeza llamarte.")},  // no de
      {"Em ve al cap una idea.", "Me viene a la cabeza una idea."},
      {"Ens veurem a les vacances.", "Nos veremos en las vacaciones."},
      {"No em ve al cap.", "No me viene a la cabeza."},
      {"Em va venir al cap el seu nom.", "Me vino a la cabeza su nombre."},
      // ... whatever comes, and the head a thing goes into or fits in
      {U8(u8"Sempre em vénen al cap aquells dies."), U8(u8"Siempre me vienen a la cabeza aquellos días.")},
      {"Se li va ficar al cap.", U8(u8"Se le metió en la cabeza.")},
      {"Em ve al cap de seguida.", U8(u8"Me viene a la cabeza enseguida.")},
      // ... and the one a thing leaves
      {"Aquesta idea no em surt del cap.", "Esta idea no me sale de la cabeza."},
      {"Se'm va anar del cap.", "Se me fue de la cabeza."},
      {"No em surt del cap.", "No me sale de la cabeza."},  // with no subject before
      {"Sempre em surt malament.", "Siempre me sale mal."},
      // after a weak pronoun cap is cabre
      {U8(u8"Això no em cap al cap."), "Esto no me cabe en la cabeza."},
      {"Ens cap tot.", "Nos cabe todo."},
      {"Li cap a la maleta.", "Le cabe en la maleta."},
      {"La maleta no cap al maleter.", "La maleta no cabe en el maletero."},
      {"Li cap als calaixos?", U8(u8"¿Le cabe en los cajones?")},
      {"Ja no em cap a la bossa.", "Ya no me cabe en la bolsa."},
      {"Va anar fins al cap del carrer.", "Fue hasta el final de la calle."},
      {U8(u8"La sortida és a mà dreta."), U8(u8"La salida está a mano derecha.")},
      {U8(u8"Els lavabos són a mà esquerra."), U8(u8"Los lavabos están a mano izquierda.")},
      // comanda, where a shop, goods or their delivery are spoken of, is the pedido
      {"El client ha fet dues comandes a la botiga.", "El cliente ha hecho dos pedidos en la tienda."},
      {"La botiga envia les comandes.", U8(u8"La tienda envía los pedidos.")},
      // baixar a file, an application or a document is descargar
      {U8(u8"Baixeu el fitxer de la pàgina oficial."), U8(u8"Descargad el fichero de la página oficial.")},
      {U8(u8"Baixa't l'aplicació."), U8(u8"Descárgate la aplicación.")},
      {U8(u8"Podeu baixar la nova versió."), U8(u8"Podéis descargar la nueva versión.")},
      // the sole of a shoe after its article, closing the clause
      {"Se li va trencar la sola.", U8(u8"Se le rompió la suela.")},
      // but una sola after a count or what there is is the number
      {"No en queda ni una sola.", "No queda ni una sola."},
      {U8(u8"Només en tinc una sola."), "Solo tengo una sola."},
      // gelades, the frosts: the row's noun is the masculine ice cream
      {U8(u8"S'esperen gelades a l'interior."), "Se esperan heladas en el interior."},
      {"Una gelada forta.", "Una helada fuerte."},
      {"Sempre penso a trucar-te.", "Siempre me acuerdo de llamarte."},
      {U8(u8"Pensaré a comprar pa."), U8(u8"Me acordaré de comprar pan.")},
      {U8(u8"Podran fer les seves comandes a través d'internet."),
       U8(u8"Podrán hacer sus pedidos a través de internet.")},
      // set phrases of a sudden, of a hurry and of a low voice
      {"De cop i volta va marxar.", "De repente se fue."},
      {"Ho van fer a corre-cuita.", "Lo hicieron a toda prisa."},
      {U8(u8"Per favor, parleu més fluix."), U8(u8"Por favor, hablad más bajo.")},
      // suport is the backing given, apoyo, but of a machine, a program or data
      {U8(u8"Gràcies pel vostre suport."), "Gracias por vuestro apoyo."},
      {"L'ajuntament ha demanat suport al govern.", "El ayuntamiento ha pedido apoyo al gobierno."},
      {"Amb el suport de la Generalitat.", "Con el apoyo de la Generalitat."},
      {U8(u8"Compta amb el suport dels veïns."), "Cuenta con el apoyo de los vecinos."},
      {"Els fons europeus arribaran l'any vinent.", U8(u8"Los fondos europeos llegarán el año próximo.")},
      {"Ha aprovat nous fons per a la recerca.", U8(u8"Ha aprobado nuevos fondos para la investigación.")},
      {U8(u8"El fons del mar és fosc."), "El fondo del mar es oscuro."},
      // a noun of both numbers alone takes the number of its adjective after it
      {U8(u8"Van desviar fons públics cap a una altra empresa."), U8(u8"Desviaron fondos públicos hacia otra empresa.")},
      {U8(u8"Necessitem llapis nous."), U8(u8"Necesitamos lápices nuevos.")},
      {"Vam anar al casament de la meva cosina.", "Fuimos a la boda de mi prima."},
      {"Ha trigat molt a arribar.", "Ha tardado mucho en llegar."},
      {"Va trigar tant a venir que ens en vam anar.", U8(u8"Tardó tanto en venir que nos fuimos.")},
      // ... and with the length of time between
      {"Va trigar tres dies a arribar.", U8(u8"Tardó tres días en llegar.")},
      {"La bateria triga unes dues hores a carregar-se.", U8(u8"La batería tarda unas dos horas en cargarse.")},
      {"Va estar tres dies a Girona.", U8(u8"Estuvo tres días en Girona.")},
      {"Va venir dos dies a treballar.", U8(u8"Vino dos días a trabajar.")},
      {"Tinc molt a fer.", "Tengo mucho que hacer."},
      {"M'he llevat de cop.", "Me he levantado de golpe."},
      {"S'havia llevat de matinada.", U8(u8"Se había levantado de madrugada.")},
      {"Ho farem tot llevat de la porta.", "Lo haremos todo salvo la puerta."},
      {"Si de cas, truca'm.", U8(u8"Si acaso, llámame.")},
      {U8(u8"Quan la llet arrenqui el bull, afegiu l'arròs."),
       U8(u8"Cuando la leche rompa a hervir, añadid el arroz.")},
      {"Aprovem l'ordre del dia.", U8(u8"Aprobamos el orden del día.")},
      {"Els punts de l'ordre del dia.", U8(u8"Los puntos del orden del día.")},
      // where an item stands, and after estar or ser what is common
      {"A l'ordre del dia hi ha dos punts.", U8(u8"En el orden del día hay dos puntos.")},
      {U8(u8"A l'ordre del dia hi ha la votació dels comptes."),
       U8(u8"En el orden del día figura la votación de las cuentas.")},
      {U8(u8"Els robatoris són a l'ordre del dia."), U8(u8"Los robos están a la orden del día.")},
      {"Netegeu l'estable.", "Limpiad el establo."},
      {"La porta de l'estable.", "La puerta del establo."},
      {"Una feina estable.", "Un trabajo estable."},
      {U8(u8"Les parades del mercat són obertes."), U8(u8"Los puestos del mercado están abiertos.")},
      {U8(u8"Vaig comprar fruita a una parada del mercat."), U8(u8"Compré fruta en un puesto del mercado.")},
      {U8(u8"La parada de l'autobús."), U8(u8"La parada del autobús.")},
      {"Compte amb el gos.", "Cuidado con el perro."},
      {"COMPTE AMB EL GOS", "CUIDADO CON EL PERRO"},
      {U8(u8"Compte amb el graó."), U8(u8"Cuidado con el escalón.")},
      {"Compte amb el terra mullat.", "Cuidado con el suelo mojado."},
      {"Compte amb els carteristes!", U8(u8"¡Cuidado con los carteristas!")},
      {"Compte amb les boires matinals.", "Cuidado con las nieblas matinales."},
      {U8(u8"Compte amb les glaçades a primera hora."), "Cuidado con las heladas a primera hora."},
      {"Compte amb el vent.", "Cuidado con el viento."},
      {"Compte amb el meu vot.", "Cuenta con mi voto."},
      {"Sopar de germanor a les nou.", "Cena de hermandad a las nueve."},
      {"Dinar de germanor", "Comida de hermandad"},
      {"Organitzem un dinar de germanor.", "Organizamos una comida de hermandad."},
      {U8(u8"A la nit, sopar popular al pavelló."), U8(u8"Por la noche, cena popular en el pabellón.")},
      {"El dinar popular.", "La comida popular."},
  });
}

// Of the islands' speech: tot lo is todo el, es sol before se is the sun,
// and a time of day set apart by its comma tells when.
TEST(CatalanSensesTest, WordsOfTheIslands) {
  ExpectCatalanTranslations({
      {"Tenc un moix negre que dorm tot lo dia.", U8(u8"Tengo un gato negro que duerme todo el día.")},
      {"Es capvespre, quan es sol se pon, tornam a ca nostra.",
       "Al atardecer, cuando el sol se pone, volvemos a nuestra casa."},
  });
}

// Sitting down after a verb of liking takes the person of its indirect
// pronoun, after one that lets one sit that of its object, after hacer,
// whose object sits, none; pensar-se que believes; llevar before its object
// takes a thing away, llevar-se is to get up, and so is llevar before how
// early (molt d'hora); a taula on a terrace is the furniture; the degree of
// de pressa, per cent after a number and set phrases of speech.
TEST(CatalanSensesTest, VerbsAndPhrasesOfSpeech) {
  ExpectCatalanTranslations({
      {"Ens agrada seure a la terrassa.", "Nos gusta sentarnos en la terraza."},
      {U8(u8"M'agrada seure aquí."), U8(u8"Me gusta sentarme aquí.")},
      {"Li encanta seure al sol.", "Le encanta sentarse al sol."},
      {"Ens va fer seure a la taula.", "Nos hizo sentar a la mesa."},
      {"Fes-lo seure.", "Hazlo sentar."},
      {"Va fer seure el nen a la cadira.", U8(u8"Hizo sentar al niño en la silla.")},
      {"Va fer seure els convidats a taula.", "Hizo sentar a los invitados a la mesa."},
      {"Va asseure el nen a la cadira.", U8(u8"Sentó al niño en la silla.")},
      // pensar-se que, with the pronoun of its own person, believes
      {U8(u8"Em penso que tens raó."), U8(u8"Creo que tienes razón.")},
      {U8(u8"No et pensis que és fàcil."), U8(u8"No creas que es fácil.")},
      {U8(u8"Penso que tens raó."), U8(u8"Pienso que tienes razón.")},
      {U8(u8"M'ho pensaré."), U8(u8"Me lo pensaré.")},
      {"Deixa'm seure.", U8(u8"Déjame sentarme.")},
      {"Els va fer seure a terra.", "Los hizo sentar en el suelo."},
      {"Deixa'ls seure.", U8(u8"Déjalos sentarse.")},
      {U8(u8"Hem de llevar les fulles seques del jardí."), U8(u8"Tenemos que quitar las hojas secas del jardín.")},
      {"Lleva la pols dels mobles.", "Quita el polvo de los muebles."},
      {"Ens hem de llevar d'hora.", "Nos tenemos que levantar temprano."},
      {"Es va llevar tard.", U8(u8"Se levantó tarde.")},
      {"Em feia llevar molt d'hora.", U8(u8"Me hacía levantar muy temprano.")},
      // prendre a thing from another person is quitar
      {"Em pren les joguines.", "Me quita los juguetes."},
      {"Li van prendre la cartera.", "Le quitaron la cartera."},
      {U8(u8"Em van prendre el mòbil."), U8(u8"Me quitaron el móvil.")},
      {"A la terrassa hi ha una taula per a quatre.", "En la terraza hay una mesa para cuatro."},
      {"Els nens creixen molt de pressa.", U8(u8"Los niños crecen muy deprisa.")},
      {"L'atur ha baixat un dos per cent.", "El paro ha bajado un dos por ciento."},
      {"El cent per cent.", "El cien por cien."},
      {"Li ha tocat la grossa de Nadal.", "Le ha tocado el Gordo de Navidad."},
      {"Qui no vol pols, que no vagi a l'era.", "Quien no quiera polvo, que no vaya a la era."},
  });
}

// moll and its forms are wet after their noun and after estar, the forms
// but moll after ser too, while moll after ser is soft and molls and molla
// elsewhere the quays and the crumb; banyat with no auxiliary before it is
// wet, mojado, the participle of bañar after haber; castellers after the
// article stay castellers; castell de focs is the display of fireworks.
TEST(CatalanSensesTest, WetQuaysCrumbsAndCastellers) {
  ExpectCatalanTranslations({
      {"Tinc els peus molls de la pluja.", "Tengo los pies mojados de la lluvia."},
      {"Posa la roba molla al sol.", "Pon la ropa mojada al sol."},
      {U8(u8"La roba encara és molla."), U8(u8"La ropa todavía está mojada.")},
      {"Estic moll.", "Estoy mojado."},
      // banyat with no auxiliary before it is wet too
      {"Estic banyat.", "Estoy mojado."},
      {"Vaig arribar tot banyat de la pluja.", U8(u8"Llegué todo mojado de la lluvia.")},
      {"Les tovalloles banyades.", "Las toallas mojadas."},
      {"Les tovalloles estan molles.", U8(u8"Las toallas están mojadas.")},
      {U8(u8"El pa és moll."), "El pan es blando."},
      {"Els molls del port estaven plens de vaixells.", "Los muelles del puerto estaban llenos de barcos."},
      {"La molla del pa.", "La miga del pan."},
      {"Els castellers de Vilafranca han fet un castell.", "Los castellers de Vilafranca han hecho un castillo."},
      {U8(u8"La força dels castellers."), "La fuerza de los castellers."},
      {"Vam anar a la platja per veure el castell de focs.",
       "Fuimos a la playa para ver el castillo de fuegos artificiales."},
      {U8(u8"El castell de focs va començar a les deu."), U8(u8"El castillo de fuegos artificiales empezó a las diez.")},
      {"Els castells de focs de la festa.", "Los castillos de fuegos artificiales de la fiesta."},
      {U8(u8"Es farà una ballada de sardanes davant de l'església."),
       U8(u8"Se hará un baile de sardanas delante de la iglesia.")},
      {U8(u8"La ballada de sardanes començarà a les dotze."), U8(u8"El baile de sardanas empezará a las doce.")},
      {U8(u8"El castell de focs artificials va començar a les deu."),
       U8(u8"El castillo de fuegos artificiales empezó a las diez.")},  // artificials said once
  });
}

// cargol is the screw beside its tightening, its tools or what it holds,
// and the snail elsewhere; estrènyer presses and tightens, apretar; nus
// is the knot but after a verb.
TEST(CatalanSensesTest, ScrewsSnailsAndWhatPresses) {
  ExpectCatalanTranslations({
      {U8(u8"Cal estrènyer els cargols."), "Hay que apretar los tornillos."},
      {"Falta un cargol a la cadira.", "Falta un tornillo a la silla."},
      {"Fixeu el tauler amb els cargols.", "Fijad el tablero con los tornillos."},
      // tightened by a verb with its pronouns, apretar too
      {U8(u8"Poseu els cargols i estrenyeu-los bé."), "Poned los tornillos y apretadlos bien."},
      {"Estreny-ho.", U8(u8"Apriétalo.")},
      // femella is the nut beside the screw and the female of an animal
      {U8(u8"Introduïu els cargols als forats i estrenyeu la femella amb la clau."),
       "Introducid los tornillos en los agujeros y apretad la tuerca con la llave."},
      {"Les femelles i els cargols.", "Las tuercas y los tornillos."},
      {"El mascle i la femella del gat.", "El macho y la hembra del gato."},
      {"La femella pon els ous.", "La hembra pone los huevos."},
      {"Traieu els cargols de transport de la rentadora.", "Sacad los tornillos de transporte de la lavadora."},
      // nus, the knot one tightens, and after a verb the plural of nu
      {"Estreny el nus.", "Aprieta el nudo."},
      {"El nus de la corbata.", "El nudo de la corbata."},
      {"Els nens anaven nus.", U8(u8"Los niños iban desnudos.")},
      {U8(u8"He comprat cargols i un tornavís."), "He comprado tornillos y un destornillador."},
      {"Els cargols surten quan plou.", "Los caracoles salen cuando llueve."},
      {"Vam menjar cargols a la brasa.", "Comimos caracoles a la brasa."},
      {U8(u8"L'escala de cargol."), "La escalera de caracol."},
      {"M'estreny la sabata.", "Me aprieta el zapato."},
      {"Aquestes sabates m'estrenyen.", "Estos zapatos me aprietan."},
      {U8(u8"Estrenyo la mà del meu amic."), "Aprieto la mano de mi amigo."},
      // what is tightened is left or stays apretado; estret is narrow elsewhere
      {"Els cargols han d'estar ben estrets.", "Los tornillos deben estar bien apretados."},
      {"Deixeu la tapa ben estreta.", "Dejad la tapa bien apretada."},
      {U8(u8"El carrer és estret."), "La calle es estrecha."},
      {U8(u8"El forat és estret i el cargol no hi entra."), "El agujero es estrecho y el tornillo no entra."},
  });
}

// baixada is a fall or a way down beside temperatures, prices, a slope or
// a walk, and the download elsewhere and beside a file.
TEST(CatalanSensesTest, BaixadaIsAFallOrADownload) {
  ExpectCatalanTranslations({
      {"Dijous s'espera una baixada important de les temperatures.",
       "El jueves se espera una bajada importante de las temperaturas."},
      {"La baixada dels preus.", "La bajada de los precios."},
      {"Les baixades de temperatura.", "Las bajadas de temperatura."},
      // a summit, and the words of a walk in the country
      {"La baixada del cim va ser dura.", "La bajada de la cumbre fue dura."},
      {U8(u8"De baixada, en Pere es va torçar el turmell."), U8(u8"De bajada, Pere se torció el tobillo.")},
      {"La baixada del fitxer de preus ha fallat.", "La descarga del fichero de precios ha fallado."},
      {"Gestor de baixades", "Gestor de descargas"},
      // the pass or the side of a mountain one goes down
      {U8(u8"La baixada des del coll és llarga."), "La bajada desde el collado es larga."},
      {"La baixada des del refugi va ser dura.", "La bajada desde el refugio fue dura."},
  });
}

// coll is the pass between mountains beside a word of the mountains (the
// neck elsewhere and beside the body, a possessive or a thing with a neck).
TEST(CatalanSensesTest, CollIsAPassOrANeck) {
  ExpectCatalanTranslations({
      {U8(u8"S'arriba al coll, des d'on es veuen les dues valls."),
       "Se llega al collado, desde donde se ven los dos valles."},
      {U8(u8"Vam pujar fins al coll i després al cim."), U8(u8"Subimos hasta el collado y después a la cumbre.")},
      {U8(u8"Al cap d'una hora s'arriba al coll, des d'on es veuen les dues valls."),
       "Al cabo de una hora se llega al collado, desde donde se ven los dos valles."},
      {"Seguiu la ruta fins al coll.", "Seguid la ruta hasta el collado."},
      {U8(u8"El camí del coll és estret."), "El camino del collado es estrecho."},
  });
}

// rovell is the yolk of an egg beside the egg, its white or what a recipe
// beats it with, and the rust of iron elsewhere; ous ferrats are fried.
TEST(CatalanSensesTest, RovellIsTheYolkOrTheRust) {
  ExpectCatalanTranslations({
      {"Separeu els rovells de les clares.", "Separad las yemas de las claras."},
      {"Bateu els rovells amb el sucre.", U8(u8"Batid las yemas con el azúcar.")},
      {"Hi afegiu els rovells a poc a poc i ho remeneu.", U8(u8"Añadid las yemas poco a poco y removedlo.")},
      {"Un rovell d'ou.", "Una yema de huevo."},
      {U8(u8"El ferro està ple de rovell."), U8(u8"El hierro está lleno de herrumbre.")},
      {"Els rovells de la reixa.", "Las herrumbres de la reja."},
      {"Per sopar vam menjar uns ous ferrats.", "Para cenar comimos unos huevos fritos."},
      {"Un ou ferrat.", "Un huevo frito."},
  });
}

// Kitchen words the words one by one get wrong: en remull is soaking, the
// batedora the blender, not the feminine of batedor.
TEST(CatalanSensesTest, SoakingAndTheBlender) {
  ExpectCatalanTranslations({
      {"Deixeu les mongetes en remull tota la nit.", U8(u8"Dejad las judías en remojo toda la noche.")},
      {"Abans de fer servir la batedora, llegiu les instruccions.",
       "Antes de usar la batidora, leed las instrucciones."},
      {"Passeu-ho per una batedora.", "Pasadlo por una batidora."},
  });
}

// guix is the plaster of a broken limb or a wall, yeso, and the chalk of a
// blackboard, tiza, where that is on its line and where nothing tells.
TEST(CatalanSensesTest, GuixIsPlasterOrChalk) {
  ExpectCatalanTranslations({
      {"S'ha trencat la cama i li han posat un guix.", "Se ha roto la pierna y le han puesto un yeso."},
      {"El guix de la paret.", "El yeso de la pared."},
      {"La mestra agafa el guix de la pissarra.", "La maestra toma la tiza de la pizarra."},
      {"Compra guix.", "Compra tiza."},
  });
}

// escudella is the dish, escudella in Spanish too, where a word of cooking
// or eating it is on its line.
TEST(CatalanSensesTest, EscudellaIsTheDishOrTheBowl) {
  ExpectCatalanTranslations({
      {"Avui dinem escudella i carn d'olla.", "Hoy comemos escudella y carne de olla."},
      {"Mengem escudella.", "Comemos escudella."},
      {"Les escudelles de Nadal.", "Las escudellas de Navidad."},
  });
}

// taulell is the Valencian tile, azulejo, where a word of where tiles are
// made or laid is on its line, and the counter of a shop, a bar or an
// office, mostrador, where one of those is, and where nothing tells.
TEST(CatalanSensesTest, TaulellIsATileOrACounter) {
  ExpectCatalanTranslations({
      {U8(u8"Treballa en una fàbrica de taulells."), U8(u8"Trabaja en una fábrica de azulejos.")},
      {U8(u8"Les parets del bany són de taulells blancs."), U8(u8"Las paredes del baño son de azulejos blancos.")},
      {U8(u8"Va comprar taulells de ceràmica."), U8(u8"Compró azulejos de cerámica.")},
      {U8(u8"La cambrera és al taulell del bar."), U8(u8"La camarera está en el mostrador del bar.")},
      {"Els clients esperen al taulell, vora la paret.", "Los clientes esperan en el mostrador, junto a la pared."},
      {U8(u8"El taulell d'informació és a l'entrada."), U8(u8"El mostrador de información está en la entrada.")},
      {"Deixa-ho al taulell.", U8(u8"Déjalo en el mostrador.")},
  });
}

// parada is the stall of a fair or a market, puesto, where a word of the
// fair, the market or its wares is on its line; the stop of a bus or of
// the heart, or one made on the way, stays parada; a table parada is laid.
TEST(CatalanSensesTest, ParadaIsAStallOrAStop) {
  ExpectCatalanTranslations({
      {U8(u8"La fira tindrà més parades que mai."), U8(u8"La feria tendrá más puestos que nunca.")},
      {"Hi havia parades de roba.", U8(u8"Había puestos de ropa.")},
      {"La parada de fruita de la Maria.", U8(u8"El puesto de fruta de María.")},
      {U8(u8"La parada de l'autobús és lluny."), U8(u8"La parada del autobús está lejos.")},
      {U8(u8"Va patir una parada cardíaca."), U8(u8"Sufrió una parada cardíaca.")},
      {"Vam passejar per la fira i vam fer una parada per menjar.",
       "Paseamos por la feria e hicimos una parada para comer."},
      // after taula, the table laid for a meal
      {"Tenia la taula parada quan va arribar.", U8(u8"Tenía la mesa puesta cuando llegó.")},
      {"Les taules parades per al sopar.", "Las mesas puestas para la cena."},
  });
}

// The noun fem is the rubbish of a house, basura, feminine, where a word of
// taking it out, throwing it away or holding it is on its line, or in a
// Valencian text, there with no article too; dung, estiércol, where a word
// of a stable, a farmyard or a field is, and where nothing tells.  The verb
// fem stays hacer's.
TEST(CatalanSensesTest, FemIsRubbishOrDung) {
  ExpectCatalanTranslations({
      {"Trau el fem.", "Saca la basura."},
      {"Cal traure el fem cada nit.", "Hay que sacar la basura cada noche."},
      {U8(u8"La bossa del fem és plena."), U8(u8"La bolsa de la basura está llena.")},
      {"Tira-ho al fem.", U8(u8"Échalo a la basura.")},
      {U8(u8"El fem és bo per a l'hort."), U8(u8"El estiércol es bueno para el huerto.")},
      {U8(u8"El fem s'acumula al carrer."), U8(u8"El estiércol se acumula en la calle.")},
      {"Nosaltres fem pa.", "Nosotros hacemos pan."},
  });
  ExpectCatalanTranslations({{U8(u8"El fem s'acumula al carrer."), "La basura se acumula en la calle."},
                             {U8(u8"El fem és bo per a l'hort."), U8(u8"El estiércol es bueno para el huerto.")},
                             {"Hui fem festa.", "Hoy hacemos fiesta."},
                             {"Que no deixen fem a la vora de l'aigua.", "Que no dejen basura al lado del agua."},
                             {"Una bossa de fem.", "Una bolsa de basura."},
                             {"Hi ha molt fem.", "Hay mucha basura."},
                             {"El fem del corral.", U8(u8"El estiércol del corral.")},
                             {"Fem fem al camp.", U8(u8"Hacemos estiércol en el campo.")}},
                            {"--variety", "valencian"});
}

// ser before davall, dessota or baix de says where a thing is, estar, as before
// damunt and sota, and all take de before the article.
TEST(CatalanSensesTest, WhatIsUnderAThingIsThere) {
  ExpectCatalanTranslations({
      {U8(u8"El gat és davall el llit."), U8(u8"El gato está debajo de la cama.")},
      {U8(u8"El gat és davall es llit."), U8(u8"El gato está debajo de la cama.")},
      {U8(u8"Les sabates són dessota el llit."), U8(u8"Los zapatos están debajo de la cama.")},
      {U8(u8"El paper és dessota les revistes."), U8(u8"El papel está debajo de las revistas.")},
      {U8(u8"El gat és baix de la taula."), U8(u8"El gato está debajo de la mesa.")},
      {U8(u8"Les sabates són baix dels llits."), U8(u8"Los zapatos están debajo de las camas.")},
      {U8(u8"El llibre és damunt la taula."), U8(u8"El libro está encima de la mesa.")},
      // per before them goes over or under the place, with de before the article
      {"Vam passar per sota el pont.", "Pasamos por debajo del puente."},
      {"L'aigua entra per sota la porta.", "El agua entra por debajo de la puerta."},
      {"Passa per sobre el pont.", "Pasa por encima del puente."},
      {U8(u8"Està per sobre la mitjana."), U8(u8"Está por encima de la media.")},
      {"Salta per damunt les pedres.", "Salta por encima de las piedras."},
      {"Van entrar per darrere la casa.", U8(u8"Entraron por detrás de la casa.")},
      {"Passa per davant els jutges.", "Pasa por delante de los jueces."},
      {"Per sota de la porta.", "Por debajo de la puerta."},
      {"Per damunt de tot.", "Por encima de todo."},
      {"Hi ha una barra per sobre.", "Hay una barra por encima."},
  });
}

// ver and vera, true: es verdad after ser, verdadero after a noun; vera as
// veure's subjunctive stays the verb.
TEST(CatalanSensesTest, VerIsTrue) {
  ExpectCatalanTranslations({
      {U8(u8"Això és vera."), "Esto es verdad."},
      {U8(u8"No és ver."), "No es verdad."},
      {U8(u8"És vera que plou."), "Es verdad que llueve."},
      {"Era vera.", "Era verdad."},
      {U8(u8"Una història vera."), "Una historia verdadera."},
      {"Si jo ho vera.", "Si yo lo viera."},
  });
}

// la mar, the sea, is el mar, the article and its preposition with it,
// but as the subject of a verb, whose predicate agrees with it; la mar de
// before an adjective, an adverb or a noun stays.
TEST(CatalanSensesTest, LaMarIsElMar) {
  ExpectCatalanTranslations({
      {"M'agrada molt la mar.", "Me gusta mucho el mar."},
      {"M'agrada molt sa mar.", "Me gusta mucho el mar."},
      {"Anam a la mar.", "Vamos al mar."},
      {"Vivim devora sa mar.", "Vivimos junto al mar."},
      {"La casa de la mar.", "La casa del mar."},
      {U8(u8"És la mar de bonic."), "Es la mar de bonito."},
      {U8(u8"Ho fa la mar de bé."), "Lo hace la mar de bien."},
      {U8(u8"El mar és blau."), "El mar es azul."},
      {"La mar estava molt brava.", "La mar estaba muy brava."},  // the predicate keeps its gender
  });
}

// corrent d'aire is a draught, corriente de aire, and corrent after a verb
// of going the gerund.
TEST(CatalanSensesTest, ADraughtAndRunning) {
  ExpectCatalanTranslations({
      {"Tanqueu la finestra, que fa corrent d'aire.", "Cerrad la ventana, que hace corriente de aire."},
      {"Hi ha corrents d'aire.", "Hay corrientes de aire."},
      {"Va sortir corrent de casa.", U8(u8"Salió corriendo de casa.")},
  });
}

// tot sol, alone, is solo in the gender and number of the one alone; de
// pressa i corrents, in a rush, deprisa y corriendo.
TEST(CatalanSensesTest, AloneIsSoloAndInARush) {
  ExpectCatalanTranslations({
      {"El meu fill ja camina tot sol.", "Mi hijo ya anda solo."},
      {"Va venir tota sola.", "Vino sola."},
      {"Els nens van anar tots sols.", U8(u8"Los niños fueron solos.")},
      {"Les nenes juguen totes soles.", U8(u8"Las niñas juegan solas.")},
      // and in a rush, deprisa y corriendo
      {"Ho vaig fer de pressa i corrents.", "Lo hice deprisa y corriendo."},
  });
}

// casa de pagès, a farmhouse to stay in, is a casa rural; the pagès alone
// the campesino; a pagès the countryside, lived in or gone to.
TEST(CatalanSensesTest, AFarmhouseIsACasaRural) {
  ExpectCatalanTranslations({
      {U8(u8"Hem llogat una casa de pagès."), "Hemos alquilado una casa rural."},
      {U8(u8"Van comprar un mas a l'Empordà."), U8(u8"Compraron una masía en el Ampurdán.")},
      {U8(u8"Les cases de pagès de l'Empordà."), U8(u8"Las casas rurales del Ampurdán.")},
      {U8(u8"El pagès treballa la terra."), "El campesino trabaja la tierra."},
      {U8(u8"Vull viure a pagès."), "Quiero vivir en el campo."},
      {U8(u8"Tenim una casa a pagès."), "Tenemos una casa en el campo."},
      {U8(u8"Vaig a pagès cada estiu."), "Voy al campo cada verano."},
      {U8(u8"Se'n va anar a viure a pagès."), "Se fue a vivir en el campo."},
  });
}

// tio, the uncle of Valencian and Balearic speech, is tío after its
// possessive or article; the wind that gets up is levantarse viento.
TEST(CatalanSensesTest, TheUncleAndTheWindThatGetsUp) {
  ExpectCatalanTranslations({
      {U8(u8"Mon tio és pescador."), U8(u8"Mi tío es pescador.")},
      {"Els meus tios viuen a Gandia.", U8(u8"Mis tíos viven en Gandia.")},
      {"El meu tio i la meua tia.", U8(u8"Mi tío y mi tía.")},
      {U8(u8"A la tarda es va girar vent i va començar a ploure."),
       U8(u8"Por la tarde se levantó viento y empezó a llover.")},
  });
}

// hi ha and a participle before a noun with no determiner is a compound
// tense; "el que" after ser said of a masculine subject, a relative clause
// after it or not, is the one that;
// marxi is another's leaving; acudir-se comes to mind; gitar with no
// reflexive throws; tancar-se in a place is encerrarse; a weak pronoun
// attached to the verb of being somewhere.
TEST(CatalanSensesTest, FoundWorkTheOneThatAndThrowing) {
  ExpectCatalanTranslations({
      {"Diu que hi ha trobat feina.", "Dice que ha encontrado trabajo."},
      {U8(u8"No hi ha instal·lat cap paquet."), U8(u8"No hay instalado ningún paquete.")},
      {"Ens hi ha convidat a dinar.", "Nos ha invitado a comer."},  // after a weak pronoun, a noun too
      {"Hi ha convidat tothom.", "Ha invitado a todo el mundo."},  // before tothom, a noun too
      {U8(u8"No hi ha vist ningú."), "No ha visto a nadie."},
      {U8(u8"Aquest és el que vull."), "Este es el que quiero."},
      {U8(u8"El meu cotxe és el que vull."), "Mi coche es el que quiero."},
      {"Aquell va ser el que va guanyar.", U8(u8"Aquel fue el que ganó.")},
      {U8(u8"El llibre que has llegit és el que ha escrit ell."),
       U8(u8"El libro que has leído es el que ha escrito él.")},
      {U8(u8"Això és el que vull."), "Esto es lo que quiero."},
      {U8(u8"El que vull és això."), "Lo que quiero es esto."},
      {"Ho farem abans que marxi.", "Lo haremos antes de que se vaya."},
      {"Ho farem abans que no marxi.", "Lo haremos antes de que se vaya."},  // the no that denies nothing
      {"Abans que no sigui tard, truca.", "Antes de que sea tarde, llama."},
      {U8(u8"Després que no vingués, vam marxar."), U8(u8"Después de que no viniera, nos fuimos.")},
      // acudir-se with a dative comes to mind; acudir alone comes
      {"No se'm va acudir.", U8(u8"No se me ocurrió.")},
      {U8(u8"Se m'ha acudit una cosa."), U8(u8"Se me ha ocurrido una cosa.")},
      {U8(u8"Gità la pilota."), U8(u8"Tiró la pelota.")},
      {"Ha gitat la pedra.", "Ha tirado la piedra."},
      {U8(u8"Es gità tard."), U8(u8"Se acostó tarde.")},
      {"S'ha gitat d'hora.", "Se ha acostado temprano."},
      {"Me n'he anat a gitar prompte.", "Me he ido a acostar pronto."},  // its pronoun before haber
      {"Ha anat a gitar la brossa.", "Ha ido a tirar la basura."},
      {"Vull gitar la xarxa.", "Quiero tirar la red."},
      // tancar with its reflexive before a place one is in shuts oneself in
      {U8(u8"Es va tancar a l'habitació."), U8(u8"Se encerró en la habitación.")},
      {U8(u8"Tanca't a l'habitació!"), U8(u8"¡Enciérrate en la habitación!")},
      // where the thing thrown lands keeps a; where a thing is left, en
      {"Tira la pilota a la piscina.", "Echa la pelota a la piscina."},
      {"Deixa el llibre a la taula.", "Deja el libro en la mesa."},
      // so on the furniture of a room
      {"La mare va deixar la tovallola a la cadira.", U8(u8"La madre dejó la toalla en la silla.")},
      {"Deixa el llibre a la prestatgeria.", U8(u8"Deja el libro en la estantería.")},
      // and on the grass, the sand or a hammock
      {"Deixa-ho a la gespa.", U8(u8"Déjalo en el césped.")},
      {"Ens vam estirar a la sorra.", "Nos estiramos en la arena."},
      {U8(u8"Les tovalloles s'han de deixar a les hamaques."), "Las toallas se deben dejar en las hamacas."},
      {"Deixa-ho al tamboret.", U8(u8"Déjalo en el taburete.")},
      {"Deixa el llum a la tauleta de nit.", "Deja la luz en la mesita de noche."},
      // and in a money box, a ranking
      {"Guarda les monedes a la guardiola.", "Guarda las monedas en la hucha."},
      {U8(u8"És tercer a la classificació."), U8(u8"Es tercero en la clasificación.")},
      // before the weak pronoun ens the ordinal stands alone
      {"La mestra de tercer ens ha escrit.", "La maestra de tercero nos ha escrito."},
      {"El primer ens va ajudar.", U8(u8"El primero nos ayudó.")},
      {"Queda't a ca la tia.", U8(u8"Quédate en casa de la tía.")},
      {"Vaig a casa.", "Voy a casa."},
  });
}

// Words of the islands that the bilingual dictionary lacks: qualcú is
// alguien, foravila the country (campo); llevat de before an article it
// joins or a word its de is elided before is salvo, as before a de written
// apart, and llevat after haver stays the participle of getting up; tret de
// is excepto.
TEST(CatalanSensesTest, SomebodyTheCountryAndExceptFor) {
  ExpectCatalanTranslations({
      {U8(u8"No sé si qualcú vendrà."), U8(u8"No sé si alguien vendrá.")},
      {U8(u8"Qualcú ha telefonat."), "Alguien ha telefoneado."},
      {"Tenen una casa de foravila.", "Tienen una casa de campo."},
      {U8(u8"Llevat d'això, tot està bé."), U8(u8"Salvo esto, todo está bien.")},
      {"Obert cada dia llevat dels dilluns.", U8(u8"Abierto cada día salvo los lunes.")},
      {"Tot, llevat del cotxe.", "Todo, salvo el coche."},
      {"Tots hi van anar, llevat d'ella.", "Todos fueron, salvo ella."},
      {"Tots hi van anar, llevat de la Maria.", U8(u8"Todos fueron, salvo María.")},
      {"M'he llevat d'hora.", "Me he levantado temprano."},
      // tret de is excepto, but after haver, where it is treure's participle
      {U8(u8"Funcionarà bé, tret del dijous."), U8(u8"Funcionará bien, excepto el jueves.")},
      {"Tots hi van anar, tret d'en Joan.", "Todos fueron, excepto Joan."},
      {U8(u8"Tret de la Maria, tots ho sabien."), U8(u8"Excepto María, todos lo sabían.")},
      {"Obert cada dia tret dels diumenges.", U8(u8"Abierto cada día excepto los domingos.")},
  });
}

// the span after a count and what it counts, closing its clause, is how
// often or by how much, al or a la; with a word after it a time of its own.
TEST(CatalanSensesTest, ASpanOfTimeAfterACountIsHowOften) {
  ExpectCatalanTranslations({
      {"Costa cent euros l'any.", U8(u8"Cuesta cien euros al año.")},
      {U8(u8"Paguem tres-cents euros el mes."), "Pagamos trescientos euros al mes."},
      {"Treballa quaranta hores la setmana.", "Trabaja cuarenta horas a la semana."},
      {"Treballa quaranta hores la setmana i cobra mil euros el mes.",
       "Trabaja cuarenta horas a la semana y cobra mil euros al mes."},
      {"Va costar deu euros el dia.", U8(u8"Costó diez euros al día.")},
      {"Tres dies la setmana, dos el mes.", U8(u8"Tres días a la semana, dos el mes.")},  // no noun counted
      {"Va treballar quaranta hores la setmana passada.", U8(u8"Trabajó cuarenta horas la semana pasada.")},
      {U8(u8"Vaig veure la pel·lícula l'any passat."), U8(u8"Vi la película el año pasado.")},
  });
}

// damunt and davall before an article are encima de and debajo de: the
// Balearic es before a plural noun is the plural article, and davall before
// the standard article takes de too.
TEST(CatalanSensesTest, OnAndUnderBeforeTheirArticle) {
  ExpectCatalanTranslations({
      {"El moix dorm damunt es genolls.", "El gato duerme encima de las rodillas."},
      {"Damunt es llit.", "Encima de la cama."},
      {"Davall es llits.", "Debajo de las camas."},
      {"Davall es llit.", "Debajo de la cama."},
      {"Davall la taula.", "Debajo de la mesa."},
      {"Davall el llit.", "Debajo de la cama."},
      {"Davall els arbres.", U8(u8"Debajo de los árboles.")},
      {"Davall les fulles.", "Debajo de las hojas."},
      {"Davall de la taula.", "Debajo de la mesa."},
  });
}

// sentir before a sound, or before the infinitive of a sound made, is
// hearing, oír; before anything else it stays sentir, the feeling.
TEST(CatalanSensesTest, SentirOfASoundIsOir) {
  ExpectCatalanTranslations({
      {"Quan sent les campanes, surt.", "Cuando oye las campanas, sale."},
      {"Vaig sentir un soroll.", U8(u8"Oí un ruido.")},
      {"Sentia cantar el gall.", U8(u8"Oía cantar el gallo.")},
      {"He sentit dir que ve.", U8(u8"He oído decir que viene.")},
      {"No sento la teva veu.", "No oigo tu voz."},
      // what rings, and the call
      {U8(u8"No he sentit el despertador ni el mòbil."), U8(u8"No he oído el despertador ni el móvil.")},
      {U8(u8"No vaig sentir el telèfon. No he sentit la trucada."), U8(u8"No oí el teléfono. No he oído la llamada.")},
      {U8(u8"Quan sento aquesta cançó, ploro."), U8(u8"Cuando oigo esta canción, lloro.")},
      {U8(u8"Ho he sentit a la ràdio."), U8(u8"Lo he oído en la radio.")},
      {U8(u8"Ho vam sentir a les notícies."), U8(u8"Lo oímos en las noticias.")},
      // in the mood its place asks for, as agafar before an illness
      {"Quan sentiu el soroll, tanqueu.", U8(u8"Cuando oigáis el ruido, cerrad.")},
      {"Sentiu el soroll.", U8(u8"Oíd el ruido.")},
      {"Quan agafeu la grip, descanseu.", U8(u8"Cuando cojáis la gripe, descansad.")},
      {"Sento fred.", U8(u8"Siento frío.")},
      {"Ho sento molt.", "Lo siento mucho."},
      {"Em sento cansat.", "Me siento cansado."},
  });
}

// Where a thing is put, written or bought, the noun of place after a takes
// en (a la pissarra: en la pizarra; deixeu-ho a la deixalleria: en el punto
// limpio); where one goes, it stays a.  The forn where bread is bought is
// the bakery; in the kitchen it stays al horno.  After ser, what is a taula
// is on the table, estar en la mesa; those at table to eat are a la mesa.
TEST(CatalanSensesTest, WherePutWrittenOrBoughtAndATable) {
  ExpectCatalanTranslations({
      {"Vam escriure els noms a la pissarra.", "Escribimos los nombres en la pizarra."},
      {"Va comprar pa al forn.", U8(u8"Compró pan en la panadería.")},
      {"He comprat pa, llet i ous al supermercat.", "He comprado pan, leche y huevos en el supermercado."},
      {"Vaig comprar el llibre a la llibreria del barri.", U8(u8"Compré el libro en la librería del barrio.")},
      {"Ho vaig comprar a la ferreteria.", U8(u8"Lo compré en la ferretería.")},
      {"Afegeix pa, llet i ous a la llista.", U8(u8"Añade pan, leche y huevos a la lista.")},
      {"Vaig al forn a comprar pa.", U8(u8"Voy a la panadería a comprar pan.")},
      {"Escaliveu els pebrots al forn.", "Asad los pimientos al horno."},
      {"Deixeu-ho a la deixalleria.", "Dejadlo en el punto limpio."},
      {"Ho vaig deixar a la deixalleria.", U8(u8"Lo dejé en el punto limpio.")},
      {"Porteu-ho a la deixalleria.", "Llevadlo al punto limpio."},
      {"Compra-ho a la carnisseria.", U8(u8"Cómpralo en la carnicería.")},
      {"Ho he vist a la tele.", "Lo he visto en la tele."},
      {"Ho he llegit a internet.", U8(u8"Lo he leído en internet.")},
      {U8(u8"Truca'm al mòbil."), U8(u8"Llámame al móvil.")},
      {U8(u8"El sopar és a taula."), U8(u8"La cena está en la mesa.")},
      {"El sopar ja era a taula.", "La cena ya estaba en la mesa."},
      {"Som a taula.", "Estamos a la mesa."},
      {"Anem a taula!", U8(u8"¡Vamos a la mesa!")},
  });
}

// Set phrases of everyday speech that the open dictionaries read word by
// word, and the kitchen: the paella on the fire is the frying pan, and what
// has gone soft is a state, estar.
TEST(CatalanSensesTest, EverydaySetPhrasesAndTheKitchen) {
  ExpectCatalanTranslations({
      {U8(u8"És clar que sí."), U8(u8"Claro que sí.")},
      {U8(u8"És clar, home!"), U8(u8"¡Claro, hombre!")},
      {U8(u8"És clar que no ho sap."), U8(u8"Está claro que no lo sabe.")},
      // after its subject it says the subject is plain
      {U8(u8"El senyal és clar."), U8(u8"La señal es clara.")},
      {U8(u8"El missatge no és clar."), U8(u8"El mensaje no es claro.")},
      // with no noun for its subject it says that something is settled
      {U8(u8"Això no és clar."), U8(u8"Esto no está claro.")},
      {U8(u8"Això no és clar"), U8(u8"Esto no está claro")},
      {U8(u8"No és clar que vingui."), U8(u8"No está claro que venga.")},
      {U8(u8"Tot és ben clar."), U8(u8"Todo está bien claro.")},
      {U8(u8"No és gaire clar què ha passat."), U8(u8"No está muy claro qué ha pasado.")},
      {U8(u8"El color és clar."), U8(u8"El color es claro.")},
      {U8(u8"Vindré a mitjan setmana."), U8(u8"Vendré a mediados de semana.")},
      // the century takes its article in Spanish
      {"Es va construir a mitjan segle passat.", U8(u8"Se construyó a mediados del siglo pasado.")},
      {"Va viure fins a mitjan segle XX.", U8(u8"Vivió hasta mediados del siglo XX.")},
      // arran de: what a thing follows from, or the place it is close to
      {"Arran de la crisi, la botiga va tancar.", U8(u8"A raíz de la crisis, la tienda cerró.")},
      {"Arran dels fets, el director va dimitir.", U8(u8"A raíz de los hechos, el director dimitió.")},
      {"El davanter va xutar arran del pal.", U8(u8"El delantero chutó junto al palo.")},
      // veure's amb cor: the heart to do a thing, not the choir
      {"Si t'hi veus amb cor, ho farem junts.", U8(u8"Si te ves con ánimos, lo haremos juntos.")},
      {"De sobte es va apagar el llum.", U8(u8"De repente se apagó la luz.")},
      {U8(u8"Em cal un cop de mà."), "Me hace falta una mano."},
      {U8(u8"Què hi farem!"), U8(u8"¡Qué le vamos a hacer!")},
      {"Poseu una paella al foc.", U8(u8"Poned una sartén al fuego.")},
      {U8(u8"Venen pa acabat de fer cada matí."), U8(u8"Venden pan recién hecho cada mañana.")},
      {"Una truita acabada de fer.", U8(u8"Una tortilla recién hecha.")},
      {"He acabat de fer els deures.", "He acabado de hacer los deberes."},  // the verb after haver
      {"No podia menjar res de calent.", U8(u8"No podía comer nada caliente.")},
      {"No vull res de tu.", "No quiero nada de ti."},  // before a pronoun
      {"Els nens van sortir a fer ninots de neu.", U8(u8"Los niños salieron a hacer muñecos de nieve.")},
      {U8(u8"Al llarg del matí s'aniran dissipant."), U8(u8"A lo largo de la mañana se irán disipando.")},
      {"Hem menjat una paella amb marisc.", "Hemos comido una paella con marisco."},
      {"Quan les patates siguin toves, traieu-les.", U8(u8"Cuando las patatas estén blandas, sacadlas.")},
      {U8(u8"Quan la crema sigui freda, poseu-la a la nevera."),
       U8(u8"Cuando la crema esté fría, ponedla en la nevera.")},
      {U8(u8"Deixeu refredar la llet fins que sigui tèbia."), U8(u8"Dejad enfriar la leche hasta que esté tibia.")},
      {U8(u8"La fruita encara no és madura."), U8(u8"La fruta todavía no está madura.")},
      // so is a being alive
      {U8(u8"El gos encara és viu."), U8(u8"El perro todavía está vivo.")},
      {U8(u8"Les plantes són vives."), U8(u8"Las plantas están vivas.")},
      // ... and a thing hung or hidden, one kneeling
      {U8(u8"El quadre és penjat a la paret."), U8(u8"El cuadro está colgado en la pared.")},
      {U8(u8"La clau és amagada sota l'estora."), U8(u8"La llave está escondida bajo la estera.")},
      {"Era agenollada davant l'altar.", "Estaba arrodillada ante el altar."},
      // ... and a dwelling with its furniture
      {U8(u8"El pis és moblat."), U8(u8"El piso está amueblado.")},
      {U8(u8"La casa és moblada i té calefacció."), U8(u8"La casa está amueblada y tiene calefacción.")},
      // som-hi urges us on; per molts anys wishes a happy birthday
      {"Vinga, som-hi!", U8(u8"Venga, ¡vamos!")},
      {U8(u8"Som-hi, que és tard."), "Vamos, que es tarde."},
      {"Hem de ser-hi a les cinc.", "Tenemos que estar a las cinco."},
      {"Per molts anys!", U8(u8"¡Felicidades!")},
  });
}

// omplir a paper is filling it in, rellenar; anything else omplir fills,
// llenar.  per haver and a participle gives the cause, por; per before
// another infinitive stays the purpose, para.
TEST(CatalanSensesTest, FillingInAPaperAndTheCauseOfWhatWasDone) {
  ExpectCatalanTranslations({
      {"Heu d'omplir el formulari i portar-lo a l'oficina.",
       U8(u8"Debéis rellenar el formulario y llevarlo a la oficina.")},
      {U8(u8"Ompliu la sol·licitud."), "Rellenad la solicitud."},
      {U8(u8"Quan ompliu l'imprès, signeu-lo."), U8(u8"Cuando rellenéis el impreso, firmadlo.")},
      {"He omplert el formulari.", "He rellenado el formulario."},
      {"Podeu delegar el vot omplint el full de la carpeta.",
       U8(u8"Podéis delegar el voto rellenando la hoja de la carpeta.")},
      {"Omple el got d'aigua.", "Llena el vaso de agua."},
      {"El van multar per haver aparcat malament.", "Lo multaron por haber aparcado mal."},
      {U8(u8"Per haver-hi tanta gent, va anar bé."), "Por haber tanta gente, fue bien."},
      {"Per haver-ho fet tard, no va servir.", U8(u8"Por haberlo hecho tarde, no sirvió.")},
      {"Es va enfadar per haver-se equivocat.", U8(u8"Se enfadó por haberse equivocado.")},
      {"Ho ha fet per no haver d'esperar.", "Lo ha hecho para no tener que esperar."},
      {"Ho fa per ajudar.", "Lo hace para ayudar."},
  });
}

// plegar with nothing folded is leaving work, salir; with an object it
// folds.
TEST(CatalanSensesTest, PlegarWithNothingFoldedIsLeavingWork) {
  ExpectCatalanTranslations({
      {"Avui plega a les tres.", "Hoy sale a las tres."},
      {"Quan pleguis, truca'm.", U8(u8"Cuando salgas, llámame.")},
      {U8(u8"Demà plegaré aviat."), U8(u8"Mañana saldré pronto.")},
      {"Va plegar tard.", U8(u8"Salió tarde.")},
      {"Plega la roba.", "Dobla la ropa."},
      {"La plego i la guardo.", "La pliego y la guardo."},
  });
}

// plegar folds cloth and paper with doblar; with nothing of them named the
// dictionary's plegar stays.
TEST(CatalanSensesTest, PlegarFoldsClothAndPaperWithDoblar) {
  ExpectCatalanTranslations({
      {"Plega el mapa.", "Dobla el mapa."},
      {U8(u8"Plegaré els llençols."), U8(u8"Doblaré las sábanas.")},
      {"Va plegar la seva camisa.", U8(u8"Dobló su camisa.")},
      {"La plego i la guardo.", "La pliego y la guardo."},
  });
}

// estendre the washing, or before al sol, is tender; anything else is
// extender.
TEST(CatalanSensesTest, EstendreTheWashingIsTender) {
  ExpectCatalanTranslations({
      {U8(u8"Estén la roba."), "Tiende la ropa."},
      {U8(u8"Estén-la al sol."), U8(u8"Tiéndela al sol.")},
      {U8(u8"Es va estendre al sol."), U8(u8"Se tendió al sol.")},
      {U8(u8"Va estendre els llençols."), U8(u8"Tendió las sábanas.")},
      {U8(u8"La vaga es va estendre a altres sectors."), U8(u8"La huelga se extendió a otros sectores.")},
  });
}

// remenar the tail an animal wags is mover, the drawers one rummages
// through revolver; anything else is stirred, remover.
TEST(CatalanSensesTest, RemenarTheTailIsMover) {
  ExpectCatalanTranslations({
      {"El gos remenava la cua.", U8(u8"El perro movía la cola.")},
      {"Ens va rebre remenant la cua.", U8(u8"Nos recibió moviendo la cola.")},
      {"El gos remena la seva cua.", "El perro mueve su cola."},
      {"Remenava els calaixos.", U8(u8"Revolvía los cajones.")},
      {"Remena els papers.", "Revuelve los papeles."},
      {"Remena la sopa.", "Remueve la sopa."},
  });
}

// abocar a liquid of the kitchen pours it out, echar; anything else is
// tipped over or dumped, volcar.
TEST(CatalanSensesTest, AbocarALiquidIsEchar) {
  ExpectCatalanTranslations({
      {"Aboqueu el brou.", "Echad el caldo."},
      {U8(u8"Va abocar l'oli calent."), U8(u8"Echó el aceite caliente.")},
      {"Aboca la caixa.", "Vuelca la caja."},
      {"El programa aboca les dades.", "El programa vuelca los datos."},
  });
}

// lligat a a field of activity or a time is bound up with it, ligado; what
// is tied up to a thing is atado.
TEST(CatalanSensesTest, LligatAFieldIsLigado) {
  ExpectCatalanTranslations({
      {"Una feina lligada al turisme.", "Un trabajo ligado al turismo."},
      {U8(u8"Activitats lligades a la indústria."), "Actividades ligadas a la industria."},
      {"Un costum lligat al passat.", "Una costumbre ligada al pasado."},
      {"La barca lligada al moll.", "La barca atada al muelle."},
      {"El gos estava lligat a l'arbre.", U8(u8"El perro estaba atado al árbol.")},
  });
}

// avançar with a weak pronoun, one who gets ahead, overtakes or brings a
// thing forward, is adelantar; with none it is avanzar.
TEST(CatalanSensesTest, AvancarWithAWeakPronounIsAdelantar) {
  ExpectCatalanTranslations({
      {U8(u8"Els visitants es van avançar al minut vint."), "Los visitantes se adelantaron en el minuto veinte."},
      {U8(u8"S'han avançat al minut deu."), "Se han adelantado en el minuto diez."},
      {U8(u8"Ens va avançar un cotxe."), U8(u8"Nos adelantó un coche.")},
      {U8(u8"Cal avançar-se als problemes."), "Hay que adelantarse a los problemas."},
      {"Les obres avancen.", "Las obras avanzan."},
      {U8(u8"Vam avançar cap al cim."), "Avanzamos hacia la cumbre."},
  });
}

// tirar a terra a building, a wall or a tree, on either side of it, is
// derribar; other things are thrown to the ground.
TEST(CatalanSensesTest, TirarATerraABuildingIsDerribar) {
  ExpectCatalanTranslations({
      {"Van tirar a terra l'edifici.", "Derribaron el edificio."},
      {"Han tirat a terra el mur.", "Han derribado el muro."},
      {"Van tirar l'edifici a terra.", "Derribaron el edificio."},
      {"El vent va tirar a terra dos arbres.", U8(u8"El viento derribó dos árboles.")},
      {"No tiris papers a terra.", "No eches papeles al suelo."},
      {"Es va tirar a terra.", U8(u8"Se echó al suelo.")},
  });
}

// nou after a noun that numbers its things is the numeral, but a new one
// where an indefinite article or a possessive comes before that noun.
TEST(CatalanSensesTest, NouAfterANumberedNounIsNewAfterUnOrAPossessive) {
  ExpectCatalanTranslations({
      {U8(u8"Tinc un número nou de telèfon."), U8(u8"Tengo un número nuevo de teléfono.")},
      {U8(u8"El meu número nou és aquest."), U8(u8"Mi número nuevo es este.")},
      {U8(u8"Truca al número nou."), U8(u8"Llama al número nueve.")},
      {U8(u8"Obre la pàgina nou."), U8(u8"Abre la página nueve.")},
  });
}

// Set phrases of the home, of everywhere and of the days a thing is not
// done, and the verbs that Spanish says otherwise.
TEST(CatalanSensesTest, HomeBehalfEverywhereAndTheDaysLeftOut) {
  ExpectCatalanTranslations({
      {"Vine a casa meva.", "Ven a mi casa."},
      {U8(u8"Moltes gràcies de part meva."), "Muchas gracias de mi parte."},
      {"Per part nostra, cap problema.", U8(u8"Por nuestra parte, ningún problema.")},
      {"El gos la seguia a tot arreu.", U8(u8"El perro la seguía por todas partes.")},
      {"Obrim cada dia excepte dilluns.", U8(u8"Abrimos cada día excepto los lunes.")},
      {"Treballo excepte diumenge.", "Trabajo excepto el domingo."},
      {U8(u8"Després de dinar vam fer una becaina."), U8(u8"Después de comer echamos una cabezada.")},
      {U8(u8"Pensem a tornar-hi l'any vinent."), U8(u8"Pensamos en volver el año próximo.")},
      {"Va aguaitar per la finestra.", U8(u8"Miró por la ventana.")},
      {U8(u8"Van enderrocar la fàbrica."), U8(u8"Derribaron la fábrica.")},
      {U8(u8"Hi ha molts coloms a la plaça."), "Hay muchas palomas en la plaza."},
      {"La comanda va arribar ahir.", U8(u8"El pedido llegó ayer.")},
      {"Dinem a can Roca.", "Comemos en casa de Roca."},
  });
}

// A plural noun after the article that opens the sentence is no verb,
// whatever Spanish verb form it spells, and the verb after it says where
// one goes (tardes: tardar's; casas: casar's).
TEST(CatalanSensesTest, ANounAfterTheOpeningArticleLeavesTheVerbItsA) {
  ExpectCatalanTranslations({
      {"Les tardes anem a la platja.", "Las tardes vamos a la playa."},
      {"Les tardes vam anar a la platja.", "Las tardes fuimos a la playa."},
      {"Les tardes anem al parc.", "Las tardes vamos al parque."},
      {"Les nits sopem a casa.", "Las noches cenamos en casa."},
      {U8(u8"Ha demanat ajuda a la veïna."), "Ha pedido ayuda a la vecina."},
  });
}

}  // namespace
