#include "zuntradi/elision.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <optional>
#include <span>
#include <string_view>

#include "host/constants.h"
#include "host/document.h"
#include "host/text.h"
#include "host/vbfunctions.h"
#include "host/wordlist.h"
#include "host/zungl.h"
#include "zuncorr/letter_case.h"
#include "zungen/cursor.h"
#include "zungen/frame.h"
#include "zungen/rule_tables.h"
#include "zuntrad/lookups_class.h"
#include "zuntrad/verb_predicates.h"
#include "zuntrad/verb_types.h"
#include "zuntradi/homograph_readings.h"
#include "zuntradi/rule_context.h"
#include "zuntradi/rules.h"

namespace zuntradi {
namespace {

using host::zungl;

// Elided words and their Spanish forms.  "l" depends on the word (below);
// "n" (the partitive en) has no Spanish form.
struct ElidedWord {
  std::string_view catalan, spanish;
};
constexpr ElidedWord kLeft[] = {{"d", "de"}, {"l", "l"}, {"m", "me"}, {"n", ""}, {"s", "se"}, {"t", "te"}};
static_assert(std::ranges::is_sorted(kLeft, {}, &ElidedWord::catalan));
constexpr ElidedWord kRight[] = {{"l", "le"}, {"m", "me"}, {"s", "se"}, {"t", "te"}};
static_assert(std::ranges::is_sorted(kRight, {}, &ElidedWord::catalan));

const ElidedWord* Find(std::span<const ElidedWord> table, std::string_view catalan) {
  const auto it = std::ranges::lower_bound(table, catalan, {}, &ElidedWord::catalan);
  return it != table.end() && it->catalan == catalan ? &*it : nullptr;
}

std::string Mapped(std::span<const ElidedWord> table, std::string part) {
  if (const ElidedWord* w = Find(table, part)) return std::string(w->spanish);
  return part;
}

// The rule class of the nouns of both genders whose elided article is the
// feminine (l'ordre: la orden).
constexpr std::string_view kFeminineAfterL = "lf";

// Does the group-1 field of the verb's TipoVb hold `option`?
bool VerbGroup1(std::string_view verb, int option) {
  return zuntrad::TrVerTipoVbCas(verb, 0, "", "", "", host::NO, host::VB_GR1_MASK, host::VB_GR1 * option,
                                 host::TIPOVB_NORMAL) == host::SI;
}

// The rule classes of first names, and of the feminine ones among them.
constexpr std::string_view kFirstNames = "ant";
constexpr std::string_view kFeminineFirstNames = "antf";
// The Spanish words that open a clause, and the marks that end one: the
// subject of the pronoun's own clause stands after the last of them.
constexpr std::string_view kClauseOpeners[] = {",",     ";",       "aunque", "como",     "cuando", "donde", "e",
                                               "mientras", "ni",   "o",      "pero",     "porque", "que",   "si",
                                               "u",     "y"};
static_assert(std::ranges::is_sorted(kClauseOpeners));
// The marks that end a sentence.
constexpr std::string_view kSentenceEnds[] = {"!", ".", ":", "?"};
static_assert(std::ranges::is_sorted(kSentenceEnds));
// The Spanish determiners of a singular noun, feminine and masculine, and
// those of both genders (mi, su, cada), whose noun tells.
constexpr std::string_view kFeminineSingular[] = {"aquella", "esa", "esta", "la", "nuestra", "otra", "una", "vuestra"};
constexpr std::string_view kMasculineSingular[] = {"al",     "aquel", "del", "el",   "ese",
                                                   "este",   "nuestro", "otro", "un", "vuestro"};
constexpr std::string_view kBothGenders[] = {"cada", "mi", "su", "tu"};
static_assert(std::ranges::is_sorted(kFeminineSingular) && std::ranges::is_sorted(kMasculineSingular) &&
              std::ranges::is_sorted(kBothGenders));
// How far back, in words, the antecedent is looked for.
constexpr long kAntecedentReach = 24;
// The Spanish subject pronoun of a man.
constexpr std::string_view kMasculineSubject = "él";

bool In(std::span<const std::string_view> list, const std::string& word) {
  return std::ranges::binary_search(list, std::string_view(word));
}

// The Spanish prepositions, whose noun phrase is a complement of a noun or
// of the verb, no antecedent of an object (el libro de María; la barca está
// en el puerto y que mañana l'arreglarà: la arreglará).
constexpr std::string_view kPrepositions[] = {"a",     "al",    "ante",  "bajo",  "con",  "contra", "de",
                                              "del",   "desde", "en",    "entre", "hacia", "hasta", "para",
                                              "por",   "según", "sin",   "sobre", "tras"};
static_assert(std::ranges::is_sorted(kPrepositions));

// Is the word `k` places from the cursor, Spanish already, `name` or not,
// in a complement with a preposition?  A name after "a" is the person the
// verb acts on (llamó a María), an antecedent.
bool InComplement(long k, bool name) {
  const std::string before = host::LCase(zungen::PalabraEnLista(k - 1));
  return In(kPrepositions, before) && !(name && before == "a");
}

// A finite Spanish verb form.
bool Finite(const std::string& word) {
  const VerbReading verb = SpanishVerb(word);
  return verb.verb && !verb.persona.starts_with(host::VB_INF) && !verb.persona.starts_with(host::VB_GER) &&
         !verb.persona.starts_with(host::VB_PRT);
}

// The Spanish word `k` places from the cursor is a noun of a person (padre,
// hermano), by its class.
bool PersonNounAt(long k) {
  const int part = zuntrad::TrPartVal(host::LCase(zungen::PalabraEnLista(k)), 0).part;
  const int person = part & (255 | (host::PART_SUBSPERS & ~255));
  return person == host::PART_SUBSPERS || person == host::PART_SADJPERS;
}

}  // namespace

// The antecedent of the elided object pronoun at the cursor is feminine and
// singular: past the subject of the pronoun's own clause, in the nearest
// clause before it in its sentence or, from the sentence's first clause,
// in the sentence before, that has a verb, the nearest first name
// or noun with a determiner of one number and gender is a feminine one (la
// Núria va arribar i tothom l'esperava: la esperaba; interpreta la cadena i
// l'empra: la usa).  A stretch with no verb between commas or conjunctions
// is one of a list, or the subject of the pronoun's own verb (tret que la
// configuració dels servidors HTTP, HTTPS i FTP l'anul·lin).  Names and
// nouns after a preposition are complements (el llibre de la Maria, l'he
// llegit).  But the stretch with no verb that opens the sentence before a
// comma and the pronoun's own clause is the object it stands for, set
// before it (la porta, l'has de tancar: la debes cerrar).  A man's first
// name is passed over where él is the pronoun's subject.  The words before
// the cursor are Spanish already; the article of a first name is gone.
bool FeminineAntecedent(bool of_a_person) {
  bool past_subject = false, verb = false;
  // él as the subject of the pronoun's clause, no between or not, stands
  // for the man named before, who is no object of his own verb: the
  // pronoun stands for another (la Laia va trucar a en Pere. Ell l'esperava:
  // la esperaba).
  const long subject_at = host::EqualIgnoringCase(zungen::Palabra(-1), "no") ? -2 : -1;
  const bool he_is_subject = host::LCase(zungen::Palabra(subject_at)) == kMasculineSubject;
  // How many clauses have been passed, and whether the first ended at a
  // comma.
  int clauses = 0;
  bool comma_first = false;
  // The nearest antecedent of the clause read: none yet, or whether it is
  // feminine.
  enum class Antecedent { kNone, kFeminine, kOther } nearest = Antecedent::kNone;
  for (long n = 1; n <= kAntecedentReach; ++n) {
    const std::string& written = zungen::Palabra(-n);
    const std::string word = host::LCase(written);
    // A pronoun in the first clause of its sentence stands for what the
    // sentence before named, on the same line (la Marta va arribar tard. La
    // seva àvia l'esperava: la esperaba).
    const bool opens_sentence = In(kSentenceEnds, word) && !past_subject && !host::LineEndAfter(-n);
    if (!opens_sentence && (word.empty() || In(kSentenceEnds, word) || host::LineEndAfter(-n))) {
      const bool set_before = clauses == 1 && comma_first && !verb;
      return past_subject && (verb || set_before) && nearest == Antecedent::kFeminine;
    }
    if (opens_sentence || In(kClauseOpeners, word)) {
      if (past_subject && verb && nearest != Antecedent::kNone) return nearest == Antecedent::kFeminine;
      comma_first = clauses == 0 ? word == "," : comma_first;
      ++clauses;
      past_subject = true;
      verb = false;
      nearest = Antecedent::kNone;
      continue;
    }
    if (!past_subject) continue;
    verb = verb || Finite(word);
    // del is de and the article: a complement (la filla del veí).
    if (nearest != Antecedent::kNone || word == "del") continue;
    // The masculine object pronoun of a clause before stands for what this
    // one speaks of too, nearer than the subject before it (el català, la
    // Maria el parla però no l'escriu: lo habla, pero no lo escribe).
    if (word == "lo" && Finite(host::LCase(zungen::Palabra(1 - n))) && host::LowersTo(zungen::PalabraOri(-n), "el")) {
      nearest = Antecedent::kOther;
      continue;
    }
    const bool name = host::LCaseChar(written[0]) != written[0] && zungen::VerReglaPalId(word, kFirstNames);
    if (InComplement(-n, name)) continue;
    // cada before a noun of time says how often, no antecedent (la meva àvia
    // venia cada dia i jo l'esperava: la esperaba).
    if (word == "cada" && IsWhenNoun(zungen::PalabraOri(1 - n))) continue;
    if (of_a_person && !name && !PersonNounAt(1 - n)) continue;
    bool feminine = false;
    if (name && !zungen::VerReglaPalId(word, kFeminineFirstNames) && he_is_subject) continue;
    if (name)
      feminine = zungen::VerReglaPalId(word, kFeminineFirstNames);
    else if (In(kFeminineSingular, word))
      feminine = true;
    else if (In(kBothGenders, word))
      feminine = zuntrad::TrPartVal(host::LCase(zungen::PalabraEnLista(1 - n)), 0).flexio == host::FLX_FSIN;
    else if (!In(kMasculineSingular, word))
      continue;
    nearest = feminine ? Antecedent::kFeminine : Antecedent::kOther;
  }
  return false;
}

namespace {

// The Catalan determiners of a feminine singular noun phrase (la meva
// àvia, na Maria, aquesta noia).
constexpr std::string_view kCatalanFeminineSingular[] = {"aquella", "aquesta", "la", "na", "una"};
static_assert(std::ranges::is_sorted(kCatalanFeminineSingular));
// How far after the verb, in words, the comma before a doubled object is
// looked for, and how long that object may be before the sentence ends.
constexpr long kDoublingReach = 8;
constexpr long kDoubledObjectLength = 4;

// The elided object pronoun at the cursor is doubled by a feminine singular
// noun phrase that closes its sentence after a comma (me l'estimo, la meva
// àvia: la quiero, mi abuela).  The words after the cursor are Catalan.
bool FeminineDoubledAfter() {
  for (long n = 1; n <= kDoublingReach; ++n) {
    const std::string word = zungen::Palabra(n);
    if (word.empty() || In(kSentenceEnds, word) || host::LineEndAfter(n - 1)) return false;
    if (word != ",") continue;
    if (!In(kCatalanFeminineSingular, host::LCase(zungen::Palabra(n + 1))) || host::LineEndAfter(n)) return false;
    for (long k = n + 2; k <= n + 1 + kDoubledObjectLength; ++k) {
      const std::string after = zungen::Palabra(k);
      if (after.empty() || In(kSentenceEnds, after)) return true;
      if (In(kClauseOpeners, after) || host::LineEndAfter(k - 1)) return false;
    }
    return false;
  }
  return false;
}

// The letters of the weak pronouns elided before a verb (l'ajuda, m'ajuda,
// t'estima, s'estima).
constexpr std::string_view kElidedPronounLetters[] = {"l", "m", "s", "t"};
static_assert(std::ranges::is_sorted(kElidedPronounLetters));

// The Catalan verbs whose object is a person one sees to or goes with:
// what their pronoun stands for is no thing (l'he d'acompanyar a l'hospital).
constexpr std::string_view kVerbsOfSeeingToAPerson[] = {"acompanyar", "ajudar", "cuidar"};
static_assert(std::ranges::is_sorted(kVerbsOfSeeingToAPerson));

// The Catalan form `verb` is one of those verbs.
bool SeesToAPerson(const std::string& verb) {
  return host::InList(CatalanVerb(host::LCase(verb)).infinitive, kVerbsOfSeeingToAPerson);
}

// The Spanish weak pronouns that no article spells, which those elided
// pronouns become before their verb (lo quiere, le ayuda, me ayuda).
constexpr std::string_view kPronounsNoArticleSpells[] = {"le", "lo", "me", "nos", "os", "se", "te"};
static_assert(std::ranges::is_sorted(kPronounsNoArticleSpells));

// The Catalan conjunctions that join a clause to the one before.
constexpr std::string_view kJoiningConjunctions[] = {"i", "o", "però"};
static_assert(std::ranges::is_sorted(kJoiningConjunctions));

// The word before the cursor is such a conjunction after a finite verb that
// spells no noun, which ends the clause before: the one at the cursor opens
// with its own verb and weak pronouns (el coneix i l'estima: lo conoce y la
// quiere, not y el aprecio), and so after a finite verb that carries an
// elided weak pronoun of its own, which makes it no noun (la mare l'estima
// i l'ajuda: lo quiere y lo ayuda): one that Spanish wrote as a pronoun no
// article spells (l'ajuda i l'estima de tothom: la ayuda y el aprecio).
bool JoinedToVerbBefore() {
  if (!host::InListLowered(zungen::PalabraOri(-1), kJoiningConjunctions)) return false;
  std::string before = host::LCase(zungen::PalabraOri(-2));
  const bool elided = before.size() > 2 && before[1] == '\'' && In(kElidedPronounLetters, before.substr(0, 1)) &&
                      In(kPronounsNoArticleSpells, host::LCase(zungen::PalabraEnLista(-3)));
  if (elided) before.erase(0, 2);
  const VerbReading verb = CatalanVerb(before);
  return verb.verb && !host::IsNonFinitePerson(verb.persona) && (elided || !HasNounReading(before));
}

// The Catalan articles of a noun or a name that opens its sentence as the
// subject (la mare l'estima, en Joan l'estima).
constexpr std::string_view kSubjectArticles[] = {"el", "els", "en", "la", "les", "na"};
static_assert(std::ranges::is_sorted(kSubjectArticles));

// Whether the sentence or the line opens right after the word `k` places
// from the cursor.
bool SentenceOpensAfter(long k) {
  const std::string word(zungen::PalabraEnLista(k));
  return word.empty() || In(kSentenceEnds, word) || host::LineEndAfter(k);
}

// The sentence opens with its subject just before the cursor: a noun after
// its article, or a name with or without one, which another noun phrase
// does not follow with nothing between (La mare l'estima: La madre la
// quiere, not el aprecio; Joan l'estima).
bool SubjectOpensSentenceBefore() {
  if (host::LineEndAfter(-1)) return false;
  const std::string head = host::LCase(zungen::PalabraOri(-1));
  if (head.empty()) return false;
  const int part = zuntrad::TrPart(head, 0).part & 255;
  const bool name = part == host::PART_NOMPR;
  const bool noun = part == host::PART_SUBS || part == host::PART_SUBSADJ || HasNounReading(head);
  const bool article = host::InListLowered(zungen::PalabraOri(-2), kSubjectArticles) && !host::LineEndAfter(-2);
  if (article) return (name || noun) && SentenceOpensAfter(-3);
  return name && SentenceOpensAfter(-2);
}

// The Catalan subject pronoun of a woman, who pretends to be so with fer-se.
constexpr std::string_view kFeminineSubject = "ella";

// fer-se and the article of an adjective is pretending to be so, the
// article of the subject's gender (la nena es fa l'interessant: la niña se
// hace la interesante): the words before the cursor are the Spanish se and
// a form of hacer, and before them a feminine noun or ella, its subject.
bool FeminineOneWhoPretends() {
  if (host::LineEndAfter(-1) || host::LineEndAfter(-2)) return false;
  if (!host::EqualIgnoringCase(zungl.paldic(-2), "se") ||
      SpanishVerb(host::LCase(zungl.paldic(-1))).infinitive != "hacer")
    return false;
  const std::string subject = host::LCase(zungen::PalabraOri(-3));
  if (subject == kFeminineSubject) return true;
  const zuntrad::PartFlexio noun = zuntrad::TrPart(subject, 0);
  const int part = noun.part & 255;
  return (part == host::PART_SUBS || part == host::PART_SUBSADJ) && noun.flexio == host::FLX_FSIN;
}

// The Catalan verbs that take no dative beside their object, whose hi after
// l' says where (l'hi acompanyo, l'hi trobaràs, l'hi esperaré), veure in
// its Valencian infinitive too, which the dictionary reads vist by.
constexpr std::string_view kHiOfAPlace[] = {"acompanyar", "buscar", "cercar", "esperar", "trobar", "veure", "vore"};
static_assert(std::ranges::is_sorted(kHiOfAPlace));

// The Spanish word for an elided l' before `bare`: "se lo" before "hi",
// the article of a masculine or feminine singular word, else the object
// pronoun before a verb by its class, else the masculine article.  A noun
// of both genders (the masculine row first) is feminine when its rule class
// says so.
std::string ArticleOrPronoun(const std::string& bare) {
  // l'hi dono: the object pronoun and the dative "hi" that stands for "li"
  // after it, "se lo" in Spanish (the "hi" itself gives no word).  With a
  // verb that takes no dative beside its object hi says where, and l' is
  // that verb's object (si vol, l'hi acompanyo: lo acompaño).
  // In a compound tense or a periphrastic past the participle's or the
  // infinitive's verb decides (l'hi he vist: lo he visto; l'hi vaig veure:
  // lo vi).
  if (host::EqualIgnoringCase(bare, "hi")) {
    const std::string verb = host::LCase(zungl.paldic(1));
    std::string infinitive = CatalanVerb(verb).infinitive;
    if ((infinitive == "haver" || infinitive == "anar") && !host::LineEndAfter(1))
      infinitive = CatalanVerb(host::LCase(zungl.paldic(2))).infinitive;
    if (!host::LineEndAfter(0) && host::InList(infinitive, kHiOfAPlace)) return ArticleOrPronoun(verb);
    return "se lo";
  }
  const VerbReading reading = CatalanVerb(bare);
  // After another weak pronoun l' is the object of the verb, whatever noun
  // its form spells too (se l'estima: se lo quiere, not se el aprecio).
  const bool finite = reading.verb && !host::IsNonFinitePerson(reading.persona);
  const bool object = finite && WeakPronounBeforeAnObject(-1);
  const int flexio = zuntrad::TrPart(bare, 0).flexio;
  // After a subject pronoun, the negation or an adverb that stands before a
  // verb, a word that is a noun and a verb's finite form is the verb, whose
  // object l' is (ell l'estima: él le estima, not el aprecio; no l'estima).
  const bool before_a_verb = finite && (host::InListLowered(zungen::PalabraOri(-1), kBeforeAPronoun) ||
                                        JoinedToVerbBefore() || SubjectOpensSentenceBefore());
  // An ordinal that names the thing done or seen last takes the neuter
  // (l'últim que vaig veure: lo último que vi).
  if (!object && !before_a_verb && NeuterOrdinalBefore(bare, 1)) return "lo";
  // A noun of both genders that the running text means in the feminine.
  if (!object && !before_a_verb) {
    if (flexio == host::FLX_MSIN && zungen::VerReglaPalId(host::LCase(bare), kFeminineAfterL)) return "la";
    // An adjective of both genders after a woman's fer-se.
    if (flexio == host::FLX_MSIN && HasAdjectiveReadingIn(host::LCase(bare), host::FLX_FSIN) &&
        FeminineOneWhoPretends())
      return "la";
    if (flexio == host::FLX_MSIN) return "el";
    if (flexio == host::FLX_FSIN) return "la";
  }
  // A weak pronoun stands after an infinitive and never before a bare
  // participle: there l' is the article (l'escalat: el escalado,
  // l'especificada: la especificada).
  if (reading.verb && (reading.persona == "INF" || reading.persona == "PART1")) return "el";
  if (reading.verb && reading.persona == "PART2") return "la";
  if (reading.verb) {
    const std::string& infinitive = reading.infinitive;
    // l'ha vist: the participle's verb decides; l'he de veure, l'he
    // d'utilitzar: the infinitive's.
    std::string verb = infinitive == "haver" ? zungl.paldic(1) : bare;
    if (infinitive == "haver" && verb == "de") verb = zungl.paldic(2);
    if (infinitive == "haver" && host::LCase(zungl.paltext(1)).starts_with("d'"))
      verb = host::LCase(zungl.paltext(1).substr(2));
    // A compound tense leaves the gender to its participle, which agrees
    // with the object (l'he vista: la he visto), unlike haver de (l'hem
    // d'anar a cercar: la tenemos que ir a buscar); a form that spells a
    // noun too (estimes) is read as one after an article la.
    const bool compound = infinitive == "haver" && !host::EqualIgnoringCase(zungl.paldic(1), "de") &&
                          !host::LCase(zungl.paltext(1)).starts_with("d'");
    const bool feminine = !compound && !NounInflection(host::LCase(bare)) &&
                          (FeminineAntecedent(SeesToAPerson(verb)) || FeminineDoubledAfter());
    if (VerbGroup1(verb, host::VB_OP1)) return feminine ? "la" : "le";
    // A verb whose object is a thing as often as a person: "lo", right for both.
    if (VerbGroup1(verb, host::VB_OP0) || VerbGroup1(verb, host::VB_OP2)) return feminine ? "la" : "lo";
  }
  // An unknown word, or a plural: the masculine article, never a bare "l".
  return "el";
}

// The Spanish word for an elided s' before `bare`: the article of the
// Balearic islands, es or sa elided, before a singular noun (a s'escola: a
// la escuela; s'ordinador: el ordenador), where the noun spells no verb's
// form, only a participle's (s'estat: el estado), or one after a
// preposition (devora s'església); otherwise the weak pronoun before its
// verb (s'eixuga: se enjuga; s'ha: se ha).
std::string ArticleOrReflexive(const std::string& bare) {
  const std::string lower = host::LCase(bare);
  const std::optional<int> noun = NounInflection(lower);
  if (!noun || (*noun != host::FLX_MSIN && *noun != host::FLX_FSIN)) return "se";
  const VerbReading reading = CatalanVerb(lower);
  if (reading.verb && !reading.persona.starts_with(host::VB_PRT)) {
    if (reading.persona.starts_with(host::VB_INF)) return "se";
    const int before = zuntrad::TrPartVal(host::LCase(zungen::PalabraEnLista(-1)), 0).part & 255;
    if (before != host::PART_PREP) return "se";
  }
  return *noun == host::FLX_FSIN ? "la" : "el";
}

// The adverbs and weak pronouns that may stand between the que of those who
// and their verb (n'hi ha que no hi creuen, n'hi havia que ja ho sabien,
// n'hi haurà que s'hi oposaran).
constexpr std::string_view kBeforeTheirVerb[] = {"els", "en",   "encara", "ens",  "es", "hi", "ho",
                                                 "ja",  "l'",   "les",    "li",   "m'", "mai", "n'",
                                                 "no",  "s'",   "s'hi",   "se",   "t'", "també", "us"};
static_assert(std::ranges::is_sorted(kBeforeTheirVerb));

// The Catalan words from 3 places after the cursor, past the form of haver
// and que, reach a verb in the third person plural, finite, before any
// other verb form: the que is the relative of some who do it (n'hi ha que
// diuen: los hay que dicen), not the que of what is to be done (n'hi ha que
// comprar: hay que comprar).  A weak pronoun elided against the verb goes
// (n'hi ha que l'han vist: los hay que lo han visto).
bool SomeWhoDo() {
  for (long k = 3; k <= 6; ++k) {
    std::string word = host::LCase(zungen::PalabraEnLista(k));
    if (std::ranges::binary_search(kBeforeTheirVerb, std::string_view(word))) continue;
    if (word.size() > 2 && word[1] == '\'' &&
        std::ranges::binary_search(kBeforeTheirVerb, std::string_view(word).substr(0, 2)))
      word.erase(0, 2);
    const VerbReading verb = CatalanVerb(word);
    return verb.verb && verb.persona.ends_with('6') && !verb.persona.starts_with(host::VB_PRT) &&
           verb.persona != host::VB_INF && verb.persona != host::VB_GER;
  }
  return false;
}

// The Spanish word for the partitive n' before "hi": "le" where the verb
// after them, or the one its auxiliary or modal leads to, takes a dative,
// which "hi" stands for (n'hi vaig donar dos: le di dos); nothing before
// the existential haver (n'hi ha dos: hay dos) or any other verb, but
// "los" before the existential haver and the que of some who do a thing
// (n'hi havia que havien vingut: los había que habían venido).
std::string_view PartitiveBeforeHi() {
  // After els, the dative that "hi" would stand for is written already (els
  // n'hi ha donat tres: les ha dado tres).
  if (host::EqualIgnoringCase(zungen::PalabraEnLista(-1), "les")) return "";
  const VerbReading next = CatalanVerb(zungl.paldic(1));
  if (!next.verb) return "";
  if (next.infinitive == "haver" && next.persona.ends_with('3') && host::EqualIgnoringCase(zungl.paldic(2), "que") &&
      SomeWhoDo())
    return "los";
  if (next.infinitive == "haver" && !CatalanVerb(zungl.paldic(2)).persona.starts_with(host::VB_PRT)) return "";
  return DativeVerb(zungl.paldic(1)) || DativeVerb(zungl.paldic(2)) ? "le" : "";
}

// `bare` after an elided l' is a place name the dictionary holds with its
// article (l'Iran, l'Argentina), translated without one (Irán, Argentina).  A
// place named by a common noun keeps its article, as Spanish names it with
// the noun's own (l'Horta: la Huerta; de l'Horta: de la Huerta).
bool PlaceNameWithItsArticle(const std::string& bare) {
  if (zuncorr::VerMayuscula(bare) != host::TL_PRIMERAMAYUS) return false;
  if ((zuntrad::TrPart("l'" + bare, 0).part & 255) != host::PART_TOP) return false;
  const int part = zuntrad::TrPart(bare, 0).part & 255;
  return part != host::PART_SUBS && part != host::PART_SUBSADJ;
}

// The place names of that kind that Spanish names with its feminine article
// as well (l'Índia: la India; l'Havana: la Habana), in byte order of the code
// page.
constexpr std::string_view kPlacesWithTheSpanishArticle[] = {"Havana", "Índia"};
static_assert(std::ranges::is_sorted(kPlacesWithTheSpanishArticle));

// `bare` after an elided l' is a town whose article is part of its name:
// the Catalan side of the dictionary holds neither the name nor the name
// with its article, and Spanish has the name as Catalan writes it, which it
// writes with that article, capital and all (a l'Hospitalet: en
// L'Hospitalet).
bool TownWithItsArticle(const std::string& bare) {
  if (zuncorr::VerMayuscula(bare) != host::TL_PRIMERAMAYUS) return false;
  if (zuntrad::TrPart(bare, 0).part != 0 || zuntrad::TrPart("l'" + bare, 0).part != 0) return false;
  return (zuntrad::TrPartVal(bare, 0).part & 255) == host::PART_TOP;
}

// The place names written with an elided l' whose Spanish article the
// ending does not tell: masculine names not ending in a that Spanish writes
// without one (l'Aragó: Aragón), and names ending in a that it writes with
// one (l'Antàrtida: la Antártida; l'Himàlaia: el Himalaya).  In byte order
// of the code page.
struct PlaceArticle {
  std::string_view name;
  std::string_view article;
};
constexpr PlaceArticle kPlaceArticles[] = {
    {"Antàrtida", "la"}, {"Aragó", ""}, {"Egipte", ""}, {"Himàlaia", "el"},
};
static_assert(std::ranges::is_sorted(kPlaceArticles, {}, &PlaceArticle::name));

// The Spanish article for an elided l' before `bare`, a place name Spanish
// has its own name for that the dictionary holds without the article
// (l'Àfrica: África; l'Europa de l'est: Europa del este), or nullopt when
// `bare` is none.  The feminine names, countries and continents (Itàlia,
// Amèrica), go without it in Spanish; the masculine ones, rivers, seas,
// mountains and lands, keep it (l'Ebre: el Ebro; l'Empordà: el Ampurdán).
std::optional<std::string> ArticleOfPlace(const std::string& bare) {
  if (zuncorr::VerMayuscula(bare) != host::TL_PRIMERAMAYUS) return std::nullopt;
  if ((zuntrad::TrPart(bare, 0).part & 255) != host::PART_TOP) return std::nullopt;
  const auto* row = std::ranges::lower_bound(kPlaceArticles, std::string_view(bare), {}, &PlaceArticle::name);
  if (row != std::end(kPlaceArticles) && row->name == bare) return std::string(row->article);
  if (bare.ends_with('a')) return std::string();
  return std::nullopt;
}

// What follows an apostrophe is cut off as a right part when it is weak
// pronouns (porta'm), or nothing (an apostrophe closing the word).
bool CutsRightPart(std::string_view tail) { return tail.empty() || host::IsPronounTail(tail); }

}  // namespace

Elided TriApostrofe(std::string_view IzqPalDer, std::string_view ApoIzq, std::string_view ApoDer,
                    std::string_view /*PalSinApo*/) {
  std::string left = host::LCase(ApoIzq);
  std::string right = host::LCase(ApoDer);
  std::string word(IzqPalDer);
  const std::size_t p = IzqPalDer.find('\'');
  if (p == 1) {
    const std::string letter = host::LCase(IzqPalDer.substr(0, 1));
    if (Find(kLeft, letter) != nullptr) {
      left = letter;
      word = std::string(IzqPalDer.substr(2));
      if (const std::size_t q = word.find('\''); q != std::string::npos && CutsRightPart(word.substr(q + 1))) {
        right = host::LCase(word.substr(q + 1));
        word.erase(q);
      }
    }
  } else if (p != std::string_view::npos && CutsRightPart(IzqPalDer.substr(p + 1))) {
    right = host::LCase(IzqPalDer.substr(p + 1));
    word = std::string(IzqPalDer.substr(0, p));
  }
  if (left == "l") {
    if (PlaceNameWithItsArticle(word)) {
      left = std::ranges::binary_search(kPlacesWithTheSpanishArticle, std::string_view(word)) ? "la" : "";
    } else if (TownWithItsArticle(word)) {
      left.clear();
      word = "L'" + word;
    } else if (std::optional<std::string> article = ArticleOfPlace(word)) {
      left = *std::move(article);
    } else {
      left = ArticleOrPronoun(word);
    }
  } else if (left == "s") {
    left = ArticleOrReflexive(word);
  } else if (left == "n" && host::EqualIgnoringCase(word, "hi")) {
    left = PartitiveBeforeHi();
  } else if (!left.empty()) {
    left = Mapped(kLeft, std::move(left));
  }
  // The partitive dropped is told to the quantity after its verb, which
  // stands for the noun en did (n'hi havia molts: había muchas, setas).
  if (p == 1 && host::EqualIgnoringCase(IzqPalDer.substr(0, 1), "n") && left.empty())
    NotePartitiveDropped();
  if (!right.empty()) right = Mapped(kRight, std::move(right));
  return {std::move(left), std::move(right), std::move(word)};
}

namespace {

bool HasLetters(std::string_view word) {
  return std::ranges::any_of(word, [](char c) {
    const auto u = static_cast<unsigned char>(c);
    return std::isalpha(u) || u >= 0xC0;  // a letter of code page 1252 above the ASCII range
  });
}

}  // namespace

int ElidedCase(std::string_view written, std::string_view next, std::string_view before) {
  const int whole = zuncorr::VerMayuscula(written);
  // A capital after the apostrophe is the noun's own (L'Ajuntament): the
  // elided word takes the case of its own first letter.
  if (whole == host::TL_MAYUSMINUS)
    return written.front() == host::UCaseChar(written.front()) ? host::TL_PRIMERAMAYUS : host::TL_TODOMINUS;
  if (whole != host::TL_TODOMAYUS) return whole;
  // The nearest word of letters tells whether the text is in capitals.
  const std::string_view beside = HasLetters(next) ? next : before;
  if (!HasLetters(beside) || zuncorr::VerMayuscula(beside) == host::TL_TODOMAYUS) return whole;
  return host::TL_PRIMERAMAYUS;
}

}  // namespace zuntradi
