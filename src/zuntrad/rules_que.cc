#include "zuntrad/rules_que.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "host/constants.h"
#include "host/text.h"
#include "host/zungl.h"
#include "zungen/cursor.h"
#include "zuntrad/lookups_class.h"
#include "zuntrad/lookups_tables.h"
#include "zuntrad/rules_a_de.h"
#include "zuntrad/verb_predicates.h"
#include "zuntrad/rule_edits.h"

namespace zuntrad {
namespace {

using host::NO;
using host::SI;
using host::zungl;

// Catalan words of quantity that take the infinitive of what is to be done
// as a noun does (molt per fer, res per dir).
constexpr std::string_view kQuantities[] = {"bastant", "massa", "molt", "poc", "res", "tant"};
static_assert(std::ranges::is_sorted(kQuantities));

// Catalan words that open a comparison the "que" closes (més remei que
// esperar, altra opció que acceptar, menys ganes que riure).
constexpr std::string_view kComparatives[] = {"altra", "altre", "altres", "menys", "més"};
static_assert(std::ranges::is_sorted(kComparatives));

bool NounBefore() {
  return LowClass(TrPartValSubsAdj(zungl.paldic(-1), zungl.paldic(-2), zungl.paldic(0), 0)) == host::PART_SUBS;
}

// A form of preferir opens the comparison too, its first term between
// (prefiero quedarme en casa que salir: prefereixo quedar-me a casa que
// sortir); it is looked for back to the mark that opens the clause.
bool PreferirBefore() {
  for (long back = -1; back >= -6; --back) {
    const std::string word = zungen::Palabra(back);
    if (word.empty() || (word.size() == 1 && !host::IsLetter(word[0]))) return false;
    zungen::ByRef reading;
    if (TrEsVbVal(host::LCase(word), reading.a({"", 0, 0, 0, ""})) == SI &&
        reading.Unpack<5>()[4].TextOr() == "preferir")
      return true;
  }
  return false;
}

bool ComparisonBefore() {
  for (int back = -3; back <= -1; ++back)
    if (host::InListLowered(zungen::PalabraEnLista(back), kComparatives)) return true;
  return PreferirBefore();
}

// The Catalan articles, after which que is the relative qual of a
// preposition of more than one word.
constexpr std::string_view kArticles[] = {"el", "els", "la", "les"};
static_assert(std::ranges::is_sorted(kArticles));

// que after an article and de that a set phrase of a preposition wrote
// (cerca de la que: prop de la; delante del que: davant de el) is qual, in
// the article's number (prop de la qual, davant del qual); SI when written.
bool QualAfterCompoundPreposition() {
  if (host::LineEndAfter(-1) || host::LineEndAfter(-2)) return NO;
  const std::string article = host::LCase(zungen::Palabra(-1));
  if (!host::InList(article, kArticles) || !host::EqualIgnoringCase(zungen::Palabra(-2), "de")) return NO;
  if (!CompoundPrepositionBefore(-2)) return NO;
  WriteCurrent(article.ends_with('s') ? "quals" : "qual");
  return SI;
}

}  // namespace

bool TrReQueInf() {
  if (QualAfterCompoundPreposition()) return SI;
  if (TrEsVbInf(zungl.paldic(1)) != SI) return NO;
  if (!NounBefore() && !host::InListLowered(zungl.paltext(-1), kQuantities)) return NO;
  if (ComparisonBefore()) return NO;
  WriteCurrent("per");
  return SI;
}

}  // namespace zuntrad
