// Syntax rules on set verbs: adonar-se, haver de where deure and tenir are
// written, fer where donar is.  Each keeps the contract of the syntax rules
// (syntax_rules.h); `pvb` is the person code of the form at the cursor
// ("INF" for the infinitive), and the proposal is the verb the rule names in
// that person.
#pragma once

#include <string_view>

namespace zuncorr {

// "compte" after a form of donar with a reflexive pronoun of the verb's own
// person, before it (es donà compte, es va donar compte, s'ha donat compte,
// ens vam donar compte; with en: me n'he donat compte, me'n dono compte) or
// attached (donar-se compte, dona't compte): the form of adonar in the same
// person and tense, its pronoun in the shape the new form needs (es donà
// compte -> s'adonà; donar-se compte -> adonar-se).  A pronoun of another
// person is the indirect object (em va donar compte de la reunió); on a form
// of no person only the singular ones and es count.  The run is the form of
// donar and "compte", and also the pronoun when it stands alone right
// before the form (es donà).  Nothing when the verb tables give no form of
// adonar for that person.  After the Spanish dar with the pronoun Spanish
// writes after it (darse compte, dar-me compte), the run is dar and
// "compte", which adonar replaces with that pronoun in its Catalan shape
// (adonar-se, adonar-me), or alone after a reflexive pronoun and the
// auxiliary of the periphrastic past (em vaig darme compte, es va dar
// compte: adonar).
bool CoReCompte();

// "conte", the tale, or "conta", the counting, written for "compte", the
// account, where only the account is meant: after a form of donar (em vaig
// donar conte: compte), and in "en compte" after a form of tenir or before
// "de" (ho tindré en conta, en conte de venir).  The run is the word alone.
bool CoReConte();

// A form of deure before "de" and a verb, or before a verb with an elided
// "d'": the form of haver (deu de fer -> ha de fer; deu d'anar -> ha
// d'anar); the run is the form of deure alone.  Before ser, estar or haver
// deure tells what is likely, and only the "de" goes (deu de ser tard ->
// deu ser tard; deu d'estar -> deu estar).  Nothing after a determiner or
// "el" (el deure de, a noun), nor when haver has no form for the person.
bool CoReDeure(std::string_view pvb);

// A present of anar before "a" and an infinitive that names no aim a
// movement may have (ser, poder, saber, ploure, caure, morir...): the
// periphrasis of the future that Spanish makes with ir a, which Catalan
// says with the future (va a ploure -> plourà; vas a caure -> cauràs; em
// vaig a morir -> em moriré; va a haver-hi -> hi haurà, in every person).
// The run is anar, "a" and the infinitive.  Not another infinitive with
// pronouns attached (vaig a fer-ho), nor any other infinitive, which may be
// the aim of a movement (vaig a comprar pa).
bool CoReAnarA(std::string_view pvb);

// A form of tenir or tindre before "que" and a verb: the form of haver and
// "de" replace it and "que" (tinc que fer -> he de fer).  "que veure amb"
// is the idiom tenir a veure amb: "a" replaces "que" (té que veure amb ->
// té a veure amb).  Nothing when haver has no form for the person.
bool CoReTenir(std::string_view pvb);

// A form of donar before a noun that Catalan construes with fer (dona por,
// dona un passeig, dona la impressió): the form of fer; before a blow or a
// jump (dona voltes, dona un salt) in the central variety the form of fer,
// in the others that of pegar.  The run is the form of donar alone.  Nothing
// after an article or a determiner (la dona marxa: dona is the noun).
bool CoReDonar(std::string_view pvb);

// A form of dormir with a reflexive pronoun of its own person, before it,
// before its auxiliary or attached to it, is the Spanish dormirse, falling
// asleep, which Catalan says adormir-se: the form of adormir replaces it (em
// vaig dormir -> em vaig adormir, s'ha dormit -> s'ha adormit,
// dormir-se -> adormir-se), and with the pronoun right before it both (es
// dorm -> s'adorm).  Nothing for a pronoun of another person, the object
// of another verb (em fa dormir), nor for es before bé, malament and the
// like, where it says how one sleeps (aquí es dorm bé).
bool CoReDormir(std::string_view pvb);

// So a form of despedir with a reflexive pronoun of its own person is the
// Spanish despedirse, taking one's leave, which Catalan says acomiadar-se
// (em vaig despedir dels amics -> em vaig acomiadar; despedir-se ->
// acomiadar-se); despedir alone gives off a smell or a light.
bool CoReDespedir(std::string_view pvb);

// A request made to vosaltres with us and a form of pregar, whose que
// clause has no subject of its own before a subjunctive of the third
// person plural, the Spanish les rogamos que sean of ustedes: the second
// person plural (us preguem que siguin puntuals -> sigueu; us preguem que
// ens enviïn la factura -> envieu).  us is the one asked, who is to do what
// is asked.  The verb's weak pronouns may stand before it, but for a se,
// which may be a passive's (us preguem que es respectin les normes).
bool CoRePregarQue(std::string_view pvb);

// obra, the present of obrar, after a place that opens its doors and its
// article or demonstrative, and before the time it opens (a les nou, els
// dissabtes, cada dia, demà): obrir's obre (la botiga obra a les nou -> la
// botiga obre a les nou).  Not obra before anything else, where it may be
// the noun (el museu obra de Gaudí).
bool CoReObra();

}  // namespace zuncorr
