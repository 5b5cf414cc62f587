// Catalan program messages translated to Spanish on the imported
// dictionaries: where the preposition "a" says where a thing is kept or
// shown, the words of messages the open dictionary translates badly or not
// at all, and the reading of a form the words around it decide.  Skipped
// when the imported set has not been built.
#include <gtest/gtest.h>

#include "catalan_translations.h"
#include "utf8.h"

namespace {

using testing_host::ExpectCatalanTranslations;
using testing_host::U8;

TEST(CatalanMessagesTest, WhereAThingIsKeptOrShown) {
  ExpectCatalanTranslations({
      // after a verb of being or doing, the file, the folder, the screen
      {U8(u8"No es veurà a la pantalla."), U8(u8"No se verá en la pantalla.")},
      {"No s'ha pogut escriure al fitxer.", "No se ha podido escribir en el fichero."},
      {"Els fitxers que hi ha al directori.", "Los ficheros que hay en el directorio."},
      // after the noun phrase of such a verb, or of a participle after its
      // noun; not after a noun that goes or points somewhere
      {"Hi ha fitxers al directori.", "Hay ficheros en el directorio."},
      {U8(u8"No s'ha trobat cap coincidència a l'arxiu."), U8(u8"No se ha encontrado ninguna coincidencia en el archivo.")},
      {"Els valors establerts per l'usuari al fitxer.", "Los valores establecidos por el usuario en el fichero."},
      {U8(u8"Crea un enllaç al fitxer."), "Crea un enlace al fichero."},
      {"Fa un viatge a la ciutat.", "Hace un viaje a la ciudad."},
      {U8(u8"El pis té una terrassa amb vistes al mar."), "El piso tiene una terraza con vistas al mar."},
      {U8(u8"Una habitació amb vista a la muntanya."), U8(u8"Una habitación con vista a la montaña.")},
      {"Treballem amb vista a millorar el servei.", "Trabajamos con vista a mejorar el servicio."},
      {"Vaig sentir passos a la cuina.", U8(u8"Oí pasos en la cocina.")},  // footsteps heard, where they are
      // a noun that also spells a verb form is that noun (referencia, not
      // referenciar; claves, not clavar; after una, not linear)
      {U8(u8"El fitxer .git no fa referència a un repositori."), "El fichero .git no hace referencia a un repositorio."},
      {"Exporta claus a un servidor.", "Exporta claves a un servidor."},
      {U8(u8"No està associat a cap paquet."), U8(u8"No está asociado a ningún paquete.")},
      {U8(u8"Capçalera corrupta a la secció %s."), U8(u8"Cabecera corrupta en la sección %s.")},
      {U8(u8"Elimineu-los després d'afegir-los al fitxer."), U8(u8"Eliminadlos después de añadirlos al fichero.")},
      // with no verb before it, before a place that keeps data: en
      {"Un error al fitxer.", "Un error en el fichero."},
      {"Error de sintaxi al fitxer de definicions.", "Error de sintaxis en el fichero de definiciones."},
      {U8(u8"L'accés al fitxer."), "El acceso al fichero."},
      // a message of its own on a line that opens with a capital: the line
      // before tells nothing; the participle after its article is a noun
      {U8(u8"Taula (a 0x%08x)\nError de sintaxi al fitxer."), U8(u8"Tabla (a 0x%08x)\nError de sintaxis en el fichero.")},
      {"Afegeix el contingut al fitxer.", U8(u8"Añade el contenido al fichero.")},
      {U8(u8"Text a la barra de progrés"), "Texto en la barra de progreso"},
      {U8(u8"S'ha produït un error a la base de dades."), "Se ha producido un error en la base de datos."},
      // opening a clause: en, but for the person or thing the dative li
      // stands for
      {U8(u8"Al fitxer hi ha dues línies."), U8(u8"En el fichero hay dos líneas.")},
      {U8(u8"Al fitxer de control li manca una línia."), U8(u8"Al fichero de control le falta una línea.")},
      // a phrase set before its sentence, closed by a comma: en, but for
      // the set phrases of time and place
      {U8(u8"A la directiva número 3, falta una coma."), U8(u8"En la directiva número 3, falta una coma.")},
      {"Al principi de la cinta, se surt.", "Al principio de la cinta, se sale."},
      // after a verb of being there: en
      {U8(u8"El destí existeix a l'índex."), U8(u8"El destino existe en el índice.")},
      {U8(u8"Pot aparèixer a la segona cadena."), "Puede aparecer en la segunda cadena."},
      // where a thing is on a page or a screen
      {U8(u8"A la part de baix de la pàgina apareixerà una línia."),
       U8(u8"En la parte de abajo de la página aparecerá una línea.")},
      // the bars, lines, labels, lists and boxes of a program's window
      {"La cadena mostrada a l'etiqueta.", "La cadena mostrada en la etiqueta."},
      {U8(u8"No s'ha indicat cap fitxer a la línia d'ordres."), U8(u8"No se ha indicado ningún fichero en la línea de órdenes.")},
      {U8(u8"Mostra el dia de la setmana al rellotge."), U8(u8"Muestra el día de la semana en el reloj.")},
      {"S'imprimeix a la consola.", "Se imprime en la consola."},
      // the standard output and input, an address, a string, a header, a
      // definition, a repository
      {U8(u8"Escriu els arguments a la sortida estàndard."), U8(u8"Escribe los argumentos en la salida estándar.")},
      {U8(u8"Llegeix una línia a l'entrada estàndard."), U8(u8"Lee una línea en la entrada estándar.")},
      {U8(u8"Hi ha un error a l'adreça «%s»."), U8(u8"Hay un error en la dirección «%s».")},
      {U8(u8"Error de sintaxi a la definició %s."), U8(u8"Error de sintaxis en la definición %s.")},
      // an offset and a byte of a file, but a noun repeated on both sides
      {U8(u8"%s: error en escriure al desplaçament %s"), "%s: error al escribir en el desplazamiento %s"},
      {U8(u8"S'ha produït un error de lectura a l'octet %s."), "Se ha producido un error de lectura en el byte %s."},
      {"Compara dos fitxers octet a octet.", "Compara dos ficheros byte a byte."},
      // after a word whose complement with a is what it points at: a stays
      {U8(u8"El valor corresponent a la sortida."), U8(u8"El valor correspondiente a la salida.")},
      // an infinitive after a noun spelt as a participle: no verb that takes en
      {"no hi ha cap entrada a processar", "no hay ninguna entrada a procesar"},
      // after a verb of putting, joining, belonging or referring, "a" stays
      {"El fitxer pertany al paquet.", "El fichero pertenece al paquete."},
      {"Afegeix el text al fitxer.", U8(u8"Añade el texto al fichero.")},
      {"Canvia al directori.", "Cambia al directorio."},
      {"Es refereix a un fitxer.", "Se refiere a un fichero."},
      {"Moveu el cursor a la pantalla.", "Moved el cursor a la pantalla."},
      // and after one of getting used to or joining a place
      {U8(u8"Els nens s'han acostumat al col·legi."), U8(u8"Los niños se han acostumbrado al colegio.")},
      {U8(u8"Ens vam adaptar a l'escola."), "Nos adaptamos a la escuela."},
      {U8(u8"Es va incorporar a l'empresa."), U8(u8"Se incorporó a la empresa.")},
      {"Treballa a l'empresa.", "Trabaja en la empresa."},
  });
}

TEST(CatalanMessagesTest, WhereAThingIsSaysEstar) {
  ExpectCatalanTranslations({
      // ser after hi, or before a place, says where a thing is
      {U8(u8"Assegureu-vos que el fitxer encara hi és."), U8(u8"Aseguraos de que el fichero todavía está.")},
      {U8(u8"Comproveu que el fitxer hi sigui."), U8(u8"Comprobad que el fichero esté.")},
      {U8(u8"Hi són tots."), U8(u8"Están todos.")},
      // and estat after hi and a form of haver
      {U8(u8"Jo hi he estat moltes vegades."), U8(u8"Yo he estado muchas veces.")},
      {U8(u8"Hi havíem estat un cop."), U8(u8"Habíamos estado una vez.")},
      {U8(u8"Ha estat un error."), U8(u8"Ha sido un error.")},
      {U8(u8"La h és a l'esquerra."), U8(u8"La h está a la izquierda.")},
      {U8(u8"L'error és a la línia 5."), U8(u8"El error está en la línea 5.")},
      {U8(u8"Les comissions que no siguin en la primera branca."),
       U8(u8"Los commits que no estén en la primera rama.")},
      // hi ha, and ser before a word that is no place
      {U8(u8"Hi ha un error."), U8(u8"Hay un error.")},
      {U8(u8"És a dir, no."), U8(u8"Es decir, no.")},
      {U8(u8"És una branca."), U8(u8"Es una rama.")},
  });
}

TEST(CatalanMessagesTest, TheDeThatSpanishWritesOnce) {
  ExpectCatalanTranslations({
      // dins de: dentro de, with one de
      {U8(u8"L'admindir ha d'estar dins d'instdir."), U8(u8"El admindir debe estar dentro de instdir.")},
      {U8(u8"Noms llargs dins de la carpeta."), U8(u8"Nombres largos dentro de la carpeta.")},
      // de before an infinitive: a after probar, none after decidir, the
      // elided d' too
      {"Proveu de sortir.", "Probad a salir."},
      {"Proveu d'establir la variable.", "Probad a establecer la variable."},
      {"Va decidir d'anar.", U8(u8"Decidió ir.")},
      // so with the infinitive's pronouns joined to it
      {"He provat de convertir-los.", "He probado a convertirlos."},
      {"Proveu de fer-ho.", "Probad a hacerlo."},
      {"He pensat de venir a veure-us.", "He pensado venir a veros."},  // pensar of what one means to do
      {"Proveu de nou.", "Probad de nuevo."},
      {"L'intent d'eliminar una nota.", "El intento de eliminar una nota."},  // the noun
      // hi ha de and an infinitive: debe, not hay de; hay de before anything else
      {"Si hi ha d'haver un indicador.", "Si debe haber un indicador."},
      {"Hi ha de ser.", "Debe ser."},
      {"Hi ha de tot.", "Hay de todo."},
      // a plural verb that carries the existential haver: singular
      {"Hi poden haver problemes.", "Puede haber problemas."},
      {"Hi podrien haver errors.", U8(u8"Podría haber errores.")},
      {"Hi deuen haver fitxers.", "Debe haber ficheros."},
      {"Hi pot haver problemes.", "Puede haber problemas."},
  });
}

TEST(CatalanMessagesTest, CapIsAlgunWhereItAsksForAny) {
  ExpectCatalanTranslations({
      // after si or in a question, with no negative word before it
      {"Interromp si hi ha cap error.", U8(u8"Interrumpe si hay algún error.")},
      {"(si n'hi ha cap)", "(si hay alguno)"},
      {U8(u8"Hi ha cap altre procés?"), U8(u8"¿Hay algún otro proceso?")},
      {"Si cap de les opcions falla.", "Si alguna de las opciones falla."},
      // a negative word, or a question on another line
      {"Si no hi ha cap error.", U8(u8"Si no hay ningún error.")},
      {"No hi ha cap fitxer?", U8(u8"¿No hay ningún fichero?")},
      {U8(u8"cap fitxer\nHi és?"), U8(u8"ningún fichero\n¿Está?")},
  });
}

// A possessive after its article is su before its noun, whatever the noun
// or an adjective before it is read first as (entorn, also an adverb), and
// el suyo alone; a word read first as a determiner after a determiner is
// the noun (el cap: not ninguno); mes is the month; en línia takes its
// accent.
TEST(CatalanMessagesTest, TheWordsADeterminerOpens) {
  ExpectCatalanTranslations({
      {U8(u8"El seu entorn és segur."), "Su entorno es seguro."},
      {"el seu nou fitxer", "su nuevo fichero"},
      {U8(u8"la seva primera versió"), U8(u8"su primera versión")},
      {"el meu bon amic", "mi buen amigo"},
      {"Els seus fitxers.", "Sus ficheros."},
      {U8(u8"Aquest llibre és el seu."), "Este libro es el suyo."},
      {U8(u8"és la seva."), "es la suya."},
      {U8(u8"el seu també"), U8(u8"el suyo también")},
      {U8(u8"El cap de la llista és ell."), U8(u8"El jefe de la lista es él.")},
      {"un cap de projecte", "un jefe de proyecto"},
      {"al cap de dos dies", U8(u8"al cabo de dos días")},
      {"No hi ha cap fitxer.", U8(u8"No hay ningún fichero.")},
      {"El mes seleccionat", "El mes seleccionado"},
      {"cada mes", "cada mes"},
      {U8(u8"el dimoni encara no està en línia"), U8(u8"el demonio todavía no está en línea")},
  });
}

// A noun-or-verb word opening a label before an adjective of the noun's
// gender and number is the noun, also where its verb reading would give a
// command (Correu electrònic); before an adjective and its noun, after
// "no" or after an article it reads as before; resta aritmètica is the
// subtraction, la resta the rest.  dur is the adjective after its noun or
// a copula and the verb elsewhere, after a modal verb whatever else the
// modal spells (debe, also a noun); instant the noun; the regle
// of a window is the regla; moll is blando after a copula, also with an
// adverb of degree between, and the quay elsewhere.  The SO is the
// operating system; acabament and brillantor are the words Spanish
// messages write.
TEST(CatalanMessagesTest, WordsTheirNeighboursRead) {
  ExpectCatalanTranslations({
      {U8(u8"Resta aritmètica de dos nombres."), U8(u8"Resta aritmética de dos números.")},
      {U8(u8"les restes aritmètiques"), U8(u8"las restas aritméticas")},
      {U8(u8"Correu electrònic"), U8(u8"Correo electrónico")},
      {U8(u8"Correu electrònic:"), U8(u8"Correo electrónico:")},
      {U8(u8"Envia un correu electrònic"), U8(u8"Envía un correo electrónico")},
      {U8(u8"Feu una còpia"), "Haced una copia"},
      // primer before a determiner is the adverb of order, no adjective of
      // the noun
      {U8(u8"Si actualitzeu el programa, feu primer una còpia."),
       U8(u8"Si actualizáis el programa, haced primero una copia.")},
      {"Llista buida", U8(u8"Lista vacía")},
      {"Alemany (titlla morta)", U8(u8"Alemán (tilde muerta)")},
      {"Crea nova carpeta", "Crea nueva carpeta"},
      {"no resta cap fitxer", U8(u8"no queda ningún fichero")},
      {"La resta del fitxer.", "El resto del fichero."},
      {U8(u8"s'ha produït un error en crear l'enllaç dur"), "se ha producido un error al crear el enlace duro"},
      {U8(u8"és molt dur"), "es muy duro"},
      {"vull dur el cotxe", "quiero llevar el coche"},
      {"Ha de dur el llibre.", "Debe llevar el libro."},
      {"Sol dur roba.", "Suele llevar ropa."},
      {"No pot ser dur.", "No puede ser duro."},
      {"per dur a terme la tasca", "para llevar a cabo la tarea"},
      // per before a noun that also spells a verb form is por, no purpose
      {"Bits per mostra", "Bits por muestra"},
      {"per manca de permisos", "por falta de permisos"},
      {"dues regles per al mateix instant", "dos reglas para el mismo instante"},
      {U8(u8"Mida màxima del regle"), U8(u8"Tamaño máximo de la regla")},
      {U8(u8"El pa és molt moll."), "El pan es muy blando."},
      {U8(u8"El pa és moll."), "El pan es blando."},
      {"el moll del port", "el muelle del puerto"},
      {"Error del SO", "Error del SO"},
      {"el so del timbre", "el sonido del timbre"},
      {"acabament prematur del fitxer", U8(u8"finalización prematura del fichero")},
      {"Canvia la brillantor del blau", "Cambia el brillo del azul"},
      {U8(u8"la raó de la fallida"), U8(u8"la razón del fallo")},
      {"lectura fallida", "lectura fallida"},
      {U8(u8"Ajudant per a emmagatzemar les contrasenyes"), U8(u8"Ayudante para almacenar las contraseñas")},
      {U8(u8"depenent de l'opció"), U8(u8"dependiendo de la opción")},
      {"la biblioteca de recolzament", "la biblioteca de soporte"},
      {U8(u8"no s'especifica cap ordre exec"), "no se especifica ninguna orden exec"},
      {U8(u8"El mode d'adreçament no és permès"), U8(u8"El modo de direccionamiento no está permitido")},
      {"Empremta de la clau", "Huella de la clave"},
      {U8(u8"registra els pedaços, en comptes d'avortar"), "registra los parches, en vez de abortar"},
      {"en comptes de globalment", "en vez de globalmente"},
      {U8(u8"els comptes d'usuari"), "las cuentas de usuario"},
  });
}

// The name of a variable written against "$(" or "${" stays as written,
// whatever Catalan word it spells; the words around it are translated.
TEST(CatalanMessagesTest, ExpandedVariablesStayAsWritten) {
  ExpectCatalanTranslations({
      {U8(u8"Es requereix autenticació per tornar a carregar «$(unit)»."),
       U8(u8"Se requiere autenticación para volver a cargar «$(unit)».")},
      {"${nom} i $(nom)", "${nom} y $(nom)"},
      {"el nom (unit)", "el nombre (unido)"},
  });
}

// alt. of a keyboard's layout is the abbreviation of an alternative,
// alternativo in Spanish, where its point ends no sentence (a closing
// bracket, a comma or a word in small letters after it); the adjective
// closing a sentence is alto, and Alt with a capital the key.
TEST(CatalanMessagesTest, AbbreviationsThatSpellAWord) {
  ExpectCatalanTranslations({
      {"Alt s'assigna a la Win dreta", "Alt se asigna a la Win derecha"},
      {"Alt esquerra+Maj esquerra", U8(u8"Alt izquierda+Mayús izquierda")},
      {"Belga (alt.)", "Belga (alternativo)"},
      {"Armeni (oriental alt.)", "Armenio (oriental alternativo)"},
      {U8(u8"Francès (alt., sense tecles mortes)"), U8(u8"Francés (alternativo, sin teclas muertas)")},
      {U8(u8"Anglès (Dvorak, alt. intl.)"), U8(u8"Inglés (Dvorak, alternativo intl.)")},
      {"el contrast alt.", "el contraste alto."},
      {U8(u8"És alt. Molt alt."), "Es alto. Muy alto."},
  });
}

// unix in small letters is the operating system, not the Valencian form of
// unir; CERT and FALS in capitals are the values of a setting, TRUE and
// FALSE as Spanish messages write them, cert and fals in small letters the
// adjectives.
TEST(CatalanMessagesTest, NamesOfProgramsAndValuesStayAsTheyAreWritten) {
  ExpectCatalanTranslations({
      {U8(u8"els sòcols d'unix"), "los sockets de unix"},
      {"unix mount: %s", "unix mount: %s"},
      {"el transport unix requereix", "el transporte unix requiere"},
      {U8(u8"CERT si la finestra és visible."), "TRUE si la ventana es visible."},
      {U8(u8"Si és FALS, no es mostra."), "Si es FALSE, no se muestra."},
      {U8(u8"és cert que"), "es cierto que"},
      {U8(u8"El fitxer és fals."), "El fichero es falso."},
      // the command git runs, opening its line or a quotation
      {"git notes [llista [<objecte>]]", "git notes [lista [<objeto>]]"},
      {U8(u8"Proveu «git checkout %s && git submodule update»"), U8(u8"Probad «git checkout %s && git submodule update»")},
      {"el repositori git per a les notes", "el repositorio git para las notas"},
  });
}

TEST(CatalanMessagesTest, WordsOfMessages) {
  ExpectCatalanTranslations({
      // dolent, bad, not the gerund of doldre; enmig, en medio
      {U8(u8"L'estat és dolent"), "El estado es malo"},
      {"nom dolent de fitxer", "nombre malo de fichero"},
      {"una clau dolenta", "una clave mala"},
      {U8(u8"Esteu enmig d'una fusió."), U8(u8"Estáis en medio de una fusión.")},
      {U8(u8"enmig del camí"), "en medio de la ruta"},
      // screenshots, capturas de pantalla, not pantallazos
      {"Les captures de pantalla", "Las capturas de pantalla"},
      // the cache, caché alone as Spanish messages write it
      {U8(u8"Valida la memòria cau d'icones."), U8(u8"Valida el caché de iconos.")},
      {U8(u8"el fitxer de memòria cau"), U8(u8"el fichero de caché")},
      // emparellar and aparellar, which the open dictionary leaves
      // untranslated
      {U8(u8"«(» o \\( no emparellat"), U8(u8"«(» o \\( no emparejado")},
      {"Una cometa no aparellada.", "Una comilla no emparejada."},  // the quotation mark
      // the path of a file, what a program supports, the download: the
      // Spanish noun's gender takes the article over
      {U8(u8"El camí complet."), "La ruta completa."},
      {U8(u8"No hi ha suport per a IPv6."), "No hay soporte para IPv6."},
      {"Ha fallat la baixada.", "Ha fallado la descarga."},
      {"Baixeu el volum.", "Bajad el volumen."},  // the verb: to go down
      // the size, a noun whose Spanish word is also an adjective; the
      // determiners before it agree, one after another too
      {U8(u8"S'ha excedit la mida màxima de fitxer"), U8(u8"Se ha excedido el tamaño máximo de fichero")},
      {U8(u8"Ha de tenir la mateixa mida que els altres"), U8(u8"Debe tener el mismo tamaño que los otros")},
      // a noun read before the plural of another of its form: the
      // background, not the plural of fon; the modes, not the fashions
      {"Color de fons", "Color de fondo"},
      {"Els modes d'espai en blanc", "Los modos de espacio en blanco"},
      // format: the noun, but the participle after an auxiliary, a copula
      // or an adverb, and before its agent
      {"Format de la data", "Formato de la fecha"},
      {U8(u8"Està format per tres parts"), U8(u8"Está formado por tres partes")},
      {"Directori mal format", "Directorio mal formado"},
      // before per and its agent the passive's participle; after its
      // determiner, or before per and a noun alone, the noun
      {U8(u8"El jurat, format per tres fotògrafs, valorarà."), U8(u8"El jurado, formado por tres fotógrafos, valorará.")},
      {"Un grup format per cinc persones.", "Un grupo formado por cinco personas."},
      {"Canvia el format per un altre.", "Cambia el formato por otro."},
      {"El format per defecte.", "El formato por defecto."},
      // the words a phrase gives: encima takes de before an article, per
      // sobre is por encima; a key's name; care
      {U8(u8"Poseu el cursor a sobre el caràcter"), U8(u8"Poned el cursor encima del carácter")},
      // after a verb that carries hi a sobre is the adverb, and the article
      // opens the verb's object; not after haver-hi
      {"Poseu-hi a sobre les peres.", "Poned encima las peras."},
      {"Poseu-hi a sobre el formatge.", "Poned encima el queso."},
      {"Posa-hi a sobre la tapa.", "Pon encima la tapa."},
      {"POSEU-HI A SOBRE LES PERES.", "PONED ENCIMA LAS PERAS."},
      {"Ha d'haver-hi a sobre la taula.", "Debe haber encima de la mesa."},
      {"Una barra per sobre dels seus botons", "Una barra por encima de sus botones"},
      {U8(u8"Combinació Alt Gr, la tecla Alt"), U8(u8"Combinación Alt Gr, la tecla Alt")},
      {"Alt dreta mai selecciona el nivell", "Alt derecha nunca selecciona el nivel"},
      {"Les tecles Alt i Win", "Las teclas Alt y Win"},
      // a table of data and the search, not the furniture; the verb cercar
      // stays buscar
      {U8(u8"Títol de la taula"), U8(u8"Título de la tabla")},
      {U8(u8"No s'ha pogut fer una cerca."), U8(u8"No se ha podido hacer una búsqueda.")},
      {"Cerca en la llista de paquets", "Busca en la lista de paquetes"},
      // the cache, the repository, left-handed, raw data
      {"El cau temporal.", U8(u8"El caché temporal.")},
      {U8(u8"No conté un dipòsit git."), "No contiene un repositorio git."},
      {"Per a ratolins esquerrans.", "Para ratones zurdos."},
      {"Imatge en cru.", "Imagen en bruto."},
      // posats: the participle after its noun, the noun after a determiner
      {"Els blocs posats a zero.", "Los bloques puestos a cero."},
      {"Els seus posats.", "Sus ademanes."},
      {U8(u8"Tingueu cura amb això"), "Tened cuidado con esto"},
      // ganes is a wish, gana hunger; tens the verb but after a copula
      {"Tens ganes de sortir?", U8(u8"¿Tienes ganas de salir?")},
      {"Tinc gana.", "Tengo hambre."},
      {U8(u8"Està tens."), U8(u8"Está tenso.")},
      // vius the verb where nothing tells, the adjective after its noun or
      // a copula
      {"La ciutat on vius.", "La ciudad donde vives."},
      {"Vius a Girona?", U8(u8"¿Vives en Girona?")},
      {"Colors vius.", "Colores vivos."},
      {U8(u8"Estan vius."), U8(u8"Están vivos.")},
      // the verb of an indirect question after sé, which is also the
      // imperative of ser
      {U8(u8"Sé on vius."), U8(u8"Sé dónde vives.")},
      {U8(u8"No sé on tens el cotxe."), U8(u8"No sé dónde tienes el coche.")},
      // a noun of one form in both numbers takes the number of its article;
      // an adjective's does not follow the word after it
      {"Els temps de resposta.", "Los tiempos de respuesta."},
      {"El temps de resposta.", "El tiempo de respuesta."},
      {"Uns llapis.", U8(u8"Unos lápices.")},
      {U8(u8"L'eixida estàndard d'errors"), U8(u8"La salida estándar de errores")},
      // fi between an article and "de": the noun, the end; else the adjective
      {"La fi del fitxer.", "El fin del fichero."},
      {U8(u8"S'ha trobat un fi de línia inesperat."), U8(u8"Se ha encontrado un fin de línea inesperado.")},
      {"Un gust fi.", "Un gusto fino."},
      // before "de", also opening its clause or after a verb; after a noun
      // the adjective
      {U8(u8"Fi de línia inesperat."), U8(u8"Fin de línea inesperado.")},
      {"Volen dir fi del fitxer.", "Quieren decir fin del fichero."},
      {"Un fil fi de seda.", "Un hilo fino de seda."},
      // an adjective in -ent that is also a gerund: the adjective where
      // nothing tells
      {"Premeu % per cercar el ), ], o } corresponent.", "Pulsad % para buscar el ), ], o } correspondiente."},
      {"-I equivalent a --binary-files=text", "-I equivalente a --binary-files=text"},
      {"La parella corresponent.", "La pareja correspondiente."},
      {"Bulliu la pasta en abundant aigua.", "Hervid la pasta en abundante agua."},
      {U8(u8"Hi ha abundant informació."), U8(u8"Hay abundante información.")},
      // estesa: the participle after its noun, the noun after a determiner
      {U8(u8"Capçalera estesa mal formada"), "Cabecera extendida mal formada"},
      {"Una estesa de roba.", "Un tendido de ropa."},
      // tallada, tallades: the participle after its noun, the slice after a
      // determiner
      {U8(u8"Les patates tallades a làmines."), U8(u8"Las patatas cortadas en láminas.")},
      {"La carn tallada.", "La carne cortada."},
      {U8(u8"Una tallada de meló."), U8(u8"Una tajada de melón.")},
      {U8(u8"La càrrega va quedar escampada per la calçada."), U8(u8"La carga quedó esparcida por la calzada.")},
      // banyada, banyades: the participle after its noun, the goring after
      // a determiner
      {"Del carrer pujava l'olor de la terra banyada.", U8(u8"De la calle subía el olor de la tierra mojada.")},
      {"Les robes banyades.", U8(u8"Las ropas mojadas.")},
      // presa, preses: the participle after its noun, taken
      {U8(u8"La decisió presa pel jutge ha sorprès tothom."),
       U8(u8"La decisión tomada por el juez ha sorprendido a todo el mundo.")},
      {"Les mesures preses no han servit.", "Las medidas tomadas no han servido."},
      // rebuda: the participle before what was received, the noun, a
      // welcome, after a determiner
      {U8(u8"Un cop rebuda la sol·licitud, us escriurem."), U8(u8"Una vez recibida la solicitud, os escribiremos.")},
      {"Rebuda la carta, la va llegir.", U8(u8"Recibida la carta, la leyó.")},
      {"La rebuda va ser freda.", U8(u8"El recibimiento fue frío.")},
      {"Les cartes rebudes ahir.", "Las cartas recibidas ayer."},
      // a command spelt as an article keeps its spelling before a noun of
      // the other gender
      {"Teclejant:   :!del PROVA", "Tecleando:   :!del PRUEBA"},
  });
}

// An adjective past a complement whose noun it does not agree with in
// Catalan agrees with the head, in the head's Spanish gender, also a head
// of both genders in Catalan (fi).  Words whose Spanish gender or sense
// differs: el web, del voltant, una volta, el rerefons, agafar, el
// lliscador; what is left to do after "a" takes por.
TEST(CatalanMessagesTest, GenderAndSenseOfTheSpanishWord) {
  ExpectCatalanTranslations({
      {"fi de fitxer inesperada", "fin de fichero inesperado"},
      {U8(u8"La mida de fitxer màxima."), U8(u8"El tamaño de fichero máximo.")},
      {"Una llista de fitxers buida.", U8(u8"Una lista de ficheros vacía.")},
      // a head of both genders in Spanish (el or la modelo) tells nothing
      {U8(u8"Model de compleció\nFarciment del contingut"), U8(u8"Modelo de compleción\nRelleno del contenido")},
      // u, the number and the letter, has both genders: the word keeps its own
      {"%u    Identificador d'usuari del propietari.", "%u    Identificador de usuario del propietario."},
      {U8(u8"El senyal acústic."), U8(u8"La señal acústica.")},
      {"El web municipal no funciona.", "La web municipal no funciona."},
      {"Al web del projecte.", "En la web del proyecto."},  // where, as a place
      {U8(u8"He vist el web nou. Aquest web és útil."), U8(u8"He visto la web nueva. Esta web es útil.")},
      {"Us podeu inscriure des del web.", U8(u8"Os podéis inscribir desde la web.")},
      {"Les entrades es compren al web del museu.", "Las entradas se compran en la web del museo."},
      {U8(u8"Els carrers del voltant estan tallats."), U8(u8"Las calles de alrededor están cortadas.")},
      {"Pregunta una volta abans d'eliminar.", "Pregunta una vez antes de eliminar."},
      {U8(u8"El rerefons SSL no està admès."), U8(u8"El backend SSL no está admitido.")},
      {"Agafa el primer valor.", "Toma el primer valor."},
      {"La mida del lliscador.", U8(u8"El tamaño del deslizador.")},
      {"Falta molt a venir.", "Falta mucho por venir."},
      {"Queden moltes coses a fer.", "Quedan muchas cosas por hacer."},
  });
}

// Words of programs' messages in the sense Spanish messages give them: tros
// a fragment, fracàs a failure of a program, aturada a stop, quadres the
// boxes (not the stables of quadra); ja que is ya que; the words of
// references, grids, pairs, files, characters and links.
TEST(CatalanMessagesTest, WordsInTheSenseOfMessages) {
  ExpectCatalanTranslations({
      {"Divideix el FITXER en trossos separats.", "Divide el FICHERO en fragmentos separados."},
      {U8(u8"Fracàs del client: %s"), "Fallo del cliente: %s"},
      {U8(u8"Aturada després d'instal·lar les actualitzacions..."),
       U8(u8"Parada después de instalar las actualizaciones...")},
      {"els quadres combinats", "los cuadros combinados"},
      {U8(u8"Això no és necessari ja que pot fallar."), "Esto no es necesario ya que puede fallar."},
      // abastable reached, graella a grid, parell a pair or even, ordinari
      // the adjective, the character set, the hard link
      {"Hi ha massa objectes solts inabastables.", "Hay demasiados objetos sueltos inalcanzables."},
      {U8(u8"Habilita les línies de graella"), U8(u8"Habilita las líneas de cuadrícula")},
      {U8(u8"Cal especificar com a mínim un parell de valors"), U8(u8"Hay que especificar como mínimo un par de valores")},
      {U8(u8"Els arguments no són en parells"), "Los argumentos no son en pares"},
      {U8(u8"%s: no és un fitxer ordinari"), "%s: no es un fichero ordinario"},
      {U8(u8"El joc de caràcters del terminal."), "El conjunto de caracteres del terminal."},
      {U8(u8"Crea enllaços forts cap als fitxers."), "Crea enlaces duros hacia los ficheros."},
      // torna, what a command gives back, is devolver; torna a, volver a
      {U8(u8"Torna èxit, excepte si NOM és de només lectura."), U8(u8"Devuelve éxito, excepto si NOMBRE es de solo lectura.")},
      {U8(u8"Torna l'estat de l'última ordre executada."), U8(u8"Devuelve el estado de la última orden ejecutada.")},
      {U8(u8"Torna a instal·lar els paquets."), "Vuelve a instalar los paquetes."},
  });
}

// Where Spanish says the state with estar, a place with en and the cause
// with como: a state after ser, where something is after "on", a store of
// a program's data after "a", com que that opens the sentence; and the
// Valencian present subjunctive in -e after que, not the first person.
TEST(CatalanMessagesTest, StatesPlacesCausesAndTheValencianSubjunctive) {
  ExpectCatalanTranslations({
      {U8(u8"La clau és duplicada."), U8(u8"La clave está duplicada.")},
      {U8(u8"Els noms són duplicats."), U8(u8"Los nombres están duplicados.")},
      {U8(u8"Teclegeu el número de la línia on éreu i després premeu Shift-g."),
       U8(u8"Teclead el número de la línea donde estabais y después pulsad Shift-g.")},
      {U8(u8"On és el fitxer?"), U8(u8"¿Dónde está el fichero?")},
      // a noun or an adjective after it: ser
      {U8(u8"Ordena on sigui possible."), U8(u8"Ordena donde sea posible.")},
      {U8(u8"decidir si les ordres s'han de desar a l'historial."),
       U8(u8"decidir si las órdenes se deben guardar en el historial.")},
      {U8(u8"no s'ha trobat %s a l'objecte compartit %s"), U8(u8"no se ha encontrado %s en el objeto compartido %s")},
      {U8(u8"posició a l'historial"), U8(u8"posición en el historial")},
      // the whole of such a place
      {U8(u8"Substitueix la cadena a tot el fitxer."), U8(u8"Sustituye la cadena en todo el fichero.")},
      {U8(u8"Cerca a tota la pàgina."), U8(u8"Busca en toda la página.")},
      // a participle after its noun in the phrase of a verb of putting or
      // applying: a; a compound tense or no such verb: en
      {U8(u8"Afegeix l'entrada especificada a l'índex."), U8(u8"Añade la entrada especificada al índice.")},
      {U8(u8"S'ha desat a l'índex."), U8(u8"Se ha guardado en el índice.")},
      // a demonstrative before the noun is no verb (este: esté)
      {U8(u8"Aplica aquest tros a l'índex."), U8(u8"Aplica este fragmento al índice.")},
      {U8(u8"Afegeix aquest fitxer a l'índex."), U8(u8"Añade este fichero al índice.")},
      {U8(u8"Els fitxers desats a l'índex."), U8(u8"Los ficheros guardados en el índice.")},
      {"No es pot aplicar un context parcial al fitxer.", "No se puede aplicar un contexto parcial al fichero."},
      {U8(u8"Com que el fitxer no existeix, no es pot obrir."), U8(u8"Como el fichero no existe, no se puede abrir.")},
      {U8(u8"Cal que la plantilla %s acabe amb una línia buida."),
       U8(u8"Es necesario que la plantilla %s acabe con una línea vacía.")},
      {U8(u8"Cal que tot funcione."), U8(u8"Es necesario que todo funcione.")},
      // no que before it: the first person
      {U8(u8"Jo acabe la feina."), U8(u8"Yo acabo el trabajo.")},
  });
}

}  // namespace
