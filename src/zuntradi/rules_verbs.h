// The verb rules of Catalan-to-Spanish translation, chosen by the Catalan
// infinitive of the current word (verb_rules.cc).  Each is given the person
// code of the Catalan form (VB_INF for the infinitive itself); a rule with a
// second argument also gets the attached pronoun part ("-se"), "" outside a
// verb with attached pronouns.  SI: the rule has written the Spanish words
// into the word list and dictionary translation writes nothing over them.
#pragma once

#include <string_view>

namespace zuntradi {

// haver at the cursor.  Before "de" and an infinitive, or before an
// infinitive written with "d'", it is an obligation: haver becomes the form
// of deber in the same person and the preposition goes (he de fer: debo fer;
// has d'anar-hi: debes anar-hi); in the simple past and the participle of
// the compound tenses it becomes the form of tener and "que" (vam haver de
// tornar: tuvimos que tornar; hem hagut de: hemos tenido que), and so in
// the first person alone of the present and the future and in havíem (he
// d'anar-hi: tengo que anar-hi), the cursor ending on "que".  After an object pronoun (already Spanish)
// and before a verb form, haver becomes the form of haber and a feminine or
// plural participle after it its masculine singular, so that it translates
// as Spanish writes it (las ha vistes: las ha vist); a singular pronoun
// before a feminine participle becomes "la" (lo ha vista: la ha vist).  SI
// with the cursor on haver again (on "que" after tener); NO, and nothing changed, in any other case
// and where Spanish has no such form of deber or haber.
bool TriReHaver(std::string_view persona);
// tenir + d'infinitive, the obligation in Valencian and in spoken Catalan:
// the form of tener in its person and "que" before the infinitive (tinc
// d'anar al metge: tengo que ir al médico), the cursor ending on "que", as
// the set phrases of tenir de say it before an infinitive written apart.
// NO, and nothing changed, before anything else (té d'altres coses).
bool TriReTenir(std::string_view persona);
// The set phrase of haver de just written from the word `first` to the
// cursor as tener que (he de: tengo que), after "no" and the weak pronouns
// the infinitive carries before haver: the obligation negated forbids, which
// Spanish says with deber, as the phrases of "no" and haver de say it (no
// l'he de fer: no lo debo hacer, not no lo tengo que hacer); the cursor ends
// on deber's form.
void ForbiddenPastItsPronouns(long first);

// The Spanish reading of the Catalan pronouns `pro` attached to a verb
// (-me'l: melo); "" when the table has none.
std::string SpanishPronouns(std::string_view pro);

}  // namespace zuntradi

namespace zuntradi {

// caldre at the cursor, by the words around it (those before already
// Spanish, those after still Catalan): after "no" the form of hacer and
// "falta" (no cal: no hace falta); before "que" the form of ser and
// "necesario"; after "si" or "cuando" the form of ser and "preciso"; cal
// before a verb form "hay que"; "cal o no (cal)" before a verb "hay que",
// the verb and "o no"; otherwise before a verb form the form of haber and
// "que" (caldrà anar: habrá que anar), before anything else the form of
// hacer and "falta" (cal un fitxer: hace falta un fichero).  The cursor ends on the word written after the verb
// ("que" in the "o no" case), so that the Catalan words after it are
// translated next.  SI; NO, and nothing changed, where Spanish has no form
// of the verb for the person.
bool TriReCaldre(std::string_view persona);

}  // namespace zuntradi

