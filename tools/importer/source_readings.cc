#include "tools/importer/source_readings.h"

#include <algorithm>
#include <string_view>

#include "host/constants.h"

namespace importer {
namespace {

using namespace host;

enum Rank { kFunctionWord, kAdverb, kInterrogative, kVerb, kOther };

// The analyses that make a verb a function verb.
constexpr std::string_view kFunctionVerbTags[] = {"<vaux>", "<vbhaver>", "<vbmod>", "<vbser>"};
static_assert(std::ranges::is_sorted(kFunctionVerbTags));

// The lexical verbs commonest in running Catalan, whose finite forms and
// masculine singular participle (the one of the compound tenses: ha dit,
// ha fet) are read before a noun or adjective of the same spelling as the
// function verbs' are: fer (fa, fan, feu: "hace", not the note fa or the
// fief), dir (dit, dic: "dicho", "digo", not the finger or the dyke),
// creure (creu: "cree", not the cross), parlar (parla: "habla", not the
// speech), posar (posa: "pone", not the pose), saber (sabeu: "sabéis", not
// the Sabaean) and tenir (tens: "tienes", not the plural of tens, tense).
// Not those whose noun is as common as the verb (dona, woman, and dona,
// gives; veu, voice, and veu, sees; porta, door, and porta, carries).
constexpr std::string_view kCommonVerbs[] = {"creure", "dir", "fer", "parlar", "posar", "saber", "tenir"};
static_assert(std::ranges::is_sorted(kCommonVerbs));

// The tenses whose forms are finite (a person digit follows them); the
// infinitive, the gerund and the participles are not: a participle meets
// the adjective or noun made from it (estat, the noun, and estat, been).
constexpr std::string_view kFiniteTenses[] = {"CS", "FIS", "FS", "IMP", "PII", "PIS", "PISS", "PPS", "PRI", "PRS"};
static_assert(std::ranges::is_sorted(kFiniteTenses));
// Of those, the indicative and the conditional.
constexpr std::string_view kIndicativeTenses[] = {"CS", "FS", "PII", "PPS", "PRI"};
static_assert(std::ranges::is_sorted(kIndicativeTenses));

// The class group of the relatives in an entry key (lemma, tab, group).
constexpr std::string_view kRelativeGroup = "\trel";

// The stressed relative què stands only after a preposition, where the
// rule of the relative writes it with its article (la casa en què: en la
// que); elsewhere the form is the interrogative (Què vols?: ¿Qué quieres?;
// de què parles: de qué hablas).
constexpr std::string_view kStressedRelative = "qu\xE8";

// The participle of the compound tenses.
constexpr std::string_view kCompoundParticiple = "PART1";

// A person code (tense, person digit) of one of `tenses`.
template <std::size_t N>
bool OfTenses(std::string_view code, const std::string_view (&tenses)[N]) {
  const std::size_t digit = code.find_first_of("123456");
  return digit != std::string_view::npos && std::ranges::binary_search(tenses, code.substr(0, digit));
}

bool Finite(std::string_view code) { return OfTenses(code, kFiniteTenses); }
bool Indicative(std::string_view code) { return OfTenses(code, kIndicativeTenses); }

bool AnyTags(const Entry& e, std::string_view start) {
  return std::ranges::any_of(e.tag_sets, [&](const std::string& t) { return t.starts_with(start); });
}

bool FunctionWord(const Entry& e) {
  if (e.verb) return false;
  // The possessives, which the analyser files as adjectives (seu, the
  // possessive, beside the noun seu, the see).
  if (e.key.find("<pos>") != std::string::npos) return true;
  const int low = e.part & 255;
  if (low == PART_DET && AnyTags(e, "<num>")) return false;  // nou, nine, beside nou, new
  return low == PART_PREP || low == PART_CONJ || low == PART_CONTR || low == PART_ART || low == PART_DET ||
         low == PART_ADV || (low & PART_PRON) == PART_PRON;
}

}  // namespace

int ReadingRank(const Entry& e) {
  // Of two readings of one rank, a relative (class group "rel") first.
  const bool relative = e.key.find(kRelativeGroup) != std::string::npos;
  const auto ranked = [&](Rank r) { return 2 * r + (relative ? 0 : 1); };
  if (relative && e.lemma == kStressedRelative) return ranked(kInterrogative) + 2;  // after the interrogative
  if (e.verb) return ranked(kVerb);
  if (!FunctionWord(e)) return ranked(kOther);
  if (e.key.find("<itg>") != std::string::npos) return ranked(kInterrogative);
  return ranked((e.part & 255) == PART_ADV ? kAdverb : kFunctionWord);
}

std::set<std::string, std::less<>> FunctionVerbForms(const Lexicon& lexicon, bool catalan) {
  std::set<std::string, std::less<>> out;
  for (const Entry& e : lexicon.entries()) {
    if (!e.verb) continue;
    const bool function_verb = std::ranges::any_of(kFunctionVerbTags, [&](std::string_view t) { return AnyTags(e, t); });
    const bool common = catalan && std::ranges::binary_search(kCommonVerbs, std::string_view(e.lemma));
    if (!function_verb && !common) continue;
    for (const auto& [code, forms] : e.paradigm)
      if ((catalan ? Finite(code) : Indicative(code)) || (common && code == kCompoundParticiple))
        out.insert(forms.begin(), forms.end());
  }
  return out;
}

std::map<int, std::vector<std::string>> SourceForms(const Entry& e, const std::set<std::string, std::less<>>& hidden) {
  std::map<int, std::vector<std::string>> out;
  if (e.verb) {
    if (const auto inf = e.paradigm.find(std::string(VB_INF)); inf != e.paradigm.end()) out[FLX_NO] = inf->second;
    return out;
  }
  const bool hides = !FunctionWord(e);
  for (const auto& [f, forms] : e.forms)
    for (const std::string& w : forms)
      if (e.analysed.contains(w) && !(hides && hidden.contains(w))) out[f].push_back(w);
  return out;
}

}  // namespace importer
