// The gender and number a noun phrase is put into.  The head noun tells
// them, except where its form belongs to both genders or both numbers: a
// lemma that is a noun and an adjective (variable: la variable, un valor
// variable), two nouns of one spelling (el clau, the nail; la clau, the
// key), a noun of both genders (l'artista), a noun of both numbers (el
// tipus, els tipus).  There the first pass has already written the words
// around the noun in the gender and number of the Spanish phrase, which is
// the best evidence left.
#include <algorithm>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "host/constants.h"
#include "host/document.h"
#include "host/text.h"
#include "host/vbfunctions.h"
#include "host/wordlist.h"
#include "host/zungl.h"
#include "zuncorr/rule_words.h"
#include "zungen/cursor.h"
#include "zungen/rset.h"
#include "zungen/rows.h"
#include "zungen/run_cache.h"
#include "zuntrad/lists.h"
#include "zuntrad/lookups_class.h"
#include "zuntrad/lookups_tables.h"
#include "zuntrad/verb_predicates.h"
#include "zuntrad2/agreement_parts.h"
#include "zuntrad2/homographs.h"

namespace zuntrad2 {
namespace {

using host::zungl;

constexpr unsigned Bit(int flexio) { return 1U << flexio; }
constexpr unsigned kMasculine = Bit(host::FLX_MSIN) | Bit(host::FLX_MPLU) | Bit(host::FLX_MPLUALT);
constexpr unsigned kFeminine = Bit(host::FLX_FSIN) | Bit(host::FLX_FPLU) | Bit(host::FLX_FPLUALT);
constexpr unsigned kSingular = Bit(host::FLX_MSIN) | Bit(host::FLX_FSIN);
constexpr unsigned kPlural = Bit(host::FLX_MPLU) | Bit(host::FLX_FPLU) | Bit(host::FLX_MPLUALT) | Bit(host::FLX_FPLUALT);

constexpr int kNounClasses[] = {host::PART_SUBS, host::PART_SUBSADJ};
// The words that stand in a noun's phrase and show its gender and number,
// each class asked only when the one before it has no reading of the word:
// les is the article, whatever rarer word is spelt so.
constexpr int kArticles[] = {host::PART_ART};
constexpr int kDeterminers[] = {host::PART_DET};
constexpr int kAdjectives[] = {host::PART_ADJ, host::PART_SUBSADJ};

// One feature, gender or number: the set of its values `held` gives it,
// `first` and `second` its two values; 0 when both or neither.
unsigned Definite(unsigned held, unsigned first, unsigned second) {
  const bool a = (held & first) != 0;
  const bool b = (held & second) != 0;
  return a == b ? 0 : (a ? first : second);
}

struct Features {
  unsigned gender = 0;  // kMasculine, kFeminine or 0 (open)
  unsigned number = 0;  // kSingular, kPlural or 0 (open)

