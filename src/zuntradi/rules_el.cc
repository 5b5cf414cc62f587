// Rules on el, els and the enclitic -los: Catalan writes the article and
// the object pronouns alike, Spanish tells them apart (el / le, lo; los /
// les).
#include <string>

#include "host/constants.h"
#include "zungen/cursor.h"
#include "zungen/frame.h"
#include "zuntrad/lookups_class.h"
#include "zuntradi/rules.h"

namespace zuntradi {
namespace {

// A word that holds only punctuation of these, or the empty word past the
// end of the text, ends a search for a noun.
constexpr std::string_view kStops = ".,;:!?";
constexpr std::string_view kAdverbEnding = "ment";

bool IsStop(const std::string& word) { return word.empty() || zungen::InStr(kStops, word) > 0; }

// Words that may stand between a verb and its object noun: articles and
// other determiners, adverbs.
bool PassedOver(int word_class, const std::string& word) {
  return word_class == host::PART_ART || word_class == host::PART_DET || word_class == host::PART_ADV ||
         word.ends_with(kAdverbEnding);
}

bool IsNoun(int word_class) { return word_class == host::PART_SUBS || word_class == host::PART_SUBSADJ; }

}  // namespace

std::pair<std::string, std::string> TriReLos(std::string_view /*palpro*/, std::string_view /*palpro2*/) {
  for (long k = 1; k <= 3; ++k) {
    const std::string word = zungen::Palabra(k);
    if (IsStop(word)) break;
    const int word_class = zuntrad::TrPart(word, 0).part & 255;
    if (IsNoun(word_class)) return {"les", ""};
    if (!PassedOver(word_class, word)) break;
  }
  return {"los", ""};
}

}  // namespace zuntradi
