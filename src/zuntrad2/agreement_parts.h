// What the phases of the third pass's noun-phrase agreement share.
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace zuntrad2 {

// The reflexive of the third person, es, se before a verb in s (se serveix,
// es baixen).
inline constexpr std::string_view kReflexiveSe[] = {"es", "se"};

// Adjectives that are also adverbs of manner (parla fort, ho diu clar):
// right after a noun, or as a copula's predicate, they are the adjective.
// The adverbs that are no adjective of the noun there (els blocs conforme
// es llegeix, alguna cosa mal, tal com) are left out.
inline constexpr std::string_view kAdverbsAlsoAdjectives[] = {"alt",  "baix",  "clar", "dur", "fluix",
                                                              "fort", "lent", "ràpid", "suau"};
static_assert(std::ranges::is_sorted(kAdverbsAlsoAdjectives));
static_assert(std::ranges::is_sorted(kReflexiveSe));

// A word's reading as a target-language verb form.
struct VerbData {
  std::string person;      // its person code (a participle's begins with VB_PRT)
  std::int64_t model = 0;  // its verb model
  std::int64_t part = 0;   // the verb lemma's whole class
  std::int64_t type = 0;   // the verb lemma's TipoVb
  std::string infinitive;
};

// True and the reading when `pal` is a Catalan verb form (TrEsVbVal, asked
// afresh); false and `verb` untouched when it is none.  A word that the
// forms also hold as a determiner, an adjective, an adverb or a conjunction
// is read as that rather than as a participle (molt, not a participle of
// moldre) and, `before_noun`, rather than as any verb form (el seu germà,
// not seure); after a noun a finite form stays a verb (la mare viu).
bool ReadVerb(std::string_view pal, VerbData& verb, bool before_noun = false);

// True and the reading when `pal` is read as a participle by ReadVerb.
bool ReadParticiple(std::string_view pal, VerbData& verb);
// True and the reading when `pal` spells a verb form, whatever lemma the
// first pass chose for it.
bool ReadAnyVerb(std::string_view pal, VerbData& verb);

// The word `pos` places from the cursor translates a Spanish participle
// that the first pass took for another word the dictionary also holds
// (herido, the wounded one; recogido), and the Catalan word is a participle
// too: after a noun it is that noun's participle, no apposition of its own
// (un zorro herido: una guineu ferida, not ferit), and after a copula its
// predicate.  `verb` gets its reading.
bool TranslatesASourceParticiple(long pos, VerbData& verb);

// The first pass translated `pal` as a verb form (pot, of poder; era, of
// ésser), whatever noun the form also spells (the jar; the era).
bool TranslatedAsVerb(std::string_view pal);

// The word `at` places from the cursor is a verb form that no word's
// translation of the run wrote, so a set phrase did (with one of the three
// words after it, which has no source word of its own), for a Spanish verb form
// or a word the Spanish dictionary holds no forms of (huele bien: fa bona
// olor, oler having none there): the verb, whatever noun it also spells
// (the note fa), no noun an adjective after it belongs to.
bool WrittenForAVerbByAPhrase(long at);

// ésser, estar, semblar and the other verbs whose predicate agrees with the
// subject.
bool IsCopular(std::string_view infinitive);

// A copular verb or a verb of coming and going, whose subject an adjective
// right after it may qualify (va arribar fred, van tornar cansats).
bool TakesSubjectPredicate(std::string_view infinitive);

// A copular verb one or two places before the word at the cursor (les
// dades són vàlides, estan mal formades): the nearer verb form decides.
bool CopularBefore();

// The word at the cursor follows an adverb of manner, degree or time, or
// the negation, after a noun on its line, whose Spanish number and gender
// match its own (dades mal formades, fitxers ben escrits, dades no
// convertides): a participle there qualifies that noun.
bool AfterAdverbOfNoun();

// The word at the cursor follows a noun that is the complement through de
// of a noun before it whose Spanish word has the gender and number of the
// Spanish word at the cursor, where the complement's has another (les
// despeses de llum incloses, of despeses, not of llum): a participle there
// qualifies that noun.
bool AfterComplementOfNoun();

// The word `offset` places from the cursor is the ending written after a
// slash (al/s, director/a, interessats/des), no word of its own: as a noun
// (s, the letter) it would put the words around it into its gender and
// number.
bool IsSlashEnding(long offset);

// The word `offset` places from the cursor is a capital letter: after a
// noun, a label of it (el usuari X, l'identificador C), whatever gender the
// letter has as a noun (la X).
bool IsLabel(long offset);

// The inflection the phrase of the noun at the cursor, of inflection
// `flexio` by its reading, is put into: `flexio`, but for a gender or a
// number that the noun's form leaves open (la clau and el clau, la variable
// as a noun or an adjective, el tipus and els tipus), which the phrase as it
// stands tells: an elided article on the noun, the nearest determiner or
// adjective before it (and the one before that when both agree), the word
// after it.  0 when a gender or number is left open that no word tells.
int PhraseInflection(int flexio);

// The word at the cursor, a noun or an adjective, stands right after a
// comma that follows a word, on its line, and translates a Spanish word that
// is an adjective or a participle: with no determiner before it, it is the
// adjective of the noun before the comma (els carrers del barri, plens de
// gent; not the noun la plena).
bool AdjectiveAfterAComma();

// The noun `at` places from the cursor is the complement of a noun through
// de (un conjunt de caràcters, el valor de la variable, el flux d'entrada):
// the inflections (1 << Flexio) that noun's form has; 0 when it is none.
unsigned ComplementedNoun(long at = 0);

// Where the noun stands that the noun `at` places from the cursor is the
// complement of through one of the prepositions or contractions `of` (the
// word before it; de elided on the noun or its determiner counts too), in
// places from the cursor; nullopt when it is the complement of none.
std::optional<long> NounBeforeOf(long at, std::span<const std::string_view> of);

// The inflections (1 << Flexio) that the noun lemma the translation chose
// for `word` holds it as (cabeza translated as cap, the head, is masculine;
// comando as ordre, the command, feminine); 0 when the run's cache has no
// noun for the word.
unsigned ChosenNounInflections(std::string_view word);

// The inflections `held` of the noun `at` places from the cursor, narrowed
// to those that the article, determiner or adjective right before it holds
// (les taronges: feminine, though taronja, the fruit and the colour, is of
// both genders); `held` itself when the word before tells none of them.
unsigned NarrowedByWordBefore(long at, unsigned held);

// The inflections (1 << Flexio) of the adjective forms of `word`.
unsigned AdjectiveInflections(std::string_view word);

// After a noun with a de-complement the first pass wrote an adjective in the
// inflection of the noun the Spanish made it agree with: one whose form, of
// the inflections `own`, agrees with the noun before de (of the inflections
// `before`, 0 when there is none) and not with `flexio`, that of the noun
// after de, belongs to the noun before (un conjunt de caràcters
// especificat, el flux de dades intern), unless the Spanish noun after de,
// the one `at` places from the cursor, had the adjective's inflection (el
// enlace del icono remoto: de la icona remota).
bool BelongsToTheNounBefore(unsigned own, int flexio, unsigned before, long at);

// Spanish and Catalan nouns agree in number: the Spanish words that the
// words `word` and `noun` places from the cursor translate have each a
// number and the two differ, so the adjective or participle at `word` belongs
// to another noun (los permisos y propietario correctos: els permisos i
// propietari correctes; los números del manual seguidos: seguits, not
// seguit) and keeps its inflection.  `participle`: the word at `word` is a
// participle, whose Spanish form the dictionary may lack.
bool OfAnotherNumber(long word, long noun, bool participle = false);

// The Spanish word that the determiner `word` places from the cursor
// translates has a number other than `target`'s, and the Spanish word the
// noun `noun` places on translates reads as an infinitive: the determiner
// was no article of the noun the infinitive also is, but stood alone before
// the verb (para otros saber: per a altres saber, not altre).
bool OfAnotherNumberBeforeAnInfinitive(long word, long noun, int target);

// The Spanish words that the words `word` and `noun` places from the cursor
// translate have each a gender and the two differ: in the Spanish the word
// was no adjective of that noun (una clave tipo PGP2: the noun clave and
// its apposition, not an adjective of tipo), whatever the Catalan word may
// also be.  `participle`: the word at `word` is a participle, whose
// Spanish form the dictionary may lack and whose ending then tells its
// gender (una vez terminado el proceso: un cop acabat, not of vegada).
bool OfAnotherSourceGender(long word, long noun, bool participle = false);

// The Spanish words that the words `word` and `noun` places from the cursor
// translate have each a gender, and the same one (preparada and la of
// preparada la cena).  `participle` as above.
bool OfTheSourceGenderOf(long word, long noun, bool participle = false);

// The word `at` places from the cursor translates a Spanish preposition;
// not the conjunction a set phrase opened by one writes (para que: perquè).
bool TranslatesPreposition(long at);

// The noun `at` places from the cursor follows a preposition, alone or
// after its article (a casa, a la biblioteca, a l'oficina): a word of
// another Spanish gender after it is none of its but says how the subject
// comes or goes (llegué a casa empapado: vaig arribar a casa xop, not
// xopada; entró en la habitación asustado: espantat).
bool AfterAPreposition(long at);

// The Spanish word that the word `at` places from the cursor translates has
// one gender (nuevo, mismo; not nueve, of both, nor an adverb, of none).
bool OfOneSourceGender(long at);

// The Spanish word that the word `at` places from the cursor translates is
// one form of both genders (azul, verde, grande; not desconocido, nor a
// word the Spanish forms lack).
bool OfBothSourceGenders(long at);

// The Spanish word that the word `at` places from the cursor translates has
// one gender, another than that of the inflection `flexio` (señal, of the
// masculine senyal).
bool SourceOfAnotherGender(long at, int flexio);

// The Spanish word that the word `at` places from the cursor translates has
// one number, another than that of the inflection `flexio` (postre, of the
// plural postres; dinero, of diners).
bool SourceOfAnotherNumber(long at, int flexio);

// The word `at` places from the cursor translates the Spanish lo, the neuter
// article (lo siguiente) or the pronoun (lo muestra): it opens the phrase of
// no noun, whatever the Catalan word may also be.
bool TranslatesLo(long at);

// The word `at` places from the cursor is "els" and translates the Spanish
// les, which is only ever the pronoun (les falta: els falta; les llama: els
// crida): it opens the phrase of no noun either.
bool TranslatesLes(long at);

// The Spanish word that the word `at` places from the cursor translates is
// also a verb form (llama, of llamar; afecta, of afectar), whatever noun or
// adjective it also spells.
bool TranslatesVerbForm(long at);

// The Catalan word is a noun as well as an adjective (usuari, dispositiu):
// where its Spanish word is of another gender than the noun before it, it
// is a noun of its own there, in apposition or opening the next item of a
// list (la clave usuario: la clau usuari).
bool NounToo(std::string_view word);

// Whether `word` is a conjunction that joins two words of one phrase (i, ni,
// o): la casa blanca i verda.
bool Coordinates(std::string_view word);

// The queued word is an adjective: when its form in the inflection of the
// word it belongs to differs from it, the registers name the word alone with
// that form in its letter case, and the answer is true; otherwise nothing is
// written and the answer is false.
bool AgreeAdjective();

// The queued word is an adjective, its Spanish word of both genders, right
// after a noun the Catalan forms hold in both genders (corrent), whose
// article or determiner tells the gender the first pass did not write (una
// corriente fuerte: una corrent forta, not fort); AgreeWithNounOfBothGenders
// writes it in that gender.
bool AdjectiveAfterNounOfBothGenders();
bool AgreeWithNounOfBothGenders();

// The queued word, which the first pass read as a noun, is held as an
// adjective too and follows a noun the Catalan forms hold in both genders,
// whose article or determiner tells one, another than the Spanish noun's
// (aquest corrent marí, of esa corriente marina): the adjective of that
// noun, not a noun of its own (la major part stays).
bool AdjectiveAfterNarrowedNoun();

// The same for a plural adjective after two nouns joined by a conjunction,
// which qualifies both (la llet i la mel calentes; el pa i la llet calents),
// for an adjective that no noun's phrase reaches: the one of another number
// than the noun before it.
bool AgreeAdjectiveWithJoinedNouns();

// `form`, an adjective's, as it stands anywhere but before its noun: a
// predicate or an adjective after the noun (bon: bo).
std::string Predicative(const std::string& form);

// The queued word is an adjective after i or o and another adjective, `first`
// places from it: it takes that adjective's inflection, which the noun they
// qualify gave it (un senyal clar i precís), as AgreeAdjective writes it.
bool AgreeWithFirstAdjective(long first);

// The queued word is a participle after i and another participle whose
// Spanish word ends as its own (preparado y enviado): it takes that
// participle's inflection, which its noun gave it (la seva comanda ha estat
// preparada i enviada).  SecondParticiple tells whether it stands so.
bool SecondParticiple();
bool AgreeWithFirstParticiple();

// The queued word is the predicate of a copular verb (PredicateOfCopula):
// it takes the inflection of the subject noun before the verb where that
// noun is of one inflection and of another gender than the Spanish noun it
// translates, and the predicate agreed with the Spanish noun (la señal está
// activada: el senyal està activat; el análisis es correcto: l'anàlisi és
// correcta).  The first pass writes the Spanish gender, so elsewhere the
// predicate stands right or belongs to a subject further back.  The
// registers and the answer as for AgreeAdjective.
bool AgreePredicate();

// The word at the cursor follows a verb whose object takes a predicate
// (considerar, trobar...), that object a relative que after a noun, and ends
// the clause (qualsevol aclariment que consideri necessari).
bool PredicateOfObjectRelative();

// The queued word of PredicateOfObjectRelative takes the inflection of the
// relative's antecedent as AgreePredicate's takes its subject's (cualquier
// aclaración que considere necesaria: qualsevol aclariment que consideri
// necessari).  The registers and the answer as for AgreeAdjective.
bool AgreeWithObjectAntecedent();

// The word at the cursor is a finite verb form of the third person after its
// subject, a noun opened by an article or a determiner (or the negation
// between them), whose Catalan word has one number and another than the
// Spanish noun's, in which the first pass wrote the verb (el postre llegó:
// les postres va arribar; el dinero es: els diners és); or it follows i and
// a first verb of such a subject with its predicate, the subject the Spanish
// left out (les postres estan fredes i és bones); or it is a verb of
// coming, being left or lacking right after que, its weak pronouns and the
// negation, after such a noun, its antecedent and subject (els diners que
// ens falta: falten).  `read`, where not null, is the word's reading as a
// verb form, which the caller has read already (ReadVerb).
bool VerbAfterSubjectOfAnotherNumber(const VerbData* read = nullptr);
// The word at the cursor may be such a verb: `read` says it reads as a verb
// form, and a word read as no verb may still be one after a weak pronoun (em
// falta els diners).  The cheap test before VerbAfterSubjectOfAnotherNumber.
bool MayBeVerbOfSubject(bool read);

// The queued verb of VerbAfterSubjectOfAnotherNumber takes the number of its
// subject (les postres van arribar, els diners són).  The registers and the
// answer as for AgreeAdjective.  `read`, where not null, is the word's
// reading as a verb form, which the caller has read already.
bool AgreeVerbWithSubject(const VerbData* read = nullptr);

// The noun at the cursor, opened by an article or a determiner, has one
// number in Catalan, another than the Spanish noun's, and stands right after
// a verb of coming, being left or lacking, or the copula, of the third
// person, or after the infinitive or the participle of one with its
// auxiliary: the noun is their subject, and that verb, or the auxiliary,
// is rewritten in the noun's number (és els diners: són els diners; va
// arribar els diners: van arribar).  The cursor stays on the noun.
void AgreeVerbBeforeItsSubject();

// The word at the cursor follows a noun and one or more format placeholders
// that label it, on one line (el senyal %s definit, la ruta «%s» vàlida).
bool LabelledNounBefore();

// The queued word, an adjective or a participle after such a noun and its
// placeholders (LabelledNounBefore), takes that noun's inflection as the
// predicate of AgreePredicate takes its subject's (la señal %s definida:
// el senyal %s definit).  The registers and the answer as for
// AgreeAdjective.
bool AgreeWithLabelledNoun();

}  // namespace zuntrad2
