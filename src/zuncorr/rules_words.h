// Syntax rules on single words: the weekdays, the numerals dos and dues,
// the quantifiers and the hundreds before a noun, the verb before its
// plural subject, si for the affirmative sí, altre and altra before a noun
// of the other gender, tota and
// mitja before a place name, the affirmative sí, the adverb després written
// as the participle desprès, són, està and més without their accent, and the imperfect subjunctive after a
// conjunction that asks for it.  Each keeps the
// contract of the syntax rules (syntax_rules.h).
#pragma once

#include <string_view>

namespace zuncorr {

// A weekday (dilluns ... diumenge) after the article "el", when it dates a
// verb in a tense of one occasion (a past, a future, a present perfect, the
// periphrastic past): the article goes.  The verb follows the weekday, or
// follows it after a weak pronoun: el dilluns vaig anar -> dilluns vaig
// anar; el dilluns ens veurem -> dilluns ens veurem.  The run is "el" up to
// the verb.  A present or imperfect tells a habit (el dilluns és festa, el
// dilluns anàvem al mercat) and "tot el dilluns" the whole day: nothing.  A
// weekday dated by pròxim, proper, vinent, passat... or "que ve" takes the
// article or not, as the writer likes (el dissabte passat vaig anar,
// dissabte passat vaig anar): nothing either.
bool CoReDillunsEtc();

// "dos" before a feminine plural: "dues" (dos cases -> dues cases), unless
// the word is also a masculine plural (dos grans llibres) or the user writes
// the forms of the Valencian variety or of its demonstratives, where "dos"
// serves both genders.
bool CoReDos();

// An article, a demonstrative or an indefinite before a noun that is of the
// other gender of its number alone: the determiner in the noun's gender
// (un ajuda -> una ajuda, una dubte -> un dubte, el casa -> la casa, aquesta
// llibre -> aquest llibre, les gossos -> els gossos), and a contraction of
// the article the same (al vesprada -> a la vesprada, del noia -> de la
// noia); el, la, al and del not before a word that takes l'.  A noun that
// is also a verb form only after a verb or a preposition, and before the
// end of its clause, a preposition, i, o or an adjective of the noun's
// gender (necessito un ajuda amb els deures, em va donar un resposta molt
// ràpida), where the determiner is no pronoun before a verb (el casa el
// capellà, aquesta canta bé).
bool CoReDeterminanteNombre();

// A definite article and a possessive, or a determiner and an adjective
// that goes before the noun (primer, bon, mateix), before a noun of one
// gender and number alone, either of them in another: both in the noun's
// (en el meu opinió -> en la meva opinió; la vostre col·laboració -> la
// vostra; la primer dia -> el primer dia; un bona idea -> una bona idea).
bool CoReAntepuestoNombre();

// "molt" and an adjective of the other gender after a noun with un, aquest
// or aquell in any of their forms, the adjective closing the clause: the
// noun's gender (una resposta molt correcte -> molt correcta; és una feina
// molt bo -> bona, bo also the noun; un regal molt bonica -> bonic; uns
// amics molt simpàtiques -> simpàtics).  Not after a preposition, nor a
// participle, which may tell the subject's state, unless it is singular and
// the verb plural (vam fer una festa molt divertit -> divertida).  So with
// the other adverbs of degree, of `grado` words ending at the cursor
// (bastant, força, massa; una mica: una tarda una mica fosc -> fosca).
bool CoReMoltAdjetivo(long grado);

// A copula of the third person after the determiner and the noun that open
// its clause, a possessive between them or not, in one word or in two (va
// ser, ha estat), and an adjective of another gender or number closing the
// clause, after an adverb of degree or not: the adjective in the noun's
// gender and number (la cuina era molt estret -> estreta; el menjador és
// petita -> petit; la reunió va ser molt profitós -> profitosa; els nens
// estan content -> contents; les meves amigues són simpàtics ->
// simpàtiques); a noun that is also an adjective names a being there (la
// senyora està molt cansat -> cansada), and a participle that reads as no
// adjective takes it as a participle (la reunió ha estat ajornat ->
// ajornada); after les or another determiner of the feminine plural alone
// a noun of two genders is the feminine (les claus han estat trobats ->
// trobades).  So too after ell, ella, ells or
// elles opening the clause (ella està cansat -> cansada).  No or one or two
// adverbs may stand between the subject and the copula (ella sempre està
// cansat -> cansada), and d'ahir or d'avui after the noun (la reunió d'ahir
// va ser llarg -> llarga); a conjunction that opens another clause may
// follow the adjective (està cansat quan torna).  Not after a noun of a
// time (aquella tarda estava content), nor an adjective that speech uses as
// an adverb.  arribar, sortir, tornar and quedar count as copulas (els nens
// arriben cansat -> cansats, la roba va sortir net -> neta).
bool CoReCopulaAdjetivo();
// A copula of the first person plural (som, estàvem, vam ser, hem estat)
// and an adjective in the singular after it, closing the clause: its plural
// (estàvem molt cansat -> cansats; tots érem feliç -> feliços).
bool CoReCopulaPrimeraPlural();
// tothom, ningú or algú, a copula of the third person singular and an
// adjective in the plural after it, closing the clause: its singular
// (tothom estava cansats -> cansat).
bool CoReCopulaIndefinido();
// The definite article, més or menys and an adjective of another gender or
// number, closing the phrase: the article's inflection (les més bonic
// -> boniques).
bool CoReSuperlativoAdjetivo();
// ha after the plural article and noun that open its clause, a plural
// possessive perhaps between them, as the auxiliary of a participle or
// before de and an infinitive written bare: the plural han (els alumnes ha
// de portar la bata -> han de; les nenes ha arribat -> han arribat; els
// meus amics ha vingut -> han vingut), the noun naming beings.  Not after
// a noun of a time (els dilluns ha de treballar) or of a thing (les cartes
// ha escrit en Pere), a name in capitals, after a demonstrative, which
// more often points at an object put first, or before an infinitive
// carrying a pronoun, which may take up an object put first (els deures ha
// de fer-los ell), but for the reflexive se (els alumnes ha de quedar-se ->
// han).  So too after two names or nouns of beings joined by i
// that open the clause, each after its article or a name alone (la Maria i
// el Joan ha vingut -> han vingut; els nens i les nenes ha vingut).  The
// reflexive se elided before ha stays (els nens s'ha enfadat -> s'han).
// SI when there is nothing to report.
bool CoReHaSujetoPlural();
bool CoReSeHaDePlural();
// va, the auxiliary of the periphrastic past, after the same subject and
// before its infinitive written bare: the plural van (els nens va anar al
// parc -> van anar; les meves germanes va venir -> van venir; Maria i Joan
// va anar -> van anar).
bool CoReVaSujetoPlural();
// va opening the sentence before ser and a plural noun phrase, the article
// and a word that is only plural, which is the unnamed subject's predicate:
// the plural van (Va ser les millors vacances -> Van ser).  Not before a
// number (va ser les deu), nor after a subject written before it.
bool CoReVaSerPlural();
// An auxiliary of the periphrastic past before a simple past of the first
// conjugation that is no other word, for the infinitive it takes: the
// infinitive, the form's à made ar (el correu que ens va envià -> va enviar;
// vam anà -> vam anar; van menjà -> van menjar).  Nothing when the word has
// a reading of another class, or its infinitive is spelt otherwise.
bool CoReVaPasadoSimple();

// An article or a demonstrative, a noun of its gender and number alone and
// an adjective of the other gender alone right after it, closing the
// phrase: the adjective in the noun's gender (tinc una casa bonic ->
// bonica).  Not after de, where the phrase may be another noun's
// complement, nor before an adjective of a person's state, which may be the
// subject's (va acabar la feina content).  After a noun of a time or an
// adjective used as an adverb only where no verb or subject could take the
// adjective: the phrase alone, after a copula, or as the subject before its
// verb (la nit fosc. -> fosca; era una veu baix -> baixa).
bool CoReNombreAdjetivo();

// i after a determiner, a noun and an adjective that agree, and a second
// adjective, perhaps after an adverb of degree, of the other gender alone:
// the second in the noun's gender too (una tarda freda i una mica fosc ->
// fosca).  Not after de, nor before an adjective of a person's state.
bool CoReAdjetivoCoordinado();

// The bare object of portar, tenir or voler and an adjective of the other
// gender right after it (porta roba còmode -> còmoda; té febre alt -> alta).
bool CoReObjetoSinDeterminante();
// The two or three words before the cursor are a determiner, perhaps a
// possessive after an article, and a singular noun of a person or an animal
// (el pare, la meva germana), opening the clause: its subject, which has
// what a haver after it names, so that haver is written for tenir (el pare
// ha molts problemes: té), not the existential one that lacks its hi.
bool SujetoSingularDeSerAntes();

// The words right before the cursor are the plural article and a plural
// noun of beings, perhaps with its possessive (els alumnes, els meus
// amics), or two names or singular nouns of beings joined by i (la Maria i
// el Joan), opening the clause: a subject of the third person plural.
bool SujetoPluralAntes();
// A subject pronoun, or the plural article and a noun of beings, opening
// the clause before a verb of another person: the verb in its person
// (nosaltres anirà: anirem; els nens està cansat: estan).  A form that is
// a noun too counts after a pronoun or before a bare infinitive (ells vol:
// volen, les nenes pot venir: poden), one that is an adjective too when
// the adjective is of the other number (ells buida la caixa: buiden).  So
// too el or la and a singular noun of beings in small letters, perhaps with
// its possessive, before a verb whose every reading is of the third person
// plural (el nen juguen: juga; la nena poden venir: pot), and such a noun
// with its article elided onto it (l'home viuen: viu).  A complement of de
// after the noun leaves it the head (els avis de la Júlia treballa:
// treballen).  The plural article and a noun of things count before estar,
// which takes no object put first (els llibres està: estan), and before ser
// followed by a place (els llibres és a la taula: són; not és a dir).  A
// form whose readings of several tenses give several forms takes the
// present indicative's, unless one is a present subjunctive (els nens viu:
// viuen).
bool CoReSujetoPersona();
// que after a plural determiner and a noun of beings, and a verb of the
// third person singular before an object of things: the plural (els
// alumnes que no va fer els deures -> van; els nens que menja la fruita ->
// mengen).
bool CoReRelativoSujeto();
// A strong pronoun that opens the clause before the weak pronoun of its
// person and a verb of liking, lacking or mattering of another person: the
// verb's indirect object, which takes a (nosaltres ens agrada -> a
// nosaltres ens agrada; jo m'encanta -> a mi m'encanta); so does the plural
// article and a noun of beings before els (els nens els agrada -> als nens).
bool CoReTemaSinA();
// i between two names or nouns of beings, each after its article or a name
// alone, that open the clause before a verb of no reading in the
// third person plural: the verb in that person (la Maria i el Joan treballa
// -> treballen; el meu pare i la meva mare viu a Girona -> viuen), with the
// exceptions of CoReSujetoPersona; haver and va have rules of their own.
bool CoReSujetoCoordinado();
bool CoReVerboTrasI();

// "altre" before a noun that is a feminine singular alone, "altra" before
// one that is a masculine singular alone: the form in the noun's gender,
// with un, el, algun, aquest or aquell right before it in that gender too
// (un altre vegada -> una altra vegada; l'altre setmana -> l'altra
// setmana; un altra dia -> un altre dia).  Not before a noun that is also a
// verb form (l'altre dona la mà), nor one of two genders.
bool CoReAltre();

// "dues" before a masculine plural alone: "dos" (dues llibres -> dos
// llibres).
//
// A quantifier (algun, molt, poc, suficient, tant, quant) before a noun alone, which
// no reading as an adjective, an adverb or a verb makes doubtful, and none
// of whose readings is of the quantifier's gender and number: the
// quantifier's form in the noun's (molt calor -> molta calor, molts coses
// -> moltes coses, algunes dubtes -> alguns dubtes).  Not tant of tant ...
// com, nor molt of the formula of a letter (Molt senyora meva), nor quant
// before a form of a common verb, which asks how much (Quant vols?).
// quant after a verb of coming, going or calling and before the present
// subjunctive is the conjunction quan (Vine quant puguis -> quan), and so is
// quant opening a question before ser and a meeting, a class or an exam
// (Quant serà la propera reunió? -> Quan).
bool CoReCuantificador();

// tant before a word that is only an adjective or an adverb, the Spanish
// tan written with the t of the quantifier: tan (tant bé -> tan bé, tant
// gran -> tan gran); so too before an adjective that is a noun as well after
// a copula (és tant petit -> tan petit).  Not tant ... com, which may join
// two adverbs (tant bé com malament), but for an adjective right before com
// and what it is measured against, a clause or a noun phrase (no és tant
// difícil com sembla, Tant petit com sigui -> tan).  SI when there is
// nothing to report.
bool CoReTantAdjetivo();
// tan before a noun alone is the quantifier tant written without its t, in
// the noun's gender and number (fa tan calor -> tanta calor; tan temps ->
// tant temps).  Not after a copula, where a noun may name a quality (és
// tan nen), nor before a name in capitals.  Right after a verb and before
// com it measures the verb: tant (no plou tan com l'any passat -> tant).
// SI when there is nothing to report.
bool CoReTanNombre();
// més before a comparative of its own, which says it twice: the comparative
// alone (és més millor -> millor; més pitjor -> pitjor).  Not in com més
// millor and its like, where més is a quantity of its own.
bool CoReMesComparativo();

// A verb form with no other reading after a preposition, a conjugated verb
// or a participle and the definite article, or after the article opening
// the sentence and before a conjugated verb, which stands for no weak
// pronoun there, is a noun written without its accent when an accent mark
// makes it one of the article's inflection (de la musica, has vist les
// noticies: música, notícies).  SI when there is nothing to report.
bool CoReArticuloSinAcento();

// So is one right after de, amb or sense, which take no conjugated verb (la
// classe de musica: música).  SI when there is nothing to report.
bool CoRePreposicionSinAcento();

// The Spanish poco a poco written poc a poc: a poc a poc (camina poc a poc
// -> a poc a poc).  SI when poc begins no such run or a stands before it.
bool CoRePocAPoc();

// The conjunction "quan" before a noun alone, which no reading as an
// adjective, an adverb or a verb makes doubtful: the
// quantifier "quant" written without its t, in the noun's gender and number
// (quan temps fa? -> quant temps; quan gent hi havia? -> quanta gent).  Not
// before a weekday or a noun a person is called by (quan dilluns plogui,
// quan mamà arribi), nor before a name in capitals.  Opening a question
// before costar or pesar, quan asks how much: quant (Quan costa? -> Quant),
// and so it does before de and a noun of an amount (Quan de temps fa? ->
// Quant).
bool CoReQuan();

// "quan", "quant" or "contra" before més or menys (manco), when més, menys,
// millor or pitjor opens the clause after the next comma of its sentence: the
// comparison of two things that grow together is com més (Quan més
// estudies, més aprens -> Com més; contra més hi penso, menys ho entenc ->
// com més), after the Spanish cuanto más.  A clause of time stays (quan més
// el necessitava, va marxar).
bool CoReComMes();

// The hundreds written with a hyphen before a noun of the other gender
// alone, after mil too: the hundreds in the noun's (dues-centes grams ->
// dos-cents grams, tres-cents persones -> tres-centes persones); dos-cents
// before a feminine is dues-centes, or dos-centes where dos serves both
// genders.
bool CoReCentenars();

// An article (els, les) or a demonstrative opening a plural noun phrase
// after a verb in the third person singular whose subject mostly follows
// it, with an indirect object before it (agradar, interessar, faltar...,
// fer mal, saber greu), adverbs and the noun of the locution between: the
// phrase is the verb's subject, and the verb goes into the plural
// (m'agrada molt els gats -> m'agraden; li interessa les notícies ->
// interessen; em fa mal els peus -> fan).  A time of the week or the day
// (m'agrada els dissabtes) or an infinitive after the phrase (that is the
// subject) leaves it.
bool CoReSujetoPospuesto();
// el or la and a singular noun closing the clause: the verb of liking or
// lacking before it in the singular (m'agraden el futbol: m'agrada).
bool CoReSujetoPospuestoSingular();

// A form of ser in the third person, of deure or poder before ser, or of
// haver before de ser, that opens its clause before an hour of the clock
// closing it, the hour its subject: the form in the hour's number, plural
// for les and singular for la una (és les cinc -> són; deu ser les cinc ->
// deuen; ha de ser les tres -> han; eren la una -> era).  Not before a noun
// after the numeral (és les dues coses), nor after a subject of its own.
bool CoReHoraSujeto();

// "tota" and "mitja" before a place name: "tot", "mig" (tota Europa -> tot
// Europa; mitja Barcelona -> mig Barcelona).
bool CoReTotaEtc();

// mig before a feminine noun alone, mitja before a masculine one: the form
// of the other gender (mig hora -> mitja hora; mitja any -> mig any); not
// in the locution a mig (a mig pujada) nor the noun (al mig, la mitja).
bool CoReMig();

// masses, the plural of the noun massa, before a plural noun with no
// determiner before it: the adverb massa, which is invariable (masses cotxes
// -> massa cotxes); not the noun (les masses populars).
bool CoReMasses();

// A form of "tot" opening the sentence or after a preposition, before a
// definite article of another gender or number and a noun that agrees with
// the article and is no verb form: the form of the article's (Tots les
// nenes -> Totes les nenes; durant tota el dia -> tot el dia).  After a
// verb tot may be the pronoun and the article the subject's (ho sap tot la
// mare), and before a verb the article a weak pronoun (tot la porta a
// pensar, tots la coneixen): nothing.
bool CoReTotArticulo();
// tots dos, totes dues, ambdós or ambdues opening the clause: the verb after
// it of the third person singular takes the plural (tots dos volia: volien).
bool CoReTotsDos();

// "sí": after a preposition the pronoun "si" (de sí mateix -> de si
// mateix); before a verb "sí que" (sí vull -> sí que vull).
bool CoReSi();

// "si" closing its clause, before a point, a question or exclamation mark
// or a semicolon, or before "que": the affirmative "sí" (Crec que si. ->
// sí; Vols venir? Si. -> Sí; si que ho vull -> sí que), and opening the
// answer to a question before a comma, no second comma after it (Has
// acabat? Si, ja està. -> Sí).  Not after com or per, whose si is the
// conjunction (com si., per si.).  Before that, "si"
// opening its sentence or clause before a conditional: the condition's
// imperfect subjunctive (Si tindria temps, vindria -> Si tingués temps).
// First of all, "si no" after a negation in its sentence and before a word
// that opens no condition (no verb of a person, weak pronoun or adverb):
// the adversative "sinó" (No és blanc si no negre -> sinó negre; no fa si
// no plorar -> sinó plorar).
bool CoReSiAfirmativo();

// "desprès", the participle of desprendre, where it is no participle: not
// after haver, ser or estar (s'ha desprès, ha estat desprès) nor after a
// noun (un tros desprès de la paret), it is the adverb "després"
// (Desprès, tornarem -> Després, tornarem; ho farem desprès -> després).
bool CoReDespres();

// "demà" opening the sentence, and a verb right after it, or after "no" or
// a weak pronoun, whose only readings are the imperfect subjunctive in -ra
// of a verb whose future is the same but for the accent: that future, the
// accent forgotten (Demà sortira a les set -> sortirà).  The subjunctive
// rules no sentence of its own; after si it is a condition (Si demà
// sortira el sol) and stays.
bool CoReDemaFuturo();

// "son" and "mes", a noun or the possessive, and "esta", the demonstrative,
// written for the verbs "són" and "està" and the adverb "més": where no
// article, determiner, preposition, number or contraction stands before
// them (el son, el mes, cada mes, del mes, en esta), nor tenir or fer
// before son (tinc son), nor a noun after son or esta (son pare, esta
// casa): Aquestes son executades -> són; l'entrada mes antiga -> més; el
// fitxer esta buit -> està.  So is "be", the lamb, written for the adverb
// "bé", where no such word stands before it but a quantifier (un be, carn
// de be; ho passis be, molt be -> bé).
bool CoReSonMes();

// "sinó" before a conjugated verb, its weak pronouns between them: the
// conjunction of a condition and the negation, "si no" (Sinó vens, marxo ->
// Si no vens; sinó fos per tu -> si no fos per tu).  Not before an
// infinitive or another word (no fa sinó plorar, no és blanc sinó negre),
// nor after a negation in its sentence, where it is the adversative that
// wants que (no ho diu ell, sinó ho diu ella).  So too sinó opening its
// sentence before a comma (Sinó, hauré de reclamar -> Si no).
bool CoReSino();

// "qui" right after a noun, opening the relative clause that tells which
// one: the relative is "que" there, subject or object (la gent qui truca ->
// la gent que truca; el llibre qui vaig llegir -> el llibre que vaig
// llegir).  Not after a comma (the clause that only adds: la gent, qui
// truca), a preposition (la noia amb qui parlo), a verb (hi ha qui diu, mira
// qui ve), a determiner or a pronoun (els qui vulguin, tothom qui vingui),
// nor at the end of its clause.
bool CoReQui();

// "qual" without its article between two nouns, the relative of whose
// (Spanish cuyo): the possessed noun takes its article and the relative
// follows it, agreeing with the noun before (el noi qual pare és metge ->
// el pare del qual; la ciutat qual nom -> el nom de la qual).
bool CoReQual();

// "tràfic" after a quantifier that measures the cars on the roads, or after
// that quantifier and its partitive "de" (molt de tràfic), and not
// before its complement with de (hi ha molt tràfic; not molt tràfic de
// drogues), or before an adjective that tells how they move (tràfic dens,
// rodat, aeri), or its predicate (el tràfic és dens, està molt lent):
// "trànsit", the movement of vehicles.
bool CoReTrafic();

// "varis", "vàries", and "varies", also a form of variar, before a plural
// noun alone: the Spanish varios, varias, which Catalan says "diversos",
// "diverses" in the noun's gender (varies vegades -> diverses vegades;
// varis problemes -> diversos problemes).  After its noun the adjective
// vari stays (colors varis).
bool CoReVaris();

// "las" before a feminine plural or the hour of the clock: the Spanish
// article las, which Catalan writes "les" (a las nou -> a les nou; las
// cases -> les cases).  The Catalan adjective las, tired, is masculine
// singular, and stands before neither.
bool CoReLas();

// "igual" opening a clause before its verb, after its weak pronouns or a
// no: the Spanish igual of what may be, which Catalan says potser (Igual
// vinc demà -> Potser vinc demà; diu que igual no ho sap -> que potser no ho
// sap).  Before anything else it stays (és igual, igual que tu, igual de
// bo).
bool CoReIgual();

// "pues", the plural of pua (les pues de la pinta), anywhere but after a
// determiner, a number, an adjective or a preposition is the Spanish
// conjunction, which Catalan says doncs (Pues no ho sé -> Doncs no ho sé; i
// pues? -> i doncs?).
bool CoRePues();

// "doncs" after a comma and before a clause in the imperfect indicative
// (its weak pronouns and a no before the verb): doncs of a cause, the
// Spanish pues, which Catalan says perquè (Vaig anar a la platja, doncs feia
// calor -> perquè feia calor).  doncs of a consequence, opening a sentence,
// set off by commas or before another tense, stays (Doncs no hi aniré;
// Plou, doncs, i no sortirem; Penso, doncs existeixo).
bool CoReDoncs();

// "dons", the plural of do (els dons de la natura), opening a sentence
// before the negation, sí, ja, bé or a weak pronoun is doncs written without
// its c (Dons no ho sé -> Doncs no ho sé; Dons ja ho veus -> Doncs ja ho
// veus); before anything else it is left alone (Dons i talents).
bool CoReDons();

// retràs, the future of retre, after a preposition or a determiner is the
// Spanish retraso, which Catalan says retard (Amb retràs -> Amb retard; un
// retràs de dues hores -> un retard de dues hores).
bool CoReRetras();

// mon after a determiner or a possessive is the noun món (el meu mon: món).
bool CoReMon();

// A participle in -at of a verb said with its pronoun, opening a sentence as
// a command (alone before an exclamation mark, or before aquí, allà and the
// sentence's end): the imperative in -a with the pronoun glued on, its
// apostrophe left out (Quedat aquí. -> Queda't aquí.; Aixecat! ->
// Aixeca't!).  Elsewhere it is the participle (Amagat allà dins, no el
// trobaven).
bool CoReParticipioOrden();

// A form of portar in the present or the imperfect before a quantity of
// time and a gerund: the Spanish llevar, which Catalan says with fer ...
// que and the verb of the gerund in portar's person and tense (Porto tres
// anys estudiant -> Fa tres anys que estudio; portàvem dues hores esperant
// -> feia dues hores que esperàvem), and before sense and an infinitive
// the verb after no (Porto tres dies sense dormir -> Fa tres dies que no
// dormo).  `pvb` is the person code of the form.  Not with a weak pronoun
// before portar or on the verb, nor before anything but a number or a
// quantifier, a unit of time and the gerund or sense and the infinitive.
bool CoRePortarTiempo(std::string_view pvb);

// "apart", "apunt" and "enlloc" before a complement with de (de, del,
// dels, d'): the locutions "a part de", "a punt de", "en lloc de", written
// as one word (Apart d'això -> A part d'això; Estic apunt de sortir -> a
// punt de; Enlloc de venir -> En lloc de venir).  "apunt" after a form of
// estar is "a punt" too (Ja estic apunt).  Not after an article, a
// determiner or a preposition, whose word is the noun (un apunt de
// comptabilitat), nor elided (l'apunt).
bool CoReLocucionJunta();

// A form of estar after a noun of an event, or estar after va or van and
// such a noun, before the hour of a clock or a place is the form of ser in
// its person and tense (La reunió està a les cinc -> és; les classes
// estaven a les nou -> eren; el concert està a la plaça -> és; la festa va
// estar a casa meva -> ser): an event is at an hour and in a place.  estar
// after va or van and such a noun, before a judgement of the event over
// (genial, fantàstic, molt bo, un èxit), is ser (El concert va estar genial
// -> va ser).
bool CoReEstarSuceso();

// "ahir" right before the present perfect, after its weak pronouns, or right
// after it: the periphrastic past in the auxiliary's person (Ahir he anat
// al cine -> Ahir vaig anar; ho he fet ahir -> ho vaig fer ahir; ahir m'he
// llevat -> em vaig llevar), and a time over with passat or passada right
// before it (la setmana passada he comprat -> vaig comprar).  Not after
// des d', fins, nor with the participle estat, of estar and ser both.
bool CoReAhir();

// "que" opening a question before a verb that asks for a thing, with
// nothing but a demonstrative pronoun after the verb, or before voler and
// the infinitive dir or fer, or after a weak pronoun of a person (et, li)
// before such a verb, and the question mark, is the interrogative què (Que
// és això? -> Què és això?, Que passa? -> Què passa?, Que vols dir? -> Què
// vols dir?, Que et passa? -> Què et passa?); with more words it may open a
// question of yes or no (Que ve en Pere?, Que vols fer això?) and stays.
// So too "que" before en and a verb of opinion (Que en penseu? -> Què),
// before tal (Hola, que tal? -> què tal; Que tal les vacances? -> Què), and
// after a veure before passar or hi ha (a veure que passa -> què).
//
// "que" after "abans", "fins", "sense", "a fi" or "per tal", before a form
// in -es that is also the imperfect subjunctive in -és of the same verb and
// before a subject of the third person: the form is the subjunctive without
// its accent (fins que arribes el director -> arribés).  Before "tu" or
// anything else the second person stands.  Not in the Valencian variety,
// whose present subjunctive that form also is, before its object (fins que
// acabes la feina).  So too after a verb of telling or asking in its
// periphrastic past with li or em before it, the form closing its clause
// (li va dir que calles. -> callés).  A pronoun elided onto the form stays
// on it (l'esperés).
bool CoReQue();

// segut after haver and before an adjective or a noun, perhaps after an
// adverb of degree, is the participle of ser, sigut or estat (ha segut molt
// difícil: ha sigut), not that of seure.
bool CoReSegut();

}  // namespace zuncorr
