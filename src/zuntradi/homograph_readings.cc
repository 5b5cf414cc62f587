#include "zuntrad/lists.h"
#include "zuntradi/homograph_readings.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <string>
#include <string_view>

#include "host/constants.h"
#include "host/document.h"
#include "host/text.h"
#include "host/vbfunctions.h"
#include "host/wordlist.h"
#include "host/zungl.h"
#include "zuncorr/letter_case.h"
#include "zuncorr/rule_words.h"
#include "zuncorr/verb_analysis.h"
#include "zuncorr/word_keys.h"
#include "zungen/cursor.h"
#include "zungen/kept_rset.h"
#include "zungen/rule_tables.h"
#include "zuntrad/accents.h"
#include "zuntrad/doubtful_steps.h"
#include "zuntrad/lookups_class.h"
#include "zuntrad/rule_edits.h"
#include "zuntradi/rule_context.h"
#include "zuntradi/verb_readings.h"

namespace zuntradi {
namespace {

using host::zungl;
using zungen::RSet;

constexpr std::string_view kParticiple = "PART";
// The Spanish copulas after which a participle tells a passive or a state.
constexpr std::string_view kCopulas[] = {"estar", "ser"};
static_assert(std::ranges::is_sorted(kCopulas));

int Low(int part) { return part & 255; }

// The Spanish verbs that take an infinitive right after them.
constexpr std::string_view kModals[] = {"deber", "poder", "querer", "soler"};
static_assert(std::ranges::is_sorted(kModals));

// The class of the first Spanish lemma of the source entry `id_ori`.
int SeekTargetClass(const host::Value& id_ori) {
  const zungen::KeptRSet kept("TargetClass", zungl.bd_metabas_IdOri);
  RSet& lemmas = *kept;
  lemmas.Seek({id_ori});
  return lemmas.noesta ? 0 : Low(static_cast<int>(lemmas("Part").IntOr()));
}

// SeekTargetClass's answer, kept in zungl.caches while the lemma table is
// only read.
int TargetClass(const host::Value& id_ori) {
  host::Caches& caches = zungl.caches;
  if (!id_ori.IsInt() || !caches.seekable.contains(zungl.bd_metabas_IdOri)) return SeekTargetClass(id_ori);
  auto& store = caches.entry_classes;
  if (const auto it = store.find(id_ori.Int()); it != store.end()) return it->second;
  if (store.size() >= host::Caches::kMaxWords) store.clear();
  return store[id_ori.Int()] = SeekTargetClass(id_ori);
}

bool IsAdjective(int word_class) { return word_class == host::PART_ADJ || word_class == host::PART_SUBSADJ; }

// A Spanish determiner, article or contraction of an article (el, un, del):
// the word after it is the noun it determines.
bool DeterminerOrContraction(int part) { return IsDeterminer(part) || Low(part) == host::PART_CONTR; }

// A Spanish determiner, article, contraction, possessive or preposition
// before the cursor opens a noun phrase (el nostre web: nuestra web, not
// the adjective of pàgina web).
bool NounPhraseOpensBefore() {
  const int part = zuntrad::TrPartVal(zungl.paldic(-1), 0).part;
  return DeterminerOrContraction(part) || Low(part) == host::PART_PREP ||
         host::InListLowered(zungl.paldic(-1), zuntrad::kSpanishPossessives);
}

bool IsNoun(int word_class) { return word_class == host::PART_SUBS; }
bool IsAdverb(int word_class) { return word_class == host::PART_ADV; }

// The Catalan "de" after the cursor: de, del, dels, or elided (d'un).
bool DeAfter() {
  const std::string next = host::LCase(zungl.paltext(1));
  return next == "de" || next == "del" || next == "dels" || next.starts_with("d'");
}

// Places `forms` on the next row of the form sought whose first target is
// of a class `of_class` accepts; else back on the first row.
void PlaceOnReading(RSet& forms, std::string_view pal, bool (*of_class)(int)) {
  // The row after the form's rows, another form's, is not read.
  while (!zuncorr::OtraFormaTras(forms, pal)) {
    forms.MoveNext();
    if (forms.eof || host::Trim(forms("VeuOri").TextOr()) != pal) break;
    if (of_class(TargetClass(forms("IdOri")))) {
      forms.noesta = false;  // on a row of the form sought
      return;
    }
  }
  forms.Seek({pal});  // no such row: back on the first
}

// The inflection of the first row of the source form `form` whose first
// target is of a class `of_class` accepts, of inflection `flexio` when one
// is given, or nullopt when no row is; read through a record set of its
// own.
std::optional<int> InflectionOf(std::string_view form, bool (*of_class)(int),
                                std::optional<int> flexio = std::nullopt) {
  RSet forms(zungl.bd_oriflex_VeuOri);
  forms.Seek({form});
  if (forms.noesta) return std::nullopt;
  for (; !forms.eof && host::Trim(forms("VeuOri").TextOr()) == form; forms.MoveNext()) {
    const int found = static_cast<int>(forms("Flexio").IntOr());
    if ((!flexio || found == *flexio) && of_class(TargetClass(forms("IdOri")))) return found;
  }
  return std::nullopt;
}

// Whether a row of the source form `form` has a first target of a class
// `of_class` accepts.
bool HasReading(std::string_view form, bool (*of_class)(int)) { return InflectionOf(form, of_class).has_value(); }

// The Catalan articles and the inflections of the words each goes before
// (a word without inflection goes with any); `plural` their number.
struct ArticleInflection {
  std::string_view article;
  int flexio, plural_alternative;
  bool plural;
};
constexpr ArticleInflection kArticleInflections[] = {
    {"el", host::FLX_MSIN, host::FLX_MSIN, false},
    {"els", host::FLX_MPLU, host::FLX_MPLUALT, true},
    {"la", host::FLX_FSIN, host::FLX_FSIN, false},
    {"les", host::FLX_FPLU, host::FLX_FPLUALT, true},
};
static_assert(std::ranges::is_sorted(kArticleInflections, {}, &ArticleInflection::article));

bool IsPlural(int flexio) {
  return flexio == host::FLX_MPLU || flexio == host::FLX_FPLU || flexio == host::FLX_MPLUALT ||
         flexio == host::FLX_FPLUALT;
}

// The source form `form` has readings and none of them goes after the
// article of `row`: no row of the form has its inflection, or, for a form
// the dictionary leaves to the doubtful words (creu, veus, tens), the
// Spanish noun of its entry has another number (the genders of the two
// languages may differ: el dubte, la duda), or its Spanish adjective
// another gender or number (les tens: las tienes, not the tenso).
bool DisagreesWithArticle(const std::string& form, const ArticleInflection& row) {
  RSet forms(zungl.bd_oriflex_VeuOri);
  forms.Seek({form});
  if (!forms.noesta) {
    for (; !forms.eof && host::Trim(forms("VeuOri").TextOr()) == form; forms.MoveNext()) {
      const int found = static_cast<int>(forms("Flexio").IntOr());
      if (found == host::FLX_NO || found == row.flexio || found == row.plural_alternative) return false;
    }
    return true;
  }
  RSet entry(zungl.bd_padubt_PaClau);
  if (!zuntrad::doubtful::SeekEntry(entry, form)) return false;
  const std::string_view noun = zuntrad::doubtful::Alt(entry.f, "Alt1");
  const zuntrad::PartFlexio spanish = zuntrad::TrPartVal(noun, 0);
  if (spanish.flexio == host::FLX_NO) return false;
  if ((spanish.part & 255) == host::PART_ADJ) return spanish.flexio != row.flexio && spanish.flexio != row.plural_alternative;
  if ((spanish.part & 255) != host::PART_SUBS) return false;
  return IsPlural(spanish.flexio) != row.plural;
}

// The Catalan words of a half, in the byte order of the code page.
constexpr std::string_view kHalves[] = {"mig", "migs", "mitges", "mitja"};
static_assert(std::ranges::is_sorted(kHalves));

// The Catalan weak pronouns that stand before an object pronoun spelt as an
// article (se la, me la, ens la, us els): after one of them the article is
// the pronoun, whatever noun the verb form spells (se la porta: se la
// lleva; ens la veu: nos la ve).  Not es, which opens a sentence where
// és lost its accent (Es la porta: Es la puerta).
constexpr std::string_view kPronounsBeforeAnObject[] = {"em", "ens", "et", "me", "se", "te", "us"};
static_assert(std::ranges::is_sorted(kPronounsBeforeAnObject));

// The Catalan groups of two weak pronouns written as one word, the second
// elided onto the first, which stand only before a verb (se'ls veu: se los
// ve; te'ls porto: te los llevo).
constexpr std::string_view kElidedGroups[] = {"li'l", "li'ls", "me'l", "me'ls", "se'l", "se'ls",
                                              "se'm", "se'ns", "se't",  "te'l", "te'ls"};
static_assert(std::ranges::is_sorted(kElidedGroups));
// The weak pronoun hi.
constexpr std::string_view kHi = "hi";

// `word` in small letters, its typographic apostrophe written straight.
std::string Straight(std::string_view word) {
  std::string lower = host::LCase(word);
  std::ranges::replace(lower, '\x92', '\'');
  return lower;
}

// `verb` reads as a conjugated form: no infinitive, gerund or participle.
bool Finite(const VerbReading& verb) { return verb.verb && !host::IsNonFinitePerson(verb.persona); }

bool FiniteVerb(const std::string& word) { return Finite(CatalanVerb(word)); }

// The words of time and order after a first person that opens its
// sentence with the article-spelt pronoun before it, where a noun the
// article opened would have no verb of its own (el faig primer: lo hago
// primero; el faig ara: lo hago ahora).
constexpr std::string_view kAfterAFirstPersonsObject[] = {"ara", "avui", "dem\xE0", "despr\xE9s", "jo", "primer"};
static_assert(std::ranges::is_sorted(kAfterAFirstPersonsObject));

// The Catalan form `word` `k` places from the cursor is a first person of
// the present after the article-spelt pronoun that opens its clause, and
// before one of those words, which no finite verb follows (el faig primer
// és vell: the noun, its verb after).
// The conjunctions that open such a clause (si el faig ara: si lo hago ahora).
constexpr std::string_view kOpenersOfAFirstPersonsClause[] = {"i", "perqu\xE8", "quan", "que", "si"};
static_assert(std::ranges::is_sorted(kOpenersOfAFirstPersonsClause));

bool FirstPersonOpeningItsClause(const std::string& word, long k) {
  const std::string before = zungen::Palabra(k - 2);
  const bool opens = before.empty() || !std::isalnum(static_cast<unsigned char>(before.back())) ||
                     host::LineEndAfter(k - 2) ||
                     host::InListLowered(zungen::PalabraOri(k - 2), kOpenersOfAFirstPersonsClause);
  return opens && host::InListLowered(zungen::PalabraEnLista(k + 1), kAfterAFirstPersonsObject) &&
         CatalanVerb(word).persona.starts_with("PRI1") && !FiniteVerb(host::LCase(zungen::PalabraEnLista(k + 2)));
}

// The Catalan nouns of a time that cada opens before the clause (cada matí
// el porto a l'escola: cada mañana lo llevo a la escuela).
constexpr std::string_view kTimesOfCada[] = {"any",   "dia", "dijous", "dilluns", "dimarts", "dimecres",
                                             "dissabte", "diumenge", "divendres", "mat\xED", "mes", "nit",
                                             "setmana", "tarda", "vegada", "vespre"};
static_assert(std::ranges::is_sorted(kTimesOfCada));

// The Catalan form `word` `k` places from the cursor is a first person of
// the present after the article-spelt pronoun, after cada and a noun of
// time, and no finite verb follows it: the noun the article would open
// would have none.
bool FirstPersonAfterEveryTime(const std::string& word, long k) {
  return host::EqualIgnoringCase(zungen::PalabraOri(k - 3), "cada") &&
         host::InListLowered(zungen::PalabraOri(k - 2), kTimesOfCada) &&
         CatalanVerb(word).persona.starts_with("PRI1") &&
         !FiniteVerb(host::LCase(zungen::PalabraEnLista(k + 1)));
}

// The Catalan word `k` places from the cursor, `word`, is the Balearic first
// person of the present after jo and the article-spelt pronoun before it,
// "no" between them or not (jo la record: yo la recuerdo; jo no la cant).
bool BalearicFirstPersonAfterJo(const std::string& word, long k) {
  long jo = k - 2;
  if (host::EqualIgnoringCase(zungen::PalabraOri(jo), "no")) --jo;
  return host::EqualIgnoringCase(zungen::PalabraOri(jo), "jo") && BalearicFirstPerson(word);
}

}  // namespace

bool BalearicFirstPerson(const std::string& form) { return CatalanVerb(form + "o").persona.starts_with("PRI1"); }

namespace {

// The Spanish weak pronouns that no article spells.
constexpr std::string_view kPronounsNoArticleSpells[] = {"le", "les", "me", "nos", "os", "te"};
static_assert(std::ranges::is_sorted(kPronounsNoArticleSpells));

}  // namespace

bool BalearicFirstPersonAfterPronoun(std::string_view pal) {
  return host::InListLowered(zungen::PalabraEnLista(-1), kPronounsNoArticleSpells) &&
         BalearicFirstPerson(host::LCase(std::string(pal)));
}

bool FirstPersonAfterMe(std::string_view pal) {
  if (!host::EqualIgnoringCase(zungen::PalabraEnLista(-1), "me")) return false;
  zuncorr::VbLecturas vb;
  if (zuncorr::CoAnalizaVb(zungl.tbvbmodval, host::LCase(std::string(pal)), vb) != host::SI) return false;
  return std::ranges::any_of(vb.pers, [](const std::string& p) { return p.starts_with("PRI1"); });
}

namespace {

// The Catalan verbs of doubt whose Valencian first person of the present is
// spelt as a noun (dubte: the noun, and dubto), which takes the subjunctive
// in the clause of que after it.
constexpr std::string_view kDoubtingVerbs[] = {"dubtar"};
// The Catalan weak pronouns that may stand between que and its verb (que ho
// sàpiguen; que se'n vagen).
constexpr std::string_view kPronounsAfterQue[] = {"el", "els", "em", "en", "ens", "es", "et", "hi", "ho",
                                                  "la", "les", "li", "me", "ne", "se", "te", "us", "vos"};
// The weak pronouns elided onto another one (se'n, m'ho, n'hi).
constexpr std::string_view kElidedPronouns[] = {"l", "m", "n", "s", "t"};
// How many weak pronouns may stand there together (que vos ho diguen).
constexpr long kPronounsAfterQueReach = 2;
// The person codes of the subjunctive, present and past, and of the
// imperative, which the subjunctive spells where it is no indicative too
// (sàpiguen, vinga).
constexpr std::string_view kSubjunctivePersons[] = {"IMP", "PIS", "PRS"};
static_assert(std::ranges::is_sorted(kDoubtingVerbs) && std::ranges::is_sorted(kPronounsAfterQue) &&
              std::ranges::is_sorted(kElidedPronouns) && std::ranges::is_sorted(kSubjunctivePersons));

// The Catalan word `k` places from the cursor is weak pronouns alone, one
// or two written as one word (ho, se'n, m'ho).
bool PronounsAt(long k) {
  const std::string word = Straight(zungen::PalabraEnLista(k));
  const std::size_t apostrophe = word.find('\'');
  if (apostrophe == std::string::npos) return host::InList(word, kPronounsAfterQue);
  const std::string_view first = std::string_view(word).substr(0, apostrophe);
  const std::string_view second = std::string_view(word).substr(apostrophe + 1);
  return (host::InList(first, kPronounsAfterQue) || host::InList(first, kElidedPronouns)) &&
         (host::InList(second, kPronounsAfterQue) || host::InList(second, kElidedPronouns));
}

// The Catalan word `k` places from the cursor without an elided pronoun
// before it (l'entenguen: entenguen) or pronouns after it, in small letters.
std::string BareWordAt(long k) {
  std::string word = Straight(zungen::PalabraEnLista(k));
  if (const std::size_t elided = word.find('\''); elided != std::string::npos && elided <= 2) word.erase(0, elided + 1);
  return word.substr(0, word.find('-'));
}

// Every reading of the Catalan verb form `form` is a subjunctive or an
// imperative spelt so, or the Valencian first person of the present that
// the subjunctive spells (sàpiguen, vinga, plegue; not parlen, the
// indicative of the third person too).
bool SubjunctiveAlone(const std::string& form) {
  zuncorr::VbLecturas vb;
  if (zuncorr::CoAnalizaVb(zungl.tbvbmodval, form, vb) != host::SI || vb.pers[0].empty()) return false;
  return std::ranges::all_of(vb.pers, [](const std::string& p) {
    return p.empty() || p.starts_with("PRI1") || host::InList(std::string_view(p).substr(0, 3), kSubjunctivePersons);
  });
}

}  // namespace

bool DoubtOpeningBeforeSubjunctive(std::string_view pal) {
  if (!OpensClause() || !host::EqualIgnoringCase(zungen::PalabraEnLista(1), "que")) return false;
  zuncorr::VbLecturas vb;
  if (zuncorr::CoAnalizaVb(zungl.tbvbmodval, host::LCase(std::string(pal)), vb) != host::SI) return false;
  bool doubt = false;
  for (std::size_t i = 0; i < vb.pers.size() && !vb.pers[i].empty(); ++i)
    doubt = doubt || (vb.pers[i].starts_with("PRI1") && host::InList(vb.raiz[i] + vb.terminf[i], kDoubtingVerbs));
  if (!doubt) return false;
  long k = 2;
  while (k < 2 + kPronounsAfterQueReach && PronounsAt(k)) ++k;
  return SubjunctiveAlone(BareWordAt(k));
}

bool WeakPronounBeforeAnObject(long k) {
  return host::InListLowered(zungen::PalabraOri(k), kPronounsBeforeAnObject);
}

bool PronounBeforeVerb(std::string_view article, long k) {
  const std::string lower = Straight(article);
  const std::string word = host::LCase(zungen::PalabraEnLista(k));
  // A group of two pronouns is translated into two words, the first of
  // which keeps the Catalan group: the word before the cursor has none.
  if (lower.empty() && host::InList(Straight(zungen::PalabraOri(k - 2)), kElidedGroups)) return FiniteVerb(word);
  // hi, which stands before no noun, closes such a group that the pronoun
  // before it opens, whose Spanish pronouns stand before the cursor (les hi
  // porto: se las llevo, not se las oporto); hi ha is hay, no pronoun.
  if (lower == kHi && host::InListLowered(zungen::PalabraEnLista(k - 1), zuntrad::kSpanishWeakPronouns))
    return FiniteVerb(word);
  const auto row = std::ranges::lower_bound(kArticleInflections, std::string_view(lower), {},
                                            &ArticleInflection::article);
  if (row == std::end(kArticleInflections) || row->article != lower) return false;
  if (!FiniteVerb(word) && !BalearicFirstPersonAfterJo(word, k)) return false;
  return WeakPronounBeforeAnObject(k - 2) || DisagreesWithArticle(word, *row) ||
         FirstPersonOpeningItsClause(word, k) || FirstPersonAfterEveryTime(word, k);
}

bool VerbAfterArticleAndPossessive() {
  if (!host::InListLowered(zungen::PalabraOri(-1), zuncorr::kPosesivos)) return false;
  const std::string article = Straight(zungen::PalabraOri(-2));
  const auto row = std::ranges::lower_bound(kArticleInflections, std::string_view(article), {},
                                            &ArticleInflection::article);
  if (row == std::end(kArticleInflections) || row->article != article) return false;
  const std::string word = host::LCase(zungen::PalabraOri(0));
  return FiniteVerb(word) && DisagreesWithArticle(word, *row);
}

bool NounAfterArticleAfterVerb() {
  const std::string article = Straight(zungen::PalabraOri(-1));
  const auto row = std::ranges::lower_bound(kArticleInflections, std::string_view(article), {},
                                            &ArticleInflection::article);
  if (row == std::end(kArticleInflections) || row->article != article) return false;
  // The word before the article, past the personal a the translation put
  // before it (vio a la mujer); a verb the translation joined into one word
  // (va veure: vio) is read in Spanish.
  long k = -2;
  if (zungen::PalabraOri(k).empty() && zungen::PalabraEnLista(k) == "a") --k;
  if (host::LineEndAfter(k)) return false;
  const std::string catalan = host::LCase(zungen::PalabraOri(k));
  const bool verb = catalan.empty() ? SpanishVerb(host::LCase(zungen::PalabraEnLista(k))).verb
                                    : CatalanVerb(catalan).verb;
  if (!verb) return false;
  const std::string word = host::LCase(zungen::PalabraOri(0));
  return HasNounReadingIn(word, row->flexio) || HasNounReadingIn(word, row->plural_alternative);
}

void NounBetweenArticleAndDe(RSet& forms, std::string_view pal) {
  if (forms.noesta || !IsAdjective(TargetClass(forms("IdOri"))) || !DeAfter()) return;
  // An adjective follows its noun: before "de" a word that opens its
  // clause or follows a verb is the noun as well (Fi de línia: Fin de
  // línea; volen dir fi del fitxer: quieren decir fin del fichero).
  // A noun or adjective that is also a verb form (hilo, of hilar) is not.
  const std::string before = zungl.paldic(-1);
  const int part = zuntrad::TrPartVal(before, 0).part;
  const bool verb = Low(part) == host::PART_VERB ||
                    (SpanishVerb(host::LCase(before)).verb && !IsNoun(Low(part)) && !IsAdjective(Low(part)));
  if (!IsDeterminer(part) && !OpensClause() && !verb) return;
  PlaceOnReading(forms, pal, IsNoun);
}

void NounAfterArticle(RSet& forms, std::string_view pal) {
  if (forms.noesta || !IsDeterminer(TargetClass(forms("IdOri")))) return;
  if (!DeterminerOrContraction(zuntrad::TrPartVal(zungl.paldic(-1), 0).part)) return;
  PlaceOnReading(forms, pal, IsNoun);
}

namespace {

// The Catalan forms of a masculine and a feminine noun alike whose
// masculine is the one meant where no determiner tells (saló d'actes: salón
// de actos; les actes de la reunió: las actas), while the dictionary finds
// the feminine first.
constexpr std::string_view kMasculineWhereNothingTells[] = {"actes"};
static_assert(std::ranges::is_sorted(kMasculineWhereNothingTells));

bool Masculine(int flexio) { return flexio > 0 && flexio % 2 != 0; }

}  // namespace

void MasculineNounWhereNothingTells(RSet& forms, std::string_view pal) {
  if (forms.noesta || !std::ranges::binary_search(kMasculineWhereNothingTells, pal)) return;
  if (Masculine(static_cast<int>(forms("Flexio").IntOr()))) return;
  if (DeterminerOrContraction(zuntrad::TrPartVal(zungl.paldic(-1), 0).part)) return;
  for (forms.MoveNext(); !forms.eof && host::Trim(forms("VeuOri").TextOr()) == pal; forms.MoveNext())
    if (IsNoun(TargetClass(forms("IdOri"))) && Masculine(static_cast<int>(forms("Flexio").IntOr()))) {
      forms.noesta = false;  // on a row of the form sought
      return;
    }
  forms.Seek({pal});  // no masculine noun's row: back on the first
}

namespace {

// The feminine forms of a noun that is an adjective too that are nouns of
// their own as well, meant after the definite article (pla, plana: plano,
// flat; la plana: la llanura, the plain); after another determiner they
// may be a page (escriu una plana cada dia), and before a figure they are
// (la plana 5).
constexpr std::string_view kFeminineNounsOfTheirOwn[] = {"plana", "planes"};
static_assert(std::ranges::is_sorted(kFeminineNounsOfTheirOwn));
// The Spanish feminine definite articles.
constexpr std::string_view kFeminineDefiniteArticles[] = {"la", "las"};
static_assert(std::ranges::is_sorted(kFeminineDefiniteArticles));

}  // namespace

void FeminineNounOfItsOwnAfterArticle(RSet& forms, std::string_view pal) {
  if (forms.noesta || !std::ranges::binary_search(kFeminineNounsOfTheirOwn, pal)) return;
  if (IsNoun(TargetClass(forms("IdOri")))) return;
  if (!std::ranges::binary_search(kFeminineDefiniteArticles, host::LCase(zungl.paldic(-1)))) return;
  if (host::IsNumeric(zungl.paltext(1))) return;
  PlaceOnReading(forms, pal, IsNoun);
}

bool AfterAHalf() { return host::InListLowered(zungen::PalabraOri(-1), kHalves); }

void NounAfterHalf(RSet& forms, std::string_view pal) {
  if (forms.noesta || IsNoun(TargetClass(forms("IdOri"))) || !AfterAHalf()) return;
  PlaceOnReading(forms, pal, IsNoun);
}

namespace {

// The Spanish verbs of liking, which take an infinitive for what one likes
// doing, and costar, for what one finds hard doing (li costa molt menjar:
// le cuesta mucho comer), and the quantifiers that grade them there.
constexpr std::string_view kVerbsOfLiking[] = {"apetecer", "costar", "encantar", "gustar"};
constexpr auto& kDegreeOfLiking = zuntrad::kSpanishMuch;
static_assert(std::ranges::is_sorted(kVerbsOfLiking));

// The Spanish word before the cursor is such a quantifier after a verb of
// liking: it grades the verb (li agrada molt parlar: le gusta mucho hablar,
// not mucho habla; m'agrada molt menjar: me gusta mucho comer, not mucha
// comida).
bool GradesAVerbOfLiking() {
  if (!host::InListLowered(zungl.paldic(-1), kDegreeOfLiking)) return false;
  const VerbReading liking = SpanishVerb(host::LCase(zungl.paldic(-2)));
  return liking.verb && std::ranges::binary_search(kVerbsOfLiking, std::string_view(liking.infinitive));
}

// The verbs of going to a meal or a gathering, after which al and the noun
// it spells say where to (vindré al sopar: vendré a la cena; vaig anar al
// sopar: fui a la cena), Catalan and Spanish: the verb before al is read in
// the Catalan it was translated from, or in its Spanish where that is gone
// (vindré: vendré).
constexpr std::string_view kGoingTo[] = {"anar", "arribar", "convidar", "tornar", "venir"};
constexpr std::string_view kSpanishGoingTo[] = {"invitar", "ir", "llegar", "venir", "volver"};
static_assert(std::ranges::is_sorted(kGoingTo) && std::ranges::is_sorted(kSpanishGoingTo));

bool AfterGoingTo() {
  return host::InList(CatalanVerb(host::LCase(zungen::PalabraOri(-2))).infinitive, kGoingTo) ||
         host::InList(SpanishVerb(host::LCase(zungl.paldic(-2))).infinitive, kSpanishGoingTo);
}

}  // namespace

bool GradingAdjectiveAfterADeterminer() {
  if (!DeterminerOrContraction(zuntrad::TrPartVal(zungl.paldic(-2), 0).part)) return false;
  return Low(zuntrad::TrPartVal(zungl.paldic(-1), 0).part) == host::PART_ADV &&
         HasAdjectiveReading(host::LCase(zungen::PalabraOri(-1)));
}

namespace {

constexpr std::string_view kHaber = "haber";

// The Spanish word before the cursor is a finite form of haber, the
// existential one (hi haurà esmorzar: habrá) or the auxiliary, which no
// infinitive follows.
bool AfterFiniteHaber() {
  const VerbReading verb = SpanishVerb(host::LCase(zungl.paldic(-1)));
  return Finite(verb) && verb.infinitive == kHaber;
}

// The Catalan words of an amount before a noun (massa menjar, prou
// esmorzar), and the Spanish verbs whose object that amount is: what one
// makes, has or there is.
constexpr std::string_view kCatalanAmounts[] = {"bastant", "gaire", "massa", "molt", "poc", "prou", "tant"};
static_assert(std::ranges::is_sorted(kCatalanAmounts));
constexpr std::string_view kMakingOrHaving[] = {"haber", "hacer", "tener"};
static_assert(std::ranges::is_sorted(kMakingOrHaving));

// The word before the cursor was such an amount after a finite form of
// such a verb: the cursor's infinitive is the noun of what there is (no
// l'infinitiu of what one likes or finds hard doing: costa molt menjar).
bool AmountMadeOrHad() {
  if (!host::InListLowered(zungen::PalabraOri(-1), kCatalanAmounts) || host::LineEndAfter(-2)) return false;
  const VerbReading verb = SpanishVerb(host::LCase(zungl.paldic(-2)));
  return Finite(verb) && host::InList(verb.infinitive, kMakingOrHaving);
}

}  // namespace

void NounOfAnInfinitiveAfterArticle(RSet& forms, std::string_view pal) {
  if (forms.noesta || Low(TargetClass(forms("IdOri"))) != host::PART_VERB) return;
  // What there is is the noun (hi haurà esmorzar per a tothom: habrá
  // desayuno para todos), and so is how much of it one makes, has or there
  // is (fa massa menjar: hace demasiada comida; no hi ha prou menjar).
  if (AfterFiniteHaber() || AmountMadeOrHad()) {
    PlaceOnReading(forms, pal, IsNoun);
    return;
  }
  // al before an infinitive says when (en parlar: al hablar), but after a
  // verb of going it opens where to.
  if (host::EqualIgnoringCase(zungl.paldic(-1), "al") && !AfterGoingTo()) return;
  if (GradesAVerbOfLiking()) return;
  const int before = zuntrad::TrPartVal(zungl.paldic(-1), 0).part;
  // An adjective may stand between (un bon esmorzar: un buen desayuno; el
  // millor dinar: la mejor comida).
  if (!DeterminerOrContraction(before) &&
      !(IsAdjective(Low(before)) && DeterminerOrContraction(zuntrad::TrPartVal(zungl.paldic(-2), 0).part)) &&
      !GradingAdjectiveAfterADeterminer())
    return;
  PlaceOnReading(forms, pal, IsNoun);
}

// The Spanish verbs after whose finite forms no finite verb stands: the
// copulas and haber, the existential (hay) and the auxiliary, whose
// participle is no finite form.
constexpr std::string_view kBeforeNoFiniteVerb[] = {"estar", "haber", "ser"};
static_assert(std::ranges::is_sorted(kBeforeNoFiniteVerb));

bool FiniteAfterCopula(std::string_view pal) {
  const VerbReading copula = SpanishVerb(host::LCase(zungl.paldic(-1)));
  return Finite(copula) && std::ranges::binary_search(kBeforeNoFiniteVerb, std::string_view(copula.infinitive)) &&
         FiniteVerb(host::LCase(pal));
}

void NounAfterCopula(RSet& forms, std::string_view pal) {
  if (forms.noesta || Low(TargetClass(forms("IdOri"))) != host::PART_VERB || !FiniteAfterCopula(pal)) return;
  PlaceOnReading(forms, pal, IsNoun);
}

// The Catalan singular articles before a subject, which are the object
// pronouns too.
constexpr std::string_view kArticlesBeforeSubject[] = {"el", "la"};
static_assert(std::ranges::is_sorted(kArticlesBeforeSubject));

bool SubjectBeforeFiniteVerb() {
  if (host::LineEndAfter(0) || host::LineEndAfter(-1) ||
      !std::ranges::binary_search(kArticlesBeforeSubject, Straight(zungen::PalabraOri(-1))))
    return false;
  const std::string next = host::LCase(zungl.paltext(1));
  const VerbReading verb = CatalanVerb(next);
  if (!Finite(verb) || !verb.persona.ends_with('3') || HasReading(next, IsNoun) || HasReading(next, IsAdjective))
    return false;
  zuncorr::VbLecturas word;
  if (!zuncorr::CoAnalizaVb(zungl.tbvbmodval, host::LCase(zungl.paldic(0)), word)) return false;
  return std::ranges::any_of(word.pers, [](const std::string& p) { return p.starts_with("PRI3"); });
}

void AdjectiveWhereNoNounPhrase(RSet& forms, std::string_view pal) {
  if (forms.noesta || TargetClass(forms("IdOri")) != host::PART_SUBS || NounPhraseOpensBefore()) return;
  PlaceOnReading(forms, pal, IsAdjective);
}

namespace {

// Two letters or more, all of them capitals.
bool InCapitals(std::string_view w) {
  return host::CasePattern(w) == host::TL_TODOMAYUS &&
         std::ranges::count_if(w, [](char c) { return host::LCaseChar(c) != host::UCaseChar(c); }) > 1;
}

bool IsAbbreviation(int word_class) { return word_class == host::PART_ABR; }
bool IsPreposition(int word_class) { return word_class == host::PART_PREP; }
// A preposition, or a conjunction that may be one too (segons: según).
bool IsPrepositionOrConjunction(int word_class) { return IsPreposition(word_class) || word_class == host::PART_CONJ; }

// A figure, a lone capital (N), a placeholder in capitals (SECS segons),
// the close of a placeholder (<n>) or a conversion of a format (%.2f, %d)
// before the cursor: a count.
bool CountBefore() {
  const std::string before = zungl.paltext(-1);
  if (before.empty()) return false;
  if (InCapitals(before)) return true;
  if (std::ranges::any_of(before, [](char c) { return c >= '0' && c <= '9'; }) || before == ">") return true;
  if (before.size() == 1 && host::IsLetter(before[0]))
    return host::UCaseChar(before[0]) == before[0] || zungl.paltext(-2) == "%";
  return false;
}

// After the cursor a preposition (segons a esperar, segons d'inactivitat),
// a closing mark or the end of the line: nothing a preposition governs.
bool NothingGovernedAfter() {
  const std::string next = host::LCase(zungl.paltext(1));
  if (next.empty()) return true;
  if (next == "a" || next == "de" || next.starts_with("d'")) return true;
  return next == ")" || next == "." || next == ";";
}

// A Catalan determiner or article after the cursor opens the noun phrase a
// preposition governs (de l'1 fins el 10).
bool DeterminerAfter() { return IsDeterminer(zuntrad::TrPartVal(host::LCase(zungl.paltext(1)), 0).part); }

}  // namespace

void NounWherePrepositionGovernsNothing(RSet& forms, std::string_view pal) {
  if (forms.noesta || !IsPrepositionOrConjunction(TargetClass(forms("IdOri"))) || !HasReading(pal, IsPreposition))
    return;
  // A preposition that is also the plural of a noun (segons: según, the
  // seconds) is the noun after a count, a determiner or a preposition (5
  // segons, uns segons, en segons) and where nothing follows it to govern.
  const int part = zuntrad::TrPartVal(zungl.paldic(-1), 0).part;
  const bool count = CountBefore() && !DeterminerAfter();
  if (!count && !IsDeterminer(part) && Low(part) != host::PART_PREP && !NothingGovernedAfter()) return;
  PlaceOnReading(forms, pal, IsNoun);
}

namespace {

// The word `k` places from the cursor, one before it or one after it, is
// written in capitals and stands beside the current word: only a blank
// between them, no line end nor a wider gap.
bool CapitalsBeside(long k) {
  if (!InCapitals(zungl.paltext(k))) return false;
  const long left = host::lspals.ipa + (k < 0 ? k : 0);
  if (left < 0 || left + 1 >= static_cast<long>(host::lspals.colTx.size())) return false;
  return host::GapAfter(host::lspals.colTx[static_cast<std::size_t>(left)].nordori) == host::Gap::kBlank;
}

}  // namespace

bool FiledInCapitals(std::string_view written) {
  if (!InCapitals(written)) return false;
  RSet forms(zungl.bd_oriflex_VeuOri);
  forms.Seek({std::string(written)});
  return !forms.noesta && !forms.eof && host::Trim(forms("VeuOri").TextOr()) == written;
}

void AbbreviationInCapitals(RSet& forms, std::string_view pal) {
  const std::string written = zungl.paltext(0);
  if (forms.noesta || written == pal || !InCapitals(written)) return;
  // A heading or a warning written all in capitals tells nothing; a word
  // across a line end or a wide gap is no part of it (the columns of a
  // table: eof CAR         CAR enviarà).
  if (CapitalsBeside(-1) || CapitalsBeside(1)) return;
  // The dictionary files an abbreviation under its capitals (ROM), apart
  // from the lower-case form the word was sought by (rom); so it files a
  // placeholder of our own words whose Spanish is a word (FI: fin).
  forms.Seek({written});
  for (; !forms.noesta && !forms.eof && host::Trim(forms("VeuOri").TextOr()) == written; forms.MoveNext())
    if (IsAbbreviation(TargetClass(forms("IdOri")))) return;
  if (FiledInCapitals(written)) {
    forms.Seek({written});
    return;
  }
  forms.Seek({pal});  // no abbreviation: back on the form sought
}

namespace {

bool IsName(int word_class) { return word_class == host::PART_TOP || word_class == host::PART_NOMPR; }

// `word` in small letters without the accents of its vowels (València:
// valencia).
std::string Folded(std::string_view word) { return zuntrad::TrQuitaAcentos(host::LCase(word)); }

// The Spanish form of the row `forms` is on, "" when it has none.
std::string SpanishFormOf(const RSet& forms) {
  RSet lemmas(zungl.bd_metabas_IdOri);
  lemmas.Seek({forms("IdOri")});
  if (lemmas.noesta) return "";
  RSet target(zungl.bd_metaflex_IdMetaFlex);
  target.Seek({lemmas("IdMeta"), forms("Flexio")});
  return target.noesta ? "" : std::string(target("Veu").TextOr());
}

// The Catalan verbs after which a word with a capital names a person: the
// name one is called by (es diu Pau, s'anomena Font) or the subject that
// follows a verb of saying or of coming (va dir Pau, ha vingut Pau).
constexpr std::string_view kVerbsBeforeAName[] = {"anomenar", "arribar",   "contestar", "dir",
                                                  "preguntar", "respondre", "venir"};
static_assert(std::ranges::is_sorted(kVerbsBeforeAName));

// The Spanish definite articles, written already before the cursor.
constexpr std::string_view kDefiniteArticles[] = {"el", "la", "las", "los"};
static_assert(std::ranges::is_sorted(kDefiniteArticles));

// The Catalan word before the cursor as written, without an elided
// pronoun written against it (s'anomena: anomena).
std::string CatalanBefore() {
  std::string word = zungen::PalabraOri(-1);
  if (const std::size_t apostrophe = word.rfind('\''); apostrophe != std::string::npos) word.erase(0, apostrophe + 1);
  return word;
}

// The Catalan word before the cursor is a form of one of those verbs.
bool AfterVerbOfAName() {
  const VerbReading verb = CatalanVerb(host::LCase(CatalanBefore()));
  return verb.verb && std::ranges::binary_search(kVerbsBeforeAName, std::string_view(verb.infinitive));
}

// The Catalan word before the cursor is a name with its capital, which the
// translation kept so (Jordi Serra, Joan Puig): the word at the cursor is a
// surname.
bool AfterAName() {
  const std::string written = CatalanBefore();
  if (zuncorr::VerMayuscula(written) != host::TL_PRIMERAMAYUS ||
      zuncorr::VerMayuscula(zungl.paltext(-1)) != host::TL_PRIMERAMAYUS)
    return false;
  return IsName(Low(zuntrad::TrPart(written, 0).part));
}

// The Catalan word before the cursor joins it to a name written with its
// capital before that, a member of a list of names (entre Girona i
// Figueres: entre Girona y Figueres, not the fig trees higueras).
bool JoinedToAName() {
  const std::string joined = host::LCase(zungen::PalabraOri(-1));
  if ((joined != "i" && joined != "o" && joined != ",") || host::LineEndAfter(-2)) return false;
  const std::string name = zungen::PalabraOri(-2);
  return zuncorr::VerMayuscula(name) == host::TL_PRIMERAMAYUS && IsName(Low(zuntrad::TrPart(name, 0).part));
}

// The word at the cursor, written with its capital, is a first name (rule
// class "ant") and a word with its capital follows it, the surname (Pau
// Serra va arribar: Pau Serra llegó, not Paz Serra), or i or o and another
// first name (Pau i Marta: Pau y Marta), or a call by name.
bool FirstNameBeforeSurname(std::string_view written) {
  if (!zungen::VerReglaPalId(host::LCase(written), "ant")) return false;
  if (zuncorr::VerMayuscula(zungl.paltext(1)) == host::TL_PRIMERAMAYUS) return true;
  // A comma and words said to tu after it: the one they are said to, called
  // by name (Pau, vine aquí: Pau, ven aquí).
  if (zungl.paltext(1) == "," && VerbOfTuAt(2)) return true;
  const std::string joined = host::LCase(zungl.paltext(1));
  return (joined == "i" || joined == "o") && zuncorr::VerMayuscula(zungl.paltext(2)) == host::TL_PRIMERAMAYUS &&
         zungen::VerReglaPalId(host::LCase(zungl.paltext(2)), "ant");
}

// The written word is a first name (rule class "ant") before a finite verb
// that is no adjective: the person the sentence opens with, its subject
// (Pau és aquí: Pau está aquí, not the peace paz; Pau treballa aquí).
bool FirstNameBeforeItsVerb(std::string_view written) {
  if (host::LineEndAfter(0) || !CapitalisedFirstName(written)) return false;
  const std::string next = host::LCase(zungl.paldic(1));
  return FiniteVerb(next) && !HasReading(next, IsAdjective);
}

// The form of the row `forms` is on is a plural, and a finite verb that is
// no adjective follows it, or a comma, i or o and a word with its capital:
// a bare plural noun seldom opens a sentence as its subject (Els reus van
// declarar), a town does (Reus és una ciutat: Reus es una ciudad, not the
// defendants reos; Figueres té un castell), and heads a list of names
// (Reus, Tarragona i Valls); before an adjective it is the noun of a
// heading (Roses vermelles). A bare singular noun or adjective opens a
// sentence still less (Alemanya és gran: Alemania es grande, not the
// German woman alemana); a first name does, but as the person
// (FirstNameBeforeItsVerb).
bool PluralHeadsAsATown(const RSet& forms, std::string_view written) {
  const int flexio = static_cast<int>(forms("Flexio").IntOr());
  const bool singular = (flexio == host::FLX_MSIN || flexio == host::FLX_FSIN) && !CapitalisedFirstName(written);
  if (!singular && flexio != host::FLX_MPLU && flexio != host::FLX_FPLU && flexio != host::FLX_MPLUALT &&
      flexio != host::FLX_FPLUALT)
    return false;
  if (host::LineEndAfter(0)) return false;
  const std::string next = host::LCase(zungl.paltext(1));
  if (next == "," || next == "i" || next == "o")
    return !host::LineEndAfter(1) && zuncorr::VerMayuscula(zungl.paltext(2)) == host::TL_PRIMERAMAYUS;
  return FiniteVerb(host::LCase(zungl.paldic(1))) && !HasReading(host::LCase(zungl.paldic(1)), IsAdjective);
}

}  // namespace

void NameWithItsCapital(RSet& forms, std::string_view pal) {
  // The word's capital first, read in place: most words are written in
  // small letters.
  if (forms.noesta || zuncorr::VerMayuscula(zungl.paltext(0)) != host::TL_PRIMERAMAYUS) return;
  const std::string written = zungl.paltext(0);
  // The form sought is the written word in small letters: not a part of it
  // (cel of Excel, after its prefix ex).
  if (host::LCase(written) != pal) return;
  if (IsName(TargetClass(forms("IdOri"))) || written.find('\'') != std::string::npos) return;
  // At the start of a sentence the capital tells nothing but before the
  // surname of a first name, or of a town's name before its verb, where the
  // word is a plural otherwise.
  const bool opens = OpensSentence();
  const bool town_opens = opens && PluralHeadsAsATown(forms, written);
  if (opens && !town_opens && !FirstNameBeforeSurname(written) && !FirstNameBeforeItsVerb(written)) return;
  // Only after a preposition or a definite article, where a place, a team
  // or a person is named (a Reus, de Maó, contra l'Espanyol: contra el
  // Espanyol), after a verb that names a person, after a name or joined to
  // one: a label of
  // a program's message has its capital too (Bloc d'E/S, Massa petit).
  // A first name (rule class "ant") is a name anywhere inside its sentence:
  // one writes to it or calls it (Estimat Pau: Querido Pau; Hola, Pau!).
  // Anywhere else inside its sentence the capital names a place the
  // dictionary files under it, but no person (Conec Alemanya: Conozco
  // Alemania, not the German woman alemana; Conec Figueres).
  const int before = Low(zuntrad::TrPartVal(zungl.paldic(-1), 0).part);
  const bool article = host::InListLowered(zungl.paldic(-1), kDefiniteArticles);
  const bool place_only = !opens && before != host::PART_PREP && before != host::PART_CONTR && !article &&
                          !AfterVerbOfAName() && !AfterAName() && !JoinedToAName() &&
                          !zungen::VerReglaPalId(host::LCase(written), "ant");
  // A word whose Spanish spells the name too gives it its Spanish spelling
  // (València: Valencia, by valència; Maria: María).
  if (Folded(SpanishFormOf(forms)) == Folded(written)) return;
  // The dictionary files a name under its capital (Reus, Maó), apart from
  // the word in small letters the form was sought by (reus, maó).
  forms.Seek({written});
  for (; !forms.noesta && !forms.eof && host::LCase(host::Trim(forms("VeuOri").TextOr())) == host::LCase(written);
       forms.MoveNext())
    if (host::Trim(forms("VeuOri").TextOr()) == written &&
        (town_opens || place_only ? TargetClass(forms("IdOri")) == host::PART_TOP
                                  : IsName(TargetClass(forms("IdOri")))))
      return;
  forms.Seek({pal});  // no name: back on the form sought
}

bool NameInsideSentence() {
  const std::string written = zungl.paltext(0);
  if (zuncorr::VerMayuscula(written) != host::TL_PRIMERAMAYUS || OpensSentence()) return false;
  RSet forms(zungl.bd_oriflex_VeuOri);
  forms.Seek({written});
  for (; !forms.noesta && !forms.eof && host::LCase(host::Trim(forms("VeuOri").TextOr())) == host::LCase(written);
       forms.MoveNext())
    if (host::Trim(forms("VeuOri").TextOr()) == written && IsName(TargetClass(forms("IdOri")))) return true;
  return false;
}

namespace {

// The Catalan words that open a clause of an infinitive before the main
// clause: of purpose, of time and of manner (per sortir, en arribar, abans
// de sortir, sense dir res).
constexpr std::string_view kInfinitiveClauseOpenings[] = {"abans de", "al", "després de", "en", "per", "per a",
                                                          "sense"};
static_assert(std::ranges::is_sorted(kInfinitiveClauseOpenings));

// The infinitive `k` places from the cursor ends a clause of an infinitive
// that opens the sentence (Per sortir obres la porta), after which the main
// clause's verb follows.
bool EndsOpeningInfinitiveClause(long k) {
  const std::string one = host::LCase(zungen::PalabraOri(k - 1));
  if (std::ranges::binary_search(kInfinitiveClauseOpenings, std::string_view(one))) return OpensSentenceAt(k - 1);
  const std::string two = host::LCase(zungen::PalabraOri(k - 2)) + " " + one;
  return std::ranges::binary_search(kInfinitiveClauseOpenings, std::string_view(two)) && OpensSentenceAt(k - 2);
}

// A second person singular right after an infinitive, a gerund or the
// participle of a compound tense is no verb of the sentence (tu has its
// verb alone, or its pronoun before it: tu obres, l'obres): it is what the
// infinitive, gerund or participle does, a noun (per fer obres: para hacer
// obras; estan fent obres: están haciendo obras; ha donat obres al museu:
// ha dado obras al museo).  So is a third person, or the imperative of tu
// that spells it, after a gerund or such a participle, whose subject would
// stand before them (hem fet sopa de peix: hemos hecho sopa de pescado;
// estan fent sopa: están haciendo sopa); an infinitive may be a subject
// (Fer-ho costa molt) or end a clause before a command (Si vols sortir
// tanca la porta), but that of a verb its object follows (vull fer sopa;
// per fer sopa cal aigua).
// The participle, `before` in Catalan, follows the haber of a compound
// tense, Spanish already.
bool ParticipleOfACompoundTense(const VerbReading& before) {
  return before.persona.starts_with(host::VB_PRT) && SpanishVerb(host::LCase(zungl.paldic(-2))).infinitive == "haber";
}

// The Catalan verbs whose infinitive is followed by its object, never by
// the end of its clause, where no weak pronoun written against it stands
// for that object: a third person after it is that object too (vull fer
// sopa: quiero hacer sopa; per fer sopa cal aigua: para hacer sopa; but
// per fer-ho obre la porta).
constexpr std::string_view kInfinitivesBeforeTheirObject[] = {"fer"};
static_assert(std::ranges::is_sorted(kInfinitivesBeforeTheirObject));

bool ObjectAfterNonFinite(const VerbReading& before, const VerbReading& word) {
  if (!before.persona.starts_with(host::VB_INF) && !before.persona.starts_with(host::VB_GER) &&
      !ParticipleOfACompoundTense(before))
    return false;
  const bool third = word.persona.ends_with('3') || word.persona.ends_with('6') || word.persona == "IMP2";
  if (third && !before.persona.starts_with(host::VB_INF)) return !OpensSentenceAt(-1);
  if (third && std::ranges::binary_search(kInfinitivesBeforeTheirObject, std::string_view(before.infinitive)))
    return zungen::PalabraOri(-1).find_first_of("-'") == std::string::npos;
  if (!word.persona.ends_with('2') || word.persona.starts_with("IMP")) return false;
  return !(before.persona.starts_with(host::VB_INF) && EndsOpeningInfinitiveClause(-1));
}

}  // namespace

bool ObjectOfVerbBefore(std::span<const std::string_view> pronouns) {
  if (std::ranges::binary_search(pronouns, std::string_view(zungl.paldic(-1))) || host::LineEndAfter(-1)) return false;
  // The verb before read without the weak pronouns written against it
  // (cal fer-hi obres: hay que hacer obras).
  const std::string verb_before = host::LCase(zungen::PalabraOri(-1));
  const VerbReading before = CatalanVerb(verb_before.substr(0, verb_before.find('-')));
  if (!before.verb) return false;
  // A Spanish participle may spell a noun too (dado).
  const int before_class = zuntrad::TrPartVal(zungl.paldic(-1), 0).part;
  if (before_class != 0 && Low(before_class) != host::PART_VERB && !ParticipleOfACompoundTense(before)) return false;
  const VerbReading word = CatalanVerb(zungl.paldic(0));
  if (!word.verb || host::IsNonFinitePerson(word.persona)) return false;
  if (host::IsNonFinitePerson(before.persona) && !ObjectAfterNonFinite(before, word)) return false;
  // An infinitive after it makes it a modal verb (és pot esmenar, for es
  // pot: se puede enmendar).
  const VerbReading after = CatalanVerb(zungl.paldic(1));
  return !(after.verb && after.persona.starts_with(host::VB_INF));
}

namespace {

// How far along its line a heading is read for the mark that would end a
// sentence.
constexpr long kHeadingReach = 12;

// The marks that end a sentence, which a heading goes without.
constexpr std::string_view kEndsOfASentence[] = {"!", ".", "?"};
static_assert(std::ranges::is_sorted(kEndsOfASentence));

}  // namespace

bool SecondPersonHeadsAHeading() {
  if (!OpensSentence() || host::LineEndAfter(0)) return false;
  const VerbReading word = CatalanVerb(zungl.paldic(0));
  if (!word.verb || !word.persona.ends_with('2') || word.persona.starts_with("IMP")) return false;
  const int next = Low(CatalanWord(1).part);
  if (next != host::PART_PREP && next != host::PART_CONTR) return false;
  for (long n = 1; n <= kHeadingReach; ++n)
    if (host::LineEndAfter(n) || zungen::Palabra(n + 1).empty())
      return !std::ranges::binary_search(kEndsOfASentence, std::string_view(zungen::Palabra(n)));
  return false;
}

bool HasAdjectiveReading(std::string_view form) { return HasReading(form, IsAdjective); }
bool HasNounReading(std::string_view form) { return HasReading(form, IsNoun); }
bool HasNounReadingIn(std::string_view form, int flexio) { return InflectionOf(form, IsNoun, flexio).has_value(); }
bool HasAdjectiveReadingIn(std::string_view form, int flexio) {
  return InflectionOf(form, IsAdjective, flexio).has_value();
}
// A noun, also one that is an adjective too (ordinador); the classes of
// place are read in their low bits, as these.
bool IsAnyNoun(int word_class) { return IsNoun(word_class) || word_class == host::PART_SUBSADJ; }
std::optional<int> NounInflection(std::string_view form) { return InflectionOf(form, IsAnyNoun); }

// The person codes of a masculine singular participle, the one a compound
// tense of haver takes.
constexpr std::string_view kInvariableParticiple[] = {"PART", "PART1"};
static_assert(std::ranges::is_sorted(kInvariableParticiple));

bool InvariableParticiple(std::string_view written) {
  const VerbReading verb = CatalanVerb(host::LCase(written));
  return verb.verb && std::ranges::binary_search(kInvariableParticiple, std::string_view(verb.persona));
}

bool CompoundTenseParticiple(std::string_view written) {
  const std::string pal = host::LCase(written);
  return InvariableParticiple(pal) && !HasReading(pal, IsNoun) && !HasAdjectiveReading(pal);
}

// The Catalan ordinals that are adverbs of order too, which before a
// determiner tell when a thing is done, no noun's adjective (feu primer una
// còpia: haced primero una copia, not feudo primero).
constexpr std::string_view kOrdinalsOfOrder[] = {"primer"};

bool NounBeforeItsAdjective() {
  if (!OpensClause()) return false;
  const std::optional<int> noun = InflectionOf(zungl.paldic(0), IsNoun);
  if (!noun || *noun < host::FLX_MSIN || *noun > host::FLX_FPLU) return false;
  if (!InflectionOf(zungl.paldic(1), IsAdjective, *noun)) return false;
  if (host::InListLowered(zungl.paldic(1), kOrdinalsOfOrder) && !host::LineEndAfter(1) &&
      IsDeterminer(CatalanWord(2).part))
    return false;
  return !IsNoun(Low(CatalanWord(2).part));
}

// The Catalan conjunctions that join the last noun of a list to the others.
constexpr auto& kListConjunctions = kCatalanJoiningConjunctions;

bool LastOfAListBeforeItsAdjective() {
  if (host::LineEndAfter(-2) || host::LineEndAfter(-1) || host::LineEndAfter(0)) return false;
  if (!host::InListLowered(zungen::PalabraOri(-1), kListConjunctions)) return false;
  // The adjective closes the clause; a participle there tells a state the
  // verb's subject comes in (i torna cansada).
  const std::string after = zungen::Palabra(2);
  if (!host::LineEndAfter(1) && std::ranges::any_of(after, [](char c) { return host::IsLetter(c); })) return false;
  const std::optional<int> noun = InflectionOf(zungl.paldic(0), IsNoun);
  if (!noun || *noun < host::FLX_MSIN || *noun > host::FLX_FPLU) return false;
  if (!InflectionOf(zungl.paldic(1), IsAdjective, *noun)) return false;
  if (CatalanVerb(zungl.paldic(1)).persona.starts_with(kParticiple)) return false;
  if (!HasReading(host::LCase(zungen::PalabraOri(-2)), IsNoun)) return false;
  // The noun before the conjunction has no determiner, which would make it
  // the subject or the object of a clause whose verb may follow.
  for (long k = -3; k >= -4 && !host::LineEndAfter(k); --k) {
    const int part = CatalanClass(host::LCase(zungen::PalabraOri(k)));
    if (IsDeterminer(part) || Low(part) == host::PART_CONTR) return false;
  }
  return true;
}

// The marks after a member of a list that go on with it.
constexpr auto& kListMarks = kCatalanListJoints;
// How far ahead in its sentence the conjunction before the list's last
// member is looked for.
constexpr long kListReach = 8;

bool MemberOfAListOfNouns() {
  if (zungen::PalabraOri(-1) != "," || host::LineEndAfter(-2) || host::LineEndAfter(-1) || host::LineEndAfter(0))
    return false;
  const std::string before = host::LCase(zungen::PalabraOri(-2));
  if (!HasReading(before, IsNoun) || CatalanVerb(before).verb) return false;
  const std::string next = host::LCase(zungl.paltext(1));
  const int after = Low(CatalanWord(1).part);
  if (!host::InList(next, kListMarks) && after != host::PART_PREP && after != host::PART_CONTR) return false;
  for (long k = 1; k <= kListReach; ++k) {
    const std::string w = host::LCase(zungen::Palabra(k));
    if (w.empty() || std::ranges::binary_search(zuntrad::kSentenceEnds, std::string_view(w))) return false;
    if (host::InList(w, kListConjunctions)) return true;
    if (host::LineEndAfter(k)) return false;
  }
  return false;
}

// The marks that open a quotation, in the byte order of the code page: ",
// ', the curly quotes and the angle quotes.
constexpr std::string_view kOpeningQuotes[] = {"\"", "'", "\x91", "\x93", "\xab"};
static_assert(std::ranges::is_sorted(kOpeningQuotes));

// The noun before the cursor is governed by a preposition (and an article)
// right after a finite verb of going somewhere (rule class "vpa"): a gerund
// after it tells how one went (va sortir de l'estadi cantant: salió del
// estadio cantando; not accelera per un factor constant: constante).
bool NounOfAPrepositionAfterAVerb() {
  // Past the window: the words as written, Spanish before the cursor.
  const auto word = [](long k) { return host::LCase(zungen::PalabraEnLista(k)); };
  long k = -2;
  int part = zuntrad::TrPartVal(word(k), 0).part;
  if (IsDeterminer(part)) part = zuntrad::TrPartVal(word(--k), 0).part;
  if (Low(part) != host::PART_PREP && Low(part) != host::PART_CONTR) return false;
  const VerbReading verb = SpanishVerb(word(k - 1));
  return Finite(verb) && zungen::VerReglaPalId(verb.infinitive, "vpa");
}

namespace {

// The Spanish pronouns of a thing, which an adjective follows as it
// follows a noun (res semblant: nada parecido; quelcom semblant: algo
// parecido).
constexpr std::string_view kPronounsOfAThing[] = {"algo", "nada"};
static_assert(std::ranges::is_sorted(kPronounsOfAThing));

// The Spanish verb reading `verb` of the word at the cursor is a gerund
// (-ndo), and the word before is a noun or a pronoun of a thing.
bool GerundAfterANoun(std::string_view verb) {
  if (!verb.ends_with("ndo")) return false;
  if (host::InListLowered(zungl.paldic(-1), kPronounsOfAThing)) return true;
  const int before = Low(zuntrad::TrPartVal(zungl.paldic(-1), 0).part);
  return before == host::PART_SUBS || before == host::PART_SUBSADJ;
}

// The noun before the cursor, after its article, is the object of a finite
// verb of going somewhere right before them: the way gone along (va baixar
// les escales corrent: bajó las escaleras corriendo).
bool WayOfAVerbOfGoing() {
  const auto word = [](long k) { return host::LCase(zungen::PalabraEnLista(k)); };
  if (Low(zuntrad::TrPartVal(word(-2), 0).part) != host::PART_ART) return false;
  const VerbReading verb = SpanishVerb(word(-3));
  return Finite(verb) && zungen::VerReglaPalId(verb.infinitive, "vpa");
}

// The Catalan verb of going whose Spanish past is spelt as ser's too (se'n
// va anar: se fue), and its Spanish.
constexpr std::string_view kAnar = "anar";
constexpr std::string_view kIr = "ir";

// The Spanish verb reading `verb` is a gerund right after a finite verb of
// going somewhere that translates a Catalan verb (va venir corrent: vino
// corriendo; se'n va anar corrent: se fue corriendo, fue read as ir's as
// anar says), whatever noun that Spanish form spells too (vino, the wine).
bool GerundAfterAVerbOfGoing(std::string_view verb) {
  if (!verb.ends_with("ndo")) return false;
  const VerbReading catalan = CatalanVerb(host::LCase(zungen::PalabraOri(-1)));
  if (!catalan.verb) return false;
  const VerbReading going = SpanishVerb(host::LCase(zungl.paldic(-1)));
  if (!Finite(going)) return false;
  return zungen::VerReglaPalId(catalan.infinitive == kAnar ? std::string(kIr) : going.infinitive, "vpa");
}

}  // namespace

bool MannerOfGoing(std::string_view verb) {
  return (GerundAfterANoun(verb) && (NounOfAPrepositionAfterAVerb() || WayOfAVerbOfGoing())) ||
         GerundAfterAVerbOfGoing(verb);
}

bool AdjectiveAfterItsNoun(std::string_view verb) {
  if (!GerundAfterANoun(verb) || NounOfAPrepositionAfterAVerb()) return false;
  // The participle of a progressive's compound tense (hem estat parlant:
  // hemos estado hablando), whose Spanish is a noun too.
  if (CatalanVerb(host::LCase(zungen::PalabraOri(-1))).persona.starts_with(kParticiple)) return false;
  const std::string& next = zungl.paltext(1);
  if (next.empty()) return true;
  // A quotation opens the gerund's object (executant «git config»).
  if (host::InList(next, kOpeningQuotes)) return false;
  return !IsDeterminer(CatalanWord(1).part);
}

bool InfinitiveAfterModal() {
  if (!CatalanVerb(zungl.paldic(0)).persona.starts_with(host::VB_INF)) return false;
  const VerbReading modal = SpanishVerb(host::LCase(zungl.paldic(-1)));
  return modal.verb && std::ranges::binary_search(kModals, std::string_view(modal.infinitive));
}

bool ModalBeforeInfinitive(std::string_view verb) {
  if (zungl.paltext(1).empty() || host::LineEndAfter(0)) return false;
  if (!CatalanVerb(host::LCase(zungl.paltext(1))).persona.starts_with(host::VB_INF)) return false;
  const VerbReading modal = SpanishVerb(host::LCase(verb));
  return modal.verb && std::ranges::binary_search(kModals, std::string_view(modal.infinitive));
}

namespace {

// The Catalan verbs that take no object, so make no passive, whose
// participle spells a noun of another Spanish word (és mentida: es mentira,
// not the participle mentida).
constexpr std::string_view kWithoutPassive[] = {"mentir"};
static_assert(std::ranges::is_sorted(kWithoutPassive));

}  // namespace

bool ParticipleAfterCopula() {
  // The word's class first: it is read from the forms at once, where the
  // word before is analysed as a Spanish verb.
  if (Low(CatalanClass(zungl.paldic(0))) != host::PART_SUBS) return false;
  const VerbReading copula = SpanishVerb(host::LCase(zungl.paldic(-1)));
  if (!copula.verb || !std::ranges::binary_search(kCopulas, std::string_view(copula.infinitive))) return false;
  const VerbReading participle = CatalanVerb(zungl.paldic(0));
  return participle.persona.starts_with(kParticiple) &&
         !std::ranges::binary_search(kWithoutPassive, std::string_view(participle.infinitive));
}

namespace {

// The participles that agree with a noun of each gender and number other
// than the masculine singular, whose forms spell nouns of their own far too
// often (el fet, al meu costat), with the inflection of that noun
// (trobades: les monedes; descobertes: les restes).
struct ParticipleInflection {
  std::string_view persona;
  int flexio;
};
constexpr ParticipleInflection kParticipleInflections[] = {
    {"PART2", host::FLX_FSIN}, {"PART3", host::FLX_MPLU}, {"PART4", host::FLX_FPLU}};
static_assert(std::ranges::is_sorted(kParticipleInflections, {}, &ParticipleInflection::persona));

// The Catalan prepositions, and their contractions with the article, that
// open the complement of where, how or by whom a thing was done (trobades a
// les excavacions, escrites pel rei, fetes amb farina); not de, which joins
// a noun to a noun as well (les trobades de joves).
constexpr std::string_view kComplementsOfTheDeed[] = {"a",   "al",  "als", "amb",   "des",  "durant",
                                                      "en",  "pel", "pels", "per", "sense", "sobre"};
static_assert(std::ranges::is_sorted(kComplementsOfTheDeed));

// The class and inflection of the Catalan source of the word `k` places
// from the cursor, Spanish by now, its elided article gone.
zuntrad::PartFlexio SourceWordAt(long k) {
  std::string word = host::LCase(zungen::PalabraOri(k));
  if (word.starts_with("l'")) word.erase(0, 2);
  if (word.empty()) return {};
  return zuntrad::TrPart(word, 0);
}

}  // namespace

bool ParticipleAfterItsNoun() {
  if (!host::InListLowered(zungl.paldic(1), kComplementsOfTheDeed) || host::LineEndAfter(-1)) return false;
  if (Low(CatalanClass(zungl.paldic(0))) != host::PART_SUBS) return false;
  const VerbReading participle = CatalanVerb(zungl.paldic(0));
  const auto row = std::ranges::lower_bound(kParticipleInflections, std::string_view(participle.persona), {},
                                            &ParticipleInflection::persona);
  if (!participle.verb || row == std::end(kParticipleInflections) || row->persona != participle.persona) return false;
  // The noun right before, or its adjective after it (monedes romanes
  // trobades); a determiner before the word makes it the noun (la meva
  // trobada, dues trobades).
  const zuntrad::PartFlexio before = SourceWordAt(-1);
  if (before.flexio != row->flexio) return false;
  if (Low(before.part) == host::PART_SUBS || Low(before.part) == host::PART_SUBSADJ) return true;
  return Low(before.part) == host::PART_ADJ && !host::LineEndAfter(-2) && Low(SourceWordAt(-2).part) == host::PART_SUBS;
}

namespace {

// The Spanish verbs of a progressive, which take a gerund after them (está
// mejorando, ha ido mejorando, sigue creciendo).
constexpr std::string_view kProgressives[] = {"andar", "continuar", "estar", "ir", "llevar", "seguir", "venir"};
static_assert(std::ranges::is_sorted(kProgressives));
// The Catalan verb of going, whose progressive is Spanish ir's.
constexpr std::string_view kGoing = "anar";
// The Catalan adverbs of degree spelt as a gerund (bastant, of bastar),
// which grade an adjective, a participle or an adverb after them (estava
// bastant calenta: estaba bastante caliente; estava bastant cansat; està
// bastant bé).
constexpr std::string_view kDegreesSpeltAsGerunds[] = {"bastant"};
static_assert(std::ranges::is_sorted(kDegreesSpeltAsGerunds));

bool DegreeBeforeWhatItGrades() {
  if (!host::InListLowered(zungl.paldic(0), kDegreesSpeltAsGerunds) || host::LineEndAfter(0)) return false;
  const std::string next = host::LCase(zungl.paldic(1));
  // An adverb filed under a noun too (bé, the good) is graded by its adverb's
  // reading (està bastant bé: está bastante bien; bastant lluny).
  return HasReading(next, IsAdjective) || HasReading(next, IsAdverb) ||
         Low(zuntrad::TrPartVal(next, 0).part) == host::PART_ADV || CatalanVerb(next).persona.starts_with(kParticiple);
}

}  // namespace

bool GerundOfProgressive() {
  // Most words have no gerund's ending: their analysis is left out.
  if (!zuncorr::CoTerminaEnPersona(zungl.tbvbmodori, zungl.paldic(0), host::VB_GER)) return false;
  if (DegreeBeforeWhatItGrades()) return false;
  if (!CatalanVerb(zungl.paldic(0)).persona.starts_with(host::VB_GER)) return false;
  const VerbReading progressive = SpanishVerb(host::LCase(zungl.paldic(-1)));
  if (progressive.verb && std::ranges::binary_search(kProgressives, std::string_view(progressive.infinitive)))
    return true;
  // The simple past of ir is spelt as that of ser (va anar millorant: fue
  // mejorando): the Catalan verb tells them apart.
  return CatalanVerb(host::LCase(zungen::PalabraOri(-1))).infinitive == kGoing;
}

namespace {

// The Spanish verb of spending a time, whose object a noun of time is (va
// passar la tarda estudiant: pasó la tarde estudiando).
constexpr std::string_view kSpendingTime = "pasar";
// The Spanish verbs of having and being, after which the noun of a person
// that a gerund spells qualifies the noun before it (té un germà estudiant:
// tiene un hermano estudiante).
constexpr std::string_view kHavingOrBeing[] = {"estar", "haber", "ser", "tener"};
static_assert(std::ranges::is_sorted(kHavingOrBeing));
// The gerunds that after a noun qualify it, whatever follows (va veure
// l'equip visitant al camp: al equipo visitante; la part restant a pagar).
constexpr std::string_view kQualifyingGerunds[] = {"entrant", "restant", "visitant", "visitants"};
static_assert(std::ranges::is_sorted(kQualifyingGerunds));

}  // namespace

bool GerundAfterTheObject() {
  // Most words have no gerund's ending: their analysis is left out.
  if (!zuncorr::CoTerminaEnPersona(zungl.tbvbmodori, zungl.paldic(0), host::VB_GER)) return false;
  if (host::InListLowered(zungl.paldic(0), kQualifyingGerunds)) return false;
  if (!CatalanVerb(zungl.paldic(0)).persona.starts_with(host::VB_GER)) return false;
  // The gerund's own complement follows, a preposition opening it but de,
  // which completes a noun (un cantant de jazz); at the end of its clause
  // the word qualifies its noun (l'equip visitant: el equipo visitante).
  const std::string next = host::LCase(zungl.paltext(1));
  const int after = Low(CatalanWord(1).part);
  if (host::LineEndAfter(0) || next == "de" || next.starts_with("d'") || next.starts_with("d\x92") ||
      (after != host::PART_PREP && after != host::PART_CONTR))
    return false;
  const auto spanish_at = [](long k) { return host::LCase(zungen::PalabraEnLista(k)); };
  const int noun = Low(zuntrad::TrPartVal(spanish_at(-1), 0).part);
  if ((noun != host::PART_SUBS && noun != host::PART_SUBSADJ) || host::LineEndAfter(-2) || host::LineEndAfter(-3))
    return false;
  if (!IsDeterminer(zuntrad::TrPartVal(spanish_at(-2), 0).part)) return false;
  const VerbReading verb = SpanishVerb(spanish_at(-3));
  if (!Finite(verb) || std::ranges::binary_search(kHavingOrBeing, std::string_view(verb.infinitive))) return false;
  // A noun of time after another verb says when, and the word after it may
  // be its adjective (vindré el mes entrant: el mes entrante).
  return !IsWhenNoun(zungen::PalabraOri(-1)) || verb.infinitive == kSpendingTime;
}

}  // namespace zuntradi
