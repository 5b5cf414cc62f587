// Catalan verb phrases translated to Spanish on the imported dictionaries:
// the obligation of haver de by its tense, the verb that carries the
// existential haver, hi ha before a participle, the predicate that agrees
// with a subject whose Spanish gender differs, the weak and strong
// pronouns of a verb phrase, the personal a of a person object and the
// command before a question.  Skipped when the imported set has not been
// built.
#include <gtest/gtest.h>

#include "catalan_translations.h"
#include "utf8.h"

namespace {

using testing_host::ExpectCatalanTranslations;
using testing_host::U8;

TEST(CatalanVerbPhrasesTest, HaverDeIsTenerQueInThePastAndOfTheSpeakerAndDeberElsewhere) {
  ExpectCatalanTranslations({
      // the periphrastic and the simple past, and the compound tenses
      {"Vam haver de tornar.", "Tuvimos que volver."},
      {"Va haver de sortir.", "Tuvo que salir."},
      {"VAM HAVER DE TORNAR", "TUVIMOS QUE VOLVER"},
      {"Va haver d'esperar.", "Tuvo que esperar."},
      {"Hem hagut de tornar.", "Hemos tenido que volver."},
      {"No ha hagut d'esperar.", "No ha tenido que esperar."},
      // the present and the future keep deber, but in the forms that are
      // the speaker's alone: the need of a circumstance; the imperfect, a
      // past need, is tener que in every person
      {"Ha de tornar.", "Debe volver."},
      {"Havia de tornar.", U8(u8"Tenía que volver.")},  // the third person too
      {"Haureu de tornar.", U8(u8"Deberéis volver.")},
      {U8(u8"Hauríem de tornar."), U8(u8"Deberíamos volver.")},  // advice, not need
      {"Haurem de tornar.", "Tendremos que volver."},
      {"Hem de sortir aviat.", "Tenemos que salir pronto."},
      {"He de marxar ara.", "Tengo que irme ahora."},
      {U8(u8"Havíem d'esperar."), U8(u8"Teníamos que esperar.")},
      {"He d'anar-hi.", "Tengo que ir."},
      // tenir de, the obligation in Valencian and spoken Catalan: tener que
      {"Tindria de fer-ho.", U8(u8"Tendría que hacerlo.")},
      {"Tenim de parlar.", "Tenemos que hablar."},
      {U8(u8"Demà tinc d'anar al metge."), U8(u8"Mañana tengo que ir al médico.")},  // de elided
      {U8(u8"Vam tenir d'esperar."), "Tuvimos que esperar."},
      // negated, it forbids
      {"No hem de tenir por.", "No debemos tener miedo."},
      {"No hem d'anar-hi.", "No debemos ir."},
      {U8(u8"Hauré de tornar."), U8(u8"Tendré que volver.")},
      {"Heu de reiniciar l'ordinador.", U8(u8"Debéis reiniciar el ordenador.")},
      // se of a subject of persons before deber is the reflexive, written
      // after the infinitive
      {U8(u8"Els qui hi vulguin participar s'han de trobar a la plaça."),
       "Los que quieran participar deben encontrarse en la plaza."},
      {"Els nens s'han de rentar les mans.", U8(u8"Los niños deben lavarse las manos.")},
      // a noun elided onto its article too
      {U8(u8"L'alumne s'ha d'esforçar més."), U8(u8"El alumno debe esforzarse más.")},
      {"L'home s'ha de rentar les mans.", U8(u8"El hombre debe lavarse las manos.")},
      // and a first name
      {U8(u8"La Maria s'ha d'esforçar."), U8(u8"María debe esforzarse.")},
      {"L'Anna s'ha de rentar les mans.", U8(u8"Anna debe lavarse las manos.")},
      // a pronoun attached to haver stands before the finite form
      {"Vaig haver-ho de fer sol.", "Lo tuve que hacer solo."},
      {"Vaig haver-li de dir la veritat.", "Le tuve que decir la verdad."},
      {"Vam haver-lo d'ajudar.", "Lo tuvimos que ayudar."},
      // the infinitive is tener que, the pronoun after it
      {"Podrien haver de tancar.", U8(u8"Podrían tener que cerrar.")},
      {"Ho va fer sense haver de pagar.", "Lo hizo sin tener que pagar."},
      // the subjunctives, a need supposed or granted, negated or not
      {U8(u8"Encara que hagen d'alçar-se prompte."), "Aunque tengan que levantarse pronto."},
      {U8(u8"Perquè no hagis d'esperar."), "Para que no tengas que esperar."},
      {"Encara que haguessin de marxar.", "Aunque tuvieran que irse."},
      {"Per no haver d'esperar.", "Para no tener que esperar."},
      {U8(u8"No haver-ho de fer és un alleujament."), "No tenerlo que hacer es un alivio."},
      // haver before anything else is no obligation
      {"Va haver-hi problemes.", "Hubo problemas."},
  });
}

TEST(CatalanVerbPhrasesTest, TheVerbThatCarriesTheExistentialHaverIsSingular) {
  ExpectCatalanTranslations({
      // hi attached to haver, as with hi before the verb
      {"Poden haver-hi problemes.", "Puede haber problemas."},
      {"Hi poden haver problemes.", "Puede haber problemas."},
      {"Deuen haver-hi errors.", "Debe haber errores."},
      {"Podrien haver-hi errors.", U8(u8"Podría haber errores.")},
      {"Solen haver-n'hi molts.", "Suele haber muchos."},
      // haver with another pronoun, or no haver after the verb
      {"Poden haver-se perdut.", "Pueden haberse perdido."},
      {"Poden anar-hi.", "Pueden ir."},
  });
}

TEST(CatalanVerbPhrasesTest, HiHaBeforeAParticipleIsTheCompoundTense) {
  ExpectCatalanTranslations({
      // hagut, a participle after a weak pronoun, before an adverb or at the
      // end of its clause
      {"No hi ha hagut problemes.", "No ha habido problemas."},
      {"HI HA HAGUT UN ERROR", "HA HABIDO UN ERROR"},
      {"No s'hi ha eliminat res.", "No se ha eliminado nada."},
      {U8(u8"Ell hi ha anat."), U8(u8"Él ha ido.")},
      // a participle before a span of time
      {"Hi ha anat dues vegades.", "Ha ido dos veces."},
      {"Hi ha viscut molts anys.", U8(u8"Ha vivido muchos años.")},
      // a participle before a noun phrase, and one that is a noun too
      {U8(u8"No hi ha instal·lat cap paquet."), U8(u8"No hay instalado ningún paquete.")},
      // but of a verb of coming or going, which takes no object: its
      // subject follows it
      {"Hi ha arribat molta gent.", "Ha llegado mucha gente."},
      {"Hi ha vingut el metge.", U8(u8"Ha venido el médico.")},
      {"Hi ha passat molta gent.", "Ha pasado mucha gente."},
      // nor one of having, seeing or doing, whose participle tells no state
      // that what there is lies in
      {"El nen no hi ha tingut cap problema.", U8(u8"El niño no ha tenido ningún problema.")},
      {"Ja hi ha vist la casa.", "Ya ha visto la casa."},
      // a participle after a subject that opens its clause; a noun phrase
      // after a preposition says where there is something
      {U8(u8"L'oposició hi ha votat en contra."), U8(u8"La oposición ha votado en contra.")},
      {U8(u8"El nou govern hi ha destinat molts diners."), "El nuevo gobierno ha destinado mucho dinero."},
      {U8(u8"A la carpeta hi ha instal·lat el paquet."), "En la carpeta hay instalado el paquete."},
      {"No hi ha contingut.", "No hay contenido."},
      {"Hi ha dades.", "Hay datos."},
      // the plural of haver before hagut is the singular auxiliary
      {"Hi han hagut errors.", "Ha habido errores."},
      // before de the plural says what they must do, in their number
      {"Els alumnes s'hi hauran d'inscriure.", U8(u8"Los alumnos deberán inscribirse.")},
      {"Els alumnes hi hauran d'anar.", U8(u8"Los alumnos deberán ir.")},
      {"Ells s'hi han de posar.", "Ellos deben ponerse."},
      // estat before what there has been is habido, before anything else
      // where or how one has been: estado
      {"Hi ha estat un error.", "Ha habido un error."},
      {"Hi havia estat un error.", U8(u8"Había habido un error.")},
      {"Hi han estat molts problemes.", "Ha habido muchos problemas."},
      {"Hi ha estat problemes.", "Ha habido problemas."},
      {"Ell hi ha estat dues vegades.", U8(u8"Él ha estado dos veces.")},
      {"Hi ha estat tot el dia.", U8(u8"Ha estado todo el día.")},
      {"Hi ha estat treballant.", "Ha estado trabajando."},
      {"Ja hi he estat.", "Ya he estado."},
  });
}

TEST(CatalanVerbPhrasesTest, ThePredicateTakesTheGenderOfTheSpanishSubject) {
  ExpectCatalanTranslations({
      // a message on each line, with no stop between: the second subject
      // opens its clause as the first does
      {"Les dades estan buides\nLes dades estan buides", U8(u8"Los datos están vacíos\nLos datos están vacíos")},
      // a line that a preposition ends goes on in the next
      {U8(u8"La carpeta de\nles dades és buida"), U8(u8"La carpeta de\nlos datos está vacía")},
      // past a complement of the subject
      {U8(u8"Les dades en sèrie estan mal formades"), U8(u8"Los datos en serie están mal formados")},
      {U8(u8"Les dades de l'usuari estan corruptes"), U8(u8"Los datos del usuario están corruptos")},
      {U8(u8"El senyal del fitxer és rebut"), U8(u8"La señal del fichero es recibida")},
      // the Catalan agreement tells which noun is the subject
      {U8(u8"La carpeta de les dades és buida"), U8(u8"La carpeta de los datos está vacía")},
      // a verb of the first person has its own subject, no noun before it
      {U8(u8"Aquest matí he sortit prompte."), U8(u8"Esta mañana he salido pronto.")},
      // a subject after que, and one whose complement ends in a noun that
      // is an adjective too
      {U8(u8"comprova que les pàgines de manual són correctes"), U8(u8"comprueba que las páginas de manual son correctas")},
      {U8(u8"la mida de la clau és invàlida"), U8(u8"el tamaño de la clave es inválido")},
      // the weak pronouns of a person between the subject and its verb
      {U8(u8"Les dents se li han quedat blanques."), U8(u8"Los dientes se le han quedado blancos.")},
      {U8(u8"El senyal ens sembla clar."), U8(u8"La señal nos parece clara.")},
      // the verb of a relative clause after the subject, which spells a
      // noun too
      {U8(u8"La faena que fas és bona."), U8(u8"El trabajo que haces es bueno.")},
      {U8(u8"La faena que has fet és bona."), U8(u8"El trabajo que has hecho es bueno.")},
      // and after a verb of becoming with se
      {"El senyal es torna vermell.", U8(u8"La señal se vuelve roja.")},
      {"Les dents es tornen grogues.", "Los dientes se vuelven amarillos."},
      // in its compound tenses too
      {"El senyal s'ha tornat vermell.", U8(u8"La señal se ha vuelto roja.")},
      {"Les dents s'havien tornat grogues.", U8(u8"Los dientes se habían vuelto amarillos.")},
      {"La teulada s'ha fet vella.", "El tejado se ha hecho viejo."},  // fer-se too
      {U8(u8"Es fa necessària una revisió."), U8(u8"Se hace necesaria una revisión.")},
      {"El senyal s'ha tornat molt vermell.", U8(u8"La señal se ha vuelto muy roja.")},
      // and with the pronoun of the person it happens to after se
      {"Les dents se m'han tornat grogues.", "Los dientes se me han vuelto amarillos."},
      {"El senyal se'ns torna vermell.", U8(u8"La señal se nos vuelve roja.")},
      // conjoined adjectives
      {U8(u8"Les dades són incorrectes i buides"), U8(u8"Los datos son incorrectos y vacíos")},
      // past tots or totes after the copula, which agrees too
      {"Els senyals estaven tots trencats.", U8(u8"Las señales estaban todas rotas.")},
      {U8(u8"Els senyals de trànsit són tots clars."), U8(u8"Las señales de tráfico son todas claras.")},
      {"Les dents estaven totes trencades.", "Los dientes estaban todos rotos."},
      {"Els nens estaven tots contents.", U8(u8"Los niños estaban todos contentos.")},
      {"Les olors eren totes agradables.", "Los olores eran todos agradables."},  // an adjective of both genders
      {U8(u8"Els senyals són tots visibles."), U8(u8"Las señales son todas visibles.")},
      {U8(u8"Les noies són totes amables."), "Las chicas son todas amables."},
      // a subject after a possessive of both genders, or with an adjective
      // before it
      {U8(u8"El meu compte està actiu."), U8(u8"Mi cuenta está activa.")},
      {U8(u8"El vostre nou compte està actiu."), U8(u8"Vuestra nueva cuenta está activa.")},
      {U8(u8"La nova icona és petita."), U8(u8"El nuevo icono es pequeño.")},
      // after the article and altre, mateix or primer, also past a
      // complement of the subject
      {U8(u8"L'altre senyal és clar."), U8(u8"La otra señal es clara.")},
      {U8(u8"L'altra banda del riu és bonica."), U8(u8"El otro lado del río es bonito.")},
      {U8(u8"El mateix senyal és vermell."), U8(u8"La misma señal es roja.")},
      // but not after the contraction, the subject's noun before it
      {U8(u8"La porta de l'altra banda és oberta."), U8(u8"La puerta del otro lado está abierta.")},
      // a Catalan noun of both numbers, of its article's
      {U8(u8"La pols de l'armari és molt espessa."), U8(u8"El polvo del armario es muy espeso.")},
      // continuar, quedar, romandre and seguir link their predicate too
      {"Els carrers continuaran tallats.", U8(u8"Las calles continuarán cortadas.")},
      {"Els carrers quedaran tallats.", U8(u8"Las calles quedarán cortadas.")},
      {"Els carrers romandran tancats.", U8(u8"Las calles permanecerán cerradas.")},
      {"Els carrers segueixen tancats.", "Las calles siguen cerradas."},
      // and so do resultar and sortir, and mantenir-se
      {"La faena ha resultat pesada.", "El trabajo ha resultado pesado."},
      {"La faena ha sortit cara.", "El trabajo ha salido caro."},
      {U8(u8"La faena es manté lenta."), "El trabajo se mantiene lento."},
      // and so does anar, in its compound tenses too
      {U8(u8"La faena va més lenta."), U8(u8"El trabajo va más lento.")},
      {U8(u8"La faena ha anat més lenta."), U8(u8"El trabajo ha ido más lento.")},
      // after an adverb that opens the clause, also one of two Spanish words
      {U8(u8"Ara la faena és lenta."), U8(u8"Ahora el trabajo es lento.")},
      {U8(u8"Enguany la faena ha anat més lenta."), U8(u8"Este año el trabajo ha ido más lento.")},
      // a copula whose subject is left out, after fins que or quan, speaks
      // of the object before them
      {"Bulliu les patates fins que estiguin tendres.", U8(u8"Hervid las patatas hasta que estén tiernas.")},
      {"Retireu les patates quan siguin tendres.", U8(u8"Retirad las patatas cuando estén tiernas.")},
      // or of the object pronoun written onto that verb
      {"Talleu les pastanagues i bulliu-les fins que estiguin tendres.",
       U8(u8"Cortad las zanahorias y hervidlas hasta que estén tiernas.")},
      // or onto the verb before the infinitive before them
      {"Afegiu les tomaques i deixeu-les coure fins que estiguin toves.",
       U8(u8"Añadid los tomates y dejadlos cocer hasta que estén blandos.")},
      {"Poseu les cebes i deixeu-les coure fins que estiguin daurades.",
       U8(u8"Poned las cebollas y dejadlas cocer hasta que estén doradas.")},
      // or before the verb
      {"Rentem les mongetes i les bullim fins que siguin tendres.",
       U8(u8"Lavamos las judías y las hervimos hasta que estén tiernas.")},
      {U8(u8"Rentem els tomàquets i els bullim fins que estiguin tous."),
       U8(u8"Lavamos los tomates y los hervimos hasta que estén blandos.")},
      // tornar-se and posar-se link their predicate too
      {"Fregiu les tomaques fins que es tornin toves.", U8(u8"Freíd los tomates hasta que se vuelvan blandos.")},
      {"Afegiu les tomaques i deixeu-les coure fins que es posin toves.",
       U8(u8"Añadid los tomates y dejadlos cocer hasta que se pongan blandos.")},
      // an adverb between the copula and the predicate
      {"Talleu les pastanagues i bulliu-les fins que estiguin ben tendres.",
       U8(u8"Cortad las zanahorias y hervidlas hasta que estén bien tiernas.")},
      {"Afegiu les tomaques i deixeu-les coure fins que estiguin ben toves.",
       U8(u8"Añadid los tomates y dejadlos cocer hasta que estén bien blandos.")},
      // past a complement of the verb with con or en of the other number
      {"Bulliu les tomaques amb la sal fins que quedin toves.",
       U8(u8"Hervid los tomates con la sal hasta que queden blandos.")},
      {"Bulliu les tomaques en una olla fins que semblin toves.",
       U8(u8"Hervid los tomates en una olla hasta que parezcan blandos.")},
      // not when its number is not the object's
      {"Bulliu les patates fins que estigui tendre.", U8(u8"Hervid las patatas hasta que esté tierno.")},
      {"Talleu la carbassa i bulliu-la fins que estiguin tendres.",
       U8(u8"Cortad la calabaza y hervidla hasta que estén tiernos.")},
      // a demonstrative standing alone after ser is a pronoun of the subject
      {U8(u8"El dubte que tinc és aquest."), "La duda que tengo es esta."},
      {U8(u8"Els dubtes eren aquells."), "Las dudas eran aquellas."},
      {U8(u8"El problema és aquest."), "El problema es este."},  // of one gender in both
      {U8(u8"El dubte és aquest llibre."), "La duda es este libro."},  // of the noun after it
      // ... and one that opens its clause before ser and a noun stands for that noun
      {U8(u8"Aquest és el dubte que tinc."), "Esta es la duda que tengo."},
      {U8(u8"Aquests són els senyals."), U8(u8"Estas son las señales.")},
      {U8(u8"Aquest és el problema."), "Este es el problema."},
  });
}

// A Catalan noun of one number whose Spanish noun has the other (els
// diners: el dinero) gives that number to its adjective and to the verb it
// is the subject of, also past a complement of the subject.
TEST(CatalanVerbPhrasesTest, TheSpanishNounsNumberReachesItsAdjectiveAndVerb) {
  ExpectCatalanTranslations({
      {"Els diners recaptats es destinen a la festa.", "El dinero recaudado se destina a la fiesta."},
      {U8(u8"Els diners són necessaris."), "El dinero es necesario."},
      {"Els diners de la rifa es van destinar a comprar llibres.",
       U8(u8"El dinero de la rifa se destinó a comprar libros.")},
      {"Els diners no arriben.", "El dinero no llega."},
      // an adverb after de ends the complement as a noun does
      {"Els diners d'abans eren pocs.", "El dinero de antes era poco."},
      {U8(u8"Els diners d'aquí no arriben."), U8(u8"El dinero de aquí no llega.")},
      // the subject after a verb that takes it there, with its determiner or
      // without one, past weak pronouns, the negation, an interrogative or
      // an adverb or complement that opens the clause
      {"Ens sobren els diners.", "Nos sobra el dinero."},
      {U8(u8"Quan arriben els diners?"), U8(u8"¿Cuándo llega el dinero?")},
      {"No li queden diners.", "No le queda dinero."},
      {"A la caixa falten els diners.", "En la caja falta el dinero."},
      // the auxiliary of a compound tense takes the number
      {"Encara no han arribat els diners.", U8(u8"Todavía no ha llegado el dinero.")},
      {"Li han sobrat diners.", "Le ha sobrado dinero."},
      // a demonstrative before ser stands for the noun and takes its number
      {U8(u8"Aquells són els diners que vam guanyar."), "Aquel es el dinero que ganamos."},
      {U8(u8"Això són diners."), "Esto es dinero."},
      // the dessert, postres in Catalan and postre in Spanish
      {"Les postres de la casa eren molt bones.", "El postre de la casa era muy bueno."},
      {U8(u8"De postres hi havia fruita."), U8(u8"De postre había fruta.")},
      // past a relative clause with a verb of its own, and on a second verb
      // joined to the first with its subject left out
      {"Els diners que tenia a la butxaca han desaparegut.",
       U8(u8"El dinero que tenía en el bolsillo ha desaparecido.")},
      {"Els diners que donen els bancs es destinen a la festa.", "El dinero que dan los bancos se destina a la fiesta."},
      // the verb of a relative clause whose que is its subject: after the se
      // of a passive, or a verb that takes no object
      {"Els diners que es recaptin es destinaran a l'escola.",
       U8(u8"El dinero que se recaude se destinará a la escuela.")},
      {U8(u8"Els diners que han sobrat són per a tu."), "El dinero que ha sobrado es para ti."},
      // ... and the verb after that clause, whose verb spells a noun too
      {U8(u8"Els diners que falten arribaran demà."), U8(u8"El dinero que falta llegará mañana.")},
      {U8(u8"Els diners que li sobren són per a tu."), "El dinero que le sobra es para ti."},
      // the que eight words before the verb, as far back as it is sought
      {"Els diners que tenia a la butxaca de la jaqueta blava han desaparegut.",
       U8(u8"El dinero que tenía en el bolsillo de la chaqueta azul ha desaparecido.")},
      {"Els diners recaptats durant la festa es destinaran a la biblioteca.",
       U8(u8"El dinero recaudado durante la fiesta se destinará a la biblioteca.")},
      {U8(u8"Els diners arribaran demà i es destinaran a la festa."),
       U8(u8"El dinero llegará mañana y se destinará a la fiesta.")},
      {"Els diners arriben i es gasten.", "El dinero llega y se gasta."},
      // the conjunction four words before the verb, as far back as it is
      // sought
      {"Els diners arribaran i potser encara no es destinaran a la festa.",
       U8(u8"El dinero llegará y quizás todavía no se destinará a la fiesta.")},
      {U8(u8"Els diners no donen la felicitat, però ajuden."), "El dinero no da la felicidad, pero ayuda."},
      {U8(u8"Els diners han arribat però no es destinaran a la festa."),
       U8(u8"El dinero ha llegado pero no se destinará a la fiesta.")},
      // a second verb with a subject of its own, before it or after it
      {U8(u8"Els diners arribaran demà i els nens es posaran contents."),
       U8(u8"El dinero llegará mañana y los niños se pondrán contentos.")},
      {"Els diners arribaran i es destinaran les ajudes.", U8(u8"El dinero llegará y se destinarán las ayudas.")},
      // a noun of one number in both languages, or a verb of another
      // subject, keep theirs
      {"Les vacances comencen al juny.", "Las vacaciones empiezan en junio."},
      {"Amb els diners compren pa.", "Con el dinero compran pan."},
      // a word whose Spanish has another number than the Catalan's (sols,
      // the adverb solo) is not made to agree in number
      {"segments de text sols lectura", "segmentos de texto solo lectura"},
  });
}

// A participle that opens its clause, or follows un cop, before the article
// of its noun agrees with the Spanish noun as the article does; a
// participle of a compound tense agrees with nothing.
TEST(CatalanVerbPhrasesTest, AParticipleBeforeTheArticleOfItsNounTakesItsSpanishGender) {
  ExpectCatalanTranslations({
      {"Acabada la feina, vam sopar.", "Acabado el trabajo, cenamos."},
      {"Un cop acabada la feina, vam sopar.", "Una vez acabado el trabajo, cenamos."},
      {"Feta la feina, vam marxar.", "Hecho el trabajo, nos fuimos."},
      {"Un cop fetes les maletes, vam sortir.", "Una vez hechas las maletas, salimos."},
      {"Acabades les classes, vam sortir.", "Acabadas las clases, salimos."},
      {"Ha acabat la feina.", "Ha acabado el trabajo."},
      {"La feina feta.", "El trabajo hecho."},
  });
}

TEST(CatalanVerbPhrasesTest, TheDeterminerAndTheAdjectiveBeforeANounTakeItsSpanishGender) {
  ExpectCatalanTranslations({
      {"El vostre nou compte.", "Vuestra nueva cuenta."},
      {"El meu nou compte.", "Mi nueva cuenta."},  // the possessive of both genders stays
      {"Els teus nous comptes.", "Tus nuevas cuentas."},
      {"Del nou compte.", "De la nueva cuenta."},
      {"Una nova icona.", "Un nuevo icono."},
      // so does a plural determiner before a numeral
      {"Es veuen les dues valls.", "Se ven los dos valles."},
      {"Els tres senyals vermells.", U8(u8"Las tres señales rojas.")},
      // made masculine singular, the short form before the noun
      {"Vam xerrar una bona estona.", "Charlamos un buen rato."},
      {"La primera icona.", "El primer icono."},
      {"Les bones estones.", "Los buenos ratos."},
      {"Hi ha una mala olor.", "Hay un mal olor."},
      {"Aquesta mala olor.", "Este mal olor."},
      {"La gran senyal.", U8(u8"La gran señal.")},  // an adjective of both genders
      // a Catalan noun of both genders is of its determiner's, and so is
      // the Spanish noun, also one that is an adjective too
      {U8(u8"Les mestres són amables."), "Las maestras son amables."},
      {"Unes mestres.", "Unas maestras."},
      {"Les nostres mestres.", "Nuestras maestras."},
      {U8(u8"Les seves mestres són amables."), "Sus maestras son amables."},  // after a possessive of both
      {"Els seus mestres.", "Sus maestros."},
      {U8(u8"La seva cap és bona."), "Su jefa es buena."},  // a singular possessive, held as an adjective
      {"La teva cap ha trucat.", "Tu jefa ha llamado."},
      {U8(u8"El seu cap és bo."), "Su jefe es bueno."},
      {U8(u8"La nostra cap és bona."), "Nuestra jefa es buena."},  // a possessive Spanish holds as an adjective
      {"La vostra cap ha trucat.", "Vuestra jefa ha llamado."},
      {U8(u8"El nostre cap és bo."), "Nuestro jefe es bueno."},
      {U8(u8"El nostre no en té cap."), "El nuestro no tiene ninguno."},  // the pronoun, after the verb
      {"Visiteu el nostre web.", "Visitad nuestra web."},  // web, an adjective too (la pàgina web)
      {U8(u8"El vostre web és nou."), "Vuestra web es nueva."},
      {"Els mestres.", "Los maestros."},
      {"Les turistes.", "Las turistas."},
      // a numeral between the possessive and its noun
      {"Els meus deu fills.", "Mis diez hijos."},
      {"Les vostres nou propostes.", "Vuestras nueve propuestas."},
      {"Els nostres dos cotxes.", "Nuestros dos coches."},
      // a noun the Catalan forms hold as another one's of the other gender
      {U8(u8"Els nostres regles són clars."), "Nuestras reglas son claras."},
      {"Molts regles.", "Muchas reglas."},
      {U8(u8"El nostre regle és llarg."), "Nuestra regla es larga."},  // regle, a subjunctive too
      {"Quants regles tens?", U8(u8"¿Cuántas reglas tienes?")},
      {U8(u8"Els nostres costen més."), U8(u8"Los nuestros cuestan más.")},  // the verb after its subject
      {U8(u8"La nova versió."), U8(u8"La nueva versión.")},  // the same gender: nothing changes
      {"Aneu a la nova icona.", "Id al nuevo icono."},  // the article made masculine contracts
      // a pronoun of a part before de and the whole takes the whole's
      {U8(u8"Un dels dubtes és el preu."), "Una de las dudas es el precio."},
      {"Cadascun dels seus dubtes.", "Cada una de sus dudas."},
      {"Una de les dents.", "Uno de los dientes."},
      {"Un dels nens.", U8(u8"Uno de los niños.")},
      // a message on each line: the noun of the next one is its own
      {U8(u8"en el remot\ncamí a l'ordre"), "en el remoto\nruta a la orden"},
  });
}

TEST(CatalanVerbPhrasesTest, TheAdjectiveAfterItsNounTakesTheSpanishGender) {
  ExpectCatalanTranslations({
      // a noun with no determiner, an adjective or an adverb between
      {U8(u8"dades xifrades amb clau"), "datos cifrados con clave"},
      {U8(u8"dades no vàlides"), U8(u8"datos no válidos")},
      {U8(u8"mida màxima de cada fitxer"), U8(u8"tamaño máximo de cada fichero")},
      {U8(u8"el paquet supera la mida màxima permesa"), U8(u8"el paquete supera el tamaño máximo permitido")},
      {U8(u8"fitxers de mida més petita"), U8(u8"ficheros de tamaño más pequeño")},
      {U8(u8"Senyal enviat pel nucli"), U8(u8"Señal enviada por el núcleo")},
      // a noun that ends the complement of one the word agrees with as well
      {U8(u8"Bases de dades acceptades:"), U8(u8"Bases de datos aceptadas:")},
      // the Valencian prompte after a noun says when, and agrees with nothing
      {"Voldria el sopar prompte.", U8(u8"Querría la cena pronto.")},
      {"No vull que serviu el sopar tan prompte.", U8(u8"No quiero que sirváis la cena tan pronto.")},
  });
}

TEST(CatalanVerbPhrasesTest, ThePronounsOfAVerbPhrase) {
  ExpectCatalanTranslations({
      // tu after a preposition is ti, but where Spanish keeps tú
      {"Ho faig per tu.", "Lo hago por ti."},
      {U8(u8"Això és per a tu."), "Esto es para ti."},
      {"sense tu", "sin ti"},
      {"No pensa en tu.", "No piensa en ti."},
      {"Ve amb tu.", "Viene contigo."},
      {"entre tu i jo", U8(u8"entre tú y yo")},
      {"segons tu", U8(u8"según tú")},
      {"Tu ho saps.", U8(u8"Tú lo sabes.")},
      // the elided object pronoun before haver de: the infinitive's verb
      // says which
      {"L'he de veure.", "Lo tengo que ver."},
      {"L'he d'utilitzar.", "Lo tengo que utilizar."},
      {"L'he d'ajudar.", "Le tengo que ayudar."},
      // li with it is se lo before tener que too, and the pronoun takes the
      // Spanish gender of its noun there
      {"Li l'he de donar.", "Se lo tengo que dar."},
      {"Li l'havia de donar.", U8(u8"Se lo tenía que dar.")},
      {"Les dades, les hem de guardar.", "Los datos, los tenemos que guardar."},
      // after no and the pronouns the obligation negated forbids: deber, as
      // without them; a no that answers does not
      {"No l'he de fer.", "No lo debo hacer."},
      {U8(u8"No ho hem de dir a ningú."), "No lo debemos decir a nadie."},
      {"No li ho he de dir.", "No se lo debo decir."},
      {U8(u8"No ho havia de saber ningú."), U8(u8"No lo debía saber nadie.")},
      {"No, l'he de fer.", "No, lo tengo que hacer."},
      // the participle that agrees with an object pronoun is masculine in
      // Spanish, after the le of a person, which is la where the participle
      // is feminine, and after the speaker's and the listener's pronouns
      {"L'he saludada.", "La he saludado."},
      {"L'he saludat.", "Le he saludado."},
      {"L'ha convidada a sopar.", "La ha invitado a cenar."},
      {"T'he vista.", "Te he visto."},
      {"M'ha ajudada.", "Me ha ayudado."},
      {"Ens ha saludats.", "Nos ha saludado."},
      // ser with hi attached says where something is: estar, and hi goes;
      // another pronoun stays with ser
      {"Poden ser-hi.", "Pueden estar."},
      {"Ha de ser-hi.", "Debe estar."},
      {"Per ser-hi a temps.", "Para estar a tiempo."},
      // ... and so with hi before the verb that carries ser
      {"Els objectes no hi haurien de ser.", U8(u8"Los objetos no deberían estar.")},
      {U8(u8"Aquí no hi pot ser."), U8(u8"Aquí no puede estar.")},
      {"Pot ser-ho.", "Puede serlo."},
      // the se that spoken Catalan attaches to the first person plural
      {"Anem-se'n a casa.", U8(u8"Vámonos a casa.")},
      // the pronouns before a subjunctive that opens its sentence, or
      // follows sí or si us plau there, go after it: a command of vostè
      {U8(u8"Sí, me'n posi un quilo."), U8(u8"Sí, póngame un kilo.")},
      {"Li digui que vingui.", U8(u8"Dígale que venga.")},
      {"Si us plau, me'l doni.", U8(u8"Por favor, démelo.")},
      {"Se'n vagin.", U8(u8"Váyanse.")},
      // siente spells sentir's present as well as sentar's subjunctive
      {U8(u8"Bé, s'assegui."), U8(u8"Bien, siéntese.")},
      {"S'assegui, si us plau.", U8(u8"Siéntese, por favor.")},
      // or an adverb of the order of steps, a comma after it or not
      {"Ara li digui que vingui.", U8(u8"Ahora dígale que venga.")},
      {"Primer es renti les mans.", U8(u8"Primero lávese las manos.")},
      {U8(u8"Després, se'n vagin."), U8(u8"Después, váyanse.")},
      // a group of one Catalan word, and a command joined with i to one
      {"M'ho expliqui.", U8(u8"Explíquemelo.")},
      {U8(u8"Bé, s'assegui aquí i m'expliqui què ha passat."), U8(u8"Bien, siéntese aquí y explíqueme qué ha pasado.")},
      {"Aixequi's la samarreta i s'estiri.", U8(u8"Levántese la camiseta y estírese.")},
      // after no or que it is no such command, nor before o or its own
      // verb again
      {"No me'l doni.", U8(u8"No me lo dé.")},
      {"Vull que me'l doni.", U8(u8"Quiero que me lo dé.")},
      {"Vull que s'assegui.", "Quiero que se siente."},
      {"Vull que ara se'n vagin.", "Quiero que ahora se vayan."},
      {"No m'ho expliqui.", "No me lo explique."},
      {"Li digui que vingui i em truqui.", U8(u8"Dígale que venga y me llame.")},  // y joins the clause of que
      {"Li agradi o no, ho farem.", "Le guste o no, lo haremos."},
      {U8(u8"Em digui el que em digui, no l'escoltaré."), U8(u8"Me diga lo que me diga, no lo escucharé.")},  // a concession
  });
}

TEST(CatalanVerbPhrasesTest, AnObjectPronounTakesTheSpanishGenderOfItsNoun) {
  ExpectCatalanTranslations({
      // before the verb, past a noun of another number or gender, and
      // written onto an infinitive
      {U8(u8"No s'han pogut llegir les dades perquè el programa no les troba."),
       "No se han podido leer los datos porque el programa no los encuentra."},
      {"Heu d'escriure les dades abans de desar-les.", U8(u8"Debéis escribir los datos antes de guardarlos.")},
      // written onto an imperative or a gerund
      {"Renteu les tomaques i talleu-les a trossos.", "Lavad los tomates y cortadlos en trozos."},
      {"Renta la tomaca i talla-la.", U8(u8"Lava el tomate y córtalo.")},
      {"Renta les tomaques tallant-les a trossos.", U8(u8"Lava los tomates cortándolos en trozos.")},
      {"Renteu les patates i talleu-les.", "Lavad las patatas y cortadlas."},
      {U8(u8"El senyal és feble i no el rebem."), U8(u8"La señal es débil y no la recibimos.")},
      {U8(u8"El senyal és feble i l'he amplificat."), U8(u8"La señal es débil y la he amplificado.")},
      // a noun after its elided article; a verb form that Spanish also
      // spells as an adjective (noto); a name
      {U8(u8"L'olor és forta i la noto."), U8(u8"El olor es fuerte y lo noto.")},
      {U8(u8"L'anàlisi és llarga i la faré demà."), U8(u8"El análisis es largo y lo haré mañana.")},
      {U8(u8"L'aigua és freda i la bec."), U8(u8"El agua es fría y la bebo.")},
      {U8(u8"L'Anna és aquí i la veig."), U8(u8"Anna está aquí y la veo.")},
      // and of the other number
      {"Vaig guardar els diners al calaix i els vaig perdre.", U8(u8"Guardé el dinero en el cajón y lo perdí.")},
      {"Compte els diners i guarda'ls.", U8(u8"Cuenta el dinero y guárdalo.")},
      // not for the person or animal before it, the subject of its verb
      {U8(u8"La guineu la va veure."), "El zorro la vio."},
      {U8(u8"La guineu no la va veure."), "El zorro no la vio."},
      // after the person's pronoun of its group, before the verb or written
      // onto it
      {"Tinc un dubte. Me'l pots resoldre?", U8(u8"Tengo una duda. ¿Me la puedes resolver?")},
      {"He comprat uns bolets i te'ls he portat.", U8(u8"He comprado unas setas y te las he llevado.")},
      {"Tinc un bolet i vull donar-te'l.", U8(u8"Tengo una seta y quiero dártela.")},
      {"Tinc uns bolets. Dona-me'ls.", U8(u8"Tengo unas setas. Dámelas.")},
      // opening its sentence, the noun of the sentence before
      {U8(u8"Aquestes sabates són noves. Me les vaig comprar ahir."),
       U8(u8"Estos zapatos son nuevos. Me los compré ayer.")},
      {"Hi ha unes sabates. Les vols?", U8(u8"Hay unos zapatos. ¿Los quieres?")},
      // past the participle of a compound tense, which spells a noun
      {"El compte ha estat bloquejat. Per tal de desbloquejar-lo, truqueu.",
       "La cuenta ha estado bloqueada. Para desbloquearla, llamad."},
      // and so does the same pronoun again in that sentence
      {U8(u8"Aquest costum és molt antic. El vam aprendre dels avis i el mantenim."),
       U8(u8"Esta costumbre es muy antigua. La aprendimos de los abuelos y la mantenemos.")},
      {U8(u8"El senyal és feble. El rebem malament i el perdem sovint."),
       U8(u8"La señal es débil. La recibimos mal y la perdemos a menudo.")},
      {U8(u8"La Maria és aquí. La veig i la saludo."), U8(u8"María está aquí. La veo y la saludo.")},
      // the object written before hi, for the group of li
      {U8(u8"Les dents són blanques. Les hi rento cada nit."),
       U8(u8"Los dientes son blancos. Se los lavo cada noche.")},
      {"Vaig comprar les postres i les hi vaig donar.", U8(u8"Compré el postre y se lo di.")},
      // and the adjective after the verb that tells the state it keeps
      // or finds the object in, of the pronoun's gender
      {"Les dents, les tinc blanques.", "Los dientes, los tengo blancos."},
      {"Les dents? Les tinc molt blanques.", U8(u8"¿Los dientes? Los tengo muy blancos.")},
      {"El senyal, el veig clar.", U8(u8"La señal, la veo clara.")},
      {"Les claus, les tinc guardades.", "Las llaves, las tengo guardadas."},
      // a noun that spells a verb too, after its article
      {"Vam fer el dinar i el vam menjar.", "Hicimos la comida y la comimos."},
      {U8(u8"Ens va agradar molt el sopar. L'havia preparat la Maria."),
       U8(u8"Nos gustó mucho la cena. La había preparado María.")},
      // a list of nouns is feminine only where each of its nouns is
      {U8(u8"Hi plantava tomàquets, enciams i cebes i anava a regar-los."),
       "Plantaba tomates, lechugas y cebollas e iba a regarlos."},
      {U8(u8"Té les dades, les xifres i les taules i no les troba."),
       "Tiene los datos, las cifras y las tablas y no los encuentra."},
      {"Compra enciams i cebes i renta'ls.", U8(u8"Compra lechugas y cebollas y lávalas.")},
      // so does otro with no noun after it, and the determiner before it
      {U8(u8"M'agrada la feina i no la canviaria per cap altra."),
       U8(u8"Me gusta el trabajo y no lo cambiaría por ningún otro.")},
      {U8(u8"La feina és bona, millor que cap altra."), U8(u8"El trabajo es bueno, mejor que ningún otro.")},
      {"La feina i l'altra.", "El trabajo y el otro."},
      // a feminine pronoun after a list of both genders stands for its
      // feminine nouns
      {U8(u8"Cou les albergínies, els pebrots i les cebes i deixa-les refredar."),
       U8(u8"Cuece las berenjenas, los pimientos y las cebollas y déjalas enfriar.")},
      // ho stands for no noun; a noun of the same gender in both languages
      {U8(u8"El senyal és feble i no ho entenc."), U8(u8"La señal es débil y no lo entiendo.")},
      {U8(u8"La casa és gran i la vull comprar."), "La casa es grande y la quiero comprar."},
      // la before a noun is its article
      {U8(u8"Les dades són aquí i la casa també."), U8(u8"Los datos están aquí y la casa también.")},
      // and so is la after a preposition, before a word that spells a verb
      // too (tarde)
      {"La calor i a la tarda va ploure.", U8(u8"El calor y por la tarde llovió.")},
      // and la before a participle said of a person, which takes no pronoun
      {"La guineu es va fer l'ofesa.", "El zorro se hizo la ofendida."},
      // and the elided article of an adjective of both genders after a
      // woman's fer-se takes her gender
      {"La nena es fa l'interessant.", U8(u8"La niña se hace la interesante.")},
      {"Ella es va fer l'innocent.", U8(u8"Ella se hizo la inocente.")},
      // a while that says how long is no noun the pronoun stands for, but
      // where it is spent
      {"Deixeu-la refredar una estona abans de servir-la.", "Dejadla enfriar un rato antes de servirla."},
      {"Cuineu la carn una bona estona i talleu-la.", "Cocinad la carne un buen rato y cortadla."},
      {"Remeneu la salsa tota l'estona i retireu-la.", "Removed la salsa todo el rato y retiradla."},
      {"No deixeu la truita massa estona al foc. Per girar-la, feu servir un plat.",
       U8(u8"No dejéis la tortilla demasiado rato al fuego. Para girarla, usad un plato.")},
      {"Bateu la nata molta estona i guardeu-la.", "Batid la nata mucho rato y guardadla."},
      {"Vam passar una bona estona i la recordarem.", "Pasamos un buen rato y lo recordaremos."},
      {"Aquesta estona la passarem junts.", "Este rato lo pasaremos juntos."},
      // nor is a bare noun whose que tells what it is of, but the noun
      // with its article
      {"Em fa por que no la trobin.", "Me da miedo que no la encuentren."},
      {"Tinc por que la perdin.", "Tengo miedo de que la pierdan."},
      {U8(u8"La por és forta i la noto."), "El miedo es fuerte y lo noto."},
  });
}

TEST(CatalanVerbPhrasesTest, APresentThatStatesIsNoCommandAtTheStartOfAClause) {
  ExpectCatalanTranslations({
      // estar, tenir and necessitar command with other forms
      {"Esteu en un directori.", U8(u8"Estáis en un directorio.")},
      {"Teniu canvis.", U8(u8"Tenéis cambios.")},
      {"Necessiteu privilegis.", U8(u8"Necesitáis privilegios.")},
      {U8(u8"Ordre no vàlida: esteu en una bisecció"), U8(u8"Orden no válida: estáis en una bisección")},
      {"Estigueu atents.", "Estad atentos."},
      // another verb's present of vosaltres commands there
      {"Premeu una tecla.", "Pulsad una tecla."},
  });
}

TEST(CatalanVerbPhrasesTest, AFormOfVenirAndVendreSellsBeforeDeTot) {
  ExpectCatalanTranslations({
      {"on venien de tot", U8(u8"donde vendían de todo")},
      {U8(u8"Aquí venen de tot."), U8(u8"Aquí venden de todo.")},
      {U8(u8"Venien de tot i més."), U8(u8"Vendían de todo y más.")},
      // de tot arreu, de tot el món: where they come from
      {"Venien de tot arreu.", U8(u8"Venían de todas partes.")},
      {U8(u8"Venen de tot el món."), "Vienen de todo el mundo."},
      {"venen de casa", "vienen de casa"},
      // before a noun with no determiner: what is sold; a person comes
      {"Al mercat venen fruita i verdura.", "En el mercado venden fruta y verdura."},
      {U8(u8"A la fleca venen pa de pagès."), U8(u8"En la panadería venden pan de payés.")},
      {"Ella venia roba al mercat.", U8(u8"Ella vendía ropa en el mercado.")},
      {U8(u8"Venen turistes cada estiu."), "Vienen turistas cada verano."},
      {U8(u8"Els meus cosins venen demà."), U8(u8"Mis primos vienen mañana.")},
      {"Venen amb tren.", "Vienen en tren."},
      // a plural form before a singular noun with its determiner sells it,
      // the noun being no subject of it; a noun of time, a person or a
      // group still comes, and a singular form may have it for subject
      {"Al mercat venen el pa.", "En el mercado venden el pan."},
      {"Venien una casa a la platja.", U8(u8"Vendían una casa en la playa.")},
      {"Venen l'oli a bon preu.", "Venden el aceite a buen precio."},
      {"Venen el dilluns.", "Vienen el lunes."},
      {"Venen el pare i la mare.", "Vienen el padre y la madre."},
      {"Venen un grup d'amics.", "Vienen un grupo de amigos."},
      {U8(u8"Venia el pa de França."), U8(u8"Venía el pan de Francia.")},
      {"Venen els nens.", U8(u8"Vienen los niños.")},
      // so does a singular form before a plural noun, but for a noun of
      // time or a person
      {"No venia les verdures al mercat.", U8(u8"No vendía las verduras en el mercado.")},
      {"Venies les pomes?", U8(u8"¿Vendías las manzanas?")},
      {"Venia els dilluns.", U8(u8"Venía los lunes.")},
      // after a pronoun of the direct object: what is sold, but for the
      // pronoun of an infinitive after a or de
      {"Ho venen per deu euros.", "Lo venden por diez euros."},
      {"Les venen al mercat.", "Las venden en el mercado."},
      {U8(u8"La venia cada dia."), U8(u8"La vendía cada día.")},
      {"Ho venen a buscar.", "Lo vienen a buscar."},
      {"La venia a veure cada dia.", U8(u8"La venía a ver cada día.")},
      // goods before que and a plural form: what is sold, but what is come
      // for before an infinitive, and where plural goods come from
      {U8(u8"El pa que venen és bo."), "El pan que venden es bueno."},
      {"La roba que venien era cara.", U8(u8"La ropa que vendían era cara.")},
      {"Les entrades que venen a la taquilla.", "Las entradas que venden en la taquilla."},
      {"El pa que venen a buscar.", "El pan que vienen a buscar."},
      {U8(u8"Les fruites que venen de València."), "Las frutas que vienen de Valencia."},
      {"Els nens que venen.", U8(u8"Los niños que vienen.")},
  });
}

TEST(CatalanVerbPhrasesTest, ThePluralIndirectObjectIsLes) {
  ExpectCatalanTranslations({
      // els before a verb of saying or giving and the clause it says
      {"Els vaig dir que no.", "Les dije que no."},
      {U8(u8"Els explicaré com es fa."), U8(u8"Les explicaré cómo se hace.")},
      {U8(u8"La monitora els explicarà quins animals viuen a la marjal."),
       U8(u8"La monitora les explicará qué animales viven en el marjal.")},
      {U8(u8"Els diré quin dia vindré i quantes places queden."),
       U8(u8"Les diré qué día vendré y cuántas plazas quedan.")},
      {"Els va contestar que no.", U8(u8"Les contestó que no.")},
      {U8(u8"Els vaig respondre que sí."), U8(u8"Les respondí que sí.")},
      // and with no clause after it, where no plural thing before els is
      // what is answered or written
      {"Escriviu-nos un correu i els contestarem.", U8(u8"Escribidnos un correo y les contestaremos.")},
      {"Els vaig respondre ahir.", U8(u8"Les respondí ayer.")},
      {U8(u8"Els escriuré aviat."), U8(u8"Les escribiré pronto.")},
      {"Els nens juguen i els contestem.", U8(u8"Los niños juegan y les contestamos.")},  // persons before
      {"Ens escriuen i els contestem.", "Nos escriben y les contestamos."},  // ens, the pronoun, no noun
      // but what is answered, with no clause after it
      {"Els he contestat tots.", "Los he contestado todos."},
      // a verb whose person is always the indirect object, also past the
      // auxiliary of a compound tense or of the past
      {"Els ha agradat molt.", "Les ha gustado mucho."},
      {"Els va costar molt trobar-la.", U8(u8"Les costó mucho encontrarla.")},
      {U8(u8"Els va semblar bé."), U8(u8"Les pareció bien.")},
      // past the quote that opens a quoted object
      {U8(u8"Els he donat «permisos»."), U8(u8"Les he dado «permisos».")},
      {U8(u8"Les branques a les quals se'ls està fent «rebase»."),
       U8(u8"Las ramas a las que se les está haciendo «rebase».")},
      {U8(u8"Els veig «aquí»."), U8(u8"Los veo «aquí».")},
      // past the de of an obligation
      {"Els vaig haver de dir que no.", "Les tuve que decir que no."},
      {"Els hem de donar pa.", "Les tenemos que dar pan."},
      {"Els hem de veure.", "Los tenemos que ver."},
      // past the a or de that joins tornar, acabar... to the infinitive
      // whose pronouns they carry, before it or after it; not past the a of
      // a verb whose own object the person is
      {"Els torno a tirar aigua.", "Les vuelvo a echar agua."},
      {"Cal tornar-los a tirar aigua.", "Hay que volverles a echar agua."},
      {"Els acabo de donar el llibre.", "Les acabo de dar el libro."},
      {"Vull tornar-los a veure.", "Quiero volverlos a ver."},
      {"Els vaig obligar a menjar verdura.", U8(u8"Los obligué a comer verdura.")},
      // the els hi of spoken Catalan: hi adds nothing
      {"Els hi he dit que vinguin.", "Les he dicho que vengan."},
      {"Els hi agrada molt.", "Les gusta mucho."},
      {"Els hi dono el llibre.", "Les doy el libro."},
      // with nothing after a verb of giving, els is the object and hi the
      // person given to
      {"Els hi dono.", "Se los doy."},
      {"Els hi he donat.", "Se los he dado."},
      {"Els llibres, els hi vaig portar.", U8(u8"Los libros, se los llevé.")},
      // the tag of a line of dialogue: what was said is the object of saying
      {U8(u8"—Bon dia —els va dir."), U8(u8"—Buenos días —les dijo.")},
      {U8(u8"—Ja és tard —els ha dit."), U8(u8"—Ya es tarde —les ha dicho.")},
      // els the direct object: a verb of seeing, or nothing after the verb
      {"Els he vist que jugaven.", "Los he visto que jugaban."},
      {"Els vaig veure ahir.", "Los vi ayer."},
      // -los after a command: a noun after it makes it the indirect
      // object, an adjective the state the direct one is left in
      {"Dona-los pa.", "Dales pan."},
      {"Poseu-los sencers a la safata.", "Ponedlos enteros en la bandeja."},
      {U8(u8"Serviu-los freds."), U8(u8"Servidlos fríos.")},
  });
}

TEST(CatalanVerbPhrasesTest, APersonObjectTakesThePersonalA) {
  ExpectCatalanTranslations({
      {U8(u8"Troba algú que l'ajudi."), "Encuentra a alguien que le ayude."},
      {"Ha detingut tres membres de la banda.", "Ha detenido a tres miembros de la banda."},
      {"Han detingut dos traficants.", "Han detenido a dos traficantes."},
      // those one enrols, calls together, introduces or beats
      {"Els pares que vulguin apuntar-hi els seus fills.", "Los padres que quieran apuntar a sus hijos."},
      {"Va batre el porter i han convocat els pares. Va presentar la seva dona.",
       U8(u8"Batió al portero y han convocado a los padres. Presentó a su mujer.")},
      // but for the subject of a passive
      {U8(u8"Hi estan convidats tots els veïns; va ser rebut el director."),
       U8(u8"Están invitados todos los vecinos; fue recibido el director.")},
      // those answerable for a deed, and those of a trade or an office
      {"La policia busca el responsable.", U8(u8"La policía busca al responsable.")},
      {"Han trobat aviat els responsables del robatori.", "Han encontrado pronto a los responsables del robo."},
      {"Truqueu el propietari o un professional.", "Llamad al propietario o a un profesional."},
      // those who take part, win, come or stand for a post, and those a mishap touches
      {"Vam felicitar els guanyadors i van rescatar els excursionistes.",
       "Felicitamos a los ganadores y rescataron a los excursionistas."},
      {"Han triat el candidat. Va saludar els assistents. Ajudeu els afectats.",
       U8(u8"Han elegido al candidato. Saludó a los asistentes. Ayudad a los afectados.")},
      // rodear and complacer take the a of their person too
      {"La policia va envoltar els lladres.", U8(u8"La policía rodeó a los ladrones.")},
      {"Sembla afegida per complaure el lector.", U8(u8"Parece añadida para complacer al lector.")},
      // so does an animal one keeps
      {"Ha portat el gos al veterinari.", "Ha llevado al perro al veterinario."},
      {"Busco el meu gat.", "Busco a mi gato."},
      // after que of a request the one asked does it: the noun phrase is the object
      {"Demanem a tothom que ajudi la senyora Rosa.", U8(u8"Pedimos a todo el mundo que ayude a la señora Rosa.")},
      {U8(u8"Li va demanar que saludés el director."), U8(u8"Le pidió que saludara al director.")},
      {U8(u8"No veig ningú."), "No veo a nadie."},
      {U8(u8"Has vist algú?"), U8(u8"¿Has visto a alguien?")},
      {U8(u8"Hi ha algú?"), U8(u8"¿Hay alguien?")},  // no object of a verb of persons
      // the noun phrase after pero is the subject of its own clause, past
      // a participle that spells a verb of persons (ferits: heridos)
      {U8(u8"No hi va haver ferits, però els treballadors van sortir."),
       "No hubo heridos, pero los trabajadores salieron."},
      {U8(u8"Hi va haver ferits, però els treballadors van haver de sortir."),
       "Hubo heridos, pero los trabajadores tuvieron que salir."},
      // and so after the interrogative of an indirect question, past its verb
      {"Mira com juguen els nens.", U8(u8"Mira cómo juegan los niños.")},
      // en before a first name after such a verb is the a
      {"Conec en Joan.", "Conozco a Joan."},
      {"Vaig veure en Pere ahir.", "Vi a Pere ayer."},
      {"Busca en Google.", "Busca en Google."},
      {"Penso en Joan.", "Pienso en Joan."},
      // and so is a first name right after it, with no article
      {"Conec Pere des de fa anys.", U8(u8"Conozco a Pere desde hace años.")},
      {"Veig Maria cada dia.", U8(u8"Veo a María cada día.")},
      {"Coneixes Pau?", U8(u8"¿Conoces a Pau?")},
      {"Em coneix Pere.", "Me conoce Pere."},  // an object pronoun before the verb: the subject
      // a participle of no compound tense qualifies the name: a greeting
      {"Estimat Jordi: t'escric des de Girona.", "Querido Jordi: te escribo desde Girona."},
      {"He estimat Jordi.", "He querido a Jordi."},
      {"Conec Barcelona.", "Conozco Barcelona."},
      {"Saluda tothom.", "Saluda a todo el mundo."},
      // a noun that counts persons opens the object as a determiner does
      {U8(u8"La crisi afectarà milers de famílies."), U8(u8"La crisis afectará a miles de familias.")},
      {"Ajudarem centenars de persones.", "Ayudaremos a centenares de personas."},
      {"Hi havia milers de persones.", U8(u8"Había miles de personas.")},
      // apoyar of a phrase of support takes a thing with no a, and a person
      // or a body of persons with it, no place
      {U8(u8"Els regidors van donar suport a la moció."), U8(u8"Los regidores apoyaron la moción.")},
      {"Donem suport al projecte.", "Apoyamos el proyecto."},
      {"Fem costat a aquesta iniciativa.", "Apoyamos esta iniciativa."},
      {"L'entitat dona suport als nous horaris.", "La entidad apoya los nuevos horarios."},
      {"Cal donar suport a les empreses.", "Hay que apoyar a las empresas."},
      // the dative before the verb that doubles the thing goes
      {U8(u8"Li donaran suport a la proposta."), U8(u8"Apoyarán la propuesta.")},
      {U8(u8"No li van donar suport al pla."), U8(u8"No apoyaron el plan.")},
      {U8(u8"Els fem costat a les mesures."), U8(u8"Apoyamos las medidas.")},
      {"Van venir milers de persones.", "Vinieron miles de personas."},
      {U8(u8"La crisi afectarà milers d'empreses."), U8(u8"La crisis afectará miles de empresas.")},
      // the person made, let, seen or heard to do what the infinitive says,
      // with no object pronoun before the verb: then the subject
      {"Va fer venir el metge.", U8(u8"Hizo venir al médico.")},
      {"Vaig sentir cantar la meva germana.", U8(u8"Oí cantar a mi hermana.")},
      {"Em va fer venir el metge.", U8(u8"Me hizo venir el médico.")},
      {"Va fer caure el got.", "Hizo caer el vaso."},
      // so does a noun of persons the dictionary holds as an adjective too
      {"La policia va detenir dos joves.", U8(u8"La policía detuvo a dos jóvenes.")},
      {"Van ajudar els ancians.", "Ayudaron a los ancianos."},
      {U8(u8"Vaig conèixer el poeta."), U8(u8"Conocí al poeta.")},
      {"Els pares poden recollir els nens.", U8(u8"Los padres pueden recoger a los niños.")},
      {"Consulti el seu metge.", U8(u8"Consulte a su médico.")},
      {U8(u8"Estaven esperant el tècnic."), U8(u8"Estaban esperando al técnico.")},
      // the people of a match, and the verbs of the crowd's whistles and
      // applause
      {"Van obligar l'entrenador a dimitir.", "Obligaron al entrenador a dimitir."},
      {U8(u8"Tothom va aplaudir el capità."), U8(u8"Todo el mundo aplaudió al capitán.")},
      {U8(u8"Els aficionats van xiular l'àrbitre."), U8(u8"Los aficionados silbaron al árbitro.")},
      {"Van xiular el jugador.", "Silbaron al jugador."},
      // and a team after those verbs and after derrotar
      {U8(u8"El públic va aplaudir l'equip."), U8(u8"El público aplaudió al equipo.")},
      {U8(u8"Van derrotar la selecció."), U8(u8"Derrotaron a la selección.")},
      // ... and after those of praise and victory, its possessive before it or its article
      {"Els aficionats van xiular el seu equip.", "Los aficionados silbaron a su equipo."},
      {"Van felicitar l'equip.", "Felicitaron al equipo."},
      {U8(u8"Van vèncer la nostra selecció."), U8(u8"Vencieron a nuestra selección.")},
      // ... and after mantener that keeps it in the game
      {U8(u8"Les aturades van mantenir el seu equip dins de l'eliminatòria."),
       "Las paradas mantuvieron a su equipo dentro de la eliminatoria."},
      {"La mare va mantenir els seus fills.", "La madre mantuvo a sus hijos."},  // persons kept
      // and one after an adjective before it
      {"Vaig trobar-hi una antiga companya.", U8(u8"Encontré a una antigua compañera.")},
      {U8(u8"Vam conèixer un jove metge."), U8(u8"Conocimos a un joven médico.")},
      // a person joined to such an object takes the a too, but the subject
      // of a verb after it
      {U8(u8"Vaig conèixer el poeta i l'arquitecte."), U8(u8"Conocí al poeta y al arquitecto.")},
      {"Van ajudar el metge i la infermera.", U8(u8"Ayudaron al médico y a la enfermera.")},
      {"Va saludar el metge i la infermera va arribar.", U8(u8"Saludó al médico y la enfermera llegó.")},
      {U8(u8"Van contractar el traductor."), "Contrataron al traductor."},
      // the verbs of calling up, signing, evacuating and treating persons
      {U8(u8"L'alcalde va convocar els veïns."), U8(u8"El alcalde convocó a los vecinos.")},
      {"El club va fitxar un davanter.", U8(u8"El club fichó a un delantero.")},
      {"El club ha fitxat un migcampista brasiler.", U8(u8"El club ha fichado a un mediocampista brasileño.")},
      {U8(u8"El club ha renovat el capità."), U8(u8"El club ha renovado al capitán.")},
      {U8(u8"L'entrenador va alinear el porter suplent."), U8(u8"El entrenador alineó al portero suplente.")},
      // a defender or a guide in the masculine, where the feminine is the
      // defence or the guidebook
      {U8(u8"L'àrbitre va expulsar el defensa."), U8(u8"El árbitro expulsó al defensa.")},
      {U8(u8"L'entrenador va substituir el defensa central."), U8(u8"El entrenador sustituyó al defensa central.")},
      {"Van contractar un guia.", U8(u8"Contrataron a un guía.")},
      {U8(u8"Van evacuar els veïns de l'edifici."), "Evacuaron a los vecinos del edificio."},
      {"Van vacunar els nens.", U8(u8"Vacunaron a los niños.")},
      {U8(u8"La jutgessa ha citat a declarar l'exalcalde."), "La jueza ha citado a declarar al exalcalde."},
      {"La vaga ha afectat milers de viatgers.",
       "La huelga ha afectado a miles de viajeros."},  // travellers are persons
      {U8(u8"Els jugadors van saludar el públic."), U8(u8"Los jugadores saludaron al público.")},  // the audience
      // ... and so are the pupils, the crew and the staff
      {"El director va felicitar l'alumnat.", U8(u8"El director felicitó al alumnado.")},
      {U8(u8"Van rescatar la tripulació."), U8(u8"Rescataron a la tripulación.")},
      {"L'empresa va acomiadar el personal.", U8(u8"La empresa despidió al personal.")},
      // the verbs of a court and of a copy sent, past a complement of the
      // verb before the object
      {"Han condemnat el diputat.", "Han condenado al diputado."},
      {"Han condemnat a dos anys el gerent.", U8(u8"Han condenado a dos años al gerente.")},
      {U8(u8"Va posar en còpia la directora."), "Puso en copia a la directora."},
      // echar of fer fora throws a person out
      {"Fan fora el porter.", "Echan al portero."},
      {"Van fer fora el director.", "Echaron al director."},
      // a noun of a person whose thing is the likelier object
      {"Vaig perdre la cartera.", U8(u8"Perdí la cartera.")},
      {"Vaig trobar les carteres dels meus pares.", U8(u8"Encontré las carteras de mis padres.")},
      // a club after a verb of a contest, which a third person singular
      // that opens the sentence has for its subject; not what is won, nor
      // a noun written with a capital
      {"Van guanyar el Sevilla.", "Ganaron al Sevilla."},
      {U8(u8"El Barça va guanyar el Sevilla per dos a zero."), U8(u8"El Barça ganó al Sevilla por dos a cero.")},
      {U8(u8"El Madrid ha eliminat el València."), "El Madrid ha eliminado al Valencia."},
      {"Van golejar el Girona.", "Golearon al Girona."},
      {U8(u8"Vam vèncer el Girona."), "Vencimos al Girona."},
      // past the time of the day between
      {U8(u8"El Barça va guanyar ahir al vespre el Girona."), U8(u8"El Barça ganó ayer por la noche al Girona.")},
      {U8(u8"El Barça va guanyar diumenge a la tarda el Girona."),
       U8(u8"El Barça ganó el domingo por la tarde al Girona.")},
      // also with the a that Catalan puts before it, which names no place
      {U8(u8"El Barça va guanyar al Madrid."), U8(u8"El Barça ganó al Madrid.")},
      {"Van derrotar al Sevilla per dos a zero.", "Derrotaron al Sevilla por dos a cero."},
      {"Va guanyar el Sevilla.", U8(u8"Ganó el Sevilla.")},
      {"Guanyar el partit.", "Ganar el partido."},
      {"Van guanyar la lliga.", "Ganaron la liga."},
      {"Va guanyar el Premi Nacional.", U8(u8"Ganó el Premio Nacional.")},
      {"Han eliminat el Fitxer.", "Han eliminado el Fichero."},
      // a name the dictionary lacks is a club after the verbs of winning,
      // a program's name after eliminar; a club the dictionary holds as a
      // name takes the a after ganar too
      {U8(u8"Van guanyar el Barça."), U8(u8"Ganaron al Barça.")},
      {"Heu eliminat el Dropbox.", U8(u8"Habéis eliminado el Dropbox.")},
      {"Van guanyar el Betis.", "Ganaron al Betis."},
      {"Era un home jove.", "Era un hombre joven."},
      // a first name that also names a place, after the article, is the
      // person
      {U8(u8"Vaig veure la Núria ahir."), "Vi a Nuria ayer."},
      {U8(u8"Visito la vall de Núria."), "Visito el valle de Nuria."},
      {"Visito Girona.", "Visito Girona."},
      // the a goes before todo that opens the noun phrase
      {"Convido tots els meus amics.", "Invito a todos mis amigos."},
      {U8(u8"Vaig ajudar tots els veïns."), U8(u8"Ayudé a todos los vecinos.")},
      {"Vaig llegir tots els llibres.", U8(u8"Leí todos los libros.")},
      {"Ho sap tothom.", "Lo sabe todo el mundo."},
      // with an object pronoun before the verb the noun phrase after it is
      // its subject
      {"Em va trucar la Maria.", U8(u8"Me llamó María.")},
      {"Em va ajudar el meu pare.", U8(u8"Me ayudó mi padre.")},
      {"La va veure el metge.", U8(u8"La vio el médico.")},
      {"Va ajudar el seu pare.", U8(u8"Ayudó a su padre.")},
      {U8(u8"Havia amagat el seu germà al graner."), U8(u8"Había escondido a su hermano en el granero.")},
      {"Va ocultar el seu fill.", U8(u8"Ocultó a su hijo.")},
      {"Va amagar el llibre.", U8(u8"Escondió el libro.")},
      // trucar takes its person with a: without it the noun phrase after
      // the verb is its subject
      {U8(u8"Mentre sopàvem, va trucar la meva mare."), U8(u8"Mientras cenábamos, llamó mi madre.")},
      {"Ha trucat el director.", "Ha llamado el director."},
      {"Va trucar a la seva mare.", U8(u8"Llamó a su madre.")},
      // but a first or second person, an infinitive and an imperative that
      // opens its sentence have no such subject: the noun phrase is the
      // person called
      {"Truca la teva mare.", "Llama a tu madre."},
      {U8(u8"Trucaré la meva mare."), U8(u8"Llamaré a mi madre.")},
      {"Truqueu el metge.", U8(u8"Llamad al médico.")},
      {"Has de trucar la teva mare.", "Debes llamar a tu madre."},
      {U8(u8"Caldrà cridar el metge."), U8(u8"Habrá que llamar al médico.")},  // the que of hay que
      {"Cal trucar el fuster.", "Hay que llamar al carpintero."},
      {"Hem de trucar el lampista.", "Tenemos que llamar al fontanero."},  // the trades called to a house
      {"Truca l'electricista.", "Llama al electricista."},
      // so is the que of tener que, of haver de and of the Valencian tindre que
      {"Havia de veure la meua mare.", U8(u8"Tenía que ver a mi madre.")},
      {U8(u8"He de veure el meu germà."), "Tengo que ver a mi hermano."},
      {"Tinc que vore la meua iaia.", "Tengo que ver a mi yaya."},
      {"He trucat la meva germana.", "He llamado a mi hermana."},
      {U8(u8"Truca la teva mare cada dia."), U8(u8"Llama a tu madre cada día.")},
      // portar, deixar and necessitar take the a of a person as ajudar does
      {"Porteu les nenes a l'escola.", U8(u8"Llevad a las niñas a la escuela.")},
      {"Vaig portar el meu fill al metge.", U8(u8"Llevé a mi hijo al médico.")},
      {"Deixa els nens a casa.", U8(u8"Deja a los niños en casa.")},
      {U8(u8"Necessito el meu germà."), "Necesito a mi hermano."},
      {"Porta el llibre a casa.", "Lleva el libro a casa."},  // no person
      // the trades one calls to the house are persons too
      {"Vaig cridar el fuster.", U8(u8"Llamé al carpintero.")},
      {U8(u8"Has de trucar el mecànic."), U8(u8"Debes llamar al mecánico.")},
      // and so are the services one calls for help, after llamar alone
      {"Truca la grua.", U8(u8"Llama a la grúa.")},
      {U8(u8"Truqueu una ambulància."), "Llamad a una ambulancia."},
      {"Veig la grua.", U8(u8"Veo la grúa.")},
      {"Vam veure el jardiner.", "Vimos al jardinero."},
      // and the grandparents of the home's speech
      {"Vaig vore la meua iaia.", "Vi a mi yaya."},
      {"Visitem el iaio cada diumenge.", U8(u8"Visitamos al yayo cada domingo.")},
      // empujar, of the Valencian espentar, takes its person with a too
      {U8(u8"No espentes el teu germà."), "No empujes a tu hermano."},
      {"Va espentar la seua germana.", U8(u8"Empujó a su hermana.")},
      {"Espenta el carro.", "Empuja el carro."},  // no person
      {U8(u8"Coneixes el farmacèutic?"), U8(u8"¿Conoces al farmacéutico?")},
      // a verb form that spells a noun too (ajuda, mira) is the verb
      {"Ajuda la teva germana.", "Ayuda a tu hermana."},
      {"Ell mira la mare.", U8(u8"Él mira a la madre.")},
      // a word in small letters that a place or a first name spells is
      // the word: no person
      {"Veig la vall.", "Veo el valle."},
      {"Vull la pau.", "Quiero la paz."},
      {"Veig el prat.", "Veo el prado."},
      {"Veig la serra.", "Veo la sierra."},
  });
}

// seure and asseure's a, sentarse: en the seat, a the table of a meal, an infinitive, the
// sun, the shade and a side; the command to sit down opens a turn of a
// dialogue as it opens a sentence.
TEST(CatalanVerbPhrasesTest, SentarseEnTheSeat) {
  ExpectCatalanTranslations({
      {"Es seu a la cadira.", "Se sienta en la silla."},
      {"S'asseu a la butaca.", "Se sienta en la butaca."},
      {U8(u8"Seieu al sofà."), U8(u8"Sentaos en el sofá.")},
      {"Em vaig asseure al banc del parc.", U8(u8"Me senté en el banco del parque.")},
      {"Ens vam asseure a la taula per sopar.", "Nos sentamos a la mesa para cenar."},
      {"Es va asseure al sol.", U8(u8"Se sentó al sol.")},
      // before an infinitive, what one sits down to do
      {"Es va asseure a llegir.", U8(u8"Se sentó a leer.")},
      {"Ens vam asseure a prendre el sol.", "Nos sentamos a tomar el sol."},
      {"Es va asseure a totes les cadires.", U8(u8"Se sentó en todas las sillas.")},
      {"Seu al meu costat.", U8(u8"Siéntate a mi lado.")},
      {U8(u8"—Seu aquí, que et portaré un cafè."), U8(u8"—Siéntate aquí, que te llevaré un café.")},
      {U8(u8"«Seu aquí», li va dir."), U8(u8"«Siéntate aquí», le dijo.")},
      {U8(u8"Li va dir: «Vine ací i seu»."), U8(u8"Le dijo: «Ven aquí y siéntate».")},
      {U8(u8"Li va dir: “Seu”."), U8(u8"Le dijo: “Siéntate”.")},
      {U8(u8"Li va dir: \"Seu\"."), U8(u8"Le dijo: \"Siéntate\".")},
  });
}

// enlairar-se of an aircraft is despegar, without the pronoun; of anything
// else it keeps the dictionary's elevarse.
TEST(CatalanVerbPhrasesTest, AnAircraftThatTakesOffDespega) {
  ExpectCatalanTranslations({
      {U8(u8"L'avió s'enlaira a les set del matí."), U8(u8"El avión despega a las siete de la mañana.")},
      {U8(u8"L'avió es va enlairar amb retard."), U8(u8"El avión despegó con retraso.")},
      {U8(u8"L'avió s'ha enlairat amb una hora de retard."), U8(u8"El avión ha despegado con una hora de retraso.")},
      {U8(u8"L'avió no s'enlaira."), U8(u8"El avión no despega.")},
      {U8(u8"Els avions s'enlairaran demà."), U8(u8"Los aviones despegarán mañana.")},
      {"El fum s'enlaira.", "El humo se eleva."},
  });
}

// el, la, els, les before a verb form that none of its noun or adjective
// readings agrees with is the verb's object (si el veus: si lo ves, not the
// voces; les tens: las tienes, not the tenso); a past
// subjunctive after que or si is the verb (que no ho fes: que no lo
// hiciera, not the noun fes); the que that opens a question goes.
TEST(CatalanVerbPhrasesTest, ObjectPronounsPastSubjunctivesAndQuestions) {
  ExpectCatalanTranslations({
      {"Si el veus, saluda'l.", U8(u8"Si lo ves, salúdalo.")},
      {"Si la veus, saluda-la.", U8(u8"Si la ves, salúdala.")},
      {"Si els veus, saluda'ls.", U8(u8"Si los ves, salúdalos.")},
      {"El porta a casa.", "Lo lleva a casa."},
      // before anar a and the infinitive it climbs from
      {"Els amics el van a veure cada tarda.", "Los amigos lo van a ver cada tarde."},
      {"Les veus dels nens.", U8(u8"Las voces de los niños.")},  // a noun that agrees
      {"Les tens penjades al costat de la porta.", "Las tienes colgadas junto a la puerta."},
      {"Ja els tens?", U8(u8"¿Ya los tienes?")},
      {U8(u8"La tens aquí."), U8(u8"La tienes aquí.")},
      {U8(u8"Està tens."), U8(u8"Está tenso.")},  // the adjective after a copula
      {"El guia ens va portar al museu.", U8(u8"El guía nos llevó al museo.")},
      // after another weak pronoun the article is the object, whatever noun
      // the verb spells; so is the pronoun of a group written as one word
      {"Se la porta.", "Se la lleva."},
      {"Ens la veu.", "Nos la ve."},
      {"Se'ls veu contents.", "Se los ve contentos."},
      {U8(u8"Te'ls porto demà."), U8(u8"Te los llevo mañana.")},
      {"La veu cada dia.", U8(u8"La voz cada día.")},  // no pronoun before: the noun
      // opening a question before the clause it takes, the verb
      {"Veus si ve?", U8(u8"¿Ves si viene?")},
      {"Veus com ho fa?", U8(u8"¿Ves cómo lo hace?")},
      {"Veus que no?", U8(u8"¿Ves que no?")},
      // a second person alone before a comma calls on the one spoken to
      {U8(u8"Veus, no t'ho deia?"), U8(u8"Ves, ¿no te lo decía?")},
      {"Veieu, no us ho deia?", U8(u8"Ved, ¿no os lo decía?")},
      {U8(u8"Capacitats que l'aplicació admet"), U8(u8"Capacidades que la aplicación admite")},  // a label
      {"Li vaig dir que no ho fes.", "Le dije que no lo hiciera."},
      {"Volia que ho fes ell.", U8(u8"Quería que lo hiciera él.")},
      {"Si ho fes, t'ajudaria.", U8(u8"Si lo hiciera, te ayudaría.")},
      // a phrase of place or time may stand between que and the verb
      {U8(u8"Convindria que a l'estiu fes exercicis."), U8(u8"Convendría que en verano hiciera ejercicios.")},
      {"Volia que a casa fes els deures.", U8(u8"Quería que en casa hiciera los deberes.")},
      {"Fes-ho ara.", "Hazlo ahora."},
      {"Que vens amb nosaltres?", U8(u8"¿Vienes con nosotros?")},
      {"Que no ho saps?", U8(u8"¿No lo sabes?")},
      {"Que em passes la sal?", U8(u8"¿Me pasas la sal?")},
      // so before a set phrase (hi ha)
      {"Que hi ha la Marta?", U8(u8"¿Está Marta?")},
      {U8(u8"—Que has vist el Joan?"), U8(u8"—¿Has visto a Joan?")},
      {U8(u8"Què vols?"), U8(u8"¿Qué quieres?")},
      {"Que vingui!", U8(u8"¡Que venga!")},
      {"Visitem els avis diumenge.", "Visitamos a los abuelos el domingo."},
      {"Va avisar els agents.", U8(u8"Avisó a los agentes.")},
      {"Recordo els personatges.", "Recuerdo a los personajes."},
  });
}

// A word that is a noun or adjective and a gerund (visitant, restant) is
// the adjective right after its noun, the gerund after estar or before the
// gerund's object or a quotation; a word that is a noun and a modal verb
// (vol, pot) is the verb before an infinitive, whatever comes before it.
// After mig or mitja a word is the noun it halves.
TEST(CatalanVerbPhrasesTest, AGerundAfterItsNounAModalBeforeAnInfinitiveAndANounAfterAHalf) {
  ExpectCatalanTranslations({
      {"L'equip visitant va marcar primer.", U8(u8"El equipo visitante marcó primero.")},
      {"Un color brillant.", "Un color brillante."},
      {"La part restant.", "La parte restante."},
      {U8(u8"Està visitant la ciutat."), U8(u8"Está visitando la ciudad.")},
      {"Veia el nen visitant el museu.", U8(u8"Veía al niño visitando el museo.")},
      {"Va sortir corrent.", U8(u8"Salió corriendo.")},
      {"Va sortir de casa corrent.", U8(u8"Salió de casa corriendo.")},
      {"Vam baixar les escales corrent.", "Bajamos las escaleras corriendo."},
      {"Va creuar el carrer corrent.", U8(u8"Cruzó la calle corriendo.")},
      {"Va travessar el pont corrent.", U8(u8"Atravesó el puente corriendo.")},
      {U8(u8"Va creuar a França."), U8(u8"Cruzó a Francia.")},  // where one crosses to
      {U8(u8"Té un compte corrent."), "Tiene una cuenta corriente."},
      // after the place a verb of going goes to or from, how one went
      {U8(u8"L'afició va sortir de l'estadi cantant."), U8(u8"La afición salió del estadio cantando.")},
      // after the object of a verb, before its own complement, how it was
      // done; a noun of a person where the gerund is (cantant, navegant)
      {U8(u8"Van celebrar la victòria cantant fins a la nit."),
       U8(u8"Celebraron la victoria cantando hasta la noche.")},
      {"Va aprendre l'idioma navegant per internet.", U8(u8"Aprendió el idioma navegando por internet.")},
      {"Va passar la tarda estudiant a la biblioteca.", U8(u8"Pasó la tarde estudiando en la biblioteca.")},
      {"Accelera per un factor constant.", "Acelera por un factor constante."},
      {U8(u8"Desactiveu aquest missatge executant «git config»."),
       U8(u8"Desactivad este mensaje ejecutando «git config».")},
      {"De gran vol ser metge.", U8(u8"De mayor quiere ser médico.")},
      {U8(u8"El vol sortirà tard."), U8(u8"El vuelo saldrá tarde.")},
      {"El pot de mel.", "El tarro de miel."},
      // after mig or mitja, the noun it halves
      {"Mitja dotzena d'ous.", "Media docena de huevos."},
      {"Vindrem a mitja tarda.", "Vendremos a media tarde."},
      {"Mig quilo de farina.", "Medio kilo de harina."},
  });
}

// sent after continuar or seguir, or after the tot i of a concession, is
// the gerund of ser, elsewhere sentir's present; tot i before an infinitive
// is a pesar de; a numeral that spells a verb form (deu, nou) before mil or
// milions counts.
TEST(CatalanVerbPhrasesTest, SentOfSerAndNumeralsBeforeMil) {
  ExpectCatalanTranslations({
      {"Els sous continuen sent baixos.", U8(u8"Los sueldos continúan siendo bajos.")},
      {"Segueix sent el millor.", "Sigue siendo el mejor."},
      {"Ho sent molt.", "Lo siente mucho."},
      {U8(u8"Sent música."), U8(u8"Oye música.")},
      // the Valencian first person after em or jo, no gerund after em
      {U8(u8"Em sent bé."), "Me siento bien."},
      {U8(u8"No em sent bé."), "No me siento bien."},
      {"Em sent cansat.", "Me siento cansado."},
      {"Em sent una mica cansada.", "Me siento un poco cansada."},
      {U8(u8"Jo sent que no és així."), U8(u8"Yo siento que no es así.")},
      {"Jo sent un soroll.", "Yo oigo un ruido."},
      // a set phrase's verb takes the person of the reflexive before it too
      {"No es quede fora.", "No se quede fuera."},
      {"Vull que es quede fora.", "Quiero que se quede fuera."},
      {U8(u8"Tot i sent així, no hi vaig anar."), U8(u8"Aun siendo así, no fui.")},
      {"Tot i ser tard, vam sortir.", "A pesar de ser tarde, salimos."},
      {"Tot i no saber-ho, ho va fer.", "A pesar de no saberlo, lo hizo."},
      // before a noun with its determiner
      {"Tot i la pluja, vam sortir.", "A pesar de la lluvia, salimos."},
      {U8(u8"Tot i l'esforç, van perdre."), "A pesar del esfuerzo, perdieron."},
      {U8(u8"Més de deu mil persones."), U8(u8"Más de diez mil personas.")},
      {"Nou milions d'euros.", "Nueve millones de euros."},
      {"Em deu mil euros.", "Me debe mil euros."},
  });
}

TEST(CatalanVerbPhrasesTest, ACommandBeforeTheCommaOfAQuestion) {
  ExpectCatalanTranslations({
      {"Perdoneu, podeu tancar la porta?", U8(u8"Perdonad, ¿podéis cerrar la puerta?")},
      {U8(u8"Escolteu, què voleu?"), U8(u8"Escuchad, ¿qué queréis?")},
      // the question's own verb before the comma
      {"Podeu, si us plau, tancar la porta?", U8(u8"¿Podéis, por favor, cerrar la puerta?")},
  });
}

// qui after an article or a demonstrative is the relative que; alone it is
// quien, and after a verb that asks quién.
TEST(CatalanVerbPhrasesTest, QuiAfterAnArticleIsQue) {
  ExpectCatalanTranslations({
      {"Els qui vulguin venir, que s'apuntin.", "Los que quieran venir, que se apunten."},
      {U8(u8"La qui parla és la meva mare."), "La que habla es mi madre."},
      {"Aquells qui ho saben.", "Aquellos que lo saben."},
      {"Al qui ho vulgui, li ho donarem.", "Al que lo quiera, se lo daremos."},
      {"Qui ho vulgui, que ho digui.", "Quien lo quiera, que lo diga."},
      {U8(u8"No sé qui és."), U8(u8"No sé quién es.")},
  });
}

// demanar before the indirect question it asks is preguntar, its pronouns
// kept; before what is asked for it stays pedir.
TEST(CatalanVerbPhrasesTest, DemanarAQuestionIsPreguntar) {
  ExpectCatalanTranslations({
      {"Em va demanar si podia venir.", U8(u8"Me preguntó si podía venir.")},
      {U8(u8"Li vaig demanar què volia."), U8(u8"Le pregunté qué quería.")},
      {"Demana-li si vol venir.", U8(u8"Pregúntale si quiere venir.")},
      {U8(u8"Li demanaré per què ho va fer."), U8(u8"Le preguntaré por qué lo hizo.")},
      {"Em va demanar un favor.", U8(u8"Me pidió un favor.")},
      {U8(u8"Em va demanar que vingués."), U8(u8"Me pidió que viniera.")},
  });
}

TEST(CatalanVerbPhrasesTest, MoodWherePlaceAndDeOfAnInfinitive) {
  ExpectCatalanTranslations({
      // a clause of time before a command with its pronouns after it
      {"Quan arribes, telefona'm.", U8(u8"Cuando llegues, telefonéame.")},
      {"Quan arribes, digues-m'ho.", U8(u8"Cuando llegues, dímelo.")},
      // please set off by commas between them
      {"Quan acabe, per favor, avise'm.", U8(u8"Cuando acabe, por favor, avíseme.")},
      {"Quan arribes, si us plau, telefona'm.", U8(u8"Cuando llegues, por favor, telefonéame.")},
      // tan prompte com and en quant tell a time as quan does
      {"Tan prompte com arribes, avisa'm.", U8(u8"Tan pronto como llegues, avísame.")},
      {U8(u8"Tan prompte com arribe, t'avisaré."), U8(u8"Tan pronto como llegue, te avisaré.")},
      {U8(u8"En quant arribe, t'avisaré."), U8(u8"En cuanto llegue, te avisaré.")},
      {"En quant arriba, sopa.", "En cuanto llega, cena."},
      // ser after on asks where the subject after the elided article is
      {U8(u8"On és l'estació?"), U8(u8"¿Dónde está la estación?")},
      {U8(u8"Perdoni, on és l'estació?"), U8(u8"Perdone, ¿dónde está la estación?")},
      // so does the Valencian one, spelt as the first person, and Mire;
      // elsewhere the first person stays
      {U8(u8"Perdone, on és l'estació?"), U8(u8"Perdone, ¿dónde está la estación?")},
      {U8(u8"Perdonen, on és l'estació?"), U8(u8"Perdonen, ¿dónde está la estación?")},
      {U8(u8"Mire, no ho sé."), U8(u8"Mire, no lo sé.")},
      // ... also after the doncs, i or però of one who goes on speaking
      {U8(u8"Doncs mire, no ho sé."), U8(u8"Pues mire, no lo sé.")},
      {U8(u8"I escolte, què volia?"), U8(u8"Y escuche, ¿qué quería?")},
      {U8(u8"Jo sempre perdone, però no oblide."), "Yo siempre perdono, pero no olvido."},
      {U8(u8"Disculpe les molèsties."), "Disculpe las molestias."},
      {U8(u8"Moltes gràcies i perdone les molèsties."), "Muchas gracias y perdone las molestias."},
      {"Perdone.", "Perdone."},
      {"Li perdone tot.", "Le perdono todo."},
      // and the Valencian courteous command spelt as the first person
      // heading its clause beside a command that reads as nothing else
      {"Apague el foc i deixe-la reposar.", U8(u8"Apague el fuego y déjela reposar.")},
      {"Afija la llet i torne a posar-ho al foc.", U8(u8"Añada la leche y vuelva a ponerlo al fuego.")},
      {U8(u8"Descarregue el fitxer i òbriga'l."), U8(u8"Descargue el fichero y ábralo.")},
      {U8(u8"Tinga paciència i espere ací."), U8(u8"Tenga paciencia y espere aquí.")},
      // or in a sentence that says please
      {"Tanque la porta, per favor.", "Cierre la puerta, por favor."},
      {"Per favor, tanque la porta.", "Por favor, cierre la puerta."},
      {"Si us plau, reinicie l'ordinador.", "Por favor, reinicie el ordenador."},
      {"No tanque la porta, per favor.", "No cierre la puerta, por favor."},
      // and so the command of more than one, spelt as the third person plural
      {"Per favor, no fumen dins del local.", "Por favor, no fumen dentro del local."},
      {"Tanquen la porta, per favor.", "Cierren la puerta, por favor."},
      {"Els xiquets no fumen, per favor.", U8(u8"Los niños no fuman, por favor.")},
      // or that opens its sentence before its object, after no or a phrase
      // that speaks of nobody, of a verb of instructions; the speaker's
      // doings and habits, and the verbs of the mind, stay the first person
      {U8(u8"Seleccione una opció."), U8(u8"Seleccione una opción.")},
      {U8(u8"No esborre la carpeta de configuració."), U8(u8"No borre la carpeta de configuración.")},
      // ... or before what it is done with and its object
      {"Marque amb una creu la casella.", "Marque con una cruz la casilla."},
      {"Remene amb una cullera la salsa.", "Remueva con una cuchara la salsa."},
      // or of any verb before the reader's own things
      {"Espere el seu torn.", "Espere su turno."},
      // or of any verb after an instruction on its line
      {"Mostre el carnet. Deixe la roba a la taquilla.", U8(u8"Muestre el carné. Deje la ropa en la taquilla.")},
      {U8(u8"Seleccione una opció. Escolte el missatge."), U8(u8"Seleccione una opción. Escuche el mensaje.")},
      // after an adverb of the order of the steps too
      {U8(u8"Primer pele les creïlles."), "Primero pele las patatas."},
      {U8(u8"Després pose l'oli a la paella."), U8(u8"Después ponga el aceite en la sartén.")},
      {U8(u8"Per a fer la salsa, primer talle la ceba."), "Para hacer la salsa, primero corte la cebolla."},
      // after no, before the object of a verb that notices forbid, or an
      // infinitive of a verb that urges or with the speaker's pronoun
      {"No toque el vidre.", "No toque el vidrio."},
      {"No deixe la porta oberta.", "No deje la puerta abierta."},
      {"No dubte a trucar-me.", "No dude en llamarme."},
      {"No dubte en preguntar-ho.", "No dude en preguntarlo."},
      {"No deixe de visitar-nos.", "No deje de visitarnos."},
      {U8(u8"Dutxe's. No menge ací."), U8(u8"Dúchese. No coma aquí.")},  // after an instruction, any verb
      {U8(u8"Si té qualsevol problema, no dubte a trucar-nos."), "Si tiene cualquier problema, no dude en llamarnos."},
      {U8(u8"Si necessita ajuda, no dubte a trucar."), "Si necesita ayuda, no dude en llamar."},  // ayuda: no command
      {U8(u8"Si té dubtes, no dubte a preguntar."), "Si tiene dudas, no dude en preguntar."},  // dudas: the object
      // a reminder before que and a present or a future of a third person
      {U8(u8"Recorde que el termini acaba el dia trenta."), U8(u8"Recuerde que el plazo acaba el día treinta.")},
      {"No oblide que les portes tanquen a les deu.", "No olvide que las puertas cierran a las diez."},
      {"Recorde portar el document.", "Recuerde llevar el documento."},  // or an infinitive
      // of a medicine's leaflet or a product's label too
      {U8(u8"Agite l'ampolla abans d'usar-la."), "Agite la botella antes de usarla."},
      {U8(u8"Netege la superfície amb un drap humit."), U8(u8"Limpie la superficie con un trapo húmedo.")},
      {U8(u8"Per a preparar la crema, pose la llet en un cassó."),
       "Para preparar la crema, ponga la leche en un cazo."},
      {U8(u8"Quan acabe la instal·lació, reinicie l'ordinador."),
       U8(u8"Cuando acabe la instalación, reinicie el ordenador.")},
      {"Si el sistema ho demana, pose el document.", "Si el sistema lo pide, ponga el documento."},
      {"Si no rep el pagament, revise el compte.", "Si no recibe el pago, revise la cuenta."},
      // any verb, with its object or none, after a condition whose subject
      // left unsaid is the reader
      {"Si no troba la maleta, pregunte al conserge.", "Si no encuentra la maleta, pregunte al conserje."},
      {"Si arriba tard, espere.", "Si llega tarde, espere."},
      {"Porte el document.", "Lleve el documento."},
      {"Pague la factura.", "Pague la factura."},
      {U8(u8"Envie la sol·licitud abans del dia 5."), U8(u8"Envíe la solicitud antes del día 5.")},
      {"Compre el pa cada dia.", U8(u8"Compro el pan cada día.")},
      {"Si vols, compre el pa.", "Si quieres, compro el pan."},
      {"Quan arribe a casa, prepare el sopar.", "Cuando llego a casa, preparo la cena."},
      {"Tanque la porta cada nit.", "Cierro la puerta cada noche."},
      {"Si vols, tanque la porta.", "Si quieres, cierro la puerta."},
      {"Quan arribe a casa, tanque la porta.", "Cuando llego a casa, cierro la puerta."},
      // a clause of time before such an instruction among courteous commands,
      // one before on the line or one that reads as nothing else, tells a
      // time to come, but for the speaker's own
      {"Pose l'aigua al foc. Quan comence a bullir, apague el foc.",
       "Ponga el agua al fuego. Cuando empiece a hervir, apague el fuego."},
      {"Quan comence a bullir, apague el foc i deixe-la reposar.",
       U8(u8"Cuando empiece a hervir, apague el fuego y déjela reposar.")},
      {"Pose la llet. Quan jo arribe, tanque la porta.", "Ponga la leche. Cuando yo llego, cierro la puerta."},
      {"Tanque la porta i me'n vaig.", "Cierro la puerta y me voy."},
      {U8(u8"Primer pose la cafetera i després isc a comprar pa."),
       U8(u8"Primero pongo la cafetera y después salgo a comprar pan.")},  // isc: the first person alone
      {U8(u8"Tire l'aigua i deixe que bulla. Aleshores pose l'arròs."),
       "Echo el agua y dejo que hierva. Entonces pongo el arroz."},  // after the speaker's doings
      {"Pense el mateix que tu.", U8(u8"Pienso lo mismo que tú.")},
      {"Trobe el llibre molt interessant.", "Encuentro el libro muy interesante."},
      {U8(u8"Necessite una mica d'ajuda."), "Necesito un poco de ayuda."},
      {"Parle amb el metge.", U8(u8"Hablo con el médico.")},
      // and the command after one translated as one, joined to it
      {"Abans de continuar, tanque les aplicacions i dese el seu treball.",
       "Antes de continuar, cierre las aplicaciones y guarde su trabajo."},
      {U8(u8"Tinga paciència i espere ací. Pense que sí, i tinga en compte que no ho sé."),
       U8(u8"Tenga paciencia y espere aquí. Pienso que sí, y tenga en cuenta que no lo sé.")},
      // olvidar takes its infinitive with no de, olvidarse with it
      {U8(u8"Heu oblidat de fer «git add»?"), U8(u8"¿Habéis olvidado hacer «git add»?")},
      {"No oblideu de portar el passaport.", U8(u8"No olvidéis llevar el pasaporte.")},
      {"No us oblideu de portar el passaport.", U8(u8"No os olvidéis de llevar el pasaporte.")},
      {"Us heu oblidat de tancar la porta.", U8(u8"Os habéis olvidado de cerrar la puerta.")},
      // the description of an option in a program's help, after a wide gap,
      // commands
      {"--use-temp-file           Useu un fitxer temporari",
       "--use-temp-file           Usad un fichero temporal"},
      {U8(u8"--yydebug                 Engegueu la depuració"),
       U8(u8"--yydebug                 Poned en marcha la depuración")},
  });
}

TEST(CatalanVerbPhrasesTest, TheOpeningMarkOfAnExclamationOrAQuestion) {
  ExpectCatalanTranslations({
      // after a set phrase of several words that ends the sentence
      {"Porta el vi, si us plau!", U8(u8"¡Lleva el vino, por favor!")},
      {"Si us plau!", U8(u8"¡Por favor!")},
      {"Porta el vi, de pressa!", U8(u8"¡Lleva el vino, deprisa!")},
      // que before an adjective or an adverb exclaims; before a verb it
      // wishes
      {"Que bonic!", U8(u8"¡Qué bonito!")},
      {"Que tard!", U8(u8"¡Qué tarde!")},
      {"Que vingui!", U8(u8"¡Que venga!")},
      {"Que no vingui!", U8(u8"¡Que no venga!")},
      // and so does the que of a reason after a command, before a time
      {U8(u8"No tardes, que demà t'has d'alçar prompte!"), U8(u8"No tardes, ¡que mañana te debes levantar pronto!")},
      {U8(u8"Vine, que ara plou!"), U8(u8"Ven, ¡que ahora llueve!")},
      // and so before a verb whose Spanish form spells an adjective too
      {"Que visca el poble!", U8(u8"¡Que viva el pueblo!")},
      {"Que alegre!", U8(u8"¡Qué alegre!")},
      // a conjunction before the question word opens the question with it
      {"I com era?", U8(u8"¿Y cómo era?")},
      {U8(u8"Però on és?"), U8(u8"¿Pero dónde está?")},
      // a colon inside a code, and a quotation closed before the mark
      {U8(u8"consell: volíeu dir «a:b»?"), U8(u8"consejo: ¿queríais decir «a:b»?")},
      {U8(u8"«%s»? Què voleu dir?"), U8(u8"¿«%s»? ¿Qué queréis decir?")},
  });
}

// recordar-se with en, which stands for its de, is acordarse, as before de,
// in the simple and the compound tenses; se alone is the passive.
TEST(CatalanVerbPhrasesTest, RecordarSeWithEnIsAcordarse) {
  ExpectCatalanTranslations({
      {U8(u8"Se'n recorda bé."), "Se acuerda bien."},
      {"Me'n recordo.", "Me acuerdo."},
      {U8(u8"Me'n recorde molt bé."), "Me acuerdo muy bien."},  // the Valencian first person
      {"Em recorde de tu.", "Me acuerdo de ti."},
      // the first person after em, an adjective's form too
      {"Em conforme amb poc.", "Me conformo con poco."},
      {"Es recorda de tu.", "Se acuerda de ti."},
      {"Es recordaran els noms.", U8(u8"Se recordarán los nombres.")},
      // in a compound tense, the pronouns before haber
      {"Me n'he recordat massa tard.", "Me he acordado demasiado tarde."},
      {"No se n'havia recordat.", U8(u8"No se había acordado.")},
      {"M'he recordat de tu.", "Me he acordado de ti."},
      {U8(u8"M'ha recordat que vingués."), "Me ha recordado que viniera."},  // another person: reminded
      {"S'ha recordat la data.", "Se ha recordado la fecha."},
  });
}

// recordar with its own reflexive pronoun attached remembers, acordarse;
// with the pronoun of another person, or one of the first or second person
// after an infinitive with nothing of de or en after it, it reminds.
TEST(CatalanVerbPhrasesTest, RecordarWithItsOwnReflexiveAttachedIsAcordarse) {
  ExpectCatalanTranslations({
      {"Recorda-te'n.", U8(u8"Acuérdate.")},
      {"Recorda't de trucar-me.", U8(u8"Acuérdate de llamarme.")},
      {"Recordeu-vos de tancar la porta.", "Acordaos de cerrar la puerta."},
      {"Cal recordar-se de tot.", "Hay que acordarse de todo."},
      {U8(u8"Recorda'm demà."), U8(u8"Recuérdame mañana.")},
      {"Recorda-ho.", U8(u8"Recuérdalo.")},
      {"Vull recordar-te que plou.", "Quiero recordarte que llueve."},
  });
}

// estimar loves a person after its determiners, querer, whose object takes
// the personal a; a thing it esteems.  The possessives nuestro and vuestro
// open a person object as the other determiners do.  The verb of the
// sentence before takes no object of the next (piden ayudas. El alcalde).
TEST(CatalanVerbPhrasesTest, EstimarLovesAPersonAndPossessivesOpenTheObject) {
  ExpectCatalanTranslations({
      {"Estimo la meva dona.", "Quiero a mi mujer."},
      {"Estime la meua dona.", "Quiero a mi mujer."},  // the Valencian forms
      {"Estima els seus fills.", "Quiere a sus hijos."},
      {"Estimo la meva feina.", "Estimo mi trabajo."},
      // l' after a subject pronoun or the negation is the object of the
      // verb the word spells, querer of the one loved, the noun at the head
      // of the sentence
      {"Ell l'estima molt.", U8(u8"Él lo quiere mucho.")},
      {"No l'estima.", "No lo quiere."},
      {"Tothom l'estima molt.", "Todo el mundo lo quiere mucho."},  // a pronoun of anyone
      // ... or a conjunction after a finite verb that spells no noun
      {"Ella el coneix i l'estima molt.", "Ella lo conoce y lo quiere mucho."},
      {U8(u8"Compra la casa i l'estima de tothom."), U8(u8"Compra la casa y el aprecio de todo el mundo.")},
      // ... or one that carries its own elided pronoun, not an article
      {"La mare l'estima i l'ajuda.", "La madre lo quiere y lo ayuda."},
      {U8(u8"Agraeixo l'ajuda i l'estima de tothom."), "Agradezco la ayuda y el aprecio de todo el mundo."},
      // the person is named the same way all through its sentence
      {"Tothom l'ajuda i tothom l'estima.", "Todo el mundo le ayuda y todo el mundo le quiere."},
      {"Tothom l'escolta i tothom l'estima.", "Todo el mundo lo escucha y todo el mundo lo quiere."},
      {"Tothom la coneix i tothom l'estima.", "Todo el mundo la conoce y todo el mundo la quiere."},
      // ... or the subject that opens the sentence, a noun after its article or a name
      {"La mare l'estima molt.", "La madre lo quiere mucho."},
      {"Joan l'estima.", "Joan lo quiere."},
      {U8(u8"L'estima que li té és gran."), "El aprecio que le tiene es grande."},
      {"Veig la nostra mare.", "Veo a nuestra madre."},
      {"Conec el vostre pare.", "Conozco a vuestro padre."},
      {U8(u8"Vam visitar els nostres avis diumenge."), "Visitamos a nuestros abuelos el domingo."},
      {U8(u8"Demanen ajuts. L'alcalde ha dit que sí."), U8(u8"Piden ayudas. El alcalde ha dicho que sí.")},
      {"Volen diners. El metge ha vingut.", U8(u8"Quieren dinero. El médico ha venido.")},
  });
}

// Balearic and Valencian speech: mos before its verb is the pronoun nos,
// es before a possessive the article, jo som the first person, the
// Balearic present of nosaltres (veim, estam) its Spanish form, doblers
// the dinero, the Valencian vullga, vullgues, a further form of the
// person, the one Spanish form, and the Valencian vegem after an ens that
// opens its clause the present (after que the subjunctive).
TEST(CatalanVerbPhrasesTest, BalearicAndValencianPronounsArticlesAndForms) {
  ExpectCatalanTranslations({
      {U8(u8"Mos veiem demà."), U8(u8"Nos vemos mañana.")},
      {"Mos n'anam a la platja.", "Nos vamos a la playa."},
      {"Mos ho va dir ahir.", "Nos lo dijo ayer."},
      {"Un mos de pa.", "Un bocado de pan."},
      {U8(u8"Mos veim demà."), U8(u8"Nos vemos mañana.")},
      {"Estam cansats.", "Estamos cansados."},
      {"Ens veim a ca teva.", "Nos vemos en tu casa."},
      {U8(u8"Ell no té doblers."), U8(u8"Él no tiene dinero.")},
      {"Guanya molts doblers.", "Gana mucho dinero."},
      {U8(u8"Es meu germà viu a Palma."), "Mi hermano vive en Palma."},
      {U8(u8"Es seus fills són aquí."), U8(u8"Sus hijos están aquí.")},
      {"Jo som de Mallorca.", "Yo soy de Mallorca."},
      {"Nosaltres som de Mallorca.", "Nosotros somos de Mallorca."},
      {"Tu i jo som de Mallorca.", U8(u8"Tú y yo somos de Mallorca.")},  // jo in a plural subject
      // ser as the auxiliary of a verb of going: haber, and som of a singular
      // participle the first person singular
      {"Som anat a Palma.", "He ido a Palma."},
      {"Som anats a Palma.", "Hemos ido a Palma."},
      {U8(u8"Ja és arribada."), "Ya ha llegado."},
      {"Era sortit de casa.", U8(u8"Había salido de casa.")},
      {U8(u8"És mort."), U8(u8"Está muerto.")},  // the adjective
      {U8(u8"El cotxe és baixat del camió."), U8(u8"El coche es bajado del camión.")},  // a passive
      {"Fes-ho com vullgues.", "Hazlo como quieras."},
      {"No crec que ell vullga venir.", U8(u8"No creo que él quiera venir.")},
      {U8(u8"Ens vegem demà."), U8(u8"Nos vemos mañana.")},
      {U8(u8"Bé, ens vegem aviat."), "Bien, nos vemos pronto."},
      {U8(u8"Espere que ens vegem demà."), U8(u8"Espero que nos veamos mañana.")},
  });
}

// The mos of Valencian and Balearic speech attached after the verb is the
// standard -nos, alone and before another pronoun, where the word was left
// untranslated or read as another verb form (dona-mos: damos).
TEST(CatalanVerbPhrasesTest, TheSpokenMosAfterTheVerb) {
  ExpectCatalanTranslations({
      {"Dona-mos el llibre.", "Danos el libro."},
      {"Digueu-mos la veritat.", "Decidnos la verdad."},
      {"Ajudeu-mos, per favor.", "Ayudadnos, por favor."},
      {"Deixa-mos en pau.", U8(u8"Déjanos en paz.")},
      {"Voleu ajudar-mos?", U8(u8"¿Queréis ayudarnos?")},
      {"Digues-mos-ho.", U8(u8"Dínoslo.")},
      {"Ha de dir-mos-ho.", U8(u8"Debe decírnoslo.")},
      {"Dona-nos el llibre.", "Danos el libro."},  // the standard form, as before
  });
}

// The articles of the islands before an adjective that stands before its
// noun open that noun phrase too (sa millor festa: la mejor fiesta; es
// primer dia: el primer día), where the adjective sano and the pronoun se
// were written, and so does es before a noun that is a verb's form too
// where a finite verb follows the noun; sa after a noun stays the
// adjective.
TEST(CatalanVerbPhrasesTest, BalearicArticlesBeforeAnAdjectiveAndItsNoun) {
  ExpectCatalanTranslations({
      {"Va ser sa millor festa.", "Fue la mejor fiesta."},
      {"Va ser sa primera vegada.", "Fue la primera vez."},
      {"Sa darrera vegada no hi vaig anar.", U8(u8"La última vez no fui.")},
      {"Sa pitjor nit de l'any.", U8(u8"La peor noche del año.")},
      {U8(u8"Ses altres al·lotes juguen."), U8(u8"Las otras chicas juegan.")},
      {"Ses millors festes.", "Las mejores fiestas."},
      {U8(u8"Anam a sa nova plaça."), "Vamos a la nueva plaza."},
      {U8(u8"Es millor dia de l'any."), U8(u8"El mejor día del año.")},
      {U8(u8"Es primer dia va ploure."), U8(u8"El primer día llovió.")},
      {"Va ser es pitjor any.", U8(u8"Fue el peor año.")},
      {U8(u8"Es nou pis és bonic."), "El nuevo piso es bonito."},
      {"Sa mare d'en Pere.", "La madre de Pere."},
      {"Un home sa.", "Un hombre sano."},
      {"Es va fer gran.", "Se hizo grande."},
      // a noun that spells a verb's form too, before a finite verb: its
      // subject, no verb of the pronoun
      {U8(u8"Es poble és petit."), U8(u8"El pueblo es pequeño.")},
      {"Enguany es poble ha fet festa.", U8(u8"Este año el pueblo ha hecho fiesta.")},
      {"Es canvia de roba.", "Se cambia de ropa."},
      {"Es pinta la cara cada dia.", U8(u8"Se pinta la cara cada día.")},
  });
}

// The Balearic first person of the present that spells a noun too is the
// verb after jo and la or les, its object pronoun whatever gender the noun
// has (jo la record: yo la recuerdo, was el recuerdo), and after a weak
// pronoun no article spells (me'n record: me acuerdo, was me recuerdo);
// without jo, and after another verb, the article stays the noun's.
TEST(CatalanVerbPhrasesTest, TheBalearicFirstPersonAfterItsPronoun) {
  ExpectCatalanTranslations({
      {"Jo la record.", "Yo la recuerdo."},
      {U8(u8"Jo no la record bé."), "Yo no la recuerdo bien."},
      {"Jo la cant cada dia.", U8(u8"Yo la canto cada día.")},
      {"Jo la ball tota la nit.", "Yo la bailo toda la noche."},
      {"Jo les record.", "Yo las recuerdo."},
      {"Jo la recorde.", "Yo la recuerdo."},
      {"Jo vaig veure la record.", "Yo vi el recuerdo."},
      {"Jo tenc la record.", "Yo tengo el recuerdo."},
      {"No me'n record.", "No me acuerdo."},
      {"Jo me'n record de tu.", "Yo me acuerdo de ti."},
      {U8(u8"Te record cada dia."), U8(u8"Te recuerdo cada día.")},
      {U8(u8"Li cant una cançó."), U8(u8"Le canto una canción.")},
      {"Li va donar un record.", "Le dio un recuerdo."},
  });
}

// gaire grades an adjective or an adverb, muy, and counts a noun in its
// gender and number, mucho elsewhere; molt and gaire before an adverb of
// time grade the verb.  però between commas, or closing its sentence, is
// an aside: sin embargo.
TEST(CatalanVerbPhrasesTest, GaireGradesOrCountsAndPeroAsAnAside) {
  ExpectCatalanTranslations({
      {U8(u8"No és gaire gran."), "No es muy grande."},
      {U8(u8"No està gaire bé."), U8(u8"No está muy bien.")},
      {"No hi ha gaire gent.", "No hay mucha gente."},
      {"No tinc gaires amics.", "No tengo muchos amigos."},
      {"No m'agrada gaire.", "No me gusta mucho."},
      {U8(u8"No és gaire més gran."), U8(u8"No es mucho más grande.")},
      {"No treballa gaire avui.", "No trabaja mucho hoy."},
      {"Treballa molt avui.", "Trabaja mucho hoy."},
      {U8(u8"Els veïns, però, no hi estan d'acord."), U8(u8"Los vecinos, sin embargo, no están de acuerdo.")},
      {U8(u8"No ho sé, però."), U8(u8"No lo sé, sin embargo.")},
      {U8(u8"Ho volia fer, però no he pogut."), U8(u8"Lo quería hacer, pero no he podido.")},
  });
}

// d'altres opening its clause or after what there is is the partitive,
// otros without de; after a word that governs de it keeps it.
TEST(CatalanVerbPhrasesTest, DAltresWithNothingToGovernItsDeIsOtros) {
  ExpectCatalanTranslations({
      {"D'altres vegades plou.", "Otras veces llueve."},
      {U8(u8"Alguns diuen que sí, d'altres que no."), U8(u8"Algunos dicen que sí, otros que no.")},
      {"N'hi ha d'altres.", "Hay otros."},
      {"Hi ha d'altres opcions.", "Hay otras opciones."},
      {"Parla d'altres coses.", "Habla de otras cosas."},
  });
}

// "del que" after a comparison is the neuter de lo que; after a noun it
// takes the noun up, and a relative keeps it.
TEST(CatalanVerbPhrasesTest, DelQueAfterAComparisonIsDeLoQue) {
  ExpectCatalanTranslations({
      {U8(u8"És més difícil del que sembla."), U8(u8"Es más difícil de lo que parece.")},
      // also after an adjective that spells a noun too
      {U8(u8"És més alt del que sembla."), U8(u8"Es más alto de lo que parece.")},
      {U8(u8"Les temperatures són més altes del que és habitual."),
       U8(u8"Las temperaturas son más altas de lo que es habitual.")},
      // after a verb, a copula's adjective or res, tot, del que says "of
      // what"; after a noun it takes the noun up
      {"T'has adonat del que ha passat?", U8(u8"¿Te has dado cuenta de lo que ha pasado?")},
      {"Estic content del que hem aconseguit.", "Estoy contento de lo que hemos conseguido."},
      {U8(u8"No sé res del que dius."), U8(u8"No sé nada de lo que dices.")},
      {U8(u8"El llibre del que parlàvem."), U8(u8"El libro del que hablábamos.")},
      {U8(u8"Ho ha fet millor del que esperàvem."), U8(u8"Lo ha hecho mejor de lo que esperábamos.")},
      {"Ha arribat abans del que s'esperava.", U8(u8"Ha llegado antes de lo que se esperaba.")},
      {U8(u8"Tenim més temps del que pensàvem."), U8(u8"Tenemos más tiempo del que pensábamos.")},
      {"El llibre del que et vaig parlar.", U8(u8"El libro del que te hablé.")},
      // after a noun a verb takes bare, as one phrase with it, "of what"
      {"Tinc por del que pugui passar.", "Tengo miedo de lo que pueda pasar."},
      {"Tinc molta por del que diran.", U8(u8"Tengo mucho miedo de lo que dirán.")},
      {"Tinc vergonya del que vaig fer.", U8(u8"Tengo vergüenza de lo que hice.")},
  });
}

// estimar with an adverb of degree before the person still loves, and the
// person takes the a past the adverb.
TEST(CatalanVerbPhrasesTest, EstimarMoltAPersonIsQuererMuchoA) {
  ExpectCatalanTranslations({
      {"Estimo molt la meva germana.", "Quiero mucho a mi hermana."},
      {"Estimo tant el meu fill!", U8(u8"¡Quiero tanto a mi hijo!")},
      {"Estimo els meus avis.", "Quiero a mis abuelos."},
  });
}

// What is cooked, raw or hot is a state, said with estar, and so is all being
// well; an evaluation with the simple past of estar is the adjective, while
// the progressive keeps its gerund.
TEST(CatalanVerbPhrasesTest, StatesAndEvaluationsWithEstar) {
  ExpectCatalanTranslations({
      {"Quan sigui cuita, treu-la del foc.", U8(u8"Cuando esté cocida, sácala del fuego.")},
      {U8(u8"La carn encara és crua."), U8(u8"La carne todavía está cruda.")},
      // and what cooking makes of food, awaited in a clause of time
      {"Quan siguin daurades, traieu-les del forn.", U8(u8"Cuando estén doradas, sacadlas del horno.")},
      {"Fregiu-les fins que siguin daurades.", U8(u8"Freídlas hasta que estén doradas.")},
      {"Coeu les patates fins que siguin tendres.", U8(u8"Coced las patatas hasta que estén tiernas.")},
      {U8(u8"Quan siguin cruixents, retireu-les."), U8(u8"Cuando estén crujientes, retiradlas.")},
      {"Quan el pa sigui torrat, unteu-lo amb tomata.", U8(u8"Cuando el pan esté tostado, untadlo con tomate.")},
      // also with an adverb of degree before the result
      {"Enforneu-les fins que siguin ben daurades.", U8(u8"Horneadlas hasta que estén bien doradas.")},
      {"Quan siguin molt toves, tritureu-les.", U8(u8"Cuando estén muy blandas, trituradlas.")},
      // and so is the heat of what is cooked or poured; a kind of colour is
      // no state
      {U8(u8"Quan l'oli sigui calent, afegiu-hi les patates."), U8(u8"Cuando el aceite esté caliente, añadid las patatas.")},
      {U8(u8"El forn encara és molt calent."), U8(u8"El horno todavía está muy caliente.")},
      {U8(u8"És un color calent."), "Es un color caliente."},
      {"El concert va estar impressionant.", "El concierto estuvo impresionante."},
      {"El partit va estar emocionant.", "El partido estuvo emocionante."},
      {"Va estar sortint amb ella.", "Estuvo saliendo con ella."},
      {"Quan vas trucar, va estar sortint.", "Cuando llamaste, estuvo saliendo."},
      {"Va estar preocupant la seva mare.", "Estuvo preocupando a su madre."},
      // de and a passing state after ser
      {"Som de vacances.", "Estamos de vacaciones."},
      {U8(u8"La Maria és de baixa."), U8(u8"María está de baja.")},
      {U8(u8"Són de vaga."), U8(u8"Están de huelga.")},
      {U8(u8"És de Girona."), "Es de Girona."},
      // bé alone after ser, all being well; before an adjective it grades it
      {U8(u8"Tot era bé fins que va ploure."), U8(u8"Todo estaba bien hasta que llovió.")},
      {U8(u8"Ja és bé així."), U8(u8"Ya está bien así.")},
      {U8(u8"És bé veritat."), "Es bien verdad."},
  });
}

// A first name before its surname at the start of a sentence is the name,
// not the word it spells.
TEST(CatalanVerbPhrasesTest, AFirstNameBeforeItsSurnameOpensASentence) {
  ExpectCatalanTranslations({
      {"Pau Serra va arribar ahir.", U8(u8"Pau Serra llegó ayer.")},
      {"Ahir va arribar Pau Serra.", U8(u8"Ayer llegó Pau Serra.")},
      {U8(u8"La pau és important."), "La paz es importante."},
      {U8(u8"Maria Puig és la nostra veïna."), U8(u8"María Puig es nuestra vecina.")},
      // or before i or o and another first name
      {"Pau i Marta han vingut.", "Pau y Marta han venido."},
      {"Pau o Jordi vindran.", U8(u8"Pau o Jordi vendrán.")},
      {"Pau i pa per a tothom.", "Paz y pan para todo el mundo."},  // no name after i
      // or called by name before words said to tu
      {U8(u8"Pau, vine aquí."), U8(u8"Pau, ven aquí.")},
      {"Pau, escolta'm.", U8(u8"Pau, escúchame.")},
      {"Pau, t'estimo.", "Pau, te quiero."},  // a weak pronoun of tu, any verb
      {"Pau, t'ho he dit mil vegades.", "Pau, te lo he dicho mil veces."},
      {U8(u8"Pau, amor i llibertat."), U8(u8"Paz, amor y libertad.")},
      // inside a sentence, where one writes to it or greets it
      {U8(u8"Estimat Pau, com estàs?"), U8(u8"Querido Pau, ¿cómo estás?")},
      {"Hola, Pau!", U8(u8"¡Hola, Pau!")},
  });
}

// A first name spelt like a noun or an adjective, written with its capital
// after the personal article, is the person the verb's a goes before.
TEST(CatalanVerbPhrasesTest, APersonalAComesBeforeAFirstNameSpeltLikeAWord) {
  ExpectCatalanTranslations({
      {"Ahir vaig veure la Marta.", "Ayer vi a Marta."},
      {"Ahir vaig veure la Rosa Puig.", "Ayer vi a Rosa Puig."},
      {"Ahir vaig veure la rosa.", "Ayer vi la rosa."},
      {"Ahir vaig veure la Maria.", U8(u8"Ayer vi a María.")},
  });
}

// The verb of a sentence before governs no object of the next: no personal
// a there.
TEST(CatalanVerbPhrasesTest, NoPersonalAAcrossASentenceEnd) {
  ExpectCatalanTranslations({
      {U8(u8"No les coneixem. Si algú té fotos, que les enviï."),
       U8(u8"No las conocemos. Si alguien tiene fotos, que las envíe.")},
      {"Les he vist. Els meus fills ho saben.", "Las he visto. Mis hijos lo saben."},
      {"He vist els meus fills.", "He visto a mis hijos."},
  });
}

// The articles of the islands before a noun or a possessive, where molt
// counts and amb takes them.
TEST(CatalanVerbPhrasesTest, TheBalearicArticleAfterMoltAndBeforeAPossessive) {
  ExpectCatalanTranslations({
      {"Li agrada molt sa feina.", "Le gusta mucho el trabajo."},
      {"Vam anar amb sos nostres amics.", "Fuimos con nuestros amigos."},
      {"Vam anar amb sos amics.", "Fuimos con los amigos."},
      {U8(u8"És molt sa."), "Es muy sano."},
  });
}

// A que after a verb of liking (its degree or the nada of a denial between),
// after an adjective of judgement with es, or joined to such a que asks for
// the subjunctive.
TEST(CatalanVerbPhrasesTest, TheSubjunctiveAfterLikingJudgingAndAJoinedQue) {
  ExpectCatalanTranslations({
      {"Li agrada molt que la visitem.", "Le gusta mucho que la visitemos."},
      {"No m'agrada gens que treballes tant.", "No me gusta nada que trabajes tanto."},
      {"No m'importa gens que canvies el pla.", "No me importa nada que cambies el plan."},
      {"No li agrada gens que fumem.", "No le gusta nada que fumemos."},
      {U8(u8"És inacceptable que tracteu així els mobles."), U8(u8"Es inaceptable que tratéis así los muebles.")},
      {"Espero que em respongueu i que em torneu els diners.",
       U8(u8"Espero que me respondáis y que me devolváis el dinero.")},
      // so is a que joined to the infinitive of such a verb
      {"Esperem veure-us a tots i que gaudiu de la festa.",
       U8(u8"Esperamos veros a todos y que disfrutéis de la fiesta.")},
      {U8(u8"Volem agrair-vos la paciència i que ens perdoneu."),
       U8(u8"Queremos agradeceros la paciencia y que nos perdonéis.")},
      {U8(u8"Sabem que esteu bé i que torneu aviat."), U8(u8"Sabemos que estáis bien y que volvéis pronto.")},
      // a verb joined to the subjunctive of such a que keeps its mood; one
      // that reads as the indicative alone is a clause of its own
      {"Cal que ho revisis i l'envieu.", U8(u8"Es necesario que lo revises y lo enviéis.")},
      {"Vull que vingueu i mengeu.", U8(u8"Quiero que vengáis y comáis.")},
      {"Cal que ho revisis i ho envio jo.", U8(u8"Es necesario que lo revises y lo envío yo.")},
      // a command joined past a relative with a verb of its own is a second
      // command
      {U8(u8"Agafeu el camí que puja i seguiu les marques."), "Tomad el camino que sube y seguid las marcas."},
      {U8(u8"Agafeu el camí que puja i després mireu."), U8(u8"Tomad el camino que sube y después mirad.")},
      // perquè before an imperative spelt as the subjunctive alone
      {U8(u8"Ho faig perquè estigueu contents."), U8(u8"Lo hago para que estéis contentos.")},
      {U8(u8"Ho dic perquè teniu raó."), U8(u8"Lo digo porque tenéis razón.")},
  });
}

// A possessive after its noun closes the subject that opens the clause: the
// word after it that spells an adjective and a verb is the verb.
TEST(CatalanVerbPhrasesTest, AnAdjectiveAfterASubjectWithAPossessiveAfterItsNounIsTheVerb) {
  ExpectCatalanTranslations({
      {U8(u8"Un amic meu viu aquí."), U8(u8"Un amigo mío vive aquí.")},
      {U8(u8"Uns amics nostres viuen a Girona."), U8(u8"Unos amigos nuestros viven en Girona.")},
      {U8(u8"El meu germà viu lluny."), U8(u8"Mi hermano vive lejos.")},
      {"Era un home viu.", "Era un hombre vivo."},  // no possessive: the adjective
  });
}

// After a verb of liking and an adverb of degree an infinitive that spells
// a noun too is what one likes doing.
// la, les and els before a Catalan verb form are its pronouns, whatever
// noun the Spanish verb spells; a Catalan noun after them still gives the
// article its Spanish gender.
TEST(CatalanVerbPhrasesTest, APronounBeforeAVerbThatSpellsASpanishNounStays) {
  ExpectCatalanTranslations({
      {U8(u8"Si no la rebo abans de divendres, trucaré."), U8(u8"Si no la recibo antes del viernes, llamaré.")},
      {"No la trobo enlloc.", "No la encuentro en ninguna parte."},
      {"La resta de fitxers.", "El resto de ficheros."},
  });
}

// d'hora right after a verb, also one with its weak pronoun or after
// haver, is temprano; after a noun it stays the hour.
TEST(CatalanVerbPhrasesTest, DHoraAfterAVerbIsTemprano) {
  ExpectCatalanTranslations({
      {U8(u8"Cada matí m'aixecava d'hora."), U8(u8"Cada mañana me levantaba temprano.")},
      {"Es lleva d'hora.", "Se levanta temprano."},
      {"M'he llevat d'hora.", "Me he levantado temprano."},
      {"Vam arribar d'hora.", "Llegamos temprano."},
      {"Un quart d'hora.", "Un cuarto de hora."},
      {"El llevat d'hora.", "La levadura de hora."},  // a noun: no verb to go with
  });
}

// Nadal, the feast, is the feminine Navidad where the wish, the time or a
// thing of the feast says it; the surname stays; the sentence's capital
// goes on the first word.  The time of the other feasts takes por too.
TEST(CatalanVerbPhrasesTest, NadalTheFeastIsNavidad) {
  ExpectCatalanTranslations({
      {"Bon Nadal a tothom!", U8(u8"¡Feliz Navidad a todos!")},
      {U8(u8"Per Nadal vindré a veure't."), U8(u8"Por Navidad vendré a verte.")},
      {U8(u8"Vindré per Nadal."), U8(u8"Vendré por Navidad.")},
      {"El sopar de Nadal.", "La cena de Navidad."},
      // with its article: the Spanish feminine article
      {U8(u8"El Nadal és a prop."), U8(u8"La Navidad está cerca.")},
      {U8(u8"Després del Nadal tornarem."), U8(u8"Después de la Navidad volveremos.")},
      {"Rafael Nadal va guanyar.", U8(u8"Rafael Nadal ganó.")},
      {"Una altra per Setmana Santa.", "Otra por Semana Santa."},
      {"Tornarem per Pasqua.", "Volveremos por Pascua."},
  });
}

TEST(CatalanVerbPhrasesTest, AnInfinitiveAfterAVerbOfLikingAndMolt) {
  ExpectCatalanTranslations({
      {"Li agrada molt parlar amb els clients.", "Le gusta mucho hablar con los clientes."},
      {"M'agrada molt menjar.", "Me gusta mucho comer."},
      {"Li costa molt menjar.", "Le cuesta mucho comer."},  // what one finds hard doing
      {"M'agrada tant parlar amb tu!", U8(u8"¡Me gusta tanto hablar contigo!")},
      {"Hi ha molt menjar.", "Hay mucha comida."},
      {U8(u8"El seu parlar és dolç."), "Su habla es dulce."},
  });
}

TEST(CatalanVerbPhrasesTest, TheCommandOfTuWithThePronounOfVosaltresSpeaksToThemAll) {
  ExpectCatalanTranslations({
      {"Asseu-vos.", "Sentaos."},
      {U8(u8"Asseu-vos aquí."), U8(u8"Sentaos aquí.")},
      {"Asseu-te.", U8(u8"Siéntate.")},
      {"Asseieu-vos.", "Sentaos."},
  });
}

TEST(CatalanVerbPhrasesTest, AGerundAfterAVerbOfTheProgressiveIsTheGerund) {
  ExpectCatalanTranslations({
      {"Ha anat millorant.", "Ha ido mejorando."},
      {U8(u8"Està millorant."), U8(u8"Está mejorando.")},
      {"Anava millorant.", "Iba mejorando."},
      // the periphrastic past of anar, whose Spanish ser spells too
      {"Va anar millorant.", "Fue mejorando."},
      // elsewhere the noun of its spelling stays
      {"Posa un millorant al motor.", "Pon un mejorante al motor."},
      // bastant before an adjective or a participle grades it
      {"L'aigua estava bastant calenta.", "El agua estaba bastante caliente."},
      {"Estava bastant cansat.", "Estaba bastante cansado."},
      // or an adverb, one filed as a noun too
      {U8(u8"Està bastant bé."), U8(u8"Está bastante bien.")},
      {U8(u8"Està bastant lluny."), U8(u8"Está bastante lejos.")},
  });
}

TEST(CatalanVerbPhrasesTest, MarxarIsIrseWithThePronounOfTheVerbItDependsOn) {
  ExpectCatalanTranslations({
      {"Vull marxar.", "Quiero irme."},
      {"Hem de marxar.", "Tenemos que irnos."},
      {"Podeu marxar.", U8(u8"Podéis iros.")},
      {U8(u8"És hora de marxar."), "Es hora de irse."},
      {"Van voler marxar.", "Quisieron irse."},
      // the object of hacer leaves, with no reflexive of its own
      {"Els va fer marxar.", "Los hizo marchar."},
      // the finite forms as before
      {"Va marxar ahir.", "Se fue ayer."},
      {U8(u8"Ell marxa demà."), U8(u8"Él marcha mañana.")},
      // and the command to go away, with the reflexive of its person
      {U8(u8"Marxeu d'aquí!"), U8(u8"¡Idos de aquí!")},
      {"Marxi ara mateix.", U8(u8"Váyase ahora mismo.")},
      {U8(u8"Marxin d'aquí!"), U8(u8"¡Váyanse de aquí!")},
      {"Si us plau, marxi.", U8(u8"Por favor, váyase.")},
      // marxa, the present and the noun too, opening its sentence before
      // the place left or alone before the exclamation mark; before
      // anything else it may say when one goes or where
      {U8(u8"Marxa d'aquí!"), U8(u8"¡Vete de aquí!")},
      {U8(u8"Marxa d'allà ara mateix."), U8(u8"Vete de allá ahora mismo.")},
      {"Marxa!", U8(u8"¡Vete!")},
      {U8(u8"Marxa demà."), U8(u8"Marcha mañana.")},
      {U8(u8"Marxa d'aquí a dos dies."), U8(u8"Marcha dentro de dos días.")},
      {"Marxa de casa.", "Marcha de casa."},
      {U8(u8"Ell marxa d'aquí."), U8(u8"Él marcha de aquí.")},
      {U8(u8"La marxa d'aquí és lenta."), U8(u8"La marcha de aquí es lenta.")},
      // not the subjunctive it spells after a word
      {"No marxeu.", U8(u8"No marchéis.")},
      {"Que marxi.", "Que se vaya."},
  });
}

// jeure, lying down and going to bed, is acostarse with the pronoun of the
// verb it depends on, or without one where the verb of going took it; its
// finite forms stay yacer.
TEST(CatalanVerbPhrasesTest, JeureIsAcostarse) {
  ExpectCatalanTranslations({
      {"Vull jeure una estona.", "Quiero acostarme un rato."},
      {"Anem a jeure.", "Vamos a acostarnos."},
      {U8(u8"És hora de jeure."), "Es hora de acostarse."},
      {"Me'n vaig a jeure.", "Me voy a acostar."},
      {"Ens n'anem a jeure.", "Nos vamos a acostar."},
      {"Se'n va anar a jeure.", "Se fue a acostar."},
      {"El gat jeu al sol.", "El gato yace al sol."},
  });
}

// treure's with a thing worn after it takes it off, quitarse; treure with
// no pronoun, or with a thing that is not worn, takes it out, sacar.
TEST(CatalanVerbPhrasesTest, TreureSeWithAThingWornTakesItOff) {
  ExpectCatalanTranslations({
      {"Es treu l'abric.", "Se quita el abrigo."},
      {"Treu-te la jaqueta.", U8(u8"Quítate la chaqueta.")},
      {"Es va treure les botes molles.", U8(u8"Se quitó las botas mojadas.")},
      {"Treu-te les sabatilles.", U8(u8"Quítate las zapatillas.")},
      {"Em trec les sabates.", "Me quito los zapatos."},
      {"Vull treure'm el jersei.", "Quiero quitarme el jersey."},
      {"Es va treure l'abric.", U8(u8"Se quitó el abrigo.")},
      {"Treu l'abric de l'armari.", "Saca el abrigo del armario."},
      {U8(u8"Es treu el mòbil de la butxaca."), U8(u8"Se saca el móvil del bolsillo.")},
  });
}

// llevar-se with a thing after it takes it off, quitarse; with none, or
// with a time after it, it is getting up, as a person after it does; so in
// the periphrastic past, which a set phrase writes.  Time or importance
// after llevar, a dative before it or none, is taken away, quitar, and so is
// a neuter demonstrative after it or a direct object attached to it.
TEST(CatalanVerbPhrasesTest, LlevarSeWithAThingAfterItTakesItOff) {
  ExpectCatalanTranslations({
      {"Lleva't eixa jaqueta.", U8(u8"Quítate esa chaqueta.")},
      {"Lleva't la jaqueta, que fa calor.", U8(u8"Quítate la chaqueta, que hace calor.")},
      {"Lleva't l'abric.", U8(u8"Quítate el abrigo.")},
      {"Lleveu-vos les sabates.", "Quitaos los zapatos."},
      {"Es lleva el barret.", "Se quita el sombrero."},
      {"Llevar-se la jaqueta.", "Quitarse la chaqueta."},
      {"Es lleva a les set.", "Se levanta a las siete."},
      {"Es lleva cada dia a les set.", U8(u8"Se levanta cada día a las siete.")},
      {"Em llevo d'hora.", "Me levanto temprano."},
      {"Em llevo.", "Me levanto."},
      {"Em vaig llevar la jaqueta.", U8(u8"Me quité la chaqueta.")},
      {"Ens vam llevar les sabates.", "Nos quitamos los zapatos."},
      {"Es va llevar l'abric.", U8(u8"Se quitó el abrigo.")},
      {"Em vaig llevar d'hora.", U8(u8"Me levanté temprano.")},
      {"Em vaig llevar el dilluns a les set.", U8(u8"Me levanté el lunes a las siete.")},
      {"Es va llevar el nen.", U8(u8"Se levantó el niño.")},
      {"Es va llevar la Maria.", U8(u8"Se levantó María.")},
      {"Es va girar vent.", U8(u8"Se levantó viento.")},  // another phrase of levantarse
      // the infinitive's pronoun of the periphrastic past goes before
      {"Vaig llevar-me la bufanda.", U8(u8"Me quité la bufanda.")},
      {"Va llevar-se el barret.", U8(u8"Se quitó el sombrero.")},
      {"Espere que no et lleve temps.", "Espero que no te quite tiempo."},
      {U8(u8"Això li lleva importància."), "Esto le quita importancia."},
      {U8(u8"Això lleva temps."), "Esto quita tiempo."},
      // a neuter demonstrative after it, or a direct object attached, is the
      // thing taken away
      {U8(u8"Lleva allò d'ací."), U8(u8"Quita aquello de aquí.")},
      {U8(u8"Lleva-ho d'ací."), U8(u8"Quítalo de aquí.")},
      {"Lleva-te-la.", U8(u8"Quítatela.")},
      {"Vaig llevar-la.", U8(u8"La quité.")},
  });
}

TEST(CatalanVerbPhrasesTest, LEndemaIsAlDiaSiguienteButAsTheObjectOfItsVerb) {
  ExpectCatalanTranslations({
      {U8(u8"Esperàvem l'endemà."), U8(u8"Esperábamos el día siguiente.")},
      // a pronoun before the verb is its object: the day is when
      {U8(u8"El vam esperar l'endemà."), U8(u8"Lo esperamos al día siguiente.")},
      {U8(u8"Va tornar l'endemà."), U8(u8"Volvió al día siguiente.")},
      // after a verb with its pronouns attached
      {U8(u8"Vaig decidir quedar-me l'endemà."), U8(u8"Decidí quedarme al día siguiente.")},
      {U8(u8"Vam decidir marxar l'endemà."), U8(u8"Decidimos irnos al día siguiente.")},
  });
}

TEST(CatalanVerbPhrasesTest, APersonNamedAfterAIsDoubledWithSeBeforeThePronounOfTheThing) {
  ExpectCatalanTranslations({
      {U8(u8"Ho demanaré a la Maria."), U8(u8"Se lo pediré a María.")},
      {U8(u8"Ho diré al Joan."), U8(u8"Se lo diré a Joan.")},
      {U8(u8"La portaré a la Maria."), U8(u8"Se la llevaré a María.")},
      // the pronoun of the person is written already
      {U8(u8"Li ho diré a la Maria."), U8(u8"Se lo diré a María.")},
      // a place after a is no person
      {U8(u8"Ho portaré a Barcelona."), U8(u8"Lo llevaré a Barcelona.")},
  });
}

TEST(CatalanVerbPhrasesTest, AnElidedObjectTakesTheGenderOfTheNounThatDoublesItAfterAComma) {
  ExpectCatalanTranslations({
      {U8(u8"Me l'estimo, la meva àvia."), U8(u8"La quiero, mi abuela.")},
      {U8(u8"Me l'estimo, el meu avi."), U8(u8"Le quiero, mi abuelo.")},
      {U8(u8"Me l'estimo molt."), U8(u8"Le quiero mucho.")},
  });
}

TEST(CatalanVerbPhrasesTest, AFormAfterAGroupOfPronounsClosedByHiIsTheVerb) {
  ExpectCatalanTranslations({
      // porto is also the wine, oporto
      {U8(u8"Les hi porto cada dia."), U8(u8"Se las llevo cada día.")},
      {"Se la porto.", "Se la llevo."},
  });
}

TEST(CatalanVerbPhrasesTest, ThePronounOfAThingBeforeThatOfASpeakerTakesTheSpanishOrder) {
  ExpectCatalanTranslations({
      // the Balearic order
      {U8(u8"Les mos menjàrem totes."), "Nos las comimos todas."},
      {"Ens les vam menjar.", "Nos las comimos."},
  });
}

TEST(CatalanVerbPhrasesTest, MosBeforeAnObjectPronounAndItsVerbIsNos) {
  ExpectCatalanTranslations({
      {"Sa padrina mos les va fer.", "La abuela nos las hizo."},
      {"Mos els menjarem.", "Nos los comeremos."},
      // the noun, a bite
      {"Un mos de pa.", "Un bocado de pan."},
  });
}

TEST(CatalanVerbPhrasesTest, TheBalearicAmbJoIsConmigo) {
  ExpectCatalanTranslations({
      {U8(u8"Tu véns amb jo?"), U8(u8"¿Tú vienes conmigo?")},
      {"Amb jo no comptis.", "Conmigo no cuentes."},
  });
}

// A noun phrase after a conjunction that opens a clause or a member of its
// own is no object of the verb before it, and takes no personal a; the
// second member of a person object still does.
TEST(CatalanVerbPhrasesTest, NoPersonalAAfterAConjunctionThatOpensAClause) {
  ExpectCatalanTranslations({
      {U8(u8"No hi va haver ferits, però els treballadors van haver de sortir de pressa."),
       "No hubo heridos, pero los trabajadores tuvieron que salir deprisa."},
      {"Va ajudar i els treballadors van sortir.", U8(u8"Ayudó y los trabajadores salieron.")},
      {U8(u8"Vaig trucar perquè els nens tenien febre."), U8(u8"Llamé porque los niños tenían fiebre.")},
      {U8(u8"Va ajudar la mare, però els treballadors van sortir."),
       U8(u8"Ayudó a la madre, pero los trabajadores salieron.")},
      {U8(u8"Va conèixer el poeta i l'arquitecte."), U8(u8"Conoció al poeta y al arquitecto.")},
      {"Em sento com un rei.", "Me siento como un rey."},  // como of a comparison
  });
}

// After a line of dialogue the dash opens the narrator's words: cridar
// there is gritar, and the noun phrase after the verb is who speaks, its
// subject, with no personal a.  The dash that opens the line itself opens
// the words spoken.
TEST(CatalanVerbPhrasesTest, TheSpeakerAfterADialogueDashIsTheSubject) {
  ExpectCatalanTranslations({
      {U8(u8"—Marxa d'aquí! —va cridar el pare."), U8(u8"—¡Vete de aquí! —gritó el padre.")},
      {U8(u8"—Vine —crida la Maria."), U8(u8"—Ven —grita María.")},
      {U8(u8"—Vine —diu la mare."), U8(u8"—Ven —dice la madre.")},
      {U8(u8"—Vine —li va dir la Maria."), U8(u8"—Ven —le dijo María.")},
      {U8(u8"—Crida el metge!"), U8(u8"—¡Llama al médico!")},
      {U8(u8"—Ajuda la teva mare!"), U8(u8"—¡Ayuda a tu madre!")},
      {"El pare va cridar el metge.", U8(u8"El padre llamó al médico.")},
  });
}

// portar with the dative of the one who speaks or is spoken to and en
// brings some of the thing, traer; a noun phrase of time after it says
// when one is taken somewhere, llevar.
TEST(CatalanVerbPhrasesTest, PortarBringsSomeToTheSpeakerOrTheListener) {
  ExpectCatalanTranslations({
      {"Vols que te'n porti?", U8(u8"¿Quieres que te traiga?")},
      {U8(u8"Demà me'n portaran més."), U8(u8"Mañana me traerán más.")},
      {"Porta-me'n dos.", U8(u8"Tráeme dos.")},
      {"Te'n portes dos.", "Te llevas dos."},  // the subject's own person
      // in a compound tense en is elided before haver
      {"Me n'ha portat tres.", U8(u8"Me ha traído tres.")},
      {"Te n'he portat dos.", U8(u8"Te he traído dos.")},
      {"Me n'has portat?", U8(u8"¿Me has traído?")},
      {"Me n'he portat dos.", "Me he llevado dos."},  // the subject's own person
      {"Li n'ha portat tres.", "Le ha llevado tres."},
      {"Et porto a casa.", "Te llevo a casa."},
      {"El meu avi em portava cada diumenge al mercat.", "Mi abuelo me llevaba cada domingo al mercado."},
      {"Em portes el llibre?", U8(u8"¿Me traes el libro?")},
  });
}

// deixar anar before where one goes is the leave to go there, dejar ir;
// before a thing it lets go of it, soltar.
TEST(CatalanVerbPhrasesTest, DeixarAnarSomewhereIsDejarIr) {
  ExpectCatalanTranslations({
      {"Mare, em deixes anar al cine?", U8(u8"Madre, ¿me dejas ir al cine?")},
      {"Em deixes anar a la platja?", U8(u8"¿Me dejas ir a la playa?")},
      {"Deixa anar la corda.", "Suelta la cuerda."},
  });
}

// The infinitive after antes de or después de takes the reflexive of the
// person of its clause's verb before it; with none before it, the third.
TEST(CatalanVerbPhrasesTest, TheInfinitiveAfterAbansDeTakesThePersonOfItsClause) {
  ExpectCatalanTranslations({
      {"Treieu la brossa abans de marxar!", U8(u8"¡Sacad la basura antes de iros!")},
      {"Em vaig rentar les mans abans de marxar.", U8(u8"Me lavé las manos antes de irme.")},
      // past the que of tener que and a noun that spells a verb
      {"He de rentar els plats abans de marxar.", "Tengo que fregar los platos antes de irme."},
      {"Acabem la feina abans de marxar.", "Acabamos el trabajo antes de irnos."},
      {"Tanqueu la porta abans de seure.", "Cerrad la puerta antes de sentaros."},
      {U8(u8"Vaig dinar després de seure."), U8(u8"Comí después de sentarme.")},
      {"El nen va plorar abans de marxar.", U8(u8"El niño lloró antes de irse.")},
      {"Abans de marxar, tanqueu la porta.", "Antes de irse, cerrad la puerta."},
  });
}

// portar with the speaker's dative and the pronoun of the thing, before
// the verb or attached, brings it, traer; before a, where the thing is
// taken, llevar; so with the subject's own reflexive.
TEST(CatalanVerbPhrasesTest, PortarWithTheSpeakerAndTheThingBringsIt) {
  ExpectCatalanTranslations({
      {"Me'l portes?", U8(u8"¿Me lo traes?")},
      {"Porta-me'l.", U8(u8"Tráemelo.")},
      {"Porta-m'ho.", U8(u8"Tráemelo.")},
      {"No me'l portis.", "No me lo traigas."},
      {"Vull que me'l portes.", "Quiero que me lo traigas."},  // the Valencian subjunctive
      {"Porteu-nos-el.", U8(u8"Traédnoslo.")},
      {U8(u8"Ens el porten demà."), U8(u8"Nos lo traen mañana.")},
      {"Porta-me'l a casa.", U8(u8"Llévamelo a casa.")},
      {"Jo me'l porto.", "Yo me lo llevo."},
      {U8(u8"Te'l porto demà."), U8(u8"Te lo llevo mañana.")},
  });
}

// li'n, me'n or te'n before a verb of keeping or giving, with nothing after
// it that counts, keep some of the plural things the nearest noun phrase
// names, algunos or algunas; a count, a noun in the singular or no noun
// phrase of known things leaves en unsaid.
TEST(CatalanVerbPhrasesTest, EnOfSomeThingsKeptIsAlgunos) {
  ExpectCatalanTranslations({
      {U8(u8"Els ous s'han acabat, però me'n portaran més a les onze. Vol que li'n guardi?"),
       U8(u8"Los huevos se han acabado, pero me traerán más a las once. ¿Quiere que le guarde algunos?")},
      {U8(u8"Les pomes són bones. Te'n guardo per demà."),
       U8(u8"Las manzanas son buenas. Te guardo algunas para mañana.")},
      {U8(u8"Aquests tomàquets són bons. Li'n poso?"), U8(u8"Estos tomates son buenos. ¿Le pongo algunos?")},
      {"Vol que li'n guardi dos?", U8(u8"¿Quiere que le guarde dos?")},
      {U8(u8"Vols pa? Te'n dono."), U8(u8"¿Quieres pan? Te doy.")},
      {"Tinc els llibres a casa. Quan vinguis, te'n guardo.", "Tengo los libros en casa. Cuando vengas, te guardo."},
      {U8(u8"Li'n parlaré."), U8(u8"Le hablaré de ello.")},
  });
}

// haver de in the imperfect is a past need, tener que in every person;
// after no it forbids, deber.
TEST(CatalanVerbPhrasesTest, HaverDeInTheImperfectIsTenerQue) {
  ExpectCatalanTranslations({
      {"Havia de travessar un bosc.", U8(u8"Tenía que atravesar un bosque.")},
      {"Havies d'anar-hi a peu.", U8(u8"Tenías que ir a pie.")},
      {"Havien de marxar aviat.", U8(u8"Tenían que irse pronto.")},
      {U8(u8"Havíeu d'esperar."), U8(u8"Teníais que esperar.")},
      {U8(u8"No havia de saber-ho ningú."), U8(u8"No debía saberlo nadie.")},
      {"No havien de tornar.", U8(u8"No debían volver.")},
      {"Ha de ser aviat.", "Debe ser pronto."},
  });
}

}  // namespace