namespace zuntradi {

// acudir at the cursor after se and a dative, Spanish already, comes to
// mind: ocurrir (se m'acut una idea: se me ocurre una idea; no se'm va
// acudir: no se me ocurrió; se li ha acudit: se le ha ocurrido).  NO, and
// the dictionary's acudir, of one who comes (van acudir a la crida).
bool TriReAcudir(std::string_view persona, std::string_view pro);

// gitar at the cursor, of the islands, with no reflexive pronoun before it
// throws, Spanish tirar (gità la pilota: tiró la pelota; l'ha gitat: lo ha
// tirado).  NO, and the dictionary's acostar, with the reflexive of lying
// down (es gità: se acostó; s'ha gitat: se ha acostado; me'n vaig a gitar:
// me voy a acostar) and with attached pronouns.
bool TriReGitar(std::string_view persona, std::string_view pro);

// esdevenir at the cursor.  After a reflexive pronoun (already Spanish) the
// pronoun becomes the form of tener and the verb "lugar" (s'esdevé: tiene
// lugar); with an attached pronoun the verb becomes the form of tener and
// "lugar" after it (esdevenir-se: tener lugar); otherwise the form of pasar,
// "a" and "ser" (esdevé: pasa a ser), the cursor on "ser".
bool TriReEsdevenir(std::string_view persona, std::string_view pro);

// estimar at the cursor, with a pronoun of a person spoken to or speaking
// before it (already Spanish) or attached to it, loves: the form of querer
// (t'estimo: te quiero; ens estimem: nos queremos; estimar-te: quererte).
// With the pronoun of its own person before més it prefers: the form of
// preferir over the pronoun, the verb and més (m'estimo més quedar-me:
// prefiero quedarme).  Before a person after its determiners it loves too
// (estimo la meva dona: quiero a mi mujer).  NO, and nothing changed,
// elsewhere (s'estima que: se estima que).
bool TriReEstimar(std::string_view persona, std::string_view pro);

// pensar-se que at the cursor, with the pronoun of its own person before
// it, is to believe: creer, the pronoun gone (em penso que tens raó: creo
// que tienes razón).  NO, and nothing changed, elsewhere.
bool TriRePensar(std::string_view persona, std::string_view pro);

// A form of voler at the cursor that is volar's too (volem, volen, voleu)
// before a word of a way or a height flies: the form of volar (els ocells
// volen cap al sud: los pájaros vuelan hacia el sur).  NO, and nothing
// changed, elsewhere (volen dir: quieren decir) and with attached pronouns.
bool TriReVoler(std::string_view persona, std::string_view pro);

// recordar at the cursor: after me, te, nos, os, and after se before "de",
// the form of acordar (em recordo: me acuerdo), otherwise that of recordar
// (es recordaran: se recordarán).  With attached pronouns, the form of
// acordar with them where the first is the verb's own reflexive
// (recorda't: acuérdate; recorda-te'n: acuérdate; recordar-se de tot:
// acordarse de todo); else NO, and nothing changed (recorda'm:
// recuérdame), which ordinary translation keeps.
bool TriReRecordar(std::string_view persona, std::string_view pro);

// reeixir at the cursor before "a" and an infinitive, succeeding in doing
// it: the form of lograr, and the "a" goes (va reeixir a convèncer-los:
// logró convencerlos).  NO, and nothing changed, elsewhere, where the
// hand-made translation triunfar stays (no ha reeixit: no ha triunfado),
// and with attached pronouns.
bool TriReReeixir(std::string_view persona, std::string_view pro);

// valer at the cursor after the pronouns s'ho (already Spanish): the
// pronouns go, and "la pena" follows the form of valer (no s'ho valia: no
// valía la pena).
bool TriReValer(std::string_view persona, std::string_view pro);
// The word val, which the dictionary reads as the noun vale: after s'ho the
// same (no s'ho val: no vale la pena); elsewhere the doubtful-word rule.
bool TriReVal();

// tornar at the cursor after an accusative pronoun, or after a dative one
// before a noun phrase: the form of devolver (te'l tornaré: te lo
// devolveré; li vaig tornar els diners: le devolví el dinero); so with such
// pronouns attached, written against the form of devolver (torna'l:
// devuélvelo; torna'm el llibre: devuélveme el libro).  NO, and nothing
// changed, before "a", after the pronoun of the subject's own person or se
// (also attached: torna't: vuélvete).
bool TriReTornar(std::string_view persona, std::string_view pro);

// portar at the cursor after me or nos, the one who speaks (already
// Spanish), or with that pronoun alone attached, and before a noun phrase brings the thing to them: the form of
// traer (em portes el llibre?: ¿me traes el libro?; porta'm una barra de
// pa: tráeme una barra de pan); but before a noun phrase of time it takes
// them somewhere (em portava cada diumenge al mercat: me llevaba).  So
// after me, nos, te or os, not the subject's own, with en, which stands for
// what is brought (vols que te'n porti?: ¿quieres que te traiga?;
// porta-me'n dos: tráeme dos).  After the reflexive of its own person and
// before a word of behaviour it is the form of portar (es porta molt bé: se
// porta muy bien).  NO, and nothing changed, elsewhere: before anything
// but a noun phrase it takes them somewhere (porta'm a casa: llévame a
// casa).
bool TriRePortar(std::string_view persona, std::string_view pro);
// dur at the cursor brings a thing to the one who speaks or is spoken to as
// portar does, the form of traer (em duus el diari?: ¿me traes el
// diario?; me l'ha dut la veïna: me lo ha traído); NO, and nothing
// changed, elsewhere, where dictionary translation gives llevar.
bool TriReDur(std::string_view persona, std::string_view pro);
// baixar at the cursor before what a program or a page hands over, a file,
// an application or a document, its determiner or possessive before it:
// the form of descargar (baixeu el fitxer de la pàgina: descargad el fichero
// de la página; baixa't l'aplicació: descárgate la aplicación).  NO, and
// nothing changed, elsewhere, where dictionary translation gives bajar (baixa
// les escales: baja las escaleras).
bool TriReBaixar(std::string_view persona, std::string_view pro);

// dir at the cursor after the reflexive pronoun of its own person (already
// Spanish) and before a name, or after "cómo" and me, te, nos or os: the
// form of llamar (es diu Maria: se llama María; com et dius?: ¿cómo te
// llamas?).  NO, and nothing changed, elsewhere (es diu que plourà: se
// dice que lloverá; com es diu això?: ¿cómo se dice esto?) and with
// attached pronouns.
bool TriReDir(std::string_view persona, std::string_view pro);
// "dic" at the cursor, the first person of dir, after me and before a name:
// "llamo" (em dic Joan: me llamo Joan), as TriReDir writes; elsewhere the
// doubtful words decide, as for a word without a rule (em dic que no: me
// digo que no).
bool TriReDic();

// llevar at the cursor without a weak pronoun, before the determiner of its
// object, is to take away, Spanish quitar (hem de llevar les fulles seques:
// debemos quitar las hojas secas; lleva la pols dels mobles: quita el polvo
// de los muebles).  NO, and nothing changed, with a weak pronoun before it
// or attached, llevar-se, to get up, which dictionary translation gives (em
// llevo d'hora: me levanto temprano), for a participle, where no
// determiner follows and where a quantity grades how early or late (em
// feia llevar molt d'hora: me hacía levantar muy temprano).
bool TriReLlevar(std::string_view persona, std::string_view pro);
// prendre at the cursor after the weak pronoun of another person than its
// subject, before the determiner of a thing, takes it from that person,
// Spanish quitar (em pren les joguines: me quita los juguetes; li van
// prendre la cartera: le quitaron la cartera).  NO, and nothing changed,
// elsewhere: tomar, which dictionary translation gives (em prenc un cafè:
// me tomo un café; li pren la temperatura: le toma la temperatura).
bool TriRePrendre(std::string_view persona, std::string_view pro);
// treure at the cursor with a weak pronoun before it or attached and a
// thing worn after it is taking it off, Spanish quitarse (es treu l'abric:
// se quita el abrigo).  NO, and nothing changed, elsewhere: sacar, which
// dictionary translation gives (treu les claus de la bossa: saca).
// tancar at the cursor: encerrar after its reflexive before a place one
// shuts oneself in (es va tancar a l'habitació: se encerró en la
// habitación).  NO elsewhere.
bool TriReTancar(std::string_view persona, std::string_view pro);
bool TriReTreure(std::string_view persona, std::string_view pro);
// The set phrase that ends at the cursor just written as levantarse in the
// simple past, for llevar-se's periphrastic past (em vaig llevar: me levanté),
// before a thing it takes off, a determiner and no noun of time or of a
// person after it: quitarse (em vaig llevar la jaqueta: me quité la
// chaqueta; es va llevar el nen: se levantó el niño).
void TakeOffAfterGettingUp();
// The form of soltar that the set phrase deixar anar has just written at
// the cursor, before a or fins and where one goes: the form of dejar and ir,
// the leave to go there (em deixes anar al cine?: ¿me dejas ir al cine?).
void LetGoTowards();

// seure at the cursor, to sit down, which Spanish says with the reflexive
// pronoun (sentarse): before a finite form the pronoun of its person
// (seiem: nos sentamos), attached to an imperative (seu: siéntate; seieu:
// sentaos) and to an infinitive or a gerund, there of the person of the
// verb it depends on (vull seure: quiero sentarme; per seure: para
// sentarse).  After a reflexive pronoun already written, or after hacer,
// whose object sits (fes-lo seure: hazlo sentar), the form of sentar alone.  NO, and nothing changed, for a participle and with
// attached pronouns.
bool TriReSeure(std::string_view persona, std::string_view pro);

// aplegar at the cursor with no object, neither a noun phrase after it nor
// a pronoun of one, is arriving, Spanish llegar, as Valencian says it (hem
// d'aplegar prompte: tenemos que llegar pronto; si aplegues a casa: si
// llegas a casa).  NO, and the dictionary's reunir, where it gathers
// something (aplegar gent, les aplegarem).
bool TriReAplegar(std::string_view persona, std::string_view pro);

// enlairar at the cursor after se, with an aircraft its subject before the
// pronoun, is Spanish despegar, which takes no pronoun (l'avió s'enlaira:
// el avión despega; l'avió es va enlairar: el avión despegó; s'ha
// enlairat: ha despegado).  NO, and
// nothing changed, elsewhere (el fum s'enlaira: el humo se eleva).
bool TriReEnlairar(std::string_view persona, std::string_view pro);

// encallar at the cursor after se is to get stuck, Spanish atascarse (el
// portàtil s'encalla: el portátil se atasca; la porta s'ha encallat: la
// puerta se ha atascado), but for a boat before the pronoun, which runs
// aground, encallar (la barca es va encallar: la barca se encalló).  NO, and
// nothing changed, elsewhere.
bool TriReEncallar(std::string_view persona, std::string_view pro);

// jeure at the cursor as an infinitive, to lie down and to go to bed as the
// islands and Valencia say it, which Spanish says with acostarse and the
// reflexive pronoun of the person of the verb it depends on (vull jeure
// una estona: quiero acostarme un rato; anem a jeure: vamos a
// acostarnos); after the reflexive of a verb of going, written before it
// already, acostar alone (me'n vaig a jeure: me voy a acostar).  NO, and
// the dictionary's yacer, for the finite forms, with attached pronouns,
// after a determiner and after hacer.
bool TriReJeure(std::string_view persona, std::string_view pro);

// dormir or adormir at the cursor as a finite form after a dative pronoun,
// the part of the body that goes numb after it as its subject, is dormirse
// with that dative (em dorm la cama: se me duerme la pierna; li dormen els
// peus: se le duermen los pies), in the person of the noun's number.  NO,
// and nothing changed, elsewhere (em dormo: me duermo).
bool TriReDormir(std::string_view persona, std::string_view pro);

// marxar at the cursor as an infinitive or a gerund, to leave, which
// Spanish says with irse and the reflexive pronoun of the person of the
// verb it depends on (vull marxar: quiero irme; podeu marxar: podéis iros;
// és hora de marxar: es hora de irse).  NO, and nothing changed, for the
// finite forms, with attached pronouns, after a determiner and after
// hacer, whose object leaves (els va fer marxar: los hizo marchar).
bool TriReMarxar(std::string_view persona, std::string_view pro);

// "seu" after a feminine determiner is the noun, "sede" (la seu de
// l'empresa: la sede de la empresa), but for a noun between them before a
// seat, who sits there (la nena seu a la cadira: la niña se sienta en la
// silla); opening a sentence before a place or
// the sentence's end it is the command of seure (Seu aquí: Siéntate aquí;
// Seu!: ¡Siéntate!), and so after an adverb with a command of tu joined
// after it (Després seu a la taula i fes els deures); elsewhere the possessive, as TriReElSeuEtc reads it,
// and so with no article before a noun (Mira, seu germà: Mira, su hermano).
bool TriReSeu();
bool TriReMarxa();

// explicar at the cursor before a noun of what is told (un conte, una
// història, un acudit, past determiners and adjectives), which Spanish
// tells with contar (li agrada explicar contes: le gusta contar cuentos;
// explica'm un conte: cuéntame un cuento).  NO, and nothing changed,
// before anything else (ens va explicar el problema: nos explicó).
bool TriReExplicar(std::string_view persona, std::string_view pro);

// agafar at the cursor before the weather that catches one out, Spanish
// pillar (ens va agafar la pluja: nos pilló la lluvia), or an illness one
// catches, coger (he agafat un refredat: he cogido un resfriado), past
// determiners and adjectives.  NO, and nothing changed, before anything
// else (agafa el llibre) and with attached pronouns.
bool TriReAgafar(std::string_view persona, std::string_view pro);
// sentir at the cursor before a sound, a noun past determiners and
// adjectives (sent les campanes: oye las campanas) or the infinitive of a
// sound made (sentia cantar el gall: oía cantar el gallo), is hearing,
// Spanish oír.  NO, and nothing changed, before anything else: sentir,
// which the dictionary gives (sento fred: siento frío; ho sento: lo siento).
bool TriReSentir(std::string_view persona, std::string_view pro);
// omplir at the cursor before a paper one fills in, a noun past determiners
// and adjectives (ompliu el formulari: rellenad el formulario), is Spanish
// rellenar.  NO, and nothing changed, before anything else: llenar, which
// the dictionary gives (omple el got: llena el vaso).
bool TriReOmplir(std::string_view persona, std::string_view pro);
// plegar at the cursor with no object, before the mark that ends its clause
// or a word of when, is leaving work, Spanish salir (avui plega a les tres:
// hoy sale a las tres).  NO, and nothing changed, before anything else and
// after a weak pronoun: the thing folded, which the dictionary gives.
bool TriRePlegar(std::string_view persona, std::string_view pro);

// banyar's participle with no auxiliary before it is wet, mojado (Estic
// banyat: Estoy mojado), but for a place bathed in light.
bool TriReBanyar(std::string_view persona, std::string_view pro);
// abocar at the cursor before a liquid or a mixture of the kitchen, past
// determiners and adjectives (aboqueu el brou: echad el caldo), is Spanish
// echar.  NO, and nothing changed, before anything else (the dictionary's
// volcar) and with attached pronouns.
bool TriReAbocar(std::string_view persona, std::string_view pro);
// lligar's participle at the cursor before a, al or als and a field of
// activity or a time (una feina lligada al turisme: un trabajo ligado al
// turismo) is Spanish ligado.  NO, and nothing changed, before anything
// else: atado, what is tied up (la barca lligada al moll).
bool TriReLligar(std::string_view persona, std::string_view pro);
// remenar at the cursor before what an animal wags, the tail, past
// determiners and adjectives (el gos remenava la cua: el perro movía la
// cola), is Spanish mover, and before the drawers, pockets or papers one
// rummages through revolver (remenava els calaixos: revolvía los cajones).
// NO, and nothing changed, before anything else (remena la sopa: remueve
// la sopa) and with attached pronouns.
bool TriReRemenar(std::string_view persona, std::string_view pro);
// estendre at the cursor before the washing or a cloth hung out to dry,
// past determiners and adjectives, or before al sol or a assecar, is Spanish
// tender, its attached pronouns kept (estén la roba: tiende la ropa;
// estén-la al sol: tiéndela al sol).  NO, and nothing changed, before
// anything else: extender, which the dictionary gives (la vaga es va
// estendre: se extendió).
bool TriReEstendre(std::string_view persona, std::string_view pro);
// avançar at the cursor with a weak pronoun before it or attached, one who
// gets ahead, overtakes or brings something forward, is Spanish adelantar
// (els visitants es van avançar: se adelantaron; ens va avançar un cotxe:
// nos adelantó un coche).  NO, and nothing changed, with none: avanzar,
// which the dictionary gives (les obres avancen: las obras avanzan).
bool TriReAvancar(std::string_view persona, std::string_view pro);
// petar at the cursor as an infinitive after fer with la written against it,
// fer-la petar, is to chat, Spanish charlar in the person of hacer, which
// goes with la (vam fer-la petar una estona: charlamos un rato; fem-la
// petar: charlemos).  NO, and nothing changed, elsewhere (fer petar els
// dits: hacer estallar los dedos; la van fer petar: la hicieron estallar).
bool TriRePetar(std::string_view persona, std::string_view pro);
// pujar at the cursor after a noun of an amount to pay, its subject, with
// its complement or not, before a and a figure, says the sum, Spanish
// ascender (la factura puja a trenta euros: la factura asciende a treinta
// euros; la factura de la reparació puja a dos mil euros).  NO, and nothing changed,
// elsewhere (els preus pugen: los precios suben; puja a l'autobús: sube al
// autobús).
bool TriRePujar(std::string_view persona, std::string_view pro);
// tirar at the cursor before a terra and a building, a wall or a tree, or
// with it between them, is Spanish derribar, and a terra goes (van tirar a
// terra l'edifici: derribaron el edificio).  NO, and nothing changed,
// before anything else (no tiris papers a terra: no tires papeles al suelo).
bool TriReTirar(std::string_view persona, std::string_view pro);

// fer at the cursor before the noun of a gesture or a short act that
// Spanish gives with dar or echar (fes-me un petó: dame un beso; vam fer
// una passejada: dimos un paseo; va fer un salt: dio un salto), past
// determiners and adjectives, its attached pronouns kept; before a quantity
// of a unit of length or area the size a thing has, medir, and of weight
// its weight, pesar (el pis fa setanta metres: el piso mide setenta metros;
// el paquet fa dos quilos: el paquete pesa dos kilos), but in the tenses
// of a measure done (va fer set metres: hizo siete metros).  NO, and nothing
// changed, before anything else (fer un pastís: hacer un pastel).
bool TriReFer(std::string_view persona, std::string_view pro);

// demanar at the cursor before the question it asks, an indirect question
// that si or an interrogative opens (em va demanar si podia venir: me
// preguntó si podía venir; demana-li on viu: pregúntale dónde vive): the
// form of preguntar, its attached pronouns kept.  NO, and nothing changed,
// before anything else (em va demanar un favor: me pidió un favor).
bool TriReDemanar(std::string_view persona, std::string_view pro);

// cridar at the cursor with nothing after it, or before de, que, i or an
// adverb of how loud, or opening the narrator's words after a line of
// dialogue (—Marxa! —va cridar el pare: gritó el padre), and no object
// pronoun before it or attached: the form of gritar (va sortir cridant:
// salió gritando).  NO, and nothing
// changed, where it calls someone (crida el metge; el va cridar).
bool TriReCridar(std::string_view persona, std::string_view pro);

// The second person of the present subjunctive of veure opening a sentence
// before si, which Valencian gives as a command (veges si ve: mira si
// viene): mira.  NO, and nothing changed, elsewhere and with attached
// pronouns.
bool TriReVeure(std::string_view persona, std::string_view pro);

// adonar at the cursor: the form of dar and "cuenta" (es va adonar: se dio
// cuenta; adonar-se: darse cuenta), the cursor on "cuenta".  NO with
// attached pronouns other than the reflexive one.
bool TriReAdonar(std::string_view persona, std::string_view pro);

// engegar at the cursor: the form of poner and "en marcha" (engega: pone en
// marcha), the cursor on "marcha".  NO with attached pronouns.
bool TriReEngegar(std::string_view persona, std::string_view pro);

// The Valencian pegar at the cursor before a blow, a shout or a turn that
// it gives, past determiners and adjectives: the form of dar, or of echar
// before a look (pega-li una espenta: dale un empujón; pega una ullada:
// echa un vistazo), its attached pronouns kept.  NO, and nothing changed,
// elsewhere (li va pegar: le pegó).
bool TriRePegar(std::string_view persona, std::string_view pro);

// picar at the cursor before "de mans": the three words become the form of
// aplaudir (pica de mans: aplaude).  NO, and nothing changed, before any
// other words and with attached pronouns.
bool TriRePicar(std::string_view persona, std::string_view pro);

// The word estat, the participle of estar and of ser (and the noun of
// state), after a form of haber and before a participle, a noun phrase or
// an adjective that is no state: sido (ha estat esborrat: ha sido borrado;
// ha estat un error: ha sido un error).  SI then; NO, and the dictionary's
// estado stays, before a state or a place (ha estat malalt: ha estado
// enfermo) or after any other word (l'estat del fitxer).  After hay, which
// the set phrase of hi ha wrote, hay becomes ha and estat habido before
// what there has been (hi ha estat un error: ha habido un error), estado
// before anything else (hi ha estat dues vegades: ha estado dos veces); SI.
bool TriReEstat();

// ser (or ésser) at the cursor before a Catalan adjective of state (the
// rule class "est"), right after it or past one adverb: the form of estar in
// the same person (era plena: estaba llena; és molt cansat: está muy
// cansado).  SI; NO, and nothing changed, in the simple past (fou tancat:
// fue cerrado, an event), with an attached pronoun, before any other word,
// or where Spanish has no form of estar for the person.
bool TriReSer(std::string_view persona, std::string_view pro);

// A third person plural of a verb that carries the existential haver
// (poder, deure, soler) at the cursor, before haver with hi attached: the
// singular of its Spanish verb, since impersonal haber is singular (poden
// haver-hi problemes: puede haber problemas).  SI; NO, and nothing changed,
// for any other person, with an attached pronoun, or before any other word.
bool TriReCarrierOfHaverHi(std::string_view persona, std::string_view pro);

}  // namespace zuntradi
