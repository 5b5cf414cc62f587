#include "zuntrad/dative_groups.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "host/constants.h"
#include "host/document.h"
#include "host/text.h"
#include "host/zungl.h"
#include "zuncorr/letter_case.h"
#include "zuncorr/weak_pronouns.h"
#include "zungen/cursor.h"
#include "zuntrad/lists.h"
#include "zuntrad/lookups_class.h"
#include "zuntrad/lookups_tables.h"
#include "zuntrad/rule_edits.h"
#include "zuntrad/rules_numbers.h"

namespace zuntrad {
namespace {

// The Spanish words after "a" that make the indirect object plural: the
// plural determiners and pronouns of persons.
constexpr std::string_view kPluralAfterA[] = {
    "ambas",    "ambos",    "aquellas", "aquellos", "ellas",    "ellos",    "esas",     "esos",
    "estas",    "estos",    "las",      "los",      "mis",      "muchas",   "muchos",   "nosotras",
    "nosotros", "nuestras", "nuestros", "sus",      "todas",    "todos",    "tus",      "unas",
    "unos",     "ustedes",  "varias",   "varios",   "vosotras", "vosotros", "vuestras", "vuestros"};
static_assert(std::ranges::is_sorted(kPluralAfterA));
// The articles after which a count (a las tres, a los dos días, a los pocos
// minutos) tells a time, not a person.
constexpr std::string_view kArticlesBeforeACount[] = {"las", "los"};
constexpr std::string_view kCounts[] = {"cinco", "cuatro", "diez", "doce", "dos",   "nueve", "ocho",
                                        "once",  "pocas",  "pocos", "seis", "siete", "tres"};
static_assert(std::ranges::is_sorted(kCounts));
// The Spanish words that open another clause, where the search ends.
constexpr std::string_view kClauseOpeners[] = {"cuando", "pero", "porque", "que", "si"};
static_assert(std::ranges::is_sorted(kClauseOpeners));
// The farthest the indirect object is looked for after the verb.
constexpr long kObjectReach = 6;

// The dative groups of li and their plural, before the verb and after it;
// after it "los" loses its vowel after a vowel (dona'ls-ho, donar-los-ho).
struct PluralDative {
  std::string_view singular, plural;
};
constexpr PluralDative kPluralDativesBefore[] = {
    {"l'hi", "els el"},  {"la hi", "els la"},   {"les hi", "els les"}, {"li els", "els els"}, {"li ho", "els ho"},
    {"li la", "els la"}, {"li les", "els les"}, {"li'l", "els el"},    {"li'ls", "els els"},
};
static_assert(std::ranges::is_sorted(kPluralDativesBefore, {}, &PluralDative::singular));
constexpr PluralDative kPluralDativesAfter[] = {
    {"-l'hi", "-el"}, {"-la-hi", "-la"},  {"-les-hi", "-les"}, {"-li'l", "-el"},
    {"-li'ls", "-els"}, {"-li-ho", "-ho"}, {"-li-la", "-la"},  {"-li-les", "-les"},
};
static_assert(std::ranges::is_sorted(kPluralDativesAfter, {}, &PluralDative::singular));

}  // namespace

bool StandardCentralDative() {
  return host::zungl.modalitat == "c" && host::zungl.optnoptimo <= host::optconvergent;
}

std::string DativeGroupAfterVerb(std::string_view group) {
  if (!StandardCentralDative())
    for (const DativeGroup& g : kDativeGroups)
      if (!g.every_variety && g.standard.starts_with('-') && group == g.standard) return std::string(g.written);
  return std::string(group);
}

namespace {

// The word `k` places from the cursor in small letters, as a walk after
// the verb for its indirect object reads it; nullopt where the walk stops,
// at the line's or the clause's end.
std::optional<std::string> WordOfTheObjectWalk(long k) {
  if (host::LineEndAfter(k - 1)) return std::nullopt;
  std::string word = host::LCase(zungen::PalabraEnLista(k));
  if (word.empty() || host::InList(word, kClauseEnds) ||
      std::ranges::binary_search(kClauseOpeners, std::string_view(word)))
    return std::nullopt;
  return word;
}

}  // namespace

bool PluralIndirectObjectAfter(long from) {
  for (long k = from; k < from + kObjectReach; ++k) {
    const std::optional<std::string> at = WordOfTheObjectWalk(k);
    if (!at) return false;
    const std::string& word = *at;
    if (word == "al") return false;  // a singular one (se lo di al niño)
    if (word != "a" || host::LineEndAfter(k)) continue;
    const std::string next = host::LCase(zungen::PalabraEnLista(k + 1));
    if (!std::ranges::binary_search(kPluralAfterA, std::string_view(next))) return false;
    if (!host::InList(next, kArticlesBeforeACount)) return true;
    if (host::LineEndAfter(k + 1)) return false;
    const std::string count = host::LCase(zungen::PalabraEnLista(k + 2));
    return !IsNumberText(count) && !std::ranges::binary_search(kCounts, std::string_view(count));
  }
  return false;
}

namespace {

// The Spanish words after "a" that make the indirect object one person: the
// singular possessives and pronouns of persons (se lo diré a mi madre, a
// usted).  The singular articles may tell the time of day (a la una).
constexpr std::string_view kSingularAfterA[] = {"ella", "mi", "nuestra", "nuestro", "su", "tu", "usted",
                                                "vuestra", "vuestro", "él"};
static_assert(std::ranges::is_sorted(kSingularAfterA));

}  // namespace

bool SingularIndirectObjectAfter(long from) {
  for (long k = from; k < from + kObjectReach; ++k) {
    const std::optional<std::string> at = WordOfTheObjectWalk(k);
    if (!at) return false;
    const std::string& word = *at;
    if ((word != "a" && word != "al") || host::LineEndAfter(k)) continue;
    const std::string written = zungen::Palabra(k + 1);
    const std::string next = host::LCase(written);
    // al before an infinitive says when (se lo diré al llegar)
    if (word == "al") return TrEsVbInf(next) != host::SI;
    return std::ranges::binary_search(kSingularAfterA, std::string_view(next)) ||
           zuncorr::VerMayuscula(written) == host::TL_PRIMERAMAYUS;
  }
  return false;
}

namespace {

// The Spanish subject pronouns of persons, each of its number.
constexpr std::string_view kPluralPersonPronouns[] = {"ellas", "ellos"};
constexpr std::string_view kSingularPersonPronouns[] = {"ella", "él"};
static_assert(std::ranges::is_sorted(kPluralPersonPronouns) && std::ranges::is_sorted(kSingularPersonPronouns));
// How many words back the person is looked for.
constexpr long kPersonReach = 16;

}  // namespace

bool PluralPersonBefore(long from) {
  return WalkBackOverSource(from, kPersonReach, [&](long k, const std::string& source) -> std::optional<bool> {
    const std::string written = zungen::PalabraOri(k);
    if (host::InList(source, kPluralPersonPronouns)) return true;
    if (host::InList(source, kSingularPersonPronouns)) return false;
    const PartFlexio spanish = TrPart(source, 0);
    // A name: a person, one (Juan quiere caramelos).
    if (LowClass(spanish) == 0 && zuncorr::VerMayuscula(written) == host::TL_PRIMERAMAYUS) return false;
    if (LowClass(spanish) != host::PART_SUBS && LowClass(spanish) != host::PART_SUBSADJ) return std::nullopt;
    std::string before = host::LCase(zungen::PalabraOri(k - 1));
    if (before.empty() && !host::LineEndAfter(k - 1)) before = host::LCase(zungen::PalabraOri(k - 2));
    const PartFlexio reading = TrPartSubsAdj(source, before, host::LCase(zungen::PalabraOri(k + 1)), 0);
    if (reading.part != host::PART_SUBSPERS) return std::nullopt;
    // The noun of a person heads its phrase after a determiner.
    if (const int part = LowClass(TrPart(before, 0));
        part != host::PART_ART && part != host::PART_DET && !host::InList(before, kSpanishPossessives))
      return std::nullopt;
    return reading.flexio == host::FLX_MPLU || reading.flexio == host::FLX_FPLU ||
           reading.flexio == host::FLX_MPLUALT || reading.flexio == host::FLX_FPLUALT;
  });
}

std::string PluralDativeGroup(std::string_view group, std::string_view verb) {
  const std::string lower = host::LCase(group);
  const auto find = [&](const auto& table) -> const PluralDative* {
    const auto row = std::ranges::lower_bound(table, std::string_view(lower), {}, &PluralDative::singular);
    return row != std::end(table) && row->singular == lower ? &*row : nullptr;
  };
  std::string plural;
  if (const PluralDative* row = find(kPluralDativesBefore)) {
    plural = row->plural;
    // el and la lose their vowel before a vowel or h (els l'he donat).
    if ((plural == "els el" || plural == "els la") && !verb.empty() &&
        zuncorr::PronPosition("a", verb) == host::PR_PRVOCHVB)
      plural = "els l'";
  } else if (const PluralDative* row = find(kPluralDativesAfter)) {
    const bool after_vowel = !verb.empty() && zuncorr::PronPosition("p", verb) == host::PR_VBVOCNOUPR;
    return (after_vowel ? "'ls" : "-los") + std::string(row->plural);
  } else {
    return std::string(group);
  }
  return zuncorr::PonMayuscula(plural, zuncorr::VerMayuscula(group));
}

}  // namespace zuntrad