  // Fills what is open from what `held` tells.
  void Complete(unsigned held) {
    if (gender == 0) gender = Definite(held, kMasculine, kFeminine);
    if (number == 0) number = Definite(held, kSingular, kPlural);
  }
  bool Settled() const { return gender != 0 && number != 0; }
};

// The word at `offset` as the phrase writes it: lower case, without an
// elided prefix; `prefix` the prefix ("l" of l'antiga).
std::string WordAt(long offset, std::string& prefix) {
  std::string word = host::LCase(zungen::PalabraEnLista(offset));
  prefix.clear();
  if (const std::size_t apostrophe = word.find('\''); apostrophe != std::string::npos) {
    prefix = word.substr(0, apostrophe);
    word.erase(0, apostrophe + 1);
  }
  return word;
}

// What the word before the noun at `offset` tells, when it is an article, a
// determiner or an adjective: an elided article tells the singular
// (l'antiga).
unsigned Before(long offset, bool& agrees) {
  std::string prefix;
  const std::string word = WordAt(offset, prefix);
  unsigned held = 0;
  if (!word.empty())
    for (const std::span<const int> classes : {std::span<const int>(kArticles), std::span<const int>(kDeterminers),
                                               std::span<const int>(kAdjectives)})
      if ((held = InflectionsHeldAs(word, classes)) != 0) break;
  agrees = held != 0;
  if (prefix == "l") held &= kSingular;
  return held;
}

// What the word after the noun tells, when it is an adjective; a word with
// an elided prefix (d'un) opens another phrase, a capital letter is a
// label of the noun (l'usuari X), whatever the letter's gender, and a word
// that translates a Spanish preposition is that preposition, whatever
// adjective it also spells (des del dilluns fins avui: fins, of hasta, not
// the plural of fi).
unsigned After() {
  std::string prefix;
  const std::string word = WordAt(1, prefix);
  if (IsLabel(1) || TranslatesPreposition(1)) return 0;
  return word.empty() || !prefix.empty() ? 0 : InflectionsHeldAs(word, kAdjectives);
}

// The prepositions and contractions that make a noun the complement of the
// noun before them.
constexpr std::string_view kOf[] = {"de", "del", "dels"};

}  // namespace

std::optional<long> NounBeforeOf(long at, std::span<const std::string_view> of) {
  // Where the de stands: a word of its own (de, del, dels), or elided on the
  // noun (d'entrada) or on its determiner (d'aquesta casa).
  std::string prefix;
  WordAt(at, prefix);
  long where = at;
  if (prefix != "d") {
    const std::string before = WordAt(at - 1, prefix);
    const bool determiner =
        InflectionsHeldAs(before, kArticles) != 0 || InflectionsHeldAs(before, kDeterminers) != 0;
    if (host::InList(before, of) || (determiner && prefix == "d")) {
      where = at - 1;
    } else if (determiner && host::InList(WordAt(at - 2, prefix), of)) {
      where = at - 2;  // de la casa
    } else if (host::InList(before, zuncorr::kPosesivos) && host::InList(WordAt(at - 2, prefix), of)) {
      where = at - 2;  // del meu germà
    } else if (host::InList(before, zuncorr::kPosesivos) && InflectionsHeldAs(WordAt(at - 2, prefix), kArticles) != 0 &&
               host::InList(WordAt(at - 3, prefix), of)) {
      where = at - 3;  // de la meva mare
    } else {
      return std::nullopt;
    }
  }
  return where - 1;
}

unsigned ComplementedNoun(long at) {
  const std::optional<long> noun = NounBeforeOf(at, kOf);
  std::string prefix;
  return noun ? InflectionsHeldAs(WordAt(*noun, prefix), kNounClasses) : 0;
}

bool IsSlashEnding(long offset) {
  const std::string word = zungen::Palabra(offset);
  return zungen::Palabra(offset - 1) == "/" && !word.empty() && word.size() <= 3;
}

unsigned AdjectiveInflections(std::string_view word) { return InflectionsHeldAs(word, kAdjectives); }

bool BelongsToTheNounBefore(unsigned own, int flexio, unsigned before, long at) {
  // An alternative plural agrees as the plain one.
  const int plain = flexio == host::FLX_MPLUALT ? host::FLX_MPLU : flexio == host::FLX_FPLUALT ? host::FLX_FPLU : flexio;
  if (before == 0 || (own & Bit(plain)) != 0 || (own & before) == 0) return false;
  // The Spanish noun after de had the adjective's gender and number where
  // the Catalan one has another (l'enllaç de l'icono remoto: la icona
  // remota): the adjective is its own.
  const long index = host::lspals.ipa + at;
  if (index < 0 || index >= static_cast<long>(host::lspals.colTx.size())) return true;
  const std::string& source = host::lspals.colTx[static_cast<std::size_t>(index)].palori;
  const int source_flexio = source.empty() ? 0 : zuntrad::TrPart(host::LCase(source), 0).flexio;
  return source_flexio <= 0 || source_flexio > host::FLX_FPLU || (own & Bit(source_flexio)) == 0;
}

namespace {

// The Spanish word, in lower case, that the word `at` places from the cursor
// translates; "" for a word the translation inserted.
std::string SourceWord(long at) { return host::LCase(zungen::PalabraOri(at)); }

// The inflections the Spanish forms hold the word `source` as, read from
// every form row of the word.
unsigned ReadSourceInflections(const std::string& source) {
  zungen::RSet forms(zungl.bd_oriflex_VeuOri);
  forms.Select({source});
  unsigned held = 0;
  for (const host::Row& row : forms.t) {
    const host::Value* flexio = row.Find("Flexio");
    const long f = flexio == nullptr ? 0 : flexio->IntOr(0);
    if (f >= host::FLX_MSIN && f <= host::FLX_FPLUALT) held |= Bit(static_cast<int>(f));
  }
  return held;
}

// ReadSourceInflections' answer, kept by the word (zungl.caches) while the
// Spanish form table is only read: a walk asks it of the noun at each step.
unsigned SourceInflections(const std::string& source) {
  host::Caches& caches = zungl.caches;
  if (!caches.seekable.contains(zungl.bd_oriflex_VeuOri)) return ReadSourceInflections(source);
  auto& store = caches.source_inflections;
  if (const auto it = store.find(source); it != store.end()) return it->second;
  return host::Keep(store, source, ReadSourceInflections(source));
}

// The number of the Spanish word that the word `at` places from the cursor
// translates: kSingular, kPlural, or 0 when it tells none (a word the
// translation inserted, a word of both numbers).
// A Spanish participle the forms lack (the dictionary holds a verb's
// infinitive only) tells its number by its ending: seguido, seguidos.
unsigned SourceNumber(long at, bool participle = false) {
  const std::string source = SourceWord(at);
  if (source.empty()) return 0;
  const int flexio = zuntrad::TrPart(source, 0).flexio;
  // A noun of one form for both numbers (el análisis, los análisis) tells
  // none, whichever its first reading is.
  if (flexio >= host::FLX_MSIN && flexio <= host::FLX_FPLU) {
    const unsigned held = SourceInflections(source);
    if ((held & kSingular) != 0 && (held & kPlural) != 0) return 0;
    return (Bit(flexio) & kSingular) != 0 ? kSingular : kPlural;
  }
  // A word whose first reading has no inflection (the adverb tarde) tells
  // the number of its other readings where they hold one (la tarde).
  if (flexio == host::FLX_NO) {
    const unsigned held = SourceInflections(source);
    if ((held & kSingular) != 0 && (held & kPlural) == 0) return kSingular;
    if ((held & kPlural) != 0 && (held & kSingular) == 0) return kPlural;
  }
  if (!participle || flexio != host::FLX_NO) return 0;
  if (source.ends_with("os") || source.ends_with("as")) return kPlural;
  if (source.ends_with("o") || source.ends_with("a")) return kSingular;
  return 0;
}

}  // namespace

bool OfAnotherNumber(long word, long noun, bool participle) {
  const unsigned own = SourceNumber(word, participle);
  const unsigned nouns = own == 0 ? 0 : SourceNumber(noun);
  return nouns != 0 && own != nouns;
}

bool OfAnotherNumberBeforeAnInfinitive(long word, long noun, int target) {
  const unsigned own = SourceNumber(word);
  if (own == 0 || target <= host::FLX_NO || target > host::FLX_FPLUALT || (own & Bit(target)) != 0) return false;
  return zuntrad::TrEsVbInf(SourceWord(noun)) == host::SI;
}

namespace {

// The gender of the Spanish word that the word `at` places from the cursor
// translates: kMasculine, kFeminine, or 0 when it tells none (a word the
// translation inserted, a word of both genders: gran, joven).  A Spanish
// participle the forms lack tells it by its ending (terminado, terminadas).
unsigned SourceGender(long at, bool participle = false) {
  const std::string source = SourceWord(at);
  if (source.empty()) return 0;
  const unsigned held = SourceInflections(source);
  if ((held & kMasculine) != 0 && (held & kFeminine) == 0) return kMasculine;
  if ((held & kFeminine) != 0 && (held & kMasculine) == 0) return kFeminine;
  if (!participle || held != 0) return 0;
  if (source.ends_with("o") || source.ends_with("os")) return kMasculine;
  if (source.ends_with("a") || source.ends_with("as")) return kFeminine;
  return 0;
}

}  // namespace

bool OfOneSourceGender(long at) { return SourceGender(at) != 0; }

namespace {

// The Catalan conjunctions that a set phrase opened by a preposition and
// closed by que writes (para que: perquè; antes de que: abans que, whose
// que stands for de): the word a phrase put in for its preposition joins a
// clause, and the noun after it is no complement of it (perquè els diners
// arribin).
constexpr std::string_view kConjunctionsOfPhrases[] = {"perquè", "que"};
static_assert(std::ranges::is_sorted(kConjunctionsOfPhrases));

}  // namespace

bool TranslatesPreposition(long at) {
  const std::string source = host::LCase(zungen::PalabraOri(at));
  if (source.empty() || (zuntrad::TrPart(source, 0).part & 255) != host::PART_PREP) return false;
  return !host::InListLowered(zungen::Palabra(at), kConjunctionsOfPhrases);
}

bool AfterAPreposition(long at) {
  if (host::LineEndAfter(at - 1)) return false;
  if (TranslatesPreposition(at - 1)) return true;
  return zuntrad::TrEsArtDetVal(zungen::Palabra(at - 1)) && !host::LineEndAfter(at - 2) &&
         TranslatesPreposition(at - 2);
}

bool OfBothSourceGenders(long at) {
  const std::string source = SourceWord(at);
  if (source.empty()) return false;
  const unsigned held = SourceInflections(source);
  return (held & kMasculine) != 0 && (held & kFeminine) != 0;
}

bool SourceOfAnotherGender(long at, int flexio) {
  const unsigned source = SourceGender(at);
  return source != 0 && (source & Bit(flexio)) == 0;
}

bool SourceOfAnotherNumber(long at, int flexio) {
  const std::string source = SourceWord(at);
  if (source.empty()) return false;
  const unsigned held = SourceInflections(source);
  const unsigned number = Definite(held, kSingular, kPlural);
  return number != 0 && (number & Bit(flexio)) == 0;
}

bool TranslatesLo(long at) { return host::LowersTo(zungen::PalabraOri(at), "lo"); }

bool TranslatesLes(long at) {
  return host::LowersTo(zungen::PalabraOri(at), "les") && host::LowersTo(zungen::PalabraEnLista(at), "els");
}

bool TranslatesVerbForm(long at) {
  const std::string source = SourceWord(at);
  if (source.empty()) return false;
  zungen::ByRef cell;
  cell.a({"", 0, 0, 0, ""});
  return zuntrad::TrEsVb(source, cell);
}

bool NounToo(std::string_view word) {
  return (zuntrad::TrPartVal(word, 0).part & 255) == host::PART_SUBSADJ;
}

namespace {

// The Spanish masculine forms of the article and of the determiners cut like
// it that stand before a feminine noun opening with a stressed a (el agua,
// un alma, algún aula, ningún hacha).
constexpr std::string_view kArticlesBeforeStressedA[] = {"algún", "el", "ningún", "un"};
static_assert(std::ranges::is_sorted(kArticlesBeforeStressedA));

// The Spanish word `word` places from the cursor is one of those and the
// Spanish noun `noun` places on a feminine singular that opens with a or ha:
// the article is the feminine one in its form for that noun, whatever gender
// the forms give it.
bool ArticleBeforeStressedA(long word, long noun) {
  if (!host::InListLowered(zungen::PalabraOri(word), kArticlesBeforeStressedA)) return false;
  const std::string source = SourceWord(noun);
  const std::string_view rest = source.starts_with('h') ? std::string_view(source).substr(1) : source;
  if (!rest.starts_with('a') && !rest.starts_with("á")) return false;
  const unsigned held = SourceInflections(source);
  return held == Bit(host::FLX_FSIN);
}

}  // namespace

bool OfTheSourceGenderOf(long word, long noun, bool participle) {
  const unsigned own = SourceGender(word, participle);
  return own != 0 && own == SourceGender(noun);
}

bool OfAnotherSourceGender(long word, long noun, bool participle) {
  const unsigned own = SourceGender(word, participle);
  const unsigned nouns = own == 0 ? 0 : SourceGender(noun);
  if (nouns == kFeminine && ArticleBeforeStressedA(word, noun)) return false;  // el habla: la parla
  return nouns != 0 && own != nouns;
}

// The inflections that the noun lemma the translation chose for `word`
// holds it as (the run's cache of chosen translations): cabeza translated
// as cap, the head, is masculine, though cap is also the feminine of la
// cap, the woman in charge.  0 when the cache has no noun for the word.
unsigned ChosenNounInflections(std::string_view word) {
  const zungen::ChosenRows cached = zungen::DicValRows(word);
  if (!cached.found || cached.rbas == nullptr || cached.rbas->noesta) return 0;
  const int part = static_cast<int>(zungen::Int(*cached.rbas, "Part")) & 255;
  if (part != host::PART_SUBS && part != host::PART_SUBSADJ) return 0;
  const host::Value lemma = (*cached.rbas)("IdMeta");
  // Kept by the word with its lemma (zungl.caches.noun_inflections) while
  // the form table is only read.
  host::Caches& caches = zungl.caches;
  const bool keep = lemma.IsInt() && caches.seekable.contains(zungl.bd_metaflex_IdMetaFlex);
  auto& store = caches.noun_inflections;
  if (keep) {
    if (const auto it = store.find(word); it != store.end() && it->second.lemma == lemma.Int()) return it->second.held;
  }
  zungen::RSet forms(zungl.bd_metaflex_IdMetaFlex);
  unsigned held = 0;
  for (forms.Seek({lemma, 0}); !forms.eof && forms("IdMeta") == lemma; forms.MoveNext()) {
    const auto flexio = zungen::Int(forms, "Flexio");
    if (host::Trim(forms("Veu").TextOr()) == word && flexio >= 0 && flexio < 32) held |= 1U << flexio;
  }
  if (keep) host::Keep(store, word, host::Caches::NounInflections{lemma.Int(), held});
  return held;
}

unsigned NarrowedByWordBefore(long at, unsigned held) {
  std::string prefix;
  WordAt(at, prefix);
  if (!prefix.empty()) return held;  // l'artista: the article is the noun's own prefix
  bool agrees = false;
  const unsigned before = Before(at - 1, agrees);
  return (held & before) != 0 ? held & before : held;
}

int PhraseInflection(int flexio) {
  std::string prefix;
  const std::string head = WordAt(0, prefix);
  unsigned held = ChosenNounInflections(head);
  if (held == 0) held = InflectionsHeldAs(head, kNounClasses);
  Features f;
  f.Complete(held);
  if (held == 0 || f.Settled()) return flexio;

  if (prefix == "l") f.Complete(kSingular);  // l'opció
  // The nearest word before the noun, and the one before it when the nearer
  // one agrees with the noun too (les meves claus); then the word after.
  bool agrees = false;
  f.Complete(Before(-1, agrees));
  if (agrees) f.Complete(Before(-2, agrees));
  f.Complete(After());
  if (!f.Settled()) return 0;

  const bool alternative = flexio == host::FLX_MPLUALT || flexio == host::FLX_FPLUALT;
  const bool masculine = f.gender == kMasculine;
  if (f.number == kSingular) return masculine ? host::FLX_MSIN : host::FLX_FSIN;
  if (alternative) return masculine ? host::FLX_MPLUALT : host::FLX_FPLUALT;
  return masculine ? host::FLX_MPLU : host::FLX_FPLU;
}

}  // namespace zuntrad2
