// Catalan and Spanish nouns differ in gender often (la resta: el resto, una
// icona: un icono, el senyal: la señal): the first pass writes the article
// in the gender of the Catalan noun, and the Spanish noun after it takes
// it over here.
#include <algorithm>
#include <cctype>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "host/constants.h"
#include "host/document.h"
#include "host/text.h"
#include "host/vbfunctions.h"
#include "host/wordlist.h"
#include "host/zungl.h"
#include "zuncorr/letter_case.h"
#include "zuncorr/rule_words.h"
#include "zuncorr/window.h"
#include "zungen/cursor.h"
#include "zungen/kept_rset.h"
#include "zungen/rows.h"
#include "zungen/rset.h"
#include "zuntrad/lists.h"
#include "zuntrad/lookups_class.h"
#include "zuntrad/verb_predicates.h"
#include "zuntrad2/phrase.h"
#include "zuntrad2i/rules.h"
#include "zuntradi/homograph_readings.h"
#include "zuntradi/rule_context.h"
#include "zuntradi/verb_person.h"
#include "zuntradi/written_as_is.h"

namespace zuntrad2i {
namespace {

using host::zungl;
using zungen::RSet;

enum class Gender { kNone, kMasculine, kFeminine, kBoth };

// The determiners that show the gender, masculine and feminine, with the
// contractions of the masculine article (del: de la), and the possessives,
// quantifiers and ordinals that do.  Those that follow another determiner
// (la misma, el otro, esa otra, el último) are marked so: the one before
// them agrees as well; so do those that stand before the article (todas
// las: todos los datos).
struct Determiner {
  std::string_view form;
  Gender gender;
  bool plural;
  std::string_view other;  // the same determiner in the other gender
  bool after_determiner = false;
  bool before_article = false;
  // Also a pronoun or an adverb, whose word after may be a verb that spells
  // a noun (quant costa: cuánto cuesta): it agrees only with the noun of
  // the Catalan it was written from.
  bool pronoun = false;
};
constexpr Determiner kDeterminers[] = {
    {"al", Gender::kMasculine, false, "a la"},
    {"alguna", Gender::kFeminine, false, "algún"},
    {"algunas", Gender::kFeminine, true, "algunos", false, false, true},
    {"algunos", Gender::kMasculine, true, "algunas", false, false, true},
    {"algún", Gender::kMasculine, false, "alguna"},
    {"ambas", Gender::kFeminine, true, "ambos", false, false, true},
    {"ambos", Gender::kMasculine, true, "ambas", false, false, true},
    {"aquel", Gender::kMasculine, false, "aquella"},
    {"aquella", Gender::kFeminine, false, "aquel"},
    {"aquellas", Gender::kFeminine, true, "aquellos"},
    {"aquellos", Gender::kMasculine, true, "aquellas"},
    {"cuantas", Gender::kFeminine, true, "cuantos", true, false, true},
    {"cuantos", Gender::kMasculine, true, "cuantas", true, false, true},
    {"cuánta", Gender::kFeminine, false, "cuánto", false, false, true},
    {"cuántas", Gender::kFeminine, true, "cuántos", false, false, true},
    {"cuánto", Gender::kMasculine, false, "cuánta", false, false, true},
    {"cuántos", Gender::kMasculine, true, "cuántas", false, false, true},
    {"del", Gender::kMasculine, false, "de la"},
    {"demasiada", Gender::kFeminine, false, "demasiado", false, false, true},
    {"demasiadas", Gender::kFeminine, true, "demasiados", false, false, true},
    {"demasiado", Gender::kMasculine, false, "demasiada", false, false, true},
    {"demasiados", Gender::kMasculine, true, "demasiadas", false, false, true},
    {"el", Gender::kMasculine, false, "la"},
    {"esa", Gender::kFeminine, false, "ese"},
    {"esas", Gender::kFeminine, true, "esos"},
    {"ese", Gender::kMasculine, false, "esa"},
    {"esos", Gender::kMasculine, true, "esas"},
    {"esta", Gender::kFeminine, false, "este"},
    {"estas", Gender::kFeminine, true, "estos"},
    {"este", Gender::kMasculine, false, "esta"},
    {"estos", Gender::kMasculine, true, "estas"},
    {"la", Gender::kFeminine, false, "el"},
    {"las", Gender::kFeminine, true, "los"},
    {"los", Gender::kMasculine, true, "las"},
    {"misma", Gender::kFeminine, false, "mismo", true},
    {"mismas", Gender::kFeminine, true, "mismos", true},
    {"mismo", Gender::kMasculine, false, "misma", true},
    {"mismos", Gender::kMasculine, true, "mismas", true},
    {"mucha", Gender::kFeminine, false, "mucho", false, false, true},
    {"muchas", Gender::kFeminine, true, "muchos", false, false, true},
    {"mucho", Gender::kMasculine, false, "mucha", false, false, true},
    {"muchos", Gender::kMasculine, true, "muchas", false, false, true},
    {"muchísima", Gender::kFeminine, false, "muchísimo", false, false, true},
    {"muchísimas", Gender::kFeminine, true, "muchísimos", false, false, true},
    {"muchísimo", Gender::kMasculine, false, "muchísima", false, false, true},
    {"muchísimos", Gender::kMasculine, true, "muchísimas", false, false, true},
    {"ninguna", Gender::kFeminine, false, "ningún"},
    {"ningún", Gender::kMasculine, false, "ninguna"},
    {"nuestra", Gender::kFeminine, false, "nuestro", false, false, true},
    {"nuestras", Gender::kFeminine, true, "nuestros", false, false, true},
    {"nuestro", Gender::kMasculine, false, "nuestra", false, false, true},
    {"nuestros", Gender::kMasculine, true, "nuestras", false, false, true},
    {"otra", Gender::kFeminine, false, "otro", true},
    {"otras", Gender::kFeminine, true, "otros", true},
    {"otro", Gender::kMasculine, false, "otra", true},
    {"otros", Gender::kMasculine, true, "otras", true},
    {"poca", Gender::kFeminine, false, "poco", false, false, true},
    {"pocas", Gender::kFeminine, true, "pocos", false, false, true},
    {"poco", Gender::kMasculine, false, "poca", false, false, true},
    {"pocos", Gender::kMasculine, true, "pocas", false, false, true},
    {"primer", Gender::kMasculine, false, "primera", true, false, true},
    {"primera", Gender::kFeminine, false, "primer", true, false, true},
    {"primeras", Gender::kFeminine, true, "primeros", true, false, true},
    {"primeros", Gender::kMasculine, true, "primeras", true, false, true},
    {"tanta", Gender::kFeminine, false, "tanto", false, false, true},
    {"tantas", Gender::kFeminine, true, "tantos", false, false, true},
    {"tanto", Gender::kMasculine, false, "tanta", false, false, true},
    {"tantos", Gender::kMasculine, true, "tantas", false, false, true},
    {"toda", Gender::kFeminine, false, "todo", false, true, true},
    {"todas", Gender::kFeminine, true, "todos", false, true, true},
    {"todo", Gender::kMasculine, false, "toda", false, true, true},
    {"todos", Gender::kMasculine, true, "todas", false, true, true},
    {"un", Gender::kMasculine, false, "una"},
    {"una", Gender::kFeminine, false, "un"},
    {"unas", Gender::kFeminine, true, "unos"},
    {"unos", Gender::kMasculine, true, "unas"},
    {"varias", Gender::kFeminine, true, "varios", false, false, true},
    {"varios", Gender::kMasculine, true, "varias", false, false, true},
    {"vuestra", Gender::kFeminine, false, "vuestro", false, false, true},
    {"vuestras", Gender::kFeminine, true, "vuestros", false, false, true},
    {"vuestro", Gender::kMasculine, false, "vuestra", false, false, true},
    {"vuestros", Gender::kMasculine, true, "vuestras", false, false, true},
    {"última", Gender::kFeminine, false, "último", true, false, true},
    {"últimas", Gender::kFeminine, true, "últimos", true, false, true},
    {"último", Gender::kMasculine, false, "última", true, false, true},
    {"últimos", Gender::kMasculine, true, "últimas", true, false, true},
};
// In byte order of the code page (algún after alguna).
static_assert(std::ranges::is_sorted(kDeterminers, {}, &Determiner::form));

// A feminine noun in a stressed a takes el and un (el agua, un arma): the
// masculine forms are no fault before any feminine noun in a or ha.
bool BeginsWithA(std::string_view noun) {
  const std::string low = host::LCase(noun);
  return low.starts_with("a") || low.starts_with("á") || low.starts_with("ha") || low.starts_with("há");
}

// Spanish vowels, in the code page: the strong ones (a, e, o and any
// accented vowel) and the weak i, u, ü, which make one syllable with a
// vowel beside them.
constexpr std::string_view kStrongVowels = "aeoáéíóú";
constexpr std::string_view kWeakVowels = "iuü";

// A feminine noun in a or ha whose first syllable may carry the stress,
// which may then take el (el hambre): the written accent tells where it is;
// without one, a word ending in a vowel, n or s stresses its last syllable
// but one, and any other word its last.  So la almohada, la alarma, la
// abuela take their own article.
bool MayStressItsFirstA(std::string_view noun) {
  if (!BeginsWithA(noun)) return false;
  const std::string low = host::LCase(noun);
  const auto strong = [](char c) { return kStrongVowels.find(c) != std::string_view::npos; };
  const auto vowel = [&](char c) { return strong(c) || kWeakVowels.find(c) != std::string_view::npos; };
  const auto accented = [](char c) { return std::string_view("áéíóú").find(c) != std::string_view::npos; };
  int syllables = 0;
  int accented_syllable = 0;
  for (std::size_t i = 0; i < low.size(); ++i) {
    if (!vowel(low[i])) continue;
    // A vowel opens a syllable after a consonant, and after a strong vowel
    // when it is strong too (a-e-ro, not ai-re).
    if (i == 0 || !vowel(low[i - 1]) || (strong(low[i - 1]) && strong(low[i]))) ++syllables;
    if (accented(low[i]) && accented_syllable == 0) accented_syllable = syllables;
  }
  if (accented_syllable != 0) return accented_syllable == 1;
  const char last = low.empty() ? ' ' : low.back();
  const bool stress_last_but_one = vowel(last) || last == 'n' || last == 's';
  return stress_last_but_one ? syllables <= 2 : syllables <= 1;
}

// The feminine nouns in a stressed a or ha, before which the singular
// article and un, algún, ningún are the masculine forms (el área, del área,
// un aula); the plural and other determiners keep the feminine (las áreas,
// esta área).
constexpr std::string_view kStressedA[] = {
    "acta", "agua",  "ala",   "alba",  "alma",  "alza",   "ancla", "arca",    "arma",   "arpa",  "asa",  "asma",
    "aspa", "aula",  "ave",   "haba",  "habla", "hacha",  "hada",  "hambre",  "hampa",  "águila", "álgebra",
    "ánfora", "ánima", "área"};
// In byte order of the code page (á after the plain letters).
static_assert(std::ranges::is_sorted(kStressedA));
// The feminine singular determiners that take the masculine form there.
constexpr std::string_view kMasculineBeforeStressedA[] = {"alguna", "la", "ninguna", "una"};
static_assert(std::ranges::is_sorted(kMasculineBeforeStressedA));

bool TakesMasculineArticle(const Determiner& det, const std::string& noun) {
  return std::ranges::binary_search(kMasculineBeforeStressedA, det.form) &&
         std::ranges::binary_search(kStressedA, std::string_view(noun));
}

// Those masculine forms, and the contractions of el, which stand before
// such a noun in its own gender: it is still feminine (el agua helada, del
// aula llena).
constexpr std::string_view kMasculineFormsOfStressedA[] = {"al", "algún", "del", "el", "ningún", "un"};
// In byte order of the code page.
static_assert(std::ranges::is_sorted(kMasculineFormsOfStressedA));

bool FeminineAfterMasculineArticle(const Determiner& det, const std::string& noun) {
  return std::ranges::binary_search(kMasculineFormsOfStressedA, det.form) &&
         std::ranges::binary_search(kStressedA, std::string_view(noun));
}

Gender Add(Gender seen, Gender g) { return seen == Gender::kNone || seen == g ? g : Gender::kBoth; }

// The gender and number of the Spanish noun `noun` over every noun row of
// its form: kBoth when the form is a noun of either gender (el orden, la
// orden; el or la terminal), kNone when no noun row has a gender; the number
// where its noun rows are all of one, none for a form of both numbers (el
// análisis, los análisis).
host::Caches::NounGender SeekNounGender(const std::string& noun) {
  const zungen::KeptRSet kept_forms("NounGender forms", zungl.bd_metaflex_Veu);
  const zungen::KeptRSet kept_lemmas("NounGender lemmas", zungl.bd_metabas_IdMeta);
  RSet& forms = *kept_forms;
  RSet& lemmas = *kept_lemmas;
  Gender seen = Gender::kNone;
  bool singular_seen = false;
  bool plural_seen = false;
  forms.Seek({noun});
  for (; !forms.eof && forms("Veu").TextOr() == noun; forms.MoveNext()) {
    lemmas.Seek({forms("IdMeta")});
    if (!lemmas.noesta && (zungen::Int(lemmas, "Part") & 255) == host::PART_SUBS) {
      switch (zungen::Int(forms, "Flexio")) {
        case host::FLX_MSIN: singular_seen = true; seen = Add(seen, Gender::kMasculine); break;
        case host::FLX_FSIN: singular_seen = true; seen = Add(seen, Gender::kFeminine); break;
        case host::FLX_MPLU: case host::FLX_MPLUALT: plural_seen = true; seen = Add(seen, Gender::kMasculine); break;
        case host::FLX_FPLU: case host::FLX_FPLUALT: plural_seen = true; seen = Add(seen, Gender::kFeminine); break;
        default: return {static_cast<int>(Gender::kBoth), std::nullopt};
      }
    }
    // The rows of the form are those under its key: the row after them is
    // not read.
    if (forms.NextLeavesKey()) break;
  }
  host::Caches::NounGender told{static_cast<int>(seen), std::nullopt};
  if (singular_seen != plural_seen) told.plural = plural_seen;
  return told;
}

// The same as a gender; on entry `plural` is the number looked for, which
// a form of both numbers keeps.  Kept in zungl.caches while both tables are
// only read: an article's noun is mostly one met before.
Gender NounGender(const std::string& noun, bool& plural) {
  host::Caches& caches = zungl.caches;
  const bool kept =
      caches.seekable.contains(zungl.bd_metaflex_Veu) && caches.seekable.contains(zungl.bd_metabas_IdMeta);
  const auto it = kept ? caches.noun_genders.find(noun) : caches.noun_genders.end();
  const host::Caches::NounGender told = it != caches.noun_genders.end() ? it->second
                                        : kept ? host::Keep(caches.noun_genders, noun, SeekNounGender(noun))
                                               : SeekNounGender(noun);
  if (told.plural) plural = *told.plural;
  return static_cast<Gender>(told.gender);
}

Gender GenderOf(int flexio) {
  if (flexio == host::FLX_MSIN || flexio == host::FLX_MPLU || flexio == host::FLX_MPLUALT) return Gender::kMasculine;
  if (flexio == host::FLX_FSIN || flexio == host::FLX_FPLU || flexio == host::FLX_FPLUALT) return Gender::kFeminine;
  return Gender::kNone;
}

// The gender in which the dictionary translates the Catalan noun `source`
// by the Spanish form `noun`: the inflections of `noun` in the lemmas the
// source's noun entries translate into.  It settles a Spanish form that is
// a noun of either gender (matí: mañana, the feminine, not el mañana, the
// future); kNone when no entry gives `noun`, kBoth when they give both.
Gender TranslationGender(const std::string& source, const std::string& noun) {
  RSet forms(zungl.bd_oriflex_VeuOri);
  RSet entries(zungl.bd_metabas_IdOri);
  RSet targets(zungl.bd_metaflex_IdMetaFlex);
  Gender seen = Gender::kNone;
  forms.Seek({source});
  for (; !forms.eof && forms("VeuOri").TextOr() == source; forms.MoveNext()) {
    const host::Value entry = forms("IdOri");
    for (entries.Seek({entry}); !entries.eof && entries("IdOri") == entry; entries.MoveNext()) {
      if ((zungen::Int(entries, "Part") & 255) != host::PART_SUBS) continue;
      const host::Value lemma = entries("IdMeta");
      for (targets.Seek({lemma}); !targets.eof && targets("IdMeta") == lemma; targets.MoveNext()) {
        if (targets("Veu").TextOr() != noun) continue;
        if (const Gender g = GenderOf(zungen::Int(targets, "Flexio")); g != Gender::kNone) seen = Add(seen, g);
      }
    }
  }
  return seen;
}

// The determiner `written` of the table, in any letter case; nullptr when it
// is none.
// The longest determiner: a longer word is none, told before it is lowered.
constexpr std::size_t kLongestDeterminer =
    std::ranges::max(kDeterminers, {}, [](const Determiner& d) { return d.form.size(); }).form.size();

// `written` in small letters, made in `buffer`, which holds at least as
// many bytes: the short words sought in the tables below are lowered
// without a string of their own.
std::string_view LoweredInto(std::string_view written, char* buffer) {
  std::ranges::transform(written, buffer, host::LCaseChar);
  return {buffer, written.size()};
}

// The order of texts, told by their first bytes where they differ: most
// steps of a search in a table of words end there.
constexpr auto kByFirstByte = [](std::string_view a, std::string_view b) {
  if (!a.empty() && !b.empty() && a[0] != b[0])
    return static_cast<unsigned char>(a[0]) < static_cast<unsigned char>(b[0]);
  return a < b;
};

const Determiner* FindDeterminer(std::string_view written) {
  if (written.size() > kLongestDeterminer) return nullptr;
  char buffer[kLongestDeterminer];
  const std::string_view low = LoweredInto(written, buffer);
  const auto det = std::ranges::lower_bound(kDeterminers, low, kByFirstByte, &Determiner::form);
  return det == std::end(kDeterminers) || det->form != low ? nullptr : &*det;
}

// The word at the cursor, `low` in small letters, written as `form` in its
// letter case; an empty form or `low` itself changes nothing.
void RewriteAtCursor(const std::string& form, const std::string& low) {
  if (form.empty() || form == low) return;
  zuncorr::ModiPalabra(zuncorr::PonMayuscula(form, zuncorr::VerMayuscula(zungl.paltext(0))), host::MODO_MODIFICAR);
  zungen::DamePalabra(0);
  zuncorr::CoInfCompl();
}

// --- Adjectives and participles that agree with a noun further back ---

// The Catalan word as written in the source at `i` places from the cursor,
// in lower case, without an article elided before it (l'icona: icona); ""
// outside the list.
std::string SourceWord(long i) {
  const long at = host::lspals.ipa + i;
  if (at < 0 || at >= static_cast<long>(host::lspals.colTx.size())) return "";
  std::string word = host::LCase(std::as_const(host::lspals.colTx)[static_cast<std::size_t>(at)].palori);
  const auto apostrophe = word.find('\'');
  return apostrophe == std::string::npos ? word : word.substr(apostrophe + 1);
}

// One of the Catalan word in the source `i` places from the cursor, without
// an article elided before it, and the word in the list there ends in s and
// the other does not, neither of them empty: SourceWord and LowWord's test
// of their last letters, without copying either.
bool EndsInSAsTheOtherDoesNot(long i) {
  const long at = host::lspals.ipa + i;
  if (at < 0 || at >= static_cast<long>(host::lspals.colTx.size())) return false;
  const std::string_view source = std::as_const(host::lspals.colTx)[static_cast<std::size_t>(at)].palori;
  const std::string_view low = zungen::PalabraEnLista(i);
  if (source.empty() || source.find('\'') == source.size() - 1 || low.empty()) return false;
  return (host::LCaseChar(source.back()) == 's') != (host::LCaseChar(low.back()) == 's');
}

// The class of the entry and the inflection of each form row of the Catalan
// form `low` whose entry is there, in the order the table holds them.
std::vector<host::FormLemma> ReadSourceClasses(const std::string& low) {
  RSet forms(zungl.bd_oriflex_VeuOri);
  RSet entries(zungl.bd_metabas_IdOri);
  std::vector<host::FormLemma> found;
  forms.Seek({low});
  for (; !forms.eof && forms("VeuOri").TextOr() == low; forms.MoveNext()) {
    entries.Seek({forms("IdOri")});
    if (!entries.noesta)
      found.push_back(
          {static_cast<int>(zungen::Int(entries, "Part") & 255), static_cast<int>(zungen::Int(forms, "Flexio"))});
    // The rows of the form are those under its key: the row after them is
    // not read.
    if (forms.NextLeavesKey()) break;
  }
  return found;
}

// ReadSourceClasses' answer, kept by the word (zungl.caches) while both
// tables are only read: the agreement asks it of the same Catalan words
// again and again.
std::vector<host::FormLemma> SourceClasses(const std::string& low) {
  host::Caches& caches = zungl.caches;
  if (!caches.seekable.contains(zungl.bd_oriflex_VeuOri) || !caches.seekable.contains(zungl.bd_metabas_IdOri))
    return ReadSourceClasses(low);
  auto& store = caches.source_form_classes;
  if (const auto it = store.find(low); it != store.end()) return it->second;
  return host::Keep(store, low, ReadSourceClasses(low));
}

// The inflections of the readings of the Catalan form `low` of the classes
// `of_class` accepts, in the order the table holds them; none at all where
// one of them has no gender and number of its own (massa).
std::optional<std::vector<int>> GenderedInflections(const std::string& low, bool (*of_class)(int)) {
  std::vector<int> found;
  for (const host::FormLemma& reading : SourceClasses(low)) {
    if (!of_class(reading.part)) continue;
    const int flex = reading.flexio;
    if (flex != host::FLX_MSIN && flex != host::FLX_FSIN && flex != host::FLX_MPLU && flex != host::FLX_FPLU)
      return std::nullopt;
    found.push_back(flex);
  }
  return found;
}

bool PluralInflection(int flex) { return flex == host::FLX_MPLU || flex == host::FLX_FPLU; }

// The gender and number of the Catalan form `low` over its readings of the
// classes `of_class` accepts: kBoth for a form of either gender in one
// number (exactes), kNone when it has no such reading, a reading without
// gender (massa) or readings of both numbers.
Gender SourceGender(const std::string& low, bool (*of_class)(int), bool& plural) {
  const std::optional<std::vector<int>> inflections = GenderedInflections(low, of_class);
  if (!inflections) return Gender::kNone;
  Gender seen = Gender::kNone;
  bool number_seen = false;
  for (const int flex : *inflections) {
    if (number_seen && PluralInflection(flex) != plural) return Gender::kNone;
    number_seen = true;
    plural = PluralInflection(flex);
    seen = Add(seen, GenderOf(flex));
  }
  return seen;
}

// The gender of the Catalan form `low` over its readings of the classes
// `of_class` accepts in the number `plural` alone, the others passed over
// (pols, the dust and the pulse, and the plural of pol, in the singular:
// kBoth); kNone as for SourceGender.
Gender SourceGenderIn(const std::string& low, bool (*of_class)(int), bool plural) {
  const std::optional<std::vector<int>> inflections = GenderedInflections(low, of_class);
  if (!inflections) return Gender::kNone;
  Gender seen = Gender::kNone;
  for (const int flex : *inflections)
    if (PluralInflection(flex) == plural) seen = Add(seen, GenderOf(flex));
  return seen;
}
bool IsNounClass(int part) { return part == host::PART_SUBS || part == host::PART_SUBSADJ; }
bool IsAdjectiveClass(int part) { return part == host::PART_ADJ || part == host::PART_SUBSADJ; }
bool IsDeterminerClass(int part) { return part == host::PART_ART || part == host::PART_DET; }

// A Catalan participle by its person code, PART1 to PART4 (creat, creada,
// creats, creades; emès, the masculine singular, with its s), else by its
// ending: -a and -es feminine, any other masculine; kNone when the source
// verb tables do not read it as a participle.
constexpr char kFirstParticipleDigit = '1';
constexpr char kLastParticipleDigit = '4';

Gender SourceParticiple(const std::string& low, bool& plural) {
  zungen::ByRef cell;
  cell.a({"", 0, 0, 0, ""});
  if (low.empty() || !zuntrad::TrEsVb(low, cell)) return Gender::kNone;
  const std::string code(cell.Unpack<5>()[0].TextOr());
  if (!code.starts_with(host::VB_PRT)) return Gender::kNone;
  if (const std::size_t at = std::string_view(host::VB_PRT).size();
      code.size() > at && code[at] >= kFirstParticipleDigit && code[at] <= kLastParticipleDigit) {
    const int index = code[at] - kFirstParticipleDigit;  // 0 to 3: m sg, f sg, m pl, f pl
    plural = index >= 2;
    return index % 2 == 1 ? Gender::kFeminine : Gender::kMasculine;
  }
  plural = low.ends_with("s");
  return low.ends_with("a") || low.ends_with("es") ? Gender::kFeminine : Gender::kMasculine;
}


// The words that link a subject to its predicate (el icono es blanco, el
// resto parece pequeño, las calles siguen cortadas, el trabajo va lento,
// ha resultado pesado, ha salido caro).
constexpr std::string_view kCopulas[] = {"continuar", "estar", "ir",    "parecer", "permanecer",
                                         "quedar",    "resultar", "salir", "seguir",  "ser"};
static_assert(std::ranges::is_sorted(kCopulas));
constexpr std::string_view kHaber = "haber";
// The longest run of verbs, weak pronouns and adverbs between "que" and the
// copula of a relative clause (que has creado es, que se ha creado es).
constexpr int kMaxRelativeWords = 4;

// An agreeing word: its gender and number, and how it makes its other
// gender (a lemma of the forms; a participle by its ending).
struct Agreeing {
  Gender gender = Gender::kNone;
  bool plural = false;
  host::Value idmeta;  // the adjective's lemma; empty for a participle
};

int Inflection(Gender gender, bool plural) {
  if (gender == Gender::kMasculine) return plural ? host::FLX_MPLU : host::FLX_MSIN;
  return plural ? host::FLX_FPLU : host::FLX_FSIN;
}

// The reading of `verb` as a Spanish verb form: (person code, infinitive);
// two empty texts when it is none.
std::pair<std::string, std::string> VerbReading(std::string_view verb) {
  zungen::ByRef cell;
  cell.a({"", 0, 0, 0, ""});
  if (!zuntrad::TrEsVbVal(verb, cell)) return {};
  const auto values = cell.Unpack<5>();
  return {std::string(values[0].TextOr()), std::string(values[4].TextOr())};
}

bool IsParticiple(const std::string& person) { return person.starts_with(host::VB_PRT); }

// One form row of `low` read by SeekAdjective: its lemma's class `part`
// (the low 8 bits), its inflection `flex` and its lemma `idmeta`, taken into
// `word` when it is an adjective's.  False when the word is then none of a
// single gender and number.
bool TakeAdjectiveRow(Agreeing& word, bool& number_seen, int part, std::int64_t flex, const host::Value& idmeta) {
  if (part != host::PART_ADJ && part != host::PART_SUBSADJ) return true;
  if (flex != host::FLX_MSIN && flex != host::FLX_FSIN && flex != host::FLX_MPLU && flex != host::FLX_FPLU)
    return false;
  const bool plural = flex == host::FLX_MPLU || flex == host::FLX_FPLU;
  if (number_seen && plural != word.plural) return false;
  number_seen = true;
  word.plural = plural;
  word.gender =
      Add(word.gender, flex == host::FLX_MSIN || flex == host::FLX_MPLU ? Gender::kMasculine : Gender::kFeminine);
  if (word.idmeta.IntOr() == 0) word.idmeta = idmeta;
  return true;
}

// The word `low` (lower case) as the form and lemma tables read it as an
// adjective: of a single gender and number (blanca, generados), kNone for a
// form of both genders (útil, verde) or of another inflection; nullopt when
// they hold no adjective of that form.  A word no longer than a key is read
// from the readings of the set's file of forms when it has one: its form
// rows are those the file lists, as none of their texts has blanks around it.
std::optional<Agreeing> SeekAdjective(const std::string& low) {
  Agreeing word;
  bool number_seen = false;
  std::optional<std::vector<host::FormReading>> listed;
  if (low.size() <= zungen::kKeyTextWidth) listed = zuncorr::FormReadingsOfFile(low);
  if (listed) {
    for (const host::FormReading& r : *listed)
      if (!TakeAdjectiveRow(word, number_seen, r.part, r.flexio, r.id_meta)) return Agreeing{};
  } else {
    const zungen::KeptRSet kept_forms("AgreeingWord forms", zungl.bd_metaflex_Veu);
    const zungen::KeptRSet kept_lemmas("AgreeingWord lemmas", zungl.bd_metabas_IdMeta);
    RSet& forms = *kept_forms;
    RSet& lemmas = *kept_lemmas;
    forms.Seek({low});
    for (; !forms.eof && forms("Veu").TextOr() == low; forms.MoveNext()) {
      lemmas.Seek({forms("IdMeta")});
      const int part = lemmas.noesta ? 0 : zungen::Int(lemmas, "Part") & 255;
      if (!TakeAdjectiveRow(word, number_seen, part, zungen::Int(forms, "Flexio"), forms("IdMeta")))
        return Agreeing{};
      // The rows of the form are those under its key: the row after them is
      // not read.
      if (forms.NextLeavesKey()) break;
    }
  }
  if (!number_seen) return std::nullopt;
  return word.gender == Gender::kBoth ? Agreeing{} : word;
}

// SeekAdjective's answer, kept in zungl.caches while both tables are only
// read: the article before an adjective asks it of the same words again and
// again.
std::optional<Agreeing> Adjective(const std::string& low) {
  host::Caches& caches = zungl.caches;
  if (!caches.seekable.contains(zungl.bd_metaflex_Veu) || !caches.seekable.contains(zungl.bd_metabas_IdMeta))
    return SeekAdjective(low);
  auto& store = caches.adjective_forms;
  if (const auto it = store.find(low); it != store.end()) {
    if (!it->second.adjective) return std::nullopt;
    return Agreeing{static_cast<Gender>(it->second.gender), it->second.plural, it->second.idmeta};
  }
  const std::optional<Agreeing> word = SeekAdjective(low);
  host::Caches::AdjectiveForm kept;
  if (word) kept = {true, static_cast<int>(word->gender), word->plural, word->idmeta};
  host::Keep(store, low, std::move(kept));
  return word;
}

// The word `low` (lower case) as an adjective of a single gender and number
// (blanca, generados); else as a participle by its ending (creada).  A form
// of both genders (útil, verde) or of no adjective or participle has kNone.
// `gender_only`: the caller reads nothing more of a word of kNone, so a word
// whose ending tells no gender is not read as a verb form.
Agreeing AgreeingWord(const std::string& low, bool gender_only = false) {
  if (const std::optional<Agreeing> adjective = Adjective(low)) return *adjective;
  Agreeing word;
  word.plural = low.ends_with("s");
  const std::string_view singular = std::string_view(low).substr(0, low.size() - (word.plural ? 1 : 0));
  if (singular.ends_with("o")) word.gender = Gender::kMasculine;
  if (singular.ends_with("a")) word.gender = Gender::kFeminine;
  if (gender_only && word.gender == Gender::kNone) return {};
  if (!IsParticiple(VerbReading(low).first)) return {};
  return word;
}

// `low` in the gender `gender` and the number `plural`; "" when it has no
// such form.  A participle changes its ending (creada: creado, creados).
std::string OtherInflection(const std::string& low, const Agreeing& word, Gender gender, bool plural) {
  if (word.idmeta.IntOr() != 0) {
    RSet forms(zungl.bd_metaflex_IdMetaFlex);
    forms.Seek({word.idmeta, Inflection(gender, plural)});
    return forms.noesta ? "" : std::string(forms("Veu").TextOr());
  }
  std::string form = low.substr(0, low.size() - (word.plural ? 1 : 0));
  if (form.empty()) return "";
  form.back() = gender == Gender::kMasculine ? 'o' : 'a';
  return plural ? form + "s" : form;
}

// `low` in the gender `gender`, its number kept; "" when it has no such form.
std::string OtherGender(const std::string& low, const Agreeing& word, Gender gender) {
  return OtherInflection(low, word, gender, word.plural);
}

std::string LowWord(long i) { return host::LCase(zungen::PalabraEnLista(i)); }
// LowWord(i) == low, told without the copy.
bool LowWordIs(long i, std::string_view low) { return host::LowersTo(zungen::PalabraEnLista(i), low); }
int ClassOf(long i) { return zuntrad::TrPartVal(LowWord(i), 0).part; }

// A mark of punctuation: a word with no letter or digit in it.
bool IsPunctuation(std::string_view word) {
  return std::ranges::none_of(word, [](char c) {
    const auto u = static_cast<unsigned char>(c);
    return std::isalnum(u) || u >= 0xC0 || u == 0x8A || u == 0x8C || u == 0x9A || u == 0x9C;
  });
}

// A number written in figures (1, 12).
bool IsFigure(std::string_view word) {
  return !word.empty() && std::ranges::all_of(word, [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

// Nouns that make adverbial phrases with a participle after them (una vez
// activado el modo), which agrees with a noun further along.
constexpr std::string_view kAdverbialNouns[] = {"vez", "veces"};

// A noun at `i` of one gender: its gender (kNone when it is none such) and
// number (on entry the number looked for, as for NounGender).
Gender NounOfOneGender(long i, bool& plural) {
  if ((ClassOf(i) & 255) != host::PART_SUBS || std::ranges::find(kAdverbialNouns, LowWord(i)) != std::end(kAdverbialNouns))
    return Gender::kNone;
  Gender gender = NounGender(LowWord(i), plural);
  if (gender == Gender::kBoth) gender = TranslationGender(SourceWord(i), LowWord(i));
  return gender == Gender::kMasculine || gender == Gender::kFeminine ? gender : Gender::kNone;
}

// The Spanish possessives of one form for both genders (mi cuenta, mi
// libro), and whether each is plural.
struct PossessiveOfBothGenders {
  std::string_view form;
  bool plural;
};
constexpr PossessiveOfBothGenders kPossessivesOfBothGenders[] = {{"mi", false}, {"mis", true}, {"su", false},
                                                               {"sus", true}, {"tu", false}, {"tus", true}};
static_assert(std::ranges::is_sorted(kPossessivesOfBothGenders, {}, &PossessiveOfBothGenders::form));

// The longest of them: a longer word is none, told before it is lowered.
constexpr std::size_t kLongestPossessive =
    std::ranges::max(kPossessivesOfBothGenders, {}, [](const PossessiveOfBothGenders& p) { return p.form.size(); })
        .form.size();

const PossessiveOfBothGenders* FindPossessive(std::string_view written) {
  if (written.size() > kLongestPossessive) return nullptr;
  char buffer[kLongestPossessive];
  const std::string_view low = LoweredInto(written, buffer);
  const auto it =
      std::ranges::lower_bound(kPossessivesOfBothGenders, low, kByFirstByte, &PossessiveOfBothGenders::form);
  return it == std::end(kPossessivesOfBothGenders) || it->form != low ? nullptr : &*it;
}

// What opens the noun phrase of the noun at `i`: a determiner or a
// possessive of both genders right before it, or before an adjective that
// stands before it (vuestra nueva cuenta, mi nueva cuenta).  `det` is null
// for a possessive; `at` is the offset of the word found, 0 when none is.
struct Opening {
  const Determiner* det = nullptr;
  bool plural = false;
  long at = 0;
};
Opening OpeningOf(long i) {
  for (long at = i - 1; at >= i - 2; --at) {
    if (const Determiner* det = FindDeterminer(zungen::Palabra(at))) return {det, det->plural, at};
    if (const PossessiveOfBothGenders* p = FindPossessive(zungen::Palabra(at))) return {nullptr, p->plural, at};
    // An adjective between, on the noun's line.
    if ((ClassOf(at) & 255) != host::PART_ADJ || host::LineEndAfter(at) || host::LineEndAfter(at - 1)) break;
  }
  return {};
}

// A noun at `i` with a determiner of its own gender and number before it
// (also past an adjective before the noun, or a possessive of both genders:
// mi cuenta): the noun's gender (kNone when there is none such) and number.
Gender NounWithDeterminer(long i, bool& plural) {
  const Opening opening = OpeningOf(i);
  if (opening.at == 0) return Gender::kNone;
  plural = opening.plural;
  const Gender gender = NounOfOneGender(i, plural);
  if (gender == Gender::kNone || plural != opening.plural) return Gender::kNone;
  if (opening.det != nullptr && opening.det->gender != gender &&
      !(gender == Gender::kFeminine && FeminineAfterMasculineArticle(*opening.det, LowWord(i))))
    return Gender::kNone;
  return gender;
}

// The start of a clause before the word `i`: the text's start, a mark of
// punctuation or a conjunction (si el icono es..., y el resto es...,
// comprueba que las páginas son...), or
// the end of a line, as messages one to a line go without a stop, but for
// a line that a preposition ends, whose noun phrase goes on in the next.
bool ClauseStartsAt(long i) {
  const std::string before = zungen::Palabra(i - 1);
  const int part = ClassOf(i - 1) & 255;
  return before.empty() || IsPunctuation(before) || part == host::PART_CONJ || host::EqualIgnoringCase(before, "que") ||
         (host::LineEndAfter(i - 1) && part != host::PART_PREP && part != host::PART_CONTR);
}

// The Spanish weak pronouns of a person, and the reflexive.
constexpr std::string_view kPersonsPronouns[] = {"le", "les", "me", "nos", "os", "se", "te"};
static_assert(std::ranges::is_sorted(kPersonsPronouns));

// The subject noun of the copula at `k`: the noun right before it or
// before the adverbs that precede it (la señal no es válida), the noun
// before de and an infinitive there (la costumbre de leer es buena), the
// noun before a participle and its agent (el análisis hecho por los
// expertos es completo), or the
// antecedent of a relative clause "que" with only verbs, weak pronouns and
// adverbs up to the copula; the subject's determiner opens a clause, not a
// contraction (la puerta del coche es roja says nothing of coche).  An
// adjective or a name after the noun is the noun's own, also one that
// spells a noun too (la calle principal estará cortada; la calle Mayor
// estará cortada; la señal débil es válida).  Its offset, 0 when there
// is none.
long SubjectOfCopula(long k) {
  long i = k - 1;
  bool adverbs_only = true;  // between `i` and the copula
  for (int words = 0; !LowWordIs(i, "que"); ++words, --i) {
    // The weak pronouns of a person stand between the subject and its verb
    // as adverbs do (los dientes se le han quedado blancos; la señal nos
    // parece clara).
    if (host::InListLowered(zungen::PalabraEnLista(i), kPersonsPronouns) && words < kMaxRelativeWords) continue;
    const int part = ClassOf(i);
    // A verb form right after que or after haber is the relative clause's
    // verb, whatever noun it spells too (el trabajo que haces es bueno; que
    // has hecho).
    const bool verb_of_relative = !VerbReading(LowWord(i)).second.empty() &&
                                  (LowWordIs(i - 1, "que") || VerbReading(LowWord(i - 1)).second == kHaber);
    if (verb_of_relative && words < kMaxRelativeWords) {
      adverbs_only = false;
      continue;
    }
    // An infinitive after de, adverbs after it or none, tells what the noun
    // before de is of (la costumbre de cenar tarde es antigua).
    if (adverbs_only && LowWordIs(i - 1, "de") && (ClassOf(i - 2) & 255) == host::PART_SUBS &&
        zuntradi::SpanishVerb(LowWord(i)).persona == host::VB_INF)
      return i - 2;
    // A noun or adjective there may end a complement of the subject (las
    // páginas de manual son).
    const bool name = zuncorr::VerMayuscula(zungen::Palabra(i)) == host::TL_PRIMERAMAYUS && !ClauseStartsAt(i);
    // So is a participle right after the noun, which qualifies it as an
    // adjective does (la ruta especificada no es válida).
    if (adverbs_only && (ClassOf(i - 1) & 255) == host::PART_SUBS &&
        (IsAdjectiveClass(part & 255) || name || IsParticiple(VerbReading(LowWord(i)).first)))
      return i - 1;
    if (adverbs_only && IsNounClass(part & 255)) {
      // A noun after por, with its determiner or not, right after a
      // participle that follows a noun is the agent of that participle, and
      // the noun before it the subject (el análisis hecho por los expertos
      // es completo).
      // So is one after de or del there (la costumbre heredada de los abuelos
      // es bonita).
      long at = i - 1;
      if (!LowWordIs(at, "del") && FindDeterminer(zungen::Palabra(at)) != nullptr) --at;
      const bool agent = LowWordIs(at, "por") || LowWordIs(at, "de") || LowWordIs(at, "del");
      if (agent && IsParticiple(VerbReading(LowWord(at - 1)).first) && (ClassOf(at - 2) & 255) == host::PART_SUBS)
        return at - 2;
      return i;
    }
    const bool adverb = (part & 255) == host::PART_ADV;
    // So may an adverb right after a preposition (el dinero de hoy es bueno).
    if (adverbs_only && adverb && (ClassOf(i - 1) & 255) == host::PART_PREP) return i;
    const bool link = (part & host::PART_PRON) == host::PART_PRON || adverb || !VerbReading(LowWord(i)).second.empty();
    if (words == kMaxRelativeWords || !link) return 0;
    adverbs_only = adverbs_only && adverb;
  }
  return i - 1;
}

// The word `i` follows a complement with a preposition that opens its
// clause, a time or a place put before the subject (y por la mañana las
// calles estaban llenas; en casa los niños están contentos; al final las
// calles...): a noun with or without a determiner, after a preposition, or
// a contraction, at a clause's start.
bool AfterOpeningComplement(long i) {
  long at = i - 1;
  // The noun there may spell an adverb or an adjective too (mañana, final).
  const int noun = ClassOf(at) & 255;
  if (noun != host::PART_SUBS && noun != host::PART_SUBSADJ && noun != host::PART_ADV && noun != host::PART_ADJ)
    return false;
  --at;
  if (const Determiner* det = FindDeterminer(zungen::Palabra(at)); det != nullptr) {
    if (det->form == "al" || det->form == "del") return ClauseStartsAt(at);
    --at;
  }
  return (ClassOf(at) & 255) == host::PART_PREP && ClauseStartsAt(at);
}

// The word `i` follows an adverb that opens its clause, put before the
// subject (ahora el trabajo es lento; ayer el trabajo era lento): a Spanish
// adverb or a word written for a Catalan one, with the words before it that
// its translation wrote with no source of their own (enguany: este año).
constexpr long kWordsOfAnAdverb = 2;

bool AfterOpeningAdverb(long i) {
  long at = i - 1;
  if ((ClassOf(at) & 255) != host::PART_ADV && !zuntradi::FromCatalanAdverb(at)) return false;
  for (long words = 1; words < kWordsOfAnAdverb && !host::LineEndAfter(at - 1) && zungen::PalabraOri(at - 1).empty() &&
                       std::ranges::any_of(zungen::Palabra(at - 1), host::IsLetter);
       ++words)
    --at;
  return ClauseStartsAt(at);
}

// The noun at `noun` has a determiner before it that opens a clause, no
// contraction (la puerta del coche es roja says nothing of coche).
bool OpensClauseWithDeterminer(long noun) {
  const Opening opening = OpeningOf(noun);
  if (opening.at == 0) return false;
  // A determiner that stands before the article opens the phrase with it
  // (todas las señales son rojas), as does the article before otro, mismo
  // or primer (la otra señal es clara; el otro lado del río es bonito).
  long start = opening.at;
  const Determiner* first = opening.det;
  if (const Determiner* outer = FindDeterminer(zungen::Palabra(start - 1));
      outer != nullptr && (outer->before_article || (first != nullptr && first->after_determiner))) {
    --start;
    if (!outer->before_article) first = outer;
  }
  return (first == nullptr || (first->form != "al" && first->form != "del")) &&
         (ClauseStartsAt(start) || AfterOpeningComplement(start) || AfterOpeningAdverb(start));
}

// The noun at `noun` ends a complement of a noun before it, a preposition
// with or without a determiner, or a contraction (los datos del usuario,
// los datos en serie): the offset of that noun, 0 when there is none.
long HeadOfComplement(long noun) {
  long at = noun - 1;
  const Determiner* det = FindDeterminer(zungen::Palabra(at));
  const bool contraction = det != nullptr && (det->form == "al" || det->form == "del");
  if (det != nullptr && !contraction) --at;
  if (!contraction && (ClassOf(at) & 255) != host::PART_PREP) return 0;
  return (ClassOf(at - 1) & 255) == host::PART_SUBS ? at - 1 : 0;
}

// The noun at `noun` is the object, with its determiner or not, of an
// infinitive after de that tells what a noun before is of (la costumbre de
// hacer la siesta es antigua): the offset of that noun, 0 when there is
// none.
long HeadOfInfinitive(long noun) {
  long at = noun - 1;
  if (FindDeterminer(zungen::Palabra(at)) != nullptr) --at;
  if (zuntradi::SpanishVerb(LowWord(at)).persona != host::VB_INF || !LowWordIs(at - 1, "de")) return 0;
  return (ClassOf(at - 2) & 255) == host::PART_SUBS ? at - 2 : 0;
}

// The words that may stand between a noun and an adjective or participle
// that agrees with it, or between the copula and it: adverbs, adjectives
// and participles, and a conjunction with an adjective before it (el tamaño
// máximo permitido, de tamaño más pequeño, los datos son incorrectos y
// vacíos), this many at the most.
constexpr int kMaxModifiers = 3;
constexpr std::string_view kCoordinating[] = {"o", "y"};
static_assert(std::ranges::is_sorted(kCoordinating));

// An adjective, or a participle but for that of a copula (ha sido, which
// links the word to its subject), also one that spells an adjective (ha
// parecido, not the adjective parecido).
bool IsModifier(long k) {
  const bool adjective = IsAdjectiveClass(ClassOf(k) & 255);
  const auto [person, infinitive] = VerbReading(LowWord(k));
  if (!IsParticiple(person)) return adjective;
  return !std::ranges::binary_search(kCopulas, infinitive);
}

bool SourceAgrees(long noun, bool either_gender = false);
long HeadPastComplement(long noun);

// The Catalan word at the cursor agrees with the noun at `noun` and not
// also with a noun whose complement that one ends (bases de dades
// acceptades: both nouns feminine plural, and the first the subject).
bool OnlyNounAgreed(long noun) {
  const long head = HeadOfComplement(noun);
  return head == 0 || !SourceAgrees(head);
}

// The noun at `noun`, or the head of the complement it ends when the word
// at the cursor agrees with that head alone (HeadPastComplement, which then
// sets `past_complement`); 0 when the word agrees with both.
long NounOrItsHead(long noun, bool& past_complement) {
  const long head = HeadPastComplement(noun);
  past_complement = head != 0;
  if (head != 0) return head;
  return OnlyNounAgreed(noun) ? noun : 0;
}

// The person digit of a third person code, singular or plural (PRI3, PRI6);
// npos for any other person.
std::size_t ThirdPersonDigit(const std::string& persona) {
  const std::size_t at = persona.find_first_of("123456");
  return at != std::string::npos && (persona[at] == '3' || persona[at] == '6') ? at : std::string::npos;
}

// The conjunctions after which a copula whose subject is left out speaks
// of the object of the verb before them (bullid las patatas hasta que estén
// tiernas; retirad las judías cuando estén cocidas).
constexpr std::string_view kUntilOrWhen[] = {"cuando", "hasta"};
static_assert(std::ranges::is_sorted(kUntilOrWhen));

// The verbs that with se link their predicate as a copula does (hasta que
// se vuelvan doradas, se pongan blandas, se hace largo).
constexpr std::string_view kVerbsOfBecoming[] = {"hacer", "mantener", "poner", "volver"};
static_assert(std::ranges::is_sorted(kVerbsOfBecoming));

// How many words back from the verb at `k` its se stands: right before it,
// or before the pronoun of the person it happens to (los dientes se me han
// vuelto amarillos; la cara se le pone roja); 0 where there is none.
long SeOfBecoming(long k) {
  if (LowWordIs(k - 1, "se")) return 1;
  return host::InListLowered(zungen::PalabraEnLista(k - 1), kPersonsPronouns) && LowWordIs(k - 2, "se") ? 2 : 0;
}

// The word at `k` is a form of such a verb after se.
bool Becoming(long k) {
  return SeOfBecoming(k) != 0 && host::InList(VerbReading(LowWord(k)).second, kVerbsOfBecoming);
}

// The participle at `k` of a verb of becoming after haber and se (la señal
// se ha vuelto roja): the compound tense, whose auxiliary links its
// predicate as the simple form does.
bool BecomingInCompound(long k) {
  const auto [person, infinitive] = VerbReading(LowWord(k));
  return IsParticiple(person) && host::InList(infinitive, kVerbsOfBecoming) &&
         VerbReading(LowWord(k - 1)).second == kHaber && SeOfBecoming(k - 1) != 0;
}

// The offset of "hasta" of "hasta que", or of "cuando", right before the
// copula (or the se of a verb of becoming) of the third person at `k`, whose number it sets in `plural`; 0
// when there is none such.
long ConjunctionOfLeftOutSubject(long k, bool& plural) {
  long at = k - 1;
  if (Becoming(k)) at -= SeOfBecoming(k);
  const bool que = LowWordIs(at, "que");
  if (que) --at;
  if (!host::InListLowered(zungen::PalabraEnLista(at), kUntilOrWhen) || (LowWordIs(at, "hasta")) != que) return 0;
  const std::string persona = VerbReading(LowWord(k)).first;
  const std::size_t digit = ThirdPersonDigit(persona);
  if (digit == std::string::npos) return 0;
  plural = persona[digit] == '6';
  return at;
}

// The prepositions of a complement of the verb that may stand between its
// object and "hasta que" or "cuando" (batid las yemas con el azúcar hasta
// que queden blancas).
constexpr std::string_view kWithOrIn[] = {"con", "en"};
static_assert(std::ranges::is_sorted(kWithOrIn));

// The noun right before "hasta que" or "cuando" and the copula at `k`, with a
// determiner of its own, of the third person's number of the copula: the
// subject left out; or, when that noun is of the other number and ends a
// complement with con or en, the noun with a determiner before the
// complement, of the copula's number.  Its offset, 0 when there is none such.
long ObjectBeforeConjunction(long k) {
  bool copula_plural = false;
  const long at = ConjunctionOfLeftOutSubject(k, copula_plural);
  bool plural = false;
  if (at == 0 || NounWithDeterminer(at - 1, plural) == Gender::kNone) return 0;
  if (plural == copula_plural) return at - 1;
  const long opening = OpeningOf(at - 1).at;
  if (!host::InListLowered(zungen::PalabraEnLista(opening - 1), kWithOrIn) || host::LineEndAfter(opening - 2)) return 0;
  if (NounWithDeterminer(opening - 2, plural) == Gender::kNone || plural != copula_plural) return 0;
  return opening - 2;
}

// The Spanish object pronouns of a thing that show its gender and number.
struct ObjectPronoun {
  std::string_view form;
  Gender gender;
  bool plural;
};
constexpr ObjectPronoun kObjectPronouns[] = {{"la", Gender::kFeminine, false},
                                             {"las", Gender::kFeminine, true},
                                             {"lo", Gender::kMasculine, false},
                                             {"los", Gender::kMasculine, true}};
static_assert(std::ranges::is_sorted(kObjectPronouns, {}, &ObjectPronoun::form));

// The object pronoun written onto the verb before "hasta que" or "cuando"
// and the copula right before the cursor stands for the subject left out
// (hervidlas hasta que estén tiernas; dejadlos cocer hasta que estén
// blandos; las hervimos hasta que estén tiernas), an adverb between the copula and the cursor or not (hasta que
// estén bien blandos): its gender and number, kNone when there is none such
// or it is not of the copula's number.
Gender PronounBeforeConjunction(bool& plural) {
  const long copula = (ClassOf(-1) & 255) == host::PART_ADV ? -2 : -1;
  if (!std::ranges::binary_search(kCopulas, VerbReading(LowWord(copula)).second) && !Becoming(copula))
    return Gender::kNone;
  bool copula_plural = false;
  const long at = ConjunctionOfLeftOutSubject(copula, copula_plural);
  if (at == 0) return Gender::kNone;
  std::string pronouns = zuntradi::SpanishVerbAndPronouns(LowWord(at - 1)).pronouns;
  // The pronoun may be written onto the verb before the infinitive before
  // them (dejadlos cocer hasta que estén blandos).
  if (pronouns.empty() && zuntradi::SpanishVerb(LowWord(at - 1)).persona == host::VB_INF && !host::LineEndAfter(at - 2))
    pronouns = zuntradi::SpanishVerbAndPronouns(LowWord(at - 2)).pronouns;
  // Or before the finite verb right before them (las hervimos hasta que
  // sean tiernas).
  if (pronouns.empty()) {
    const zuntradi::VerbReading verb = zuntradi::SpanishVerb(LowWord(at - 1));
    if (verb.verb && !host::IsNonFinitePerson(verb.persona) && !host::LineEndAfter(at - 2))
      pronouns = LowWord(at - 2);
  }
  const auto it = std::ranges::lower_bound(kObjectPronouns, std::string_view(pronouns), {}, &ObjectPronoun::form);
  if (it == std::end(kObjectPronouns) || it->form != pronouns || it->plural != copula_plural) return Gender::kNone;
  plural = it->plural;
  return it->gender;
}

// The Spanish verbs after whose object pronoun an adjective tells the
// state the object is kept or found in (les dents, les tinc blanques: los
// dientes, los tengo blancos; el pa, el vull torrat: lo quiero tostado).
constexpr std::string_view kVerbsOfTheObjectsState[] = {"dejar", "encontrar", "preferir", "querer", "tener", "ver"};
static_assert(std::ranges::is_sorted(kVerbsOfTheObjectsState));
// The Catalan object pronouns of a thing, written whole, with the gender
// and number they show.
constexpr ObjectPronoun kCatalanObjectPronouns[] = {{"el", Gender::kMasculine, false},
                                                    {"els", Gender::kMasculine, true},
                                                    {"la", Gender::kFeminine, false},
                                                    {"les", Gender::kFeminine, true}};
static_assert(std::ranges::is_sorted(kCatalanObjectPronouns, {}, &ObjectPronoun::form));

// The Spanish object pronoun before a finite verb of kVerbsOfTheObjectsState
// right before the cursor, an adverb between or not, where the Catalan
// pronoun it translates is of the gender and number `source` and
// `source_plural` of the Catalan word at the cursor: the adjective says the
// object's state and takes the Spanish pronoun's gender and number, which
// it sets in `plural`; kNone when there is none such.
Gender PronounBeforeVerbOfState(Gender source, bool source_plural, bool& plural) {
  const long verb = (ClassOf(-1) & 255) == host::PART_ADV ? -2 : -1;
  const auto [person, infinitive] = VerbReading(LowWord(verb));
  if (person.empty() || host::IsNonFinitePerson(host::UCase(person)) ||
      !std::ranges::binary_search(kVerbsOfTheObjectsState, std::string_view(infinitive)) ||
      host::LineEndAfter(verb - 1))
    return Gender::kNone;
  const std::string catalan = SourceWord(verb - 1);
  const auto was =
      std::ranges::lower_bound(kCatalanObjectPronouns, std::string_view(catalan), {}, &ObjectPronoun::form);
  if (was == std::end(kCatalanObjectPronouns) || was->form != catalan || was->gender != source ||
      was->plural != source_plural)
    return Gender::kNone;
  const std::string spanish = LowWord(verb - 1);
  const auto it = std::ranges::lower_bound(kObjectPronouns, std::string_view(spanish), {}, &ObjectPronoun::form);
  if (it == std::end(kObjectPronouns) || it->form != spanish) return Gender::kNone;
  plural = it->plural;
  return it->gender;
}

// The plural todos or todas after a copula at `k`, which stands for the
// subject as the adjective after it does (els senyals estaven tots trencats:
// las señales estaban todas rotas).
constexpr std::string_view kAll[] = {"todas", "todos"};
static_assert(std::ranges::is_sorted(kAll) && kAll[0].size() == kAll[1].size());

bool AllAfterCopula(long k) {
  // Asked of nearly every word: its length tells most at once.
  const std::string_view word = zungen::PalabraEnLista(k);
  if (word.size() != kAll[0].size()) return false;
  return std::ranges::binary_search(kAll, std::string_view(host::LCase(word))) &&
         std::ranges::binary_search(kCopulas, VerbReading(LowWord(k - 1)).second);
}

// The noun that the adjective or participle at the cursor agrees with: the
// noun before it (el icono blanca, datos cifradas), or the subject of a
// copula before it (el resto es muy pequeña, el atajo que has creado es
// generada), past a complement of the subject (los datos del usuario están
// corruptas), modifiers between allowed (kMaxModifiers); its offset, 0 when
// the link is not plain.  `past_complement` tells a head found past the
// complement of its noun (HeadPastComplement).
long NounAgreedWith(bool& past_complement) {
  bool plural = false;
  if (NounWithDeterminer(-1, plural) != Gender::kNone) {
    const long head = HeadPastComplement(-1);
    past_complement = head != 0;
    return head != 0 ? head : -1;
  }
  long k = -1;
  for (int words = 0; words < kMaxModifiers; ++words) {
    // The participle of a verb of becoming links what follows it.
    if (BecomingInCompound(k)) break;
    if ((ClassOf(k) & 255) == host::PART_ADV || IsModifier(k) || AllAfterCopula(k)) {
      --k;
    } else if (std::ranges::binary_search(kCoordinating, std::string_view(LowWord(k))) && IsModifier(k - 1)) {
      k -= 2;
    } else {
      break;
    }
  }
  // A number that names the noun stands between them (el senyal 1 definit:
  // la señal 1 definida).
  if (IsFigure(LowWord(k)) && (ClassOf(k - 1) & 255) == host::PART_SUBS) --k;
  if (NounWithDeterminer(k, plural) != Gender::kNone) return NounOrItsHead(k, past_complement);
  const auto [person, infinitive] = VerbReading(LowWord(k));
  // A noun with no determiner, unless it reads as the copula (son); one
  // whose determiner is of another gender or number has not been read as
  // this noun.
  // A verb of becoming after se links the predicate to the object before
  // hasta que or cuando, or else to its subject (la señal se vuelve roja),
  // in the compound tense too, from its auxiliary (se ha vuelto roja).
  if (const long becoming = Becoming(k) ? k : BecomingInCompound(k) ? k - 1 : 0; becoming != 0) {
    if (const long object = ObjectBeforeConjunction(becoming); object != 0) return object;
    const long noun = SubjectOfCopula(becoming);
    return noun != 0 && OpensClauseWithDeterminer(noun) && NounWithDeterminer(noun, plural) != Gender::kNone ? noun
                                                                                                             : 0;
  }
  if (!std::ranges::binary_search(kCopulas, infinitive))
    return NounOfOneGender(k, plural) != Gender::kNone && FindDeterminer(zungen::Palabra(k - 1)) == nullptr
               ? NounOrItsHead(k, past_complement)
               : 0;
  if (IsParticiple(person) && VerbReading(LowWord(--k)).second != kHaber) return 0;
  if (const long object = ObjectBeforeConjunction(k); object != 0) return object;
  // A finite verb of the first or second person has a subject of its own, no
  // noun before it (aquest matí he sortit prompte: esta mañana he salido
  // pronto); the command of tu spells the third person (parece).
  if (const std::string finite = host::UCase(VerbReading(LowWord(k)).first);
      !finite.starts_with("IMP") && finite.find_first_of("123456") != std::string::npos &&
      ThirdPersonDigit(finite) == std::string::npos)
    return 0;
  long noun = SubjectOfCopula(k);
  if (noun == 0) return 0;
  if (!OpensClauseWithDeterminer(noun)) {
    const long head = HeadOfComplement(noun);
    noun = head != 0 ? head : HeadOfInfinitive(noun);
  }
  if (noun == 0 || !OpensClauseWithDeterminer(noun)) return 0;
  return NounWithDeterminer(noun, plural) == Gender::kNone ? 0 : noun;
}

// The gender and number that the Catalan determiner before the noun at
// `noun` shows, or a possessive there, which the Catalan forms hold as an
// adjective (el meu regle és llarg: mi regla es larga).
Gender DeterminerGender(long noun, bool& plural) {
  const std::string before = SourceWord(noun - 1);
  if (!std::ranges::binary_search(zuncorr::kPosesivos, std::string_view(before)))
    return SourceGender(before, IsDeterminerClass, plural);
  return SourceGender(before, [](int part) { return IsDeterminerClass(part) || IsAdjectiveClass(part); }, plural);
}

// The Catalan source agrees too: its noun and its adjective or participle
// at the cursor have one number and the noun's gender is the word's or the
// word has both (les opcions exactes), so that the Spanish word is to follow
// the Spanish noun (la imatge del ratolí ampliada says ampliada of imatge,
// not of ratolí).
// With `either_gender`, a noun of both genders (la fi, el fi) agrees with a
// word of either.
bool SourceAgrees(long noun, bool either_gender) {
  bool noun_plural = false;
  Gender noun_gender = SourceGender(SourceWord(noun), IsNounClass, noun_plural);
  // A Catalan form that is a noun of either gender (vespres: the evenings,
  // els vespres, and vespers, les vespres) is of its determiner's (els
  // vespres són llargs: las noches son largas).
  if (noun_gender == Gender::kBoth && !either_gender) {
    bool det_plural = false;
    const Gender det = DeterminerGender(noun, det_plural);
    if ((det == Gender::kMasculine || det == Gender::kFeminine) && det_plural == noun_plural) noun_gender = det;
  }
  // A form that is a noun of both numbers (pols: the dust, and the plural
  // of pol) is of its determiner's number and, where it has that gender in
  // that number, of its gender (la pols és espessa: el polvo es espeso).
  if (noun_gender == Gender::kNone && !either_gender) {
    bool det_plural = false;
    const Gender det = DeterminerGender(noun, det_plural);
    const Gender in_number =
        det == Gender::kNone ? Gender::kNone : SourceGenderIn(SourceWord(noun), IsNounClass, det_plural);
    // So is a noun that the source forms hold as no noun at all, only as
    // the verb it spells too, which the translation reads as the noun after
    // its determiner (el regle és llarg: la regla es larga).
    const std::optional<std::vector<int>> readings = GenderedInflections(SourceWord(noun), IsNounClass);
    const bool no_noun = readings && readings->empty();
    if ((det == Gender::kMasculine || det == Gender::kFeminine) &&
        (in_number == det || in_number == Gender::kBoth || no_noun)) {
      noun_gender = det;
      noun_plural = det_plural;
    }
  }
  // A noun whose form the Catalan forms hold in the other gender alone,
  // as the plural of another noun, is of its determiner's, which the
  // translation read it by (els regles, of regle, not of regla: las
  // reglas son largas).
  if ((noun_gender == Gender::kMasculine || noun_gender == Gender::kFeminine) && !either_gender) {
    bool det_plural = false;
    const Gender det = DeterminerGender(noun, det_plural);
    if ((det == Gender::kMasculine || det == Gender::kFeminine) && det != noun_gender && det_plural == noun_plural)
      noun_gender = det;
  }
  const bool both = either_gender && noun_gender == Gender::kBoth;
  if (noun_gender != Gender::kMasculine && noun_gender != Gender::kFeminine && !both) return false;
  bool plural = false;
  const std::string word = SourceWord(0);
  Gender gender = SourceGender(word, IsAdjectiveClass, plural);
  if (gender == Gender::kNone) gender = SourceParticiple(word, plural);
  if (gender == Gender::kNone) return false;
  return (both || gender == noun_gender || gender == Gender::kBoth) && plural == noun_plural;
}

// The Catalan word at the cursor plainly does not agree with the noun at
// `noun`: both of one gender and one number, and either differs (fitxer,
// inesperada).
bool SourceDisagrees(long noun) {
  bool noun_plural = false;
  const Gender noun_gender = SourceGender(SourceWord(noun), IsNounClass, noun_plural);
  if (noun_gender != Gender::kMasculine && noun_gender != Gender::kFeminine) return false;
  bool plural = false;
  const std::string word = SourceWord(0);
  Gender gender = SourceGender(word, IsAdjectiveClass, plural);
  if (gender == Gender::kNone) gender = SourceParticiple(word, plural);
  if (gender != Gender::kMasculine && gender != Gender::kFeminine) return false;
  return gender != noun_gender || plural != noun_plural;
}

// The noun whose complement the noun at `noun` ends, when the Catalan word
// at the cursor agrees with that head and plainly not with the nearer noun:
// fi de fitxer inesperada says inesperada of fi, feminine in Catalan but
// masculine in Spanish (fin de fichero inesperado); la mida de fitxer
// màxima: el tamaño de fichero máximo.  Its offset, 0 when there is none.
long HeadPastComplement(long noun) {
  const long head = HeadOfComplement(noun);
  if (head == 0 || !SourceDisagrees(noun)) return 0;
  bool plural = false;
  // The Spanish head of one gender (not modelo, el or la modelo).
  if (NounOfOneGender(head, plural) == Gender::kNone) return 0;
  return SourceAgrees(head, true) ? head : 0;
}

// The Catalan word at the cursor is a noun in the gender and number of the
// determiner `det` before it, as the first pass wrote that in the Catalan
// noun's gender; a noun of both genders in that number may be either (molta
// son: mucho sueño, la son and el son).
bool WrittenForSourceNoun(const Determiner& det) {
  // gaire, one form for both genders, was written as mucho whatever its
  // noun (gaire gent: mucha gente).
  if (SourceWord(-1) == "gaire") return !det.plural;
  // The readings of the determiner's number alone count (molta pols: the
  // dust, not the plural of pol).
  const Gender gender = SourceGenderIn(SourceWord(0), IsNounClass, det.plural);
  if (gender == det.gender || gender == Gender::kBoth) return true;
  // A noun that the Catalan forms hold in the other gender alone (regles,
  // as regla's) or as no noun at all (regle), after a Catalan determiner or
  // possessive of `det`'s gender and number alone, was read as that
  // determiner's noun (els nostres regles: nuestras reglas; molts regles:
  // muchas reglas); not a verb of the third person, which follows the
  // determiner that stands for its subject (el nostre costa més: el nuestro
  // cuesta más).
  bool plural = false;
  const auto of_determiner = [](int part) { return IsDeterminerClass(part) || IsAdjectiveClass(part); };
  if (SourceGender(SourceWord(-1), of_determiner, plural) != det.gender || plural != det.plural) return false;
  // The command of tu spells the third person of the present (costa); a
  // subjunctive, which wants a que before its subject, is read as the noun
  // (el nostre regle: nuestra regla).
  const std::string person = zuntradi::CatalanVerb(SourceWord(0)).persona;
  if (person.starts_with("PRS") || person.starts_with("PIS")) return true;
  return person.empty() || (!person.ends_with('3') && !person.ends_with('6') && !person.starts_with("IMP2"));
}

// The word `offset` places from the cursor, then current, written as the
// determiner `d` in the other gender.
void WriteOtherGender(long offset, const Determiner& d) {
  zungen::DamePalabra(offset);
  zuncorr::CoInfCompl();
  zuncorr::ModiPalabra(zuncorr::PonMayuscula(d.other, zungl.infcomplact.tipoletra), host::MODO_MODIFICAR);
}

// The determiner that stands before an article which already agrees with
// the noun at the cursor, as the first pass wrote it in the Catalan noun's
// gender, takes the article's (totes les dades: todos los datos).
void AgreeBeforeArticle(const Determiner& article) {
  // todo of the adverb sobre todo agrees with nothing (sobretot la casa:
  // sobre todo la casa).
  if (SourceWord(-2) == "sobretot") return;
  const Determiner* head = FindDeterminer(zungl.paltext(-2));
  if (head == nullptr || !head->before_article || head->plural != article.plural || head->gender == article.gender ||
      zuntradi::IsCommandAt(-2))
    return;
  WriteOtherGender(-2, *head);
  zungen::DamePalabra(2);
  zuncorr::CoInfCompl();
}

// The Spanish numerals of one form for both genders, which may stand
// between a plural determiner and its noun (los dos señales: las dos
// señales).  In byte order of the code page.
constexpr std::string_view kNumeralsOfBothGenders[] = {
    "catorce", "cien", "cinco", "cincuenta", "cuarenta", "cuatro", "diecinueve", "dieciocho", "diecisiete",
    "dieciséis", "diez", "doce", "dos", "mil", "noventa", "nueve", "ochenta", "ocho", "once", "quince", "seis",
    "sesenta", "setenta", "siete", "trece", "treinta", "tres", "veinte"};
static_assert(std::ranges::is_sorted(kNumeralsOfBothGenders));

// The longest numeral in words: a longer word is one only in figures.
constexpr std::size_t kLongestNumeral =
    std::ranges::max(kNumeralsOfBothGenders, {}, [](std::string_view n) { return n.size(); }).size();

// A numeral of both genders in figures or words, `written` in any letter
// case: asked of nearly every noun, so told with no string of its own.
bool NumeralOfBothGenders(std::string_view written) {
  if (written.empty()) return false;
  if (std::ranges::all_of(written, [](char c) { return c >= '0' && c <= '9'; })) return true;
  if (written.size() > kLongestNumeral) return false;
  char buffer[kLongestNumeral];
  return std::ranges::binary_search(kNumeralsOfBothGenders, LoweredInto(written, buffer), kByFirstByte);
}

// The Spanish adjectives shortened before a masculine singular noun (un
// buen rato, un mal olor, el primer día), by their full masculine form.
struct ShortenedForm {
  std::string_view full, shortened;
};
constexpr ShortenedForm kShortenedBeforeNoun[] = {
    {"alguno", "alg\xFAn"}, {"bueno", "buen"},       {"malo", "mal"},
    {"ninguno", "ning\xFAn"}, {"primero", "primer"}, {"tercero", "tercer"},
};
static_assert(std::ranges::is_sorted(kShortenedBeforeNoun, {}, &ShortenedForm::full));

// `form`, a masculine singular, as it stands before its noun.
std::string BeforeNoun(const std::string& form) {
  const std::string low = host::LCase(form);
  const auto it = std::ranges::lower_bound(kShortenedBeforeNoun, std::string_view(low), {}, &ShortenedForm::full);
  return it != std::end(kShortenedBeforeNoun) && it->full == low ? std::string(it->shortened) : form;
}

// A plural determiner and a numeral of both genders before the noun at the
// cursor, the determiner in the Catalan noun's gender: it takes the
// Spanish noun's (els dos senyals: las dos señales; les dues valls: los
// dos valles).
void AgreeAcrossNumeral() {
  if (!NumeralOfBothGenders(zungl.paltext(-1))) return;
  const Determiner* det = FindDeterminer(zungl.paltext(-2));
  if (det == nullptr || !det->plural || zuntradi::IsCommandAt(-2)) return;
  if (host::LineEndAfter(-1) || host::LineEndAfter(-2)) return;
  if ((zuntrad::TrPartVal(zungl.paldic(0), 0).part & 255) != host::PART_SUBS) return;
  bool plural = true;
  Gender gender = NounGender(zungl.paldic(0), plural);
  if (gender == Gender::kBoth) gender = TranslationGender(SourceWord(0), zungl.paldic(0));
  if (gender == Gender::kNone || gender == Gender::kBoth || !plural || gender == det->gender) return;
  WriteOtherGender(-2, *det);
  zungen::DamePalabra(2);
  zuncorr::CoInfCompl();
}

// A determiner and an adjective before the noun at the cursor, both written
// in the Catalan noun's gender by the first pass, take the Spanish noun's
// (el vostre nou compte: vuestra nueva cuenta; la gran senyal: la gran
// señal, an adjective of both genders as it is); after a possessive of both
// genders the adjective alone (el meu nou compte: mi nueva cuenta).  The
// Catalan adjective and noun must agree, so that the difference is the
// nouns' alone.  The cursor ends on the noun.
void AgreeAcrossAdjective() {
  const Determiner* det = FindDeterminer(zungl.paltext(-2));
  const bool possessive = FindPossessive(zungl.paltext(-2)) != nullptr;
  if ((det == nullptr && !possessive) || zuntradi::IsCommandAt(-2)) return;
  // An adjective, also one whose first reading is another (mal, the adverb
  // and the noun too; mejor and peor, adverbs first and of both genders:
  // el mejor comida: la mejor comida).
  if ((ClassOf(-1) & 255) != host::PART_ADJ && AgreeingWord(LowWord(-1), true).gender == Gender::kNone &&
      !Adjective(LowWord(-1)))
    return;
  // One phrase on one line: a message on the next line opens with its own
  // noun (en el remot / camí a l'ordre).
  if (host::LineEndAfter(-1) || host::LineEndAfter(-2)) return;
  if ((zuntrad::TrPartVal(zungl.paldic(0), 0).part & 255) != host::PART_SUBS) return;
  bool source_plural = false;
  const Gender source = SourceGender(SourceWord(0), IsNounClass, source_plural);
  if (source != Gender::kMasculine && source != Gender::kFeminine) return;
  if (det != nullptr && (det->gender != source || det->plural != source_plural)) return;
  bool adjective_plural = false;
  const Gender adjective_source = SourceGender(SourceWord(-1), IsAdjectiveClass, adjective_plural);
  if (adjective_source == Gender::kNone || adjective_plural != source_plural) return;
  if (adjective_source != Gender::kBoth && adjective_source != source) return;
  const std::string adjective = host::LCase(zungl.paltext(-1));
  const Agreeing word = AgreeingWord(adjective);
  if (word.plural != source_plural && word.gender != Gender::kNone) return;
  bool plural = source_plural;
  Gender gender = NounGender(zungl.paldic(0), plural);
  if (gender == Gender::kBoth) gender = TranslationGender(SourceWord(0), zungl.paldic(0));
  if (gender == Gender::kNone || gender == Gender::kBoth || plural != source_plural || gender == source) return;
  // The first pass may have written the adjective in the Spanish noun's
  // gender already (una mala olor: mal olor); then the determiner alone
  // changes.
  if (word.gender != Gender::kNone && word.gender != source && word.gender != gender) return;
  std::string form = word.gender == Gender::kNone || word.gender == gender ? adjective
                                                                             : OtherGender(adjective, word, gender);
  // Made masculine, it takes the short form (una bona estona: un buen rato).
  if (gender == Gender::kMasculine && !source_plural) form = BeforeNoun(form);
  if (form.empty() || (det == nullptr && form == adjective)) return;
  if (det != nullptr) {
    WriteOtherGender(-2, *det);
    zungen::DamePalabra(1);
  } else {
    zungen::DamePalabra(-1);
  }
  zuncorr::CoInfCompl();
  if (form != adjective)
    zuncorr::ModiPalabra(zuncorr::PonMayuscula(form, zuncorr::VerMayuscula(zungl.paltext(0))), host::MODO_MODIFICAR);
  // An article made masculine after a or de contracts with it (a la
  // siguiente comissió: al siguiente commit); the cursor stays on the
  // adjective, one place lower.
  zungen::DamePalabra(0);
  zuncorr::CoInfCompl();
  Tr2iContraccion();
  zungen::DamePalabra(1);
  zuncorr::CoInfCompl();
}

// The Catalan adverbs of quantity, spelt as the masculine singular of a
// quantifier (molt, poc, tant).
constexpr std::string_view kQuantityAdverbs[] = {"bastant", "força", "massa", "molt", "poc", "prou", "tant"};
static_assert(std::ranges::is_sorted(kQuantityAdverbs));
// Catalan adverbs of time spelt as the masculine singular of an adjective
// that is rare beside them: the Valencian prompte after a noun says when the
// verb happens (servir el sopar prompte: servir la cena pronto), while the
// adjective of something quick shows its gender (una resposta prompta).
constexpr std::string_view kTimeAdverbs[] = {"prompte"};
static_assert(std::ranges::is_sorted(kTimeAdverbs));

// The Spanish quantifiers that the Catalan ones with "de" before a noun
// become (molt de temps: mucho tiempo; poca de gent: poca gente; tants
// d'errors: tantos errores), by gender and number.
struct Quantifier {
  std::string_view masculine, feminine, masculine_plural, feminine_plural;
};
constexpr Quantifier kQuantifiersWithDe[] = {
    {"mucho", "mucha", "muchos", "muchas"}, {"poco", "poca", "pocos", "pocas"}, {"tanto", "tanta", "tantos", "tantas"}};

const Quantifier* FindQuantifier(std::string_view written) {
  const std::string low = host::LCase(written);
  for (const Quantifier& q : kQuantifiersWithDe)
    if (low == q.masculine || low == q.feminine || low == q.masculine_plural || low == q.feminine_plural) return &q;
  return nullptr;
}

// The Spanish verbs whose complement takes de, after which the quantifier
// is the adverb of how much and de that complement's (sabe mucho de cocina,
// habla mucho de política).
constexpr std::string_view kVerbsOfDe[] = {"acordar",  "disfrutar", "dudar",   "entender", "hablar", "olvidar",
                                           "preocupar", "quejar",   "saber",   "tratar"};
static_assert(std::ranges::is_sorted(kVerbsOfDe));

// The words after the noun that a comparison with tant de reaches its com
// within (tant d'entrada com de sortida), at the most.
constexpr long kComparisonReach = 4;

// A com follows the noun at the cursor within its clause: the words after
// the cursor are still the Catalan ones.
bool ComparisonAhead() {
  for (long k = 1; k <= kComparisonReach; ++k) {
    const std::string word = host::LCase(zungen::PalabraEnLista(k));
    if (word == "com") return true;
    if (word.empty() || IsPunctuation(word)) return false;
  }
  return false;
}

}  // namespace

void Tr2iCuantificadorDe() {
  if (!host::EqualIgnoringCase(zungl.paltext(-1), "de")) return;
  // tanto de ... como compares (tant d'entrada com de sortida: tanto de
  // entrada como de salida); with no com after it, tant de counts (tant de
  // vent: tanto viento).
  if (host::EqualIgnoringCase(zungl.paltext(-2), "tanto") && ComparisonAhead()) return;
  const Quantifier* q = FindQuantifier(zungl.paltext(-2));
  // un poco de tiempo keeps its de, as the noun un poco is.
  if (q == nullptr || FindDeterminer(zungen::Palabra(-3)) != nullptr) return;
  if (host::InListLowered(VerbReading(host::LCase(zungen::PalabraEnLista(-3))).second, kVerbsOfDe)) return;
  // A noun that is an adjective too counts, read first as either (molt de
  // fred: mucho frío); the gender is that of its noun rows.
  const std::string noun = zungl.paldic(0);
  const int part = zuntrad::TrPartVal(noun, 0).part & 255;
  if (!IsNounClass(part) && part != host::PART_ADJ) return;
  bool plural = false;
  Gender gender = NounGender(noun, plural);
  if (gender == Gender::kBoth) gender = TranslationGender(SourceWord(0), noun);
  // A Spanish form of a lemma that is a noun and an adjective (frío) is of
  // the gender and number its form has.
  if (gender == Gender::kNone) {
    const Agreeing word = AgreeingWord(host::LCase(noun));
    gender = word.gender;
    plural = word.plural;
  }
  // A noun of both genders (turista) keeps the gender the quantifier was
  // written in (molts de turistes: muchos turistas).
  if (gender == Gender::kBoth) {
    const std::string written = host::LCase(zungl.paltext(-2));
    gender = written == q->feminine || written == q->feminine_plural ? Gender::kFeminine : Gender::kMasculine;
  }
  if (gender != Gender::kMasculine && gender != Gender::kFeminine) return;
  const bool feminine = gender == Gender::kFeminine;
  const std::string_view form = plural ? (feminine ? q->feminine_plural : q->masculine_plural)
                                       : (feminine ? q->feminine : q->masculine);
  zungen::DamePalabra(-1);  // onto de
  zungen::ModificaPalabra("", host::MODO_BORRAR);
  zungen::DamePalabra(-1);  // onto the quantifier
  zuncorr::CoInfCompl();
  zuncorr::ModiPalabra(zuncorr::PonMayuscula(form, zuncorr::VerMayuscula(zungl.paltext(0))), host::MODO_MODIFICAR);
  zungen::DamePalabra(1);
  zuncorr::CoInfCompl();
}

namespace {

// The Spanish noun that a participle before it counts a time by, as Catalan
// "un cop" does (un cop acabada la feina: una vez acabado el trabajo).
constexpr std::string_view kOnce = "vez";

// A participle that opens its clause, or follows "vez", before the article
// of its noun stands for a clause of its own and agrees with that noun as
// the article does (acabada la feina: acabado el trabajo; un cop feta la
// feina: una vez hecho el trabajo).  `article` is the article as the first
// pass wrote it, `gender` the Spanish noun's; the cursor, on the noun,
// returns there.
void AgreeParticipleBeforeArticle(const Determiner& article, Gender gender) {
  const std::string low = LowWord(-2);
  if (!IsParticiple(VerbReading(low).first)) return;
  if (!ClauseStartsAt(-2) && !LowWordIs(-3, kOnce)) return;
  const Agreeing word = AgreeingWord(low);
  if (word.gender != article.gender || word.plural != article.plural) return;
  const std::string form = OtherGender(low, word, gender);
  if (form.empty() || form == low) return;
  zungen::DamePalabra(-2);
  zuncorr::CoInfCompl();
  zuncorr::ModiPalabra(zuncorr::PonMayuscula(form, zuncorr::VerMayuscula(zungl.paltext(0))), host::MODO_MODIFICAR);
  zungen::DamePalabra(2);
  zuncorr::CoInfCompl();
}

}  // namespace

namespace {

// The Catalan word `i` places from the cursor is a name after the article
// of gender `gender`: written with a capital, and in small letters no noun
// of that gender (València, also the feminine valència, the chemist's).
bool IsNameAfter(long i, Gender gender) {
  const long at = host::lspals.ipa + i;
  if (at < 0 || at >= static_cast<long>(host::lspals.colTx.size())) return false;
  const std::string& written = std::as_const(host::lspals.colTx)[static_cast<std::size_t>(at)].palori;
  if (written.empty() || written == host::LCase(written)) return false;
  bool plural = false;
  const Gender source = SourceGender(SourceWord(i), IsNounClass, plural);
  return source != gender && source != Gender::kBoth;
}


// The Spanish noun `noun` (small letters), of the other gender in the
// number `plural`, in the gender `gender`: a form of the same lemma, also
// one that is an adjective too (maestros: maestras); "" when the form is of
// `gender` already or no such lemma has one.
std::string NounInGender(const std::string& noun, Gender gender, bool plural) {
  RSet forms(zungl.bd_metaflex_Veu);
  RSet lemmas(zungl.bd_metabas_IdMeta);
  RSet others(zungl.bd_metaflex_IdMetaFlex);
  forms.Seek({noun});
  for (; !forms.eof && forms("Veu").TextOr() == noun; forms.MoveNext()) {
    lemmas.Seek({forms("IdMeta")});
    if (lemmas.noesta || !IsNounClass(zungen::Int(lemmas, "Part") & 255)) continue;
    const int flex = zungen::Int(forms, "Flexio");
    if (GenderOf(flex) == gender) return "";
    if (GenderOf(flex) == Gender::kNone || PluralInflection(flex) != plural) continue;
    others.Seek({forms("IdMeta"), Inflection(gender, plural)});
    if (!others.noesta) return std::string(others("Veu").TextOr());
  }
  return "";
}

// The Catalan noun at the cursor is one form of both genders in the number
// of the determiner `det` (mestres, of mestre and mestra), and the Catalan
// determiner before it, or the possessive that the Catalan forms hold as an
// adjective (la nostra cap: nuestra jefa), is of `det`'s gender: it tells the
// noun's.
bool DeterminerTellsTheGender(const Determiner& det) {
  if (SourceGenderIn(SourceWord(0), IsNounClass, det.plural) != Gender::kBoth) return false;
  bool plural = false;
  const auto of_determiner = [](int part) { return IsDeterminerClass(part) || IsAdjectiveClass(part); };
  return SourceGender(SourceWord(-1), of_determiner, plural) == det.gender && plural == det.plural;
}

// After a Spanish possessive of both genders (sus), the gender the Catalan
// possessive it was written from shows (les seves mestres: sus maestras),
// also one the Catalan forms hold as an adjective (la seva cap: su jefa);
// kNone when the Catalan noun at the cursor is not of both genders in that
// number or the possessive shows none.
Gender PossessiveTellsTheGender(const PossessiveOfBothGenders& possessive) {
  if (SourceGenderIn(SourceWord(0), IsNounClass, possessive.plural) != Gender::kBoth) return Gender::kNone;
  bool plural = false;
  const auto of_possessive = [](int part) { return IsDeterminerClass(part) || IsAdjectiveClass(part); };
  const Gender gender = SourceGender(SourceWord(-1), of_possessive, plural);
  return plural == possessive.plural && (gender == Gender::kMasculine || gender == Gender::kFeminine) ? gender
                                                                                                      : Gender::kNone;
}

}  // namespace

void Tr2iConcordArticulo() {
  const Determiner* det = FindDeterminer(zungl.paltext(-1));
  if (det == nullptr) {
    if (const PossessiveOfBothGenders* possessive = FindPossessive(zungl.paltext(-1));
        possessive != nullptr && IsNounClass(zuntrad::TrPartVal(zungl.paldic(0), 0).part & 255)) {
      const Gender gender = PossessiveTellsTheGender(*possessive);
      const std::string low = host::LCase(zungl.paldic(0));
      const std::string form = gender == Gender::kNone ? "" : NounInGender(low, gender, possessive->plural);
      if (!form.empty()) {
        RewriteAtCursor(form, low);
        return;
      }
    }
    AgreeAcrossNumeral();
    AgreeAcrossAdjective();
    return;
  }
  // A command spelt as an article stays as written (:!del PROVA).
  if (zuntradi::IsCommandAt(-1)) return;
  // The reading this run chose for the word must be the noun.
  const std::string noun = zungl.paldic(0);
  // A Catalan noun of both genders takes the determiner's, and so does its
  // Spanish noun, also one that is an adjective too (les mestres: las
  // maestras, not las maestros), where its lemma has that form.
  if (IsNounClass(zuntrad::TrPartVal(noun, 0).part & 255) && DeterminerTellsTheGender(*det) &&
      (!det->pronoun || WrittenForSourceNoun(*det))) {
    const std::string low = host::LCase(noun);
    if (const std::string form = NounInGender(low, det->gender, det->plural); !form.empty()) {
      RewriteAtCursor(form, low);
      return;
    }
  }
  if ((zuntrad::TrPartVal(noun, 0).part & 255) != host::PART_SUBS) return;
  // la, las and los are the weak pronouns too: before a Catalan verb form
  // that is no noun they stay, whatever noun the Spanish verb spells (la
  // rebo: la recibo, not el recibo; no la trobo: no la encuentro).
  if (std::ranges::binary_search(zuntrad::kSpanishArticlesAlsoPronouns, det->form)) {
    bool source_plural = det->plural;
    const std::string source = SourceWord(0);
    if (SourceGender(source, IsNounClass, source_plural) == Gender::kNone && zuntradi::CatalanVerb(source).verb) return;
    // So after jo before the Balearic first person, a noun's form too (jo
    // la record: yo la recuerdo, not el recuerdo).
    const long jo = SourceWord(-2) == "no" ? -3 : -2;
    if (SourceWord(jo) == "jo" && zuntradi::BalearicFirstPerson(source)) return;
  }
  // A name after the masculine article names a club or a team (el
  // València: el Valencia, el Girona), which keeps it.
  if (det->gender == Gender::kMasculine && !det->plural && IsNameAfter(0, det->gender)) return;
  bool plural = det->plural;
  Gender gender = NounGender(noun, plural);
  if (gender == Gender::kBoth) gender = TranslationGender(SourceWord(0), noun);
  const bool stressed_a = TakesMasculineArticle(*det, host::LCase(noun));
  if (det->pronoun && !WrittenForSourceNoun(*det)) return;
  if (!stressed_a) {
    if (gender == Gender::kNone || gender == Gender::kBoth || plural != det->plural) return;
    if (gender == det->gender) {
      AgreeBeforeArticle(*det);
      return;
    }
    if (gender == Gender::kFeminine && !plural && MayStressItsFirstA(noun)) return;
  }
  // The determiner before one that follows another, in the same gender and
  // number, agrees too (la misma medida: el mismo tamaño).
  const Determiner* outer = FindDeterminer(zungl.paltext(-2));
  if (outer != nullptr && !det->after_determiner && !outer->before_article) outer = nullptr;
  if (outer != nullptr && (outer->gender != det->gender || outer->plural != det->plural || zuntradi::IsCommandAt(-2)))
    outer = nullptr;
  if (!stressed_a) AgreeParticipleBeforeArticle(*det, gender);
  WriteOtherGender(-1, *det);
  if (outer != nullptr) {
    WriteOtherGender(-1, *outer);
    // A contraction undone leaves the cursor on its article, before the
    // determiner that followed it; an article made masculine after a or de
    // contracts with it (de la misma medida: del mismo tamaño), the cursor
    // back on the determiner.
    zungen::DamePalabra(1);
    zuncorr::CoInfCompl();
    Tr2iContraccion();
    zuncorr::CoInfCompl();
  }
  // A contraction undone (del: de la) becomes two words, the cursor on the
  // article: the noun is the next word either way.
  zungen::DamePalabra(1);
  zuncorr::CoInfCompl();
}

namespace {

// The words that may stand between a subject noun and its verb: weak
// pronouns, the negation, adverbs and the adjectives and participles of the
// noun (el dinero recaudado no se destina), this many at the most.
constexpr int kMaxBeforeVerb = 4;

bool BeforeVerb(long k) {
  const std::string low = LowWord(k);
  return low == "no" || std::ranges::binary_search(zuntrad::kSpanishWeakPronouns, std::string_view(low)) ||
         (ClassOf(k) & 255) == host::PART_ADV || IsModifier(k);
}

}  // namespace

namespace {

// The noun whose complement ends at `noun`, right before it or before the
// participle or adjective of that noun the complement belongs to (el
// dinero recaudado durante la fiesta se destina); 0 when there is none.
long HeadOfComplementOfModifier(long noun) {
  if (const long head = HeadOfComplement(noun); head != 0) return head;
  long at = noun - 1;
  if (FindDeterminer(zungen::Palabra(at)) != nullptr) --at;
  if ((ClassOf(at) & 255) != host::PART_PREP || !IsModifier(at - 1) || host::LineEndAfter(at - 2)) return 0;
  return IsNounClass(ClassOf(at - 2) & 255) ? at - 2 : 0;
}

// The subject right before the verb at `v`: a noun with a determiner that
// opens the clause, or the head of the complement it ends (el dinero de la
// rifa se destina), past the words that may stand between; its offset, 0
// when there is none.
long SubjectRightBefore(long v) {
  long k = v - 1;
  for (int words = 0; words < kMaxBeforeVerb && BeforeVerb(k) && !host::LineEndAfter(k); ++words) --k;
  if (host::LineEndAfter(k)) return 0;
  // An adverb passed over right after a preposition ends a complement of the
  // noun before it, as a noun does (el dinero de hoy es bueno).
  if (k + 1 < v && (ClassOf(k) & 255) == host::PART_PREP && (ClassOf(k + 1) & 255) == host::PART_ADV)
    k = HeadOfComplement(k + 1);
  else if (!OpensClauseWithDeterminer(k))
    k = HeadOfComplementOfModifier(k);
  bool plural = false;
  if (k == 0 || NounWithDeterminer(k, plural) == Gender::kNone || !OpensClauseWithDeterminer(k)) return 0;
  return k;
}

// How many words a relative clause between a subject and its verb, or the
// complements between two verbs joined by a conjunction, may have.
constexpr int kMaxClauseWords = 8;

// The word at `i` ends the walk over a clause: a mark of punctuation, the
// end of a line, que or a conjunction, which open another.
bool EndsClauseWalk(long i) {
  const std::string low = LowWord(i);
  return low.empty() || IsPunctuation(low) || host::LineEndAfter(i) || low == "que" ||
         (ClassOf(i) & 255) == host::PART_CONJ;
}

// The word at `i` is a finite verb form and no noun (tenía, dan; not
// bolsillo, nor cuenta after its article).
bool FiniteVerbAt(long i) {
  const std::string persona = VerbReading(LowWord(i)).first;
  if (persona.empty() || host::IsNonFinitePerson(persona)) return false;
  const int part = ClassOf(i) & 255;
  return part != host::PART_SUBS && part != host::PART_SUBSADJ && part != host::PART_ADJ &&
         FindDeterminer(zungen::Palabra(i - 1)) == nullptr;
}

// A que within the walk's reach before the verb at `v`, no mark of
// punctuation nor line end between: the walk below seeks the class and the
// verb reading of every word it passes, and most verbs have no que before.
bool QueWithinReach(long v) {
  for (int words = 0;; ++words) {
    const long i = v - 1 - words;
    const std::string low = LowWord(i);
    if (low == "que") return true;
    if (words == kMaxClauseWords || IsPunctuation(low) || host::LineEndAfter(i)) return false;
  }
}

// The word at `i` is a finite verb form right after que, no and a weak
// pronoun between, where no noun stands without its determiner: a form that
// spells a noun too (el dinero que falta llegará; el dinero que le sobra).
bool FiniteRightAfterQue(long i) {
  long before = i - 1;
  if (LowWordIs(before, "se") || std::ranges::binary_search(zuntrad::kSpanishWeakPronouns, LowWord(before))) --before;
  if (LowWordIs(before, "no")) --before;
  if (!LowWordIs(before, "que")) return false;
  const std::string persona = VerbReading(LowWord(i)).first;
  return !persona.empty() && !host::IsNonFinitePerson(persona);
}

// The subject before a relative clause right before the verb at `v`, the
// clause a que with one finite verb of its own and its complements (el
// dinero que tenía en el bolsillo ha desaparecido); its offset, 0 when
// there is none.
long SubjectBeforeRelative(long v) {
  if (!QueWithinReach(v)) return 0;
  int verbs = 0;
  long i = v - 1;
  for (int words = 0; !LowWordIs(i, "que"); ++words, --i) {
    if (words == kMaxClauseWords || EndsClauseWalk(i)) return 0;
    if (FiniteVerbAt(i) || FiniteRightAfterQue(i)) ++verbs;
  }
  if (verbs != 1 || host::LineEndAfter(i - 1)) return 0;
  long noun = i - 1;
  if (!OpensClauseWithDeterminer(noun)) noun = HeadOfComplement(noun);
  bool plural = false;
  if (noun == 0 || NounWithDeterminer(noun, plural) == Gender::kNone || !OpensClauseWithDeterminer(noun)) return 0;
  return noun;
}

long SubjectOf(long v) {
  const long subject = SubjectRightBefore(v);
  return subject != 0 ? subject : SubjectBeforeRelative(v);
}

// The Spanish verbs that take no object, whose que before them is their
// subject (els diners que sobren: el dinero que sobra), and the Catalan
// infinitives of their participles after haber, still to be translated (els
// diners que han sobrat: el dinero que ha sobrado).
constexpr std::string_view kSpanishNoObject[] = {"caer", "desaparecer", "faltar", "llegar", "quedar", "sobrar"};
static_assert(std::ranges::is_sorted(kSpanishNoObject));
constexpr std::string_view kCatalanNoObject[] = {"arribar", "caure", "desaparèixer", "faltar", "quedar", "sobrar"};
static_assert(std::ranges::is_sorted(kCatalanNoObject));
// The Spanish weak pronouns of a person that may stand between que and
// such a verb (els diners que li sobren: el dinero que le sobra).
constexpr auto& kDativesBeforeVerb = zuntrad::kSpanishPersonPronouns;

// The verb at the cursor, of `infinitive`, opens a relative clause whose
// que is its subject: the se of a passive stands between them (els diners
// que es recaptin: el dinero que se recaude), or the verb takes no object;
// no and a weak pronoun of a person may stand between too, and no
// determiner after it opens a subject of its own.  The noun
// before que, with a determiner that opens its clause, is that subject:
// its offset, 0 when there is none.
long AntecedentOfSubjectQue(const std::string& infinitive) {
  long i = -1;
  const bool passive = LowWordIs(i, "se");
  if (passive || host::InListLowered(zungen::PalabraEnLista(i), kDativesBeforeVerb)) --i;
  if (LowWordIs(i, "no")) --i;
  if (!LowWordIs(i, "que") || host::LineEndAfter(i - 1)) return 0;
  const bool no_object = infinitive == "haber" ? !host::LineEndAfter(0) &&
                                                     host::InList(zuntradi::CatalanVerb(LowWord(1)).infinitive,
                                                                  kCatalanNoObject)
                                               : host::InList(infinitive, kSpanishNoObject);
  if (!passive && !no_object) return 0;
  // A determiner after the verb opens its own subject (els diners que es
  // donen els germans: que se dan los hermanos).
  if (!host::LineEndAfter(0) && zuntradi::IsDeterminer(zuntradi::CatalanWord(1).part)) return 0;
  long noun = i - 1;
  if (!OpensClauseWithDeterminer(noun)) noun = HeadOfComplement(noun);
  bool plural = false;
  if (noun == 0 || NounWithDeterminer(noun, plural) == Gender::kNone || !OpensClauseWithDeterminer(noun)) return 0;
  return noun;
}

// The conjunctions that join a second verb to the first, the subject left
// out of the second (el dinero llegará mañana y se destinará a la fiesta).
constexpr std::string_view kJoiningVerbs[] = {"e", "pero", "y"};
static_assert(std::ranges::is_sorted(kJoiningVerbs));

// A joining conjunction among the words the walk of SubjectOfFirstVerb may
// stop at, before the cursor.
bool JoiningWithinReach() {
  for (long k = -1; k >= -1 - kMaxBeforeVerb; --k)
    if (host::InListLowered(zungen::PalabraEnLista(k), kJoiningVerbs)) return true;
  return false;
}

// The verb at the cursor joined by such a conjunction to a finite verb
// before it of the third person, with no noun phrase after the cursor that
// might be its own subject (y se destinarán las ayudas): the subject of that
// verb, its offset, and that verb's number in `first_plural`; 0 when there
// is none such.
long SubjectOfFirstVerb(bool& first_plural) {
  // The walk below stops within reach of the cursor, at a joining
  // conjunction or before; most verbs have none there, and the walk seeks
  // the class and verb reading of every word it passes.
  if (!JoiningWithinReach()) return 0;
  long k = -1;
  for (int words = 0; words < kMaxBeforeVerb && BeforeVerb(k) && !IsModifier(k) && !host::LineEndAfter(k); ++words)
    --k;
  if (!host::InListLowered(zungen::PalabraEnLista(k), kJoiningVerbs) || host::LineEndAfter(k) ||
      host::LineEndAfter(k - 1))
    return 0;
  // The word after it is still Catalan or Spanish already.
  const int after = zuntrad::TrPart(SourceWord(1), 0).part & 255;
  if (FindDeterminer(zungen::Palabra(1)) != nullptr || IsNounClass(ClassOf(1) & 255) || after == host::PART_ART ||
      after == host::PART_DET || IsNounClass(after) || SourceWord(1).starts_with("l'"))
    return 0;
  // A comma may stand before pero (el dinero no da la felicidad, pero
  // ayuda).
  long i = k - 1;
  if (LowWordIs(i, ",") && LowWordIs(k, "pero")) --i;
  for (int words = 0; !FiniteVerbAt(i); ++words, --i)
    if (words == kMaxClauseWords || EndsClauseWalk(i)) return 0;
  // The imperative of tu is spelt as the third person singular of the
  // present (llega), which the look-up may read first.
  const std::string persona = VerbReading(LowWord(i)).first;
  const bool singular_imperative = persona.starts_with(host::VB_IMP) && persona.find('2') != std::string::npos;
  const std::size_t digit = ThirdPersonDigit(persona);
  if (digit == std::string::npos && !singular_imperative) return 0;
  first_plural = !singular_imperative && persona[digit] == '6';
  return SubjectOf(i);
}

}  // namespace

void Tr2iConcordVerbo(const zuntradi::VerbReading& read, std::string_view read_of) {
  // A rule before it may have rewritten the word.
  const std::string low = LowWord(0);
  const zuntradi::VerbReading verb = low == read_of ? read : zuntradi::SpanishVerb(low);
  if (!verb.verb || host::IsNonFinitePerson(verb.persona)) return;
  std::string persona = verb.persona;
  const std::size_t digit = ThirdPersonDigit(persona);
  if (digit == std::string::npos) return;
  const bool verb_plural = persona[digit] == '6';
  // The subject right before it, before a relative clause, or that of the
  // verb before it that a conjunction joins it to, which has the Spanish
  // noun's number already (el dinero llegará y se destinará).
  long k = SubjectOf(0);
  if (k == 0) k = AntecedentOfSubjectQue(verb.infinitive);
  if (k == 0) {
    bool first_plural = false;
    k = SubjectOfFirstVerb(first_plural);
    if (k == 0 || first_plural == verb_plural) return;
  }
  bool plural = false;
  if (NounWithDeterminer(k, plural) == Gender::kNone) return;
  // The Catalan noun is of one number, the verb's, and the Spanish noun of
  // the other.
  bool source_plural = false;
  const Gender source = SourceGender(SourceWord(k), IsNounClass, source_plural);
  if (source == Gender::kNone || source_plural != verb_plural || plural == verb_plural) return;
  persona[digit] = plural ? '6' : '3';
  const std::string form = zuntradi::TriDamePersVb(verb.infinitive, persona);
  RewriteAtCursor(form, LowWord(0));
}

// The Catalan determiners that open a phrase of cosa written algo.
constexpr std::string_view kSomeThing[] = {"alguna", "qualque"};
static_assert(std::ranges::is_sorted(kSomeThing));

namespace {

// The Spanish demonstratives in both genders of one number, as a pronoun
// after a copula writes them (el dubte és aquest: la duda es esta).
struct Demonstrative {
  std::string_view masculine;
  std::string_view feminine;
  bool plural;
};
constexpr Demonstrative kDemonstratives[] = {
    {"aquel", "aquella", false}, {"aquellos", "aquellas", true}, {"ese", "esa", false},
    {"esos", "esas", true},      {"este", "esta", false},        {"estos", "estas", true},
};
static_assert(std::ranges::is_sorted(kDemonstratives, {}, &Demonstrative::masculine));

// The demonstrative `low` at the cursor stands alone after a finite ser and
// before a mark of punctuation or the line's end: a pronoun of the copula's
// subject, which takes the gender of the subject's Spanish noun where the
// Catalan noun had the demonstrative's (el dubte que tinc és aquest: la
// duda que tengo es esta; el problema és aquest: el problema es este).
void DemonstrativeOfSubject(const std::string& low) {
  const auto it = std::ranges::find_if(kDemonstratives, [&](const Demonstrative& d) {
    return d.masculine == low || d.feminine == low;
  });
  if (it == std::end(kDemonstratives)) return;
  const auto [person, infinitive] = VerbReading(LowWord(-1));
  if (infinitive != "ser" || person.empty() || host::IsNonFinitePerson(host::UCase(person)) || host::LineEndAfter(-1))
    return;
  if (!host::LineEndAfter(0) && !IsPunctuation(zungen::Palabra(1))) return;
  bool past_complement = false;
  const long at = NounAgreedWith(past_complement);
  if (at == 0 || past_complement) return;
  const Gender written = it->masculine == low ? Gender::kMasculine : Gender::kFeminine;
  bool source_plural = false;
  if (SourceGender(SourceWord(at), IsNounClass, source_plural) != written || source_plural != it->plural) return;
  bool plural = it->plural;
  const Gender noun = NounOfOneGender(at, plural);
  if (noun == Gender::kNone || noun == written || plural != it->plural) return;
  RewriteAtCursor(std::string(noun == Gender::kMasculine ? it->masculine : it->feminine), low);
}

// The Spanish word `low` three places before the cursor, of the forms
// `masculine` and `feminine`, agreed with the Catalan noun at the cursor
// where the Spanish noun, of `plural`, is of the gender `noun`: it takes
// the Spanish noun's gender (Aquest és el dubte: Esta es la duda; un dels
// dubtes: una de las dudas).
void RegenderWordBefore(const std::string& low, std::string_view masculine, std::string_view feminine, Gender noun,
                        bool plural) {
  const Gender written = masculine == low ? Gender::kMasculine : Gender::kFeminine;
  if (written == noun) return;
  // The Spanish word took the Catalan noun's gender.
  bool source_plural = false;
  if (SourceGender(SourceWord(0), IsNounClass, source_plural) != written || source_plural != plural) return;
  const std::string form(noun == Gender::kMasculine ? masculine : feminine);
  const std::string old = zungen::Palabra(-3);
  zuntrad2::Tr2Modif(-3, 1, zuncorr::PonMayuscula(form, zuncorr::VerMayuscula(old)), old);
}

}  // namespace

void Tr2iDemostrativoSujeto() {
  // A demonstrative three words back (asked first: it is seldom there).
  if (host::LineEndAfter(-1) || host::LineEndAfter(-2) || host::LineEndAfter(-3)) return;
  const std::string_view written = zungen::PalabraEnLista(-3);
  const auto it = std::ranges::find_if(kDemonstratives, [&](const Demonstrative& d) {
    return host::LowersTo(written, d.masculine) || host::LowersTo(written, d.feminine);
  });
  if (it == std::end(kDemonstratives)) return;
  const std::string low = host::LCase(written);
  // The noun after its article, which agrees with it, after a finite ser.
  bool plural = false;
  if (FindDeterminer(zungen::Palabra(-1)) == nullptr) return;
  const Gender noun = NounWithDeterminer(0, plural);
  if (noun == Gender::kNone) return;
  const auto [person, infinitive] = VerbReading(LowWord(-2));
  if (infinitive != "ser" || person.empty() || host::IsNonFinitePerson(host::UCase(person))) return;
  if (it->plural != plural || !ClauseStartsAt(-3)) return;
  RegenderWordBefore(low, it->masculine, it->feminine, noun, plural);
}

namespace {

// The Spanish verbs that take their subject after them as often as before
// (me falta el dinero, ¿dónde está el dinero?, llega el dinero).
constexpr std::string_view kVerbsOfSubjectAfter[] = {"bastar", "estar", "faltar", "llegar",
                                                     "quedar", "ser",   "sobrar", "venir"};
static_assert(std::ranges::is_sorted(kVerbsOfSubjectAfter));

// The Spanish interrogatives that may open a clause before such a verb
// (¿dónde está el dinero?, ¿cuándo llega el dinero?).
constexpr std::string_view kInterrogativesBeforeVerb[] = {"cuándo", "cómo", "dónde", "qué"};
static_assert(std::ranges::is_sorted(kInterrogativesBeforeVerb));

// The Spanish neuter demonstratives, which ser takes in the number of the
// noun after it (esto es dinero, esto son problemas).
constexpr std::string_view kNeuters[] = {"aquello", "eso", "esto"};
static_assert(std::ranges::is_sorted(kNeuters));

// The Spanish demonstratives in both genders and both numbers.
struct DemonstrativeInNumbers {
  std::string_view masculine;
  std::string_view feminine;
  std::string_view masculine_plural;
  std::string_view feminine_plural;
};
constexpr DemonstrativeInNumbers kDemonstrativesInNumbers[] = {
    {"aquel", "aquella", "aquellos", "aquellas"},
    {"ese", "esa", "esos", "esas"},
    {"este", "esta", "estos", "estas"},
};
static_assert(std::ranges::is_sorted(kDemonstrativesInNumbers, {}, &DemonstrativeInNumbers::masculine));

// The row of kDemonstrativesInNumbers with `low` in the number `plural`.
const DemonstrativeInNumbers* FindDemonstrativeIn(const std::string& low, bool plural) {
  const auto it = std::ranges::find_if(kDemonstrativesInNumbers, [&](const DemonstrativeInNumbers& d) {
    return plural ? d.masculine_plural == low || d.feminine_plural == low : d.masculine == low || d.feminine == low;
  });
  return it == std::end(kDemonstrativesInNumbers) ? nullptr : &*it;
}

}  // namespace

void Tr2iVerboAntesSujeto() {
  // The cheap tests first: a Catalan noun of another number than its
  // Spanish one ends in s where the other does not (diners: dinero), and a
  // verb of the list stands before it, or before its determiner, on its line.
  // The last letters are read on the words as they stand, before either is
  // copied in small letters.
  if (!EndsInSAsTheOtherDoesNot(0)) return;
  const std::string source = SourceWord(0);
  const std::string low = LowWord(0);
  const bool determiner = FindDeterminer(zungen::Palabra(-1)) != nullptr;
  long v = determiner ? -2 : -1;
  if (host::LineEndAfter(-1) || host::LineEndAfter(v)) return;
  auto [person, infinitive] = VerbReading(LowWord(v));
  if (!host::InList(infinitive, kVerbsOfSubjectAfter)) return;
  // The participle of a compound tense: its auxiliary takes the number (han
  // llegado el dinero: ha llegado).
  if (IsParticiple(person) && !host::LineEndAfter(v - 1)) {
    std::tie(person, infinitive) = VerbReading(LowWord(v - 1));
    if (infinitive != kHaber) return;
    --v;
  }
  if (person.empty() || host::IsNonFinitePerson(host::UCase(person))) return;
  std::string persona = host::UCase(person);
  const std::size_t digit = ThirdPersonDigit(persona);
  if (digit == std::string::npos) return;
  const bool verb_plural = persona[digit] == '6';
  // The Spanish noun, of the other number (me faltan dinero).
  bool plural = !verb_plural;
  const Gender noun = determiner ? NounWithDeterminer(0, plural) : NounOfOneGender(0, plural);
  if (noun == Gender::kNone || plural == verb_plural) return;
  // The Catalan noun is of the verb's number.
  bool source_plural = false;
  if (SourceGender(source, IsNounClass, source_plural) == Gender::kNone || source_plural != verb_plural) return;
  // Before the verb, past weak pronouns and the negation: the clause's
  // start or an adverb or complement that opens it, an interrogative, a
  // neuter demonstrative before ser, or a demonstrative of the verb's number
  // before ser, its subject's pronoun.
  long k = v - 1;
  while (!host::LineEndAfter(k) &&
         (LowWordIs(k, "no") || host::InListLowered(zungen::PalabraEnLista(k), kPersonsPronouns)))
    --k;
  const DemonstrativeInNumbers* demonstrative = nullptr;
  if (!ClauseStartsAt(k + 1) && !AfterOpeningAdverb(k + 1) && !AfterOpeningComplement(k + 1)) {
    if (host::LineEndAfter(k)) return;
    const std::string before = LowWord(k);
    if (host::InList(before, kInterrogativesBeforeVerb) || (infinitive == "ser" && host::InList(before, kNeuters))) {
      if (!ClauseStartsAt(k)) return;
    } else {
      demonstrative = FindDemonstrativeIn(before, verb_plural);
      if (demonstrative == nullptr || k != v - 1 || infinitive != "ser" || !ClauseStartsAt(k)) return;
    }
  }
  persona[digit] = plural ? '6' : '3';
  const std::string form = zuntradi::TriDamePersVb(infinitive, persona);
  if (form.empty()) return;
  const std::string old = zungen::Palabra(v);
  zuntrad2::Tr2Modif(v, 1, zuncorr::PonMayuscula(form, zuncorr::VerMayuscula(old)), old);
  if (demonstrative == nullptr) return;
  const bool masculine = noun == Gender::kMasculine;
  const std::string_view pronoun =
      plural ? (masculine ? demonstrative->masculine_plural : demonstrative->feminine_plural)
             : (masculine ? demonstrative->masculine : demonstrative->feminine);
  const std::string before = zungen::Palabra(v - 1);
  zuntrad2::Tr2Modif(v - 1, 1, zuncorr::PonMayuscula(std::string(pronoun), zuncorr::VerMayuscula(before)), before);
}

namespace {

// The Spanish pronouns of a part in both genders of one number, before de
// and the noun phrase of the whole (uno de los dientes, una de las dudas).
struct PartOfAWhole {
  std::string_view masculine;
  std::string_view feminine;
};
constexpr PartOfAWhole kPartsOfAWhole[] = {
    {"alguno", "alguna"}, {"algunos", "algunas"}, {"cuántos", "cuántas"}, {"muchos", "muchas"},
    {"ninguno", "ninguna"}, {"pocos", "pocas"},   {"uno", "una"},         {"varios", "varias"},
};
static_assert(std::ranges::is_sorted(kPartsOfAWhole, {}, &PartOfAWhole::masculine));

}  // namespace

void Tr2iPronombrePartitivo() {
  // The noun after its article or possessive, which agrees with it, after
  // de and the pronoun.
  // The pronoun and de are asked first: they are seldom there.
  if (host::LineEndAfter(-1) || host::LineEndAfter(-2) || host::LineEndAfter(-3) || !LowWordIs(-2, "de")) return;
  const std::string_view written = zungen::PalabraEnLista(-3);
  const auto it = std::ranges::find_if(kPartsOfAWhole, [&](const PartOfAWhole& p) {
    return host::LowersTo(written, p.masculine) || host::LowersTo(written, p.feminine);
  });
  if (it == std::end(kPartsOfAWhole)) return;
  const std::string low = host::LCase(written);
  bool plural = false;
  if (OpeningOf(0).at != -1) return;
  const Gender noun = NounWithDeterminer(0, plural);
  if (noun == Gender::kNone) return;
  RegenderWordBefore(low, it->masculine, it->feminine, noun, plural);
}

void Tr2iQuienPlural() {
  // Not after de, which may make quien the whoever a noun is of (els fills
  // de qui treballa aquí: los hijos de quien trabaja aquí).
  if (!LowWordIs(0, "quien") || host::LineEndAfter(-1) || host::LineEndAfter(-2) ||
      (ClassOf(-1) & 255) != host::PART_PREP || LowWordIs(-1, "de"))
    return;
  // The antecedent opens the clause with its determiner, as the subject
  // does: a noun after a verb may be its object, before a quien of whoever
  // (va donar els regals a qui els volia: a quien los quería).
  const Opening opening = OpeningOf(-2);
  if (opening.at != -3 || !opening.plural || !IsNounClass(ClassOf(-2) & 255) || !ClauseStartsAt(-3)) return;
  RewriteAtCursor("quienes", "quien");
}

namespace {

// todos or todas between a copula and the adjective of both genders at the
// cursor takes the gender of the subject's Spanish noun where tots or totes
// agreed with the Catalan one (les olors eren totes agradables: los olores
// eran todos agradables).
void AgreeAllBeforeAdjectiveOfBothGenders() {
  const Determiner* all = AllAfterCopula(-1) ? FindDeterminer(zungl.paltext(-1)) : nullptr;
  if (all == nullptr) return;
  bool past_complement = false;
  const long at = NounAgreedWith(past_complement);
  if (at == 0) return;
  bool plural = all->plural;
  const Gender noun = NounOfOneGender(at, plural);
  if (noun == Gender::kNone || noun == all->gender || !plural) return;
  bool source_plural = false;
  const Gender source = SourceGender(SourceWord(at), IsNounClass, source_plural);
  bool all_plural = false;
  const auto of_all = [](int part) { return IsDeterminerClass(part) || IsAdjectiveClass(part); };
  const Gender tots = SourceGender(SourceWord(-1), of_all, all_plural);
  if ((source != Gender::kMasculine && source != Gender::kFeminine) || source != tots || !source_plural ||
      !all_plural)
    return;
  WriteOtherGender(-1, *all);
  zungen::DamePalabra(1);
  zuncorr::CoInfCompl();
}

}  // namespace

void Tr2iConcordAdjetivo() {
  // An adverb of quantity after a noun says how much the verb does (m'ha
  // fet riure molt: me ha dado risa mucho), and agrees with nothing.
  const std::string source_word = SourceWord(0);
  if (std::ranges::binary_search(kQuantityAdverbs, std::string_view(source_word)) ||
      std::ranges::binary_search(kTimeAdverbs, std::string_view(source_word)))
    return;
  const std::string low = host::LCase(zungl.paltext(0));
  const Agreeing word = AgreeingWord(low, true);
  if (word.gender == Gender::kNone) {
    AgreeAllBeforeAdjectiveOfBothGenders();
    DemonstrativeOfSubject(low);
    return;
  }
  // After the algo of alguna cosa or qualque cosa, which the phrase wrote
  // in the word of the determiner, the adjective is masculine (alguna cosa
  // bona: algo bueno, not algo buena).  Not the algo or nada of an adverb
  // before an adjective (no està gens cansada: no está nada cansada).
  if (word.gender == Gender::kFeminine && !word.plural && host::EqualIgnoringCase(zungen::PalabraEnLista(-1), "algo") &&
      std::ranges::binary_search(kSomeThing, std::string_view(SourceWord(-1)))) {
    RewriteAtCursor(OtherGender(low, word, Gender::kMasculine), low);
    return;
  }
  // A head past a complement has been tested by HeadPastComplement, which
  // takes a Catalan noun of both genders (fi); a noun next to the word must
  // have one gender (not u, the number and the letter).
  bool past_complement = false;
  const long at = NounAgreedWith(past_complement);
  if (at == 0) {
    // The subject left out may be a pronoun's, which shows its gender; the
    // Catalan word has the Spanish one's number.
    bool source_plural = false;
    const std::string source = SourceWord(0);
    Gender source_gender = SourceGender(source, IsAdjectiveClass, source_plural);
    if (source_gender == Gender::kNone) source_gender = SourceParticiple(source, source_plural);
    bool plural = false;
    Gender pronoun = PronounBeforeConjunction(plural);
    if (pronoun == Gender::kNone) pronoun = PronounBeforeVerbOfState(source_gender, source_plural, plural);
    if (pronoun == Gender::kNone || pronoun == word.gender || plural != word.plural ||
        source_gender == Gender::kNone || source_plural != word.plural)
      return;
    RewriteAtCursor(OtherGender(low, word, pronoun), low);
    return;
  }
  if (!past_complement && !SourceAgrees(at)) return;
  // A Spanish noun of one number only may differ in number from the
  // Catalan one it translates, with which the word agrees (els diners
  // recaptats: el dinero recaudado); it takes the Spanish noun's number too.
  bool plural = word.plural;
  const Gender noun = NounOfOneGender(at, plural);
  if (noun == Gender::kNone || (noun == word.gender && plural == word.plural)) return;
  // The number changes only where the Spanish word has that of the Catalan
  // noun, which the Spanish noun has not (segments de text sols: segmentos
  // de texto solo, an adverb).
  if (plural != word.plural) {
    bool source_plural = !word.plural;
    const Gender source = SourceGender(SourceWord(at), IsNounClass, source_plural);
    if (source == Gender::kNone || source_plural != word.plural) return;
  }
  // The todos or todas between them takes the noun's gender too.
  if (const Determiner* all = AllAfterCopula(-1) ? FindDeterminer(zungl.paltext(-1)) : nullptr;
      all != nullptr && all->gender != noun && plural) {
    WriteOtherGender(-1, *all);
    zungen::DamePalabra(1);
    zuncorr::CoInfCompl();
  }
  RewriteAtCursor(OtherInflection(low, word, noun, plural), low);
}

}  // namespace zuntrad2i
