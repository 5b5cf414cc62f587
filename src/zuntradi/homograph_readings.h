// Catalan forms that the dictionary holds under entries of two classes,
// whose first entry is not the one the sentence reads: the words around
// them choose.  When they run the words before the cursor are already
// Spanish and those after it still Catalan.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "zungen/rset.h"

namespace zuntradi {

// Places `forms`, the source forms on the row that a search for `pal`
// found, on the adjective's row of the same form when that row is a noun's
// and no determiner, article, contraction or preposition opens a noun
// phrase before it (us trobeu còmodes: os encontréis cómodos, not the
// cómoda, a piece of furniture; but una còmoda: una cómoda).  Otherwise, or
// when the form has no adjective's row, `forms` stays where it is.
void AdjectiveWhereNoNounPhrase(zungen::RSet& forms, std::string_view pal);

// Places `forms` on the noun's row of the same form when the row found is
// an adjective's, "de" stands after it, and before it an article, a
// determiner or a Spanish verb, or it opens its clause: the noun, which the
// preposition completes (la fi del fitxer: el fin del fichero, not the
// adjective fino; Fi de línia: Fin de línea).  Otherwise `forms` stays.
void NounBetweenArticleAndDe(zungen::RSet& forms, std::string_view pal);

// Places `forms` on the noun's row of a word read first as a preposition
// when a count, a determiner or a preposition stands before it or nothing
// it could govern follows it (5 segons: 5 segundos, en segons: en segundos;
// segons el nom: según el nombre).  Otherwise `forms` stays.
void NounWherePrepositionGovernsNothing(zungen::RSet& forms, std::string_view pal);

// Places `forms` on the noun's row of a word read first as a determiner
// when a Spanish article, another determiner or a contraction of an
// article stands right before it: the word is the noun they determine (el
// cap de la llista: el jefe de la lista, not ninguno; un cap de projecte:
// un jefe de proyecto).  Otherwise, or when the form has no noun's row,
// `forms` stays where it is.
void NounAfterArticle(zungen::RSet& forms, std::string_view pal);

// The Catalan word at the cursor reads as the present of the third person
// singular and follows the article el or la, and a word that reads as a
// finite verb of the third person singular and as no noun or adjective
// follows it: the word is that verb's subject, a noun the dictionary may hold
// as a verb form only (fins que la mescla estiga a punt: hasta que la mezcla esté a
// punto, not la mezcle), since no finite verb follows another one with
// nothing between.
bool SubjectBeforeFiniteVerb();

// Places `forms` on the masculine noun's row of a form that a masculine and
// a feminine noun share, of the few whose masculine is the one meant where
// no determiner or contraction stands before it to tell (saló d'actes:
// salón de actos); otherwise `forms` stays where it is.
void MasculineNounWhereNothingTells(zungen::RSet& forms, std::string_view pal);

// Places `forms` on the noun's row of a feminine form of a noun that is an
// adjective too, of the few that are nouns of their own as well, after the
// definite article and before no figure (tota la plana: toda la llanura,
// not the feminine of plano); otherwise `forms` stays where it is.
void FeminineNounOfItsOwnAfterArticle(zungen::RSet& forms, std::string_view pal);

// Places `forms` on the noun's row of a word after mig or mitja, which
// halve a quantity a noun names (mitja dotzena: media docena, not the
// ordinal doceava; mitja desena); otherwise, or when the form has no
// noun's row, `forms` stays where it is.
void NounAfterHalf(zungen::RSet& forms, std::string_view pal);
// The Catalan word before the cursor is mig or mitja: the word at the
// cursor is the noun it halves (a mitja tarda: a media tarde, not the verb).
bool AfterAHalf();

// Places `forms` on the noun's row of an infinitive that the dictionary
// also holds as a noun when a Spanish article, a determiner or a
// contraction of an article stands right before it, or before an
// adjective right before it (l'esmorzar: el desayuno, not el desayunar;
// del sopar: de la cena; un bon dinar: una buena comida), or a finite
// form of haber (hi haurà sopar: habrá cena).  Otherwise, or when
// the form has no noun's row, `forms` stays where it is.
void NounOfAnInfinitiveAfterArticle(zungen::RSet& forms, std::string_view pal);

// The Catalan `pal` at the cursor reads as a finite verb form and a finite
// form of ser, estar or haber, Spanish already, stands right before it: no
// finite verb follows those, so a noun the form spells is meant (sóc fan
// dels Beatles: soy fan, not soy hacen; hi ha sopa: hay sopa, not cena).
bool FiniteAfterCopula(std::string_view pal);
// Places `forms` on the noun's row of such a form; otherwise, or when the
// form has no noun's row, `forms` stays where it is.
void NounAfterCopula(zungen::RSet& forms, std::string_view pal);

// Places `forms` on the abbreviation's row of the word as written when it
// is written all in capitals, among words that are not, and the row found
// is no abbreviation's: the abbreviation, which the dictionary writes so
// (la ROM de Genesis: la ROM, not the adjective rom, romo).  Otherwise, or
// when the form has no abbreviation's row, `forms` stays where it is.
void AbbreviationInCapitals(zungen::RSet& forms, std::string_view pal);

// Places `forms` on the row of a name, of a place or a person, of the word
// as written when it has a capital and small letters, opens no sentence
// and follows a preposition:
// the name the dictionary files under its capital (viu a Reus: vive en Reus,
// not reos; el formatge de Maó: el queso de Maó, not ladrillo).  Otherwise,
// or when the form written so names nothing, `forms` stays where it is.
void NameWithItsCapital(zungen::RSet& forms, std::string_view pal);

// The word at the cursor is written with a capital and small letters
// inside a sentence, and the dictionary files a name under it as written
// (Vaig visitar Porto): a name, whatever common words it also spells.
bool NameInsideSentence();

// The Catalan word `k` places from the cursor reads as a finite verb form
// and follows the Catalan article `article` (el, la, els) with no reading
// of that article's gender and number: the article is the verb's object
// pronoun (si el veus: si lo ves, not the voces; el porta a casa: lo lleva
// a casa; si la veus: si la ves).  A noun that agrees keeps the article
// (el guia, la creu); les before a singular is more likely a slip of its
// noun's number (les barra) and is left alone.  After hi, the last of a
// group of weak pronouns, such a form is the verb too (les hi porto: se las
// llevo).
bool PronounBeforeVerb(std::string_view article, long k);

// The Catalan word at the cursor is a finite verb form whose noun readings
// do not agree with the article and the possessive before it, which stand
// for a noun of their own: the verb (el nostre costa més: el nuestro cuesta
// más, not the coast, feminine).
bool VerbAfterArticleAndPossessive();

// The Catalan word at the cursor is a noun of the gender and number of the
// article el, la, els or les before it, and a verb form stands before that
// article, which no weak pronoun follows: the word is that noun, whatever
// verb form it spells too (va veure la dona beure: vio a la mujer beber, not
// la da de beber).
bool NounAfterArticleAfterVerb();

// The Catalan word `k` places from the cursor is a weak pronoun that stands
// before an object pronoun (se, em, et, ens, us): an article after it is the
// object of the verb it spells (se la porta: se la lleva).
bool WeakPronounBeforeAnObject(long k);
// The Catalan `form` spells the Balearic first person of the present, the
// central one without its o (record, cant: recordo, canto), whatever noun
// it spells as well.
bool BalearicFirstPerson(const std::string& form);
// The Catalan word at the cursor, `pal`, is that first person after a weak
// pronoun that no article spells, Spanish already before the cursor (me'n
// record de tu: me acuerdo de ti, not me recuerdo, the noun).
bool BalearicFirstPersonAfterPronoun(std::string_view pal);
// The Catalan word at the cursor, `pal`, reads as the first person of the
// present after em, me in Spanish already: the pronoun of the same person
// before it makes it that verb form, whatever adjective it spells as well
// (em conforme amb poc, the Valencian first person: me conformo, not the
// adjective conforme).
bool FirstPersonAfterMe(std::string_view pal);
// The Catalan word at the cursor, `pal`, opens its clause before que and a
// verb in the subjunctive alone, weak pronouns between, and reads as the
// Valencian first person of the present of a verb of doubt: the verb,
// whatever noun it spells as well (Dubte que ho sàpiguen: Dudo que lo
// sepan, not Duda); after a determiner or hi ha it stays the noun (el
// dubte que tinc; no hi ha dubte que vindrà).
bool DoubtOpeningBeforeSubjunctive(std::string_view pal);

// A noun-or-verb word at the cursor right after a finite verb of its line
// is the verb's object or predicate, a noun, where its own verb reading
// would be a finite form: no finite verb follows another one with nothing
// between (Tinc roba: Tengo ropa, not Tengo roba; Hi ha roba: Hay ropa).
// The verb before is read in the Catalan it was translated from, since many
// Spanish words are also verb forms (como, para, salida).  Not after one of
// the weak pronouns `pronouns`, nor for a word that reads as an infinitive,
// a gerund or a participle (Vol menjar: Quiere comer), nor before an
// infinitive, which makes it a modal verb.  After an infinitive or a gerund
// a second person singular is the object too (per fer obres: para hacer
// obras), but for the main clause's verb after an infinitive's clause that
// opens the sentence (Per sortir obres la porta).
bool ObjectOfVerbBefore(std::span<const std::string_view> pronouns);

// A noun-or-verb word at the cursor that opens a heading, a line with no
// mark at its end that ends a sentence, before a preposition, and reads as
// a second person singular, is the noun (Obres a la via: Obras en la vía):
// a heading addresses no one as tu.
bool SecondPersonHeadsAHeading();

// A noun-or-verb word at the cursor that opens its clause, right before an
// adjective of its noun reading's gender and number that no noun follows,
// is the noun the adjective qualifies, as a label or a heading begins
// (Resta aritmètica de dos nombres: Resta aritmética; Cerca ràpida:
// Búsqueda rápida): a verb there would take an object or an adverb.  An
// adjective before a noun qualifies that noun (Crea nova carpeta).
bool NounBeforeItsAdjective();
// A noun-or-verb word at the cursor after i or o that follows a noun with
// no determiner, before an adjective of its noun reading's gender and
// number that closes the clause, is the last noun of a list (porteu aigua i
// crema solar: agua y crema solar): a verb joined there would have its
// object or its adverb after it.
bool LastOfAListBeforeItsAdjective();
// A noun-or-verb word at the cursor after a comma that follows a noun no
// verb spells, before a preposition or the list's next mark, where i or o
// further on in its sentence goes on with the list, is a noun of that list
// (cal que porten gorra, crema per al sol i un entrepà: gorra, crema para el
// sol y un bocadillo): a verb after such a comma would have its object after
// it (si tens fred, crema llenya).
bool MemberOfAListOfNouns();

// A noun-or-verb word at the cursor whose Spanish verb reading `verb` is a
// gerund (-ndo), right after a noun and before no determiner that would
// open its object, is the adjective or noun of its spelling that qualifies
// the noun (l'equip visitant: el equipo visitante; la part restant: la
// parte restante); a gerund there takes an object (veia el nen visitant el
// museu: visitando el museo).
bool AdjectiveAfterItsNoun(std::string_view verb);

// The word before the cursor, after a determiner, is a Catalan adjective
// that Spanish reads as an adverb first (el millor, la pitjor: mejor, peor):
// the word at the cursor is the noun they open, not a verb form of its
// spelling (el millor restaurant: el mejor restaurante, not restaurando;
// el millor dinar: la mejor comida, not comer).
bool GradingAdjectiveAfterADeterminer();

// A word at the cursor whose Spanish verb reading `verb` is a gerund (-ndo),
// right after the noun of a preposition that a finite verb of going
// somewhere governs, or after the way it goes along, its object, tells how
// one went, whatever the word's other readings (va sortir de casa corrent:
// salió de casa corriendo; va sortir de l'estadi cantant: salió del estadio
// cantando; va baixar les escales corrent: bajó las escaleras corriendo),
// and right after that verb (va venir corrent: vino corriendo).
bool MannerOfGoing(std::string_view verb);

// A noun-or-verb word at the cursor whose Spanish verb reading `verb` is a
// form of a verb that takes an infinitive (querer, poder, soler, deber),
// right before a Catalan infinitive, is that verb, whatever stands before
// it (de gran vol ser metge: de mayor quiere ser médico, not vuelo).
bool ModalBeforeInfinitive(std::string_view verb);

// The word at the cursor follows a Spanish form of ser or estar and reads
// as a Catalan participle where its dictionary's first entry is a noun:
// the participle of a passive or a state (sigui passada: sea pasada, not
// sea pase).
bool ParticipleAfterCopula();

// The word at the cursor reads as a Catalan participle where its
// dictionary's first entry is a noun, right after a noun or an adjective of
// its gender and number, which it tells something of (monedes romanes
// trobades a les excavacions: monedas romanas encontradas, not encuentros;
// les restes descobertes a la cova: los restos descubiertos).
bool ParticipleAfterItsNoun();

// The word at the cursor reads as a Catalan gerund and follows a Spanish
// form of a verb of the progressive (estar, ir, seguir...): the gerund,
// where its dictionary's entry is a noun or an adjective of its spelling
// (està millorant: está mejorando, not mejorante).
bool GerundOfProgressive();

// The word at the cursor reads as a Catalan gerund, follows the object of a
// finite Spanish verb, a determiner and a noun, and a preposition opens its
// own complement after it: the gerund tells how the verb's action was done,
// where its dictionary's entry is a noun of its spelling (va celebrar la
// victòria cantant fins a la nit: celebró la victoria cantando; va aprendre
// l'idioma navegant per internet: navegando).  At the end of its clause the
// word qualifies the noun (va guanyar l'equip visitant: el equipo
// visitante).  A noun of time is said of the verb of spending it alone (va
// passar la tarda estudiant a la biblioteca: pasó la tarde estudiando);
// elsewhere it says when.  Not before de, a noun's complement, nor after a
// verb of having or being (té un germà estudiant a Roma: tiene un hermano
// estudiante).
bool GerundAfterTheObject();

// The word at the cursor reads as a Catalan infinitive and follows a
// Spanish form of a verb that takes an infinitive after it (deber, poder,
// querer, soler), whatever else that form is (el debe, a noun): the verb,
// not an adjective of its spelling (ha de dur el llibre: debe llevar el
// libro, not duro).
bool InfinitiveAfterModal();

// The source forms hold `form` as an adjective's (ràpida, completa),
// whatever other entries hold it.
bool HasAdjectiveReading(std::string_view form);
// The same for a noun's (entorn, first the adverb; cap, first the
// determiner).
bool HasNounReading(std::string_view form);
// The same for a noun's of the inflection `flexio` (FLX_FSIN: casa).
bool HasNounReadingIn(std::string_view form, int flexio);
// The same for an adjective's (FLX_FSIN: ràpida; interessant, of both genders).
bool HasAdjectiveReadingIn(std::string_view form, int flexio);
// The inflection of the first row of `form` read as a noun (of a noun or
// adjective too), nullopt when no row is a noun's.
std::optional<int> NounInflection(std::string_view form);
// The word `written`, of two letters or more all in capitals, is a source
// form of its own, apart from the word its letters spell in small letters:
// an acronym or a placeholder that the dictionary files so (eof CAR: not
// car, dear or because; de l'any FI: not fi, fine or end).
bool FiledInCapitals(std::string_view written);
// The Catalan word `written` (in any letter case) is a masculine singular
// participle, the participle of a compound tense of haver (anat, convidat),
// InvariableParticiple; and no noun or adjective as well,
// CompoundTenseParticiple (hagut, anat; not contingut, estat or convidat,
// nouns too).
bool InvariableParticiple(std::string_view written);
bool CompoundTenseParticiple(std::string_view written);

}  // namespace zuntradi
