// Syntax rules on the weak pronouns li, me, te and se and on the word lo.
// Each keeps the contract of the syntax rules (syntax_rules.h), with the
// exceptions told at each.
#pragma once

#include <string_view>

namespace zuncorr {

// li standing for the direct object el next to a verb that takes a person
// as its direct object (verb group 9, option 1: ajudar, convidar, veure):
// li before a verb and such a verb (li va ajudar -> el va ajudar), or such
// a verb with li attached (ajudar-li -> ajudar-lo).  When the words after
// the verb show a personal noun with no a before it (li va ajudar el nen),
// the direct reading is reported at once; otherwise the user is asked
// between the words as written and the direct reading (CoReLiAna), under
// the message "Error de sintaxi", and an answer other than the words as
// written is reported.  The verb between li and the verb of a person is
// one that carries the pronouns of the verb after it (rule class vli: va,
// ha, vol); before any other (li agrada ajudar) li is its own.  Answers NO
// after a warning, SI otherwise: the word's other checks go on when the
// words are kept; sets only sustfrcorr before it.
bool CoReLi();

// li before its verb, which an indirect object of a plural being follows
// right after it (als nens, a les nenes, als seus fills): the pronoun of
// that object is els (li vaig dir als nens -> els vaig dir; li agrada a les
// nenes -> els agrada), perhaps after a direct object of an article and a
// noun (li he comprat un regal als nens -> els he comprat).  The verb may
// stand after an auxiliary of the past or of haver (li ha dit).  After a noun of no being "als" may be a place
// (li van donar un premi als Jocs), and is left alone.  So too the object
// put first, opening the clause before li (als nens li agrada -> els
// agrada; a les meves filles li vaig dir -> els vaig dir).
bool CoReLiPlural();

// hi before a verb of liking or minding (agradar, encantar, interessar),
// after the indirect object of a person that opens its clause: the pronoun
// of that object, li or els (A la Maria hi agrada el teatre -> li agrada;
// Als nens hi encanta jugar -> els encanta).
bool CoReHiDativo();

// hi before a verb of an amount there is or is left, after a topic of an
// indefinite quantity that opens the sentence, is the partitive en (De pa,
// no hi queda -> no en queda; De diners, no hi ha -> no n'hi ha).
bool CoReHiPartitivo();

// el before its verb, the object put first opening the clause as als and a
// plural noun of beings (als nens el va fer riure -> els va fer riure): els
// is the pronoun of a masculine plural, direct object or indirect.  With a
// les first the object's pronoun is les or els, which the words do not tell.
bool CoReElPlural();

// The full weak pronoun me, te or se right before a verb: before a vowel or
// h the elided form joined to the verb (me agrada -> m'agrada), before
// another sound the form with the vowel in front (te dic -> et dic); se
// stays before s, ce and ci (se sap), where es would be heard as one word.
// Nothing after a pronoun that makes a group with it the pronoun tables
// hold (me se va, se me va): the check of the group reports it whole.
// te before que and an infinitive is tenir unaccented, in the Spanish tener
// que: haver de (te que venir -> ha de venir; te que veure amb -> té a
// veure amb); before an article and a noun that is no verb form it is tenir
// too (te les orelles llargues -> té), and so before an adjective whose
// verb readings have no person (te calent el cafè -> té).  Before a
// participle alone the auxiliary of the pronoun's person is lost (te
// equivocat -> t'has equivocat; me oblidat -> m'he oblidat).
bool CoReMeTeSe();

// A verb whose complement with de the pronoun en stands for, with both:
// en before the verb and a complement with de after it says the complement
// twice, and loses the en (me'n recordo de tu -> em recordo de tu; se'n va
// adonar de l'error -> es va adonar; me n'he oblidat de tancar -> m'he
// oblidat; ens en recordem de tu -> ens recordem; recordar-se'n de tu ->
// recordar-se).  A complement is del, dels, or de or d' before an article,
// a determiner, a stressed pronoun, a name or an infinitive: de before
// anything else may open no complement of the verb (me'n vaig adonar de
// seguida), nor does it after a comma (me'n recordo, de tu).  A clause
// with que is the complement too, right after the verb or after molt (me
// n'alegro molt que hagis vingut -> m'alegro; me'n recordo que hi eres ->
// em recordo).
bool CoReEnDe();

// Such a verb with its reflexive pronoun and no complement after it, a
// mark or the end of the text after it (up to three adverbs between):
// en stands for the complement left out and goes with the pronoun (Em
// recordo. -> Me'n recordo.; No m'he adonat. -> No me n'he adonat.; ens
// vam adonar. -> ens en vam adonar.).  The pronoun goes before the verb or
// before the auxiliary of its past or compound tense, and stands for the
// verb's person (em recordes?: em is the object of recordar).  Not es,
// which is also the passive's (les ordres que s'han recordat).  `pvb` is
// the verb's person code.
bool CoReFaltaEn(std::string_view pvb);

// A verb of having, wanting or taking (`pvb` its person code), or the
// infinitive after the auxiliary of the past, before a numeral or a
// quantifier alone that closes the clause: the noun counted is left out,
// and en stands for it before the verb (Sí, tinc dos -> en tinc dos; vaig
// comprar tres -> en vaig comprar tres; no vull cap -> no en vull cap).
// Not with a weak pronoun before it or on it, nor in an order.
bool CoReEnPartitivo(std::string_view pvb);

// "la" and "les" before a verb of saying or asking (dir, demanar,
// explicar, contestar, respondre), or its auxiliary, and "que" after it:
// the clause is the direct object, and the pronoun the indirect one of the
// Spanish la, les, which Catalan says li, els (les he dit que vinguin ->
// els he dit; la vaig demanar que vingués -> li vaig demanar).  So before
// trucar or telefonar, with no que (la vaig trucar -> li vaig trucar), and
// before a verb of liking or minding (les agrada jugar -> els agrada; la
// interessa -> li interessa).  A
// form that is also a noun, with no auxiliary before it, may be one after
// the article (la pregunta que em fas, la trucada).
bool CoReLaLesDativo();

// "les" before a form of haver and the masculine singular participle that
// closes its clause, perhaps with an adverb after it: the participle agrees
// with the feminine plural object (les he vist -> les he vistes; no les he
// trobat -> no les he trobades).  Not after a verb of an indirect object
// (dir, donar, agradar, trucar, passar), where les may be the Spanish one
// (les he dit, les ha agradat).
bool CoReParticipioLes();

// "lo qual", the Spanish lo cual: la qual cosa where it stands for what the
// clause before says (va plorar, lo qual ens va sorprendre -> la qual cosa),
// el qual where it is the relative of a masculine noun in the speech that
// says lo for el; both are offered, the two words replaced.  A preposition
// before it joins the run, contracted with el where it does (de lo qual ->
// de la qual cosa, del qual).  SI when lo is not before qual.
bool CoReLoQual();

// The Spanish lo antes posible written with Catalan words after lo (lo
// abans possible, lo més aviat possible): com més aviat millor or al més
// aviat possible, the whole run replaced; so too el abans possible, the
// article of an adverb, which takes none.  SI when lo or el begins no such
// run.
bool CoReLoPosible();

// The current word is abans after el and before possible, the Spanish lo
// antes posible that CoReLoPosible reports whole: the apostrophe check
// leaves el to it.
bool AbansDeElPosible();

// lo as a word of its own, which standard Catalan does not write: lo qual
// as CoReLoQual says; the
// neuter lo + adjective, adverb or participle + que + one or two verbs (a
// weak pronoun may come first) becomes com ... de ... (lo bonic que és ->
// com és de bonic; lo bonic que es va quedar -> com es va quedar de
// bonic); any other lo becomes the article el.  Reports every time and
// always answers NO.
bool CoReLo();

// A weak pronoun before the auxiliary of the periphrastic past or a modal
// verb (poder, saber, soler, voler: the current word) and another attached
// to the infinitive after it: the verb's pronouns go all before the
// auxiliary or all after the infinitive, and the two are written as one
// group before it (Ho vaig dir-li -> Li ho vaig dir; li vaig donar-lo ->
// li'l vaig donar); the same pronoun twice is written once (hi va anar-hi
// -> hi va anar; ho vull fer-ho -> ho vull fer).  Nothing is reported where
// the pronoun tables hold no group of the two (el vaig veure-la).
bool CoRePronomsDoblats();

// anar with a reflexive pronoun of its person and no en, in its past or
// compound tense: leaving a place is anar-se'n, the en with the pronoun
// (Em vaig anar a casa -> Me'n vaig anar; ens hem anat -> ens n'hem anat;
// es van anar -> se'n van anar).  Not before a and an infinitive or before
// a gerund, whose verb the pronoun may go with (em vaig anar a dutxar), nor
// es of the third person singular, which may be the impersonal one.  The
// run is the pronoun, the auxiliary and anar (the auxiliary and anar when
// the pronoun is elided onto it).
bool CoReAnarseSinEn(std::string_view pvb);

// te at `k` after an indefinite pronoun of persons or a subject pronoun of
// the third person singular that opens its clause, before a noun that is
// also a verb form of none of the third persons, is tenir without its accent
// (si algú te dubtes: té dubtes), which CoReMeTeSe reports: the pronoun et
// would have that verb disagree with its subject, and the check of the
// pronoun's form leaves it.  Not in a translation.
bool TeDeTenirAnteNombreVerbal(long k);

// me, te or se at `k` in full before an auxiliary of its person (se of the
// plural) and anar or anat with no en (me vaig anar, me he anat, se han
// anat), which CoReAnarseSinEn reports whole (me'n vaig anar, me n'he anat,
// se n'han anat): the checks of the pronoun's form and of its elision leave
// it to that one.  Not in a translation.
bool PlenoDeAnarSinEn(long k);

}  // namespace zuncorr
