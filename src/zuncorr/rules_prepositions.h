// Syntax rules on prepositions: the relative after a preposition (la casa a
// que -> a què; la porta darrere la que -> darrere la qual), "a" where
// Catalan writes none (Girona, a 15 de maig; estima a la mare), "amb" before
// a verb, and "en" between two verbs.  Each keeps the contract of the syntax
// rules (syntax_rules.h): the run to replace and its correction in the
// phrase-replacement registers, one finding "Error de sintaxi", NO after
// reporting, SI otherwise.
#pragma once

namespace zuncorr {

// "a" (CoRe's trigger "a"), the first that applies:
// - after a place name, or a place name and a comma, before a number: "a"
//   goes (Girona, a 15 -> Girona, 15; the run from the word before to the
//   number);
// - after a verb whose infinitive is of the rule class "vc1" (estima a la
//   mare -> estima la mare), also with an adverb or a word in -ment between:
//   "a" goes;
// - after a verb of the class "vc1n", before the name of a person or, the
//   verb not reflexive, before an article, perhaps a possessive, and a noun
//   that names a being (vaig veure a la Maria, cal avisar a la policia, va
//   ajudar a la seva mare): "a" goes;
// - after a noun or a determiner, before an article and "que": nothing;
// - after a noun or a determiner, before "que": "a què" (la casa a que),
//   unless that noun is a verb form too with no article, determiner,
//   preposition or contraction before it (Espera a que vingui);
// - before "els": "als";
// - after "per", before "que": "perquè" (per a que ho sàpigues);
// - before "que" that opens a question, or an indirect one after saber and
//   its like, or asks what to do before an infinitive: "a què" (A que et
//   dediques?, no sé a que jugar);
// - before "que": "que";
// - before a participle, or de and an infinitive: haver's "ha" (la
//   temperatura a pujat, algun alumne a de prendre -> ha), before a
//   participle that is a noun too only after a weak pronoun or a subject at
//   the head of its clause (el metge a dit que no, diu que la mare a fet el
//   sopar, el nen a estat malalt);
// - after a verb of a movement, before a future of the first person plural
//   that is an infinitive in a vowel and m: the infinitive and 'm (van
//   venir a veurem -> veure'm).
bool CoReA();

// "al" before an infinitive that is no noun too (al arribar, al
// eliminar-lo; not al sopar): the Spanish turn of a clause of time, which
// Catalan writes with "en" (en arribar), unless in the informal register.
// `k` places the "al" off the cursor.
bool AlAnteInfinitivo(long k);

// "al" where AlAnteInfinitivo(0) holds: "en" and the infinitive (the run of
// the two words).  "al" or "als" after a verb of the class "vc1" or "vc1n"
// that is not reflexive, before a noun of the class of beings
// (NombreDeClaseDeSer), perhaps after a possessive: the article alone
// (estimo al meu pare -> estimo el meu pare; avisar als bombers -> avisar
// els bombers; the run of the verb and the contraction).
bool CoReAl();

// "amb", the first that applies: after a noun, before la, els or les
// agreeing with it and "que": el qual (la noia amb la que parlava -> amb la
// qual); after a noun or a determiner, before an article and "que":
// nothing (d'acord amb el que dius); after a noun or a determiner, before "que":
// "amb què"; before a verb not elided onto an article: "a" (amb anar -> a
// anar; amb l'esmorzar stays); before "que", unless
// after "prou": "que".
bool CoReAmb();

// "del", "dels" before "que", after a noun they agree with that names a
// being (NombreDeSer: noi, home, amics), when the verb of the
// relative clause takes its complement with "de" and is of no third person
// (el noi del que et vaig parlar, els amics dels que parles): the relative
// is el qual, els quals (del qual, dels quals).  After any other noun "del
// que" may be "of what" (un resum del que vam parlar), and with a verb of
// the third person "el que" may be its subject (el fill del que viu al
// costat, of the one who lives there): both are left alone.
bool CoReDel();

// "de" before "que", the first that applies: after a noun or a determiner,
// before an article and "que" (de la que): nothing; after a noun or a
// determiner other than a noun that opens a clause (el fet, la sensació,
// la por: de que parla -> que parla), when a verb whose complement takes "de" (verb group 4, option
// 2) follows "que" (or one or two weak pronouns after "que") in the
// present, imperfect or simple past indicative, the imperfect future or the
// conditional, or as the infinitive after an auxiliary of the periphrastic
// past, and the word after that verb is not "de": "de què" (la manera de
// que parlava, el cotxe de que et parlava, el tema de que vam parlar);
// opening a question, or after a verb of an indirect question (saber,
// preguntar, entendre, explicar, imaginar): "de què" (de que parles?, no sé
// de que parles -> no sé de què parles), or before an infinitive with no
// conjugated verb after it in the clause (no tinc ni idea de que fer -> de
// què fer): "de què"; otherwise "que" (segur de que vindrà -> segur que
// vindrà).
bool CoReDe();

// "darrere", "després" after a noun, before an article and "que", or "de",
// an article and "que": the relative agrees with the article (darrere la que
// -> darrere la qual; després de les que -> després de les quals).
bool CoReDarrereEtc();

// "davant" after a noun, before an article and "que": davant la qual.
bool CoReDavant();

// "per" before "suposat", the Spanish por supuesto word for word: "per
// descomptat" (Per suposat, vindré -> Per descomptat, vindré); after a
// noun, before la, els or les agreeing with it and "que": el qual (la raó
// per la que -> per la qual).  el que after a noun is left: it may be the
// neuter "what" (perdó pel que et vaig dir).  After a form of ser, before a
// strong pronoun of a person closing the clause, the one a thing is meant
// for: "per a" (aquest regal és per tu -> és per a tu); so after a noun of
// a thing given, before a strong pronoun or a possessive (un regal per la
// meva germana -> per a la meva germana).  First of all, "per què" inside
// a clause that asks nothing, before its verb in the subjunctive, and after
// no verb of knowing or asking: the purpose, perquè (t'ho dic per què ho
// sàpigues -> perquè ho sàpigues).
bool CoRePer();

// "perquè", the conjunction of a cause, at the head of a question (Perquè
// no vens?), or after no and a form of saber with no object, or after the
// infinitive saber that a wish governs (no sé perquè no ha vingut, vull
// saber perquè): the interrogative "per què" it asks with.  The run is the
// word alone.
bool CoRePerque();

// The word at the cursor, perquè or perque, asks why where CoRePerque
// proposes per què: alone before the question mark, at the head of a
// question, or as the question that saber governs.
bool PerquePregunta();

// "en" (CoRe's trigger "en"), the first that applies:
// - after a verb whose infinitive is of the rule class "vc2", before "que":
//   "en el fet que" (confio en que vindràs -> en el fet que vindràs);
// - after a noun or a determiner, before an article and "que" (en la que):
//   nothing;
// - after a noun or a determiner, before "que": "en què" (la manera en que
//   ho fa -> en què);
// - before a place name: "a" (visc en Girona -> a Girona), unless after a
//   verb of "vc2" (penso en Girona);
// - before a definite article and a noun of place, unless after a verb of
//   "vc2" or in the Valencian variety: "a" with the article (jugaven en el
//   parc -> al parc; en la cuina -> a la cuina);
// - there too, before a month, a season or a part of the day, with its
//   article or alone, or a year: "a" and the article, or the article alone
//   before the year (en agost -> a l'agost; en la tarda -> a la tarda; en
//   1990 -> el 1990);
// - after a verb form, before a verb: "a" when the first verb's infinitive
//   is of the class "c2" (comença en fer -> a fer), otherwise nothing;
// - after a word of the class "c3", before a verb: "a" (el primer en
//   arribar -> a arribar);
// - before a "que" that asks (a question, an indirect one, what to do
//   before an infinitive): "en què" (no sé en que pensar);
// - before "que": "que".
bool CoReEn();

// A preposition after a noun, before an article and "que": the relative
// agrees with the article (la taula sota la que -> sota la qual; sota els
// que -> sota els quals).  CoRe calls it for "sota".
bool CoReSotaEtc();

// "sobre" before an hour of the clock, the Spanish turn of an approximate
// time, which Catalan writes "cap a": sobre les cinc -> cap a les cinc,
// sobre la una, sobre les 17, sobre dos quarts de sis, sobre el migdia ->
// cap al migdia.  The hour is a figure up to 24 or a numeral from una to
// dotze after la or les, or the quarters before de, or migdia and mitjanit;
// after the numeral or the figure stands what only an hour takes there:
// nothing or a punctuation mark (not after dues, also the pronoun: sobre
// les dues, both of them), "i" and the minutes or a quarter, the part of
// the day (de la tarda, del matí), "en punt", "h", or a verb that is no
// noun nor adjective.  A noun after it makes "sobre" the preposition of a
// matter (parlarem sobre les cinc propostes); an article or a determiner
// before "sobre" makes it the noun (el sobre), and "a", "per" or "damunt"
// an adverb of place or of an amount above another (per sobre les 20).
bool CoReSobre();

// "fins" before an article and an hour, or a noun of a time, that it tells
// the end of: "fins a", with the article's contraction (fins les deu ->
// fins a les deu; fins el migdia -> fins al migdia; fins la tarda -> fins
// a la tarda; fins el 10 -> fins al 10; fins el dilluns -> fins al
// dilluns; fins les tantes -> fins a les tantes).  The hour is told as for CoReSobre.  Before another noun
// fins may be the adverb even (fins els nens ho saben), and stays.
bool CoReFins();

// "en" between a verb form and a verb (va començar en riure): "a", with the
// message "ús incorrecte de 'en'" and the code CORR_EN, so that the accepted
// text is written over the current word.  The checking run does not call
// it: CoRe's "en" goes to the rule of its own.
bool CoEn();

}  // namespace zuncorr
