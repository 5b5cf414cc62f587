#include "tools/importer/option_forms.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "host/constants.h"

namespace importer {
namespace {

// Endings of the masculine words with two plurals.
constexpr std::string_view kTwoPluralEndings[] = {"sc", "st", "xt"};

// The participle codes of the first model; the second model's are the same
// followed by "$".
constexpr std::string_view kParticipleCodes[] = {"PART1", "PART2", "PART3", "PART4"};
constexpr std::string_view kSecondModel = "$";

// The form stored first for `code`, or "".
std::string FirstForm(const Entry& e, std::string_view code) {
  const auto it = e.paradigm.find(std::string(code));
  return it == e.paradigm.end() || it->second.empty() ? "" : it->second.front();
}

bool IsVowel(char c) { return std::string_view("aeiouàèéíïòóúü").find(c) != std::string_view::npos; }

// A participle as Catalan forms them: a vowel, "r" or "s" before the final
// "t" (complert, ofert, omplit, vist).
bool PlausibleParticiple(std::string_view p) {
  if (p.size() < 2 || p.back() != 't') return false;
  const char before = p[p.size() - 2];
  return IsVowel(before) || before == 'r' || before == 's';
}

}  // namespace

void AddAlternativePlural(Entry& e) {
  if (e.verb || e.forms.contains(host::FLX_MPLUALT)) return;
  const auto sing = e.forms.find(host::FLX_MSIN);
  const auto plur = e.forms.find(host::FLX_MPLU);
  if (sing == e.forms.end() || plur == e.forms.end() || sing->second.empty() || plur->second.empty())
    return;
  const std::string& s = sing->second.front();
  if (std::ranges::none_of(kTwoPluralEndings, [&](std::string_view end) { return s.ends_with(end); }))
    return;
  if (plur->second.front() != s + "os") return;
  e.forms[host::FLX_MPLUALT].assign(1, s + "s");
}

void AddSecondParticiple(Entry& e) {
  if (!e.verb || HasSecondParticiple(e)) return;
  const std::string infinitive = FirstForm(e, host::VB_INF);
  const std::string first = FirstForm(e, "PART1");
  const auto variant = e.variant_paradigm.find("PART1");
  if (infinitive.size() < 3 || first.empty() || variant == e.variant_paradigm.end()) return;
  const std::string& second = variant->second;
  const std::string_view stem = std::string_view(infinitive).substr(0, infinitive.size() - 2);
  if (second == first || !first.starts_with(stem) || !second.starts_with(stem) ||
      !PlausibleParticiple(first) || !PlausibleParticiple(second))
    return;
  for (const std::string_view code : kParticipleCodes) {
    const auto v = e.variant_paradigm.find(std::string(code));
    if (v == e.variant_paradigm.end()) return;  // all four, or none
  }
  for (const std::string_view code : kParticipleCodes)
    e.paradigm[std::string(code) + std::string(kSecondModel)].assign(
        1, e.variant_paradigm.at(std::string(code)));
}

bool HasSecondParticiple(const Entry& e) {
  return e.verb && e.paradigm.contains(std::string("PART1") + std::string(kSecondModel));
}

}  // namespace importer
