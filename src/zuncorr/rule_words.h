// What the syntax rules ask of the words around the cursor, shared by the
// rule files: a word's class, whether it is a verb form, a participle, a
// weak pronoun or a place name, and the run a rule proposes to replace.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <span>
#include <string_view>
#include <vector>

#include "host/caches.h"
#include "host/constants.h"

namespace zuncorr {

// The definite articles, which are also the weak pronouns el, els, la, les
// (la veig, es la menja).
inline constexpr std::string_view kArticulosDefinidos[] = {"el", "els", "la", "les"};
static_assert(std::ranges::is_sorted(kArticulosDefinidos));

// The indefinite pronouns of persons, subjects of the third person singular
// (algú te dubtes: té; tothom estaven: estava); after a verb of vc1n "a"
// before them marks the person the verb has for its object (no he vist a
// ningú: no he vist ningú).
inline constexpr std::string_view kIndefinidosDePersona[] = {"algú", "ningú", "tothom"};
static_assert(std::ranges::is_sorted(kIndefinidosDePersona));

// The plural forms of the auxiliary haver.
inline constexpr std::string_view kAuxiliaresHaverPlural[] = {"han", "hauran", "haurien", "havien"};
static_assert(std::ranges::is_sorted(kAuxiliaresHaverPlural));

// The definite and indefinite articles, written whole.
inline constexpr std::string_view kArticulosTodos[] = {"el", "els", "la", "les", "un", "una", "unes", "uns"};
static_assert(std::ranges::is_sorted(kArticulosTodos));

// haver, as the one infinitive FormaDe asks of a word (the auxiliary of the
// perfect and the verb of hi ha).
inline constexpr std::string_view kHaver[] = {"haver"};

// The Catalan verbs that carry the weak pronoun of the infinitive after de
// (s'acaba de marxar, se n'acaba d'anar; ens hem de marxar).
inline constexpr std::string_view kModalsThroughDe[] = {"acabar", "haver"};
static_assert(std::ranges::is_sorted(kModalsThroughDe));

// The numerals of the hours of the clock after their article (la una, les
// dues... les dotze; a la una, a les deu).
inline constexpr std::string_view kHoras[] = {"cinc", "deu",  "dotze", "dues", "nou",  "onze", "quatre",
                                              "set",  "sis",  "tres",  "una",  "vuit"};
static_assert(std::ranges::is_sorted(kHoras));

// The feasts of the Valencian fallas and fiestas whose names are spelt as
// the simple past of their verbs (la cremà, the burning; la plantà, the
// raising of the falla; la cordà), nouns after their article.
inline constexpr std::string_view kFestivalNouns[] = {"cordà", "cremà", "cridà", "despertà", "plantà"};
static_assert(std::ranges::is_sorted(kFestivalNouns));

// The Catalan possessives, central and Valencian, which the forms hold as
// adjectives, and which stand before the noun as determiners do (la meva
// casa, la seua casa).
inline constexpr std::string_view kPosesivos[] = {
    "llur",  "llurs",  "meu",    "meua",    "meues",  "meus",   "meva",   "meves",  "nostra",
    "nostre", "nostres", "seu",  "seua",    "seues",  "seus",   "seva",   "seves",  "teu",
    "teua",  "teues",  "teus",   "teva",    "teves",  "vostra", "vostre", "vostres"};
static_assert(std::ranges::is_sorted(kPosesivos));

// The verbs whose complement is a bare infinitive (podeu trucar-nos, vull
// veure-ho).
inline constexpr std::string_view kVerbosDeInfinitivo[] = {"caldre", "deure", "gosar", "poder",
                                                           "saber",  "soler", "voler"};
static_assert(std::ranges::is_sorted(kVerbosDeInfinitivo));

// The auxiliaries of the periphrastic past (va dir, vam veure, varen
// venir), which a weak pronoun goes before: em ho va dir, no hi vaig veure.
inline constexpr std::string_view kPastAuxiliaries[] = {"va",  "vaig", "vam", "van",   "varen",
                                                        "vares", "vas", "vau", "vàrem", "vàreu"};
static_assert(std::ranges::is_sorted(kPastAuxiliaries));
// The auxiliary of the periphrastic past of each person, 1 to 6.
inline constexpr std::array<std::string_view, 6> kAuxiliarDePasadoDePersona = {"vaig", "vas", "va",
                                                                              "vam",  "vau", "van"};

// The nouns of a time, after which que stands for when, not for an object
// of the verb after it (el dia que et vaig parlar, fa temps que no hi veig).
inline constexpr std::string_view kTimeNouns[] = {
    "any",       "anys",      "cop",       "dia",       "dies",      "estiu",     "estona",    "hivern",
    "hora",      "hores",     "instant",   "matí",      "mes",       "mesos",     "moment",    "nit",
    "primavera", "setmana",   "setmanes",  "tarda",     "tardor",    "temps",     "vegada",    "vegades",
    "vespre",    "època"};
static_assert(std::ranges::is_sorted(kTimeNouns));

// Nouns of a person, in the singular and the plural, of the family, a trade
// or the neighbourhood, that one speaks to or of (el metge, la mestra,
// l'àvia, els metges).
inline constexpr std::string_view kNombresDePersona[] = {
    "advocada", "advocades", "advocat",    "advocats",   "avi",        "avis",     "cap",     "caps",
    "director", "directora", "directores", "directors",  "germana",    "germanes", "germans", "germà",
    "infermer", "infermera", "infermeres", "infermers",  "jutge",      "jutges",   "mare",    "mares",
    "mestra",   "mestre",    "mestres",    "metge",      "metges",     "metgessa", "metgesses", "pare",
    "pares",    "professor", "professora", "professores", "professors", "veí",     "veïna",   "veïnes",
    "veïns",    "àvia",      "àvies"};
static_assert(std::ranges::is_sorted(kNombresDePersona));

// The auxiliaries that carry the weak pronouns of an infinitive or a
// participle after them, with the persons each may be (digits of the person
// codes): the periphrastic past (em vaig adonar) and the compound tenses of
// haver (m'he adonat).
struct AuxiliarConPersona {
  std::string_view forma, personas;
};
inline constexpr AuxiliarConPersona kAuxiliaresConPersona[] = {
    {"ha", "3"},     {"han", "6"},   {"has", "2"},   {"havia", "13"}, {"havien", "6"}, {"havies", "2"},
    {"havíem", "4"}, {"havíeu", "5"}, {"he", "1"},    {"hem", "4"},    {"heu", "5"},    {"va", "3"},
    {"vaig", "1"},   {"vam", "4"},   {"van", "6"},   {"varen", "6"},  {"vares", "2"},  {"vas", "2"},
    {"vau", "5"},    {"vàrem", "4"}, {"vàreu", "5"},
};
static_assert(std::ranges::is_sorted(kAuxiliaresConPersona, {}, &AuxiliarConPersona::forma));

// The whole word class of a Catalan word (TrPartVal), 0 when unknown.
int Clase(std::string_view pal);
// Its class in the low 8 bits is `part` (PART_VERB, PART_DET...).
bool EsClase(std::string_view pal, int part);

// Every reading of a Catalan form in the dictionary, (whole class,
// inflection) each, in the order stored; none for a word it lacks.
using Lectura = host::FormLemma;
std::vector<Lectura> Lecturas(std::string_view pal);
// Writes the readings Lecturas gives of every word in small letters that
// has some, as the open form index and lemma table give them, into a file
// beside the tables in `folder` (zuncorr/verb_readings.h), which Lecturas
// then reads first.  Returns the words written.
std::size_t WriteFormReadings(const std::string& folder);
// The lemmas of a Catalan form in small letters as the later passes of
// translation read them (zuntrad2::FormHeldAs: the class in the low 8 bits,
// the lemma's id, the inflection), in the order stored, from the file that
// WriteFormReadings wrote; nullopt where the file does not answer (a word
// with a capital, a set without the file, an entry without the ids, which
// the file gives only of a word all of whose rows hold it exactly, tables
// that are not only read), and the tables are to be read.
std::optional<std::vector<host::FormReading>> FormReadingsOfFile(std::string_view pal);
// Writes the Spanish forms whose source entries have rows of set phrases
// marked for the checker into a file beside the tables in `folder`, each as
// its search key holds it (its first letters up to the key's width, the
// blanks after them left out) and in small letters too; the checker's
// phrase load then asks it before a search of the forms.  Returns the
// forms written.
std::size_t WriteCheckerPhraseForms(const std::string& folder);
// Whether the Spanish forms of the word `word` may have an entry with set
// phrases marked for the checker, from the file WriteCheckerPhraseForms
// wrote: false only where no form a search of `word` meets has one;
// nullopt where the file does not answer (a set without the file, a word
// with a tab or a line end, tables that are not only read).
std::optional<bool> MayHaveCheckerPhrases(std::string_view word);
// One of its readings is of class `part` in the low 8 bits.
bool TieneLectura(std::string_view pal, int part);
// The classes of a word that goes before a noun: article, determiner,
// preposition, contraction.
inline constexpr int kAntesDeNombre[] = {host::PART_ART, host::PART_DET, host::PART_PREP, host::PART_CONTR};
// One of the readings of the word is of those classes (el, un, cada, de, al).
bool VaAntesDeNombre(std::string_view pal);

// The word analyses as a form of a Catalan verb of the dictionary.
bool EsFormaVerbal(std::string_view pal);
// The person digits (1 to 6) of the finite readings of the verb form `pal`,
// those the verb models give and the one of the dictionary's forms (the
// irregular vull, tinc): "3" for menja, "2" for menges; "" for none.
std::string PersonasDeForma(std::string_view pal);
// A participle: a verb form whose person code begins with VB_PRT, or a word
// the participle test of the verb tables accepts (fet, vist, acabat).  A
// word the dictionary holds as a determiner is none (molta gent, not a
// participle of moldre).
bool EsParticipio(std::string_view pal);
// A participle (EsParticipio), or the masculine singular participle of any
// verb of the dictionary, whatever lemma the translation chose for the form:
// the invariable participle after haver (ha escrit, ha estat: also nouns,
// which the translation may have taken; not entrades, of hi ha entrades).
bool PuedeSerParticipio(std::string_view pal);
// A weak pronoun: classed so, or a group of the pronoun tables that may
// stand before a verb (ens, en, m', se'n), right or wrong; in the varieties
// of FormasPlenasAnteConsonante also me, te, se, ne (quan te veja).
bool PronombreDebil(std::string_view pal);
// The word `k` places from the cursor is the se of the set phrase tant se
// val, which keeps its full form before the verb.
bool SeDeTantSeVal(long k);
// que or si stands before the current verb, across no and the weak pronouns
// (que no ho cantares, si hi hagueren): a form that the simple past shares
// with the subjunctive is then the subjunctive.
bool TrasQueOSi();
// The person code without the mark of a variant form (PRI3# -> PRI3,
// PRI3& -> PRI3): the code under which another verb has its form.
std::string PersonaSimple(std::string_view pvb);
// An adverb that may stand between an auxiliary and its participle (ha ja
// acabat, ha sempre volgut, no ha pas vingut): one the dictionary classes
// so, one ending in -ment, or one of the short ones the dictionary also
// holds under another class (pas).
bool EsAdverbioIntercalado(std::string_view pal);
// The word `k` places from the cursor as a dictionary form: the window's
// paldic(k) within the window, the lower-cased word beyond it.
std::string PalabraDic(long k);
// The word `k` places from the cursor as written: the window's paltext(k)
// within the window, the record's word beyond it.
std::string TextoEn(long k);
// The word `k` places from the cursor is the interrogative quin, which goes
// before a masculine singular noun as a determiner does (quin te vols?)
// though the dictionary classes it otherwise; its other forms are not.
bool QuinEn(long k);

// The variety being checked writes the full weak pronouns me, te, se and
// ne before a verb in a consonant (me digues, se posava): the Valencian
// and the Balearic norms do, the central one writes em, et, es, en there.
bool FormasPlenasAnteConsonante();

// A translation run checks each word as it is translated: the words after
// it are still in the source language, and tell nothing of it.
bool EnTraduccion();

// No word stands `k` places from the cursor, or a punctuation mark does.
bool SignoOFin(long k);

// How far a question opened by the current word is looked for its question
// mark: a sentence longer than that is taken for no question.
inline constexpr long kLargoPregunta = 30;
// The current word opens a question: nothing but a punctuation mark stands
// before it, and its sentence ends in a question mark (amb que escrius?, de
// que parles?, quan costa?), the word after it in between.
bool AbrePregunta();
// The sentence of the current word ends in an exclamation mark: opening
// it, a and a noun may make a cry (A mort el traïdor!), and a subject
// pronoun an order (Tu calla!).
bool CierraConExclamacion();

// The word `k` places from the cursor is a form of one of `infinitivos`
// (the Catalan verbs, sorted).
bool FormaDe(long k, std::span<const std::string_view> infinitivos);

// The infinitive that speech leaves without its r before an elided
// pronoun (podeu truca'ns, no puc di't, per menja'l: trucar-nos, dir-te,
// menjar-lo): `pal`, the word at the cursor without its pronoun, ends in a,
// e or i, the word before it on the same line asks for an infinitive (a
// preposition that governs one, or a form of poder, voler, saber...), and
// `pal` with an r analyses as an infinitive.  That infinitive in lower
// case; "" when it is none, or when `pal` is an imperative of it after the
// modal of a clause of quan, si, com or mentre, the main clause's order
// (quan puguis truca'm).  The lexicon is not asked.
std::string InfinitivoSinR(std::string_view pal);

// A number written in figures (15, 2024).
bool EsCifra(std::string_view pal);

// The window word `k` is a place name, looked up as written (the dictionary
// keeps Girona with its capital) and in lower case.
bool EsToponimo(long k);
// The word before the current one is a noun, its noun-or-adjective reading
// decided by its own neighbours ...
bool NombreAntes();
// ... or a noun or a determiner.
bool NombreODetAntes();

// The noun's lemma is of the class of the nouns of persons and animals
// (PART_SUBSPERS: home, metge, gos) or of the nouns-or-adjectives of persons
// (PART_SADJPERS: policia, amic, veí).
bool NombreDeClaseDeSer(std::string_view nombre);
// The noun names a being: NombreDeClaseDeSer, or it has a feminine of its
// own in -a (noi, noia; professors, professora).
bool NombreDeSer(std::string_view nombre);

// The class `part` is a noun's or a noun-or-adjective's (pare; germà, amic).
bool EsNombreOSustantivable(int part);

// The genitive relative that stands for a noun of the inflection `flex`:
// del qual, de la qual, dels quals, de les quals.
std::string RelativoGenitivo(int flex);

// Names the run to replace in the phrase-replacement registers: it ends
// `fin` words from the cursor, holds `numpals` words, and `corr` replaces it.
// An empty `corr` (a verb without the form wanted) names nothing.
void Proponer(int fin, int numpals, std::string corr);

}  // namespace zuncorr
