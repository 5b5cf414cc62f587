// The word rules of Catalan-to-Spanish translation: rules triggered by
// Catalan words, verbs and pronoun groups.  The step machine reaches those
// without arguments through its rule table (word_rules.cc), the verb rules
// come by infinitive (verb_rules.cc), and dictionary translation calls the
// others by name.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "zuncorr/verb_analysis.h"

namespace zuntradi {

// The Spanish reading of the enclitic "-los" after the verb at the cursor:
// ("les", "") when a noun comes among the next three words, passing over
// articles, determiners, adverbs and words in -ment (menjar-los les pomes:
// comerles las manzanas), otherwise ("los", "").  A punctuation mark, the
// end of the text or any other word ends the search.  The pair it is given
// is not read; the second reading is always "", so a single form results.
std::pair<std::string, std::string> TriReLos(std::string_view palpro, std::string_view palpro2);

// `pronoun` is the enclitic whose reading TriReLos decides: "-los", or "'ls"
// elided after a vowel (dona'ls el llibre: dales el libro).
bool IsEncliticLos(std::string_view pronoun);

// The Spanish weak pronoun that the Catalan hi stands for with the verb
// `infinitive`: the person spoken or answered to (parla-hi: háblale; hi
// parlo: le hablo) and what one thinks over (pensa-hi: piénsalo; hi penso:
// lo pienso); "" where hi says where, which Spanish leaves unsaid.  The
// verb's complement begins `object` words from the cursor (donar's hi is
// the thing given a look or a turn there: hi dono voltes, le doy vueltas;
// not hi donen classes, dan clases).
std::string_view HiPronounOf(std::string_view infinitive, long object);

// The Spanish complement that the Catalan hi stands for with the verb
// `infinitive`, which Spanish says after the verb with a preposition: what
// one believes in or trusts (hi crec: creo en ello; cal creure-hi: hay que
// creer en ello), gives up (no hi renunciarem: no renunciaremos a ello) or
// gives oneself to, with the reflexive (s'hi dedica: se dedica a ello; not
// hi dedico temps, where hi stands for the person or thing given it); ""
// for any other verb, or where the reflexive is missing (`reflexive`).
std::string_view HiComplementOf(std::string_view infinitive, bool reflexive);

// The preposition "a" at the cursor (the source words after it still
// Catalan, the words before Spanish already):
// - after a number, the feminine ordinal ending: "ª" (TriReAbrNum), unless
//   a number follows, which makes it the preposition of a range (de 2 a 5);
// - "en" after a verb marked "a1" (also with an adverb between: tardó en
//   venir), before a verb after a word marked "a2" (el primero en llegar),
//   and before a noun of place or a place name, also after a determiner or
//   after tot and its article, where "a" follows a verb not marked "vpa" or
//   opens the text or a clause (treballa a la fàbrica: trabaja en la
//   fábrica; plourà a tot el país: lloverá en todo el país; va a Girona: va
//   a Girona), but after de and a place, where "a" says where the way from
//   it goes (el vol de Barcelona a Londres);
// - "a el" before a masculine singular word: one word "al".
// Each in the letter case of "a"; SI then, otherwise NO and nothing changed.
bool TriReA();
// The ordinal ending at the cursor after a number (1 r, 2 n, 4 t, 5 è, 5 é:
// "º"; 1 a: "ª"); SI then.  NO, and nothing changed, after any other word
// and for "a" before a number.
bool TriReAbrNum();

// The article or pronoun "el" at the cursor: "el" before an infinitive or a
// masculine participle, "la" before a feminine one; before a finite verb
// "le" or "lo" by the verb's group-1 option (the verb after the auxiliary of
// the periphrastic past: el va veure: lo vio); otherwise the article of the
// noun's gender, the noun next or among the three words after it.  "el
// que" is "lo que" where it opens its line or sentence or follows "tot" or
// a verb (fes el que vulguis: haz lo que quieras).  Always SI.
bool TriReEl();
// `ordinal` before a relative que `que_at` words from the cursor is the
// thing done, said or seen first or last, Spanish lo before it, where the
// clause is of such a verb (el primer que fa: lo primero que hace; l'últim
// que vaig veure: lo último que vi); not where it names a person (el primer
// que arriba: el primero que llega).
bool NeuterOrdinalBefore(std::string_view ordinal, long que_at);
// The article or pronoun "els" at the cursor: "les" before a verb followed
// by a noun within four words (past determiners, adverbs and verbs: els
// dono pa: les doy pan), or by "que" after a verb of saying or giving (els
// he dit que vinguin: les he dicho que vengan), also with the "hi" of
// spoken Catalan between els and the verb (els hi he dit que vinguin),
// otherwise "los".  Always SI.
bool TriReEls();
// Whether the plural pronoun "els" before the verb at `at_verb` is its
// indirect object: a verb whose person is always one (els agrada: les
// gusta), a noun within four words past determiners, adverbs and verbs (els
// dono pa: les doy pan), or a clause with que, si or a question word after
// a verb of saying or giving (els explicaré com es fa: les explicaré cómo
// se hace).  A word the dictionary holds as no verb is none (els formats
// nous: los formatos nuevos, not the participle of formar).
bool PluralObjectIsIndirect(long at_verb);

// "al" or "als" at the cursor where something is (after a verb not marked
// "vpa", also with an adverb between, or opening the text or a clause),
// before a noun of place or a place name: "en" and the article of that
// noun's gender and number (viu al Japó: vive en el Japón), in the letter
// case of "al", the cursor on the article.  SI then; NO otherwise.  A
// possessive may stand before the noun (al meu poble hi ha una font: en mi
// pueblo hay una fuente).
bool TriReAl();
// The a at the cursor, or al or als, right after apoyar of a phrase of
// support (donar suport, fer costat) and before a thing, no person: a goes,
// al and als become their article, as apoyar takes the thing as its object
// (donen suport a la proposta: apoyan la propuesta; al projecte: el
// proyecto), and a person with the a (donen suport a la Maria: apoyan a
// María).  After a goes the cursor is on the word before, which the driver
// goes on from.  false elsewhere, with nothing done.
bool SupportedThing();
// The word before the cursor is apoyar of a phrase of support.
bool AfterAPhraseOfSupport();
// "al" or "als" at the cursor, a possessive and a noun of place after it: the
// set phrases of the possessive (al meu: a mi) are left to the rules, which
// tell where something is from where one goes (treballa al meu poble: trabaja
// en mi pueblo; torna al meu poble: vuelve a mi pueblo).
bool PlaceAfterAPossessiveAhead();
// "de" at the cursor: dropped after a verb marked "de1" before an infinitive
// (decidió marchar), the cursor back on the verb; "de el" before a
// masculine singular word: one word "del".  SI then; NO otherwise.
bool TriReDe();
// "des de": one word "desde" in the letter case of "des"; "des d'ahir":
// "desde" and the word without its "d'"; "des d'1": "desde" and the
// figure.  "des" before a masculine noun is de with the article of the
// Balearic islands: "del", "de los" (des poble: del pueblo).  SI then; NO
// otherwise.
bool TriReDes();
// A word whose Spanish rendering takes in the "de" that Catalan writes after
// it: the "de", or the elided "d'" of the next word, goes and `spanish` is
// written at the cursor (des de casa: desde casa; dins d'ell: dentro de él;
// quant de temps: cuánto tiempo).  SI when there was such a de; NO, and
// nothing changed, otherwise.
bool TakesDeIn(std::string_view spanish);
// "dins de" and "dins d'": "dentro de", the de taken in; "dins" with
// nothing after it in its clause is the adverb "dentro" (posa les cadires
// dins: pon las sillas dentro).
bool TriReDins();
// "darrere" and "damunt" before an article or a demonstrative, which
// Catalan writes with no de: "detrás de" and "encima de" (darrere la porta:
// detrás de la puerta; damunt l'armari: encima del armario).  With a de after
// them, nothing after them in their clause or a possessive the set phrases
// and the dictionary decide.
bool TriReDarrere();
// "respecte" before an elided d' is the preposition "respecto", as the set
// phrases make it before de written whole (respecte d'ahir: respecto de
// ayer); alone it is the noun respeto.
bool TriReRespecte();
// "tret de", "tret del" and "tret d'": "excepto", the de gone and the
// article of del kept (tret del dijous: excepto el jueves; tret d'en Joan:
// excepto Joan), but after a form of haver, ser or estar, where
// tret is treure's participle (ha tret la roba de l'armari: ha sacado), and
// after a determiner or an adjective, where it is the noun (un bon tret: un
// buen disparo).  SI when it wrote excepto; otherwise the doubtful words
// decide.
bool TriReTret();
// "davant d'" before a demonstrative: "ante", the de gone (davant d'aquesta
// situació: ante esta situación); before any other word "delante de" (davant
// d'ell: delante de él).  With nothing after it in its clause it is the
// adverb "delante" (seu davant: siéntate delante).  Before anything else the
// doubtful words decide,
// and "davant de" is the set phrases' (delante de).
bool TriReDavant();

// "que" at the cursor: "a que" after a verb marked "a3", "de que" after one
// marked "de3" (also with an adverb between), after one marked "de4" with
// its reflexive pronoun written against it (aseguraos de que) or one of its
// own person before it (me alegro de que, with an adverb between too), and after an
// adjective marked "de5" that a form of estar stands before (estáis seguros
// de que), "a que" after any verb before a subjunctive.  SI then; NO
// otherwise.
bool TriReQue();
// "perquè" at the cursor: "para que" when the first verb among the eight
// words after it is a subjunctive or an imperative, "porque" for any other
// verb or a comma, semicolon or full stop before one.  SI then; NO when
// neither comes.
bool TriRePerque();
// "per" before an infinitive, or "no" and an infinitive: "para", in the
// central variety; after
// "massa" and the word it grades, the goal that measures it: "para" (massa
// llarg per %s: demasiado largo para %s); before a weekday that ends its
// clause or after per opening the sentence, the day a thing is due by:
// "para" (ho necessito per dimarts: lo necesito para el martes); before the
// floor a thing lies on, "por el suelo" (hi havia vidres per terra: había
// vidrios por el suelo).  SI then.
bool TriRePer();
// terra after the cursor closes its clause, and a verb of leaving or putting
// a thing, or haver of what there is, comes before it: the floor a thing
// lies on (hi ha papers a terra: en el suelo; hi havia vidres per terra: por
// el suelo).
bool GroundLiesAhead();
// The a, al or als at the cursor stands before a match or a round of a
// competition after a verb of winning, losing, playing or scoring, which
// the deed is done in (va vèncer Itàlia a la final: venció Italia en la
// final; va marcar dos gols al partit: en el partido).
bool DeedInAMatch();
// "pel" and "pels" after "massa" and the word it grades: "para el", "para
// los" (massa llarg pel protocol: demasiado largo para el protocolo).  SI
// then; NO otherwise, for the dictionary's "por el".
bool TriRePel();

// The word "en" at the cursor: kept before a noun, an adjective, a gerund,
// a participle or any word that is no verb form; "al" before an infinitive;
// before any other verb form the weak pronoun, removed, and when the verb is
// followed by an article and a noun the verb is translated and the article
// becomes "su" or "sus" (en té la clau: tiene su llave); a verb whose
// complement takes "de" (GovernsDe) is translated and "de ello" written
// after it, the cursor on "ello" (no en parleu: no habléis de ello); after
// parlar and how well one speaks, "de él" after that judgement, the cursor
// on it (en parlava molt bé: hablaba muy bien de él).  Always SI.
bool TriReEn();

// The full form "ne" of the weak pronoun en, which Valencian writes before
// the verb too (ne vull dos, no ne tinc cap): before a finite verb it goes
// as en does (quiero dos, no tengo ninguno; ne parlarem: hablaremos de
// ello), SI; NO, and nothing changed, before any other word.
bool TriReNe();

// "qual" or "quals" at the cursor: the possessive relative after a noun
// with its article (el hombre la hija del qual: el hombre cuya hija), the
// relative "que" after por, en, a and al (por la qual cosa: por lo que).
// SI then; NO, and nothing changed, otherwise.
bool TriReQual();

// The pronoun "hi" at the cursor, which Spanish does without: it is removed;
// before "ha" that word becomes "hay", in the letter case of "hi", and
// stays current (Hi ha: Hay); a word after it that the dictionary holds
// first as an adjective and that spells a finite verb form is translated
// as that verb and stays current (no hi viu: no vive); otherwise the cursor
// steps back onto the word before, or before the first word when "hi"
// began the text, so that the word that followed "hi" is translated next.
// Always SI.
bool TriReHi();
// "clic" at the cursor after a form of fer that carries hi, "doble" between
// or not (feu-hi clic, fes-hi doble clic): the hi stands for what is
// clicked, which Spanish says after the click, "clic en él" (haced doble
// clic en él).  NO where a place of the click follows (feu-hi clic a la
// icona) and after anything else.
bool TriReClic();
// The set phrase of a sobre before an article, just written from the word
// `first` to the cursor as encima with de (encima de las, encima del), after
// a verb that carries hi, which says on what: a sobre is then the adverb, and
// the article opens the verb's object (Poseu-hi a sobre les peres: Poned
// encima las peras).  Not after haver-hi, whose a sobre says where (ha
// d'haver-hi a sobre la taula: debe haber encima de la mesa).  The
// cursor ends on the phrase's last word.
void OnTopOfThePlaceOfHi(long first);

// The possessive at the cursor (meu, meva, meua, teus, seves ...) after
// the Spanish article it agrees with (el, le or lo before meu; la before
// meva; los or les before meus; las before meves): the article is removed
// and the possessive becomes the short Spanish one (el meu llibre: mi
// libro; les seves cases: sus casas), in its letter case, or with the
// capital of an article that began the sentence; the cursor on it.  SI
// then; NO, and nothing changed, before a stop mark (, ; . : ( ) ? !), an
// adverb, a conjunction or a preposition (és el seu.: es el suyo), or
// after any other word.
bool TriReElSeuEtc();

// The relative "què" at the cursor after a preposition whose antecedent is a
// noun (the word before the preposition; the one before an adjective after
// the noun; the one before "de" and a noun): "què" becomes the Spanish
// article agreeing with the noun and "que", two words in the letter case of
// "què", the cursor on "que" (la casa en què: la casa en la que).  SI then;
// NO, and nothing changed, after any other word or antecedent (de què
// parles: de qué hablas, by the dictionary).
bool TriReQue_3();

// The periphrastic past at the cursor (vaig, vas, va, vam, vau, van and the
// longer vares, vàrem, vàreu, vàren before an infinitive): the two words
// become the Catalan simple past of the infinitive in the auxiliary's
// person, in the auxiliary's letter case, with the infinitive's attached
// pronouns behind it (Va dir-ho: Digué-ho), and the cursor stands on it.
// Always NO, so that dictionary translation translates the new word.  An
// auxiliary before any other word, or before a verb the tables cannot
// conjugate, is left as it is.
bool TriReVaigEtc();
// The word `k` places from the cursor is an auxiliary of the periphrastic
// past and the word after it an infinitive (en va parlar: va, parlar).
bool PeriphrasticPastAt(long k);
// en at the cursor stands before the verb `at_verb` places on, whose person
// code is `persona`, and a noun phrase after that verb is its object, of a
// thing, which en is of (la consellera en va defensar les xifres: defendió
// sus cifras), and not the complement with de of the verb: a determiner of
// the other number than the third person's, a verb of the first or second
// person, or the subject before en.
bool EnIsOfTheObjectAfter(long at_verb, std::string_view persona);
// The simple-past person code of the auxiliary of the periphrastic past
// `form` (va: PPS3), or "" for a word that is no auxiliary.
std::string_view PeriphrasticPerson(std::string_view form);

// The simple past that TriReVaigEtc wrote last: the word's index and text,
// the auxiliary's person code and the infinitive it was written for.  Its
// Catalan form may read otherwise too (feu: also the present of fer; foren:
// also the old conditional of ser; anàrem: also the -ra subjunctive;
// vengué, of vendre, also a past of venir), so dictionary translation takes
// that person of that verb first.
struct PeriphrasticPast {
  long ipa = -1;
  std::string text;
  std::string pers;
  std::string infinitive;
};
extern PeriphrasticPast _TriReVaigEtc_pasado;
// The infinitives coordinated with a periphrastic past's (va carregar i
// descarregar) that TriReVaigEtc wrote as its simple past too, ahead of the
// cursor; each `ipa` here is the word's place less the size of the list.
extern std::vector<PeriphrasticPast> _TriReVaigEtc_coordinados;

// The Catalan words from `k` places after the cursor on are a noun phrase of
// things that there have been, which hi ha estat says is there: an
// indefinite article or a quantity before a noun that tells no time (un
// error, cap canvi, molts problemes), or a plural noun with no determiner
// (errors).  A definite article, a name, an adjective or a noun of time
// says who or how one has been there (hi ha estat tot el dia, hi ha estat
// present, hi ha estat dues vegades).
bool ThingsThereHaveBeen(long k);

// The Catalan words `first` and `second`, in small letters, open a span of
// time: a noun of time, or a word other than a preposition before one (hi
// ha viscut anys, hi ha estat dues vegades, hi ha treballat molt temps).
bool TellsTime(std::string_view first, std::string_view second);

// The index of the form of haver that TriReHi left where it dropped the hi
// before it (hi he estat: he), -1 when none: estat after it is the
// participle of estar, hi the place where one has been.
extern long _TriReHi_auxiliar;

// The source position (`nordori`) of the infinitive of ser that TriReHi
// found after the verb that carries it, past the hi it dropped (no hi
// haurien de ser: no deberían estar; no hi pot ser: no puede estar), -1
// when none: ser there says where one is, hi the place.
extern long _TriReHi_ser_de_lloc;

// Whether a word of the document is açò, as TriReAixo found on its first
// question since the run's reset: -1 not yet asked, 0 none, 1 some.  A run
// with none answers every això at once, without scanning its line.
extern int _TriReAixo_proximo;

// The word at the cursor is the simple past TriReVaigEtc wrote: a verb form,
// whatever else its spelling reads as (viu, of veure, is also the adjective).
bool TriEsPasadoPerifrastico();

// When the word at the cursor is the simple past TriReVaigEtc wrote, moves
// the readings of its person code to the front of `vb`, the others keeping
// their order, and gives that past (an empty one for any other word); in
// every case forgets that word.
PeriphrasticPast TriLecturaPerifrastica(zuncorr::VbLecturas& vb);

}  // namespace zuntradi
