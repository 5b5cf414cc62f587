// The order in which the readings of a Catalan verb form are tried: the
// first reading whose verb the dictionary translates gives the Spanish form
// proposed unasked.
#pragma once

#include <functional>

#include <string_view>

#include "zuncorr/verb_analysis.h"

namespace zuntradi {

// How many readings `vb` holds: its slots up to the first empty one.
int ReadingCount(const zuncorr::VbLecturas& vb);

// The readings of `vb` for whose slot `first` holds put before the others,
// each group in the order it had.
void PutFirst(zuncorr::VbLecturas& vb, const std::function<bool(int)>& first);

// Reorders the readings of `vb` (those before the first empty person code),
// keeping the analysis's order otherwise:
// - a reading of one of the commonest verbs comes before the readings of a
//   rarer verb of the same form (poden: poder, not podar; volen: voler,
//   not volar; seria: ser, not seriar; venen: venir, not vendre; vist:
//   veure, not vestir), and the simple past, literary in Catalan, comes
//   after the other readings (viu: vive, not vi; feu: hacéis, not hizo);
// - before "de tot" that ends its clause, and after se but before "a" or
//   "de", vendre's reading comes first (on venien de tot: donde vendían de
//   todo; venien de tot arreu: venían; es venen pisos: se venden pisos);
// - unless the word opens its clause (`clause_start`), an imperative comes
//   after the present subjunctive of the same verb and person: away from the
//   start of a clause, after "no", "que" or "si", the form is a subjunctive
//   (que estigueu: que estéis; no vulgueu: no queráis; estigueu atents, at
//   the start: estad atentos).
// - where the form opens a clause of a sentence that is no question
//   (`command`), the imperative of the second person plural comes before
//   the present indicative it is spelled like: a manual's instructions
//   (Premeu una tecla: Pulsad una tecla; si us plau, utilitzeu: utilizad),
//   not a question (Sabeu on és?: Sabéis).
// - where the form forbids ("no" opens its clause before it) or stands in a
//   clause of time before a command (`subjunctive`), the present
//   subjunctive of the second person comes before the present indicative
//   it is spelled like (No modifiqueu la línia: No modifiquéis la línea;
//   the Valencian No t'oblides: No te olvides; Quan us trobeu còmodes,
//   aneu: Cuando os encontréis).
// - where the form stands in a clause whose time is to come or after a
//   "que" that asks for the subjunctive (`asked`: TimeClauseBeforeCommand,
//   SubjunctiveAfterQue), the present subjunctive of any person comes
//   before the present indicative it is spelled like (Cal que ho fem avui:
//   Es necesario que lo hagamos hoy; Quan acabe la faena, eixiré: Cuando
//   acabe el trabajo).
// - where the form begins the main clause after a clause that addresses
//   the reader as tu (`singular_command`), the imperative of the second
//   person singular comes before the verb's other readings (Quan hagis
//   acabat, surt: sal, not sale), and so does the one of nosaltres before
//   the present indicative it is spelled like (Mengem!: ¡Comamos!).
// - a past subjunctive comes after another verb's present subjunctive of
//   the same person and spelling (travessis: travessar's, not travar's;
//   que travessis: que atravieses, not trabaras).
// - ser's simple past comes before the old conditional and subjunctive of
//   the same spelling (foren: fueron, not serían).
void OrderReadings(zuncorr::VbLecturas& vb, bool clause_start, bool command = false, bool subjunctive = false,
                   bool singular_command = false, bool asked = false);

// A Valencian form of both the simple past and the imperfect subjunctive
// of the same person (sentiren, arribàrem) is read in the simple past first
// where nothing earlier in its clause asks for the subjunctive, as
// OrderReadings reads it (Els pares sentiren un soroll: oyeron, not
// oyesen); after que or si the order is left alone (que sentiren: que
// oyesen).
void SimplePastFirst(zuncorr::VbLecturas& vb);

// In a clause of time before a command, or after a "que" that asks for the
// subjunctive (TimeClauseBeforeCommand, SubjunctiveAfterQue), a present
// indicative whose verb the form reads in no present subjunctive of the
// same person is read as that subjunctive: the time is to come, which
// Catalan may say in the indicative and Spanish does not (Quan escriviu el
// text, deseu-lo: Cuando escribáis; Quan acaba, premeu: Cuando acabe).  A
// form that is the subjunctive too (trobeu) is left to the order of its
// readings.  Not where "no" forbids: Catalan forbids in the subjunctive's
// own form (no escrigueu), and the indicative there states a fact (no teniu
// permís: no tenéis permiso).
void ReadIndicativeAsSubjunctive(zuncorr::VbLecturas& vb);

// In such a clause of time (TimeClauseBeforeCommand, TimeClauseAfterCommand)
// a future, which spoken Catalan writes there (quan arribareu, truqueu-me),
// is read as the present subjunctive Spanish wants for the time to come
// (cuando lleguéis, llamadme; quan haurem acabat: cuando hayamos acabado).
void ReadFutureAsSubjunctive(zuncorr::VbLecturas& vb);

// A present spelt as the imperfect of the same verb and person (the
// Valencian eres of ser) is read in the imperfect where ahir, aleshores or
// llavors stands near it in its sentence (On eres ahir?: ¿Dónde estabas
// ayer?).
void ImperfectBeforePastTime(zuncorr::VbLecturas& vb);

// A present subjunctive of vosaltres whose verb writes its command in
// another form (vingueu beside veniu, begueu beside beveu) is read as that
// command where the form gives one, as speech often writes it (Vingueu
// aviat!: ¡Venid pronto!; escrigueu-me: escribidme).  The caller tells
// where it does: opening its clause with no "no" nor "que" asking for the
// subjunctive, or with weak pronouns after it.
void CommandForSubjunctiveOfVosaltres(zuncorr::VbLecturas& vb);

// A present indicative of the first person singular whose verb the form
// reads as a present subjunctive of the third person too (the Valencian
// acabe, funcione) comes after the subjunctive readings when the form
// follows "que" in its clause (`after_que`, QueEarlierInClause): there it
// is the subjunctive of the clause's subject (cal que la plantilla acabe:
// que la plantilla acabe, not acabo), but for the speaker's verb after a
// relative que (FirstPersonAfterRelative).  So it does in a clause of time
// that its subject, the promise or the instruction after it tells is to come
// (SingularSubjectAfterCuando, TimeClauseBeforePromise,
// TimeClauseBeforeInstruction).  Elsewhere the order is left alone (jo acabe
// la feina: acabo).
void SubjunctiveBeforeFirstPerson(zuncorr::VbLecturas& vb, bool after_que);

// The Valencian vegem, veure's subjunctive of the first person plural, after
// an ens that opens its clause: no que before it asks for the subjunctive,
// and a Spanish command of nosotros would put nos after the verb, so it is
// the present (Ens vegem demà: Nos vemos mañana; Ens vegem obligats a
// tancar: Nos vemos obligados); after que it stays (que ens vegem: que nos
// veamos).  `pal` is the Catalan form at the cursor.
void SeeingEachOtherAsPresent(zuncorr::VbLecturas& vb, std::string_view pal);

// The cursor's verb follows a "cuando" that opens its clause, weak pronouns
// between, and a singular definite article, or a possessive of kin
// without one, follows it: the noun phrase is the clause's subject, of the
// third person (quan aplegue el tren: cuando llegue el tren, not llego; quan
// arribe ma mare: cuando llegue mi madre), where the Valencian form is the
// first person of the present too.
bool SingularSubjectAfterCuando();

// The cursor's verb follows a "cuando" that opens its clause, weak pronouns
// between, and the main clause after the comma opens with a weak pronoun of
// the one spoken to and a first person of the present: a promise, whose
// time is to come (Quan arribe, t'avise: Cuando llegue, te aviso, not
// llego; Quan acabe, et telefone), where the Valencian form of the clause
// of time is the first person of the present too; a word of habit in the
// sentence tells what happens each time (Quan arribe, et telefone cada dia:
// Cuando llego).
bool TimeClauseBeforePromise();

// The cursor's verb, the Catalan `pal`, follows a dative pronoun after the
// relative que of a noun a definite determiner opens: the speaker tells what
// they do with the thing (el pis que li llogue: el piso que le alquilo), the
// first person of the present that the Valencian form spells, not the
// subjunctive of the third.  A noun of time, a verb whose dative is the one
// it pleases or befalls (el pis que li agrade: que le guste) and a subject
// after the verb tell the third person.
bool FirstPersonAfterRelative(std::string_view pal);

// The cursor's verb, weak pronouns or jo between, follows a relative que
// after a determiner and its noun, or after an article alone, in a clause
// that the present or imperfect indicative of ser tells of things as they
// are, before the relative or after its verb (és el que pense jo: es lo que
// pienso yo; les coses que compre són cares: las cosas que compro son
// caras): the first person of the present that the Valencian form spells.
// A noun phrase after the verb, or a verb whose dative is the one it
// pleases, tells the third person.
bool FirstPersonInRelativeOfSer(std::string_view pal);

// The Valencian form at the cursor, the Catalan `pal`, spells the first
// person of the present and the subjunctive of the third of a verb whose
// dative is the one it pleases or costs, which no one does to himself
// (agradar, costar, importar), and a dative pronoun stands
// before it with no subject named (encara que no m'agrade: aunque no me
// guste, not me gusto): the reading of the first person is dropped.  The
// caller asks this only where no subject names the person (jo li agrade:
// yo le gusto).
void SubjunctiveOfTheDativesVerb(zuncorr::VbLecturas& vb, std::string_view pal);

// The cursor's verb, weak pronouns or jo between, follows the que of a
// Catalan verb of knowing or holding true in the indicative, which no "no"
// denies (saps que t'estime: sabes que te quiero; crec que jo treballe
// massa: creo que yo trabajo demasiado): the first person of the present
// that the Valencian form spells, not the subjunctive of the third.  A
// verb whose dative is the one it pleases tells the third person.
bool FirstPersonAfterKnowing(std::string_view pal);

// The cursor's verb follows the subject of its clause, a determiner and its
// noun (SubjunctiveAfterQueAndSubject), and a "cuando" that opens the
// clause before that: the verb is of the third person (quan el tren
// arribe: cuando el tren llegue, not llego).
bool SubjectAfterCuando();

// After "que" in its clause (`after_que`: QueEarlierInClause, or
// PastSubjunctiveAfterQueOrSi) no form gives a command: the imperative
// readings come after the others (li vaig dir que no ho fes: que no lo
// hiciera, the past subjunctive, not haz; diu que calla: que calla; si ho
// fes: si lo hiciera).  Elsewhere the order is left alone.
void NoCommandAfterQue(zuncorr::VbLecturas& vb, bool after_que);

// A conditional right after si that opens its sentence or clause, weak
// pronouns between or a subject pronoun, with a comma after it that closes
// the condition, or after com si, is read as the past subjunctive the
// condition wants (Si tindria temps, vindria: Si tuviera tiempo; Si jo fóra
// ric, viatjaria: Si yo fuera rico, the Valencian subjunctive that is the
// literary conditional too; com si fóra: como si fuera); the si of a
// question (no sé si vindria) is left alone.
void ConditionalAfterSiAsSubjunctive(zuncorr::VbLecturas& vb);

// A weak pronoun stands right before the verb at the cursor, Spanish by now
// (ho remeneu: lo; l'afegiu: lo; us asseieu: os), which no imperative
// follows (Després ho remeneu: Después lo removéis, not lo removed).  The hi
// and en that Spanish drops leave none, and the command stays (després hi
// aboqueu la llet: echad la leche).
bool ProcliticBeforeVerb();

// Whether a Spanish "que" stands before the word at the cursor in its
// clause, a few words back, with no mark between (es necesario que la
// plantilla %s [acabe]; but que no, [acabe]: the mark ends that clause;
// que si no em [trobe]: si opens a clause of its own).
// A word that opens a line counts only the que that ends the line before.
bool QueEarlierInClause();
// That que is a relative of its own after an article, and a y or an o stands
// between it and the cursor, joining the verb to the clause of the
// sentence's verb, not to the relative's (Dis-me el que vols i te'l porte:
// Dime lo que quieres y te lo traigo).
bool JoinedAfterRelativeOfItsOwn();
// The verb at the cursor joins by y or o a command given before a relative
// clause after a noun, whose own verb, of another person than vosotros,
// closes it before the conjunction: the verb is a second command, no verb
// of the relative's que (Agafeu el camí que puja i seguiu les marques:
// Tomad el camino que sube y seguid las marcas).
bool CommandJoinedPastARelative();

// Whether the sentence of the word at the cursor closes with "?": the first
// sentence mark after it (. ! ? : ;) is one.
bool QuestionAhead();

// Whether the sentence of the word at the cursor closes with "!": the first
// sentence mark after it is one (Surt d'aquí!).
bool ExclamationAhead();

// Whether the word at the cursor, a verb of going away that opens its
// clause, is told to leave a place or to leave now: d'aquí or d'allà, ara
// mateix, de seguida or immediatament after it close the sentence, which
// asks nothing (Surt d'aquí ara mateix.: Sal de aquí ahora mismo.; Marxa
// d'aquí.: Vete de aquí.).
bool SentAway();

// The verb at the cursor opens the sentence before fora and a noun phrase,
// which it sends out: the command of tu (Posa fora les cadires: Pon fuera
// las sillas), not the third person.
bool SendsOut();

// How many words from `k` places after the cursor name the place one is sent
// away from with de: 1 for d'aquí, d'allà, d'allí, d'ací; 2 where the elided
// de stands apart (d' aquí); 0 where they name none.
long PlaceLeftAt(long k);

// Whether the Catalan words from `k` places from the cursor on are a verb
// with a reading of the second person singular, or one after a weak
// pronoun of tu, past a "no" and the weak pronouns before it (no facis,
// escolta'm, m'ajudes, t'estimo): words said to tu.
bool VerbOfTuAt(long k);

// Whether the word at the cursor opens its clause: the text's first word,
// one after a word of punctuation only, or one at the start of a line (a
// program's messages, one to a line, go without a stop and often without
// a capital: especifiqueu una ordre).
bool OpensClause();

// Whether the word at the cursor opens its clause, or follows an adverb of
// time or order that opens it (Ara premeu: Ahora pulsad; Després feu clic:
// Después haced clic), or such a phrase of two words (O bé teclegeu: O bien
// teclead; Aquest cop corregiu: Esta vez corregid).
bool OpensClauseAfterAdverb();
// Whether the word at the cursor follows such an adverb, or "pero" or "y",
// that opens its sentence or line: no subjunctive stands there unasked
// (Però tingueu paciència: Pero tened paciencia, not tengáis).
bool OpensAfterOpeningWord();

// Whether the word at the cursor gives a command: it opens its clause
// (OpensClauseAfterAdverb), follows "y", "e", "o" or "u" after a Spanish
// imperative of the second person plural in the same sentence (Premeu la
// tecla i escriviu: Pulsad la tecla y escribid; i després premeu: y después
// pulsad), follows the participle of a compound tense of haber in a clause
// that "cuando" opens (Quan hàgiu acabat premeu: Cuando hayáis acabado
// pulsad), or follows, with no comma, a first phrase that a preposition
// opens with no finite verb in it (a word after a determiner is its noun:
// Després d'una cerca premeu: Después de una busca pulsad) or a clause of
// time or condition whose
// verb is of the second person plural (Per a moure el cursor premeu: Para
// mover el cursor pulsad; Si us equivoqueu premeu: Si os equivocáis
// pulsad), or heads the description of an option, after a wide gap (-o
// FITXER      Poseu: Poned), in a sentence that is no question, or where
// the word stands
// alone before a comma and a question of its own follows it (Perdoneu,
// podeu tancar?: Perdonad, ¿podéis cerrar?).
bool GivesCommand();

// Whether the word at the cursor forbids: "no" before it (weak pronouns
// may stand between) opens its clause (also as "No" opening a line: a
// program's messages go one to a line, often with no stop), follows an
// adverb of time or order or "pero" that opens the sentence (Ara no toqueu
// res: Ahora no toquéis nada; Però no ho esborreu: Pero no lo borréis), or
// follows a conjunction that joins
// it to a command of the second person plural before it, in a sentence
// that no condition or time opens (Comproveu que hi és però no l'esborreu:
// Comprobad que está pero no lo borréis; but Si la veieu i no l'esborreu:
// y no la borráis), or it
// follows "ni" after such a "no" in the same sentence (No modifiqueu ni
// elimineu: No modifiquéis ni eliminéis), in a sentence that is no
// question.
bool Forbids();

// Whether the word at the cursor is the verb of a clause of time that
// "cuando" opens (weak pronouns may stand between), in a sentence that is
// no question whose main clause, after the comma, opens with an imperative
// of the second person plural or one of any person with its weak pronouns
// after it (Quan arribes, telefona'm: Cuando llegues, telefonéame; please
// may stand between commas before it: Quan acabe, per favor, avise'm), or, with
// no comma, has one that no
// conjunction, relative or weak pronoun joins to the clause of time, or
// whose words after the clause's own verb have a future that none of those
// joins to it: the time is to come, and Spanish says it in the subjunctive
// (Quan us trobeu còmodes, aneu: Cuando os encontréis cómodos, id; Quan us
// trobeu còmodes inserint text aneu; Quan teclegeu el número no es veurà:
// Cuando tecleéis el número no se verá).
bool TimeClauseBeforeCommand();

// Whether the word at the cursor follows "cuando" (weak pronouns between),
// Spanish already, after a main clause in its sentence whose verb, the
// nearest finite form before cuando, commands (an imperative with its
// pronouns after it or of vosotros), forbids, tells the future, in the
// present what has to be done, or is a subjunctive asked for after que: the
// time it tells is to come (No t'oblides del pa quan tornes: cuando vuelvas;
// Et trucaré quan arribe: cuando llegue; s'han de tancar quan marxeu: se
// deben cerrar cuando marchéis; vol que li porte pa quan torne: que le lleve
// pan cuando vuelva).
bool TimeClauseAfterCommand();

// Whether the word at the cursor follows "cuando" (weak pronouns between)
// that opens its sentence or follows a mark, in a sentence that asks
// nothing: a future there tells a time to come whatever the main clause
// says (Quan tindràs temps, vine: Cuando tengas tiempo, ven), where a
// question asks when (Quan tindràs temps?: ¿Cuándo tendrás tiempo?).
bool TimeClauseOpensSentence();

// Whether the word at the cursor follows "que" (weak pronouns, and "no"
// before them, may stand between) that asks for the subjunctive: after "hasta", "menos", "ojalá", "para",
// "sin", "antes de", "después de", "en caso de", "a fin de", "es" and an
// adjective of need or
// likelihood, such an adjective and "es", or a verb of will, request or
// advice (fins que us sentiu: hasta que os sintáis; és probable que les
// oblideu: es probable que las olvidéis; el més probable és que les
// oblideu: lo más probable es que las olvidéis; us recomanem que premeu:
// os recomendamos que pulséis).  So does a verb joined by a conjunction to
// a present subjunctive after such a que, in the same clause (cal que ho
// revisis i l'envieu: que lo revises y lo enviéis).  So does "ojalá", a
// que after it or not (tant de bo guanyen: ojalá ganen, the Valencian
// subjunctive spelt as the indicative; tant de bo que guanyen).
bool SubjunctiveAfterQue();
// Whether the word at the cursor follows such a "que" and the subject of its
// clause between, a determiner and its noun, an adjective after it or not, or
// a quantifier alone (tots, alguns), "no" and weak pronouns after them or not:
// vull que els xiquets parlen, where the Valencian subjunctive of the third
// person plural is spelt as the indicative (que los niños hablen).
bool SubjunctiveAfterQueAndSubject();
// The Catalan word `k` places from the cursor is a noun of a person or of
// a crowd (germà, veïns, gent, colla), who would come rather than be sold.
bool ComingNounAt(long k);

// Whether the word at the cursor opens the main clause, after a comma, of
// a sentence that opens with "cuando" or "si" and whose clause before the
// comma has a verb of the second person singular, not an imperative: the
// main clause tells the reader what to do (Quan hagis acabat, surt del
// programa: sal del programa).
bool CommandsTu();

// Whether the word at the cursor follows "y", "e", "o" or "u" in a sentence
// that is no question, after a word translated from a Catalan imperative
// of tu that reads as nothing else (vine) or has its weak pronouns after
// it (escolta'm): it commands too (Vine aquí i seu: Ven aquí y siéntate;
// Escolta'm i digues: Escúchame y di).  So does the word after a comma
// that follows such an imperative opening its sentence (Vine, seu aquí:
// Ven, siéntate aquí).
bool JoinedToCommandOfTu();

// Whether an i or an o ahead of the word at the cursor, in its sentence,
// which is no question, joins to it a Catalan imperative of tu that reads
// as no present of the indicative or carries its weak pronouns (seu a la
// taula i fes els deures: siéntate a la mesa y haz los deberes): the word
// commands too.
bool CommandOfTuJoinedAhead();

// Whether the word at the cursor follows a comma after a word that opens a
// sentence, no question, and reads as an imperative of tu among its other
// readings (Entra, seu aquí: entra, also the present of entrar).  Only a
// word that is a command by itself after it (seu aquí: siéntate aquí)
// makes that word a command.
bool OpeningCommandOfTuBefore();

// Whether the word at the cursor opens a sentence that is no question, in a
// paragraph that commands the reader as tu: the sentences before it in its
// line, or the rest of its own, hold a Catalan imperative of tu that reads
// as nothing else (digues, vine) or carries its weak pronouns after it
// (fregeix-les).  A form that is the present too is then the command (Bat
// els ous i afegeix-hi sal. Posa l'oli a la paella: Pon el aceite, not
// Pone).
bool AmongCommandsOfTu();

// Whether the word at the cursor, a form of posar that opens a sentence, no
// question, puts a thing in a place after it, where no sentence before it
// in the text names anyone it could tell of: the sentences before it on its
// line all open with a command of tu, or there are none (Posa el pollastre
// al forn.: Pon el pollo al horno; Renta el pollastre. Posa'l...).  A form
// that is the present too is then the command, as instructions write it.
bool PutsAThingAtTheStart();

// Whether the word at the cursor opens a sentence, no question, that calls
// the one it speaks to by a first name or a noun of kin set off by a comma
// (Maria, posa els plats; Posa els plats, Joan.; Mare, posa la taula) or
// says please (si us plau, per favor): a
// form that is the present too is then the command of tu (Pon los platos,
// not Pone).
bool CallsOrPleads();

// Whether the word at the cursor opens its sentence before a comma, a stop,
// "!" or les molèsties, or follows i before les molèsties, and reads as the
// courteous command of a verb that calls for attention or pardon, perdonar,
// disculpar, dispensar, escoltar or mirar: the Valencian form, spelt as the
// first person of the present, is the command (Perdone, on és el carrer
// Major?: Perdone, not Perdono; Escolte, vosté és d'ací?: Escuche; Disculpe
// les molèsties: Disculpe; Moltes gràcies i perdone les molèsties: y
// perdone).
bool CourtesyOpening();

// Whether the word at the cursor heads its clause (after a sign, i or o),
// reads in the Valencian forms as the courteous command of one and as the
// first person of the present, stands before no que (Pense que sí: Pienso,
// the speaker's thought as often), and its sentence, no question, holds a
// courteous command of one that reads as nothing else (bata, afija heading
// their clause) or carries its weak pronouns after it (deixe-la): the form
// is the command too (Apague el foc i deixe-la reposar: Apague el fuego y
// déjela reposar, not Apago; Afija la llet i torne a posar-ho al foc:
// vuelva, not vuelvo).
bool CourtesyAmongCommands();

// Whether the word at the cursor heads its clause (after a sign, i or o),
// or follows no there, reads in the Valencian forms as the courteous command
// of one and as the first person of the present, or as that of more than
// one and the third person plural, and its sentence, no question, says
// please (per favor, si us plau): the form is the command (Tanque la porta,
// per favor: Cierre la puerta, not Cierro; Si us plau, reinicie l'ordinador:
// Por favor, reinicie; No tanque la porta, per favor: No cierre; Per favor,
// no fumen dins del local: no fumen, not no fuman).
bool CourtesyWithPlease();

// Whether the word at the cursor opens its sentence, no question, or
// follows "no" that does, or a phrase opening the sentence that speaks of
// nobody (Per a preparar la crema, pose la llet: Para preparar la crema,
// ponga la leche; Abans de continuar, tanque; Si el sistema ho demana,
// reinicie), reads in the Valencian forms as the courteous command of one
// and as the first person of the present of a verb of instructions
// (seleccionar, posar, tancar), and a determiner or the elided article
// follows it, with no word of the first person singular or of habit in its
// sentence: an instruction to the reader (Seleccione una opció: Seleccione
// una opción, not Selecciono; No esborre la carpeta: No borre), where the
// speaker's own doings take their pronoun or their habit (Jo tanque la
// porta; Tanque la porta cada nit: Cierro), and other verbs tell them
// (Pense el mateix que tu: Pienso).
bool CourtesyOpeningAnInstruction();

// Whether the word at the cursor follows a "no" that opens its sentence or
// follows an opening phrase that speaks of nobody (Si necessita ajuda, no
// dubte a trucar-nos), no question, and reads in the Valencian forms as the courteous command of one
// and as the first person of the present, before what tells the reader is
// spoken to: an infinitive after a, en or de with the speaker's weak pronoun
// against it (No deixe de visitar-nos: No deje), or of a verb that urges (No
// dubte a preguntar: No dude), or an object of a verb that notices forbid
// (No toque el vidre: No toque), with no word of the speaker, of tu or of
// habit in the sentence.  Where nothing tells, the first person stays (No
// fume aquí: No fumo aquí).
bool CourtesyForbiddingAfterNo();

// Whether the word at the cursor opens its sentence, after a "no" or not,
// before que or an infinitive, and reads in the Valencian forms as the
// courteous command of one and as the first person of the present of a
// verb of reminding (recordar, oblidar), and the first verb of the clause
// of que is a present or a future of a third person, with no word of the
// speaker or of habit: a reminder to the reader (Recorde que el termini
// acaba demà: Recuerde que; No oblide que les portes tanquen a les deu: No
// olvide; Recorde portar el document: Recuerde llevar), where the past
// tells the speaker's memories (Recorde que de xiquet jugava: Recuerdo).
bool CourtesyReminding();

// The cursor's verb follows a "cuando" that opens its sentence, and the main
// clause after the comma opens with the courteous command of a verb of
// instructions before its object (CourtesyOpeningAnInstruction), among
// courteous commands: one translated as such before on the line, or one
// that reads as nothing else after it (Pose l'aigua al foc. Quan comence a
// bullir, apague el foc: Cuando empiece a hervir, apague el fuego, not
// empiezo ... apago).  The clause of time tells a time to come, the present
// subjunctive that the Valencian form spells; with no command around, or
// with the speaker's words or a word of habit, it tells the speaker's own
// doings (Quan arribe a casa, tanque la porta: Cuando llego a casa, cierro
// la puerta).
bool TimeClauseBeforeInstruction();

// Whether the word at the cursor opens its line, and its sentence, no
// question, goes on after a comma with "que", which gives the reason for a
// command (Posa la taula, que ja és hora de sopar: Pon la mesa, que ya es
// hora de cenar; Tanca la finestra, que fa fred).  A sentence after
// another in the line has as often its subject told before it (La Maria
// entra. Posa els plats a la taula).
bool CommandBeforeCausalQue();

// Whether the Catalan `pal` at the cursor reads as an imperative of tu, a
// determiner after it opens its object and it stands among commands of tu
// (AmongCommandsOfTu), before a reason with que (CommandBeforeCausalQue) or
// in a sentence that calls by name or says please (CallsOrPleads): the verb, before any noun it spells (Posa l'oli: Pon el aceite, not the
// noun posa).  So is posar that puts a thing somewhere at the start of the
// text (PutsAThingAtTheStart).
bool CommandOfTuBeforeItsObject(std::string_view pal);

// Whether one of the verb readings of the Catalan `pal` is the imperative
// of the second person plural (feu, premeu).
bool ReadsAsPluralImperative(std::string_view pal);

// Whether one of the verb readings of the Catalan `pal` is a present,
// subjunctive (fem, of fer; faci) or indicative (the Valencian subjunctive
// ajudes, which central Catalan spells as its indicative).
bool ReadsAsPresent(std::string_view pal);

// Whether one of the verb readings of the Catalan `pal` is the present
// subjunctive of tu (the Valencian tardes, parles; tardis).
bool ReadsAsSubjunctiveOfTu(std::string_view pal);

// Whether the Catalan `pal` at the cursor reads as a present (ReadsAsPresent)
// after a "que" that asks for the subjunctive (SubjunctiveAfterQue), no
// article between: the verb, which its readings write in the subjunctive,
// before a noun it spells (Cal que ho fem: que lo hagamos, not the noun fem;
// the Valencian Vull que ajudes la mare: Quiero que ayudes, not the noun
// ayudas), but a noun after its article (que les barres: que las barras).
bool PresentAfterAskingQue(std::string_view pal);

// Whether the Catalan `pal` at the cursor reads as a finite form of ser
// right after "on", Spanish dónde or donde already: the verb, which says
// where someone is, before a noun it spells (On eres?: ¿Dónde estás?, the
// Valencian present, not the noun eras).
bool SerAfterWhere(std::string_view pal);

// The word at the cursor reads as a Catalan past subjunctive and follows
// the Spanish que or si of its clause, "no" and weak pronouns between: the
// verb, not a noun it spells (li vaig dir que no ho fes: que no lo
// hiciera, not the noun fes; si ho fes: si lo hiciera).
bool PastSubjunctiveAfterQueOrSi();
// The Catalan word at the cursor reads as a present or past indicative
// and follows the conjunction si, whose clause it opens as its verb (si
// veus el teu germà: si ves a tu hermano, not voces).
bool IndicativeAfterSi();

// The Catalan word at the cursor, a noun that also reads as a present of a
// verb, indicative or subjunctive, follows the conjunction quan, which no
// determiner opens: the verb, whose mood the verb readings choose (Quan
// dubte, pregunte: Cuando dudo, pregunto, not the noun duda; patisc quan
// viatge: sufro cuando viajo).
bool PresentAfterQuan();
// The Catalan word at the cursor, a plural noun that also reads as a
// present of a verb, follows the conjunction que, which no determiner
// opens, and comes before a noun phrase, its object: the verb (sé que
// portes pa: sé que llevas pan, not the noun puertas).
bool PresentAfterQueBeforeItsObject();

}  // namespace zuntradi
