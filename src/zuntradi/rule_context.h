// What the Catalan-to-Spanish word rules ask of the words around the
// cursor.  The words before the cursor are Spanish already (the target side
// of the tables), the current word and those after it still Catalan (the
// source side).
#pragma once

#include <algorithm>
#include <string>
#include <string_view>

#include "zuntrad/signatures.h"  // PartFlexio

namespace zuntradi {

// The verb reading of one word, from a fresh reading cell.
struct VerbReading {
  bool verb = false;       // the word is a verb form
  std::string persona;     // its person code ("PRI3", "INF", ...), without the
                           // marks of a variant or further form ("IMP5#": IMP5)
  std::string infinitive;  // the infinitive of the verb read
};
// A Catalan verb form (TrEsVb).
VerbReading CatalanVerb(std::string_view pal);
// A Spanish verb form (TrEsVbVal).
VerbReading SpanishVerb(std::string_view pal);
// The reading `verb` of the Spanish word `k` places from the cursor, or,
// where that form spells another verb in a person of the Catalan verb form
// it was translated from, that verb's (para from para: parar's present, not
// the subjunctive of parir).
VerbReading SpanishVerbAsTranslated(const VerbReading& verb, long k);
// A Spanish verb form followed by one or two weak pronouns written against
// it, read without the accent they gave it (añadirlos: añadir, los;
// dárselo: dar, selo); a verb form alone has no pronouns.
struct SpanishVerbForm {
  VerbReading verb;
  std::string pronouns;
};
SpanishVerbForm SpanishVerbAndPronouns(std::string_view pal);

// The verb read is marked with the rule class `Id` (the rules table of the
// active direction asked with its infinitive); no verb, no mark.
bool Marked(const VerbReading& verb, std::string_view Id);

// The Catalan verb form `verb` is of a verb whose complement takes "de"
// (verb group 4, option 2: informar, parlar, oblidar): the weak pronoun en
// with it stands for that complement, which Spanish, having no pronoun for
// it, writes out as kOfIt (informeu-ne: informad de ello; no en parleu: no
// habléis de ello).
bool GovernsDe(std::string_view verb);
inline constexpr std::string_view kOfIt = "de ello";

// `word` (in small letters) is the preposition de, alone, joined to the
// article (del, dels) or elided (d'aquí): a complement with "de" opens there.
bool OpensDe(std::string_view word);

// The partitive en at the cursor, full or elided, has no Spanish word: its
// source number is kept in zungl.tri_partitive_en for a quantity after its
// verb, which stands for the noun en did (en vam trobar molts).
void NotePartitiveDropped();

// The Catalan verb form `verb` is of a verb whose "es" before an object
// pronoun is the dative (verb group 3, option 2: donar, dir); the "hi" of
// n'hi with it stands for the dative li (n'hi dono dos, dona-n'hi dos: le
// doy dos, dale dos).
bool DativeVerb(std::string_view verb);

// The Catalan conjunctions that join the members of a list, or one command
// to another.
inline constexpr std::string_view kCatalanJoiningConjunctions[] = {"i", "o"};
static_assert(std::ranges::is_sorted(kCatalanJoiningConjunctions));
// The Catalan words that join the members of a list: those conjunctions
// and the comma.
inline constexpr std::string_view kCatalanListJoints[] = {",", "i", "o"};
static_assert(std::ranges::is_sorted(kCatalanListJoints));

// The person digit of the Spanish subject pronoun `word` in small letters
// (ella: '3', vosotros: '5'); 0 for any other word.
char SubjectPronounPerson(std::string_view word);
// The Catalan subject pronouns, the strong pronouns that name a person.
inline constexpr std::string_view kCatalanSubjectPronouns[] = {"ell", "ella",      "elles", "ells",  "jo",
                                                               "nosaltres", "tu", "vosaltres", "vostè", "vostès"};
static_assert(std::ranges::is_sorted(kCatalanSubjectPronouns));

// The word before the cursor, Spanish already, is an adverb: its class is
// PART_ADV, it ends in -mente, or it was translated from a Catalan adverb
// (tard: tarde, which spells a form of tardar too).
bool AdverbBefore();
// The Spanish word `k` places from the cursor was translated from a word
// the Catalan dictionary holds as an adverb.
bool FromCatalanAdverb(long k);

// The Spanish word before the cursor's "a" is an infinitive after "a" and a
// verb of going, ir or venir, or its object is, with the infinitive before
// it: the "a" says where one goes (se'n va a viure a Barcelona: se va a
// vivir a Barcelona; anàvem a buscar llet a la masia: íbamos a buscar leche
// a la masía).
bool InfinitiveAfterGoing();

// "a" or "al" at the cursor may say where something is: after a verb that
// is not one of going somewhere (marked "vpa"), also with an adverb
// between, or at the start of the text, of a line or of a clause (after a
// comma, a semicolon or a full stop) unless the clause has the dative li,
// or els before a verb, that the phrase doubles (al fitxer li manca: al
// fichero le falta).  A form of ser that is also one of ir (fue,
// fuimos, fuera) counts as ir: fue a casa; so does the imperative of anar
// (vés), which Spanish spells as the present of ver: ve a casa.  So after
// the noun phrase of such a verb in the same clause (no se ha encontrado
// ninguna coincidencia en el archivo), or of a participle after its noun
// (los ficheros establecidos en el paquete), unless a noun of that phrase
// goes somewhere or points at something (rule class "na": un enlace al
// fichero).  Before a place that keeps data (`in_a_container`) a clause with
// no verb before "a" says where too (error de sintaxis en el fichero).
bool WhereSomethingIs(bool in_a_container = false);

// The Spanish word before the cursor is a noun of an event (rule class
// "evt"), its determiner before it or not, that opens the text, a sentence
// or a clause after a comma, a colon or a semicolon with no verb, as a
// programme lists what happens: "a" after it says where the event takes
// place (a la nit, concert a la plaça: por la noche, concierto en la
// plaza).
bool EventOpensAVerblessClause();
// The Spanish word before the cursor is a noun of an event (rule class
// "evt") that one goes to or is at, after al or a determiner and a or en,
// an adjective after it or not: "a" after it and a place says where the
// event takes place (vam anar al concert a la plaça: fuimos al concierto en
// la plaza; a una reunió informativa a la sala: en la sala).
bool EventGoneToOrAt();
// A Spanish noun of the weather stands before the cursor, an adjective
// (also one the translation spells as an adverb: vent fort a la costa)
// between or not, in a noun phrase with no verb before it in its clause,
// which opens the text, a sentence, a clause after a comma, a colon or a
// semicolon, or the member of a list after y: "a" and a place after it say
// where the weather is such (el
// temps a Barcelona: el tiempo en Barcelona; Previsió del temps a Lleida:
// en Lleida; Demà, pluja a la costa).  After a verb the verb says whether
// one goes there.
bool WeatherOfAPlace();
// A figure and its unit of the weather (grados, metros) stand before the
// cursor: what the verb reaches or goes down to is that measure, and "a"
// and a place after it say where the measure is taken (arribaran als 25
// graus a la costa: llegarán a los 25 grados en la costa; baixarà fins als
// 1.200 metres al Pirineu: bajará hasta los 1.200 metros en el Pirineo).
bool AfterAMeasure();
// The verb before the cursor, an adverb between or not, is the rising or
// falling of a measure of the weather named right before it: "a" and a
// place after it say where the measure rises or falls (les temperatures
// pujaran a l'interior: las temperaturas subirán en el interior), no place
// gone to.
bool AMeasureRisesOrFalls();

// The Spanish word before the cursor is a verb form, no participle, that
// goes nowhere (cenamos, duermo; not fuimos, ven, llega): "a" after it and
// a place says where something is done.
bool StaysBefore();

// The Spanish verbs of being somewhere, after which "a" and a place is "en"
// (viu a València: vive en Valencia; és a ca la tia: está en casa de la
// tía), and of studying or working there (estudia a València: estudia en
// Valencia).
inline constexpr std::string_view kSpanishBeingSomewhere[] = {"estar",    "estudiar", "quedar",
                                                              "residir", "trabajar", "vivir"};
static_assert(std::ranges::is_sorted(kSpanishBeingSomewhere));

// The Catalan cardinals under a hundred, central and Valencian (huit,
// dènou), and the first words of those written with hyphens (trenta-dos by
// trenta); some spell other words too (deu, of deure; set, the thirst),
// which the dictionary may read first.
inline constexpr std::string_view kCatalanCardinalsUnderAHundred[] = {
    "catorze", "cinc",  "cinquanta", "deu",    "dinou",  "disset",   "divuit", "dos",     "dotze", "dues",
    "dènou",   "dèsset", "díhuit",   "huit",   "huitanta",
    "noranta", "nou",   "onze",      "quaranta", "quatre", "quinze", "seixanta", "set",    "setanta", "setze",
    "sis",     "trenta", "tres",     "tretze",   "u",      "un",     "una",      "vint",   "vuit",    "vuitanta"};
static_assert(std::ranges::is_sorted(kCatalanCardinalsUnderAHundred));
// The Catalan infinitives of being (ser and its older form ésser).
inline constexpr std::string_view kCatalanSer[] = {"ser", "ésser"};
// The Catalan verbs whose person takes the preposition a where the Spanish
// verb they become takes a direct object (va trucar a la mare: llamó a la
// madre): without that a the noun phrase or the name after them is their
// subject (va trucar la meva mare: llamó mi madre; ha trucat en Pere: ha
// llamado Pere).
inline constexpr std::string_view kCatalanVerbsOfAPerson[] = {"telefonar", "trucar"};
static_assert(std::ranges::is_sorted(kCatalanVerbsOfAPerson));

// The Catalan words before an elided or full object pronoun that make it
// the object of a verb after it (ja el vol: ya lo quiere; no el pot: no lo
// puede; ell l'estima: él la quiere): a subject pronoun, one of anyone or
// no one (tothom l'estima: todo el mundo lo quiere), the negation and the
// adverbs that stand before a verb.
inline constexpr std::string_view kBeforeAPronoun[] = {"algú",  "ell",  "ella",  "elles",     "ells",   "encara",
                                                       "ja",    "jo",   "mai",   "ningú",     "no",     "nosaltres",
                                                       "sempre", "també", "tothom", "tu",     "vosaltres"};

// The Spanish word before the cursor is clic or a form of clicar, whose
// "a" names the place pressed, which Spanish says with "en" (feu clic al
// botó: haced clic en el botón; es clica a l'àrea: se clica en el área).
bool AfterAClick();

// The Spanish word before the cursor, or the one before an adverb there or
// before the one seated (hizo sentar al niño), is a form of sentar (se
// sienta, sentaos, sentarse, se sienta siempre), of Catalan seure or
// asseure's.
bool AfterSitting();
// The Catalan noun ahead, past its determiners, is a seat, which sentarse
// takes with "en" (s'asseu a la cadira: se sienta en la silla), not the
// table of a meal, the sun or the shade (seu a taula: siéntate a la mesa)
// nor a set phrase of place (rule class "a5": seu al meu costat).
bool OnTheSeatAhead();

// "a", "al" or "als" at the cursor after de cara says what is faced,
// whatever follows (de cara al cap de setmana: de cara al fin de semana; de
// cara a la paret: de cara a la pared): no set phrase of a time opens with
// it, and it stays a.
bool AfterDeCara();

// The word at the cursor opens the text, a line or a sentence (after "!",
// "." or "?"), a turn of a dialogue (after an em dash), or a quotation
// opened where one of them opens or after a colon (not one inside a
// sentence: el botó «Desa»).
bool OpensSentence();
// So the word `k` places from the cursor, read from the source text beyond
// the window.
bool OpensSentenceAt(long k);

// "a" or "al" at the cursor opens the text, a line or a sentence, and the
// Catalan word `noun` places ahead, after the article, is a noun (or an
// adjective before one: A la primera part), and a
// comma or a colon closes the phrase on its line, or the hi of haver
// follows it (A la segona part hi ha més acció): the phrase, set before
// its sentence, says where what the sentence tells happens (A la directiva
// número 3, falta una coma: En la directiva; A la vida real: En la vida
// real), unless the clause has a dative that the phrase doubles (see
// WhereSomethingIs) or the noun is one of the set phrases of time and
// place whose "a" Spanish keeps (rule class "a5": al principi, al final, a
// la dreta).
bool OpensTheSentenceWhere(long noun);
// The hi of haver follows the phrase that "a" at the cursor opens, in its
// clause and before any mark: that hi stands for the phrase, which says
// where there is something (i a l'interior hi haurà glaçades).
bool HaverHiStandsForThePhrase();

// The Spanish word `k` places from the cursor is the noun right after a
// determiner (una línea; la, las, los open a noun only after a
// preposition, an infinitive or a gerund: con las flechas, but si la
// veis): no verb form, whatever it spells (una línea: not linear).
// AfterDeterminer: that noun, or the adjective after it (para borrar una
// línea entera).
bool NounAfterDeterminer(long k);
bool AfterDeterminer(long k);
// The Spanish word before the cursor is a verb that takes its infinitive
// with no "de" (rule class "de1": va decidir de marxar: decidió marchar),
// not the noun it spells after a determiner (l'intent de fer-ho: el intento
// de hacerlo) nor a pronominal form that keeps it (PronominalKeepsDe), and
// the Catalan `word` is an infinitive.
bool TakesInfinitiveWithoutDe(std::string_view word);
// The Spanish verb `k` places from the cursor is of the rule class "de6"
// and has a reflexive pronoun before it, or before the form of haber of its
// compound tense: its pronominal form, which keeps the "de" of an
// infinitive (no us oblideu de fer-ho: no os olvidéis de hacerlo; but heu
// oblidat de fer-ho: habéis olvidado hacerlo).
bool PronominalKeepsDe(long k);

// The Catalan word `pal` is a place where programs keep and show data (rule
// class "a4": fitxer, directori, línia), by its letters in lower case.
bool KeepsData(std::string_view pal);

// The class of a Catalan word as the source dictionary gives it, whole.
int CatalanClass(std::string_view pal);
// The class and inflection of the Catalan word `k` places after the cursor:
// of its dictionary form, or, when the dictionary lacks that, of the word
// as written (a place name keeps its capital there: Girona).
zuntrad::PartFlexio CatalanWord(long k);
// The same within the window; past it, of the word as written in lower
// case.
zuntrad::PartFlexio CatalanWordAt(long k);
// The class and inflection of the Catalan word `k` places after the cursor,
// or of the word after it when that one is més or menys, which grade an
// adjective (unes de més eficients: the class of eficients).
zuntrad::PartFlexio GradedWordAt(long k);
// Where that graded word stands: `k`, or `k` + 1 past més or menys.
long GradedWordPlace(long k);
// The Catalan words from `k` places after the cursor on are de, its article
// and a noun (de la taula, de les cases, d'una pedra), or de and the
// article in one and a noun (del llit, dels calaixos): the noun a place
// under is said of.
bool DeArticleAndNounAt(long k);
// `part` is a noun of place (la fàbrica, el fitxer), or a noun or adjective
// of place (el directori), which after a preposition and an article stands
// as the noun: the class data/wordclasses gives the places things are in.
bool IsNounOfPlace(int part);
// `word` (any letter case) is a Catalan noun of place that the dictionary
// reads first as the adjective or the participle it also spells (la
// rentadora, of rentador; la clínica, of clínic; el jutjat, of jutjar):
// after a determiner it is the noun (és a la rentadora: está en la lavadora;
// treballa al jutjat: trabaja en el juzgado).
bool PlaceReadAsAdjective(std::string_view word);
// The Catalan word `k` places from the cursor is a form of estranger that
// names a person: any but l'estranger, abroad (ha venut la casa a un
// estranger: a un extranjero; va parlar als estrangers: a los extranjeros).
bool ForeignerAt(long k);

// `word` is a Catalan ordinal in words (segona, primer, última), which the
// dictionary may read first as a noun (la segona, a second): between an
// article and a noun it counts as an adjective (es va decidir a la segona
// part: se decidió en la segunda parte; al primer pis: en el primer piso).
bool IsOrdinalWord(std::string_view word);
// The low 8 bits of `part` are those of a determiner; an article, a class of
// its own in our dictionaries, counts as one.
bool IsDeterminer(int part);
// The word `k` places from the cursor, Spanish already, is a coordinating
// conjunction (y, e, o).
bool SpanishConjunctionAt(long k);
// The word `k` places from the cursor, Spanish already, is a noun whose de
// brings in an indirect question, as a verb that asks does (no tinc ni idea
// d'on són: no tengo ni idea de dónde están).
bool AskingNounAt(long k);
// The Catalan word `k` places from the cursor, a noun other than one of
// time, closes a noun phrase of a determiner and it (la mare) whose
// determiner opens the sentence or follows a conjunction (i la xiqueta):
// the subject of a verb after it; a noun of time says when (aquell dia em
// sentí malament: aquel día me sentí mal).
bool NounPhraseSubjectEndsAt(long k);
// `word` (any letter case) is a Catalan noun of time whose noun phrase after
// a verb says when or how often (dia, dilluns, setmana, vegada).
bool IsWhenNoun(std::string_view word);

// `written` is a first name written with its capital, rest in small letters
// (Joan, Anna): a word of the first names' rule class.
bool CapitalisedFirstName(std::string_view written);
// `written` is a place name written with its capital, no first name (la
// Cerdanya, l'Empordà with its article set aside; not la Maria).
bool CapitalisedPlaceName(std::string_view written);
// The Catalan word `k` places from the cursor opens the name of a town
// named after its saint: Sant, Santa, Sants or Santes with its capital and
// a name with its capital after it (Sant Cugat, Santa Coloma).
bool SaintsTownAt(long k);
// The Spanish word before the cursor is a form of escribir, its weak
// pronouns attached or not, and the Catalan noun after the cursor, past its
// determiner, is an address, where the writing goes (escriure'ns a
// l'adreça: escribirnos a la dirección), no place it is done in; so is any
// place after a form with its pronouns attached, written to a person
// (escriu-me a casa: escríbeme a casa).
bool WrittenToAnAddress();
// `word` (any letter case) is a Catalan indefinite article, which the
// dictionary holds as a determiner of quantity (un, una, uns, unes).
bool IsIndefiniteArticle(std::string_view word);
// After the Catalan indefinite article or a quantity, `before` (any letter
// case), "de" goes before the adjective that stands for the noun en left
// out, whose class is `part` (an adjective, or a noun or adjective): en
// vull una de nova: quiero una nueva; n'hi ha un de nou: hay uno nuevo; no
// n'hi ha cap d'interessant: no hay ninguno interesante.  Spanish writes no
// de there.
bool AdjectiveForTheNounLeftOut(std::string_view before, int part);
// The word at the cursor is that de, before an adjective that ends the
// noun phrase; before a noun the adjective is its own (algun de nou
// candidats: alguno de nueve candidatos; al cap de mitja hora: al cabo de
// media hora), and the de stays.
bool DeOfTheNounLeftOut();

// Writes `text` over the current word in the letter-case pattern
// `tipoletra` (a text of several words becomes several words, the cursor
// on the last).
void WriteInCase(std::string_view text, int tipoletra);

// A word that began a sentence with a capital has been removed: its
// capital goes to the word now at the cursor when that is in small letters
// (Hi anem: Vamos; En vull: Quiero).
void PassCapitalOn(int tipoletra);

}  // namespace zuntradi
